// The monthly worksheet, the daily balance sheet and the comparative balance
// sheet against figures worked by hand on a small chart; their pages; the two
// report forms.
#include "core/error.h"
#include "core/shell/menu.h"
#include "ledger/report/registry.h"
#include "reports/laporan4_form.h"
#include "reports/laporan9_form.h"
#include "reports/laporan_form.h"
#include "reports/neraca_lajur.h"
#include "reports/neraca_periode.h"
#include "savings/pratinjau.h"
#include "reports/bagan_laporan.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace neraca_periode_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

// Today is 15 March 2024. Every journal balances; 08.100 stands outside the
// nine groups.
class Periode : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("01.300", "AKTIVA", 0, "Bank")
            .induk("01.000", "AKTIVA")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.100", "MODAL", 0, "Modal")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("06.100", "BIAYA", 0, "Alat Tulis")
            .detail("08.100", "LAINNYA", 0, "Selisih")
            .laba("03.900");
        test::bagian_laporan(conn());
        const auto j = [&](const char* nomor, QDate t, const char* d, const char* k, double x) {
            test::jurnal_dua(conn(), nomor, t, d, k, x);
        };
        j("J1", {2023, 6, 10}, "01.100", "03.100", 1000000);
        j("J2", {2023, 11, 5}, "01.100", "04.100", 200000);
        j("J3", {2023, 12, 20}, "06.100", "01.100", 50000);
        j("J4", {2024, 1, 15}, "01.100", "01.300", 70000);  // the bank overdrawn
        j("L1", {2024, 1, 5}, "08.100", "03.100", 5000);
        j("J5", {2024, 2, 10}, "01.300", "01.100", 30000);
        j("L2", {2024, 2, 5}, "08.100", "03.100", 2000);
        j("J6", {2024, 2, 20}, "01.100", "04.100", 500000);
        j("J7", {2024, 2, 25}, "06.100", "01.100", 20000);
        j("J8", {2024, 2, 29}, "03.900", "03.100", 10000);  // leap day: a transfer off the result account
        j("J9", {2024, 3, 5}, "01.100", "04.100", 1000);
        j("J10", {2024, 4, 2}, "01.100", "04.100", 3);  // after today
    }

    static Parameter bulan(const char* b, const char* t) { return {{"bulan", b}, {"tahun", t}}; }

    // account -> the named columns as shown, joined by "/".
    static std::map<QString, QString> baris(const Data& d, const QStringList& kolom) {
        std::map<QString, QString> out;
        for (int r = 0; r < d.baris(); ++r) {
            QStringList v;
            for (const QString& k : kolom) v << QString::number(d.nilai(r, d.indeks(k)).toDouble(), 'f', 2);
            out[d.nilai(r, d.indeks("perkiraan")).toString()] = v.join("/");
        }
        return out;
    }
    static const QStringList& enam() {
        static const QStringList k{"debet3", "kredit3", "debet2", "kredit2", "debet", "kredit"};
        return k;
    }
};

// February 2024, a past month: the closing from the journal to the 29th
// with the result of all years (revenue 700,000 less expenses 70,000) on the
// result account; February's result 500,000 - 20,000.
TEST_F(Periode, WorksheetOfAPastMonth) {
    const Data d = data_Report_NeracaLajur(conn(), bulan(" 2", "2024"));
    const std::map<QString, QString> harap = {
        // Kas: the end of January 1,220,000; in 500,000, out 30,000 + 20,000.
        {"01.100", "1220000.00/0.00/500000.00/50000.00/1670000.00/0.00"},
        // The bank overdrawn before the month opens on the credit side.
        {"01.300", "0.00/70000.00/30000.00/0.00/0.00/40000.00"},
        {"02.100", "0.00/0.00/0.00/0.00/0.00/0.00"},
        {"03.100", "0.00/1005000.00/0.00/12000.00/0.00/1017000.00"},
        // Revenue accumulated since 2023, not since January.
        {"04.100", "0.00/200000.00/0.00/500000.00/0.00/700000.00"},
        {"06.100", "50000.00/0.00/20000.00/0.00/70000.00/0.00"},
        // The result account by its own lines, as on the trial balance: the
        // leap day's transfer.
        {"03.900", "0.00/0.00/10000.00/0.00/10000.00/0.00"},
        // Outside the nine groups: no opening.
        {"08.100", "0.00/0.00/2000.00/0.00/7000.00/0.00"}};
    EXPECT_EQ(baris(d, enam()), harap);

    // Carried with the result, as the changes in equity do: the month's
    // result beside its own credit movement (none), all years' result added
    // to its netted credit; its own debit stays.
    const NeracaLajur n =
        hitung_neraca_lajur(conn(), {{2024, 2, 1}, {2024, 2, 29}}, Penutup::Jurnal, HasilRl::DenganHasil);
    const BarisLajur& rl = n.lajur[size_t(n.akhir.rl)];
    EXPECT_EQ(n.hasil_mutasi, 48000000);
    EXPECT_EQ(rl.kredit2, 48000000);
    EXPECT_EQ(rl.debet2, 1000000);
    EXPECT_EQ(n.akhir.akun_rl().kredit, 63000000);
    EXPECT_EQ(n.akhir.akun_rl().debet, 1000000);
    // Sections by their code, each together.
    QStringList sak;
    for (int r = 0; r < d.baris(); ++r) sak << d.nilai(r, d.indeks("sak")).toString();
    EXPECT_EQ(sak, (QStringList{"ASET", "ASET", "KEWAJIBAN", "EKUITAS", "EKUITAS", "PENDAPATAN", "BIAYA", "LAINNYA"}));
}

