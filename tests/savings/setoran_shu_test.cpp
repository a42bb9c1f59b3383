// The SHU deposit: the list of voluntary accounts whose member has SHU, the
// recap, the workbook, and the run paying each member's SHU once, against
// hand-worked figures; refusals and a failure half-way.
#include "core/error.h"
#include "core/format.h"
#include "core/simpan.h"
#include "core/tanggal_posting.h"
#include "ledger/golden.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "savings/postingsw.h"
#include "savings/simpanan.h"
#include "savings/pratinjau.h"
#include "support/anggota.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/tolak.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <stdexcept>

namespace setoran_shu_test {
namespace {

using namespace savings;
using test::teks_tolak;

// Each test saves members with SHU and accounts pointing to them, then follows the same path:
// build the list, tick or untick, save the recap, run the posting. The run works from the saved
// recap, so rekap has to come before posting_kolektif. The clock stands at 2 April 2024 while the
// posting date is 15 March, which keeps the two apart in the results.
class SetoranShuTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        masuk("01");
        // Replaces the user's counters so the next journal number is known: GL at 7 makes the
        // first journal end in 00008.
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, PN) VALUES ('01', 7, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.120", "HUTANG", 0, "Tabungan B")
            .detail("02.190", "HUTANG", 0, "Tabungan Lain")
            .detail("03.500", "MODAL", 0, "SHU Belum Dibagi")
            .detail("03.900", "MODAL")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.190', 'Tabungan Lain')");
        // Accounts refer to a product by its name, and link is the ledger account credited for it.
        // Tab A and Tab B have different links, so a run over both must split its credit into two
        // journal lines.
        auto produk = [&](const char* kode, const char* nama, const char* jenis, double bunga, const char* link) {
            conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, ?, ?, 0, ?)",
                           {kode, nama, jenis, bunga, link});
        };
        produk("T1", "Tab A", "Tabungan", 1.5, "02.110");
        produk("T2", "Tab B", "Tabungan", 3, "02.120");
        produk("W1", "Wajib", "Wajib", 10000, "02.190");
    }

    // A member's SHU is kept in two parts. The list shows them apart, the run pays their sum.
    void anggota(const char* noang, double shusim, double shupin) {
        test::Anggota(conn(), noang).nama(QStringLiteral("Anggota %1").arg(noang)).set("shusim", shusim).set("shupin", shupin).simpan();
    }
    // Tests fill this by position and leave the tail to the defaults, so a new field belongs at
    // the end. An empty QVariant for batas or tanggal is stored as NULL, which is a different case
    // from a base of 0.
    struct Rek {
        const char* kode;
        const char* noang;
        const char* produk = "Tab A";
        double tabungan = 0;
        QVariant batas = 0.0;
        QVariant tanggal = QStringLiteral("2024-02-14");
        const char* jenis = "t";
        const char* status5 = "n";
        const char* kontak = "Rina";
        const char* status2 = "a";
    };
    // The member number is stored through the fax setter; that is the link from an account to its
    // member. The 10.0 in tbunga is interest already accrued, so a test can see whether a run adds
    // to it or clears it.
    void rek(const Rek& r) {
        test::Penabung(conn(), r.kode)
            .fax(r.noang)
            .nama(QStringLiteral("Nama %1").arg(r.kode))
            .jenis(r.jenis)
            .status2(r.status2)
            .set("status5", r.status5)
            .tabungan(r.tabungan)
            .set("batas_kredit", r.batas)
            .set("kontak", r.kontak)
            .set("tanggal", r.tanggal)
            .set("tbunga", 10.0)
            .produk(r.produk)
            .status("a")
            .simpan();
    }

    static KriteriaKolektif semua() {
        KriteriaKolektif k;
        k.tanggal = QDate(2024, 3, 15);
        return k;
    }
    // Building writes the list to the database and reading fetches it back, so the tests see what
    // was stored.
    DaftarKolektif daftar(const KriteriaKolektif& k = semua()) {
        buat_daftar_kolektif(conn(), shu, k);
        return DaftarKolektif::baca(conn(), shu);
    }
    // Accounts named in tanpa are unticked before the recap is saved; with the default argument,
    // rows stay as the list ticked them.
    ledger::report::Data rekap(const QStringList& tanpa = {}) {
        DaftarKolektif d = daftar();
        for (int i = 0; i < d.size(); ++i)
            if (tanpa.contains(d.baris(i).kode)) d.centang(i, false);
        return simpan_rekap_kolektif(conn(), shu, d);
    }
    static MasukanPosting masukan(const QString& uraian = QStringLiteral("Semua")) {
        return {QDate(2024, 3, 15), QStringLiteral("03.500"), QStringLiteral("SHU Belum Dibagi"), uraian, {}};
    }
    // Dereferences the result without a check, so use it only for a code the test has saved.
    Rekening akun(const char* kode) { return *baca_rekening(conn(), kode); }
    double shu_anggota(const char* noang) {
        return conn().scalar("SELECT shusim + shupin FROM anggota WHERE NoAng = ?", {noang}).toDouble();
    }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }

    const BentukKolektif& shu = bentuk_kolektif(Kolektif::Shu);
};

