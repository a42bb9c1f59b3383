/*
 * Shows a warning and one button that releases the save lock, leaving it to the user to make sure
 * that nobody is saving.
 */
#include "core/setup/multiuser_form.h"

#include "core/database.h"
#include "core/simpan.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

multiuser::multiuser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("multiuser"));
    setWindowTitle(QStringLiteral("Reset"));
    auto* text = new QLabel(QStringLiteral("Sebelum menekan tombol dibawah ini, pastikan bahwa tidak ada user yang "
                                           "sedang melakukan proses penyimpanan"),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Reset"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &multiuser::reset);
    resize(360, 120);
}

// The form closes only when the reset went through; after a failure it stays open, so the button
// can be pressed again.
void multiuser::reset() {
    if (ui::jalankan(this, ui::kPesanTakTerduga, [] { reset_kunci_simpan(db()); })) close();
}

}  // namespace core
