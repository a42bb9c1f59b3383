// The collateral of a loan: its row made once, kinds and captions, the save;
// taking it back at the cent; the agreement merge with hand-worked figures,
// its refusals that leave `PK` as it was, and the word processor started with
// the document as its own argument; the picture; the loan's delete.
#include "core/error.h"
#include "core/proses.h"
#include "core/setelan.h"
#include "loans/isipelanggan_form.h"
#include "loans/jaminan.h"
#include "loans/jaminan_form.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace jaminan_test {
namespace {

using loans::AmbilJaminan;
using loans::IsianPinjaman;
using loans::Jaminan;

// Fixture for the collateral tests. It swaps in a program starter that records starts instead of
// launching anything, and keeps its files under the test's own path(), so a test can check the
// database row, the files and the start request separately.
class JaminanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The call hands back the starter that was in place, and TearDown puts that one back. The
        // lambda captures this, so it must not stay installed after the fixture is destroyed.
        lama_ = core::set_pemulai([this](const QString& program, const QStringList& args) {
            dimulai.push_back({program, args});
            // The flag is read when a start is requested, not when the starter is installed, so a
            // test can switch to failing starts halfway through.
            return mulai_berhasil;
        });
    }
    // Forms are closed before the base class tears down, while what the base SetUp built is still
    // there for them to use.
    void TearDown() override {
        ui::forms().closeAll();
        core::set_pemulai(lama_);
        DbTest::TearDown();
    }
    // The defaults give an active loan with a zero balance, the state in which the collateral may
    // be taken back. Tests that need a refusal pass a balance or another status2.
    void pinjaman(const QString& kode, QVariant sisa = 0, const QString& status2 = QStringLiteral("a")) {
        test::Pinjaman(conn(), kode).nama("Nama").status("p").status2(status2).set("pinjaman", sisa).simpan();
    }
    QVariant kolom(const QString& tabel, const QString& k, const QString& kode) {
        // Table and column names cannot be bound as parameters, so they are put into the text and
        // must be literals from the tests. The loan code is bound.
        return conn().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE kode_pinjaman = ?").arg(k, tabel), {kode});
    }
    // A closed form is deleted once the event loop comes round; the next opening builds it anew.
    static void tutup(QWidget* f) {
        f->close();
        // No event loop runs inside a test, so the deletion is delivered by hand. After this call
        // the pointer that was passed in no longer points at a form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int baris(const QString& tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    // A file that exists, in a folder whose name holds blanks.
    QString file(const QString& nama) {
        const QString folder = path("Program Files");
        // mkpath also succeeds when the folder is already there, so file() can be called
        // repeatedly for different names.
        QDir().mkpath(folder);
        QFile f(folder + "/" + nama);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    // This workstation's word processor and agreement document (ksp.ini).
    void setup_pk() {
        // Both files are empty, which is enough because the recording starter never runs them. The
        // two UPDATE statements below change rows that must already exist; on an empty table they
        // would do nothing. The quotes in the chairman's address are there for the data file,
        // where they have to be escaped.
        word = file("pengolah kata");
        dokumen = file("Perjanjian Kredit.doc");
        ini_pk(word, dokumen);
        conn().execute("UPDATE perusahaan SET nama = 'KSP Sejahtera', alamat = 'Jl. Pahlawan 1', email = 'BH 123/2001'");
        conn().execute("UPDATE pengurus SET nama = 'H. Darmo', alamat = 'Jl. \"Mawar\" 2' WHERE Jabatan = 'Ketua'");
    }
    void ini_pk(const QString& program, const QString& document, const QStringList& argumen = {}) {
        // The object is local so that its destructor writes ksp.ini to disk before the function
        // returns; code that opens the file next reads the new values.
        QSettings ini(path("ksp.ini"), QSettings::IniFormat);
        ini.setValue("Program/Word", program);
        ini.setValue("Program/FilePK", document);
        // An empty list removes the key, so arguments from an earlier call in the same test do not
        // linger.
        if (argumen.isEmpty())
            ini.remove("Program/WordArgumen");
        else
            ini.setValue("Program/WordArgumen", argumen);
    }
    // A loan as the form holds it, with figures as display text. The blanks around the code check
    // trimming: the merge row must show PK-01. In that row kodepos arrives as NoKTP and propinsi
    // as pekerjaan.
    static IsianPinjaman isian(loans::Metode m = loans::Metode::Flat, bool mingguan = false) {
        IsianPinjaman p;
        p.kode = "  PK-01 ";
        p.nama = "Sri O'Neil";
        p.kodepos = "3372";
        p.propinsi = "GURU";
        p.alamat = "Jl. Melati 4";
        p.telepon = "0271";
        p.batas_kredit = "10.000.000,00";
        p.bunga = "1.5";
        p.waktu = "12";
        p.tgl_registrasi = "2024-01-31";
        p.metode = m;
        p.mingguan = mingguan;
        return p;
    }
    // Reads the merge row into a map by column name. Without a row the map is empty, and looking
    // up a column then yields an empty string, so a test that expects empty columns must also
    // check one that is filled.
    std::map<QString, QString> pk_row() {
        auto q = conn().query("SELECT * FROM PK");
        std::map<QString, QString> m;
        if (!q.next()) return m;
        for (const QString& k : loans::kolom_pk()) m[k] = q.value(k).toString();
        // A second row here would mean that a merge added to the table instead of replacing what
        // it held.
        EXPECT_FALSE(q.next()) << "one merge row";
        return m;
    }
    // Leaves exactly one recognisable row. Afterwards LAMA shows that a merge was refused or
    // undone, and PK-01 that it went through.
    void pk_lama() {
        conn().execute("DELETE FROM PK");
        conn().execute("INSERT INTO PK (nopk, nama) VALUES ('LAMA', 'Pinjaman lama')");
    }

    // One requested start, with the arguments kept as a list so that a path split at its blanks
    // would show up as extra entries.
    struct Mulai {
        QString program;
        QStringList args;
    };
    std::vector<Mulai> dimulai;
    bool mulai_berhasil = true;
    QString word, dokumen;

private:
    core::Pemulai lama_;
};

TEST_F(JaminanTest, OpeningCreatesTheRowOnceWithItsCreationValues) {
    pinjaman("L-1");
    // The blanks around the code are trimmed before the row is made, since the lookups below find
    // it under plain L-1.
    auto* f = Jaminan::buka(" L-1 ", "Siti", {});
    ASSERT_NE(f, nullptr);
    f->cmdkeluar->click();  // "Keluar" right away still leaves the row
    EXPECT_EQ(baris("jaminan"), 1);
    EXPECT_EQ(kolom("jaminan", "jenis", "L-1").toString(), "01");
    EXPECT_EQ(kolom("jaminan", "nama_peminjam", "L-1").toString(), "Siti");
    for (const char* k : {"merk", "Type", "warna", "tahun", "nopol", "noRangka", "nomesin", "noBPKB", "an",
                          "keterangan", "gambar"})
        EXPECT_EQ(kolom("jaminan", k, "L-1").toString(), "-") << k;
    EXPECT_EQ(kolom("jaminan", "s_barang", "L-1").toString(), "BELUM DIAMBIL");

    f = Jaminan::buka("l-1", "Siti", {});
    EXPECT_EQ(baris("jaminan"), 1) << "a second opening finds the row in any letter case";
    // The box shows the code as stored, not the lower-case one this opening was given.
    EXPECT_EQ(f->Text[11]->text(), "L-1");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Label28->text(), "BELUM DIAMBIL");
    // isHidden() tells whether the widget itself was hidden, whether or not its window is on
    // screen, which makes it usable here where isVisible() would depend on the form.
    EXPECT_FALSE(f->Check1->isHidden());
    EXPECT_TRUE(f->cmdstatus->isHidden());
    EXPECT_TRUE(f->txtstatusbrg->isHidden());
}

