#include "loans/posting_jasa_rc_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/report/excel.h"
#include "loans/posting_jasa_form.h"
#include "loans/postingr.h"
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

namespace loans {

FormPostingJasaRC::FormPostingJasaRC(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PostingPiutangR"));
    setWindowTitle(QStringLiteral("Posting Bunga Pinjaman RC"));
    auto* utama = new QVBoxLayout(this);
    const KepalaJasa k = pasang_kepala_jasa(
        this, utama, QStringLiteral("Posting jasa pinjaman RC"),
        QStringLiteral("Proses akhir bulan penghitungan jasa pinjaman untuk para peminjam dengan jenis jasa Menurun (RC)"),
        QStringLiteral("Pilih Perkiraan Pendapatan Jasa"));
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    DTPicker1 = k.DTPicker1;
    Label7 = k.Label7;
    Command3 = k.Command3;

    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral(" Rekap Jasa"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Posting Jasa"));
    cmdExcel = ui::tombol(this, QStringLiteral("cmdExcel"), QStringLiteral("Excel"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Backup"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    // The recap unlocks the run, the workbook and the backup.
    for (QPushButton* b : {Command1, cmdExcel, Command4}) b->setEnabled(false);
    utama->addStretch();
    utama->addLayout(ui::baris_tombol({Command2, Command1, cmdExcel, Command4, Command5}));
    Label10 = ui::bernama(new QLabel(QStringLiteral("Label5"), this), QStringLiteral("Label10"));
    Label10->hide();
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    utama->addWidget(Label10);
    utama->addWidget(P1);

    connect(Command2, &QPushButton::clicked, this, [this] { rekap_jasa(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ekspor(); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        core::buka_optimasi2(core::ModeSalin::Backup);
        Command4->setEnabled(false);
    });
    connect(Command5, &QPushButton::clicked, this, [this] { close(); });
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { isi_posting_terakhir(Label7, QStringLiteral("pr")); });
}

void FormPostingJasaRC::rekap_jasa() {
    if (sibuk_) return;
    sibuk_ = true;
    RekapJasaRC r;
    bool ok = false;
    {
        ui::JalanBatch jalan(this, P1, 1.0);
        ok = ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = rekap_jasa_rc(core::db(), jalan.kemajuan()); });
    }
    sibuk_ = false;
    if (!ok) return;
    set_ = std::move(r.set);
    // A preview that cannot be shown fails the recap with its own message.
    ui::jalankan(this, pesan_gagal_rekap({}), [&] {
        ledger::report::pratinjau(laporan_postingr(std::move(r.baris), core::hari_ini(), r.posting_terakhir), this);
    });
    for (QPushButton* b : {Command1, Command4, cmdExcel}) b->setEnabled(true);
}

void FormPostingJasaRC::ekspor() {
    if (sibuk_) return;
    sibuk_ = true;
    {
        ui::JalanBatch jalan(this, P1, 1.0);
        ui::jalankan(this, ui::kPesanTakTerduga, [&] { ledger::report::buka_excel(lembar_jasa_rc(baca_rekap_rc(core::db()))); });
    }
    sibuk_ = false;
}

void FormPostingJasaRC::posting() {
    if (sibuk_) return;
    const MasukanJasa m{DTPicker1->date(), txtkode->text(), txtnama->text(), {}};
    sibuk_ = true;
    const bool tutup = jalankan_posting_jasa(this, P1, Command1, Command3, m, [&](const KemajuanJasa& k) {
        return posting_jasa_rc(core::db(), set_, m, k);
    });
    sibuk_ = false;
    if (tutup) close();
}

void FormPostingJasaRC::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace loans
