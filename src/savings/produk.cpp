/*
 * Reads, checks and stores the savings products and keeps the accounts that refer to them in step.
 * Accounts name their product by name and not by code, so a rename has to rewrite them and a
 * deletion is refused while they use it. Insert and update run in the same order: check the typed
 * values, ask about an unusually high rate, then open the transaction for the lookups and the
 * writes. The question comes before the transaction so that no lock is held while the user thinks.
 * A kind has one spelling in the product table, another in the accounts and a third on screen, and
 * the small converters here translate between them.
 */
#include "savings/produk.h"

#include "core/format.h"
#include "core/uang.h"
#include "db/connection.h"

#include <QLocale>

namespace savings {

namespace {

// baca_daftar_produk reads these columns by position and fills Produk in the same order, so a
// change here needs the matching change there.
const QString kKolom = QStringLiteral("kode, nama, jenis, bunga, saldo, link");

std::vector<Produk> baca_daftar_produk(db::Query q) {
    std::vector<Produk> out;
    while (q.next()) {
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
                       q.value(4).toDouble(), q.value(5).toString()});
    }
    return out;
}

// The lock box shows the stored minimum in the "standard" format of the locale.
std::optional<double> baca_lock(const QString& typed) {
    const QString t = typed.trimmed();
    // Text without a single digit, a blank box included, is no number here, whatever
    // core::baca_angka would make of it.
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
    return core::baca_angka(t);
}

// The values ready to be stored, with the minimum already set to zero for the kinds that lock
// none.
struct Nilai {
    double bunga, saldo;
};

// The checks both Simpan and Update make before anything is written; the
// texts differ between the two as the forms had them.
Nilai periksa_nilai(const IsianProduk& p, const QString& pesan_nol, bool lock_semua_jenis) {
    const auto bunga = baca_nilai_produk(p.bunga);
    if (!bunga)
        throw core::UserError(QStringLiteral("Suku bunga / nilai harus berupa angka !"), {})
            .di(QStringLiteral("Text1"));
    // Only this message differs between insert and update, so the caller passes it in.
    if (*bunga == 0) throw core::UserError(pesan_nol, {}).di(QStringLiteral("Text1"));
    // A rate below zero would take interest out of the accounts at every
    // run; a mandatory amount below zero, savings at every posting.
    if (*bunga < 0)
        throw core::UserError(QStringLiteral("Suku bunga atau nilai tidak boleh minus !"), {})
            .di(QStringLiteral("Text1"));
    // With `lock_semua_jenis` the box is checked for mandatory products too, so bad text there
    // stops an update but not an insert.
    const bool lock_dibaca = lock_semua_jenis || p.jenis != JenisProduk::Wajib;
    double saldo = 0;
    if (lock_dibaca) {
        const auto lock = baca_lock(p.saldo);
        if (!lock)
            throw core::UserError(QStringLiteral("Lock saldo harus berupa angka !"), {}).di(QStringLiteral("Text2"));
        if (*lock < 0)
            throw core::UserError(QStringLiteral("Lock saldo tidak boleh dibawah nol (minus) !"), {})
                .di(QStringLiteral("Text2"));
        // For a time deposit the minimum is checked and then dropped: a typed 50000 passes, yet 0
        // is stored.
        saldo = *lock;
    }
    // Only a voluntary product locks a minimum balance.
    return {*bunga, p.jenis == JenisProduk::Sukarela ? saldo : 0.0};
}

// `kecuali_kode` is the product being edited, which must not count as a clash with itself.
void periksa_nama(db::Connection& conn, const QString& nama, const QString& kecuali_kode, const QString& pesan,
                  const QString& judul) {
    if (nama.isEmpty())
        throw core::UserError(QStringLiteral("Nama produk tidak boleh kosong !"), {}).di(QStringLiteral("nama"));
    if (nama_produk_terpakai(conn, nama, kecuali_kode)) throw core::UserError(pesan, judul).di(QStringLiteral("nama"));
}

// Writes the fewest digits that still identify the value, with the locale's decimal sign, so a
// rate of 9.5 is not padded with zeros.
QString angka(double x) { return QLocale().toString(x, 'g', QLocale::FloatingPointShortest); }

}  // namespace

// Goes on when there is nothing to ask or nobody to ask: a caller that passes no `tanya` accepts a
// high rate without a question.
bool boleh_lanjut(const std::optional<QString>& pertanyaan, const TanyaLanjut& tanya) {
    return !pertanyaan || !tanya || tanya(*pertanyaan);
}

