// The inactive borrowers: the list opened from the borrower list, both
// searches with bound texts, a reactivated loan back in the borrower list with
// its balances, the refusal on an empty list or a failed write, and the export.
#include "loans/pinjaman_tidak_aktif.h"
#include "loans/plgta_form.h"

#include "core/error.h"
#include "db/recordset.h"
#include "ledger/report/excel.h"
#include "loans/dpelanggan_form.h"
#include "support/fixture.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace plgta_test {
namespace {

// Writes a loan row directly, without the checks of the entry form. By default the loan is
// inactive and owes nothing; entries in lain replace these defaults or add further columns.
void pinjaman(db::Connection& c, const QString& kode, const QVariantMap& lain = {}) {
    QVariantMap k{{"kode", kode},      {"nama", "Peminjam " + kode}, {"status2", "ta"}, {"Status", "p"},
                  {"keterangan", "f"}, {"periode", "b"},             {"pinjaman", 0.0}, {"totalbunga", 0.0}};
    for (auto it = lain.begin(); it != lain.end(); ++it) k[it.key()] = it.value();
    db::RecordSet(c, "pelanggan").add(k);
}

// Reads the codes from column 1 in the order shown, so comparing with a list checks the sorting as
// well as the contents.
QStringList kode(const loans::PLGTA* p) {
    QStringList out;
    for (int i = 0; i < p->model->rowCount(); ++i) out << p->model->nilai(i, 1).toString();
    return out;
}

QString status2(db::Connection& c, const QString& k) {
    return c.scalar("SELECT status2 FROM pelanggan WHERE kode = ?", {k}).toString();
}

// The inactive loans are added out of code order, so a sorted list cannot come from the order of
// insertion. The active A-001 must stay out of every list here, and its name has a quote so that a
// search can try to reach it.
class PlgtaTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        pinjaman(conn(), "L-300", {{"nama", "Siti O'Hara"}, {"batas_kredit", 3000000.0}, {"pinjaman", 1250000.50},
                                   {"totalbunga", 50000.25}});
        pinjaman(conn(), "L-100", {{"nama", "Budi 100% Lunas"}});
        pinjaman(conn(), "K-200", {{"nama", "Ani"}});
        pinjaman(conn(), "A-001", {{"status2", "a"}, {"nama", "Aktif O'Neil"}});
    }
    // The forms are closed while the test database is still set up. The Excel opener outlives a
    // test and may hold a reference to one of its local variables, so it is put back too.
    void TearDown() override {
        ui::forms().closeAll();
        ledger::report::set_pembuka_excel(nullptr);
        DbTest::TearDown();
    }
    // Opens the list the way a user does, through the button on the borrower list. The result is
    // null if the form did not open, which the tests check before using it.
    loans::PLGTA* buka() {
        auto* d = ui::forms().open_as<loans::Dpelanggan>("Dpelanggan");
        d->cmdkeluar->click();
        return qobject_cast<loans::PLGTA*>(ui::forms().existing("PLGTA"));
    }
};

TEST_F(PlgtaTest, TheBorrowerListOpensTheInactiveLoansInCodeOrder) {
    auto* p = buka();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Peminjam Tidak Aktif");
    EXPECT_EQ(kode(p), QStringList({"K-200", "L-100", "L-300"}));
    EXPECT_EQ(p->model->headerData(1, Qt::Horizontal).toString(), "Kode");
    EXPECT_EQ(p->model->headerData(2, Qt::Horizontal).toString(), "Nama Pelanggan");
    // Either way of hiding the column is accepted, a hidden section or one of zero width.
    EXPECT_TRUE(p->flexgrid->isColumnHidden(0) || p->flexgrid->columnWidth(0) == 0) << "the loan amount is hidden";
    EXPECT_TRUE(p->Option2->isChecked()) << "by name";
    EXPECT_FALSE(p->Command3->isEnabled());
    // The first row is current right after opening, so the buttons that act on a loan have one to
    // work with.
    EXPECT_EQ(p->model->kunci(p->flexgrid->currentIndex()), "K-200");
}

