/*
 * Builds the month-and-year statement form, together with helpers for period boxes and stacked OK
 * buttons that a report form can reuse. Each row that baris_form gives for a form's object name
 * becomes one hidden button, and a click hands that row, or just its report name, to the callback.
 * For Flaporan the callback is tampilkan, which reads the two boxes and either passes the report
 * on to tampil_hasil_usaha or builds it and previews it. The object name has to be set before the
 * buttons are made, and label_ carries the period caption from one run into the next.
 */
#include "reports/laporan_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/kode_laporan.h"
#include "reports/hasil_usaha.h"
#include "reports/hasil_usaha_form.h"
#include "reports/saldo.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

void isi_bulan_tahun(QComboBox* bulan, QComboBox* tahun, int jumlah_tahun) {
    const QDate hari_ini = core::hari_ini();
    for (int m = 1; m <= 12; ++m) bulan->addItem(QLatin1Char(' ') + QString::number(m));
    // With jumlah_tahun 10 and the current year 2024 the loop runs from 2024 - 10 + 1 = 2015 to
    // 2024, so the current year counts as one of the ten.
    for (int t = hari_ini.year() - jumlah_tahun + 1; t <= hari_ini.year(); ++t)
        tahun->addItem(QLatin1Char(' ') + QString::number(t));
    bulan->setCurrentText(QLatin1Char(' ') + QString::number(hari_ini.month()));
    // Without the leading blank this text equals none of the items, and setCurrentText takes such
    // a text only in an editable box.
    tahun->setCurrentText(QString::number(hari_ini.year()));
}

std::map<QString, QPushButton*> tombol_laporan(QWidget* parent, QBoxLayout* tempat, const QString& form,
                                              const std::function<void(const QString& laporan)>& tampilkan) {
    // The explicit std::function type selects the row overload below; the callback is copied into
    // the lambda because the buttons call it after this function has returned.
    return tombol_laporan(parent, tempat, form, std::function<void(const BarisKode&)>([tampilkan](const BarisKode& b) {
                              tampilkan(QString::fromLatin1(b.laporan));
                          }));
}

std::map<QString, QPushButton*> tombol_laporan(QWidget* parent, QBoxLayout* tempat, const QString& form,
                                              const std::function<void(const BarisKode& baris)>& tampilkan) {
    std::map<QString, QPushButton*> out;
    // One place for all of them: the one the dispatch raised last lies on top.
    auto* tumpuk = new QGridLayout;
    tempat->addLayout(tumpuk);
    for (const BarisKode* t : baris_form(form)) {
        QPushButton* b = ui::tombol(parent, QString::fromLatin1(t->tombol), QStringLiteral("OK"));
        b->hide();
        tumpuk->addWidget(b, 0, 0);
        out.emplace(b->objectName(), b);
        // The handler keeps the pointer t, so the row must outlive the button; with parent as
        // context the connection ends when parent is destroyed.
        QObject::connect(b, &QPushButton::clicked, parent, [tampilkan, t] { tampilkan(*t); });
    }
    return out;
}

// The form must already have its object name, which selects the buttons. The returned layout has
// no parent yet: the caller has to add it to the form's own layout.
BarisOk baris_ok(QWidget* form, const std::function<void(const QString& laporan)>& tampilkan) {
    BarisOk b;
    b.tempat = new QHBoxLayout;
    b.tempat->addStretch();
    b.tombol = tombol_laporan(form, b.tempat, form->objectName(), tampilkan);
    b.keluar = ui::tombol(form, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    b.tempat->addWidget(b.keluar);
    QObject::connect(b.keluar, &QPushButton::clicked, form, &QWidget::close);
    return b;
}

Flaporan::Flaporan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Flaporan"));
    setWindowTitle(QStringLiteral("Laporan"));

    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Periode Fiskal"), this), QStringLiteral("Frame1"));
    Label1 = ui::bernama(new QLabel(QStringLiteral("Periode Fiskal"), Frame1), QStringLiteral("Label1"));
    Frame2 = ui::bernama(new QGroupBox(QStringLiteral("Bulan"), Frame1), QStringLiteral("Frame2"));
    Combo1 = ui::combo_isian(Frame2, QStringLiteral("Combo1"));
    Frame3 = ui::bernama(new QGroupBox(QStringLiteral("Tahun"), Frame1), QStringLiteral("Frame3"));
    Combo2 = ui::combo_isian(Frame3, QStringLiteral("Combo2"));
    isi_bulan_tahun(Combo1, Combo2, 10);
    (new QVBoxLayout(Frame2))->addWidget(Combo1);
    (new QVBoxLayout(Frame3))->addWidget(Combo2);

    P1 = ui::bernama(new QProgressBar(Frame1), QStringLiteral("P1"));
    // A range of 0 to 0 makes Qt draw a busy indicator without a percentage.
    P1->setRange(0, 0);
    P1->hide();

    // Every statement button stands at one place, hidden until a report code
    // shows it.
    auto* tempat = new QHBoxLayout;
    Command1 = ui::tombol(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command1->hide();
    tempat->addWidget(Command1);
    tombol = tombol_laporan(Frame1, tempat, objectName(), [this](const QString& laporan) { tampilkan(laporan); });
    Command2 = ui::tombol(Frame1, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    tempat->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* periode = new QHBoxLayout;
    periode->addWidget(Frame2);
    periode->addWidget(Frame3);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(Label1);
    f1->addLayout(periode);
    f1->addWidget(P1);
    f1->addLayout(tempat);
    (new QVBoxLayout(this))->addWidget(Frame1);
    ui::pasang_enter_tab(this);
}

void Flaporan::tampilkan(const QString& laporan) {
    if (laporan_hasil_usaha(laporan)) {
        tampil_hasil_usaha(this, P1, laporan,
                           {{QStringLiteral("bulan"), Combo1->currentText()}, {QStringLiteral("tahun"), Combo2->currentText()}});
        return;
    }
    ui::JalanBatch jalan(this, P1);  // every button still while the statement is computed
    P1->show();
    ui::jalankan(this, QString::fromLatin1(ledger::report::kGagal1), [&] {
        const QString bulan = Combo1->currentText(), tahun = Combo2->currentText();
        const Periode p = baca_periode_laporan(bulan, tahun);
        db::Connection& conn = core::db();
        ledger::report::Laporan lap = ledger::report::buat_laporan(
            laporan, conn, {{QStringLiteral("bulan"), bulan}, {QStringLiteral("tahun"), tahun},
                            {QStringLiteral("label"), label_}});
        // The report was given the caption of the run before, and this call starts from it too, so
        // label_ may change only now. If buat_laporan throws, the old caption stays.
        label_ = label_akhir_bulan(bulan, p, core::hari_ini(), label_);
        ledger::report::pratinjau(std::move(lap), this);
    });
}

}  // namespace reports
