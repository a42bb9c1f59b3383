// The chart of accounts: the group-derived columns, parents, cash-flow classes,
// duplicate numbers, deletes refused while an account is named elsewhere, and
// the statement-group captions.
#include "core/error.h"
#include "ledger/coa.h"
#include "ledger/perkiraan_form.h"
#include "ledger/rujukan.h"
#include "ledger/sak_form.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace coa_test {
namespace {

using ledger::IsiPerkiraan;
using ledger::perkiraan;

// One coa row held as text, so a test compares it with plain literals. A NULL column reads
// "<null>" and stays distinct from an empty one.
struct Baris {
    QString grup, kode, kode2, sak, tingkat, grup2, grup3, arus, link;
};

Baris baca(db::Connection& c, const QString& no) {
    auto q = c.query("SELECT * FROM coa WHERE perkiraan = ?", {no});
    if (!q.next()) return {"<none>"};
    auto t = [&](const char* n) {
        const QVariant v = q.value(QString::fromLatin1(n));
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    };
    return {t("grup"), t("kode"), t("kode2"), t("sak"), t("tingkat"), t("grup2"), t("grup3"), t("arus"), t("link")};
}

// The captions in the order the box shows them, so comparing with a list checks the order as well
// as the content.
QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// Tests go through the list form first. daftar() opens it, while isi() merely looks up an entry
// form that already exists and gives null before a button of the list has opened one.
class CoaForms : public test::SampleTest {
protected:
    perkiraan* daftar() { return ui::forms().open_as<perkiraan>("perkiraan"); }
    IsiPerkiraan* isi() { return qobject_cast<IsiPerkiraan*>(ui::forms().existing("IsiPerkiraan")); }
};

// "Isi baru" on each tab picks that tab's group; the saved account carries the
// group's name, statement codes and caption.
TEST_F(CoaForms, EachTabAddsAnAccountOfItsGroup) {
    // The row position serves as tab index, Label index and OptionGrup index at once, so the rows
    // must stay in the order of the tabs. The sak text is expected on the tab's label, on the
    // option and in the saved row.
    const struct {
        const char *prefix, *grup, *kode, *kode2, *sak;
    } groups[] = {
        {"01.", "AKTIVA", "n", "1", "AKTIVA"},
        {"02.", "HUTANG", "n", "1", "KEWAJIBAN"},
        {"03.", "MODAL", "n", "1", "EKUITAS"},
        {"04.", "PENDAPATAN", "r", "a", "PENDAPATAN"},
        {"05.", "HPP", "r", "b", "BEBAN POKOK"},
        {"06.", "BIAYA", "r", "c", "BEBAN OPERASIONAL"},
        {"07.", "PENDAPATAN LAIN", "r", "e", "PENDAPATAN LAIN-LAIN"},
        {"08.", "BIAYA LAIN", "r", "f", "BEBAN LAIN-LAIN"},
        {"09.", "PAJAK", "r", "g", "PAJAK"},
    };
    auto* list = daftar();
    for (int tab = 0; tab < 9; ++tab) {
        const auto& g = groups[tab];
        // Needed on each pass, because the save at the end of the previous one puts the list back
        // on tab 0.
        list->SSTab1->setCurrentIndex(tab);
        EXPECT_EQ(list->Label[size_t(tab)]->text(), g.sak);
        list->Command1->click();
        IsiPerkiraan* f = isi();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->OptionGrup[size_t(tab)]->isChecked()) << tab;
        EXPECT_EQ(f->OptionGrup[size_t(tab)]->text(), g.sak);
        EXPECT_EQ(f->Text1->text(), g.prefix);
        // Just the part after the prefix is typed. The saved number joins both boxes: on tab 3,
        // "04." and "9001" give "04.9001".
        f->txtnomor->setText("9001");
        f->txtnama->setText(QString("Akun uji %1").arg(tab));
        f->cmdsimpan->click();
        const Baris b = baca(conn(), QString(g.prefix) + "9001");
        EXPECT_EQ(b.grup, g.grup);
        EXPECT_EQ(b.kode, g.kode);
        EXPECT_EQ(b.kode2, g.kode2);
        EXPECT_EQ(b.sak, g.sak);
        // No level, activity or link was chosen, so these are the defaults: a group account with
        // NULL parents, the code "b" for no cash-flow activity, and a NULL link.
        EXPECT_EQ(b.tingkat, "G");
        EXPECT_EQ(b.grup2, "<null>");
        EXPECT_EQ(b.arus, "b");
        EXPECT_EQ(b.link, "<null>");
        // After a save the form is ready for the next account of group 01 and
        // the list shows group 01 again, with the new account when it is there.
        EXPECT_TRUE(f->txtnomor->text().isEmpty());
        EXPECT_TRUE(f->OptionGrup[0]->isChecked());
        EXPECT_EQ(list->SSTab1->currentIndex(), 0);
    }
    // Checked once after the loop: none of the nine saves may have raised a message.
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    EXPECT_EQ(conn().scalar("SELECT debet1 + kredit1 + saldo1 + b12 FROM coa WHERE perkiraan = '09.9001'").toDouble(),
              0.0);
}

