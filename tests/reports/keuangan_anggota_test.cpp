// The member bill and position lists: which members each lists, the rounding
// to hundreds and what stays exact, the sub-sector groups and sums, the
// browser's and the sector form's runs, and a failure leaving the scratch
// rows as they were.
#include "core/helpers.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/katalog_form.h"
#include "reports/keuangan_anggota.h"
#include "reports/langkah.h"
#include "reports/laporan7.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekaman.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

namespace keuangan_anggota_test {
namespace {

using ledger::report::Laporan;

// Stores members with known amounts, builds the lists by their registered names and compares three
// views of the result: the report's data, its rendered text and the rows left in temp_report.
// Amounts are raised to hundreds when the question parameter is "genap"; with "ganjil" or no
// answer they stay exact. Later tests drive the lists through the browser and the sector form,
// where the answer to the rounding question is kept between runs, so the order in which codes are
// run matters. Scratch rows belong to the logged-in user, and a run replaces that user's rows
// alone.
class KeuanganAnggota : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
    }
    // Closes previews and forms before the base fixture is taken down, so that no window outlives
    // the test that opened it.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    // The tests fill this by position, so the order of the fields is part of their meaning:
    // {10000, 20030, 0, 30030} is setwajib, angspinj, angsbrg and kewajiban. Reordering them would
    // silently change the test data. Nothing here adds up kewajiban; a test has to give it a
    // fitting total itself.
    struct Tagihan {
        double setwajib = 0, angspinj = 0, angsbrg = 0, kewajiban = 0, potlain = 0, potlain2 = 0, potlain3 = 0,
               simpLain = 0;
    };
    // Name and address are derived from the member number, so an expected text such as "Jl. B-1"
    // identifies the member. Status "a" is the default; tests pass "ta" for an inactive member.
    void anggota(const QString& no, const QString& sektor, const QString& link, const Tagihan& t,
                 const QString& status2 = QStringLiteral("a")) {
        test::Anggota(conn(), no)
            .nama(QStringLiteral("Nama ") + no)
            .sektor(sektor)
            .link(link)
            .status2(status2)
            .set("alamat", QStringLiteral("Jl. ") + no)
            .set("setwajib", t.setwajib)
            .set("angspinj", t.angspinj)
            .set("angsbrg", t.angsbrg)
            .set("kewajiban", t.kewajiban)
            .set("potlain", t.potlain)
            .set("potlain2", t.potlain2)
            .set("potlain3", t.potlain3)
            .set("simpLain", t.simpLain)
            .simpan();
    }
    // Building the report already fills temp_report, which is why some tests query that table
    // right after this call. The sector travels as the choice and the rounding answer as the
    // question; left empty, they stand for no sector and no rounding.
    static Laporan buat(const char* nama, const QString& sektor = {}, const QString& question = {}) {
        return ledger::report::buat_laporan(nama, core::db(),
                                            {{reports::kPilihan, sektor}, {reports::kQuestion, question}});
    }
    // A column that does not exist gives a one-element list with its name, so the comparison fails
    // with a readable text instead of reading at index -1.
    static QVariantList kolom(const Laporan& lap, const char* sel) {
        const auto& d = lap.data();
        const int c = d.indeks(sel);
        if (c < 0) return {QStringLiteral("no cell ") + sel};
        QVariantList out;
        for (int r = 0; r < d.baris(); ++r) out << d.nilai(r, c);
        return out;
    }
    static QStringList teks(Laporan& lap, const char* nama) { return test::teks_semua(lap.rekam(), nama); }
};

