// The saver list's balance prints and sheets: balances as of a day against
// hand-worked card lines, the rows and captions printed, the current user's
// scratch rows only, an unreadable day, the sheet in both modes for every
// kind, and the time-deposit lists.
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "savings/daftar_penabung.h"
#include "savings/laporan_penabung.h"
#include "savings/simpanan.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "pratinjau.h"

namespace laporan_penabung_test {
namespace {

using ledger::report::Data;
using savings::KategoriPenabung;

class LaporanPenabung : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        conn().execute("UPDATE perusahaan SET nama = 'KSP Sejahtera'");
        conn().execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('WJ', 'WAJIB', 'w', 25000)");
        //     code    kind status2 status3 collective base       balance      member
        akun("D-01", "d", "a", "n", 0, 5000000, 5000000, "A-9");
        akun("T-01", "t", "a", "y", 50000, 0, 1250000.50, "007");
        akun("T-02", "t", "pa", "n", 50000, 0, 0, "A-2");
        akun("T-03", "t", "ta", "n", 0, 0, 300000, "A-3");
        akun("W-01", "w", "a", "n", 0, 100000, 350000.25, "A-4");
        // Card lines: D-01 placed 5,000,000 on 1 March; T-01 took 1,000,000
        // then 250,000.50 on 31 March and drew 100,000 on 1 April; T-02 is
        // overdrawn by 2,000 on 20 March; T-03 (inactive) held 300,000 since
        // February; W-01 has nothing before April.
        baris("D-01", "2024-03-01", 0, 5000000);
        baris("T-01", "2024-03-05", 0, 1000000);
        baris("T-01", "2024-03-31", 0, 250000.50);
        baris("T-01", "2024-04-01", 100000, 0);
        baris("T-02", "2024-03-20", 2000, 0);
        baris("T-03", "2024-02-10", 0, 300000);
        baris("W-01", "2024-04-02", 0, 350000.25);
    }
    void TearDown() override {
        test::tutup_pratinjau();
        ledger::report::set_pembuka_excel(nullptr);
        DbTest::TearDown();
    }
    void akun(const char* kode, const char* jenis, const char* status2, const char* status3, double nilaiproduk,
              double batas, double tabungan, const char* fax) {
        test::Penabung(conn(), kode)
            .nama(QStringLiteral("Nama ") + kode)
            .fax(fax)
            .set("alamat", "Jl. Mawar")
            .produk(jenis[0] == 'w' ? "WAJIB" : "UMUM")
            .set("kodepos", "GURU")
            .set("deskripsi", "SD 1")
            .set("kontak", "ANI")
            .jenis(jenis)
            .status2(status2)
            .set("status3", status3)
            .set("nilaiproduk", nilaiproduk)
            .batas_kredit(batas)
            .tabungan(tabungan)
            .set("status6", "y")
            .set("payroll", "2024-02-25")
            .simpan();
    }
    void baris(const char* kode, const char* tanggal, double debet, double kredit) {
        conn().execute("INSERT INTO hutang (kode_pemasok, tanggal, debet, kredit) VALUES (?, ?, ?, ?)",
                       {kode, tanggal, debet, kredit});
    }
    static db::Seleksi semua(char scope) {
        KategoriPenabung k;
        k.per_tanggal = scope;
        return *savings::buka_kategori(k);
    }
    // Rows as "no:code:balance".
    static QStringList baris_data(const Data& d) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r)
            out << QStringLiteral("%1:%2:%3")
                       .arg(d.nilai(r, d.indeks("n1")).toInt())
                       .arg(d.nilai(r, d.indeks("T1")).toString())
                       .arg(d.nilai(r, d.indeks("n2")).toDouble(), 0, 'f', 2);
        return out;
    }
    int baris_user(const char* user) {
        return conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = ?", {user}).toInt();
    }
};

TEST_F(LaporanPenabung, ALineWithAnEmptySideCountsInTheBalanceAsOfADay) {
    // W-01's one line so far holds a credit and no debit at all; a second
    // account took a debit with an empty credit, stored with a time of day.
    conn().execute("UPDATE hutang SET debet = NULL WHERE kode_pemasok = 'W-01'");
    conn().execute("INSERT INTO hutang (kode_pemasok, tanggal, debet, kredit) VALUES ('T-03', '2024-04-02 10:15', 50000, NULL)");
    const Data d = savings::isi_saldo_per_tanggal(conn(), semua('Y'), QDate(2024, 4, 2));
    EXPECT_EQ(baris_data(d), QStringList({"1:D-01:5000000.00", "2:T-01:1150000.50", "3:T-02:-2000.00",
                                          "4:T-03:250000.00", "5:W-01:350000.25"}));
    // The one account's reader agrees, line for line.
    for (int r = 0; r < d.baris(); ++r) {
        const QString kode = d.nilai(r, d.indeks("T1")).toString();
        EXPECT_EQ(savings::saldo_pada(conn(), kode, QDate(2024, 4, 2)), d.nilai(r, d.indeks("n2")).toDouble()) << kode.toStdString();
    }
}

