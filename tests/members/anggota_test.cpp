// The member register's logic: adding (required fields, amounts, the trimmed
// and case-blind number, 'kdAng' in the same transaction), updating with and
// without the cascade into the member's accounts, the loan history and the
// combos' values.
#include "core/error.h"
#include "core/setelan.h"
#include "members/anggota.h"
#include "support/anggota.h"
#include "support/fixture.h"

namespace anggota_test {
namespace {

using members::IsianAnggota;

// What a fresh entry form hands over, with a number and a name typed.
IsianAnggota baru(const QString& nomor, const QString& nama = QStringLiteral("Siti Aminah")) {
    // Leaves jenis_kelamin and aktif at whatever IsianAnggota starts with. As jenis_kelamin is
    // among the required fields, that starting value has to be non-empty, or each test that stores
    // this form would be refused.
    IsianAnggota a;
    a.NoAng = nomor;
    a.nama = nama;
    a.tgl_registrasi = a.tanggallahir = QStringLiteral("2024-03-15");
    // A dash counts as filled in for the required-field check, so the form passes as it stands and
    // a test can blank one field at a time to see that field refused.
    for (QString* t : {&a.sektor, &a.link, &a.pekerjaan, &a.NoID, &a.tempatlahir, &a.alamat, &a.kota, &a.propinsi,
                       &a.kodepos, &a.telp})
        *t = QStringLiteral("-");
    a.BatasKredit = a.potlain = a.potlain2 = a.potlain3 = QStringLiteral("0.00");
    // The history rows must be filled too, as adding refuses a row with a blank status. Adding
    // does not store them, though: the history columns of a new member stay NULL.
    for (auto& r : a.riwayat) r = {QStringLiteral("2024-03-15"), QStringLiteral("0.00"), QStringLiteral("-")};
    return a;
}

// Shared base for the tests below: it reads the anggota table directly through conn(), so results
// are checked against the stored row and not against what the members functions report.
class AnggotaTest : public test::DbTest {
protected:
    int jumlah_anggota() { return conn().scalar("SELECT COUNT(*) FROM anggota").toInt(); }
    QVariant kolom(const QString& NoAng, const QString& k) {
        // A column name can't be a bound parameter, so it is put into the SQL text and must be a
        // literal from the test. The number is bound, which lets quotes in it pass unharmed.
        return conn().scalar(QStringLiteral("SELECT %1 FROM anggota WHERE NoAng = ?").arg(k), {NoAng});
    }
    // The text of a refusal, or empty when the call went through.
    template <class F>
    QString tolak(F f) {
        // Only core::UserError is caught. A raw db::Error escapes and fails the test, so each use
        // of this helper also checks that database errors reach the caller as a message for the
        // user.
        try {
            f();
        } catch (const core::UserError& e) {
            return e.text();
        }
        return {};
    }
};

TEST_F(AnggotaTest, ANewMemberIsStoredTrimmedWithItsDefaultsAndTheLastNumber) {
    IsianAnggota a = baru("  A-01 ", "  Siti Aminah ");
    // Dots group thousands and the comma marks decimals, so this is stored as 1500000; the next
    // amount shows that grouping is optional.
    a.BatasKredit = "1.500.000,00";
    a.potlain = "1500";
    a.jenis_kelamin = "PEREMPUAN";
    members::tambah_anggota(conn(), a);

    EXPECT_EQ(kolom("A-01", "nama").toString(), "Siti Aminah");
    EXPECT_EQ(kolom("A-01", "BatasKredit").toDouble(), 1500000.0);
    EXPECT_EQ(kolom("A-01", "potlain").toDouble(), 1500.0);
    EXPECT_EQ(kolom("A-01", "sex").toString(), "P");
    EXPECT_EQ(kolom("A-01", "Status").toString(), "b");
    EXPECT_EQ(kolom("A-01", "status2").toString(), "a");
    for (const char* k : {"alamat", "kota", "propinsi", "kodepos", "telp", "sektor"})
        EXPECT_EQ(kolom("A-01", k).toString(), "-") << k;
    for (const char* k : {"Simpanan", "simWajib", "SimPokok", "totsimp", "pinjaman", "PinjBarang", "totpin", "setwajib",
                          "angspinj", "angsbrg", "kewajiban", "shupin"}) {
        // The NULL check is needed beside the value check: a null QVariant converts to 0.0, so the
        // comparison alone would also pass for a column that was never written.
        EXPECT_FALSE(kolom("A-01", k).isNull()) << k;
        EXPECT_EQ(kolom("A-01", k).toDouble(), 0.0) << k;
    }
    for (const char* k : {"simpLain", "shusim", "totalangsur", "tglpin1", "nilaipin1", "statuspin1"})
        EXPECT_TRUE(kolom("A-01", k).isNull()) << k;
    // The row's key is trimmed to "A-01", but the setting keeps the blanks around it.
    EXPECT_EQ(core::nilai2(conn(), "kdAng"), "  A-01 ") << "the number as typed";

    // An emptied telephone is no required field.
    IsianAnggota b = baru("A-02");
    b.telp = "";
    members::tambah_anggota(conn(), b);
    EXPECT_EQ(kolom("A-02", "telp").toString(), "");
}

TEST_F(AnggotaTest, AnEmptyRequiredFieldOrAnAmountThatIsNoNumberWritesNothing) {
    using F = QString IsianAnggota::*;
    // Two texts of the form are missing here on purpose: telp may be empty, and an empty potlain
    // is refused with the other message, as the table of amounts below shows.
    const F wajib[] = {&IsianAnggota::NoAng,     &IsianAnggota::nama,      &IsianAnggota::BatasKredit,
                       &IsianAnggota::NoID,      &IsianAnggota::alamat,    &IsianAnggota::kota,
                       &IsianAnggota::propinsi,  &IsianAnggota::kodepos,   &IsianAnggota::tgl_registrasi,
                       &IsianAnggota::sektor,    &IsianAnggota::tempatlahir, &IsianAnggota::tanggallahir,
                       &IsianAnggota::potlain2,  &IsianAnggota::potlain3,  &IsianAnggota::jenis_kelamin,
                       &IsianAnggota::link,      &IsianAnggota::pekerjaan};
    // A field of blanks alone is treated like an empty one.
    for (const char* kosong : {"", "   "}) {
        for (F f : wajib) {
            IsianAnggota a = baru("A-01");
            a.*f = kosong;
            EXPECT_EQ(tolak([&] { members::tambah_anggota(conn(), a); }), "Data harus dilengkapi ! ");
        }
        IsianAnggota a = baru("A-01");
        a.riwayat[2].status = kosong;
        EXPECT_EQ(tolak([&] { members::tambah_anggota(conn(), a); }), "Data harus dilengkapi ! ");
    }

    // These texts are not caught by the required-field check but fail as amounts, hence the
    // different message. "-" is good enough for a text field yet is no number, and "12,345" has
    // three digits after the decimal comma.
    const struct {
        F field;
        const char* teks;
    } angka[] = {{&IsianAnggota::potlain, ""},      {&IsianAnggota::potlain, "-"},
                 {&IsianAnggota::BatasKredit, "-"}, {&IsianAnggota::potlain2, "1-2"},
                 {&IsianAnggota::potlain3, "12,345"}};
    for (const auto& c : angka) {
        IsianAnggota a = baru("A-01");
        a.*(c.field) = c.teks;
        EXPECT_EQ(tolak([&] { members::tambah_anggota(conn(), a); }), "Proses penyimpanan gagal!") << c.teks;
    }
    EXPECT_EQ(jumlah_anggota(), 0);
    // Must be checked before anything calls nomor_terakhir, since that call adds the missing row
    // itself.
    EXPECT_FALSE(core::setelan(conn(), "kdAng").has_value());
}

TEST_F(AnggotaTest, ANumberDifferingOnlyInBlanksOrCaseIsRefusedEvenForAnInactiveMember) {
    // "ta" in status2 marks the member inactive; the number stays taken all the same.
    test::Anggota(conn(), "A-01").status2("ta").simpan();
    for (const char* nomor : {"A-01", " a-01  "}) {
        // Written out instead of using tolak, because the title of the refusal is checked along
        // with its text.
        try {
            members::tambah_anggota(conn(), baru(nomor));
            ADD_FAILURE() << "stored twice: " << nomor;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), "Nomor tersebut sudah dipakai,\n     Cari Nomor yang lain! ");
            EXPECT_EQ(e.title(), "PESAN");
        }
    }
    EXPECT_EQ(jumlah_anggota(), 1);
    // Two workstations past the check at once: the index keeps the second out.
    EXPECT_THROW(conn().execute("INSERT INTO anggota (NoAng) VALUES ('a-01')"), db::Error);

