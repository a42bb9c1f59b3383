// The loan accounts of the loan entry form: a new loan of each method with
// its full interest, the refusals before anything is written, a failure after
// the loan row, and the update (status threshold,
// product question, instalment number, the columns it leaves alone).
#include "core/error.h"
#include "core/setelan.h"
#include "loans/pinjaman.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace pinjaman_test {
namespace {

using loans::IsianPinjaman;
using loans::Metode;

// Every test starts from six products and the EditFlat switch on. The helpers read the tables back
// with plain SQL instead of through the loans module, so the expectations compare what was really
// stored.
class PinjamanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // name, kind, plafond (saldo), split share (bunga)
        const struct {
            const char *kode, *nama, *jenis;
            // Two rows carry a number that matters: only "Flat" has a plafond (10,000,000) and
            // only "Flat Split" has a split share (20). The zeros mean no upper bound and no
            // share, and other tests lean on both.
            double saldo, bunga;
        } produk[] = {{"P1", "Flat", "FLAT", 10000000, 0},
                      {"P2", "Efektif", "EFEKTIF", 0, 0},
                      {"P3", "Anuitas", "ANUITAS", 0, 0},
                      {"P4", "Koran", "RC", 0, 0},
                      {"P5", "Tanpa", "TANPA BUNGA", 0, 0},
                      {"P6", "Flat Split", "FLAT", 0, 20}};
        for (const auto& p : produk)
            test::Produk(conn(), p.kode, p.nama).jenis(p.jenis).saldo(p.saldo).bunga(p.bunga).link("01.1").simpan();
        // With this switch on, the typed amount of a flat, effective or annuity loan is stored as
        // it stands. The test of the locked amount turns it off again.
        core::simpan_saklar(conn(), "EditFlat", true);
    }
    // A complete form that is accepted as it stands, so a test changes only the field it is about.
    // Fields not set here (collector code, method, instalment number, ticks) keep the defaults of
    // IsianPinjaman. The name is padded with blanks so that the stored value shows the trimming.
    static IsianPinjaman baru(const QString& kode, const QString& produk = QStringLiteral("Flat")) {
        IsianPinjaman p;
        p.kode = kode;
        p.nama = QStringLiteral("  Siti Aminah ");
        p.tgl_registrasi = QStringLiteral("2024-03-15");
        p.payroll = QStringLiteral("2024-03-16");
        p.kota = QStringLiteral("A-0001");
        p.kodepos = QStringLiteral("3372");
        p.propinsi = QStringLiteral("PNS");
        p.alamat = QStringLiteral("Jl. Melati 4");
        p.kontak = QStringLiteral("GURU");
        p.deskripsi = QStringLiteral("SD 1");
        p.telepon = QStringLiteral("0271");
        p.produk = produk;
        // The boxes hold text in two notations: the amount has dots for thousands and a comma for
        // decimals (5,000,000), while the rate below has a decimal point (1.5 %).
        p.batas_kredit = QStringLiteral("5.000.000,00");
        p.bunga = QStringLiteral("1.5");
        p.waktu = QStringLiteral("12");
        return p;
    }
    // The column name is put into the SQL text because a placeholder can stand only for a value.
    // Pass a column name written in the test; the code itself is bound. Codes must be given in
    // their stored, trimmed form.
    QVariant kolom(const QString& kode, const QString& k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pelanggan WHERE kode = ?").arg(k), {kode});
    }
    int jumlah() { return conn().scalar("SELECT COUNT(*) FROM pelanggan").toInt(); }
    // This setup step reads "b" until a first loan is stored and "s" afterwards, so it shows
    // whether the work that follows the loan row was kept.
    QString langkah() { return conn().scalar("SELECT Status FROM ceksetup WHERE nama = 'pelanggan'").toString(); }
    // Runs f and hands back the refusal, so that text, title, icon and box can be compared
    // afterwards. If f refuses nothing, the marker text below makes the comparison fail with a
    // readable message. Exceptions of another type pass through and fail the test.
    template <class F>
    static core::UserError tolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e;
        }
        return core::UserError(QStringLiteral("(nothing refused)"));
    }
    // From this call on, the given kind of statement on the table fails. Whatever a test must
    // still write there has to come first.
    void tahan(const char* tabel, const char* kejadian) { test::tahan(conn(), tabel, kejadian); }
};

