// The journal lines of a period in the daily journal, the subsidiary ledgers
// and the journal recap: which lines each takes (both bounds, a header dated
// elsewhere, a header missing), their groups and sums, and the form's buttons.
#include "core/shell/menu.h"
#include "db/schema.h"
#include "ledger/report/registry.h"
#include "reports/jurnal_periode.h"
#include "reports/laporan2_form.h"
#include "reports/saldo.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekaman.h"
#include "savings/pratinjau.h"
#include "ui/forms.h"

#include "ledger/report/common.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace jurnal_periode_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

class JurnalPeriode : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.900", "MODAL", 0, "SHU")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("06.100", "BIAYA", 0, "Biaya")
            .laba("03.900");
        using J = test::Jurnal;
        J(conn(), "J0", {2024, 2, 29}).debet("01.100", 1000).kredit("02.100", 1000).catat();
        J(conn(), "J1", {2024, 3, 1}).debet("01.100", 100).kredit("04.100", 100).keterangan("Jasa").ref("R1").catat();
        J(conn(), "J2", {2024, 3, 15}).debet("06.100", 250).kredit("01.100", 250).catat();
        J(conn(), "J3", {2024, 3, 31}).debet("06.100", 40).kredit("02.100", 40).catat();
        J(conn(), "J4", {2024, 4, 1}).debet("01.100", 7).kredit("02.100", 7).catat();
        // Lines left without a header.
        conn().execute("DELETE FROM hjurnal WHERE nomor = 'J3'");
    }
    static Parameter maret() { return {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}}; }
    static QStringList baris(const Data& d, const QStringList& kolom) { return test::sel_data(d, kolom); }
    static QStringList teks(const ledger::report::Rekaman& r, const QStringList& nama) {
        return test::teks_bernama(r, nama);
    }
    ledger::report::Rekaman rekam(const char* laporan, const Parameter& p) {
        return ledger::report::buat_laporan(laporan, conn(), p).rekam();
    }
};

TEST_F(JurnalPeriode, EachReportTakesTheLinesOfThePeriod) {
    // Both bounds counted; the headerless lines only in the recap.
    EXPECT_EQ(baris(data_rjurnal(conn(), maret()), {"nomor", "tanggal", "perkiraan", "debet", "kredit"}),
              (QStringList{"J1 2024-03-01 01.100 100 0", "J1 2024-03-01 04.100 0 100", "J2 2024-03-15 06.100 250 0",
                           "J2 2024-03-15 01.100 0 250"}));
    EXPECT_EQ(baris(data_rbbantu(conn(), maret()), {"perkiraan", "nomor", "keterangan", "no_ref"}),
              (QStringList{"01.100 J1 Jasa R1", "01.100 J2 uji -", "04.100 J1 Jasa R1", "06.100 J2 uji -"}));
    EXPECT_EQ(baris(data_rjurnal1(conn(), maret()), {"perkiraan", "mutasi"}),
              (QStringList{"01.100 100", "01.100 -250", "02.100 -40", "04.100 -100", "06.100 250", "06.100 40"}));

    // One day: that day's lines.
    const Parameter hari{{"dari", "2024-03-31"}, {"sampai", "2024-03-31"}};
    EXPECT_EQ(data_rjurnal1(conn(), hari).baris(), 2);
    EXPECT_EQ(data_rjurnal(conn(), hari).baris(), 0);
}

