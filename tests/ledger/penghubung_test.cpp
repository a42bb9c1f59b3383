// Linking accounts: the set-up check, the saves of the tabs and the mark of the
// surplus account.
#include "core/error.h"
#include "ledger/hubung_form.h"
#include "ledger/penghubung.h"
#include "ledger/pilih_perkiraan_form.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace penghubung_test {
namespace {

using ledger::Hubung;

// Fixture for driving the form through its own widgets: a test sets fields and clicks buttons,
// then checks both the messages collected in prompter_ and the rows left in the sample database.
class HubungTest : public test::SampleTest {
protected:
    Hubung* form() { return ui::forms().open_as<Hubung>("Hubung"); }
    // Keeps the texts in the order they were shown, so one comparison covers which messages
    // appeared, how many and in what sequence.
    QStringList shown() const {
        QStringList out;
        for (const auto& s : prompter_.shown) out << s.text;
        return out;
    }
};

const QString kTidakAdaMasalah = "Tidak ada masalah pada setup perkiraan penghubung !";

TEST_F(HubungTest, SetUpCheck) {
    // Each entry pairs one change to the sample with the full sequence of messages expected; a
    // null sql leaves the sample untouched. An empty link ends the check with its single message,
    // while the other cases all finish on kTidakAdaMasalah.
    const struct {
        const char* sql;  // what breaks the set-up
        QStringList messages;
    } cases[] = {
        {nullptr, {kTidakAdaMasalah}},
        {"DELETE FROM coa WHERE perkiraan = '01.1101'", {"Ada masalah pada setup KAS !", kTidakAdaMasalah}},
        {"DELETE FROM coa WHERE perkiraan = '03.1102'", {kTidakAdaMasalah}},  // 'ag' is not checked
        {"UPDATE penghubung SET perkiraan = 'X' WHERE kode IN ('bkb', 'rl')",
         {"Ada masalah pada setup SIMPANAN !", "Ada masalah pada setup RUGI LABA !", kTidakAdaMasalah}},
        {"UPDATE penghubung SET perkiraan = NULL WHERE kode = 'umj'", {"Masih ada yang kosong !"}},
    };
    for (const auto& c : cases) {
        // Nothing commits this transaction, so the end of the loop body undoes the change. Without
        // it, the 01.1101 deleted in the second case would still be missing in the later ones.
        db::Transaction tx(conn());  // each case on the sample as it came
        if (c.sql) conn().execute(c.sql);
        // The prompter accumulates messages across clicks; clearing it leaves just those of the
        // current case for shown().
        prompter_.clear();
        form()->Command5->click();
        EXPECT_EQ(shown(), c.messages) << (c.sql ? c.sql : "");
        for (const auto& s : prompter_.shown) EXPECT_EQ(s.title, "Pesan");
    }
}

TEST_F(HubungTest, SavingTheSurplusAccountMovesTheMark) {
    auto* f = form();
    f->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(f->t15->text(), "03.1302");
    EXPECT_EQ(f->t16->text(), "SHU Tahun Berjalan");
    f->t15->setText("03.1301");
    f->t16->setText("SHU Tahun Lalu");
    f->Command14->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan!");
    EXPECT_EQ(ledger::baca_penghubung(conn(), "rl")->perkiraan, "03.1301");
    // Collects every account marked 'd' instead of looking up the new one, so a mark left behind
    // on 03.1302 would fail the comparison too.
    auto q = conn().query("SELECT perkiraan FROM coa WHERE kode2 = 'd'");
    QStringList d;
    while (q.next()) d << q.text("perkiraan");
    EXPECT_EQ(d, QStringList{"03.1301"});
    // The former surplus account goes back to '1', while the marks of accounts outside the change,
    // such as the 'a' of 04.1101, must survive.
    EXPECT_EQ(conn().scalar("SELECT kode2 FROM coa WHERE perkiraan = '03.1302'").toString(), "1");
    EXPECT_EQ(conn().scalar("SELECT kode2 FROM coa WHERE perkiraan = '04.1101'").toString(), "a");
    EXPECT_EQ(conn().scalar("SELECT kode2 FROM coa WHERE perkiraan = '03.1000'").toString(), "1");

    // An account that is not a MODAL detail account fails the save and changes nothing.
    f->t15->setText("04.1101");
    // The description is still filled in, so it is the account that makes this save fail, not the
    // check for blanks.
    f->Command14->click();
    EXPECT_EQ(prompter_.lastText(), "Proses penyimpanan gagal!");
    EXPECT_EQ(ledger::baca_penghubung(conn(), "rl")->perkiraan, "03.1301");
    EXPECT_EQ(conn().scalar("SELECT kode2 FROM coa WHERE perkiraan = '03.1301'").toString(), "d");

    // One blank field is enough for the refusal. The unsuitable 04.1101 is still in t15, so the
    // blank check has to come before the account is tried.
    f->t16->clear();
    f->Command14->click();
    EXPECT_EQ(prompter_.lastText(), "Masih ada data yang belum diisi!");
}

TEST_F(HubungTest, SimpananTabAddsAMissingPrincipalShareRow) {
    conn().execute("DELETE FROM penghubung WHERE kode = 'sp'");
    auto* f = form();
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->T1->text(), "02.1101");
    EXPECT_TRUE(f->Text10->text().isEmpty());
    EXPECT_TRUE(f->Text11->text().isEmpty());
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Masih ada data yang belum diisi!");
    EXPECT_FALSE(ledger::baca_penghubung(conn(), "sp"));

