// The ledger card against figures worked by hand on a small journal: the
// opening balance before the period, the lines listed, the totals, movement
// and closing in the account's normal sense; the journal detail's whole
// totals; the print's movement and balance column; the workbook read back;
// the form's rebuilds.
#include "core/format.h"
#include "core/uang.h"
#include "ledger/report/registry.h"
#include "reports/bbantu.h"
#include "reports/bbantu_form.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/xlsx.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QApplication>

namespace bbantu_test {
namespace {

using namespace reports;

class KartuBantuTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("06.100", "BIAYA", 0, "Alat Tulis")
            .laba("03.900");
        const auto j = [&](const char* nomor, QDate t, const char* d, const char* k, double x) {
            test::Jurnal(conn(), nomor, t).debet(d, x).kredit(k, x).ref(QStringLiteral("R-") + nomor).keterangan("Ket " + QString(nomor)).catat();
        };
        j("J1", {2024, 2, 28}, "01.100", "02.100", 1000000);
        j("J2", {2024, 3, 1}, "01.100", "04.100", 250000.50);
        j("J3", {2024, 3, 15}, "06.100", "01.100", 75000.25);
        j("J4", {2024, 3, 15}, "02.100", "01.100", 300000);
        j("J5", {2024, 3, 31}, "01.100", "02.100", 10000);
        j("J6", {2024, 4, 1}, "01.100", "02.100", 5);
        // A line whose journal has no header.
        conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                       "VALUES ('X1', '2024-03-10', '01.100', '-', 999, 0, 0)");
    }
};

QStringList nomor(const KartuBukuBantu& k) {
    QStringList out;
    for (const QVariantList& b : k.baris) out << b[0].toString();
    return out;
}

TEST_F(KartuBantuTest, CardFiguresInTheNormalSense) {
    struct Kasus {
        const char* akun;
        QDate dari, sampai;
        qint64 awal, debet, kredit, mutasi, akhir;  // cents
        QStringList nomor;
    };
    const Kasus kasus[] = {
        // Kas in March: opened by J1; J2 on the first day, J3 and J4 on one
        // date in the order written, J5 on the last day; X1 has no header.
        // 260,000.50 in, 375,000.25 out: -114,999.75, closing 885,000.25.
        {"01.100", {2024, 3, 1}, {2024, 3, 31}, 100000000, 26000050, 37500025, -11499975, 88500025,
         {"J2", "J3", "J4", "J5"}},
        // April opens with X1 too: 1,000,000 + 250,000.50 + 999 - 75,000.25
        // - 300,000 + 10,000 = 885,999.25.
        {"01.100", {2024, 4, 1}, {2024, 4, 30}, 88599925, 500, 0, 500, 88600425, {"J6"}},
        // Savings (credit-normal): more credit in February, more debit in March.
        {"02.100", {2024, 2, 1}, {2024, 2, 29}, 0, 0, 100000000, 100000000, 100000000, {"J1"}},
        {"02.100", {2024, 3, 1}, {2024, 3, 31}, 100000000, 30000000, 1000000, -29000000, 71000000, {"J4", "J5"}},
        // Expenses (debit-normal) with more on their own side.
        {"06.100", {2024, 1, 1}, {2024, 12, 31}, 0, 7500025, 0, 7500025, 7500025, {"J3"}},
        // No line in the period beside a balance: zeros throughout.
        {"01.100", {2024, 5, 1}, {2024, 5, 31}, 0, 0, 0, 0, 0, {}},
        // A start after the end, and no account.
        {"01.100", {2024, 3, 31}, {2024, 3, 1}, 0, 0, 0, 0, 0, {}},
        {"", {2024, 1, 1}, {2024, 12, 31}, 0, 0, 0, 0, 0, {}},
    };
    for (const Kasus& c : kasus) {
        SCOPED_TRACE(std::string(c.akun) + " " + c.dari.toString(Qt::ISODate).toStdString());
        const KartuBukuBantu k = isi_data(conn(), c.akun, c.dari, c.sampai);
        EXPECT_EQ(nomor(k), c.nomor);
        EXPECT_EQ(k.saldo_awal, c.awal);
        EXPECT_EQ(k.debet, c.debet);
        EXPECT_EQ(k.kredit, c.kredit);
        EXPECT_EQ(k.mutasi, c.mutasi);
        EXPECT_EQ(k.saldo_akhir, c.akhir);
    }
}

