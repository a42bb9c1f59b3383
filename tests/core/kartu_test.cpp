// The card layouts: the loan form's first opening, both forms' round trip
// through the reader, what a bad field leaves, the upgrade that brings row
// '1', and the validation strip following its print method.
#include "cashbank/slip.h"
#include "cashbank/voucher.h"
#include "core/kartu.h"
#include "core/setelan.h"
#include "core/setup/kartu_form.h"
#include "db/schema.h"
#include "ledger/report/report.h"
#include "support/fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>

namespace core_kartu_test {
namespace {

// Signs a user in on top of the sample data and gives the tests short ways to read the stored
// layout rows.
class SetupKartuTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01", "KASIR1");
    }
    // Joins a whole row into one text, in the order JH, UH, MA, mb, s1 to s7, Langsung, so that a
    // single comparison covers every column. A missing row gives "-". Only the first match is
    // read, so duplicates have to be counted with jumlah.
    QString baris_kartu(const char* kode) {
        auto q = conn().query("SELECT * FROM SetupKartu WHERE kode = ?", {kode});
        if (!q.next()) return "-";
        QStringList out{q.text("JH")};
        for (const char* k : {"UH", "MA", "mb", "s1", "s2", "s3", "s4", "s5", "s6", "s7"})
            out << QString::number(q.number(k));
        out << q.text("Langsung");
        return out.join("|");
    }
    int jumlah(const char* sql) { return conn().scalar(sql).toInt(); }
};

TEST_F(SetupKartuTest, LoanFormSeedsItsRowAndLinesOnceAndShowsThem) {
    // Every database brings them; one that lost them gets them back here.
    conn().execute("DELETE FROM SetupKartu WHERE kode = '2'");
    conn().execute("DELETE FROM tambahan2 WHERE kode IN ('ba1', 'bt1')");
    EXPECT_EQ(baris_kartu("2"), "-");
    // Constructing the form is enough to seed the row and the two line settings. The second pass
    // finds what the first one stored, and the counts of 1 show that nothing was inserted twice.
    for (int buka = 0; buka < 2; ++buka) {
        core::KonfigurasiSpasi2 f;
        EXPECT_EQ(baris_kartu("2"), "Times New Roman|10|3300|2500|5|7500|450|1460|2150|4000|5850|n");
        EXPECT_EQ(core::nilai(conn(), "ba1"), 42);
        EXPECT_EQ(core::nilai(conn(), "bt1"), 50);
        EXPECT_EQ(jumlah("SELECT COUNT(*) FROM SetupKartu WHERE kode = '2'"), 1);
        EXPECT_EQ(jumlah("SELECT COUNT(*) FROM tambahan2 WHERE kode = 'ba1'"), 1);
        EXPECT_EQ(f.Combo1->currentText(), "Times New Roman");
        // The boxes count from 0 and the columns from 1: T[1] shows s2, which is 7500 in the row
        // above.
        EXPECT_EQ(f.T[1]->text(), "7500");
        EXPECT_EQ(f.TBA->text(), "42");
        EXPECT_EQ(f.TBT->text(), "50");
        // Option1 stands for the stored 'n', the preview; Option2 is the choice that saves direct
        // printing, as the round trip below shows.
        EXPECT_TRUE(f.Option1->isChecked());
    }
}