TEST_F(JaminanTest, CaptionsFollowTheKind) {
    pinjaman("L-1");
    auto* f = Jaminan::buka("L-1", "Siti", {});
    const struct {
        // A pointer to member lets the table name a button without a form. Option1 is already
        // checked on a new row, so the table starts with Option3 and each click really changes the
        // selection.
        QRadioButton* Jaminan::*opsi;
        std::array<const char*, 9> caption;
    } cases[] = {
        {&Jaminan::Option3,
         {"Nomor", "Jenis", "Pemilik", "Alamat", "Luas Tanah", "Keterangan 1", "Keterangan 2", "Keterangan 3",
          "Keterangan 4"}},
        {&Jaminan::Option4,
         {"Keterangan 1", "Keterangan 2", "Keterangan 3", "Keterangan 4", "Keterangan 5", "Keterangan 6",
          "Keterangan 7", "Keterangan 8", "Keterangan 9"}},
        {&Jaminan::Option2,
         {"Merk", "Type", "Warna", "Tahun", "No.Polisi", "No.Rangka", "No.Mesin", "No.BPKB", "Atas Nama"}},
        {&Jaminan::Option1,
         {"Merk", "Type", "Warna", "Tahun", "No.Polisi", "No.Rangka", "No.Mesin", "No.BPKB", "Atas Nama"}},
    };
    for (const auto& c : cases) {
        (f->*c.opsi)->click();
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(f->Label[i]->text(), c.caption[i]) << (f->*c.opsi)->text().toStdString();
    }
}

