// The journal list: a month's journals by source, the search, which buttons a
// journal allows, deleting a journal's lines with their running totals, the
// hand-over to the entry form and the duplicate number check.
#include "core/error.h"
#include "core/format.h"
#include "core/hakakses.h"
#include "core/simpan.h"
#include "db/schema.h"
#include "ledger/daftar_jurnal.h"
#include "ledger/hjurnal_form.h"
#include "ledger/jurnal.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <map>

namespace daftar_jurnal_test {
namespace {

using ledger::SumberJurnal;

// Stands in for the entry form while it is not registered: records what the
// list hands over.
class PenerimaJurnal : public QWidget {
    Q_OBJECT
public:
    static inline QStringList panggilan;
public slots:
    void isiUlang(const QString& nomor, const QString& tanggal) { panggilan << "isiUlang:" + nomor + "@" + tanggal; }
    void editJurnal(const QString& nomor, const QString& tanggal) { panggilan << "editJurnal:" + nomor + "@" + tanggal; }
};

const QString kIsi = QStringLiteral("Isijurnal");

// Reads a list block by block through `blok(last read, size)`, for blocks of
// 1, 2, 5 and 256, and checks each walk shows `semua` once, in its order.
template <class Blok>
void blok_demi_blok(const std::vector<ledger::HeaderDaftar>& semua, const Blok& blok) {
    std::vector<qint64> a;
    for (const auto& h : semua) a.push_back(h.id);
    for (const int n : {1, 2, 5, 256}) {
        std::vector<ledger::HeaderDaftar> dibaca;
        for (;;) {
            const auto b = blok(dibaca.empty() ? nullptr : &dibaca.back(), n);
            dibaca.insert(dibaca.end(), b.begin(), b.end());
            if (int(b.size()) < n) break;
        }
        std::vector<qint64> b;
        for (const auto& h : dibaca) b.push_back(h.id);
        EXPECT_EQ(b, a) << "blocks of " << n;
    }
}

class DaftarJurnalTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
        PenerimaJurnal::panggilan.clear();
        if (!ui::forms().has(kIsi)) {
            ui::forms().add(kIsi, [] { return new PenerimaJurnal; });
            pengganti_ = true;
        }
    }
    void TearDown() override {
        if (pengganti_) ui::forms().remove(kIsi);
        SampleTest::TearDown();
    }

    void posting(const QString& nomor, const QDate& tgl, std::vector<ledger::BarisJurnal> lines,
                 const QString& kode = {}, const QString& status = "e", const QString& ket = "uji") {
        ledger::catat_jurnal(conn(), {nomor, tgl, "-", ket, 0, kode, status}, lines);
    }
    // An unbalanced journal as old data may hold one.
    void posting_timpang(const QString& nomor, const QDate& tgl, std::vector<ledger::BarisJurnal> lines,
                         const QString& kode = {}) {
        ledger::catat_jurnal(conn(), {nomor, tgl, "-", "uji", 0, kode, {}}, lines, ledger::Keseimbangan::SatuSisi);
    }
    void header(const QString& nomor, const QString& tgl, const QString& kode = {}, const QString& ket = "uji",
                double jumlah = 0) {
        conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) VALUES (?, ?, '-', ?, ?, ?)",
                       {nomor, tgl, ket, jumlah, kode.isEmpty() ? QVariant() : QVariant(kode)});
    }
    using Total = test::TotalAkun;
    std::map<QString, Total> totals() { return test::total_semua(conn()); }
    Total total(const QString& kode) { return test::total_akun(conn(), kode); }
    int lines(const QString& nomor) {
        return conn().scalar("SELECT COUNT(*) FROM djurnal WHERE nomor = ?", {nomor}).toInt();
    }
    static QStringList nomor(const std::vector<ledger::HeaderDaftar>& rows) {
        QStringList out;
        for (const auto& h : rows) out << h.nomor;
        return out;
    }
    ledger::Hjurnal* buka() {
        auto* f = ui::forms().open_as<ledger::Hjurnal>("Hjurnal");
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Opened and shown at a size that lists part of a block, as the views
    // then ask for rows as they are scrolled.
    ledger::Hjurnal* buka_tampil() {
        auto* f = buka();
        f->resize(1000, 700);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    // Clicks the journal `nomor` (of the day `tanggal`, when given) in the "Semua" list.
    void tunjuk(ledger::Hjurnal* f, const QString& nomor, const QString& tanggal = {}) {
        const auto& rows = f->model(0)->rows();
        for (int r = 0; r < int(rows.size()); ++r) {
            if (rows[size_t(r)].nomor == nomor && (tanggal.isEmpty() || rows[size_t(r)].tanggal == tanggal)) {
                const QModelIndex ix = f->model(0)->index(r, 0);
                f->ListView1->setCurrentIndex(ix);
                emit f->ListView1->clicked(ix);
                return;
            }
        }
        ADD_FAILURE() << "not listed: " << nomor.toStdString();
    }
    // The entry form got the journal of number and day in the mode of `slot`.
    void diserahkan(const QString& slot, const QString& nomor, const QString& tanggal) {
        if (pengganti_) {
            EXPECT_EQ(PenerimaJurnal::panggilan, QStringList{slot + ":" + nomor + "@" + tanggal});
            return;
        }
        QWidget* isi = ui::forms().existing(kIsi);
        ASSERT_NE(isi, nullptr);
        auto* txtnomor = isi->findChild<QLineEdit*>("txtnomor");
        ASSERT_NE(txtnomor, nullptr);
        EXPECT_EQ(txtnomor->text(), nomor);
        auto* tanggal_isian = isi->findChild<QDateEdit*>("DTPicker1");
        ASSERT_NE(tanggal_isian, nullptr);
        EXPECT_EQ(tanggal_isian->date(), QDate::fromString(tanggal, Qt::ISODate));
        auto* tombol = isi->findChild<QPushButton*>(slot == "isiUlang" ? "cmdsimpan2" : "Command3");
        ASSERT_NE(tombol, nullptr);
        EXPECT_TRUE(tombol->isVisibleTo(isi));
    }
    static bool tertutup(QPointer<QWidget> form) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }
    bool diserahkanApapun() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pengganti_ ? !PenerimaJurnal::panggilan.isEmpty() : ui::forms().existing(kIsi) != nullptr;
    }

    bool pengganti_ = false;
};

