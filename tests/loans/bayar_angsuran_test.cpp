// The instalment payment windows: the selection rule, what the opening reads,
// the criteria toggles, the state of the controls, sorting and the pickers.
#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "ledger/pilih_perkiraan_form.h"
#include "loans/bayar_angsuran.h"
#include "loans/bayar_angsuran_form.h"
#include "loans/angsuran_test.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace bayar_angsuran_test {
namespace {

using namespace loans;

// Loan rows go straight into the database through pin(); the tests then look at them from two
// sides. The selection functions are called directly and their rows read back with kode(), while
// the windows are opened by name with buka() and driven through their controls. Payroll and label
// checks rest on the posting date kTanggal, 15 March 2024, on which the base class stops the
// clock. Tests that open a window close it themselves, so a loop can move on to the next one.
class BayarAngsuranTest : public test::AngsuranTest {
protected:
    // Filled by position, so the order of the fields is part of every call below. Left at its
    // defaults, a row is an active flat loan owing 1000. The QVariant fields keep a null apart
    // from an empty string, a difference the tests rely on.
    struct Pin {
        const char* kode;
        QVariant produk, sektor, sub, avalis, pekerjaan, payroll;
        double pinjaman = 1000;
        const char* metode = "f";
        const char* status2 = "a";
    };
    // The column names do not match the criteria they hold: the product sits in perkiraan, the
    // sector in kontak, the sub-sector in deskripsi, the officer in nama_sales, the occupation in
    // propinsi and the payment method in keterangan. A new criterion must be mapped here before a
    // test can select by it.
    void pin(const Pin& p) {
        test::Pinjaman(conn(), p.kode)
            .status2(p.status2)
            .pinjaman(p.pinjaman)
            .set("keterangan", p.metode)
            .set("perkiraan", p.produk)
            .set("kontak", p.sektor)
            .set("deskripsi", p.sub)
            .set("nama_sales", p.avalis)
            .set("propinsi", p.pekerjaan)
            .set("payroll", p.payroll)
            .simpan();
    }
    // Keeps the order in which the selection returns its rows, so comparing with a list checks the
    // sorting as well as the contents.
    QStringList kode(const db::Seleksi& s) {
        QStringList out;
        db::Query q = s.baca(conn(), QStringLiteral("kode"));
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    // Gives null both when the opening is refused and when the window is of another class; callers
    // assert on it before touching a control.
    FormAngsuran* buka(const char* nama) { return dynamic_cast<FormAngsuran*>(ui::forms().open(nama)); }
    const BentukAngsuran& flat = bentuk_angsuran(MetodeAngsuran::Flat);
};

// The loans differ in the few points the table turns on, so changing one shifts the expected list
// of several rows. F5, F7 and A1 must never show up in a flat list: they owe too little, are
// inactive, or follow another method.
TEST_F(BayarAngsuranTest, SelectionRuleByCriteriaPayrollAndBaseWithItsDescription) {
    const QVariant null;
    pin({"F1", "KMK", "DAGANG", "PASAR", "Budi", "GURU", "2024-03-15"});  // payroll on the posting date
    // Together with F5 this fixes the lower limit: 1 still counts, 0.99 does not.
    pin({"F2", "KMK", "TANI", "SAWAH", "Ani", "PETANI", "2024-03-01", 1});  // before it; owes exactly 1
    // Selected while payroll is off and dropped once it is on, because its date falls one day
    // after the posting date.
    pin({"F3", "KPR", "DAGANG", "PASAR", "Budi", "GURU", "2024-03-16", 500});  // after it
    pin({"F4", "KMK", "DAGANG", null, "D'Arto", "GURU", null});  // no sub-sector, no payroll date
    pin({"F5", "KMK", "DAGANG", "PASAR", "Budi", "GURU", "2024-03-01", 0.99});  // owes under 1
    // An empty payroll date must count as no date: F6 is in the plain list but not in the payroll
    // one. Its product also serves the percent sign case.
    pin({"F6", "100%", "DAGANG", "PASAR", "Budi", "GURU", ""});
    pin({"F7", "KMK", "DAGANG", "PASAR", "Budi", "GURU", "2024-03-01", 1000, "f", "n"});  // inactive
    pin({"A1", "KMK", "DAGANG", "PASAR", "Budi", "GURU", "2024-03-01", 1000, "an"});       // annuity

    using K = loans::KriteriaBatch;
    // Takes pairs of a member pointer and a value. A criterion that is not named stays without a
    // value, which stands for a box left unticked; the date is the posting date in each case.
    auto k = [](std::initializer_list<std::pair<std::optional<QString> K::*, const char*>> nilai, bool payroll = false) {
        K c;
        for (const auto& [m, v] : nilai) c.*m = QString::fromUtf8(v);
        c.payroll = payroll;
        c.tanggal = kTanggal;
        return c;
    };
    // The description follows a fixed order, product, sector, sub-sector, officer, occupation, and
    // not the order in which the criteria are given: officer then sub-sector still reads "PASAR -
    // Budi". Worked example for occupation and sector with payroll: GURU and DAGANG fit F1, F3, F4
    // and F6; F3 is dated the 16th, F4 has no date and F6 an empty one, so F1 is left.
    const struct Kasus {
        const char* nama;
        K k;
        QStringList kode;
        QString uraian;
    } kasus[] = {
        {"no box ticked", k({}), {"F1", "F2", "F3", "F4", "F6"}, "Semua"},
        {"no box, payroll", k({}, true), {"F1", "F2"}, "Semua"},
        {"product", k({{&K::produk, "KMK"}}), {"F1", "F2", "F4"}, "KMK"},
        {"sector", k({{&K::sektor, "DAGANG"}}), {"F1", "F3", "F4", "F6"}, "DAGANG"},
        {"sub-sector: a null never matches", k({{&K::sub_sektor, "PASAR"}}), {"F1", "F3", "F6"}, "PASAR"},
        {"officer with a quote", k({{&K::avalis, "D'Arto"}}), {"F4"}, "D'Arto"},
        {"occupation", k({{&K::pekerjaan, "PETANI"}}), {"F2"}, "PETANI"},
        {"all five",
         k({{&K::produk, "KMK"}, {&K::sektor, "DAGANG"}, {&K::sub_sektor, "PASAR"}, {&K::avalis, "Budi"},
            {&K::pekerjaan, "GURU"}}),
         {"F1"},
         "KMK - DAGANG - PASAR - Budi - GURU"},
        {"occupation and sector, payroll", k({{&K::pekerjaan, "GURU"}, {&K::sektor, "DAGANG"}}, true), {"F1"},
         "DAGANG - GURU"},
        {"sub-sector and officer", k({{&K::avalis, "Budi"}, {&K::sub_sektor, "PASAR"}}), {"F1", "F3", "F6"},
         "PASAR - Budi"},
        {"a percent sign is the value itself", k({{&K::produk, "100%"}}), {"F6"}, "100%"},
        {"no pattern either", k({{&K::produk, "KM%"}}), {}, "KM%"},
    };
    for (const Kasus& c : kasus) {
        // One selection gives both the rows and the description, so the printed text cannot drift
        // from what was selected.
        const db::Seleksi s = kriteria_angsuran(conn(), flat, c.k);
        EXPECT_EQ(kode(s), c.kode) << c.nama;
        EXPECT_EQ(uraian_angsuran(s), c.uraian) << c.nama;
    }

    // The posting set leaves out what the last list unticked.
    conn().execute("UPDATE pelanggan SET status4 = CASE kode WHEN 'F2' THEN 'n' ELSE 'y' END");
    // The UPDATE also ticks F5, F7 and A1, yet they stay out: the tick narrows the ordinary rule
    // and does not replace it. Only F2, now unticked, leaves the list.
    EXPECT_EQ(kode(kriteria_angsuran(conn(), flat, k({}), true)), (QStringList{"F1", "F3", "F4", "F6"}));
    // With the same empty criteria the annuity description finds A1 alone, so the method is part
    // of the rule even when no box is ticked.
    EXPECT_EQ(kode(kriteria_angsuran(conn(), bentuk_angsuran(MetodeAngsuran::Anuitas), k({}))), QStringList{"A1"});

    K luar = k({});
    // Too early for a transaction date. The refusal has to come as a UserError that names the date
    // control, DTPicker1.
    luar.tanggal = QDate(1990, 1, 1);
    try {
        kriteria_angsuran(conn(), flat, luar);
        // FAIL() returns from the test, so the handler below runs only when the exception was
        // really thrown.
        FAIL() << "a date outside the transaction dates";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.kolom(), "DTPicker1");
    }
}

// First an opening with no loan, posting or setting stored, then one with data. The loans that
// must not count carry values found nowhere else, so a wrong entry in a list points to the filter
// that let it through.
TEST_F(BayarAngsuranTest, OpeningReadsTheLastRunTheLogoAndDistinctSortedValues) {
    const QVariant null;
    PembukaanAngsuran p = buka_angsuran(conn(), flat);
    EXPECT_FALSE(p.terakhir) << "no row of the kind";
    EXPECT_FALSE(p.logo);
    EXPECT_TRUE(p.pilihan.produk.isEmpty());

    pin({"F1", "KMK", "TANI", "", "Budi", "GURU", null});
    // The lists are wider than the selection rule: 0.5 is enough for DAGANG and PASAR to be
    // offered, while a loan must owe at least 1 to be selected. A value on offer may therefore
    // select nothing.
    pin({"F2", "KMK", "DAGANG", "PASAR", null, "GURU", null, 0.5});  // owes something: offered
    // JASA, TOKO, Ani and PNS come only from this loan and the two after it, which fail in turn
    // for owing nothing, being inactive and following another method.
    pin({"F3", "KPR", "JASA", "TOKO", "Ani", "PNS", null, 0});       // owes nothing
    pin({"F4", "KPR", "JASA", "TOKO", "Ani", "PNS", null, 10, "f", "n"});
    pin({"A1", "KUR", "JASA", "TOKO", "Ani", "PNS", null, 10, "an"});
    // "pa" is the kind of posting the flat window takes its last run from.
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('pa', '2024-02-29')");
    core::simpan_saklar(conn(), "logo", true);
    p = buka_angsuran(conn(), flat);
    EXPECT_EQ(p.terakhir, QDate(2024, 2, 29));
    EXPECT_TRUE(p.logo);
    // Two loans carry KMK, but it is listed once.
    EXPECT_EQ(p.pilihan.produk, QStringList{"KMK"});
    // TANI was stored first, so this order comes from sorting and not from the table.
    EXPECT_EQ(p.pilihan.sektor, (QStringList{"DAGANG", "TANI"}));
    EXPECT_EQ(p.pilihan.sub_sektor, QStringList{"PASAR"}) << "an empty value is left out";
    // F2 has no officer; the null leaves no blank entry behind.
    EXPECT_EQ(p.pilihan.avalis, QStringList{"Budi"});
    EXPECT_EQ(p.pilihan.pekerjaan, QStringList{"GURU"});
}

// With one flat and one no-interest loan in the table, the product list holds one entry in those
// two windows and none in the annuity and effective ones.
TEST_F(BayarAngsuranTest, EveryWindowOpensWithItsTextsDatesAndLists) {
    pin({"F1", "KMK", "DAGANG", "PASAR", "Budi", "GURU", QVariant()});
    pin({"S1", "KUR", "DAGANG", "PASAR", "Budi", "GURU", QVariant(), 1000, "st"});
    conn().execute("INSERT INTO posting (kode, tanggal) VALUES ('pba', '2024-02-29'), ('ptb', '2024-02-29')");
    // The field terakhir only says whether a last run is expected; its text is not compared. The
    // trailing and double blanks in the captions and explanations belong to the expected text, so
    // tidying them here makes the comparison fail.
    const struct {
        const char *nama, *caption, *judul, *terakhir;
        int kolom, produk;
        const char* penjelasan;  // from its method on
    } kasus[] = {{"POFlat", "Pembayaran Angsuran Flat Otomatis", "Posting pembayaran angsuran Flat (Kolektif)", "", 11, 1,
                  "flat secara"},
                 {"POAnui", "Pembayaran Angsuran Anuitas ", "Posting pembayaran angsuran Anuitas", "29", 12, 0,
                  "Anuitas secara"},
                 {"POEfek", "Posting Pembayaran Piutang Efektif", "Posting pembayaran angsuran Pinjaman Efektif", "",
                  12, 0, "EFEKTIF  secara"},
                 {"POST", "Pembayaran Angsuran Pinjaman Tanpa Bunga", "Posting pembayaran angsuran Pinjaman Tanpa Jasa",
                  "29", 11, 1, "ST (Tanpa Jasa)  secara"}};
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        FormAngsuran* f = buka(c.nama);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_EQ(f->Label9->text(), c.judul);
        EXPECT_EQ(f->Label8->text(),
                  QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis %1 bersamaan, hilangkan tanda "
                                 "cawang, di depan nama peminjam yang tidak melakukan pembayaran")
                      .arg(c.penjelasan));
        // Month names depend on the locale, so the expected text is formatted through QLocale and
        // not written out.
        EXPECT_EQ(f->ttgl->text(), QLocale().toString(kTanggal, "dd-MMM-yy"));
        EXPECT_EQ(f->tanggal(), kTanggal);
        // Reads the first character of terakhir: an empty string gives zero, and the label must
        // then be blank.
        EXPECT_EQ(f->Label7->text(),
                  *c.terakhir ? QLocale().toString(QDate(2024, 2, 29), "dd-MMM-yyyy") : QString());
        EXPECT_EQ(f->ListView1->model()->columnCount(), c.kolom);
        EXPECT_EQ(f->Combo1->count(), c.produk) << "the method's own loans only";
        EXPECT_TRUE(f->Check1->isChecked());
        EXPECT_EQ(f->Text4->text(), "Text4");
        // isHidden() is used because a child can be not visible merely through its parent; this
        // asks whether the box itself was hidden.
        EXPECT_TRUE(f->Text4->isHidden());
        // A picked date must reach both the label and the criteria, or the window would show one
        // date and select by another.
        f->DTPicker1->setDate(QDate(2024, 3, 31));
        EXPECT_EQ(f->ttgl->text(), "31/03/2024") << "the short form after a pick";
        EXPECT_EQ(f->kriteria().tanggal, QDate(2024, 3, 31));
        f->close();
    }
}

