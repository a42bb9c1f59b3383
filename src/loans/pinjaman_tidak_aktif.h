// The inactive loans of `PLGTA`: the list, its two searches and the way back
// to active. Rows come as the list shows them: the loan amount (hidden), the
// code and the name.
#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

using BarisTidakAktif = std::vector<QVariantList>;

// Every inactive loan, by code.
BarisTidakAktif daftar_pinjaman_ta(db::Connection& conn);
// The inactive loans whose code (or name) holds the trimmed text anywhere,
// whatever the letter case, by code; `%` and `_` keep their search meaning,
// quotes are plain characters.
BarisTidakAktif cari_pinjaman_ta(db::Connection& conn, const QString& teks, bool berdasar_nama);

// Makes the loan with this code active ('a') again and changes nothing else
// of it. "Tidak ada data !" (no title) when no loan has the code.
void aktifkan_pinjaman(db::Connection& conn, const QString& kode);

}  // namespace loans
