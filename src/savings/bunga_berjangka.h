// The daily interest of time deposits ("Posting Jasa Simp Berjangka"): each
// deposit earns one month's interest at its product's yearly rate on the day
// of the month it was opened, credited into its target savings account (the
// code in the deposit's `email`). The recap computes each earning deposit's
// interest and tax, stores them on the deposit (`bunga`, `pajak`) and freezes
// the deposits with their figures as the user's recap set; the run posts
// exactly that set, in code order: an interest card line and a tax card line
// on each target, the target's balance, minimum base and accrued interest,
// and one journal (the interest expense against each target product's ledger
// account and the tax payable).
#pragma once

#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "savings/hasil_jasa.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>

namespace db {
class Connection;
}

namespace savings {

inline const QString kKodePostingBerjangka = QStringLiteral("pd");
inline constexpr const char* kBelumAdaDeposanRekap =
    " Belum ada data deposan dengan saldo di atas Rp 1.000.000,- , yang berbunga hari ini !";
inline constexpr const char* kBelumAdaDeposanPosting =
    " Belum ada data Smpanan Berjangka dengan saldo di atas Rp. 1.000.000,- , yang berbunga hari ini ! ";

// The deposits that earn on the clock's today, as a condition on the
// `pemasok` row named `alias`, with its bound values: active, unblocked time
// deposits of at least 1,000,000, not matured before today, not opened
// today, whose opening day is today's day (savings::hari_jatuh_deposito: the
// days a short month lacks come on the 1st after it). On 1 March of a leap
// year the 29th is left out: those deposits earned February's interest on 29
// February.
struct SeleksiDeposan {
    QString where;
    QVariantList nilai;
};
SeleksiDeposan deposan_berbunga_hari_ini(const QString& alias = QStringLiteral("pemasok"));

// The time deposits' tax set ('pajak2', 'potpajak2', ...), read afresh.
struct SetelanBerjangka : SetelanPajak {};
SetelanBerjangka baca_setelan_berjangka(db::Connection& conn);

// One month's interest: the yearly rate / 1200 x the principal, to the whole
// rupiah (halves to even); the tax strictly above the tax-free amount, unrounded.
double bunga_berjangka(double suku_tahunan, double pokok);
double pajak_berjangka(const SetelanBerjangka& s, double bunga);

struct RekapBerjangka {
    SetelanBerjangka setelan;
    // The recap set in code order: kode, nama, tgl_registrasi, batas_kredit,
    // bunga (the product's rate), bunga2 (interest), email, pajak.
    ledger::report::Data baris;
};

using KemajuanBerjangka = std::function<void(int selesai, int jumlah)>;

// The recap, in one transaction: every earning deposit's interest and tax
// stored on it, and the deposits frozen as the user's recap set of 'pd'.
// Without deposits: kBelumAdaDeposanRekap; a deposit whose product does not
// exist: the three lines of the recap failure. Either way nothing changes.
RekapBerjangka hitung_bunga_berjangka(db::Connection& conn, const KemajuanBerjangka& kemajuan = {});

struct MasukanBerjangka {
    QDate tanggal;                 // the posting date
    QString perkiraan, deskripsi;  // the interest expense account
};

// `dijalankan` false: a second run on the day was declined.
struct HasilPostingBerjangka : HasilJasa {
    int deposito = 0;  // deposits paid
};

// The run. Before the lock, with nothing written: "Data harus dilengkapi ! "
// without the expense account, a posting date outside the transaction dates,
// the daily guard of 'pd' (No: `dijalankan` false), kBelumAdaDeposanPosting
// when no deposit of the recap set earns today, every target that is missing,
// blocked or whose product is missing (all named at once), and the accounts
// the journal names. The tax switch read now decides, with the recap's tax,
// each deposit's tax line, the balance, the product totals and the journal's
// tax line. A failure rolls everything back and keeps the lock taken.
HasilPostingBerjangka posting_bunga_berjangka(db::Connection& conn, const MasukanBerjangka& m,
                                              const KemajuanBerjangka& kemajuan = {});

// The recap set as a workbook: eight columns, the interest and tax totals.
ledger::report::LembarExcel lembar_bunga_berjangka(const RekapBerjangka& r);

}  // namespace savings
