// Start-up: finding the database through "Lokasi.txt", the fallbacks, the
// splash and the login window.
#include "core/database.h"
#include "core/shell/login.h"
#include "core/shell/mainwindow.h"
#include "core/shell/menu.h"
#include "db/open.h"
#include "core/shell/program.h"
#include "core/rahasia.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/setup/useradmin_form.h"
#include "core/useradmin.h"
#include "core/shell/splash.h"
#include "core/users.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include "ui/forms.h"
#include "support/folder.h"

namespace startup_test {
namespace {

const QString kFallback = "Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh";
const QString kNoSample = "Database contoh tidak ditemukan ";

TEST(LokasiField, FirstFieldOfTheFirstLine) {
    const struct {
        const char* content;
        const char* field;
    } cases[] = {
        {"\"C:\\data\\ksp.db\"\r\n", "C:\\data\\ksp.db"},
        {"\"/srv/koperasi, cabang 2/ksp.db\",lain\n", "/srv/koperasi, cabang 2/ksp.db"},
        {"/srv/ksp.db,kedua\n", "/srv/ksp.db"},
        {"  /srv/ksp.db  \nbaris dua\n", "/srv/ksp.db"},
        {"", ""},
        {"\"tanpa penutup", "tanpa penutup"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::field_lokasi(c.content), QString(c.field)) << c.content;
}

// A program folder with, as each case needs, a "Lokasi.txt", a database it
// names and a sample database.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::set_folder_program(dir.path());
        core::set_db(nullptr);
        core::reset_program();
    }
    void TearDown() override { core::set_db(nullptr); }

    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void lokasi(const QByteArray& content) {
        QFile f(file("Lokasi.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void database(const QString& name, const QString& nama_koperasi) {
        auto conn = test::buat_database(file(name), false);
        conn->execute("UPDATE perusahaan SET nama = ?", {nama_koperasi});
    }
    QString opened_name(db::Connection& c) { return c.scalar("SELECT nama FROM perusahaan").toString(); }

    QTemporaryDir dir;
    ui::ScriptedPrompter prompter;
};

TEST_F(StartupTest, OpensTheDatabaseNamedInLokasi) {
    database("kantor.db", "KSP Kantor");
    database("ksp.db", "Contoh");
    lokasi("\"" + file("kantor.db").toUtf8() + "\"\r\n");
    auto conn = core::buka_database();
    ASSERT_TRUE(conn);
    EXPECT_EQ(opened_name(*conn), "KSP Kantor");
    EXPECT_TRUE(prompter.shown.empty());
}

// The build leaves a "Lokasi.txt" beside the program, so the first start opens
// the sample without saying a location is missing.
TEST_F(StartupTest, TheBuiltProgramFolderNamesTheSample) {
    const QDir build(test::folder_build());
    QFile f(build.filePath("Lokasi.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(core::field_lokasi(f.readLine(4096))).canonicalFilePath(),
              QFileInfo(build.filePath("ksp.db")).canonicalFilePath());
    core::set_folder_program(build.absolutePath());
    auto conn = core::buka_database();
    core::set_folder_program(dir.path());
    ASSERT_TRUE(conn);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.lastText().toStdString();
}

TEST_F(StartupTest, EveryBadLocationFallsBackToTheSampleAndSaysWhy) {
    database("ksp.db", "Contoh");
    QFile junk(file("junk.bin"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, '\x7f'));
    junk.close();
    QFile(file("empty.db")).open(QIODevice::WriteOnly);  // a file of no bytes
    QDir(dir.path()).mkdir("folder");
    auto other = db::open(file("foreign.db"), core::password_database(), db::OpenMode::Create);
    other->exec("CREATE TABLE lain (x)");  // a database, but not one of ours
    other.reset();
    auto kunci_lain = db::open(file("lain.db"), "bukan-password-kami", db::OpenMode::Create);
    kunci_lain->exec("CREATE TABLE user1 (x)");
    kunci_lain.reset();
    // One of ours whose first bytes were overwritten.
    database("rusak.db", "Rusak");
    QFile rusak(file("rusak.db"));
    ASSERT_TRUE(rusak.open(QIODevice::ReadWrite));
    rusak.write(QByteArray(512, '\0'));
    rusak.close();

    const QString lokasi_txt = file("Lokasi.txt");
    const struct {
        const char* what;
        QByteArray content;
        bool write;
        const char* sebab;
        QString dicari;  // the file named in the message; empty: none
    } cases[] = {
        {"missing Lokasi.txt", "", false, "Lokasi.txt tidak ada", lokasi_txt},
        {"empty Lokasi.txt", "", true, "Lokasi.txt tidak menyebut database", lokasi_txt},
        {"binary Lokasi.txt", QByteArray("\x00\xff\xfe\x01", 4), true, "file tidak ditemukan", {}},
        {"no such file", "\"" + file("nowhere.db").toUtf8() + "\"", true, "file tidak ditemukan", file("nowhere.db")},
        {"a folder", "\"" + file("folder").toUtf8() + "\"", true, "bukan file", file("folder")},
        {"not a database", "\"" + file("junk.bin").toUtf8() + "\"", true, "file rusak", file("junk.bin")},
        {"damaged database", "\"" + file("rusak.db").toUtf8() + "\"", true, "file rusak", file("rusak.db")},
        {"wrong key", file("lain.db").toUtf8(), true, "password salah", file("lain.db")},
        {"a file of no bytes", "\"" + file("empty.db").toUtf8() + "\"", true, "bukan database program ini", file("empty.db")},
        {"another program's database", "\"" + file("foreign.db").toUtf8() + "\"", true, "bukan database program ini",
         file("foreign.db")},
        {"server out of reach", "postgresql://ksp:rahasia@127.0.0.1:1/ksp", true, "server tidak dapat dihubungi", {}},
    };
    for (const auto& c : cases) {
        QFile::remove(file("Lokasi.txt"));
        if (c.write) lokasi(c.content);
        prompter.clear();
        auto conn = core::buka_database();
        ASSERT_TRUE(conn) << c.what;
        EXPECT_EQ(opened_name(*conn), "Contoh") << c.what;
        ASSERT_EQ(prompter.shown.size(), 1u) << c.what;
        const QString teks = prompter.last().text;
        EXPECT_TRUE(teks.startsWith(kFallback + "\nSebab: " + c.sebab)) << c.what << ": " << teks.toStdString();
        if (!c.dicari.isEmpty()) {
            EXPECT_TRUE(teks.endsWith("\nFile: " + QDir::toNativeSeparators(c.dicari))) << c.what << ": " << teks.toStdString();
        }
        EXPECT_FALSE(teks.contains("rahasia")) << c.what;
        EXPECT_EQ(prompter.last().icon, ui::Icon::Information);
    }
    EXPECT_EQ(QFileInfo(file("empty.db")).size(), 0) << "a rejected file is left untouched";
}

TEST_F(StartupTest, TheMainWindowSaysWhenTheSampleIsInUse) {
    database("kantor.db", "KSP Kantor");
    database("ksp.db", "Contoh");
    lokasi(file("nowhere.db").toUtf8());
    const auto caption = [] {
        std::unique_ptr<core::MDIForm1> main(new core::MDIForm1);
        return main->windowTitle();
    };
    core::set_db(core::buka_database());
    EXPECT_EQ(caption(), "Contoh - DATA CONTOH");
    lokasi(file("kantor.db").toUtf8());
    core::set_db(core::buka_database());
    EXPECT_EQ(caption(), "KSP Kantor");
}

TEST_F(StartupTest, WithoutSampleTheProgramEnds) {
    lokasi("\"" + file("nowhere.db").toUtf8() + "\"");
    EXPECT_EQ(core::mulai(), nullptr);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text, kFallback + "\nSebab: file tidak ditemukan\nFile: " +
                                          QDir::toNativeSeparators(file("nowhere.db")));
    EXPECT_EQ(prompter.shown[1].text, kNoSample + "\n" + QDir::toNativeSeparators(file("ksp.db")));
    EXPECT_EQ(prompter.shown[1].icon, ui::Icon::Critical);
    EXPECT_TRUE(core::program_berakhir());
}

// A folder nobody may write to, not even the superuser the tests may run as.
class FolderTerkunci {
public:
    explicit FolderTerkunci(QString folder) : folder_(std::move(folder)) {
        ok_ = QProcess::execute("chattr", {"+i", folder_}) == 0;
    }
    ~FolderTerkunci() {
        if (ok_) QProcess::execute("chattr", {"-i", folder_});
    }
    bool ok() const { return ok_; }

private:
    QString folder_;
    bool ok_ = false;
};

TEST_F(StartupTest, ADatabaseInAFolderThatCannotBeWrittenIsSaidAtStartUp) {
    QDir(dir.path()).mkdir("arsip");
    database("arsip/kantor.db", "KSP Kantor");
    lokasi("\"" + file("arsip/kantor.db").toUtf8() + "\"");
    {
        FolderTerkunci kunci(file("arsip"));
        if (!kunci.ok()) GTEST_SKIP() << "this file system cannot lock a folder";
        auto conn = core::buka_database();
        ASSERT_TRUE(conn);
        EXPECT_EQ(opened_name(*conn), "KSP Kantor");
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.last().text, "Folder database tidak dapat ditulis:\n" +
                                            QDir::toNativeSeparators(file("arsip")) +
                                            "\nData tidak dapat disimpan sebelum folder itu dapat ditulis.");
        EXPECT_EQ(prompter.last().icon, ui::Icon::Warning);
    }
    prompter.clear();
    EXPECT_TRUE(core::buka_database());
    EXPECT_TRUE(prompter.shown.empty()) << "a folder that can be written is not mentioned";
}

TEST(Splash, HidesOnTheSixteenthTickInStartUpModeOnly) {
    core::frmSplash splash;
    splash.Timer1->stop();  // the test drives the ticks
    EXPECT_EQ(splash.Timer1->interval(), 75);
    int done = 0;
    QObject::connect(&splash, &core::frmSplash::selesai, [&] { ++done; });
    splash.show();
    for (int i = 1; i <= 15; ++i) splash.tick();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(done, 0);
    splash.tick();  // 16th
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(done, 1);

    core::frmSplash about;
    about.setModeTentang(true);
    about.show();
    for (int i = 0; i < 100; ++i) about.tick();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.hitungan(), 0);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
}

class LoginTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::tambah_user_baris(conn(), "kasir", "02", "Rahasia1", QString(68, '1'));
        login = new core::frmuser;
        login->show();
    }
    void TearDown() override {
        delete login;  // the main window of a successful login deletes itself on close
        DbTest::TearDown();
    }
    // Every shipped secret changed, as a cooperative in real use has them.
    void ganti_rahasia() {
        ASSERT_EQ(core::ganti_password(conn(), "ADMIN", "admin", "Adm1n#Koperasi", "Adm1n#Koperasi"),
                  core::HasilGantiPassword::Berhasil);
        core::simpan_password_manager(conn(), "Manajer#1");
        core::simpan_password_hapus(conn(), "Saldo Awal");
        QSettings ini(path("ksp.ini"), QSettings::IniFormat);
        ini.setValue("Database/Password", "kunci-koperasi-sendiri");
    }
    void coba(const QString& user, const QString& password) {
        login->txtuser->setText(user);
        login->txtPassword->setText(password);
        prompter_.clear();
        login->Command1->click();
    }
    QPointer<core::frmuser> login;
};

