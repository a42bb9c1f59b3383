// A savings account row of the kind the time-deposit tests need.
#pragma once

#include "db/connection.h"

namespace test {

inline void tambah_deposito(db::Connection& conn, const QString& kode, const char* registrasi, double pokok,
                            const char* jatuh_tempo, const char* jenis = "d", const char* status2 = "a") {
    conn.execute("INSERT INTO pemasok (kode, nama, jenis, status2, batas_kredit, tgl_registrasi, jatuh_tempo) "
                 "VALUES (?, 'Penabung', ?, ?, ?, ?, ?)",
                 {kode, jenis, status2, pokok, registrasi, jatuh_tempo});
}

}  // namespace test
