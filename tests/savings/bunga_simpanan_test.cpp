// Savings interest: the rules of one account against hand-worked figures, the
// recap's stored columns and recap set, the run's card lines, balances and
// journal, the recap set against another user's recap and later changes,
// refusals and a failure half-way; the recap layout for both modes; the
// window.
#include "pratinjau.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "ledger/golden.h"
#include "ledger/report/excel.h"
#include "savings/bunga_simpanan.h"
#include "savings/posting1.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "savings/simpanan.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "support/xlsx.h"

#include <QLocale>
#include <stdexcept>

namespace bunga_simpanan_test {
namespace {

using namespace savings;

// Each row runs one account through hitung_bunga in the minimum-balance mode: base x rate / 100,
// scaled by the days over 30 and rounded to whole rupiah, then taxed if the interest exceeds
// 'potpajak'. The first row gives 1,000,000 x 1.5 % = 15,000, of which 20 of 30 days leave 10,000.
TEST(HitungBunga, MinimumBalanceRules) {
    SetelanBunga s;
    s.sm = 100000;
    s.pajak = true;
    s.potpajak = 15000;
    s.nilpajak = 10;
    // The 30th makes the day counts easy to check: an account opened on the 10th gets 30 - 10 = 20
    // days, one opened on the 1st gets 29, and one opened in an earlier month the full 30.
    const QDate hari(2024, 3, 30);
    // 'jhari_lama' holds the days stored on the account before the call, 'jhari' the days expected
    // after it. A stored 20 is replaced by 30 for an older account, while a stored 30 stays even
    // for an account opened this month.
    const struct {
        const char* kasus;
        double batas, suku;
        QDate buka;
        std::optional<int> jhari_lama;
        std::optional<int> jhari;
        double bunga, pajak;
    } kasus[] = {
        {"opened on the 10th of this month", 1000000, 1.5, QDate(2024, 3, 10), std::nullopt, 20, 10000, 0},
        {"opened in an earlier month", 1000000, 1.5, QDate(2024, 2, 10), 20, 30, 15000, 0},
        {"opened this month, 30 days already stored", 1000000, 1.5, QDate(2024, 3, 10), 30, 30, 15000, 0},
        {"at 'sm'", 100000, 1.5, QDate(2023, 1, 1), std::nullopt, 30, 1500, 0},
        {"below 'sm': days counted, no interest", 99999.99, 1.5, QDate(2024, 3, 1), std::nullopt, 29, 0, 0},
        {"a half goes up to the even rupiah", 1234550, 1, QDate(2023, 1, 1), 30, 30, 12346, 0},
        {"a half goes down to the even rupiah", 1234450, 1, QDate(2023, 1, 1), 30, 30, 12344, 0},
        {"interest at the tax-free amount", 1000000, 1.5, QDate(2023, 1, 1), 30, 30, 15000, 0},
        {"interest just above it, a half to even", 1000100, 1.5, QDate(2023, 1, 1), 30, 30, 15002, 1500.2},
    };
    // The two rounding rows differ only in the parity of the rupiah: 12,345.5 becomes 12,346 and
    // 12,344.5 becomes 12,344. Plain half-up rounding would give 12,345 for the second. The last
    // row turns 15,001.5 into 15,002 and takes the 10 % tax from that rounded figure, hence
    // 1,500.2.
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        AkunBunga a;
        a.batas_kredit = k.batas;
        // The balance differs from every base in the table, so a calculation that used it instead
        // of 'batas_kredit' would show at once.
        a.tabungan = 5000000;
        a.tbunga = 777;  // the minimum mode does not look at it
        a.tgl_registrasi = k.buka;
        a.jhari = k.jhari_lama;
        const HasilBunga h = hitung_bunga(s, a, k.suku, hari);
        EXPECT_EQ(h.jhari, k.jhari);
        EXPECT_DOUBLE_EQ(h.bunga, k.bunga);
        EXPECT_NEAR(h.pajak, k.pajak, 1e-9);
        // The rate matters only from 'sm' upwards, with 'sm' itself included. Below it the days
        // are still counted but the rate is not needed, which is what lets an account with an
        // unknown product pass the recap further down.
        EXPECT_EQ(h.perlu_suku, k.batas >= s.sm);
    }
    AkunBunga kosong;  // no base at all: never reaches 'sm'
    EXPECT_EQ(hitung_bunga(s, kosong, 1.5, hari).bunga, 0);
    EXPECT_FALSE(hitung_bunga(s, kosong, 1.5, hari).perlu_suku);
    // A full month on 2,000,000 at 1.5 % is 30,000, twice the tax-free amount, so a tax of nought
    // here can only come from the switch.
    s.pajak = false;
    AkunBunga a;
    a.batas_kredit = 2000000;
    EXPECT_EQ(hitung_bunga(s, a, 1.5, hari).pajak, 0) << "tax off";
}

// In the average mode the interest is what has accrued in 'tbunga' plus days / 30 x rate x
// balance, with the days counted from the last movement. 'batas_kredit' is still compared with
// 'sm', though the interest itself is worked out on 'tabungan'.
TEST(HitungBunga, AverageBalanceRules) {
    SetelanBunga s;
    s.rata = true;
    s.sm = 100000;
    s.pajak = true;
    s.potpajak = 10000;
    s.nilpajak = 20;
    const QDate hari(2024, 3, 30);
    const struct {
        const char* kasus;
        QDate tanggal;
        double batas;
        std::optional<int> jhari;
        double bunga, pajak;
    } kasus[] = {
        // 2,000 + 15/30 x 1 % x 3,000,000.
        {"last movement 15 days ago", QDate(2024, 3, 15), 500000, 15, 17000, 3400},
        {"a movement today", QDate(2024, 3, 30), 500000, 0, 2000, 0},
        {"no last movement: the days stay", QDate(), 500000, 12, 0, 0},
        {"a last movement after today", QDate(2024, 3, 31), 500000, 12, 0, 0},
        {"a base below 'sm'", QDate(2024, 3, 15), 99999, 12, 0, 0},
    };
    // A movement today counts 0 days, so only the accrued 2,000 is left, which is under the
    // tax-free 10,000. The 17,000 of the first row is over it and is taxed in full, 20 % = 3,400,
    // not just on the part above 10,000.
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        AkunBunga a;
        a.batas_kredit = k.batas;
        a.tabungan = 3000000;
        a.tbunga = 2000;
        a.tanggal = k.tanggal;
        // A stored value that no row would compute: where 12 comes back, the rules left the days
        // alone. In those rows the interest is 0 as well, without the accrued 2,000.
        a.jhari = 12;
        const HasilBunga h = hitung_bunga(s, a, 1, hari);
        EXPECT_EQ(h.jhari, k.jhari);
        EXPECT_DOUBLE_EQ(h.bunga, k.bunga);
        EXPECT_DOUBLE_EQ(h.pajak, k.pajak);
    }
    // Seven days on 1,000,000 at 1.5 %: 3,500 and the fraction accrued before, kept.
    AkunBunga a;
    a.batas_kredit = 1000000;
    a.tabungan = 1000000;
    a.tbunga = 123.456;
    a.tanggal = QDate(2024, 3, 23);
    // Unlike the minimum mode, no rounding happens here. The fraction must survive until the run,
    // which takes the amounts to the cent.
    EXPECT_NEAR(hitung_bunga(s, a, 1.5, hari).bunga, 3623.456, 1e-9);
}

