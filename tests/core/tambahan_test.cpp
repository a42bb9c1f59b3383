// "Setup Properties": seeding, what the boxes show, the round trip of a save,
// numbers refused before anything is written, the approval password kept hidden.
#include "core/kartu.h"
#include "core/setelan.h"
#include "core/tambahan.h"
#include "core/setup/tambahan_form.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/rujukan.h"
#include "db/schema.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

namespace tambahan_test {
namespace {

// Drives the set-up properties form through its widgets and checks the outcome in the database
// through the core:: readers. Number and text settings are rows of tambahan2, on/off switches are
// rows of tambahan, and the name "Password" has a row in both. Rows can come from a new or sample
// database, from a schema upgrade or from opening the form, and the tests delete rows by hand to
// tell these sources apart. A successful save closes the form but its deletion is deferred, so
// posted events are flushed before the form is opened again.
class TambahanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
    }
    // Tests call this again after a save or close instead of reusing the earlier pointer, whose
    // form may already be deleted.
    core::Tambahan* buka() { return ui::forms().open_as<core::Tambahan>("Tambahan"); }
    // A table name cannot be bound as a query parameter, so it is pasted into the SQL; pass
    // literal names.
    int baris(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
};

// Every row a reader needs comes with the database, new or sample, so that no
// print or run depends on the set-up properties having been opened once; an
// older database gets the missing ones when it is opened and keeps its own.
TEST_F(TambahanTest, EveryDatabaseBringsTheSettingsRowsAndAnOlderOneGetsThemWhenOpened) {
    // Takes the connection as an argument because it runs against three databases: new, sample and
    // upgraded. It checks that rows exist, not what they hold; the label tells which database
    // failed.
    const auto semua_ada = [](db::Connection& c, const char* db) {
        for (const auto& k : core::kunci_setup())
            if (k.diseed) EXPECT_TRUE(core::setelan(c, QString::fromLatin1(k.kode))) << db << ": " << k.kode;
        for (const auto& s : core::saklar_setup())
            EXPECT_TRUE(core::saklar_ada(c, QString::fromLatin1(s.aplikasi))) << db << ": " << s.aplikasi;
        // Named by hand, so a missing one fails here even if kunci_setup() does not mark it as
        // seeded.
        for (const char* k : {"ba1", "bt1", "valid", "pm"}) EXPECT_TRUE(core::setelan(c, k)) << db << ": " << k;
        EXPECT_TRUE(c.scalar("SELECT 1 FROM SetupKartu WHERE kode = ?", {core::kKartuPinjaman}).isValid()) << db;
    };
    semua_ada(conn(), "new");
    EXPECT_EQ(core::nilai(conn(), "ba1"), 42);
    EXPECT_EQ(core::nilai(conn(), "bt1"), 50);
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));

    // The sample's tax accounts, which the savings interest run needs even
    // with the tax off, are detail accounts of its chart.
    auto contoh = test::buat_database_uji(path("contoh.db"), true);
    semua_ada(*contoh, "sample");
    for (const char* k : {"noperpajak", "noperpajak2"}) {
        const QString akun = core::nilai2(*contoh, k);
        // A number absent from the chart fails too: the query then yields no value, which reads as
        // an empty string and not "D".
        EXPECT_EQ(contoh->scalar("SELECT tingkat FROM coa WHERE perkiraan = ?", {akun}).toString(), "D") << k;
    }
    contoh.reset();

    // A database of the version before: whatever it lacks is added, what it
    // has keeps its value.
    for (const auto& k : core::kunci_setup())
        if (k.diseed) conn().execute("DELETE FROM tambahan2 WHERE kode = ?", {QString::fromLatin1(k.kode)});
    for (const char* k : {"RCBulat", "PK", "Password"}) conn().execute("DELETE FROM tambahan WHERE aplikasi = ?", {k});
    // Stored as on, the opposite of the seeded value, so an upgrade that overwrote existing
    // switches would be noticed below.
    core::simpan_saklar(conn(), "slip", true);
    conn().execute("DELETE FROM SetupKartu WHERE kode = '2'");
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'ba1'");
    // 60 differs from the 50 a new database brings. After the upgrade bt1 must still be 60, while
    // the deleted ba1 must be back at 42.
    core::simpan_setelan(conn(), "bt1", 60, " ");
    // Marks the database as an older version so that apply() has an upgrade to do; the rows
    // deleted above are what it must restore.
    conn().engine().setUserVersion(501);
    db::Schema::global().apply(conn());
    semua_ada(conn(), "upgraded");
    EXPECT_TRUE(core::saklar(conn(), "slip"));
    EXPECT_EQ(core::nilai(conn(), "ba1"), 42);
    EXPECT_EQ(core::nilai(conn(), "bt1"), 60);
    EXPECT_EQ(core::nilai(conn(), "topdt"), 800);
    // Reading the switch would not reveal a second row added beside the kept one, so the rows are
    // counted.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM tambahan WHERE aplikasi = 'slip'").toInt(), 1);
}