// Each window takes its run's right; the no-interest run takes the effective
// run's, so a teller with only the desk's rights reaches neither.
TEST_F(BayarAngsuranTest, AUserWithoutTheRightCannotOpenTheWindow) {
    // Positions count from 1 within the rights string. The last two windows share 51.
    const struct {
        const char* nama;
        int posisi;
    } kasus[] = {{"POFlat", 49}, {"POAnui", 50}, {"POEfek", 51}, {"POST", 51}};
    for (const auto& c : kasus) {
        // All 68 rights are granted and then a single one is taken away, so a refusal can come
        // from nothing else. For POFlat, position 49 is index 48.
        QString flag(68, QLatin1Char('1'));
        flag[c.posisi - 1] = QLatin1Char('0');
        masuk("01", "ADMIN", flag);
        EXPECT_EQ(ui::forms().open(c.nama), nullptr) << c.nama;
        // A refused opening must not leave a window registered under its name.
        EXPECT_EQ(ui::forms().existing(c.nama), nullptr) << c.nama;
        // The same user, logged in again without the altered rights, gets the window; that ties
        // the refusal to the right and not to the window.
        masuk("01", "ADMIN");
        FormAngsuran* f = buka(c.nama);
        ASSERT_NE(f, nullptr) << c.nama;
        f->close();
    }
}

