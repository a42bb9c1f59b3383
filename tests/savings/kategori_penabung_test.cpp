// The saver list's category rule: every combination of ticked criteria in
// both scopes, the captions with their exceptions, the listings of one
// category, and the selections and balances as of a day against real rows.
#include "savings/kategori_penabung.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <array>

namespace kategori_penabung_test {
namespace {

using savings::KategoriPenabung;

// Pairs a column with the value the tests tick for it; the position in kLima is also the bit
// number in the mask.
struct Kriteria {
    const char* kolom;  // empty for the kind, which has its own conditions
    const char* entri;
};

// In the order of the conditions, whatever order the boxes are ticked in:
// kind, sector, sub-sector, product, person in charge; billing comes last.
const std::array<Kriteria, 5> kLima{{{"", ""},
                                     {"kodepos", "GURU'S"},
                                     {"deskripsi", ""},
                                     {"produk", "SIBU'HAR"},
                                     {"kontak", "ANDI"}}};

// Turns a bit mask into a category: bits 0 to 4 tick kind, sector, sub-sector, product and person
// in charge, and 32 ticks billing. Mask 41, which is 1 + 8 + 32, ticks kind, product and billing.
KategoriPenabung dari_mask(int mask, char scope, const QString& jenis, const QString& tagihan) {
    KategoriPenabung k;
    k.semua = false;
    k.per_tanggal = scope;
    // The pointers must stand in the same order as kLima, because one index serves both the field
    // to fill and the value to put in it.
    std::array<std::optional<QString>*, 5> kotak{&k.jenis, &k.sektor, &k.sub_sektor, &k.produk, &k.jawab};
    for (int i = 0; i < 5; ++i)
        if (mask & (1 << i)) *kotak[size_t(i)] = i == 0 ? jenis : QString::fromUtf8(kLima[size_t(i)].entri);
    if (mask & 32) k.tagihan = tagihan;
    return k;
}

// Rebuilds the expected conditions and values beside the real ones for 2 scopes, 3 kinds, 3
// billing choices and 63 masks. For scope 'N', SIMP. BERJANGKA, YA and mask 41 this gives status2,
// jenis, produk and status6, with a, d, SIBU'HAR and y.
TEST(KategoriPenabung, EveryCombinationGivesItsConditionsInTheFixedOrder) {
    // Kind entries with what they stand for: status, kind, passive.
    struct Jenis {
        QString entri, status, kode;
        bool pasif;
    };
    // SIMP. LAIN is the odd one: it takes the passive status and the kind code t, yet is not
    // treated as the passive kind.
    const std::vector<Jenis> jenis_uji{{"SIMP. BERJANGKA", "a", "d", false},
                                       {"SIMP. PASIF", "pa", "t", true},
                                       {"SIMP. LAIN", "pa", "t", false}};
    for (char scope : {'N', 'Y'}) {
        for (const Jenis& j : jenis_uji) {
            for (const QString& tagihan : {QStringLiteral("SEMUA"), QStringLiteral("YA"), QStringLiteral("TIDAK")}) {
                // Mask 0 is left out because with nothing ticked there is no selection to compare;
                // the next test covers that.
                for (int mask = 1; mask < 64; ++mask) {
                    // The conditions are checked deep inside four loops, so a failure is hard to
                    // place without the combination in its message.
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QChar(scope)).arg(j.entri, tagihan).arg(mask).toStdString());
                    QStringList where;
                    QVariantList nilai;
                    const bool jenis = mask & 1;
                    // Scope 'N' restricts the account status as it stands now. Without a kind that
                    // means active or passive; with one, the kind decides which of the two.
                    if (scope == 'N') {
                        if (!jenis) {
                            where << "(status2 = ? OR status2 = ?)";
                            nilai << "a" << "pa";
                        } else if (j.pasif) {
                            where << "status2 = ?";
                            nilai << "pa";
                        } else {
                            where << "status2 = ?" << "jenis = ?";
                            nilai << j.status << j.kode;
                        }
                    } else if (jenis && !j.pasif) {
                        where << "jenis = ?";
                        // Scope 'Y' puts no condition on the status, so the passive kind, which is
                        // nothing but a status, adds no condition here.
                        nilai << j.kode;
                    }
                    // Starts at 1 because the kind at index 0 has already been handled above.
                    for (int i = 1; i < 5; ++i) {
                        if (!(mask & (1 << i))) continue;
                        where << QStringLiteral("%1 = ?").arg(kLima[size_t(i)].kolom);
                        // Values are appended in step with their placeholders; the binding is by
                        // position, so the order of both lists counts.
                        nilai << QString::fromUtf8(kLima[size_t(i)].entri);
                    }
                    if (mask & 32) {
                        if (tagihan == "SEMUA") {
                            where << "(status6 = ? OR status6 = ?)";
                            // SEMUA for billing still filters: an account marked neither y nor n
                            // drops out, unlike when billing is not ticked.
                            nilai << "y" << "n";
                        } else {
                            where << "status6 = ?";
                            nilai << (tagihan == "YA" ? "y" : "n");
                        }
                    }
                    const auto s = savings::buka_kategori(dari_mask(mask, scope, j.entri, tagihan));
                    // Stops the test here on an empty result, since the lines below dereference
                    // it.
                    ASSERT_TRUE(s.has_value());
                    EXPECT_EQ(s->where(), where.join(" AND "));
                    EXPECT_EQ(s->nilai(), nilai);
                    EXPECT_TRUE(s->judul().has_value());
                }
            }
        }
    }
}

