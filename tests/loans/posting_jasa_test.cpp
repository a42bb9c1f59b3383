// The monthly interest posting forms: the batch filter, the interest by
// method written into `tbunga`, the ticked work list with its search and
// workbook, and the forms themselves.
#include "core/clock.h"
#include "core/error.h"
#include "core/format.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/excel.h"
#include "loans/posting_jasa.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "support/xlsx.h"

namespace posting_jasa_test {
namespace {

using namespace loans;

// Both parameters are bound, "an" and "a" for the annuity form, so they lead each expected value
// list below. The floor of one rupiah is a literal and takes no place in that list.
const QString kDasar = QStringLiteral("keterangan = ? AND status2 = ? AND pinjaman >= 1");

TEST(SaringBatch, TickedFiltersInTheirFixedOrderThenPayrollEveryValueBound) {
    const QDate tgl(2024, 3, 15);
    // A null pointer leaves a field unset, as an unticked box does, while "" sets it to an empty
    // value. The last case needs that difference: an empty sector still filters, and must match
    // NULL as well as ''.
    auto k = [&](const char* p, const char* s, const char* ss, const char* a, const char* pk, bool payroll = false) {
        KriteriaBatch c;
        if (p) c.produk = QString::fromUtf8(p);
        if (s) c.sektor = QString::fromUtf8(s);
        if (ss) c.sub_sektor = QString::fromUtf8(ss);
        if (a) c.avalis = QString::fromUtf8(a);
        if (pk) c.pekerjaan = QString::fromUtf8(pk);
        c.payroll = payroll;
        c.tanggal = tgl;
        return c;
    };
    // The date is bound as ISO text, so comparing it as text puts it in calendar order. The test
    // for '' is needed because an empty text sorts before a date and would otherwise pass "<=".
    const QString payroll = QStringLiteral(" AND (payroll <> '' AND payroll <= ?)");
    const struct Kasus {
        const char* nama;
        KriteriaBatch k;
        QString where;
        QVariantList nilai;
        QString label;
    } kasus[] = {
        {"nothing ticked", k(nullptr, nullptr, nullptr, nullptr, nullptr), kDasar, {"an", "a"}, "Semua"},
        {"product", k("KMK", nullptr, nullptr, nullptr, nullptr), kDasar + " AND perkiraan = ?", {"an", "a", "KMK"}, "KMK"},
        {"sector", k(nullptr, "DAGANG", nullptr, nullptr, nullptr), kDasar + " AND kontak = ?", {"an", "a", "DAGANG"},
         "DAGANG"},
        {"sub-sector", k(nullptr, nullptr, "PASAR", nullptr, nullptr), kDasar + " AND deskripsi = ?",
         {"an", "a", "PASAR"}, "PASAR"},
        {"officer, a quote is text", k(nullptr, nullptr, nullptr, "D'Arto", nullptr), kDasar + " AND nama_sales = ?",
         {"an", "a", "D'Arto"}, "D'Arto"},
        {"occupation", k(nullptr, nullptr, nullptr, nullptr, "GURU"), kDasar + " AND propinsi = ?", {"an", "a", "GURU"},
         "GURU"},
        {"all five in order", k("KMK", "DAGANG", "PASAR", "Budi", "GURU"),
         kDasar + " AND perkiraan = ? AND kontak = ? AND deskripsi = ? AND nama_sales = ? AND propinsi = ?",
         {"an", "a", "KMK", "DAGANG", "PASAR", "Budi", "GURU"}, "KMK - DAGANG - PASAR - Budi - GURU"},
        {"two with payroll last", k(nullptr, "DAGANG", nullptr, nullptr, "GURU", true),
         kDasar + " AND kontak = ? AND propinsi = ?" + payroll, {"an", "a", "DAGANG", "GURU", "2024-03-15"},
         "DAGANG - GURU"},
        {"payroll alone", k(nullptr, nullptr, nullptr, nullptr, nullptr, true), kDasar + payroll,
         {"an", "a", "2024-03-15"}, "Semua"},
        {"an empty value", k(nullptr, "", nullptr, nullptr, nullptr), kDasar + " AND (kontak IS NULL OR kontak = ?)",
         {"an", "a", ""}, ""},
    };
    // Text and values are compared apart, so the quote in D'Arto may appear in the values but not
    // in the SQL. The label is built from the selection alone, joined with " - " or "Semua" when
    // no filter is set. Payroll binds a date that must stay out of it: sector and occupation with
    // payroll still give "DAGANG - GURU".
    for (const Kasus& c : kasus) {
        const db::Seleksi s = saring_batch(dasar_hitung(bentuk_jasa(MetodeJasa::Anuitas)), c.k);
        EXPECT_EQ(s.where(), c.where) << c.nama;
        EXPECT_EQ(s.nilai(), c.nilai) << c.nama;
        EXPECT_EQ(label_batch(s), c.label) << c.nama;
    }
    // Another caller's base and columns.
    KolomBatch kolom;
    // Replacing one column name must reach the SQL unchanged, alias included. The base has no
    // condition here, so the first filter stands without a leading AND.
    kolom.produk = QStringLiteral("p.perkiraan");
    const db::Seleksi s = saring_batch(db::Seleksi(QStringLiteral("pelanggan p")), k("KMK", nullptr, nullptr, nullptr, nullptr), kolom);
    EXPECT_EQ(s.where(), "p.perkiraan = ?");
}

TEST(BungaJasa, HandWorkedPerMethod) {
    const auto F = MetodeJasa::Flat, A = MetodeJasa::Anuitas, E = MetodeJasa::Efektif;
    // The numbers run in the argument order of bunga_jasa, with the expected interest last. Flat
    // takes its rate on batas_kredit, the other two on pinjaman less totalbunga, so many rows
    // leave the unused amount at 0.
    const struct Kasus {
        const char* nama;
        MetodeJasa m;
        double pinjaman, totalbunga, batas_kredit, bunga, pm, hasil;
    } kasus[] = {
        // Flat: 1.5 % of 10,000,000 is 150,000, charged while the outstanding covers it.
        {"flat", F, 8000000, 0, 10000000, 1.5, 0, 150000},
        {"flat cap at the interest", F, 150000, 0, 10000000, 1.5, 0, 150000},
        {"flat cap one below", F, 149999, 0, 10000000, 1.5, 0, 0},
        {"flat ignores billed interest", F, 8000000, 300000, 10000000, 1.5, 0, 150000},
        // Annuity and effective: 2 % of 5,200,000 - 200,000.
        {"annuity", A, 5200000, 200000, 9000000, 2, 0, 100000},
        {"effective", E, 5200000, 200000, 9000000, 2, 0, 100000},
        // Halves to even: 50 % of 24,689 is 12,344.5; of 24,691 12,345.5.
        {"half down to even", E, 24689, 0, 0, 50, 0, 12344},
        {"half up to even", A, 24691, 0, 0, 50, 0, 12346},
        {"flat half to even", F, 1000000, 0, 24689, 50, 0, 12344},
        // The threshold: strictly above earns.
        {"at the threshold", A, 1000000, 0, 0, 2, 1000000, 0},
        {"one rupiah above", A, 1000001, 0, 0, 2, 1000000, 20000},
        {"flat at the threshold", F, 1000000, 0, 10000000, 1, 1000000, 0},
        {"flat one above", F, 1000001, 0, 10000000, 1, 1000000, 100000},
        {"rate 0", E, 5000000, 0, 5000000, 0, 0, 0},
        {"flat plafond 0", F, 5000000, 0, 0, 2, 0, 0},
    };
    // Exact comparison of doubles works because the results are whole rupiah. A change in the
    // rounding rule would show at once, for example as 12,345 instead of 12,344 for 50 % of
    // 24,689.
    for (const Kasus& c : kasus)
        EXPECT_EQ(bunga_jasa(c.m, c.pinjaman, c.totalbunga, c.batas_kredit, c.bunga, c.pm), c.hasil) << c.nama;
}

// Tests write loans with known amounts, run the calculation, and read `tbunga` back from the
// table. The value a loan held beforehand tells whether the run touched it.
class PostingJasaTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        // With the threshold at 0 each loan that passes the one-rupiah floor is above it, so a
        // test that needs the threshold sets its own value.
        core::simpan_setelan(conn(), "pm", 0, {});
    }
    // Tests fill this by position and stop where the defaults will do: {"A1", "an", 5200000,
    // 200000, 9000000, 2} gives outstanding, billed interest, amount lent and rate. A field
    // inserted in the middle would silently shift those values, so new ones belong at the end.
    struct Pin {
        const char* kode;
        const char* metode = "an";
        double pinjaman = 0, totalbunga = 0, batas_kredit = 0, bunga = 0;
        const char* status2 = "a";
        // No calculation here yields -1. A loan still at -1 was not written, while 0 means it was
        // computed and earned nothing.
        double tbunga = -1;  // what it held before
        const char* kontak = "DAGANG";
        const char* propinsi = "GURU";
        const char* payroll = "2024-03-01";
    };
    // The product is KMK for each loan made here, so a test that asks for another product selects
    // nothing.
    void pin(const Pin& p) {
        test::Pinjaman(conn(), p.kode)
            .nama(QStringLiteral("Nama %1").arg(p.kode))
            .status2(p.status2)
            .pinjaman(p.pinjaman)
            .perkiraan("KMK")
            .set("keterangan", p.metode)
            .set("totalbunga", p.totalbunga)
            .set("batas_kredit", p.batas_kredit)
            .set("bunga", p.bunga)
            .set("tbunga", p.tbunga)
            .set("kontak", p.kontak)
            .set("propinsi", p.propinsi)
            .set("payroll", p.payroll)
            .simpan();
    }
    double tbunga(const char* kode) {
        return conn().scalar("SELECT tbunga FROM pelanggan WHERE kode = ?", {kode}).toDouble();
    }
    // The date is filled in although no filter is ticked, because hitung_jasa refuses a date
    // outside its range before it computes.
    KriteriaBatch semua() {
        KriteriaBatch k;
        k.tanggal = QDate(2024, 3, 15);
        return k;
    }
    // The loans these forms pick carry the codes "f", "an" and "mn" in `keterangan`, in the order
    // flat, annuity, effective.
    const BentukJasa& flat = bentuk_jasa(MetodeJasa::Flat);
    const BentukJasa& anuitas = bentuk_jasa(MetodeJasa::Anuitas);
    const BentukJasa& efektif = bentuk_jasa(MetodeJasa::Efektif);
};

