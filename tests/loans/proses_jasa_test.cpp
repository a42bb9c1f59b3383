// The monthly interest recap and run: the ticks and the frozen posting set,
// then card lines, loans, savings shares, counters, the journal and the run
// date against figures worked by hand; the refusals before the lock, loans
// changed since the recap, another workstation's run and a failure half-way.
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "loans/posting_jasa.h"
#include "loans/proses_jasa.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <stdexcept>

namespace proses_jasa_test {
namespace {

using namespace loans;

class ProsesJasaTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Run on the 2nd of April for the posting date of 15 March: the
        // numbers carry April.
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, RN, PN) VALUES ('01', 7, 20, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.130", "AKTIVA", 1000, "Piutang Jasa")
            .detail("02.110", "HUTANG", 0, "Tabungan")
            .detail("02.120", "HUTANG", 0, "Deposito")
            .detail("04.100", "PENDAPATAN", 0, "Pendapatan Jasa")
            .detail("07.100", "PENDAPATAN LAIN", 0, "Pendapatan Lain")
            .induk("04.000", "PENDAPATAN")
            .detail("03.900", "MODAL", 0, "Laba Berjalan")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bg', '01.130', 'Piutang Jasa')");
        // Loan products: the share of the interest split into savings.
        test::Produk(conn(), "L1", "KMK").jenis("ANUITAS").bunga(2.5).simpan();
        test::Produk(conn(), "L2", "KUR").jenis("ANUITAS").bunga(0).simpan();
        // Two savings products on one ledger account, a third without one.
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").link("02.110").simpan();
        test::Produk(conn(), "T2", "Tab B").jenis("Tabungan").link("02.110").simpan();
        test::Produk(conn(), "T3", "Tab C").jenis("Tabungan").link("").simpan();
        test::Penabung(conn(), "S-01").nama("Siti").jenis("t").status2("a").produk("Tab A").tabungan(100000)
            .set("batas_kredit", 100000).simpan();
        // Empty balances: the share becomes them.
        test::Penabung(conn(), "S-02").nama("Budi").jenis("t").status2("a").produk("Tab B")
            .set("tabungan", QVariant()).set("batas_kredit", QVariant()).simpan();
        test::Penabung(conn(), "S-03").nama("Ani").jenis("t").status2("a").produk("Tab C").tabungan(500).simpan();
        core::simpan_saklar(conn(), "split", true);
        core::simpan_setelan(conn(), "shu", 5, {});
    }

    struct Pin {
        const char* kode;
        const char* metode;
        double pinjaman;
        QVariant totalbunga, shu;
        double tbunga;
        const char* produk;
        const char* kodes;
        const char* kontak = "DAGANG";
    };
    void pin(const Pin& p) {
        test::Pinjaman(conn(), p.kode)
            .nama(QStringLiteral("Nama %1").arg(p.kode))
            .perkiraan(p.produk)
            .status2("a")
            .pinjaman(p.pinjaman)
            .set("keterangan", p.metode)
            .set("batas_kredit", 2000000)
            .set("bunga", 1.5)
            .set("totalbunga", p.totalbunga)
            .set("shu", p.shu)
            .set("tbunga", p.tbunga)
            .set("ke", 3)
            .set("kodes", p.kodes)
            .set("kontak", p.kontak)
            .set("status4", "x")
            .simpan();
    }

    // The list as "Tampilkan" leaves it, these codes unticked, and the recap.
    RekapJasa rekap(MetodeJasa m, const QStringList& tanpa = {}, const KriteriaBatch& k = semua()) {
        const BentukJasa& b = bentuk_jasa(m);
        buat_daftar_jasa(conn(), b, k);
        DaftarJasa d = DaftarJasa::baca(conn(), b);
        for (int i = 0; i < d.size(); ++i)
            if (tanpa.contains(d.baris(i).kode)) d.centang(i, false);
        return rekap_jasa(conn(), b, k, d);
    }
    static KriteriaBatch semua() {
        KriteriaBatch k;
        k.tanggal = QDate(2024, 3, 15);
        return k;
    }
    static MasukanJasa masukan(const QString& akun = "04.100", const QString& uraian = "Semua") {
        return {QDate(2024, 3, 15), akun, QStringLiteral("Pendapatan"), uraian};
    }

