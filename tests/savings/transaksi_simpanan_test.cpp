// Saving a savings desk transaction: the account rows, card lines, journal,
// running totals and numbers a deposit, a withdrawal and a transfer leave, and
// every refusal, which leaves nothing. Figures worked by hand from the rules.
#include "core/clock.h"
#include "core/error.h"
#include "core/jenistran.h"
#include "core/konfirmasi.h"
#include "savings/transaksi_simpanan.h"
#include "support/batas.h"
#include "meja_simpanan.h"

namespace transaksi_simpanan_test {
namespace {

using savings::TransaksiSimpanan;
using test::TotalAkun;

// Runs savings::simpan_transaksi on the accounts the desk fixture prepares, then reads the tables
// back to compare them with the expected figures. trx() and pindah() build the transaction. After
// a save, kolom(), kartu() and the journal helpers show what it left. A refusal goes through
// ditolak(), usually followed by tidak_ada_yang_ditulis(). Saves within one test build on each
// other's balances and numbers, so reordering them changes the expected figures. The last test
// works on the sample data through a fixture of its own.
class TransaksiSimpananTest : public test::MejaSimpananTest {
protected:
    // The default date is 15 days after T-001's last movement on 1 March 2024, which gives the
    // deposit test its interest figure, and is the same day as W-001's last movement, which gives
    // none.
    static TransaksiSimpanan trx(const QString& kode, const QString& sandi, double jumlah, QDate tgl = QDate(2024, 3, 16)) {
        TransaksiSimpanan t;
        t.kode = kode;
        t.sandi = sandi;
        t.jumlah = jumlah;
        t.tanggal = tgl;
        // The spaces around the reference and its length are deliberate: the save trims it and
        // keeps 12 characters, so the tables hold "REF-2024-000".
        t.no_ref = " REF-2024-0003-XYZ ";
        t.ket = sandi;
        return t;
    }
    // A transfer is an ordinary transaction with the transfer code and a target: kode is the
    // account that pays, tujuan the one that receives.
    static TransaksiSimpanan pindah(const QString& dari, const QString& ke, double jumlah) {
        TransaksiSimpanan t = trx(dari, "Pindah Buku", jumlah);
        t.tujuan = ke;
        return t;
    }
    // The card lines as "nomor kode nama debet/kredit sisa jurnal".
    QStringList kartu() {
        QStringList out;
        // Ordering by id gives the lines in the order they were written, so a transfer shows its
        // source before its target.
        auto q = conn().query("SELECT * FROM hutang ORDER BY id");
        while (q.next())
            out << QString("%1 %2 %3 %4/%5 %6 %7")
                       .arg(q.text("nomor"), q.text("kode_pemasok"), q.text("nama_pemasok"))
                       .arg(q.number("debet"), 0, 'f', 2)
                       .arg(q.number("kredit"), 0, 'f', 2)
                       .arg(q.number("sisa"), 0, 'f', 2)
                       .arg(q.text("nomor_jurnal"));
        return out;
    }
    // Expects the save to throw a UserError with exactly this text. A save that goes through is
    // reported as a failure, and an exception of another type is not caught here, so it fails the
    // test too. Without a third argument the save runs with an empty approval.
    void ditolak(const TransaksiSimpanan& t, const QString& teks, const savings::Persetujuan& p = {}) {
        try {
            savings::simpan_transaksi(conn(), t, p);
            ADD_FAILURE() << "saved: " << teks.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), teks);
        }
    }
};

