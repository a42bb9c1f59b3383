// A clerk's day on the sample database, by keys alone, typed one by one at
// 1366x768 under a window manager: the login, a new member, a savings
// account, a deposit, a withdrawal and a transfer at the desk, a reversal from
// the transaction list, a loan for the member and its disbursement and first
// instalment at the loan desk. After each money step the database is read and its
// figures are held against those worked by hand from the rules:
//
//   01.0100 (new, opened 1 March, "Tabungan Sukarela": 0,5 % a month, ledger 02.1101, locked minimum 25.000)
//     deposit  "Setoran Tunai"   500.000   Kas 01.1101 D / 02.1101 K   balance 500.000
//     withdraw "Penarikan Tunai" 150.000   02.1101 D / Kas 01.1101 K   balance 350.000
//     transfer "PINDAH BUKU"     100.000 to 03.0002 (mandatory, "Simpanan Wajib": 03.1102)
//                                          02.1101 D / 03.1102 K      balance 250.000, 03.0002 100.000
//     the withdrawal reversed               150.000 back               balance 400.000
//
//   01.0200 (new for the member, on the product of the sample's flat loan: 1,5 % a month, 12 months,
//           ledger 01.1202, interest receivable 'bg' 01.1301; a new loan counts instalment 0 and its
//           locked amount is the first disbursement's to fill)
//     disbursed "Pencairan Pinjaman" 5.000.000, no interest part
//                       01.1202 D 5.000.000 / Kas K 5.000.000; outstanding 5.000.000, instalment 0
//     instalment "Angsuran Pinjaman" 491.666,67 = principal 5.000.000 / 12 = 416.666,67
//                                              + interest 5.000.000 x 1,5 % = 75.000
//                       Kas D 491.666,67 / 01.1202 K 416.666,67 / 01.1301 K 75.000;
//                       outstanding 4.508.333,33, interest part -75.000, paid interest 75.000, instalment 1
//
// The month's runs on 28 March:
//   flat interest: 5.000.000 x 1,5 % = 75.000 billed to 01.0200 (one row, ticked off and on again; the
//                  sample's own flat loan is not disbursed)
//                  01.1301 D / the first income account K; outstanding 4.583.333,33, interest portion 0
//   instalments (exact, the interest billed kept): principal 5.000.000 / 12 = 416.666,67, interest 75.000,
//                  instalment 491.666,67; Kas D / 01.1202 K 416.666,67 / 01.1301 K 75.000;
//                  outstanding 4.091.666,66, instalment 2
//   annuity interest: the sample's annuity loan 01.0003 (1 % a month, ledger 01.1204) disbursed whole at the
//                  desk, 01.1204 D 10.000.000 / Kas K; its interest 10.000.000 x 1 % = 100.000 billed,
//                  01.1301 D / the first income account K; outstanding 10.100.000, interest portion 100.000
//   collectibility: the two loans with a balance, 01.0200 "Lancar", 01.0003 one month behind "Dalam Perhatian"
//   savings interest: the base of 01.0100 is its lowest balance as if the reversed withdrawal had
//                  never been made, 400.000 (500.000 paid in, 100.000 moved; the reversal puts back
//                  the 150.000 the withdrawal took off the base); opened on 1 March, it
//                  counts 27 days: 0,5 % x 27 / 30 x 400.000 = 1.800;
//                  the first expense account D / 02.1101 K; balance 401.800
//   mandatory savings: 50.000 each to 03.0001 and 03.0002 (03.0003 unticked): 50.000 and 150.000;
//                  Kas D 100.000 / 03.1102 K 100.000; the recap's list written to a workbook
// Then the balance sheet, the trial balance and the profit and loss of March from the report
// browser, the balance sheet saved as a PDF and printed from its preview by Alt letters, the
// instalment's slip printed by Ctrl+P (the workstation set to print to PDF files).
// An amount typed and left with Escape at either desk is never posted.
//
// Last, a deduction typed by Enter alone: 2.500 from every voluntary account flagged for
// deductions, 01.0100 alone (flagged when it was opened): 401.800 - 2.500 = 399.300, above
// its product's locked 25.000; 02.1101 D 2.500 / the first income account K 2.500.
//
// The first instalment's loan is picked through the loan picker, and its figures are read
// whole beside "Realisasi" with its date.
//
// A key that does nothing, a focus that leaves the window, a text cut short
// or a control over another fails the walk; a failed walk leaves a picture of
// the screen at its first failure beside the test program. A menu entry is
// reached by its letter alone and a list's button by Alt and its letter: a
// letter two entries share, or a button without one, fails the walk too.
#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/shell/login.h"
#include "core/shell/mainwindow.h"
#include "langkah.h"
#include "layar.h"
#include "ledger/report/excel.h"
#include "loans/bpiutang_form.h"
#include "loans/dpelanggan2_form.h"
#include "loans/isipelanggan_form.h"
#include "loans/npl_form.h"
#include "loans/posting_jasa_form.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "members/isianggota_form.h"
#include "loans/bayar_angsuran_form.h"
#include "savings/posting_hutang_by_form.h"
#include "savings/posting_hutang_form.h"
#include "reports/katalog_form.h"
#include "reports/laporan_form.h"
#include "savings/bhutang_form.h"
#include "savings/dsimpanan_form.h"
#include "savings/isipemasok_form.h"
#include "savings/kolektif_form.h"
#include "savings/pratinjau.h"
#include "support/builders.h"
#include "support/pdf.h"
#include "support/xlsx.h"
#include "terbaca.h"
#include "ui/forms.h"
#include "ui/daftar_model.h"
#include "ui/grid_isian.h"
#include "ui/grid_pilih.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <map>

