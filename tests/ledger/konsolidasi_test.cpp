// Consolidation on two databases: the month's movement, the lines that reach
// the target against figures worked by hand, the refusals that write nothing,
// a failure before the target's commit, and one after it.
#include "cashbank/voucher.h"
#include "core/simpan.h"
#include "db/alamat.h"
#include "db/open.h"
#include "ledger/konsolidasi.h"
#include "support/builders.h"
#include "support/fixture.h"

#include <QRegularExpression>

namespace konsolidasi_test {
namespace {

using namespace ledger;

class KonsolidasiTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
        tujuan_ = test::buat_database_uji(path("tujuan.db"), true);
        // March 2024: cash 500,000 in from fees, 200,000 out for stationery;
        // the bank and the savings move 300,000 each way (net nothing).
        test::Jurnal(conn(), "GL1", QDate(2024, 3, 5)).debet("01.1101", 500000).kredit("04.1201", 500000).catat();
        test::Jurnal(conn(), "GL2", QDate(2024, 3, 20)).debet("06.1201", 200000).kredit("01.1101", 200000).catat();
        test::Jurnal(conn(), "GL3", QDate(2024, 3, 10)).debet("01.1111", 300000).kredit("02.1101", 300000).catat();
        test::Jurnal(conn(), "GL4", QDate(2024, 3, 11)).debet("02.1101", 300000).kredit("01.1111", 300000).catat();
        test::Jurnal(conn(), "GL5", QDate(2024, 2, 29)).debet("01.1101", 7000).kredit("04.1201", 7000).catat();
        for (const char* k : {"01.1101", "04.1201", "06.1201"}) link(k, k);
    }
    void link(const char* akun, const char* ke) { conn().execute("UPDATE coa SET link = ? WHERE perkiraan = ?", {ke, akun}); }
    Kiriman kiriman() const { return {QDate(2024, 3, 31), "Unit Simpan Pinjam Maret 2024", {3, 2024}}; }
    int rows(db::Connection& c, const char* table) {
        return c.scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    qint64 gl() { return conn().scalar("SELECT GL FROM hitung WHERE user_id = '01'").toLongLong(); }
    void tidak_ada_yang_dikirim() {
        EXPECT_EQ(rows(*tujuan_, "hjurnal"), 0);
        EXPECT_EQ(rows(*tujuan_, "djurnal"), 0);
        EXPECT_EQ(test::total_akun(*tujuan_, "01.1101").saldo1, 0);
        EXPECT_EQ(gl(), 0);
    }
    // A send that fails between the target's commit and this database's last
    // commit, the one that records the send as complete.
    void putus_setelah_tujuan(const Kiriman& k, const char* nomor) {
        test::tahan(conn(), "konsolidasi_keluar", "UPDATE");
        try {
            kirim_konsolidasi(conn(), *tujuan_, k);
            ADD_FAILURE() << "the last step here was to fail";
        } catch (const core::UserError& e) {
            EXPECT_TRUE(e.text().startsWith(QString("Jurnal %1 sudah masuk ke database tujuan").arg(nomor)))
                << e.text().toStdString();
        }
        conn().exec(test::server_engine() ? "DROP TRIGGER tahan ON konsolidasi_keluar" : "DROP TRIGGER tahan");
        if (test::server_engine()) conn().exec("DROP FUNCTION tahan()");
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    }
    // The text of the refusal `kirim` ends in; fails the test when it goes through.
    static QString ditolak(const std::function<void()>& kirim) {
        try {
            kirim();
        } catch (const core::UserError& e) {
            return e.text();
        }
        ADD_FAILURE() << "sent";
        return {};
    }
    std::unique_ptr<db::Connection> tujuan_;
};

TEST_F(KonsolidasiTest, MonthlyMovementFillsTheScratchColumnsByTheGroupsSide) {
    conn().execute("UPDATE coa SET debet2 = 9, kredit2 = 9, saldo2 = 9");  // a statement's figures
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('GLX', '2024-03-02', '01.1100', 5, 0)");
    const HasilMutasi h = simpan_mutasi(conn(), {3, 2024});
    EXPECT_EQ(h.bukan_detail, QStringList{"01.1100"});
    struct Harapan {
        const char* akun;
        double debet, kredit, saldo;
    };
    for (const Harapan& e : {Harapan{"01.1101", 500000, 200000, 300000}, Harapan{"04.1201", 0, 500000, 500000},
                             Harapan{"06.1201", 200000, 0, 200000}, Harapan{"01.1111", 300000, 300000, 0},
                             Harapan{"02.1101", 300000, 300000, 0}, Harapan{"01.1102", 0, 0, 0}}) {
        auto q = conn().query("SELECT debet2, kredit2, saldo2 FROM coa WHERE perkiraan = ?", {e.akun});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.number("debet2"), e.debet) << e.akun;
        EXPECT_EQ(q.number("kredit2"), e.kredit) << e.akun;
        EXPECT_EQ(q.number("saldo2"), e.saldo) << e.akun;
    }
}

