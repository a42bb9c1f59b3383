// The borrower list's workbook as data: heads, widths and cell kinds, texts
// kept as text, the estimate of each method against hand-worked figures with
// no figures carried over from the loan before, balances as at a day, the
// totals row, and both "Excel" buttons of the list writing a real workbook.
#include "loans/excel_pinjaman.h"

#include "core/clock.h"
#include "db/recordset.h"
#include "ledger/report/excel.h"
#include "loans/dpelanggan_form.h"
#include "loans/periode_form.h"
#include "support/fixture.h"
#include "support/xlsx.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <cmath>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace excel_pinjaman_test {
namespace {

using ledger::report::JenisSel;
using ledger::report::LembarExcel;

// Half a cent, since the expected figures are written to two decimals: 83,333.33 stands for
// 83,333.333..., a difference of about 0.0033.
constexpr double kSen = 0.005;

// One active flat loan owing nothing, unless the columns say otherwise.
void peminjam_excel(db::Connection& c, const QString& kode, const QVariantMap& lain = {}) {
    // The defaults go in first and the caller's columns are laid over them, so a key in lain
    // replaces a default or adds a column. The balances are plain columns here and need not agree
    // with any card line.
    QVariantMap k{{"kode", kode},       {"nama", "Peminjam " + kode}, {"status2", "a"},     {"Status", "b"},
                  {"keterangan", "f"}, {"periode", "b"},             {"pinjaman", 0.0},    {"totalbunga", 0.0},
                  {"tgl_registrasi", "2025-01-05"}};
    for (auto it = lain.begin(); it != lain.end(); ++it) k[it.key()] = it.value();
    db::RecordSet(c, "pelanggan").add(k);
}

// One card line: a debit (disbursement, billed interest) or a credit (payment).
void kartu(db::Connection& c, const QString& kode, const QString& tanggal, bool debet, double pokok, double bunga) {
    // pokok and bunga are positive on both sides; only the column holding their sum, debet or
    // kredit, gives the direction. The balances kept in pelanggan are not touched.
    c.execute("INSERT INTO piutang (kode_pelanggan, tanggal, debet, kredit, pokok, bunga, \"Status\") "
              "VALUES (?, ?, ?, ?, ?, ?, 'b')",
              {kode, tanggal, debet ? pokok + bunga : 0.0, debet ? 0.0 : pokok + bunga, pokok, bunga});
}

// Scope 'N' keeps to active loans and 'Y' takes in the inactive ones too. The category is
// otherwise left at its defaults, for which a filter exists, so the result can be dereferenced at
// once.
db::Seleksi semua(char scope = 'N') {
    loans::KategoriPinjaman k;
    k.per_periode = scope;
    return *loans::saring_kategori(k);
}

// The loan rows of a sheet (the totals row is the last row).
QStringList kode(const LembarExcel& l) {
    QStringList out;
    // Written as i + 1 < size because size() - 1 is unsigned and would wrap to a huge number on an
    // empty sheet.
    for (size_t i = 0; i + 1 < l.baris.size(); ++i) out << l.baris[i][0].toString();
    return out;
}

// Columns 13 to 19 (0-based 12 to 18); an empty cell is NaN.
std::vector<double> angka(const QVariantList& b) {
    // The result holds interest, principal and total owed at 0 to 2, then the instalment's
    // principal, interest, total and rounded total at 3 to 6. NaN keeps an empty cell apart from a
    // zero, and a comparison with an ordinary figure then fails.
    std::vector<double> out;
    for (int c = 12; c <= 18; ++c) out.push_back(b[c].isNull() ? std::nan("") : b[c].toDouble());
    return out;
}

class ExcelPinjamanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // The revolving estimates count days up to today, so the clock has to stand still: from 30
        // June to 15 July is the 15 days that case E10 expects.
        core::set_jam(QDateTime(QDate(2025, 7, 15), QTime(9, 0)));
    }
    // Forms are closed while the fixture is still up. The workbook opener and the clock are global
    // and would carry over into the next test; the opener would also keep references to locals
    // that are gone.
    void TearDown() override {
        ui::forms().closeAll();
        ledger::report::set_pembuka_excel(nullptr);
        core::set_jam({});
        DbTest::TearDown();
    }
};

