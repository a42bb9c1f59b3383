/*
 * Runs the deduction from voluntary savings accounts out of one window. The recap computes and
 * previews the amounts and unlocks posting and Excel; posting then books the deduction to the
 * chosen account. The three actions read the form afresh when clicked, so nothing is carried over
 * from the recap in the window itself. They share the flag sibuk_, which also holds the window
 * open while a batch runs.
 */
#include "posting/posting_hutang_by_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ledger/report/registry.h"
#include "ledger/report/report.h"
#include "loans/posting_jasa_form.h"
#include "posting/filter_produk_form.h"
#include "posting/potongan_simpanan.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace posting {

PostingHutangBy::PostingHutangBy(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PostingHutangBy"));
    setWindowTitle(QStringLiteral("Potongan Pada Simpanan Sukarela"));
    auto* utama = new QVBoxLayout(this);
    // The date, the account fields and the last-posting label come from a helper in the loans
    // code. Their pointers are copied into members so the other methods can reach them.
    const loans::KepalaJasa k = loans::pasang_kepala_jasa(
        this, utama, QStringLiteral("Potongan pada simpanan"),
        QStringLiteral("Proses untuk melakukan potongan kepada semua rekening simpanan sukarela"),
        QStringLiteral("Pilih Perkiraan Kreditnya (Pendapatan / Hutang)"));
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Label7 = k.Label7;
    Command1 = k.Command3;
    // The helper's button and frame get new object names because this window has a Command3
    // (backup) and a Frame2 (remark) of its own. Lookups by object name depend on the names
    // staying distinct.
    Command1->setObjectName(QStringLiteral("Command1"));
    k.Frame2->setObjectName(QStringLiteral("Frame3"));

    auto* Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Masukkan besarnya potongan per rekening / nasabah"), this),
                               QStringLiteral("Frame4"));
    auto* jumlah = new QHBoxLayout(Frame4);
    Text4 = ui::kotak_teks(Frame4, QStringLiteral("Text4"));
    Text4->setAlignment(Qt::AlignRight);
    Text4->setText(core::format_angka(0));
    jumlah->addWidget(new QLabel(QStringLiteral("Rp."), Frame4));
    jumlah->addWidget(Text4, 1);
    auto* Frame2 = ui::bernama(new QGroupBox(QStringLiteral("Masukkan keterangan mengenai  potongan tersebut"), this),
                               QStringLiteral("Frame2"));
    auto* ket = new QHBoxLayout(Frame2);
    Text1 = ui::kotak_teks(Frame2, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("ADM-Biaya Administrasi"));
    ket->addWidget(Text1);
    // The account first, then the amount and the remark: the picker sends the
    // focus on to the amount, and the focus reads down the form as it goes.
    utama->addWidget(Frame4);
    utama->addWidget(Frame2);

    filter_ = pasang_filter_produk(this, utama, QStringLiteral("Frame5"), QStringLiteral("Check1"));
    Option1 = filter_.Option1;
    Check1 = filter_.Check;
    Combo1 = filter_.Combo1;

    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Rekap potongan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Posting potongan"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Backup"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    // Locked until a recap succeeds. The recap, backup and close buttons work from the start.
    for (QPushButton* b : {Command2, btnexcel}) b->setEnabled(false);
    utama->addLayout(ui::baris_tombol({Command4, Command2, btnexcel, Command3, Command5}));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    utama->addWidget(P1);
    utama->addStretch();

    // The account is filled only by the picker: the amount comes next.
    connect(txtkode, &QLineEdit::textChanged, this, [this] { QTimer::singleShot(0, Text4, [this] { Text4->setFocus(); }); });
    // Rewrites a readable amount in the standard format when the field is left. Text that cannot
    // be read stays as typed, so the user can correct it.
    connect(Text4, &QLineEdit::editingFinished, this, [this] {
        if (const auto a = core::baca_angka(Text4->text())) Text4->setText(core::format_angka(*a));
    });
    connect(Command4, &QPushButton::clicked, this, [this] { rekap(); });
    connect(Command2, &QPushButton::clicked, this, [this] { posting(); });
    connect(btnexcel, &QPushButton::clicked, this, [this] { ekspor(); });
    connect(Command3, &QPushButton::clicked, this, [] { core::buka_optimasi2(core::ModeSalin::Backup); });
    connect(Command5, &QPushButton::clicked, this, [this] { close(); });
    ui::pasang_enter_tab(this);

    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        isi_filter_produk(filter_);
        loans::isi_posting_terakhir(Label7, kKodePostingPotongan);
    });
    // Selected after the filter is filled, so the window opens on all products and produk() gives
    // none.
    Option1->setChecked(true);
}

