/*
 * A panel for picking the closing day of a balance list. It does no printing or exporting itself:
 * the buttons emit cetak or excel with the chosen day, or batal, and the owner acts on them.
 * mulai() puts it back to today and can be called again whenever the panel is reused.
 */
#include "loans/periode_form.h"

#include "core/clock.h"
#include "ui/kontrol.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace loans {

PanelPeriode::PanelPeriode(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame3"));
    lblPilihPeriode = ui::bernama(new QLabel(QStringLiteral("Pilih Periode Kondisi Fiskal"), this),
                                  QStringLiteral("lblPilihPeriode(0)"));
    Label10 = ui::bernama(new QLabel(QStringLiteral("Saldo Sampai Hingga Tanggal"), this), QStringLiteral("Label10"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    // The text follows the picker and is never typed into, so the day printed
    // is always the day picked.
    Text6 = ui::kotak_teks(this, QStringLiteral("Text6"));
    Text6->setReadOnly(true);
    // Keeps Tab and clicks from stopping at a field that cannot be edited.
    Text6->setFocusPolicy(Qt::NoFocus);
    Command13 = ui::tombol(this, QStringLiteral("Command13"), QStringLiteral("Cetak Daftar"));
    Command14 = ui::tombol(this, QStringLiteral("Command14"), QStringLiteral("Excel"));
    Command15 = ui::tombol(this, QStringLiteral("Command15"), QStringLiteral("Batal"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(lblPilihPeriode, 0, 0, 1, 3);
    g->addWidget(Label10, 1, 0);
    g->addWidget(DTPicker2, 1, 1);
    g->addWidget(Text6, 1, 2);
    g->addLayout(ui::baris_tombol({Command13, Command14, Command15}), 2, 0, 1, 3);

    ui::tampilkan_tanggal(DTPicker2, Text6);
    // The day is read at the moment of the click, so the signal carries the latest choice.
    connect(Command13, &QPushButton::clicked, this, [this] { emit cetak(tanggal()); });
    connect(Command14, &QPushButton::clicked, this, [this] { emit excel(tanggal()); });
    connect(Command15, &QPushButton::clicked, this, &PanelPeriode::batal);
    mulai();
}

void PanelPeriode::mulai() {
    DTPicker2->setDate(core::hari_ini());
    // Set directly as well, because setDate() signals no change when the picker already holds
    // today.
    Text6->setText(ui::tanggal_tampil(DTPicker2->date()));
}

QDate PanelPeriode::tanggal() const { return DTPicker2->date(); }

}  // namespace loans