TEST_F(DaftarJurnalTest, DeletingAJournalTakesEveryRunningTotalBack) {
    posting("GL0", QDate(2024, 3, 1), {{"01.1101", "Kas", 5000, 0}, {"04.1101", "Bunga", 0, 5000}});
    const auto before = totals();
    const double laba = before.at("03.1302").saldo1;
    // A journal touching every kind of account: expense, cash (twice), revenue, savings.
    posting("GL1", QDate(2024, 3, 2),
            {{"06.1101", "Gaji", 100, 0},
             {"01.1101", "Kas", 0, 60},
             {"01.1101", "Kas", 0, 40},
             {"04.1101", "Bunga", 30, 0},
             {"02.1101", "Sukarela", 0, 30}});
    EXPECT_EQ(total("06.1101"), (Total{100, 0, 100}));
    EXPECT_EQ(total("03.1302").saldo1, laba - 130);

    ledger::hapus_baris_jurnal(conn(), "GL1", "2024-03-02");
    EXPECT_EQ(totals(), before);
    EXPECT_EQ(lines("GL1"), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hjurnal WHERE nomor = 'GL1'").toInt(), 1) << "the header stays";
    EXPECT_EQ(lines("GL0"), 2);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // The hand-worked case: 100 on an expense against cash.
    posting("GL2", QDate(2024, 3, 3), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    const auto posted = totals();
    ledger::hapus_baris_jurnal(conn(), "GL2", "2024-03-03");
    const auto after = totals();
    EXPECT_EQ(after.at("06.1101").debet1, posted.at("06.1101").debet1 - 100);
    EXPECT_EQ(after.at("06.1101").saldo1, posted.at("06.1101").saldo1 - 100);
    EXPECT_EQ(after.at("01.1101").kredit1, posted.at("01.1101").kredit1 - 100);
    EXPECT_EQ(after.at("01.1101").saldo1, posted.at("01.1101").saldo1 + 100);
    EXPECT_EQ(after.at("03.1302").saldo1, posted.at("03.1302").saldo1 + 100);
}

TEST_F(DaftarJurnalTest, DeletionRefusedOrFailingChangesNothing) {
    posting("GL1", QDate(2024, 3, 2), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    const auto before = totals();
    core::ambil_kunci_simpan(*test::buka_lagi(conn()));
    try {
        ledger::hapus_baris_jurnal(conn(), "GL1", "2024-03-02");
        ADD_FAILURE() << "deleted under another workstation's lock";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    core::lepas_kunci_simpan(conn());
    // A line whose account has left the chart: the whole deletion rolls back.
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('GL1', '2024-03-02', '09.9999', 5, 0)");
    try {
        ledger::hapus_baris_jurnal(conn(), "GL1", "2024-03-02");
        ADD_FAILURE() << "no failure";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Ada kesalahan Proses ...");
    }
    EXPECT_EQ(totals(), before);
    EXPECT_EQ(lines("GL1"), 3);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(DaftarJurnalTest, MonthIsADateRangeAndTabsFollowTheSource) {
    header("GL5", "2024-02-29", "kas");
    header("GL4", "2024-03-01", "kas");
    header("GL3", "2024-03-31", "ht");
    header("GL2", "2024-03-15", "pt");
    header("GL1", "2024-03-10");
    header("GL6", "2024-04-01", "kas");
    header("GL7", "2023-03-05", "kas");
    EXPECT_EQ(nomor(ledger::isi_bulan(conn(), SumberJurnal::Semua, 3, 2024)),
              QStringList({"GL1", "GL2", "GL3", "GL4"}));
    EXPECT_EQ(nomor(ledger::isi_bulan(conn(), SumberJurnal::Kas, 3, 2024)), QStringList{"GL4"});
    EXPECT_EQ(nomor(ledger::isi_bulan(conn(), SumberJurnal::Simpanan, 3, 2024)), QStringList{"GL3"});
    EXPECT_EQ(nomor(ledger::isi_bulan(conn(), SumberJurnal::Pinjaman, 3, 2024)), QStringList{"GL2"});
    EXPECT_EQ(nomor(ledger::isi_bulan(conn(), SumberJurnal::Kas, 12, 2023)), QStringList{});
    EXPECT_EQ(nomor(ledger::isi_bulan(conn(), SumberJurnal::Kas, 2, 2024)), QStringList{"GL5"});

    // The form starts on this month and refills on another choice.
    auto* f = buka();
    EXPECT_EQ(nomor(f->model(0)->rows()), QStringList({"GL1", "GL2", "GL3", "GL4"}));
    f->Combo2->setCurrentIndex(3);  // April
    EXPECT_EQ(nomor(f->model(0)->rows()), QStringList{"GL6"});
    EXPECT_EQ(nomor(f->model(1)->rows()), QStringList{"GL6"});
    EXPECT_EQ(f->Combo3->count(), 10);
    EXPECT_EQ(f->Combo3->itemText(0), "2015");
}

// Blocks read one after another give the month exactly once, in its order,
// across runs of equal dates and numbers, numbers differing only in letter
// case, headers without a number and, on the file, a date written with a time.
TEST_F(DaftarJurnalTest, BlocksOfAMonthJoinIntoTheWholeMonth) {
    const char* tanggal[] = {"2024-03-05", "2024-03-01", "2024-03-05", "2024-03-05", "2024-03-31", "2024-03-05"};
    for (int i = 0; i < 12; ++i)
        header(i % 5 == 0 ? QStringLiteral("GL0") : QStringLiteral("GL%1").arg(i % 4), tanggal[i % 6],
               i % 2 ? QStringLiteral("kas") : QString());
    header({}, "2024-03-02");
    header({}, "2024-03-03");
    header({}, "2024-03-03");
    header("gl2", "2024-03-05");
    header("GL9", "2024-04-01", "kas");
    conn().execute("UPDATE hjurnal SET nomor = NULL WHERE nomor = ''");
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM hjurnal WHERE nomor IS NULL").toInt(), 3);
    size_t lagi = 0;
    if (!test::server_engine()) {
        header("GL1", "2024-03-05 10:30:00", "kas");
        header("GL5", "2024-03-31 08:00:00");
        lagi = 2;
    }
    for (const SumberJurnal s : {SumberJurnal::Semua, SumberJurnal::Kas}) {
        const auto semua = ledger::isi_bulan(conn(), s, 3, 2024);
        ASSERT_EQ(semua.size(), s == SumberJurnal::Semua ? 16u + lagi : 6u + lagi / 2);
        blok_demi_blok(semua, [&](const ledger::HeaderDaftar* akhir, int n) {
            return ledger::blok_bulan(conn(), s, 3, 2024, akhir, n);
        });
    }
}

// The list opens on its first block and reads the rest as it is scrolled:
// scrolled to its foot again and again it shows every journal of the month
// once, in the month's order.
TEST_F(DaftarJurnalTest, AMonthLargerThanABlockIsReadAsItIsScrolled) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 700; ++i)
            header(QStringLiteral("GL%1").arg(699 - i, 4, 10, QLatin1Char('0')), i % 3 ? "2024-03-10" : "2024-03-02",
                   i % 2 ? QStringLiteral("kas") : QString(), "x");
        tx.commit();
    }
    auto* f = buka_tampil();
    for (const int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        f->SSTab1->setCurrentIndex(tab);
        f->isi_tab(tab);
        QCoreApplication::processEvents();
        ledger::HeaderModel* m = f->model(tab);
        QTableView* v = f->list(tab);
        const size_t awal = m->rows().size();
        const size_t semua = tab == 0 ? 700u : 350u;
        EXPECT_LT(awal, semua) << "the whole month was read to open the list";
        EXPECT_GT(awal, 30u) << "a screenful at least";
        QScrollBar* bar = v->verticalScrollBar();
        for (int i = 0; i < 10 && m->canFetchMore({}); ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(m->canFetchMore({}));
        std::vector<qint64> dilihat, bulan;
        for (const auto& h : m->rows()) dilihat.push_back(h.id);
        for (const auto& h : ledger::isi_bulan(conn(), SumberJurnal(tab), 3, 2024)) bulan.push_back(h.id);
        EXPECT_EQ(bulan.size(), semua);
        EXPECT_EQ(dilihat, bulan);
    }
}

// Each column but the description is as wide as its longest text among the
// rows read, a row far out of sight included: as wide as the view measuring
// every row makes it, though only the longest texts are measured. A block
// read later widens a column for a longer text it brings at the view's next
// layout.
TEST_F(DaftarJurnalTest, ColumnsFitTheLongestTextOfTheRowsRead) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 600; ++i) header(QStringLiteral("GL%1").arg(i, 4, 10, QLatin1Char('0')), "2024-03-10", {}, "x");
        tx.commit();
    }
    // Wide letters in a short text, narrow ones in a long text.
    conn().execute("UPDATE hjurnal SET no_ref = 'MWMWMW' WHERE nomor = 'GL0150'");
    conn().execute("UPDATE hjurnal SET no_ref = 'iiiiiiiiiii' WHERE nomor = 'GL0151'");
    conn().execute("UPDATE hjurnal SET status = 'ko' WHERE nomor = 'GL0200'");
    conn().execute("UPDATE hjurnal SET no_ref = 'REFERENSI-YANG-PANJANG' WHERE nomor = 'GL0500'");
    auto* f = buka_tampil();
    ledger::HeaderModel* m = f->model(0);
    ASSERT_LT(m->rows().size(), 500u) << "the test needs the long reference in a later block";
    const auto sama_dengan_semua_baris = [&] {
        // The view by itself, measuring every row.
        QTableView ukur;
        ukur.setModel(m);
        ukur.horizontalHeader()->setResizeContentsPrecision(-1);
        // Public where the view's width hint is declared.
        const QAbstractItemView& semua = ukur;
        const QAbstractItemView& daftar = *f->ListView1;
        QHeaderView* h = f->ListView1->horizontalHeader();
        for (const int c : {0, 1, 2, 4}) {
            SCOPED_TRACE(c);
            EXPECT_EQ(daftar.sizeHintForColumn(c), semua.sizeHintForColumn(c));
            EXPECT_EQ(h->sectionSize(c), std::max(h->sectionSizeHint(c), semua.sizeHintForColumn(c)));
        }
    };
    sama_dengan_semua_baris();
    const int referensi = f->ListView1->horizontalHeader()->sectionSize(2);
    // Read to the foot; the columns follow at the view's next layout (the
    // window resized here).
    m->bacaSemua();
    f->resize(1100, 700);
    QCoreApplication::processEvents();
    sama_dengan_semua_baris();
    EXPECT_GT(f->ListView1->horizontalHeader()->sectionSize(2), referensi);
}