// Separates three results that are easy to confuse: a selection without conditions, a selection
// without a caption, and no selection at all.
TEST(KategoriPenabung, SemuaAndNothingTicked) {
    KategoriPenabung k;
    k.produk = "X";  // ticks count for nothing while "Semua" is chosen
    auto s = savings::buka_kategori(k);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sql("kode"), "SELECT kode FROM pemasok WHERE (status2 = ? OR status2 = ?) ORDER BY kode");
    EXPECT_EQ(s->nilai(), QVariantList({"a", "pa"}));
    // Semua has no caption, so a caller must be ready for an empty optional even when the
    // selection itself exists.
    EXPECT_FALSE(s->judul().has_value());
    k.per_tanggal = 'Y';
    // Semua over balances as of a day drops even the status condition, and the WHERE keyword goes
    // with it.
    EXPECT_EQ(savings::buka_kategori(k)->sql("kode"), "SELECT kode FROM pemasok ORDER BY kode");

    KategoriPenabung kosong;
    kosong.semua = false;
    // Semua off and no tick means that nothing was chosen, which is reported as no selection and
    // not as one that matches everybody.
    EXPECT_FALSE(savings::buka_kategori(kosong).has_value());

    // The passive kind alone on balances as of a day: no condition at all.
    KategoriPenabung pasif;
    pasif.semua = false;
    pasif.per_tanggal = 'Y';
    pasif.jenis = "SIMP. PASIF";
    s = savings::buka_kategori(pasif);
    ASSERT_TRUE(s);
    // The SQL is the same as for Semua under 'Y', but this selection still has a caption, so the
    // two remain distinguishable.
    EXPECT_EQ(s->sql("kode"), "SELECT kode FROM pemasok ORDER BY kode");
    EXPECT_EQ(s->judul(), "SIMP. PASIF (Pasif)");
}