TEST_F(BayarAngsuranTest, CriteriaToggles) {
    FormAngsuran* f = buka("POFlat");
    ASSERT_NE(f, nullptr);
    // Runs parallel to the array of lists below, in the order of the digits in centang. The lists
    // are not in the order of their numbers: Combo5 belongs to the sub-sector box, Combo3 to the
    // officer and Combo4 to chperiode.
    QCheckBox* const kotak[] = {f->chkProduk, f->chsektor, f->chkSubSektor, f->chavalis, f->chperiode};
    QComboBox* const daftar[] = {f->Combo1, f->Combo2, f->Combo5, f->Combo3, f->Combo4};
    // A step clicks one control; then "Semua", the five boxes (and their
    // lists, open exactly when ticked) and "Payroll" are as given.
    enum { Semua = -1, Payroll = -2 };
    // The steps build on each other: a row states what holds after its click on the state left by
    // the row before, so a row added or moved changes those after it. Unticking the last box does
    // not bring "Semua" back, which makes "nothing chosen" a state of its own.
    const struct {
        int klik;
        bool semua;
        const char* centang;  // the five boxes
        bool payroll;
    } langkah[] = {
        {0, false, "10000", false},        // "Produk" lets go of "Semua"
        {0, false, "00000", false},        // cleared again: nothing chosen
        {Payroll, false, "00000", true},
        {Semua, true, "00000", false},     // "Semua" clears "Payroll" too
        {Payroll, true, "00000", true},    // "Payroll" leaves "Semua" chosen
        {1, false, "01000", true},
        {4, false, "01001", true},
        {Semua, true, "00000", false},
        {2, false, "00100", false},
        {3, false, "00110", false},
    };
    EXPECT_TRUE(f->Option7->isChecked());
    for (const auto& l : langkah) {
        SCOPED_TRACE(l.klik);
        // The cast gives the conditional one common type, as radio button and check box pointers
        // do not convert to each other. The two negative values are sorted out first and never
        // reach the array.
        QAbstractButton* b = l.klik == Semua ? static_cast<QAbstractButton*>(f->Option7)
                             : l.klik == Payroll ? f->chkTagihan
                                                 : kotak[l.klik];
        // click() emits clicked as a user's click would; setChecked() would only emit toggled.
        b->click();
        EXPECT_EQ(f->Option7->isChecked(), l.semua);
        EXPECT_EQ(f->chkTagihan->isChecked(), l.payroll);
        for (int i = 0; i < 5; ++i) {
            const bool on = l.centang[i] == '1';
            EXPECT_EQ(kotak[i]->isChecked(), on) << i;
            EXPECT_EQ(daftar[i]->isEnabled(), on) << i;
        }
    }
    f->close();
}

