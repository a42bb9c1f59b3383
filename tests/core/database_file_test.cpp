// Care of the database file: the backup copy of the database in use, the
// location form and the file chooser.
#include "core/database_file.h"
#include "core/setelan.h"
#include "core/setup/database_form.h"
#include "core/setup/jelajah_form.h"
#include "core/setup/optimasi2_form.h"
#include "core/shell/program.h"
#include "db/alamat.h"
#include "db/open.h"
#include "db/salin.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/penukar.h"
#include "ui/forms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <thread>

namespace database_file_test {
namespace {

// The copy works on files: on the server run the test still takes a file.
class Salinan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (test::server_engine()) core::set_db(test::buat_database(path("kop.db"), false));
        masuk();
        QDir(dir_.path()).mkdir("backup");
    }
    QString folder() const { return path("backup"); }
    // Lets the forms closed so far go, as the event loop would.
    static void lepas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QStringList isi_folder() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString lokasi_txt() const {
        QFile f(path("Lokasi.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(tidak ada)");
    }
    void tulis_lokasi_txt(const QByteArray& isi) {
        QFile f(path("Lokasi.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(isi);
    }
};

TEST(NamaFileDb, DbIsAppendedUnlessTheNameEndsInExactlyDotDb) {
    const std::pair<const char*, const char*> cases[] = {
        {"Backup Jan", "Backup Jan.db"}, {"Kop.db", "Kop.db"}, {"Kop.DB", "Kop.DB.db"}, {"Kop.mdb", "Kop.mdb.db"}};
    for (const auto& [nama, hasil] : cases) EXPECT_EQ(core::nama_file_db(nama), QString(hasil)) << nama;
}

TEST_F(Salinan, NamesThatLeaveTheFolderOrThatFileSystemsRefuseAreRefused) {
    for (const char* nama : {"", "   ", "../Kop", "a/b", "a\\b", "..", "Kop:1", "Kop*", "a?b", "x\"y", "a|b"})
        EXPECT_THROW(core::path_file_baru(folder(), nama), core::UserError) << nama;
    EXPECT_THROW(core::path_file_baru(path("tidak-ada"), "Kop"), core::UserError);
    EXPECT_EQ(core::path_file_baru(folder(), "Jan05-Mar05"), QDir(folder()).filePath("Jan05-Mar05.db"));
}

// A copy taken while another workstation keeps posting journals: each step
// waits for that workstation's next commit, so the copy is sent back to its
// start again and again, as on a busy network share.
TEST_F(Salinan, ACopyTakenWhileAnotherWorkstationPostsIsWholeAndConsistent) {
    test::Bagan(conn()).kosong().detail("01.100", "AKTIVA").detail("02.100", "HUTANG");
    // Enough pages for several steps of the copy.
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 12000; ++i)
            conn().execute("INSERT INTO hjurnal (nomor, tanggal, keterangan, jumlah) VALUES (?, '2024-01-02', ?, 0)",
                           {QString("X%1").arg(i), QString(200, QChar('a' + i % 26))});
        tx.commit();
    }
    auto lain = test::buka_lagi(conn());
    std::atomic<int> dicatat{0};
    std::atomic<bool> berhenti{false};
    std::thread penulis([&] {
        for (int n = 0; !berhenti; ++n) {
            try {
                test::Jurnal(*lain, QString("GL%1").arg(n)).debet("01.100", 1000 + n).kredit("02.100", 1000 + n).catat();
                ++dicatat;
            } catch (const std::exception&) {
                // The copy holds the file: this save is refused, the next one goes on.
            }
        }
    });
    int langkah = 0;
    const QString target = QDir(folder()).filePath("Backup Jan.db");
    core::salin_database_aktif(conn(), target, [&](int, int) {
        if (++langkah <= 3) {
            const int sebelum = dicatat;
            const auto batas = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (dicatat < sebelum + 2 && std::chrono::steady_clock::now() < batas)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    });
    berhenti = true;
    penulis.join();
    lain.reset();
    EXPECT_GT(dicatat.load(), 2);
    EXPECT_EQ(isi_folder(), QStringList{"Backup Jan.db"});

    auto salinan = core::buka_file(target);
    EXPECT_EQ(salinan->scalar("PRAGMA integrity_check").toString(), "ok");
    const int jurnal = salinan->scalar("SELECT count(*) FROM hjurnal WHERE nomor LIKE 'GL%'").toInt();
    EXPECT_GT(jurnal, 0);
    EXPECT_EQ(salinan->scalar("SELECT count(*) FROM djurnal").toInt(), 2 * jurnal);
    // Every journal balances, and each account's running totals are the sum of
    // its lines: journal n moves 1000 + n, and the copy holds journals 0 .. k-1
    // of the posting order.
    EXPECT_EQ(salinan->scalar("SELECT count(*) FROM (SELECT nomor FROM djurnal GROUP BY nomor "
                              "HAVING abs(sum(debet) - sum(kredit)) > 0.001) x")
                  .toInt(),
              0);
    const double jumlah = salinan->scalar("SELECT sum(debet) FROM djurnal").toDouble();
    const auto debet = test::total_akun(*salinan, "01.100");
    const auto kredit = test::total_akun(*salinan, "02.100");
    EXPECT_DOUBLE_EQ(debet.debet1, jumlah);
    EXPECT_DOUBLE_EQ(debet.saldo1, jumlah);
    EXPECT_DOUBLE_EQ(kredit.kredit1, jumlah);
    EXPECT_DOUBLE_EQ(kredit.saldo1, jumlah);
}

TEST_F(Salinan, ACancelledOrFailedCopyLeavesNoFile) {
    const QString target = QDir(folder()).filePath("Kop.db");
    try {
        core::salin_database_aktif(conn(), target, [](int, int) { return false; });
        ADD_FAILURE() << "a cancelled copy must fail";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Copy database dibatalkan, tidak ada file yang dibuat.");
    }
    EXPECT_TRUE(isi_folder().isEmpty());

    // The rename at the end fails: a folder holds the target's name.
    QDir(folder()).mkdir("Kop.db");
    EXPECT_THROW(core::salin_database_aktif(conn(), target), core::UserError);
    EXPECT_TRUE(isi_folder().isEmpty());

    // The open database is never a target.
    try {
        core::salin_database_aktif(conn(), conn().location());
        ADD_FAILURE() << "the open database must be refused";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Database yang sedang dipakai tidak dapat ditimpa !");
    }
}

// Another account that may rename entries in the backup folder swaps a link
// in for each temporary file as it appears: the copy never goes where the
// link points, and no link stands under the backup's name after it.
TEST_F(Salinan, ALinkSwappedInWhileTheCopyRunsIsNeverWrittenThrough) {
    const QString korban = path("korban.db");
    const QString target = QDir(folder()).filePath("Kop.db");
    const int ditukar = test::buat_selagi_ditukar(folder(), korban, target, core::kDatabaseGagalDicopy,
                                                  [&] { core::salin_database_aktif(conn(), target); });
    EXPECT_GT(ditukar, 0) << "the watcher never saw a file of the copy";
}

// A name that, with its ".db", nearly fills the 255 bytes a folder holds is
// copied like any other; one too long for a folder is refused as too long,
// not as a copy that failed.
TEST_F(Salinan, ANameOfTheLongestLengthIsCopiedAndALongerOneRefusedAsTooLong) {
    const QString nama(251, QChar('a'));
    const QString target = core::path_file_baru(folder(), nama);
    core::salin_database_aktif(conn(), target);
    EXPECT_EQ(isi_folder(), QStringList{nama + ".db"});
    EXPECT_EQ(core::buka_file(target)->scalar("PRAGMA quick_check").toString(), "ok");
    try {
        core::path_file_baru(folder(), nama + "aa");
        ADD_FAILURE() << "a name of 256 bytes must be refused";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Nama file terlalu panjang ! Paling banyak 255 huruf, termasuk \".db\".");
    }
}

TEST_F(Salinan, TheBackupModeCopiesRemembersTheFolderAndTheNextDialogStartsThere) {
    auto* f = core::buka_optimasi2(core::ModeSalin::Backup);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Meng-Copy Database");
    EXPECT_EQ(f->Text1->text(), "Backup ");
    EXPECT_TRUE(f->Text2->isReadOnly());
    EXPECT_TRUE(f->CmdSimpan3->isVisibleTo(f));
    EXPECT_FALSE(f->cmdsimpan->isVisibleTo(f));
    f->jelajah->pindah(folder());
    f->Text1->setText("Maret");
    f->CmdSimpan3->click();
    ASSERT_EQ(prompter_.shown.size(), 1u) << prompter_.lastText().toStdString();
    EXPECT_EQ(prompter_.last().text, "Database sudah dicopy !");
    EXPECT_EQ(isi_folder(), QStringList{"Maret.db"});
    EXPECT_EQ(core::folder_backup(conn()), QDir(folder()).absolutePath());
    lepas();
    EXPECT_EQ(ui::forms().existing("Optimasi2"), nullptr);

    auto* g = core::buka_optimasi2(core::ModeSalin::Backup);
    EXPECT_EQ(g->Text2->text(), QDir(folder()).absolutePath());
    EXPECT_EQ(g->jelajah->folder(), QDir(folder()).absolutePath());
    // An existing file is replaced only after a question.
    g->Text1->setText("Maret");
    prompter_.clear();
    prompter_.answer(false);
    g->CmdSimpan3->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_TRUE(prompter_.last().question);
    EXPECT_EQ(prompter_.last().text, "File Maret.db sudah ada. Ditimpa dengan copy yang baru ?");
}

TEST_F(Salinan, AFailedCopyShowsNoSuccessRunsNothingAndRemembersNothing) {
    const QString sebelum = core::folder_backup(conn());
    QDir(folder()).mkdir("Rusak.db");
    bool dipanggil = false;
    for (const auto mode : {core::ModeSalin::Backup, core::ModeSalin::HapusJurnal}) {
        auto* f = core::buka_optimasi2(mode, [&] { dipanggil = true; });
        f->jelajah->pindah(folder());
        f->Text1->setText("Rusak");
        prompter_.clear();
        prompter_.answer(true);  // replace the "file" there
        (mode == core::ModeSalin::Backup ? f->CmdSimpan3 : f->CmdSimpan2)->click();
        ASSERT_EQ(prompter_.shown.size(), 2u);
        EXPECT_TRUE(prompter_.last().text.startsWith("Database gagal dicopy !")) << prompter_.lastText().toStdString();
        EXPECT_TRUE(ui::forms().existing("Optimasi2"));
    }
    EXPECT_FALSE(dipanggil);
    EXPECT_EQ(core::folder_backup(conn()), sebelum);
    EXPECT_TRUE(isi_folder().isEmpty());
}

// The engine's quick check runs before each backup: a damaged file is
// copied only when the user still wants it.
TEST_F(Salinan, ADamagedDatabaseIsReportedBeforeItIsCopied) {
    {
        auto c = test::buat_database(path("rusak.db"), false);
        db::Transaction tx(*c);
        for (int i = 0; i < 3000; ++i)
            c->execute("INSERT INTO hjurnal (nomor, keterangan) VALUES (?, ?)", {QString("X%1").arg(i), QString(200, 'k')});
        tx.commit();
    }
    QFile f(path("rusak.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((f.size() / 2 / 4096) * 4096 + 100));
    f.write(QByteArray(64, '\0'));
    f.close();
    core::set_db(db::open(path("rusak.db"), core::password_database(), db::OpenMode::Existing));
    EXPECT_NE(core::periksa_database(conn()), "ok");

    for (const bool jawab : {false, true}) {
        lepas();
        auto* o = core::buka_optimasi2(core::ModeSalin::Backup);
        o->jelajah->pindah(folder());
        prompter_.clear();
        prompter_.answer(jawab);
        o->CmdSimpan3->click();
        ASSERT_GE(prompter_.shown.size(), 1u);
        EXPECT_TRUE(prompter_.shown[0].question);
        EXPECT_TRUE(prompter_.shown[0].text.startsWith("Database yang dipakai rusak (file rusak):"))
            << prompter_.shown[0].text.toStdString();
        // No: nothing copied. Yes: the copy of damaged pages fails and says so.
        EXPECT_EQ(prompter_.shown.size(), jawab ? 2u : 1u);
        if (jawab) {
            EXPECT_TRUE(prompter_.lastText().startsWith("Database gagal dicopy !"));
        }
        EXPECT_TRUE(isi_folder().isEmpty());
    }
}

TEST_F(Salinan, TheDeleteAllModeRunsItsCallbackOnlyAfterACompleteCopy) {
    bool dipanggil = false;
    auto* f = core::buka_optimasi2(core::ModeSalin::HapusJurnal, [&] { dipanggil = true; });
    EXPECT_TRUE(f->CmdSimpan2->isVisibleTo(f));
    EXPECT_FALSE(f->Command1->isVisibleTo(f));
    f->jelajah->pindah(folder());
    f->CmdSimpan2->click();
    EXPECT_EQ(prompter_.lastText(), "Database sudah dicopy !");
    EXPECT_TRUE(dipanggil);
    EXPECT_EQ(isi_folder(), QStringList{"Backup .db"});
    // The folder is remembered only by the backup mode.
    EXPECT_EQ(core::folder_backup(conn()), "");

    // Left open by the delete-all form, then opened from the menu: the
    // delete-all form's next step does not follow the menu's backup.
    lepas();
    dipanggil = false;
    f = core::buka_optimasi2(core::ModeSalin::HapusJurnal, [&] { dipanggil = true; });
    f->CmdSimpan3->show();
    EXPECT_EQ(f->mode(), core::ModeSalin::Backup);
    EXPECT_FALSE(f->CmdSimpan2->isVisibleTo(f));
    f->jelajah->pindah(folder());
    f->Text1->setText("Menu");
    f->CmdSimpan3->click();
    EXPECT_EQ(prompter_.lastText(), "Database sudah dicopy !");
    EXPECT_FALSE(dipanggil);
}

TEST_F(Salinan, WithoutTheBackupRowTheFolderIsNotRemembered) {
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'backup'");
    core::ingat_folder_backup(conn(), folder());
    EXPECT_EQ(core::folder_backup(conn()), "");
    EXPECT_FALSE(core::setelan(conn(), "backup"));
}

// A server database: the dialog copies nothing; the modes that gate a next
// step ask whether the server's own backup was made.
TEST_F(Salinan, OnAServerDatabaseNothingIsCopiedAndTheGatingModesFollowTheAnswer) {
    core::set_db(std::make_unique<db::Connection>(db::open_sqlcipher(path("srv.db"), core::password_database(),
                                                                     db::OpenMode::Create),
                                                  "postgresql://ksp@127.0.0.1:5432/koperasi"));
    bool dipanggil = false;
    auto* f = core::buka_optimasi2(core::ModeSalin::Backup, [&] { dipanggil = true; });
    f->jelajah->pindah(folder());
    f->CmdSimpan3->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_TRUE(prompter_.last().text.contains("pg_dump"));
    EXPECT_FALSE(dipanggil);

    for (const bool jawab : {false, true}) {
        lepas();
        f = core::buka_optimasi2(core::ModeSalin::HapusJurnal, [&] { dipanggil = true; });
        f->jelajah->pindah(folder());
        prompter_.clear();
        prompter_.answer(jawab);
        f->CmdSimpan2->click();
        ASSERT_EQ(prompter_.shown.size(), 2u);
        EXPECT_TRUE(prompter_.last().question);
        EXPECT_EQ(dipanggil, jawab);
    }
    EXPECT_TRUE(isi_folder().isEmpty());
}

TEST_F(Salinan, TheLocationFormWritesTheQuotedLineAndEndsTheProgram) {
    tulis_lokasi_txt("\"/lama/kop.db\"\r\n");
    auto* f = ui::forms().open_as<core::database>("database");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Ubah Lokasi Database");
    EXPECT_EQ(f->Text1->text(), "/lama/kop.db");
    f->Command1->show();
    const QString baru = path("baru.db");
    test::buat_database(baru, false);

    f->Text1->setText("  " + baru + " ");
    prompter_.answer(false);
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text,
              "Anda yakin ingin memakai database ini?, Pastikan Anda mengetahui password untuk Login nya");
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(lokasi_txt(), "\"/lama/kop.db\"\r\n");
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(core::program_berakhir());

    f->Command1->click();  // Yes
    EXPECT_EQ(prompter_.lastText(), "Lokasi baru sudah disimpan ! ");
    EXPECT_EQ(lokasi_txt(), "\"" + baru + "\"\r\n");
    EXPECT_EQ(core::baca_lokasi(), baru);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(core::program_berakhir());
}

TEST_F(Salinan, TheLocationFormShowsAServerAddressWithoutItsCredentialsAndSavedAsShownKeepsThem) {
    // On the test server a real database to point at; elsewhere only the address is shown.
    QString alamat = test::server_engine() ? test::buat_database_uji(path("server.db"), false)->location()
                                           : QString("postgresql://ksp@127.0.0.1:5432/kop");
    alamat.replace(QRegularExpression("://[^@/]*@"), "://ksp:rahasia@");
    alamat += "?password=rahasia&connect_timeout=5";
    tulis_lokasi_txt("\"" + alamat.toUtf8() + "\"\r\n");
    auto* f = ui::forms().open_as<core::database>("database");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Text1->text(), db::tanpa_kredensial(alamat));
    EXPECT_FALSE(f->Text1->text().contains("rahasia")) << f->Text1->text().toStdString();
    EXPECT_TRUE(f->Text1->text().endsWith("?connect_timeout=5")) << f->Text1->text().toStdString();
    if (!test::server_engine()) return;

    f->Command1->show();
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Lokasi baru sudah disimpan ! ");
    EXPECT_EQ(core::baca_lokasi(), alamat);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(core::program_berakhir());
}

// "Lokasi.txt" may name a server with its password: like the backup copies it
// is readable by the program's own account only, a new file as much as one
// that was readable by all before.
TEST_F(Salinan, LokasiTxtIsReadableByItsOwnerOnly) {
    const auto terbuka = [&] {
        return QFileInfo(path("Lokasi.txt")).permissions() &
               (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                QFileDevice::WriteOther | QFileDevice::ExeOther);
    };
    const QString server = "postgresql://ksp:rahasia@127.0.0.1:5432/kop";
    QFile::remove(path("Lokasi.txt"));
    core::tulis_lokasi(server);
    EXPECT_EQ(terbuka(), QFileDevice::Permissions{});
    EXPECT_EQ(core::baca_lokasi(), server);

    tulis_lokasi_txt("\"/lama/kop.db\"\r\n");
    QFile(path("Lokasi.txt")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther);
    ASSERT_NE(terbuka(), QFileDevice::Permissions{});
    const QString baru = path("baru.db");
    test::buat_database(baru, false);
    core::ganti_lokasi(baru);
    EXPECT_EQ(core::baca_lokasi(), baru);
    EXPECT_EQ(terbuka(), QFileDevice::Permissions{});
    EXPECT_TRUE(QFileInfo(path("Lokasi.txt")).permissions() & QFileDevice::ReadOwner);
}

// A link planted as "Lokasi.txt" is replaced, and the file it points at
// keeps what it holds.
TEST_F(Salinan, LokasiTxtIsNeverWrittenThroughALink) {
    const QString korban = path("korban.txt");
    ASSERT_TRUE(test::buat_korban(korban, "ISI ASLI"));
    QFile k(korban);
    QFile::remove(path("Lokasi.txt"));
    ASSERT_TRUE(QFile::link(korban, path("Lokasi.txt")));
    core::tulis_lokasi("/kop/baru.db");
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), "ISI ASLI");
    EXPECT_FALSE(QFileInfo(path("Lokasi.txt")).isSymLink());
    EXPECT_EQ(core::baca_lokasi(), "/kop/baru.db");
}