    f->Text10->setText("03.1101");
    f->Text11->setText("Simpanan Pokok");
    // The dot is a thousands separator: "25.000" is stored as 25000 in tambahan2, not as 25.
    f->Text7->setText("25.000");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan!");
    EXPECT_EQ(ledger::baca_penghubung(conn(), "sp")->deskripsi, "Simpanan Pokok");
    EXPECT_EQ(conn().scalar("SELECT Nilai FROM tambahan2 WHERE kode = 'sw'").toDouble(), 25000.0);

    // The other tabs add no row: a missing one fails the save.
    conn().execute("DELETE FROM penghubung WHERE kode = 'bg'");
    f->SSTab1->setCurrentIndex(2);
    // The fields are filled so that the save gets past the blank check and reaches the missing
    // 'bg' row.
    f->Text5->setText("01.1301");
    f->Text6->setText("Piutang Bunga Pinjaman");
    f->Text1->setText("01.1202");
    f->Command9->click();
    EXPECT_EQ(prompter_.lastText(), "Proses penyimpanan gagal!");
    EXPECT_EQ(ledger::baca_penghubung(conn(), "bkj")->perkiraan, "01.1201");  // rolled back with the rest
}

TEST_F(HubungTest, PickerButtonsFillTheirRole) {
    auto* f = form();
    f->Command8->click();
    auto* p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    ASSERT_TRUE(p);
    bool rl = false;
    // The standard list must leave out the current surplus account, 03.1302.
    for (const auto& a : p->model->rows()) rl = rl || a.perkiraan == "03.1302";
    EXPECT_FALSE(rl);
    p->Text3->setText("Kas Kecil");
    p->Command53->click();
    // With exactly one match, the choice made by cmdpilih below is unambiguous.
    ASSERT_EQ(p->model->rows().size(), 1u);
    p->cmdpilih->click();
    EXPECT_EQ(f->t5->text(), "01.1102");
    EXPECT_EQ(f->t6->text(), "Kas Kecil");
    // A choice hides the picker but keeps it registered, so existing() still returns it here.
    EXPECT_FALSE(ui::forms().existing("Dperkiraan_sok")->isVisible());

    f->SSTab1->setCurrentIndex(3);
    f->Command6->click();
    p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    QStringList modal;
    for (const auto& a : p->model->rows()) modal << a.perkiraan;
    // This button offers the MODAL detail accounts, and here 03.1302 is included, since this tab
    // is where the surplus account is chosen.
    EXPECT_EQ(modal, (QStringList{"03.1101", "03.1102", "03.1201", "03.1202", "03.1203", "03.1301", "03.1302"}));
}

TEST_F(HubungTest, UndatedJournalLinesTakeTheirHeadersDate) {
    conn().exec("CREATE TABLE IF NOT EXISTS hjurnal (id INTEGER PRIMARY KEY, nomor TEXT, tanggal TEXT)");
    conn().exec("CREATE TABLE IF NOT EXISTS djurnal (id INTEGER PRIMARY KEY, nomor TEXT, tanggal TEXT, perkiraan TEXT)");
    conn().execute("INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL1', '2024-02-01')");
    // Three situations: an undated line with a header, a line whose own date differs from its
    // header's, and an undated line whose number GL2 has no header.
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan) VALUES ('GL1', NULL, '01.1101'), "
                   "('GL1', '2024-01-31', '04.1101'), ('GL2', NULL, '01.1101')");
    auto* f = form();
    EXPECT_TRUE(f->Command16->isHidden());
    // The button stays hidden until the form receives a space key press, so the event is sent to
    // the form itself.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(f, &space);
    EXPECT_FALSE(f->Command16->isHidden());
    f->Command16->click();
    EXPECT_EQ(prompter_.lastText(), "sudah");
    // COALESCE turns a date that is still NULL into "-", which makes it visible in the comparison.
    auto q = conn().query("SELECT COALESCE(tanggal, '-') AS t FROM djurnal ORDER BY id");
    QStringList t;
    while (q.next()) t << q.text("t");
    // The first line takes 2024-02-01 from GL1, the second keeps its own 2024-01-31, and the GL2
    // line stays undated.
    EXPECT_EQ(t, (QStringList{"2024-02-01", "2024-01-31", "-"}));
}

}  // namespace
}  // namespace penghubung_test
