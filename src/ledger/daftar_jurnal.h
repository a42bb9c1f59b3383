// What the journal list reads and does: the journals of a month by source, the
// search, the lines of one journal, which of "Edit" and "Hapus" a journal
// allows, the deletion of a journal's lines for re-entry and the duplicate
// number check.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

// The list's tabs, in their order: all journals, then by source `hjurnal.kode`.
enum class SumberJurnal { Semua, Kas, Simpanan, Pinjaman };

struct HeaderDaftar {
    qint64 id = 0;
    QString nomor;
    QString tanggal;  // ISO date
    QString no_ref;
    QString keterangan;
    QString status;  // 'e' manual, 'ko' consolidation, empty otherwise
    double jumlah = 0;  // the header's amount
    bool tanpa_nomor = false;  // saved without a number (null)
    bool tanpa_tanggal = false;  // saved without a date (null)
};

// The journals dated in month `bulan` of `tahun`: on "Semua" every journal
// ordered by number (a header without one where the engine puts a null:
// first on the file, last on the server), on the other tabs those of the
// tab's source by date; the row id settles ties.
std::vector<HeaderDaftar> isi_bulan(db::Connection& conn, SumberJurnal sumber, int bulan, int tahun);

// The same month read a block at a time, as a list is scrolled: at most
// `banyak` journals that follow `sesudah`, the last journal
// read so far (none for the first block), in the order of isi_bulan. A large
// cooperative's month holds a couple of hundred thousand journals, often on
// one day; a block of "Semua" costs at most `banyak` index entries of each
// day of the month, not a ranking of the month's numbers.
std::vector<HeaderDaftar> blok_bulan(db::Connection& conn, SumberJurnal sumber, int bulan, int tahun,
                                     const HeaderDaftar* sesudah, int banyak);

// The journals of any month whose number or description holds `cari`
// literally, letter case ignored, ordered by date and number (a header without
// a date or a number where the engine puts a null: first on the file, last on
// the server); the row id settles ties.
std::vector<HeaderDaftar> cari_jurnal(db::Connection& conn, SumberJurnal sumber, const QString& cari);

// The same search a block at a time, as the list is scrolled: at most
// `banyak` journals that follow `sesudah`, the last journal read so far (none
// for the first block), in the order of cari_jurnal. Each block walks the
// index of date and number from the start of the search, or on the file from
// the date of the last journal read, and stops at the block's end.
std::vector<HeaderDaftar> blok_cari(db::Connection& conn, SumberJurnal sumber, const QString& cari,
                                    const HeaderDaftar* sesudah, int banyak);

struct DetailJurnal {
    qint64 id = 0;
    QString nomor;
    QString tanggal;
    QString perkiraan;
    QString deskripsi;
    double debet = 0;
    double kredit = 0;
    QVariant saldo;  // null on an account outside the nine groups
    QString valid;
};

// The lines of journal `nomor` of the day `tanggal` (as its header stores
// it) in posting order. A journal is its number on its day: the counter runs
// from 00001 again after 99999 and books carried over hold repeats, so
// another journal may carry the number on another day.
std::vector<DetailJurnal> baris_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal);

// What the list offers for the journal pointed at, from its line totals and
// status: an unbalanced journal may be deleted (not edited) and shows its
// difference; a balanced manual or consolidation journal may be edited and
// deleted; anything else neither.
struct TombolJurnal {
    bool edit = false;
    bool hapus = false;
    std::optional<double> selisih;  // debit - credit, when unbalanced
};
TombolJurnal atur_tombol(double debet, double kredit, const QString& status);
// A header left without lines (its re-entry was never finished): it may be
// "deleted" again, which opens the re-entry, and the amount its lines lack
// shows as the difference.
TombolJurnal atur_tombol_kosong(double jumlah);

// Deletes the lines of journal `nomor` of the day `tanggal` (another journal
// carrying the number keeps its own) and takes their amounts back out of the
// running totals, in one transaction under the save lock; the header stays
// for the re-entry. Throws core::UserError: the lock message when another
// workstation saves, " Ada kesalahan Proses ..." on a failure (nothing changed).
void hapus_baris_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal);

struct NomorGanda {
    QString nomor;
    int jumlah = 0;  // headers carrying it
};
// Journal numbers carried by more than one header, in number order.
std::vector<NomorGanda> nomor_double(db::Connection& conn);

}  // namespace ledger