TEST_F(KonsolidasiTest, LinkedMovementsArriveAsOneBalancedJournalPostedInTheTarget) {
    // What a statement writes into the scratch columns meanwhile does not change what is sent.
    simpan_mutasi(conn(), {3, 2024});
    conn().execute("UPDATE coa SET debet2 = 1, kredit2 = 2, saldo2 = 3");

    EXPECT_EQ(cek_link(conn(), *tujuan_, {3, 2024}), "Proses selesai. Anda bisa melanjutkan proses konsolidasi ! ");
    const QString nomor = kirim_konsolidasi(conn(), *tujuan_, kiriman());
    EXPECT_EQ(nomor, "GL03240100001") << "the source's counter, month of the clock";
    EXPECT_EQ(gl(), 1);
    EXPECT_EQ(tujuan_->scalar("SELECT GL FROM hitung WHERE user_id = '01'").toLongLong(), 0);

    auto h = tujuan_->query("SELECT * FROM hjurnal");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.text("nomor"), nomor);
    EXPECT_EQ(h.text("tanggal"), "2024-03-31");
    EXPECT_EQ(h.text("no_ref"), "Konsolidasi");
    EXPECT_EQ(h.text("keterangan"), "Unit Simpan Pinjam Maret 2024");
    EXPECT_EQ(h.text("status"), "ko");
    EXPECT_FALSE(h.next());
    EXPECT_EQ(test::ringkas(*tujuan_, nomor), QStringList({"01.1101 500000/0", "01.1101 0/200000", "04.1201 0/500000",
                                                           "06.1201 200000/0"}));
    EXPECT_EQ(test::total_akun(*tujuan_, "01.1101").saldo1, 300000);
    EXPECT_EQ(test::total_akun(*tujuan_, "04.1201").saldo1, 500000);
    EXPECT_EQ(test::total_akun(*tujuan_, "06.1201").saldo1, 200000);
    EXPECT_EQ(test::total_akun(*tujuan_, "03.1302").saldo1, 300000);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // A second send of the same month writes a second journal.
    EXPECT_EQ(kirim_konsolidasi(conn(), *tujuan_, kiriman()), "GL03240100002");
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 2);
}

TEST_F(KonsolidasiTest, UnlinkedMovementsOrMissingTargetAccountsRefuseTheSend) {
    struct Kasus {
        const char* nama;
        std::function<void()> ubah;
        const char* dalam_pesan;
        const char* pesan_cek = nullptr;  // the check's own text, where it has one
    };
    for (const Kasus& k :
         {Kasus{"no link", [&] { link("06.1201", ""); }, "06.1201 Biaya Alat Tulis dan Cetakan"},
          Kasus{"missing in the target", [&] { link("06.1201", "09.9999"); },
                "Perkiraan tujuan untuk perkiraan Biaya Alat Tulis dan Cetakan tidak ditemukan !",
                "Perkiraan tujuan untuk perkiraan BIAYA ALAT TULIS DAN CETAKAN tidak ditemukan !"},
          Kasus{"group account in the target", [&] { link("06.1201", "01.1100"); }, "01.1100"},
          Kasus{"nothing linked", [&] { conn().execute("UPDATE coa SET link = NULL"); }, "Link perkiraan tujuan belum diisi !",
                "Link perkiraan tujuan belum diisi  atau belum ada data!"}}) {
        k.ubah();
        try {
            kirim_konsolidasi(conn(), *tujuan_, kiriman());
            ADD_FAILURE() << k.nama;
        } catch (const core::UserError& e) {
            EXPECT_TRUE(e.text().contains(k.dalam_pesan)) << k.nama << ": " << e.text().toStdString();
        }
        try {
            cek_link(conn(), *tujuan_, {3, 2024});
            ADD_FAILURE() << k.nama;
        } catch (const core::UserError& e) {
            if (k.pesan_cek) {
                EXPECT_EQ(e.text(), k.pesan_cek) << k.nama;
            }
        }
        tidak_ada_yang_dikirim();
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << k.nama;
        for (const char* a : {"01.1101", "04.1201", "06.1201"}) link(a, a);
    }
    try {
        kirim_konsolidasi(conn(), *tujuan_, {QDate(2024, 3, 31), "  ", {3, 2024}});
        ADD_FAILURE() << "sent without a description";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Keterangan dan tanggal harus diisi!");
    }
    tidak_ada_yang_dikirim();
}

