// The savings transaction list and its reversal: which lines a range and a
// search find, what a picked line allows, and what a reversal leaves on the
// account, the card, the journal, the chart and the counters. Figures worked
// by hand from the rules.
#include "cashbank/slip.h"
#include "core/error.h"
#include "ledger/golden.h"
#include "ledger/report/report.h"
#include "meja_simpanan.h"
#include "savings/bunga_berjangka.h"
#include "savings/bunga_simpanan.h"
#include "savings/daftar_transaksi_simpanan.h"
#include "savings/slip_simpanan.h"
#include "savings/transaksi_simpanan.h"
#include "support/batas.h"

namespace daftar_transaksi_simpanan_test {
namespace {

using savings::HasilJurnalBalik;
using test::TotalAkun;

class DaftarTransaksiSimpananTest : public test::MejaSimpananTest {
protected:
    // A desk save; returns the row id of the account's card line.
    qint64 simpan(const QString& kode, const QString& sandi, double jumlah, QDate tgl, const QString& tujuan = {}) {
        savings::TransaksiSimpanan t;
        t.kode = kode;
        t.sandi = sandi;
        t.jumlah = jumlah;
        t.tanggal = tgl;
        t.no_ref = "REF-7";
        t.tujuan = tujuan;
        const auto h = savings::simpan_transaksi(conn(), t, {}, [] { return true; });
        EXPECT_TRUE(h.disimpan);
        return savings::baris_kartu_tersimpan(conn(), h.nomor, kode);
    }
    // A line written as another writer (an import, a batch posting) would.
    qint64 baris(const QVariant& nomor, const QString& tanggal, const QString& kode, const QString& nama,
                 const QString& keterangan, const QVariant& debet, const QVariant& kredit,
                 const QVariant& ket = "ket") {
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                       "kredit, sisa, ket) VALUES (?, ?, ?, ?, '-', ?, ?, ?, 0, ?)",
                       {nomor, tanggal, kode, nama, keterangan, debet, kredit, ket});
        return conn().scalar("SELECT MAX(id) FROM hutang").toLongLong();
    }
    HasilJurnalBalik balik(qint64 id, QDate tgl, bool lanjut = true) {
        return savings::jurnal_balik_simpanan(conn(), id, tgl, [this, lanjut] {
            ++ditanya_;
            return lanjut;
        });
    }
    void ditolak(qint64 id, const QString& teks, QDate tgl = QDate(2024, 3, 16)) {
        try {
            balik(id, tgl);
            ADD_FAILURE() << "reversed: " << teks.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), teks);
        }
    }
    // The line as "tanggal kode debet/kredit sisa ket jurnal".
    QString kartu(qint64 id) {
        auto q = conn().query("SELECT * FROM hutang WHERE id = ?", {id});
        if (!q.next()) return {};
        return QString("%1 %2 %3/%4 %5 %6 %7")
            .arg(q.text("tanggal"), q.text("kode_pemasok"))
            .arg(q.number("debet"))
            .arg(q.number("kredit"))
            .arg(q.number("sisa"))
            .arg(q.text("ket"), q.text("nomor_jurnal"));
    }
    static QStringList nomor(const std::vector<savings::BarisDaftarSimpanan>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r.nomor;
        return out;
    }
    int ditanya_ = 0;
};

