// The saver list and the inactive savers: the fill and its total, the six
// searches, rights, deleting, the collective deactivation (also against a
// deposit saved at another desk), duplicate numbers, the set-up close, edit
// through the entry form, reactivation and the Excel sheet as data.
#include "core/ceksetup.h"
#include "core/error.h"
#include "core/session.h"
#include "ledger/report/excel.h"
#include "savings/daftar_penabung.h"
#include "savings/dpemasok_form.h"
#include "savings/isipemasok_form.h"
#include "savings/pmsta_form.h"
#include "support/fixture.h"
#include "support/luang.h"
#include "support/rekening.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace daftar_penabung_test {
namespace {

using savings::BarisDaftar;
using savings::KolomCari;

using Kolom = std::vector<std::pair<QString, QVariant>>;

// One account: voluntary, active, unused, balance 0, unless the columns say otherwise.
void akun(db::Connection& c, const QString& kode, const Kolom& lain = {}) {
    // The codes used throughout: `jenis` is "t" voluntary, "d" time deposit or "w" compulsory;
    // `status2` is "a" active, "pa" passive or "ta" inactive; `Status` is "b" unused or "p" used.
    // The caller's columns are set after the defaults, and the row is written once at the end.
    test::Penabung p(c, kode);
    p.nama("Penabung " + kode).jenis("t").status2("a").status("b").tabungan(0).set("tgl_registrasi", "2024-01-05");
    for (const auto& [n, v] : lain) p.set(n, v);
    p.simpan();
}

// Cell 1 of a list row is the account number. The order is kept, so a comparison checks the
// sorting as well as the content.
QStringList kode(const BarisDaftar& rows) {
    QStringList out;
    for (const auto& b : rows) out << b[1].toString();
    return out;
}

QString status2(db::Connection& c, const QString& k) {
    return c.scalar("SELECT status2 FROM pemasok WHERE kode = ?", {k}).toString();
}

class DaftarPenabungTest : public test::DbTest {
protected:
    // A user is logged in before a window opens, because the buttons follow that user's rights.
    // The test of the rights logs in again with flags of its own.
    void SetUp() override {
        DbTest::SetUp();
        masuk();
    }
    void TearDown() override {
        // The windows go first, while the database is still there. The Excel opener and `Check2`
        // outlive a single test, so they are reset or the next test would inherit them.
        ui::forms().closeAll();
        ledger::report::set_pembuka_excel(nullptr);
        core::sesi().Check2 = false;
        DbTest::TearDown();
    }
    // Three active kinds, a passive one, an inactive one.
    void lima_akun() {
        // The balances are chosen to add up to a round ten million, and S-101's 0.004 must count
        // as 0.00. The texts carry the characters that are delicate in a search: a quote in the
        // name, "%" in a product and "_" in a `kodepos`.
        akun(conn(), "S-002", {{"nama", "Siti O'Hara"}, {"tabungan", 1500000.10}, {"produk", "SIBUHAR"},
                               {"fax", "A-0012"}, {"kontak", "BUDI"}, {"kodepos", "GURU"}});
        akun(conn(), "D-010", {{"jenis", "d"}, {"tabungan", 8400000.20}, {"produk", "DEPO 12"}, {"fax", "A-0100"},
                               {"kontak", "ANI"}, {"kodepos", "PASAR"}});
        akun(conn(), "W-001", {{"jenis", "w"}, {"tabungan", 99999.70}, {"produk", "WAJIB 100%"}, {"fax", "A-0012"},
                               {"kontak", "ANI"}, {"kodepos", "GURU_1"}, {"tgl_registrasi", "2023-12-31"}});
        akun(conn(), "S-101", {{"status2", "pa"}, {"tabungan", 0.004}, {"produk", "SIBUHAR"}, {"fax", "B-1"},
                               {"kontak", "BUDI"}, {"kodepos", "PASAR"}});
        akun(conn(), "S-900", {{"status2", "ta"}, {"produk", "SIBUHAR"}, {"nama", "Tono"}});
    }
};

TEST_F(DaftarPenabungTest, TheFullListShowsActiveAndPassiveAccountsWithKindTotalAndCount) {
    lima_akun();
    // No filter means the whole list, which is sorted by number and leaves out the inactive S-900.
    const BarisDaftar rows = savings::daftar_penabung(conn(), std::nullopt);
    EXPECT_EQ(kode(rows), (QStringList{"D-010", "S-002", "S-101", "W-001"}));
    const struct {
        int baris;
        const char *nama, *tanggal, *saldo, *jenis, *produk;
    } harap[] = {
        {0, "Penabung D-010", "05/01/2024", "8.400.000,20", "Berjangka", "DEPO 12"},
        {1, "Siti O'Hara", "05/01/2024", "1.500.000,10", "Sukarela", "SIBUHAR"},
        {2, "Penabung S-101", "05/01/2024", "0,00", "Pasif", "SIBUHAR"},
        {3, "Penabung W-001", "31/12/2023", "99.999,70", "Wajib/Pokok", "WAJIB 100%"},
    };
    // The kind shown is not always `jenis`: S-101 is a voluntary account, but being passive it
    // reads "Pasif". Cells 0 and 5 to 10 stay unset, since the list fills just the columns it
    // shows.
    for (const auto& h : harap) {
        const QVariantList& b = rows[size_t(h.baris)];
        ASSERT_EQ(b.size(), 13);
        EXPECT_EQ(b[2].toString(), h.nama);
        EXPECT_EQ(b[3].toString(), h.tanggal);
        EXPECT_EQ(b[4].toString(), h.saldo);
        EXPECT_EQ(b[11].toString(), h.jenis);
        EXPECT_EQ(b[12].toString(), h.produk);
        for (int hidden : {0, 5, 6, 7, 8, 9, 10}) EXPECT_FALSE(b[hidden].isValid());
    }
    // 8,400,000.20 + 1,500,000.10 + 0.00 + 99,999.70, summed in cents: exactly ten million.
    const auto r = savings::ringkasan_penabung(conn(), std::nullopt);
    EXPECT_EQ(r.jumlah, 4);
    // An exact comparison is possible because each balance is rounded to cents before adding.
    // Summing the raw values would give 10,000,000.004.
    EXPECT_EQ(r.total, 10000000.00);

    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Daftar Penabung");
    // The rows first; the count and total of the whole list once the keys are idle.
    EXPECT_EQ(d->model->rowCount(), 4);
    EXPECT_EQ(d->model->kunci(d->flexgrid->currentIndex()), "D-010");
    EXPECT_EQ(d->Text2->text(), "");
    EXPECT_EQ(d->Text3->text(), "");
    // Runs the idle work of the window to its end. Before it the two boxes must be empty, not 0,
    // so that nobody reads an unfinished count as a result.
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text2->text(), "10.000.000,00");
    EXPECT_EQ(d->Text3->text(), "4");
    EXPECT_EQ(d->model->headerData(2, Qt::Horizontal).toString(), "Nama ");
    EXPECT_EQ(d->model->headerData(4, Qt::Horizontal).toString(), "Saldo ");
    for (int c : {0, 5, 10}) EXPECT_TRUE(d->flexgrid->isColumnHidden(c)) << c;
    // Rows 2 (of 4, counted from 1) and none past n - 1 are shaded.
    EXPECT_FALSE(d->model->berbelang(0));
    EXPECT_TRUE(d->model->berbelang(1));
    EXPECT_FALSE(d->model->berbelang(2));
    EXPECT_FALSE(d->model->berbelang(3));
}

