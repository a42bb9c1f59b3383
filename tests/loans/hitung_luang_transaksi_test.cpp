// The saver and borrower lists count their rows and sum their amounts while
// the keys are idle, on the one connection: never inside a transaction a save
// holds open on it, whose rows may still be rolled back.
#include "db/connection.h"
#include "loans/dpelanggan_form.h"
#include "savings/dpemasok_form.h"
#include "support/fixture.h"
#include "support/luang.h"
#include "support/rekening.h"
#include "db/recordset.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

namespace hitung_luang_transaksi_test {
namespace {

class HitungLuangTransaksi : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
    }
    static void penabung(const QString& kode, double saldo) {
        test::Penabung(core::db(), kode)
            .nama("Penabung " + kode)
            .jenis("t")
            .status2("a")
            .status("b")
            .tabungan(saldo)
            .set("tgl_registrasi", "2024-01-05")
            .simpan();
    }
    static void pinjaman(const QString& kode, double pokok) {
        db::RecordSet(core::db(), "pelanggan")
            .add({{"kode", kode},
                  {"nama", "Peminjam " + kode},
                  {"status2", "a"},
                  {"Status", "b"},
                  {"keterangan", "f"},
                  {"periode", "b"},
                  {"pinjaman", pokok},
                  {"totalbunga", 0.0},
                  {"tgl_registrasi", "2024-01-05"}});
    }
    // Gives the idle work the time it would take, with the transaction open.
    static void beri_waktu() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QCoreApplication::processEvents();
    }
};

// A save holds its transaction open (behind its question box) with a second
// account written; the list is filled again meanwhile; the save rolls back.
// The figures are those of the one account left: 1 and 1,000, not 2 and 6,000.
TEST_F(HitungLuangTransaksi, TheListsCountNothingASaveRolledBack) {
    penabung("S-001", 1000);
    pinjaman("L-001", 1000);
    auto* s = ui::forms().open_as<savings::DPemasok>("DPemasok");
    auto* p = ui::forms().open_as<loans::Dpelanggan>("Dpelanggan");
    ASSERT_TRUE(s && p);
    ASSERT_TRUE(test::tunggu_kerja_luang(s) && test::tunggu_kerja_luang(p));
    {
        db::Transaction tx(conn());
        penabung("S-002", 5000);
        pinjaman("L-002", 5000);
        s->isi_data();
        p->isi_data();
        beri_waktu();
    }
    ASSERT_TRUE(test::tunggu_kerja_luang(s) && test::tunggu_kerja_luang(p));
    EXPECT_EQ(s->Text3->text(), "1");
    EXPECT_EQ(s->Text2->text(), "1.000,00");
    EXPECT_EQ(p->Text4->text(), "1");
    EXPECT_EQ(p->Text3->text(), "1.000,00");
}

}  // namespace
}  // namespace hitung_luang_transaksi_test