TEST_F(JaminanTest, AStoredKindOutsideTheListOpensAsLainnyaAndIsSavedAs04) {
    pinjaman("L-1");
    // Written directly, because opening a loan without a row would create one with kind 01 and
    // never give this state.
    conn().execute("INSERT INTO jaminan (kode_pinjaman, nama_peminjam, jenis, merk, gambar, s_barang) "
                   "VALUES ('L-1', 'Siti', '07', 'Honda', '-', 'BELUM DIAMBIL')");
    // The name differs from the stored one on purpose: the save must write the name given at
    // opening.
    auto* f = Jaminan::buka("L-1", "Siti Aminah", {});
    EXPECT_TRUE(f->Option4->isChecked());
    EXPECT_EQ(f->Label[0]->text(), "Keterangan 1");
    EXPECT_EQ(f->Text[0]->text(), "Honda");
    // Both kinds of quote, and the semicolon below, would break or cut a statement if the values
    // were pasted into its text; they must come back unchanged.
    f->Text[0]->setText("Toyota \"Kijang\" O'Brien");
    f->Text[9]->setText("Kunci; cadangan");
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_FALSE(f->isVisible()) << "Simpan closes the form";
    // The kind was not touched by hand. The save writes what the checked button stands for, so the
    // stored 07 becomes 04.
    EXPECT_EQ(kolom("jaminan", "jenis", "L-1").toString(), "04");
    EXPECT_EQ(kolom("jaminan", "merk", "L-1").toString(), "Toyota \"Kijang\" O'Brien");
    EXPECT_EQ(kolom("jaminan", "keterangan", "L-1").toString(), "Kunci; cadangan");
    EXPECT_EQ(kolom("jaminan", "nama_peminjam", "L-1").toString(), "Siti Aminah");
}

TEST_F(JaminanTest, SavingACodeWithoutARowIsRefusedAndWritesNothing) {
    loans::DataJaminan d;
    d.kode_pinjaman = "TIDAK-ADA";
    try {
        loans::simpan_jaminan(conn(), d);
        // Reached only if the call returns normally. The try block is used instead of EXPECT_THROW
        // because the message is checked as well.
        ADD_FAILURE() << "saved a collateral no loan opened";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), loans::kJaminanBelumAda);
    }
    // Saving updates an existing row and must not create one; creating belongs to opening the
    // collateral.
    EXPECT_EQ(baris("jaminan"), 0);
}

TEST_F(JaminanTest, TakingBackNeedsARepaidActiveLoanAtTheCent) {
    // The balance is judged rounded to the cent: 0.004 becomes 0.00 and counts as repaid, while
    // 0.01 is still owed. An overpaid loan at -50 is not treated as repaid, and an inactive loan
    // is refused even at zero.
    const struct {
        const char* kode;
        double sisa;
        const char* status2;
        AmbilJaminan hasil;
    } cases[] = {
        {"NOL", 0, "a", AmbilJaminan::Boleh},
        {"SISA", 1e-9, "a", AmbilJaminan::Boleh},  // what repeated payments leave in a double
        {"SETENGAH", 0.004, "a", AmbilJaminan::Boleh},
        {"SEN", 0.01, "a", AmbilJaminan::MasihSaldo},
        {"NONAKTIF", 0, "ta", AmbilJaminan::Tidak},
        {"LEBIH", -50, "a", AmbilJaminan::Tidak},
    };
    for (const auto& c : cases) {
        pinjaman(c.kode, c.sisa, c.status2);
        EXPECT_EQ(loans::cek_ambil_jaminan(conn(), c.kode), c.hasil) << c.kode;
    }
    // A code without a loan gets the plain refusal rather than an error or a permission.
    EXPECT_EQ(loans::cek_ambil_jaminan(conn(), "TIDAK-ADA"), AmbilJaminan::Tidak);
}

TEST_F(JaminanTest, TheFormTakesTheCollateralBackAfterTheQuestion) {
    // In doubles this sum is about 5.6e-17 instead of zero, so a comparison with exact zero would
    // refuse the loan.
    pinjaman("L-1", 0.1 + 0.2 - 0.3);  // a repaid loan with a residue
    auto* f = Jaminan::buka("L-1", "Siti", {});
    f->Check1->click();
    ASSERT_FALSE(f->cmdstatus->isHidden());
    ASSERT_FALSE(f->txtstatusbrg->isHidden());
    // Unticked again, "Simpan Status" keeps the collateral held without asking.
    f->txtstatusbrg->setText("batal");
    f->Check1->click();
    f->cmdstatus->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(kolom("jaminan", "s_barang", "L-1").toString(), "BELUM DIAMBIL");
    // The note typed before the tick was removed is dropped along with it.
    EXPECT_EQ(kolom("jaminan", "s_keterangan", "L-1").toString(), "");
    EXPECT_FALSE(f->cmdstatus->isEnabled());

    // The save above disabled the button; a new tick has to enable it again, otherwise the
    // collateral could not be taken back in this form.
    f->Check1->click();
    ASSERT_TRUE(f->cmdstatus->isEnabled());
    f->txtstatusbrg->setText("Diambil \"sendiri\"");

    // Queues one No, which the next click uses up. The click after that finds no queued answer and
    // goes through, as the changed row shows.
    prompter_.answer(false);
    f->cmdstatus->click();
    EXPECT_EQ(prompter_.last().text, "Apakah Anda ingin mengUPDATE status jaminan..??");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi Update Status Jaminan");
    EXPECT_EQ(kolom("jaminan", "s_barang", "L-1").toString(), "BELUM DIAMBIL") << "No writes nothing";

    f->cmdstatus->click();
    EXPECT_EQ(kolom("jaminan", "s_barang", "L-1").toString(), "TELAH DIAMBIL");
    EXPECT_EQ(kolom("jaminan", "s_keterangan", "L-1").toString(), "Diambil \"sendiri\"");
    EXPECT_EQ(f->Label28->text(), "TELAH DIAMBIL");
    EXPECT_FALSE(f->cmdstatus->isEnabled());

    // Opened again from the stored row: once taken, the tick box is gone and the note stays on
    // display.
    f = Jaminan::buka("L-1", "Siti", {});
    EXPECT_TRUE(f->Check1->isHidden()) << "no way back";
    EXPECT_FALSE(f->txtstatusbrg->isHidden());
    EXPECT_EQ(f->txtstatusbrg->text(), "Diambil \"sendiri\"");
}

