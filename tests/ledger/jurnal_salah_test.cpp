// The ledger's self-checks against cases worked by hand: journals just inside
// and just outside the tolerance, a large journal that single precision would
// misjudge, cards off by 1 and by 1.01, empty cards, the scratch rows of each
// user, and journal lines without a header.
#include "core/simpan.h"
#include "ledger/jurnal_salah.h"
#include "ledger/jurnalsalah_form.h"
#include "ui/daftar_model.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include "support/fixture.h"

namespace jurnal_salah_test {
namespace {

using namespace ledger;

class JurnalSalahTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        for (const char* t : {"hjurnal", "djurnal", "pemasok", "hutang", "pelanggan", "piutang"})
            conn().execute(QStringLiteral("DELETE FROM %1").arg(t));
    }
    void jurnal(const QString& nomor, const QString& tanggal, double debet, double kredit,
                const QString& tanggal_baris = {}) {
        conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan) VALUES (?, ?, 'R', 'ket')",
                       {nomor, tanggal});
        const QString t = tanggal_baris.isEmpty() ? tanggal : tanggal_baris;
        conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES (?, ?, '01', ?, 0)",
                       {nomor, t, debet});
        conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES (?, ?, '02', 0, ?)",
                       {nomor, t, kredit});
    }
    int rows(const char* tabel, const char* user) {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE user_id = ?").arg(tabel), {user}).toInt();
    }
    void penabung(const QString& kode, double tabungan) {
        conn().execute("INSERT INTO pemasok (kode, nama, tabungan, batas_kredit) VALUES (?, 'N', ?, 0)", {kode, tabungan});
    }
    void kartu(const QString& kode, const QVariant& debet, const QVariant& kredit, double sisa) {
        conn().execute("INSERT INTO hutang (kode_pemasok, tanggal, debet, kredit, sisa) VALUES (?, '2024-03-01', ?, ?, ?)",
                       {kode, debet, kredit, sisa});
    }
};

TEST_F(JurnalSalahTest, JournalsOffByMoreThanTenAreListed) {
    jurnal("GL1", "2024-03-01", 1000, 990);        // exactly 10: balanced enough
    jurnal("GL2", "2024-03-02", 1000, 1010.5);     // 10.5 the other way
    jurnal("GL3", "2024-03-03", 100000011, 100000000);  // single precision sees 8
    jurnal("GL4", "2024-03-04", 500, 0, "2024-04-01");  // its lines lie after the period
    jurnal("GL5", "2024-04-02", 500, 0);                // after the period
    const auto j = cek_jurnal_tidak_balance(conn(), {2024, 3, 1}, {2024, 3, 31});
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].nomor, "GL2");
    EXPECT_DOUBLE_EQ(j[0].selisih, -10.5);
    EXPECT_EQ(j[0].tanggal, QDate(2024, 3, 2));
    EXPECT_EQ(j[1].nomor, "GL3");
    EXPECT_DOUBLE_EQ(j[1].selisih, 11);
    EXPECT_EQ(baca_jurnal_salah(conn()).size(), 2u);

    // Another user's check leaves these rows; a period ending before its
    // start lists nothing.
    masuk("02");
    EXPECT_TRUE(cek_jurnal_tidak_balance(conn(), {2024, 3, 31}, {2024, 3, 1}).empty());
    EXPECT_EQ(rows("jurnalsalah", "01"), 2);
    EXPECT_EQ(rows("jurnalsalah", "02"), 0);
    EXPECT_EQ(cek_jurnal_tidak_balance(conn(), {2024, 4, 1}, {2024, 4, 30}).size(), 1u);
    EXPECT_EQ(rows("jurnalsalah", "01"), 2);
}

TEST_F(JurnalSalahTest, LinesWithoutAHeader) {
    jurnal("GL1", "2024-03-01", 5, 5);
    EXPECT_FALSE(cari_baris_tanpa_header(conn()).has_value());
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) VALUES ('GL9', '2024-03-01', '01', 1), "
                   "('GL7''X', '2024-03-01', '01', 1)");
    EXPECT_EQ(cari_baris_tanpa_header(conn()).value_or(""), "GL7'X");
}

// Numbers repeat (the counter runs from 00001 again after 99999): GL1 of
// 5 March is 10,000 short on the credit side, GL1 of 20 March balances at
// 40,000. Each header counts its own day's lines: only 5 March is listed,
// 10,000 off (both, 140,000 against 130,000, if each counted every line of
// the number). A GL1 line of 25 March has no header of its own.
TEST_F(JurnalSalahTest, EachJournalIsItsNumberOnItsDay) {
    jurnal("GL1", "2024-03-05", 100000, 90000);
    jurnal("GL1", "2024-03-20", 40000, 40000);
    const auto j = cek_jurnal_tidak_balance(conn(), {2024, 3, 1}, {2024, 3, 31});
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].tanggal, QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(j[0].selisih, 10000);
    EXPECT_FALSE(cari_baris_tanpa_header(conn()).has_value());
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) VALUES ('GL1', '2024-03-25', '01', 1)");
    EXPECT_EQ(cari_baris_tanpa_header(conn()).value_or(""), "GL1");
}

