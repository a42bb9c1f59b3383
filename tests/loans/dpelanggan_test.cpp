// The borrower list: the fill with its hand-worked totals and null cells,
// shading and block reading, the six searches, the category frame with its
// messages and resets, the quick lists, rights, and the hidden tools.
#include "loans/daftar_pinjaman.h"
#include "loans/dpelanggan_form.h"
#include "loans/periode_form.h"
#include "db/recordset.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/luang.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

namespace dpelanggan_test {
namespace {

using loans::CariPinjaman;
using loans::Dpelanggan;

// One active loan, flat, never transacted, nothing owed, unless the columns say otherwise.
void pinjaman(db::Connection& c, const QString& kode, const QVariantMap& lain = {}) {
    QVariantMap k{{"kode", kode},    {"nama", "Peminjam " + kode}, {"status2", "a"},       {"Status", "b"},
                  {"keterangan", "f"}, {"periode", "b"},           {"pinjaman", 0.0},      {"totalbunga", 0.0},
                  {"tgl_registrasi", "2024-01-05"}};
    for (auto it = lain.begin(); it != lain.end(); ++it) k[it.key()] = it.value();
    db::RecordSet(c, "pelanggan").add(k);
}

QStringList kode(const loans::BarisGrid& rows) {
    QStringList out;
    for (const auto& b : rows) out << b[1].toString();
    return out;
}

// The codes the grid holds, every block read.
QStringList kode_grid(Dpelanggan* d) {
    while (d->model->canFetchMore({})) d->model->fetchMore({});
    QStringList out;
    for (int i = 0; i < d->model->rowCount(); ++i) out << d->model->nilai(i, 1).toString();
    return out;
}

void tekan(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class DpelangganTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
    }
    void TearDown() override {
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    Dpelanggan* buka() {
        ui::forms().closeAll();
        return ui::forms().open_as<Dpelanggan>("Dpelanggan");
    }
    // Five active loans over two sectors, two account officers, both periods,
    // every billing mark, and one inactive loan.
    void enam_pinjaman() {
        conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo) VALUES ('P1', 'KREDIT USAHA', 'FLAT', 0, 0)");
        conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo) VALUES ('P2', 'FLAT', 'FLAT', 0, 0)");
        pinjaman(conn(), "L-001", {{"nama", "Siti O'Hara"}, {"perkiraan", "KREDIT USAHA"}, {"kontak", "DAGANG"},
                                   {"deskripsi", "PASAR"}, {"kode_sales", "S01"}, {"nama_sales", "ANDI"},
                                   {"kota", "A-0012"}, {"fax", "BPKB-77"}, {"status6", "y"},
                                   {"pinjaman", 1000000.10}, {"totalbunga", 50000.05}});
        pinjaman(conn(), "L-002", {{"perkiraan", "KREDIT USAHA"}, {"kontak", "TANI"}, {"kode_sales", "S02"},
                                   {"nama_sales", "BUDI"}, {"kota", "A-0100"}, {"fax", "SHM_1"}, {"status6", "n"},
                                   {"keterangan", "mn"}, {"periode", "m"}, {"pinjaman", 2500000.0}});
        pinjaman(conn(), "L-003", {{"perkiraan", "FLAT"}, {"kontak", "DAGANG"}, {"nama_sales", "ANDI"},
                                   {"kode_sales", "S01"}, {"keterangan", "XX"}, {"pinjaman", 300000.50},
                                   {"totalbunga", QVariant()}, {"tgl_registrasi", QVariant()}, {"status6", ""}});
        pinjaman(conn(), "l-004", {{"perkiraan", "FLAT"}, {"kontak", "TANI"}, {"deskripsi", "SAWAH"},
                                   {"nama_sales", "BUDI"}, {"kode_sales", "S02"}, {"keterangan", "an"},
                                   {"status6", "y"}, {"pinjaman", 120000.0}, {"totalbunga", 20000.333}});
        pinjaman(conn(), "L-005", {{"perkiraan", "KREDIT USAHA"}, {"kontak", "DAGANG"}, {"keterangan", "st"},
                                   {"nama_sales", "ANDI"}, {"kode_sales", "S01"}, {"pinjaman", 10.0},
                                   {"totalbunga", 2.5}, {"status6", "n"}});
        pinjaman(conn(), "L-900", {{"status2", "ta"}, {"perkiraan", "KREDIT USAHA"}, {"kontak", "DAGANG"},
                                   {"nama_sales", "ANDI"}, {"pinjaman", 9999.0}});
    }
};