TEST_F(PostingJasaTest, ComputesTheSelectionOnlyAndLeavesEveryOtherLoanAlone) {
    core::simpan_setelan(conn(), "pm", 1000000, {});
    // A1 is the plain case: 5,200,000 less 200,000 billed is 5,000,000, and 2 % of that is
    // 100,000. Each loan from A4 on misses the selection for one reason of its own.
    pin({"A1", "an", 5200000, 200000, 9000000, 2});
    pin({"A2", "an", 1000000, 0, 9000000, 2});            // at the threshold
    pin({"A3", "an", 1000001, 0, 9000000, 2});            // one rupiah above
    pin({"A4", "an", 0.5, 0, 9000000, 2});                // below one rupiah: outside
    pin({"A5", "an", 5000000, 0, 9000000, 2, "n"});       // inactive: outside
    pin({"A6", "an", 5000000, 0, 9000000, 2, "a", -1, "TANI"});  // another sector
    pin({"E1", "mn", 5200000, 200000, 9000000, 2});       // another method
    pin({"F1", "f", 150000, 0, 10000000, 1.5});
    KriteriaBatch k = semua();
    k.sektor = QStringLiteral("DAGANG");
    // The count covers the loans selected, not those that earn: A2 is among the three although its
    // interest comes to 0.
    EXPECT_EQ(hitung_jasa(conn(), anuitas, k), 3);
    EXPECT_EQ(tbunga("A1"), 100000);
    // The old -1 is replaced by 0, so a loan at the threshold does not keep interest left by an
    // earlier run.
    EXPECT_EQ(tbunga("A2"), 0);
    // 2 % of 1,000,001 is 20,000.02, rounded to whole rupiah.
    EXPECT_EQ(tbunga("A3"), 20000);
    for (const char* kode : {"A4", "A5", "A6", "E1", "F1"}) EXPECT_EQ(tbunga(kode), -1) << kode;

    // F1 owes 150,000, which is below the earlier threshold of 1,000,000, so the flat run would
    // give it 0 unless the setting is lowered first.
    core::simpan_setelan(conn(), "pm", 0, {});
    EXPECT_EQ(hitung_jasa(conn(), flat, semua()), 1);
    // 1.5 % of the 10,000,000 lent is 150,000, exactly what is still owed, so the charge just
    // passes the flat cap.
    EXPECT_EQ(tbunga("F1"), 150000);
    EXPECT_EQ(hitung_jasa(conn(), efektif, semua()), 1);
    EXPECT_EQ(tbunga("E1"), 100000);
}

