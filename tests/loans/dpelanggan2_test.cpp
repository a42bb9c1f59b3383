// The loan picker: its list and search, its three modes with a test callback,
// the refusals that keep it open, and the loan card report it previews.
#include "core/setelan.h"
#include "loans/dpelanggan2_form.h"
#include "loans/kpinjaman.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"

#include "../savings/pratinjau.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace dpelanggan2_test {
namespace {

// An instalment line of the loan's card, as the desk writes one.
test::KartuPinjaman kartu(const char* kode, const char* nama, const char* tanggal, const char* nomor) {
    // The line is returned unsaved: both garis helpers still add the amounts and status, then call
    // simpan(). Until that call no row exists for the picker or report to read.
    test::KartuPinjaman k(core::db(), kode);
    k.set("nama_pelanggan", nama).tanggal(tanggal).nomor(nomor).set("keterangan", "ANGSURAN").set("ke", 1);
    return k;
}

using loans::Dpelanggan2;
using Mode = loans::Dpelanggan2::Mode;
using test::tutup_pratinjau;

// sendEvent delivers the key synchronously and takes no ownership, so the event can live on the
// stack and its effect can be checked on the next line.
void kirim(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Each test starts logged in with four loans, of which P-03 is inactive, and with no card lines. A
// test that needs a line writes it through garis.
class Dpelanggan2Test : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // Code, name, status2 and keterangan. P-02 is written before P-01 so that code order
        // differs from insertion order, and P-03 carries "ta" so that a list of active loans holds
        // three of the four.
        const char* const rows[][4] = {
            {"P-02", "Budi", "a", "an"}, {"P-01", "Siti", "a", "f"}, {"P-03", "Tono", "ta", "f"}, {"P-04", "Dewi", "a", "f"},
        };
        for (const auto& r : rows)
            test::Pinjaman(conn(), r[0])
                .nama(r[1])
                .status2(r[2])
                .set("keterangan", r[3])
                .set("batas_kredit", 1200000)
                .set("bunga", 2)
                .set("waktu", 12)
                .pinjaman(1200000)
                .periode("b")
                .set("tgl_registrasi", "2024-01-15")
                .perkiraan("Produk")
                .set("kodes", "")
                .simpan();
    }
    // The preview and the picker go first, while the fixture's database is still up; the base
    // TearDown must come last.
    void TearDown() override {
        tutup_pratinjau();
        if (QWidget* p = ui::forms().existing("Dpelanggan2")) p->close();
        // No event loop runs between tests, so pending deleteLater calls are carried out here by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // Pending deletions are delivered first, so a picker already closed does not count as open.
    // Once this returns false, a Dpelanggan2 pointer held by the test may dangle and must not be
    // used.
    static bool terbuka() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ui::forms().existing("Dpelanggan2") != nullptr;
    }
    void garis(const char* kode, const char* nomor, const char* status, double debet, double kredit, double sisa) {
        kartu(kode, "Budi", "2024-02-15", nomor)
            .debet(debet)
            .kredit(kredit)
            .set("sisa", sisa)
            .pokok(0)
            .bunga(0)
            .status(status)
            .simpan();
    }
};

TEST_F(Dpelanggan2Test, TransactionModeHandsTheLoadedLoanToTheCaller) {
    std::vector<loans::MuatTransaksi> dapat;
    // std::get throws if the variant holds another alternative, so this also checks that
    // transaction mode hands over a MuatTransaksi. The vector is captured by reference and has to
    // outlive the picker.
    Dpelanggan2* p = Dpelanggan2::buka(Mode::Transaksi, [&](const Dpelanggan2::Muatan& m) {
        dapat.push_back(std::get<loans::MuatTransaksi>(m));
    });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Pilih Peminjam");
    // isVisibleTo(p) asks whether the button would show if p were shown, so the check does not
    // depend on the window itself being on screen.
    EXPECT_TRUE(p->Command2->isVisibleTo(p));
    for (QPushButton* b : {p->cmdpilih2, p->Command6}) EXPECT_FALSE(b->isVisibleTo(p));
    EXPECT_EQ(p->model->jumlah(), 3) << "active loans only";
    EXPECT_EQ(p->Text1->text(), "P-01") << "code order, the first row picked";

    p->flexgrid->setFocus();
    kirim(p->flexgrid, Qt::Key_Down);
    EXPECT_EQ(p->Text1->text(), "P-02");
    EXPECT_EQ(p->Text2->text(), "Budi");
    kirim(p->flexgrid, Qt::Key_Return);
    ASSERT_EQ(dapat.size(), 1u);
    EXPECT_EQ(dapat[0].txtkodep, "P-02");
    // P-02 is the one loan seeded with "an"; the caller receives the method's full name, not the
    // stored mark.
    EXPECT_EQ(dapat[0].TJEnis, QString("ANUITAS"));
    EXPECT_FALSE(terbuka());
}

