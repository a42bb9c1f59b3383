// The due time deposits `DJT` ("Daftar Simpanan Berjangka Jatuh Tempo"): the
// active time deposits matured before today, a search by number or name, and
// "Per panjang", which rolls the automatic ones over by one term.
#pragma once

#include "ui/daftar_cari.h"

namespace savings {

class DJT : public ui::DaftarCari {
    Q_OBJECT
public:
    explicit DJT(QWidget* parent = nullptr);

    QPushButton* Command1;  // "Per panjang"

public slots:
    void perpanjang();
};

}  // namespace savings
