// The revolving interest posting: the recap's rule against hand-worked
// figures, the recap and the run over a small fixture (card lines, loans,
// savings shares, journal, chart totals, counters, run date), a repayment at
// the desk between recap and run, failures that leave nothing, the workbook.
#include "core/error.h"
#include "core/simpan.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/excel.h"
#include "loans/angsuran.h"
#include "loans/jasa_rc.h"
#include "loans/posting_jasa.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "support/xlsx.h"
#include "../savings/pratinjau.h"
#include "loans/posting_jasa_rc_form.h"
#include "ui/forms.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <stdexcept>

namespace jasa_rc_test {
namespace {

using namespace loans;

// 1,000,000 at 2 % a month: a whole month is 20,000.
TEST(JasaRcRekap, CountsDaysCapsAtAMonthAndRoundsHalvesToEven) {
    const struct {
        const char* kasus;
        QDate tanggal, hari_ini;
        bool rcbulat;
        double pinjaman, tbunga, pm;
        int jhari;
        double bunga2;
    } cases[] = {
        // 10 days in March, one day fewer: 9/30 x 20,000 = 6,000, plus the accrual.
        {"31-day month, RCBulat on", {2024, 3, 10}, {2024, 3, 20}, true, 1000000, 1500, 0, 9, 7500},
        // 10/30 x 20,000 = 6,666.67 -> 6,667.
        {"31-day month, RCBulat off", {2024, 3, 10}, {2024, 3, 20}, false, 1000000, 1500, 0, 10, 8167},
        {"whole 31-day month, RCBulat on", {2024, 2, 29}, {2024, 3, 31}, true, 1000000, 0, 0, 30, 20000},
        {"whole 31-day month, RCBulat off: capped", {2024, 2, 29}, {2024, 3, 31}, false, 1000000, 0, 0, 31, 20000},
        {"30-day month: RCBulat takes nothing", {2024, 4, 15}, {2024, 4, 30}, true, 1000000, 0, 0, 15, 10000},
        {"45 days: one month at most", {2024, 3, 16}, {2024, 4, 30}, false, 1000000, 0, 0, 45, 20000},
        {"February of 28 days is a month", {2023, 1, 31}, {2023, 2, 28}, true, 1000000, 0, 0, 28, 20000},
        {"February of 29 days is a month", {2024, 1, 31}, {2024, 2, 29}, true, 1000000, 0, 0, 29, 20000},
        {"27 days in February: 0.9", {2024, 2, 1}, {2024, 2, 28}, true, 1000000, 0, 0, 27, 18000},
        // 28 days counted in March, a 31-day month: 27 days, the February rule not applied.
        {"March recap of a loan dated 1 February", {2023, 2, 1}, {2023, 3, 1}, true, 1000000, 0, 0, 27, 18000},
        {"dated today: the accrual alone", {2024, 4, 10}, {2024, 4, 10}, true, 1000000, 1500, 0, 0, 1500},
        // -3/30 x 20,000 = -2,000.
        {"dated after today", {2024, 4, 13}, {2024, 4, 10}, false, 1000000, 1500, 0, -3, -500},
        {"dated after today, RCBulat on in a 31-day month", {2024, 3, 13}, {2024, 3, 10}, true, 1000000, 1500, 0, 0,
         1500},
        // What the desk accrued was earned before: billed whatever the loan owes now.
        {"at the threshold: the accrual alone", {2024, 3, 10}, {2024, 3, 20}, true, 1000000, 1500, 1000000, 9, 1500},
        {"owing nothing: the accrual alone", {2024, 3, 16}, {2024, 3, 31}, false, 0, 10000, 0, 15, 10000},
        // 15 days on a credit of 10,000 at 1 % would be -50: a credit earns
        // nothing, even under a threshold set below it.
        {"a credit balance: the accrual alone", {2024, 3, 16}, {2024, 3, 31}, false, -10000, 10000, -50000, 15, 10000},
        {"above the threshold", {2024, 3, 10}, {2024, 3, 20}, true, 1000000, 1500, 999999.5, 9, 7500},
        // 500 x 1 % x 15/30 = 2.5 -> 2, 1500 -> 7.5 -> 8: halves to even.
        {"half to even, down", {2024, 4, 15}, {2024, 4, 30}, false, 500, 0, 0, 15, 2},
        {"half to even, up", {2024, 4, 15}, {2024, 4, 30}, false, 1500, 0, 0, 15, 8},
        {"no 16-bit limit on days", {1900, 1, 1}, {2024, 4, 30}, false, 1000000, 0, 0, 45410, 20000},
    };
    for (const auto& c : cases) {
        const double bunga = c.pinjaman >= 1000000 ? 2 : 1;
        const JasaRC j = jasa_rc_rekap(c.tbunga, c.pinjaman, bunga, c.tanggal, c.hari_ini, c.rcbulat, c.pm);
        EXPECT_EQ(j.jhari, c.jhari) << c.kasus;
        EXPECT_EQ(j.bunga2, c.bunga2) << c.kasus;
    }
}

class JasaRcTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        jam(QDate(2024, 3, 20));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, RN, PN) VALUES ('01', 7, 20, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.130", "AKTIVA", 1000, "Piutang Jasa")
            .detail("02.110", "HUTANG", 0, "Tabungan")
            .detail("04.100", "PENDAPATAN", 0, "Pendapatan Jasa")
            .detail("03.900", "MODAL", 0, "Laba Berjalan")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bg', '01.130', 'Piutang Jasa')");
        test::Produk(conn(), "L1", "RC USAHA").jenis("RC").bunga(20).simpan();
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").link("02.110").simpan();
        test::Penabung(conn(), "S-01").nama("Siti").jenis("t").status2("a").produk("Tab A").tabungan(100000)
            .batas_kredit(100000).simpan();
        core::simpan_saklar(conn(), "split", true);
        core::simpan_saklar(conn(), "RCBulat", true);
        core::simpan_setelan(conn(), "shu", 5, {});
        core::simpan_setelan(conn(), "pm", 50000, {});
    }
    void jam(const QDate& d) { core::set_jam(QDateTime(d, QTime(9, 0))); }

