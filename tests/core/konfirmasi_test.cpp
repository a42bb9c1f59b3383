// The manager approval dialog: the right password approves through the
// caller's callback, a wrong one is told and may be retried, "Batal" refuses,
// and each desk sees only its own box and button.
#include "core/setup/konfirmasi_form.h"
#include "core/clock.h"
#include "core/setelan.h"
#include "core/users.h"
#include "db/schema.h"
#include "support/fixture.h"
#include "ui/papan_ketik.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <thread>

namespace konfirmasi_test {
namespace {

using core::Konfirmasi;

class KonfirmasiTest : public test::DbTest {
protected:
    void TearDown() override {
        if (Konfirmasi* k = Konfirmasi::terbuka()) k->close();
        hapus_tertunda();
        DbTest::TearDown();
    }
    static void hapus_tertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    Konfirmasi* buka(Konfirmasi::Meja m = Konfirmasi::Meja::KasBank) {
        return Konfirmasi::buka(m, [this] { ++setuju; }, [this] { ++batal; });
    }
    static void ketik(Konfirmasi* k, const QString& teks) {
        k->kotak()->setText(teks);
        emit k->kotak()->returnPressed();
    }
    int setuju = 0, batal = 0;
};

TEST_F(KonfirmasiTest, OnlyTheAskingDesksBoxAndButtonAreShownOnTop) {
    const struct {
        Konfirmasi::Meja meja;
        const char *kotak, *tombol;
    } cases[] = {{Konfirmasi::Meja::Pinjaman, "Text1", "Command1"},
                 {Konfirmasi::Meja::Simpanan, "Text3", "Command2"},
                 {Konfirmasi::Meja::KasBank, "Text4", "Command3"}};
    Konfirmasi* sebelumnya = nullptr;
    for (const auto& c : cases) {
        Konfirmasi* k = buka(c.meja);
        if (sebelumnya) {
            EXPECT_FALSE(sebelumnya->isVisible()) << "a second opening replaces the first";
        }
        EXPECT_EQ(k->windowTitle(), "Konfirmasi Manager");
        EXPECT_TRUE(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(k->Label1->text(),
                  "Nilai transaksi Anda membutuhkan konfirmasi password dari manager. Masukkan password :");
        for (QLineEdit* e : {k->Text1, k->Text3, k->Text4})
            EXPECT_EQ(e->isVisibleTo(k), e->objectName() == c.kotak) << e->objectName().toStdString();
        for (QPushButton* b : {k->Command1, k->Command2, k->Command3}) {
            EXPECT_EQ(b->isVisibleTo(k), b->objectName() == c.tombol) << b->objectName().toStdString();
            EXPECT_EQ(ui::teks_tombol(b), "Batal");
        }
        EXPECT_EQ(k->kotak()->echoMode(), QLineEdit::Password);
        sebelumnya = k;
        hapus_tertunda();
    }
}

TEST_F(KonfirmasiTest, WrongPasswordsAreRefusedUntilTheRightOne) {
    core::simpan_password_manager(conn(), core::kPasswordManagerBawaan);  // added by the desk that asks
    Konfirmasi* k = buka();
    QDateTime jam = core::sekarang();
    for (const char* salah : {"80427", " 80426", "80426 ", "", "8042"}) {
        jam = jam.addSecs(300);  // past any wait the tries before left
        core::set_jam(jam);
        ketik(k, salah);
        EXPECT_EQ(prompter_.lastText(), "password salah!") << salah;
        EXPECT_EQ(prompter_.last().title, "Pesan");
        EXPECT_TRUE(k->kotak()->text().isEmpty()) << "the box is emptied";
        EXPECT_TRUE(k->isVisible()) << "shown again for another try";
        EXPECT_EQ(setuju, 0);
    }
    core::set_jam(jam.addSecs(300));
    ketik(k, "80426");
    EXPECT_EQ(prompter_.lastText(), "Konfirmasi OK!");
    EXPECT_EQ(setuju, 1);
    EXPECT_EQ(batal, 0);
    hapus_tertunda();
    EXPECT_EQ(Konfirmasi::terbuka(), nullptr);
}

// Five digits guard the large amounts: after the third wrong try the box
// waits as a wrong login does, checks nothing while it waits, and waits
// longer each time; a user's name waiting does not hold the box, nor the
// other way round.
TEST_F(KonfirmasiTest, WrongTriesMakeTheBoxWaitLongerEachTime) {
    core::simpan_password_manager(conn(), core::kPasswordManagerBawaan);
    const QDateTime mulai = core::sekarang();
    Konfirmasi* k = buka();
    for (int i = 0; i < 3; ++i) ketik(k, "11111");
    EXPECT_EQ(prompter_.lastText(), "password salah!");
    ketik(k, "80426");
    EXPECT_EQ(prompter_.lastText(), core::pesan_jeda_password(5));
    EXPECT_EQ(setuju, 0) << "the right one is not checked while the box waits";
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(core::cek_login(conn(), "ADMIN", "admin").status, core::HasilLogin::Berhasil);

    core::set_jam(mulai.addSecs(5));
    ketik(k, "22222");
    EXPECT_EQ(prompter_.lastText(), "password salah!");
    ketik(k, "80426");
    EXPECT_EQ(prompter_.lastText(), core::pesan_jeda_password(10));
    core::set_jam(mulai.addSecs(15));
    ketik(k, "80426");
    EXPECT_EQ(prompter_.lastText(), "Konfirmasi OK!");
    EXPECT_EQ(setuju, 1);

    // The right one cleared the count: three more wrong before a wait again.
    hapus_tertunda();
    k = buka();
    for (int i = 0; i < 3; ++i) ketik(k, "11111");
    ketik(k, "80426");
    EXPECT_EQ(prompter_.lastText(), core::pesan_jeda_password(5));
}

// The count and the hold of a box live in the database: another workstation,
// or the program started again, is held as the first one is and gets no
// fresh tries. A database made before the table gets it with its rows.
TEST_F(KonfirmasiTest, TheBoxHoldsAtEveryWorkstationAndAcrossARestart) {
    conn().exec("DROP TABLE jeda_sandi");
    conn().engine().setUserVersion(520);
    db::Schema::global().apply(conn());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM jeda_sandi").toInt(), 2);

    core::simpan_password_manager(conn(), core::kPasswordManagerBawaan);
    const QDateTime mulai = core::sekarang();
    auto lain = test::buka_lagi(conn());
    int dicek = 0;
    const auto coba = [&](db::Connection& c, const char* teks) {
        return core::coba_sandi(c, core::KotakSandi::Persetujuan, [&] {
            ++dicek;
            return core::cek_password_manager(c, QString::fromLatin1(teks));
        });
    };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(coba(conn(), "11111").benar);
    dicek = 0;
    EXPECT_EQ(coba(*lain, "80426").detik, 5) << "another workstation waits too";
    core::reset_jeda_password();  // what a new start of the program forgets
    auto lagi = test::buka_lagi(conn());
    EXPECT_EQ(coba(*lagi, "80426").detik, 5) << "and so does the program started again";
    EXPECT_EQ(dicek, 0) << "nothing is checked while the box waits";
    EXPECT_TRUE(core::coba_sandi(*lain, core::KotakSandi::HapusJurnal, [] { return true; }).benar)
        << "the other box keeps its own count";

    // The count goes on wherever the next try is made: the fourth wrong one
    // doubles the wait for every workstation.
    core::set_jam(mulai.addSecs(5));
    EXPECT_FALSE(coba(*lain, "22222").benar);
    EXPECT_EQ(coba(conn(), "80426").detik, 10);
    EXPECT_EQ(coba(*lagi, "80426").detik, 10);
    // The right one clears it for all of them.
    core::set_jam(mulai.addSecs(15));
    EXPECT_TRUE(coba(*lagi, "80426").benar);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(coba(conn(), "11111").detik, 0) << i;
    EXPECT_EQ(coba(*lain, "80426").detik, 5);
}

// Holds follow one clock. On a server it is the server's: a workstation ten
// minutes fast holds the others 5 s, not 605, and one that moves its clock
// 301 s forward before each try is held at every try. Over a file each
// workstation reads its own clock: a hold further ahead than the longest the
// rule sets is that longest from now.
TEST_F(KonfirmasiTest, AHoldFollowsTheServersClockAndIsNeverLongerThanTheRulesLongest) {
    const QDateTime mulai = core::sekarang();
    core::set_jam_server([&] { return mulai; });
    auto lain = test::buka_lagi(conn());
    int dicek = 0;
    const auto coba = [&](db::Connection& c, bool benar) {
        return core::coba_sandi(c, core::KotakSandi::Persetujuan, [&] {
            ++dicek;
            return benar;
        });
    };
    core::set_jam(mulai.addSecs(600));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(coba(*lain, false).benar);
    core::set_jam(mulai);
    EXPECT_EQ(coba(conn(), true).detik, test::server_engine() ? 5 : 300);
    if (test::server_engine()) {
        dicek = 0;
        for (int i = 1; i <= 10; ++i) {
            core::set_jam(mulai.addSecs(301 * i));
            EXPECT_GT(coba(*lain, false).detik, 0) << i;
        }
        EXPECT_EQ(dicek, 0) << "a try went through by a workstation's clock";
    }
}

// A row as no workstation of this program writes it (a hold years ahead, one
// past what a 32-bit count of seconds holds, a count out of its range) holds
// no longer than the rule's longest, 300 s from the first try, and then the
// right password opens the box; a wrong one holds as long as the rule can.
TEST_F(KonfirmasiTest, AStoredHoldOrCountOutOfRangeHoldsAtMostTheLongest) {
    const QDateTime mulai = core::sekarang();
    QDateTime kini = mulai;
    core::set_jam_server([&] { return kini; });
    const auto coba = [&](bool benar) {
        return core::coba_sandi(conn(), core::KotakSandi::Persetujuan, [benar] { return benar; });
    };
    const struct {
        qint64 salah;
        QVariant sampai;
    } baris[] = {
        {3, mulai.addDays(365).toUTC().toString(Qt::ISODateWithMs)},
        {3, QString("2099-01-01T00:00:00.000Z")},
        {3, QString("9999-12-31T23:59:59.000Z")},
        {-5, QVariant()},
        {2147483647, QVariant()},
    };
    for (const auto& b : baris) {
        SCOPED_TRACE(b.salah);
        SCOPED_TRACE(b.sampai.toString().toStdString());
        kini = mulai;
        core::set_jam(kini);
        conn().execute("UPDATE jeda_sandi SET salah = ?, sampai = ? WHERE kotak = ?",
                       {b.salah, b.sampai, core::nama_kotak(core::KotakSandi::Persetujuan)});
        if (b.sampai.isNull()) EXPECT_FALSE(coba(false).benar) << "the one try the row leaves";
        EXPECT_EQ(coba(true).detik, 300);
        kini = mulai.addSecs(299);
        core::set_jam(kini);
        EXPECT_EQ(coba(true).detik, 1);
        kini = mulai.addSecs(300);
        core::set_jam(kini);
        EXPECT_FALSE(coba(false).benar);
        const bool di_luar = b.salah < 0 || b.salah > 100;
        EXPECT_EQ(coba(true).detik, di_luar ? 300 : 10) << "a count out of range holds as long as the rule can";
        kini = mulai.addSecs(600);
        core::set_jam(kini);
        EXPECT_TRUE(coba(true).benar);
    }
}

// Two wrong tries at once at two workstations: the second one's count is
// read only once the first one's check has committed, so both are counted.
TEST_F(KonfirmasiTest, TwoWrongTriesAtOnceAtTwoWorkstationsAreBothCounted) {
    auto lain = test::buka_lagi(conn());
    std::thread kedua;
    const auto hasil = core::coba_sandi(conn(), core::KotakSandi::Persetujuan, [&] {
        // The first try's check runs; the second workstation tries meanwhile,
        // and is left the time to read what it would read.
        kedua = std::thread([&] { core::coba_sandi(*lain, core::KotakSandi::Persetujuan, [] { return false; }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return false;
    });
    kedua.join();
    EXPECT_FALSE(hasil.benar);
    EXPECT_EQ(conn().scalar("SELECT salah FROM jeda_sandi WHERE kotak = ?",
                            {core::nama_kotak(core::KotakSandi::Persetujuan)})
                  .toInt(),
              2);
}

TEST_F(KonfirmasiTest, TheStoredPasswordIsTheOneChecked) {
    core::simpan_password_manager(conn(), "Rahasia");
    Konfirmasi* k = buka();
    ketik(k, "rahasia");
    EXPECT_EQ(prompter_.lastText(), "password salah!");
    ketik(k, "Rahasia");
    EXPECT_EQ(setuju, 1);
}

TEST_F(KonfirmasiTest, BatalRefusesAndCloses) {
    Konfirmasi* k = buka();
    k->tombol_batal()->click();
    EXPECT_EQ(batal, 1);
    EXPECT_EQ(setuju, 0);
    EXPECT_TRUE(prompter_.shown.empty());
    hapus_tertunda();
    EXPECT_EQ(Konfirmasi::terbuka(), nullptr);
}

}  // namespace
}  // namespace konfirmasi_test