TEST_F(KartuBantuTest, ListedRowsCarryTheHeaderAndKeepNulls) {
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                   "VALUES ('J2', '2024-03-01', '01.100', '-', NULL, 7, 0)");
    const KartuBukuBantu k = isi_data(conn(), "01.100", {2024, 3, 1}, {2024, 3, 2});
    ASSERT_EQ(k.baris.size(), 2u);
    EXPECT_EQ(k.baris[0], (QVariantList{"J2", "2024-03-01", "R-J2", "Ket J2", 250000.5, 0.0}));
    EXPECT_TRUE(k.baris[1][4].isNull());
    EXPECT_EQ(k.baris[1][5].toDouble(), 7.0);
    EXPECT_EQ(k.debet, 25000050);
    EXPECT_EQ(k.kredit, 700);
}

TEST_F(KartuBantuTest, JournalDetailTotalsRoundEachAdditionToWholeRupiah) {
    // 300 lines: 299 debits of 0.50 and one credit of 149.50. Each addition
    // rounds halves to even: 0 + 0.50 -> 0 every time; 149.50 -> 150.
    test::Jurnal besar(conn(), "J300", {2024, 3, 20});
    for (int i = 0; i < 299; ++i) besar.debet("06.100", 0.5);
    besar.kredit("01.100", 149.5).catat();
    const DetailJurnal d = detail_jurnal(conn(), "J300", "2024-03-20");
    EXPECT_EQ(d.baris.size(), 300u);
    EXPECT_EQ(d.debet, 0);
    EXPECT_EQ(d.kredit, 150);

    // Beyond the 32-bit range the totals go on.
    test::Jurnal(conn(), "JBESAR", {2024, 3, 20}).debet("01.100", 3000000000.5).debet("01.100", 1.5)
        .kredit("02.100", 3000000002.0).catat();
    const DetailJurnal b = detail_jurnal(conn(), "JBESAR", "2024-03-20");
    EXPECT_EQ(b.debet, 3000000002);  // 3,000,000,000.50 -> ...000; + 1.50 -> ...001.50 -> ...002
    EXPECT_EQ(b.kredit, 3000000002);

    EXPECT_EQ(tambah_bulat(0, 2.5), 2);
    EXPECT_EQ(tambah_bulat(0, 3.5), 4);
    EXPECT_EQ(tambah_bulat(0, -2.5), -2);
    EXPECT_EQ(tambah_bulat(1, 0.49), 1);
    EXPECT_TRUE(detail_jurnal(conn(), "TIDAKADA", "2024-03-20").baris.empty());
}

ledger::report::Parameter cetak(const char* akun, bool saldo) {
    return {{"perkiraan", akun}, {"nama", "Simpanan"}, {"dari", "2024-03-01"}, {"sampai", "2024-03-31"},
            {"saldo_awal", "1.000.000,00"}, {"saldo_akhir", "710.000,00"}, {"saldo", saldo}};
}