// Ctrl+End goes to the month's last journal in one press, and a sort orders
// the whole month, not the block read.
TEST_F(DaftarJurnalTest, CtrlEndAndASortReadTheRestOfTheMonth) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 700; ++i) header(QStringLiteral("GL%1").arg(i, 4, 10, QLatin1Char('0')), "2024-03-10", {}, "x");
        tx.commit();
    }
    auto* f = buka();
    ledger::HeaderModel* m = f->model(0);
    ASSERT_LT(m->rows().size(), 700u);
    f->show();
    QCoreApplication::processEvents();
    f->ListView1->setFocus();
    f->ListView1->setCurrentIndex(m->index(0, 0));
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(f->ListView1, &end);
    QCoreApplication::processEvents();
    ASSERT_EQ(m->rows().size(), 700u) << "one Ctrl+End reaches the month's last journal";
    EXPECT_EQ(m->rows().back().nomor, "GL0699");
    EXPECT_EQ(f->ListView1->currentIndex().row(), 699);
    EXPECT_EQ(f->flexgrid->rowCount(), 0) << "a header without lines";
    EXPECT_TRUE(f->Command2->isEnabled()) << "the journal pointed at is the last one";

    // Reopened on its first block, a sort by number descending puts the last first.
    f->Combo2->setCurrentIndex(3);
    f->Combo2->setCurrentIndex(2);
    ASSERT_LT(m->rows().size(), 700u);
    emit f->ListView1->horizontalHeader()->sectionClicked(0);
    emit f->ListView1->horizontalHeader()->sectionClicked(0);
    ASSERT_EQ(m->rows().size(), 700u);
    EXPECT_EQ(m->rows().front().nomor, "GL0699");
    EXPECT_EQ(m->rows().back().nomor, "GL0000");
}

