// The card lines of a period by person in charge, by user and by a mix of
// user, transaction code and account officer: which lines each list takes,
// the amount rule of each, the user read from the document number whatever
// the length of the id, the person line, the forms' preparation and buttons.
#include "core/clock.h"
#include "core/error.h"
#include "reports/katalog_form.h"
#include "reports/laporan12_form.h"
#include "reports/laporan2_form.h"
#include "reports/laporan7.h"
#include "reports/transaksi_user.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace transaksi_user_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

// Holds two members, each with one savings account and one loan, and their card lines. Tests add
// lines through simpanan() and pinjaman(), ask for March through maret(), and compare the rows as
// strings through baris(). The person in charge is kept in `kontak` for a saver and in
// `nama_sales` for a loan, so both tables must name the same people for the savings and loan lists
// to agree.
class TransaksiUser : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The clock stands in April while maret() asks for March, so a list that took today's
        // month in place of its parameters would come back empty. The form tests set only the
        // start date or no date, and so depend on this day.
        core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        masuk("01", "ADMIN");
        // The ids are chosen to overlap: "1" begins "10", and "01x" begins with the "01" of the
        // signed-in ADMIN. With ADMIN these make the four users that the form tests count in their
        // lists.
        for (const auto& [nama, id] : {std::pair{"SATU", "1"}, {"SEPULUH", "10"}, {"O'Neil", "01x"}})
            conn().execute("INSERT INTO user1 (\"user\", user_id, Password, Flag) VALUES (?, ?, '', '')", {nama, id});
        test::Penabung(conn(), "S-1").nama("Siti").set("kontak", "Hendra").simpan();
        // The quote in this name would break a statement that pasted the choice into its SQL text;
        // it passes only as a bound value.
        test::Penabung(conn(), "S-2").nama("Budi").set("kontak", "Rina O'Hara").simpan();
        test::Pinjaman(conn(), "P-1").nama("Siti").set("nama_sales", "Hendra").simpan();
        test::Pinjaman(conn(), "P-2").nama("Budi").set("nama_sales", "Rina O'Hara").simpan();
    }
    // Writes the card line straight into the table: `sisa` is stored as given, not worked out from
    // the earlier lines, and the account's own balance is not touched. The user is not a column
    // here; he is known only by the id inside `nomor`.
    void simpanan(const char* nomor, const char* tanggal, const char* kode, const char* ket, double debet,
                  double kredit, double sisa = 0) {
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa) "
                       "VALUES (?, ?, ?, 'n', ?, ?, ?, ?)",
                       {nomor, tanggal, kode, ket, debet, kredit, sisa});
    }
    // Splits the credit 80/20 into principal and interest: a payment of 90,000 is stored as 72,000
    // and 18,000. A disbursement has no credit, so both parts are 0.
    void pinjaman(const char* nomor, const char* tanggal, const char* kode, const char* ket, double debet,
                  double kredit) {
        conn().execute("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, "
                       "pokok, bunga) VALUES (?, ?, ?, 'n', ?, ?, ?, ?, ?)",
                       {nomor, tanggal, kode, ket, debet, kredit, kredit * 0.8, kredit * 0.2});
    }
    // Gives the bounds of March plus the criteria of the case. A criterion left out is absent from
    // the map, which is not the same as one present with an empty value; the tests rely on both.
    static Parameter maret(std::initializer_list<std::pair<const char*, QString>> lain = {}) {
        Parameter p{{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}};
        for (const auto& [k, v] : lain) p.insert(QString::fromLatin1(k), v);
        return p;
    }
    // The named cells of each row joined by blanks.
    static QStringList baris(const Data& d, const QStringList& kolom) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r) {
            QStringList sel;
            for (const QString& k : kolom) {
                const QVariant& v = d.nilai(r, d.indeks(k));
                // Plain number() would give six significant digits and turn 1000000 into "1e+06";
                // the 'f' format with no decimals keeps the digits whole. Fractions are rounded
                // away, so use whole amounts in the tests.
                sel << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString());
            }
            out << sel.join(' ');
        }
        return out;
    }
};

