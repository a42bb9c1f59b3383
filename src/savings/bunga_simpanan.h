// The monthly interest of voluntary savings ("Posting Jasa Simpanan"): the
// recap computes each active, unblocked voluntary account's days, interest
// and tax on the minimum balance of the period or on the average balance,
// stores them on the account (`jhari`, `bunga`, `pajak`) and freezes the
// listed accounts with their figures as the user's recap set; the run posts
// exactly that set: an interest card line and a tax card line per account,
// the balances, and one journal (the interest expense against each product's
// ledger account and the tax payable).
//
// Each account's interest and tax are taken to the cent once, in the recap
// set, and that is what the card lines, the balance, the product totals and
// the journal carry; the account columns keep the recap's figures as
// computed.
#pragma once

#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "savings/hasil_jasa.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace savings {

// The settings a recap reads afresh: the tax set ('pajak', ...) and these.
struct SetelanBunga : SetelanPajak {
    bool rata = false;  // 'bungarata': the average balance
    double sm = 0;      // minimum balance base
};
SetelanBunga baca_setelan_bunga(db::Connection& conn);

inline constexpr const char* kBelumAdaPenabung = " Belum ada data penabung !";
inline const QString kKodePostingBunga = QStringLiteral("pt");

// The figures of one account by the recap's rules, to the clock's today.
struct AkunBunga {
    std::optional<double> batas_kredit;
    double tabungan = 0, tbunga = 0;
    QDate tanggal, tgl_registrasi;
    std::optional<int> jhari;  // as stored
};
struct HasilBunga {
    std::optional<int> jhari;  // as it is to be stored (kept when the rule keeps it)
    double bunga = 0, pajak = 0;
    bool perlu_suku = false;  // the rule needed the product's rate
};
// `suku` the product's rate (percent a month); unused when the rule needs none.
HasilBunga hitung_bunga(const SetelanBunga& s, const AkunBunga& a, double suku, const QDate& hari_ini);

struct RekapBunga {
    SetelanBunga setelan;
    // The recap set in code order: kode, nama, tabungan, batas_kredit (the
    // balance base, or in the average mode the accrued interest), bunga (the
    // rate as the locale writes it), jhari, bunga2 (interest), pajak, Saldo,
    // suku (the rate as a number).
    ledger::report::Data baris;
    int dihitung = 0;  // accounts computed
};

// After each account, with the accounts done and to do.
using KemajuanBunga = std::function<void(int selesai, int jumlah)>;

// The recap over the accounts of one product, or of all. In one transaction:
// every selected account's figures are stored and the listed ones (base at
// least 'sm') become the user's recap set. Throws " Belum ada data penabung !"
// when no account is selected, and "Produk Simpanan : ..." when an account
// whose rate is needed names a product that does not exist; either way
// nothing changes.
RekapBunga hitung_bunga_simpanan(db::Connection& conn, const std::optional<QString>& produk,
                                 const KemajuanBunga& kemajuan = {});

// What the window hands over besides the recap set.
struct MasukanBunga {
    QDate tanggal;                 // the posting date
    QString perkiraan, deskripsi;  // the interest expense account
    bool pajak = false;            // the tax switch of the last recap
    QString nama_pajak, akun_pajak, nama_akun_pajak;
};

// `dijalankan` false: a second run in the month was declined.
struct HasilPostingBunga : HasilJasa {
    int rekening = 0;  // accounts moved
};

// The run. Before the lock, with nothing written: "Data Nomer perkiraan harus
// dilengkapi ! " and a line naming each empty account, the expense or the tax
// account (also with tax off), a posting date outside the transaction dates, the guard of 'pt' (No:
// `dijalankan` false), " Belum ada data penabung !" without a recap set, and
// the accounts the journal names, each a detail account. Under the lock the
// set is read again; an account no longer active, unblocked, voluntary and at
// 'sm' is left out. A failure rolls everything back, the run date included,
// and keeps the lock taken.
HasilPostingBunga posting_bunga_simpanan(db::Connection& conn, const MasukanBunga& m,
                                         const KemajuanBunga& kemajuan = {});

// The recap set as a workbook: nine columns, the interest and tax totals.
ledger::report::LembarExcel lembar_bunga_simpanan(const RekapBunga& r);

}  // namespace savings
