/*
 * Reads and writes the offices of `pengurus` through one table, kJabatan, which ties each
 * `Jabatan` value to its places in the nine-element array. Both directions loop over that table,
 * so a changed index moves a box for loading and saving alike.
 */
#include "core/pengurus.h"

#include "core/error.h"
#include "db/connection.h"

namespace core {

namespace {

// The indexes cover 0 to 8 once each; a repeated one would make two offices share a box.
constexpr JabatanPengurus kJabatan[] = {{"Ketua", "Ketua", 0, 1},       {"Sekertaris", "Sekertaris", 2, 3},
                                {"Bendahara", "Bendahara", 4, 5}, {"Manager", "Manager", 6, -1},
                                {"Jurubuku", "Juru Buku", 7, -1}, {"Kasir", "Kasir", 8, -1}};

}  // namespace

std::span<const JabatanPengurus> jabatan_pengurus() { return kJabatan; }

SusunanPengurus baca_pengurus(db::Connection& conn) {
    SusunanPengurus s;
    s.fill(QStringLiteral("-"));
    for (const JabatanPengurus& j : kJabatan) {
        // Should an office have several rows, the lowest id is shown, while saving updates all of
        // them.
        db::Query q = conn.query(QStringLiteral("SELECT nama, alamat FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"),
                                 {QString::fromLatin1(j.jabatan)});
        if (!q.next()) continue;
        s[size_t(j.nama)] = q.text("nama");
        if (j.alamat >= 0) s[size_t(j.alamat)] = q.text("alamat");
    }
    return s;
}

void simpan_pengurus(db::Connection& conn, const SusunanPengurus& s) {
    db::Transaction tx(conn);
    for (const JabatanPengurus& j : kJabatan) {
        const QString jabatan = QString::fromLatin1(j.jabatan);
        const int n = j.alamat >= 0
                          ? conn.execute(QStringLiteral("UPDATE pengurus SET nama = ?, alamat = ? WHERE Jabatan = ?"),
                                         {s[size_t(j.nama)], s[size_t(j.alamat)], jabatan})
                          : conn.execute(QStringLiteral("UPDATE pengurus SET nama = ? WHERE Jabatan = ?"),
                                         {s[size_t(j.nama)], jabatan});
        // Thrown before the commit, so offices already updated in this loop are not kept.
        if (n == 0) throw UserError(QStringLiteral("   Penyimpanan Gagal ! "), QString(), ui::Icon::None);
    }
    tx.commit();
}
}  // namespace core
