// The member lists: the member list, the financial slip against hand-worked
// figures, the SHU lists of all members and of one sector, each leaving in
// `temp_report` exactly its own rows of the current user; the browser's and
// the sector form's failures; the sector lists' pages as golden files.
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "reports/daftar_anggota.h"
#include "reports/katalog_form.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekaman.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

namespace daftar_anggota_test {
namespace {

using namespace reports;
using ledger::report::Laporan;
using ledger::report::Rekaman;
using test::teks_semua;

// Fixture for the member lists: four members in two sectors, one of them inactive, with user 01
// logged in and two rows of user 02 already in `temp_report`. Each test builds a report, reads the
// recorded page texts, then calls baris_sendiri() to see what the run left in the table.
class DaftarAnggota : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        conn().execute("UPDATE perusahaan SET nama = 'KSP Maju Bersama'");
        // Out of number order on purpose.
        anggota("A-03", "Joko", "PASAR 'A'", "a", "2023-08-17").set({{"shupin", 0}, {"shusim", 0}}).simpan();
        // The member with the hand-worked figures. The amounts depend on each other: 2,000,000 +
        // 500,000 = 2,500,000 in loans and 300,000 + 120,000 + 50,000 = 470,000 in savings, so
        // change them together. The cents in the two shares show which reports print them and
        // which round.
        anggota("A-01", "Siti", "PASAR 'A'", "a", "2022-01-05")
            .set({{"totpin", 2500000},
                  {"pinjaman", 2000000},
                  {"PinjBarang", 500000},
                  {"potlain", 20000},
                  {"potlain2", 15000},
                  {"potlain3", 0},
                  {"simpLain", 10000},
                  {"kewajiban", 1234567.5},
                  {"Simpanan", 300000},
                  {"simWajib", 120000},
                  {"SimPokok", 50000},
                  {"totsimp", 470000},
                  {"angspinj", 250000},
                  {"angsbrg", 60000},
                  {"setwajib", 25000},
                  {"shupin", 75000.25},
                  {"shusim", 12500.5},
                  {"totalangsur", 900000}})
            .simpan();
        // Active but in another sector: the lists of all members must carry A-02, the lists of
        // PASAR 'A' must not.
        anggota("A-02", "Rina", "GURU", "a", "2023-02-14").set({{"shupin", 40000}, {"shusim", 10000}}).simpan();
        // Status 'ta' with a share of 5,000: left out of the member list, the slip and the loan
        // interest list, but kept by the sector distribution form, which takes members of any
        // status.
        anggota("A-04", "Agus", "PASAR 'A'", "ta", "2021-03-01")
            .set({{"shupin", 5000}, {"shusim", 0}, {"SimPokok", 50000}})
            .simpan();
        // Another workstation's rows of some other report.
        conn().execute("INSERT INTO temp_report (user_id, T1, n1) VALUES ('02', 'X-1', 5), ('02', 'X-2', 6)");
    }
    // Runs also after a failed ASSERT, which leaves the test body before its own closing calls, so
    // no preview or form is carried into the next test.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    // Returns the builder unsaved: the caller adds its amounts and must end with simpan(). The
    // phone is derived from the number, 0271-A-01 for A-01, which the member list test expects
    // back. The parameter `masuk` is the registration date and hides the login call of that name
    // used in SetUp.
    test::Anggota anggota(const char* NoAng, const char* nama, const char* sektor, const char* status2,
                          const char* masuk) {
        test::Anggota a(conn(), NoAng);
        a.nama(nama).sektor(sektor).status2(status2).set({{"tgl_registrasi", masuk}, {"telp", QString("0271-") + NoAng}});
        return a;
    }
    // The user's rows as "T1" lists, and that the other user's two stayed.
    QStringList baris_sendiri() {
        // EXPECT and not ASSERT, since ASSERT can only stand in a function returning void.
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 2);
        QStringList out;
        // In id order, so that a comparison covers the order of the rows as well as which members
        // they name.
        db::Query q = conn().query("SELECT T1 FROM temp_report WHERE user_id = '01' ORDER BY id");
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    // `Laporan` here is the report class from ledger::report; the using-declaration hides the
    // browser form of the same name, which the last test therefore writes as reports::Laporan. A
    // non-empty teks_terpotong() fails the test, but the report is still recorded.
    static Rekaman rekam(Laporan lap) {
        EXPECT_EQ(lap.teks_terpotong(), QStringList());
        return lap.rekam();
    }
};

