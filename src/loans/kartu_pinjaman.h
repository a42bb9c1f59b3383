// The loan card: every writer of loan card lines (`piutang`) goes through
// here, whoever it is (the desk, the reversal, the interest runs, the
// collective disbursement). The writer changes the loan row first and then
// writes its line with the loan's new outstanding amount as `sisa`, inside
// its own save (core::simpan_dengan_kunci):
//
//   loans::BarisPiutang b{.tanggal = tgl, .kode_pelanggan = kode, .kredit = 1000, .pokok = 700, .bunga = 300};
//   const qint64 id = loans::catat_kartu_pinjaman(conn, nomor, pinjaman_baru, b);
//
// A line is never changed afterwards except where its owner says (the print
// mark, the recompute); cards are read in the order the lines were written,
// not by date.
#pragma once

#include <optional>

#include <QDate>
#include <QString>
#include <vector>

namespace core {
class Penomoran;
}
namespace db {
class Connection;
}
namespace members {
struct IsianAnggota;
}

namespace loans {

// The text of the lines the instalment runs write (flat, effective, annuity,
// no interest): payments no transaction code names.
inline constexpr const char* kKeteranganAngsuranRun = "ANGSURAN - AUTO ";

struct BarisPiutang {
    qint64 id = 0;  // given by the database
    QString nomor;  // the RN number
    QDate tanggal, jatuh_tempo;
    QString kode_pelanggan, nama_pelanggan, no_ref, keterangan;
    double debet = 0, kredit = 0, sisa = 0, pokok = 0, bunga = 0;
    int ke = 0;
    bool tanpa_ke = false;  // written without an instalment number (`ke` empty), as some runs write them
    QString Status, cetak, nomor_jurnal;
    // What the line did beyond its amounts (a desk line and its reversal):
    // the instalment step it made, and `awal` the first transaction's marks
    // (awal_pinjaman). Empty where the writer keeps none.
    std::optional<double> langkah_ke;
    QString awal;
};

// Writes one line of the loan whose outstanding amount is now `pinjaman`:
// `sisa` = `pinjaman`, `Status` and `cetak` 'b', the number drawn from the
// user's RN counter. Returns the line's id.
qint64 catat_kartu_pinjaman(db::Connection& conn, core::Penomoran& nomor, double pinjaman, BarisPiutang b);
// The same with the number already drawn (`b.nomor`): a run draws its
// numbers as one block (Penomoran::ambil_banyak).
qint64 catat_kartu_pinjaman(db::Connection& conn, double pinjaman, BarisPiutang b);
// The same for a run that reads no id back: on a server the line travels
// with the statements after it, a failure failing the run's commit.
void kirim_kartu_pinjaman(db::Connection& conn, double pinjaman, const BarisPiutang& b);

enum class Urutan { Naik, Turun };
// The valid lines (`Status` 'b') of a loan in the order written, or newest first.
std::vector<BarisPiutang> kartu_pinjaman(db::Connection& conn, const QString& kode, Urutan urutan = Urutan::Naik);
// The valid lines the paper card has not printed yet (`cetak` 'b'), in order.
std::vector<BarisPiutang> baris_belum_cetak_pinjaman(db::Connection& conn, const QString& kode);
// One line by its id; an empty line (id 0) when there is none.
BarisPiutang baris_piutang(db::Connection& conn, qint64 id);

// The steps the ledger and the member register run on the loans and their
// cards (set from the module): the roll-up's clearing of paid-off cards up to
// `batas` (ledger::rekap_pinjaman), a loan's date set from its card's last
// line (the card check), and a member's changed data copied into each of the
// member's loans.
int rekap_kartu_pinjaman(db::Connection& conn, const QDate& batas);
void samakan_tanggal_pinjaman(db::Connection& conn, const QString& kode, const QString& tanggal);
void salin_anggota_ke_pinjaman(db::Connection& conn, const members::IsianAnggota& a, const QString& nomor);

}  // namespace loans
