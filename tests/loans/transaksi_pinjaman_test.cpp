// The loan desk's save without a window, against figures worked by hand from
// the rules: the loan's totals, the card line, the journal and the coa totals
// it moved, and the share passed to savings; every refusal and failure leaves
// the database as it was.
#include "loans/transaksi_pinjaman.h"

#include "core/error.h"
#include "core/konfirmasi.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "loans/angsuran.h"
#include "loans/jasa_rc.h"
#include "loans/kartu_pinjaman.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "loans/split_pinjaman.h"
#include "savings/daftar_penabung.h"
#include "meja_pinjaman.h"
#include "savings/simpanan.h"

namespace transaksi_pinjaman_test {
namespace {

using loans::TransaksiPinjaman;
using test::TotalAkun;

// Saves through simpan_transaksi_pinjaman directly, without the form. transaksi() builds the
// input, simpan() expects the save to go through, ditolak() turns a refusal into its text, and
// tidak_ada_yang_ditulis() checks that a refusal left no trace.
class TransaksiPinjamanTest : public test::MejaPinjamanTest {
protected:
    TransaksiPinjaman transaksi(const QString& kode, const QString& sandi, double pokok, double bunga,
                                const QDate& tanggal = QDate(2024, 3, 16)) {
        TransaksiPinjaman t;
        t.kode = kode;
        t.sandi = sandi;
        t.tanggal = tanggal;
        t.jatuh_tempo = QDate(2024, 4, 16);
        t.no_ref = "BKT-01";
        t.pokok = pokok;
        t.bunga = bunga;
        // The total is made to agree with its parts. A test that wants them to disagree changes
        // one of the fields afterwards.
        t.jumlah = pokok + bunga;
        // The split is read when the transaction is built, not when it is saved. What a test wants
        // reflected in it must therefore be in the database before this call, and what it changes
        // afterwards plays the part of another workstation's change.
        t.split = loans::muat_split(conn(), kode);
        return t;
    }
    loans::HasilSimpanPinjaman simpan(const TransaksiPinjaman& t, bool jawab = true) {
        // The empty braces are an approval not given. Both questions get the same answer: the
        // first is asked for a back-dated transaction, the second when the principal would fall
        // below 0.
        return loans::simpan_transaksi_pinjaman(conn(), t, {}, {[=] { return jawab; }, [=] { return jawab; }});
    }
    // Both questions are answered Yes, so a text that comes back is a refusal and not a No.
    // Exceptions other than UserError are not caught and fail the test.
    QString ditolak(const TransaksiPinjaman& t, const loans::Persetujuan& p = {}) {
        try {
            loans::simpan_transaksi_pinjaman(conn(), t, p, {[] { return true; }, [] { return true; }});
        } catch (const core::UserError& e) {
            return e.text();
        }
        // No refusal is expected to read like this, so a save that wrongly succeeds shows up in
        // the comparison.
        return "(saved)";
    }
    // Nothing written by a refused or failed save.
    void tidak_ada_yang_ditulis(const QString& kode, double pinjaman = 5000) {
        // These tables must be wholly empty, so the helper fits only before a test's first
        // successful save.
        for (const char* t : {"piutang", "hjurnal", "djurnal"}) EXPECT_EQ(rows(t), 0) << t;
        // Compared with the count from SetUp, because the savings card need not be empty at the
        // start.
        EXPECT_EQ(rows("hutang"), hutang_awal_);
        // The counters stay at 0 too: a save that fails must not use up a number for the loan
        // card, the journal or the savings card.
        for (const char* k : {"RN", "GL", "PN"}) EXPECT_EQ(hitung(k), 0) << k;
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
        // 5,000 is what a loan from pinjaman() starts with. The loan must also have Status 'p', so
        // one overridden to 'b' cannot be checked with this helper.
        EXPECT_EQ(kolom(kode, "pinjaman").toDouble(), pinjaman);
        EXPECT_EQ(kolom(kode, "Status").toString(), "p");
        EXPECT_EQ(savings::baca_rekening(conn(), "S-01")->tabungan, 50000);
        for (const auto& [akun, total] : test::total_semua(conn())) EXPECT_EQ(total, TotalAkun{}) << akun.toStdString();
    }
    void SetUp() override {
        MejaPinjamanTest::SetUp();
        // Must follow the base SetUp, which prepares the tables being counted.
        hutang_awal_ = rows("hutang");
    }
    int hutang_awal_ = 0;
};

// One row per case; the loan starts from pinjaman() with `awal` over it.
struct Kasus {
    // Names the case in the trace of a failing check.
    const char* apa;
    // Column values laid over the defaults of pinjaman(). Columns not listed keep them, such as
    // 5,000 owed and instalment number 3.
    QVariantMap awal;
    const char* sandi;
    // The two parts of the payment; their sum becomes the total.
    double pokok, bunga;
    QDate tanggal;
    bool split;   // the switch
    bool dibagi;  // a share passed to savings
    // The loan after the save.
    double pinjaman, totalbunga, tbunga, ke, bungapenuh, bungaterbayar, batas_kredit;
    // The loan's own date after the save, which not every code moves: interest charged under JASA
    // leaves it at 2024-03-01.
    QString tanggal_pinjaman;
    // The card line: debit, credit, sisa, ke.
    double debet, kredit, sisa;
    // The number the loan had before the save. In the first case the loan goes from 3 to 4 while
    // its card line carries 3.
    int ke_kartu;
    // The journal's lines in posting order, written as account, debit/credit.
    QStringList jurnal;
};

TEST_F(TransaksiPinjamanTest, EveryCodeMovesTheLoanWritesItsLineAndPostsItsJournal) {
    const QDate hari(2024, 3, 16);
    // In the first case 5,000 owed less 700 and 300 leaves 4,000, and the 300 of interest due
    // falls to 0. The revolving cases count days: 31 January to 16 March 2024 is 29 + 16 = 45, so
    // 1,000 x 3 % x 45/30 = 45; back-dated from 31 March it is 15 days the other way, 45 - 15 =
    // 30. In the split cases 20 % of 100 goes to savings and the other 80 to income.
    const Kasus kasus[] = {
        {"a repayment: 700 principal and 300 interest", {{"totalbunga", 300}}, "ANGSURAN", 700, 300, hari, false, false,
         4000, 0, 0, 4, 1200, 300, 5000, "2024-03-16", 0, 1000, 4000, 3,
         {"01.1101 1000/0", "01.1201 0/700", "01.1301 0/300"}},
        {"a disbursement on a loan without a plafond",
         {{"batas_kredit", 0}, {"pinjaman", 0}, {"Status", "b"}, {"bungapenuh", 0}, {"ke", 0}}, "REALISASI", 1000, 0,
         hari, false, false,
         // The plafond and the outstanding take the total; 20 a month for 12 months.
         1000, 0, 0, 0, 240, 0, 1000, "2024-03-16", 1000, 0, 1000, 0, {"01.1201 1000/0", "01.1101 0/1000"}},
        {"a disbursement under a plafond leaves the date", {{"batas_kredit", 1000}, {"pinjaman", 0}}, "REALISASI", 1000,
         0, hari, false, false, 1000, 0, 0, 3, 1200, 0, 1000, "2024-03-01", 1000, 0, 1000, 3,
         {"01.1201 1000/0", "01.1101 0/1000"}},
        {"a code that lowers the instalment number", {}, "KOREKSI KE", 100, 0, hari, false, false, 4900, 0, 0, 2, 1200,
         0, 5000, "2024-03-16", 0, 100, 4900, 3, {"01.1101 100/0", "01.1201 0/100"}},
        {"a product with a ledger account of its own", {{"perkiraan", "Pinjaman Khusus"}}, "ANGSURAN", 100, 0, hari,
         false, false, 4900, 0, 0, 4, 1200, 0, 5000, "2024-03-16", 0, 100, 4900, 3, {"01.1101 100/0", "01.1202 0/100"}},
        {"revolving: 45 days at 3 % on 1,000 accrue 45 before the payment",
         {{"keterangan", "rc"}, {"pinjaman", 1000}, {"batas_kredit", 1000}, {"bunga", 3}, {"tanggal", "2024-01-31"}},
         "ANGSURAN", 100, 0, hari, false, false, 900, 0, 45, 4, 1200, 0, 1000, "2024-03-16", 0, 100, 900, 3,
         {"01.1101 100/0", "01.1206 0/100"}},
        {"revolving, back-dated 15 days: the accrual falls by 15",
         {{"keterangan", "rc"}, {"pinjaman", 1000}, {"batas_kredit", 1000}, {"bunga", 3}, {"tbunga", 45},
          {"tanggal", "2024-03-31"}},
         "ANGSURAN", 100, 0, hari, false, false, 900, 0, 30, 4, 1200, 0, 1000, "2024-03-16", 0, 100, 900, 3,
         {"01.1101 100/0", "01.1206 0/100"}},
        {"revolving, a draw accrues 45 days on the 1,000 owed before it and moves the date",
         {{"keterangan", "rc"}, {"pinjaman", 1000}, {"batas_kredit", 1000}, {"bunga", 3}, {"tanggal", "2024-01-31"}},
         "REALISASI", 500, 0, hari, false, false, 1500, 0, 45, 3, 1200, 0, 1000, "2024-03-16", 500, 0, 1500, 3,
         {"01.1206 500/0", "01.1101 0/500"}},
        {"split: interest charged, 20 % to savings", {}, "JASA", 0, 100, hari, true, true, 5100, 100, 0, 3, 1200, 0,
         5000, "2024-03-01", 100, 0, 5100, 3, {"01.1301 100/0", "02.1101 0/20", "04.1101 0/80"}},
        {"split: interest taken back, 20 % out of savings", {{"totalbunga", 100}}, "BALIK JASA", 0, 100, hari, true,
         true, 4900, 0, 0, 3, 1200, 100, 5000, "2024-03-16", 0, 100, 4900, 3,
         {"04.1101 80/0", "01.1301 0/100", "02.1101 20/0"}},
        {"split stopped: a principal part", {}, "JASA", 50, 50, hari, true, false, 5100, 50, 0, 3, 1200, 0, 5000,
         "2024-03-01", 100, 0, 5100, 3, {"01.1201 50/0", "01.1301 50/0", "04.1101 0/100"}},
        {"split stopped: a cash counter-account", {{"totalbunga", 100}}, "ANGSURAN", 0, 100, hari, true, false, 4900, 0,
         0, 4, 1200, 100, 5000, "2024-03-16", 0, 100, 4900, 3, {"01.1101 100/0", "01.1301 0/100"}},
        {"split stopped: the switch off", {}, "JASA", 0, 100, hari, false, false, 5100, 100, 0, 3, 1200, 0, 5000,
         "2024-03-01", 100, 0, 5100, 3, {"01.1301 100/0", "04.1101 0/100"}},
        {"split stopped: a product without a share", {{"perkiraan", "Pinjaman Khusus"}}, "JASA", 0, 100, hari, true,
         false, 5100, 100, 0, 3, 1200, 0, 5000, "2024-03-01", 100, 0, 5100, 3, {"01.1301 100/0", "04.1101 0/100"}},
    };
    // Counts the cases; at the end it is also the number of card and journal numbers that must
    // have been used.
    int n = 0;
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.apa);
        // Gives P-01, P-02 and so on. With a loan of its own, a case finds exactly one line on its
        // card.
        const QString kode = QString("P-%1").arg(++n, 2, 10, QChar('0'));
        pinjaman(kode, k.awal);
        // Set before transaksi() is called, which loads the split.
        core::simpan_saklar(conn(), "split", k.split);
        // The savings account S-01 is shared by all the cases, so its balance is read anew before
        // each save and the share is checked as a difference.
        const double tabungan = savings::baca_rekening(conn(), "S-01")->tabungan;
        const TransaksiPinjaman t = transaksi(kode, k.sandi, k.pokok, k.bunga, k.tanggal);
        const auto h = simpan(t);
        ASSERT_TRUE(h.disimpan);

