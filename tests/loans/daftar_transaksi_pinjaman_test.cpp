// The loan transaction list's logic without a window: the lines of a range or
// a search, the line picked by its row id, and the reversal against figures
// worked by hand from the rules: the desk posts a transaction, the reversal
// takes it back, and the loan, the card, the journal, the chart's totals, the
// savings side and the counters say so.
#include "loans/daftar_transaksi_pinjaman.h"

#include "core/error.h"
#include "core/simpan.h"
#include "loans/angsuran.h"
#include "loans/daftar_pinjaman.h"
#include "loans/kartu_pinjaman.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "meja_pinjaman.h"
#include "savings/daftar_penabung.h"
#include "savings/simpanan.h"
#include "savings/transaksi_simpanan.h"

namespace daftar_transaksi_pinjaman_test {
namespace {

using test::TotalAkun;

class DaftarTransaksiPinjamanTest : public test::MejaPinjamanTest {
protected:
    // The desk's save of one transaction, dated 16 March unless told; the card line's id.
    loans::HasilSimpanPinjaman desk(const QString& kode, const QString& sandi, double pokok, double bunga,
                                    const QDate& hari = QDate(2024, 3, 16)) {
        return simpan_meja(kode, sandi, pokok, bunga, hari);
    }
    loans::HasilBalikPinjaman balik(qint64 id, const QDate& tanggal = QDate(2024, 3, 16)) {
        return loans::jurnal_balik_pinjaman(conn(), id, tanggal, {[] { return true; }, [] { return true; }});
    }
    QString ditolak(qint64 id, const QDate& tanggal = QDate(2024, 3, 16)) {
        try {
            balik(id, tanggal);
        } catch (const core::UserError& e) {
            return e.text();
        }
        return "(saved)";
    }
    std::map<QString, TotalAkun> totals() { return test::total_semua(conn()); }
    // A batch line or a hand-made one, straight into the table.
    qint64 baris(const QString& kode, const QString& nomor, const QString& tanggal, const QString& keterangan,
                 double debet, double kredit, double pokok, double bunga) {
        return test::tulis_baris(conn(), "piutang",
                                 {{"nomor", nomor}, {"tanggal", tanggal}, {"kode_pelanggan", kode},
                                  {"nama_pelanggan", "Budi Santoso"}, {"no_ref", "-"}, {"keterangan", keterangan},
                                  {"debet", debet}, {"kredit", kredit}, {"sisa", 0}, {"pokok", pokok}, {"bunga", bunga},
                                  {"ke", 1}, {"Status", "b"}, {"cetak", "b"}, {"nomor_jurnal", "-"}});
    }
};

struct Kasus {
    const char* apa;
    QVariantMap awal;
    const char* sandi;
    double pokok, bunga;
    bool split;
    QDate hari;  // the reversal's date
    // The loan after the reversal.
    double pinjaman, totalbunga, tbunga, ke, bungaterbayar;
    QString tanggal;
    // The reversal's card line.
    double debet, kredit, sisa;
    bool no_ref_nomor;  // its reference is the reversed line's number (else its reference)
    QStringList jurnal;
};

TEST_F(DaftarTransaksiPinjamanTest, EachReversalTakesBackTheLoanTheCardTheJournalAndTheSavingsSide) {
    const QDate hari(2024, 3, 16);
    const Kasus kasus[] = {
        {"a disbursement of 10,000,000",
         {{"batas_kredit", 10000000}, {"pinjaman", 0}, {"tanggal", "2024-03-01"}}, "REALISASI", 10000000, 0, false, hari,
         0, 0, 0, 3, 0, "2024-03-01", -10000000, 0, 0, true, {"01.1201 -10000000/0", "01.1101 0/-10000000"}},
        {"a payment of 1,000,000 principal and 100,000 interest",
         {{"pinjaman", 5000000}, {"batas_kredit", 5000000}, {"totalbunga", 100000}}, "ANGSURAN", 1000000, 100000, false,
         hari, 5000000, 100000, 0, 3, 0, "2024-03-16", 0, -1100000, 5000000, false,
         {"01.1101 -1100000/0", "01.1201 0/-1000000", "01.1301 0/-100000"}},
        {"a code that lowered the instalment number: raised again", {}, "KOREKSI KE", 100, 0, false, hari, 5000, 0, 0, 3,
         0, "2024-03-16", 0, -100, 5000, false, {"01.1101 -100/0", "01.1201 0/-100"}},
        // The desk accrued 45 (45 days at 3 % on 1,000); its own date adds no day.
        {"revolving, reversed on its own date",
         {{"keterangan", "rc"}, {"pinjaman", 1000}, {"batas_kredit", 1000}, {"bunga", 3}, {"tanggal", "2024-01-31"}},
         "ANGSURAN", 100, 0, false, hari, 1000, 0, 45, 3, 0, "2024-03-16", 0, -100, 1000, false,
         {"01.1101 -100/0", "01.1206 0/-100"}},
        // Ten more days on the 900 outstanding: 900 x 3 % x 10 / 30 = 9.
        {"revolving, reversed on today's date ten days later",
         {{"keterangan", "rc"}, {"pinjaman", 1000}, {"batas_kredit", 1000}, {"bunga", 3}, {"tanggal", "2024-01-31"}},
         "ANGSURAN", 100, 0, false, QDate(2024, 3, 26), 1000, 0, 54, 3, 0, "2024-03-26", 0, -100, 1000, false,
         {"01.1101 -100/0", "01.1206 0/-100"}},
        // A draw accrues as a payment does: the desk's 45 on the 1,000 owed
        // before it; then ten days on the 1,500 owed until the reversal:
        // 1,500 x 3 % x 10 / 30 = 15, and the date moves to the reversal's.
        {"revolving, a draw reversed ten days later",
         {{"keterangan", "rc"}, {"pinjaman", 1000}, {"batas_kredit", 1500}, {"bunga", 3}, {"tanggal", "2024-01-31"}},
         "REALISASI", 500, 0, false, QDate(2024, 3, 26), 1000, 0, 60, 3, 0, "2024-03-26", -500, 0, 1000, true,
         {"01.1206 -500/0", "01.1101 0/-500"}},
        // 20 % of -50,000 is -10,000 back out of savings; income takes -40,000.
        {"an interest charge of 50,000 split 20 % into savings", {{"pinjaman", 5000000}, {"batas_kredit", 5000000}},
         "JASA", 0, 50000, true, hari, 5000000, 0, 0, 3, 0, "2024-03-01", -50000, 0, 5000000, true,
         {"01.1301 -50000/0", "02.1101 0/-10000", "04.1101 0/-40000"}},
        {"interest taken back with the split: the share returns to savings", {{"totalbunga", 100}}, "BALIK JASA", 0,
         100, true, hari, 5000, 100, 0, 3, 0, "2024-03-16", 0, -100, 5000, false,
         {"04.1101 -80/0", "01.1301 0/-100", "02.1101 -20/0"}},
    };
    int n = 0;
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.apa);
        const QString kode = QString("P-%1").arg(++n, 2, 10, QChar('0'));
        pinjaman(kode, k.awal);
        core::simpan_saklar(conn(), "split", k.split);
        const auto awal = totals();
        const double tabungan = savings::baca_rekening(conn(), "S-01")->tabungan;
        const double batas = *savings::baca_rekening(conn(), "S-01")->batas_kredit;
        const auto d = desk(kode, k.sandi, k.pokok, k.bunga);
        const loans::BarisPiutang asli = loans::baris_piutang(conn(), d.id_kartu);
        if (k.hari != hari) core::set_jam(QDateTime(k.hari, QTime(9, 0)));
        const auto h = balik(d.id_kartu, k.hari);
        core::set_jam(QDateTime(hari, QTime(9, 0)));
        ASSERT_TRUE(h.disimpan);