TEST_F(DaftarTransaksiSimpananTest, ReversingADepositWithItsOwnDatePostsTheNegatedLineAndJournal) {
    const qint64 setor = simpan("T-001", "SETORAN TUNAI", 150000, QDate(2024, 3, 16));
    // After the deposit: 15 days on 200,000 at 0.5 %: tbunga 500; balance 350,000.
    const HasilJurnalBalik h = balik(setor, QDate(2024, 3, 16));
    EXPECT_TRUE(h.disimpan);
    EXPECT_EQ(ditanya_, 0) << "the line is the account's last movement";
    EXPECT_EQ(h.nomor, "PN03240100002");
    EXPECT_EQ(h.nomor_jurnal, "GL03240100002");
    EXPECT_EQ(hitung("PN"), 2);
    EXPECT_EQ(hitung("GL"), 2);

    // Same day: no interest; the deposit's 150,000 comes off; the base stays.
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 200000);
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 100000);
    EXPECT_EQ(kolom("T-001", "tbunga").toDouble(), 500);
    EXPECT_EQ(kolom("T-001", "tanggal").toString(), "2024-03-16");
    EXPECT_EQ(kolom("T-001", "Status").toString(), "p");

    EXPECT_EQ(kartu(h.id), "2024-03-16 T-001 0/-150000 200000 Jurnal Balik GL03240100002");
    auto k = conn().query("SELECT nomor, nama_pemasok, no_ref, keterangan, Status, cetak FROM hutang WHERE id = ?", {h.id});
    ASSERT_TRUE(k.next());
    EXPECT_EQ(QStringList({k.text("nomor"), k.text("nama_pemasok"), k.text("no_ref"), k.text("keterangan"),
                           k.text("Status"), k.text("cetak")}),
              QStringList({"PN03240100002", "Siti Aminah", "REF-7", "SETORAN TUNAI", "b", "b"}));

    auto j = conn().query("SELECT * FROM hjurnal WHERE nomor = ?", {h.nomor_jurnal});
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.text("tanggal"), "2024-03-16");
    EXPECT_EQ(j.text("kode"), "ht");
    EXPECT_EQ(j.text("no_ref"), "REF-7");
    EXPECT_EQ(j.text("keterangan"), "JB No: PN03240100001 No Rek: T-001");
    EXPECT_EQ(j.number("jumlah"), -150000);
    // The desk's sides for a deposit, negated.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"01.1101 -150000/0", "02.1101 0/-150000"}));
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), TotalAkun{});
    EXPECT_EQ(test::total_akun(conn(), "02.1101"), TotalAkun{});
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    // The reversed line is left as it was.
    EXPECT_EQ(kartu(setor), "2024-03-16 T-001 0/150000 350000 SETORAN TUNAI GL03240100001");
}

// A member deposits, then takes all but the product's minimum of 25,000 and
// the account is closed; the deposit was a mistake and is reversed
// afterwards. The reversal has no balance check, so the account owes 125,000
// (25,000 - 150,000): it is active again, in the reversal's transaction, so
// the savings lists carry what the ledger holds.
TEST_F(DaftarTransaksiSimpananTest, ADepositReversedOnAClosedAccountMakesItActiveAgain) {
    const qint64 setor = simpan("T-001", "SETORAN TUNAI", 150000, QDate(2024, 3, 16));
    simpan("T-001", "PENARIKAN TUNAI", 325000, QDate(2024, 3, 16));
    ASSERT_EQ(kolom("T-001", "tabungan").toDouble(), 25000);
    conn().execute("UPDATE pemasok SET status2 = 'ta' WHERE kode = 'T-001'");

    const HasilJurnalBalik h = balik(setor, QDate(2024, 3, 16));
    ASSERT_TRUE(h.disimpan);
    EXPECT_TRUE(h.dibuka);
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), -125000);
    EXPECT_EQ(kolom("T-001", "status2").toString(), "a");

    // A reversal on an open account leaves its state alone.
    const qint64 lagi = simpan("T-001", "SETORAN TUNAI", 150000, QDate(2024, 3, 16));
    const HasilJurnalBalik h2 = balik(lagi, QDate(2024, 3, 16));
    EXPECT_FALSE(h2.dibuka);
    EXPECT_EQ(kolom("T-001", "status2").toString(), "a");
}