TEST_F(PostingJasaTest, RefusesAnEmptySelectionAndADateOutsideTheRangeWritingNothing) {
    // Starting from 7 makes a write visible whichever way it goes: a refusal must leave 7, and a
    // computed loan changes to 100,000.
    pin({"A1", "an", 5200000, 200000, 9000000, 2, "a", 7});
    pin({"A2", "an", 5200000, 200000, 9000000, 2, "a", 7, "DAGANG", "GURU", ""});
    KriteriaBatch k = semua();
    k.produk = QStringLiteral("TIDAK ADA");
    try {
        hitung_jasa(conn(), anuitas, k);
        // This is reached when no refusal comes. FAIL returns from the test rather than throwing,
        // so the handler below cannot swallow it.
        FAIL();
    } catch (const core::UserError& e) {
        // The leading space is part of the message and is compared too.
        EXPECT_EQ(e.text(), " Belum ada data peminjam !");
    }
    k = semua();
    // This selection would find both loans, so the refusal can come from the date alone.
    k.tanggal = QDate(1990, 1, 1);
    EXPECT_THROW(hitung_jasa(conn(), anuitas, k), core::UserError);
    EXPECT_EQ(tbunga("A1"), 7);

    // Payroll: a loan without a payroll date drops out; one after the posting date too.
    k = semua();
    k.payroll = true;
    // A1 has payroll date 2024-03-01, one day after this posting date, and A2 has an empty one.
    // Both drop out, and an empty selection is refused as before.
    k.tanggal = QDate(2024, 2, 29);
    EXPECT_THROW(hitung_jasa(conn(), anuitas, k), core::UserError);
    // The bound is inclusive: a payroll date equal to the posting date qualifies, so A1 comes in
    // while A2 stays out.
    k.tanggal = QDate(2024, 3, 1);
    EXPECT_EQ(hitung_jasa(conn(), anuitas, k), 1);
    EXPECT_EQ(tbunga("A1"), 100000);
    EXPECT_EQ(tbunga("A2"), 7);
}