    QVariant kolom(const char* tabel, const char* kolom, const char* kode, const char* kunci = "kode") {
        return conn().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kolom, tabel, kunci), {kode});
    }
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    QVariantList hitung() {
        auto q = conn().query("SELECT GL, RN, PN FROM hitung WHERE user_id = '01'");
        q.next();
        return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
    }
    // Nothing of a run is in the database.
    void tanpa_jejak(const char* jenis = "pan") {
        EXPECT_EQ(jumlah("piutang"), 0);
        EXPECT_EQ(jumlah("hutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_EQ(hitung(), (QVariantList{7, 20, 41}));
        EXPECT_TRUE(kolom("posting", "tanggal", jenis).toString().isEmpty());
        EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 1000);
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
};

// Three annuity loans charged, two of them sharing into savings accounts whose
// products book on one ledger account, with shares in half cents:
//   P-01  12.345 x 2,5% = 308,625 -> 308,63   (Tab A)
//   P-02  10.005 x 2,5% = 250,125 -> 250,13   (Tab B, same account 02.110)
//   P-03   5.000, product KUR without a share
// total 27.350; 02.110 takes 558,76 (shares rounded one by one), income the
// rest, 26.791,24: the journal balances to the cent.
TEST_F(ProsesJasaTest, AnnuityRunChargesSplitsAndBalancesToTheCent) {
    pin({"P-01", "an", 1000000, QVariant(), QVariant(), 12345, "KMK", "S-01"});
    pin({"P-02", "an", 500000, 200.0, 100.0, 10005, "KMK", "S-02"});
    pin({"P-03", "an", 300000, 0.0, 0.0, 5000, "KUR", "S-01"});
    pin({"P-04", "an", 400000, 0.0, 0.0, 7000, "KMK", "S-01"});  // unticked
    pin({"F-01", "f", 400000, 0.0, 0.0, 9000, "KMK", "S-01"});   // another method

    const RekapJasa r = rekap(MetodeJasa::Anuitas, {"P-04"});
    EXPECT_EQ(r.uraian, "Semua");
    ASSERT_EQ(r.baris.baris(), 3);
    EXPECT_EQ(kolom("pelanggan", "status4", "P-04").toString(), "n");
    EXPECT_EQ(kolom("pelanggan", "tbunga", "P-04").toDouble(), 0);

    const HasilJasa h = posting_jasa(conn(), bentuk_jasa(MetodeJasa::Anuitas), masukan());
    ASSERT_TRUE(h.dijalankan);
    EXPECT_EQ(h.pinjaman, 3);
    EXPECT_EQ(h.split, 2);
    EXPECT_EQ(h.total, 27350);
    EXPECT_DOUBLE_EQ(h.total_split, 558.76);
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    // Card lines, in code order, numbered as one block.
    auto q = conn().query("SELECT nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, kredit, sisa, pokok, "
                          "bunga, ke, Status, cetak, tanggal, nomor_jurnal, jatuh_tempo FROM piutang ORDER BY id");
    const struct {
        const char *nomor, *kode;
        double debet, sisa;
    } kartu[] = {{"RN04240100021", "P-01", 12345, 1012345},
                 {"RN04240100022", "P-02", 10005, 510005},
                 {"RN04240100023", "P-03", 5000, 305000}};
    for (const auto& k : kartu) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), k.nomor);
        EXPECT_EQ(q.value(1).toString(), k.kode);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Nama %1").arg(k.kode));
        EXPECT_EQ(q.value(3).toString(), "-");
        EXPECT_EQ(q.value(4).toString(), "JASA - AUTO ");
        EXPECT_EQ(q.value(5).toDouble(), k.debet);
        EXPECT_EQ(q.value(6).toDouble(), 0);
        EXPECT_EQ(q.value(7).toDouble(), k.sisa);
        EXPECT_EQ(q.value(8).toDouble(), 0);
        EXPECT_EQ(q.value(9).toDouble(), k.debet);
        EXPECT_EQ(q.value(10).toInt(), 3);
        EXPECT_EQ(q.value(11).toString(), "b");
        EXPECT_EQ(q.value(12).toString(), "b");
        EXPECT_EQ(q.value(13).toString(), "2024-03-15");
        EXPECT_EQ(q.value(14).toString(), "GL04240100008");
        EXPECT_TRUE(q.value(15).toString().isEmpty());
    }
    EXPECT_FALSE(q.next()) << "neither the unticked loan nor another method's";

    // The loans: outstanding and billed interest raised, SHU at 5%, tbunga kept.
    const struct {
        const char* kode;
        double pinjaman, totalbunga, shu, tbunga;
    } pinjaman[] = {{"P-01", 1012345, 12345, 617.25, 12345},
                    {"P-02", 510005, 10205, 600.25, 10005},
                    {"P-03", 305000, 5000, 250, 5000},
                    {"P-04", 400000, 0, 0, 0}};
    for (const auto& p : pinjaman) {
        auto b = conn().query("SELECT pinjaman, totalbunga, shu, tbunga FROM pelanggan WHERE kode = ?", {p.kode});
        ASSERT_TRUE(b.next());
        EXPECT_DOUBLE_EQ(b.value(0).toDouble(), p.pinjaman) << p.kode;
        EXPECT_DOUBLE_EQ(b.value(1).toDouble(), p.totalbunga) << p.kode;
        EXPECT_DOUBLE_EQ(b.value(2).toDouble(), p.shu) << p.kode;
        EXPECT_DOUBLE_EQ(b.value(3).toDouble(), p.tbunga) << p.kode;
    }

    // The shares to the cent, as the journal has them, on the savings cards and balances.
    auto s = conn().query("SELECT nomor, kode_pemasok, kredit, debet, sisa, keterangan, ket, no_ref, tanggal, "
                          "nomor_jurnal FROM hutang ORDER BY id");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), "PN04240100042");
    EXPECT_EQ(s.value(1).toString(), "S-01");
    EXPECT_EQ(s.value(2).toDouble(), 308.63);
    EXPECT_EQ(s.value(3).toDouble(), 0);
    EXPECT_EQ(s.value(4).toDouble(), 100308.63);
    EXPECT_EQ(s.value(5).toString(), "SPLIT PENDAPATAN");
    EXPECT_EQ(s.value(6).toString(), "SPLIT");
    EXPECT_EQ(s.value(7).toString(), "-");
    EXPECT_EQ(s.value(8).toString(), "2024-03-15");
    EXPECT_EQ(s.value(9).toString(), "GL04240100008");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), "PN04240100043");
    EXPECT_EQ(s.value(1).toString(), "S-02");
    EXPECT_EQ(s.value(4).toDouble(), 250.13);
    EXPECT_FALSE(s.next());
    EXPECT_EQ(kolom("pemasok", "tabungan", "S-01").toDouble(), 100308.63);
    EXPECT_EQ(kolom("pemasok", "batas_kredit", "S-01").toDouble(), 100308.63);
    EXPECT_EQ(kolom("pemasok", "batas_kredit", "S-02").toDouble(), 250.13);
    EXPECT_EQ(kolom("pemasok", "tanggal", "S-02").toString(), "2024-03-15");

    // One journal: receivable, income, then the savings account.
    auto j = conn().query("SELECT nomor, tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal");
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.value(0).toString(), "GL04240100008");
    EXPECT_EQ(j.value(1).toString(), "2024-03-15");
    EXPECT_EQ(j.value(2).toString(), "pt");
    EXPECT_EQ(j.value(3).toString(), "Auto");
    EXPECT_EQ(j.value(4).toString(), "JASA ANUI : Semua");
    EXPECT_EQ(j.value(5).toDouble(), 27350);
    auto d = conn().query("SELECT perkiraan, debet, kredit FROM djurnal ORDER BY id");
    const struct {
        const char* akun;
        double debet, kredit;
    } baris[] = {{"01.130", 27350, 0}, {"04.100", 0, 26791.24}, {"02.110", 0, 558.76}};
    for (const auto& b : baris) {
        ASSERT_TRUE(d.next());
        EXPECT_EQ(d.value(0).toString(), b.akun);
        EXPECT_DOUBLE_EQ(d.value(1).toDouble(), b.debet) << b.akun;
        EXPECT_DOUBLE_EQ(d.value(2).toDouble(), b.kredit) << b.akun;
    }
    EXPECT_FALSE(d.next());

    EXPECT_EQ(test::total_akun(conn(), "01.130"), (test::TotalAkun{27350, 0, 28350}));
    EXPECT_EQ(test::total_akun(conn(), "04.100"), (test::TotalAkun{0, 26791.24, 26791.24}));
    EXPECT_EQ(test::total_akun(conn(), "02.110"), (test::TotalAkun{0, 558.76, 558.76}));
    EXPECT_EQ(test::total_akun(conn(), "03.900"), (test::TotalAkun{0, 26791.24, 26791.24}));

    EXPECT_EQ(hitung(), (QVariantList{8, 23, 43}));
    EXPECT_EQ(kolom("posting", "tanggal", "pan").toString(), "2024-03-15");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// Each form's card text and journal text (cut to 50), the split off, and the
