// Books carried over from the old program hold their dates with a time of
// day ("2024-03-05 00:00:00"), while the program writes and matches bare
// days: a journal's header and lines, the ledger card, the lines view, the
// deletion for re-entry, the unbalanced-journal check and every range ending
// on a day. Opened by this version, such a book is upgraded to the bare day
// once, and the manual journal's edit writes it on every line.
#include "db/connection.h"
#include "db/schema.h"
#include "db/tanggal_tersimpan.h"
#include "ledger/daftar_jurnal.h"
#include "ledger/jurnal_manual.h"
#include "ledger/jurnal_salah.h"
#include "reports/bbantu.h"
#include "shu/hitung_shu.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace tanggal_bawaan_test {
namespace {

class TanggalBawaan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .laba("03.900");
    }
    // The journal as the old program left it: cash 100,000 received into
    // savings on 5 March, its header and lines dated with a time of day.
    void jurnal_bawaan(const QString& tanggal_header, const QString& tanggal_baris) {
        test::Jurnal(conn(), kNomor, {2024, 3, 5}).debet("01.100", 100000).kredit("02.100", 100000).catat();
        conn().execute("UPDATE hjurnal SET tanggal = ? WHERE nomor = ?", {tanggal_header, kNomor});
        conn().execute("UPDATE djurnal SET tanggal = ? WHERE nomor = ?", {tanggal_baris, kNomor});
    }
    // Opened by this version: the book was written before its dates took one form.
    void naik_versi() {
        conn().engine().setUserVersion(db::kVersiTanggalHari - 1);
        db::Schema::global().apply(conn());
        ASSERT_EQ(conn().engine().userVersion(), db::Schema::global().version());
    }
    QStringList tanggal_baris() {
        QStringList out;
        auto q = conn().query("SELECT tanggal FROM djurnal WHERE nomor = ? ORDER BY id", {kNomor});
        while (q.next()) out << q.text(0);
        return out;
    }
    // The journal corrected from 100,000 to 90,000 on both lines.
    void koreksi(const QString& tanggal_header) {
        auto j = ledger::baca_jurnal(conn(), kNomor, tanggal_header);
        ASSERT_TRUE(j);
        ASSERT_EQ(j->baris.size(), 2u);
        j->baris[0].debet = 90000;
        j->baris[1].kredit = 90000;
        ledger::update_jurnal(conn(), *j);
    }
    // The ledger card of cash in March: one row, the corrected 90,000, and
    // its journal's two lines beside it.
    void cek_kartu_kas() {
        const reports::KartuBukuBantu k = reports::isi_data(conn(), "01.100", {2024, 3, 1}, {2024, 3, 31});
        ASSERT_EQ(k.baris.size(), 1u);
        EXPECT_EQ(k.baris[0][0].toString(), kNomor);
        EXPECT_EQ(k.baris[0][4].toDouble(), 90000);
        EXPECT_EQ(k.debet, 9000000);  // cents
        const reports::DetailJurnal d = reports::detail_jurnal(conn(), kNomor, "2024-03-05");
        EXPECT_EQ(d.baris.size(), 2u);
        EXPECT_EQ(d.debet, 90000);
        EXPECT_EQ(d.kredit, 90000);
    }
    static inline const QString kNomor = QStringLiteral("GL0324010001");
};