TEST_F(TransaksiSimpananTest, ADepositAccruesMovesTheAccountWritesItsLineAndPostsCounterToSavings) {
    const auto h = savings::simpan_transaksi(conn(), trx("T-001", "SETORAN TUNAI", 150000));
    EXPECT_TRUE(h.disimpan);
    // The card line and the journal draw from separate counters, PN and GL, and each moves by one
    // for a single deposit.
    EXPECT_EQ(h.nomor, "PN03240100001");
    EXPECT_EQ(h.nomor_jurnal, "GL03240100001");
    EXPECT_TRUE(h.nomor_tujuan.isEmpty());
    EXPECT_EQ(hitung("PN"), 1);
    EXPECT_EQ(hitung("GL"), 1);

    // 15 days on 200,000 at 0.5 % a month: 200,000 x 0.005 x 15/30 = 500.
    EXPECT_EQ(kolom("T-001", "tbunga").toDouble(), 500);
    EXPECT_EQ(kolom("T-001", "tanggal").toString(), "2024-03-16");
    // 200,000 + 150,000. The base in batas_kredit stays at 100,000, because the account already
    // held a balance.
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 350000);
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 100000);
    // The account starts at "b"; a deposit turns it to "p", while the new card line itself carries
    // "b".
    EXPECT_EQ(kolom("T-001", "Status").toString(), "p");

    auto k = conn().query("SELECT * FROM hutang");
    ASSERT_TRUE(k.next());
    EXPECT_EQ(k.text("nomor"), "PN03240100001");
    EXPECT_EQ(k.text("tanggal"), "2024-03-16");
    EXPECT_EQ(k.text("kode_pemasok"), "T-001");
    EXPECT_EQ(k.text("nama_pemasok"), "Siti Aminah");
    EXPECT_EQ(k.text("no_ref"), "REF-2024-000");
    EXPECT_EQ(k.text("keterangan"), "SETORAN TUNAI");
    EXPECT_EQ(k.number("debet"), 0);
    EXPECT_EQ(k.number("kredit"), 150000);
    EXPECT_EQ(k.number("sisa"), 350000);
    EXPECT_EQ(k.text("Status"), "b");
    EXPECT_EQ(k.text("cetak"), "b");
    EXPECT_EQ(k.text("ket"), "SETORAN TUNAI");
    EXPECT_EQ(k.text("nomor_jurnal"), "GL03240100001");
    EXPECT_FALSE(k.next());

    auto j = conn().query("SELECT * FROM hjurnal");
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.text("nomor"), "GL03240100001");
    EXPECT_EQ(j.text("tanggal"), "2024-03-16");
    EXPECT_EQ(j.text("kode"), "ht");
    EXPECT_EQ(j.text("no_ref"), "REF-2024-000");
    // The journal's description is the code, then "a/n" and the account's name. The card line
    // keeps the code alone.
    EXPECT_EQ(j.text("keterangan"), "SETORAN TUNAI a/n Siti Aminah");
    EXPECT_EQ(j.number("jumlah"), 150000);
    EXPECT_TRUE(j.value("status").isNull());
    // Each entry reads account, then debit/credit: the counter is debited first, the savings
    // account credited second.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"01.1101 150000/0", "02.1101 0/150000"}));
    EXPECT_EQ(test::baris_tersimpan(conn(), h.nomor_jurnal)[1].deskripsi, "Simpanan Sukarela");
    EXPECT_EQ(test::baris_tersimpan(conn(), h.nomor_jurnal)[0].deskripsi, "Kas");
    // The three figures are debit, credit and balance. The balance is signed by the account's own
    // side: a debit raises cash, a credit raises savings, so both show +150,000 here.
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), (TotalAkun{150000, 0, 150000}));
    EXPECT_EQ(test::total_akun(conn(), "02.1101"), (TotalAkun{0, 150000, 150000}));
    // The save lock must be free again after a successful save, or the next save would be refused.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(TransaksiSimpananTest, AFirstDepositSetsBaseDateAndCutsALongNameOnItsLine) {
    const QString panjang = "Budi Santoso bin Haji Abdullah Syamsuddin Wiryo Kusumo";  // 54
    // The name has 54 characters, past both limits checked below: the card line keeps the first 50
    // without dots, the journal's description shortens it much earlier.
    conn().execute("UPDATE pemasok SET nama = ? WHERE kode = 'T-002'", {panjang});
    savings::simpan_transaksi(conn(), trx("T-002", "SETORAN TUNAI", 500000));
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), 500000);
    // On an empty account the first deposit also becomes the base: 0 + 500,000 in both columns.
    EXPECT_EQ(kolom("T-002", "batas_kredit").toDouble(), 500000);
    EXPECT_EQ(kolom("T-002", "tanggal").toString(), "2024-03-16");
    EXPECT_EQ(kolom("T-002", "tbunga").toDouble(), 0);
    EXPECT_EQ(conn().scalar("SELECT nama_pemasok FROM hutang").toString(), panjang.left(50));
    // After "SETORAN TUNAI a/n " come 10 characters of the name and three dots. The 11 characters
    // of "Siti Aminah" in the test above still went in whole.
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal").toString(), "SETORAN TUNAI a/n Budi Santo...");
}

