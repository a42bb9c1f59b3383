// The voucher list and its reversal: what the list and the search find, the
// reversal voucher and journal against figures worked by hand, the running
// totals it puts back, what a failure leaves, and the form's questions.
#include "cashbank/daftar_voucher.h"
#include "cashbank/dkasbank_form.h"
#include "cashbank/slip.h"
#include "core/error.h"
#include "core/simpan.h"
#include "db/schema.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/tolak.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace daftar_voucher_test {
namespace {

using namespace cashbank;

// Saves vouchers through the real save, so that counters, journals and account totals move as in
// use, then compares the database before and after a reversal.
class DaftarVoucherTest : public test::SampleTest {
protected:
    // The base set-up comes first, as the sign-in builds on it. The tests then work as user 01,
    // whose row in `hitung` holds the counters read below.
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01", "KASIR1");
    }
    // The table name is put into the text because an SQL parameter cannot stand for a name;
    // callers pass fixed names.
    int rows(const char* table) { return conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    qint64 hitung(const char* kolom) {
        return conn().scalar(QString("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toLongLong();
    }
    // Every account's running totals, to compare before and after.
    QStringList semua_total() {
        // Both sides are kept beside the balance. A reversal posted to the opposite side would
        // bring saldo1 back but leave debet1 and kredit1 larger, and this comparison would show
        // it. Two decimals keep tiny rounding differences out.
        QStringList out;
        auto q = conn().query("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan");
        while (q.next())
            out << QString("%1 %2/%3 %4")
                       .arg(q.text("perkiraan"))
                       .arg(q.number("debet1"), 0, 'f', 2)
                       .arg(q.number("kredit1"), 0, 'f', 2)
                       .arg(q.number("saldo1"), 0, 'f', 2);
        return out;
    }
    // Finds lines by number alone, so it suits tests where a number is used on one day. A line
    // reads like "2024-03-10 06.1201 Fotokopi -50000/0", debit before credit.
    QStringList baris_voucher(const QString& nomor) {
        QStringList out;
        auto d = conn().query("SELECT * FROM dkasbank WHERE nomor = ? ORDER BY id", {nomor});
        while (d.next())
            out << QString("%1 %2 %3 %4/%5")
                       .arg(d.text("tanggal"), d.text("perkiraan"), d.text("deskripsi"))
                       .arg(d.number("debet"))
                       .arg(d.number("kredit"));
        return out;
    }
    // Returns the number, day and journal number the save gave out. The reversal needs the first
    // two to find the voucher again.
    HasilSimpan simpan(JenisVoucher j, std::vector<BarisVoucher> baris, QDate tanggal = QDate(2024, 3, 10)) {
        Voucher v;
        v.jenis = j;
        v.tanggal = tanggal;
        v.no_ref = "REF-7";
        v.keterangan = "Belanja kantor";
        // A bank voucher also names its bank; BRI01 posts to account 01.1111, which the bank
        // reversal below expects.
        if (voucher_bank(j)) {
            v.kode_bank = "BRI01";
            v.nama_bank = "Bank BRI Cabang Kota";
        }
        v.baris = std::move(baris);
        return simpan_voucher(conn(), v);
    }
};

TEST_F(DaftarVoucherTest, CashOutReversalNegatesEveryAmountOnItsSideAndRestoresTheTotals) {
    // Taken before the voucher is saved, not before it is reversed: equality at the end means that
    // voucher and reversal together leave no trace in the totals.
    const QStringList sebelum = semua_total();
    // Two lines on one account, so a reversal that merged lines by account would show up as a
    // single line of 150,000.
    const auto asli = simpan(JenisVoucher::KasKeluar,
                             {{"06.1201", "Biaya Alat Tulis dan Cetakan", 100000}, {"06.1201", "Fotokopi", 50000}});
    ASSERT_EQ(asli.nomor, "KK03240100001");

    const auto balik = jurnal_balik(conn(), Buku::Kas, asli.nomor, asli.tanggal, QDate(2024, 3, 10));
    EXPECT_EQ(balik.nomor, "KK03240100002") << "the reversal draws on the KM counter with the voucher's prefix";
    EXPECT_EQ(balik.nomor_jurnal, "GL03240100002");
    // One step for the voucher and one for its reversal, in both counters.
    EXPECT_EQ(hitung("KM"), 2);
    EXPECT_EQ(hitung("GL"), 2);

    auto h = conn().query("SELECT * FROM hkasbank WHERE nomor = ?", {balik.nomor});
    ASSERT_TRUE(h.next());
    // Cash out stands on the credit side, so its reversal is a credit of -150,000 and not a debit
    // of 150,000.
    EXPECT_EQ(h.number("kredit"), -150000);
    EXPECT_EQ(h.number("debet"), 0);
    EXPECT_EQ(h.text("tipe"), "o");
    EXPECT_EQ(h.text("no_ref"), "REF-7");
    EXPECT_EQ(h.text("keterangan"), "Belanja kantor");
    EXPECT_EQ(h.text("perkiraan"), "01.1101");
    EXPECT_EQ(h.text("nomor_jurnal"), balik.nomor_jurnal);
    EXPECT_EQ(baris_voucher(balik.nomor),
              QStringList({"2024-03-10 06.1201 Biaya Alat Tulis dan Cetakan -100000/0", "2024-03-10 06.1201 Fotokopi -50000/0"}));

    auto j = conn().query("SELECT * FROM hjurnal WHERE nomor = ?", {balik.nomor_jurnal});
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.text("keterangan"), "JB Kas No: KK03240100001 tanggal 10/03/2024");
    EXPECT_EQ(j.number("jumlah"), -150000);
    EXPECT_EQ(j.text("kode"), "kas");
    EXPECT_EQ(j.text("no_ref"), "REF-7");
    // The cash account carries the whole -150,000 as credit, and the two expense lines carry
    // -100,000 and -50,000 as debit, so the journal still balances.
    EXPECT_EQ(test::ringkas(conn(), balik.nomor_jurnal),
              QStringList({"01.1101 0/-150000", "06.1201 -100000/0", "06.1201 -50000/0"}));

    EXPECT_EQ(semua_total(), sebelum);
    // The reversed voucher stays as it was and may be reversed again.
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hkasbank WHERE nomor = ?", {asli.nomor}).toDouble(), 150000);
    // A second reversal draws the next number, which makes three headers: the voucher and two
    // reversals.
    EXPECT_EQ(jurnal_balik(conn(), Buku::Kas, asli.nomor, asli.tanggal, QDate(2024, 3, 11)).nomor, "KK03240100003");
    EXPECT_EQ(rows("hkasbank"), 3);
}

TEST_F(DaftarVoucherTest, CashInAndBankReversalsPostOnTheirSidesAndCounters) {
    const QStringList sebelum = semua_total();
    // The mirror of cash out: cash is debited 100,000 + 50,000 = 150,000 and the two income lines
    // are credited, so the negatives below change sides too.
    const auto km = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 100000}, {"04.1202", "", 50000}});
    const auto balik = jurnal_balik(conn(), Buku::Kas, km.nomor, km.tanggal, QDate(2024, 3, 12));
    EXPECT_EQ(balik.nomor, "KM03240100002");
    EXPECT_EQ(test::ringkas(conn(), balik.nomor_jurnal),
              QStringList({"01.1101 -150000/0", "04.1201 0/-100000", "04.1202 0/-50000"}));
    EXPECT_EQ(conn().scalar("SELECT debet FROM hkasbank WHERE nomor = ?", {balik.nomor}).toDouble(), -150000);

    // Bank vouchers count on their own: this one gets 00001 although the cash counter already
    // stands at 2.
    const auto bm = simpan(JenisVoucher::BankMasuk, {{"02.1101", "", 250000}});
    const auto bbalik = jurnal_balik(conn(), Buku::Bank, bm.nomor, bm.tanggal, QDate(2024, 3, 12));
    EXPECT_EQ(bm.nomor, "BM03240100001");
    EXPECT_EQ(bbalik.nomor, "BM03240100002");
    EXPECT_EQ(hitung("BM"), 2);
    // Still 2 from the cash voucher and its reversal, so the bank pair did not touch it.
    EXPECT_EQ(hitung("KM"), 2);
    auto h = conn().query("SELECT * FROM hbank WHERE nomor = ?", {bbalik.nomor});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.text("kode_bank"), "BRI01");
    EXPECT_EQ(h.text("perkiraan"), "01.1111");
    EXPECT_EQ(h.number("debet"), -250000);
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal WHERE nomor = ?", {bbalik.nomor_jurnal}).toString(),
              "JB Bank No: BM03240100001 tanggal 10/03/2024");
    EXPECT_EQ(test::ringkas(conn(), bbalik.nomor_jurnal), QStringList({"01.1111 -250000/0", "02.1101 0/-250000"}));
    // Covers both pairs at once: the cash and the bank postings have each been taken back on the
    // side they were made.
    EXPECT_EQ(semua_total(), sebelum);
}