// income account in either income group: both credit-normal, both moving the
// result account.
TEST_F(ProsesJasaTest, EachFormItsTextsAndIncomeInEitherIncomeGroup) {
    core::simpan_saklar(conn(), "split", false);
    pin({"F-01", "f", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"A-01", "an", 100000, 0.0, 0.0, 2000, "KMK", "S-01"});
    pin({"E-01", "mn", 100000, 0.0, 0.0, 4000, "KMK", "S-01"});
    const QString panjang = QStringLiteral("KMK - DAGANG - PASAR SENEN - Budi Santoso - GURU");
    const struct {
        MetodeJasa m;
        const char *kode, *akun, *kartu, *jurnal;
        double jasa;
    } kasus[] = {{MetodeJasa::Flat, "F-01", "04.100", "JASA - AUTO", "JASA FLAT : KMK - DAGANG - PASAR SENEN - Budi Sant", 1000},
                 {MetodeJasa::Anuitas, "A-01", "07.100", "JASA - AUTO ", "JASA ANUI : KMK - DAGANG - PASAR SENEN - Budi Sant", 2000},
                 {MetodeJasa::Efektif, "E-01", "07.100", "JASA - AUTO  ", "JASA EFEK : KMK - DAGANG - PASAR SENEN - Budi Sant", 4000}};
    double laba = 0;
    for (const auto& k : kasus) {
        const auto sebelum = test::total_akun(conn(), k.akun);
        rekap(k.m);
        const HasilJasa h = posting_jasa(conn(), bentuk_jasa(k.m), masukan(k.akun, panjang));
        EXPECT_EQ(h.pinjaman, 1) << k.kode;
        EXPECT_EQ(kolom("piutang", "keterangan", k.kode, "kode_pelanggan").toString(), k.kartu);
        EXPECT_EQ(kolom("hjurnal", "keterangan", h.nomor_jurnal.toUtf8().constData(), "nomor").toString(), k.jurnal);
        const auto sesudah = test::total_akun(conn(), k.akun);
        EXPECT_EQ(sesudah.kredit1 - sebelum.kredit1, k.jasa) << k.akun;
        EXPECT_EQ(sesudah.saldo1 - sebelum.saldo1, k.jasa) << k.akun << " is credit-normal";
        laba += k.jasa;
        EXPECT_EQ(test::total_akun(conn(), "03.900").saldo1, laba) << k.akun;
    }
    EXPECT_EQ(jumlah("hutang"), 0);
    EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 1000 + 7000);
    for (const char* jenis : {"pf", "pan", "pm"}) EXPECT_EQ(kolom("posting", "tanggal", jenis).toString(), "2024-03-15");
}

