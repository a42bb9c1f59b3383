// The report browser and the report codes: the catalogue, the codes whose
// reports are built, the rights per group, the browser's choice of code, the
// preparation of a parameter form (lists, captions, the rounding answer) and
// the one OK button raised on top.
#include "core/shell/menu.h"
#include "db/schema.h"
#include "ledger/report/registry.h"
#include "reports/katalog_form.h"
#include "reports/kode_laporan.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/penjaga.h"
#include "support/rekening.h"
#include "savings/pratinjau.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <set>

namespace katalog_test {
namespace {

using namespace reports;
using Hasil = reports::Laporan::Hasil;

// The titles of the previews open now; they are closed.
QStringList tutup_pratinjau() {
    QStringList judul;
    test::tutup_pratinjau(&judul);
    return judul;
}

// Each test runs signed in on the base fixture's database and leaves no browser or preview behind
// for the next. Rights are read when the browser opens, so a test that changes a right must do so
// before `buka`, or close the browser and open it again.
class Katalog : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
    }
    void TearDown() override {
        // Windows go before the base teardown, so no preview or form outlives the session and
        // database it was opened on.
        tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    // Goes through the form registry, so a browser that is already open is returned instead of a
    // second one. The cast gives null when the registry hands back nothing or another class.
    reports::Laporan* buka() { return qobject_cast<reports::Laporan*>(ui::forms().open("Laporan")); }
    // The code of row `r` of tab `tab`'s list.
    QString kode_baris(reports::Laporan* f, int tab, int r) { return f->model[tab]->nilai(r, 0).toString(); }
};

TEST_F(Katalog, TheCatalogueAndTheDispatchHoldTheSame96Codes) {
    std::set<QString> di_tabel;
    // `insert().second` is false for a code seen before, so a duplicate row fails here by name
    // instead of merely making the set smaller.
    for (const BarisKode& b : tabel_kode()) EXPECT_TRUE(di_tabel.insert(QString::fromLatin1(b.kode)).second) << b.kode;
    std::set<QString> di_data;
    db::Query q = conn().query("SELECT kode, grup FROM laporan");
    while (q.next()) {
        di_data.insert(q.text("kode"));
        // The group is never looked up: it is derived from the code and must agree with the stored
        // column, e.g. "a7" with grup 'a'. `front()` needs a non-empty value, so a row without a
        // group would break this line.
        EXPECT_EQ(grup_kode(q.text("kode")), q.text("grup").front()) << q.text("kode").toStdString();
    }
    EXPECT_EQ(di_tabel.size(), 96u);
    // Equal sets, one of them known to hold 96 codes, mean that neither side has a code the other
    // lacks.
    EXPECT_EQ(di_data, di_tabel);

    // An older database gets the rows it lacks; a name it has stays.
    conn().execute("DELETE FROM laporan WHERE kode IN ('a7', 'e99')");
    conn().execute("UPDATE laporan SET laporan = 'Neraca Kami' WHERE kode = 'a1'");
    // Setting the stored version back makes `apply` take this database for an older one. At the
    // current version it would have no reason to touch the catalogue again.
    conn().engine().setUserVersion(269);
    db::Schema::global().apply(conn());
    // Two rows were deleted and two must return: 94 + 2 = 96. A higher count would mean that rows
    // still present were inserted a second time.
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM laporan").toInt(), 96);
    EXPECT_EQ(conn().scalar("SELECT laporan FROM laporan WHERE kode = 'a7'").toString(), "Neraca Awal");
    EXPECT_EQ(conn().scalar("SELECT laporan FROM laporan WHERE kode = 'a1'").toString(), "Neraca Kami");
}

// Runs every case through the dispatch with the real table and checks which form came up, which
// button it shows, how that button is captioned and whether the report behind it is registered.
// The loop over `tabel_kode()` keeps the cases complete: a newly built code without a case fails
// the test.
TEST_F(Katalog, EachBuiltCodeOpensItsReport) {
    struct Kasus {
        const char* kode;
        const char* form;    // the window that comes up
        const char* tombol;  // its button now visible
    };
    const Kasus kasus[] = {
        {"a1", "Flaporan", "Command3"},         {"a2", "Flaporan", "Command5"},
        {"a8", "Flaporan", "btnneracasubgrup"}, {"a9", "Flaporan", "btnneracapbgsb"},
        {"a20", "Flaporan", "btnanggaranNeraca"}, {"a21", "Flaporan", "btnanggaranRL"},
        {"a6", "Flaporan5", "Bbantu"},          {"a11", "Flaporan5", "bbesar"},
        {"a15", "Flaporan5", "aKas"},           {"c7", "DPemasok2", "Command7"},
        {"a25", "Flaporan2", "cmdaruskas"},
        {"a4", "Flaporan2", "jurnal"},          {"a5", "Flaporan2", "Bbantu"},
        {"a13", "Flaporan2", "Command9"},       {"g5", "Flaporan2", "bgmasuk"},
        {"g6", "Flaporan2", "bgkeluar"},        {"g7", "Flaporan2", "bgcair"},
        {"g1", "Flaporan2", "cmdkmasuk"},       {"g2", "Flaporan2", "cmdkkeluar"},
        {"g3", "Flaporan2", "bmasuk"},          {"g4", "Flaporan2", "bkeluar"},
        {"d3", "Dpelanggan2", "Command6"},      {"e4", "Danggota2", "CmdPinAng"},
        {"e5", "Danggota2", "CmdSimAng"},       {"d9", "FLaporan7", "Command1"},
        {"a14", "Flaporan", "Command6"},        {"a23", "Flaporan4", "bneracaharian"},
        {"a18", "FLaporan9", "Command1"},       {"c12", "FLaporan8", "Command1"},
        {"c8", "Flaporan2", "Command4"},        {"c9", "Flaporan2", "Command5"},
        {"d6", "Flaporan2", "Command6"},        {"c91", "FLaporan12", "Command3"},
        {"d7", "FLaporan12", "Command1"},
        {"c10", "Flaporan2", "Command10"},      {"c14", "Flaporan2", "Command13"},
        {"e13", "FLaporan7", "Command10"},      {"e16", "FLaporan7", "Command12"},
        {"e17", "FLaporan7", "Command13"},      {"c11", "FLaporan7", "Command6"},
        {"c13", "FLaporan7", "Command9"},       {"d13", "FLaporan7", "Command5"},
        {"e7", "FLaporan7", "Command3"},        {"e11", "FLaporan7", "Command7"},
        {"e12", "FLaporan7", "Command8"},
        {"a3", "Flaporan", "Command4"},         {"a10", "Flaporan", "btnrlsubgrup"},
        {"a12", "Flaporan4", "brltahunan"},     {"a24", "Flaporan4", "brlharian"},
        {"a19", "FLaporan9", "Command3"},       {"a22", "FLaporan9", "Command4"},
        {"e21", "FLaporan7", "cmdrutin"},
        {"d15", "Flaporan2", "Command11"},      {"d20", "Flaporan2", "Command12"},
        {"d16", "FLaporan10", "Command1"},      {"d19", "FLaporan7", "cmdtunggakansektor"},
        {"e18", "FLaporan7", "Command14"},      {"e19", "FLaporan7", "btnshusektor"},
        {"e99", "FLaporan7", "cmdshussektor"},
        {"a16", "Flaporan", "btnmutasitahunan"}, {"a17", "Flaporan", "btnperubahanmodal"},
        {"a26", "Flaporan2", "cmdaruskastahun"},
    };
    // A code whose report is built has its case here; those built at once
    // (and e9, which asks first) have theirs beside their builders: a7 in
    // neraca_grup_test.cpp, e8 and e9 in tagihan_pinjaman_test.cpp, the
    // register lists in daftar_register_test.cpp, e22 and e23 in
    // keuangan_anggota_test.cpp.
    for (const BarisKode& b : tabel_kode())
        if (b.jenis != Jenis::Belum && b.jenis != Jenis::Segera &&
            !QByteArray("a7 e8 e9 e22 e23").split(' ').contains(b.kode))
            EXPECT_TRUE(std::any_of(std::begin(kasus), std::end(kasus),
                                    [&](const Kasus& k) { return qstrcmp(k.kode, b.kode) == 0; }))
                << b.kode;

    // c12 lists the persons in charge, c13 the products, e7, e12 and e99 the
    // savings sectors, e18, e19 and e21 the member sectors.
    test::Penabung(conn(), "S-1").set("kontak", "Budi").set("produk", "WAJIB").set("kodepos", "PASAR").simpan();
    // The lists of e18, e19 and e21 are filled from this sector; without a member they would be
    // empty and raise a message.
    test::Anggota(conn(), "A-1").sektor("GURU").simpan();
    // d13, d16, d19, d20, e11
    test::Pinjaman(conn(), "P-1").set("kontak", "PASAR").set("nama_sales", "Budi").simpan();
    conn().execute("INSERT INTO bank (kode, nama) VALUES ('B1', 'Bank Satu')");  // g3 and g4 list the banks
    // c91 and d7 list the transaction codes of their kind and the officers.
    conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('ST01', 'Setoran Tunai', 'Tab/Dep'), "
                   "('AG01', 'Angsuran Pinjaman', 'Pinjaman')");
    conn().execute("INSERT INTO salesman (kodes, namas) VALUES ('AV01', 'Hendra')");
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.kode);
        // The browser is fetched anew in each round, because `closeAll` at the end of the round
        // closed it along with the form.
        reports::Laporan* f = buka();
        EXPECT_EQ(f->jalankan(k.kode), Hasil::Dijalankan);
        // `existing` does not open anything, so a non-null result proves that `jalankan` brought
        // the form up.
        QWidget* w = ui::forms().existing(k.form);
        ASSERT_NE(w, nullptr);
        auto* ok = w->findChild<QPushButton*>(k.tombol);
        ASSERT_NE(ok, nullptr);
        // `isHidden` tells whether the button itself was hidden. `isVisible` would also depend on
        // the windows around it being on screen.
        EXPECT_FALSE(ok->isHidden());
        // FLaporan8 has to be tested first, as it also starts with the prefix of the next branch.
        // The prefix ignores case because both "Flaporan" and "FLaporan" occur as names; what
        // remains, such as "DPemasok2" or "Danggota2", is a selection window with "Pilih".
        EXPECT_EQ(ui::teks_tombol(ok), w->objectName() == "FLaporan8"                               ? "Tampilkan"
                              : w->objectName().startsWith("Flaporan", Qt::CaseInsensitive) ? "OK"
                                                                                             : "Pilih");
        // A statement button previews a report that exists.
        if (const BarisKode* b = cari_kode(k.kode); *b->laporan)
            EXPECT_NO_THROW(ledger::report::laporan_terdaftar(QString::fromLatin1(b->laporan)));
        // With the form gone, the next case cannot find one left by its predecessor, nor a button
        // that an earlier code had made visible. Many cases share Flaporan2 or FLaporan7.
        ui::forms().closeAll();
    }
    // An empty list would have shown a message, so this also proves that the rows inserted above
    // fill the lists of these codes.
    EXPECT_TRUE(prompter_.shown.empty());

    reports::Laporan* f = buka();
    // Not built yet: nothing happens, as for a code nobody knows.
    for (const BarisKode& b : reports::tabel_kode())
        if (b.jenis == Jenis::Belum) {
            // One such row is enough, hence the break; the result must differ from that of an
            // unknown code.
            EXPECT_EQ(f->jalankan(QString::fromLatin1(b.kode)), Hasil::Belum) << b.kode;
            break;
        }
    // Codes are matched exactly: neither a capital letter nor a trailing blank is forgiven,
    // although "a1" itself is known.
    EXPECT_EQ(f->jalankan("A1"), Hasil::TidakDikenal);
    EXPECT_EQ(f->jalankan("a1 "), Hasil::TidakDikenal);
    // This is the window "a1" would have opened, so the near misses were not quietly run as that
    // code.
    EXPECT_EQ(ui::forms().existing("Flaporan"), nullptr);
    EXPECT_TRUE(prompter_.shown.empty());
}