// A voluntary rate is per month and is judged over twelve: 8 makes 96 and passes, 8.5 makes 102
// and is asked about. A time-deposit rate is already per year, so exactly 100 passes. For a
// mandatory product the value is an amount and no rate, so there is no question.
std::optional<QString> tanya_suku_tinggi(JenisProduk jenis, double bunga) {
    const QString lanjut = QStringLiteral(" melebihi 100 % setahun, ingin dilanjutkan ?");
    if (jenis == JenisProduk::Sukarela && bunga * 12 > 100)
        return QStringLiteral("Suku jasa ") + angka(bunga) + QStringLiteral(" % per bulan (") +
               angka(core::bulat_sen(bunga * 12)) + QStringLiteral(" % per tahun)") + lanjut;
    if (jenis == JenisProduk::Berjangka && bunga > 100)
        return QStringLiteral("Suku jasa ") + angka(bunga) + QStringLiteral(" % per tahun") + lanjut;
    return std::nullopt;
}

QString jenis_tersimpan(JenisProduk j) {
    // There is no default branch, so a compiler can warn when a kind is added; the mandatory case
    // leaves the switch for the return below.
    switch (j) {
    case JenisProduk::Sukarela: return QStringLiteral("Tabungan");
    case JenisProduk::Berjangka: return QStringLiteral("Deposito");
    case JenisProduk::Wajib: break;
    }
    return QStringLiteral("Wajib");
}

// The letter kept in pemasok.jenis, as opposed to the word kept in produk.jenis. The deduction run
// selects its accounts by the 't' given here.
QString huruf_jenis(JenisProduk j) {
    switch (j) {
    case JenisProduk::Sukarela: return QStringLiteral("t");
    case JenisProduk::Berjangka: return QStringLiteral("d");
    case JenisProduk::Wajib: break;
    }
    return QStringLiteral("w");
}

// Reverses jenis_tersimpan, but any unknown word also becomes mandatory, while jenis_tampil shows
// such a word as "Lain-lain".
JenisProduk jenis_pilihan(const QString& jenis) {
    if (jenis == QLatin1String("Tabungan")) return JenisProduk::Sukarela;
    if (jenis == QLatin1String("Deposito")) return JenisProduk::Berjangka;
    return JenisProduk::Wajib;
}

QString jenis_tampil(const QString& jenis) {
    if (jenis == QLatin1String("Tabungan")) return QStringLiteral("Sukarela");
    if (jenis == QLatin1String("Deposito")) return QStringLiteral("Berjangka");
    if (jenis == QLatin1String("Wajib")) return QStringLiteral("Wajib/Pokok");
    return QStringLiteral("Lain-lain");
}

std::optional<double> baca_nilai_produk(const QString& typed) {
    // The plain decimal reading wins whenever it succeeds; only text it refuses is tried as a
    // formatted number, and then only if it holds a digit.
    if (auto v = core::baca_desimal(typed)) return v;
    const QString t = typed.trimmed();
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
    return core::baca_angka(t);
}

// One placeholder is built per kind, so the kinds stay bound values. The list must not be empty,
// because `IN ()` is not standard SQL.
std::vector<Produk> daftar_produk_jenis(db::Connection& conn, const QStringList& jenis) {
    QStringList tanda;
    QVariantList nilai;
    for (const QString& j : jenis) {
        tanda << QStringLiteral("?");
        nilai << j;
    }
    return baca_daftar_produk(conn.query(
        QStringLiteral("SELECT %1 FROM produk WHERE jenis IN (%2) ORDER BY kode").arg(kKolom, tanda.join(QStringLiteral(", "))),
        nilai));
}

// Names the three savings kinds outright, so products stored under another kind stay out of the
// list.
std::vector<Produk> daftar_produk_simpanan(db::Connection& conn) {
    return daftar_produk_jenis(conn, {QStringLiteral("Tabungan"), QStringLiteral("Deposito"), QStringLiteral("Wajib")});
}

