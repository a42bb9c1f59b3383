// The sector report form as the report browser prepares it: the prompt,
// caption, OK button and list of each of its codes, a fresh start after
// "Keluar", and each OK button building its report from its own list's text.
#include "ledger/report/report.h"
#include "reports/katalog_form.h"
#include "reports/laporan7.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace laporan7_form_test {
namespace {

using namespace reports;
using Hasil = reports::Laporan::Hasil;

class Laporan7 : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
    }
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    reports::Laporan* browser() { return qobject_cast<reports::Laporan*>(ui::forms().open("Laporan")); }
    FLaporan7* form() { return qobject_cast<FLaporan7*>(ui::forms().existing("FLaporan7")); }
    void keluar() {
        form()->Command2->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(form(), nullptr);
    }
    // The names of the form's buttons and lists not hidden.
    QStringList tampak() {
        QStringList out;
        for (const auto& [nama, b] : form()->tombol)
            if (!b->isHidden()) out << nama;
        for (QComboBox* c : {form()->Combo1, form()->Combo2, form()->Combo3, form()->Combo4, form()->Combo5})
            if (!c->isHidden()) out << c->objectName();
        return out;
    }
    QString label6(const char* tombol) {
        std::optional<ledger::report::Laporan> lap = form()->laporan(tombol);
        if (!lap) return "(not built)";
        return lap->rekam().teks(0, "Label6");
    }
};

// Every row of the form as though its report were built: each OK previews the
// borrowers' list, which prints the text its button handed over.
class Laporan7Semua : public Laporan7 {
protected:
    void SetUp() override {
        Laporan7::SetUp();
        tabel.assign(tabel_kode().begin(), tabel_kode().end());
        for (BarisKode& b : tabel)
            if (qstrcmp(b.form, kFormLaporan7) == 0) {
                b.jenis = Jenis::Form;
                b.laporan = "DPeminjamJenis";
            }
        ui::forms().add("FLaporan7", [this] { return new FLaporan7(tabel); });
    }
    void TearDown() override {
        Laporan7::TearDown();
        ui::forms().add("FLaporan7", [] { return new FLaporan7; });
    }
    // One row of every source the lists read.
    void isi_sumber() {
        test::Penabung(conn(), "S-1").set("kontak", "Pak Harjo").produk("SIBUHAR").set("kodepos", "SEKTOR SIMPAN").simpan();
        test::Pinjaman(conn(), "P-1").set("nama_sales", "Rudi").set("kontak", "SEKTOR PINJAM").simpan();
        test::Anggota(conn(), "A-1").sektor("SEKTOR ANGGOTA").simpan();
    }
    std::vector<BarisKode> tabel;
};

struct Kasus {
    const char* kode;
    const char* tombol;
    const char* combo;
    const char* prompt;
    const char* judul;
    const char* item;  // the first item with one row in each source
};
const Kasus kKasus[] = {
    {"d9", "Command1", "Combo1", "Pilih Jenis Pinjaman", "Laporan Daftar Peminjam", "f  (Flat)"},
    {"d13", "Command5", "Combo2", " Pilih Avalis", "Saldo Pinjaman Per Avalis", "Rudi"},
    {"c11", "Command6", "Combo3", " Tulis Nama Penangung Jawab", "Saldo Simpanan Per Penanggung Jawab", "Pak Harjo"},
    {"c13", "Command9", "Combo3", " Pilih Nama Produk", "Saldo Simpanan Per Produk", "SIBUHAR"},
    {"e11", "Command7", "Combo4", " Pilih Sektor ", "Pinjaman Anggota", "SEKTOR PINJAM"},
    {"e9", "Command4", "Combo4", " Pilih Sektor ", "Tagihan Pinjaman", "SEKTOR PINJAM"},
    {"e7", "Command3", "Combo5", " Pilih Sektor ", "Tagihan Simpanan Wajib", "SEKTOR SIMPAN"},
    {"e12", "Command8", "Combo5", " Pilih Sektor ", "Tagihan Simpanan Wajib", "SEKTOR SIMPAN"},
    {"e99", "cmdshussektor", "Combo5", " Pilih Sektor ", "SHU Simpanan Per Sektor", "SEKTOR SIMPAN"},
    {"e19", "btnshusektor", "Combo5", " Pilih Sektor ", "SHU Per Sektor", "SEKTOR ANGGOTA"},
    {"d19", "cmdtunggakansektor", "Combo5", " Pilih Sektor ", "Tunggakan Flat Per Sektor", "SEKTOR PINJAM"},
    {"e21", "cmdrutin", "Combo5", " Pilih Sektor ", "Tagihan Rutin Anggota", "SEKTOR ANGGOTA"},
    {"e13", "Command10", "Combo5", " Pilih Sektor ", "Tagihan Anggota", "SEKTOR ANGGOTA"},
    {"e22", "cmdtagangsubsek", "Combo5", " Pilih Sektor ", "Tagihan Anggota Per Sektor (Detail Sub Sektor)",
     "SEKTOR ANGGOTA"},
    {"e23", "cmdtagangsubsektotal", "Combo5", " Pilih Sektor ", "Tagihan Anggota Per Sektor (Total Sub Sektor)",
     "SEKTOR ANGGOTA"},
    {"e16", "Command12", "Combo5", " Pilih Sektor ", "Simpanan Anggota", "SEKTOR ANGGOTA"},
    {"e17", "Command13", "Combo5", " Pilih Sektor ", "Pinjaman Anggota", "SEKTOR ANGGOTA"},
    {"e18", "Command14", "Combo5", " Pilih Sektor ", "Keuangan Anggota", "SEKTOR ANGGOTA"},
};