TEST_F(KartuBantuTest, PrintAddsDebitsLessCreditsAndShowsTheBalanceOnlyOnYes) {
    const auto rekam = [&](bool saldo) {
        return ledger::report::buat_laporan("rdbbantu", conn(), cetak("02.100", saldo)).rekam();
    };
    const auto ya = rekam(true), tidak = rekam(false);
    // Savings in March: debit 300,000 and credit 10,000; the print's movement
    // is 290,000 where the card shows -290,000.
    EXPECT_EQ(ya.teks(0, "Function3"), core::format_angka(290000, ledger::report::kFormatKurung));
    EXPECT_EQ(ya.teks(0, "Function1"), core::format_angka(300000));
    EXPECT_EQ(ya.teks(0, "Function2"), core::format_angka(10000));
    EXPECT_EQ(ya.teks(0, "Label26"), "1.000.000,00");
    EXPECT_EQ(ya.teks(0, "Label27"), "710.000,00");
    EXPECT_EQ(ya.teks(0, "Label16"), "02.100");
    EXPECT_EQ(ya.teks(0, "Label6"), "01/03/2024");
    EXPECT_EQ(ya.teks(0, "labelsiapttd"), tidak.teks(0, "labelsiapttd"));
    int saldo_ya = 0, saldo_tidak = 0;
    for (const auto& b : ya.halaman[0]) saldo_ya += b.nama == "Text2";
    for (const auto& b : tidak.halaman[0]) saldo_tidak += b.nama == "Text2";
    EXPECT_EQ(saldo_ya, 2);
    EXPECT_EQ(saldo_tidak, 0);
    // No headerless line in the print either.
    const auto d = ledger::report::buat_laporan("rdbbantu", conn(), cetak("01.100", true)).data();
    EXPECT_EQ(d.baris(), 4);
}

// Numbers repeat (the counter runs from 00001 again after 99999): two
// journals GL1 in January, 100,000 on the 5th and 40,000 on the 20th, both
// into cash. The card lists each line once, under its own journal: 2 rows,
// debits 140,000, opening 0 and closing 140,000, as the account holds. Under
// every header of its number it would show 4 rows and close at 280,000. A
// row's journal detail is the journal of its day: 40,000 each side on the
// 20th.
TEST_F(KartuBantuTest, EachLineOnceUnderTheJournalOfItsDay) {
    test::Jurnal(conn(), "GL1", {2024, 1, 5}).debet("01.100", 100000).kredit("02.100", 100000).catat();
    test::Jurnal(conn(), "GL1", {2024, 1, 20}).debet("01.100", 40000).kredit("02.100", 40000).catat();
    const QDate dari(2024, 1, 1), sampai(2024, 1, 31);
    for (const KartuBukuBantu& k : {isi_data(conn(), "01.100", dari, sampai), ringkasan_kartu(conn(), "01.100", dari, sampai)}) {
        EXPECT_EQ(k.debet, 14000000);
        EXPECT_EQ(k.kredit, 0);
        EXPECT_EQ(k.saldo_awal, 0);
        EXPECT_EQ(k.saldo_akhir, 14000000);
    }
    EXPECT_EQ(nomor(isi_data(conn(), "01.100", dari, sampai)), QStringList({"GL1", "GL1"}));
    // Read a line at a time, as the list scrolls.
    std::vector<QVariantList> blok;
    for (;;) {
        const auto b = blok_kartu(conn(), "01.100", dari, sampai, blok.empty() ? nullptr : &blok.back(), 1);
        if (b.empty()) break;
        blok.insert(blok.end(), b.begin(), b.end());
    }
    ASSERT_EQ(blok.size(), 2u);
    EXPECT_EQ(blok[1][4].toDouble(), 40000);
    auto p = cetak("01.100", true);
    p["dari"] = "2024-01-01";
    p["sampai"] = "2024-01-31";
    EXPECT_EQ(ledger::report::buat_laporan("rdbbantu", conn(), p).data().baris(), 2);

    const DetailJurnal d = detail_jurnal(conn(), "GL1", "2024-01-20");
    EXPECT_EQ(d.baris.size(), 2u);
    EXPECT_EQ(d.debet, 40000);
    // The form's detail follows the row's own journal.
    auto* f = Bbantu::buka("01.100", "Kas");
    ASSERT_NE(f, nullptr);
    f->DTPicker2->setDate(dari);
    f->DTPicker1->setDate(sampai);
    f->Command2->click();
    ASSERT_EQ(f->daftar->jumlah(), 2);
    EXPECT_EQ(f->TxtSalAkhir->text(), core::format_angka(140000));
    f->tampil_jurnal(f->daftar->index(1, 0));
    EXPECT_EQ(f->detail->jumlah(), 2);
    EXPECT_EQ(f->txtdebet2->text(), core::format_angka(40000));
    f->close();
}

