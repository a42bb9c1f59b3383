// The register lists of the report browser: which rows each selects and in
// what order, the flat-interest arrears rule, the collateral lists' captions
// and the collectibility classes' sums.
#include "ledger/report/registry.h"
#include "reports/daftar_register.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <functional>

namespace daftar_register_test {
namespace {

using namespace reports;
using ledger::report::Laporan;
using ledger::report::Rekaman;

// The texts of one control down every page, in order.
QStringList kolom(const Rekaman& r, const QString& nama) {
    // A control printed once per row gives one text per row, so comparing this list checks both
    // the selection and the order. A name found on no page gives an empty list.
    QStringList out;
    for (const auto& h : r.halaman)
        for (const auto& b : h)
            if (b.nama == nama) out << b.teks;
    return out;
}

// One set of rows serves all the tests, and many rows are near misses that some list has to leave
// out. A row added or changed here can therefore shift the expected keys and sums of several tests
// at once.
class DaftarRegister : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        penabung("T1", "t", "a", 100);
        penabung("T2", "t", "pa", 50);
        // Same status as T2 but a zero balance, so the passive list has to stop at T2.
        penabung("T3", "t", "pa", 0);
        penabung("T4", "t", "ta", 10);
        penabung("D1", "d", "a", 1000);
        penabung("D2", "d", "ta", 1000);
        // The fax values run against the key order: sorted by fax, W2 (001) comes before W1 (002).
        // W3 shares 001 but has no balance, so it must be missing from both the rows and the sums.
        penabung("W1", "w", "a", 300).fax("002").batas_kredit(100).simpan();
        penabung("W2", "w", "a", 200).fax("001").batas_kredit(50).simpan();
        penabung("W3", "w", "a", 0).fax("001").batas_kredit(50).simpan();
        // One month's interest of L1 and L2 is 15,000; L6's is 2.5, which
        // the long conversion takes to 2.
        pinjaman("L1", "f", "a", 1000000, 1.5, 15000, 500000).kota("M02").set("shu", 100).set("status3", "2").simpan();
        // One above the month's 15,000, so L2 is in arrears, while L1, at exactly 15,000, is not.
        pinjaman("L2", "f", "a", 1000000, 1.5, 15001, 400000).kota("M01").set("status3", "").simpan();
        pinjaman("L3", "f", "a", 1000000, 1.5, 99999, 0).set("status3", "1").simpan();
        // Inactive, yet with a SHU and a large interest figure: the SHU footer must stay at 300,
        // not 350, and the arrears list must skip it.
        pinjaman("L4", "f", "ta", 1000000, 1.5, 99999, 0).set("shu", 50).simpan();
        pinjaman("L5", "rc", "a", 2000000, 1.0, 0, 1000000).kota("M01").set("shu", 200).set("status3", "1").simpan();
        // 5 at 50 percent is 2.5, taken to 2, and the 3 owed is above that. Rounding up to 3 would
        // drop L6 from the arrears list. Its null status3 must fall into the same class as L2's
        // empty string.
        pinjaman("L6", "f", "a", 5, 50, 3, 100).set("status3", QVariant()).simpan();
        jaminan("L1", "BELUM DIAMBIL", "");
        jaminan("L3", "BELUM DIAMBIL", "");
        jaminan("L2", "TELAH DIAMBIL", "Diambil ahli waris");
        jaminan("L5", "TELAH DIAMBIL", "Lunas");
        // Needs L2's row to be saved already. The handed-back list prints this email value in its
        // control named fax.
        conn().execute("UPDATE pelanggan SET fax = 'BPKB Motor', email = 'B 1234 XY / Budi' WHERE kode = 'L2'");
    }
    test::Penabung penabung(const QString& kode, const QString& jenis, const QString& status2, double saldo) {
        test::Penabung p(conn(), kode);
        p.nama("Penabung " + kode).jenis(jenis).status2(status2).tabungan(saldo).produk("P" + jenis);
        // A 'w' row is returned unsaved so that the caller can chain more fields, and is stored
        // only by the caller's own simpan().
        if (jenis != "w") p.simpan();
        return p;
    }
    // Returns the row unsaved, so each call has to end in simpan(). The method is kept in
    // keterangan, the plafond in batas_kredit and the interest owed in totalbunga.
    test::Pinjaman pinjaman(const QString& kode, const QString& metode, const QString& status2, double plafond,
                            double bunga, double tagihan, double sisa) {
        test::Pinjaman p(conn(), kode);
        p.nama("Peminjam " + kode).status2(status2).pinjaman(sisa);
        p.set("keterangan", metode).set("batas_kredit", plafond).set("bunga", bunga).set("totalbunga", tagihan);
        p.set("tgl_registrasi", "2024-01-15").set("ke", 3);
        return p;
    }
    void jaminan(const QString& kode, const QString& status, const QString& catatan) {
        conn().execute("INSERT INTO jaminan (kode_pinjaman, s_barang, s_keterangan) VALUES (?, ?, ?)",
                       {kode, status, catatan});
    }
    // Runs a procedure with callbacks that do nothing. A procedure that returns no report becomes
    // an exception, which fails the test. The Konteks is local, so the report outlives it and is
    // drawn after it is gone.
    Laporan jalankan(std::optional<Laporan> (*prosedur)(Konteks&)) {
        Konteks k{conn(), [](int, int) {}, [](const QString&) {}, {}};
        std::optional<Laporan> lap = prosedur(k);
        if (!lap) throw std::runtime_error("no report");
        return std::move(*lap);
    }
};

