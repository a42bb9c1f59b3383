#include "ui/tanggal.h"

#include <gtest/gtest.h>

// A stored date reads as dd/MM/yyyy whichever way it was stored; what is no
// date is shown as it stands.
TEST(TanggalTampil, StoredTextsAsTheListsShowThem) {
    const struct {
        const char* tersimpan;
        const char* tampil;
    } cases[] = {
        {"2024-02-15", "15/02/2024"},
        {"2024-02-15 10:30:00", "15/02/2024"},
        {"2024-02-15T10:30:00", "15/02/2024"},
        {"0999-12-31", "31/12/0999"},
        {"2024-02-29", "29/02/2024"},
        {"2023-02-29", "2023-02-29"},
        {"2024-13-01", "2024-13-01"},
        {"2024-2-15", "2024-2-15"},
        {"2024-02-1x", "2024-02-1x"},
        {"2024-02-150", "15/02/2024"},
        {"15/02/2024", "15/02/2024"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::tanggal_tampil(QString::fromLatin1(c.tersimpan)), QString::fromLatin1(c.tampil)) << c.tersimpan;
}

// The month written out, as the prints' headings and the run windows show it
// in the program's locale (the test program's is Indonesian: "Agu", "Des").
TEST(TanggalTampil, TheMonthWrittenOutWholeAndShort) {
    EXPECT_EQ(ui::tanggal_panjang(QDate(2024, 8, 5)), "05-Agu-2024");
    EXPECT_EQ(ui::tanggal_panjang(QDate()), "");
    EXPECT_EQ(ui::tanggal_pendek("2024-12-31"), "31-Des-24");
    EXPECT_EQ(ui::tanggal_pendek("2024-12-31 08:00:00"), "31-Des-24");
    EXPECT_EQ(ui::tanggal_pendek("2023-02-29"), "2023-02-29") << "no date: as it stands";
    EXPECT_EQ(ui::tanggal_pendek(""), "");
}