// Gives each test the same small ledger: a fixed day, known document counters, four products and
// the tax settings. Most figures expected below follow from these values, so a change here moves
// them. The usual path is to insert accounts, run the recap, which stores figures on the accounts
// and freezes a recap set, and then run the posting, which works from that set.
class BungaSimpananTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The clock must stand still before anything is computed, since the day counts, the
        // document numbers and the question about a repeated run all depend on today.
        hari(QDate(2024, 3, 30));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        // Known counters make the document numbers predictable: the next journal ends in 00008 and
        // the next card line in 00042.
        conn().execute("INSERT INTO hitung (user_id, GL, PN) VALUES ('01', 7, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("06.100", "BIAYA", 0, "Biaya Jasa Simpanan")
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.120", "HUTANG", 0, "Tabungan B")
            .detail("02.130", "HUTANG", 0, "Simpanan Wajib")
            .detail("02.190", "HUTANG", 0, "Simpanan Sukarela")
            .detail("02.300", "HUTANG", 0, "Hutang Pajak")
            .detail("03.900", "MODAL")
            .laba("03.900");
        // Interest of the 'Wajib' product is expected on this linked account, 02.190, and not on
        // 02.130, the product's own link. Having both in the chart lets a wrong choice show up in
        // the journal.
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.190', 'Simpanan Sukarela')");
        // Tab A and Tab Nol share the account 02.110 while Tab B has its own, so the journal can
        // be checked both for merging accounts of one product and for keeping products apart.
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").bunga(1.5).link("02.110").simpan();
        test::Produk(conn(), "T2", "Tab B").jenis("Tabungan").bunga(2).link("02.120").simpan();
        test::Produk(conn(), "T3", "Tab Nol").jenis("Tabungan").bunga(0).link("02.110").simpan();
        test::Produk(conn(), "W1", "Wajib X").jenis("Wajib").bunga(1).link("02.130").simpan();
        core::simpan_saklar(conn(), "bungarata", false);
        core::simpan_saklar(conn(), "pajak", true);
        // With these settings a base of 100,000 is the lowest that earns interest, and interest
        // over 10,000 is taxed at 10 %: 15,000 pays 1,500, while 6,667 pays nothing.
        core::simpan_setelan(conn(), "sm", 100000, {});
        core::simpan_setelan(conn(), "potpajak", 10000, {});
        core::simpan_setelan(conn(), "nilpajak", 10, {});
        core::simpan_setelan(conn(), "namapajak", 0, "PPh");
        core::simpan_setelan(conn(), "noperpajak", 0, "02.300");
        core::simpan_setelan(conn(), "naperpajak", 0, "Hutang Pajak");
    }
    void TearDown() override {
        // The clock is shared by the whole program, so a fixed day left in place would reach the
        // tests that follow.
        core::set_jam({});
        DbTest::TearDown();
    }

    void hari(const QDate& d) { core::set_jam(QDateTime(d, QTime(9, 0))); }

    // One savings account to insert. 'tbunga' defaults to 321 rather than 0, so a test can tell an
    // account the run has cleared from one it never touched.
    struct Rek {
        const char* kode;
        const char* produk;
        double tabungan;
        QVariant batas;
        const char* buka;
        QVariant tanggal = QVariant(), tbunga = 321.0;
    };
    // Inserts an open account that is not blocked: status2 'a' and status5 'n'. Tests close or
    // block one later by updating these columns, to 'ta' and 'y'.
    void rek(const Rek& r) {
        test::Penabung(conn(), r.kode)
            .nama(QStringLiteral("Nama %1").arg(r.kode))
            .jenis("t")
            .status2("a")
            .set("status5", "n")
            .produk(r.produk)
            .tabungan(r.tabungan)
            .set("batas_kredit", r.batas)
            .set("tgl_registrasi", r.buka)
            .set("tanggal", r.tanggal)
            .set("tbunga", r.tbunga)
            .status("p")
            .simpan();
    }
    // The month of the main tests, minimum-balance mode, tax on.
    void bulan_ini() {
        rek({"001", "Tab A", 1500000, 1000000.0, "2024-01-05", "2024-03-02"});  // 15,000, tax 1,500
        rek({"002", "Tab B", 600000, 500000.0, "2024-03-10"});                 // 20 days: 6,666.67 -> 6,667
        rek({"003", "Tab A", 200000, 100000.0, "2023-06-01"});                 // at 'sm': 1,500
        rek({"004", "Wajib X", 2000000, 2000000.0, "2023-06-01"});             // no savings product: 20,000
        rek({"005", "Tab A", 90000, 50000.0, "2023-06-01"});                   // below 'sm'
        rek({"007", "Tab Nol", 300000, 300000.0, "2023-06-01", "2024-03-02"});  // a rate of 0
        rek({"008", "Tab A", 400000, 400000.0, "2023-06-01"});                 // blocked after the recap
        // Built by hand because rek() fixes status5 at 'n'. Its base of 900,000 is well above
        // 'sm', so only the block keeps it out of the recap.
        test::Penabung(conn(), "006").jenis("t").status2("a").set("status5", "y").produk("Tab A")
            .set("batas_kredit", 900000).simpan();
    }

    // A complete input for the run, so a test need only spoil the field it is about. The default
    // posting date is the day after the fixture's clock: the date of the postings and the day of
    // the run are separate things.
    MasukanBunga masukan(const QDate& tanggal = QDate(2024, 3, 31)) {
        return {tanggal, "06.100", "Biaya Jasa Simpanan", true, "PPh", "02.300", "Hutang Pajak"};
    }
    // The result is dereferenced without a check, so the account has to exist in the test.
    savings::Rekening akun(const char* kode) { return *savings::baca_rekening(conn(), kode); }
    // The table name goes straight into the SQL text, so pass a literal.
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    QVariantList hitung() {
        auto q = conn().query("SELECT GL, PN FROM hitung WHERE user_id = '01'");
        q.next();
        return {q.value(0).toInt(), q.value(1).toInt()};
    }
    // Keeps a null 'jhari' apart from 0, so an account never computed can be recognised. Null
    // interest and tax both read as 0.0, which the tests that blank a column rely on.
    QVariantList kolom(const char* kode) {
        auto q = conn().query("SELECT jhari, bunga, pajak FROM pemasok WHERE kode = ?", {kode});
        q.next();
        return {q.value(0).isNull() ? QVariant() : QVariant(q.value(0).toInt()), q.value(1).toDouble(),
                q.value(2).toDouble()};
    }
    // Checks that a refused or failed run left no trace: no card lines, no journal, no used-up
    // document numbers, no run date, and account 001 as it was. It needs bulan_ini() first,
    // because it expects that account's opening balance of 1,500,000 and accrued 321.
    void tanpa_posting() {
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_EQ(hitung(), (QVariantList{7, 41}));
        EXPECT_TRUE(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pt'").isNull());
        EXPECT_EQ(akun("001").tabungan, 1500000);
        EXPECT_EQ(akun("001").tbunga, 321);
    }
    // Returns the text of the refusal, or a marker when nothing was refused, so a comparison fails
    // with a readable value. Only core::UserError is caught; any other exception goes on to the
    // test framework and fails the test.
    template <class F>
    QString ditolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e.text();
        }
        return QStringLiteral("(not refused)");
    }
};

