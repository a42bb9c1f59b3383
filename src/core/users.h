// The users: table `user1`, password hashing and the login check.
#pragma once

#include <QString>
#include <functional>

namespace db {
class Connection;
}  // namespace db

namespace core {

// Passwords are stored as salted hashes (Argon2id), never in a readable form.
QString hash_password(const QString& plain);
// The test programs hash thousands of passwords: they take the least work the
// algorithm allows for the hashes they make. A stored hash names its own cost,
// so every hash, cheap or not, is checked the same way; the program itself
// never calls this.
void hash_murah_untuk_uji();
bool cek_password(const QString& stored, const QString& typed);

struct HasilLogin {
    enum Status { Kosong, TidakTerdaftar, PasswordSalah, Berhasil, Ditahan } status;
    QString user_id;
    QString flag;
    int detik = 0;  // Ditahan: the seconds the name still waits
};

// The condition on a `user1` row that the login can let in: group 'a' and a
// stored password hash. A row without one matches no password typed.
inline constexpr const char* kDapatLogin = "kelompok = 'a' AND Password LIKE '$argon2%'";

// The login check: both texts required (raw, blanks count), the name trimmed
// and looked up among the users of group 'a' (first row by table order), the
// typed password trimmed and compared exactly with the stored one. A name
// that must still wait after wrong passwords (sisa_jeda_password) is Ditahan
// and its password is not checked.
HasilLogin cek_login(db::Connection& conn, const QString& user, const QString& password);

// Wrong passwords slow the next tries of the same user name: after the third
// one in a row the name waits 5 seconds before its password is checked again,
// and each further wrong one doubles the wait, up to 5 minutes. Counted on
// this workstation for the run by the program's clock, the name
// trimmed and without regard to case; the right password clears it. The login
// and the change of a password share it.
inline constexpr int kSalahTanpaJeda = 2;
int sisa_jeda_password(const QString& nama);
void catat_password_salah(const QString& nama);
void hapus_password_salah(const QString& nama);
void reset_jeda_password();  // tests
QString pesan_jeda_password(int detik);

// The same hold on a box that guards one password of the whole cooperative
// rather than a user's: the manager's approval and "Hapus Jurnal", each
// counted on its own. The count and the hold live in the database (table
// `jeda_sandi`, one row per box), read and written in the check's own
// transaction, so every workstation and every start of the program shares
// them and no second start gets fresh tries. `cek` compares what was typed,
// inside that transaction; while the box waits it is not called and `detik`
// says how long is left. Nothing else writes the table.
enum class KotakSandi { Persetujuan, HapusJurnal };
struct HasilSandi {
    bool benar = false;
    int detik = 0;
};
HasilSandi coba_sandi(db::Connection& conn, KotakSandi kotak, const std::function<bool()>& cek);
inline constexpr KotakSandi kSemuaKotakSandi[] = {KotakSandi::Persetujuan, KotakSandi::HapusJurnal};
// The box's key in `jeda_sandi`.
QString nama_kotak(KotakSandi kotak);

// A rights string granting everything.
QString flag_semua();

// Adds a user row of group 'a' and its counters row, in the caller's transaction.
void tambah_user_baris(db::Connection& conn, const QString& name, const QString& user_id, const QString& password,
                       const QString& flag);

}  // namespace core