TEST_F(PinjamanTest, ANewLoanOfEachMethodWithItsFullInterest) {
    // Hand-worked: flat 5,000,000 x 1.5 % x 12 = 900,000; effective
    // 5,000,000 x 1.5 % x (12 + 11 + ... + 1) / 12 = 487,500; annuity at 0.5 %
    // is charged at 1 %: 12 A - P with A = 50,000 / (1 - 1.01^-12) =
    // 444,243.94, so 330,927.32; revolving 5,000,000 x 1.5 % x 12 = 900,000;
    // no interest 0 whatever the rate.
    const struct {
        // The columns are product, typed rate, the method code expected in keterangan and the full
        // interest. "Tanpa" comes twice because its interest must be 0 both at rate 0, which the
        // other methods refuse, and at rate 2.
        const char *produk, *bunga, *ket;
        double bungapenuh;
    } cases[] = {{"Flat", "1.5", "f", 900000},      {"Efektif", "1.5", "mn", 487500},
                 {"Anuitas", "0.5", "an", 330927.32}, {"Koran", "1.5", "rc", 900000},
                 {"Tanpa", "0", "st", 0},           {"Tanpa", "2", "st", 0}};
    int i = 0;
    for (const auto& c : cases) {
        const QString kode = QStringLiteral("L-%1").arg(++i);
        // The code goes in with blanks around it, but the lookups below use the bare code, so they
        // find the row only if it was trimmed before storing.
        IsianPinjaman p = baru(QStringLiteral("  ") + kode + QStringLiteral(" "), c.produk);
        p.bunga = c.bunga;
        SCOPED_TRACE(kode.toStdString());
        // The returned interest and the stored column are checked separately. The tolerance of
        // half a cent is there for the annuity, whose exact value has more than two decimals.
        EXPECT_NEAR(loans::tambah_pinjaman(conn(), p), c.bungapenuh, 0.005);
        EXPECT_NEAR(kolom(kode, "bungapenuh").toDouble(), c.bungapenuh, 0.005);
        EXPECT_EQ(kolom(kode, "keterangan").toString(), c.ket);
        EXPECT_EQ(kolom(kode, "perkiraan").toString(), c.produk);
        EXPECT_EQ(kolom(kode, "batas_kredit").toDouble(), 5000000.0);
        EXPECT_EQ(kolom(kode, "nama").toString(), "Siti Aminah");
        EXPECT_EQ(kolom(kode, "tgl_registrasi").toString(), "2024-03-15");
        EXPECT_EQ(kolom(kode, "tanggal").toString(), "2024-03-15");
        EXPECT_EQ(kolom(kode, "payroll").toString(), "2024-03-16");
        EXPECT_EQ(core::nilai2(conn(), "kdPin"), kode) << "remembered trimmed";
    }
    // L-1 is the flat loan, the first case of the loop. A new loan starts with nothing owed,
    // billed or paid, so these columns start at zero.
    const char* const nol[] = {"pinjaman", "totalbunga", "tbunga", "bunga2", "angsuran", "jhari", "bungaterbayar",
                               "ke", "shu", "totalangsur"};
    for (const char* k : nol) EXPECT_EQ(kolom("L-1", k).toDouble(), 0.0) << k;
    // The starting state of a monthly loan: active ("a"), in the first class and with period "b".
    // The weekly loan below shows the other values of periode and status6.
    const char* const awal[][2] = {{"Status", "b"}, {"status2", "a"},    {"status3", "01.Lancar"}, {"periode", "b"},
                                   {"status6", "y"}, {"kode_sales", "001"}, {"nama_sales", "-"}};
    for (const auto& a : awal) EXPECT_EQ(kolom("L-1", a[0]).toString(), a[1]) << a[0];
    EXPECT_TRUE(kolom("L-1", "kodes").isNull()) << "no split share: the account is not written";
    EXPECT_EQ(langkah(), "s");

    // The second half of the switches: weekly gives period "m", the cleared payroll tick gives
    // status6 "n", and kodes is stored because the product has a split share of 20.
    IsianPinjaman w = baru("W-1", "Flat Split");
    w.mingguan = true;
    w.payroll_ikut = false;
    w.kodes = "T-07";
    loans::tambah_pinjaman(conn(), w);
    EXPECT_EQ(kolom("W-1", "periode").toString(), "m");
    EXPECT_EQ(kolom("W-1", "status6").toString(), "n");
    EXPECT_EQ(kolom("W-1", "kodes").toString(), "T-07");
}

