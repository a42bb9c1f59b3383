#include "core/users.h"

#include "db/connection.h"

#include <sodium.h>
#include <stdexcept>

namespace core {

namespace {
void sodium_ready() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium cannot start");
}
}  // namespace

QString hash_password(const QString& plain) {
    sodium_ready();
    const QByteArray p = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), p.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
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

HasilLogin cek_login(db::Connection& conn, const QString& user, const QString& password) {
    if (user.isEmpty() || password.isEmpty()) return {HasilLogin::Kosong, {}, {}};
    auto q = conn.query(QStringLiteral("SELECT user_id, Password, Flag FROM user1 "
                                       "WHERE kelompok = 'a' AND \"user\" = ? ORDER BY id LIMIT 1"),
                        {user.trimmed()});
    if (!q.next()) return {HasilLogin::TidakTerdaftar, {}, {}};
    if (!cek_password(q.text(QStringLiteral("Password")), password.trimmed()))
        return {HasilLogin::PasswordSalah, {}, {}};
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
