// The cash flow statement of a range of days: each class's sign and line
// against figures worked by hand, the range's edges, the opening cash, the
// current user's scratch rows, and the date-range form that shows it; the
// statement of two whole years.
#include "core/databasebaru.h"
#include "core/shell/menu.h"
#include "db/schema.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/arus_kas.h"
#include "reports/laporan2_form.h"
#include "savings/pratinjau.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace arus_kas_test {
namespace {

using namespace reports;

class ArusKas : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        masuk("01", "BUDI");
        const struct {
            const char *kode, *grup, *arus;
        } akun[] = {
            {"01.100", "AKTIVA", "s"},    {"01.110", "AKTIVA", "S"},     {"01.300", "AKTIVA", "o02"},
            {"01.400", "AKTIVA", "i01"},  {"01.500", "AKTIVA", "i02"},   {"01.900", "AKTIVA", "b"},
            {"01.910", "AKTIVA", ""},     {"01.920", "AKTIVA", "o09"},   {"02.100", "HUTANG", "o01"},
            {"02.200", "HUTANG", "O01"},  {"02.300", "HUTANG", "o05"},   {"03.100", "MODAL", "d01"},
            {"03.200", "MODAL", "d02"},   {"03.300", "MODAL", "d03"},    {"03.900", "MODAL", "b"},
            {"04.100", "PENDAPATAN", "o03"}, {"05.100", "HPP", "o04"},   {"05.200", "HPP", "o06"},
            {"06.100", "BIAYA", "o07"},   {"06.200", "BIAYA", "o08"},
        };
        test::Bagan b(conn());
        b.kosong();
        for (const auto& a : akun) b.detail(a.kode, a.grup);
        b.laba("03.900");
        for (const auto& a : akun)
            conn().execute("UPDATE coa SET arus = ? WHERE perkiraan = ?", {QString::fromLatin1(a.arus), a.kode});
    }

    // A journal of two lines: `debet` debited and `kredit` credited by x.
    void jurnal(const QDate& tgl, const QString& debet, const QString& kredit, double x) {
        test::Jurnal(conn(), QStringLiteral("J%1").arg(++nomor_), tgl).debet(debet, x).kredit(kredit, x).catat();
    }

    // March 2024 and what lies around it.
    void isi_maret() {
        const QDate awal(2024, 3, 1), tengah(2024, 3, 15), akhir(2024, 3, 31);
        jurnal({2024, 1, 10}, "01.110", "03.100", 250);  // before: only the bank's opening counts
        jurnal({2024, 2, 29}, "01.100", "02.100", 5000);  // the day before
        jurnal(awal, "01.100", "02.100", 1000);           // the first day
        jurnal(akhir, "01.100", "02.200", 300);           // the last day; a second o01 account
        jurnal(tengah, "02.100", "01.100", 200);
        jurnal(tengah, "01.300", "01.100", 1000);  // a loan paid out
        jurnal(tengah, "01.100", "01.300", 400);   // and partly repaid
        jurnal(tengah, "01.100", "04.100", 150);
        jurnal(tengah, "04.100", "01.100", 10);
        jurnal(tengah, "05.100", "01.100", 80);
        jurnal(tengah, "01.100", "05.100", 5);
        jurnal(tengah, "01.100", "02.300", 500);  // borrowed
        jurnal(tengah, "02.300", "01.100", 200);  // and repaid
        jurnal(tengah, "05.200", "01.100", 40);
        jurnal(tengah, "06.100", "01.100", 600);
        jurnal(tengah, "06.200", "01.100", 300);
        jurnal(tengah, "01.100", "06.200", 50);
        jurnal(tengah, "01.400", "01.100", 2000);
        jurnal(tengah, "01.100", "01.400", 700);
        jurnal(tengah, "01.500", "01.100", 90);
        jurnal(tengah, "01.100", "03.100", 100);
        jurnal(tengah, "03.100", "01.100", 30);
        jurnal(tengah, "01.100", "03.200", 250);
        jurnal(tengah, "03.300", "01.100", 60);
        jurnal(tengah, "01.110", "01.100", 400);  // cash to bank: no line moves
        jurnal(tengah, "01.900", "01.910", 999);  // outside the cash flow, unclassified
        jurnal(tengah, "01.920", "01.900", 55);   // a class no line knows
        jurnal({2024, 4, 1}, "01.100", "02.100", 777);  // the day after
    }

    // Each row as "text|T2|T3", as written into the user's scratch rows.
    QStringList tertulis() {
        QStringList out;
        auto q = conn().query("SELECT T1, T2, T3 FROM temp_report WHERE user_id = '01' ORDER BY id");
        while (q.next())
            out << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), angka(q.value(1)), angka(q.value(2)));
        return out;
    }
    static QString angka(const QVariant& v) {
        return v.toString().isEmpty() ? QString() : QString::number(v.toString().toDouble(), 'f', 2);
    }

    int nomor_ = 0;
};