        EXPECT_EQ(kolom(kode, "pinjaman").toDouble(), k.pinjaman);
        EXPECT_EQ(kolom(kode, "totalbunga").toDouble(), k.totalbunga);
        EXPECT_EQ(kolom(kode, "tbunga").toDouble(), k.tbunga);
        EXPECT_EQ(kolom(kode, "ke").toDouble(), k.ke);
        EXPECT_EQ(kolom(kode, "bungapenuh").toDouble(), k.bungapenuh);
        EXPECT_EQ(kolom(kode, "bungaterbayar").toDouble(), k.bungaterbayar);
        EXPECT_EQ(kolom(kode, "batas_kredit").toDouble(), k.batas_kredit);
        EXPECT_EQ(kolom(kode, "tanggal").toString(), k.tanggal_pinjaman);
        // Also holds for the case that starts at 'b': the first transaction turns the loan's
        // status to 'p'.
        EXPECT_EQ(kolom(kode, "Status").toString(), "p");

        const auto kartu = loans::kartu_pinjaman(conn(), kode);
        ASSERT_EQ(kartu.size(), 1u);
        const loans::BarisPiutang& b = kartu[0];
        EXPECT_EQ(b.id, h.id_kartu);
        EXPECT_EQ(b.nomor, h.nomor);
        EXPECT_EQ(b.debet, k.debet);
        EXPECT_EQ(b.kredit, k.kredit);
        EXPECT_EQ(b.sisa, k.sisa);
        EXPECT_EQ(b.pokok, k.pokok);
        EXPECT_EQ(b.bunga, k.bunga);
        EXPECT_EQ(b.ke, k.ke_kartu);
        EXPECT_EQ(b.keterangan, k.sandi);
        EXPECT_EQ(b.no_ref, "BKT-01");
        EXPECT_EQ(b.tanggal, k.tanggal);
        EXPECT_EQ(b.jatuh_tempo, QDate(2024, 4, 16));
        EXPECT_EQ(b.nomor_jurnal, h.nomor_jurnal);
        EXPECT_EQ(b.cetak, "b");
        EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), k.jurnal);
        EXPECT_EQ(conn().scalar("SELECT kode FROM hjurnal WHERE nomor = ?", {h.nomor_jurnal}).toString(), "pt");

        const auto s = savings::baca_rekening(conn(), "S-01");
        if (k.dibagi) {
            // Charged interest pays the share in; taking the interest back draws the same share
            // out again, so the sign and the side of the savings line both turn.
            const bool masuk = QString(k.sandi) == "JASA";
            EXPECT_EQ(s->tabungan, tabungan + (masuk ? 20 : -20));
            const auto baris = savings::kartu_simpanan(conn(), "S-01");
            ASSERT_FALSE(baris.empty());
            // The account's newest line, since the card may hold earlier ones.
            const savings::BarisKartu& sp = baris.back();
            EXPECT_EQ(sp.nomor, h.nomor_split);
            EXPECT_EQ(sp.keterangan, "SPLIT PENDAPATAN");
            EXPECT_EQ(sp.ket, "SPLIT");
            EXPECT_EQ(sp.kredit, masuk ? 20 : 0);
            EXPECT_EQ(sp.debet, masuk ? 0 : 20);
            EXPECT_EQ(sp.sisa, s->tabungan);
            // The share has no journal of its own: the savings line points to the one that posts
            // the loan.
            EXPECT_EQ(sp.nomor_jurnal, h.nomor_jurnal);
            EXPECT_EQ(sp.no_ref, "BKT-01");
            EXPECT_EQ(sp.tanggal, k.tanggal);
        } else {
            EXPECT_EQ(s->tabungan, tabungan) << "no share";
            EXPECT_TRUE(h.nomor_split.isEmpty());
        }
    }
    // Every journal balances; the savings account's ledger moved by the two shares.
    core::JumlahSen debet, kredit;
    for (auto q = conn().query("SELECT debet, kredit FROM djurnal"); q.next();) {
        debet += q.value(0).toDouble();
        kredit += q.value(1).toDouble();
    }
    EXPECT_EQ(debet.sen(), kredit.sen());
    // 4,500.00 in cents: three journals of 1,000, one of 500 and ten of 100.
    EXPECT_EQ(debet.sen(), 450000);
    // Debit 20, credit 20 and a balance of 0, as the share paid in was later taken out.
    EXPECT_EQ(test::total_akun(conn(), "02.1101"), (TotalAkun{20, 20, 0}));
    EXPECT_EQ(hitung("RN"), n);
    EXPECT_EQ(hitung("GL"), n);
    // A savings number is used only where a share was passed on, which two of the cases do.
    EXPECT_EQ(hitung("PN"), 2);
}

