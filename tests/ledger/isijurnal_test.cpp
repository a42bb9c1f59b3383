// The manual journal: line entry on the grid, the three saves (new journal,
// re-entry, edit of the amounts), what they write and what they refuse.
#include "core/error.h"
#include "core/simpan.h"
#include "ledger/daftar_jurnal.h"
#include "ledger/isijurnal_form.h"
#include "ledger/jurnal.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/isijurnalr.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/ketik.h"
#include "ui/forms.h"
#include "ui/grid_isian.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace isijurnal_test {
namespace {

using ledger::Isijurnal;

// Sends one Enter straight to a widget outside the grid, here the account picker's boxes; the grid
// gets its keys through test::enter. sendEvent delivers at once, so the effect can be checked on
// the next line. The ASSERT leaves just this helper on a null widget, and the calling test goes
// on.
void enter(QWidget* w) {
    ASSERT_TRUE(w);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}


// Shared ground for the form tests: a logged-in user, totals at zero, a known journal counter, and
// helpers that type into the grid and read back cells, totals, counter and lock. Stored results
// are read from the database rather than from the form, so a form that shows the right figures but
// writes others still fails.
class IsijurnalTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
        // Running totals start from nothing, so that every stored balance can
        // be worked out from the lines alone.
        conn().execute("UPDATE coa SET debet1 = 0, kredit1 = 0, saldo1 = 0");
        // The counter holds the last number drawn. From 41 the form previews a number ending in
        // 00042, a successful save moves the counter to 42, and the next new journal previews
        // 00043. Tests that must not draw a number check that it is still 41.
        conn().execute("UPDATE hitung SET GL = 41 WHERE user_id = '01'");
    }
    // Forms opened through ui::forms() belong to that registry and not to the test body, so they
    // are closed here before the base fixture takes its own things down.
    void TearDown() override {
        ui::forms().closeAll();
        SampleTest::TearDown();
    }

    // Opens the form by its registered name, as the program does. The cast gives null when no form
    // comes back or it is of another class, so callers check the result before using it.
    Isijurnal* buka() { return qobject_cast<Isijurnal*>(ui::forms().open("Isijurnal")); }

    // One line typed as the bookkeeper does: code and Enter, then the amount
    // and Enter in its box (a credit passes the debit box with Enter on "0").
    void baris(Isijurnal* f, const QString& kode, const QString& debet, const QString& kredit = {}) {
        // The keys go to the grid, which hands them to the box open in it. The code box must
        // therefore be open when this helper starts; after a finished line the form opens it on
        // the next row by itself.
        test::isi(f->flexgrid, kode);
        if (!debet.isEmpty()) {
            test::isi(f->flexgrid, debet);
        } else {
            // An empty debit argument stands for a credit line: Enter leaves the debit at 0 and
            // moves on to the credit box, where the amount is typed.
            test::enter(f->flexgrid);
            test::isi(f->flexgrid, kredit);
        }
    }
    // The name of the entry box open in the grid ("" for none).
    static QString kotak(Isijurnal* f) { return f->kotak() ? f->kotak()->objectName() : QString(); }
    // Rows and columns count from 0: column 0 holds the X that removes a row, 1 the code, 2 the
    // account name, 3 the debit, 4 the credit. The cell must already have an item, as the pointer
    // is used unchecked. Note that baris_aktif() counts rows from 1.
    QString sel(Isijurnal* f, int row, int col) { return f->flexgrid->item(row, col)->text(); }

    using Total = test::TotalAkun;
    Total total(const QString& kode) { return test::total_akun(conn(), kode); }
    qint64 gl() { return conn().scalar("SELECT GL FROM hitung WHERE user_id = '01'").toLongLong(); }
    int count(const char* table) { return conn().scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt(); }
    // The save lock as stored: 'y' means free, 'n' means a save holds it.
    QString kunci() { return conn().scalar("SELECT Status FROM status WHERE transaksi = 'simpan'").toString(); }

    // Every stored line balance equals the account's running balance over its
    // lines in the ledger's order (date, then id), debit-positive.
    void cek_saldo_baris() {
        // One running sum per account, starting from 0 at its first line because QHash creates a
        // missing entry with that value. After the edit test, account 06.1202 has lines of 60, 50
        // and 7, so their stored balances must be 60, 110 and 117.
        QHash<QString, double> jalan;
        auto q = conn().query("SELECT perkiraan, debet, kredit, saldo FROM djurnal ORDER BY tanggal, id");
        while (q.next()) {
            double& s = jalan[q.text("perkiraan")];
            s += q.number("debet") - q.number("kredit");
            EXPECT_DOUBLE_EQ(q.number("saldo"), s) << q.text("perkiraan").toStdString();
        }
    }
};

