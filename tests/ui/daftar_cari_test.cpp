// The search list with actions and the code register on their own: what they
// read, what a search or a failure leaves in the list, the code an action gets,
// and the deletion's question and empty-register message.
#include "core/error.h"
#include "support/penjaga.h"
#include "ui/daftar_cari.h"
#include "ui/daftar_kode.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace daftar_cari_test {
namespace {

using Baris = ui::ModelDaftar::Baris;

// Each row follows the column order of bentuk(): an empty first cell, the code, then "Nama " plus
// the code. "A-1" becomes {"", "A-1", "Nama A-1"}.
Baris baris(std::initializer_list<const char*> kode) {
    Baris out;
    for (const char* k : kode) out.push_back({QString(), QString::fromLatin1(k), QStringLiteral("Nama ") + k});
    return out;
}

// Reads the code column of the rows the model has loaded so far, so for a list read in blocks this
// is less than the whole.
QStringList kode(const ui::ModelDaftar& m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.nilai(r, 1).toString();
    return out;
}

// Compared exactly, leading space included.
const QString kGagal = QStringLiteral(" Ada kesalahan Proses ...");

// The smallest concrete list: one action button over the selected row. It records the codes it was
// given, so a test can tell which row the base class picked.
struct Daftar : ui::DaftarCari {
    Daftar(ui::BentukDaftarCari b) : DaftarCari(std::move(b)) {
        Command1 = tambah_tombol("Command1", "Aktif-Kan", [this] {
            ubah_terpilih("Tidak ada data !", [this](const QString& k) {
                // A plain runtime_error, not a UserError, so its own text "locked" is not what the
                // user is expected to see.
                if (gagal_ubah) throw std::runtime_error("locked");
                diubah << k;
            });
        });
        selesai();
    }
    QPushButton* Command1;
    QStringList diubah;
    bool gagal_ubah = false;
};

// The callbacks in bentuk() read semua and gagal when they are called, not when the form is built.
// A test can therefore change the data or break the source under an open list.
struct DaftarCariTest : ::testing::Test {
    ui::ScriptedPrompter prompter;
    Baris semua = baris({"A-1", "A-2", "B-3"});
    bool gagal = false;
    // Text and by-name flag of each search that got through; a search that throws is not recorded.
    std::vector<std::pair<QString, bool>> dicari;

    ui::BentukDaftarCari bentuk() {
        ui::BentukDaftarCari b;
        b.nama_form = "Uji";
        b.opsi_kode = "Berdasar Kode";
        b.opsi_nama = "Berdasar Nama";
        b.kolom = {{"", 0}, {"Kode", 1200}, {"Nama", 3000}};
        b.semua = [this] {
            if (gagal) throw std::runtime_error("gone");
            return ui::IsiDaftar{semua};
        };
        // The by-name flag is only recorded. Matching is against the code either way, so "B" finds
        // B-3 even with the name option chosen.
        b.cari = [this](const QString& teks, bool nama) {
            if (gagal) throw std::runtime_error("gone");
            dicari.push_back({teks, nama});
            Baris out;
            for (const auto& r : semua)
                if (r[1].toString().contains(teks)) out.push_back(r);
            return out;
        };
        return b;
    }
};

// Walks one list through a hit and then a miss. The miss must leave the two rows of the earlier
// hit, not the three of the first fill.
TEST_F(DaftarCariTest, SearchesByTheChosenOptionAndKeepsTheListWhenNothingIsFound) {
    Daftar d(bentuk());
    EXPECT_EQ(d.objectName(), "Uji");
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "A-2", "B-3"}));
    EXPECT_EQ(d.model->headerData(1, Qt::Horizontal).toString(), "Kode");
    EXPECT_TRUE(d.Option2->isChecked()) << "by name first";
    EXPECT_FALSE(d.Command3->isEnabled()) << "nothing typed";

    d.Option1->setChecked(true);
    d.Text3->setText("A-");
    ASSERT_TRUE(d.Command3->isEnabled());
    d.Command3->click();
    ASSERT_EQ(dicari.size(), 1u);
    EXPECT_EQ(dicari[0], std::make_pair(QString("A-"), false));
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "A-2"}));
    EXPECT_EQ(d.kode_terpilih(), "A-1") << "the first row current";

    d.Option2->setChecked(true);
    d.Text3->setText("zz");
    d.Command3->click();
    EXPECT_EQ(dicari.back(), std::make_pair(QString("zz"), true));
    EXPECT_EQ(prompter.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "A-2"})) << "the list stays as it was";
    EXPECT_EQ(d.Text3->selectedText(), "zz") << "the text selected for retyping";
}