TEST_F(DaftarTransaksiSimpananTest, BackDatedReversalsAskAndAccrueOnTheDateChosen) {
    // 10 March: 9 days on 200,000 = 300 interest, balance 250,000.
    // 14 March: 4 days on 250,000 = 166.67, withdrawal 30,000, balance 220,000.
    struct Kasus {
        QDate tanggal;
        double tbunga;  // 466.67 plus the days from 14 March on 220,000
    };
    for (const Kasus& c : {Kasus{QDate(2024, 3, 10), 320},    // own date: 4 days back, -146.67
                           Kasus{QDate(2024, 3, 16), 540}}) {  // the load date: 2 days on, +73.33
        SCOPED_TRACE(c.tanggal.toString(Qt::ISODate).toStdString());
        conn().execute("DELETE FROM hutang");
        conn().execute("UPDATE pemasok SET tabungan = 200000, batas_kredit = 100000, tanggal = '2024-03-01', tbunga = 0 "
                       "WHERE kode = 'T-001'");
        const qint64 setor = simpan("T-001", "SETORAN TUNAI", 50000, QDate(2024, 3, 10));
        simpan("T-001", "PENARIKAN TUNAI", 30000, QDate(2024, 3, 14));
        const qint64 pn = hitung("PN");

        // No to the back-date question: nothing written, no number drawn.
        ditanya_ = 0;
        EXPECT_FALSE(balik(setor, c.tanggal, false).disimpan);
        EXPECT_EQ(ditanya_, 1);
        EXPECT_EQ(rows("hutang"), 2);
        EXPECT_EQ(hitung("PN"), pn);
        EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 220000);

        // The line is dated before the last movement, whichever date the reversal takes.
        const HasilJurnalBalik h = balik(setor, c.tanggal);
        EXPECT_EQ(ditanya_, 2);
        EXPECT_NEAR(kolom("T-001", "tbunga").toDouble(), c.tbunga, 1e-6);
        EXPECT_EQ(kolom("T-001", "tanggal").toString(), c.tanggal.toString(Qt::ISODate));
        EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 170000);
        EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 100000);
        EXPECT_EQ(kartu(h.id), c.tanggal.toString(Qt::ISODate) + " T-001 0/-50000 170000 Jurnal Balik " + h.nomor_jurnal);
        EXPECT_EQ(conn().scalar("SELECT tanggal FROM hjurnal WHERE nomor = ?", {h.nomor_jurnal}).toString(),
                  c.tanggal.toString(Qt::ISODate));
    }
}

TEST_F(DaftarTransaksiSimpananTest, ReversingAWithdrawalPutsBackTheBalanceAndTheBaseItTook) {
    const qint64 tarik = simpan("T-001", "PENARIKAN TUNAI", 120000, QDate(2024, 3, 16));
    // 15 days on 200,000: tbunga 500; balance 80,000 pulls the base down
    // from 100,000 to 80,000: the line took 20,000 of it.
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 80000);
    const HasilJurnalBalik h = balik(tarik, QDate(2024, 3, 16));
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 200000);
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 100000);
    EXPECT_EQ(kolom("T-001", "tbunga").toDouble(), 500);
    EXPECT_EQ(kartu(h.id), "2024-03-16 T-001 -120000/0 200000 Jurnal Balik GL03240100002");
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"02.1101 -120000/0", "01.1101 0/-120000"}));
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), TotalAkun{});
    EXPECT_EQ(test::total_akun(conn(), "02.1101"), TotalAkun{});
    EXPECT_EQ(cashbank::baris_validasi_balik(h.nomor, h.jumlah), "PN03240100002 / -120.000,00");

    // A reversal of the reversal posts the withdrawal again, by the code's direction.
    const HasilJurnalBalik lagi = balik(h.id, QDate(2024, 3, 16));
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 80000);
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 80000);
    EXPECT_EQ(kartu(lagi.id), "2024-03-16 T-001 120000/0 80000 Jurnal Balik GL03240100003");
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal WHERE nomor = ?", {lagi.nomor_jurnal}).toString(),
              "JB No: PN03240100002 No Rek: T-001");
    EXPECT_EQ(test::total_akun(conn(), "02.1101"), (TotalAkun{120000, 0, -120000}));
    // And the same line again: every run is one more line and journal.
    balik(tarik, QDate(2024, 3, 16));
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 200000);
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 100000);
    EXPECT_EQ(rows("hutang"), 4);
    EXPECT_EQ(rows("hjurnal"), 4);
}