namespace hari_kerja_test {
namespace {

using test::enter;
using test::fokus;
using test::isi_sampai;
using test::ketik;
using test::nama_fokus;
using test::nama_nama;
using test::tekan;

// The letter a caption underlines ("Daftar &Anggota": A), or none.
QChar huruf_alt(const QString& teks) {
    const QString k = QKeySequence::mnemonic(teks).toString();
    return k.isEmpty() ? QChar() : k.back();
}

class HariKerja : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 3, 28), QTime(9, 0)));
        // The slip question after each save is the clerk's to answer; no slip today.
        core::simpan_saklar(conn(), "slip", false);
        // The administrator's settings name the ledger account of the tax on
        // savings interest, which the savings interest run asks for even with
        // no tax withheld; the sample leaves them empty.
        const QString pajak = test::akun_sampel(conn(), "02", true);
        core::simpan_setelan(conn(), "noperpajak", 0, pajak);
        core::simpan_setelan(conn(), "naperpajak", 0,
                             conn().scalar("SELECT deskripsi FROM coa WHERE perkiraan = ?", {pajak}).toString());
        ::testing::UnitTest::GetInstance()->listeners().Append(new PadaGagal(this));
        jam_.start();
    }
    void TearDown() override {
        delete ::testing::UnitTest::GetInstance()->listeners().Release(pendengar_);
        std::printf("the day's walk: %lld ms\n", static_cast<long long>(jam_.elapsed()));
        ui::forms().closeAll();
        delete main_;
        core::set_jam({});
        SampleTest::TearDown();
    }

    // A picture of the screen beside the test program, named by the step, at
    // the walk's first failure: a fault drawn on the screen is seen as it stood.
    class PadaGagal final : public ::testing::EmptyTestEventListener {
    public:
        explicit PadaGagal(HariKerja* walk) : walk_(walk) { walk->pendengar_ = this; }
        void OnTestPartResult(const ::testing::TestPartResult& r) override {
            if (!r.failed() || diambil_) return;
            diambil_ = true;
            const QString gambar =
                QCoreApplication::applicationDirPath() + QStringLiteral("/hari_kerja_%1.png").arg(walk_->langkah_);
            QGuiApplication::primaryScreen()->grabWindow(0).save(gambar);
            std::printf("[%s] the screen at the first failure: %s\n", qPrintable(walk_->langkah_), qPrintable(gambar));
        }

    private:
        HariKerja* walk_;
        bool diambil_ = false;
    };

    // The first row of a table: Ctrl+Home (Home alone goes to the first cell of
    // the row it is on).
    void ke_atas() {
        QTest::keyClick(fokus(), Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // Every step names itself, for the picture of a failure.
    void langkah(const QString& nama) { langkah_ = nama; }

    // The focus on a control of one of the program's windows, that window
    // the active one: a key typed now reaches the program.
    void fokus_di_jendela() {
        // The window closed last hands the focus on once the area has brought another forward.
        EXPECT_TRUE(QTest::qWaitFor([] { return fokus() != nullptr; }, 10000));
        QWidget* f = fokus();
        ASSERT_NE(f, nullptr) << "the focus left every window";
        EXPECT_EQ(QApplication::activeWindow(), f->window())
            << "the focus is on " << nama_fokus() << " in a window that is not the active one";
    }

    // Closes a form the walk is done with; one that closed itself once its
    // work was done (a run, a reversal) is gone from the registry and left be.
    void tutup(QWidget* f) {
        for (const QString& nama : ui::forms().names())
            if (ui::forms().existing(nama) == f) {
                f->close();
                break;
            }
        QApplication::processEvents();
    }

    // A form whose figures a person reads whole, each control apart.
    void terbaca(QWidget* form) { EXPECT_EQ(test::tak_terbaca(form), QStringList{}) << form->objectName().toStdString(); }

    // A menu entry reached as a clerk does: Alt and the menu's letter, then
    // the letter of each entry on the way (`kontrol`: the menu map's names).
    void menu(const QStringList& kontrol) {
        ASSERT_NO_FATAL_FAILURE(fokus_di_jendela());
        QTest::keyClick(fokus(), Qt::Key_M, Qt::AltModifier);
        QApplication::processEvents();
        for (const QString& nama : kontrol) {
            QAction* a = main_->aksi(nama);
            ASSERT_NE(a, nullptr) << nama.toStdString();
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr) << "no menu open before " << a->text().toStdString();
            const QChar h = huruf_alt(a->text());
            ASSERT_FALSE(h.isNull()) << "no letter on \"" << a->text().toStdString() << "\"";
            int sama = 0;
            for (QAction* lain : popup->actions()) sama += lain->isVisible() && huruf_alt(lain->text()) == h;
            ASSERT_EQ(sama, 1) << "the letter " << QString(h).toStdString() << " of \"" << a->text().toStdString()
                               << "\" is shared in its menu";
            QTest::keyClick(popup, test::kunci_huruf(h));
            QApplication::processEvents();
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stays open after its last letter";
    }

    // A list's button pressed with Alt and its letter.
    void alt(QAbstractButton* b) {
        const QChar h = huruf_alt(b->text());
        ASSERT_FALSE(h.isNull()) << "\"" << b->text().toStdString() << "\" takes no Alt letter";
        QTest::keyClick(fokus(), test::kunci_huruf(h), Qt::AltModifier);
        // A letter presses its button as a click is seen: down, then
        // released a moment later, when its work starts.
        QPointer<QAbstractButton> tombol(b);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tombol || !tombol->isDown(); }, 10000))
            << "\"" << test::teks_polos(b->text()).toStdString() << "\" stays pressed";
        QApplication::processEvents();
    }

    // The form `nama` the last key opened, on screen and active.
    template <class F>
    F* terbuka(const char* nama) {
        auto* f = dynamic_cast<F*>(ui::forms().existing(QString::fromLatin1(nama)));
        EXPECT_NE(f, nullptr) << nama << " did not open";
        if (!f) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f->window(); }))
            << nama << " is not the active window";
        EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() && f->isAncestorOf(fokus()); }))
            << nama << " opened without the focus in it: the next key goes to " << nama_fokus();
        return f;
    }

    QString satu(const QString& sql, const QVariantList& args = {}) { return test::baris_satu(conn(), sql, args, 2); }
    double saldo(const QString& kode) {
        return conn().scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {kode}).toDouble();
    }
    // The journal of `nomor` as "account debit/credit" lines in their order.
    QStringList jurnal(const QString& nomor) { return test::ringkas(conn(), nomor); }

    // A desk's transaction code chosen in its list with the arrows. Letters
    // typed into a list find a code only while they come within the toolkit's
    // interval of each other (a second "P" soon after a first one finds
    // nothing), which a loaded machine does not keep; the arrows do the same
    // at any pace.
    void pilih_sandi(QComboBox* daftar, const QString& sandi) {
        const int tujuan = daftar->findText(sandi);
        ASSERT_GE(tujuan, 0) << "no code \"" << sandi.toStdString() << "\" in the list";
        for (int i = 0; i < daftar->count() && fokus() == daftar && daftar->currentIndex() != tujuan; ++i)
            tekan(daftar->currentIndex() < tujuan ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(daftar->currentText(), sandi) << "the focus at " << nama_fokus();
    }

    // The head of a desk's transaction: "Transaksi Baru" leaves the clerk at
    // the reference, where Enter keeps its "-", and Enter on the date that
    // follows keeps today; then the account (or loan) typed, Enter, and the
    // code chosen in its list.
    void kepala_meja(QWidget* ref, QWidget* tanggal, QLineEdit* rekening, QComboBox* daftar, const QString& kode,
                     const QString& sandi) {
        if (fokus() == ref) enter();
        if (fokus() == tanggal) enter();
        ASSERT_EQ(fokus(), rekening) << "a new transaction starts at the account; now at " << nama_fokus();
        ketik(kode);
        enter();
        ASSERT_EQ(fokus(), daftar) << nama_fokus();
        ASSERT_NO_FATAL_FAILURE(pilih_sandi(daftar, sandi));
    }

    // The desk: the account typed, Enter, the code chosen in its list with
    // the arrows, the amount typed and Enter, Enter on "Simpan". Returns
    // the journal number the save wrote.
    QString di_meja(savings::bhutang* f, const QString& kode, const QString& sandi, const QString& jumlah,
                    const QString& tujuan = {}, const QString& batal = {});

    // The loan desk: the loan typed, Enter, the code chosen in its list,
    // the total, Enter on "Simpan", the interest part, Enter to the principal
    // part the desk works out, Enter on the parts' "Simpan".
    QString di_meja_pinjaman(loans::bpiutang* f, const QString& kode, const QString& sandi, const QString& jumlah,
                             const QString& jasa, const QString& pokok, const QString& batal = {}, bool dipilih = false);

    // `batal` typed into the open amount box and left with Escape: the box
    // closes, the cell and the total are as they were, and Enter opens the
    // box again for the amount meant.
    void escape_jumlah(ui::GridIsian* grid, QLineEdit* total, const QString& batal);
    // The preview on screen printed with Ctrl+P: the workstation prints to
    // PDF files in `folder_cetak_`; the file has its pages, the preview
    // closes and the keys are back in the window that opened it.
    void cetak_ctrl_p(const QString& judul, QWidget* asal);
    // A statement's preview: "Simpan PDF" by its Alt letter writes the file
    // the desktop's viewer is handed, "Cetak" by its Alt letter prints it.
    void pdf_dan_cetak_alt(QPrintPreviewDialog* d);
    // The collectibility form from the menu, its update run by its Alt letter
    // and the form left with Escape.
    void kolektibilitas();
    // The sample's annuity loan disbursed at the desk and its month's
    // interest run, the recap closed with Escape and posted by Alt and a letter.
    void jasa_anuitas();
    QTemporaryDir folder_cetak_;
    // The loan loaded through the picker: Enter on the empty loan code opens
    // it, the code typed into its search, Enter finds it, Enter picks it; the
    // desk's figures then read whole.
    void pinjaman_dipilih(loans::bpiutang* f, const QString& kode);

    // The runs of the month, each from the menu.
    // An interest run's window from the menu entry `entri`: the date typed,
    // the income account picked, Enter through the filter to "Tampilkan" and
    // the one loan listed with its interest `jasa`.
    void daftar_jasa(loans::FormPostingJasa*& f, const QString& entri, const char* nama, const QString& pendapatan,
                     const QString& jasa);
    void jasa_pinjaman();
    void angsuran_pinjaman();
    void jasa_simpanan();
    void simpanan_wajib();
    void laporan();
    void potongan_simpanan();

    // Enter on a run's recap button: its preview, closed; the run's window active again.
    void rekap(QWidget* f, QPushButton* tombol) {
        test::langkah_ke(tombol);
        enter();
        ASSERT_EQ(test::tutup_pratinjau(), 1) << "Enter on \"" << tombol->text().toStdString() << "\" previews the recap";
        test::aktifkan(f);
    }
    // The work list's row of `kode` reached from the top with the arrows and
    // its tick turned with Space.
    void centang(QTableView* daftar, int baris);
    // Amounts of the journal `nomor` by account, "account debit/credit" with cents.
    QStringList jurnal_sen(const QString& nomor) {
        QStringList out;
        auto q = conn().query(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY id"),
                              {nomor});
        while (q.next())
            out << QStringLiteral("%1 %2/%3").arg(q.text(0)).arg(q.number(1), 0, 'f', 2).arg(q.number(2), 0, 'f', 2);
        return out;
    }
    QString jurnal_terakhir() { return conn().scalar("SELECT nomor FROM hjurnal ORDER BY id DESC LIMIT 1").toString(); }

    // `awal` works the form's head (pickers on the way) before the rest of
    // its fields are typed.
    template <class F>
    void isi_baru(const QStringList& jalan, const char* nama_daftar, const char* nama_form, QLineEdit* F::*pertama,
                  QPushButton* F::*simpan, const std::map<QString, QString>& isi,
                  const std::function<void(F*)>& awal = {});

    void masuk_program();
    void anggota_baru();
    void rekening_baru();
    void pinjaman_baru();
    void jurnal_balik_penarikan(const QString& nomor_pn);

    core::MDIForm1* main_ = nullptr;
    QString langkah_ = QStringLiteral("mulai");
    ::testing::TestEventListener* pendengar_ = nullptr;
    QElapsedTimer jam_;
};