TEST_F(JurnalSalahTest, SavingsCardsAgainstTheirLines) {
    penabung("A'1", 0);  // a quote in a code is only text
    kartu("A'1", 0, 1000, 1000);
    kartu("A'1", 200, 0, 801);      // 800 summed, 1 off: not listed
    penabung("A2", 0);
    kartu("A2", 0, 1000, 1000);
    kartu("A2", QVariant(), 500, 1501.01);  // an empty amount counts as 0; 1.01 off
    penabung("A3", 250);            // empty card with a balance
    penabung("A4", 0);              // empty card, no balance
    const HasilCekKartu h = cek_kartu(conn(), JenisKartu::Simpanan, false);
    ASSERT_EQ(h.kartu.size(), 2u);
    EXPECT_EQ(h.kartu[0].kode, "A2");
    EXPECT_DOUBLE_EQ(h.kartu[0].saldo_kartu, 1500);
    EXPECT_DOUBLE_EQ(h.kartu[0].saldo_akun, 1501.01);
    EXPECT_DOUBLE_EQ(h.kartu[0].selisih, 1.01);
    EXPECT_EQ(h.kartu[1].kode, "A3");
    EXPECT_DOUBLE_EQ(h.kartu[1].saldo_kartu, 0);
    EXPECT_DOUBLE_EQ(h.kartu[1].saldo_akun, 250);
    EXPECT_DOUBLE_EQ(h.kartu[1].selisih, -250);
    EXPECT_DOUBLE_EQ(h.total_selisih, -248.99);
    EXPECT_EQ(rows("temp_report", "01"), 2);
    EXPECT_EQ(conn().scalar("SELECT n3 FROM temp_report WHERE T1 = 'A3'").toDouble(), -250);
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'A2'").toDouble(), 0);

    // With the hidden tick every account with lines takes its summed balance.
    cek_kartu(conn(), JenisKartu::Simpanan, true);
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'A''1'").toDouble(), 800);
    EXPECT_EQ(conn().scalar("SELECT batas_kredit FROM pemasok WHERE kode = 'A2'").toDouble(), 1500);
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'A3'").toDouble(), 250);
}

TEST_F(JurnalSalahTest, LoanCardsAndTheLastLinesDate) {
    conn().execute("INSERT INTO pelanggan (kode, nama, pinjaman, tanggal) VALUES ('P1', 'N', 0, '2024-01-01'), "
                   "('P2', 'N', 1000000, '2024-01-01')");
    conn().execute("INSERT INTO piutang (kode_pelanggan, tanggal, debet, kredit, sisa) VALUES "
                   "('P1', '2024-01-05', 1000000, 0, 1000000), ('P1', '2024-02-05', 0, 100000, 898000)");
    const HasilCekKartu h = cek_kartu(conn(), JenisKartu::Pinjaman, false);
    ASSERT_EQ(h.kartu.size(), 2u);
    EXPECT_DOUBLE_EQ(h.kartu[0].saldo_kartu, 900000);
    EXPECT_DOUBLE_EQ(h.kartu[0].selisih, -2000);
    EXPECT_DOUBLE_EQ(h.kartu[1].selisih, -1000000);
    cek_kartu(conn(), JenisKartu::Pinjaman, true);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM pelanggan WHERE kode = 'P1'").toString(), "2024-02-05");
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM pelanggan WHERE kode = 'P2'").toString(), "2024-01-01");
}

TEST_F(JurnalSalahTest, TheTickWaitsForTheSaveLock) {
    penabung("A1", 5);
    kartu("A1", 0, 1000, 1000);
    core::ambil_kunci_simpan(*test::buka_lagi(conn()));
    EXPECT_ANY_THROW(cek_kartu(conn(), JenisKartu::Simpanan, true));
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'A1'").toDouble(), 5);
}

TEST_F(JurnalSalahTest, TheFormChecksListsAndRecomputesOnlyWhatItListed) {
    JurnalSalah f;
    EXPECT_EQ(f.windowTitle(), "Mencari Data Tidak Balance");
    EXPECT_TRUE(f.Command6->isHidden());
    EXPECT_TRUE(f.Command4->isHidden());
    EXPECT_FALSE(f.CmdCetak1->isEnabled());

    jurnal("GL2", "2024-03-02", 1000, 1010.5);
    f.DTPicker1->setDate({2024, 3, 1});
    f.DTPicker2->setDate({2024, 3, 31});
    f.Command1->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_TRUE(f.CmdCetak1->isEnabled());
    EXPECT_EQ(f.flexgrid->model()->rowCount(), 1);
    EXPECT_EQ(f.flexgrid->model()->index(0, 5).data().toString(), "-10,50");

    // The hidden recompute: nothing listed yet, nothing done.
    penabung("A2", 0);
    kartu("A2", 0, 1000, 1000);
    kartu("A2", 0, 500, 1501.01);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(f.Label8, &dbl);
    EXPECT_FALSE(f.Command4->isHidden());
    EXPECT_FALSE(f.Command4->isEnabled());
    f.hitungUlang(JenisKartu::Simpanan);
    EXPECT_EQ(conn().scalar("SELECT sisa FROM hutang ORDER BY id DESC LIMIT 1").toDouble(), 1501.01);

    f.Command2->click();
    EXPECT_EQ(f.flexgrid2->model()->rowCount(), 1);
    EXPECT_EQ(f.Txtsimp->text(), "1,01");
    ASSERT_TRUE(f.Command4->isEnabled());
    f.Command4->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text,
              " hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu simpanan ini sudah benar !");
    EXPECT_EQ(conn().scalar("SELECT sisa FROM hutang ORDER BY id DESC LIMIT 1").toDouble(), 1500);
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'A2'").toDouble(), 1500);
}

}  // namespace
}  // namespace jurnal_salah_test