// The run must be one transaction, since a batch that stopped in the middle would mix new interest
// with old and nothing in the table would tell them apart.
TEST_F(PostingJasaTest, AFailureHalfWayLeavesEveryLoanAsItWas) {
    pin({"A1", "an", 5200000, 200000, 9000000, 2, "a", 7});
    pin({"A2", "an", 5200000, 200000, 9000000, 2, "a", 7});
    int n = 0;
    // The progress callback is the way in: it throws on its second call, when the run is under
    // way. The exception must reach the caller with its own type after the loans are restored.
    EXPECT_THROW(hitung_jasa(conn(), anuitas, semua(),
                             [&](int, int) {
                                 if (++n == 2) throw std::runtime_error("stop");
                             }),
                 std::runtime_error);
    EXPECT_EQ(tbunga("A1"), 7);
    EXPECT_EQ(tbunga("A2"), 7);
}

TEST_F(PostingJasaTest, WorkListTicksTotalsAndKeepsThePreviousListWhenNothingQualifies) {
    // A2 is stored before A1 so that the order of the list cannot come from the order of
    // insertion.
    pin({"A2", "an", 1000000, 0, 2000000, 1.5});
    pin({"A1", "an", 5200000, 200000, 9000000, 2});
    pin({"A3", "an", 5000000, 0, 9000000, 0});  // no interest: not listed
    // The steps build on one another: hitung_jasa writes `tbunga`, buat_daftar_jasa stores a list
    // from it, and DaftarJasa::baca loads that list. Building the list first would find the -1
    // these loans start with.
    hitung_jasa(conn(), anuitas, semua());
    EXPECT_EQ(buat_daftar_jasa(conn(), anuitas, semua()), 2);
    DaftarJasa d = DaftarJasa::baca(conn(), anuitas);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d.baris(0).kode, "A1") << "in code order";
    EXPECT_EQ(d.baris(0).jasa.toDouble(), 100000);
    EXPECT_EQ(d.baris(0).realisasi.toDouble(), 5200000) << "under \"Sisa Pinjaman\" what is owed, not the amount lent";
    // The row carries the id of its loan as well as the code, so it can be traced to its
    // `pelanggan` row.
    EXPECT_EQ(d.baris(0).tampil_id, conn().scalar("SELECT id FROM pelanggan WHERE kode = 'A1'").toLongLong());
    EXPECT_EQ(d.dipilih(), 2);
    // A fresh list has its rows ticked: 100,000 for A1 and 1.5 % of 1,000,000, or 15,000, for A2.
    EXPECT_EQ(d.total_jasa(), 115000);
    // Totals follow the ticks held in memory, so unticking row 1, A2, takes its 15,000 off without
    // another read.
    d.centang(1, false);
    EXPECT_EQ(d.total_jasa(), 100000);
    d.pilih_semua(false);
    EXPECT_EQ(d.dipilih(), 0);
    EXPECT_EQ(d.total_jasa(), 0);

    // The loans here have occupation GURU, so this selection is empty while the stored list still
    // holds two rows.
    KriteriaBatch k = semua();
    k.pekerjaan = QStringLiteral("PETANI");
    try {
        buat_daftar_jasa(conn(), anuitas, k);
        FAIL();
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Belum ada data peminjam yang akan diposting !");
    }
    // Reading again from the database shows the stored list is intact, which the copy in `d` could
    // not prove. A rebuild that cleared the old rows before finding nothing to post would have to
    // undo that.
    EXPECT_EQ(DaftarJasa::baca(conn(), anuitas).size(), 2) << "the previous list stays";
}

