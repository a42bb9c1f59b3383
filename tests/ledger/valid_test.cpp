// Reconciliation marks: which lines are listed, and marking exactly the
// ticked ones, whole or not at all, under the save lock.
#include "core/error.h"
#include "core/format.h"
#include "core/simpan.h"
#include "ledger/jurnal.h"
#include "ledger/valid.h"
#include "ledger/valid_form.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class ValidTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
        // Kas lines from 29 Feb to 1 Apr; one already reconciled; one on another account.
        jurnal("GL1", QDate(2024, 2, 29), 10);
        jurnal("GL2", QDate(2024, 3, 1), 20);
        jurnal("GL3", QDate(2024, 3, 15), 30);
        jurnal("GL4", QDate(2024, 3, 31), 40);
        jurnal("GL5", QDate(2024, 4, 1), 50);
        jurnal("GL6", QDate(2024, 3, 10), 60);
        conn().execute("UPDATE djurnal SET valid = 'Sudah' WHERE nomor = 'GL6' AND perkiraan = '01.1101'");
        // Two lines on the account in one journal.
        ledger::catat_jurnal(conn(), {"GL7", QDate(2024, 3, 20), "R7", "dua baris", 0, "kas", {}},
                             {{"01.1101", "Kas", 70, 0}, {"01.1101", "Kas", 0, 5}, {"04.1101", "Bunga", 0, 65}});
    }
    void jurnal(const QString& nomor, const QDate& tgl, double n) {
        ledger::catat_jurnal(conn(), {nomor, tgl, "R" + nomor, "ket " + nomor, n, "kas", {}},
                             {{"01.1101", "Kas", n, 0}, {"04.1101", "Bunga", 0, n}});
    }
    std::vector<ledger::BarisValid> maret() {
        return ledger::baris_belum_valid(conn(), "01.1101", QDate(2024, 3, 1), QDate(2024, 3, 31));
    }
    QStringList belum() {
        QStringList out;
        for (const auto& b : maret()) out << b.nomor + "/" + QString::number(b.debet + b.kredit);
        return out;
    }
    QStringList sudah() {
        QStringList out;
        auto q = conn().query("SELECT nomor, debet + kredit AS n FROM djurnal WHERE valid = 'Sudah' ORDER BY id");
        while (q.next()) out << q.text("nomor") + "/" + QString::number(q.number("n"));
        return out;
    }
};

TEST_F(ValidTest, ListsTheUnreconciledLinesOfTheAccountAndPeriod) {
    EXPECT_EQ(belum(), QStringList({"GL2/20", "GL3/30", "GL7/70", "GL7/5", "GL4/40"}));
    const auto rows = maret();
    EXPECT_EQ(rows[0].tanggal, "2024-03-01");
    EXPECT_EQ(rows[0].no_ref, "RGL2");
    EXPECT_EQ(rows[0].keterangan, "ket GL2");
    EXPECT_EQ(rows[0].debet, 20);
    EXPECT_EQ(rows[3].kredit, 5);
    EXPECT_TRUE(ledger::baris_belum_valid(conn(), "99.9999", QDate(2024, 1, 1), QDate(2024, 12, 31)).empty());
    EXPECT_EQ(ledger::baris_belum_valid(conn(), "01.1101", QDate(2024, 3, 15), QDate(2024, 3, 15)).size(), 1u);
}

TEST_F(ValidTest, MarksExactlyTheTickedLines) {
    const auto rows = maret();
    ASSERT_EQ(rows.size(), 5u);
    // The first of March, one of the two lines of GL7, and the thirty-first.
    ledger::tandai_valid(conn(), "01.1101", {rows[0].id, rows[3].id, rows[4].id});
    EXPECT_EQ(sudah(), QStringList({"GL2/20", "GL4/40", "GL6/60", "GL7/5"}));
    EXPECT_EQ(belum(), QStringList({"GL3/30", "GL7/70"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal WHERE valid = 'Sudah'").toInt(), 4);
    EXPECT_EQ(conn().scalar("SELECT valid FROM djurnal WHERE nomor = 'GL1' AND perkiraan = '01.1101'").toString(),
              "Belum");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal WHERE perkiraan = '04.1101' AND valid = 'Sudah'").toInt(), 0);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(ValidTest, ALineMarkedElsewhereFailsTheWholeRunAndKeepsTheLock) {
    const auto rows = maret();
    auto lain = test::buka_lagi(conn());
    lain->execute("UPDATE djurnal SET valid = 'Sudah' WHERE id = ?", {rows[1].id});
    try {
        ledger::tandai_valid(conn(), "01.1101", {rows[0].id, rows[1].id});
        ADD_FAILURE() << "no failure";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Ada kesalahan Proses ...");
        EXPECT_EQ(e.icon(), ui::Icon::Critical);
    }
    EXPECT_EQ(belum(), QStringList({"GL2/20", "GL7/70", "GL7/5", "GL4/40"})) << "nothing half-marked";
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn())) << "left taken until the reset";
    // And while it is taken nobody marks.
    try {
        ledger::tandai_valid(conn(), "01.1101", {rows[0].id});
        ADD_FAILURE() << "marked under the lock";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    EXPECT_EQ(belum().size(), 4);
}

TEST_F(ValidTest, FormListsMarksAndRefills) {
    auto* f = ui::forms().open_as<ledger::valid>("valid");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Rekonsiliasi Perkiraan");
    EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);
    f->DTPicker2->setDate(QDate(2024, 3, 1));
    f->DTPicker1->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(f->Text1->text(), "01/03/2024");
    f->txtkode->setText("01.1101");
    ASSERT_EQ(f->ListView1->topLevelItemCount(), 5);
    EXPECT_EQ(f->ListView1->topLevelItem(0)->text(1), "GL2");
    EXPECT_EQ(f->ListView1->topLevelItem(0)->text(2), "RGL2");
    f->ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);  // GL3
    f->ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);  // GL7, 70
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty());
    QStringList tersisa;
    for (int i = 0; i < f->ListView1->topLevelItemCount(); ++i)
        tersisa << f->ListView1->topLevelItem(i)->text(1) + "/" + f->ListView1->topLevelItem(i)->text(4);
    EXPECT_EQ(belum(), QStringList({"GL2/20", "GL7/5", "GL4/40"}));
    EXPECT_EQ(tersisa, QStringList({"GL2/" + core::format_angka(20), "GL7/" + core::format_angka(0),
                                    "GL4/" + core::format_angka(40)}));

    // Under another workstation's save: the lock message, nothing marked.
    core::ambil_kunci_simpan(*test::buka_lagi(conn()));
    f->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_kunci_simpan());
    EXPECT_EQ(belum().size(), 3);
}

}  // namespace
