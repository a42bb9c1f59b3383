// Collective deposits and withdrawals: the filter rule, the work list in the
// user's scratch rows, ticks and totals, the recap with its frozen set, the
// workbook's rows and the recap layout POSTINGSW.
#include "core/error.h"
#include "core/format.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "savings/kolektif.h"
#include "savings/postingsw.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace kolektif_test {
namespace {

using namespace savings;

// Compares condition text, bound values and description for each case, so a value in the wrong
// position shows even when the text is right.
TEST(SaringKolektif, BuildsTheConditionsInTheirFixedOrderWithEveryValueBound) {
    const BentukKolektif& setor = bentuk_kolektif(Kolektif::Setoran);
    const BentukKolektif& tarik = bentuk_kolektif(Kolektif::Penarikan);
    // The fixed conditions of each form are taken as they are; the test checks what is appended to
    // them, not their content.
    const QString fs = setor.syarat_tetap, ft = tarik.syarat_tetap;
    const QDate tgl(2024, 3, 15);
    // A null pointer leaves a box unticked, while a text ticks it. The date is set in each case,
    // but it reaches the conditions only when payroll is on and the form supports it.
    auto k = [&](bool semua, const char* p, const char* s, const char* ss, const char* pj, bool payroll = false) {
        KriteriaKolektif c;
        c.semua = semua;
        if (p) c.produk = QString::fromUtf8(p);
        if (s) c.sektor = QString::fromUtf8(s);
        if (ss) c.sub_sektor = QString::fromUtf8(ss);
        if (pj) c.pengg_jawab = QString::fromUtf8(pj);
        c.payroll = payroll;
        c.tanggal = tgl;
        return c;
    };
    // The order is payroll, product, sector, sub-sector, person. Semua ignores a product that is
    // still filled in but keeps the payroll condition. Payroll does not show in the description,
    // which stays "Semua" or the ticked values joined by " - ".
    const struct Kasus {
        const char* nama;
        const BentukKolektif& b;
        KriteriaKolektif k;
        QString where;
        QVariantList nilai;
        QString uraian;
    } kasus[] = {
        {"semua", setor, k(true, "Tab A", nullptr, nullptr, nullptr), fs, {}, "Semua"},
        {"no box ticked", setor, k(false, nullptr, nullptr, nullptr, nullptr), fs, {}, "Semua"},
        {"product alone", setor, k(false, "Tab A", nullptr, nullptr, nullptr), fs + " AND pemasok.produk = ?",
         {"Tab A"}, "Tab A"},
        {"sector alone", tarik, k(false, nullptr, "GURU", nullptr, nullptr), ft + " AND pemasok.kodepos = ?", {"GURU"},
         "GURU"},
        {"sub-sector alone", tarik, k(false, nullptr, nullptr, "SD 1", nullptr), ft + " AND pemasok.deskripsi = ?",
         {"SD 1"}, "SD 1"},
        {"person alone, a quote is text", setor, k(false, nullptr, nullptr, nullptr, "O'Hara"),
         fs + " AND pemasok.kontak = ?", {"O'Hara"}, "O'Hara"},
        {"three boxes in their order", setor, k(false, nullptr, "GURU", "SD 1", "Rina"),
         fs + " AND pemasok.kodepos = ? AND pemasok.deskripsi = ? AND pemasok.kontak = ?", {"GURU", "SD 1", "Rina"},
         "GURU - SD 1 - Rina"},
        {"payroll first", setor, k(false, "Tab A", "GURU", nullptr, nullptr, true),
         fs + " AND pemasok.payroll <= ? AND pemasok.produk = ? AND pemasok.kodepos = ?",
         {"2024-03-15", "Tab A", "GURU"}, "Tab A - GURU"},
        {"payroll with semua", setor, k(true, nullptr, nullptr, nullptr, nullptr, true),
         fs + " AND pemasok.payroll <= ?", {"2024-03-15"}, "Semua"},
        {"withdrawal has no payroll", tarik, k(true, nullptr, nullptr, nullptr, nullptr, true), ft, {}, "Semua"},
    };
    for (const Kasus& c : kasus) {
        const db::Seleksi s = saring_kolektif(c.b, c.k);
        EXPECT_EQ(s.where(), c.where) << c.nama;
        EXPECT_EQ(s.nilai(), c.nilai) << c.nama;
        // The description is derived from the finished selection and not from the criteria, so it
        // reflects the boxes that really took effect.
        EXPECT_EQ(uraian_kolektif(s), c.uraian) << c.nama;
    }
}

// Logs in as user 01 and offers accounts whose defaults pass the deposit filter; a test then
// changes the one field that should exclude an account or count it separately.
class KolektifTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The work list lives in temp_report under the user's id, so a user must be logged in
        // before a list is built or read.
        masuk("01");
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").saldo(0).simpan();
        // The minimum balance of 50,000 is what locks accounts of this product against a
        // collective withdrawal, which takes the whole balance.
        test::Produk(conn(), "T2", "Tab Kunci").jenis("Tabungan").saldo(50000).simpan();
    }
    // Tests fill this by position, so the order of the fields must not change without adapting the
    // braces in the tests.
    struct Rek {
        const char* kode;
        double tabungan = 0, nilaiproduk = 0;
        const char* status3 = "y";
        const char* status5 = "n";
        const char* produk = "Tab A";
        const char* kodepos = "GURU";
        const char* payroll = "2024-03-01";
        const char* jenis = "t";
        const char* status2 = "a";
        // A value that is neither y nor n, so a test can tell an account the recap left alone from
        // one it wrote to.
        const char* status4 = "x";
    };
    // The fax number is the code with a leading zero, which lets the tests catch a conversion to a
    // number; the name contains the code so that a search can find it.
    void rek(const Rek& r) {
        test::Penabung(conn(), r.kode)
            .fax(QStringLiteral("0%1").arg(r.kode))
            .nama(QStringLiteral("Nama %1").arg(r.kode))
            .jenis(r.jenis)
            .status2(r.status2)
            .set("status3", r.status3)
            .set("status4", r.status4)
            .set("status5", r.status5)
            .tabungan(r.tabungan)
            .set("nilaiproduk", r.nilaiproduk)
            .produk(r.produk)
            .set("kodepos", r.kodepos)
            .set("deskripsi", "SD 1")
            .set("kontak", "Rina")
            .set("payroll", r.payroll)
            .simpan();
    }
    QString status4(const char* kode) {
        return conn().scalar("SELECT status4 FROM pemasok WHERE kode = ?", {kode}).toString();
    }
    // Counts the scratch rows of one user directly in the table, without going through the list
    // that is under test.
    int baris_user(const char* user) {
        return conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = ?", {user}).toInt();
    }
    // Leaves the remaining criteria at their defaults, which here amounts to Semua without
    // payroll.
    KriteriaKolektif semua(const QDate& tgl = QDate(2024, 3, 15)) {
        KriteriaKolektif k;
        k.tanggal = tgl;
        return k;
    }
    const BentukKolektif& setor = bentuk_kolektif(Kolektif::Setoran);
    const BentukKolektif& tarik = bentuk_kolektif(Kolektif::Penarikan);
};

