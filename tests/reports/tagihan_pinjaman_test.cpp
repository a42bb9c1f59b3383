// The next bill of the loans: hand-worked figures per method, the loans the
// rules cannot bill, and a run that fails or is refused leaving every loan as
// it was.
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "loans/angsuran.h"
#include "reports/laporan7.h"
#include "reports/tagihan_pinjaman.h"
#include "ledger/report/registry.h"
#include "support/fixture.h"
#include "reports/katalog_form.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "support/rekaman.h"
#include "ui/forms.h"
#include "support/rekening.h"

#include <array>
#include <cmath>
#include <map>

namespace tagihan_pinjaman_test {
namespace {

using loans::Metode;

// Each row sets up one loan by hand and compares the three figures of the bill; nama is streamed
// into each check so a failure tells which row broke. Flat interest comes from the original limit,
// effective and annuity interest from the balance, so the same rate gives 18,000 on a 1,200,000
// flat loan at 1.5 whatever is still owed, but 12,000 on an effective loan at 2 with 600,000 left.
TEST(TagihanBerikut, HandWorkedBillsPerMethod) {
    struct Kasus {
        const char* nama;
        Metode m;
        double P, bunga, n, O, I, pm;
        bool genap;
        // The expected bill: tbunga is the interest, bunga2 the principal in spite of its name,
        // and angsuran the amount to pay. The three need not add up: rounding with genap raises
        // angsuran alone, so 18,050 + 83,333.33 becomes 101,400 while both parts stay as they
        // were.
        double tbunga, bunga2, angsuran;
    };
    // The level annuity payment for 1,000,000 at 2 percent over 12 terms. The annuity rows share
    // it because the payment depends on limit, rate and term, not on the balance.
    const double A = 1000000 * 0.02 / (1 - 1 / std::pow(1.02, 12));  // 94,559.596...
    // Flat principal is P / n, here 100,000, until O + P x r no longer covers a full bill; then it
    // is what remains after billed interest, as 78,000 - 18,000 = 60,000. A flat balance under P x
    // r bears no interest: 17,999 is billed bare, 18,000 brings 18,000 more. The float casts
    // matter, since single precision moves 12,345.6 by about 0.0004, far beyond the tolerance. In
    // the halves row 2 percent of 100,025 is 2,000.5: tbunga rounds to the even 2,000, but the
    // principal is taken from the unrounded figure.
    const Kasus kasus[] = {
        {"flat far from the end", Metode::Flat, 1200000, 1.5, 12, 900000, 0, 0, false, 18000, 100000, 118000},
        {"flat near the end, billed interest", Metode::Flat, 1200000, 1.5, 12, 78000, 18000, 0, false, 18000, 60000,
         78000},
        {"flat near the end, nothing billed", Metode::Flat, 1200000, 1.5, 12, 60000, 0, 0, false, 18000, 60000, 78000},
        {"flat at the pm threshold", Metode::Flat, 1200000, 1.5, 12, 50000, 0, 50000, false, 0, 50000, 50000},
        {"flat below P x r", Metode::Flat, 1200000, 1.5, 12, 17999, 0, 0, false, 0, 17999, 17999},
        {"flat exactly P x r", Metode::Flat, 1200000, 1.5, 12, 18000, 0, 0, false, 18000, 18000, 36000},
        {"flat unrounded interest", Metode::Flat, 1000000, 1.23456, 10, 900000, 0, 0, false,
         double(float(12345.6)), 100000, double(float(12345.6)) + 100000},
        {"flat genap", Metode::Flat, 1000000, 1.805, 12, 900000, 0, 0, true, 18050, 1000000 / 12.0, 101400},
        {"flat ganjil", Metode::Flat, 1000000, 1.805, 12, 900000, 0, 0, false, 18050, 1000000 / 12.0,
         18050 + 1000000 / 12.0},
        {"annuity", Metode::Anuitas, 1000000, 2, 12, 1000000, 0, 0, false, 20000, A - 20000, A},
        {"annuity genap", Metode::Anuitas, 1000000, 2, 12, 1000000, 0, 0, true, 20000, A - 20000, 94600},
        {"annuity interest on O - I, halves to even", Metode::Anuitas, 1000000, 2, 12, 100125, 100, 0, false, 2000,
         A - 2000.5, A},
        {"annuity uncapped near the end", Metode::Anuitas, 1000000, 2, 12, 30000, 0, 0, false, 600, A - 600, A},
        {"annuity at pm", Metode::Anuitas, 1000000, 2, 12, 30000, 0, 30000, false, 0, A - 600, A},
        {"effective", Metode::Efektif, 1200000, 2, 12, 600000, 0, 0, false, 12000, 100000, 112000},
        {"effective near the end", Metode::Efektif, 1200000, 2, 12, 50000, 0, 0, false, 1000, 50000, 51000},
        {"effective genap", Metode::Efektif, 1200000, 2.01, 12, 600000, 0, 0, true, 12060, 100000, 112100},
        {"no interest far", Metode::TanpaBunga, 1200000, 0, 12, 300000, 0, 0, false, 0, 100000, 100000},
        {"no interest near", Metode::TanpaBunga, 1200000, 0, 12, 50000, 0, 0, false, 0, 50000, 50000},
        {"no interest genap", Metode::TanpaBunga, 1000000, 0, 12, 500000, 0, 0, true, 0, 1000000 / 12.0, 83400},
    };
    for (const Kasus& k : kasus) {
        // A fresh loan per row, so no field set for one method leaks into the next.
        loans::Pinjaman p;
        p.metode = k.m;
        p.batas_kredit = k.P;
        p.bunga = k.bunga;
        p.waktu = k.n;
        p.pinjaman = k.O;
        p.totalbunga = k.I;
        // The result is empty when no bill can be made, so it is asserted before being
        // dereferenced; a failed assertion ends the whole table, not just the row.
        const auto t = loans::tagihan_berikut(p, k.pm, k.genap);
        ASSERT_TRUE(t) << k.nama;
        // The tolerance is for figures with no exact double, such as 1,000,000 / 12 and the
        // annuity payment. It is still fine enough to catch a wrong rounding step.
        EXPECT_NEAR(t->tbunga, k.tbunga, 1e-6) << k.nama;
        EXPECT_NEAR(t->bunga2, k.bunga2, 1e-6) << k.nama;
        EXPECT_NEAR(t->angsuran, k.angsuran, 1e-6) << k.nama;
    }
}

// An empty result is the answer here, not a bill of zeros. A term of 0 would divide the limit by
// zero, and an annuity at rate 0 would divide by 1 - 1 / 1^n, which is zero as well.
TEST(TagihanBerikut, NoBillWithoutATermOrAnAnnuityRate) {
    loans::Pinjaman p;
    p.batas_kredit = 1000000;
    p.bunga = 2;
    p.pinjaman = 500000;
    // The rate stays at 2 through the loop, so the missing term is the sole reason for each
    // refusal, the annuity included.
    for (Metode m : {Metode::Flat, Metode::Efektif, Metode::TanpaBunga, Metode::Anuitas}) {
        p.metode = m;
        p.waktu = 0;
        EXPECT_FALSE(loans::tagihan_berikut(p, 0, false)) << int(m);
    }
    // The term is put back before the rate is cleared, so that this refusal can come from the rate
    // alone.
    p.metode = Metode::Anuitas;
    p.waktu = 12;
    p.bunga = 0;
    EXPECT_FALSE(loans::tagihan_berikut(p, 0, false));
}

// Seven loans on which perbarui_tagihan must choose: four active instalment loans with a balance,
// one of them without a term, and three it must pass over in silence.
class PerbaruiTagihan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        // With pm at 0 no positive balance falls under the threshold, so the tests start with
        // interest charged.
        core::simpan_setelan(conn(), "pm", 0, {});
        pinjaman("F-1", "f", "a", 1200000, 1.5, 12, 900000, 0);
        pinjaman("A-1", "an", "a", 1000000, 2, 12, 1000000, 0);
        pinjaman("F-0", "f", "a", 1200000, 1.5, 0, 500000, 0);    // no term
        pinjaman("S-1", "st", "a", 1200000, 0, 12, 50000, 0);
        pinjaman("R-1", "rc", "a", 1200000, 2, 12, 500000, 0);    // revolving
        pinjaman("F-T", "f", "ta", 1200000, 1.5, 12, 500000, 0);  // inactive
        pinjaman("F-L", "f", "a", 1200000, 1.5, 12, 0, 0);        // paid off
    }
    // The bill columns start at 7, 8 and 9, figures no calculation here yields, so a row left
    // alone can be told from one written with zeros or with a real bill.
    void pinjaman(const QString& kode, const QString& metode, const QString& status2, double P, double bunga,
                  double n, double O, double I) {
        test::Pinjaman(conn(), kode)
            .nama("Peminjam " + kode)
            .status2(status2)
            .set("keterangan", metode)
            .set("batas_kredit", P)
            .set("bunga", bunga)
            .set("waktu", n)
            .set("pinjaman", O)
            .set("totalbunga", I)
            .set("tbunga", 7)
            .set("bunga2", 8)
            .set("angsuran", 9)
            .simpan();
    }
    // Reads the bill columns of the whole table, keyed by loan code, so comparing two of these
    // maps also catches a write to a loan that should not have been touched.
    std::map<QString, std::array<double, 3>> tagihan() {
        std::map<QString, std::array<double, 3>> out;
        db::Query q = conn().query("SELECT kode, tbunga, bunga2, angsuran FROM pelanggan");
        while (q.next())
            out[q.value(0).toString()] = {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
        return out;
    }
};

TEST_F(PerbaruiTagihan, BillsTheActiveInstalmentLoansAndNamesWhatItCannot) {
    std::vector<std::pair<int, int>> langkah;
    const reports::HasilTagihan h =
        reports::perbarui_tagihan(conn(), "genap", [&](int done, int total) { langkah.push_back({done, total}); });
    // F-1, A-1 and S-1 are written. F-0 is a candidate too but cannot be billed, so it is named in
    // dilewati and still counts in the progress, which ends at 4 of 4.
    EXPECT_EQ(h.diperbarui, 3);
    EXPECT_EQ(h.dilewati, QStringList{"F-0"});
    EXPECT_EQ(langkah.back(), (std::pair<int, int>{4, 4}));
    auto t = tagihan();
    // Exact comparison works because these are whole numbers, and 118,000 is already a multiple of
    // a hundred, so genap leaves it alone. The annuity's principal has a fraction and is left out
    // below; its payment goes from 94,559.596 up to 94,600.
    EXPECT_EQ(t["F-1"], (std::array<double, 3>{18000, 100000, 118000}));
    EXPECT_EQ(t["A-1"][0], 20000);
    EXPECT_EQ(t["A-1"][2], 94600);
    EXPECT_EQ(t["S-1"], (std::array<double, 3>{0, 50000, 50000}));
    // The revolving, inactive and paid-off loans keep their old figures without being reported,
    // while F-0 keeps its own and is reported.
    for (const char* tetap : {"F-0", "R-1", "F-T", "F-L"})
        EXPECT_EQ(t[tetap], (std::array<double, 3>{7, 8, 9})) << tetap;
    EXPECT_EQ(reports::pesan_tagihan_dilewati(h.dilewati),
              "Tagihan pinjaman berikut tidak dihitung, jangka waktu atau bunganya kosong / 0 :\nF-0");
}

TEST_F(PerbaruiTagihan, PmAboveTheBalanceBillsNoInterestAndAMissingPmCountsAsZero) {
    // The threshold is set between two balances: F-1 owes 900,000 and loses its interest but still
    // pays 100,000 principal, while A-1 is over it and keeps 20,000.
    core::simpan_setelan(conn(), "pm", 950000, {});
    reports::perbarui_tagihan(conn(), "ganjil");
    EXPECT_EQ(tagihan()["F-1"], (std::array<double, 3>{0, 100000, 100000}));
    EXPECT_EQ(tagihan()["A-1"][0], 20000);  // 1,000,000 is above pm
    // Removes the setting's row itself, so the next run must fall back to 0 and bring back F-1's
    // 18,000 of interest.
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'pm'");
    reports::perbarui_tagihan(conn(), "");
    EXPECT_EQ(tagihan()["F-1"], (std::array<double, 3>{18000, 100000, 118000}));
}

TEST_F(PerbaruiTagihan, AFailureOrAHeldLockLeavesEveryLoanAsItWas) {
    const auto sebelum = tagihan();
    // The lock is taken on the very connection that runs the update, which must be refused all the
    // same.
    core::ambil_kunci_simpan(conn());
    try {
        reports::perbarui_tagihan(conn(), "ganjil");
        ADD_FAILURE() << "a held lock must refuse";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    EXPECT_EQ(tagihan(), sebelum);
    // Released before the second half; otherwise the next run would be refused by the lock and the
    // failing write never reached.
    core::lepas_kunci_simpan(conn());

    // The third loan by code fails, after two are written.
    if (test::server_engine())
        test::tahan(conn(), "pelanggan", "UPDATE");
    else
        conn().exec("CREATE TRIGGER tahan BEFORE UPDATE ON pelanggan WHEN NEW.kode = 'S-1' "
                    "BEGIN SELECT RAISE(ABORT, 'ditahan'); END");
    // With the SQLite trigger A-1 and F-1 are already written when S-1 is refused, so the map can
    // match only if the whole run is undone together.
    EXPECT_ANY_THROW(reports::perbarui_tagihan(conn(), "ganjil"));
    EXPECT_EQ(tagihan(), sebelum);
    // The lock must be given back on the failing path too, or every later run would be turned
    // away.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

}  // namespace

namespace {

// The list prints the bill figures stored on the loans and computes none, so they are put in
// directly. B-2 goes in before B-1 to show that the order comes from sorting and not from
// insertion.
class DaftarTagihan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        pinjaman("B-2", "M-01", "Budi", "PASAR", "f", 500000, 25000);
        pinjaman("B-1", "M-01", "Budi", "PASAR", "an", 800000, 40000);
        pinjaman("R-1", "M-02", "Ani", "O'Neil", "rc", 300000, 10000);  // revolving: its last bill
        pinjaman("X-1", "M-03", "Citra", "PASAR", "f", 0.1, 5);        // not above 0.1
    }
    // The member number is kept in kota and the sector in kontak. Limit and term are not set here,
    // which is why the browser test below finds these instalment loans impossible to bill.
    void pinjaman(const QString& kode, const QString& kota, const QString& nama, const QString& sektor,
                  const QString& metode, double O, double angsuran) {
        test::Pinjaman(conn(), kode)
            .nama(nama)
            .status2("a")
            .set("kota", kota)
            .set("kontak", sektor)
            .set("keterangan", metode)
            .set("pinjaman", O)
            .set("bunga2", angsuran - 1000)
            .set("tbunga", 1000)
            .set("angsuran", angsuran)
            .simpan();
    }
    static QStringList teks(const ledger::report::Rekaman& r, const QString& nama) { return test::teks_semua(r, nama); }
};

TEST_F(DaftarTagihan, AllLoansAboveATenthGroupedPerMemberWithTotals) {
    // The two empty values leave the list unfiltered; the last one is the rounding answer, which
    // here shows in the title.
    reports::Konteks k{conn(), {}, {}, QStringLiteral("genap")};
    auto lap = reports::tampil_tagihan_pinjaman(k);
    ASSERT_TRUE(lap);
    const ledger::report::Rekaman r = lap->rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "Tagihan Pinjaman Anggota (Pembulatan)");
    EXPECT_EQ(teks(r, "Text1"), (QStringList{"B-1", "B-2", "R-1"}));
    EXPECT_EQ(teks(r, "Text10"), (QStringList{"M-01", "M-02"}));
    // One total per member: 40,000 + 25,000 for M-01, then 10,000 for M-02. The grand total of
    // 75,000 has no trace of X-1's 5.
    EXPECT_EQ(teks(r, "Function6"), (QStringList{"65.000", "10.000"}));  // the group's instalments
    EXPECT_EQ(teks(r, "Text8").last(), "10.000");                         // the revolving loan's last bill
    EXPECT_EQ(teks(r, "Function1"), QStringList{"1.600.000"});
    EXPECT_EQ(teks(r, "Function2"), QStringList{"75.000"});
}

