// The instalment arithmetic of loans: every rule that turns a loan's terms
// (amount, rate, term, method, period) and balances into interest and principal.
// Numbers and dates in, numbers and dates out: no database, no widgets, so the
// loan entry, the picker, the schedule, the agreement, the export and the
// instalment postings all compute from here and nowhere else.
//
// The screens and runs that use these rules grew apart over the years: the
// loader shows a revolving loan's interest on the outstanding, the card on the
// credit line; the full interest floors an annuity's rate at 1 %, the schedule
// does not. Each screen keeps its own rule under its own name; do not merge
// them without asking the cooperative which figure its members were promised.
//
// Rates are percent per period as stored (`bunga` 1.5 is 1.5 %). A formula
// that has no value (an annuity at rate 0, anything divided by a term of 0)
// answers std::nullopt; the caller shows its own message.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace loans {

// The interest method: `pelanggan.keterangan` 'f', 'rc', 'mn', 'an', 'st';
// `produk.jenis` "FLAT", "RC", "EFEKTIF", "ANUITAS", "TANPA BUNGA".
enum class Metode { Flat, RC, Efektif, Anuitas, TanpaBunga, Lain };

Metode metode_dari_kode(const QString& keterangan);  // any letter case; unknown is Lain
Metode metode_dari_jenis(const QString& jenis);       // "RC" or "REKENING KORAN (RC)"
QString kode_metode(Metode m);                        // 'f', 'rc', 'mn', 'an', 'st'; "" for Lain
QString jenis_metode(Metode m);                       // "FLAT", ..., "TANPA BUNGA"; "" for Lain

// One loan as its row holds it (`pelanggan`).
struct Pinjaman {
    Metode metode = Metode::Flat;
    double batas_kredit = 0;  // P, the realised amount (a revolving loan's credit line)
    double bunga = 0;         // rate, percent per period
    double waktu = 0;         // n, the term in periods
    double pinjaman = 0;      // outstanding: principal + billed unpaid interest
    double totalbunga = 0;    // billed unpaid interest inside `pinjaman`
    double tbunga = 0;        // this period's interest (revolving: accrued so far)
    double ke = 0;            // instalment counter
    double sisa_pokok() const { return pinjaman - totalbunga; }  // O
};

struct Angsuran {
    double pokok = 0, bunga = 0;
    double total() const { return pokok + bunga; }
};

// The annuity payment A = rP / (1 - 1/(1 + r)^n), r = bunga / 100.
std::optional<double> angsuran_anuitas(double batas_kredit, double bunga, double waktu);

// Full interest over the whole term (`bungapenuh`), rounded to the cent.
// A rate or term of 0 gives 0; an annuity's rate below 1 counts as 1.
double hitung_bunga_penuh(Metode m, double batas_kredit, double bunga, double waktu);

// The next instalment as the loan picker loads it into the loan desk: interest
// on the amount (flat) or on the outstanding principal; a revolving loan pays
// its principal only from its last period on (`ke` >= term).
std::optional<Angsuran> angsuran_muat(const Pinjaman& p);

// The next instalment as the loan desk shows it for a loan typed by its code:
// interest on the amount (flat, and no-interest loans too) or on the
// outstanding principal; none for a revolving loan, whose boxes the desk hides.
std::optional<Angsuran> angsuran_meja(const Pinjaman& p);
// The desk's next instalment number for a loan typed by its code:
// n - round(O / (P / n)) + 1, rounded half to even. None when the terms give
// no value (no term or no amount); the desk shows "XXX" for a loan that owes
// nothing before it asks.
std::optional<double> angsuran_ke_meja(const Pinjaman& p);

// The desk's full-term interest of an amount (stored once in `bungapenuh`):
// the periods' interest summed unrounded. An annuity's rate below 1 counts as
// 1 (so an annuity at rate 0 still has one); a method outside the five has none.
double bunga_penuh_meja(Metode m, double jumlah, double bunga, double waktu);
// The desk's accrual of a revolving loan before a draw or a payment: `tbunga`
// + outstanding x rate/100 x days/30, the sum in whole rupiah, halves to even;
// an outstanding not above the threshold `pm` (the setting 'pm', as the run
// reads it: ambang_jasa_rc) earns nothing, as the run charges it nothing, so
// that a member who repays early never pays more than one who does not; a
// credit balance counts as nothing owed. `hari` is negative for a back-dated
// movement.
double akrual_rc_meja(double tbunga, double pinjaman, double bunga, int hari, double pm);
// The threshold `pm` as a revolving loan is compared with it: a currency
// amount, four decimals, halves to even.
double ambang_jasa_rc(double pm);

