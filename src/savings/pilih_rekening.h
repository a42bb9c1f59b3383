// What the voluntary-account picker `DPemasok3` reads: the active and passive
// voluntary savings accounts (kind 't'), never inactive ones, time deposits
// or mandatory accounts.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

// What a pick hands over.
struct PilihanRekening {
    QString kode, nama;
};

// The accounts as the picker lists them: balance limit (hidden), code, name,
// by code. With a search text, those whose code (or name) holds it (trimmed,
// whatever the letter case; `%` and `_` keep their search meaning, quotes are
// plain). A list reads `banyak` rows from row `dari` (all the rest when
// negative).
int hitung_rekening_sukarela(db::Connection& conn, const QString& cari = {}, bool berdasar_nama = false);
std::vector<QVariantList> rekening_sukarela(db::Connection& conn, const QString& cari = {}, bool berdasar_nama = false,
                                            int dari = 0, int banyak = -1);
QStringList judul_rekening_sukarela();
std::vector<int> lebar_rekening_sukarela();

}  // namespace savings
