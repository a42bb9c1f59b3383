// The collective disbursement: the candidates and the filter, the tick step,
// the frozen set of the recap and the receipts, the receipt figures worked by
// hand, the workbook, and the run: card lines, loans, the journal and the
// chart's totals, loans paid out elsewhere since the recap, refusals before
// the lock and a failure half-way.
#include "core/error.h"
#include "core/format.h"
#include "core/simpan.h"
#include "core/tanggal_posting.h"
#include "db/connection.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "loans/bukti_angs.h"
#include "loans/realisasi_kolektif.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "support/tolak.h"
#include "support/xlsx.h"

#include <stdexcept>

namespace realisasi_kolektif_test {
namespace {

using namespace loans;

// Each test drives the disbursement in the order the code expects: display a list, change its
// ticks, freeze the selection with the recap or the receipts, then post it. The fixture supplies a
// fixed clock, known number counters, a small chart and three products, so that numbers, dates and
// balances can be written out as literals. The helpers then read the tables directly instead of
// trusting what the calls return.
class RealisasiKolektifTest : public test::DbTest {
protected:
    // The base set-up runs first because everything below needs its connection. The clock stands
    // at 2 April while masukan() posts on 1 April, so a date taken from the clock instead of the
    // input shows up as a wrong day.
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        masuk("01");
        // The counter row is replaced so that its start is known: with GL at 7 the first journal
        // number ends in 00008, and with RN at 20 the first card number ends in 00021.
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, RN, PN) VALUES ('01', 7, 20, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 20000000, "Kas")
            .detail("01.210", "AKTIVA", 0, "Piutang KMK")
            .detail("01.220", "AKTIVA", 0, "Piutang Umum")
            .detail("01.230", "AKTIVA", 0, "Piutang RC")
            .induk("01.000", "AKTIVA")
            .detail("03.900", "MODAL", 0, "Laba Berjalan")
            .laba("03.900");
        // These two links name the receivable account of a product that has none of its own: 'umj'
        // serves the revolving loans, 'bkj' the others.
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkj', '01.220', 'Piutang Umum')");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('umj', '01.230', 'Piutang RC')");
        // The three products cover the three ways a debit account is found: KMK has its own
        // 01.210, KUR falls back on 'bkj' (01.220), and RCK, being of kind RC, falls back on 'umj'
        // (01.230).
        test::Produk(conn(), "L1", "KMK").jenis("FLAT").link("01.210").simpan();
        test::Produk(conn(), "L2", "KUR").jenis("FLAT").link("").simpan();
        test::Produk(conn(), "L3", "RCK").jenis("RC").link("").simpan();
    }
    // The clock override is dropped before the base tears down, so that the fixed date does not
    // reach tests run later in the same process.
    void TearDown() override {
        core::set_jam({});
        DbTest::TearDown();
    }

    // Values that differ between test loans. The plafond has no default, so each loan states it;
    // the defaults put a loan in sector S1 with A1 and P1. Since this is brace-initialised by
    // position, a new member belongs at the end, or the existing lists shift silently.
    struct Pin {
        const char* kode;
        double batas_kredit;
        const char* produk = "KMK";
        const char* metode = "f";
        const char* kontak = "S1";
        const char* sales = "A1";
        const char* propinsi = "P1";
    };
    // Stores a loan that is a candidate as it stands: status2 'a', Status 'b', nothing owed, no
    // interest billed and, given a plafond above 0, something to pay out. Tests spoil one of these
    // conditions with an UPDATE to get a loan that must be left out. The shu of 7 is there so that
    // its reset to 0 by the posting can be seen.
    void pin(const Pin& p) {
        test::Pinjaman(conn(), p.kode)
            .nama(QStringLiteral("Nama %1").arg(p.kode))
            .kota(QStringLiteral("M-%1").arg(p.kode))
            .perkiraan(p.produk)
            .status2("a")
            .status("b")
            .pinjaman(0)
            .set("keterangan", p.metode)
            .set("batas_kredit", p.batas_kredit)
            .set("totalbunga", 0)
            .set("bunga", 1.5)
            .set("waktu", 10)
            .set("ke", 0)
            .set("shu", 7)
            .set("tanggal", "2024-01-15")
            .set("kontak", p.kontak)
            .set("nama_sales", p.sales)
            .set("propinsi", p.propinsi)
            .simpan();
    }