TEST_F(Salinan, APathThatIsNoDatabaseOfThisProgramIsRefused) {
    tulis_lokasi_txt("\"/lama/kop.db\"\r\n");
    QFile teks(path("catatan.db"));
    ASSERT_TRUE(teks.open(QIODevice::WriteOnly));
    teks.write(QByteArray(8192, 'x'));
    teks.close();
    auto kosong = db::open(path("lain.db"), core::password_database(), db::OpenMode::Create);
    kosong->exec("CREATE TABLE barang (nama TEXT)");
    kosong.reset();
    for (const QString& p : {path("tidak-ada.db"), path("catatan.db"), path("lain.db"), QString("  "),
                             path("a\"b.db")}) {
        EXPECT_THROW(core::ganti_lokasi(p), core::UserError) << p.toStdString();
        EXPECT_EQ(lokasi_txt(), "\"/lama/kop.db\"\r\n");
    }
    // Through the form: the refusal is shown and the program runs on.
    auto* f = ui::forms().open_as<core::database>("database");
    f->Command1->show();
    f->Text1->setText(path("catatan.db"));
    f->Command1->click();
    EXPECT_TRUE(prompter_.lastText().contains("file rusak")) << prompter_.lastText().toStdString();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(core::program_berakhir());
}

TEST_F(Salinan, TheChooserHandsThePathToItsCallerAndTheMenuBringsTheLocationModeBack) {
    QFile::remove(path("Lokasi.txt"));
    QString diterima;
    auto* f = core::pilih_file({"Gambar Jaminan", "Pilih file gambar", "*.jpg;*.bmp", "Lokasi gambar :",
                                "Lokasi gambar", "Command3", [&](const QString& p) { diterima = p; }});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Text1->text(), "");  // no Lokasi.txt: an empty field
    EXPECT_EQ(f->windowTitle(), "Gambar Jaminan");
    EXPECT_EQ(f->Label1->text(), "Lokasi gambar :");
    EXPECT_FALSE(f->Command1->isVisibleTo(f));
    EXPECT_TRUE(f->Command3->isVisibleTo(f));
    EXPECT_FALSE(f->Command4->isVisibleTo(f));
    f->Text1->setText("/foto/agunan.jpg");
    f->Command3->click();
    EXPECT_EQ(diterima, "/foto/agunan.jpg");
    EXPECT_TRUE(prompter_.shown.empty());
    lepas();

    f = core::pilih_file({"Pilih File PK", "Pilih file PK", "*.doc", "Lokasi File PK :", "Lokasi File PK ", "Command5",
                          [&](const QString& p) { diterima = p; }});
    f->Command1->show();  // what the menu does
    EXPECT_EQ(f->windowTitle(), "Ubah Lokasi Database");
    EXPECT_FALSE(f->Command5->isVisibleTo(f));
}

TEST_F(Salinan, TheChooserOpensUnderItsCallersRightNotTheLocationForms) {
    // A clerk with the member list (12) and consolidation (44), but neither
    // the File menu (1) nor its location entry (3).
    QString hak(68, '1');
    hak[0] = hak[2] = '0';
    masuk("02", "KASIR", hak);
    for (const char* pemanggil : {"TagihanPotongan", "Konsolidasi"}) {
        core::ModePilihFile m;
        m.caption = "Pilih Database";
        m.pola = "*.db";
        m.pemanggil = pemanggil;
        auto* f = core::pilih_file(m);
        ASSERT_TRUE(f) << pemanggil;
        EXPECT_FALSE(f->Command1->isVisibleTo(f)) << pemanggil;
        f->close();
        lepas();
    }
    EXPECT_TRUE(prompter_.shown.empty());
    // Without the caller's own right the chooser stays shut.
    hak[11] = '0';
    masuk("02", "KASIR", hak);
    core::ModePilihFile m;
    m.pemanggil = "TagihanPotongan";
    EXPECT_FALSE(core::pilih_file(m));
    // The location form itself still needs its menu entry.
    EXPECT_FALSE(ui::forms().open("database"));
}

}  // namespace
}  // namespace database_file_test