TEST_F(TransaksiPinjamanTest, ASharesCentsAndTheSavingsSideStartFromAnEmptyBalance) {
    // The product's share goes to 12.5 % and the savings balance to NULL before the transaction is
    // built, so that the loaded split has the new rate. NULL must count as 0, or the sum with the
    // share would be NULL as well.
    conn().execute("UPDATE produk SET bunga = 12.5 WHERE nama = 'Pinjaman Umum'");
    conn().execute("UPDATE pemasok SET tabungan = NULL, batas_kredit = NULL WHERE kode = 'S-01'");
    core::simpan_saklar(conn(), "split", true);
    pinjaman("P-01");
    // The journal must still balance after rounding: 12.375 is posted as 12.38 and income gets 99
    // - 12.38 = 86.62, not a rounding of its own.
    const auto h = simpan(transaksi("P-01", "JASA", 0, 99));
    // 12.5 % of 99 is 12.375: posted to the cent, the income line takes the rest.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"01.1301 99/0", "02.1101 0/12.38", "04.1101 0/86.62"}));
    const auto s = savings::baca_rekening(conn(), "S-01");
    EXPECT_EQ(s->tabungan, 12.38);
    EXPECT_EQ(s->batas_kredit, 12.38);
    EXPECT_EQ(s->tanggal, QDate(2024, 3, 16));
    // The rounding belongs to the posting, not to this function, hence the comparison with a
    // tolerance.
    EXPECT_NEAR(loans::bagian_split(99, 12.5), 12.375, 1e-12) << "the share itself is unrounded";
}

