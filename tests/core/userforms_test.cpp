// The forms that keep users: adding a user, changing a password, editing rights.
#include "core/setup/useradmin_form.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/hakakses.h"
#include "core/users.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <set>

namespace userforms_test {
namespace {

// Lets closed forms go, as the event loop would.
void verwerk() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void enter(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

class UserFormTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
    }
    core::frmtambah* tambah() { return ui::forms().open_as<core::frmtambah>("frmtambah"); }
    int users() { return conn().scalar("SELECT COUNT(*) FROM user1").toInt(); }
    QString flag(const QString& name) {
        return conn().scalar("SELECT Flag FROM user1 WHERE \"user\" = ?", {name}).toString();
    }
    void isi(core::frmtambah* f, const QString& name, const QString& id, const QString& p1, const QString& p2) {
        f->txtuser->setText(name);
        f->txtid->setText(id);
        f->baru1->setText(p1);
        f->baru2->setText(p2);
    }
};

TEST_F(UserFormTest, FormsAreRegisteredUnderTheirNames) {
    for (const char* name : {"frmtambah", "ganti", "Userlist", "multiuser"}) EXPECT_TRUE(ui::forms().has(name)) << name;
    EXPECT_EQ(tambah()->windowTitle(), "Tambah User");
    EXPECT_EQ(ui::forms().open("ganti")->windowTitle(), "Ubah Password");
    EXPECT_EQ(ui::forms().open("Userlist")->windowTitle(), "Daftar User");
}

// A name, id or password typed or pasted past what its box takes is told,
// once for what the box holds, naming the box and its length.
TEST_F(UserFormTest, ATextLongerThanItsBoxTakesIsToldWithTheLength) {
    core::frmtambah* f = tambah();
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->txtid, "KASIR1");
    QCoreApplication::processEvents();
    EXPECT_EQ(f->txtid->text(), "KA");
    ASSERT_EQ(prompter_.shown.size(), 1u) << "one message for the letters cut off";
    EXPECT_EQ(prompter_.last().text, "User ID paling banyak 2 karakter !");
    EXPECT_EQ(prompter_.last().title, "Pesan");

    prompter_.clear();
    f->txtid->clear();
    QGuiApplication::clipboard()->setText("KS1");
    f->txtid->setFocus();
    QTest::keySequence(f->txtid, QKeySequence::Paste);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->txtid->text(), "KS");
    EXPECT_EQ(prompter_.lastText(), "User ID paling banyak 2 karakter !") << "a paste cut short";

    prompter_.clear();
    QTest::keyClicks(f->baru1, "rahasia-sekali");
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter_.lastText(), "Password paling banyak 12 karakter !");
    prompter_.clear();
    QTest::keyClicks(f->txtuser, "KASIR1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter_.shown.empty()) << "a text the box takes whole is not told";
}

TEST_F(UserFormTest, AddingAUserRefusesWithTheFormsMessages) {
    conn().execute("INSERT INTO user1 (\"user\", user_id, Password, Flag, kelompok) VALUES ('LAMA', 'Lx', '', '', 'b')");
    const struct {
        const char *name, *id, *p1, *p2, *message;
        bool beep;
    } cases[] = {
        {"", "02", "rahasia", "rahasia", "Data harus dilengkapi !", true},
        {"BUDI", "", "rahasia", "rahasia", "Data harus dilengkapi !", true},
        {"BUDI", "02", "", "rahasia", "Data harus dilengkapi !", true},
        {"BUDI", "02", "rahasia", "", "Data harus dilengkapi !", true},
        {"BUDI", "02", "rahasia", "Rahasia", "Ulangi pengisian password !", false},
        {" admin ", "02", "rahasia", "rahasia", "User tersebut sudah terdaftar. Cari yang lain ! ", false},
        {"lama", "02", "rahasia", "rahasia", "User tersebut sudah terdaftar. Cari yang lain ! ", false},
        {"BUDI", "01", "rahasia", "rahasia", "User ID sudah dipakai. Cari yang lain ! ", false},
        {"BUDI", "lX", "rahasia", "rahasia", "User ID sudah dipakai. Cari yang lain ! ", false},
    };
    auto* f = tambah();
    for (const auto& c : cases) {
        prompter_.clear();
        prompter_.beeps = 0;
        isi(f, c.name, c.id, c.p1, c.p2);
        f->Command1->click();
        ASSERT_EQ(prompter_.shown.size(), 1u) << c.message;
        EXPECT_EQ(prompter_.last().text, c.message);
        EXPECT_EQ(prompter_.last().title, "Pesan");
        EXPECT_EQ(prompter_.beeps, c.beep ? 1 : 0) << c.message;
    }
    EXPECT_EQ(users(), 2);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hitung").toInt(), 1);
    // The mismatch empties both password boxes.
    isi(f, "BUDI", "02", "satu", "dua");
    f->Command1->click();
    EXPECT_EQ(f->baru1->text(), "");
    EXPECT_EQ(f->baru2->text(), "");
}