TEST_F(SetupKartuTest, BothFormsRoundTripThroughTheReader) {
    core::KonfigurasiSpasi simpanan;
    core::KonfigurasiSpasi2 pinjaman;
    // Added to each column position, so the savings card gets 1000, 2000 and so on, and the loan
    // card 1001, 2001 and so on. A form writing to the other's row would therefore be noticed.
    int n = 0;
    for (core::FormKartu* f : std::initializer_list<core::FormKartu*>{&simpanan, &pinjaman}) {
        // The quotes and the semicolon must be stored as plain text; the count of coa at the end
        // shows that the table still has its rows.
        f->Combo1->setCurrentText("Courier 'New'; DROP TABLE coa");
        // A decimal comma is accepted here and read back as 9.5.
        f->TUH->setText("9,5");
        f->TMA->setText("100");
        f->TMB->setText("200");
        for (int i = 0; i < 7; ++i) f->T[size_t(i)]->setText(QString::number(1000 * (i + 1) + n));
        f->Option2->setChecked(true);
        f->TBA->setText("30");
        f->TBT->setText("15");
        prompter_.clear();
        f->Command1->click();
        EXPECT_EQ(prompter_.lastText(), "Data Sudah Disimpan, Restart Program Anda untuk mengetahui hasil perubahannya !");
        ++n;
    }
    // tambah repeats the value n had for that form. Each card also has its own pair of line
    // settings, ba and bt for savings, ba1 and bt1 for loans.
    for (const auto& [kode, tambah, ba, bt] :
         {std::tuple{core::kKartuSimpanan, 0, "ba", "bt"}, std::tuple{core::kKartuPinjaman, 1, "ba1", "bt1"}}) {
        const core::KartuCetak k = core::baca_kartu(conn(), kode);
        EXPECT_EQ(k.JH, "Courier 'New'; DROP TABLE coa");
        EXPECT_DOUBLE_EQ(k.UH, 9.5);
        EXPECT_EQ(k.MA, 100);
        EXPECT_EQ(k.mb, 200);
        EXPECT_EQ(k.s, (std::array<int, 7>{1000 + tambah, 2000 + tambah, 3000 + tambah, 4000 + tambah, 5000 + tambah,
                                            6000 + tambah, 7000 + tambah}));
        EXPECT_TRUE(k.langsung);
        EXPECT_EQ(core::nilai(conn(), ba), 30);
        EXPECT_EQ(core::nilai(conn(), bt), 15);
    }
    EXPECT_GT(jumlah("SELECT COUNT(*) FROM coa"), 0);
}

// Each case spoils one field of a freshly opened form whose other fields hold valid stored values,
// so the message can only come from that field. Nothing may be written in part: both the row and
// the line setting must stay as they were.
TEST_F(SetupKartuTest, AnEmptyOrBadFieldSavesNothing) {
    const QString sebelum = baris_kartu("1");
    struct Kasus {
        const char* nama;
        std::function<void(core::FormKartu&)> ubah;
        const char* pesan;
    };
    const char* kosong = "Semua harus di-isi !";
    const char* bulat = "Margin, posisi kolom dan baris harus berupa bilangan bulat !";
    // A font name of one blank counts as empty.
    for (const Kasus& k : {Kasus{"empty font", [](core::FormKartu& f) { f.Combo1->setCurrentText(" "); }, kosong},
                           Kasus{"empty column", [](core::FormKartu& f) { f.T[3]->clear(); }, kosong},
                           Kasus{"empty line", [](core::FormKartu& f) { f.TBT->clear(); }, kosong},
                           Kasus{"letters in size", [](core::FormKartu& f) { f.TUH->setText("besar"); },
                                 "Ukuran huruf harus berupa angka !"},
                           Kasus{"decimal margin", [](core::FormKartu& f) { f.TMA->setText("10.5"); }, bulat},
                           Kasus{"negative column", [](core::FormKartu& f) { f.T[0]->setText("-5"); }, bulat},
                           Kasus{"blank inside", [](core::FormKartu& f) { f.TBA->setText("4 2"); }, bulat}}) {
        core::KonfigurasiSpasi f;
        f.TBA->setText("33");  // would change the line settings if anything were written
        k.ubah(f);
        // Forgets earlier messages, so that the text checked next comes from this click.
        prompter_.clear();
        f.Command1->click();
        EXPECT_EQ(prompter_.lastText(), k.pesan) << k.nama;
        EXPECT_EQ(baris_kartu("1"), sebelum) << k.nama;
        EXPECT_EQ(core::nilai(conn(), "ba"), 42) << k.nama;
    }
}

