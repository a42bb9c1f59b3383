// Transaction codes: unique code and description on add and update whatever
// their case, the look-ups of the desks, the list and entry forms.
#include "core/error.h"
#include "core/jenistran.h"
#include "core/setup/sandi_form.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/rujukan.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace sandi_test {
namespace {

using core::KodeSandi;

// Adds, changes, finds and deletes transaction codes, first through the core functions and then
// through the DSandi list and the SANDI entry form. SetUp logs in and inserts the two accounts
// that the codes name. The form tests fill and click the widgets directly, then read the result
// back from jenistran on the same connection. Messages and questions land in prompter_, which also
// supplies the answers, so a test clears it where an older message could be mistaken for a new
// one.
class SandiTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        conn().execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES "
                       "('01.1101', 'Kas', 'AKTIVA', 'D'), ('04.1101', 'Pendapatan Jasa', 'PENDAPATAN', 'D')");
    }
    // Fills in everything a code needs, so a refusal can only come from the code or description
    // under test. Nilai, angsuran and shu keep the defaults of KodeSandi unless a test sets them.
    static KodeSandi sandi(const char* kode, const char* ket, const char* tipe = core::kTipeSimpanan) {
        KodeSandi s;
        s.kode = kode;
        s.keterangan = ket;
        s.perkiraan = "01.1101";
        s.deskripsi = "Kas";
        s.tipe = tipe;
        return s;
    }
    // Also reaches a form that a button has just opened: the edit test gets the form back with its
    // code still locked.
    core::SANDI* entri() { return ui::forms().open_as<core::SANDI>("SANDI"); }
    int jumlah() { return conn().scalar("SELECT COUNT(*) FROM jenistran").toInt(); }
};

TEST_F(SandiTest, CodeAndDescriptionStayUniqueWhateverTheirCase) {
    core::tambah_sandi(conn(), sandi("ST", "SETORAN TUNAI"));
    core::tambah_sandi(conn(), sandi("TT", "TARIK TUNAI"));
    const QString kode = core::pesan_kode_dipakai(), ket = core::pesan_keterangan_dipakai();
    const struct {
        const char* kode;
        const char* ket;
        QString pesan;  // empty: accepted
    } adds[] = {
        {"st", "LAIN", kode},
        {" ST ", "LAIN", kode},
        {"X1", "setoran tunai", ket},
        {"X1", "  Setoran Tunai ", ket},
        {"", "KOSONG", "Data harus dilengkapi !"},
        {"X2", "", "Data harus dilengkapi !"},
        {"X1", "SETORAN NON TUNAI", ""},
    };
    // A row passes in one of two ways: no exception and an empty pesan, or a UserError with
    // exactly that text. X1 is refused twice before its last row is accepted, so a refused add
    // must leave nothing behind. ST, TT and X1 make the three codes.
    for (const auto& c : adds) {
        try {
            core::tambah_sandi(conn(), sandi(c.kode, c.ket));
            EXPECT_TRUE(c.pesan.isEmpty()) << c.kode << "/" << c.ket << " was added";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), c.pesan) << c.kode << "/" << c.ket;
        }
    }
    EXPECT_EQ(jumlah(), 3);

    // Update: the description stays unique, also against another code's in other letters.
    KodeSandi u = sandi("tt", "Setoran Tunai");
    try {
        core::ubah_sandi(conn(), u);
        ADD_FAILURE() << "two codes got one description";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), ket);
        EXPECT_EQ(e.title(), "PESAN");
    }
    // The refused update must leave the old description in place. The code was given as tt and is
    // stored as TT, so the update finds its row whatever the case.
    EXPECT_EQ(core::sandi_dari_kode(conn(), "TT")->keterangan, "TARIK TUNAI");
    u.keterangan = "tarik tunai";  // its own description in other letters is fine
    u.Nilai = "-";
    core::ubah_sandi(conn(), u);
    EXPECT_EQ(core::sandi_dari_kode(conn(), "TT")->keterangan, "tarik tunai");
    EXPECT_THROW(core::ubah_sandi(conn(), sandi("HILANG", "ENTAH")), core::UserError);
    // The indexes hold without the checks, too.
    EXPECT_THROW(conn().execute("UPDATE jenistran SET keterangan = 'SETORAN TUNAI' WHERE kode = 'TT'"), db::Error);
    // St differs from the stored ST only in case. The statement goes past the core checks, so the
    // refusal arrives as db::Error and not as UserError.
    EXPECT_THROW(conn().execute("UPDATE jenistran SET kode = 'St' WHERE kode = 'TT'"), db::Error);
}