TEST_F(JaminanTest, TheFormRefusesAnOutstandingOrInactiveLoan) {
    pinjaman("SEN", 0.01);
    auto* f = Jaminan::buka("SEN", "Siti", {});
    // One cent is enough for the refusal. The form also undoes the tick, so the box does not claim
    // something the row does not hold.
    f->Check1->click();
    EXPECT_EQ(prompter_.last().text, "Peminjam masih memiliki saldo pinjaman. Tidak bisa mengambil barang !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_FALSE(f->Check1->isChecked());
    EXPECT_TRUE(f->cmdstatus->isHidden());

    // Without this the message from the first loan would still be in the list, and the check for
    // silence below would fail.
    prompter_.clear();
    pinjaman("TA", 0, "ta");
    f = Jaminan::buka("TA", "Siti", {});
    f->Check1->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_TRUE(f->cmdstatus->isHidden()) << "an inactive loan shows no Simpan Status";
}

TEST_F(JaminanTest, AStatusSaveThatFailsOrComesTooLateWritesNothing) {
    pinjaman("L-1");
    loans::buka_jaminan(conn(), "L-1", "Siti");
    // A disbursement between the tick and the save keeps the collateral held.
    conn().execute("UPDATE pelanggan SET pinjaman = 500000 WHERE kode = 'L-1'");
    // The save looks at the loan's balance again instead of relying on the check made at the tick,
    // so a balance that appeared in between is caught.
    EXPECT_THROW(loans::simpan_status_jaminan(conn(), "L-1", true, "x"), core::UserError);
    EXPECT_EQ(kolom("jaminan", "s_barang", "L-1").toString(), "BELUM DIAMBIL");

    conn().execute("UPDATE pelanggan SET pinjaman = 0 WHERE kode = 'L-1'");
    // The balance is back at zero first, so the blocked UPDATE is the one remaining cause of
    // failure and its own message can be checked.
    test::tahan(conn(), "jaminan", "UPDATE");
    try {
        loans::simpan_status_jaminan(conn(), "L-1", true, "x");
        ADD_FAILURE() << "a failed write reported as done";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Proses update data tidak berhasil!");
        EXPECT_EQ(e.title(), "Pesan");
    }
    EXPECT_EQ(kolom("jaminan", "s_barang", "L-1").toString(), "BELUM DIAMBIL");
}

TEST_F(JaminanTest, TheMergeRowHoldsTheFlatMonthlyAgreementFigures) {
    setup_pk();
    // An older row is in place, so the first merge has to replace it for pk_row() to find a single
    // row.
    pk_lama();
    loans::DataJaminan j;
    // The ten entries go by position into merk1 through ket10; changing their order would put
    // values into the wrong columns of the agreement.
    j.isi = {"Honda", "Vario", "Hitam", "2020", "AD 1234 XY", "R-1", "M-1", "B-1", "Sri", "Asli"};
    // The same figures whatever the loan's method and period.
    const struct {
        loans::Metode metode;
        bool mingguan;
    } cases[] = {{loans::Metode::Flat, false},
                 {loans::Metode::Anuitas, false},
                 {loans::Metode::Efektif, true},
                 {loans::Metode::RC, false},
                 {loans::Metode::TanpaBunga, true}};
    for (const auto& c : cases) {
        loans::cetak_pk(conn(), isian(c.metode, c.mingguan), j);
        auto r = pk_row();
        // Interest is 10,000,000 x 1.5 % = 150,000 a month and principal 10,000,000 / 12 =
        // 833,333.33.
        EXPECT_EQ(r["bunga"], "150.000,00");
        EXPECT_EQ(r["perbulan"], "833.333,33");
        EXPECT_EQ(r["angsuran"], "983.400,00");  // 983,333.33 raised to the hundred
        // The total is principal plus twelve months of interest, 10,000,000 + 1,800,000. It is not
        // twelve raised instalments, which would come to 11,800,800.
        EXPECT_EQ(r["total"], "11.800.000,00");
    }
    // The row left by the last case. Columns that do not depend on method or period are checked
    // once here. The end date counts twelve months from 31 January itself, not from the shortened
    // 29 February, and so falls on the 31st again.
    auto r = pk_row();
    const std::map<QString, QString> harap{
        {"nopk", "PK-01"},
        {"nama", "Sri O'Neil"},
        {"NoKTP", "3372"},
        {"pekerjaan", "GURU"},
        {"alamat", "Jl. Melati 4"},
        {"telp", "0271"},
        {"namaketua", "H. Darmo"},
        {"alamatketua", "Jl. \"Mawar\" 2"},
        {"namakop", "KSP Sejahtera"},
        {"alamatkop", "Jl. Pahlawan 1"},
        {"kotakop", "Tulis Kota Anda disini"},
        {"BHkop", "BH 123/2001"},
        {"realisasi", "10.000.000,00"},
        {"terbilang", "Sepuluh Juta "},
        {"tglrealisasi", "31/01/2024"},
        {"harirealisasi", "Rabu"},
        {"prsnbunga", "1.5"},
        {"prsnbungakoma", "xx"},
        {"terbilprsnbunga", "tidak ada"},
        {"terbilprsnbungakoma", "tidak ada"},
        {"jangkawaktu", "12"},
        {"terbilangwaktu", "Dua Belas "},
        {"terbilangbunga", "Seratus Lima Puluh Ribu "},
        {"terbilangperbulan", "Delapan Ratus Tiga Puluh Tiga Ribu Tiga Ratus Tiga Puluh Tiga "},
        {"terbilangangsuran", "Sembilan Ratus Delapan Puluh Tiga Ribu Empat Ratus "},
        {"terbilangtotal", "Sebelas Juta Delapan Ratus Ribu "},
        {"tglbayar", "31"},
        {"terbilangtglbayar", "Tiga Puluh Satu "},
        {"tglmulai", "29/02/2024"},  // one month on, in a leap February
        {"tglakhir", "31/01/2025"},
        {"merk1", "Honda"},
        {"type2", "Vario"},
        {"warna3", "Hitam"},
        {"tahun4", "2020"},
        {"nopol5", "AD 1234 XY"},
        {"norangka6", "R-1"},
        {"nomesin7", "M-1"},
        {"nobpkb8", "B-1"},
        {"atasnama9", "Sri"},
        {"ket10", "Asli"},
    };
    for (const auto& [k, v] : harap) EXPECT_EQ(r[k], v) << k.toStdString();
}

TEST_F(JaminanTest, AQuotientIsSpelledAtTheRupiahAndWeekdaysStartOnSunday) {
    setup_pk();
    // 5,000,000 at 2 % over 7 months: 714,285.71 a month, 814,285.71 raised to 814,300.
    IsianPinjaman p = isian();
    // Plain digits this time, where isian() has thousands points and a decimal comma; both forms
    // must be read as amounts.
    p.batas_kredit = "5000000";
    p.bunga = "2";
    p.waktu = "7";
    // Consecutive days around a weekend: 17 March 2024 was a Sunday. A weekday index off by one,
    // or a week begun on Monday without adjustment, would give a wrong name here.
    const struct {
        const char* tanggal;
        const char* hari;
    } cases[] = {{"2024-03-17", "Minggu"}, {"2024-03-15", "Jum'at"}, {"2024-03-16", "Sabtu"}, {"2024-03-18", "Senin"}};
    for (const auto& c : cases) {
        p.tgl_registrasi = c.tanggal;
        loans::cetak_pk(conn(), p, {});
        auto r = pk_row();
        EXPECT_EQ(r["harirealisasi"], c.hari) << c.tanggal;
        EXPECT_EQ(r["perbulan"], "714.285,71");
        // The column holds 714.285,71 but the words say 714,286: spelling rounds to the nearest
        // rupiah instead of dropping the cents.
        EXPECT_EQ(r["terbilangperbulan"], "Tujuh Ratus Empat Belas Ribu Dua Ratus Delapan Puluh Enam ");
        EXPECT_EQ(r["angsuran"], "814.300,00");
        // 5,000,000 plus 7 x 100,000 of interest; seven raised instalments would give 5,700,100.
        EXPECT_EQ(r["total"], "5.700.000,00");
    }
}

TEST_F(JaminanTest, WithoutAChairmanHisColumnsStayEmpty) {
    setup_pk();
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Ketua'");
    loans::cetak_pk(conn(), isian(), {});
    auto r = pk_row();
    EXPECT_EQ(r["namaketua"], "");
    EXPECT_EQ(r["alamatketua"], "");
    // Shows that a row was written at all. Without one the two empty columns above would pass as
    // well.
    EXPECT_EQ(r["nopk"], "PK-01");
}

TEST_F(JaminanTest, TheWordProcessorGetsTheDocumentAsItsOwnArgumentAndTheRowAsADataFile) {
    setup_pk();
    loans::cetak_pk(conn(), isian(), {});
    ASSERT_EQ(dimulai.size(), 1u);
    EXPECT_EQ(dimulai[0].program, word);
    EXPECT_EQ(dimulai[0].args, QStringList{dokumen}) << "paths with blanks stay whole";

    // The data file is written into the folder of the agreement document, under the fixed name
    // PK.csv.
    QFile csv(path("Program Files/PK.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> baris = csv.readAll().split('\n');
    // An assertion that stops the test, since the lines below index the first two rows.
    ASSERT_GE(baris.size(), 2);
    EXPECT_TRUE(baris[0].startsWith("\"nopk\",\"nama\",\"NoKTP\",")) << baris[0].toStdString();
    EXPECT_TRUE(baris[1].startsWith("\"PK-01\",\"Sri O'Neil\",\"3372\",")) << baris[1].toStdString();
    EXPECT_TRUE(baris[1].contains(",\"Jl. \"\"Mawar\"\" 2\",")) << "quotes doubled inside a quoted field";
    EXPECT_TRUE(baris[1].contains(",\"10.000.000,00\",")) << "a decimal comma stays inside its field";

    // A start that fails is reported; the new row stays for the next try.
    mulai_berhasil = false;
    // With the old row back in place, PK-01 at the end proves that this merge wrote its row before
    // the start failed and did not take it back.
    pk_lama();
    EXPECT_THROW(loans::cetak_pk(conn(), isian(), {}), core::UserError);
    EXPECT_EQ(pk_row()["nopk"], "PK-01");
}

TEST_F(JaminanTest, MissingSettingsFilesOrFiguresLeaveTheMergeRowAsItWas) {
    setup_pk();
    const QString hilang = path("tidak ada/winword");
    IsianPinjaman nol = isian();
    // A term of zero leaves nothing to divide the principal by, so it must be refused before a
    // figure is worked out.
    nol.waktu = "0";
    IsianPinjaman bukan_angka = isian();
    bukan_angka.bunga = "-";
    // Each case spoils one thing and keeps the rest valid, so a refusal can be put down to that
    // one cause. The folder case shows that existing is not enough: the program has to be a file.
    const struct {
        const char* sebab;
        QString word, dokumen;
        IsianPinjaman pinjaman;
    } cases[] = {
        {"Word empty", "", dokumen, isian()},
        {"Word as a new database has it", "-", dokumen, isian()},
        {"Word names no file", hilang, dokumen, isian()},
        {"Word is a folder", path("Program Files"), dokumen, isian()},
        {"FilePK names no file", word, path("Program Files/PK1A.DOC"), isian()},
        {"term 0", word, dokumen, nol},
        {"rate no number", word, dokumen, bukan_angka},
    };
    for (const auto& c : cases) {
        ini_pk(c.word, c.dokumen);
        // Set anew for each case, so LAMA afterwards speaks for this case and not for an earlier
        // one.
        pk_lama();
        try {
            loans::cetak_pk(conn(), c.pinjaman, {});
            ADD_FAILURE() << c.sebab << ": merged";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), "PK belum di setup atau file belum ada") << c.sebab;
            EXPECT_EQ(e.title(), "") << c.sebab;
        }
        EXPECT_EQ(pk_row()["nopk"], "LAMA") << c.sebab;
        EXPECT_FALSE(QFile::exists(path("Program Files/PK.csv"))) << c.sebab;
    }
    EXPECT_TRUE(dimulai.empty());

    // A workstation that names no document.
    QFile::remove(path("ksp.ini"));
    // Both files still exist on disk; it is the missing ksp.ini alone that stops the merge.
    EXPECT_THROW(loans::cetak_pk(conn(), isian(), {}), core::UserError);
    EXPECT_EQ(pk_row()["nopk"], "LAMA");
}

// The shared database names no program any workstation runs, nor the folder
// it writes into: whatever its 'Word' and 'FilePK' say, each workstation's
// own ksp.ini does.
TEST_F(JaminanTest, TheWordProcessorAndTheDocumentAreTheWorkstationsNotTheDatabases) {
    // The database names a program and a document that exist, so the refusal below cannot come
    // from a missing file. It shows that these two settings are not consulted.
    const QString skrip = file("skrip.sh");
    core::simpan_setelan(conn(), "Word", 0, "/bin/sh");
    core::simpan_setelan(conn(), "FilePK", 0, skrip);
    EXPECT_THROW(loans::cetak_pk(conn(), isian(), {}), core::UserError) << "a workstation that named nothing";
    EXPECT_TRUE(dimulai.empty());
    EXPECT_FALSE(QFile::exists(path("Program Files/PK.csv")));

    word = file("pengolah kata");
    QDir().mkpath(path("dokumen PK"));
    dokumen = path("dokumen PK/Perjanjian.odt");
    QFile d(dokumen);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    ini_pk(word, dokumen, {"--writer", "-n"});
    loans::cetak_pk(conn(), isian(), {});
    ASSERT_EQ(dimulai.size(), 1u);
    EXPECT_EQ(dimulai[0].program, word);
    // The configured arguments keep their order and the document comes last, as a separate entry.
    EXPECT_EQ(dimulai[0].args, (QStringList{"--writer", "-n", dokumen}));
    EXPECT_TRUE(QFile::exists(path("dokumen PK/PK.csv"))) << "beside the workstation's document";
    EXPECT_FALSE(QFile::exists(path("Program Files/PK.csv"))) << "never beside the database's";
}

TEST_F(JaminanTest, AFailedRowWriteLeavesNoHalfMerge) {
    setup_pk();
    pk_lama();
    // The new row cannot be inserted. LAMA must still be there afterwards, so clearing the old row
    // and writing the new one have to succeed or be undone together, and neither file nor start
    // may follow.
    test::tahan(conn(), "PK", "INSERT");
    EXPECT_THROW(loans::cetak_pk(conn(), isian(), {}), core::UserError);
    EXPECT_EQ(pk_row()["nopk"], "LAMA");
    EXPECT_FALSE(QFile::exists(path("Program Files/PK.csv")));
    EXPECT_TRUE(dimulai.empty());
}

// The agreement's folder may be shared: a link planted there as PK.csv is
// replaced by the merge file, and the file it points at keeps what it holds.
TEST_F(JaminanTest, ALinkPlantedAsPkCsvIsReplacedAndItsTargetKeptAsItWas) {
    setup_pk();
    // Stands in a different folder from the agreement, with known content, so a write that
    // followed the link would be noticed.
    const QString korban = path("data koperasi.db");
    QFile k(korban);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("ISI ASLI");
    k.close();
    const QString csv = path("Program Files/PK.csv");
    ASSERT_TRUE(QFile::link(korban, csv));
    // Hidden and system entries are listed too, so a temporary file left behind would be seen even
    // under a dotted name.
    const auto isi_folder = [&] {
        return QDir(path("Program Files")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    };
    // Taken with the link already in place. PK.csv is therefore in both lists, first as a link and
    // later as a real file, and the lists must match exactly.
    const QStringList sebelum = isi_folder();

    loans::cetak_pk(conn(), isian(), {});
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), "ISI ASLI") << "written through the planted link";
    EXPECT_FALSE(QFileInfo(csv).isSymLink());
    QFile baru(csv);
    ASSERT_TRUE(baru.open(QIODevice::ReadOnly));
    EXPECT_TRUE(baru.readAll().contains("\"PK-01\",\"Sri O'Neil\""));
    EXPECT_EQ(isi_folder(), sebelum) << "nothing left beside it";
    EXPECT_EQ(dimulai.size(), 1u);
}