TEST_F(SetupKartuTest, AnOlderDatabaseGetsBothRowsFromTheUpgrades) {
    conn().execute("DELETE FROM SetupKartu");
    conn().execute("DELETE FROM tambahan2 WHERE kode IN ('ba1', 'bt1')");
    // Setting the version back makes apply run the later upgrade steps again, here on a database
    // without the rows.
    conn().engine().setUserVersion(2);
    db::Schema::global().apply(conn());
    for (const char* kode : {"1", "2"})
        EXPECT_EQ(baris_kartu(kode), "Times New Roman|10|3300|2500|5|7500|450|1460|2150|4000|5850|n") << kode;
    EXPECT_EQ(core::nilai(conn(), "ba1"), 42);
    EXPECT_EQ(core::nilai(conn(), "bt1"), 50);
    // A database that has them keeps its own values.
    conn().execute("UPDATE SetupKartu SET Langsung = 'y'");
    // 30 and the 'y' above differ from the seeded 42 and 'n', so an upgrade that overwrote
    // existing values would show in the checks below.
    core::simpan_setelan(conn(), "ba1", 30, " ");
    conn().engine().setUserVersion(2);
    db::Schema::global().apply(conn());
    EXPECT_EQ(jumlah("SELECT COUNT(*) FROM SetupKartu"), 2);
    EXPECT_TRUE(core::kartu_cetak_langsung(conn(), core::kKartuSimpanan));
    EXPECT_TRUE(core::kartu_cetak_langsung(conn(), core::kKartuPinjaman));
    EXPECT_EQ(core::nilai(conn(), "ba1"), 30);
}

// The voucher's 1000 must reach the strip as 1.000,00. Direct prints are caught by a replaced
// printer function and previews are counted as open windows, so each case shows which of the two
// ways was taken.
TEST_F(SetupKartuTest, TheStripPrintsOrPreviewsByTheSavingsCardsMethod) {
    cashbank::Voucher v;
    v.jenis = cashbank::JenisVoucher::KasMasuk;
    v.tanggal = QDate(2024, 3, 14);
    v.no_ref = "-";
    v.keterangan = "Setoran";
    v.baris = {{"04.1201", "", 1000}};
    const QString nomor = cashbank::simpan_voucher(conn(), v).nomor;

    QStringList dicetak;
    // The setter returns the function it replaces. This one refers to the local dicetak, so the
    // old one has to be put back before the test ends.
    auto lama = ledger::report::set_pencetak_langsung(
        [&](ledger::report::Laporan& lap) { dicetak << lap.rekam().teks(0, "Label17"); });
    // Counts the visible previews and closes them as it goes, so that the next case starts from
    // none. deleteLater leaves the deletion to the event loop, after the walk over the widgets.
    auto pratinjau_terbuka = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) {
                ++n;
                d->close();
                d->deleteLater();
            }
        return n;
    };
    struct Kasus {
        const char* langsung;
        bool cetak;
    };
    // Only n, in either case, asks for a preview; any other letter tried here, even x, prints
    // directly.
    for (const Kasus& k : {Kasus{"n", false}, Kasus{"N", false}, Kasus{"y", true}, Kasus{"x", true}}) {
        conn().execute("UPDATE SetupKartu SET Langsung = ? WHERE kode = '1'", {k.langsung});
        dicetak.clear();
        // The result is true for a preview as well as for a print, so it cannot tell the two
        // apart.
        EXPECT_TRUE(cashbank::cetak_validasi(cashbank::JenisVoucher::KasMasuk, nomor, "2024-03-14"));
        EXPECT_EQ(dicetak, k.cetak ? QStringList{"1.000,00"} : QStringList{}) << k.langsung;
        EXPECT_EQ(pratinjau_terbuka(), k.cetak ? 0 : 1) << k.langsung;
    }
    ledger::report::set_pencetak_langsung(lama);
}

}  // namespace
}  // namespace core_kartu_test
