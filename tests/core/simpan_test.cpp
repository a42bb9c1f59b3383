// The save lock and the save helper: one saver at a time between
// workstations, a whole save or nothing, and the lock given back.
#include "core/database.h"
#include "core/error.h"
#include "core/setup/multiuser_form.h"
#include "core/simpan.h"
#include "db/open.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

namespace simpan_test {
namespace {

const QString kEmpatBaris =
    "User lain sedang melakukan penyimpanan.\n"
    "Tunggu beberapa saat lagi !!\n"
    "Jika tidak ada user lain yang sedang menyimpan,\n"
    "Anda perlu melakukan proses RESET dari MENU LAIN-LAIN.";


// Another workstation as a process of its own: this test program run again on
// one disabled test, which finds the database file in the environment.
const char* const kFileAnak = "KSP_SIMPAN_FILE";
const char* const kFolderAnak = "KSP_SIMPAN_FOLDER";

QProcess* jalankan_anak(const QString& test, const QString& file, const QString& folder, QObject* parent = nullptr) {
    auto* p = new QProcess(parent);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(kFileAnak, file);
    env.insert(kFolderAnak, folder);
    // Run as a shard of the suite, the child would not find its test in its own shard.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
    return p;
}

// In the child: the shared connection to the parent's file and a logged-in user.
bool siapkan_anak() {
    const QString file = qEnvironmentVariable(kFileAnak);
    if (file.isEmpty()) return false;
    core::set_folder_program(qEnvironmentVariable(kFolderAnak));
    core::set_db(db::open(file, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
    return true;
}

class SimpanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        conn().exec("CREATE TABLE coba (nomor TEXT)");
    }
    QString status(const QString& transaksi = "simpan") {
        return conn().scalar("SELECT Status FROM status WHERE transaksi = ?", {transaksi}).toString();
    }
    int rows() { return conn().scalar("SELECT COUNT(*) FROM coba").toInt(); }
    qint64 gl() { return conn().scalar("SELECT GL FROM hitung WHERE user_id = '01'").toLongLong(); }
    // A save that writes one numbered row, then fails when told to.
    std::function<void(core::Penomoran&)> tulis(bool gagal, bool* ran = nullptr) {
        return [this, gagal, ran](core::Penomoran& nomor) {
            if (ran) *ran = true;
            conn().execute("INSERT INTO coba (nomor) VALUES (?)", {nomor.ambil("GL")});
            if (gagal) throw db::Error("disk full");
        };
    }
};

TEST_F(SimpanTest, NewDatabaseHasTheFreeLockRowAndTakeReleaseFlipIt) {
    EXPECT_EQ(status(), "y");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(status(), "n");
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::lepas_kunci_simpan(conn());
    EXPECT_EQ(status(), "y");
}

TEST_F(SimpanTest, ASuccessfulSaveWritesEverythingAndFreesTheLock) {
    core::simpan_dengan_kunci(conn(), [&](core::Penomoran& nomor) {
        EXPECT_EQ(status(), "n") << "the lock is held while the save runs";
        conn().execute("INSERT INTO coba (nomor) VALUES (?)", {nomor.ambil("GL")});
        conn().execute("INSERT INTO coba (nomor) VALUES (?)", {nomor.ambil("GL")});
    });
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(gl(), 2);
    EXPECT_EQ(status(), "y");
}

TEST_F(SimpanTest, TakenLockRefusesWithTheFourLinesAndNothingIsWritten) {
    core::ambil_kunci_simpan(conn());  // another workstation is saving
    bool ran = false;
    try {
        core::simpan_dengan_kunci(conn(), tulis(false, &ran), {"Penyimpanan gagal !"});
        FAIL() << "the save went through";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), kEmpatBaris);
        EXPECT_EQ(e.title(), "Pesan");
        EXPECT_EQ(e.icon(), ui::Icon::Warning);
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(gl(), 0);
    EXPECT_EQ(status(), "n") << "the other workstation still holds it";
}

TEST_F(SimpanTest, AFailingSaveLeavesNoRowNoNumberAndAFreeLock) {
    try {
        core::simpan_dengan_kunci(conn(), tulis(true), {"Penyimpanan gagal, coba lagi !", "Peringatan"});
        FAIL() << "the failure was not reported";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Penyimpanan gagal, coba lagi !");
        EXPECT_EQ(e.title(), "Peringatan");
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(gl(), 0);
    EXPECT_EQ(status(), "y");
    // And the next save goes through with the number the failed one had drawn.
    core::simpan_dengan_kunci(conn(), tulis(false));
    EXPECT_EQ(conn().scalar("SELECT nomor FROM coba").toString(), "GL03240100001");
}

TEST_F(SimpanTest, TheSavesOwnRefusalComesBackUnchangedAndAnEmptyFailureTextKeepsTheError) {
    EXPECT_THROW(core::simpan_dengan_kunci(conn(), tulis(true)), db::Error);
    EXPECT_EQ(status(), "y");
    try {
        core::simpan_dengan_kunci(
            conn(), [](core::Penomoran&) { throw core::UserError("Saldo tidak cukup !"); }, {"Penyimpanan gagal !"});
        FAIL();
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Saldo tidak cukup !");
    }
    EXPECT_EQ(status(), "y");
    // A NUL in a text is not hidden behind the failure text: the form names it.
    EXPECT_THROW(core::simpan_dengan_kunci(
                     conn(),
                     [&](core::Penomoran&) {
                         conn().execute("UPDATE status SET transaksi = ? WHERE transaksi = 'lain'",
                                        {QString("a") + QChar(u'\0')});
                     },
                     {"Penyimpanan gagal !"}),
                 db::TeksNul);
    EXPECT_EQ(status(), "y");
}

TEST_F(SimpanTest, ABatchPostingThatFailsKeepsTheLockUntilTheReset) {
    core::OpsiSimpan batch{" Ada kesalahan Proses ..."};
    batch.kunci_tetap_bila_gagal = true;
    EXPECT_THROW(core::simpan_dengan_kunci(conn(), tulis(true), batch), core::UserError);
    EXPECT_EQ(rows(), 0) << "rolled back all the same";
    EXPECT_EQ(status(), "n");
    EXPECT_THROW(core::simpan_dengan_kunci(conn(), tulis(false)), core::UserError);

    // The reset form frees every row of `status`, without a question or message.
    conn().execute("INSERT INTO status (transaksi, Status) VALUES ('lain', 'n')");
    auto* form = ui::forms().open_as<core::multiuser>("multiuser");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Reset");
    EXPECT_EQ(ui::teks_tombol(form->Command1), "Reset");
    form->Command1->click();
    EXPECT_EQ(status(), "y");
    EXPECT_EQ(status("lain"), "y");
    EXPECT_TRUE(prompter_.shown.empty());

    core::simpan_dengan_kunci(conn(), tulis(false));
    EXPECT_EQ(rows(), 1);
}

TEST_F(SimpanTest, ALockRowWithNeitherValueLetsTheSaveRunAndEndsFree) {
    conn().execute("UPDATE status SET Status = ''");
    core::simpan_dengan_kunci(conn(), tulis(false));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(status(), "y");
}

TEST_F(SimpanTest, AMissingLockRowFailsTheSave) {
    conn().execute("DELETE FROM status");
    bool ran = false;
    try {
        core::simpan_dengan_kunci(conn(), tulis(false, &ran), {"Penyimpanan gagal !"});
        FAIL() << "the save went through";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Penyimpanan gagal !");
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(rows(), 0);
}

// Two workstations of the same user on one database file, saving as fast as
// they can: the lock must keep them apart and no number may be drawn twice.
TEST_F(SimpanTest, TwoConnectionsRacingNeverSaveTogetherNorDrawTheSameNumber) {
    constexpr int kSaves = 200;
    std::unique_ptr<db::Connection> own[2];
    for (auto& c : own) c = test::buka_lagi(conn());
    std::atomic<int> inside{0}, together{0}, done{0}, refused{0};
    std::atomic<int> tried[2] = {0, 0};
    std::atomic<bool> finished[2] = {false, false};
    std::mutex m;
    std::set<QString> numbers;
    std::vector<QString> failures;

    auto save = [&](db::Connection& c) {
        core::simpan_dengan_kunci(c, [&](core::Penomoran& nomor) {
            if (inside.fetch_add(1) != 0) ++together;
            const QString n = nomor.ambil("GL");
            c.execute("INSERT INTO coba (nomor) VALUES (?)", {n});
            {
                std::lock_guard<std::mutex> g(m);
                numbers.insert(n);
            }
            inside.fetch_sub(1);
        });
    };
    auto workstation = [&](int me) {
        const int other = 1 - me;
        while (done.load() < kSaves) {
            try {
                save(*own[me]);
                ++done;
                ++tried[me];
                // SQLite's wait for the write lock is not fair: let the other
                // workstation finish an attempt before trying again.
                const int seen = tried[other].load();
                while (done.load() < kSaves && !finished[other].load() && tried[other].load() == seen)
                    std::this_thread::yield();
            } catch (const core::UserError& e) {
                ++tried[me];
                if (e.text() != kEmpatBaris) {
                    std::lock_guard<std::mutex> g(m);
                    failures.push_back(e.text());
                    break;
                }
                ++refused;
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> g(m);
                failures.push_back(QString::fromUtf8(e.what()));
                break;
            }
        }
        finished[me] = true;
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();

    ASSERT_TRUE(failures.empty()) << failures.front().toStdString();
    EXPECT_EQ(together.load(), 0);
    const int saved = done.load();
    EXPECT_GE(saved, kSaves);
    EXPECT_EQ(rows(), saved);
    EXPECT_EQ(static_cast<int>(numbers.size()), saved) << "a number was drawn twice";
    EXPECT_EQ(conn().scalar("SELECT COUNT(DISTINCT nomor) FROM coba").toInt(), saved);
    EXPECT_EQ(gl(), saved);
    EXPECT_EQ(status(), "y");
    RecordProperty("refused", refused.load());
}

// The child of the test below: writes rows inside a save and dies there, as a
// workstation does when its power goes or someone kills the program.
TEST(SimpanMati, DISABLED_DibunuhDiTengahPenyimpanan) {
    if (!siapkan_anak()) GTEST_SKIP();
    core::simpan_dengan_kunci(core::db(), [](core::Penomoran& nomor) {
        for (int i = 0; i < 50; ++i) core::db().execute("INSERT INTO coba (nomor) VALUES (?)", {nomor.ambil("GL")});
        std::raise(SIGKILL);
    });
    ADD_FAILURE() << "still alive after SIGKILL";
}

TEST_F(SimpanTest, AWorkstationKilledInTheMiddleOfASaveLeavesNeitherItsRowsNorTheLock) {
    if (test::server_engine()) GTEST_SKIP() << "the child opens the database file";
    std::unique_ptr<QProcess> anak(
        jalankan_anak("SimpanMati.DISABLED_DibunuhDiTengahPenyimpanan", conn().location(), dir_.path()));
    ASSERT_TRUE(anak->waitForFinished(60000));
    ASSERT_EQ(anak->exitStatus(), QProcess::CrashExit);

    // No reset: the next save goes through at once.
    core::simpan_dengan_kunci(conn(), tulis(false));
    EXPECT_EQ(rows(), 1) << "the killed save's rows are gone";
    EXPECT_EQ(conn().scalar("SELECT nomor FROM coba").toString(), "GL03240100001") << "and so are its numbers";
    EXPECT_EQ(status(), "y");
}

TEST_F(SimpanTest, ASaveThatCannotGetAtTheDatabaseGivesUpWithTheFourLinesAfterAShortWait) {
    if (test::server_engine()) GTEST_SKIP() << "the server waits for its own lock_timeout";
    auto lain = test::buka_lagi(conn());
    db::Transaction menulis(*lain);  // another workstation in the middle of a long write
    lain->execute("INSERT INTO coba (nomor) VALUES ('lain')");
    QElapsedTimer jam;
    jam.start();
    try {
        core::simpan_dengan_kunci(conn(), tulis(false), {"Penyimpanan gagal !"});
        FAIL() << "the save went through";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), kEmpatBaris);
        EXPECT_EQ(e.icon(), ui::Icon::Warning);
    }
    EXPECT_GE(jam.elapsed(), 1500);
    EXPECT_LT(jam.elapsed(), 4000);
    menulis.commit();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(status(), "y");
}

// Two processes saving without pause on one file for a few seconds: how the
// saves are shared and the longest wait of one save. A measurement, run by
// hand: --gtest_also_run_disabled_tests --gtest_filter='SimpanAdil.*'
TEST(SimpanAdil, DISABLED_Penyimpan) {
    if (!siapkan_anak()) GTEST_SKIP();
    int simpan = 0, ditolak = 0;
    qint64 terlama = 0;
    QElapsedTimer semua;
    semua.start();
    while (semua.elapsed() < 5000) {
        QElapsedTimer satu;
        satu.start();
        try {
            core::simpan_dengan_kunci(core::db(), [](core::Penomoran& nomor) {
                core::db().execute("INSERT INTO coba (nomor) VALUES (?)", {nomor.ambil("GL")});
            });
            ++simpan;
        } catch (const core::UserError&) {
            ++ditolak;
        }
        terlama = std::max(terlama, satu.nsecsElapsed());
    }
    std::printf("HASIL %d %d %.1f\n", simpan, ditolak, double(terlama) / 1e6);
    core::set_db(nullptr);
}

TEST_F(SimpanTest, DISABLED_DuaProsesBergantianMenyimpan) {
    std::unique_ptr<QProcess> p[2];
    for (auto& x : p) x.reset(jalankan_anak("SimpanAdil.DISABLED_Penyimpan", conn().location(), dir_.path()));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(p[i]->waitForFinished(60000));
        const QString out = QString::fromUtf8(p[i]->readAllStandardOutput());
        const auto at = out.indexOf("HASIL ");
        ASSERT_GE(at, 0) << out.toStdString();
        const QStringList f = out.mid(at + 6).section('\n', 0, 0).split(' ');
        std::printf("process %d: %s saves, %s refused, longest wait %s ms\n", i + 1, qPrintable(f[0]),
                    qPrintable(f[1]), qPrintable(f[2]));
    }
    std::printf("rows %d\n", rows());
}

}  // namespace
}  // namespace simpan_test