        EXPECT_EQ(kolom(kode, "pinjaman").toDouble(), k.pinjaman);
        EXPECT_EQ(kolom(kode, "totalbunga").toDouble(), k.totalbunga);
        EXPECT_EQ(kolom(kode, "tbunga").toDouble(), k.tbunga);
        EXPECT_EQ(kolom(kode, "ke").toDouble(), k.ke);
        EXPECT_EQ(kolom(kode, "bungaterbayar").toDouble(), k.bungaterbayar);
        EXPECT_EQ(kolom(kode, "tanggal").toString(), k.tanggal);
        EXPECT_EQ(kolom(kode, "Status").toString(), "p");

        const auto kartu = loans::kartu_pinjaman(conn(), kode);
        ASSERT_EQ(kartu.size(), 2u);
        const loans::BarisPiutang& b = kartu[1];
        EXPECT_EQ(b.id, h.id);
        EXPECT_EQ(b.nomor, h.nomor);
        EXPECT_NE(b.nomor, asli.nomor);
        EXPECT_EQ(b.debet, k.debet);
        EXPECT_EQ(b.kredit, k.kredit);
        EXPECT_EQ(b.sisa, k.sisa);
        EXPECT_EQ(b.pokok, -k.pokok);
        EXPECT_EQ(b.bunga, -k.bunga);
        EXPECT_EQ(b.ke, asli.ke);
        EXPECT_EQ(b.keterangan, k.sandi);
        EXPECT_EQ(b.no_ref, k.no_ref_nomor ? asli.nomor : QString("BKT-01"));
        EXPECT_EQ(b.tanggal, k.hari);
        EXPECT_EQ(b.jatuh_tempo, k.hari);
        EXPECT_EQ(b.nomor_jurnal, h.nomor_jurnal);
        EXPECT_EQ(b.cetak, "b");
        EXPECT_EQ(h.jumlah, -(k.pokok + k.bunga));

        EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal), k.jurnal);
        auto hj = conn().query("SELECT tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal WHERE nomor = ?",
                               {h.nomor_jurnal});
        ASSERT_TRUE(hj.next());
        EXPECT_EQ(hj.value(0).toString(), k.hari.toString(Qt::ISODate));
        EXPECT_EQ(hj.value(1).toString(), "pt");
        EXPECT_EQ(hj.value(2).toString(), "BKT-01");
        EXPECT_EQ(hj.value(3).toString(), "JB No: " + asli.nomor + " Pj No: " + kode);
        EXPECT_EQ(hj.value(4).toDouble(), -(k.pokok + k.bunga));
        // The desk's journal and its reversal leave every account as it was.
        EXPECT_EQ(totals(), awal);

        const auto s = savings::baca_rekening(conn(), "S-01");
        EXPECT_EQ(s->tabungan, tabungan) << "the share came back out, or none moved";
        EXPECT_EQ(*s->batas_kredit, batas);
        if (k.split) {
            EXPECT_FALSE(h.nomor_split.isEmpty());
            // A copy: the list the line comes from is gone at the end of the statement.
            const savings::BarisKartu sp = savings::kartu_simpanan(conn(), "S-01").back();
            EXPECT_EQ(sp.nomor, h.nomor_split);
            EXPECT_EQ(sp.keterangan, "SPLIT PENDAPATAN");
            const bool naik = QString(k.sandi) == "JASA";
            EXPECT_EQ(sp.kredit, naik ? -k.bunga / 5 : 0);
            EXPECT_EQ(sp.debet, naik ? 0 : -k.bunga / 5);
            EXPECT_EQ(sp.sisa, tabungan);
            EXPECT_EQ(sp.no_ref, "BKT-01");
            EXPECT_EQ(sp.nomor_jurnal, h.nomor_jurnal);
            EXPECT_EQ(sp.tanggal, k.hari);
        } else {
            EXPECT_TRUE(h.nomor_split.isEmpty());
        }
    }
    // One desk save and one reversal each; a PN per split, two splits each way.
    EXPECT_EQ(hitung("RN"), 2 * n);
    EXPECT_EQ(hitung("GL"), 2 * n);
    EXPECT_EQ(hitung("PN"), 4);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(DaftarTransaksiPinjamanTest, AReversalOfAReversalAppliesTheFirstAmountsAgainAndALineMayBeReversedTwice) {
    pinjaman("P-01", {{"pinjaman", 5000000}, {"batas_kredit", 5000000}, {"totalbunga", 100000}});
    const auto d = desk("P-01", "ANGSURAN", 1000000, 100000);
    const auto b1 = balik(d.id_kartu);
    const auto b2 = balik(b1.id);
    // The figures as after the desk's payment: 3,900,000 outstanding, no
    // billed interest, 100,000 paid, and the instalment number the payment
    // stepped to: 3 -> 4, back to 3, and 4 again.
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 3900000);
    EXPECT_EQ(kolom("P-01", "totalbunga").toDouble(), 0);
    EXPECT_EQ(kolom("P-01", "bungaterbayar").toDouble(), 100000);
    EXPECT_EQ(kolom("P-01", "ke").toDouble(), 4);
    const auto kartu = loans::kartu_pinjaman(conn(), "P-01");
    ASSERT_EQ(kartu.size(), 3u);
    EXPECT_EQ(kartu[2].kredit, 1100000);
    EXPECT_EQ(kartu[2].pokok, 1000000);
    EXPECT_EQ(kartu[2].sisa, 3900000);
    EXPECT_EQ(test::ringkas(conn(), b2.nomor_jurnal),
              QStringList({"01.1101 1100000/0", "01.1201 0/1000000", "01.1301 0/100000"}));
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal WHERE nomor = ?", {b2.nomor_jurnal}).toString(),
              "JB No: " + b1.nomor + " Pj No: P-01");

    balik(d.id_kartu);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 5000000) << "the first line reversed a second time";
    EXPECT_EQ(loans::kartu_pinjaman(conn(), "P-01").size(), 4u);
}

