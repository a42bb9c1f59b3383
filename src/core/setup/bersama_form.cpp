/*
 * Builds the common frame of a setting form and renames the main window. susun_form_koperasi hands
 * back its two buttons unconnected; wiring their clicks is the caller's part.
 */
#include "core/setup/bersama_form.h"

#include "ui/kontrol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

QBoxLayout* susun_form_koperasi(QWidget* form, const QString& judul, QPushButton*& Command1, QPushButton*& Command2) {
    Command1 = ui::tombol(form, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(form, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    auto* top = new QVBoxLayout(form);
    top->addWidget(ui::judul_form(form, judul));
    // Added before the button row, so what the caller puts in later still stands above the
    // buttons.
    auto* frames = new QVBoxLayout;
    top->addLayout(frames);
    top->addLayout(ui::baris_tombol({Command1, Command2}));
    return frames;
}

void set_caption_utama(const QString& caption) {
    // Found by name: the setting forms do not depend on the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MDIForm1")) w->setWindowTitle(caption);
}

}  // namespace core