// Loans changed after the recap: paid off, their interest taken by an
// instalment posting, closed, moved to another method, their interest
// rewritten, deleted: left out and named; and loans whose share has nowhere to go keep
// their whole interest in the income line.
TEST_F(ProsesJasaTest, LoansChangedSinceTheRecapAreLeftOutAndSharesWithoutAnAccountStayIncome) {
    pin({"P-01", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"P-02", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"P-03", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"P-04", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"P-05", "an", 100000, 0.0, 0.0, 2000, "KMK", "S-99"});  // no such savings account
    pin({"P-06", "an", 100000, 0.0, 0.0, 4000, "KMK", "S-03"});  // its product has no ledger account
    pin({"P-07", "an", 100000, 0.0, 0.0, 8000, "KMK", "S-01"});
    pin({"P-08", "an", 100000, 0.0, 0.0, 500, "KMK", "S-01"});
    rekap(MetodeJasa::Anuitas);
    conn().execute("DELETE FROM pelanggan WHERE kode = 'P-08'");
    conn().execute("UPDATE pelanggan SET pinjaman = 0.5 WHERE kode = 'P-01'");
    conn().execute("UPDATE pelanggan SET tbunga = 0 WHERE kode = 'P-02'");
    conn().execute("UPDATE pelanggan SET status2 = 'l' WHERE kode = 'P-03'");
    conn().execute("UPDATE pelanggan SET keterangan = 'mn' WHERE kode = 'P-04'");
    conn().execute("UPDATE pelanggan SET tbunga = 9000 WHERE kode = 'P-07'");

    const HasilJasa h = posting_jasa(conn(), bentuk_jasa(MetodeJasa::Anuitas), masukan());
    EXPECT_EQ(h.pinjaman, 2);
    EXPECT_EQ(h.split, 0);
    EXPECT_EQ(h.dilewati, (QStringList{"P-01", "P-02", "P-03", "P-04", "P-07", "P-08"}));
    EXPECT_EQ(jumlah("piutang"), 2);
    for (const char* kode : {"P-01", "P-02", "P-03", "P-04", "P-07", "P-08"})
        EXPECT_TRUE(kolom("piutang", "id", kode, "kode_pelanggan").isNull()) << kode;
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "P-07").toDouble(), 100000);
    // 2.000 + 4.000 income, nothing to savings.
    EXPECT_EQ(test::total_akun(conn(), "02.110").saldo1, 0);
    EXPECT_EQ(test::total_akun(conn(), "04.100").saldo1, 6000);
    EXPECT_EQ(kolom("pemasok", "tabungan", "S-03").toDouble(), 500);
    EXPECT_EQ(hitung(), (QVariantList{8, 22, 41}));
}

// Shares that land on fractions of a cent (12,5 % of whole rupiah is an
// eighth) are posted to the cent, halves away from zero, on the savings card,
// the account's balance and the journal alike: the cards of the accounts
// whose products book on 02.110 add up to its journal line.
//   S-01 from 100.000: P-01 15.003 -> 1.875,375 -> 1.875,38; P-03 1.001 -> 125,13; P-05 5 -> 0,63
//   S-02 from empty:   P-02 15.003 -> 1.875,38;  P-04 3 -> 0,38;  P-06 7 -> 0,88
// 3.877,78 of 31.022 to savings, 27.144,22 income.
TEST_F(ProsesJasaTest, SharesOnFractionsOfACentAreTheSameCentsOnCardsBalancesAndTheLedger) {
    conn().execute("UPDATE produk SET bunga = 12.5 WHERE nama = 'KMK'");
    const struct {
        const char* kode;
        double jasa;
        const char* kodes;
        double bagian, sisa;
    } kasus[] = {{"P-01", 15003, "S-01", 1875.38, 101875.38}, {"P-02", 15003, "S-02", 1875.38, 1875.38},
                 {"P-03", 1001, "S-01", 125.13, 102000.51},   {"P-04", 3, "S-02", 0.38, 1875.76},
                 {"P-05", 5, "S-01", 0.63, 102001.14},        {"P-06", 7, "S-02", 0.88, 1876.64}};
    for (const auto& k : kasus) pin({k.kode, "an", 12000001, 0.0, 0.0, k.jasa, "KMK", k.kodes});
    rekap(MetodeJasa::Anuitas);
    const HasilJasa h = posting_jasa(conn(), bentuk_jasa(MetodeJasa::Anuitas), masukan());
    EXPECT_EQ(h.split, 6);
    EXPECT_EQ(h.total, 31022);
    EXPECT_EQ(h.total_split, 3877.78);

    auto s = conn().query("SELECT kode_pemasok, kredit, sisa FROM hutang ORDER BY id");
    for (const auto& k : kasus) {
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.value(0).toString(), k.kodes);
        EXPECT_EQ(s.value(1).toDouble(), k.bagian) << k.kode;
        EXPECT_EQ(s.value(2).toDouble(), k.sisa) << k.kode;
    }
    for (const char* kolom_saldo : {"tabungan", "batas_kredit"}) {
        EXPECT_EQ(kolom("pemasok", kolom_saldo, "S-01").toDouble(), 102001.14) << kolom_saldo;
        EXPECT_EQ(kolom("pemasok", kolom_saldo, "S-02").toDouble(), 1876.64) << kolom_saldo;
    }
    const qint64 kartu =
        core::sen(conn().scalar("SELECT SUM(COALESCE(hutang.kredit, 0) - COALESCE(hutang.debet, 0)) FROM hutang "
                                "JOIN pemasok ON pemasok.kode = hutang.kode_pemasok "
                                "JOIN produk ON produk.nama = pemasok.produk WHERE produk.link = '02.110'")
                      .toDouble());
    const qint64 jurnal = core::sen(conn().scalar("SELECT SUM(COALESCE(kredit, 0) - COALESCE(debet, 0)) FROM djurnal "
                                                  "WHERE perkiraan = '02.110'")
                                        .toDouble());
    EXPECT_EQ(kartu, 387778);
    EXPECT_EQ(jurnal, kartu);
    EXPECT_EQ(test::total_akun(conn(), "02.110"), (test::TotalAkun{0, 3877.78, 3877.78}));
    EXPECT_EQ(test::total_akun(conn(), "04.100"), (test::TotalAkun{0, 27144.22, 27144.22}));
    EXPECT_EQ(test::total_akun(conn(), "01.130"), (test::TotalAkun{31022, 0, 32022}));
}