TEST_F(UserFormTest, ANewUserGetsTheRightsInPositionOrderZeroCountersAndCanLogIn) {
    auto* f = tambah();
    for (QCheckBox* b : f->Check1) EXPECT_FALSE(b->isChecked());
    for (int n : {1, 31, 59, 67, 68}) f->Check1[n - 1]->setChecked(true);
    isi(f, " O'Neil; DROP ", "q'", " pass word", " pass word");
    f->Command1->click();
    EXPECT_TRUE(prompter_.shown.empty());
    verwerk();
    EXPECT_EQ(ui::forms().existing("frmtambah"), nullptr) << "the form closes";

    QString expected(68, '0');
    for (int n : {1, 31, 59, 67, 68}) expected[n - 1] = '1';
    auto q = conn().query("SELECT \"user\", user_id, Password, Flag, kelompok FROM user1 WHERE user_id = 'q'''");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("user"), "O'Neil; DROP");
    EXPECT_EQ(q.text("Flag"), expected);
    EXPECT_EQ(q.text("kelompok"), "a");
    EXPECT_FALSE(q.text("Password").contains("pass word")) << "only a hash is stored";
    EXPECT_TRUE(core::cek_password(q.text("Password"), " pass word"));
    auto h = conn().query("SELECT GL, PN, RN, KM, BM FROM hitung WHERE user_id = 'q'''");
    ASSERT_TRUE(h.next());
    for (const char* k : {"GL", "PN", "RN", "KM", "BM"}) EXPECT_EQ(h.value(k).toLongLong(), 0) << k;

    // A new user logs in with the name and password given.
    auto* g = tambah();
    isi(g, "SITI", "S1", "siti123", "siti123");
    g->Command1->click();
    const auto login = core::cek_login(conn(), "siti", "siti123");
    EXPECT_EQ(login.status, core::HasilLogin::Berhasil);
    EXPECT_EQ(login.user_id, "S1");
    EXPECT_EQ(login.flag, QString(68, '0'));
}

TEST_F(UserFormTest, BolehSemuaTicksAndUnticksAllAndBoxesKeepTheirLimits) {
    auto* f = tambah();
    EXPECT_EQ(ui::teks_tombol(f->Command2), "Boleh Semua");
    f->Command2->click();
    EXPECT_EQ(ui::teks_tombol(f->Command2), "Tidak Boleh Semua");
    for (QCheckBox* b : f->Check1) EXPECT_TRUE(b->isChecked());
    f->Command2->click();
    EXPECT_EQ(ui::teks_tombol(f->Command2), "Boleh Semua");
    for (QCheckBox* b : f->Check1) EXPECT_FALSE(b->isChecked());

    isi(f, QString(25, 'n'), "ABC", QString(15, 'p'), QString(15, 'p'));
    EXPECT_EQ(f->txtuser->text().size(), 20);
    EXPECT_EQ(f->txtid->text(), "AB");
    EXPECT_EQ(f->baru1->text().size(), 12);
    EXPECT_EQ(f->baru2->text().size(), 12);
    EXPECT_EQ(f->baru1->echoMode(), QLineEdit::Password);
}

