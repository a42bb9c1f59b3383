/*
 * Collects up to three optional criteria and a period, and previews the transaction list that
 * belongs to the OK button pressed. The constructor registers each check box with its combo in the
 * criteria panel and takes its OK buttons from baris_ok, whose callback passes a report name to
 * tampilkan(). That method adds the ticked criteria to the period's parameters and keeps the
 * buttons disabled until the report call returns.
 */
#include "reports/laporan12_form.h"

#include "core/clock.h"
#include "ledger/report/common.h"
#include "reports/laporan_form.h"
#include "reports/periode.h"
#include "reports/transaksi_user.h"
#include "ui/entry.h"
#include "ui/kontrol.h"
#include "ui/kontrol_bernama.h"
#include "ui/panel_kriteria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

FLaporan12::FLaporan12(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FLaporan12"));
    setWindowTitle(QStringLiteral("Laporan"));

    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Kategori"), this), QStringLiteral("Frame1"));
    Label1 = ui::kontrol<QLabel>(Frame1, "Label1", "Kategori");
    panel_ = new ui::PanelKriteria(nullptr, this);
    const auto daftar = [this](const char* nama) {
        auto* c = ui::bernama(new QComboBox(Frame1), QString::fromLatin1(nama));
        c->setMinimumContentsLength(28);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    // Qt's default tab order follows the order of creation, so the pairs are made in the order
    // they appear on screen, user, avalis, kode sandi, and not by their numbers.
    Check1 = ui::kontrol<QCheckBox>(Frame1, "Check1", "Pilih User");
    Combo1 = daftar("Combo1");
    Check3 = ui::kontrol<QCheckBox>(Frame1, "Check3", "Pilih Avalis");
    Combo3 = daftar("Combo3");
    Check2 = ui::kontrol<QCheckBox>(Frame1, "Check2", "Pilih Kode Sandi");
    Combo2 = daftar("Combo2");
    auto* kategori = new QGridLayout(Frame1);
    kategori->addWidget(Label1, 0, 0, 1, 2);
    int baris = 1;
    // Row 0 holds the caption, so the pairs start at row 1. The row number moves on after the
    // combo is placed, which keeps a box and its list on one line: Check1 lands in row 1, Check3
    // in row 2, Check2 in row 3.
    for (auto [kotak, isi] : {std::pair{Check1, Combo1}, {Check3, Combo3}, {Check2, Combo2}}) {
        panel_->kriteria(kotak, isi);
        kategori->addWidget(kotak, baris, 0);
        kategori->addWidget(isi, baris++, 1);
    }
    kategori->setColumnStretch(1, 1);

    Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Kisaran Tanggal"), this), QStringLiteral("Frame4"));
    Label10 = ui::kontrol<QLabel>(Frame4, "Label10", "Dari");
    Text3 = ui::kotak_tanggal(Frame4, QStringLiteral("Text3"));
    Label9 = ui::kontrol<QLabel>(Frame4, "Label9", "Sampai");
    Text2 = ui::kotak_tanggal(Frame4, QStringLiteral("Text2"));
    // Both ends start at today, so an untouched period covers a single day.
    for (QDateEdit* t : {Text3, Text2}) t->setDate(core::hari_ini());
    auto* tanggal = new QGridLayout(Frame4);
    tanggal->addWidget(Label10, 0, 0);
    tanggal->addWidget(Text3, 0, 1);
    tanggal->addWidget(Label9, 1, 0);
    tanggal->addWidget(Text2, 1, 1);
    tanggal->setColumnStretch(1, 1);

    BarisOk ok = baris_ok(this, [this](const QString& laporan) { tampilkan(laporan); });
    // The map alone is moved out of `ok`; its Keluar button and its layout are still needed below.
    tombol = std::move(ok.tombol);
    Command2 = ok.keluar;

    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addWidget(Frame4);
    v->addLayout(ok.tempat);
    ui::pasang_enter_tab(this);
}

void FLaporan12::tampilkan(const QString& laporan) {
    using ledger::report::Parameter;
    // Text3 is the first day and Text2 the last, against the order of their numbers; swapping them
    // would reverse the period.
    Parameter p = parameter_periode(Text3->date(), Text2->date());
    // Only what is ticked counts; an unticked list is not even read.
    for (auto [kotak, kunci] : {std::pair{Check1, kUser}, {Check2, kKodeSandi}, {Check3, kAvalis}})
        if (const auto nilai = panel_->nilai(kotak)) p.insert(QLatin1String(kunci), *nilai);
    // A second press during the build or preview would start another run, so the whole set is
    // blocked, not just the button pressed.
    for (auto& [nama, b] : tombol) b->setEnabled(false);
    ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagal4), [&](db::Connection& conn) {
        // The report name from the button goes straight through, which lets one method serve both
        // lists.
        ledger::report::pratinjau(laporan_transaksi(laporan, conn, p), this);
    });
    // Enabling doesn't show a button: the OK button left hidden for this code stays hidden.
    for (auto& [nama, b] : tombol) b->setEnabled(true);
}

}  // namespace reports