// The desk's preview of a revolving loan's interest as the next posting would
// charge it: `tbunga` + days / 30 x (rate x outstanding / 100), unrounded and
// uncapped, a credit balance counting as nothing owed; `hari` is negative for
// a desk date before the last movement.
double jasa_rc_pratinjau(double tbunga, double pinjaman, double bunga, int hari);

// The instalment a disbursement receipt shows: principal plafond / term,
// interest plafond x rate / 100, their sum, and the sum raised to whole
// hundreds (core::bulatkan_ratusan, in double). No value for a term not above 0.
struct AngsuranRealisasi {
    double pokok = 0, jasa = 0, angsuran = 0, dibulatkan = 0;
};
std::optional<AngsuranRealisasi> angsuran_realisasi(double batas_kredit, double bunga, double waktu);

// The penalty of a late flat instalment: instalment x percent / 100 x days
// in arrears / 30, unrounded; fractions and negative figures as given.
double denda_flat(double angsuran, double persen, double hari);

// The instalment as the loan card view shows it: the interest part rounded to
// the cent; a revolving loan's total is one period's interest on the credit
// line. `total_bulat` is the total raised to the next hundred.
struct AngsuranKartu {
    Angsuran angsuran;
    double total = 0, total_bulat = 0;
};
std::optional<AngsuranKartu> angsuran_kartu(const Pinjaman& p);

// The card view's periods since realisation: calendar months, the day of the
// month ignored, for a monthly loan (`bulanan`); whole weeks otherwise. The
// loan is overdue for renewal when they exceed its term.
int periode_berjalan(const QDate& realisasi, const QDate& hari_ini, bool bulanan);

// The card view's interest still to come. `bungapenuh` is the full interest
// over the term, `bungaterbayar` the interest paid, `bunga_angsuran` the
// interest part of the instalment (angsuran_kartu).
struct SisaBungaKartu {
    double bunga_penuh = 0;  // shown as the full interest: 0 for a loan without interest
    double sisa_bunga = 0;
    double kali_bunga = 0;   // interest instalments still to come: n - ke + 1, or 0
};
SisaBungaKartu sisa_bunga_kartu(const Pinjaman& p, double bungapenuh, double bungaterbayar, double bunga_angsuran);

// The estimate of the borrower list's export. `hari` is the number of days from
// the loan's last movement (`tanggal`) to today; revolving interest runs by it.
// None where the rules give none: a revolving loan before its last period
// owing less than its line, a method code outside the five, and a formula
// without a value (an annuity at rate or term 0, a term of 0).
std::optional<Angsuran> taksiran_angsuran(const Pinjaman& p, int hari);

// One period of the instalment simulation.
struct BarisJadwal {
    int ke = 0;
    QDate jatuh_tempo;
    double pokok = 0, bunga = 0, angsuran = 0, sisa = 0;
};
// The schedule, periods 1 .. n: due dates i months after realisation (the last
// day of a short month), or 7i days for a weekly loan (`bulanan` false). Amounts
// rounded to the cent, except an annuity's principal and instalment. A term of
// 0 gives no rows; an annuity at rate or term 0 has no schedule.
std::optional<std::vector<BarisJadwal>> jadwal_angsuran(const Pinjaman& p, const QDate& realisasi, bool bulanan);

// The figures merged into the loan agreement: always those of a flat monthly
// loan, whatever the loan's method and period.
struct AngkaPerjanjian {
    double bunga = 0;     // one month's interest, P r / 100
    double perbulan = 0;  // one month's principal, P / n
    double angsuran = 0;  // their sum raised to the next hundred
    double total = 0;     // P + P r n / 100
    int tglbayar = 0;     // the due day of the month
    QDate tglmulai, tglakhir;
};
std::optional<AngkaPerjanjian> angka_perjanjian(double batas_kredit, double bunga, double waktu, const QDate& realisasi);