    // "Tampilkan" from an empty screen, and the list it leaves.
    DaftarRealisasi tampil(const KriteriaRealisasi& k = {}, const DaftarRealisasi& layar = {}) {
        // The step's own result is dropped and the list is read back from the database, so callers
        // check what was stored. The ticks of a list passed as layar are stored on the loans
        // before the new list is built.
        tampilkan_realisasi(conn(), k, layar);
        return DaftarRealisasi::baca(conn());
    }
    static QStringList kode(const DaftarRealisasi& d) {
        QStringList out;
        for (int i = 0; i < d.size(); ++i) out << d.baris(i).kode;
        return out;
    }
    // Changes only the list in memory; the loans learn of it when the list is handed to the next
    // display, receipts or recap step. Codes not on the list are ignored without an error.
    void untick(DaftarRealisasi& d, const QStringList& kode) {
        for (int i = 0; i < d.size(); ++i)
            if (kode.contains(d.baris(i).kode)) d.centang(i, false);
    }
    // The account name stays "Kas" whatever account is passed, so a test that needs another name
    // builds its own input.
    static MasukanJasa masukan(const QString& akun = "01.100", const QString& uraian = "Semua") {
        return {QDate(2024, 4, 1), akun, QStringLiteral("Kas"), uraian};
    }
    // Table and column names are put into the SQL text, so they must be literals from the tests;
    // the key value is bound. The last argument changes the key column, for example to look up a
    // card by its nomor.
    QVariant kolom(const char* tabel, const char* kolom, const char* kode, const char* kunci = "kode") {
        return conn().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kolom, tabel, kunci), {kode});
    }
    // Counts the whole table, with no filter on user or loan, so the figure means something only
    // where the test started with the table empty.
    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    // Proof that a refused or failed run left the database as SetUp made it: no cards or journal,
    // both counters still 7/20, no run date for 'real', the cash balance at its opening 20.000.000
    // and no loan turned to 'p'. It does not look at the lock, which differs between refusals and
    // failures, so callers check that themselves.
    void tanpa_jejak() {
        EXPECT_EQ(jumlah("piutang"), 0);
        EXPECT_EQ(jumlah("hjurnal"), 0);
        EXPECT_EQ(jumlah("djurnal"), 0);
        EXPECT_EQ(conn().scalar("SELECT GL || '/' || RN FROM hitung WHERE user_id = '01'").toString(), "7/20");
        EXPECT_TRUE(kolom("posting", "tanggal", "real").toString().isEmpty());
        EXPECT_EQ(test::total_akun(conn(), "01.100").saldo1, 20000000);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan WHERE Status = 'p'").toInt(), 0);
    }
};

// Candidates and the filter: only the approved loans never paid out, by the
// ticked filters in their fixed order, values bound as typed.
TEST_F(RealisasiKolektifTest, TheFilterSelectsCandidatesByTheTickedBoxes) {
    pin({"K-01", 1000000});
    pin({"K-02", 2000000, "KMK", "f", "S2", "A1", "P1"});
    pin({"K-03", 3000000, "KMK", "f", "S1", "A2", "P2"});
    // The apostrophe would end a string literal if the value were pasted into the SQL; the last
    // case of the table finds this loan only because the value is bound.
    pin({"K-04", 4000000, "KMK", "f", "O'Hara", "A1", "P1"});
    // Not candidates: closed, no plafond, owing, billed, already transacted.
    pin({"X-01", 1000000});
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'X-01'");
    pin({"X-02", 0});
    pin({"X-03", 1000000});
    conn().execute("UPDATE pelanggan SET pinjaman = 5 WHERE kode = 'X-03'");
    pin({"X-04", 1000000});
    conn().execute("UPDATE pelanggan SET totalbunga = 5 WHERE kode = 'X-04'");
    // The one spoiled loan with a sector of its own: S9 must be absent from the candidates and yet
    // present in the sector choices further down, which do not look at Status.
    pin({"X-05", 1000000, "KMK", "f", "S9"});
    conn().execute("UPDATE pelanggan SET Status = 'p' WHERE kode = 'X-05'");

    // The criteria stand in the order sector, guarantor, province, and an empty one means its box
    // is not ticked. Ticked ones are joined by AND: A1 with P1 keeps K-01, K-02 and K-04 and drops
    // K-03, which has A2 and P2.
    const struct {
        KriteriaRealisasi k;
        QStringList kode;
        const char* uraian;
    } kasus[] = {
        {{}, {"K-01", "K-02", "K-03", "K-04"}, "Semua"},
        {{QStringLiteral("S1"), {}, {}}, {"K-01", "K-03"}, "S1"},
        {{QStringLiteral("S1"), QStringLiteral("A1"), {}}, {"K-01"}, "S1 - A1"},
        {{{}, QStringLiteral("A1"), QStringLiteral("P1")}, {"K-01", "K-02", "K-04"}, "A1 - P1"},
        {{QStringLiteral("S1"), QStringLiteral("A2"), QStringLiteral("P2")}, {"K-03"}, "S1 - A2 - P2"},
        {{QStringLiteral("O'Hara"), {}, {}}, {"K-04"}, "O'Hara"},
    };
    // The selection is run directly, without the stored list, so a failure here points at the
    // filter and not at the display step. The label is built from the same criteria and ends up in
    // the journal text.
    for (const auto& c : kasus) {
        const db::Seleksi s = saring_realisasi(c.k);
        QStringList dapat;
        db::Query q = s.baca(conn(), "kode");
        while (q.next()) dapat << q.value(0).toString();
        EXPECT_EQ(dapat, c.kode) << c.uraian;
        EXPECT_EQ(label_batch(s), c.uraian);
    }

    // The lists offer every loan that owes nothing, whatever its Status.
    const PilihanRealisasi p = pilihan_realisasi(conn());
    EXPECT_EQ(p.sektor, (QStringList{"O'Hara", "S1", "S2", "S9"}));
    EXPECT_EQ(p.avalis, (QStringList{"A1", "A2"}));

    const DaftarRealisasi d = tampil({QStringLiteral("S1"), {}, {}});
    EXPECT_EQ(kode(d), (QStringList{"K-01", "K-03"}));
    EXPECT_EQ(d.baris(0).kota, "M-K-01");
    // The amount to pay out is the plafond, since the loan itself still owes 0; the total is
    // 1.000.000 + 3.000.000.
    EXPECT_EQ(d.baris(1).realisasi.toDouble(), 3000000);
    EXPECT_EQ(d.baris(1).waktu.toDouble(), 10);
    EXPECT_EQ(d.total_realisasi(), 4000000);
}