TEST_F(DpelangganTest, TheFillShowsActiveLoansWithTheirColumnsTotalsAndCount) {
    enam_pinjaman();
    const loans::BarisGrid rows = loans::daftar_pinjaman(conn(), loans::saringan_aktif());
    ASSERT_EQ(kode(rows), (QStringList{"L-001", "L-002", "L-003", "l-004", "L-005"}));
    const struct {
        const char *nama, *tanggal, *avalis, *bunga, *pokok, *jenis;
    } harap[] = {
        {"Siti O'Hara", "05/01/2024", "ANDI", "50.000,05", "950.000,05", "FLAT"},
        {"Peminjam L-002", "05/01/2024", "BUDI", "0,00", "2.500.000,00", "EFEK"},
        {"Peminjam L-003", "", "ANDI", "", "", "XX"},  // null interest: both amounts empty
        {"Peminjam l-004", "05/01/2024", "BUDI", "20.000,33", "99.999,67", "ANUI"},
        {"Peminjam L-005", "05/01/2024", "ANDI", "2,50", "7,50", "ST"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const QVariantList& b = rows[i];
        ASSERT_EQ(b.size(), 8);
        EXPECT_FALSE(b[0].isValid());
        EXPECT_EQ(b[2].toString(), harap[i].nama) << i;
        EXPECT_EQ(b[3].toString(), harap[i].tanggal) << i;
        EXPECT_EQ(b[4].toString(), harap[i].avalis) << i;
        EXPECT_EQ(b[5].toString(), harap[i].bunga) << i;
        EXPECT_EQ(b[6].toString(), harap[i].pokok) << i;
        EXPECT_EQ(b[7].toString(), harap[i].jenis) << i;
    }
    for (const auto& [k, nama] : {std::pair{"RC", "RC"}, {"rc", "RC"}, {"MN", "EFEK"}, {"q", "q"}})
        EXPECT_EQ(loans::nama_metode(k), nama);

    // Shown cells: 50,000.05 + 0 + (empty) + 20,000.33 + 2.50 = 70,002.88;
    // 950,000.05 + 2,500,000.00 + (empty) + 99,999.67 + 7.50 = 3,550,007.22.
    auto* d = buka();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Daftar Peminjam");
    // The rows first; the count and totals of the whole list once the keys are idle.
    EXPECT_EQ(d->model->rowCount(), 5);
    for (const QLineEdit* t : {d->Text2, d->Text3, d->Text4}) EXPECT_EQ(t->text(), "");
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text2->text(), "70.002,88");
    EXPECT_EQ(d->Text3->text(), "3.550.007,22");
    EXPECT_EQ(d->Text4->text(), "5");
    EXPECT_EQ(d->model->headerData(1, Qt::Horizontal).toString(), "Kode ");
    EXPECT_EQ(d->model->headerData(6, Qt::Horizontal).toString(), "Sisa Pokok");
    EXPECT_TRUE(d->flexgrid->isColumnHidden(0));
    EXPECT_EQ(Dpelanggan::terbuka(), d);
    EXPECT_EQ(d->kode_terpilih(), "L-001");

    // The rows the print and the export take: amounts as shown, 0 for an empty cell.
    const auto tampil = d->baris_tampil();
    ASSERT_EQ(tampil.size(), 5u);
    EXPECT_EQ(tampil[3].kode, "l-004");
    EXPECT_EQ(tampil[3].bunga, 20000.33);
    EXPECT_EQ(tampil[3].pokok, 99999.67);
    EXPECT_EQ(tampil[2].bunga, 0.0);
    EXPECT_EQ(tampil[2].pokok, 0.0);

    // A loan set inactive elsewhere leaves at the next fill.
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'L-002'");
    d->isi_data2();
    EXPECT_EQ(d->Text4->text(), "") << "no figure of the list before";
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "4");
    EXPECT_EQ(d->Text3->text(), "1.050.007,22");
}

