// The ticked work list alone, over a row type of its own: ticks and the totals
// of the ticked rows in whole cents, sorting by value, search, the recap that
// writes the ticks back and freezes the ticked rows (each user his own), and
// the workbook of the ticked rows.
#include "ledger/report/common.h"
#include "ledger/report/daftar_kerja.h"
#include "ledger/report/daftar_kerja_form.h"
#include "support/fixture.h"

namespace daftar_kerja_test {
namespace {

using namespace ledger::report;

struct BarisUji : BarisKerja {
    QString kode, nama;
    QVariant pokok, bunga;
};

const std::vector<KolomKerja<BarisUji>> kKolom = {
    {"No Rek", "Kode", 12, &BarisUji::kode, nullptr, true},
    {"Nama", "Nama", 30, &BarisUji::nama, nullptr, true},
    {"Pokok", "Pokok", 20, nullptr, &BarisUji::pokok},
    {"Bunga", "Bunga", 20, nullptr, &BarisUji::bunga}};

class DaftarKerjaTest : public test::DbTest {
protected:
    // The current user's work list: scratch rows written, then read back.
    DaftarKerja<BarisUji> daftar(const QList<QVariantList>& baris) {
        TempReport t(conn(), {"T1", "T3", "n1", "n2", "c1"});
        t.kosongkan();
        for (const QVariantList& b : baris) t.tambah(b + QVariantList{0});
        DaftarKerja<BarisUji> d(kKolom);
        baca_kerja(conn(), QStringLiteral("T1, T3, n1, n2"), [&](const db::Query& q) {
            BarisUji b;
            b.id = q.value(0).toLongLong();
            b.kode = q.value(1).toString();
            b.nama = q.value(2).toString();
            b.pokok = q.value(3);
            b.bunga = q.value(4);
            d.tambah(b);
        });
        return d;
    }
    QStringList kode(const DaftarKerja<BarisUji>& d) {
        QStringList out;
        for (int i = 0; i < d.size(); ++i) out << d.baris(i).kode;
        return out;
    }
};

TEST_F(DaftarKerjaTest, TicksKeepTotalsOfTheTickedRowsInWholeCents) {
    masuk("01");
    // 0.1 + 0.2 summed as doubles is not 0.3; in cents it is.
    DaftarKerja<BarisUji> d = daftar({{"003", "Cici", 0.1, 1000.01},
                                      {"001", "Ani", 0.2, QVariant()},
                                      {"002", "Budi", 100000, 20.5}});
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(kode(d), (QStringList{"001", "002", "003"})) << "read in key order";
    EXPECT_EQ(d.dipilih(), 3);
    EXPECT_EQ(d.total_sen(2), 10000030);
    EXPECT_EQ(d.total(2), 100000.3);
    EXPECT_EQ(d.total_sen(3), 102051) << "each amount to the cent first; an empty cell counts as nothing";

    d.centang(0, false);
    d.centang(0, false);  // unticking twice takes the row out once
    EXPECT_EQ(d.dipilih(), 2);
    EXPECT_EQ(d.total_sen(2), 10000010);
    d.pilih_semua(false);
    EXPECT_EQ(d.dipilih(), 0);
    EXPECT_EQ(d.total_sen(3), 0);
    d.pilih_semua(true);
    d.centang(2, false);
    EXPECT_EQ(d.total_sen(2), 10000020);
    EXPECT_EQ(d.total_sen(3), 2050);
}

TEST_F(DaftarKerjaTest, SortsAmountsByValueTextsWithoutCaseAndFindsByTheSearchedTexts) {
    masuk("01");
    DaftarKerja<BarisUji> d = daftar({{"001", "budi", 900, 0}, {"002", "Ani", 100000, 0}, {"003", "cici", 20000, 0}});
    d.urut(3, true);  // "Pokok": 900 < 20.000 < 100.000, not as text
    EXPECT_EQ(kode(d), (QStringList{"001", "003", "002"}));
    d.urut(2, true);
    EXPECT_EQ(kode(d), (QStringList{"002", "001", "003"}));
    d.urut(1, false);
    EXPECT_EQ(kode(d), (QStringList{"003", "002", "001"}));
    d.urut(0, true);  // the scratch row's id: the order written
    EXPECT_EQ(kode(d), (QStringList{"001", "002", "003"}));

    EXPECT_EQ(d.cari("CICI", 0), 2);
    EXPECT_EQ(d.cari("00", 1), 1) << "from the row given";
    EXPECT_EQ(d.cari("00", 3), -1);
    EXPECT_EQ(d.cari("900", 0), -1) << "amounts are not searched";
}

// The search box pressed again and again, under each of its options: what
// each press selects and whether it says "Tidak ditemukan".
// On the screen the first column is the tick alone: the row's id is no text
// there (a stray number beside each tick), though the column still sorts by it.
TEST_F(DaftarKerjaTest, TheTickColumnShowsTheTickAlone) {
    masuk("01");
    ModelKerja<DaftarKerja<BarisUji>> m(daftar({{"002", "Budi", 100, 0}, {"001", "Ani", 200, 0}}), nullptr);
    for (int r = 0; r < m.rowCount(); ++r) {
        EXPECT_FALSE(m.data(m.index(r, 0), Qt::DisplayRole).isValid()) << "row " << r;
        EXPECT_EQ(m.data(m.index(r, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    }
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), "001");
    m.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), "002") << "by the scratch row's id: written first";
}

TEST(CariKerja, SearchNextUnderEachOption) {
    DaftarKerja<BarisUji> d(kKolom);
    for (const char* k : {"A1", "B2", "A3", "B4"}) {
        BarisUji b;
        b.kode = QString::fromLatin1(k);
        b.nama = QStringLiteral("Nama");
        d.tambah(b);
    }
    const AturanCari polos{}, tanpa_huruf{Qt::CaseInsensitive}, tetap{Qt::CaseSensitive, true},
        ke_akhir{Qt::CaseSensitive, false, true};
    struct Tekan {
        const char* teks;
        int baris;
        bool tidak = false;
    };
    const struct {
        const char* kasus;
        AturanCari aturan;
        std::vector<Tekan> tekan;
    } kasus[] = {
        {"the same text goes on, runs off the end, then starts over",
         polos, {{"B", 1}, {"B", 3}, {"B", -1, true}, {"B", 1}}},
        {"a new text starts from the top", polos, {{"B", 1}, {"A", 0}, {"A", 2}}},
        {"letters as typed", polos, {{"b", -1, true}, {"nama", -1, true}}},
        {"letters in any case", tanpa_huruf, {{"b", 1}, {"b", 3}, {"NAMA", 0}}},
        {"the last row found again", tetap, {{"B", 1}, {"B", 3}, {"B", 3}, {"A", 0}}},
        {"a new text found nowhere: the last row, silently", ke_akhir,
         {{"Z", 3}, {"Z", 3}, {"B", 1}, {"B", 3}, {"B", -1, true}}},
    };
    for (const auto& k : kasus) {
        CariKerja c(k.aturan);
        int n = 0;
        for (const Tekan& t : k.tekan) {
            const HasilCari h = c.cari(d, QString::fromLatin1(t.teks));
            ++n;
            EXPECT_EQ(h.baris, t.baris) << k.kasus << ", press " << n;
            EXPECT_EQ(h.tidak_ditemukan, t.tidak) << k.kasus << ", press " << n;
        }
    }

    CariKerja c(tetap);
    EXPECT_EQ(c.cari(d, "B").baris, 1);
    c.lupa();
    EXPECT_EQ(c.cari(d, "B").baris, 1) << "forgotten: the same text starts from the top";
    const HasilCari kosong = c.cari(DaftarKerja<BarisUji>(kKolom), QStringLiteral("B"));
    EXPECT_EQ(kosong.baris, -1) << "an empty list selects nothing";
    EXPECT_FALSE(kosong.tidak_ditemukan) << "and says nothing";
}

TEST_F(DaftarKerjaTest, RecapWritesTicksBackAndFreezesTheTickedRowsOfThisUserOnly) {
    masuk("02");
    daftar({{"009", "Lain", 1, 1}});
    DaftarKerja<BarisUji> lain(kKolom);
    masuk("01");
    EXPECT_THROW(lain.rekap(conn(), {}, {}), core::UserError) << "no list built";

    DaftarKerja<BarisUji> d = daftar({{"001", "A", 1, 0}, {"002", "B", 2, 0}, {"003", "C", 3, 0}});
    d.centang(1, false);
    QStringList ditulis;
    const Data rekap = d.rekap(
        conn(), [&](const BarisUji& b) { ditulis << b.kode + (b.centang ? "=y" : "=n"); },
        [&] { return Data::dari_sql(conn(), "SELECT T1 FROM temp_report WHERE user_id = '01' AND c1 = 1 ORDER BY T1"); });
    EXPECT_EQ(ditulis, (QStringList{"001=y", "002=n", "003=y"}));
    ASSERT_EQ(rekap.baris(), 2) << "the recap reads the frozen set inside the same transaction";
    EXPECT_EQ(kunci_beku(conn(), {}), (QStringList{"001", "003"}));
    EXPECT_EQ(jumlah_beku(conn(), {}), 2);

    // A later recap replaces the set; ticks changed after a recap change nothing
    // until the next one.
    d.pilih_semua(false);
    EXPECT_EQ(kunci_beku(conn(), {}), (QStringList{"001", "003"}));
    d.centang(1, true);
    d.rekap(conn(), {}, {});
    EXPECT_EQ(kunci_beku(conn(), {}), (QStringList{"002"}));

    masuk("02");
    EXPECT_FALSE(ada_beku(conn(), {})) << "another user's recap froze none of his rows";

    // A failure inside the recap leaves the last frozen set as it was.
    masuk("01");
    EXPECT_THROW(d.rekap(conn(), [](const BarisUji&) { throw std::runtime_error("disk full"); }, {}),
                 std::runtime_error);
    EXPECT_EQ(kunci_beku(conn(), {}), (QStringList{"002"}));
}

TEST_F(DaftarKerjaTest, WorkbookHoldsTheTickedRowsWithAmountsAsNumbers) {
    masuk("01");
    DaftarKerja<BarisUji> d = daftar({{"001", "A", 1.5, QVariant()}, {"002", "B", 2, 3}});
    d.centang(1, false);
    const LembarExcel l = d.lembar();
    ASSERT_EQ(l.kolom.size(), 4u);
    EXPECT_EQ(l.kolom[0].judul, "Kode");
    EXPECT_EQ(l.kolom[2].jenis, JenisSel::Uang);
    ASSERT_EQ(l.baris.size(), 1u);
    EXPECT_EQ(l.baris[0], (QVariantList{"001", "A", 1.5, 0.0}));
    EXPECT_TRUE(l.total);
}

}  // namespace
}  // namespace daftar_kerja_test
