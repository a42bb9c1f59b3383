// The inactive borrowers `PLGTA` ("Peminjam Tidak Aktif"): the inactive loans,
// a search by code or by name, "Aktif-Kan" for the selected loan (the
// borrower list is filled again after it) and "Excel" of every inactive loan.
#pragma once

#include "ui/daftar_cari.h"

namespace loans {

class PLGTA : public ui::DaftarTidakAktif {
    Q_OBJECT
public:
    explicit PLGTA(QWidget* parent = nullptr);
};

}  // namespace loans
