// The member lists: rights of the logged-in user, searches, deleting, the
// duplicate-number report, reactivation and the Excel sheets as data.
#include "core/error.h"
#include "core/session.h"
#include "ledger/report/excel.h"
#include "members/daftar.h"
#include "members/danggota_form.h"
#include "members/isianggota_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace daftar_test {
namespace {

using members::BarisDaftar;

// Seeds a database with five members and then drives the member lists from two sides: the query
// functions directly, and the DAnggota and DAnggotaTA windows with the real models behind them.
// Four of the members are active and 912 is inactive, so the counts 4 and 1 recur in the tests.
// The names carry a quote, a percent sign and an underscore on purpose, to test what a search does
// with them. The windows come from the shared form registry, and messages and questions go through
// the prompter, which has to hold its answer before the click that asks.
class DaftarTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        test::Anggota(conn(), "012").nama("Siti O'Hara").sektor("GURU").simpan();
        test::Anggota(conn(), "120").nama("Budi 100%").sektor("PASAR").simpan();
        test::Anggota(conn(), "A12").nama("Agus_W").sektor("GURU").simpan();
        test::Anggota(conn(), "B-7").nama("Dewi").sektor("GURU").simpan();
        test::Anggota(conn(), "912").nama("Tono").status2("ta").simpan();
    }
    void TearDown() override {
        // The opener set in the sheet test captures a local variable by reference, so it must not
        // outlive that test.
        ledger::report::set_pembuka_excel(nullptr);
        DbTest::TearDown();
    }
};

// Each case is a search text, whether it looks in the name or the number, and the numbers expected
// in list order.
TEST_F(DaftarTest, SearchesFindTheTextAnywhereAmongActiveMembers) {
    const struct {
        const char* teks;
        bool nama;
        QStringList harap;
    } cases[] = {
        {"12", false, {"012", "120", "A12"}},  // the inactive 912 is left out
        {" a12 ", false, {"A12"}},
        {"o'h", true, {"012"}},                 // a quote is a plain character
        {"%", false, {"012", "120", "A12", "B-7"}},
        {"_", true, {"012", "120", "A12", "B-7"}},
        {"100%", true, {"120"}},
        {"ton", true, {}},
    };
    // "12" sits at the end of 012 and A12 and at the start of 120, so all three match. "%" and "_"
    // act as wildcards and bring back every active member, though only one name has an underscore.
    // "ton" fits only the inactive Tono and finds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(test::kode_baris(members::cari_anggota(conn(), c.teks, c.nama)), c.harap) << c.teks;
    // 012, 120 and A12 hold a "1" as well; only 912 may come back, because this search covers the
    // inactive members.
    EXPECT_EQ(test::kode_baris(members::cari_anggota_ta(conn(), "1", false)), QStringList{"912"});
    // The sector is matched whatever its case. No sector at all (nullopt) means every active
    // member.
    EXPECT_EQ(test::kode_baris(members::daftar_anggota(conn(), QString("guru"))), (QStringList{"012", "A12", "B-7"}));
    EXPECT_EQ(test::kode_baris(members::daftar_anggota(conn(), std::nullopt)).size(), 4);
}

TEST_F(DaftarTest, ButtonsFollowRight64OfTheLoggedInUserNotTheFirstUserRow) {
    for (const bool hak : {false, true}) {
        // Rights count from 1 and the string from 0, so right 64 is flag[63].
        QString flag(68, QLatin1Char('1'));
        if (!hak) flag[63] = QLatin1Char('0');
        masuk("02", "KASIR", flag);
        // Every stored user row gets the opposite of the session's right. A check that read the
        // table instead of the logged-in user would fail in both passes.
        conn().execute("UPDATE user1 SET Flag = ?", {hak ? QString(68, '0') : QString(68, '1')});
        // Both windows must go, so that the second pass builds the list with the new right and
        // finds no entry form left from before.
        ui::forms().closeAll();
        auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
        ASSERT_NE(d, nullptr);
        for (QPushButton* b : {d->Command1, d->Command3, d->Command2}) EXPECT_EQ(b->isEnabled(), hak) << hak;
        emit d->flexgrid->doubleClicked(d->model->index(0, 1));
        EXPECT_EQ(ui::forms().existing("IsiAnggota") != nullptr, hak) << "the double-click edits only with the right";
    }
}

