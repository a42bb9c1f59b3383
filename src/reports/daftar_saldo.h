// The balances list (`DSaldo`) and the balance recompute, without widgets.
//
// The list: every detail account with its running balance (current month) or
// its balance at a month end, beside that month's budget and the difference.
// Month-end balances are held in memory (SaldoBulan), not in the shared
// scratch column, so two workstations looking at different months each see
// their own.
//
// The recompute rebuilds the running totals of the chart (`debet1`,
// `kredit1`, `saldo1` of every detail account) from the journal lines, in
// one transaction under the save lock; per transaction it also rewrites each
// line's `saldo`.
#pragma once

#include "ledger/konsolidasi.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

// The month-end balances of every detail account (cents, in the normal sense
// of its group; an account of another group keeps 0), and whether the
// journal had any line up to that day.
struct SaldoBulan {
    QHash<QString, qint64> saldo;
    bool ada_baris = false;
};
SaldoBulan hitung_saldo_bulan(db::Connection& conn, const QDate& akhir);

// The group box's entries ("Semua" first) and the group each stands for.
QStringList grup_daftar_saldo();
QString grup_dari_pilihan(const QString& pilihan);

// The list rows: perkiraan, deskripsi, tingkat, saldo, anggaran, selisih. The
// balance is `saldo1` when `bulan_ini`, else the month-end balance from `sb`;
// the budget is `b<bulan>`; a null budget leaves budget and difference null.
// `grup` empty: every group.
std::vector<QVariantList> isi_daftar_saldo(db::Connection& conn, int bulan, bool bulan_ini, const SaldoBulan& sb,
                                           const QString& grup = {});


// Progress of a recompute: rows done of the total.
using Kemajuan = std::function<void(qint64 selesai, qint64 total)>;

// Per transaction: every line in date and entry order gets the balance of its
// account after it (normal side by number), every detail account its totals,
// the surplus account ('rl') the profit on top of its own lines.
void hitung_ulang_transaksi(db::Connection& conn, const Kemajuan& maju = {});
// Final balances only: the same totals from one grouped sum, every detail
// account zeroed first; lines untouched. An empty journal is refused with
// "Belum ada data, data masih kosong".
void hitung_ulang_saldo_akhir(db::Connection& conn, const Kemajuan& maju = {});

}  // namespace reports
