// The journal's grid and the cash desk typed into key by key on a real
// display, as a clerk does: a header, Enter, the lines, "Simpan"; what they
// store is read back from the database.
#include "cashbank/tkas_form.h"
#include "core/setelan.h"
#include "ledger/isijurnal_form.h"
#include "support/builders.h"
#include "layar.h"
#include "ui/forms.h"
#include "ui/grid_isian.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace isian_test {
namespace {

using test::ketik;

// Enter without the window's turn: a fast typist's first key after Enter
// comes before the window had one.
void enter_cepat() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
void isi(const QString& s) {
    ketik(s);
    enter_cepat();
}
void klik(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

class IsianDiLayar : public test::LayarUtama {
protected:
    void SetUp() override {
        LayarUtama::SetUp();
        core::simpan_saklar(conn(), "slip", false);
    }
    QString baris(const QString& sql, const QString& nomor) {
        QStringList out;
        auto q = conn().query(sql, {nomor});
        while (q.next()) {
            QStringList kolom;
            for (int i = 0; i < q.columnCount(); ++i) {
                const QVariant v = q.value(i);
                kolom << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString());
            }
            out << kolom.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n'));
    }
};

TEST_F(IsianDiLayar, AJournalTypedKeyByKeyIsSaved) {
    auto* f = ui::forms().open_as<ledger::Isijurnal>("Isijurnal");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    QApplication::processEvents();
    f->txtket->setFocus(Qt::MouseFocusReason);
    isi("Bayar listrik");
    // The first key after Enter opens the code box and stays in it.
    ketik("06.1202");
    ASSERT_NE(f->kotak(), nullptr);
    EXPECT_EQ(f->kotak()->text(), "06.1202");
    enter_cepat();
    isi("1.000.000");
    isi("01.1101");
    enter_cepat();  // no debit
    isi("600000,25");
    isi("01.1111");
    enter_cepat();
    isi("399999.75");
    EXPECT_EQ(f->jumlah_baris(), 3);
    EXPECT_EQ(f->selisih->text(), "0,00");
    klik(f->cmdsimpan);
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    const QString nomor = f->txtnomor->text();
    EXPECT_EQ(baris("SELECT keterangan, jumlah, status FROM hjurnal WHERE nomor = ?", nomor), "Bayar listrik|1000000|e");
    EXPECT_EQ(baris("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY id", nomor),
              "06.1202|1000000|0\n01.1101|0|600000.25\n01.1111|0|399999.75");
}

TEST_F(IsianDiLayar, CashInAndCashOutTypedKeyByKeyAreSaved) {
    auto* f = ui::forms().open_as<cashbank::Tkas>("Tkas");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    QApplication::processEvents();
    const struct {
        bool keluar;
        const char* prefix;
        const char* kolom;   // of the lines
        const char* kepala;  // of the header: the cash side
    } kasus[] = {{false, "KM", "kredit", "debet"}, {true, "KK", "debet", "kredit"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.prefix);
        klik(f->Command2);
        klik(k.keluar ? f->Option2 : f->Option1);
        EXPECT_TRUE(f->txtnomor->text().startsWith(k.prefix));
        f->txtket->setFocus(Qt::MouseFocusReason);
        isi("Setoran 17");
        ketik("04.1201");
        ASSERT_NE(f->Frame1->kotak(), nullptr);
        EXPECT_EQ(f->Frame1->kotak()->text(), "04.1201");
        enter_cepat();
        isi("150000");
        isi("04.1202");
        isi("25.000,50");
        EXPECT_EQ(f->txttotal->text(), "175.000,50");
        klik(f->cmdsimpan);
        EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
        const QString nomor = f->txtnomor->text();
        EXPECT_TRUE(nomor.startsWith(k.prefix));
        EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, %1 FROM dkasbank WHERE nomor = ? ORDER BY id").arg(k.kolom), nomor),
                  "04.1201|150000\n04.1202|25000.5");
        EXPECT_EQ(baris(QStringLiteral("SELECT keterangan, %1 FROM hkasbank WHERE nomor = ?").arg(k.kepala), nomor),
                  "Setoran 17|175000.5");
    }
}

}  // namespace
}  // namespace isian_test