// The tick step: the list's ticks reach the loans it showed that are still
// candidates of the filter, and no other loan; a filter with no candidate
// keeps the previous list.
TEST_F(RealisasiKolektifTest, TheTickStepStoresTheListsTicksOnly) {
    pin({"K-01", 1000000});
    pin({"K-02", 2000000});
    pin({"K-03", 3000000, "KMK", "f", "S2"});
    pin({"K-04", 4000000});
    // The 'x' is a marker that no tick step writes: where it survives, the loan's tick was not
    // touched, which a plain 'y' or 'n' could not tell apart from a rewrite.
    conn().execute("UPDATE pelanggan SET status4 = 'x'");
    DaftarRealisasi d = tampil();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan WHERE status4 = 'x'").toInt(), 4) << "no list, no tick";
    untick(d, {"K-02", "K-03"});
    EXPECT_EQ(d.dipilih(), 2);
    // K-01 and K-04 remain ticked: 1.000.000 + 4.000.000. Unticked rows stay on the list but leave
    // both count and total.
    EXPECT_EQ(d.total_realisasi(), 5000000);
    // Paid out elsewhere meanwhile: no longer a candidate, its tick not stored.
    conn().execute("UPDATE pelanggan SET pinjaman = 4000000, Status = 'p' WHERE kode = 'K-04'");

    const HasilTampil h = tampilkan_realisasi(conn(), {QStringLiteral("S1"), {}, {}}, d);
    EXPECT_EQ(h.baris, 2);
    // K-01 and K-02 take their ticks from the list. K-03 keeps 'x' because it is outside the S1
    // filter although it was listed and unticked, and K-04 because it is no longer a candidate
    // although it was still ticked.
    const struct {
        const char *kode, *status4;
    } tanda[] = {{"K-01", "y"}, {"K-02", "n"}, {"K-03", "x"}, {"K-04", "x"}};
    for (const auto& t : tanda) EXPECT_EQ(kolom("pelanggan", "status4", t.kode).toString(), t.status4) << t.kode;
    EXPECT_EQ(kode(DaftarRealisasi::baca(conn())), (QStringList{"K-01", "K-02"}));

    // Another list of this user took the scratch rows: the list is built
    // anew, the ticks on screen stored nowhere.
    const DaftarRealisasi layar = DaftarRealisasi::baca(conn());
    conn().execute("DELETE FROM temp_report WHERE user_id = '01'");
    conn().execute("UPDATE pelanggan SET status4 = 'x' WHERE kode = 'K-01'");
    // The list on screen no longer matches this user's stored rows, so its ticks are not written,
    // and K-01 keeps the 'x' just set. The new list is still built with both S1 candidates.
    EXPECT_EQ(tampilkan_realisasi(conn(), {QStringLiteral("S1"), {}, {}}, layar).baris, 2);
    EXPECT_EQ(kolom("pelanggan", "status4", "K-01").toString(), "x");

    // A row of another user, to show that neither the empty result nor the kept list touches
    // scratch rows outside user 01.
    conn().execute("INSERT INTO temp_report (user_id, T1, c1) VALUES ('02', 'K-01', 0)");
    EXPECT_EQ(tampilkan_realisasi(conn(), {QStringLiteral("TIDAK ADA"), {}, {}}, {}).baris, 0);
    EXPECT_EQ(DaftarRealisasi::baca(conn()).size(), 2) << "the previous list stays";
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);
}

// The recap freezes the ticked selection: the list's ticks and the loans
// ticked at an earlier opening; a listed loan no longer a candidate refuses
// it with nothing stored; with nothing ticked the recap is empty and the run
// refuses without the lock.
TEST_F(RealisasiKolektifTest, TheRecapFreezesTheTickedSelection) {
    pin({"K-01", 1000000});
    pin({"K-02", 2000000});
    DaftarRealisasi d = tampil();
    // K-02 is unticked here and must be missing from the frozen set, while K-03, inserted after
    // the list was read, can enter it only through the 'y' stored on the loan.
    untick(d, {"K-02"});
    pin({"K-03", 3000000});  // never listed, ticked at an earlier opening
    conn().execute("UPDATE pelanggan SET status4 = 'y' WHERE kode = 'K-03'");

    PilihRealisasi r = rekap_realisasi(conn(), {}, d);
    EXPECT_EQ(r.uraian, "Semua");
    ASSERT_EQ(r.baris.baris(), 2);
    EXPECT_EQ(r.baris.nilai(0, 0).toString(), "K-01");
    EXPECT_EQ(r.baris.nilai(0, 4).toDouble(), 1000000);
    EXPECT_EQ(r.baris.nilai(1, 0).toString(), "K-03");
    EXPECT_EQ(ledger::report::kunci_beku(conn(), "real"), (QStringList{"K-01", "K-03"}));

    // Paid out by another workstation: the list is stale.
    conn().execute("UPDATE pelanggan SET pinjaman = 2000000, Status = 'p', status4 = 'z' WHERE kode = 'K-02'");
    // K-01 is unticked on the stale list as a probe: had the refused recap stored ticks before
    // noticing K-02, the loan would now read 'n' instead of 'y'. K-02 makes the recap refuse even
    // though its own row is not ticked.
    d.centang(0, false);
    EXPECT_EQ(test::teks_tolak([&] { rekap_realisasi(conn(), {}, d); }), QString::fromLatin1(ledger::report::kGagalRekap));
    EXPECT_EQ(kolom("pelanggan", "status4", "K-01").toString(), "y") << "nothing stored";
    EXPECT_EQ(ledger::report::kunci_beku(conn(), "real"), (QStringList{"K-01", "K-03"}));

    // Nothing ticked: an empty recap, and the run says so with the lock free.
    conn().execute("UPDATE pelanggan SET status4 = 'n'");
    // An empty recap is a valid result and not a refusal, and it replaces the earlier frozen K-01
    // and K-03; otherwise the run below would still find two loans to pay.
    EXPECT_EQ(rekap_realisasi(conn(), {}, DaftarRealisasi()).baris.baris(), 0);
    EXPECT_EQ(test::teks_tolak([&] { posting_realisasi(conn(), masukan()); }), " Belum ada data peminjam !");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_EQ(jumlah("piutang") + jumlah("hjurnal"), 0);
    EXPECT_TRUE(kolom("posting", "tanggal", "real").toString().isEmpty());
}