TEST_F(UserFormTest, EnterInTheRepeatedPasswordChecksItOnBothForms) {
    auto* f = tambah();
    auto* g = ui::forms().open_as<core::ganti>("ganti");
    for (auto [p1, p2] : {std::pair{f->baru1, f->baru2}, std::pair{g->baru1, g->baru2}}) {
        prompter_.clear();
        p1->setText("rahasia");
        p2->setText("rahasiA");
        enter(p2);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.last().text, "Harus sama dengan password sebelumnya !");
        EXPECT_EQ(prompter_.last().title, "Pesan");
        EXPECT_EQ(p2->text(), "");
        EXPECT_EQ(p1->text(), "rahasia");
        prompter_.clear();
        p2->setText("rahasia");
        enter(p2);
        EXPECT_TRUE(prompter_.shown.empty());
    }
}

TEST_F(UserFormTest, RightsSitOnTheirTabsWithTheirCaptions) {
    const std::vector<std::pair<QString, std::vector<int>>> expected = {
        {"File", {1, 2, 3, 4, 5, 38, 39, 40, 41, 42, 43}},
        {"Jurnal", {6, 7, 8, 9, 10, 11, 32, 44}},
        {"Data", {12, 13, 14, 15, 45, 46, 64, 67}},
        {"Pinjaman", {16, 17, 18, 19, 47, 48, 49, 50, 51, 52, 65}},
        {"Simpanan", {20, 21, 22, 23, 24, 53, 54, 55, 56, 66, 68}},
        {"Kas Bank", {25, 26, 27, 59}},
        {"Setup", {28, 29, 30, 37, 57, 58, 60, 61, 62, 63}},
        {"Password", {33, 34, 35, 36}},
    };
    auto* f = tambah();
    auto* u = ui::forms().open_as<core::Userlist>("Userlist");
    for (auto [tabs, boxes] : {std::pair{f->SSTab1, &f->Check1}, std::pair{u->SSTab1, &u->Check1}}) {
        ASSERT_EQ(tabs->count(), 8);
        std::set<int> placed;
        for (int t = 0; t < 8; ++t) {
            EXPECT_EQ(tabs->tabText(t), expected[t].first);
            std::vector<int> on_tab;
            for (int n = 1; n <= 68; ++n)
                if (tabs->widget(t)->isAncestorOf((*boxes)[n - 1])) on_tab.push_back(n);
            EXPECT_EQ(on_tab, expected[t].second) << expected[t].first.toStdString();
            placed.insert(on_tab.begin(), on_tab.end());
        }
        EXPECT_EQ(placed.size(), 67u);
        EXPECT_FALSE(tabs->isAncestorOf((*boxes)[30])) << "right 31 sits below the tabs";
        for (int n = 1; n <= 68; ++n) EXPECT_EQ((*boxes)[n - 1]->objectName(), QString("Check1_%1").arg(n - 1));
    }
    EXPECT_EQ(f->Check1[58]->text(), "Melihat Transaksi Kas + Jurnal Balik");
    EXPECT_EQ(u->Check1[58]->text(), "Melihat Daftar Transaksi Kas + Jurnal Balik");
    EXPECT_EQ(f->Check1[18]->text(), "Melakukan Posting Tagihan Bunga RC");
    EXPECT_EQ(u->Check1[18]->text(), "Melakukan Posting Tagihan  Bunga RC");
    EXPECT_EQ(f->Check1[66]->text(), "Merubah Informasi \"Angsuran Ke\"");
    EXPECT_EQ(u->Check1[30]->text(), "Reminder");
}

