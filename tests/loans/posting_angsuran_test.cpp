// The instalment payment run: card lines, loans, counters, the journal and the
// run date against figures worked by hand from the listed instalments; loans
// changed since the list, the refusals before the lock, the guard, a failure
// half-way, and the window's "Posting".
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "db/connection.h"
#include "loans/angsuran_test.h"
#include "loans/bayar_angsuran_form.h"
#include "loans/daftar_angsuran.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "loans/posting_angsuran.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace posting_angsuran_test {
namespace {

using namespace loans;

class PostingAngsuranTest : public test::AngsuranTest {
protected:
    void SetUp() override {
        AngsuranTest::SetUp();
        // Run on the 2nd of April for the posting date of 15 March: the
        // numbers carry April.
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, RN, PN) VALUES ('01', 7, 20, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("01.130", "AKTIVA", 50000, "Piutang Jasa")
            .detail("01.200", "AKTIVA", 0, "Piutang KMK")
            .detail("01.210", "AKTIVA", 0, "Piutang KUR")
            .detail("01.290", "AKTIVA", 0, "Piutang Lain")
            .detail("04.200", "PENDAPATAN LAIN", 0, "Pendapatan Pembulatan")
            .detail("03.900", "MODAL", 0, "Laba Berjalan")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES "
                       "('bg', '01.130', 'Piutang Jasa'), ('bkj', '01.290', 'Piutang Pinjaman')");
        test::Produk(conn(), "L1", "KMK").jenis("FLAT").link("01.200").simpan();
        test::Produk(conn(), "L2", "KUR").jenis("ANUITAS").link("01.210").simpan();
        // A savings product of a name a loan names: not a loan product.
        test::Produk(conn(), "T1", "LAIN").jenis("Tabungan").link("01.100").simpan();
    }

    struct Pin {
        const char* kode;
        const char* metode;
        double P, bunga, waktu, pinjaman;
        QVariant totalbunga, tbunga, bungaterbayar;
        const char* produk = "KMK";
        double ke = 3;
    };
    void pin(const Pin& p) {
        test::Pinjaman(conn(), p.kode)
            .nama(QStringLiteral("Nama %1").arg(p.kode))
            .perkiraan(p.produk)
            .status2("a")
            .pinjaman(p.pinjaman)
            .set("keterangan", p.metode)
            .set("batas_kredit", p.P)
            .set("bunga", p.bunga)
            .set("waktu", p.waktu)
            .set("totalbunga", p.totalbunga)
            .set("tbunga", p.tbunga)
            .set("bungaterbayar", p.bungaterbayar)
            .set("ke", p.ke)
            .simpan();
    }

    const BentukAngsuran& flat = bentuk_angsuran(MetodeAngsuran::Flat);
    const BentukAngsuran& anuitas = bentuk_angsuran(MetodeAngsuran::Anuitas);
    static loans::KriteriaBatch semua() {
        loans::KriteriaBatch k;
        k.tanggal = QDate(2024, 3, 15);
        return k;
    }
    // "Tampilkan" as the window runs it, these codes unticked.
    DaftarAngsuran tampil(const BentukAngsuran& b, const QString& acuan = "bunga", const QStringList& tanpa = {}) {
        DaftarAngsuran d = tampilkan_angsuran(conn(), b, semua(), acuan).daftar;
        for (int i = 0; i < d.size(); ++i)
            if (tanpa.contains(d.baris(i).kode)) d.centang(i, false);
        return d;
    }
    // The posting set of that list, as "Posting" takes it.
    std::function<SetAngsuran()> set_dari(const BentukAngsuran& b, const DaftarAngsuran& d) {
        return [this, &b, &d] { return pilih_angsuran(conn(), b, d, semua(), semua()); };
    }
    static MasukanAngsuran masukan(const char* pembulatan = "genap") {
        return {QDate(2024, 3, 15), "01.100", "Kas", "04.200", "Pendapatan Pembulatan", pembulatan};
    }