// Raising goes up to the next hundred, 118,050 to 118,100, and leaves 118,000 alone. The last two
// cases show that whole rupiah decide: 20,000.4 counts as 20,000 and is kept with its cents, while
// 20,000.6 counts as 20,001 and becomes 20,100.
TEST_F(KeuanganAnggota, GenapRaisesTheInstalmentsAndTheTotalOnly) {
    struct Kasus {
        double masuk, ganjil, genap;
    };
    // An amount that rounds up, one already whole hundreds, one whose whole
    // rupiah are whole hundreds (its cents stay).
    const Kasus kasus[] = {{118050, 118050, 118100}, {118000, 118000, 118000}, {20000.4, 20000.4, 20000.4},
                           {20000.6, 20000.6, 20100}};
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.masuk);
        // Leaves one member per case, so each column below has exactly one value.
        conn().execute("DELETE FROM anggota");
        // The same amount goes into both instalments and into kewajiban, which is therefore not
        // their sum. n5 then shows that the stored total is raised by itself and is not added up
        // again from the raised parts.
        anggota("A-1", "GURU", "SD", {50050, k.masuk, k.masuk, k.masuk, 1050, 20, 30, 40});
        for (const char* q : {"", "ganjil", "genap"}) {
            Laporan lap = buat("TagihanAng", {}, q);
            const double x = QString(q) == "genap" ? k.genap : k.ganjil;
            EXPECT_EQ(kolom(lap, "n3"), QVariantList{x}) << q;
            EXPECT_EQ(kolom(lap, "n4"), QVariantList{x}) << q;
            EXPECT_EQ(kolom(lap, "n5"), QVariantList{x}) << q;
            EXPECT_EQ(kolom(lap, "n2"), QVariantList{50050.0}) << q;  // mandatory savings exact
            // 1,050 + 20 + 30 + 40, which stays 1,140 even for "genap".
            EXPECT_EQ(kolom(lap, "c1"), QVariantList{1140.0}) << q;   // the three deductions and other savings
        }
    }
}

TEST_F(KeuanganAnggota, BillListsSelectAndCaptionAsEachVariantSays) {
    // Stored ahead of A-1, so the expected order below comes from the list and not from the
    // insertion.
    anggota("A-2", "GURU", "SMP", {10000, 0, 0, 10000});
    anggota("A-1", "GURU", "SD", {20000, 0, 0, 20000});
    anggota("A-3", "GURU", "SD", {40000, 0, 0, 40000}, "ta");
    // The apostrophe in the sector name would break a query that pasted the choice into its SQL
    // text unescaped.
    anggota("B-1", "O'Neil", "X", {5000, 0, 0, 5000});

    Laporan semua = buat("TagihanAng");
    EXPECT_EQ(kolom(semua, "T1"), (QVariantList{"A-1", "A-2", "B-1"}));
    EXPECT_EQ(kolom(semua, "T3"), (QVariantList{"GURU", "GURU", "O'Neil"}));
    EXPECT_EQ(kolom(semua, "n1"), (QVariantList{1.0, 2.0, 3.0}));
    const auto r = semua.rekam();
    EXPECT_EQ(r.teks(0, "Label5"), "Daftar Tagihan Anggota");
    EXPECT_EQ(r.teks(0, "Label13"), "Sektor");
    EXPECT_TRUE(test::teks_semua(r, "Label15").isEmpty());  // hidden without a sector
    // 10,000 + 20,000 + 5,000; the 40,000 of the inactive A-3 is left out.
    EXPECT_EQ(teks(semua, "sumn2"), QStringList{"35.000"});

    Laporan sektor = buat("TagihanAngSektor", "O'Neil", "genap");
    // With one sector chosen, the sector moves to the heading and T3 carries the address in its
    // place.
    EXPECT_EQ(kolom(sektor, "T3"), QVariantList{"Jl. B-1"});
    const auto rs = sektor.rekam();
    EXPECT_EQ(rs.teks(0, "Label5"), "Daftar Tagihan Anggota (Pembulatan)");
    EXPECT_EQ(rs.teks(0, "Label13"), "Alamat");
    EXPECT_EQ(rs.teks(0, "Label14"), "Sektor :");
    EXPECT_EQ(rs.teks(0, "Label15"), "O'Neil");

    // A sector whose members are all inactive: no rows, the sector shown.
    anggota("C-1", "KOSONG", "X", {5000, 0, 0, 5000}, "ta");
    for (const char* nama : {"TagihanAngSektor", "TagihanAngSubSek", "LapKeuAngSek", "LapKeuAng1Sek"}) {
        Laporan kosong = buat(nama, "KOSONG");
        EXPECT_EQ(kosong.data().baris(), 0) << nama;
        // Searches the whole rendered text, because the lists do not share one label for the
        // sector: Label15 on the bills, Label25 on the savings positions.
        EXPECT_TRUE(kosong.rekam().daftar().contains("KOSONG")) << nama;
    }
}