void HariKerja::masuk_program() {
    langkah("login");
    auto* login = new core::frmuser;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == login->txtuser; }))
        << "the login opens on the user name; the focus at " << nama_fokus();
    ketik("ADMIN");
    enter();
    ASSERT_EQ(fokus(), login->txtPassword) << nama_fokus();
    ketik("admin");
    QPointer<core::frmuser> l(login);
    prompter_.clear();
    prompter_.answer(false);  // the shipped passwords are said; the day goes on without changing them
    enter();
    ASSERT_FALSE(prompter_.shown.empty());
    EXPECT_EQ(prompter_.last().title, "Peringatan");
    ASSERT_TRUE(l.isNull() || !l->isVisible()) << "Enter on the password logs in";
    main_ = l ? l->mainWindow() : nullptr;
    if (!main_)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<core::MDIForm1*>(w)) main_ = m;
    ASSERT_NE(main_, nullptr);
    EXPECT_EQ(core::sesi().user_name, "ADMIN");
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    EXPECT_TRUE(main_->isMaximized()) << "the main window takes the screen";
}

// A register's entry form `F` opened from its list's "Isi baru", typed field
// by field from its first one to its "Simpan", and Enter on it.
template <class F>
void HariKerja::isi_baru(const QStringList& jalan, const char* nama_daftar, const char* nama_form,
                         QLineEdit* F::*pertama, QPushButton* F::*simpan, const std::map<QString, QString>& isi,
                         const std::function<void(F*)>& awal) {
    ASSERT_NO_FATAL_FAILURE(menu(jalan));
    QWidget* daftar = ui::forms().existing(QString::fromLatin1(nama_daftar));
    ASSERT_NE(daftar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(daftar->window()));
    QPushButton* baru = nullptr;
    for (QPushButton* b : daftar->findChildren<QPushButton*>())
        if (b->isVisible() && test::teks_polos(b->text()) == QLatin1String("Isi baru")) baru = b;
    ASSERT_NE(baru, nullptr) << nama_daftar << " shows no \"Isi baru\"";
    ASSERT_NO_FATAL_FAILURE(alt(baru));
    F* f = terbuka<F>(nama_form);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fokus(), f->*pertama) << "the form opens on its first field; now at " << nama_fokus();
    if (awal) {
        ASSERT_NO_FATAL_FAILURE(awal(f));
    }
    const QStringList diisi = isi_sampai(f->*simpan, isi);
    QStringList urut = diisi;
    urut.sort();
    EXPECT_EQ(urut, nama_nama(isi)) << "reached in turn: " << diisi.join(", ").toStdString();
    ASSERT_EQ(fokus(), f->*simpan) << nama_fokus();
    terbaca(f);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    tutup(f);
    tutup(daftar);
}