// Checks the amount parser without a form. A case with a null error must give the value; any other
// must throw a UserError with exactly that text. Dots group thousands and a comma starts the
// decimals, yet a dot that cannot be a thousands mark, as in 1250.5, is read as a decimal point.
// Twelve digits before the decimals still pass, thirteen do not.
TEST(BacaNilai, TypedAmounts) {
    const struct {
        const char* typed;
        double value;
        const QString* error;
    } cases[] = {
        {"1.250.000,50", 1250000.5, nullptr},
        {"1250000", 1250000, nullptr},
        {"1250.5", 1250.5, nullptr},
        {"", 0, nullptr},
        {"0", 0, nullptr},
        {"10,005", 0, &ledger::kBukanAngka},  // thousands typed with the decimal comma
        {"999.999.999.999,99", 999999999999.99, nullptr},
        {"1.000.000.000.000", 0, &ledger::kBukanAngka},  // thirteen digits
        {"12abc", 0, &ledger::kBukanAngka},
        {"1,250,000", 0, &ledger::kBukanAngka},
        {"-5", 0, &ledger::kNegatif},
        {"-1.000,00", 0, &ledger::kNegatif},
    };
    for (const auto& c : cases) {
        if (c.error) {
            try {
                ledger::baca_nilai(c.typed);
                // Reached when nothing was thrown. Without it a wrongly accepted amount would pass
                // unnoticed, since the text is compared in the catch block alone.
                ADD_FAILURE() << c.typed << " accepted";
            } catch (const core::UserError& e) {
                EXPECT_EQ(e.text(), *c.error) << c.typed;
            }
        } else {
            EXPECT_DOUBLE_EQ(ledger::baca_nilai(c.typed), c.value) << c.typed;
        }
    }
}