    // Quotes, % and _ are plain characters of a number and a name.
    members::tambah_anggota(conn(), baru("O'Neil_%", "Dewi 'Ayu' 100%"));
    // Were the stored "O'Neil_%" read as a pattern, its _ and % would match this number too and
    // the member would be refused as a duplicate.
    members::tambah_anggota(conn(), baru("O'Neil_X"));
    EXPECT_EQ(kolom("O'Neil_%", "nama").toString(), "Dewi 'Ayu' 100%");
    // The inactive A-01 from the start plus the two numbers with special characters.
    EXPECT_EQ(jumlah_anggota(), 3);
}

TEST_F(AnggotaTest, TheLastNumberIsWrittenWithTheRowAndNotWithoutIt) {
    // This read also writes: it adds the kdAng row with "-" when there is none. The next line
    // dereferences the setting and so depends on this call coming first.
    EXPECT_EQ(members::nomor_terakhir(conn()), "-");
    EXPECT_EQ(core::setelan(conn(), "kdAng")->nilai2, "-") << "the row is added when missing";
    members::tambah_anggota(conn(), baru("A-01"));
    EXPECT_EQ(members::nomor_terakhir(conn()), "A-01");

    // The setting cannot be written: the member is not stored either.
    conn().exec("ALTER TABLE tambahan2 RENAME TO tambahan2_x");
    EXPECT_EQ(tolak([&] { members::tambah_anggota(conn(), baru("A-02")); }), "Proses penyimpanan gagal!");
    // The table has to be back under its name before nomor_terakhir reads it below.
    conn().exec("ALTER TABLE tambahan2_x RENAME TO tambahan2");
    EXPECT_EQ(jumlah_anggota(), 1);
    EXPECT_EQ(members::nomor_terakhir(conn()), "A-01");
}