// A member typed field by field, the birth date typed as digits.
void HariKerja::anggota_baru() {
    langkah("anggota");
    ASSERT_NO_FATAL_FAILURE(isi_baru<members::IsiAnggota>(
        {"moper", "m2", "m20"}, "DAnggota", "IsiAnggota", &members::IsiAnggota::Text1, &members::IsiAnggota::Command1,
        {{"Text1", "A-0100"},
         {"Text2", "Rahmat Hidayat"},
         {"DTPicker1", "01/03/2024"},
         {"Text10", "GURU"},
         {"Combo2", "SD NEGERI 1"},
         {"Combo3", "PNS"},
         {"Text4", "3372011709850007"},
         {"Text14", "Boyolali"},
         {"DTPicker5", "17/09/1985"},
         {"Text5", "Jl. Slamet Riyadi 9"},
         {"Text6", "Surakarta"}}));
    EXPECT_EQ(satu("SELECT nama, tgl_registrasi, sektor, link, pekerjaan, tempatlahir, tanggallahir, kota FROM anggota "
                   "WHERE NoAng = ?",
                   {"A-0100"}),
              "Rahmat Hidayat|2024-03-01|GURU|SD NEGERI 1|PNS|Boyolali|1985-09-17|Surakarta");
}

// A voluntary account for the member, on the product the form offers first.
void HariKerja::rekening_baru() {
    langkah("rekening");
    ASSERT_NO_FATAL_FAILURE(isi_baru<savings::IsiPemasok>(
        {"moper", "m2", "m21"}, "DPemasok", "IsiPemasok", &savings::IsiPemasok::txtkode, &savings::IsiPemasok::cmdsimpan,
        {{"txtkode", "01.0100"},
         {"txtnama", "Rahmat Hidayat"},
         {"DTPicker1", "01/03/2024"},
         {"txtketerangan", "3372011709850007"},
         {"txtalamat", "Jl. Slamet Riyadi 9"},
         {"txtkota", "Surakarta"},
         {"Combo2", "Y"}}));  // "Ada Potongan Rutin": "YA"
    EXPECT_EQ(satu("SELECT nama, tgl_registrasi, jenis, produk, status2, status_pot FROM pemasok WHERE kode = ?",
                   {"01.0100"}),
              "Rahmat Hidayat|2024-03-01|t|Tabungan Sukarela|a|y");
}

// A flat loan for the new member on the product of the sample's flat loan:
// Enter on the empty loan number fetches the member from its list, the number
// and the loan's own fields typed, the product chosen with the arrows, Enter
// on the officer's button picks the officer, and on to "Simpan".
void HariKerja::pinjaman_baru() {
    langkah("pinjaman baru");
    const QString produk = satu("SELECT perkiraan FROM pelanggan WHERE kode = '01.0001'");
    const auto awal = [&](loans::Isipelanggan* f) {
        enter();
        auto* a = qobject_cast<members::Danggota2*>(ui::forms().existing("Danggota2"));
        ASSERT_NE(a, nullptr) << "Enter on the empty number opens the member picker";
        ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == a->txtCari; }, 10000)) << nama_fokus();
        ketik("A-0100");
        enter();
        ASSERT_EQ(fokus(), a->flexgrid) << nama_fokus();
        enter();
        EXPECT_EQ(f->txtkota->text(), "A-0100");
        EXPECT_EQ(f->txtnama->text(), "Rahmat Hidayat");
        ASSERT_EQ(fokus(), f->txtkode) << "the number is left to be typed; now at " << nama_fokus();
        const std::map<QString, QString> kepala{
            {"txtkode", "01.0200"}, {"txttelepon", "0271-654321"}, {"txtfax", "J-0100"}, {"txtemail", "BPKB"}};
        QStringList diisi = isi_sampai(f->Combo1, kepala);
        diisi.sort();
        EXPECT_EQ(diisi, nama_nama(kepala));
        ASSERT_NO_FATAL_FAILURE(pilih_sandi(f->Combo1, produk));
        enter();
        // The amount box of a flat loan is locked: the first disbursement fills it.
        EXPECT_TRUE(f->txtbataskredit->isReadOnly());
        const std::map<QString, QString> angka{{"Text1", "1,5"}, {"Text2", "12"}};
        diisi = isi_sampai(f->cmdsales, angka);
        diisi.sort();
        EXPECT_EQ(diisi, nama_nama(angka));
        ASSERT_EQ(fokus(), f->cmdsales) << nama_fokus();
        enter();
        auto* s = qobject_cast<members::Dsales*>(ui::forms().existing("DsalesPilih"));
        ASSERT_NE(s, nullptr) << "Enter on the officer's button opens the picker";
        ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == s->ListView1; }, 10000)) << nama_fokus();
        const QString avalis = s->Text2->text();
        enter();
        EXPECT_EQ(f->namas->text(), avalis);
        // The status list after the button is a change's; a new loan goes on to the payroll.
        ASSERT_EQ(fokus(), f->Check3) << "the control after the officer's button; now at " << nama_fokus();
    };
    ASSERT_NO_FATAL_FAILURE(isi_baru<loans::Isipelanggan>({"moper", "m2", "m23"}, "Dpelanggan", "Isipelanggan",
                                                          &loans::Isipelanggan::txtkode,
                                                          &loans::Isipelanggan::cmdsimpan, {}, awal));
    EXPECT_EQ(satu("SELECT nama, kota, perkiraan, bunga, waktu, Status, fax, email FROM pelanggan WHERE kode = ?",
                   {"01.0200"}),
              "Rahmat Hidayat|A-0100|" + produk + "|1.50|12.00|b|J-0100|BPKB");
}

QString HariKerja::di_meja(savings::bhutang* f, const QString& kode, const QString& sandi, const QString& jumlah,
                           const QString& tujuan, const QString& batal) {
    [&] {
        ASSERT_NO_FATAL_FAILURE(kepala_meja(f->txtrefh, f->DTPicker1h, f->txtkodeh, f->tketh, kode, sandi));
        if (tujuan.isEmpty()) {
            enter();
        } else {
            // The transfer's code shows the target; Enter on it moves to its
            // picker button, Enter opens the picker, the code typed into its
            // search box, Enter finds it and Enter picks it.
            ASSERT_TRUE(f->Frame6->isVisible()) << "the transfer asks for its target";
            enter();
            ASSERT_EQ(fokus(), f->Command7) << nama_fokus();
            enter();
            QWidget* p = ui::forms().existing("DPemasok2");
            ASSERT_NE(p, nullptr) << "Enter on the target's button opens the picker";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
            ketik(tujuan);
            enter();
            enter();
            EXPECT_EQ(f->T1->text(), tujuan);
            EXPECT_FALSE(f->T2->text().isEmpty()) << "the target's holder shown";
        }
        ASSERT_NE(f->flexgridh->kotakAktif(), nullptr) << "the amount box is open; the focus at " << nama_fokus();
        if (!batal.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(escape_jumlah(f->flexgridh, f->txttotalh, batal));
        }
        ketik(jumlah);
        enter();
        ASSERT_EQ(fokus(), f->cmdsimpanh) << nama_fokus();
        terbaca(f);
        enter();
        EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    }();
    return jurnal_terakhir();
}