TEST_F(TransaksiSimpananTest, WithdrawalsPostSavingsToCounterAndPokokMovesThePrincipalShare) {
    const QString panjang = "Agus Wibowo Prawirodirdjo Mangkunegoro Hadiningrat Jaya";  // 55
    // This name has 55 characters, and the withdrawal's card line below is expected to hold it
    // whole, unlike the deposit's line, which stops at 50.
    conn().execute("UPDATE pemasok SET nama = ? WHERE kode = 'W-001'", {panjang});
    const auto h = savings::simpan_transaksi(conn(), trx("W-001", "PENARIKAN TUNAI", 300000));
    EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 50000);
    // The cash withdrawal leaves the base at 100,000 although only 50,000 remains in the account.
    EXPECT_EQ(kolom("W-001", "batas_kredit").toDouble(), 100000);
    EXPECT_EQ(kolom("W-001", "tbunga").toDouble(), 0) << "same day as its last movement";
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"03.1102 300000/0", "01.1101 0/300000"}));
    // The same sign rule the other way round: money leaving lowers both sides, so the savings
    // account and the counter each end at -300,000.
    EXPECT_EQ(test::total_akun(conn(), "03.1102"), (TotalAkun{300000, 0, -300000}));
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), (TotalAkun{0, 300000, -300000}));
    EXPECT_EQ(kartu(), QStringList({"PN03240100001 W-001 " + panjang + " 300000.00/0.00 50000.00 GL03240100001"}));

    // "Pokok": the principal share, on the linking account 'sp'.
    TransaksiSimpanan pokok = trx("W-001", "SETORAN TUNAI", 25000);
    // With this flag the amount moves the base as well as the balance, and the journal goes to
    // 03.1101 instead of the product's 03.1102. The deposit takes the base from 100,000 to 125,000
    // and the balance from 50,000 to 75,000.
    pokok.pokok = true;
    const auto p = savings::simpan_transaksi(conn(), pokok);
    EXPECT_EQ(p.nomor, "PN03240100002");
    EXPECT_EQ(p.nomor_jurnal, "GL03240100002");
    EXPECT_EQ(kolom("W-001", "batas_kredit").toDouble(), 125000);
    EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 75000);
    EXPECT_EQ(test::ringkas(conn(), p.nomor_jurnal), QStringList({"01.1101 25000/0", "03.1101 0/25000"}));
    pokok.sandi = "PENARIKAN TUNAI";
    // One hundredth more than the base of 125,000, and also more than the balance of 75,000.
    pokok.jumlah = 125000.01;
    ditolak(pokok, "Saldo tidak mencukupi !");
    // Exactly the balance: it falls to 0 and the base to 125,000 - 75,000 = 50,000.
    pokok.jumlah = 75000;
    savings::simpan_transaksi(conn(), pokok);
    EXPECT_EQ(kolom("W-001", "batas_kredit").toDouble(), 50000);
    EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 0);
    // 75,000 debited and 25,000 credited give -50,000. The refused withdrawal between the two
    // saves added nothing to these totals.
    EXPECT_EQ(test::total_akun(conn(), "03.1101"), (TotalAkun{75000, 25000, -50000}));
}