// An older database loses the index by date alone, which the one by date
// and number begins with, and gains that one and the one by source and date.
TEST_F(DaftarJurnalTest, AnOlderDatabaseGetsTheIndexOfDateAndNumber) {
    const auto ada = [&](const char* nama) { return test::ada_indeks(conn(), nama) ? 1 : 0; };
    conn().exec("DROP INDEX hjurnal_tanggal_nomor");
    conn().exec("CREATE INDEX hjurnal_tanggal ON hjurnal (tanggal)");
    conn().engine().setUserVersion(503);
    db::Schema::global().apply(conn());
    EXPECT_EQ(ada("hjurnal_tanggal"), 0);
    EXPECT_EQ(ada("hjurnal_tanggal_nomor"), 1);
    EXPECT_EQ(ada("hjurnal_kode_tanggal"), 1);
    EXPECT_EQ(conn().engine().userVersion(), db::Schema::global().version());
}

TEST_F(DaftarJurnalTest, SearchKeepsItsWildcardsInAnyMonth) {
    header("GL0324010001", "2024-03-01", "kas", "Bunga 100% Target");
    header("GL0324010002", "2024-01-01", "kas", "Bunga 1000 Target");
    header("GL0324010003", "2023-05-01", "ht", "Biaya_Lain");
    header("GL0324010004", "2024-03-02", "kas", "BiayaXLain");
    header("GL0324010005", "2024-03-03", {}, "Koreksi \\ saldo");
    const struct {
        SumberJurnal sumber;
        const char* cari;
        QStringList hasil;
    } cases[] = {
        // "%" and "_" keep their search meaning; the order is by date.
        {SumberJurnal::Semua, "bunga 100%", {"GL0324010002", "GL0324010001"}},
        {SumberJurnal::Semua, "_", {"GL0324010003", "GL0324010002", "GL0324010001", "GL0324010004", "GL0324010005"}},
        {SumberJurnal::Semua, "ya_l", {"GL0324010003", "GL0324010004"}},
        {SumberJurnal::Semua, "\\", {"GL0324010005"}},
        {SumberJurnal::Semua, "BUNGA", {"GL0324010002", "GL0324010001"}},  // by date
        {SumberJurnal::Kas, "gl0324", {"GL0324010002", "GL0324010001", "GL0324010004"}},
        {SumberJurnal::Simpanan, "lain", {"GL0324010003"}},
        {SumberJurnal::Pinjaman, "gl", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nomor(ledger::cari_jurnal(conn(), c.sumber, c.cari)), c.hasil) << c.cari;

    auto* f = buka();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(f->Label2, &dbl);
    EXPECT_FALSE(f->Text1->isHidden());
    f->Text1->setText("tidak ada");
    f->cari();
    EXPECT_EQ(prompter_.lastText(), "  Jurnal Tidak Ditemukan  ");
    EXPECT_EQ(f->model(0)->rows().size(), 3u) << "the list stays";
    f->Text1->setText("%Bunga%");
    f->cari();
    EXPECT_EQ(nomor(f->model(0)->rows()), QStringList({"GL0324010002", "GL0324010001"}));
    EXPECT_TRUE(f->Text1->text().isEmpty());
}

// A search read in blocks one after another gives what it finds exactly
// once, in its order, across runs of equal dates and numbers, numbers
// differing only in letter case, and headers without a number or a date.
TEST_F(DaftarJurnalTest, BlocksOfASearchJoinIntoTheWholeSearch) {
    const char* tanggal[] = {"2024-03-05", "2023-11-01", "2024-03-05", "2024-03-05", "2024-04-30", "2024-03-05"};
    for (int i = 0; i < 12; ++i)
        header(i % 5 == 0 ? QStringLiteral("GL0") : QStringLiteral("GL%1").arg(i % 4), tanggal[i % 6],
               i % 2 ? QStringLiteral("kas") : QString(), "cocok");
    header({}, "2024-03-02", {}, "cocok");
    header({}, "2024-03-05", "kas", "cocok");
    header({}, "2024-03-05", {}, "cocok");
    header("gl2", "2024-03-05", {}, "cocok");
    header("GL7", {}, {}, "cocok");
    header({}, {}, "kas", "cocok");
    header("GL8", "2024-03-05", {}, "lain");
    conn().execute("UPDATE hjurnal SET nomor = NULL WHERE nomor = ''");
    conn().execute("UPDATE hjurnal SET tanggal = NULL WHERE tanggal = ''");
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM hjurnal WHERE nomor IS NULL").toInt(), 4);
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM hjurnal WHERE tanggal IS NULL").toInt(), 2);
    for (const SumberJurnal s : {SumberJurnal::Semua, SumberJurnal::Kas}) {
        const auto semua = ledger::cari_jurnal(conn(), s, "cocok");
        ASSERT_EQ(semua.size(), s == SumberJurnal::Semua ? 18u : 8u);
        blok_demi_blok(semua, [&](const ledger::HeaderDaftar* akhir, int n) {
            return ledger::blok_cari(conn(), s, "cocok", akhir, n);
        });
    }
}

// A search that finds more than a block opens on its first block and reads
// the rest as it is scrolled: scrolled to its foot again and again it shows
// every journal found once, in the search's order.
TEST_F(DaftarJurnalTest, ASearchLargerThanABlockIsReadAsItIsScrolled) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 700; ++i)
            header(QStringLiteral("GL%1").arg(699 - i, 4, 10, QLatin1Char('0')),
                   i % 3 ? "2024-03-10" : (i % 2 ? "2023-12-31" : "2024-05-02"), i % 2 ? QStringLiteral("kas") : QString(),
                   i % 7 ? "Setoran" : "Bunga");
        tx.commit();
    }
    auto* f = buka_tampil();
    for (const int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        f->SSTab1->setCurrentIndex(tab);
        f->Text1->setText("setoran");
        f->cari();
        QCoreApplication::processEvents();
        ledger::HeaderModel* m = f->model(tab);
        QTableView* v = f->list(tab);
        const auto dicari = ledger::cari_jurnal(conn(), SumberJurnal(tab), "setoran");
        ASSERT_EQ(dicari.size(), tab == 0 ? 600u : 300u);
        EXPECT_LT(m->rows().size(), dicari.size()) << "the whole search was read to show it";
        EXPECT_GT(m->rows().size(), 30u) << "a screenful at least";
        QScrollBar* bar = v->verticalScrollBar();
        for (int i = 0; i < 10 && m->canFetchMore({}); ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(m->canFetchMore({}));
        std::vector<qint64> dilihat, semua;
        for (const auto& h : m->rows()) dilihat.push_back(h.id);
        for (const auto& h : dicari) semua.push_back(h.id);
        EXPECT_EQ(dilihat, semua);
    }
}