// Numbers repeat (the counter runs from 00001 again after 99999): JX of
// 16 March takes 100 of fees into cash, JX of 20 March pays 40 of
// stationery. Each line is printed once, under the journal of its day: four
// lines in the daily journal, four in the ledgers, each with its own
// journal's description. A header of another day is no header of these
// lines: a line of JX of 25 March is left out as a headerless one is.
TEST_F(JurnalPeriode, EachLineOnceUnderTheJournalOfItsDay) {
    test::Jurnal(conn(), "JX", {2024, 3, 16}).debet("01.100", 100).kredit("04.100", 100).keterangan("Jasa").catat();
    test::Jurnal(conn(), "JX", {2024, 3, 20}).debet("06.100", 40).kredit("01.100", 40).keterangan("ATK").catat();
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('JX', '2024-03-25', '01.100', 5, 0)");
    const Parameter p{{"dari", "2024-03-16"}, {"sampai", "2024-03-30"}};
    EXPECT_EQ(baris(data_rjurnal(conn(), p), {"nomor", "tanggal", "perkiraan", "keterangan"}),
              (QStringList{"JX 2024-03-16 01.100 Jasa", "JX 2024-03-16 04.100 Jasa", "JX 2024-03-20 06.100 ATK",
                           "JX 2024-03-20 01.100 ATK"}));
    EXPECT_EQ(baris(data_rbbantu(conn(), p), {"perkiraan", "tanggal", "keterangan"}),
              (QStringList{"01.100 2024-03-16 Jasa", "01.100 2024-03-20 ATK", "04.100 2024-03-16 Jasa",
                           "06.100 2024-03-20 ATK"}));
}

TEST_F(JurnalPeriode, GroupsCarryTheirSumsAndTheRecapBracketsACreditMovement) {
    conn().execute("UPDATE pengurus SET nama = 'Agus' WHERE Jabatan = 'Jurubuku'");
    const auto jurnal = rekam("rjurnal", maret());
    EXPECT_EQ(teks(jurnal, {"txtnomor", "Function1", "Function2"}),
              (QStringList{"txtnomor=J1", "Function1=100,00", "Function2=100,00", "txtnomor=J2", "Function1=250,00",
                           "Function2=250,00"}));
    EXPECT_EQ(teks(jurnal, {"labelperiksattd"}), QStringList{"labelperiksattd=( Agus )"});

    // The signatures under every account.
    const auto bantu = rekam("rbbantu", maret());
    EXPECT_EQ(teks(bantu, {"txtperkiraan", "Function1", "Function2"}),
              (QStringList{"txtperkiraan=01.100", "Function1=100,00", "Function2=250,00", "txtperkiraan=04.100",
                           "Function1=0,00", "Function2=100,00", "txtperkiraan=06.100", "Function1=250,00",
                           "Function2=0,00"}));
    EXPECT_EQ(teks(bantu, {"labelperiksattd"}).size(), 3);

    const auto rekap = rekam("rjurnal1", maret());
    EXPECT_EQ(teks(rekap, {"txtperkiraan", "Function6"}),
              (QStringList{"txtperkiraan=01.100", "Function6=(150,00)", "txtperkiraan=02.100", "Function6=(40,00)",
                           "txtperkiraan=04.100", "Function6=(100,00)", "txtperkiraan=06.100", "Function6=290,00"}));
    // Every journal balanced: the report's debits equal its credits.
    EXPECT_EQ(teks(rekap, {"Function1", "Function2"}), (QStringList{"Function1=390,00", "Function2=390,00"}));
}

// The first page of a long period must not wait for every line of it to be
// sorted: each print reads its rows in order from an index, sorting at most
// the lines of one journal.
TEST_F(JurnalPeriode, TheDailyJournalAndTheLedgersReadTheirLinesInOrderFromAnIndex) {
    if (test::server_engine()) GTEST_SKIP() << "the server reads the whole result before the first row";
    for (const bool bantu : {false, true}) {
        SCOPED_TRACE(bantu ? "rbbantu" : "rjurnal");
        db::Query q = conn().query("EXPLAIN QUERY PLAN " + sql_jurnal_periode(conn().engine(), bantu), batas_periode(maret()));
        QStringList rencana;
        while (q.next()) rencana << q.text("detail");
        const QString teks = rencana.join(" | ");
        EXPECT_FALSE(teks.contains(QRegularExpression("TEMP B-TREE FOR ORDER BY"))) << teks.toStdString();
        EXPECT_TRUE(teks.contains(bantu ? "djurnal_akun_tanggal" : "djurnal_tanggal_nomor")) << teks.toStdString();
    }
}

