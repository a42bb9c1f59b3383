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

struct RahasiaBawaan {
    bool admin = false;        // the user ADMIN still has the password admin
    bool database = false;     // the database is still opened with the shipped password
    bool persetujuan = false;  // the approval password is still the shipped one (or not set yet)
    bool hapus_jurnal = false; // the same for "Hapus Jurnal"
    bool ada() const { return admin || database || persetujuan || hapus_jurnal; }
};

RahasiaBawaan periksa_rahasia_bawaan(db::Connection& conn);

// What the login says: one line per secret still in force with where it is
// changed (the database password of a file by the re-key tool, of a server on
// the server).
QString pesan_rahasia_bawaan(const RahasiaBawaan& r, bool server);

}  // namespace core
