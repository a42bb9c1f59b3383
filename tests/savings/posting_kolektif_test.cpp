// The collective run: card lines, accounts, counters, the journal and the run
// date against hand-worked figures; the frozen set against later recaps and
// later changes to the accounts; refusals and a failure half-way.
#include "core/error.h"
#include "core/simpan.h"
#include "core/tanggal_posting.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "savings/simpanan.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <stdexcept>

namespace posting_kolektif_test {
namespace {

using namespace savings;

class PostingKolektifTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Run on the 2nd of April for the posting date of 15 March: the
        // numbers carry April, the run date is the 2nd.
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, PN) VALUES ('01', 7, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.120", "HUTANG", 0, "Tabungan B")
            .detail("02.130", "HUTANG", 0, "Simpanan Wajib")
            .detail("02.190", "HUTANG", 0, "Simpanan Sukarela")
            .detail("03.900", "MODAL")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.190', 'Simpanan Sukarela')");
        auto produk = [&](const char* kode, const char* nama, const char* jenis, double bunga, double saldo,
                          const char* link) {
            conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, ?, ?, ?, ?)",
                           {kode, nama, jenis, bunga, saldo, link});
        };
        produk("T1", "Tab A", "Tabungan", 1.5, 0, "02.110");
        produk("T2", "Tab B", "Tabungan", 2, 0, "02.120");
        produk("W1", "Wajib X", "Wajib", 1, 0, "02.130");
        produk("T3", "Tab Kunci", "Tabungan", 1, 50000, "02.110");
    }

    struct Rek {
        const char* kode;
        const char* produk;
        double tabungan, nilaiproduk;
        QVariant tanggal, tbunga, batas_kredit;
    };
    void rek(const Rek& r) {
        test::Penabung(conn(), r.kode)
            .fax(QStringLiteral("A%1").arg(r.kode))
            .nama(QStringLiteral("Nama %1").arg(r.kode))
            .jenis("t")
            .status2("a")
            .set("status3", "y")
            .set("status4", "x")
            .set("status5", "n")
            .tabungan(r.tabungan)
            .set("nilaiproduk", r.nilaiproduk)
            .produk(r.produk)
            .set("tanggal", r.tanggal)
            .set("tbunga", r.tbunga)
            .set("batas_kredit", r.batas_kredit)
            .status("a")
            .simpan();
    }

    // The list and the recap as the user leaves them, with the rows of these
    // codes unticked.
    void rekap(const BentukKolektif& b, const QStringList& tanpa = {}) {
        KriteriaKolektif k;
        k.tanggal = QDate(2024, 3, 15);
        buat_daftar_kolektif(conn(), b, k);
        DaftarKolektif d = DaftarKolektif::baca(conn());
        for (int i = 0; i < d.size(); ++i)
            if (tanpa.contains(d.baris(i).kode)) d.centang(i, false);
        simpan_rekap_kolektif(conn(), b, d);
    }

    MasukanPosting masukan(const QString& uraian = QStringLiteral("Semua")) {
        return {QDate(2024, 3, 15), QStringLiteral("01.100"), QStringLiteral("Kas"), uraian};
    }

    Rekening akun(const char* kode) { return *baca_rekening(conn(), kode); }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    QVariant tanggal_run(const char* kode) {
        return conn().scalar("SELECT tanggal FROM posting WHERE kode = ?", {kode});
    }
    QVariantList hitung() {
        auto q = conn().query("SELECT GL, PN FROM hitung WHERE user_id = '01'");
        q.next();
        return {q.value(0).toInt(), q.value(1).toInt()};
    }
    void tanpa_jurnal() {
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_EQ(hitung(), (QVariantList{7, 41}));
        EXPECT_TRUE(tanggal_run("skr").isNull());
    }
    template <class F>
    QString ditolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e.text();
        }
        return QStringLiteral("(not refused)");
    }

    const BentukKolektif& setor = bentuk_kolektif(Kolektif::Setoran);
    const BentukKolektif& tarik = bentuk_kolektif(Kolektif::Penarikan);
};