// The reversal undoes the journal the line posted: the code's counter-account
// and the product's ledger account changed since do not move it elsewhere.
TEST_F(DaftarTransaksiSimpananTest, AReversalPostsOnTheAccountsOfTheJournalItUndoes) {
    const qint64 setor = simpan("T-001", "SETORAN TUNAI", 150000, QDate(2024, 3, 16));
    conn().execute("UPDATE jenistran SET perkiraan = '02.1102' WHERE keterangan = 'SETORAN TUNAI'");
    conn().execute("UPDATE produk SET link = '03.1102' WHERE nama = 'Tabungan Sukarela'");
    const HasilJurnalBalik h = balik(setor, QDate(2024, 3, 16));
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"01.1101 -150000/0", "02.1101 0/-150000"}));
    for (const char* akun : {"01.1101", "02.1101", "02.1102", "03.1102"})
        EXPECT_EQ(test::total_akun(conn(), akun), TotalAkun{}) << akun;
}

// Accounts of the interest runs: voluntary ones on the product at 1.5 % a
// month, time deposits on the product at 6 % a year (50,000 a month on
// 10,000,000), all opened on the 15th long ago, last moved on 1 March.
class BalikBungaTest : public DaftarTransaksiSimpananTest {
protected:
    void SetUp() override {
        DaftarTransaksiSimpananTest::SetUp();
        conn().execute("UPDATE produk SET bunga = 1.5 WHERE nama = 'Tabungan Sukarela'");
        conn().execute("UPDATE produk SET bunga = 6 WHERE nama = 'Deposito 12 Bulan'");
        conn().execute("DELETE FROM pemasok WHERE jenis IN ('t', 'd')");
        core::simpan_saklar(conn(), "bungarata", false);
        core::simpan_saklar(conn(), "pajak", false);
        core::simpan_saklar(conn(), "pajak2", false);
        core::simpan_setelan(conn(), "sm", 0, {});
    }
    void akun(const QString& kode, const char* jenis, const QVariant& saldo) {
        const QString produk = QString(jenis) == "d" ? "Deposito 12 Bulan" : "Tabungan Sukarela";
        test::Penabung(conn(), kode)
            .nama("Nama " + kode)
            .jenis(jenis)
            .produk(produk)
            .set("tabungan", saldo)
            .set("batas_kredit", saldo)
            .set("tanggal", "2024-03-01")
            .set("tbunga", 0)
            .set("tgl_registrasi", "2023-01-15")
            .set("jatuh_tempo", "2030-01-15")
            .set("email", "-")
            .status("p")
            .status2("a")
            .set("status5", "n")
            .simpan();
    }
    // Line `id` reversed on 18 March, leaving the account at `saldo` on base `batas`.
    void dibalik(qint64 id, const QString& kode, double saldo, double batas) {
        balik(id, QDate(2024, 3, 18));
        EXPECT_EQ(kolom(kode, "tabungan").toDouble(), saldo) << kode.toStdString();
        EXPECT_EQ(kolom(kode, "batas_kredit").toDouble(), batas) << kode.toStdString();
    }
    // The time deposits the run of 15 April pays, each with its interest.
    QStringList deposito_berbunga() {
        core::set_jam(QDateTime(QDate(2024, 4, 15), QTime(9, 0)));
        QStringList out;
        try {
            const savings::RekapBerjangka r = savings::hitung_bunga_berjangka(conn());
            for (int i = 0; i < r.baris.baris(); ++i)
                out << r.baris.nilai(i, 0).toString() + " " + QString::number(r.baris.nilai(i, 5).toDouble());
        } catch (const core::UserError& e) {
            out << e.text();
        }
        return out;
    }
};

// D1 holds 10,000,000; D2, opened at nothing, is paid a 10,000,000 cheque
// that bounces and is reversed. D2 holds nothing and never held it: the
// principal the cheque set goes with it, and the run of 15 April pays D1
// alone, 10,000,000 x 6 % / 12 = 50,000 (D2 would take another 50,000 of
// expense every month on money never held).
TEST_F(BalikBungaTest, ATimeDepositWhoseOpeningChequeBouncedEarnsNothing) {
    akun("D1", "d", 10000000);
    akun("D2", "d", 0);
    const qint64 cek = simpan("D2", "SETORAN TUNAI", 10000000, QDate(2024, 3, 16));
    ASSERT_EQ(kolom("D2", "batas_kredit").toDouble(), 10000000);
    dibalik(cek, "D2", 0, 0);
    EXPECT_EQ(deposito_berbunga(), QStringList({"D1 50000"}));
}