// Follows one journal from the empty form through typing, saving and printing to the next empty
// form. The steps depend on each other: the print button stays off until the save, and the number
// shown at the start has to be the one stored.
TEST_F(IsijurnalTest, NewJournalFromTheGridToTheSlip) {
    Isijurnal* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Transaksi Jurnal");
    // The preview is the counter plus one, padded to five digits: 41 gives 00042 after the
    // GL032401 prefix. Reading it must leave the counter alone, which the next line checks.
    EXPECT_EQ(f->txtnomor->text(), "GL03240100042");  // a preview: nothing drawn yet
    EXPECT_EQ(gl(), 41);
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f->txtref->text(), "-");
    EXPECT_EQ(f->tdebet->text(), "0");
    EXPECT_TRUE(f->cmdsimpan->isVisible());
    EXPECT_FALSE(f->cmdsimpan2->isVisible());
    EXPECT_FALSE(f->Command3->isVisible());
    EXPECT_FALSE(f->Command1->isEnabled());
    f->txtket->setText("Bayar listrik");

    baris(f, "06.1202", "1.000.000");
    EXPECT_EQ(sel(f, 0, 1), "06.1202");
    // An amount is shown with grouping and two decimals, while the side left empty shows a plain
    // 0. The cells are compared as text, so both forms matter.
    EXPECT_EQ(sel(f, 0, 3), "1.000.000,00");
    EXPECT_EQ(sel(f, 0, 4), "0");
    // Counted from 1, so 2 is grid row 1: the finished line has moved the cursor down and opened
    // the next code box.
    EXPECT_EQ(f->baris_aktif(), 2);
    EXPECT_EQ(kotak(f), "tkode");
    EXPECT_EQ(f->selisih->text(), "1.000.000,00");

    // This line is typed step by step instead of through baris(), so that the box open after each
    // Enter can be checked: code, then debit holding 0, then credit.
    test::isi(f->flexgrid, "01.1101");
    EXPECT_EQ(sel(f, 1, 2), "Kas");
    EXPECT_EQ(kotak(f), "debet");
    EXPECT_EQ(f->kotak()->text(), "0");
    test::enter(f->flexgrid);
    EXPECT_EQ(kotak(f), "kredit");
    test::isi(f->flexgrid, "600.000,25");
    // The decimal point is deliberate, next to the decimal comma one line up. 600,000.25 and
    // 399,999.75 add up to exactly 1,000,000, and quarters have an exact binary form, so the
    // totals can later be compared with EXPECT_EQ.
    baris(f, "01.1111", {}, "399999.75");
    EXPECT_EQ(f->jumlah_baris(), 3);
    EXPECT_EQ(f->tdebet->text(), "1.000.000,00");
    EXPECT_EQ(f->tkredit->text(), "1.000.000,00");
    EXPECT_EQ(f->selisih->text(), "0,00");

    f->cmdsimpan->click();
    ASSERT_EQ(prompter_.shown.size(), 1u) << prompter_.lastText().toStdString();
    EXPECT_EQ(prompter_.last().text, "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    // Saving draws the previewed number, moving the counter from 41 to 42, and gives the lock
    // back.
    EXPECT_EQ(gl(), 42);
    EXPECT_EQ(kunci(), "y");
    const QString nomor = f->txtnomor->text();
    EXPECT_EQ(nomor, "GL03240100042");
    // The save button goes off so that the same journal cannot be posted a second time, and the
    // print button comes on now that there is a stored journal to print.
    EXPECT_FALSE(f->cmdsimpan->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());

    auto h = conn().query("SELECT nomor, tanggal, no_ref, keterangan, jumlah, kode, status FROM hjurnal");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.text("nomor"), nomor);
    EXPECT_EQ(h.text("tanggal"), "2024-03-15");
    EXPECT_EQ(h.text("no_ref"), "-");
    EXPECT_EQ(h.text("keterangan"), "Bayar listrik");
    // The header carries the total of one side, not of both: 1,000,000 for a journal with
    // 1,000,000 on each.
    EXPECT_EQ(h.number("jumlah"), 1000000);
    EXPECT_TRUE(h.value("kode").isNull());
    EXPECT_EQ(h.text("status"), "e");
    EXPECT_FALSE(h.next());
    QStringList lines;
    // Each stored line becomes one text, so that a single comparison covers the number of lines,
    // their order and their fields.
    for (const auto& l : test::baris_tersimpan(conn(), nomor))
        lines << QString("%1|%2|%3|%4|%5|%6")
                     .arg(l.perkiraan, l.deskripsi)
                     .arg(l.debet, 0, 'f', 2)
                     .arg(l.kredit, 0, 'f', 2)
                     .arg(l.saldo.toDouble(), 0, 'f', 2)
                     .arg(l.valid);
    // Each account has one line and started from 0, so the stored balance is simply debit minus
    // credit: 0 - 600,000.25 = -600,000.25 for cash.
    EXPECT_EQ(lines, QStringList({"06.1202|Biaya Listrik, Air dan Telepon|1000000.00|0.00|1000000.00|Belum",
                                  "01.1101|Kas|0.00|600000.25|-600000.25|Belum",
                                  "01.1111|Bank BRI|0.00|399999.75|-399999.75|Belum"}));
    EXPECT_EQ(total("06.1202").debet1, 1000000);
    EXPECT_EQ(total("06.1202").saldo1, 1000000);
    EXPECT_EQ(total("01.1101").kredit1, 600000.25);
    EXPECT_EQ(total("01.1101").saldo1, -600000.25);
    // Nobody typed this account; the posting moves it along with the expense. The 1,000,000 debit
    // on 06.1202 arrives here as a negative credit, so kredit1 and saldo1 both fall to -1,000,000.
    const Total laba = total("03.1302");  // the result account: an expense lowers it
    EXPECT_EQ(laba.saldo1, -1000000);
    EXPECT_EQ(laba.kredit1, -1000000);

    f->Command1->click();
    bool preview = false;
    // The preview is a window of its own and the click returns no handle to it, so it is looked
    // for by title among the top-level windows and closed again before the test goes on.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Jurnal Manual") {
            preview = true;
            w->close();
        }
    EXPECT_TRUE(preview);
    // The slip's contents are checked on a report built afresh from the stored journal, not read
    // from the window just closed. Both totals must show the same 1.000.000,00.
    const auto slip = ledger::report::laporan_isijurnal(conn(), nomor, QDate(2024, 3, 15)).rekam();
    EXPECT_EQ(slip.teks(0, "Label26"), nomor);
    EXPECT_EQ(slip.teks(0, "Label2"), "Bayar listrik");
    EXPECT_EQ(slip.teks(0, "Function1"), "1.000.000,00");
    EXPECT_EQ(slip.teks(0, "Function2"), "1.000.000,00");

    // "Transaksi Baru" starts over with the next number.
    f->Command2->click();
    EXPECT_EQ(f->txtnomor->text(), "GL03240100043");
    EXPECT_EQ(f->jumlah_baris(), 0);
    EXPECT_EQ(sel(f, 0, 1), "");
    EXPECT_TRUE(f->cmdsimpan->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(f->focusWidget(), f->txtref);
}