// Each account from 002 and 004 to 006 breaks exactly one condition of the deposit filter, so a
// wrong count points to one of them.
TEST_F(KolektifTest, DepositListTakesTheMarkedActiveVoluntaryAccountsAndKeepsOtherUsersRows) {
    rek({"003", 1000000.5, 150000});
    rek({"001", 0, 0});  // routine amount 0: listed with 0.00
    rek({"002", 500, 100, "n"});                                                  // not in the collective deposit
    rek({"004", 500, 100, "y", "y"});                                             // blocked
    rek({"005", 500, 100, "y", "n", "Tab A", "GURU", "2024-03-01", "w"});         // mandatory
    rek({"006", 500, 100, "y", "n", "Tab A", "GURU", "2024-03-01", "t", "ta"});   // inactive
    rek({"007", 200, 25000.25, "y", "n", "Tab A", "TANI", "2024-03-20"});         // payroll after the 15th

    masuk("02");
    ledger::report::TempReport(conn(), {"T1"}).tambah({"lain"});
    masuk("01");
    // A row left from an earlier report of the same user; the build has to replace it, while the
    // row of user 02 has to survive.
    ledger::report::TempReport(conn(), {"T1"}).tambah({"lama"});

    HasilDaftar h = buat_daftar_kolektif(conn(), setor, semua());
    // 001, 003 and 007 remain. Payroll is not ticked yet, so the late payroll date of 007 does not
    // matter.
    EXPECT_EQ(h.baris, 3);
    EXPECT_EQ(h.blokir, 0) << "the deposit's filter already leaves blocked accounts out";
    EXPECT_EQ(pesan_daftar(setor, h), "");
    EXPECT_EQ(baris_user("02"), 1);
    EXPECT_EQ(baris_user("01"), 3);

    DaftarKolektif d = DaftarKolektif::baca(conn());
    ASSERT_EQ(d.size(), 3);
    // The list comes back in code order although 003 was inserted first.
    EXPECT_EQ(d.baris(0).kode, "001");
    EXPECT_EQ(d.baris(1).fax, "0003");
    EXPECT_EQ(d.baris(1).akhir.toDouble(), 1150000.5);
    // Freshly built rows start out ticked, so the totals below cover the whole list until
    // something is unticked.
    EXPECT_EQ(d.dipilih(), 3);
    // 0 + 1,000,000.50 + 200; 0 + 150,000 + 25,000.25; 0 + 1,150,000.50 + 25,200.25
    EXPECT_DOUBLE_EQ(d.total_saldo(), 1000200.5);
    EXPECT_DOUBLE_EQ(d.total_jumlah(), 175000.25);
    EXPECT_DOUBLE_EQ(d.total_akhir(), 1175200.75);

    d.centang(1, false);
    // The totals must follow the change of state and not the number of calls, otherwise 003 would
    // be subtracted twice.
    d.centang(1, false);  // a second untick changes nothing
    EXPECT_EQ(d.dipilih(), 2);
    // 175,000.25 - 150,000 leaves the amount of 007, as 001 has a routine amount of 0.
    EXPECT_DOUBLE_EQ(d.total_jumlah(), 25000.25);
    d.pilih_semua(false);
    EXPECT_EQ(d.dipilih(), 0);
    // Compared exactly and not approximately: with nothing ticked no remainder from the decimal
    // amounts may be left behind.
    EXPECT_EQ(d.total_akhir(), 0);
    d.pilih_semua(true);
    EXPECT_DOUBLE_EQ(d.total_akhir(), 1175200.75);

    // Payroll with the date moved back to the 10th: 007 (the 20th) leaves.
    KriteriaKolektif k = semua(QDate(2024, 3, 10));
    k.payroll = true;
    // 001 and 003 have a payroll date of 1 March and stay. This build also replaces the three rows
    // of the first one.
    EXPECT_EQ(buat_daftar_kolektif(conn(), setor, k).baris, 2);

    // A quote in a criterion is a plain character; nothing found keeps the rows.
    k = semua();
    k.semua = false;
    k.sektor = "GU'RU";
    try {
        buat_daftar_kolektif(conn(), setor, k);
        ADD_FAILURE() << "no account has that sector";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Tidak Ada Data...!!!");
    }
    // The two rows come from the build before. A build that finds nothing must fail before it
    // clears the old list.
    EXPECT_EQ(baris_user("01"), 2);
}