// A preview's window is titled by the report it shows: the budget
// comparisons by their own titles, not the trial balance whose layout they
// borrow, and the collectibility list by its title, not the layout's name.
TEST(JudulPratinjau, EachPreviewIsTitledByTheReportItShows) {
    // Captions come from the registered layouts alone, which is why this is a plain TEST without
    // database or session.
    const std::pair<const char*, const char*> judul[] = {
        {"DataReport21", "Neraca Percobaan"},  // a2
        {"AnggaranNeraca", "Laporan Anggaran Posisi Keuangan"},  // a20
        {"AnggaranRL", "Laporan Anggaran Perhitungan Hasil Usaha"},  // a21
        {"kolektibilitas1", "Kolektiblitas"},  // d12
    };
    for (const auto& [nama, caption] : judul)
        EXPECT_EQ(ledger::report::laporan_terdaftar(QString::fromLatin1(nama)).layout().caption, caption) << nama;
}

// Withdraws one right per round and checks three things: the group's list is greyed, two of its
// codes are refused with a message, and a code of another group still runs.
TEST_F(Katalog, ABarredGroupRefusesEveryCodeOfIt) {
    struct Kasus {
        // A pointer to member, so the table itself can say which right of the session is
        // withdrawn.
        bool core::Session::*hak;
        int tab;
        const char* pertama;
        const char* lain;
    };
    const Kasus kasus[] = {{&core::Session::CHBukBes, 0, "a1", "a7"},
                           {&core::Session::CHKas, 1, "g1", "g3"},
                           {&core::Session::CHSim, 2, "c1", "c7"},
                           {&core::Session::CHPin, 3, "d1", "d3"},
                           {&core::Session::CHAng, 4, "e1", "e5"}};
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.pertama);
        // Resetting and signing in again restores the right the previous round took away, so
        // exactly one group is barred at a time.
        core::reset_sesi();
        masuk("01", "BUDI");
        // Must come before `buka`: the browser reads the rights while opening and would not notice
        // a later change.
        core::sesi().*k.hak = false;
        reports::Laporan* f = buka();
        // For CHSim, for example, list 2 is disabled while 0, 1, 3 and 4 stay enabled.
        for (int t = 0; t < 5; ++t) EXPECT_EQ(f->flexgrid[t]->isEnabled(), t != k.tab);
        for (const char* kode : {k.pertama, k.lain}) {
            // Cleared per code, so the count of one below means one message for this code and not
            // a sum over both.
            prompter_.clear();
            EXPECT_EQ(f->jalankan(kode), Hasil::Ditolak);
            ASSERT_EQ(prompter_.shown.size(), 1u);
            EXPECT_EQ(prompter_.last().text, "Anda tidak boleh meng-akses kelompok laporan ini !");
            EXPECT_EQ(prompter_.last().title, "Peringatan");
            EXPECT_EQ(prompter_.last().icon, ui::Icon::Critical);
        }
        // A refusal must leave nothing on screen: neither a preview nor one of the parameter
        // windows that codes such as a1, c7, d3 and e5 open.
        EXPECT_TRUE(tutup_pratinjau().isEmpty());
        for (const char* form : {"Flaporan", "DPemasok2", "Dpelanggan2", "Danggota2"})
            EXPECT_EQ(ui::forms().existing(form), nullptr) << form;
        // The tab of another group still opens its reports.
        prompter_.clear();
        // When group a itself is barred, c7 serves as the permitted code; in the other rounds it
        // is a1.
        EXPECT_EQ(f->jalankan(k.tab == 0 ? "c7" : "a1"), Hasil::Dijalankan);
        EXPECT_TRUE(prompter_.shown.empty());
        ui::forms().closeAll();
    }
}