// The server sends a print's rows at once: the orders the embedded prints
// walk would only slow every line posted there. It finds the lines by date
// alone and by account only for the sums; a server database made before
// gets the same on its upgrade. The file keeps them.
TEST_F(JurnalPeriode, OnlyTheEmbeddedFileKeepsTheIndexesInThePrintsOrder) {
    const bool server = test::server_engine();
    const auto indeks = [&] {
        QStringList out;
        for (const QString& i : test::indeks_tabel(conn(), "djurnal"))
            if (i.startsWith("djurnal_akun_tanggal ") || i.startsWith("djurnal_tanggal_nomor ")) out << i;
        return out;
    };
    const QStringList baru = server ? QStringList{"djurnal_tanggal_nomor tanggal"}
                                    : QStringList{"djurnal_akun_tanggal perkiraan,deskripsi,tanggal,nomor,debet,kredit",
                                                  "djurnal_tanggal_nomor tanggal,nomor"};
    EXPECT_EQ(indeks(), baru);
    if (server) {
        conn().exec("DROP INDEX djurnal_tanggal_nomor");
        conn().exec("CREATE INDEX djurnal_tanggal_nomor ON djurnal (tanggal, nomor)");
        conn().exec("CREATE INDEX djurnal_akun_tanggal ON djurnal (perkiraan, deskripsi, tanggal, nomor, debet, kredit)");
    }
    conn().engine().setUserVersion(503);
    db::Schema::global().apply(conn());
    EXPECT_EQ(indeks(), baru);
}