// PK.csv holds members' ID numbers and addresses: readable by this account
// only. One that cannot be written says so, not that PK is not set up.
TEST_F(JaminanTest, PkCsvIsReadableByItsOwnerOnlyAndOneThatCannotBeWrittenIsSaid) {
    setup_pk();
    const QString csv = path("Program Files/PK.csv");
    loans::cetak_pk(conn(), isian(), {});
    // The mask keeps just the group and other bits, and none of them may be set. The owner's read
    // bit is checked apart, because a file nobody can read would pass this line.
    EXPECT_EQ(QFileInfo(csv).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther),
              QFileDevice::Permissions{});
    EXPECT_TRUE(QFileInfo(csv).permissions() & QFileDevice::ReadOwner);

    ASSERT_TRUE(QFile::remove(csv));
    // A folder under the file's name makes the write fail while the settings remain valid, so the
    // message must name the path and not claim that the setup is missing.
    ASSERT_TRUE(QDir().mkdir(csv));
    // Forgets the start of the successful merge above; the last check is about the failed one.
    dimulai.clear();
    try {
        loans::cetak_pk(conn(), isian(), {});
        ADD_FAILURE() << "a folder stands at PK.csv";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), loans::kPkCsvGagalDitulis.arg(QDir::toNativeSeparators(csv)));
    }
    EXPECT_TRUE(dimulai.empty());
}