TEST_F(UserFormTest, ChangingAPasswordVerifiesTheCurrentOneAgainstTheHash) {
    auto* g = ui::forms().open_as<core::ganti>("ganti");
    const struct {
        const char *user, *lama, *p1, *p2, *message;
    } cases[] = {
        {"", "admin", "baru", "baru", "User dan Password harus diisi !"},
        {"ADMIN", "", "baru", "baru", "User dan Password harus diisi !"},
        {"ADMIN", "admin", "baru", "", "User dan Password harus diisi !"},
        {"ADMIN", "admin", "baru", "bar", "Ulangi pengisian password baru !"},
        {"TIDAKADA", "admin", "baru", "baru", "User tidak terdaftar ! "},
        {"ADMIN", "ADMIN", "baru", "baru", "Password salah ! "},
    };
    const QString before = conn().scalar("SELECT Password FROM user1").toString();
    for (const auto& c : cases) {
        prompter_.clear();
        g->txtuser->setText(c.user);
        g->txtPassword->setText(c.lama);
        g->baru1->setText(c.p1);
        g->baru2->setText(c.p2);
        g->Command1->click();
        ASSERT_EQ(prompter_.shown.size(), 1u) << c.message;
        EXPECT_EQ(prompter_.last().text, c.message);
        EXPECT_EQ(prompter_.last().title, "Pesan");
    }
    EXPECT_EQ(conn().scalar("SELECT Password FROM user1").toString(), before);

    prompter_.clear();
    g->txtuser->setText(" admin ");
    g->txtPassword->setText("  admin ");
    g->baru1->setText(" baru ");
    g->baru2->setText(" baru ");
    g->Command1->click();
    EXPECT_TRUE(prompter_.shown.empty());
    verwerk();
    EXPECT_EQ(ui::forms().existing("ganti"), nullptr);
    const QString stored = conn().scalar("SELECT Password FROM user1").toString();
    EXPECT_TRUE(core::cek_password(stored, " baru ")) << "stored with its blanks";
    EXPECT_FALSE(core::cek_password(stored, "admin"));
    EXPECT_FALSE(stored.contains("baru"));
}

TEST_F(UserFormTest, TheUserListEditsTheRightsOfTheUserShownOnly) {
    conn().execute("INSERT INTO user1 (\"user\", user_id, Password, Flag, kelompok) VALUES ('BUDI', '02', 'h', ?, 'a')",
                   {QString(66, '0') + "10"});
    conn().execute("INSERT INTO user1 (\"user\", user_id, Password, Flag, kelompok) VALUES ('LAIN', '03', 'h', ?, 'b')",
                   {QString(68, '1')});
    auto* u = ui::forms().open_as<core::Userlist>("Userlist");
    ASSERT_EQ(u->flexgrid->rowCount(), 2) << "only users of group 'a'";
    EXPECT_EQ(u->flexgrid->horizontalHeaderItem(0)->text(), "No.");
    EXPECT_EQ(u->flexgrid->horizontalHeaderItem(1)->text(), " Nama User");
    EXPECT_EQ(u->flexgrid->item(1, 0)->text(), "2");
    EXPECT_EQ(u->flexgrid->item(1, 1)->text(), "BUDI");
    EXPECT_EQ(u->txtuser->text(), "ADMIN");
    EXPECT_EQ(u->txtpass->text(), "");
    EXPECT_TRUE(u->txtuser->isReadOnly());
    for (QCheckBox* b : u->Check1) EXPECT_TRUE(b->isChecked());

    u->flexgrid->setCurrentCell(1, 1);  // a click or the Down key
    EXPECT_EQ(u->txtuser->text(), "BUDI");
    EXPECT_TRUE(u->Check1[66]->isChecked());
    EXPECT_FALSE(u->Check1[67]->isChecked());
    EXPECT_FALSE(u->Check1[0]->isChecked());
    u->Check1[66]->setChecked(false);
    u->Check1[67]->setChecked(true);
    u->Check1[4]->setChecked(true);
    u->Command1->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");

    QString expected(68, '0');
    expected[4] = '1';
    expected[67] = '1';
    EXPECT_EQ(flag("BUDI"), expected);
    EXPECT_EQ(flag("ADMIN"), QString(68, '1'));
    EXPECT_EQ(flag("LAIN"), QString(68, '1'));
}

