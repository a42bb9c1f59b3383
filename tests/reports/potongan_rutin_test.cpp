// The routine deduction slips: each loan's instalment by hand-worked figures,
// the slips of all members and of one sector (which accounts count, ten
// slots, rounding, words), the re-show and the summary slip, the user's rows
// kept apart, and the browser and sector form running them.
#include "core/helpers.h"
#include "core/setelan.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "members/keuangan.h"
#include "reports/katalog_form.h"
#include "reports/laporan7_form.h"
#include "reports/potongan_rutin.h"
#include "savings/pratinjau.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekaman.h"
#include "ui/forms.h"

#include <QPushButton>
#include <cmath>

namespace potongan_rutin_test {
namespace {

using namespace reports;
using ledger::report::Laporan;

// Works out payroll deductions at two levels. The first test calls the instalment calculation
// directly with plain structs and a given day, so it needs no database. The later tests go through
// a fixture that stores members, savings and loans. There the fill step writes one temp_report row
// per member for the signed-in user, and the report and its preview read those rows back. The fill
// therefore has to run before the slip is read, and the clock, the open forms and the user's rows
// are state shared within a test.
TEST(AngsuranPotongan, HandWorkedPerMethod) {
    struct Kasus {
        const char* nama;
        const char* metode;
        double B, bunga, N, P, TB, ke, tbunga;
        const char* tanggal;
        bool sektor;
        double harap;
    };
    // The level payment is principal * rate / (1 - (1 + rate)^-N) with the monthly rate as a
    // fraction. It is computed here because the value has no exact decimal form to type in.
    const double A = 1000000 * 0.02 / (1 - std::pow(1.02, -12));  // 94,559.596...
    // Flat adds 1,200,000 / 12 = 100,000 and 1.5% of the plafond = 18,000. Effective takes its
    // rate on P less TB: (600,000 - 50,000) * 2% = 11,000, plus 100,000. A revolving loan above
    // the plafond gives 1,200,000 * 2% * 30/30 + 5,000 accrued = 29,000, while at the plafond
    // 1,000,000 * 2% * 15/30 = 10,000 stands without the accrued part. In the last period the
    // sector variant takes the smaller of P and plafond, plus 2%.
    const Kasus kasus[] = {
        {"flat", "f", 1200000, 1.5, 12, 900000, 0, 3, 0, "", false, 118000},
        {"flat owing exactly one period's interest", "f", 1200000, 1.5, 12, 18000, 0, 11, 0, "", false, 118000},
        {"flat owing less than one period's interest", "f", 1200000, 1.5, 12, 17999, 0, 12, 0, "", false, 17999},
        {"effective on the principal left", "mn", 1200000, 2, 12, 600000, 50000, 7, 0, "", false, 111000},
        {"annuity whatever is owed", "an", 1000000, 2, 12, 300000, 20000, 9, 0, "", false, A},
        {"no interest", "st", 1200000, 0, 12, 300000, 0, 9, 0, "", false, 100000},
        {"no interest, the last part", "st", 1200000, 0, 12, 50000, 0, 12, 0, "", false, 50000},
        {"revolving, last, all members: the outstanding", "rc", 1000000, 2, 12, 1200000, 0, 12, 0, "", false,
         1224000},
        {"revolving, last, one sector: the plafond", "rc", 1000000, 2, 12, 1200000, 0, 12, 0, "", true, 1020000},
        {"revolving, last, below the plafond", "rc", 1000000, 2, 12, 800000, 0, 12, 0, "", true, 816000},
        {"revolving above the plafond: accrued plus 30 days", "rc", 1000000, 2, 12, 1200000, 0, 4, 5000,
         "2024-03-01", false, 29000},
        {"revolving at the plafond: 15 days", "rc", 1000000, 2, 12, 1000000, 0, 4, 5000, "2024-03-16", false, 10000},
        {"revolving below the plafond", "rc", 1000000, 2, 12, 999999, 0, 4, 5000, "2024-03-01", false, 0},
        {"unknown method", "xx", 1000000, 2, 12, 500000, 0, 4, 0, "", false, 0},
    };
    // The day is an argument, so the revolving rows count their days from it: 1 March is 30 days
    // back and 16 March is 15. Moving it changes those expected figures.
    const QDate hari_ini(2024, 3, 31);
    for (const Kasus& k : kasus) {
        members::PinjamanHitung p;
        p.keterangan = k.metode;
        p.batas_kredit = k.B;
        p.bunga = k.bunga;
        p.waktu = k.N;
        p.pinjaman = k.P;
        p.totalbunga = k.TB;
        p.ke = k.ke;
        p.tbunga = k.tbunga;
        p.tanggal = QDate::fromString(k.tanggal, Qt::ISODate);
        // The tolerance of half a hundredth absorbs floating-point error in the annuity and the
        // divisions. The row's name is printed because the loop carries on after a failed row.
        EXPECT_NEAR(angsuran_potongan(p, k.sektor, hari_ini), k.harap, 0.005) << k.nama;
    }
}

// Stores four members whose amounts are chosen so that a wrongly counted account or loan shifts a
// total visibly. The tests read the results through slip() and baris(), and the expected figures
// depend on the rows stored in SetUp.
class PotonganRutin : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        // The slip prints the current day and revolving interest depends on it, so the clock is
        // pinned. TearDown has to release it, as it is set globally and not in the fixture object.
        core::set_jam(QDateTime(QDate(2024, 3, 31), QTime(9, 0)));
        // For a mandatory product, bunga holds the amount due and not a rate. The accounts below
        // store 0 as their own amount, so the 50,000 on the slip can come only from this row.
        test::Produk(conn(), "SW", "WAJIB").jenis("Wajib").bunga(50000).simpan();
        test::Produk(conn(), "SW2", "WAJIB 2").jenis("Wajib").bunga(25000).simpan();

