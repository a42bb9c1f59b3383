/*
 * Fills a report's scratch rows from one query and reads them back as report data, and runs a
 * registered report's build inside a transaction. `isi_temp` empties the scratch rows first, then
 * writes each query row in the cell order that `sel` lists, so the two must change together.
 * `bangun_laporan` puts the caller's progress callback in place before the build and commits only
 * after it.
 */
#include "reports/isi_temp.h"

#include "core/helpers.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/langkah.h"

#include <algorithm>

namespace reports {

namespace {

constexpr int kAngka = 9;  // n2..n5, c1..c5

QStringList sel(int teks) {
    QStringList s;
    for (int i = 1; i <= std::max(teks, 5); ++i) s << QStringLiteral("T%1").arg(i);
    for (int i = 1; i <= 5; ++i) s << QStringLiteral("n%1").arg(i);
    for (int i = 1; i <= 5; ++i) s << QStringLiteral("c%1").arg(i);
    return s;
}

}  // namespace

ledger::report::Data isi_temp(db::Connection& conn, const IsiTemp& isi) {
    const int teks = std::max(isi.teks, 5);
    ledger::report::TempReport temp(conn, sel(isi.teks));
    temp.kosongkan();
    // Counted only for a window's bar: the build itself needs no count.
    const int total = ada_langkah()
                          ? conn.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) x").arg(isi.sql), isi.arg).toInt()
                          : 0;
    db::Query q = conn.query(isi.sql, isi.arg);
    QVariantList baris;
    int no = 0;
    while (q.next()) {
        baris.clear();
        for (int c = 0; c < teks; ++c) baris << (c < isi.teks ? q.value(c) : QVariant(QString()));
        baris << ++no;
        // With `teks` 3 and `angka` 2, query columns 3 and 4 become n2 and n3, and n4 to c5 get 0.
        for (int a = 0; a < kAngka; ++a) {
            if (a >= isi.angka) {
                baris << 0.0;
                continue;
            }
            // `bulat` is read bit by bit: 5 rounds positions 0 and 2, which are n2 and n4.
            const QVariant v = q.value(isi.teks + a);
            if (v.isNull())
                baris << QVariant();
            else if (isi.bulat >> a & 1u)
                baris << core::bulatkan_ratusan(v.toDouble());
            else
                baris << v.toDouble();
        }
        if (isi.ubah) isi.ubah(baris, q);
        temp.tambah(baris);
        if (total && (no % 256 == 0 || no == total)) langkah_laporan(no, total);
    }
    // With `baca` set, a second reader takes only those cells from the rows just written.
    return isi.baca.isEmpty() ? temp.baca(isi.urut) : ledger::report::TempReport(conn, isi.baca).baca(isi.urut);
}

std::optional<ledger::report::Laporan> bangun_laporan(Konteks& k, const char* nama,
                                                      const ledger::report::Parameter& p) {
    PasangLangkah l(k.langkah);
    db::Transaction tx(k.conn);
    ledger::report::Laporan lap = ledger::report::buat_laporan(QString::fromLatin1(nama), k.conn, p);
    tx.commit();
    return lap;
}

}  // namespace reports