TEST_F(LoginTest, RefusalsSayWhyAndPutTheFocusOnTheBoxToRetype) {
    const struct {
        const char* user;
        const char* password;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "Rahasia1", "User dan Password harus diisi !", "txtuser"},
        {"kasir", "", "User dan Password harus diisi !", "txtuser"},
        {"   ", "x", "User tidak terdaftar ! ", "txtuser"},
        {"tamu", "Rahasia1", "User tidak terdaftar ! ", "txtuser"},
        {"kasir' OR '1'='1", "Rahasia1", "User tidak terdaftar ! ", "txtuser"},
        {"kasir", "rahasia1", "Password salah ! ", "txtPassword"},
        {"kasir", "' OR ''='", "Password salah ! ", "txtPassword"},
    };
    for (const auto& c : cases) {
        coba(c.user, c.password);
        ASSERT_EQ(prompter_.shown.size(), 1u) << c.user;
        EXPECT_EQ(prompter_.last().text, QString(c.message)) << c.user;
        EXPECT_EQ(prompter_.last().title, "Pesan");
        EXPECT_EQ(login->focusWidget()->objectName(), QString(c.focus)) << c.user;
        EXPECT_TRUE(core::sesi().user_id.isEmpty());
        ASSERT_TRUE(login);
    }
    EXPECT_EQ(prompter_.beeps, 2);  // the two empty cases only
}