TEST_F(PlgtaTest, SearchesByCodeOrNameWithTheTextBound) {
    auto* p = buka();
    ASSERT_NE(p, nullptr);
    // nama chooses the radio button, by name or by code. The text may match anywhere: "o'h" finds
    // "Siti O'Hara" and "_-2" finds "K-200".
    const struct {
        bool nama;
        const char* teks;
        QStringList harap;
    } kasus[] = {
        {true, "o'h", {"L-300"}},               // a quote is a plain character, any letter case
        {true, "100%", {"L-100"}},              // '%' keeps its meaning: "100" then anything
        {true, "o'neil", {}},                   // an active loan is not listed
        {false, "l-", {"L-100", "L-300"}},      // by code, in code order
        {false, "_-2", {"K-200"}},              // '_' is any one character
        {false, "  K-2  ", {"K-200"}},          // trimmed
    };
    for (const auto& k : kasus) {
        (k.nama ? p->Option2 : p->Option1)->setChecked(true);
        // Refills the whole list, since the case before may have left it filtered. The copy taken
        // next is what an unsuccessful search must leave on screen.
        p->isi_data();
        const QStringList sebelum = kode(p);
        prompter_.clear();
        p->Text3->setText(QString::fromUtf8(k.teks));
        EXPECT_TRUE(p->Command3->isEnabled());
        p->Command3->click();
        if (k.harap.isEmpty()) {
            EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!") << k.teks;
            EXPECT_EQ(kode(p), sebelum) << "the list stays as it was";
            EXPECT_EQ(p->Text3->selectedText(), p->Text3->text()) << "the text selected for retyping";
        } else {
            EXPECT_TRUE(prompter_.shown.empty()) << k.teks;
            EXPECT_EQ(kode(p), k.harap) << k.teks;
        }
    }
    // Enter with an empty text lists every inactive loan.
    p->Text3->setText("L-300");
    p->Command3->click();
    p->Text3->clear();
    QTest::keyClick(p->Text3, Qt::Key_Return);
    EXPECT_EQ(kode(p), QStringList({"K-200", "L-100", "L-300"}));
}

TEST_F(PlgtaTest, ReactivationBringsTheLoanBackToTheBorrowerListWithItsBalances) {
    auto* d = ui::forms().open_as<loans::Dpelanggan>("Dpelanggan");
    ASSERT_NE(d, nullptr);
    // Only A-001 is active at the start. The borrower list stays open during the test, so its
    // refresh can be seen below.
    EXPECT_EQ(d->model->jumlah(), 1);
    d->cmdkeluar->click();
    auto* p = qobject_cast<loans::PLGTA*>(ui::forms().existing("PLGTA"));
    ASSERT_NE(p, nullptr);
    p->Option1->setChecked(true);
    p->Text3->setText("300");
    p->Command3->click();
    ASSERT_EQ(kode(p), QStringList({"L-300"}));
    // Acts on the current row, which is L-300 as the search left no other.
    p->Command1->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(status2(conn(), "L-300"), "a");
    EXPECT_EQ(kode(p), QStringList({"K-200", "L-100"})) << "the search is dropped";
    ASSERT_EQ(d->model->jumlah(), 2) << "the borrower list is filled again";
    const auto baris = d->baris_tampil();
    ASSERT_EQ(baris.size(), 2u);
    EXPECT_EQ(baris[1].kode, "L-300");
    EXPECT_DOUBLE_EQ(baris[1].bunga, 50000.25);
    // The stored balance includes the interest, and the list shows them apart: 1,250,000.50 -
    // 50,000.25 = 1,200,000.25. The next check shows that the stored balance itself did not
    // change.
    EXPECT_DOUBLE_EQ(baris[1].pokok, 1200000.25);
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT pinjaman FROM pelanggan WHERE kode = 'L-300'").toDouble(), 1250000.50);
    EXPECT_EQ(conn().scalar("SELECT Status FROM pelanggan WHERE kode = 'L-300'").toString(), "p");
}

TEST_F(PlgtaTest, AFailedOrEmptyReactivationSaysTidakAdaDataAndChangesNothing) {
    auto* p = buka();
    ASSERT_NE(p, nullptr);
    // A status that is neither active nor inactive empties the list but keeps the three rows, so
    // they can be counted afterwards and then restored.
    conn().execute("UPDATE pelanggan SET status2 = 'x' WHERE status2 = 'ta'");
    p->isi_data();
    ASSERT_EQ(p->model->rowCount(), 0);
    p->Command1->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !");
    EXPECT_EQ(prompter_.last().title, "");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan WHERE status2 = 'x'").toInt(), 3);
    // Called without the form, an unknown code is refused with an exception; it does not pass
    // silently as an update of no rows.
    EXPECT_THROW(loans::aktifkan_pinjaman(conn(), "TIDAK-ADA"), core::UserError);

    // A write that fails leaves the loan inactive and says the same.
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE status2 = 'x'");
    // The list must be filled again before the click, so that K-200 is current and the write is
    // really attempted. Updates are blocked only after the rows have been restored, as that
    // restore is an update itself.
    p->isi_data();
    test::tahan(conn(), "pelanggan", "UPDATE");
    prompter_.clear();
    p->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !");
    EXPECT_EQ(status2(conn(), "K-200"), "ta");
    EXPECT_EQ(kode(p).size(), 3);
}

TEST_F(PlgtaTest, ExcelWritesTheInactiveLoans) {
    QString dibuka;
    // Takes the place of opening the workbook: it notes the path and reports success. It has to be
    // set before the button is clicked.
    ledger::report::set_pembuka_excel([&](const QString& path) {
        dibuka = path;
        return true;
    });
    auto* p = buka();
    ASSERT_NE(p, nullptr);
    p->btnexcel->click();
    EXPECT_TRUE(prompter_.shown.empty());
    // A missing file has size 0 as well, so this one check covers both existence and content. The
    // file is then removed, as the export leaves it on disk.
    EXPECT_GT(QFile(dibuka).size(), 0);
    QFile::remove(dibuka);
}

}  // namespace
}  // namespace plgta_test