// The borrower's account was emptied and closed before anything guarded it:
// 20 % of 180,000 of interest, 36,000, still goes into it, and it comes back
// active in the same save, so the savers' list shows the 36,000 the savings
// account in the ledger was credited with.
TEST_F(TransaksiPinjamanTest, AShareIntoAClosedAccountMakesItActive) {
    core::simpan_saklar(conn(), "split", true);
    // Empty and inactive, as a closed account is left.
    conn().execute("UPDATE pemasok SET tabungan = 0, batas_kredit = 0, status2 = 'ta' WHERE kode = 'S-01'");
    pinjaman("P-01");
    const auto h = simpan(transaksi("P-01", "JASA", 0, 180000));
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal),
              QStringList({"01.1301 180000/0", "02.1101 0/36000", "04.1101 0/144000"}));
    const auto s = savings::baca_rekening(conn(), "S-01");
    EXPECT_EQ(s->tabungan, 36000);
    EXPECT_EQ(s->status2, "a");
    // Asks the savers' list for this one account, so its count and total can be held against the
    // share: one account, 36,000.
    const savings::RingkasanDaftar r =
        savings::ringkasan_penabung(conn(), savings::Saringan{savings::Pencarian{savings::KolomCari::kode, "S-01"}});
    EXPECT_EQ(r.jumlah, 1);
    EXPECT_EQ(r.total, 36000);
}

// The reference is trimmed and then kept to twelve characters: "REF-123456789XYZ" has sixteen and
// becomes "REF-12345678". The borrower's name has 56 characters, of which the card line keeps the
// first 50.
TEST_F(TransaksiPinjamanTest, ReferenceAndJournalTextAtTheirLimits) {
    pinjaman("P-01", {{"nama", "Raden Mas Bambang Sutrisno Hadikusumo Wijayakusuma Putra"}});
    TransaksiPinjaman t = transaksi("P-01", "ANGSURAN", 100, 0);
    t.no_ref = "  REF-123456789XYZ ";
    auto h = simpan(t);
    EXPECT_EQ(loans::kartu_pinjaman(conn(), "P-01")[0].no_ref, "REF-12345678");
    EXPECT_EQ(loans::kartu_pinjaman(conn(), "P-01")[0].nama_pelanggan, "Raden Mas Bambang Sutrisno Hadikusumo Wijayakusuma");
    // The journal text has less room: the code, "a/n", the first ten characters of the name, the
    // last of them a space, and three dots.
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal WHERE nomor = ?", {h.nomor_jurnal}).toString(),
              "ANGSURAN a/n Raden Mas ...");
    EXPECT_EQ(conn().scalar("SELECT no_ref FROM hjurnal WHERE nomor = ?", {h.nomor_jurnal}).toString(), "REF-12345678");
    // A reference of spaces alone is empty once trimmed and is stored as "-". The second save adds
    // a second card line, which is why index 1 is read below.
    t.no_ref = "   ";
    h = simpan(t);
    EXPECT_EQ(loans::kartu_pinjaman(conn(), "P-01")[1].no_ref, "-");
}

// Each refusal starts from a copy of the same valid transaction and spoils one thing in it, so the
// message can be tied to that one fault.
TEST_F(TransaksiPinjamanTest, RefusalsBeforeTheLockWriteNothing) {
    pinjaman("P-01");
    TransaksiPinjaman t = transaksi("P-01", "ANGSURAN", 100, 0);
    const QString masih = "Masih ada data yang belum diisi !";
    TransaksiPinjaman x = t;
    x.jatuh_tempo = {};
    EXPECT_EQ(ditolak(x), masih);
    x = t;
    x.kode = " ";
    EXPECT_EQ(ditolak(x), masih);
    x = t;
    x.kode = "P-99";
    EXPECT_EQ(ditolak(x), masih) << "no such loan";
    x = t;
    // The total and the principal both go to 0, so the parts still add up and the zero amount is
    // the reason for the refusal.
    x.jumlah = x.pokok = 0;
    EXPECT_EQ(ditolak(x), masih);
    x = t;
    x.tanggal = QDate(1999, 12, 31);
    EXPECT_TRUE(ditolak(x).startsWith("Tanggal transaksi harus diisi")) << ditolak(x).toStdString();
    x = t;
    x.jumlah = x.pokok = 1e17;
    // The wording is left open here; what counts is that the amount is not saved.
    EXPECT_NE(ditolak(x), "(saved)");
    x = t;
    // 100 of principal and 50 of interest against a total that still says 100.
    x.bunga = 50;
    EXPECT_EQ(ditolak(x), ledger::kHarusSama) << "parts that do not add up to the total";

    // Sets the limit to exactly this transaction's 100, to show that an amount equal to the limit
    // already needs approval.
    persetujuan_aktif(100);
    EXPECT_EQ(ditolak(t), core::pesan_perlu_konfirmasi()) << "at the limit, without approval";
    x = t;
    x.sandi = "JASA";
    // An approval is bound to the transaction it was given for. This one was made for the code
    // JASA and does not carry over to ANGSURAN with the same amount.
    EXPECT_EQ(ditolak(t, loans::Persetujuan::untuk(x)), core::pesan_perlu_konfirmasi()) << "approved for another code";
    // Has to come before the last line, whose approved save does write.
    tidak_ada_yang_ditulis("P-01");
    EXPECT_TRUE(loans::simpan_transaksi_pinjaman(conn(), t, loans::Persetujuan::untuk(t)).disimpan);
}