TEST_F(SandiTest, DesksFindCodesByDescriptionAndType) {
    core::tambah_sandi(conn(), sandi("ST", "SETORAN TUNAI"));
    KodeSandi p = sandi("AG", "ANGSURAN", core::kTipePinjaman);
    p.Nilai = "-";
    p.angsuran = "p";
    p.shu = "y";
    // Names the second account, so the reference check at the end of the test has a code that uses
    // it.
    p.perkiraan = "04.1101";
    core::tambah_sandi(conn(), p);
    core::tambah_sandi(conn(), sandi("PB", "PINDAH BUKU"));

    const auto a = core::sandi_dari_keterangan(conn(), "angsuran");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kode, "AG");
    EXPECT_EQ(a->Nilai, "-");
    EXPECT_EQ(a->angsuran, "p");
    EXPECT_EQ(a->perkiraan, "04.1101");
    EXPECT_FALSE(core::sandi_dari_keterangan(conn(), "TIDAK ADA"));

    QStringList tab;
    for (const auto& s : core::sandi_per_tipe(conn(), core::kTipeSimpanan)) tab << s.keterangan;
    // The codes come in the order they were added: ST before PB, which is alphabetical neither by
    // code nor by description. AG is left out as a loan code.
    EXPECT_EQ(tab, (QStringList{"SETORAN TUNAI", "PINDAH BUKU"}));
    EXPECT_EQ(core::sandi_per_tipe(conn(), core::kTipePinjaman).size(), 1u);
    EXPECT_TRUE(core::ada_kode_sandi(conn(), core::kTipePinjaman));

    // A counter-account a code names cannot be deleted.
    EXPECT_EQ(ledger::cek_rujukan_akun(conn(), "04.1101"),
              "Akun perkiraan tidak dapat dihapus, karena dipakai oleh kode sandi");
}

TEST_F(SandiTest, EntryFormAddsWithThePickerAndResetsForTheNextCode) {
    auto* daftar = ui::forms().open_as<core::DSandi>("DSandi");
    ASSERT_TRUE(daftar);
    daftar->Command3->click();
    auto* f = entri();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Isi Kode Sandi");
    EXPECT_EQ(f->Combo1->currentText(), "+");
    EXPECT_EQ(f->Combo2->currentText(), "Kas");
    EXPECT_EQ(f->Combo3->currentText(), "Pinjaman");
    EXPECT_FALSE(f->Combo4->isHidden());

    f->kode->setText("AG");
    f->nama->setText("ANGSURAN");
    f->Command1->click();
    // Command1 opens the account picker as a separate form. Searching there and pressing cmdpilih
    // copies both the account number and its name back into the entry form.
    auto* p = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    ASSERT_TRUE(p);
    p->Text3->setText("04.1101");
    p->cari();
    p->cmdpilih->click();
    EXPECT_EQ(f->perkiraan->text(), "04.1101");
    EXPECT_EQ(f->deskripsi->text(), "Pendapatan Jasa");
    // The lists show words but the table stores letters: Bertambah in Combo4 becomes p in
    // angsuran, and Tidak in Combo5 becomes n in shu.
    f->Combo1->setCurrentText("-");
    f->Combo4->setCurrentText("Bertambah");
    f->Combo5->setCurrentText("Tidak");
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();

    const auto s = core::sandi_dari_kode(conn(), "ag");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Nilai, "-");
    EXPECT_EQ(s->tipe, "Pinjaman");
    EXPECT_EQ(s->angsuran, "p");
    EXPECT_EQ(s->shu, "n");
    EXPECT_EQ(s->jenis, "Kas");
    // Ready for the next code: savings type, the loan-only lists hidden but kept.
    EXPECT_EQ(f->kode->text(), "");
    EXPECT_EQ(f->Combo3->currentText(), "Simpanan");
    EXPECT_TRUE(f->Combo4->isHidden());
    EXPECT_TRUE(f->Label5->isHidden());
    EXPECT_EQ(daftar->flexgrid->rowCount(), 1) << "the open list shows the new code";

    // The checks on leaving the fields ignore case; the save refuses too.
    f->kode->setText("ag");
    // The check is called directly because setText does not move the focus, so leaving the field
    // would never be triggered here.
    EXPECT_FALSE(f->cekKode());
    EXPECT_EQ(prompter_.last().text, "Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
    EXPECT_EQ(prompter_.last().title, "PESAN");
    f->kode->setText("PB");
    f->nama->setText("Angsuran");
    EXPECT_FALSE(f->cekNama());
    EXPECT_EQ(prompter_.lastText(), "Keterangan tersebut sudah dipakai,\n         Cari nama yang lain! ");
    // cekNama has just shown a message, so the list is emptied to make sure the next text comes
    // from the save. The account is filled in again because the description should be the only
    // thing wrong.
    prompter_.clear();
    f->perkiraan->setText("01.1101");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_keterangan_dipakai());
    EXPECT_EQ(jumlah(), 1);

    f->nama->setText("PINDAH BUKU");
    f->cmdsimpan->click();
    const auto pb = core::sandi_dari_kode(conn(), "PB");
    ASSERT_TRUE(pb);
    // The form shows Simpanan but the table holds Tab/Dep, so the shown word cannot be used to
    // look up savings codes.
    EXPECT_EQ(pb->tipe, "Tab/Dep");
    EXPECT_EQ(pb->angsuran, "p") << "a savings code stores the loan lists' last choice";
    EXPECT_EQ(pb->shu, "n");
}