// A long period: the preview shows while the lines are still read, the desk
// can save meanwhile, and the pages in the end are those of the whole rows.
TEST_F(JurnalPeriode, ALongPeriodShowsItsFirstPageWhileItsLinesAreStillRead) {
    {
        db::Transaction tx(conn());
        for (int j = 0; j < 400; ++j) {
            const QString nomor = QStringLiteral("M%1").arg(j, 4, 10, QLatin1Char('0'));
            const QString tanggal = QDate(2024, 3, 1 + j % 31).toString(Qt::ISODate);
            conn().execute("INSERT INTO hjurnal (nomor, tanggal, keterangan, no_ref) VALUES (?, ?, 'Setoran', ?)",
                           {nomor, tanggal, nomor});
            for (const char* akun : {"01.100", "02.100"})
                conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                               "VALUES (?, ?, ?, 'Akun', ?, ?)",
                               {nomor, tanggal, akun, akun[1] == '1' ? 5.0 : 0.0, akun[1] == '1' ? 0.0 : 5.0});
        }
        tx.commit();
    }
    for (const char* nama : {"rjurnal", "rbbantu"}) {
        SCOPED_TRACE(nama);
        ledger::report::EntriLaporan sekaligus = ledger::report::laporan_terdaftar(nama);
        sekaligus.baca = nullptr;
        const QString utuh = ledger::report::buat_laporan(sekaligus, conn(), maret()).rekam().daftar();

        std::shared_ptr<ledger::report::Laporan> lap;
        ASSERT_TRUE(ledger::report::jalankan_laporan("gagal", [&](db::Connection& c) {
            lap = std::make_shared<ledger::report::Laporan>(ledger::report::buat_laporan(nama, c, maret()));
            ledger::report::Laporan::pratinjau(lap);
        }));
        if (!test::server_engine()) {  // the server hands the whole result over at once
            EXPECT_FALSE(lap->selesai());
            EXPECT_LT(lap->data().baris(), 800);
        }
        test::Jurnal(conn(), "J9", {2024, 5, 2}).debet("01.100", 9).kredit("02.100", 9).catat();
        for (QDeadlineTimer batas(20000); !lap->selesai() && !batas.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(lap->rekam().daftar(), utuh);
        EXPECT_EQ(test::tutup_pratinjau(), 1);
        conn().execute("DELETE FROM djurnal WHERE nomor = 'J9'");
        conn().execute("DELETE FROM hjurnal WHERE nomor = 'J9'");
    }
    EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(JurnalPeriode, AReversedOrEmptyPeriodGivesTheHeadingsAndZeroTotals) {
    for (const Parameter& p : {Parameter{{"dari", "2024-03-31"}, {"sampai", "2024-03-01"}},
                               Parameter{{"dari", "2023-01-01"}, {"sampai", "2023-01-31"}}}) {
        const auto r = rekam("rjurnal1", p);
        ASSERT_FALSE(r.halaman.empty());
        EXPECT_EQ(r.teks(0, "lblMutasi"), "Mutasi");
        EXPECT_EQ(teks(r, {"Function1", "Function2"}), (QStringList{"Function1=0,00", "Function2=0,00"}));
        EXPECT_EQ(rekam("rjurnal", p).teks(0, "lblDebet"), "Debet");
    }
}

TEST_F(JurnalPeriode, TheFormPreviewsEachReportAndTheGiroCodesSayThereIsNothing) {
    const struct {
        const char *kode, *tombol, *judul;
    } kasus[] = {{"a4", "jurnal", "Laporan Jurnal Harian"},
                 {"a5", "Bbantu", "Buku Bantu Perkiraan"},
                 {"a13", "Command9", "Rekap Jurnal Harian"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        auto* f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", k.tombol));
        ASSERT_NE(f, nullptr);
        f->Text1->setDate({2024, 3, 1});
        f->Text2->setDate({2024, 3, 31});
        f->tombol.at(k.tombol)->click();
        QStringList judul;
        EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
        EXPECT_EQ(judul, QStringList{k.judul});
        EXPECT_TRUE(prompter_.shown.empty());
        ui::forms().closeAll();
    }
    for (const char* t : {"bgmasuk", "bgkeluar", "bgcair"}) {
        auto* f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", t));
        ASSERT_NE(f, nullptr);
        f->tombol.at(t)->click();
        EXPECT_EQ(test::tutup_pratinjau(), 0);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.last().text, "Belum ada data !");
        EXPECT_EQ(prompter_.last().title, "Pesan");
        prompter_.clear();
        ui::forms().closeAll();
    }
}

TEST_F(JurnalPeriode, ClosingTheFormStartsTheNextOpeningAfresh) {
    auto* f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", "jurnal", "Label2,Text2"));
    ASSERT_NE(f, nullptr);
    f->Combo3->show();
    f->Combo3->addItem("Budi");
    f->Text1->setDate({2024, 1, 1});
    EXPECT_TRUE(f->Text2->isHidden());
    f->Command2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", "Bbantu"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Combo3->isHidden());
    EXPECT_EQ(f->Combo3->count(), 0);
    EXPECT_FALSE(f->Text2->isHidden());
    EXPECT_TRUE(f->tombol.at("jurnal")->isHidden());
    EXPECT_EQ(f->Text1->text(), "10/04/2024");
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label4, f->Combo2, f->Label6, f->Label7})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

TEST(AkhirBulan, TheCalendarDecidesTheLastDay) {
    const struct {
        const char *bulan, *tahun;
        QDate harap;
    } kasus[] = {{"12", "2024", {2024, 12, 31}}, {"4", "2024", {2024, 4, 30}}, {"2", "2024", {2024, 2, 29}},
                 {"2", "2023", {2023, 2, 28}}};
    for (const auto& k : kasus)
        EXPECT_EQ(akhir_bulan(baca_periode_laporan(k.bulan, k.tahun)), k.harap) << k.bulan << "/" << k.tahun;
}

}  // namespace
}  // namespace jurnal_periode_test
