// Test data in one line each: a chart of accounts, a posted journal, and the
// readers of what the posting left behind (an account's running totals, a
// journal's stored lines).
//
//   test::Bagan(conn()).kosong().detail("01.100", "AKTIVA", 1000).detail("04.100", "PENDAPATAN")
//       .detail("03.900", "MODAL").laba("03.900");
//   test::Jurnal(conn(), "GL1").debet("01.100", 100).kredit("04.100", 100).catat();
//   EXPECT_EQ(test::total_akun(conn(), "01.100").saldo1, 1100);
#pragma once

#include "ledger/jurnal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <ostream>
#include <vector>

namespace db {
class Connection;
}

namespace test {

// A chart of accounts built row by row. The group (AKTIVA .. PAJAK, or any
// other text for an account outside the nine) decides the account's normal
// side in the posting; only detail accounts take journal lines.
class Bagan {
public:
    explicit Bagan(db::Connection& conn) : conn_(conn) {}
    // Starts from nothing: no account, no linking account, no journal.
    Bagan& kosong();
    // A detail account ('D') with its opening balance in `saldo1`.
    Bagan& detail(const QString& kode, const QString& grup, double saldo1 = 0, const QString& nama = {});
    // A group ('G') or sub-group ('SG') account.
    Bagan& induk(const QString& kode, const QString& grup, const QString& tingkat = QStringLiteral("G"),
                 const QString& nama = {});
    // The account that carries the current year's result (linking row 'rl').
    Bagan& laba(const QString& kode);

private:
    db::Connection& conn_;
};

// A journal posted through the ledger's posting, lines in the order given.
class Jurnal {
public:
    Jurnal(db::Connection& conn, QString nomor, QDate tanggal = QDate(2024, 3, 15));
    Jurnal& debet(const QString& akun, double jumlah, const QString& deskripsi = QStringLiteral("-"));
    Jurnal& kredit(const QString& akun, double jumlah, const QString& deskripsi = QStringLiteral("-"));
    Jurnal& baris(const ledger::BarisJurnal& b);
    Jurnal& kode(const QString& kode);      // 'kas', 'ht', 'pt'
    Jurnal& status(const QString& status);  // 'e' manual (the default), 'ko'; empty for none
    Jurnal& keterangan(const QString& teks);
    Jurnal& ref(const QString& no_ref);
    Jurnal& jumlah(double jumlah);
    // Lets the lines stand unbalanced, as old data may hold them.
    Jurnal& satu_sisi();
    // Posts it: a journal of its own, or inside the poster given.
    void catat();
    void catat(ledger::Pembukuan& buku);

    const ledger::HeaderJurnal& header() const { return header_; }
    const std::vector<ledger::BarisJurnal>& lines() const { return lines_; }

private:
    db::Connection& conn_;
    ledger::HeaderJurnal header_;
    std::vector<ledger::BarisJurnal> lines_;
    ledger::Keseimbangan seimbang_ = ledger::Keseimbangan::Wajib;
};

// An account's running totals as stored in `coa`.
struct TotalAkun {
    double debet1 = 0, kredit1 = 0, saldo1 = 0;
    bool operator==(const TotalAkun&) const = default;
};
inline void PrintTo(const TotalAkun& t, std::ostream* os) {
    *os << "{" << t.debet1 << ", " << t.kredit1 << ", " << t.saldo1 << "}";
}
// One account's totals; a test failure when the account is not in the chart.
TotalAkun total_akun(db::Connection& conn, const QString& perkiraan);
// Every account's totals by number.
std::map<QString, TotalAkun> total_semua(db::Connection& conn);

// One column of the row whose `kunci` column holds `kode` (invalid when there
// is no such row), and how many rows a table holds.
QVariant nilai(db::Connection& conn, const char* tabel, const char* kolom, const char* kode, const char* kunci = "kode");
int jumlah_baris(db::Connection& conn, const char* tabel);

// A stored journal line.
struct BarisTersimpan {
    qint64 id = 0;
    QString tanggal;
    QString perkiraan;
    QString deskripsi;
    double debet = 0, kredit = 0;
    QVariant saldo;
    QString valid;
};
// The lines of journal `nomor` in the order written.
std::vector<BarisTersimpan> baris_tersimpan(db::Connection& conn, const QString& nomor);
// The same as "account debit/credit", for comparing a journal in one line.
QStringList ringkas(db::Connection& conn, const QString& nomor);

}  // namespace test