// A user who may only keep users (the Password menu and its entries) creates
// and edits users with those rights at most: the logic refuses more, and the
// form offers no box for a right they lack.
TEST_F(UserFormTest, AUserGrantsAndWithdrawsOnlyTheRightsTheyHold) {
    QString pengelola(68, '0');
    for (int n : {33, 34, 36}) pengelola[n - 1] = '1';
    core::tambah_user_baris(conn(), "PENGELOLA", "03", "kelola", pengelola);
    const QString semua(68, '1');

    try {
        core::tambah_user(conn(), "BUDI", "02", "rahasia", "rahasia", semua, "PENGELOLA");
        ADD_FAILURE() << "a user with every right was added";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::kHakTidakDimiliki + core::caption_hak(1));
    }
    EXPECT_EQ(users(), 2);
    QString sebagian(68, '0');
    sebagian[34 - 1] = '1';
    EXPECT_EQ(core::tambah_user(conn(), "BUDI", "02", "rahasia", "rahasia", sebagian, "PENGELOLA"),
              core::HasilTambahUser::Berhasil);

    // The rights list: nothing beyond the editor's own, and nothing of another
    // user's that the editor lacks is taken away either.
    EXPECT_THROW(core::simpan_hak(conn(), "BUDI", semua, "PENGELOLA"), core::UserError);
    EXPECT_EQ(flag("BUDI"), sebagian);
    QString admin_dikurangi = semua;
    admin_dikurangi[57 - 1] = '0';
    EXPECT_THROW(core::simpan_hak(conn(), "ADMIN", admin_dikurangi, "PENGELOLA"), core::UserError);
    EXPECT_EQ(flag("ADMIN"), semua);
    QString lebih = sebagian;
    lebih[36 - 1] = '1';
    EXPECT_TRUE(core::simpan_hak(conn(), "BUDI", lebih, "PENGELOLA"));
    EXPECT_EQ(flag("BUDI"), lebih);

    // The forms: boxes of rights not held stay as they are.
    masuk("03", "PENGELOLA", pengelola);
    auto* f = tambah();
    ASSERT_TRUE(f);
    for (int n = 1; n <= 68; ++n) EXPECT_EQ(f->Check1[n - 1]->isEnabled(), pengelola[n - 1] == '1') << n;
    f->Command2->click();  // "Boleh Semua"
    isi(f, "SITI", "S1", "siti123", "siti123");
    f->Command1->click();
    EXPECT_EQ(flag("SITI"), pengelola);

    auto* u = ui::forms().open_as<core::Userlist>("Userlist");
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->Check1[0]->isChecked()) << "ADMIN's right shown";
    EXPECT_FALSE(u->Check1[0]->isEnabled()) << "but not to be changed";
    u->flexgrid->setCurrentCell(2, 1);
    ASSERT_EQ(u->txtuser->text(), "BUDI") << "who holds nothing beyond the editor";
    EXPECT_TRUE(u->Check1[34 - 1]->isEnabled());
    EXPECT_FALSE(u->Check1[0]->isEnabled());
}

// A clerk who may edit rights but holds few others cannot touch the rights of
// a user who outranks them, not even the rights they share: otherwise they
// could take user admin from ADMIN, and no screen would give it back.
TEST_F(UserFormTest, AUserWhoOutranksTheEditorKeepsEveryRight) {
    QString juru(68, '0');
    for (int n : {7, 33, 36}) juru[n - 1] = '1';
    core::tambah_user_baris(conn(), "JURU", "J1", "juru123", juru);
    const QString semua(68, '1');
    QString admin_dikurangi = semua;
    admin_dikurangi[33 - 1] = admin_dikurangi[36 - 1] = '0';
    try {
        core::simpan_hak(conn(), "ADMIN", admin_dikurangi, "JURU");
        ADD_FAILURE() << "ADMIN's rights were changed";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::kHakLebihTinggi + core::caption_hak(1));
    }
    EXPECT_EQ(flag("ADMIN"), semua);
    // Saving what is there already changes nothing and is no offence.
    EXPECT_TRUE(core::simpan_hak(conn(), "ADMIN", semua, "JURU"));

    // The list shows ADMIN's rights to the clerk with no box and no Simpan to use.
    masuk("J1", "JURU", juru);
    auto* u = ui::forms().open_as<core::Userlist>("Userlist");
    ASSERT_TRUE(u);
    ASSERT_EQ(u->txtuser->text(), "ADMIN");
    for (int n = 1; n <= 68; ++n) EXPECT_FALSE(u->Check1[n - 1]->isEnabled()) << n;
    EXPECT_FALSE(u->Command1->isEnabled());
    u->flexgrid->setCurrentCell(1, 1);  // the clerk themselves
    EXPECT_TRUE(u->Command1->isEnabled());
    EXPECT_TRUE(u->Check1[7 - 1]->isEnabled());
}