TEST_F(PostingKolektifTest, DepositRunCreditsTheFrozenSetAccruesAndPostsOneJournalPerProduct) {
    // 001: 45 days since 30 January at 1.5 % a month on 1,000,000: +22,500.
    rek({"001", "Tab A", 1000000, 50000, "2024-01-30", 100.0, 200000.0});
    // 002: first movement, no base yet.
    rek({"002", "Tab B", 0, 25000.5, QVariant(), QVariant(), QVariant()});
    // 003: posted 10 days before its last movement: 300,000 x 1.5 % x -10/30 = -1,500.
    rek({"003", "Tab A", 300000, 10000, "2024-03-25", 5000.0, 0.0});
    // 004: a product that is not a savings product ('Wajib'), same day: no interest.
    rek({"004", "Wajib X", 500, 1000, "2024-03-15", 7.0, 500.0});
    rek({"005", "Tab A", 800, 900, "2024-03-01", 0.0, 800.0});   // unticked at the recap
    rek({"006", "Tab B", 600, 700, "2024-03-01", 0.0, 600.0});   // blocked after the recap
    rekap(setor, {"005"});
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = '006'");

    // Another workstation's recap ticks 005 and unticks everything else; it
    // changes nothing in what this user's run posts.
    masuk("02");
    rekap(setor, {"001", "002", "003", "004"});
    masuk("01");
    ASSERT_EQ(conn().scalar("SELECT status4 FROM pemasok WHERE kode = '005'").toString(), "y");

    const HasilPosting h = posting_kolektif(conn(), setor, masukan());
    EXPECT_TRUE(h.dijalankan);
    EXPECT_EQ(h.rekening, 4);
    EXPECT_DOUBLE_EQ(h.total, 86000.5);
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    const struct {
        const char* kode;
        QString nomor;
        double kredit, tabungan, tbunga, batas;
        QDate tanggal;
    } hasil[] = {
        {"001", "PN04240100042", 50000, 1050000, 22600, 200000, QDate(2024, 3, 15)},
        {"002", "PN04240100043", 25000.5, 25000.5, 0, 25000.5, QDate(2024, 3, 15)},
        {"003", "PN04240100044", 10000, 310000, 3500, 10000, QDate(2024, 3, 15)},
        {"004", "PN04240100045", 1000, 1500, 7, 500, QDate(2024, 3, 15)},
    };
    for (const auto& e : hasil) {
        SCOPED_TRACE(e.kode);
        const Rekening r = akun(e.kode);
        EXPECT_DOUBLE_EQ(r.tabungan, e.tabungan);
        EXPECT_NEAR(r.tbunga, e.tbunga, 1e-6);
        EXPECT_DOUBLE_EQ(r.batas_kredit.value_or(-1), e.batas);
        EXPECT_EQ(r.tanggal, e.tanggal);
        EXPECT_EQ(r.Status, "p");
        const auto kartu = kartu_simpanan(conn(), e.kode);
        ASSERT_EQ(kartu.size(), 1u);
        const BarisKartu& k = kartu[0];
        EXPECT_EQ(k.nomor, e.nomor);
        EXPECT_EQ(k.tanggal, QDate(2024, 3, 15));
        EXPECT_EQ(k.nama_pemasok, QStringLiteral("Nama %1").arg(e.kode));
        EXPECT_EQ(k.no_ref, "AUTO");
        EXPECT_EQ(k.keterangan, "STR-SETORAN (AUTO)");
        EXPECT_DOUBLE_EQ(k.kredit, e.kredit);
        EXPECT_EQ(k.debet, 0);
        EXPECT_DOUBLE_EQ(k.sisa, e.tabungan);
        EXPECT_EQ(k.ket, "Semua");
        EXPECT_EQ(k.cetak, "b");
        EXPECT_EQ(k.nomor_jurnal, "GL04240100008");
    }
    for (const char* kode : {"005", "006"}) {
        SCOPED_TRACE(kode);
        EXPECT_TRUE(kartu_simpanan(conn(), kode).empty());
        EXPECT_EQ(akun(kode).Status, "a");
    }
    EXPECT_EQ(hitung(), (QVariantList{8, 45}));
    EXPECT_EQ(tanggal_run("skr").toString(), "2024-04-02") << "the run date is today, not the posting date";

    auto q = conn().query("SELECT tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal WHERE nomor = 'GL04240100008'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2024-03-15");
    EXPECT_EQ(q.value(1).toString(), "ht");
    EXPECT_EQ(q.value(2).toString(), "-");
    EXPECT_EQ(q.value(3).toString(), "POSTING SETORAN : Semua");
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 86000.5);
    // Contra first, then the products in the order their first account came:
    // Tab A (001 and 003), Tab B, then the 'Wajib' product on 'bkb'.
    EXPECT_EQ(test::ringkas(conn(), "GL04240100008"),
              (QStringList{"01.100 86000.5/0", "02.110 0/60000", "02.120 0/25000.5", "02.190 0/1000"}));
    EXPECT_EQ(test::total_akun(conn(), "01.100"), (test::TotalAkun{86000.5, 0, 86000.5}));
    EXPECT_EQ(test::total_akun(conn(), "02.110"), (test::TotalAkun{0, 60000, 60000}));
    EXPECT_EQ(test::total_akun(conn(), "02.190"), (test::TotalAkun{0, 1000, 1000}));
    EXPECT_EQ(test::total_akun(conn(), "02.130"), (test::TotalAkun{0, 0, 0}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(PostingKolektifTest, WithdrawalRunTakesWholeBalancesToTheCentAndLeavesAccountsAtZero) {
    rek({"001", "Tab A", 1234.567, 0, "2024-02-01", 12.5, 1000.0});
    rek({"002", "Tab B", 500, 0, QVariant(), QVariant(), QVariant()});
    rek({"003", "Tab Kunci", 900, 0, "2024-02-01", 0.0, 900.0});  // locked minimum: never listed
    rek({"004", "Tab A", 300, 0, "2024-02-01", 0.0, 300.0});      // emptied at the desk after the recap
    conn().execute("UPDATE pemasok SET status4 = 'y'");  // 003's tick from another form's batch
    rekap(tarik);
    conn().execute("UPDATE pemasok SET tabungan = 0 WHERE kode = '004'");

    const QString uraian = QStringLiteral("Tabungan Pendidikan - GURU SEKOLAH DASAR - SD NEGERI 1 - Rina");
    const HasilPosting h = posting_kolektif(conn(), tarik, masukan(uraian));
    EXPECT_EQ(h.rekening, 2);
    EXPECT_DOUBLE_EQ(h.total, 1734.57);

    const Rekening a = akun("001");
    EXPECT_EQ(a.tabungan, 0) << "no fraction of a rupiah stays behind";
    EXPECT_EQ(a.batas_kredit, 0.0);
    EXPECT_EQ(a.tanggal, QDate(2024, 3, 15));
    // The days before it accrue, as at the desk: 1 February to 15 March,
    // 43 days on 1,234.567 at 1.5 %: 12.5 + 1,234.567 x 1.5 % x 43/30 = 39.0432.
    EXPECT_NEAR(a.tbunga, 39.0432, 1e-4);
    EXPECT_EQ(akun("002").tabungan, 0);
    EXPECT_EQ(akun("002").batas_kredit, 0.0);
    EXPECT_EQ(akun("003").tabungan, 900);

    const auto kartu = kartu_simpanan(conn(), "001");
    ASSERT_EQ(kartu.size(), 1u);
    EXPECT_DOUBLE_EQ(kartu[0].debet, 1234.57);
    EXPECT_EQ(kartu[0].kredit, 0);
    EXPECT_EQ(kartu[0].sisa, 0);
    EXPECT_EQ(kartu[0].keterangan, "PNR-PENARIKAN (AUTO)");
    EXPECT_EQ(kartu[0].ket, uraian.left(50));
    EXPECT_TRUE(kartu_simpanan(conn(), "003").empty());
    EXPECT_TRUE(kartu_simpanan(conn(), "004").empty());

    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal").toString(),
              QStringLiteral("POSTING PENARIKAN : Tabungan Pendidikan - GURU SEK"));
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal),
              (QStringList{"01.100 0/1734.57", "02.110 1234.57/0", "02.120 500/0"}));
    EXPECT_EQ(test::total_akun(conn(), "01.100"), (test::TotalAkun{0, 1734.57, -1734.57}));
    EXPECT_EQ(tanggal_run("pnr").toString(), "2024-04-02");
    EXPECT_TRUE(tanggal_run("skr").isNull());
}