TEST_F(TransaksiSimpananTest, ATransferMovesBothAccountsWithTwoLinesAndOneJournal) {
    // One save draws two PN numbers, the source's first, and a single GL number that both card
    // lines share.
    const auto h = savings::simpan_transaksi(conn(), pindah("T-001", "W-001", 150000));
    EXPECT_EQ(h.nomor, "PN03240100001");
    EXPECT_EQ(h.nomor_tujuan, "PN03240100002");
    EXPECT_EQ(h.nomor_jurnal, "GL03240100001");
    EXPECT_EQ(hitung("PN"), 2);
    EXPECT_EQ(hitung("GL"), 1);

    // Source: the base follows the balance down; no accrual, state untouched.
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 50000);
    // The base was 100,000 and cannot stay above the 50,000 left, so it drops to 50,000. W-001's
    // cash withdrawal in the previous test left its base alone, so the two paths must not be
    // merged without care.
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 50000);
    EXPECT_EQ(kolom("T-001", "tanggal").toString(), "2024-03-01");
    EXPECT_EQ(kolom("T-001", "tbunga").toDouble(), 0);
    EXPECT_EQ(kolom("T-001", "Status").toString(), "b");
    // Target: the base stays (its balance was not 0).
    EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 500000);
    EXPECT_EQ(kolom("W-001", "batas_kredit").toDouble(), 100000);
    // Only the receiving side changes state: the target goes to "p" as after a deposit, the source
    // stays at "b".
    EXPECT_EQ(kolom("W-001", "Status").toString(), "p");

    EXPECT_EQ(kartu(), QStringList({"PN03240100001 T-001 Siti Aminah 150000.00/0.00 50000.00 GL03240100001",
                                    "PN03240100002 W-001 Agus Wibowo 0.00/150000.00 500000.00 GL03240100001"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hutang WHERE keterangan = 'Pindah Buku'").toInt(), 2);
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal").toString(), "Pindah Buku a/n Siti Aminah");
    // The source's product is debited and the target's credited.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"02.1101 150000/0", "03.1102 0/150000"}));
    EXPECT_EQ(test::total_akun(conn(), "02.1101"), (TotalAkun{150000, 0, -150000}));
    EXPECT_EQ(test::total_akun(conn(), "03.1102"), (TotalAkun{0, 150000, 150000}));
    // No cash changes hands, so the counter account must have no totals at all.
    EXPECT_EQ(test::total_akun(conn(), "01.1101"), TotalAkun{});

    // Into an empty account: the amount becomes its base. Both lines of one
    // product fall on the same ledger account.
    savings::simpan_transaksi(conn(), pindah("W-001", "t-002", 77777.77));
    // The target was typed "t-002" and still reaches T-002: account codes match whatever their
    // case.
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), 77777.77);
    EXPECT_EQ(kolom("T-002", "batas_kredit").toDouble(), 77777.77);
    // 500,000 from the first transfer less 77,777.77.
    EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 422222.23);
    savings::simpan_transaksi(conn(), pindah("T-002", "T-001", 7777.77));
    // This is the third journal of the test. T-001 and T-002 share a product, so 02.1101 is both
    // debited and credited, and the two lines are kept rather than netted to nothing.
    EXPECT_EQ(test::ringkas(conn(), "GL03240100003"), QStringList({"02.1101 7777.77/0", "02.1101 0/7777.77"}));
}

