// The borrower list's category rule: every combination of ticked criteria in
// both scopes, the captions, and the selection run against real rows.
#include "loans/kategori.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <array>

namespace kategori_test {
namespace {

using loans::KategoriPinjaman;

// One tick box of the rule: the column it filters, the text the user picks and the value bound for
// it. The last two differ only for the period, where MINGGUAN is stored as m.
struct Kriteria {
    const char* kolom;
    const char* entri;
    const char* nilai;  // what the column is compared with
};

// In the fixed order of the rule, whatever order the boxes are ticked in.
const std::array<Kriteria, 5> kLima{{{"perkiraan", "PINJ'AMAN", "PINJ'AMAN"},
                                     {"kontak", "DAGANG", "DAGANG"},
                                     {"deskripsi", "", ""},
                                     {"nama_sales", "ANDI", "ANDI"},
                                     {"periode", "MINGGUAN", "m"}}};

// Turns a bit mask into ticked boxes: bits 0 to 4 follow kLima and bit 5 (32) is the billing box.
// Mask 35 = 32 + 2 + 1 ticks produk, sektor and billing. Boxes whose bit is clear stay without a
// value, which is how the rule tells them from ticked ones.
KategoriPinjaman dari_mask(int mask, char scope, const QString& tagihan) {
    KategoriPinjaman k;
    k.semua = false;
    k.per_periode = scope;
    // The pointers must stand in the same order as kLima, since one index picks both the box and
    // its entry.
    std::array<std::optional<QString>*, 5> kotak{&k.produk, &k.sektor, &k.sub_sektor, &k.avalis, &k.periode};
    for (int i = 0; i < 5; ++i)
        if (mask & (1 << i)) *kotak[size_t(i)] = QString::fromUtf8(kLima[size_t(i)].entri);
    if (mask & 32) k.tagihan = tagihan;
    return k;
}

// Builds the expected conditions, values and caption next to the rule and compares all three, for
// 2 scopes, 3 billing choices and 63 masks. Mask 0 is left out because nothing ticked gives no
// selection at all, which the next test covers.
TEST(KategoriPinjaman, EveryCombinationGivesItsConditionsInTheFixedOrder) {
    for (char scope : {'N', 'Y'}) {
        for (const QString& tagihan : {QStringLiteral("SEMUA"), QStringLiteral("YA"), QStringLiteral("TIDAK")}) {
            for (int mask = 1; mask < 64; ++mask) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QChar(scope)).arg(tagihan).arg(mask).toStdString());
                QStringList where, judul;
                QVariantList nilai;
                // Scope N puts the active-loans condition first, ahead of the ticked boxes; scope
                // Y adds no condition for it. The caption is the same in both.
                if (scope == 'N') {
                    where << "status2 = ?";
                    nilai << "a";
                }
                for (int i = 0; i < 5; ++i) {
                    if (!(mask & (1 << i))) continue;
                    where << QStringLiteral("%1 = ?").arg(kLima[size_t(i)].kolom);
                    nilai << QString::fromUtf8(kLima[size_t(i)].nilai);
                    judul << QString::fromUtf8(kLima[size_t(i)].entri);
                }
                QString caption = judul.join(" / ");
                if (mask & 32) {
                    // SEMUA still filters: it asks for either mark and so binds two values, while
                    // YA and TIDAK bind one.
                    if (tagihan == "SEMUA") {
                        where << "(status6 = ? OR status6 = ?)";
                        nilai << "y" << "n";
                    } else {
                        where << "status6 = ?";
                        nilai << (tagihan == "YA" ? "y" : "n");
                    }
                    // The separator is needed only when another box is ticked before it: mask 32
                    // gives "Tagihan YA", mask 33 gives "PINJ'AMAN / Tagihan YA".
                    caption += (mask == 32 ? "Tagihan " : " / Tagihan ") + tagihan;
                }
                const auto s = loans::saring_kategori(dari_mask(mask, scope, tagihan));
                ASSERT_TRUE(s.has_value());
                EXPECT_EQ(s->where(), where.join(" AND "));
                // The placeholders are positional, so the values have to come in the same order as
                // the conditions.
                EXPECT_EQ(s->nilai(), nilai);
                EXPECT_EQ(s->judul(), caption);
            }
        }
    }
}

TEST(KategoriPinjaman, SemuaAndNothingTicked) {
    KategoriPinjaman k;
    k.produk = "X";  // ticked boxes count for nothing while "Semua" is chosen
    auto s = loans::saring_kategori(k);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sql(), "SELECT * FROM pelanggan WHERE status2 = ? ORDER BY kode");
    EXPECT_FALSE(s->judul().has_value());
    k.per_periode = 'Y';
    // The argument replaces the star in the field list; scope Y drops the WHERE clause altogether.
    EXPECT_EQ(loans::saring_kategori(k)->sql("kode"), "SELECT kode FROM pelanggan ORDER BY kode");

    KategoriPinjaman kosong;
    kosong.semua = false;
    // With "Semua" off and no box ticked there is no selection, which callers must check before
    // using the result.
    EXPECT_FALSE(loans::saring_kategori(kosong).has_value());
}

