// The profit-and-loss statements against figures worked by hand on a small
// chart: the sections' signs and order, the periods' edges, the two columns
// of the comparative one, the statement by group with its dropped and doubled
// accounts, the scratch rows of other users, and the forms that show them.
#include "core/shell/menu.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/hasil_usaha.h"
#include "reports/katalog_form.h"
#include "reports/laporan4_form.h"
#include "reports/laporan9_form.h"
#include "reports/laporan_form.h"
#include "savings/pratinjau.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace hasil_usaha_test {
namespace {

using namespace reports;
using ledger::report::Parameter;

// Today is 10 April 2024. Sections a, c, e and f have detail accounts, b and
// g none; 03.900 carries the surplus ('d') and 01.100 is a balance-sheet
// account. Groups: 04.000 with the sub-group "JASA D'ANGGOTA" (a quote in
// its name), 06.000 with two sub-groups both named "BIAYA KANTOR", 08.000
// with a sub-group without accounts, 09.000 (section g) with none; 04.199
// and 08.101 name no sub-group.
class HasilUsahaTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        masuk("01", "BUDI");
        struct Akun {
            const char *kode, *nama, *tingkat, *grup, *kode_, *kode2, *grup2, *grup3;
        };
        const Akun akun[] = {
            {"01.100", "Kas", "D", "AKTIVA", "n", "1", "", ""},
            {"03.900", "SHU Berjalan", "D", "MODAL", "r", "d", "", ""},
            {"04.000", "PENDAPATAN USAHA", "G", "PENDAPATAN", "r", "a", "", ""},
            {"04.100", "JASA D'ANGGOTA", "SG", "PENDAPATAN", "r", "a", "PENDAPATAN USAHA", ""},
            {"04.101", "Jasa Pinjaman", "D", "PENDAPATAN", "r", "a", "PENDAPATAN USAHA", "JASA D'ANGGOTA"},
            {"04.102", "Provisi", "D", "PENDAPATAN", "r", "a", "PENDAPATAN USAHA", "jasa d'anggota"},
            {"04.199", "Lain-lain", "D", "PENDAPATAN", "r", "a", "PENDAPATAN USAHA", "TIDAK ADA"},
            {"06.000", "BIAYA OPERASIONAL", "G", "BIAYA", "r", "c", "", ""},
            {"06.100", "BIAYA KANTOR", "SG", "BIAYA", "r", "c", "BIAYA OPERASIONAL", ""},
            {"06.200", "BIAYA KANTOR", "SG", "BIAYA", "r", "c", "BIAYA OPERASIONAL", ""},
            {"06.101", "Alat Tulis", "D", "BIAYA", "r", "c", "BIAYA OPERASIONAL", "BIAYA KANTOR"},
            {"07.101", "Jasa Giro", "D", "PENDAPATAN LAIN", "R", "E", "", ""},
            {"08.000", "BIAYA NON OPERASIONAL", "G", "BIAYA LAIN", "r", "f", "", ""},
            {"08.100", "BIAYA LAIN-LAIN", "SG", "BIAYA LAIN", "r", "f", "BIAYA NON OPERASIONAL", ""},
            {"08.101", "Biaya Bank", "D", "BIAYA LAIN", "r", "f", "BIAYA NON OPERASIONAL", "ADMINISTRASI"},
            {"09.000", "BEBAN PAJAK", "G", "PAJAK", "r", "g", "", ""},
        };
        test::Bagan b(conn());
        b.kosong();
        for (const Akun& a : akun) {
            if (QByteArray(a.tingkat) == "D") b.detail(a.kode, a.grup, 0, a.nama);
            else b.induk(a.kode, a.grup, a.tingkat, a.nama);
            conn().execute("UPDATE coa SET kode = ?, kode2 = ?, grup2 = ?, grup3 = ? WHERE perkiraan = ?",
                           {a.kode_, a.kode2, a.grup2, a.grup3, a.kode});
        }
        b.laba("03.900");
        const auto j = [&](QDate t, const char* d, const char* k, double x) {
            test::Jurnal(conn(), QStringLiteral("J%1").arg(++nomor_), t).debet(d, x).kredit(k, x).catat();
        };
        j({2024, 3, 1}, "01.100", "04.101", 1000);     // the month's first day
        j({2024, 3, 31}, "01.100", "04.102", 250.5);   // and its last
        j({2024, 3, 15}, "04.101", "01.100", 100);     // revenue taken back
        j({2024, 3, 15}, "06.101", "01.100", 400);
        j({2024, 3, 15}, "01.100", "06.101", 30);      // a cost taken back
        j({2024, 3, 15}, "01.100", "07.101", 75.25);
        j({2024, 3, 15}, "08.101", "01.100", 20);
        j({2024, 3, 15}, "01.100", "04.199", 500);
        j({2024, 3, 20}, "01.100", "03.900", 12345);   // the surplus account moves, unseen
        j({2024, 2, 29}, "01.100", "04.101", 5000);    // the day before the month
        j({2024, 4, 1}, "06.101", "01.100", 9999);     // the day after
        j({2023, 6, 10}, "01.100", "04.102", 700);     // an old year
    }

    // The user's scratch rows, cells joined by '|'.
    QStringList baris(int kolom = 5) {
        QStringList sel;
        for (int i = 1; i <= kolom; ++i) sel << QStringLiteral("T%1").arg(i);
        const ledger::report::Data d = ledger::report::TempReport(conn(), sel).baca();
        QStringList out;
        for (int r = 0; r < d.baris(); ++r) {
            QStringList c;
            for (int i = 0; i < kolom; ++i) c << d.nilai(r, i).toString();
            out << c.join('|');
        }
        return out;
    }
    // The row of account `kode` among the user's rows.
    QString akun(const char* kode) {
        for (const QString& b : baris())
            if (b.section('|', 1, 1) == QLatin1String(kode)) return b;
        return {};
    }
    QStringList buat(const QString& nama, const Parameter& p) {
        ledger::report::buat_laporan(nama, conn(), p);
        return baris();
    }

    int nomor_ = 0;
};

