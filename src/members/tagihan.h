// The payroll deduction bill and the three other deductions: the bill sheet of
// the active members from the amounts stored on `anggota`, the import of one
// deduction column from another database file of the program (what its loan
// card lines still hold for each member number), and the reset of chosen
// deduction columns to 0.
#pragma once

#include "ledger/report/excel.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace members {

// The names of the three other deductions ('potlain1'..'potlain3' of the
// settings); a missing row gives an empty name.
std::array<QString, 3> nama_potongan(db::Connection& conn);

// Told as a walk over members goes on (every few members, and after the
// last): the position reached (from 1), the number of members, the number of
// the member at that position.
using KemajuanAnggota = std::function<void(int posisi, int jumlah, const QString& NoAng)>;

// The bill of the active members, all or of one sector, by number: running
// number, number, name, sector, sub-sector, occupation, address as text; the
// eight stored amounts (an empty one as 0) and a total row under them.
ledger::report::LembarExcel lembar_tagihan(db::Connection& conn, const std::optional<QString>& sektor,
                                           const KemajuanAnggota& kemajuan = {});

// Deduction k (1, 2, 3) writes `potlain`, `potlain2` or `potlain3`.
//
// Sets that column of every active member to what the database file `sumber`
// holds for the member's number in its loan card lines (the sum of `sisa`),
// or 0 when it holds nothing. The source is only read, and closed before the
// members are written, all in one transaction. Throws a UserError with
// "Tanggal dan Database tidak boleh kosong!" for an empty path (nothing
// opened) and "Database tujuan tidak ditemukan !" when the file cannot be
// opened with the database password; any other failure (no `piutang` in the
// source) throws db::Error with nothing written. Returns the number of
// members written.
int import_potongan(db::Connection& conn, int k, const QString& sumber, const KemajuanAnggota& kemajuan = {});

// Sets the ticked deduction columns of every active member to 0, in one
// transaction. False, with nothing done, when there is no active member.
bool reset_potongan(db::Connection& conn, const std::array<bool, 3>& reset);

}  // namespace members