// A-1 is the one loan that exists throughout the refusals. It serves as the duplicate for the last
// case and as the last remembered code, which no refused loan may replace.
TEST_F(PinjamanTest, RefusalsComeInOrderAndWriteNothing) {
    loans::tambah_pinjaman(conn(), baru("A-1"));
    // Builds a valid form for the free code B-1 and lets f spoil it, so each case has a single
    // reason to be refused. The product can be changed because the rules on zero rate and zero
    // term depend on its method.
    const auto ubah = [](std::function<void(IsianPinjaman&)> f, const QString& produk = QStringLiteral("Flat")) {
        IsianPinjaman p = baru("B-1", produk);
        f(p);
        return p;
    };
    // For a flat loan a zero rate and a zero term share this message, and both point at the rate
    // box. A product without interest needs only the term and has its own message. The blank at
    // the end is part of the text compared.
    const QString bunga_nol = QStringLiteral("Suku bunga dan jangka waktu tidak boleh nol ! ");
    // kolom names the box the refusal points at and is empty when the complaint is about missing
    // data in general. The last case types " a-1 " and still collides with A-1, so codes are
    // compared trimmed and without regard to letter case.
    const struct {
        IsianPinjaman p;
        QString pesan;
        const char* kolom;
    } cases[] = {
        {ubah([](auto& p) { p.alamat = "  "; }), loans::kPinjamanDataHarusDilengkapi, ""},
        {ubah([](auto& p) { p.kode_sales.clear(); }), loans::kPinjamanDataHarusDilengkapi, ""},
        {ubah([](auto& p) { p.produk.clear(); }), loans::kPinjamanDataHarusDilengkapi, ""},
        {ubah([](auto& p) { p.batas_kredit = "-"; }), loans::kAdaKesalahanProses, "txtbataskredit"},
        {ubah([](auto& p) { p.batas_kredit = "-5"; }), loans::kAdaKesalahanProses, "txtbataskredit"},
        {ubah([](auto& p) { p.bunga = "1.2.3"; }), loans::kAdaKesalahanProses, "Text1"},
        {ubah([](auto& p) { p.bunga = "-1"; }), loans::kAdaKesalahanProses, "Text1"},
        {ubah([](auto& p) { p.waktu = "-"; }), loans::kAdaKesalahanProses, "Text2"},
        {ubah([](auto& p) { p.waktu = "-12"; }), loans::kAdaKesalahanProses, "Text2"},
        // The plafond of "Flat" is 10,000,000: one rupiah more is refused.
        {ubah([](auto& p) { p.batas_kredit = "10000001"; }), loans::kLebihPlafond, "txtbataskredit"},
        {ubah([](auto& p) { p.bunga = "0"; }), bunga_nol, "Text1"},
        {ubah([](auto& p) { p.waktu = "0"; }), bunga_nol, "Text1"},
        {ubah([](auto& p) { p.waktu = "0"; }, "Tanpa"), "Jangka waktu tidak boleh nol ! ", "Text2"},
        {ubah([](auto& p) { p.kode = " a-1 "; }), loans::pesan_kode_pinjaman_terpakai(), "txtkode"},
    };
    for (const auto& c : cases) {
        const core::UserError e = tolak([&] { loans::tambah_pinjaman(conn(), c.p); });
        EXPECT_EQ(e.text(), c.pesan);
        EXPECT_EQ(e.kolom(), c.kolom) << c.pesan.toStdString();
    }
    // Two details the table leaves out: the title of the duplicate refusal is in capitals, and a
    // term that is not a number is shown with the critical icon.
    EXPECT_EQ(tolak([&] { loans::tambah_pinjaman(conn(), baru("A-1")); }).title(), "PESAN");
    EXPECT_EQ(tolak([&] { loans::tambah_pinjaman(conn(), ubah([](auto& p) { p.waktu = "x"; })); }).icon(),
              ui::Icon::Critical);
    // After all the refusals A-1 is still the only row and still the last code, so neither the
    // loan nor the remembered code was written.
    EXPECT_EQ(jumlah(), 1);
    EXPECT_EQ(core::nilai2(conn(), "kdPin"), "A-1");

    // Plafond 0 bounds nothing; the plafond itself is accepted.
    IsianPinjaman besar = baru("C-1", "Efektif");
    besar.batas_kredit = "900.000.000,00";
    EXPECT_NO_THROW(loans::tambah_pinjaman(conn(), besar));
    IsianPinjaman pas = baru("C-2");
    // Exactly 10,000,000 on a plafond of 10,000,000 passes, while 10,000,001 was refused above:
    // the limit is inclusive.
    pas.batas_kredit = "10000000";
    EXPECT_NO_THROW(loans::tambah_pinjaman(conn(), pas));
}

