// The account picker as the core's forms reach it. The picker belongs to the
// ledger, which builds on the core; the ledger installs the opener when it
// registers, and core forms ask for an account through here.
#pragma once

#include <QString>
#include <functional>

namespace core {

struct AkunDipilih {
    QString perkiraan;
    QString deskripsi;
};

using TerimaAkun = std::function<void(const AkunDipilih&)>;
using PembukaPemilihAkun = std::function<void(TerimaAkun)>;

void set_pemilih_akun(PembukaPemilihAkun buka);

// Opens the picker on the detail accounts; `terima` gets the account chosen.
// False when no picker is installed.
bool pilih_akun(TerimaAkun terima);

}  // namespace core
