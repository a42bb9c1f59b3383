// Time-deposit interest: the deposits that earn on a day, the recap's figures
// and stored columns, the run's card lines, target updates and journal
// against hand-worked figures, the tax switch changed after the recap,
// refusals before the lock and a failure half-way; the recap layout; the
// window.
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "savings/bunga_berjangka.h"
#include "savings/daftar_penabung.h"
#include "savings/postingd.h"
#include "savings/pemasok.h"
#include "savings/simpanan.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "support/xlsx.h"

#include <stdexcept>

namespace bunga_berjangka_test {
namespace {

using namespace savings;

// Fixture for the interest on time deposits. A test sets the day with `hari`, adds deposits with
// `depo` and receiving accounts with `tujuan`, runs `hitung_bunga_berjangka` for the recap and
// then `posting_bunga_berjangka` for the run. The order is fixed: the run refuses without a recap.
// Both read the day from the clock set here, while the posting date is passed in separately.
class BungaBerjangkaTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        hari(QDate(2024, 5, 31));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, PN) VALUES ('01', 7, 41)");
        // The chart is emptied first, so the accounts listed here are the whole of it. Tests can
        // therefore change the level of all rows at once and put it back the same way.
        test::Bagan(conn())
            .kosong()
            .detail("06.200", "BIAYA", 0, "Biaya Jasa Berjangka")
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.120", "HUTANG", 0, "Tabungan B")
            .detail("02.190", "HUTANG", 0, "Simpanan Sukarela")
            .detail("02.400", "HUTANG", 0, "Hutang Pajak Deposito")
            .detail("03.900", "MODAL")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.190', 'Simpanan Sukarela')");
        // Accounts refer to a product by its name, "Tab A", and not by its code, "T1". The link is
        // the ledger account credited for savers of that product; the deposit products have none
        // here because the interest goes to the target's product.
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").bunga(1.5).link("02.110").simpan();
        test::Produk(conn(), "T2", "Tab B").jenis("Tabungan").bunga(2).link("02.120").simpan();
        test::Produk(conn(), "D6", "Depo 6").jenis("Deposito").bunga(6).simpan();
        test::Produk(conn(), "D5", "Depo 5").jenis("Deposito").bunga(5).simpan();
        test::Produk(conn(), "D7", "Depo 7").jenis("Deposito").bunga(7).simpan();
        core::simpan_saklar(conn(), "pajak2", true);
        // The tax falls on the whole interest once it is above 240,000, not on the part above it:
        // 240,001 x 20 % = 48,000.2, while exactly 240,000 pays nothing.
        core::simpan_setelan(conn(), "potpajak2", 240000, {});
        core::simpan_setelan(conn(), "nilpajak2", 20, {});
        core::simpan_setelan(conn(), "namapajak2", 0, "PPh Final");
        core::simpan_setelan(conn(), "noperpajak2", 0, "02.400");
        core::simpan_setelan(conn(), "naperpajak2", 0, "Hutang Pajak Deposito");
    }
    void TearDown() override {
        // The clock is set through a free function and is not tied to the fixture, so a fixed day
        // would otherwise stay in force for the tests that follow.
        core::set_jam({});
        DbTest::TearDown();
    }

    void hari(const QDate& d) { core::set_jam(QDateTime(d, QTime(9, 0))); }

    // One deposit as the tests describe it. The defaults make it active, unblocked and far from
    // maturity, so a case names just the fields it is about.
    struct Depo {
        const char* kode;
        const char* produk;
        double pokok;
        // The day of the month in this date decides on which day the deposit earns.
        const char* buka;
        // Holds the code of the account that receives the interest, despite the column's name.
        const char* email = "S1";
        const char* jatuh = "2030-01-01";
        // "a" is active; a deposit with "ta" is passed over.
        const char* status2 = "a";
        // "y" marks a blocked account, which neither earns as a deposit nor may receive interest
        // as a target.
        const char* status5 = "n";
    };
    // The principal is written to both `batas_kredit` and `tabungan`, so the two agree as the test
    // begins.
    void depo(const Depo& d) {
        test::Penabung(conn(), d.kode)
            .nama(QStringLiteral("Deposan %1").arg(d.kode))
            .jenis("d")
            .status2(d.status2)
            .set("status5", d.status5)
            .produk(d.produk)
            .set("batas_kredit", d.pokok)
            .tabungan(d.pokok)
            .set("tgl_registrasi", d.buka)
            .set("jatuh_tempo", d.jatuh)
            .set("email", d.email)
            .simpan();
    }
    // The last amounts and the date are QVariant so that a test can store NULL. The run treats an
    // empty date and an empty `tbunga` differently from zero, and the S2 and S3 cases depend on
    // it.
    void tujuan(const char* kode, const char* produk, double tabungan, QVariant batas, QVariant tanggal,
                QVariant tbunga, const char* status5 = "n") {
        test::Penabung(conn(), kode)
            .nama(QStringLiteral("Penabung %1").arg(kode))
            .jenis("t")
            .status2("a")
            .set("status5", status5)
            .produk(produk)
            .tabungan(tabungan)
            .set("batas_kredit", batas)
            .set("tanggal", tanggal)
            .set("tbunga", tbunga)
            .status("p")
            .simpan();
    }

    // Runs the selection's condition with its bound values directly on the table, so the rule can
    // be checked without computing a recap.
    QStringList terpilih() {
        const SeleksiDeposan s = deposan_berbunga_hari_ini();
        QStringList out;
        auto q = conn().query("SELECT kode FROM pemasok WHERE " + s.where + " ORDER BY kode", s.nilai);
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    // The default posting date is 30 May while the clock stands at 31 May. Keeping them apart
    // shows which of the two ends up in each stored field.
    MasukanBerjangka masukan(const QDate& tanggal = QDate(2024, 5, 30)) {
        return {tanggal, "06.200", "Biaya Jasa Berjangka"};
    }
    // The result is dereferenced without a check, so the code must exist.
    savings::Rekening akun(const char* kode) { return *savings::baca_rekening(conn(), kode); }
    // Reads the raw column so that NULL stays distinguishable from 0. The column name is put into
    // the text because SQL cannot bind a name; the code is bound as usual.
    QVariant kolom(const char* kode, const char* nama) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ?").arg(nama), {kode});
    }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    // Checks every trace a run leaves: card lines, journal header and lines, both counters and the
    // date of the last posting. It expects a database in which no run has succeeded yet.
    void tanpa_posting() {
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_EQ(conn().scalar("SELECT GL || '/' || PN FROM hitung WHERE user_id = '01'").toString(), "7/41");
        EXPECT_TRUE(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pd'").isNull());
    }
    // Returns the text of a refusal, or a marker that matches no real message when nothing was
    // refused. It catches UserError and nothing else, so a different exception fails the test
    // instead of passing as a refusal.
    template <class F>
    QString ditolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e.text();
        }
        return QStringLiteral("(not refused)");
    }

    // The day of the main run, 31 May 2024 (tax on, over 240,000 at 20 %):
    //  D1 10,000,000 at 6 %: 50,000 into S1;
    //  D2 48,000,200 at 6 %: 240,001, tax 48,000.2, into S2;
    //  D3 1,000,000 at 6 %: 5,000, into S2 after D2;
    //  D4 2,400,000 at 5 %: 10,000 into S3 (Tab B, `tbunga` empty).
    void hari_ini() {
        depo({"D1", "Depo 6", 10000000, "2024-01-31", "S1"});
        depo({"D2", "Depo 6", 48000200, "2024-03-31", "S2"});
        depo({"D3", "Depo 6", 1000000, "2023-12-31", "S2"});
        depo({"D4", "Depo 5", 2400000, "2024-01-31", "S3"});
        depo({"D9", "Depo 6", 5000000, "2024-01-15", "S1"});  // earns on the 15th
        // S1 has a date ten days before the run and 100 already accrued, which makes its accrual
        // easy to follow: 1,000,000 x 1.5 % x 10 / 30 = 5,000.
        tujuan("S1", "Tab A", 1000000, 0.0, "2024-05-21", 100.0);
        // S2 has no date but does have 77 accrued, and two deposits pay into it, so the second has
        // to start from what the first left behind.
        tujuan("S2", "Tab A", 2000000, 500000.0, QVariant(), 77.0);
        tujuan("S3", "Tab B", 300000, 250000.0, "2024-05-01", QVariant());
    }
};