    void pin(const char* kode, double pinjaman, double tbunga, const QVariant& tanggal, const char* status2 = "a",
             const char* kodes = "S-01") {
        test::Pinjaman(conn(), kode)
            .nama(QStringLiteral("Nama %1").arg(kode))
            .perkiraan("RC USAHA")
            .status2(status2)
            .pinjaman(pinjaman)
            .set("keterangan", "rc")
            .set("bunga", 2)
            .set("tbunga", tbunga)
            .set("totalbunga", 100.0)
            .set("shu", QVariant())
            .set("ke", 4)
            .set("tanggal", tanggal)
            .set("kodes", kodes)
            .simpan();
    }
    static MasukanJasa masukan() { return {QDate(2024, 3, 20), "04.100", "Pendapatan Jasa", {}}; }

    QVariant kolom(const char* tabel, const char* kolom, const char* kode, const char* kunci = "kode") {
        return conn().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kolom, tabel, kunci), {kode});
    }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    template <class F>
    QString ditolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e.text();
        }
        return QStringLiteral("(not refused)");
    }
    void tanpa_posting() {
        EXPECT_EQ(jumlah("piutang"), 0);
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_TRUE(kolom("posting", "tanggal", "pr").toString().isEmpty());
        EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 1000);
    }
};

// R-01 is the worked loan: 10 days in March with RCBulat on, 7,500 in all,
// of which 20 % (1,500) to savings; R-02 owes exactly the threshold: charged
// its accrual of 300 alone (no savings account, no share). The rest are not
// revolving loans to post.
TEST_F(JasaRcTest, RecapAndRunChargeSplitAndBalance) {
    pin("R-01", 1000000, 1500, "2024-03-10");
    pin("R-02", 50000, 300, "2024-03-01", "a", "");
    pin("R-03", 400000, 0, "2024-03-01", "t");  // inactive
    pin("R-04", 0, 0, "2024-03-01");            // owes nothing
    pin("R-05", 400000, 0, QVariant());         // no date

    const RekapJasaRC r = rekap_jasa_rc(conn());
    ASSERT_EQ(r.baris.baris(), 2);
    EXPECT_EQ(kolom("pelanggan", "jhari", "R-01").toDouble(), 9);
    EXPECT_EQ(kolom("pelanggan", "bunga2", "R-01").toDouble(), 7500);
    EXPECT_EQ(kolom("pelanggan", "jhari", "R-02").toDouble(), 18);
    EXPECT_EQ(kolom("pelanggan", "bunga2", "R-02").toDouble(), 300);
    EXPECT_EQ(r.set.size(), 2);

    const HasilJasa h = posting_jasa_rc(conn(), r.set, masukan());
    ASSERT_TRUE(h.dijalankan);
    EXPECT_EQ(h.pinjaman, 2);
    EXPECT_EQ(h.split, 1);
    EXPECT_EQ(h.total, 7800);
    EXPECT_EQ(h.nomor_jurnal, "GL03240100008");

    auto q = conn().query("SELECT nomor, kode_pelanggan, no_ref, keterangan, debet, kredit, sisa, pokok, bunga, ke, "
                          "tanggal, nomor_jurnal FROM piutang ORDER BY id");
    const struct {
        const char *nomor, *kode;
        double debet, sisa;
    } kartu[] = {{"RN03240100021", "R-01", 7500, 1007500}, {"RN03240100022", "R-02", 300, 50300}};
    for (const auto& k : kartu) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), k.nomor);
        EXPECT_EQ(q.value(1).toString(), k.kode);
        EXPECT_EQ(q.value(2).toString(), "-");
        EXPECT_EQ(q.value(3).toString(), "Jasa Pinjaman");
        EXPECT_EQ(q.value(4).toDouble(), k.debet);
        EXPECT_EQ(q.value(5).toDouble(), 0);
        EXPECT_EQ(q.value(6).toDouble(), k.sisa);
        EXPECT_EQ(q.value(7).toDouble(), 0);
        EXPECT_EQ(q.value(8).toDouble(), k.debet);
        EXPECT_EQ(q.value(9).toInt(), 4);
        EXPECT_EQ(q.value(10).toString(), "2024-03-20");
        EXPECT_EQ(q.value(11).toString(), "GL03240100008");
    }
    EXPECT_FALSE(q.next());

    const struct {
        const char* kode;
        double pinjaman, totalbunga, shu, tbunga;
        const char* tanggal;
    } pinjaman[] = {{"R-01", 1007500, 7600, 375, 0, "2024-03-20"},
                    {"R-02", 50300, 400, 15, 0, "2024-03-20"},
                    {"R-03", 400000, 100, 0, 0, "2024-03-01"}};
    for (const auto& p : pinjaman) {
        EXPECT_EQ(kolom("pelanggan", "pinjaman", p.kode).toDouble(), p.pinjaman) << p.kode;
        EXPECT_EQ(kolom("pelanggan", "totalbunga", p.kode).toDouble(), p.totalbunga) << p.kode;
        EXPECT_EQ(kolom("pelanggan", "shu", p.kode).toDouble(), p.shu) << p.kode;
        EXPECT_EQ(kolom("pelanggan", "tbunga", p.kode).toDouble(), p.tbunga) << p.kode;
        EXPECT_EQ(kolom("pelanggan", "tanggal", p.kode).toString(), p.tanggal) << p.kode;
    }
    EXPECT_EQ(kolom("pelanggan", "bunga2", "R-01").toDouble(), 7500) << "the recap's figure stays";

    // The share: 7,500 x 20 % into Siti's savings.
    EXPECT_EQ(kolom("hutang", "kredit", "S-01", "kode_pemasok").toDouble(), 1500);
    EXPECT_EQ(kolom("hutang", "sisa", "S-01", "kode_pemasok").toDouble(), 101500);
    EXPECT_EQ(kolom("hutang", "nomor", "S-01", "kode_pemasok").toString(), "PN03240100042");
    EXPECT_EQ(kolom("pemasok", "tabungan", "S-01").toDouble(), 101500);

    EXPECT_EQ(kolom("hjurnal", "no_ref", "GL03240100008", "nomor").toString(), "-");
    EXPECT_EQ(kolom("hjurnal", "keterangan", "GL03240100008", "nomor").toString(), "Jasa Pinjaman");
    EXPECT_EQ(kolom("hjurnal", "jumlah", "GL03240100008", "nomor").toDouble(), 7800);
    auto j = conn().query("SELECT perkiraan, debet, kredit FROM djurnal ORDER BY id");
    const struct {
        const char* akun;
        double debet, kredit;
    } baris[] = {{"01.130", 7800, 0}, {"04.100", 0, 6300}, {"02.110", 0, 1500}};
    for (const auto& b : baris) {
        ASSERT_TRUE(j.next());
        EXPECT_EQ(j.value(0).toString(), b.akun);
        EXPECT_EQ(j.value(1).toDouble(), b.debet) << b.akun;
        EXPECT_EQ(j.value(2).toDouble(), b.kredit) << b.akun;
    }
    EXPECT_FALSE(j.next());
    EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 8800);
    EXPECT_EQ(test::total_akun(conn(), "04.100").saldo1, 6300);
    EXPECT_EQ(test::total_akun(conn(), "02.110").saldo1, 1500);
    EXPECT_EQ(kolom("hitung", "GL", "01", "user_id").toInt(), 8);
    EXPECT_EQ(kolom("hitung", "RN", "01", "user_id").toInt(), 22);
    EXPECT_EQ(kolom("hitung", "PN", "01", "user_id").toInt(), 42);
    EXPECT_EQ(kolom("posting", "tanggal", "pr").toString(), "2024-03-20");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// The revolving run shares as the others do: a loan dated today is charged