TEST_F(TransaksiSimpananTest, EveryRefusalLeavesNothingAndDrawsNoNumber) {
    // T-003 is inactive ("ta") and is refused with the same text as an account that does not
    // exist. T-004 is active but blocked ("y") and has a text of its own.
    rekening("T-003", "Tidak Aktif", "t", "Tabungan Sukarela", 90000, 0, "2024-03-01", "ta");
    rekening("T-004", "Diblokir", "t", "Tabungan Sukarela", 90000, 0, "2024-03-01", "a", "y");
    const QString masih = "Masih ada data yang belum diisi !";
    const QString pilih = "Harus pilih rekening simpanan dahulu !";
    const QString blokir = "Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi";
    const QString berjangka_tambah =
        "Untuk simpanan berjangka telah ada saldo tidak dapat menambah saldo kembali, cek kembali transaksi anda!!";
    // Each row pairs a transaction with the exact text it must be refused with. An amount of 0.004
    // gets the text for a field left empty, just as 0 does, while -1,000 gets a different one.
    // Blocked and unknown accounts are tried on both ends of a transfer.
    struct Kasus {
        TransaksiSimpanan t;
        QString teks;
    } kasus[] = {
        {trx(" ", "SETORAN TUNAI", 1000), masih},
        {trx("T-001", "SETORAN TUNAI", 0), masih},
        {trx("T-001", "SETORAN TUNAI", 0.004), masih},
        {trx("T-001", "SETORAN TUNAI", -1000), "Jumlah harus diisi !"},
        {pindah("T-001", " ", 1000), masih},
        {trx("X-999", "SETORAN TUNAI", 1000), pilih},
        {trx("T-003", "SETORAN TUNAI", 1000), pilih},
        {trx("T-004", "SETORAN TUNAI", 1000), blokir},
        {pindah("T-001", "X-999", 1000), pilih},
        {pindah("T-001", "T-004", 1000), blokir},
        {pindah("T-001", "t-001", 1000), "Rekening tujuan harus berbeda dengan rekening asal !"},
        {pindah("T-001", "D-001", 1000), berjangka_tambah},
        // 200,000 - 175,001 leaves 24,999 of the 25,000 locked.
        {trx("T-001", "PENARIKAN TUNAI", 175001),
         "Saldo tidak mencukupi untuk melakukan transaksi, saldo minimum (mengendap) harus tersisa Rp. 25.000,00 !!"},
        {pindah("T-001", "W-001", 175001),
         "Saldo tidak mencukupi untuk melakukan transaksi, saldo minimum (mengendap) harus tersisa Rp. 25.000,00 !!"},
        {trx("D-001", "PENARIKAN TUNAI", 4000000),
         "Untuk simpanan berjangka penarikan harus keseluruhan, cek kembali transaksi anda!!"},
        {trx("D-001", "SETORAN TUNAI", 1), berjangka_tambah},
        {trx("W-001", "PENARIKAN TUNAI", 350000.02), "Saldo tidak mencukupi !"},
        {pindah("W-001", "T-001", 350000.02), "Saldo tidak mencukupi !"},
        {trx("T-001", "SETORAN LAIN", 1000), savings::pesan_gagal_simpanan()},
        {trx("T-001", "SETORAN TUNAI", 1e15), test::pesan_batas_jumlah()},
        {trx("T-001", "SETORAN TUNAI", 1e17), test::pesan_batas_jumlah()},
        {pindah("T-001", "W-001", 1e15), test::pesan_batas_jumlah()},
    };
    // Copied into a vector because the date cases are added in a loop, each one a valid deposit
    // except for its date.
    std::vector<Kasus> semua(std::begin(kasus), std::end(kasus));
    // An unset date and three dates outside the accepted range. The back-dating test below shows
    // that 1 January 2020 is still accepted.
    for (const QDate& d : {QDate(), QDate(1, 1, 1), QDate(1999, 12, 31), QDate(9999, 12, 31)}) {
        TransaksiSimpanan t = trx("T-001", "SETORAN TUNAI", 1000);
        t.tanggal = d;
        semua.push_back({t, test::pesan_tanggal_transaksi()});
    }
    for (const Kasus& k : semua) {
        // The check fails inside ditolak(), the same place for each case, so the trace names the
        // text and the account that were being tried.
        SCOPED_TRACE(k.teks.toStdString() + " / " + k.t.kode.toStdString());
        ditolak(k.t, k.teks);
        // Checked after each case rather than once at the end, so a leftover row is reported
        // against the refusal that wrote it.
        tidak_ada_yang_ditulis();
    }
    // The whole balance of a time deposit goes; so does a voluntary one down to its minimum.
    savings::simpan_transaksi(conn(), trx("D-001", "PENARIKAN TUNAI", 5000000));
    // The 4,000,000 refused above was only part of the 5,000,000 on D-001. The full amount goes
    // through and takes the base down to 0 as well.
    EXPECT_EQ(kolom("D-001", "tabungan").toDouble(), 0);
    EXPECT_EQ(kolom("D-001", "batas_kredit").toDouble(), 0);
    // Leaves exactly the minimum: 200,000 - 175,000 = 25,000. One rupiah more was refused above.
    // The figure also relies on those refusals having left the balance untouched.
    savings::simpan_transaksi(conn(), trx("T-001", "PENARIKAN TUNAI", 175000));
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 25000);
    // An empty time deposit takes a deposit.
    savings::simpan_transaksi(conn(), trx("D-001", "SETORAN TUNAI", 3000000));
    // Emptied just above, D-001 counts as a new deposit again: the 3,000,000 is accepted and
    // becomes its base.
    EXPECT_EQ(kolom("D-001", "batas_kredit").toDouble(), 3000000);
}

