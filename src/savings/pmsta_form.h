// The inactive savers `PMSTA` ("Penabung Tidak Aktif"): lists the accounts
// set inactive, searches them by number or name, makes the selected one
// active again (the button only, never a double-click) and exports them all
// to Excel.
#pragma once

#include "ui/daftar_cari.h"

namespace savings {

class PMSTA : public ui::DaftarTidakAktif {
    Q_OBJECT
public:
    explicit PMSTA(QWidget* parent = nullptr);
};

}  // namespace savings
