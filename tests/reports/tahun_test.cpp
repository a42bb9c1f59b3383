// A small cooperative's whole year: twelve months of desk traffic, closes and
// statements, the surplus deposited and the year closed in December, and the
// whole books checked after every month; the traffic printed, a line a kind.
// Then each check shown able to fail: a hand-broken row per check, each
// making it name the fault.
#include "core/clock.h"
#include "db/connection.h"
#include "support/fixture.h"
#include "support/tahun.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace tahun_test {
namespace {

// Each test gets its own database and a clock set to the morning of 2 January 2024, so the dates
// in the books do not depend on the day the tests run.
class TahunKoperasi : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    }
    void TearDown() override {
        // The clock is set outside the database, so without this later tests would inherit the
        // time of 2024.
        core::set_jam({});
        DbTest::TearDown();
    }
    // The cooperative as it stands when the year starts.
    void buat(int anggota, unsigned benih) {
        test::buat_koperasi(conn(), {.anggota = anggota, .benih = benih, .akhir = QDate(2024, 1, 31)});
        test::siapkan_tahun(conn());
    }
    // Each call opens another connection to the same database and hands it to the caller. The
    // lambda holds this, so it must not outlive the test.
    std::function<std::unique_ptr<db::Connection>()> sambung_lagi() {
        return [this] { return test::buka_lagi(conn()); };
    }
};

// The months run in order on the same books, each starting from what the last one left, so a fault
// in one would carry into those after it. The checks return their faults as a list of texts, and
// an empty list is a pass.
TEST_F(TahunKoperasi, TwelveMonthsOfDesksClosesAndTheSurplusLeaveBooksThatTieEveryMonth) {
    buat(300, 11);
    test::Tahun tahun(conn(), {.anggota = 300, .benih = 11, .tahun = 2024, .sambung_lagi = sambung_lagi()});
    test::MejaBulan setahun;
    // Adds up the seconds spent in the checks alone; the timer starts after the month's traffic is
    // done.
    double detik_periksa = 0;
    for (int bulan = 1; bulan <= 12; ++bulan) {
        SCOPED_TRACE(bulan);
        const test::BulanTahun b = tahun.bulan(bulan);
        QElapsedTimer t;
        t.start();
        // The line-at-a-time recompute at the year's end: it rewrites every
        // line's balance, and takes the longest of the checks.
        const QStringList salah = test::periksa_bulan(conn(), b, true, bulan == 12);
        detik_periksa += double(t.nsecsElapsed()) / 1e9;
        // Expected and not asserted, so that the traffic up to the faulty month is still printed
        // below.
        EXPECT_EQ(salah, QStringList()) << "after month " << bulan;
        for (const test::LangkahTutup& l : b.tutup) {
            // The deposits, opened on the 31st, earn on a month's last day
            // only in a month of 31 days; the others on the 1st after it.
            if (l.nama == QLatin1String("Jasa simpanan berjangka")) {
                // Compares two truths, so it fails both ways: January must post something,
                // February with its 29 days must post nothing. This name also begins with "Jasa",
                // so it has to be tested before the general branch, which would demand a posting
                // in every month.
                EXPECT_EQ(l.jumlah > 0, b.akhir.day() == 31) << "time deposits at the end of month " << bulan;
            } else if (l.nama.startsWith(QLatin1String("Jasa")) || l.nama.startsWith(QLatin1String("Angsuran")) ||
                       l.nama == QLatin1String("Simpanan wajib") || l.nama == QLatin1String("Setoran SHU") ||
                       l.nama == QLatin1String("Tutup buku")) {
                // The steps listed above must post every time they appear in a month's close. A
                // step under another name may rightly post nothing and is let through.
                EXPECT_GT(l.jumlah, 0) << l.nama.toStdString() << " posted nothing";
            }
        }
        setahun += b.meja;
        // Stopping early also leaves the traffic short, so kinds that come later in the year may
        // then be reported as missing; the month's own faults are the ones to read first.
        if (!salah.isEmpty()) break;  // one month's faults are enough to read
    }
    // What the twelve months reached, a line a kind; every kind happened,
    // and the desks refused some of the work.
    std::printf("The year's traffic (the checks took %.1f s):\n", detik_periksa);
    for (const auto& [apa, n] : setahun.jenis()) {
        std::printf("  %-48s %6d\n", qPrintable(apa), n);
        // A count of zero would mean the year passed its checks without trying that kind of work.
        // The desks' refusals are added to the message because they may explain why none went
        // through.
        EXPECT_GT(n, 0) << apa.toStdString() << "; the desks refused: " << setahun.alasan.join(" | ").toStdString();
    }
    // Flushed so the printed lines are not left in the buffer should a later check bring the
    // program down.
    std::fflush(stdout);
    // The surplus reached the members' savings.
    EXPECT_GT(conn().scalar("SELECT COUNT(*) FROM hutang WHERE tanggal = '2024-12-31' AND keterangan LIKE '%SHU%'").toInt(), 0);
    // Another function that answers with a list of faults, here run on the books as December left
    // them.
    EXPECT_EQ(test::shu_balik_januari(conn(), 2024), QStringList());
}