// The parts normally follow the order of the conditions, joined by " / ", with billing written as
// "Tagihan" and its value. Two combinations depart from this, as the table shows.
TEST(KategoriPenabung, Captions) {
    struct Kasus {
        std::optional<QString> jenis, sektor, sub_sektor, produk, jawab, tagihan;
        QString judul;
    };
    const std::nullopt_t _ = std::nullopt;
    // Kind with billing alone drops the word Tagihan, giving "SIMP. SUKARELA / YA". Sector with
    // product, with or without a kind, puts the product first; once a person or billing is added,
    // the sector leads again. The passive kind gets "(Pasif)" appended.
    const Kasus kasus[] = {
        {_, _, _, _, _, "YA", "Tagihan YA"},
        {"SIMP. PASIF", _, _, _, _, _, "SIMP. PASIF (Pasif)"},
        {"SIMP. LAIN", _, _, _, _, _, "SIMP. LAIN"},
        {"SIMP. SUKARELA", _, _, _, _, "YA", "SIMP. SUKARELA / YA"},
        {"SIMP. PASIF", _, _, _, _, "TIDAK", "SIMP. PASIF (Pasif) / TIDAK"},
        {_, "GURU", _, "SIBUHAR", _, _, "SIBUHAR / GURU"},
        {"SIMP. WAJIB/POKOK", "GURU", _, "SIBUHAR", _, _, "SIMP. WAJIB/POKOK / SIBUHAR / GURU"},
        {_, "GURU", _, "SIBUHAR", "ANI", _, "GURU / SIBUHAR / ANI"},
        {_, "GURU", _, "SIBUHAR", _, "SEMUA", "GURU / SIBUHAR / Tagihan SEMUA"},
        {"SIMP. SUKARELA", "GURU", _, _, _, "YA", "SIMP. SUKARELA / GURU / Tagihan YA"},
        {"SIMP. BERJANGKA", "GURU", "SD 1", "SIBUHAR", "ANI", "TIDAK",
         "SIMP. BERJANGKA / GURU / SD 1 / SIBUHAR / ANI / Tagihan TIDAK"},
        {_, _, "SD 1", _, "ANI", _, "SD 1 / ANI"},
        {_, _, "", _, _, _, ""},
    };
    for (const Kasus& c : kasus) {
        KategoriPenabung k;
        k.semua = false;
        k.jenis = c.jenis;
        k.sektor = c.sektor;
        k.sub_sektor = c.sub_sektor;
        k.produk = c.produk;
        k.jawab = c.jawab;
        k.tagihan = c.tagihan;
        // The caption is checked both on its own and through the opened selection, where the scope
        // must not change it.
        EXPECT_EQ(savings::judul_kategori(k), c.judul);
        for (char scope : {'N', 'Y'}) {
            k.per_tanggal = scope;
            EXPECT_EQ(savings::buka_kategori(k)->judul(), c.judul);
        }
    }
}

// Writes accounts to the test database and runs selections against them, so that the conditions
// are checked by the rows they return and not just as text.
class KategoriPenabungDb : public test::DbTest {
protected:
    // Each account gets the person in charge ANI; the sector is GURU unless a test passes another.
    void akun(const char* kode, const char* jenis, const char* status2, const char* produk, const char* status6,
              const char* kodepos = "GURU") {
        test::Penabung(conn(), kode)
            .nama("Penabung")
            .jenis(jenis)
            .status2(status2)
            .produk(produk)
            .set("status6", status6)
            .set("kodepos", kodepos)
            .set("kontak", "ANI")
            .simpan();
    }
    // Runs the selection with its bound values. The codes arrive in ascending order because
    // sql("kode") ends in ORDER BY kode, so expected lists must be sorted the same way.
    QStringList kode(const db::Seleksi& s) {
        QStringList out;
        auto q = conn().query(s.sql("kode"), s.nilai());
        while (q.next()) out << q.text("kode");
        return out;
    }
    // Dereferences without a check, so the criteria handed in must yield a selection: Semua on, or
    // at least one box ticked.
    QStringList kode(const KategoriPenabung& k) { return kode(*savings::buka_kategori(k)); }
};