TEST_F(KartuBantuTest, WorkbookCarriesTheRunningBalance) {
    const KartuBukuBantu k = isi_data(conn(), "01.100", {2024, 3, 1}, {2024, 3, 31});
    const QString path = this->path("kartu.xlsx");
    ledger::report::tulis_workbook(path, lembar_bbantu(k, "01.100", "Kas", "01/03/2024", "31/03/2024"));
    const test::LembarXlsx l = test::baca_xlsx(path);
    const auto sel = [&](const char* ref) {
        const auto it = l.sel.find(ref);
        return it == l.sel.end() ? test::SelXlsx{} : it->second;
    };
    EXPECT_EQ(sel("A1").isi, "Akun Perkiraan");
    EXPECT_EQ(sel("B1").isi, "01.100 | Kas");
    EXPECT_EQ(sel("B2").isi, "Dari 01/03/2024 Sampai 31/03/2024");
    EXPECT_EQ(sel("F3").isi, "Saldo Awal");
    EXPECT_TRUE(sel("G3").angka);
    EXPECT_DOUBLE_EQ(sel("G3").isi.toDouble(), 1000000);
    EXPECT_EQ(sel("A4").isi, "No. Jurnal");
    EXPECT_EQ(sel("G4").isi, "Saldo");
    EXPECT_EQ(sel("A5").isi, "J2");
    EXPECT_FALSE(sel("A5").angka);
    EXPECT_EQ(sel("B5").isi, "01/03/2024");
    const double berjalan[] = {1250000.5, 1175000.25, 875000.25, 885000.25};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(sel(QStringLiteral("G%1").arg(5 + i).toLatin1().constData()).isi.toDouble(), berjalan[i]);
    EXPECT_DOUBLE_EQ(sel("E9").isi.toDouble(), 260000.5);
    EXPECT_DOUBLE_EQ(sel("F9").isi.toDouble(), 375000.25);
    EXPECT_EQ(sel("F10").isi, "Mutasi");
    EXPECT_DOUBLE_EQ(sel("G10").isi.toDouble(), -114999.75);
    EXPECT_EQ(sel("F11").isi, "Saldo Akhir");
    EXPECT_DOUBLE_EQ(sel("G11").isi.toDouble(), 885000.25);
    EXPECT_NEAR(l.lebar.at(4), 60, 1);
}

TEST_F(KartuBantuTest, FormRebuildsOnTheCodeAndOnTampilkanOnly) {
    auto* f = Bbantu::buka("01.100", "Kas");
    ASSERT_NE(f, nullptr);
    // Today (15 March) only: J3 and J4.
    EXPECT_EQ(f->daftar->jumlah(), 2);
    EXPECT_EQ(f->txtnama->text(), "Kas");
    EXPECT_TRUE(f->CmdCetak->isEnabled());

    f->DTPicker2->setDate({2024, 3, 1});
    f->DTPicker1->setDate({2024, 3, 31});
    EXPECT_EQ(f->Text6->text(), "01/03/2024");
    EXPECT_EQ(f->daftar->jumlah(), 2);  // not rebuilt yet
    f->Command2->click();
    EXPECT_EQ(f->daftar->jumlah(), 4);
    EXPECT_EQ(f->txtSalAwal->text(), core::format_angka(1000000));
    EXPECT_EQ(f->txtsaldo->text(), core::format_angka(-114999.75));
    EXPECT_EQ(f->TxtSalAkhir->text(), core::format_angka(885000.25));

    // A click on nothing does nothing; on J3 its two lines and whole totals.
    f->tampil_jurnal({});
    EXPECT_EQ(f->detail->jumlah(), 0);
    f->tampil_jurnal(f->daftar->index(1, 0));
    EXPECT_EQ(f->detail->jumlah(), 2);
    EXPECT_EQ(f->txtdebet2->text(), core::format_angka(75000));
    EXPECT_EQ(f->txtkredit2->text(), core::format_angka(75000));

    // Sorting the amounts by value: 10,000 before 75,000.25 and 250,000.50.
    f->ListView1->sortByColumn(4, Qt::AscendingOrder);
    EXPECT_EQ(f->daftar->nilai(3, 0).toString(), "J2");

    f->txtkode->setText("02.100");
    EXPECT_EQ(f->daftar->jumlah(), 2);
    f->txtkode->setText("");
    EXPECT_EQ(f->daftar->jumlah(), 0);
    EXPECT_EQ(f->txtSalAwal->text(), core::format_angka(0));
    f->close();
}