TEST_F(DpelangganTest, TheFiguresReadInStepsAreThoseOfTheWholeList) {
    enam_pinjaman();
    for (int i = 1; i <= 20; ++i)
        pinjaman(conn(), QStringLiteral("K%1").arg(i, 3, 10, QChar('0')),
                 {{"status2", i % 5 == 0 ? "ta" : "a"}, {"kontak", i % 2 ? "TANI" : "DAGANG"},
                  {"pinjaman", i * 100000.005}, {"totalbunga", i % 7 == 0 ? QVariant() : QVariant(i * 1000.125)}});
    conn().execute("DELETE FROM pelanggan WHERE kode IN ('L-002', 'K009', 'K020')");
    for (const db::Seleksi& s : {loans::saringan_aktif(), loans::saringan_cari(CariPinjaman::sektor, "tani")}) {
        const loans::RingkasanPinjaman harap = loans::ringkasan_pinjaman(conn(), s);
        for (const int per : {1, 3, db::kLangkahJumlah}) {
            db::JumlahBertahap j = loans::ringkasan_pinjaman_bertahap(s, per);
            j.habiskan(conn());
            const loans::RingkasanPinjaman r = loans::ringkasan_pinjaman(j);
            EXPECT_EQ(r.jumlah, harap.jumlah) << per;
            EXPECT_EQ(r.bunga, harap.bunga) << per;
            EXPECT_EQ(r.pokok, harap.pokok) << per;
        }
    }
    EXPECT_EQ(loans::ringkasan_pinjaman(conn(), loans::saringan_aktif()).jumlah, 19);
}

// A payment moved between two loans at another workstation between the
// steps, from a loan not read yet to one read already: the figures shown are
// those of one moment. Each step walks its own range of keys, not every
// active loan.
TEST_F(DpelangganTest, TheFiguresInStepsAreOfOneMomentWhileAnotherDeskSaves) {
    for (int i = 1; i <= 30; ++i)
        pinjaman(conn(), QStringLiteral("K%1").arg(i, 3, 10, QChar('0')), {{"pinjaman", 2000.5}, {"totalbunga", 100.0}});
    const db::Seleksi s = loans::saringan_aktif();
    std::unique_ptr<db::Connection> lain = test::buka_lagi(conn());
    db::JumlahBertahap j = loans::ringkasan_pinjaman_bertahap(s, 4);
    int pindah = 0;
    while (j.langkah(conn())) {
        if (pindah >= 3) continue;
        db::Transaction tx(*lain);
        lain->execute("UPDATE pelanggan SET pinjaman = pinjaman - 700, totalbunga = totalbunga - 40 WHERE kode = 'K030'");
        lain->execute("UPDATE pelanggan SET pinjaman = pinjaman + 700, totalbunga = totalbunga + 40 WHERE kode = 'K001'");
        tx.commit();
        ++pindah;
    }
    const loans::RingkasanPinjaman r = loans::ringkasan_pinjaman(j);
    EXPECT_EQ(r.jumlah, 30);
    EXPECT_EQ(r.bunga, 3000.0);
    EXPECT_EQ(r.pokok, 57015.0);
    EXPECT_GE(j.diulang(), 1);

    if (test::server_engine()) return;
    // The embedded planner's choice for a step: the key range, never the
    // activity alone (which would walk every active loan at each step).
    db::Seleksi rentang = s;
    rentang.dan("id > ? AND id <= ?", {0, 4});
    QStringList rencana;
    auto q = conn().query("EXPLAIN QUERY PLAN " + rentang.sql_tanpa_urut("COUNT(*)"), rentang.nilai());
    while (q.next()) rencana << q.text("detail");
    ASSERT_EQ(rencana.size(), 1);
    EXPECT_TRUE(rencana[0].contains(QRegularExpression("\\bid>\\? AND id<\\?"))) << rencana[0].toStdString();
}

