// The chart of accounts: table `coa`, the nine account groups and their codes,
// the cash-flow classes, and what the account forms do to the table (add,
// change, delete an account; the statement-group captions).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

// One of the nine fixed groups. The group of an account is `grup`; its number
// starts with `prefix`.
struct GrupAkun {
    QString prefix;  // "01." .. "09."
    QString grup;    // AKTIVA .. PAJAK
    QString kode;    // 'n' balance sheet, 'r' profit and loss
    QString kode2;   // statement section
};

// In tab order: index 0 is group 01, index 8 group 09.
const std::array<GrupAkun, 9>& grup_akun();
// The index of a group name (letter case ignored), or -1.
int indeks_grup(const QString& grup);

// The cash-flow activities of the entry form and their items.
enum class Aktivitas { Tidak, Operasi, Investasi, Pendanaan };
struct KelasArus {
    QString kode;  // 'o01' ..
    Aktivitas aktivitas;
    QString item;  // the text of the item list
};
const std::vector<KelasArus>& kelas_arus();
QStringList item_arus(Aktivitas a);
// The stored `arus` of a choice: 's' when cash and equivalents is ticked, else
// 'b' outside the cash flow, else the code of the activity's item; an item that
// is none of the activity's gives an empty code.
QString kode_arus(bool setara_kas, Aktivitas a, const QString& item);
// The activity a stored code belongs to ('s' gives Tidak as well).
Aktivitas aktivitas_dari_kode(const QString& arus);

// What the entry form gathers for one account.
struct IsiAkun {
    int grup = 0;          // index into grup_akun()
    QString perkiraan;     // the whole number, prefix included
    QString deskripsi;
    QString link;          // written only when not empty
    QString tingkat = QStringLiteral("G");  // 'G', 'SG' or 'D'
    QString grup2;         // 'SG' and 'D': the name of the 'G' account above
    QString grup3;         // 'D': the name of the 'SG' account above
    QString arus = QStringLiteral("b");
};

// Messages of the account forms.
inline const QString kBelumDiisi = QStringLiteral("Masih ada data yang belum diisi!");
inline const QString kGagalSimpan = QStringLiteral("Proses penyimpanan gagal!");
inline const QString kGagalUpdate = QStringLiteral("Proses update data tidak berhasil!");
inline const QString kNomorDipakai =
    QStringLiteral("Nomor perkiraan tersebut sudah dipakai,\n     Cari nomor perkiraan yang lain! ");
inline const QString kTerpakaiJurnal =
    QStringLiteral("Akun perkiraan tidak dapat dihapus, karena sudah terpakai dalam jurnal");

bool nomor_dipakai(db::Connection& conn, const QString& perkiraan);
// An account as stored, for the edit mode of the entry form (first row of the
// number); `grup` is -1 when the stored group is none of the nine, `tingkat`
// is upper case. Nothing when the number is not in the chart.
std::optional<IsiAkun> baca_perkiraan(db::Connection& conn, const QString& perkiraan);
// Names of the group's 'G' (or 'SG') accounts, by number: the parents offered
// on the entry form. The group is the one whose prefix starts the number.
QStringList nama_induk(db::Connection& conn, int grup, const QString& tingkat);

// Adds a new account (number and name required, number not yet used) in one
// transaction. Throws core::UserError with the form's message.
void simpan_perkiraan(db::Connection& conn, const IsiAkun& a);
// Changes the account `a.perkiraan`: name, link when given, group columns,
// level and parents, cash-flow class. Throws core::UserError (kGagalUpdate).
void update_perkiraan(db::Connection& conn, const IsiAkun& a);
// Deletes an account unless a registered table still names it; throws
// core::UserError with that reference's message.
void hapus_perkiraan(db::Connection& conn, const QString& perkiraan);

// One row of an account list: number, name and a third column (level or group).
struct BarisAkun {
    QString perkiraan;
    QString deskripsi;
    QString lain;
};
// Every account of a group, all levels, by number; the third column the level.
std::vector<BarisAkun> akun_grup(db::Connection& conn, int grup);
// The caption of each group (psak), in group order; empty where a row is missing.
QStringList caption_grup(db::Connection& conn);

// Statement groups: writes nine captions (in group order) to `psak`, to every
// `coa.sak` of the group and to `coakelompok` in one transaction. The first
// six are required (kBelumDiisi).
void update_sak(db::Connection& conn, const QStringList& captions);

// The chart of accounts and the linking accounts replaced by the type's rows
// of the templates, each only when the type has rows for it, every total and
// budget zero; inside the caller's transaction (core::isi_coa_template).
void isi_coa_dari_template(db::Connection& conn, const QString& kode);

}  // namespace ledger
