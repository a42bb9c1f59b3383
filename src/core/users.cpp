#include "core/users.h"

#include "core/clock.h"
#include "db/connection.h"

#include <QHash>
#include <algorithm>

#include <sodium.h>
#include <stdexcept>

namespace core {

namespace {
void sodium_ready() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium cannot start");
}
unsigned long long g_kerja_hash = crypto_pwhash_OPSLIMIT_INTERACTIVE;
size_t g_memori_hash = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}  // namespace

void hash_murah_untuk_uji() {
    g_kerja_hash = crypto_pwhash_OPSLIMIT_MIN;
    g_memori_hash = crypto_pwhash_MEMLIMIT_MIN;
}

QString hash_password(const QString& plain) {
    sodium_ready();
    const QByteArray p = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), p.size(), g_kerja_hash, g_memori_hash) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool cek_password(const QString& stored, const QString& typed) {
    sodium_ready();
    const QByteArray s = stored.toLatin1();
    const QByteArray t = typed.toUtf8();
    if (s.isEmpty()) return false;
    return crypto_pwhash_str_verify(s.constData(), t.constData(), t.size()) == 0;
}

QString flag_semua() { return QString(68, QLatin1Char('1')); }

namespace {

struct Salah {
    int kali = 0;
    QDateTime sampai;  // no check of the name's password before this moment
};

QHash<QString, Salah>& daftar_salah() {
    static QHash<QString, Salah> h;
    return h;
}

QString kunci_nama(const QString& nama) { return nama.trimmed().toLower(); }

// The longest hold the rule sets, and the count of wrong tries in a row that
// reaches it: counting on changes nothing, so the count stops there.
constexpr qint64 kJedaTerlama = 300;
constexpr int kSalahTerbanyak = kSalahTanpaJeda + 7;

// A count as kept; one outside what the rule counts (written by no
// workstation of this program) holds as long as the rule can.
int kali_berlaku(qint64 kali) { return kali < 0 || kali > kSalahTerbanyak ? kSalahTerbanyak : int(kali); }

// The seconds left from `kini` until `sampai`; 0 when it has passed or there
// is none. Counted in 64 bits: a moment years ahead is no overflow.
qint64 detik_sampai(const QDateTime& kini, const QDateTime& sampai) {
    if (!sampai.isValid()) return 0;
    const qint64 ms = kini.msecsTo(sampai);
    return ms > 0 ? (ms + 999) / 1000 : 0;
}

// The hold after the `kali`-th wrong password in a row: none for the first
// ones, then 5 s, 10, 20, ... up to 300.
QDateTime tahan_sesudah(const QDateTime& kini, int kali) {
    if (kali <= kSalahTanpaJeda) return {};
    const int lipat = std::min(kali - kSalahTanpaJeda - 1, 6);
    return kini.addSecs(std::min<qint64>(qint64(5) << lipat, kJedaTerlama));
}

int sisa_jeda(const QString& kunci) {
    const auto it = daftar_salah().constFind(kunci);
    return it == daftar_salah().constEnd() ? 0 : int(std::min(detik_sampai(sekarang(), it->sampai), kJedaTerlama));
}

void catat_salah(const QString& kunci) {
    Salah& s = daftar_salah()[kunci];
    s.kali = kali_berlaku(qint64(s.kali) + 1);
    s.sampai = tahan_sesudah(sekarang(), s.kali);
}

const char* kunci_kotak(KotakSandi k) {
    switch (k) {
    case KotakSandi::Persetujuan: return "persetujuan";
    case KotakSandi::HapusJurnal: return "hapusjurnal";
    }
    return "?";
}

// A moment as the table keeps it: UTC to the millisecond, the same on every
// workstation whatever its zone.
QString teks_waktu(const QDateTime& t) { return t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString(); }
QDateTime waktu_teks(const QString& s) { return QDateTime::fromString(s, Qt::ISODateWithMs); }

}  // namespace

int sisa_jeda_password(const QString& nama) { return sisa_jeda(kunci_nama(nama)); }

void catat_password_salah(const QString& nama) { catat_salah(kunci_nama(nama)); }

