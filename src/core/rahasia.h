// The secrets every copy of the program comes with: the first user's password,
// the database password, the manager's approval password and the password of
// "Hapus Jurnal". While one is still in force anyone who read the manual can
// use it, so the login says which and offers the change.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace core {

struct Session;

struct RahasiaBawaan {
    bool admin = false;        // the user ADMIN still has the password admin
    bool database = false;     // the database is still opened with the shipped password
    bool persetujuan = false;  // the approval password is still the shipped one (or not set yet)
    bool hapus_jurnal = false; // the same for "Hapus Jurnal"
    bool ada() const { return admin || database || persetujuan || hapus_jurnal; }
    bool operator==(const RahasiaBawaan&) const = default;
};

RahasiaBawaan periksa_rahasia_bawaan(db::Connection& conn);

// What the login says: one line per secret still in force with where it is
// changed (the database password of a file by the re-key tool, of a server on
// the server).
QString pesan_rahasia_bawaan(const RahasiaBawaan& r, bool server);

// The secrets of `r` the user of `s` is told of by name. Knowing that a
// shipped secret still works is itself the way in, so a user hears of one
// only when they may change it and it opens nothing they do not hold
// already: ADMIN's password to a user who may open "Edit Password" and
// holds every right ADMIN holds, the database password (which opens every
// table past all rights) to a user who holds every right, the approval and
// "Hapus Jurnal" passwords to a user who may open "Setup Properties", where
// they are replaced without being asked for.
RahasiaBawaan rahasia_untuk(db::Connection& conn, const RahasiaBawaan& r, const Session& s);

// The one line a user is told in place of secrets they are not told of.
inline const QString kBeritahuAdministrator =
    QStringLiteral("Password bawaan program masih dipakai. Beritahu administrator agar segera diganti !");

}  // namespace core
