// The key figures of every money report's golden page, asserted by value: its
// totals, the line that must balance and one row worked by hand from the rows
// it is printed from (the registration's sample rows, or the golden data).
// A golden file rewritten after a change that broke a figure still fails here.
#include "ledger/golden.h"
#include "ledger/golden_data.h"
#include "ledger/report/registry.h"

#include <optional>
#include <ostream>

namespace golden_angka_test {
namespace {

using namespace ledger::report;

// One figure: the text control `nama` shows the `ke`-th time it is drawn on a
// page (0: the first), on page `halaman` (-1: the last). A statement's rows
// all carry the same names: there the figure is the one on the line of the
// control `baris` showing `kunci` (blanks aside).
struct Angka {
    const char* nama;
    const char* teks;
    int ke = 0;
    int halaman = -1;
    const char* baris = nullptr;
    const char* kunci = nullptr;
};

struct KasusAngka {
    const char* laporan;
    std::vector<Angka> angka;
};

void PrintTo(const KasusAngka& k, std::ostream* os) { *os << k.laporan; }
std::string nama_kasus(const ::testing::TestParamInfo<KasusAngka>& i) { return i.param.laporan; }

class AngkaGolden : public test::DataGolden, public ::testing::WithParamInterface<KasusAngka> {
protected:
    static QString teks(const Rekaman& r, const Angka& a) {
        const size_t h = a.halaman < 0 ? r.halaman.size() - 1 : size_t(a.halaman);
        if (h >= r.halaman.size()) return QStringLiteral("<no page %1>").arg(a.halaman);
        const auto bernama = [](const Rekaman::Baris& b, const char* nama) {
            return b.nama.compare(QString::fromLatin1(nama), Qt::CaseInsensitive) == 0;
        };
        std::optional<int> y;
        if (a.baris) {
            for (const Rekaman::Baris& b : r.halaman[h])
                if (bernama(b, a.baris) && b.teks.trimmed() == QString::fromUtf8(a.kunci)) y = b.y;
            if (!y) return QStringLiteral("<no line %1>").arg(QString::fromUtf8(a.kunci));
        }
        int ke = 0;
        for (const Rekaman::Baris& b : r.halaman[h])
            if (bernama(b, a.nama) && (!y || b.y == *y) && ke++ == a.ke) return b.teks;
        return QStringLiteral("<not drawn>");
    }
};

TEST_P(AngkaGolden, KeyFiguresHoldByValue) {
    const KasusAngka& k = GetParam();
    const EntriLaporan& e = laporan_terdaftar(QString::fromLatin1(k.laporan));
    Laporan lap = buat_laporan(e, conn(), e.contoh);
    const Rekaman r = lap.rekam();
    ASSERT_FALSE(r.halaman.empty());
    for (const Angka& a : k.angka)
        EXPECT_EQ(teks(r, a), QString::fromUtf8(a.teks)) << k.laporan << " " << a.nama << " #" << a.ke;
}

// The batch recaps print the rows their run hands over: the totals are the
// sums of the sample rows, and a row's computed figure follows its rule.
const KasusAngka kRekap[] = {
    // Rows (balance, deposit, after): 1,250,000.50 + 100,000 and 0 + 25,000.
    {"POSTINGSW",
     {{"Function2", "1.250.000,50"}, {"Function1", "125.000,00"}, {"Function3", "1.375.000,50"},
      {"Text3", "1.350.000,50"}}},
    // Interest 15,000 + 2,083; tax 2,250 + 0; the end balance is balance +
    // interest - tax: 1,550,000.50 + 17,083 - 2,250 = 1,564,833.50.
    {"POSTING1",
     {{"Function1", "17.083,00"}, {"Function3", "2.250,00"}, {"Function2", "1.564.833,50"},
      {"Text9", "1.262.750,50"}, {"Text4", "1.000.000"}}},
    // Plafonds 10,000,000 + 1,000,000; interest 58,333 (7 % a year of
    // 10,000,000 for a month, whole rupiah) + 5,000; tax 11,666.60 + 0.
    {"POSTINGD",
     {{"Function2", "11.000.000,00"}, {"Function1", "63.333,00"}, {"Function3", "11.666,60"},
      {"Text7", "58.333,00"}}},
    // 1.5 % of 12,500,000 is 187,500; with 67,500 the total is 255,000.
    {"POSTINGF", {{"Function1", "255.000,00"}, {"Text7", "187.500,00"}}},
    // Interest 2,500 before + 10,000,000 x 1.5 % x 14 / 30 = 72,500; the
    // balance with it 10,072,500; totals 120,833.68 and 12,620,834.18, whole.
    {"POSTINGR",
     {{"Function1", "120.834"}, {"Function2", "12.620.834"}, {"Text8", "72.500"}, {"Text9", "10.072.500"}}},
    {"RealKol", {{"Function1", "17.500.000,50"}, {"Text4", "12.500.000,50", 1}}},
    // Principal 1,000,000 + 0.50, interest 149,950.40 + 0.50, instalments
    // 1,150,000 + 100: the instalment of the first is principal + interest
    // rounded up to the hundred.
    {"POSTANG",
     {{"Function2", "1.000.000,50"}, {"Function1", "149.950,90"}, {"Function3", "1.150.100,00"},
      {"Text8", "1.150.000,00"}}},
    // A bonus of 0.40 % of the minimum a month, by days: 5,000,000 x 0.4 % x
    // 30 / 30 = 20,000 and 500,000 x 0.4 % x 10 / 30 = 666.67.
    {"PostingBonus",
     {{"Function1", "5.870.667,17"}, {"Function2", "20.666,67"}, {"Text7", "20.000,00"}, {"Text7", "666,67", 1}}},
    // The end balance is the balance less the deduction: 1,256,000.50 - 16,000.
    {"PostingPot",
     {{"Function3", "1.256.000,50"}, {"Function2", "16.000,00"}, {"Function1", "1.240.000,50"},
      {"Text6", "0,00", 1}}},
};

INSTANTIATE_TEST_SUITE_P(Rekap, AngkaGolden, ::testing::ValuesIn(kRekap), nama_kasus);

// The slips, receipts and voucher prints of the golden data: the cash
// voucher in (lines 1,000,000 + 500,000), the cash voucher out (10,000 +
// 2,500.50 + 100), the bank vouchers (250,000 in, 15 out), the savings
// card line of 1,500,000, the loan disbursed of 5,000,000, the journal of
// 1,500,000.50 on each side, and the two receipt rows of the user's scratch
// rows.
const KasusAngka kBukti[] = {
    {"SlipTransKas",
     {{"Label22", "1.500.000,00"}, {"Label29", "# SATU JUTA LIMA RATUS RIBU RUPIAH #"}, {"Text3", "500.000,00", 1}}},
    {"SlipTransKasUlang", {{"Label22", "12.600,50"}, {"Text3", "2.500,50", 1}}},
    {"SlipTransBank", {{"Label22", "15,00"}, {"Label29", "# LIMA BELAS RUPIAH #"}}},
    {"SlipTransBankUlang", {{"Label22", "250.000,00"}, {"Label29", "# DUA RATUS LIMA PULUH RIBU RUPIAH #"}}},
    {"SlipTransSim", {{"Label22", "1.500.000,00"}, {"Label29", "# SATU JUTA LIMA RATUS RIBU RUPIAH #"}}},
    {"SlipTransPin",
     {{"Label22", "5.000.000,00 ( Pokok : 5.000.000,00 | Jasa : 0,00 ) "}, {"Label29", "# LIMA JUTA RUPIAH #"}}},
    {"kmasukr", {{"Function1", "1.500.000,00"}}},
    {"kkeluarr", {{"Function1", "12.600,50"}}},
    {"bmasukr", {{"Function1", "250.000,00"}}},
    {"bkeluarr", {{"Function1", "15,00"}}},
    {"DataReport10", {{"Label17", "250.000,00"}}},
    {"DataReport11", {{"Label17", "12.600,50"}, {"Text3", "2.500,50", 1}}},
    // Both sides of the journal: the balancing line.
    {"isijurnalr", {{"Function1", "1.500.000,50"}, {"Function2", "1.500.000,50"}, {"Text3", "500.000,50", 1}}},
    // The rounded instalment and the principal of the first scratch row.
    {"Bukti_angs", {{"Text10", "1.249.999,50"}, {"Text6", "250.000,50"}}},
};

INSTANTIATE_TEST_SUITE_P(Bukti, AngkaGolden, ::testing::ValuesIn(kBukti), nama_kasus);

// The month's statements of February 2024 over the golden journals: income
// 250,000.50 (administration fees), expense 75,000 (stationery), no tax, so
// the surplus is 175,000.50 before and after tax.
Angka baris(const char* nama, const char* teks, const char* kolom, const char* kunci) {
    return {nama, teks, 0, -1, kolom, kunci};
}
Angka baris_halaman(const char* nama, const char* teks, int halaman, const char* kolom, const char* kunci) {
    return {nama, teks, 0, halaman, kolom, kunci};
}
const KasusAngka kLaporanKeuangan[] = {
    {"DataReport15",
     {baris("Text4", "250.000,50", "Text2", "04.1201"), baris("Text5", "250.000,50", "Text3", "TOTAL PENDAPATAN"),
      baris("Text4", "75.000,00", "Text2", "06.1201"), baris("Text5", "75.000,00", "Text3", "TOTAL BEBAN OPERASIONAL"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA BRUTO"),
      baris("Text5", "175.000,50", "Text3", "SHU SEBELUM PAJAK"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA")}},
    // The same month by group (the surplus on the second page), the year to
    // 31 December, and the two years to the ends of February and March.
    {"DataReport17",
     {baris_halaman("Text5", "250.000,50", 0, "Text3", "TOTAL PENDAPATAN"),
      baris_halaman("Text5", "75.000,00", 0, "Text3", "TOTAL BEBAN OPERASIONAL"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA")}},
    {"DataReport15Tahunan",
     {baris("Text5", "250.000,50", "Text3", "TOTAL PENDAPATAN"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA")}},
    {"DataReport16Tahunan",
     {baris("Text4", "175.000,50", "Text3", "SISA HASIL USAHA"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA")}},
    // From 25 February to 15 March only the stationery (75,000) falls in:
    // a deficit, in brackets.
    {"DataReport15Periode",
     {baris("Text4", "75.000,00", "Text2", "06.1201"), baris("Text5", "75.000,00", "Text3", "TOTAL BEBAN OPERASIONAL"),
      baris("Text5", "(75.000,00)", "Text3", "SISA HASIL USAHA")}},
};

INSTANTIATE_TEST_SUITE_P(LaporanKeuangan, AngkaGolden, ::testing::ValuesIn(kLaporanKeuangan), nama_kasus);

// The balance sheets of February 2024 over the same journals: cash
// 10,000,000 - 4,000,000 + 250,000.50 - 75,000 = 6,175,000.50 and loans
// 4,000,000, assets 10,175,000.50; principal shares 10,000,000, last year's
// result 1,000 in, this year's 1,000 out and the month's surplus 175,000.50
// in. The balancing line adds each side's lines: 10,175,000.50 + 1,000 on
// the debit side, 10,000,000 + 1,000 + 175,000.50 on the credit side. The
// trial balance adds up every journal line to the month's end, the result
// account's 1,000 out among them: 14,326,000.50 on each side, 10,250,000.50
// and 4,075,000 of it on cash. The comparison of March with February:
// March's journal names accounts outside the chart, so March shows nothing.
const KasusAngka kNeraca[] = {
    {"DataReport6",
     {{"Function3", "10.175.000,50"},
      {"Function1", "10.176.000,50"},
      {"Function2", "10.176.000,50"},
      baris("txtkredit", "10.000.000,00", "txtperkiraan", "03.1101"),
      baris("txtdebet", "1.000,00", "txtperkiraan", "03.1302")}},
    // Side by side, March's column and February's hold the same balances;
    // the result account shows its own balance (1,000 out) and the month's
    // surplus, 174,000.50, so that its rows add up to the liabilities'
    // total: 10,000,000 + 1,000 - 1,000 + 175,000.50, equal to the assets.
    {"NeracaKomparatif",
     {{"Function3", "10.175.000,50"},
      {"Function4", "10.175.000,50"},
      {"Label18", "10.175.000,50"},
      {"Label19", "10.175.000,50"},
      baris("txtkredit", "174.000,50", "txtperkiraan", "03.1302"),
      baris("txtdebet", "174.000,50", "txtperkiraan", "03.1302")}},
    {"NeracaHarian",
     {{"Function3", "10.175.000,50"},
      {"Function1", "10.176.000,50"},
      {"Function2", "10.176.000,50"},
      baris("txtdebet", "6.175.000,50", "txtperkiraan", "01.1101"),
      baris("txtkredit", "175.000,50", "txtperkiraan", "03.1302")}},
    {"grupneraca",
     {{"Function5", "10.175.000,50", 0, 0},
      {"Function7", "10.176.000,50"},
      {"Function8", "10.176.000,50"},
      baris("txtdebet", "1.000,00", "txtperkiraan", "03.1302")}},
    // The trial balance by group nets the same lines; the result account's
    // 1,000 out stands among its group as on the trial balance, and both
    // sides close on 10,251,000.50: cash, loans, stationery and that 1,000
    // against the principal shares, last year's result and the fees.
    {"grupNeracaP",
     {{"Function7", "10.251.000,50"},
      {"Function8", "10.251.000,50"},
      baris_halaman("txtdebet", "1.000,00", 1, "txtperkiraan", "03.1302")}},
    {"DataReport21",
     {{"Function1", "14.326.000,50"},
      {"Function2", "14.326.000,50"},
      baris_halaman("txtdebet", "1.000,00", 0, "txtperkiraan", "03.1302"),
      baris_halaman("txtdebet", "10.250.000,50", 0, "txtperkiraan", "01.1101"),
      baris_halaman("txtkredit", "4.075.000,00", 0, "txtperkiraan", "01.1101"),
      baris_halaman("Text1", "6.175.000,50", 0, "txtperkiraan", "01.1101")}},
    {"DataReport16",
     {baris("Text5", "250.000,50", "Text3", "TOTAL PENDAPATAN"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA"), baris("Text4", "0,00", "Text3", "SISA HASIL USAHA")}},
};

INSTANTIATE_TEST_SUITE_P(Neraca, AngkaGolden, ::testing::ValuesIn(kNeraca), nama_kasus);

// The worksheet to the end of February lists every detail account, the
// result account by its own lines as on the trial balance: the month's
// movements are every journal line of February, 14,326,000.50 on each side,
// the result account's 1,000 out among them; the closing balances are cash
// 6,175,000.50, loans 4,000,000, stationery 75,000 and the result account's
// 1,000 on the debit side, 10,000,000 + 1,000 + 250,000.50 on the credit
// side.
const KasusAngka kLajur[] = {
    {"Report_NeracaLajur",
     {{"Function9", "14.326.000,50"},
      {"Function10", "14.326.000,50"},
      {"Function11", "10.251.000,50"},
      {"Function12", "10.251.000,50"},
      baris_halaman("txtdebet", "6.175.000,50", 0, "txtperkiraan", "01.1101"),
      baris_halaman("Text2", "1.000,00", 1, "txtperkiraan", "03.1302")}},
};

INSTANTIATE_TEST_SUITE_P(Lajur, AngkaGolden, ::testing::ValuesIn(kLajur), nama_kasus);

// The cash flow from 10 February to 31 March over the same journals: opens
// on the 10,000,000 of principal shares, pays 4,000,000 of loans, nets
// 250,000.50 of fees less 75,000 of stationery; the transfer from the result
// account to last year's touches no cash and moves none. It closes on cash:
// 10,000,000 - 4,000,000 + 175,000.50 = 6,175,000.50. The two years to
// 2024: the principal shares too, from nothing to the same cash.
const KasusAngka kArusKas[] = {
    {"DataArusKas",
     {baris("Text2", "0,00", "Text1", "Pembagian Sisa Hasil Usaha"),
      baris("Text3", "(3.824.999,50)", "Text1", "KENAIKAN (PENURUNAN)"),
      baris("Text3", "10.000.000,00", "Text1", "SALDO AWAL"),
      baris("Text3", "6.175.000,50", "Text1", "SALDO AKHIR")}},
    {"DataArusKasTahunan",
     {baris("Text2", "0,00", "Text1", "Pembagian Sisa Hasil Usaha"),
      baris("Text2", "6.175.000,50", "Text1", "KENAIKAN (PENURUNAN)"),
      baris("Text2", "6.175.000,50", "Text1", "SALDO AKHIR"),
      baris("Text3", "0,00", "Text1", "SALDO AKHIR")}},
};

INSTANTIATE_TEST_SUITE_P(ArusKas, AngkaGolden, ::testing::ValuesIn(kArusKas), nama_kasus);

// Balance lists and cards over the golden accounts and loans. The voluntary
// accounts with a balance: 80,000.255 (80,000.26 on the page) and 125,000.50,
// together 205,000.755. The loans: each balance is its principal plus its
// interest billed and unpaid, 1,020,000 + 180,000, 1,500,000 + 0 and
// 2,200,000.25 + 50,000.25; 4,720,000.25 + 230,000.25 = 4,950,000.50. The
// savings card of 01.0001: 1,500,000 in, 250,000.50 out, 1,249,999.50 left
// (whole rupiah on the card); the loan card: 5,000,000 lent, 491,666.50
// paid, 4,508,333.50 owed.
const KasusAngka kSaldo[] = {
    {"SaldoTabungan", {{"Function1", "205.000,76"}, baris("Text3", "80.000,26", "Text1", "01.0003")}},
    {"SaldoPinjaman",
     {{"Function1", "4.720.000,25"},
      {"Function2", "230.000,25"},
      {"Function3", "4.950.000,50"},
      baris("Text4", "1.020.000,00", "Text2", "08.0003"),
      baris("Text6", "2.250.000,50", "Text2", "09.0002")}},
    {"KSimpanan", {{"Text6", "1.500.000", 0}, {"Text4", "250.001", 1}, {"Text6", "1.250.000", 1}}},
    {"KPinjaman", {{"Text7", "5.000.000", 0}, {"Text6", "491.667", 1}, {"Text7", "4.508.334", 1}}},
};

INSTANTIATE_TEST_SUITE_P(Saldo, AngkaGolden, ::testing::ValuesIn(kSaldo), nama_kasus);

// The savings transactions of the user's day: 1,500,000 in and 250,000.50
// out (whole rupiah), 1,249,999.50 left. The instalment of the sample flat
// loan 01.0001 (5,000,000 over 12 months at 1.5 %): principal 5,000,000 / 12
// = 416,666.67, interest 75,000, together rounded up to the hundred 491,700,
// and 12 x 75,000 = 900,000 of interest in all. The unbalanced cards of the
// last check: differences 250,000.50 and -250, 249,750.50 together. The
// ledger of account 01.101 in March: the journal's 1,500,000.50 out.
const KasusAngka kTransaksi[] = {
    {"SETORAN", {{"sumkredit", "1.500.000"}, {"sumdebet", "250.001"}, {"sisa", "1.250.000", 1}}},
    {"CetakInfoAngsuran",
     {{"Label25", "416.666,67"}, {"Label26", "75.000,00"}, {"Label46", "491.700,00"}, {"Label47", "900.000,00"}}},
    {"CetakJSalah", {{"sumn3", "249.751"}, {"n3", "250.001"}}},
    {"rdbesar", {{"Function5", "1.500.000,50"}, {"Function6", "(1.500.000,50)"}}},
};

INSTANTIATE_TEST_SUITE_P(Transaksi, AngkaGolden, ::testing::ValuesIn(kTransaksi), nama_kasus);

// The arrears lists over the golden loans. The flat loan 08.0003 owes a
// month's interest of 4,000,000 x 1.5 % = 60,000 and is behind by 180,000;
// the sample flat loan owes nothing and is left out. By class, the principal
// still owed is the balance less its interest: 1,200,000 - 180,000 =
// 1,020,000 unclassed; 2,250,000.50 - 50,000.25 + 1,500,000 - 0 =
// 3,700,000.25 doubtful; the sample loans, all current, owe none.
const KasusAngka kTunggakan[] = {
    {"TunggakanFlat", {{"JBunga", "60.000"}, {"sumtotalbunga", "180.000"}}},
    {"kolektibilitas1",
     {baris("sumKelas", "1.020.000,00", "txtKelas", ""), baris("sumKelas", "0,00", "txtKelas", "01.Lancar"),
      baris("sumKelas", "3.700.000,25", "txtKelas", "02.Kurang Lancar"), {"sumTotal", "4.720.000,25"}}},
};

INSTANTIATE_TEST_SUITE_P(Tunggakan, AngkaGolden, ::testing::ValuesIn(kTunggakan), nama_kasus);

// The general arrears list over the same loans: listed are the loans behind
// on interest or principal by more than 1. None has a term to spread its
// principal over, so each counts as past its term, its whole principal
// behind, and its interest in arrears is the billed and unpaid.
// 08.0003 still owes 1,200,000 - 180,000 = 1,020,000 of principal and
// 180,000 of interest; 09.0002 2,250,000.50 - 50,000.25 = 2,200,000.25 and
// 50,000.25, whole rupiah on the page; 09.0001 owes no interest and its
// 1,500,000 of principal: 1,020,000 + 1,500,000 + 2,200,000.25 = 4,720,000.25
// behind. Each is behind by its months elapsed (0) less its instalment + 1.
// The collectibility list of "Kurang lancar" takes both doubtful loans, the
// principal 1,500,000 + 2,200,000.25. The NPL summary of the sample run:
// 1,000,000,000 + 150,000,000.50 + 60,000,000 + 25,000,000 + 15,000,000 in
// 8 + 2 + 2 + 1 + 1 loans, 60,000,000 of it 4.8 %.
const KasusAngka kTunggakanDaftar[] = {
    {"tungflat",
     {{"sumSebenarnya", "4.720.000"},
      {"sumPokok", "4.720.000"},
      {"sumBunga", "230.000"},
      {"sumJanji", "0"},
      baris("txtSebenarnya", "1.020.000", "txtKode", "08.0003"),
      baris("txtJasa", "50.000", "txtKode", "09.0002"),
      baris("txtPokok", "1.500.000", "txtKode", "09.0001"),
      baris("txtJasa", "0", "txtKode", "09.0001"),
      baris("txtKali", "-8", "txtKode", "08.0003")}},
    {"Cetakkolek",
     {{"Function1", "3.700.000,25"},
      baris("Text5", "1.500.000,00", "Text1", "09.0001"),
      baris("Text5", "2.200.000,25", "Text1", "09.0002")}},
    {"cetaknpl",
     {{"Label32", "1.250.000.000,50"},
      {"Label35", "14"},
      {"Label33", "100"},
      {"Label53", "150.000.000,50"},
      {"Label17", "4,8"}}},
};

INSTANTIATE_TEST_SUITE_P(TunggakanDaftar, AngkaGolden, ::testing::ValuesIn(kTunggakanDaftar), nama_kasus);

// The member bill lists and deduction slips over the sample members, whose
// other deductions are 150,000 (A-0002, PotLain), 250,000 (A-0004, PotLain2)
// and 100,000 (A-0006, PotLain3), every other amount 0. The lists take the
// active members (A-0012 is not) in number order; the sector GURU has
// A-0001 and A-0003 in "SD NEGERI 1", A-0002 and A-0010 in "SMP NEGERI 2"
// (the totals by sub-sector take every status, A-0012 adding nothing). A
// bill's "Total" is the stored obligation (0), not the sum of its columns.
const KasusAngka kTagihan[] = {
    {"TagihanAng",
     {{"sumc1", "500.000"}, {"sumn5", "0"}, baris("c1", "250.000", "T1", "A-0004"), baris("n1", "11", "T1", "A-0011")}},
    {"TagihanAngSektor",
     {{"sumc1", "150.000"}, baris("c1", "150.000", "T1", "A-0002"), baris("n1", "4", "T1", "A-0010")}},
    {"TagihanAngSubSek", {{"grpc1", "0", 0}, {"grpc1", "150.000", 1}, baris("c1", "150.000", "T1", "A-0002")}},
    {"TagihanAngSubSekTotal",
     {{"sumc1", "150.000"}, baris("c1", "0", "T1", "SD NEGERI 1"), baris("c1", "150.000", "T1", "SMP NEGERI 2")}},
    // Three slips a page: A-0002 the second of the first, A-0004 and A-0006
    // the first and the third of the second, A-0011 the last.
    {"PotonganRutin",
     {{"tTotal", "0,00", 0, 0},
      {"tTotal", "150.000,00", 1, 0},
      {"tTotal", "250.000,00", 0, 1},
      {"tTotal", "100.000,00", 2, 1},
      {"noang", "A-0011", 1, -1}}},
};

INSTANTIATE_TEST_SUITE_P(Tagihan, AngkaGolden, ::testing::ValuesIn(kTagihan), nama_kasus);

// The update mode names each file it rewrites with the lines it dropped and added.
TEST(GoldenUpdate, CountsTheLinesChanged) {
    const struct {
        QStringList lama, baru;
        int hilang, tambah;
    } kasus[] = {{{"a", "b", "c"}, {"a", "b", "c"}, 0, 0},
                 {{"a", "b", "c"}, {"a", "x", "c"}, 1, 1},
                 {{"a", "b", "c", "d"}, {"a", "c", "d", "e"}, 1, 1},
                 {{}, {"a", "b"}, 0, 2},
                 {{"a", "b", "a"}, {"b", "a", "b"}, 1, 1}};
    for (const auto& k : kasus) {
        const test::SelisihBaris d = test::selisih_baris(k.lama, k.baru);
        EXPECT_EQ(d.hilang, k.hilang) << k.lama.join(',').toStdString() << " > " << k.baru.join(',').toStdString();
        EXPECT_EQ(d.tambah, k.tambah) << k.lama.join(',').toStdString() << " > " << k.baru.join(',').toStdString();
    }
}

}  // namespace
}  // namespace golden_angka_test
