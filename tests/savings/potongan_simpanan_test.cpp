// Deductions on voluntary savings: the rule against hand-worked figures, the
// selection and the recap rows, the export, the run's card lines, balances,
// accrual and journal, refusals and a failure half-way.
#include "pratinjau.h"
#include "core/error.h"
#include "core/simpan.h"
#include "ledger/golden.h"
#include "savings/potongan_simpanan.h"
#include "savings/simpanan.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "support/tolak.h"

#include <QLocale>
#include <stdexcept>

namespace potongan_simpanan_test {
namespace {

using namespace savings;

TEST(HitungPotongan, LockedMinimumAndWholeBalance) {
    const struct {
        const char* kasus;
        double saldo, minimum;
        std::optional<double> potongan;
    } kasus[] = {
        {"minimum met exactly", 60000, 50000, 10000},
        {"minimum missed by one rupiah", 59999, 50000, std::nullopt},
        {"minimum missed by one cent", 59999.99, 50000, std::nullopt},
        {"no minimum, balance below the amount", 6000, 0, 6000},
        {"no minimum, balance at the amount", 10000, 0, 10000},
        {"no minimum, balance above the amount", 10000.01, 0, 10000},
        {"a negative minimum is none", 6000, -1, 6000},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        EXPECT_EQ(hitung_potongan(10000, k.saldo, k.minimum), k.potongan);
    }
}

TEST(HitungPotongan, AmountAndJournalText) {
    EXPECT_EQ(baca_potongan(QLocale().toString(1250.5, 'f', 2)), 1250.5);
    for (const char* salah : {"abc", "0", "-5", "", "999999999999999"}) {
        SCOPED_TRACE(salah);
        EXPECT_THROW(baca_potongan(QString::fromLatin1(salah)), core::UserError);
    }
    const QDate hari(2024, 4, 1);
    const QString bulan = QLocale().toString(hari, QStringLiteral("MMM/yy"));
    ASSERT_EQ(bulan.size(), 6);
    const QString k43(43, QLatin1Char('x')), k44(44, QLatin1Char('x'));
    EXPECT_EQ(keterangan_jurnal_potongan(k43, hari), k43 + " " + bulan);
    EXPECT_EQ(keterangan_jurnal_potongan(k44, hari), "Potongan Simpanan");
}

class PotonganSimpananTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        hari(QDate(2024, 4, 1));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, PN) VALUES ('01', 7, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("04.100", "PENDAPATAN", 0, "Pendapatan Administrasi")
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.120", "HUTANG", 0, "Tabungan B")
            .detail("02.130", "HUTANG", 0, "Simpanan Wajib")
            .detail("02.190", "HUTANG", 0, "Simpanan Sukarela")
            .detail("03.900", "MODAL")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.190', 'Simpanan Sukarela')");
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").bunga(1.5).saldo(50000).link("02.110").simpan();
        test::Produk(conn(), "T2", "Tab B").jenis("Tabungan").bunga(3).saldo(0).link("02.120").simpan();
        test::Produk(conn(), "W1", "Wajib X").jenis("Wajib").bunga(1).link("02.130").simpan();
        rek("001", "Tab B", 6000);                    // gives all it has
        rek("002", "Tab A", 60000, "2024-03-11");     // keeps the minimum; 20 days to accrue
        rek("003", "Tab A", 59999);                   // skipped
        rek("004", "Tab B", 25000, QVariant());       // no last movement
        rek("005", "Wajib X", 30000);                 // no voluntary product: 'bkb'
        rek("006", "Tab B", 0);
        rek("007", "Tab B", 50000, "2024-03-01", "y");
        rek("008", "Tab B", 50000, "2024-03-01", "n", "ta");
        rek("009", "Tab B", 50000, "2024-03-01", "n", "a", "n");
    }
    void TearDown() override {
        core::set_jam({});
        DbTest::TearDown();
    }
    void hari(const QDate& d) { core::set_jam(QDateTime(d, QTime(9, 0))); }
    void rek(const char* kode, const char* produk, double tabungan, const QVariant& tanggal = "2024-03-01",
             const char* status5 = "n", const char* status2 = "a", const char* pot = "y") {
        test::Penabung(conn(), kode)
            .nama(QStringLiteral("Nama %1").arg(kode))
            .jenis("t")
            .status2(status2)
            .set("status5", status5)
            .set("status_pot", pot)
            .produk(produk)
            .tabungan(tabungan)
            .set("tanggal", tanggal)
            .set("tbunga", 100.0)
            .simpan();
    }
    MasukanPotongan masukan(std::optional<QString> produk = std::nullopt) {
        return {10000, "ADM-Biaya Administrasi", produk, "04.100", "Pendapatan Administrasi", QDate(2024, 3, 31)};
    }
    savings::Rekening akun(const char* kode) { return *savings::baca_rekening(conn(), kode); }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    void tanpa_posting() {
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_TRUE(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pp'").isNull());
        EXPECT_EQ(akun("002").tabungan, 60000);
        EXPECT_EQ(akun("002").tbunga, 100);
    }
};

TEST_F(PotonganSimpananTest, RecapNumbersByPositionAndKeepsOtherUsersRows) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'punya orang lain')");
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('01', 'sisa rekap lama')");
    const RekapPotongan r = rekap_potongan_simpanan(conn(), 10000, std::nullopt);
    EXPECT_EQ(r.dipilih, 5);
    const auto& d = r.baris;
    ASSERT_EQ(d.baris(), 4);
    const QVariantList harap[] = {{1, "001", "Nama 001", 6000.0, 6000.0, 0.0},
                                  {2, "002", "Nama 002", 60000.0, 10000.0, 50000.0},
                                  {4, "004", "Nama 004", 25000.0, 10000.0, 15000.0},
                                  {5, "005", "Nama 005", 30000.0, 10000.0, 20000.0}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(d.nilai(i, c).toString(), harap[i][c].toString()) << i << "," << c;
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);

    // One product; none found.
    EXPECT_EQ(rekap_potongan_simpanan(conn(), 10000, QStringLiteral("Tab A")).baris.baris(), 1);
    EXPECT_EQ(test::teks_tolak([&] { rekap_potongan_simpanan(conn(), 10000, QStringLiteral("Tak Ada")); }),
              "Data tidak ditemukan");
}

