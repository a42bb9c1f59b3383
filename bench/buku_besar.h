// The ledger the statement and balance benchmarks share: a 2,000-account
// chart of five groups (the 'rl' link on a MODAL account, each account's
// running totals and a June budget) and 1,000,000 journal lines, two years of
// two-line journals spread over the chart.
#pragma once

#include "floor.h"

#include <QDate>
#include <cstdio>
#include <string>

namespace bare {

constexpr int kBarisBukuBesar = 1000000;
constexpr int kAkunBukuBesar = 2000;

// The prefix runs 01, 02, 03, 04, 06, skipping 05: i = 3 gives "04.1003", i = 4 gives "06.1004".
// The suffix 1000 + i keeps codes unique.
inline std::string kode_akun(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "%02d.%04d", 1 + i % 5 + (i % 5 == 4 ? 1 : 0), 1000 + i);
    return k;
}

inline void buku_besar(const QString& path) {
    static const char* const kGrup[] = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "BIAYA"};
    auto conn = database_baru(path, false);
    Database db(path);
    Statement akun(db.handle(), "INSERT INTO coa (perkiraan, deskripsi, grup, kode, kode2, sak, tingkat, debet1, kredit1) "
                                "VALUES (?, 'akun', ?, ?, ?, ?, 'D', ?, ?)");
    // One transaction for the whole load; otherwise SQLite would commit each of the million
    // inserts on its own.
    db.exec("BEGIN");
    db.exec("DELETE FROM coa");
    db.exec("DELETE FROM penghubung WHERE kode = 'rl'");
    for (int i = 0; i < kAkunBukuBesar; ++i) {
        const std::string k = kode_akun(i);
        const char* g = kGrup[i % 5];
        const bool neraca = i % 5 < 3;
        akun.text(1, k.c_str()).text(2, g).text(3, neraca ? "n" : "r").text(4, neraca ? "1" : "a").text(5, g)
            .real(6, 1000.0 * i).real(7, 500.0 * i).run();
    }
    // Index 2 falls on MODAL in kGrup, so the link names "03.1002".
    const std::string rl = kode_akun(2);
    Statement link(db.handle(), "INSERT INTO penghubung (kode, perkiraan) VALUES ('rl', ?)");
    link.text(1, rl.c_str()).run();
    Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                 "VALUES (?, ?, ?, 'x', ?, ?, 0)");
    for (int j = 0; j < kBarisBukuBesar / 2; ++j) {
        const std::string nomor = "GL" + std::to_string(j);
        // The day stays within 1 to 28, so the date is valid in every month: j = 30 gives
        // 2023-07-02.
        const std::string tgl =
            QDate(2023 + (j / 12) % 2, 1 + j % 12, 1 + (j / 24) % 28).toString(Qt::ISODate).toStdString();
        // The two accounts never coincide: 7j and 13j + 1 differ by an odd number, and 2000 is
        // even. j = 1 debits "03.1007" and credits "06.1014".
        const std::string d = kode_akun((j * 7) % kAkunBukuBesar), k = kode_akun((j * 13 + 1) % kAkunBukuBesar);
        // Amounts run from 1000.25 to 1996.25; quarters are exact in binary, so sums carry no
        // rounding error.
        const double x = 1000 + j % 997 + 0.25;
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, d.c_str()).real(4, x).real(5, 0).run();
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, k.c_str()).real(4, 0).real(5, x).run();
    }
    db.exec("UPDATE coa SET b6 = debet1 / 10");
    db.exec("COMMIT");
    // Run after the load, so the query planner's statistics describe the full tables.
    db.exec("ANALYZE");
}

}  // namespace bare
