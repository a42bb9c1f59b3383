// The passbook print: where the lines land on the page around the fold, the
// start lines refused, which lines are marked printed (only those on a page
// the teller confirmed), the layout with the card row's edges, and the card's
// recompute.
#include "core/kartu.h"
#include "core/simpan.h"
#include "ledger/golden.h"
#include "ledger/report/report.h"
#include "meja_simpanan.h"
#include "pratinjau.h"
#include "savings/cetak_kartu.h"
#include "savings/kartu_simpanan.h"

#include <QCoreApplication>

namespace cetak_kartu_test {
namespace {

using ledger::report::Laporan;
using savings::BarisCetakKartu;
using savings::HasilCetakKartu;

// The page as text: "_k" for k blank rows, "no#id" for a printed line.
QString halaman(const savings::HalamanKartu& h) {
    QStringList out;
    int kosong = 0;
    // Writes the pending run of blank rows and starts a new one. A run of zero writes nothing, so
    // two printed lines in a row have no "_0" between them. It runs once more after the loop, or
    // the blank foot of a page would be lost.
    const auto tutup = [&] {
        if (kosong) out << QStringLiteral("_%1").arg(kosong);
        kosong = 0;
    };
    for (int r = 0; r < h.baris.baris(); ++r) {
        if (h.baris.nilai(r, 0).isNull()) {
            ++kosong;
            continue;
        }
        tutup();
        out << QStringLiteral("%1#%2").arg(h.baris.nilai(r, 0).toInt()).arg(h.baris.nilai(r, 1).toString());
    }
    tutup();
    return out.join(' ');
}

// Each line gets the same number as its id and as its document number. The tests rely on this: the
// number after "#" in the page text can be read back as the id expected in `dicetak`.
std::vector<BarisCetakKartu> garis(int n) {
    std::vector<BarisCetakKartu> v;
    for (int i = 1; i <= n; ++i) v.push_back({i, QString::number(i), QDate(2024, 3, 1), "SET", 0, 1000, 1000.0 * i});
    return v;
}

TEST(SusunHalaman, LinesLandAroundTheFoldAndStopAtTheLastLine) {
    QStringList penuh;
    for (int i = 1; i <= 30; ++i) penuh << QStringLiteral("%1#%1").arg(i);
    // `mulai` is the start row, `ba` the last row of the page and `bt` the first of three fold
    // rows. In the passbook case rows 10 and 11 take two lines, rows 12 to 14 stay blank and the
    // third line lands on row 15. With `ba` 14 the fold ends the page: row 11 takes one line, and
    // the fold rows still belong to the page as blanks.
    struct Kasus {
        const char* nama;
        int lines, mulai, ba, bt;
        QString harap;
    } kasus[] = {
        {"passbook", 5, 10, 30, 12, "_9 10#1 11#2 _3 15#3 16#4 17#5"},
        {"loose card, fold beyond the page", 5, 1, 20, 99, "1#1 2#2 3#3 4#4 5#5"},
        {"start on the last line", 5, 30, 30, 12, "_29 30#1"},
        {"more lines than fit", 40, 1, 30, 99, penuh.join(' ')},
        {"fold at the foot of the page", 5, 11, 14, 12, "_10 11#1 _3"},
        {"start just below the fold", 2, 15, 30, 12, "_14 15#1 16#2"},
    };
    for (const Kasus& k : kasus) {
        const auto h = savings::susun_halaman(garis(k.lines), k.mulai, {k.ba, k.bt});
        EXPECT_EQ(halaman(h), k.harap) << k.nama;
        // The expected ids come from the expected text, so the two cannot disagree: a blank run
        // has no "#" and is passed over, while "15#3" gives id 3. A line that found no room must
        // be missing from `dicetak`, because that list decides what may be marked printed.
        std::vector<qint64> harap_id;
        for (const QString& t : k.harap.split(' '))
            if (t.contains('#')) harap_id.push_back(t.section('#', 1).toLongLong());
        EXPECT_EQ(h.dicetak, harap_id) << k.nama << ": the lines on the page, nothing else";
    }
}

TEST(SusunHalaman, StartLinesRefusedWithTheirMessages) {
    const savings::GeometriKartu passbook{30, 12}, loose{20, 99};
    // Gives the refusal's message, or a null string when the start line is accepted, which
    // compares equal to "". Reading the text and checking the range sit in one try, so either step
    // may be the one that refuses.
    const auto tolak = [](const savings::GeometriKartu& g, const QString& teks) -> QString {
        try {
            savings::periksa_baris_mulai(savings::baca_baris_mulai(teks), g);
        } catch (const core::UserError& e) {
            return e.text();
        }
        return {};
    };
    const QString lipat = "Baris pencetakan tidak boleh terletak di antara 12 sampai 14";
    const QString bulat = "Baris pencetakan harus berupa bilangan bulat mulai dari 1 !";
    // The fold covers `bt` to `bt` + 2, here rows 12 to 14, both ends refused. Rows 11 and 15 are
    // its nearest accepted neighbours, and blanks around the number are ignored.
    for (const char* t : {"12", "13", "14"}) EXPECT_EQ(tolak(passbook, t), lipat) << t;
    for (const char* t : {"11", "15", " 1 ", "30"}) EXPECT_EQ(tolak(passbook, t), "") << t;
    EXPECT_EQ(tolak(passbook, "31"), "Baris pencetakan tidak boleh melebihi 30");
    // A fold at 99 lies beyond this card's 20 rows, so the last row is the limit that counts here:
    // 20 passes and 21 does not.
    EXPECT_EQ(tolak(loose, "21"), "Baris pencetakan tidak boleh melebihi 20");
    EXPECT_EQ(tolak(loose, "20"), "");
    // Text that a floating-point reader would accept is refused too: "1e1" is not taken as 10, nor
    // "2.5" cut to 2.
    for (const char* t : {"", "abc", "0", "-1", "2.5", "1e1"}) EXPECT_EQ(tolak(passbook, t), bulat) << t;
}

class CetakKartuTest : public test::MejaSimpananTest {
protected:
    void SetUp() override {
        MejaSimpananTest::SetUp();
        // The page settings most tests run with: 30 rows and a fold at 12. A test that needs
        // another page overwrites them after this set-up.
        core::simpan_setelan(conn(), "ba", 30, " ");
        core::simpan_setelan(conn(), "bt", 12, " ");
        // Takes the printer's place and records each page. The throw comes before the recording,
        // so a failed print adds nothing to `halaman_`. The hook set before is kept in `lama_` for
        // the teardown.
        lama_ = ledger::report::set_pencetak_langsung([this](Laporan& lap) {
            if (printer_mati_) throw std::runtime_error("printer off");
            halaman_ << lap.rekam().daftar();
            terpotong_ << lap.teks_terpotong();
        });
        langsung(true);
    }
    void TearDown() override {
        // Every printed date, document number and amount reads whole.
        EXPECT_EQ(terpotong_, QStringList());
        // The hook must be put back before the fixture goes, since the lambda in it captures
        // `this`.
        ledger::report::set_pencetak_langsung(lama_);
        test::tutup_pratinjau();
        // Widgets queued with deleteLater wait for an event loop, and none runs here. Sending
        // those events by hand destroys the windows before the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaSimpananTest::TearDown();
    }
    void langsung(bool ya) {
        // 'y' sends the card to the printer, 'n' to the preview. The choice is read from the card
        // row, so a test that deletes that row has to write it again.
        conn().execute("UPDATE SetupKartu SET Langsung = ? WHERE kode = '1'", {ya ? "y" : "n"});
    }
    // A card line of T-001 in the order written.
    void baris(const QString& nomor, const QString& tanggal, double kredit, double debet, double sisa,
               const QVariant& cetak = "b", const QString& status = "b", const QString& kode = "T-001") {
        // The description follows the credit alone: above 0 it is a deposit, otherwise a
        // withdrawal, even when both amounts are 0. `cetak` is a variant so that a test can store
        // NULL as well as "" for an unprinted line.
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa, "
                       "Status, cetak, ket) VALUES (?, ?, ?, 'Siti Aminah', ?, ?, ?, ?, ?, ?, 'Setoran')",
                       {nomor, tanggal, kode, kredit > 0 ? "SETORAN TUNAI" : "PENARIKAN TUNAI", debet, kredit, sisa,
                        status, cetak});
    }
    void banyak_baris(int n) {
        for (int i = 1; i <= n; ++i)
            baris(QString("PN0324%1%2").arg(i % 2 ? "01" : "02").arg(i, 5, 10, QChar('0')), "2024-03-01", 1000, 0,
                  1000.0 * i);
    }
    HasilCetakKartu cetak(const QString& mulai = "1") {
        return savings::cetak_kartu(conn(), savings::cetak_kartu_simpanan("T-001"), mulai);
    }
    // The `cetak` marks of T-001's lines in the order written.
    QString tanda() {
        // One character per line, with "-" for a NULL or empty mark, so the position in the string
        // is the position on the card.
        QString s;
        auto q = conn().query("SELECT cetak FROM hutang WHERE kode_pemasok = 'T-001' ORDER BY id");
        while (q.next()) s += q.value(0).isNull() || q.text("cetak").isEmpty() ? QString("-") : q.text("cetak");
        return s;
    }
    QStringList halaman_;
    QStringList terpotong_;
    bool printer_mati_ = false;
    ledger::report::PencetakLangsung lama_;
};

TEST_F(CetakKartuTest, TheLinesToPrintAndWhatThePassbookShowsOfThem) {
    baris("PN03240100001", "2024-03-01", 100000, 0, 100000, "s");
    baris("PN03240200002", "2024-03-02", 50000, 0, 150000, "b");
    baris("PN03240100003", "2024-03-03", 0, 30000, 120000, QVariant());
    baris("PN03240100004", "2024-03-04", 70000, 0, 190000, "");
    baris("PN03240100005", "2024-03-05", 9000, 0, 199000, "b", "h");
    baris("PN03240100006", "2024-03-05", 5000, 0, 5000, "b", "b", "T-002");
    const auto b = savings::baris_cetak_simpanan(conn(), "t-001");
    ASSERT_EQ(b.size(), 3u) << "unprinted lines of the account, empty marks included, reversed lines left out";
    // The seventh and eighth characters of PN03240200002. The description is shortened in the same
    // spirit, SETORAN TUNAI to SET and PENARIKAN TUNAI to PEN.
    EXPECT_EQ(b[0].nomor, "02") << "the teller's user ID";
    EXPECT_EQ(b[0].keterangan, "SET");
    EXPECT_EQ(b[1].keterangan, "PEN");
    EXPECT_EQ(b[1].debet, 30000);
    EXPECT_EQ(b[1].sisa, 120000);
    EXPECT_EQ(b[2].tanggal, QDate(2024, 3, 4));
}

TEST_F(CetakKartuTest, ConfirmedPagesMarkExactlyTheirLines) {
    banyak_baris(7);
    // A page of five rows with the fold out of reach, so seven lines need two pages: five now and
    // two later.
    core::simpan_setelan(conn(), "ba", 5, " ");
    core::simpan_setelan(conn(), "bt", 99, " ");
    // The answer is set before the call because the question is asked inside it, once the page has
    // been handed to the printer.
    prompter_.answer(true);
    EXPECT_EQ(cetak(), HasilCetakKartu::Benar);
    EXPECT_EQ(prompter_.lastText(), "Apakah semua data sudah tercetak dengan benar ?");
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_TRUE(prompter_.last().question);
    EXPECT_EQ(tanda(), "sssssbb");
    ASSERT_EQ(halaman_.size(), 1);
    EXPECT_TRUE(halaman_[0].contains("5.000")) << "the fifth line's balance";
    EXPECT_FALSE(halaman_[0].contains("6.000")) << "the sixth waits for the next page";

    // The rest on the next page; then nothing is left.
    prompter_.answer(true);
    // Starting at row 4 leaves rows 4 and 5, just enough for the two lines still marked "b". The
    // call after it finds nothing to print and is refused before a page is made, so the page count
    // stays at 2.
    EXPECT_EQ(cetak("4"), HasilCetakKartu::Benar);
    EXPECT_EQ(tanda(), "sssssss");
    EXPECT_EQ(cetak(), HasilCetakKartu::Ditolak);
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !");
    EXPECT_EQ(halaman_.size(), 2);
}

TEST_F(CetakKartuTest, NoPreviewFailuresAndRefusalsMarkNothing) {
    banyak_baris(3);
    // `dicetak` is the running total of pages recorded, not the pages of one call. The first case
    // prints one page and is answered No; the failures after it must leave the total at 1.
    const auto tidak_ditandai = [&](HasilCetakKartu harap, const QString& pesan, int dicetak, const char* apa) {
        prompter_.clear();
        EXPECT_EQ(cetak(), harap) << apa;
        EXPECT_EQ(tanda(), "bbb") << apa;
        EXPECT_EQ(prompter_.lastText(), pesan) << apa;
        EXPECT_EQ(halaman_.size(), dicetak) << apa;
    };
    prompter_.answer(false);
    tidak_ditandai(HasilCetakKartu::Salah, savings::pesan_cetak_benar(), 1, "the teller says No");

    const QString gagal = "Printer untuk cetak langsung belum siap ! atau setup kartu simpanan belum dilakukan";
    printer_mati_ = true;
    tidak_ditandai(HasilCetakKartu::Gagal, gagal, 1, "the printer fails");
    printer_mati_ = false;

    // A missing setting and a missing card row end in the same message as a dead printer. Each is
    // put back before the next case, so that one cause is tested at a time.
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'bt'");
    tidak_ditandai(HasilCetakKartu::Gagal, gagal, 1, "no fold line");
    core::simpan_setelan(conn(), "bt", 12, " ");
    conn().execute("DELETE FROM SetupKartu WHERE kode = '1'");
    tidak_ditandai(HasilCetakKartu::Gagal, gagal, 1, "no card row");
    // The row comes back with Langsung 'n', so the prints that follow open a preview instead of
    // reaching the recording printer.
    conn().execute("INSERT INTO SetupKartu (kode, JH, UH, MA, mb, s1, s2, s3, s4, s5, s6, s7, Langsung) "
                   "VALUES ('1', 'Arial', 9, 1000, 1000, 5, 7500, 450, 1460, 2150, 4000, 5850, 'n')");

    EXPECT_EQ(cetak(), HasilCetakKartu::Pratinjau);
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(tanda(), "bbb") << "a preview marks nothing";
    EXPECT_EQ(halaman_.size(), 1);

    EXPECT_EQ(cetak("13"), HasilCetakKartu::Ditolak);
    EXPECT_EQ(prompter_.lastText(), "Baris pencetakan tidak boleh terletak di antara 12 sampai 14");
    EXPECT_EQ(cetak("x"), HasilCetakKartu::Ditolak);
    // No preview was left open by the two refused start lines: they are checked before any page is
    // shown.
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(tanda(), "bbb");
}

TEST_F(CetakKartuTest, TheLayoutTakesTheCardRowsMarginsFontAndEdges) {
    // Every value differs from the row the set-up provides for, and the numbers are given as text,
    // so the layout has to read them from the row and convert them.
    conn().execute("UPDATE SetupKartu SET JH = 'Courier New', UH = '10', MA = '1000', mb = '800', s1 = '100', "
                   "s2 = '7000', s3 = '500', s4 = '1500', s5 = '3000', s6 = '4500', s7 = '6000' WHERE kode = '1'");
    baris("PN03240100001", "2024-03-01", 1500000, 0, 1500000);
    baris("PN03240200002", "2024-03-02", 0, 250000.5, 1249999.5);
    baris("PN03240100003", "2024-03-03", 0, 0, 1249999.5);
    baris("PN03240100004", "2024-03-04", 1000, 0, 1250999.5);
    prompter_.answer(true);
    // Row 11 is the last before the fold, so the first line prints there and the other three go to
    // rows 15, 16 and 17. The golden text holds both halves of the page.
    ASSERT_EQ(cetak("11"), HasilCetakKartu::Benar);
    ASSERT_EQ(halaman_.size(), 1);
    test::cocok_golden("savings/DataReport1_lipat.txt", halaman_[0]);

    auto l = savings::layout_DataReport1();
    EXPECT_EQ(l.caption, "Cetak Kartu");
    savings::pasang_kartu(l, core::baca_kartu(conn(), core::kKartuSimpanan));
    EXPECT_EQ(l.margin_atas, 1000);
    EXPECT_EQ(l.margin_bawah, 800);
    EXPECT_EQ(l.font, "Courier New");
    EXPECT_EQ(l.ukuran_font, 10);
    // The left edges come straight from the row: `s2` = 7000 for the document number and `s7` =
    // 6000 for the balance. The widths are the layout's part.
    EXPECT_EQ(l.kontrol("tNomor").kotak, QRect(7000, 0, 1500, 240)) << "wide enough for a whole document number";
    EXPECT_EQ(l.kontrol("tSisa").kotak, QRect(6000, 0, 1455, 240));
}

class HitungUlangTest : public CetakKartuTest {
protected:
    void SetUp() override {
        CetakKartuTest::SetUp();
        // Drifted balances, a reversed line, and a line entered later with an earlier date.
        baris("PN03240100001", "2024-03-05", 100000, 0, 99999);
        // Its stored balance must survive the recompute, and its 9000 must not enter the chain:
        // 100000 + 50000 - 30000.5 = 119999.5.
        baris("PN03240100002", "2024-03-06", 9000, 0, 108999, "b", "h");
        baris("PN03240100003", "2024-03-07", 50000, 0, 150000.01);
        // Dated before all the others but written after them. In date order the chain would start
        // with this withdrawal; in the order written it comes last and carries the final balance.
        baris("PN03240100004", "2024-03-01", 0, 30000.5, 0);
        baris("PN03240100005", "2024-03-08", 777, 0, 777, "b", "b", "T-002");
        // A wrong account balance, so a test can tell whether it was rewritten (119999.5) or
        // rolled back (5).
        conn().execute("UPDATE pemasok SET tabungan = 5 WHERE kode = 'T-001'");
    }
    // Reads the lines of both accounts by id, so the fifth entry shows whether T-002 was touched.
    // Two fixed decimals keep floating-point noise out of the comparison.
    QStringList sisa() {
        QStringList s;
        auto q = conn().query("SELECT sisa FROM hutang ORDER BY id");
        while (q.next()) s << QString::number(q.number("sisa"), 'f', 2);
        return s;
    }
    // Shares its name with the printer hook of the base fixture. The base teardown still restores
    // its own member, while the tests below see these balances.
    const QStringList lama_ = {"99999.00", "108999.00", "150000.01", "0.00", "777.00"};
};

TEST_F(HitungUlangTest, RebuildsTheChainInTheOrderWrittenAndTheBalance) {
    QStringList didengar;
    // The return value is the final balance, and the callback hears the document number of each
    // line in the chain. The reversed line is absent from what it heard.
    EXPECT_EQ(savings::hitung_ulang_kartu(conn(), "T-001", [&](const QString& n) { didengar << n; }), 119999.5);
    EXPECT_EQ(sisa(), QStringList({"100000.00", "108999.00", "150000.00", "119999.50", "777.00"}))
        << "the reversed line and the other account untouched";
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 119999.5);
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), 0);
    EXPECT_EQ(didengar, QStringList({"PN03240100001", "PN03240100003", "PN03240100004"}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_EQ(rows("hjurnal"), 0) << "no journal";
}

TEST_F(HitungUlangTest, ATakenLockOrAFailureRewritesNothing) {
    // The lock is taken on the test's own connection, and the recompute must refuse it all the
    // same.
    core::ambil_kunci_simpan(conn());
    try {
        savings::hitung_ulang_kartu(conn(), "T-001");
        ADD_FAILURE() << "ran under another workstation's lock";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    EXPECT_EQ(sisa(), lama_);
    // The second half needs the lock free, or it would stop at the lock again and never reach the
    // failing line.
    core::lepas_kunci_simpan(conn());

    try {
        // The exception comes at the third line of the chain, after two others. It has to surface
        // as a user message naming that document, with the earlier rewrites undone and the lock
        // released.
        savings::hitung_ulang_kartu(conn(), "T-001", [](const QString& n) {
            if (n == "PN03240100004") throw std::runtime_error("disk full");
        });
        ADD_FAILURE() << "the failure was swallowed";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Ada masalah pada transaksi Nomor : PN03240100004");
    }
    EXPECT_EQ(sisa(), lama_) << "the lines rewritten before the failure rolled back";
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 5);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(HitungUlangTest, AListOfCardsIsRewrittenWholeOrNotAtAll) {
    // A failure on the second card leaves the first one as it was too.
    QStringList kartu;
    // For a list the callback receives card codes, not document numbers. The type of the exception
    // is left open here; what counts is that it gets out and that one transaction covers both
    // cards.
    EXPECT_ANY_THROW(savings::hitung_ulang_kartu_daftar(conn(), {"T-001", "T-002"}, [&](const QString& k) {
        kartu << k;
        if (k == "T-002") throw std::runtime_error("disk full");
    }));
    EXPECT_EQ(kartu, QStringList({"T-001", "T-002"}));
    EXPECT_EQ(sisa(), lama_);
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 5);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // The same list without a failure. That this run succeeds also shows the failed one left
    // nothing behind that blocks the next.
    savings::hitung_ulang_kartu_daftar(conn(), {"T-001", "T-002"});
    EXPECT_EQ(sisa(), QStringList({"100000.00", "108999.00", "150000.00", "119999.50", "777.00"}));
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 119999.5);
    EXPECT_EQ(kolom("T-002", "tabungan").toDouble(), 777) << "its one deposit";
}

}  // namespace
}  // namespace cetak_kartu_test
