// The payroll deduction bill as sheet data, the import of one deduction from a
// source database file built here, the reset, and the window that runs them.
#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/setup/database_form.h"
#include "db/open.h"
#include "ledger/report/excel.h"
#include "members/danggota_form.h"
#include "members/tagihan.h"
#include "members/tagihan_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>

namespace tagihan_test {
namespace {

using ledger::report::JenisSel;

// Runs the deduction bill, the import and the reset against a test database, first by calling the
// functions directly and then by clicking through the window. The fixture seeds members with three
// known deduction amounts, and the tests compare those amounts before and after a step to show
// which columns of which members changed. Source files for the import are built as separate
// databases, so that the amounts read and the members written never share a connection. Activity
// runs through all of it: a member with status2 "a" is billed, imported and reset, while one with
// "ta" must come out untouched.
class TagihanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
    }
    // The opener installed by a test captures one of that test's local variables by reference. It
    // is cleared here, before the next test, because a later call would write into a string that
    // no longer exists.
    void TearDown() override {
        ledger::report::set_pembuka_excel(nullptr);
        DbTest::TearDown();
    }

    // A member with its three other deductions.
    void anggota(const QString& NoAng, const QString& status2, double p1, double p2, double p3) {
        test::Anggota(conn(), NoAng).status2(status2).set("potlain", p1).set("potlain2", p2).set("potlain3", p3).simpan();
    }
    // A member that is not found reads as -1 three times. No test stores a negative deduction, so
    // a missing row cannot pass for a real one.
    std::array<double, 3> potongan(const QString& NoAng) {
        auto q = conn().query("SELECT potlain, potlain2, potlain3 FROM anggota WHERE NoAng = ?", {NoAng});
        if (!q.next()) return {-1, -1, -1};
        return {q.number("potlain"), q.number("potlain2"), q.number("potlain3")};
    }
    // The order of the numbers is fixed and has to match the expected list of the import test,
    // which is compared by position. A member added to anggota_import needs a place in both.
    QList<std::array<double, 3>> semua_potongan() {
        QList<std::array<double, 3>> out;
        for (const char* n : {"007", "010", "005", "O'1", "020", "030", "a12"}) out << potongan(n);
        return out;
    }

    // A database file of the program holding loan card lines: customer code
    // and the amount outstanding after the line (null for an empty one).
    QString sumber(const QString& nama, const std::vector<std::pair<QString, QVariant>>& baris,
                   const QString& password = core::password_database(), bool dengan_piutang = true) {
        const QString p = path(nama);
        auto c = db::open(p, password, db::OpenMode::Create);
        // Without dengan_piutang the file is a valid database that lacks the table the import
        // reads. Such a call must pass no lines, because the insert below names piutang in either
        // case.
        c->exec(dengan_piutang ? "CREATE TABLE piutang (id INTEGER PRIMARY KEY, kode_pelanggan TEXT, sisa REAL)"
                               : "CREATE TABLE hutang (id INTEGER PRIMARY KEY, kode_pemasok TEXT, sisa REAL)");
        for (const auto& [kode, sisa] : baris)
            c->execute("INSERT INTO piutang (kode_pelanggan, sisa) VALUES (?, ?)", {kode, sisa});
        return p;
    }

    // The members of the import: 007 with three lines, 010 with none, the
    // inactive 005 with lines, a number with a quote, an empty sum, a sum in
    // cents, and a number the source writes in two letter cases.
    void anggota_import() {
        // The three amounts of each member but a12 differ from one another, so a sum written into
        // the wrong column shows up in the comparison.
        anggota("007", "a", 11, 22, 33);
        anggota("010", "a", 99, 98, 97);
        anggota("005", "ta", 55, 56, 57);
        anggota("O'1", "a", 1, 2, 3);
        anggota("020", "a", 4, 5, 6);
        anggota("030", "a", 7, 8, 9);
        anggota("a12", "a", 0, 0, 0);
    }
    // The default name holds a blank, a single quote and a double quote, so a path pasted
    // unescaped into a statement would break. Code 999 belongs to no member seeded here, so it
    // must neither fail the import nor add to its count.
    QString sumber_import(const QString& nama = "sumber 'lain\" C.db") {
        return sumber(nama, {{"007", 100000.0},
                             {"007", 50000.0},
                             {"007", 0.0},
                             {"005", 777.0},
                             {"O'1", 250.0},
                             {"020", QVariant()},
                             {"030", 100000.10},
                             {"030", 8400000.20},
                             {"030", 1499999.70},
                             {"A12", 1000.10},
                             {"a12", 2000.20},
                             {"999", 123.0}});
    }
};

