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
#include "ui/tanggal.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

namespace valid_test {
namespace {

// Checks how journal lines on one account are listed for reconciliation and marked as reconciled,
// first through the ledger functions and then through the form. The set-up seeds journals around
// March 2024 for cash account 01.1101. A test reads the open lines with maret(), hands the chosen
// ids to tandai_valid, or ticks rows in the form, and then reads the table again through belum()
// and sudah(). The ids tie a listed line to its mark, since a journal number can stand on several
// lines. The save lock decides whether a marking may start, and one test leaves it taken on
// purpose.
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
        // Marks the cash side of GL6 alone. Its 04.1101 line stays open, so the later count of
        // reconciled 04.1101 lines can expect 0.
        conn().execute("UPDATE djurnal SET valid = 'Sudah' WHERE nomor = 'GL6' AND perkiraan = '01.1101'");
        // Two lines on the account in one journal.
        ledger::catat_jurnal(conn(), {"GL7", QDate(2024, 3, 20), "R7", "dua baris", 0, "kas", {}},
                             {{"01.1101", "Kas", 70, 0}, {"01.1101", "Kas", 0, 5}, {"04.1101", "Bunga", 0, 65}});
    }
    // Posts n as a debit to cash against a credit to 04.1101, so each call adds one line to the
    // account under test and one that must stay out of the list.
    void jurnal(const QString& nomor, const QDate& tgl, double n) {
        ledger::catat_jurnal(conn(), {nomor, tgl, "R" + nomor, "ket " + nomor, n, "kas", {}},
                             {{"01.1101", "Kas", n, 0}, {"04.1101", "Bunga", 0, n}});
    }
    // Both dates belong to the period: GL2 of 1 March and GL4 of 31 March are listed, GL1 of 29
    // February and GL5 of 1 April are not.
    std::vector<ledger::BarisValid> maret() {
        return ledger::baris_belum_valid(conn(), "01.1101", QDate(2024, 3, 1), QDate(2024, 3, 31));
    }
    // Debit plus credit gives the amount, because each seeded line has 0 on one side: the credit
    // line of GL7 reads "GL7/5".
    QStringList belum() {
        QStringList out;
        for (const auto& b : maret()) out << b.nomor + "/" + QString::number(b.debet + b.kredit);
        return out;
    }
    static QString teks(QAbstractItemModel* m, int baris, int kolom) { return m->index(baris, kolom).data().toString(); }
    static void centang(QAbstractItemModel* m, int baris) { m->setData(m->index(baris, 0), Qt::Checked, Qt::CheckStateRole); }
    // Looks at the whole table, with no account or period, so a mark on a wrong line shows up too.
    // The order is by id: GL4 comes before GL7 here, while belum() puts GL7 of 20 March before GL4
    // of 31 March.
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
    // A period of one day still finds that day's line, GL3 of 15 March.
    EXPECT_EQ(ledger::baris_belum_valid(conn(), "01.1101", QDate(2024, 3, 15), QDate(2024, 3, 15)).size(), 1u);
}

// Numbers repeat (the counter runs from 00001 again after 99999): a second
// GL2, of 25 March, 80 into cash. Its line shows its own journal's reference
// and description, not those of the GL2 of 1 March.
TEST_F(ValidTest, ALineShowsTheHeaderOfItsOwnDay) {
    ledger::catat_jurnal(conn(), {"GL2", QDate(2024, 3, 25), "R-ULANG", "ket ulang", 80, "kas", {}},
                         {{"01.1101", "Kas", 80, 0}, {"04.1101", "Bunga", 0, 80}});
    const auto rows = ledger::baris_belum_valid(conn(), "01.1101", QDate(2024, 3, 25), QDate(2024, 3, 25));
    // The size matters as much as the texts: joined to headers by number alone, this one line
    // would come back twice, once for each GL2.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].no_ref, "R-ULANG");
    EXPECT_EQ(rows[0].keterangan, "ket ulang");
}