TEST_F(TambahanTest, OpeningSeedsMissingRowsAndEverySpellingFindsThem) {
    // A database that lost the rows the form seeds.
    for (const auto& k : core::kunci_setup())
        if (k.diseed) conn().execute("DELETE FROM tambahan2 WHERE kode = ?", {QString::fromLatin1(k.kode)});
    // Unlike in the upgrade test, slip is deleted as well, so opening the form has to bring it
    // back as off.
    for (const char* k : {"RCBulat", "slip", "PK", "Password"})
        conn().execute("DELETE FROM tambahan WHERE aplikasi = ?", {QString::fromLatin1(k)});
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Setup");

    const struct {
        const char* kunci;  // spelled as some reader spells it
        // Holding a value, even false, means the case is a switch; empty means it is a setting,
        // compared by nilai and nilai2.
        std::optional<bool> saklar;
        double nilai;
        const char* nilai2;
    } cases[] = {
        {"RCbulat", false, 0, nullptr},   {"rcbulat", false, 0, nullptr},   {"SLIP", false, 0, nullptr},
        {"pk", false, 0, nullptr},        {"password", false, 0, nullptr},  {"CetakBesar", false, 0, nullptr},
        {"VALID", {}, 1440, " "},         {"TopDt", {}, 800, " "},          {"lefdt", {}, 600, " "},
        {"pPerhatian", {}, 0.5, " "},     {"PRAGU", {}, 20, " "},           {"perhatian", {}, 3, " "},
        {"NOPERPAJAK2", {}, 0, "9999"},   {"naperpajak", {}, 0, "pajak"},   {"PASSWORD", {}, 100000000, nullptr},
    };
    for (const auto& c : cases) {
        // Tests whether the optional holds a value, not whether the switch is on: {"pk", false}
        // enters this branch, {"VALID", {}} does not.
        if (c.saklar) {
            // A missing row would give an empty optional, which is not equal to false, so this
            // proves both that the row exists and that it is off.
            EXPECT_EQ(core::saklar_ada(conn(), c.kunci), c.saklar) << c.kunci;
            continue;
        }
        const auto s = core::setelan(conn(), c.kunci);
        ASSERT_TRUE(s) << c.kunci;
        EXPECT_EQ(s->Nilai, c.nilai) << c.kunci;
        // The PASSWORD case leaves nilai2 null because its text column holds the password hash,
        // which is checked separately below.
        if (c.nilai2) {
            EXPECT_EQ(s->nilai2, c.nilai2) << c.kunci;
        }
    }
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));

    // The boxes show what the rows hold, the seeded values included.
    EXPECT_EQ(f->Text4->text(), "1440");
    // Boxes use a decimal comma: the stored 0.5 appears as "0,5". Amounts also get dots between
    // thousands and two decimals, so 100000000 appears as "100.000.000,00".
    EXPECT_EQ(f->Text32->text(), "0,5");
    EXPECT_EQ(f->Text16->text(), "20");
    EXPECT_EQ(f->Text8->text(), "100.000.000,00");
    EXPECT_EQ(f->Text12->text(), "libreoffice") << "this workstation's word processor, by default";
    EXPECT_TRUE(f->Text12->isReadOnly());
    EXPECT_FALSE(core::setelan(conn(), "Word")) << "the word processor is no setting of the database";
    EXPECT_EQ(f->Text1->text(), "0,00");  // a row every database brings
    EXPECT_EQ(f->Text23->text(), "");     // no row: nothing invented
    EXPECT_EQ(f->Text7->text(), "") << "the password is never shown";
    EXPECT_EQ(f->Text7->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->Check11->isChecked()) << "logo 'n' ticks the inverted box";

    // A second opening adds nothing.
    const int n1 = baris("tambahan"), n2 = baris("tambahan2");
    f->close();
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand.
    // Otherwise the next opening could meet the old form and seed nothing, and the row counts
    // would prove little.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(buka());
    EXPECT_EQ(baris("tambahan"), n1);
    EXPECT_EQ(baris("tambahan2"), n2);
}