TEST_F(DaftarVoucherTest, AVoucherWithoutLinesReversesToAZeroJournal) {
    conn().execute("INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan, deskripsi) "
                   "VALUES ('KK03240199999', '2024-03-09', '-', 'kosong', 0, 5000, 'o', '01.1101', 'Kas')");
    // The header was inserted without lines or a journal. The header amount is negated from the
    // header itself, giving -5,000, while the journal is added up from the lines and so comes to
    // 0.
    const auto balik = jurnal_balik(conn(), Buku::Kas, "KK03240199999", "2024-03-09", QDate(2024, 3, 9));
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hkasbank WHERE nomor = ?", {balik.nomor}).toDouble(), -5000);
    EXPECT_EQ(baris_voucher(balik.nomor), QStringList());
    EXPECT_EQ(conn().scalar("SELECT jumlah FROM hjurnal WHERE nomor = ?", {balik.nomor_jurnal}).toDouble(), 0);
    // The cash line is posted even when there is nothing to post against it.
    EXPECT_EQ(test::ringkas(conn(), balik.nomor_jurnal), QStringList({"01.1101 0/0"}));
}

TEST_F(DaftarVoucherTest, AFailedReversalLeavesNothingAndAGoneVoucherIsRefused) {
    // Saved while the result account is still linked, so the starting state is one header, one
    // line, one journal and both counters at 1.
    const auto asli = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 100000}});
    const QStringList sebelum = semua_total();
    // The income line needs the result account, which the posting finds
    // missing only after the reversal's header and lines are written.
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    // The default day is a valid one, so a case that gives only a number and a text tests the
    // number; the others pair the good number with a bad day.
    struct Kasus {
        QString nomor, pesan;
        QDate tanggal = QDate(2024, 3, 10);
    };
    // The first case fails midway through writing, the second finds no voucher, and the last three
    // have a null day, year 1 and year 9999. With the link gone the posting would fail as well, so
    // getting the date text shows that the day is checked before the posting.
    for (const Kasus& k : {Kasus{asli.nomor, "Penyimpanan gagal atau masih ada data yang belum diisi!"},
                           Kasus{"KM03249999999", "   Tidak bisa di jurnal balik   "},
                           Kasus{asli.nomor, test::pesan_tanggal_transaksi(), QDate()},
                           Kasus{asli.nomor, test::pesan_tanggal_transaksi(), QDate(1, 1, 1)},
                           Kasus{asli.nomor, test::pesan_tanggal_transaksi(), QDate(9999, 12, 31)}}) {
        try {
            jurnal_balik(conn(), Buku::Kas, k.nomor, asli.tanggal, k.tanggal);
            // Reached only when no error was thrown; without it a reversal that went through could
            // pass this point unnoticed.
            ADD_FAILURE() << "reversed " << k.nomor.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), k.pesan);
        }
        // Checked after each case, so a leftover is reported in the round that made it. The
        // counters matter too: a failed reversal must give its numbers back.
        EXPECT_EQ(rows("hkasbank"), 1);
        EXPECT_EQ(rows("dkasbank"), 1);
        EXPECT_EQ(rows("hjurnal"), 1);
        EXPECT_EQ(hitung("KM"), 1);
        EXPECT_EQ(hitung("GL"), 1);
        // A save lock left held by the failure would stand in the way of later saves.
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
        EXPECT_EQ(semua_total(), sebelum);
    }
}