// The principal is what is owed less the interest due: 5,000 - 300 = 4,700. Paying 4,701 goes
// below 0 and leads to the question, or to a refusal on a loan still at Status 'b'; paying 4,700
// leads to neither.
TEST_F(TransaksiPinjamanTest, TheQuestionsAndTheFirstTransactionThatMayNotGoBelowZero) {
    pinjaman("P-01", {{"tanggal", "2024-03-20"}});
    pinjaman("P-02", {{"totalbunga", 300}});  // principal 4,700
    pinjaman("P-03", {{"totalbunga", 300}, {"Status", "b"}});
    int ditanya = 0;
    // Counts how often it is asked and answers No, so the tests can tell a question that was
    // declined from one that never came.
    auto tidak = [&] { ++ditanya; return false; };
    // The second question is left empty because this payment is not expected to raise it. The No
    // is no error: the save returns with disimpan false.
    auto h = loans::simpan_transaksi_pinjaman(conn(), transaksi("P-01", "ANGSURAN", 100, 0), {}, {tidak, {}});
    EXPECT_FALSE(h.disimpan) << "back-dated, and No";
    EXPECT_EQ(ditanya, 1);
    h = loans::simpan_transaksi_pinjaman(conn(), transaksi("P-02", "ANGSURAN", 4701, 0), {}, {{}, tidak});
    EXPECT_FALSE(h.disimpan) << "principal below 0, and No";
    EXPECT_EQ(ditanya, 2);
    tidak_ada_yang_ditulis("P-01");
    // ditolak() answers Yes to both questions, so this refusal does not depend on the user's
    // answer.
    EXPECT_EQ(ditolak(transaksi("P-03", "ANGSURAN", 4701, 0)),
              " Tidak bisa dilanjutkan , Transaksi Pertama tidak boleh minus");
    EXPECT_EQ(kolom("P-03", "Status").toString(), "b");
    // The two earlier saves were declined, so P-02 still owes its full principal and 4,700 brings
    // it to exactly 0.
    EXPECT_TRUE(loans::simpan_transaksi_pinjaman(conn(), transaksi("P-02", "ANGSURAN", 4700, 0), {}, {tidak, tidak})
                    .disimpan)
        << "down to exactly 0 asks nothing";
    EXPECT_EQ(ditanya, 2);
}

// The journal header is written after the card line, so making that insert fail stops the save
// halfway. The card line, the loan's totals, the share and the numbers already taken must all be
// undone, and the lock given back.
TEST_F(TransaksiPinjamanTest, AFailureAfterTheCardLineLeavesNothingAndTheLockFree) {
    core::simpan_saklar(conn(), "split", true);
    pinjaman("P-01");
    const TransaksiPinjaman t = transaksi("P-01", "JASA", 0, 100);
    test::tahan(conn(), "hjurnal", "INSERT");
    // The database's own error does not reach the user; the save reports its general failure text.
    EXPECT_EQ(ditolak(t), loans::pesan_gagal_pinjaman());
    tidak_ada_yang_ditulis("P-01");
}

TEST_F(TransaksiPinjamanTest, ASplitAccountGoneOrAnAccountMissingFailsBeforeAnyWrite) {
    core::simpan_saklar(conn(), "split", true);
    pinjaman("P-01");
    pinjaman("P-03", {{"perkiraan", "Pinjaman Khusus"}});
    // Built while S-01 still exists, so the transaction carries a split to an account that is gone
    // when it is saved.
    const TransaksiPinjaman t = transaksi("P-01", "JASA", 0, 100);
    conn().execute("DELETE FROM pemasok WHERE kode = 'S-01'");
    EXPECT_EQ(ditolak(t), loans::pesan_gagal_pinjaman());
    // The numbers are checked here directly because tidak_ada_yang_ditulis() reads S-01, which has
    // been deleted.
    for (const char* k : {"RN", "GL", "PN"}) EXPECT_EQ(hitung(k), 0) << k;
    EXPECT_EQ(rows("piutang"), 0);

    // Neither the product nor the method leads to a receivable account for this loan, so there is
    // nothing to post the principal to.
    pinjaman("P-02", {{"keterangan", "zz"}, {"perkiraan", "Tanpa Produk"}});
    EXPECT_EQ(ditolak(transaksi("P-02", "ANGSURAN", 100, 0)), loans::pesan_gagal_pinjaman()) << "no receivable account";
    // P-03 pays interest alone and its product has a share of none, so the missing 'bg' row is
    // what stops it.
    conn().execute("DELETE FROM penghubung WHERE kode = 'bg'");
    EXPECT_EQ(ditolak(transaksi("P-03", "ANGSURAN", 0, 100)), loans::pesan_gagal_pinjaman()) << "no 'bg'";
    EXPECT_EQ(rows("djurnal"), 0);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(TransaksiPinjamanTest, TheLockHeldElsewhereAndALoanMovedSinceItWasLoaded) {
    pinjaman("P-01");
    const TransaksiPinjaman t = transaksi("P-01", "ANGSURAN", 100, 0);
    // Taken by the test as another workstation would hold it. It must be released again, or the
    // save further down would be refused as well.
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(ditolak(t), core::pesan_kunci_simpan());
    core::lepas_kunci_simpan(conn());
    // Another workstation's repayment lands between the load and the save.
    conn().execute("UPDATE pelanggan SET pinjaman = 3000 WHERE kode = 'P-01'");
    // The balance is read again at the save: 3,000 - 100 = 2,900. Working from the 5,000 present
    // when the transaction was built would give 4,900 and wipe out the other repayment.
    EXPECT_TRUE(simpan(t).disimpan);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 2900);
    EXPECT_EQ(loans::kartu_pinjaman(conn(), "P-01")[0].sisa, 2900);
}