TEST_F(TagihanTest, TheBillListsActiveMembersWithTheirStoredAmountsAndTheDeductionNames) {
    core::simpan_setelan(conn(), "potlain1", 0, "Koperasi Konsumsi");
    // The key is stored in capitals here and in small letters for the first deduction. Both names
    // must reach the headings, so the lookup may not depend on letter case.
    core::simpan_setelan(conn(), "POTLAIN2", 0, "Arisan");  // 'potlain3' is missing
    // The order is that of the amounts passed to isi below, which are matched to these columns by
    // position; the eighth is the total.
    const char* const kolom[] = {"setwajib", "simpLain", "angspinj", "angsbrg", "potlain", "potlain2", "potlain3",
                                 "kewajiban"};
    auto isi = [&](const QString& NoAng, const QString& sektor, const QString& status2,
                   std::initializer_list<QVariant> jumlah) {
        test::Anggota a(conn(), NoAng);
        a.sektor(sektor).status2(status2).nama("Nama " + NoAng).set("alamat", "Jl. " + NoAng);
        int i = 0;
        for (const QVariant& v : jumlah) a.set(kolom[i++], v);
        a.simpan();
    };
    // 010 is stored before 007, yet the bill must list 007 first, so the rows have to be sorted by
    // member number and not left in the order of entry. The total agrees with its parts: 50,000 +
    // 250,000 + 10,000 = 310,000.
    isi("010", "GURU", "a", {50000.0, 0.0, 250000.0, 0.0, 10000.0, 0.0, 0.0, 310000.0});
    isi("007", "GURU", "a", {50000.0, QVariant(), 1000000.5, 200000.0, 0.0, 25000.0, 0.0, 1275000.5});
    isi("020", "PASAR", "a", {25000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 7500.0, 42500.0});
    // The inactive member carries 99 in every column, so a row of it would stand out at once. It
    // shares the sector GURU with two active members, which lets the sector filter be checked
    // together with the status.
    isi("005", "GURU", "ta", {99.0, 99.0, 99.0, 99.0, 99.0, 99.0, 99.0, 99.0});

    const auto l = members::lembar_tagihan(conn(), std::nullopt);
    QStringList judul;
    std::vector<double> lebar;
    int uang = 0;
    for (const auto& k : l.kolom) {
        judul << k.judul;
        lebar.push_back(k.lebar);
        // The comparison counts as 1 when true, so this adds up the amount columns. Columns H to O
        // are indexes 7 to 14, which makes eight.
        uang += k.jenis == JenisSel::Uang;
    }
    EXPECT_EQ(judul, (QStringList{"No.", "No. Anggota", "Nama", "Sektor", "Sub Sektor", "Pekerjaan", "Alamat",
                                  "Tagihan Simpanan Wajib", "Tagihan Simpanan Sukarela", "Tagihan Angsuran Pinjaman",
                                  "Tagihan Angsuran Barang", "Koperasi Konsumsi", "Arisan", "", "Total"}));
    EXPECT_EQ(lebar, (std::vector<double>{5, 15, 30, 20, 20, 20, 20, 23, 25, 25, 23, 23, 23, 23, 20}));
    EXPECT_EQ(uang, 8) << "columns H to O are amounts, the rest text";
    EXPECT_EQ(l.lebar_judul, 0) << "A1:O1, one heading cell per column";
    EXPECT_TRUE(l.total);
    // An assertion that stops the test, because the rows are indexed right after it.
    ASSERT_EQ(l.baris.size(), 3u);
    EXPECT_EQ(l.baris[0], (QVariantList{"1", "007", "Nama 007", "GURU", "SD NEGERI 1", "PNS", "Jl. 007", 50000.0, 0.0,
                                        1000000.5, 200000.0, 0.0, 25000.0, 0.0, 1275000.5}))
        << "a number keeps its zeros; an amount never written bills as 0";
    EXPECT_EQ(l.baris[1][0], "2");
    EXPECT_EQ(l.baris[1][1], "010");
    EXPECT_EQ(l.baris[2][0], "3");
    EXPECT_EQ(l.baris[2][1], "020");

    const auto guru = members::lembar_tagihan(conn(), QString("GURU"));
    ASSERT_EQ(guru.baris.size(), 2u) << "the inactive 005 of the sector stays out";
    EXPECT_EQ(guru.baris[0][1], "007");
    EXPECT_EQ(guru.baris[1][1], "010");
    EXPECT_TRUE(members::lembar_tagihan(conn(), QString("TANI")).baris.empty());

    // The name is changed after a bill was already built. The next bill must show the new one, so
    // the names have to be read on each call and not kept from the first. Index 12 is column M,
    // the second deduction.
    core::simpan_setelan(conn(), "potlain2", 0, "Iuran Dharma Wanita");
    EXPECT_EQ(members::lembar_tagihan(conn(), std::nullopt).kolom[12].judul, "Iuran Dharma Wanita");
}