// 50,000 charged with a 20 % share: 10,000 into V1 (V1 0 -> 10,000, income
// 40,000). Whatever changes before the reversal, it takes back the 10,000
// from V1 and the 40,000 from income: V1 0, V2 0, every account as before.
TEST_F(DaftarTransaksiPinjamanTest, AnInterestChargeIsReversedAsItWasPostedWhateverTheSettingsSayNow) {
    core::simpan_saklar(conn(), "split", true);
    for (const char* v : {"V1", "V2"})
        test::Penabung(conn(), v).nama("Budi").jenis("t").produk("Tabungan Sukarela").status2("a").tabungan(0).simpan();
    const struct {
        const char* apa;
        const char* ubah;  // the change made between the charge and its reversal
    } kasus[] = {
        {"the split switched off", "UPDATE tambahan SET Status = 'n' WHERE aplikasi = 'split'"},
        {"the product's share raised to 50 %", "UPDATE produk SET bunga = 50 WHERE nama = 'Pinjaman Umum'"},
        {"the loan names another account", "UPDATE pelanggan SET kodes = 'V2'"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.apa);
        conn().execute("DELETE FROM pelanggan");
        pinjaman("P-01", {{"kodes", "V1"}});
        core::simpan_saklar(conn(), "split", true);
        conn().execute("UPDATE produk SET bunga = 20 WHERE nama = 'Pinjaman Umum'");
        const auto awal = totals();
        const auto d = desk("P-01", "JASA", 0, 50000);
        EXPECT_EQ(savings::baca_rekening(conn(), "V1")->tabungan, 10000);
        conn().execute(k.ubah);
        const auto h = balik(d.id_kartu);
        ASSERT_TRUE(h.disimpan);
        EXPECT_EQ(savings::baca_rekening(conn(), "V1")->tabungan, 0);
        EXPECT_EQ(savings::baca_rekening(conn(), "V2")->tabungan, 0);
        EXPECT_EQ(totals(), awal);
        EXPECT_EQ(test::ringkas(conn(), h.nomor_jurnal),
                  QStringList({"01.1301 -50000/0", "02.1101 0/-10000", "04.1101 0/-40000"}));
        EXPECT_EQ(kolom("P-01", "totalbunga").toDouble(), 0);
    }
}

// The step a payment made is taken back, whatever its code counts now: ke 2,
// two instalments 2 -> 3 -> 4, the second reversed after its code stopped
// counting: 3; ke 3, a payment of a code that did not count (3), reversed
// after the code started counting: 3.
TEST_F(DaftarTransaksiPinjamanTest, APaymentIsReversedByTheInstalmentStepItMadeNotByItsCodeToday) {
    pinjaman("P-01", {{"ke", 2}});
    desk("P-01", "ANGSURAN", 100, 0);
    const auto kedua = desk("P-01", "ANGSURAN", 100, 0);
    conn().execute("UPDATE jenistran SET angsuran = 't' WHERE keterangan = 'ANGSURAN'");
    balik(kedua.id_kartu);
    EXPECT_EQ(kolom("P-01", "ke").toDouble(), 3);

    pinjaman("P-02");
    const auto tanpa = desk("P-02", "ANGSURAN", 100, 0);
    EXPECT_EQ(kolom("P-02", "ke").toDouble(), 3);
    conn().execute("UPDATE jenistran SET angsuran = 'p' WHERE keterangan = 'ANGSURAN'");
    balik(tanpa.id_kartu);
    EXPECT_EQ(kolom("P-02", "ke").toDouble(), 3);
}

// A loan registered without a plafond, disbursed 12,000,000 by mistake
// (plafond 12,000,000, full interest 12,000,000 x 2 % x 12 = 2,880,000), the
// line reversed: no transaction yet, plafond and full interest 0. The right
// disbursement of 1,200,000 then sets them: plafond 1,200,000, full interest
// 1,200,000 x 2 % x 12 = 288,000; the instalment 1,200,000 / 12 + 1,200,000
// x 2 % = 100,000 + 24,000 = 124,000, the flat run's interest 24,000.
TEST_F(DaftarTransaksiPinjamanTest, AReversedFirstDisbursementLeavesTheLoanAsIfItHadNeverBeenMade) {
    pinjaman("P-01", {{"Status", "b"}, {"batas_kredit", 0}, {"pinjaman", 0}, {"bungapenuh", 0}, {"ke", 0}});
    const auto salah = desk("P-01", "REALISASI", 12000000, 0);
    EXPECT_EQ(kolom("P-01", "batas_kredit").toDouble(), 12000000);
    EXPECT_EQ(kolom("P-01", "bungapenuh").toDouble(), 2880000);
    balik(salah.id_kartu);
    EXPECT_EQ(kolom("P-01", "Status").toString(), "b");
    EXPECT_EQ(kolom("P-01", "batas_kredit").toDouble(), 0);
    EXPECT_EQ(kolom("P-01", "bungapenuh").toDouble(), 0);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 0);

    desk("P-01", "REALISASI", 1200000, 0);
    EXPECT_EQ(kolom("P-01", "batas_kredit").toDouble(), 1200000);
    EXPECT_EQ(kolom("P-01", "bungapenuh").toDouble(), 288000);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 1200000);
    const loans::Pinjaman p{loans::Metode::Flat, kolom("P-01", "batas_kredit").toDouble(), 2, 12,
                            kolom("P-01", "pinjaman").toDouble()};
    EXPECT_EQ(loans::angsuran_meja(p)->total(), 124000);
    EXPECT_EQ(loans::bunga_posting_flat(p, 0), 24000);
}