// The controls fall into three groups: those that wait for a recap, those that a recap locks, and
// those open at both stages. The stage is set directly, so no loans are needed.
TEST_F(BayarAngsuranTest, ControlsFollowTheStateAndBackupIsOncePerRecap) {
    FormAngsuran* f = buka("POAnui");
    ASSERT_NE(f, nullptr);
    QWidget* const posting[] = {f->Command1, f->btnexcel, f->Command4};
    QWidget* const dikunci[] = {f->Frame4, f->ListView1, f->Check1};
    QWidget* const selalu[] = {f->Command2, f->Command3, f->Command6, f->ctk_bukti, f->Command5, f->Text7};
    EXPECT_EQ(f->tahap(), Tahap::Dibuka);
    for (QWidget* w : posting) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : dikunci) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : selalu) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    f->set_tahap(Tahap::Direkap);
    for (QWidget* w : posting) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : dikunci) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : selalu) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    f->Command4->click();
    EXPECT_FALSE(f->Command4->isEnabled()) << "one copy per recap";
    // The copy may leave its own window open; it is closed here so that it does not stay behind.
    if (QWidget* d = ui::forms().existing("Optimasi2")) d->close();
    // Sets the stage the window is already in. The button must come back all the same, so
    // set_tahap() may not skip its work when the stage is unchanged.
    f->set_tahap(Tahap::Direkap);
    EXPECT_TRUE(f->Command4->isEnabled()) << "the next recap gives it back";
    f->close();
}