// A card longer than a block opens on its first block and reads the rest as
// its list is scrolled: scrolled to its foot again and again it shows every
// line once, in the card's order (a line whose number a header of another
// day carries too under its own only, a date stored with a time in its
// place); its figures are the whole card's from the start.
TEST_F(KartuBantuTest, ACardLongerThanABlockIsReadAsItIsScrolled) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 700; ++i) {
            const QString nomor = QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString tgl = QDate(2024, 3, 1 + (i * 7) % 31).toString(Qt::ISODate) +
                                (i == 300 ? QStringLiteral(" 10:30:00") : QString());
            conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) VALUES (?, ?, ?, ?, ?)",
                           {nomor, tgl, "R-" + nomor, "Ket " + nomor, 1000 + i});
            conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                           "VALUES (?, ?, '01.100', '-', ?, ?, 0)",
                           {nomor, tgl, i % 3 ? 1000.25 + i : 0.0, i % 3 ? 0.0 : 500.5 + i});
        }
        conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                       "VALUES ('K0100', '2024-03-09', 'R-lagi', 'Ket lagi', 0)");
        tx.commit();
    }
    const KartuBukuBantu k = isi_data(conn(), "01.100", {2024, 3, 1}, {2024, 3, 31});
    ASSERT_EQ(k.baris.size(), 4u + 700u);

    auto* f = Bbantu::buka("01.100", "Kas");
    ASSERT_NE(f, nullptr);
    f->resize(1100, 700);
    f->show();
    f->DTPicker2->setDate({2024, 3, 1});
    f->DTPicker1->setDate({2024, 3, 31});
    f->Command2->click();
    QCoreApplication::processEvents();
    EXPECT_LT(size_t(f->daftar->jumlah()), k.baris.size()) << "the whole card was read to open the list";
    EXPECT_GT(f->daftar->jumlah(), 30) << "a screenful at least";
    EXPECT_EQ(f->txtSalAwal->text(), core::format_angka(core::dari_sen(k.saldo_awal)));
    EXPECT_EQ(f->txtdebet->text(), core::format_angka(core::dari_sen(k.debet)));
    EXPECT_EQ(f->txtkredit->text(), core::format_angka(core::dari_sen(k.kredit)));
    EXPECT_EQ(f->txtsaldo->text(), core::format_angka(core::dari_sen(k.mutasi)));
    EXPECT_EQ(f->TxtSalAkhir->text(), core::format_angka(core::dari_sen(k.saldo_akhir)));

    QScrollBar* bar = f->ListView1->verticalScrollBar();
    for (int i = 0; i < 10 && f->daftar->canFetchMore({}); ++i) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(f->daftar->canFetchMore({}));
    ASSERT_EQ(size_t(f->daftar->jumlah()), k.baris.size());
    for (int r = 0; r < f->daftar->jumlah(); ++r) {
        const QVariantList* b = f->daftar->baris(r);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->mid(0, 6), k.baris[size_t(r)]) << r;
    }
    f->close();
}

}  // namespace
}  // namespace bbantu_test