TEST_F(Periode, WorksheetOfAMonthWithoutLinesOpensAtItsClosing) {
    const auto b = baris(data_Report_NeracaLajur(conn(), bulan(" 9", "2023")), enam());
    EXPECT_EQ(b.at("01.100"), "1000000.00/0.00/0.00/0.00/1000000.00/0.00");
    EXPECT_EQ(b.at("03.100"), "0.00/1000000.00/0.00/0.00/0.00/1000000.00");
    EXPECT_EQ(b.at("04.100"), "0.00/0.00/0.00/0.00/0.00/0.00");
}

// March 2024 is the current month: the closing is the running totals, so
// April's 3 lies in the opening.
TEST_F(Periode, WorksheetOfTheCurrentMonthClosesOnTheRunningTotals) {
    const auto b = baris(data_Report_NeracaLajur(conn(), bulan(" 3", "2024")), enam());
    EXPECT_EQ(b.at("01.100"), "1670003.00/0.00/1000.00/0.00/1671003.00/0.00");
    EXPECT_EQ(b.at("04.100"), "0.00/700003.00/0.00/1000.00/0.00/701003.00");
    // Its own lines from the journal, not its running totals, which carry
    // the result.
    EXPECT_EQ(b.at("03.900"), "10000.00/0.00/0.00/0.00/10000.00/0.00");
    // The same month once it is past runs to its own end.
    core::set_jam(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
    EXPECT_EQ(baris(data_Report_NeracaLajur(conn(), bulan(" 3", "2024")), enam()).at("01.100"),
              "1670000.00/0.00/1000.00/0.00/1671000.00/0.00");
}

// Called for a year, as the annual statements do: 2023's movements to its end.
TEST_F(Periode, WorksheetOfAYear) {
    const NeracaLajur n = hitung_neraca_lajur(conn(), {{2023, 1, 1}, {2023, 12, 31}}, Penutup::Jurnal);
    const auto b = baris(data_lajur(n), enam());
    EXPECT_EQ(b.at("01.100"), "0.00/0.00/1200000.00/50000.00/1150000.00/0.00");
    EXPECT_EQ(n.hasil_mutasi, 15000000);
    EXPECT_EQ(b.count("03.900"), 0u);  // no line of its own in 2023
    EXPECT_THROW(data_Report_NeracaLajur(conn(), bulan(" 13", "2024")), core::UserError);
}

TEST_F(Periode, DailyBalanceSheetCountsTheDaysLinesAndNotTheNext) {
    // A line on a group account is left out, where the monthly balance sheet refuses it.
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('X', '2024-01-02', '01.000', 5, 0)");
    const QStringList dk{"debet", "kredit"};
    const auto b24 = baris(data_NeracaHarian(conn(), {{"tanggal", "24/02/2024"}}), dk);
    EXPECT_EQ(b24.at("01.100"), "1690000.00/0.00");
    EXPECT_EQ(b24.at("03.900"), "0.00/650000.00");
    const auto b25 = baris(data_NeracaHarian(conn(), {{"tanggal", "25/02/2024"}}), dk);
    EXPECT_EQ(b25.at("01.100"), "1670000.00/0.00");
    EXPECT_EQ(b25.at("03.900"), "0.00/630000.00");
    EXPECT_EQ(b25.count("04.100"), 0u);  // profit and loss is computed, not listed

    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto lap = ledger::report::buat_laporan("NeracaHarian", conn(), {{"tanggal", "25/02/2024"}});
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Posisi Keuangan");
    EXPECT_EQ(r.teks(0, "Label12"), "");
    EXPECT_EQ(r.teks(0, "Label14"), "25/02/2024");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
    // Kas alone on the debit side: the bank's overdraft of 40,000 stands under kredit.
    EXPECT_EQ(r.teks(0, "Function1"), "1.670.000,00");

    for (const char* salah : {"31/02/2024", "abc", ""})
        EXPECT_THROW(data_NeracaHarian(conn(), {{"tanggal", salah}}), core::UserError) << salah;
}

Parameter komparatif(const char* b1, const char* t1, const char* b2, const char* t2) {
    return {{"bulan1", b1}, {"tahun1", t1}, {"bulan2", b2}, {"tahun2", t2}};
}

// Each period in the normal sense of the number, the first under kredit, the
// second under debet. Liabilities and equity of February 2024: Modal
// 1,017,000 (the leap day's 10,000 in) less the result account's own 10,000,
// plus the result 630,000; of December 2023: 1,000,000 plus 150,000. The
// result account's line holds its own balance and the result, so the rows
// add up to the totals: 1,017,000 + 620,000.
TEST_F(Periode, ComparativeBalanceSheetPerPeriod) {
    const NeracaKomparatif n = hitung_neraca_komparatif(conn(), {2023, 12, 31}, {2024, 2, 29});
    EXPECT_EQ(n.total1, 115000000);
    EXPECT_EQ(n.total2, 163700000);
    const auto b = baris(data_NeracaKomparatif(conn(), komparatif(" 12", " 2023", " 2", " 2024")), {"debet", "kredit"});
    EXPECT_EQ(b, (std::map<QString, QString>{{"01.100", "1670000.00/1150000.00"},
                                             {"01.300", "-40000.00/0.00"},  // a credit balance, negative
                                             {"02.100", "0.00/0.00"},
                                             {"03.100", "1017000.00/1000000.00"},
                                             {"03.900", "620000.00/150000.00"}}));

    // A first period of March 2024 runs over 2023 and the first quarter;
    // the same month twice gives equal columns and totals.
    const NeracaKomparatif m = hitung_neraca_komparatif(conn(), {2024, 3, 31}, {2024, 3, 31});
    const auto c = baris(data_NeracaKomparatif(conn(), komparatif(" 3", " 2024", " 3", "2024")), {"debet", "kredit"});
    EXPECT_EQ(c.at("01.100"), "1671000.00/1671000.00");
    EXPECT_EQ(c.at("03.900"), "621000.00/621000.00");
    EXPECT_EQ(m.total1, m.total2);
    EXPECT_EQ(m.total1, 163800000);

    // A period without lines: its column and total 0.
    const NeracaKomparatif kosong = hitung_neraca_komparatif(conn(), {2020, 1, 31}, {2024, 2, 29});
    EXPECT_EQ(kosong.total1, 0);
    EXPECT_EQ(kosong.akun.akun_rl().kredit, 0);
    EXPECT_EQ(kosong.akun.cari("01.100")->kredit, 0);

    for (const Parameter& salah : {komparatif("x", "2024", " 2", "2024"), komparatif(" 2", "2024", " 2", "20x4")})
        EXPECT_THROW(data_NeracaKomparatif(conn(), salah), core::UserError);
}

TEST_F(Periode, ComparativePageCarriesBothPeriodsAndTheirTotals) {
    auto lap = buat_neraca_komparatif(conn(), komparatif(" 12", " 2023", " 2", " 2024"));
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Posisi Keuangan Komparatif");
    EXPECT_EQ(r.teks(0, "Label12"), "Per");
    EXPECT_EQ(r.teks(0, "Label14"), "29-Feb- 2024 dan 31-Des- 2023");  // a leap year's February ends on the 29th
    EXPECT_EQ(r.teks(0, "Label9"), " 2/ 2024");
    EXPECT_EQ(r.teks(0, "Label10"), " 12/ 2023");
    EXPECT_EQ(r.teks(0, "Label3"), "Total Pasiva");
    EXPECT_EQ(r.teks(0, "Label18"), "1.637.000,00");
    EXPECT_EQ(r.teks(0, "Label19"), "1.150.000,00");
    EXPECT_TRUE(r.teks(0, "Function1").isNull());
    EXPECT_TRUE(r.teks(0, "Function2").isNull());
    // Printed by name it shows the same.
    EXPECT_EQ(ledger::report::buat_laporan("NeracaKomparatif", conn(), komparatif(" 12", " 2023", " 2", " 2024"))
                  .rekam()
                  .daftar(),
              r.daftar());

    // A month typed without its blank keeps the caption shown before.
    EXPECT_EQ(label_akhir_bulan_komparatif("2", 2024, "31-Jan"), "31-Jan");
    EXPECT_EQ(label_akhir_bulan_komparatif(" 9", 2024, ""), "30-Sep");
    // One rule with the month-end balance sheet: the month's real last day.
    for (const auto& [tahun, harap] : {std::pair{2023, "28"}, {2024, "29"}, {2100, "28"}, {2000, "29"}}) {
        EXPECT_EQ(label_akhir_bulan_komparatif(" 2", tahun, ""), QString(harap) + "-Feb") << tahun;
        EXPECT_EQ(label_akhir_bulan(" 2", {2, tahun}, {2024, 3, 15}, ""), QString(harap) + " Feb") << tahun;
    }
    const auto b = buat_neraca_komparatif(conn(), {{"bulan1", "1"}, {"tahun1", "2024"}, {"bulan2", " 1"},
                                                   {"tahun2", "2024"}, {"label1", "31-Okt"}})
                       .rekam();
    EXPECT_EQ(b.teks(0, "Label14"), "31-Jan-2024 dan 31-Okt-2024");
}

TEST_F(Periode, WorksheetFromTheMonthForm) {
    auto* f = qobject_cast<Flaporan*>(core::buka_form_mode("Flaporan", "Command6"));
    ASSERT_NE(f, nullptr);
    f->Combo1->setCurrentText(" 2");
    f->tombol.at("Command6")->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Neraca Lajur"});
    EXPECT_EQ(f->label(), "29 Feb");
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_TRUE(f->Frame1->isEnabled());
    ui::forms().closeAll();
}

TEST_F(Periode, DailyFormReadsItsDayText) {
    auto* f = qobject_cast<Flaporan4*>(core::buka_form_mode("Flaporan4", "bneracaharian"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Text1->text(), "15/03/2024");
    EXPECT_EQ(f->Text2->text(), "01/03/2024");
    EXPECT_TRUE(f->Label2->isHidden());
    EXPECT_TRUE(f->Text2->isHidden());
    f->DTPicker1->setDate({2024, 2, 25});
    EXPECT_EQ(f->Text1->text(), "25/02/2024");

    QStringList judul;
    f->tombol.at("bneracaharian")->click();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Neraca"});
    EXPECT_TRUE(prompter_.shown.empty());

    f->Text1->setText("30/02/2024");
    f->tombol.at("bneracaharian")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Tanggal tidak valid !");
    EXPECT_TRUE(f->tombol.at("bneracaharian")->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());
    ui::forms().closeAll();
}

TEST_F(Periode, FiscalPeriodFormKeepsItsCaptions) {
    auto* f = qobject_cast<FLaporan9*>(core::buka_form_mode("FLaporan9", "Command1", "Frame6"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Pilih Periode Fiskal");
    EXPECT_EQ(f->Combo1->currentText(), " 3");
    EXPECT_EQ(f->Combo4->currentText(), "2024");
    EXPECT_EQ(f->Combo2->count(), 6);
    EXPECT_EQ(f->Combo2->itemText(0), " 2019");
    EXPECT_TRUE(f->Frame6->isHidden());

    f->Combo1->setCurrentText(" 2");
    f->Combo3->setCurrentText(" 1");
    f->tombol.at("Command1")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    // February of 2024, a leap year: the caption names its real last day.
    EXPECT_EQ(f->label1(), "29-Feb");
    EXPECT_EQ(f->label2(), "31-Jan");

    f->Combo2->setCurrentText("dua ribu");
    f->tombol.at("Command1")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(f->label1(), "29-Feb");
    EXPECT_TRUE(f->tombol.at("Command1")->isEnabled());
    ui::forms().closeAll();
}

}  // namespace
}  // namespace neraca_periode_test