TEST_F(IsijurnalTest, RefusedSavesWriteNothingAndDrawNoNumber) {
    const QString kunci_pesan = core::pesan_kunci_simpan();
    const struct {
        const char* name;
        const char *kode1, *kode2;
        const char *debet, *kredit;
        bool kunci_terpakai;
        QString pesan;
    } cases[] = {
        {"unbalanced", "06.1202", "01.1101", "100", "90", false, "Jumlah debet dan kredit harus sama !"},
        {"a cent apart", "06.1202", "01.1101", "100,01", "100", false, "Jumlah debet dan kredit harus sama !"},
        {"group account", "06.1200", "01.1101", "100", "100", false,
         "Perkiraan 06.1200 bukan perkiraan detail, tidak dapat dijurnal !"},
        {"lock taken", "06.1202", "01.1101", "100", "100", true, kunci_pesan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form for each case; lines left from the case before would change the sums.
        // Clearing the prompter likewise keeps an old message from being taken for the new one.
        ui::forms().closeAll();
        prompter_.clear();
        conn().execute("UPDATE status SET Status = ? WHERE transaksi = 'simpan'", {c.kunci_terpakai ? "n" : "y"});
        Isijurnal* f = buka();
        baris(f, c.kode1, c.debet);  // the lookup takes accounts of every level
        baris(f, c.kode2, {}, c.kredit);
        ASSERT_EQ(f->jumlah_baris(), 2);
        // Typing has to go through without a message, so that the one checked below comes from the
        // save. This matters most for the group account, which the entry accepts and the save
        // turns down.
        ASSERT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
        f->cmdsimpan->click();
        EXPECT_EQ(prompter_.lastText(), c.pesan);
        EXPECT_EQ(prompter_.last().title, "Pesan");
        EXPECT_EQ(count("hjurnal"), 0);
        EXPECT_EQ(count("djurnal"), 0);
        EXPECT_EQ(gl(), 41);
        EXPECT_EQ(total("06.1202").debet1, 0);
        // In the lock case the holder is someone else, so the refused save must leave 'n'
        // standing; releasing it would let another save in while the holder is still at work.
        EXPECT_EQ(kunci(), c.kunci_terpakai ? "n" : "y") << "a refused save leaves the lock as it found it";
        EXPECT_TRUE(f->cmdsimpan->isEnabled());
    }
    // Nothing typed: nothing to post.
    conn().execute("UPDATE status SET Status = 'y'");
    // The last case left the lock at 'n'. With it back at 'y', the refusal below is about the
    // empty grid and not about the lock.
    ui::forms().closeAll();
    buka()->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Penyimpanan gagal atau masih ada data yang belum diisi!");
    EXPECT_EQ(count("hjurnal"), 0);
}

// Walks one row through the answers the grid gives while typing: refused amounts, an unknown code,
// the picker, and moving between the boxes. The steps share that row, so each starts from the box
// and the account the one before left behind.
TEST_F(IsijurnalTest, LineEntryAnswers) {
    Isijurnal* f = buka();
    ui::GridIsian* g = f->flexgrid;
    // Goes one box back, from credit to debit.
    auto mundur = [g] { test::tekan(g, Qt::Key_Backtab, {}, Qt::ShiftModifier); };
    // Both sides 0: refused, the cursor stays in the credit box.
    test::isi(g, "01.1101");
    // Enter passes the debit at 0, so the 0 typed next in the credit box leaves the line without
    // an amount on either side.
    test::enter(g);
    test::isi(g, "0");
    EXPECT_EQ(prompter_.lastText(), "Debet dan kredit tidak boleh sama-sama 0 !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_EQ(kotak(f), "kredit");
    EXPECT_EQ(f->jumlah_baris(), 0);

    // Bad amounts are refused where they are typed; nothing becomes a silent 0.
    mundur();
    const struct {
        const char* typed;
        const QString& pesan;
    } bad[] = {{"12abc", ledger::kBukanAngka}, {"-100", ledger::kNegatif}, {"1.000.000.000.000", ledger::kBukanAngka}};
    for (const auto& b : bad) {
        prompter_.clear();
        test::isi(g, b.typed);
        EXPECT_EQ(prompter_.lastText(), b.pesan) << b.typed;
        // After a refusal the same box stays open and the row still does not count as a line, so
        // the amount can be typed again in place.
        EXPECT_EQ(kotak(f), "debet");
        EXPECT_EQ(f->jumlah_baris(), 0);
    }

    // An unknown code, quotes and all, is just not found; the cell keeps the
    // account matched before.
    g->mulaiIsi(0, Isijurnal::kKode);
    prompter_.clear();
    test::isi(g, "01' OR '1'='1");
    EXPECT_EQ(prompter_.lastText(), "Data tidak ditemukan");
    EXPECT_EQ(kotak(f), "tkode");
    EXPECT_EQ(sel(f, 0, 1), "01.1101");

    // An empty code opens the account picker, whose choice fills the row.
    test::tekan(g, Qt::Key_Backspace);
    // One key press must clear the whole code typed before, not just its last character; the
    // picker opens on an empty box.
    ASSERT_EQ(f->kotak()->text(), "");
    test::enter(g);
    // The picker is opened by the grid, not by the test, so it is fetched from the registry by
    // name. Enter in Text3 looks the code up and Enter in the list takes the account found.
    auto* p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    ASSERT_TRUE(p);
    p->Text3->setText("04.1201");
    enter(p->Text3);
    enter(p->ListView1);
    EXPECT_EQ(sel(f, 0, 1), "04.1201");
    EXPECT_EQ(sel(f, 0, 2), "Pendapatan Administrasi Pinjaman");
    EXPECT_EQ(kotak(f), "debet");
    EXPECT_EQ(f->kotak()->text(), "0");
    test::tekan(g, Qt::Key_Tab);
    EXPECT_EQ(kotak(f), "kredit") << "Tab goes from the debit box to the credit box";
    mundur();
    test::isi(g, "75");
    // The row becomes a line when its amount is accepted. Until the 75 went in, the account alone
    // did not count.
    EXPECT_EQ(f->jumlah_baris(), 1);
    // A credit of 0 typed on a debit line keeps the debit.
    g->mulaiIsi(0, Isijurnal::kKredit);
    test::isi(g, "0");
    EXPECT_EQ(f->jumlah_baris(), 1);
    EXPECT_EQ(f->baris()[0].debet, 75);
    EXPECT_EQ(f->baris()[0].kredit, 0);
}

// Removes the 60 credit from a journal of 100 against 60 and 40, then checks that cells, totals,
// cursor and open box all follow the shift.
TEST_F(IsijurnalTest, RemovingTheMiddleRowMovesTheRestUp) {
    Isijurnal* f = buka();
    baris(f, "06.1202", "100");
    baris(f, "01.1101", {}, "60");
    baris(f, "01.1111", {}, "40");
    EXPECT_EQ(sel(f, 3, 0), "") << "the empty row after the last line has nothing to remove";

    // pilihBaris() counts from 0 and baris_aktif() from 1, so choosing row 1 gives 2.
    f->pilihBaris(1);
    EXPECT_EQ(f->baris_aktif(), 2);
    EXPECT_EQ(f->kotak()->text(), "01.1101");
    EXPECT_EQ(sel(f, 1, 4), "60,00");
    ASSERT_EQ(sel(f, 1, 0), "X");
    // The click goes to the viewport because a Qt item view takes its mouse events there, and
    // visualRect() gives the cell's place in viewport coordinates. Column 0 of row 1 is that
    // line's X.
    QTest::mouseClick(f->flexgrid->viewport(), Qt::LeftButton, {},
                      f->flexgrid->visualRect(f->flexgrid->model()->index(1, 0)).center());
    EXPECT_EQ(f->jumlah_baris(), 2);
    EXPECT_EQ(sel(f, 1, 1), "01.1111");
    EXPECT_EQ(sel(f, 1, 4), "40,00");
    EXPECT_EQ(sel(f, 2, 1), "");
    EXPECT_EQ(f->tkredit->text(), "40,00");
    // Debit 100 less the one credit left, 40, is 60. The cursor stays on row 1, which now holds
    // the line that moved up, so the open box has to show that line's code.
    EXPECT_EQ(f->selisih->text(), "60,00");
    EXPECT_EQ(f->kotak()->text(), "01.1111");

    // A click far below the lines opens the row after the last one.
    f->pilihBaris(50);
    // Row 50 is brought back to the first empty row: two lines are left, so the third row opens.
    EXPECT_EQ(f->baris_aktif(), 3);
    // Changing a line: the debit line becomes a credit line.
    f->pilihBaris(0);
    // The first Enter keeps the code and the second keeps the debit of 100. A credit above 0 then
    // takes the debit's place, whereas a credit of 0 would have left it alone.
    test::enter(f->flexgrid);
    test::enter(f->flexgrid);
    test::isi(f->flexgrid, "100");
    EXPECT_EQ(sel(f, 0, 3), "0");
    EXPECT_EQ(sel(f, 0, 4), "100,00");
    EXPECT_EQ(f->tdebet->text(), "0,00");
}

// Fills the grid to its limit. The lines are debits alone, which is enough because nothing is
// saved here.
TEST_F(IsijurnalTest, TheGridHolds199Lines) {
    Isijurnal* f = buka();
    for (int i = 0; i < 199; ++i) baris(f, "01.1101", "1");
    EXPECT_EQ(prompter_.lastText(), "Jurnal hanya dapat menampung 199 baris !");
    EXPECT_EQ(f->jumlah_baris(), 199);
    EXPECT_EQ(f->baris_aktif(), 199) << "the cursor stays on the last row";
    // Index 198 is the last row. Typing it again replaces its 1 by 2, so the total is 198 + 2 =
    // 200 over an unchanged 199 lines.
    f->pilihBaris(198);
    baris(f, "01.1101", "2");
    EXPECT_EQ(f->jumlah_baris(), 199) << "no line is added past the grid";
    EXPECT_EQ(f->tdebet->text(), "200,00");
}

// Adds two stored journals, as the journal list would find them, for the tests of re-entry and
// edit.
class IsijurnalListTest : public IsijurnalTest {
protected:
    // A saved manual journal: two expense lines on one account and a cash line.
    void SetUp() override {
        // The base setup comes first because it sets the totals to zero. After the two journals
        // below, 06.1202 has 107 in debit, cash 107 in credit, and the result account stands at
        // -107. Their numbers are given outright, so the counter stays at 41.
        IsijurnalTest::SetUp();
        // The same account stands on two lines on purpose: an edit that looked its line up by
        // account could not tell the 60 from the 40.
        ledger::catat_jurnal(conn(), {"GL0324010001", QDate(2024, 3, 10), "JV-1", "Biaya kantor", 100, {}, "e"},
                             {{"06.1202", "Listrik", 60, 0}, {"06.1202", "Listrik", 40, 0}, {"01.1101", "Kas", 0, 100}});
        // A later journal on the same accounts.
        ledger::catat_jurnal(conn(), {"GL0324010002", QDate(2024, 3, 12), "-", "x", 7, {}, "e"},
                             {{"06.1202", "Listrik", 7, 0}, {"01.1101", "Kas", 0, 7}});
    }
    // What the journal list does before it hands the journal to re-entry:
    // undo the lines' totals and delete the lines.
    void hapus_baris(const QString& nomor) {
        // Posting each line again with its signs turned takes it out of the totals. This has to
        // come before the DELETE, since the amounts are read from those lines. The journal is
        // picked by number alone, so this helper suits tests where the number occurs once.
        ledger::Pembukuan buku(conn());
        auto q = conn().query("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ?", {nomor});
        while (q.next()) buku.gerakkan(q.text("perkiraan"), -q.number("debet"), -q.number("kredit"));
        buku.simpan();
        conn().execute("DELETE FROM djurnal WHERE nomor = ?", {nomor});
    }
    // Opened the way the journal list opens it, without knowing the class.
    Isijurnal* serahkan(const char* slot, const QString& nomor, const QString& tanggal = "2024-03-10") {
        // The slot is called by name, isiUlang for re-entry or editJurnal for an edit, and must
        // accept a number and a date as text. invokeMethod returns false when no such slot exists,
        // so a renamed slot shows up here. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        QWidget* w = ui::forms().open("Isijurnal");
        EXPECT_TRUE(QMetaObject::invokeMethod(w, slot, Q_ARG(QString, nomor), Q_ARG(QString, tanggal)));
        return qobject_cast<Isijurnal*>(w);
    }
};

// The header outlives its lines, and re-entry fills the form from it while the grid starts empty.
// The save then adds lines under the old number and brings the header's text and amount up to
// date.
TEST_F(IsijurnalListTest, ReEntryWritesTheLinesUnderTheHeaderAndRewritesIt) {
    hapus_baris("GL0324010001");
    // 107 less the 60 and 40 just undone leaves the 7 of the later journal.
    EXPECT_EQ(total("06.1202").debet1, 7);
    Isijurnal* f = serahkan("isiUlang", "GL0324010001");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mode(), Isijurnal::Mode::IsiUlang);
    EXPECT_EQ(f->txtnomor->text(), "GL0324010001");
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 10));
    EXPECT_EQ(f->txtref->text(), "JV-1");
    EXPECT_EQ(f->txtket->text(), "Biaya kantor");
    EXPECT_EQ(f->jumlah_baris(), 0);
    EXPECT_TRUE(f->cmdsimpan2->isVisible());
    EXPECT_FALSE(f->cmdsimpan->isVisible());
    EXPECT_EQ(kotak(f), "tkode");
    EXPECT_EQ(f->focusWidget(), f->kotak());

    f->txtket->setText("Biaya kantor (betul)");
    // 120 against 100 is refused first. The form keeps its lines after that, so one more credit of
    // 20 balances the journal and the same button saves it.
    baris(f, "06.1202", "120");
    baris(f, "01.1101", {}, "100");
    f->cmdsimpan2->click();
    EXPECT_EQ(prompter_.lastText(), "Jumlah debet dan kredit harus sama !");
    baris(f, "01.1111", {}, "20");
    f->cmdsimpan2->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_FALSE(f->cmdsimpan2->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());

    EXPECT_EQ(count("hjurnal"), 2) << "no header added";
    EXPECT_EQ(gl(), 41) << "no number drawn";
    auto h = conn().query("SELECT keterangan, jumlah FROM hjurnal WHERE nomor = 'GL0324010001'");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.text("keterangan"), "Biaya kantor (betul)");
    EXPECT_EQ(h.number("jumlah"), 120);
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM djurnal WHERE nomor = 'GL0324010001' AND tanggal = '2024-03-10'").toInt(), 3);
    // The later journal's 7 plus the new 120 makes 127; cash has 7 + 100 = 107 in credit, and the
    // result account falls to -127 with the expense.
    EXPECT_EQ(total("06.1202").debet1, 127);
    EXPECT_EQ(total("01.1101").kredit1, 107);
    EXPECT_EQ(total("03.1302").saldo1, -127);

    // A failure (the header gone meanwhile) gives the re-entry's own text.
    conn().execute("DELETE FROM hjurnal WHERE nomor = 'GL0324010002'");
    Isijurnal* g = serahkan("isiUlang", "GL0324010001");
    // Points the form at the number whose header was just deleted. The lines balance, so it is the
    // missing header that makes the save fail, and the totals and the lock must come out as they
    // were.
    g->txtnomor->setText("GL0324010002");
    baris(g, "06.1202", "1");
    baris(g, "01.1101", {}, "1");
    g->cmdsimpan2->click();
    EXPECT_EQ(prompter_.lastText(), "Penyimpanan gagal atau Masih ada data yang belum diisi!");
    EXPECT_EQ(total("06.1202").debet1, 127);
    EXPECT_EQ(kunci(), "y");
}