// After 99,999 vouchers the cash counter runs from 00001 again: the voucher
// of 20 March carries the number of the one of 5 March. Cash opens at
// 500,000; 5 March takes 70,000 of fees in, 20 March a 30,000 deposit (cash
// 600,000). Reversing 20 March's takes out its 30,000 alone: cash 570,000,
// the 70,000 of fees stay, the deposit is 0. Read by its number alone it
// would take the first header's lines with its own: cash 500,000, fees 0.
// Its reprint, slip and strip show 30,000; the roll-up to 10 March takes
// the 5 March voucher's line and leaves the 20 March one its own.
TEST_F(DaftarVoucherTest, AVoucherIsItsNumberOnItsDay) {
    test::Jurnal(conn(), "GL-AWAL", {2024, 3, 1}).debet("01.1101", 500000).kredit("03.1101", 500000).catat();
    const auto awal = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 70000}}, QDate(2024, 3, 5));
    // Puts the counter at its last value, so the next voucher wraps to 00001 without 99,999
    // vouchers being saved first.
    conn().execute("UPDATE hitung SET KM = 99999 WHERE user_id = '01'");
    const auto ulang = simpan(JenisVoucher::KasMasuk, {{"02.1101", "", 30000}}, QDate(2024, 3, 20));
    // An assertion that stops the test: without two vouchers of the same number, the checks below
    // would prove nothing.
    ASSERT_EQ(ulang.nomor, awal.nomor);
    ASSERT_EQ(ulang.tanggal, "2024-03-20");
    EXPECT_EQ(test::total_akun(conn(), "01.1101").saldo1, 600000);

    // Read by number alone, this would hold both lines and total 100,000.
    const VoucherTerpilih dibaca = baca_voucher(conn(), Buku::Kas, ulang.nomor, ulang.tanggal);
    EXPECT_EQ(dibaca.total(), 30000);
    EXPECT_EQ(dibaca.baris.size(), 1u);
    EXPECT_EQ(baca_voucher(conn(), Buku::Kas, awal.nomor, awal.tanggal).total(), 70000);

    // The prints of the 20 March voucher: its total, its day, its one line.
    struct Cetak {
        // The total is printed under a different label in the strip than in the other two, so each
        // case names its own.
        const char* apa;
        ledger::report::Laporan lap;
        const char* label;
    };
    Cetak cetak[] = {
        {"reprint", laporan_cetak_ulang(conn(), Buku::Kas, ulang.nomor, ulang.tanggal), "Label22"},
        {"desk slip", laporan_slip(conn(), JenisVoucher::KasMasuk, ulang.nomor, ulang.tanggal, {}), "Label22"},
        {"validation strip", laporan_validasi(conn(), JenisVoucher::KasMasuk, ulang.nomor, ulang.tanggal), "Label17"},
    };
    // Every print has to look up the voucher by number and day for itself, so one that used the
    // number alone fails here under its own name.
    for (Cetak& c : cetak) {
        SCOPED_TRACE(c.apa);
        const auto r = c.lap.rekam();
        EXPECT_EQ(r.teks(0, c.label), "30.000,00");
        int baris = 0;
        // The comparison adds 1 for each item named Text3 on the first page. A count of 2 would
        // mean that the 5 March line was printed along with the 20 March one.
        for (const auto& b : r.halaman[0]) baris += b.nama == "Text3";
        EXPECT_EQ(baris, 1);
    }

    const auto balik = jurnal_balik(conn(), Buku::Kas, ulang.nomor, ulang.tanggal, QDate(2024, 3, 20));
    EXPECT_EQ(conn().scalar("SELECT debet FROM hkasbank WHERE nomor = ?", {balik.nomor}).toDouble(), -30000);
    // The reversal has a number of its own, so counting by that number is exact here: one line
    // copied, not two.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM dkasbank WHERE nomor = ?", {balik.nomor}).toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT SUM(kredit) FROM dkasbank WHERE nomor = ?", {balik.nomor}).toDouble(), -30000);
    // 600,000 - 30,000. The fees stay at 70,000 and the deposit account returns to 0.
    EXPECT_EQ(test::total_akun(conn(), "01.1101").saldo1, 570000);
    EXPECT_EQ(test::total_akun(conn(), "04.1201").saldo1, 70000);
    EXPECT_EQ(test::total_akun(conn(), "02.1101").saldo1, 0);

    // Only the 5 March voucher falls on or before 10 March, hence 1.
    EXPECT_EQ(rekap_voucher_kas(conn(), QDate(2024, 3, 10)), 1);
    // Counts the lines of the shared number on one day, which tells the two vouchers apart.
    const auto baris_hari = [&](const char* hari) {
        return conn().scalar("SELECT COUNT(*) FROM dkasbank WHERE nomor = ? AND tanggal = ?", {awal.nomor, hari}).toInt();
    };
    // The roll-up removed the lines of the day it covered and left those of the same number on the
    // later day.
    EXPECT_EQ(baris_hari("2024-03-05"), 0);
    EXPECT_EQ(baris_hari("2024-03-20"), 1);
}