// A loan of 6,000,000 that owes 3,000,000: each list shows under its heading
// what its recap shows, the flat list the amount lent under "Realisasi".
TEST_F(PostingJasaTest, TheWorkListsAmountIsTheOneItsRecapShows) {
    // The interest of 500 is placed directly in `tbunga`, so the list can be built without a
    // calculation. The amount lent and the amount owed differ, so taking the wrong one shows.
    pin({"F1", "f", 3000000, 0, 6000000, 1, "a", 500});
    pin({"A1", "an", 3000000, 0, 6000000, 1, "a", 500});
    pin({"E1", "mn", 3000000, 0, 6000000, 1, "a", 500});
    for (const BentukJasa* b : {&flat, &anuitas, &bentuk_jasa(MetodeJasa::Efektif)}) {
        // The loop runs the same checks for three forms, and this puts the form's name into a
        // failure message.
        SCOPED_TRACE(b->nama_form.toStdString());
        buat_daftar_jasa(conn(), *b, semua());
        const DaftarJasa d = DaftarJasa::baca(conn(), *b);
        ASSERT_EQ(d.size(), 1);
        // Flat shows the 6,000,000 from batas_kredit, the other two the 3,000,000 from pinjaman.
        EXPECT_EQ(d.baris(0).realisasi.toDouble(), b->metode == MetodeJasa::Flat ? 6000000 : 3000000)
            << b->judul_realisasi.toStdString();
        const RekapJasa r = rekap_jasa(conn(), *b, semua(), d);
        ASSERT_EQ(r.baris.baris(), 1);
        // Column 3 of the recap is held against the list row itself, so the two cannot drift apart
        // when one of them changes.
        EXPECT_EQ(r.baris.nilai(0, 3).toDouble(), d.baris(0).realisasi.toDouble());
    }
}

TEST_F(PostingJasaTest, SearchIsCaseSensitiveAndGoesOnFromTheLastHit) {
    // At 1 % of 1,000,000 each loan earns 10,000 and is listed, so A1 to A5 stand in rows 0 to 4
    // and the two named SITI in rows 1 and 4.
    for (const char* kode : {"A1", "A2", "A3", "A4", "A5"}) pin({kode, "an", 1000000, 0, 0, 1});
    conn().execute("UPDATE pelanggan SET nama = 'SITI' WHERE kode IN ('A2', 'A5')");
    hitung_jasa(conn(), anuitas, semua());
    buat_daftar_jasa(conn(), anuitas, semua());
    const DaftarJasa d = DaftarJasa::baca(conn(), anuitas);
    // The searcher remembers its last text and position between calls, so the checks below depend
    // on their order and cannot be moved around.
    ledger::report::CariKerja c(kCariJasa);
    EXPECT_EQ(c.cari(d, "siti").baris, -1) << "letters compared as typed";
    EXPECT_EQ(c.cari(d, "SITI").baris, 1);
    EXPECT_EQ(c.cari(d, "SITI").baris, 4) << "the same text goes on";
    EXPECT_EQ(c.cari(d, "SITI").baris, 4) << "after a hit on the last row it stays there";
    EXPECT_EQ(c.cari(d, "A3").baris, 2) << "a new text starts from the top";
    // This differs from SITI above: the hit was on row 2, so rows 3 and 4 are still looked through
    // and give nothing. Only a hit on the last row itself is repeated.
    EXPECT_EQ(c.cari(d, "A3").baris, -1) << "the rows run out";
    EXPECT_EQ(c.cari(d, "A3").baris, 2) << "and the next search starts from the top";
}