TEST_F(KonsolidasiTest, AFailureBeforeTheTargetCommitsLeavesBothDatabasesAsTheyWere) {
    // The target has no result account: its posting fails at the first
    // income line, after the header and the cash lines are written.
    tujuan_->execute("DELETE FROM penghubung WHERE kode = 'rl'");
    EXPECT_THROW(kirim_konsolidasi(conn(), *tujuan_, kiriman()), core::UserError);
    tidak_ada_yang_dikirim();
    // Nothing was written anywhere, so nothing is left locked either.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(KonsolidasiTest, ASendWhoseLastStepHereIsLostIsNeverSentTwice) {
    putus_setelah_tujuan(kiriman(), "GL03240100001");
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 1);

    // The same user saves a voucher before sending again: it draws the next number.
    cashbank::Voucher v;
    v.jenis = cashbank::JenisVoucher::KasMasuk;
    v.tanggal = QDate(2024, 1, 15);
    v.keterangan = "Biaya administrasi";
    v.baris = {{"04.1201", "Pendapatan Administrasi Pinjaman", 1000}};
    EXPECT_EQ(cashbank::simpan_voucher(conn(), v).nomor_jurnal, "GL03240100002");

    // The month is not sent again: the send is found in the target and recorded.
    try {
        kirim_konsolidasi(conn(), *tujuan_, kiriman());
        ADD_FAILURE() << "sent the month twice";
    } catch (const core::UserError& e) {
        EXPECT_TRUE(e.text().startsWith("Jurnal GL03240100001 dari database ini sudah ada di database tujuan"))
            << e.text().toStdString();
    }
    EXPECT_EQ(gl(), 2) << "no number drawn";
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 1);
    EXPECT_EQ(rows(*tujuan_, "djurnal"), 4);
    EXPECT_EQ(test::total_akun(*tujuan_, "01.1101").saldo1, 300000);

    // A deliberate second send is a second journal.
    EXPECT_EQ(kirim_konsolidasi(conn(), *tujuan_, kiriman()), "GL03240100003");
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 2);

    // A lost send of February does not stop March, nor is it taken for done:
    // sending February again finds it.
    putus_setelah_tujuan({QDate(2024, 2, 29), "Unit Simpan Pinjam Februari 2024", {2, 2024}}, "GL03240100004");
    EXPECT_EQ(kirim_konsolidasi(conn(), *tujuan_, kiriman()), "GL03240100005");
    EXPECT_THROW(kirim_konsolidasi(conn(), *tujuan_, {QDate(2024, 2, 29), "Februari lagi", {2, 2024}}),
                 core::UserError);
    EXPECT_EQ(test::ringkas(*tujuan_, "GL03240100004"), QStringList({"01.1101 7000/0", "04.1201 0/7000"}));
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 4);
    EXPECT_EQ(test::total_akun(*tujuan_, "04.1201").saldo1, 3 * 500000 + 7000);
}