TEST_F(PostingKolektifTest, RefusalsWriteNothing) {
    rek({"001", "Tab A", 1000, 100, "2024-03-01", 0.0, 1000.0});

    // Nothing frozen yet: no recap was made.
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), " Belum ada data !");
    rekap(setor, {"001"});
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), " Belum ada data !");

    rekap(setor);
    MasukanPosting tanpa_akun = masukan();
    tanpa_akun.deskripsi.clear();
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, tanpa_akun); }), "Data harus dilengkapi ! ");

    core::ambil_kunci_simpan(conn());  // another workstation's save, or a failed run
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), core::pesan_kunci_simpan());
    core::reset_kunci_simpan(conn());

    // A date no clerk means, and a deposit no double holds to the cent.
    for (const QDate& d : {QDate(), QDate(1, 1, 1), QDate(9999, 12, 31)}) {
        MasukanPosting m = masukan();
        m.tanggal = d;
        EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, m); }), test::pesan_tanggal_transaksi());
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    }
    conn().execute("UPDATE pemasok SET nilaiproduk = 1e15");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), test::pesan_batas_jumlah("Jumlah rekening 001"));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    conn().execute("UPDATE pemasok SET nilaiproduk = 100");

    // The only account was closed after the recap: nothing to post, and the
    // lock goes back.
    conn().execute("UPDATE pemasok SET status2 = 'ta'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), " Belum ada data !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jurnal();
    EXPECT_EQ(akun("001").tabungan, 1000);
}