QString HariKerja::di_meja_pinjaman(loans::bpiutang* f, const QString& kode, const QString& sandi,
                                    const QString& jumlah, const QString& jasa, const QString& pokok,
                                    const QString& batal, bool dipilih) {
    [&] {
        if (dipilih) {
            ASSERT_NO_FATAL_FAILURE(pinjaman_dipilih(f, kode));
            ASSERT_NO_FATAL_FAILURE(pilih_sandi(f->tketp, sandi));
        } else {
            ASSERT_NO_FATAL_FAILURE(kepala_meja(f->txtrefp, f->DTPicker1p, f->txtkodep, f->tketp, kode, sandi));
        }
        enter();
        ASSERT_NE(f->flexgridp->kotakAktif(), nullptr) << "the amount box is open; the focus at " << nama_fokus();
        if (!batal.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(escape_jumlah(f->flexgridp, f->txttotalp, batal));
        }
        ketik(jumlah);
        enter();
        ASSERT_EQ(fokus(), f->cmdsimpanp) << nama_fokus();
        enter();
        ASSERT_EQ(fokus(), f->ABunga) << "the parts open on the interest; now at " << nama_fokus();
        f->ABunga->selectAll();
        ketik(jasa);
        enter();
        ASSERT_EQ(fokus(), f->APokok) << nama_fokus();
        EXPECT_EQ(f->APokok->text(), pokok) << "the principal is what the interest leaves of the total";
        enter();
        ASSERT_EQ(fokus(), f->Command8) << nama_fokus();
        terbaca(f);
        enter();
    }();
    return jurnal_terakhir();
}

void HariKerja::pinjaman_dipilih(loans::bpiutang* f, const QString& kode) {
    if (fokus() == f->txtrefp) enter();
    if (fokus() == f->DTPicker1p) enter();
    ASSERT_EQ(fokus(), f->txtkodep) << "a new transaction starts at the loan; now at " << nama_fokus();
    ASSERT_TRUE(f->txtkodep->text().isEmpty());
    enter();
    auto* p = qobject_cast<loans::Dpelanggan2*>(ui::forms().existing("Dpelanggan2"));
    ASSERT_NE(p, nullptr) << "Enter on the empty loan opens the loan picker";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == p->Text3; }, 10000))
        << "the picker opens on its search; now at " << nama_fokus();
    ketik(kode);
    enter();
    ASSERT_EQ(fokus(), p->flexgrid) << "Enter finds the loan; now at " << nama_fokus();
    enter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == f->tketp; }, 10000))
        << "the pick goes on to the code; now at " << nama_fokus();
    EXPECT_EQ(f->txtkodep->text(), kode);
    EXPECT_TRUE(f->Label10->text().startsWith("Realisasi ")) << "the picked loan's date beside its amount";
    terbaca(f);
}

// The withdrawal found in today's list with the arrows, Enter choosing it,
// Enter on "Jurnal Balik" and the questions answered.
void HariKerja::jurnal_balik_penarikan(const QString& nomor_pn) {
    langkah("jurnal balik");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m5", "m53"}));
    auto* f = terbuka<savings::DSimpanan>("DSimpanan");
    ASSERT_NE(f, nullptr);
    terbaca(f);
    f->ListView1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ke_atas();
    int baris = -1;
    for (int r = 0; r < f->ListView1->model()->rowCount(); ++r)
        for (int c = 0; c < f->ListView1->model()->columnCount(); ++c)
            if (f->ListView1->model()->index(r, c).data().toString() == nomor_pn) baris = r;
    ASSERT_GE(baris, 0) << nomor_pn.toStdString() << " is not in today's list";
    for (int r = 0; r < baris; ++r) tekan(Qt::Key_Down);
    EXPECT_TRUE(f->Command1->isEnabled()) << "the arrows choose the line they reach";
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->Command1) << "Enter moves on to \"Jurnal Balik\"; now at " << nama_fokus();
    prompter_.clear();
    prompter_.answers = {true, true, false};  // sure, sure, no strip
    enter();
    QStringList dikatakan;
    for (const auto& p : prompter_.shown) dikatakan << p.text;
    EXPECT_TRUE(dikatakan.contains("Proses Jurnal Balik Selesai !")) << dikatakan.join(" / ").toStdString();
    tutup(f);
}

void HariKerja::centang(QTableView* daftar, int baris) {
    test::langkah_ke(daftar);
    ke_atas();
    for (int r = 0; r < baris; ++r) tekan(Qt::Key_Down);
    ASSERT_EQ(daftar->currentIndex().row(), baris);
    tekan(Qt::Key_Space);
}

void HariKerja::daftar_jasa(loans::FormPostingJasa*& f, const QString& entri, const char* nama,
                            const QString& pendapatan, const QString& jasa) {
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m3", "mpos1", entri}));
    f = terbuka<loans::FormPostingJasa>(nama);
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(test::tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 3, 28), pendapatan));
    test::langkah_ke(f->Option7);
    test::langkah_ke(f->btntampil, Qt::Key_Return);
    enter();
    ASSERT_EQ(f->daftar().size(), 1) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->Text9->text(), "1");
    EXPECT_EQ(f->Text1->text(), jasa);
    terbaca(f);
}

void HariKerja::jasa_pinjaman() {
    langkah("jasa pinjaman");
    const QString pendapatan = test::akun_sampel(conn(), "04");
    loans::FormPostingJasa* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(daftar_jasa(f, "mpos", "PostingPiutang", pendapatan, "75.000,00"));
    ASSERT_NO_FATAL_FAILURE(centang(f->ListView1, 0));
    EXPECT_EQ(f->Text9->text(), "0") << "Space unticks";
    tekan(Qt::Key_Space);
    EXPECT_EQ(f->Text9->text(), "1") << "and ticks again";
    ASSERT_NO_FATAL_FAILURE(rekap(f, f->Command2));
    ASSERT_TRUE(f->Command1->isEnabled());
    test::langkah_ke(f->Command1);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    const QString nomor = jurnal_terakhir();
    EXPECT_EQ(jurnal_sen(nomor), QStringList({"01.1301 75000.00/0.00", pendapatan + " 0.00/75000.00"}));
    EXPECT_EQ(satu("SELECT debet FROM piutang WHERE kode_pelanggan = '01.0200' AND nomor_jurnal = ?", {nomor}),
              "75000.00");
    EXPECT_EQ(satu("SELECT pinjaman, totalbunga, tbunga FROM pelanggan WHERE kode = '01.0200'"),
              "4583333.33|0.00|75000.00");
    tutup(f);
}

