/*
 * Shows the nine group captions in text fields, read from the database as the window is built, and
 * writes all nine back together on Update. Both database calls run through ui::jalankan, and the
 * array order of the fields ties a caption to its group on the way in and out.
 */
#include "ledger/sak_form.h"

#include "core/database.h"
#include "core/error.h"
#include "db/engine.h"
#include "ledger/coa.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

sak::sak(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sak"));
    setWindowTitle(QStringLiteral("Setup Grup Perkiraan"));
    static const char* const labels[9] = {"Aktiva", "Hutang",          "Modal",      "Pendapatan", "HPP",
                                          "Biaya",  "Pendapatan Lain", "Biaya Lain", "Pajak"};
    auto* heading = new QLabel(QStringLiteral("Setup Grup Perkiraan"), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    auto* fields = new QFormLayout;
    QStringList captions;
    // The list lives outside the call, so it is still there, empty, if the read fills nothing.
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { captions = caption_grup(core::db()); });
    for (int i = 0; i < 9; ++i) {
        auto* t = new QLineEdit(QStringLiteral("-"), this);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        // value(i) gives an empty string past the end of a short list, where indexing would be out
        // of range; it also replaces the dash.
        t->setText(captions.value(i));
        Text[size_t(i)] = t;
        fields->addRow(QString::fromLatin1(labels[i]), t);
    }
    CmdUpdate = new QPushButton(QStringLiteral("Update"), this);
    CmdUpdate->setObjectName(QStringLiteral("CmdUpdate"));
    cmdkeluar = new QPushButton(QStringLiteral("Keluar"), this);
    cmdkeluar->setObjectName(QStringLiteral("cmdkeluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdUpdate);
    buttons->addWidget(cmdkeluar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // This is the form's own slot, which hides QWidget::update, the repaint request.
    connect(CmdUpdate, &QPushButton::clicked, this, &sak::update);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    ui::pasang_enter_tab(this);
    resize(420, 360);
}

void sak::update() {
    QStringList captions;
    for (auto* t : Text) captions << t->text();
    // When the call reports false, the window stays open with the typed captions and no success
    // message appears.
    if (!ui::jalankan(this, kGagalUpdate, [&] { update_sak(core::db(), captions); })) return;
    ui::prompter().message(QStringLiteral("Daftar Perkiraan sudah di Update!"), QStringLiteral("Pesan"));
    close();
}

}  // namespace ledger
