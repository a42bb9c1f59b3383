// The saver lists: the active and passive accounts of `DPemasok` with their
// count and total, the six searches, deleting an unused account, setting the
// used empty accounts inactive at once, the duplicate-number report; the
// inactive accounts of `PMSTA`, their reactivation and their Excel sheet.
//
// Rows come back as the list shows them: 13 columns, column 1 the account
// number, 2 the name, 3 the registration date (day/month/year), 4 the balance
// formatted, 11 the kind text ("Pasif" for a passive account), 12 the product;
// the other columns are hidden and stay empty.
#pragma once

#include "db/jumlah_bertahap.h"
#include "ledger/report/excel.h"
#include "savings/kategori_penabung.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

using BarisDaftar = std::vector<QVariantList>;

// The field a search looks in: number, name, member number, person in
// charge, sector, product.
enum class KolomCari { kode, nama, fax, kontak, kodepos, produk };

// What a list shows: the full list, or the accounts whose field holds the
// trimmed text anywhere, whatever the letter case (`%` and `_` keep their
// search meaning, quotes are plain characters).
struct Pencarian {
    KolomCari kolom = KolomCari::kode;
    QString teks;
};
using Saringan = std::optional<Pencarian>;

struct RingkasanDaftar {
    int jumlah = 0;
    double total = 0;  // the balances summed in whole cents
};

// The active and passive accounts the list shows for a search, as a selection.
db::Seleksi saringan_daftar(const Saringan& s);

RingkasanDaftar ringkasan_penabung(db::Connection& conn, const Saringan& s);
RingkasanDaftar ringkasan_penabung(db::Connection& conn, const db::Seleksi& s);
// The same figures read a range of accounts at a time, for a list that shows
// its rows first; the figures once the last step is read.
db::JumlahBertahap ringkasan_penabung_bertahap(const db::Seleksi& s, int per_langkah = db::kLangkahJumlah);
RingkasanDaftar ringkasan_penabung(const db::JumlahBertahap& j);
// `banyak` rows from row `dari`, by number (all the rest when negative).
BarisDaftar daftar_penabung(db::Connection& conn, const Saringan& s, int dari = 0, int banyak = -1);
BarisDaftar daftar_penabung(db::Connection& conn, const db::Seleksi& s, int dari = 0, int banyak = -1);
QStringList judul_daftar_penabung();
std::vector<int> lebar_daftar_penabung();  // twips; hidden columns 0
// "Sukarela", "Wajib/Pokok", "Berjangka"; "Pasif" for a passive account.
QString teks_jenis(const QString& jenis, const QString& status2);

// Deletes the account; its card lines stay. " Tidak boleh dihapus" (title
// "Pesan") when it is used (`Status` 'p') or no account has the number. Only
// the first row with the number goes, should old data hold it twice.
void hapus_penabung(db::Connection& conn, const QString& kode);
bool ada_penabung_tersisa(db::Connection& conn);

// What still pays into an account: an active loan naming it as where its
// interest share goes, an open time deposit (not closed, a balance of 0.01 or
// more) naming it as where its interest goes. An account closed under them
// would take their money while closed, and the savers' lists would fall short
// of the ledger. The loans register a select of their active loans' codes as
// `kode` and the accounts they name as `tujuan` (savings sit below loans).
void set_sql_pinjaman_tujuan(QString select_kode_tujuan);
// "pinjaman <code>" and "deposito <code>" for each of them, loans first; empty
// when nothing pays into the account.
QStringList tujuan_aktif(db::Connection& conn, const QString& kode);
// "Rekening masih menjadi tujuan <what>. Tidak bisa dinon-aktifkan !"
QString pesan_tujuan_aktif(const QStringList& tujuan);

struct HasilNonaktif {
    int ditutup = 0;   // became inactive
    int ditahan = 0;   // empty, but something still pays into it: left active
};
// "Non Aktif Kolektif": every active, used account whose balance is exactly 0,
// which has a last transaction date and into which nothing pays (above)
// becomes inactive ('ta'), in one statement, so an account that takes a
// deposit meanwhile at another desk keeps its status. " Belum ada data
// penabung !" when no active account is used; "Proses update data tidak
// berhasil!" (title "Pesan") on a database failure, nothing changed.
HasilNonaktif nonaktif_kolektif(db::Connection& conn);
// What the form says after the run: "Proses selesai!", and when accounts
// were left active a second line "Ada <n> rekening bersaldo 0 tidak
// dinon-aktifkan (masih menjadi tujuan pinjaman atau deposito)".
QString pesan_nonaktif(const HasilNonaktif& h);

// Every account number stored more than once, once for each row past the
// first, by number (old data may hold them; the index keeps new ones out).
QStringList kode_ganda(db::Connection& conn);

// Inactive accounts: principal (hidden), number, name; all by number, or
// those whose number (or name) holds the text.
BarisDaftar daftar_penabung_ta(db::Connection& conn);
BarisDaftar cari_penabung_ta(db::Connection& conn, const QString& teks, bool berdasar_nama);

// Makes an inactive account active ('a', never passive); "Tidak ada data !"
// (no title) when no inactive account has the number.
void aktifkan_penabung(db::Connection& conn, const QString& kode);

// The Excel sheet of a selection of accounts: fourteen columns, texts as
// text, the four amounts as numbers to the cent with their total row. Without
// a day column 11 is "Saldo Akhir" with the current balances; with one it is
// "Saldo Per " and the day as the user typed it, with each account's balance
// at the end of that day, and accounts whose balance was 0 are left out.
// "Saldo Pokok" is the current base either way.
ledger::report::LembarExcel lembar_penabung(db::Connection& conn, const db::Seleksi& s,
                                            const std::optional<QDate>& tanggal, const QString& teks_tanggal);
// The same for the inactive accounts with current balances.
ledger::report::LembarExcel lembar_penabung_ta(db::Connection& conn);

}  // namespace savings
