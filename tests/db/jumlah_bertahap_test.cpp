// The stepped count and sums against the one statement they stand for, on
// the engine the fixture chooses: keys with gaps, amounts of half a cent,
// selections that take some rows, all or none, and an empty table.
#include "db/connection.h"
#include "db/jumlah_bertahap.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace jumlah_bertahap_test {
namespace {

const QString kBungaSen = QStringLiteral("ROUND(COALESCE(totalbunga, 0) * 100)");
const QString kPokokSen = QStringLiteral("CASE WHEN pinjaman IS NULL THEN 0 ELSE ROUND(pinjaman * 100) END");

class JumlahBertahapDb : public test::DbTest {
protected:
    // Counts and sums as one statement reads them.
    std::array<qint64, 3> sekaligus(const db::Seleksi& s) {
        auto q = conn().query(s.sql_tanpa_urut(QStringLiteral("COUNT(*), SUM(%1), SUM(%2)").arg(kBungaSen, kPokokSen)),
                              s.nilai());
        EXPECT_TRUE(q.next());
        return {q.integer(0), std::llround(q.number(1)), std::llround(q.number(2))};
    }
};

TEST_F(JumlahBertahapDb, StepsAddUpToTheOneStatementForEveryStepSize) {
    {
        db::Transaction tx(conn());
        for (int i = 1; i <= 40; ++i)
            conn().execute("INSERT INTO pelanggan (kode, nama, status2, totalbunga, pinjaman) VALUES (?, ?, ?, ?, ?)",
                           {QStringLiteral("K%1").arg(i, 3, 10, QChar('0')), QStringLiteral("Nama %1").arg(i),
                            i % 5 == 0 ? "ta" : "a", i % 7 == 0 ? QVariant() : QVariant(i * 1234.505),
                            i % 9 == 0 ? QVariant() : QVariant(i * 98765.435 - 0.005)});
        tx.commit();
    }
    // Gaps in the keys: deleted rows, the first and the last among them.
    conn().execute("DELETE FROM pelanggan WHERE kode IN ('K001', 'K012', 'K013', 'K014', 'K027', 'K040')");
    const qint64 lebar = [&] {
        auto q = conn().query("SELECT MIN(id), MAX(id) FROM pelanggan");
        q.next();
        return q.integer(1) - q.integer(0) + 1;
    }();

    db::Seleksi aktif(QStringLiteral("pelanggan"));
    aktif.dan(QStringLiteral("status2 = ?"), {QStringLiteral("a")});
    db::Seleksi cari = aktif;
    cari.cari({QStringLiteral("nama")}, QStringLiteral("a 2"));
    const struct {
        const char* apa;
        db::Seleksi s;
        qint64 banyak;
    } cases[] = {
        {"every row", db::Seleksi(QStringLiteral("pelanggan")), 34},
        {"the active ones", aktif, 27},
        {"a search", cari, 8},
        {"none", db::Seleksi(QStringLiteral("pelanggan")).dan(QStringLiteral("1 = 0")), 0},
    };
    for (const auto& c : cases) {
        const auto harap = sekaligus(c.s);
        ASSERT_EQ(harap[0], c.banyak) << c.apa;
        for (const int per : {1, 4, 7, 1000}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 keys a step").arg(QLatin1String(c.apa)).arg(per).toStdString());
            db::JumlahBertahap j(c.s, {kBungaSen, kPokokSen}, per);
            int langkah = 0;
            while (j.langkah(conn())) ++langkah;
            EXPECT_TRUE(j.selesai());
            EXPECT_EQ(j.banyak(), harap[0]);
            EXPECT_EQ(j.jumlah(0), harap[1]);
            EXPECT_EQ(j.jumlah(1), harap[2]);
            // Each step reads the next `per` keys, no more: each round's steps
            // cover the keys once. A server's stamp is the whole cluster's, so
            // another database's commit (a test running beside this one) can
            // have the round read again; its figures are still one round's.
            EXPECT_EQ(j.langkah_dibaca(), (j.diulang() + 1) * int((lebar + per - 1) / per));
            EXPECT_EQ(langkah + 1, j.langkah_dibaca());
        }
    }
}

TEST_F(JumlahBertahapDb, AnEmptyTableIsDoneAtTheFirstStepWithNothing) {
    conn().execute("DELETE FROM pelanggan");
    db::JumlahBertahap j(db::Seleksi(QStringLiteral("pelanggan")), {kBungaSen}, 3);
    EXPECT_FALSE(j.langkah(conn()));
    EXPECT_TRUE(j.selesai());
    EXPECT_EQ(j.banyak(), 0);
    EXPECT_EQ(j.jumlah(0), 0);
    EXPECT_FALSE(j.langkah(conn())) << "a finished count reads nothing more";
    EXPECT_THROW(db::JumlahBertahap(db::Seleksi(QStringLiteral("pelanggan")), {}, 0), std::logic_error);
}

}  // namespace
}  // namespace jumlah_bertahap_test