// Accounts that would otherwise qualify but cannot be withdrawn from are counted and reported, not
// silently dropped; an account without a balance is neither listed nor counted.
TEST_F(KolektifTest, WithdrawalListTakesWholeBalancesAndCountsBlockedAndLockedAccounts) {
    rek({"001", 1234.567});
    rek({"002", 0});                                         // no balance
    rek({"003", 700, 0, "n", "y"});                          // blocked
    rek({"004", 900, 0, "n", "n", "Tab Kunci"});             // locked minimum
    rek({"005", 800, 0, "n", "n", "Tab Kunci"});             // locked minimum
    rek({"006", 50.5, 0, "n"});                              // status3 does not matter here
    HasilDaftar h = buat_daftar_kolektif(conn(), tarik, semua());
    EXPECT_EQ(h.baris, 2);
    // 003 is the blocked one; 004 and 005 have balances of 900 and 800 under a product that
    // requires 50,000 to stay.
    EXPECT_EQ(h.blokir, 1);
    EXPECT_EQ(h.terkunci, 2);
    // The locked accounts are named first and the blocked ones second, whatever the order in which
    // they were found.
    EXPECT_EQ(pesan_daftar(tarik, h),
              "Ada 2 penabung tidak bisa melakukan penarikan kolektif (Harus Ada Saldo Mengendap..!!)\n"
              "Ada 1 penabung tidak bisa melakukan posting (Rekening Masa Blokir..!!)");
    DaftarKolektif d = DaftarKolektif::baca(conn());
    ASSERT_EQ(d.size(), 2);
    // The stored 1234.567 is rounded to cents in both balance and amount, so the remaining balance
    // is exactly 0 and no fraction of a cent is left.
    EXPECT_DOUBLE_EQ(d.baris(0).saldo.toDouble(), 1234.57);
    EXPECT_DOUBLE_EQ(d.baris(0).jumlah.toDouble(), 1234.57);
    EXPECT_EQ(d.baris(0).akhir.toDouble(), 0);
    // 1,234.57 + 50.50, a sum of the rounded amounts.
    EXPECT_DOUBLE_EQ(d.total_jumlah(), 1285.07);

    HasilDaftar blokir;
    blokir.blokir = 3;
    // The deposit form reports blocked accounts alone, without a line on locked ones, since a
    // minimum balance does not hinder a deposit.
    EXPECT_EQ(pesan_daftar(setor, blokir), "Ada 3 penabung tidak bisa melakukan posting (Rekening Masa Blokir..!!)");

    // A product that does not exist fails the build and writes nothing.
    rek({"007", 10, 0, "n", "n", "Hilang"});
    try {
        buat_daftar_kolektif(conn(), tarik, semua());
        ADD_FAILURE() << "the product is missing";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " preview gagal ");
    }
    // The two rows are still those of the first build: one account with a missing product stops
    // the whole build, and the existing list is kept.
    EXPECT_EQ(baris_user("01"), 2);
}