// Account 001 holds 300,000 and stores a voluntary deposit of -50,000 (put
// there before the account form refused it): posted, its card line of
// -50,000 would leave it at 250,000. The recap refuses naming the account and
// stores no tick; unticked, 001 is no obstacle to 002. A deposit stored since
// a recap that froze 001 at +50,000 is refused by the run, naming 001 before
// anything is written: 001 stays at 300,000.
TEST_F(PostingKolektifTest, DepositBelowZeroIsRefusedAtTheRecapAndInTheRunNamingTheAccount) {
    rek({"001", "Tab A", 300000, -50000, "2024-03-15", 0.0, 300000.0});
    rek({"002", "Tab B", 80000, 10000, "2024-03-15", 0.0, 80000.0});
    const QString pesan = QStringLiteral("Rekening : 001, setoran sukarela tidak boleh minus !");
    EXPECT_EQ(ditolak([&] { rekap(setor); }), pesan);
    for (const char* kode : {"001", "002"})
        EXPECT_EQ(conn().scalar("SELECT status4 FROM pemasok WHERE kode = ?", {kode}).toString(), "x") << kode;
    EXPECT_FALSE(ada_rekening_beku(conn(), setor));
    rekap(setor, {"001"});
    EXPECT_EQ(rekening_beku(conn(), setor), QStringList{"002"});

    conn().execute("UPDATE pemasok SET nilaiproduk = 50000 WHERE kode = '001'");
    rekap(setor);
    conn().execute("UPDATE pemasok SET nilaiproduk = -50000 WHERE kode = '001'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), pesan);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jurnal();
    EXPECT_EQ(akun("001").tabungan, 300000);
    EXPECT_EQ(akun("002").tabungan, 80000);
}

TEST_F(PostingKolektifTest, RefusedBeforeItsFirstWriteGivesTheLockBack) {
    rek({"001", "Tab A", 1000, 100, "2024-03-01", 0.0, 1000.0});
    rek({"002", "Tab B", 2000, 200, "2024-03-01", 0.0, 2000.0});
    rekap(setor);

    // The contra account was deleted after it was picked; then a product's
    // account stopped being a detail account.
    conn().execute("DELETE FROM coa WHERE perkiraan = '01.100'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), "Data tidak ditemukan : 01.100");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << "nothing was written, nothing to look at";
    tanpa_jurnal();
    EXPECT_EQ(akun("001").tabungan, 1000);

    test::Bagan(conn()).detail("01.100", "AKTIVA", 0, "Kas");
    conn().execute("UPDATE coa SET tingkat = 'G' WHERE perkiraan = '02.120'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }),
              "Perkiraan 02.120 bukan perkiraan detail, tidak dapat dijurnal !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jurnal();

    conn().execute("UPDATE coa SET tingkat = 'D' WHERE perkiraan = '02.120'");
    EXPECT_EQ(posting_kolektif(conn(), setor, masukan()).rekening, 2);
}

TEST_F(PostingKolektifTest, SecondRunInTheMonthAsksFirst) {
    rek({"001", "Tab A", 1000, 100, "2024-03-01", 0.0, 1000.0});
    rekap(setor);
    conn().execute("UPDATE posting SET tanggal = '2024-04-01' WHERE kode = 'skr'");

    prompter_.answer(false);
    EXPECT_FALSE(posting_kolektif(conn(), setor, masukan()).dijalankan);
    EXPECT_EQ(prompter_.last().text, "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?");
    EXPECT_EQ(jumlah("hutang"), 0);
    EXPECT_EQ(tanggal_run("skr").toString(), "2024-04-01");

    prompter_.answer(true);
    EXPECT_EQ(posting_kolektif(conn(), setor, masukan()).rekening, 1);
    EXPECT_EQ(akun("001").tabungan, 1100);
}

TEST_F(PostingKolektifTest, FailureHalfWayLeavesNothingButTheLock) {
    rek({"001", "Tab A", 1000, 100, "2024-03-01", 0.0, 1000.0});
    rek({"002", "Tab B", 2000, 200, "2024-03-01", 0.0, 2000.0});
    rek({"003", "Tab A", 3000, 300, "2024-03-01", 0.0, 3000.0});
    rekap(setor);
    int dilihat = 0;
    const QString pesan = ditolak([&] {
        posting_kolektif(conn(), setor, masukan(), [&](int selesai, int jumlah_rek) {
            dilihat = selesai;
            EXPECT_EQ(jumlah_rek, 3);
            if (selesai == 2) throw std::runtime_error("disk full");
        });
    });
    EXPECT_EQ(pesan, " Ada kesalahan Proses ...");
    EXPECT_EQ(dilihat, 2);
    tanpa_jurnal();
    EXPECT_EQ(akun("001").tabungan, 1000);
    EXPECT_EQ(akun("002").tabungan, 2000);
    EXPECT_EQ(akun("001").Status, "a");
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn())) << "kept for someone to look at";
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), setor, masukan()); }), core::pesan_kunci_simpan());

    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_kolektif(conn(), setor, masukan()).rekening, 3);
    EXPECT_EQ(akun("002").tabungan, 2200);
}

}  // namespace
}  // namespace posting_kolektif_test

