// The time deposits falling due in a period and the activity of voluntary
// savings: which accounts each list takes, the latest date outside the
// period, the rows kept per user, and the form's two buttons.
#include "core/clock.h"
#include "core/error.h"
#include "ledger/report/common.h"
#include "reports/katalog_form.h"
#include "reports/keaktifan.h"
#include "reports/laporan2_form.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QPushButton>

namespace keaktifan_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

// Fills a test database with accounts and ledger lines through two small helpers, then checks the
// lists at three levels: the data functions, the rendered report and the form's buttons. The
// savings list leaves its rows in temp_report under the logged-in user, so the tests look at that
// table too. Clock and login are fixed in the setup, because the form's starting period and the
// owner of the scratch rows depend on them. An empty deposit list is refused with a UserError,
// while an empty savings list still prints its headings.
class Keaktifan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        masuk("01", "ADMIN");
    }
    // Previews and forms opened by a test are closed first, while the base fixture they ran under
    // is still in place.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    // Without a due date the column gets an empty QVariant, so savings accounts can leave the last
    // argument out. In these tests jenis "d" is a time deposit and "t" voluntary savings.
    void akun(const char* kode, const char* jenis, const char* status, double saldo, const char* tempo = nullptr) {
        test::Penabung(conn(), kode).nama(QStringLiteral("Nama ") + kode).jenis(jenis).set("status2", status)
            .tabungan(saldo).set("jatuh_tempo", tempo ? QVariant(tempo) : QVariant()).simpan();
    }
    // Takes the account first but binds the date first, to match the column order of the INSERT.
    // The number and the credit are fixed, so lines differ in date and account alone.
    void kartu(const char* kode, const char* tanggal) {
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, kredit) VALUES ('PN', ?, ?, 1)",
                       {tanggal, kode});
    }
    static Parameter maret() { return {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}}; }
    // Joins the chosen cells of a row with single spaces. An empty cell keeps its separator, so a
    // missing date shows as two spaces in "A-3  300" and as a trailing one in "A-4 ".
    static QStringList baris(const Data& d, const QStringList& kolom) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r) {
            QStringList sel;
            for (const QString& k : kolom) sel << d.nilai(r, d.indeks(k)).toString();
            out << sel.join(' ');
        }
        return out;
    }
};

TEST_F(Keaktifan, DepositsFallingDueInThePeriodByDateAndAccount) {
    akun("D-3", "d", "a", 300, "2024-03-31");
    akun("D-1", "d", "a", 100, "2024-03-01");
    akun("D-2", "d", "a", 200, "2024-03-01");
    akun("D-4", "d", "a", 400, "2024-04-01");   // a day after the period
    akun("D-5", "d", "ta", 500, "2024-03-15");  // inactive
    akun("T-1", "t", "a", 600, "2024-03-15");   // not a time deposit
    // Both ends of the period count: 1 and 31 March are listed. D-3 was stored first yet comes
    // last, so the order follows the due date and not the insertion.
    EXPECT_EQ(baris(data_depjatuhtem(conn(), maret()), {"kode", "jatuh_tempo"}),
              (QStringList{"D-1 2024-03-01", "D-2 2024-03-01", "D-3 2024-03-31"}));
    auto lap = laporan_depjatuhtem(conn(), {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"},
                                            {"teks_dari", "01/03/2024"}, {"teks_sampai", "31/03/2024"}});
    ASSERT_TRUE(lap);
    const auto r = lap->rekam();
    // 100 + 200 + 300 of the three listed deposits; an account that slipped through a filter would
    // change this sum.
    EXPECT_EQ(r.teks(0, "Function1"), "600,00");
    EXPECT_EQ(r.teks(0, "Label8"), "31/03/2024");
    EXPECT_EQ(lap->teks_terpotong(), QStringList());
    // Days the wrong way round, or a period without a due deposit: nothing.
    EXPECT_EQ(data_depjatuhtem(conn(), {{"dari", "2024-03-31"}, {"sampai", "2024-03-01"}}).baris(), 0);
    try {
        laporan_depjatuhtem(conn(), {{"dari", "2024-05-01"}, {"sampai", "2024-05-31"}});
        // Reached when nothing was thrown; without it, a report built from no rows would pass
        // unnoticed.
        ADD_FAILURE() << "listed without a due deposit";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Belum ada data !");
        EXPECT_EQ(e.title(), "");
    }
}