// Checks which box opens on the next row in an edit. Nothing is saved, so the amounts need not
// balance.
TEST_F(IsijurnalListTest, InAnEditTheNextLineOpensAtTheAmountJustTyped) {
    Isijurnal* f = serahkan("editJurnal", "GL0324010001");
    ASSERT_TRUE(f);
    f->pilihBaris(0);
    ASSERT_TRUE(f->kotak());
    EXPECT_EQ(kotak(f), "debet");
    test::isi(f->flexgrid, "0");  // no debit: on to the credit
    EXPECT_EQ(kotak(f), "kredit");
    test::isi(f->flexgrid, "60");
    EXPECT_EQ(f->baris_aktif(), 2);
    EXPECT_EQ(kotak(f), "kredit") << "after a credit, the next line's credit";
    // This is the second expense line, which holds a debit of 40. Enter accepts the credit of 0,
    // keeps that 40, and moves on to the cash line, still on the credit side.
    test::enter(f->flexgrid);  // a credit of 0 under a debit keeps the debit
    EXPECT_EQ(f->baris_aktif(), 3);
    EXPECT_EQ(kotak(f), "kredit");
    f->pilihBaris(1);
    test::isi(f->flexgrid, "40");
    EXPECT_EQ(kotak(f), "debet") << "after a debit, the next line's debit";
}