    QVariant kolom(const char* tabel, const char* kolom, const char* kode, const char* kunci = "kode") {
        return test::nilai(conn(), tabel, kolom, kode, kunci);
    }
    int jumlah(const char* tabel) { return test::jumlah_baris(conn(), tabel); }
    QVariantList hitung() {
        auto q = conn().query("SELECT GL, RN FROM hitung WHERE user_id = '01'");
        q.next();
        return {q.value(0).toInt(), q.value(1).toInt()};
    }
    struct Akun {
        const char* akun;
        const char* deskripsi;
        double debet, kredit;
    };
    void jurnal(const QString& nomor, std::initializer_list<Akun> harap) {
        const std::vector<test::BarisTersimpan> b = test::baris_tersimpan(conn(), nomor);
        ASSERT_EQ(b.size(), harap.size());
        size_t i = 0;
        for (const Akun& a : harap) {
            EXPECT_EQ(b[i].perkiraan, a.akun) << i;
            EXPECT_EQ(b[i].deskripsi, a.deskripsi) << i;
            EXPECT_DOUBLE_EQ(b[i].debet, a.debet) << a.akun;
            EXPECT_DOUBLE_EQ(b[i].kredit, a.kredit) << a.akun;
            ++i;
        }
    }
    // Nothing of a run is in the database.
    void tanpa_jejak(const char* jenis = "pa") {
        EXPECT_EQ(jumlah("piutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_EQ(hitung(), (QVariantList{7, 20}));
        EXPECT_TRUE(kolom("posting", "tanggal", jenis).toString().isEmpty());
        EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 50000);
        EXPECT_EQ(test::total_akun(conn(), "01.100").saldo1, 0);
    }
    template <class F>
    core::UserError ditolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e;
        }
        return core::UserError(QStringLiteral("(not refused)"));
    }
};