TEST_F(PotonganSimpananTest, ExportLeavesSkippedRowsEmpty) {
    const auto l = lembar_potongan_simpanan(conn(), 10000, std::nullopt);
    ASSERT_EQ(l.baris.size(), 5u);
    EXPECT_EQ(l.baris[0], (QVariantList{"001", "Nama 001", 6000.0, 6000.0, 0.0}));
    EXPECT_TRUE(l.baris[2][0].isNull()) << "003 is skipped";
    EXPECT_EQ(l.baris[4], (QVariantList{"005", "Nama 005", 30000.0, 10000.0, 20000.0}));
    ASSERT_EQ(l.bawah.size(), 1u);
    EXPECT_EQ(l.bawah[0][3].toDouble(), 36000);
    EXPECT_EQ(l.bawah[0][4].toDouble(), 85000);
}

TEST_F(PotonganSimpananTest, RunPostsCardLinesBalancesAccrualAndOneJournal) {
    const HasilPotongan h = posting_potongan_simpanan(conn(), masukan());
    EXPECT_TRUE(h.dijalankan);
    EXPECT_EQ(h.rekening, 4);
    EXPECT_EQ(h.total, 36000);
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    const struct {
        const char* kode;
        double tabungan, tbunga, debet;
        const char* pn;
    } hasil[] = {
        {"001", 0, 100 + 6000 * 0.03 * 30 / 30, 6000, "PN04240100042"},
        {"002", 50000, 700, 10000, "PN04240100043"},  // 60,000 x 1.5 % x 20/30 = 600
        {"004", 15000, 0, 10000, "PN04240100044"},    // no last movement: only the date
        {"005", 20000, 100 + 30000 * 0.01 * 30 / 30, 10000, "PN04240100045"},
    };
    for (const auto& e : hasil) {
        SCOPED_TRACE(e.kode);
        const savings::Rekening r = akun(e.kode);
        EXPECT_EQ(r.tabungan, e.tabungan);
        EXPECT_NEAR(r.tbunga, e.tbunga, 1e-9);
        EXPECT_EQ(r.tanggal, QDate(2024, 3, 31));
        const auto kartu = savings::kartu_simpanan(conn(), e.kode);
        ASSERT_EQ(kartu.size(), 1u);
        EXPECT_EQ(kartu[0].nomor, e.pn);
        EXPECT_EQ(kartu[0].debet, e.debet);
        EXPECT_EQ(kartu[0].kredit, 0);
        EXPECT_EQ(kartu[0].sisa, e.tabungan);
        EXPECT_EQ(kartu[0].no_ref, "auto");
        EXPECT_EQ(kartu[0].keterangan, "ADM-Biaya Administrasi");
        EXPECT_EQ(kartu[0].ket, "");
        EXPECT_EQ(kartu[0].nomor_jurnal, "GL04240100008");
    }
    EXPECT_TRUE(savings::kartu_simpanan(conn(), "003").empty());
    EXPECT_EQ(akun("003").tabungan, 59999);
    // Products in the order first met: Tab B, Tab A, then the mandatory product on 'bkb'.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal),
              (QStringList{"02.120 16000/0", "02.110 10000/0", "02.190 10000/0", "04.100 0/36000"}));
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal").toString(),
              "ADM-Biaya Administrasi " + QLocale().toString(QDate(2024, 4, 1), QStringLiteral("MMM/yy")));
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pp'").toString().left(10), "2024-03-31");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(PotonganSimpananTest, TheMinimumBalanceBaseComesDownWithTheBalance) {
    // The base the minimum-balance interest is paid on, as the desk leaves it.
    const struct {
        const char* kode;
        QVariant sebelum;
        QVariant sesudah;  // balance after: 001 0, 002 50,000, 004 15,000, 005 20,000
    } kasus[] = {
        {"001", 6000.0, 0.0},        // the whole 6,000 taken: nothing left to earn on
        {"002", 20000.0, 20000.0},   // below the new balance: stays
        {"004", 25000.0, 15000.0},   // above it: down to the new balance
        {"005", QVariant(), QVariant()},  // never set: stays empty
    };
    for (const auto& k : kasus)
        conn().execute("UPDATE pemasok SET batas_kredit = ? WHERE kode = ?",
                       {k.sebelum.isNull() ? QVariant(QMetaType::fromType<double>()) : k.sebelum, k.kode});
    posting_potongan_simpanan(conn(), masukan());
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        const savings::Rekening r = akun(k.kode);
        EXPECT_EQ(r.batas_kredit.has_value(), !k.sesudah.isNull());
        if (r.batas_kredit && !k.sesudah.isNull()) EXPECT_EQ(*r.batas_kredit, k.sesudah.toDouble());
    }
}