class KategoriPinjamanDb : public test::DbTest {
protected:
    void pinjaman(const char* kode, const char* produk, const char* status6, const char* status2 = "a") {
        test::Pinjaman(conn(), kode)
            .nama("B")
            .perkiraan(produk)
            .set("status6", status6)
            .status2(status2)
            .periode("b")
            .simpan();
    }
    QStringList kode(const KategoriPinjaman& k) {
        const auto s = loans::saring_kategori(k);
        QStringList out;
        // Text and values come from the same selection, so the number of placeholders and bound
        // values agree.
        auto q = conn().query(s->sql("kode"), s->nilai());
        while (q.next()) out << q.text("kode");
        return out;
    }
};

TEST_F(KategoriPinjamanDb, ValuesAreBoundAndBillingSemuaSkipsUnmarkedLoans) {
    pinjaman("P1", "O'NEIL", "y");
    pinjaman("P2", "O'NEIL", "");
    pinjaman("P3", "O'NEIL", "n", "t");
    pinjaman("P4", "LAIN", "n");

    KategoriPinjaman k;
    k.semua = false;
    k.produk = "O'NEIL";
    // P3 is inactive and P4 has another product, so two loans remain.
    EXPECT_EQ(kode(k), QStringList({"P1", "P2"}));
    k.tagihan = "SEMUA";
    // P2 carries neither billing mark and drops out, although SEMUA reads as if it took every
    // loan.
    EXPECT_EQ(kode(k), QStringList({"P1"}));
    k.per_periode = 'Y';
    EXPECT_EQ(kode(k), QStringList({"P1", "P3"}));
    k.periode = "BULANAN";
    k.tagihan = "TIDAK";
    // All four rows are stored with period b, which BULANAN must match; of the O'NEIL loans only
    // P3 is marked n.
    EXPECT_EQ(kode(k), QStringList({"P3"}));
}

}  // namespace

namespace {

class SaldoPerTanggalTest : public KategoriPinjamanDb {
protected:
    void baris(const char* kode, const char* tanggal, double debet, double kredit, double pokok, double bunga,
               const char* status = "b") {
        test::kartu_pinjaman(conn(), kode, tanggal, debet, kredit, pokok, bunga, status);
    }
    // Each handed loan as "position:code:principal:interest".
    QStringList saldo(const KategoriPinjaman& k, const QDate& d) {
        QStringList out;
        // The selection is dereferenced unchecked, so k must select something. The returned count
        // goes in as the last list entry; it covers the loans walked, including those not handed
        // to the callback.
        const int n = loans::saldo_per_tanggal(conn(), *loans::saring_kategori(k), d, "p.kode",
                                               [&](const db::Query& q, const loans::SaldoPerTanggal& s) {
                                                   out << QStringLiteral("%1:%2:%3:%4")
                                                              .arg(s.posisi)
                                                              .arg(q.text("kode"))
                                                              .arg(s.pokok, 0, 'f', 2)
                                                              .arg(s.bunga, 0, 'f', 2);
                                               });
        out << QString::number(n);
        return out;
    }
};

TEST_F(SaldoPerTanggalTest, BalancesUpToTheDayWithPositionsThatSkip) {
    pinjaman("A1", "X", "y");
    pinjaman("A2", "X", "y");
    pinjaman("A3", "X", "y", "t");
    pinjaman("A4", "X", "y");
    // A1: 1,200,000 lent with 240,000 interest, one instalment on the day.
    baris("A1", "2026-01-10", 1440000, 0, 1200000, 240000);
    // A line dated on the day itself counts, and so does one with status s; the instalment of the
    // next day does not.
    baris("A1", "2026-03-31", 0, 120000, 100000, 20000, "s");
    baris("A1", "2026-04-01", 0, 120000, 100000, 20000);
    // A2 repaid before the day.
    baris("A2", "2026-01-05", 500000, 0, 500000, 0);
    baris("A2", "2026-02-05", 0, 500000, 500000, 0);
    // A3 inactive, still owing on the day.
    baris("A3", "2026-01-05", 300000, 0, 250000, 50000);
    // Leaves A3 with 250000 - 90000 = 160000 principal and 50000 - 10000 = 40000 interest.
    baris("A3", "2026-01-06", 0, 100000, 90000, 10000);
    // A4 has only lines after the day.
    baris("A4", "2026-04-02", 100000, 0, 100000, 0);

    KategoriPinjaman semua;
    semua.per_periode = 'Y';
    const QDate hari(2026, 3, 31);
    // A2 is repaid and A4 has no line yet, so neither is handed over, yet A2 still uses up
    // position 2 and the count is 4.
    EXPECT_EQ(saldo(semua, hari), QStringList({"1:A1:1100000.00:220000.00", "3:A3:160000.00:40000.00", "4"}));
    semua.per_periode = 'N';
    EXPECT_EQ(saldo(semua, hari), QStringList({"1:A1:1100000.00:220000.00", "3"}));
    // Two days later A1's second instalment counts and A4 appears. A4 is third, not fourth,
    // because the inactive A3 is not selected in this scope.
    EXPECT_EQ(saldo(semua, QDate(2026, 4, 2)),
              QStringList({"1:A1:1000000.00:200000.00", "3:A4:100000.00:0.00", "3"}));
}

}  // namespace
}  // namespace kategori_test