// A loan's savings code matches the account in any letter case, as every
// look-up of a code does; two loans naming one account in two spellings share
// it, each seeing the other's share. KMK shares 2,5 %:
//   P-01 "s-01" 10.000 -> 250;  P-02 "S-01" 20.000 -> 500
//   S-01 100.000 -> 100.250 -> 100.750; 02.110 750; income 30.000 - 750 = 29.250.
TEST_F(ProsesJasaTest, ASavingsCodeMatchesItsAccountInAnyLetterCase) {
    pin({"P-01", "an", 100000, 0.0, 0.0, 10000, "KMK", "s-01"});
    pin({"P-02", "an", 100000, 0.0, 0.0, 20000, "KMK", "S-01"});
    rekap(MetodeJasa::Anuitas);
    const HasilJasa h = posting_jasa(conn(), bentuk_jasa(MetodeJasa::Anuitas), masukan());
    EXPECT_EQ(h.split, 2);
    EXPECT_EQ(h.total_split, 750);
    auto s = conn().query("SELECT kode_pemasok, kredit, sisa FROM hutang ORDER BY id");
    for (auto [bagian, sisa] : {std::pair{250.0, 100250.0}, std::pair{500.0, 100750.0}}) {
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.value(0).toString(), "S-01");
        EXPECT_EQ(s.value(1).toDouble(), bagian);
        EXPECT_EQ(s.value(2).toDouble(), sisa);
    }
    EXPECT_FALSE(s.next());
    EXPECT_EQ(kolom("pemasok", "tabungan", "S-01").toDouble(), 100750);
    EXPECT_EQ(test::total_akun(conn(), "02.110"), (test::TotalAkun{0, 750, 750}));
    EXPECT_EQ(test::total_akun(conn(), "04.100"), (test::TotalAkun{0, 29250, 29250}));
}

// Another workstation's "Tampilkan" after the recap, with P-02's rate raised,
// rewrites its interest; P-03 took a payment at the desk since. Neither is any
// longer the loan the recap showed: both are left out and named, and P-01 is
// charged as the recap showed it.
//   P-01 100.000 x 1,5 % = 1.500; P-02 200.000 x 1,5 % = 3.000, then x 2 % = 4.000;
//   P-03 300.000 x 1,5 % = 4.500 with 300.000 outstanding on the recap, 290.000 at the run.
TEST_F(ProsesJasaTest, LoansATampilkanOrTheDeskChangedAfterTheRecapAreLeftOutByName) {
    core::simpan_setelan(conn(), "pm", 0, {});
    core::simpan_saklar(conn(), "split", false);
    pin({"P-01", "an", 100000, 0.0, 0.0, 0, "KMK", "S-01"});
    pin({"P-02", "an", 200000, 0.0, 0.0, 0, "KMK", "S-01"});
    pin({"P-03", "an", 300000, 0.0, 0.0, 0, "KMK", "S-01"});
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    hitung_jasa(conn(), b, semua());
    const RekapJasa r = rekap(MetodeJasa::Anuitas);
    ASSERT_EQ(r.baris.baris(), 3);
    EXPECT_EQ(r.baris.nilai(1, 4).toDouble(), 3000);

    conn().execute("UPDATE pelanggan SET bunga = 2 WHERE kode = 'P-02'");
    hitung_jasa(conn(), b, semua());
    ASSERT_EQ(kolom("pelanggan", "tbunga", "P-02").toDouble(), 4000);
    conn().execute("UPDATE pelanggan SET pinjaman = 290000 WHERE kode = 'P-03'");

    const HasilJasa h = posting_jasa(conn(), b, masukan());
    EXPECT_EQ(h.pinjaman, 1);
    EXPECT_EQ(h.total, 1500);
    EXPECT_EQ(h.dilewati, (QStringList{"P-02", "P-03"}));
    EXPECT_EQ(pesan_jasa_tidak_diposting(h.dilewati),
              "Jasa pinjaman berikut tidak diposting, pinjamannya berubah atau tidak aktif lagi sejak rekap "
              "ditampilkan :\nP-02, P-03");
    EXPECT_EQ(jumlah("piutang"), 1);
    EXPECT_EQ(kolom("piutang", "debet", "P-01", "kode_pelanggan").toDouble(), 1500);
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "P-01").toDouble(), 101500);
    const struct {
        const char* kode;
        double pinjaman, tbunga;
    } lewat[] = {{"P-02", 200000, 4000}, {"P-03", 290000, 4500}};
    for (const auto& l : lewat) {
        EXPECT_EQ(kolom("pelanggan", "pinjaman", l.kode).toDouble(), l.pinjaman) << l.kode;
        EXPECT_EQ(kolom("pelanggan", "totalbunga", l.kode).toDouble(), 0) << l.kode;
        EXPECT_EQ(kolom("pelanggan", "tbunga", l.kode).toDouble(), l.tbunga) << l.kode;
    }
    EXPECT_EQ(test::total_akun(conn(), "01.130").saldo1, 1000 + 1500);
    EXPECT_EQ(hitung(), (QVariantList{8, 21, 41}));
}