TEST_F(TransaksiUser, EachListSignsItsAmountsByItsOwnRule) {
    // The two literals join into one number, PN + 0324 + 01 + 00001: type, year and month, user
    // id, counter. The id "01" makes these four lines ADMIN's.
    simpanan("PN032401" "00001", "2024-03-05", "S-1", "Setoran Tunai", 0, 75000);
    simpanan("PN032401" "00002", "2024-03-06", "S-1", "Penarikan Tunai", 50000, 0);
    pinjaman("RN032401" "00001", "2024-03-05", "P-1", "Pencairan Pinjaman", 1000000, 0);
    pinjaman("RN032401" "00002", "2024-03-06", "P-1", "Angsuran Pinjaman", 0, 90000);
    // The same four lines go through both pairs of lists. The per-user lists show money paid out
    // below zero (-50,000 withdrawn, -1,000,000 lent), while the criteria lists show the bare
    // amount for either direction.
    const struct {
        const char* laporan;
        Parameter p;
        QStringList jumlah;  // deposit or disbursement first
    } kasus[] = {
        {"rUserT", maret({{kPilihan, "ADMIN"}}), {"75000", "-50000"}},
        {"rUserP", maret({{kPilihan, "ADMIN"}}), {"-1000000", "90000"}},
        {"rUserT2", maret({{kUser, "ADMIN"}}), {"75000", "50000"}},
        {"rUserP2", maret({{kUser, "ADMIN"}}), {"1000000", "90000"}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.laporan);
        auto lap = laporan_transaksi(k.laporan, conn(), k.p);
        EXPECT_EQ(baris(lap.data(), {"jumlah"}), k.jumlah);
        EXPECT_EQ(lap.teks_terpotong(), QStringList());
    }
    // The total of a user's savings is the deposits less the withdrawals.
    auto lap = laporan_transaksi("rUserT", conn(), maret({{kPilihan, "admin"}}));
    // 75,000 - 50,000 = 25,000, printed with a dot between thousands. The user is asked for as
    // "admin", so the name is also matched without regard to case.
    EXPECT_EQ(lap.rekam().teks(0, "sumjumlah"), "25.000");
}

TEST_F(TransaksiUser, AUserIdOfAnyLengthFindsOnlyThatUsersLines) {
    // Ids "1", "10", "01" and "01x": each number carries its saver's id whole
    // between the date and the five-digit counter.
    simpanan("PN0324" "1" "00010", "2024-03-05", "S-1", "Setoran Tunai", 0, 1);
    // "1" + "00010" and "10" + "00001" give PN0324100010 and PN03241000001, which agree up to
    // PN03241000. A search by prefix would hand this line to user "1" as well; the length of the
    // number tells them apart.
    simpanan("PN0324" "10" "00001", "2024-03-05", "S-1", "Setoran Tunai", 0, 10);
    simpanan("PN0324" "01" "00001", "2024-03-05", "S-1", "Setoran Tunai", 0, 100);
    simpanan("PN0324" "01x" "00001", "2024-03-05", "S-1", "Setoran Tunai", 0, 1000);
    pinjaman("RN0324" "1" "01000", "2024-03-05", "P-1", "Angsuran Pinjaman", 0, 1);
    pinjaman("RN0324" "10" "00001", "2024-03-05", "P-1", "Angsuran Pinjaman", 0, 10);
    pinjaman("RN0324" "01" "00001", "2024-03-05", "P-1", "Angsuran Pinjaman", 0, 100);
    // Each amount belongs to one user, so a line taken by the wrong user shows up as an extra or
    // different entry and names its owner.
    const std::pair<const char*, const char*> kasus[] = {
        {"SATU", "1"}, {"SEPULUH", "10"}, {"ADMIN", "100"}, {"O'Neil", "1000"}};
    for (const auto& [user, jumlah] : kasus) {
        SCOPED_TRACE(user);
        EXPECT_EQ(baris(data_rUserT(conn(), maret({{kPilihan, user}})), {"jumlah"}), QStringList{jumlah});
        EXPECT_EQ(baris(data_rUserT2(conn(), maret({{kUser, user}})), {"jumlah"}), QStringList{jumlah});
        // No loan line was written for id "01x", so O'Neil's loan lists must be empty, although
        // ADMIN's loan number starts with the same "01".
        const QStringList pinjam = QString(jumlah) == "1000" ? QStringList{} : QStringList{jumlah};
        EXPECT_EQ(baris(data_rUserP(conn(), maret({{kPilihan, user}})), {"jumlah"}), pinjam);
        EXPECT_EQ(baris(data_rUserP2(conn(), maret({{kUser, user}})), {"jumlah"}), pinjam);
    }
    // A wildcard in an id is a plain character.
    EXPECT_EQ(pola_nomor_user("1_%"), "______1\\_\\%_____");
    // A name without a user row lists nothing, it does not list everything.
    EXPECT_THROW(laporan_transaksi("rUserT", conn(), maret({{kPilihan, "TIDAK ADA"}})), core::UserError);
    // An empty user is still a criterion and matches nobody; it is not dropped as if unticked. The
    // data function returns no rows here, where laporan_transaksi() throws.
    EXPECT_EQ(data_rUserT2(conn(), maret({{kUser, ""}})).baris(), 0);
}