TEST_F(TransaksiPinjamanTest, TheReceivableAccountIsTheProductsLinkElseTheMethodsLinkingAccount) {
    using loans::Metode;
    // Gives the account's code and name as one text, or "(none)" where no account is found.
    const auto akun = [&](const QString& produk, Metode m) {
        const auto a = loans::akun_piutang(conn(), produk, m);
        return a ? a->perkiraan + " " + a->deskripsi : QString("(none)");
    };
    // The product's own link wins over the method, even for a revolving loan, which would
    // otherwise go to 01.1206.
    EXPECT_EQ(akun("Pinjaman Khusus", Metode::RC), "01.1202 Piutang Pinjaman Khusus");
    for (Metode m : {Metode::Flat, Metode::Efektif, Metode::Anuitas, Metode::TanpaBunga})
        EXPECT_EQ(akun("Pinjaman Umum", m), "01.1201 Piutang Pinjaman Anggota");
    EXPECT_EQ(akun("Pinjaman Umum", Metode::RC), "01.1206 Piutang Rekening Koran");
    // With no such product and a method without a linking account, the result is empty. The save
    // turns that into its general failure.
    EXPECT_EQ(akun("Produk Hilang", Metode::Lain), "(none)");
    // A link to an account that is not in the chart counts as no link, so the method's account is
    // used instead.
    conn().execute("UPDATE produk SET link = '09.9999' WHERE nama = 'Pinjaman Khusus'");
    EXPECT_EQ(akun("Pinjaman Khusus", Metode::Flat), "01.1201 Piutang Pinjaman Anggota") << "a link outside the chart";
}

// A loan another workstation deactivated ('ta') or closed since the desk
// loaded it is refused by name, also when that happens while the desk asks
// its question, after the first look: nothing written, no number used.
TEST_F(TransaksiPinjamanTest, ALoanNoLongerActiveIsRefusedByNameUnderTheLock) {
    pinjaman("P-01", {{"tanggal", "2024-03-20"}});  // back-dated: the desk asks
    const TransaksiPinjaman t = transaksi("P-01", "ANGSURAN", 100, 0);
    for (const char* status2 : {"ta", "l"}) {
        const QString pesan = loans::pesan_pinjaman_tidak_aktif("P-01");
        EXPECT_EQ(pesan, "Pinjaman P-01 sudah tidak aktif, transaksi tidak dapat disimpan !");
        conn().execute("UPDATE pelanggan SET status2 = ? WHERE kode = 'P-01'", {status2});
        EXPECT_EQ(ditolak(t), pesan) << status2;
        // Active again, so that the first look lets the loan through and the question is reached.
        conn().execute("UPDATE pelanggan SET status2 = 'a' WHERE kode = 'P-01'");
        // Deactivated while the desk asks whether to go on.
        auto lain_menutup = [&] {
            conn().execute("UPDATE pelanggan SET status2 = ? WHERE kode = 'P-01'", {status2});
            return true;
        };
        // Stays empty if nothing is thrown, and the comparison below then fails.
        QString teks;
        try {
            loans::simpan_transaksi_pinjaman(conn(), t, {}, {lain_menutup, {}});
        } catch (const core::UserError& e) {
            teks = e.text();
            // The refusal also names the form's field it belongs to, the loan's code.
            EXPECT_EQ(e.kolom(), "txtkodep");
        }
        EXPECT_EQ(teks, pesan) << status2 << " under the lock";
        tidak_ada_yang_ditulis("P-01");
        // Restores the loan for the next round and, after the last one, for the save that must
        // succeed.
        conn().execute("UPDATE pelanggan SET status2 = 'a' WHERE kode = 'P-01'");
    }
    // With the loan active again the same transaction object is accepted, so the refusals came
    // from its status and nothing else.
    EXPECT_TRUE(simpan(t).disimpan);
}