// With the switch off, the 5,000,000 typed by baru() is ignored for these three methods. Amount
// and full interest are both stored as 0, and the loan is still accepted.
TEST_F(PinjamanTest, WithTheAmountLockedTheLoanWaitsForItsDisbursement) {
    core::simpan_saklar(conn(), "EditFlat", false);
    for (const char* produk : {"Flat", "Efektif", "Anuitas"}) {
        const QString kode = QStringLiteral("K-%1").arg(QLatin1String(produk));
        loans::tambah_pinjaman(conn(), baru(kode, QString::fromLatin1(produk)));
        EXPECT_EQ(kolom(kode, "batas_kredit").toDouble(), 0.0) << produk;
        EXPECT_EQ(kolom(kode, "bungapenuh").toDouble(), 0.0) << produk;
    }
    // A revolving loan's amount is always typed: 5,000,000 x 1.5 % x 12.
    loans::tambah_pinjaman(conn(), baru("K-RC", "Koran"));
    EXPECT_EQ(kolom("K-RC", "batas_kredit").toDouble(), 5000000.0);
    EXPECT_EQ(kolom("K-RC", "bungapenuh").toDouble(), 900000.0);
}

TEST_F(PinjamanTest, AFailureAfterTheLoanRowStoresNothing) {
    // Reading the last code adds its row with "-" when there is none. Done before the failure is
    // set up, it gives the final check a known value to find unchanged.
    loans::nomor_terakhir_pinjaman(conn());
    // The setup step is updated after the loan row is inserted, so blocking it fails the work
    // halfway. A count of 0 then shows that the insert was undone as well.
    tahan("ceksetup", "UPDATE");
    const core::UserError e = tolak([&] { loans::tambah_pinjaman(conn(), baru("F-1")); });
    EXPECT_EQ(e.text(), loans::kSimpanPinjamanGagal);
    EXPECT_EQ(jumlah(), 0);
    EXPECT_EQ(langkah(), "b");
    EXPECT_EQ(core::nilai2(conn(), "kdPin"), "-");
}

