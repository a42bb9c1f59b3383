// The loan card beyond its view: where the paper card's lines land and which
// are marked, the instalment-number change by row key and right, the
// revolving interest preview (written nowhere), the penalty, the recompute's
// refusals, and the card and information layouts.
#include "core/kartu.h"
#include "core/session.h"
#include "ledger/golden.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"
#include "loans/kartu_pinjaman_meja.h"
#include "loans/kartu_pinjaman_ulang.h"
#include "meja_pinjaman.h"
#include "savings/pratinjau.h"

#include <QCoreApplication>

namespace kartu_pinjaman_meja_test {
namespace {

using ledger::report::Laporan;
using savings::BarisCetakKartu;
using savings::HasilCetakKartu;

// With these rules a line without a mark is left off the card; with the default rules, as on the
// passbook, it is printed.
const savings::AturanKartu kAturanPinjaman{true, true, true};

// The page as text: "_k" for k blank rows, "no#id" for a printed line.
QString halaman(const savings::HalamanKartu& h) {
    // A row whose first column is null is a blank line of the card. Blanks are counted until the
    // next printed row, so "_7 8#1" means rows 1 to 7 empty and line id 1 on row 8.
    QStringList out;
    int kosong = 0;
    for (int r = 0; r < h.baris.baris(); ++r) {
        if (h.baris.nilai(r, 0).isNull()) {
            ++kosong;
            continue;
        }
        if (kosong) out << QStringLiteral("_%1").arg(kosong);
        kosong = 0;
        out << QStringLiteral("%1#%2").arg(h.baris.nilai(r, 0).toInt()).arg(h.baris.nilai(r, 1).toString());
    }
    // Blank rows at the end of the page are written too, so an unexpected tail fails the
    // comparison.
    if (kosong) out << QStringLiteral("_%1").arg(kosong);
    return out.join(' ');
}

// The table gives the last row of a side (ba) and the first row of the fold (bt). The fold takes
// three rows, so with bt 10 printing goes on at 12 + 1 - 1 = 12, and the row just before the fold
// is given up as well. In the last case bt is 99, beyond a side of two rows, so the fold is not
// met.
TEST(KartuPinjamanCetak, LinesNumberOnPastTheLastLineAndTheFoldComesOneLineEarly) {
    struct Kasus {
        const char* nama;
        int lines, mulai, ba, bt;
        const char* harap;
    } kasus[] = {
        // Line 9 would be free, but the next line is the fold's first: 9 to 11 stay blank.
        {"start at 8 before the fold at 10", 5, 8, 20, 10, "_7 8#1 _3 12#2 13#3 14#4 15#5"},
        {"the next side starts again at 1", 3, 19, 20, 10, "_18 19#1 20#2 1#3"},
        {"the fold on the next side", 5, 19, 20, 3, "_18 19#1 20#2 1#3 _3 5#4 6#5"},
        {"start on the line before the fold", 2, 9, 20, 10, "_11 12#1 13#2"},
        {"a long card goes round twice", 6, 1, 2, 99, "1#1 2#2 1#3 2#4 1#5 2#6"},
    };
    for (const Kasus& k : kasus) {
        std::vector<BarisCetakKartu> v;
        // The id is the line's place in the list as text, so the part after # shows that order is
        // kept and nothing is dropped or doubled.
        for (int i = 1; i <= k.lines; ++i) v.push_back({i, QString::number(i), QDate(2024, 3, 1), "ANGSURAN", 0, 1000, 0, "b"});
        const auto h = savings::susun_halaman(v, k.mulai, {k.ba, k.bt}, kAturanPinjaman);
        EXPECT_EQ(halaman(h), k.harap) << k.nama;
        EXPECT_EQ(h.dicetak.size(), size_t(k.lines)) << k.nama << ": every line is on the card";
    }
    // An unmarked line is not printed; the passbook prints it.
    const std::vector<BarisCetakKartu> v{{1, "a", {}, {}, 0, 0, 0, "b"}, {2, "b", {}, {}, 0, 0, 0, ""}, {3, "c", {}, {}, 0, 0, 0, "b"}};
    // Only the middle line has an empty mark: two of the three remain under the loan rules, all
    // three under the default ones.
    EXPECT_EQ(savings::baris_dicetak(v, kAturanPinjaman).size(), 2u);
    EXPECT_EQ(savings::baris_dicetak(v, {}).size(), 3u);
}

// Replaces the direct printer with one that keeps each page as text in halaman_, or throws when
// printer_mati_ is set, so the tests can check both the printed page and the marks left in
// piutang.
class KartuPinjamanMejaTest : public test::MejaPinjamanTest {
protected:
    // The base set-up comes first, since everything after it writes through conn().
    void SetUp() override {
        MejaPinjamanTest::SetUp();
        core::siapkan_kartu_pinjaman(conn());
        // A side of 20 rows with the fold on 10 to 12; the start rows refused and accepted in the
        // tests below follow from these two values.
        core::simpan_setelan(conn(), "ba1", 20, " ");
        core::simpan_setelan(conn(), "bt1", 10, " ");
        // 'y' sends the card straight to the printer hook; with 'n' the same call opens a preview
        // and marks nothing.
        conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '2'");
        // The hook is global and the lambda holds this, so the previous one is kept for TearDown
        // to put back before the fixture is gone.
        lama_ = ledger::report::set_pencetak_langsung([this](Laporan& lap) {
            if (printer_mati_) throw std::runtime_error("printer off");
            halaman_ << lap.rekam().daftar();
        });
        // Two loans, so that a mark or a change landing on the wrong one is noticed.
        pinjaman("P-01");
        pinjaman("P-02");
    }
    void TearDown() override {
        ledger::report::set_pencetak_langsung(lama_);
        test::tutup_pratinjau();
        // Carries out pending deleteLater calls now, while the fixture still stands, instead of
        // leaving them for a later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The right belongs to the session, not to the fixture; a test that turned it off must not
        // pass that on to the next.
        core::sesi().EditKe = true;
        MejaPinjamanTest::TearDown();
    }
    // Writes an instalment line, all of it principal (kredit and pokok get the same amount), with
    // ke 3 and a fixed balance of 400,000. Status "b" is a normal line and "h" a reversed one.
    // Returns the row id, the only key that tells apart lines sharing a number.
    qint64 baris(const QString& kode, const QString& nomor, const QVariant& cetak, double kredit = 100000,
                 const QString& status = "b") {
        conn().execute("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, ke, debet, "
                       "kredit, sisa, pokok, bunga, Status, cetak) VALUES (?, '2024-03-01', ?, 'Budi Santoso', "
                       "'ANGSURAN', 3, 0, ?, 400000, ?, 0, ?, ?)",
                       {nomor, kode, kredit, kredit, status, cetak});
        return conn().lastInsertId();
    }
    // A line of P-01 numbered RN1, RN2 ... in the order written.
    void kartu(double debet, double kredit, double bunga, double sisa) {
        // The balance is stored as given, not worked out, so a test can plant a wrong one.
        conn().execute("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, debet, kredit, bunga, sisa, Status, cetak) "
                       "VALUES (?, '2024-03-01', 'P-01', ?, ?, ?, ?, 'b', 'b')",
                       {QString("RN%1").arg(++nomor_), debet, kredit, bunga, sisa});
    }
    // One character per line in order of entry, "-" for an empty mark: "sb-bb" is a printed line,
    // a waiting one, an unmarked one and two more waiting.
    QString tanda(const QString& kode = "P-01") {
        QString s;
        auto q = conn().query("SELECT cetak FROM piutang WHERE kode_pelanggan = ? ORDER BY id", {kode});
        while (q.next()) s += q.value(0).toString().isEmpty() ? QString("-") : q.value(0).toString();
        return s;
    }
    HasilCetakKartu cetak(const QString& mulai) {
        return savings::cetak_kartu(conn(), loans::cetak_kartu_pinjaman("P-01"), mulai);
    }
    QStringList halaman_;
    bool printer_mati_ = false;
    int nomor_ = 0;
    ledger::report::PencetakLangsung lama_;
};

TEST_F(KartuPinjamanMejaTest, YesMarksExactlyThePrintedLinesAndNothingElseMarksAny) {
    baris("P-01", "RN03240100001", "s");
    baris("P-01", "RN03240200002", "b");
    baris("P-01", "RN03240100003", "");
    baris("P-01", "RN03240100004", "b", 5000, "h");
    baris("P-01", "RN03240100005", "b");
    baris("P-02", "RN03240100006", "b");
    const auto b = loans::baris_cetak_pinjaman(conn(), "P-01");
    // The line already printed (s) and the reversed one are left out here. The unmarked line is
    // still among the three and is dropped only when the page is laid out.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].nomor, "02") << "the 7th and 8th characters of the number";
    EXPECT_EQ(b[0].keterangan, "ANGSURAN") << "the code's text whole";

    // The answer no says the card did not come out right: the page was sent, but its lines stay
    // waiting and can be printed again.
    prompter_.answer(false);
    EXPECT_EQ(cetak("1"), HasilCetakKartu::Salah);
    EXPECT_EQ(tanda(), "sb-bb");
    // A printer that throws ends in a message and leaves every mark as it was.
    printer_mati_ = true;
    EXPECT_EQ(cetak("1"), HasilCetakKartu::Gagal);
    EXPECT_EQ(prompter_.lastText(), "Printer untuk cetak langsung belum siap ! atau setup kartu pinjaman belum dilakukan");
    printer_mati_ = false;
    // Past the last row, both ends of the fold, below the first row, and not a number.
    for (const char* mulai : {"21", "10", "12", "0", "x"}) {
        EXPECT_EQ(cetak(mulai), HasilCetakKartu::Ditolak) << mulai;
        EXPECT_EQ(tanda(), "sb-bb") << mulai;
    }
    EXPECT_EQ(cetak("21"), HasilCetakKartu::Ditolak);
    EXPECT_EQ(prompter_.lastText(), "Baris pencetakan tidak boleh melebihi 20");
    EXPECT_EQ(cetak("11"), HasilCetakKartu::Ditolak);
    EXPECT_EQ(prompter_.lastText(), "Baris pencetakan tidak boleh terletak di antara 10 sampai 12");

    conn().execute("UPDATE SetupKartu SET Langsung = 'n' WHERE kode = '2'");
    EXPECT_EQ(cetak("1"), HasilCetakKartu::Pratinjau);
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(tanda(), "sb-bb") << "a preview marks nothing";
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '2'");

    prompter_.answer(true);
    // Two lines qualify, so they take rows 19 and 20 and the side is exactly full.
    EXPECT_EQ(cetak("19"), HasilCetakKartu::Benar);
    EXPECT_EQ(tanda(), "ss-bs") << "the printed lines only: not the unmarked, reversed or another loan's";
    EXPECT_EQ(tanda("P-02"), "b");
    EXPECT_EQ(cetak("1"), HasilCetakKartu::Ditolak);
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !") << "only an unmarked line is left";
}

TEST_F(KartuPinjamanMejaTest, MissingLineSettingsOrCardRowPrintNothingAndMarkNothing) {
    baris("P-01", "RN03240100001", "b");
    const QString gagal = loans::pesan_gagal_cetak_kartu_pinjaman();
    // Each setting is put back before the next is removed, so each pass misses just one.
    for (const char* kunci : {"ba1", "bt1"}) {
        conn().execute("DELETE FROM tambahan2 WHERE kode = ?", {kunci});
        EXPECT_EQ(cetak("1"), HasilCetakKartu::Gagal) << kunci;
        EXPECT_EQ(prompter_.lastText(), gagal) << kunci;
        core::simpan_setelan(conn(), kunci, QString(kunci) == "ba1" ? 20 : 10, " ");
    }
    conn().execute("DELETE FROM SetupKartu WHERE kode = '2'");
    EXPECT_EQ(cetak("1"), HasilCetakKartu::Gagal);
    EXPECT_EQ(tanda(), "b");
    // Failing after the page had gone out would leave a printed card with unmarked lines, so the
    // hook must not have been reached at all.
    EXPECT_TRUE(halaman_.isEmpty());
}

TEST_F(KartuPinjamanMejaTest, TheCardPagePrintsWithTheLoanCardRow) {
    // Font, margins and column positions are set here so that the golden page does not depend on
    // the seeded row.
    conn().execute("UPDATE SetupKartu SET JH = 'Courier New', UH = '10', MA = '900', mb = '700', s1 = '100', "
                   "s2 = '7000', s3 = '500', s4 = '1500', s5 = '3600', s6 = '5000', s7 = '6400' WHERE kode = '2'");
    baris("P-01", "RN03240100001", "b", 0);
    // Turns the line just written into the disbursement, with a debit and no credit; lastInsertId
    // still points at it.
    conn().execute("UPDATE piutang SET debet = 1500000, sisa = 1500000, keterangan = 'REALISASI PINJAMAN' WHERE id = ?",
                   {conn().lastInsertId()});
    baris("P-01", "RN03240200002", "b", 125000.5);
    baris("P-01", "RN03240100003", "b", 125000);
    prompter_.answer(true);
    // Starting on row 8, the three lines land on 8, 12 and 13, so the golden page includes the
    // jump over the fold.
    ASSERT_EQ(cetak("8"), HasilCetakKartu::Benar);
    ASSERT_EQ(halaman_.size(), 1);
    test::cocok_golden("loans/DataReport1_pinjaman.txt", halaman_[0]);
}

TEST_F(KartuPinjamanMejaTest, TheInstalmentNumberChangesOnlyTheClickedLineWithRight67) {
    // RN numbers repeat once the counter wraps: another loan holds the same one.
    const qint64 id = baris("P-01", "RN03240100001", "b");
    baris("P-01", "RN03240100002", "b");
    const qint64 lain = baris("P-02", "RN03240100001", "b");
    const auto ke = [&](qint64 i) { return conn().scalar("SELECT ke FROM piutang WHERE id = ?", {i}).toInt(); };

    core::sesi().EditKe = false;
    EXPECT_EQ(loans::ganti_ke_kartu(conn(), id, "P-01", "7"), loans::HasilGantiKe::TanpaHak);
    EXPECT_EQ(ke(id), 3);
    core::sesi().EditKe = true;
    EXPECT_EQ(loans::ganti_ke_kartu(conn(), id, "P-01", "x"), loans::HasilGantiKe::BukanAngka);
    // The row id alone is not enough: the line must also belong to the loan whose card is open.
    EXPECT_EQ(loans::ganti_ke_kartu(conn(), lain, "P-01", "7"), loans::HasilGantiKe::TanpaBaris);
    EXPECT_EQ(ke(lain), 3);

    // Spaces around the typed number are ignored.
    EXPECT_EQ(loans::ganti_ke_kartu(conn(), id, "P-01", " 7 "), loans::HasilGantiKe::Diganti);
    EXPECT_EQ(ke(id), 7);
    EXPECT_EQ(ke(lain), 3);
    // 7 + 3 + 3: one line changed and the other two kept their 3.
    EXPECT_EQ(conn().scalar("SELECT SUM(ke) FROM piutang").toInt(), 13);
    EXPECT_EQ(kolom("P-01", "ke").toInt(), 3) << "the loan's own number stays";
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// bunga2 and jhari start at 11 and 22, figures the calculation does not give here, so any write to
// the loan would show. A full month is 2,000,000 x 1.5 % = 30,000.
TEST_F(KartuPinjamanMejaTest, PreviewJasaWorksTheInterestOutAndWritesNothing) {
    // 2,000,000 at 1.5 %, 3,000 accrued, last moved 1 March.
    pinjaman("RC-1", {{"keterangan", "rc"}, {"pinjaman", 2000000}, {"bunga", 1.5}, {"tbunga", 3000},
                      {"bunga2", 11}, {"jhari", 22}});
    struct Kasus {
        QDate meja;
        int hari;
        double bunga2;
    } kasus[] = {
        {QDate(2024, 3, 16), 15, 3000 + 15.0 / 30 * 30000},   // 18,000
        {QDate(2024, 3, 8), 7, 3000 + 7.0 / 30 * 30000},      // 10,000
        {QDate(2024, 2, 25), -5, 3000 - 5.0 / 30 * 30000},    // back-dated: -2,000
    };
    for (const Kasus& k : kasus) {
        // The columns checked are 3 the last date, 5 the days, 7 the interest with the accrual,
        // and 8 the balance plus that interest.
        const auto d = loans::data_jasa_rc(conn(), "RC-1", k.meja);
        ASSERT_EQ(d.baris(), 1);
        EXPECT_EQ(d.nilai(0, 5).toInt(), k.hari);
        EXPECT_DOUBLE_EQ(d.nilai(0, 7).toDouble(), k.bunga2);
        EXPECT_DOUBLE_EQ(d.nilai(0, 8).toDouble(), 2000000 + k.bunga2);
        EXPECT_EQ(d.nilai(0, 3).toString(), "01/03/2024");
    }
    // 1,000,000 x 1 % x 1/30. The posting recap rounds to whole rupiah, the preview does not, so
    // the two can differ by a fraction.
    EXPECT_DOUBLE_EQ(loans::jasa_rc_pratinjau(0, 1000000, 1, 1), 333.3333333333333) << "unrounded";
    EXPECT_EQ(kolom("RC-1", "bunga2").toDouble(), 11);
    EXPECT_EQ(kolom("RC-1", "jhari").toDouble(), 22);

    auto lap = loans::pratinjau_jasa(conn(), "RC-1", QDate(2024, 3, 16), QDate(2024, 3, 16));
    const QString teks = lap.rekam().daftar();
    EXPECT_FALSE(teks.contains("Tgl. Posting Terakhir")) << teks.toStdString();
    EXPECT_TRUE(teks.contains("2.018.000")) << teks.toStdString();

    // Without a date there are no days to count. That and an unknown loan raise an error instead
    // of giving an empty or zero preview.
    conn().execute("UPDATE pelanggan SET tanggal = NULL WHERE kode = 'RC-1'");
    EXPECT_ANY_THROW(loans::data_jasa_rc(conn(), "RC-1", QDate(2024, 3, 16)));
    EXPECT_ANY_THROW(loans::data_jasa_rc(conn(), "TIDAK-ADA", QDate(2024, 3, 16)));
}

// The instalment times the percentage times days/30, read with a dot for thousands and a comma for
// decimals: 118,000 x 2 % x 15/30 = 1,180. An empty or unreadable box gives no penalty at all,
// which differs from a typed 0 giving 0.
TEST(Denda, PenaltyFromTheBoxesAsTyped) {
    struct Kasus {
        const char *angsuran, *persen, *hari;
        std::optional<double> denda;
    } kasus[] = {
        {"118.000,00", "2", "15", 1180},
        {"118.000,00", "0", "15", 0},
        {"118.000,00", "2", "7,5", 590},
        {"118.000,00", "-2", "15", -1180},
        {"100.000", "1,5", "1", 50},
        {"118.000,00", "", "15", std::nullopt},
        {"118.000,00", "2", "abc", std::nullopt},
    };
    for (const Kasus& k : kasus) {
        const auto d = loans::hitung_denda(k.angsuran, k.persen, k.hari);
        // Must stop the test on a mismatch, because the next line reads both optionals.
        ASSERT_EQ(d.has_value(), k.denda.has_value()) << k.persen << " " << k.hari;
        if (d) EXPECT_DOUBLE_EQ(*d, *k.denda) << k.persen << " " << k.hari;
    }
}

TEST_F(KartuPinjamanMejaTest, RecomputeRefusedUnderAnotherLockAndUndoneOnFailure) {
    // A back-dated payment entered last, and drifted balances.
    conn().execute("DELETE FROM piutang");
    // The last argument is the drifted balance; the recompute has to replace all four from the
    // debits and credits alone.
    kartu(1000000, 0, 0, 999000);
    kartu(15000, 0, 15000, 1);
    kartu(0, 0, 5000, 2);
    // Dated before the other lines but entered third. The expected 1,015,000 on it shows that the
    // recompute follows the order of entry; by date it would come first, with a balance of 0.
    conn().execute("UPDATE piutang SET tanggal = '2024-01-02' WHERE id = (SELECT MAX(id) FROM piutang)");
    kartu(0, 110000, 10000, 3);
    const auto sisa = [&] {
        QList<double> out;
        auto q = conn().query("SELECT sisa FROM piutang ORDER BY id");
        while (q.next()) out << q.value(0).toDouble();
        return out;
    };
    const QList<double> lama{999000, 1, 2, 3};

    // Takes the save lock as another workstation would. It has to be released below, or the later
    // calls would be refused too.
    core::ambil_kunci_simpan(conn());
    try {
        loans::hitung_ulang_kartu_pinjaman(conn(), "P-01");
        ADD_FAILURE() << "ran under another workstation's lock";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    EXPECT_EQ(sisa(), lama);
    core::lepas_kunci_simpan(conn());

    // Fails at the last line, when the three before it have had their turn, so unchanged balances
    // prove a rollback of the whole card.
    EXPECT_ANY_THROW(loans::hitung_ulang_kartu_pinjaman(conn(), "P-01", [](const QString& n) {
        if (n == "RN4") throw std::runtime_error("disk full");
    }));
    EXPECT_EQ(sisa(), lama);
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 5000);
    // Unlike the revolving posting run, which keeps the lock after a failure half-way, the
    // recompute gives it back.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // Charged 15,000, paid 5,000 on a line with both sides 0, paid 10,000.
    const auto h = loans::hitung_ulang_kartu_pinjaman(conn(), "P-01");
    // 1,000,000; + 15,000 charged; unchanged, as that line has neither debit nor credit; - 110,000
    // paid.
    EXPECT_EQ(sisa(), QList<double>({1000000, 1015000, 1015000, 905000}));
    EXPECT_EQ(h.pinjaman, 905000);
    // Interest still owed: 15,000 charged - 5,000 - 10,000 paid = 0. The 5,000 counts although its
    // line moves no balance.
    EXPECT_EQ(h.totalbunga, 0);
    EXPECT_EQ(kolom("P-01", "totalbunga").toDouble(), 0);
}

TEST_F(KartuPinjamanMejaTest, TheInformationSheetShowsThePanelsFigures) {
    // A flat loan of 1,200,000 over 12 months at 1.57 %: 100,000 + 18,840 = 118,840, raised to 118,900.
    pinjaman("F-1", {{"batas_kredit", 1200000}, {"bunga", 1.57}, {"pinjaman", 1200000}, {"status3", "01.Lancar"}});
    baris("F-1", "RN03240100001", "b", 0);
    // Built by its registered name with the loan's code as the only parameter, so the registration
    // is tested along with the figures.
    auto lap = ledger::report::buat_laporan("CetakInfoAngsuran", conn(), {{"kode", "F-1"}});
    const QString teks = lap.rekam().daftar();
    for (const char* t : {"DATA INFORMASI ANGSURAN PINJAMAN", "Rp. 1.200.000,00", "1,57 %", "100.000,00", "18.840,00",
                          "118.900,00", "01.Lancar", "Total Yang Belum Terbayar"})
        EXPECT_TRUE(teks.contains(QString::fromUtf8(t))) << t << "\n" << teks.toStdString();
}

}  // namespace
}  // namespace kartu_pinjaman_meja_test