void hapus_password_salah(const QString& nama) { daftar_salah().remove(kunci_nama(nama)); }

QString nama_kotak(KotakSandi kotak) { return QLatin1String(kunci_kotak(kotak)); }

HasilSandi coba_sandi(db::Connection& conn, KotakSandi kotak, const std::function<bool()>& cek) {
    const QString kunci = nama_kotak(kotak);
    // One write transaction from the reading of the count to its writing:
    // tries at two workstations at once queue, each counted.
    db::Transaction tx(conn);
    // Every workstation's moment is the server's where there is one: a clock
    // set fast neither holds the others longer nor lets itself through.
    const QDateTime kini = sekarang_bersama(conn);
    int kali = 0;
    bool ada = false;
    {
        auto q = conn.query(QStringLiteral("SELECT salah, sampai FROM jeda_sandi WHERE kotak = ?"), {kunci});
        if (q.next()) {
            ada = true;
            kali = kali_berlaku(q.integer(0));
            const QDateTime sampai = waktu_teks(q.text(1));
            if (const qint64 detik = detik_sampai(kini, sampai)) {
                // Further ahead than the rule holds (a workstation's clock
                // far ahead over a file, a row written by hand): the longest
                // hold, from now, so that it ends.
                if (detik <= kJedaTerlama) return {false, int(detik)};
                conn.execute(QStringLiteral("UPDATE jeda_sandi SET salah = ?, sampai = ? WHERE kotak = ?"),
                             {kali, teks_waktu(kini.addSecs(kJedaTerlama)), kunci});
                tx.commit();
                return {false, int(kJedaTerlama)};
            }
        }
    }
    const bool benar = cek();
    kali = benar ? 0 : kali_berlaku(qint64(kali) + 1);
    const QVariant sampai = benar ? QVariant() : QVariant(teks_waktu(tahan_sesudah(kini, kali)));
    if (ada)
        conn.execute(QStringLiteral("UPDATE jeda_sandi SET salah = ?, sampai = ? WHERE kotak = ?"),
                     {kali, sampai, kunci});
    else
        conn.execute(QStringLiteral("INSERT INTO jeda_sandi (kotak, salah, sampai) VALUES (?, ?, ?)"),
                     {kunci, kali, sampai});
    tx.commit();
    return {benar, 0};
}

void reset_jeda_password() { daftar_salah().clear(); }

QString pesan_jeda_password(int detik) {
    return QStringLiteral("Password sudah beberapa kali salah. Coba lagi setelah %1 detik ! ").arg(detik);
}

HasilLogin cek_login(db::Connection& conn, const QString& user, const QString& password) {
    if (user.isEmpty() || password.isEmpty()) return {HasilLogin::Kosong, {}, {}};
    if (const int detik = sisa_jeda_password(user)) return {HasilLogin::Ditahan, {}, {}, detik};
    auto q = conn.query(QStringLiteral("SELECT user_id, Password, Flag FROM user1 "
                                       "WHERE kelompok = 'a' AND \"user\" = ? ORDER BY id LIMIT 1"),
                        {user.trimmed()});
    if (!q.next()) return {HasilLogin::TidakTerdaftar, {}, {}};
    if (!cek_password(q.text(QStringLiteral("Password")), password.trimmed())) {
        catat_password_salah(user);
        return {HasilLogin::PasswordSalah, {}, {}};
    }
    hapus_password_salah(user);
    return {HasilLogin::Berhasil, q.text(QStringLiteral("user_id")), q.text(QStringLiteral("Flag"))};
}

void tambah_user_baris(db::Connection& conn, const QString& name, const QString& user_id, const QString& password,
                       const QString& flag) {
    conn.execute(QStringLiteral("INSERT INTO user1 (\"user\", user_id, Password, Flag, kelompok) "
                                "VALUES (?, ?, ?, ?, 'a')"),
                 {name, user_id, hash_password(password), flag});
    conn.execute(QStringLiteral("INSERT INTO hitung (user_id) VALUES (?)"), {user_id});
}

}  // namespace core