// The receivable 01.1201 by hand: P-01 disbursed 5.000 and P-02 3.000, P-01
// paid its 5.000 back and was closed (8.000 - 5.000 = 3.000), then the
// payment was reversed: 3.000 + 5.000 = 8.000. P-01 owes 5.000 again, so it
// is active again and the active loans add up to 5.000 + 3.000 = 8.000.
TEST_F(DaftarTransaksiPinjamanTest, AClosedLoanThatOwesAgainAfterAReversalIsActiveAgain) {
    pinjaman("P-01", {{"pinjaman", 0}});
    pinjaman("P-02", {{"pinjaman", 0}, {"nama", "Ani"}});
    desk("P-01", "REALISASI", 5000, 0);
    desk("P-02", "REALISASI", 3000, 0);
    const auto bayar = desk("P-01", "ANGSURAN", 5000, 0);
    EXPECT_EQ(loans::nonaktif_kolektif_pinjaman(conn()), 1);
    ASSERT_EQ(kolom("P-01", "status2").toString(), "ta");
    auto pokok_aktif = [&] { return loans::ringkasan_pinjaman(conn(), loans::saringan_aktif()).pokok; };
    EXPECT_EQ(pokok_aktif(), 3000);
    EXPECT_EQ(test::total_akun(conn(), "01.1201").saldo1, 3000);

    const auto h = balik(bayar.id_kartu);
    EXPECT_TRUE(h.dibuka);
    EXPECT_EQ(kolom("P-01", "status2").toString(), "a");
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 5000);
    EXPECT_EQ(test::total_akun(conn(), "01.1201").saldo1, 8000);
    EXPECT_EQ(pokok_aktif(), 8000) << "the active loans add up to the receivable account";
    EXPECT_EQ(loans::ringkasan_pinjaman(conn(), loans::saringan_aktif()).jumlah, 2);
}

// However the loan was closed, a reversal that leaves it owing 0.01 or more
// opens it again. By hand, on 01.1201:
// - overpaid: P-01 disbursed 1,000,000 and P-02 500,000 (1,500,000); P-01
//   paid 1,200,000, to -200,000 (300,000), and was closed; the payment
//   reversed: 300,000 + 1,200,000 = 1,500,000, P-01 owing 1,000,000. The
//   active loans: 1,000,000 + 500,000 = 1,500,000.
// - closed by hand while owing: P-02 pays 100 (1,499,900) and is closed; the
//   payment reversed: 1,500,000 again, P-02 owing 500,000, active.
// - a reversal that leaves nothing owing does not open: P-03 disbursed 2,500,
//   closed, the disbursement reversed: it owes 0 and stays closed.
TEST_F(DaftarTransaksiPinjamanTest, AReversalThatLeavesAClosedLoanOwingOpensItHoweverItWasClosed) {
    pinjaman("P-01", {{"pinjaman", 0}});
    pinjaman("P-02", {{"pinjaman", 0}, {"nama", "Ani"}});
    desk("P-01", "REALISASI", 1000000, 0);
    desk("P-02", "REALISASI", 500000, 0);
    auto pokok_aktif = [&] { return loans::ringkasan_pinjaman(conn(), loans::saringan_aktif()).pokok; };

    const auto lebih = desk("P-01", "ANGSURAN", 1200000, 0);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), -200000);
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'P-01'");
    EXPECT_EQ(test::total_akun(conn(), "01.1201").saldo1, 300000);
    const auto h = balik(lebih.id_kartu);
    EXPECT_TRUE(h.dibuka);
    EXPECT_EQ(kolom("P-01", "status2").toString(), "a");
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 1000000);
    EXPECT_EQ(test::total_akun(conn(), "01.1201").saldo1, 1500000);
    EXPECT_EQ(pokok_aktif(), 1500000) << "the active loans add up to the receivable account";

    const auto angsur = desk("P-02", "ANGSURAN", 100, 0);
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'P-02'");
    EXPECT_TRUE(balik(angsur.id_kartu).dibuka);
    EXPECT_EQ(kolom("P-02", "status2").toString(), "a");
    EXPECT_EQ(pokok_aktif(), 1500000);

    // A disbursement reversed on a closed loan leaves it owing nothing: it stays closed.
    pinjaman("P-03", {{"pinjaman", 0}, {"nama", "Dewi"}});
    const auto cair = desk("P-03", "REALISASI", 2500, 0);
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'P-03'");
    EXPECT_FALSE(balik(cair.id_kartu).dibuka);
    EXPECT_EQ(kolom("P-03", "pinjaman").toDouble(), 0);
    EXPECT_EQ(kolom("P-03", "status2").toString(), "ta");
}