TEST_F(Katalog, TheBrowserChoosesByTabAndClickAndReadsRightsOnce) {
    auto* f = qobject_cast<reports::Laporan*>(core::buka_form_mode("Laporan"));
    ASSERT_NE(f, nullptr);
    // The browser is really shown here because the clicks below need rows with a position on
    // screen.
    f->show();
    EXPECT_EQ(f->windowTitle(), "Daftar Laporan");
    EXPECT_EQ(f->kode_pilihan, "a1");
    EXPECT_EQ(f->SSTab1->tabText(4), "Ke anggota an");
    ASSERT_EQ(f->model[0]->jumlah(), 27);
    // Column 0 carries the code for the program and stays out of sight; the user sees the name in
    // column 1.
    EXPECT_TRUE(f->flexgrid[0]->isColumnHidden(0));
    EXPECT_EQ(f->model[0]->headerData(1, Qt::Horizontal).toString(), QString(37, ' ') + "JENIS LAPORAN");
    // By name: "Anggaran Laba Rugi" first.
    EXPECT_EQ(kode_baris(f, 0, 0), "a21");
    EXPECT_EQ(f->model[0]->nilai(0, 1).toString(), "Anggaran Laba Rugi");

    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->kode_pilihan, "c1");
    EXPECT_EQ(f->model[2]->jumlah(), 16);
    // The list is sorted by name, so the row of c7 is searched by its code instead of being
    // assumed.
    int baris_kartu = -1;
    for (int r = 0; r < f->model[2]->jumlah(); ++r)
        if (kode_baris(f, 2, r) == "c7") baris_kartu = r;
    ASSERT_GE(baris_kartu, 0);
    QTableView* v = f->flexgrid[2];
    // Column 1 is used because the hidden code column has no area to click on.
    const QPoint titik = v->visualRect(f->model[2]->index(baris_kartu, 1)).center();
    // A single click merely stores the code; the double click at the same spot runs it. The two
    // checks on DPemasok2 tell them apart.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, titik);
    EXPECT_EQ(f->kode_pilihan, "c7");
    EXPECT_EQ(ui::forms().existing("DPemasok2"), nullptr);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, titik);
    EXPECT_NE(ui::forms().existing("DPemasok2"), nullptr);
    // Pressing "Tampilkan" again repeats the code; a tab change stores the
    // group's first code whatever row is highlighted.
    EXPECT_EQ(f->kode_pilihan, "c7");
    // The detour over another tab is needed, since a tab widget signals a change only when the
    // index really differs.
    f->SSTab1->setCurrentIndex(3);
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->kode_pilihan, "c1");

    // Opening again only raises it: the rights stay as read.
    core::sesi().CHSim = false;
    EXPECT_EQ(ui::forms().open("Laporan"), f);
    EXPECT_TRUE(f->flexgrid[2]->isEnabled());
    f->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out. Delivering
    // it by hand removes the old browser, so the next `buka` builds a new one that reads the
    // rights afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::forms().existing("Laporan"), nullptr);
    f = buka();
    ASSERT_NE(f, nullptr);
    f->show();
    EXPECT_FALSE(f->flexgrid[2]->isEnabled());
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->model[2]->jumlah(), 16);  // listed, greyed
    v = f->flexgrid[2];
    // A disabled list ignores the mouse, so the double click neither changes the code nor raises
    // the refusal. The message appears only once Command1 runs the stored code c1.
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(f->model[2]->index(baris_kartu, 1)).center());
    EXPECT_EQ(f->kode_pilihan, "c1");
    EXPECT_TRUE(prompter_.shown.empty());
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Anda tidak boleh meng-akses kelompok laporan ini !");
}