TEST_F(BungaSimpananTest, RecapStoresEveryAccountsFiguresAndFreezesTheListed) {
    bulan_ini();
    const RekapBunga r = hitung_bunga_simpanan(conn(), std::nullopt);
    // Of the eight accounts only the blocked 006 is skipped. Account 005 is computed but earns
    // nothing below 'sm', which is why the list has six rows and not seven. Account 007 is listed
    // despite its rate of 0, since its base reaches 'sm'.
    EXPECT_EQ(r.dihitung, 7);
    EXPECT_TRUE(r.setelan.pajak);
    EXPECT_EQ(kolom("001"), (QVariantList{30, 15000.0, 1500.0}));
    // 500,000 x 2 % x 20 / 30 = 6,666.67, rounded to 6,667. That is under the tax-free 10,000, so
    // no tax is due.
    EXPECT_EQ(kolom("002"), (QVariantList{20, 6667.0, 0.0}));
    EXPECT_EQ(kolom("005"), (QVariantList{30, 0.0, 0.0})) << "below 'sm': computed, not listed";
    EXPECT_EQ(kolom("006"), (QVariantList{QVariant(), 0.0, 0.0})) << "blocked: not computed";

    const auto& d = r.baris;
    // An assertion that stops the test, because the cells below are read by row number.
    ASSERT_EQ(d.baris(), 6);
    QStringList kode;
    for (int i = 0; i < d.baris(); ++i) kode << d.nilai(i, 0).toString();
    EXPECT_EQ(kode, (QStringList{"001", "002", "003", "004", "007", "008"}));
    // kode, nama, tabungan, base, rate, days, interest, tax, balance after.
    EXPECT_EQ(d.nilai(0, 3).toDouble(), 1000000);
    EXPECT_EQ(d.nilai(0, 4).toString(), QLocale().toString(1.5));
    EXPECT_EQ(d.nilai(1, 5).toInt(), 20);
    EXPECT_EQ(d.nilai(0, 6).toDouble(), 15000);
    EXPECT_EQ(d.nilai(0, 7).toDouble(), 1500);
    // The balance after posting: 1,500,000 + 15,000 - 1,500.
    EXPECT_EQ(d.nilai(0, 8).toDouble(), 1513500);
    EXPECT_EQ(d.nilai(1, 8).toDouble(), 606667);

    // One product: only its accounts are computed.
    conn().execute("UPDATE pemasok SET bunga = NULL");
    // With the column blanked first, a figure proves the account was computed in this call: 002
    // gets its 6,667 back, while 001, on Tab A, still reads as 0.
    hitung_bunga_simpanan(conn(), QStringLiteral("Tab B"));
    EXPECT_EQ(kolom("002")[1], 6667.0);
    EXPECT_EQ(kolom("001")[1], 0.0);
}