TEST_F(CoaForms, ParentsOfSubGroupAndDetailAccountsAreNames) {
    daftar()->Command1->click();
    IsiPerkiraan* f = isi();
    f->OptionGrup[1]->setChecked(true);
    // Option8 makes the account a sub-group, which has one parent, picked in Combo1. Option9 below
    // makes it a detail account, with its group account in Combo3 and its sub-group in Combo2.
    f->Option8->setChecked(true);
    EXPECT_TRUE(f->Combo1->isVisibleTo(f));
    EXPECT_FALSE(f->Combo2->isVisibleTo(f));
    EXPECT_EQ(items(f->Combo1), (QStringList{"KEWAJIBAN LANCAR", "KEWAJIBAN JANGKA PANJANG"}));
    f->Combo1->setCurrentIndex(1);
    f->txtnomor->setText("2200");
    f->txtnama->setText("UTANG OBLIGASI");
    f->cmdsimpan->click();
    Baris sg = baca(conn(), "02.2200");
    EXPECT_EQ(sg.tingkat, "SG");
    // The parent is stored by its description as picked in the box, not by its account number.
    EXPECT_EQ(sg.grup2, "KEWAJIBAN JANGKA PANJANG");
    EXPECT_EQ(sg.grup3, "<null>");

    // A detail account offers every sub-group of the group, not only those
    // under the chosen group account.
    f->OptionGrup[1]->setChecked(true);
    f->Option9->setChecked(true);
    EXPECT_FALSE(f->Combo1->isVisibleTo(f));
    // The last entry is the sub-group saved a moment ago, so the box must be filled from the table
    // again and not from an earlier reading.
    EXPECT_EQ(items(f->Combo2), (QStringList{"SIMPANAN ANGGOTA DAN CALON ANGGOTA", "KEWAJIBAN LANCAR LAINNYA", "UTANG PINJAMAN",
                                 "UTANG OBLIGASI"}));
    // setCurrentText on a box that is not editable selects a matching item and otherwise leaves
    // the choice alone. A wrong caption here would show up in the grup2 and grup3 checks below.
    f->Combo3->setCurrentText("KEWAJIBAN JANGKA PANJANG");
    f->Combo2->setCurrentText("UTANG OBLIGASI");
    f->txtnomor->setText("2201");
    f->txtnama->setText("Obligasi Koperasi");
    f->ak4->setChecked(true);
    f->Combo6->setCurrentText("PEMBAGIAN SISA HASIL USAHA");
    f->Text2->setText("02.500");
    f->cmdsimpan->click();
    Baris d = baca(conn(), "02.2201");
    EXPECT_EQ(d.tingkat, "D");
    EXPECT_EQ(d.grup2, "KEWAJIBAN JANGKA PANJANG");
    EXPECT_EQ(d.grup3, "UTANG OBLIGASI");
    // ak4 stands for the financing activity, and its item in Combo6 gives d03, the same pair as in
    // the KodeArus table below.
    EXPECT_EQ(d.arus, "d03");
    EXPECT_EQ(d.link, "02.500");

    // A group without any group account gives an empty parent.
    conn().execute("DELETE FROM coa WHERE grup = 'PAJAK'");
    f->OptionGrup[8]->setChecked(true);
    f->Option8->setChecked(true);
    // The group's accounts were deleted before the group was picked, so the box has nothing to
    // offer and the save goes ahead with no choice made.
    EXPECT_EQ(f->Combo1->count(), 0);
    f->txtnomor->setText("1100");
    f->txtnama->setText("PAJAK DAERAH");
    f->cmdsimpan->click();
    // Empty text, not "<null>": a sub-group without a parent is stored differently from a group
    // account, whose grup2 stays NULL.
    EXPECT_EQ(baca(conn(), "09.1100").grup2, "");
}