TEST_F(SetoranShuTest, ListShowsEachAccountWithItsMembersWholeShu) {
    anggota("A", 300000, 200000);
    anggota("B", 100000, 0);
    anggota("C", 0, 0);       // no SHU: not listed
    anggota("D", 5000, 0);    // only account blocked: not listed
    anggota("E", 0, 7000.25); // a mandatory account only
    // A2 is saved before A1 on purpose: the list must come out in code order, not in the order of
    // saving.
    rek({"A2", "A"});
    rek({"A1", "A"});
    rek({"B1", "B", "Tab B", 0, 0.0, QVariant(), "t", "n", "Budi"});
    rek({"C1", "C"});
    rek({"D1", "D", "Tab A", 0, 0.0, QVariant(), "t", "y"});
    rek({"E1", "E", "Wajib", 0, 0.0, QVariant(), "w", "n", "Tono"});
    rek({"X1", "X"});  // no member
    rek({"A3", "A", "Tab A", 0, 0.0, QVariant(), "t", "n", "Rina", "ta"});  // closed

    DaftarKolektif d = daftar();
    ASSERT_EQ(d.size(), 3);
    const struct {
        const char* kode;
        double sim, pin, total;
    } harap[] = {{"A1", 300000, 200000, 500000}, {"A2", 300000, 200000, 500000}, {"B1", 100000, 0, 100000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(harap[i].kode);
        EXPECT_EQ(d.baris(i).kode, harap[i].kode);
        // The shared columns carry other figures here: saldo is the first part of the member's
        // SHU, jumlah the second and akhir their sum. These accounts have a balance of 0, so
        // 300,000 cannot be the account's own money.
        EXPECT_DOUBLE_EQ(d.baris(i).saldo.toDouble(), harap[i].sim);
        EXPECT_DOUBLE_EQ(d.baris(i).jumlah.toDouble(), harap[i].pin);
        EXPECT_DOUBLE_EQ(d.baris(i).akhir.toDouble(), harap[i].total);
    }
    // Every ticked row counts, the member of two accounts twice.
    EXPECT_DOUBLE_EQ(d.total_akhir(), 1100000);
    // 300,000 + 300,000 + 100,000. The totals add up rows, so they can exceed what the run pays,
    // since the run pays member A only once.
    EXPECT_DOUBLE_EQ(d.total_saldo(), 700000);
    // Row 1 is A2. Without it the second part is 200,000 from A1 plus 0 from B1, so the totals
    // follow the ticks at once.
    d.centang(1, false);
    EXPECT_DOUBLE_EQ(d.total_jumlah(), 200000);

    // The persons in charge come from the mandatory accounts; one no voluntary account carries lists nothing.
    const PilihanKriteria p = pilihan_kriteria(conn(), shu);
    // Budi is not offered although B1 carries that name, because B1 is a voluntary account; Tono
    // comes from E1, the mandatory one.
    EXPECT_EQ(p.pengg_jawab, QStringList{"Tono"});
    KriteriaKolektif tono = semua();
    tono.semua = false;
    tono.pengg_jawab = QStringLiteral("Tono");
    EXPECT_EQ(teks_tolak([&] { buat_daftar_kolektif(conn(), shu, tono); }), "Tidak Ada Data...!!!");
    KriteriaKolektif budi = semua();
    budi.semua = false;
    budi.pengg_jawab = QStringLiteral("Budi");
    budi.produk = QStringLiteral("Tab B");
    EXPECT_EQ(buat_daftar_kolektif(conn(), shu, budi).uraian, "Tab B - Budi");
    // Building again replaces the user's earlier list: one row is left, not the three of the first
    // build plus this one.
    EXPECT_EQ(DaftarKolektif::baca(conn(), shu).size(), 1);
}

TEST_F(SetoranShuTest, RecapWorkbookAndPreviewShowTheTickedRows) {
    anggota("A", 300000, 200000);
    anggota("B", 100000, 0.5);
    rek({"A1", "A"});
    rek({"A2", "A"});
    rek({"B1", "B"});
    DaftarKolektif d = daftar();
    // Row 2 is B1. Its SHU ends in 0.5, but the workbook and the recap below must hold only the
    // two rows of member A.
    d.centang(2, false);
    const ledger::report::LembarExcel l = lembar_kolektif(shu, d);
    ASSERT_EQ(l.kolom.size(), 6u);
    const QStringList judul = {"Kode", "Nomor Anggota", "Nama", "SHU Simpanan", "SHU Pinjaman", "Total SHU"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.kolom[size_t(i)].judul, judul[i]);
    EXPECT_EQ(l.kolom[0].jenis, ledger::report::JenisSel::Teks);
    EXPECT_EQ(l.kolom[5].jenis, ledger::report::JenisSel::Uang);
    EXPECT_TRUE(l.total);
    ASSERT_EQ(l.baris.size(), 2u);
    EXPECT_EQ(l.baris[1][0].toString(), "A2");
    EXPECT_DOUBLE_EQ(l.baris[1][5].toDouble(), 500000);

    const ledger::report::Data r = simpan_rekap_kolektif(conn(), shu, d);
    ASSERT_EQ(r.baris(), 2);
    EXPECT_DOUBLE_EQ(r.nilai(1, r.indeks("akhir")).toDouble(), 500000);
    // Saving the recap also writes the choice onto the account itself: the unticked B1 is marked
    // 'n', while the ticked ones are reported as frozen.
    EXPECT_EQ(conn().scalar("SELECT status4 FROM pemasok WHERE kode = 'B1'").toString(), "n");
    EXPECT_EQ(rekening_beku(conn(), shu), (QStringList{"A1", "A2"}));

    ledger::report::Laporan lap = laporan_postingsw(r, judul_postingsw_shu(), QDate(2024, 4, 2));
    test::cocok_golden("savings/POSTINGSW_shu.txt", lap.rekam().daftar());
}

TEST_F(SetoranShuTest, RunPaysEachMemberOnceIntoTheLowerCode) {
    anggota("A", 300000, 200000);
    anggota("B", 100000, 0);
    anggota("C", 75000.55, 0);  // posted to the cent
    // 14 February to 15 March is 30 days because 2024 is a leap year. The interest is worked out
    // on the balance before the deposit: 1,000,000 x 1.5% x 30 / 30 = 15,000, on top of the 10
    // already there.
    rek({"A1", "A", "Tab A", 1000000, 0.0});              // accrues 30 days from 14 Feb
    // The member's second account gets no money but is still processed: interest 50,000 x 1.5% =
    // 750, a new date and a card line with a credit of 0.
    rek({"A2", "A", "Tab A", 50000, 20000.0});
    rek({"B1", "B", "Tab A", 0, QVariant(), QVariant()});  // no date: no interest, date set
    rek({"C1", "C", "Tab B", 200000, 150000.0});
    rekap();

    // Another user's recap unticking everything changes nothing posted.
    masuk("02");
    DaftarKolektif lain = daftar();
    lain.pilih_semua(false);
    simpan_rekap_kolektif(conn(), shu, lain);
    // The run uses the recap of the user signed in, so signing back in has to come before posting.
    masuk("01");

    // The description is longer than its columns. The card keeps the first 50 characters, which
    // drops " ini"; the journal puts the 14 characters of "POSTING SHU : " in front, so only 36 of
    // the description remain.
    const HasilPosting h = posting_kolektif(conn(), shu, masukan(QStringLiteral("Semua anggota yang berhak atas SHU tahun buku 2023 ini")));
    EXPECT_TRUE(h.dijalankan);
    // Four accounts are counted, A2 among them, but the total holds A's 500,000 once: 500,000 +
    // 100,000 + 75,000.55.
    EXPECT_EQ(h.rekening, 4);
    EXPECT_DOUBLE_EQ(h.total, 675000.55);

    const struct {
        const char* kode;
        double kredit, tabungan, batas, tbunga;
        QDate tanggal;
    } hasil[] = {
        // 10 + 1,000,000 x 1.5% x 30/30
        {"A1", 500000, 1500000, 500000, 10 + 15000, QDate(2024, 3, 15)},
        {"A2", 0, 50000, 20000, 10 + 50000 * 0.015, QDate(2024, 3, 15)},
        {"B1", 100000, 100000, 100000, 0, QDate(2024, 3, 15)},
        {"C1", 75000.55, 275000.55, 150000, 10 + 200000 * 0.03, QDate(2024, 3, 15)},
    };
    for (const auto& e : hasil) {
        SCOPED_TRACE(e.kode);
        const Rekening a = akun(e.kode);
        EXPECT_DOUBLE_EQ(a.tabungan, e.tabungan);
        // A base of 0 or NULL takes the amount credited, not the new balance: A1 gets 500,000, not
        // 1,500,000. A base already set stays, as 150,000 does for C1. The -1 makes a base left
        // NULL fail the check.
        EXPECT_DOUBLE_EQ(a.batas_kredit.value_or(-1), e.batas);
        EXPECT_NEAR(a.tbunga, e.tbunga, 1e-6);
        EXPECT_EQ(a.tanggal, e.tanggal);
        EXPECT_EQ(a.Status, "p");
        const auto kartu = kartu_simpanan(conn(), e.kode);
        ASSERT_EQ(kartu.size(), 1u);
        EXPECT_EQ(kartu[0].keterangan, "STR-SHU (AUTO)");
        EXPECT_EQ(kartu[0].no_ref, "AUTO");
        EXPECT_EQ(kartu[0].ket, "Semua anggota yang berhak atas SHU tahun buku 2023");
        EXPECT_DOUBLE_EQ(kartu[0].kredit, e.kredit);
        EXPECT_DOUBLE_EQ(kartu[0].sisa, e.tabungan);
        // One journal covers the whole run, so every card line carries the same number, the
        // counter's 7 plus one at its end.
        EXPECT_EQ(kartu[0].nomor_jurnal, "GL04240100008");
    }
    // The SHU is drawn down to nothing, cents included; this is what keeps a later list from
    // offering the same money again.
    for (const char* a : {"A", "B", "C"}) EXPECT_EQ(shu_anggota(a), 0) << a;
    // The run is recorded under the clock's date, 2 April, while the accounts above carry the
    // posting date, 15 March.
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'shu'").toString(), "2024-04-02");

    auto q = conn().query("SELECT no_ref, keterangan, jumlah FROM hjurnal WHERE nomor = 'GL04240100008'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "-");
    EXPECT_EQ(q.value(1).toString(), "POSTING SHU : Semua anggota yang berhak atas SHU t");
    // The journal total must match both sides below: 600,000 for Tab A (A1 and B1) plus 75,000.55
    // for Tab B.
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 675000.55);
    // The debit, then the products as first met in code order.
    EXPECT_EQ(test::ringkas(conn(), "GL04240100008"),
              (QStringList{"03.500 675000.55/0", "02.110 0/600000", "02.120 0/75000.55"}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(SetoranShuTest, UntickingTheLowerCodeCreditsTheOther) {
    anggota("A", 300000, 200000);
    rek({"A1", "A"});
    rek({"A2", "A"});
    rekap({"A1"});
    EXPECT_EQ(posting_kolektif(conn(), shu, masukan()).rekening, 1);
    // The lower code is chosen among the ticked accounts only, so A2 now receives the whole
    // 500,000 and not a share of it.
    EXPECT_DOUBLE_EQ(akun("A2").tabungan, 500000);
    EXPECT_DOUBLE_EQ(akun("A1").tabungan, 0);
    EXPECT_TRUE(kartu_simpanan(conn(), "A1").empty());
}

TEST_F(SetoranShuTest, RefusalsBeforeTheLockNameTheOffenders) {
    anggota("A", 1000, 0);
    anggota("B", 2000, 0);
    rek({"A1", "A"});
    rek({"B1", "B", "Tab Hilang"});
    // A list was never recapped here, so the run finds nothing to post even though both accounts
    // have a member with SHU.
    EXPECT_EQ(teks_tolak([&] { posting_kolektif(conn(), shu, masukan()); }), " Belum ada data !");
    rekap();
    MasukanPosting tanpa_akun = masukan();
    tanpa_akun.perkiraan.clear();
    EXPECT_EQ(teks_tolak([&] { posting_kolektif(conn(), shu, tanpa_akun); }), "Data harus dilengkapi ! ");
    MasukanPosting luar = masukan();
    luar.tanggal = QDate(9999, 12, 31);
    EXPECT_EQ(teks_tolak([&] { posting_kolektif(conn(), shu, luar); }), test::pesan_tanggal_transaksi());
    // The member goes after the recap was saved, so the run has to check members and products
    // again itself. It collects the faults and reports them in one message, one line for each
    // account.
    conn().execute("DELETE FROM anggota WHERE NoAng = 'A'");
    EXPECT_EQ(teks_tolak([&] { posting_kolektif(conn(), shu, masukan()); }),
              "Rekening A1 : anggota A tidak ditemukan\nRekening B1 : produk Tab Hilang tidak ditemukan");
    // These refusals come before the guard is taken, so the user can correct the data and run
    // again without a reset.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_EQ(jumlah("hutang"), 0);
    EXPECT_EQ(jumlah("hjurnal"), 0);
    EXPECT_DOUBLE_EQ(shu_anggota("B"), 2000);
}

TEST_F(SetoranShuTest, FailureHalfWayLeavesMembersAndAccountsAndTheLock) {
    anggota("A", 1000, 0);
    anggota("B", 2000, 0);
    anggota("C", 3000, 0);
    rek({"A1", "A"});
    rek({"B1", "B"});
    rek({"C1", "C"});
    rekap();
    const QString pesan = teks_tolak([&] {
        posting_kolektif(conn(), shu, masukan(), [&](int selesai, int) {
            // The callback gets the number of accounts done. Throwing at 2 breaks the run after A1
            // and B1 were handled and before it could finish, so the checks below show that
            // finished accounts are undone too.
            if (selesai == 2) throw std::runtime_error("disk full");
        });
    });
    EXPECT_EQ(pesan, " Ada kesalahan Proses ...");
    EXPECT_EQ(jumlah("hutang"), 0);
    EXPECT_EQ(jumlah("hjurnal"), 0);
    EXPECT_DOUBLE_EQ(akun("A1").tabungan, 0);
    EXPECT_DOUBLE_EQ(shu_anggota("A"), 1000);
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    // The failed run kept the guard, so it must be reset first. The recap survives the failure,
    // and the same posting then goes through for all three accounts without building a new list.
    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_kolektif(conn(), shu, masukan()).rekening, 3);
    EXPECT_DOUBLE_EQ(akun("B1").tabungan, 2000);
}

}  // namespace
}  // namespace setoran_shu_test

#include "savings/kolektif_form.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace setoran_shu_test {
namespace {

TEST_F(SetoranShuTest, FormListsRecapsAndPaysWithItsOwnHeadings) {
    anggota("A", 300000, 200000);
    rek({"A1", "A"});
    rek({"A2", "A"});
    // Held in a QPointer because the window closes itself after paying and may be deleted by then.
    QPointer<savings::FormKolektif> f = dynamic_cast<savings::FormKolektif*>(ui::forms().open("setoranshu"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Setoran SHU Kolektif");
    EXPECT_FALSE(f->Command1->isEnabled());

    f->btntampil->click();
    QAbstractItemModel* m = f->ListView1->model();
    QStringList judul;
    for (int c = 0; c < m->columnCount(); ++c) judul << m->headerData(c, Qt::Horizontal).toString();
    // Only the last three headings are compared, so the columns before them can change without
    // breaking this test.
    EXPECT_EQ(judul.mid(judul.size() - 3), (QStringList{"SHU SIMP.", "SHU PINJ.", "TOTAL SHU"}));
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 2 rekening");
    // Two rows of 500,000 each: the window counts the member twice, while the run below pays
    // 500,000 in all.
    EXPECT_EQ(f->Text2->text(), core::format_angka(1000000));
    // Saves the recap and opens the preview; only after this step does Command1, the paying
    // button, become available.
    f->Command2->click();
    QStringList jendela;
    EXPECT_EQ(test::tutup_pratinjau(&jendela), 1);
    EXPECT_EQ(jendela, QStringList{"Posting SHU Kolektif"}) << "titled as the run it shows";
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->btntampil->isEnabled()) << "Tampilkan stays after the recap";
    // Once the recap is saved the ticks can no longer be changed, so what is paid is what was
    // shown.
    EXPECT_FALSE(f->ListView1->isEnabled());

    f->txtkode->setText("03.500");
    f->txtnama->setText("SHU Belum Dibagi");
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, "Proses selesai!");
    // The null test must come first, since the window may already be gone.
    EXPECT_TRUE(!f || !f->isVisible());
    EXPECT_DOUBLE_EQ(akun("A1").tabungan, 500000);
    EXPECT_DOUBLE_EQ(akun("A2").tabungan, 0);
}

}  // namespace
}  // namespace setoran_shu_test
