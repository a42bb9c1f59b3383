/*
 * Builds the small dialog that asks for a person, a kind of savings and a percentage, and previews
 * the bonus list made from them. The constructor lays out the fields and connects the buttons; a
 * click on Command1 goes to tampilkan(), which reads the fields through masukan() and computes
 * inside a langkah() step that passes its progress on to the calculation.
 */
#include "savings/laporan8_form.h"

#include "core/database.h"
#include "ledger/report/common.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace savings {

FLaporan8::FLaporan8(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("FLaporan8"));
    setWindowTitle(QStringLiteral("Bonus Kolektibilitas Simpanan"));
    auto* utama = new QVBoxLayout(this);
    utama->addWidget(ui::judul_form(this, QStringLiteral("Bonus Kolektibilitas Simpanan")));

    auto* isian = new QGridLayout;
    Combo1 = ui::bernama(new QComboBox(this), QStringLiteral("Combo1"));
    isian->addWidget(new QLabel(QStringLiteral("Penanggung Jawab "), this), 0, 0);
    isian->addWidget(Combo1, 0, 1, 1, 2);
    auto* Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Jenis Simpanan"), this), QStringLiteral("Frame1"));
    auto* jenis = new QHBoxLayout(Frame1);
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Sukarela"), Frame1), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Berjangka"), Frame1), QStringLiteral("Option2"));
    // The two buttons share Frame1 as parent, so Qt keeps them exclusive. With one checked from
    // the start there is always a choice, and masukan() need only ask Option2.
    Option1->setChecked(true);
    jenis->addWidget(Option1);
    jenis->addWidget(Option2);
    isian->addWidget(Frame1, 1, 0, 1, 3);
    Text1 = ui::bernama(new QLineEdit(QStringLiteral("0.40"), this), QStringLiteral("Text1"));
    isian->addWidget(new QLabel(QStringLiteral("Prosentase Bonus "), this), 2, 0);
    isian->addWidget(Text1, 2, 1);
    isian->addWidget(new QLabel(QStringLiteral("%"), this), 2, 2);
    utama->addLayout(isian);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Tampilkan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    Command1->hide();
    utama->addLayout(ui::baris_tombol({Command1, Command2}));
    utama->addWidget(pasang_bar());
    utama->addStretch();
    connect(Command1, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    ui::pasang_enter_tab(this);
}

MasukanBonus FLaporan8::masukan() const {
    // The percentage is handed on as the text typed, without the "%" that stands in a label of its
    // own; reading it as a number is left to the calculation.
    return {Combo1->currentText(), Option2->isChecked() ? JenisBonus::Berjangka : JenisBonus::Sukarela, Text1->text()};
}

void FLaporan8::tampilkan() {
    // The fields are read once, before the step starts. The lambda holds `m` by reference, so it
    // must have finished when langkah() returns.
    const MasukanBonus m = masukan();
    langkah(
        QString::fromLatin1(ledger::report::kGagalRekap),
        [&](ui::JalanBatch& jalan) {
            ledger::report::pratinjau(tampil_bonus_kolektibilitas(core::db(), m, jalan.kemajuan()), this);
        },
        1.0);
}

}  // namespace savings