TEST_F(JaminanTest, TheSwitchHidesCetakPkAndTheButtonShowsItsMessage) {
    pinjaman("L-1");
    core::simpan_saklar(conn(), "PK", false);
    auto* f = Jaminan::buka("L-1", "Siti", {});
    EXPECT_TRUE(f->cmdpk->isHidden());
    // The form has to be gone before the switch changes, so that the next opening builds a new one
    // and decides afresh about the button.
    tutup(f);
    core::simpan_saklar(conn(), "PK", true);
    // The third argument is a function that supplies the loan's data when asked, here a fixed
    // loan.
    f = Jaminan::buka("L-1", "Siti", [] { return std::optional<IsianPinjaman>(isian()); });
    EXPECT_FALSE(f->cmdpk->isHidden());
    f->cmdpk->click();  // no 'Word' set up
    EXPECT_EQ(prompter_.lastText(), "PK belum di setup atau file belum ada");
    EXPECT_EQ(prompter_.last().title, "");
}

TEST_F(JaminanTest, APictureThatMovedIsSaidAndClearedFromTheBox) {
    pinjaman("L-1");
    const QString foto = path("agunan.jpg");
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(foto, "JPG"));
    conn().execute("INSERT INTO jaminan (kode_pinjaman, jenis, gambar, s_barang) VALUES ('L-1', '01', ?, 'BELUM DIAMBIL')",
                   {foto});
    auto* f = Jaminan::buka("L-1", "Siti", {});
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(f->Text[10]->text(), foto);
    // The positive half of the test: a picture that can be read fills the box without a message,
    // so the empty box later is due to the removed file.
    EXPECT_FALSE(f->Image1->pixmap().isNull());

    QFile::remove(foto);
    f = Jaminan::buka("L-1", "Siti", {});
    EXPECT_EQ(prompter_.lastText(), "Lokasi gambar tidak ditemukan/telah berpindah");
    EXPECT_EQ(prompter_.last().title, "");
    EXPECT_EQ(f->Text[10]->text(), "");
    EXPECT_TRUE(f->Image1->pixmap().isNull());
    EXPECT_EQ(kolom("jaminan", "gambar", "L-1").toString(), foto) << "the row keeps it until the next save";
    f->cmdsimpan->click();
    // The emptied path box is stored as a dash, the same value a new row starts with.
    EXPECT_EQ(kolom("jaminan", "gambar", "L-1").toString(), "-");
}