TEST_F(TambahanTest, SaveWritesWhatTheBoxesShowAndTheFormReadsItBack) {
    // Gives potlain1 a row before the form opens, whereas potlain2 and potlain3 have none. The
    // save must therefore update the first, insert the second and skip the third, whose box stays
    // empty.
    core::simpan_setelan(conn(), "potlain1", 0, "Iuran Dansos");
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Text23->text(), "Iuran Dansos");
    EXPECT_FALSE(f->Text8->isEnabled());  // approval off
    // click() acts as a user would and also emits clicked(), which setChecked() does not. The two
    // approval boxes must follow at once, before any save.
    f->Check5->click();
    EXPECT_TRUE(f->Text7->isEnabled());
    EXPECT_TRUE(f->Text8->isEnabled());
    f->Check4->setChecked(true);
    f->Check11->setChecked(false);  // logo shown
    // Amounts may be typed grouped or plain: this text is stored as 25000000, and "50000" in the
    // next box is stored as 50000 and shown as "50.000,00" on reopening.
    f->Text8->setText("25.000.000,00");
    f->Text1->setText("50000");
    f->Text32->setText("1,5");
    f->Text17->setText("100");
    f->Text23->setText("Iuran Kematian");
    f->Text24->setText("Arisan");
    f->cmdpilih->click();
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::forms().existing("Tambahan")) << "a save closes the form";

    EXPECT_TRUE(core::saklar(conn(), "Password"));
    EXPECT_TRUE(core::saklar(conn(), "RCbulat"));
    // The box is inverted: unticking Check11 stores logo as on.
    EXPECT_TRUE(core::saklar(conn(), "logo"));
    EXPECT_EQ(core::nilai(conn(), "Password"), 25000000);
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426")) << "an empty password box keeps the password";
    EXPECT_EQ(core::nilai(conn(), "sm"), 50000);
    EXPECT_EQ(core::nilai(conn(), "pperhatian"), 1.5);
    EXPECT_EQ(core::nilai2(conn(), "potlain1"), "Iuran Kematian");
    EXPECT_EQ(core::nilai2(conn(), "potlain2"), "Arisan");
    EXPECT_FALSE(core::setelan(conn(), "potlain3")) << "an empty box of a missing key writes no row";
    EXPECT_EQ(core::nilai2(conn(), "valid"), " ") << "a number's text column is left alone";

    // A new form has to load its boxes from the database, so these checks cover reading as well as
    // writing.
    f = buka();
    EXPECT_TRUE(f->Check5->isChecked());
    EXPECT_TRUE(f->Check4->isChecked());
    EXPECT_FALSE(f->Check11->isChecked());
    EXPECT_TRUE(f->Text8->isEnabled());
    EXPECT_EQ(f->Text8->text(), "25.000.000,00");
    EXPECT_EQ(f->Text1->text(), "50.000,00");
    EXPECT_EQ(f->Text32->text(), "1,5");
    EXPECT_EQ(f->Text24->text(), "Arisan");

    // A typed password replaces the stored one; it is kept as a hash.
    f->Text7->setText("Manajer#1");
    f->cmdpilih->click();
    EXPECT_TRUE(core::cek_password_manager(conn(), "Manajer#1"));
    EXPECT_FALSE(core::cek_password_manager(conn(), "80426"));
    // Looks for a fragment of the typed password, so storing it as plain text, even with something
    // added around it, would fail.
    EXPECT_FALSE(core::nilai2(conn(), "Password").contains("Manajer"));
}

// The password of "Hapus Jurnal" is changed here like the approval password:
// never shown, kept while its box stays empty, replaced (as a hash) when typed.
TEST_F(TambahanTest, ThePasswordOfHapusJurnalIsChangedHere) {
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Text33->echoMode(), QLineEdit::Password);
    f->cmdpilih->click();
    // This test has stored no password yet, so the one accepted here came with the database.
    EXPECT_TRUE(core::cek_password_hapus(conn(), "pelu matik")) << "an empty box keeps it";

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = buka();
    f->Text33->setText("Hapus Saldo Awal");
    f->cmdpilih->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(core::cek_password_hapus(conn(), "Hapus Saldo Awal"));
    EXPECT_FALSE(core::cek_password_hapus(conn(), "pelu matik"));
    EXPECT_FALSE(core::nilai2(conn(), "hapusjurnal").contains("Saldo"));
    // Even with a newly typed password stored, the box opens empty, so a further save would leave
    // that password in place.
    f = buka();
    EXPECT_EQ(f->Text33->text(), "");
}