TEST_F(TransaksiSimpananTest, ABackDatedSaveAsksFirstAndANoWritesNothing) {
    int ditanya = 0;
    // Builds a question callback with a fixed answer that also counts how often it is asked. ya is
    // captured by value because the inner function outlives this call; the counter is shared by
    // reference.
    const auto jawab = [&](bool ya) {
        return [&ditanya, ya] {
            ++ditanya;
            return ya;
        };
    };
    // 20 February is ten days before T-001's last movement on 1 March, 2024 being a leap year.
    const TransaksiSimpanan mundur = trx("T-001", "SETORAN TUNAI", 60000, QDate(2024, 2, 20));
    // A "no" is not an error: nothing is thrown, and the result only says that it was not saved.
    EXPECT_FALSE(savings::simpan_transaksi(conn(), mundur, {}, jawab(false)).disimpan);
    EXPECT_EQ(ditanya, 1);
    tidak_ada_yang_ditulis();

    const auto h = savings::simpan_transaksi(conn(), mundur, {}, jawab(true));
    EXPECT_EQ(ditanya, 2);
    EXPECT_EQ(h.nomor, "PN03240100001") << "the month of the clock, not of the transaction";
    // Ten days back on 200,000: 200,000 x 0.005 x -10/30.
    EXPECT_DOUBLE_EQ(kolom("T-001", "tbunga").toDouble(), -1000.0 / 3);
    // The last movement moves back with the transaction, so the next deposit on 20 February no
    // longer counts as back-dated.
    EXPECT_EQ(kolom("T-001", "tanggal").toString(), "2024-02-20");

    // Not asked on the same day, nor for an account that never moved.
    savings::simpan_transaksi(conn(), trx("T-001", "SETORAN TUNAI", 1000, QDate(2024, 2, 20)), {}, jawab(false));
    // T-002 has no earlier movement to compare with, so even a date in 2020 raises no question.
    savings::simpan_transaksi(conn(), trx("T-002", "SETORAN TUNAI", 1000, QDate(2020, 1, 1)), {}, jawab(false));
    // Both saves would have stopped on the "no" they were given had they asked. The counter still
    // at 2 and three card lines, one from the "yes" and two from these, show that they did not.
    EXPECT_EQ(ditanya, 2);
    EXPECT_EQ(rows("hutang"), 3);
}