TEST_F(ArusKas, EachClassFeedsItsLinesWithItsSign) {
    isi_maret();
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(tertulis(), QStringList({
                              "KEGIATAN OPERASI||",
                              "    Penerimaan Simpanan Anggota dan Pihak Lain|1100.00|",  // 1000 - 200 + 300
                              "    Penyaluran Pinjaman Kepada Anggota dan Pihak Lain|-1000.00|",
                              "    Penerimaan Dari Pinjaman Anggota dan Pihak Lain|400.00|",
                              "    Penerimaan Bunga Dari Pinjaman Anggota dan Pihak Lain|140.00|",
                              "    Pembayaran Bunga dari Simpanan Anggota dan Pihak Lain|-75.00|",
                              "    Penerimaan Utang Pinjaman Kepada Pihak Lain|500.00|",
                              "    Pembayaran Utang Pinjaman Kepada Pihak Lain|-200.00|",
                              "    Pembayaran Bunga Utang Pinjaman Kepada Pihak Lain|-40.00|",
                              "    Biaya Imbalan Kerja|-600.00|",
                              "    Biaya Operasional|-250.00|",
                              "JUMLAH ARUS KAS OPERASI||-25.00",
                              "||",
                              "KEGIATAN INVESTASI||",
                              "    Perolehan Aset Tetap|-2000.00|",
                              "    Pelepasan Aset Tetap|700.00|",
                              "    Perolehan Aset Tak Berwujud|-90.00|",
                              "    Pelepasan Aset Tak Berwujud|0.00|",
                              "JUMLAH ARUS KAS INVESTASI||-1390.00",
                              "||",
                              "KEGIATAN PENDANAAN||",
                              "    Penambahan Modal (Simpanan Pokok)|100.00|",
                              "    Penambahan Modal (Simpanan Wajib)|250.00|",
                              "    Pengurangan Modal (Simpanan Pokok)|-30.00|",
                              "    Pengurangan Modal (Simpanan Wajib)|0.00|",
                              "    Pembagian Sisa Hasil Usaha|-60.00|",
                              "JUMLAH ARUS KAS PENDANAAN||260.00",
                              "||",
                              "KENAIKAN (PENURUNAN)||-1155.00",
                              "SALDO AWAL||5250.00",
                              "SALDO AKHIR||4095.00",
                          }));
    // Every account but the cash ones carries a class and the journals
    // balance: the closing balance is what the cash accounts hold at the end.
    const double kas = conn()
                           .scalar("SELECT SUM(debet - kredit) FROM djurnal WHERE perkiraan IN ('01.100', '01.110') "
                                   "AND tanggal <= '2024-03-31'")
                           .toDouble();
    EXPECT_DOUBLE_EQ(kas, 4095);

    // The class sums alone, as a statement of several years reads them.
    const JumlahArusKas j = jumlah_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31});
    EXPECT_DOUBLE_EQ(j["o02"].keluar, 1000);
    EXPECT_DOUBLE_EQ(j["o02"].masuk, 400);
    EXPECT_DOUBLE_EQ(j["o04"].bersih, 75);
    EXPECT_DOUBLE_EQ(j["o01"].bersih, 1100);
    EXPECT_DOUBLE_EQ(j.saldo_awal, 5250);
}

