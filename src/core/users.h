// The users: table `user1`, password hashing and the login check.
#pragma once

#include <QString>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

// Passwords are stored as salted hashes (Argon2id), never in a readable form.
QString hash_password(const QString& plain);
bool cek_password(const QString& stored, const QString& typed);

struct HasilLogin {
    enum Status { Kosong, TidakTerdaftar, PasswordSalah, Berhasil } status;
    QString user_id;
    QString flag;
};

// The login check: both texts required (raw, blanks count), the name trimmed
// and looked up among the users of group 'a' (first row by table order), the
// typed password trimmed and compared exactly with the stored one.
HasilLogin cek_login(db::Connection& conn, const QString& user, const QString& password);

// A rights string granting everything.
QString flag_semua();

// Adds a user row of group 'a' and its counters row, in the caller's transaction.
void tambah_user_baris(db::Connection& conn, const QString& name, const QString& user_id, const QString& password,
                       const QString& flag);

}  // namespace core
