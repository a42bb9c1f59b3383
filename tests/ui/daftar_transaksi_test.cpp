// The transaction list alone, over rows in memory: which book and range it
// reads, the choice handed to the subsystem, the reversal's questions and
// steps in order, the reprint, and an order that stays over a new fill.
#include "ui/daftar_transaksi.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace daftar_transaksi_test {
namespace {

using ui::DaftarTransaksi;
using ui::JenisNilai;

// Serves as the opening day and as "today" for a reversal whose second question is answered No.
const QDate kHariIni(2024, 3, 25);

// Two books of rows (number, ISO date, amount); a search finds numbers holding the text.
class DaftarUji : public DaftarTransaksi {
public:
    // The base is built before the fields below exist, so konfigurasi() may only store the pointer
    // in its lambdas. Calling mulai() in the body, after the fields are ready, lets the first read
    // use buku_ and langkah.
    explicit DaftarUji(bool dengan_rincian) : DaftarTransaksi(konfigurasi(this, dengan_rincian)) { mulai(); }

    // Indexed by buku(), in the order of k.buku. The first book is in neither date nor amount
    // order, and no row is dated kHariIni, so the opening one-day read finds nothing.
    std::vector<ui::ModelDaftar::Baris> buku_ = {
        {{"K3", "2024-03-10", 300.0}, {"K1", "2024-03-12", 50.0}, {"K2", "2024-03-11", 1000.0}},
        {{"B1", "2024-03-20", 7.5}}};
    // One log shared by the callbacks, so a test can compare the order of steps across reading,
    // saving and printing.
    std::vector<QString> langkah;
    QString tolak;
    bool simpan_jadi = true;
    // Set by the pilih callback and emptied by lepas; the question, date, save and print callbacks
    // all read it in between.
    QString dipilih;

private:
    // The returned reader holds its own copy of the rows, so it stays valid after the caller's
    // local list is gone.
    static ui::ModelDaftar::Pengambil dari(ui::ModelDaftar::Baris b) {
        return [b](int dari, int banyak) {
            // Added in 64 bits so that a large block size cannot overflow, then cut to the rows
            // there are: with three rows, (0, 256) gives all three and (256, 256) gives an empty
            // block.
            const int sampai = int(std::min<qint64>(qint64(dari) + banyak, qint64(b.size())));
            return dari >= sampai ? ui::ModelDaftar::Baris{} : ui::ModelDaftar::Baris(b.begin() + dari, b.begin() + sampai);
        };
    }
    static Konfigurasi konfigurasi(DaftarUji* f, bool dengan_rincian) {
        Konfigurasi k;
        k.nama = "Daftar";
        k.judul = "Daftar Transaksi";
        k.buku = {"KAS", "BANK"};
        k.kolom = {{"Nomor", 1500}, {"Tanggal", 1200, Qt::AlignLeft, JenisNilai::Tanggal},
                   {"Jumlah", 1500, Qt::AlignRight, JenisNilai::Uang}};
        if (dengan_rincian) k.kolom_rincian = {{"Perkiraan", 1400}, {"Jumlah", 1700, Qt::AlignRight, JenisNilai::Uang}};
        // Tied to the detail columns, so the test that sorts and then fills again has to build the
        // form with true.
        k.urutan_tetap = dengan_rincian;
        k.hari_buka = kHariIni;
        k.menurut_tanggal = [f](const QDate& a, const QDate& b) {
            f->langkah.push_back(QString("baca %1 %2 %3").arg(f->buku()).arg(a.toString(Qt::ISODate), b.toString(Qt::ISODate)));
            ui::ModelDaftar::Baris out;
            // ISO dates order as text just as they do as dates, and both ends count: 2024-03-01 to
            // 2024-03-25 takes all three rows of the first book.
            for (const QVariantList& r : f->buku_[size_t(f->buku())])
                if (r[1].toString() >= a.toString(Qt::ISODate) && r[1].toString() <= b.toString(Qt::ISODate)) out.push_back(r);
            return dari(out);
        };
        // Ignores the date range and logs no step; the match is on part of the number, so "3"
        // finds only K3.
        k.menurut_teks = [f](const QString& teks) {
            ui::ModelDaftar::Baris out;
            for (const QVariantList& r : f->buku_[size_t(f->buku())])
                if (r[0].toString().contains(teks)) out.push_back(r);
            return dari(out);
        };
        // A null row means nothing is chosen: the default Pilihan goes back and dipilih is left as
        // it was.
        k.pilih = [f](const QVariantList* b) {
            DaftarTransaksi::Pilihan p;
            if (!b) return p;
            f->dipilih = (*b)[0].toString();
            // K1 alone refuses reversal while every row allows printing, which lets the tests tell
            // the states of Command1 and Command9 apart.
            p.balik = f->dipilih != "K1";
            p.cetak = true;
            p.rincian = {{"01.1101", (*b)[2]}, {"04.1201", (*b)[2]}};
            p.total = "total " + f->dipilih;
            return p;
        };
        // Because this empties dipilih, the validation print has to run earlier or it would log no
        // number.
        k.lepas = [f] {
            f->langkah.push_back("lepas");
            f->dipilih.clear();
        };
        k.balik.tolak = [f] { return f->tolak; };
        k.balik.pertanyaan = [f] { return "Balik " + f->dipilih + " ?"; };
        // Looks only in the first book; a number from the second gives an invalid date.
        k.balik.tanggal = [f] {
            for (const QVariantList& r : f->buku_[0])
                if (r[0] == f->dipilih) return QDate::fromString(r[1].toString(), Qt::ISODate);
            return QDate();
        };
        k.balik.gagal = "Gagal";
        // Logs before answering, so a save that returns false still leaves its step in the list.
        k.balik.simpan = [f](const QDate& t) {
            f->langkah.push_back("simpan " + f->dipilih + " " + t.toString(Qt::ISODate));
            return f->simpan_jadi;
        };
        k.balik.selesai = "Selesai";
        k.balik.cetak_validasi = [f] { f->langkah.push_back("validasi " + f->dipilih); };
        k.balik.sesudah = [f] { f->langkah.push_back("sesudah"); };
        k.cetak_ulang = [f] { f->langkah.push_back("cetak " + f->dipilih); };
        return k;
    }
};

// Reads the display text, so amounts and dates are compared as formatted ("300,00"), not as
// stored.
QStringList kolom(const DaftarTransaksi& f, int k) {
    QStringList out;
    for (int r = 0; r < f.model()->rowCount(); ++r) out << f.model()->index(r, k).data().toString();
    return out;
}

TEST(DaftarTransaksi, ReadsTheChosenBookAndRangeAndHandsTheShownRowToTheSubsystem) {
    // Never passed to the form, yet it receives the form's messages, so it has to outlive every
    // step that may ask something.
    ui::ScriptedPrompter p;
    DaftarUji f(true);
    EXPECT_TRUE(f.pilihan_buku[0]->isChecked());
    EXPECT_EQ(f.langkah, std::vector<QString>({"lepas", "baca 0 2024-03-25 2024-03-25"}));
    EXPECT_EQ(f.model()->rowCount(), 0);
    EXPECT_FALSE(f.Command1->isEnabled());
    f.DTPicker1->setDate(QDate(2024, 3, 1));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_EQ(kolom(f, 0), QStringList({"K3", "K1", "K2"}));
    EXPECT_EQ(kolom(f, 2), QStringList({"300,00", "50,00", "1.000,00"}));
    f.pilihan_buku[1]->setChecked(true);
    EXPECT_EQ(kolom(f, 1), QStringList({"20/03/2024"})) << "choosing a book shows its list";
    f.pilihan_buku[0]->setChecked(true);

    // Sorted by amount; the row chosen is the one shown, and the order stays over a new fill.
    f.ListView1->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(kolom(f, 0), QStringList({"K1", "K3", "K2"}));
    f.pilih(2);
    EXPECT_EQ(f.dipilih, "K2");
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_EQ(f.FlexGrid->model()->index(1, 1).data().toString(), "1.000,00");
    EXPECT_EQ(f.txttotal1->text(), "total K2");
    f.tampilkan();
    EXPECT_EQ(kolom(f, 0), QStringList({"K1", "K3", "K2"}));
    // Row 0 is K1 as shown but K3 as read; the disabled Command1 therefore proves that the row is
    // looked up in the sorted order.
    f.pilih(0);
    EXPECT_FALSE(f.Command1->isEnabled()) << "what the subsystem allows";
    EXPECT_TRUE(f.Command9->isEnabled());
    // Past the last of three rows, which counts as no choice: the details empty and the total
    // returns to "0".
    f.pilih(7);
    EXPECT_EQ(f.FlexGrid->model()->rowCount(), 0);
    EXPECT_EQ(f.txttotal1->text(), "0");
    EXPECT_FALSE(f.Command9->isEnabled());

    // A search without a hit says so and keeps the list.
    f.Text4->setText("X");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_EQ(p.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(f.model()->rowCount(), 3);
    f.Text4->setText("3");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_EQ(kolom(f, 0), QStringList({"K3"}));
}

// The arrows choose the row they reach as a click does: "Jurnal Balik" is
// open (or shut) for the line in sight without an Enter.
TEST(DaftarTransaksi, TheArrowsChooseTheRowTheyReach) {
    ui::ScriptedPrompter p;
    DaftarUji f(true);
    f.show();
    f.DTPicker1->setDate(QDate(2024, 3, 1));
    f.tampilkan();
    // No row is current at first, so the first Down lands on row 0. K1 in the middle makes
    // Command1 switch off and on again.
    const struct {
        Qt::Key kunci;
        const char* dipilih;
        bool balik;
    } langkah[] = {{Qt::Key_Down, "K3", true}, {Qt::Key_Down, "K1", false}, {Qt::Key_Down, "K2", true},
                   {Qt::Key_Up, "K1", false}};
    for (const auto& l : langkah) {
        QTest::keyClick(f.ListView1, l.kunci);
        EXPECT_EQ(f.dipilih, l.dipilih);
        EXPECT_EQ(f.Command1->isEnabled(), l.balik) << l.dipilih;
        EXPECT_TRUE(f.Command9->isEnabled()) << l.dipilih;
        EXPECT_EQ(f.txttotal1->text(), QStringLiteral("total ") + l.dipilih);
    }
}

TEST(DaftarTransaksi, AReversalAsksItsQuestionsAndRunsItsStepsInOrder) {
    struct Kasus {
        const char* apa;
        // Taken from the front, one per yes/no question. "Selesai" is only a message and uses
        // none, hence three answers for four texts.
        std::deque<bool> jawaban;
        QString tolak;
        bool simpan_jadi;
        std::vector<QString> langkah;  // after the choice
        QStringList ditanya;
        bool tutup;
    };
    const QString tgl = "Apakah Tanggal jurnal balik disamakan dengan tanggal transaksinya ? jika tidak (No), maka "
                        "tanggal menggunakan tanggal hari ini (komputer)";
    // In the second case the No to the date question gives 2024-03-25 instead of K3's own
    // 2024-03-10, and the last No drops the "validasi" step. In both completed cases the list is
    // read again before the choice is released.
    const Kasus kasus[] = {
        {"its own date, with the strip", {true, true, true}, {}, true,
         {"simpan K3 2024-03-10", "baca 0 2024-03-01 2024-03-25", "validasi K3", "lepas", "sesudah"},
         {"Balik K3 ?", tgl, "Selesai", "Anda ingin mencetak Validasi ?"}, true},
        {"today, without the strip", {true, false, false}, {}, true,
         {"simpan K3 2024-03-25", "baca 0 2024-03-01 2024-03-25", "lepas", "sesudah"},
         {"Balik K3 ?", tgl, "Selesai", "Anda ingin mencetak Validasi ?"}, true},
        {"not confirmed", {false}, {}, true, {}, {"Balik K3 ?"}, false},
        {"refused first", {}, "Tidak bisa", true, {}, {"Tidak bisa"}, false},
        {"stopped by the subsystem", {true, true}, {}, false, {"simpan K3 2024-03-10"}, {"Balik K3 ?", tgl}, false},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.apa);
        ui::ScriptedPrompter p;
        DaftarUji f(false);
        f.show();
        f.DTPicker1->setDate(QDate(2024, 3, 1));
        f.tampilkan();
        f.pilih(0);
        // Drops the steps logged by opening, filling and choosing, leaving only those of the
        // reversal.
        f.langkah.clear();
        f.tolak = k.tolak;
        f.simpan_jadi = k.simpan_jadi;
        p.answers = k.jawaban;
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_EQ(f.langkah, k.langkah);
        QStringList ditanya;
        for (const auto& s : p.shown) ditanya << s.text;
        EXPECT_EQ(ditanya, k.ditanya);
        // Means something only because the form was shown above; a form never shown would count as
        // closed.
        EXPECT_EQ(!f.isVisible(), k.tutup);
    }
}

TEST(DaftarTransaksi, AReprintAsksOnceAndThenWaitsForANewChoice) {
    ui::ScriptedPrompter p;
    DaftarUji f(false);
    f.DTPicker1->setDate(QDate(2024, 3, 1));
    f.tampilkan();
    f.cetakUlang();
    EXPECT_TRUE(p.shown.empty()) << "nothing chosen";
    f.pilih(1);
    // A No prints nothing and keeps the choice, so Command9 stays open for another try.
    p.answers = {false};
    f.cetakUlang();
    EXPECT_TRUE(f.Command9->isEnabled());
    // The scripted No is used up, and the question now counts as answered Yes, as the logged print
    // shows.
    f.cetakUlang();
    EXPECT_EQ(p.last().text, "Apakah Anda ingin Mencetak Ulang Bukti Transaksi ?");
    EXPECT_EQ(p.last().title, "Konfirmasi");
    EXPECT_EQ(f.langkah.back(), "cetak K1");
    EXPECT_FALSE(f.Command9->isEnabled());
}

}  // namespace
}  // namespace daftar_transaksi_test
