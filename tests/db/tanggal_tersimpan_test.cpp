// One form of a stored date: the bare day. The upgrade that rewrites the dates
// of books carried over, what it leaves alone, the unique index it must not
// break, and the builder's rows.
#include "db/connection.h"
#include "db/schema.h"
#include "db/tanggal_tersimpan.h"
#include "support/fixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tanggal_tersimpan_test {
namespace {

TEST(HariSaja, TheDayOfADateWithATimeAndEverythingElseAsItIs) {
    const struct {
        const char *teks, *hari;
    } kasus[] = {
        {"2024-03-05 00:00:00", "2024-03-05"},
        {"2024-12-31 10:00:00", "2024-12-31"},
        {"2024-03-05T08:30:00.000", "2024-03-05"},
        {"2024-03-05 ", "2024-03-05"},
        {"2024-03-05", "2024-03-05"},
        {"10:00:00", "10:00:00"},                        // a time alone: no day to keep
        {"05/03/2024 00:00:00", "05/03/2024 00:00:00"},  // not the stored form
        {"2024-3-5 00:00:00", "2024-3-5 00:00:00"},
        {"abcd-ef-gh 00:00", "abcd-ef-gh 00:00"},
        {"2024-03-05x10", "2024-03-05x10"},
        {"", ""},
    };
    for (const auto& k : kasus) EXPECT_EQ(db::hari_saja(QString::fromLatin1(k.teks)), QString::fromLatin1(k.hari)) << k.teks;
}

class SamakanTanggal : public ::testing::Test {
protected:
    void SetUp() override {
        core::set_folder_program(dir.path());
        conn = test::buat_database_kosong(dir.filePath("t.db"));
        // A card table: dates under the schema's date names, a text column
        // that is no date, a time column; and a register whose code holds
        // one row a day (a unique index over a date).
        s.add({"kartu",
               {{"tanggal", db::Type::Text},
                {"tgl_registrasi", db::Type::Text},
                {"jatuh_tempo", db::Type::Text},
                {"keterangan", db::Type::Text},
                {"sampai", db::Type::Text}},
               {{"kartu_tanggal", {"tanggal"}}}});
        s.add({"harian", {{"kode", db::Type::Key}, {"tanggal", db::Type::Text}}, {{"harian_kode_tanggal", {"kode", "tanggal"}, true}}});
        s.apply(*conn);
    }
    QStringList baris(const char* sql) {
        QStringList out;
        auto q = conn->query(QString::fromLatin1(sql));
        while (q.next()) {
            QStringList sel;
            for (int c = 0; c < q.columnCount(); ++c) sel << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
            out << sel.join(QLatin1Char('|'));
        }
        return out;
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
    db::Schema s;
};

TEST_F(SamakanTanggal, EveryDateColumnTakesItsDayAndNothingElseChanges) {
    const char* isi = "INSERT INTO kartu (tanggal, tgl_registrasi, jatuh_tempo, keterangan, sampai) VALUES (?, ?, ?, ?, ?)";
    conn->execute(isi, {"2024-03-05 00:00:00", "2023-01-02 00:00:00", "2025-03-05T00:00:00", "2024-03-05 00:00:00",
                        "2024-03-05 10:00:00"});
    conn->execute(isi, {"2024-12-31 10:00:00", "2023-01-02", QVariant(), "lunas", QVariant()});
    conn->execute(isi, {"10:00:00", "", "2025-03-05", "", ""});
    db::samakan_tanggal(*conn, s);
    EXPECT_EQ(baris("SELECT tanggal, tgl_registrasi, jatuh_tempo, keterangan, sampai FROM kartu ORDER BY id"),
              QStringList({"2024-03-05|2023-01-02|2025-03-05|2024-03-05 00:00:00|2024-03-05 10:00:00",
                           "2024-12-31|2023-01-02|NULL|lunas|NULL",
                           // a date holding only a time is the vouchers' own repair's to mend
                           "10:00:00||2025-03-05||"}));
}

// Rows of code A: one already on the bare day of 5 March and one carried over
// with a time on it, which would meet it; B: two on 6 March with times, of
// which the first takes the day and the second would meet it; C: one on 7
// March, alone on its day. The rewrite does what it can without a clash and
// leaves the two that would clash as they were.
TEST_F(SamakanTanggal, AUniqueIndexOverADateIsNeverBroken) {
    const struct {
        const char *kode, *tanggal;
    } isi[] = {{"A", "2024-03-05"}, {"A", "2024-03-05 00:00:00"}, {"B", "2024-03-06 08:00:00"},
               {"b", "2024-03-06 09:00:00"}, {"C", "2024-03-07 00:00:00"}, {"C", "2024-03-08 00:00:00"}};
    for (const auto& r : isi) conn->execute("INSERT INTO harian (kode, tanggal) VALUES (?, ?)", {r.kode, r.tanggal});
    db::samakan_tanggal(*conn, s);
    EXPECT_EQ(baris("SELECT kode, tanggal FROM harian ORDER BY id"),
              QStringList({"A|2024-03-05", "A|2024-03-05 00:00:00", "B|2024-03-06", "b|2024-03-06 09:00:00",
                           "C|2024-03-07", "C|2024-03-08"}));
}

// The rows a new database brings are stored in the one form too.
TEST_F(SamakanTanggal, RowsLoadedFromDataTakeTheirDay) {
    QByteArray tsv("tanggal\tketerangan\n2024-03-05 00:00:00\t2024-03-05 00:00:00\n2024-03-06\tx\n");
    QBuffer buf(&tsv);
    ASSERT_TRUE(buf.open(QIODevice::ReadOnly));
    db::load_rows(*conn, *s.table("kartu"), buf);
    EXPECT_EQ(baris("SELECT tanggal, keterangan FROM kartu ORDER BY id"),
              QStringList({"2024-03-05|2024-03-05 00:00:00", "2024-03-06|x"}));
}

}  // namespace
}  // namespace tanggal_tersimpan_test