TEST_F(TagihanTest, TheListsButtonWritesTheBillAndReportsProgress) {
    // The numbers are padded to four digits, "0000" to "0449". The members carry no status of
    // their own here, and the count of 450 below shows that the default is an active one.
    for (int i = 0; i < 450; ++i) test::Anggota(conn(), QString("%1").arg(i, 4, 10, QChar('0'))).simpan();
    std::vector<int> posisi;
    // The callback need not be called for each member. What is fixed is that the total stays 450,
    // the position never goes back and the last report is 450.
    members::lembar_tagihan(conn(), std::nullopt, [&](int p, int n, const QString&) {
        EXPECT_EQ(n, 450);
        posisi.push_back(p);
    });
    // Has to stop the test when nothing was reported, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(posisi.empty());
    EXPECT_EQ(posisi.back(), 450) << "the last member is always reported";
    EXPECT_TRUE(std::is_sorted(posisi.begin(), posisi.end()));

    QString dibuka;
    // Stands in for opening the sheet, so no spreadsheet program is started. It also yields the
    // path of the file written, which the test needs to check and delete it.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka = p;
        return true;
    });
    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ui::teks_tombol(d->btnexceltg), "Excel Tagihan");
    d->btnexceltg->click();
    EXPECT_TRUE(prompter_.shown.empty());
    ASSERT_TRUE(dibuka.endsWith(".xlsx"));
    EXPECT_GT(QFile(dibuka).size(), 0);
    QFile::remove(dibuka);
    EXPECT_TRUE(d->btnexceltg->isEnabled());
    EXPECT_TRUE(d->P1->isHidden());

    // No member in the chosen sector: the headings and a total row.
    d->Option9->setChecked(true);
    // setEditText has no effect on a combo box that is not editable, so this must come first. The
    // sector "TANI" is then one that no member has.
    d->Combo2->setEditable(true);
    d->Combo2->setEditText("TANI");
    // Emptied so that the path of the first run cannot satisfy the check of the second.
    dibuka.clear();
    d->btnexceltg->click();
    EXPECT_TRUE(dibuka.endsWith(".xlsx"));
    QFile::remove(dibuka);
}

