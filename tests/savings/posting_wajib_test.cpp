// The mandatory savings posting: the list of mandatory accounts under each
// filter, the recap storing ticks and listed deposits, and the run against
// hand-worked figures; refusals and a failure half-way.
#include "core/error.h"
#include "core/format.h"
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

namespace posting_wajib_test {
namespace {

using namespace savings;

class PostingWajibTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, PN) VALUES ('01', 7, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.310", "HUTANG", 0, "Simpanan Wajib Guru")
            .detail("02.320", "HUTANG", 0, "Simpanan Wajib Umum")
            .detail("02.390", "HUTANG", 0, "Simpanan Wajib Lain")
            .detail("03.900", "MODAL")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('ag', '02.390', 'Simpanan Wajib Lain')");
        auto produk = [&](const char* kode, const char* nama, const char* jenis, double bunga, const char* link) {
            conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, ?, ?, 0, ?)",
                           {kode, nama, jenis, bunga, link});
        };
        produk("W1", "Wajib Guru", "Wajib", 50000, "02.310");
        produk("W2", "Wajib Umum", "Wajib", 25000, "02.320");
        produk("T1", "Tab A", "Tabungan", 1.5, "02.110");
    }

    struct Rek {
        const char* kode;
        const char* produk;
        double tabungan, batas;
        const char* status4 = "";
        const char* status5 = "n";
        const char* sektor = "GURU";
        const char* sub = "SD 1";
        const char* kontak = "Rina";
        QVariant payroll = QVariant();
        const char* status2 = "a";
    };
    void rek(const Rek& r) {
        test::Penabung(conn(), r.kode)
            .fax(QStringLiteral("A%1").arg(r.kode))
            .nama(QStringLiteral("Nama %1").arg(r.kode))
            .jenis("w")
            .status2(r.status2)
            .set("status4", *r.status4 ? QVariant(r.status4) : QVariant())
            .set("status5", r.status5)
            .tabungan(r.tabungan)
            .set("batas_kredit", r.batas)
            .set("nilaiproduk", 1.0)
            .set("kodepos", r.sektor)
            .set("deskripsi", r.sub)
            .set("kontak", r.kontak)
            .set("payroll", r.payroll)
            .set("tanggal", "2024-01-10")
            .produk(r.produk)
            .status("a")
            .simpan();
    }

    static KriteriaKolektif semua() {
        KriteriaKolektif k;
        k.tanggal = QDate(2024, 3, 15);
        return k;
    }
    DaftarKolektif daftar(const KriteriaKolektif& k = semua()) {
        buat_daftar_kolektif(conn(), wajib, k);
        return DaftarKolektif::baca(conn(), wajib);
    }
    ledger::report::Data rekap(const QStringList& tanpa = {}) {
        DaftarKolektif d = daftar();
        for (int i = 0; i < d.size(); ++i)
            if (tanpa.contains(d.baris(i).kode)) d.centang(i, false);
        return simpan_rekap_kolektif(conn(), wajib, d);
    }
    MasukanPosting masukan(const QString& uraian = QStringLiteral("Semua"),
                           const QString& catatan = QStringLiteral("Simp Wajib")) {
        return {QDate(2024, 3, 15), QStringLiteral("01.100"), QStringLiteral("Kas"), uraian, catatan};
    }
    Rekening akun(const char* kode) { return *baca_rekening(conn(), kode); }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    QVariant kolom(const char* kode, const char* nama) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ?").arg(nama), {kode});
    }
    void tanpa_jurnal() {
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_TRUE(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pw'").isNull() ||
                    conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pw'").toString() != "2024-03-15");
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

    const BentukKolektif& wajib = bentuk_kolektif(Kolektif::Wajib);
};

TEST_F(PostingWajibTest, ListShowsTheMandatoryPartAndTheProductsDeposit) {
    rek({"001", "Wajib Guru", 300000, 100000});
    rek({"002", "Wajib Umum", 80000, 0});
    rek({"003", "Wajib Guru", 10000, 0, "y", "y"});  // blocked: counted, not listed
    rek({"004", "Tanpa Produk", 5000, 0});           // no product row: not listed at all
    rek({"005", "Wajib Guru", 7000, 0, "", "n", "GURU", "SD 1", "Rina", QVariant(), "ta"});  // closed
    const HasilDaftar h = buat_daftar_kolektif(conn(), wajib, semua());
    EXPECT_EQ(h.baris, 2);
    EXPECT_EQ(h.blokir, 1);
    EXPECT_EQ(pesan_daftar(wajib, h), "Ada 1 penabung tidak bisa melakukan posting (Rekening Masa Blokir..!!)");
    const DaftarKolektif d = DaftarKolektif::baca(conn(), wajib);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d.baris(0).kode, "001");
    EXPECT_DOUBLE_EQ(d.baris(0).saldo.toDouble(), 200000);
    EXPECT_DOUBLE_EQ(d.baris(0).jumlah.toDouble(), 50000);
    EXPECT_DOUBLE_EQ(d.baris(0).akhir.toDouble(), 250000);
    EXPECT_DOUBLE_EQ(d.total_saldo(), 280000);
    EXPECT_DOUBLE_EQ(d.total_jumlah(), 75000);
    EXPECT_DOUBLE_EQ(d.total_akhir(), 355000);

    conn().execute("UPDATE pemasok SET status2 = 'ta'");
    EXPECT_EQ(ditolak([&] { buat_daftar_kolektif(conn(), wajib, semua()); }), "Tidak Ada Data..!!");
    EXPECT_EQ(DaftarKolektif::baca(conn(), wajib).size(), 2) << "the old list stays";
}

