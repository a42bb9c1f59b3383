// Collectibility: every active loan with principal outstanding is classed by
// the instalments it is in arrears, the class written into `pelanggan.status3`,
// and a five-row summary kept in `kolektibilitas` with the loss allowance the
// cooperative sets aside per class. The window `npl` shows it; the layouts
// `cetaknpl` (the summary) and `Cetakkolek` (the loans of one class) print it.
//
//   const loans::RingkasanNpl r = loans::update_kolektibilitas(conn, kemajuan);
//
// Class texts as the loan register writes them: both middle classes carry
// "02.", so sorting by the text still gives the order of severity.
#pragma once

#include "ledger/report/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

enum class Kelas { Lancar, DalamPerhatian, KurangLancar, Diragukan, Macet };
inline constexpr int kJumlahKelas = 5;

struct InfoKelas {
    const char* status3;       // written into the loan
    const char* status;        // the summary row's key
    const char* kunci_batas;   // the upper bound's setting; null for Macet
    const char* kunci_persen;  // the allowance percentage's setting
    const char* judul_detail;  // the caption of its loan list
    const char* cari_detail;   // the class text its list looks for
};
const InfoKelas& info_kelas(Kelas k);
inline const InfoKelas& info_kelas(int i) { return info_kelas(Kelas(i)); }

// The inclusive upper bounds of the first four classes (instalments in arrears).
struct BatasKelas {
    double lancar = 0, perhatian = 0, kurang = 0, ragu = 0;
};
// From `tambahan2`; a missing row counts as 0.
BatasKelas baca_batas(db::Connection& conn);
// The five allowance percentages; a missing row counts as 0.
std::array<double, kJumlahKelas> baca_persen_penyisihan(db::Connection& conn);

// The arrears range texts of the window, as "= 0 X", "1 X - 3 X", ... "> 12 X".
std::array<QString, kJumlahKelas> teks_tunggakan(const BatasKelas& b);

// The instalments counted from registration to `hari`: calendar months with the
// days ignored for a monthly loan, whole weeks (cut toward zero) otherwise.
int jumlah_periode(const QDate& tgl_registrasi, bool bulanan, const QDate& hari);
// Instalments in arrears: periods counted less the instalment number, plus one.
double tunggakan(const QDate& tgl_registrasi, bool bulanan, double ke, const QDate& hari);
// A revolving line's: its instalment number never moves, so it is behind by
// the bills it has not paid, as the arrears list reads it: how many of its
// latest bills (`tagihan`, the interest each line that billed it charged,
// newest first) its billed interest unpaid `totalbunga` reaches into; every
// bill when it owes more than they add up to, none when it owes nothing.
double tunggakan_rc(double totalbunga, const std::vector<double>& tagihan);
Kelas kelas_tunggakan(double x, const BatasKelas& b);

// One class of the summary: amounts as stored (rupiah), totals summed in cents.
struct BarisRingkasan {
    double pokok = 0;  // total principal outstanding
    double persen = 0;
    int peminjam = 0;
    double penyisihan = 0;  // the allowance in rupiah
};
struct RingkasanNpl {
    std::array<BarisRingkasan, kJumlahKelas> kelas;
    double total_pokok = 0, total_penyisihan = 0;
    int total_peminjam = 0;
    std::optional<QDate> tanggal;  // the last run
};
// The stored summary and the run date (a missing class row reads as zeros).
RingkasanNpl baca_ringkasan(db::Connection& conn);

// Called after each loan classed (done, of total); the window shows it.
using KemajuanNpl = std::function<void(qint64 selesai, qint64 total)>;

inline constexpr const char* kGagalUpdateNpl = " Proses update tidak berhasil, Tutup dulu tampilan kolektibilitas.";

// "Update": classes every active loan with principal outstanding as the loans
// and settings stand now, stores the summary rows and the run date, all in one
// transaction; returns the summary. No loan, a loan without registration date
// or instalment number, or any failure: UserError kGagalUpdateNpl, nothing
// written, the save lock free.
RingkasanNpl update_kolektibilitas(db::Connection& conn, const KemajuanNpl& kemajuan = {});

// The window's formats: amounts "standard", percentages "##.##".
QString format_persen_npl(double persen);

// The chart data: one value per summary row, in the table's order, labelled by
// class. `peminjam`: the loan counts; otherwise the amounts in millions.
struct DataGrafik {
    QStringList label;
    std::vector<double> nilai;
};
DataGrafik data_grafik(db::Connection& conn, bool peminjam);

// The loans of a class (class text compared whatever the letter case):
// kode, nama, tgl_registrasi, batas_kredit, pokok, tanggal.
ledger::report::Data loan_kelas(db::Connection& conn, const QString& status3);
// The list `Cetakkolek` of a class; "Tidak ada data !" without loans.
ledger::report::Laporan laporan_Cetakkolek(db::Connection& conn, Kelas k);
// The summary print `cetaknpl` with the window's figures.
ledger::report::Laporan laporan_cetaknpl(db::Connection& conn, const RingkasanNpl& r);

ledger::report::Layout layout_cetaknpl();
ledger::report::Layout layout_Cetakkolek();
void daftar_laporan_npl();

}  // namespace loans