// A check that never complains would pass the year test just as well as a good one. So one month
// is built, shown to be without faults, and then damaged in one small way per case, with the check
// meant for it expected to speak up.
TEST_F(TahunKoperasi, EachCheckFailsOnAHandBrokenRow) {
    buat(60, 5);
    test::Tahun tahun(conn(), {.anggota = 60, .benih = 5, .tahun = 2024, .hari = 2});
    const test::BulanTahun b = tahun.bulan(1);
    const QDate akhir = b.akhir;
    // Asserted, because if the untouched books already had faults, a complaint after the damage
    // would prove nothing.
    ASSERT_EQ(test::periksa_bulan(conn(), b), QStringList());

    using Periksa = std::function<QStringList()>;
    // These are named variables and not written into the table, since the table keeps references
    // to them.
    const Periksa jurnal = [&] { return test::periksa_jurnal(conn()); };
    const Periksa total = [&] { return test::periksa_total_akun(conn()); };
    const Periksa kartu = [&] { return test::periksa_kartu(conn()); };
    const Periksa nomor = [&] { return test::periksa_nomor(conn()); };
    const Periksa saldo = [&] { return test::periksa_saldo_baris(conn()); };
    const Periksa percobaan = [&] { return test::periksa_neraca_percobaan(conn(), akhir); };
    const Periksa neraca = [&] { return test::periksa_neraca(conn(), akhir); };
    const Periksa hasil = [&] { return test::periksa_hasil_usaha(conn(), akhir); };
    const Periksa arus = [&] { return test::periksa_arus_kas(conn(), QDate(2024, 1, 1), akhir); };
    const Periksa arus_tahun = [&] { return test::periksa_arus_kas_tahunan(conn(), 2024); };
    const Periksa rekap = [&] { return test::periksa_rekap(conn(), b.tutup); };
    const Periksa pajak = [&] { return test::periksa_pajak(conn()); };
    const Periksa dana = [&] { return test::periksa_dana_shu(conn()); };
    const Periksa daftar = [&] { return test::periksa_daftar(conn()); };
    const Periksa bagian = [&] { return test::periksa_bagian_split(conn()); };
    const Periksa tunggakan = [&] { return test::periksa_tunggakan(conn(), akhir); };
    const Periksa akrual = [&] { return test::periksa_akrual_rc(conn()); };
    const Periksa voucher = [&] { return test::periksa_voucher(conn()); };
    const Periksa batas = [&] { return test::periksa_batas_bunga(conn()); };
    const Periksa ulang = [&] { return test::periksa_hitung_ulang(conn(), akhir); };
    const Periksa kedua = [&] { return test::periksa_posting_kedua(conn(), akhir); };
    const Periksa tanggal = [&] { return test::periksa_tanggal_jurnal(conn()); };
    // A subquery to paste after "WHERE id = ": the earliest debit line on the cash account. It is
    // worked out anew in each statement, and if it finds no line nothing is updated, which the
    // loop counts as a failure.
    const QString baris_kas = "(SELECT MIN(id) FROM djurnal WHERE perkiraan = '01.100' AND debet > 0)";
    // The journal number of the first loan interest charge dated 31 January. It singles out one
    // journal of the interest run, so the rekap case changes that run's receivable line and no
    // other.
    const QString jurnal_jasa = "(SELECT nomor_jurnal FROM piutang WHERE keterangan LIKE 'JASA%' AND tanggal = '2024-01-31' "
                                "ORDER BY id LIMIT 1)";
    // The damage is kept small, mostly one rupiah, to show how fine each check is. Where a card
    // line and its balance move together they still agree with each other, so only a comparison
    // with the ledger can notice. The 0.004 case goes further: it is under half a cent and would
    // vanish if amounts were rounded to cents first. Some damage appears twice, such as cash's
    // running debit, because two different checks must each see it.
    const struct {
        const char* apa;
        // Run in the order written, which can matter: the result account's case first changes the
        // balance of the last 04.100 line and then moves that line to 03.900. The other way round,
        // the balance update would pick a different line.
        std::vector<QString> sql;
        // A reference, so it has to name one of the lambdas above; a temporary would be gone
        // before the loop used it.
        const Periksa& periksa;
        bool dibatalkan;  // rolled back after the check; the last two leave what they did
    } kasus[] = {
        {"a journal line one rupiah heavier", {"UPDATE djurnal SET debet = debet + 1 WHERE id = " + baris_kas}, jurnal, true},
        {"a journal number twice",
         {"UPDATE hjurnal SET nomor = (SELECT MIN(nomor) FROM hjurnal) WHERE nomor = (SELECT MAX(nomor) FROM hjurnal)"},
         jurnal, true},
        {"cash's running debit one rupiah more", {"UPDATE coa SET debet1 = debet1 + 1 WHERE perkiraan = '01.100'"}, total, true},
        {"cash's running balance one rupiah more", {"UPDATE coa SET saldo1 = saldo1 + 1 WHERE perkiraan = '01.100'"}, total, true},
        {"the result account's running credit moved", {"UPDATE coa SET kredit1 = kredit1 + 1, saldo1 = saldo1 + 1 "
                                                       "WHERE perkiraan = '03.900'"}, total, true},
        {"a savings balance beside its card", {"UPDATE pemasok SET tabungan = tabungan + 1 WHERE kode = 'T-000001'"}, kartu, true},
        {"a voluntary account's base a rupiah above its balance",
         {"UPDATE pemasok SET batas_kredit = tabungan + 1 WHERE kode = 'T-000001'"}, batas, true},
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
        {"a journal header's total beside its lines",
         {"UPDATE hjurnal SET jumlah = jumlah + 1 WHERE nomor = (SELECT MAX(nomor) FROM hjurnal)"}, nomor, true},
        {"a savings card line pointing at no journal",
         {"UPDATE hutang SET nomor_jurnal = 'GL-TIDAK-ADA' WHERE id = (SELECT MAX(id) FROM hutang)"}, nomor, true},
        {"a loan card number twice",
         {"UPDATE piutang SET nomor = (SELECT MIN(nomor) FROM piutang) WHERE id = (SELECT MAX(id) FROM piutang)"}, nomor, true},
        {"a journal line's balance one rupiah off", {"UPDATE djurnal SET saldo = saldo + 1 WHERE id = " + baris_kas}, saldo, true},
        {"the result account's line balance one rupiah off",
         {"UPDATE djurnal SET saldo = saldo + 1 WHERE id = (SELECT MAX(id) FROM djurnal WHERE perkiraan = '04.100')",
          "UPDATE djurnal SET perkiraan = '03.900' WHERE id = (SELECT MAX(id) FROM djurnal WHERE perkiraan = '04.100')"},
         saldo, true},
        {"a savings card line's balance one rupiah off",
         {"UPDATE hutang SET sisa = sisa + 1 WHERE id = (SELECT MIN(id) FROM hutang WHERE kode_pemasok = 'T-000001')"}, saldo,
         true},
        {"a loan card line's balance one rupiah off",
         {"UPDATE piutang SET sisa = sisa + 1 WHERE id = (SELECT MIN(id) FROM piutang WHERE kode_pelanggan = 'P-000002')"},
         saldo, true},
        {"the month's running debit of cash one rupiah more", {"UPDATE coa SET debet1 = debet1 + 1 WHERE perkiraan = '01.100'"},
         percobaan, true},
        {"a cash line of the month one rupiah heavier, the running totals not (the worksheet's movements)",
         {"UPDATE djurnal SET debet = debet + 1 WHERE id = (SELECT MIN(id) FROM djurnal WHERE perkiraan = '01.100' AND "
          "debet > 0 AND tanggal >= '2024-01-01')"},
         percobaan, true},
        {"a cash line one rupiah heavier", {"UPDATE djurnal SET debet = debet + 1 WHERE id = " + baris_kas}, neraca, true},
        {"an income account out of the profit and loss (the result account's row)",
         {"UPDATE coa SET kode2 = NULL WHERE perkiraan = '04.100'"}, neraca, true},
        {"an income account left out of the profit and loss", {"UPDATE coa SET kode2 = NULL WHERE perkiraan = '04.100'"}, hasil,
         true},
        {"a savings account without a cash-flow class", {"UPDATE coa SET arus = 'b' WHERE perkiraan = '02.110'"}, arus, true},
        {"a savings account without a cash-flow class (the annual statement)",
         {"UPDATE coa SET arus = 'b' WHERE perkiraan = '02.110'"}, arus_tahun, true},
        {"the loan interest run's receivable line one rupiah heavier",
         {"UPDATE djurnal SET debet = debet + 1 WHERE perkiraan = '01.300' AND nomor = " + jurnal_jasa}, rekap, true},
        {"a tax line on a card the tax account never had",
         {"INSERT INTO hutang (nomor, tanggal, kode_pemasok, keterangan, debet, kredit, sisa, Status) VALUES ('PN-X', "
          "'2024-01-31', 'T-000001', 'PPh (AUTO)', 1, 0, 0, 'b')"},
         pajak, true},
        {"a surplus deposit never set aside",
         {"INSERT INTO hutang (nomor, tanggal, kode_pemasok, keterangan, debet, kredit, sisa, Status) VALUES ('PN-X', "
          "'2024-01-31', 'T-000001', 'STR-SHU (AUTO)', 0, 1000, 0, 'b')"},
         dana, true},
        {"an owing loan set inactive", {"UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'P-000002'"}, daftar, true},
        {"a savings balance off its ledger", {"UPDATE pemasok SET tabungan = tabungan + 1 WHERE kode = 'T-000001'"}, daftar, true},
        {"an interest share one cent heavier",
         {"UPDATE hutang SET kredit = kredit + 0.01 WHERE id = (SELECT MAX(id) FROM hutang WHERE ket = 'SPLIT')"}, bagian, true},
        {"a weekly loan's interest paid one thousand more than its card shows",
         {"UPDATE pelanggan SET bungaterbayar = bungaterbayar + 1000 WHERE kode = 'W-000001'"}, tunggakan, true},
        {"a revolving loan's accrual left unbilled by the close",
         {"UPDATE pelanggan SET tbunga = 10000 WHERE kode = (SELECT MIN(kode) FROM pelanggan WHERE keterangan = 'rc')"},
         akrual, true},
        {"a cash voucher's line one rupiah heavier",
         {"UPDATE dkasbank SET kredit = kredit + 1 WHERE id = (SELECT MIN(d.id) FROM dkasbank d JOIN hkasbank h ON "
          "h.nomor = d.nomor AND h.tanggal = d.tanggal WHERE d.kredit > 0)"},
         voucher, true},
        {"a bank voucher's journal line on its bank account one rupiah heavier",
         {"UPDATE djurnal SET debet = debet + 1 WHERE id = (SELECT MIN(j.id) FROM djurnal j JOIN hbank h ON "
          "h.nomor_jurnal = j.nomor AND h.perkiraan = j.perkiraan WHERE j.debet > 0)"},
         voucher, true},
        {"a cash line stored with a time of day", {"UPDATE djurnal SET tanggal = tanggal || ' 00:00:00' WHERE id = " + baris_kas},
         tanggal, true},
        {"a running total the recompute puts right", {"UPDATE coa SET kredit1 = kredit1 + 1 WHERE perkiraan = '02.110'"},
         ulang, false},
        {"the mandatory run's date forgotten", {"DELETE FROM posting WHERE kode = 'pw'"}, kedua, false},
    };
    {
        // Ten billion rupiah in whole cents is no fraction, though its double
        // misses the cents by about a ten-thousandth.
        db::Transaction tx(conn());
        // The opposite of the 0.004 case: kartu must accept this amount. Doubles near nine billion
        // lie about 0.000002 apart, so 0.30 is not held exactly and a strict test for whole cents
        // would reject it. The journal no longer balances after this, but that is for jurnal to
        // report and not for kartu.
        conn().execute("UPDATE djurnal SET debet = 9008444000.30 WHERE id = " + baris_kas);
        EXPECT_EQ(kartu(), QStringList());
    }
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.apa);
        // Held by pointer so that it can be ended in the middle of the loop body; dropping it
        // without a commit undoes the case's changes.
        auto tx = std::make_unique<db::Transaction>(conn());
        // For the last two cases the transaction is ended before any damage is done, so both the
        // damage and whatever the check itself writes stay in the database. They stand at the end
        // of the table so that no rolled-back case has to start from changed books.
        if (!k.dibatalkan) tx.reset();
        // Every statement must hit at least one row. Otherwise the books would be undamaged and
        // the next expectation would fail for a misleading reason.
        for (const QString& sql : k.sql) EXPECT_GT(conn().execute(sql), 0) << sql.toStdString();
        // Runs on the same connection while the transaction is still open, so it sees the damage
        // before it is undone.
        EXPECT_NE(k.periksa(), QStringList());
        // Has to come before the second check, which needs the row restored. For the two cases
        // that keep their changes the pointer is already empty and this does nothing.
        tx.reset();
        // Silence after the rollback shows that the complaint came from the damaged row, and that
        // the next case starts from books without faults.
        if (k.dibatalkan) {
            EXPECT_EQ(k.periksa(), QStringList()) << "the same check once the row is back";
        }
    }
}