        // The three other deductions cover a normal value, a second one and a null, which has to
        // count as 0 in the total.
        test::Anggota(conn(), "A-01").nama("Siti").sektor("GURU").link("SD 1").pekerjaan("PNS")
            .set("potlain", 10000).set("potlain2", 5000).set("potlain3", QVariant()).simpan();
        // Mandatory: only the active, unblocked account counts.
        simpanan("S-1", "A-01", "w", "a", "n", "WAJIB");
        // Counting this account would add 25,000 from its product and the blocked one below
        // another 50,000, so n1 would read 75,000 or 100,000 instead of 50,000.
        simpanan("S-2", "A-01", "w", "ta", "n", "WAJIB 2");
        simpanan("S-3", "A-01", "w", "a", "y", "WAJIB");
        // Routine deposits: active or passive, taking part, unblocked.
        simpanan("S-4", "A-01", "t", "pa", "n", "", "y", 20000);
        // The rejected deposits fail one condition each: S-5 is blocked, S-6 does not take part
        // and S-8 is inactive. Their amounts differ, so a wrong n2 shows which condition was
        // dropped.
        simpanan("S-5", "A-01", "t", "a", "y", "", "y", 30000);
        simpanan("S-6", "A-01", "t", "a", "n", "", "n", 40000);
        simpanan("S-7", "a-01", "t", "a", "n", "", "y", 15000);  // member numbers compare without letter case
        simpanan("S-8", "A-01", "t", "ta", "n", "", "y", 60000);
        // Flat: 1,200,000 / 12 + 1,200,000 * 1.5% = 118,000. The effective loan below gives
        // 100,000 + 600,000 * 2% = 112,000.
        pinjaman("L-1", "A-01", "f", 1200000, 1.5, 12, 900000, 3);
        pinjaman("L-2", "a-01", "mn", 1200000, 2, 12, 600000, 7);
        pinjaman("L-3", "A-01", "xx", 500000, 2, 10, 100000, 2);
        pinjaman("L-4", "A-01", "f", 1200000, 1.5, 12, 0, 12);            // paid off
        pinjaman("L-5", "A-01", "f", 1200000, 1.5, 12, 500000, 6, "ta");  // closed

        // The half rupiah makes the total fractional, which the rounding test needs. This member
        // also has a link text, so the sector run can show that it is left out there.
        test::Anggota(conn(), "A-02").nama("Budi").sektor("PASAR").link("BLOK A").set("potlain", 1250.5)
            .set("potlain2", 0).set("potlain3", 0).simpan();
        pinjaman("L-6", "A-02", "f", 1000000, 1.805, 12, 900000, 2);  // 83,333.33 + 18,050

