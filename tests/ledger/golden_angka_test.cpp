// The key figures of every money report's golden page, asserted by value: its
// totals, the line that must balance and one row worked by hand from the rows
// it is printed from (the registration's sample rows, or the golden data).
// A golden file rewritten after a change that broke a figure still fails here.
#include "ledger/golden.h"
#include "ledger/golden_data.h"
#include "ledger/report/registry.h"

#include <optional>
#include <ostream>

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

INSTANTIATE_TEST_SUITE_P(Rekap, AngkaGolden, ::testing::ValuesIn(kRekap),
                         [](const ::testing::TestParamInfo<KasusAngka>& i) { return std::string(i.param.laporan); });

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

INSTANTIATE_TEST_SUITE_P(Bukti, AngkaGolden, ::testing::ValuesIn(kBukti),
                         [](const ::testing::TestParamInfo<KasusAngka>& i) { return std::string(i.param.laporan); });

// The month's statements of February 2024 over the golden journals: income
// 250,000.50 (administration fees), expense 75,000 (stationery), no tax, so
// the surplus is 175,000.50 before and after tax.
Angka baris(const char* nama, const char* teks, const char* kolom, const char* kunci) {
    return {nama, teks, 0, -1, kolom, kunci};
}
const KasusAngka kLaporanKeuangan[] = {
    {"DataReport15",
     {baris("Text4", "250.000,50", "Text2", "04.1201"), baris("Text5", "250.000,50", "Text3", "TOTAL PENDAPATAN"),
      baris("Text4", "75.000,00", "Text2", "06.1201"), baris("Text5", "75.000,00", "Text3", "TOTAL BEBAN OPERASIONAL"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA BRUTO"),
      baris("Text5", "175.000,50", "Text3", "SHU SEBELUM PAJAK"),
      baris("Text5", "175.000,50", "Text3", "SISA HASIL USAHA")}},
};

INSTANTIATE_TEST_SUITE_P(LaporanKeuangan, AngkaGolden, ::testing::ValuesIn(kLaporanKeuangan),
                         [](const ::testing::TestParamInfo<KasusAngka>& i) { return std::string(i.param.laporan); });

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

INSTANTIATE_TEST_SUITE_P(Tunggakan, AngkaGolden, ::testing::ValuesIn(kTunggakan),
                         [](const ::testing::TestParamInfo<KasusAngka>& i) { return std::string(i.param.laporan); });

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