// Changes the second expense line from 40 to 50 and the cash line from 100 to 110, then checks
// that the totals have moved by 10 and nothing else has.
TEST_F(IsijurnalListTest, EditMovesTotalsByTheDifferenceOnly) {
    // Taken before the edit, so that the checks at the end measure the change alone.
    const Total biaya = total("06.1202"), kas = total("01.1101"), laba = total("03.1302");
    Isijurnal* f = serahkan("editJurnal", "GL0324010001");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mode(), Isijurnal::Mode::Edit);
    EXPECT_EQ(f->jumlah_baris(), 3);
    EXPECT_EQ(sel(f, 1, 3), "40,00");
    EXPECT_EQ(f->tdebet->text(), "100,00");
    EXPECT_TRUE(f->Command3->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(f->cmdsimpan), static_cast<QWidget*>(f->Command1),
                       static_cast<QWidget*>(f->Command2), static_cast<QWidget*>(f->cmdkeluar)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(f->txtref->isEnabled());
    EXPECT_FALSE(f->DTPicker1->isEnabled());
    EXPECT_FALSE(f->kotak()) << "no entry box until a row is clicked";

    // Unlike a new journal, where a click below the lines opens the next empty row, an edit has a
    // fixed set of lines and opens nothing there.
    f->pilihBaris(5);  // below the lines: nothing to edit there
    EXPECT_FALSE(f->kotak());
    // The second of the two lines on one account.
    f->pilihBaris(1);
    ASSERT_TRUE(f->kotak());
    EXPECT_FALSE(f->flexgrid->bisaDiisi(1, Isijurnal::kKode));
    EXPECT_EQ(sel(f, 1, 0), "") << "no deleting in an edit";
    EXPECT_EQ(kotak(f), "debet");
    EXPECT_EQ(f->kotak()->text(), "40,00");
    test::isi(f->flexgrid, "50");
    EXPECT_EQ(f->baris_aktif(), 3);
    EXPECT_EQ(kotak(f), "debet");
    // At this point the debits are 60 + 50 = 110 against a credit of 100. The refused update has
    // to leave the form open with its lines, since the test goes on typing in it.
    f->Command3->click();
    EXPECT_EQ(prompter_.lastText(), "Jumlah debet dan kredit harus sama !");
    EXPECT_TRUE(ui::forms().existing("Isijurnal"));
    // The debit box is open on the cash line, so Enter passes it at 0 and the 110 lands in the
    // credit box.
    test::enter(f->flexgrid);
    test::isi(f->flexgrid, "110");
    EXPECT_FALSE(f->kotak()) << "past the last line the box closes";
    prompter_.clear();
    f->Command3->click();
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    // A successful update says nothing and closes the form, but Qt deletes it later through an
    // event. Sending that event now lets the registry check below see the form gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::forms().existing("Isijurnal")) << "the form closes after the update";

    QStringList lines;
    auto l = conn().query("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = 'GL0324010001' ORDER BY id");
    while (l.next()) lines << QString("%1 %2 %3").arg(l.text("perkiraan")).arg(l.number("debet")).arg(l.number("kredit"));
    // Ordered by id, so the two lines on 06.1202 can be told apart: the first keeps its 60 and the
    // second has the 50.
    EXPECT_EQ(lines, QStringList({"06.1202 60 0", "06.1202 50 0", "01.1101 0 110"}));
    EXPECT_EQ(total("06.1202").debet1, biaya.debet1 + 10);
    EXPECT_EQ(total("06.1202").saldo1, biaya.saldo1 + 10);
    EXPECT_EQ(total("06.1202").kredit1, biaya.kredit1);
    EXPECT_EQ(total("01.1101").kredit1, kas.kredit1 + 10);
    EXPECT_EQ(total("01.1101").saldo1, kas.saldo1 - 10);
    EXPECT_EQ(total("03.1302").saldo1, laba.saldo1 - 10);
    EXPECT_EQ(conn().scalar("SELECT jumlah FROM hjurnal WHERE nomor = 'GL0324010001'").toDouble(), 110);
    EXPECT_EQ(gl(), 41);
    EXPECT_EQ(kunci(), "y");
    // The edit also reaches the later journal's stored balances: on 06.1202 the running figures go
    // from 60, 100, 107 to 60, 110, 117.
    cek_saldo_baris();
}