TEST_F(JaminanTest, DeletingALoanKeepsTheRecordOfItsCollateral) {
    test::Pinjaman(conn(), "B-1").nama("Nama").status("b").simpan();
    loans::buka_jaminan(conn(), "B-1", "Nama");
    // The lower-case code must find B-1, as it does when the collateral is opened.
    EXPECT_TRUE(loans::hapus_pinjaman(conn(), "b-1"));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan").toInt(), 0);
    EXPECT_EQ(kolom("jaminan", "s_barang", "B-1").toString(), "BELUM DIAMBIL") << "custody outlives the loan row";
}

}  // namespace

namespace {

// Runs on the sample data, where loan 01.0001 already exists, to check the loan form and the
// collateral form together.
class JaminanPinjamanTest : public test::SampleTest {
protected:
    void TearDown() override {
        ui::forms().closeAll();
        // The starter set in the test refers to a local variable of the test body, which no longer
        // exists here, so it must not stay installed.
        core::set_pemulai({});
        SampleTest::TearDown();
    }
};

TEST_F(JaminanPinjamanTest, DetailJaminanOpensTheLoansCollateralAndMergesWhatTheLoanFormShows) {
    QStringList args;
    core::set_pemulai([&](const QString&, const QStringList& a) {
        args = a;
        return true;
    });
    const QString word = path("word"), dokumen = path("PK.doc");
    for (const QString& p : {word, dokumen}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        // The inner block ends the object's life, which writes the file before the forms are
        // opened.
        QSettings ini(path("ksp.ini"), QSettings::IniFormat);
        ini.setValue("Program/Word", word);
        ini.setValue("Program/FilePK", dokumen);
    }

    auto* isi = loans::Isipelanggan::buka_edit("01.0001", {});
    ASSERT_NE(isi, nullptr);
    isi->txtbataskredit->setText("7.500.000,00");  // typed, not yet updated
    isi->CmdJaminan->click();
    auto* f = qobject_cast<Jaminan*>(ui::forms().existing("Jaminan"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Text[11]->text(), "01.0001");
    EXPECT_EQ(f->Text[12]->text(), "Siti Aminah");
    f->cmdpk->click();
    EXPECT_EQ(args, QStringList{dokumen});
    // The merge takes the amount from the open loan form, typed but not saved, and not the stored
    // 5,000,000.
    EXPECT_EQ(conn().scalar("SELECT realisasi FROM PK").toString(), "7.500.000,00");
    // 7,500,000 x 1.5 % a month.
    EXPECT_EQ(conn().scalar("SELECT bunga FROM PK").toString(), "112.500,00");

    // With the loan form gone the stored loan is merged.
    isi->close();
    // Delivers the pending deletion, so the loan form is really gone and not merely closed when
    // the button is pressed again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f->cmdpk->click();
    // The typed 7,500,000 was never saved, so it vanished with the form and the stored amount is
    // what remains. The collateral form must cope with losing the form that opened it.
    EXPECT_EQ(conn().scalar("SELECT realisasi FROM PK").toString(), "5.000.000,00");
}

}  // namespace
}  // namespace jaminan_test
