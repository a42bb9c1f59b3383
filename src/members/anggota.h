// The member register: adding a member, updating one (with or without
// carrying the name, identity and address into the member's savings and loan
// accounts), reading one back, the member's three newest loans, the values
// the entry form's combos offer and the last number saved ('kdAng').
//
// The entry form hands over what its boxes hold, amounts as typed:
//
//   members::IsianAnggota a = form_values();
//   members::tambah_anggota(conn, a);          // or ubah_anggota(conn, a, teruskan)
//
// Each save is one transaction: the member row and 'kdAng' together, the
// member row and the cascade together. A refusal comes back as a UserError
// with the system's message, nothing written.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace members {

// One row of the loan history as the form shows it.
struct RiwayatIsian {
    QString tanggal;  // ISO date
    QString nilai;    // amount as typed ("0.00" by default)
    QString status;   // collectibility class text
};

struct IsianAnggota {
    QString NoAng, nama;
    QString tgl_registrasi;  // ISO date
    QString sektor, link, pekerjaan;
    QString NoID, tempatlahir;
    QString tanggallahir;  // ISO date
    QString jenis_kelamin = QStringLiteral("LAKI-LAKI");  // "LAKI-LAKI" or "PEREMPUAN"
    QString alamat, kota, propinsi, kodepos, telp;
    QString BatasKredit, potlain, potlain2, potlain3;  // amounts as typed
    bool aktif = true;                                 // edit only
    std::array<RiwayatIsian, 3> riwayat;               // edit only
};

// A member's loan, as the history shows it (newest first).
struct PinjamanAnggota {
    QString tgl_registrasi;  // ISO date
    double batas_kredit = 0;
    QString status3;
};

// Adds a member. Refuses an empty required field with "Data harus dilengkapi ! ",
// a number already stored (compared trimmed and without regard to case,
// active or not) with the two-line "Nomor tersebut sudah dipakai," message,
// and an amount box holding no number with "Proses penyimpanan gagal!". The
// number is stored trimmed and written, as typed, into 'kdAng' in the same
// transaction.
void tambah_anggota(db::Connection& conn, const IsianAnggota& a);

// Rewrites the member's row (never its number, `Status` or summary columns)
// and, when `teruskan`, the name, identity and address copies in every
// savings and loan account of the member, whatever their status, in one
// transaction. "Proses update data tidak berhasil!" when the member is not
// stored, an amount is no number or the database fails; nothing is written then.
void ubah_anggota(db::Connection& conn, const IsianAnggota& a, bool teruskan);
// How a member's name, identity and address reach the accounts of a
// subsystem above (savings, loans): each registers its copy from its module,
// and `ubah_anggota` runs them, in the order registered, inside its
// transaction. `nomor` is the member's number as the accounts hold it.
using SalinAnggota = std::function<void(db::Connection&, const IsianAnggota& a, const QString& nomor)>;
void daftar_salin_anggota(SalinAnggota salin);

// The stored member in the form's terms: amounts in the "standard" format,
// the history columns as stored. Nothing when the number is not stored.
std::optional<IsianAnggota> baca_anggota(db::Connection& conn, const QString& NoAng);

// The member's three newest loans by registration date, any status.
std::vector<PinjamanAnggota> riwayat_pinjaman(db::Connection& conn, const QString& NoAng);

// The distinct values of active members for the form's combos, sorted;
// empty values are left out.
enum class KolomPilihan { sektor, link, pekerjaan };
QStringList pilihan_anggota(db::Connection& conn, KolomPilihan kolom);

// The last member number saved (`tambahan2` 'kdAng'), adding the row with
// "-" when the database has none.
QString nomor_terakhir(db::Connection& conn);

// The messages of the entry form.
QString pesan_nomor_terpakai();
inline const QString kDataHarusDilengkapi = QStringLiteral("Data harus dilengkapi ! ");
inline const QString kPenyimpananGagal = QStringLiteral("Proses penyimpanan gagal!");
inline const QString kUpdateGagal = QStringLiteral("Proses update data tidak berhasil!");

}  // namespace members