// The counter past 99999 draws 00001 again, which a voucher of 20 March
// already carries (1,000 of fees): a 4,000 deposit of that day gets 00002,
// and reversing it takes out 4,000 (cash 505,000 to 501,000), where the
// number 00001 reversed both (5,000, cash 500,000, the fees 0). A day whose
// every number of the prefix is taken refuses before anything is written.
TEST_F(DaftarVoucherTest, ANumberDrawnPastTheWrapSkipsThoseItsDayCarries) {
    test::Jurnal(conn(), "GL-AWAL", {2024, 3, 1}).debet("01.1101", 500000).kredit("03.1101", 500000).catat();
    // Starts from a known counter, so the first voucher surely takes 00001.
    conn().execute("UPDATE hitung SET KM = 0 WHERE user_id = '01'");
    const auto awal = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 1000}}, QDate(2024, 3, 20));
    ASSERT_TRUE(awal.nomor.endsWith("00001"));
    // The next draw wraps to 00001, the number `awal` holds on this same day.
    conn().execute("UPDATE hitung SET KM = 99999 WHERE user_id = '01'");
    const auto baru = simpan(JenisVoucher::KasMasuk, {{"02.1101", "", 4000}}, QDate(2024, 3, 20));
    // chopped(5) cuts off the five counter digits and leaves the prefix, so the check holds
    // whatever the prefix is.
    EXPECT_EQ(baru.nomor, awal.nomor.chopped(5) + "00002");
    // The counter keeps the number really given, 2, and not the taken 1 it first drew, so the next
    // voucher goes on from there.
    EXPECT_EQ(hitung("KM"), 2);
    // 500,000 + 1,000 + 4,000.
    EXPECT_EQ(test::total_akun(conn(), "01.1101").saldo1, 505000);

    jurnal_balik(conn(), Buku::Kas, baru.nomor, baru.tanggal, QDate(2024, 3, 20));
    // 505,000 - 4,000: the fees of 1,000 under number 00001 are untouched.
    EXPECT_EQ(test::total_akun(conn(), "01.1101").saldo1, 501000);
    EXPECT_EQ(test::total_akun(conn(), "04.1201").saldo1, 1000);
    EXPECT_EQ(test::total_akun(conn(), "02.1101").saldo1, 0);

    // Every number of the prefix on 21 March: 00001 to 99999.
    conn().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
                   "INSERT INTO hkasbank (nomor, tanggal, debet, kredit, tipe, perkiraan, deskripsi) "
                   "SELECT CAST(? AS TEXT) || SUBSTR(CAST(100000 + i AS TEXT), 2), '2024-03-21', 0, 0, 'i', '01.1101', 'Kas' "
                   "FROM n",
                   {awal.nomor.chopped(5)});
    // Counted after the day has been filled, so the comparisons below measure the refused save
    // alone.
    const int kepala = rows("hkasbank");
    const qint64 km = hitung("KM"), gl = hitung("GL");
    // The search for a free number has to end once it has tried them all, with a text that names
    // the prefix and the day.
    EXPECT_EQ(test::teks_tolak([&] { simpan(JenisVoucher::KasMasuk, {{"02.1101", "", 4000}}, QDate(2024, 3, 21)); }),
              "Nomor " + awal.nomor.chopped(5) + " untuk tanggal 21/03/2024 sudah habis terpakai, data tidak bisa disimpan !");
    EXPECT_EQ(rows("hkasbank"), kepala);
    // Unchanged counters show that the refusal used up no voucher or journal number.
    EXPECT_EQ(hitung("KM"), km);
    EXPECT_EQ(hitung("GL"), gl);
    // The refusal must release the save lock too; the save that follows needs it.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    // Another day has them all: the next after the reversal's 00003.
    EXPECT_EQ(simpan(JenisVoucher::KasMasuk, {{"02.1101", "", 4000}}, QDate(2024, 3, 22)).nomor, awal.nomor.chopped(5) + "00004");
}