TEST_F(DaftarTagihan, OneSectorQuoteIncludedAndTheTitlePerHolder) {
    for (const char* jawab : {"", "ganjil", "genap"}) {
        // Goes through the registry by report name, with the sector and the answer passed as
        // holders. The apostrophe in the sector would end an SQL string early if it were pasted in
        // unescaped.
        auto lap = ledger::report::buat_laporan("Pinjang2", conn(), {{reports::kPilihan, "O'Neil"},
                                                                     {reports::kQuestion, jawab}});
        const ledger::report::Rekaman r = lap.rekam();
        EXPECT_EQ(teks(r, "Text1"), QStringList{"R-1"});
        EXPECT_EQ(r.teks(0, "Label19"), "O'Neil");
        EXPECT_EQ(r.teks(0, "Label4"), QString(jawab) == "genap" ? "Tagihan Pinjaman Anggota (Pembulatan)"
                                                                 : "Tagihan Pinjaman Anggota")
            << jawab;
    }
}

}  // namespace

namespace {

// F-9 is the one loan here with all that a bill needs, so its angsuran shows which rounding answer
// reached the update.
TEST_F(DaftarTagihan, TheBrowserAsksUpdatesAndPreviewsOrOpensTheSectorForm) {
    test::Pinjaman(conn(), "F-9")
        .nama("Dewi")
        .status2("a")
        .set("kota", "M-04")
        .set("kontak", "PASAR")
        .set("keterangan", "f")
        .set("batas_kredit", 1200000)
        .set("bunga", 1.805)
        .set("waktu", 12)
        .set("pinjaman", 900000)
        .simpan();
    // Queries afresh at each call, since the value is read after both runs.
    const auto angsuran = [&] { return conn().scalar("SELECT angsuran FROM pelanggan WHERE kode = 'F-9'").toDouble(); };
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_EQ(b->jalankan("e8"), reports::Laporan::Hasil::Dijalankan);  // Yes: 'genap'
    // Asserted, because the two lines after it index into the list.
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[0].text, "Apakah Anda ingin memakai pembulatan angsuran..??");
    // X-1 is named although the printed list leaves it out: the update takes a balance of 0.1, the
    // list wants more than that.
    EXPECT_EQ(prompter_.shown[1].text,
              "Tagihan pinjaman berikut tidak dihitung, jangka waktu atau bunganya kosong / 0 :\nB-1, B-2, X-1");
    EXPECT_EQ(angsuran(), 121700);  // 21,660 + 100,000 raised to the hundred
    QStringList judul;
    test::tutup_pratinjau(&judul);
    EXPECT_EQ(judul, QStringList{"Detail Tagihan Pinjaman"});
    EXPECT_TRUE(b->P1->isHidden());

    prompter_.clear();
    // The prompt is now answered No, which must reach both the update, leaving 121,660 unrounded,
    // and the sector form as ganjil.
    prompter_.defaultAnswer = false;
    ASSERT_EQ(b->jalankan("e9"), reports::Laporan::Hasil::Dijalankan);
    EXPECT_DOUBLE_EQ(angsuran(), 121660);
    // Looks the form up without opening it, so finding it proves that e9 did.
    auto* f = qobject_cast<reports::FLaporan7*>(ui::forms().existing("FLaporan7"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->question(), "ganjil");
    ui::forms().closeAll();
}

}  // namespace
}  // namespace tagihan_pinjaman_test