// its accrual alone, 7.501, of which 12,5 % is 937,625: 937,63 on the savings
// card, the balance and the journal, 6.563,37 income.
TEST_F(JasaRcTest, AShareOnAFractionOfACentIsPostedToTheCentEverywhere) {
    conn().execute("UPDATE produk SET bunga = 12.5 WHERE nama = 'RC USAHA'");
    pin("R-01", 1000000, 7501, "2024-03-20");
    const HasilJasa h = posting_jasa_rc(conn(), rekap_jasa_rc(conn()).set, masukan());
    EXPECT_EQ(h.total, 7501);
    EXPECT_EQ(h.total_split, 937.63);
    EXPECT_EQ(kolom("hutang", "kredit", "S-01", "kode_pemasok").toDouble(), 937.63);
    EXPECT_EQ(kolom("hutang", "sisa", "S-01", "kode_pemasok").toDouble(), 100937.63);
    EXPECT_EQ(kolom("pemasok", "tabungan", "S-01").toDouble(), 100937.63);
    EXPECT_EQ(kolom("pemasok", "batas_kredit", "S-01").toDouble(), 100937.63);
    EXPECT_EQ(test::total_akun(conn(), "02.110"), (test::TotalAkun{0, 937.63, 937.63}));
    EXPECT_EQ(test::total_akun(conn(), "04.100"), (test::TotalAkun{0, 6563.37, 6563.37}));
}

