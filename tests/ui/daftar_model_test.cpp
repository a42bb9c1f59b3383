// The list model: shading below the smaller of the count and 500, rows handed
// to the view in blocks, and the key of a row from column 1.
#include "ui/daftar_model.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

ui::ModelDaftar::Baris baris(int n) {
    ui::ModelDaftar::Baris out;
    for (int i = 0; i < n; ++i) out.push_back({QStringLiteral("a"), QStringLiteral("A-%1").arg(i), QStringLiteral("x")});
    return out;
}

QList<int> belang(const ui::ModelDaftar& m) {
    QList<int> out;
    for (int r = 0; r < m.jumlah(); ++r)
        if (m.berbelang(r)) out << r + 1;
    return out;
}

TEST(ModelDaftar, ShadesEveryEvenRowBelowTheSmallerOfTheCountAnd500) {
    ui::ModelDaftar m;
    m.isi({"", "Nomor", "Nama"}, baris(1));
    EXPECT_TRUE(belang(m).isEmpty());
    m.isi({"", "Nomor", "Nama"}, baris(3));
    EXPECT_EQ(belang(m), QList<int>({2}));
    EXPECT_EQ(m.data(m.index(1, 1), Qt::BackgroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_FALSE(m.data(m.index(1, 0), Qt::BackgroundRole).isValid()) << "the hidden column stays plain";
    EXPECT_FALSE(m.data(m.index(0, 1), Qt::BackgroundRole).isValid());

    m.isi({"", "Nomor", "Nama"}, baris(1000));
    const QList<int> b = belang(m);
    ASSERT_EQ(b.size(), 249);
    EXPECT_EQ(b.front(), 2);
    EXPECT_EQ(b.back(), 498);
    m.set_belang(false);
    EXPECT_TRUE(belang(m).isEmpty());
}

TEST(ModelDaftar, ALongListIsReadInBlocksAndTheKeyIsColumnOne) {
    const ui::ModelDaftar::Baris semua = baris(1000);
    std::vector<std::pair<int, int>> dibaca;
    ui::ModelDaftar m;
    m.isi({"", "Nomor", "Nama"}, 1000, [&](int dari, int banyak) {
        dibaca.push_back({dari, banyak});
        return ui::ModelDaftar::Baris(semua.begin() + dari, semua.begin() + dari + banyak);
    });
    EXPECT_EQ(m.jumlah(), 1000);
    EXPECT_EQ(m.rowCount(), 256) << "the first block only";
    EXPECT_EQ(belang(m).size(), 249) << "shading counts the whole list";
    while (m.canFetchMore({})) m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 1000);
    EXPECT_EQ(dibaca, (std::vector<std::pair<int, int>>{{0, 256}, {256, 256}, {512, 256}, {768, 232}}));
    EXPECT_EQ(m.kunci(m.index(999, 2)), "A-999");
    EXPECT_EQ(m.kunci({}), "");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Nomor");
    m.set_judul({"", "No", "Nama Anggota"});
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), "Nama Anggota");

    // Rows deleted elsewhere since the count: the list ends where reading stops.
    m.isi({"", "Nomor"}, 300, [&](int dari, int) { return dari == 0 ? baris(256) : ui::ModelDaftar::Baris{}; });
    m.fetchMore({});
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.rowCount(), 256);
    EXPECT_EQ(m.kunci(m.index(256, 1)), "");
}

}  // namespace

namespace {

// Amounts the database gives as numbers show every digit in the locale's
// marks; texts and whole numbers stay as they came.
TEST(ModelDaftar, ANumberShowsEveryDigitNeverAnExponent) {
    const struct {
        QVariant nilai;
        const char* tampil;
    } kasus[] = {
        {2500000.0, "2.500.000"},      {2500000.5, "2.500.000,5"},       {12345678901.25, "12.345.678.901,25"},
        {-750000.0, "-750.000"},       {0.1, "0,1"},                      {0.0, "0"},
        {QVariant(qlonglong(2500000)), "2500000"}, {QStringLiteral("2,5E+06"), "2,5E+06"},
    };
    ui::ModelDaftar m;
    ui::ModelDaftar::Baris rows;
    for (const auto& k : kasus) rows.push_back({QString(), QStringLiteral("A"), k.nilai});
    m.isi({"", "Nomor", "Batas"}, rows);
    for (int r = 0; r < int(std::size(kasus)); ++r)
        EXPECT_EQ(m.data(m.index(r, 2)).toString().toStdString(), kasus[r].tampil) << r;
}

}  // namespace