TEST_F(BungaBerjangkaTest, SelectionFollowsTheOpeningDayAcrossShortMonths) {
    // The opening days are the ones short months can skip (29, 30, 31), with the 1st and the 15th
    // as ordinary days beside them.
    for (const Depo& d : {Depo{"D01", "Depo 6", 1000000, "2023-01-01"}, Depo{"D29", "Depo 6", 1000000, "2023-01-29"},
                          Depo{"D30", "Depo 6", 1000000, "2023-01-30"}, Depo{"D31", "Depo 6", 1000000, "2023-01-31"},
                          Depo{"D15", "Depo 6", 1000000, "2023-01-15"}})
        depo(d);
    // A deposit earns on its opening day of the month. Where the month before was too short to
    // have that day, it earns on the 1st instead: April ends on the 30th, so day 31 is due on 1
    // May, while March has 31 days and leaves nothing over for 1 April.
    const struct {
        QDate hari;
        QStringList kode;
        int pengingat;  // the start-up reminder's count, on the unchanged rule
    } kasus[] = {
        {QDate(2024, 5, 1), {"D01", "D31"}, 2},          // after 30-day April
        {QDate(2024, 5, 2), {}, 0},                      // the day after
        {QDate(2024, 4, 1), {"D01"}, 1},                 // after 31-day March
        {QDate(2024, 4, 30), {"D30"}, 1},
        {QDate(2023, 3, 1), {"D01", "D29", "D30", "D31"}, 4},  // common year
        {QDate(2024, 2, 29), {"D29"}, 1},
        {QDate(2024, 3, 1), {"D01", "D30", "D31"}, 4},   // leap year: the 29th was paid on 29 February
        {QDate(2024, 6, 15), {"D15"}, 1},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.hari.toString(Qt::ISODate).toStdString());
        hari(k.hari);
        EXPECT_EQ(terpilih(), k.kode);
        // The reminder has its own function, so it is checked against the same days to keep the
        // two counts in step.
        EXPECT_EQ(savings::hitung_deposito_jatuh(conn(), k.hari), k.pengingat);
    }

    // On 15 June 2024, besides D15.
    conn().execute("DELETE FROM pemasok");
    hari(QDate(2024, 6, 15));
    // Each account from here on misses the selection by one condition, except A4, which is still
    // earning on the day it matures.
    depo({"A1", "Depo 6", 1000000, "2024-06-15"});                         // opened today
    depo({"A2", "Depo 6", 999999, "2024-01-15"});                          // a rupiah under the minimum
    depo({"A3", "Depo 6", 1000000, "2024-01-15", "S1", "2024-06-14"});     // matured yesterday
    depo({"A4", "Depo 6", 1000000, "2024-01-15", "S1", "2024-06-15"});     // matures today
    depo({"A5", "Depo 6", 5000000, "2024-01-15", "S1", "2030-01-01", "a", "y"});   // blocked
    depo({"A6", "Depo 6", 5000000, "2024-01-15", "S1", "2030-01-01", "ta"});       // inactive
    tujuan("A7", "Tab A", 5000000, 0.0, QVariant(), 0.0);                   // not a deposit
    // `tujuan` sets no opening date. Giving A7 a fitting one leaves its kind as the reason it is
    // passed over.
    conn().execute("UPDATE pemasok SET tgl_registrasi = '2024-01-15' WHERE kode = 'A7'");
    EXPECT_EQ(terpilih(), QStringList{"A4"});
}