TEST_F(LoginTest, UserOfAnotherGroupCannotLogIn) {
    conn().execute("UPDATE user1 SET kelompok = 'b' WHERE user_id = '02'");
    coba("kasir", "Rahasia1");
    EXPECT_EQ(prompter_.lastText(), "User tidak terdaftar ! ");
}

TEST_F(LoginTest, SuccessOpensTheMainWindowAndSetsTheLoginState) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju Jaya'");
    QString flag(68, '1');
    flag[39] = '0';  // right 40: savings reports
    flag[66] = '0';  // right 67: instalment number
    conn().execute("UPDATE user1 SET Flag = ? WHERE user_id = '02'", {flag});

    ganti_rahasia();
    coba("  kasir ", "  Rahasia1 ");  // both trimmed for the check
    EXPECT_TRUE(prompter_.shown.empty());
    const auto& s = core::sesi();
    EXPECT_EQ(s.user_id, "02");
    EXPECT_EQ(s.user_name, "  kasir ");  // as typed
    EXPECT_TRUE(s.CHBukBes && s.CHKas && s.CHPin && s.CHAng);
    EXPECT_FALSE(s.CHSim);
    EXPECT_FALSE(s.EditKe);
    EXPECT_FALSE(login->isVisible());
    core::MDIForm1* main = login->mainWindow();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->windowTitle(), "KSP Maju Jaya");
    EXPECT_TRUE(main->menu()->isVisible());

    main->menu()->close();  // closing the side form ends the program
    EXPECT_TRUE(core::program_berakhir());
}