TEST_F(DaftarCariTest, EnterInAnEmptyTextSearchesOnlyWhereTheFormSaysSo) {
    for (const bool tanpa_teks : {false, true}) {
        dicari.clear();
        auto b = bentuk();
        b.enter_tanpa_teks = tanpa_teks;
        Daftar d(std::move(b));
        d.show();
        // An empty text is contained in every code, so where the search is allowed it finds all
        // three rows; the count of recorded searches tells the two settings apart.
        QTest::keyClick(d.Text3, Qt::Key_Return);
        EXPECT_EQ(dicari.size(), tanpa_teks ? 1u : 0u) << tanpa_teks;
        d.Text3->setText("B");
        QTest::keyClick(d.Text3, Qt::Key_Return);
        EXPECT_EQ(kode(*d.model), QStringList({"B-3"})) << tanpa_teks;
    }
}

TEST_F(DaftarCariTest, AFailedReadShowsTheMessageAndEmptiesTheListOnlyWhereConfigured) {
    for (const bool kosong : {false, true}) {
        // The source must work while the list is built, so that three rows stand in it before the
        // failure; otherwise keeping and emptying would look the same.
        gagal = false;
        auto b = bentuk();
        b.kosong_bila_gagal = kosong;
        Daftar d(std::move(b));
        gagal = true;
        prompter.clear();
        d.isi_data();
        EXPECT_EQ(prompter.lastText(), kGagal);
        EXPECT_EQ(d.model->rowCount(), kosong ? 0 : 3) << kosong;

        prompter.clear();
        d.Text3->setText("A");
        // gagal is still set, so the search throws instead of returning no rows, and the two
        // outcomes must show different messages.
        d.cari();
        EXPECT_EQ(prompter.lastText(), kGagal) << "a failed search is no 'not found'";
    }
}

TEST_F(DaftarCariTest, ALongListIsReadInBlocksAndSearchesShadeAsConfigured) {
    auto b = bentuk();
    std::vector<int> dari;
    b.semua = [&] {
        // No rows up front, a total of 1000 and a reader for n rows from row d. The offsets are
        // logged to show that building the list asks for the block at 0 and nothing further.
        return ui::IsiDaftar{{}, 1000, [&](int d, int n) {
                                 dari.push_back(d);
                                 Baris out;
                                 for (int i = d; i < d + n; ++i) out.push_back({QString(), QString("K-%1").arg(i), "x"});
                                 return out;
                             }};
    };
    b.belang_semua = true;
    b.belang_cari = false;
    b.pilih_baris_pertama = false;
    Daftar d(std::move(b));
    EXPECT_EQ(d.model->jumlah(), 1000);
    EXPECT_LT(d.model->rowCount(), 1000) << "the first block only";
    EXPECT_EQ(dari, std::vector<int>({0}));
    EXPECT_TRUE(d.model->berbelang(1));
    EXPECT_FALSE(d.flexgrid->currentIndex().isValid());

    d.Text3->setText("A");
    // The search still comes from the fixture and returns its rows whole, so two plain rows
    // replace the block-read list and the shading switches to belang_cari.
    d.cari();
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "A-2"}));
    EXPECT_FALSE(d.model->berbelang(1));
}

TEST_F(DaftarCariTest, AnActionGetsTheSelectedCodeAndTheListIsReadAgainAfterIt) {
    Daftar d(bentuk());
    d.flexgrid->setCurrentIndex(d.model->index(1, 1));
    // Changed before the click: A-2 is still on screen and selected, and its disappearance
    // afterwards proves the list was read again.
    semua = baris({"A-1", "B-3"});
    d.Command1->click();
    EXPECT_EQ(d.diubah, QStringList({"A-2"}));
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "B-3"}));

    d.gagal_ubah = true;
    // C-4 would show up if the failed action read the list again.
    semua = baris({"C-4"});
    d.Command1->click();
    EXPECT_EQ(prompter.lastText(), "Tidak ada data !");
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "B-3"})) << "a failed action reads nothing again";
}

// ---------------------------------------------------------------- DaftarTidakAktif