// Starts from a stored loan, U-1, whose balances and states have since been changed by hand. The
// tests load it with muat(), edit the form and save it with ubah().
class UbahPinjamanTest : public PinjamanTest {
protected:
    // The products must exist before a loan can name one, so the base set-up runs first.
    void SetUp() override {
        PinjamanTest::SetUp();
        loans::tambah_pinjaman(conn(), baru("U-1"));
        // The desk has moved the loan since: balances, card date, class, tick.
        conn().execute("UPDATE pelanggan SET Status = 'p', pinjaman = 0.005, totalbunga = 3, tbunga = 4, bunga2 = 5, "
                       "angsuran = 6, jhari = 7, bungaterbayar = 8, totalangsur = 9, tanggal = '2024-04-01', "
                       "status3 = '04.Macet', status4 = 'y', ke = 2 WHERE kode = 'U-1'");
    }
    // Asks for " u-1" on purpose: the lookup has to trim and ignore letter case to find U-1. The
    // loan must exist, as the result is used at once.
    IsianPinjaman muat() { return loans::baca_pinjaman(conn(), " u-1")->isian; }
    // The callback stands in for the question asked when the product changes. It receives the
    // stored product's name, which must still be "Flat" whenever it is asked, and jawab is the
    // answer: true takes the new product, false keeps the old one.
    loans::HasilUbah ubah(const IsianPinjaman& p, bool jawab = true) {
        return loans::ubah_pinjaman(conn(), p, [&](const QString& tersimpan) {
            ++ditanya;
            EXPECT_EQ(tersimpan, "Flat");
            return jawab;
        });
    }
    // Counts the product questions over all ubah() calls of one test; it is not reset between
    // them.
    int ditanya = 0;
};

TEST_F(UbahPinjamanTest, TheUpdateWritesTheTermsAndLeavesTheBalances) {
    IsianPinjaman p = muat();
    // Stored numbers come back in the notation of the boxes, so a loaded form can be saved again
    // unchanged: 5000000 becomes "5.000.000,00" and the rate keeps its point.
    EXPECT_EQ(p.batas_kredit, "5.000.000,00");
    EXPECT_EQ(p.bunga, "1.5");
    EXPECT_EQ(p.waktu, "12");
    EXPECT_EQ(p.ke, "2");
    EXPECT_EQ(p.metode, Metode::Flat);
    p.nama = " Siti A. ";
    p.bunga = "2";
    p.waktu = "10";
    p.batas_kredit = "6.000.000,00";
    p.shu = "1.234,57";
    p.ke = "11";  // the term plus 1
    p.mingguan = true;
    const loans::HasilUbah h = ubah(p);
    // 6,000,000 x 2 % x 10 = 1,200,000.
    EXPECT_EQ(h.bungapenuh, 1200000.0);
    // The product was not changed, so the question must not come up.
    EXPECT_EQ(ditanya, 0);
    EXPECT_EQ(kolom("U-1", "nama").toString(), "Siti A.");
    EXPECT_EQ(kolom("U-1", "bungapenuh").toDouble(), 1200000.0);
    EXPECT_EQ(kolom("U-1", "batas_kredit").toDouble(), 6000000.0);
    EXPECT_EQ(kolom("U-1", "ke").toDouble(), 11.0);
    EXPECT_EQ(kolom("U-1", "periode").toString(), "m");
    EXPECT_EQ(kolom("U-1", "shu").toDouble(), 1234.57);
    // These columns belong to the life of the loan, not to its terms, and must survive the update
    // as SetUp left them. Both sides are compared as text so that numbers, dates and codes fit in
    // one table.
    const struct {
        const char* k;
        QVariant v;
    } tetap[] = {{"Status", "p"},      {"pinjaman", 0.005},  {"totalbunga", 3},      {"tbunga", 4},
                 {"bunga2", 5},        {"angsuran", 6},      {"jhari", 7},           {"bungaterbayar", 8},
                 {"totalangsur", 9},   {"tanggal", "2024-04-01"}, {"status3", "04.Macet"}, {"status4", "y"}};
    for (const auto& t : tetap) EXPECT_EQ(kolom("U-1", t.k).toString(), t.v.toString()) << t.k;
}