// Four flat loans paid, products KMK, KUR, KMK and one whose product is no
// loan product ('bkj'), instalments rounded up to hundreds:
//   F1 KMK  83.333,33 + 15.000 = 98.333,33 -> 98.400   (+66,67)
//   F2 KUR 100.000,00 + 18.000 = 118.000              (+0)
//   F3 KMK 166.666,67 + 10.000 = 176.666,67 -> 176.700 (+33,33), `totalbunga` empty
//   F4 LAIN 20.000,00 + 0       = 20.000               (+0)
// KMK 250.000, KUR 100.000, LAIN 20.000, interest 43.000, rounding 100:
// the debit 413.100 is what the borrowers paid. F5 is unticked.
TEST_F(PostingAngsuranTest, FlatRoundedRunPostsTheListedSetWithOneBalancedJournal) {
    pin({"F1", "f", 1000000, 1.5, 12, 1015000, 15000.0, 15000.0, 45000.0});
    pin({"F2", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, QVariant(), "KUR", 6});
    pin({"F3", "f", 500000, 2, 3, 300000, QVariant(), 10000.0, 20000.0});
    pin({"F4", "f", 240000, 0, 12, 100000, 0.0, 0.0, 0.0, "LAIN"});
    pin({"F5", "f", 1000000, 1.5, 12, 1015000, 15000.0, 15000.0, 45000.0});
    const DaftarAngsuran d = tampil(flat, "bunga", {"F5"});

    int langkah = 0;
    const HasilPostingAngsuran h =
        posting_angsuran(conn(), flat, masukan(), set_dari(flat, d), [&](int, int n) {
            EXPECT_EQ(n, 4);
            ++langkah;
        });
    ASSERT_TRUE(h.dijalankan);
    EXPECT_EQ(h.pinjaman, 4);
    EXPECT_EQ(langkah, 4);
    EXPECT_TRUE(h.dilewati.isEmpty());
    EXPECT_DOUBLE_EQ(h.total, 413100);
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    // One card line a loan, the exact instalment to the cent, numbered as one block.
    auto q = conn().query("SELECT nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, kredit, sisa, pokok, "
                          "bunga, ke, Status, cetak, tanggal, nomor_jurnal, jatuh_tempo FROM piutang ORDER BY id");
    const struct {
        const char *nomor, *kode;
        double kredit, sisa, pokok, bunga;
        int ke;
    } kartu[] = {{"RN04240100021", "F1", 98333.33, 916666.67, 83333.33, 15000, 3},
                 {"RN04240100022", "F2", 118000, 482000, 100000, 18000, 6},
                 {"RN04240100023", "F3", 176666.67, 123333.33, 166666.67, 10000, 3},
                 {"RN04240100024", "F4", 20000, 80000, 20000, 0, 3}};
    for (const auto& k : kartu) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), k.nomor);
        EXPECT_EQ(q.value(1).toString(), k.kode);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Nama %1").arg(k.kode));
        EXPECT_EQ(q.value(3).toString(), "auto");
        EXPECT_EQ(q.value(4).toString(), "ANGSURAN - AUTO ");
        EXPECT_EQ(q.value(5).toDouble(), 0);
        EXPECT_NEAR(q.value(6).toDouble(), k.kredit, 1e-6) << k.kode;
        EXPECT_NEAR(q.value(7).toDouble(), k.sisa, 1e-6) << k.kode;
        EXPECT_NEAR(q.value(8).toDouble(), k.pokok, 1e-6) << k.kode;
        EXPECT_EQ(q.value(9).toDouble(), k.bunga);
        EXPECT_EQ(q.value(10).toInt(), k.ke);
        EXPECT_EQ(q.value(11).toString(), "b");
        EXPECT_EQ(q.value(12).toString(), "b");
        EXPECT_EQ(q.value(13).toString(), "2024-03-15");
        EXPECT_EQ(q.value(14).toString(), "GL04240100008");
        EXPECT_TRUE(q.value(15).isNull());
    }
    EXPECT_FALSE(q.next()) << "the unticked loan is not paid";

    // The loans: lowered by the exact instalment, the line's `sisa`; the
    // computed parts and the tick untouched.
    const struct {
        const char* kode;
        double pinjaman, totalbunga, ke, bungaterbayar;
        const char* tanggal;
    } pinjaman[] = {{"F1", 916666.67, 0, 4, 60000, "2024-03-15"},
                    {"F2", 482000, 0, 7, 18000, "2024-03-15"},
                    {"F3", 123333.33, -10000, 4, 30000, "2024-03-15"},
                    {"F4", 80000, 0, 4, 0, "2024-03-15"},
                    {"F5", 1015000, 15000, 3, 45000, ""}};
    for (const auto& p : pinjaman) {
        auto b = conn().query("SELECT pinjaman, totalbunga, ke, bungaterbayar, tanggal, tbunga, bunga2, angsuran, "
                              "status4 FROM pelanggan WHERE kode = ?",
                              {p.kode});
        ASSERT_TRUE(b.next());
        EXPECT_NEAR(b.value(0).toDouble(), p.pinjaman, 1e-6) << p.kode;
        EXPECT_DOUBLE_EQ(b.value(1).toDouble(), p.totalbunga) << p.kode;
        EXPECT_DOUBLE_EQ(b.value(2).toDouble(), p.ke) << p.kode;
        EXPECT_DOUBLE_EQ(b.value(3).toDouble(), p.bungaterbayar) << p.kode;
        EXPECT_EQ(b.value(4).toString(), p.tanggal) << p.kode;
        if (QString(p.kode) != "F5") {
            EXPECT_EQ(b.value(5).toDouble(), 0) << p.kode;
            EXPECT_EQ(b.value(8).toString(), "y") << p.kode;
        }
    }
    EXPECT_NEAR(kolom("pelanggan", "bunga2", "F1").toDouble(), 1000000.0 / 12, 1e-6);
    EXPECT_NEAR(kolom("pelanggan", "angsuran", "F3").toDouble(), 500000.0 / 3 + 10000, 1e-6);

    auto j = conn().query("SELECT nomor, tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal");
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.value(0).toString(), "GL04240100008");
    EXPECT_EQ(j.value(1).toString(), "2024-03-15");
    EXPECT_EQ(j.value(2).toString(), "pt");
    EXPECT_EQ(j.value(3).toString(), "auto");
    EXPECT_EQ(j.value(4).toString(), "POSTING ANGSURAN FLAT : Semua");
    EXPECT_DOUBLE_EQ(j.value(5).toDouble(), 413100);
    EXPECT_FALSE(j.next());
    jurnal("GL04240100008", {{"01.100", "Kas", 413100, 0},
                             {"01.200", "Piutang KMK", 0, 250000},
                             {"01.210", "Piutang KUR", 0, 100000},
                             {"01.290", "Piutang Pinjaman", 0, 20000},
                             {"01.130", "Piutang Jasa", 0, 43000},
                             {"04.200", "Pendapatan Pembulatan", 0, 100}});
    EXPECT_EQ(test::total_akun(conn(), "01.100"), (test::TotalAkun{413100, 0, 413100}));
    EXPECT_EQ(test::total_akun(conn(), "01.130"), (test::TotalAkun{0, 43000, 7000}));
    EXPECT_EQ(test::total_akun(conn(), "04.200"), (test::TotalAkun{0, 100, 100}));
    EXPECT_EQ(test::total_akun(conn(), "03.900").saldo1, 100) << "the rounding income moves the result";

    EXPECT_EQ(hitung(), (QVariantList{8, 24}));
    EXPECT_EQ(kolom("posting", "tanggal", "pa").toString(), "2024-03-15");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// Annuity loans, exact instalments: no rounding line and no income account