TEST_F(DaftarCariTest, AnInactiveListReactivatesTheSelectedRowAndFillsTheOpenActiveRegisterAgain) {
    // The register of active records is a stand-in list counting its fills.
    const test::TanpaPenjaga tanpa_penjaga;  // under a name the rights map does not know
    // Counts how often the register of active records reads its data; its rows don't matter, so it
    // returns none.
    int isi_aktif = 0;
    ui::forms().add("UjiAktif", [&] {
        auto b = bentuk();
        b.nama_form = "UjiAktif";
        b.semua = [&] {
            ++isi_aktif;
            return ui::IsiDaftar{};
        };
        return new Daftar(std::move(b));
    });
    QStringList aktif;
    int excel = 0;
    bool gagal_excel = false;
    // In order: the heading of the name column, the button text, the form name of the active
    // register, then the callbacks for reading, searching, reactivating and exporting. The heading
    // replaces the "Nama" given by bentuk().
    ui::SumberTidakAktif sumber{"Nama Orang", "Aktif-kan lagi", "UjiAktif", [this] { return semua; },
                                [](const QString&, bool) { return Baris{}; },
                                [&](const QString& k) {
                                    // A-1 is refused with a UserError, whose own text must reach
                                    // the user; any other code is recorded.
                                    if (k == "A-1") throw core::UserError("Tidak ada data !", {});
                                    aktif << k;
                                },
                                [&] {
                                    if (gagal_excel) throw std::runtime_error("disk full");
                                    ++excel;
                                }};
    ui::DaftarTidakAktif d(bentuk(), sumber);
    EXPECT_EQ(d.Command1->text(), "Aktif-kan lagi");
    EXPECT_EQ(d.model->headerData(2, Qt::Horizontal).toString(), "Nama Orang");
    EXPECT_TRUE(d.flexgrid->isColumnHidden(0));
    ASSERT_NE(d.cmdkeluar, nullptr);
    EXPECT_EQ(d.cmdkeluar->text(), "Keluar");

    // With the active register closed only the list is read again.
    d.flexgrid->setCurrentIndex(d.model->index(1, 1));
    semua = baris({"A-1", "B-3"});
    d.Command1->click();
    EXPECT_EQ(aktif, QStringList({"A-2"}));
    EXPECT_EQ(kode(*d.model), QStringList({"A-1", "B-3"}));
    EXPECT_EQ(isi_aktif, 0);

    // Opening builds the form through the factory above, which fills it once. The next action has
    // to bring the count to 2.
    ASSERT_NE(ui::forms().open("UjiAktif"), nullptr);
    ASSERT_EQ(isi_aktif, 1);
    d.flexgrid->setCurrentIndex(d.model->index(1, 1));
    d.Command1->click();
    EXPECT_EQ(aktif, QStringList({"A-2", "B-3"}));
    EXPECT_EQ(isi_aktif, 2) << "the open register is filled again";

    // A refusal says its text and changes nothing.
    d.flexgrid->setCurrentIndex(d.model->index(0, 1));
    // Row 0 is A-1, the refused code. The count staying at 2 shows that a refusal leaves the open
    // register alone.
    d.Command1->click();
    EXPECT_EQ(prompter.lastText(), "Tidak ada data !");
    EXPECT_EQ(isi_aktif, 2);

    d.btnexcel->click();
    EXPECT_EQ(excel, 1);
    gagal_excel = true;
    prompter.clear();
    d.btnexcel->click();
    EXPECT_EQ(prompter.lastText(), kGagal) << "a failed workbook says so";
    // The factory holds references to locals of this test, so it must leave the registry before
    // they go out of scope.
    ui::forms().remove("UjiAktif");
}

// ---------------------------------------------------------------- DaftarKode

struct DaftarKodeTest : ::testing::Test {
    ui::ScriptedPrompter prompter;
    Baris isi = baris({"P1", "P2"});
    QStringList diedit, dihapus;
    int baru = 0;
    // What the deletion callback answers: whether it says the register is now empty, independent
    // of what isi really holds.
    bool kosong_kata_hapus = false;

