// A cooperative's whole year, month by month, over the generated cooperative
// (koperasi.h): each month a few days of desk traffic through the desks' own
// save functions, then the month's close in a bookkeeper's order, then the
// statements; in December the surplus division and its deposit. Seeded: one
// seed gives the same year on either engine.
//
// Beside it the checks of the whole books, each a plain function returning
// the faults it found, named (empty when the books hold), so a test can call
// any one after any month.
#pragma once

#include "support/koperasi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace test {

struct UkuranTahun {
    int anggota = 300;
    unsigned benih = 1;
    int tahun = 2024;
    int hari = 3;       // desk days a month
    int transaksi = 0;  // desk saves a day; 0: one for every 50 members, at least 20
};

// What the desks did in a month: saves by kind, and what they refused (an
// amount over the balance, a closed account), counted, not failed.
struct MejaBulan {
    int setor = 0, tarik = 0, pindah = 0, cair = 0, angsur = 0, balik = 0, anggota_baru = 0, rekening_tutup = 0;
    int berjangka = 0;  // time-deposit runs on the 1st, for the days the last month lacked
    int ditolak = 0;
    QStringList alasan;  // each distinct refusal text once
    double detik = 0;
};

struct BulanTahun {
    QDate akhir;
    MejaBulan meja;
    std::vector<LangkahTutup> tutup;  // the close's runs, the statements and, in December, the surplus
    double detik_tutup = 0;  // the month's runs and statements
    double detik_shu = 0;    // December's surplus: set aside, shared out, deposited
};

// Adds to a cooperative buat_koperasi wrote (its close month January of
// `u.tahun`) what a year at the desks needs: the desks' transaction codes,
// the cash-flow classes and statement sections of the chart, the account the
// surplus is set aside on.
void siapkan_tahun(db::Connection& conn);

// The year, one month at a time; the clock follows the days it works.
class Tahun {
public:
    Tahun(db::Connection& conn, const UkuranTahun& u);
    ~Tahun();
    // Month `bulan` (1..12): its desk days, its close and statements, and in
    // December the surplus division and deposit.
    BulanTahun bulan(int bulan);
    // The desk days of month `bulan` alone.
    MejaBulan meja(int bulan);
    // The close of the month ending `akhir`, with the statements.
    std::vector<LangkahTutup> tutup(const QDate& akhir);
    // The surplus of the year divided among loans and mandatory savings and
    // deposited into the members' voluntary accounts.
    std::vector<LangkahTutup> shu(const QDate& akhir);

private:
    struct Isi;
    std::unique_ptr<Isi> d_;
};

// ---- the checks

// The trial balance of the month ending `akhir`: its two sides equal.
QStringList periksa_neraca_percobaan(db::Connection& conn, const QDate& akhir);
// The balance sheet of the month ending `akhir` balancing with the result it carries.
QStringList periksa_neraca(db::Connection& conn, const QDate& akhir);
// The profit and loss up to `akhir` equal to the result the balance sheet carries.
QStringList periksa_hasil_usaha(db::Connection& conn, const QDate& akhir);
// The cash flow of `awal`..`akhir`: its closing balance equal to the cash accounts'.
QStringList periksa_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir);
// A balance recompute changes no running total.
QStringList periksa_hitung_ulang(db::Connection& conn);
// Every month-end run started again in the month of `akhir` asks first and,
// answered No, writes nothing.
QStringList periksa_posting_kedua(db::Connection& conn, const QDate& akhir);

// All of them after the month ending `akhir`, the cash flow over its year so
// far; `ulang` false leaves out the two that run the programs again.
QStringList periksa_bulan(db::Connection& conn, const QDate& akhir, bool ulang = true);

}  // namespace test
