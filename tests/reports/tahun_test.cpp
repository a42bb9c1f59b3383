// A small cooperative's whole year: twelve months of desk traffic, closes and
// statements, the surplus deposited in December, and the whole books checked
// after every month. Then each check shown able to fail: a hand-broken row
// per check, each making it name the fault.
#include "core/clock.h"
#include "db/connection.h"
#include "support/fixture.h"
#include "support/tahun.h"

#include <functional>

namespace {

class TahunKoperasi : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    }
    void TearDown() override {
        core::set_jam({});
        DbTest::TearDown();
    }
    // The cooperative as it stands when the year starts.
    void buat(int anggota, unsigned benih) {
        test::buat_koperasi(conn(), {.anggota = anggota, .benih = benih, .akhir = QDate(2024, 1, 31)});
        test::siapkan_tahun(conn());
    }
};

TEST_F(TahunKoperasi, TwelveMonthsOfDesksClosesAndTheSurplusLeaveBooksThatTieEveryMonth) {
    buat(300, 11);
    test::Tahun tahun(conn(), {.anggota = 300, .benih = 11, .tahun = 2024});
    test::MejaBulan setahun;
    for (int bulan = 1; bulan <= 12; ++bulan) {
        SCOPED_TRACE(bulan);
        const test::BulanTahun b = tahun.bulan(bulan);
        const QStringList salah = test::periksa_bulan(conn(), b.akhir);
        EXPECT_EQ(salah, QStringList()) << "after month " << bulan;
        for (const test::LangkahTutup& l : b.tutup) {
            // The deposits, opened on the 31st, earn on a month's last day
            // only in a month of 31 days; the others on the 1st after it.
            if (l.nama == QLatin1String("Jasa simpanan berjangka")) {
                EXPECT_EQ(l.jumlah > 0, b.akhir.day() == 31) << "time deposits at the end of month " << bulan;
            } else if (l.nama.startsWith(QLatin1String("Jasa")) || l.nama.startsWith(QLatin1String("Angsuran")) ||
                       l.nama == QLatin1String("Simpanan wajib") || l.nama == QLatin1String("Setoran SHU")) {
                EXPECT_GT(l.jumlah, 0) << l.nama.toStdString() << " posted nothing";
            }
        }
        setahun.setor += b.meja.setor, setahun.tarik += b.meja.tarik, setahun.pindah += b.meja.pindah;
        setahun.cair += b.meja.cair, setahun.angsur += b.meja.angsur, setahun.balik += b.meja.balik;
        setahun.anggota_baru += b.meja.anggota_baru, setahun.rekening_tutup += b.meja.rekening_tutup;
        setahun.ditolak += b.meja.ditolak, setahun.berjangka += b.meja.berjangka;
        for (const QString& a : b.meja.alasan)
            if (!setahun.alasan.contains(a)) setahun.alasan << a;
        if (!salah.isEmpty()) break;  // one month's faults are enough to read
    }
    // Every kind of desk work happened, and the desks refused some of it.
    const std::pair<const char*, int> kerja[] = {
        {"deposits", setahun.setor},          {"withdrawals", setahun.tarik},  {"transfers", setahun.pindah},
        {"disbursements", setahun.cair},      {"instalments", setahun.angsur}, {"reversals", setahun.balik},
        {"new members", setahun.anggota_baru}, {"closed accounts", setahun.rekening_tutup},
        {"refusals", setahun.ditolak},
        // March, May, July, October and December start with the deposits of the days before.
        {"time-deposit runs on the 1st", setahun.berjangka}};
    for (const auto& [apa, n] : kerja) EXPECT_GT(n, 0) << apa << "; the desks refused: " << setahun.alasan.join(" | ").toStdString();
    // The surplus reached the members' savings.
    EXPECT_GT(conn().scalar("SELECT COUNT(*) FROM hutang WHERE tanggal = '2024-12-31' AND keterangan LIKE '%SHU%'").toInt(), 0);
}