TEST_F(BungaBerjangkaTest, RecapComputesStoresAndFreezesInCodeOrder) {
    hari(QDate(2024, 5, 15));
    // Nothing has been added yet, so the recap has no deposit to work on and says so instead of
    // producing an empty one.
    EXPECT_EQ(ditolak([&] { hitung_bunga_berjangka(conn()); }), kBelumAdaDeposanRekap);
    // A month's interest is principal x rate / 1200, rounded to whole rupiah: 10,000,000 x 7 /
    // 1200 = 58,333.33 becomes 58,333. The tax is not rounded. The codes are stored in descending
    // order so that a recap in order of insertion would fail.
    const struct {
        const char* kode;
        const char* produk;
        double pokok, bunga, pajak;
    } kasus[] = {
        {"K5", "Depo 6", 10000000, 50000, 0},
        {"K4", "Depo 7", 10000000, 58333, 0},        // 58,333.33
        {"K3", "Depo 6", 1000100, 5000, 0},          // 5,000.5: half to even, down
        {"K2", "Depo 6", 1000300, 5002, 0},          // 5,001.5: half to even, up
        {"K1", "Depo 6", 48000000, 240000, 0},       // at the tax-free amount
        {"K0", "Depo 6", 48000200, 240001, 48000.2},  // above it
    };
    for (const auto& k : kasus) depo({k.kode, k.produk, k.pokok, "2024-01-15", "S9"});
    const RekapBerjangka r = hitung_bunga_berjangka(conn());
    EXPECT_TRUE(r.setelan.pajak);
    EXPECT_EQ(r.setelan.namapajak, "PPh Final");
    ASSERT_EQ(r.baris.baris(), 6);
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        EXPECT_EQ(kolom(k.kode, "bunga").toDouble(), k.bunga);
        // 48,000.2 has no exact binary form, so the tax is compared within a small tolerance.
        EXPECT_NEAR(kolom(k.kode, "pajak").toDouble(), k.pajak, 1e-9);
        // The digit in the code is the row where it belongs: K0 is row 0 and K5 row 5.
        const int i = QByteArray(k.kode).at(1) - '0';  // code order
        EXPECT_EQ(r.baris.nilai(i, 0).toString(), k.kode);
        EXPECT_EQ(r.baris.nilai(i, 5).toDouble(), k.bunga);
        EXPECT_NEAR(r.baris.nilai(i, 7).toDouble(), k.pajak, 1e-9);
        EXPECT_EQ(r.baris.nilai(i, 6).toString(), "S9");
    }
    EXPECT_EQ(r.baris.nilai(0, 4).toDouble(), 6);

    // A deposit naming no product: three lines, and every column as it was.
    depo({"K9", "Depo Hilang", 2000000, "2024-02-15", "S9"});
    // The markers 1 and 2 differ from any computed figure here, so finding them afterwards proves
    // that no row was updated before the refusal.
    conn().execute("UPDATE pemasok SET bunga = 1, pajak = 2");
    EXPECT_EQ(ditolak([&] { hitung_bunga_berjangka(conn()); }), ledger::report::kGagalRekap);
    EXPECT_EQ(kolom("K0", "bunga").toDouble(), 1);
    EXPECT_EQ(kolom("K0", "pajak").toDouble(), 2);

    // Tax off: none.
    conn().execute("DELETE FROM pemasok WHERE kode = 'K9'");
    // K9 has to go first, or the recap would still be refused. K0's tax then changes from the
    // marker 2 to 0, which shows that the column is written even when no tax is due.
    core::simpan_saklar(conn(), "pajak2", false);
    EXPECT_FALSE(hitung_bunga_berjangka(conn()).setelan.pajak);
    EXPECT_EQ(kolom("K0", "pajak").toDouble(), 0);
}