TEST_F(TransaksiSimpananTest, AnAmountAtTheLimitNeedsAnApprovalForThatAccountCodeAndTotal) {
    // Holds twice the limit of 10,000,000, so a withdrawal at the limit is still only part of the
    // deposit and meets the rule for time deposits.
    rekening("D-002", "Deposito Besar", "d", "Deposito 12 Bulan", 20000000, 20000000, "2024-03-16");
    persetujuan_aktif();
    // Asks for the verdict on an amount without saving: it returns whether the amount may pass or
    // needs confirmation, and throws UserError when a rule refuses it.
    const auto periksa = [&](const TransaksiSimpanan& t, const savings::Persetujuan& p = {}) {
        return savings::periksa_jumlah(conn(), t, p);
    };
    // The limit itself already needs confirmation; one hundredth less does not.
    EXPECT_EQ(periksa(trx("T-001", "SETORAN TUNAI", 10000000)), savings::HasilPeriksa::PerluKonfirmasi);
    EXPECT_EQ(periksa(trx("T-001", "SETORAN TUNAI", 9999999.99)), savings::HasilPeriksa::Boleh);

    // Below the limit the time deposit's rule holds; at it, only an approval
    // for exactly this transaction lets it through, and then the rule is waived.
    const TransaksiSimpanan tarik = trx("D-002", "PENARIKAN TUNAI", 10000000);
    TransaksiSimpanan kecil = tarik;
    kecil.jumlah = 9999999;
    const QString keseluruhan = "Untuk simpanan berjangka penarikan harus keseluruhan, cek kembali transaksi anda!!";
    EXPECT_THROW(periksa(kecil), core::UserError);
    ditolak(kecil, keseluruhan);
    // Three near misses, each differing from the withdrawal in one respect only: the account, the
    // code, or the amount by 0.01. Together with an empty approval, none of them may count as
    // approval for tarik.
    TransaksiSimpanan lain_akun = tarik, lain_sandi = tarik, lain_jumlah = tarik;
    lain_akun.kode = "D-001";
    lain_sandi.sandi = "SETORAN TUNAI";
    lain_jumlah.jumlah = 10000000.01;
    for (const auto& p : {savings::Persetujuan(), savings::Persetujuan::untuk(lain_akun),
                          savings::Persetujuan::untuk(lain_sandi), savings::Persetujuan::untuk(lain_jumlah)}) {
        EXPECT_EQ(periksa(tarik, p), savings::HasilPeriksa::PerluKonfirmasi);
        // The save repeats the check itself, so skipping the question beforehand does not get the
        // amount through.
        ditolak(tarik, core::pesan_perlu_konfirmasi(), p);
        tidak_ada_yang_ditulis();
    }
    TransaksiSimpanan huruf_lain = tarik;  // the same account and code, typed otherwise
    // Spaces and letter case do not matter when an approval is compared, so what the clerk retypes
    // still matches it.
    huruf_lain.kode = " d-002";
    huruf_lain.sandi = "penarikan tunai ";
    const auto ok = savings::Persetujuan::untuk(tarik);
    EXPECT_EQ(periksa(huruf_lain, ok), savings::HasilPeriksa::Boleh);
    savings::simpan_transaksi(conn(), huruf_lain, ok);
    // With the approval, half of the 20,000,000 goes out, which the rule for time deposits would
    // refuse, and the base follows the balance down to 10,000,000.
    EXPECT_EQ(kolom("D-002", "tabungan").toDouble(), 10000000);
    EXPECT_EQ(kolom("D-002", "batas_kredit").toDouble(), 10000000);

    // An approval does not make up for a balance that is not there.
    TransaksiSimpanan terlalu = trx("T-001", "PENARIKAN TUNAI", 10000000);
    // T-001 holds only 200,000. The approval matches exactly, yet the plain text about the balance
    // comes back.
    ditolak(terlalu, "Saldo tidak mencukupi !", savings::Persetujuan::untuk(terlalu));

    // Switched off: no approval, the rule again.
    core::simpan_saklar(conn(), "Password", false);
    // D-002 now holds 10,000,000, so 5,000,000 is part of it and is refused again. The whole
    // amount passes on the next line without an approval, although it is at the limit.
    EXPECT_THROW(periksa(trx("D-002", "PENARIKAN TUNAI", 5000000)), core::UserError);
    EXPECT_EQ(periksa(trx("D-002", "PENARIKAN TUNAI", 10000000)), savings::HasilPeriksa::Boleh);
}