// Receipt figures by hand: principal plafond / term, interest plafond x rate,
// the instalment raised to the next hundred unless already whole hundreds,
// and a term of 0 with no instalment.
TEST_F(RealisasiKolektifTest, ReceiptFiguresFromThePlafondRateAndTerm) {
    // An invalid QVariant means the receipt cell must be null, which differs from a printed 0.
    // With a term of 0 there is nothing to divide by, so principal, instalment and rounded
    // instalment are null while the interest, 1.200.000 x 2% = 24.000, is still given.
    const struct {
        double batas, waktu, bunga;
        QVariant pokok, jasa, angsuran, bulat;
        const char* kata;
    } kasus[] = {
        // 5.000.000 / 10 = 500.000; x 1,5% = 75.000; 575.000 is whole hundreds.
        {5000000, 10, 1.5, 500000.0, 75000.0, 575000.0, 575000.0, "# Lima Juta Rupiah #"},
        // 1.000.000 / 12 = 83.333,33..; x 2% = 20.000; 103.333,33.. -> 103.400.
        {1000000, 12, 2, 1000000.0 / 12, 20000.0, 1000000.0 / 12 + 20000, 103400.0, "# Satu Juta Rupiah #"},
        // 2.500.050 / 5 = 500.010; x 1% = 25.000,50; 525.010,50 -> 525.100;
        // the words of the plafond raised to 2.500.100.
        {2500050, 5, 1, 500010.0, 25000.5, 525010.5, 525100.0, "# Dua Juta Lima Ratus Ribu Seratus Rupiah #"},
        {1200000, 0, 2, QVariant(), 24000.0, QVariant(), QVariant(), "# Satu Juta Dua Ratus Ribu Rupiah #"},
    };
    // This local name hides the fixture's kolom() helper for the rest of the test.
    const QStringList& kolom = kolom_bukti_angs();
    for (const auto& c : kasus) {
        const QVariantList r = bukti_pinjaman("K-01", "Nama", "S1", "rc", c.batas, c.waktu, c.bunga);
        // Cells are found by column name, so the test survives a new column. A name missing from
        // the list gives index -1, which is no valid position in the row.
        auto sel = [&](const char* n) { return r[kolom.indexOf(QString::fromLatin1(n))]; };
        const QVariant harap[] = {c.bulat, c.pokok, c.jasa, c.angsuran};
        const char* nama[] = {"n1", "n3", "n4", "n5"};
        for (int i = 0; i < 4; ++i) {
            // Nullness is compared before the value, because a null QVariant converts to 0 and
            // would pass for a real zero. Figures are compared with a small tolerance, as
            // 1.000.000 / 12 has no exact double.
            EXPECT_EQ(sel(nama[i]).isNull(), harap[i].isNull()) << c.batas << " " << nama[i];
            if (!harap[i].isNull()) EXPECT_DOUBLE_EQ(sel(nama[i]).toDouble(), harap[i].toDouble()) << c.batas << nama[i];
        }
        // The words are normalised for spaces before the comparison, so padding in the cell does
        // not matter. T5 holds the plafond as entered, 2.500.050 in the third case, although the
        // words beside it use the raised 2.500.100.
        EXPECT_EQ(sel("T7").toString().simplified(), c.kata);
        EXPECT_EQ(sel("T4").toString(), "RC");
        EXPECT_EQ(sel("T5").toDouble(), c.batas);
    }
}

