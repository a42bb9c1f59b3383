// The balance lists and the mandatory savings bills: which accounts each code
// lists on one fixture, the figures they carry, and the browser's and the
// sector form's runs with their messages.
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/katalog_form.h"
#include "reports/laporan7.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/rekaman.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace saldo_rekening_test {
namespace {

using ledger::report::Laporan;

// Runs the balance lists and bills over one small set of savings, deposits and loans, each row
// standing for a case that a list must take or leave out. The first tests build reports by name
// and compare their data or printed groups. The later ones drive the browser and the sector form,
// and look at preview titles, messages and the rows left in temp_report. The helpers return
// unsaved rows, so a row exists only after simpan() is called on it.
class SaldoRekening : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        // The bunga column has two meanings: for the mandatory products it is the amount to pay,
        // for the deposit it is a yearly rate in percent.
        conn().execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('W1', 'Simpanan Wajib', 'Wajib', 50000), "
                       "('W2', 'Simpanan Pokok', 'Wajib', 25000), ('D1', 'Deposito', 'Deposito', 6)");
        // Voluntary: negative, zero, and one of a person in charge with a quote.
        tabungan("T-1", "t", "Sukarela", "a", -1500, "M-1").set("kontak", "O'Neil").simpan();
        // A zero balance is the only one the balance list leaves out; the negative T-1 and the
        // inactive T-3 both stay in.
        tabungan("T-2", "t", "Sukarela", "a", 0, "M-1").simpan();
        tabungan("T-3", "t", "Sukarela", "ta", 700, "M-2").simpan();
        // Mandatory: one member with two products (by name before code), an inactive
        // one, one without a product row.
        tabungan("W-2", "w", "Simpanan Pokok", "a", 100000, "M-1").set("kodepos", "GURU").set("nama", "Ani").simpan();
        // Stored after W-2 and with the lower code. The bills still put W-2 first, because
        // Simpanan Pokok sorts before Simpanan Wajib.
        tabungan("W-1", "w", "Simpanan Wajib", "a", 300000, "M-1").set("kodepos", "GURU").set("nama", "Budi").simpan();
        tabungan("W-3", "w", "Simpanan Wajib", "ta", 50000, "M-3").set("kodepos", "GURU").simpan();
        // No product row has this name, so the bills skip the account even though it is active and
        // in the sector.
        tabungan("W-4", "w", "Tanpa Produk", "a", 10000, "M-4").set("kodepos", "GURU").simpan();
        // Time deposits: one worked by hand, one whose product has no row.
        tabungan("D-1", "d", "Deposito", "a", 12000000, "M-1")
            .batas_kredit(12000000)
            .set("waktu", 12)
            .set("tgl_registrasi", "2024-01-05")
            .simpan();
        tabungan("D-2", "d", "Deposito Lama", "a", 5000000, "M-2").batas_kredit(5000000).simpan();
        // Loans: closed but owing, active and owing nothing, active and owing.
        pinjaman("L-1", "ta", 300000, 50000, 1).simpan();
        // Active but owing nothing, so it is in the list of active loans and not in the list of
        // balances. Its ke of 5 means four instalments are paid, shown as "4 / 12".
        pinjaman("L-2", "a", 0, 0, 5).simpan();
        pinjaman("L-3", "a", 800000, 80000, 1).simpan();
    }
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    // The caller adds its own columns and then saves. The member number goes into the fax column,
    // and a later set("nama") replaces the name given here.
    test::Penabung tabungan(const char* kode, const char* jenis, const char* produk, const char* status2, double saldo,
                            const char* fax) {
        test::Penabung p(conn(), kode);
        p.nama(QStringLiteral("Nama ") + kode).jenis(jenis).produk(produk).status2(status2).tabungan(saldo).fax(fax);
        return p;
    }
    // O is the whole amount owed including the interest I, so the lists show the principal as O -
    // I: 300,000 - 50,000 = 250,000 for L-1.
    test::Pinjaman pinjaman(const char* kode, const char* status2, double O, double I, double ke) {
        test::Pinjaman p(conn(), kode);
        p.nama(QStringLiteral("Nama ") + kode).kota("M-1").status2(status2).pinjaman(O);
        p.set("totalbunga", I).set("ke", ke).set("waktu", 12).set("batas_kredit", 1000000);
        p.set("nama_sales", "Dian").set("kontak", "PASAR").set("kode_sales", "AV1").set("tgl_registrasi", "2024-03-14");
        return p;
    }
    static Laporan buat(const char* nama, const QString& pilihan = {}) {
        return ledger::report::buat_laporan(nama, core::db(), {{reports::kPilihan, pilihan}});
    }
    static QVariantList kolom(const Laporan& lap, const char* sel) {
        const auto& d = lap.data();
        const int c = d.indeks(sel);
        // An unknown column gives a list holding a message, so the comparison fails with the
        // column's name instead of reading at a negative index.
        if (c < 0) return {QStringLiteral("no cell ") + sel};
        QVariantList out;
        for (int r = 0; r < d.baris(); ++r) out << d.nilai(r, c);
        return out;
    }
};

