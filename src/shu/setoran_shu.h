// What the SHU deposit paid each member of a division, kept so that a
// division is paid once: "Update Data" leaves out what was paid, and the
// deposit (savings::posting_kolektif, through savings::LangkahSetoranShu,
// registered by the module) leaves out the members paid and refuses a
// deposit that would pay nobody new.
//
// A division is the range of its loan division, stored by
// hitung_shu_pinjaman as the current one; a database that never ran it
// has the one division without a name.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>

namespace db {
class Connection;
}

namespace shu {

// The current division's name as stored ("2025-01-01/2025-12-31"), empty when none.
QString periode_shu(db::Connection& conn);
void simpan_periode_shu(db::Connection& conn, const QDate& awal, const QDate& akhir);

struct Dibayar {
    double shupin = 0, shusim = 0;
};
// What the deposits of the current division paid, by member number (case-folded).
QHash<QString, Dibayar> dibayar_periode(db::Connection& conn);

// "SHU periode 01/01/2025 s/d 31/12/2025 sudah disetor tanggal 10/01/2026,
// tidak bisa disetor lagi !" (without the period when the division has no name).
QString pesan_sudah_disetor(db::Connection& conn);

// Hands the deposit its steps.
void daftar_langkah_setoran_shu();

}  // namespace shu