// "Cetak Bukti": the ticks stored, the ticked loans frozen as the run's set,
// one receipt each with the disbursement captions; the user's work list stays.
TEST_F(RealisasiKolektifTest, ReceiptsOfTheTickedLoans) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju', email = 'BH-123', alamat = 'Jl. Kenanga 3'");
    // The treasurer is deleted and inserted anew, so exactly one with a known name exists and the
    // golden text cannot depend on seeded data.
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Bendahara'");
    conn().execute("INSERT INTO pengurus (Jabatan, nama) VALUES ('Bendahara', 'Rina')");
    // The three loans use three different products and interest methods, so the receipts are not
    // all of one kind.
    pin({"K-01", 5000000, "KMK", "f", "DAGANG"});
    pin({"K-02", 2000000, "KUR", "mn"});
    pin({"K-03", 1200000, "RCK", "an"});
    DaftarRealisasi d = tampil();
    untick(d, {"K-02"});
    PilihRealisasi r = bukti_realisasi(conn(), {}, d);
    ASSERT_EQ(r.baris.baris(), 2);
    EXPECT_EQ(ledger::report::kunci_beku(conn(), "real"), (QStringList{"K-01", "K-03"}));
    // Three rows and not two: the unticked K-02 belongs to the work list as well, and without the
    // list the recap at the end of this test could not match its ticks to stored rows.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE c1 = 0").toInt(), 3)
        << "the work list stays for the recap";
    TeksBuktiAngs teks;
    teks.Label25 = QStringLiteral("Realisasi Pinjaman");
    teks.Label7 = QStringLiteral("Suku Bunga ");
    teks.Label9 = QStringLiteral("Jenis Bunga");
    // The rows are moved into the report, so r.baris must not be read after this line; its size
    // and the frozen keys are checked before.
    ledger::report::Laporan lap = laporan_bukti_angs(conn(), std::move(r.baris), teks);
    test::cocok_golden("loans/RealisasiKol_bukti.txt", lap.rekam().daftar());
    // After Cetak Bukti the recap still finds the list's rows.
    EXPECT_EQ(rekap_realisasi(conn(), {}, d).baris.baris(), 2);
}

// The codes 007 to 009 would lose their zeros if written as numbers, and the half rupiah shows
// that amounts are not rounded on the way to the sheet. The file is written to disk and read back,
// so cell types are checked as stored.
TEST_F(RealisasiKolektifTest, WorkbookReadBackHoldsTheTickedRowsAndTheTotal) {
    pin({"007", 5000000.5});
    pin({"008", 2000000});
    pin({"009", 1000000});
    DaftarRealisasi d = tampil();
    untick(d, {"008"});
    const ledger::report::LembarExcel lembar = lembar_realisasi(d);
    ledger::report::tulis_workbook(path("real.xlsx"), lembar);
    const test::LembarXlsx l = test::baca_xlsx(path("real.xlsx"));
    const char* judul[] = {"No. Pinjaman", "Nomor Anggota", "Nama", "Suku Jasa", "Jangka Waktu", "Realisasi"};
    const double lebar[] = {15, 15, 30, 8.57, 12.57, 26.57};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(l.sel.at(QString(QChar('A' + c)) + "1").isi, judul[c]);
        // The widths are checked on the sheet in memory, whereas the headings come from the file
        // read back.
        EXPECT_EQ(lembar.kolom[size_t(c)].lebar, lebar[c]);
    }
    EXPECT_EQ(l.sel.at("A2").isi, "007");
    EXPECT_FALSE(l.sel.at("A2").angka) << "codes keep their zeros as text";
    EXPECT_EQ(l.sel.at("B2").isi, "M-007");
    EXPECT_TRUE(l.sel.at("D2").angka);
    EXPECT_EQ(l.sel.at("D2").isi.toDouble(), 1.5);
    EXPECT_EQ(l.sel.at("E2").isi, "10");
    EXPECT_FALSE(l.sel.at("E2").angka);
    EXPECT_EQ(l.sel.at("F2").isi.toDouble(), 5000000.5);
    EXPECT_EQ(l.sel.at("A3").isi, "009") << "the unticked row is left out";
    // The heading takes row 1 and the two ticked loans rows 2 and 3, so the total falls on row 4:
    // 5.000.000,50 + 1.000.000. The unticked 008 leaves no blank row.
    EXPECT_EQ(l.sel.at("F4").isi.toDouble(), 6000000.5);
    EXPECT_EQ(l.sel.count("D4"), 0u) << "the rate has no total";
}

