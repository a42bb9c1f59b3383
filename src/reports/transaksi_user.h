// The card lines of a period listed for one person or by a mix of criteria:
// the savings lines on the accounts of one person in charge (`SETORAN`), the
// savings and loan lines one user saved (`rUserT`, `rUserP`), both from
// `Flaporan2` with the person under kPilihan; and the savings or loan lines
// (`rUserT2`, `rUserP2`, from `FLaporan12`) of any mix of a user (kUser), a
// transaction code (kKodeSandi) and an account officer (kAvalis), each
// criterion counting when its parameter is present. Besides the period
// parameters of periode.h. Lines by date and number; nothing here writes.
//
//   Laporan lap = laporan_transaksi("rUserT2", conn, {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"},
//                                                      {kKodeSandi, "Setoran Tunai"}});
#pragma once

#include "ledger/report/registry.h"

#include <optional>

namespace reports {

inline constexpr const char* kUser = "user";
inline constexpr const char* kKodeSandi = "kode_sandi";
inline constexpr const char* kAvalis = "avalis";

// The pattern (LIKE, escape '\') of the document numbers a user saved: two
// letters, "MMYY", the user's id, five digits. The id is matched whole
// between the date and the counter, whatever its length.
QString pola_nomor_user(const QString& user_id);

// `Label17` of the criteria lists: the chosen texts in the order user, code,
// officer, joined by " / ".
QString label_kriteria(const ledger::report::Parameter& p);

ledger::report::Data data_SETORAN(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rUserT(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rUserP(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rUserT2(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rUserP2(db::Connection& conn, const ledger::report::Parameter& p);

// The list as its OK button shows it. A criteria list with no criterion says
// " Pilih dahulu data yang akan ditampilkan"; no line: "Belum ada data !".
ledger::report::Laporan laporan_transaksi(const QString& nama, db::Connection& conn,
                                          const ledger::report::Parameter& p);
// The same, in the shape of `Flaporan2`'s builders.
std::optional<ledger::report::Laporan> laporan_SETORAN(db::Connection& conn, const ledger::report::Parameter& p);
std::optional<ledger::report::Laporan> laporan_rUserT(db::Connection& conn, const ledger::report::Parameter& p);
std::optional<ledger::report::Laporan> laporan_rUserP(db::Connection& conn, const ledger::report::Parameter& p);

void daftar_laporan_transaksi_user();

}  // namespace reports
