// The manual journal behind the form `Isijurnal`: what it reads from the chart
// and the journal tables, the checks of a journal before it is posted, and its
// three saves (a new journal, the re-entry of a journal whose lines the list
// deleted, the edit of a journal's amounts). Each save runs in one transaction
// under the save lock and throws core::UserError with the form's text.
#pragma once

#include "ledger/jurnal.h"
#include "ledger/pilih_perkiraan.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

// Messages of the journal entry (with those of the posting, jurnal.h).
inline const QString kSamaSamaNol = QStringLiteral("Debet dan kredit tidak boleh sama-sama 0 !");
inline const QString kSudahDisimpan = QStringLiteral("Data sudah disimpan !");
inline const QString kGagalBaru = QStringLiteral("Penyimpanan gagal atau masih ada data yang belum diisi!");
inline const QString kGagalIsiUlang = QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!");
inline const QString kBukanAngka = QStringLiteral("Nilai harus berupa angka, paling banyak 12 digit sebelum koma !");
inline const QString kNegatif = QStringLiteral("Nilai tidak boleh negatif !");
inline const QString kDuaSisi = QStringLiteral("Debet dan kredit tidak boleh sama-sama diisi !");
inline const QString kBarisPenuh = QStringLiteral("Jurnal hanya dapat menampung %1 baris !");

// The lines the entry grid holds.
inline constexpr int kMaksBaris = 199;

// An amount as typed in a debit or credit box: the locale's form
// ("1.250.000,50") or a plain number, empty for 0, rounded to the cent as the
// grid shows it. Refuses letters, more than twelve digits before the decimals
// (kBukanAngka) and negative amounts (kNegatif).
double baca_nilai(const QString& typed);

// An account of any level by its code (letter case ignored), for the code box.
std::optional<Akun> cari_perkiraan(db::Connection& conn, const QString& kode);

struct BarisManual {
    qint64 id = 0;  // the `djurnal` line it shows (edit); 0 for a new line
    QString perkiraan;
    QString deskripsi;
    double debet = 0;
    double kredit = 0;
};

struct JurnalManual {
    qint64 id_header = 0;  // the stored header a re-entry or an edit rewrites (baca_jurnal)
    QString nomor;  // empty for a new journal: the save draws it
    QDate tanggal;
    QString no_ref = QStringLiteral("-");
    QString keterangan;
    std::vector<BarisManual> baris;
};

// Totals of the lines, each summed in whole cents.
struct Total {
    double debet = 0, kredit = 0;
    double selisih() const { return debet - kredit; }
};
Total hitung_total(const std::vector<BarisManual>& baris);

// The header and the lines of the journal `nomor` of the day `tanggal` (as
// its header stores it), in the order written; nothing when there is no
// header. A journal is its number on its day: another may carry the number.
std::optional<JurnalManual> baca_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal);

// Posts a new manual journal (status 'e') with a GL number drawn in the save;
// returns that number.
QString simpan_jurnal_baru(db::Connection& conn, const JurnalManual& j);
// Writes the re-entered lines under the existing header `j.id_header` (number
// `j.nomor`) and rewrites that header's date, reference, description and
// amount; no number is drawn.
void simpan_isi_ulang(db::Connection& conn, const JurnalManual& j);
// Stores the changed amounts of the journal `j.nomor` (header `j.id_header`): each line by its id,
// the running totals moved by the differences, the stored balances of the
// account's lines from the edited one on shifted by the same difference, and
// the header's amount rewritten.
void update_jurnal(db::Connection& conn, const JurnalManual& j);

}  // namespace ledger