TEST_F(DaftarPenabungTest, TheFiguresReadInStepsAreThoseOfTheWholeList) {
    lima_akun();
    // Every fourth account is inactive, and of the rest every sixth is passive: 7 inactive, 3
    // passive, 20 active. The balances are multiples of 10000.005, so the half cents show up any
    // difference in rounding between the two ways of adding.
    for (int i = 1; i <= 30; ++i)
        akun(conn(), QStringLiteral("T-%1").arg(i, 3, 10, QChar('0')),
             {{"tabungan", i * 10000.005}, {"status2", i % 4 == 0 ? "ta" : i % 6 == 0 ? "pa" : "a"},
              {"kontak", i % 3 == 0 ? "ANI" : "BUDI"}});
    // Removes the first row written, one in the middle and the last, so the steps have to cope
    // with gaps and with a missing end.
    conn().execute("DELETE FROM pemasok WHERE kode IN ('S-002', 'T-007', 'T-030')");
    for (const savings::Saringan& cari :
         {savings::Saringan{}, savings::Saringan{savings::Pencarian{KolomCari::kontak, "ani"}}}) {
        const db::Seleksi s = savings::saringan_daftar(cari);
        const savings::RingkasanDaftar harap = savings::ringkasan_penabung(conn(), s);
        // One row per step, a few, and the normal step size must all agree with the single query,
        // for the whole list and for a search.
        for (const int per : {1, 5, db::kLangkahJumlah}) {
            db::JumlahBertahap j = savings::ringkasan_penabung_bertahap(s, per);
            j.habiskan(conn());
            const savings::RingkasanDaftar r = savings::ringkasan_penabung(j);
            EXPECT_EQ(r.jumlah, harap.jumlah) << per;
            EXPECT_EQ(r.total, harap.total) << per;
        }
    }
    // 23 of the 30 new accounts are listed, plus 4 of the first five, less the 3 deleted.
    EXPECT_EQ(savings::ringkasan_penabung(conn(), std::nullopt).jumlah, 24);
}

