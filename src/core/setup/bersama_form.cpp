#include "core/setup/bersama_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

QLabel* label_judul(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

QBoxLayout* susun_form_koperasi(QWidget* form, const QString& judul, QPushButton*& Command1, QPushButton*& Command2) {
    Command1 = new QPushButton(QStringLiteral("Simpan"), form);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), form);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* top = new QVBoxLayout(form);
    top->addWidget(label_judul(form, judul));
    auto* frames = new QVBoxLayout;
    top->addLayout(frames);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    top->addLayout(buttons);
    return frames;
}

void set_caption_utama(const QString& caption) {
    // Found by name: the setting forms do not depend on the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MDIForm1")) w->setWindowTitle(caption);
}

void tutup_form(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

}  // namespace core
