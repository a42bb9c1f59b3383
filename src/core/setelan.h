// The cooperative's settings: on/off switches in `tambahan` and values in
// `tambahan2`, and the last-run dates of the batch postings in `posting`.
// Keys compare without regard to case. Readers read the row each time they
// need it (nothing is cached), so a saved change takes effect at once; a
// missing row gives the reader's default.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

void daftar_tabel_setelan(db::Schema& s);

// A switch: true when its `Status` is 'y'.
bool saklar(db::Connection& conn, const QString& aplikasi);
std::optional<bool> saklar_ada(db::Connection& conn, const QString& aplikasi);
void simpan_saklar(db::Connection& conn, const QString& aplikasi, bool on);

struct Setelan {
    double Nilai = 0;
    QString nilai2;
};
std::optional<Setelan> setelan(db::Connection& conn, const QString& kode);
double nilai(db::Connection& conn, const QString& kode, double bawaan = 0);
QString nilai2(db::Connection& conn, const QString& kode, const QString& bawaan = {});
// Writes a value row, adding it when the key has none.
void simpan_setelan(db::Connection& conn, const QString& kode, double Nilai, const QString& nilai2);

// The manager's approval password (`tambahan2` 'Password', text column) is kept
// as a salted hash, like user passwords. Every database brings the row with
// the settings form's limit; a database that lost it gets it back from the
// first form that needs it, a desk with the limit 10,000,000, the settings
// form with its own limit. Storing a password where the row is missing is the
// settings form's save, so that row takes the form's limit.
inline constexpr const char* kPasswordManagerBawaan = "80426";
// The key of the manager's approval: its switch in `tambahan` and its limit in
// `tambahan2` carry it alike.
inline constexpr const char* kKunciPersetujuan = "Password";
inline constexpr double kBatasPasswordSetup = 100000000;
void simpan_password_manager(db::Connection& conn, const QString& plain);
bool cek_password_manager(db::Connection& conn, const QString& typed);

// The password of "Hapus Jurnal" (`tambahan2` 'hapusjurnal', text column),
// kept as a salted hash like the approval password and changed in "Setup
// Properties". A database without the row has the customary one, which the
// first check stores. Compared exactly: letter case and blanks count.
inline constexpr const char* kPasswordHapusBawaan = "pelu matik";
void simpan_password_hapus(db::Connection& conn, const QString& plain);
bool cek_password_hapus(db::Connection& conn, const QString& typed);

// The date of the last run of a batch-posting kind, when recorded.
std::optional<QDate> tanggal_posting(db::Connection& conn, const QString& kode);

}  // namespace core