// Transfers saved between the steps, each from an account not read yet to
// one read already (the sum of balances stays): the figures shown are those
// of one moment, whether another workstation or this one saved.
TEST_F(DaftarPenabungTest, TheFiguresInStepsAreOfOneMomentWhileTransfersAreSaved) {
    // 40 accounts of 1000.25 make 40010.00. Transfers move money between them without changing
    // that sum, so any other total means balances from different moments were mixed.
    for (int i = 1; i <= 40; ++i)
        akun(conn(), QStringLiteral("T-%1").arg(i, 3, 10, QChar('0')), {{"tabungan", 1000.25}});
    const db::Seleksi s = savings::saringan_daftar(std::nullopt);
    const savings::RingkasanDaftar harap = savings::ringkasan_penabung(conn(), s);
    ASSERT_EQ(harap.total, 40010.0);
    // A second connection to the same database plays the other workstation. The second case saves
    // on the counting connection itself, which must be noticed just as well.
    std::unique_ptr<db::Connection> lain = test::buka_lagi(conn());
    const struct {
        const char* siapa;
        db::Connection* c;
    } cases[] = {{"another workstation", lain.get()}, {"this workstation", &conn()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.siapa);
        db::JumlahBertahap j = savings::ringkasan_penabung_bertahap(s, 5);
        int pindah = 0;
        // With five rows a step, T-001 is read in the first step and T-040 in the last. Three
        // transfers of 500 in between would make a plain running sum 1500 short, 38510 instead of
        // 40010. After the third the loop just lets the count finish.
        while (j.langkah(conn())) {
            if (pindah >= 3) continue;
            // From the last account to the first, while the count is halfway.
            db::Transaction tx(*c.c);
            c.c->execute("UPDATE pemasok SET tabungan = tabungan - 500 WHERE kode = 'T-040'");
            c.c->execute("UPDATE pemasok SET tabungan = tabungan + 500 WHERE kode = 'T-001'");
            tx.commit();
            ++pindah;
        }
        const savings::RingkasanDaftar r = savings::ringkasan_penabung(j);
        EXPECT_EQ(r.jumlah, 40);
        EXPECT_EQ(r.total, 40010.0);
        // The right total must come from noticing the change and counting again, not from luck
        // with the timing.
        EXPECT_GE(j.diulang(), 1);
    }
    // Three transfers of 500 in each of the two cases: 1000.25 + 3000. This shows that the
    // transfers were really saved while the counts ran.
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'T-001'").toDouble(), 4000.25);
}