TEST_F(DaftarRegister, EachListSelectsItsRowsInItsOrder) {
    struct Kasus {
        const char* kode;
        std::optional<Laporan> (*prosedur)(Konteks&);
        const char* field;
        QStringList harap;
    };
    const Kasus kasus[] = {
        {"c1 every activity flag", tampil_daftar_penabung, "kode", {"T1", "T2", "T3", "T4"}},
        {"c2 active deposits", tampil_daftar_berjangka, "Text31", {"D1"}},
        {"c3 inactive deposits", tampil_penabung_pasif, "Text31", {"D2"}},
        {"c6 passive with a balance", tampil_saldo_pasif, "kode", {"T2"}},
        {"c41 by member, no zero balance", tampil_saldo_wajib, "kode", {"W2", "W1"}},
        {"d1 closed loans too", tampil_daftar_peminjam, "kode", {"L1", "L2", "L3", "L4", "L5", "L6"}},
        {"d4 active", tampil_jaminan_aktif, "kode", {"L1", "L2", "L3", "L5", "L6"}},
        {"d5 inactive", tampil_jaminan_tidak_aktif, "kode", {"L4"}},
        {"d8 above one month, halves to even", tampil_tunggakan_bunga_flat, "kode", {"L2", "L6"}},
        {"d10 active with SHU by member", tampil_shu_pinjaman, "kode", {"L5", "L1"}},
        {"d17 collateral held", tampil_jaminan_masuk, "kode", {"L1", "L3"}},
        {"d18 collateral handed back", tampil_jaminan_keluar, "kode", {"L2", "L5"}},
    };
    for (const Kasus& k : kasus) {
        Laporan lap = jalankan(k.prosedur);
        const Rekaman r = lap.rekam();
        // The whole list is compared, so a missing row, an extra row or a wrong order each fails,
        // with the case's label in the message.
        EXPECT_EQ(kolom(r, k.field), k.harap) << k.kode;
        EXPECT_FALSE(r.teks(0, "Label2").isEmpty()) << k.kode << ": the cooperative's name";
    }
}

TEST_F(DaftarRegister, FootersSumTheirColumns) {
    Rekaman r = jalankan(tampil_saldo_wajib).rekam();
    // 300 + 200 saved less the 100 + 50 of batas_kredit is 350. W3's 50 would show here if its row
    // were selected.
    EXPECT_EQ(r.teks(0, "sumwajib"), "350");
    EXPECT_EQ(r.teks(0, "sumbatas_kredit"), "150");
    EXPECT_EQ(r.teks(0, "sumtabungan"), "500");
    r = jalankan(tampil_tunggakan_bunga_flat).rekam();
    EXPECT_EQ(kolom(r, "JBunga"), QStringList({"15.000", "2"}));
    EXPECT_EQ(kolom(r, "angsuran"), QStringList({"3,00", "3,00"}));
    // 15,001 of L2 and 3 of L6: the sum is of the interest owed, not of the one-month figures in
    // JBunga.
    EXPECT_EQ(r.teks(0, "sumtotalbunga"), "15.004");
    r = jalankan(tampil_shu_pinjaman).rekam();
    EXPECT_EQ(r.teks(0, "sumshu"), "300");
}