// Closed at the form only at nothing, both ways, on the principal and on the
// billed interest, and a revolving line only with nothing accrued unbilled:
// R-01 owes 0 with 10,000 accrued, L-09 owes the member 10,000.
TEST_F(UbahPinjamanTest, DeactivationNeedsNothingOwedEitherWayAndNothingAccruedOnARevolvingLine) {
    const struct {
        const char* metode;
        // Amounts under a cent count as nothing in either direction: 0.004 and -0.004 pass, 0.01
        // and -0.01 are refused. The first case also shows that unbilled interest (4) does not
        // hold back a flat loan.
        double pinjaman, totalbunga, tbunga;
        bool boleh;
    } cases[] = {{"f", 0.004, 0, 4, true},       {"f", -0.004, 0.004, 0, true}, {"f", 0.01, 0, 0, false},
                 {"f", 1, 0, 0, false},          {"f", -10000, 0, 0, false},    {"f", -0.01, 0, 0, false},
                 {"f", 10000, 10000, 0, false},  {"f", 0, -3, 0, false},        {"rc", 0, 0, 10000, false},
                 {"rc", 0, 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.metode << " " << c.pinjaman << " " << c.totalbunga << " " << c.tbunga);
        // Status and name are set back before each case, because an accepted one leaves the loan
        // inactive and renamed. The method is written straight into keterangan, so the revolving
        // cases need no loan of their own.
        conn().execute("UPDATE pelanggan SET keterangan = ?, pinjaman = ?, totalbunga = ?, tbunga = ?, status2 = 'a', "
                       "nama = 'Siti Aminah'",
                       {c.metode, c.pinjaman, c.totalbunga, c.tbunga});
        IsianPinjaman p = muat();
        p.aktif = false;
        // The new name travels with the deactivation. If the refusal came after some columns were
        // written, it would show up in the row.
        p.nama = "Berubah";
        if (c.boleh) {
            ubah(p);
            EXPECT_EQ(kolom("U-1", "status2").toString(), "ta");
        } else {
            const core::UserError e = tolak([&] { ubah(p); });
            EXPECT_EQ(e.text(), loans::kMasihBerpinjaman);
            EXPECT_EQ(e.title(), "Pesan");
            EXPECT_EQ(kolom("U-1", "status2").toString(), "a");
            EXPECT_EQ(kolom("U-1", "nama").toString(), "Siti Aminah") << "nothing written";
        }
    }
}