TEST_F(Laporan7Semua, EachCodeShowsItsPromptCaptionButtonAndList) {
    isi_sumber();
    // Every button of the form is one of the codes, and the three never shown are not built.
    EXPECT_EQ(form(), nullptr);
    ASSERT_EQ(browser()->jalankan("d9", tabel), Hasil::Dijalankan);
    QStringList tombol;
    for (const auto& [nama, b] : form()->tombol) {
        tombol << nama;
        EXPECT_EQ(ui::teks_tombol(b), "OK");
    }
    QStringList harap;
    for (const Kasus& k : kKasus) harap << k.tombol;
    tombol.sort();
    harap.sort();
    EXPECT_EQ(tombol, harap);
    keluar();

    for (const Kasus& k : kKasus) {
        SCOPED_TRACE(k.kode);
        prompter_.clear();
        ASSERT_EQ(browser()->jalankan(k.kode, tabel), Hasil::Dijalankan);
        FLaporan7* f = form();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Label1->text(), k.prompt);
        EXPECT_EQ(f->windowTitle(), k.judul);
        EXPECT_EQ(tampak(), (QStringList{k.tombol, k.combo}));
        auto* c = f->findChild<QComboBox*>(k.combo);
        EXPECT_EQ(c->currentIndex(), 0);
        EXPECT_EQ(c->currentText(), k.item);
        EXPECT_EQ(f->focusWidget(), c);
        // Only the sector bills ask the rounding question (answered Yes).
        const bool tanya = QByteArray("e9 e22 e23").split(' ').contains(k.kode);
        EXPECT_EQ(prompter_.shown.size(), tanya ? 1u : 0u);
        EXPECT_EQ(f->question(), tanya ? "genap" : "");
        // The button reads its own list.
        EXPECT_EQ(label6(k.tombol), k.item);
        keluar();
    }
}

TEST_F(Laporan7Semua, AnEmptySourceSaysSoAndOKRunsWithAnEmptyChoice) {
    for (const Kasus& k : kKasus) {
        SCOPED_TRACE(k.kode);
        prompter_.clear();
        prompter_.defaultAnswer = false;
        ASSERT_EQ(browser()->jalankan(k.kode, tabel), Hasil::Dijalankan);
        auto* c = form()->findChild<QComboBox*>(k.combo);
        if (QLatin1String(k.kode) == QLatin1String("d9")) {
            // The methods are the form's own items.
            EXPECT_TRUE(prompter_.shown.empty());
            EXPECT_EQ(c->count(), 5);
        } else {
            ASSERT_FALSE(prompter_.shown.empty());
            EXPECT_EQ(prompter_.last().text, "Belum ada data !");
            EXPECT_EQ(prompter_.last().title, "Pesan");
            EXPECT_EQ(c->count(), 0);
            EXPECT_EQ(tampak(), (QStringList{k.tombol, k.combo}));
            std::optional<ledger::report::Laporan> lap = form()->laporan(k.tombol);
            ASSERT_TRUE(lap.has_value());
            EXPECT_EQ(lap->data().baris(), 0);
            EXPECT_EQ(lap->rekam().teks(0, "Label6"), "");
        }
        keluar();
    }
}