// D1 (10,000,000) is withdrawn whole by mistake on 16 March, which takes its
// principal to nothing with the balance; the withdrawal is reversed on 18
// March: the principal the line took comes back with the balance, and the run
// of 15 April pays it its 50,000.
TEST_F(BalikBungaTest, ATimeDepositBrokenByMistakeEarnsAgainOnceTheBreakIsReversed) {
    akun("D1", "d", 10000000);
    const qint64 tarik = simpan("D1", "PENARIKAN TUNAI", 10000000, QDate(2024, 3, 16));
    ASSERT_EQ(kolom("D1", "batas_kredit").toDouble(), 0);
    dibalik(tarik, "D1", 10000000, 10000000);
    EXPECT_EQ(deposito_berbunga(), QStringList({"D1 50000"}));

    // A line written before the card kept the base's move (its column empty)
    // is undone the same way: a time deposit is withdrawn whole.
    const qint64 lagi = simpan("D1", "PENARIKAN TUNAI", 10000000, QDate(2024, 3, 18));
    conn().execute("UPDATE hutang SET geser_batas = NULL WHERE id = ?", {lagi});
    dibalik(lagi, "D1", 10000000, 10000000);
}

// Minimum-balance interest at 1.5 % a month. S1 holds nothing and is paid a
// 5,000,000 cheque; S2 holds 1,000,000, is paid a 2,000,000 cheque and
// withdraws 500,000; S3 holds 1,000,000 all month. Both cheques bounce and
// are reversed. The month's minimum balances as if they never came:
// S1 0, S2 1,000,000 - 500,000 = 500,000, S3 1,000,000; interest
// S1 0, S2 7,500, S3 15,000, expense 22,500 (not 75,000 for S1 on money
// never held, nor 15,000 for S2 on a base left at 1,000,000).
TEST_F(BalikBungaTest, ABouncedSavingsDepositEarnsNoMinimumBalanceInterest) {
    akun("S1", "t", 0);
    akun("S2", "t", 1000000);
    akun("S3", "t", 1000000);
    const qint64 cek1 = simpan("S1", "SETORAN TUNAI", 5000000, QDate(2024, 3, 16));
    const qint64 cek2 = simpan("S2", "SETORAN TUNAI", 2000000, QDate(2024, 3, 16));
    simpan("S2", "PENARIKAN TUNAI", 500000, QDate(2024, 3, 16));
    dibalik(cek1, "S1", 0, 0);
    dibalik(cek2, "S2", 500000, 500000);

    core::set_jam(QDateTime(QDate(2024, 3, 31), QTime(9, 0)));
    savings::hitung_bunga_simpanan(conn(), std::nullopt);
    double jumlah = 0;
    for (auto [kode, bunga] : {std::pair{"S1", 0.0}, std::pair{"S2", 7500.0}, std::pair{"S3", 15000.0}}) {
        EXPECT_EQ(kolom(kode, "bunga").toDouble(), bunga) << kode;
        jumlah += kolom(kode, "bunga").toDouble();
    }
    EXPECT_EQ(jumlah, 22500);
}

TEST_F(DaftarTransaksiSimpananTest, ADepositReversalChecksNoBalanceAWithdrawalReversalOnlyBelowItsAmount) {
    // A new account: deposit 150,000 (base 150,000), withdrawals 20,000 and 30,000 (base 100,000).
    const qint64 setor = simpan("T-002", "SETORAN TUNAI", 150000, QDate(2024, 3, 16));
    const qint64 tarik = simpan("T-002", "PENARIKAN TUNAI", 20000, QDate(2024, 3, 16));
    simpan("T-002", "PENARIKAN TUNAI", 30000, QDate(2024, 3, 16));
    // Reversed: -50,000; the base the deposit set (150,000) comes off, and
    // the lowest balance since (100,000) less the deposit is -50,000.
    balik(setor, QDate(2024, 3, 16));
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), -50000);
    EXPECT_EQ(kolom("T-002", "batas_kredit").toDouble(), -50000) << "no base above the balance";

    const int sebelum = rows("hutang");
    ditolak(tarik, "Saldo tidak mencukupi !");  // -20,000 against -50,000
    EXPECT_EQ(rows("hutang"), sebelum);
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), -50000);
    EXPECT_EQ(hitung("PN"), 4);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // Reversed again on a zero base: the base goes with the balance it may not
    // exceed, never lower than a balance below zero.
    conn().execute("UPDATE pemasok SET tabungan = 0, batas_kredit = 0 WHERE kode = 'T-002'");
    balik(setor, QDate(2024, 3, 16));
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), -150000);
    EXPECT_EQ(kolom("T-002", "batas_kredit").toDouble(), -150000);
}

