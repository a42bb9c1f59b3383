// Deleting every journal: the password, the form's states with the backup
// driven by the test, what the deletion takes and what it leaves, and a
// failure half-way.
#include "core/hakakses.h"
#include "core/clock.h"
#include "core/setelan.h"
#include "core/users.h"
#include "core/simpan.h"
#include "ledger/hapus_jurnal.h"
#include "ledger/hapus_jurnal_form.h"
#include "ledger/hjurnal_form.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <QLineEdit>
#include <QPushButton>

namespace hapus_jurnal_test {
namespace {

class HapusJurnalTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
        test::Jurnal(conn(), "GL1").debet("01.1101", 1000).kredit("04.1201", 1000).catat();
        test::Jurnal(conn(), "GL2").debet("06.1201", 250).kredit("01.1101", 250).catat();
        conn().execute("INSERT INTO hkasbank (nomor, tanggal, nomor_jurnal) VALUES ('KM1', '2024-03-15', 'GL1')");
    }
    int rows(const char* table) { return conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
};

TEST_F(HapusJurnalTest, PasswordIsComparedExactly) {
    struct Kasus {
        const char* teks;
        bool benar;
    };
    for (const Kasus& k : {Kasus{"pelu matik", true}, Kasus{"Pelu Matik", false}, Kasus{"pelu matik ", false},
                           Kasus{"pelumatik", false}, Kasus{"", false}})
        EXPECT_EQ(core::cek_password_hapus(conn(), k.teks), k.benar) << k.teks;
    // Kept as a salted hash, never in the clear.
    const QString disimpan = conn().scalar("SELECT nilai2 FROM tambahan2 WHERE kode = 'hapusjurnal'").toString();
    EXPECT_FALSE(disimpan.isEmpty());
    EXPECT_FALSE(disimpan.contains("pelu"));
}

TEST_F(HapusJurnalTest, DeletionEmptiesTheJournalsAndLeavesTotalsAndVouchers) {
    const test::TotalAkun kas = test::total_akun(conn(), "01.1101");
    EXPECT_EQ(kas.saldo1, 750);
    std::vector<std::pair<qint64, qint64>> langkah;
    ledger::hapus_semua_jurnal(conn(), [&](qint64 s, qint64 t) { langkah.emplace_back(s, t); });
    EXPECT_EQ(langkah, (std::vector<std::pair<qint64, qint64>>{{0, 6}, {2, 6}, {6, 6}}));
    EXPECT_EQ(rows("hjurnal"), 0);
    EXPECT_EQ(rows("djurnal"), 0);
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), kas);
    EXPECT_EQ(test::total_akun(conn(), "04.1201").saldo1, 1000);
    EXPECT_EQ(rows("hkasbank"), 1);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    // Empty tables: done at once.
    ledger::hapus_semua_jurnal(conn());
    EXPECT_EQ(rows("hjurnal"), 0);
}