TEST_F(Dpelanggan2Test, ASplitRefusalKeepsThePickerOpen) {
    // The product's name equals the perkiraan of the seeded loans, which ties them to it. It is
    // saved without a savings link, the case refused once the split switch is on.
    test::Produk(conn(), "PJ", "Produk").jenis("FLAT").bunga(10).simpan();
    core::simpan_saklar(conn(), "split", true);
    bool dipanggil = false;
    Dpelanggan2* p = Dpelanggan2::buka(Mode::Transaksi, [&](const Dpelanggan2::Muatan&) { dipanggil = true; });
    p->Command2->click();
    EXPECT_EQ(prompter_.lastText(), "Link Simpanan Pinjaman tidak ditemukan");
    EXPECT_FALSE(dipanggil);
    EXPECT_TRUE(terbuka());
    EXPECT_EQ(p->Text1->text(), "P-01") << "the list and the picked loan stay";
}

TEST_F(Dpelanggan2Test, CardModeComesFirstAndRefusesALoanWithoutLines) {
    QStringList urutan;
    Dpelanggan2* p = Dpelanggan2::buka(Mode::Transaksi, [&](const Dpelanggan2::Muatan&) { urutan << "transaksi"; });
    // Opening again while the picker is up adds a mode to the same window: p, from the first call,
    // now shows both buttons. With both callbacks set, a double-click goes to the card one.
    Dpelanggan2::buka(Mode::Kartu, [&](const Dpelanggan2::Muatan& m) {
        urutan << "kartu " + std::get<loans::MuatKartu>(m).txtkode;
    });
    EXPECT_TRUE(p->Command2->isVisibleTo(p));
    EXPECT_TRUE(p->cmdpilih2->isVisibleTo(p));
    emit p->flexgrid->doubleClicked(p->model->index(0, 1));
    EXPECT_EQ(prompter_.lastText(), "Belum ada data Pinjaman!");
    EXPECT_EQ(prompter_.last().title, "PESAN");
    EXPECT_TRUE(urutan.isEmpty());
    EXPECT_TRUE(terbuka());

    // One line on the card is enough: the same double-click that was refused above now reaches the
    // callback and closes the picker.
    garis("P-01", "RN1", "b", 1200000, 0, 1200000);
    emit p->flexgrid->doubleClicked(p->model->index(0, 1));
    EXPECT_EQ(urutan, QStringList{"kartu P-01"});
    EXPECT_FALSE(terbuka());
}

TEST_F(Dpelanggan2Test, SearchKeepsTheListOnAMissAndPicksTheFirstHit) {
    Dpelanggan2* p = Dpelanggan2::buka(Mode::Transaksi, [](const Dpelanggan2::Muatan&) {});
    EXPECT_FALSE(p->Command3->isEnabled());
    p->Text3->setText("zzz");
    EXPECT_TRUE(p->Command3->isEnabled());
    // Moves off the first row, so that a miss which reset the pick to P-01 would be noticed.
    kirim(p->flexgrid, Qt::Key_Down);
    p->Command3->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(p->model->jumlah(), 3);
    EXPECT_EQ(p->Text1->text(), "P-02") << "the picked loan stays";

    // The blanks around the text and its case do not matter: " DEWI " finds Dewi, P-04.
    p->Text3->setText(" DEWI ");
    emit p->Text3->returnPressed();
    ASSERT_EQ(p->model->jumlah(), 1);
    EXPECT_EQ(p->model->columnCount(), 3);
    EXPECT_EQ(p->Text1->text(), "P-04");

    p->Text3->clear();
    EXPECT_FALSE(p->Command3->isEnabled());
    emit p->Text3->returnPressed();  // Enter searches even when empty: every active loan
    EXPECT_EQ(p->model->jumlah(), 3);
}

TEST_F(Dpelanggan2Test, APickOnAnEmptyListDoesNothing) {
    // Must run before buka, which fills the list on opening.
    conn().execute("UPDATE pelanggan SET status2 = 'ta'");
    bool dipanggil = false;
    Dpelanggan2* p = Dpelanggan2::buka(Mode::Transaksi, [&](const Dpelanggan2::Muatan&) { dipanggil = true; });
    EXPECT_EQ(p->Text1->text(), "");
    p->Command2->click();
    kirim(p->flexgrid, Qt::Key_Return);
    EXPECT_FALSE(dipanggil);
    EXPECT_TRUE(terbuka());
    p->cmdkeluar->click();
    EXPECT_FALSE(terbuka());
}