// needed, card lines without an instalment number. A2 owes 100.000 and no
// interest: its closing instalment leaves `pinjaman` at exactly 0.
//   A1 788.487,89 + 100.000 (interest computed again: 1% of 10.000.000)
//   A2 100.000,00 + 0
// KUR 888.487,89, interest 100.000, debit 988.487,89.
TEST_F(PostingAngsuranTest, AnnuityExactRunClosesALoanAtZeroWithoutRoundingLine) {
    core::simpan_setelan(conn(), "pm", 200000, {});
    pin({"A1", "an", 1e7, 1, 12, 1e7, 0.0, 0.0, 0.0, "KUR"});
    pin({"A2", "an", 1e7, 1, 12, 100000, 0.0, 0.0, 0.0, "KUR", 11});
    const DaftarAngsuran d = tampil(anuitas, "tidak");
    MasukanAngsuran m = masukan("ganjil");
    m.perkiraan1.clear();
    m.deskripsi1.clear();

    const HasilPostingAngsuran h = posting_angsuran(conn(), anuitas, m, set_dari(anuitas, d));
    EXPECT_EQ(h.pinjaman, 2);
    EXPECT_DOUBLE_EQ(h.total, 988487.89);
    EXPECT_TRUE(kolom("piutang", "ke", "A1", "kode_pelanggan").isNull());
    EXPECT_TRUE(kolom("piutang", "ke", "A2", "kode_pelanggan").isNull());
    EXPECT_DOUBLE_EQ(kolom("piutang", "kredit", "A1", "kode_pelanggan").toDouble(), 888487.89);
    EXPECT_EQ(kolom("piutang", "sisa", "A2", "kode_pelanggan").toDouble(), 0);
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "A2").toDouble(), 0);
    EXPECT_EQ(kolom("pelanggan", "ke", "A2").toDouble(), 12);
    EXPECT_EQ(kolom("pelanggan", "totalbunga", "A1").toDouble(), -100000);
    EXPECT_EQ(kolom("pelanggan", "bungaterbayar", "A1").toDouble(), 100000);
    EXPECT_EQ(kolom("hjurnal", "keterangan", "GL04240100008", "nomor").toString(), "POSTING ANGSURAN ANUI : Semua");
    EXPECT_DOUBLE_EQ(kolom("hjurnal", "jumlah", "GL04240100008", "nomor").toDouble(), 988487.89);
    jurnal("GL04240100008", {{"01.100", "Kas", 988487.89, 0},
                             {"01.210", "Piutang KUR", 0, 888487.89},
                             {"01.130", "Piutang Jasa", 0, 100000}});
    EXPECT_EQ(test::total_akun(conn(), "03.900").saldo1, 0);
    EXPECT_EQ(kolom("posting", "tanggal", "pba").toString(), "2024-03-15");
    EXPECT_TRUE(kolom("posting", "tanggal", "pa").toString().isEmpty());
}

// A loan carried over from older books still marked as never transacted
// (`Status` 'b') is paid by the run as the desk pays it: every column the
// movement moves is written, so it stands as transacted afterwards. Left 'b',
// the maintenance form would delete it with its card, the desk would take its
// next line for its first, and once paid off the collective disbursement
// would lend its plafond again.
//   B1 flat, P 1.000.000 at 1,5 % over 12, owes 1.015.000 of which 15.000 interest:
//   instalment 83.333,33 + 15.000 = 98.333,33, exact;
//   after: owes 1.015.000 - 98.333,33 = 916.666,67, interest 0 billed and 0
//   worked out, paid 15.000 (from empty), ke 4.
TEST_F(PostingAngsuranTest, ALoanNeverTransactedStandsAsTransactedAfterTheRun) {
    pin({"B1", "f", 1000000, 1.5, 12, 1015000, 15000.0, 15000.0, QVariant()});
    conn().execute("UPDATE pelanggan SET Status = 'b' WHERE kode = 'B1'");
    const DaftarAngsuran d = tampil(flat);

    const HasilPostingAngsuran h = posting_angsuran(conn(), flat, masukan("ganjil"), set_dari(flat, d));
    ASSERT_EQ(h.pinjaman, 1);
    EXPECT_DOUBLE_EQ(h.total, 98333.33);
    EXPECT_EQ(kolom("pelanggan", "Status", "B1").toString(), "p");
    EXPECT_EQ(kolom("pelanggan", "status2", "B1").toString(), "a");
    EXPECT_DOUBLE_EQ(kolom("pelanggan", "pinjaman", "B1").toDouble(), 916666.67);
    EXPECT_EQ(kolom("pelanggan", "totalbunga", "B1").toDouble(), 0);
    EXPECT_EQ(kolom("pelanggan", "tbunga", "B1").toDouble(), 0);
    EXPECT_EQ(kolom("pelanggan", "bungaterbayar", "B1").toDouble(), 15000);
    EXPECT_EQ(kolom("pelanggan", "ke", "B1").toDouble(), 4);
    EXPECT_EQ(kolom("pelanggan", "tanggal", "B1").toString().left(10), "2024-03-15");
    EXPECT_THROW(hapus_pinjaman(conn(), "B1"), core::UserError) << "a transacted loan is never deleted";
    EXPECT_EQ(jumlah("pelanggan"), 1);
}