// A share of interest taken back from a savings account closed since makes
// it active again, so the savers' list still equals the ledger. By hand, on
// the savings account 02.1101, with S-01 emptied first and S-02 given
// 10,300,000 at the savings desk (02.1101 at 10,300,000):
// - 20 March: 150,000 of interest charged on P-01 against income, 20 % of it,
//   30,000, shared into S-01: 02.1101 at 10,330,000, S-01 at 30,000.
// - 21 March: the member takes the 30,000 out (02.1101 at 10,300,000, S-01 at
//   0); P-01 pays its 5,000 and the 150,000 billed and is closed; S-01, empty
//   and named by no open loan, is closed.
// - 22 March: the interest line reversed takes -30,000 back out of S-01:
//   02.1101 at 10,300,000 - 30,000 = 10,270,000 and S-01 at -30,000, active
//   again, so the list of active savers is 10,300,000 - 30,000 = 10,270,000.
//   Left closed, the list shows 10,300,000 against 10,270,000 in the ledger.
TEST_F(DaftarTransaksiPinjamanTest, AShareTakenBackFromAClosedSavingsAccountOpensItSoTheSaversListEqualsTheLedger) {
    for (auto [kode, ket, nilai] : {std::tuple{"ST", "SETORAN TUNAI", "+"}, std::tuple{"TT", "PENARIKAN TUNAI", "-"}})
        conn().execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai, angsuran) "
                       "VALUES (?, ?, 'Tab/Dep', '01.1101', 'Kas', ?, 't')",
                       {kode, ket, nilai});
    savings::siapkan_meja_simpanan(conn());
    conn().execute("UPDATE pemasok SET tabungan = 0, batas_kredit = 0 WHERE kode = 'S-01'");
    test::Penabung(conn(), "S-02").nama("Ani").jenis("t").produk("Tabungan Sukarela").status2("a").tabungan(0).simpan();
    const auto tabungan = [&](const char* kode, const char* sandi, double jumlah, const QDate& hari) {
        savings::TransaksiSimpanan t;
        t.kode = kode;
        t.sandi = sandi;
        t.tanggal = hari;
        t.no_ref = "-";
        t.jumlah = jumlah;
        ASSERT_TRUE(savings::simpan_transaksi(conn(), t, {}, [] { return true; }).disimpan);
    };
    const auto buku = [&] {
        const test::TotalAkun a = test::total_akun(conn(), "02.1101");
        return a.kredit1 - a.debet1;
    };
    const auto daftar = [&] { return savings::ringkasan_penabung(conn(), std::nullopt).total; };
    core::simpan_saklar(conn(), "split", true);
    pinjaman("P-01");

    tabungan("S-02", "SETORAN TUNAI", 10300000, QDate(2024, 3, 20));
    core::set_jam(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
    const auto jasa = desk("P-01", "JASA", 0, 150000, QDate(2024, 3, 20));
    EXPECT_EQ(savings::baca_rekening(conn(), "S-01")->tabungan, 30000);
    EXPECT_EQ(buku(), 10330000);

    core::set_jam(QDateTime(QDate(2024, 3, 21), QTime(9, 0)));
    tabungan("S-01", "PENARIKAN TUNAI", 30000, QDate(2024, 3, 21));
    desk("P-01", "ANGSURAN", 5000, 150000, QDate(2024, 3, 21));
    EXPECT_EQ(loans::nonaktif_kolektif_pinjaman(conn()), 1);
    EXPECT_EQ(savings::nonaktif_kolektif(conn()).ditutup, 1);
    ASSERT_EQ(savings::baca_rekening(conn(), "S-01")->status2, "ta");
    EXPECT_EQ(buku(), 10300000);
    EXPECT_EQ(daftar(), 10300000);

    core::set_jam(QDateTime(QDate(2024, 3, 22), QTime(9, 0)));
    ASSERT_TRUE(balik(jasa.id_kartu, QDate(2024, 3, 22)).disimpan);
    const savings::Rekening s1 = *savings::baca_rekening(conn(), "S-01");
    EXPECT_EQ(s1.tabungan, -30000);
    EXPECT_EQ(s1.status2, "a") << "closed, its -30,000 is on no savers' list";
    EXPECT_EQ(buku(), 10270000);
    EXPECT_EQ(daftar(), 10270000) << "the savers' list equals the ledger";
    const auto kartu = savings::kartu_simpanan(conn(), "S-01");
    ASSERT_EQ(kartu.size(), 3u);
    EXPECT_EQ(kartu[2].kredit, -30000);
    EXPECT_EQ(kartu[2].sisa, -30000);
    // The loan, closed on 21 March, is left by the reversal owing the
    // 150,000 of interest it had paid back as a credit: off zero, so it is
    // on the borrowers' list again as the savings account is on the savers'.
    auto p = conn().query("SELECT pinjaman, totalbunga, status2 FROM pelanggan WHERE kode = 'P-01'");
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toDouble(), -150000);
    EXPECT_EQ(p.value(1).toDouble(), -150000);
    EXPECT_EQ(p.value(2).toString().trimmed(), "a");
}