TEST_F(BungaSimpananTest, RecapRefusalsChangeNothing) {
    // No account has been inserted yet, so the recap has nothing to work on.
    EXPECT_EQ(ditolak([&] { hitung_bunga_simpanan(conn(), std::nullopt); }), " Belum ada data penabung !");
    bulan_ini();
    // The code sorts after all the others, so the recap has valid accounts ahead of the faulty
    // one. If their figures were written as it went along, they would change before the refusal.
    rek({"009", "Tab Hilang", 500000, 500000.0, "2023-06-01"});
    conn().execute("UPDATE pemasok SET jhari = 5, bunga = 1, pajak = 2");
    EXPECT_EQ(ditolak([&] { hitung_bunga_simpanan(conn(), std::nullopt); }),
              "Produk Simpanan : Tab Hilang, untuk Penabung dengan kode : 009 tidak ada !");
    EXPECT_EQ(kolom("001"), (QVariantList{5, 1.0, 2.0})) << "the accounts before it keep their figures";
    // The refused recap froze no set, so the run finds nothing to post, although the accounts
    // themselves are there.
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan()); }), " Belum ada data penabung !");

    // A missing product whose rate no rule needs is no refusal.
    conn().execute("UPDATE pemasok SET batas_kredit = 10 WHERE kode = '009'");
    // A base of 10 is below 'sm', so 009 is computed without a rate and left off the list, which
    // keeps its six rows.
    EXPECT_EQ(hitung_bunga_simpanan(conn(), std::nullopt).baris.baris(), 6);
}

TEST_F(BungaSimpananTest, ARateBelowZeroStoredBeforeTheFormRefusedItIsRefusedByProduct) {
    bulan_ini();
    // At -5 % account 001 would get 1,000,000 x -5 / 100 = -50,000: interest
    // taken out of the account. Every product below zero is named, once.
    conn().execute("UPDATE produk SET bunga = -5 WHERE nama = 'Tab A'");
    conn().execute("UPDATE produk SET bunga = -0.5 WHERE nama = 'Tab B'");
    // Marker values that no recap would produce, so any rewritten column is noticed.
    conn().execute("UPDATE pemasok SET jhari = 5, bunga = 1, pajak = 2");
    // Several accounts use Tab A, yet it is named once. Both products come in a single message, so
    // the user can correct them together.
    EXPECT_EQ(ditolak([&] { hitung_bunga_simpanan(conn(), std::nullopt); }),
              "Produk Simpanan : Tab A, suku jasa tidak boleh minus !\n"
              "Produk Simpanan : Tab B, suku jasa tidak boleh minus !");
    EXPECT_EQ(kolom("001"), (QVariantList{5, 1.0, 2.0})) << "nothing computed";
    // The check follows the product filter: Tab A is also below zero but is not mentioned.
    EXPECT_EQ(ditolak([&] { hitung_bunga_simpanan(conn(), QStringLiteral("Tab B")); }),
              "Produk Simpanan : Tab B, suku jasa tidak boleh minus !");
    EXPECT_EQ(jumlah("temp_report"), 0) << "no recap set to post";
    tanpa_posting();
    // The other products' accounts still recap on their own.
    EXPECT_EQ(hitung_bunga_simpanan(conn(), QStringLiteral("Tab Nol")).baris.baris(), 1);
}