// The instalment postings. Interest computed again ("tidak" at the interest
// question) is whole rupiah, halves to even; none is billed while the
// outstanding is not above `pm`, the minimum balance for interest.
// Flat: one period's interest on the amount, and none when the outstanding is
// below it.
double bunga_posting_flat(const Pinjaman& p, double pm);
// Effective and annuity: one period's interest on the outstanding principal.
double bunga_posting_menurun(const Pinjaman& p, double pm);
// Flat, effective and no interest: the principal part P / n, or the rest of the
// balance when that is smaller (with this period's interest on top when the
// interest is not billed into the balance). `p.tbunga` is this period's interest.
std::optional<double> pokok_posting_sisa(const Pinjaman& p);
// Annuity: A less the interest on the outstanding principal, with no cap.
std::optional<double> pokok_posting_anuitas(const Pinjaman& p);

// The instalment posting of flat, annuity, effective and no-interest loans,
// one entry per step whatever the method; the rules above do the arithmetic.
//
// The outstanding amount it tests and closes on: the balance `pinjaman`, or,
// when `totalbunga` is below 0, `pinjaman` - `totalbunga`. Interest computed
// at the posting is paid without ever being billed into the balance, so each
// such payment takes it off `pinjaman` and drives `totalbunga` below 0 by as
// much; the balance alone then understates the principal still owed, and a
// loan would close, or drop out of the run, with principal unpaid.
double sisa_angsuran(const Pinjaman& p);
// This period's interest part. `hitung_ulang` (the answer "tidak"): computed
// again by the method's rule (flat, or on the outstanding principal for
// effective and annuity loans); otherwise the `tbunga` the interest posting
// billed. A no-interest loan always 0.
double bunga_angsuran(const Pinjaman& p, double pm, bool hitung_ulang);
// This period's principal part from `p.tbunga`: the remainder rule (flat,
// effective, no interest) or the annuity's. None when the terms give no finite
// value (no term; an annuity at rate 0).
std::optional<double> pokok_angsuran(const Pinjaman& p);
// Whether `pokok` (this period's principal part) and `p.tbunga` make the
// loan's last instalment, the whole outstanding amount: no interest due and no
// more owed than P / n (flat) or than `pokok` (effective, annuity), both
// rounded to whole rupiah, halves to even. A no-interest loan never closes
// this way.
bool penutup_angsuran(const Pinjaman& p, double pokok);

// ---- The next bill ---------------------------------------------------------
// What the loan bill lists print for a flat, annuity, effective or no-interest
// loan, recomputed from its row before they are shown. It follows the posting
// rules above, except that a flat loan's interest is P x r unrounded (single
// precision) and due while the balance `pinjaman` is above `pm` and at least
// P x r, and the balance is read as it is, whatever `totalbunga` holds.
// `genap` raises the instalment to whole hundreds (core::bulatkan_ratusan,
// single precision); the parts stay exact. None when the terms give no finite
// value (no term; an annuity at rate 0).
struct Tagihan {
    double tbunga = 0;    // interest part
    double bunga2 = 0;    // principal part
    double angsuran = 0;  // the instalment
};
std::optional<Tagihan> tagihan_berikut(const Pinjaman& p, double pm, bool genap);

// ---- The revolving interest recap ----------------------------------------
// Once a month every revolving loan is charged what the desk accrued (`tbunga`)
// plus the interest of the days since its last movement (`tanggal`), counted
// to `hari_ini` (the clock's today, not the posting date):
//  - the days are the calendar days between; with `rcbulat` on, a recap in a
//    31-day month counts one day fewer (never below 0), so a whole 31-day month
//    is 30 days; a `tanggal` after today gives a negative count otherwise;
//  - the period is days / 30 of a month, at most one month; in February 28 or
//    29 days are a whole month;
//  - the charge is the desk's accrual `tbunga` plus the period's interest,
//    outstanding x rate / 100 x period, whole rupiah, halves to even; a loan
//    owing no more than `pm` (read as a currency amount, four decimals), or
//    nothing, or less than nothing, is charged its accrual alone.
// The months are those of today, whatever months the period spans.
int hari_jasa_rc(const QDate& tanggal, const QDate& hari_ini, bool rcbulat);
double faktor_jasa_rc(int jhari, const QDate& hari_ini);
struct JasaRC {
    int jhari = 0;
    double bunga2 = 0;  // what the posting charges
};
JasaRC jasa_rc_rekap(double tbunga, double pinjaman, double bunga, const QDate& tanggal, const QDate& hari_ini,
                     bool rcbulat, double pm);

}  // namespace loans
