// The batch posting the benchmarks measure: 100,000 two-line journals into a
// chart of 1,000 detail accounts spread over the nine groups, in one
// transaction, as the batch runs post one journal for each account.
#pragma once

#include "db/connection.h"
#include "ledger/jurnal.h"

namespace posting {

constexpr int kJurnal = 100000;
constexpr int kAkun = 1000;

inline QString akun(int i) {
    return QStringLiteral("%1.%2").arg(i % 9 + 1, 2, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0'));
}

// The chart, and the result account 03.0002 that profit-and-loss lines move.
inline void isi_bagan(db::Connection& conn) {
    static const char* const grup[] = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "HPP",
                                       "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};
    db::Transaction tx(conn);
    for (int i = 0; i < kAkun; ++i)
        conn.execute(QStringLiteral("INSERT INTO coa (perkiraan, grup, tingkat, debet1, kredit1, saldo1) "
                                    "VALUES (?, ?, 'D', 0, 0, 0)"),
                     {akun(i), QString::fromLatin1(grup[i % 9])});
    conn.execute(QStringLiteral("INSERT INTO penghubung (kode, perkiraan) VALUES ('rl', '03.0002')"));
    tx.commit();
}

// Journal j debits account j and credits account 7j + 3, both modulo the chart.
inline void posting(db::Connection& conn) {
    db::Transaction tx(conn);
    ledger::Pembukuan buku(conn);
    for (int j = 0; j < kJurnal; ++j) {
        const QString nomor = QStringLiteral("GL032401%1").arg(j, 6, 10, QLatin1Char('0'));
        buku.catat_jurnal({nomor, QDate(2024, 3, 1 + j % 28), QStringLiteral("-"), QStringLiteral("bench"), 1000, {},
                           QStringLiteral("e")},
                          {{akun(j % kAkun), QStringLiteral("a"), 1000, 0},
                           {akun((j * 7 + 3) % kAkun), QStringLiteral("b"), 0, 1000}});
    }
    tx.commit();
}

}  // namespace posting