TEST_F(PotonganSimpananTest, OneProductCarriesItsNameAndALongRemarkIsCut) {
    MasukanPotongan m = masukan(QStringLiteral("Tab A"));
    m.keterangan = QString(60, QLatin1Char('r'));
    posting_potongan_simpanan(conn(), m);
    const auto kartu = savings::kartu_simpanan(conn(), "002");
    ASSERT_EQ(kartu.size(), 1u);
    EXPECT_EQ(kartu[0].ket, "Tab A");
    EXPECT_EQ(kartu[0].keterangan, QString(50, QLatin1Char('r')));
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal").toString(), "Potongan Simpanan");
    EXPECT_TRUE(savings::kartu_simpanan(conn(), "001").empty());
}

TEST_F(PotonganSimpananTest, RefusalsWriteNothing) {
    MasukanPotongan m = masukan();
    m.deskripsi.clear();
    EXPECT_EQ(test::teks_tolak([&] { posting_potongan_simpanan(conn(), m); }), "Data harus dilengkapi ! ");
    for (double salah : {0.0, -5.0, 1e300}) {
        m = masukan();
        m.jumlah = salah;
        EXPECT_THROW(posting_potongan_simpanan(conn(), m), core::UserError) << salah;
    }
    for (const QDate& d : {QDate(), QDate(1, 1, 1), QDate(9999, 12, 31)}) {
        m = masukan();
        m.tanggal = d;
        EXPECT_EQ(test::teks_tolak([&] { posting_potongan_simpanan(conn(), m); }), test::pesan_tanggal_transaksi());
    }
    EXPECT_EQ(test::teks_tolak([&] { posting_potongan_simpanan(conn(), masukan(QStringLiteral("Tak Ada"))); }),
              " Belum ada data penabung !");
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(test::teks_tolak([&] { posting_potongan_simpanan(conn(), masukan()); }), core::pesan_kunci_simpan());
    core::reset_kunci_simpan(conn());

    // Every selected account skipped: nothing written, the lock goes back.
    m = masukan(QStringLiteral("Tab A"));
    m.jumlah = 20000;
    EXPECT_EQ(test::teks_tolak([&] { posting_potongan_simpanan(conn(), m); }), " Belum ada data penabung !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_posting();
}

TEST_F(PotonganSimpananTest, FailureHalfWayLeavesNothingButTheLock) {
    int dilihat = 0;
    EXPECT_EQ(test::teks_tolak([&] {
                  posting_potongan_simpanan(conn(), masukan(), [&](int selesai, int) {
                      dilihat = selesai;
                      if (selesai == 2) throw std::runtime_error("disk full");
                  });
              }),
              " Ada kesalahan Proses ...");
    EXPECT_EQ(dilihat, 2);
    tanpa_posting();
    EXPECT_EQ(akun("001").tabungan, 6000);
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_potongan_simpanan(conn(), masukan()).rekening, 4);
}

}  // namespace
}  // namespace potongan_simpanan_test