TEST_F(DaftarTransaksiSimpananTest, RefusedLinesWriteNothing) {
    const qint64 pindah = simpan("T-001", "Pindah Buku", 10000, QDate(2024, 3, 16), "T-002");
    const qint64 wajib = simpan("W-001", "SETORAN TUNAI", 10000, QDate(2024, 3, 16));
    const qint64 blokir = simpan("D-001", "PENARIKAN TUNAI", 5000000, QDate(2024, 3, 16));
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = 'D-001'");
    const qint64 tanpa_kode = baris("PN1", "2024-03-16", "T-001", "Siti Aminah", "BUNGA BULANAN", 0, 700);
    const qint64 tanpa_ket = baris("PN2", "2024-03-16", "T-001", "Siti Aminah", "SETORAN TUNAI", 0, 700, QVariant());
    const qint64 hilang = baris("PN3", "2024-03-16", "X-404", "Tak Ada", "SETORAN TUNAI", 0, 700);
    test::Penabung(conn(), "K-001")
        .nama("Lain")
        .jenis("k")
        .produk("Tabungan Sukarela")
        .tabungan(1000)
        .status2("a")
        .simpan();
    conn().execute("UPDATE produk SET link = '99.9999' WHERE nama = 'Tabungan Sukarela'");
    const qint64 jenis_lain = baris("PN4", "2024-03-16", "K-001", "Lain", "SETORAN TUNAI", 0, 700);

    const QString transfer = savings::pesan_tidak_bisa_dibalik();
    const qint64 pindah_kecil = baris("PN5", "2024-03-16", "T-001", "Siti Aminah", " pindah BUKU ", 0, 700);
    const qint64 setoran = simpan("T-001", "SETORAN TUNAI", 10000, QDate(2024, 3, 16));
    const qint64 pn = hitung("PN"), gl = hitung("GL");
    const int kartu_awal = rows("hutang"), jurnal_awal = rows("hjurnal");
    struct Kasus {
        qint64 id;
        QString teks;
    };
    for (const Kasus& c : {Kasus{pindah, transfer}, Kasus{pindah_kecil, transfer},
                           Kasus{wajib, "Untuk Penabung Berjenis Simpanan Wajib-Pokok tidak bisa dijurnal balik"},
                           Kasus{blokir, "Tidak dapat dijurnal balik, Penabung dalam masa blokir"},
                           Kasus{tanpa_kode, savings::pesan_kode_sandi_tidak_ada("BUNGA BULANAN")},
                           Kasus{tanpa_ket, savings::pesan_kode_sandi_tidak_ada("SETORAN TUNAI")},
                           Kasus{hilang, savings::pesan_kode_sandi_tidak_ada("SETORAN TUNAI")},
                           Kasus{jenis_lain, savings::pesan_gagal_balik()}})
        ditolak(c.id, c.teks);
    // A reversal dated where no clerk means it.
    for (const QDate& d : {QDate(1, 1, 1), QDate(1999, 12, 31), QDate(9999, 12, 31)})
        ditolak(setoran, test::pesan_tanggal_transaksi(), d);
    EXPECT_EQ(rows("hutang"), kartu_awal);
    EXPECT_EQ(rows("hjurnal"), jurnal_awal);
    EXPECT_EQ(hitung("PN"), pn);
    EXPECT_EQ(hitung("GL"), gl);
    EXPECT_EQ(kolom("D-001", "tabungan").toDouble(), 0);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_EQ(savings::pesan_kode_sandi_tidak_ada("BUNGA BULANAN"),
              "   Tidak bisa di jurnal balik, kode sandi tidak ditemukan   \n"
              "   Buatlah kode sandi transaksi BUNGA BULANAN tersebut   ");

    // What the list's selection allows for each.
    const auto w = savings::pilih_transaksi_simpanan(conn(), wajib);
    EXPECT_FALSE(w.bisa_balik);
    EXPECT_TRUE(w.bisa_cetak);
    EXPECT_EQ(w.peringatan, "Untuk Penabung Berjenis Simpanan Wajib-Pokok tidak bisa dijurnal balik");
    EXPECT_EQ(savings::pilih_transaksi_simpanan(conn(), blokir).peringatan,
              "Tidak dapat dijurnal balik, Penabung dalam masa blokir");
    const auto t = savings::pilih_transaksi_simpanan(conn(), pindah);
    EXPECT_TRUE(t.bisa_balik) << "a transfer is refused by the reversal, not by the selection";
    EXPECT_EQ(t.jumlah_balik(), -10000);
    EXPECT_EQ(t.perkiraan, "01.1101");
    EXPECT_EQ(t.produk, "Tabungan Sukarela");
    const qint64 strip = baris("-", "2024-03-16", "T-001", "Siti Aminah", "SETORAN TUNAI", 0, 700);
    const auto s = savings::pilih_transaksi_simpanan(conn(), strip);
    EXPECT_FALSE(s.bisa_balik);
    EXPECT_FALSE(s.bisa_cetak);
}

