// What the ledger offers the core's settings and code forms: the account
// picker, and the refusal to delete an account that a transaction code or a
// tax setting names.
#include "core/pilih_akun.h"
#include "ledger/pilih_perkiraan.h"
#include "ledger/rujukan.h"

namespace ledger {

void daftar_akun_setelan() {
    core::set_pemilih_akun([](core::TerimaAkun terima) {
        Dperkiraan_sok::buka([terima](const Akun& a) { terima({a.perkiraan, a.deskripsi}); });
    });
    daftar_rujukan_akun({QStringLiteral("jenistran"), QStringLiteral("perkiraan"),
                         QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai oleh kode sandi")});
    daftar_rujukan_akun({QStringLiteral("tambahan2"), QStringLiteral("nilai2"),
                         QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan "
                                        "potongan pajak jasa"),
                         QStringLiteral("kode IN ('noperpajak', 'noperpajak2')")});
}

}  // namespace ledger