// Two members with accounts in both tables. A-01 is the one updated and owns active and inactive
// accounts; A-02's accounts are there to show that the cascade touches nobody else.
class UbahAnggota : public AnggotaTest {
protected:
    void SetUp() override {
        AnggotaTest::SetUp();
        test::Anggota(conn(), "A-01").simpan();
        test::Anggota(conn(), "A-02").simpan();
        test::simpanan(conn(), "S-01", "A-01");
        test::simpanan(conn(), "S-02", "a-01", "ta");  // inactive, number in another case
        test::simpanan(conn(), "S-03", "A-02");
        test::pinjaman(conn(), "P-01", "A-01", "2024-01-05", 5000000, "01.Lancar");
        test::pinjaman(conn(), "P-02", "A-01", "2023-01-05", 1000000, "01.Lancar", "ta");
        test::pinjaman(conn(), "P-03", "A-02", "2024-01-05", 2000000, "01.Lancar");
    }
    IsianAnggota diubah() {
        // The blanks around the name are deliberate: they tell a name stored as typed from a
        // trimmed one, which differs between No and Yes.
        IsianAnggota a = baru("A-01", " Siti Baru ");
        a.NoID = "KTP-9";
        a.alamat = "Jl. Baru 1";
        a.kota = "Solo";
        a.propinsi = "Jateng";
        a.kodepos = "57100";
        a.telp = "0271-9";
        a.sektor = "PASAR";
        a.link = "KLEWER";
        a.pekerjaan = "PEDAGANG";
        a.aktif = false;
        // Only the first history row is replaced; the other two keep the values from baru, which
        // the tests look for in tglpin2 and statuspin3.
        a.riwayat[0] = {"2024-01-05", "5.000.000,00", "01.Lancar"};
        return a;
    }
    QStringList akun(const QString& tabel, const QString& kolom, const QString& kode) {
        auto q = conn().query(QStringLiteral("SELECT %1 FROM %2 WHERE kode = ?").arg(kolom, tabel), {kode});
        QStringList out;
        // Without a matching account the list stays empty, so a comparison with the expected seven
        // or eight values fails instead of passing unnoticed.
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i) out << q.value(i).toString();
        return out;
    }
    // The order of these columns fixes the order of the expected lists, and their number, eight
    // here and seven for pelanggan, must match the counts given to QStringList(n, "lama").
    static constexpr const char* kPemasok = "nama, keterangan, alamat, kota, propinsi, kodepos, deskripsi, telepon";
    static constexpr const char* kPelanggan = "nama, propinsi, kodepos, kontak, deskripsi, telepon, alamat";
};

