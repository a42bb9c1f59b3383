// The savings card: the rules every writer of card lines (`hutang`) follows,
// whoever it is (the desk, the reversal, the collective runs, the savings
// postings, the loan desk's interest split). An account row is read into a
// Rekening, moved by the rules below, written back, and its card line written
// with the balance it now has. A writer that moves one account at a time (the
// desk, its reversal, an interest share) does all of it in one call:
//
//   savings::Rekening r = *savings::baca_rekening(conn, kode);
//   savings::gerakkan_rekening(conn, r, {.jenis = savings::Gerak::Setor, .jumlah = jumlah, .tanggal = tanggal,
//                                        .bunga_produk = bunga, .dipakai = true}, kartu);
//
// The runs keep their own writes of a whole set and take the same rules
// (hitung_tbunga, setor, tarik, ...) and the same card writer
// (catat_kartu_simpanan), which is where a closed account that holds money
// again is made active: every line, whoever writes it, passes there.
//
// None of it takes the save lock or a transaction of its own: the caller's
// save does (core::simpan_dengan_kunci).
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Query;
}  // namespace db
namespace members {
struct IsianAnggota;
}

namespace savings {

// One savings account (`pemasok`) as the card's rules see it.
struct Rekening {
    QString kode, nama;
    QString jenis;   // 't' voluntary, 'd' time deposit, 'w' mandatory and principal share (lower case)
    QString produk;  // the product's name
    double tabungan = 0;                 // the balance; an empty one counts as 0
    std::optional<double> batas_kredit;  // the base; empty until the first movement sets it
    QDate tanggal;                       // last movement that accrued interest; invalid when none
    double tbunga = 0;
    QString Status, status2, status5;