TEST_F(KeuanganAnggota, SubSectorDetailSumsRoundedRowsAndTotalsRoundEachSumOnce) {
    anggota("A-2", "GURU", "SD", {10000, 20030, 0, 30030});
    anggota("A-1", "GURU", "SD", {10000, 118050, 0, 128050});
    anggota("A-3", "GURU", "SD", {10000, 10000, 0, 20000}, "ta");  // counted by the totals only
    anggota("A-4", "GURU", "SMP", {10000, 5000, 0, 15000});
    anggota("A-5", "LAIN", "SD", {10000, 5000, 0, 15000});

    Laporan detail = buat("TagihanAngSubSek", "GURU", "genap");
    EXPECT_EQ(kolom(detail, "T1"), (QVariantList{"A-1", "A-2", "A-4"}));
    QVariantList no;
    // Reads the numbers in the order they were written. They run on across the sub-sectors, 1 and
    // 2 in SD and 3 in SMP, instead of starting again in each group.
    for (db::Query q = conn().query("SELECT n1 FROM temp_report WHERE user_id = '01' ORDER BY id"); q.next();)
        no << q.value(0).toDouble();
    EXPECT_EQ(no, (QVariantList{1.0, 2.0, 3.0}));
    EXPECT_EQ(teks(detail, "txtGrup"), (QStringList{"SD", "SMP"}));
    EXPECT_EQ(teks(detail, "grpn3"), (QStringList{"138.200", "5.000"}));  // 118,100 + 20,100
    EXPECT_EQ(detail.rekam().teks(0, "Label5"), "Tagihan Anggota Per Sektor (Detail Sub Sektor) - (Pembulatan)");

    Laporan total = buat("TagihanAngSubSekTotal", "GURU", "genap");
    EXPECT_EQ(kolom(total, "T1"), (QVariantList{"SD", "SMP"}));
    EXPECT_EQ(kolom(total, "n2"), (QVariantList{30000.0, 10000.0}));
    // SD adds 118,050 + 20,030 + 10,000 of the inactive A-3 to 148,080. Raising each member first
    // would give 148,200, so the place of the rounding shows in the result.
    EXPECT_EQ(kolom(total, "n3"), (QVariantList{148100.0, 5000.0}));  // 148,080 raised once
    // The same way, 128,050 + 30,030 + 20,000 = 178,080 becomes 178,100.
    EXPECT_EQ(kolom(total, "n5"), (QVariantList{178100.0, 15000.0}));
    EXPECT_EQ(total.rekam().teks(0, "Label15"), "GURU");
    EXPECT_EQ(buat("TagihanAngSubSekTotal", "GURU").rekam().teks(0, "Label5"),
              "Tagihan Anggota Per Sektor (Total Sub Sektor)");
}

TEST_F(KeuanganAnggota, PositionListsCarryTheStoredColumnsAndTotalLeavesOutTheLaterDeductions) {
    // The stored kewajiban of 999,999 fits none of the other amounts on purpose: if a position
    // list used it as the total, the check of c3 would fail.
    anggota("A-1", "GURU", "SD", {50000, 300000, 100000, 999999, 20000, 15000, 7000, 3000});
    // Has no WHERE clause, so it must run before A-2 is stored; A-2 keeps its own values.
    conn().execute("UPDATE anggota SET Simpanan = 1000, simWajib = 2000, SimPokok = 3000, totsimp = 6000, "
                   "pinjaman = 4000000, PinjBarang = 500000");
    anggota("A-2", "PASAR", "X", {});

    Laporan pinjaman = buat("LapKeuAng1");
    EXPECT_EQ(kolom(pinjaman, "T1"), (QVariantList{"A-1", "A-2"}));
    EXPECT_EQ(kolom(pinjaman, "n2")[0], 4000000.0);
    EXPECT_EQ(kolom(pinjaman, "n3")[0], 500000.0);
    EXPECT_EQ(kolom(pinjaman, "c1")[0], 50000.0);
    EXPECT_EQ(kolom(pinjaman, "c2")[0], 20000.0);
    // 50,000 + 300,000 + 100,000 + 20,000. The 15,000, 7,000 and 3,000 of potlain2, potlain3 and
    // simpLain are not part of it.
    EXPECT_EQ(kolom(pinjaman, "c3")[0], 470000.0);
    EXPECT_EQ(pinjaman.rekam().teks(0, "lblAtas"), "Kewajiban");

    Laporan simpanan = buat("LapKeuAngSek", "GURU");
    EXPECT_EQ(kolom(simpanan, "T1"), QVariantList{"A-1"});
    EXPECT_EQ(kolom(simpanan, "n5"), QVariantList{6000.0});
    // The savings list shares the scratch table but leaves c1 without an amount, although this
    // member's 50,000 appears there in the loan list.
    EXPECT_EQ(conn().scalar("SELECT c1 FROM temp_report WHERE user_id = '01'").toDouble(), 0.0);
    EXPECT_EQ(simpanan.rekam().teks(0, "Label25"), "GURU");
    EXPECT_EQ(simpanan.rekam().teks(0, "Label3"), "Laporan Posisi Simpanan Anggota");
}