// A voucher's header and lines are found by its number and day together: an
// older database loses the indexes by number alone, which those begin with,
// and the file's planner takes them, not a walk of the day's vouchers.
TEST_F(DaftarVoucherTest, AnOlderDatabaseFindsAVoucherByNumberAndDay) {
    // Rebuilds the older layout by swapping the index on number and day for one on number alone.
    // One arg() call fills every %1 in the text, so the table name goes in at both places.
    for (const char* tabel : {"hkasbank", "hbank", "dkasbank"}) {
        conn().exec(QString("DROP INDEX %1_nomor_tanggal").arg(tabel));
        conn().exec(QString("CREATE INDEX %1_nomor ON %1 (nomor)").arg(tabel));
    }
    // The stored version decides which upgrade steps apply() runs, so it is set back; with the
    // current version the old indexes would stay.
    conn().engine().setUserVersion(531);
    db::Schema::global().apply(conn());
    for (const char* tabel : {"hkasbank", "hbank", "dkasbank"}) {
        // Both halves matter: the new index must exist and the old one must be gone, or the
        // planner could still pick the narrower one.
        EXPECT_FALSE(test::ada_indeks(conn(), QString("%1_nomor").arg(tabel))) << tabel;
        EXPECT_TRUE(test::ada_indeks(conn(), QString("%1_nomor_tanggal").arg(tabel))) << tabel;
    }
    EXPECT_EQ(conn().engine().userVersion(), db::Schema::global().version());
    // EXPLAIN QUERY PLAN is SQLite syntax, so on the server engine the test ends with the index
    // checks.
    if (test::server_engine()) return;
    for (const char* tabel : {"hkasbank", "hbank", "dkasbank"}) {
        // Asks for the plan without running the query, so the number given need not exist. The
        // plan's detail text names the index it uses.
        db::Query q = conn().query(QString("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE nomor = ? AND tanggal = ? ORDER BY id")
                                       .arg(tabel),
                                   {"KM03240100001", "2024-03-10"});
        QStringList rencana;
        while (q.next()) rencana << q.text("detail");
        EXPECT_TRUE(rencana.join(" ").contains(QString("%1_nomor_tanggal").arg(tabel))) << rencana.join(" | ").toStdString();
    }
}