TEST_F(ValidTest, MarksExactlyTheTickedLines) {
    const auto rows = maret();
    // Stops the test here on a wrong size, since the ids below are taken by position up to
    // rows[4].
    ASSERT_EQ(rows.size(), 5u);
    // The first of March, one of the two lines of GL7, and the thirty-first.
    ledger::tandai_valid(conn(), "01.1101", {rows[0].id, rows[3].id, rows[4].id});
    EXPECT_EQ(sudah(), QStringList({"GL2/20", "GL4/40", "GL6/60", "GL7/5"}));
    EXPECT_EQ(belum(), QStringList({"GL3/30", "GL7/70"}));
    // Three lines ticked plus GL6 from the set-up make 4, counted over all accounts.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal WHERE valid = 'Sudah'").toInt(), 4);
    EXPECT_EQ(conn().scalar("SELECT valid FROM djurnal WHERE nomor = 'GL1' AND perkiraan = '01.1101'").toString(),
              "Belum");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal WHERE perkiraan = '04.1101' AND valid = 'Sudah'").toInt(), 0);
    // A marking that succeeds gives the lock back; the failing run in the next test does not.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(ValidTest, ALineMarkedElsewhereFailsTheWholeRunAndKeepsTheLock) {
    const auto rows = maret();
    auto lain = test::buka_lagi(conn());
    // Marks GL3 through a second connection after the list was read, so rows[1].id is stale by the
    // time it is handed to tandai_valid.
    lain->execute("UPDATE djurnal SET valid = 'Sudah' WHERE id = ?", {rows[1].id});
    try {
        ledger::tandai_valid(conn(), "01.1101", {rows[0].id, rows[1].id});
        ADD_FAILURE() << "no failure";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Ada kesalahan Proses ...");
        EXPECT_EQ(e.icon(), ui::Icon::Critical);
    }
    // GL2 came first in the failed call and is still open, so its mark was undone. GL3 is missing
    // only because the other connection marked it.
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
    QAbstractItemModel* m = f->ListView1->model();
    EXPECT_EQ(m->rowCount(), 0);
    // DTPicker2 holds the start of the period and DTPicker1 its end. With the dates in place,
    // entering the account code is enough to fill the list; no button is pressed.
    f->DTPicker2->setDate(QDate(2024, 3, 1));
    f->DTPicker1->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(f->Text1->text(), "01/03/2024");
    f->txtkode->setText("01.1101");
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_EQ(teks(m, 0, 0), "01/03/2024");
    EXPECT_EQ(teks(m, 0, 1), "GL2");
    EXPECT_EQ(teks(m, 0, 2), "RGL2");
    EXPECT_EQ(teks(m, 0, 4), core::format_angka(20));
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    centang(m, 1);  // GL3
    centang(m, 2);  // GL7, 70
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty());
    QStringList tersisa;
    for (int i = 0; i < m->rowCount(); ++i) tersisa << teks(m, i, 1) + "/" + teks(m, i, 4);
    EXPECT_EQ(belum(), QStringList({"GL2/20", "GL7/5", "GL4/40"}));
    // Column 4 shows the debit, so the credit line of GL7 reads 0 here where belum() gives 5.
    EXPECT_EQ(tersisa, QStringList({"GL2/" + core::format_angka(20), "GL7/" + core::format_angka(0),
                                    "GL4/" + core::format_angka(40)}));
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "ticks are lost on a refill";

    // Under another workstation's save: the lock message, nothing marked.
    core::ambil_kunci_simpan(*test::buka_lagi(conn()));
    centang(m, 0);
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_kunci_simpan());
    EXPECT_EQ(belum().size(), 3);
}