// A code depends on the cash flag, the activity and the item together. "BIAYA OPERASIONAL" gives
// "s" for a cash account but "o08" for another one, and an item paired with the wrong activity
// gives an empty code.
TEST(KodeArus, ChoicesGiveTheClassCodes) {
    using A = ledger::Aktivitas;
    const struct {
        bool kas;
        A a;
        const char *item, *kode;
    } cases[] = {
        {true, A::Operasi, "BIAYA OPERASIONAL", "s"},
        {false, A::Tidak, "", "b"},
        {false, A::Operasi, "PENERIMAAN DARI SIMPANAN", "o01"},
        {false, A::Operasi, "BIAYA OPERASIONAL", "o08"},
        {false, A::Investasi, "PEROLEHAN / PELEPASAN ASET TAK BERWUJUD", "i02"},
        {false, A::Pendanaan, "PENAMBAHAN / PENGURANGAN SIMPANAN POKOK", "d01"},
        {false, A::Pendanaan, "PEMBAGIAN SISA HASIL USAHA", "d03"},
        {false, A::Investasi, "PEMBAGIAN SISA HASIL USAHA", ""},  // not an item of that activity
    };
    for (const auto& c : cases) EXPECT_EQ(ledger::kode_arus(c.kas, c.a, c.item), QString(c.kode)) << c.item;
}

TEST_F(CoaForms, EditShowsTheStoredAccountAndUpdatesIt) {
    // Sets a known class code, so the form has to turn it back into a choice: o05 must check ak2
    // and select the matching item in Combo4.
    conn().execute("UPDATE coa SET arus = 'o05' WHERE perkiraan = '02.2101'");
    auto* list = daftar();
    list->SSTab1->setCurrentIndex(1);
    // Koreksi opens the account named in this box, unlike the delete button, which goes by the
    // selected row.
    list->Text1->setText("02.2101");
    list->cmdkoreksi->click();
    IsiPerkiraan* f = isi();
    // When editing, the box holds the whole number with its prefix; for a new account it holds
    // just the part after it.
    EXPECT_EQ(f->txtnomor->text(), "02.2101");
    EXPECT_TRUE(f->txtnomor->isReadOnly());
    EXPECT_EQ(f->txtnama->text(), "Utang Bank");
    EXPECT_TRUE(f->ak2->isChecked());
    EXPECT_TRUE(f->Combo4->isVisibleTo(f));
    EXPECT_EQ(f->Combo4->currentText(), "PENERIMAAN / PEMBAYARAN UTANG PINJAMAN");
    EXPECT_TRUE(f->Option9->isChecked());
    EXPECT_EQ(f->Combo3->currentText(), "KEWAJIBAN JANGKA PANJANG");
    EXPECT_EQ(f->Combo2->currentText(), "UTANG PINJAMAN");
    EXPECT_TRUE(f->cmdsimpan->isHidden());

    // Moving it to another group keeps its number; an emptied link keeps the stored one.
    conn().execute("UPDATE coa SET link = 'X.1' WHERE perkiraan = '02.2101'");
    // The link was changed in the table after the form had loaded the account, so the X.1 expected
    // below can come from the stored row alone.
    f->Text2->clear();
    f->txtnama->setText("Utang Bank BRI");
    f->OptionGrup[2]->setChecked(true);
    // Marking the account as cash shuts off the other activities, and the update then replaces o05
    // with "s".
    f->ak0->setChecked(true);
    EXPECT_FALSE(f->ak2->isEnabled());
    f->Command1->click();
    const Baris b = baca(conn(), "02.2101");
    EXPECT_EQ(b.grup, "MODAL");
    EXPECT_EQ(b.sak, "EKUITAS");
    EXPECT_EQ(b.arus, "s");
    EXPECT_EQ(b.link, "X.1");
    EXPECT_EQ(conn().scalar("SELECT deskripsi FROM coa WHERE perkiraan = '02.2101'").toString(), "Utang Bank BRI");
    EXPECT_FALSE(isi()->isVisible());  // closed by the update

    // An account that is gone cannot be updated.
    list->Text1->setText("02.2102");
    list->cmdkoreksi->click();
    // Removes the row behind the open form, as another workstation could, so the update finds
    // nothing to change. The form must then report it and stay open.
    conn().execute("DELETE FROM coa WHERE perkiraan = '02.2102'");
    isi()->Command1->click();
    EXPECT_EQ(prompter_.lastText(), ledger::kGagalUpdate);
    EXPECT_TRUE(isi()->isVisible());
}