TEST_F(PostingWajibTest, FilterSelectsByEveryTickedBoxTogether) {
    rek({"001", "Wajib Guru", 1000, 0, "", "n", "GURU", "SD 1", "Rina", "2024-03-01"});
    rek({"002", "Wajib Umum", 1000, 0, "", "n", "GURU", "SD 2", "Rina", "2024-03-20"});
    rek({"003", "Wajib Guru", 1000, 0, "", "n", "TANI", "SD 1", "O'Hara"});
    rek({"004", "Wajib Guru", 1000, 0, "", "n", "GURU", "SD 1", "Budi", "2024-03-15"});
    const auto kr = [](const char* p, const char* s, const char* ss, const char* pj, bool payroll = false,
                       QDate tgl = QDate(2024, 3, 15)) {
        KriteriaKolektif k;
        k.semua = false;
        if (p) k.produk = QString::fromUtf8(p);
        if (s) k.sektor = QString::fromUtf8(s);
        if (ss) k.sub_sektor = QString::fromUtf8(ss);
        if (pj) k.pengg_jawab = QString::fromUtf8(pj);
        k.payroll = payroll;
        k.tanggal = tgl;
        return k;
    };
    KriteriaKolektif semua_payroll = semua();
    semua_payroll.payroll = true;
    const struct {
        const char* nama;
        KriteriaKolektif k;
        QStringList kode;
        QString uraian;
    } kasus[] = {
        {"none ticked, Semua cleared", kr(nullptr, nullptr, nullptr, nullptr), {"001", "002", "003", "004"}, "Semua"},
        {"product", kr("Wajib Umum", nullptr, nullptr, nullptr), {"002"}, "Wajib Umum"},
        {"sector", kr(nullptr, "TANI", nullptr, nullptr), {"003"}, "TANI"},
        {"sub-sector", kr(nullptr, nullptr, "SD 1", nullptr), {"001", "003", "004"}, "SD 1"},
        {"person, a quote is text", kr(nullptr, nullptr, nullptr, "O'Hara"), {"003"}, "O'Hara"},
        {"all four", kr("Wajib Guru", "GURU", "SD 1", "Rina"), {"001"}, "Wajib Guru - GURU - SD 1 - Rina"},
        {"payroll with Semua", semua_payroll, {"001", "004"}, "Semua"},
        {"payroll, posting date moved", kr(nullptr, nullptr, nullptr, nullptr, true, QDate(2024, 3, 31)),
         {"001", "002", "004"}, "Semua"},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        const HasilDaftar h = buat_daftar_kolektif(conn(), wajib, c.k);
        EXPECT_EQ(h.uraian, c.uraian);
        QStringList kode;
        const DaftarKolektif d = DaftarKolektif::baca(conn(), wajib);
        for (int i = 0; i < d.size(); ++i) kode << d.baris(i).kode;
        EXPECT_EQ(kode, c.kode);
    }
}

