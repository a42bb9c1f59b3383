/*
 * Lets the user narrow an arrears list by avalis, sector or both, then builds and previews it. The
 * constructor ties each check box to its combo in one criteria panel, and tampilkan() later asks
 * that panel for the chosen values, with the box as the key. These become report parameters, and
 * the form's own progress bar follows the build. The form stays open afterwards, so the bar has to
 * be hidden again however the build ends.
 */
#include "reports/laporan10_form.h"

#include "ledger/report/common.h"
#include "reports/tunggakan.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/kontrol.h"
#include "ui/kontrol_bernama.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// A list in a small frame whose caption line its check box covers.
QGroupBox* bingkai(QWidget* parent, QCheckBox* kotak, QComboBox* daftar) {
    auto* g = new QGroupBox(parent);
    auto* v = new QVBoxLayout(g);
    v->addWidget(kotak);
    v->addWidget(daftar);
    // The width follows a fixed 32 characters, not the contents, so long names filled in later
    // don't stretch the form.
    daftar->setMinimumContentsLength(32);
    daftar->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return g;
}

}  // namespace

FLaporan10::FLaporan10(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FLaporan10"));
    setWindowTitle(QStringLiteral("Laporan"));
    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Kategori"), this), QStringLiteral("Frame1"));
    Label1 = ui::kontrol<QLabel>(Frame1, "Label1", "Kategori");
    Check1 = ui::kontrol<QCheckBox>(Frame1, "Check1", "Pilih Avalis");
    Combo1 = ui::bernama(new QComboBox(Frame1), QStringLiteral("Combo1"));
    Check2 = ui::kontrol<QCheckBox>(Frame1, "Check2", "Pilih Sektor");
    Combo2 = ui::bernama(new QComboBox(Frame1), QStringLiteral("Combo2"));
    // Each list is open while its box is ticked; there is no "Semua".
    panel_ = new ui::PanelKriteria(nullptr, this);
    panel_->kriteria(Check1, Combo1);
    panel_->kriteria(Check2, Combo2);

    P1 = ui::bernama(new QProgressBar(Frame1), QStringLiteral("P1"));
    P1->hide();
    Command1 = ui::tombol(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command1->hide();
    Command2 = ui::tombol(Frame1, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    connect(Command1, &QPushButton::clicked, this, &FLaporan10::tampilkan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* tempat = new QHBoxLayout;
    tempat->addStretch();
    tempat->addWidget(Command1);
    tempat->addWidget(Command2);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(Label1);
    f1->addWidget(bingkai(Frame1, Check1, Combo1));
    f1->addWidget(bingkai(Frame1, Check2, Combo2));
    f1->addWidget(P1);
    f1->addLayout(tempat);
    (new QVBoxLayout(this))->addWidget(Frame1);
    ui::pasang_enter_tab(this);
}

void FLaporan10::tampilkan() {
    const std::optional<QString> avalis = panel_->nilai(Check1), sektor = panel_->nilai(Check2);
    // One chosen category is enough. With neither, the list would be built without a filter, so
    // the form asks for a choice and stops.
    if (!avalis && !sektor) {
        ui::prompter().message(QStringLiteral(" Pilih dahulu data yang akan ditampilkan"));
        return;
    }
    // A category that isn't chosen is left out of the parameters altogether, not passed as empty
    // text: with just the avalis box ticked, p holds the code d16 and the avalis.
    ledger::report::Parameter p{{QLatin1String(kKodeTunggakan), QStringLiteral("d16")}};
    if (avalis) p.insert(QLatin1String(kAvalisTunggakan), *avalis);
    if (sektor) p.insert(QLatin1String(kSektorTunggakan), *sektor);
    {
        // The build reports its progress through `jalan`, so it has to outlive the call below; the
        // braces then end it before the final hide.
        ui::JalanBatch jalan(this, P1, 1.0);
        P1->setValue(0);
        P1->show();
        ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagal1), [&](db::Connection& conn) {
            ledger::report::Laporan lap = laporan_tunggakan(conn, p, jalan.kemajuan());
            // Hidden before the preview opens, so that a finished bar isn't left standing behind
            // it.
            P1->hide();
            ledger::report::pratinjau(std::move(lap), this);
        });
    }
    // Covers a build that stops before reaching the hide inside the lambda; after a successful
    // one, hiding again changes nothing.
    P1->hide();
}

}  // namespace reports