        // The quote in the sector name checks that the name reaches the SQL as a value. With the
        // other deductions at zero, this member's total is made of loans alone.
        test::Anggota(conn(), "A-03").nama("Joko").sektor("O'NEIL").link("-").set("potlain", 0)
            .set("potlain2", 0).set("potlain3", 0).simpan();
        // Eleven loans of 120,000 / 12 = 10,000 are one more than the slip has slots. The number
        // is padded to two digits so that text order equals number order and M-10 is the tenth.
        for (int i = 1; i <= 11; ++i)
            pinjaman(QStringLiteral("M-%1").arg(i, 2, 10, QLatin1Char('0')), "A-03", "st", 120000, 0, 12, 120000, i);

        // An inactive member in the same sector as A-01, so a run that ignored the status would
        // return four slips instead of three.
        test::Anggota(conn(), "A-04").sektor("GURU").status2("ta").simpan();
    }
    // The previews and forms are closed before the base class ends its part of the set-up, so that
    // none is left open for the next test.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        core::set_jam({});
        DbTest::TearDown();
    }

    // Stores one savings account. The fax column carries the member number, status5 "y" means
    // blocked and status3 "y" means the deposit takes part in the deduction. Mandatory accounts
    // leave the last two arguments at their defaults.
    void simpanan(const QString& kode, const QString& NoAng, const char* jenis, const char* status2,
                  const char* status5, const char* produk, const char* status3 = "n", double nilai = 0) {
        test::Penabung(conn(), kode).fax(NoAng).jenis(jenis).status2(status2).produk(produk)
            .set("status5", status5).set("status3", status3).set("nilaiproduk", nilai).simpan();
    }
    // Stores one loan, with the member number in the kota column. P is what is still owed and ke
    // is the instalment now due. Both interest columns are 0, so P is principal only.
    void pinjaman(const QString& kode, const QString& NoAng, const char* metode, double B, double bunga, double N,
                  double P, double ke, const char* status2 = "a") {
        test::Pinjaman(conn(), kode).kota(NoAng).status2(status2).pinjaman(P).set("keterangan", metode)
            .set("batas_kredit", B).set("bunga", bunga).set("waktu", N).set("ke", ke).set("totalbunga", 0)
            .set("tbunga", 0).simpan();
    }

    // The user's slip rows by member number: the columns asked for.
    QVariantMap slip(const QString& NoAng, const QString& user = QStringLiteral("01")) {
        // Reads one row for the user and member. No row gives an empty map, which a test can check
        // with isEmpty().
        db::Query q = conn().query("SELECT * FROM temp_report WHERE user_id = ? AND T1 = ?", {user, NoAng});
        QVariantMap out;
        if (!q.next()) return out;
        // Keys are lower-cased because the table's column names mix cases. Tests must ask for "t5"
        // or "n16"; a key that is not in the map reads as a null value, just like an empty column.
        for (int c = 0; c < q.columnCount(); ++c) out.insert(q.columnName(c).toLower(), q.value(c));
        return out;
    }
    int baris(const QString& user = QStringLiteral("01")) {
        return conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = ?", {user}).toInt();
    }
};