TEST_F(BungaBerjangkaTest, RunCreditsTheTargetsAndWritesOneJournal) {
    hari_ini();
    hitung_bunga_berjangka(conn());
    const HasilPostingBerjangka h = posting_bunga_berjangka(conn(), masukan());
    EXPECT_TRUE(h.dijalankan);
    EXPECT_EQ(h.deposito, 4);
    // Four interest lines and one tax line, the latter for D2.
    EXPECT_EQ(h.kartu, 5);
    // 50,000 + 240,001 + 5,000 + 10,000 = 305,001, before tax.
    EXPECT_DOUBLE_EQ(h.bunga, 305001);
    EXPECT_DOUBLE_EQ(h.pajak, 48000.2);
    EXPECT_EQ(h.nomor_jurnal, "GL05240100008");

    // Expected state of each target after the run. `batas` changes where it was 0, as in S1, and
    // stays as it was in S2 and S3. S2's earlier 77 is gone from `tbunga`, since an account
    // without a date starts its accrual afresh.
    const struct {
        const char* kode;
        double tabungan, batas;
        QDate tanggal;
        QVariant tbunga;
        std::vector<std::tuple<QString, double, double, double, QString>> kartu;  // nomor, debet, kredit, sisa, ket
    } hasil[] = {
        // 10 days on 1,000,000 at 1.5 %: 5,000 more; the empty base becomes the interest.
        {"S1", 1050000, 50000, QDate(2024, 5, 30), 5100.0,
         {{"PN05240100042", 0, 50000, 1050000, "Jasa Simp.Berjangka"}}},
        // No date: it becomes the posting date with nothing accrued; D3 then
        // accrues one day (30 to 31 May) on what D2 left: 2,192,000.8 x 1.5 % / 30.
        {"S2", 2197000.8, 500000, QDate(2024, 5, 30), 1096.0004,
         {{"PN05240100043", 0, 240001, 2240001, "Jasa Simp.Berjangka"},
          {"PN05240100044", 48000.2, 0, 2192000.8, "PPh Final (AUTO)"},
          {"PN05240100045", 0, 5000, 2197000.8, "Jasa Simp.Berjangka"}}},
        // An empty `tbunga` keeps the date and stays empty.
        {"S3", 310000, 250000, QDate(2024, 5, 1), QVariant(), {{"PN05240100046", 0, 10000, 310000, "Jasa Simp.Berjangka"}}},
    };
    for (const auto& e : hasil) {
        SCOPED_TRACE(e.kode);
        const savings::Rekening r = akun(e.kode);
        EXPECT_DOUBLE_EQ(r.tabungan, e.tabungan);
        EXPECT_EQ(r.batas_kredit, e.batas);
        EXPECT_EQ(r.tanggal, e.tanggal);
        const QVariant tb = kolom(e.kode, "tbunga");
        // NULL is compared on its own first, because converting it to a number would make an empty
        // `tbunga` look like 0.
        EXPECT_EQ(tb.isNull(), e.tbunga.isNull());
        if (!tb.isNull()) EXPECT_NEAR(tb.toDouble(), e.tbunga.toDouble(), 1e-6);
        const auto kartu = savings::kartu_simpanan(conn(), e.kode);
        // The sizes must agree before the loop, which indexes both lists together.
        ASSERT_EQ(kartu.size(), e.kartu.size());
        for (size_t i = 0; i < kartu.size(); ++i) {
            const savings::BarisKartu& k = kartu[i];
            EXPECT_EQ(k.nomor, std::get<0>(e.kartu[i]));
            EXPECT_DOUBLE_EQ(k.debet, std::get<1>(e.kartu[i]));
            EXPECT_DOUBLE_EQ(k.kredit, std::get<2>(e.kartu[i]));
            EXPECT_DOUBLE_EQ(k.sisa, std::get<3>(e.kartu[i]));
            EXPECT_EQ(k.keterangan, std::get<4>(e.kartu[i]));
            // Interest is a credit and carries "-"; the tax is a debit and carries "auto".
            EXPECT_EQ(k.no_ref, k.kredit > 0 ? "-" : "auto");
            EXPECT_EQ(k.tanggal, QDate(2024, 5, 30));
            EXPECT_EQ(k.nomor_jurnal, "GL05240100008");
        }
    }
    EXPECT_TRUE(savings::kartu_simpanan(conn(), "D9").empty());
    EXPECT_EQ(akun("D1").tabungan, 10000000) << "the deposit itself is not credited";
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pd'").toString(), "2024-05-30");

    auto q = conn().query("SELECT tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2024-05-30");
    EXPECT_EQ(q.value(1).toString(), "ht");
    EXPECT_EQ(q.value(2).toString(), "-");
    // The description holds the day of the run, 31 May, while the journal itself is dated 30 May.
    EXPECT_EQ(q.value(3).toString(), "Jasa Simp.Berjangka 31/05/24");
    EXPECT_EQ(q.value(4).toDouble(), 305001);
    // Tab A's account is credited with the net amount: 50,000 + 240,001 - 48,000.2 + 5,000 =
    // 247,000.8. With 10,000 for Tab B and 48,000.2 of tax the credits come to the 305,001
    // debited.
    EXPECT_EQ(test::ringkas(conn(), "GL05240100008"),
              (QStringList{"06.200 305001/0", "02.110 0/247000.8", "02.120 0/10000", "02.400 0/48000.2"}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // A second run on the day asks first; No posts nothing.
    conn().execute("UPDATE posting SET tanggal = '2024-05-31' WHERE kode = 'pd'");
    prompter_.answer(false);
    EXPECT_FALSE(posting_bunga_berjangka(conn(), masukan()).dijalankan);
    EXPECT_EQ(prompter_.last().text, "Posting untuk hari ini sudah dilakukan. Ingin mengulangi proses ?");
    EXPECT_EQ(jumlah("hjurnal"), 1);
}

// S1 was emptied and closed while D1 still named it (before the closes
// looked): D1's 50,000 (10,000,000 at 6 % for a month) goes into it and it
// comes back active in the run, so the Tab A savers' list shows S4's
// 10,300,000 and S1's 50,000, 10,350,000, as its ledger account was credited.
TEST_F(BungaBerjangkaTest, InterestIntoAClosedTargetMakesItActive) {
    depo({"D1", "Depo 6", 10000000, "2024-01-31", "S1"});
    tujuan("S1", "Tab A", 0, 0.0, "2024-05-21", 0.0);
    tujuan("S4", "Tab A", 10300000, 10300000.0, "2024-05-21", 0.0);
    // "ta" takes S1 out of the active accounts, but D1 still names it as its target and it is not
    // blocked, so the run may credit it.
    conn().execute("UPDATE pemasok SET status2 = 'ta' WHERE kode = 'S1'");
    hitung_bunga_berjangka(conn());
    ASSERT_TRUE(posting_bunga_berjangka(conn(), masukan()).dijalankan);
    EXPECT_EQ(akun("S1").tabungan, 50000);
    EXPECT_EQ(akun("S1").status2, "a");
    // No interest is above the tax-free amount, yet the tax account still gets its line, with 0.
    EXPECT_EQ(test::ringkas(conn(), "GL05240100008"), (QStringList{"06.200 50000/0", "02.110 0/50000", "02.400 0/0"}));
    // The list is filtered by product, so D1 with its own product does not count. If S1 had stayed
    // inactive, it would show one account and 10,300,000.
    const savings::RingkasanDaftar r =
        savings::ringkasan_penabung(conn(), savings::Saringan{savings::Pencarian{savings::KolomCari::produk, "Tab A"}});
    EXPECT_EQ(r.jumlah, 2);
    EXPECT_EQ(r.total, 10350000);
}

TEST_F(BungaBerjangkaTest, TheRunPostsOnlyTheUsersRecapSetThatStillEarns) {
    hari_ini();
    hitung_bunga_berjangka(conn());
    // Since the recap: a deposit opened that earns today, another user's
    // recap set naming it, and D4 blocked.
    depo({"D5", "Depo 6", 3000000, "2024-01-31", "S1"});
    // The row imitates a recap by user 02: 15,000 is the month's interest on 3,000,000 at 6 %. The
    // run belongs to user 01 and must leave it alone.
    conn().execute("INSERT INTO temp_report (user_id, T1, T15, n3, n4, c1) VALUES ('02', 'D5', 'pd', 15000, 0, 1)");
    // D4 is still in the recap but no longer meets the selection, so both conditions have to hold
    // for a deposit to be paid.
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = 'D4'");
    const HasilPostingBerjangka h = posting_bunga_berjangka(conn(), masukan());
    // D1 50,000 into S1; D2 240,001 less 48,000.2 tax and D3 5,000 into S2.
    EXPECT_EQ(h.deposito, 3);
    EXPECT_EQ(h.kartu, 4);
    EXPECT_DOUBLE_EQ(h.bunga, 295001);
    EXPECT_DOUBLE_EQ(akun("S1").tabungan, 1050000);
    EXPECT_DOUBLE_EQ(akun("S2").tabungan, 2197000.8);
    EXPECT_DOUBLE_EQ(akun("S3").tabungan, 300000);
    EXPECT_TRUE(savings::kartu_simpanan(conn(), "S3").empty());
}

TEST_F(BungaBerjangkaTest, TheSwitchAtTheRunDecidesTheTax) {
    hari_ini();
    hitung_bunga_berjangka(conn());
    // Makes sure the recap did store a tax, so that the zero after the run can be put down to the
    // switch.
    ASSERT_NEAR(kolom("D2", "pajak").toDouble(), 48000.2, 1e-9);
    core::simpan_saklar(conn(), "pajak2", false);
    const HasilPostingBerjangka h = posting_bunga_berjangka(conn(), masukan());
    EXPECT_EQ(h.pajak, 0);
    EXPECT_EQ(h.kartu, 4);
    // 2,000,000 + 240,001 + 5,000 = 2,245,001, with nothing withheld.
    EXPECT_DOUBLE_EQ(akun("S2").tabungan, 2245001);
    // With the tax switched off the journal has no line for 02.400 at all, unlike the line of 0 in
    // the second half of this test.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal),
              (QStringList{"06.200 305001/0", "02.110 0/295001", "02.120 0/10000"}));

    // Tax on, nothing above the threshold: a tax line of 0 all the same.
    conn().execute("DELETE FROM pemasok WHERE kode IN ('D2', 'D3', 'D4')");
    conn().execute("UPDATE posting SET tanggal = NULL WHERE kode = 'pd'");
    core::simpan_saklar(conn(), "pajak2", true);
    // A fresh recap is needed before the second run; it now holds D1 alone, whose 50,000 is under
    // the tax-free amount.
    hitung_bunga_berjangka(conn());
    const HasilPostingBerjangka h2 = posting_bunga_berjangka(conn(), masukan());
    EXPECT_EQ(test::ringkas(conn(), h2.nomor_jurnal), (QStringList{"06.200 50000/0", "02.110 0/50000", "02.400 0/0"}));
}

TEST_F(BungaBerjangkaTest, RefusalsBeforeTheLockWriteNothing) {
    hari_ini();
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan()); }), kBelumAdaDeposanPosting)
        << "no recap";
    hitung_bunga_berjangka(conn());
    // The expense account is left empty, so there is nothing to debit.
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), {QDate(2024, 5, 30), "", ""}); }),
              "Data harus dilengkapi ! ");
    // An invalid date and the two far ends of the calendar get the same refusal.
    for (const QDate& d : {QDate(), QDate(1, 1, 1), QDate(9999, 12, 31)})
        EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan(d)); }), test::pesan_tanggal_transaksi());

    // Every target the run cannot credit, named at once.
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = 'S1'");
    conn().execute("UPDATE pemasok SET email = 'S8' WHERE kode = 'D3'");
    conn().execute("UPDATE pemasok SET produk = 'Tab Hilang' WHERE kode = 'S3'");
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan()); }),
              "Rekening tujuan S1 dari deposito D1 diblokir !\n"
              "Rekening tujuan S8 dari deposito D3 tidak ada !\n"
              "Produk Simpanan : Tab Hilang, untuk Penabung dengan kode : S3 tidak ada !");
    conn().execute("UPDATE pemasok SET status5 = 'n' WHERE kode = 'S1'");
    conn().execute("UPDATE pemasok SET email = 'S2' WHERE kode = 'D3'");
    conn().execute("UPDATE pemasok SET produk = 'Tab B' WHERE kode = 'S3'");

    // Level "G" makes both accounts unfit for a journal line. One is the tax account from the
    // settings, the other comes from the product of S3.
    conn().execute("UPDATE coa SET tingkat = 'G' WHERE perkiraan IN ('02.400', '02.120')");
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan()); }),
              "Perkiraan 02.400 bukan perkiraan detail, tidak dapat dijurnal !\n"
              "Perkiraan 02.120 bukan perkiraan detail, tidak dapat dijurnal !");
    // Every account in this chart started as a detail account, so an update without a condition
    // restores it.
    conn().execute("UPDATE coa SET tingkat = 'D'");

    // A target's product without a ledger account is named with the others.
    conn().execute("UPDATE produk SET link = '' WHERE nama = 'Tab B'");
    conn().execute("UPDATE coa SET tingkat = 'G' WHERE perkiraan = '02.400'");
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan()); }),
              "Data tidak ditemukan : perkiraan produk Tab B\n"
              "Perkiraan 02.400 bukan perkiraan detail, tidak dapat dijurnal !");
    conn().execute("UPDATE produk SET link = '02.120' WHERE nama = 'Tab B'");
    conn().execute("UPDATE coa SET tingkat = 'D'");

    // The lock is taken as if another save were running. It must be given back here, because the
    // check near the end expects it to be free.
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan()); }), core::pesan_kunci_simpan());
    core::reset_kunci_simpan(conn());

    // The recap of yesterday: none of its deposits earns today.
    hari(QDate(2024, 6, 1));
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan(QDate(2024, 6, 1))); }), kBelumAdaDeposanPosting);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    // This covers all the refusals above at once: a single one that had written something would
    // show in the tables or the counters.
    tanpa_posting();
    EXPECT_EQ(akun("S1").tabungan, 1000000);
}

