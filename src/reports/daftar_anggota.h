// The member lists of the report browser: the active members (`DaftarAng`,
// e1), the financial slip of one sector's active members (`Anggota3`, e18),
// every active member's SHU on loan interest (`JasaPinjam`, e3), and the SHU
// of one sector on the SHU prints' layouts: per savings account (`SHUPinjam`
// relabelled, e99) and the distribution form (`BagiSHU`, e19).
//
// Each list writes one row per source row into the current user's
// `temp_report` rows (another user's rows stay), numbered from 1, and lays its
// layout over them; the rows and the layout come in one transaction, so a
// failure leaves the user's earlier rows as they were. `langkah(done, total)`
// follows the rows written.
#pragma once

#include "ledger/report/registry.h"
#include "reports/kode_laporan.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace reports {

using Langkah = std::function<void(int done, int total)>;

// e1: T1..T5 number, name, sector, telephone, date of entry (shown
// "14-Mar-24"), n1 the running number, the other numbers 0; by number.
ledger::report::Laporan laporan_daftar_anggota(db::Connection& conn, const Langkah& langkah = {});
// e18: the active members of the sector (any letter case), by number: T4
// `totpin`, T5 `kewajiban`, T6 `shusim`, T7 `shupin`, T8 both shares as text
// in "#,##0.00" of the program's locale; n1 the three other deductions and
// the other savings; n2..n5 the savings, c1..c5 the loans and what is due.
ledger::report::Laporan laporan_keuangan_anggota(db::Connection& conn, const QString& sektor,
                                                 const Langkah& langkah = {});
// e3: every active member, a share of 0 too: T1..T3 number, name, sector, n2
// `shupin`, "Angsuran Jasa" (n3) 0; by number.
ledger::report::Laporan laporan_shu_jasa_pinjam(db::Connection& conn, const Langkah& langkah = {});
// e99: the savings accounts of the savings sector with a share other than 0,
// whatever their kind or status, by member number, on `SHUPinjam` captioned
// for savings.
ledger::report::Laporan laporan_shu_simpanan_sektor(db::Connection& conn, const QString& sektor,
                                                    const Langkah& langkah = {});
// e19: the members of the member sector, whatever their status, whose two
// shares add up above 0, by number, on `BagiSHU` titled with the sector,
// without the sector and signature headings.
ledger::report::Laporan laporan_bagi_shu_sektor(db::Connection& conn, const QString& sektor,
                                                const Langkah& langkah = {});

ledger::report::Layout layout_DaftarAng();
ledger::report::Layout layout_Anggota3();
ledger::report::Layout layout_JasaPinjam();

// The three layouts in the report registry and the sector form's three
// buttons (Anggota3, SHUPinjam, BagiSHU under kPilihan).
void daftar_laporan_anggota();

// The browser's builders.
std::optional<ledger::report::Laporan> tampil_daftar_anggota(Konteks& k);   // e1
std::optional<ledger::report::Laporan> tampil_shu_jasa_pinjam(Konteks& k);  // e3

}  // namespace reports
