// The arrears of one category worked with the keyboard alone on a real
// display: the browser opens the category form, Enter on OK with no box
// ticked is refused aloud, Space ticks "Pilih Avalis" and opens its list, the
// officer is chosen by typing, Enter moves on to OK and Enter on it shows the list.
#include "langkah.h"
#include "layar.h"
#include "terbaca.h"
#include "reports/katalog_form.h"
#include "reports/laporan10_form.h"
#include "savings/pratinjau.h"
#include "support/rekening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace kategori_tunggakan_test {
namespace {

using test::enter;
using test::fokus;
using test::ketik;
using test::langkah_ke;
using test::nama_fokus;
using test::tekan;

using KategoriDiLayar = test::LayarPada<2024, 3, 20>;

TEST_F(KategoriDiLayar, TheOfficerIsChosenByKeysAndEnterShowsTheList) {
    // Two no-interest loans in arrears, 2.500,50 billed and unpaid, under two officers.
    for (const auto& [kode, avalis] : {std::pair{"H-91", "ZZAVALIS"}, std::pair{"H-92", "ZZBUDI"}})
        test::Pinjaman(conn(), kode).nama(QStringLiteral("Nama %1").arg(kode)).status2("a").periode("b")
            .set("keterangan", "st").set("tgl_registrasi", "2023-01-10").set("batas_kredit", 500000).set("bunga", 0)
            .set("waktu", 5).pinjaman(502500.5).set("totalbunga", 2500.5).set("nama_sales", avalis)
            .set("kontak", "ZZSEKTOR").simpan();

    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->jalankan("d16"), reports::Laporan::Hasil::Dijalankan);
    auto* f = qobject_cast<reports::FLaporan10*>(ui::forms().existing("FLaporan10"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    EXPECT_EQ(f->windowTitle(), "Tunggakan Per Kategori");
    test::aktifkan(f);
    ASSERT_TRUE(f->isAncestorOf(fokus())) << "the form takes the focus; now at " << nama_fokus();

    langkah_ke(f->Command1);
    enter();
    EXPECT_EQ(prompter_.lastText(), " Pilih dahulu data yang akan ditampilkan");
    EXPECT_EQ(test::tutup_pratinjau(), 0);

    test::aktifkan(f);
    langkah_ke(f->Check1);
    tekan(Qt::Key_Space);
    ASSERT_TRUE(f->Check1->isChecked());
    ASSERT_EQ(fokus(), f->Combo1) << "a ticked box opens its list; now at " << nama_fokus();
    ketik("ZZA");
    EXPECT_EQ(f->Combo1->currentText(), "ZZAVALIS") << "the list goes to what is typed";
    EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << "read whole with the figures in";
    EXPECT_EQ(langkah_ke(f->Command1, Qt::Key_Return), (QStringList{"Check2", "Command1"}))
        << "Enter past the closed list to OK";
    enter();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1) << prompter_.lastText().toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01' AND T5 = '1'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '01' AND T5 = '1'").toString(), "H-91")
        << "the other officer's loan left out";
}

}  // namespace
}  // namespace kategori_tunggakan_test