TEST_F(TransaksiSimpananTest, AFailureAfterTheFirstCardLineLeavesNothingAndTheLockFree) {
    // The target's line cannot be written: the source's account and line,
    // already written, go back with everything else.
    if (test::server_engine()) {
        // PostgreSQL needs a function for its trigger, while SQLite takes the body inline. Both
        // fire only on a credit: the source's line has a credit of 0 and is written, the target's
        // carries 150,000 and fails.
        conn().exec("CREATE FUNCTION tahan() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'ditahan'; END $$ LANGUAGE plpgsql");
        conn().exec("CREATE TRIGGER tahan BEFORE INSERT ON hutang FOR EACH ROW WHEN (NEW.kredit > 0) "
                    "EXECUTE FUNCTION tahan()");
    } else {
        conn().exec("CREATE TRIGGER tahan BEFORE INSERT ON hutang WHEN NEW.kredit > 0 "
                    "BEGIN SELECT RAISE(ABORT, 'ditahan'); END");
    }
    try {
        savings::simpan_transaksi(conn(), pindah("T-001", "W-001", 150000));
        ADD_FAILURE() << "saved";
    } catch (const core::UserError& e) {
        // The clerk sees the desk's general failure text, not the database's "ditahan".
        EXPECT_EQ(e.text(), savings::pesan_gagal_simpanan());
        EXPECT_EQ(e.title(), "Pesan");
    }
    tidak_ada_yang_ditulis();
    // The transfer had brought the base down to 50,000 before it failed; 100,000 shows that the
    // account row was rolled back too, not just the card line.
    EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), 100000);
    EXPECT_EQ(kolom("W-001", "Status").toString(), "b");
    // Dropped so that the deposit below is refused by the lock and not by the trigger, which would
    // stop its credit line as well. PostgreSQL wants the table named here, SQLite does not accept
    // it.
    conn().exec(test::server_engine() ? "DROP TRIGGER tahan ON hutang" : "DROP TRIGGER tahan");

    // With the lock already held, an otherwise valid deposit is refused with the lock's own text
    // and writes nothing.
    core::ambil_kunci_simpan(conn());
    ditolak(trx("T-001", "SETORAN TUNAI", 1000), core::pesan_kunci_simpan());
    core::lepas_kunci_simpan(conn());
    tidak_ada_yang_ditulis();
}

// The sample brings the desk's transfer code beside its deposit and
// withdrawal, so a new clerk can move money between two accounts: 100.000
// paid in to a voluntary account, 40.000 of it moved to a mandatory one.
class PindahBukuSampel : public test::SampleTest {};

TEST_F(PindahBukuSampel, TheSampleTransfersOnItsOwnCode) {
    masuk("01");
    // Fixes the clock on the transaction's own date; the empty value at the end of the test
    // releases it again.
    core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    QStringList sandi;
    for (const core::KodeSandi& k : core::sandi_per_tipe(conn(), "Tab/Dep")) sandi << k.keterangan;
    // Only the first three codes are compared, so the sample may carry more after them. Their
    // order matters, since the first one is what the desk opens on.
    EXPECT_EQ(sandi.mid(0, 3), (QStringList{"Setoran Tunai", "Penarikan Tunai", "PINDAH BUKU"}))
        << "the deposit stays the code the desk opens on";

    TransaksiSimpanan setor;
    setor.kode = "01.0001";
    setor.sandi = "Setoran Tunai";
    setor.tanggal = QDate(2024, 3, 16);
    setor.ket = setor.sandi;
    setor.jumlah = 100000;
    // Stops the test on failure, because the transfer needs this balance.
    ASSERT_TRUE(savings::simpan_transaksi(conn(), setor).disimpan);
    // Copies the deposit, so the account and the date stay the same and only the code, amount and
    // target change.
    TransaksiSimpanan pindah = setor;
    pindah.sandi = "PINDAH BUKU";
    pindah.ket = pindah.sandi;
    pindah.jumlah = 40000;
    pindah.tujuan = "03.0001";
    // The transfer is recognised by its code, in capitals here and as "Pindah Buku" in the tests
    // above.
    ASSERT_TRUE(pindah.pindah());
    const auto h = savings::simpan_transaksi(conn(), pindah);
    ASSERT_TRUE(h.disimpan);
    // 100,000 - 40,000 on the source; the target ends at 40,000, the transfer alone.
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = '01.0001'").toDouble(), 60000);
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = '03.0001'").toDouble(), 40000);
    // From the voluntary product's ledger account to the mandatory one's.
    EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), QStringList({"02.1101 40000/0", "03.1102 0/40000"}));
    core::set_jam({});
}

}  // namespace
}  // namespace transaksi_simpanan_test
