/*
 * Turns ticked filter entries into SQL conditions with bound values and a caption, and works out
 * the balances of the loans so selected. saring_kategori starts from seleksi_pinjaman and appends
 * to that one selection. saldo_per_tanggal puts the selection's clause into its own query and
 * binds the values in the order of their placeholders.
 */
#include "loans/kategori.h"

#include "core/uang.h"
#include "db/connection.h"

namespace loans {

QString kode_periode(const QString& entri) {
    return entri == QLatin1String("BULANAN") ? QStringLiteral("b") : QStringLiteral("m");
}

db::Seleksi seleksi_pinjaman() { return db::Seleksi(QStringLiteral("pelanggan")); }

std::optional<db::Seleksi> saring_kategori(const KategoriPinjaman& k) {
    db::Seleksi s = seleksi_pinjaman();
    // The scope adds no caption part, so the caption test further down still sees the ticked
    // criteria alone.
    if (k.per_periode != 'Y') s.dan(QStringLiteral("status2 = ?"), {QStringLiteral("a")});
    if (k.semua) return s;

    // The caption takes the entry as chosen, the condition its stored form: "BULANAN" in the
    // caption, 'b' in the query. The arguments below are evaluated before the tick is tested,
    // hence value_or.
    const auto sama = [&](const char* kolom, const std::optional<QString>& v, const QString& nilai) {
        if (!v) return;
        s.dan(QStringLiteral("%1 = ?").arg(QLatin1String(kolom)), {nilai});
        s.tambah_judul(*v);
    };
    sama("perkiraan", k.produk, k.produk.value_or(QString()));
    sama("kontak", k.sektor, k.sektor.value_or(QString()));
    sama("deskripsi", k.sub_sektor, k.sub_sektor.value_or(QString()));
    sama("nama_sales", k.avalis, k.avalis.value_or(QString()));
    sama("periode", k.periode, kode_periode(k.periode.value_or(QString())));

    // "SEMUA" is narrower than no tick: a loan whose `status6` is neither y nor n drops out.
    if (k.tagihan) {
        if (*k.tagihan == QLatin1String("YA"))
            s.dan(QStringLiteral("status6 = ?"), {QStringLiteral("y")});
        else if (*k.tagihan == QLatin1String("TIDAK"))
            s.dan(QStringLiteral("status6 = ?"), {QStringLiteral("n")});
        else
            s.dan(QStringLiteral("(status6 = ? OR status6 = ?)"), {QStringLiteral("y"), QStringLiteral("n")});
        s.tambah_judul(QStringLiteral("Tagihan ") + *k.tagihan);
    } else if (!s.judul()) {
        return std::nullopt;
    }
    return s;
}

int saldo_per_tanggal(db::Connection& conn, const db::Seleksi& s, const QDate& tanggal, const QString& kolom,
                      const std::function<void(const db::Query&, const SaldoPerTanggal&)>& fn) {
    // A line may carry both a debit and a credit: each side counts in its own sum.
    const QString sql = QStringLiteral(
                            "SELECT %1, g.pokok_debet, g.pokok_kredit, g.bunga_debet, g.bunga_kredit "
                            "FROM pelanggan p LEFT JOIN ("
                            "SELECT kode_pelanggan, "
                            "SUM(CASE WHEN debet <> 0 THEN pokok ELSE 0 END) AS pokok_debet, "
                            "SUM(CASE WHEN kredit <> 0 THEN pokok ELSE 0 END) AS pokok_kredit, "
                            "SUM(CASE WHEN debet <> 0 THEN bunga ELSE 0 END) AS bunga_debet, "
                            "SUM(CASE WHEN kredit <> 0 THEN bunga ELSE 0 END) AS bunga_kredit "
                            "FROM piutang WHERE tanggal <= ? GROUP BY kode_pelanggan"
                            ") g ON g.kode_pelanggan = p.kode%2 ORDER BY p.kode")
                            .arg(kolom, s.klausa());
    // The day comes first because its placeholder sits in the subquery, ahead of the clause.
    QVariantList nilai{tanggal.toString(Qt::ISODate)};
    nilai += s.nilai();
    auto q = conn.query(sql, nilai);
    int posisi = 0;
    while (q.next()) {
        // Counted before the skip: of three loans with the second at 0, `fn` gets 1 and 3, and 3
        // is returned.
        ++posisi;
        // Whole cents make the test for 0 exact: 5000000.00 less 833333.33 is 500000000 - 83333333
        // = 416666667.
        const qint64 pokok = core::sen(q.number("pokok_debet")) - core::sen(q.number("pokok_kredit"));
        const qint64 bunga = core::sen(q.number("bunga_debet")) - core::sen(q.number("bunga_kredit"));
        if (pokok == 0 && bunga == 0) continue;
        fn(q, {posisi, core::dari_sen(pokok), core::dari_sen(bunga)});
    }
    return posisi;
}

}  // namespace loans
