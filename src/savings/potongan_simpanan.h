// The deduction run on voluntary savings ("Posting Potongan Simpanan"): one
// fixed amount, such as an administration fee, taken from every active,
// unblocked voluntary account flagged for deductions (`status_pot` 'y'),
// optionally of one product. An account never goes below its product's
// locked minimum (the account is skipped); without one it gives at most its
// whole balance. The recap, the export and the run compute it alike, each
// from the accounts as they stand.
//
//   const double a = savings::baca_potongan(teks);   // refused before anything
//   const RekapPotongan r = savings::rekap_potongan_simpanan(conn, a, produk);
//   savings::posting_potongan_simpanan(conn, {a, keterangan, produk, perkiraan, deskripsi, tanggal});
#pragma once

#include "ledger/report/excel.h"
#include "ledger/report/report.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace savings {

inline const QString kKodePostingPotongan = QStringLiteral("pp");
inline constexpr const char* kLayoutPotongan = "PostingPot";

// The typed amount: a number above 0 within the core's ceiling, taken to the
// cent; otherwise a UserError and nothing else happens.
double baca_potongan(const QString& teks);

// What an account gives: nothing when the product's locked minimum (above 0)
// would be broken, else the amount, or the whole balance when it is not above
// the amount.
std::optional<double> hitung_potongan(double jumlah, double saldo, double saldo_minimum);

using KemajuanPotongan = std::function<void(int selesai, int jumlah)>;

struct RekapPotongan {
    // The current user's rows in code order: n1 (the position among the
    // selected accounts, gaps where one is skipped), T1 kode, T2 nama, n2
    // balance, n3 deduction, n4 balance after.
    ledger::report::Data baris;
    int dipilih = 0;  // accounts selected
};

// The recap into the current user's scratch rows (another user's stay).
// "Data tidak ditemukan" when no account is selected.
RekapPotongan rekap_potongan_simpanan(db::Connection& conn, double jumlah, const std::optional<QString>& produk,
                                      const KemajuanPotongan& kemajuan = {});

// The export: row k + 1 for the account at position k (a skipped account
// leaves its row empty), then the totals of the deductions and balances after.
ledger::report::LembarExcel lembar_potongan_simpanan(db::Connection& conn, double jumlah,
                                                     const std::optional<QString>& produk,
                                                     const KemajuanPotongan& kemajuan = {});

struct MasukanPotongan {
    double jumlah = 0;
    QString keterangan;
    std::optional<QString> produk;  // "Produk" ticked: this product, its name in `ket`
    QString perkiraan, deskripsi;   // the account credited
    QDate tanggal;                  // the posting date
};

struct HasilPotongan {
    bool dijalankan = false;  // false: a second run in the month was declined
    int rekening = 0;         // accounts deducted
    double total = 0;
    QString nomor_jurnal;
};

// The run. Before the lock, nothing written: "Data harus dilengkapi ! " when
// the credit account is missing, a posting date outside the transaction
// dates, the guard of 'pp', " Belum ada data penabung !" when no account is
// selected, the accounts the journal names. Under the lock the accounts are
// read and computed again; when every one is skipped nothing is written and
// the lock goes back (" Belum ada data penabung !"). A failure rolls
// everything back and keeps the lock taken.
HasilPotongan posting_potongan_simpanan(db::Connection& conn, const MasukanPotongan& m,
                                        const KemajuanPotongan& kemajuan = {});

// The journal's text: the remark, a blank and the month as "MMM/YY" of today
// when that is shorter than 51 characters, else "Potongan Simpanan".
QString keterangan_jurnal_potongan(const QString& keterangan, const QDate& hari_ini);

void daftar_laporan_potongan();

}  // namespace savings