// PENGATUR keeps users and is logged in at one workstation; ADMIN at another
// takes rights from them. What PENGATUR's forms, still open, save is judged by
// PENGATUR's row as it stands then, not by the rights read at their login.
TEST_F(UserFormTest, ADemotedUserStillLoggedInCannotPutTheirOldRightsBack) {
    const auto hak = [](std::initializer_list<int> posisi) {
        QString f(68, '0');
        for (int n : posisi) f[n - 1] = '1';
        return f;
    };
    const QString lama = hak({7, 12, 33, 34, 35, 36});
    core::tambah_user_baris(conn(), "PENGATUR", "P1", "atur123", lama);
    core::tambah_user_baris(conn(), "KASIR", "K1", "kasir12", hak({7}));
    masuk("P1", "PENGATUR", lama);
    auto* u = ui::forms().open_as<core::Userlist>("Userlist");
    ASSERT_TRUE(u);
    u->flexgrid->setCurrentCell(2, 1);
    ASSERT_EQ(u->txtuser->text(), "KASIR");
    auto* t = tambah();
    ASSERT_TRUE(t);
    auto admin = test::buka_lagi(conn());

    const struct {
        QString sisa;  // what ADMIN leaves them
        QString pesan;
    } kasus[] = {
        // No longer allowed the user list or the new-user form at all.
        {hak({7}), QString::fromLatin1(core::kTanpaHak)},
        // Still allowed both, but not the rights they lost.
        {hak({7, 33, 34, 36}), core::kHakTidakDimiliki + core::caption_hak(12)},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.pesan.toStdString());
        ASSERT_TRUE(core::simpan_hak(*admin, "PENGATUR", k.sisa, "ADMIN"));
        for (int n : {12, 35}) u->Check1[n - 1]->setChecked(true);
        prompter_.clear();
        u->Command1->click();
        EXPECT_EQ(prompter_.lastText(), k.pesan);
        EXPECT_EQ(flag("KASIR"), hak({7})) << "the rights they lost are not given";
        EXPECT_EQ(flag("PENGATUR"), k.sisa);

        // Nor does a new user get what they lost.
        prompter_.clear();
        t->Check1[12 - 1]->setChecked(true);
        isi(t, "TITIP", "T1", "titip12", "titip12");
        t->Command1->click();
        EXPECT_EQ(prompter_.lastText(), k.pesan);
        EXPECT_EQ(users(), 3);
    }
}

// A right that no user who can log in holds could never be given again, as
// a user gives only what they hold: ADMIN, its only holder, keeps it. Rows
// that cannot log in (another group, no password, no password hash) hold
// nothing anyone could use.
TEST_F(UserFormTest, TheLastUserWhoCanLogInWithARightCannotDropIt) {
    const QString semua(68, '1');
    QString tanpa8 = semua, tanpa36 = semua;
    tanpa8[8 - 1] = '0';
    tanpa36[36 - 1] = '0';
    for (const char* baris : {"('MATI1', 'M1', '', ?, 'a')", "('MATI2', 'M2', 'admin', ?, 'a')",
                              "('MATI3', 'M3', NULL, ?, 'a')"})
        conn().execute(QStringLiteral("INSERT INTO user1 (\"user\", user_id, Password, Flag, kelompok) VALUES ") +
                           QLatin1String(baris),
                       {semua});
    core::tambah_user_baris(conn(), "LAMA", "M4", "lama123", semua);
    conn().execute("UPDATE user1 SET kelompok = 'b' WHERE \"user\" = 'LAMA'");
    const auto tolak = [&](const QString& nama, const QString& baru, const QString& pesan) {
        const QString sebelum = flag(nama);
        try {
            core::simpan_hak(conn(), nama, baru, nama);
            ADD_FAILURE() << "stored " << baru.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), pesan);
        }
        EXPECT_EQ(flag(nama), sebelum);
    };
    tolak("ADMIN", tanpa8, core::kHarusAdaPemegangHak + core::caption_hak(8));
    tolak("ADMIN", tanpa36, core::kHarusAdaPengelolaUser);

    // A second holder who can log in and keep users frees ADMIN to give it
    // up, and is then the one who keeps it.
    QString jurnal(68, '0');
    for (int n : {8, 33, 34, 36}) jurnal[n - 1] = '1';
    core::tambah_user_baris(conn(), "JURNAL", "J1", "jurnal1", jurnal);
    EXPECT_TRUE(core::simpan_hak(conn(), "ADMIN", tanpa8, "ADMIN"));
    EXPECT_EQ(flag("ADMIN"), tanpa8);
    QString jurnal_tanpa8 = jurnal;
    jurnal_tanpa8[8 - 1] = '0';
    tolak("JURNAL", jurnal_tanpa8, core::kHarusAdaPemegangHak + core::caption_hak(8));
}