TEST_F(KeuanganAnggota, EveryListPrintsNineDigitAmountsAndTheirSumsWhole) {
    // With two members a column of this amount sums to 199,999,998, and a cell that adds four
    // amounts reaches 399,999,996 in a single row. These are the widths the printed fields have to
    // hold.
    const double x = 99999999;
    for (const char* no : {"A-1", "A-2"}) anggota(no, "GURU", "SEKOLAH DASAR NEGERI", {x, x, x, x, x, x, x, x});
    conn().execute("UPDATE anggota SET Simpanan = ?, simWajib = ?, SimPokok = ?, totsimp = ?, pinjaman = ?, "
                   "PinjBarang = ?",
                   {x, x, x, x, x, x});
    for (const char* nama : {"TagihanAng", "TagihanAngSektor", "TagihanAngSubSek", "TagihanAngSubSekTotal", "LapKeuAng",
                             "LapKeuAngSek", "LapKeuAng1", "LapKeuAng1Sek"}) {
        // Both members are in GURU, so passing the sector gives the same two members to lists that
        // do not filter by it.
        Laporan lap = buat(nama, "GURU");
        EXPECT_EQ(lap.teks_terpotong(), QStringList()) << nama;
    }
}

TEST_F(KeuanganAnggota, AnotherUsersRowsStayAndTheBarFollowsTheRows) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('99', 'LAIN'), ('01', 'LAMA')");
    anggota("A", "GURU", "SD", {});
    // Each pass copies the whole table with one more digit on the number, doubling it: nine passes
    // turn 1 member into 512. The digit differs per pass, so no number occurs twice.
    for (int i = 0; i < 9; ++i)  // 512 members
        conn().execute("INSERT INTO anggota (NoAng, nama, sektor, status2) "
                       "SELECT NoAng || ?, nama, sektor, status2 FROM anggota",
                       {QString::number(i)});
    std::vector<std::pair<int, int>> langkah;
    {
        // The callback is tied to this object, and the inner block ends its life before the
        // collected steps are checked.
        reports::PasangLangkah l([&](int done, int total) { langkah.emplace_back(done, total); });
        EXPECT_EQ(buat("LapKeuAng").data().baris(), 512);
    }
    // Two reports for 512 rows, at the half and at the end, each with the rows done and the total.
    EXPECT_EQ(langkah, (std::vector<std::pair<int, int>>{{256, 512}, {512, 512}}));
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '99'").toString(), "LAIN");
    // 512 and not 513: the old row LAMA was removed before the new rows came in.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 512);
}