// A journal without a line on a cash account moves no cash, whatever the
// classes of its accounts: the year's result (03.900, outside the cash
// flow) moved to the payable 03.300 (d03), a loan (o02) paid into savings
// (o01). Only the 400 of the payable paid out in cash counts. Kas holds
// 5,000 + 1,200 - 400 = 5,800 at the end of March, 6,200 before it; each
// statement closes there. (Counting the move as a flow, the payable's
// 1,000 credit stood as 1,000 received and every closing 1,000 above Kas.)
TEST_F(ArusKas, AJournalThatTouchesNoCashMovesNoCash) {
    jurnal({2024, 1, 10}, "01.100", "03.100", 5000);
    jurnal({2024, 2, 10}, "01.100", "04.100", 1200);
    jurnal({2024, 3, 10}, "03.900", "03.300", 1000);
    jurnal({2024, 3, 12}, "01.300", "02.100", 700);
    jurnal({2024, 3, 20}, "03.300", "01.100", 400);
    const auto baris = [&](int r) { return tertulis().value(r); };

    // March: nothing received as savings or paid out as a loan; the SHU
    // paid 400.
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(baris(1), "    Penerimaan Simpanan Anggota dan Pihak Lain|0.00|");
    EXPECT_EQ(baris(2), "    Penyaluran Pinjaman Kepada Anggota dan Pihak Lain|0.00|");
    EXPECT_EQ(baris(25), "    Pembagian Sisa Hasil Usaha|-400.00|");
    EXPECT_EQ(baris(28), "KENAIKAN (PENURUNAN)||-400.00");
    EXPECT_EQ(baris(29), "SALDO AWAL||6200.00");
    EXPECT_EQ(baris(30), "SALDO AKHIR||5800.00");

    // The year to the end of March: 5,000 of principal shares, 1,200 of
    // interest, 400 of SHU paid; from nothing to 5,800.
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 1, 1}, {2024, 3, 31}));
    EXPECT_EQ(baris(21), "    Penambahan Modal (Simpanan Pokok)|5000.00|");
    EXPECT_EQ(baris(4), "    Penerimaan Bunga Dari Pinjaman Anggota dan Pihak Lain|1200.00|");
    EXPECT_EQ(baris(25), "    Pembagian Sisa Hasil Usaha|-400.00|");
    EXPECT_EQ(baris(30), "SALDO AKHIR||5800.00");

    // Two whole years: 2024 in T2 closes at 5,800, 2023 at nothing.
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    EXPECT_EQ(baris(25), "    Pembagian Sisa Hasil Usaha|-400.00|0.00");
    EXPECT_EQ(baris(28), "KENAIKAN (PENURUNAN)|5800.00|0.00");
    EXPECT_EQ(baris(30), "SALDO AKHIR|5800.00|0.00");
}

// Two journals numbered J1, as data carried over from elsewhere holds them:
// on 10 March 1,400,000 of savings paid in cash, on 20 March 40,000 of a loan
// paid into savings without cash. Only the first moves cash: savings
// received 1,400,000 (not 1,440,000), no loan paid out (not -40,000), and the
// statement closes at what Kas holds.
TEST_F(ArusKas, AJournalSharingACashJournalsNumberIsNoFlow) {
    test::Jurnal(conn(), "J1", {2024, 3, 10}).debet("01.100", 1400000).kredit("02.100", 1400000).catat();
    test::Jurnal(conn(), "J1", {2024, 3, 20}).debet("01.300", 40000).kredit("02.100", 40000).catat();
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
    const QStringList rows = tertulis();
    ASSERT_EQ(rows.size(), 31);
    EXPECT_EQ(rows[1], "    Penerimaan Simpanan Anggota dan Pihak Lain|1400000.00|");
    EXPECT_EQ(rows[2], "    Penyaluran Pinjaman Kepada Anggota dan Pihak Lain|0.00|");
    EXPECT_EQ(rows[30], "SALDO AKHIR||1400000.00");
}

// The lines of a journal are found by its number and day together: an older
// database loses the index by number alone, which that one begins with.
TEST_F(ArusKas, AnOlderDatabaseFindsAJournalsLinesByNumberAndDay) {
    conn().exec("DROP INDEX djurnal_nomor_tanggal");
    conn().exec("CREATE INDEX djurnal_nomor ON djurnal (nomor)");
    conn().engine().setUserVersion(519);
    db::Schema::global().apply(conn());
    EXPECT_FALSE(test::ada_indeks(conn(), "djurnal_nomor"));
    EXPECT_TRUE(test::ada_indeks(conn(), "djurnal_nomor_tanggal"));
    EXPECT_EQ(conn().engine().userVersion(), db::Schema::global().version());
}