// Recap on the 20th; on the same day the desk takes 200,000 of R-01 and
// accrues its 10 days (6,666.67 -> 6,667 on top of 1,500); R-06 comes after
// the recap. Run on the 25th: both worked out again, nothing of the accrual lost.
//   8,167 + 800,000 x 2 % x 4/30 (2,133.33 -> 2,133) = 10,300
//   300,000 x 2 % x 9/30 = 1,800
//   R-07, untouched: the recap's 2,000 (15 days, 14 counted: 14/30 x 4,000 = 1,866.67 -> 1,867 +133).
TEST_F(JasaRcTest, ALoanChangedOrAddedSinceTheRecapIsWorkedOutAgain) {
    pin("R-01", 1000000, 1500, "2024-03-10");
    pin("R-07", 200000, 133, "2024-03-05");
    const RekapJasaRC r = rekap_jasa_rc(conn());
    EXPECT_EQ(kolom("pelanggan", "bunga2", "R-07").toDouble(), 2000);
    conn().execute("UPDATE pelanggan SET pinjaman = ?, tbunga = ?, tanggal = ? WHERE kode = 'R-01'",
                   {800000.0, akrual_rc_meja(1500, 1000000, 2, 10, 0), "2024-03-20"});
    pin("R-06", 300000, 0, "2024-03-15");
    jam(QDate(2024, 3, 25));
    const HasilJasa h = posting_jasa_rc(conn(), r.set, {QDate(2024, 3, 25), "04.100", "Pendapatan Jasa", {}});
    EXPECT_EQ(h.pinjaman, 3);
    EXPECT_EQ(h.total, 10300 + 1800 + 2000);
    const struct {
        const char* kode;
        double debet, sisa, jhari;
    } kartu[] = {{"R-01", 10300, 810300, 4}, {"R-06", 1800, 301800, 9}, {"R-07", 2000, 202000, 14}};
    for (const auto& k : kartu) {
        EXPECT_EQ(kolom("piutang", "debet", k.kode, "kode_pelanggan").toDouble(), k.debet) << k.kode;
        EXPECT_EQ(kolom("piutang", "sisa", k.kode, "kode_pelanggan").toDouble(), k.sisa) << k.kode;
        EXPECT_EQ(kolom("pelanggan", "bunga2", k.kode).toDouble(), k.debet) << k.kode;
        EXPECT_EQ(kolom("pelanggan", "jhari", k.kode).toDouble(), k.jhari) << k.kode;
        EXPECT_EQ(kolom("pelanggan", "tbunga", k.kode).toDouble(), 0) << k.kode;
    }
}