// Numbers repeat (the counter runs from 00001 again after 99999): a second
// journal GL0324010001 on 20 March, 40 of electricity paid in cash. Its edit
// shows its own two lines (40 each side) and its update to 45 rewrites its
// own header; its re-entry after its lines are deleted rewrites its own
// header too. The 10 March journal keeps its header (100, "Biaya kantor",
// 10 March) and its three lines throughout.
TEST_F(IsijurnalListTest, EditAndReEntryKeepToTheJournalOfTheirDay) {
    ledger::catat_jurnal(conn(), {"GL0324010001", QDate(2024, 3, 20), "JV-9", "Listrik Maret", 40, {}, "e"},
                         {{"06.1202", "Listrik", 40, 0}, {"01.1101", "Kas", 0, 40}});
    // Joins text and amount so that one comparison covers both. A missing header gives an empty
    // string, which matches none of the expected texts.
    const auto header = [&](const char* hari) {
        auto q = conn().query("SELECT keterangan, jumlah FROM hjurnal WHERE nomor = 'GL0324010001' AND tanggal = ?", {hari});
        return q.next() ? q.text(0) + " " + QString::number(q.number(1)) : QString();
    };
    const auto baris_hari = [&](const char* hari) {
        return conn().scalar("SELECT COUNT(*) FROM djurnal WHERE nomor = 'GL0324010001' AND tanggal = ?", {hari}).toInt();
    };

    Isijurnal* f = serahkan("editJurnal", "GL0324010001", "2024-03-20");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 20));
    EXPECT_EQ(f->txtref->text(), "JV-9");
    ASSERT_EQ(f->jumlah_baris(), 2);
    EXPECT_EQ(f->tdebet->text(), "40,00");
    f->pilihBaris(0);
    test::isi(f->flexgrid, "45");
    // After the debit of 45 the next line opens in its debit box, so the 0 is needed to reach the
    // credit before the second 45.
    test::isi(f->flexgrid, "0");  // no debit on the cash line: on to its credit
    test::isi(f->flexgrid, "45");
    f->Command3->click();
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the form closes after the update
    EXPECT_EQ(header("2024-03-20"), "Listrik Maret 45");
    EXPECT_EQ(header("2024-03-10"), "Biaya kantor 100");
    EXPECT_EQ(baris_hari("2024-03-10"), 3);

    // Number and date together pick the lines to delete, so the three lines of 10 March stay. The
    // header of 20 March stays as well, and the re-entry below reads its text from it.
    ledger::hapus_baris_jurnal(conn(), "GL0324010001", "2024-03-20");
    EXPECT_EQ(baris_hari("2024-03-20"), 0);
    EXPECT_EQ(baris_hari("2024-03-10"), 3);
    Isijurnal* g = serahkan("isiUlang", "GL0324010001", "2024-03-20");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->txtket->text(), "Listrik Maret");
    g->txtket->setText("Listrik Maret (betul)");
    baris(g, "06.1202", "42");
    baris(g, "01.1101", {}, "42");
    g->cmdsimpan2->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(header("2024-03-20"), "Listrik Maret (betul) 42");
    EXPECT_EQ(header("2024-03-10"), "Biaya kantor 100");
    EXPECT_EQ(baris_hari("2024-03-20"), 2);
    EXPECT_EQ(baris_hari("2024-03-10"), 3);
}

}  // namespace
}  // namespace isijurnal_test
