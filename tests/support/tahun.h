// A cooperative's whole year, month by month, over the generated cooperative
// (koperasi.h): each month a few days of desk traffic through the desks' own
// save functions (savings and loans, revolving loans drawn and paid, cash and
// bank vouchers, time deposits opened, due and withdrawn, loans paid off and
// a payoff reversed once the loan is closed, the instalments a close missed
// paid late, back-dated saves, two workstations saving at once), then the
// month's close in a bookkeeper's order with a few borrowers missing their
// instalment, then the statements; in December the surplus division, its
// deposit and the year closed into the result account. A few months go
// wrong on purpose: runs started twice, a run without its account, a product
// stored at a rate below zero, a mandatory product stored with a deposit
// below zero, an emptied account a time deposit pays into closed, a
// voluntary account stored with a routine deposit below zero, a cash
// voucher drawn the number an earlier one carries and reversed; twice a
// year two revolving loans are paid off after the desk days, before the
// month's run; the tax withheld is remitted in cash every month. Seeded: one seed gives the same year on
// either engine.
//
// Beside it the checks of the whole books, each a plain function returning
// the faults it found, named (empty when the books hold), so a test can call
// any one after any month.
#pragma once

#include "support/koperasi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace test {

struct UkuranTahun {
    int anggota = 300;
    unsigned benih = 1;
    int tahun = 2024;
    int hari = 3;       // desk days a month
    int transaksi = 0;  // desk saves a day; 0: one for every 50 members, at least 20
    // A second connection to the database, as another workstation has: with
    // it, one desk day a month two workstations save at once.
    std::function<std::unique_ptr<db::Connection>()> sambung_lagi;
};

// What a month did: the desks' saves by kind, what the close did beside its
// runs, and what the desks refused (an amount over the balance, a closed
// account), counted, not failed.
struct MejaBulan {
    int setor = 0, tarik = 0, pindah = 0, cair = 0, angsur = 0, balik = 0, anggota_baru = 0, rekening_tutup = 0;
    int berjangka = 0;  // time-deposit runs on the 1st, for the days the last month lacked
    int mundur = 0;     // saves dated before the account's last movement
    int rc_tarik = 0, rc_bayar = 0;              // revolving loans drawn and paid at the desk
    int rc_antara = 0;                           // revolving draws between two movements of the loan in a month
    int mingguan = 0;                            // weekly loans' instalments, interest paid at the desk, never billed
    int kas = 0, bank = 0;                       // cash and bank vouchers
    int deposito_buka = 0, deposito_jatuh = 0, deposito_tarik = 0;  // time deposits opened, matured, withdrawn
    int lunas = 0, pinjaman_tutup = 0, balik_tutup = 0;  // loans paid off, closed, a payment reversed after
    int tujuan_tutup = 0;  // accounts a time deposit pays into, emptied and asked to close
    int tunggak = 0, kejar = 0;                  // instalments missed at the close, paid late at the desk
    int bagi = 0;                                // interest shares passed into savings
    int bagi_kembali = 0;                        // an interest share taken back from a closed account
    int rl_sendiri = 0;                          // the result account's own journal lines
    int serentak = 0;                            // saves of two workstations at once
    int run_dua_kali = 0, run_tolak_akun = 0;    // a run started again and declined; refused for an account, then run
    int run_tolak_bunga = 0;                     // a run tried over a product stored at a rate below zero
    int rc_lunas = 0;           // revolving loans paid off before the month's run, to nothing or beyond
    int run_tolak_setoran = 0;  // the voluntary deposit tried with an account's deposit stored below zero
    int ditolak = 0;
    QStringList alasan;  // each distinct refusal text once
    // What went wrong that no look at the books shows afterwards: a run that
    // should have refused and posted, a save that failed beside another
    // workstation's, a refusal that does not say what is missing.
    QStringList salah;
    double detik = 0;

    int simpan() const;  // the desks' saves
    MejaBulan& operator+=(const MejaBulan& m);
    // Every kind with its count, in a fixed order, for a reader.
    std::vector<std::pair<QString, int>> jenis() const;
};

struct BulanTahun {
    QDate akhir;
    MejaBulan meja;
    std::vector<LangkahTutup> tutup;  // the close's runs, the statements and, in December, the surplus
    double detik_tutup = 0;  // the month's runs and statements
    double detik_shu = 0;    // December's surplus: set aside, shared out, deposited; the year closed
};

// Adds to a cooperative buat_koperasi wrote (its close month January of
// `u.tahun`) what a year at the desks needs: the desks' transaction codes,
// the cash-flow classes and statement sections of the chart, the account the
// surplus is set aside on.
void siapkan_tahun(db::Connection& conn);