TEST_F(DaftarVoucherTest, ListAndSearchFindByDateRangeNumberOrDescription) {
    // Numbers used below: this voucher is KM...00001, the cash-out one shares its counter and is
    // KK...00002, and the bank one starts its own at BM...00001.
    simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 1000}}, QDate(2024, 3, 1));
    Voucher v;
    v.jenis = JenisVoucher::KasKeluar;
    v.tanggal = QDate(2024, 3, 20);
    v.no_ref = "-";
    // The percent sign and the quotes are there for the search cases below.
    v.keterangan = "Bayar 100% listrik 'kantor'";
    v.baris = {{"06.1201", "", 900}};
    simpan_voucher(conn(), v);
    simpan(JenisVoucher::BankMasuk, {{"02.1101", "", 5}}, QDate(2024, 3, 20));

    auto nomor = [](const std::vector<KepalaDaftar>& r) {
        QStringList out;
        for (const auto& k : r) out << k.nomor;
        return out;
    };
    // Both ends of the range count: 1 March is found from 1 March on, while the voucher of 20
    // March stays out until the range ends on its day.
    EXPECT_EQ(nomor(daftar_voucher(conn(), Buku::Kas, QDate(2024, 3, 1), QDate(2024, 3, 19))),
              QStringList({"KM03240100001"}));
    EXPECT_EQ(nomor(daftar_voucher(conn(), Buku::Kas, QDate(2024, 3, 1), QDate(2024, 3, 20))),
              QStringList({"KM03240100001", "KK03240100002"}));
    // A range of a single day works, and the cash voucher of the same day stays out of the bank's
    // list.
    EXPECT_EQ(nomor(daftar_voucher(conn(), Buku::Bank, QDate(2024, 3, 20), QDate(2024, 3, 20))),
              QStringList({"BM03240100001"}));
    const auto r = daftar_voucher(conn(), Buku::Kas, QDate(2024, 3, 20), QDate(2024, 3, 20));
    ASSERT_EQ(r.size(), 1u);
    // Cash out fills the credit side and leaves the debit at 0.
    EXPECT_EQ(r[0].kredit, 900);
    EXPECT_EQ(r[0].debet, 0);

    struct Cari {
        const char* teks;
        QStringList hasil;
    };
    // Spaces around the text and its case are ignored, and quotes are matched as plain characters.
    // "%" is a wildcard, so "100%" also finds the KM voucher, whose number contains 100 although
    // its description does not. "BM" finds nothing because the search keeps to the cash book.
    for (const Cari& c : {Cari{"  kk0324 ", {"KK03240100002"}},
                          Cari{"'kantor'", {"KK03240100002"}},
                          Cari{"%", {"KM03240100001", "KK03240100002"}},
                          Cari{"100%", {"KM03240100001", "KK03240100002"}},
                          Cari{"BM", {}},
                          Cari{"belanja", {"KM03240100001"}}})
        EXPECT_EQ(nomor(cari_voucher(conn(), Buku::Kas, c.teks)), c.hasil) << c.teks;
}