TEST_F(KonsolidasiTest, ALostSendIsRecoveredOnceWhoeverRecoversItAndItsSenderIsTold) {
    putus_setelah_tujuan(kiriman(), "GL03240100001");

    // Another user sends March from another workstation: the lost send is
    // found in the target and recorded, its sender named; nothing is sent.
    masuk("02", "KASIR");
    auto lain = test::buka_lagi(conn());
    const QString pesan_lain = ditolak([&] { kirim_konsolidasi(*lain, *tujuan_, kiriman()); });
    EXPECT_TRUE(pesan_lain.startsWith("Jurnal GL03240100001 dari database ini sudah ada di database tujuan"))
        << pesan_lain.toStdString();
    EXPECT_TRUE(pesan_lain.contains("ADMIN")) << pesan_lain.toStdString();
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 1);

    // The sender then does what its failure message said: sends March again.
    // The month is not sent a second time; the message says who recorded it.
    masuk("01", "ADMIN");
    const QString pesan = ditolak([&] { kirim_konsolidasi(conn(), *tujuan_, kiriman()); });
    EXPECT_TRUE(pesan.startsWith("Jurnal GL03240100001")) << pesan.toStdString();
    EXPECT_TRUE(pesan.contains("KASIR")) << pesan.toStdString();
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 1);
    EXPECT_EQ(rows(*tujuan_, "djurnal"), 4);
    EXPECT_EQ(test::total_akun(*tujuan_, "01.1101").saldo1, 300000);
    EXPECT_EQ(gl(), 1) << "no number drawn";
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // Told once: a send after that is a deliberate second journal.
    EXPECT_EQ(kirim_konsolidasi(conn(), *tujuan_, kiriman()), "GL03240100002");
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 2);
}

TEST_F(KonsolidasiTest, TwoWorkstationsSendingAtOnceNeverTakeEachOtherForALostSend) {
    // The second workstation sends March at the moment the first one's
    // journal has reached the target and is not yet recorded here.
    auto lain = test::buka_lagi(conn());
    auto tujuan_lain = test::buka_lagi(*tujuan_);
    QString pesan_lain;
    const SesudahTujuan semula = set_sesudah_tujuan(
        [&] { pesan_lain = ditolak([&] { kirim_konsolidasi(*lain, *tujuan_lain, kiriman()); }); });
    const QString nomor = kirim_konsolidasi(conn(), *tujuan_, kiriman());
    set_sesudah_tujuan(semula);
    EXPECT_EQ(nomor, "GL03240100001");
    // It waited for the first send and was told so; no lost send was invented.
    EXPECT_EQ(pesan_lain, core::pesan_kunci_simpan());
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 1);
    EXPECT_EQ(conn().scalar("SELECT status FROM konsolidasi_keluar WHERE nomor = ?", {nomor}).toString(), "selesai");
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // Sent again once the first is done, the month is a second journal.
    EXPECT_EQ(kirim_konsolidasi(*lain, *tujuan_lain, kiriman()), "GL03240100002");
    EXPECT_EQ(rows(*tujuan_, "hjurnal"), 2);
}

// Two units consolidating into each other at once: while the target is busy
// saving (here the other unit's send, holding the target's own write lock)
// this send waits, then is refused naming the target, not this database's
// save lock, and nothing is sent or kept taken.
TEST_F(KonsolidasiTest, ATargetBusyWithItsOwnSaveIsNamedAsTheCause) {
    auto lain = test::buka_lagi(*tujuan_);
    QString pesan;
    {
        db::Transaction sibuk(*lain);
        lain->execute("UPDATE status SET Status = Status WHERE transaksi = 'simpan'");
        pesan = ditolak([&] { kirim_konsolidasi(conn(), *tujuan_, kiriman()); });
    }
    EXPECT_EQ(pesan, kTujuanSibuk);
    tidak_ada_yang_dikirim();
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_EQ(rows(conn(), "konsolidasi_keluar"), 0);
    EXPECT_EQ(kirim_konsolidasi(conn(), *tujuan_, kiriman()), "GL03240100001") << "sent once the target is free";
}

TEST_F(KonsolidasiTest, BothDatabasesKeepTheOtherOnesAddressWithoutCredentials) {
    // A server address may carry a user name and a password; a file path has none.
    const auto berkredensial = [](const QString& lokasi) {
        if (!test::server_engine()) return lokasi;
        QString l = lokasi;
        return l.replace(QRegularExpression("://[^@/]*@"), "://ksp:rahasia@") +
               "?password=rahasia&sslpassword=rahasia&passfile=/tmp/rahasia-pgpass&sslmode=prefer";
    };
    auto sumber = db::open(berkredensial(conn().location()), core::password_database(), db::OpenMode::Existing);
    auto tujuan = buka_tujuan(*sumber, berkredensial(tujuan_->location()));
    const QString nomor = kirim_konsolidasi(*sumber, *tujuan, kiriman());

    const QString masuk = tujuan_->scalar("SELECT lokasi FROM konsolidasi_masuk WHERE nomor = ?", {nomor}).toString();
    const QString keluar = conn().scalar("SELECT tujuan FROM konsolidasi_keluar WHERE nomor = ?", {nomor}).toString();
    for (const QString& l : {masuk, keluar}) {
        EXPECT_FALSE(l.contains("rahasia")) << l.toStdString();
        EXPECT_FALSE(l.contains("ksp@")) << l.toStdString();
    }
    EXPECT_EQ(masuk, db::tanpa_kredensial(berkredensial(conn().location())));
    EXPECT_EQ(keluar, db::tanpa_kredensial(berkredensial(tujuan_->location())));

    // A refusal that names the target names it the same way.
    tujuan_->engine().setUserVersion(2);
    const QString pesan = ditolak([&] { buka_tujuan(*sumber, berkredensial(tujuan_->location())); });
    EXPECT_FALSE(pesan.contains("rahasia")) << pesan.toStdString();
    EXPECT_TRUE(pesan.contains(db::tanpa_kredensial(berkredensial(tujuan_->location())))) << pesan.toStdString();
}