TEST_F(SaldoRekening, EachListSelectsItsAccounts) {
    struct Kasus {
        const char* laporan;
        const char* pilihan;
        const char* kolom;
        QVariantList harap;
    };
    // The expected lists are in report order, so a row fails on wrong sorting as well as on a
    // wrong selection. Several rows name the same report and check different columns of it.
    const Kasus kasus[] = {
        // Balances other than zero, whatever their status.
        {"SaldoTabungan", "", "T1", {"T-1", "T-3"}},
        {"SaldoTabungan", "", "n2", {-1500.0, 700.0}},
        {"SaldoTabunganKontak", "O'Neil", "T1", {"T-1"}},
        // A product's accounts of any kind.
        {"SaldoTabunganProduk", "Simpanan Wajib", "T1", {"W-1", "W-3"}},
        {"SaldoTabunganProduk", "", "T1", {}},
        // 12,000,000 at 6 a year: 60,000 a month; no product row, no rate.
        {"rPemasok5", "", "T1", {"D-1", "D-2"}},
        {"rPemasok5", "", "n3", {12000000.0, 5000000.0}},
        // What is owed, open or closed: principal, interest, outstanding.
        {"SaldoPinjaman", "", "T1", {"L-1", "L-3"}},
        {"SaldoPinjaman", "", "n2", {250000.0, 720000.0}},
        {"SaldoPinjaman", "", "n3", {50000.0, 80000.0}},
        {"SaldoPinjaman", "", "n4", {300000.0, 800000.0}},
        {"SaldoPinjamanAvalis", "Dian", "T1", {"L-1", "L-3"}},
        // Active loans whatever they owe; `ke` 1 is none paid yet.
        {"PinAnggotaSemua", "", "T1", {"L-2", "L-3"}},
        {"PinAnggotaSemua", "", "T5", {"4 / 12", "0 / 12"}},
        {"PinAnggotaSemua", "", "n3", {0.0, 720000.0}},
        {"PinAnggotaSektor", "PASAR", "T1", {"L-2", "L-3"}},
        // Mandatory bills: a product row needed; e7 active only, e12 any status.
        {"simpang2", "GURU", "kode", {"W-2", "W-1"}},
        {"simpang2", "GURU", "bunga", {25000.0, 50000.0}},
        {"simpang3", "GURU", "kode", {"W-2", "W-1", "W-3"}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(std::string(k.laporan) + " " + k.kolom);
        EXPECT_EQ(kolom(buat(k.laporan, k.pilihan), k.kolom), k.harap);
    }
    // Every active mandatory account with a product, by member.
    EXPECT_EQ(kolom(buat("simpang1"), "kode"), (QVariantList{"W-2", "W-1"}));
    // 12,000,000 * 6% / 12 = 60,000 a month for D-1. D-2 has no product row, so its amount must be
    // null and not 0, which is why it is checked apart from the table.
    const QVariantList jasa = kolom(buat("rPemasok5"), "n2");
    // Stops the test here if the size is wrong, as the next lines index into the list.
    ASSERT_EQ(jasa.size(), 2);
    EXPECT_EQ(jasa[0], 60000.0);
    EXPECT_TRUE(jasa[1].isNull());
    EXPECT_EQ(kolom(buat("rPemasok5"), "T5")[0], "12");
}

TEST_F(SaldoRekening, AMemberWithTwoMandatoryAccountsIsOneGroupSummingBothAmounts) {
    Laporan lap = buat("simpang1");
    const auto r = lap.rekam();
    EXPECT_EQ(test::teks_semua(r, "txtGrup"), QStringList{"M-1"});
    // 25,000 + 50,000 from the two products, and below it 100,000 + 300,000 from the two balances.
    // Function2 covers the whole report and equals the group because there is only one.
    EXPECT_EQ(test::teks_semua(r, "grpBunga"), QStringList{"75.000,00"});
    EXPECT_EQ(test::teks_semua(r, "grpTabungan"), QStringList{"400.000"});
    EXPECT_EQ(test::teks_semua(r, "Function2"), QStringList{"75.000,00"});

    // The same kind of bill grouped by product instead of member. The inactive W-3 falls into the
    // group of W-1, so there are still two groups.
    Laporan produk = buat("simpang3", "GURU");
    EXPECT_EQ(test::teks_semua(produk.rekam(), "txtGrup"), (QStringList{"Simpanan Pokok", "Simpanan Wajib"}));
    EXPECT_EQ(produk.rekam().teks(0, "Label9"), "GURU");
}

TEST_F(SaldoRekening, TheBrowserBuildsAtOnceAndSaysWhenThereAreNoLoans) {
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    // A row of a user who is not signed in, to show that the lists replace only the rows of their
    // own user.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('99', 'LAIN')");
    struct Kasus {
        const char* kode;
        const char* judul;
    };
    for (const Kasus& k : {Kasus{"c4", "Saldo Simpanan"}, Kasus{"c5", "Saldo Simpanan Berjangka"},
                           Kasus{"d2", "Saldo Pinjaman"}, Kasus{"e10", "Pinjaman Anggota"},
                           Kasus{"e6", "Detail Tagihan Simpanan Wajib"}}) {
        // A new list of titles for each code, so that exactly one title can be expected.
        QStringList judul;
        ASSERT_EQ(b->jalankan(k.kode), reports::Laporan::Hasil::Dijalankan);
        test::tutup_pratinjau(&judul);
        EXPECT_EQ(judul, QStringList{k.judul}) << k.kode;
    }
    EXPECT_TRUE(prompter_.shown.empty());
    // The last list's rows are the user's only rows; another user's stay.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 2);
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '99'").toString(), "LAIN");

    // Makes all loans inactive, so the list of active loans has nothing to show. The browser then
    // gives its message instead of an empty preview, and the user's row count stays at 2.
    conn().execute("UPDATE pelanggan SET status2 = 'ta'");
    QStringList judul;
    ASSERT_EQ(b->jalankan("e10"), reports::Laporan::Hasil::Dijalankan);
    test::tutup_pratinjau(&judul);
    EXPECT_TRUE(judul.isEmpty());
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Belum Ada Data ");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 2);
}

TEST_F(SaldoRekening, TheOfficersListClosesTheFormAndFailuresSayTheirOwnText) {
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_EQ(b->jalankan("d13"), reports::Laporan::Hasil::Dijalankan);
    // A QPointer turns null when the form is deleted, so the check after the click works whether
    // the form is gone or only hidden.
    QPointer<QWidget> f = ui::forms().existing("FLaporan7");
    ASSERT_TRUE(f);
    static_cast<reports::FLaporan7*>(f.data())->tombol.at("Command5")->click();
    // A deferred delete waits for the event loop, which does not run inside the test, so it is
    // carried out by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f && f->isVisible());
    QStringList judul;
    test::tutup_pratinjau(&judul);
    EXPECT_EQ(judul, QStringList{"Saldo Pinjaman"});

    // From here on the lists fail because their tables are missing. This has to come after the run
    // above, which still needed the loans.
    conn().execute("ALTER TABLE pemasok RENAME TO pemasok_lama");
    conn().execute("ALTER TABLE pelanggan RENAME TO pelanggan_lama");
    struct Kasus {
        const char* kode;
        const char* tombol;  // the sector form's, or none for the browser's
        const char* pesan;
    };
    // Two different failure texts are in use, and which one appears depends on the list. For the
    // rows with a button, the code serves only to name the row in a failure.
    const Kasus kasus[] = {{"c4", "", ledger::report::kGagal5},         {"c11", "Command6", ledger::report::kGagal5},
                           {"c5", "", ledger::report::kGagal4},         {"d2", "", ledger::report::kGagal4},
                           {"e6", "", ledger::report::kGagal4},         {"e11", "Command7", ledger::report::kGagal4}};
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.kode);
        // Drops the message of the row before, so that last() can only find one from this run.
        prompter_.clear();
        if (*k.tombol) {
            auto* form = static_cast<reports::FLaporan7*>(ui::forms().open("FLaporan7"));
            form->tombol.at(k.tombol)->click();
        } else {
            b->jalankan(k.kode);
        }
        // Empties the list, which still holds the title from the successful run at first. No
        // preview may open after a failure.
        judul.clear();
        test::tutup_pratinjau(&judul);
        EXPECT_TRUE(judul.isEmpty());
        // last() needs at least one message, so the test stops here if the failure was silent.
        ASSERT_FALSE(prompter_.shown.empty());
        EXPECT_EQ(prompter_.last().text, k.pesan);
    }
}

}  // namespace
}  // namespace saldo_rekening_test