#include "savings/kolektif_form.h"
#include "support/prompter_saat.h"
#include "ui/forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace posting_kolektif_test {
namespace {

TEST_F(PostingKolektifTest, FormIsStillWhileTheRunWorksAndClosesAfterIt) {
    rek({"001", "Tab A", 1000, 100, "2024-03-01", 0.0, 1000.0});
    conn().execute("UPDATE posting SET tanggal = '2024-04-01' WHERE kode = 'skr'");
    QPointer<savings::FormKolektif> f = dynamic_cast<savings::FormKolektif*>(ui::forms().open("SetoranKolektif"));
    ASSERT_TRUE(f);
    f->btntampil->click();
    f->Command2->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QPrintPreviewDialog")) w->close();
    ASSERT_TRUE(f->Command1->isEnabled());

    test::PrompterSaatTanya p;
    ui::Prompter* semula = ui::set_prompter(&p);
    f->Command1->click();
    EXPECT_EQ(p.teks, QStringList{"Data harus dilengkapi ! "});
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());

    f->txtkode->setText("01.100");
    f->txtnama->setText("Kas");
    bool dilihat = false;
    p.saat_tanya = [&] {
        dilihat = true;
        for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command5, f->Command2, f->Command3, f->DTPicker1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        f->close();
        EXPECT_TRUE(f->isVisible()) << "the window stays while the run works";
    };
    f->Command1->click();
    ui::set_prompter(semula);
    EXPECT_TRUE(dilihat);
    EXPECT_EQ(p.teks.last(), "Proses selesai!");
    EXPECT_TRUE(!f || !f->isVisible());
    EXPECT_EQ(akun("001").tabungan, 1100);
}

}  // namespace
}  // namespace posting_kolektif_test