TEST_F(PotonganRutin, SlipsOfAllMembersCountWhatThePayrollDeducts) {
    // No sector means all members, and "ganjil" leaves the amounts unrounded. The return value is
    // the number of slips written, which the row count next confirms.
    EXPECT_EQ(isi_potongan_rutin(conn(), {std::nullopt, "ganjil"}), 3);
    EXPECT_EQ(baris(), 3);  // the inactive member gets none

    const QVariantMap s = slip("A-01");
    EXPECT_EQ(s["t2"], "Siti");
    EXPECT_EQ(s["t3"], "GURU / SD 1");
    EXPECT_EQ(s["t4"], "PNS");
    EXPECT_DOUBLE_EQ(s["n1"].toDouble(), 50000);  // inactive and blocked mandatory accounts count nothing
    EXPECT_DOUBLE_EQ(s["n2"].toDouble(), 35000);  // passive 20,000 + active 15,000
    EXPECT_DOUBLE_EQ(s["n3"].toDouble(), 10000);
    EXPECT_DOUBLE_EQ(s["n4"].toDouble(), 5000);
    EXPECT_DOUBLE_EQ(s["n5"].toDouble(), 0);  // empty counts 0
    // The text slot holds the loan code, the instalment number over the term and the currency
    // mark; the amount itself stands in the n column of the same number.
    EXPECT_EQ(s["t6"], "L-1  3/12 : Rp ");
    EXPECT_DOUBLE_EQ(s["n6"].toDouble(), 118000);
    EXPECT_EQ(s["t7"], "L-2  7/12 : Rp ");
    EXPECT_DOUBLE_EQ(s["n7"].toDouble(), 112000);
    EXPECT_EQ(s["t8"], "L-3  2/10 : Rp ");  // an unknown method keeps its slot with nothing to pay
    EXPECT_DOUBLE_EQ(s["n8"].toDouble(), 0);
    // L-4 owes nothing and L-5 is closed, so the slots after L-3 stay null. They are not filled
    // with zeros, unlike the slot of the unknown method.
    EXPECT_TRUE(s["t9"].isNull());  // paid-off and closed loans are not listed
    EXPECT_TRUE(s["n9"].isNull());
    // 50,000 + 35,000 + 15,000 + 118,000 + 112,000
    EXPECT_DOUBLE_EQ(s["n16"].toDouble(), 330000);
    EXPECT_EQ(s["t5"], "# TIGA RATUS TIGA PULUH RIBU RUPIAH #");

    // Eleven loans: ten slots, every loan in the total.
    const QVariantMap m = slip("A-03");
    // Slots run from 6 to 15, so the tenth loan takes the last one. M-11 has no line of its own
    // but is still in the total: 11 * 10,000 = 110,000.
    EXPECT_EQ(m["t15"], "M-10  10/12 : Rp ");
    EXPECT_DOUBLE_EQ(m["n15"].toDouble(), 10000);
    EXPECT_DOUBLE_EQ(m["n16"].toDouble(), 110000);
    EXPECT_EQ(m["t5"], "# SERATUS SEPULUH RIBU RUPIAH #");
}

// A routine deposit of -50,000 stored on an active account taking part
// (before the account form refused it) deducts nothing and takes nothing off
// the other deposits: 35,000 and 330,000 in all, as without it.
TEST_F(PotonganRutin, ARoutineDepositStoredBelowZeroLowersNothing) {
    // Added to the rows from SetUp before the fill runs. Summed as stored it would turn n2 into
    // 35,000 - 50,000 = -15,000 and lower the total to 280,000.
    simpanan("S-9", "A-01", "t", "a", "n", "", "y", -50000);
    isi_potongan_rutin(conn(), {std::nullopt, "ganjil"});
    const QVariantMap s = slip("A-01");
    EXPECT_DOUBLE_EQ(s["n2"].toDouble(), 35000);
    EXPECT_DOUBLE_EQ(s["n16"].toDouble(), 330000);
}

TEST_F(PotonganRutin, ProgressNamesWhatIsGatheredForWhichMember) {
    QStringList teks;
    int terakhir = 0, dari = 0;
    // The callback gets the position, the count and a text. Only the last position and count are
    // kept, and they must meet at 3 of 3 when the fill ends.
    isi_potongan_rutin(conn(), {std::nullopt, "ganjil"}, [&](int i, int n, const QString& t) {
        teks << t;
        terakhir = i;
        dari = n;
    });
    EXPECT_EQ(terakhir, 3);
    EXPECT_EQ(dari, 3);
    // The passes in turn, each member by its number.
    QStringList urutan;
    // Cuts each text after its " : " and drops repeats that follow one another. A pass that
    // started again later would appear twice, so the comparison checks the order of the passes as
    // well as their names.
    for (const QString& t : teks) {
        const QString judul = t.left(t.indexOf(" : ") + 3);
        if (urutan.isEmpty() || urutan.last() != judul) urutan << judul;
    }
    EXPECT_EQ(urutan, (QStringList{"Simp. Wajib Anggota : ", "Simp. Lain Anggota : ", "Potongan Lain Anggota : ",
                                   "Pinjaman Anggota : ", "Add : "}));
    // Only A-01 has mandatory accounts. The other deductions are reported for all three members,
    // even A-03 whose amounts are all zero.
    EXPECT_EQ(teks.filter("Simp. Wajib"), QStringList{"Simp. Wajib Anggota : A-01"});
    EXPECT_EQ(teks.filter("Potongan Lain"), (QStringList{"Potongan Lain Anggota : A-01", "Potongan Lain Anggota : A-02",
                                                          "Potongan Lain Anggota : A-03"}));
    EXPECT_EQ(teks.filter("Pinjaman Anggota : A-03").size(), 11);  // one step a loan
    EXPECT_EQ(teks.filter("Add : "), (QStringList{"Add : A-01", "Add : A-02", "Add : A-03"}));
}