TEST_F(DaftarTest, TheListOpensEditsAndRefreshes) {
    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    ASSERT_NE(d, nullptr);
    // Text4 shows the number of rows listed: the four active members, without 912.
    EXPECT_EQ(d->Text4->text(), "4");
    EXPECT_TRUE(d->flexgrid->isColumnHidden(0));
    EXPECT_EQ(d->model->headerData(3, Qt::Horizontal).toString(), "Tgl.Masuk");
    EXPECT_EQ(d->model->nilai(0, 3).toString(), "09/01/2023");

    // GURU has 012, A12 and B-7, hence 3 rows. The failed search further down must leave exactly
    // these.
    d->Option9->setChecked(true);
    d->btntampil->click();
    EXPECT_EQ(d->Text4->text(), "3") << "the first sector, GURU";

    d->Text1->setText("zzz");
    d->Command6->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(d->Text4->text(), "3") << "the list stays as it was";
    // Lower case on purpose: "b-" still finds B-7 by its number.
    d->Text1->setText("b-");
    d->Command6->click();
    EXPECT_EQ(d->Text4->text(), "1");

    // The index uses column 1 because column 0 is hidden; Command3 edits the member of the current
    // row.
    d->flexgrid->setCurrentIndex(d->model->index(0, 1));
    d->Command3->click();
    auto* f = qobject_cast<members::IsiAnggota*>(ui::forms().existing("IsiAnggota"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Text1->text(), "B-7");
    f->Text2->setText("Dewi Baru");
    // The answer has to be queued before the click, since the update asks its question at once.
    prompter_.answer(false);
    f->Command5->click();
    // Before the update the list held only B-7 from the search. Row 0 is 012 again because the
    // refill loads the whole list.
    EXPECT_EQ(d->model->nilai(0, 1).toString(), "012") << "the update refilled the list";
}

// Three separate reasons to refuse: 012 has status p, 120 has a savings account, A12 has a loan.
TEST_F(DaftarTest, DeleteIsRefusedForStatusPAndForAMemberWithAnAccount) {
    conn().execute("UPDATE anggota SET Status = 'p' WHERE NoAng = '012'");
    test::simpanan(conn(), "S-1", "120");
    // The loan is inactive and spells the number in lower case, yet it still blocks the deletion
    // of A12.
    test::pinjaman(conn(), "P-1", "a12", "2024-01-01", 1000, "01.Lancar", "ta");
    for (const char* n : {"012", "120", "A12"}) {
        try {
            members::hapus_anggota(conn(), n);
            // Reached only if no exception came; without it a deletion that went through would
            // pass unnoticed.
            ADD_FAILURE() << "deleted " << n;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), " Tidak boleh dihapus");
        }
    }
    // The number is matched whatever its case. A number that is not there gives false and no
    // exception.
    EXPECT_TRUE(members::hapus_anggota(conn(), "b-7"));
    EXPECT_FALSE(members::hapus_anggota(conn(), "B-7")) << "already gone";
    // Five seeded less B-7; the inactive 912 counts here, but not in the list's 3 below.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM anggota").toInt(), 4);

    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    d->flexgrid->setCurrentIndex(d->model->index(0, 1));  // 012, protected
    // Yes to the question, so that the refusal comes from the delete itself and not from a
    // declined confirmation.
    prompter_.answer(true);
    d->Command2->click();
    EXPECT_EQ(prompter_.lastText(), " Tidak boleh dihapus");
    EXPECT_EQ(d->Text4->text(), "3");
}