TEST_F(DaftarPenabungTest, TheSixSearchesFindTheTextAnywhereInTheirField) {
    lima_akun();
    // The text is matched anywhere in the field, without regard to letter case and with outer
    // blanks dropped, as " s-1 " shows. None of the numbers contains a percent sign, so "%"
    // finding all four accounts means it works as a wildcard.
    const struct {
        KolomCari kolom;
        const char* teks;
        QStringList harap;
    } cases[] = {
        {KolomCari::kode, "0", {"D-010", "S-002", "S-101", "W-001"}},
        {KolomCari::kode, " s-1 ", {"S-101"}},
        {KolomCari::kode, "%", {"D-010", "S-002", "S-101", "W-001"}},
        {KolomCari::kode, "S-9", {}},  // the inactive account is not listed
        {KolomCari::nama, "o'h", {"S-002"}},  // a quote is a plain character
        {KolomCari::nama, "Tono", {}},
        {KolomCari::fax, "a-0012", {"S-002", "W-001"}},
        {KolomCari::kontak, "ani", {"D-010", "W-001"}},
        {KolomCari::kodepos, "GURU", {"S-002", "W-001"}},
        {KolomCari::kodepos, "U_1", {"W-001"}},  // `_` keeps its meaning: any one character
        {KolomCari::produk, "100%", {"W-001"}},
        {KolomCari::produk, "sibuhar", {"S-002", "S-101"}},
    };
    for (const auto& c : cases) {
        const savings::Saringan s = savings::Pencarian{c.kolom, c.teks};
        EXPECT_EQ(kode(savings::daftar_penabung(conn(), s)), c.harap) << c.teks;
        // The rows and the figures come from separate queries, so each search checks that both
        // apply the same filter.
        EXPECT_EQ(savings::ringkasan_penabung(conn(), s).jumlah, c.harap.size()) << c.teks;
    }
    // D-010 and W-001: 8,400,000.20 + 99,999.70.
    EXPECT_EQ(savings::ringkasan_penabung(conn(), savings::Pencarian{KolomCari::kontak, "ANI"}).total, 8499999.90);

    // Through the window: the panel, the option, a hit hides the panel; no hit keeps the rows.
    // A search at once keeps its own figures: the whole list's, still being
    // counted, do not overwrite them.
    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    // The search button stays off while there is no text to look for; it is checked again after
    // the text is typed.
    EXPECT_FALSE(d->Command2->isEnabled());
    d->Command6->click();
    EXPECT_FALSE(d->Frame4->isHidden());
    // Selects the `kontak` field. "budi" occurs in no name or number here, so the two hits can
    // only come from the right option.
    d->Option4->setChecked(true);
    d->Text1->setText("budi");
    ASSERT_TRUE(d->Command2->isEnabled());
    d->Command2->click();
    EXPECT_EQ(d->model->jumlah(), 2);
    EXPECT_EQ(d->model->kunci(d->model->index(1, 1)), "S-101");
    // The search's own total is there at once, without waiting for idle time. It is checked again
    // after the idle work, when a count left over from opening the window could have overwritten
    // it.
    EXPECT_EQ(d->Text2->text(), "1.500.000,10");
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text2->text(), "1.500.000,10");
    EXPECT_EQ(d->Text3->text(), "2");
    EXPECT_TRUE(d->Frame4->isHidden());
    d->Command6->click();
    // A search without a hit sets the figures to zero but keeps the two earlier rows and leaves
    // the panel open, so the teller can correct the text.
    d->Text1->setText("nobody");
    d->Command2->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(d->model->jumlah(), 2) << "the rows stay";
    EXPECT_EQ(d->Text2->text(), "0,00");
    EXPECT_EQ(d->Text3->text(), "0");
    EXPECT_FALSE(d->Frame4->isHidden());
    // Goes back to the whole list: the text is cleared, the panel closes, and the count comes
    // again from the idle work.
    d->Command5->click();
    EXPECT_EQ(d->model->jumlah(), 4);
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_TRUE(d->Frame4->isHidden());
    ASSERT_TRUE(test::tunggu_kerja_luang(d));
    EXPECT_EQ(d->Text3->text(), "4") << "the whole list's figures again";
}

TEST_F(DaftarPenabungTest, ButtonsFollowRight13OfTheLoggedInUserNotTheFirstUserRow) {
    lima_akun();
    for (const bool hak : {false, true}) {
        QString flag(68, QLatin1Char('1'));
        // Right 13 is at index 12, as the flags are counted from 0. The others stay on, so a
        // button tied to another right would give itself away.
        if (!hak) flag[12] = QLatin1Char('0');
        masuk("02", "KASIR", flag);
        // Gives every stored user the opposite rights after the login. A window that read its
        // rights from the table instead of the session would have its buttons the wrong way round
        // in both passes.
        conn().execute("UPDATE user1 SET Flag = ?", {hak ? QString(68, '0') : QString(68, '1')});
        // The entry form opened by one pass must be gone before the next, because its mere
        // existence is what the double-click check looks at.
        ui::forms().closeAll();
        auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
        ASSERT_NE(d, nullptr);
        for (QPushButton* b : {d->Command1, d->cmdkoreksi, d->cmdhapus}) EXPECT_EQ(b->isEnabled(), hak) << hak;
        emit d->flexgrid->doubleClicked(d->model->index(0, 1));
        EXPECT_EQ(ui::forms().existing("IsiPemasok") != nullptr, hak) << "the double-click edits only with the right";
    }
}

TEST_F(DaftarPenabungTest, DeleteRefusesAUsedOrUnknownAccountAndKeepsCardLines) {
    // A1 is refused because it was used. A2 is unused but has a card line, to show what a deletion
    // does to the card.
    akun(conn(), "A1", {{"Status", "p"}});
    akun(conn(), "A2");
    test::KartuSimpanan(conn(), "A2").setor(QDate(2024, 3, 1), 5000);
    // A used account and a number that does not exist get the same message, so the caller cannot
    // tell the two apart by it.
    for (const char* k : {"A1", "ZZ"}) {
        try {
            savings::hapus_penabung(conn(), k);
            ADD_FAILURE() << k << " deleted";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), " Tidak boleh dihapus");
            EXPECT_EQ(e.title(), "Pesan");
        }
    }
    // The number is matched without regard to letter case. The account's line in `hutang` stays: a
    // deletion removes the account row alone.
    savings::hapus_penabung(conn(), "a2");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pemasok").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hutang WHERE kode_pemasok = 'A2'").toInt(), 1);

    // Through the window: No changes nothing; the last account gone shows its message.
    conn().execute("UPDATE pemasok SET Status = 'b'");
    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    prompter_.answer(false);
    d->cmdhapus->click();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pemasok").toInt(), 1);
    prompter_.answer(true);
    // The account is deleted, but refilling finds nothing and says so, leaving the old row in the
    // grid. That row now names an account that no longer exists, which the last click makes use
    // of.
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.shown.front().title, "KONFIRMASI");
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data ! ");
    EXPECT_EQ(d->model->jumlah(), 1) << "the grid keeps its rows";
    prompter_.clear();
    d->cmdhapus->click();  // the account is gone: refused, nothing else deleted
    EXPECT_EQ(prompter_.lastText(), " Tidak boleh dihapus");
}