TEST_F(PostingWajibTest, RunPostsTheRecapsTicksWithTheListedDepositsInOneJournal) {
    rek({"001", "Wajib Guru", 300000, 100000});
    rek({"002", "Wajib Umum", 80000, 0});
    rek({"003", "Wajib Guru", 20000, 20000});
    rek({"004", "Wajib Guru", 5000, 0});                 // unticked at the recap
    rek({"005", "Wajib Guru", 6000, 0, "y", "y"});       // blocked, ticked by an earlier recap
    rek({"006", "Tab A", 1000, 0});                      // a voluntary product on a mandatory account
    rek({"007", "Wajib Guru", 4000, 0, "y", "n", "TANI"});  // ticked long ago, outside this list
    KriteriaKolektif guru = semua();
    guru.semua = false;
    guru.sektor = QStringLiteral("GURU");
    DaftarKolektif d = daftar(guru);
    ASSERT_EQ(d.size(), 5);
    d.centang(3, false);  // 004
    // The product's deposit changes after the list was built: the list's amount is stored.
    conn().execute("UPDATE produk SET bunga = 60000 WHERE kode = 'W1'");
    const ledger::report::Data r = simpan_rekap_kolektif(conn(), wajib, d);
    ASSERT_EQ(r.baris(), 4);
    EXPECT_DOUBLE_EQ(r.nilai(0, r.indeks("tabungan")).toDouble(), 200000);
    EXPECT_DOUBLE_EQ(r.nilai(0, r.indeks("setor")).toDouble(), 60000) << "the preview shows the product now";
    EXPECT_EQ(kolom("004", "status4").toString(), "n");
    EXPECT_DOUBLE_EQ(kolom("001", "nilaiproduk").toDouble(), 50000);
    EXPECT_DOUBLE_EQ(kolom("006", "nilaiproduk").toDouble(), 1.5);
    EXPECT_EQ(kolom("005", "status4").toString(), "y");

    // Another user's recap in between unticks everything and stores the
    // product's new deposit; it changes nothing posted.
    masuk("02");
    DaftarKolektif lain = daftar();
    lain.pilih_semua(false);
    simpan_rekap_kolektif(conn(), wajib, lain);
    masuk("01");

    const QString catatan = QStringLiteral("Iuran bulan Maret untuk seluruh anggota guru aktif");  // 50 characters
    const HasilPosting h = posting_kolektif(conn(), wajib, masukan(QStringLiteral("GURU"), catatan));
    EXPECT_TRUE(h.dijalankan);
    EXPECT_EQ(h.rekening, 4);
    EXPECT_DOUBLE_EQ(h.total, 50000 + 25000 + 50000 + 1.5);
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    const struct {
        const char* kode;
        const char* nomor;
        double kredit, tabungan;
    } hasil[] = {{"001", "PN04240100042", 50000, 350000},
                 {"002", "PN04240100043", 25000, 105000},
                 {"003", "PN04240100044", 50000, 70000},
                 {"006", "PN04240100045", 1.5, 1001.5}};
    for (const auto& e : hasil) {
        SCOPED_TRACE(e.kode);
        const Rekening a = akun(e.kode);
        EXPECT_DOUBLE_EQ(a.tabungan, e.tabungan);
        EXPECT_EQ(a.tanggal, QDate(2024, 1, 10)) << "nothing but the balance moves";
        EXPECT_EQ(a.Status, "a");
        const auto kartu = kartu_simpanan(conn(), e.kode);
        ASSERT_EQ(kartu.size(), 1u);
        EXPECT_EQ(kartu[0].nomor, e.nomor);
        EXPECT_EQ(kartu[0].no_ref, "AUTO");
        EXPECT_EQ(kartu[0].keterangan, (catatan + " GURU").left(50));
        EXPECT_EQ(kartu[0].ket, "GURU");
        EXPECT_DOUBLE_EQ(kartu[0].kredit, e.kredit);
        EXPECT_EQ(kartu[0].debet, 0);
        EXPECT_DOUBLE_EQ(kartu[0].sisa, e.tabungan);
        EXPECT_EQ(kartu[0].tanggal, QDate(2024, 3, 15));
        EXPECT_EQ(kartu[0].nomor_jurnal, "GL04240100008");
    }
    for (const char* kode : {"004", "005", "007"}) {
        SCOPED_TRACE(kode);
        EXPECT_TRUE(kartu_simpanan(conn(), kode).empty());
    }
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pw'").toString(), "2024-03-15");

    auto q = conn().query("SELECT tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal WHERE nomor = 'GL04240100008'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2024-03-15");
    EXPECT_EQ(q.value(1).toString(), "ht");
    EXPECT_EQ(q.value(2).toString(), "-");
    EXPECT_EQ(q.value(3).toString(), (catatan + " GURU").left(50));
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 125001.5);
    // The debit, then the products as first met in code order; the voluntary product on 'ag'.
    EXPECT_EQ(test::ringkas(conn(), "GL04240100008"),
              (QStringList{"01.100 125001.5/0", "02.310 0/100000", "02.320 0/25000", "02.390 0/1.5"}));
    EXPECT_EQ(test::total_akun(conn(), "02.310"), (test::TotalAkun{0, 100000, 100000}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(PostingWajibTest, RefusalsBeforeTheLockWriteNothing) {
    rek({"001", "Wajib Guru", 1000, 0});
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), wajib, masukan()); }),
              " Belum ada data Rekening Simpanan Wajib!");
    rekap();
    MasukanPosting tanpa_akun = masukan();
    tanpa_akun.perkiraan.clear();
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), wajib, tanpa_akun); }), "Data harus dilengkapi ! ");
    MasukanPosting luar = masukan();
    luar.tanggal = QDate(9999, 12, 31);
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), wajib, luar); }), test::pesan_tanggal_transaksi());
    conn().execute("UPDATE coa SET tingkat = 'G' WHERE perkiraan = '02.310'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), wajib, masukan()); }),
              "Perkiraan 02.310 bukan perkiraan detail, tidak dapat dijurnal !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    // Blocked after the recap: read again under the lock, nothing is left.
    conn().execute("UPDATE coa SET tingkat = 'D' WHERE perkiraan = '02.310'");
    conn().execute("UPDATE pemasok SET status5 = 'y'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), wajib, masukan()); }),
              " Belum ada data Rekening Simpanan Wajib!");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jurnal();
}