// Cash met three accounts no activity class takes: 300 paid against 01.900
// ('b'), 10,000 against 01.910 (no class), 2,500 received against 01.920
// (a class no line knows). They are named, each with what it brought into
// cash, before the change, which counts them: 1,000 of savings - 300 -
// 10,000 + 2,500 = -6,800, what Kas moved. (Left out, the statement closed at
// 1,000 and said nothing.) Side by side with 2023, when only 01.910 took
// 500, each year's column closes at its cash.
TEST_F(ArusKas, AccountsWithoutAClassThatCashMetAreNamedAndCounted) {
    conn().execute("UPDATE coa SET deskripsi = 'Titipan' WHERE perkiraan = '01.900'");
    conn().execute("UPDATE coa SET deskripsi = 'Uang Muka' WHERE perkiraan = '01.910'");
    conn().execute("UPDATE coa SET deskripsi = 'Lain' WHERE perkiraan = '01.920'");
    jurnal({2023, 5, 2}, "01.910", "01.100", 500);
    jurnal({2024, 3, 10}, "01.100", "02.100", 1000);
    jurnal({2024, 3, 12}, "01.910", "01.100", 10000);
    jurnal({2024, 3, 15}, "01.100", "01.920", 2500);
    jurnal({2024, 3, 16}, "01.900", "01.100", 300);
    jurnal({2024, 3, 17}, "01.900", "01.910", 777);  // no cash: no flow, named nowhere
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
    const QStringList rows = tertulis();
    ASSERT_EQ(rows.size(), 37);
    EXPECT_EQ(rows[1], "    Penerimaan Simpanan Anggota dan Pihak Lain|1000.00|");
    EXPECT_EQ(rows[26], "JUMLAH ARUS KAS PENDANAAN||0.00");
    EXPECT_EQ(rows.mid(27), QStringList({
                                "||",
                                "PERKIRAAN TANPA KELAS ARUS KAS||",
                                "    01.900 Titipan|-300.00|",
                                "    01.910 Uang Muka|-10000.00|",
                                "    01.920 Lain|2500.00|",
                                "JUMLAH ARUS KAS TANPA KELAS||-7800.00",
                                "||",
                                "KENAIKAN (PENURUNAN)||-6800.00",
                                "SALDO AWAL||-500.00",
                                "SALDO AKHIR||-7300.00",
                            }));
    const JumlahArusKas j = jumlah_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31});
    ASSERT_EQ(j.tanpa_kelas.size(), 3u);
    EXPECT_EQ(j.tanpa_kelas[1].perkiraan, "01.910");
    EXPECT_DOUBLE_EQ(j.tanpa_kelas[1].bersih, -10000);

    // 2024 in T2, 2023 in T3: 01.900 and 01.920 stand at 0 in 2023.
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    const QStringList tahunan = tertulis();
    ASSERT_EQ(tahunan.size(), 37);
    EXPECT_EQ(tahunan.mid(29, 4), QStringList({"    01.900 Titipan|-300.00|0.00", "    01.910 Uang Muka|-10000.00|-500.00",
                                               "    01.920 Lain|2500.00|0.00",
                                               "JUMLAH ARUS KAS TANPA KELAS|-7800.00|-500.00"}));
    EXPECT_EQ(tahunan[36], "SALDO AKHIR|-7300.00|-500.00");
}

// On each chart the program ships, cash paid or received against the tax
// payables, other receivables and payables, the inter-unit accounts and a
// grant is a flow of an activity: 100,000 of interest with 10,000 of tax
// withheld (no cash), then the 10,000 remitted in cash, 25,000 of other
// payables paid, 40,000 lent to another unit, a 500,000 grant received. The
// change is -10,000 - 25,000 - 40,000 + 500,000 = 425,000, what Kas moved,
// and no account is named as unclassed. (With those accounts 'b', the
// change read 0 and the close sat 425,000 away from Kas.) So are a loan
// written off and paid after all into its allowance (15,000 in), the year's
// result paid out (20,000 out) and a vehicle of 100,000 sold for 30,000, its
// 70,000 of accumulated depreciation taken out in the same journal (30,000
// in): 425,000 + 15,000 - 20,000 + 30,000 = 450,000 where the chart has them
// all. (With the allowance, the result account and the accumulated
// depreciation outside the cash flow, they were named as unclassed.)
TEST_F(ArusKas, TheShippedChartsClassEveryAccountCashMeets) {
    const struct {
        const char *debet, *kredit;
        double jumlah;
    } jurnal_kas[] = {{"02.1202", "01.1101", 10000},
                      {"02.1207", "01.1101", 25000},
                      {"01.1304", "01.1101", 40000},
                      {"01.1101", "03.1203", 500000},
                      {"01.1101", "01.1302", 15000},
                      {"03.1302", "01.1101", 20000}};
    for (const char* jenis : {"0000", "0001", "0002"}) {
        SCOPED_TRACE(jenis);
        core::isi_coa_template(conn(), QString::fromLatin1(jenis));
        conn().execute("DELETE FROM djurnal");
        conn().execute("DELETE FROM hjurnal");
        test::Jurnal(conn(), QStringLiteral("T%1").arg(++nomor_), {2024, 3, 5})
            .debet("05.1101", 100000)
            .kredit("02.1101", 90000)
            .kredit("02.1202", 10000)
            .catat();
        double kas = 0;
        for (const auto& j : jurnal_kas) {
            const bool ada = conn().scalar("SELECT COUNT(*) FROM coa WHERE perkiraan IN (?, ?) AND tingkat = 'D'",
                                           {j.debet, j.kredit})
                                 .toInt() == 2;
            if (!ada) continue;  // a chart without inter-unit accounts
            jurnal({2024, 3, 20}, j.debet, j.kredit, j.jumlah);
            kas += QLatin1String(j.debet) == QLatin1String("01.1101") ? j.jumlah : -j.jumlah;
        }
        test::Jurnal(conn(), QStringLiteral("T%1").arg(++nomor_), {2024, 3, 25})
            .debet("01.1101", 30000)
            .debet("01.2202", 70000)
            .kredit("01.2103", 100000)
            .catat();
        kas += 30000;
        const JumlahArusKas j = jumlah_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31});
        EXPECT_TRUE(j.tanpa_kelas.empty()) << j.tanpa_kelas.front().perkiraan.toStdString();
        const std::vector<BarisArusKas> b = baris_arus_kas(j);
        ASSERT_EQ(b.size(), 31u);
        EXPECT_DOUBLE_EQ(b[28].nilai, kas) << "the change";
        EXPECT_DOUBLE_EQ(b[30].nilai, kas) << "the close";
    }
}