// Two products and a revolving loan, worked by hand:
//   K-01 KMK 5.000.000 and K-02 KMK 2.000.000   -> 01.210 (the product's account)
//   K-03 KUR 3.000.000,50 (no account)          -> 01.220 ('bkj')
//   R-01 RCK revolving 1.000.000 (no account)   -> 01.230 ('umj')
//   credit 01.100: 11.000.000,50
TEST_F(RealisasiKolektifTest, ThePostingPaysOutCardLinesLoansAndOneJournal) {
    // K-02 is inserted before K-01 on purpose: the cards are expected in order of code, so K-01
    // must still get the first number, 21.
    pin({"K-02", 2000000});
    pin({"K-01", 5000000});
    pin({"K-03", 3000000.5, "KUR", "mn"});
    pin({"R-01", 1000000, "RCK", "rc"});
    // An instalment number other than 0 shows the order of the two writes: the card carries the
    // old value 2, and the loan then moves on to 3.
    conn().execute("UPDATE pelanggan SET ke = 2 WHERE kode = 'K-01'");
    pin({"K-04", 9000000});  // unticked
    DaftarRealisasi d = tampil();
    untick(d, {"K-04"});
    const QString uraian = rekap_realisasi(conn(), {}, d).uraian;

    const HasilJasa h = posting_realisasi(conn(), masukan("01.100", uraian));
    ASSERT_TRUE(h.dijalankan);
    // The amounts use a half rupiah, which a double holds exactly, so totals can be compared with
    // plain equality: 5.000.000 + 2.000.000 + 3.000.000,50 + 1.000.000 = 11.000.000,50.
    EXPECT_EQ(h.pinjaman, 4);
    EXPECT_EQ(h.total, 11000000.5);
    EXPECT_EQ(h.nomor_jurnal, "GL04240100008");

    // The cards are read in order of insertion, so the loop checks the numbering and the loans'
    // order together; the missing next row afterwards proves that the unticked K-04 got no card.
    auto q = conn().query("SELECT nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, kredit, sisa, pokok, "
                          "bunga, ke, Status, cetak, tanggal, nomor_jurnal, jatuh_tempo FROM piutang ORDER BY id");
    const struct {
        const char *nomor, *kode;
        double debet;
        int ke;
    } kartu[] = {{"RN04240100021", "K-01", 5000000, 2},
                 {"RN04240100022", "K-02", 2000000, 0},
                 {"RN04240100023", "K-03", 3000000.5, 0},
                 {"RN04240100024", "R-01", 1000000, 0}};
    for (const auto& k : kartu) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), k.nomor);
        EXPECT_EQ(q.value(1).toString(), k.kode);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Nama %1").arg(k.kode));
        EXPECT_EQ(q.value(3).toString(), "-");
        EXPECT_EQ(q.value(4).toString(), "REALISASI - AUTO ");
        EXPECT_EQ(q.value(5).toDouble(), k.debet);
        EXPECT_EQ(q.value(6).toDouble(), 0);
        EXPECT_EQ(q.value(7).toDouble(), k.debet);
        // On a first disbursement the balance and the principal both equal the amount paid out,
        // and the interest stays 0.
        EXPECT_EQ(q.value(8).toDouble(), k.debet);
        EXPECT_EQ(q.value(9).toDouble(), 0);
        EXPECT_EQ(q.value(10).toInt(), k.ke);
        EXPECT_EQ(q.value(11).toString(), "b");
        EXPECT_EQ(q.value(12).toString(), "b");
        EXPECT_EQ(q.value(13).toString(), "2024-04-01");
        // The posting date from the input, not the clock's 2 April; the journal number on each
        // card ties it to the one journal of the run.
        EXPECT_EQ(q.value(14).toString(), "GL04240100008");
        EXPECT_TRUE(q.value(15).toString().isEmpty());
        // The loan: outstanding the plafond, transacted, instalment number up,
        // its date kept; a revolving loan's interest days start the day it is
        // lent (it owed nothing since 15 January, so nothing accrued).
        EXPECT_EQ(kolom("pelanggan", "pinjaman", k.kode).toDouble(), k.debet);
        EXPECT_EQ(kolom("pelanggan", "Status", k.kode).toString(), "p");
        EXPECT_EQ(kolom("pelanggan", "shu", k.kode).toDouble(), 0);
        EXPECT_EQ(kolom("pelanggan", "ke", k.kode).toInt(), k.ke + 1);
        EXPECT_EQ(kolom("pelanggan", "tanggal", k.kode).toString(),
                  QString(k.kode) == "R-01" ? "2024-04-01" : "2024-01-15");
        EXPECT_EQ(kolom("pelanggan", "tbunga", k.kode).toDouble(), 0);
    }
    EXPECT_FALSE(q.next());
    EXPECT_EQ(kolom("pelanggan", "Status", "K-04").toString(), "b");

    auto hj = conn().query("SELECT tanggal, no_ref, keterangan, jumlah, kode FROM hjurnal WHERE nomor = 'GL04240100008'");
    ASSERT_TRUE(hj.next());
    EXPECT_EQ(hj.value(0).toString(), "2024-04-01");
    EXPECT_EQ(hj.value(1).toString(), "Auto");
    EXPECT_EQ(hj.value(2).toString(), "POSTING - REALISASI : Semua");
    EXPECT_EQ(hj.value(3).toDouble(), 11000000.5);
    EXPECT_EQ(hj.value(4).toString(), "pt");
    auto dj = conn().query("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = 'GL04240100008' ORDER BY id");
    // One debit line for each account and not for each loan: K-01 and K-02 share 01.210, giving
    // 7.000.000. The cash credit comes last and equals the sum of the three debits.
    const struct {
        const char* akun;
        double debet, kredit;
    } baris[] = {{"01.210", 7000000, 0}, {"01.220", 3000000.5, 0}, {"01.230", 1000000, 0}, {"01.100", 0, 11000000.5}};
    for (const auto& b : baris) {
        ASSERT_TRUE(dj.next());
        EXPECT_EQ(dj.value(0).toString(), b.akun);
        EXPECT_EQ(dj.value(1).toDouble(), b.debet) << b.akun;
        EXPECT_EQ(dj.value(2).toDouble(), b.kredit) << b.akun;
    }
    EXPECT_FALSE(dj.next());
    EXPECT_EQ(test::total_akun(conn(), "01.210").saldo1, 7000000);
    EXPECT_EQ(test::total_akun(conn(), "01.220").saldo1, 3000000.5);
    EXPECT_EQ(test::total_akun(conn(), "01.230").saldo1, 1000000);
    // Cash falls from the opening 20.000.000 by 11.000.000,50, and the same amount is added to the
    // account's credit total for the period.
    EXPECT_EQ(test::total_akun(conn(), "01.100").saldo1, 8999999.5);
    EXPECT_EQ(test::total_akun(conn(), "01.100").kredit1, 11000000.5);
    EXPECT_EQ(kolom("posting", "tanggal", "real").toString(), "2024-04-01");
    // One journal moves GL from 7 to 8 and four cards move RN from 20 to 24, so the counters hold
    // the last number used.
    EXPECT_EQ(conn().scalar("SELECT GL || '/' || RN FROM hitung WHERE user_id = '01'").toString(), "8/24");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// A second workstation's stale set: what was paid out since its recap is not