TEST_F(DaftarPenabungTest, CollectiveDeactivationTakesOnlyUsedEmptyDatedActiveAccounts) {
    // Each of K1 to K5 fails exactly one condition: used, balance exactly 0, a last date that is
    // neither empty nor null, and active. The kind does not matter, as K7 shows with a compulsory
    // account.
    const struct {
        const char* kode;
        Kolom kolom;
        const char* harap;
    } cases[] = {
        {"K1", {{"Status", "b"}, {"tanggal", "2024-02-01"}}, "a"},                         // never used
        {"K2", {{"Status", "p"}, {"tabungan", 0.004}, {"tanggal", "2024-02-01"}}, "a"},    // not exactly 0
        {"K3", {{"Status", "p"}, {"tanggal", ""}}, "a"},                                   // no last date
        {"K4", {{"Status", "p"}}, "a"},                                                    // date null
        {"K5", {{"Status", "p"}, {"status2", "pa"}, {"tanggal", "2024-02-01"}}, "pa"},     // passive
        {"K6", {{"Status", "p"}, {"tanggal", "2024-02-01"}}, "ta"},
        {"K7", {{"Status", "p"}, {"jenis", "w"}, {"tanggal", "2023-11-30"}}, "ta"},
        {"K8", {{"Status", "p"}, {"tanggal", "2024-02-01"}}, "a"},                         // deposit elsewhere
    };
    for (const auto& c : cases) akun(conn(), c.kode, c.kolom);
    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->model->jumlah(), 8);
    // Another desk saves a deposit into K8 after the list was filled.
    auto lain = test::buka_lagi(conn());
    // The window still holds K8 with balance 0. It must stay open, so the balance has to be judged
    // from the database when the accounts are closed, not from the rows on screen.
    lain->execute("UPDATE pemasok SET tabungan = 250000 WHERE kode = 'K8'");

    prompter_.answer(true);
    d->Command12->click();
    EXPECT_EQ(prompter_.shown.front().title, "Konfirmasi Non-Aktif Kolektif");
    EXPECT_EQ(prompter_.last().text, "Proses selesai!");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    for (const auto& c : cases) EXPECT_EQ(status2(conn(), c.kode), c.harap) << c.kode;
    // K6 and K7 were closed and drop out of the list: 8 - 2.
    EXPECT_EQ(d->model->jumlah(), 6) << "the list is filled again";
    EXPECT_TRUE(d->P1->isHidden());

    // No active used account left: its message, nothing changed.
    conn().execute("UPDATE pemasok SET Status = 'b' WHERE status2 = 'a'");
    // The inner catch checks the text and throws again, because the macro around it can check the
    // type alone.
    EXPECT_THROW(
        try { savings::nonaktif_kolektif(conn()); } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), " Belum ada data penabung !");
            throw;
        },
        core::UserError);
}