TEST_F(Laporan7Semua, KeluarStartsTheNextOpeningAfresh) {
    isi_sumber();
    reports::Laporan* b = browser();
    b->jalankan("d13", tabel);
    keluar();
    b->jalankan("e7", tabel);
    EXPECT_EQ(tampak(), (QStringList{"Command3", "Combo5"}));
    EXPECT_EQ(form()->Combo2->count(), 0);
    EXPECT_EQ(form()->Combo5->count(), 1);
    keluar();
    // The method list after another report: the design's prompt and caption again.
    b->jalankan("d13", tabel);
    keluar();
    b->jalankan("d9", tabel);
    EXPECT_EQ(tampak(), (QStringList{"Command1", "Combo1"}));
    EXPECT_EQ(form()->Label1->text(), "Pilih Jenis Pinjaman");
    EXPECT_EQ(form()->windowTitle(), "Laporan Daftar Peminjam");
    EXPECT_EQ(form()->question(), "");

    // Without "Keluar" the earlier report's controls stay: the new button
    // lies on top and the lists gain their items again.
    b->jalankan("d13", tabel);
    b->jalankan("d13", tabel);
    EXPECT_EQ(tampak(), (QStringList{"Command1", "Command5", "Combo1", "Combo2"}));
    EXPECT_EQ(form()->Combo2->count(), 2);
    EXPECT_EQ(form()->Label1->text(), " Pilih Avalis");
    EXPECT_EQ(form()->tombol.at("Command1")->focusPolicy(), Qt::NoFocus);
}

// The form as the program has it: d9 is built, the others wait for their reports.
TEST_F(Laporan7, OKPreviewsTheMethodListAndTheFormStaysForAnotherChoice) {
    test::Pinjaman(conn(), "R-1").nama("Dewi").status2("a").set("keterangan", "rc").set("tgl_registrasi", "2024-01-31")
        .set("waktu", 1).simpan();
    test::Pinjaman(conn(), "F-1").nama("Siti").status2("a").set("keterangan", "f").simpan();
    reports::Laporan* b = browser();
    ASSERT_EQ(b->jalankan("d9"), Hasil::Dijalankan);
    FLaporan7* f = form();
    ASSERT_NE(f, nullptr);
    f->Combo1->setCurrentIndex(1);
    f->tombol.at("Command1")->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Daftar Peminjam Per Jenis Bunga"});
    EXPECT_TRUE(prompter_.shown.empty());
    ASSERT_EQ(form(), f);
    std::optional<ledger::report::Laporan> lap = f->laporan("Command1");
    ASSERT_TRUE(lap.has_value());
    EXPECT_EQ(lap->rekam().teks(0, "Label6"), "rc (Rekening Koran)");
    EXPECT_EQ(lap->rekam().teks(0, "Text1"), "R-1");
    EXPECT_EQ(lap->rekam().teks(0, "Text5"), "29/02/2024");

    // The method typed by hand.
    f->Combo1->setEditText("xx (Lain)");
    EXPECT_EQ(label6("Command1"), "xx (Lain)");
    EXPECT_EQ(f->laporan("Command1")->data().baris(), 0);
    EXPECT_EQ(f->Combo1->count(), 5);

    // A code of the form whose report is not built, while one is left: its
    // button is there, the browser does nothing with it.
    for (const reports::BarisKode* k : reports::baris_form(QStringLiteral("FLaporan7")))
        if (k->jenis == reports::Jenis::Belum) {
            SCOPED_TRACE(k->kode);
            EXPECT_EQ(b->jalankan(QString::fromLatin1(k->kode)), Hasil::Belum);
            EXPECT_TRUE(f->tombol.at(QString::fromLatin1(k->tombol))->isHidden());
            EXPECT_EQ(label6(k->tombol), "(not built)");
            EXPECT_EQ(tampak(), (QStringList{"Command1", "Combo1"}));
            break;
        }
}

}  // namespace
}  // namespace laporan7_form_test
