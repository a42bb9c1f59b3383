// The savings collectibility bonus list ("Bonus Kolektibilitas Simpanan"):
// for the accounts one person in charge looks after, a typed percentage of
// each account's minimum balance base, prorated by the month's days for
// voluntary savings, previewed as `PostingBonus`. Nothing is posted: the list
// writes only the days counted (`jhari`) of the accounts of the chosen kind.
//
//   pratinjau(tampil_bonus_kolektibilitas(conn, {kontak, JenisBonus::Sukarela, "0.40"}));
#pragma once

#include "ledger/report/report.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace savings {

enum class JenisBonus { Sukarela, Berjangka };

struct MasukanBonus {
    QString kontak;  // the person in charge
    JenisBonus jenis = JenisBonus::Sukarela;
    QString persen;  // the percentage as typed ("0.40")
};

// The list's rows: kode, kontak, nama, tabungan, batas_kredit, bunga (the
// product's rate), jhari, bunga2 (the bonus), Saldo (balance and bonus), in
// code order, for the person's active accounts of the kind at 'sm' or above.
// `persen` is the percentage as a number. Reads only.
ledger::report::Data data_bonus(db::Connection& conn, const QString& kontak, JenisBonus jenis, double persen);

// In one transaction: the days of every active account of the kind (any
// person in charge) counted as the savings interest's minimum-balance mode
// counts them, then the listing. Throws " Belum ada data penabung !" when the
// kind has no active account, and the recap failure's three lines for a
// percentage that is no number; either way nothing is written.
ledger::report::Laporan tampil_bonus_kolektibilitas(db::Connection& conn, const MasukanBonus& m,
                                                    const std::function<void(int, int)>& kemajuan = {});

ledger::report::Layout layout_posting_bonus();
void daftar_laporan_posting_bonus();

}  // namespace savings
