// The member financial summary: each member row's outstanding loans, the
// instalments due per period, the savings balances by kind, the savings due per
// period and the monthly obligation `kewajiban` that the payroll deducts,
// recomputed from the member's loan accounts (`pelanggan.kota`), savings
// accounts (`pemasok.fax`) and savings products.
//
//   members::OpsiUpdate o{semua, tanggal_payroll, bulatkan};
//   members::update_keuangan_anggota(conn, o, kemajuan);   // the whole register
//   members::update_keuangan_satu_anggota(conn, NoAng);    // one member
//
// The whole-register run counts only the loans and accounts billed through the
// payroll (`status6` 'y') and, unless "Semua" is ticked, only those whose
// `payroll` date lies on or before the chosen date; the one-member update counts
// every loan still owed and every account. Each run is one transaction: a
// failure leaves every member as it was. Sums are kept in whole cents and
// stored in double precision.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
class Query;
}

namespace members {

// Which of the two instalment rules: the payroll run over the register, or the
// update of one member from the financial data window. They differ on purpose
// for flat loans, unknown method codes, the cap and the rounding.
enum class Varian { SemuaAnggota, SatuAnggota };

// One loan row as the instalment rule reads it; empty amount columns read as 0.
struct PinjamanHitung {
    QString keterangan;   // 'f', 'rc', 'mn', 'an', 'st'
    double pinjaman = 0;  // P: outstanding principal plus billed interest
    double totalbunga = 0;  // TB: billed unpaid interest
    double batas_kredit = 0;  // BK: plafond
    double bunga = 0;  // percent per period
    double waktu = 0;  // term in periods
    double ke = 0;     // instalment reached
    double tbunga = 0;  // revolving interest accrued, not billed
    QDate tanggal;      // the loan's last movement
    bool barang = false;  // a goods loan (`kode_sales` 'TOKO')
};

// The loan columns the rule reads, in the order baca_pinjaman_hitung takes
// them (the loan table as `l`).
inline constexpr const char* kKolomPinjamanHitung =
    "l.pinjaman, l.totalbunga, l.batas_kredit, l.bunga, l.waktu, l.keterangan, l.ke, l.tanggal, l.tbunga";
// Those columns of the current row, from column `awal` on.
PinjamanHitung baca_pinjaman_hitung(const db::Query& q, int awal);

// The instalment of one loan per period. `bulatkan` raises it to the next
// whole hundred (whole-register run only); `hari_ini` is the day revolving
// interest counts to. A formula that cannot be evaluated (no term, an
// annuity at rate 0, a revolving loan without a date) gives 0.
double angsuran_satu_pinjaman(const PinjamanHitung& p, Varian varian, bool bulatkan, const QDate& hari_ini);

// What the "Update Data" panel hands over, read once when the run starts.
struct OpsiUpdate {
    bool semua = false;      // "Semua": no payroll-date limit
    QDate tanggal_payroll;   // the limit when not `semua`
    bool bulatkan = false;   // instalments raised to whole hundreds ("genap")
};

// Progress of a whole-register run: the caption of the pass, the step and the
// number of steps, and the member being written (empty before the writes).
using Kemajuan = std::function<void(const QString& tahap, int langkah, int jumlah, const QString& NoAng)>;

inline const QString kTahapPinjaman = QStringLiteral(" Update Data Pinjaman ... ");
inline const QString kTahapWajib = QStringLiteral(" Update Data Simp. Wajib ... ");
inline const QString kTahapSimpanan = QStringLiteral(" Update Data Simpanan ... ");
inline const QString kTahapSelesai = QStringLiteral(" Update Data terakhir Anggota");

inline const QString kProsesSelesai = QStringLiteral(" Proses Update selesai!");
inline const QString kAnggotaBelumAda = QStringLiteral(" Anggota dengan Nomor tersebut belum ada !");

// Rewrites the summary of every member: the loan columns, `shupin` and
// `totalangsur` of the active members, the savings columns, `setwajib`,
// `simpLain` and `kewajiban` of all. An inactive member's `kewajiban` takes the
// instalments its row holds. Throws what failed; nothing is written then.
void update_keuangan_anggota(db::Connection& conn, const OpsiUpdate& opsi, const Kemajuan& kemajuan = {});

// Rewrites the summary of one member, whatever its status; `totalangsur` is
// left alone. A number that matches no member is a UserError
// (" Anggota dengan Nomor tersebut belum ada !"), nothing written.
void update_keuangan_satu_anggota(db::Connection& conn, const QString& NoAng);

// A member's stored summary as the financial data window and its sheet show
// it; a column without a value stays empty.
struct KeuanganAnggota {
    QString NoAng, nama;
    std::optional<double> BatasKredit, simWajib, SimPokok, Simpanan, totsimp, pinjaman, PinjBarang, totpin, setwajib,
        angspinj, angsbrg, potlain, potlain2, potlain3, simpLain, kewajiban, shupin, shusim;

    // "Kewajiban lain-lain": the three other deductions and the routine
    // deposits; empty when one of them has no value.
    std::optional<double> kewajiban_lain() const;
    // "Total SHU Diterima"; empty when one of the two has no value.
    std::optional<double> total_shu() const;
};

// Nothing when the number is not stored.
std::optional<KeuanganAnggota> baca_keuangan(db::Connection& conn, const QString& NoAng);

}  // namespace members