// A database made before the charts classed them gets the classes where the
// accounts still stand as shipped: in its chart and in the charts it offers a
// new database. One the cooperative renamed or classed keeps what it has; the
// expenses that never meet cash stay outside the cash flow.
TEST_F(ArusKas, AnOlderDatabaseClassesTheShippedAccountsItStillHolds) {
    core::isi_coa_template(conn(), "0001");
    const char* const akun[] = {"01.1302", "01.2201", "01.2202", "01.2203", "03.1302"};
    for (const char* tabel : {"coa", "coa_template"})
        for (const char* a : akun)
            conn().execute(QStringLiteral("UPDATE %1 SET arus = 'b' WHERE perkiraan = ?").arg(QLatin1String(tabel)), {a});
    conn().execute("UPDATE coa SET deskripsi = 'Akum. Peny. Inventaris' WHERE perkiraan = '01.2203'");
    conn().execute("UPDATE coa SET arus = 'B' WHERE perkiraan = '01.2202'");  // as stored, any letter case
    conn().execute("UPDATE coa SET arus = 'o08' WHERE perkiraan = '06.1301'");
    conn().engine().setUserVersion(529);
    db::Schema::global().apply(conn());

    const auto arus = [&](const char* tabel, const char* perkiraan, const char* kodecoa = nullptr) {
        QString sql = QStringLiteral("SELECT MIN(arus) FROM %1 WHERE perkiraan = ?").arg(QLatin1String(tabel));
        QVariantList nilai{perkiraan};
        if (kodecoa) {
            sql += " AND kodecoa = ?";
            nilai << kodecoa;
        }
        return conn().scalar(sql, nilai).toString();
    };
    const struct {
        const char *akun, *coa;
    } harap[] = {{"01.1302", "o02"}, {"01.2201", "i01"}, {"01.2202", "i01"}, {"01.2203", "b"},
                 {"03.1302", "d03"}, {"06.1301", "o08"}, {"06.1302", "b"},  {"03.1201", "b"}};
    for (const auto& h : harap) EXPECT_EQ(arus("coa", h.akun), h.coa) << h.akun;
    for (const char* kodecoa : {"0000", "0001", "0002"}) {
        EXPECT_EQ(arus("coa_template", "01.2203", kodecoa), "i01") << kodecoa;
        EXPECT_EQ(arus("coa_template", "03.1302", kodecoa), "d03") << kodecoa;
    }
}

// A late instalment's penalty taken in cash is loan income, on the interest
// line, never on "Biaya Operasional"; in every shipped chart, and in an older
// database's chart where the account still stands as shipped.
TEST_F(ArusKas, APenaltyTakenInCashIsLoanIncomeNotAnOperatingCost) {
    const auto periksa = [&] {
        conn().execute("DELETE FROM djurnal");
        conn().execute("DELETE FROM hjurnal");
        jurnal({2024, 3, 20}, "01.1101", "04.1203", 12500);
        const std::vector<BarisArusKas> b = baris_arus_kas(jumlah_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
        ASSERT_EQ(b[4].teks, "    Penerimaan Bunga Dari Pinjaman Anggota dan Pihak Lain");
        EXPECT_DOUBLE_EQ(b[4].nilai, 12500);
        ASSERT_EQ(b[10].teks, "    Biaya Operasional");
        EXPECT_DOUBLE_EQ(b[10].nilai, 0);
    };
    for (const char* jenis : {"0000", "0001", "0002"}) {
        SCOPED_TRACE(jenis);
        core::isi_coa_template(conn(), QString::fromLatin1(jenis));
        periksa();
    }
    for (const char* tabel : {"coa", "coa_template"})
        conn().execute(QStringLiteral("UPDATE %1 SET arus = 'o08' WHERE perkiraan = '04.1203'").arg(QLatin1String(tabel)));
    conn().engine().setUserVersion(532);
    db::Schema::global().apply(conn());
    SCOPED_TRACE("an older database");
    periksa();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM coa_template WHERE perkiraan = '04.1203' AND arus = 'o03'").toInt(), 3);
}

TEST_F(ArusKas, ARangeThatEndsBeforeItStartsMovesNothing) {
    isi_maret();
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 3, 20}, {2024, 3, 10}));
    const QStringList rows = tertulis();
    ASSERT_EQ(rows.size(), 31);
    for (int r = 0; r < 28; ++r) EXPECT_FALSE(rows[r].contains(QRegularExpression("[1-9]"))) << rows[r].toStdString();
    // Opening and closing: what the cash accounts held on 19 March, the end
    // of March without the last day's 300.
    EXPECT_EQ(rows[28], "KENAIKAN (PENURUNAN)||0.00");
    EXPECT_EQ(rows[29], "SALDO AWAL||3795.00");
    EXPECT_EQ(rows[30], "SALDO AKHIR||3795.00");
}

