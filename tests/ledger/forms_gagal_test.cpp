// The ledger's forms over a database that fails under them: each load and
// each action says so in the form's own failure text and the program goes on
// (no exception ever leaves a form's constructor or a slot).
#include "ledger/hjurnal_form.h"
#include "ledger/hubung_form.h"
#include "ledger/isijurnal_form.h"
#include "ledger/perkiraan_form.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/sak_form.h"
#include "ledger/valid_form.h"
#include "support/fixture.h"
#include "support/ketik.h"
#include "ui/forms.h"
#include "ui/jalankan.h"

#include <QLineEdit>
#include <QPushButton>

namespace forms_gagal_test {
namespace {

class FormGagal : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk();
    }
    template <class F>
    F* buka(const char* nama) {
        return qobject_cast<F*>(ui::forms().open(QString::fromLatin1(nama)));
    }
};

TEST_F(FormGagal, ListsThatCannotBeReadSaySoAndStayOpen) {
    const struct {
        const char* form;
        const char* tabel;
    } kasus[] = {{"Hjurnal", "hjurnal"}, {"perkiraan", "coa"}, {"Dperkiraan_sok", "coa"}, {"sak", "psak"},
                 {"Hubung", "penghubung"}, {"Isijurnal", "hitung"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.form);
        ui::forms().closeAll();
        prompter_.clear();
        auto tx = std::make_unique<db::Transaction>(conn());
        conn().exec(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(k.tabel)));
        EXPECT_NE(ui::forms().open(QString::fromLatin1(k.form)), nullptr);
        EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);
        tx.reset();  // the table comes back for the next form
    }
}

TEST_F(FormGagal, ActionsShowTheirFailureText) {
    // A journal typed whole, whose save meets a missing line table.
    auto* isi = buka<ledger::Isijurnal>("Isijurnal");
    ASSERT_NE(isi, nullptr);
    test::isi(isi->flexgrid, "06.1202");
    test::isi(isi->flexgrid, "100");
    test::isi(isi->flexgrid, "01.1101");
    test::enter(isi->flexgrid);
    test::isi(isi->flexgrid, "100");
    ASSERT_EQ(isi->jumlah_baris(), 2);
    conn().exec("DROP TABLE djurnal");
    isi->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Penyimpanan gagal atau masih ada data yang belum diisi!");
    EXPECT_TRUE(isi->cmdsimpan->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM hjurnal").toInt(), 0);

    auto* v = buka<ledger::valid>("valid");
    ASSERT_NE(v, nullptr);
    prompter_.clear();
    v->txtkode->setText("01.1101");  // lists the account's unmarked lines
    EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);

    auto* s = buka<ledger::sak>("sak");
    ASSERT_NE(s, nullptr);
    conn().exec("DROP TABLE psak");
    s->CmdUpdate->click();
    EXPECT_EQ(prompter_.lastText(), "Proses update data tidak berhasil!");

    auto* h = buka<ledger::Hubung>("Hubung");
    ASSERT_NE(h, nullptr);
    h->t5->setText("01.1101");
    h->t6->setText("Kas");
    conn().exec("DROP TABLE penghubung");
    prompter_.clear();
    h->findChild<QPushButton*>("Command7")->click();
    EXPECT_EQ(prompter_.lastText(), "Proses penyimpanan gagal!");

    auto* p = buka<ledger::perkiraan>("perkiraan");
    ASSERT_NE(p, nullptr);
    conn().exec("DROP TABLE coa");
    prompter_.clear();
    p->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);
}

}  // namespace
}  // namespace forms_gagal_test
