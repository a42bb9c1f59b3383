// The real message boxes: their buttons speak Indonesian.
#include "ui/prompter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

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

}  // namespace