TEST_F(DaftarAnggota, MemberListShowsTheActiveMembersByNumberWithTheShortDate) {
    std::vector<std::pair<int, int>> langkah;
    const Rekaman r = rekam(laporan_daftar_anggota(conn(), [&](int d, int t) { langkah.push_back({d, t}); }));
    // A-03 was saved first and comes last, so the order is the report's own; A-04 is inactive.
    EXPECT_EQ(teks_semua(r, "T1"), (QStringList{"A-01", "A-02", "A-03"}));
    EXPECT_EQ(teks_semua(r, "n1"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(teks_semua(r, "T3"), (QStringList{"PASAR 'A'", "GURU", "PASAR 'A'"}));
    EXPECT_EQ(teks_semua(r, "T4"), (QStringList{"0271-A-01", "0271-A-02", "0271-A-03"}));
    // The month in the program's (Indonesian) locale.
    EXPECT_EQ(teks_semua(r, "T5"), (QStringList{"05-Jan-22", "14-Feb-23", "17-Agu-23"}));
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Maju Bersama");
    EXPECT_EQ(r.teks(0, "Label4"), "Daftar Anggota");
    EXPECT_EQ(baris_sendiri(), (QStringList{"A-01", "A-02", "A-03"}));
    // Guards back(), which is undefined on an empty vector. The last progress step must be 3 of 3,
    // the three members listed.
    ASSERT_FALSE(langkah.empty());
    EXPECT_EQ(langkah.back(), std::make_pair(3, 3));
}

TEST_F(DaftarAnggota, SlipCarriesTheSummaryColumnsOfTheSectorsActiveMembers) {
    // The quotes are part of the sector's name: put unescaped into SQL text, they would end the
    // literal early and the query would fail or match nothing.
    const Rekaman r = rekam(laporan_keuangan_anggota(conn(), "PASAR 'A'"));
    EXPECT_EQ(teks_semua(r, "txtT1"), (QStringList{"A-01", "A-03"}));  // A-04 is inactive, A-02 elsewhere
    EXPECT_EQ(r.teks(0, "Label25"), "PASAR 'A'");
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Maju Bersama");
    // Total Pinjaman is cash and goods loans as text; Sisa Pinjaman the cash loans.
    EXPECT_EQ(teks_semua(r, "txtT4"), (QStringList{"2.500.000,00", "0,00"}));
    EXPECT_EQ(teks_semua(r, "txtc1"), (QStringList{"2.000.000", "0"}));
    EXPECT_EQ(teks_semua(r, "txtc2"), (QStringList{"500.000", "0"}));
    EXPECT_EQ(teks_semua(r, "txtn1").first(), "45.000");  // 20,000 + 15,000 + 0 + 10,000
    EXPECT_EQ(teks_semua(r, "txtT5").first(), "1.234.567,50");
    EXPECT_EQ(teks_semua(r, "txtT6").first(), "12.500,50");
    EXPECT_EQ(teks_semua(r, "txtT7").first(), "75.000,25");
    // Both shares together: 12,500.50 + 75,000.25 = 87,500.75, with the cents kept, unlike in the
    // SHU lists.
    EXPECT_EQ(teks_semua(r, "txtT8").first(), "87.500,75");
    EXPECT_EQ(teks_semua(r, "txtn3").first(), "120.000");
    EXPECT_EQ(teks_semua(r, "txtc5").first(), "250.000");
    EXPECT_EQ(teks_semua(r, "txtc3").first(), "60.000");
    EXPECT_EQ(teks_semua(r, "txtc4").first(), "25.000");
    EXPECT_EQ(r.teks(0, "Function4"), "470.000");
    EXPECT_EQ(baris_sendiri(), (QStringList{"A-01", "A-03"}));
    test::cocok_golden("reports/Anggota3_slip.txt", r.daftar());

    // A sector without members: the header, no member, the user's rows gone.
    const Rekaman kosong = rekam(laporan_keuangan_anggota(conn(), "TANI"));
    EXPECT_TRUE(teks_semua(kosong, "txtT1").isEmpty());
    EXPECT_EQ(kosong.teks(0, "Label25"), "TANI");
    EXPECT_EQ(baris_sendiri(), QStringList());
}

TEST_F(DaftarAnggota, LoanInterestSHUListsEveryActiveMemberAlsoWithNone) {
    const Rekaman r = rekam(laporan_shu_jasa_pinjam(conn()));
    EXPECT_EQ(teks_semua(r, "T1"), (QStringList{"A-01", "A-02", "A-03"}));
    EXPECT_EQ(teks_semua(r, "n2"), (QStringList{"75.000", "40.000", "0"}));
    EXPECT_EQ(teks_semua(r, "n3"), (QStringList{"0", "0", "0"}));  // "Angsuran Jasa"
    // 75,000.25 + 40,000 + 0 = 115,000.25, printed without cents. With the inactive A-04 it would
    // be 120.000.
    EXPECT_EQ(r.teks(0, "sumn2"), "115.000");
    EXPECT_EQ(r.teks(0, "Label4"), "SHU Jasa Pinjam");
    EXPECT_EQ(baris_sendiri(), (QStringList{"A-01", "A-02", "A-03"}));
}

TEST_F(DaftarAnggota, SectorSHUOfSavingsListsEveryKindAndStatusHoldingAShare) {
    const auto tabungan = [&](const char* kode, const char* fax, const char* jenis, const char* status2, double shu,
                              const char* sektor) {
        test::Penabung(conn(), kode).fax(fax).nama(kode).jenis(jenis).status2(status2).tabungan(1000).set("shu", shu)
            .set("kodepos", sektor).simpan();
    };
    tabungan("W-1", "A-03", "w", "a", 3000, "PASAR 'A'");
    tabungan("T-1", "A-01", "t", "pa", 1500.5, "PASAR 'A'");
    // A negative share is still a share: the list leaves out only zero, where the distribution
    // form wants a sum above zero. The sector is the account's own: A-02 is a member in GURU, yet
    // this account is listed under PASAR 'A'.
    tabungan("D-1", "A-02", "d", "ta", -200, "PASAR 'A'");
    tabungan("T-2", "A-01", "t", "a", 0, "PASAR 'A'");   // no share
    tabungan("W-2", "A-05", "w", "a", 900, "GURU");      // another sector
    const Rekaman r = rekam(laporan_shu_simpanan_sektor(conn(), "PASAR 'A'"));
    // Ordered by member number, not by account code: D-1 of A-02 stands between T-1 of A-01 and
    // W-1 of A-03.
    EXPECT_EQ(teks_semua(r, "Text3"), (QStringList{"T-1", "D-1", "W-1"}));
    EXPECT_EQ(teks_semua(r, "Text2"), (QStringList{"A-01", "A-02", "A-03"}));
    EXPECT_EQ(r.teks(0, "Label1"), "SHU Per Simpanan");
    EXPECT_EQ(r.teks(0, "Label10"), "Kode Simpanan");
    EXPECT_EQ(r.teks(0, "Label6"), "Simpanan");
    // 1,500.50 - 200 + 3,000 = 4,300.50, printed as 4.301.
    EXPECT_EQ(r.teks(0, "Function2"), "4.301");
    EXPECT_EQ(baris_sendiri(), (QStringList{"T-1", "D-1", "W-1"}));
    test::cocok_golden("shu/SHUPinjam_sektor.txt", r.daftar());

    EXPECT_TRUE(teks_semua(rekam(laporan_shu_simpanan_sektor(conn(), "TANI")), "Text3").isEmpty());
    EXPECT_EQ(baris_sendiri(), QStringList());
}

TEST_F(DaftarAnggota, SectorDistributionFormListsMembersOfAnyStatusWithSharesAboveZero) {
    anggota("A-05", "Dewi", "PASAR 'A'", "a", "2023-01-01").set({{"shupin", 0}, {"shusim", 8000}, {"simWajib", 40000}})
        .simpan();
    // Neither share is zero, but 3,000 - 3,000 = 0, so the test is on the sum and not on either
    // share.
    anggota("A-06", "Budi", "PASAR 'A'", "a", "2023-01-01").set({{"shupin", 3000}, {"shusim", -3000}}).simpan();
    const Rekaman r = rekam(laporan_bagi_shu_sektor(conn(), "PASAR 'A'"));
    // A-03 has nothing, A-06's shares add up to 0; A-04 is inactive yet listed.
    EXPECT_EQ(teks_semua(r, "Text2"), (QStringList{"A-01", "A-04", "A-05"}));
    // For A-01 75,000.25 + 12,500.50 = 87,500.75, rounded to 87.501.
    EXPECT_EQ(teks_semua(r, "Text9"), (QStringList{"87.501", "5.000", "8.000"}));  // only savings: its share
    // Compulsory and principal savings only: 120,000 + 50,000 = 170,000 for A-01, whose other
    // savings of 300,000 stay out. A-04 has only the principal, A-05 only the compulsory part.
    EXPECT_EQ(teks_semua(r, "Text7"), (QStringList{"170.000", "50.000", "40.000"}));
    EXPECT_EQ(teks_semua(r, "Text4"), (QStringList{"", "", ""}));
    EXPECT_EQ(r.teks(0, "Label1"), "Form Pembagian SHU Sektor PASAR 'A'");
    EXPECT_TRUE(r.teks(0, "Label10").isNull());  // the "Sektor" heading
    EXPECT_TRUE(r.teks(0, "Label23").isNull());  // the "TTD" heading
    EXPECT_EQ(baris_sendiri(), (QStringList{"A-01", "A-04", "A-05"}));
    test::cocok_golden("shu/BagiSHU_sektor.txt", r.daftar());

    const Rekaman kosong = rekam(laporan_bagi_shu_sektor(conn(), "TANI"));
    EXPECT_TRUE(teks_semua(kosong, "Text2").isEmpty());
    EXPECT_EQ(kosong.teks(0, "Label1"), "Form Pembagian SHU Sektor TANI");
    EXPECT_EQ(baris_sendiri(), QStringList());
}

TEST_F(DaftarAnggota, TheBrowserAndTheSectorFormPreviewOrSayTheirFailureWithNothingWritten) {
    test::Penabung(conn(), "W-1").fax("A-01").jenis("w").set("shu", 500).set("kodepos", "PASAR 'A'").simpan();
    // Fetched anew for each sector report, because closeAll() at the end of each turn closes the
    // browser and the old pointer must not be used again.
    const auto browser = [] { return qobject_cast<reports::Laporan*>(ui::forms().open("Laporan")); };
    auto* b = browser();
    ASSERT_NE(b, nullptr);
    for (const char* kode : {"e1", "e3"}) {
        SCOPED_TRACE(kode);
        ASSERT_EQ(b->jalankan(kode), reports::Laporan::Hasil::Dijalankan);
        QStringList judul;
        test::tutup_pratinjau(&judul);
        EXPECT_EQ(judul, QStringList{QString::fromLatin1(kode) == "e1" ? "Daftar Anggota" : "SHU Jasa Pinjam"});
        EXPECT_TRUE(b->P1->isHidden());
    }
    EXPECT_TRUE(prompter_.shown.empty());

    struct Kasus {
        const char *kode, *tombol, *judul;
    };
    // These codes only open the sector form; the preview comes from the button clicked on it.
    for (const Kasus& k : {Kasus{"e18", "Command14", "Slip Data Keuangan Anggota"},
                           Kasus{"e99", "cmdshussektor", "SHU Jasa Usaha"},
                           Kasus{"e19", "btnshusektor", "Form Pembagian SHU"}}) {
        SCOPED_TRACE(k.kode);
        b = browser();
        ASSERT_EQ(b->jalankan(k.kode), reports::Laporan::Hasil::Dijalankan);
        auto* f = qobject_cast<FLaporan7*>(ui::forms().existing("FLaporan7"));
        ASSERT_NE(f, nullptr);
        f->tombol.at(k.tombol)->click();
        QStringList judul;
        test::tutup_pratinjau(&judul);
        EXPECT_EQ(judul, QStringList{k.judul});
        EXPECT_TRUE(f->P1->isHidden());
        ui::forms().closeAll();
    }
    EXPECT_TRUE(prompter_.shown.empty());

    // A failure on the way: the message, no preview, the user's rows as they were.
    b = browser();
    // Run only for the rows it leaves in `temp_report`. Without them a failing run that had
    // already deleted the user's rows would look the same as one that touched nothing.
    laporan_shu_jasa_pinjam(conn());
    const QStringList sebelum = baris_sendiri();
    // With its table renamed away, a report's query on `anggota` fails.
    conn().execute("ALTER TABLE anggota RENAME TO anggota_lama");
    // The result says that the code was run, not that the preview succeeded; the failure shows
    // only in the prompter, whose messages add up over the test.
    ASSERT_EQ(b->jalankan("e1"), reports::Laporan::Hasil::Dijalankan);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text, " Preview gagal , Kode : Temporary Report ");
    ASSERT_EQ(b->jalankan("e3"), reports::Laporan::Hasil::Dijalankan);
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[1].text, " Preview gagal , Kode : Temporary Report ");
    // The table is back while the sector form opens and gone again before the click, so the
    // failure falls in the report and not in the opening of the form.
    conn().execute("ALTER TABLE anggota_lama RENAME TO anggota");
    ASSERT_EQ(b->jalankan("e18"), reports::Laporan::Hasil::Dijalankan);
    conn().execute("ALTER TABLE anggota RENAME TO anggota_lama");
    qobject_cast<FLaporan7*>(ui::forms().existing("FLaporan7"))->tombol.at("Command14")->click();
    ASSERT_EQ(prompter_.shown.size(), 3u);
    // The form's text has no space before the comma, the browser's has one.
    EXPECT_EQ(prompter_.shown[2].text, " Preview gagal, Kode : Temporary Report ");
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    conn().execute("ALTER TABLE anggota_lama RENAME TO anggota");
    EXPECT_EQ(baris_sendiri(), sebelum);
}

}  // namespace
}  // namespace daftar_anggota_test