TEST_F(DpelangganTest, ShadingAndEveryBlockOfALongList) {
    for (const int n : {0, 1, 2, 3, 600}) {
        conn().execute("DELETE FROM pelanggan");
        {
            db::Transaction tx(conn());
            for (int i = n; i >= 1; --i) pinjaman(conn(), QStringLiteral("K%1").arg(i, 4, 10, QChar('0')));
            tx.commit();
        }
        auto* d = buka();
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(n);
        ASSERT_TRUE(test::tunggu_kerja_luang(d));
        EXPECT_EQ(d->Text4->text(), QString::number(n));
        EXPECT_EQ(d->Text3->text(), "0,00");
        const QStringList semua = kode_grid(d);
        ASSERT_EQ(semua.size(), n) << "every block read once, none twice";
        for (int i = 0; i < n; ++i) EXPECT_EQ(semua[i], QStringLiteral("K%1").arg(i + 1, 4, 10, QChar('0')));
        // Rows counted from 1: the even ones below the smaller of n and 500.
        for (int r = 1; r <= n; ++r) {
            const bool harap = r % 2 == 0 && r <= std::min(n, 500) - 1;
            ASSERT_EQ(d->model->data(d->model->index(r - 1, 2), Qt::BackgroundRole).isValid(), harap) << r;
        }
    }
}

TEST_F(DpelangganTest, TheSixSearchesFindTheTextAnywhereInTheirField) {
    enam_pinjaman();
    pinjaman(conn(), "L-006", {{"fax", QVariant()}, {"kontak", QVariant()}});
    const struct {
        CariPinjaman kolom;
        const char* teks;
        QStringList harap;
    } cases[] = {
        {CariPinjaman::kode, " l-00 ", {"L-001", "L-002", "L-003", "l-004", "L-005", "L-006"}},
        {CariPinjaman::kode, "9", {}},  // the inactive loan is not listed
        {CariPinjaman::nama, "o'h", {"L-001"}},  // a quote is a plain character
        {CariPinjaman::avalis, "s02", {"L-002", "l-004"}},  // by the officer's code
        {CariPinjaman::avalis, "and", {"L-001", "L-003", "L-005"}},  // by the officer's name
        {CariPinjaman::anggota, "a-01", {"L-002"}},
        {CariPinjaman::jaminan, "BPKB", {"L-001"}},
        {CariPinjaman::jaminan, "M_1", {"L-002"}},  // `_` keeps its meaning: any one character
        {CariPinjaman::jaminan, "%", {"L-001", "L-002"}},  // `%` lists every loan with a collateral number
        {CariPinjaman::jaminan, "", {"L-001", "L-002"}},  // so does an empty text
        {CariPinjaman::sektor, "tani", {"L-002", "l-004"}},
    };
    for (const auto& c : cases) {
        const auto s = loans::saringan_cari(c.kolom, c.teks);
        EXPECT_EQ(kode(loans::daftar_pinjaman(conn(), s)), c.harap) << c.teks;
        EXPECT_EQ(loans::ringkasan_pinjaman(conn(), s).jumlah, c.harap.size()) << c.teks;
    }

    // Through the window: Enter on an option goes to the text; Enter in the
    // text searches, empty or not; a hit shows its own totals and closes the panel.
    auto* d = buka();
    ASSERT_NE(d, nullptr);
    d->Command7->click();
    EXPECT_FALSE(d->Frame4->isHidden());
    EXPECT_TRUE(d->Option1->isChecked());
    d->Option6->setChecked(true);
    d->Text1->setText("DAGANG");
    d->Text1->clear();
    EXPECT_FALSE(d->Command2->isEnabled());
    emit d->Text1->returnPressed();
    EXPECT_EQ(d->Text4->text(), "5") << "every loan with a sector";
    EXPECT_TRUE(d->Frame4->isHidden());
    d->Command7->click();
    d->Text1->setText("dagang");
    EXPECT_TRUE(d->Command2->isEnabled());
    d->Command2->click();
    // L-001, L-003 (empty cells), L-005: 50,000.05 + 2.50; 950,000.05 + 7.50.
    EXPECT_EQ(kode_grid(d), (QStringList{"L-001", "L-003", "L-005"}));
    EXPECT_EQ(d->Text2->text(), "50.002,55");
    EXPECT_EQ(d->Text3->text(), "950.007,55");
    EXPECT_EQ(d->Text4->text(), "3");
    EXPECT_EQ(d->baris_tampil().size(), 3u);
    // The same search at once after the whole list is filled again: the whole
    // list's figures, still being read, do not overwrite the search's.
    d->isi_data2();
    d->Command7->click();
    d->Text1->setText("dagang");
    d->Command2->click();
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "3");
    EXPECT_EQ(d->Text3->text(), "950.007,55");

    d->Command7->click();
    d->Text1->setText("nobody");
    d->Command2->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(kode_grid(d).size(), 3) << "the rows stay";
    EXPECT_EQ(d->Text2->text(), "50.002,55") << "so do the totals";
    EXPECT_EQ(d->Text4->text(), "3");
    EXPECT_FALSE(d->Frame4->isHidden());
    EXPECT_EQ(d->Text1->selectedText(), "nobody");

    d->Command8->click();
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "6");
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_TRUE(d->Frame4->isHidden());
    EXPECT_TRUE(d->Option7->isChecked());
}