TEST_F(ArusKas, OnlyTheUsersOwnRowsAreReplaced) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");
    isi_maret();
    ASSERT_TRUE(tulis_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
    const auto d = baca_arus_kas(conn());
    ASSERT_EQ(d.baris(), 31);
    EXPECT_EQ(d.nilai(0, 0).toString(), "KEGIATAN OPERASI");
    EXPECT_TRUE(d.nilai(0, 1).isNull());
    EXPECT_DOUBLE_EQ(d.nilai(2, 1).toDouble(), -1000);
    EXPECT_DOUBLE_EQ(d.nilai(30, 2).toDouble(), 4095);
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '02'").toString(), "lain");

    // Nothing classified: the user's rows are gone, nothing is written or shown.
    conn().execute("UPDATE coa SET arus = 'b' WHERE arus <> ''");
    EXPECT_FALSE(tulis_arus_kas(conn(), {2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 0);
    EXPECT_FALSE(laporan_arus_kas(conn(), {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}}).has_value());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);
}

TEST_F(ArusKas, TheFormPreviewsTheStatementOfItsDates) {
    isi_maret();
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto* f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", "cmdaruskas"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Laporan");
    QPushButton* ok = f->tombol.at("cmdaruskas");
    EXPECT_FALSE(ok->isHidden());
    EXPECT_EQ(f->Text1->text(), "10/04/2024");
    EXPECT_EQ(f->Text2->text(), "10/04/2024");
    f->Text1->setDate({2024, 3, 1});
    EXPECT_EQ(f->Text1->text(), "01/03/2024");
    f->Text2->setDate({2024, 3, 31});
    ok->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Laporan Arus Kas"});
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT T3 FROM temp_report WHERE user_id = '01' AND T1 = 'SALDO AKHIR'").toDouble(), 4095);

    // The database refusing the rows: the failure text, said while the
    // button is still off, nothing shown, the rows of the last statement
    // still there.
    struct Saat final : ui::Prompter {
        std::function<void(const QString&)> pesan;
        void message(const QString& t, const QString&, ui::Icon) override { pesan(t); }
        bool ask(const QString&, const QString&, ui::Icon) override { return false; }
    } saat;
    QStringList dikatakan;
    saat.pesan = [&](const QString& t) {
        dikatakan << t;
        EXPECT_FALSE(ok->isEnabled());
    };
    ui::Prompter* semula = ui::set_prompter(&saat);
    test::tahan(conn(), "temp_report", "INSERT");
    ok->click();
    ui::set_prompter(semula);
    EXPECT_EQ(dikatakan, QStringList{ledger::report::kGagal1});
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 31);
    ui::forms().closeAll();
}

TEST_F(ArusKas, PagesCarryTheNameThePeriodAndTheSignatures) {
    isi_maret();
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto lap = laporan_arus_kas(conn(), {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}, {"teks_dari", "1/3/2024"},
                                         {"teks_sampai", "31/03/2024"}});
    ASSERT_TRUE(lap.has_value());
    const auto r = lap->rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Arus Kas");
    EXPECT_EQ(r.teks(0, "Label11"), "Periode ");
    EXPECT_EQ(r.teks(0, "Label14"), "Mulai 1/3/2024 Hinga 31/03/2024");
    EXPECT_EQ(r.teks(0, "Label9"), "SALDO");
    EXPECT_TRUE(r.teks(0, "Label1").isEmpty());
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
    // Negatives in brackets, empty cells empty.
    QStringList kas;
    for (const auto& b : r.halaman[0])
        if ((b.nama == "Text2" || b.nama == "Text3") && !b.teks.isEmpty()) kas << b.teks;
    EXPECT_EQ(kas.mid(0, 3), QStringList({"1.100,00", "(1.000,00)", "400,00"}));
    EXPECT_EQ(kas.last(), "4.095,00");
}