void HariKerja::angsuran_pinjaman() {
    langkah("angsuran");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m3", "mpo1", "mpo"}));
    auto* f = terbuka<loans::FormAngsuran>("POFlat");
    ASSERT_NE(f, nullptr);
    test::langkah_ke(f->btntampil, Qt::Key_Return);
    prompter_.clear();
    prompter_.answers = {false, true};  // the exact instalments; the interest billed kept
    enter();
    ASSERT_EQ(f->ListView1->model()->rowCount(), 1) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->Text3->text(), "491.666,67");
    terbaca(f);
    const QString dipilih = f->Text9->text();
    ASSERT_NO_FATAL_FAILURE(centang(f->ListView1, 0));
    EXPECT_NE(f->Text9->text(), dipilih) << "Space unticks";
    tekan(Qt::Key_Space);
    EXPECT_EQ(f->Text9->text(), dipilih) << "and ticks again";
    EXPECT_EQ(f->Text3->text(), "491.666,67");
    ASSERT_NO_FATAL_FAILURE(rekap(f, f->Command2));
    ASSERT_NO_FATAL_FAILURE(test::akun_dengan_enter(f, f->Command3, f->txtkode, "01.1101"));
    test::langkah_ke(f->Command1);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses selesai!");
    const QString nomor = jurnal_terakhir();
    EXPECT_EQ(jurnal_sen(nomor),
              QStringList({"01.1101 491666.67/0.00", "01.1202 0.00/416666.67", "01.1301 0.00/75000.00"}));
    EXPECT_EQ(satu("SELECT pinjaman, ke FROM pelanggan WHERE kode = '01.0200'"), "4091666.66|2.00");
    tutup(f);
}

void HariKerja::jasa_simpanan() {
    langkah("jasa simpanan");
    const QString biaya = test::akun_sampel(conn(), "05");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m5", "mpos2"}));
    auto* f = terbuka<savings::PostingHutang>("PostingHutang");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(test::tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 3, 28), biaya));
    ASSERT_NO_FATAL_FAILURE(rekap(f, f->Command2));
    test::langkah_ke(f->Command1);
    enter();
    EXPECT_EQ(saldo("01.0100"), 401800);
    const QString nomor = jurnal_terakhir();
    EXPECT_EQ(jurnal_sen(nomor), QStringList({biaya + " 1800.00/0.00", "02.1101 0.00/1800.00"}));
    tutup(f);
}

void HariKerja::simpanan_wajib() {
    langkah("simpanan wajib");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m5", "msw"}));
    auto* f = terbuka<savings::FormKolektif>("POTab");
    ASSERT_NE(f, nullptr);
    test::langkah_ke(f->btntampil, Qt::Key_Return);
    enter();
    ASSERT_EQ(f->daftar().size(), 3) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->Text5->text(), "150.000,00");
    terbaca(f);
    ASSERT_NO_FATAL_FAILURE(centang(f->ListView1, 2));
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 2 rekening");
    EXPECT_EQ(f->Text5->text(), "100.000,00");
    ASSERT_NO_FATAL_FAILURE(test::akun_dengan_enter(f, f->Command3, f->txtkode, "01.1101"));
    test::langkah_ke(f->Text1);
    f->Text1->selectAll();
    ketik("Iuran Maret");
    enter();
    ASSERT_EQ(fokus(), f->Command2) << "Enter from the remark to \"Rekap Iuran\"; now at " << nama_fokus();
    ASSERT_NO_FATAL_FAILURE(rekap(f, f->Command2));

    langkah("excel");
    QString buku;
    auto lama = ledger::report::set_pembuka_excel([&](const QString& path) {
        buku = path;
        return true;
    });
    test::langkah_ke(f->btnexcel);
    enter();
    ledger::report::set_pembuka_excel(lama);
    ASSERT_FALSE(buku.isEmpty()) << "Enter on \"Excel\" writes the workbook and opens it";
    const test::LembarXlsx lembar = test::baca_xlsx(buku);
    QStringList kode;
    for (const auto& [ref, sel] : lembar.sel) kode << sel.isi;
    EXPECT_TRUE(kode.contains("03.0001") && kode.contains("03.0002")) << kode.join(' ').toStdString();
    test::aktifkan(f);

    langkah("posting wajib");
    test::langkah_ke(f->tombol_posting);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses selesai!");
    EXPECT_EQ(saldo("03.0001"), 50000);
    EXPECT_EQ(saldo("03.0002"), 150000);
    EXPECT_EQ(saldo("03.0003"), 0) << "unticked";
    EXPECT_EQ(jurnal_sen(jurnal_terakhir()), QStringList({"01.1101 100000.00/0.00", "03.1102 0.00/100000.00"}));
    tutup(f);
}

// The statements of March from the browser: a row reached with the arrows,
// Enter, the month and the year as the form offers them, Enter on its button.
void HariKerja::laporan() {
    langkah("laporan");
    ASSERT_NO_FATAL_FAILURE(menu({"m85"}));
    auto* b = terbuka<reports::Laporan>("Laporan");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(fokus(), b->flexgrid[0]) << nama_fokus();
    const struct {
        const char* kode;
        const char* tombol;
        const char* judul;
    } laporan[] = {{"a1", "Command3", "Neraca"}, {"a2", "Command5", "Neraca Percobaan"}, {"a3", "Command4", "Perhitungan Hasil Usaha"}};
    for (const auto& l : laporan) {
        langkah(QString::fromLatin1(l.kode));
        test::aktifkan(b);
        ASSERT_EQ(fokus(), b->flexgrid[0]) << "back in the browser's list; now at " << nama_fokus();
        int baris = -1;
        for (int r = 0; r < b->model[0]->jumlah(); ++r)
            if (b->model[0]->nilai(r, 0).toString() == QLatin1String(l.kode)) baris = r;
        ASSERT_GE(baris, 0) << l.kode;
        ke_atas();
        for (int r = 0; r < baris; ++r) tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        auto* f = terbuka<reports::Flaporan>("Flaporan");
        ASSERT_NE(f, nullptr);
        QPushButton* ok = f->tombol.at(QString::fromLatin1(l.tombol));
        ASSERT_TRUE(ok->isVisible());
        EXPECT_EQ(f->Combo1->currentText().trimmed(), "3") << "this month is offered";
        EXPECT_EQ(f->Combo2->currentText().trimmed(), "2024") << "this year is offered";
        test::langkah_ke(ok);
        enter();
        QPrintPreviewDialog* d = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (d = test::pratinjau_terbuka()) != nullptr; }));
        EXPECT_TRUE(d->windowTitle().startsWith(QString::fromLatin1(l.judul))) << d->windowTitle().toStdString();
        if (QLatin1String(l.kode) == QLatin1String("a1")) {
            ASSERT_NO_FATAL_FAILURE(pdf_dan_cetak_alt(d));
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            tekan(Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([] { return test::pratinjau_terbuka() == nullptr; })) << "Escape closes the preview";
        }
        ASSERT_NO_FATAL_FAILURE(fokus_di_jendela());
        EXPECT_TRUE(f->isAncestorOf(fokus())) << "back in the statement's form; the focus at " << nama_fokus();
        tutup(f);
    }
    tutup(b);
}

void HariKerja::escape_jumlah(ui::GridIsian* grid, QLineEdit* total, const QString& batal) {
    QLineEdit* kotak = grid->kotakAktif();
    ASSERT_NE(kotak, nullptr);
    const int baris = kotak->property("baris").toInt(), kolom = kotak->property("kolom").toInt();
    const QString sel = grid->teks(baris, kolom);
    const std::optional<double> sebelum = core::baca_angka(total->text());
    ketik(batal);
    EXPECT_EQ(core::baca_angka(total->text()), core::baca_angka(batal)) << "the total follows what is typed";
    tekan(Qt::Key_Escape);
    EXPECT_EQ(grid->kotakAktif(), nullptr) << "Escape leaves the box";
    EXPECT_EQ(grid->teks(baris, kolom), sel) << "the cell as it was";
    EXPECT_EQ(core::baca_angka(total->text()), sebelum) << "the total is the lines' again: " << total->text().toStdString();
    ASSERT_EQ(fokus(), grid) << nama_fokus();
    enter();
    ASSERT_NE(grid->kotakAktif(), nullptr) << "Enter opens the box again";
}

