/*
 * Checks the texts of the loan form, stores them as a row of `pelanggan` and turns a stored row
 * back into form texts. Adding and editing take the same path: the product is looked up, the boxes
 * become numbers in `baca_isian`, ceiling and terms are checked, the full interest is computed,
 * and the row is written inside a transaction. Where the product is found, its method overrides
 * the one the form carries. The codes that depend on other workstations' work are checked once
 * before the transaction and again inside it. The small lookups serve the form's lists and its
 * interest preview.
 */
#include "loans/pinjaman.h"

#include "core/batas_jumlah.h"
#include "core/ceksetup.h"
#include "core/format.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/engine.h"
#include "db/nilai_kolom.h"
#include "loans/gerak_pinjaman.h"

#include <algorithm>
#include <cmath>

namespace loans {

namespace {

// Setting that holds the last stored loan code in `nilai2`; "-" stands there until a loan has been
// added.
const QString kKdPin = QStringLiteral("kdPin");
// Spliced into the SQL as text with `arg`, so it has to stay a fixed literal. A product of another
// `jenis` does not exist for the lookups below.
const QString kJenisPinjaman = QStringLiteral("('FLAT', 'RC', 'EFEKTIF', 'ANUITAS', 'TANPA BUNGA')");

// Blanks alone count as empty. The savings account, payroll, SHU and instalment number are not in
// the list, so a new loan may leave them blank.
bool lengkap(const IsianPinjaman& p) {
    for (const QString* t : {&p.kode, &p.nama, &p.alamat, &p.tgl_registrasi, &p.bunga, &p.waktu, &p.kota,
                             &p.propinsi, &p.kodepos, &p.kontak, &p.deskripsi, &p.telepon, &p.fax, &p.email,
                             &p.batas_kredit, &p.kode_sales, &p.nama_sales, &p.produk})
        if (t->trimmed().isEmpty()) return false;
    return true;
}

// Lets `angka_uang` turn down a box without a single digit, such as "" or "-", before `baca_angka`
// sees it.
bool ada_angka(const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// The rate, term and instalment boxes: one decimal mark, comma or point. A
// lone "-", "1.2.3" or "1,2.3" is no number.
std::optional<double> angka_titik(const QString& typed) { return core::baca_desimal(typed); }

// The amount and SHU boxes show the "standard" format once left.
std::optional<double> angka_uang(const QString& typed) {
    if (!ada_angka(typed)) return std::nullopt;
    return core::baca_angka(typed.trimmed());
}

// The form's boxes as numbers. `shu` and `ke` stay 0 for a new loan, because `baca_isian` reads
// them only for an edit.
struct Angka {
    double batas_kredit = 0, bunga = 0, waktu = 0, shu = 0, ke = 0;
};

// Unwraps a parsed box or refuses the save, tying the error to the control `kotak`. Zero passes
// here; whether a rate or term may be 0 depends on the method and is decided in
// `periksa_bunga_waktu`.
double wajib(const std::optional<double>& v, const QString& kotak, bool boleh_negatif = false) {
    // Text that is no number, or a negative amount, rate or term, would store
    // a loan the desk and the postings cannot compute.
    if (!v || (!boleh_negatif && *v < 0)) throw core::UserError(kAdaKesalahanProses, {}, ui::Icon::Critical).di(kotak);
    return *v;
}

// The boxes are read in a fixed order, so with several bad ones the user hears of the first. SHU
// and instalment number may be negative, and SHU is rounded to the cent before it is stored.
Angka baca_isian(const IsianPinjaman& p, bool edit) {
    Angka a;
    a.batas_kredit = wajib(angka_uang(p.batas_kredit), QStringLiteral("txtbataskredit"));
    a.bunga = wajib(angka_titik(p.bunga), QStringLiteral("Text1"));
    a.waktu = wajib(angka_titik(p.waktu), QStringLiteral("Text2"));
    if (edit) {
        a.shu = core::bulat_sen(wajib(angka_uang(p.shu), QStringLiteral("Txtshu"), true));
        a.ke = wajib(angka_titik(p.ke), QStringLiteral("txtke"), true);
    }
    return a;
}

void periksa_plafond(const std::optional<ProdukPinjaman>& produk, double batas_kredit) {
    if (!core::jumlah_dalam_batas(batas_kredit))
        throw core::UserError(core::pesan_batas_jumlah(QStringLiteral("Jumlah Realisasi")), {}, ui::Icon::Warning)
            .di(QStringLiteral("txtbataskredit"));
    // A ceiling of 0 means the product has none. The ceiling itself is still allowed: with
    // 5,000,000 an amount of 5,000,000 passes and 5,000,001 is refused.
    if (produk && produk->plafond != 0 && produk->plafond < batas_kredit)
        throw core::UserError(kLebihPlafond, {}, ui::Icon::Warning).di(QStringLiteral("txtbataskredit"));
}

// A no-interest loan needs only a term, so its rate is not looked at; every other method needs
// both to be non-zero. `pesan` differs between adding and editing.
void periksa_bunga_waktu(Metode tipe, const Angka& a, const QString& pesan) {
    if (tipe == Metode::TanpaBunga) {
        if (a.waktu == 0)
            throw core::UserError(QStringLiteral("Jangka waktu tidak boleh nol ! "), {}, ui::Icon::Warning)
                .di(QStringLiteral("Text2"));
        return;
    }
    if (a.bunga == 0 || a.waktu == 0) throw core::UserError(pesan, {}, ui::Icon::Warning).di(QStringLiteral("Text1"));
}

// Looks at every status, so the code of a closed loan counts as taken too.
bool ada_pinjaman(db::Connection& conn, const QString& kode) {
    return conn.query(QStringLiteral("SELECT 1 FROM pelanggan WHERE kode = ? LIMIT 1"), {kode}).next();
}

QString yn(bool b) { return b ? QStringLiteral("y") : QStringLiteral("n"); }

// Reads the first column in the query's order and drops NULL and empty values, which would show as
// blank entries in a list.
QStringList kolom_teks(db::Query q) {
    QStringList out;
    while (q.next()) {
        const QString v = q.value(0).toString();
        if (!v.isEmpty()) out << v;
    }
    return out;
}

// Returns the error instead of throwing it, so the three places in `tambah_pinjaman` that can find
// the code taken report it alike.
core::UserError terpakai() {
    return core::UserError(pesan_kode_pinjaman_terpakai(), QStringLiteral("PESAN"), ui::Icon::Warning)
        .di(QStringLiteral("txtkode"));
}

}  // namespace

QString pesan_kode_pinjaman_terpakai() { return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "); }

QStringList nama_produk_pinjaman(db::Connection& conn) {
    return kolom_teks(
        conn.query(QStringLiteral("SELECT nama FROM produk WHERE jenis IN %1 ORDER BY id").arg(kJenisPinjaman)));
}

bool ada_produk_pinjaman(db::Connection& conn) {
    return conn.query(QStringLiteral("SELECT 1 FROM produk WHERE jenis IN %1 LIMIT 1").arg(kJenisPinjaman)).next();
}

// With several products of one name the lowest id wins. Without a match the callers fall back on
// the form's method, and neither a product ceiling nor an interest share applies.
std::optional<ProdukPinjaman> produk_pinjaman(db::Connection& conn, const QString& nama) {
    auto q = conn.query(
        QStringLiteral("SELECT nama, jenis, saldo, bunga FROM produk WHERE nama = ? AND jenis IN %1 ORDER BY id LIMIT 1")
            .arg(kJenisPinjaman),
        {nama});
    if (!q.next()) return std::nullopt;
    // Filled by position, so the SELECT's column order and the struct's field order must change
    // together: `saldo` is the ceiling, `bunga` the share of the interest.
    return ProdukPinjaman{q.value(0).toString(), metode_dari_jenis(q.value(1).toString()), q.value(2).toDouble(),
                          q.value(3).toDouble()};
}

// Revolving and no-interest loans keep an open amount box. The switch passed as `edit_flat` opens
// it for every method.
bool jumlah_terkunci(Metode m, bool edit_flat) {
    if (edit_flat) return false;
    return m == Metode::Flat || m == Metode::Efektif || m == Metode::Anuitas;
}

// Values are taken from active loans only; one that occurs solely on closed loans is not offered.
PilihanPinjaman pilihan_pinjaman(db::Connection& conn) {
    const auto daftar = [&](const char* kolom) {
        return db::nilai_kolom(conn, {QStringLiteral("pelanggan"), QLatin1String(kolom), {}, QStringLiteral("status2 = 'a'"), true});
    };
    return {daftar("propinsi"), daftar("kontak"), daftar("deskripsi")};
}

// Not a pure read: the first call on a database without the setting also stores "-" for it.
QString nomor_terakhir_pinjaman(db::Connection& conn) {
    if (const auto s = core::setelan(conn, kKdPin)) return s->nilai2;
    core::simpan_setelan(conn, kKdPin, 0, QStringLiteral("-"));
    return QStringLiteral("-");
}

std::optional<double> bunga_penuh_isian(Metode m, const QString& batas_kredit, const QString& bunga,
                                        const QString& waktu) {
    // A plain "0" for rate or term gives no interest even while the other boxes are unfinished.
    // Rate "0" with an empty amount yields 0, whereas rate "12" with an empty amount yields
    // nullopt, meaning not computable yet.
    if (bunga.trimmed() == QLatin1String("0") || waktu.trimmed() == QLatin1String("0")) return 0.0;
    const auto r = angka_titik(bunga), n = angka_titik(waktu), P = angka_uang(batas_kredit);
    if (!r || !n || !P) return std::nullopt;
    return hitung_bunga_penuh(m, *P, *r, *n);
}

// Returns the full interest it stored. All checks that need only the form or a read run first, so
// the write lock is held just for the last code check and the writes.
double tambah_pinjaman(db::Connection& conn, const IsianPinjaman& p) {
    if (!lengkap(p)) throw core::UserError(kPinjamanDataHarusDilengkapi, QStringLiteral("Pesan"), ui::Icon::Warning);
    core::cek_tanggal_transaksi(conn, p.tgl_registrasi);
    const auto produk = produk_pinjaman(conn, p.produk);
    const Metode tipe = produk ? produk->metode : p.metode;
    Angka a = baca_isian(p, false);
    // A locked amount box is the first disbursement's to fill: whatever it
    // still shows from another product is not this loan's amount.
    if (jumlah_terkunci(tipe, core::saklar(conn, QStringLiteral("EditFlat")))) a.batas_kredit = 0;
    periksa_plafond(produk, a.batas_kredit);
    periksa_bunga_waktu(tipe, a, QStringLiteral("Suku bunga dan jangka waktu tidak boleh nol ! "));
    const QString kode = p.kode.trimmed();
    if (ada_pinjaman(conn, kode)) throw terpakai();

    const double bungapenuh = hitung_bunga_penuh(tipe, a.batas_kredit, a.bunga, a.waktu);
    // The savings account is kept only when the product passes on a share of the interest;
    // otherwise `kodes` is stored as NULL, whatever the form holds.
    const bool split = produk && produk->split > 0;
    try {
        // Checked again under the write lock: no other workstation stores the
        // code between the check and the insert.
        db::Transaction tx(conn);
        if (ada_pinjaman(conn, kode)) throw terpakai();
        // The registration date fills both date columns. SHU, paid interest and instalment number
        // start at 0, and status2 'a' puts the loan in the picker's list at once. The values below
        // must follow the order of the question marks, not of the column names, since some columns
        // have fixed values.
        conn.execute(
            QStringLiteral("INSERT INTO pelanggan (tgl_registrasi, tanggal, kode, perkiraan, nama, alamat, kota, "
                           "kode_sales, nama_sales, propinsi, kodepos, kontak, deskripsi, telepon, fax, email, shu, "
                           "payroll, keterangan, periode, status6, bungaterbayar, ke, batas_kredit, Status, bunga, "
                           "waktu, status2, status3, bungapenuh, kodes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, 0, ?, ?, ?, ?, 0, 0, ?, 'b', ?, ?, 'a', '01.Lancar', ?, ?)"),
            {p.tgl_registrasi, p.tgl_registrasi, kode, p.produk, p.nama.trimmed(), p.alamat, p.kota, p.kode_sales,
             p.nama_sales, p.propinsi, p.kodepos, p.kontak, p.deskripsi, p.telepon, p.fax, p.email, p.payroll,
             kode_metode(tipe), p.mingguan ? QStringLiteral("m") : QStringLiteral("b"), yn(p.payroll_ikut),
             a.batas_kredit, a.bunga, a.waktu, bungapenuh, split ? QVariant(p.kodes) : QVariant()});
        // Both settings are written before the commit, so the last code moves on only together
        // with its loan.
        core::tandai_langkah_setup(conn, QStringLiteral("pelanggan"));
        core::simpan_setelan(conn, kKdPin, 0, kode);
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error& e) {
        qWarning("loan not saved: %s", e.what());
        // A server engine does not lock the table: another workstation may
        // have stored the code since the check, and the unique index refused
        // this one. The user reads why.
        if (ada_pinjaman(conn, kode)) throw terpakai();
        throw core::UserError(kSimpanPinjamanGagal, QStringLiteral("Pesan"), ui::Icon::Warning);
    }
    return bungapenuh;
}

// `ganti_produk` receives the stored product's name and answers whether the change to the form's
// product stands. The result names the product really stored, which may differ from the one in the
// form.
HasilUbah ubah_pinjaman(db::Connection& conn, const IsianPinjaman& p, const std::function<bool(const QString&)>& ganti_produk) {
    const QString kode = p.kode.trimmed();
    auto produk = produk_pinjaman(conn, p.produk);
    Metode tipe = produk ? produk->metode : p.metode;
    // A loan registered before the range may still be edited, as long as its date stays.
    if (p.tgl_registrasi.trimmed() !=
        conn.scalar(QStringLiteral("SELECT tgl_registrasi FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"), {kode})
            .toString()
            .trimmed())
        core::cek_tanggal_transaksi(conn, p.tgl_registrasi);
    const Angka a = baca_isian(p, true);
    periksa_plafond(produk, a.batas_kredit);
    periksa_bunga_waktu(tipe, a, QStringLiteral("Suku bunga atau jangka waktu tidak boleh nol ! "));

    // Refuses a code without a row. The UPDATE would otherwise match nothing and still look like a
    // successful save.
    const auto baca = [&]() -> PinjamanTersimpan {
        auto t = baca_pinjaman_tersimpan(conn, kode);
        if (!t) throw core::UserError(kUpdatePinjamanGagal, QStringLiteral("Pesan"), ui::Icon::Warning);
        return *t;
    };
    // Only closing a loan is restricted: a save that leaves it active passes whatever its balance.
    const auto periksa_status = [&](const PinjamanTersimpan& t) {
        if (!p.aktif && !t.boleh_ditutup())
            throw core::UserError(kMasihBerpinjaman, QStringLiteral("Pesan"), ui::Icon::Warning);
    };

    HasilUbah hasil{p.produk, 0};
    try {
        // The question comes before the transaction: nobody waits on a
        // workstation whose user is still reading it.
        const PinjamanTersimpan awal = baca();
        // Asked before the product question, so nobody answers it for a save that is refused
        // anyway.
        periksa_status(awal);
        // The question appears only when the product name differs. On a "no" the stored product
        // returns, and the method, interest and share computed below follow it as long as that
        // product still exists.
        if (p.produk != awal.perkiraan && !ganti_produk(awal.perkiraan)) {
            hasil.produk = awal.perkiraan;
            produk = produk_pinjaman(conn, hasil.produk);
            if (produk) tipe = produk->metode;
        }
        // One past the term is allowed, the state after the last instalment: with a term of 12, 13
        // passes and 14 is refused.
        if (a.ke > a.waktu + 1) throw core::UserError(kKeLebih, {}, ui::Icon::Warning).di(QStringLiteral("txtke"));
        hasil.bungapenuh = hitung_bunga_penuh(tipe, a.batas_kredit, a.bunga, a.waktu);
        const bool split = produk && produk->split > 0;

        db::Transaction tx(conn);
        // A payment saved since the question may have left a balance: read it again under the lock.
        periksa_status(baca());
        // `kodes` takes two values: the flag 1 replaces the account with the form's, 0 leaves the
        // stored one alone. The principal, billed interest and paid interest counters are not in
        // the list, so an edit cannot overwrite them.
        conn.execute(
            QStringLiteral("UPDATE pelanggan SET status2 = ?, tgl_registrasi = ?, nama = ?, alamat = ?, kota = ?, "
                           "propinsi = ?, perkiraan = ?, kode_sales = ?, nama_sales = ?, kodepos = ?, kontak = ?, "
                           "deskripsi = ?, telepon = ?, fax = ?, email = ?, shu = ?, payroll = ?, ke = ?, "
                           "keterangan = ?, periode = ?, status6 = ?, batas_kredit = ?, bunga = ?, waktu = ?, "
                           "bungapenuh = ?, kodes = CASE WHEN ? = 1 THEN ? ELSE kodes END WHERE kode = ?"),
            {p.aktif ? QStringLiteral("a") : QStringLiteral("ta"), p.tgl_registrasi, p.nama.trimmed(), p.alamat,
             p.kota, p.propinsi, hasil.produk, p.kode_sales, p.nama_sales, p.kodepos, p.kontak, p.deskripsi,
             p.telepon, p.fax, p.email, a.shu, p.payroll, a.ke, kode_metode(tipe),
             p.mingguan ? QStringLiteral("m") : QStringLiteral("b"), yn(p.payroll_ikut), a.batas_kredit, a.bunga,
             a.waktu, hasil.bungapenuh, split ? 1 : 0, p.kodes, kode});
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error& e) {
        qWarning("loan not updated: %s", e.what());
        throw core::UserError(kUpdatePinjamanGagal, QStringLiteral("Pesan"), ui::Icon::Warning);
    }
    return hasil;
}

// Finds a loan of any status; `aktif` tells the form which it is.
std::optional<DataPinjaman> baca_pinjaman(db::Connection& conn, const QString& kode) {
    auto q = conn.query(
        QStringLiteral("SELECT kode, nama, tgl_registrasi, kota, kodepos, propinsi, alamat, kontak, deskripsi, "
                       "telepon, fax, email, perkiraan, kode_sales, nama_sales, kodes, payroll, keterangan, periode, "
                       "batas_kredit, bunga, waktu, status6, status2, ke, shu, bungapenuh, bungaterbayar, status3 "
                       "FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"),
        {kode.trimmed()});
    if (!q.next()) return std::nullopt;
    DataPinjaman d;
    IsianPinjaman& p = d.isian;
    // The targets stand in the order of the first 17 selected columns, because the loop copies by
    // index. Adding a column among them means adding its pointer at the same place.
    QString* teks[] = {&p.kode,    &p.nama, &p.tgl_registrasi, &p.kota,    &p.kodepos,    &p.propinsi,
                       &p.alamat,  &p.kontak, &p.deskripsi,    &p.telepon, &p.fax,        &p.email,
                       &p.produk,  &p.kode_sales, &p.nama_sales, &p.kodes, &p.payroll};
    for (int i = 0; i < int(std::size(teks)); ++i) *teks[i] = q.value(i).toString();
    p.metode = metode_dari_kode(q.text(QStringLiteral("keterangan")));
    // Only the code "m" reads as weekly; anything else, an empty value included, shows as monthly.
    p.mingguan = core::sama_kode(q.text(QStringLiteral("periode")), "m");
    p.batas_kredit = core::format_angka(q.number(QStringLiteral("batas_kredit")));
    // Rate and term as stored: "1.5", "12".
    p.bunga = QString::number(q.number(QStringLiteral("bunga")));
    // `QString::number` writes a decimal point whatever the locale, and `angka_titik` accepts that
    // when the form is saved again.
    p.waktu = QString::number(q.number(QStringLiteral("waktu")));
    p.payroll_ikut = core::sama_kode(q.text(QStringLiteral("status6")), "y");
    p.aktif = core::sama_kode(q.text(QStringLiteral("status2")), "a");
    p.ke = QString::number(q.number(QStringLiteral("ke")));
    p.shu = core::format_angka(q.number(QStringLiteral("shu")));
    d.bungapenuh = q.number(QStringLiteral("bungapenuh"));
    d.bungaterbayar = q.number(QStringLiteral("bungaterbayar"));
    d.status3 = q.text(QStringLiteral("status3"));
    return d;
}

}  // namespace loans