TEST_F(BayarAngsuranTest, HeadingsSortUpThenDownAndAmountsByValue) {
    FormAngsuran* f = buka("POFlat");
    ASSERT_NE(f, nullptr);
    QHeaderView* h = f->ListView1->horizontalHeader();
    // Clicks five pixels inside the left edge of the heading and returns the sorted column with
    // its direction, read from the indicator.
    auto klik = [&](int kolom) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(kolom) + 5, 5));
        return std::pair(h->sortIndicatorSection(), h->sortIndicatorOrder());
    };
    EXPECT_EQ(klik(3), std::pair(3, Qt::AscendingOrder));
    EXPECT_EQ(klik(3), std::pair(3, Qt::DescendingOrder));
    EXPECT_EQ(klik(3), std::pair(3, Qt::AscendingOrder));
    // Leaves column 3 descending, so the ascending order expected next on column 8 cannot be a
    // direction carried over.
    klik(3);
    EXPECT_EQ(klik(8), std::pair(8, Qt::AscendingOrder)) << "another heading starts ascending";
    f->close();

    // Amounts and terms by value: 9 before 10, whatever their text.
    DaftarAngsuran d(flat);
    // The values are chosen so that text order would be wrong both times: "10" sorts before "9",
    // which would put A first by amount and B first by term. By value, column 3 gives B with 9.0
    // and column 8 gives A with 9.
    BarisAngsuran a, b;
    a.kode = "A", a.pokok = 10.0, a.waktu = 9;
    b.kode = "B", b.pokok = 9.0, b.waktu = 10;
    d.tambah(a);
    d.tambah(b);
    d.urut(3, true);
    EXPECT_EQ(d.baris(0).kode, "B");
    d.urut(8, true);
    EXPECT_EQ(d.baris(0).kode, "A");
}