void HariKerja::cetak_ctrl_p(const QString& judul, QWidget* asal) {
    QSettings ini(QDir(core::folder_program()).filePath(QStringLiteral("ksp.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Cetak/FolderPDF"), folder_cetak_.path());
    ini.sync();
    QPrintPreviewDialog* d = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (d = test::pratinjau_terbuka()) != nullptr; }));
    EXPECT_EQ(d->windowTitle(), judul);
    ASSERT_TRUE(test::fokus_ke_pratinjau(d)) << "the focus at " << nama_fokus();
    QTest::keyClick(fokus(), Qt::Key_P, Qt::ControlModifier);
    QStringList pdf;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(pdf = QDir(folder_cetak_.path()).entryList({"*.pdf"})).isEmpty(); }))
        << "Ctrl+P printed nothing";
    ini.remove(QStringLiteral("Cetak/FolderPDF"));
    for (const QString& nama : pdf) {
        const test::IsiPdf isi = test::baca_pdf(QDir(folder_cetak_.path()).filePath(nama));
        EXPECT_GE(isi.halaman, 1) << nama.toStdString();
        EXPECT_GT(isi.teks(), 5) << nama.toStdString();
        QFile::remove(QDir(folder_cetak_.path()).filePath(nama));
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return test::pratinjau_terbuka() == nullptr; })) << "printed, the preview closes";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() && asal->isAncestorOf(fokus()); }, 5000))
        << "the keys are back in " << asal->objectName().toStdString() << "; the focus at " << nama_fokus();
    ASSERT_NO_FATAL_FAILURE(fokus_di_jendela());
}

void HariKerja::pdf_dan_cetak_alt(QPrintPreviewDialog* d) {
    ASSERT_TRUE(test::fokus_ke_pratinjau(d)) << "the focus at " << nama_fokus();
    auto* pdf = d->findChild<QPushButton*>(QStringLiteral("cmdpdf"));
    auto* cetak = d->findChild<QPushButton*>(QStringLiteral("cmdcetak"));
    ASSERT_TRUE(pdf && cetak) << "the preview shows \"Cetak\" and \"Simpan PDF\"";
    test::langkah_ke(pdf);  // reached by Tab, too
    QString ditulis;
    auto lama = ledger::report::set_pembuka_excel([&](const QString& path) {
        ditulis = path;
        return true;
    });
    ASSERT_NO_FATAL_FAILURE(alt(pdf));
    ledger::report::set_pembuka_excel(lama);
    ASSERT_TRUE(ditulis.endsWith(QLatin1String(".pdf"))) << "the PDF handed to the viewer: " << ditulis.toStdString();
    const test::IsiPdf isi = test::baca_pdf(ditulis);
    EXPECT_GE(isi.halaman, 1);
    EXPECT_GT(isi.teks(), 10);
    ASSERT_EQ(test::pratinjau_terbuka(), d) << "the preview stays after the PDF";

    QSettings ini(QDir(core::folder_program()).filePath(QStringLiteral("ksp.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Cetak/FolderPDF"), folder_cetak_.path());
    ini.sync();
    ASSERT_NO_FATAL_FAILURE(alt(cetak));
    QStringList dicetak;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(dicetak = QDir(folder_cetak_.path()).entryList({"*.pdf"})).isEmpty(); }))
        << "Alt and the letter of \"Cetak\" printed nothing";
    ini.remove(QStringLiteral("Cetak/FolderPDF"));
    for (const QString& nama : dicetak) {
        EXPECT_GE(test::baca_pdf(QDir(folder_cetak_.path()).filePath(nama)).halaman, 1);
        QFile::remove(QDir(folder_cetak_.path()).filePath(nama));
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return test::pratinjau_terbuka() == nullptr; })) << "printed, the preview closes";
}

void HariKerja::kolektibilitas() {
    langkah("kolektibilitas");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m2", "mkolek"}));
    auto* f = terbuka<loans::npl>("npl");
    ASSERT_NE(f, nullptr);
    prompter_.clear();
    prompter_.answer(true);  // sure to update every loan
    ASSERT_NO_FATAL_FAILURE(alt(f->Command5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompter_.lastText() == QLatin1String("update selesai"); }, 20000))
        << prompter_.lastText().toStdString();
    EXPECT_EQ(f->txttgl_update->text(), "28/03/2024");
    // The two loans with a balance, each by its arrears: months since it was
    // registered - instalments paid + 1, against the sample's class bounds
    // 0, 3, 6 and 12. 01.0200: 0 - 2 + 1 = -1, "Lancar"; the annuity 01.0003,
    // disbursed without an instalment: 0 - 0 + 1 = 1, "Dalam Perhatian" (1 to 3).
    EXPECT_EQ(f->Text15->text(), "2");
    EXPECT_EQ(f->peminjam[0]->text(), "1") << "Lancar";
    EXPECT_EQ(f->peminjam[1]->text(), "1") << "Dalam Perhatian";
    EXPECT_EQ(satu("SELECT status3 FROM pelanggan WHERE kode = '01.0003'"), "02.Dalam Perhatian");
    terbaca(f);
    ASSERT_NO_FATAL_FAILURE(fokus_di_jendela());
    QPointer<loans::npl> ada(f);
    tekan(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ada || !ada->isVisible(); })) << "Escape leaves the form";
}

void HariKerja::jasa_anuitas() {
    langkah("pencairan anuitas");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m3", "m31"}));
    auto* p = terbuka<loans::bpiutang>("bpiutang");
    ASSERT_NE(p, nullptr);
    const QString cair = di_meja_pinjaman(p, "01.0003", "Pencairan Pinjaman", "10.000.000", "0", "10.000.000,00");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(jurnal(cair), QStringList({"01.1204 10000000/0", "01.1101 0/10000000"}));
    tutup(p);

    langkah("jasa anuitas");
    const QString pendapatan = test::akun_sampel(conn(), "04");
    loans::FormPostingJasa* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(daftar_jasa(f, "mpos6", "PostingPiutangA", pendapatan, "100.000,00"));
    test::langkah_ke(f->Command2);
    enter();
    QPrintPreviewDialog* d = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (d = test::pratinjau_terbuka()) != nullptr; })) << "the recap's preview";
    // At once, as a clerk who has seen enough: the preview may not have the
    // focus yet.
    tekan(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return test::pratinjau_terbuka() == nullptr; })) << "Escape closes the preview";
    ASSERT_NO_FATAL_FAILURE(fokus_di_jendela());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() == f->Command2; }, 5000))
        << "back on \"Rekap Jasa\"; the focus at " << nama_fokus();

    ASSERT_TRUE(f->Command1->isEnabled());
    prompter_.clear();
    ASSERT_NO_FATAL_FAILURE(alt(f->Command1));
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    const QString nomor = jurnal_terakhir();
    EXPECT_EQ(jurnal_sen(nomor), QStringList({"01.1301 100000.00/0.00", pendapatan + " 0.00/100000.00"}));
    EXPECT_EQ(satu("SELECT pinjaman, totalbunga FROM pelanggan WHERE kode = '01.0003'"), "10100000.00|100000.00");
    tutup(f);
}

