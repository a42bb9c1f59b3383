// One movement of a loan account: what the loan owes, its billed interest,
// its instalment number, the interest it has paid and its last movement, moved
// by one rule for every writer. The desk's save, its reversal and the
// collective disbursement move one loan at a time through gerakkan_pinjaman;
// the monthly runs read the same columns with their own set (kKolomGerak),
// move each row by the same function and write it through PenulisPinjaman,
// so a rule such as the revolving loan's "accrue what was owed up to the
// movement, then start its next days there", or a closed loan left owing
// being active again, is written here and nowhere else:
//
//   loans::PinjamanTersimpan b = *loans::baca_pinjaman_tersimpan(conn, kode);
//   loans::gerakkan_pinjaman(b, {.tanggal = hari, .pinjaman = -total, .totalbunga = -bunga, .ke = 1});
//   loans::tulis_pinjaman_tersimpan(conn, b);
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "ledger/jurnal.h"

namespace db {
class Connection;
class Query;
}

namespace loans {

enum class Metode;

// The loan row as the movements read and write it; empty numbers stay empty.
struct PinjamanTersimpan {
    QString kode, nama, keterangan, perkiraan, Status, status2;
    QDate tanggal;
    std::optional<double> batas_kredit, pinjaman, totalbunga, bungaterbayar;
    double bunga = 0, waktu = 0, tbunga = 0, bungapenuh = 0, ke = 0;
    // A revolving loan's threshold: it earns on what it owes above this (the
    // setting 'pm', read with a revolving loan).
    double pm = 0;