TEST_F(HapusJurnalTest, AFailureHalfWayOrTheLockHeldElsewhereLeavesEveryJournal) {
    // The lines cannot go: everything the run deleted comes back.
    test::tahan(conn(), "djurnal", "DELETE");
    EXPECT_ANY_THROW(ledger::hapus_semua_jurnal(conn()));
    EXPECT_EQ(rows("hjurnal"), 2);
    EXPECT_EQ(rows("djurnal"), 4);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    conn().exec(test::server_engine() ? "DROP TRIGGER tahan ON djurnal" : "DROP TRIGGER tahan");

    core::ambil_kunci_simpan(conn());
    try {
        ledger::hapus_semua_jurnal(conn());
        ADD_FAILURE() << "deleted";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    core::lepas_kunci_simpan(conn());
    EXPECT_EQ(rows("djurnal"), 4);
}

TEST_F(HapusJurnalTest, FormGoesLockedPasswordBackupDeletedAndStartsLockedAgain) {
    int cadangan = 0;
    std::function<void()> selesai;
    auto lama = ledger::HapusJurnal::set_cadangan([&](QWidget*, std::function<void()> f) {
        ++cadangan;
        selesai = std::move(f);
    });
    ledger::HapusJurnal f;
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());

    f.Text1->setText("Pelu matik");
    f.enterPassword();
    EXPECT_EQ(prompter_.lastText(), "Password Salah !");
    EXPECT_FALSE(f.Command1->isEnabled());

    f.Text1->setText("pelu matik");
    f.enterPassword();
    ASSERT_TRUE(f.Command1->isEnabled());
    f.Command1->click();
    EXPECT_EQ(cadangan, 1);
    EXPECT_FALSE(f.Command2->isEnabled()) << "only a complete copy unlocks the deletion";
    selesai();
    ASSERT_TRUE(f.Command2->isEnabled());

    // Closing cancels: the next opening starts locked.
    f.close();
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_EQ(rows("djurnal"), 4);

    f.Text1->setText("pelu matik");
    f.enterPassword();
    f.cadanganSelesai();
    prompter_.clear();
    f.Command2->click();
    EXPECT_EQ(prompter_.lastText(), "Proses hapus jurnal sudah selesai !");
    EXPECT_EQ(rows("djurnal"), 0);
    ledger::HapusJurnal::set_cadangan(lama);
}

// The password that unlocks the deletion of every journal cannot be tried
// at the pace of the hash: after the third wrong one the box waits, checks
// nothing meanwhile, and waits longer each time; the approval box keeps its
// own count.
TEST_F(HapusJurnalTest, WrongPasswordsMakeTheBoxWaitLongerEachTime) {
    const QDateTime mulai = core::sekarang();
    ledger::HapusJurnal f;
    const auto coba = [&](const char* teks) {
        f.Text1->setText(teks);
        f.enterPassword();
        return prompter_.lastText();
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(coba("tebak"), "Password Salah !");
    EXPECT_EQ(coba("pelu matik"), core::pesan_jeda_password(5));
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_TRUE(core::coba_sandi(conn(), core::KotakSandi::Persetujuan, [] { return true; }).benar);

    core::set_jam(mulai.addSecs(5));
    EXPECT_EQ(coba("tebak"), "Password Salah !");
    EXPECT_EQ(coba("pelu matik"), core::pesan_jeda_password(10));
    EXPECT_FALSE(f.Command1->isEnabled());
    core::set_jam(mulai.addSecs(15));
    prompter_.clear();
    coba("pelu matik");
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_TRUE(f.Command1->isEnabled());
}

// A user who may look at journals but not change them (right 8 off) finds no
// delete-all button behind the space in the debit box, and the form itself
// refuses to open for them whatever opens it.
TEST_F(HapusJurnalTest, OnlyAUserWhoMayChangeJournalsReachesTheDeletion) {
    const auto buka_daftar = [&](const QString& flag) {
        ui::forms().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        masuk("02", "KASIR", flag);
        return ui::forms().open_as<ledger::Hjurnal>("Hjurnal");
    };
    QKeyEvent spasi(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");

    QString lihat(68, '1');
    lihat[8 - 1] = '0';
    auto* f = buka_daftar(lihat);
    ASSERT_NE(f, nullptr) << "the journal list opens to look";
    QCoreApplication::sendEvent(f->txtdebet, &spasi);
    EXPECT_FALSE(f->Command4->isHidden()) << "the duplicate check only reads";
    EXPECT_TRUE(f->Command3->isHidden());
    prompter_.clear();
    EXPECT_EQ(ui::forms().open("HapusJurnal"), nullptr);
    EXPECT_EQ(prompter_.lastText(), QString::fromLatin1(core::kTanpaHak));
    EXPECT_EQ(rows("djurnal"), 4);

    f = buka_daftar(QString(68, '1'));
    ASSERT_NE(f, nullptr);
    QCoreApplication::sendEvent(f->txtdebet, &spasi);
    ASSERT_FALSE(f->Command3->isHidden());
    f->Command3->click();
    EXPECT_NE(ui::forms().existing("HapusJurnal"), nullptr);
}

}  // namespace
}  // namespace hapus_jurnal_test
