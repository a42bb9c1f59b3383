/*
 * Turns the ticked criteria of the saver list into a selection over `pemasok` with its caption,
 * and walks such a selection with balances as of a date. `buka_kategori` combines several criteria
 * and takes its caption from `bagian_judul_kategori`, while `saring_tunggal` handles one criterion
 * by rules of its own. Values from the lists are bound as parameters, and column names are spliced
 * into the SQL. `saldo_per_tanggal` accepts a selection and adds the balance of each account.
 */
#include "savings/kategori_penabung.h"

#include "core/uang.h"
#include "db/connection.h"
#include "db/nilai_kolom.h"
#include "savings/simpanan.h"

#include <stdexcept>

namespace savings {

namespace {

const QString kPasif = QStringLiteral("SIMP. PASIF");

}  // namespace

QStringList entri_jenis() {
    return {QStringLiteral("SIMP. SUKARELA"), QStringLiteral("SIMP. BERJANGKA"), QStringLiteral("SIMP. WAJIB/POKOK"),
            kPasif};
}

QStringList entri_tagihan() { return {QStringLiteral("SEMUA"), QStringLiteral("YA"), QStringLiteral("TIDAK")}; }

QStringList nilai_kategori(db::Connection& conn, const QString& kolom) {
    // The column name reaches SQL text: only the four list columns pass.
    if (!QStringList{QStringLiteral("produk"), QStringLiteral("kodepos"), QStringLiteral("deskripsi"),
                     QStringLiteral("kontak")}
             .contains(kolom))
        throw std::logic_error("no category list on " + kolom.toStdString());
    // Active or passive accounts, each value in the column's own order (letter
    // case aside).
    return db::nilai_kolom(conn, {QStringLiteral("pemasok"), kolom, {}, QStringLiteral("status2 = 'a' OR status2 = 'pa'")});
}

KodeJenis kode_jenis(const QString& entri) {
    // The indexes follow the order in `entri_jenis`, so a change there must be made here too.
    const QStringList e = entri_jenis();
    if (entri == e[0]) return {QStringLiteral("t"), QStringLiteral("a")};
    if (entri == e[1]) return {QStringLiteral("d"), QStringLiteral("a")};
    if (entri == e[2]) return {QStringLiteral("w"), QStringLiteral("a")};
    return {QStringLiteral("t"), QStringLiteral("pa")};
}

// Counts a criterion holding empty text as ticked, and does not look at `semua`.
int KategoriPenabung::jumlah_centang() const {
    return int(jenis.has_value()) + int(produk.has_value()) + int(sektor.has_value()) + int(sub_sektor.has_value()) +
           int(jawab.has_value()) + int(tagihan.has_value());
}

db::Seleksi seleksi_penabung() { return db::Seleksi(QStringLiteral("pemasok")); }

QString judul_kategori(const KategoriPenabung& k) { return bagian_judul_kategori(k).join(QStringLiteral(" / ")); }

QStringList bagian_judul_kategori(const KategoriPenabung& k) {
    QString jenis, tagihan;
    // The passive entry reads "SIMP. PASIF (Pasif)" in the caption.
    if (k.jenis) jenis = *k.jenis + (*k.jenis == kPasif ? QStringLiteral(" (Pasif)") : QString());
    if (k.tagihan) tagihan = QStringLiteral("Tagihan ") + *k.tagihan;

    const bool hanya_produk_sektor = !k.sub_sektor && !k.jawab && !k.tagihan && k.produk && k.sektor;
    // A count of 2 means kind and billing are the only ones ticked. The word "Tagihan" is then
    // dropped: "SIMP. SUKARELA / YA", but "Tagihan YA" when billing stands alone.
    const bool jenis_tagihan = k.jenis && k.tagihan && k.jumlah_centang() == 2;
    if (jenis_tagihan) tagihan = *k.tagihan;

    QStringList bagian;
    const auto tambah = [&](const std::optional<QString>& v) {
        if (v) bagian << *v;
    };
    if (k.jenis) bagian << jenis;
    if (hanya_produk_sektor) {
        // With product and sector alone (kind or not) the product leads.
        tambah(k.produk);
        tambah(k.sektor);
    } else {
        // Product "A" and sector "B" alone give "A / B"; with person in charge "C" as well they
        // give "B / A / C".
        tambah(k.sektor);
        tambah(k.sub_sektor);
        tambah(k.produk);
        tambah(k.jawab);
    }
    if (k.tagihan) bagian << tagihan;
    return bagian;
}

std::optional<db::Seleksi> buka_kategori(const KategoriPenabung& k) {
    db::Seleksi s = seleksi_penabung();
    const bool per_tanggal = k.per_tanggal == 'Y';
    const QString aktif_pasif = QStringLiteral("(status2 = ? OR status2 = ?)");
    if (k.semua) {
        // As of a date no condition is added, so accounts of every status are taken.
        if (!per_tanggal) s.dan(aktif_pasif, {QStringLiteral("a"), QStringLiteral("pa")});
        return s;
    }
    // Returned before a selection without conditions could pass for a category and take every
    // account.
    if (k.jumlah_centang() == 0) return std::nullopt;

    // Without a kind this yields the passive codes, but they go unused, as the branches below test
    // `k.jenis` first.
    const KodeJenis kode = kode_jenis(k.jenis.value_or(QString()));
    if (!per_tanggal) {
        if (!k.jenis) {
            s.dan(aktif_pasif, {QStringLiteral("a"), QStringLiteral("pa")});
        } else if (*k.jenis == kPasif) {
            // Only the status is tested, so passive accounts of every kind are taken, although
            // `kode_jenis` also names a kind for this entry.
            s.dan(QStringLiteral("status2 = ?"), {QStringLiteral("pa")});
        } else {
            s.dan(QStringLiteral("status2 = ?"), {kode.status});
            s.dan(QStringLiteral("jenis = ?"), {kode.jenis});
        }
    } else if (k.jenis && *k.jenis != kPasif) {
        // As of a date the status is left out and the kind alone narrows the selection.
        s.dan(QStringLiteral("jenis = ?"), {kode.jenis});
    }
    if (k.sektor) s.dan(QStringLiteral("kodepos = ?"), {*k.sektor});
    if (k.sub_sektor) s.dan(QStringLiteral("deskripsi = ?"), {*k.sub_sektor});
    if (k.produk) s.dan(QStringLiteral("produk = ?"), {*k.produk});
    if (k.jawab) s.dan(QStringLiteral("kontak = ?"), {*k.jawab});
    if (k.tagihan) {
        // Not the same as leaving billing unticked: accounts whose `status6` is neither 'y' nor
        // 'n' drop out here.
        if (*k.tagihan == QLatin1String("SEMUA"))
            s.dan(QStringLiteral("(status6 = ? OR status6 = ?)"), {QStringLiteral("y"), QStringLiteral("n")});
        else
            s.dan(QStringLiteral("status6 = ?"),
                  {*k.tagihan == QLatin1String("YA") ? QStringLiteral("y") : QStringLiteral("n")});
    }
    // The parts come from the function that also builds `judul_kategori`, so both captions agree.
    for (const QString& bagian : bagian_judul_kategori(k)) s.tambah_judul(bagian);
    return s;
}

// Unlike `buka_kategori`, the product, sector and person listings exclude status 'ta' instead of
// naming the statuses wanted, so an account with any other non-null status is included.
db::Seleksi saring_tunggal(Tunggal t, const QString& teks) {
    db::Seleksi s = seleksi_penabung();
    switch (t) {
    case Tunggal::jenis:
        // The listing reads the entry itself: the three kinds take active
        // accounts only, anything else the passive ones of every kind.
        if (entri_jenis().indexOf(teks) >= 0 && teks != kPasif)
            return s.dan(QStringLiteral("status2 = ? AND jenis = ?"), {QStringLiteral("a"), kode_jenis(teks).jenis});
        return s.dan(QStringLiteral("status2 = ?"), {QStringLiteral("pa")});
    case Tunggal::produk: return s.dan(QStringLiteral("status2 <> ? AND produk = ?"), {QStringLiteral("ta"), teks});
    case Tunggal::sektor: return s.dan(QStringLiteral("status2 <> ? AND kodepos = ?"), {QStringLiteral("ta"), teks});
    case Tunggal::jawab: break;
    }
    // The person in charge is handled after the switch, so every path returns a selection.
    return s.dan(QStringLiteral("status2 <> ? AND kontak = ?"), {QStringLiteral("ta"), teks});
}

int saldo_per_tanggal(db::Connection& conn, const db::Seleksi& s, const QDate& tanggal, const QString& kolom,
                      const std::function<void(const db::Query&, const SaldoPerTanggal&)>& fn) {
    // The left join keeps accounts without card lines, which must still count in the positions.
    // The three-argument `arg` fills all markers in one pass, so a percent sign inside an inserted
    // text is not taken for a marker.
    const QString sql =
        QStringLiteral("SELECT %1, g.saldo AS saldo_per_tanggal FROM pemasok p LEFT JOIN (%2) g "
                       "ON g.kode_pemasok = p.kode%3 ORDER BY p.kode")
            .arg(kolom, sql_saldo_pada_per_rekening(), s.klausa());
    // The date comes first because its placeholder stands in the joined subquery, ahead of those
    // in the selection's clause.
    QVariantList nilai{batas_saldo_pada(tanggal)};
    nilai += s.nilai();
    auto q = conn.query(sql, nilai);
    int posisi = 0;
    while (q.next()) {
        // Counted before the zero test: balances 0, 50.00, 0 and -20.00 call `fn` with positions 2
        // and 4, and the result is 4.
        ++posisi;
        // The zero test is made on whole cents and not on the floating-point sum.
        const qint64 saldo = core::sen(q.number(QStringLiteral("saldo_per_tanggal")));
        if (saldo == 0) continue;
        fn(q, {posisi, core::dari_sen(saldo)});
    }
    return posisi;
}

}  // namespace savings