TEST_F(BungaSimpananTest, RunPostsTheRecapSetWithTaxAndOneJournalPerProduct) {
    bulan_ini();
    hitung_bunga_simpanan(conn(), std::nullopt);
    // Blocked after the recap set was frozen, so the run has to look at the account's present
    // status and cannot rely on the set alone.
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = '008'");

    // Another user's recap with another tax rate rewrites the accounts'
    // columns; it changes nothing in what this user's recap set posts.
    core::simpan_setelan(conn(), "nilpajak", 20, {});
    masuk("02");
    hitung_bunga_simpanan(conn(), std::nullopt);
    masuk("01");
    // Makes sure the second recap really did overwrite the column: 20 % of 15,000 is 3,000.
    // Without that, the 1,500 expected below would prove nothing about which figures the run uses.
    ASSERT_EQ(kolom("001")[2], 3000.0);

    // Run on 1 April for the posting date of 31 March.
    hari(QDate(2024, 4, 1));
    const HasilPostingBunga h = posting_bunga_simpanan(conn(), masukan());
    EXPECT_TRUE(h.dijalankan);
    // Accounts 001, 002, 003, 004 and 007. The last earns nothing and gets no card line, yet
    // counts as processed.
    EXPECT_EQ(h.rekening, 5);
    // Four interest lines and two tax lines, for 001 and 004.
    EXPECT_EQ(h.kartu, 6);
    // 15,000 + 6,667 + 1,500 + 20,000, the interest before tax. The tax below is 1,500 + 2,000, at
    // the rate in force at this user's own recap.
    EXPECT_DOUBLE_EQ(h.bunga, 43167);
    EXPECT_DOUBLE_EQ(h.pajak, 3500);
    // The number carries month and year of the day of the run, 0424, although the posting date is
    // in March.
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    // Interest and tax are separate card lines, interest first, each with the running balance
    // after it. For 001 that is 1,500,000 + 15,000 = 1,515,000, then 1,513,500.
    const struct {
        const char* kode;
        double tabungan;
        std::vector<std::tuple<QString, double, double, double>> kartu;  // nomor, debet, kredit, sisa
    } hasil[] = {
        {"001", 1513500, {{"PN04240100042", 0, 15000, 1515000}, {"PN04240100043", 1500, 0, 1513500}}},
        {"002", 606667, {{"PN04240100044", 0, 6667, 606667}}},
        {"003", 201500, {{"PN04240100045", 0, 1500, 201500}}},
        {"004", 2018000, {{"PN04240100046", 0, 20000, 2020000}, {"PN04240100047", 2000, 0, 2018000}}},
        {"007", 300000, {}},
    };
    for (const auto& e : hasil) {
        SCOPED_TRACE(e.kode);
        const savings::Rekening r = akun(e.kode);
        EXPECT_EQ(r.tabungan, e.tabungan);
        // The accrued interest has been paid out and starts again from nought. The posting date
        // becomes the last movement, also for 007, which has no card line.
        EXPECT_EQ(r.tbunga, 0);
        EXPECT_EQ(r.tanggal, QDate(2024, 3, 31));
        const auto kartu = savings::kartu_simpanan(conn(), e.kode);
        // Stops the test on a different length, since the loop indexes the expected lines with the
        // same counter.
        ASSERT_EQ(kartu.size(), e.kartu.size());
        for (size_t i = 0; i < kartu.size(); ++i) {
            const savings::BarisKartu& k = kartu[i];
            EXPECT_EQ(k.nomor, std::get<0>(e.kartu[i]));
            EXPECT_EQ(k.debet, std::get<1>(e.kartu[i]));
            EXPECT_EQ(k.kredit, std::get<2>(e.kartu[i]));
            EXPECT_EQ(k.sisa, std::get<3>(e.kartu[i]));
            EXPECT_EQ(k.tanggal, QDate(2024, 3, 31));
            EXPECT_EQ(k.no_ref, "auto");
            EXPECT_EQ(k.keterangan, k.kredit > 0 ? "JASA (AUTO)" : "PPh (AUTO)");
            EXPECT_EQ(k.cetak, "b");
            // Each card line points to the one journal of the run.
            EXPECT_EQ(k.nomor_jurnal, "GL04240100008");
        }
    }
    // Below 'sm', blocked before the recap, blocked after it: untouched.
    for (const char* kode : {"005", "006", "008"}) {
        SCOPED_TRACE(kode);
        EXPECT_TRUE(savings::kartu_simpanan(conn(), kode).empty());
        EXPECT_NE(akun(kode).tanggal, QDate(2024, 3, 31));
    }
    EXPECT_EQ(akun("005").tbunga, 321);
    EXPECT_EQ(kolom("001"), (QVariantList{30, 15000.0, 3000.0})) << "the run leaves the recap columns";
    // One journal and six card lines: 7 + 1 and 41 + 6.
    EXPECT_EQ(hitung(), (QVariantList{8, 47}));
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pt'").toString(), "2024-03-31");

    auto q = conn().query("SELECT tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2024-03-31");
    EXPECT_EQ(q.value(1).toString(), "ht");
    EXPECT_EQ(q.value(2).toString(), "auto");
    // The month in the description comes from the day of the run, while the journal's own date
    // above is the posting date.
    EXPECT_EQ(q.value(3).toString(), "POSTING Jasa Simpanan " + QLocale().toString(QDate(2024, 4, 1), "MMM/yy"));
    // The gross interest. The credits checked next add up to it: 15,000 + 6,667 + 18,000 + 3,500 =
    // 43,167. The 15,000 on 02.110 is 13,500 net for 001 plus 1,500 for 003.
    EXPECT_EQ(q.value(4).toDouble(), 43167);
    // The expense, then Tab A (001 and 003), Tab B, the 'Wajib' product on
    // 'bkb', each net of its tax, then the tax.
    EXPECT_EQ(test::ringkas(conn(), "GL04240100008"),
              (QStringList{"06.100 43167/0", "02.110 0/15000", "02.120 0/6667", "02.190 0/18000", "02.300 0/3500"}));
    EXPECT_EQ(test::total_akun(conn(), "06.100"), (test::TotalAkun{43167, 0, 43167}));
    EXPECT_EQ(test::total_akun(conn(), "02.300"), (test::TotalAkun{0, 3500, 3500}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // A second run in the month asks first; No posts nothing.
    conn().execute("UPDATE posting SET tanggal = '2024-04-01' WHERE kode = 'pt'");
    // The first run recorded 31 March, which is not in the clock's month of April. Moving that
    // date to 1 April is what makes the question appear.
    prompter_.answer(false);
    EXPECT_FALSE(posting_bunga_simpanan(conn(), masukan()).dijalankan);
    EXPECT_EQ(prompter_.last().text, "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?");
    EXPECT_EQ(jumlah("hjurnal"), 1);
}

TEST_F(BungaSimpananTest, TaxOffAndNothingToPay) {
    rek({"001", "Tab Nol", 1500000, 1000000.0, "2024-01-05"});
    rek({"002", "Tab A", 600000, 500000.0, "2024-01-05"});
    core::simpan_saklar(conn(), "pajak", false);
    hitung_bunga_simpanan(conn(), std::nullopt);
    MasukanBunga m = masukan();
    m.pajak = false;
    posting_bunga_simpanan(conn(), m);
    // 600,000 + 500,000 x 1.5 %. With the tax off the journal has no tax line at all, in contrast
    // to the second half of this test, where it appears with noughts.
    EXPECT_EQ(akun("002").tabungan, 607500) << "the full interest";
    EXPECT_EQ(test::ringkas(conn(), conn().scalar("SELECT nomor FROM hjurnal").toString()),
              (QStringList{"06.100 7500/0", "02.110 0/7500"}));

    // Tax on, no interest anywhere: a journal of noughts, the tax line too.
    conn().execute("DELETE FROM pemasok WHERE kode = '002'");
    // The first run recorded a date in the clock's month. Cleared, it lets the second run go ahead
    // without the question about repeating.
    conn().execute("UPDATE posting SET tanggal = NULL WHERE kode = 'pt'");
    core::simpan_saklar(conn(), "pajak", true);
    hitung_bunga_simpanan(conn(), std::nullopt);
    const HasilPostingBunga h = posting_bunga_simpanan(conn(), masukan());
    // No interest means no card line, but the run still counts as done: it writes a journal, and
    // the account gets the new date and loses its accrued interest.
    EXPECT_EQ(h.kartu, 0);
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), (QStringList{"06.100 0/0", "02.300 0/0"}));
    EXPECT_EQ(akun("001").tanggal, QDate(2024, 3, 31));
    EXPECT_EQ(akun("001").tbunga, 0);
}

