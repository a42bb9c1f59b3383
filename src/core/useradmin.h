// Keeping users: adding a user with its counters, changing a password, the
// rights of the user list, and where the 68 rights sit on the rights tabs.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

namespace core {

inline constexpr int kJumlahHak = 68;

enum class HasilTambahUser { Berhasil, Kosong, PasswordBeda, NamaTerdaftar, IdTerpakai };

// A user may give or take away only the rights they hold: every position of
// `baru` that `flag_pemberi` does not grant must read as in `lama` (a missing
// position as '0'). Otherwise throws kHakTidakDimiliki with the caption of the
// first such right. The rights of a user who holds a right `flag_pemberi`
// lacks cannot be changed at all: kHakLebihTinggi with that right's caption.
// Nothing changed is never refused.
// The first right `flag` holds that `flag_pemberi` lacks; 0 when none.
int hak_lebih(const QString& flag_pemberi, const QString& flag);
void periksa_pemberian_hak(const QString& flag_pemberi, const QString& lama, const QString& baru);
inline const QString kHakTidakDimiliki =
    QStringLiteral("Anda hanya dapat memberikan atau mencabut hak akses yang Anda miliki sendiri : ");
inline const QString kHakLebihTinggi = QStringLiteral(
    "Hak akses user ini tidak dapat Anda ubah, karena ia memiliki hak akses yang tidak Anda miliki : ");

// The rights that keep users: the Password menu, adding a user and editing
// rights. Some user of group 'a' who can log in must keep all three.
inline constexpr int kHakKelolaUser[] = {33, 34, 36};
inline const QString kHarusAdaPengelolaUser =
    QStringLiteral("Hak akses tidak disimpan : harus tetap ada satu user yang boleh menambah user dan mengubah hak "
                   "akses (menu Password, Tambah User, Edit Hak Akses) !");
// Every right a user who can log in holds stays with one: a right nobody
// holds could never be given again, as a user gives only what they hold.
inline const QString kHarusAdaPemegangHak = QStringLiteral(
    "Hak akses tidak disimpan : harus tetap ada satu user yang dapat login dan memegang hak akses : ");
// And a right a keeper of users held stays with one: held only by users who
// cannot keep users, nobody could give it, nor change those who hold it.
inline const QString kHarusAdaPengelolaPemegangHak =
    QStringLiteral("Hak akses tidak disimpan : harus tetap ada satu user yang boleh menambah user dan mengubah hak "
                   "akses (menu Password, Tambah User, Edit Hak Akses) dan memegang hak akses : ");

// Adds a user of group 'a' with `flag` as rights and a counter row whose
// counters start at 0, in one transaction. Name and id are stored trimmed and
// are unique without regard to case; an id whose counters already exist counts
// as used. The password is stored as typed, hashed. `pemberi` is the name of
// the user who adds it: their rights are those their row holds now, read in
// the same transaction (none when the row can no longer log in), and they
// must still be allowed the new-user form (kTanpaHak otherwise); a right
// beyond them is refused (periksa_pemberian_hak). Nothing is written then.
HasilTambahUser tambah_user(db::Connection& conn, const QString& nama, const QString& user_id,
                            const QString& baru1, const QString& baru2, const QString& flag,
                            const QString& pemberi);

enum class HasilGantiPassword { Berhasil, Kosong, PasswordBeda, TidakTerdaftar, PasswordSalah, Ditahan };

// Changes the password of the user named `nama` (trimmed) when `lama` (trimmed)
// is its current one; the new one is stored as typed, hashed. A wrong current
// password slows the next tries of the name as a wrong login does: while it
// waits (sisa_jeda_password) the result is Ditahan and nothing is checked.
HasilGantiPassword ganti_password(db::Connection& conn, const QString& nama, const QString& lama,
                                  const QString& baru1, const QString& baru2);

struct UserHak {
    QString user;
    QString flag;
};

// The users of group 'a' in table order.
std::vector<UserHak> daftar_user(db::Connection& conn);
// The rights string of the user named `nama`; empty when there is none.
QString flag_user(db::Connection& conn, const QString& nama);
// Stores the rights of the user named `nama` (trimmed); false when there is
// none. `pemberi` is the name of the user who saves: judged, as in
// tambah_user, by their row as it stands in the save's transaction, and
// refused (kTanpaHak) when it no longer allows the user list. Refused
// (periksa_pemberian_hak) when it gives or takes away a right the editor does
// not hold or the user holds one the editor lacks; when it takes from a user
// who can log in the last place among such users where the rights of
// kHakKelolaUser are held together (kHarusAdaPengelolaUser) or where any one
// right is held (kHarusAdaPemegangHak). Nothing is written then.
// Only the positions where `flag` differs from `flag_tampil` (the rights as
// the editor was shown them) are written, onto the row as it stands: a right
// another workstation gave or took meanwhile, in a box the editor left alone,
// stays as it was given or taken.
bool simpan_hak(db::Connection& conn, const QString& nama, const QString& flag_tampil, const QString& flag,
                const QString& pemberi);
// The same with the whole string written (the editor was shown the row as it
// stands).
bool simpan_hak(db::Connection& conn, const QString& nama, const QString& flag, const QString& pemberi);

// The rights tabs in order, with the positions (1-based) each holds; position
// 31 sits below the tabs.
struct TabHak {
    QString judul;
    std::vector<int> posisi;
};
const std::vector<TabHak>& tab_hak();
inline constexpr int kHakDiBawahTab = 31;

// Caption of right `n` (1..68) in the user list, and on the new-user form,
// which words some of them its own way.
QString caption_hak(int n);
QString caption_hak_user_baru(int n);

}  // namespace core