TEST_F(PostingJasaTest, WorkbookReadBackHoldsTheTickedRowsAndTheirTotal) {
    // Leading zeros in the code show whether the cell is written as text, since a number would
    // come back as 7.
    pin({"007", "an", 5200000, 200000, 9000000, 2});
    pin({"008", "an", 1000000, 0, 2000000, 1.5});
    pin({"009", "an", 1000000, 0, 2000000, 1});
    hitung_jasa(conn(), anuitas, semua());
    buat_daftar_jasa(conn(), anuitas, semua());
    DaftarJasa d = DaftarJasa::baca(conn(), anuitas);
    // Row 1 is 008. What remains fills the sheet as header, 007, 009 and total, which puts the
    // total in row 4.
    d.centang(1, false);
    const ledger::report::LembarExcel lembar = lembar_jasa(d);
    ledger::report::tulis_workbook(path("jasa.xlsx"), lembar);
    const test::LembarXlsx l = test::baca_xlsx(path("jasa.xlsx"));
    const char* judul[] = {"No. Pinjaman", "Nama", "Sisa Pinjaman", "Suku Jasa", "Jasa"};
    const double lebar[] = {15, 30, 15, 8.57, 15};
    for (int c = 0; c < 5; ++c) {
        // Adding the column number to 'A' gives the cell names A1 to E1.
        const QString sel = QString(QChar('A' + c)) + "1";
        EXPECT_EQ(l.sel.at(sel).isi, judul[c]);
        // Widths are checked on the sheet description, the titles on the file read back.
        EXPECT_EQ(lembar.kolom[size_t(c)].lebar, lebar[c]);
    }
    EXPECT_EQ(l.sel.at("A2").isi, "007");
    EXPECT_FALSE(l.sel.at("A2").angka) << "the code keeps its zeros as text";
    EXPECT_EQ(l.sel.at("C2").isi.toDouble(), 5200000);
    EXPECT_TRUE(l.sel.at("D2").angka);
    EXPECT_EQ(l.sel.at("D2").isi.toDouble(), 2);
    EXPECT_EQ(l.sel.at("A3").isi, "009") << "the unticked row is left out";
    EXPECT_EQ(l.sel.at("E3").isi.toDouble(), 10000);
    // The cell must be absent rather than empty, hence a count instead of a lookup.
    EXPECT_EQ(l.sel.count("C4"), 0u) << "the total row carries the interest alone";
    // 100,000 and 10,000 for the two ticked rows; the 15,000 of 008 is left out of the sum as well
    // as the rows.
    EXPECT_EQ(l.sel.at("E4").isi.toDouble(), 110000);

    // With nothing ticked the workbook is still written: the total moves up to row 2, right under
    // the header, and is the number 0 rather than a blank.
    d.pilih_semua(false);
    ledger::report::tulis_workbook(path("kosong.xlsx"), lembar_jasa(d));
    const test::LembarXlsx k = test::baca_xlsx(path("kosong.xlsx"));
    EXPECT_EQ(k.sel.at("E1").isi, "Jasa");
    EXPECT_EQ(k.sel.at("E2").isi.toDouble(), 0);
    EXPECT_TRUE(k.sel.at("E2").angka);
}

TEST_F(PostingJasaTest, DateRepairFillsOnlyFlatLoansWithoutADate) {
    pin({"F1", "f"});
    pin({"F2", "f"});
    pin({"F3", "f"});
    pin({"A1", "an"});
    // The digit of the code becomes the day, so F2 gets 2024-01-02 and a date copied from the
    // wrong loan would show. A1 gets one too, which proves that its method, not a lack of data,
    // keeps it unfilled.
    conn().execute("UPDATE pelanggan SET tgl_registrasi = '2024-01-0' || substr(kode, 2, 1)");
    conn().execute("UPDATE pelanggan SET tanggal = '' WHERE kode = 'F2'");
    conn().execute("UPDATE pelanggan SET tanggal = '2024-02-02' WHERE kode = 'F3'");
    // F1 has no date at all and F2 an empty text, and both count as missing. F3 keeps the date it
    // has.
    EXPECT_EQ(isi_field_tanggal(conn()), 2);
    // The value is returned as a QVariant because A1 must stay NULL, which a conversion to text
    // would turn into an empty string.
    const auto tanggal = [&](const char* kode) {
        return conn().scalar("SELECT tanggal FROM pelanggan WHERE kode = ?", {kode});
    };
    EXPECT_EQ(tanggal("F1").toString(), "2024-01-01");
    EXPECT_EQ(tanggal("F2").toString(), "2024-01-02");
    EXPECT_EQ(tanggal("F3").toString(), "2024-02-02");
    EXPECT_TRUE(tanggal("A1").isNull());
    // A second run finds nothing left to fill, so repeating the repair does no harm.
    EXPECT_EQ(isi_field_tanggal(conn()), 0);
}

}  // namespace
}  // namespace posting_jasa_test