TEST_F(BungaSimpananTest, AverageModeTakesEachAccountToTheCentOnce) {
    core::simpan_saklar(conn(), "bungarata", true);
    // No tax-free amount, so even this small interest is taxed and the rounding of the tax can be
    // checked as well.
    core::simpan_setelan(conn(), "potpajak", 0, {});
    rek({"001", "Tab A", 1000000, 500000.0, "2023-01-05", "2024-03-23", 123.456});
    rek({"002", "Tab A", 3000000, 500000.0, "2023-01-05", QVariant(), 2000.0});
    hitung_bunga_simpanan(conn(), std::nullopt);
    // 123.456 + 7/30 x 1.5 % x 1,000,000 = 3,623.456; tax 362.3456.
    EXPECT_NEAR(kolom("001")[1].toDouble(), 3623.456, 1e-6);
    const HasilPostingBunga h = posting_bunga_simpanan(conn(), masukan());
    const auto kartu = savings::kartu_simpanan(conn(), "001");
    ASSERT_EQ(kartu.size(), 2u);
    // The recap keeps the fractions and the run rounds each amount to the cent: 3,623.456 to
    // 3,623.46 and 362.3456 to 362.35. The balance is then 1,000,000 + 3,623.46 - 362.35 =
    // 1,003,261.11.
    EXPECT_EQ(kartu[0].kredit, 3623.46);
    EXPECT_EQ(kartu[1].debet, 362.35);
    EXPECT_EQ(akun("001").tabungan, 1003261.11);
    // The journal has to use the same rounded amounts as the cards, or it would not balance:
    // 3,261.11 + 362.35 = 3,623.46.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal),
              (QStringList{"06.100 3623.46/0", "02.110 0/3261.11", "02.300 0/362.35"}));
    EXPECT_TRUE(savings::kartu_simpanan(conn(), "002").empty()) << "no last movement: no interest";
    EXPECT_EQ(akun("002").tbunga, 0);
}

TEST_F(BungaSimpananTest, RefusalsBeforeTheLockWriteNothing) {
    bulan_ini();
    MasukanBunga m = masukan();
    // The tax account is asked for even when no tax is charged. There is no recap set yet either,
    // so this message also shows that the input is checked before the set.
    m.pajak = false;
    m.nama_akun_pajak.clear();
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), m); }),
              "Data Nomer perkiraan harus dilengkapi ! \n- Nomor Perkiraan potongan simpanan (SETUP PROPERTIES, tab "
              "Pajak Jasa; diperlukan juga bila potongan tidak ditagihkan)");
    // The tax account's name is still empty from the step above, so both gaps are listed in one
    // refusal.
    m.deskripsi.clear();
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), m); }),
              "Data Nomer perkiraan harus dilengkapi ! \n- Perkiraan Biaya Jasa Simpanan (pilih di jendela ini)\n- "
              "Nomor Perkiraan potongan simpanan (SETUP PROPERTIES, tab Pajak Jasa; diperlukan juga bila potongan "
              "tidak ditagihkan)");
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan()); }), " Belum ada data penabung !");

    hitung_bunga_simpanan(conn(), std::nullopt);
    // An invalid date and the two ends of the calendar are refused with the same message.
    for (const QDate& d : {QDate(), QDate(1, 1, 1), QDate(9999, 12, 31)})
        EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan(d)); }), test::pesan_tanggal_transaksi());

    // Every account the journal may not name, named at once.
    conn().execute("UPDATE coa SET tingkat = 'G' WHERE perkiraan IN ('02.300', '02.120')");
    // The tax account is named before the product accounts. Both are reported together, so the
    // chart can be put right in one go.
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan()); }),
              "Perkiraan 02.300 bukan perkiraan detail, tidak dapat dijurnal !\n"
              "Perkiraan 02.120 bukan perkiraan detail, tidak dapat dijurnal !");
    conn().execute("UPDATE coa SET tingkat = 'D'");

    // Holds the lock as another process would. The run must refuse rather than wait, and must not
    // free a lock it did not take, hence the reset by hand.
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan()); }), core::pesan_kunci_simpan());
    core::reset_kunci_simpan(conn());

    // Every account of the set closed since the recap: nothing left, the lock goes back.
    conn().execute("UPDATE pemasok SET status2 = 'ta'");
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan()); }), " Belum ada data penabung !");
    // This refusal comes after the run has taken the lock, so the run has to give it back itself.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_posting();
}