// A product's stored deposit of -50,000 would post card lines of -50,000:
// 001 would fall from 300,000 to 250,000. The recap refuses it naming the
// product and stores no tick; a set frozen with it (an old recap) is refused
// by the run before anything is written, 001 staying at 300,000.
TEST_F(PostingWajibTest, DepositBelowZeroIsRefusedAtTheRecapAndInTheRun) {
    rek({"001", "Wajib Guru", 300000, 100000});
    rek({"002", "Wajib Umum", 80000, 0});
    conn().execute("UPDATE produk SET bunga = -50000 WHERE kode = 'W1'");
    EXPECT_EQ(ditolak([&] { rekap(); }), "Produk Simpanan : Wajib Guru, setoran wajib tidak boleh minus !");
    EXPECT_TRUE(kolom("001", "status4").isNull() || kolom("001", "status4").toString().isEmpty());
    EXPECT_DOUBLE_EQ(kolom("001", "nilaiproduk").toDouble(), 1.0);
    // Unticked, the product's account is no obstacle to the others.
    EXPECT_EQ(rekap({"001"}).baris(), 1);

    conn().execute("UPDATE produk SET bunga = 50000 WHERE kode = 'W1'");
    rekap();
    conn().execute("UPDATE temp_report SET n2 = -50000 WHERE T1 = '001'");
    EXPECT_EQ(ditolak([&] { posting_kolektif(conn(), wajib, masukan()); }),
              "Produk Simpanan : Wajib Guru, setoran wajib tidak boleh minus !");
    EXPECT_DOUBLE_EQ(akun("001").tabungan, 300000);
    EXPECT_DOUBLE_EQ(akun("002").tabungan, 80000);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jurnal();
}

