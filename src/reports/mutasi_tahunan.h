// The two annual statements of the statement form's year mode, both on the
// worksheet layout: the changes in equity ("Perubahan Modal (Ekuitas)
// Tahunan", the "03" accounts with the result account, by group and caption)
// and the changes in financial position ("Mutasi Posisi Keuangan Tahunan",
// every detail account but the result account, by section, group and
// caption). Each account shows its opening, the year's movement and its
// closing at the end of the year.
//
//   const NeracaLajur n = hitung_mutasi_tahunan(conn, {7, 2023}, core::hari_ini(), Tahunan::Modal);
//   Data rows = data_mutasi_tahunan(n, Tahunan::Modal);
//
// Nothing is written to the chart: the figures live in memory, so two
// workstations running these statements each get their own.
#pragma once

#include "reports/neraca_lajur.h"

namespace reports {

enum class Tahunan {
    Modal,   // a17, button `btnperubahanmodal`
    Posisi,  // a16, button `btnmutasitahunan`
};

// The year's worksheet: the movement over the whole year and the closing on
// 31 December from the journal; when the (hidden) month box and the year are
// today's, the closing is the running totals instead. `p` holds the month box
// and the year. The changes in equity carry the surplus (of all years, of the
// year) on the result account beside its own lines; the changes in position,
// which list the profit-and-loss accounts, its own lines alone.
NeracaLajur hitung_mutasi_tahunan(db::Connection& conn, const Periode& p, const QDate& hari_ini, Tahunan t);

// The rows the statement shows, in the layout's order.
ledger::report::Data data_mutasi_tahunan(const NeracaLajur& n, Tahunan t);

// `Label12`: "Tahun" on the equity statement; on the position statement
// today's caption when the closing is the running totals, else the year's end
// "31 Des", which is where the figures run to.
QString label_mutasi_tahunan(Tahunan t, const Periode& p, const QDate& hari_ini);

// Registered as "PerubahanModal" (a17) and "MutasiTahunan" (a16); parameters
// "bulan" and "tahun" as the boxes read.
void daftar_laporan_mutasi_tahunan();

}  // namespace reports
