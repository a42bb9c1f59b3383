// The profit-and-loss statement ("Perhitungan Hasil Usaha") of one period or
// of two side by side, and the month's statement by group and sub-group,
// without widgets. The sums per account come from the statement engine's
// range sums (saldo.h), once per period; the statement is written line by
// line into the current user's `temp_report` rows and read back by the
// layouts `DataReport15`, `DataReport16` and `DataReport17`.
//
//   const HasilUsaha h = hitung_hasil_usaha(conn, {{p.awal(), akhir_bulan(p)}});
//   h.bagian[i].akun[j].nilai[0], h.bagian[i].total[0], h.shu[0]  (cents)
//
// Six sections by `coa.kode2` of the detail accounts with `kode` 'r': 'a'
// revenue and 'e' other revenue count credit less debit, 'b', 'c', 'f' and
// 'g' debit less credit. A section without accounts is left out and counts 0.
#pragma once

#include "ledger/report/registry.h"
#include "reports/saldo.h"

#include <array>
#include <functional>

namespace reports {

// One account of a section with its amount per period, cents.
struct AkunHasilUsaha {
    QString perkiraan, deskripsi;
    std::array<qint64, 2> nilai{};
};

struct BagianHasilUsaha {
    QChar kode2;
    QString sak;  // the caption from `psak`
    std::vector<AkunHasilUsaha> akun;
    std::array<qint64, 2> total{};
};

// The statement of one or two periods: the sections in print order (only
// those with accounts) and the three summary values per period, cents.
struct HasilUsaha {
    int periode = 1;
    std::vector<BagianHasilUsaha> bagian;
    std::array<qint64, 2> bruto{}, sebelum_pajak{}, shu{};
};

// The sections' accounts, their captions and each period's sums. A section
// with accounts whose `psak` row is missing fails with std::runtime_error.
HasilUsaha hitung_hasil_usaha(db::Connection& conn, const std::vector<Rentang>& periode);

// The progress of a build: (done, total).
using LangkahHasilUsaha = std::function<void(int, int)>;

// The statement into the current user's scratch rows (T1..T5), replacing
// them, in one transaction: one period puts account amounts in T4 and totals
// in T5; two periods put the second in T4 and the first in T5 on every line.
HasilUsaha tulis_hasil_usaha(db::Connection& conn, const std::vector<Rentang>& periode,
                             const LangkahHasilUsaha& langkah = {});
// The month by group and sub-group into the user's rows (T1..T7): a section
// lists its groups ('G'), a group its sub-groups ('SG', by `grup2` = the
// group's name), a sub-group its detail accounts (by `grup3` = its name). An
// account reached through no group is left out; a name shared by two
// sub-groups lists its accounts under each.
HasilUsaha tulis_hasil_usaha_grup(db::Connection& conn, const Rentang& periode, const LangkahHasilUsaha& langkah = {});

// The report names of the statements: "DataReport15" (the month: "bulan",
// "tahun"), "DataReport15Periode" (a range: "dari", "tanggal" as typed,
// day/month/year), "DataReport15Tahunan" (every line up to "tanggal"),
// "DataReport16" (two months: "bulan1", "tahun1", "bulan2", "tahun2"),
// "DataReport16Tahunan" (up to two days: "tanggal1", "tanggal2") and
// "DataReport17" (the month by group: "bulan", "tahun").
bool laporan_hasil_usaha(const QString& nama);
// The statement built with its progress, ready to preview.
ledger::report::Laporan buat_hasil_usaha(db::Connection& conn, const QString& nama, const ledger::report::Parameter& p,
                                         const LangkahHasilUsaha& langkah = {});

ledger::report::Layout layout_DataReport15();
ledger::report::Layout layout_DataReport16();
ledger::report::Layout layout_DataReport17();

void daftar_laporan_hasil_usaha();

}  // namespace reports