TEST_F(DaftarTransaksiSimpananTest, AFailureHalfWayLeavesNothing) {
    const qint64 setor = simpan("T-001", "SETORAN TUNAI", 150000, QDate(2024, 3, 16));
    if (test::server_engine()) {
        conn().exec("CREATE FUNCTION tahan() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'ditahan'; END $$ LANGUAGE plpgsql");
        conn().exec("CREATE TRIGGER tahan BEFORE INSERT ON djurnal FOR EACH ROW WHEN (NEW.debet < 0) "
                    "EXECUTE FUNCTION tahan()");
    } else {
        conn().exec("CREATE TRIGGER tahan BEFORE INSERT ON djurnal WHEN NEW.debet < 0 "
                    "BEGIN SELECT RAISE(ABORT, 'ditahan'); END");
    }
    ditolak(setor, savings::pesan_gagal_balik());
    conn().exec(test::server_engine() ? "DROP TRIGGER tahan ON djurnal" : "DROP TRIGGER tahan");
    EXPECT_EQ(rows("hutang"), 1);
    EXPECT_EQ(rows("hjurnal"), 1);
    EXPECT_EQ(rows("djurnal"), 2);
    EXPECT_EQ(hitung("PN"), 1);
    EXPECT_EQ(hitung("GL"), 1);
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 350000);
    EXPECT_EQ(kolom("T-001", "tanggal").toString(), "2024-03-16");
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), (TotalAkun{150000, 0, 150000}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // The lock held elsewhere: its own message, nothing written.
    core::ambil_kunci_simpan(conn());
    try {
        balik(setor, QDate(2024, 3, 16));
        ADD_FAILURE() << "reversed under a held lock";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    core::lepas_kunci_simpan(conn());
    EXPECT_EQ(rows("hutang"), 1);
}

TEST_F(DaftarTransaksiSimpananTest, TheJournalTextDropsTheAccountBeyondFiftyCharacters) {
    EXPECT_EQ(savings::keterangan_jurnal_balik("PN03240100001", "T-001"), "JB No: PN03240100001 No Rek: T-001");
    const QString kode21 = "TAB-2024-0000-000-001";  // 7 + 13 + 9 + 21 = 50: kept
    EXPECT_EQ(savings::keterangan_jurnal_balik("PN03240100001", kode21), "JB No: PN03240100001 No Rek: " + kode21);
    EXPECT_EQ(savings::keterangan_jurnal_balik("PN03240100001", kode21 + "X"), "JB No: PN03240100001");
}

TEST_F(DaftarTransaksiSimpananTest, ARangeListsByDateAndNumberAndASearchMatchesFourColumns) {
    baris("PN03240100009", "2024-03-16", "T-001", "Siti Aminah", "SETORAN TUNAI", 0, 1000);
    baris("PN03240100002", "2024-03-16", "T-002", "O'Brien_Santoso", "PENARIKAN TUNAI", 500, 0);
    baris("PN03240100001", "2024-03-15", "D-001", "Dewi 100% Lestari", "SETORAN TUNAI", 0, QVariant());
    baris("PN04240100001", "2024-04-01", "W-001", "Agus Wibowo", "BUNGA", 0, 20);
    const QDate d16(2024, 3, 16);
    EXPECT_EQ(nomor(savings::daftar_transaksi_simpanan(conn(), d16, d16)),
              QStringList({"PN03240100002", "PN03240100009"}));
    const auto maret = savings::daftar_transaksi_simpanan(conn(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(nomor(maret), QStringList({"PN03240100001", "PN03240100002", "PN03240100009"}));
    EXPECT_FALSE(maret[0].kredit.has_value()) << "an empty amount stays empty";
    EXPECT_EQ(maret[1].debet, 500);
    EXPECT_EQ(nomor(savings::daftar_transaksi_simpanan(conn(), QDate(2024, 3, 1), QDate(2024, 4, 30), 1, 2)),
              QStringList({"PN03240100002", "PN03240100009"}));

    struct Cari {
        QString teks;
        QStringList hasil;
    };
    const QStringList semua{"PN03240100001", "PN03240100002", "PN03240100009", "PN04240100001"};
    for (const Cari& c : {Cari{"  aminah ", {"PN03240100009"}},               // name, any letter case, trimmed
                          Cari{"t-00", {"PN03240100002", "PN03240100009"}},    // account
                          Cari{"pn0424", {"PN04240100001"}},                   // number
                          Cari{"tunai", {"PN03240100001", "PN03240100002", "PN03240100009"}},  // code text
                          Cari{"", semua},
                          Cari{"%", semua},
                          Cari{"O'Brien", {"PN03240100002"}},  // a quote is a plain character
                          Cari{"Ag_s", {"PN04240100001"}},     // '_' is any one character
                          Cari{"100%", {"PN03240100001", "PN03240100002", "PN03240100009", "PN04240100001"}},
                          Cari{"' OR 1=1 --", {}}})
        EXPECT_EQ(nomor(savings::cari_transaksi_simpanan(conn(), c.teks)), c.hasil) << c.teks.toStdString();
    EXPECT_EQ(nomor(savings::cari_transaksi_simpanan(conn(), "tunai", 2, 5)), QStringList({"PN03240100009"}));
}

TEST_F(DaftarTransaksiSimpananTest, TheReprintOfAReversingLine) {
    const qint64 setor = simpan("T-001", "SETORAN TUNAI", 1250000.4, QDate(2024, 3, 16));
    const HasilJurnalBalik h = balik(setor, QDate(2024, 3, 16));
    const auto t = savings::pilih_transaksi_simpanan(conn(), h.id);
    auto lap = savings::laporan_slip_simpanan(conn(), h.id, {t.ket, "Cetak Ulang Bukti Transaksi Simpanan", true});
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label1"), "Cetak Ulang Bukti Transaksi Simpanan");
    EXPECT_EQ(r.teks(0, "Label22"), "-1.250.000");
    // The negative amount is spoken as its absolute amount.
    EXPECT_EQ(r.teks(0, "Label29"), "# SATU JUTA DUA RATUS LIMA PULUH RIBU RUPIAH #");
    EXPECT_EQ(r.teks(0, "Label17"), "SETORAN TUNAI | Keterangan : Jurnal Balik");
    test::cocok_golden("savings/SlipTransSim_ulang.txt", r.daftar());

    // Nothing to show for an amount of zero.
    const qint64 nol = baris("PN7", "2024-03-16", "T-001", "Siti Aminah", "SETORAN TUNAI", 0, 0);
    const auto kosong = savings::laporan_slip_simpanan(conn(), nol, {{}, "Cetak Ulang Bukti Transaksi Simpanan", true}).rekam();
    EXPECT_EQ(kosong.teks(0, "Label22"), "");
    EXPECT_EQ(kosong.teks(0, "Label29"), "# RUPIAH #");
}

}  // namespace
}  // namespace daftar_transaksi_simpanan_test