TEST_F(TagihanTest, AnImportWritesEachActiveMembersSumIntoTheChosenColumnOnly) {
    anggota_import();
    const QString src = sumber_import();
    // The 2 selects the middle column, potlain2. The result counts the active members written, not
    // the lines read: 007, 010, O'1, 020, 030 and a12 make 6, including those whose sum is 0.
    EXPECT_EQ(members::import_potongan(conn(), 2, src), 6);
    const QList<std::array<double, 3>> harap = {
        {11, 150000, 33},   // 100,000 + 50,000 + 0
        {99, 0, 97},        // no line: 0, whatever it held
        {55, 56, 57},       // inactive: untouched
        {1, 250, 3},        // a quote in the number is a plain character
        {4, 0, 6},          // only empty amounts: 0
        {7, 10000000, 9},   // 100,000.10 + 8,400,000.20 + 1,499,999.70, to the cent
        {0, 3000.30, 0},    // "A12" and "a12" are the same number
    };
    // The doubles are compared for exact equality. A remainder from adding binary fractions,
    // however small, would fail here, so the sums must be rounded to the cent before they are
    // stored.
    EXPECT_EQ(semua_potongan(), harap);

    EXPECT_EQ(members::import_potongan(conn(), 1, "  " + src + " "), 6) << "blanks around the path are not part of it";
    // The second column still holds the 150,000 of the first import, which shows that importing
    // one deduction leaves the result of another alone.
    EXPECT_EQ(potongan("007"), (std::array<double, 3>{150000, 150000, 33}));
    EXPECT_EQ(potongan("005"), (std::array<double, 3>{55, 56, 57}));

    // The source is only read.
    auto c = db::open(src, core::password_database(), db::OpenMode::Existing);
    // All twelve lines of sumber_import must still be there, those with an empty amount or an
    // unknown code included.
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM piutang").toInt(), 12);
}

TEST_F(TagihanTest, AFailedImportWritesNothing) {
    anggota_import();
    // Taken before any case runs and compared after each one, so a failure that left only part of
    // the members changed would be caught as well.
    const auto sebelum = semua_potongan();
    const struct {
        QString path;
        QString pesan;  // empty: not a UserError
        QString judul;
    } cases[] = {
        {"", "Tanggal dan Database tidak boleh kosong!", "Pesan"},
        {"   ", "Tanggal dan Database tidak boleh kosong!", "Pesan"},
        {sumber("sandi lain.db", {{"007", 5.0}}, "RAHASIA"), "Database tujuan tidak ditemukan !", ""},
        {path("tidak ada.db"), "Database tujuan tidak ditemukan !", ""},
        {dir_.path(), "Database tujuan tidak ditemukan !", ""},
        {sumber("tanpa piutang.db", {}, core::password_database(), false), "", ""},
    };
    // A wrong password, a missing file and a folder in place of a file must give the same text.
    // Only the file without piutang may fail with something other than a UserError, and its empty
    // pesan marks that.
    for (const auto& c : cases) {
        try {
            members::import_potongan(conn(), 1, c.path);
            ADD_FAILURE() << "imported from " << c.path.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), c.pesan) << c.path.toStdString();
            EXPECT_EQ(e.title(), c.judul) << c.path.toStdString();
        } catch (const std::exception&) {
            EXPECT_TRUE(c.pesan.isEmpty()) << c.path.toStdString();
        }
        EXPECT_EQ(semua_potongan(), sebelum) << c.path.toStdString();
    }
}

TEST_F(TagihanTest, TheResetZeroesTheTickedColumnsOfActiveMembers) {
    // Has to run before the members are added: false means there was no active member to reset.
    EXPECT_FALSE(members::reset_potongan(conn(), {true, true, true})) << "no active member";
    anggota("007", "a", 11, 22, 33);
    anggota("010", "a", 99, 98, 97);
    anggota("005", "ta", 55, 56, 57);
    // With nothing ticked the result is still true, because it tells whether active members exist
    // and not whether an amount changed.
    EXPECT_TRUE(members::reset_potongan(conn(), {false, false, false}));
    EXPECT_EQ(potongan("007"), (std::array<double, 3>{11, 22, 33}));
    EXPECT_TRUE(members::reset_potongan(conn(), {true, false, true}));
    EXPECT_EQ(potongan("007"), (std::array<double, 3>{0, 22, 0}));
    EXPECT_EQ(potongan("010"), (std::array<double, 3>{0, 98, 0}));
    EXPECT_EQ(potongan("005"), (std::array<double, 3>{55, 56, 57}));
}

