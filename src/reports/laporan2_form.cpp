/*
 * Serves many period reports with one form, whose OK buttons come from the rows of the code table.
 * A click hands its row to tampilkan(), which gathers the dates and both lists into one parameter
 * set and picks the failure text. The row's report name then selects either a builder function
 * from a local map or the registered report of that name. A builder may come back empty, and then
 * no preview opens.
 */
#include "reports/laporan2_form.h"

#include "core/clock.h"
#include "ledger/report/common.h"
#include "reports/arus_kas.h"
#include "reports/keaktifan.h"
#include "reports/kode_laporan.h"
#include "reports/laporan7.h"
#include "reports/laporan_form.h"
#include "reports/transaksi_user.h"
#include "reports/tunggakan.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// What a report of the form builds from its parameters; nothing to show is
// nullopt. A report not named here is the registered report of that name.
using Pembuat = std::optional<ledger::report::Laporan> (*)(db::Connection&, const ledger::report::Parameter&);
// Names match exactly, letter case included, so a key here has to be spelled like `laporan` in the
// table row. A misspelt key raises no error here: the name simply falls through to the registered
// reports.
const std::map<QString, Pembuat>& pembuat_laporan2() {
    using ledger::report::Parameter;
    static const std::map<QString, Pembuat> m{
        {QStringLiteral("DataArusKas"), laporan_arus_kas},
        {QStringLiteral("DataArusKasTahunan"), laporan_arus_kas_tahunan},
        {QStringLiteral("SETORAN"), laporan_SETORAN},
        {QStringLiteral("rUserT"), laporan_rUserT},
        {QStringLiteral("rUserP"), laporan_rUserP},
        {QStringLiteral("depjatuhtem"), laporan_depjatuhtem},
        {QStringLiteral("tungflat"),
         [](db::Connection& conn, const Parameter& p) -> std::optional<ledger::report::Laporan> {
             // This builder returns a plain report and also takes a progress argument that is left
             // out here, so its address doesn't fit Pembuat. The lambda captures nothing, which is
             // what lets it convert to the function pointer the map stores.
             return laporan_tunggakan(conn, p);
         }}};
    return m;
}

}  // namespace

Flaporan2::Flaporan2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Flaporan2"));
    setWindowTitle(QStringLiteral("Laporan"));
    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Kisaran Tanggal"), this), QStringLiteral("Frame1"));
    label1 = ui::bernama(new QLabel(QStringLiteral("Dari"), Frame1), QStringLiteral("label1"));
    Label2 = ui::bernama(new QLabel(QStringLiteral("Sampai"), Frame1), QStringLiteral("Label2"));
    Text1 = ui::kotak_tanggal(Frame1, QStringLiteral("Text1"));
    Text2 = ui::kotak_tanggal(Frame1, QStringLiteral("Text2"));
    for (QDateEdit* t : {Text1, Text2}) t->setDate(core::hari_ini());

    Label4 = ui::bernama(new QLabel(QStringLiteral("Nama Bank"), Frame1), QStringLiteral("Label4"));
    Combo2 = ui::bernama(new QComboBox(Frame1), QStringLiteral("Combo2"));
    Label6 = ui::bernama(new QLabel(QStringLiteral("Penanggung Jawab"), Frame1), QStringLiteral("Label6"));
    Label7 = ui::bernama(new QLabel(QStringLiteral("User"), Frame1), QStringLiteral("Label7"));
    Combo3 = ui::bernama(new QComboBox(Frame1), QStringLiteral("Combo3"));
    // These start hidden because just some of the reports use them; a row of the code table names
    // the ones to show in `tampil`.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Combo2, Label6, Label7, Combo3}) w->hide();

    auto* isian = new QGridLayout;
    isian->addWidget(label1, 0, 0);
    isian->addWidget(Text1, 0, 1);
    isian->addWidget(Label2, 1, 0);
    isian->addWidget(Text2, 1, 1);
    isian->addWidget(Label4, 2, 0);
    isian->addWidget(Combo2, 2, 1);
    isian->addWidget(Label6, 3, 0);
    // Label6 and Label7 share one cell, as two captions for the same Combo3. A row should show at
    // most one of them, or the texts would overlap.
    isian->addWidget(Label7, 3, 0);
    isian->addWidget(Combo3, 3, 1);
    isian->setColumnStretch(1, 1);

    auto* tempat = new QHBoxLayout;
    tempat->addStretch();
    // The object name tells tombol_laporan which form the buttons are for, so setObjectName has to
    // come earlier. Keluar joins the layout after this call and so stands last.
    tombol = tombol_laporan(Frame1, tempat, objectName(), [this](const BarisKode& b) { tampilkan(b); });
    Command2 = ui::tombol(Frame1, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    tempat->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* f1 = new QVBoxLayout(Frame1);
    f1->addLayout(isian);
    f1->addLayout(tempat);
    (new QVBoxLayout(this))->addWidget(Frame1);
    ui::pasang_enter_tab(this);
}

void Flaporan2::tampilkan(const BarisKode& b) {
    using ledger::report::Parameter;
    const QString laporan = QString::fromLatin1(b.laporan);
    // The giro lists would read a table nothing writes, into a print that
    // does not exist: they say there is nothing to list.
    if (laporan.isEmpty()) {
        ui::prompter().message(QStringLiteral("Belum ada data !"), QStringLiteral("Pesan"));
        return;
    }
    const QDate dari = Text1->date(), sampai = Text2->date();
    // Each date goes in twice, as ISO text and in the form's display format; 5 March 2024 gives
    // `dari` = 2024-03-05. The combo texts are passed even when their controls are hidden, so a
    // builder can't tell from the key being there that the user made a choice.
    const Parameter p{{QStringLiteral("dari"), dari.toString(Qt::ISODate)},
                      {QStringLiteral("sampai"), sampai.toString(Qt::ISODate)},
                      {QStringLiteral("teks_dari"), dari.toString(ui::kFormatTanggal)},
                      {QStringLiteral("teks_sampai"), sampai.toString(ui::kFormatTanggal)},
                      {QStringLiteral("bank"), Combo2->currentText()},
                      {QStringLiteral("kode"), QString::fromLatin1(b.kode)},
                      {QLatin1String(kPilihan), Combo3->currentText()}};
    // No second press while the report computes.
    for (auto& [nama, b] : tombol) b->setEnabled(false);
    // The row's own text comes first. `*b.gagal` looks at its first character, so the default ""
    // counts as none, while a null pointer must never be put there. Otherwise DataArusKas gets
    // kGagal1 and the rest kGagal4, including DataArusKasTahunan, because the whole name is
    // compared.
    const char* gagal = *b.gagal                                   ? b.gagal
                        : laporan == QLatin1String("DataArusKas") ? ledger::report::kGagal1
                                                                  : ledger::report::kGagal4;
    // The lambda borrows `laporan` and `p` by reference, so it has to run before this call
    // returns.
    ledger::report::jalankan_laporan(QString::fromLatin1(gagal), [&](db::Connection& conn) {
        const auto it = pembuat_laporan2().find(laporan);
        std::optional<ledger::report::Laporan> lap =
            it != pembuat_laporan2().end() ? it->second(conn, p) : ledger::report::buat_laporan(laporan, conn, p);
        // An empty result is not a failure: nothing is previewed, and the form is ready for
        // another choice.
        if (lap) ledger::report::pratinjau(std::move(*lap), this);
    });
    // Reached after an empty result too, so the user can change the dates and press again.
    for (auto& [nama, b] : tombol) b->setEnabled(true);
}

}  // namespace reports