TEST_F(DaftarJurnalTest, ButtonsFollowTheJournalPointedAt) {
    posting("GL1", QDate(2024, 3, 1), {{"01.1101", "Kas", 100, 0}, {"04.1101", "Bunga", 0, 100}}, "kas", {});
    posting_timpang("GL2", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 90}}, "kas");
    header("GL3", "2024-03-01", {}, "uji", 250);
    posting("GL4", QDate(2024, 3, 1), {{"06.1101", "Gaji", 0.1, 0}, {"06.1101", "Gaji", 0.2, 0}, {"01.1101", "Kas", 0, 0.3}});
    posting("GL5", QDate(2024, 3, 1), {{"06.1101", "Gaji", 50, 0}, {"01.1101", "Kas", 0, 50}}, {}, "ko");
    const struct {
        const char* nomor;
        bool edit, hapus, selisih;
    } cases[] = {
        {"GL1", false, false, false},  // cash desk journal, balanced
        {"GL2", false, true, true},    // unbalanced, of any source
        {"GL3", false, true, true},    // no lines: re-entry left unfinished
        {"GL4", true, true, false},    // manual, balanced to the cent
        {"GL5", true, true, false},    // consolidation
    };
    auto* f = buka();
    for (const auto& c : cases) {
        tunjuk(f, c.nomor);
        EXPECT_EQ(f->cmdedit->isEnabled(), c.edit) << c.nomor;
        EXPECT_EQ(f->Command2->isEnabled(), c.hapus) << c.nomor;
        EXPECT_EQ(!f->Label7->isHidden(), c.selisih) << c.nomor;
    }
    tunjuk(f, "GL3");
    EXPECT_EQ(f->Label7->text(), core::format_angka(250)) << "the amount its lines lack";
    tunjuk(f, "GL2");
    EXPECT_EQ(f->Label7->text(), core::format_angka(10));
    EXPECT_EQ(f->txtdebet->text(), core::format_angka(100));
    EXPECT_EQ(f->txtkredit->text(), core::format_angka(90));
    EXPECT_EQ(f->flexgrid->rowCount(), 2);
    EXPECT_EQ(f->flexgrid->item(0, 3)->text(), "06.1101");
    EXPECT_EQ(f->flexgrid->item(1, 6)->text(), core::format_angka(90));
    // Another tab shows lines but leaves the buttons as "Semua" set them.
    f->SSTab1->setCurrentIndex(1);
    f->isi_tab(1);
    f->tunjuk(1, 0);
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_FALSE(f->cmdedit->isEnabled());
}

