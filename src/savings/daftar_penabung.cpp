/*
 * Lists, totals, deletes, deactivates and exports the savings accounts kept as rows of `pemasok`.
 * A search becomes one db::Seleksi in saringan_daftar; the row reader and both ways of totalling
 * accept that selection, so rows and figures can follow the same filter. Deactivation and the list
 * of what pays into an account share sumber_tujuan, whose loan part is one string for the whole
 * program. It has to be registered through set_sql_pinjaman_tujuan before either runs, otherwise
 * only time deposits hold an account back. The Excel sheets share one column list, read by
 * position, and one row builder.
 */
#include "savings/daftar_penabung.h"

#include "core/error.h"
#include "core/format.h"
#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ui/tanggal.h"

namespace savings {

namespace {

// Rows, titles and widths are matched by index, so all three must have this length; the widths are
// written out by hand and do not follow a change here.
constexpr int kKolomDaftar = 13;

// The total is summed in whole cents, as the list shows it.
const QString kSaldoSenPenabung = QStringLiteral("ROUND(COALESCE(tabungan, 0) * 100)");

// The column name is spliced into the SQL, so it comes only from these fixed words, while the
// search text is handed to `cari` separately. Leaving the switch gives `kode`, which also covers a
// value outside the enum.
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

}  // namespace

// Passive is tested before the kind: jenis 't' with status2 'pa' reads "Pasif", not "Sukarela". An
// unknown kind gives an empty text.
QString teks_jenis(const QString& jenis, const QString& status2) {
    if (core::sama_kode(status2, "pa")) return QStringLiteral("Pasif");
    if (core::sama_kode(jenis, "t")) return QStringLiteral("Sukarela");
    if (core::sama_kode(jenis, "w")) return QStringLiteral("Wajib/Pokok");
    if (core::sama_kode(jenis, "d")) return QStringLiteral("Berjangka");
    return {};
}

db::Seleksi saringan_daftar(const Saringan& s) {
    db::Seleksi out = seleksi_penabung();
    // The brackets keep the OR together once a search condition is joined to it; without them a
    // search could let through accounts that do not match it.
    out.dan(QStringLiteral("(status2 = ? OR status2 = ?)"), {QStringLiteral("a"), QStringLiteral("pa")});
    if (s) out.cari({kolom_sql(s->kolom)}, s->teks);
    return out;
}

RingkasanDaftar ringkasan_penabung(db::Connection& conn, const Saringan& s) {
    return ringkasan_penabung(conn, saringan_daftar(s));
}

RingkasanDaftar ringkasan_penabung(db::Connection& conn, const db::Seleksi& s) {
    // Cents are added as whole numbers: 10.25 and 0.10 become 1025 + 10 = 1035. Over no rows SUM
    // is NULL, which reads as 0, so an empty list totals 0.
    auto q = conn.query(s.sql_tanpa_urut(QStringLiteral("COUNT(*), SUM(%1)").arg(kSaldoSenPenabung)), s.nilai());
    RingkasanDaftar r;
    if (q.next()) {
        r.jumlah = q.value(0).toInt();
        r.total = core::dari_sen(q.value(1).toLongLong());
    }
    return r;
}

db::JumlahBertahap ringkasan_penabung_bertahap(const db::Seleksi& s, int per_langkah) {
    // The single sum handed over here is what the overload below reads back as jumlah(0).
    return db::JumlahBertahap(s, {kSaldoSenPenabung}, per_langkah);
}

RingkasanDaftar ringkasan_penabung(const db::JumlahBertahap& j) {
    return {int(j.banyak()), core::dari_sen(j.jumlah(0))};
}

BarisDaftar daftar_penabung(db::Connection& conn, const Saringan& s, int dari, int banyak) {
    return daftar_penabung(conn, saringan_daftar(s), dari, banyak);
}

BarisDaftar daftar_penabung(db::Connection& conn, const db::Seleksi& s, int dari, int banyak) {
    // The order of these columns fixes the q.value indexes below: status2 comes last, at 6, after
    // produk at 5.
    auto q = s.baca(conn, QStringLiteral("kode, nama, tgl_registrasi, tabungan, jenis, produk, status2"), dari, banyak);
    BarisDaftar out;
    while (q.next()) {
        QVariantList b;
        b.reserve(kKolomDaftar);
        for (int i = 0; i < kKolomDaftar; ++i) b << QVariant();
        b[1] = q.value(0);
        b[2] = q.value(1);
        b[3] = ui::tanggal_tampil(q.value(2).toString());
        // A NULL balance leaves the cell empty, whereas a stored 0 is formatted as a number.
        b[4] = q.value(3).isNull() ? QString() : core::format_angka(q.value(3).toDouble());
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

// One entry for each of the 13 columns; only 1 to 4, 11 and 12 have a title and a width.
std::vector<int> lebar_daftar_penabung() { return {0, 1100, 3000, 1100, 1500, 0, 0, 0, 0, 0, 0, 1100, 1100}; }

void hapus_penabung(db::Connection& conn, const QString& kode) {
    const ui::UserError tolak(QStringLiteral(" Tidak boleh dihapus"), QStringLiteral("Pesan"));
    db::Transaction tx(conn);
    // The row tested is the row deleted. If ids 7 and 12 share a number, only 7 is looked at, and
    // a used 7 refuses the deletion even when 12 is unused.
    auto q = conn.query(QStringLiteral("SELECT id, Status FROM pemasok WHERE kode = ? ORDER BY id LIMIT 1"), {kode});
    if (!q.next() || core::sama_kode(q.value(1).toString(), "p")) throw tolak;
    // By its row: a duplicate number of old data must not take another account with it.
    conn.execute(QStringLiteral("DELETE FROM pemasok WHERE id = ?"), {q.value(0)});
    tx.commit();
}

bool ada_penabung_tersisa(db::Connection& conn) {
    return conn.query(QStringLiteral("SELECT 1 FROM pemasok LIMIT 1")).next();
}

namespace {

// Kept inside a function so that the string exists at its first use, even when the registration
// runs while other files are still initialising their statics.
QString& sql_pinjaman_tujuan() {
    static QString sql;
    return sql;
}

// Time deposits and the account their interest goes into.
const QString kDepositoTujuan = QStringLiteral(
    "SELECT dep.kode, CAST(TRIM(dep.email) AS citext) AS tujuan FROM pemasok dep WHERE dep.jenis = 'd' "
    "AND dep.status2 <> 'ta' AND COALESCE(dep.tabungan, 0) >= 0.01");

// Both sources of money, each a select of (kode, tujuan); the loans' only
// once registered.
QStringList sumber_tujuan() {
    QStringList out;
    // An empty select would end up as `FROM () t` and break the statement, so it is left out.
    if (!sql_pinjaman_tujuan().isEmpty()) out << sql_pinjaman_tujuan();
    // The deposits must stay last: tujuan_aktif tells loans from deposits by position alone.
    out << kDepositoTujuan;
    return out;
}

// True while something pays into the outer `pemasok` row. The account's key
// stands on the left: its comparison ignores letter case on both engines.
// The accounts paid into are read once for the whole statement, not once for
// each account it tests.
QString syarat_tujuan_aktif() {
    // NULL targets are dropped because nonaktif_kolektif negates this condition: `kode NOT IN
    // (..., NULL)` is never true, so a single NULL would keep every account from being closed.
    QStringList s;
    for (const QString& sql : sumber_tujuan())
        s << QStringLiteral("SELECT t.tujuan FROM (%1) t WHERE t.tujuan IS NOT NULL").arg(sql);
    return QStringLiteral("pemasok.kode IN (%1)").arg(s.join(QStringLiteral(" UNION ALL ")));
}

}  // namespace

// Replaces whatever was registered before. The select must name its columns `kode` and `tujuan`,
// since it is wrapped as `t` and read by those names.
void set_sql_pinjaman_tujuan(QString select_kode) { sql_pinjaman_tujuan() = std::move(select_kode); }

QStringList tujuan_aktif(db::Connection& conn, const QString& kode) {
    QStringList out;
    const QStringList sumber = sumber_tujuan();
    for (int i = 0; i < sumber.size(); ++i) {
        // With both sources, i = 0 is "pinjaman " and i = 1 is "deposito "; with deposits alone
        // the size is 1, so i = 0 is already "deposito ".
        const QString jenis = i + 1 == sumber.size() ? QStringLiteral("deposito ") : QStringLiteral("pinjaman ");
        // Joining on pemasok.kode repeats the comparison of syarat_tujuan_aktif, so the reasons
        // listed here agree with what the collective run holds back.
        db::Query q = conn.query(QStringLiteral("SELECT t.kode FROM (%1) t JOIN pemasok ON pemasok.kode = t.tujuan "
                                                "WHERE pemasok.kode = ? ORDER BY t.kode")
                                     .arg(sumber[i]),
                                 {kode.trimmed()});
        while (q.next()) out << jenis + q.text(0).trimmed();
    }
    return out;
}

QString pesan_tujuan_aktif(const QStringList& tujuan) {
    return QStringLiteral("Rekening masih menjadi tujuan ") + tujuan.join(QStringLiteral(", ")) +
           QStringLiteral(". Tidak bisa dinon-aktifkan !");
}

HasilNonaktif nonaktif_kolektif(db::Connection& conn) {
    HasilNonaktif h;
    try {
        db::Transaction tx(conn);
        // Balances play no part in this test: if used active accounts exist but none is empty, the
        // run ends normally with 0 closed instead of this refusal.
        if (!conn.query(QStringLiteral("SELECT 1 FROM pemasok WHERE status2 = 'a' AND Status <> 'b' LIMIT 1")).next())
            throw core::UserError(QStringLiteral(" Belum ada data penabung !"), {});
        // The balance is tested in the same statement that writes: a deposit
        // saved at another desk after the list was read keeps its account active.
        const QString kosong = QStringLiteral("status2 = 'a' AND Status <> 'b' AND tabungan = 0 AND tanggal IS NOT NULL "
                                              "AND tanggal <> ''");
        // A NULL balance does not satisfy `tabungan = 0`, so such an account is neither closed
        // here nor counted below.
        h.ditutup = conn.execute(
            QStringLiteral("UPDATE pemasok SET status2 = 'ta' WHERE %1 AND NOT %2").arg(kosong, syarat_tujuan_aktif()));
        // Must follow the update: closed rows are 'ta' by now and no longer match, so only those
        // held back remain. Of 10 empty accounts with 3 still paid into, 7 are closed and 3
        // counted; counted first, it would give 10.
        h.ditahan = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE %1").arg(kosong)).toInt();
        tx.commit();
    } catch (const core::UserError&) {
        // Passed on unchanged, so that the refusal above keeps its own text instead of the general
        // failure message below.
        throw;
    } catch (const std::exception& e) {
        // The cause goes to the log only; the user sees the general text.
        qWarning("collective deactivation failed: %s", e.what());
        throw core::UserError(QStringLiteral("Proses update data tidak berhasil!"), QStringLiteral("Pesan"));
    }
    return h;
}

QString pesan_nonaktif(const HasilNonaktif& h) {
    QString s = QStringLiteral("Proses selesai!");
    if (h.ditahan > 0)
        s += QStringLiteral("\nAda %1 rekening bersaldo 0 tidak dinon-aktifkan (masih menjadi tujuan pinjaman atau deposito)")
                 .arg(h.ditahan);
    return s;
}

QStringList kode_ganda(db::Connection& conn) {
    return db::kode_ganda(conn, QStringLiteral("pemasok"), QStringLiteral("kode"));
}

namespace {

// Both callers must select batas_kredit, kode and nama in this order, as the values are taken by
// position.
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
    // The update is its own check: an active or passive account does not match status2 = 'ta', so
    // 0 changed rows means there was nothing to reactivate. An empty number is refused before any
    // SQL runs.
    if (kode.isEmpty() ||
        conn.execute(QStringLiteral("UPDATE pemasok SET status2 = 'a' WHERE kode = ? AND status2 = 'ta'"), {kode}) == 0)
        throw core::UserError(QStringLiteral("Tidak ada data !"), {});
}

namespace {

// The sheet's account columns, read by position; `p` qualifies them.
QString kolom_lembar(const QString& p) {
    // baris_lembar reads these by index, from 0 for kode to 15 for bungaproduk, so a new column
    // belongs at the end. The prefix differs because one reader selects from `pemasok` itself and
    // the other under the alias `p`. MAX keeps the subselect to one value when several products
    // share a name, and gives NULL when none matches.
    return QStringLiteral("%1kode, %1fax, %1nama, %1alamat, %1produk, %1kodepos, %1deskripsi, %1kontak, %1jenis, "
                          "%1batas_kredit, %1tabungan, %1status3, %1nilaiproduk, %1status6, %1payroll, "
                          "(SELECT MAX(bunga) FROM produk WHERE nama = %1produk) AS bungaproduk")
        .arg(p);
}

ledger::report::LembarExcel lembar_kosong(const QString& judul_saldo) {
    using ledger::report::JenisSel;
    using ledger::report::KolomExcel;
    ledger::report::LembarExcel l;
    // Headings, widths and the cells of baris_lembar run in parallel over 14 places. Place 10 is
    // blank here because the caller's balance heading replaces it; places 8 to 11 are the money
    // columns.
    const char* const judul[] = {"No. Simpanan", "No. Anggota", "Nama Penabung", "Alamat",      "Produk",
                                 "Sektor",       "Sub Sektor",  "Avalis (AO)",   "Saldo Pokok", "Saldo Wajib",
                                 "",             "Tagihan",     "Ikut Tagihan Bulanan", "Tanggal Penagihan"};
    const double lebar[] = {15, 15, 30, 30, 30, 25, 25, 20, 26.57, 26.57, 26.57, 20, 20, 20};
    for (int i = 0; i < 14; ++i)
        l.kolom.push_back(KolomExcel{i == 10 ? judul_saldo : QString::fromLatin1(judul[i]), lebar[i],
                                     i >= 8 && i <= 11 ? JenisSel::Uang : JenisSel::Teks});
    l.total = true;
    return l;
}

// One account's row, with the balance the sheet shows for it.
QVariantList baris_lembar(const db::Query& q, const QVariant& saldo) {
    // Each amount as written, to the cent: the total row adds what the sheet
    // shows. An empty amount is an empty cell and adds nothing.
    const auto uang = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant(core::bulat_sen(v.toDouble())); };
    QVariantList b;
    b.reserve(14);
    for (int i = 0; i < 8; ++i) b << q.value(i).toString();
    const QString jenis = q.value(8).toString();
    const QVariant batas = q.value(9);
    // For a mandatory account the balance is split into its base and the rest: a balance of
    // 150,000 with a base of 100,000 shows 100,000 and 50,000. A missing base empties both cells,
    // a missing balance only the second. Other kinds show 0 in both.
    if (core::sama_kode(jenis, "w"))
        b << uang(batas) << (saldo.isNull() || batas.isNull() ? QVariant() : uang(saldo.toDouble() - batas.toDouble()));
    else
        b << QVariant(0.0) << QVariant(0.0);
    b << uang(saldo);
    // The billed amount depends on the kind: a voluntary account shows nilaiproduk only when
    // status3 is 'y' and 0 otherwise, a mandatory one shows the bungaproduk found for its product.
    if (core::sama_kode(jenis, "t"))
        b << (core::sama_kode(q.value(11).toString(), "y") ? uang(q.value(12)) : QVariant(0.0));
    else if (core::sama_kode(jenis, "w"))
        b << uang(q.value(15));
    else
        b << QVariant();  // a time deposit is billed nothing
    b << q.value(13).toString() << ui::tanggal_tampil(q.value(14).toString());
    return b;
}

}  // namespace

ledger::report::LembarExcel lembar_penabung(db::Connection& conn, const db::Seleksi& s,
                                            const std::optional<QDate>& tanggal, const QString& teks_tanggal) {
    // No day at all means current balances; a day that is present but invalid is a different case,
    // handled further down.
    if (!tanggal) {
        auto l = lembar_kosong(QStringLiteral("Saldo Akhir"));
        auto q = s.baca(conn, kolom_lembar(QStringLiteral("pemasok.")));
        while (q.next()) l.baris.push_back(baris_lembar(q, q.value(10)));
        return l;
    }
    auto l = lembar_kosong(QStringLiteral("Saldo Per ") + teks_tanggal);
    // An unreadable day finds no balance: the sheet keeps its headings and total row.
    if (!tanggal->isValid()) return l;
    // The balance comes from the callback's second argument; the row's own `tabungan`, at index
    // 10, is today's figure and is not used here.
    saldo_per_tanggal(conn, s, *tanggal, kolom_lembar(QStringLiteral("p.")),
                      [&](const db::Query& q, const SaldoPerTanggal& b) { l.baris.push_back(baris_lembar(q, QVariant(b.saldo))); });
    return l;
}

ledger::report::LembarExcel lembar_penabung_ta(db::Connection& conn) {
    // Without a day the date text is never read, so it can stay empty.
    return lembar_penabung(conn, seleksi_penabung().dan(QStringLiteral("status2 = ?"), {QStringLiteral("ta")}),
                           std::nullopt, {});
}

}  // namespace savings