// The code to run comes from the chosen group, not from a row of its list. With the rows of group
// a deleted, the heading still stands and the button still runs a1, recognisable by Command3 on
// Flaporan.
TEST_F(Katalog, AGroupWithoutRowsStillRunsItsFirstCode) {
    conn().execute("DELETE FROM laporan WHERE grup = 'a'");
    reports::Laporan* f = buka();
    EXPECT_EQ(f->model[0]->jumlah(), 0);
    EXPECT_EQ(f->model[0]->headerData(1, Qt::Horizontal).toString(), QString(37, ' ') + "JENIS LAPORAN");
    f->Command1->click();
    auto* lap = qobject_cast<QWidget*>(ui::forms().existing("Flaporan"));
    ASSERT_NE(lap, nullptr);
    EXPECT_FALSE(lap->findChild<QPushButton*>("Command3")->isHidden());
}

// A parameter form as the dispatch finds one: OK buttons at one place, lists,
// a caption, a frame and the rounding holder `question`.
class FormUji : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString question MEMBER question)
public:
    FormUji() {
        setObjectName("FormUji");
        auto* g = new QGridLayout(this);
        // Both buttons share one grid cell and start hidden, so they overlap exactly once shown;
        // the stacking test depends on this.
        for (const char* n : {"Command1", "Command3"}) {
            auto* b = new QPushButton("OK", this);
            b->setObjectName(n);
            b->hide();
            g->addWidget(b, 0, 0);
        }
        for (const char* n : {"Combo1", "Combo2"}) {
            auto* c = new QComboBox(this);
            c->setObjectName(n);
            g->addWidget(c, 1, 0);
        }
        Frame6 = new QGroupBox("Periode", this);
        Frame6->setObjectName("Frame6");
        g->addWidget(Frame6, 2, 0);
    }
    // Exposed as a Qt property, so it can be written by name through a plain QWidget without
    // knowing this class.
    QString question;
    QGroupBox* Frame6;
};

