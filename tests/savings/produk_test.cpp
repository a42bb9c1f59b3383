// Savings products: entry checks, uniqueness across savings and loan
// products, the cascade of an update into the accounts, deletion, and the
// chart's refusal to delete an account a product or an account uses.
#include "ledger/coa.h"
#include "savings/produk.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace produk_test {
namespace {

using savings::IsianProduk;
using savings::JenisProduk;

// Checks the product functions straight on the database, with no form involved. The helpers plant
// products and accounts through the builders, which skip the entry checks, and a test then calls a
// savings function and reads the rows back. Refusals arrive as core::UserError, which tolakan()
// turns into a plain text to compare, along with the name of the box at fault.
class ProdukTest : public test::DbTest {
protected:
    // Writes the row without any entry check, so tests can also plant loan kinds such as "FLAT"
    // and run into the unique indexes. The link is fixed at 02.1101, which the chart test depends
    // on.
    void produk(const char* kode, const char* nama, const char* jenis, double bunga = 1, double saldo = 0) {
        test::Produk(conn(), kode, nama).jenis(jenis).bunga(bunga).saldo(saldo).link("02.1101").simpan();
    }
    // The product is given by its name, as the accounts store it, not by its code.
    void akun(const char* kode, const char* produk, const char* jenis, const char* status2 = "a") {
        test::Penabung(conn(), kode).nama("A").jenis(jenis).produk(produk).status2(status2).simpan();
    }
    QString kolom(const char* sql, const QVariantList& p = {}) { return conn().scalar(sql, p).toString(); }
    // Gives each account as "code:kind:product" in code order, so one comparison covers the
    // accounts that should change and those that should not.
    QStringList akun_produk() {
        QStringList out;
        auto q = conn().query("SELECT kode, jenis, produk FROM pemasok ORDER BY kode");
        while (q.next()) out << q.text("kode") + ":" + q.text("jenis") + ":" + q.text("produk");
        return out;
    }
    // The refusal's text (and field, for a product refusal), or "" when nothing is refused.
    static QString tolakan(const std::function<void()>& fn, QString* kolom = nullptr) {
        try {
            fn();
        } catch (const core::UserError& e) {
            if (kolom) *kolom = e.kolom();
            return e.text();
        }
        return {};
    }
};

TEST_F(ProdukTest, SimpanStoresTheKindAndLocksAMinimumOnlyForVoluntaryProducts) {
    const struct {
        JenisProduk jenis;
        const char* bunga;
        const char* jenis_tersimpan;
        double bunga_tersimpan, saldo;
    } cases[] = {
        {JenisProduk::Sukarela, "0.125", "Tabungan", 0.125, 25000},  // the point is a decimal point, not grouping
        {JenisProduk::Berjangka, "6", "Deposito", 6, 0},
        {JenisProduk::Wajib, "50000", "Wajib", 50000, 0},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Numbers the products P1 to P3, since a repeated code or name would be refused.
        const QString kode = QString("P%1").arg(++i);
        // The spaces around code and name are there to be trimmed. The lock is "25000" for all
        // three kinds, yet only the voluntary product is expected to keep it; the others store 0.
        savings::simpan_produk(conn(), {" " + kode + " ", " Produk " + kode + " ", c.bunga, "25000", c.jenis, "02.1101"});
        const auto p = savings::baca_produk(conn(), kode);
        ASSERT_TRUE(p) << kode.toStdString();
        EXPECT_EQ(p->nama, "Produk " + kode) << "stored trimmed";
        EXPECT_EQ(p->jenis, c.jenis_tersimpan);
        EXPECT_DOUBLE_EQ(p->bunga, c.bunga_tersimpan);
        EXPECT_DOUBLE_EQ(p->saldo, c.saldo);
        EXPECT_EQ(p->link, "02.1101");
    }
}

TEST_F(ProdukTest, BadRatesAndLocksAreRefusedBeforeAnythingIsWritten) {
    // kolom is the name of the form's box at fault: Text1 for the rate, Text2 for the lock. "-"
    // and "." hold no digit, so they are refused as not a number and not as zero. A time deposit's
    // lock is still checked for a minus, although that kind ends up storing 0.
    const struct {
        const char* bunga;
        const char* saldo;
        JenisProduk jenis;
        const char* kolom;
        const char* pesan;
    } cases[] = {
        {"0", "0", JenisProduk::Sukarela, "Text1", "Suku bunga tidak boleh nol !"},
        {"0.00", "0", JenisProduk::Wajib, "Text1", "Suku bunga tidak boleh nol !"},
        {"-", "0", JenisProduk::Sukarela, "Text1", "Suku bunga / nilai harus berupa angka !"},
        {".", "0", JenisProduk::Sukarela, "Text1", "Suku bunga / nilai harus berupa angka !"},
        {"", "0", JenisProduk::Sukarela, "Text1", "Suku bunga / nilai harus berupa angka !"},
        {"1", "-5", JenisProduk::Sukarela, "Text2", "Lock saldo tidak boleh dibawah nol (minus) !"},
        {"1", "-5", JenisProduk::Berjangka, "Text2", "Lock saldo tidak boleh dibawah nol (minus) !"},
        {"1", "-", JenisProduk::Sukarela, "Text2", "Lock saldo harus berupa angka !"},
        // A rate below zero takes interest out of every account at each run.
        {"-5", "0", JenisProduk::Sukarela, "Text1", "Suku bunga atau nilai tidak boleh minus !"},
        {"-0,25", "0", JenisProduk::Berjangka, "Text1", "Suku bunga atau nilai tidak boleh minus !"},
        {"-1.000", "0", JenisProduk::Wajib, "Text1", "Suku bunga atau nilai tidak boleh minus !"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a field name left by an earlier case cannot pass for this
        // one's.
        QString kolom;
        EXPECT_EQ(tolakan([&] { savings::simpan_produk(conn(), {"X", "X", c.bunga, c.saldo, c.jenis, "-"}); }, &kolom),
                  c.pesan)
            << c.bunga << " / " << c.saldo;
        EXPECT_EQ(kolom, c.kolom);
    }
    // A mandatory product keeps no lock, so a negative one is not looked at on entry.
    savings::simpan_produk(conn(), {"W", "W", "1000", "-5", JenisProduk::Wajib, "-"});
    // The one row is W, so none of the eleven refused entries was stored.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM produk").toInt(), 1);
}

TEST_F(ProdukTest, CodesAndNamesAreUniqueAcrossSavingsAndLoanProductsWhateverTheCase) {
    // Savings and loan products share the table produk and differ only in the kind, so a new
    // savings product can clash with a loan product's code or name.
    produk("TAB01", "Tabungan Umum", "Tabungan");
    produk("PJ01", "Pinjaman Flat", "FLAT");
    // Each duplicate differs from the stored text in case or by outer spaces, so both must be
    // evened out before comparing. A code or name made only of spaces counts as empty.
    const struct {
        const char* kode;
        const char* nama;
        const char* kolom;
        const char* pesan;
    } cases[] = {
        {" tab01 ", "Baru", "kode", "Kode tersebut sudah dipakai,\n     Cari kode yang lain! "},
        {"pj01", "Baru", "kode", "Kode tersebut sudah dipakai,\n     Cari kode yang lain! "},
        {"NEW", " TABUNGAN UMUM ", "nama", "Nama tersebut sudah dipakai,\n     Cari nama yang lain! "},
        {"NEW", "pinjaman flat", "nama", "Nama tersebut sudah dipakai,\n     Cari nama yang lain! "},
        {"  ", "Baru", "kode", "Kode produk tidak boleh kosong !"},
        {"NEW", " ", "nama", "Nama produk tidak boleh kosong !"},
    };
    for (const auto& c : cases) {
        QString kolom;
        EXPECT_EQ(tolakan([&] { savings::simpan_produk(conn(), {c.kode, c.nama, "1", "0", JenisProduk::Sukarela, "-"}); },
                          &kolom),
                  c.pesan)
            << c.kode << " / " << c.nama;
        EXPECT_EQ(kolom, c.kolom);
    }
    // Still the two planted products: no refused entry left a row.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM produk").toInt(), 2);
    EXPECT_TRUE(savings::kode_produk_terpakai(conn(), "Tab01"));
    EXPECT_TRUE(savings::nama_produk_terpakai(conn(), "pinjaman FLAT"));

    // On update the same holds for a rename onto a loan product's name, but the
    // product may keep its own name in another case.
    produk("TAB02", "Tabungan Pelajar", "Tabungan");
    // An update has its own message for a name already taken, unlike the one at entry.
    EXPECT_EQ(tolakan([&] {
                  savings::ubah_produk(conn(), {"TAB02", "PINJAMAN FLAT", "1", "0", JenisProduk::Sukarela, "-"});
              }),
              "Nama produk ada yang sama !");
    // The product's own row must be left out of the name check, or a change of case alone would be
    // refused as a duplicate.
    savings::ubah_produk(conn(), {"TAB02", "TABUNGAN PELAJAR", "1", "0", JenisProduk::Sukarela, "-"});
    EXPECT_EQ(kolom("SELECT nama FROM produk WHERE kode = 'TAB02'"), "TABUNGAN PELAJAR");
    // The unique indexes hold even where a check is skipped (another workstation).
    EXPECT_THROW(produk("X1", "tabungan umum", "Tabungan"), db::Error);
    EXPECT_THROW(produk("tab01", "Lain", "Tabungan"), db::Error);
}

TEST_F(ProdukTest, UpdateCarriesNameAndKindToEveryAccountOfTheProductOnly) {
    // akun is the whole account table expected after the update. A3 and B1 belong to other
    // products and must read the same in every case.
    const struct {
        const char* nama_baru;
        JenisProduk jenis;
        QStringList akun;
    } cases[] = {
        // Rename: the product's accounts, passive ones included, follow; others stay.
        {"Tabungan Plus", JenisProduk::Sukarela,
         {"A1:t:Tabungan Plus", "A2:t:Tabungan Plus", "A3:t:Tabungan O'Neil", "B1:d:Deposito"}},
        // Kind change without rename: every account becomes 'w', the passive one too.
        {"Tabungan Umum", JenisProduk::Wajib,
         {"A1:w:Tabungan Umum", "A2:w:Tabungan Umum", "A3:t:Tabungan O'Neil", "B1:d:Deposito"}},
        // Neither changes: `jenis` is still rewritten (a hand-edited 'x' is put right).
        {"Tabungan Umum", JenisProduk::Sukarela,
         {"A1:t:Tabungan Umum", "A2:t:Tabungan Umum", "A3:t:Tabungan O'Neil", "B1:d:Deposito"}},
    };
    for (const auto& c : cases) {
        // Each case starts again from the same products and accounts, as the one before has
        // renamed or changed them.
        conn().exec("DELETE FROM produk");
        conn().exec("DELETE FROM pemasok");
        produk("TAB01", "Tabungan Umum", "Tabungan");
        produk("TAB02", "Tabungan O'Neil", "Tabungan");  // a quote is plain text
        produk("DEP01", "Deposito", "Deposito");
        // Planted with a kind that matches no product, to show that the update rewrites it even
        // when neither name nor kind changes.
        akun("A1", "Tabungan Umum", "x");
        // Names the product in capitals and has status 'pa'; it must follow all the same, so the
        // match ignores case and status.
        akun("A2", "TABUNGAN UMUM", "t", "pa");
        akun("A3", "Tabungan O'Neil", "t");
        akun("B1", "Deposito", "d");
        const auto n = savings::ubah_produk(conn(), {"TAB01", c.nama_baru, "1.5", "0", c.jenis, "02.1101"});
        // The result counts the accounts carried along, here A1 and A2. It is 2 even in the case
        // that changes neither name nor kind.
        EXPECT_EQ(n, 2);
        EXPECT_EQ(akun_produk(), c.akun) << c.nama_baru;
        EXPECT_EQ(kolom("SELECT nama FROM produk WHERE kode = 'TAB01'"), c.nama_baru);
    }
    // Renaming the product with a quote in its name moves exactly its account.
    savings::ubah_produk(conn(), {"TAB02", "Tabungan O'Neil'; --", "1", "0", JenisProduk::Sukarela, "-"});
    EXPECT_EQ(akun_produk(), QStringList({"A1:t:Tabungan Umum", "A2:t:Tabungan Umum", "A3:t:Tabungan O'Neil'; --",
                                          "B1:d:Deposito"}));
}

TEST_F(ProdukTest, UpdateStoresRateLinkAndLockByKind) {
    produk("TAB01", "Tabungan Umum", "Tabungan", 0.5, 25000);
    // The lock box shows the stored lock formatted; it is read back as the same amount.
    savings::ubah_produk(conn(), {"TAB01", "Tabungan Umum", "0.75", "1.250.000,50", JenisProduk::Sukarela, "02.1102"});
    auto p = savings::baca_produk(conn(), "TAB01");
    EXPECT_DOUBLE_EQ(p->bunga, 0.75);
    EXPECT_DOUBLE_EQ(p->saldo, 1250000.5);
    EXPECT_EQ(p->link, "02.1102");
    // Changing to a time deposit drops the lock: "25000" is passed, 0 is stored.
    savings::ubah_produk(conn(), {"TAB01", "Tabungan Umum", "6", "25000", JenisProduk::Berjangka, "02.1102"});
    p = savings::baca_produk(conn(), "TAB01");
    EXPECT_EQ(p->jenis, "Deposito");
    EXPECT_DOUBLE_EQ(p->saldo, 0);
    // Update reads the lock for every kind.
    EXPECT_EQ(tolakan([&] {
                  savings::ubah_produk(conn(), {"TAB01", "Tabungan Umum", "1000", "-1", JenisProduk::Wajib, "-"});
              }),
              "Lock saldo tidak boleh dibawah nol (minus) !");
    EXPECT_EQ(tolakan([&] {
                  savings::ubah_produk(conn(), {"TAB01", "Tabungan Umum", "0", "0", JenisProduk::Wajib, "-"});
              }),
              "Suku bunga atau nilai tidak boleh nol !");
    EXPECT_EQ(tolakan([&] {
                  savings::ubah_produk(conn(), {"TAB01", "Tabungan Umum", "-5", "0", JenisProduk::Berjangka, "-"});
              }),
              "Suku bunga atau nilai tidak boleh minus !");
    // Still the 6 from the last accepted update, so the three refusals wrote nothing.
    EXPECT_DOUBLE_EQ(savings::baca_produk(conn(), "TAB01")->bunga, 6);
    // An unknown code is refused with an error and does not pass as an update of no rows.
    EXPECT_THROW(savings::ubah_produk(conn(), {"NONE", "X", "1", "0", JenisProduk::Wajib, "-"}), core::UserError);
}

TEST_F(ProdukTest, ARateAboveAHundredPercentAYearIsAskedAboutBeforeItIsSaved) {
    // A voluntary rate is per month: 8,5 x 12 = 102 % a year is asked about,
    // 8,33 x 12 = 99,96 % is not. A time deposit's rate is per year; a
    // mandatory product's figure is an amount, never asked about.
    const struct {
        const char* kode;
        const char* bunga;
        JenisProduk jenis;
        const char* pertanyaan;  // "" when none is asked
    } cases[] = {
        {"S1", "8,5", JenisProduk::Sukarela,
         "Suku jasa 8,5 % per bulan (102 % per tahun) melebihi 100 % setahun, ingin dilanjutkan ?"},
        {"S2", "8,33", JenisProduk::Sukarela, ""},
        {"D1", "1000", JenisProduk::Berjangka,
         "Suku jasa 1.000 % per tahun melebihi 100 % setahun, ingin dilanjutkan ?"},
        {"D2", "100", JenisProduk::Berjangka, ""},
        {"W1", "150000", JenisProduk::Wajib, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kode);
        QStringList ditanya;
        bool jawab = false;
        // Records every question and answers with the current value of jawab. It is captured by
        // reference, so setting jawab later changes the answer without a new callback.
        auto tanya = [&](const QString& t) {
            ditanya << t;
            return jawab;
        };
        const IsianProduk p{c.kode, c.kode, c.bunga, "0", c.jenis, "-"};
        const bool tinggi = *c.pertanyaan != 0;
        // The callback says No at this point, so a save that succeeds also shows that the answer
        // was not needed. The return value tells whether the product was stored.
        EXPECT_EQ(savings::simpan_produk(conn(), p, tanya), !tinggi) << "No stores nothing";
        EXPECT_EQ(savings::baca_produk(conn(), c.kode).has_value(), !tinggi);
        EXPECT_EQ(ditanya, tinggi ? QStringList{c.pertanyaan} : QStringList{});
        jawab = true;
        if (tinggi) EXPECT_TRUE(savings::simpan_produk(conn(), p, tanya)) << "Yes stores it";
        // By now the product exists in every case: saved at once when nothing was asked, or after
        // the Yes.
        ASSERT_TRUE(savings::baca_produk(conn(), c.kode).has_value());

        // An update asks the same; No leaves the product as it was.
        produk("U1", "Ubah", "Tabungan", 1);
        ditanya.clear();
        jawab = false;
        // The update returns an optional: empty after a No, otherwise the number of accounts
        // carried along. U1 has no accounts, so has_value() is tested and not the number.
        EXPECT_EQ(savings::ubah_produk(conn(), {"U1", "Ubah", c.bunga, "0", c.jenis, "-"}, tanya).has_value(), !tinggi);
        EXPECT_EQ(ditanya, tinggi ? QStringList{c.pertanyaan} : QStringList{});
        if (tinggi) EXPECT_DOUBLE_EQ(savings::baca_produk(conn(), "U1")->bunga, 1);
        // Makes room for the next case, which plants U1 again and would otherwise hit the unique
        // index.
        conn().execute("DELETE FROM produk WHERE kode = 'U1'");
    }
}

TEST_F(ProdukTest, AFailureInTheCascadeLeavesProductAndAccountsAsTheyWere) {
    produk("TAB01", "Tabungan Umum", "Tabungan", 0.5);
    akun("A1", "Tabungan Umum", "t");
    // From here on an UPDATE of pemasok fails, which stops the cascade at the accounts.
    test::tahan(conn(), "pemasok", "UPDATE");
    // Name, kind and rate all change, so each check below would catch a product row written
    // without its accounts. Accounts refer to the product by name, and a rename that reached only
    // one table would part them. Both writes must stand or fall together.
    EXPECT_ANY_THROW(savings::ubah_produk(conn(), {"TAB01", "Tabungan Baru", "2", "0", JenisProduk::Wajib, "-"}));
    const auto p = savings::baca_produk(conn(), "TAB01");
    EXPECT_EQ(p->nama, "Tabungan Umum");
    EXPECT_EQ(p->jenis, "Tabungan");
    EXPECT_DOUBLE_EQ(p->bunga, 0.5);
    EXPECT_EQ(akun_produk(), QStringList({"A1:t:Tabungan Umum"}));
}

TEST_F(ProdukTest, DeleteIsRefusedWhileAnAccountOrALoanNamesTheProduct) {
    produk("TAB01", "Tabungan Umum", "Tabungan");
    produk("PJ01", "Pinjaman Flat", "FLAT");
    // Capitals and status 'ta' make no difference: the account still counts as using the product.
    akun("A1", "TABUNGAN UMUM", "t", "ta");
    // A loan keeps its product's name in the field perkiraan, so the deletion has to look there as
    // well as in the savings accounts.
    test::Pinjaman(conn(), "L1").nama("B").perkiraan("Pinjaman Flat").simpan();
    const auto pesan = [&](const char* kode) { return tolakan([&] { savings::hapus_produk(conn(), kode); }); };
    EXPECT_EQ(pesan("TAB01"), "Produk tidak dapat dihapus, karena masih dipakai oleh data penabung !");
    EXPECT_EQ(pesan("PJ01"), "Produk tidak dapat dihapus, karena masih dipakai oleh data peminjam !");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM produk").toInt(), 2);

    conn().exec("DELETE FROM pemasok");
    // With the accounts gone the same deletion goes through; an empty text means nothing was
    // refused.
    EXPECT_EQ(pesan("TAB01"), "");
    EXPECT_EQ(pesan(""), "") << "no product chosen: nothing happens";
    EXPECT_FALSE(savings::baca_produk(conn(), "TAB01"));
    // What remains is PJ01, still held by its loan; the empty code deleted nothing.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM produk").toInt(), 1);
}

TEST_F(ProdukTest, TheListShowsSavingsProductsInCodeOrderWithTheirKinds) {
    // Planted out of code order, with a loan product among them, so the expected list shows both
    // the sorting and the leaving out of P1.
    produk("W1", "Wajib", "Wajib");
    produk("D1", "Deposito", "Deposito");
    produk("P1", "Pinjaman", "FLAT");
    produk("T1", "Tabungan", "Tabungan");
    QStringList out;
    for (const auto& p : savings::daftar_produk_simpanan(conn())) out << p.kode + ":" + savings::jenis_tampil(p.jenis);
    EXPECT_EQ(out, QStringList({"D1:Berjangka", "T1:Sukarela", "W1:Wajib/Pokok"}));
    // A kind that is none of the three savings kinds is still given a display text.
    EXPECT_EQ(savings::jenis_tampil("FLAT"), "Lain-lain");
    EXPECT_EQ(savings::jenis_pilihan("Deposito"), JenisProduk::Berjangka);
    // The way back from stored text to choice has a fallback too: text it does not know becomes
    // the mandatory kind.
    EXPECT_EQ(savings::jenis_pilihan("apa saja"), JenisProduk::Wajib);
}

TEST_F(ProdukTest, ChartAccountsUsedByAProductOrAnAccountAreNamedAsInUse) {
    // One account for each outcome: 02.1101 is linked by a product, 02.1102 is used by a savings
    // account, and 02.1103 is used by neither.
    test::Bagan(conn()).detail("02.1101", "HUTANG", 0, "Simpanan Sukarela").detail("02.1102", "HUTANG").detail("02.1103", "HUTANG");
    // The number is trimmed before the lookup. An unknown number gives "-", the same mark the
    // entry form shows when no account is linked.
    EXPECT_EQ(savings::nama_perkiraan(conn(), " 02.1101 "), "Simpanan Sukarela");
    EXPECT_EQ(savings::nama_perkiraan(conn(), "99"), "-");
    produk("TAB01", "Tabungan Umum", "Tabungan");  // link 02.1101
    // Sets the account's own chart number, apart from any product's link, so that the second
    // refusal has its own cause.
    test::Penabung(conn(), "A1").nama("A").set("perkiraan", "02.1102").simpan();
    const auto hapus = [&](const char* akun) { return tolakan([&] { ledger::hapus_perkiraan(conn(), akun); }); };
    EXPECT_EQ(hapus("02.1101"), "Akun perkiraan tidak dapat dihapus, karena dipakai oleh data produk");
    EXPECT_EQ(hapus("02.1102"), "Akun perkiraan tidak dapat dihapus, karena dipakai oleh data penabung");
    EXPECT_EQ(hapus("02.1103"), "");
    // Only 02.1103 is gone; the two refused accounts are still in the chart.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM coa WHERE perkiraan IN ('02.1101', '02.1102', '02.1103')").toInt(), 2);
}

}  // namespace

namespace {

// Needs no database, since the question is built from its argument alone, so it is a plain TEST
// without the fixture. The two spaces at the end belong to the text.
TEST(ProdukTeks, TheDeletionQuestionNamesWhoUsesTheProducts) {
    EXPECT_EQ(savings::tanya_hapus_produk("penabung"),
              "Anda yakin ingin menghapus data ini?, Jika nama Produk ini sudah pernah digunakan, Anda HARUS mengedit "
              "data penabung yang sudah pernah menggunakannya  ");
    EXPECT_EQ(savings::tanya_hapus_produk("peminjam"),
              "Anda yakin ingin menghapus data ini?, Jika nama Produk ini sudah pernah digunakan, Anda HARUS mengedit "
              "data peminjam yang sudah pernah menggunakannya  ");
}

}  // namespace
}  // namespace produk_test