TEST_F(PostingWajibTest, FailureHalfWayLeavesNothingButTheLock) {
    rek({"001", "Wajib Guru", 1000, 0});
    rek({"002", "Wajib Umum", 2000, 0});
    rek({"003", "Wajib Guru", 3000, 0});
    rekap();
    const QString pesan = ditolak([&] {
        posting_kolektif(conn(), wajib, masukan(), [&](int selesai, int) {
            if (selesai == 2) throw std::runtime_error("disk full");
        });
    });
    EXPECT_EQ(pesan, " Ada kesalahan Proses ...");
    tanpa_jurnal();
    EXPECT_EQ(akun("001").tabungan, 1000);
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_kolektif(conn(), wajib, masukan()).rekening, 3);
    EXPECT_EQ(akun("002").tabungan, 27000);
}

}  // namespace
}  // namespace posting_wajib_test

#include "savings/kolektif_form.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace posting_wajib_test {
namespace {

TEST_F(PostingWajibTest, FormListsRecapsAndPostsWithItsOwnControls) {
    rek({"001", "Wajib Guru", 300000, 100000});
    rek({"002", "Wajib Umum", 80000, 0});
    QPointer<savings::FormKolektif> f = dynamic_cast<savings::FormKolektif*>(ui::forms().open("POTab"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Posting Simpanan Wajib ");
    EXPECT_EQ(f->Text1->text(), "Simp Wajib");
    EXPECT_EQ(ui::teks_tombol(f->Command2), "Rekap Iuran");
    EXPECT_EQ(ui::teks_tombol(f->Command4), "Posting");
    EXPECT_EQ(ui::teks_tombol(f->Command1), "Backup");
    EXPECT_EQ(f->kotak_cari->objectName(), "Text7");
    EXPECT_FALSE(f->Command4->isEnabled());

    f->btntampil->click();
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 2 rekening");
    EXPECT_EQ(f->Text5->text(), core::format_angka(75000));
    f->ListView1->model()->setData(f->ListView1->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(f->Text5->text(), core::format_angka(50000));
    f->Command2->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QPrintPreviewDialog")) w->close();
    EXPECT_EQ(kolom("002", "status4").toString(), "n");
    EXPECT_TRUE(f->Command4->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f->ListView1, f->btntampil, f->Check1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    f->Command4->click();
    EXPECT_EQ(prompter_.last().text, "Data harus dilengkapi ! ");
    f->txtkode->setText("01.100");
    f->txtnama->setText("Kas");
    f->Command4->click();
    EXPECT_EQ(prompter_.last().text, "Proses selesai!");
    EXPECT_TRUE(!f || !f->isVisible());
    EXPECT_EQ(akun("001").tabungan, 350000);
    EXPECT_EQ(akun("002").tabungan, 80000);
    EXPECT_EQ(kartu_simpanan(conn(), "001").at(0).keterangan, "Simp Wajib Semua");
}

}  // namespace
}  // namespace posting_wajib_test