TEST_F(PotonganRutin, GenapRaisesEachInstalmentThenTheTotal) {
    // Unrounded, 83,333.33 + 18,050 + 1,250.50 = 102,633.83, and the words give it as the whole
    // number 102,634.
    const struct {
        const char* pembulatan;
        double angsuran, total;
        const char* kata;
    } kasus[] = {
        {"ganjil", 1000000 / 12.0 + 18050, 1000000 / 12.0 + 18050 + 1250.5,
         "# SERATUS DUA RIBU ENAM RATUS TIGA PULUH EMPAT RUPIAH #"},
        // 101,383.33 -> 101,400; + 1,250.50 = 102,650.50 -> 102,700
        {"genap", 101400, 102700, "# SERATUS DUA RIBU TUJUH RATUS RUPIAH #"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.pembulatan);
        isi_potongan_rutin(conn(), {std::nullopt, k.pembulatan});
        const QVariantMap s = slip("A-02");
        // The instalment has to be checked too. Raising only the unrounded total of 102,633.83
        // would also end at 102,700, so the total alone cannot show that the instalment was raised
        // first.
        EXPECT_NEAR(s["n6"].toDouble(), k.angsuran, 0.005);
        EXPECT_NEAR(s["n16"].toDouble(), k.total, 0.005);
        EXPECT_EQ(s["t5"], k.kata);
    }
    // A raised instalment that is already a whole hundred keeps its value.
    isi_potongan_rutin(conn(), {std::nullopt, "genap"});
    // 118,000 and 112,000 are whole hundreds, and so is their total with the rest. Rounding that
    // always moved up to the next hundred would give more than 330,000.
    EXPECT_DOUBLE_EQ(slip("A-01")["n16"].toDouble(), 330000);
}

TEST_F(PotonganRutin, OneSectorWithAQuoteAndOtherUsersRowsSurvive) {
    // One row belongs to another user and carries a member number that exists here; the other is
    // an old row of the signed-in user. The fill must remove only the second.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'A-01'), ('01', 'LAMA')");
    EXPECT_EQ(isi_potongan_rutin(conn(), {QStringLiteral("O'NEIL"), "ganjil"}), 1);
    EXPECT_EQ(baris(), 1);
    EXPECT_EQ(slip("A-03")["t3"], "O'NEIL");  // the sector alone
    EXPECT_EQ(baris("02"), 1);
    EXPECT_TRUE(slip("LAMA").isEmpty());

    // No member in the sector: no slip, an empty preview.
    EXPECT_EQ(isi_potongan_rutin(conn(), {QStringLiteral("KOSONG"), "ganjil"}), 0);
    // A sector without members still clears the user's old rows; otherwise the preview would show
    // the slip of the run before.
    EXPECT_EQ(baris(), 0);
    Laporan lap = ledger::report::buat_laporan(kPotonganRutinv2, conn(), {});
    EXPECT_TRUE(test::teks_semua(lap.rekam(), "t1").isEmpty());
}

TEST_F(PotonganRutin, TheSlipCarriesTheSettingsAndTheTreasurer) {
    // potlain2 is left out on purpose, so its label on the slip must come out empty while its
    // neighbours show their texts.
    core::simpan_setelan(conn(), "potlain1", 0, "Dharma Wanita");
    core::simpan_setelan(conn(), "potlain3", 0, "Arisan");
    // An UPDATE is enough because the test database already has a treasurer and a company row. All
    // of this has to be stored before the report is built and recorded.
    conn().execute("UPDATE pengurus SET nama = 'Bambang', alamat = 'Jl. Kenari 7' WHERE Jabatan = 'Bendahara'");
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju', alamat = 'Jl. Pahlawan 1'");
    isi_potongan_rutin(conn(), {std::nullopt, "ganjil"});
    Laporan lap = ledger::report::buat_laporan(kPotonganRutinv2, conn(), {});
    const ledger::report::Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label18"), "Dharma Wanita");
    EXPECT_EQ(r.teks(0, "Label24"), "");  // no row: empty
    EXPECT_EQ(r.teks(0, "Label27"), "Arisan");
    EXPECT_EQ(r.teks(0, "Label48"), "( Bambang )");
    EXPECT_EQ(r.teks(0, "Label49"), "Jl. Kenari 7");
    EXPECT_EQ(r.teks(0, "Label12"), "KSP Maju\nJl. Pahlawan 1");
    // The date comes from the clock pinned in SetUp.
    EXPECT_EQ(r.teks(0, "Label47"), "31/03/2024,");
    EXPECT_EQ(test::teks_semua(r, "t1"), QStringList({"A-01", "A-02", "A-03"}));
    EXPECT_EQ(test::teks_semua(r, "n16").first(), "330.000,00");
    EXPECT_TRUE(lap.teks_terpotong().isEmpty()) << lap.teks_terpotong().join("\n").toStdString();

    // Without a treasurer the label is wholly empty, not a pair of brackets around nothing.
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Bendahara'");
    Laporan tanpa = ledger::report::buat_laporan(kPotonganRutinv2, conn(), {});
    EXPECT_EQ(tanpa.rekam().teks(0, "Label48"), "");
}

