// The cash and bank vouchers of a period: which vouchers each of the four
// prints takes (both bounds, receipts or payments, one bank by its name),
// their groups and totals, and the date-range form's bank list and buttons.
#include "core/shell/menu.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/katalog_form.h"
#include "reports/laporan2_form.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/rekaman.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace mutasi_kasbank_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

class MutasiKasBank : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        masuk("01", "BUDI");
        // Two banks of one name, and another bank.
        conn().execute("INSERT INTO bank (kode, nama, no_rek) VALUES ('B1', 'Bank Satu', '111'), "
                       "('B2', 'Bank Dua', '222'), ('B3', 'Bank Satu', '333')");
        kas("KM0", "2024-02-29", "i", {7});
        kas("KM1", "2024-03-01", "i", {100, 200, 300.5});
        kas("KM4", "2024-03-10", "i", {});  // no lines
        kas("KK1", "2024-03-15", "o", {40});
        kas("KM2", "2024-03-31", "i", {50});
        kas("KM3", "2024-04-01", "i", {9});
        bank("BM1", "2024-03-05", "i", "B1", "Bank Satu", 1000);
        bank("BM2", "2024-03-06", "i", "B3", "Bank Satu", 2000);
        bank("BM3", "2024-03-07", "i", "B2", "Bank Dua", 3000);
        bank("BM4", "2024-03-08", "i", "B9", "Bank Satu", 4000);  // a code the register does not hold
        bank("BK1", "2024-03-09", "o", "B1", "Bank Satu", 500);
    }
    // A voucher's lines, dated as the voucher, carry a receipt's amounts in
    // `kredit`, a payment's in `debet`.
    void baris(const QString& nomor, const QString& tanggal, const QString& tipe, const std::vector<double>& jumlah) {
        int i = 0;
        for (double j : jumlah)
            conn().execute("INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, kredit, debet) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           {nomor, tanggal, QString("04.10%1").arg(++i), QString("Akun %1").arg(i), tipe == "i" ? j : 0.0,
                            tipe == "o" ? j : 0.0});
    }
    void kas(const QString& nomor, const QString& tanggal, const QString& tipe, const std::vector<double>& jumlah) {
        conn().execute("INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, tipe) VALUES (?, ?, 'R', 'Ket', ?)",
                       {nomor, tanggal, tipe});
        baris(nomor, tanggal, tipe, jumlah);
    }
    void bank(const QString& nomor, const QString& tanggal, const QString& tipe, const QString& kode,
              const QString& nama, double jumlah) {
        conn().execute("INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, tipe, kode_bank, nama_bank) "
                       "VALUES (?, ?, 'R', 'Ket', ?, ?, ?)",
                       {nomor, tanggal, tipe, kode, nama});
        baris(nomor, tanggal, tipe, {jumlah});
    }
    static Parameter maret(const QString& bank = {}) {
        return {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}, {"bank", bank}};
    }
    ledger::report::Laporan buat(const char* nama, const Parameter& p) {
        return ledger::report::buat_laporan(nama, conn(), p);
    }
    static QStringList sel(const Data& d, const QStringList& kolom) { return test::sel_data(d, kolom); }
    static QStringList teks(ledger::report::Laporan& lap, const QStringList& nama) {
        return test::teks_bernama(lap.rekam(), nama);
    }
};

TEST_F(MutasiKasBank, CashReportsListTheVouchersOfThePeriodWithTheirTotals) {
    // Both bounds listed, a voucher without lines not, a payment never among
    // the receipts; the three lines of one voucher under one header.
    auto masuk = buat("kmasukr", maret());
    EXPECT_EQ(sel(masuk.data(), {"nomor", "perkiraan", "kredit"}),
              (QStringList{"KM1 04.101 100", "KM1 04.102 200", "KM1 04.103 300.5", "KM2 04.101 50"}));
    EXPECT_EQ(teks(masuk, {"txtnomor", "txttanggal", "Function2", "Function1"}),
              (QStringList{"txtnomor=KM1", "txttanggal=01/03/2024", "Function2=600,50", "txtnomor=KM2",
                           "txttanggal=31/03/2024", "Function2=50,00", "Function1=650,50"}));
    // The brackets are left for handwritten names.
    EXPECT_EQ(teks(masuk, {"labelsiapttd"}), QStringList{"labelsiapttd=(                              )"});

    auto keluar = buat("kkeluarr", maret());
    EXPECT_EQ(sel(keluar.data(), {"nomor", "debet"}), QStringList{"KK1 40"});
    EXPECT_EQ(teks(keluar, {"Function2", "Function1"}), (QStringList{"Function2=40,00", "Function1=40,00"}));
}