TEST_F(ExcelPinjamanTest, HeadsWidthsAndTextCellsAsTheSheetShowsThem) {
    // The codes have leading zeros and the name an apostrophe, so a cell turned into a number or a
    // text altered on the way would show.
    peminjam_excel(conn(), "007", {{"kota", "0012"}, {"nama", "Siti O'Hara"}, {"alamat", "Jl. Melati 5"},
                             {"perkiraan", "KREDIT USAHA"}, {"kontak", "DAGANG"}, {"deskripsi", "PASAR"},
                             {"propinsi", "PEDAGANG"}, {"nama_sales", "ANDI"}, {"batas_kredit", 1000000.0},
                             {"bunga", 1.5}, {"ke", 4.0}, {"waktu", 12.0}, {"pinjaman", 500000.0},
                             {"totalbunga", 20000.0}, {"status6", "y"}, {"payroll", "2025-02-25"}});
    // Without a day the balances come from the loan's own columns; no card line exists in this
    // test.
    const LembarExcel l = loans::lembar_pinjaman(conn(), semua(), std::nullopt);

    // The order is part of the contract: the other tests read cells by position, through kode,
    // angka and plain indexes, so a column inserted here shifts them all.
    const struct {
        const char* judul;
        double lebar;
        JenisSel jenis;
    } kolom[] = {{"No. Pinjaman", 15, JenisSel::Teks},   {"No. Anggota", 15, JenisSel::Teks},
                 {"Nama Peminjam", 30, JenisSel::Teks},  {"Alamat", 30, JenisSel::Teks},
                 {"Produk", 30, JenisSel::Teks},         {"Sektor", 25, JenisSel::Teks},
                 {"Sub Sektor", 25, JenisSel::Teks},     {"Pekerjaan", 25, JenisSel::Teks},
                 {"Avalis (AO)", 20, JenisSel::Teks},    {"Realisasi", 26.57, JenisSel::Uang},
                 {"Suku Jasa", 8.57, JenisSel::Angka},   {"Angsuran Ke", 20, JenisSel::Teks},
                 {"Total Jasa", 15, JenisSel::Uang},     {"Sisa Pokok", 15, JenisSel::Uang},
                 {"Total Pinjaman", 26.57, JenisSel::Uang}, {"Angsuran Pokok", 15, JenisSel::Uang},
                 {"Angsuran Jasa", 15, JenisSel::Uang},  {"Total Angsuran", 26.57, JenisSel::Uang},
                 {"Pembulantan Total Angsuran", 26.57, JenisSel::Uang},
                 {"Ikut Tagihan Bulanan", 20, JenisSel::Teks}, {"Tanggal Penagihan", 20, JenisSel::Teks}};
    ASSERT_EQ(l.kolom.size(), 21u);
    for (size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(l.kolom[i].judul, kolom[i].judul) << i;
        EXPECT_EQ(l.kolom[i].lebar, kolom[i].lebar) << i;
        EXPECT_EQ(l.kolom[i].jenis, kolom[i].jenis) << i;
    }
    EXPECT_FALSE(l.total) << "the sheet writes its own totals row";
    EXPECT_EQ(l.lebar_judul, 0) << "A1:U1";

    // One loan and the totals row.
    ASSERT_EQ(l.baris.size(), 2u);
    const QVariantList& b = l.baris[0];
    const QStringList teks = {"007", "0012", "Siti O'Hara", "Jl. Melati 5", "KREDIT USAHA", "DAGANG", "PASAR",
                              "PEDAGANG", "ANDI"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(b[c].toString(), teks[c]) << c;
    EXPECT_DOUBLE_EQ(b[9].toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(b[10].toDouble(), 1.5);
    // The text is ke less one over waktu: 4 and 12 give 3 / 12.
    EXPECT_EQ(b[11].toString(), "3 / 12");
    EXPECT_EQ(b[19].toString(), "y");
    EXPECT_EQ(b[20].toString(), "25/02/2025");
    // Principal owed is 500,000 - 20,000 = 480,000. The instalment is 1,000,000 / 12 = 83,333.33
    // plus 1.5% of 1,000,000 = 15,000, together 98,333.33. That is rounded up to the next hundred,
    // 98,400; the nearest hundred would be 98,300.
    const std::vector<double> harap = {20000, 480000, 500000, 83333.33, 15000, 98333.33, 98400};
    const auto a = angka(b);
    for (size_t i = 0; i < harap.size(); ++i) EXPECT_NEAR(a[i], harap[i], kSen) << "column " << i + 13;

    // The workbook itself, as a spreadsheet program reads it.
    const QString file = path("pinjaman.xlsx");
    ledger::report::tulis_workbook(file, l);
    const test::LembarXlsx x = test::baca_xlsx(file);
    // Checks value and cell type together. Text cells keep 007 whole, while amounts must be real
    // numbers without separators so that a spreadsheet can calculate with them.
    const struct {
        const char* ref;
        const char* isi;
        bool angka;
    } sel[] = {{"A1", "No. Pinjaman", false}, {"A2", "007", false},  {"B2", "0012", false},
               {"J2", "1000000", true},       {"K2", "1.5", true},   {"L2", "3 / 12", false},
               {"S2", "98400", true},         {"U2", "25/02/2025", false}};
    for (const auto& c : sel) {
        SCOPED_TRACE(c.ref);
        // Stops here on a missing cell, because at() would throw.
        ASSERT_TRUE(x.sel.count(c.ref));
        EXPECT_EQ(x.sel.at(c.ref).isi, c.isi);
        EXPECT_EQ(x.sel.at(c.ref).angka, c.angka);
    }
    // Widths are keyed by column number from 1, so 3 is the borrower's name and 11 the rate. The
    // tolerance of 1 allows for small differences in how the file stores a width.
    EXPECT_NEAR(x.lebar.at(3), 30, 1);
    EXPECT_NEAR(x.lebar.at(11), 8.57, 1);
}

TEST_F(ExcelPinjamanTest, EachMethodEstimatesItsNextInstalmentAndNoLoanTakesTheFiguresOfTheOneBefore) {
    const auto nan = std::nan("");
    // The order of the cases matters. E02, E06 and E12, which have no estimate, each follow a loan
    // that has one, so a figure left over from the row before would appear in them. The codes rise
    // in the order of insertion, so sorting by code gives the same sequence.
    const struct {
        const char* kode;
        QVariantMap kolom;
        double pokok, bunga, total, bulat;  // NaN: no estimate
        const char* apa;
    } kasus[] = {
        {"E01", {{"batas_kredit", 1000000.0}, {"bunga", 1.5}, {"waktu", 12.0}, {"pinjaman", 500000.0}},
         83333.33, 15000, 98333.33, 98400, "flat"},
        {"E02", {{"keterangan", "xx"}, {"batas_kredit", 1000000.0}, {"bunga", 1.5}, {"waktu", 12.0},
                 {"pinjaman", 500000.0}},
         nan, nan, nan, nan, "an unknown method after a flat loan"},
        {"E03", {{"batas_kredit", 1000000.0}, {"bunga", 1.5}, {"waktu", 12.0}, {"pinjaman", 10000.0}},
         10000, 0, 10000, 10000, "flat owing less than one period's interest: all principal"},
        {"E04", {{"keterangan", "mn"}, {"batas_kredit", 12000000.0}, {"bunga", 1.5}, {"waktu", 12.0},
                 {"pinjaman", 6090000.0}, {"totalbunga", 90000.0}},
         1000000, 90000, 1090000, 1090000, "effective: interest on the 6,000,000 principal left"},
        {"E05", {{"keterangan", "an"}, {"batas_kredit", 10000000.0}, {"bunga", 1.0}, {"waktu", 12.0},
                 {"pinjaman", 10000000.0}},
         788487.89, 100000, 888487.89, 888500, "annuity: A = 888,487.89"},
        {"E06", {{"keterangan", "an"}, {"batas_kredit", 10000000.0}, {"bunga", 0.0}, {"waktu", 12.0},
                 {"pinjaman", 10000000.0}},
         nan, nan, nan, nan, "annuity at rate 0"},
        {"E07", {{"keterangan", "st"}, {"batas_kredit", 1200000.0}, {"waktu", 12.0}, {"pinjaman", 300000.0}},
         100000, 0, 100000, 100000, "no interest"},
        {"E08", {{"keterangan", "rc"}, {"batas_kredit", 10000000.0}, {"bunga", 2.0}, {"waktu", 6.0}, {"ke", 6.0},
                 {"pinjaman", 10000000.0}},
         10000000, 200000, 10200000, 10200000, "revolving fully drawn in its last period"},
        {"E09", {{"keterangan", "rc"}, {"batas_kredit", 10000000.0}, {"bunga", 2.0}, {"waktu", 6.0}, {"ke", 6.0},
                 {"pinjaman", 4000000.0}},
         4000000, 80000, 4080000, 4080000, "revolving in its last period owing 4,000,000"},
        {"E10", {{"keterangan", "rc"}, {"batas_kredit", 10000000.0}, {"bunga", 2.0}, {"waktu", 6.0}, {"ke", 2.0},
                 {"pinjaman", 10000000.0}, {"tanggal", "2025-06-30"}},
         0, 100000, 100000, 100000, "revolving on its line: 200,000 a month for 15 days"},
        {"E11", {{"keterangan", "rc"}, {"batas_kredit", 10000000.0}, {"bunga", 2.0}, {"waktu", 6.0}, {"ke", 2.0},
                 {"pinjaman", 12000000.0}, {"tbunga", 5000.0}, {"tanggal", "2025-06-15"}},
         0, 245000, 245000, 245000, "revolving above its line: 5,000 accrued + 240,000 for 30 days"},
        {"E12", {{"keterangan", "rc"}, {"batas_kredit", 10000000.0}, {"bunga", 2.0}, {"waktu", 6.0}, {"ke", 2.0},
                 {"pinjaman", 4000000.0}, {"tbunga", 1000.0}, {"tanggal", "2025-06-30"}},
         nan, nan, nan, nan, "revolving before its last period below its line"},
    };
    // E04 pays 12,000,000 / 12 = 1,000,000 of principal, with interest of 1.5% on 6,090,000 -
    // 90,000. E05 has a level payment of 888,487.89; less 1% of 10,000,000, that leaves 788,487.89
    // of principal. E10 takes 2% of 10,000,000 for 15 days out of 30, which is 100,000. E11
    // charges 2% on the 12,000,000 owed, not on the line of 10,000,000, and adds the 5,000
    // accrued.
    for (const auto& k : kasus) peminjam_excel(conn(), k.kode, k.kolom);
    const LembarExcel l = loans::lembar_pinjaman(conn(), semua(), std::nullopt);
    // The extra row is the totals row. This and the code check below stop the test before figures
    // are compared with the wrong loan.
    ASSERT_EQ(l.baris.size(), std::size(kasus) + 1);
    for (size_t i = 0; i < std::size(kasus); ++i) {
        const auto& k = kasus[i];
        ASSERT_EQ(l.baris[i][0].toString(), k.kode);
        const auto a = angka(l.baris[i]);
        const double harap[] = {k.pokok, k.bunga, k.total, k.bulat};
        for (int c = 0; c < 4; ++c) {
            // EXPECT_NEAR cannot match NaN with NaN, so an empty cell needs its own test. The
            // offset of 3 skips the three balances at the front of angka.
            if (std::isnan(harap[c]))
                EXPECT_TRUE(std::isnan(a[3 + size_t(c)])) << k.apa << ": column " << 16 + c << " stays empty";
            else
                EXPECT_NEAR(a[3 + size_t(c)], harap[c], kSen) << k.apa << ": column " << 16 + c;
        }
    }
}

TEST_F(ExcelPinjamanTest, TheTotalsRowRoundsItsOwnInstalmentNotTheSumOfTheRowsRoundedOnes) {
    const QVariantMap flat{{"batas_kredit", 1000000.0}, {"bunga", 1.5}, {"waktu", 12.0}, {"pinjaman", 500000.0},
                           {"totalbunga", 20000.0}};
    peminjam_excel(conn(), "T1", flat);
    peminjam_excel(conn(), "T2", flat);
    // T3 has an unknown method: its 100,000 counts in the balances but adds nothing to the
    // instalment columns. T4 is inactive and must stay out of both the list and the totals.
    peminjam_excel(conn(), "T3", {{"keterangan", "zz"}, {"pinjaman", 100000.0}});
    peminjam_excel(conn(), "T4", {{"status2", "ta"}, {"pinjaman", 900000.0}});
    const LembarExcel l = loans::lembar_pinjaman(conn(), semua(), std::nullopt);
    EXPECT_EQ(kode(l), QStringList({"T1", "T2", "T3"})) << "active loans only";
    const QVariantList& t = l.baris.back();
    // The amount granted (9) and the rate (10) are numbers too, yet they get no total.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20}) EXPECT_TRUE(t[c].isNull()) << c;
    // Rows round to 98,400 each (196,800); their 196,666.66 rounds to 196,700.
    const std::vector<double> harap = {40000, 1060000, 1100000, 166666.66, 30000, 196666.66, 196700};
    const auto a = angka(t);
    // Principal is 2 x 480,000 + 100,000 = 1,060,000. The instalments are summed after rounding to
    // the cent: 2 x 83,333.33 = 166,666.66. Adding unrounded values would give 166,666.67, which
    // is outside kSen.
    for (size_t i = 0; i < harap.size(); ++i) EXPECT_NEAR(a[i], harap[i], kSen) << "column " << i + 13;

    // The inactive loans' own sheet.
    const LembarExcel ta = loans::lembar_pinjaman_ta(conn());
    EXPECT_EQ(kode(ta), QStringList({"T4"}));
    // Index 13 is the principal owed, here the whole 900,000 because no interest is outstanding.
    EXPECT_NEAR(ta.baris.back()[13].toDouble(), 900000, kSen);
}

TEST_F(ExcelPinjamanTest, AsAtADayOnlyLoansOwingThenAreListedAndTotalled) {
    // The columns differ from the card on purpose. The sheet as at a day must take its figures
    // from the card, and the current one must show these.
    peminjam_excel(conn(), "A1", {{"pinjaman", 777.0}, {"totalbunga", 77.0}});
    kartu(conn(), "A1", "2025-01-05", true, 1000000, 144000);
    kartu(conn(), "A1", "2025-02-05", false, 83333.33, 12000);
    kartu(conn(), "A1", "2025-07-05", false, 83333.33, 12000);  // after the day
    peminjam_excel(conn(), "A2");
    kartu(conn(), "A2", "2025-01-05", true, 500000, 0);
    kartu(conn(), "A2", "2025-06-30", false, 500000, 0);  // repaid on the day itself
    peminjam_excel(conn(), "A3");                              // no card line
    peminjam_excel(conn(), "T1", {{"status2", "ta"}});
    kartu(conn(), "T1", "2025-03-01", true, 200000, 20000);

    // Lines up to and including the day count. A2's repayment on 30 June therefore clears it and
    // drops it from the list, while A1's payment of 5 July is left out. Scope 'Y' brings in the
    // inactive T1.
    LembarExcel l = loans::lembar_pinjaman(conn(), semua('Y'), QDate(2025, 6, 30));
    EXPECT_EQ(kode(l), QStringList({"A1", "T1"}));
    // One payment has been counted: 144,000 - 12,000 = 132,000 of interest and 1,000,000 -
    // 83,333.33 = 916,666.67 of principal.
    const std::vector<double> a1 = {132000, 916666.67, 1048666.67};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(angka(l.baris[0])[i], a1[i], kSen) << "A1 column " << i + 13;
    // A1 plus T1's untouched 20,000 of interest and 200,000 of principal.
    const std::vector<double> total = {152000, 1116666.67, 1268666.67};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(angka(l.baris.back())[i], total[i], kSen) << "column " << i + 13;

    // Scope 'N' as at the day leaves the inactive loan out; current balances list every active loan.
    EXPECT_EQ(kode(loans::lembar_pinjaman(conn(), semua('N'), QDate(2025, 6, 30))), QStringList({"A1"}));
    l = loans::lembar_pinjaman(conn(), semua('N'), std::nullopt);
    EXPECT_EQ(kode(l), QStringList({"A1", "A2", "A3"}));
    EXPECT_NEAR(l.baris[0][12].toDouble(), 77, kSen);
    // The total in the column includes interest, so principal is 777 - 77 = 700.
    EXPECT_NEAR(l.baris[0][13].toDouble(), 700, kSen);

    // A category without loans: the heads and a zero totals row.
    loans::KategoriPinjaman k;
    k.semua = false;
    k.sektor = QStringLiteral("TIDAK ADA");
    l = loans::lembar_pinjaman(conn(), *loans::saring_kategori(k), std::nullopt);
    ASSERT_EQ(l.baris.size(), 1u);
    // The totals must be zeros and not empty cells: angka would turn an empty cell into NaN, which
    // equals nothing.
    for (double x : angka(l.baris[0])) EXPECT_EQ(x, 0);
}

TEST_F(ExcelPinjamanTest, TheProgressWalksEveryLoanToTheLast) {
    // Codes are padded to four digits, so they sort in the order of insertion and position n
    // belongs to loan n - 1: 450 is P0449.
    for (int i = 0; i < 450; ++i) peminjam_excel(conn(), QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
    std::vector<std::pair<int, QString>> langkah;
    loans::lembar_pinjaman(conn(), semua(), std::nullopt,
                           [&](int posisi, int jumlah, const QString& k) {
                               // The total must be the same in every call, so that the share done
                               // can be worked out from any one of them.
                               EXPECT_EQ(jumlah, 450);
                               langkah.emplace_back(posisi, k);
                           });
    ASSERT_FALSE(langkah.empty());
    EXPECT_LT(langkah.size(), 450u) << "not one repaint per loan";
    // Reports are thinned out, but the last loan must still be reported or the progress would stop
    // short of the end.
    EXPECT_EQ(langkah.back(), std::make_pair(450, QStringLiteral("P0449")));
    EXPECT_EQ(langkah.front(), std::make_pair(2, QStringLiteral("P0001")));
}

TEST_F(ExcelPinjamanTest, BothExcelButtonsOfTheListWriteAWorkbook) {
    peminjam_excel(conn(), "A1", {{"pinjaman", 500000.0}});
    peminjam_excel(conn(), "T1", {{"status2", "ta"}});
    kartu(conn(), "T1", "2025-03-01", true, 200000, 20000);
    QStringList dibuka;
    // Stands in for the desktop: it notes the path and returns true for "opened", so no
    // spreadsheet program starts.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka << p;
        return true;
    });
    // Opened through the form registry, so that closeAll in TearDown finds and closes it.
    auto* d = ui::forms().open_as<loans::Dpelanggan>("Dpelanggan");
    ASSERT_NE(d, nullptr);
    d->btnexcel->click();
    ASSERT_EQ(dibuka.size(), 1);
    EXPECT_EQ(d->kategori().per_periode, 'N');
    EXPECT_GT(QFile(dibuka[0]).size(), 0);
    EXPECT_TRUE(d->P1->isHidden());
    // The button must be usable again once the export is done.
    EXPECT_TRUE(d->btnexcel->isEnabled());

    d->Frame3->DTPicker2->setDate(QDate(2025, 6, 30));
    d->Frame3->Command14->click();
    ASSERT_EQ(dibuka.size(), 2);
    // The export leaves its scope on the form: 'N' after the list's own button, 'Y' after the
    // period's.
    EXPECT_EQ(d->kategori().per_periode, 'Y') << "the period print reads the scope the export left";
    EXPECT_TRUE(d->Frame3->Command14->isEnabled());
    // The workbook stays on disk after its path has been handed over, so the test deletes it.
    for (const QString& p : dibuka) QFile::remove(p);
    EXPECT_TRUE(prompter_.shown.empty());

    // A workbook the desktop cannot open says so once, and the buttons come back.
    QString tak_dibuka;
    // Keeps the path in a separate variable, so dibuka stays at two entries for the count at the
    // end.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        tak_dibuka = p;
        return false;
    });
    d->btnexcel->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), ledger::report::pesan_tak_terbuka(tak_dibuka));
    QFile::remove(tak_dibuka);
    EXPECT_TRUE(d->btnexcel->isEnabled());
    EXPECT_TRUE(d->P1->isHidden());

    // Nothing ticked while "Semua" is off is no category: one message, no workbook.
    prompter_.clear();
    // Ticking the sector box switches "Semua" off, and unticking it does not switch it back on.
    // That leaves no choice at all, which the assertion below confirms before the export is tried.
    d->chsektor->setChecked(true);
    d->chsektor->setChecked(false);
    ASSERT_FALSE(d->Option7->isChecked());
    // The opener succeeds again, so a count still at two means that no workbook reached it, not
    // that opening one failed.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka << p;
        return true;
    });
    d->btnexcel->click();
    EXPECT_EQ(dibuka.size(), 2);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), " Ada kesalahan Proses ...");
}

}  // namespace
}  // namespace excel_pinjaman_test