// The revolving check reads a period from one charge to the next: the second
// month's charges are the first it can weigh.
TEST_F(TahunKoperasi, TheRevolvingCheckFailsOnAChargeOffTheDailyInterest) {
    buat(60, 5);
    test::Tahun tahun(conn(), {.anggota = 60, .benih = 5, .tahun = 2024});
    // January is run for its charges alone, which open the period that February's will close; its
    // result is not needed.
    tahun.bulan(1);
    const test::BulanTahun b = tahun.bulan(2);
    // Makes sure the month really held a revolving loan drawn between two repayments, the case the
    // damaged charge below is taken from.
    EXPECT_GT(b.meja.rc_antara, 0);
    // Shows that February's untouched charges pass, so the complaint at the end can only come from
    // the added hundred.
    ASSERT_EQ(test::periksa_jasa_rc(conn()), QStringList());
    // Never committed, so the heavier charge is undone when the test ends. MAX(id) picks the
    // latest charge of that loan, which is February's, and OFFSET 1 skips the first revolving loan
    // by code.
    db::Transaction tx(conn());
    // February's charge of the loan drawn between its two repayments (the
    // second revolving loan), a hundred rupiah heavier.
    EXPECT_GT(conn().execute("UPDATE piutang SET debet = debet + 100 WHERE id = (SELECT MAX(id) FROM piutang WHERE "
                             "keterangan = 'Jasa Pinjaman' AND kode_pelanggan = (SELECT kode FROM pelanggan WHERE "
                             "keterangan = 'rc' ORDER BY kode LIMIT 1 OFFSET 1))"),
              0);
    // Must run before tx goes out of scope, while the changed charge is still there to be found.
    EXPECT_NE(test::periksa_jasa_rc(conn()), QStringList());
}

}  // namespace
}  // namespace tahun_test