// Numbers repeat (the counter runs from 00001 again after 99999): KM1 of
// 20 March, 70 in. Each voucher lists its own lines once: KM1 of 1 March its
// three (600.50), KM1 of 20 March its one (70); the period takes 720.50.
TEST_F(MutasiKasBank, EachVoucherIsItsNumberOnItsDay) {
    kas("KM1", "2024-03-20", "i", {70});
    auto masuk = buat("kmasukr", maret());
    EXPECT_EQ(sel(masuk.data(), {"nomor", "tanggal", "kredit"}),
              (QStringList{"KM1 2024-03-01 100", "KM1 2024-03-01 200", "KM1 2024-03-01 300.5", "KM1 2024-03-20 70",
                           "KM2 2024-03-31 50"}));
    EXPECT_EQ(teks(masuk, {"Function1"}), QStringList{"Function1=720,50"});
}

TEST_F(MutasiKasBank, TheLongestTextsTheDesksWriteReadWhole) {
    const QString ket = "PENERIMAAN SETORAN SIMPANAN WAJIB ANGGOTA BULAN MA";  // the desk keeps 50
    conn().execute("UPDATE hkasbank SET keterangan = ?, no_ref = 'REF-2024-000', nomor = 'KM03240100001' "
                   "WHERE nomor = 'KM1'", {ket});
    conn().execute("UPDATE dkasbank SET nomor = 'KM03240100001', kredit = 123456789.55 WHERE nomor = 'KM1'");
    conn().execute("UPDATE hbank SET keterangan = ?, no_ref = 'REF-2024-000'", {ket});
    conn().execute("UPDATE bank SET no_rek = '0123-01-000456-50-1'");
    conn().execute("UPDATE dkasbank SET deskripsi = 'Pendapatan Administrasi Pinjaman Anggota'");
    for (const char* nama : {"kmasukr", "kkeluarr", "bmasukr", "bkeluarr"}) {
        auto lap = buat(nama, maret("Bank Satu"));
        EXPECT_GT(lap.data().baris(), 0) << nama;
        EXPECT_EQ(lap.teks_terpotong(), QStringList()) << nama;
    }
}

TEST_F(MutasiKasBank, BankReportsListOneBankByItsName) {
    // Two banks of one name together, with their own account numbers; another
    // bank's voucher and one whose bank has no row left out.
    auto masuk = buat("bmasukr", maret("Bank Satu"));
    EXPECT_EQ(sel(masuk.data(), {"nomor", "no_rek", "kredit"}), (QStringList{"BM1 111 1000", "BM2 333 2000"}));
    const auto r = masuk.rekam();
    EXPECT_EQ(r.teks(0, "Label17"), "Bank Satu");
    EXPECT_EQ(r.teks(0, "Label3"), "Laporan Harian Transaksi Bank Masuk");
    EXPECT_EQ(teks(masuk, {"Function1"}), QStringList{"Function1=3.000,00"});
    EXPECT_TRUE(teks(masuk, {"Function2"}).isEmpty());  // no voucher total on the bank prints

    // A code the register holds twice (old data) still lists each line once.
    conn().execute("INSERT INTO bank (kode, nama, no_rek) VALUES ('B1', 'Bank Satu', '999')");
    EXPECT_EQ(sel(buat("bmasukr", maret("Bank Satu")).data(), {"nomor", "no_rek"}),
              (QStringList{"BM1 111", "BM2 333"}));

    auto keluar = buat("bkeluarr", maret("Bank Satu"));
    EXPECT_EQ(sel(keluar.data(), {"nomor", "debet"}), QStringList{"BK1 500"});
    EXPECT_EQ(keluar.rekam().teks(0, "Label19"), "Bank Satu");

    // A name with a quote is a name like any other; no name finds nothing.
    conn().execute("INSERT INTO bank (kode, nama, no_rek) VALUES ('B4', 'Bank O''Neil', '444')");
    bank("BM5", "2024-03-20", "i", "B4", "Bank O'Neil", 70);
    EXPECT_EQ(sel(buat("bmasukr", maret("Bank O'Neil")).data(), {"nomor"}), QStringList{"BM5"});
    auto kosong = buat("bmasukr", maret(""));
    EXPECT_EQ(kosong.data().baris(), 0);
    EXPECT_EQ(teks(kosong, {"lblJumlah", "Function1"}), (QStringList{"lblJumlah=Jumlah", "Function1=0,00"}));
}