TEST_F(DpelangganTest, TheCategoryFrameShowsTicksResetsAndReportsItsMessages) {
    enam_pinjaman();
    auto* d = buka();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->semua_dipilih());
    EXPECT_EQ(d->Combo1->count(), 2);
    EXPECT_EQ(d->Combo2->itemText(0), "DAGANG");
    EXPECT_EQ(d->Combo5->count(), 2) << "the sub-sectors of active loans, null left out";
    EXPECT_EQ(d->Combo3->count(), 2);
    for (QComboBox* c : {d->Combo1, d->Combo2, d->Combo5, d->Combo3, d->Combo4, d->Combo6})
        EXPECT_FALSE(c->isEnabled());

    // Avalis then Sektor ticked, Tagihan "YA": the active loans of ANDI in
    // DAGANG billed through payroll.
    d->chavalis->setChecked(true);
    EXPECT_FALSE(d->semua_dipilih());
    EXPECT_TRUE(d->Combo3->isEnabled());
    d->chsektor->setChecked(true);
    d->chtagih->setChecked(true);
    d->Combo6->setCurrentText("YA");
    EXPECT_EQ(d->jumlah_centang, 3);
    d->btntampil->click();
    EXPECT_EQ(kode_grid(d), QStringList{"L-001"});
    EXPECT_EQ(d->Text2->text(), "50.000,05");
    EXPECT_EQ(d->Text4->text(), "1");
    EXPECT_EQ(d->judul_kategori(), "DAGANG / ANDI / Tagihan YA");
    const loans::KategoriPinjaman k = d->kategori();
    EXPECT_EQ(k.per_periode, 'N');
    EXPECT_EQ(k.avalis, "ANDI");
    EXPECT_FALSE(k.produk.has_value());

    // "Tagihan" with "SEMUA" drops the loan with an empty mark.
    d->chsektor->setChecked(false);
    d->chavalis->setChecked(false);
    d->Combo6->setCurrentText("SEMUA");
    d->btntampil->click();
    EXPECT_EQ(kode_grid(d), (QStringList{"L-001", "L-002", "l-004", "L-005"}));
    EXPECT_EQ(d->judul_kategori(), "Tagihan SEMUA");

    // "Semua" restores the full list and keeps the caption.
    d->Option7->setChecked(true);
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "5");
    EXPECT_EQ(d->jumlah_centang, 0);
    EXPECT_FALSE(d->chtagih->isChecked());
    EXPECT_EQ(d->judul_kategori(), "Tagihan SEMUA");

    // "Sub Sektor" lets go of "Semua" too, so the ticked sub-sector is what shows.
    d->chsubsektor->setChecked(true);
    EXPECT_FALSE(d->semua_dipilih());
    d->Combo5->setCurrentText("SAWAH");
    d->btntampil->click();
    EXPECT_EQ(kode_grid(d), QStringList{"l-004"});

    // Ticked and unticked again: nothing ticked, "Semua" off.
    d->chsubsektor->setChecked(false);
    prompter_.clear();
    d->btntampil->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), " Ada kesalahan Proses ...");
    EXPECT_EQ(prompter_.last().icon, ui::Icon::Critical);
    EXPECT_EQ(kode_grid(d), QStringList{"l-004"}) << "the grid keeps what it showed";

    // A category without loans: the message, then the full list under "Semua".
    d->chjenis->setChecked(true);
    d->chperiode->setChecked(true);
    d->Combo1->setCurrentText("FLAT");
    d->Combo4->setCurrentText("MINGGUAN");
    d->btntampil->click();
    EXPECT_EQ(prompter_.lastText(), " Tidak Ada Data Pada Kategori Yang Anda Pilih ...");
    EXPECT_EQ(prompter_.last().icon, ui::Icon::Information);
    EXPECT_TRUE(d->semua_dipilih());
    EXPECT_FALSE(d->chjenis->isChecked());
    EXPECT_FALSE(d->chperiode->isChecked());
    EXPECT_FALSE(d->Combo1->isEnabled());
    EXPECT_EQ(d->jumlah_centang, 0);
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "5");
}