TEST_F(KolektifTest, SortAndSearch) {
    rek({"001", 900, 5, "y", "n", "Tab A"});
    rek({"002", 100000, 5});
    rek({"010", 20000, 5});
    buat_daftar_kolektif(conn(), setor, semua());
    DaftarKolektif d = DaftarKolektif::baca(conn());
    // The balances are 900, 100,000 and 20,000 while the amounts are equal, so the order depends
    // on the balance: 001, 010, 002.
    d.urut(4, true);  // by value, not as text ("100.000,00" < "20.000,00" < "900,00")
    EXPECT_EQ(d.baris(0).kode, "001");
    EXPECT_EQ(d.baris(2).kode, "002");
    // Descending by code gives 010, 002, 001; the row numbers in the searches below refer to this
    // order.
    d.urut(1, false);
    EXPECT_EQ(d.baris(0).kode, "010");

    // The second argument is the first row looked at, and that row is included. Row 0 is "Nama
    // 010", which does not contain the text, so the first hit is 002 in row 1.
    EXPECT_EQ(d.cari("nama 00", 0), 1);  // by name, any case
    EXPECT_EQ(d.cari("nama 00", 2), 2);
    // Past the last row the search ends with -1 and does not start again from the top.
    EXPECT_EQ(d.cari("nama 00", 3), -1);
    EXPECT_EQ(d.cari("01", 0), 0);  // by code
    // An empty text matches the row the search starts from.
    EXPECT_EQ(d.cari("", 0), 0);
}

