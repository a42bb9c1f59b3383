// The saver list's filter frame, prints and exports through the window: the
// ticks against "Semua", a filter with no match, "Tampilkan" with nothing
// ticked, the single-category listings, the two prints and the two sheets.
#include "ledger/report/excel.h"
#include "savings/dpemasok_form.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"
#include "pratinjau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dpemasok_kategori_test {
namespace {

// Drives the saver list window through its filter frame, its two prints and its two exports, and
// reads the results back from the grid, the prompts and the temp_report table. Five accounts are
// seeded before the window opens, four of them active or passive and one inactive. Ticked boxes
// are combined and take effect on btntampil, while the option buttons list at once. The prints
// leave their rows in temp_report under the logged-in user. Answers to prompts are queued before
// the click that raises the question, as the click runs to its end before returning.
class DPemasokKategori : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The user id matters: temp_kode reads the report rows stored under '01'.
        masuk("01");
        //   code    kind status2 product      sector  billing balance
        akun("S-01", "t", "a", "SIBU'HAR", "GURU", "y", 1500000.10);
        akun("S-02", "t", "pa", "SIBU'HAR", "PASAR", "n", 20000);
        akun("D-01", "d", "a", "DEPO", "GURU", "n", 8000000);
        akun("W-01", "w", "a", "WAJIB", "GURU", "y", 99999.70);
        akun("S-09", "t", "ta", "LAMA", "GURU", "y", 0);
        // Only S-01 and S-09 have movements, so they are the only accounts with a balance on 1
        // March, whatever the tabungan column says.
        conn().execute("INSERT INTO hutang (kode_pemasok, tanggal, debet, kredit) VALUES "
                       "('S-01', '2024-03-01', 0, 1500000.10), ('S-09', '2024-03-01', 0, 700)");
        // Opened after the seeding, because the combo boxes and the first list are filled from
        // these accounts.
        d = ui::forms().open_as<savings::DPemasok>("DPemasok");
        ASSERT_NE(d, nullptr);
    }
    // Previews and forms go first, while the database is still there. The Excel hook is global and
    // its lambda refers to a local of the test that set it, so it must not outlast that test.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        ledger::report::set_pembuka_excel(nullptr);
        DbTest::TearDown();
    }
    // The sector is stored in kodepos and the billing flag in status6.
    void akun(const char* kode, const char* jenis, const char* status2, const char* produk, const char* sektor,
              const char* status6, double tabungan) {
        test::Penabung(conn(), kode)
            .nama(QStringLiteral("Nama ") + kode)
            .jenis(jenis)
            .status2(status2)
            .produk(produk)
            .set("kodepos", sektor)
            .set("status6", status6)
            .tabungan(tabungan)
            .set("kontak", "ANI")
            .simpan();
    }
    // Column 1 of the model holds the account code.
    QStringList kode_grid() {
        QStringList out;
        for (int r = 0; r < d->model->jumlah(); ++r) out << d->model->nilai(r, 1).toString();
        return out;
    }
    // Ticking the box is what enables its combo box. A text that is not in the list gives index
    // -1, which clears the choice, so a misspelt value shows up as a wrong filter result.
    void tick(QCheckBox* box, QComboBox* combo, const QString& teks) {
        box->click();
        combo->setCurrentIndex(combo->findText(teks));
    }
    // Gives each report row as code and running number, such as "W-01:1", in the order the rows
    // were written.
    QStringList temp_kode() {
        QStringList out;
        auto q = conn().query("SELECT T1, n1 FROM temp_report WHERE user_id = '01' ORDER BY id");
        while (q.next()) out << q.value(0).toString() + ":" + QString::number(q.value(1).toInt());
        return out;
    }
    savings::DPemasok* d = nullptr;
};

