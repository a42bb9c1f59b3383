// Maturity dates: the recompute of every account, the due list with its
// search, and the roll-over of due time deposits, over month ends and leap
// years.
#include "savings/jatuh_tempo.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace jatuh_tempo_test {
namespace {

// Each test writes its own accounts through deposito and reads the result back from pemasok or
// from the list rows.
class JatuhTempoTest : public test::DbTest {
protected:
    // The defaults describe an active time deposit that holds money and renews automatically, so a
    // case overrides just what makes it differ. Dates and term are QVariant so that a null or an
    // unreadable text can be stored as well.
    void deposito(const QString& kode, const QVariant& registrasi, const QVariant& waktu, const QVariant& jatuh,
                  double tabungan = 1000000, const char* perpanjangan = "Otomatis", const char* jenis = "d",
                  const char* status2 = "a", const QString& nama = QStringLiteral("Deposan")) {
        test::Penabung(conn(), kode)
            .nama(nama)
            .set("alamat", "Jl. Mawar")
            .jenis(jenis)
            .status2(status2)
            .tabungan(tabungan)
            .set("tgl_registrasi", registrasi)
            .set("waktu", waktu)
            .set("jatuh_tempo", jatuh)
            .set("perpanjangan", perpanjangan)
            .simpan();
    }
    // The column name is put into the statement as text because a placeholder can bind values
    // only, not identifiers. A NULL comes back as an empty string, which is what case H expects.
    QString kolom(const QString& kode, const char* k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ?").arg(QLatin1String(k)), {kode}).toString();
    }
    // Index 1 of a list row holds the account code, after the address.
    QStringList kode_daftar(const savings::BarisJatuhTempo& rows) {
        QStringList out;
        for (const auto& r : rows) out << r[1].toString();
        return out;
    }
};

TEST_F(JatuhTempoTest, TheRecomputeSetsEveryRowWithADateAndATerm) {
    // A missing day falls back to the last day of the month: C runs 11 months from 31 March 2023
    // to February 2024 and lands on the 29th, while B lands on the 28th in 2023.
    const struct {
        const char* kode;
        QVariant registrasi, waktu, lama;
        const char* harap;
    } cases[] = {
        {"A", "2024-01-31", 1, "2000-01-01", "2024-02-29"},
        {"B", "2023-01-31", 1, QVariant(), "2023-02-28"},
        {"C", "2023-03-31", 11, "x", "2024-02-29"},
        {"D", "2024-02-29", 12, "2025-02-28", "2025-02-28"},  // already right
        {"E", "2024-11-30", 3, "", "2025-02-28"},
        {"F", "2024-05-10", QVariant(), "2024-06-10", "2024-06-10"},  // no term: left as it is
        {"G", QVariant(), 6, "2024-06-10", "2024-06-10"},             // no registration date
        {"H", "kemarin", 6, QVariant(), ""},
    };
    // The accounts are empty, manual, inactive and not time deposits, which shows that the
    // recompute looks at none of these.
    for (const auto& c : cases) deposito(c.kode, c.registrasi, c.waktu, c.lama, 0, "Manual", "t", "ta");
    // A, B, C and E change. D already holds the right date and is not counted, and F, G and H lack
    // a usable date or term.
    EXPECT_EQ(savings::isi_jatuh_tempo(conn()), 4);
    for (const auto& c : cases) EXPECT_EQ(kolom(c.kode, "jatuh_tempo"), c.harap) << c.kode;
    // The count covers changed rows, so a second run over the same data finds nothing to do.
    EXPECT_EQ(savings::isi_jatuh_tempo(conn()), 0);
}

TEST_F(JatuhTempoTest, DueMeansActiveTimeDepositsMaturedBeforeToday) {
    deposito("D-03", "2024-02-15", 1, "2024-03-15");                       // matures today
    deposito("D-02", "2024-02-14", 1, "2024-03-14");                       // matured yesterday
    // Neither a zero balance nor manual renewal keeps a deposit off the due list; those two matter
    // to the roll-over alone.
    deposito("D-01", "2023-03-14", 12, "2024-03-14", 0, "Manual", "d", "a", "Budi O'Neil");
    deposito("D-04", "2024-02-14", 1, "2024-03-14", 1000000, "Otomatis", "d", "pa");
    deposito("D-05", "2024-02-14", 1, "2024-03-14", 1000000, "Otomatis", "d", "ta");
    deposito("T-01", "2024-02-14", 1, "2024-03-14", 1000000, "Otomatis", "t", "a");
    deposito("D-06", "2024-02-14", 1, QVariant());
    const QDate hari(2024, 3, 15);
    // Just D-01 and D-02 pass. D-03 matures on the day itself, D-04 and D-05 are not active, T-01
    // is another kind and D-06 has no maturity date.
    EXPECT_EQ(savings::jumlah_jatuh_tempo(conn(), hari), 2);
    const auto rows = savings::daftar_jatuh_tempo(conn(), hari);
    EXPECT_EQ(kode_daftar(rows), QStringList({"D-01", "D-02"}));
    EXPECT_EQ(rows[0], QVariantList({"Jl. Mawar", "D-01", "Budi O'Neil", "14/03/2024", "Manual"}));
    // With 1 and 5 the list starts at its second row, so D-01 is skipped.
    EXPECT_EQ(kode_daftar(savings::daftar_jatuh_tempo(conn(), hari, 1, 5)), QStringList({"D-02"}));

    // The last argument picks the name (true) or the code (false). The text is trimmed, matches
    // inside the name and ignores letter case.
    EXPECT_EQ(kode_daftar(savings::cari_jatuh_tempo(conn(), hari, " o'n ", true)), QStringList({"D-01"}));
    EXPECT_EQ(kode_daftar(savings::cari_jatuh_tempo(conn(), hari, "d-0", false)), QStringList({"D-01", "D-02"}));
    // Neither name contains a percent sign, so it works here as a wildcard that matches both.
    EXPECT_EQ(kode_daftar(savings::cari_jatuh_tempo(conn(), hari, "%", true)), QStringList({"D-01", "D-02"}));
    // D-03 exists but is not yet due, and the search stays within the due list.
    EXPECT_TRUE(savings::cari_jatuh_tempo(conn(), hari, "D-03", false).empty());
}

TEST_F(JatuhTempoTest, ARollOverMovesEachDueAutomaticDepositWithMoneyByOneTerm) {
    // The old maturity becomes the new registration date and the term is counted from it, not from
    // the old start. A therefore goes from 28 February to 28 March, not 31 March, and the
    // impossible start date in C does no harm.
    const struct {
        const char* kode;
        const char *registrasi, *jatuh;
        int waktu;
        double tabungan;
        const char* perpanjangan;
        const char *registrasi_baru, *jatuh_baru;
    } cases[] = {
        {"A", "2023-01-31", "2023-02-28", 1, 5e6, "Otomatis", "2023-02-28", "2023-03-28"},
        {"B", "2020-01-31", "2020-02-29", 1, 5e6, "Otomatis", "2020-02-29", "2020-03-29"},   // leap day
        {"C", "2023-02-29", "2023-02-28", 12, 5e6, "Otomatis", "2023-02-28", "2024-02-28"},  // odd stored start
        {"D", "2022-10-31", "2023-01-31", 3, 1, "Otomatis", "2023-01-31", "2023-04-30"},
        {"E", "2023-02-28", "2023-02-28", 12, 5e6, "Manual", "2023-02-28", "2023-02-28"},   // manual stays
        {"F", "2023-02-28", "2023-02-28", 12, 0, "Otomatis", "2023-02-28", "2023-02-28"},   // no money stays
        {"G", "2023-02-28", "2023-03-01", 12, 5e6, "Otomatis", "2023-02-28", "2023-03-01"}, // due tomorrow
        {"H", "2023-01-28", "2023-02-28", 0, 5e6, "Otomatis", "2023-01-28", "2023-02-28"},  // no term stays
    };
    for (const auto& c : cases) deposito(c.kode, c.registrasi, c.waktu, c.jatuh, c.tabungan, c.perpanjangan);
    const QDate hari(2023, 3, 1);
    // A, B, C and D move; the others fail on renewal, money, date or term.
    EXPECT_EQ(savings::perpanjang_jatuh_tempo(conn(), hari), 4);
    for (const auto& c : cases) {
        EXPECT_EQ(kolom(c.kode, "tgl_registrasi"), c.registrasi_baru) << c.kode;
        EXPECT_EQ(kolom(c.kode, "jatuh_tempo"), c.jatuh_baru) << c.kode;
    }
    EXPECT_EQ(kode_daftar(savings::daftar_jatuh_tempo(conn(), hari)), QStringList({"B", "E", "F", "H"}))
        << "manual, empty and termless deposits stay listed; B is still years overdue";
}

TEST_F(JatuhTempoTest, ADepositOverdueBySeveralTermsMovesOneTermPerRun) {
    deposito("D-01", "2023-07-15", 3, "2023-10-15");  // five months overdue on 15 March 2024
    const QDate hari(2024, 3, 15);
    EXPECT_EQ(savings::perpanjang_jatuh_tempo(conn(), hari), 1);
    // 15 October plus three months is 15 January, still before 15 March, so the deposit stays
    // listed and the next run moves it again.
    EXPECT_EQ(kolom("D-01", "jatuh_tempo"), "2024-01-15");
    EXPECT_EQ(kode_daftar(savings::daftar_jatuh_tempo(conn(), hari)), QStringList({"D-01"}));
    EXPECT_EQ(savings::perpanjang_jatuh_tempo(conn(), hari), 1);
    EXPECT_EQ(kolom("D-01", "tgl_registrasi"), "2024-01-15");
    EXPECT_EQ(kolom("D-01", "jatuh_tempo"), "2024-04-15");
    EXPECT_TRUE(savings::daftar_jatuh_tempo(conn(), hari).empty());
    // With maturity now on 15 April nothing is due, and a further run leaves the deposit alone.
    EXPECT_EQ(savings::perpanjang_jatuh_tempo(conn(), hari), 0);
}

}  // namespace
}  // namespace jatuh_tempo_test