TEST_F(HasilUsahaTest, MonthlyStatementBySection) {
    const QStringList b = buat("DataReport15", {{"bulan", " 3"}, {"tahun", "2024"}});
    const QStringList harap = {
        "PENDAPATAN||||",
        "|04.101|Jasa Pinjaman|900.00|",
        "|04.102|Provisi|250.50|",
        "|04.199|Lain-lain|500.00|",
        "||      TOTAL PENDAPATAN||1650.50",
        "BEBAN OPERASIONAL||||",
        "|06.101|Alat Tulis|370.00|",
        "||      TOTAL BEBAN OPERASIONAL||370.00",
        "||||",
        "||      SISA HASIL USAHA BRUTO||1280.50",
        "PENDAPATAN LAIN-LAIN||||",
        "|07.101|Jasa Giro|75.25|",
        "||      TOTAL PENDAPATAN LAIN-LAIN||75.25",
        "BEBAN LAIN-LAIN||||",
        "|08.101|Biaya Bank|20.00|",
        "||      TOTAL BEBAN LAIN-LAIN||20.00",
        "||||",
        "||      SHU SEBELUM PAJAK||1335.75",
        "||||",
        "||      SISA HASIL USAHA||1335.75",
    };
    EXPECT_EQ(b, harap);

    // The longest names of the chart that comes with a database, and the
    // longest caption, read whole.
    test::Bagan(conn()).detail("04.1205", "PENDAPATAN", 0, "Pendapatan Jasa Penyaluran Kredit Program");
    conn().execute("UPDATE coa SET kode = 'r', kode2 = 'a', grup3 = 'JASA D''ANGGOTA' WHERE perkiraan = '04.1205'");
    conn().execute("UPDATE psak SET sak = 'PENDAPATAN LAIN-LAIN' WHERE grup = 'PENDAPATAN'");
    for (const char* nama : {"DataReport15", "DataReport16", "DataReport17"}) {
        ledger::report::Laporan lap = ledger::report::buat_laporan(
            nama, conn(), {{"bulan", " 3"}, {"tahun", "2024"}, {"bulan1", " 2"}, {"tahun1", "2024"}, {"bulan2", " 3"}, {"tahun2", "2024"}});
        EXPECT_EQ(lap.teks_terpotong(), QStringList()) << nama;
    }
}