TEST_F(DPemasokKategori, TicksFilterAndSemuaClearsThem) {
    EXPECT_TRUE(d->Option7->isChecked());
    EXPECT_EQ(d->Combo1->count(), 4);
    // The lists offer the values of active and passive accounts only.
    QStringList produk;
    for (int i = 0; i < d->Combo2->count(); ++i) produk << d->Combo2->itemText(i);
    // LAMA is missing because its one account, S-09, is inactive.
    EXPECT_EQ(produk, QStringList({"DEPO", "SIBU'HAR", "WAJIB"}));

    tick(d->chproduk, d->Combo2, "SIBU'HAR");
    EXPECT_FALSE(d->Option7->isChecked());
    EXPECT_TRUE(d->Combo2->isEnabled());
    d->btntampil->click();
    EXPECT_EQ(kode_grid(), QStringList({"S-01", "S-02"}));
    EXPECT_EQ(d->Text3->text(), "2");
    // Ticks are joined with "and": both SIBU'HAR accounts pass the first, but only S-01 has
    // status6 'y'.
    tick(d->chtagih, d->Combo6, "YA");
    d->btntampil->click();
    EXPECT_EQ(kode_grid(), QStringList({"S-01"}));
    EXPECT_EQ(d->judul_kategori, "SIBU'HAR / Tagihan YA");
    EXPECT_TRUE(prompter_.shown.empty());

    // "Semua" reloads the full list by itself, without btntampil.
    d->Option7->click();
    EXPECT_FALSE(d->chproduk->isChecked());
    EXPECT_FALSE(d->chtagih->isChecked());
    EXPECT_FALSE(d->Combo2->isEnabled());
    EXPECT_EQ(kode_grid(), QStringList({"D-01", "S-01", "S-02", "W-01"}));
    EXPECT_EQ(d->judul_kategori, "SIBU'HAR / Tagihan YA") << "kept until the next filter";
}

TEST_F(DPemasokKategori, NoMatchReturnsToSemuaAndNothingTickedIsAnError) {
    // Each choice matches something alone, D-01 for the kind and S-02 for the sector, but no
    // account has both.
    tick(d->chjenis, d->Combo1, "SIMP. BERJANGKA");
    tick(d->chsektor, d->Combo3, "PASAR");
    d->btntampil->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Tidak Ada Data Pada Kategori Yang Anda Pilih ...");
    EXPECT_EQ(prompter_.last().icon, ui::Icon::Information);
    EXPECT_TRUE(d->Option7->isChecked());
    EXPECT_FALSE(d->chjenis->isChecked());
    EXPECT_FALSE(d->chsektor->isChecked());
    for (QComboBox* c : {d->Combo1, d->Combo2, d->Combo3, d->Combo4, d->Combo5, d->Combo6}) EXPECT_FALSE(c->isEnabled());
    // The fallback really reloads: the four active and passive accounts are back in the grid.
    EXPECT_EQ(d->model->jumlah(), 4);

    // A single-category listing leaves no tick: "Tampilkan" has nothing to build.
    prompter_.clear();
    // The value is set before the option is clicked, since the click lists immediately. Setting it
    // from code works even while the combo box is disabled.
    d->Combo2->setCurrentIndex(d->Combo2->findText("WAJIB"));
    d->Option9->click();
    EXPECT_EQ(kode_grid(), QStringList({"W-01"}));
    d->btntampil->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Ada kesalahan Proses ...");
    EXPECT_EQ(prompter_.last().icon, ui::Icon::Critical);
    EXPECT_EQ(kode_grid(), QStringList({"W-01"})) << "the grid keeps what it had";
}

TEST_F(DPemasokKategori, SingleCategoryListings) {
    // This entry of the kind list selects by status, not by kind: S-02 is an ordinary 't' account
    // with status2 'pa'.
    d->Combo1->setCurrentIndex(d->Combo1->findText("SIMP. PASIF"));
    d->Option8->click();
    EXPECT_TRUE(d->Combo1->isEnabled());
    EXPECT_FALSE(d->Combo2->isEnabled());
    EXPECT_EQ(kode_grid(), QStringList({"S-02"}));
    d->Combo3->setCurrentIndex(d->Combo3->findText("GURU"));
    d->Option10->click();
    EXPECT_EQ(kode_grid(), QStringList({"D-01", "S-01", "W-01"}));
    // The total of the rows shown: 8,000,000 + 1,500,000.10 + 99,999.70 = 9,599,999.80.
    EXPECT_EQ(d->Text2->text(), "9.599.999,80");
}