    Metode metode() const;
    double sisa_pokok() const { return pinjaman.value_or(0) - totalbunga.value_or(0); }
    bool belum_transaksi() const;  // `Status` 'b': no transaction yet
    bool aktif() const;            // `status2` 'a': the desk takes it
    // Whether a form may close it: it stands at nothing, on its principal and
    // on its billed interest, and a revolving line holds no interest accrued
    // at the desk that its run has yet to bill (a closed line the run never
    // takes). The reverse of the reopening rule of gerakkan_pinjaman.
    bool boleh_ditutup() const;
    // A revolving loan's interest on what it owes from its last movement to
    // `hari`, into `tbunga` (the desk's arithmetic, akrual_rc_meja); `hari`
    // becomes its last movement.
    void akrual_rc(const QDate& hari);
};
std::optional<PinjamanTersimpan> baca_pinjaman_tersimpan(db::Connection& conn, const QString& kode);
// Writes the columns a movement moves (`status2` too), with the plafond and
// the full interest a first transaction sets.
void tulis_pinjaman_tersimpan(db::Connection& conn, const PinjamanTersimpan& b);

// The loan's columns a movement reads and moves, in this order, and their
// number: a run reads them beside its own and makes the loan of them with
// pinjaman_dari, so that what it writes back is the whole movement.
inline constexpr char kKolomGerak[] =
    "pelanggan.keterangan, pelanggan.Status, pelanggan.status2, pelanggan.tanggal, pelanggan.pinjaman, "
    "pelanggan.totalbunga, pelanggan.tbunga, pelanggan.bunga, pelanggan.bungaterbayar, pelanggan.ke";
inline constexpr int kJumlahKolomGerak = 10;
PinjamanTersimpan pinjaman_dari(const db::Query& q, int awal);

// The loan runs' one writer: every column a movement moves, by the row's id,
// through one statement prepared once and bound again for each row. `status2`
// is written only on a row the movement changed it on (a closed loan the
// reopening rule made active), by a second statement: three indexes carry it,
// and rewriting it on every row of a run would cost each row their upkeep. A
// run's own assignments (`kolom_lain`, "shu = ?"-style) follow, their values
// given with each row in the same order.
class PenulisPinjaman {
public:
    explicit PenulisPinjaman(db::Connection& conn, const QString& kolom_lain = {});
    // `status2_dibaca`: the loan's `status2` as the run read it.
    void tulis(qint64 id, const QString& status2_dibaca, const PinjamanTersimpan& b, const QVariantList& lain = {});

private:
    db::Connection& conn_;
    QString sql_, sql_status2_;
};

// How a revolving loan's interest up to the movement's date is brought in.
enum class BungaBerjalan {
    Akrual,   // accrued into `tbunga` by the desk's arithmetic (the desk, its reversal, a disbursement)
    Ditagih,  // the movement bills it itself (the monthly revolving run): nothing stays accrued
};

// One movement. The amounts are added as given: a reversal's are negative.
struct GerakPinjaman {
    QDate tanggal;
    double pinjaman = 0;    // added to what the loan owes (`pinjaman`)
    double totalbunga = 0;  // added to its billed interest (an empty one counts as 0)
    double ke = 0;          // added to its instalment number
    // Interest paid: added to `bungaterbayar`, an empty one counting as 0
    // unless `bungaterbayar_kosong_tetap`.
    std::optional<double> bungaterbayar;
    bool bungaterbayar_kosong_tetap = false;
    // A payment (at the desk or by an instalment run) moves the last movement
    // of a loan of any method to its date; otherwise only a revolving loan's moves.
    bool pembayaran = false;
    BungaBerjalan berjalan = BungaBerjalan::Akrual;
};

// Moves `b` (nothing is written): `Status` 'p'; when it has an outstanding
// amount at all, a revolving loan first brings its interest up to the
// movement's date and starts its next days there (the date of a loan of
// another method moves on a payment only), then `pinjaman` and `totalbunga`
// move; `ke` and `bungaterbayar` move. A closed loan the movement leaves
// owing 0.01 or more is active again: every list of active loans must carry
// it, or they fall short of the receivable account.
void gerakkan_pinjaman(PinjamanTersimpan& b, const GerakPinjaman& g);

// What a loan owes and its billed interest set outright, as the card's
// recompute sets them from its lines: by the rule every movement keeps, so a
// closed loan the recompute finds owing anything is active again.
void setel_saldo_pinjaman(PinjamanTersimpan& b, double pinjaman, double totalbunga);

// The first transaction's marks a desk line keeps (`piutang.awal`): what it
// set on the loan besides moving it, so that its reversal puts that back.
inline constexpr QChar kAwalBelumTransaksi = u'b';  // the loan had no transaction before
inline constexpr QChar kAwalPlafond = u'p';         // it set the plafond (and with it what the loan owes)
inline constexpr QChar kAwalBungaPenuh = u'j';      // it set the full interest

// What one card line moved, read back from its own rows: the line, the share
// its interest paid into savings (its split line) and its journal, which carry
// the line's journal number on the line's day. A reversal undoes this and
// works nothing again from today's code, product, switch or loan settings.
struct JejakPinjaman {
    bool naik = false;  // it raised what the loan owes (its amount stands on the debit side)
    double jumlah = 0, pokok = 0, bunga = 0;
    double langkah_ke = 0;  // the instalment step it made
    QString awal;           // the first transaction's marks
    // Its journal's lines in the order written; none when the line has no
    // journal of its own (a line carried over from older books).
    std::vector<ledger::BarisJurnal> jurnal;
    // The share its interest paid into (masuk) or took from a savings account.
    struct Bagian {
        QString rekening;
        double jumlah = 0;
        bool masuk = true;
    };
    std::optional<Bagian> bagian;
};
// Reads line `id`. The step of a line written before steps were kept is the
// step its code makes today, the only record left of it. Empty when the line
// is gone.
std::optional<JejakPinjaman> baca_jejak_pinjaman(db::Connection& conn, qint64 id);

// Moves `b` back by what `j` moved, dated `tanggal` (nothing is written): the
// movement with every amount negated, the instalment step taken back, the
// interest a payment paid taken back from a loan that keeps a figure of it,
// and what a first transaction set put back: the plafond and the full
// interest to 0 and the loan to "no transaction yet", so that the next
// disbursement sets them afresh.
void balikkan_pinjaman(PinjamanTersimpan& b, const JejakPinjaman& j, const QDate& tanggal);

}  // namespace loans