class MutasiKasBankForm : public MutasiKasBank {
protected:
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        MutasiKasBank::TearDown();
    }
    reports::Laporan* browser() { return qobject_cast<reports::Laporan*>(ui::forms().open("Laporan")); }
    Flaporan2* form() { return qobject_cast<Flaporan2*>(ui::forms().existing("Flaporan2")); }
    QStringList bank_di_daftar() {
        QStringList out;
        for (int i = 0; i < form()->Combo2->count(); ++i) out << form()->Combo2->itemText(i);
        return out;
    }
};

TEST_F(MutasiKasBankForm, TheBankCodesListTheBanksAndPreviewTheChosenOne) {
    reports::Laporan* b = browser();
    b->jalankan("g1");
    ASSERT_NE(form(), nullptr);
    EXPECT_FALSE(form()->tombol.at("cmdkmasuk")->isHidden());
    EXPECT_TRUE(form()->Combo2->isHidden());
    EXPECT_EQ(form()->Frame1->title(), "Kisaran Tanggal");

    b->jalankan("g3");
    EXPECT_FALSE(form()->Combo2->isHidden());
    EXPECT_FALSE(form()->Label4->isHidden());
    EXPECT_EQ(form()->Frame1->title(), "Pilih Bank dan Kisaran Tanggal");
    EXPECT_EQ(bank_di_daftar(), (QStringList{"Bank Satu", "Bank Dua", "Bank Satu"}));
    EXPECT_EQ(form()->Combo2->currentText(), "Bank Satu");
    // Nothing is cleared while the form stays open.
    b->jalankan("g3");
    EXPECT_EQ(bank_di_daftar().size(), 6);
    EXPECT_TRUE(prompter_.shown.empty());

    form()->Text1->setDate({2024, 3, 1});
    form()->Text2->setDate({2024, 3, 31});
    const struct {
        const char *tombol, *judul;
    } kasus[] = {{"cmdkmasuk", "Laporan Kas Masuk"},
                 {"bmasuk", "Transaksi Bank Masuk"},
                 {"bkeluar", "Transaksi Bank Keluar"}};
    b->jalankan("g4");
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.tombol);
        form()->tombol.at(k.tombol)->click();
        QStringList judul;
        EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
        EXPECT_EQ(judul, QStringList{k.judul});
    }
    EXPECT_TRUE(prompter_.shown.empty());

    // A failing read says so and shows no preview that would pass for a quiet period.
    conn().execute("DROP TABLE dkasbank");
    form()->tombol.at("bmasuk")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, ledger::report::kGagal4);
}

TEST_F(MutasiKasBankForm, WithoutBanksTheListStaysEmptyAndOkListsNothing) {
    conn().execute("DELETE FROM bank");
    browser()->jalankan("g4");
    ASSERT_NE(form(), nullptr);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Belum ada data bank !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_FALSE(form()->tombol.at("bkeluar")->isHidden());
    EXPECT_EQ(form()->Combo2->count(), 0);
    prompter_.clear();
    form()->tombol.at("bkeluar")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_TRUE(prompter_.shown.empty());
}

}  // namespace
}  // namespace mutasi_kasbank_test