// The form, offscreen: the questions of the reversal and the date they choose.
TEST_F(DaftarVoucherTest, FormAsksBothQuestionsAndTheDateAnswerChoosesTheDay) {
    // Fixes today at 25 March, away from the voucher's 10 March, so the two possible reversal days
    // can be told apart.
    core::set_jam(QDateTime(QDate(2024, 3, 25), QTime(9, 0)));
    const auto asli = simpan(JenisVoucher::KasKeluar, {{"06.1201", "", 40000}});
    // `sama` is the answer to the second question: Yes reverses on the voucher's own day, No on
    // today's.
    for (bool sama : {true, false}) {
        DKasBank f;
        f.DTPicker1->setDate(QDate(2024, 3, 1));
        f.tampilkan();
        // In the second round the list may also hold the first round's reversal; row 0 must still
        // be the original voucher, which the check on its number confirms.
        f.pilih(0);
        ASSERT_TRUE(f.terpilih());
        EXPECT_EQ(f.terpilih()->nomor, asli.nomor);
        EXPECT_EQ(f.txttotal1->text(), "40.000,00");
        EXPECT_TRUE(f.Command1->isEnabled());
        prompter_.clear();
        // In order: reverse it, on the voucher's day or not, and no validation print. They must
        // match the order in which the form asks.
        prompter_.answers = {true, sama, false};
        f.jurnalBalik();
        // Three questions and one message: the message at index 2 is logged with the questions but
        // takes no answer from the queue.
        ASSERT_EQ(prompter_.shown.size(), 4u);
        EXPECT_EQ(prompter_.shown[0].text, "Anda yakin ingin menjurnal balik Transaksi No : " + asli.nomor +
                                               " tanggal 10/03/2024 ?");
        EXPECT_EQ(prompter_.shown[2].text, "  Jurnal Balik Selesai!");
        EXPECT_EQ(prompter_.shown[3].text, "Anda ingin mencetak Validasi ?");
        // Switched off afterwards, so a second click cannot reverse the same voucher again without
        // a new choice.
        EXPECT_FALSE(f.Command1->isEnabled());
        // The highest id is the header written last, the reversal of this round.
        const QString tanggal =
            conn().scalar("SELECT tanggal FROM hkasbank ORDER BY id DESC LIMIT 1").toString();
        EXPECT_EQ(tanggal, sama ? "2024-03-10" : "2024-03-25");
        // Header and journal must carry the same day.
        EXPECT_EQ(conn().scalar("SELECT tanggal FROM hjurnal ORDER BY id DESC LIMIT 1").toString(), tanggal);
    }
    // No to the first question writes nothing.
    const int sebelum = rows("hkasbank");
    DKasBank f;
    f.Text4->setText(asli.nomor);
    f.cari();
    f.pilih(0);
    // One answer is enough: a further question would get the default Yes, so an unchanged row
    // count shows that the form stopped at the No.
    prompter_.answers = {false};
    f.jurnalBalik();
    EXPECT_EQ(rows("hkasbank"), sebelum);

    // No hit keeps the list as it was.
    const int tampil = f.ListView1->model()->rowCount();
    // Empties the log, so the text checked below comes from this search.
    prompter_.clear();
    f.Text4->setText("tidak ada");
    f.cari();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(f.ListView1->model()->rowCount(), tampil);
}

