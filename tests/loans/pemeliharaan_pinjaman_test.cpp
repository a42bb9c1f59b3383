// The borrower list's maintenance: deleting a loan never transacted, the
// collective deactivation over its boundaries, the duplicate-code report on
// old data without the unique index, and the set-up's end when the list closes.
#include "core/ceksetup.h"
#include "core/error.h"
#include "core/session.h"
#include "db/connection.h"
#include "db/engine.h"
#include "db/schema.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "loans/pemeliharaan_pinjaman_form.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace pemeliharaan_pinjaman_test {
namespace {

// Seeds rows in the pelanggan table, runs the loan maintenance functions on them and reads the
// table back to see what changed. The functions that only take a connection report a refusal by
// throwing core::UserError, so a test catches it and compares its text. The ones that take a
// widget talk to the user instead: their questions and messages end up in prompter_, and their
// refill callback is a counter in the test. The row helper and the two readers below share the
// fixture's connection with the code under test.
class PemeliharaanTest : public test::DbTest {
protected:
    // The defaults describe an active loan with a date and nothing owed, so status "p" alone makes
    // it a candidate for the collective deactivation. The amounts and the date are QVariant so
    // that a test can store NULL.
    void tambah(const QString& kode, const QString& status, QVariant pinjaman = 0, QVariant totalbunga = 0,
                QVariant tanggal = QStringLiteral("2024-03-01"), const QString& status2 = QStringLiteral("a")) {
        test::Pinjaman(conn(), kode)
            .nama("Nama")
            .status(status)
            .status2(status2)
            .set("pinjaman", pinjaman)
            .set("totalbunga", totalbunga)
            .set("tanggal", tanggal)
            .simpan();
    }
    QString status2(const QString& kode) {
        return conn().scalar("SELECT status2 FROM pelanggan WHERE kode = ?", {kode}).toString();
    }
    int jumlah() { return conn().scalar("SELECT COUNT(*) FROM pelanggan").toInt(); }
};

TEST_F(PemeliharaanTest, OnlyALoanNeverTransactedIsDeleted) {
    tambah("B-1", "b");
    tambah("P-1", "p");
    // A second deletable row stands by to show that deleting B-1 leaves its neighbours alone.
    tambah("B-2", "b");
    try {
        // Status "p" is what refuses the delete. The refusal arrives as an exception, not as a
        // false result, which is kept for a code that is not there.
        loans::hapus_pinjaman(conn(), "P-1");
        ADD_FAILURE() << "a transacted loan was deleted";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Tidak boleh dihapus");
        EXPECT_EQ(e.title(), "Pesan");
    }
    EXPECT_TRUE(loans::hapus_pinjaman(conn(), "b-1")) << "any letter case";
    EXPECT_FALSE(loans::hapus_pinjaman(conn(), "GONE")) << "a stale row deletes nothing";
    // Three rows less B-1: the refused P-1 is still counted.
    EXPECT_EQ(jumlah(), 2);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan WHERE kode = 'B-2'").toInt(), 1);
}

TEST_F(PemeliharaanTest, TheDeleteButtonAsksRefillsAndSaysWhenNoneIsLeft) {
    tambah("B-1", "b");
    tambah("B-2", "b");
    QWidget daftar;
    int isi = 0;
    // The "no" serves one question only; the later calls set no answer and their deletes go
    // through.
    prompter_.answer(false);
    loans::hapus_pinjaman_terpilih(&daftar, "B-1", [&] { ++isi; });
    EXPECT_EQ(prompter_.last().text, "Anda yakin ingin menghapus data ini?");
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(jumlah(), 2);
    loans::hapus_pinjaman_terpilih(&daftar, "B-1", [&] { ++isi; });
    EXPECT_EQ(jumlah(), 1);
    // One refill after two calls: the declined one must not touch the list.
    EXPECT_EQ(isi, 1);
    loans::hapus_pinjaman_terpilih(&daftar, "B-2", [&] { ++isi; });
    EXPECT_EQ(prompter_.last().text, "Tidak ada data ! ");
    EXPECT_EQ(isi, 1) << "an empty table is not refilled";
    // The earlier messages are dropped, otherwise the check for an empty record would see them.
    prompter_.clear();
    loans::hapus_pinjaman_terpilih(&daftar, "", [&] { ++isi; });
    EXPECT_TRUE(prompter_.shown.empty()) << "no row, no question";
}

TEST_F(PemeliharaanTest, CollectiveDeactivationTakesThePaidOffTransactedLoans) {
    const struct {
        const char* kode;
        const char* status;
        QVariant pinjaman, totalbunga, tanggal;
        bool nonaktif;
    } cases[] = {
        {"A", "p", 0.5, -0.4, "2024-03-01", true},
        {"B", "p", -0.99, 0.99, "2024-03-01", true},
        {"C", "p", 1, 0, "2024-03-01", false},
        {"D", "p", -1, 0, "2024-03-01", false},
        {"E", "p", 0, 1, "2024-03-01", false},
        {"F", "p", 0, 0, QVariant(), false},
        {"G", "p", 0, 0, "", false},
        {"H", "b", 0, 0, "2024-03-01", false},
        {"I", "p", QVariant(), 0, "2024-03-01", false},
        {"J", "p", 0, QVariant(), "2024-03-01", false},
    };
    for (const auto& c : cases) tambah(c.kode, c.status, c.pinjaman, c.totalbunga, c.tanggal);
    EXPECT_EQ(loans::nonaktif_kolektif_pinjaman(conn()), 2);
    // The count alone could be right with the wrong two rows, so the flag of each case is compared
    // too.
    for (const auto& c : cases) EXPECT_EQ(status2(c.kode), c.nonaktif ? "ta" : "a") << c.kode;
}

// An older collective close shut revolving lines paid off before the run
// with interest accrued at the desk; opened, the next run bills it. A
// revolving line closed at nothing, or a flat loan holding a stray figure
// there, stays closed.
TEST_F(PemeliharaanTest, AnOlderDatabaseReopensTheRevolvingLinesClosedWithAnUnbilledAccrual) {
    // The method is matched in any letter case and the accrual only has to differ from 0, so R-02
    // with -5 is reopened as well.
    for (auto [kode, metode, tbunga] : {std::tuple{"R-01", "rc", 10000}, std::tuple{"R-02", "RC", -5},
                                        std::tuple{"R-03", "rc", 0}, std::tuple{"F-01", "f", 10000}}) {
        tambah(kode, "p", 0, 0, QStringLiteral("2024-03-16"), "ta");
        conn().execute("UPDATE pelanggan SET keterangan = ?, tbunga = ? WHERE kode = ?", {metode, tbunga, kode});
    }
    // Setting the stored version back gives apply() upgrade steps to run. The rows must be in
    // place before it, because the reopening happens during the upgrade.
    conn().engine().setUserVersion(544);
    db::Schema::global().apply(conn());
    EXPECT_EQ(status2("R-01"), "a");
    EXPECT_EQ(status2("R-02"), "a");
    EXPECT_EQ(status2("R-03"), "ta");
    EXPECT_EQ(status2("F-01"), "ta");
    EXPECT_EQ(conn().engine().userVersion(), db::Schema::global().version());
}

TEST_F(PemeliharaanTest, CollectiveDeactivationWithoutCandidatesAndTheButton) {
    // Neither row qualifies: H has the wrong status and T is deactivated already. The function
    // then throws instead of returning 0.
    tambah("H", "b");
    tambah("T", "p", 0, 0, "2024-03-01", "ta");
    try {
        loans::nonaktif_kolektif_pinjaman(conn());
        ADD_FAILURE() << "nothing to do was not said";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Belum ada data peminjam !");
        EXPECT_TRUE(e.title().isEmpty());
    }

    tambah("A", "p");
    QWidget daftar;
    // One button starts disabled and one enabled, which tells restoring the earlier state apart
    // from simply enabling everything.
    auto* mati = new QPushButton(&daftar);
    mati->setEnabled(false);
    auto* hidup = new QPushButton(&daftar);
    auto* P1 = new QProgressBar(&daftar);
    P1->hide();
    int isi = 0;
    loans::nonaktif_kolektif_terpilih(&daftar, P1, [&] {
        ++isi;
        EXPECT_TRUE(hidup->isEnabled()) << "buttons come back before the refill";
    });
    // The first entry is the question and the last one the closing message, so both ends of the
    // run are checked from one record.
    EXPECT_EQ(prompter_.shown.front().text, "Anda yakin akan menon-aktifkan semua pinjaman yang sisanya 0 (nol)..??");
    EXPECT_EQ(prompter_.shown.front().title, "Konfirmasi Non-Aktif Kolektif");
    EXPECT_EQ(prompter_.last().text, "Proses selesai!");
    EXPECT_EQ(status2("A"), "ta");
    EXPECT_EQ(isi, 1);
    EXPECT_FALSE(mati->isEnabled()) << "a button disabled before stays so";
    EXPECT_TRUE(P1->isHidden());
}

TEST_F(PemeliharaanTest, DuplicateCodesOfOldDataOneMessagePerRepeat) {
    // With the index in place the second A2 could not be inserted.
    conn().exec("DROP INDEX pelanggan_kode");
    for (const char* k : {"A1", "A2", "A2", "A3", "A3", "A3"}) tambah(k, "b");
    // A code held by n rows is listed n - 1 times: A1 not at all, A2 once, A3 twice.
    EXPECT_EQ(loans::kode_pinjaman_ganda(conn()), QStringList({"A2", "A3", "A3"}));

    QWidget daftar;
    auto* Label6 = new QLabel(&daftar);
    auto* Command9 = new QPushButton(&daftar);
    auto* Command12 = new QPushButton(&daftar);
    loans::cek_data_double(&daftar, Label6, Command9, Command12);
    ASSERT_EQ(prompter_.shown.size(), 3u);
    EXPECT_EQ(prompter_.shown[0].text, " Cek Kode : A2");
    EXPECT_EQ(prompter_.shown[2].text, " Cek Kode : A3");
    // isHidden() is used because the parent window is not shown: its children are not visible
    // anyway, but they count as hidden only after an explicit hide.
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, Command9, Command12}) EXPECT_TRUE(w->isHidden());
}

TEST_F(PemeliharaanTest, ClosingTheListDuringTheSetUpEndsIt) {
    const auto pending = [&] { return conn().scalar("SELECT COUNT(*) FROM ceksetup WHERE Status = 'b'").toInt(); };
    core::tandai_langkah_setup(conn(), "perusahaan");
    const int awal = pending();
    // Without steps still pending, the two comparisons below would pass and prove nothing.
    ASSERT_GT(awal, 0);
    QWidget daftar;
    loans::tutup_setup_peminjam(&daftar);
    EXPECT_EQ(pending(), awal) << "no set-up running: nothing marked";
    // Check2 is the session's sign that the set-up is running. Closing the list acts only while it
    // is set, and clears it along with the pending steps.
    core::sesi().Check2 = true;
    loans::tutup_setup_peminjam(&daftar);
    EXPECT_EQ(pending(), 0);
    EXPECT_FALSE(core::sesi().Check2);
}

}  // namespace
}  // namespace pemeliharaan_pinjaman_test
