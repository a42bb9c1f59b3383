// The loan picker's reads: the list and its search, the transaction load per
// method with the interest-split values and their five checks, and the card
// load with its totals and status figures. Figures worked by hand.
#include "loans/pilih_pinjaman.h"

#include "core/setelan.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <QVariantMap>

namespace pilih_pinjaman_test {
namespace {

using loans::MuatKartu;
using loans::MuatTransaksi;
using loans::SplitPinjaman;

// A loan row; columns not named keep the table's defaults.
void pinjaman(db::Connection& c, const QVariantMap& kolom) {
    // The code is read from the map itself, so the map must hold a "kode" entry; a missing key
    // gives an empty value here, not an error.
    test::Pinjaman(c, kolom["kode"].toString()).set(kolom).simpan();
}

// A loan just paid out: the balance equals the credit limit and no interest is billed, so the
// outstanding principal is P until a test overrides "pinjaman" or "totalbunga". The product name
// in "perkiraan" is the one SplitTest gives a share to.
QVariantMap dasar(const QString& kode, const QString& metode, double P, double bunga, double waktu) {
    return {{"kode", kode},        {"nama", "Peminjam " + kode}, {"keterangan", metode}, {"batas_kredit", P},
            {"bunga", bunga},      {"waktu", waktu},             {"periode", "b"},       {"status2", "a"},
            {"perkiraan", "Produk Pinjaman"}, {"tgl_registrasi", "2024-01-15"}, {"pinjaman", P}};
}

// Takes the code from column 1 and keeps the order of the rows, so comparing the result checks the
// sorting as well.
QStringList kode(const std::vector<QVariantList>& rows) {
    QStringList out;
    for (const auto& b : rows) out << b[1].toString();
    return out;
}

// The two loaders unwrap the optional results of the functions under test, and the line writer
// fills the card table. Loans themselves are seeded through pinjaman() and dasar().
class PilihPinjamanTest : public test::DbTest {
protected:
    // EXPECT does not stop the test, so a loan not found falls back to an empty struct: the
    // comparisons after it fail instead of reading an empty optional. No way of loading is passed,
    // which means the load of a picked loan.
    MuatTransaksi transaksi(const QString& k) {
        auto t = loans::muat_transaksi(conn(), k);
        EXPECT_TRUE(t.has_value()) << k.toStdString();
        return t.value_or(MuatTransaksi{});
    }
    // Falls back like transaksi(). A card without visible lines throws before that, so the test
    // for this case calls muat_kartu itself.
    MuatKartu kartu(const QString& k) {
        auto m = loans::muat_kartu(conn(), k);
        EXPECT_TRUE(m.has_value()) << k.toStdString();
        return m.value_or(MuatKartu{});
    }
    // The balance after the line is passed in and not worked out, so the caller keeps the figures
    // consistent where that matters. Status "h" marks a reversed line, which the card leaves out.
    void baris(const QString& kode, const char* tanggal, const char* nomor, const char* ket, int ke, double debet,
               double kredit, double sisa, double pokok, double bunga, const char* status = "b") {
        test::KartuPinjaman(conn(), kode)
            .set("nama_pelanggan", "Peminjam")
            .tanggal(tanggal)
            .nomor(nomor)
            .set("keterangan", ket)
            .set("ke", ke)
            .debet(debet)
            .kredit(kredit)
            .set("sisa", sisa)
            .pokok(pokok)
            .bunga(bunga)
            .status(status)
            .simpan();
    }
};

TEST_F(PilihPinjamanTest, ListsActiveLoansByCodeAndSearchesCodeOrName) {
    // Stored out of code order, so the sorted result has to come from the query.
    const char* const rows[][3] = {
        {"P-02", "Budi 100%", "a"}, {"P-01", "Siti O'Hara", "a"}, {"P-03", "Tono", "ta"}, {"Q-01", "Agus_W", "a"},
    };
    for (const auto& r : rows) {
        auto m = dasar(r[0], "f", 1000, 1, 10);
        m["nama"] = r[1];
        m["status2"] = r[2];
        pinjaman(conn(), m);
    }
    const auto semua = loans::daftar_pilih_pinjaman(conn());
    EXPECT_EQ(kode(semua), (QStringList{"P-01", "P-02", "Q-01"})) << "the inactive loan never";
    ASSERT_EQ(semua.front().size(), 7) << "amount, code, name, rate, term, method, realisation";
    EXPECT_EQ(semua.front()[5].toString(), "f");
    // A search text changes the shape of the rows as well as the selection: three columns instead
    // of seven, in the order of the three headings checked next.
    EXPECT_EQ(loans::daftar_pilih_pinjaman(conn(), QString("p")).front().size(), 3);
    EXPECT_EQ(loans::judul_pilih_pinjaman(true), (QStringList{"batas_kredit", "Kode", "Nama Peminjam"}));
    // The text is looked for anywhere in the code or the name, among active loans only. A percent
    // sign works as a wildcard: taken literally, "%" would find P-02 alone. The last text finds
    // nothing because its quotes are plain characters to the query.
    const std::pair<const char*, QStringList> kasus[] = {
        {"  p-0 ", {"P-01", "P-02"}},  // trimmed, any letter case
        {"tono", {}},                    // inactive
        {"o'hara", {"P-01"}},            // a quote is a plain character
        {"100%", {"P-02"}},
        {"%", {"P-01", "P-02", "Q-01"}},
        {"s_ti", {"P-01"}},              // `_` stands for one character
        {"", {"P-01", "P-02", "Q-01"}},
        {"x' OR '1'='1", {}},
    };
    for (const auto& [teks, harap] : kasus) {
        EXPECT_EQ(kode(loans::daftar_pilih_pinjaman(conn(), QString(teks))), harap) << teks;
        // The count is a separate call and has to apply the same filter as the list.
        EXPECT_EQ(loans::hitung_pilih_pinjaman(conn(), QString(teks)), harap.size()) << teks;
    }
    // One row after skipping one: the second of P-01, P-02 and Q-01.
    EXPECT_EQ(kode(loans::daftar_pilih_pinjaman(conn(), std::nullopt, 1, 1)), QStringList{"P-02"});
}

TEST_F(PilihPinjamanTest, TransactionLoadPerMethod) {
    // O = pinjaman - totalbunga, the outstanding principal.
    auto flat = dasar("F", "f", 1000000, 1.5, 12);
    pinjaman(conn(), flat);
    // Here the interest follows the outstanding 900,000, while the principal part stays one
    // twelfth of the original 1,200,000.
    auto efektif = dasar("E", "MN", 1200000, 2, 12);  // method codes in any letter case
    efektif["pinjaman"] = 918000;                     // O = 900,000
    efektif["totalbunga"] = 18000;
    efektif["ke"] = 3;
    pinjaman(conn(), efektif);
    pinjaman(conn(), dasar("A", "an", 10000000, 1, 12));
    auto rc = dasar("R", "rc", 10000000, 2, 6);
    rc["pinjaman"] = 6120000;  // O = 6,000,000
    rc["totalbunga"] = 120000;
    rc["ke"] = 5;
    pinjaman(conn(), rc);
    // The same map is stored again with the counter moved from 5 to 6. As the term is 6, that step
    // alone brings the principal into the instalment.
    rc["kode"] = "R6";
    rc["nama"] = "Peminjam R6";
    rc["ke"] = 6;
    pinjaman(conn(), rc);
    pinjaman(conn(), dasar("S", "st", 1200000, 2, 12));

    struct Kasus {
        const char *kode, *jenis, *bunga, *pokok, *total, *ke, *sisa;
    } kasus[] = {
        // 1.5 % of 1,000,000; 1,000,000 / 12.
        {"F", "FLAT", "15.000,00", "83.333,33", "98.333,33", "0", "1.000.000,00"},
        // 2 % of 900,000; 1,200,000 / 12.
        {"E", "EFEKTIF", "18.000,00", "100.000,00", "118.000,00", "3", "900.000,00"},
        // A = 100,000 / (1 - 1.01^-12) = 888,487.89; its principal part A - 100,000.
        {"A", "ANUITAS", "100.000,00", "788.487,89", "888.487,89", "0", "10.000.000,00"},
        // 2 % of 6,000,000; no principal before the last period ...
        {"R", "RC", "120.000,00", "0,00", "120.000,00", "5", "6.000.000,00"},
        // ... and the whole line from it on.
        {"R6", "RC", "120.000,00", "10.000.000,00", "10.120.000,00", "6", "6.000.000,00"},
        // No interest, whatever the rate.
        {"S", "ST", "0,00", "100.000,00", "100.000,00", "0", "1.200.000,00"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        const MuatTransaksi t = transaksi(k.kode);
        EXPECT_EQ(t.txtkodep, k.kode);
        EXPECT_EQ(t.txtnamap, QString("Peminjam ") + k.kode);
        EXPECT_EQ(t.produkAnggota, "Produk Pinjaman");
        // The method and instalment fields are optionals: no value leaves the box on the desk as
        // it is, while an empty text clears it. The expected text is therefore made a QString
        // before it is compared.
        EXPECT_EQ(t.TJEnis, QString(k.jenis));
        EXPECT_EQ(t.BungaP, QString(k.bunga));
        EXPECT_EQ(t.TPokok, QString(k.pokok));
        EXPECT_EQ(t.TotalPin, QString(k.total));
        EXPECT_EQ(t.nAngsuran, QString(k.ke));
        EXPECT_EQ(t.sPokok, k.sisa);
        EXPECT_EQ(t.Label10, "Realisasi 15/01/2024");
    }
    const MuatTransaksi f = transaksi("F");
    EXPECT_EQ(f.TPlafond, "1.000.000,00");
    EXPECT_EQ(f.TbungaP, "1,5");
    EXPECT_EQ(f.TWaktu, "12");
    // A stored 0 is formatted with decimals; a NULL is shown as a bare "0", as the test of the
    // unknown method has it.
    EXPECT_EQ(f.TotBunga, "0,00");
    EXPECT_EQ(transaksi("E").TotBunga, "18.000,00");
    // The four methods that do not revolve show the same boxes, even S, whose interest is 0,00.
    // Only the preview button is off.
    for (const char* k : {"F", "E", "A", "S"}) {
        const auto t = transaksi(k).tampil;
        EXPECT_EQ(t.Label24, true) << k;
        EXPECT_EQ(t.BungaP, true) << k;
        EXPECT_EQ(t.Label22, true) << k;
        EXPECT_EQ(t.TPokok, true) << k;
        EXPECT_EQ(t.Command7, false) << k;
    }
    // A revolving loan shows "Preview Jasa" and its principal only from its
    // last period on; its interest box comes back after a typed load hid it.
    for (const auto& [k, pokok] : {std::pair{"R", false}, std::pair{"R6", true}}) {
        const auto t = transaksi(k).tampil;
        EXPECT_EQ(t.Label24, true) << k;
        EXPECT_EQ(t.Command7, true) << k;
        EXPECT_EQ(t.Label22, pokok) << k;
        EXPECT_EQ(t.TPokok, pokok) << k;
        EXPECT_EQ(t.BungaP, true) << k;
    }
}

TEST_F(PilihPinjamanTest, TypedLoadShowsTheNextInstalmentNumberAndTheDesksFigures) {
    // S = pinjaman - totalbunga; the next number n - round(S / (P / n)) + 1, halves to even.
    pinjaman(conn(), dasar("F", "f", 1200, 2, 12));
    // S / (P / n) is 900,000 / 100,000 = 9 instalments left. The number comes from the balance: no
    // "ke" is set on this loan, yet 4 is expected.
    auto efektif = dasar("E", "mn", 1200000, 2, 12);
    efektif["pinjaman"] = 918000;  // S = 900,000
    efektif["totalbunga"] = 18000;
    pinjaman(conn(), efektif);
    pinjaman(conn(), dasar("A", "an", 10000000, 1, 12));
    pinjaman(conn(), dasar("S", "st", 1200000, 2, 12));
    // One instalment is 100, so 250 leaves 2.5 periods, rounded to 2, and 12 - 2 + 1 = 11.
    // Rounding halves up would give 3 and the number 10. With 350 the half goes up to 4, giving 9.
    auto separuh = dasar("H25", "f", 1200, 2, 12);
    separuh["pinjaman"] = 250;  // 2.5 periods left: 2
    pinjaman(conn(), separuh);
    separuh["kode"] = "H35";
    separuh["pinjaman"] = 350;  // 3.5: 4
    pinjaman(conn(), separuh);
    struct Kasus {
        const char *kode, *bunga, *pokok, *total, *ke;
    } kasus[] = {
        {"F", "24,00", "100,00", "124,00", "1"},
        {"E", "18.000,00", "100.000,00", "118.000,00", "4"},  // 2 % of S; 12 - 9 + 1
        {"A", "100.000,00", "788.487,89", "888.487,89", "1"},
        {"S", "24.000,00", "100.000,00", "124.000,00", "1"},  // typed, a no-interest loan shows r x P
        {"H25", "24,00", "100,00", "124,00", "11"},
        {"H35", "24,00", "100,00", "124,00", "9"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        // The code goes in as lower case and the stored spelling must come back, as the next
        // comparison shows.
        const auto t = loans::muat_transaksi(conn(), QString(k.kode).toLower(), loans::CaraMuat::Ketik);
        ASSERT_TRUE(t.has_value()) << "a code compares without regard to case";
        EXPECT_EQ(t->txtkodep, k.kode);
        EXPECT_EQ(t->BungaP, QString(k.bunga));
        EXPECT_EQ(t->TPokok, QString(k.pokok));
        EXPECT_EQ(t->TotalPin, QString(k.total));
        EXPECT_EQ(t->nAngsuran, QString(k.ke));
        EXPECT_EQ(t->Label10, "Realisasi 15/01/2024") << "typed, the loan's own date";
        EXPECT_EQ(t->tampil.BungaP, true);
        EXPECT_EQ(t->tampil.Command7, false);
    }
}

TEST_F(PilihPinjamanTest, TypedLoadOfRevolvingNothingOwedNoTermAndInactiveLoans) {
    auto rc = dasar("R", "rc", 10000000, 2, 6);
    // A counter equal to the term is shown alone, and one above it together with the term. That is
    // why the same loan is stored with 6 and with 7.
    rc["ke"] = 6;
    pinjaman(conn(), rc);
    rc["kode"] = "R7";
    rc["ke"] = 7;
    pinjaman(conn(), rc);
    auto lunas = dasar("L", "f", 1200, 2, 12);
    // With nothing owed the usual formula would give 12 - 0 + 1 = 13, a number past the term. The
    // load answers "XXX" instead, and does the same for a negative balance.
    lunas["pinjaman"] = 0;
    pinjaman(conn(), lunas);
    lunas["kode"] = "L2";
    lunas["pinjaman"] = -5;
    pinjaman(conn(), lunas);
    pinjaman(conn(), dasar("N", "f", 1200, 2, 0));  // a term of 0
    auto mati = dasar("X", "f", 1200, 2, 12);
    mati["status2"] = "n";
    pinjaman(conn(), mati);

    // Returns the optional unopened, because for the inactive loan the missing value is the result
    // being tested.
    auto ketik = [&](const char* k) { return loans::muat_transaksi(conn(), k, loans::CaraMuat::Ketik); };
    // Revolving: its counter, against the term once past it; both boxes hidden and left as they were.
    for (const auto& [k, ke] : {std::pair{"R", "6"}, std::pair{"R7", "7 / 6"}}) {
        const auto t = ketik(k);
        ASSERT_TRUE(t.has_value()) << k;
        EXPECT_EQ(t->nAngsuran, QString(ke)) << k;
        // No value at all, as against the empty texts expected for N below: the desk keeps what
        // its boxes already hold.
        EXPECT_FALSE(t->BungaP || t->TPokok || t->TotalPin) << k;
        EXPECT_EQ(t->tampil.Label24, false) << k;
        EXPECT_EQ(t->tampil.BungaP, false) << k;
        EXPECT_EQ(t->tampil.Label22, false) << k;
        EXPECT_EQ(t->tampil.TPokok, false) << k;
        EXPECT_EQ(t->tampil.Command7, true) << k;
    }
    EXPECT_EQ(ketik("L")->nAngsuran, "XXX");
    EXPECT_EQ(ketik("L2")->nAngsuran, "XXX");
    const auto n = ketik("N");
    ASSERT_TRUE(n.has_value());
    // A term of 0 leaves no instalment to divide by. The loan is still found, and its figures are
    // present but empty.
    EXPECT_EQ(n->nAngsuran, "");
    EXPECT_EQ(n->BungaP, "");
    EXPECT_EQ(n->TotalPin, "");
    // The two ways of loading differ in whom they accept: a typed code must belong to an active
    // loan, a picked one need not.
    EXPECT_FALSE(ketik("X").has_value()) << "typed, an inactive loan is not found";
    EXPECT_TRUE(loans::muat_transaksi(conn(), "X").has_value()) << "picked, it is";
}

TEST_F(PilihPinjamanTest, AnUnknownMethodOrMissingTermsLeaveTheInstalmentAlone) {
    // The code "zz" matches no known method, so the instalment fields and the display flags stay
    // unset. The balances do not depend on the method and are filled in.
    auto lain = dasar("X", "zz", 1000000, 1, 10);
    lain["totalbunga"] = QVariant();  // no value: shown as "0"
    pinjaman(conn(), lain);
    const MuatTransaksi x = transaksi("X");
    EXPECT_FALSE(x.TJEnis || x.BungaP || x.TPokok || x.nAngsuran || x.TotalPin);
    EXPECT_FALSE(x.tampil.Label24 || x.tampil.BungaP || x.tampil.Label22 || x.tampil.TPokok || x.tampil.Command7);
    EXPECT_EQ(x.TotBunga, "0");
    // The NULL interest counts as 0 in the subtraction, so the whole balance remains as principal.
    EXPECT_EQ(x.sPokok, "1.000.000,00");

    // No rate, no term, no date: empty figures where they are needed.
    auto kosong = dasar("K", "f", 1000000, 0, 0);
    kosong["bunga"] = QVariant();
    kosong["waktu"] = QVariant();
    kosong["tgl_registrasi"] = QVariant();
    pinjaman(conn(), kosong);
    pinjaman(conn(), dasar("N", "mn", 1000000, 1, 0));  // a term of 0
    // K lacks rate and term, N has a rate but a term of 0. The method is recognised in both, but
    // the interest is left empty along with the principal and the total, even though N's rate is
    // known.
    for (const char* k : {"K", "N"}) {
        const MuatTransaksi t = transaksi(k);
        EXPECT_EQ(t.TJEnis, QString(k == QString("K") ? "FLAT" : "EFEKTIF")) << k;
        EXPECT_EQ(t.BungaP, QString()) << k;
        EXPECT_EQ(t.TPokok, QString()) << k;
        EXPECT_EQ(t.TotalPin, QString()) << k;
        EXPECT_EQ(t.TPlafond, "1.000.000,00") << k;
    }
    const MuatTransaksi k = transaksi("K");
    EXPECT_EQ(k.TbungaP, "");
    EXPECT_EQ(k.TWaktu, "");
    // Without a registration date the label keeps its word and the blank after it.
    EXPECT_EQ(k.Label10, "Realisasi ");

    EXPECT_FALSE(loans::muat_transaksi(conn(), "TIDAK-ADA")) << "a loan gone, with the split off";
}

// The split values: a loan product with its share, a savings account and its
// product's ledger account.
class SplitTest : public PilihPinjamanTest {
protected:
    void SetUp() override {
        // An override replaces the inherited SetUp, so the base version has to be called here.
        PilihPinjamanTest::SetUp();
        // The second account exists but has an empty name, and 02.9999, used by one product below,
        // is left out on purpose: two ways for the name lookup to fail.
        conn().execute("INSERT INTO coa (perkiraan, deskripsi) VALUES ('02.9901', 'Simpanan Sukarela Split'), "
                       "('02.9902', '')");
        // For a loan product "bunga" holds the share of the interest that goes to savings, in
        // percent; for a savings product "link" names its ledger account. NULL and empty links are
        // both present because they are stored differently but must be refused alike.
        const struct {
            const char *kode, *nama, *jenis;
            double bunga;
            QVariant link;
        } produk[] = {{"PJ1", "Produk Pinjaman", "FLAT", 20, "-"},
                      {"PJ0", "Pinjaman Nol", "FLAT", 0, "-"},
                      {"PJ9", "Pinjaman Minus", "FLAT", -5, "-"},
                      {"PJ8", "Pinjaman Lebih", "FLAT", 120, "-"},
                      {"TS1", "Tabungan Split", "Tabungan", 0, "02.9901"},
                      {"TS2", "Tabungan Tanpa Link", "Tabungan", 0, ""},
                      {"TS3", "Tabungan Link Null", "Tabungan", 0, QVariant()},
                      {"TS4", "Tabungan Tanpa Nama", "Tabungan", 0, "02.9902"},
                      {"TS5", "Tabungan Akun Hilang", "Tabungan", 0, "02.9999"}};
        for (const auto& p : produk)
            test::Produk(conn(), p.kode, p.nama).jenis(p.jenis).bunga(p.bunga).set("link", p.link).simpan();
        // An account points to its product by name. Following loan, account, product, link and
        // ledger name, S-01 gets through and the others break off at a chosen point; S-06 names a
        // product that does not exist.
        const char* const rekening[][2] = {{"S-01", "Tabungan Split"},       {"S-02", "Tabungan Tanpa Link"},
                                           {"S-03", "Tabungan Link Null"},   {"S-04", "Tabungan Tanpa Nama"},
                                           {"S-05", "Tabungan Akun Hilang"}, {"S-06", "Produk Hilang"}};
        for (const auto& r : rekening)
            test::Penabung(conn(), r[0]).nama("Penabung").produk(r[1]).status2("a").simpan();
        // The split is switched on for the whole fixture; a test that needs it off switches it
        // back itself.
        core::simpan_saklar(conn(), "split", true);
    }
    // The account code is a QVariant because NULL and an empty text lead to different refusals.
    // The default product carries the 20 percent share.
    void pinjaman_split(const QString& k, const QVariant& kodes, const QString& produk = "Produk Pinjaman") {
        auto m = dasar(k, "f", 1000000, 1.5, 12);
        m["kodes"] = kodes;
        m["perkiraan"] = produk;
        pinjaman(conn(), m);
    }
    // The refusal's text, or "" when the load went through.
    QString tolakan(const QString& k) {
        // The empty title is checked here, so the refusals compared by text are covered for it
        // too. An empty return means that nothing was refused.
        try {
            loans::muat_transaksi(conn(), k);
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.title(), "") << "a plain box";
            return e.text();
        }
        return {};
    }
};

// A cleared split has a share of 0 and three empty texts, the same whether the switch is off or
// the product has no share.
void harap_kosong(const SplitPinjaman& s) {
    EXPECT_EQ(s.splitJasa, 0);
    EXPECT_EQ(s.splitRekening, "");
    EXPECT_EQ(s.linkSimpanan, "");
    EXPECT_EQ(s.linkNamaSimpanan, "");
}

TEST_F(SplitTest, ASharedLoanCarriesItsSavingsAccountAndLedgerAccount) {
    pinjaman_split("OK", "S-01");
    // S-01 belongs to "Tabungan Split", whose link is 02.9901, and that account's description
    // gives the last value.
    const SplitPinjaman s = transaksi("OK").split;
    EXPECT_EQ(s.splitJasa, 20);
    EXPECT_EQ(s.splitRekening, "S-01");
    EXPECT_EQ(s.linkSimpanan, "02.9901");
    EXPECT_EQ(s.linkNamaSimpanan, "Simpanan Sukarela Split");
    const SplitPinjaman langsung = loans::muat_split(conn(), "OK");
    EXPECT_EQ(langsung.splitRekening, "S-01") << "the desk's own load by code reads the same";

    // A code stored with a trailing blank names the same account, and the
    // split names it as the payer and the close read it.
    pinjaman_split("SPASI", "S-01 ");
    const SplitPinjaman spasi = transaksi("SPASI").split;
    EXPECT_EQ(spasi.splitRekening, "S-01");
    EXPECT_EQ(spasi.linkSimpanan, "02.9901");

    // Switched off after that loan: everything cleared, whatever the loan holds.
    core::simpan_saklar(conn(), "split", false);
    // With the switch on, this empty account code would be refused by the first check.
    pinjaman_split("RUSAK", "");
    harap_kosong(transaksi("OK").split);
    harap_kosong(transaksi("RUSAK").split);
}

TEST_F(SplitTest, ShareZeroClearsTheValues) {
    pinjaman_split("NOL", "", "Pinjaman Nol");        // share 0: no check at all
    pinjaman_split("TANPA", "", "Produk Tidak Ada");  // no product row: no share
    for (const char* k : {"NOL", "TANPA"}) {
        SCOPED_TRACE(k);
        harap_kosong(transaksi(k).split);
    }
}

// A share the product form refuses, stored before it did, is refused by the
// product's name in the interest runs' words, before any account is looked
// for: the desk used to load the loan and split nothing without a word.
TEST_F(SplitTest, AShareOutOfRangeIsRefusedNamingTheProduct) {
    // MINUS2 has an empty account code, which has a refusal of its own. Getting the message about
    // the share shows that the range is tested first. The limits are 0 and 100, passed here by -5
    // and 120.
    const struct {
        const char *kode, *kodes, *produk, *pesan;
    } kasus[] = {
        {"MINUS", "S-01", "Pinjaman Minus", "Produk Pinjaman : Pinjaman Minus, Simpanan % dari Jasa Pinjaman tidak boleh minus !"},
        {"MINUS2", "", "Pinjaman Minus", "Produk Pinjaman : Pinjaman Minus, Simpanan % dari Jasa Pinjaman tidak boleh minus !"},
        {"LEBIH", "S-01", "Pinjaman Lebih",
         "Produk Pinjaman : Pinjaman Lebih, Simpanan % dari Jasa Pinjaman tidak boleh lebih dari 100 !"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        pinjaman_split(k.kode, k.kodes, k.produk);
        EXPECT_EQ(tolakan(k.kode), k.pesan);
        // The load by code applies the same range check itself, without going through the
        // transaction load.
        EXPECT_THROW(loans::muat_split(conn(), k.kode), core::UserError);
    }
}

TEST_F(SplitTest, TheFiveChecksInOrder) {
    // The checks follow the chain: an empty code on the loan, the account together with its
    // product, the product's link, then the ledger account's name. A later message therefore means
    // that the earlier links held. An account whose product is gone gets the same words as a
    // missing account.
    const std::pair<QVariant, const char*> kasus[] = {
        {"", "Link Simpanan Pinjaman tidak ditemukan"},
        {"-", "Bermasalah dengan rekening simpanan"},     // no account chosen
        {QVariant(), "Bermasalah dengan rekening simpanan"},  // no value at all
        {"S-99", "Bermasalah dengan rekening simpanan"},  // no such account
        {"S-06", "Bermasalah dengan rekening simpanan"},  // its product is gone
        {"S-02", "Link Simpanan tidak ditemukan"},
        {"S-03", "Link Simpanan tidak ditemukan"},        // a link with no value
        {"S-04", "Link Nama Simpanan tidak ditemukan"},
        {"S-05", "Link Nama Simpanan tidak ditemukan"},   // the link names no account
    };
    int i = 0;
    for (const auto& [kodes, pesan] : kasus) {
        // Each case gets a loan code of its own, L0 to L8, so the rows stay apart in the table.
        const QString k = QString("L%1").arg(i++);
        pinjaman_split(k, kodes);
        EXPECT_EQ(tolakan(k), pesan) << kodes.toString().toStdString();
    }
    // The fifth message. With the split on a missing loan throws, whereas with it off the same
    // load simply returns no value.
    EXPECT_EQ(tolakan("HILANG"), "Bermasalah dengan Link rekening simpanan pada pinjaman") << "no such loan";
}

TEST_F(PilihPinjamanTest, CardLoadLinesTotalsAndFigures) {
    auto f = dasar("F", "f", 1000000, 1.5, 12);
    f["pinjaman"] = 931666.67;  // O = 916,666.67
    f["totalbunga"] = 15000;
    f["bungapenuh"] = 180000;
    f["bungaterbayar"] = 15000;
    f["ke"] = 1;
    f["status3"] = "01.Lancar";
    pinjaman(conn(), f);
    // Five lines are written, but the card must show three: RN3 is reversed and RN5 belongs to
    // another loan. Both would also distort the totals, for example 148,333.33 paid instead of
    // 98,333.33.
    baris("F", "2024-01-15", "RN1", "REALISASI", 0, 1000000, 0, 1000000, 1000000, 0);
    baris("F", "2024-02-15", "RN2", "ANGSURAN", 1, 0, 98333.33, 901666.67, 83333.33, 15000);
    baris("F", "2024-03-01", "RN3", "BATAL", 2, 0, 50000, 851666.67, 50000, 0, "h");  // reversed: not shown
    baris("F", "2024-03-15", "RN4", "JASA", 2, 15000, 0, 916666.67, 0, 15000);
    baris("G", "2024-03-15", "RN5", "LAIN", 1, 777, 0, 777, 777, 0);

    const MuatKartu k = kartu("F");
    EXPECT_EQ(k.satuan, "Bulan");
    EXPECT_EQ(k.txtkode, "F");
    EXPECT_EQ(k.txtnama, "Peminjam F");
    EXPECT_EQ(k.txtket, "-");
    EXPECT_EQ(k.judul, (QStringList{"Tanggal", "No. Transaksi", "Keterangan", "Ke", "Debet", "Kredit", "Saldo", "Pokok",
                                    "Bunga"}));
    ASSERT_EQ(k.baris.size(), 3u);
    EXPECT_EQ(k.baris[0][1], "RN4") << "newest first";
    EXPECT_EQ(k.baris[2][1], "RN1");
    EXPECT_EQ(k.baris[1], (QStringList{"15/02/2024", "RN2", "ANGSURAN", "1", "0,00", "98.333,33", "901.666,67",
                                       "83.333,33", "15.000,00"}));
    // Debits are 1,000,000 + 15,000 and credits 98,333.33. Their difference, 916,666.67, agrees
    // with the outstanding principal worked out from the loan row.
    EXPECT_EQ(k.tpiutang, "1.015.000,00");
    EXPECT_EQ(k.tbayar, "98.333,33");
    EXPECT_EQ(k.spiutang, "916.666,67");

    EXPECT_EQ(k.txt_real, "1.000.000,00");
    EXPECT_EQ(k.txt_tglreal, "15/01/2024");
    EXPECT_EQ(k.txt_suku, "1,5");
    EXPECT_EQ(k.txt_jangka, "12");
    EXPECT_EQ(k.txt_jenis, QString("FLAT"));
    EXPECT_EQ(k.txt_angpokok, QString("83.333,33"));
    EXPECT_EQ(k.txt_angbun, "15.000,00");
    EXPECT_EQ(k.txt_totang, QString("98.400,00")) << "98,333.33 raised to the next hundred";
    EXPECT_EQ(k.txt_ymh, "15.000,00");
    EXPECT_EQ(k.txt_kolek, "01.Lancar");
    EXPECT_EQ(k.txt_periode, "1");
    EXPECT_EQ(k.txt_totbun, "180.000,00");
    // Principal paid is the limit less what is outstanding: 1,000,000 - 916,666.67.
    EXPECT_EQ(k.txt_bayarpokok, "83.333,33");
    EXPECT_EQ(k.txt_bayarbunga, "15.000,00");
    EXPECT_EQ(k.txt_sisapokok, "916.666,67");
    EXPECT_EQ(k.txt_sisabunga, "165.000,00") << "full interest above the billed: 180,000 - 15,000";
    EXPECT_EQ(k.txt_kalibunga, "12") << "12 - 1 + 1";
    // Remaining principal plus remaining interest: 916,666.67 + 165,000.
    EXPECT_EQ(k.txt_totsisa, "1.081.666,67");
    EXPECT_FALSE(k.Label57) << "two months of twelve";
}

TEST_F(PilihPinjamanTest, CardLoadRemainingInterestBothWaysAndInterestInstalmentsLeft) {
    // Revolving: billed 1,250,000 is above the full 1,200,000, so the rest is
    // counted from what is billed. The card's total is 2 % of the line.
    auto rc = dasar("R", "rc", 10000000, 2, 6);
    // Less the billed 1,250,000 this leaves 10,000,000 of principal. Remaining interest is
    // 1,250,000 - 1,000,000 = 250,000, and the interest instalments left are 6 - 5 + 1 = 2.
    rc["pinjaman"] = 11250000;
    rc["totalbunga"] = 1250000;
    rc["bungapenuh"] = 1200000;
    rc["bungaterbayar"] = 1000000;
    rc["ke"] = 5;
    pinjaman(conn(), rc);
    // No interest: the full interest shows 0, the rest is what is billed.
    auto st = dasar("S", "st", 1200000, 2, 12);
    // A full interest is stored on purpose: the method must win over the column, and the card
    // shows 0,00.
    st["bungapenuh"] = 5000;
    pinjaman(conn(), st);
    // Flat, all its interest paid.
    auto lunas = dasar("L", "f", 1000000, 1.5, 12);
    lunas["bungapenuh"] = 180000;
    lunas["bungaterbayar"] = 180000;
    // Term less counter plus one would still give 1 here. As no interest remains, the expected
    // number of interest instalments is 0.
    lunas["ke"] = 12;
    pinjaman(conn(), lunas);
    // Flat at rate 0 with a charge billed: the interest part is 0.
    auto nol = dasar("Z", "f", 1200000, 0, 12);
    // The principal is 1,200,500 - 500 = 1,200,000. The 500 billed exceeds the full interest of 0
    // and so remains due, yet at rate 0 no interest instalments are left.
    nol["pinjaman"] = 1200500;
    nol["totalbunga"] = 500;
    pinjaman(conn(), nol);
    // A card without a visible line throws, so each loan gets one. Its amounts do not enter the
    // figures compared below.
    for (const char* k : {"R", "S", "L", "Z"}) baris(k, "2024-01-15", "RN1", "REALISASI", 0, 1000, 0, 1000, 1000, 0);

    struct Kasus {
        const char *kode, *jenis, *angpokok, *angbun, *totang, *totbun, *sisabunga, *kalibunga;
    } kasus[] = {
        {"R", "RC", "0,00", "200.000,00", "200.000,00", "1.200.000,00", "250.000,00", "2"},
        {"S", "TAK BERBUNGA", "100.000,00", "0,00", "100.000,00", "0,00", "0,00", "0"},
        {"L", "FLAT", "83.333,33", "15.000,00", "98.400,00", "180.000,00", "0,00", "0"},
        {"Z", "FLAT", "100.000,00", "0,00", "100.000,00", "0,00", "500,00", "0"},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.kode);
        const MuatKartu k = kartu(c.kode);
        // The card spells out the loan without interest, where the transaction load gives the
        // short "ST".
        EXPECT_EQ(k.txt_jenis, QString(c.jenis));
        EXPECT_EQ(k.txt_angpokok, QString(c.angpokok));
        EXPECT_EQ(k.txt_angbun, c.angbun);
        EXPECT_EQ(k.txt_totang, QString(c.totang));
        EXPECT_EQ(k.txt_totbun, c.totbun);
        EXPECT_EQ(k.txt_sisabunga, c.sisabunga);
        EXPECT_EQ(k.txt_kalibunga, c.kalibunga);
    }
    // Outstanding principal of 10,000,000 plus the 250,000 of interest.
    EXPECT_EQ(kartu("R").txt_totsisa, "10.250.000,00");
}

TEST_F(PilihPinjamanTest, CardLoadElapsedPeriodsInMonthsOrWeeks) {
    pinjaman(conn(), dasar("B", "f", 1200000, 1, 12));  // monthly, realised 15 January 2024
    // Term 4 counts weeks here, since "m" makes the period a week. Starting on 1 January, the
    // fifth full week is complete on 5 February.
    auto w = dasar("W", "f", 400000, 1, 4);
    w["periode"] = "m";
    w["tgl_registrasi"] = "2024-01-01";
    pinjaman(conn(), w);
    for (const char* k : {"B", "W"}) baris(k, "2024-01-15", "RN1", "REALISASI", 0, 1000, 0, 1000, 1000, 0);
    EXPECT_EQ(kartu("W").satuan, "Minggu");

    // The mark appears only when the periods gone by exceed the term; reaching it exactly is not
    // enough. Months are counted by calendar month, weeks by whole blocks of seven days, so the
    // cases sit on both sides of each step.
    struct Kasus {
        const char* kode;
        QDate hari;
        bool lewat;
    } kasus[] = {
        {"B", {2025, 1, 31}, false},  // twelve changes of month, the day ignored
        {"B", {2025, 2, 1}, true},    // thirteen
        {"W", {2024, 1, 29}, false},  // 28 days: four weeks
        {"W", {2024, 2, 4}, false},   // 34 days: still four
        {"W", {2024, 2, 5}, true},    // 35 days: five
    };
    for (const auto& c : kasus) {
        // The elapsed time is measured against the program's clock, so it has to be set before the
        // card is loaded.
        core::set_jam(QDateTime(c.hari, QTime(9, 0)));
        EXPECT_EQ(kartu(c.kode).Label57, c.lewat) << c.kode << " " << c.hari.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(PilihPinjamanTest, CardLoadWithoutLinesOrTerms) {
    auto w = dasar("W", "f", 1000000, 1, 10);
    w["periode"] = "m";
    pinjaman(conn(), w);
    // The only line is reversed, which leaves the loan in place with an empty card.
    baris("W", "2024-01-15", "RN1", "BATAL", 0, 1000, 0, 1000, 1000, 0, "h");
    try {
        // A loan that exists without visible lines throws, while an unknown code further down
        // returns no value, so a caller has to handle the two apart. The exception also carries
        // the period unit, as no card is returned to hold it.
        loans::muat_kartu(conn(), "W");
        ADD_FAILURE() << "a card of reversed lines only has nothing to show";
    } catch (const loans::BelumAdaKartu& e) {
        EXPECT_EQ(e.text(), "Belum ada data Pinjaman!");
        EXPECT_EQ(e.title(), "PESAN");
        EXPECT_EQ(e.satuan(), "Minggu") << "the desk has switched its period labels already";
    }
    EXPECT_FALSE(loans::muat_kartu(conn(), "TIDAK-ADA"));

    // An annuity whose rate, term, date and limit are NULL. It gets a visible line, so the load
    // passes the empty-card check and reaches the figures.
    auto kosong = dasar("K", "an", 1000000, 0, 0);
    kosong["bunga"] = QVariant();
    kosong["waktu"] = QVariant();
    kosong["tgl_registrasi"] = QVariant();
    kosong["batas_kredit"] = QVariant();
    pinjaman(conn(), kosong);
    baris("K", "2024-01-15", "RN1", "REALISASI", 0, 1000, 0, 1000, 1000, 0);
    const MuatKartu k = kartu("K");
    EXPECT_EQ(k.txt_jenis, QString("ANUITAS"));
    // The method is known, so the optional fields do hold a value, an empty text, and can be
    // dereferenced.
    for (const QString& s : {*k.txt_angpokok, k.txt_angbun, *k.txt_totang, k.txt_kalibunga, k.txt_real, k.txt_suku,
                             k.txt_jangka, k.txt_tglreal, k.txt_bayarpokok})
        EXPECT_EQ(s, "");
    // Without a date and a term, no lateness can be worked out.
    EXPECT_FALSE(k.Label57);
    // The total comes from the card lines, so it is there even though the loan's own terms are
    // missing.
    EXPECT_EQ(k.tpiutang, "1.000,00");
}

}  // namespace
}  // namespace pilih_pinjaman_test
