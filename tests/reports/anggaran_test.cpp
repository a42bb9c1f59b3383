// The budget entry: loading a year, typing the months key by key, saving and
// the refusals.
#include "core/error.h"
#include "reports/anggaran.h"
#include "reports/anggaran_form.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/ketik.h"

#include <QLineEdit>
#include <QPushButton>

namespace anggaran_test {
namespace {

using namespace reports;

class AnggaranTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        masuk("01", "BUDI");
        test::Bagan(conn()).kosong().detail("01.100", "AKTIVA", 0, "Kas").detail("06.100", "BIAYA", 0, "Alat Tulis");
        conn().execute("UPDATE coa SET b1 = 10, b2 = NULL, b12 = 120.5, tahun = '2023' WHERE perkiraan = '06.100'");
    }
    QVariantList bulan(const char* kode) {
        auto q = conn().query("SELECT b1, b2, b3, b11, b12, tahun FROM coa WHERE perkiraan = ?", {kode});
        q.next();
        QVariantList v;
        for (int i = 0; i < 6; ++i) v << q.value(i);
        return v;
    }
};

TEST_F(AnggaranTest, ABudgetIsReadForItsYearAndSavedOverAnother) {
    EXPECT_FALSE(baca_anggaran(conn(), "06.100", "2024"));
    const auto b = baca_anggaran(conn(), "06.100", "2023");
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[0], 10.0);
    EXPECT_FALSE((*b)[1]);  // an empty month stays empty
    EXPECT_EQ((*b)[11], 120.5);

    BulanAnggaran baru;
    baru[0] = 1500;
    baru[11] = -25;
    simpan_anggaran(conn(), "06.100", "2024", baru);
    EXPECT_EQ(bulan("06.100"), (QVariantList{1500.0, QVariant(), QVariant(), QVariant(), -25.0, "2024"}));
    EXPECT_FALSE(baca_anggaran(conn(), "06.100", "2023"));

    for (const char* kode : {"", "99.999"}) {
        try {
            simpan_anggaran(conn(), kode, "2024", baru);
            ADD_FAILURE() << kode;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), "Proses penyimpanan gagal!");
        }
    }
    EXPECT_EQ(bulan_anggaran(" 3"), 3);
    EXPECT_EQ(bulan_anggaran(" 12"), 12);
    EXPECT_EQ(bulan_anggaran("3"), 0);
    EXPECT_EQ(bulan_anggaran(" 13"), 0);
}

TEST_F(AnggaranTest, TheMonthsAreTypedKeyByKeyAndSaved) {
    Anggaran f;
    f.show();
    auto* g = f.flexgrid;
    EXPECT_EQ(f.Text5->text(), "2024");
    EXPECT_EQ(g->teks(0, 0), "Januari");
    EXPECT_EQ(g->teks(11, 0), "Desember");
    EXPECT_EQ(g->teks(0, 1), "");

    // Nothing is typed before an account is chosen.
    test::tekan(g, Qt::Key_5, "5");
    EXPECT_EQ(prompter_.lastText(), "Pilih perkiraan yang akan diisi !!");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_EQ(g->teks(0, 1), "");

    // A row of another year: every month at zero; January's box open.
    f.txtkode->setText("06.100");
    EXPECT_EQ(g->teks(0, 1), "0,00");
    EXPECT_EQ(f.Text4->text(), "0,00");
    ASSERT_NE(g->kotakAktif(), nullptr);
    EXPECT_EQ(g->kotakAktif()->objectName(), "Text1");

    test::isi(g, "1500");
    EXPECT_EQ(g->teks(0, 1), "1.500,00");
    EXPECT_EQ(f.Text4->text(), "1.500,00");
    // Letters, the decimal point and the comma are refused; the minus sign is not.
    const int beeps = prompter_.beeps;
    test::ketik(g, "a.,");
    EXPECT_EQ(prompter_.beeps, beeps + 3);
    ASSERT_NE(g->kotakAktif(), nullptr);
    EXPECT_EQ(g->kotakAktif()->property("baris").toInt(), 1);
    // A paste of anything else stays in the box, refused on Enter.
    g->kotakAktif()->insert("12abc");
    test::enter(g);
    EXPECT_EQ(prompter_.beeps, beeps + 4);
    EXPECT_EQ(g->teks(1, 1), "0,00");
    g->kotakAktif()->clear();
    test::isi(g, "-25");
    EXPECT_EQ(g->teks(1, 1), "-25,00");
    EXPECT_EQ(f.Text4->text(), "1.475,00");

    // Enter on December stays on December.
    g->mulaiIsi(11, 1);
    test::isi(g, "3");
    EXPECT_EQ(g->teks(11, 1), "3,00");
    EXPECT_EQ(g->currentRow(), 11);
    EXPECT_EQ(f.Text4->text(), "1.478,00");

    // Typed but not entered yet: saved all the same.
    g->mulaiIsi(2, 1);
    test::ketik(g, "7");
    f.Command1->click();
    EXPECT_EQ(bulan("06.100"), (QVariantList{1500.0, -25.0, 7.0, 0.0, 3.0, "2024"}));
    EXPECT_EQ(f.txtkode->text(), "");
    EXPECT_EQ(f.txtnama->text(), "");
    EXPECT_EQ(g->teks(0, 1), "0,00");
    EXPECT_EQ(f.Text4->text(), "0,00");
    EXPECT_EQ(f.focusWidget(), f.Command3);

    // Loaded again for its year.
    f.txtkode->setText("06.100");
    EXPECT_EQ(g->teks(1, 1), "-25,00");
    EXPECT_EQ(f.Text4->text(), "1.485,00");
}

TEST_F(AnggaranTest, AMonthThatIsNoNumberRefusesTheSaveAndKeepsTheForm) {
    Anggaran f;
    f.show();
    f.txtkode->setText("01.100");
    test::isi(f.flexgrid, "1-2");  // taken, counted 0
    EXPECT_EQ(f.Text4->text(), "0,00");
    prompter_.clear();
    f.Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Proses penyimpanan gagal!");
    EXPECT_EQ(f.txtkode->text(), "01.100");
    EXPECT_EQ(f.flexgrid->teks(0, 1), "1-2");
    EXPECT_EQ(bulan("01.100")[5], QVariant());  // nothing written
}

}  // namespace
}  // namespace anggaran_test