// Rows of the kinds the later reports use, over the stand-in form.
QString g_pembulatan_dibaca;
// `prosedur_uji` is a free function in a table and has no way to be handed the browser, so
// `Persiapan::SetUp` leaves it here.
reports::Laporan* g_browser = nullptr;
// Recorded while the procedure runs, because the bar and its label are hidden again by the time
// `jalankan` returns.
bool g_kemajuan_tampil = false;
// Stands in for a report builder: it notes the rounding answer it was given, reports step 1 of 2
// with a label, and looks at once whether the browser shows them. The empty result means there is
// no report to preview.
std::optional<ledger::report::Laporan> prosedur_uji(Konteks& k) {
    g_pembulatan_dibaca = k.pembulatan;
    k.langkah(1, 2);
    k.label("Anggota 1");
    g_kemajuan_tampil = !g_browser->P1->isHidden() && g_browser->P1->value() == 1 && g_browser->P1->maximum() == 2 &&
                        g_browser->Label7->text() == "Anggota 1" && !g_browser->Label7->isHidden();
    return std::nullopt;
}
// Passed to `jalankan` in place of the real table. The codes are real, so the group letter still
// decides which list's rights apply, but the forms, lists and procedures are the test's own.
const BarisKode kUji[] = {
    {.kode = "c12", .jenis = Jenis::Form, .form = "FormUji", .tombol = "Command1",
     .daftar = {{{"select distinct kontak from pemasok", "Combo1", "Belum ada data !"}}}},
    {.kode = "d16", .jenis = Jenis::Form, .form = "FormUji", .tombol = "Command3", .judul = "Tunggakan Per Kategori",
     .sembunyi = "Frame6", .nonaktif = "Combo1,Combo2", .teks = {{{"Frame6", "Pilih Kode Sandi dan Kisaran Tanggal"}}},
     .daftar = {{{"select distinct nama_sales from pelanggan", "Combo1", "Belum ada data avalis !"},
                 {"select distinct kontak from pelanggan", "Combo2", "Belum ada data sektor !"}}}},
    {.kode = "e9", .jenis = Jenis::Form, .tanya = Pertanyaan::Biasa, .form = "FormUji", .tombol = "Command1"},
    {.kode = "e22", .jenis = Jenis::Form, .tanya = Pertanyaan::TagihanAnggota, .form = "FormUji", .tombol = "Command3"},
    {.kode = "e8", .jenis = Jenis::Segera, .tanya = Pertanyaan::Biasa, .prosedur = prosedur_uji},
    {.kode = "e2", .jenis = Jenis::Segera, .prosedur = prosedur_uji},
};

