// What the statement tests share on their small charts: the statement
// sections and a journal of two lines.
#pragma once

#include "db/connection.h"
#include "support/builders.h"

namespace test {

// The balance-sheet groups as 'n' in section '1' ("ASET", "KEWAJIBAN",
// "EKUITAS"); every other group as 'r' in section 'a', captioned by its name.
inline void bagian_laporan(db::Connection& conn) {
    conn.execute("UPDATE coa SET kode = 'n', kode2 = '1', sak = CASE grup WHEN 'AKTIVA' THEN 'ASET' "
                 "WHEN 'HUTANG' THEN 'KEWAJIBAN' ELSE 'EKUITAS' END WHERE grup IN ('AKTIVA', 'HUTANG', 'MODAL')");
    conn.execute("UPDATE coa SET kode = 'r', kode2 = 'a', sak = grup WHERE grup NOT IN ('AKTIVA', 'HUTANG', 'MODAL')");
}

// `x` debited to `d` and credited to `k` on day `t`, posted.
inline void jurnal_dua(db::Connection& conn, const char* nomor, QDate t, const char* d, const char* k, double x) {
    Jurnal(conn, nomor, t).debet(d, x).kredit(k, x).catat();
}

}  // namespace test
