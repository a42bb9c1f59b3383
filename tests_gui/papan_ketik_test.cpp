// The entry forms and desks of members, savers, loans and the collective runs
// worked with the keyboard alone on a real display, as a clerk does: each
// field typed key by key, Enter to the next one, Enter on "Simpan"; what was
// saved is read back from the database.
#include "core/clock.h"
#include "core/setelan.h"
#include "langkah.h"
#include "layar.h"
#include "loans/bpiutang_form.h"
#include "loans/isipelanggan_form.h"
#include "loans/pinjaman.h"
#include "members/isianggota_form.h"
#include "reports/anggaran_form.h"
#include "savings/bhutang_form.h"
#include "savings/isipemasok_form.h"
#include "savings/kolektif_form.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/grid_isian.h"
#include "ui/kontrol.h"
#include "ui/tanggal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <map>

namespace papan_ketik_test {
namespace {

using test::enter;
using test::fokus;
using test::isi_sampai;
using test::nama_nama;
using test::ketik;
using test::nama_fokus;
using test::tekan;



// Opens forms by name, puts the keyboard in them and reads back what they saved. Forms of the
// application come through `buka`; forms put together by a test itself come from `contoh` and are
// shown by `tampilkan`.
class PapanKetik : public test::LayarUtama {
protected:
    // The base set-up goes first because the switch is written through `conn()`. It is stored
    // before a test opens its form.
    void SetUp() override {
        LayarUtama::SetUp();
        core::simpan_saklar(conn(), "slip", false);
    }
    // The cast gives null both when nothing opened and when the form is of another type. A
    // function that returns a value cannot use ASSERT, so the failure is recorded here and the
    // caller has to stop on null itself. The window is exposed and activated before returning,
    // because keys go to whatever holds the focus.
    template <class T>
    T* buka(const QString& nama) {
        auto* f = dynamic_cast<T*>(ui::forms().open(nama));
        EXPECT_NE(f, nullptr) << nama.toStdString();
        if (!f) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        f->activateWindow();
        QApplication::processEvents();
        return f;
    }
    // One row as text, its columns joined by "|" in the order of the SELECT, such as "1.5|12".
    // Where no row matches, the tests below expect "(no row)".
    QString satu(const QString& sql, const QVariantList& args) { return test::baris_satu(conn(), sql, args, -1); }

