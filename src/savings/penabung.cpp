/*
 * Opens, changes and reads back rows of `pemasok` for the entry form, and supplies the form's
 * choice lists. Both saves work in the same order: the cheap checks on the typed values come
 * first, then a transaction that repeats the check which another workstation could have upset,
 * then the write. Refusals leave as `core::UserError`, while database errors are logged and turned
 * into a general message. The helpers in the unnamed namespace hold the rules that opening and
 * changing share, so a change to one of them affects both.
 */
#include "savings/penabung.h"

#include "core/ceksetup.h"
#include "core/error.h"
#include "core/format.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/nilai_kolom.h"
#include "ledger/penghubung.h"
#include "savings/daftar_penabung.h"
#include "savings/kolektif.h"
#include "savings/pemasok.h"

#include <QDate>

#include <algorithm>

namespace savings {

namespace {

// Shared by `tambah_penabung`, which writes the number, and `nomor_terakhir_simpanan`, which reads
// it, so both always use the same setting.
const QString kKdSim = QStringLiteral("kdSim");

// Loops over pointers to the required text fields and stops at the first blank one. The default
// "-" counts as filled, so boxes the clerk leaves alone do not block a save. The term and the
// collective amount are not tested here, because the callers check them separately.
bool lengkap(const IsianPenabung& p) {
    for (const QString* t : {&p.kode, &p.nama, &p.alamat, &p.tgl_registrasi, &p.keterangan, &p.kota, &p.produk,
                             &p.propinsi, &p.kodepos, &p.kontak, &p.deskripsi, &p.telepon, &p.fax, &p.email})
        if (t->trimmed().isEmpty()) return false;
    return true;
}

// The collective amount as typed: it must hold a number (a lone "-" does not).
std::optional<double> jumlah(const QString& typed) {
    const QString t = typed.trimmed();
    // Having no number is kept apart from zero: "0" gives an amount of 0, while "" and "-" give
    // nothing and make the caller refuse the save.
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
    return core::baca_angka(t);
}

// A collective deposit below zero would take money out of the account at
// every posting, and lower what the member is billed each month.
void periksa_setoran(const QString& kode, double nilai) {
    // The sign is tested after rounding, so a tiny negative that rounds to zero is let through.
    if (core::bulat_sen(nilai) < 0)
        throw core::UserError(setoran_sukarela_minus({kode}), {}).di(QStringLiteral("Text5"));
}

// Expects the code already trimmed, as both saves do before using it. The same question serves for
// the early check, the check under the lock and the one after a failed insert.
bool ada_penabung(db::Connection& conn, const QString& kode) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE kode = ?"), {kode}).toInt() > 0;
}

QString yn(bool b) { return b ? QStringLiteral("y") : QStringLiteral("n"); }

// Only the first ten characters are parsed, so a time after the date does no harm. A date that
// cannot be read gives an empty maturity instead of an error. For example, "2024-01-31" with the
// term "1" gives "2024-02-29". Both saves call this for every kind of account, not just time
// deposits.
QString jatuh_tempo(const QString& tgl_registrasi, const QString& waktu) {
    const QDate reg = QDate::fromString(tgl_registrasi.left(10), Qt::ISODate);
    if (!reg.isValid()) return {};
    return hitung_jatuh_tempo(reg, bulan_waktu(waktu)).toString(Qt::ISODate);
}

// The checks of a time deposit's own boxes; `pesan_waktu` differs between
// Simpan and Update, and only Update sends the clerk back to the term.
void periksa_berjangka(const IsianPenabung& p, const QString& pesan_waktu, const QString& kotak_waktu = {}) {
    if (p.jenis != JenisPenabung::Berjangka) return;
    // A term below one month would keep the deposit due for ever.
    if (bulan_waktu(p.waktu) < 1) throw core::UserError(pesan_waktu).di(kotak_waktu);
    // `email` holds the account that receives the interest. `lengkap` has already refused a blank
    // one, so the placeholder "-" is the only unfilled value left to catch.
    if (p.email.trimmed() == QLatin1String("-"))
        throw core::UserError(kRekeningTujuan, {}).di(QStringLiteral("txtemail"));
}

// Passive accounts share the letter 't' with voluntary ones. What tells them apart is `status2`,
// so the letter alone does not identify the kind.
QString huruf(JenisPenabung j) {
    switch (j) {
    case JenisPenabung::Berjangka: return QStringLiteral("d");
    case JenisPenabung::Wajib: return QStringLiteral("w");
    case JenisPenabung::Sukarela:
    case JenisPenabung::Pasif: break;
    }
    return QStringLiteral("t");
}

QStringList kolom_teks(db::Query q) {
    QStringList out;
    while (q.next()) {
        // A NULL column turns into an empty string here, so NULL and empty names are both left out
        // of the list.
        const QString v = q.value(0).toString();
        if (!v.isEmpty()) out << v;
    }
    return out;
}

}  // namespace