    ui::BentukDaftarKode bentuk() {
        ui::BentukDaftarKode b;
        b.nama_form = "DUji";
        b.judul = "Daftar Uji";
        b.kolom = {{"", 0}, {"Kode", 900}, {"Nama", 2500}};
        b.baca = [this] { return isi; };
        b.isi_baru = [this] { ++baru; };
        b.edit = [this](const QString& k) { diedit << k; };
        b.tanya_hapus = "Hapus?";
        b.hapus = [this](const QString& k) {
            // Thrown before anything is recorded or removed, so a refused P1 leaves both dihapus
            // and isi as they were.
            if (k == "P1") throw core::UserError("Masih dipakai !");
            dihapus << k;
            // Removes the row from the source, not from the form; the list shows the change only
            // once it is read again.
            isi.erase(std::remove_if(isi.begin(), isi.end(), [&](const QVariantList& r) { return r[1].toString() == k; }), isi.end());
            return kosong_kata_hapus;
        };
        return b;
    }
};

TEST_F(DaftarKodeTest, ActionsGetTheSelectedCodeAndNothingRunsOnAnEmptyList) {
    ui::DaftarKode d(bentuk());
    EXPECT_EQ(kode(*d.model), QStringList({"P1", "P2"}));
    EXPECT_EQ(d.kode_terpilih(), "P1");
    d.Command3->click();
    EXPECT_EQ(baru, 1);
    // Selects a cell in the name column: the action must still get the code of that row.
    d.flexgrid->setCurrentIndex(d.model->index(1, 2));
    d.cmdEdit->click();
    EXPECT_EQ(diedit, QStringList({"P2"}));

    isi.clear();
    // Emptying isi alone leaves the old rows on screen, so the list is read again before the
    // buttons are tried.
    d.isi_data();
    d.cmdEdit->click();
    d.cmdhapus->click();
    EXPECT_EQ(diedit.size(), 1);
    EXPECT_TRUE(prompter.shown.empty()) << "no question over an empty list";
}

// Each case deletes the last row, so the list always ends empty and only the configured source of
// the answer varies. With menurut_daftar the list decides and the callback's false is ignored;
// without it, false gives no message and true gives one.
TEST_F(DaftarKodeTest, DeletionAsksFirstAndSaysWhenTheRegisterIsLeftEmpty) {
    struct Kasus {
        bool menurut_daftar, kata_hapus, pesan;
    };
    // The list read again decides, or the deletion's own answer does.
    for (const Kasus k : {Kasus{true, false, true}, Kasus{false, false, false}, Kasus{false, true, true}}) {
        isi = baris({"P1", "P2"});
        dihapus.clear();
        kosong_kata_hapus = k.kata_hapus;
        auto b = bentuk();
        b.kosong_menurut_daftar = k.menurut_daftar;
        ui::DaftarKode d(std::move(b));
        d.flexgrid->setCurrentIndex(d.model->index(1, 1));

        prompter.answer(false);
        d.cmdhapus->click();
        EXPECT_EQ(prompter.last().text, "Hapus?");
        EXPECT_TRUE(prompter.last().question);
        EXPECT_TRUE(dihapus.isEmpty()) << "declined";

        // The form isn't read again here, so it still shows P1 and P2 with P2 current. The
        // deletion then leaves the source empty.
        isi = baris({"P2"});  // only P2 left, deleted next
        prompter.clear();
        prompter.answer(true);
        d.cmdhapus->click();
        EXPECT_EQ(dihapus, QStringList({"P2"}));
        EXPECT_EQ(d.model->rowCount(), 0);
        // Compares two booleans, so the cases without a message are checked as well. The trailing
        // space belongs to the text.
        EXPECT_EQ(prompter.lastText() == "Tidak ada data ! ", k.pesan) << k.menurut_daftar << k.kata_hapus;
    }
}

TEST_F(DaftarKodeTest, ARefusedDeletionShowsItsTextAndReadsTheListAgainOnlyWhereConfigured) {
    for (const bool segarkan : {false, true}) {
        isi = baris({"P1", "P2"});
        auto b = bentuk();
        b.segarkan_bila_gagal = segarkan;
        b.kosong_menurut_daftar = true;
        ui::DaftarKode d(std::move(b));
        // Changed after the form was built with two rows: 3 rows afterwards means the list was
        // read again, 2 means it was left alone.
        isi = baris({"P1", "P2", "P3"});  // someone else added one meanwhile
        prompter.clear();
        prompter.answer(true);
        d.cmdhapus->click();  // P1 is refused
        EXPECT_EQ(prompter.lastText(), "Masih dipakai !");
        EXPECT_EQ(d.model->rowCount(), segarkan ? 3 : 2) << segarkan;
    }
}

}  // namespace
}  // namespace daftar_cari_test