// The cash flow of two whole years side by side on the same chart, with a
// journal over 2022 to 2024 and one line in 2025.
class ArusKasTahunan : public ArusKas {
protected:
    void SetUp() override {
        ArusKas::SetUp();
        // Before both years: only the cash accounts' lines count, as the opening.
        jurnal({2022, 6, 1}, "01.100", "03.100", 5000);
        jurnal({2022, 12, 31}, "01.110", "02.100", 1000);
        // 2023.
        jurnal({2023, 1, 1}, "01.100", "02.100", 2000);
        jurnal({2023, 2, 1}, "01.300", "01.100", 1000);
        jurnal({2023, 3, 1}, "01.100", "01.300", 400);
        jurnal({2023, 4, 1}, "01.100", "04.100", 300);
        jurnal({2023, 5, 1}, "05.100", "01.100", 80);
        jurnal({2023, 6, 1}, "01.100", "02.300", 1000);
        jurnal({2023, 7, 1}, "02.300", "01.100", 400);
        jurnal({2023, 8, 1}, "05.200", "01.100", 40);
        jurnal({2023, 9, 1}, "06.100", "01.100", 600);
        jurnal({2023, 10, 1}, "06.200", "01.100", 300);
        jurnal({2023, 11, 1}, "01.400", "01.100", 2000);
        jurnal({2023, 11, 2}, "01.100", "01.400", 700);
        jurnal({2023, 11, 3}, "01.500", "01.100", 90);
        jurnal({2023, 12, 1}, "01.100", "03.200", 250);
        jurnal({2023, 12, 2}, "03.100", "01.100", 30);
        jurnal({2023, 12, 3}, "03.300", "01.100", 60);
        jurnal({2023, 12, 4}, "01.110", "01.100", 500);  // cash to bank: no activity
        jurnal({2023, 12, 31}, "01.900", "01.100", 7);   // an account with no class
        // 2024.
        jurnal({2024, 1, 1}, "01.100", "03.100", 100);
        jurnal({2024, 2, 1}, "03.300", "01.100", 20);
        jurnal({2024, 2, 2}, "01.100", "03.300", 5);
        jurnal({2024, 2, 15}, "01.300", "01.100", 1000);  // a loan paid out
        jurnal({2024, 2, 16}, "01.100", "01.300", 400);   // and partly repaid
        jurnal({2024, 2, 17}, "02.300", "01.100", 1000);  // a borrowing repaid
        jurnal({2024, 2, 18}, "01.100", "02.300", 400);   // and a new one
        jurnal({2024, 3, 1}, "01.100", "02.100", 500);
        jurnal({2024, 3, 2}, "02.100", "01.100", 800);    // more withdrawn than saved
        jurnal({2024, 3, 3}, "01.110", "01.100", 3000);  // cash to bank: no activity
        jurnal({2025, 1, 1}, "01.100", "04.100", 9);      // after both years
    }
};

// T2 is 2024 (the to-date's year), T3 2023.
TEST_F(ArusKasTahunan, TwoYearsLineByLine) {
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    const QStringList harap = {
        "KEGIATAN OPERASI||",
        "    Penerimaan Simpanan Anggota dan Pihak Lain|-300.00|2000.00",
        "    Penyaluran Pinjaman Kepada Anggota dan Pihak Lain|-1000.00|-1000.00",
        "    Penerimaan Dari Pinjaman Anggota dan Pihak Lain|400.00|400.00",
        "    Penerimaan Bunga Dari Pinjaman Anggota dan Pihak Lain|0.00|300.00",
        "    Pembayaran Bunga dari Simpanan Anggota dan Pihak Lain|0.00|-80.00",
        "    Penerimaan Utang Pinjaman Kepada Pihak Lain|400.00|1000.00",
        "    Pembayaran Utang Pinjaman Kepada Pihak Lain|-1000.00|-400.00",
        "    Pembayaran Bunga Utang Pinjaman Kepada Pihak Lain|0.00|-40.00",
        "    Biaya Imbalan Kerja|0.00|-600.00",
        "    Biaya Operasional|0.00|-300.00",
        "JUMLAH ARUS KAS OPERASI|-1500.00|1280.00",
        "||",
        "KEGIATAN INVESTASI||",
        "    Perolehan Aset Tetap|0.00|-2000.00",
        "    Pelepasan Aset Tetap|0.00|700.00",
        "    Perolehan Aset Tak Berwujud|0.00|-90.00",
        "    Pelepasan Aset Tak Berwujud|0.00|0.00",
        "JUMLAH ARUS KAS INVESTASI|0.00|-1390.00",
        "||",
        "KEGIATAN PENDANAAN||",
        "    Penambahan Modal (Simpanan Pokok)|100.00|0.00",
        "    Penambahan Modal (Simpanan Wajib)|0.00|250.00",
        "    Pengurangan Modal (Simpanan Pokok)|0.00|-30.00",
        "    Pengurangan Modal (Simpanan Wajib)|0.00|0.00",
        // The negated debits less credits of the 'd03' accounts.
        "    Pembagian Sisa Hasil Usaha|-15.00|-60.00",
        "JUMLAH ARUS KAS PENDANAAN|85.00|160.00",
        "||",
        // The 7 paid to 01.900, which has no class, named and counted, so
        // 2023 closes at what 2024 opens with.
        "PERKIRAAN TANPA KELAS ARUS KAS||",
        "    01.900 01.900|0.00|-7.00",
        "JUMLAH ARUS KAS TANPA KELAS|0.00|-7.00",
        "||",
        "KENAIKAN (PENURUNAN)|-1415.00|43.00",
        // The cash accounts' lines before 1 January: 6,000 for 2023; 2023
        // moved Kas by -457 and the bank by +500.
        "SALDO AWAL|6043.00|6000.00",
        "SALDO AKHIR|4628.00|6043.00",
    };
    EXPECT_EQ(tertulis(), harap);
}