int bulan_waktu(const QString& typed) {
    const QString t = typed.trimmed();
    int i = 0;
    const bool minus = t.startsWith(QLatin1Char('-'));
    if (minus) ++i;
    qint64 n = 0;
    // Digits are taken only while the number is below 100000, so the result never exceeds 999999
    // and always fits an int. "1234567" stops at 123456.
    for (; i < t.size() && t.at(i).isDigit() && n < 100000; ++i) n = n * 10 + t.at(i).digitValue();
    return int(minus ? -n : n);
}

QString pesan_kode_penabung_terpakai() { return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "); }

void tambah_penabung(db::Connection& conn, const IsianPenabung& p) {
    if (!lengkap(p)) throw core::UserError(kDataHarusDilengkapi);
    const QString kode = p.kode.trimmed();
    // Built once because three places throw it: the early check, the check under the lock and the
    // handler for a failed insert. All three must give the same message and point at the same box.
    const auto terpakai = [] {
        return core::UserError(pesan_kode_penabung_terpakai(), QStringLiteral("PESAN")).di(QStringLiteral("txtkode"));
    };
    if (ada_penabung(conn, kode)) throw terpakai();
    periksa_berjangka(p, kDataHarusDilengkapi);
    const auto nilai = jumlah(p.nilaiproduk);
    if (!nilai) throw core::UserError(kSimpanGagal);
    periksa_setoran(kode, *nilai);

    const bool berjangka = p.jenis == JenisPenabung::Berjangka;
    try {
        // The check runs again under the write lock the transaction takes, so
        // no other workstation stores the number between check and insert.
        db::Transaction tx(conn);
        if (ada_penabung(conn, kode)) throw terpakai();
        // Voluntary accounts take their ledger account from the link 'bkb', all other kinds from
        // 'umb'. If the link is not found, the save goes on with an empty `perkiraan`.
        const auto akun = ledger::baca_penghubung(
            conn, p.jenis == JenisPenabung::Sukarela ? QStringLiteral("bkb") : QStringLiteral("umb"));
        // The bound values follow the column list, skipping the three literals: balance 0,
        // `Status` 'b' and `status5` 'n'. A new account therefore ignores `p.aktif` and
        // `p.blokir`. For kinds other than time deposits, the renewal and the term are stored as
        // NULL.
        conn.execute(
            QStringLiteral("INSERT INTO pemasok (kode, perkiraan, nama, alamat, kota, propinsi, kodepos, deskripsi, "
                           "kontak, telepon, fax, email, keterangan, tabungan, Status, status2, tgl_registrasi, "
                           "jatuh_tempo, payroll, status5, jenis, perpanjangan, produk, waktu, status_pot, status3, "
                           "status6, nilaiproduk) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'b', ?, ?, ?, ?, "
                           "'n', ?, ?, ?, ?, ?, ?, ?, ?)"),
            {kode, akun ? akun->perkiraan : QString(), p.nama.trimmed(), p.alamat, p.kota, p.propinsi,
             p.kodepos.toUpper(), p.deskripsi, p.kontak, p.telepon, p.fax, p.email, p.keterangan,
             p.jenis == JenisPenabung::Pasif ? QStringLiteral("pa") : QStringLiteral("a"), p.tgl_registrasi,
             jatuh_tempo(p.tgl_registrasi, p.waktu), p.payroll, huruf(p.jenis),
             berjangka ? QVariant(p.otomatis ? QStringLiteral("Otomatis") : QStringLiteral("Manual")) : QVariant(),
             p.produk, berjangka ? QVariant(bulan_waktu(p.waktu)) : QVariant(), yn(p.potongan), yn(p.kolektif),
             yn(p.payroll_ikut), *nilai});
        // The set-up step and the last number are written before the commit, so they are stored
        // together with the account or not at all.
        core::tandai_langkah_setup(conn, QStringLiteral("pemasok"));
        core::simpan_setelan(conn, kKdSim, 0, p.kode);
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error& e) {
        qWarning("savings account not saved: %s", e.what());
        // A server engine does not lock the table: another workstation may
        // have stored the number since the check, and the unique index refused
        // this one. The user reads why.
        if (ada_penabung(conn, kode)) throw terpakai();
        throw core::UserError(kSimpanGagal);
    }
}

QString ubah_penabung(db::Connection& conn, const IsianPenabung& p, const std::function<bool()>& ganti_produk) {
    if (!lengkap(p)) throw core::UserError(kDataHarusDilengkapi);
    const QString kode = p.kode.trimmed();
    // The stored columns that the change depends on: the product to compare with, and the balance
    // and status that decide whether the account may be closed.
    struct Tersimpan {
        QString produk;
        double tabungan;
        QString status2;
    };
    // Runs twice, before the question and again inside the transaction. A missing row ends the
    // update at either point.
    const auto baca = [&]() -> Tersimpan {
        auto q = conn.query(QStringLiteral("SELECT produk, tabungan, status2 FROM pemasok WHERE kode = ?"), {kode});
        if (!q.next()) throw core::UserError(kUpdateGagal);
        return {q.value(0).toString(), q.value(1).toDouble(), q.value(2).toString()};
    };
    // Works out the new `status2` or throws if closing is refused. With no choice made, the stored
    // value stays; "active" gives 'pa' for a passive account and 'a' otherwise; closing gives
    // 'ta'.
    const auto status2 = [&](const Tersimpan& t) {
        if (!p.aktif) return t.status2;
        if (*p.aktif) return p.jenis == JenisPenabung::Pasif ? QStringLiteral("pa") : QStringLiteral("a");
        // Only what stands at nothing: an account below zero owes the
        // cooperative, and closed it would drop out of the lists the ledger
        // is read against, as the collective close leaves it.
        if (core::sen(t.tabungan) != 0) throw core::UserError(kMasihBersaldo);
        // Closed only when already closed or nothing pays into it any more.
        if (t.status2.compare(QLatin1String("ta"), Qt::CaseInsensitive) != 0)
            if (const QStringList tujuan = tujuan_aktif(conn, kode); !tujuan.isEmpty())
                throw core::UserError(pesan_tujuan_aktif(tujuan));
        return QStringLiteral("ta");
    };

    QString produk = p.produk;
    try {
        // The question comes before the transaction: nobody waits on a
        // workstation whose user is still reading it.
        const Tersimpan awal = baca();
        // The result is dropped on purpose: the call is made for its refusals, so the user is not
        // asked about a product when the account cannot be closed anyway.
        status2(awal);
        // The question is asked only when the product differs. Answering No puts the stored
        // product back, and the remaining changes are still saved.
        if (produk != awal.produk && !ganti_produk()) produk = awal.produk;
        periksa_berjangka(p, kJangkaWaktu, QStringLiteral("Text2"));
        const auto nilai = jumlah(p.nilaiproduk);
        if (!nilai) throw core::UserError(kUpdateGagal);
        periksa_setoran(kode, *nilai);

        db::Transaction tx(conn);
        // The balance may have moved since the question: read it again under the lock.
        const Tersimpan t = baca();
        const QString s2 = status2(t);
        const bool berjangka = p.jenis == JenisPenabung::Berjangka;
        // For a passive account the letter is left empty and bound as NULL, so `COALESCE` keeps
        // the stored one: a 'w' account made passive stays 'w' and gets `status2` 'pa'. Renewal
        // and term work the same way for kinds other than time deposits, keeping what the row
        // already had.
        const QString jenis = p.jenis == JenisPenabung::Pasif ? QString() : huruf(p.jenis);
        conn.execute(
            QStringLiteral("UPDATE pemasok SET status2 = ?, tgl_registrasi = ?, nama = ?, alamat = ?, kota = ?, "
                           "propinsi = ?, kodepos = ?, deskripsi = ?, kontak = ?, telepon = ?, fax = ?, email = ?, "
                           "keterangan = ?, jatuh_tempo = ?, payroll = ?, jenis = COALESCE(?, jenis), "
                           "perpanjangan = COALESCE(?, perpanjangan), produk = ?, waktu = COALESCE(?, waktu), "
                           "status_pot = ?, status3 = ?, status6 = ?, status5 = ?, nilaiproduk = ? WHERE kode = ?"),
            {s2, p.tgl_registrasi, p.nama.trimmed(), p.alamat, p.kota, p.propinsi, p.kodepos.toUpper(), p.deskripsi,
             p.kontak, p.telepon, p.fax, p.email, p.keterangan, jatuh_tempo(p.tgl_registrasi, p.waktu), p.payroll,
             jenis.isEmpty() ? QVariant() : QVariant(jenis),
             berjangka ? QVariant(p.otomatis ? QStringLiteral("Otomatis") : QStringLiteral("Manual")) : QVariant(),
             produk, berjangka ? QVariant(bulan_waktu(p.waktu)) : QVariant(), yn(p.potongan), yn(p.kolektif),
             yn(p.payroll_ikut), yn(p.blokir), *nilai, kode});
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error& e) {
        qWarning("savings account not updated: %s", e.what());
        throw core::UserError(kUpdateGagal);
    }
    // May differ from `p.produk` when the user answered No, so the caller learns which product the
    // row now holds.
    return produk;
}

std::optional<DataPenabung> baca_penabung(db::Connection& conn, const QString& kode) {
    auto q = conn.query(
        QStringLiteral("SELECT kode, nama, tgl_registrasi, fax, keterangan, alamat, kota, propinsi, telepon, kodepos, "
                       "deskripsi, kontak, email, jenis, status2, produk, status_pot, status3, nilaiproduk, waktu, "
                       "perpanjangan, payroll, status6, status5, tabungan FROM pemasok WHERE kode = ? ORDER BY id "
                       "LIMIT 1"),
        {kode.trimmed()});
    if (!q.next()) return std::nullopt;
    DataPenabung d;
    IsianPenabung& p = d.isian;
    // The order of these pointers must match the first 13 columns of the SELECT, since the loop
    // below copies by position. The remaining columns are read by name.
    QString* teks[] = {&p.kode,     &p.nama,    &p.tgl_registrasi, &p.fax,     &p.keterangan, &p.alamat, &p.kota,
                       &p.propinsi, &p.telepon, &p.kodepos,        &p.deskripsi, &p.kontak,   &p.email};
    for (int i = 0; i < 13; ++i) *teks[i] = q.value(i).toString();
    const QString jenis = q.text(QStringLiteral("jenis")), s2 = q.text(QStringLiteral("status2"));
    // Any letter other than 't' or 'w', an empty one included, is read as a time deposit.
    p.jenis = core::sama_kode(jenis, "t")   ? JenisPenabung::Sukarela
              : core::sama_kode(jenis, "w") ? JenisPenabung::Wajib
                                            : JenisPenabung::Berjangka;
    // Comes after the letter and overrides it, so 't' with 'pa' loads as passive. 'pt' also loads
    // as passive, but the next line reads it as not active.
    if (core::sama_kode(s2, "pa") || core::sama_kode(s2, "pt")) p.jenis = JenisPenabung::Pasif;
    p.aktif = core::sama_kode(s2, "a") || core::sama_kode(s2, "pa");
    p.produk = q.text(QStringLiteral("produk"));
    p.potongan = core::sama_kode(q.text(QStringLiteral("status_pot")), "y");
    p.kolektif = core::sama_kode(q.text(QStringLiteral("status3")), "y");
    const QVariant nilai = q.value(QStringLiteral("nilaiproduk"));
    p.nilaiproduk = nilai.isNull() ? QStringLiteral("0.00") : core::format_angka(nilai.toDouble());
    p.waktu = q.text(QStringLiteral("waktu"));
    // Anything but "Manual" counts as automatic, including the NULL stored for accounts that are
    // not time deposits.
    p.otomatis = !core::sama_kode(q.text(QStringLiteral("perpanjangan")), "Manual");
    p.payroll = q.text(QStringLiteral("payroll"));
    p.payroll_ikut = core::sama_kode(q.text(QStringLiteral("status6")), "y");
    p.blokir = core::sama_kode(q.text(QStringLiteral("status5")), "y");
    // Returned beside the form's fields, not among them, so a save made from `isian` has no
    // balance to write back.
    d.tabungan = q.number(QStringLiteral("tabungan"));
    return d;
}

QStringList produk_jenis(db::Connection& conn, JenisPenabung jenis) {
    // Passive accounts have no product kind of their own, so they are offered the products of all
    // three kinds.
    if (jenis == JenisPenabung::Pasif)
        return kolom_teks(conn.query(QStringLiteral(
            "SELECT nama FROM produk WHERE jenis IN ('Tabungan', 'Deposito', 'Wajib') ORDER BY id")));
    const QString j = jenis == JenisPenabung::Sukarela    ? QStringLiteral("Tabungan")
                      : jenis == JenisPenabung::Berjangka ? QStringLiteral("Deposito")
                                                           : QStringLiteral("Wajib");
    return kolom_teks(conn.query(QStringLiteral("SELECT nama FROM produk WHERE jenis = ? ORDER BY id"), {j}));
}

QStringList pilihan_sektor(db::Connection& conn) {
    // The sector is kept in `kodepos`, which both saves store in upper case, so entries typed in
    // different case do not appear as separate choices. The sub-sector below comes from
    // `deskripsi`, stored as typed.
    return db::nilai_kolom(conn, {QStringLiteral("pemasok"), QStringLiteral("kodepos"), {}, QStringLiteral("status2 = 'a'"), true});
}

QStringList pilihan_subsektor(db::Connection& conn) {
    return db::nilai_kolom(conn, {QStringLiteral("pemasok"), QStringLiteral("deskripsi"), {}, QStringLiteral("status2 = 'a'"), true});
}

QString nomor_terakhir_simpanan(db::Connection& conn) {
    // The number is the setting's text value, `nilai2`; the numeric value is saved as 0. When the
    // row is absent, this read also writes to the database, and later calls find the "-" it added.
    if (const auto s = core::setelan(conn, kKdSim)) return s->nilai2;
    core::simpan_setelan(conn, kKdSim, 0, QStringLiteral("-"));
    return QStringLiteral("-");
}

}  // namespace savings