#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "savings/posting_hutang_by_form.h"
#include "support/xlsx.h"
#include "ui/forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace potongan_simpanan_test {
namespace {

TEST_F(PotonganSimpananTest, WindowRecapsExportsAndPosts) {
    QStringList dibuka;
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka << p;
        return true;
    });
    QPointer<PostingHutangBy> f = dynamic_cast<PostingHutangBy*>(ui::forms().open("PostingHutangBy"));
    ASSERT_TRUE(f);
    for (QPushButton* b : {f->Command2, f->btnexcel}) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(f->produk());

    f->Text4->setText("abc");
    f->Command4->click();
    EXPECT_EQ(prompter_.last().text, "Besarnya potongan harus berupa angka !");
    EXPECT_FALSE(f->Command2->isEnabled());

    f->Text4->setText(QLocale().toString(10000.0, 'f', 2));
    f->Command4->click();
    test::tutup_pratinjau();
    for (QPushButton* b : {f->Command2, f->btnexcel}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(f->P1->isHidden());

    f->btnexcel->click();
    ASSERT_EQ(dibuka.size(), 1);
    const test::LembarXlsx x = test::baca_xlsx(dibuka[0]);
    const auto sel = [&](const char* ref) { return x.sel.count(ref) ? x.sel.at(ref) : test::SelXlsx{}; };
    EXPECT_EQ(sel("A1").isi, "No Rekening");
    EXPECT_EQ(sel("E1").isi, "Saldo Setelah Potongan");
    EXPECT_EQ(sel("A2").isi, "001");
    EXPECT_TRUE(sel("A4").isi.isEmpty()) << "003 is skipped";
    EXPECT_TRUE(sel("D6").angka);
    EXPECT_EQ(sel("D7").isi.toDouble(), 36000);
    EXPECT_EQ(sel("E7").isi.toDouble(), 85000);
    ledger::report::set_pembuka_excel(nullptr);

    f->Command2->click();
    EXPECT_EQ(prompter_.last().text, "Data harus dilengkapi ! ");
    EXPECT_EQ(jumlah("hutang"), 0);

    f->txtkode->setText("04.100");
    f->txtnama->setText("Pendapatan Administrasi");
    f->Command2->click();
    EXPECT_EQ(prompter_.last().text, "Proses posting selesai !");
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_EQ(akun("002").tabungan, 50000);
    ui::forms().closeAll();
}

}  // namespace
}  // namespace potongan_simpanan_test