// Whoever saves rights, some user must keep the Password menu, "Tambah User"
// and "Edit Hak Akses", or nobody could open the user list again.
TEST_F(UserFormTest, TheLastUserWhoKeepsUsersCannotLoseThatRight) {
    const QString semua(68, '1');
    for (int n : core::kHakKelolaUser) {
        QString tanpa = semua;
        tanpa[n - 1] = '0';
        try {
            core::simpan_hak(conn(), "ADMIN", tanpa, "ADMIN");
            ADD_FAILURE() << "ADMIN lost right " << n;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), core::kHarusAdaPengelolaUser);
        }
        EXPECT_EQ(flag("ADMIN"), semua) << n;
    }
    // A user of another group cannot log in, so holding the rights does not count.
    conn().execute("INSERT INTO user1 (\"user\", user_id, Password, Flag, kelompok) VALUES ('LAMA', 'Lx', '', ?, 'b')",
                   {semua});
    QString tanpa_edit = semua;
    tanpa_edit[36 - 1] = '0';
    EXPECT_THROW(core::simpan_hak(conn(), "ADMIN", tanpa_edit, "ADMIN"), core::UserError);

    // With a second keeper of users, who holds every right ADMIN keeps, ADMIN
    // may give it up, and that one may not follow.
    const QString penjaga = semua;
    core::tambah_user_baris(conn(), "WATI", "W1", "wati123", penjaga);
    EXPECT_TRUE(core::simpan_hak(conn(), "ADMIN", tanpa_edit, "ADMIN"));
    EXPECT_EQ(flag("ADMIN"), tanpa_edit);
    QString wati_tanpa = penjaga;
    wati_tanpa[34 - 1] = '0';
    EXPECT_THROW(core::simpan_hak(conn(), "WATI", wati_tanpa, "WATI"), core::UserError);
    EXPECT_EQ(flag("WATI"), penjaga);
}

// A right held only by users who cannot keep users is stranded: nobody can
// give it, and nobody can change those who hold it. A save that leaves a
// right a keeper of users held with no such keeper is refused, whether it
// takes the right from the keeper or takes keeping users from them.
TEST_F(UserFormTest, ARightIsNeverLeftWithNoKeeperOfUsers) {
    const QString semua(68, '1');
    const auto hak = [](std::initializer_list<int> posisi) {
        QString f(68, '0');
        for (int n : posisi) f[n - 1] = '1';
        return f;
    };
    core::tambah_user_baris(conn(), "KASIR", "K1", "kasir12", hak({8, 12}));
    core::tambah_user_baris(conn(), "WATI", "W1", "wati123", hak({33, 34, 36}));
    QString tanpa8 = semua, tanpa36 = semua;
    tanpa8[8 - 1] = '0';
    tanpa36[36 - 1] = '0';
    const struct {
        QString baru;
        int hak;
    } kasus[] = {{tanpa8, 8}, {tanpa36, 1}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.hak);
        try {
            core::simpan_hak(conn(), "ADMIN", k.baru, "ADMIN");
            ADD_FAILURE() << "stored";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), core::kHarusAdaPengelolaPemegangHak + core::caption_hak(k.hak));
        }
        EXPECT_EQ(flag("ADMIN"), semua);
    }
    // KASIR can still be changed, and 8 still given.
    EXPECT_TRUE(core::simpan_hak(conn(), "KASIR", hak({12}), "ADMIN"));
    EXPECT_TRUE(core::simpan_hak(conn(), "WATI", hak({8, 33, 34, 36}), "ADMIN"));
    EXPECT_TRUE(core::simpan_hak(conn(), "ADMIN", tanpa8, "ADMIN")) << "WATI keeps users and holds 8";
}