TEST_F(HasilUsahaTest, PeriodsCountTheirOwnLinesOnly) {
    struct Kasus {
        const char* nama;
        Parameter p;
        const char *jasa, *provisi, *alat_tulis;
    };
    const Kasus kasus[] = {
        // Both ends of a range are counted.
        {"DataReport15Periode", {{"dari", "01/03/2024"}, {"tanggal", "31/03/2024"}}, "900.00", "250.50", "370.00"},
        {"DataReport15Periode", {{"dari", "02/03/2024"}, {"tanggal", "30/03/2024"}}, "-100.00", "0.00", "370.00"},
        // A from-date after the to-date counts nothing.
        {"DataReport15Periode", {{"dari", "31/03/2024"}, {"tanggal", "01/03/2024"}}, "0.00", "0.00", "0.00"},
        // Up to a date: every earlier year too, nothing after.
        {"DataReport15Tahunan", {{"tanggal", "31/03/2024"}}, "5900.00", "950.50", "370.00"},
        {"DataReport15Tahunan", {{"tanggal", "31/12/2024"}}, "5900.00", "950.50", "10369.00"},
        // A month without lines.
        {"DataReport15", {{"bulan", " 1"}, {"tahun", "2024"}}, "0.00", "0.00", "0.00"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(std::string(k.nama) + " " + k.p.value("dari").toString().toStdString() + " " +
                     k.p.value("tanggal").toString().toStdString());
        buat(k.nama, k.p);
        EXPECT_EQ(akun("04.101").section('|', 3, 3), k.jasa);
        EXPECT_EQ(akun("04.102").section('|', 3, 3), k.provisi);
        EXPECT_EQ(akun("06.101").section('|', 3, 3), k.alat_tulis);
    }
    // Up to the year's end the costs exceed the revenue: the surplus lines
    // print in brackets.
    ledger::report::Laporan lap =
        ledger::report::buat_laporan("DataReport15Tahunan", conn(), {{"tanggal", "31/12/2024"}});
    EXPECT_EQ(baris()[9], "||      SISA HASIL USAHA BRUTO||-3018.50");
    EXPECT_TRUE(lap.rekam().teks(0).contains("(3.018,50)")) << lap.rekam().daftar().toStdString();
    EXPECT_EQ(lap.rekam().teks(0, "Label6"), "Laporan Perhitungan Hasil Usaha Tahunan");
    EXPECT_EQ(lap.rekam().teks(0, "Label11"), "Hingga ");
    EXPECT_EQ(lap.rekam().teks(0, "Label14"), "31/12/2024");
}

TEST_F(HasilUsahaTest, ComparativeColumnsComeFromTheirOwnPeriod) {
    // Second period (March) in T4, first (February) in T5.
    buat("DataReport16", {{"bulan1", " 2"}, {"tahun1", "2024"}, {"bulan2", " 3"}, {"tahun2", "2024"}});
    EXPECT_EQ(akun("04.101"), "|04.101|Jasa Pinjaman|900.00|5000.00");
    EXPECT_EQ(akun("06.101"), "|06.101|Alat Tulis|370.00|0.00");
    EXPECT_EQ(baris()[4], "||      TOTAL PENDAPATAN|1650.50|5000.00");
    EXPECT_EQ(baris().last(), "||      SISA HASIL USAHA|1335.75|5000.00");

    // The same month twice: two equal columns on every line with amounts.
    for (const QString& b : buat("DataReport16", {{"bulan1", " 3"}, {"tahun1", "2024"}, {"bulan2", " 3"}, {"tahun2", "2024"}}))
        EXPECT_EQ(b.section('|', 3, 3), b.section('|', 4, 4)) << b.toStdString();

    // Up to two days: a line on or before the earlier day counts in both.
    buat("DataReport16Tahunan", {{"tanggal1", "29/02/2024"}, {"tanggal2", "31/03/2024"}});
    EXPECT_EQ(akun("04.102"), "|04.102|Provisi|950.50|700.00");
    EXPECT_EQ(akun("04.101"), "|04.101|Jasa Pinjaman|5900.00|5000.00");
}

TEST_F(HasilUsahaTest, ComparativeHeadingsNameEachPeriod) {
    ledger::report::Laporan bulan = ledger::report::buat_laporan(
        "DataReport16", conn(), {{"bulan1", " 2"}, {"tahun1", " 2024"}, {"bulan2", " 3"}, {"tahun2", " 2024"}});
    const ledger::report::Rekaman r = bulan.rekam();
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Perhitungan Hasil Usaha Bulanan Komparatif");
    EXPECT_EQ(r.teks(0, "Label14"), "29/02/2024 dan 31/03/2024");
    EXPECT_EQ(r.teks(0, "Label1"), " 2/ 2024");
    EXPECT_EQ(r.teks(0, "Label9"), " 3/ 2024");

    ledger::report::Laporan tahun = ledger::report::buat_laporan(
        "DataReport16Tahunan", conn(), {{"tanggal1", "29/02/2024"}, {"tanggal2", "31/03/2024"}});
    const ledger::report::Rekaman t = tahun.rekam();
    EXPECT_EQ(t.teks(0, "Label14"), "29/02/2024 dan 31/03/2024");
    EXPECT_EQ(t.teks(0, "Label1"), "29/02/2024");
    EXPECT_EQ(t.teks(0, "Label9"), "31/03/2024");
}

TEST_F(HasilUsahaTest, GroupStatementDropsOrphansAndCountsSharedNamesTwice) {
    ledger::report::buat_laporan("DataReport17", conn(), {{"bulan", " 3"}, {"tahun", "2024"}});
    const QStringList harap = {
        "PENDAPATAN||||||",
        "|||||PENDAPATAN USAHA|",
        "||||||JASA D'ANGGOTA",
        "|04.101|Jasa Pinjaman|900.00|||",
        "|04.102|Provisi|250.50|||",
        "||||1150.50||TOTAL JASA D'ANGGOTA",
        "||      TOTAL PENDAPATAN||1150.50||",
        "BEBAN OPERASIONAL||||||",
        "|||||BIAYA OPERASIONAL|",
        "||||||BIAYA KANTOR",
        "|06.101|Alat Tulis|370.00|||",
        "||||370.00||TOTAL BIAYA KANTOR",
        "||||||BIAYA KANTOR",
        "|06.101|Alat Tulis|370.00|||",
        "||||370.00||TOTAL BIAYA KANTOR",
        "||      TOTAL BEBAN OPERASIONAL||740.00||",
        "||||||",
        "||      SISA HASIL USAHA BRUTO||410.50||",
        // e has no group account: nothing; f's only sub-group has no account.
        "BEBAN LAIN-LAIN||||||",
        "|||||BIAYA NON OPERASIONAL|",
        "||      TOTAL BEBAN LAIN-LAIN||0.00||",
        "||||||",
        "||      SHU SEBELUM PAJAK||410.50||",
        "PAJAK||||||",
        "||      TOTAL PAJAK||0.00||",
        "||||||",
        "||      SISA HASIL USAHA||410.50||",
    };
    EXPECT_EQ(baris(7), harap);
}

TEST_F(HasilUsahaTest, RowsReplaceTheUsersOwnOnlyAndTheBarCoversTheWork) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama'), ('01', 'lama')");
    std::vector<std::pair<int, int>> langkah;
    tulis_hasil_usaha(conn(), {{QDate(2024, 3, 1), QDate(2024, 3, 31)}},
                      [&](int selesai, int total) { langkah.emplace_back(selesai, total); });
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02' AND T1 = 'lain'").toInt(), 1);
    EXPECT_FALSE(baris().contains("lama||||"));
    // Two earlier rows, six accounts, and five.
    ASSERT_FALSE(langkah.empty());
    for (size_t i = 0; i < langkah.size(); ++i) {
        EXPECT_EQ(langkah[i].second, 13);
        if (i) EXPECT_GE(langkah[i].first, langkah[i - 1].first);
    }
    EXPECT_EQ(langkah.back().first, 8);

    // The group statement counts group accounts (four) after the twenty
    // rows just written.
    langkah.clear();
    tulis_hasil_usaha_grup(conn(), {QDate(2024, 3, 1), QDate(2024, 3, 31)},
                           [&](int selesai, int total) { langkah.emplace_back(selesai, total); });
    ASSERT_FALSE(langkah.empty());
    EXPECT_EQ(langkah.back(), std::pair(24, 29));
}

