#include "posting/posting_hutang_d_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "loans/posting_jasa_form.h"
#include "posting/postingd.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace posting {

namespace {
const QString kGagal = QString::fromLatin1(kGagalPostingBerjangka);
}

PostingHutangD::PostingHutangD(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PostingHutangD"));
    setWindowTitle(QStringLiteral("Posting Bunga Simpanan Berjangka"));
    auto* utama = new QVBoxLayout(this);
    const loans::KepalaJasa k = loans::pasang_kepala_jasa(
        this, utama, QStringLiteral("Posting bunga simpanan berjangka"),
        QStringLiteral("Proses menghitung dan memasukkan Jasa Simpanan Berjangka kedalam rekening tabungan tujuan."),
        QStringLiteral("Pilih Perkiraan Biaya Jasa Simpanan Berjangka"));
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Label7 = k.Label7;
    Command3 = k.Command3;

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Rekap Jasa"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Posting Jasa"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Backup"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    for (QPushButton* b : {Command2, btnexcel, Command4}) b->setEnabled(false);
    utama->addLayout(ui::baris_tombol({Command1, Command2, btnexcel, Command4, Command5}));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    utama->addWidget(P1);
    utama->addStretch();

    connect(Command1, &QPushButton::clicked, this, [this] { hitung(); });
    connect(Command2, &QPushButton::clicked, this, [this] { posting(); });
    connect(btnexcel, &QPushButton::clicked, this, [this] {
        if (rekap_) ui::jalankan(this, kGagal, [this] { ledger::report::buka_excel(lembar_bunga_berjangka(*rekap_)); });
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        core::buka_optimasi2(core::ModeSalin::Backup);
        Command4->setEnabled(false);
    });
    connect(Command5, &QPushButton::clicked, this, [this] { close(); });
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);

    ui::jalankan(this, kGagal, [this] { loans::isi_posting_terakhir(Label7, kKodePostingBerjangka); });
}

PostingHutangD::~PostingHutangD() = default;

QDate PostingHutangD::tanggal() const { return DTPicker1->date(); }

void PostingHutangD::hitung() {
    if (sibuk_) return;
    sibuk_ = true;
    bool ok = false;
    {
        ui::JalanBatch jalan(this, P1, 1.0);
        ok = ui::jalankan(this, QString::fromLatin1(ledger::report::kGagalRekap), [&] {
            RekapBerjangka r = hitung_bunga_berjangka(core::db(), jalan.kemajuan());
            ledger::report::pratinjau(laporan_postingd(r, core::hari_ini()), this);
            rekap_ = std::move(r);
        });
    }
    P1->hide();
    sibuk_ = false;
    // After the bar: the form's controls come back as they were before the recap.
    if (ok)
        for (QPushButton* b : {Command2, Command4, btnexcel}) b->setEnabled(true);
}

void PostingHutangD::posting() {
    if (sibuk_) return;
    Command2->setEnabled(false);
    const MasukanBerjangka m{tanggal(), txtkode->text(), txtnama->text()};
    sibuk_ = true;
    HasilPostingBerjangka h;
    bool ok = false;
    {
        ui::JalanBatch jalan(this, P1, 1.05);
        ok = ui::jalankan(this, kGagal, [&] { h = posting_bunga_berjangka(core::db(), m, jalan.kemajuan()); });
        if (ok && h.dijalankan) jalan.penuh();
    }
    P1->hide();
    sibuk_ = false;
    // Only a missing expense account gives the button back; otherwise the next recap does.
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty()) {
        Command2->setEnabled(true);
        Command3->setFocus();
        return;
    }
    if (!ok) return;
    if (!h.dijalankan) {
        close();
        return;
    }
    ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
}

void PostingHutangD::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace posting