std::optional<Produk> baca_produk(db::Connection& conn, const QString& kode) {
    auto rows = baca_daftar_produk(
        conn.query(QStringLiteral("SELECT %1 FROM produk WHERE kode = ?").arg(kKolom), {kode.trimmed()}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

QString nama_perkiraan(db::Connection& conn, const QString& perkiraan) {
    const QVariant v =
        conn.scalar(QStringLiteral("SELECT deskripsi FROM coa WHERE perkiraan = ?"), {perkiraan.trimmed()});
    // The dash stands for a null description, so a form has something to show.
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

bool kode_produk_terpakai(db::Connection& conn, const QString& kode) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM produk WHERE kode = ?"), {kode.trimmed()}).toInt() > 0;
}

bool nama_produk_terpakai(db::Connection& conn, const QString& nama, const QString& kecuali_kode) {
    return conn
               .scalar(QStringLiteral("SELECT COUNT(*) FROM produk WHERE nama = ? AND kode <> ?"),
                       {nama.trimmed(), kecuali_kode.trimmed()})
               .toInt() > 0;
}

QString pesan_kode_produk_terpakai() { return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "); }
QString tanya_hapus_produk(const QString& pemakai) {
    return QStringLiteral("Anda yakin ingin menghapus data ini?, Jika nama Produk ini sudah pernah digunakan, Anda "
                          "HARUS mengedit data %1 yang sudah pernah menggunakannya  ")
        .arg(pemakai);
}

QString pesan_nama_produk_terpakai() { return QStringLiteral("Nama tersebut sudah dipakai,\n     Cari nama yang lain! "); }

// Returns false only when the user declines the question, with nothing written; a refused value or
// a code already in use is thrown as an error instead.
bool simpan_produk(db::Connection& conn, const IsianProduk& p, const TanyaLanjut& tanya) {
    const QString kode = p.kode.trimmed(), nama = p.nama.trimmed();
    const Nilai n = periksa_nilai(p, QStringLiteral("Suku bunga tidak boleh nol !"), false);
    if (kode.isEmpty())
        throw core::UserError(QStringLiteral("Kode produk tidak boleh kosong !"), {}).di(QStringLiteral("kode"));
    if (!boleh_lanjut(tanya_suku_tinggi(p.jenis, n.bunga), tanya)) return false;
    // Checked under the transaction's write lock; on a server engine the
    // unique indexes keep a second workstation's same code or name out.
    db::Transaction tx(conn);
    if (kode_produk_terpakai(conn, kode))
        throw core::UserError(pesan_kode_produk_terpakai(), QStringLiteral("PESAN")).di(QStringLiteral("kode"));
    periksa_nama(conn, nama, {}, pesan_nama_produk_terpakai(), QStringLiteral("PESAN"));
    conn.execute(QStringLiteral("INSERT INTO produk (kode, nama, bunga, jenis, saldo, link) VALUES (?, ?, ?, ?, ?, ?)"),
                 {kode, nama, n.bunga, jenis_tersimpan(p.jenis), n.saldo, p.link.trimmed()});
    tx.commit();
    return true;
}

// Returns the number of accounts rewritten, where 0 is a normal success for an unused product. No
// value means the user declined.
std::optional<int> ubah_produk(db::Connection& conn, const IsianProduk& p, const TanyaLanjut& tanya) {
    const QString kode = p.kode.trimmed(), nama = p.nama.trimmed();
    const Nilai n = periksa_nilai(p, QStringLiteral("Suku bunga atau nilai tidak boleh nol !"), true);
    if (!boleh_lanjut(tanya_suku_tinggi(p.jenis, n.bunga), tanya)) return std::nullopt;
    db::Transaction tx(conn);
    // Read inside the transaction because the old name is the key by which the accounts are found
    // further down.
    const auto lama = baca_produk(conn, kode);
    if (!lama) throw core::UserError(QStringLiteral("Proses update data tidak berhasil!"));
    // An unchanged name is not checked, so editing a rate is not held up by the name rules.
    if (nama != lama->nama)
        periksa_nama(conn, nama, kode, QStringLiteral("Nama produk ada yang sama !"), {});
    conn.execute(QStringLiteral("UPDATE produk SET nama = ?, bunga = ?, link = ?, jenis = ?, saldo = ? WHERE kode = ?"),
                 {nama, n.bunga, p.link.trimmed(), jenis_tersimpan(p.jenis), n.saldo, kode});
    // The accounts follow in the same transaction: a failure leaves neither
    // the product nor its accounts changed, never accounts naming no product.
    const int akun = conn.execute(QStringLiteral("UPDATE pemasok SET jenis = ?, produk = ? WHERE produk = ?"),
                                  {huruf_jenis(p.jenis), nama, lama->nama});
    tx.commit();
    return akun;
}

// Set once by the loans as the subsystems register, before any form opens.
static DipakaiPinjaman dipakai_pinjaman;

// Replaces whatever was set before. With an empty function hapus_produk leaves out the question
// about loans.
void set_produk_dipakai_pinjaman(DipakaiPinjaman fn) { dipakai_pinjaman = std::move(fn); }

void hapus_produk(db::Connection& conn, const QString& kode) {
    // Opened before the usage checks, so that they and the deletion belong to one transaction.
    db::Transaction tx(conn);
    const auto p = baca_produk(conn, kode);
    // An unknown code is no error: there is nothing to delete, and the call ends without a commit.
    if (!p) return;
    // Accounts of a deleted product would have no rate and no ledger account.
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE produk = ?"), {p->nama}).toInt() > 0)
        throw core::UserError(
            QStringLiteral("Produk tidak dapat dihapus, karena masih dipakai oleh data penabung !"));
    if (dipakai_pinjaman && dipakai_pinjaman(conn, p->nama))
        throw core::UserError(
            QStringLiteral("Produk tidak dapat dihapus, karena masih dipakai oleh data peminjam !"));
    // Deletes by the code as it was read from the row, not as the caller typed it.
    conn.execute(QStringLiteral("DELETE FROM produk WHERE kode = ?"), {p->kode});
    tx.commit();
}

}  // namespace savings