// The collective close leaves an emptied account open while an active loan
// or an open time deposit pays into it, and says how many it left.
TEST_F(DaftarPenabungTest, CollectiveCloseLeavesAccountsSomethingStillPaysInto) {
    // Four accounts that would all be closed if nothing paid into them. A loan names its target in
    // `kodes`, a time deposit in `email`.
    const Kolom kosong = {{"Status", "p"}, {"tanggal", "2024-02-01"}};
    for (const char* k : {"T1", "T2", "T3", "T4"}) akun(conn(), k, kosong);
    test::Pinjaman(conn(), "L1").status2("a").set("kodes", "t1").simpan();  // active, other letter case
    test::Pinjaman(conn(), "L2").status2("ta").set("kodes", "T2").simpan();  // closed
    // D1 still holds money, so it keeps T3 open and stays open itself. D2 has balance 0: it no
    // longer protects T4 and is closed in the same run.
    akun(conn(), "D1", {{"jenis", "d"}, {"Status", "p"}, {"tabungan", 10000000.0}, {"tanggal", "2024-02-01"}, {"email", "T3"}});
    akun(conn(), "D2", {{"jenis", "d"}, {"Status", "p"}, {"tanggal", "2024-02-01"}, {"email", "T4"}});  // withdrawn
    const savings::HasilNonaktif h = savings::nonaktif_kolektif(conn());
    // The closed accounts include the emptied deposit D2. The held ones count just the accounts
    // kept open by a payer, not D1, which was no candidate with its balance.
    EXPECT_EQ(h.ditutup, 3);  // T2, T4, D2
    EXPECT_EQ(h.ditahan, 2);  // T1, T3
    const std::pair<const char*, const char*> harap[] = {{"T1", "a"}, {"T2", "ta"}, {"T3", "a"},
                                                         {"T4", "ta"}, {"D1", "a"},  {"D2", "ta"}};
    for (const auto& [k, s2] : harap) EXPECT_EQ(status2(conn(), k), s2) << k;
    // The second sentence appears when accounts were held back; with none held the message is the
    // plain one, however many were closed.
    EXPECT_EQ(savings::pesan_nonaktif(h),
              "Proses selesai!\nAda 2 rekening bersaldo 0 tidak dinon-aktifkan (masih menjadi tujuan pinjaman atau "
              "deposito)");
    EXPECT_EQ(savings::pesan_nonaktif({4, 0}), "Proses selesai!");
}

TEST_F(DaftarPenabungTest, DuplicateNumbersAreReportedOncePerRepeatedRow) {
    // The index refuses a repeated number, so it has to go before the duplicates can be written.
    conn().execute("DROP INDEX pemasok_kode");
    // A1 occurs three times and is reported twice, c3 and C3 count as one repeated number, and B2
    // is not reported. Which spelling of C3 comes back is left open, hence the toUpper below.
    for (const char* k : {"A1", "A1", "B2", "A1", "c3", "C3"}) akun(conn(), k);
    // Codes compare without regard to letter case, as every key of the system.
    const QStringList ganda = savings::kode_ganda(conn());
    ASSERT_EQ(ganda.size(), 3);
    EXPECT_EQ(ganda[0], "A1");
    EXPECT_EQ(ganda[1], "A1");
    EXPECT_EQ(ganda[2].toUpper(), "C3");

    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Command7->isHidden());
    // The button for this check is hidden until Label2 is double-clicked. The event is built by
    // hand and sent straight to the label, so the test needs no visible window or mouse.
    QMouseEvent klik(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(d->Label2, &klik);
    EXPECT_FALSE(d->Command7->isHidden());
    EXPECT_FALSE(d->Command12->isHidden());
    d->Command7->click();
    // One message for each repeated row, the same three as in the list above. Running the check
    // hides both buttons again.
    ASSERT_EQ(prompter_.shown.size(), 3u);
    EXPECT_EQ(prompter_.shown[0].text, "Cek Kode : A1");
    EXPECT_TRUE(d->Command7->isHidden());
    EXPECT_TRUE(d->Command12->isHidden());
}

TEST_F(DaftarPenabungTest, ClosingTheListEndsTheSetUpInItsThreeCases) {
    // `status` has one letter per step in the order of `langkah`: "s" done, "b" open. Outside a
    // set-up, closing changes nothing. In a set-up without a saved account all six steps become
    // done; with one saved, "setup" is added to it and the next window opens.
    const struct {
        const char* nama;
        bool setup;
        bool pemasok_disimpan;
        const char* status;  // perusahaan barang salesman pelanggan pemasok setup
        bool setup2;
    } kasus[] = {
        {"outside a set-up", false, true, "bbbbsb", false},
        {"no account saved during the set-up", true, false, "ssssss", false},
        {"an account saved during the set-up", true, true, "bbbbss", true},
    };
    const char* langkah[] = {"perusahaan", "barang", "salesman", "pelanggan", "pemasok", "setup"};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        ui::forms().closeAll();
        conn().execute("UPDATE ceksetup SET Status = 'b'");
        if (k.pemasok_disimpan) core::tandai_langkah_setup(conn(), "pemasok");
        // Has to follow closeAll, since closing the list clears this flag; set earlier, it could
        // be lost with a window of the previous case.
        core::sesi().Check2 = k.setup;
        auto* d = savings::DPemasok::buka_setup();
        ASSERT_NE(d, nullptr);
        // During the set-up the list is there for adding accounts, so searching, editing and
        // deleting are off and the button for a new one stays on.
        for (QPushButton* b : {d->Command2, d->Command3, d->cmdhapus, d->cmdkoreksi}) EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(d->Command1->isEnabled());
        d->Command4->click();
        // The closed window is deleted later by an event, and no event loop runs here. Without
        // this line it could still be found as open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ui::forms().existing("DPemasok"));
        EXPECT_FALSE(core::sesi().Check2);
        EXPECT_EQ(ui::forms().existing("SETUP2") != nullptr, k.setup2);
        QString status;
        for (const char* l : langkah) status += conn().scalar("SELECT Status FROM ceksetup WHERE nama = ?", {l}).toString();
        EXPECT_EQ(status, k.status);
    }
}

