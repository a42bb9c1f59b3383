// The savings-run kit: which ledger account a product's total posts on for
// each kind of run, the order and cents of the totals, and the check that
// names every account a journal may not name.
#include "ledger/jurnal.h"
#include "savings/jalan_simpanan.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace jalan_simpanan_test {
namespace {

using namespace savings;

// Seeds two products of different kinds, each linked to its own account, plus two linking accounts
// that neither product uses.
class JalanSimpananTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::Bagan(conn())
            .kosong()
            .detail("02.110", "HUTANG", 0, "Tabungan A")
            .detail("02.130", "HUTANG", 0, "Wajib A")
            .detail("02.190", "HUTANG", 0, "Simpanan Sukarela")
            .detail("02.200", "HUTANG", 0, "Simpanan Wajib");
        // Since no product links to 02.190 or 02.200, the account on an expected line tells
        // whether it came from the product or from penghubung.
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.190', 'Sukarela'), "
                       "('ag', '02.200', 'Wajib')");
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").link("02.110").simpan();
        test::Produk(conn(), "W1", "Wajib A").jenis("Wajib").link("02.130").simpan();
    }
};

TEST_F(JalanSimpananTest, ProductTotalsPostOnTheirAccountOrTheKindsLinkingAccount) {
    const ProdukSimpanan produk = ProdukSimpanan::baca(conn());
    const struct {
        KelompokRun kelompok;
        QStringList baris;
    } kasus[] = {
        {KelompokRun::Sukarela, {"02.110 0/100.01", "02.190 0/0.3", "02.190 0/5"}},
        {KelompokRun::Wajib, {"02.200 0/100.01", "02.130 0/0.3", "02.200 0/5"}},
    };
    for (const auto& k : kasus) {
        // A Sukarela run keeps Tab A on its own 02.110 and sends Wajib A and the unknown Hilang to
        // 02.190; a Wajib run keeps Wajib A on 02.130 and sends the other two to 02.200.
        TotalProduk t(conn(), produk, k.kelompok);
        // A name without regard to case and blanks; a product nobody has.
        t.tambah(" tab a", 10000);
        t.tambah("Wajib A", 10);
        t.tambah("Tab A", 1);
        t.tambah("Hilang", 500);
        t.tambah("WAJIB A", 20);
        // 10000 + 10 + 1 + 500 + 20 cents. The lines keep the order of first appearance: Tab A
        // 10001, Wajib A 30, Hilang 500.
        EXPECT_EQ(t.total_sen(), 10531);
        std::vector<ledger::BarisJurnal> baris;
        t.tambah_baris(baris, ledger::Sisi::Kredit);
        QStringList ringkas;
        for (const auto& b : baris)
            ringkas << QStringLiteral("%1 %2/%3").arg(b.perkiraan).arg(b.debet).arg(b.kredit);
        EXPECT_EQ(ringkas, k.baris);
    }

    // Without 'ag' a Wajib run still resolves Wajib A, which has its own link, but must refuse Tab
    // A.
    conn().execute("DELETE FROM penghubung WHERE kode = 'ag'");
    TotalProduk t(conn(), produk, KelompokRun::Wajib);
    EXPECT_EQ(t.akun("Wajib A").perkiraan, "02.130");
    try {
        t.akun("Tab A");
        ADD_FAILURE() << "a missing linking account passed";
    } catch (const ledger::JurnalDitolak& e) {
        EXPECT_EQ(e.text(), "Data tidak ditemukan : ag");
    }
}

TEST_F(JalanSimpananTest, AccountCheckNamesEveryOffenderOnce) {
    conn().execute("UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '02.130'");
    periksa_akun_run(conn(), {"02.110", "02.190"});
    try {
        // The trailing blank makes "02.130 " a repeat of the first code, so it adds no third
        // message line.
        periksa_akun_run(conn(), {"02.130", "02.110", "09.999", "02.130 "});
        ADD_FAILURE() << "not refused";
    } catch (const ledger::JurnalDitolak& e) {
        EXPECT_EQ(e.text(), "Perkiraan 02.130 bukan perkiraan detail, tidak dapat dijurnal !\n"
                            "Data tidak ditemukan : 09.999");
    }
}

}  // namespace
}  // namespace jalan_simpanan_test