TEST_F(DaftarTransaksiPinjamanTest, TheJournalTextKeepsTheLoanCodeUpToFiftyCharacters) {
    const QString nomor = "RN03240100001";  // 13: "JB No: " and " Pj No: " make 28
    const QString kode22(22, QChar('K'));
    EXPECT_EQ(loans::keterangan_jurnal_balik_pinjaman(nomor, kode22), "JB No: RN03240100001 Pj No: " + kode22);
    EXPECT_EQ(loans::keterangan_jurnal_balik_pinjaman(nomor, kode22 + "K"), "JB No: RN03240100001");

    pinjaman(kode22 + "K");
    const auto h = balik(desk(kode22 + "K", "ANGSURAN", 100, 0).id_kartu);
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal WHERE nomor = ?", {h.nomor_jurnal}).toString(),
              "JB No: RN03240100001");
}

TEST_F(DaftarTransaksiPinjamanTest, BatchLinesAreRefusedAtThePickAndOfTwoLinesSharingANumberThePickedOneIsReversed) {
    pinjaman("P-01");
    pinjaman("P-02", {{"nama", "Ani"}});
    const qint64 auto_ = baris("P-01", "RN03240100009", "2024-03-16", "JASA - AUTO", 40, 0, 0, 40);
    try {
        loans::pilih_transaksi_pinjaman(conn(), auto_);
        ADD_FAILURE() << "picked";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "   Tidak bisa di jurnal balik, kode sandi tidak ditemukan   \n"
                            "   Buatlah kode sandi transaksi JASA - AUTO tersebut   ");
        EXPECT_TRUE(e.title().isEmpty());
    }
    EXPECT_EQ(ditolak(auto_), loans::pesan_gagal_pinjaman());

    const qint64 satu = baris("P-01", "RN03240100001", "2024-03-10", "ANGSURAN", 0, 100, 100, 0);
    const qint64 dua = baris("P-02", "RN03240100001", "2024-03-11", "ANGSURAN", 0, 200, 200, 0);
    const auto t = loans::pilih_transaksi_pinjaman(conn(), dua);
    EXPECT_EQ(t.kode, "P-02");
    EXPECT_EQ(t.kredit, 200);
    EXPECT_TRUE(t.bisa);
    EXPECT_EQ(t.perkiraan, "01.1101");
    balik(dua);
    EXPECT_EQ(kolom("P-02", "pinjaman").toDouble(), 5200);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 5000) << "the other loan's line under the same number";
    EXPECT_EQ(loans::kartu_pinjaman(conn(), "P-01").size(), 2u);
    EXPECT_EQ(loans::pilih_transaksi_pinjaman(conn(), satu).kode, "P-01");

    const qint64 tanpa = baris("P-01", "-", "2024-03-16", "ANGSURAN", 0, 100, 100, 0);
    EXPECT_FALSE(loans::pilih_transaksi_pinjaman(conn(), tanpa).bisa) << "a line numbered '-'";
}