TEST_F(TagihanTest, TheWindowPicksAFileImportsAndResets) {
    core::simpan_setelan(conn(), "potlain1", 0, "Koperasi Konsumsi");
    core::simpan_setelan(conn(), "potlain3", 0, "Arisan");
    anggota_import();
    const QString src = sumber_import("D:\\data\\kop 'x'.db");

    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    ASSERT_NE(d, nullptr);
    // The import window is opened by the button of the member form, so the link between the two is
    // tested along with the window itself.
    d->cmd_trans->click();
    auto* t = qobject_cast<members::TagihanPotongan*>(ui::forms().existing("TagihanPotongan"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Import Data Tagihan Pelanggan");
    EXPECT_EQ(t->Frame6->title(), "Import Data Untuk Tagihan Koperasi Konsumsi");
    EXPECT_EQ(t->Frame2->title(), "Import Data Untuk Tagihan ") << "no 'potlain2' row: an empty name";
    EXPECT_EQ(t->Frame5->title(), "Import Data Untuk Tagihan Arisan");
    // No file is chosen yet, so none of the three imports can be started.
    for (QPushButton* b : {t->Command3, t->Command5, t->Command1}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(t->P1->isHidden());

    // The chooser hands its path to the box of the deduction it serves.
    t->Command4->click();
    EXPECT_EQ(t->mode_pilih(), "Potongan3");
    // The chooser is a form of its own, found by its registered name. Its path goes back to the
    // window that opened it, which remembers in mode_pilih() which deduction asked.
    auto* f = qobject_cast<core::database*>(ui::forms().existing("database"));
    ASSERT_NE(f, nullptr);
    f->Text1->setText(src);
    f->Command3->click();
    EXPECT_EQ(t->txtket3->text(), src);
    EXPECT_TRUE(t->Command1->isEnabled());
    EXPECT_FALSE(t->Command3->isEnabled());

    t->txtket1->setText(src);  // filled boxes of the others do not matter
    // Emptying the box leaves the button enabled. That matters for the next line, because click()
    // on a disabled button does nothing and the refusal would never be reached.
    t->txtket3->clear();
    t->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Tanggal dan Database tidak boleh kosong!");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_TRUE(t->Command1->isEnabled());

    t->txtket3->setText(src);
    t->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tagihan Potongan 3 Selesai Diimport");
    // Only the third amount changes, from 33 to 150,000, although the first box holds the same
    // path.
    EXPECT_EQ(potongan("007"), (std::array<double, 3>{11, 22, 150000}));
    EXPECT_FALSE(t->Command1->isEnabled()) << "a new choice of file runs it again";
    EXPECT_TRUE(t->P1->isHidden());
    EXPECT_TRUE(t->Label5->isHidden());

    // A source without loan card lines: the failure text, the button stays.
    t->Command2->click();
    // Looked up again, since the pointer from the first choice need not belong to the chooser that
    // is open now.
    f = qobject_cast<core::database*>(ui::forms().existing("database"));
    ASSERT_NE(f, nullptr);
    f->Text1->setText(sumber("kosong.db", {}, core::password_database(), false));
    f->Command3->click();
    ASSERT_TRUE(t->Command3->isEnabled());
    t->Command3->click();
    EXPECT_EQ(prompter_.lastText(), " Ada kesalahan Proses ...");
    // After a failure the button stays enabled for another try, unlike after a finished import.
    // The amounts of 007 below must be those of the earlier import.
    EXPECT_TRUE(t->Command3->isEnabled());
    EXPECT_EQ(potongan("007"), (std::array<double, 3>{11, 22, 150000}));

    // Only the third box is ticked, so the 150,000 just imported goes to 0 while 11 and 22 stay.
    t->chkCheck3->setChecked(true);
    t->cmdRefresh->click();
    EXPECT_EQ(prompter_.lastText(), "Potongan berhasil di reset");
    EXPECT_EQ(potongan("007"), (std::array<double, 3>{11, 22, 0}));
    EXPECT_EQ(potongan("005"), (std::array<double, 3>{55, 56, 57}));
    EXPECT_TRUE(t->chkCheck3->isChecked()) << "the ticks stay";

    t->Command6->click();
    EXPECT_FALSE(t->isVisible());
}

}  // namespace
}  // namespace tagihan_test