TEST_F(DPemasokKategori, PrintsAndSheetsThroughTheWindow) {
    // "No": the list as shown, here the active mandatory accounts.
    tick(d->chjenis, d->Combo1, "SIMP. WAJIB/POKOK");
    d->btntampil->click();
    // "No" to the question means the current balances, not those of a date.
    prompter_.answer(false);
    d->Command8->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList({"Saldo Simpanan"}));
    EXPECT_EQ(prompter_.last().title, "Konfirmasi Cetak Saldo");
    EXPECT_EQ(temp_kode(), QStringList({"W-01:1"}));
    EXPECT_EQ(d->per_tanggal, 'N');

    // "Yes": the date panel on today's date, then the balances on 1 March of
    // every account whatever its status: S-01 and the inactive S-09, numbered
    // by their place among all five.
    d->Option7->click();
    // "Yes" prints nothing yet. It opens the date panel, and Command13 starts the print once the
    // date is set.
    prompter_.answer(true);
    d->Command8->click();
    EXPECT_TRUE(d->Frame3->isVisibleTo(d));
    EXPECT_TRUE(d->Frame4->isVisibleTo(d));
    EXPECT_FALSE(d->Command2->isVisibleTo(d));
    EXPECT_EQ(d->Text6->text(), "15/03/2024");
    d->DTPicker2->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(d->Text6->text(), "01/03/2024");
    d->Command13->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    // By code the five accounts are D-01, S-01, S-02, S-09 and W-01, hence numbers 2 and 4:
    // accounts without a balance that day are left out but keep their number. The W-01 row of the
    // earlier print has been replaced.
    EXPECT_EQ(temp_kode(), QStringList({"S-01:2", "S-09:4"}));

    // The sheets: the day's balances, then the current ones.
    QStringList ditulis;
    // Takes the place of opening the finished file: it notes the path and reports success.
    ledger::report::set_pembuka_excel([&](const QString& path) {
        ditulis << path;
        return true;
    });
    d->Command10->click();
    d->btnexcel->click();
    ASSERT_EQ(ditulis.size(), 2);
    for (const QString& p : ditulis) {
        EXPECT_GT(QFileInfo(p).size(), 0);
        // The exports are real files on disk, so the test removes them.
        QFile::remove(p);
    }
    // The current-balance export has set the mode back from the dated one.
    EXPECT_EQ(d->per_tanggal, 'N');

    // Command9 leaves the date panel and returns to the full list.
    d->Command9->click();
    EXPECT_FALSE(d->Frame4->isVisibleTo(d));
    EXPECT_TRUE(d->Option7->isChecked());
}

TEST_F(DPemasokKategori, TheCurrentPrintTakesTheGridAsShownEvenWithNothingTicked) {
    // A single-category listing leaves "Semua" off and no box ticked; the
    // balance shown then changes in the database.
    d->Combo2->setCurrentIndex(d->Combo2->findText("WAJIB"));
    d->Option9->click();
    ASSERT_EQ(kode_grid(), QStringList({"W-01"}));
    ASSERT_FALSE(d->Option7->isChecked());
    conn().execute("UPDATE pemasok SET tabungan = 5 WHERE kode = 'W-01'");
    // Clears earlier prompts, so that the count below covers this print alone.
    prompter_.clear();
    prompter_.answer(false);
    d->Command8->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(prompter_.shown.size(), 1u) << "the question only: " << prompter_.lastText().toStdString();
    EXPECT_EQ(temp_kode(), QStringList({"W-01:1"}));
    // The old 99,999.70 and not the 5 now in the database: the print takes its figures from the
    // grid and does not query the accounts again.
    EXPECT_EQ(conn().scalar("SELECT n2 FROM temp_report WHERE user_id = '01'").toDouble(), 99999.70);
}

}  // namespace
}  // namespace dpemasok_kategori_test