// A revolving loan at 2 % a month owing 1,000,000 from 1 March: it repays
// 200,000 on 11 March, draws 1,200,000 on 16 March, repays 500,000 on 21
// March, and the revolving run (RCBulat off) charges it on 31 March. Each
// movement accrues what was owed up to its day, the sum in whole rupiah:
//   11 Mar  1,000,000 x 2 % x 10/30 = 6,666.67            -> 6,667
//   16 Mar  6,667 + 800,000 x 2 % x 5/30 (2,666.67)       -> 9,334
//   21 Mar  9,334 + 2,000,000 x 2 % x 5/30 (6,666.67)     -> 16,001
//   31 Mar  16,001 + 1,500,000 x 2 % x 10/30 (10,000)     =  26,001 charged
// (the interest on what was owed each day is 16,000 and 26,000; the rupiah is
// the three roundings of the running accrual). A draw that kept the date of
// 11 March would charge the 2,000,000 from then: 6,667 + 13,333 = 20,000 on
// 21 March and 30,000 in March.
TEST_F(TransaksiPinjamanTest, ARevolvingDrawIsChargedOnlyFromTheDayItWasLent) {
    pinjaman("R-01", {{"keterangan", "rc"}, {"pinjaman", 1000000}, {"batas_kredit", 2500000}, {"bunga", 2},
                      {"tanggal", "2024-03-01"}, {"bungapenuh", 0}});
    // For each movement: the day, the code and the amount, then what the loan owes and the
    // interest accrued after it.
    const struct {
        QDate hari;
        const char* sandi;
        double jumlah, pinjaman, tbunga;
    } langkah[] = {{{2024, 3, 11}, "ANGSURAN", 200000, 800000, 6667},
                   {{2024, 3, 16}, "REALISASI", 1200000, 2000000, 9334},
                   {{2024, 3, 21}, "ANGSURAN", 500000, 1500000, 16001}};
    for (const auto& l : langkah) {
        SCOPED_TRACE(l.sandi);
        // Sets the clock to the day of the movement, so that it is entered on its own date.
        core::set_jam(QDateTime(l.hari, QTime(9, 0)));
        ASSERT_TRUE(simpan(transaksi("R-01", l.sandi, l.jumlah, 0, l.hari)).disimpan);
        EXPECT_EQ(kolom("R-01", "pinjaman").toDouble(), l.pinjaman);
        EXPECT_EQ(kolom("R-01", "tbunga").toDouble(), l.tbunga);
        // The accrual starts from this date next time, so it must move on a draw as well as on a
        // repayment.
        EXPECT_EQ(kolom("R-01", "tanggal").toString(), l.hari.toString(Qt::ISODate));
    }

    core::simpan_saklar(conn(), "RCBulat", false);
    // 'pm' is the balance above which a revolving loan earns interest; at 0 the whole history of
    // this loan counts.
    core::simpan_setelan(conn(), "pm", 0, {});
    core::simpan_setelan(conn(), "shu", 0, {});
    const QDate akhir(2024, 3, 31);
    core::set_jam(QDateTime(akhir, QTime(17, 0)));
    const loans::RekapJasaRC r = loans::rekap_jasa_rc(conn());
    // Posts the set the recap has just worked out, dated the last day of the month and credited to
    // the income account 04.1101.
    const auto h = loans::posting_jasa_rc(conn(), r.set, {akhir, "04.1101", "Pendapatan Jasa Pinjaman", {}});
    EXPECT_EQ(h.total, 26001);
    // The 1,500,000 still owed plus the 26,001 charged.
    EXPECT_EQ(kolom("R-01", "pinjaman").toDouble(), 1526001);
    // What has been charged is no longer waiting, so the next month starts from 0.
    EXPECT_EQ(kolom("R-01", "tbunga").toDouble(), 0);
    const auto kartu = loans::kartu_pinjaman(conn(), "R-01");
    // Three movements and the line of the run itself.
    ASSERT_EQ(kartu.size(), 4u);
    EXPECT_EQ(kartu[3].debet, 26001);
    EXPECT_EQ(kartu[3].sisa, 1526001);
    EXPECT_EQ(test::total_akun(conn(), "04.1101"), (TotalAkun{0, 26001, 26001}));
}