TEST_F(KeuanganAnggota, TheBrowserListsE2ByItsLastAnswerAndE14E15AtOnce) {
    anggota("A-1", "GURU", "SD", {0, 118050, 0, 118050});
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    QStringList judul;
    ASSERT_EQ(b->jalankan("e2"), reports::Laporan::Hasil::Dijalankan);
    EXPECT_TRUE(prompter_.shown.empty());  // e2 asks nothing
    // No rounding question has been answered yet, so the amount is exact. With a single member the
    // table has one row and needs no filter.
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT n3 FROM temp_report").toDouble(), 118050);
    test::tutup_pratinjau(&judul);
    EXPECT_EQ(judul, QStringList{"Daftar Tagihan Anggota"});

    ASSERT_EQ(b->jalankan("e8"), reports::Laporan::Hasil::Dijalankan);  // Yes: 'genap'
    test::tutup_pratinjau();
    // Drops the question asked by e8, so that the next check sees what e2 itself asks.
    prompter_.clear();
    ASSERT_EQ(b->jalankan("e2"), reports::Laporan::Hasil::Dijalankan);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT n3 FROM temp_report").toDouble(), 118100);
    EXPECT_TRUE(b->P1->isHidden());
    test::tutup_pratinjau();

    for (const char* kode : {"e14", "e15"}) {
        // Emptied for each code, so the size counts one run, and after the loop the list still
        // holds the title of e15.
        judul.clear();
        ASSERT_EQ(b->jalankan(kode), reports::Laporan::Hasil::Dijalankan);
        test::tutup_pratinjau(&judul);
        EXPECT_EQ(judul.size(), 1) << kode;
    }
    EXPECT_EQ(judul, QStringList{"Laporan Posisi Pinjaman dan Kewajiban Anggota"});
}

TEST_F(KeuanganAnggota, TheSectorFormBuildsFromItsAnswerAndAFailureLeavesTheRowsAsTheyWere) {
    anggota("A-1", "GURU", "SD", {0, 118050, 0, 118050});
    anggota("A-2", "GURU", "SD", {0, 10000, 0, 10000}, "ta");
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    prompter_.defaultAnswer = true;
    ASSERT_EQ(b->jalankan("e23"), reports::Laporan::Hasil::Dijalankan);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().title, "Konfirmasi Pembulatan Tagihan Anggota");
    auto* f = qobject_cast<reports::FLaporan7*>(ui::forms().existing("FLaporan7"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo5->currentText(), "GURU");
    f->tombol.at("cmdtagangsubsektotal")->click();
    QStringList judul;
    test::tutup_pratinjau(&judul);
    EXPECT_EQ(judul, QStringList{"Daftar Tagihan Anggota Sub Sektor (Total)"});
    // 118,050 + 10,000 of the inactive A-2 = 128,050, raised once to 128,100.
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT n3 FROM temp_report").toDouble(), 128100);  // both members, raised
    EXPECT_TRUE(f->P1->isHidden());

    // e13 reads the same answer and asks nothing.
    prompter_.clear();
    ASSERT_EQ(b->jalankan("e13"), reports::Laporan::Hasil::Dijalankan);
    // Uses the form that e23 opened, which is still there. This list takes active members only, so
    // its one row is 118,050 raised to 118,100, the value the failures below must leave behind.
    f->tombol.at("Command10")->click();
    test::tutup_pratinjau();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT n3 FROM temp_report").toDouble(), 118100);

    // A list that cannot be read: its message, no preview, the last rows kept.
    conn().execute("ALTER TABLE anggota RENAME TO anggota_lama");
    // Pairs each button with its message. The texts differ between the lists, so a button that
    // reported through another list's message would be noticed.
    const struct {
        const char* tombol;
        const char* pesan;
    } gagal[] = {{"cmdtagangsubsektotal", ledger::report::kGagal4}, {"cmdtagangsubsek", ledger::report::kGagal4},
                 {"Command10", ledger::report::kGagal5}};
    for (const auto& g : gagal) {
        prompter_.clear();
        judul.clear();
        // click() also works on a button that is not shown, so the detail list can be run although
        // its own code was not opened here.
        f->tombol.at(g.tombol)->click();
        test::tutup_pratinjau(&judul);
        EXPECT_TRUE(judul.isEmpty()) << g.tombol;
        ASSERT_EQ(prompter_.shown.size(), 1u) << g.tombol;
        EXPECT_EQ(prompter_.last().text, g.pesan);
        EXPECT_DOUBLE_EQ(conn().scalar("SELECT n3 FROM temp_report").toDouble(), 118100);
    }
}

}  // namespace
}  // namespace keuangan_anggota_test
