// The borrowers of one interest method: the due dates in calendar months, the
// method taken from the first two characters of the list's text, and the list
// with its total.
#include "ledger/report/registry.h"
#include "reports/laporan7.h"
#include "reports/peminjam_jenis.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace peminjam_jenis_test {
namespace {

using namespace reports;
using ledger::report::Rekaman;

TEST(JatuhTempo, CalendarMonthsFromTheRegistrationDayClampedToTheMonthEnd) {
    struct Kasus {
        QDate registrasi;
        double waktu;
        QDate harap;
    };
    const Kasus kasus[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},   // a leap year's February
        {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2023, 11, 30}, 3, {2024, 2, 29}},  // across the year end
        {{2024, 2, 29}, 12, {2025, 2, 28}},
        {{2024, 1, 15}, 36, {2027, 1, 15}},
        {{2024, 3, 15}, 0, {2024, 3, 15}},
        {{2024, 1, 5}, 2.5, {2024, 3, 5}},   // a half month to the even count
        {{2024, 1, 5}, 3.5, {2024, 5, 5}},
        {{}, 12, {}},                        // no registration day, no due date
    };
    for (const Kasus& k : kasus)
        EXPECT_EQ(jatuh_tempo_bulan(k.registrasi, k.waktu), k.harap)
            << k.registrasi.toString(Qt::ISODate).toStdString() << " + " << k.waktu;
}

class PeminjamJenis : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        // Out of code order on purpose; F-001 is repaid weekly, still counted in months.
        pinjaman("F-002", "f", "a", "2024-01-31", 1, "b", 4000000).set("nama_sales", "Rina Kusuma").simpan();
        pinjaman("F-001", "f", "a", "2024-02-29", 12, "m", 2500000).set("nama_sales", "Hendra Wijaya").simpan();
        pinjaman("F-003", "f", "t", "2023-01-10", 12, "b", 0).simpan();  // inactive
        pinjaman("R-001", "rc", "a", "2023-11-30", 3, "b", 10000000000.0).simpan();
    }
    test::Pinjaman pinjaman(const QString& kode, const QString& metode, const QString& status2, const QString& tanggal,
                            double waktu, const QString& periode, double sisa) {
        test::Pinjaman p(conn(), kode);
        p.nama("Peminjam " + kode).status2(status2).periode(periode).pinjaman(sisa);
        p.set("keterangan", metode).set("tgl_registrasi", tanggal).set("waktu", waktu);
        p.set("batas_kredit", 5000000).set("bunga", 1.5).set("alamat", "Jl. Melati 4");
        return p;
    }
    ledger::report::Laporan buat(const QString& pilihan) {
        return ledger::report::buat_laporan("DPeminjamJenis", conn(), {{kPilihan, pilihan}});
    }
    // The texts of one detail field down the first page.
    static QStringList kolom(const Rekaman& r, const QString& nama) {
        QStringList out;
        for (const Rekaman::Baris& b : r.halaman[0])
            if (b.nama == nama) out << b.teks;
        return out;
    }
};

TEST_F(PeminjamJenis, TheActiveLoansOfTheChosenMethodByCodeWithTheirTotal) {
    ledger::report::Laporan lap = buat("f  (Flat)");
    const Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label2"), "Koperasi Simpan Pinjam");
    EXPECT_EQ(r.teks(0, "Label4"), "Daftar Peminjam per jenis");
    EXPECT_EQ(r.teks(0, "Label6"), "f  (Flat)");
    EXPECT_EQ(kolom(r, "Text1"), (QStringList{"F-001", "F-002"}));
    EXPECT_EQ(kolom(r, "Text4"), (QStringList{"29/02/2024", "31/01/2024"}));
    EXPECT_EQ(kolom(r, "Text5"), (QStringList{"28/02/2025", "29/02/2024"}));
    EXPECT_EQ(kolom(r, "Text6"), (QStringList{"5.000.000", "5.000.000"}));
    EXPECT_EQ(kolom(r, "Text7"), (QStringList{"1,5", "1,5"}));
    EXPECT_EQ(kolom(r, "Text8"), (QStringList{"2.500.000", "4.000.000"}));
    EXPECT_EQ(kolom(r, "Text9"), (QStringList{"Hendra Wijaya", "Rina Kusuma"}));
    EXPECT_EQ(r.teks(0, "Function1"), "6.500.000");
    EXPECT_EQ(lap.layout().caption, "Daftar Peminjam Per Jenis Bunga");

    // Ten digits of principal still fit their column, as do the headings.
    ledger::report::Laporan rc = buat("rc (Rekening Koran)");
    const Rekaman r2 = rc.rekam();
    EXPECT_EQ(kolom(r2, "Text1"), QStringList{"R-001"});
    EXPECT_EQ(kolom(r2, "Text5"), QStringList{"29/02/2024"});
    EXPECT_EQ(r2.teks(0, "Function1"), "10.000.000.000");
    for (const QString& t : rc.teks_terpotong())
        EXPECT_TRUE(t.startsWith("lblHalaman")) << t.toStdString();  // the shared page header's own
}

TEST_F(PeminjamJenis, OnlyTheFirstTwoCharactersChoose) {
    struct Kasus {
        const char* pilihan;
        int baris;
    };
    const Kasus kasus[] = {
        {"f  (Flat)", 2},
        {"f", 2},
        {"rc apa saja", 1},        // typed by hand: the rest is not read
        {"xx (Lain)", 0},          // no such method
        {"an (Anuitas)", 0},       // a method without active loans
        {"", 0},                   // an empty list's text
        {" f (Flat)", 0},          // a blank in front is part of the code
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.pilihan);
        ledger::report::Laporan lap = buat(k.pilihan);
        EXPECT_EQ(lap.data().baris(), k.baris);
        const Rekaman r = lap.rekam();
        EXPECT_EQ(r.teks(0, "Label6"), k.pilihan);
        if (k.baris == 0) {
            // The headings and a zero total still print.
            EXPECT_EQ(r.teks(0, "Label18"), "Sisa Pokok");
            EXPECT_EQ(r.teks(0, "Function1"), "0");
        }
    }
}

}  // namespace
}  // namespace peminjam_jenis_test