// PENGATUR shows KASIR; ADMIN takes 26 from KASIR at another workstation;
// PENGATUR ticks 22 and saves: only 22 is written, and 26 stays taken.
TEST_F(UserFormTest, AStaleRightsFormWritesOnlyTheBoxesItChanged) {
    const auto hak = [](std::initializer_list<int> posisi) {
        QString f(68, '0');
        for (int n : posisi) f[n - 1] = '1';
        return f;
    };
    const QString semua(68, '1');
    core::tambah_user_baris(conn(), "PENGATUR", "P1", "atur123", semua);
    core::tambah_user_baris(conn(), "KASIR", "K1", "kasir12", hak({25, 26}));
    masuk("P1", "PENGATUR", semua);
    auto* u = ui::forms().open_as<core::Userlist>("Userlist");
    ASSERT_TRUE(u);
    u->flexgrid->setCurrentCell(2, 1);
    ASSERT_EQ(u->txtuser->text(), "KASIR");
    ASSERT_TRUE(u->Check1[26 - 1]->isChecked());

    auto admin = test::buka_lagi(conn());
    ASSERT_TRUE(core::simpan_hak(*admin, "KASIR", hak({25}), "ADMIN"));
    u->Check1[22 - 1]->setChecked(true);
    u->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(flag("KASIR"), hak({22, 25}));
    EXPECT_FALSE(u->Check1[26 - 1]->isChecked()) << "the form shows the row as it stands";
}

// Wrong passwords slow the next tries of the same name, on the login and on
// the change of a password alike; the clock of the program measures the wait.
TEST_F(UserFormTest, WrongPasswordsMakeTheNameWaitLongerEachTime) {
    core::tambah_user_baris(conn(), "SITI", "S1", "siti123", QString(68, '1'));
    const QDateTime mulai = core::sekarang();
    const auto jam = [&](int detik) { core::set_jam(mulai.addSecs(detik)); };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(core::cek_login(conn(), "ADMIN", "tebak").status, core::HasilLogin::PasswordSalah);
    auto r = core::cek_login(conn(), " admin ", "admin");  // the right one, but the name waits
    EXPECT_EQ(r.status, core::HasilLogin::Ditahan);
    EXPECT_EQ(r.detik, 5);
    EXPECT_EQ(core::cek_login(conn(), "SITI", "siti123").status, core::HasilLogin::Berhasil) << "another name does not";
    jam(4);
    EXPECT_EQ(core::cek_login(conn(), "ADMIN", "admin").detik, 1);
    jam(5);
    EXPECT_EQ(core::cek_login(conn(), "ADMIN", "tebak").status, core::HasilLogin::PasswordSalah);
    EXPECT_EQ(core::sisa_jeda_password("ADMIN"), 10) << "the fourth wrong one doubles the wait";
    jam(15);
    EXPECT_EQ(core::cek_login(conn(), "ADMIN", "tebak").status, core::HasilLogin::PasswordSalah);
    EXPECT_EQ(core::sisa_jeda_password("ADMIN"), 20);

    // The change of a password is no way around it.
    EXPECT_EQ(core::ganti_password(conn(), "ADMIN", "admin", "baru", "baru"), core::HasilGantiPassword::Ditahan);
    auto* g = ui::forms().open_as<core::ganti>("ganti");
    g->txtuser->setText("ADMIN");
    g->txtPassword->setText("admin");
    g->baru1->setText("baru");
    g->baru2->setText("baru");
    prompter_.clear();
    g->Command1->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_jeda_password(20));
    EXPECT_TRUE(core::cek_password(conn().scalar("SELECT Password FROM user1 WHERE user_id = '01'").toString(), "admin"));

    jam(35);
    EXPECT_EQ(core::cek_login(conn(), "ADMIN", "admin").status, core::HasilLogin::Berhasil);
    // The right password starts the count again.
    EXPECT_EQ(core::cek_login(conn(), "ADMIN", "tebak").status, core::HasilLogin::PasswordSalah);
    EXPECT_EQ(core::sisa_jeda_password("ADMIN"), 0);
}

}  // namespace
}  // namespace userforms_test