// The recap does three things at once: it writes the ticks to status4, returns the ticked rows for
// printing, and keeps the set of accounts that rekening_beku later hands out.
TEST_F(KolektifTest, RecapStoresTicksFreezesTheTickedSetAndReturnsItsRows) {
    rek({"001", 1000, 100});
    rek({"002", 2000, 200});
    rek({"003", 3000, 300});
    rek({"009", 5, 5, "n", "n", "Tab A", "GURU", "2024-03-01", "t", "a", "y"});  // not listed
    buat_daftar_kolektif(conn(), setor, semua());
    DaftarKolektif d = DaftarKolektif::baca(conn());
    // Unticks 002 in memory; the database learns of it when the recap is stored.
    d.centang(1, false);
    const ledger::report::Data r = simpan_rekap_kolektif(conn(), setor, d);
    EXPECT_EQ(status4("001"), "y");
    EXPECT_EQ(status4("002"), "n");
    EXPECT_EQ(status4("003"), "y");
    EXPECT_EQ(status4("009"), "y") << "an account not listed keeps its tick";
    ASSERT_EQ(r.baris(), 2);
    EXPECT_EQ(r.nilai(1, r.indeks("kode")).toString(), "003");
    // The returned rows carry the balance after the deposit, 3,000 + 300 for account 003.
    EXPECT_EQ(r.nilai(1, r.indeks("akhir")).toDouble(), 3300);
    EXPECT_EQ(rekening_beku(conn(), setor), (QStringList{"001", "003"}));

    // Another workstation's recap that ticks 002 again does not change the set.
    conn().execute("UPDATE pemasok SET status4 = 'y'");
    // The set is therefore not read back from status4, which now ticks 002 and 009 as well; what
    // was recapped is what remains selected.
    EXPECT_EQ(rekening_beku(conn(), setor), (QStringList{"001", "003"}));

    // Everything unticked: every tick 'n', an empty recap and an empty set.
    d.pilih_semua(false);
    EXPECT_EQ(simpan_rekap_kolektif(conn(), setor, d).baris(), 0);
    EXPECT_EQ(status4("001"), "n");
    EXPECT_EQ(status4("003"), "n");
    // A new recap replaces the earlier set, even when the new one is empty.
    EXPECT_TRUE(rekening_beku(conn(), setor).isEmpty());
}

TEST_F(KolektifTest, RecapOfTheWithdrawalShowsTheWholeBalanceAndNothingAfter) {
    rek({"001", 1234.5, 0, "n"});
    buat_daftar_kolektif(conn(), tarik, semua());
    const ledger::report::Data r = simpan_rekap_kolektif(conn(), tarik, DaftarKolektif::baca(conn()));
    ASSERT_EQ(r.baris(), 1);
    // Both forms share the column setor: for a withdrawal it holds the amount taken out, here the
    // whole balance.
    EXPECT_EQ(r.nilai(0, r.indeks("setor")).toDouble(), 1234.5);
    EXPECT_EQ(r.nilai(0, r.indeks("akhir")).toDouble(), 0);
}