// Effective loans, P 12.000.000 at 1,5 % over 12 (P / n 1.000.000), interest
// computed again on the declining balance, pm 300.000, exact instalments:
//   E1 owes 6.000.000: 1.000.000 + 90.000
//   E2 owes   500.000:   500.000 +  7.500 (the rest of the balance)
//   E3 owes   250.000, not above pm: no interest, the closing instalment 250.000
// KMK 1.750.000, interest 97.500, debit 1.847.500.
TEST_F(PostingAngsuranTest, EffectiveRunOnTheDecliningBalanceClosesALoan) {
    const BentukAngsuran& efektif = bentuk_angsuran(MetodeAngsuran::Efektif);
    core::simpan_setelan(conn(), "pm", 300000, {});
    pin({"E1", "mn", 12e6, 1.5, 12, 6e6, 0.0, 0.0, 0.0});
    pin({"E2", "mn", 12e6, 1.5, 12, 500000, 0.0, 0.0, 0.0});
    pin({"E3", "mn", 12e6, 1.5, 12, 250000, 0.0, 0.0, 0.0, "KMK", 11});
    const DaftarAngsuran d = tampil(efektif, "tidak");
    MasukanAngsuran m = masukan("ganjil");
    m.perkiraan1.clear();
    m.deskripsi1.clear();

    const HasilPostingAngsuran h = posting_angsuran(conn(), efektif, m, set_dari(efektif, d));
    EXPECT_EQ(h.pinjaman, 3);
    EXPECT_DOUBLE_EQ(h.total, 1847500);
    const struct {
        const char* kode;
        double kredit, bunga, pinjaman, totalbunga, ke;
    } harap[] = {{"E1", 1090000, 90000, 4910000, -90000, 4},
                 {"E2", 507500, 7500, -7500, -7500, 4},
                 {"E3", 250000, 0, 0, 0, 12}};
    for (const auto& x : harap) {
        SCOPED_TRACE(x.kode);
        EXPECT_DOUBLE_EQ(kolom("piutang", "kredit", x.kode, "kode_pelanggan").toDouble(), x.kredit);
        EXPECT_DOUBLE_EQ(kolom("piutang", "bunga", x.kode, "kode_pelanggan").toDouble(), x.bunga);
        EXPECT_TRUE(kolom("piutang", "ke", x.kode, "kode_pelanggan").isNull()) << "no instalment number on the card";
        EXPECT_DOUBLE_EQ(kolom("pelanggan", "pinjaman", x.kode).toDouble(), x.pinjaman);
        EXPECT_DOUBLE_EQ(kolom("pelanggan", "totalbunga", x.kode).toDouble(), x.totalbunga);
        EXPECT_DOUBLE_EQ(kolom("pelanggan", "ke", x.kode).toDouble(), x.ke) << "the loan's count still rises";
    }
    EXPECT_EQ(kolom("hjurnal", "no_ref", "GL04240100008", "nomor").toString(), "Auto");
    EXPECT_EQ(kolom("hjurnal", "keterangan", "GL04240100008", "nomor").toString(), "POSTING ANGSURAN EFEK :Semua");
    jurnal("GL04240100008", {{"01.100", "Kas", 1847500, 0},
                             {"01.200", "Piutang KMK", 0, 1750000},
                             {"01.130", "Piutang Jasa", 0, 97500}});
    EXPECT_EQ(kolom("posting", "tanggal", "pmn").toString(), "2024-03-15");
    EXPECT_TRUE(kolom("posting", "tanggal", "pa").toString().isEmpty());
}