TEST_F(DaftarVoucherTest, ListSortsAmountsAndDatesByValue) {
    // Values whose order as text is wrong: by text, "10,00" and "100,00" come before "9,00", and
    // 10/01 sorts after 01/03. Saved in an order that fits neither sort, so the list cannot pass
    // by standing still.
    simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 10}}, QDate(2024, 2, 9));
    simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 9}}, QDate(2024, 1, 10));
    simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 100}}, QDate(2024, 3, 1));
    DKasBank f;
    f.DTPicker1->setDate(QDate(2024, 1, 1));
    f.tampilkan();
    // Reads a column through the view's model, top to bottom as displayed, so the sorting is part
    // of what is compared.
    auto kolom = [&](int k) {
        QStringList out;
        for (int r = 0; r < f.ListView1->model()->rowCount(); ++r) out << f.ListView1->model()->index(r, k).data().toString();
        return out;
    };
    f.ListView1->sortByColumn(4, Qt::AscendingOrder);
    EXPECT_EQ(kolom(4), QStringList({"9,00", "10,00", "100,00"}));
    // Latest first by date: 1 March, 9 February, 10 January. By text it would be the exact
    // reverse.
    f.ListView1->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(kolom(1), QStringList({"01/03/2024", "09/02/2024", "10/01/2024"}));
    // The chosen row is the one shown, whatever the order.
    f.pilih(0);
    ASSERT_TRUE(f.terpilih());
    // Row 0 is now the voucher saved last, so the choice has to follow the sorted rows and not the
    // order in which they were loaded.
    EXPECT_EQ(f.terpilih()->tanggal, "2024-03-01");
}

}  // namespace
}  // namespace daftar_voucher_test
