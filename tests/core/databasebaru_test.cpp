// A new database from a business-type template, and the first-run set-up.
#include "core/ceksetup.h"
#include "core/database_file.h"
#include "core/databasebaru.h"
#include "core/proses.h"
#include "core/setup/databasebaru_form.h"
#include "core/setup/jelajah_form.h"
#include "core/setup/perusahaan_form.h"
#include "core/setup/setup2_form.h"
#include "core/shell/program.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/penukar.h"
#include "ui/forms.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>

namespace databasebaru_test {
namespace {

// The rows of a data file of the program, by its first column's value.
std::vector<QStringList> baris_data(const QString& tabel, const QString& kode, QStringList* kolom) {
    // The data files are compiled into the program as Qt resources, hence the ":/" path. A missing
    // one is reported by name.
    QFile f(":/data/" + tabel + ".tsv");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tabel.toStdString();
    QTextStream in(&f);
    *kolom = in.readLine().split('\t');
    // The header line was taken into kolom before this, so the loop sees data rows only. Callers
    // look columns up by the position that header gives them.
    std::vector<QStringList> out;
    while (!in.atEnd()) {
        const QStringList r = in.readLine().split('\t');
        // value(0) gives an empty string for a row without fields, so a stray blank line is
        // skipped rather than read out of range.
        if (r.value(0) == kode) out.push_back(r);
    }
    return out;
}

// Gives each test an open database, a template file to copy, a "data" folder that starts empty and
// a Lokasi.txt with known contents. The tests then look at what changed in these, so a file left
// behind or a path rewritten too early shows up.
class DatabaseBaru : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        QDir(dir_.path()).mkpath("New");
        QDir(dir_.path()).mkpath("data");
        test::buat_database(core::file_template(), false);
        QFile f(path("Lokasi.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A marker that names no file of the test. Tests compare the whole text, quotes and line
        // end included, to tell whether Lokasi.txt was rewritten.
        f.write("\"/lama/kop.db\"\r\n");
    }
    QString lokasi_txt() const {
        QFile f(path("Lokasi.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Hidden files are listed too, so a temporary file with a leading dot counts as a leftover.
    QStringList isi(const QString& folder) const {
        return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(DatabaseBaru, EveryTypeGetsItsChartAndLinkingAccountsWithZeroTotalsAndPostsAJournal) {
    const auto jenis = core::isi_data(conn());
    // An ASSERT, because the lines below index into the list and the loop would prove nothing on
    // an empty one.
    ASSERT_GE(jenis.size(), 3u);
    EXPECT_EQ(jenis[0].kode, "0000");
    EXPECT_EQ(jenis[0].jenis, "USP - KUD");
    EXPECT_EQ(jenis[0].id, "1");
    for (const auto& j : jenis) {
        SCOPED_TRACE(j.kode.toStdString());
        const QString target = path("data/" + j.file + ".db");
        core::buat_database_baru(target, j.kode, &conn());
        auto baru = core::buka_file(target);

        QStringList kolom;
        const auto bagan = baris_data("coa_template", j.kode, &kolom);
        ASSERT_GE(bagan.size(), 90u);
        // Column 0 of the data file is the type code, which coa does not hold, so mid(1) drops it
        // and file column c is query column c - 1. Rows are paired by position, which needs the
        // data file to list its accounts in the order of perkiraan.
        auto q = baru->query("SELECT " + kolom.mid(1).join(", ") + " FROM coa ORDER BY perkiraan");
        size_t n = 0;
        for (; q.next(); ++n) {
            // Stops before bagan[n] runs past the end when the database has more accounts than the
            // data file. Fewer accounts are caught by the comparison of n after the loop.
            ASSERT_LT(n, bagan.size());
            for (int c = 1; c < kolom.size(); ++c) {
                // The data file writes a null as \N. It becomes an empty string here, which is
                // also what toString gives for a null column, so the two compare equal.
                const QString harap = bagan[n][c] == "\\N" ? QString() : bagan[n][c];
                const QVariant ada = q.value(c - 1);
                // Balances are compared as numbers, since the same amount may be written
                // differently in the file and in the database.
                if (kolom[c] == "saldo")
                    EXPECT_DOUBLE_EQ(ada.toDouble(), harap.toDouble());
                else
                    EXPECT_EQ(ada.toString(), harap) << kolom[c].toStdString() << " of " << bagan[n][1].toStdString();
            }
        }
        EXPECT_EQ(n, bagan.size());
        // Every total, scratch column and budget is zero.
        QStringList angka;
        // abs keeps amounts of opposite sign from cancelling: 500 in one column and -500 in
        // another would otherwise add up to 0 and pass.
        for (const char* c : {"debet", "kredit", "saldo1", "saldo2", "saldo3", "debet1", "kredit1", "debet2", "kredit2",
                              "debet3", "kredit3"})
            angka << QString("abs(%1)").arg(c);
        for (int m = 1; m <= 12; ++m) angka << QString("abs(b%1)").arg(m);
        EXPECT_EQ(baru->scalar("SELECT sum(" + angka.join(" + ") + ") FROM coa").toDouble(), 0.0);

        const auto hubung = baris_data("penghubung_template", j.kode, &kolom);
        std::map<QString, QString> peran;
        // The LEFT JOIN keeps a linking row whose account is not in the chart. Its tingkat is then
        // null and fails the "D" check, where an inner join would drop the row unnoticed.
        auto h = baru->query("SELECT p.kode, p.perkiraan, p.deskripsi, c.tingkat, c.deskripsi FROM penghubung p "
                             "LEFT JOIN coa c ON c.perkiraan = p.perkiraan ORDER BY p.kode");
        while (h.next()) {
            EXPECT_EQ(h.value(3).toString(), "D") << h.value(0).toString().toStdString();
            EXPECT_EQ(h.value(2).toString(), h.value(4).toString());
            // Keyed by role, so the journals below can name accounts by what they do, whatever
            // numbers this type's chart uses.
            peran[h.value(0).toString()] = h.value(1).toString();
        }
        EXPECT_EQ(peran.size(), hubung.size());
        for (const char* r : {"kas", "bkb", "umb", "ag", "sp", "bkj", "umj", "bg", "rl"})
            EXPECT_TRUE(peran.count(r)) << r;
        // The "rl" role must point at the account marked 'd', and the count on the next line shows
        // that no other account carries the mark.
        EXPECT_EQ(baru->scalar("SELECT kode2 FROM coa WHERE perkiraan = ?", {peran["rl"]}).toString(), "d");
        EXPECT_EQ(baru->scalar("SELECT count(*) FROM coa WHERE kode2 = 'd'").toInt(), 1);

        // A manual journal over the roles: a deposit of 1,000,000 in voluntary
        // savings, and 250,000 of loan interest received in cash.
        const QString pendapatan =
            baru->scalar("SELECT min(perkiraan) FROM coa WHERE grup = 'PENDAPATAN' AND tingkat = 'D'").toString();
        test::Jurnal(*baru, "GL1").debet(peran["kas"], 1000000).kredit(peran["bkb"], 1000000).catat();
        test::Jurnal(*baru, "GL2").debet(peran["kas"], 250000).kredit(pendapatan, 250000).catat();
        // The cash account is debited twice, 1,000,000 + 250,000 = 1,250,000, and never credited,
        // so its balance is the same figure.
        EXPECT_EQ(test::total_akun(*baru, peran["kas"]), (test::TotalAkun{1250000, 0, 1250000}));
        // The balance of this credit-side account is positive: a credit of 1,000,000 gives
        // 1,000,000, not -1,000,000.
        EXPECT_EQ(test::total_akun(*baru, peran["bkb"]), (test::TotalAkun{0, 1000000, 1000000}));
        // Neither journal names this account. The 250,000 of income reaches it through the
        // posting, and so both sides agree: 1,250,000 = 1,000,000 + 250,000.
        EXPECT_EQ(test::total_akun(*baru, peran["rl"]).saldo1, 250000);
        // The set-up checklist and the first user come with it.
        EXPECT_EQ(baru->scalar("SELECT count(*) FROM ceksetup WHERE Status = 'b'").toInt(), 6);
        EXPECT_EQ(baru->scalar("SELECT count(*) FROM user1").toInt(), 1);
    }
    // One file for each type and nothing beside them, hidden files included.
    EXPECT_EQ(isi("data").size(), jenis.size());
}

TEST_F(DatabaseBaru, AFailureInTheFillLeavesNoFileAndTouchesNothingElse) {
    // Leaves the open database with a single account holding 500, so that a fill going to the
    // wrong connection would change the count or the balance checked below.
    test::Bagan(conn()).kosong().detail("01.100", "AKTIVA", 500);
    const QString target = path("data/Kop.db");
    // The last argument is a step run on the new database during the fill. Its db::Error must come
    // out as a core::UserError.
    EXPECT_THROW(core::buat_database_baru(target, "0001", &conn(),
                                          [](db::Connection&) { throw db::Error("disk full"); }),
                 core::UserError);
    EXPECT_TRUE(isi("data").isEmpty());
    EXPECT_EQ(lokasi_txt(), "\"/lama/kop.db\"\r\n");
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM coa").toInt(), 1);
    EXPECT_EQ(test::total_akun(conn(), "01.100").saldo1, 500);

    // A type code is a bound value: one with quotes names no type, and the new
    // file keeps the template's own (empty) chart.
    core::buat_database_baru(path("data/Kutip.db"), "0001' OR '1'='1", &conn());
    // Pasted into the SQL text, this code would make the condition true for every row and the
    // chart would not be empty.
    EXPECT_EQ(core::buka_file(path("data/Kutip.db"))->scalar("SELECT count(*) FROM coa").toInt(), 0);

    // Neither the open database nor the template is ever the target.
    for (const QString& t : {conn().location(), core::file_template()})
        EXPECT_THROW(core::buat_database_baru(t, "0001", &conn()), core::UserError) << t.toStdString();
    // The refused calls above must also leave the open database's one account in place.
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM coa").toInt(), 1);
}

// Another account that may rename entries in the folder swaps a link in for
// each temporary file as it appears: the new books never go where the link
// points, nor are filled there.
TEST_F(DatabaseBaru, ALinkSwappedInWhileTheFileIsMadeIsNeverWrittenThrough) {
    const QString korban = path("korban.db");
    const QString target = path("data/Kop.db");
    const int ditukar = test::buat_selagi_ditukar(path("data"), korban, target, "Database baru gagal dibuat !",
                                                  [&] { core::buat_database_baru(target, "0001", &conn()); });
    // Without a single swap the test would pass without having tried anything.
    EXPECT_GT(ditukar, 0) << "the watcher never saw a file of the copy";
}

TEST_F(DatabaseBaru, TheFormMakesTheFilePointsLokasiAtItAndRestartsForTheSetUp) {
    QStringList mulai;
    // The starter is replaced by one that only records its arguments and reports success, so no
    // second program is launched by the test.
    core::set_pemulai([&](const QString&, const QStringList& args) {
        mulai = args;
        return true;
    });
    auto* f = ui::forms().open_as<core::databasebaru>("databasebaru");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Database Baru");
    EXPECT_EQ(f->Text1->text(), "Norvatesk");
    EXPECT_EQ(f->Text2->text(), "0000");
    EXPECT_EQ(f->Text3->text(), "USP - KUD");

    // The chooser: three types by code; a click and "Pilih" hand one over.
    f->Command1->click();
    auto* j = qobject_cast<core::jenisusaha*>(ui::forms().existing("jenisusaha"));
    ASSERT_TRUE(j);
    ASSERT_EQ(j->ListView1->rowCount(), 3);
    EXPECT_EQ(j->ListView1->item(2, 0)->text(), "0002");
    EXPECT_EQ(j->ListView1->item(2, 3)->text(), "3");
    j->ListView1->setCurrentCell(2, 0);
    // setCurrentCell moves the selection but does not emit cellClicked, so the click is emitted by
    // hand.
    emit j->ListView1->cellClicked(2, 0);
    j->Command1->click();
    EXPECT_EQ(f->Text2->text(), "0002");
    EXPECT_EQ(f->Text3->text(), "KSU - SERBA USAHA");

    f->jelajah->pindah(path("data"));
    // Typed without an extension; the form adds it, so the file expected below is Koperasi.db in
    // the folder chosen above.
    f->Text1->setText("Koperasi");
    f->cmdsimpan->click();
    ASSERT_EQ(prompter_.shown.size(), 1u) << prompter_.lastText().toStdString();
    EXPECT_EQ(prompter_.last().text, "Lokasi database baru sudah disimpan !");
    const QString baru = QDir(path("data")).absoluteFilePath("Koperasi.db");
    EXPECT_EQ(lokasi_txt(), "\"" + baru + "\"\r\n");
    EXPECT_EQ(mulai, QStringList{"--setup-awal"});
    // Nothing runs an event loop here, so posted events are delivered by hand before the program's
    // end is checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(core::program_berakhir());
    EXPECT_EQ(core::buka_file(baru)->scalar("SELECT count(*) FROM coa WHERE perkiraan = '01.1501'").toInt(), 1);
    // The recording starter holds a reference to the local mulai, so it must be replaced before
    // this test returns.
    core::set_pemulai([](const QString&, const QStringList&) { return false; });
}

TEST_F(DatabaseBaru, BadNamesAndAnEmptyTypeListAreRefused) {
    auto* f = ui::forms().open_as<core::databasebaru>("databasebaru");
    f->jelajah->pindah(path("data"));
    for (const char* nama : {"../x", "a/b", "   "}) {
        // The prompter collects across clicks. Clearing it each round lets the size check mean
        // exactly one message for this name.
        prompter_.clear();
        f->Text1->setText(nama);
        f->cmdsimpan->click();
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_TRUE(prompter_.last().text.startsWith("Nama file tidak boleh")) << nama;
    }
    // An existing file is replaced only after a question.
    QFile(path("data/Ada.db")).open(QIODevice::WriteOnly);
    prompter_.clear();
    // The answer has to be set before the click, because the question is asked and answered inside
    // it.
    prompter_.answer(false);
    f->Text1->setText("Ada");
    f->cmdsimpan->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_TRUE(prompter_.last().question);
    // The file was created empty, so a size of 0 shows that the refusal left it unreplaced.
    EXPECT_EQ(QFile(path("data/Ada.db")).size(), 0);
    EXPECT_EQ(lokasi_txt(), "\"/lama/kop.db\"\r\n");

    QFile::remove(core::file_template());
    conn().execute("DELETE FROM jenisusaha");
    prompter_.clear();
    f->Command1->click();
    auto* j = qobject_cast<core::jenisusaha*>(ui::forms().existing("jenisusaha"));
    EXPECT_EQ(j->ListView1->rowCount(), 0);
    // Choosing with no rows gives a message instead of a selection, and the type already on the
    // main form stays as it was.
    j->Command1->click();
    EXPECT_EQ(prompter_.lastText(), " Pilihan Jenis Koperasi tidak ada");
    EXPECT_EQ(f->Text2->text(), "0000");
}

// The sweeps of the set-up, one case a row: what runs, and the checklist after.
TEST_F(DatabaseBaru, TheSetUpEndsAsItsFormsClose) {
    // One row of the table. In status, each letter is one step in the order of langkah: 'b' is
    // still open, 's' is done. "bbbbss" thus means that only pemasok and setup are done.
    struct Kasus {
        const char* nama;
        bool setup;           // a set-up runs
        bool pemasok_disimpan;  // a savings account was saved during it
        bool penabung;        // the savings register closes (else the cooperative form)
        const char* status;   // perusahaan barang salesman pelanggan pemasok setup
        bool setup2;
    } kasus[] = {
        {"cooperative form right after the start", true, false, false, "ssssss", false},
        {"savings register after a saved savings account", true, true, true, "bbbbss", true},
        {"savings register with no savings account saved", true, false, true, "ssssss", false},
        {"cooperative form without a set-up", false, false, false, "bbbbbb", false},
        {"savings register without a set-up", false, true, true, "bbbbsb", false},
    };
    const char* langkah[] = {"perusahaan", "barang", "salesman", "pelanggan", "pemasok", "setup"};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // The cases share one database, so each starts by reopening every step.
        conn().execute("UPDATE ceksetup SET Status = 'b'");
        core::sesi().Check2 = k.setup;
        // Stands in for saving a savings account, and runs before any form closes because the
        // close looks at this mark. It also explains "bbbbsb" in the last case: pemasok is marked,
        // but no set-up runs to finish the rest.
        if (k.pemasok_disimpan) core::tandai_langkah_setup(conn(), "pemasok");
        auto* p = ui::forms().open_as<core::perusahaan>("perusahaan");
        bool setup2 = false;
        if (k.penabung) {
            setup2 = core::tutup_daftar_penabung();
            // Closed forms are deleted later by a posted event. It must be delivered here, or
            // existing() could still find a form that has been closed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The cooperative form is gone exactly when the register's close reports that the
            // set-up is finished.
            EXPECT_EQ(ui::forms().existing("perusahaan") == nullptr, setup2);
        }
        // Where the form is still open, closing it is what ends the set-up. In the third case this
        // takes the checklist to "ssssss" although the register returned false.
        if (ui::forms().existing("perusahaan")) p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(setup2, k.setup2);
        // Holds in every case: whichever form ends the set-up, the flag does not stay on.
        EXPECT_FALSE(core::sesi().Check2);
        QString status;
        for (const char* l : langkah)
            status += conn().scalar("SELECT Status FROM ceksetup WHERE nama = ?", {l}).toString();
        EXPECT_EQ(status, k.status);
    }
    auto* s = ui::forms().open_as<core::SETUP2>("SETUP2");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Setup Awal Selesai");
    s->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::forms().existing("SETUP2"));
}

TEST_F(DatabaseBaru, AfterTheRestartsLoginTheSetUpRunsAndTheCooperativeFormOpens) {
    // A plain widget stands in for the login window, and deleting it stands for the window going
    // away. The effects are checked after that.
    auto* login = new QWidget;
    core::setup_setelah_login(login);
    delete login;
    EXPECT_TRUE(core::sesi().Check2);
    EXPECT_TRUE(ui::forms().existing("perusahaan"));

    // A login window closed without a login (the program ends) starts nothing.
    ui::forms().closeAll();
    // Clears what the first half set, so the checks at the end cannot see an old flag. The empty
    // user_id is what marks that nobody logged in.
    core::sesi().Check2 = false;
    core::sesi().user_id.clear();
    login = new QWidget;
    core::setup_setelah_login(login);
    delete login;
    EXPECT_FALSE(core::sesi().Check2);
    EXPECT_FALSE(ui::forms().existing("perusahaan"));
}

}  // namespace
}  // namespace databasebaru_test