TEST_F(DaftarTransaksiPinjamanTest, QuestionsRefusalsAndFailuresWriteNothing) {
    core::simpan_saklar(conn(), "split", true);
    pinjaman("P-01", {{"totalbunga", 0}});
    pinjaman("P-02", {{"kodes", ""}});
    pinjaman("P-03", {{"tanggal", "2024-03-20"}, {"Status", "b"}});
    pinjaman("P-04", {{"pinjaman", 50}, {"batas_kredit", 50}});
    const qint64 jasa = desk("P-01", "JASA", 0, 100).id_kartu;
    const qint64 split_tanpa_rekening = baris("P-02", "RN03240100101", "2024-03-16", "JASA", 100, 0, 0, 100);
    const qint64 mundur = baris("P-03", "RN03240100102", "2024-03-16", "ANGSURAN", 0, 100, 100, 0);
    const qint64 minus = baris("P-04", "RN03240100103", "2024-03-16", "REALISASI", 100, 0, 100, 0);
    const int piutang = rows("piutang"), hjurnal = rows("hjurnal"), hutang = rows("hutang");
    const auto awal = totals();
    const qint64 rn = hitung("RN"), gl = hitung("GL"), pn = hitung("PN");
    auto tidak_berubah = [&] {
        EXPECT_EQ(rows("piutang"), piutang);
        EXPECT_EQ(rows("hjurnal"), hjurnal);
        EXPECT_EQ(rows("hutang"), hutang);
        EXPECT_EQ(totals(), awal);
        EXPECT_EQ(hitung("RN"), rn);
        EXPECT_EQ(hitung("GL"), gl);
        EXPECT_EQ(hitung("PN"), pn);
        EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 5100);
        EXPECT_EQ(kolom("P-03", "Status").toString(), "b");
        EXPECT_EQ(savings::baca_rekening(conn(), "S-01")->tabungan, 50020);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    };

    EXPECT_EQ(ditolak(split_tanpa_rekening), loans::pesan_gagal_pinjaman()) << "a split with no savings account";
    conn().execute("UPDATE pemasok SET kode = 'S-99' WHERE kode = 'S-01'");
    EXPECT_EQ(ditolak(jasa), loans::pesan_gagal_pinjaman()) << "the account the share went into is gone";
    conn().execute("UPDATE pemasok SET kode = 'S-01' WHERE kode = 'S-99'");

    int ditanya = 0;
    auto tidak = [&] { ++ditanya; return false; };
    EXPECT_FALSE(loans::jurnal_balik_pinjaman(conn(), mundur, QDate(2024, 3, 16), {tidak, {}}).disimpan);
    EXPECT_EQ(ditolak(mundur), " Tidak bisa dilanjutkan , Transaksi Pertama tidak boleh minus");
    EXPECT_FALSE(loans::jurnal_balik_pinjaman(conn(), minus, QDate(2024, 3, 16), {{}, tidak}).disimpan);
    EXPECT_EQ(ditanya, 2);
    EXPECT_TRUE(ditolak(jasa, QDate(1999, 12, 31)).startsWith("Tanggal transaksi harus diisi"));

    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(ditolak(jasa), core::pesan_kunci_simpan());
    core::lepas_kunci_simpan(conn());
    tidak_berubah();

    // A failure half-way: the journal header refused after the loan and its line were written.
    test::tahan(conn(), "hjurnal", "INSERT");
    EXPECT_EQ(ditolak(jasa), loans::pesan_gagal_pinjaman());
    tidak_berubah();

    conn().execute("DELETE FROM pelanggan WHERE kode = 'P-01'");
    EXPECT_EQ(ditolak(jasa), loans::pesan_gagal_pinjaman()) << "the loan deleted since the pick";
    EXPECT_EQ(rows("piutang"), piutang);
}

TEST_F(DaftarTransaksiPinjamanTest, ARangeListsEveryLineByDateAndNumberAndASearchMatchesFourColumnsOfAnyDate) {
    pinjaman("P-01");
    baris("P-01", "RN03240100003", "2024-03-16", "ANGSURAN", 0, 100, 100, 0);
    baris("P-01", "RN03240100001", "2024-03-16", "JASA - AUTO", 40, 0, 0, 40);
    baris("P-01", "RN03240100002", "2024-03-15", "REALISASI", 5000, 0, 5000, 0);
    test::tulis_baris(conn(), "piutang",
                      {{"nomor", "RN03240100004"}, {"tanggal", "2024-03-16"}, {"kode_pelanggan", "P-02"},
                       {"nama_pelanggan", "O'Neil 50%_x"}, {"keterangan", "ANGSURAN"}, {"Status", "x"}});
    auto nomor = [](const std::vector<loans::BarisTransaksiPinjaman>& b) {
        QStringList out;
        for (const auto& x : b) out << x.nomor;
        return out;
    };
    const auto hari = loans::daftar_transaksi_pinjaman(conn(), QDate(2024, 3, 16), QDate(2024, 3, 16));
    EXPECT_EQ(nomor(hari), QStringList({"RN03240100001", "RN03240100003", "RN03240100004"})) << "any Status";
    EXPECT_EQ(hari[1].pokok, 100);
    EXPECT_EQ(hari[1].ke, 1);
    EXPECT_EQ(hari[1].tanggal, "2024-03-16");
    EXPECT_FALSE(hari[2].sisa.has_value()) << "an empty cell stays empty";
    EXPECT_EQ(nomor(loans::daftar_transaksi_pinjaman(conn(), QDate(2024, 3, 15), QDate(2024, 3, 16), 1, 2)),
              QStringList({"RN03240100001", "RN03240100003"}));

    const struct {
        const char* teks;
        QStringList nomor;
    } cari[] = {
        {"  realisasi ", {"RN03240100002"}},  // the code text, trimmed, any case
        {"o'neil", {"RN03240100004"}},         // a quote is a plain character
        {"50%_", {"RN03240100004"}},           // % and _ keep their meaning
        {"P-02", {"RN03240100004"}},
        {"0100001", {"RN03240100001"}},
        {"tidak ada", {}},
        {"%", {"RN03240100002", "RN03240100001", "RN03240100003", "RN03240100004"}},
    };
    for (const auto& c : cari) EXPECT_EQ(nomor(loans::cari_transaksi_pinjaman(conn(), c.teks)), c.nomor) << c.teks;
}

}  // namespace
}  // namespace daftar_transaksi_pinjaman_test