// paid again; when nothing is left the run writes nothing and gives the lock back.
TEST_F(RealisasiKolektifTest, LoansPaidOutSinceTheRecapAreNotPaidAgain) {
    pin({"K-01", 1000000});
    pin({"K-02", 2000000});
    // The frozen set holds both loans at this point; the update after it plays the other
    // workstation, and the run has to check each loan again instead of relying on the recap.
    rekap_realisasi(conn(), {}, tampil());
    conn().execute("UPDATE pelanggan SET pinjaman = 1000000, Status = 'p' WHERE kode = 'K-01'");
    EXPECT_EQ(posting_realisasi(conn(), masukan()).pinjaman, 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM piutang").toInt(), 1);
    // K-02 gets number 21, the first free one, so the skipped K-01 did not use up a number.
    EXPECT_EQ(kolom("piutang", "kode_pelanggan", "RN04240100021", "nomor").toString(), "K-02");

    // The same set once more, the last run in an earlier month so that no question is asked.
    conn().execute("UPDATE posting SET tanggal = '2024-03-01' WHERE kode = 'real'");
    EXPECT_EQ(test::teks_tolak([&] { posting_realisasi(conn(), masukan()); }), " Belum ada data peminjam !");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM piutang").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hjurnal").toInt(), 1);
    // The date set by hand is still there, so a run that finds nothing to pay does not record
    // itself as the last run either.
    EXPECT_EQ(kolom("posting", "tanggal", "real").toString(), "2024-03-01");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// One loan is frozen first, so each refusal comes from the input or the lock and not from an empty
// selection. These checks come before the lock is taken, hence it must be free after each case.
TEST_F(RealisasiKolektifTest, RefusalsBeforeTheLockWriteNothing) {
    pin({"K-01", 1000000});
    rekap_realisasi(conn(), {}, tampil());
    // A null message means that only the refusal itself is required, with its wording left open;
    // the helper's "(not refused)" text catches a run that went through.
    const struct {
        MasukanJasa m;
        const char* pesan;
    } kasus[] = {
        {{QDate(2024, 4, 1), "", "Kas", "Semua"}, "Data harus dilengkapi ! "},
        {{QDate(2024, 4, 1), "01.000", "Aktiva", "Semua"}, nullptr},  // not a detail account
        {{QDate(2024, 4, 1), "09.999", "Tidak Ada", "Semua"}, "Data tidak ditemukan : 09.999"},
        {{QDate(1999, 12, 31), "01.100", "Kas", "Semua"}, nullptr},
    };
    for (const auto& c : kasus) {
        const QString pesan = test::teks_tolak([&] { posting_realisasi(conn(), c.m); });
        EXPECT_NE(pesan, "(not refused)") << c.m.perkiraan.toStdString();
        if (c.pesan) EXPECT_EQ(pesan, c.pesan);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    }
    tanpa_jejak();
    // Lock taken elsewhere.
    core::ambil_kunci_simpan(conn());
    // Here the lock is already held by someone else, so the run must stop with the notice and
    // write nothing, even though its input is valid.
    EXPECT_TRUE(test::teks_tolak([&] { posting_realisasi(conn(), masukan()); }).startsWith("User lain sedang melakukan penyimpanan."));
    tanpa_jejak();
}

// The error is thrown from the progress callback after the second of three loans, when work has
// already been done, and it is an ordinary runtime_error instead of one of the program's refusals.
// The user sees the general message, and the unchanged tables and counters show that the run is
// undone as a whole.
TEST_F(RealisasiKolektifTest, AFailureHalfWayLeavesNothingAndTheLockTaken) {
    pin({"K-01", 1000000});
    pin({"K-02", 2000000});
    pin({"K-03", 3000000});
    rekap_realisasi(conn(), {}, tampil());
    EXPECT_EQ(test::teks_tolak([&] {
                  posting_realisasi(conn(), masukan(), [](int selesai, int) {
                      if (selesai == 2) throw std::runtime_error("disk full");
                  });
              }),
              " Ada kesalahan Proses ...");
    tanpa_jejak();
    EXPECT_EQ(test::total_akun(conn(), "01.210").saldo1, 0);
    // Unlike a refusal, a failure keeps the lock taken, and further runs would be turned away
    // until it is reset. After the reset the same frozen set pays all three loans without a new
    // recap.
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::reset_kunci_simpan(conn());
    EXPECT_EQ(posting_realisasi(conn(), masukan()).pinjaman, 3);
}