TEST_F(TransaksiUser, ThePersonInChargeListTakesEveryLineOfHisAccountsInThePeriod) {
    // The first two lines sit on the first and last day of March and must both be in; the next two
    // miss the period by one day on either side. The numbers carry the ids "10" and "01", and both
    // count, since this list goes by the account's person and not by the user.
    simpanan("PN0324" "10" "00001", "2024-03-01", "S-1", "Setoran Tunai", 0, 500, 500);
    simpanan("PN0324" "01" "00001", "2024-03-31", "S-1", "Penarikan Tunai", 200, 0, 300);
    simpanan("PN0424" "01" "00001", "2024-04-01", "S-1", "Setoran Tunai", 0, 9, 309);
    simpanan("PN0224" "01" "00001", "2024-02-29", "S-1", "Setoran Tunai", 0, 9, 9);
    simpanan("PN0324" "01" "00002", "2024-03-10", "S-2", "Setoran Tunai", 0, 70, 70);
    auto lap = laporan_transaksi("SETORAN", conn(), maret({{kPilihan, "hendra"}}));
    EXPECT_EQ(baris(lap.data(), {"nomor", "tanggal", "kredit", "debet", "sisa"}),
              (QStringList{"PN03241000001 2024-03-01 500 0 500", "PN03240100001 2024-03-31 0 200 300"}));
    const auto r = lap.rekam();
    // The header repeats the name as it was asked for, "hendra", not as the account stores it.
    EXPECT_EQ(r.teks(0, "Label17"), "hendra");
    EXPECT_EQ(r.teks(0, "Label6"), "01/03/2024");
    EXPECT_EQ(r.teks(0, "sumkredit"), "500");
    EXPECT_EQ(r.teks(0, "sumdebet"), "200");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "(                              )");
    // A name with a quote is a name; an empty choice finds nothing.
    EXPECT_EQ(data_SETORAN(conn(), maret({{kPilihan, "Rina O'Hara"}})).baris(), 1);
    // Caught by hand because the text and the title are both checked; without the ADD_FAILURE, a
    // call that did not throw would pass unnoticed.
    try {
        laporan_transaksi("SETORAN", conn(), maret({{kPilihan, ""}}));
        ADD_FAILURE() << "an empty choice listed lines";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Belum ada data !");
        EXPECT_EQ(e.title(), "");
    }
}

TEST_F(TransaksiUser, TheCriteriaListsJoinWhatIsTickedAndNameItInTheHeader) {
    // Savings and loans mirror each other: 100 and 400 are ADMIN's lines for Hendra, 200 is
    // SEPULUH's for Hendra, 300 is ADMIN's for Rina O'Hara. So Hendra with ADMIN leaves 100 and
    // 400, and adding the code "Setoran Tunai" leaves 100 in savings and nothing in loans.
    simpanan("PN0324" "01" "00001", "2024-03-02", "S-1", "Setoran Tunai", 0, 100);
    simpanan("PN0324" "10" "00001", "2024-03-03", "S-1", "Setoran Tunai", 0, 200);
    simpanan("PN0324" "01" "00002", "2024-03-04", "S-2", "Setoran Tunai", 0, 300);
    simpanan("PN0324" "01" "00003", "2024-03-05", "S-1", "Penarikan Tunai", 400, 0);
    pinjaman("RN0324" "01" "00001", "2024-03-02", "P-1", "Angsuran Pinjaman", 0, 100);
    pinjaman("RN0324" "10" "00001", "2024-03-03", "P-1", "Angsuran Pinjaman", 0, 200);
    pinjaman("RN0324" "01" "00002", "2024-03-04", "P-2", "Angsuran Pinjaman", 0, 300);
    pinjaman("RN0324" "01" "00003", "2024-03-05", "P-1", "Pencairan Pinjaman", 400, 0);
    const struct {
        std::initializer_list<std::pair<const char*, QString>> kriteria;
        QStringList simpanan, pinjaman;
        const char* label17;
    } kasus[] = {
        {{{kKodeSandi, "SETORAN TUNAI"}}, {"100", "200", "300"}, {}, "SETORAN TUNAI"},
        {{{kKodeSandi, "Angsuran Pinjaman"}}, {}, {"100", "200", "300"}, "Angsuran Pinjaman"},
        {{{kAvalis, "Hendra"}, {kUser, "ADMIN"}}, {"100", "400"}, {"100", "400"}, "ADMIN / Hendra"},
        {{{kAvalis, "Hendra"}, {kKodeSandi, "Setoran Tunai"}, {kUser, "ADMIN"}},
         {"100"}, {}, "ADMIN / Setoran Tunai / Hendra"},
        {{{kAvalis, "Rina O'Hara"}}, {"300"}, {"300"}, "Rina O'Hara"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.label17);
        const Parameter p = maret(k.kriteria);
        EXPECT_EQ(baris(data_rUserT2(conn(), p), {"jumlah"}), k.simpanan);
        EXPECT_EQ(baris(data_rUserP2(conn(), p), {"jumlah"}), k.pinjaman);
        // The header names user, code, officer in that order, whatever order the case lists them
        // in: Hendra then ADMIN reads "ADMIN / Hendra".
        EXPECT_EQ(label_kriteria(p), k.label17);
        // A report without rows throws, so the header is read from a list that has some: savings
        // if the case finds any there, loans otherwise.
        const char* laporan = k.simpanan.isEmpty() ? "rUserP2" : "rUserT2";
        EXPECT_EQ(laporan_transaksi(laporan, conn(), p).rekam().teks(0, "Label17"), k.label17);
    }
    try {
        laporan_transaksi("rUserP2", conn(), maret());
        ADD_FAILURE() << "listed without a criterion";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Pilih dahulu data yang akan ditampilkan");
    }
}

