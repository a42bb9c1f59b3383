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

// A box's key starts with a blank, which no trimmed name does, so a user
// named like a box never shares its count.
QString kunci_kotak(KotakSandi k) {
    switch (k) {
    case KotakSandi::Persetujuan: return QStringLiteral(" persetujuan");
    case KotakSandi::HapusJurnal: return QStringLiteral(" hapusjurnal");
    }
    return QStringLiteral(" ?");
}

int sisa_jeda(const QString& kunci) {
    const auto it = daftar_salah().constFind(kunci);
    if (it == daftar_salah().constEnd() || !it->sampai.isValid()) return 0;
    const qint64 ms = sekarang().msecsTo(it->sampai);
    return ms > 0 ? int((ms + 999) / 1000) : 0;
}

void catat_salah(const QString& kunci) {
    Salah& s = daftar_salah()[kunci];
    ++s.kali;
    if (s.kali <= kSalahTanpaJeda) return;
    // 5 s after the third, then 10, 20, ... up to 300.
    const int lipat = std::min(s.kali - kSalahTanpaJeda - 1, 6);
    s.sampai = sekarang().addSecs(std::min(5 << lipat, 300));
}

}  // namespace

int sisa_jeda_password(const QString& nama) { return sisa_jeda(kunci_nama(nama)); }

void catat_password_salah(const QString& nama) { catat_salah(kunci_nama(nama)); }

void hapus_password_salah(const QString& nama) { daftar_salah().remove(kunci_nama(nama)); }

HasilSandi coba_sandi(KotakSandi kotak, const std::function<bool()>& cek) {
    const QString kunci = kunci_kotak(kotak);
    if (const int detik = sisa_jeda(kunci)) return {false, detik};
    if (!cek()) {
        catat_salah(kunci);
        return {false, 0};
    }
    daftar_salah().remove(kunci);
    return {true, 0};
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