// One loan's interest above the amount ceiling, or a total above it: refused
// by name before the first write, the lock given back, no number used.
TEST_F(ProsesJasaTest, AnInterestOrATotalAboveTheCeilingIsRefusedWritingNothing) {
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    const struct {
        double jasa1, jasa2;
        const char* pesan;
    } kasus[] = {{1e14, 1000, "Jasa pinjaman P-01 terlalu besar, paling banyak 90.071.992.547.409,92 !"},
                 {5e13, 5e13, "Total posting terlalu besar, paling banyak 90.071.992.547.409,92 !"}};
    for (const auto& k : kasus) {
        conn().execute("DELETE FROM pelanggan");
        pin({"P-01", "an", 100000, 0.0, 0.0, k.jasa1, "KMK", "S-01"});
        pin({"P-02", "an", 100000, 0.0, 0.0, k.jasa2, "KMK", "S-01"});
        rekap(MetodeJasa::Anuitas);
        EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), k.pesan);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
        tanpa_jejak();
    }
}

TEST_F(ProsesJasaTest, RefusalsBeforeTheLockWriteNothing) {
    pin({"P-01", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    const QString bukan_detail = "Perkiraan 04.000 bukan perkiraan detail, tidak dapat dijurnal !";

    // Nothing frozen yet: no recap, or a recap whose set was empty, or only
    // the set another run froze for the same user (here the flat window's,
    // and a savings recap's under the same code).
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), " Belum ada data peminjam !");
    const QVariant tbunga = kolom("pelanggan", "tbunga", "P-01"), status4 = kolom("pelanggan", "status4", "P-01");
    conn().execute("UPDATE pelanggan SET tbunga = 1000, status4 = 'y'");
    conn().execute("INSERT INTO temp_report (user_id, T1, c1, T15) VALUES ('01', 'P-01', 1, 'pt'), ('01', 'P-01', 1, ?)",
                   {bentuk_jasa(MetodeJasa::Flat).kode_posting});
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), " Belum ada data peminjam !");
    conn().execute("DELETE FROM temp_report");
    conn().execute("UPDATE pelanggan SET tbunga = ?, status4 = ?", {tbunga, status4});
    rekap(MetodeJasa::Anuitas, {"P-01"});
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), " Belum ada data peminjam !");
    conn().execute("UPDATE pelanggan SET tbunga = 1000, status4 = 'y'");
    rekap(MetodeJasa::Anuitas);

    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan("")); }), "Data harus dilengkapi ! ");
    MasukanJasa luar = masukan();
    luar.tanggal = core::rentang_tanggal_transaksi(conn()).akhir.addDays(1);
    EXPECT_TRUE(ditolak([&] { posting_jasa(conn(), b, luar); }).startsWith("Tanggal transaksi harus diisi"));
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan("04.000")); }), bukan_detail);
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan("04.999")); }), "Data tidak ditemukan : 04.999");
    conn().execute("UPDATE penghubung SET perkiraan = '' WHERE kode = 'bg'");
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), "Data tidak ditemukan : bg");
    conn().execute("UPDATE penghubung SET perkiraan = '01.130' WHERE kode = 'bg'");
    conn().execute("UPDATE penghubung SET perkiraan = '04.000' WHERE kode = 'rl'");
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), bukan_detail);
    conn().execute("UPDATE penghubung SET perkiraan = '03.900' WHERE kode = 'rl'");
    // Under the lock: every loan of the set paid off since.
    conn().execute("UPDATE pelanggan SET pinjaman = 0");
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), pesan_jasa_tidak_diposting({"P-01"}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    tanpa_jejak();

    // Taken elsewhere: the four lines, nothing written.
    conn().execute("UPDATE pelanggan SET pinjaman = 100000");
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), core::pesan_kunci_simpan());
    tanpa_jejak();
    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_jasa(conn(), b, masukan()).pinjaman, 1);
}

// A share the product form now refuses, stored before it did: below zero it
// would take 1.000 x -20 % = -200 of P-01's interest out of S-01; above 100 %
// it would put 1.000 x 150 % = 1.500 into S-01 and credit income 1.000 -
// 1.500 = -500. The run refuses either by the product's name and writes
// nothing. With the split off no share is read.
TEST_F(ProsesJasaTest, AShareBelowZeroOrAboveAHundredPercentIsRefusedByProductWhileTheSplitIsOn) {
    const struct {
        double bunga;
        const char* pesan;
    } kasus[] = {{-20, "Produk Pinjaman : KMK, Simpanan % dari Jasa Pinjaman tidak boleh minus !"},
                 {150, "Produk Pinjaman : KMK, Simpanan % dari Jasa Pinjaman tidak boleh lebih dari 100 !"}};
    pin({"P-01", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"P-02", "an", 100000, 0.0, 0.0, 2000, "kmk", "S-02"});
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.bunga);
        conn().execute("UPDATE produk SET bunga = ? WHERE nama = 'KMK'", {k.bunga});
        rekap(MetodeJasa::Anuitas);
        EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), k.pesan);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
        tanpa_jejak();
        EXPECT_EQ(kolom("pemasok", "tabungan", "S-01").toDouble(), 100000);
    }

    core::simpan_saklar(conn(), "split", false);
    const HasilJasa h = posting_jasa(conn(), b, masukan());
    EXPECT_EQ(h.pinjaman, 2);
    EXPECT_EQ(h.split, 0);
}