TEST_F(UbahAnggota, NoRewritesTheMemberOnly) {
    members::ubah_anggota(conn(), diubah(), false);
    EXPECT_EQ(kolom("A-01", "nama").toString(), " Siti Baru ") << "as typed after No";
    EXPECT_EQ(kolom("A-01", "status2").toString(), "ta");
    EXPECT_EQ(kolom("A-01", "sektor").toString(), "PASAR");
    // History entries count from 0 in the form and from 1 in the columns, so riwayat[0] ends up in
    // nilaipin1.
    EXPECT_EQ(kolom("A-01", "nilaipin1").toDouble(), 5000000.0);
    EXPECT_EQ(kolom("A-01", "tglpin2").toString(), "2024-03-15");
    EXPECT_EQ(kolom("A-01", "statuspin3").toString(), "-");
    EXPECT_EQ(kolom("A-01", "Status").toString(), "b");
    for (const char* k : {"S-01", "S-02"}) EXPECT_EQ(akun("pemasok", kPemasok, k), QStringList(8, "lama")) << k;
    for (const char* k : {"P-01", "P-02"}) EXPECT_EQ(akun("pelanggan", kPelanggan, k), QStringList(7, "lama")) << k;
}

TEST_F(UbahAnggota, YesCarriesTheDataIntoEveryAccountOfTheMember) {
    members::ubah_anggota(conn(), diubah(), true);
    EXPECT_EQ(kolom("A-01", "nama").toString(), "Siti Baru") << "trimmed after Yes";
    // Read against kPemasok, some columns hold other data than their names say: keterangan gets
    // NoID, kodepos the sektor and deskripsi the link. The accounts also take the name with its
    // blanks, while the member's own is trimmed.
    const QStringList pemasok = {" Siti Baru ", "KTP-9", "Jl. Baru 1", "Solo", "Jateng", "PASAR", "KLEWER", "0271-9"};
    // The mapping differs for pelanggan: propinsi gets pekerjaan, kodepos gets NoID and kontak the
    // sektor.
    const QStringList pelanggan = {" Siti Baru ", "PEDAGANG", "KTP-9", "PASAR", "KLEWER", "0271-9", "Jl. Baru 1"};
    // S-02 is inactive and carries the number as "a-01", so the match must ignore both case and
    // status.
    for (const char* k : {"S-01", "S-02"}) EXPECT_EQ(akun("pemasok", kPemasok, k), pemasok) << k;
    for (const char* k : {"P-01", "P-02"}) EXPECT_EQ(akun("pelanggan", kPelanggan, k), pelanggan) << k;
    EXPECT_EQ(akun("pemasok", kPemasok, "S-03"), QStringList(8, "lama"));
    EXPECT_EQ(akun("pelanggan", kPelanggan, "P-03"), QStringList(7, "lama"));
    EXPECT_EQ(kolom("A-02", "nama").toString(), "Anggota A-02");
}

TEST_F(UbahAnggota, AFailureInTheCascadeLeavesMemberAndAccountsAsTheyWere) {
    // With pelanggan out of reach the cascade cannot finish. Member and pemasok must then be
    // unchanged as well, which holds only if all the updates share one transaction.
    conn().exec("ALTER TABLE pelanggan RENAME TO pelanggan_x");
    EXPECT_EQ(tolak([&] { members::ubah_anggota(conn(), diubah(), true); }), "Proses update data tidak berhasil!");
    conn().exec("ALTER TABLE pelanggan_x RENAME TO pelanggan");
    EXPECT_EQ(kolom("A-01", "nama").toString(), "Anggota A-01");
    EXPECT_EQ(kolom("A-01", "status2").toString(), "a");
    EXPECT_EQ(akun("pemasok", kPemasok, "S-01"), QStringList(8, "lama"));
    EXPECT_EQ(akun("pelanggan", kPelanggan, "P-01"), QStringList(7, "lama"));

    // An unknown member or an amount that is no number: refused, nothing written.
    IsianAnggota lain = diubah();
    lain.NoAng = "X-99";
    EXPECT_EQ(tolak([&] { members::ubah_anggota(conn(), lain, true); }), "Proses update data tidak berhasil!");
    IsianAnggota salah = diubah();
    salah.riwayat[1].nilai = "-";
    EXPECT_EQ(tolak([&] { members::ubah_anggota(conn(), salah, true); }), "Proses update data tidak berhasil!");
    EXPECT_EQ(akun("pemasok", kPemasok, "S-01"), QStringList(8, "lama"));
    EXPECT_EQ(kolom("A-01", "nama").toString(), "Anggota A-01");
}