TEST_F(BayarAngsuranTest, PickersFillTheirBoxesAndTheFlatWindowMovesOnToCommand6) {
    const struct {
        const char* nama;
        bool fokus;
    } kasus[] = {{"POFlat", true}, {"POAnui", false}, {"POEfek", false}, {"POST", false}};
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        FormAngsuran* f = buka(c.nama);
        ASSERT_NE(f, nullptr);
        // The first picker must fill txtkode and txtnama only; the check on txtkode1 below catches
        // a mix-up of the two pairs of boxes.
        f->Command3->click();
        auto* p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
        ASSERT_NE(p, nullptr);
        // The picker's boxes are filled by hand before pilih(), so the test needs no account in
        // the database.
        p->Text1->setText("01.100");
        p->Text2->setText("Kas");
        p->pilih();
        EXPECT_EQ(f->txtkode->text(), "01.100");
        EXPECT_EQ(f->txtnama->text(), "Kas");
        EXPECT_EQ(f->txtkode1->text(), "");
        // Puts the focus elsewhere first. click() does not move it, so finding it on Command6
        // afterwards is the work of the pick.
        f->Text7->setFocus();
        f->Command6->click();
        // Looked up anew, since the pointer from the first pick may no longer be valid.
        p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
        ASSERT_NE(p, nullptr);
        p->Text1->setText("04.200");
        p->Text2->setText("Pendapatan Lain");
        p->pilih();
        EXPECT_EQ(f->txtkode1->text(), "04.200");
        EXPECT_EQ(f->txtnama1->text(), "Pendapatan Lain");
        // focusWidget() gives the child that last took the focus within the window, so the check
        // holds even when the window is not the active one.
        EXPECT_EQ(f->focusWidget() == f->Command6, c.fokus);
        f->close();
        // Carries out the pending deletions now, as no event loop runs between the steps; the next
        // opening then cannot meet the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Opened again, the window starts from its design: no account chosen.
        f = buka(c.nama);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->txtkode->text(), "");
        EXPECT_EQ(f->txtkode1->text(), "");
        f->close();
    }
}

}  // namespace
}  // namespace bayar_angsuran_test