// No-interest loans, rounded up to hundreds; S1 still holds an interest part
// from an earlier run, which the computation clears:
//   S1 KMK P 1.200.000 / 12: 100.000                  (+0)
//   S2 KUR P 1.000.000 / 12:  83.333,33 -> 83.400      (+66,67)
//   S3 KMK owes 1:                   1 -> 100          (+99)
// KMK 100.001, KUR 83.333,33, rounding 165,67, debit 183.500; no interest line.
TEST_F(PostingAngsuranTest, NoInterestRoundedRunBooksTheRoundingIncomeAndNoInterestLine) {
    const BentukAngsuran& tanpa = bentuk_angsuran(MetodeAngsuran::TanpaBunga);
    pin({"S1", "st", 1200000, 0, 12, 1e6, 0.0, 5000.0, 0.0});
    pin({"S2", "st", 1e6, 0, 12, 500000, 0.0, 0.0, 0.0, "KUR", 5});
    pin({"S3", "st", 1200000, 0, 12, 1, 0.0, 0.0, 0.0});
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('ptb', '2024-02-15')");
    const DaftarAngsuran d = tampil(tanpa, "");

    const HasilPostingAngsuran h = posting_angsuran(conn(), tanpa, masukan(), set_dari(tanpa, d));
    EXPECT_EQ(h.pinjaman, 3);
    EXPECT_DOUBLE_EQ(h.total, 183500);
    const struct {
        const char* kode;
        double kredit;
        int ke;
    } harap[] = {{"S1", 100000, 3}, {"S2", 83333.33, 5}, {"S3", 1, 3}};
    for (const auto& x : harap) {
        SCOPED_TRACE(x.kode);
        EXPECT_NEAR(kolom("piutang", "kredit", x.kode, "kode_pelanggan").toDouble(), x.kredit, 1e-6);
        EXPECT_NEAR(kolom("piutang", "pokok", x.kode, "kode_pelanggan").toDouble(), x.kredit, 1e-6);
        EXPECT_EQ(kolom("piutang", "bunga", x.kode, "kode_pelanggan").toDouble(), 0);
        EXPECT_EQ(kolom("piutang", "ke", x.kode, "kode_pelanggan").toInt(), x.ke) << "the count before the payment";
        EXPECT_DOUBLE_EQ(kolom("pelanggan", "ke", x.kode).toDouble(), x.ke + 1);
    }
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "S3").toDouble(), 0);
    EXPECT_EQ(kolom("hjurnal", "no_ref", "GL04240100008", "nomor").toString(), "auto");
    EXPECT_EQ(kolom("hjurnal", "keterangan", "GL04240100008", "nomor").toString(),
              "POSTING ANGSURAN TANPA BUNGA: Semua");
    EXPECT_DOUBLE_EQ(kolom("hjurnal", "jumlah", "GL04240100008", "nomor").toDouble(), 183500);
    jurnal("GL04240100008", {{"01.100", "Kas", 183500, 0},
                             {"01.200", "Piutang KMK", 0, 100001},
                             {"01.210", "Piutang KUR", 0, 83333.33},
                             {"04.200", "Pendapatan Pembulatan", 0, 165.67}});
    EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 50000) << "the interest receivable untouched";
    EXPECT_NEAR(test::total_akun(conn(), "03.900").saldo1, 165.67, 1e-9) << "the rounding income moves the result";
    EXPECT_EQ(kolom("posting", "tanggal", "ptb").toString(), "2024-03-15");
}