TEST_F(CoaForms, RequiredFieldsAndDuplicateNumbers) {
    daftar()->Command1->click();
    IsiPerkiraan* f = isi();
    f->txtnama->setText("Tanpa nomor");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Masih ada data yang belum diisi!");
    EXPECT_EQ(prompter_.last().title, "Pesan");

    // The number box takes any text; it is stored as typed, never run as SQL.
    f->txtnomor->setText("9' OR 1=1");
    f->cmdsimpan->click();
    EXPECT_EQ(baca(conn(), "01.9' OR 1=1").tingkat, "G");

    // Drops the earlier messages, so the next one read can come from cekNomor alone.
    prompter_.clear();
    f->txtnomor->setText("1101");
    // The check is called directly and warns before a save. Saving does its own check with a
    // different message, so a duplicate is refused even if this one was passed over.
    f->cekNomor();
    EXPECT_EQ(prompter_.lastText(), "Nomor perkiraan tersebut sudah dipakai,\n     Cari nomor perkiraan yang lain! ");
    EXPECT_EQ(prompter_.last().title, "PESAN");
    f->txtnama->setText("Kas kedua");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), ledger::kNomorDipakai);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM coa WHERE perkiraan = '01.1101'").toInt(), 1);

    // Two workstations adding the same number at once: the index refuses the second.
    EXPECT_THROW(conn().execute("INSERT INTO coa (perkiraan, deskripsi) VALUES ('01.1101', 'lain')"), db::Error);
}

TEST_F(CoaForms, DeleteIsRefusedWhileTheAccountIsNamed) {
    conn().exec("CREATE TABLE IF NOT EXISTS djurnal (nomor TEXT, tanggal TEXT, perkiraan TEXT)");
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan) VALUES ('GL0324010001', '2024-03-01', '01.1111')");
    // Registers a reference to a table that does not exist. The two accounts deleted below show
    // that such an entry is passed over and does not make the delete fail.
    ledger::daftar_rujukan_akun({"tabel_belum_ada", "perkiraan", "tidak pernah"});

    const struct {
        const char* nomor;
        const char* pesan;  // empty: deleted
    } cases[] = {
        {"01.1111", "Akun perkiraan tidak dapat dihapus, karena sudah terpakai dalam jurnal"},
        {"01.1101", "Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan penghubung"},
        {"03.1302", "Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan penghubung"},
        {"01.1303", ""},
        {"01.2000", ""},  // a group account with accounts under it
    };
    for (const auto& c : cases) {
        const QString pesan = c.pesan;
        // Both outcomes are checked: returning fails the test when a message was expected, and
        // throwing fails it when none was, since the text then differs from the empty one.
        try {
            ledger::hapus_perkiraan(conn(), c.nomor);
            EXPECT_TRUE(pesan.isEmpty()) << c.nomor;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), pesan) << c.nomor;
        }
        // Looks at the table itself: the row must be gone exactly when no message was expected.
        EXPECT_EQ(baca(conn(), c.nomor).grup == "<none>", pesan.isEmpty()) << c.nomor;
    }
}