    bool diblokir() const { return status5.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0; }
    // Listed by the saver picker: active or passive.
    bool terpakai() const;
};

// The account with this code, whatever its state.
std::optional<Rekening> baca_rekening(db::Connection& conn, const QString& kode);
// For a run that reads many accounts in one statement: the select list a
// Rekening is read from (columns of `pemasok`; the select must start with them),
// the number of its columns (the run's own columns are read from there on),
// and the reading of one row.
extern const QString kKolomRekening;
inline constexpr int kJumlahKolomRekening = 11;
Rekening rekening_dari(const db::Query& q);
// Writes back the columns the movements change: `Status`, `tabungan`,
// `batas_kredit`, `tanggal`, `tbunga`.
void simpan_rekening(db::Connection& conn, const Rekening& r);

// Accrues the interest since the account's last movement into `tbunga`:
// balance x rate/100 x days/30, unrounded, with the balance before the
// movement; the days are negative for a back-dated movement. The first
// movement only sets the date. The row is not written.
void hitung_tbunga(Rekening& r, const QDate& tanggal, double bunga_produk);

// The balance and base (`batas_kredit`) rules. `pokok` is the "Pokok" choice
// and counts only on a mandatory account. Amounts are taken to the cent and
// the balance moves in whole cents.
// Deposit: an empty base (or, except on a mandatory account, a zero one)
// becomes the amount; a "Pokok" deposit adds to a base already set.
void setor(Rekening& r, double jumlah, bool pokok);
// Withdrawal: "Saldo tidak mencukupi !" (UserError, nothing changed) above the
// balance + 0.01, or for "Pokok" above the base, which otherwise drops by the
// amount; outside mandatory accounts a base above the new balance comes down to it.
void tarik(Rekening& r, double jumlah, bool pokok);
// Transfer source: the balance check of a withdrawal; a base above the new
// balance comes down to it on every kind.
void pindah_keluar(Rekening& r, double jumlah);
// Transfer target: a zero balance makes the amount the base.
void pindah_masuk(Rekening& r, double jumlah);
// A share of a loan's interest passed in (or, below 0, taken back): the
// balance and the base (an empty one counting as 0) move by it in whole
// cents, no balance check (a share taken back may leave the account below
// zero), a share taken back leaving no base above the balance; `tanggal`
// becomes the account's last movement.
void terima_bagian(Rekening& r, double jumlah, const QDate& tanggal);

// The product's interest rate (`bunga`), by its name; nothing without the product.
std::optional<double> suku_produk(db::Connection& conn, const QString& produk);

// "Saldo tidak mencukupi !"
QString pesan_saldo_kurang();

struct AkunSimpanan {
    QString perkiraan, deskripsi;
};
// The ledger account an account's savings post on: the product's `link` with
// its chart name, else the linking account of the kind ('t' 'bkb', 'd' 'umb',
// 'w' 'ag'); a mandatory account with "Pokok" posts on 'sp' in place of both.
// Nothing when none is found.
std::optional<AkunSimpanan> cari_akun_simpanan(db::Connection& conn, const QString& produk, const QString& jenis,
                                               bool pokok);
// Adds the linking account 'sp' (principal shares) from 'ag' when it is missing.
void siapkan_akun_pokok(db::Connection& conn);

// One card line. Writers fill what the movement carries; catat_kartu_simpanan
// takes the account's code, its balance as `sisa` and, when not given, its name.
struct BarisKartu {
    qint64 id = 0;  // given by the database
    QString nomor;
    QDate tanggal;
    QString kode_pemasok, nama_pemasok;
    QString no_ref, keterangan;
    double debet = 0, kredit = 0, sisa = 0;
    QString Status, cetak, ket, nomor_jurnal;
    // How far the line moved the account's base (`batas_kredit`); empty when
    // its writer did not say.
    std::optional<double> geser_batas;
};

// Writes one line for account `r` after its balance moved (and was stored):
// `sisa` = its balance, `Status` and `cetak` 'b'. A line that leaves a closed
// account ('ta' in `r.status2`) with a balance off zero, whichever side it is
// on (an interest credit, a share taken back, a deposit reversed after the
// account was emptied), makes it active again in the same transaction, so
// that the savers' list, which shows the active accounts, still adds up to
// the ledger; true when it did.
bool catat_kartu_simpanan(db::Connection& conn, const Rekening& r, BarisKartu b);

// How a movement moves the account, by the rules above.
enum class Gerak {
    Setor,         // setor
    Tarik,         // tarik
    PindahKeluar,  // pindah_keluar
    PindahMasuk,   // pindah_masuk
    BagianMasuk,   // terima_bagian, on the credit side
    BagianKeluar,  // terima_bagian of minus the amount, on the debit side
    Kredit,        // the balance alone up by the amount (interest credited, a mandatory deposit)
    Debet,         // the balance alone down by it (tax, a deduction), no base left above the balance
};
struct GerakRekening {
    Gerak jenis = Gerak::Setor;
    double jumlah = 0;  // as posted: a reversal's is below 0; the card line takes it on the movement's side
    QDate tanggal;
    bool pokok = false;                  // "Pokok" (mandatory accounts)
    // The interest since the last movement accrues first, at this rate; a
    // share accrues at its product's rate when none is given.
    std::optional<double> bunga_produk;
    bool dipakai = false;                // the account is marked used (`Status` 'p')
};
// One movement of one account, the one way the savings desk, its reversal and
// a loan's interest share move an account: the interest accrued when asked,
// the balance moved by the rule of its kind (which may refuse), the row
// written back, the card line `kartu` written on the movement's side with the
// balance the account now has, and a closed account it leaves holding a
// balance made active (`r.status2` follows). True when it was made active.
bool gerakkan_rekening(db::Connection& conn, Rekening& r, const GerakRekening& g, BarisKartu kartu);
// The rules of gerakkan_rekening alone, for a run that writes each account
// once after all its lines: the account in memory moved (accrual, balance,
// base, `Status`), the card line's sides and the base's move filled; nothing
// written. The run stores the account (simpan_rekening) and writes each line
// with catat_kartu_simpanan, which keeps the reopening rule.
void terapkan_gerak(Rekening& r, const GerakRekening& g, BarisKartu& kartu);

// Undoes card line `asli` of account `r` (read from the line's own row, not
// worked again from today's product or code): the interest since the last
// movement accrues first when asked, the balance moves back by what the line
// moved it, the base is put back by what the line moved it (a time deposit's
// line that kept no record of it took its principal with the balance), and
// a reversal that lowers the balance leaves the base no higher than the
// balance, nor than the lowest balance the account showed since the line in
// the reversal's month, less the line's amount. The new line `kartu` takes
// the line's amounts negated on the line's own sides. Undoing a debit-side
// line checks the balance as a withdrawal of the negated amount ("Saldo tidak
// mencukupi !"). The row is written back, and a closed account left holding a
// balance made active: true when it was.
bool balik_gerak_rekening(db::Connection& conn, Rekening& r, const BarisKartu& asli, const QDate& tanggal,
                          std::optional<double> bunga_produk, BarisKartu kartu);
// The balance check balik_gerak_rekening makes, alone, for a reversal's plan.
void cek_balik_gerak(const Rekening& r, const BarisKartu& asli);
// The card line with this row id, whatever its status.
std::optional<BarisKartu> baca_baris_kartu(db::Connection& conn, qint64 id);

// The card of an account: its lines with `Status` 'b', in the order written.
std::vector<BarisKartu> kartu_simpanan(db::Connection& conn, const QString& kode);
// The lines the passbook has not printed yet (`cetak` 'b' or empty), in order.
std::vector<BarisKartu> baris_belum_cetak(db::Connection& conn, const QString& kode);
// The balance at the end of `tanggal`: credits less debits of every line on or
// before it, to the cent; 0 without lines.
double saldo_pada(db::Connection& conn, const QString& kode, const QDate& tanggal);

// The one reading of "a savings balance at the end of a day", for one account
// (saldo_pada) and for every account at once (the prints and sheets as at a
// day): credits less debits of the card lines dated up to that day, a side
// left empty counting as nothing, a line stored with a time of day counting
// on its day. The grouped query yields `kode_pemasok` and `saldo` and takes
// one value, batas_saldo_pada(day).
QString sql_saldo_pada_per_rekening();
QVariant batas_saldo_pada(const QDate& tanggal);

// The steps the ledger and the member register run on the savings accounts
// and cards (set from the module): the roll-up of the card lines up to
// `batas` (ledger::rekap_simpanan), an account's balance set from its summed
// card (the card check), and a member's changed data copied into each of the
// member's accounts.
int rekap_kartu_simpanan(db::Connection& conn, const QDate& batas, bool belum_cetak);
// An account's balance set from its summed card (the recomputes): the base
// set to it when `batas_sama`, else no higher than it outside mandatory
// accounts; a closed account left off zero made active.
void tetapkan_saldo_kartu(db::Connection& conn, const QString& kode, double saldo, bool batas_sama);
void samakan_saldo_rekening(db::Connection& conn, const QString& kode, double saldo);
void salin_anggota_ke_rekening(db::Connection& conn, const members::IsianAnggota& a, const QString& nomor);

}  // namespace savings