PostingHutangBy::~PostingHutangBy() = default;

std::optional<QString> PostingHutangBy::produk() const { return filter_.produk(); }

// Stores the recap first, then previews the report from the database.
void PostingHutangBy::rekap() {
    if (sibuk_) return;
    // From here a second click or an attempt to close is turned away. The flag has to be cleared
    // on failure as well, which is why it is reset outside the guarded call.
    sibuk_ = true;
    bool ok = false;
    {
        // The inner block ends the life of this progress object before the bar is hidden and the
        // flag cleared.
        ui::JalanBatch jalan(this, P1, 1.0);
        ok = ui::jalankan(this, QString::fromLatin1(ledger::report::kGagalRekap), [&] {
            db::Connection& conn = core::db();
            const double a = baca_potongan(Text4->text());
            rekap_potongan_simpanan(conn, a, produk(), jalan.kemajuan());
            // The report gets the connection and no rows or amount, so the recap call above must
            // come before it.
            ledger::report::pratinjau(
                ledger::report::buat_laporan(QString::fromLatin1(kLayoutPotongan), conn, {}), this);
        });
    }
    P1->hide();
    sibuk_ = false;
    // Reached with ok set only when both the recap and its preview went through; a failure leaves
    // the buttons as they were.
    if (ok)
        for (QPushButton* b : {Command2, btnexcel}) b->setEnabled(true);
}

// Computes the sheet from the present amount and product, not from the last preview. If the amount
// was 5000 at the recap and is 6000 now, the sheet is made with 6000.
void PostingHutangBy::ekspor() {
    if (sibuk_) return;
    sibuk_ = true;
    {
        ui::JalanBatch jalan(this, P1, 1.0);
        ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            const double a = baca_potongan(Text4->text());
            ledger::report::buka_excel(lembar_potongan_simpanan(core::db(), a, produk(), jalan.kemajuan()));
        });
    }
    P1->hide();
    sibuk_ = false;
}

// Gathers the form into one input record, posts it, and ends in one of three ways: an error keeps
// the window open, a run that did not take place closes it, and a finished run reports success.
void PostingHutangBy::posting() {
    if (sibuk_) return;
    sibuk_ = true;
    HasilPotongan h;
    bool ok = false;
    {
        ui::JalanBatch jalan(this, P1);
        ok = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            MasukanPotongan m;
            m.perkiraan = txtkode->text();
            m.deskripsi = txtnama->text();
            // The amount is read only once an account and its name are filled in. Without them
            // jumlah keeps its default, so an unreadable amount cannot raise its error ahead of
            // the check on the account.
            if (!m.perkiraan.trimmed().isEmpty() && !m.deskripsi.trimmed().isEmpty())
                m.jumlah = baca_potongan(Text4->text());
            m.keterangan = Text1->text();
            m.produk = produk();
            m.tanggal = DTPicker1->date();
            h = posting_potongan_simpanan(core::db(), m, jalan.kemajuan());
        });
        // Fills the bar to the end only for a posting that took place.
        if (ok && h.dijalankan) jalan.penuh();
    }
    P1->hide();
    // Cleared before the close() below, since closeEvent would otherwise refuse it.
    sibuk_ = false;
    if (!ok) return;
    if (!h.dijalankan) {
        close();
        return;
    }
    // Reads the last posting again so the label shows the run just made.
    loans::isi_posting_terakhir(Label7, kKodePostingPotongan);
    ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
    // Another posting needs a new recap first, which keeps a second click from taking the same
    // deduction twice.
    Command2->setEnabled(false);
}

// A running batch still uses this window's bar and fields, so closing has to wait for it.
void PostingHutangBy::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace posting