TEST_F(DpelangganTest, QuickListsFillAtOnceAndFollowTheirList) {
    enam_pinjaman();
    auto* d = buka();
    ASSERT_NE(d, nullptr);
    d->chtagih->setChecked(true);
    const int centang = d->jumlah_centang;

    // The arrows walk from "Semua" through the quick lists; the first is "Jenis".
    d->Option7->setFocus();
    tekan(d->Option7, Qt::Key_Down);
    EXPECT_TRUE(d->Option8->isChecked());
    EXPECT_TRUE(d->Combo1->isEnabled());
    EXPECT_FALSE(d->Combo2->isEnabled());
    // "KREDIT USAHA" names no method: the no-interest loans.
    EXPECT_EQ(d->Combo1->currentText(), "KREDIT USAHA");
    EXPECT_EQ(kode_grid(d), QStringList{"L-005"});
    d->Combo1->setCurrentText("FLAT");
    EXPECT_EQ(kode_grid(d), QStringList{"L-001"}) << "a product named like a method lists that method";

    tekan(d->Option7, Qt::Key_Down);
    EXPECT_TRUE(d->Option9->isChecked());
    EXPECT_EQ(kode_grid(d), (QStringList{"L-001", "L-003", "L-005"}));
    d->Combo2->setCurrentText("TANI");
    EXPECT_EQ(kode_grid(d), (QStringList{"L-002", "l-004"}));
    EXPECT_EQ(d->Text4->text(), "2");
    EXPECT_EQ(d->Text3->text(), "2.599.999,67");

    tekan(d->Option7, Qt::Key_Down);
    EXPECT_EQ(kode_grid(d), (QStringList{"L-001", "L-003", "L-005"})) << "Avalis ANDI";
    tekan(d->Option7, Qt::Key_Down);
    EXPECT_TRUE(d->Option11->isChecked());
    EXPECT_EQ(kode_grid(d).size(), 4) << "monthly loans";
    d->Combo4->setCurrentText("MINGGUAN");
    EXPECT_EQ(d->Text5->text(), "m");
    EXPECT_EQ(kode_grid(d), QStringList{"L-002"});
    EXPECT_EQ(d->jumlah_centang, centang);
    EXPECT_TRUE(d->judul_kategori().isEmpty());

    // Back to "Semua": the full list, the boxes cleared.
    tekan(d->Option7, Qt::Key_Down);
    EXPECT_TRUE(d->semua_dipilih());
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "5");
    EXPECT_FALSE(d->chtagih->isChecked());
    tekan(d->Option7, Qt::Key_Up);
    EXPECT_TRUE(d->Option11->isChecked());
}

TEST_F(DpelangganTest, ButtonsFollowRight14OfTheLoggedInUserNotTheFirstUserRow) {
    enam_pinjaman();
    for (const bool hak : {false, true}) {
        QString flag(68, QLatin1Char('1'));
        if (!hak) flag[13] = QLatin1Char('0');
        masuk("02", "KASIR", flag);
        conn().execute("UPDATE user1 SET Flag = ?", {hak ? QString(68, '0') : QString(68, '1')});
        auto* d = buka();
        ASSERT_NE(d, nullptr);
        for (QPushButton* b : {d->Command1, d->cmdkoreksi, d->cmdhapus}) EXPECT_EQ(b->isEnabled(), hak) << hak;
        int edit = 0;
        QObject::connect(d->cmdkoreksi, &QPushButton::clicked, [&] { ++edit; });
        emit d->flexgrid->doubleClicked(d->model->index(0, 1));
        EXPECT_EQ(edit, hak ? 1 : 0) << "the double-click edits only with the right";
    }
}