TEST_F(KolektifTest, RecapBeforeAnyListFailsAndStoresNothing) {
    rek({"001", 1000, 100});
    try {
        // A default-constructed list has not been read from a build. That is refused, unlike a
        // built list in which everything is unticked, which gives a valid empty recap.
        simpan_rekap_kolektif(conn(), setor, DaftarKolektif());
        ADD_FAILURE() << "no list was built";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), QString::fromLatin1(ledger::report::kGagalRekap));
    }
    // The x shows that the failure came before any tick was written.
    EXPECT_EQ(status4("001"), "x");
}

// The sheet has no column for the tick: unticked rows are left out of it altogether, so column
// indexes here are one lower than in the list on screen.
TEST_F(KolektifTest, WorkbookHoldsTheTickedRowsAsTextAndNumbers) {
    rek({"001", 1000, 100});
    rek({"002", 2000, 200});
    buat_daftar_kolektif(conn(), tarik, semua());
    DaftarKolektif d = DaftarKolektif::baca(conn());
    d.centang(0, false);
    ledger::report::LembarExcel l = lembar_kolektif(tarik, d);
    ASSERT_EQ(l.kolom.size(), 6u);
    EXPECT_EQ(l.kolom[4].judul, "Penarikan");
    EXPECT_EQ(l.kolom[2].lebar, 30);
    EXPECT_EQ(l.kolom[5].lebar, 26.57);
    // The fax number must be a text cell, since a numeric cell would turn 0002 into 2; the balance
    // is a money cell so that it can be added up.
    EXPECT_EQ(l.kolom[1].jenis, ledger::report::JenisSel::Teks);
    EXPECT_EQ(l.kolom[3].jenis, ledger::report::JenisSel::Uang);
    EXPECT_TRUE(l.total);
    // Row 0, account 001, was unticked, so 002 becomes the first row of the sheet.
    ASSERT_EQ(l.baris.size(), 1u);
    EXPECT_EQ(l.baris[0][0].toString(), "002");
    EXPECT_EQ(l.baris[0][1].toString(), "0002") << "the leading zero stays";
    EXPECT_EQ(l.baris[0][4].toDouble(), 2000);
    // The heading follows the form handed in and not the list, so the same rows can show either
    // caption.
    EXPECT_EQ(lembar_kolektif(setor, d).kolom[4].judul, "Setoran");

    d.pilih_semua(false);
    EXPECT_TRUE(lembar_kolektif(tarik, d).baris.empty());
    // A sheet without rows must still be writable, total line included.
    EXPECT_NO_THROW(ledger::report::tulis_workbook(path("kosong.xlsx"), lembar_kolektif(tarik, d)));
}

// One layout serves several runs. Captions a caller sets replace the texts of the design, and
// those left unset keep them.
TEST(Postingsw, CallersCaptionsReplaceTheDesignTexts) {
    ledger::report::Data rows({"kode", "nama", "tabungan", "setor", "akhir"});
    rows.tambah({"01.0001", "Siti", 1234.5, 1234.5, 0.0});
    // Builds the report anew for each question, records it and reads the text of one named object
    // on the first page.
    auto teks = [&](const JudulPostingsw& j, const QString& nama) {
        ledger::report::Laporan lap = laporan_postingsw(rows, j, QDate(2024, 3, 15));
        return lap.rekam().teks(0, nama);
    };
    // Empty captions show the design text itself, which is the fallback for a caller that sets
    // nothing.
    EXPECT_EQ(teks({}, "Label4"), "POSTING SIMPANAN WAJIB");
    EXPECT_EQ(teks(judul_postingsw_penarikan(), "Label4"), "Posting Penarikan Kolektif Simpanan Sukarela");
    EXPECT_EQ(teks(judul_postingsw_penarikan(), "Label7"), "Penarikan");
    EXPECT_EQ(teks(judul_postingsw_setoran(), "Label7"), "Setoran");
    EXPECT_EQ(teks(judul_postingsw_shu(), "Label3"), "SHU Simpanan");
    EXPECT_EQ(teks(judul_postingsw_shu(), "Label5"), "Total SHU");
    EXPECT_EQ(teks(judul_postingsw_setoran(), "Function1"), teks(judul_postingsw_setoran(), "Text7"));
}

}  // namespace
}  // namespace kolektif_test

