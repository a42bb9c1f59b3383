// The real message boxes: their buttons speak Indonesian.
#include "ui/prompter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace prompter_test {
namespace {

QStringList teks_tombol(const QMessageBox& box) {
    QStringList out;
    for (const QAbstractButton* b : box.buttons()) out << b->text().remove('&');
    out.sort();
    return out;
}

TEST(KotakPesan, ButtonsReadInIndonesian) {
    const auto pesan = ui::kotak_pesan("Data sudah disimpan !", "Pesan", ui::Icon::Information, false);
    EXPECT_EQ(teks_tombol(*pesan), QStringList{"OK"});
    EXPECT_EQ(pesan->text(), "Data sudah disimpan !");
    EXPECT_EQ(pesan->windowTitle(), "Pesan");

    const auto tanya = ui::kotak_pesan("Anda yakin ingin menghapus data ini?", "KONFIRMASI", ui::Icon::Question, true);
    EXPECT_EQ(teks_tombol(*tanya), (QStringList{"Tidak", "Ya"}));
    EXPECT_EQ(tanya->button(QMessageBox::Yes)->text(), "Ya");
    EXPECT_EQ(tanya->button(QMessageBox::No)->text(), "Tidak");
}

// A short message under a long title: the box is as wide as its title, so the
// window's frame shows it whole.
TEST(KotakPesan, AShortMessageUnderALongTitleIsAsWideAsItsTitle) {
    const QString judul = "Posting Setoran Kolektif Simpanan Sukarela Selesai";
    const auto pesan = ui::kotak_pesan("Selesai", judul, ui::Icon::Information, false);
    pesan->show();
    EXPECT_GE(pesan->width(), pesan->fontMetrics().horizontalAdvance(judul) + 100);
    pesan->hide();
}

// A message given no title carries the program's title, not the name of its file.
TEST(KotakPesan, AnUntitledMessageCarriesTheProgramsTitle) {
    EXPECT_EQ(ui::kotak_pesan("Data Tidak Ditemukan!", {}, ui::Icon::None, false)->windowTitle(), "Norvatesk Accounting");
    EXPECT_EQ(ui::kotak_pesan("Jumlah harus diisi !", "Pesan", ui::Icon::None, false)->windowTitle(), "Pesan");
}

// The questions name their keys ("Yes (Y) : ...", "No (N) : ..."): Y and N
// answer them, alone or with Alt, whichever button has the focus.
TEST(KotakPesan, YAndNAnswerAQuestion) {
    const struct {
        Qt::Key kunci;
        Qt::KeyboardModifiers alt;
        QMessageBox::StandardButton fokus, jawab;
    } kasus[] = {{Qt::Key_Y, Qt::NoModifier, QMessageBox::No, QMessageBox::Yes},
                 {Qt::Key_N, Qt::NoModifier, QMessageBox::Yes, QMessageBox::No},
                 {Qt::Key_N, Qt::AltModifier, QMessageBox::Yes, QMessageBox::No},
                 {Qt::Key_Y, Qt::AltModifier, QMessageBox::No, QMessageBox::Yes}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(QKeySequence(k.kunci | k.alt).toString().toStdString());
        const auto tanya = ui::kotak_pesan("Yes (Y) : Memakai pembulatan angsuran\nNo (N) : Tidak memakai pembulatan angsuran",
                                           "Konfirmasi", ui::Icon::Question, true);
        tanya->show();
        QTest::keyClick(tanya->button(k.fokus), k.kunci, k.alt);
        EXPECT_EQ(tanya->clickedButton(), tanya->button(k.jawab));
    }
    // A message's OK is no answer to either letter.
    const auto pesan = ui::kotak_pesan("Selesai", "Pesan", ui::Icon::None, false);
    pesan->show();
    QTest::keyClick(pesan->button(QMessageBox::Ok), Qt::Key_N);
    EXPECT_EQ(pesan->clickedButton(), nullptr);
}

}  // namespace
}  // namespace prompter_test
