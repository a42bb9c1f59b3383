#include "reports/laporan2_form.h"

#include "core/clock.h"
#include "ledger/report/common.h"
#include "reports/arus_kas.h"
#include "reports/keaktifan.h"
#include "reports/laporan7.h"
#include "reports/laporan_form.h"
#include "reports/periode.h"
#include "reports/transaksi_user.h"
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

using ledger::report::Laporan;
using ledger::report::Parameter;

// What a report of the form builds from its parameters; nothing to show is
// nullopt. A report not named here is the registered report of that name.
using Pembuat = std::optional<Laporan> (*)(db::Connection&, const Parameter&);
const std::map<QString, Pembuat>& pembuat() {
    static const std::map<QString, Pembuat> m{{QStringLiteral("DataArusKas"), laporan_arus_kas},
                                              {QStringLiteral("SETORAN"), laporan_SETORAN},
                                              {QStringLiteral("rUserT"), laporan_rUserT},
                                              {QStringLiteral("rUserP"), laporan_rUserP},
                                              {QStringLiteral("depjatuhtem"), laporan_depjatuhtem}};
    return m;
}

// What a failed report says; a report not named here says kGagal4.
const char* teks_gagal(const QString& laporan) {
    static const std::map<QString, const char*> m{{QStringLiteral("DataArusKas"), ledger::report::kGagal1},
                                                  {QStringLiteral("depjatuhtem"), ledger::report::kGagal5},
                                                  {QStringLiteral("simpaktif"), ledger::report::kGagal5}};
    const auto it = m.find(laporan);
    return it != m.end() ? it->second : ledger::report::kGagal4;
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
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Combo2, Label6, Label7, Combo3}) w->hide();

    auto* isian = new QGridLayout;
    isian->addWidget(label1, 0, 0);
    isian->addWidget(Text1, 0, 1);
    isian->addWidget(Label2, 1, 0);
    isian->addWidget(Text2, 1, 1);
    isian->addWidget(Label4, 2, 0);
    isian->addWidget(Combo2, 2, 1);
    isian->addWidget(Label6, 3, 0);
    isian->addWidget(Label7, 3, 0);
    isian->addWidget(Combo3, 3, 1);
    isian->setColumnStretch(1, 1);

    auto* tempat = new QHBoxLayout;
    tempat->addStretch();
    tombol = tombol_laporan(Frame1, tempat, objectName(), [this](const QString& laporan) { tampilkan(laporan); });
    Command2 = ui::tombol(Frame1, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    tempat->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* f1 = new QVBoxLayout(Frame1);
    f1->addLayout(isian);
    f1->addLayout(tempat);
    (new QVBoxLayout(this))->addWidget(Frame1);
    ui::pasang_enter_tab(this);
}

void Flaporan2::tampilkan(const QString& laporan) {
    // The giro lists would read a table nothing writes, into a print that
    // does not exist: they say there is nothing to list.
    if (laporan.isEmpty()) {
        ui::prompter().message(QStringLiteral("Belum ada data !"), QStringLiteral("Pesan"));
        return;
    }
    Parameter p = parameter_periode(Text1->date(), Text2->date());
    p.insert(QLatin1String(kPilihan), Combo3->currentText());
    // No second press while the report computes.
    for (auto& [nama, b] : tombol) b->setEnabled(false);
    ledger::report::jalankan_laporan(QString::fromLatin1(teks_gagal(laporan)), [&](db::Connection& conn) {
        const auto it = pembuat().find(laporan);
        std::optional<Laporan> lap =
            it != pembuat().end() ? it->second(conn, p) : ledger::report::buat_laporan(laporan, conn, p);
        if (lap) ledger::report::pratinjau(std::move(*lap), this);
    });
    for (auto& [nama, b] : tombol) b->setEnabled(true);
}

}  // namespace reports
