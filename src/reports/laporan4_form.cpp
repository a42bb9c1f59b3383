/*
 * Lets the user run a statement up to a day, or over a period of days, from date boxes. The
 * constructor sets the pickers, copies their days into text boxes and takes its OK buttons from
 * baris_ok; a click hands the report name to tampilkan. From there a name that laporan_hasil_usaha
 * recognises goes to tampil_hasil_usaha, and any other is built through the report registry and
 * previewed. Both paths read the text boxes at the moment of the click, not the pickers.
 */
#include "reports/laporan4_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/hasil_usaha.h"
#include "reports/hasil_usaha_form.h"
#include "reports/laporan_form.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/tanggal.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

// The box is filled at once by setText, so it holds a day even if the picker is never touched; the
// link made afterwards serves later changes.
void salin_tanggal(QDateEdit* picker, QLineEdit* teks) {
    teks->setText(ui::tanggal_tampil(picker->date()));
    ui::tampilkan_tanggal(picker, teks);
}

Flaporan4::Flaporan4(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Flaporan4"));
    setWindowTitle(QStringLiteral("Laporan"));
    const QDate hari_ini = core::hari_ini();

    // "Dari" before "Sampai", in the focus order too.
    Label2 = ui::bernama(new QLabel(QStringLiteral("Dari Tanggal"), this), QStringLiteral("Label2"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    label1 = ui::bernama(new QLabel(QStringLiteral("Sampai Tanggal"), this), QStringLiteral("label1"));
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    DTPicker1->setDate(hari_ini);
    // The period opens on the first of the current month: on 17 May it runs from 1 May to 17 May.
    DTPicker2->setDate(QDate(hari_ini.year(), hari_ini.month(), 1));
    salin_tanggal(DTPicker1, Text1);
    salin_tanggal(DTPicker2, Text2);
    // "Dari Tanggal" belongs to the statements of a period of days.
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(DTPicker2), static_cast<QWidget*>(Text2)})
        w->hide();

    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    // Minimum and maximum both 0 make a QProgressBar show a busy indicator instead of a
    // percentage, as no step count is reported here.
    P1->setRange(0, 0);
    P1->hide();

    auto* isian = new QGridLayout;
    isian->addWidget(Label2, 0, 0);
    isian->addWidget(DTPicker2, 0, 1);
    isian->addWidget(Text2, 0, 2);
    isian->addWidget(label1, 1, 0);
    isian->addWidget(DTPicker1, 1, 1);
    isian->addWidget(Text1, 1, 2);

    BarisOk ok = baris_ok(this, [this](const QString& laporan) { tampilkan(laporan); });
    tombol = std::move(ok.tombol);
    Command2 = ok.keluar;

    auto* v = new QVBoxLayout(this);
    v->addLayout(isian);
    v->addWidget(P1);
    v->addLayout(ok.tempat);
    ui::pasang_enter_tab(this);
}

// "dari" is passed on even while its box is hidden; it then holds the first of the month set by
// the constructor, unless something has changed it.
void Flaporan4::tampilkan(const QString& laporan) {
    if (laporan_hasil_usaha(laporan)) {
        tampil_hasil_usaha(this, P1, laporan,
                           {{QStringLiteral("tanggal"), Text1->text()}, {QStringLiteral("dari"), Text2->text()}});
        return;
    }
    ui::JalanBatch jalan(this, P1);  // every button still while the statement is computed
    P1->show();
    ui::jalankan(this, QString::fromLatin1(ledger::report::kGagal1), [&] {
        db::Connection& conn = core::db();
        ledger::report::pratinjau(ledger::report::buat_laporan(laporan, conn,
                                                               {{QStringLiteral("tanggal"), Text1->text()},
                                                                {QStringLiteral("dari"), Text2->text()}}),
                                  this);
    });
}

}  // namespace reports