// The prefix "POSTING - REALISASI : " takes 22 characters, leaving 28 of the 41 in the label: the
// 24 of the sector and then " - A". The label returned by the recap stays whole; the cut is made
// when the journal is written.
TEST_F(RealisasiKolektifTest, TheJournalTextIsCutToFifty) {
    pin({"K-01", 1000000, "KMK", "f", "SEKTOR PERDAGANGAN BESAR", "AVALIS PANJANG"});
    const QString uraian =
        rekap_realisasi(conn(), {QStringLiteral("SEKTOR PERDAGANGAN BESAR"), QStringLiteral("AVALIS PANJANG"), {}},
                        tampil())
            .uraian;
    EXPECT_EQ(uraian, "SEKTOR PERDAGANGAN BESAR - AVALIS PANJANG");
    posting_realisasi(conn(), masukan("01.100", uraian));
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal").toString(),
              "POSTING - REALISASI : SEKTOR PERDAGANGAN BESAR - A");
}

}  // namespace
}  // namespace realisasi_kolektif_test

#include "../savings/pratinjau.h"
#include "loans/realisasi_kolektif_form.h"
#include "support/baca_baris.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace realisasi_kolektif_test {
namespace {

// The form: the list with its count and total, unticking, the search, the
// receipts, the recap that locks the list and opens the run, and the run.
TEST_F(RealisasiKolektifTest, FormListsPrintsLocksAndPaysOut) {
    pin({"K-01", 1000000, "KMK", "f", "S1"});
    pin({"K-12", 2000000, "KMK", "f", "S2"});
    pin({"K-21", 3000000, "KMK", "f", "S1"});
    // The QPointer becomes null if the form is deleted, and the cast gives null if the name opens
    // another form; the assertion after it stops the test in either case.
    QPointer<RealisasiKol> f = dynamic_cast<RealisasiKol*>(ui::forms().open("RealisasiKol"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Realisasi Kolektif");
    EXPECT_EQ(test::baca_baris(f->Frame2->layout()),
              (QStringList{"Pilih perkiraan kredit, sebagai bentuk penerimaan setoran simpanan tersebut (misal kas)",
                           "Perkiraan", "txtkode", "txtnama", "Command6"}))
        << "the account frame reads its note first";
    // Two entries for three loans: the sectors are offered once each, S1 and S2.
    EXPECT_EQ(f->Combo1->count(), 2);
    // Running, exporting and the like wait for a recap, and the sector box waits for its check
    // box.
    for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command4, f->cmdExcel, f->Combo1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    f->Check2->click();
    f->Combo1->setCurrentText("S1");
    EXPECT_FALSE(f->Option1->isChecked());
    f->btntampil->click();
    ASSERT_EQ(f->daftar().size(), 2);
    EXPECT_EQ(f->Text9->text(), "2");
    // K-01 and K-21 are listed, 1.000.000 + 3.000.000; the count and the total follow the ticks
    // and not the rows, as the next click shows.
    EXPECT_EQ(f->Text1->text(), core::format_angka(4000000));
    f->Check1->click();  // untick every row
    EXPECT_EQ(f->Text9->text(), "0");
    EXPECT_EQ(f->Text1->text(), core::format_angka(0));
    // Ticks both rows again. Without this the next display would store them as unticked, and the
    // run at the end counts on three paid loans.
    f->Check1->click();

    // Clearing the box leaves "Semua" off: the list is every candidate.
    f->Check2->click();
    EXPECT_FALSE(f->Option1->isChecked());
    f->btntampil->click();
    ASSERT_EQ(f->daftar().size(), 3);
    // The label comes from the criteria, so with no filter ticked it reads "Semua" although that
    // option button is off.
    EXPECT_EQ(f->Text4->text(), "Semua");

    // The digit 2 occurs in K-12 and K-21 but not in K-01. Each return continues below the current
    // row and the search does not wrap round, so the third one reports nothing found.
    f->Text7->setText("2");
    emit f->Text7->returnPressed();
    EXPECT_EQ(f->ListView1->currentIndex().row(), 1) << "K-12";
    emit f->Text7->returnPressed();
    EXPECT_EQ(f->ListView1->currentIndex().row(), 2) << "K-21";
    emit f->Text7->returnPressed();
    EXPECT_EQ(prompter_.lastText(), "Tidak ditemukan");

    f->Command3->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Bukti Angsuran"});
    EXPECT_FALSE(f->Command1->isEnabled()) << "the receipts open nothing";

    f->Command2->click();
    // Emptied so that the title of the receipts preview cannot be taken for that of the recap.
    judul.clear();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Realisasi Kolektif"});
    // Once the selection is frozen, the list and everything that could change it are locked, so
    // what the user sees stays equal to what the run will pay.
    for (QWidget* w : std::initializer_list<QWidget*>{f->ListView1, f->Frame4, f->btntampil, f->Check1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command4, f->cmdExcel, f->Command2, f->Command3})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi ! ");
    // A refusal for the missing account leaves the button enabled, so the user can fill it in and
    // try again without another recap; after a successful run it is disabled.
    EXPECT_TRUE(f->Command1->isEnabled());
    f->txtkode->setText("01.100");
    f->txtnama->setText("Kas");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_FALSE(f->Command1->isEnabled());
    // One card for each of the three loans, which confirms that the form posted the full list and
    // not the earlier S1 selection.
    EXPECT_EQ(jumlah("piutang"), 3);
    f->close();
}

}  // namespace
}  // namespace realisasi_kolektif_test