// The longest amount the words spell still fits its field.
TEST_F(PotonganRutin, TheLongestWordsFitTheirField) {
    // Writes the row directly, since no stored member reaches such an amount. The values follow
    // the order of the column names, and the "#" marks are included because they take up width in
    // the field too.
    ledger::report::TempReport t(conn(), {"T1", "T5", "n16"});
    t.tambah({"A-01", "# " + core::terbilang(777777777777, core::Gaya::Kapital) + " #", 777777777777.0});
    Laporan lap = ledger::report::buat_laporan(kPotonganRutinv2, conn(), {});
    EXPECT_TRUE(lap.teks_terpotong().isEmpty()) << lap.teks_terpotong().join("\n").toStdString();
}

TEST_F(PotonganRutin, ReShowPrintsTheUsersRowsWhateverWroteThem) {
    // Only three columns are written, so the others stay null. That is why n16 prints as empty
    // below and not as a zero amount.
    ledger::report::TempReport lain(conn(), {"T1", "T2", "n1"});
    lain.tambah({"09.0001", "Rina", 1500});
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'X-02')");
    // The unqualified Laporan in this namespace is the ledger report, so the browser form needs
    // its full name.
    reports::Laporan* browser = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->jalankan("e98"), reports::Laporan::Hasil::Dijalankan);
    EXPECT_TRUE(prompter_.shown.empty());  // no question
    QStringList judul;
    // Closing returns how many previews were open and collects their titles, so this checks both
    // that one opened and which one.
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Detail Tagihan Potongan Rutin"});

    // With kUlang set, Label12 shows a fixed title in place of the company's name and address that
    // a normal run prints.
    Laporan lap = ledger::report::buat_laporan(kPotonganRutinv2, conn(), {{kUlang, true}});
    const ledger::report::Rekaman r = lap.rekam();
    EXPECT_EQ(test::teks_semua(r, "t1"), QStringList{"09.0001"});
    EXPECT_EQ(r.teks(0, "t2"), "Rina");
    EXPECT_EQ(r.teks(0, "n1"), "1.500,00");
    EXPECT_EQ(r.teks(0, "n16"), "");
    EXPECT_EQ(r.teks(0, "Label12"), "Slip Potongan Rutin Anggota");
}

TEST_F(PotonganRutin, SummarySlipCountsAnEmptyColumnAsZero) {
    // The summary reads its amounts from the member row itself. A-01 gives 50,000 + 35,000 +
    // 118,000 + 112,000 plus the 15,000 of other deductions from SetUp = 330,000.
    conn().execute("UPDATE anggota SET setwajib = 50000, simpLain = 35000, nilaipin1 = 118000, nilaipin2 = 112000, "
                   "nilaipin3 = 0, nilaipin4 = 0, statuspin1 = 'L-1', statuspin2 = 'L-2', statuspin3 = '-', "
                   "statuspin4 = '-' WHERE NoAng = 'A-01'");
    // The null must not make the whole sum null: 0 + 100,000 + 1,250.50 = 101,250.50. The column
    // itself still prints blank.
    conn().execute("UPDATE anggota SET setwajib = NULL, simpLain = 0, nilaipin1 = 100000, nilaipin2 = 0, "
                   "nilaipin3 = 0, nilaipin4 = 0 WHERE NoAng = 'A-02'");
    conn().execute("UPDATE pengurus SET nama = 'Bambang' WHERE Jabatan = 'Bendahara'");
    reports::Laporan* browser = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    EXPECT_EQ(browser->jalankan("e97"), reports::Laporan::Hasil::Dijalankan);
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(baris(), 0);  // writes nothing

    Laporan lap = ledger::report::buat_laporan(kPotonganRutin, conn(), {});
    const ledger::report::Rekaman r = lap.rekam();
    EXPECT_EQ(test::teks_semua(r, "noang"), QStringList({"A-01", "A-02", "A-03"}));
    EXPECT_EQ(test::teks_semua(r, "tTotal"), QStringList({"330.000,00", "101.250,50", "0,00"}));
    EXPECT_EQ(test::teks_semua(r, "SetWajib").value(1), "");  // shown as stored
    EXPECT_EQ(r.teks(0, "StatusPin1"), "L-1");
    EXPECT_EQ(r.teks(0, "Label26"), "( Bambang )");
    EXPECT_TRUE(lap.teks_terpotong().isEmpty()) << lap.teks_terpotong().join("\n").toStdString();
}