TEST_F(LaporanPenabung, BalancesAsOfADayLeaveOutZeroAndNumberBySelection) {
    // 31 March: D-01 5,000,000; T-01 1,250,000.50 (the line of the day counts,
    // the next day's not); T-02 -2,000; T-03 300,000 (inactive, every status
    // counts for a day); W-01 nothing yet, left out.
    Data d = savings::isi_saldo_per_tanggal(conn(), semua('Y'), QDate(2024, 3, 31));
    EXPECT_EQ(baris_data(d), QStringList({"1:D-01:5000000.00", "2:T-01:1250000.50", "3:T-02:-2000.00",
                                          "4:T-03:300000.00"}));
    // 30 March, voluntary accounts only: T-01 1,000,000; T-02 -2,000; T-03 300,000.
    KategoriPenabung k;
    k.semua = false;
    k.per_tanggal = 'Y';
    k.jenis = "SIMP. SUKARELA";
    d = savings::isi_saldo_per_tanggal(conn(), *savings::buka_kategori(k), QDate(2024, 3, 30));
    EXPECT_EQ(baris_data(d), QStringList({"1:T-01:1000000.00", "2:T-02:-2000.00", "3:T-03:300000.00"}));
    // 10 February: T-03 alone, fourth in the selection.
    d = savings::isi_saldo_per_tanggal(conn(), semua('Y'), QDate(2024, 2, 10));
    EXPECT_EQ(baris_data(d), QStringList({"4:T-03:300000.00"}));

    // The print: 31 March as typed, the category, the rows and their total
    // 5,000,000 + 1,250,000.50 - 2,000 + 300,000 = 6,548,000.50.
    auto lap = savings::laporan_rPemasok4(conn(), savings::isi_saldo_per_tanggal(conn(), semua('Y'), QDate(2024, 3, 31)),
                                          "Semua", "31/03/2024");
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Sejahtera");
    EXPECT_EQ(r.teks(0, "Label12"), "Semua");
    EXPECT_EQ(r.teks(0, "Label17"), "31/03/2024");
    EXPECT_EQ(r.teks(0, "Function1"), "6.548.000,50");
    EXPECT_EQ(lap.layout().caption, "Saldo Simpanan");
}

TEST_F(LaporanPenabung, TheListPrintTakesTheListedAccountsAndTheDaysDate) {
    // The list as a search shows it: active and passive accounts named "T-0".
    const db::Seleksi daftar = savings::saringan_daftar(savings::Pencarian{savings::KolomCari::kode, "T-0"});
    const Data d = savings::isi_saldo_daftar(conn(), daftar);
    EXPECT_EQ(baris_data(d), QStringList({"1:T-01:1250000.50", "2:T-02:0.00"}));
    auto lap = savings::laporan_rPemasok4(conn(), d, "SIMP. SUKARELA");
    EXPECT_EQ(lap.rekam().teks(0, "Label17"), "15/03/2024");  // the fixture's day
    EXPECT_EQ(lap.rekam().teks(0, "Label12"), "SIMP. SUKARELA");
}

TEST_F(LaporanPenabung, TheCurrentPrintPrintsTheRowsAndBalancesShown) {
    // What the screen shows, not what the accounts hold now: T-01 shows a
    // balance since changed, W-01 showed an empty cell.
    conn().execute("UPDATE pemasok SET tabungan = 1 WHERE kode = 'T-01'");
    const Data d = savings::isi_saldo_tampil(conn(), {{"W-01", "Nama W-01", std::nullopt},
                                                       {"T-01", "Nama T-01", 1250000.50}});
    ASSERT_EQ(d.baris(), 2);
    EXPECT_EQ(d.nilai(0, d.indeks("T1")).toString(), "W-01");
    EXPECT_EQ(d.nilai(0, d.indeks("n1")).toInt(), 1);
    EXPECT_TRUE(d.nilai(0, d.indeks("n2")).isNull()) << "an empty balance stays empty, not 0.00";
    EXPECT_EQ(d.nilai(1, d.indeks("n2")).toDouble(), 1250000.50);
    auto lap = savings::laporan_rPemasok4(conn(), d, "Semua");
    EXPECT_EQ(lap.rekam().teks(0, "Function1"), "1.250.000,50");
}

TEST_F(LaporanPenabung, APrintKeepsOtherUsersRowsAndAnUnreadableDayWritesNothing) {
    masuk("02");
    ledger::report::TempReport(conn(), {"T1"}).tambah({"milik 02"});
    masuk("01");
    ledger::report::TempReport(conn(), {"T1"}).tambah({"lama"});

    EXPECT_TRUE(savings::cetak_per_tanggal(semua('Y'), "Semua", "31/03/2024"));
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(baris_user("02"), 1);
    EXPECT_EQ(baris_user("01"), 4);

    EXPECT_TRUE(savings::cetak_daftar({{"D-01", "Nama D-01", 5000000.0}, {"T-01", "Nama T-01", 1250000.5},
                                       {"T-02", "Nama T-02", 0.0}, {"W-01", "Nama W-01", 350000.25}},
                                      "Semua"));
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(baris_user("01"), 4);  // D-01, T-01, T-02, W-01
    EXPECT_EQ(baris_user("02"), 1);

    for (const char* teks : {"31/13/2024", "", "kemarin"}) {
        prompter_.shown.clear();
        EXPECT_FALSE(savings::cetak_per_tanggal(semua('Y'), "Semua", teks));
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.last().text, " Preview gagal , Kode : Temporary Report ");
        EXPECT_EQ(test::tutup_pratinjau(), 0);
        EXPECT_EQ(baris_user("01"), 4);  // the last print's rows, untouched
    }
}