TEST_F(DaftarPenabungTest, InactiveSaversAreReactivatedByTheButtonOnly) {
    lima_akun();
    // With S-900 there are now two inactive accounts, Tono and Tini. The search for "tin" by name,
    // the option set on opening, finds one of them.
    akun(conn(), "D-901", {{"status2", "ta"}, {"jenis", "d"}, {"nama", "Tini"}});
    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    d->cmdkeluar->click();
    auto* p = qobject_cast<savings::PMSTA*>(ui::forms().existing("PMSTA"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Penabung Tidak Aktif");
    EXPECT_TRUE(p->Option2->isChecked());
    EXPECT_EQ(p->model->jumlah(), 2);
    EXPECT_EQ(p->model->headerData(2, Qt::Horizontal).toString(), "Nama pemasok");

    p->Text3->setText("tin");
    p->Command3->click();
    ASSERT_EQ(p->model->jumlah(), 1);
    emit p->flexgrid->doubleClicked(p->model->index(0, 1));
    EXPECT_EQ(status2(conn(), "D-901"), "ta") << "a double-click reactivates nothing";
    p->Command1->click();
    EXPECT_EQ(status2(conn(), "D-901"), "a");
    // After a reactivation the search is dropped and the list filled again, so the remaining row
    // is S-900, which "tin" does not match.
    EXPECT_EQ(p->model->jumlah(), 1) << "back to every inactive account";
    // The open saver list follows without being touched: its four accounts plus D-901.
    EXPECT_EQ(d->model->jumlah(), 5) << "the saver list is filled again";

    p->Text3->setText("zz");
    p->Command3->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(p->model->jumlah(), 1);
    // The failed search left S-900 in the grid, so the button still has a row to work on.
    p->Command1->click();
    EXPECT_EQ(status2(conn(), "S-900"), "a");
    prompter_.clear();
    p->Command1->click();  // empty list
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !");
    EXPECT_EQ(prompter_.last().title, "");
}

TEST_F(DaftarPenabungTest, TheInactiveSheetWritesTextsAmountsAndTheirTotal) {
    using ledger::report::JenisSel;
    // With no account the sheet still has its 14 columns and asks for a total row.
    auto l = savings::lembar_penabung_ta(conn());
    ASSERT_EQ(l.kolom.size(), 14u);
    EXPECT_EQ(l.kolom[7].judul, "Avalis (AO)");
    EXPECT_EQ(l.kolom[8].lebar, 26.57);
    EXPECT_TRUE(l.baris.empty()) << "no account: the total row goes to row 2";
    EXPECT_TRUE(l.total);

    // W1 refers to this product by its name, not its code, and its expected charge of 25000 is the
    // product's `bunga`.
    conn().execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('WUJI', 'WAJIB UJI', 'w', 25000)");
    akun(conn(), "T1", {{"status2", "ta"}, {"tabungan", 120.125}, {"status3", "y"}, {"nilaiproduk", 50000.0},
                        {"fax", "007"}, {"status6", "y"}, {"payroll", "2024-02-25"}});
    akun(conn(), "T2", {{"status2", "ta"}, {"status3", "n"}, {"nilaiproduk", 50000.0}});
    akun(conn(), "W1", {{"status2", "ta"}, {"jenis", "w"}, {"produk", "WAJIB UJI"}, {"batas_kredit", 100000.0},
                        {"tabungan", 350000.25}});
    akun(conn(), "D1", {{"status2", "ta"}, {"jenis", "d"}, {"batas_kredit", 5000000.0}, {"tabungan", 5000000.0}});
    // An active account, which must not appear on the sheet: five are written and four rows
    // expected.
    akun(conn(), "X1", {{"status2", "a"}});
    // An empty balance is an empty cell that adds nothing, never 0.00.
    conn().execute("UPDATE pemasok SET tabungan = NULL WHERE kode = 'T2'");
    l = savings::lembar_penabung_ta(conn());
    ASSERT_EQ(l.baris.size(), 4u);
    // For W1 the principal is `batas_kredit`, 100000, and the compulsory part is the rest,
    // 350000.25 - 100000 = 250000.25. D1 has a `batas_kredit` too, but as a time deposit it shows
    // 0 in both and no charge. T1 and T2 differ in `status3`: "y" charges `nilaiproduk`, "n"
    // charges 0.
    const struct {
        const char* kode;
        QVariant pokok, wajib, akhir, tagihan;
    } harap[] = {
        {"D1", 0.0, 0.0, 5000000.0, QVariant()},
        {"T1", 0.0, 0.0, 120.13, 50000.0}  /* 120.125 as written, half up */,
        {"T2", 0.0, 0.0, QVariant(), 0.0},
        {"W1", 100000.0, 250000.25, 350000.25, 25000.0},
    };
    for (size_t i = 0; i < 4; ++i) {
        const QVariantList& b = l.baris[i];
        EXPECT_EQ(b[0].toString(), harap[i].kode);
        for (int c = 0; c < 4; ++c) {
            const QVariant& h = c == 0 ? harap[i].pokok : c == 1 ? harap[i].wajib : c == 2 ? harap[i].akhir : harap[i].tagihan;
            // Validity is compared before the number, because an empty variant converts to 0 and a
            // missing amount would otherwise pass for a zero.
            EXPECT_EQ(b[8 + c].isValid(), h.isValid()) << harap[i].kode << c;
            if (h.isValid()) {
                EXPECT_DOUBLE_EQ(b[8 + c].toDouble(), h.toDouble()) << harap[i].kode << c;
            }
        }
    }
    // `fax` goes out as text, so its leading zeros survive.
    EXPECT_EQ(l.baris[1][1].toString(), "007");
    EXPECT_EQ(l.baris[1][12].toString(), "y");
    EXPECT_EQ(l.baris[1][13].toString(), "25/02/2024");
    for (int c = 0; c < 14; ++c) EXPECT_EQ(l.kolom[size_t(c)].jenis, c >= 8 && c <= 11 ? JenisSel::Uang : JenisSel::Teks);

    // Through the window the workbook is written and opened.
    QString ditulis;
    // Stands in for the program that would open the workbook: it notes the path and reports
    // success, so the test can look at the file and delete it.
    ledger::report::set_pembuka_excel([&](const QString& path) {
        ditulis = path;
        return true;
    });
    auto* p = ui::forms().open_as<savings::PMSTA>("PMSTA");
    ASSERT_NE(p, nullptr);
    p->btnexcel->click();
    EXPECT_TRUE(QFileInfo(ditulis).size() > 0);
    QFile::remove(ditulis);
}

// Works on the sample data instead of accounts written by the test. It logs nobody in, so the test
// does that itself.
class DaftarPenabungSample : public test::SampleTest {
protected:
    void TearDown() override {
        ui::forms().closeAll();
        SampleTest::TearDown();
    }
};

TEST_F(DaftarPenabungSample, EditLoadsTheAccountIntoTheEntryFormOrSaysWhyNot) {
    masuk();
    auto* d = ui::forms().open_as<savings::DPemasok>("DPemasok");
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->model->jumlah(), 2);
    // Pins the order of the sample rows, as the steps below pick them by position: row 1 is
    // 01.0002 and row 0 is 01.0001.
    ASSERT_EQ(d->model->kunci(d->model->index(1, 1)), "01.0002");
    d->flexgrid->setCurrentIndex(d->model->index(1, 1));
    emit d->flexgrid->doubleClicked(d->model->index(1, 1));
    auto* f = qobject_cast<savings::IsiPemasok*>(ui::forms().existing("IsiPemasok"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Edit Data Penabung");
    EXPECT_EQ(f->txtkode->text(), "01.0002");
    EXPECT_EQ(f->txtnama->text(), "Budi Santoso");
    EXPECT_TRUE(f->txtkode->isReadOnly());
    EXPECT_FALSE(f->Command3->isEnabled()) << "no \"Baru\" while editing";
    // "Isi baru" turns the edited account into a new one.
    d->Command1->click();
    EXPECT_EQ(f->windowTitle(), "Isi Data Penabung");
    EXPECT_TRUE(f->txtkode->text().isEmpty());

    // An account deleted elsewhere after the list was filled cannot be loaded.
    conn().execute("DELETE FROM pemasok WHERE kode = '01.0001'");
    d->flexgrid->setCurrentIndex(d->model->index(0, 1));
    d->cmdkoreksi->click();
    EXPECT_EQ(prompter_.lastText(),
              " Data tidak bisa di tampilkan ,kemungkinan data kembar atau Cek Produk simpanan nya ");
    EXPECT_EQ(f->windowTitle(), "Isi Data Penabung") << "not switched to edit mode";
}

}  // namespace
}  // namespace daftar_penabung_test