TEST_F(LoginTest, WithoutIdentityRowTheDesignCaptionStays) {
    conn().execute("DELETE FROM perusahaan");
    coba("kasir", "Rahasia1");
    ASSERT_TRUE(login->mainWindow());
    EXPECT_EQ(login->mainWindow()->windowTitle(), "Norvatesk Accounting");
    login->mainWindow()->close();
    EXPECT_TRUE(core::program_berakhir());
}

TEST_F(LoginTest, BatalEndsTheProgram) {
    login->Command2->click();
    EXPECT_TRUE(core::program_berakhir());
}

TEST_F(LoginTest, EnterMovesFromNameToPasswordAndLogsInFromPassword) {
    login->txtuser->setFocus();
    login->txtuser->setText("kasir");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(login->txtuser, &enter);
    EXPECT_EQ(login->focusWidget(), login->txtPassword);
    login->txtPassword->setText("Rahasia1");
    QApplication::sendEvent(login->txtPassword, &enter);
    EXPECT_EQ(core::sesi().user_id, "02");
}

// While a secret every copy comes with is in force, the login says which and
// where it is changed, and offers the forms that change them to a user who
// may open them; a user who may not is only told.
TEST_F(LoginTest, ShippedSecretsStillInForceAreSaidAndTheirChangeOffered) {
    const core::RahasiaBawaan r = core::periksa_rahasia_bawaan(conn());
    EXPECT_TRUE(r.admin && r.persetujuan && r.hapus_jurnal);
    EXPECT_EQ(r.database, core::password_database() == "QWMPLXRTZVK");

    prompter_.answer(true);
    coba("kasir", "Rahasia1");
    ASSERT_EQ(prompter_.shown.size(), 1u);
    const auto& w = prompter_.last();
    EXPECT_TRUE(w.question);
    EXPECT_EQ(w.title, "Peringatan");
    for (const char* kata : {"User ADMIN", "Password konfirmasi", "Password Hapus Jurnal", "Ganti sekarang ?"})
        EXPECT_TRUE(w.text.contains(kata)) << kata << " in " << w.text.toStdString();
    if (r.database) {
        EXPECT_TRUE(w.text.contains(test::server_engine() ? "server" : "ksp_makedb --rekey")) << w.text.toStdString();
    }
    auto* g = qobject_cast<core::ganti*>(ui::forms().existing("ganti"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->txtuser->text(), "ADMIN");
    EXPECT_TRUE(ui::forms().existing("Tambahan"));
    login->mainWindow()->close();
    ui::forms().closeAll();

    // A clerk who may change none of them reads one line, naming none of
    // them: knowing which still works is the way in. A clerk of the set-up
    // forms hears of the passwords those forms replace, not of ADMIN's nor
    // the database's, whose rights they lack.
    QString meja(68, '0');
    for (int n : {16, 17, 20, 21, 25, 26}) meja[n - 1] = '1';
    QString hampir_semua(68, '1');
    hampir_semua[28 - 1] = hampir_semua[33 - 1] = '0';
    QString setup(68, '0');
    for (int n : {28, 57}) setup[n - 1] = '1';
    const struct {
        const char *nama, *id;
        QString flag;
    } juru[] = {{"teller", "03", meja}, {"wakil", "04", hampir_semua}, {"penata", "05", setup}};
    for (const auto& j : juru) {
        core::reset_program();
        core::tambah_user_baris(conn(), j.nama, j.id, "Teller#1", j.flag);
        delete login;
        login = new core::frmuser;
        login->show();
        if (j.flag == setup) prompter_.answer(false);
        coba(j.nama, "Teller#1");
        ASSERT_EQ(prompter_.shown.size(), 1u) << j.nama;
        const auto& m = prompter_.last();
        EXPECT_EQ(m.title, "Peringatan");
        EXPECT_FALSE(m.text.contains("ADMIN")) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains("ksp_makedb")) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains("server")) << m.text.toStdString();
        if (j.flag == setup) {
            EXPECT_TRUE(m.question);
            EXPECT_TRUE(m.text.contains("Password konfirmasi") && m.text.contains("Password Hapus Jurnal"))
                << m.text.toStdString();
            EXPECT_TRUE(m.text.endsWith(core::kBeritahuAdministrator + "\n\nGanti sekarang ?")) << m.text.toStdString();
        } else {
            EXPECT_FALSE(m.question) << j.nama;
            EXPECT_EQ(m.text, core::kBeritahuAdministrator) << j.nama;
        }
        EXPECT_FALSE(ui::forms().existing("ganti"));
        login->mainWindow()->close();
        ui::forms().closeAll();
    }

    // Each secret changed drops out; none left, nothing is said.
    ganti_rahasia();
    EXPECT_FALSE(core::periksa_rahasia_bawaan(conn()).ada());
    EXPECT_EQ(core::pesan_rahasia_bawaan({}, false), "");
}

TEST_F(LoginTest, PasswordsAreStoredAsSaltedHashes) {
    core::tambah_user_baris(conn(), "kasir2", "03", "Rahasia1", QString(68, '1'));
    const QString a = conn().scalar("SELECT Password FROM user1 WHERE user_id = '02'").toString();
    const QString b = conn().scalar("SELECT Password FROM user1 WHERE user_id = '03'").toString();
    EXPECT_FALSE(a.contains("Rahasia1"));
    EXPECT_NE(a, b);  // same password, different salt
    EXPECT_TRUE(core::cek_password(a, "Rahasia1"));
    EXPECT_FALSE(core::cek_password(a, "Rahasia1 "));
}

}  // namespace
}  // namespace startup_test