TEST_F(SandiTest, ListEditsUpdatesAndDeletes) {
    for (auto s : {sandi("C", "TIGA"), sandi("A", "SATU"), sandi("B", "DUA", core::kTipePinjaman), sandi("D", "EMPAT")})
        core::tambah_sandi(conn(), s);
    auto* d = ui::forms().open_as<core::DSandi>("DSandi");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->flexgrid->rowCount(), 4);
    QStringList kode;
    for (int r = 0; r < 4; ++r) kode << d->flexgrid->item(r, 1)->text();
    // The codes went in as C, A, B, D and are listed by code. Row 1 is therefore B, the loan code
    // that the rest of the test edits.
    EXPECT_EQ(kode, (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(d->flexgrid->item(1, 5)->text(), "Pinjaman");
    EXPECT_EQ(d->flexgrid->item(0, 5)->text(), "Simpanan");
    EXPECT_EQ(d->flexgrid->item(0, 3)->text(), "Kas");  // the account's name
    const QColor shade = d->palette().color(QPalette::ToolTipBase);
    // Every second row is shaded, counting from 0: rows 1 and 3 carry the tooltip colour, while
    // row 2 has no solid background.
    EXPECT_EQ(d->flexgrid->item(1, 2)->background().color(), shade);
    EXPECT_EQ(d->flexgrid->item(3, 4)->background().color(), shade);
    EXPECT_NE(d->flexgrid->item(2, 2)->background().style(), Qt::SolidPattern);

    d->flexgrid->selectRow(1);
    d->cmdEdit->click();
    auto* f = entri();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->kode->isReadOnly());
    EXPECT_TRUE(f->cmdsimpan->isHidden());
    EXPECT_FALSE(f->CmdUpdate->isHidden());
    EXPECT_EQ(f->Combo3->currentText(), "Pinjaman");
    EXPECT_FALSE(f->Combo4->isHidden());
    EXPECT_TRUE(f->cekKode()) << "no uniqueness check on the locked code in edit mode";
    // Clashes with SATU of code A in other letters, so the update is refused and the form stays
    // open for the next try.
    f->nama->setText("satu");
    f->CmdUpdate->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_keterangan_dipakai());
    f->nama->setText("DUA BARU");
    f->Combo3->setCurrentText("Simpanan");
    f->CmdUpdate->click();
    // A form closed with deleteLater goes only when its event is handled. No event loop runs in
    // the test, so the event is sent by hand before the form is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::forms().existing("SANDI")) << "Update closes the entry form";
    EXPECT_EQ(core::sandi_dari_kode(conn(), "B")->tipe, "Tab/Dep");
    EXPECT_EQ(d->flexgrid->item(1, 2)->text(), "DUA BARU");

    // Delete: No keeps the code; the last one gone says so.
    prompter_.clear();
    // The No serves only the first question. The deletes in the loop below go through without
    // another answer being set.
    prompter_.answer(false);
    d->flexgrid->selectRow(0);
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.last().text, "Anda yakin ingin menghapus data ini?");
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(jumlah(), 4);
    // Each delete moves the next code up to row 0, so selecting that row four times empties the
    // list.
    for (int i = 0; i < 4; ++i) {
        d->flexgrid->selectRow(0);
        d->cmdhapus->click();
    }
    EXPECT_EQ(jumlah(), 0);
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data ! ");
    EXPECT_FALSE(core::ada_kode_sandi(conn(), core::kTipeSimpanan));
}

}  // namespace
}  // namespace sandi_test