// Two lines owe 1,000,000 from 1 March at 2 % a month and are paid off on
// 16 March, 15 days: 1,000,000 x 2 % x 15/30 = 10,000 accrued on each.
//   R-01 repays the principal alone: owes 0, tbunga 10,000.
//   R-02 repays 1,010,000 (1,000,000 principal, 10,000 interest): owes
//   -10,000, totalbunga -10,000, tbunga 10,000; the billed-interest account
//   01.1301 is credited 10,000 and stands at -10,000.
// The close of 31 March sets the paid-off loans inactive and runs the
// revolving interest: R-01 stays open until its 10,000 is billed; the run
// takes both lines, whatever they owe, and charges each its 10,000 and
// nothing on what it owes now (nothing, or the member's money):
//   R-01 owes 10,000 (totalbunga 10,000); R-02 ends at 0 and 0;
//   income 04.1101 20,000; 01.1301 -10,000 + 20,000 = 10,000, what R-01 owes.
// Closed again after the run, R-02 goes and R-01, owing, stays.
TEST_F(TransaksiPinjamanTest, ARevolvingLinePaidOffBeforeTheRunIsBilledWhatItEarned) {
    for (const char* kode : {"R-01", "R-02"})
        pinjaman(kode, {{"keterangan", "rc"}, {"pinjaman", 1000000}, {"batas_kredit", 1000000}, {"bunga", 2},
                        {"tanggal", "2024-03-01"}, {"bungapenuh", 0}});
    const QDate lunas(2024, 3, 16);
    ASSERT_TRUE(simpan(transaksi("R-01", "ANGSURAN", 1000000, 0, lunas)).disimpan);
    // No interest had been billed yet, so the 10,000 paid takes totalbunga, and with it the
    // balance, below 0.
    ASSERT_TRUE(simpan(transaksi("R-02", "ANGSURAN", 1000000, 10000, lunas)).disimpan);
    const struct {
        const char* kode;
        double pinjaman, totalbunga, tbunga;
    } dibayar[] = {{"R-01", 0, 0, 10000}, {"R-02", -10000, -10000, 10000}};
    // Both accrued the same 10,000 up to the day of payment; paying interest ahead of its bill
    // does not lower tbunga.
    for (const auto& p : dibayar) {
        EXPECT_EQ(kolom(p.kode, "pinjaman").toDouble(), p.pinjaman) << p.kode;
        EXPECT_EQ(kolom(p.kode, "totalbunga").toDouble(), p.totalbunga) << p.kode;
        EXPECT_EQ(kolom(p.kode, "tbunga").toDouble(), p.tbunga) << p.kode;
    }
    EXPECT_EQ(test::total_akun(conn(), "01.1301").saldo1, -10000);

    core::simpan_saklar(conn(), "RCBulat", false);
    core::simpan_setelan(conn(), "pm", 0, {});
    core::simpan_setelan(conn(), "shu", 0, {});
    const QDate akhir(2024, 3, 31);
    core::set_jam(QDateTime(akhir, QTime(17, 0)));
    // The close is run before the interest on purpose: a balance of 0 alone must not make a line
    // inactive while tbunga still holds unbilled interest.
    loans::nonaktif_kolektif_pinjaman(conn());
    EXPECT_EQ(kolom("R-01", "status2").toString(), "a") << "closed with 10,000 of interest unbilled";
    const loans::RekapJasaRC r = loans::rekap_jasa_rc(conn());
    // Neither line has a positive balance, yet both must be in the recap, as both have interest
    // waiting.
    EXPECT_EQ(r.baris.baris(), 2);
    const auto h = loans::posting_jasa_rc(conn(), r.set, {akhir, "04.1101", "Pendapatan Jasa Pinjaman", {}});
    EXPECT_EQ(h.pinjaman, 2);
    EXPECT_EQ(h.total, 20000);
    const struct {
        const char* kode;
        double pinjaman, totalbunga;
    } ditagih[] = {{"R-01", 10000, 10000}, {"R-02", 0, 0}};
    for (const auto& p : ditagih) {
        EXPECT_EQ(kolom(p.kode, "pinjaman").toDouble(), p.pinjaman) << p.kode;
        EXPECT_EQ(kolom(p.kode, "totalbunga").toDouble(), p.totalbunga) << p.kode;
        EXPECT_EQ(kolom(p.kode, "tbunga").toDouble(), 0) << p.kode;
        const auto kartu = loans::kartu_pinjaman(conn(), p.kode);
        // One line for the repayment and one for the run.
        ASSERT_EQ(kartu.size(), 2u) << p.kode;
        EXPECT_EQ(kartu[1].debet, 10000) << p.kode;
        // R-01 now owes the 10,000 just billed, while R-02 had paid it ahead and comes out at 0.
        EXPECT_EQ(kartu[1].sisa, p.pinjaman) << p.kode;
    }
    EXPECT_EQ(test::total_akun(conn(), "04.1101"), (TotalAkun{0, 20000, 20000}));
    EXPECT_EQ(test::total_akun(conn(), "01.1301").saldo1, 10000);

    // Just one loan closes this time: R-02, with nothing owed and nothing accrued. R-01 has its
    // interest billed but not yet paid.
    EXPECT_EQ(loans::nonaktif_kolektif_pinjaman(conn()), 1);
    EXPECT_EQ(kolom("R-01", "status2").toString(), "a");
    EXPECT_EQ(kolom("R-02", "status2").toString(), "ta");
}

// Threshold 500,000, 2 % a month, the run on 31 March (30 days from the 1st):
// B-1 owes 400,000 and repays 100,000 on the 16th: 0 accrued (never above
// the threshold), 0 billed. B-2 owes 400,000 all month: 0. A-1 owes 1,000,000
// and repays 600,000 on the 16th: 1,000,000 x 2 % x 15 / 30 = 10,000
// accrued, and on the 400,000 left nothing more. Income 10,000.
TEST_F(TransaksiPinjamanTest, ARevolvingLineEarnsOnlyOnWhatItOwedAboveTheThreshold) {
    // The threshold is set before the repayments because a save accrues interest too, not just the
    // run at the end of the month.
    core::simpan_saklar(conn(), "RCBulat", false);
    core::simpan_setelan(conn(), "pm", 500000, {});
    core::simpan_setelan(conn(), "shu", 0, {});
    // The loans differ only in what they owe: one above the threshold of 500,000 and two below it.
    for (auto [kode, owed] : {std::pair{"A-1", 1000000}, std::pair{"B-1", 400000}, std::pair{"B-2", 400000}})
        pinjaman(kode, {{"keterangan", "rc"}, {"pinjaman", owed}, {"batas_kredit", 1000000}, {"bunga", 2},
                        {"tanggal", "2024-03-01"}, {"bungapenuh", 0}});
    const QDate tengah(2024, 3, 16);
    ASSERT_TRUE(simpan(transaksi("B-1", "ANGSURAN", 100000, 0, tengah)).disimpan);
    ASSERT_TRUE(simpan(transaksi("A-1", "ANGSURAN", 600000, 0, tengah)).disimpan);
    EXPECT_EQ(kolom("B-1", "tbunga").toDouble(), 0);
    // The balance before the repayment decides. A-1 owed 1,000,000 for those 15 days, so they
    // count although 400,000 is left afterwards.
    EXPECT_EQ(kolom("A-1", "tbunga").toDouble(), 10000);

    const QDate akhir(2024, 3, 31);
    core::set_jam(QDateTime(akhir, QTime(17, 0)));
    const loans::RekapJasaRC r = loans::rekap_jasa_rc(conn());
    loans::posting_jasa_rc(conn(), r.set, {akhir, "04.1101", "Pendapatan Jasa Pinjaman", {}});
    // A-1 is billed just what it had accrued by the 16th; from then on its 400,000 lies under the
    // threshold.
    for (auto [kode, ditagih] : {std::pair{"A-1", 10000}, std::pair{"B-1", 0}, std::pair{"B-2", 0}})
        EXPECT_EQ(kolom(kode, "totalbunga").toDouble(), ditagih) << kode;
    // The income is A-1's 10,000 alone, as the other two lines add nothing.
    EXPECT_EQ(test::total_akun(conn(), "04.1101").saldo1, 10000);
}

}  // namespace
}  // namespace transaksi_pinjaman_test