// The guard asks before a second run of the month; while it asks, another
// workstation runs the month: ours is refused with nothing written.
TEST_F(ProsesJasaTest, SecondRunOfTheMonthAsksAndAnotherWorkstationsRunRefusesOurs) {
    class PrompterLain final : public ui::Prompter {
    public:
        std::function<void()> saat_tanya;
        bool jawab = true;
        QStringList teks;
        void message(const QString& t, const QString&, ui::Icon) override { teks << t; }
        bool ask(const QString& t, const QString&, ui::Icon) override {
            teks << t;
            if (saat_tanya) saat_tanya();
            return jawab;
        }
    };
    pin({"P-01", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    rekap(MetodeJasa::Anuitas);
    conn().execute("DELETE FROM posting WHERE kode = 'pan'");
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('pan', '2024-04-01')");
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);

    PrompterLain p;
    ui::Prompter* semula = ui::set_prompter(&p);
    p.jawab = false;
    EXPECT_FALSE(posting_jasa(conn(), b, masukan()).dijalankan);
    EXPECT_EQ(p.teks.value(0), "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?");

    p.jawab = true;
    auto lain = test::buka_lagi(conn());
    p.saat_tanya = [&] { lain->execute("UPDATE posting SET tanggal = '2024-04-02' WHERE kode = 'pan'"); };
    EXPECT_EQ(ditolak([&] { posting_jasa(conn(), b, masukan()); }), "Posting untuk bulan ini sudah dilakukan.");
    ui::set_prompter(semula);
    EXPECT_EQ(jumlah("piutang"), 0);
    EXPECT_EQ(hitung(), (QVariantList{7, 20, 41}));
    EXPECT_EQ(kolom("posting", "tanggal", "pan").toString(), "2024-04-02");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(ProsesJasaTest, AFailureHalfWayLeavesNothingNoDateAndTheLockTaken) {
    pin({"P-01", "an", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"P-02", "an", 100000, 0.0, 0.0, 2000, "KMK", "S-02"});
    pin({"P-03", "an", 100000, 0.0, 0.0, 3000, "KMK", "S-01"});
    rekap(MetodeJasa::Anuitas);
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    int dilihat = 0;
    EXPECT_EQ(ditolak([&] {
                  posting_jasa(conn(), b, masukan(), [&](int selesai, int n) {
                      dilihat = selesai;
                      EXPECT_EQ(n, 3);
                      if (selesai == 2) throw std::runtime_error("disk full");
                  });
              }),
              " Ada kesalahan Proses ...");
    EXPECT_EQ(dilihat, 2);
    tanpa_jejak();
    EXPECT_EQ(kolom("pelanggan", "pinjaman", "P-01").toDouble(), 100000);
    EXPECT_EQ(kolom("pemasok", "tabungan", "S-01").toDouble(), 100000);
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn())) << "kept for someone to look at";

    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_jasa(conn(), b, masukan()).pinjaman, 3);
}

// The recap: ticks onto the listed loans only, the posting set by the filter
// as it stands (loans the list never showed come in by what they hold), the
// rows and description, other users' scratch rows left alone.
TEST_F(ProsesJasaTest, RecapStoresTicksFreezesTheFilteredSetAndLeavesOtherUsersRows) {
    pin({"A-01", "an", 1000000.456, 0.0, 0.0, 1500, "KMK", "S-01"});
    pin({"A-02", "an", 800000, 0.0, 0.0, 1200, "KMK", "S-01"});
    pin({"A-03", "an", 600000, 0.0, 0.0, 900, "KUR", "S-01", "TANI"});
    conn().execute("INSERT INTO temp_report (user_id, T1, c1) VALUES ('02', 'A-02', 1)");

    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    buat_daftar_jasa(conn(), b, semua());
    DaftarJasa d = DaftarJasa::baca(conn(), b);
    ASSERT_EQ(d.size(), 3);
    d.centang(1, false);
    // Not in the list: a loan whose interest came after it, already ticked.
    pin({"A-04", "an", 700000, 0.0, 0.0, 700, "KMK", "S-01"});
    conn().execute("UPDATE pelanggan SET status4 = 'y' WHERE kode = 'A-04'");

    KriteriaBatch k = semua();
    k.sektor = QStringLiteral("DAGANG");
    RekapJasa r = rekap_jasa(conn(), b, k, d);
    EXPECT_EQ(r.uraian, "DAGANG");
    ASSERT_EQ(r.baris.baris(), 2);
    EXPECT_EQ(r.baris.nilai(0, 0).toString(), "A-01");
    EXPECT_EQ(r.baris.nilai(0, 2).toString(), "1,50");
    EXPECT_EQ(r.baris.nilai(0, 3).toDouble(), 1000000.46);
    EXPECT_EQ(r.baris.nilai(0, 4).toDouble(), 1500);
    EXPECT_EQ(r.baris.nilai(1, 0).toString(), "A-04");
    const struct {
        const char* kode;
        const char* status4;
        double tbunga;
    } tanda[] = {{"A-01", "y", 1500}, {"A-02", "n", 0}, {"A-03", "y", 900}, {"A-04", "y", 700}};
    for (const auto& t : tanda) {
        EXPECT_EQ(kolom("pelanggan", "status4", t.kode).toString(), t.status4) << t.kode;
        EXPECT_EQ(kolom("pelanggan", "tbunga", t.kode).toDouble(), t.tbunga) << t.kode;
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);

    // Again with the whole filter: the frozen set follows it.
    r = rekap_jasa(conn(), b, semua(), d);
    EXPECT_EQ(r.baris.baris(), 3);
    EXPECT_EQ(posting_jasa(conn(), b, masukan()).pinjaman, 3);
    EXPECT_EQ(kolom("piutang", "debet", "A-03", "kode_pelanggan").toDouble(), 900);

    // The flat form shows the plafond; a recap with no list writes no tick.
    pin({"F-01", "f", 400000, 0.0, 0.0, 500, "KMK", "S-01"});
    conn().execute("UPDATE pelanggan SET status4 = 'n' WHERE kode = 'F-01'");
    pin({"F-02", "f", 400000, 0.0, 0.0, 600, "KMK", "S-01"});
    r = rekap_jasa(conn(), bentuk_jasa(MetodeJasa::Flat), semua(), DaftarJasa(bentuk_jasa(MetodeJasa::Flat)));
    ASSERT_EQ(r.baris.baris(), 1);
    EXPECT_EQ(r.baris.nilai(0, 0).toString(), "F-02");
    EXPECT_EQ(r.baris.nilai(0, 3).toDouble(), 2000000);
    EXPECT_EQ(kolom("pelanggan", "status4", "F-02").toString(), "x");
}