// The sheet's account rows: code, member, then the four amounts (an invalid
// QVariant for an empty cell).
struct Harap {
    const char* kode;
    const char* fax;
    QVariant pokok, wajib, saldo, tagihan;
};

void cocok_lembar(const ledger::report::LembarExcel& l, const std::vector<Harap>& harap) {
    ASSERT_EQ(l.baris.size(), harap.size());
    for (size_t i = 0; i < harap.size(); ++i) {
        const QVariantList& b = l.baris[i];
        SCOPED_TRACE(harap[i].kode);
        EXPECT_EQ(b[0].toString(), harap[i].kode);
        EXPECT_EQ(b[1].toString(), harap[i].fax);
        const QVariant* h[] = {&harap[i].pokok, &harap[i].wajib, &harap[i].saldo, &harap[i].tagihan};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(b[8 + c].isValid(), h[c]->isValid()) << c;
            if (h[c]->isValid()) {
                EXPECT_DOUBLE_EQ(b[8 + c].toDouble(), h[c]->toDouble()) << c;
            }
        }
        EXPECT_EQ(b[12].toString(), "y");
        EXPECT_EQ(b[13].toString(), "25/02/2024");
    }
}

TEST_F(LaporanPenabung, TheSheetInBothModes) {
    // An amount is written to the cent (half away from zero), and the
    // writer's total row adds what was written.
    conn().execute("UPDATE pemasok SET tabungan = 1250000.625 WHERE kode = 'T-01'");
    // Current balances of the active and passive accounts. W-01: base
    // 100,000, mandatory 350,000.25 - 100,000 = 250,000.25, billed the
    // product's 25,000; T-01 collective 50,000; T-02 not collective: 0; D-01 empty.
    auto l = savings::lembar_penabung(conn(), semua('N'), std::nullopt, {});
    EXPECT_EQ(l.kolom[10].judul, "Saldo Akhir");
    EXPECT_TRUE(l.total);
    cocok_lembar(l, {{"D-01", "A-9", 0.0, 0.0, 5000000.0, QVariant()},
                     {"T-01", "007", 0.0, 0.0, 1250000.63, 50000.0},
                     {"T-02", "A-2", 0.0, 0.0, 0.0, 0.0},
                     {"W-01", "A-4", 100000.0, 250000.25, 350000.25, 25000.0}});

    // As of 2 April, as typed: T-01 1,150,000.50; W-01 350,000.25 with the
    // current base; T-03 inactive but holding 300,000; T-02 -2,000.
    l = savings::lembar_penabung(conn(), semua('Y'), QDate(2024, 4, 2), "02/04/2024");
    EXPECT_EQ(l.kolom[10].judul, "Saldo Per 02/04/2024");
    cocok_lembar(l, {{"D-01", "A-9", 0.0, 0.0, 5000000.0, QVariant()},
                     {"T-01", "007", 0.0, 0.0, 1150000.50, 50000.0},
                     {"T-02", "A-2", 0.0, 0.0, -2000.0, 0.0},
                     {"T-03", "A-3", 0.0, 0.0, 300000.0, 0.0},
                     {"W-01", "A-4", 100000.0, 250000.25, 350000.25, 25000.0}});
    // On 1 April W-01 had nothing yet: left out, while "Saldo Wajib" would
    // have been -100,000 against the current base.
    l = savings::lembar_penabung(conn(), semua('Y'), QDate(2024, 4, 1), "01/04/2024");
    ASSERT_EQ(l.baris.size(), 4u);
    EXPECT_EQ(l.baris.back()[0].toString(), "T-03");

    // An unreadable day: headings and total row only.
    l = savings::lembar_penabung(conn(), semua('Y'), QDate(), "x");
    EXPECT_EQ(l.kolom[10].judul, "Saldo Per x");
    EXPECT_TRUE(l.baris.empty());
}

TEST_F(LaporanPenabung, TimeDepositListsFeedActiveOrInactiveByCode) {
    akun("D-00", "d", "ta", "n", 0, 0, 0, "A-5");
    akun("D-02", "d", "a", "n", 0, 0, 0, "A-6");
    akun("D-03", "d", "pa", "n", 0, 0, 0, "A-7");
    const auto kode = [](const Data& d) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r) out << d.nilai(r, d.indeks("kode")).toString();
        return out;
    };
    EXPECT_EQ(kode(savings::data_berjangka(conn(), true)), QStringList({"D-01", "D-02"}));
    EXPECT_EQ(kode(savings::data_berjangka(conn(), false)), QStringList({"D-00"}));
}

}  // namespace
}  // namespace laporan_penabung_test
