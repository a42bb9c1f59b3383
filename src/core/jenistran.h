// The transaction codes ("Kode Sandi") of the savings and loan desks: table
// `jenistran`. Desks find a code by its description, so both the code and the
// description are unique without regard to letter case; the unique indexes
// hold that even when two workstations add at the same moment.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

inline constexpr const char* kTipePinjaman = "Pinjaman";
inline constexpr const char* kTipeSimpanan = "Tab/Dep";

struct KodeSandi {
    QString kode;
    QString keterangan;
    QString perkiraan;  // counter-account
    QString deskripsi;  // its name
    QString Nilai = QStringLiteral("+");      // '+' raises the balance, '-' lowers it
    QString jenis = QStringLiteral("Kas");    // 'Kas' or 'Non Kas'
    QString tipe = QString::fromLatin1(kTipePinjaman);
    QString angsuran = QStringLiteral("t");   // 't' unchanged, 'p' raised by one, 'm' lowered by one
    QString shu = QStringLiteral("y");        // counts for the SHU
};

// Whether a code raises its account's balance (`Nilai` '+') or lowers it
// ('-'), blanks around the sign aside. The savings desk takes any code that
// does not raise as one that lowers; the loan desk moves by neither a code
// with another sign.
inline bool menambah(const KodeSandi& s) { return s.Nilai.trimmed() == QLatin1String("+"); }
inline bool mengurangi(const KodeSandi& s) { return s.Nilai.trimmed() == QLatin1String("-"); }

void daftar_tabel_jenistran(db::Schema& schema);

// Whether at least one code of the desk type `tipe` ('Pinjaman' or 'Tab/Dep') exists.
bool ada_kode_sandi(db::Connection& conn, const QString& tipe);

// Look-ups of the desks and lists.
std::optional<KodeSandi> sandi_dari_kode(db::Connection& conn, const QString& kode);
std::optional<KodeSandi> sandi_dari_keterangan(db::Connection& conn, const QString& keterangan);
// The codes of one desk type, in the order they were added.
std::vector<KodeSandi> sandi_per_tipe(db::Connection& conn, const QString& tipe);
// Every code, ordered by code (the code list).
std::vector<KodeSandi> semua_sandi(db::Connection& conn);

// The refusals of the entry form (title "PESAN").
QString pesan_kode_dipakai();
QString pesan_keterangan_dipakai();

// Whether another code than `kecuali` already has this code / description.
bool kode_sandi_dipakai(db::Connection& conn, const QString& kode);
bool keterangan_sandi_dipakai(db::Connection& conn, const QString& keterangan, const QString& kecuali = {});

// Adds a code. Refuses (UserError) an empty code, description or
// counter-account ("Data harus dilengkapi !") and a code or description
// already used, whatever its letter case.
void tambah_sandi(db::Connection& conn, const KodeSandi& s);
// Changes every column but the code of the row `s.kode`; the description
// stays unique. Refuses when the code no longer exists.
void ubah_sandi(db::Connection& conn, const KodeSandi& s);
void hapus_sandi(db::Connection& conn, const QString& kode);

}  // namespace core
