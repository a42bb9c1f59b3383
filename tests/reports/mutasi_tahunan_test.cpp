// The annual statements of changes in equity and in financial position
// against figures worked by hand on a chart with every group and a journal
// over 2023, 2024 and one line in 2025; today is 15 March 2024.
#include "core/error.h"
#include "core/shell/menu.h"
#include "ledger/report/registry.h"
#include "reports/bagan_laporan.h"
#include "reports/kode_laporan.h"
#include "reports/laporan_form.h"
#include "reports/mutasi_tahunan.h"
#include "support/builders.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QPushButton>

namespace mutasi_tahunan_test {
namespace {

using namespace reports;
using ledger::report::Data;

class MutasiTahunan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("01.200", "AKTIVA", 0, "Piutang")
            .detail("01.300", "AKTIVA", 0, "Bank")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.100", "MODAL", 0, "Simpanan Pokok")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("05.100", "HPP", 0, "Harga Pokok")
            .detail("06.100", "BIAYA", 0, "Alat Tulis")
            .detail("07.100", "PENDAPATAN LAIN", 0, "Bunga Bank")
            .detail("08.100", "BIAYA LAIN", 0, "Administrasi Bank")
            .detail("09.100", "PAJAK", 0, "Pajak")
            .laba("03.900");
        test::bagian_laporan(conn());
        const auto j = [&](const char* nomor, QDate t, const char* d, const char* k, double x) {
            test::jurnal_dua(conn(), nomor, t, d, k, x);
        };
        // 2023: a surplus of 300,000 + 20,000 - 50,000 - 80,000 - 10,000 - 5,000 = 175,000.
        j("J1", {2023, 1, 10}, "01.100", "03.100", 1000000);
        j("J2", {2023, 3, 1}, "01.200", "01.100", 400000);
        j("J3", {2023, 5, 1}, "01.100", "01.300", 60000);  // the bank overdrawn
        j("J4", {2023, 6, 1}, "01.100", "04.100", 300000);
        j("J5", {2023, 7, 1}, "05.100", "01.100", 50000);
        j("J6", {2023, 8, 1}, "06.100", "01.100", 80000);
        j("J7", {2023, 9, 1}, "01.100", "07.100", 20000);
        j("J8", {2023, 10, 1}, "08.100", "01.100", 10000);
        j("J9", {2023, 11, 1}, "09.100", "01.100", 5000);
        j("J10", {2023, 12, 1}, "01.100", "02.100", 200000);
        // 2024: a surplus of 150,000 - 30,000 = 120,000.
        j("K1", {2024, 1, 15}, "03.900", "03.100", 100000);  // the result account debited
        j("K2", {2024, 2, 10}, "01.100", "04.100", 150000);
        j("K3", {2024, 2, 20}, "06.100", "01.100", 30000);
        j("K4", {2024, 2, 25}, "02.100", "01.100", 250000);
        j("K5", {2024, 3, 1}, "01.300", "01.100", 100000);
        // After the end of 2024: only the running totals hold it.
        j("K6", {2025, 1, 5}, "01.100", "04.100", 9);
    }

    // account -> debet3/kredit3/debet2/kredit2/debet/kredit as shown.
    static std::map<QString, QString> baris(const Data& d) {
        std::map<QString, QString> out;
        for (int r = 0; r < d.baris(); ++r) {
            QStringList v;
            for (const char* k : {"debet3", "kredit3", "debet2", "kredit2", "debet", "kredit"})
                v << QString::number(d.nilai(r, d.indeks(k)).toDouble(), 'f', 2);
            out[d.nilai(r, d.indeks("perkiraan")).toString()] = v.join("/");
        }
        return out;
    }
    Data tahunan(Tahunan t, int bulan, int tahun) {
        return data_mutasi_tahunan(hitung_mutasi_tahunan(conn(), {bulan, tahun}, core::hari_ini(), t), t);
    }
};