TEST_F(ProsesJasaTest, AFailedRecapStoresNothing) {
    pin({"A-01", "an", 1000000, 0.0, 0.0, 1500, "KMK", "S-01"});
    pin({"A-02", "an", 800000, 0.0, 0.0, 1200, "KMK", "S-01"});
    const BentukJasa& b = bentuk_jasa(MetodeJasa::Anuitas);
    buat_daftar_jasa(conn(), b, semua());
    DaftarJasa d = DaftarJasa::baca(conn(), b);
    d.centang(1, false);
    rekap_jasa(conn(), b, semua(), d);
    conn().execute("UPDATE pelanggan SET tbunga = 1200, status4 = 'x' WHERE kode = 'A-02'");
    // Another report of the same user replaced the list's scratch rows.
    conn().execute("DELETE FROM temp_report WHERE c1 = 0");
    conn().execute("INSERT INTO temp_report (user_id, T1, c1) VALUES ('01', 'X', 0)");
    EXPECT_THROW(rekap_jasa(conn(), b, semua(), d), std::exception);
    EXPECT_EQ(kolom("pelanggan", "status4", "A-02").toString(), "x");
    EXPECT_EQ(kolom("pelanggan", "tbunga", "A-02").toDouble(), 1200);
    EXPECT_EQ(ledger::report::jumlah_beku(conn(), b.kode_posting), 1) << "the last good recap's set stays";
}

}  // namespace
}  // namespace proses_jasa_test

#include "../savings/pratinjau.h"
#include "loans/posting_jasa_form.h"
#include "ui/forms.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace proses_jasa_test {
namespace {

// Each run's recap window is titled as the run, as its heading says.
TEST_F(ProsesJasaTest, EachRecapIsTitledAsItsRun) {
    pin({"F-01", "f", 100000, 0.0, 0.0, 1000, "KMK", "S-01"});
    pin({"A-01", "an", 100000, 0.0, 0.0, 2000, "KMK", "S-01"});
    pin({"E-01", "mn", 100000, 0.0, 0.0, 4000, "KMK", "S-01"});
    const struct {
        const char *form, *judul;
    } kasus[] = {{"PostingPiutang", "Posting Pendapatan Jasa Flat"},
                 {"PostingPiutangA", "Posting Pendapatan Bunga ANUITAS"},
                 {"PostingPiutangE1", "Posting Pendapatan Bunga Efektif"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.form);
        QPointer<FormPostingJasa> f = dynamic_cast<FormPostingJasa*>(ui::forms().open(k.form));
        ASSERT_TRUE(f);
        f->btntampil->click();
        ASSERT_EQ(f->daftar().size(), 1);
        f->Command2->click();
        QStringList judul;
        EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
        EXPECT_EQ(judul, QStringList{k.judul});
        f->close();
    }
}

TEST_F(ProsesJasaTest, FormRecapLocksTheListAndOpensTheRunWhichSaysDone) {
    pin({"P-01", "an", 100000, 0.0, 0.0, 0, "KMK", "S-01"});
    pin({"P-02", "an", 100000, 0.0, 0.0, 0, "KMK", "S-01"});
    QPointer<FormPostingJasa> f = dynamic_cast<FormPostingJasa*>(ui::forms().open("PostingPiutangA"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Command2->isEnabled());
    f->btntampil->click();
    ASSERT_EQ(f->daftar().size(), 2);
    f->Command2->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Posting Pendapatan Bunga ANUITAS"});
    EXPECT_EQ(f->Text2->text(), "Semua");
    for (QWidget* w : std::initializer_list<QWidget*>{f->ListView1, f->Frame4, f->btntampil, f->Check1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command5, f->cmdExcel, f->Command2})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    f->Command1->click();  // no income account yet: the button comes back
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi ! ");
    EXPECT_TRUE(f->Command1->isEnabled());
    f->txtkode->setText("04.100");
    f->txtnama->setText("Pendapatan Jasa");
    // P-02's interest rewritten since the recap: posted without it, and named after the done.
    conn().execute("UPDATE pelanggan SET tbunga = 1 WHERE kode = 'P-02'");
    f->Command1->click();
    ASSERT_GE(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[prompter_.shown.size() - 2].text, "Proses posting selesai !");
    EXPECT_EQ(prompter_.lastText(), pesan_jasa_tidak_diposting({"P-02"}));
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(jumlah("piutang"), 1);
    EXPECT_TRUE(f->isVisible());

    // A new recap opens the run again; No to the month's question closes the form.
    f->Command2->click();
    test::tutup_pratinjau();
    EXPECT_TRUE(f->Command1->isEnabled());
    prompter_.answer(false);
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?");
    EXPECT_TRUE(!f || !f->isVisible());
    EXPECT_EQ(jumlah("piutang"), 1);
}

}  // namespace
}  // namespace proses_jasa_test
