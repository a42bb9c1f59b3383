// The cash flow statement ("Laporan Arus Kas", layout `DataArusKas`) of a
// range of days, without widgets. Every detail account may carry a cash-flow
// class in `coa.arus` (ledger::kelas_arus()); the debits and credits that the
// range's journals moving cash (those with a line on a cash account, class
// 's') put on the accounts of a class feed that class's fixed lines, and the
// cash accounts give the opening balance from every line before the range.
// So, with every account that meets cash classed, the closing balance is what
// the cash accounts hold at the range's end.
//
//   const JumlahArusKas j = jumlah_arus_kas(conn, {2024, 1, 1}, {2024, 12, 31});
//   for (const BarisArusKas& b : baris_arus_kas(j)) ... b.teks, b.nilai
//
// The class sums are one function of a range, so a statement of several
// years calls it once per year.
#pragma once

#include "ledger/report/registry.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

// What the accounts of one class added up to over the range, unrounded: the
// net classes in `bersih` (K - D for receipts, D - K for payments), the
// two-line classes their credits in `masuk` and their debits in `keluar`.
struct SisiKelasArus {
    double bersih = 0, masuk = 0, keluar = 0;
};

// An account that cash moved against in the range without feeding any class
// (no class, 'b', a code no line knows, or no detail account of the chart):
// its number, its name in the chart, and what it brought into cash, credits
// less debits, unrounded.
struct AkunTanpaKelas {
    QString perkiraan, deskripsi;
    double bersih = 0;
};

struct JumlahArusKas {
    // A detail account carries a class other than 'b' (an unknown one too).
    bool ada_akun = false;
    // In account order; empty when every account the cash moved against is classed.
    std::vector<AkunTanpaKelas> tanpa_kelas;
    // In the order of ledger::kelas_arus().
    std::vector<SisiKelasArus> kelas;
    // Debits less credits of the cash accounts' lines before the range.
    double saldo_awal = 0;

    // The sums of class `kode` ('o01' ..); letter case aside.
    const SisiKelasArus& operator[](const QString& kode) const;
};

// The class sums of the lines from `awal` to `akhir`, both days included (a
// first day after the last selects no line), of the journals with a line on a
// cash account, and the opening cash balance on the day before `awal`: two
// grouped sums.
JumlahArusKas jumlah_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir);

// One line of the statement: a heading or blank line without an amount, a
// detail line (its amount in the first amount column) or a total (the second).
struct BarisArusKas {
    enum Jenis { Teks, Rincian, Jumlah };
    QString teks;
    Jenis jenis = Teks;
    double nilai = 0;
};
// The 31 lines in their order, every detail line written even when 0; the
// totals and the closing balance are computed from the lines above them.
// When cash moved against accounts without a class, a section before
// "KENAIKAN (PENURUNAN)" names each with its amount ("PERKIRAAN TANPA KELAS
// ARUS KAS", a line per account, "JUMLAH ARUS KAS TANPA KELAS", a blank
// line), and the change counts it: the statement still closes at the cash
// accounts, and says which accounts want a class.
std::vector<BarisArusKas> baris_arus_kas(const JumlahArusKas& j);

// The statement of the range into the current user's scratch rows (T1 the
// text, T2 a detail line's amount, T3 a total's, empty texts elsewhere),
// replacing that user's earlier rows; false, and no row written, when no
// detail account carries a class.
bool tulis_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir);
// The current user's rows as written: t1, t2 and t3, the amounts as numbers
// and null where the cell is empty.
ledger::report::Data baca_arus_kas(db::Connection& conn);

// Parameters: "dari", "sampai" (ISO dates), "teks_dari", "teks_sampai" (the
// dates as the form's boxes show them; by default day/month/year).
ledger::report::Layout layout_DataArusKas();
ledger::report::Data data_DataArusKas(db::Connection& conn, const ledger::report::Parameter& p);
// The statement ready to preview; nothing when no detail account carries a
// class.
std::optional<ledger::report::Laporan> laporan_arus_kas(db::Connection& conn, const ledger::report::Parameter& p);

// The statement of two whole years side by side (`DataArusKasTahunan`): the
// year of `sampai` in T2, the year of `dari` in T3, every line of both
// years in both cells (headings and blank lines empty), into the current
// user's scratch rows, replacing that user's earlier rows in one
// transaction; false, and no row written, when no detail account carries a
// class. Each year runs 1 January to 31 December, its opening cash from the
// lines before 1 January.
bool tulis_arus_kas_tahunan(db::Connection& conn, int tahun_dari, int tahun_sampai);
// Parameters "dari", "sampai" (ISO dates; only their years count).
ledger::report::Data data_DataArusKasTahunan(db::Connection& conn, const ledger::report::Parameter& p);
std::optional<ledger::report::Laporan> laporan_arus_kas_tahunan(db::Connection& conn,
                                                               const ledger::report::Parameter& p);

void daftar_laporan_arus_kas();

}  // namespace reports