    // A form of the kit's own boxes: a name and a date on 15/03/2024, laid out
    // by the test in `g`.
    struct Contoh {
        QWidget* form;
        QGridLayout* g;
        QLineEdit* nama;
        QDateEdit* tanggal;
    };
    // The boxes are children of the form but not yet in the layout; the test adds them to `g`
    // together with its own, in the order it wants, before the form is shown.
    static Contoh contoh() {
        auto* form = new QWidget;
        form->setObjectName("contoh");
        Contoh c{form, new QGridLayout(form), ui::kotak_teks(form, "nama"), ui::kotak_tanggal(form, "tanggal")};
        c.tanggal->setDate(QDate(2024, 3, 15));
        return c;
    }
    // Shown in the document area and active, the focus put in `awal` by a click.
    QMdiSubWindow* tampilkan(QWidget* form, QWidget* awal) {
        QMdiSubWindow* sub = main->area()->addSubWindow(form);
        // Closing the sub-window deletes it and the form inside it, so a test must not touch its
        // widgets after `sub->close()`.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        form->activateWindow();
        // Focus given by mouse does not select a line edit's text as focus by Tab does.
        awal->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return sub;
    }
};

// The kit itself: a field, a date typed as shown, a locked box, an amount and
// a button, as any form builds them.
TEST_F(PapanKetik, EnterLeavesADateAtOnceSkipsALockedBoxAndPressesTheFocusedButton) {
    const auto [form, g, nama, tanggal] = contoh();
    QLineEdit* terkunci = ui::kotak_teks(form, "terkunci");
    QLineEdit* jumlah = ui::kotak_teks(form, "jumlah");
    ui::saring_angka(jumlah);
    QPushButton* simpan = ui::tombol(form, "simpan", "Simpan");
    int ditekan = 0;
    QObject::connect(simpan, &QPushButton::clicked, [&] { ++ditekan; });
    int r = 0;
    // Rows are filled in the order Enter should follow, with the locked box between the date and
    // the amount so that passing over it can be seen.
    for (QWidget* w : std::initializer_list<QWidget*>{nama, tanggal, terkunci, jumlah, simpan}) g->addWidget(w, r++, 0);
    ui::pasang_enter_tab(form);
    terkunci->setReadOnly(true);  // locked after the form was built, as forms do
    QMdiSubWindow* sub = tampilkan(form, nama);

    ketik("Siti");
    enter();
    ASSERT_EQ(fokus(), tanggal);
    ketik("16/09/1981");
    enter();
    EXPECT_EQ(tanggal->date(), QDate(1981, 9, 16)) << "every digit of the date as typed";
    EXPECT_EQ(fokus(), jumlah) << "one Enter leaves the date, and the locked box is passed over, now at "
                               << nama_fokus();
    // Read-only was set after the Enter handling was installed, so the focus policy and colour
    // below must follow the change itself, not the state at building time.
    EXPECT_EQ(terkunci->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(terkunci->palette().color(QPalette::Base), terkunci->palette().color(QPalette::Window))
        << "a box that takes no typing does not look white";

    jumlah->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // The x, y and z are dropped and beep once each, which gives the 3 beeps; the digits, points
    // and comma stay where they were typed, leaving "1000.000,5".
    ketik("1x0y0z0.000,5");
    EXPECT_EQ(jumlah->text(), "1000.000,5") << "letters are refused, the digits and marks pass";
    EXPECT_EQ(prompter_.beeps, 3) << "each refused key is heard";
    enter();
    ASSERT_EQ(fokus(), simpan);
    enter();
    EXPECT_EQ(ditekan, 1) << "Enter on the focused button presses it";

    // Unlocking has to undo both effects of the lock, the lost focus and the window colour.
    terkunci->setReadOnly(false);
    EXPECT_NE(terkunci->focusPolicy(), Qt::NoFocus) << "opened again, the box takes the focus again";
    EXPECT_NE(terkunci->palette().color(QPalette::Base), terkunci->palette().color(QPalette::Window));
    sub->close();
}

// A date box entered by Tab: Right and Left go a whole part at a time, each
// part reached selected, so digits typed replace it; a digit the part cannot
// take is heard, not dropped without a sign.
TEST_F(PapanKetik, ADatesPartsAreReachedByLeftAndRight) {
    const auto [form, g, nama, tanggal] = contoh();
    g->addWidget(nama, 0, 0);
    g->addWidget(tanggal, 1, 0);
    ui::pasang_enter_tab(form);
    QMdiSubWindow* sub = tampilkan(form, nama);

    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), tanggal);
    // Tab enters the date on its day, so two steps pass the month and reach the year.
    tekan(Qt::Key_Right);
    tekan(Qt::Key_Right);
    EXPECT_EQ(tanggal->currentSection(), QDateTimeEdit::YearSection);
    ketik("2028");
    EXPECT_EQ(tanggal->date(), QDate(2028, 3, 15)) << "the year typed replaces the year";
    EXPECT_EQ(prompter_.beeps, 0);
    // The year is the last part, so after four digits there is no next part to move to and the
    // fifth digit has nowhere to go. The date must come through unchanged.
    ketik("5");
    EXPECT_EQ(prompter_.beeps, 1) << "a fifth digit of the year is refused aloud";
    EXPECT_EQ(tanggal->date(), QDate(2028, 3, 15));
    tekan(Qt::Key_Right);
    EXPECT_EQ(tanggal->currentSection(), QDateTimeEdit::YearSection) << "Right stays on the last part";
    tekan(Qt::Key_Left);
    EXPECT_EQ(tanggal->currentSection(), QDateTimeEdit::MonthSection);
    ketik("07");
    EXPECT_EQ(tanggal->date(), QDate(2028, 7, 15));
    // The whole "07" has already moved on to the year, so the three steps lead to the month, to
    // the day, and once more against the first part.
    tekan(Qt::Key_Left);
    tekan(Qt::Key_Left);
    tekan(Qt::Key_Left);
    EXPECT_EQ(tanggal->currentSection(), QDateTimeEdit::DaySection) << "Left stays on the first part";
    ketik("09");
    EXPECT_EQ(tanggal->date(), QDate(2028, 7, 9));
    EXPECT_EQ(tanggal->currentSection(), QDateTimeEdit::MonthSection) << "a part typed whole goes on to the next";
    // The 1 is taken as a month and the 9 refused, which adds one beep to the earlier one from the
    // year. Enter then leaves January standing, hence 9 January 2028.
    ketik("19");
    EXPECT_EQ(prompter_.beeps, 2) << "a month of 19 is refused aloud at its 9";
    enter();
    EXPECT_EQ(tanggal->date(), QDate(2028, 1, 9));
    sub->close();
}

TEST_F(PapanKetik, AMemberTypedWithEnterOnlyIsSavedAsTyped) {
    // The clock is fixed at 15 March 2024, 9:00, before the form opens, so what the form takes
    // from it does not depend on the day of the run. A null time is set again at the end.
    core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    auto* f = buka<members::IsiAnggota>("IsiAnggota");
    ASSERT_NE(f, nullptr);
    f->Text1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Keyed by object name, not by position: `isi_sampai` fills a box when Enter brings the focus
    // to it, on the way to the save button, and returns the names it filled.
    const std::map<QString, QString> isi = {
        {"Text1", "A-77"},          {"Text2", "Siti Rahma"},  {"DTPicker1", "01/02/2024"},
        {"Text10", "PASAR"},        {"Combo2", "BARAT"},      {"Combo3", "PEDAGANG"},
        {"Text4", "3273015609810001"}, {"Text14", "Bandung"}, {"DTPicker5", "16/09/1981"},
        {"Text5", "Jl. Melati 4"},  {"Text6", "Surakarta"},   {"Text3", "2.500.000"},
        {"Text12", "150.000,50"}};
    const QStringList diisi = isi_sampai(f->Command1, isi);
    // The order of the visits belongs to the form, so the names are sorted before comparing. A box
    // that Enter never reaches is then missing from the list and fails the test.
    QStringList urut = diisi;
    urut.sort();
    EXPECT_EQ(urut, nama_nama(isi)) << "reached in turn: " << diisi.join(", ").toStdString();
    ASSERT_EQ(fokus(), f->Command1) << "stopped at " << nama_fokus();
    enter();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    // What is typed in the local style is stored plain: "01/02/2024" becomes 2024-02-01,
    // "2.500.000" becomes 2500000 and "150.000,50" becomes 150000.5.
    EXPECT_EQ(satu("SELECT nama, tgl_registrasi, sektor, link, pekerjaan, NoID, tempatlahir, tanggallahir, kota, "
                   "BatasKredit, potlain FROM anggota WHERE NoAng = ?",
                   {"A-77"}),
              "Siti Rahma|2024-02-01|PASAR|BARAT|PEDAGANG|3273015609810001|Bandung|1981-09-16|Surakarta|2500000|150000.5");
    // Compares just the end of the address, so text stored ahead of the typed part does not fail
    // the test.
    EXPECT_TRUE(satu("SELECT alamat FROM anggota WHERE NoAng = ?", {"A-77"}).endsWith("Jl. Melati 4"));
    core::set_jam({});
}

TEST_F(PapanKetik, ASaverTypedWithEnterOnlyIsSavedAsTyped) {
    auto* f = buka<savings::IsiPemasok>("IsiPemasok");
    ASSERT_NE(f, nullptr);
    f->txtkode->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Day and month are both below 13 in "02/03/2024", so a swap would be stored as a valid but
    // different date and show up in the row read back.
    const std::map<QString, QString> isi = {{"txtkode", "T-77"},        {"txtnama", "Rina Kusuma"},
                                            {"DTPicker1", "02/03/2024"}, {"txtketerangan", "3372014501800009"},
                                            {"txtalamat", "Jl. Mawar 7"}, {"txtkota", "Surakarta"}};
    const QStringList diisi = isi_sampai(f->cmdsimpan, isi);
    QStringList urut = diisi;
    urut.sort();
    EXPECT_EQ(urut, nama_nama(isi)) << "reached in turn: " << diisi.join(", ").toStdString();
    ASSERT_EQ(fokus(), f->cmdsimpan) << "stopped at " << nama_fokus();
    enter();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(satu("SELECT nama, tgl_registrasi, keterangan, kota FROM pemasok WHERE kode = ?", {"T-77"}),
              "Rina Kusuma|2024-03-02|3372014501800009|Surakarta");
}

TEST_F(PapanKetik, ADepositAtTheDeskTypedWithEnterOnlyIsPosted) {
    auto* f = buka<savings::bhutang>("bhutang");
    ASSERT_NE(f, nullptr);
    // Read before the deposit, because the check at the end is on the growth of the balance and
    // not on a fixed figure from the sample data.
    const double sebelum = conn().scalar("SELECT tabungan FROM pemasok WHERE kode = '01.0002'").toDouble();
    f->txtkodeh->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("01.0002");
    enter();
    ASSERT_EQ(fokus(), f->tketh) << nama_fokus();
    EXPECT_EQ(f->tketh->currentText(), "Setoran Tunai") << "the sample brings the desk's codes";
    enter();
    // `kotakAktif` is the box open for typing inside the grid, null when none is. Enter on the
    // code has to open it before the amount can be typed.
    ASSERT_NE(f->flexgridh->kotakAktif(), nullptr);
    ketik("1x0y0z0000");
    EXPECT_EQ(f->flexgridh->kotakAktif()->text(), "1000000") << "the amount takes no letters";
    enter();
    ASSERT_EQ(fokus(), f->cmdsimpanh) << nama_fokus();
    enter();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = '01.0002'").toDouble(), sebelum + 1000000);
}

// Shift+Tab walks back along a desk's line and out of it to "Kode Sandi",
// where Enter opens the amount again: no dead end for a clerk going back by
// keys, on either desk.
TEST_F(PapanKetik, ShiftTabGoesBackFromADesksLineToItsCode) {
    // Shared by both desks. An ASSERT inside a lambda leaves just the lambda, so the calls are
    // wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto mundur = [&](QLineEdit* kode, QComboBox* sandi, ui::GridIsian* grid) {
        kode->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ketik("01.0002");
        enter();
        ASSERT_EQ(fokus(), sandi) << nama_fokus();
        enter();
        ASSERT_NE(grid->kotakAktif(), nullptr) << nama_fokus();
        test::langkah_ke(sandi, Qt::Key_Backtab, 4);
        // The amount box must be closed by now; otherwise finding one after the next Enter would
        // not prove that Enter opened it.
        EXPECT_EQ(grid->kotakAktif(), nullptr);
        enter();
        ASSERT_NE(grid->kotakAktif(), nullptr) << "Enter on the code opens the amount again; now at " << nama_fokus();
        EXPECT_EQ(fokus(), grid->kotakAktif());
        // Going back over an empty amount must not bring up a message on the way.
        EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    };
    auto* s = buka<savings::bhutang>("bhutang");
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(mundur(s->txtkodeh, s->tketh, s->flexgridh));
    auto* p = buka<loans::bpiutang>("bpiutang");
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(mundur(p->txtkodep, p->tketp, p->flexgridp));
}