// The year, one month at a time; the clock follows the days it works.
class Tahun {
public:
    Tahun(db::Connection& conn, const UkuranTahun& u);
    ~Tahun();
    // Month `bulan` (1..12): its desk days, its close and statements, and in
    // December the surplus division and deposit and the year closed into
    // the result account. March's runs are started a second time after the
    // close; before May's close the savings interest run is tried without
    // its tax account, before July's over a product stored at -5 %.
    BulanTahun bulan(int bulan);
    // The desk days of month `bulan` alone.
    MejaBulan meja(int bulan);
    // The close of the month ending `akhir`, with the statements.
    std::vector<LangkahTutup> tutup(const QDate& akhir);
    // The surplus of the year divided among loans and mandatory savings and
    // deposited into the members' voluntary accounts; then each
    // profit-and-loss account's year moved into the result account.
    std::vector<LangkahTutup> shu(const QDate& akhir);

private:
    // Before the close of March, July and October (months of 31 days, whose
    // time deposits earn at their end), an account a deposit pays into
    // emptied and closed at the desk, then every emptied account closed at
    // once: both leave it open.
    void tutup_tujuan(const QDate& akhir);
    // Before the close of April and November, an interest share taken back
    // from a closed account: an effective loan is charged interest at the
    // desk against income (7.5 % of it shared into the borrower's voluntary
    // account), paid off and closed; the member empties the account and has
    // it closed at its form; the interest line is then reversed, taking the
    // share back from the closed account, and the loan, reopened, refunds the
    // interest it was paid in cash.
    void bagian_kembali(const QDate& akhir);
    // Before each close, what the tax accounts hold remitted in cash.
    void setor_pajak(const QDate& akhir);
    // Before February's and August's close, cheques that bounce: a
    // voluntary account paid one, its earlier balance then drawn to the
    // product's minimum, and a time deposit opened with one; both reversed.
    void cek_tolak(const QDate& akhir);
    // Before September's close, the mandatory product stored with a deposit
    // below zero: the recap and the run refuse it.
    void wajib_minus(const QDate& akhir);
    // Before June's close, a voluntary account taking part in the routine
    // deposit stored with a deposit of -50,000: the recap and the run refuse
    // it naming the account, and the member's monthly deduction stays what
    // it is without it.
    void sukarela_minus(const QDate& akhir);
    // Before May's and October's close, ten days before the month's end, two
    // revolving loans paid off at the desk: one repays what it owes and
    // keeps the interest accrued since its last movement unbilled; the other
    // pays that interest too and is left owing less than nothing. The run
    // bills both what they earned; the second, then owing nothing, closes.
    void rc_lunas(const QDate& akhir);
    // Before February's close a loan at no interest (1,200,000 over 12
    // months) registered and lent, before March's one instalment paid: it
    // falls behind from April on.
    void tanpa_bunga(const QDate& akhir);
    // Before August's close a revolving line paid down below the threshold
    // `pm` (50,000 all year) and kept from the desks; before September's it
    // repays a little on the 16th, and earns nothing all month.
    void rc_ambang(const QDate& akhir);
    // Before August's close, an interest charge at the desk whose loan's
    // product passes a share into savings, reversed after the product's
    // share was raised to 50 %: the account gives back what it was given.
    void bagian_berubah(const QDate& akhir);
    // Before June's close, a cash voucher drawn the number of the month's
    // first cash-in voucher (the counter run round past 99999), then
    // reversed at the voucher list.
    void nomor_ulang(const QDate& akhir);
    // The close's instalment runs, a few borrowers missing theirs.
    std::vector<LangkahTutup> angsuran(const QDate& akhir);
    // Saves of two workstations at once, on the connection and another.
    void serentak(const QDate& hari, MejaBulan& m);
    // Before a month's close, the runs that should refuse, tried.
    void bulan_buruk(const QDate& akhir);
    // Desk day `h` of a month: one revolving loan a month repaid on the
    // first, drawn on the second and repaid on the third, so that a draw
    // falls between two movements of the loan in one period of its interest.
    void rc_antara(const QDate& hari, int h, int bulan, MejaBulan& m);
    // Desk day `h`: two weekly flat loans registered and lent on the year's
    // first desk day, their interest paid at the desk with each instalment
    // and never billed; one pays an instalment every desk day after, the
    // other on a month's first desk day only, so both fall behind.
    void mingguan(const QDate& hari, int h, int bulan, MejaBulan& m);
    // Before January's close, a journal of the book carried over from the
    // old program, its dates with a time of day: the book opened by this version, the
    // journal corrected from 100,000 to 90,000 at the manual journal's edit
    // and read on the bank's ledger card.
    void jurnal_bawaan(const QDate& akhir);

    struct Isi;
    std::unique_ptr<Isi> d_;
};

// ---- the checks
//
// Each reads the books or a statement as the program produces it and names
// every fault it finds, figures beside; empty when the books hold.

