/*
 * Builds the option grid and the text row, and turns a click or Enter into one signal carrying the
 * chosen option's index. Both routes end in mulai_cari, which reads the checked option at that
 * moment and emits nothing when there is none. Command2 follows the text through textChanged, so
 * its enabled state also decides whether Enter may search. The signal leaves the text out; it
 * stays in Text1.
 */
#include "ui/panel_cari.h"

#include "ui/entry.h"
#include "ui/kontrol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

PanelCari::PanelCari(BentukPanelCari b, QWidget* parent) : QWidget(parent) {
    auto* opsi_l = new QGridLayout;
    const int baris_awal = b.label_opsi.isEmpty() ? 0 : 1;
    if (!b.label_opsi.isEmpty()) opsi_l->addWidget(new QLabel(b.label_opsi, this), 0, 0);
    for (int i = 0; i < b.opsi.size(); ++i) {
        auto* o = bernama(new QRadioButton(b.opsi[i], this), QStringLiteral("Option%1").arg(i + 1));
        o->installEventFilter(this);
        // Three options to a row: with a caption in row 0, the fifth (i = 4) lands in row 1 + 4 /
        // 3 = 2, column 1.
        opsi_l->addWidget(o, baris_awal + i / 3, i % 3);
        opsi.push_back(o);
    }
    Text1 = kotak_teks(this, QStringLiteral("Text1"));
    Command2 = tombol(this, QStringLiteral("Command2"), b.tombol_cari);
    batal = tombol(this, b.nama_batal, QStringLiteral("Batal"));
    Command2->setEnabled(false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(opsi_l);
    auto* teks_l = new QHBoxLayout;
    teks_l->addWidget(new QLabel(b.label_teks, this));
    teks_l->addWidget(Text1, 1);
    teks_l->addWidget(Command2);
    teks_l->addWidget(batal);
    l->addLayout(teks_l);
    tandai_aksi_enter(Text1);

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { Command2->setEnabled(!t.isEmpty()); });
    if (b.enter_tanpa_teks)
        connect(Text1, &QLineEdit::returnPressed, this, &PanelCari::mulai_cari);
    else
        connect(Text1, &QLineEdit::returnPressed, this, [this] {
            if (Command2->isEnabled()) Command2->click();
        });
    connect(Command2, &QPushButton::clicked, this, &PanelCari::mulai_cari);
}

int PanelCari::opsi_terpilih() const {
    for (int i = 0; i < int(opsi.size()); ++i)
        if (opsi[i]->isChecked()) return i;
    return -1;
}

void PanelCari::kosongkan() {
    Text1->clear();
    // Clearing an already empty box emits no textChanged, so the button is closed here directly.
    Command2->setEnabled(false);
}

void PanelCari::mulai_cari() {
    if (const int i = opsi_terpilih(); i >= 0) emit cari(i);
}

bool PanelCari::eventFilter(QObject* obj, QEvent* ev) {
    if (tekan_enter(ev) && qobject_cast<QRadioButton*>(obj)) {
        Text1->setFocus();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace ui