TEST_F(JasaRcTest, RefusalsAndFailuresWriteNothing) {
    // No revolving loan: both steps refuse, nothing changes.
    pin("R-05", 400000, 0, QVariant());
    EXPECT_EQ(ditolak([&] { rekap_jasa_rc(conn()); }), " Belum ada data peminjam !");
    EXPECT_EQ(ditolak([&] { posting_jasa_rc(conn(), {}, masukan()); }), " Belum ada data peminjam !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_posting();

    pin("R-01", 1000000, 1500, "2024-03-10");
    pin("R-02", 500000, 0, "bukan tanggal");
    const QString tiga = QStringLiteral(
        "Preview tidak bisa ditampilkan, cek tanggal sistem komputer !\r\n"
        "* Jika tanggal sistem tidak cocok, betulkan lalu restart program.\r\n"
        "* Jika tanggal sistem tidak bermasalah, hubungi Customer Support- Velmora Tekindo.\r\n"
        "kemungkinan ada masalah pada peminjam kode: ");
    // A loan the rule cannot count: its code named, the loan before it not written either.
    EXPECT_EQ(ditolak([&] { rekap_jasa_rc(conn()); }), tiga + "R-02");
    EXPECT_TRUE(kolom("pelanggan", "bunga2", "R-01").isNull() || kolom("pelanggan", "bunga2", "R-01").toDouble() == 0);
    conn().execute("UPDATE pelanggan SET tanggal = '2024-03-01' WHERE kode = 'R-02'");
    // A missing setting is named; the computer's date has nothing to do with it.
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'pm'");
    EXPECT_EQ(ditolak([&] { rekap_jasa_rc(conn()); }),
              "Setting pm (\"Sisa Pinjaman yang tidak dikenakan jasa lagi\") belum ada di database. Isi di SETUP "
              "PROPERTIES, tab Syarat, lalu Simpan.");
    core::simpan_setelan(conn(), "pm", 0, {});
    conn().execute("DELETE FROM tambahan WHERE aplikasi = 'RCBulat'");
    EXPECT_EQ(ditolak([&] { rekap_jasa_rc(conn()); }),
              "Setting RCBulat (\"Perhitungan posting jasa pinjaman jenis RC dibulatkan 30 hari\") belum ada di "
              "database. Buka SETUP PROPERTIES lalu Simpan.");
    EXPECT_TRUE(kolom("pelanggan", "bunga2", "R-01").isNull() || kolom("pelanggan", "bunga2", "R-01").toDouble() == 0);
    core::simpan_saklar(conn(), "RCBulat", true);

    const RekapJasaRC r = rekap_jasa_rc(conn());
    EXPECT_EQ(ditolak([&] { posting_jasa_rc(conn(), r.set, {QDate(2024, 3, 20), "", "", {}}); }),
              "Data harus dilengkapi ! ");
    EXPECT_NE(ditolak([&] { posting_jasa_rc(conn(), r.set, {QDate(1890, 1, 1), "04.100", "Pendapatan Jasa", {}}); }),
              "(not refused)");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_posting();

    // A failure half-way: everything rolled back, the lock kept for someone to look at.
    EXPECT_EQ(ditolak([&] {
                  posting_jasa_rc(conn(), r.set, masukan(), [](int selesai, int) {
                      if (selesai == 2) throw std::runtime_error("disk full");
                  });
              }),
              " Ada kesalahan Proses ...");
    tanpa_posting();
    EXPECT_EQ(kolom("pelanggan", "tbunga", "R-01").toDouble(), 1500);
    EXPECT_EQ(kolom("pelanggan", "tanggal", "R-01").toString(), "2024-03-10");
    EXPECT_EQ(kolom("hitung", "RN", "01", "user_id").toInt(), 20);
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
}

// Three loans: headings in row 1, loans in rows 2 to 4 by code, sums in row 5.
TEST_F(JasaRcTest, TheWorkbookReadsBackAsData) {
    pin("R-03", 300000, 0, "2024-03-05");  // 14/30 x 6,000 = 2,800
    pin("R-01", 1000000, 1500, "2024-03-10");
    pin("007", 200000, 133, "2024-03-05");  // 1,867 + 133 = 2,000
    rekap_jasa_rc(conn());
    const QString path = this->path("rc.xlsx");
    ledger::report::tulis_workbook(path, lembar_jasa_rc(baca_rekap_rc(conn())));
    const test::LembarXlsx l = test::baca_xlsx(path);
    auto sel = [&](const char* ref) { return l.sel.count(ref) ? l.sel.at(ref).isi : QStringLiteral("(none)"); };
    const char* judul[] = {"No. Pinjaman", "Nama", "Saldo Pinjaman", "Tanggal Bayar Terkahir", "Suku Jasa",
                           "Jumlah Hari", "Jasa Sebelumnya", "Total Jasa", "Saldo + Jasa"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sel(QStringLiteral("%1%2").arg(QChar('A' + i)).arg(1).toLatin1()), judul[i]);
    EXPECT_EQ(sel("A2"), "007");
    EXPECT_FALSE(l.sel.at("A2").angka) << "a code stays text";
    EXPECT_EQ(sel("B3"), "Nama R-01");
    EXPECT_EQ(sel("A4"), "R-03");
    EXPECT_TRUE(l.sel.at("C3").angka);
    EXPECT_EQ(sel("C3"), "1000000");
    EXPECT_EQ(sel("D3"), "10/03/2024");
    EXPECT_EQ(sel("E3"), "2");
    EXPECT_EQ(sel("F3"), "9");
    EXPECT_EQ(sel("G3"), "1500");
    EXPECT_EQ(sel("H3"), "7500");
    EXPECT_EQ(sel("I3"), "1007500");
    EXPECT_EQ(sel("H5"), "12300");
    EXPECT_EQ(sel("I5"), "1512300");
    EXPECT_EQ(sel("A5"), "(none)");
    // Widths 15, 30 and 8.57 as the spreadsheet stores them, padding included.
    EXPECT_GT(l.lebar.at(2), l.lebar.at(1));
    EXPECT_LT(l.lebar.at(5), l.lebar.at(1));
}

// The form: the recap unlocks the run, the workbook and the backup, keeps
// what it read, and the run says done.
TEST_F(JasaRcTest, FormRecapOpensTheRunWhichSaysDone) {
    pin("R-01", 1000000, 1500, "2024-03-10");
    QPointer<FormPostingJasaRC> f = dynamic_cast<FormPostingJasaRC*>(ui::forms().open("PostingPiutangR"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Posting Bunga Pinjaman RC");
    EXPECT_TRUE(f->Command2->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command4, f->cmdExcel})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    f->Command2->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Posting Pinjaman Bunga Menurun (RC)"});
    ASSERT_EQ(f->rekap().size(), 1);
    EXPECT_EQ(f->rekap().value("R-01").bunga2, 7500);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command4, f->cmdExcel, f->Command2})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    f->Command1->click();  // no income account yet: the button comes back
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi ! ");
    EXPECT_TRUE(f->Command1->isEnabled());
    f->txtkode->setText("04.100");
    f->txtnama->setText("Pendapatan Jasa");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(kolom("piutang", "debet", "R-01", "kode_pelanggan").toDouble(), 7500);
    f->close();
}

// The sample as it comes: its revolving loan is recapped without anyone
// having opened the set-up properties first.
class JasaRcContohTest : public test::SampleTest {};

TEST_F(JasaRcContohTest, TheSamplesRevolvingLoanIsRecapped) {
    masuk("01");
    // The sample's revolving loan once 1,000,000 is drawn on 1 March, as the
    // desk leaves it; today is 15 March, the rounding to 30 days off (its
    // seeded row): 14 days x 2 % a month / 30 x 1,000,000 = 9,333.33 -> 9,333.
    conn().execute("UPDATE pelanggan SET pinjaman = 1000000, tanggal = '2024-03-01' WHERE kode = '01.0004'");
    const RekapJasaRC r = rekap_jasa_rc(conn());
    ASSERT_EQ(r.baris.baris(), 1);
    EXPECT_EQ(r.baris.nilai(0, 0).toString(), "01.0004");
    EXPECT_EQ(r.baris.nilai(0, 5).toDouble(), 14);
    EXPECT_EQ(r.baris.nilai(0, 7).toDouble(), 9333);
}

}  // namespace
}  // namespace jasa_rc_test