// The forms as the report browser prepares them.
class FormTransaksi : public TransaksiUser {
protected:
    // The forms are found again by name, and their lists grow with each code run, so one left open
    // would bring its entries into the next test. Previews and forms go before the base class
    // takes down its own part.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        TransaksiUser::TearDown();
    }
    reports::Laporan* browser() { return qobject_cast<reports::Laporan*>(ui::forms().open("Laporan")); }
    static QStringList isi(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
};

TEST_F(FormTransaksi, TheDateRangeFormListsPersonsOrUsersAndPreviewsTheChoice) {
    simpanan("PN0324" "10" "00001", "2024-03-05", "S-1", "Setoran Tunai", 0, 10);
    pinjaman("RN0324" "10" "00001", "2024-03-05", "P-1", "Angsuran Pinjaman", 0, 10);
    reports::Laporan* b = browser();
    b->jalankan("c8");
    auto* f = qobject_cast<Flaporan2*>(ui::forms().existing("Flaporan2"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Frame1->title(), "Pilih Penanggung Jawab dan Kisaran Tanggal");
    EXPECT_FALSE(f->Label6->isHidden());
    EXPECT_TRUE(f->Label7->isHidden());
    const QStringList orang = isi(f->Combo3);
    // Compared as sets, so neither the order of the persons nor a repeated name is checked here.
    EXPECT_EQ(QSet<QString>(orang.begin(), orang.end()), (QSet<QString>{"Hendra", "Rina O'Hara"}));
    f->Text1->setDate({2024, 3, 1});
    f->Combo3->setCurrentText("Hendra");
    f->tombol.at("Command4")->click();
    QStringList judul;
    // Closing the previews also counts them, so each click is followed by its own count and no
    // preview carries over to the next.
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Setoran Tabungan"});

    // The users twice after c9 twice; the person list's label gives way.
    b->jalankan("c9");
    b->jalankan("d6");
    EXPECT_EQ(f->Frame1->title(), "Pilih Nama User dan Kisaran Tanggal");
    EXPECT_TRUE(f->Label6->isHidden());
    EXPECT_FALSE(f->Label7->isHidden());
    // Each code appends to the list without clearing it: 2 persons from c8, then 4 users from c9
    // and the same 4 from d6. mid(2) skips the persons and leaves 8.
    const QStringList users = isi(f->Combo3).mid(2);
    ASSERT_EQ(users.size(), 8);
    EXPECT_EQ(users.mid(0, 4), users.mid(4));
    EXPECT_FALSE(f->tombol.at("Command5")->isHidden());
    f->Combo3->setCurrentText("SEPULUH");
    f->tombol.at("Command6")->click();
    judul.clear();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Transaksi Pinjaman Per User"});
    f->tombol.at("Command5")->click();
    judul.clear();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Transaksi Tabungan Per User"});
    EXPECT_TRUE(prompter_.shown.empty());
    // Nothing in the period: the message and no preview.
    f->Text1->setDate({2024, 4, 1});
    f->tombol.at("Command5")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data !");
}

TEST_F(FormTransaksi, AnEmptyPersonListLeavesTheFormOpenAndOkFindsNothing) {
    // Takes away the persons the fixture gave the savers, so c8 has nobody to list. The savings
    // line is dated on the fixture's today because this test leaves the form's dates alone.
    conn().execute("UPDATE pemasok SET kontak = NULL");
    simpanan("PN0324" "01" "00001", "2024-04-10", "S-1", "Setoran Tunai", 0, 10);
    browser()->jalankan("c8");
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    auto* f = qobject_cast<Flaporan2*>(ui::forms().existing("Flaporan2"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo3->count(), 0);
    // Opening the form has already shown one message, titled "Pesan". Clearing it lets the count
    // below belong to the OK click, whose message has no title.
    prompter_.clear();
    f->tombol.at("Command4")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data !");
    EXPECT_EQ(prompter_.last().title, "");
}

TEST_F(FormTransaksi, TheCriteriaFormTicksOpenTheirListsAndOnlyTicksCount) {
    // One code of each `tipe`: c91 must offer the savings code alone, and d7 later adds the loan
    // code.
    conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('ST01', 'Setoran Tunai', 'Tab/Dep'), "
                   "('AG01', 'Angsuran Pinjaman', 'Pinjaman')");
    // Entered in reverse, so the expected Hendra before Rina O'Hara shows that the list is sorted
    // and not in order of entry.
    conn().execute("INSERT INTO salesman (kodes, namas) VALUES ('AV02', 'Rina O''Hara'), ('AV01', 'Hendra')");
    simpanan("PN0324" "01" "00001", "2024-04-02", "S-1", "Setoran Tunai", 0, 100);
    simpanan("PN0324" "10" "00001", "2024-04-03", "S-2", "Setoran Tunai", 0, 200);
    browser()->jalankan("c91");
    auto* f = qobject_cast<FLaporan12*>(ui::forms().existing("FLaporan12"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(f->Frame4->title(), "Pilih Kode Sandi dan Kisaran Tanggal");
    EXPECT_EQ(f->Check1->text(), "Pilih User");
    EXPECT_EQ(f->Check2->text(), "Pilih Kode Sandi");
    EXPECT_EQ(f->Check3->text(), "Pilih Avalis");
    EXPECT_EQ(isi(f->Combo2), QStringList{"Setoran Tunai"});
    EXPECT_EQ(isi(f->Combo3), (QStringList{"Hendra", "Rina O'Hara"}));
    EXPECT_EQ(f->Combo1->count(), 4);
    for (QComboBox* c : {f->Combo1, f->Combo2, f->Combo3}) EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(f->tombol.at("Command3")->isHidden());
    EXPECT_TRUE(f->tombol.at("Command1")->isHidden());

    f->tombol.at("Command3")->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Pilih dahulu data yang akan ditampilkan");
    EXPECT_EQ(test::tutup_pratinjau(), 0);

    f->Text3->setDate({2024, 4, 1});
    f->Check3->setChecked(true);
    EXPECT_TRUE(f->Combo3->isEnabled());
    f->Combo3->setCurrentText("Rina O'Hara");
    // The code list holds a single entry, which is already current, so ticking is enough to choose
    // it.
    f->Check2->setChecked(true);
    f->tombol.at("Command3")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    // Cleared, the officer no longer counts: both lines of the code.
    f->Check3->setChecked(false);
    EXPECT_FALSE(f->Combo3->isEnabled());
    // The refusal of the first, unticked click is still recorded and would fail the check for no
    // messages below.
    prompter_.clear();
    f->tombol.at("Command3")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_TRUE(prompter_.shown.empty());

    // d7 adds its button and the lists again, the loan codes this time.
    browser()->jalankan("d7");
    EXPECT_FALSE(f->tombol.at("Command1")->isHidden());
    EXPECT_EQ(isi(f->Combo2), (QStringList{"Setoran Tunai", "Angsuran Pinjaman"}));
    EXPECT_TRUE(f->Check2->isChecked());
    // The tick and the chosen "Setoran Tunai" outlive the second code, and this test has written
    // no loan lines, so the loan button finds nothing.
    f->tombol.at("Command1")->click();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(prompter_.last().text, "Belum ada data !");
}

TEST_F(FormTransaksi, TheCriteriaFormStopsAtTheFirstEmptyList) {
    // The lists fill in the order users, codes, officers. This test adds neither codes nor
    // officers, yet one message appears: the form stops at the codes, with the four users already
    // in and the officers not reached.
    browser()->jalankan("d7");
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data kode sandi !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    auto* f = qobject_cast<FLaporan12*>(ui::forms().existing("FLaporan12"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo1->count(), 4);
    EXPECT_EQ(f->Combo3->count(), 0);
}

}  // namespace
}  // namespace transaksi_user_test