TEST_F(Keaktifan, EachSaverShowsHisLatestLineOutsideThePeriod) {
    akun("A-1", "t", "a", 100);  // latest line after the period
    kartu("A-1", "2024-02-10");
    kartu("A-1", "2024-03-10");
    kartu("A-1", "2024-04-02");
    kartu("A-1", "2024-04-01");
    akun("A-2", "t", "a", 200.125);  // before and inside: the latest before
    kartu("A-2", "2024-01-05");
    kartu("A-2", "2024-02-29");
    kartu("A-2", "2024-03-01");
    kartu("A-2", "2024-03-31");
    akun("A-3", "t", "a", 300);  // inside only: active in the period
    kartu("A-3", "2024-03-15");
    akun("A-4", "t", "a", 400);  // no line at all
    akun("A-5", "t", "pa", 500);  // passive
    kartu("A-5", "2024-01-01");
    akun("A-6", "t", "ta", 600);  // inactive
    akun("A-7", "t", "a", 0);     // no balance
    akun("A-8", "d", "a", 800);   // a time deposit
    // Another user's rows stay; the user's own earlier rows go.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");

    const Data d = data_simpaktif(conn(), maret());
    // A-1 takes 2 April, although its line of 1 April was stored later. A-2's lines on 1 and 31
    // March fall inside the period, which leaves 29 February. A-3 and A-4 both get an empty date,
    // so the list does not tell activity inside the period from no line at all. The balance
    // 200.125 is rounded to 200.13.
    EXPECT_EQ(baris(d, {"T1", "T3", "n2"}),
              (QStringList{"A-1 2024-04-02 100", "A-2 2024-02-29 200.13", "A-3  300", "A-4  400"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02' AND T1 = 'lain'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE T1 = 'lama'").toInt(), 0);

    // Days the wrong way round: every line lies outside.
    EXPECT_EQ(baris(data_simpaktif(conn(), {{"dari", "2024-03-31"}, {"sampai", "2024-03-01"}}), {"T1", "T3"}),
              (QStringList{"A-1 2024-04-02", "A-2 2024-03-31", "A-3 2024-03-15", "A-4 "}));

    const auto r = ledger::report::buat_laporan("simpaktif", conn(),
                                                {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"},
                                                 {"teks_dari", "01/03/2024"}, {"teks_sampai", "31/03/2024"}})
                       .rekam();
    EXPECT_EQ(r.teks(0, "Label7"), "01/03/2024 Hingga 31/03/2024");
    QStringList tanggal;
    // Collects the dates in print order. T3 holds an ISO date that is printed as day/month/year,
    // and a row without a date still yields an empty text, which keeps four entries for four
    // accounts.
    for (const auto& b : r.halaman[0])
        if (b.nama == "t3") tanggal << b.teks;
    EXPECT_EQ(tanggal, (QStringList{"02/04/2024", "29/02/2024", "", ""}));
}

TEST_F(Keaktifan, NoVoluntaryAccountGivesTheHeadingsOnly) {
    akun("A-1", "t", "a", 0);
    auto lap = ledger::report::buat_laporan("simpaktif", conn(), maret());
    EXPECT_EQ(lap.data().baris(), 0);
    const auto r = lap.rekam();
    ASSERT_EQ(r.halaman.size(), 1u);
    EXPECT_EQ(r.teks(0, "lblt3"), "Tanggal Transaksi Akhir");
}

TEST_F(Keaktifan, TheFormPreviewsBothOrSaysWhyNot) {
    // Due on the day the setup clock shows, so the form's untouched dates already cover it.
    akun("D-1", "d", "a", 100, "2024-04-10");
    akun("A-1", "t", "a", 100);
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    b->jalankan("c10");
    b->jalankan("c14");
    auto* f = qobject_cast<Flaporan2*>(ui::forms().existing("Flaporan2"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(prompter_.shown.empty());
    const std::pair<const char*, const char*> kasus[] = {{"Command10", "Deposito Jatuh tempo"},
                                                         {"Command13", "Keaktifan Simpanan Sukarela"}};
    for (const auto& [tombol, judul] : kasus) {
        f->tombol.at(tombol)->click();
        QStringList j;
        EXPECT_EQ(test::tutup_pratinjau(&j), 1);
        EXPECT_EQ(j, QStringList{judul});
    }
    EXPECT_TRUE(prompter_.shown.empty());
    // The only deposit is due on the 10th, so a period starting on the 11th misses it. The form
    // turns the list's refusal into a message.
    f->Text1->setDate({2024, 4, 11});
    f->tombol.at("Command10")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(prompter_.lastText(), "Belum ada data !");

    // A failure after the rows are written leaves the table as it was and
    // says the list's own text.
    conn().execute("DELETE FROM temp_report");
    // An old row of the logged-in user, which a completed run would delete.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('01', 'lama')");
    conn().execute("DROP TABLE perusahaan");
    prompter_.clear();
    f->tombol.at("Command13")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Preview gagal , Kode : Temporary Report ");
    // The query has no filter because the table must hold this one row again: the new rows and the
    // deletion of the old one are both undone.
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report").toString(), "lama");
}

}  // namespace
}  // namespace keaktifan_test