// The deduction on voluntary savings by Enter alone: the date, the account
// picked (it stands first, and the pick sends the focus on to the amount),
// the amount, the remark, the recap's preview, and the run.
void HariKerja::potongan_simpanan() {
    langkah("potongan");
    const QString pendapatan = test::akun_sampel(conn(), "04");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m5", "mpos4h"}));
    auto* f = terbuka<savings::PostingHutangBy>("PostingHutangBy");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        test::tanggal_dan_akun(f, f->DTPicker1, f->Command1, f->txtkode, QDate(2024, 3, 28), pendapatan));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == f->Text4; }, 10000))
        << "the pick goes on to the amount; now at " << nama_fokus();
    ketik("2.500");
    enter();
    ASSERT_EQ(fokus(), f->Text1) << "Enter from the amount to the remark; now at " << nama_fokus();
    ketik("ADM Maret");
    test::langkah_ke(f->Command4, Qt::Key_Return);
    terbaca(f);
    enter();
    ASSERT_EQ(test::tutup_pratinjau(), 1) << "Enter on \"Rekap potongan\" previews the recap";
    test::aktifkan(f);
    test::langkah_ke(f->Command2);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_EQ(saldo("01.0100"), 399300);
    EXPECT_EQ(jurnal_sen(jurnal_terakhir()), QStringList({"02.1101 2500.00/0.00", pendapatan + " 0.00/2500.00"}));
    EXPECT_EQ(satu("SELECT keterangan FROM hutang WHERE kode_pemasok = '01.0100' ORDER BY id DESC LIMIT 1"),
              "ADM Maret");
    tutup(f);
}

TEST_F(HariKerja, AClerksDayByKeysAlone) {
    ASSERT_NO_FATAL_FAILURE(masuk_program());
    ASSERT_NO_FATAL_FAILURE(anggota_baru());
    ASSERT_NO_FATAL_FAILURE(rekening_baru());

    langkah("meja simpanan");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m5", "m51"}));
    auto* f = terbuka<savings::bhutang>("bhutang");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tketh->currentText(), "Setoran Tunai");

    langkah("setoran");
    const QString setor = di_meja(f, "01.0100", "Setoran Tunai", "500.000", {}, "777");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(saldo("01.0100"), 500000);
    EXPECT_EQ(jurnal(setor), QStringList({"01.1101 500000/0", "02.1101 0/500000"}));
    test::langkah_ke(f->Command4);  // from "Cetak Validasi" to "Transaksi Baru"
    enter();

    langkah("penarikan");
    const QString tarik = di_meja(f, "01.0100", "Penarikan Tunai", "150.000");
    ASSERT_FALSE(HasFatalFailure());
    const QString pn_tarik = f->txtnomorh->text();
    EXPECT_EQ(saldo("01.0100"), 350000);
    EXPECT_EQ(jurnal(tarik), QStringList({"02.1101 150000/0", "01.1101 0/150000"}));
    test::langkah_ke(f->Command4);
    enter();

    langkah("pindah buku");
    const QString pindah = di_meja(f, "01.0100", "PINDAH BUKU", "100.000", "03.0002");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(saldo("01.0100"), 250000);
    EXPECT_EQ(saldo("03.0002"), 100000);
    EXPECT_EQ(jurnal(pindah), QStringList({"02.1101 100000/0", "03.1102 0/100000"}));
    tutup(f);

    ASSERT_NO_FATAL_FAILURE(jurnal_balik_penarikan(pn_tarik));
    EXPECT_EQ(saldo("01.0100"), 400000) << "the withdrawal undone";
    EXPECT_EQ(satu("SELECT SUM(debet) - SUM(kredit) FROM djurnal WHERE perkiraan = '02.1101'"), "-400000.00")
        << "the voluntary savings' ledger account holds the account's balance";

    ASSERT_NO_FATAL_FAILURE(pinjaman_baru());

    langkah("pencairan");
    ASSERT_NO_FATAL_FAILURE(menu({"moper", "m3", "m31"}));
    auto* p = terbuka<loans::bpiutang>("bpiutang");
    ASSERT_NE(p, nullptr);
    const QString cair =
        di_meja_pinjaman(p, "01.0200", "Pencairan Pinjaman", "5.000.000", "0", "5.000.000,00", "123.456");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(satu("SELECT pinjaman, totalbunga, ke, Status FROM pelanggan WHERE kode = '01.0200'"),
              "5000000.00|0.00|0.00|p");
    EXPECT_EQ(jurnal(cair), QStringList({"01.1202 5000000/0", "01.1101 0/5000000"}));
    ASSERT_EQ(fokus(), p->Command3) << "on to the strip; now at " << nama_fokus();
    test::langkah_ke(p->Command4);
    enter();

    langkah("angsuran");
    core::simpan_saklar(conn(), "slip", true);
    prompter_.clear();
    prompter_.answer(true);  // the slip, please
    const QString angsur =
        di_meja_pinjaman(p, "01.0200", "Angsuran Pinjaman", "491.666,67", "75.000", "416.666,67", {}, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(prompter_.lastText(), "Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?");
    ASSERT_NO_FATAL_FAILURE(cetak_ctrl_p("Bukti Transaksi Pinjaman", p));
    EXPECT_EQ(satu("SELECT pinjaman, totalbunga, bungaterbayar, ke FROM pelanggan WHERE kode = '01.0200'"),
              "4508333.33|-75000.00|75000.00|1.00");
    EXPECT_EQ(satu("SELECT kredit, sisa, pokok, bunga, ke FROM piutang WHERE nomor_jurnal = ?", {angsur}),
              "491666.67|4508333.33|416666.67|75000.00|0");
    EXPECT_EQ(jurnal(angsur), QStringList({"01.1101 491666.67/0", "01.1202 0/416666.67", "01.1301 0/75000"}));
    core::simpan_saklar(conn(), "slip", false);
    tutup(p);

    ASSERT_NO_FATAL_FAILURE(jasa_pinjaman());
    ASSERT_NO_FATAL_FAILURE(angsuran_pinjaman());
    ASSERT_NO_FATAL_FAILURE(jasa_anuitas());
    ASSERT_NO_FATAL_FAILURE(kolektibilitas());
    ASSERT_NO_FATAL_FAILURE(jasa_simpanan());
    ASSERT_NO_FATAL_FAILURE(simpanan_wajib());
    ASSERT_NO_FATAL_FAILURE(laporan());
    ASSERT_NO_FATAL_FAILURE(potongan_simpanan());
}

}  // namespace
}  // namespace hari_kerja_test