TEST_F(CoaForms, DeleteAsksFirstAndTakesTheSelectedRow) {
    auto* list = daftar();
    list->SSTab1->setCurrentIndex(0);
    auto* view = list->ListView[0];
    int row = -1;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == "01.1303") row = r;
    // Stops the test when the account is not listed; row -1 would select nothing and the delete
    // would be tried without a target.
    ASSERT_GE(row, 0);
    view->setCurrentIndex(view->model()->index(row, 0));
    list->Text1->setText("01.1101");  // the remembered account is not what is deleted

    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled.
    prompter_.answer(false);
    list->cmdhapus->click();
    EXPECT_EQ(prompter_.last().text, "PROSES PENGHAPUSAN AKAN BERPENGARUH\nPADA LAPORAN KEUANGAN,\n"
                                     "APABILA ACCOUNT SUDAH PERNAH DIPAKAI.\nAPAKAH INGIN DILANJUTKAN ?");
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_TRUE(prompter_.last().question);
    EXPECT_NE(baca(conn(), "01.1303").grup, "<none>");

    prompter_.answer(true);
    list->cmdhapus->click();
    EXPECT_EQ(baca(conn(), "01.1303").grup, "<none>");
    EXPECT_NE(baca(conn(), "01.1101").grup, "<none>");
    // The list must have been read again after the delete, so its row count is taken afresh here.
    for (int r = 0; r < view->model()->rowCount(); ++r) EXPECT_NE(view->model()->index(r, 0).data().toString(), "01.1303");
}

TEST_F(CoaForms, StatementGroupCaptionsGoToAllThreePlaces) {
    // An account of a group outside the nine; its caption must survive the update, as checked near
    // the end.
    conn().execute("INSERT INTO coa (perkiraan, deskripsi, grup, sak) VALUES ('10.1', 'Lain', 'LAINNYA', 'TETAP')");
    auto* f = ui::forms().open_as<ledger::sak>("sak");
    EXPECT_EQ(f->Text[1]->text(), "KEWAJIBAN");
    // One blank among the required captions refuses the whole update, and psak must still hold the
    // old text.
    f->Text[5]->clear();
    f->CmdUpdate->click();
    EXPECT_EQ(prompter_.lastText(), "Masih ada data yang belum diisi!");
    EXPECT_EQ(conn().scalar("SELECT sak FROM psak WHERE grup = 'HUTANG'").toString(), "KEWAJIBAN");

    // The last three captions are empty and yet accepted, whereas an empty sixth box was refused
    // above.
    const QStringList captions{"HARTA", "UTANG", "MODAL SENDIRI", "PENDAPATAN USAHA", "HPP", "BEBAN USAHA", "", "", ""};
    for (int i = 0; i < 9; ++i) f->Text[size_t(i)]->setText(captions[i]);
    f->CmdUpdate->click();
    EXPECT_EQ(prompter_.lastText(), "Daftar Perkiraan sudah di Update!");
    // In the order of the form's boxes, so one index pairs a group with its caption.
    const char* groups[] = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "HPP", "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN",
                            "PAJAK"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(conn().scalar("SELECT sak FROM psak WHERE grup = ?", {groups[i]}).toString(), captions[i]);
        EXPECT_EQ(conn().scalar("SELECT sak FROM coakelompok WHERE kelompok = ?", {groups[i]}).toString(), captions[i]);
        // Counts the accounts that missed the new caption. Without COALESCE a NULL sak would
        // compare as unknown and go uncounted; with it, NULL equals an empty caption but differs
        // from "HARTA".
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM coa WHERE grup = ? AND COALESCE(sak, '') <> ?", {groups[i], captions[i]})
                      .toInt(),
                  0)
            << groups[i];
    }
    EXPECT_EQ(baca(conn(), "10.1").sak, "TETAP");

    ledger::IsiAkun a;
    // The group is a zero-based index, so 0 is AKTIVA. An account saved after the update must take
    // the new caption, HARTA, and not the original AKTIVA.
    a.grup = 0;
    a.perkiraan = "01.7777";
    a.deskripsi = "Baru";
    ledger::simpan_perkiraan(conn(), a);
    EXPECT_EQ(baca(conn(), "01.7777").sak, "HARTA");
}

}  // namespace
}  // namespace coa_test
