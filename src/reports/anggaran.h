// Budgets: twelve monthly amounts of a detail account and the year they
// belong to, kept in the account's own chart row (`b1`..`b12`, `tahun`). One
// account holds one year; the budget comparisons (reports/neraca.h) read the
// months whatever year the row holds.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace db {
class Connection;
}

namespace reports {

// A month's budget; empty where the column holds nothing.
using BulanAnggaran = std::array<std::optional<double>, 12>;

// The budget of `perkiraan` when its row holds the year `tahun` (compared as
// stored text); none when the row holds another year or there is no row.
std::optional<BulanAnggaran> baca_anggaran(db::Connection& conn, const QString& perkiraan, const QString& tahun);

// Writes the twelve months and the year into the account's row in one
// statement, whatever year the row held. No account, or no chart row for it:
// "Proses penyimpanan gagal!", nothing written.
void simpan_anggaran(db::Connection& conn, const QString& perkiraan, const QString& tahun, const BulanAnggaran& bulan);

// The budget column a month text names: " 1" .. " 12" exactly, the leading
// blank included; 0 for any other text (which reads no budget).
int bulan_anggaran(const QString& bulan_teks);

}  // namespace reports