// Cash starts at 0. The edit takes 10,000 off each side: cash debit total
// 100,000 - 10,000 = 90,000. "Hapus" takes the lines' 90,000 back out (cash
// 0) and deletes both; the re-entry writes 90,000 again under the header:
// cash 90,000, two lines, all on the bare day.
TEST_F(TanggalBawaan, ACarriedOverJournalIsCorrectedSeenDeletedAndReentered) {
    jurnal_bawaan("2024-03-05 00:00:00", "2024-03-05 00:00:00");
    naik_versi();
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM hjurnal WHERE nomor = ?", {kNomor}).toString(), "2024-03-05");

    koreksi("2024-03-05");
    EXPECT_EQ(test::total_akun(conn(), "01.100").debet1, 90000);
    EXPECT_EQ(test::total_akun(conn(), "02.100").kredit1, 90000);
    cek_kartu_kas();

    const auto lines = ledger::baris_jurnal(conn(), kNomor, "2024-03-05");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].perkiraan, "01.100");
    EXPECT_EQ(lines[0].debet, 90000);
    EXPECT_EQ(lines[1].kredit, 90000);

    ledger::hapus_baris_jurnal(conn(), kNomor, "2024-03-05");
    EXPECT_TRUE(tanggal_baris().isEmpty());
    EXPECT_EQ(test::total_akun(conn(), "01.100").debet1, 0);

    auto j = ledger::baca_jurnal(conn(), kNomor, "2024-03-05");
    ASSERT_TRUE(j);
    j->baris = {{0, "01.100", "Kas", 90000, 0}, {0, "02.100", "Simpanan", 0, 90000}};
    ledger::simpan_isi_ulang(conn(), *j);
    EXPECT_EQ(test::total_akun(conn(), "01.100").debet1, 90000);
    EXPECT_EQ(test::total_akun(conn(), "01.100").saldo1, 90000);
    EXPECT_EQ(tanggal_baris(), QStringList({"2024-03-05", "2024-03-05"}));
    cek_kartu_kas();
}

// A book the edit of an earlier build already touched: the header on the
// bare day, its lines still with their time. Without the upgrade, the edit
// itself writes the day on the lines it corrects.
TEST_F(TanggalBawaan, TheEditWritesTheBareDayOnEveryLine) {
    jurnal_bawaan("2024-03-05 00:00:00", "2024-03-05 00:00:00");
    koreksi("2024-03-05 00:00:00");
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM hjurnal WHERE nomor = ?", {kNomor}).toString(), "2024-03-05");
    EXPECT_EQ(tanggal_baris(), QStringList({"2024-03-05", "2024-03-05"}));
    EXPECT_EQ(test::total_akun(conn(), "01.100").debet1, 90000);
    cek_kartu_kas();
}

// The state the earlier edit left, unbalanced: header on the bare day, lines
// with a time, 100,000 debit against 60,000 credit. Upgraded, the check finds
// its lines and flags it: 100,000 - 60,000 = 40,000.
TEST_F(TanggalBawaan, TheUnbalancedCheckFindsTheLinesOfAnUpgradedJournal) {
    test::Jurnal(conn(), kNomor, {2024, 3, 5}).debet("01.100", 100000).kredit("02.100", 60000).satu_sisi().catat();
    conn().execute("UPDATE djurnal SET tanggal = '2024-03-05 00:00:00' WHERE nomor = ?", {kNomor});
    naik_versi();
    const auto j = ledger::cek_jurnal_tidak_balance(conn(), {2024, 3, 1}, {2024, 3, 31});
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].nomor, kNomor);
    EXPECT_EQ(j[0].selisih, 40000);
}

// The surplus's loan pool over 2024: interest of 20,000 paid on 1 June and
// 30,000 on 31 December, the latter carried over as "2024-12-31 10:00:00".
// Both count: T = 50,000, and P-01 takes the whole pool of 250,000.
TEST_F(TanggalBawaan, ARangeEndingOnADayTakesInItsCarriedOverRows) {
    conn().execute("INSERT INTO jenistran (kode, keterangan, perkiraan, tipe, shu) VALUES "
                   "('ANG', 'ANGSURAN', '01.100', 'Pinjaman', 'y')");
    test::Pinjaman(conn(), "P-01").nama("P-01").simpan();
    test::KartuPinjaman(conn(), "P-01").tanggal("2024-06-01").kredit(120000).bunga(20000).set("keterangan", "ANGSURAN").simpan();
    test::KartuPinjaman(conn(), "P-01").tanggal("2024-12-31 10:00:00").kredit(130000).bunga(30000).set("keterangan", "ANGSURAN").simpan();
    naik_versi();
    const shu::HasilPinjaman h = shu::hitung_shu_pinjaman(conn(), {2024, 1, 1}, {2024, 12, 31}, 250000);
    EXPECT_EQ(h.total_bunga, 50000);
    EXPECT_EQ(h.jumlah_baris, 2);
    EXPECT_EQ(conn().scalar("SELECT shu FROM pelanggan WHERE kode = 'P-01'").toDouble(), 250000);
}

}  // namespace
}  // namespace tanggal_bawaan_test