TEST_F(BungaBerjangkaTest, RatesBelowZeroStoredBeforeTheFormRefusedThemAreRefusedByProduct) {
    hari_ini();
    // At -5 % a year D4's 2,400,000 would earn 2,400,000 x -5 / 1200 = -10,000,
    // taken out of S3.
    conn().execute("UPDATE produk SET bunga = -5 WHERE nama = 'Depo 5'");
    conn().execute("UPDATE pemasok SET bunga = 1, pajak = 2");
    EXPECT_EQ(ditolak([&] { hitung_bunga_berjangka(conn()); }),
              "Produk Simpanan : Depo 5, suku jasa tidak boleh minus !");
    // D1's rate is in order, yet its marker is untouched: one bad product stops the recap for all
    // deposits.
    EXPECT_EQ(kolom("D1", "bunga").toDouble(), 1) << "nothing computed";
    EXPECT_EQ(jumlah("temp_report"), 0);

    // A target's own rate accrues its interest at the run: S1's -1,5 % would
    // take 1,000,000 x -1,5 / 100 x 10 / 30 = -5,000 into `tbunga`.
    conn().execute("UPDATE produk SET bunga = 5 WHERE nama = 'Depo 5'");
    hitung_bunga_berjangka(conn());
    conn().execute("UPDATE produk SET bunga = -1.5 WHERE nama = 'Tab A'");
    EXPECT_EQ(ditolak([&] { posting_bunga_berjangka(conn(), masukan()); }),
              "Produk Simpanan : Tab A, suku jasa tidak boleh minus !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_posting();
    // The accrued 100 is what S1 began with, so the negative rate took nothing from it.
    EXPECT_EQ(akun("S1").tbunga, 100);
}

TEST_F(BungaBerjangkaTest, FailureHalfWayLeavesNothingButTheLock) {
    hari_ini();
    hitung_bunga_berjangka(conn());
    int dilihat = 0;
    // The third argument is a progress callback that receives the number of deposits done.
    // Throwing at 2 breaks the run in the middle, and the ordinary exception must come out as a
    // UserError with the general message, since `ditolak` catches nothing else.
    EXPECT_EQ(ditolak([&] {
                  posting_bunga_berjangka(conn(), masukan(), [&](int selesai, int) {
                      dilihat = selesai;
                      if (selesai == 2) throw std::runtime_error("disk full");
                  });
              }),
              core::kPesanTakTerduga);
    EXPECT_EQ(dilihat, 2);
    // What had been done for the first deposits is undone with the rest, including the counters.
    tanpa_posting();
    EXPECT_EQ(akun("S2").tabungan, 2000000);
    // The lock outlives the failure, so it has to be reset before another run can start.
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::reset_kunci_simpan(conn());
    // The recap survived the failure: the run is repeated without a new one and writes all five
    // card lines.
    EXPECT_EQ(posting_bunga_berjangka(conn(), masukan()).kartu, 5);
}

TEST_F(BungaBerjangkaTest, RecapLayoutWithAndWithoutTax) {
    hari_ini();
    // Records the report's drawing calls as a list, so the layout is compared as text with a
    // stored sample.
    const auto rekam = [&](const RekapBerjangka& r) { return laporan_postingd(r, QDate(2024, 5, 31)).rekam().daftar(); };
    test::cocok_golden("posting/POSTINGD_pajak.txt", rekam(hitung_bunga_berjangka(conn())));
    // The recap is computed again because it carries the tax setting with it, and the layout
    // follows that setting.
    core::simpan_saklar(conn(), "pajak2", false);
    test::cocok_golden("posting/POSTINGD.txt", rekam(hitung_bunga_berjangka(conn())));
}

}  // namespace
}  // namespace bunga_berjangka_test

