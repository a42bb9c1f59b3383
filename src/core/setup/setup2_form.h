// The closing message of the first-run set-up, "Setup Awal Selesai" (`SETUP2`).
#pragma once

#include <QWidget>

class QPushButton;

namespace core {

class SETUP2 : public QWidget {
    Q_OBJECT
public:
    explicit SETUP2(QWidget* parent = nullptr);
    QPushButton* Command1;  // OK
};

// What the savings register runs when it closes: the rule of
// tutup_setup_penabung (ceksetup.h); when it ends the set-up with the 'setup'
// step, the other set-up forms (`perusahaan`, `Dsales`, `Dpelanggan`) are
// closed and the answer is true: the register then shows `SETUP2`.
bool tutup_daftar_penabung();

}  // namespace core