// The word processor and the agreement document shown are what this
// workstation's ksp.ini names; the form neither edits nor stores them.
TEST_F(TambahanTest, CetakPkShowsTheWorkstationsProgramAndDocument) {
    {
        // The inner block destroys the QSettings object, which writes its pending values to the
        // file before the form reads it.
        QSettings ini(path("ksp.ini"), QSettings::IniFormat);
        ini.setValue("Program/Word", "/usr/bin/lowriter");
        ini.setValue("Program/FilePK", "/srv/pk/Perjanjian.odt");
    }
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Text12->text(), "/usr/bin/lowriter");
    EXPECT_EQ(f->Text13->text(), "/srv/pk/Perjanjian.odt");
    EXPECT_TRUE(f->Text13->isReadOnly());
    // Saves with both paths on display, to show that the save does not copy them into the settings
    // table.
    f->cmdpilih->click();
    EXPECT_FALSE(core::setelan(conn(), "Word"));
    EXPECT_FALSE(core::setelan(conn(), "FilePK"));
}

TEST_F(TambahanTest, ANonNumberIsRefusedBeforeAnythingIsWritten) {
    auto* f = buka();
    ASSERT_TRUE(f);
    // The switch, the amount and the password are valid changes made beside one bad number.
    // Writing any of them before all boxes were checked would show in the assertions below.
    f->Check7->setChecked(true);
    f->Text1->setText("75.000");
    f->Text7->setText("rahasia");
    f->Text11->setText("dua belas");
    f->cmdpilih->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), "   Penyimpanan Gagal ! ");
    EXPECT_EQ(ui::forms().existing("Tambahan"), f) << "the form stays open";
    // The save must also switch to the tab that holds the bad box, so the user can see what to
    // correct.
    EXPECT_EQ(f->SSTab1->tabText(f->SSTab1->currentIndex()), "Kolektibilitas") << "the refused box is shown";
    EXPECT_FALSE(core::saklar(conn(), "slip"));
    EXPECT_EQ(core::nilai(conn(), "sm"), 0);
    // Ragu still holds its earlier 12 although the box now reads "dua belas".
    EXPECT_EQ(core::nilai(conn(), "Ragu"), 12);
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));

    // Covers letters after digits, a second decimal comma and a currency prefix. Reading just the
    // leading digits would wrongly accept "12abc" as 12.
    for (const char* bad : {"12abc", "1.2.3,4,5", "Rp 5"}) {
        // Repairs the box refused earlier, so that the refusal now has to come from Text19.
        f->Text11->setText("12");
        f->Text19->setText(bad);
        // Without clearing, lastText() could still return the message of the previous attempt and
        // hide a missing refusal.
        prompter_.clear();
        f->cmdpilih->click();
        EXPECT_EQ(prompter_.lastText(), "   Penyimpanan Gagal ! ") << bad;
    }
    EXPECT_EQ(core::nilai(conn(), "potpajak"), 0);
}

TEST_F(TambahanTest, TaxAccountsComeFromThePickerAndCannotBeDeletedWhileNamed) {
    // Adds a detail account with a known description, so the picker search below has a predictable
    // match.
    conn().execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES "
                   "('02.1901', 'Hutang Pajak Jasa Simpanan', 'HUTANG', 'D')");
    auto* f = buka();
    ASSERT_TRUE(f);
    f->Command4->click();
    // The cast gives null both when no picker is open and when the registered form has another
    // type; the assertion stops the test in either case.
    auto* p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    ASSERT_TRUE(p) << "the account picker opens";
    p->Text3->setText("Pajak Jasa");
    p->cari();
    const QString nomor = p->Text1->text();
    // Stops here if the search selected another account or none, since the later checks all rely
    // on this number.
    ASSERT_EQ(nomor, "02.1901");
    // Confirming fills the number and description boxes of the set-up form but stores nothing. The
    // account therefore stays deletable until the form itself is saved.
    p->cmdpilih->click();
    EXPECT_EQ(f->Text21->text(), nomor);
    EXPECT_EQ(f->Text22->text(), "Hutang Pajak Jasa Simpanan");
    EXPECT_TRUE(f->Text21->isReadOnly());
    EXPECT_EQ(ledger::cek_rujukan_akun(conn(), nomor), "") << "not named until saved";
    f->cmdpilih->click();
    EXPECT_EQ(core::nilai2(conn(), "noperpajak"), nomor);
    // The check returns the reason for refusing a deletion; an empty text means that nothing holds
    // the account.
    EXPECT_EQ(ledger::cek_rujukan_akun(conn(), nomor),
              "Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan potongan pajak jasa");
    // Other keys naming the same text do not hold the account.
    core::simpan_setelan(conn(), "noperpajak", 0, "9999");
    // Stores the account number under a key that is meant for a name, while noperpajak now points
    // elsewhere. The check has to go by the key, not by finding the number in some row.
    core::simpan_setelan(conn(), "namapajak", 0, nomor);
    EXPECT_EQ(ledger::cek_rujukan_akun(conn(), nomor), "");
}

}  // namespace
}  // namespace tambahan_test