#include "savings/posting_hutang_d_form.h"
#include "ui/forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace bunga_berjangka_test {
namespace {

TEST_F(BungaBerjangkaTest, WindowRecapsExportsAndPosts) {
    hari_ini();
    QStringList dibuka;
    // Replaces the program that would open the workbook and keeps the path instead. The function
    // holds a reference to `dibuka`, so it must be removed before this test ends.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka << p;
        return true;
    });
    // A QPointer turns null when the window is deleted, which the last check uses to accept a
    // window that is gone as well as one that is hidden.
    QPointer<PostingHutangD> f = dynamic_cast<PostingHutangD*>(ui::forms().open("PostingHutangD"));
    ASSERT_TRUE(f);
    // Posting and export work on a recap, so their buttons stay off until one has been made.
    for (QPushButton* b : {f->Command2, f->Command4, f->btnexcel}) EXPECT_FALSE(b->isEnabled());

    f->Command1->click();
    // The recap opens a print preview as a window of its own; it is closed so that it does not
    // stay over the rest of the test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QPrintPreviewDialog")) w->close();
    ASSERT_TRUE(f->rekap());
    for (QPushButton* b : {f->Command2, f->Command4, f->btnexcel}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(f->P1->isHidden());

    f->btnexcel->click();
    ASSERT_EQ(dibuka.size(), 1);
    const test::LembarXlsx x = test::baca_xlsx(dibuka[0]);
    // A cell missing from the sheet comes back empty instead of throwing, so the failing check
    // names the difference.
    const auto sel = [&](const char* ref) { return x.sel.count(ref) ? x.sel.at(ref) : test::SelXlsx{}; };
    EXPECT_EQ(sel("A1").isi, "Kode");
    EXPECT_EQ(sel("D1").isi, "Rekening Jasa");
    EXPECT_EQ(sel("H1").isi, "PPh Final");
    EXPECT_EQ(sel("A2").isi, "D1");
    EXPECT_EQ(sel("D2").isi, "S1");
    EXPECT_TRUE(sel("F2").angka);
    // Row 1 is the heading and the deposits follow in code order, which puts D2 in row 3.
    EXPECT_EQ(sel("G3").isi.toDouble(), 240001);
    EXPECT_NEAR(sel("H3").isi.toDouble(), 48000.2, 1e-9);
    // Four deposits from row 2; the totals of interest and tax under them.
    EXPECT_EQ(sel("G6").isi.toDouble(), 305001);
    EXPECT_NEAR(sel("H6").isi.toDouble(), 48000.2, 1e-9);
    ledger::report::set_pembuka_excel(nullptr);

    // The expense account is still empty. The refusal leaves the button on, so the teller can fill
    // in the fields and try again.
    f->Command2->click();
    EXPECT_EQ(prompter_.last().text, "Data harus dilengkapi ! ");
    EXPECT_TRUE(f->Command2->isEnabled());

    f->txtkode->setText("06.200");
    f->txtnama->setText("Biaya Jasa Berjangka");
    f->DTPicker1->setDate(QDate(2024, 5, 30));
    f->Command2->click();
    EXPECT_EQ(prompter_.last().text, "Proses posting selesai !");
    // A finished run switches the button off, which is why the recap is made again before the
    // second attempt.
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_EQ(akun("S1").tabungan, 1050000);

    // A second run on the day: No closes the window.
    conn().execute("UPDATE posting SET tanggal = '2024-05-31' WHERE kode = 'pd'");
    f->Command1->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QPrintPreviewDialog")) w->close();
    prompter_.answer(false);
    f->Command2->click();
    // Lets the window finish closing if that was queued during the click.
    QApplication::processEvents();
    EXPECT_TRUE(!f || !f->isVisible());
    ui::forms().closeAll();
}

}  // namespace
}  // namespace bunga_berjangka_test