// A period longer than a block opens on its first block and reads the rest as
// the list is scrolled: scrolled to its foot again and again it shows every
// unreconciled line once, in posting order (a line whose number two headers
// carry once); a tick on a line survives the blocks read after it and a sort
// by value, and "Valid" marks exactly the ticked lines.
TEST_F(ValidTest, APeriodLongerThanABlockIsReadAsItIsScrolled) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 700; ++i) {
            const QString nomor = QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
            // Since 7 and 31 share no factor, the days run through the whole of March, and
            // neighbouring numbers fall on different days: K0000 on the 1st, K0001 on the 8th.
            const QString tgl = QDate(2024, 3, 1 + (i * 7) % 31).toString(Qt::ISODate);
            conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) VALUES (?, ?, ?, ?, ?)",
                           {nomor, tgl, "R-" + nomor, "Ket " + nomor, 1000 + i});
            conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                           "VALUES (?, ?, '01.1101', '-', ?, 0, 0)",
                           {nomor, tgl, 1000 + i});
        }
        // The line of K0100 is dated 19 March (1 + 700 % 31 = 19), so this header of 9 March
        // shares its number but not its day. It must neither double the line nor lend it its
        // reference.
        conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                       "VALUES ('K0100', '2024-03-09', 'R-lagi', 'Ket lagi', 0)");
        tx.commit();
    }
    const auto semua = maret();
    ASSERT_EQ(semua.size(), 5u + 700u);
    for (const auto& b : semua)
        if (b.nomor == "K0100") EXPECT_EQ(b.no_ref, "R-K0100") << "the first header's";

    auto* f = ui::forms().open_as<ledger::valid>("valid");
    ASSERT_NE(f, nullptr);
    f->resize(900, 600);
    f->DTPicker2->setDate(QDate(2024, 3, 1));
    f->DTPicker1->setDate(QDate(2024, 3, 31));
    f->txtkode->setText("01.1101");
    QCoreApplication::processEvents();
    QAbstractItemModel* m = f->ListView1->model();
    EXPECT_LT(size_t(m->rowCount()), semua.size()) << "the whole period was read to open the list";
    EXPECT_GT(m->rowCount(), 30) << "a screenful at least";
    centang(m, 3);
    // Kept by number because the sort below moves the row.
    const QString dicentang = teks(m, 3, 1);

    QScrollBar* bar = f->ListView1->verticalScrollBar();
    // The limit of 10 rounds makes a list that keeps offering more rows fail at the next check
    // instead of looping for ever.
    for (int i = 0; i < 10 && m->canFetchMore({}); ++i) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(m->canFetchMore({}));
    // Must hold before the loop below, which uses the row number as an index into semua.
    ASSERT_EQ(size_t(m->rowCount()), semua.size());
    for (int r = 0; r < m->rowCount(); ++r) {
        EXPECT_EQ(teks(m, r, 1), semua[size_t(r)].nomor) << r;
        EXPECT_EQ(teks(m, r, 0), ui::tanggal_tampil(semua[size_t(r)].tanggal)) << r;
    }
    // The last line read, ticked; then ordered by amount, largest first.
    centang(m, m->rowCount() - 1);
    const QString terakhir = teks(m, m->rowCount() - 1, 1);
    EXPECT_EQ(m->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The second click turns the order round, largest first. K0699 leads with 1000 + 699 = 1699;
    // compared as text, the 70 of GL7 would stand above it.
    emit f->ListView1->header()->sectionClicked(4);
    emit f->ListView1->header()->sectionClicked(4);
    EXPECT_EQ(teks(m, 0, 1), "K0699");
    int dicentang_n = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) ++dicentang_n;
    EXPECT_EQ(dicentang_n, 2);
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty());
    QStringList sisa;
    for (const auto& b : maret()) sisa << b.nomor;
    EXPECT_EQ(sisa.size(), int(semua.size()) - 2);
    EXPECT_FALSE(sisa.contains(dicentang));
    EXPECT_FALSE(sisa.contains(terakhir));
}

}  // namespace
}  // namespace valid_test