TEST_F(DpelangganTest, TitleShowsTheToolsAndTheInactiveBorrowersOpenByName) {
    auto* d = buka();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text(), "0");
    EXPECT_EQ(d->Text2->text(), "0,00");
    for (QWidget* w : std::initializer_list<QWidget*>{d->Command9, d->Command12, d->Command10, d->Label6, d->Command5})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    QMouseEvent klik(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(d->Label2, &klik);
    EXPECT_FALSE(d->Command9->isHidden());
    EXPECT_FALSE(d->Command12->isHidden());
    EXPECT_FALSE(d->Label6->isHidden());
    EXPECT_TRUE(d->Command10->isHidden());

    d->cmdkeluar->click();
    EXPECT_NE(ui::forms().existing("PLGTA"), nullptr);
}

}  // namespace

namespace {

// The print, the period panel and the simulation hang on the list's buttons.
TEST_F(DpelangganTest, PrintQuestionLeadsToTheCurrentPrintOrThePeriodPanel) {
    enam_pinjaman();
    Dpelanggan* d = buka();

    prompter_.answers = {false};
    d->Command11->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Saldo Pinjaman"});
    // Every row of the list; each total is principal plus interest, the
    // amount lent, except L-003 whose empty interest leaves both cells empty.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report").toInt(), 5);
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT SUM(n4) FROM temp_report").toDouble(),
                     1000000.10 + 2500000.0 + 120000.0 + 10.0);
    EXPECT_EQ(d->kategori().per_periode, 'N');

    prompter_.answers = {true};
    d->Command11->click();
    EXPECT_EQ(d->kategori().per_periode, 'Y');
    EXPECT_FALSE(d->Frame4->isHidden());
    EXPECT_FALSE(d->slot_periode->isHidden());
    emit d->Frame3->batal();
    EXPECT_TRUE(d->Frame4->isHidden());
    EXPECT_TRUE(d->Option7->isChecked());

    prompter_.clear();
    d->flexgrid->setCurrentIndex(QModelIndex());
    d->Command6->click();
    ASSERT_FALSE(prompter_.shown.empty());
    EXPECT_EQ(prompter_.last().text, " Simulasi tidak bisa di tampilkan ... ");
}

}  // namespace

namespace {

TEST_F(DpelangganTest, EntryEditAndDeleteHangOnTheListButtons) {
    enam_pinjaman();
    Dpelanggan* d = buka();
    ASSERT_TRUE(d->cmdkoreksi->isEnabled());
    d->flexgrid->setCurrentIndex(d->model->index(1, 1));
    ASSERT_EQ(d->kode_terpilih(), "L-002");
    d->cmdkoreksi->click();
    EXPECT_NE(ui::forms().existing("Isipelanggan"), nullptr);
    ui::forms().existing("Isipelanggan")->close();

    // L-003 was never transacted: it goes, and the list refills without it.
    d->flexgrid->setCurrentIndex(d->model->index(2, 1));
    ASSERT_EQ(d->kode_terpilih(), "L-003");
    prompter_.answers = {true};
    d->cmdhapus->click();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan WHERE kode = 'L-003'").toInt(), 0);
    EXPECT_EQ(kode_grid(d), QStringList({"L-001", "L-002", "l-004", "L-005"}));
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text4->text().trimmed(), "4");

    conn().execute("DELETE FROM produk");
    prompter_.clear();
    d->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Produk Pinjaman Belum Ada. Harus Diisi Dulu !");
    const QWidget* f = ui::forms().existing("Isipelanggan");
    EXPECT_TRUE(f == nullptr || f->isHidden());
}

}  // namespace
}  // namespace dpelanggan_test