TEST_F(ArusKasTahunan, OneYearTwiceAndAYearWithoutLines) {
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2024, 2024));
    const QStringList sama = tertulis();
    ASSERT_EQ(sama.size(), 31);
    for (const QString& r : sama) {
        const QStringList c = r.split('|');
        EXPECT_EQ(c[1], c[2]) << r.toStdString();
    }
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2021, 2021));
    for (const QString& r : tertulis()) {
        const QStringList c = r.split('|');
        EXPECT_TRUE(c[1].isEmpty() || c[1] == "0.00") << r.toStdString();
    }
}

TEST_F(ArusKasTahunan, OnlyTheUsersRowsAndNothingOnAFailure) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");
    // The database refusing a row: the user's earlier row stays, no new row.
    test::tahan(conn(), "temp_report", "INSERT");
    EXPECT_ANY_THROW(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    EXPECT_EQ(tertulis(), QStringList{"lama||"});
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '02'").toString(), "lain");
}

TEST_F(ArusKasTahunan, WithoutClassedAccountsNothingIsWrittenOrShown) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");
    conn().execute("UPDATE coa SET arus = 'b'");
    EXPECT_FALSE(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    EXPECT_TRUE(tertulis().isEmpty());
    EXPECT_FALSE(laporan_arus_kas_tahunan(conn(), {{"dari", "2023-01-01"}, {"sampai", "2024-01-01"}}).has_value());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);
}

// a26: the from-date's year in the right column, the to-date's in the left.
TEST_F(ArusKasTahunan, TheFormPreviewsTheYearsOfItsDates) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto* f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", "cmdaruskastahun"));
    ASSERT_NE(f, nullptr);
    QPushButton* ok = f->tombol.at("cmdaruskastahun");
    EXPECT_FALSE(ok->isHidden());
    f->Text1->setDate({2023, 7, 31});
    f->Text2->setDate({2024, 2, 29});
    ok->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Laporan Arus Kas"});
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(tertulis().last(), "SALDO AKHIR|4628.00|6043.00");

    // The database refusing the rows: the failure text, nothing shown, the
    // rows of the last statement still there.
    test::tahan(conn(), "temp_report", "INSERT");
    ok->click();
    EXPECT_EQ(prompter_.lastText(), ledger::report::kGagal4);
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(tertulis().size(), 35) << "31 lines and the four of the account with no class";
    EXPECT_TRUE(ok->isEnabled());
    ui::forms().closeAll();
}

TEST_F(ArusKasTahunan, PagesCarryTheYearsAndBrackets) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto lap = laporan_arus_kas_tahunan(conn(), {{"dari", "2023-07-31"}, {"sampai", "2024-02-29"}});
    ASSERT_TRUE(lap.has_value());
    const auto r = lap->rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Arus Kas");
    EXPECT_EQ(r.teks(0, "Label11"), "Periode Tahun ");
    EXPECT_EQ(r.teks(0, "Label14"), "2023 dan 2024");
    EXPECT_EQ(r.teks(0, "Label9"), "2024");
    EXPECT_EQ(r.teks(0, "Label1"), "2023");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
    QStringList kiri, kanan;
    for (const auto& b : r.halaman[0]) {
        if (b.nama == "Text2" && !b.teks.isEmpty()) kiri << b.teks;
        if (b.nama == "Text3" && !b.teks.isEmpty()) kanan << b.teks;
    }
    EXPECT_EQ(kiri.mid(0, 3), QStringList({"(300,00)", "(1.000,00)", "400,00"}));
    EXPECT_EQ(kanan.first(), "2.000,00");
    EXPECT_EQ(kiri.last(), "4.628,00");
}

}  // namespace
}  // namespace arus_kas_test