TEST_F(BungaSimpananTest, FailureHalfWayLeavesNothingButTheLock) {
    bulan_ini();
    hitung_bunga_simpanan(conn(), std::nullopt);
    int dilihat = 0;
    EXPECT_EQ(ditolak([&] {
                  // The callback reports how many accounts are done. Throwing from it at the third
                  // stops the run when earlier accounts have already been worked on, which is the
                  // case a rollback must cover.
                  posting_bunga_simpanan(conn(), masukan(), [&](int selesai, int) {
                      dilihat = selesai;
                      if (selesai == 3) throw std::runtime_error("disk full");
                  });
              }),
              " Ada kesalahan Proses ...");
    // Confirms that the run got as far as the third account and was not refused earlier.
    EXPECT_EQ(dilihat, 3);
    tanpa_posting();
    // The lock is deliberately expected to stay after an unexpected error, unlike after a refusal.
    // The next run needs it reset first.
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::reset_kunci_simpan(conn());
    // The recap set survived the failure and can be posted without a new recap. There are seven
    // lines here because 008 is not blocked in this test and adds its 6,000, which is under the
    // tax-free amount.
    EXPECT_EQ(posting_bunga_simpanan(conn(), masukan()).kartu, 7);
}

// Another form of the same user froze its set before this recap, or builds its
// list after it: no run takes the other's rows for its own.
TEST_F(BungaSimpananTest, NoRunTakesAnotherFormsSet) {
    bulan_ini();
    conn().execute("UPDATE pemasok SET status3 = 'y', nilaiproduk = 1000");
    const savings::BentukKolektif& setor = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    savings::KriteriaKolektif k;
    k.tanggal = QDate(2024, 3, 30);
    savings::buat_daftar_kolektif(conn(), setor, k);
    savings::simpan_rekap_kolektif(conn(), setor, savings::DaftarKolektif::baca(conn(), setor));
    // The interest recap takes the place of the deposit set frozen just before, so the deposit run
    // must find no data instead of posting interest rows as deposits.
    hitung_bunga_simpanan(conn(), std::nullopt);
    EXPECT_EQ(ditolak([&] {
                  savings::posting_kolektif(conn(), setor, {QDate(2024, 3, 30), "06.100", "Kas", "Semua"});
              }),
              " Belum ada data !");
    EXPECT_EQ(jumlah("hutang"), 0);

    // The same in the other direction: a new deposit list built after the recap makes the interest
    // run find nothing.
    savings::buat_daftar_kolektif(conn(), setor, k);
    EXPECT_EQ(ditolak([&] { posting_bunga_simpanan(conn(), masukan()); }), " Belum ada data penabung !");
    tanpa_posting();
}

TEST_F(BungaSimpananTest, RecapLayoutForBothModes) {
    bulan_ini();
    // Records the report as a list of drawing entries, so that the layout can be compared with a
    // stored text.
    const auto rekam = [&](const RekapBunga& r) {
        return laporan_posting1(r, QDate(2024, 3, 30), QDate(2024, 3, 1)).rekam().daftar();
    };
    test::cocok_golden("posting/POSTING1_minimum_pajak.txt", rekam(hitung_bunga_simpanan(conn(), std::nullopt)));
    core::simpan_saklar(conn(), "bungarata", true);
    core::simpan_saklar(conn(), "pajak", false);
    // Only 001 and 007 have a last movement in the month's data, and without one the average mode
    // pays nothing. A common date gives all listed accounts 15 days.
    conn().execute("UPDATE pemasok SET tanggal = '2024-03-15'");
    test::cocok_golden("posting/POSTING1_rata.txt", rekam(hitung_bunga_simpanan(conn(), std::nullopt)));
}

}  // namespace
}  // namespace bunga_simpanan_test

#include "savings/posting_hutang_form.h"
#include "support/prompter_saat.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace bunga_simpanan_test {
namespace {

TEST_F(BungaSimpananTest, WindowRecapsExportsAndPosts) {
    bulan_ini();
    QStringList dibuka;
    // Catches the path of the exported workbook instead of opening it. The function refers to a
    // local list, so it has to be taken out again before the test ends.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka << p;
        return true;
    });
    // The pointer becomes null if the window is destroyed, and the cast gives null for a window of
    // another type; the next line covers both.
    QPointer<PostingHutang> f = dynamic_cast<PostingHutang*>(ui::forms().open("PostingHutang"));
    ASSERT_TRUE(f);
    // Posting, printing and export all work from a recap, so these buttons stay off until one
    // exists.
    for (QPushButton* b : {f->Command1, f->Command4, f->btnexcel}) EXPECT_FALSE(b->isEnabled());
    // No value stands for all products. Ticking Check2 and clearing it again does not bring that
    // back: the product shown in the combo applies until Option1 is chosen.
    EXPECT_FALSE(f->produk());
    f->Check2->setChecked(true);
    f->Check2->setChecked(false);
    EXPECT_EQ(f->produk(), f->Combo1->currentText()) << "only \"Semua\" takes every product";
    f->Option1->setChecked(true);

    // The minimum balances reset while the window stayed open: the recap's
    // "Dari tanggal" names it.
    EXPECT_EQ(f->Label10->text(), "");
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('psm', '2024-03-01')");
    f->Command2->click();
    // The window reads the reset date again at each recap, so a row inserted after it was opened
    // is picked up.
    EXPECT_EQ(f->Label10->text(), "01-Mar-2024");
    test::tutup_pratinjau();
    ASSERT_TRUE(f->rekap());
    for (QPushButton* b : {f->Command1, f->Command4, f->btnexcel}) EXPECT_TRUE(b->isEnabled());
    // The tax switch and the tax account are filled in from the settings, so the user only has to
    // choose the expense account.
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_EQ(f->Text1->text(), "02.300");
    EXPECT_TRUE(f->P1->isHidden());

    f->btnexcel->click();
    ASSERT_EQ(dibuka.size(), 1);
    const test::LembarXlsx x = test::baca_xlsx(dibuka[0]);
    // Gives an empty cell for a reference the sheet does not have, so a missing cell fails its
    // comparison instead of throwing.
    const auto sel = [&](const char* ref) { return x.sel.count(ref) ? x.sel.at(ref) : test::SelXlsx{}; };
    EXPECT_EQ(sel("A1").isi, "Kode");
    EXPECT_EQ(sel("D1").isi, "Saldo Minimum");
    EXPECT_EQ(sel("H1").isi, "PPh");
    EXPECT_EQ(sel("I1").isi, "Saldo Akhir");
    EXPECT_EQ(sel("A2").isi, "001");
    // The code is stored as text; as a number 001 would lose its noughts.
    EXPECT_FALSE(sel("A2").angka);
    EXPECT_TRUE(sel("C2").angka);
    EXPECT_EQ(sel("G2").isi.toDouble(), 15000);
    // Six accounts from row 2; the totals of interest and tax under them.
    EXPECT_EQ(sel("G8").isi.toDouble(), 49167);
    // The interest total of 49,167 is 6,000 more than in the posting test above, because 008 is
    // not blocked here. It adds no tax, so that total is still 1,500 + 2,000.
    EXPECT_EQ(sel("H8").isi.toDouble(), 3500);
    EXPECT_TRUE(sel("I8").isi.isEmpty());
    ledger::report::set_pembuka_excel(nullptr);

    f->Command1->click();
    EXPECT_EQ(prompter_.last().text,
              "Data Nomer perkiraan harus dilengkapi ! \n- Perkiraan Biaya Jasa Simpanan (pilih di jendela ini)");
    // A refusal leaves the recap usable: the user can fill in the expense account and click again.
    EXPECT_TRUE(f->Command1->isEnabled());

    f->txtkode->setText("06.100");
    f->txtnama->setText("Biaya Jasa Simpanan");
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, "Proses posting selesai !");
    // Off after a successful run, so the same recap cannot be posted a second time from this
    // window.
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_EQ(akun("001").tabungan, 1513500);
    ui::forms().closeAll();
}


