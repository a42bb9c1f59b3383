#include "savings/daftar_penabung.h"

#include "core/error.h"
#include "core/format.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ui/tanggal.h"

#include <limits>

namespace savings {

namespace {

constexpr int kKolomDaftar = 13;

QString kolom_sql(KolomCari k) {
    switch (k) {
    case KolomCari::nama: return QStringLiteral("nama");
    case KolomCari::fax: return QStringLiteral("fax");
    case KolomCari::kontak: return QStringLiteral("kontak");
    case KolomCari::kodepos: return QStringLiteral("kodepos");
    case KolomCari::produk: return QStringLiteral("produk");
    case KolomCari::kode: break;
    }
    return QStringLiteral("kode");
}

// The selection of the list and its searches, with the values it binds.
QString syarat(const Saringan& s, QVariantList& nilai) {
    QString w = QStringLiteral("(status2 = 'a' OR status2 = 'pa')");
    if (s) {
        w += QStringLiteral(" AND ") + db::cocok(kolom_sql(s->kolom));
        nilai << db::pola_cari(s->teks.trimmed());
    }
    return w;
}

qint64 batas(int banyak) { return banyak < 0 ? std::numeric_limits<qint64>::max() : banyak; }

bool sama(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

QString teks_jenis(const QString& jenis, const QString& status2) {
    if (sama(status2, "pa")) return QStringLiteral("Pasif");
    if (sama(jenis, "t")) return QStringLiteral("Sukarela");
    if (sama(jenis, "w")) return QStringLiteral("Wajib/Pokok");
    if (sama(jenis, "d")) return QStringLiteral("Berjangka");
    return {};
}

RingkasanDaftar ringkasan_penabung(db::Connection& conn, const Saringan& s) {
    QVariantList nilai;
    // The total is summed in whole cents, as the list shows it.
    auto q = conn.query(QStringLiteral("SELECT COUNT(*), SUM(ROUND(COALESCE(tabungan, 0) * 100)) FROM pemasok WHERE ") +
                            syarat(s, nilai),
                        nilai);
    RingkasanDaftar r;
    if (q.next()) {
        r.jumlah = q.value(0).toInt();
        r.total = core::dari_sen(q.value(1).toLongLong());
    }
    return r;
}

BarisDaftar daftar_penabung(db::Connection& conn, const Saringan& s, int dari, int banyak) {
    QVariantList nilai;
    const QString where = syarat(s, nilai);
    nilai << batas(banyak) << dari;
    auto q = conn.query(QStringLiteral("SELECT kode, nama, tgl_registrasi, tabungan, jenis, produk, status2 FROM pemasok "
                                       "WHERE ") +
                            where + QStringLiteral(" ORDER BY kode LIMIT ? OFFSET ?"),
                        nilai);
    BarisDaftar out;
    while (q.next()) {
        QVariantList b;
        b.reserve(kKolomDaftar);
        for (int i = 0; i < kKolomDaftar; ++i) b << QVariant();
        b[1] = q.value(0);
        b[2] = q.value(1);
        b[3] = ui::tanggal_tampil(q.value(2).toString());
        b[4] = core::format_angka(q.value(3).toDouble());
        b[11] = teks_jenis(q.value(4).toString(), q.value(6).toString());
        b[12] = q.value(5);
        out.push_back(std::move(b));
    }
    return out;
}

QStringList judul_daftar_penabung() {
    QStringList j;
    for (int i = 0; i < kKolomDaftar; ++i) j << QString();
    j[1] = QStringLiteral("No. Simp");
    j[2] = QStringLiteral("Nama ");
    j[3] = QStringLiteral("Tgl. Registrasi");
    j[4] = QStringLiteral("Saldo ");
    j[11] = QStringLiteral("Jenis");
    j[12] = QStringLiteral("Produk");
    return j;
}

std::vector<int> lebar_daftar_penabung() { return {0, 1100, 3000, 1100, 1500, 0, 0, 0, 0, 0, 0, 1100, 1100}; }

void hapus_penabung(db::Connection& conn, const QString& kode) {
    const ui::UserError tolak(QStringLiteral(" Tidak boleh dihapus"), QStringLiteral("Pesan"));
    db::Transaction tx(conn);
    auto q = conn.query(QStringLiteral("SELECT id, Status FROM pemasok WHERE kode = ? ORDER BY id LIMIT 1"), {kode});
    if (!q.next() || sama(q.value(1).toString(), "p")) throw tolak;
    // By its row: a duplicate number of old data must not take another account with it.
    conn.execute(QStringLiteral("DELETE FROM pemasok WHERE id = ?"), {q.value(0)});
    tx.commit();
}

bool ada_penabung_tersisa(db::Connection& conn) {
    return conn.query(QStringLiteral("SELECT 1 FROM pemasok LIMIT 1")).next();
}

int nonaktif_kolektif(db::Connection& conn) {
    int n = 0;
    try {
        db::Transaction tx(conn);
        if (!conn.query(QStringLiteral("SELECT 1 FROM pemasok WHERE status2 = 'a' AND Status <> 'b' LIMIT 1")).next())
            throw core::UserError(QStringLiteral(" Belum ada data penabung !"), {});
        // The balance is tested in the same statement that writes: a deposit
        // saved at another desk after the list was read keeps its account active.
        n = conn.execute(QStringLiteral("UPDATE pemasok SET status2 = 'ta' WHERE status2 = 'a' AND Status <> 'b' "
                                        "AND tabungan = 0 AND tanggal IS NOT NULL AND tanggal <> ''"));
        tx.commit();
    } catch (const core::UserError&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("collective deactivation failed: %s", e.what());
        throw core::UserError(QStringLiteral("Proses update data tidak berhasil!"), QStringLiteral("Pesan"));
    }
    return n;
}

QStringList kode_ganda(db::Connection& conn) {
    auto q = conn.query(QStringLiteral("SELECT MIN(kode), COUNT(*) FROM pemasok GROUP BY kode HAVING COUNT(*) > 1 "
                                       "ORDER BY MIN(kode)"));
    QStringList out;
    while (q.next())
        for (qint64 i = 1; i < q.value(1).toLongLong(); ++i) out << q.value(0).toString();
    return out;
}

namespace {

BarisDaftar baca_ta(db::Query q) {
    BarisDaftar out;
    while (q.next()) out.push_back({q.value(0), q.value(1), q.value(2)});
    return out;
}

}  // namespace

BarisDaftar daftar_penabung_ta(db::Connection& conn) {
    return baca_ta(
        conn.query(QStringLiteral("SELECT batas_kredit, kode, nama FROM pemasok WHERE status2 = 'ta' ORDER BY kode")));
}

BarisDaftar cari_penabung_ta(db::Connection& conn, const QString& teks, bool berdasar_nama) {
    return baca_ta(conn.query(QStringLiteral("SELECT batas_kredit, kode, nama FROM pemasok WHERE status2 = 'ta' AND %1 "
                                             "ORDER BY kode")
                                  .arg(db::cocok(berdasar_nama ? QStringLiteral("nama") : QStringLiteral("kode"))),
                              {db::pola_cari(teks.trimmed())}));
}

void aktifkan_penabung(db::Connection& conn, const QString& kode) {
    if (kode.isEmpty() ||
        conn.execute(QStringLiteral("UPDATE pemasok SET status2 = 'a' WHERE kode = ? AND status2 = 'ta'"), {kode}) == 0)
        throw core::UserError(QStringLiteral("Tidak ada data !"), {});
}

ledger::report::LembarExcel lembar_penabung_ta(db::Connection& conn) {
    using ledger::report::JenisSel;
    using ledger::report::KolomExcel;
    ledger::report::LembarExcel l;
    const char* const judul[] = {"No. Simpanan", "No. Anggota", "Nama Penabung", "Alamat",      "Produk",
                                 "Sektor",       "Sub Sektor",  "Avalis (AO)",   "Saldo Pokok", "Saldo Wajib",
                                 "Saldo Akhir",  "Tagihan",     "Ikut Tagihan Bulanan", "Tanggal Penagihan"};
    const double lebar[] = {15, 15, 30, 30, 30, 25, 25, 20, 26.57, 26.57, 26.57, 20, 20, 20};
    for (int i = 0; i < 14; ++i)
        l.kolom.push_back(KolomExcel{QString::fromLatin1(judul[i]), lebar[i], i >= 8 && i <= 11 ? JenisSel::Uang
                                                                                                 : JenisSel::Teks});
    l.total = true;
    auto q = conn.query(QStringLiteral(
        "SELECT kode, fax, nama, alamat, produk, kodepos, deskripsi, kontak, jenis, batas_kredit, tabungan, status3, "
        "nilaiproduk, status6, payroll, (SELECT MAX(bunga) FROM produk WHERE nama = pemasok.produk) AS bungaproduk "
        "FROM pemasok WHERE status2 = 'ta' ORDER BY kode"));
    // Each amount as written, to the cent: the total row adds what the sheet shows.
    const auto uang = [](const QVariant& v) { return QVariant(core::bulat_sen(v.toDouble())); };
    while (q.next()) {
        QVariantList b;
        b.reserve(14);
        for (int i = 0; i < 8; ++i) b << q.value(i).toString();
        const QString jenis = q.value(8).toString();
        const double pokok = sama(jenis, "w") ? q.value(9).toDouble() : 0;
        const double wajib = sama(jenis, "w") ? q.value(10).toDouble() - q.value(9).toDouble() : 0;
        b << uang(pokok) << uang(wajib) << uang(q.value(10));
        if (sama(jenis, "t"))
            b << (sama(q.value(11).toString(), "y") ? uang(q.value(12)) : QVariant(0.0));
        else if (sama(jenis, "w"))
            b << uang(q.value(15));
        else
            b << QVariant();  // a time deposit is billed nothing
        b << q.value(13).toString() << ui::tanggal_tampil(q.value(14).toString());
        l.baris.push_back(std::move(b));
    }
    return l;
}

}  // namespace savings