TEST_F(DaftarJurnalTest, RightEightOfTheLoggedInUserOnly) {
    // The first user of the table has every right; the one logged in lacks 8.
    ASSERT_EQ(conn().scalar("SELECT Flag FROM user1 ORDER BY id LIMIT 1").toString().mid(7, 1), "1");
    QString flag(68, '1');
    flag[7] = '0';
    masuk("02", "BUKU", flag);
    posting("GL1", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    posting_timpang("GL2", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 90}});
    auto* f = buka();
    EXPECT_FALSE(f->Command1->isEnabled());
    for (const char* n : {"GL1", "GL2"}) {
        tunjuk(f, n);
        EXPECT_FALSE(f->Command1->isEnabled()) << n;
        EXPECT_FALSE(f->cmdedit->isEnabled()) << n;
        EXPECT_FALSE(f->Command2->isEnabled()) << n;
    }
    f->hapus();
    f->edit();
    EXPECT_EQ(lines("GL2"), 2);
    EXPECT_FALSE(diserahkanApapun());
}

TEST_F(DaftarJurnalTest, HapusDeletesTheLinesAndHandsTheJournalOverForReentry) {
    posting("GL1", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    auto* f = buka();
    tunjuk(f, "GL1");
    ASSERT_TRUE(f->Command2->isEnabled());

    prompter_.answer(false);
    f->Command2->click();
    EXPECT_EQ(prompter_.last().title, "PESAN");
    EXPECT_EQ(prompter_.lastText(), " Setelah jurnal dihapus, Anda dianjurkan untuk mengisi kembali\n"
                                    " dengan jurnal yang Anda anggap benar. Apakah ingin dilanjutkan ? ");
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_EQ(lines("GL1"), 2);
    EXPECT_FALSE(diserahkanApapun());

    tunjuk(f, "GL1");
    prompter_.answer(true);
    f->Command2->click();
    EXPECT_EQ(lines("GL1"), 0);
    diserahkan("isiUlang", "GL1", "2024-03-01");
    EXPECT_TRUE(tertutup(f)) << "the list closes";
}

// Numbers repeat (the counter runs from 00001 again after 99999): GL1 of
// 5 March, unbalanced (100,000 of cash against 90,000 of savings), and GL1
// of 20 March, a balanced deposit of 40,000. Each row shows its own two
// lines; "Hapus" on 5 March takes its lines and their amounts back alone:
// cash 140,000 - 100,000 = 40,000, savings 130,000 - 90,000 = 40,000, and the
// 20 March journal keeps its lines.
TEST_F(DaftarJurnalTest, HapusTakesOnlyTheLinesOfTheJournalOfItsDay) {
    posting_timpang("GL1", QDate(2024, 3, 5), {{"01.1101", "Kas", 100000, 0}, {"02.1101", "Sukarela", 0, 90000}});
    posting("GL1", QDate(2024, 3, 20), {{"01.1101", "Kas", 40000, 0}, {"02.1101", "Sukarela", 0, 40000}});
    const double kas = total("01.1101").saldo1, simpanan = total("02.1101").saldo1;
    auto* f = buka();
    for (const char* hari : {"2024-03-20", "2024-03-05"}) {
        SCOPED_TRACE(hari);
        tunjuk(f, "GL1", hari);
        EXPECT_EQ(f->flexgrid->rowCount(), 2);
        EXPECT_EQ(!f->Label7->isHidden(), QString(hari) == "2024-03-05") << "only 5 March is unbalanced";
    }
    ASSERT_TRUE(f->Command2->isEnabled());
    prompter_.answer(true);
    f->Command2->click();
    diserahkan("isiUlang", "GL1", "2024-03-05");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal WHERE nomor = 'GL1' AND tanggal = '2024-03-05'").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal WHERE nomor = 'GL1' AND tanggal = '2024-03-20'").toInt(), 2);
    EXPECT_EQ(total("01.1101").saldo1, kas - 100000);
    EXPECT_EQ(total("02.1101").saldo1, simpanan - 90000);
    EXPECT_EQ(total("01.1101").saldo1, 40000);
    EXPECT_EQ(total("02.1101").saldo1, 40000);
}