TEST_F(BungaSimpananTest, WindowIsStillWhileTheRunWorksAndAFailedRecapUnlocksNothing) {
    bulan_ini();
    rek({"009", "Tab Hilang", 500000, 500000.0, "2023-06-01"});
    QPointer<PostingHutang> f = dynamic_cast<PostingHutang*>(ui::forms().open("PostingHutang"));
    ASSERT_TRUE(f);
    f->Command2->click();
    EXPECT_EQ(prompter_.last().text, "Produk Simpanan : Tab Hilang, untuk Penabung dengan kode : 009 tidak ada !");
    // A failed recap must leave the window as it was before any recap, with nothing to post, and
    // hide the progress bar.
    for (QPushButton* b : {f->Command1, f->Command4, f->btnexcel}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(f->P1->isHidden());

    conn().execute("DELETE FROM pemasok WHERE kode = '009'");
    f->Command2->click();
    test::tutup_pratinjau();
    ASSERT_TRUE(f->Command1->isEnabled());
    f->txtkode->setText("06.100");
    f->txtnama->setText("Biaya Jasa Simpanan");
    // A run date in the clock's month makes the run stop to ask. That pause is the moment at which
    // the test can look at the window in the middle of the work.
    conn().execute("UPDATE posting SET tanggal = '2024-03-01' WHERE kode = 'pt'");

    test::PrompterSaatTanya p;
    // The former prompter is kept and put back after the click, because this one lives only as
    // long as the test.
    ui::Prompter* semula = ui::set_prompter(&p);
    bool dilihat = false;
    // Runs while the question is open. The buttons and inputs must be off so that no second run
    // starts and no input changes, and closing the window must have no effect.
    p.saat_tanya = [&] {
        dilihat = true;
        for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command2, f->Command3, f->Command5,
                                                          f->DTPicker1, f->Option1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        f->close();
        EXPECT_TRUE(f->isVisible()) << "the window stays while the run works";
    };
    f->Command1->click();
    ui::set_prompter(semula);
    // Without this the checks inside the callback could be skipped unnoticed if the question never
    // came.
    EXPECT_TRUE(dilihat);
    EXPECT_EQ(p.teks.last(), "Proses posting selesai !");
    ASSERT_TRUE(f);
    // After the run a new recap is possible again, but posting stays off until there is one.
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(akun("001").tabungan, 1513500);
    ui::forms().closeAll();
}

TEST_F(BungaSimpananTest, TheRunNamesTheMissingTaxAccountAndReadsItWhenItStarts) {
    // The tax account is required even with the tax off; the window was
    // opened and recapped before it was set.
    bulan_ini();
    core::simpan_saklar(conn(), "pajak", false);
    // Empties the tax account before the window opens, so the value has to reach the run by
    // another way than the window's first reading of the settings.
    core::simpan_setelan(conn(), "noperpajak", 0, "");
    QPointer<PostingHutang> f = dynamic_cast<PostingHutang*>(ui::forms().open("PostingHutang"));
    ASSERT_TRUE(f);
    f->Command2->click();
    test::tutup_pratinjau();
    f->txtkode->setText("06.100");
    f->txtnama->setText("Biaya Jasa Simpanan");
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text,
              "Data Nomer perkiraan harus dilengkapi ! \n- Nomor Perkiraan potongan simpanan (SETUP PROPERTIES, tab "
              "Pajak Jasa; diperlukan juga bila potongan tidak ditagihkan)");
    // The button stays on after the refusal, so the gap can be filled in the set-up without losing
    // the recap.
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(akun("001").tabungan, 1500000);

    // Set in the set-up while the window stays open: the next click runs.
    core::simpan_setelan(conn(), "noperpajak", 0, "02.300");
    // No new recap is made before this click. The run works from the set already frozen and takes
    // the account number from the settings as they are now.
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, "Proses posting selesai !");
    EXPECT_EQ(akun("001").tabungan, 1515000) << "15,000 interest, no tax";
    ui::forms().closeAll();
}

}  // namespace
}  // namespace bunga_simpanan_test
