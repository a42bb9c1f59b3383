// What the sector report form `FLaporan7` hands to its reports. Each of its OK
// buttons is a row of the report codes (kode_laporan.cpp) naming the form: the
// row's `tombol` is the button, its `tampil` the combo box the button reads,
// and its `laporan` the registered report the button previews, which gets the
// combo box's text as shown under kPilihan, the form's rounding answer
// ('genap', 'ganjil' or empty) under kQuestion and the row's report code
// under "kode" (one report may serve several codes); the row's `gagal`, when it
// has one, is what a failed preview says:
//
//   {.kode = "d9", .jenis = Jenis::Form, .form = "FLaporan7", .tombol = "Command1",
//    .laporan = "DPeminjamJenis", .tampil = "Combo1"},
//
// A row whose report is not built yet (`Jenis::Belum`) still gives the form its
// button, its prompt, caption and list, so that the report's row only has to
// name its kind and its report when it comes.
#pragma once

#include "ledger/report/registry.h"
#include "ledger/report/report.h"
#include "reports/kode_laporan.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

// A column of the form's lists: heading LabelN and field TextN, N being
// `label_awal` + `n` and `n`.
ledger::report::Kolom kolom_laporan7(const char* judul, const char* field, const char* format, int lebar,
                                     ledger::report::Rata rata, int n, int label_awal);

inline constexpr const char* kFormLaporan7 = "FLaporan7";
inline constexpr const char* kPilihan = "pilihan";
inline constexpr const char* kQuestion = "question";

// Every row naming the form, built or not, in the table's order.
std::vector<const BarisKode*> baris_laporan7(std::span<const BarisKode> tabel = tabel_kode());

// A report that writes its scratch rows before it is laid out, moving the
// form's bar (`langkah(done, total)`) as it goes. A row naming it as its
// `laporan` gets it in place of the registered report of that name.
using PembuatLaporan7 = std::function<ledger::report::Laporan(
    db::Connection&, const ledger::report::Parameter&, const std::function<void(int done, int total)>& langkah)>;
void daftar_pembuat_laporan7(const QString& laporan, PembuatLaporan7 pembuat);

// The report of an OK button, built from the chosen text and the rounding
// answer; nothing when the row's report is not built yet.
std::optional<ledger::report::Laporan> buat_laporan7(const BarisKode& b, db::Connection& conn,
                                                     const QString& pilihan, const QString& question,
                                                     const std::function<void(int done, int total)>& langkah = {});

}  // namespace reports