#include "loans/posting_jasa_form.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace posting_jasa_test {
namespace {

TEST_F(PostingJasaTest, TheThreeFormsAreOneDesignWithTheirOwnTexts) {
    // The forms take their opening date from the program's clock, so it is fixed here and released
    // at the end of the test.
    core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    // The annuity form shows this date in Label7, found under the code 'pan'.
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('pan', '2024-02-29')");
    const struct {
        const char *nama, *caption, *label9, *realisasi;
        bool isi_tanggal;
    } forms[] = {{"PostingPiutang", "Posting Jasa Pinjaman Flat", "Posting Tagihan Jasa Flat", "Realisasi", true},
                 {"PostingPiutangA", "Posting Bunga Pinjaman Anuitas", "Posting Tagihan Jasa Anuitas", "Sisa Pinjaman",
                  false},
                 {"PostingPiutangE1", "Posting Piutang Bunga Efektif", "Posting Tagihan Jasa Efektif",
                  "Sisa Pinjaman", false}};
    for (const auto& c : forms) {
        // Three names open the same class, so the cast checks the design and the texts below check
        // what sets the forms apart.
        auto* f = dynamic_cast<FormPostingJasa*>(ui::forms().open(c.nama));
        ASSERT_NE(f, nullptr) << c.nama;
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_EQ(f->Label9->text(), c.label9);
        EXPECT_EQ(f->ListView1->model()->headerData(3, Qt::Horizontal).toString(), c.realisasi);
        EXPECT_EQ(f->ttgl->text(), QLocale().toString(QDate(2024, 3, 16), "dd-MMM-yy"));
        EXPECT_TRUE(f->Option7->isChecked());
        EXPECT_FALSE(f->Combo1->isEnabled());
        EXPECT_FALSE(f->Command1->isEnabled());
        EXPECT_FALSE(f->cmdExcel->isEnabled());
        EXPECT_FALSE(f->Command5->isEnabled());
        EXPECT_TRUE(f->Command4->isHidden());
        // A space typed into the code box is what reveals the date repair button, and on the flat
        // form alone. The key must act without leaving a character in the box.
        QTest::keyClick(f->txtkode, Qt::Key_Space);
        EXPECT_EQ(!f->Command4->isHidden(), c.isi_tanggal) << c.nama;
        EXPECT_EQ(f->txtkode->text(), "") << "the box takes no typing";
        f->close();
    }
    auto* a = dynamic_cast<FormPostingJasa*>(ui::forms().open("PostingPiutangA"));
    EXPECT_EQ(a->Label7->text(), QLocale().toString(QDate(2024, 2, 29), "dd-MMM-yyyy"));
    a->DTPicker1->setDate(QDate(2024, 3, 31));
    // A date picked by the user is shown as day/month/year in digits, unlike the "dd-MMM-yy" text
    // the form opens with.
    EXPECT_EQ(a->ttgl->text(), "31/03/2024");
    EXPECT_EQ(a->tanggal(), QDate(2024, 3, 31));
    a->close();
    core::set_jam({});
}

TEST_F(PostingJasaTest, ThePanelSelectsInItsFixedOrderAndSemuaClearsEveryBox) {
    pin({"A1", "an", 5200000, 200000, 9000000, 2, "a", -1, "DAGANG", "GURU"});
    pin({"A2", "an", 5200000, 200000, 9000000, 2, "a", -1, "TANI", "GURU"});
    auto* f = dynamic_cast<FormPostingJasa*>(ui::forms().open("PostingPiutangA"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo2->count(), 2);
    // Ticked last, the occupation still comes after the sector.
    f->chperiode->setChecked(true);
    f->chsektor->setChecked(true);
    // A list box that is not editable accepts only a text it contains, so this also shows that
    // TANI was offered.
    f->Combo2->setCurrentText("TANI");
    EXPECT_FALSE(f->Option7->isChecked());
    EXPECT_TRUE(f->Combo2->isEnabled());
    EXPECT_FALSE(f->Combo1->isEnabled());
    // The form's own criteria go through the same filter as the calculation. The occupation was
    // ticked first, yet the label starts with the sector because the filter fixes the order, not
    // the clicks.
    EXPECT_EQ(label_batch(saring_batch(dasar_hitung(anuitas), f->kriteria())), "TANI - GURU");
    f->chkTagihan->setChecked(true);
    // Choosing Semua clears Payroll too, although ticking Payroll afterwards does not take Semua
    // away. The rule runs one way.
    f->Option7->setChecked(true);
    EXPECT_FALSE(f->chsektor->isChecked());
    EXPECT_FALSE(f->chkTagihan->isChecked());
    EXPECT_FALSE(f->Combo2->isEnabled());
    f->chkTagihan->setChecked(true);
    EXPECT_TRUE(f->Option7->isChecked()) << "Payroll leaves Semua chosen";
    // Ticked then unticked: nothing ticked selects the base.
    f->chsektor->setChecked(true);
    // Unticking the last box does not bring Semua back, so the form can stand with nothing chosen.
    // That state must select the same loans as Semua.
    f->chsektor->setChecked(false);
    f->chkTagihan->setChecked(false);
    EXPECT_FALSE(f->Option7->isChecked());
    EXPECT_EQ(saring_batch(dasar_hitung(anuitas), f->kriteria()).where(), kDasar);
    f->close();
}

TEST_F(PostingJasaTest, TampilkanComputesListsTicksSearchesAndKeepsItsSort) {
    pin({"A1", "an", 5200000, 200000, 9000000, 2});
    pin({"A2", "an", 1000000, 0, 2000000, 1.5});
    pin({"A3", "an", 3000000, 0, 2000000, 1});
    conn().execute("UPDATE pelanggan SET nama = 'Siti' WHERE kode = 'A2'");
    auto* f = dynamic_cast<FormPostingJasa*>(ui::forms().open("PostingPiutangA"));
    ASSERT_NE(f, nullptr);
    // One click runs the calculation and then builds the list, so the interest is already in the
    // table when the rows appear.
    f->btntampil->click();
    ASSERT_EQ(f->daftar().size(), 3);
    EXPECT_EQ(tbunga("A2"), 15000);
    EXPECT_EQ(f->Text9->text(), "3");
    // 100,000 for A1, 15,000 for A2 and 30,000 for A3.
    EXPECT_EQ(f->Text1->text(), core::format_angka(145000));
    QAbstractItemModel* m = f->ListView1->model();
    EXPECT_EQ(m->index(0, 4).data().toString(), QLocale().toString(2.0, 'g', 15));
    // Setting the check state through the model takes the path of a click on the box in column 0,
    // and the count and sum must follow at once: 145,000 less A1's 100,000 leaves 45,000.
    m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(f->Text9->text(), "2");
    EXPECT_EQ(f->Text1->text(), core::format_angka(45000));
    // A click toggles, so this relies on the box still being ticked after a single row was
    // unticked.
    f->Check1->click();  // unticked: every row unticked
    EXPECT_EQ(f->Text9->text(), "0");
    EXPECT_EQ(f->Text1->text(), core::format_angka(0));

    f->Text7->setText("Siti");
    QTest::keyClick(f->Text7, Qt::Key_Return);
    EXPECT_EQ(f->ListView1->currentIndex().row(), 1);
    f->Text7->setText("siti");
    QTest::keyClick(f->Text7, Qt::Key_Return);
    EXPECT_EQ(prompter_.last().text, "Tidak ditemukan");

    // "Jasa" clicked twice: descending by value; a new fill keeps that order.
    f->ListView1->horizontalHeader()->sectionClicked(5);
    // By value the order is 100,000, 30,000, 15,000. Sorted as text A3 would come first, because
    // "3" is greater than "1".
    f->ListView1->sortByColumn(5, Qt::DescendingOrder);
    EXPECT_EQ(f->daftar().baris(0).kode, "A1");
    f->btntampil->click();
    EXPECT_EQ(f->daftar().baris(0).kode, "A1");
    EXPECT_EQ(f->daftar().baris(2).kode, "A2");
    EXPECT_EQ(f->Text9->text(), "3") << "a new fill ticks every row";
    EXPECT_EQ(f->Text7->text(), "") << "and clears the search";

    // Nothing qualifies: the message, and the list stays.
    f->chperiode->setChecked(true);
    // PETANI belongs to no loan and is not in the list, so the box must be editable to take it.
    f->Combo4->setEditable(true);
    f->Combo4->setCurrentText("PETANI");
    f->btntampil->click();
    // This is the calculation's refusal, not the one of the work list: it comes first and stops
    // the click before the list is rebuilt.
    EXPECT_EQ(prompter_.last().text, " Belum ada data peminjam !");
    EXPECT_EQ(f->daftar().size(), 3);
    f->close();
}

TEST_F(PostingJasaTest, DateRepairButtonFillsAndSaysDone) {
    pin({"F1", "f"});
    // The loan has a registration date but no `tanggal`, the state the repair looks for.
    conn().execute("UPDATE pelanggan SET tgl_registrasi = '2024-01-05'");
    auto* f = dynamic_cast<FormPostingJasa*>(ui::forms().open("PostingPiutang"));
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f->txtkode, Qt::Key_Space);
    f->Command4->click();
    EXPECT_EQ(prompter_.last().text, "Proses selesai !");
    // The button hides again once the repair is done, so another run needs the space key again.
    EXPECT_TRUE(f->Command4->isHidden());
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM pelanggan WHERE kode = 'F1'").toString(), "2024-01-05");
    f->close();
}

}  // namespace
}  // namespace posting_jasa_test
