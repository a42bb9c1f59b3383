// Loan products: the entry checks, the list, the rewrite of a product's loans
// on a rename or change of method (and of no other loan), its atomicity, and
// deletion while loans use the product.
#include "loans/produkp.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace produkp_test {
namespace {

using loans::IsianProdukP;
using loans::Metode;

class ProdukPTest : public test::DbTest {
protected:
    // Products are written straight to the table without the entry checks, so a test can start
    // from a savings product too.
    void produk(const char* kode, const char* nama, const char* jenis) {
        test::Produk(conn(), kode, nama).jenis(jenis).bunga(0).saldo(0).link("01.1202").simpan();
    }
    // A loan holds its product's name, not its code. That is why a rename must rewrite loans and
    // why deletion has to search by name.
    void pinjaman(const char* kode, const char* produk, const char* keterangan, const char* status2 = "a") {
        test::Pinjaman(conn(), kode)
            .nama("B")
            .perkiraan(produk)
            .set("keterangan", keterangan)
            .status2(status2)
            .set("batas_kredit", 1000000)
            .pinjaman(500000)
            .set("bunga", 1.5)
            .set("waktu", 12)
            .simpan();
    }
    // Each loan as "code:method:product:amount:outstanding".
    QStringList pinjaman_semua() {
        QStringList out;
        auto q = conn().query("SELECT kode, keterangan, perkiraan, batas_kredit, pinjaman FROM pelanggan ORDER BY kode");
        // Amounts are printed in full without decimals, 1000000 and not 1e+06, so a rewrite that
        // touched them would change the text.
        while (q.next())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(q.text("kode"), q.text("keterangan"), q.text("perkiraan"))
                       .arg(q.value(3).toDouble(), 0, 'f', 0)
                       .arg(q.value(4).toDouble(), 0, 'f', 0);
        return out;
    }
    // The refusal's text and field, or "" when nothing is refused.
    static QString tolakan(const std::function<void()>& fn, QString* kolom = nullptr) {
        // Only a UserError counts as a refusal; another exception passes through and fails the
        // test. The field name is set on a refusal alone, and otherwise keeps what it held.
        try {
            fn();
        } catch (const core::UserError& e) {
            if (kolom) *kolom = e.kolom();
            return e.text();
        }
        return {};
    }
    // Savings products are counted too, so tests that add one expect it in the number.
    int jumlah_produk() { return conn().scalar("SELECT COUNT(*) FROM produk").toInt(); }
};

TEST_F(ProdukPTest, SimpanStoresTheProductWithItsMethod) {
    produk("TAB01", "Tabungan Sukarela", "Tabungan");
    // Spaces around code and name are removed before storing. PJ02 is saved ahead of PJ01 so that
    // the order of the list is seen to come from the code.
    loans::simpan_produk_pinjaman(conn(), {" PJ02 ", " Pinjaman Anuitas ", "10", "25000000", Metode::Anuitas, "01.1204"});
    loans::simpan_produk_pinjaman(conn(), {"PJ01", "Tanpa Jasa", "0", "0", Metode::TanpaBunga, "01.1205"});
    const auto list = loans::daftar_produk_pinjaman(conn());
    ASSERT_EQ(list.size(), 2u) << "savings products stay out of the list";
    EXPECT_EQ(list[0].kode, "PJ01");
    EXPECT_EQ(list[0].jenis, "TANPA BUNGA");
    EXPECT_EQ(list[1].kode, "PJ02");
    EXPECT_EQ(list[1].nama, "Pinjaman Anuitas");
    EXPECT_EQ(list[1].jenis, "ANUITAS");
    EXPECT_DOUBLE_EQ(list[1].bunga, 10);
    EXPECT_DOUBLE_EQ(list[1].saldo, 25000000);
    EXPECT_EQ(list[1].link, "01.1204");
}

// Each case spoils one field and names the field that should get the focus, so a check that fires
// for the wrong reason is noticed.
TEST_F(ProdukPTest, SimpanRefusesBadInputBeforeWritingAnything) {
    produk("TAB01", "Tabungan Sukarela", "Tabungan");
    struct Kasus {
        IsianProdukP isian;
        const char* kolom;
        const char* pesan;
    } kasus[] = {
        {{"PJ01", " ", "0", "0", Metode::Flat, "01.1202"}, "nama",
         "Nama produk pinjaman tidak boleh kosong !"},
        {{"PJ01", "Flat", "0", "0", Metode::Flat, ""}, "pno", "Nomor Perkiraan tidak boleh kosong !"},
        {{"PJ01", "Flat", "0", "0", Metode::Flat, "-"}, "pno", "Nomor Perkiraan tidak boleh kosong !"},
        {{"PJ01", "Flat", "1.2.3", "0", Metode::Flat, "01.1202"}, "Text1",
         "Simpanan % dari Jasa Pinjaman harus berupa angka, tidak boleh minus !"},
        {{"PJ01", "Flat", "-", "0", Metode::Flat, "01.1202"}, "Text1",
         "Simpanan % dari Jasa Pinjaman harus berupa angka, tidak boleh minus !"},
        {{"PJ01", "Flat", "-5", "0", Metode::Flat, "01.1202"}, "Text1",
         "Simpanan % dari Jasa Pinjaman harus berupa angka, tidak boleh minus !"},
        {{"PJ01", "Flat", "0", "", Metode::Flat, "01.1202"}, "Text2",
         "Batas Plafond harus berupa angka, tidak boleh minus !"},
        {{"PJ01", "Flat", "0", "-1", Metode::Flat, "01.1202"}, "Text2",
         "Batas Plafond harus berupa angka, tidak boleh minus !"},
        {{" ", "Flat", "0", "0", Metode::Flat, "01.1202"}, "kode", "Kode produk tidak boleh kosong !"},
        {{"tab01", "Flat", "0", "0", Metode::Flat, "01.1202"}, "kode",
         "Kode tersebut sudah dipakai,\n     Cari kode yang lain! "},
        {{"PJ01", "TABUNGAN sukarela", "0", "0", Metode::Flat, "01.1202"}, "nama",
         "Nama tersebut sudah dipakai,\n     Cari nama yang lain! "},
    };
    // The last two cases collide with the savings product in another letter case: codes and names
    // must be unique over the whole table, not just among loan products. An account of "-" is
    // refused like an empty one, being what the form shows before a choice.
    for (const auto& k : kasus) {
        QString kolom;
        EXPECT_EQ(tolakan([&] { loans::simpan_produk_pinjaman(conn(), k.isian); }, &kolom), k.pesan) << k.pesan;
        EXPECT_EQ(kolom, k.kolom) << k.pesan;
    }
    // The savings product alone remains, so none of the refused entries was stored.
    EXPECT_EQ(jumlah_produk(), 1);
}

// A share above 100 % would move more than the whole interest into savings
// and credit income below zero in every run: refused at "Simpan" and
// "Update" alike, nothing written. 100 % itself is the whole interest.
TEST_F(ProdukPTest, AShareAboveAHundredPercentIsRefused) {
    const QString pesan = "Simpanan % dari Jasa Pinjaman tidak boleh lebih dari 100 !";
    QString kolom;
    EXPECT_EQ(tolakan([&] { loans::simpan_produk_pinjaman(conn(), {"PJ01", "Flat", "150", "0", Metode::Flat, "01.1202"}); },
                      &kolom),
              pesan);
    EXPECT_EQ(kolom, "Text1");
    // A decimal comma passes as a number: the refusal is about the limit, not about the form of
    // the input.
    EXPECT_EQ(tolakan([&] { loans::simpan_produk_pinjaman(conn(), {"PJ01", "Flat", "100,01", "0", Metode::Flat, "01.1202"}); }),
              pesan);
    EXPECT_EQ(jumlah_produk(), 0);
    // The limit itself is allowed, and this product then serves as the unchanged state for the
    // refused update below.
    loans::simpan_produk_pinjaman(conn(), {"PJ01", "Flat", "100", "0", Metode::Flat, "01.1202"});
    EXPECT_DOUBLE_EQ(loans::baca_produk_pinjaman(conn(), "PJ01")->bunga, 100);

    EXPECT_EQ(tolakan([&] { loans::ubah_produk_pinjaman(conn(), {"PJ01", "Flat", "150", "0", Metode::Flat, "01.1202"}); },
                      &kolom),
              pesan);
    EXPECT_EQ(kolom, "Text1");
    EXPECT_DOUBLE_EQ(loans::baca_produk_pinjaman(conn(), "PJ01")->bunga, 100);
}

TEST_F(ProdukPTest, UpdateCarriesRenameAndMethodToEveryLoanOfTheProductOnly) {
    produk("PJ01", "Pinjaman Flat", "FLAT");
    produk("PJ02", "Pinjaman Lain", "FLAT");
    pinjaman("L1", "Pinjaman Flat", "f");
    pinjaman("L2", "Pinjaman Flat", "f", "ta");  // inactive loans follow too
    pinjaman("L3", "Pinjaman Lain", "f");
    // The return value is the number of loans rewritten: L1 and L2 bear the old name, L3 belongs
    // to another product.
    EXPECT_EQ(loans::ubah_produk_pinjaman(conn(), {"PJ01", "Pinjaman Menurun", "5", "9000000", Metode::Efektif, "01.1203"}),
              2);
    // Name and method change while the amount lent and the outstanding stay, since the product's
    // new plafond of 9,000,000 does not reach existing loans.
    EXPECT_EQ(pinjaman_semua(), QStringList({"L1:mn:Pinjaman Menurun:1000000:500000",
                                             "L2:mn:Pinjaman Menurun:1000000:500000", "L3:f:Pinjaman Lain:1000000:500000"}));
    const auto p = loans::baca_produk_pinjaman(conn(), "PJ01");
    EXPECT_EQ(p->nama, "Pinjaman Menurun");
    EXPECT_EQ(p->jenis, "EFEKTIF");
    EXPECT_DOUBLE_EQ(p->bunga, 5);
    EXPECT_DOUBLE_EQ(p->saldo, 9000000);
    EXPECT_EQ(p->link, "01.1203");

    // A change of method alone keeps every loan's product name.
    loans::ubah_produk_pinjaman(conn(), {"PJ01", "Pinjaman Menurun", "5", "0", Metode::RC, "01.1206"});
    EXPECT_EQ(pinjaman_semua(), QStringList({"L1:rc:Pinjaman Menurun:1000000:500000",
                                             "L2:rc:Pinjaman Menurun:1000000:500000", "L3:f:Pinjaman Lain:1000000:500000"}));
}

TEST_F(ProdukPTest, UpdateRefusesADuplicateNameInAnyCaseAndAProductThatIsGone) {
    produk("PJ01", "Pinjaman Flat", "FLAT");
    produk("TAB01", "Tabungan Sukarela", "Tabungan");
    pinjaman("L1", "Pinjaman Flat", "f");
    QString kolom;
    // The last two are the product's own name in other letters. They are refused as well: only the
    // exact stored spelling passes as unchanged.
    for (const char* nama : {"Tabungan Sukarela", "TABUNGAN SUKARELA", "PINJAMAN FLAT", "pinjaman flat"}) {
        EXPECT_EQ(tolakan([&] { loans::ubah_produk_pinjaman(conn(), {"PJ01", nama, "0", "0", Metode::RC, "01.1202"}); },
                          &kolom),
                  "Nama produk ada yang sama !")
            << nama;
        EXPECT_EQ(kolom, "nama");
    }
    // The update asked for RC, so the loan still at "f" shows that the refusal came before the
    // loans were rewritten.
    EXPECT_EQ(pinjaman_semua(), QStringList({"L1:f:Pinjaman Flat:1000000:500000"}));
    EXPECT_EQ(loans::baca_produk_pinjaman(conn(), "PJ01")->jenis, "FLAT");

    EXPECT_EQ(tolakan([&] {
                  // No product has this code. The update must say so rather than create one or
                  // report zero loans.
                  loans::ubah_produk_pinjaman(conn(), {"PJ09", "X", "0", "0", Metode::RC, "01.1202"});
              }),
              loans::pesan_produk_pinjaman_hilang());
    EXPECT_EQ(tolakan([&] {
                  loans::ubah_produk_pinjaman(conn(), {"TAB01", "X", "0", "0", Metode::RC, "01.1202"});
              }),
              loans::pesan_produk_pinjaman_hilang())
        << "a savings product is no loan product";
    EXPECT_EQ(tolakan([&] {
                  // Code and name are in order here, so the refusal can only come from the share.
                  loans::ubah_produk_pinjaman(conn(), {"PJ01", "Pinjaman Flat", "1.2.3", "0", Metode::RC, "01.1202"});
              }),
              "Simpanan % dari Jasa Pinjaman harus berupa angka, tidak boleh minus !");
    EXPECT_EQ(pinjaman_semua(), QStringList({"L1:f:Pinjaman Flat:1000000:500000"}));
}

TEST_F(ProdukPTest, AFailureAfterTheLoanRewriteLeavesLoansAndProductAsTheyWere) {
    produk("PJ01", "Pinjaman Flat", "FLAT");
    pinjaman("L1", "Pinjaman Flat", "f");
    // The product row is written after the loans: holding it fails the update
    // with the loans already rewritten inside the transaction.
    test::tahan(conn(), "produk", "UPDATE");
    // Which error is raised does not matter here, only that the update fails.
    EXPECT_ANY_THROW(loans::ubah_produk_pinjaman(conn(), {"PJ01", "Pinjaman Baru", "0", "0", Metode::Anuitas, "01.1204"}));
    // The loan has its old name and method back, so the rewrite and the product row succeed or
    // fail together. Otherwise the loan would bear a name that no product has.
    EXPECT_EQ(pinjaman_semua(), QStringList({"L1:f:Pinjaman Flat:1000000:500000"}));
    EXPECT_EQ(loans::baca_produk_pinjaman(conn(), "PJ01")->nama, "Pinjaman Flat");
}

TEST_F(ProdukPTest, HapusRefusedWhileALoanUsesTheProduct) {
    produk("PJ01", "Pinjaman Flat", "FLAT");
    produk("PJ02", "Pinjaman RC", "RC");
    // The loan is inactive and spells the name in capitals, and still counts as a use: neither
    // status nor letter case frees the product.
    pinjaman("L1", "PINJAMAN FLAT", "f", "ta");
    EXPECT_EQ(tolakan([&] { loans::hapus_produk_pinjaman(conn(), "PJ01"); }),
              "Produk tidak dapat dihapus, karena masih dipakai oleh data peminjam !");
    EXPECT_EQ(jumlah_produk(), 2);
    // False tells the caller that products remain, here PJ01; true below means the table is now
    // empty. Neither reports a failure, which comes as a refusal.
    EXPECT_FALSE(loans::hapus_produk_pinjaman(conn(), "PJ02"));
    // Deleting the same product again is refused as gone, not passed over in silence.
    EXPECT_EQ(tolakan([&] { loans::hapus_produk_pinjaman(conn(), "PJ02"); }), loans::pesan_produk_pinjaman_hilang());
    // With the loans removed nothing refers to PJ01 any longer, so the deletion refused above goes
    // through.
    conn().exec("DELETE FROM pelanggan");
    EXPECT_TRUE(loans::hapus_produk_pinjaman(conn(), "PJ01")) << "the last product of the table";
    EXPECT_EQ(jumlah_produk(), 0);
}

}  // namespace
}  // namespace produkp_test