TEST_F(DaftarRegister, EmptyTablesShowHeadingsAndZeroTotals) {
    conn().execute("DELETE FROM pemasok");
    conn().execute("DELETE FROM pelanggan");
    for (auto* p : {tampil_saldo_pasif, tampil_tunggakan_bunga_flat, tampil_kolektibilitas}) {
        Laporan lap = jalankan(p);
        const Rekaman r = lap.rekam();
        // With no rows there must still be exactly one page, since the headings and totals are
        // printed on it.
        ASSERT_EQ(r.halaman.size(), 1u);
        EXPECT_EQ(lap.data().baris(), 0);
    }
    const Rekaman r = jalankan(tampil_saldo_pasif).rekam();
    EXPECT_EQ(r.teks(0, "hdrtabungan"), "Saldo");
    EXPECT_EQ(r.teks(0, "sumtabungan"), "0");
}

// The handed-back list runs first on purpose: if its captions stayed behind in anything the lists
// share, the two runs after it would show them.
TEST_F(DaftarRegister, HandedBackCollateralRelabelsOnlyItsOwnRun) {
    const Rekaman keluar = jalankan(tampil_jaminan_keluar).rekam();
    EXPECT_EQ(keluar.teks(0, "Label4"), "Daftar Jaminan Pinjaman Keluar");
    EXPECT_EQ(keluar.teks(0, "Label13"), "No. Jaminan / Atas Nama");
    EXPECT_EQ(keluar.teks(0, "Label5"), "Keterangan");
    // The collateral text stands under a number format and prints as written.
    EXPECT_EQ(kolom(keluar, "fax").value(0), "B 1234 XY / Budi");
    // Here the email control carries the note from the jaminan row, not the email column set for
    // L2.
    EXPECT_EQ(kolom(keluar, "email"), QStringList({"Diambil ahli waris", "Lunas"}));
    const Rekaman tidak_aktif = jalankan(tampil_jaminan_tidak_aktif).rekam();
    EXPECT_EQ(tidak_aktif.teks(0, "Label4"), "Daftar Jaminan Peminjam Tidak Aktif");
    EXPECT_EQ(tidak_aktif.teks(0, "Label13"), "Jaminan");
    EXPECT_EQ(tidak_aktif.teks(0, "Label5"), "No. Jaminan / Atas anama");
    EXPECT_EQ(jalankan(tampil_jaminan_masuk).rekam().teks(0, "Label4"), "Daftar Jaminan Pinjaman Masuk");
}

// The empty class holds L2 and L6, class 1 holds L3 and L5, and class 2 holds L1. Each loan adds
// its balance less the interest owed, so L3, with no balance left, lowers its class by 99,999. The
// inactive L4 is in no sum.
TEST_F(DaftarRegister, CollectibilityClassesSumThePrincipalEmptyClassFirst) {
    const Rekaman r = jalankan(tampil_kolektibilitas).rekam();
    EXPECT_EQ(kolom(r, "txtKelas"), QStringList({"", "1", "2"}));
    // 400,000 - 15,001 + 100 - 3; 1,000,000 + 0 - 99,999; 500,000 - 15,000.
    EXPECT_EQ(kolom(r, "sumKelas"), QStringList({"385.096,00", "900.001,00", "485.000,00"}));
    EXPECT_EQ(r.teks(0, "sumTotal"), "1.770.097,00");
    // Only the class sums are printed; no loan has a line of its own.
    EXPECT_TRUE(kolom(r, "kode").isEmpty());
}

}  // namespace
}  // namespace daftar_register_test