#include "core/clock.h"
#include "savings/kolektif_form.h"
#include "support/baca_baris.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kolektif_test {
namespace {

// Opens the real forms through the form registry under a fixed clock, with a last run stored for
// withdrawals but none for deposits.
TEST_F(KolektifTest, TheFormsShowTodayAndTheLastRunOfTheirKind) {
    // The clock is set before the forms open, so the date they show does not depend on the day the
    // test runs.
    core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    conn().execute("UPDATE posting SET tanggal = '2024-02-29' WHERE kode = 'pnr'");
    // Looks for a caption by its text among the labels at any depth, so the test does not depend
    // on where the label sits.
    const auto label = [](QWidget* f, const QString& teks) {
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text() == teks) return true;
        return false;
    };
    // The expected text is made with the same locale the test runs under, because "MMM" gives a
    // month name that differs by language.
    const QString hari_ini = QLocale().toString(QDate(2024, 3, 16), "dd-MMM-yyyy");
    auto* tarik = dynamic_cast<savings::FormKolektif*>(ui::forms().open("PenarikanKolektif"));
    // The cast gives a null pointer when the registry returns nothing or a form of another class,
    // and the lines below would dereference it.
    ASSERT_NE(tarik, nullptr);
    EXPECT_TRUE(label(tarik, "Tanggal Hari Ini"));
    EXPECT_TRUE(label(tarik, "Tanggal Posting Terakhir"));
    EXPECT_EQ(tarik->lblhariini->text(), hari_ini);
    EXPECT_EQ(tarik->lblterakhir->text(), QLocale().toString(QDate(2024, 2, 29), "dd-MMM-yyyy"));
    auto* setor = dynamic_cast<savings::FormKolektif*>(ui::forms().open("SetoranKolektif"));
    ASSERT_NE(setor, nullptr);
    EXPECT_EQ(setor->lblhariini->text(), hari_ini);
    EXPECT_EQ(setor->lblterakhir->text(), "") << "no deposit run yet";
    // Takes the fixed time away again so that it does not carry over into tests run later in the
    // same process.
    core::set_jam({});
}

// The account frame under the list reads its note and no caption of its own;
// the SHU form, which has no description, shows no empty line under its title.
TEST_F(KolektifTest, TheAccountFrameReadsTheFormsNoteAndTheDescriptionShowsWhenThereIsOne) {
    // Withdrawals ask for the credit account and the other three forms for the debit account,
    // because the savings side of the journal is the opposite one.
    const struct {
        const char *form, *frame, *catatan;
        bool penjelasan;
    } kasus[] = {
        {"SetoranKolektif", "Pilih Perkiraan Debetnya",
         "Pilih perkiraan debet, sebagai bentuk penerimaan setoran simpanan tersebut (misal kas)", true},
        {"PenarikanKolektif", "Pilih Perkiraan Kreditnya",
         "Pilih perkiraan kredit, sebagai bentuk penarikan simpanan tersebut (misal kas)", true},
        {"POTab", "Pilih Perkiraan Debetnya",
         "Pilih perkiraan debet, sebagai bentuk penerimaan setoran simpanan wajib tersebut (misal kas)", true},
        {"setoranshu", "Pilih Perkiraan Debetnya",
         "Pilih perkiraan debet, sebagai bentuk pengeluaran setoran shu untuk simpanan tersebut (misal shu belum "
         "dibagi)",
         false},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.form);
        auto* f = dynamic_cast<savings::FormKolektif*>(ui::forms().open(k.form));
        ASSERT_NE(f, nullptr);
        // The frame is found as the parent of the code field, which also proves that the field
        // sits inside a group box and not directly on the form.
        auto* frame = qobject_cast<QGroupBox*>(f->txtkode->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), k.frame);
        // Reads the contents of the frame in layout order: the note comes first, then the code,
        // the name and the button. An extra caption would appear as one more entry.
        EXPECT_EQ(test::baca_baris(frame->layout()), (QStringList{k.catatan, "txtkode", "txtnama", "Command3"}));
        const int baris_daftar = f->layout()->indexOf(f->ListView1);
        EXPECT_GT(f->layout()->indexOf(frame), baris_daftar) << "under the list";
        auto* Label8 = f->findChild<QLabel*>("Label8");
        ASSERT_NE(Label8, nullptr);
        // isHidden reports whether the label itself was hidden; isVisible would also be false
        // merely because its window is not on screen.
        EXPECT_EQ(!Label8->isHidden(), k.penjelasan);
        // Closes the form before the next one opens, so no window of an earlier case stays around.
        f->close();
    }
}