class Persiapan : public Katalog {
protected:
    void SetUp() override {
        Katalog::SetUp();
        ui::forms().add("FormUji", [] { return new FormUji; });
        f = buka();
        g_browser = f;
    }
    void TearDown() override {
        // The forms are closed first and the factory removed after, so the registry entry lasts as
        // long as a window made from it.
        Katalog::TearDown();
        ui::forms().remove("FormUji");
    }
    FormUji* uji() { return qobject_cast<FormUji*>(ui::forms().existing("FormUji")); }
    test::TanpaPenjaga tanpa_penjaga_;  // "FormUji" is no form of the rights map
    // The entries of a list in their order; the form must already be open, since `uji()` gives
    // null otherwise.
    QStringList isi(const char* combo) {
        QStringList out;
        auto* c = uji()->findChild<QComboBox*>(combo);
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    reports::Laporan* f = nullptr;
};

TEST_F(Persiapan, AListFillsInRowOrderAndSaysWhenEmpty) {
    // No savings account: the form is shown with its button, then the message.
    EXPECT_EQ(f->jalankan("c12", kUji), Hasil::Dijalankan);
    ASSERT_NE(uji(), nullptr);
    EXPECT_FALSE(uji()->findChild<QPushButton*>("Command1")->isHidden());
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_TRUE(isi("Combo1").isEmpty());

    // Four accounts hold Budi, null, Ani and Budi: distinct leaves three values, and dropping the
    // null leaves two entries.
    test::Penabung(conn(), "S-1").set("kontak", "Budi").simpan();
    test::Penabung(conn(), "S-2").set("kontak", QVariant()).simpan();
    test::Penabung(conn(), "S-3").set("kontak", "Ani").simpan();
    test::Penabung(conn(), "S-4").set("kontak", "Budi").simpan();
    prompter_.clear();
    f->jalankan("c12", kUji);
    EXPECT_TRUE(prompter_.shown.empty());
    const QStringList sekali = isi("Combo1");
    EXPECT_EQ(sekali.size(), 2);  // distinct, the null left out
    // Compared as sets, because a `select distinct` without an order promises no sequence.
    EXPECT_EQ(QSet<QString>(sekali.begin(), sekali.end()), (QSet<QString>{"Budi", "Ani"}));
    EXPECT_EQ(uji()->findChild<QComboBox*>("Combo1")->currentIndex(), 0);
    // Nothing is cleared: the same code again lists every value twice.
    f->jalankan("c12", kUji);
    // The form was never closed, so the second run appends: two entries become four, in the same
    // order twice.
    EXPECT_EQ(isi("Combo1"), sekali + sekali);
}

TEST_F(Persiapan, TheFirstEmptyListStopsThePreparation) {
    test::Pinjaman(conn(), "P-1").set("kontak", "Sektor A").simpan();  // a sector, no officer
    EXPECT_EQ(f->jalankan("d16", kUji), Hasil::Dijalankan);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data avalis !");
    // The loan does have a sector, so Combo2 had something to list. It stays empty because the
    // preparation stopped at Combo1.
    EXPECT_TRUE(isi("Combo2").isEmpty());
    // Title, hidden frame, caption and disabled lists take effect even though the list filling
    // broke off.
    EXPECT_EQ(uji()->windowTitle(), "Tunggakan Per Kategori");
    EXPECT_TRUE(uji()->Frame6->isHidden());
    EXPECT_EQ(uji()->Frame6->title(), "Pilih Kode Sandi dan Kisaran Tanggal");
    EXPECT_FALSE(uji()->findChild<QComboBox*>("Combo1")->isEnabled());

    conn().execute("UPDATE pelanggan SET nama_sales = 'Rudi'");
    prompter_.clear();
    f->jalankan("d16", kUji);
    EXPECT_TRUE(prompter_.shown.empty());
    // One entry and not two, as the stopped run before had added nothing to either list.
    EXPECT_EQ(isi("Combo1"), QStringList{"Rudi"});
    EXPECT_EQ(isi("Combo2"), QStringList{"Sektor A"});
}

TEST_F(Persiapan, TheButtonJustShownLiesOnTopAndTakesTheFocus) {
    f->jalankan("c12", kUji);
    f->jalankan("e22", kUji);
    FormUji* w = uji();
    w->show();
    // The layout places the buttons while events are processed; before that their geometry could
    // not be used for the lookup below.
    QApplication::processEvents();
    auto* b1 = w->findChild<QPushButton*>("Command1");
    auto* b3 = w->findChild<QPushButton*>("Command3");
    EXPECT_FALSE(b1->isHidden());
    EXPECT_FALSE(b3->isHidden());
    // `childAt` returns the topmost visible child at that point, which tells the two overlapping
    // buttons apart.
    EXPECT_EQ(w->childAt(b3->geometry().center()), b3);
    // The covered button must not take the keyboard focus, or a key press could trigger a code
    // that is no longer the chosen one.
    EXPECT_EQ(b1->focusPolicy(), Qt::NoFocus);
    // Going back to the first button must undo both effects: it rises above the other and gets a
    // focus policy again.
    f->jalankan("e9", kUji);
    EXPECT_EQ(w->childAt(b1->geometry().center()), b1);
    EXPECT_EQ(b3->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(b1->focusPolicy(), Qt::NoFocus);
}

// Follows the answer on its way: from the question into the browser's `pembulatan`, from there to
// the procedure or into the form's `question`. Yes gives "genap" and No gives "ganjil"; a code
// that asks nothing reads the last answer given.
TEST_F(Persiapan, TheRoundingAnswerIsKeptAndCopiedIntoTheForm) {
    EXPECT_TRUE(f->pembulatan.isEmpty());
    f->jalankan("e2", kUji);  // asks nothing, reads the empty answer
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(g_pembulatan_dibaca, "");

    prompter_.answer(true);
    f->jalankan("e8", kUji);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Apakah Anda ingin memakai pembulatan angsuran..??");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi Pembulatan Angusran");
    EXPECT_EQ(f->pembulatan, "genap");
    EXPECT_EQ(g_pembulatan_dibaca, "genap");
    EXPECT_TRUE(g_kemajuan_tampil);
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_TRUE(f->Label7->isHidden());
    // No question is asked this time, so "genap" can only come from the answer kept in the
    // browser.
    f->jalankan("e2", kUji);
    EXPECT_EQ(g_pembulatan_dibaca, "genap");

    prompter_.answer(false);
    f->jalankan("e22", kUji);
    EXPECT_EQ(prompter_.last().text,
              "Apakah Anda memakai pembulatan angsuran..??\nYes (Y) : Memakai pembulatan angsuran\n"
              "No (N) : Tidak memakai pembulatan angsuran");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi Pembulatan Tagihan Anggota");
    EXPECT_EQ(f->pembulatan, "ganjil");
    EXPECT_EQ(uji()->question, "ganjil");
    prompter_.answer(true);
    f->jalankan("e9", kUji);
    // The form is still the one that held "ganjil", so the new answer overwrites the old copy.
    EXPECT_EQ(uji()->question, "genap");
    // A barred group is refused before the question.
    f->flexgrid[4]->setEnabled(false);
    prompter_.clear();
    EXPECT_EQ(f->jalankan("e9", kUji), Hasil::Ditolak);
    // The one message is the refusal. A question put first would make it two, and the kept answer
    // could have changed.
    EXPECT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(f->pembulatan, "genap");
}

}  // namespace
}  // namespace katalog_test

#include "katalog_test.moc"