TEST_F(TahunKoperasi, EachCheckFailsOnAHandBrokenRow) {
    buat(60, 5);
    test::Tahun tahun(conn(), {.anggota = 60, .benih = 5, .tahun = 2024, .hari = 1});
    const QDate akhir = tahun.bulan(1).akhir;
    ASSERT_EQ(test::periksa_bulan(conn(), akhir), QStringList());

    using Periksa = std::function<QStringList()>;
    const Periksa jurnal = [&] { return test::periksa_jurnal(conn()); };
    const Periksa total = [&] { return test::periksa_total_akun(conn()); };
    const Periksa kartu = [&] { return test::periksa_kartu(conn()); };
    const Periksa percobaan = [&] { return test::periksa_neraca_percobaan(conn(), akhir); };
    const Periksa neraca = [&] { return test::periksa_neraca(conn(), akhir); };
    const Periksa hasil = [&] { return test::periksa_hasil_usaha(conn(), akhir); };
    const Periksa arus = [&] { return test::periksa_arus_kas(conn(), QDate(2024, 1, 1), akhir); };
    const Periksa ulang = [&] { return test::periksa_hitung_ulang(conn()); };
    const Periksa kedua = [&] { return test::periksa_posting_kedua(conn(), akhir); };
    const QString baris_kas = "(SELECT MIN(id) FROM djurnal WHERE perkiraan = '01.100' AND debet > 0)";
    const struct {
        const char* apa;
        std::vector<QString> sql;
        const Periksa& periksa;
        bool dibatalkan;  // rolled back after the check; the last two leave what they did
    } kasus[] = {
        {"a journal line one rupiah heavier", {"UPDATE djurnal SET debet = debet + 1 WHERE id = " + baris_kas}, jurnal, true},
        {"a journal number twice",
         {"UPDATE hjurnal SET nomor = (SELECT MIN(nomor) FROM hjurnal) WHERE nomor = (SELECT MAX(nomor) FROM hjurnal)"},
         jurnal, true},
        {"cash's running debit one rupiah more", {"UPDATE coa SET debet1 = debet1 + 1 WHERE perkiraan = '01.100'"}, total, true},
        {"the result account's running credit moved", {"UPDATE coa SET kredit1 = kredit1 + 1, saldo1 = saldo1 + 1 "
                                                       "WHERE perkiraan = '03.900'"}, total, true},
        {"a savings balance beside its card", {"UPDATE pemasok SET tabungan = tabungan + 1 WHERE kode = 'T-000001'"}, kartu, true},
        {"a loan balance beside its card", {"UPDATE pelanggan SET pinjaman = pinjaman + 1 WHERE kode = 'P-000002'"}, kartu, true},
        {"a savings card and balance both moved, the ledger not",
         {"UPDATE hutang SET kredit = kredit + 1 WHERE id = (SELECT MAX(id) FROM hutang WHERE kode_pemasok = 'T-000001')",
          "UPDATE pemasok SET tabungan = tabungan + 1 WHERE kode = 'T-000001'"},
         kartu, true},
        {"a loan card and balance both moved, the ledger not",
         {"UPDATE piutang SET debet = debet + 1 WHERE id = (SELECT MAX(id) FROM piutang WHERE kode_pelanggan = 'P-000002')",
          "UPDATE pelanggan SET pinjaman = pinjaman + 1 WHERE kode = 'P-000002'"},
         kartu, true},
        {"a savings card line and its balance a fraction of a cent heavier",
         {"UPDATE hutang SET kredit = kredit + 0.004 WHERE id = (SELECT MAX(id) FROM hutang WHERE kode_pemasok = 'T-000001')",
          "UPDATE pemasok SET tabungan = tabungan + 0.004 WHERE kode = 'T-000001'"},
         kartu, true},
        {"the month's running debit of cash one rupiah more", {"UPDATE coa SET debet1 = debet1 + 1 WHERE perkiraan = '01.100'"},
         percobaan, true},
        {"a cash line one rupiah heavier", {"UPDATE djurnal SET debet = debet + 1 WHERE id = " + baris_kas}, neraca, true},
        {"an income account left out of the profit and loss", {"UPDATE coa SET kode2 = NULL WHERE perkiraan = '04.100'"}, hasil,
         true},
        {"a savings account without a cash-flow class", {"UPDATE coa SET arus = 'b' WHERE perkiraan = '02.110'"}, arus, true},
        {"a running total the recompute puts right", {"UPDATE coa SET kredit1 = kredit1 + 1 WHERE perkiraan = '02.110'"},
         ulang, false},
        {"the mandatory run's date forgotten", {"DELETE FROM posting WHERE kode = 'pw'"}, kedua, false},
    };
    {
        // Ten billion rupiah in whole cents is no fraction, though its double
        // misses the cents by about a ten-thousandth.
        db::Transaction tx(conn());
        conn().execute("UPDATE djurnal SET debet = 9008444000.30 WHERE id = " + baris_kas);
        EXPECT_EQ(kartu(), QStringList());
    }
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.apa);
        auto tx = std::make_unique<db::Transaction>(conn());
        if (!k.dibatalkan) tx.reset();
        for (const QString& sql : k.sql) conn().execute(sql);
        EXPECT_NE(k.periksa(), QStringList());
        tx.reset();
        if (k.dibatalkan) {
            EXPECT_EQ(k.periksa(), QStringList()) << "the same check once the row is back";
        }
    }
}

}  // namespace
