/*
 * Builds the panel and drives its one long job, the update of the members' finances on the shared
 * database connection. The run confirms, asks about rounding, gathers the options and hands the
 * domain function a callback that moves the bar and both captions. It reads its date from the text
 * box, not from the picker, so the two must stay in step. The panel starts hidden; showing it
 * again resets the date but leaves "Semua" as it was last set.
 */
#include "members/updatedata_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "members/keuangan.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace members {

PanelUpdateData::PanelUpdateData(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame4"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    ttgl = ui::kotak_teks(this, QStringLiteral("ttgl"));
    // The picker is where the date is chosen; the text only shows it.
    ttgl->setReadOnly(true);
    // Read-only alone would still let the box take the focus and a tab stop.
    ttgl->setFocusPolicy(Qt::NoFocus);
    chsemua = ui::bernama(new QCheckBox(QStringLiteral("Semua"), this), QStringLiteral("chsemua"));
    Command10 = ui::tombol(this, QStringLiteral("Command10"), QStringLiteral("Update Data"));
    Command11 = ui::tombol(this, QStringLiteral("Command11"), QStringLiteral("Batal"));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    Label1 = ui::bernama(new QLabel(this), QStringLiteral("Label1"));
    Label5 = ui::bernama(new QLabel(this), QStringLiteral("Label5"));

    auto* judul = new QLabel(QStringLiteral("Pilih Periode Kondisi Fiskal"), this);
    QFont tebal = judul->font();
    tebal.setBold(true);
    judul->setFont(tebal);
    auto* g = new QGridLayout(this);
    g->addWidget(judul, 0, 0, 1, 4);
    g->addWidget(ui::bernama(new QLabel(QStringLiteral("Tanggal Payroll (Penagihan)"), this), QStringLiteral("Label10")),
                 1, 0);
    g->addWidget(DTPicker2, 1, 1);
    g->addWidget(ttgl, 1, 2);
    g->addWidget(chsemua, 1, 3);
    g->addLayout(ui::baris_tombol({Command10, Command11}), 2, 0, 1, 4);
    g->addWidget(Label1, 3, 0, 1, 2);
    g->addWidget(Label5, 3, 2, 1, 2);
    g->addWidget(P1, 4, 0, 1, 4);

    ui::tampilkan_tanggal(DTPicker2, ttgl);
    // Only the enabled state changes here: the chosen date stays in both controls and is back in
    // use once "Semua" is unticked.
    connect(chsemua, &QCheckBox::toggled, this, [this](bool semua) {
        DTPicker2->setEnabled(!semua);
        ttgl->setEnabled(!semua);
    });
    connect(Command10, &QPushButton::clicked, this, &PanelUpdateData::update_keuangan_anggota);
    connect(Command11, &QPushButton::clicked, this, &QWidget::hide);

    DTPicker2->setDate(core::hari_ini());
    ttgl->setText(ui::tanggal_tampil(DTPicker2->date()));
    tampil_kemajuan(false);
    hide();
}

void PanelUpdateData::tampilkan() {
    DTPicker2->setDate(core::hari_ini());
    // Written directly, because setDate emits no change signal when the picker already holds
    // today.
    ttgl->setText(ui::tanggal_tampil(DTPicker2->date()));
    show();
}

void PanelUpdateData::tampil_kemajuan(bool tampil) {
    // The list type is spelled out because a bar and labels have different pointer types, from
    // which none could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label1, Label5}) w->setVisible(tampil);
}

void PanelUpdateData::update_keuangan_anggota() {
    ui::Prompter& p = ui::prompter();
    if (!p.ask(QStringLiteral("Apakah Anda yakin ingin mengupdate data Anggota ?"), QStringLiteral("Konfirmasi"),
               ui::Icon::Question))
        return;
    OpsiUpdate opsi;
    // Unlike the first question, a No here does not cancel the run; it only leaves the rounding
    // off.
    opsi.bulatkan = p.ask(QStringLiteral("Apakah Anda ingin memakai pembulatan angsuran..??\n"
                                         "Yes (Y) : Per-Angsuran pinjaman anggota akan dibulatkan angsuran\n"
                                         "No (N) : Per-Angsuran pinjaman anggota tidak akan dibulatkan angsuran"),
                          QStringLiteral("Konfirmasi Pembulatan Angusran"), ui::Icon::Question);
    opsi.semua = chsemua->isChecked();
    // Parsed even when "Semua" is ticked. A text that does not fit the format gives an invalid
    // QDate and raises no error.
    opsi.tanggal_payroll = QDate::fromString(ttgl->text(), ui::kFormatTanggal);

    Command10->setEnabled(false);
    P1->setValue(0);
    tampil_kemajuan(true);
    // The window repaints now and then; what the user types or clicks waits
    // for the end, so nothing can close the list or start a second run midway.
    QElapsedTimer jam;
    jam.start();
    // Repaints at most about every 50 ms, since a repaint per member would slow the run. The first
    // and last step of a pass get through regardless: of 2000 steps, step 7 after 10 ms is
    // skipped, but 0 and 2000 are drawn.
    const Kemajuan kemajuan = [&](const QString& tahap, int langkah, int jumlah, const QString& NoAng) {
        if (langkah > 0 && langkah < jumlah && jam.elapsed() < 50) return;
        Label1->setText(tahap);
        Label5->setText(NoAng);
        // A maximum of 0 would turn the bar into Qt's busy indicator, so an empty pass gets 0 of
        // 1. The value is capped as well, because QProgressBar ignores one beyond its range.
        P1->setMaximum(std::max(jumlah, 1));
        P1->setValue(std::min(langkah, std::max(jumlah, 1)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Restarted after the repaint, so the time spent drawing does not count towards the next
        // 50 ms.
        jam.restart();
    };
    const bool ok = ui::jalankan(window(), ui::kPesanTakTerduga,
                                 [&] { members::update_keuangan_anggota(core::db(), opsi, kemajuan); });
    // Reached after a failed run too, so the panel can be used again; only the closing message
    // depends on `ok`.
    tampil_kemajuan(false);
    Command10->setEnabled(true);
    if (ok) p.message(kProsesSelesai, {});
}

}  // namespace members
