// The multi-mode picker alone, over rows in memory: which mode Enter runs,
// what a pick hands over, when the picker stays open, and the search with
// its methods.
#include "ui/grid_pilih.h"
#include "ui/pemilih.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pemilih_test {
namespace {

// Three modes: two that Enter may run, one only from its button; rows in
// memory, a search finds names that hold the text (method 1) or codes that
// start with it (method 0).
class Pilihan : public ui::Pemilih {
public:
    explicit Pilihan(std::vector<std::pair<QString, QString>> rows) : ui::Pemilih(konfigurasi(this)), rows_(std::move(rows)) {
        mulai();
    }
    std::vector<std::pair<std::optional<QString>, int>> dicari;

private:
    static Konfigurasi konfigurasi(Pilihan* f) {
        Konfigurasi k;
        k.nama = "Pilihan";
        k.judul = "Pilih";
        k.metode = {"Berdasar Kode", "Berdasar Nama"};
        k.mode = {{"ModeA"}, {"ModeB"}, {"Laporan", false}};
        k.isi = [f](const std::optional<QString>& cari, int metode) {
            f->dicari.push_back({cari, metode});
            ui::ModelDaftar::Baris b;
            for (const auto& [kode, nama] : f->rows_)
                if (!cari || (metode == 1 ? nama.contains(*cari, Qt::CaseInsensitive) : kode.startsWith(*cari)))
                    b.push_back({QString(), kode, nama});
            ui::Pemilih::Isian s;
            s.kolom = {{"", 0}, {"Kode", 1500}, {"Nama", 3000}};
            s.ambil = [b](int dari, int banyak) {
                const int sampai = std::min<int>(int(b.size()), dari + banyak);
                return dari >= sampai ? ui::ModelDaftar::Baris{} : ui::ModelDaftar::Baris(b.begin() + dari, b.begin() + sampai);
            };
            s.hitung = [n = int(b.size())] { return n; };
            s.tetap_bila_kosong = cari.has_value();
            return s;
        };
        return k;
    }
    std::vector<std::pair<QString, QString>> rows_;
};

const std::vector<std::pair<QString, QString>> kRows = {{"A-01", "Ani"}, {"A-02", "Budi"}, {"B-01", "Citra"}};

TEST(Pemilih, EnterRunsTheFirstOpenModeMarkedForItAndAPickHandsOverTheCurrentRow) {
    ui::ScriptedPrompter p;
    Pilihan f(kRows);
    EXPECT_EQ(f.model->jumlah(), 3);
    EXPECT_EQ(f.Text1->text(), "A-01");
    for (QPushButton* b : f.tombol_mode) EXPECT_TRUE(b->isHidden()) << "a mode's button shows when it is opened";
    // Nothing open: Enter does nothing.
    QTest::keyClick(f.flexgrid, Qt::Key_Return);

    std::vector<QString> dipilih;
    auto penangan = [&](const QString& mode, bool tutup) {
        return [&, mode, tutup](const QString& kode, const QString& nama) {
            dipilih.push_back(mode + ":" + kode + ":" + nama);
            return ui::Pemilih::Hasil{tutup};
        };
    };
    f.buka_mode(2, penangan("Laporan", false));
    f.buka_mode(1, penangan("B", false));
    EXPECT_FALSE(f.tombol_mode[1]->isHidden());
    EXPECT_TRUE(f.tombol_mode[0]->isHidden());
    f.show();
    f.flexgrid->setCurrentIndex(f.model->index(1, 1));
    EXPECT_EQ(f.Text2->text(), "Budi");
    QTest::keyClick(f.flexgrid, Qt::Key_Return);
    EXPECT_EQ(dipilih, std::vector<QString>({"B:A-02:Budi"})) << "the report mode does not run on Enter";
    // A mode earlier in the order, opened later, comes first.
    f.buka_mode(0, penangan("A", false));
    QTest::keyClick(f.flexgrid, Qt::Key_Return);
    EXPECT_EQ(dipilih.back(), "A:A-02:Budi");
    QTest::mouseClick(f.tombol_mode[2], Qt::LeftButton);
    EXPECT_EQ(dipilih.back(), "Laporan:A-02:Budi");
    EXPECT_TRUE(f.isVisible()) << "a refused pick leaves the picker open";
    EXPECT_TRUE(f.terbuka(0) && f.terbuka(1) && f.terbuka(2));

    // A pick that closes: the modes close with it, and what runs after does so once the picker is shut.
    bool tertutup_saat_sesudah = false;
    f.buka_mode(1, [&](const QString&, const QString&) {
        return ui::Pemilih::Hasil{true, [&] { tertutup_saat_sesudah = !f.isVisible(); }};
    });
    f.pilih(1);
    EXPECT_TRUE(tertutup_saat_sesudah);
    EXPECT_FALSE(f.terbuka(0) || f.terbuka(1) || f.terbuka(2));
    const size_t n = dipilih.size();
    f.pilih(0);
    EXPECT_EQ(dipilih.size(), n) << "a closed mode runs nothing";
}

TEST(Pemilih, AnEmptyListBeepsAndAModeAlwaysOpenStaysOpen) {
    ui::ScriptedPrompter p;
    Pilihan kosong({});
    int dipanggil = 0;
    kosong.buka_mode(0, [&](const QString&, const QString&) {
        ++dipanggil;
        return ui::Pemilih::Hasil{true};
    });
    kosong.pilih(0);
    EXPECT_EQ(p.beeps, 1);
    EXPECT_EQ(dipanggil, 0);
    EXPECT_TRUE(kosong.terbuka(0));
}

TEST(Pemilih, ASearchByTheChosenMethodAndNoHitKeepsTheList) {
    ui::ScriptedPrompter p;
    Pilihan f(kRows);
    f.show();
    EXPECT_TRUE(f.pilihan_metode[0]->isChecked());
    EXPECT_FALSE(f.Command3->isEnabled());
    // The space bar on a method chooses it and moves on to the search box.
    f.pilihan_metode[1]->setFocus();
    QTest::keyClick(f.pilihan_metode[1], Qt::Key_Space);
    EXPECT_TRUE(f.pilihan_metode[1]->isChecked());
    EXPECT_EQ(f.focusWidget(), f.Text3);

    f.Text3->setText("  cit ");
    EXPECT_TRUE(f.Command3->isEnabled());
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    ASSERT_EQ(f.dicari.back().first, std::optional<QString>("cit"));
    EXPECT_EQ(f.dicari.back().second, 1);
    EXPECT_EQ(f.model->jumlah(), 1);
    EXPECT_EQ(f.Text1->text(), "B-01");

    f.Text3->setText("zzz");
    QTest::keyClick(f.Text3, Qt::Key_Return);
    EXPECT_EQ(p.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(f.model->jumlah(), 1) << "no hit leaves the grid as it was";
    EXPECT_EQ(f.Text1->text(), "B-01");
    EXPECT_EQ(f.focusWidget(), f.Text3);
}

}  // namespace
}  // namespace pemilih_test
