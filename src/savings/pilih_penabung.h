// What the saver picker `DPemasok2` reads: the savings accounts that may still
// be used (active 'a' and passive 'pa'; inactive ones never), by code.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

// The accounts as the picker lists them: kind (hidden), code, name and, in the
// full list only, the balance. With a search text (none: the full list), those
// whose code or name holds it anywhere (trimmed, whatever the letter case;
// `%` and `_` keep their search meaning, quotes are plain). A list reads
// `banyak` rows from row `dari` (all the rest when negative).
int hitung_penabung(db::Connection& conn, const std::optional<QString>& cari = {});
std::vector<QVariantList> daftar_penabung(db::Connection& conn, const std::optional<QString>& cari = {}, int dari = 0,
                                          int banyak = -1);
// The headings and widths (twips) of the full list or of a search result.
QStringList judul_penabung(bool cari);
std::vector<int> lebar_penabung(bool cari);

}  // namespace savings