TEST_F(PapanKetik, ALoanDisbursementAtTheDeskTypedWithEnterOnlyIsPosted) {
    auto* f = buka<loans::bpiutang>("bpiutang");
    ASSERT_NE(f, nullptr);
    f->txtkodep->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("01.0002");
    enter();
    ASSERT_EQ(fokus(), f->tketp) << nama_fokus();
    EXPECT_EQ(f->tketp->currentText(), "Pencairan Pinjaman") << "the sample brings the desk's codes";
    EXPECT_EQ(f->TJEnis->text(), "EFEKTIF");
    enter();
    ASSERT_NE(f->flexgridp->kotakAktif(), nullptr);
    // The x is dropped and the marks kept, so the amount is one million and a half unit, which the
    // total below shows with two decimals.
    ketik("1.000.000x,5");
    EXPECT_EQ(f->flexgridp->kotakAktif()->text(), "1.000.000,5") << "the amount takes no letters";
    enter();
    ASSERT_EQ(fokus(), f->cmdsimpanp) << nama_fokus();
    EXPECT_EQ(f->txttotalp->text(), "1.000.000,50");
    enter();
    ASSERT_EQ(fokus(), f->ABunga) << "the parts frame opens on \"Jasa\"";
    // The interest is typed and the principal follows as the rest: 1.000.000,50 less 0,5 leaves
    // 1.000.000,00, already filled in when Enter reaches it.
    ketik("0,5");
    enter();
    ASSERT_EQ(fokus(), f->APokok) << nama_fokus();
    EXPECT_EQ(f->APokok->text(), "1.000.000,00");
    enter();
    ASSERT_EQ(fokus(), f->Command8) << nama_fokus();
    enter();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(fokus(), f->Command3) << "on to the strip";
    // The loan's own row holds the whole amount as `pinjaman` and the 0.5 as total interest, while
    // the ledger row below splits the same 1000000.5 into principal and interest.
    EXPECT_EQ(satu("SELECT pinjaman, totalbunga, Status FROM pelanggan WHERE kode = ?", {"01.0002"}),
              "1000000.5|0.5|p");
    EXPECT_EQ(satu("SELECT debet, pokok, bunga FROM piutang WHERE kode_pelanggan = ?", {"01.0002"}), "1000000.5|1000000|0.5");
}