TEST_F(KategoriPenabungDb, QuotedValuesAreBoundAndBillingSemuaSkipsUnmarkedAccounts) {
    akun("S1", "t", "a", "O'NEIL", "y");
    akun("S2", "t", "pa", "O'NEIL", "");
    akun("S3", "d", "ta", "O'NEIL", "n");
    akun("S4", "t", "a", "O'NEILS", "n");
    akun("S5", "d", "a", "o'neil", "n", "G'URU");

    KategoriPenabung k;
    k.semua = false;
    k.produk = "O'NEIL";
    // S3 is missing because it is inactive, and S4 because O'NEILS is a different value: the
    // comparison covers the whole text.
    EXPECT_EQ(kode(k), QStringList({"S1", "S2", "S5"}));  // codes compare whatever the letter case
    k.tagihan = "SEMUA";
    // S2 carries no billing mark and drops out, as described for SEMUA above.
    EXPECT_EQ(kode(k), QStringList({"S1", "S5"}));
    k.per_tanggal = 'Y';
    // Scope 'Y' lifts the status condition and S3 comes back; S2 stays out because of its billing
    // mark.
    EXPECT_EQ(kode(k), QStringList({"S1", "S3", "S5"}));
    k.jenis = "SIMP. BERJANGKA";
    k.tagihan = "TIDAK";
    EXPECT_EQ(kode(k), QStringList({"S3", "S5"}));  // inactive deposits count for a day's balances
    k.per_tanggal = 'N';
    // Under 'N' the kind SIMP. BERJANGKA also demands the active status, which removes the
    // inactive S3.
    EXPECT_EQ(kode(k), QStringList({"S5"}));
    k.sektor = "G'URU";
    EXPECT_EQ(kode(k), QStringList({"S5"}));
}

TEST_F(KategoriPenabungDb, ListingsOfOneCategory) {
    akun("S1", "t", "a", "SIBU'HAR", "y");
    akun("S2", "t", "pa", "SIBU'HAR", "y");
    akun("S3", "t", "ta", "SIBU'HAR", "y");
    akun("D1", "d", "a", "DEPO", "y", "PASAR");
    akun("D2", "d", "pa", "DEPO", "y", "PASAR");
    using savings::Tunggal;
    // The voluntary kind lists active accounts: S2 is passive and S3 inactive, though both have
    // the same kind code as S1.
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::jenis, "SIMP. SUKARELA")), QStringList({"S1"}));
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::jenis, "SIMP. BERJANGKA")), QStringList({"D1"}));
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::jenis, "SIMP. WAJIB/POKOK")), QStringList());
    // The passive kind looks at the status alone, so a time deposit and a savings account appear
    // together.
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::jenis, "SIMP. PASIF")), QStringList({"D2", "S2"}));
    // An entry that is not recognised falls back to the passive listing and raises no error.
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::jenis, "apa saja")), QStringList({"D2", "S2"}));
    // The other listings take active and passive accounts alike; the inactive S3 stays out.
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::produk, "SIBU'HAR")), QStringList({"S1", "S2"}));
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::sektor, "PASAR")), QStringList({"D1", "D2"}));
    EXPECT_EQ(kode(savings::saring_tunggal(Tunggal::jawab, "ANI")), QStringList({"D1", "D2", "S1", "S2"}));
}

// A value is listed when at least one active or passive account holds it: ANEKA appears because of
// S7 although S6 is inactive, while LAMA has no such account.
TEST_F(KategoriPenabungDb, ValueListsHoldActiveAndPassiveValuesOnceInOrderWithoutRegardToCase) {
    akun("S1", "t", "a", "sibuhar", "y");
    akun("S2", "t", "pa", "SIBUHAR", "y");  // the same value in other letters
    akun("S3", "t", "ta", "LAMA", "y");     // only an inactive account holds it
    akun("S4", "t", "a", "_KHUSUS", "y");
    akun("S5", "t", "a", "Wajib", "y");
    akun("S6", "t", "ta", "ANEKA", "y");
    akun("S7", "t", "pa", "ANEKA", "y");
    akun("S8", "t", "a", "barang", "y");
    const QStringList p = savings::nilai_kategori(conn(), "produk");
    // Eight accounts give five values: two spellings of SIBUHAR merge, ANEKA occurs twice and LAMA
    // is dropped. The size is asserted first because the lines below index the list.
    ASSERT_EQ(p.size(), 5) << p.join(",").toStdString();
    EXPECT_EQ(p[0], "_KHUSUS");
    EXPECT_EQ(p[1], "ANEKA");
    EXPECT_EQ(p[2], "barang");
    // Which of the two spellings represents the merged value is left open, so the comparison is
    // made in capitals.
    EXPECT_EQ(p[3].toUpper(), "SIBUHAR");
    EXPECT_EQ(p[4], "Wajib");
}