TEST_F(AnggotaTest, LoanHistoryNewestFirstAtMostThree) {
    test::Anggota(conn(), "A-01").simpan();
    EXPECT_TRUE(members::riwayat_pinjaman(conn(), "A-01").empty());

    // A loan marked "ta" still belongs to the history.
    test::pinjaman(conn(), "P-1", "A-01", "2022-05-01", 1000000, "01.Lancar", "ta");
    auto r = members::riwayat_pinjaman(conn(), "A-01");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tgl_registrasi, "2022-05-01");
    EXPECT_EQ(r[0].batas_kredit, 1000000.0);
    EXPECT_EQ(r[0].status3, "01.Lancar");

    // Stored out of date order, so the result can't come from insertion order. Sorted by date,
    // 2024, 2023 and 2022 fill the three places and the loan of 2021 drops out; P-5 is newer than
    // all of them but belongs to another member.
    test::pinjaman(conn(), "P-2", "A-01", "2024-02-01", 4000000, "02.Kurang Lancar");
    test::pinjaman(conn(), "P-3", "A-01", "2023-11-30", 3000000, "01.Lancar");
    test::pinjaman(conn(), "P-4", "A-01", "2021-01-15", 500000, "04.Macet");
    test::pinjaman(conn(), "P-5", "A-02", "2025-01-01", 9000000, "01.Lancar");
    r = members::riwayat_pinjaman(conn(), "A-01");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].batas_kredit, 4000000.0);
    EXPECT_EQ(r[1].batas_kredit, 3000000.0);
    EXPECT_EQ(r[2].batas_kredit, 1000000.0);
}

TEST_F(AnggotaTest, CombosOfferTheDistinctValuesOfActiveMembers) {
    test::Anggota(conn(), "A-01").sektor("PASAR").link("KLEWER").pekerjaan("PEDAGANG").simpan();
    // The empty link must not become a choice, and neither must the NULL one of A-05 below. GURU
    // and PNS occur twice among the active members but are offered once.
    test::Anggota(conn(), "A-02").sektor("GURU").link("").pekerjaan("PNS").simpan();
    test::Anggota(conn(), "A-03").sektor("GURU").link("SD 1").pekerjaan("PNS").simpan();
    test::Anggota(conn(), "A-04").sektor("TANI").link("DESA").pekerjaan("PETANI").status2("ta").simpan();
    test::Anggota(conn(), "A-05").sektor("O'BRIEN").set("link", QVariant()).simpan();
    using K = members::KolomPilihan;
    // The values come back sorted; TANI is absent because A-04 is inactive.
    EXPECT_EQ(members::pilihan_anggota(conn(), K::sektor), (QStringList{"GURU", "O'BRIEN", "PASAR"}));
    EXPECT_EQ(members::pilihan_anggota(conn(), K::link), (QStringList{"KLEWER", "SD 1"}));
    EXPECT_EQ(members::pilihan_anggota(conn(), K::pekerjaan), (QStringList{"PEDAGANG", "PNS"}));
}

TEST_F(AnggotaTest, AStoredMemberReadsBackInTheFormsTerms) {
    IsianAnggota a = baru("A-01");
    a.BatasKredit = "1500";
    a.sektor = "GURU";
    members::tambah_anggota(conn(), a);
    // The lookup ignores outer blanks and case, yet the result carries the number as stored,
    // "A-01".
    const auto b = members::baca_anggota(conn(), " a-01 ");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->NoAng, "A-01");
    // Amounts return in the Indonesian notation with two decimals whatever way they were typed:
    // "1500" becomes "1.500,00" and "0.00" becomes "0,00".
    EXPECT_EQ(b->BatasKredit, "1.500,00");
    EXPECT_EQ(b->potlain, "0,00");
    EXPECT_EQ(b->jenis_kelamin, "LAKI-LAKI");
    EXPECT_EQ(b->sektor, "GURU");
    EXPECT_TRUE(b->aktif);
    // An unknown number gives an empty optional, not an exception.
    EXPECT_FALSE(members::baca_anggota(conn(), "X").has_value());
}

}  // namespace
}  // namespace anggota_test