TEST_F(PapanKetik, AnAmountWithTwoMarksOrMixedMarksIsRefusedAtTheDesk) {
    auto* f = buka<savings::bhutang>("bhutang");
    ASSERT_NE(f, nullptr);
    // Counted before the attempts, so that the same count at the end shows that none of the three
    // left a row behind.
    const int baris = conn().scalar("SELECT COUNT(*) FROM hutang").toInt();
    // A comma is the decimal mark and a point groups thousands. The first text has them the other
    // way round, and the other two carry a second comma.
    for (const char* salah : {"1,000.50", "10,5,0", "1.000,00,5"}) {
        SCOPED_TRACE(salah);
        // The refused text of the round before is still in the open box, so each round starts from
        // a new transaction.
        f->Command4->click();  // "Transaksi Baru"
        f->txtkodeh->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ketik("01.0002");
        enter();
        // The first Enter takes the saver's code and moves to the transaction code; this one
        // accepts the code shown there and opens the amount.
        enter();
        ASSERT_NE(f->flexgridh->kotakAktif(), nullptr);
        ketik(salah);
        enter();
        EXPECT_EQ(prompter_.lastText(), "Jumlah harus diisi !");
        EXPECT_NE(f->flexgridh->kotakAktif(), nullptr) << "the box stays open with the text";
        EXPECT_EQ(f->flexgridh->jumlahBaris(), 0) << "no line taken";
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hutang").toInt(), baris);
}

TEST_F(PapanKetik, ALoanRateTypedWithTheDecimalCommaIsStoredAsTyped) {
    auto* f = loans::Isipelanggan::buka_baru([] {});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    // Choosing this product is what locks the amount box, so it comes before the checks on the
    // lock and on the path of Enter.
    f->Combo1->setCurrentText("Pinjaman Flat");
    EXPECT_TRUE(f->txtbataskredit->isReadOnly());
    EXPECT_EQ(f->txtbataskredit->focusPolicy(), Qt::NoFocus) << "the locked amount is passed over";
    EXPECT_EQ(f->txtbataskredit->palette().color(QPalette::Base), f->txtbataskredit->palette().color(QPalette::Window));
    f->Combo1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    enter();
    ASSERT_EQ(fokus(), f->Text1) << "from the product straight to the rate, now at " << nama_fokus();
    ketik("1,5");
    EXPECT_EQ(f->Text1->text(), "1,5") << "the decimal comma is kept";
    enter();
    ASSERT_EQ(fokus(), f->Text2);
    ketik("12");
    enter();

    // Code and name are set directly, since this test is about the rate and the term; the save
    // itself is still pressed by Enter.
    f->txtkode->setText("01.0077");
    f->txtnama->setText("Rina");
    f->cmdsimpan->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    enter();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(satu("SELECT bunga, waktu FROM pelanggan WHERE kode = ?", {"01.0077"}), "1.5|12");

    // A rate with two marks, or a comma and a point, is refused and saves nothing.
    for (const char* salah : {"1,5,0", "1.5,0"}) {
        SCOPED_TRACE(salah);
        f->Command4->click();  // "Baru"
        f->Combo1->setCurrentText("Pinjaman Flat");
        f->txtkode->setText("01.0078");
        f->txtnama->setText("Rudi");
        f->Text1->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // The new text has to replace whatever the rate box holds, not be added to it.
        f->Text1->selectAll();
        ketik(salah);
        // With a valid term, code and name, the rate is the one thing wrong in the form.
        f->Text2->setText("12");
        // Cleared so that the message read below comes from this attempt and not from an earlier
        // one.
        prompter_.clear();
        f->cmdsimpan->setFocus(Qt::MouseFocusReason);
        enter();
        EXPECT_EQ(prompter_.lastText(), loans::kAdaKesalahanProses);
        EXPECT_EQ(satu("SELECT kode FROM pelanggan WHERE kode = ?", {"01.0078"}), "(no row)");
    }
}

TEST_F(PapanKetik, TheCollectiveRunIsListedFromItsDateWithEnterOnly) {
    auto* f = buka<savings::FormKolektif>("SetoranKolektif");
    ASSERT_NE(f, nullptr);
    // A day the run's date rule allows, other than the one shown.
    QDate hari = f->DTPicker1->date().addDays(-1);
    // When the day before would fall under the minimum the box accepts, the date already shown is
    // typed instead. With a minimum of the 1st and the 1st on show, the 1st is typed again.
    if (hari < f->DTPicker1->minimumDate()) hari = f->DTPicker1->date();
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Typed in the same format the kit displays, so the text fits the box part by part.
    ketik(ui::tanggal_tampil(hari));
    EXPECT_EQ(f->DTPicker1->date(), hari);
    EXPECT_EQ(f->ttgl->text(), ui::tanggal_tampil(hari)) << "the date beside it as every date is shown";
    enter();
    ASSERT_EQ(fokus(), f->btntampil) << "the read-only boxes are passed over, now at " << nama_fokus();
    enter();
    EXPECT_EQ(f->Text4->text(), "Semua") << "Enter on \"Tampilkan\" lists";
    EXPECT_NE(f->Command3->text(), "q");
}

// The budget: months typed key by key, Enter to the next month, the total
// following; letters and the decimal comma never reach a month.
TEST_F(PapanKetik, ABudgetTypedMonthByMonthIsSaved) {
    auto* f = buka<reports::Anggaran>("Anggaran");
    ASSERT_NE(f, nullptr);
    // The lowest account code at level 'D', taken from the data so that the test does not depend
    // on one account being in the sample.
    const QString kode = conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D'").toString();
    f->txtkode->setText(kode);  // as the account picker writes it
    QApplication::processEvents();
    // Writing the code is enough to open the first month for typing; no click or key comes
    // between.
    ASSERT_NE(f->flexgrid->kotakAktif(), nullptr);
    ASSERT_EQ(fokus(), f->flexgrid->kotakAktif()) << nama_fokus();
    // Both the x and the comma are refused, so the digits left are 1500 and the month shows
    // "1.500,00". Had the comma passed, the amount would have been 15.
    ketik("1x5,00");
    enter();
    ketik("250");
    enter();
    EXPECT_EQ(f->flexgrid->teks(0, 1), "1.500,00");
    EXPECT_EQ(f->flexgrid->teks(1, 1), "250,00");
    // The total follows without a save: 1.500 and 250 make 1.750.
    EXPECT_EQ(f->Text4->text(), "1.750,00");
    ASSERT_NE(f->flexgrid->kotakAktif(), nullptr);
    // Rows count from 0, so after two months the open box is on row 2, the third month.
    EXPECT_EQ(f->flexgrid->kotakAktif()->property("baris").toInt(), 2);
    // Moves to the save button while the third month is still open and empty; that month is then
    // stored as 0.
    f->Command1->setFocus(Qt::TabFocusReason);
    enter();
    EXPECT_EQ(satu("SELECT b1, b2, b3, tahun FROM coa WHERE perkiraan = ?", {kode}),
              "1500|250|0|" + QString::number(core::hari_ini().year()));
    // After the save the form is emptied for another account and the focus leaves the months.
    EXPECT_EQ(f->txtkode->text(), "");
    EXPECT_EQ(fokus(), f->Command3) << nama_fokus();
}

}  // namespace
}  // namespace papan_ketik_test