TEST_F(HasilUsahaTest, FormsPreviewOrFailWithNothingWritten) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('01', 'lama')");
    auto* f = qobject_cast<Flaporan*>(core::buka_form_mode("Flaporan", "Command4"));
    ASSERT_NE(f, nullptr);
    f->Combo1->setCurrentText(" 3");
    f->Combo2->setCurrentText("2024");

    // A month the form cannot read: refused, nothing written.
    f->Combo1->setCurrentText("13");
    f->tombol.at("Command4")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_NE(prompter_.last().text, ledger::report::kGagal4);
    EXPECT_EQ(baris(), QStringList{"lama||||"});

    // A section with accounts but no caption: the build fails whole.
    prompter_.clear();
    f->Combo1->setCurrentText(" 3");
    conn().execute("DELETE FROM psak WHERE grup = 'BIAYA LAIN'");
    f->tombol.at("Command4")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, ledger::report::kGagal4);
    EXPECT_EQ(baris(), QStringList{"lama||||"});
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_TRUE(f->tombol.at("Command4")->isEnabled());

    // With the caption back, the preview comes and the rows are there.
    prompter_.clear();
    conn().execute("INSERT INTO psak (grup, sak) VALUES ('BIAYA LAIN', 'BEBAN LAIN-LAIN')");
    f->tombol.at("Command4")->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Perhitungan Hasil Usaha"});
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(baris().size(), 20);

    // The group statement from the same form, the period ones from the day
    // form, the comparative ones from the two-period form.
    f->tombol.at("btnrlsubgrup")->click();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    auto* f4 = qobject_cast<Flaporan4*>(core::buka_form_mode("Flaporan4", "brlharian", "Label2,DTPicker2,Text2"));
    ASSERT_NE(f4, nullptr);
    f4->Text2->setText("01/03/2024");
    f4->Text1->setText("31/03/2024");
    f4->tombol.at("brlharian")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(akun("04.101"), "|04.101|Jasa Pinjaman|900.00|");
    f4->Text1->setText("31/02/2024");
    f4->tombol.at("brltahunan")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(prompter_.last().text, "Tanggal tidak valid !");
    auto* f9 = qobject_cast<FLaporan9*>(core::buka_form_mode("FLaporan9", "Command3"));
    ASSERT_NE(f9, nullptr);
    f9->Combo1->setCurrentText(" 2");
    f9->Combo2->setCurrentText("2024");
    f9->Combo3->setCurrentText(" 3");
    f9->Combo4->setCurrentText("2024");
    f9->tombol.at("Command3")->click();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul.last(), "Perhitungan Hasil Usaha Komparatif");
    EXPECT_EQ(akun("04.101"), "|04.101|Jasa Pinjaman|900.00|5000.00");
    ui::forms().closeAll();
}

TEST_F(HasilUsahaTest, TheBrowserOpensEachVariantWithItsBoxes) {
    auto* katalog = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(katalog, nullptr);
    katalog->jalankan("a12");
    auto* f4 = qobject_cast<Flaporan4*>(ui::forms().existing("Flaporan4"));
    ASSERT_NE(f4, nullptr);
    EXPECT_TRUE(f4->Text2->isHidden());
    katalog->jalankan("a24");
    EXPECT_FALSE(f4->Text2->isHidden());
    EXPECT_FALSE(f4->Label2->isHidden());

    katalog->jalankan("a22");
    auto* f9 = qobject_cast<FLaporan9*>(ui::forms().existing("FLaporan9"));
    ASSERT_NE(f9, nullptr);
    EXPECT_FALSE(f9->Frame6->isHidden());
    katalog->jalankan("a19");
    EXPECT_TRUE(f9->Frame6->isHidden());
    EXPECT_TRUE(prompter_.shown.empty());
    ui::forms().closeAll();
}

}  // namespace
}  // namespace hasil_usaha_test