TEST_F(Dpelanggan2Test, ReportModeRunsFromItsButtonOnly) {
    Dpelanggan2* p = Dpelanggan2::buka(Mode::Laporan);
    EXPECT_TRUE(p->Command6->isVisibleTo(p));
    // Row 1 is P-02 in code order. In this mode the double-click and Enter bring no message and no
    // preview, yet P-02 ends up as the picked loan.
    emit p->flexgrid->doubleClicked(p->model->index(1, 1));
    kirim(p->flexgrid, Qt::Key_Return);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(tutup_pratinjau(), 0);
    EXPECT_TRUE(terbuka());
    EXPECT_EQ(p->Text1->text(), "P-02");

    p->Command6->click();
    EXPECT_EQ(prompter_.lastText(), "Belum ada data !");
    EXPECT_TRUE(terbuka());

    garis("P-02", "RN1", "h", 0, 5000, 5000);  // a reversed line is on the report
    p->Command6->click();
    QStringList judul;
    // tutup_pratinjau returns how many previews it closed and collects their titles, so this
    // proves exactly one report was opened.
    EXPECT_EQ(tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Kartu Pinjaman"});
    EXPECT_FALSE(terbuka());
}

class KPinjamanTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk();
    }
    // The date is the same for every line, so it cannot decide their order; the explicit id tells
    // them apart.
    void garis(const char* kode, int id, const char* nomor, const char* status, double debet, double kredit,
               double sisa) {
        kartu(kode, "Dewi Lestari", "2024-03-20", nomor)
            .set("id", id)
            .debet(debet)
            .kredit(kredit)
            .set("sisa", sisa)
            .status(status)
            .simpan();
    }
};

TEST_F(KPinjamanTest, EveryLineOldestFirstUnderTheLoansTerms) {
    // Written out of number order; one reversed, one of another loan.
    garis("01.0003", 1, "RN3", "b", 10000000, 0, 10000000);
    // The balance is 10,000,000 - 888,487.89 = 9,111,512.11. Each payment here is taken from the
    // full loan, not from the line before.
    garis("01.0003", 2, "RN1", "h", 0, 888487.89, 9111512.11);
    garis("01.0001", 3, "RN9", "b", 7000, 0, 7000);
    garis("01.0003", 4, "RN2", "b", 0, 888487.5, 9111512.5);
    const auto r = loans::laporan_KPinjaman(conn(), "01.0003").rekam();
    EXPECT_EQ(r.teks(0, "Label17"), "01.0003");
    EXPECT_EQ(r.teks(0, "Label13"), "Dewi Lestari");
    EXPECT_EQ(r.teks(0, "Label36"), "ANUITAS");
    EXPECT_EQ(r.teks(0, "Label27"), "10.000.000,00");
    EXPECT_EQ(r.teks(0, "Label28"), "15/03/2024");
    EXPECT_EQ(r.teks(0, "Label29"), "1");
    EXPECT_EQ(r.teks(0, "Label3"), "Bulan");
    const QString semua = r.daftar();
    const qsizetype a = semua.indexOf("RN3"), b = semua.indexOf("RN1"), c = semua.indexOf("RN2");
    // Ids 1, 2, 4 give RN3, RN1, RN2, where number order would give RN1, RN2, RN3. indexOf returns
    // -1 for a missing text, so a >= 0 with the rising chain proves all three are present.
    EXPECT_TRUE(a >= 0 && a < b && b < c) << semua.toStdString();
    EXPECT_FALSE(semua.contains("RN9"));
    // 888,487.89 rounds up to 888.488 and 9,111,512.11 down to 9.111.512, while the amount in the
    // heading keeps its two decimals.
    EXPECT_TRUE(semua.contains("888.488")) << "whole rupiah";
    EXPECT_TRUE(semua.contains("9.111.512"));

    // A no-interest weekly loan names its method and period so.
    garis("01.0005", 5, "RN5", "b", 1200000, 0, 1200000);
    const auto w = loans::laporan_KPinjaman(conn(), "01.0005").rekam();
    EXPECT_EQ(w.teks(0, "Label36"), "TANPA BUNGA");
    EXPECT_EQ(w.teks(0, "Label33"), "Minggu");

    // This test writes no line for 01.0002, so the preview returns false and leaves a message
    // instead of opening an empty report.
    EXPECT_FALSE(loans::pratinjau_KPinjaman("01.0002"));
    EXPECT_EQ(prompter_.lastText(), "Belum ada data !");
}

}  // namespace
}  // namespace dpelanggan2_test