// After the list: L2 paid at the desk, L3 paid off there, L4 billed by the
// interest posting; another workstation's "Tampilkan" rewrote L1's parts and tick. L1
// is paid as listed; the others are named. Without interest the interest line
// is still written, at 0.
TEST_F(PostingAngsuranTest, LoansChangedSinceTheListAreLeftOutAndNamed) {
    for (const char* kode : {"L1", "L2", "L3", "L4"}) pin({kode, "f", 1200000, 0, 12, 600000, 0.0, 0.0, 0.0});
    const DaftarAngsuran d = tampil(flat, "bunga");
    conn().execute("UPDATE pelanggan SET pinjaman = 500000, ke = 4 WHERE kode = 'L2'");
    conn().execute("UPDATE pelanggan SET pinjaman = 0, ke = 4 WHERE kode = 'L3'");
    conn().execute("UPDATE pelanggan SET pinjaman = 615000, totalbunga = 15000 WHERE kode = 'L4'");
    conn().execute("UPDATE pelanggan SET tbunga = 9000, bunga2 = 1, angsuran = 9001, status4 = 'n' WHERE kode = 'L1'");

    const HasilPostingAngsuran h = posting_angsuran(conn(), flat, masukan("ganjil"), set_dari(flat, d));
    EXPECT_EQ(h.pinjaman, 1);
    EXPECT_EQ(h.dilewati, (QStringList{"L2", "L3", "L4"}));
    EXPECT_EQ(jumlah("piutang"), 1);
    EXPECT_EQ(kolom("piutang", "kredit", "L1", "kode_pelanggan").toDouble(), 100000);
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "L1").toDouble(), 500000);
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "L2").toDouble(), 500000);
    EXPECT_EQ(kolom("pelanggan", "bungaterbayar", "L1").toDouble(), 0);
    jurnal(h.nomor_jurnal,
           {{"01.100", "Kas", 100000, 0}, {"01.200", "Piutang KMK", 0, 100000}, {"01.130", "Piutang Jasa", 0, 0}});
    EXPECT_EQ(hitung(), (QVariantList{8, 21}));
    EXPECT_TRUE(pesan_tidak_diposting(h.dilewati).endsWith(":\nL2, L3, L4"));

    // Every loan changed: refused naming them, nothing written, the lock back.
    conn().execute("DELETE FROM piutang");
    conn().execute("DELETE FROM posting");
    const DaftarAngsuran d2 = tampil(flat, "bunga");
    conn().execute("UPDATE pelanggan SET ke = ke + 1");
    const core::UserError e = ditolak([&] { posting_angsuran(conn(), flat, masukan("ganjil"), set_dari(flat, d2)); });
    EXPECT_EQ(e.text(), pesan_tidak_diposting({"L1", "L2", "L4"})) << "L3 owes nothing and is not listed";
    EXPECT_EQ(jumlah("piutang"), 0);
    EXPECT_EQ(hitung(), (QVariantList{8, 21}));
    EXPECT_TRUE(kolom("posting", "tanggal", "pa").toString().isEmpty());
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(PostingAngsuranTest, RefusalsBeforeAnyWriteAndTheLockHeldElsewhere) {
    pin({"F1", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    const DaftarAngsuran d = tampil(flat);
    int dipilih = 0;
    auto pilih = [&] { return ++dipilih, pilih_angsuran(conn(), flat, d, semua(), semua()); };
    auto kosong = [] { return SetAngsuran{{}, QStringLiteral("Semua")}; };

    MasukanAngsuran tanpa_selisih = masukan("genap");
    tanpa_selisih.deskripsi1.clear();
    MasukanAngsuran tanpa_kas = masukan("ganjil");
    tanpa_kas.perkiraan.clear();
    MasukanAngsuran luar = masukan();
    luar.tanggal = core::rentang_tanggal_transaksi(conn()).akhir.addDays(1);
    const struct {
        const char* nama;
        MasukanAngsuran m;
        std::function<SetAngsuran()> set;
        QString teks, kolom;
    } kasus[] = {
        {"rounding account under genap", tanpa_selisih, pilih, "Data harus dilengkapi ! ", "Command3"},
        {"payment account", tanpa_kas, pilih, "Data harus dilengkapi ! ", "Command3"},
        {"posting date outside the range", luar, pilih, test::pesan_tanggal_transaksi(), "DTPicker1"},
        {"empty posting set", masukan(), kosong, " Belum ada data peminjam !", ""},
    };
    for (const auto& k : kasus) {
        const core::UserError e = ditolak([&] { posting_angsuran(conn(), flat, k.m, k.set); });
        EXPECT_EQ(e.text(), k.teks) << k.nama;
        EXPECT_EQ(e.kolom(), k.kolom) << k.nama;
    }
    EXPECT_EQ(dipilih, 0) << "the ticks are written only after the checks";
    tanpa_jejak();

    // An account the journal names, missing: refused with the lock given back.
    conn().execute("UPDATE penghubung SET perkiraan = '' WHERE kode = 'bg'");
    EXPECT_EQ(ditolak([&] { posting_angsuran(conn(), flat, masukan(), pilih); }).text(), "Data tidak ditemukan : bg");
    conn().execute("UPDATE penghubung SET perkiraan = '01.130' WHERE kode = 'bg'");
    MasukanAngsuran salah = masukan();
    salah.perkiraan = "09.999";
    EXPECT_EQ(ditolak([&] { posting_angsuran(conn(), flat, salah, pilih); }).text(), "Data tidak ditemukan : 09.999");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jejak();

    // Taken elsewhere: the four lines, nothing written.
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(ditolak([&] { posting_angsuran(conn(), flat, masukan(), pilih); }).text(), core::pesan_kunci_simpan());
    tanpa_jejak();
    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_angsuran(conn(), flat, masukan(), pilih).pinjaman, 1);
}

// The guard compares the last run with today (April), not with the posting
// date (March): No ends the run before the ticks are written.
TEST_F(PostingAngsuranTest, GuardAsksForARunInTodaysMonth) {
    pin({"F1", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    const DaftarAngsuran d = tampil(flat);
    conn().execute("DELETE FROM posting WHERE kode = 'pa'");
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('pa', '2024-04-01')");
    bool dipilih = false;
    auto pilih = [&] { return dipilih = true, pilih_angsuran(conn(), flat, d, semua(), semua()); };

    prompter_.answer(false);
    EXPECT_FALSE(posting_angsuran(conn(), flat, masukan(), pilih).dijalankan);
    EXPECT_EQ(prompter_.lastText(), "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?");
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_FALSE(dipilih);
    EXPECT_EQ(jumlah("piutang"), 0);

    prompter_.answer(true);
    EXPECT_TRUE(posting_angsuran(conn(), flat, masukan(), pilih).dijalankan);
    EXPECT_TRUE(dipilih);
    EXPECT_EQ(kolom("posting", "tanggal", "pa").toString(), "2024-03-15");
}

TEST_F(PostingAngsuranTest, AFailureHalfWayLeavesNothingAndTheLockTaken) {
    pin({"F1", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    pin({"F2", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    pin({"F3", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    const DaftarAngsuran d = tampil(flat);
    const core::UserError e = ditolak([&] {
        posting_angsuran(conn(), flat, masukan(), set_dari(flat, d), [](int selesai, int) {
            if (selesai == 2) throw std::runtime_error("disk full");
        });
    });
    EXPECT_EQ(e.text(), " Ada kesalahan Proses ...");
    EXPECT_TRUE(e.title().isEmpty());
    EXPECT_EQ(e.icon(), ui::Icon::Critical);
    tanpa_jejak();
    for (const char* kode : {"F1", "F2", "F3"}) {
        EXPECT_EQ(kolom("pelanggan", "pinjaman", kode).toDouble(), 600000) << kode;
        EXPECT_EQ(kolom("pelanggan", "tbunga", kode).toDouble(), 18000) << kode;
        EXPECT_EQ(kolom("pelanggan", "ke", kode).toDouble(), 3) << kode;
    }
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
}

// The window: "Posting" waits for a recap; while the run holds the database
// the window is still and cannot close; after "Proses selesai!" it closes.
TEST_F(PostingAngsuranTest, WindowPostsAfterTheRecapAndCloses) {
    pin({"F1", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    pin({"F2", "f", 1200000, 1.5, 12, 600000, 18000.0, 18000.0, 0.0});
    auto* form = dynamic_cast<FormAngsuran*>(ui::forms().open("POFlat"));
    ASSERT_TRUE(form);
    form->DTPicker1->setDate(QDate(2024, 3, 15));
    prompter_.answer(false);  // no rounding
    prompter_.answer(true);
    QTest::mouseClick(form->btntampil, Qt::LeftButton);
    ASSERT_EQ(form->daftar().size(), 2);
    EXPECT_FALSE(form->Command1->isEnabled());
    form->set_tahap(Tahap::Direkap);
    ASSERT_TRUE(form->Command1->isEnabled());

    // No payment account: the focus goes to its picker.
    form->show();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi ! ");
    EXPECT_EQ(form->focusWidget(), form->Command3);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(jumlah("piutang"), 0);

    form->txtkode->setText("01.100");
    form->txtnama->setText("Kas");
    // A run in this month already: the question comes while the run holds the window.
    conn().execute("DELETE FROM posting WHERE kode = 'pa'");
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('pa', '2024-04-01')");
    class Saat final : public ui::Prompter {
    public:
        std::function<void()> tanya;
        QStringList teks;
        void message(const QString& t, const QString&, ui::Icon) override { teks << t; }
        bool ask(const QString& t, const QString&, ui::Icon) override {
            teks << t;
            tanya();
            return true;
        }
    } p;
    bool diam = false;
    QPointer<FormAngsuran> jendela(form);
    p.tanya = [&] {
        diam = !form->Command5->isEnabled() && !form->Command1->isEnabled() && !form->Frame2->isEnabled() &&
               !form->close();
    };
    ui::Prompter* semula = ui::set_prompter(&p);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ui::set_prompter(semula);
    EXPECT_TRUE(diam);
    EXPECT_EQ(p.teks, (QStringList{"Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?",
                                   "Proses selesai!"}));
    EXPECT_EQ(jumlah("piutang"), 2);
    EXPECT_EQ(kolom("hjurnal", "jumlah", "GL04240100008", "nomor").toDouble(), 236000);
    EXPECT_TRUE(!jendela || !jendela->isVisible());
}

}  // namespace
}  // namespace posting_angsuran_test