// Adds ledger lines in hutang to the accounts, since a balance as of a day is summed from these
// and not read from the account.
class SaldoPerTanggalPenabung : public KategoriPenabungDb {
protected:
    // A credit raises the saver's balance and a debit lowers it.
    void baris(const char* kode, const char* tanggal, double debet, double kredit) {
        conn().execute("INSERT INTO hutang (kode_pemasok, tanggal, debet, kredit) VALUES (?, ?, ?, ?)",
                       {kode, tanggal, debet, kredit});
    }
    // Each handed account as "position:code:balance", then the selection's size.
    QStringList saldo(const KategoriPenabung& k, const QDate& d) {
        QStringList out;
        // The callback runs for accounts whose balance is not zero, while the return value counts
        // the whole selection. Reading the two together shows how many accounts were passed over.
        const int n = savings::saldo_per_tanggal(conn(), *savings::buka_kategori(k), d, "p.kode",
                                                 [&](const db::Query& q, const savings::SaldoPerTanggal& s) {
                                                     out << QStringLiteral("%1:%2:%3")
                                                                .arg(s.posisi)
                                                                .arg(q.text("kode"))
                                                                .arg(s.saldo, 0, 'f', 2);
                                                 });
        out << QString::number(n);
        return out;
    }
};

// A position is the account's place in the whole selection, so accounts left out for a zero
// balance leave gaps in the numbering.
TEST_F(SaldoPerTanggalPenabung, BalancesUpToTheDayWithPositionsThatSkip) {
    akun("A1", "t", "a", "X", "y");
    akun("A2", "t", "a", "X", "y");
    akun("A3", "t", "ta", "X", "y");
    akun("A4", "t", "pa", "X", "y");
    akun("A5", "t", "a", "X", "y");
    // A1: 1,000,000.50 in, 250,000.25 out, and 10,000 on the day; 5,000 the day after.
    baris("A1", "2026-01-10", 0, 1000000.50);
    baris("A1", "2026-02-01", 250000.25, 0);
    baris("A1", "2026-03-31", 0, 10000);
    baris("A1", "2026-04-01", 0, 5000);
    // A2 emptied before the day: left out.
    baris("A2", "2026-01-05", 0, 300000);
    baris("A2", "2026-02-05", 300000, 0);
    // A3 inactive, still holding 75,000.10 on the day.
    baris("A3", "2026-01-05", 0, 75000.10);
    // A4 overdrawn by 1,500.
    baris("A4", "2026-03-01", 1500, 0);
    // A5 has no line: 0.

    KategoriPenabung semua;
    semua.per_tanggal = 'Y';
    const QDate hari(2026, 3, 31);
    // A1 is 1,000,000.50 - 250,000.25 + 10,000 = 760,000.25: a line dated on the day counts, the
    // one of 1 April does not. A2 and A5 stand at zero, so positions 2 and 5 are missing, but the
    // size is still 5. A negative balance is handed over like any other.
    EXPECT_EQ(saldo(semua, hari),
              QStringList({"1:A1:760000.25", "3:A3:75000.10", "4:A4:-1500.00", "5"}));
    semua.per_tanggal = 'N';
    // The inactive A3 leaves the selection itself here, not just the output, so A4 moves up from
    // position 4 to 3 and the size falls to 4.
    EXPECT_EQ(saldo(semua, hari), QStringList({"1:A1:760000.25", "3:A4:-1500.00", "4"}));
    // One day later the 5,000 of 1 April is included: 765,000.25.
    EXPECT_EQ(saldo(semua, QDate(2026, 4, 1)), QStringList({"1:A1:765000.25", "3:A4:-1500.00", "4"}));
    // 9 January: only A2's 300,000 of the 5th (A3 counts for 'Y' only).
    EXPECT_EQ(saldo(semua, QDate(2026, 1, 9)), QStringList({"2:A2:300000.00", "4"}));
}

}  // namespace
}  // namespace kategori_penabung_test