TEST_F(PotonganRutin, BrowserAsksPerInstalmentAndAFailureKeepsTheOldRows) {
    reports::Laporan* browser = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    // The answer is queued first because the question is asked and answered inside jalankan.
    prompter_.answer(true);
    EXPECT_EQ(browser->jalankan("e20"), reports::Laporan::Hasil::Dijalankan);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].title, "Konfirmasi Pembulatan Angusran");
    EXPECT_EQ(prompter_.shown[0].text,
              "Apakah Anda ingin memakai pembulatan angsuran..??\n"
              "Yes (Y) : Per-Angsuran pinjaman anggota akan dibulatkan angsuran\n"
              "No (N) : Per-Angsuran pinjaman anggota tidak akan dibulatkan angsuran");
    EXPECT_EQ(browser->pembulatan, "genap");
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_DOUBLE_EQ(slip("A-02")["n16"].toDouble(), 102700);
    EXPECT_TRUE(browser->P1->isHidden());

    // A write that fails: the message, no preview, the rows as they were.
    test::tahan(conn(), "temp_report", "INSERT");
    prompter_.clear();
    prompter_.answer(false);
    browser->jalankan("e20");
    EXPECT_EQ(prompter_.lastText(), " Preview gagal, Kode : Temporary Report ");
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(baris(), 3);
    // The second run was answered with no, which would give 102,633.83. Finding 102,700 shows that
    // these are the first run's rows, put back or never removed.
    EXPECT_DOUBLE_EQ(slip("A-02")["n16"].toDouble(), 102700);
}

TEST_F(PotonganRutin, SectorFormAsksEachTimeAndBuildsItsSector) {
    reports::Laporan* browser = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    // This code only opens the sector form. The question and the fill wait for the form's button.
    EXPECT_EQ(browser->jalankan("e21"), reports::Laporan::Hasil::Dijalankan);
    EXPECT_TRUE(prompter_.shown.empty());  // the browser asks nothing
    auto* f = qobject_cast<FLaporan7*>(ui::forms().existing("FLaporan7"));
    ASSERT_NE(f, nullptr);
    f->Combo5->setCurrentText("PASAR");
    // Both answers run on the same open form. One row after each run shows that the second
    // replaced the first, and the two questions in all show that the earlier answer is not reused.
    for (bool ya : {true, false}) {
        prompter_.answer(ya);
        f->tombol.at("cmdrutin")->click();
        EXPECT_EQ(prompter_.last().title, "Konfirmasi Pembulatan Angusran");
        EXPECT_EQ(f->question(), ya ? "genap" : "ganjil");
        EXPECT_EQ(test::tutup_pratinjau(), 1);
        EXPECT_EQ(baris(), 1);
        // A-02 has the link text "BLOK A", yet a run for one sector prints the sector alone. The
        // run for all members joins the two, as in "GURU / SD 1".
        EXPECT_EQ(slip("A-02")["t3"], "PASAR");
        EXPECT_NEAR(slip("A-02")["n16"].toDouble(), ya ? 102700 : 1000000 / 12.0 + 18050 + 1250.5, 0.005);
    }
    EXPECT_EQ(prompter_.shown.size(), 2u);
    EXPECT_TRUE(f->P1->isHidden());
}

}  // namespace
}  // namespace potongan_rutin_test