TEST_F(UbahPinjamanTest, TheProductQuestionAndTheInstalmentNumber) {
    IsianPinjaman p = muat();
    // Product and method are changed together in the form. Answering No must drop both, or a flat
    // loan would be stored with the effective method.
    p.produk = "Efektif";
    p.metode = Metode::Efektif;
    // No: the stored product and its method stay, the rest is stored.
    p.nama = "Dengan Tidak";
    loans::HasilUbah h = ubah(p, false);
    EXPECT_EQ(ditanya, 1);
    EXPECT_EQ(h.produk, "Flat");
    EXPECT_EQ(kolom("U-1", "perkiraan").toString(), "Flat");
    EXPECT_EQ(kolom("U-1", "keterangan").toString(), "f");
    // The interest follows the product that was kept; the effective method from the form would
    // have given 487,500.
    EXPECT_EQ(h.bungapenuh, 900000.0) << "flat: 5,000,000 x 1.5 % x 12";
    EXPECT_EQ(kolom("U-1", "nama").toString(), "Dengan Tidak");
    // Yes: the new product with its method and its interest, 487,500.
    h = ubah(p, true);
    EXPECT_EQ(h.produk, "Efektif");
    EXPECT_EQ(kolom("U-1", "keterangan").toString(), "mn");
    EXPECT_EQ(kolom("U-1", "bungapenuh").toDouble(), 487500.0);

    IsianPinjaman q = muat();
    // The term is 12, so 13 is the highest instalment number accepted; the earlier test saved 11
    // with a term of 10.
    q.ke = "14";  // the term plus 2
    q.nama = "Tak Tersimpan";
    const core::UserError e = tolak([&] { ubah(q); });
    EXPECT_EQ(e.text(), loans::kKeLebih);
    EXPECT_EQ(e.kolom(), "txtke");
    EXPECT_EQ(kolom("U-1", "nama").toString(), "Dengan Tidak");
    EXPECT_EQ(kolom("U-1", "ke").toDouble(), 2.0);

    // Each function spoils one field of a freshly loaded loan. The zero rate has a different
    // wording here than for a new loan, and a code without a row is reported as a failed update.
    const struct {
        void (*f)(IsianPinjaman&);
        QString pesan;
    } tolakan[] = {
        {[](IsianPinjaman& x) { x.ke = "-"; }, loans::kAdaKesalahanProses},
        {[](IsianPinjaman& x) { x.shu = "abc"; }, loans::kAdaKesalahanProses},
        {[](IsianPinjaman& x) { x.bunga = "0"; }, "Suku bunga atau jangka waktu tidak boleh nol ! "},
        {[](IsianPinjaman& x) { x.kode = "TIDAK-ADA"; }, loans::kUpdatePinjamanGagal},
    };
    for (const auto& t : tolakan) {
        IsianPinjaman x = muat();
        t.f(x);
        EXPECT_EQ(tolak([&] { ubah(x); }).text(), t.pesan);
    }
}

TEST_F(PinjamanTest, TheFormsListsAndTheLastCode) {
    // The names come in the order the products were added, not alphabetically, where "Anuitas"
    // would be first.
    EXPECT_EQ(loans::nama_produk_pinjaman(conn()),
              QStringList({"Flat", "Efektif", "Anuitas", "Koran", "Tanpa", "Flat Split"}));
    EXPECT_EQ(loans::nomor_terakhir_pinjaman(conn()), "-");
    EXPECT_EQ(core::nilai2(conn(), "kdPin"), "-") << "the row is added";
    // Chosen so each rule shows once: PNS is held twice and listed once, ZZ belongs only to an
    // inactive loan and is left out, the empty text is dropped, and AA is listed because loan 7 is
    // active although loan 6 is not.
    const struct {
        const char *kode, *propinsi, *status2;
    } rows[] = {{"1", "PNS", "a"}, {"2", "GURU", "a"}, {"3", "PNS", "a"}, {"4", "ZZ", "ta"},
                {"5", "", "a"},   {"6", "AA", "ta"},  {"7", "AA", "a"}};
    for (const auto& r : rows)
        test::Pinjaman(conn(), r.kode)
            .set("propinsi", r.propinsi)
            .set("kontak", r.propinsi)
            .status2(r.status2)
            .simpan();
    const loans::PilihanPinjaman d = loans::pilihan_pinjaman(conn());
    EXPECT_EQ(d.propinsi, QStringList({"AA", "GURU", "PNS"})) << "a value counts when any active loan holds it";
    EXPECT_EQ(d.kontak, QStringList({"AA", "GURU", "PNS"}));
    EXPECT_TRUE(d.deskripsi.isEmpty());

    // The full interest of the boxes: "0" gives 0 without reading the rest.
    EXPECT_EQ(loans::bunga_penuh_isian(Metode::Flat, "x", "0", "12"), 0.0);
    // 1,000,000 x 2 % x 3 = 60,000.
    EXPECT_EQ(loans::bunga_penuh_isian(Metode::Flat, "1.000.000,00", "2", "3"), 60000.0);
    // An empty rate is not a zero rate: the result has no value at all, which the caller can tell
    // apart from an interest of 0.
    EXPECT_FALSE(loans::bunga_penuh_isian(Metode::Flat, "1000000", "", "3"));
}

}  // namespace
}  // namespace pinjaman_test