// The trial balance of the month ending `akhir` and its worksheet: each pair
// of columns of both equal (the worksheet's opening, movements and closing),
// and the worksheet's closing balance of every account that of the trial
// balance.
QStringList periksa_neraca_percobaan(db::Connection& conn, const QDate& akhir);
// Every balance sheet of the month ending `akhir`: the month-end sheet, the
// daily sheet of that day, the group sheet, the comparative sheet beside the
// month before and the budget comparison. Each balances (the comparative one
// its printed totals against its own rows), and the result account shows its
// own lines plus the result of the profit and loss.
QStringList periksa_neraca(db::Connection& conn, const QDate& akhir);
// The profit and loss up to `akhir` equal to the result the balance sheet carries.
QStringList periksa_hasil_usaha(db::Connection& conn, const QDate& akhir);
// The cash flow of `awal`..`akhir`: its closing balance equal to the cash accounts'.
QStringList periksa_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir);
// The annual cash flow of year `tahun` beside the year before: each year's
// closing balance equal to the cash accounts' at its end.
QStringList periksa_arus_kas_tahunan(db::Connection& conn, int tahun);
// The running balances the lines carry: each journal line's `saldo` (the
// account's balance after it, as the posting writes it, or as the
// per-transaction recompute rewrites it), each savings and loan card line's
// `sisa`, against the running sums of their lines.
QStringList periksa_saldo_baris(db::Connection& conn);
// Each journal header's total equal to its lines' debits; every card line's
// journal there; no card number twice.
QStringList periksa_nomor(db::Connection& conn);
// Both balance recomputes (per transaction when `transaksi`, and of the final
// balances) change no running total and no statement of the month ending
// `akhir`.
QStringList periksa_hitung_ulang(db::Connection& conn, const QDate& akhir, bool transaksi = true);
// Every month-end run started again in the month of `akhir` asks first and,
// answered No, writes nothing; `dijalankan` counts the runs started.
QStringList periksa_posting_kedua(db::Connection& conn, const QDate& akhir, int* dijalankan = nullptr);
// The interest and tax each interest run's recap showed equal to what its
// journal posted on the run's account and on the tax account.
QStringList periksa_rekap(db::Connection& conn, const std::vector<LangkahTutup>& tutup);
// The tax lines of the savings cards equal to what the tax payable accounts
// took from journals other than the cash desk's (which remits the tax).
QStringList periksa_pajak(db::Connection& conn);
// The account the surplus is set aside on holds what was set aside less what
// was deposited into the members' savings.
QStringList periksa_dana_shu(db::Connection& conn);
// Each cash and bank voucher (its number on its day) carrying the amount of
// its own lines, and its journal carrying it on the voucher's cash or bank
// account.
QStringList periksa_voucher(db::Connection& conn);
// The list of active loans (principal and billed interest) and the savings
// lists of each product summed equal to their ledger accounts.
QStringList periksa_daftar(db::Connection& conn);
// Each share of a loan's interest passed into savings equal to the product's
// percentage of that interest, to the cent, a half cent up.
QStringList periksa_bagian_split(db::Connection& conn);
// Each revolving charge, of a period in which the loan moved at the desk,
// equal to the interest on what the card shows owed each day since the last
// charge (a rupiah of rounding a movement).
QStringList periksa_jasa_rc(db::Connection& conn);
// After a month's close: no revolving loan, open or closed, holds interest
// accrued at the desk that the month's run left unbilled.
QStringList periksa_akrual_rc(db::Connection& conn);
// The arrears list as at `akhir`: each active loan's interest in arrears the
// interest due by then (the larger of what its terms and what its card's
// charges make due) less the interest its card shows paid, whether the
// interest was billed or paid at the desk as it fell due.
QStringList periksa_tunggakan(db::Connection& conn, const QDate& akhir);

// Every journal line on its header's day (a journal is its number on its
// day), and every date of the journals, vouchers and cards a bare day.
QStringList periksa_tanggal_jurnal(db::Connection& conn);
// After the year `tahun`: a December instalment at the desk reversed on 5
// January, another loan's paid again on the 10th, and the surplus's loan pool
// divided for the year and for the new January; the faults found: the year's
// interest not less the reversed, a share below nothing, shares beside the pool.
QStringList shu_balik_januari(db::Connection& conn, int tahun);
// No voluntary account or time deposit holding an interest base (the
// minimum balance, the principal) above its balance.
QStringList periksa_batas_bunga(db::Connection& conn);

// All of them after the month ending `akhir`, the cash flow over the month,
// over its year so far and the annual one; `ulang` false leaves out the two
// that run the programs again, `transaksi` false the per-transaction
// recompute (a line at a time: slow on a large journal).
QStringList periksa_bulan(db::Connection& conn, const QDate& akhir, bool ulang = true, bool transaksi = true);
// The same with the runs of the month's close.
QStringList periksa_bulan(db::Connection& conn, const BulanTahun& b, bool ulang = true, bool transaksi = true);

}  // namespace test