TEST_F(KonsolidasiTest, ANumberTheTargetAlreadyHoldsIsPassedOver) {
    // The target's own first journal of user 01 carries the number this
    // source draws first; so does another unit's send.
    test::Jurnal(*tujuan_, "GL03240100001", QDate(2024, 3, 2)).debet("01.1101", 1000).kredit("04.1201", 1000).catat();
    tujuan_->execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, status) VALUES ('GL03240100002', '2024-03-31', "
                     "'Konsolidasi', 'ko')");
    tujuan_->execute("INSERT INTO konsolidasi_masuk (nomor, sumber) VALUES ('GL03240100002', 'unit lain')");

    EXPECT_EQ(kirim_konsolidasi(conn(), *tujuan_, kiriman()), "GL03240100003");
    EXPECT_EQ(gl(), 3);
    EXPECT_EQ(test::ringkas(*tujuan_, "GL03240100001"), QStringList({"01.1101 1000/0", "04.1201 0/1000"}));
    EXPECT_EQ(test::ringkas(*tujuan_, "GL03240100003"),
              QStringList({"01.1101 500000/0", "01.1101 0/200000", "04.1201 0/500000", "06.1201 200000/0"}));
}

TEST_F(KonsolidasiTest, CheckingTheLinksLeavesTheTargetAsItIs) {
    // A target of this version that lacks a table keeps lacking it.
    tujuan_->exec("DROP TABLE konsolidasi_masuk");
    simpan_mutasi(conn(), {3, 2024});
    {
        auto t = buka_tujuan(conn(), tujuan_->location());
        EXPECT_EQ(cek_link(conn(), *t, {3, 2024}), "Proses selesai. Anda bisa melanjutkan proses konsolidasi ! ");
    }
    EXPECT_FALSE(tujuan_->engine().tableExists("konsolidasi_masuk"));

    // A target of another version is refused by name and not upgraded.
    tujuan_->engine().setUserVersion(2);
    try {
        buka_tujuan(conn(), tujuan_->location());
        ADD_FAILURE() << "opened a target of another version";
    } catch (const core::UserError& e) {
        if (!test::server_engine()) {
            EXPECT_TRUE(e.text().contains(tujuan_->location())) << e.text().toStdString();
        }
        EXPECT_TRUE(e.text().contains("versi 2")) << e.text().toStdString();
    }
    EXPECT_EQ(tujuan_->engine().userVersion(), 2);
}

TEST_F(KonsolidasiTest, TargetAndPeriodAreChecked) {
    struct Kasus {
        QString lokasi, pesan;
    };
    for (const Kasus& k : {Kasus{"", "Pilih dulu database tujuan !"},
                           Kasus{conn().location(), "Database tujuan tidak boleh sama dengan database yang sedang dibuka !"},
                           Kasus{path("tidak-ada.db"), "Database tujuan tidak ditemukan !"}}) {
        try {
            buka_tujuan(conn(), k.lokasi);
            ADD_FAILURE() << k.lokasi.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), k.pesan);
        }
    }
    EXPECT_TRUE(buka_tujuan(conn(), tujuan_->location()));

    for (const auto& [b, t] : {std::pair{"13", "2024"}, {"0", "2024"}, {"abc", "2024"}, {"3", "24x"}, {"", ""}})
        EXPECT_THROW(baca_periode(b, t), core::UserError) << b << "/" << t;
    const Periode p = baca_periode(" 2 ", "2024");
    EXPECT_EQ(p.akhir(), QDate(2024, 2, 29));
}

}  // namespace
}  // namespace konsolidasi_test