// Rights 7 and 8 reach the list and its buttons; without right 6 the entry
// form the lines would be re-entered on does not open, so nothing is deleted.
TEST_F(DaftarJurnalTest, WithoutTheEntryFormsRightNothingIsDeletedOrHandedOver) {
    if (pengganti_) GTEST_SKIP() << "the entry form is not registered";
    // Whoever may change journals in the list may open their entry form too,
    // so the guard stands in for a refusal of the entry form alone.
    struct TolakIsi {
        ui::FormRegistry::Guard lama = ui::forms().setGuard([](const QString& form) {
            if (form.compare(kIsi, Qt::CaseInsensitive) != 0) return core::penjaga_form(form);
            ui::prompter().message(QString::fromLatin1(core::kTanpaHak), "Pesan", ui::Icon::Warning);
            return false;
        });
        ~TolakIsi() { ui::forms().setGuard(lama); }
    } tolak;
    posting("GL1", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    const auto before = totals();
    auto* f = buka();
    for (QPushButton* tombol : {f->Command2, f->cmdedit}) {
        tunjuk(f, "GL1");
        ASSERT_TRUE(tombol->isEnabled()) << tombol->objectName().toStdString();
        prompter_.answer(true);
        tombol->click();
        EXPECT_EQ(prompter_.lastText(), "Anda tidak mempunyai hak akses untuk membuka form ini !");
        EXPECT_EQ(lines("GL1"), 2);
        EXPECT_EQ(totals(), before);
        EXPECT_FALSE(diserahkanApapun());
        EXPECT_FALSE(tertutup(f)) << "the list stays";
    }
}

TEST_F(DaftarJurnalTest, HapusUnderAnotherSaveShowsTheLockAndKeepsTheList) {
    posting("GL1", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    auto* f = buka();
    tunjuk(f, "GL1");
    core::ambil_kunci_simpan(*test::buka_lagi(conn()));
    f->Command2->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_kunci_simpan());
    EXPECT_EQ(lines("GL1"), 2);
    EXPECT_FALSE(diserahkanApapun());
    EXPECT_FALSE(tertutup(f));
}

TEST_F(DaftarJurnalTest, EditHandsAManualJournalToTheEntryForm) {
    posting("GL1", QDate(2024, 3, 1), {{"06.1101", "Gaji", 100, 0}, {"01.1101", "Kas", 0, 100}});
    const auto before = totals();
    auto* f = buka();
    tunjuk(f, "GL1");
    ASSERT_TRUE(f->cmdedit->isEnabled());
    f->cmdedit->click();
    diserahkan("editJurnal", "GL1", "2024-03-01");
    EXPECT_EQ(lines("GL1"), 2);
    EXPECT_EQ(totals(), before) << "the hand-over changes nothing";
    EXPECT_TRUE(tertutup(f));
}

TEST_F(DaftarJurnalTest, DuplicateNumbersFoundInOneQuery) {
    header("GL2", "2024-03-01");
    header("GL1", "2024-03-01");
    header("gl1", "2024-03-02");  // numbers compare without regard to case
    header("GL3", "2024-03-01");
    header("GL3", "2024-03-01");
    header("GL3", "2024-03-05");
    header("GL4", "2024-03-01");
    const auto ganda = ledger::nomor_double(conn());
    ASSERT_EQ(ganda.size(), 2u);
    EXPECT_EQ(ganda[0].nomor.toUpper(), "GL1");
    EXPECT_EQ(ganda[0].jumlah, 2);
    EXPECT_EQ(ganda[1].nomor, "GL3");
    EXPECT_EQ(ganda[1].jumlah, 3);

    auto* f = buka();
    EXPECT_TRUE(f->Command4->isHidden());
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(f->txtdebet, &space);
    EXPECT_FALSE(f->Command4->isHidden());
    EXPECT_FALSE(f->Command3->isHidden());
    f->Command4->click();
    QStringList shown;
    for (const auto& s : prompter_.shown) shown << s.text;
    EXPECT_EQ(shown, QStringList({" Cek Kode : " + ganda[0].nomor, " Cek Kode : GL3", " Cek Kode : GL3"}));
    EXPECT_TRUE(f->Command4->isHidden());
    EXPECT_TRUE(f->Command3->isHidden());
}

TEST_F(DaftarJurnalTest, HeaderClickSortsAndASecondClickReverses) {
    header("GL1", "2024-03-03", {}, "b");
    header("GL2", "2024-03-01", {}, "c");
    header("GL3", "2024-03-02", {}, "a");
    auto* f = buka();
    auto* head = f->ListView1->horizontalHeader();
    emit head->sectionClicked(3);
    EXPECT_EQ(nomor(f->model(0)->rows()), QStringList({"GL3", "GL1", "GL2"}));
    emit head->sectionClicked(3);
    EXPECT_EQ(nomor(f->model(0)->rows()), QStringList({"GL2", "GL1", "GL3"}));
    emit head->sectionClicked(1);
    EXPECT_EQ(nomor(f->model(0)->rows()), QStringList({"GL2", "GL3", "GL1"}));
}

}  // namespace
}  // namespace daftar_jurnal_test

#include "daftar_jurnal_test.moc"