// 2024 with the month box left at May: the closing from the journal to the
// end of 2024 (2025's line left out), the surplus of all years on the result
// account: revenue 470,000 less cost of goods 50,000 and expenses 125,000.
TEST_F(MutasiTahunan, PositionOfTheCurrentYearWithAnotherMonthRunsOnTheJournal) {
    const std::map<QString, QString> harap = {
        {"01.100", "1035000.00/0.00/150000.00/380000.00/805000.00/0.00"},
        {"01.200", "400000.00/0.00/0.00/0.00/400000.00/0.00"},
        // A debit-normal opening below zero stands on the credit side.
        {"01.300", "0.00/60000.00/100000.00/0.00/40000.00/0.00"},
        // Credit-normal, closing on the debit side; the opening still a credit.
        {"02.100", "0.00/200000.00/250000.00/0.00/50000.00/0.00"},
        {"03.100", "0.00/1000000.00/0.00/100000.00/0.00/1100000.00"},
        // The result account by its own lines alone (K1), as on the trial
        // balance: the result is in the accounts listed beside it.
        {"03.900", "0.00/0.00/100000.00/0.00/100000.00/0.00"},
        {"04.100", "0.00/300000.00/0.00/150000.00/0.00/450000.00"},
        {"05.100", "50000.00/0.00/0.00/0.00/50000.00/0.00"},
        {"06.100", "80000.00/0.00/30000.00/0.00/110000.00/0.00"},
        {"07.100", "0.00/20000.00/0.00/0.00/0.00/20000.00"},
        {"08.100", "10000.00/0.00/0.00/0.00/10000.00/0.00"},
        {"09.100", "5000.00/0.00/0.00/0.00/5000.00/0.00"}};
    const Data d = tahunan(Tahunan::Posisi, 5, 2024);
    EXPECT_EQ(baris(d), harap);

    // The result account: its own debit, the year's surplus as its credit
    // movement, all years' surplus as its closing credit; its opening is 2023's surplus.
    EXPECT_EQ(baris(tahunan(Tahunan::Modal, 5, 2024)).at("03.900"),
              "0.00/175000.00/100000.00/120000.00/100000.00/295000.00");

    // Sections by code, each (code, group, caption) together, accounts by number.
    QStringList urut;
    for (int r = 0; r < d.baris(); ++r) urut << d.nilai(r, d.indeks("perkiraan")).toString();
    EXPECT_EQ(urut, (QStringList{"01.100", "01.200", "01.300", "02.100", "03.100", "03.900", "04.100", "05.100",
                                 "06.100", "07.100", "08.100", "09.100"}));
}

// With today's month in the box the closing is the running totals: 2025's 9
// counts, and no surplus is put on the result account: its closing is its
// own running totals netted (its own debit 100,000 against its credit total,
// the running result of all years 295,009); the opening is what is left
// once the year's movement is taken off: 195,009 - (120,000 - 100,000).
TEST_F(MutasiTahunan, CurrentYearWithTodaysMonthClosesOnTheRunningTotals) {
    const auto p = baris(tahunan(Tahunan::Posisi, 3, 2024));
    EXPECT_EQ(p.at("01.100"), "1035009.00/0.00/150000.00/380000.00/805009.00/0.00");
    EXPECT_EQ(p.at("04.100"), "0.00/300009.00/0.00/150000.00/0.00/450009.00");
    EXPECT_EQ(p.at("01.300"), "0.00/60000.00/100000.00/0.00/40000.00/0.00");
    const auto m = baris(tahunan(Tahunan::Modal, 3, 2024));
    EXPECT_EQ(m.at("03.900"), "0.00/175009.00/100000.00/120000.00/0.00/195009.00");
    EXPECT_EQ(m.at("03.100"), "0.00/1000000.00/0.00/100000.00/0.00/1100000.00");
}

// An earlier year: the month box plays no part; the closing runs to 31
// December from the first line on, the year's and all years' surplus alike.
TEST_F(MutasiTahunan, EarlierYearAndYearsWithoutOrAfterLines) {
    for (int bulan : {3, 12}) {
        const auto m = baris(tahunan(Tahunan::Modal, bulan, 2023));
        EXPECT_EQ(m, (std::map<QString, QString>{{"03.100", "0.00/0.00/0.00/1000000.00/0.00/1000000.00"},
                                                 {"03.900", "0.00/0.00/0.00/175000.00/0.00/175000.00"}}))
            << bulan;
        EXPECT_EQ(baris(tahunan(Tahunan::Posisi, bulan, 2023)).at("01.100"),
                  "0.00/0.00/1580000.00/545000.00/1035000.00/0.00");
    }
    // No line up to the end of 2022: all zero, no surplus.
    for (const auto& [akun, nilai] : baris(tahunan(Tahunan::Modal, 1, 2022)))
        EXPECT_EQ(nilai, "0.00/0.00/0.00/0.00/0.00/0.00") << akun.toStdString();
    // 2026 has no line: no movement, no surplus movement, the closing of all years.
    const auto m26 = baris(tahunan(Tahunan::Modal, 1, 2026));
    EXPECT_EQ(m26.at("03.900"), "0.00/195009.00/0.00/0.00/100000.00/295009.00");
}

TEST_F(MutasiTahunan, EquityListsThe03AccountsWithTheResultAccountByGroup) {
    // A "03" account of another caption and section comes in its own group
    // after the first.
    conn().execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat, kode2, sak) "
                   "VALUES ('03.050', 'Cadangan', 'MODAL', 'D', '0', 'CADANGAN')");
    const Data d = tahunan(Tahunan::Modal, 5, 2024);
    QStringList urut;
    for (int r = 0; r < d.baris(); ++r)
        urut << d.nilai(r, d.indeks("sak")).toString() + " " + d.nilai(r, d.indeks("perkiraan")).toString();
    EXPECT_EQ(urut, (QStringList{"CADANGAN 03.050", "EKUITAS 03.100", "EKUITAS 03.900"}));
}

