// The list model: shading below the smaller of the count and 500, rows handed
// to the view in blocks, and the key of a row from column 1.
#include "ui/daftar_model.h"

#include <QApplication>
#include <QDate>
#include <QPalette>
#include <gtest/gtest.h>
#include <stdexcept>

namespace daftar_model_test {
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

// A list of unknown length read in growing blocks, sorted by the value of each
// kind: the sort reads what is left first and the current row stays on its row.
TEST(ModelDaftar, SortsByValueAfterReadingTheRemainingBlocks) {
    const ui::TabelKolom kolom = {{"Nomor", 1000},
                                  {"Tanggal", 1000, Qt::AlignLeft, ui::JenisNilai::Tanggal},
                                  {"Jumlah", 1000, Qt::AlignRight, ui::JenisNilai::Uang},
                                  {"Nama", 1000}};
    // 600 rows: amounts descending with the row, every 7th amount null, dates
    // over three months, names in mixed letter case; the row id after the columns.
    ui::ModelDaftar::Baris semua;
    for (int i = 0; i < 600; ++i)
        semua.push_back({QStringLiteral("N%1").arg(i, 3, 10, QChar('0')),
                         QDate(2024, 1 + i % 3, 1 + i % 28).toString(Qt::ISODate),
                         i % 7 == 0 ? QVariant() : QVariant(10000.0 - i * 10.5),
                         i % 2 ? QStringLiteral("budi %1").arg(i % 5) : QStringLiteral("Budi %1").arg(i % 5), i});
    std::vector<std::pair<int, int>> dibaca;
    auto ambil = [&](int dari, int banyak) {
        dibaca.push_back({dari, banyak});
        const int sampai = int(std::min<qint64>(qint64(dari) + banyak, qint64(semua.size())));
        return dari >= sampai ? ui::ModelDaftar::Baris{}
                              : ui::ModelDaftar::Baris(semua.begin() + dari, semua.begin() + sampai);
    };
    ui::ModelDaftar m;
    m.isi_bertahap(kolom, ambil(0, 256), 256, ambil);
    EXPECT_EQ(m.rowCount(), 256);
    EXPECT_EQ(m.columnCount(), 4) << "the row id is carried, not shown";
    EXPECT_TRUE(m.canFetchMore({}));
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), "02/02/2024");
    EXPECT_EQ(m.data(m.index(1, 2)).toString(), "9.989,50");
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), "") << "a null amount shows nothing";
    EXPECT_EQ(m.data(m.index(1, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::InitialSortOrderRole).toInt(), int(Qt::AscendingOrder));

    // A current row (a persistent index, as a view keeps it) on row id 100.
    QPersistentModelIndex kini(m.index(100, 0));
    m.sort(2, Qt::AscendingOrder);
    EXPECT_EQ(m.rowCount(), 600) << "the rest read before the sort";
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(dibaca.back().first, 256) << "in one read";
    EXPECT_EQ(m.nilai(kini.row(), 4).toInt(), 100);
    // Null amounts first, in the order read; then by value, not as shown.
    EXPECT_EQ(m.nilai(0, 4).toInt(), 0);
    EXPECT_EQ(m.nilai(1, 4).toInt(), 7);
    const int nol = 600 / 7 + 1;
    EXPECT_TRUE(m.nilai(nol - 1, 2).isNull());
    EXPECT_EQ(m.nilai(nol, 4).toInt(), 599);
    for (int r = nol + 1; r < 600; ++r) ASSERT_LE(m.nilai(r - 1, 2).toDouble(), m.nilai(r, 2).toDouble()) << r;

    m.sort(2, Qt::DescendingOrder);
    EXPECT_EQ(m.nilai(0, 4).toInt(), 1);
    EXPECT_TRUE(m.nilai(599, 2).isNull());
    EXPECT_EQ(m.nilai(kini.row(), 4).toInt(), 100);

    // Dates by date (dd/MM/yyyy would put 02/02 before 03/01); equal ones keep their order.
    m.sort(0, Qt::AscendingOrder);
    m.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "01/01/2024");
    EXPECT_EQ(m.data(m.index(599, 1)).toString(), "28/03/2024");
    for (int r = 1; r < 600; ++r) {
        const QString a = m.nilai(r - 1, 1).toString(), b = m.nilai(r, 1).toString();
        ASSERT_LE(a, b) << r;
        if (a == b) {
            ASSERT_LT(m.nilai(r - 1, 0).toString(), m.nilai(r, 0).toString()) << r;
        }
    }
    // Text without letter case: "Budi 1" and "budi 1" together.
    m.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(m.nilai(0, 3).toString().toLower(), "budi 0");
    EXPECT_EQ(m.nilai(599, 3).toString().toLower(), "budi 4");
    for (int r = 1; r < 600; ++r)
        ASSERT_LE(m.nilai(r - 1, 3).toString().toLower(), m.nilai(r, 3).toString().toLower()) << r;
    EXPECT_EQ(m.nilai(kini.row(), 4).toInt(), 100);
}

// A list of known length sorts its unread blocks too; a list that came back
// short of its count ends where reading stopped.
TEST(ModelDaftar, SortOfAKnownLengthReadsTheRestAndEndsWhereRowsStop) {
    ui::ModelDaftar::Baris semua = baris(700);
    ui::ModelDaftar m;
    m.isi({"", "Nomor", "Nama"}, 800, [&](int dari, int banyak) {
        const int sampai = std::min(dari + banyak, 700);
        return dari >= sampai ? ui::ModelDaftar::Baris{}
                              : ui::ModelDaftar::Baris(semua.begin() + dari, semua.begin() + sampai);
    });
    m.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(m.rowCount(), 700);
    EXPECT_EQ(m.jumlah(), 700);
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.kunci(m.index(0, 1)), "A-99");
    EXPECT_EQ(m.kunci(m.index(699, 1)), "A-0");
}

// A block that fails to read ends the list at the rows read, whether the
// view scrolls, the list grows by itself or a sort reads the rest.
TEST(ModelDaftar, ABlockThatFailsEndsTheListAtTheRowsRead) {
    ui::ModelDaftar::Baris semua = baris(600);
    const auto gagal_sesudah = [&](int batas) {
        return [&semua, batas](int dari, int banyak) {
            if (dari >= batas) throw std::runtime_error("connection lost");
            return ui::ModelDaftar::Baris(semua.begin() + dari, semua.begin() + std::min(dari + banyak, 600));
        };
    };
    ui::ModelDaftar m;
    m.isi({"", "Nomor", "Nama"}, 600, gagal_sesudah(256));
    ASSERT_EQ(m.rowCount(), 256);
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 256);
    EXPECT_EQ(m.jumlah(), 256);
    EXPECT_FALSE(m.canFetchMore({}));

    m.isi({"", "Nomor", "Nama"}, 600, gagal_sesudah(256));
    m.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(m.rowCount(), 256);
    EXPECT_EQ(m.kunci(m.index(0, 1)), "A-99");

    m.isi({"", "Nomor", "Nama"}, 600, gagal_sesudah(0));
    EXPECT_EQ(m.rowCount(), 0);
    m.fetchMore({});
    EXPECT_FALSE(m.canFetchMore({}));

    m.isi_bertahap(ui::tabel_kolom({"", "Nomor", "Nama"}), baris(256), 256, gagal_sesudah(256));
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 256);
    EXPECT_FALSE(m.canFetchMore({}));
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
}  // namespace daftar_model_test
