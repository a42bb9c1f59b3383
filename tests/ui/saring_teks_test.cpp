// Text boxes refuse a control character pasted into them, the same whatever
// engine the text goes to: the kit's boxes, any line edit of a registered
// window, the line-entry grid's editor and the address box.
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"
#include "ui/saring_teks.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace saring_teks_test {
namespace {

// A paste as the clerk does it, and what the box ends with once the event
// loop has come round.
void tempel(QWidget* w, const QString& teks) {
    QGuiApplication::clipboard()->setText(teks);
    w->setFocus();
    QTest::keySequence(w, QKeySequence::Paste);
    QCoreApplication::processEvents();
}

TEST(SaringTeks, APasteBringingAControlCharacterIsRefusedAndTheBoxKeepsItsText) {
    ui::ScriptedPrompter prompter;
    QWidget form;
    QLineEdit* kit = ui::kotak_teks(&form, "txtnama");
    auto* polos = new QLineEdit(&form);  // made by a form itself: the registry's keyboard takes it in
    auto* angka = new QSpinBox(&form);
    ui::pasang_papan_ketik(&form);

    for (QLineEdit* e : {kit, polos}) {
        for (const QString& kotor : {QString("Sri\tRahayu"), QString("Sri") + QChar(0) + "Rahayu",
                                     QString("Sri\nRahayu"), QString("Sri\x1b"), QString("Sri") + QChar(0x2028)}) {
            e->setText("Nama ");
            e->end(false);
            prompter.clear();
            tempel(e, kotor);
            EXPECT_EQ(e->text(), "Nama ") << e->objectName().toStdString();
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.last().text, ui::kTeksKontrol);
            EXPECT_EQ(prompter.last().title, "Pesan");
        }
        prompter.clear();
        tempel(e, "Sri Rahayu, S.E.");
        EXPECT_EQ(e->text(), "Nama Sri Rahayu, S.E.");
        QTest::keyClicks(e, " (Bu Sri)");
        EXPECT_EQ(e->text(), "Nama Sri Rahayu, S.E. (Bu Sri)");
        EXPECT_TRUE(prompter.shown.empty());
    }
    // A text that came with a control character from elsewhere can still be edited.
    kit->setText("lama\tisi");
    kit->end(false);
    QTest::keyClicks(kit, "x");
    QCoreApplication::processEvents();
    EXPECT_EQ(kit->text(), "lama\tisix");
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(angka->findChild<QLineEdit*>()->property("saringTeks"), QVariant()) << "a spin box checks its own";
}

TEST(SaringTeks, AnAddressTakesLineBreaksButNoOtherControlCharacter) {
    ui::ScriptedPrompter prompter;
    QWidget form;
    QPlainTextEdit* alamat = ui::kotak_alamat(&form, "txtalamat");
    tempel(alamat, "Jl. Melati 4\nSurakarta");
    EXPECT_EQ(alamat->toPlainText(), "Jl. Melati 4\nSurakarta");
    EXPECT_TRUE(prompter.shown.empty());
    tempel(alamat, QString("RT 01") + QChar(0) + "RW 02");
    EXPECT_EQ(alamat->toPlainText(), "Jl. Melati 4\nSurakarta");
    EXPECT_EQ(prompter.lastText(), ui::kTeksKontrol);
    EXPECT_TRUE(ui::ada_karakter_kontrol("a\tb", true));
    EXPECT_FALSE(ui::ada_karakter_kontrol("a\nb", true));
    EXPECT_TRUE(ui::ada_karakter_kontrol("a\nb"));
}

}  // namespace
}  // namespace saring_teks_test