TEST_F(MutasiTahunan, MissingDetailOrResultAccountStopsWithAMessage) {
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('X', '2024-02-02', '01.999', 5, 0)");
    try {
        tahunan(Tahunan::Posisi, 5, 2024);
        FAIL() << "a line of no detail account was taken";
    } catch (const core::UserError& e) {
        EXPECT_TRUE(e.text().contains("01.999")) << e.text().toStdString();
    }
    conn().execute("DELETE FROM djurnal WHERE nomor = 'X'");
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    for (int bulan : {3, 5}) EXPECT_THROW(tahunan(Tahunan::Modal, bulan, 2024), core::UserError) << bulan;
}

TEST_F(MutasiTahunan, NothingIsWrittenToTheChart) {
    const auto coa = [&] {
        QStringList rows;
        auto q = conn().query("SELECT perkiraan, debet1, kredit1, saldo1, debet, kredit, saldo, debet2, kredit2, "
                              "saldo2, debet3, kredit3, saldo3 FROM coa ORDER BY perkiraan");
        while (q.next()) {
            QStringList v;
            for (int c = 0; c < 13; ++c) v << q.value(c).toString();
            rows << v.join('|');
        }
        return rows;
    };
    const QStringList sebelum = coa();
    for (const char* nama : {"PerubahanModal", "MutasiTahunan"})
        for (const char* bulan : {" 3", " 5"})
            ledger::report::buat_laporan(nama, conn(), {{"bulan", bulan}, {"tahun", "2024"}}).rekam();
    EXPECT_EQ(coa(), sebelum);
}

TEST(MutasiTahunanLabel, ByStatementAndPeriod) {
    const QDate hari_ini(2024, 3, 15);
    const QString hari = label_akhir_bulan(" 3", {3, 2024}, hari_ini, {});
    ASSERT_TRUE(hari.endsWith('-'));
    struct Kasus {
        Tahunan t;
        Periode p;
        QString harap;
    } kasus[] = {
        {Tahunan::Modal, {3, 2024}, "Tahun"},   {Tahunan::Modal, {5, 2023}, "Tahun"},
        {Tahunan::Posisi, {3, 2024}, hari},     {Tahunan::Posisi, {5, 2024}, "31 Des"},
        {Tahunan::Posisi, {3, 2023}, "31 Des"}, {Tahunan::Posisi, {2, 2024}, "31 Des"},  // no "28 Feb" in a leap year
    };
    for (const Kasus& k : kasus)
        EXPECT_EQ(label_mutasi_tahunan(k.t, k.p, hari_ini), k.harap) << k.p.bulan << "/" << k.p.tahun;
}

TEST_F(MutasiTahunan, PagesCarryTitleLabelsAndTotals) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto modal = ledger::report::buat_laporan("PerubahanModal", conn(), {{"bulan", " 5"}, {"tahun", " 2024"}});
    const auto r = modal.rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label6"), "Perubahan Modal (Ekuitas) Tahunan");
    EXPECT_EQ(r.teks(0, "Label12"), "Tahun");
    EXPECT_EQ(r.teks(0, "Label14"), " 2024");
    // The report totals of 03.100 and 03.900.
    EXPECT_EQ(r.teks(0, "Function8"), "1.175.000,00");
    EXPECT_EQ(r.teks(0, "Function10"), "220.000,00");
    EXPECT_EQ(r.teks(0, "Function12"), "1.395.000,00");
    auto posisi = ledger::report::buat_laporan("MutasiTahunan", conn(), {{"bulan", " 5"}, {"tahun", "2024"}});
    const auto p = posisi.rekam();
    EXPECT_EQ(p.teks(0, "Label6"), "Mutasi Posisi Keuangan Tahunan");
    EXPECT_EQ(p.teks(0, "Label12"), "31 Des");
    // Both codes open the statement form in year mode.
    for (const char* kode : {"a16", "a17"}) {
        const BarisKode* b = cari_kode(kode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(QString(b->form), "Flaporan");
        EXPECT_EQ(QString(b->sembunyi), "Frame2");
    }
}

// The year box alone: the month box keeps today's month, so the current
// year closes on the running totals. Without the 'rl' link the statement
// says so and shows nothing.
TEST_F(MutasiTahunan, TheStatementFormPreviewsTheChosenYear) {
    masuk("01", "BUDI");
    auto* f = qobject_cast<Flaporan*>(core::buka_form_mode("Flaporan", "btnperubahanmodal"));
    ASSERT_NE(f, nullptr);
    QPushButton* ok = f->tombol.at("btnperubahanmodal");
    EXPECT_FALSE(ok->isHidden());
    f->Combo2->setCurrentText(" 2023");
    ok->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Neraca Lajur"});
    EXPECT_TRUE(prompter_.shown.empty());

    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    ok->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_TRUE(prompter_.lastText().contains("rl")) << prompter_.lastText().toStdString();
    ui::forms().closeAll();
}

}  // namespace
}  // namespace mutasi_tahunan_test
