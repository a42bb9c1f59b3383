/*
 * Holds one replaceable opener and passes it the caller's callback; without an opener the callback
 * is never called.
 */
#include "core/pilih_akun.h"

namespace core {

namespace {
PembukaPemilihAkun& pembuka() {
    static PembukaPemilihAkun p;
    return p;
}
}  // namespace

void set_pemilih_akun(PembukaPemilihAkun buka) { pembuka() = std::move(buka); }

bool pilih_akun(TerimaAkun terima) {
    if (!pembuka()) return false;
    pembuka()(std::move(terima));
    return true;
}

}  // namespace core