TEST_F(DaftarTest, DuplicateNumbersOfOldDataAreReportedOncePerRepeatedRow) {
    // The index forbids repeated numbers, so it has to go before the duplicate rows can be
    // inserted.
    conn().exec("DROP INDEX \"anggota_NoAng\"");
    test::Anggota(conn(), "120").simpan();
    test::Anggota(conn(), "A12").status2("ta").simpan();
    test::Anggota(conn(), "a12").simpan();
    // 120 is there twice and gives one repeat; A12 is there three times, counting the inactive row
    // and the lower-case one, and gives two: 1 + 2 = 3.
    EXPECT_EQ(members::nomor_ganda(conn()).size(), 3);

    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    EXPECT_TRUE(d->Command9->isHidden());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // Command9 stays hidden until Label2 is double-clicked. sendEvent delivers the event at once,
    // so the result can be checked on the next line.
    QApplication::sendEvent(d->Label2, &dbl);
    EXPECT_FALSE(d->Command9->isHidden());
    // Drops earlier messages so that only those of the report are counted.
    prompter_.clear();
    d->Command9->click();
    QStringList teks;
    for (const auto& s : prompter_.shown) teks << s.text;
    ASSERT_EQ(teks.size(), 3);
    EXPECT_EQ(teks[0], "Cek Kode : 120");
    // Compared without case, as the repeated rows are spelled both A12 and a12.
    EXPECT_TRUE(teks[1].startsWith("Cek Kode : A12", Qt::CaseInsensitive));
    EXPECT_TRUE(d->Command9->isHidden());
}

TEST_F(DaftarTest, AReactivatedMemberIsBackInTheList) {
    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    d->Command4->click();
    auto* ta = qobject_cast<members::DAnggotaTA*>(ui::forms().existing("DAnggotaTA"));
    ASSERT_NE(ta, nullptr);
    ASSERT_EQ(ta->model->jumlah(), 1);
    ta->flexgrid->setCurrentIndex(ta->model->index(0, 1));
    ta->Command1->click();
    EXPECT_EQ(ta->model->jumlah(), 0);
    // 4 active members and the reactivated 912; the open list refreshes itself without a click.
    EXPECT_EQ(d->Text4->text(), "5");
    // Reactivating asks no question and shows no message when it succeeds.
    EXPECT_TRUE(prompter_.shown.empty());

    ta->Command1->click();  // an empty list
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !");
    EXPECT_EQ(prompter_.last().title, "");
}

TEST_F(DaftarTest, TheSheetsAsData) {
    conn().execute("UPDATE anggota SET link = 'SD 1', pekerjaan = 'PNS', sex = 'P' WHERE NoAng = '012'");
    const auto l = members::lembar_anggota(conn(), true, std::nullopt);
    QStringList judul;
    std::vector<double> lebar;
    for (const auto& k : l.kolom) {
        judul << k.judul;
        lebar.push_back(k.lebar);
        // Every column is text, so a number such as 012 keeps its leading zero in the sheet.
        EXPECT_EQ(k.jenis, ledger::report::JenisSel::Teks);
    }
    EXPECT_EQ(judul, (QStringList{"No. Anggota", "Nama", "Tanggal Registrasi", "Sektor", "Sub Sektor", "Alamat",
                                  "Pekerjaan", "Jenis Kelamin"}));
    EXPECT_EQ(lebar, (std::vector<double>{15, 15, 20, 20, 20, 30, 20, 30}));
    EXPECT_EQ(l.lebar_judul, 9);
    EXPECT_FALSE(l.total);
    ASSERT_EQ(l.baris.size(), 4u);
    // The values follow the order of the headings; "-" is the address this member was seeded with.
    EXPECT_EQ(l.baris[0], (QVariantList{"012", "Siti O'Hara", "09/01/2023", "GURU", "SD 1", "-", "PNS", "P"}));

    // An empty sector is a filter that matches nobody, unlike nullopt, which sets no filter.
    EXPECT_TRUE(members::lembar_anggota(conn(), true, QString()).baris.empty()) << "an empty sector: headings only";
    const auto ta = members::lembar_anggota(conn(), false, std::nullopt);
    ASSERT_EQ(ta.baris.size(), 1u);
    EXPECT_EQ(ta.baris[0][0].toString(), "912");

    // The list's button hands the workbook to the opener.
    QString dibuka;
    // Takes the place of the real opener, so no spreadsheet program starts and the path can be
    // checked.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka = p;
        return true;
    });
    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    d->btnexcel->click();
    EXPECT_TRUE(dibuka.endsWith(".xlsx"));
    EXPECT_TRUE(QFile::exists(dibuka));
    // The export leaves its workbook on disk, so the test removes it.
    QFile::remove(dibuka);
}

}  // namespace
}  // namespace daftar_test
