// A savings account row of the kind the time-deposit tests need.
#pragma once

#include "support/rekening.h"

namespace test {

inline void tambah_deposito(db::Connection& conn, const QString& kode, const char* registrasi, double pokok,
                            const char* jatuh_tempo, const char* jenis = "d", const char* status2 = "a") {
    Penabung(conn, kode)
        .nama("Penabung")
        .jenis(jenis)
        .status2(status2)
        .batas_kredit(pokok)
        .set("tgl_registrasi", registrasi)
        .set("jatuh_tempo", jatuh_tempo)
        .simpan();
}

}  // namespace test