// Walks through the form in the order a user must follow: build the list, adjust the ticks, store
// the recap, then go on to posting or the workbook. Buttons of a later step stay disabled until
// the recap succeeds.
TEST_F(KolektifTest, WithdrawalFormListsTicksRecapsAndLocks) {
    rek({"001", 1000, 0, "n"});
    rek({"002", 2000.5, 0, "n"});
    rek({"003", 900, 0, "n", "n", "Tab Kunci"});
    auto* f = dynamic_cast<savings::FormKolektif*>(ui::forms().open("PenarikanKolektif"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->btnexcel->isEnabled());
    f->Command2->click();  // before any list: the recap's failure, nothing locked
    EXPECT_EQ(prompter_.last().text, QString::fromLatin1(ledger::report::kGagalRekap));
    EXPECT_FALSE(f->Command1->isEnabled());

    f->btntampil->click();
    // Account 003 has 900 under the product that keeps 50,000. As soon as one of the two counts is
    // above zero both lines are shown, so the blocked line appears with 0.
    EXPECT_EQ(prompter_.last().text,
              "Ada 1 penabung tidak bisa melakukan penarikan kolektif (Harus Ada Saldo Mengendap..!!)\n"
              "Ada 0 penabung tidak bisa melakukan posting (Rekening Masa Blokir..!!)");
    EXPECT_EQ(f->Text4->text(), "Semua");
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 2 rekening");
    // Column 0 carries the tick box, so the amount stands in column 5 here but in column 4 of the
    // workbook.
    EXPECT_EQ(f->ListView1->model()->headerData(5, Qt::Horizontal).toString(), "Penarikan");
    // Unticks 001 through the model with the check-state role, the same route a click on the box
    // takes, so the form's labels must follow by themselves.
    f->ListView1->model()->setData(f->ListView1->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 1 rekening");
    // With 001 unticked just the 2,000.50 of account 002 is left in the total.
    EXPECT_EQ(f->Text5->text(), core::format_angka(2000.5));

    f->Command2->click();
    // Pressed after a list exists, the same button that failed above now stores the ticks,
    // including the 'n' of the unticked account.
    EXPECT_EQ(status4("001"), "n");
    EXPECT_EQ(status4("002"), "y");
    EXPECT_TRUE(f->btnexcel->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    // The recap has frozen the set, so the list is locked: a tick changed afterwards would no
    // longer agree with what was stored.
    EXPECT_FALSE(f->ListView1->isEnabled());
    EXPECT_FALSE(f->btntampil->isEnabled()) << "the withdrawal form locks Tampilkan too";
    QStringList jendela;
    // The recap also opened one preview window. It is closed here and its title kept, which shows
    // that the withdrawal captions were used.
    EXPECT_EQ(test::tutup_pratinjau(&jendela), 1);
    EXPECT_EQ(jendela, QStringList{"Posting Penarikan Kolektif Simpanan Sukarela"});
    f->close();
}

}  // namespace
}  // namespace kolektif_test
