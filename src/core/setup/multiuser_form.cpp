#include "core/setup/multiuser_form.h"

#include "core/setup/bersama_form.h"
#include "core/database.h"
#include "core/simpan.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace core {

multiuser::multiuser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("multiuser"));
    setWindowTitle(QStringLiteral("Reset"));
    auto* text = new QLabel(QStringLiteral("Sebelum menekan tombol dibawah ini, pastikan bahwa tidak ada user yang "
                                           "sedang melakukan proses penyimpanan"),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    Command1 = new QPushButton(QStringLiteral("Reset"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &multiuser::reset);
    resize(360, 120);
}

void multiuser::reset() {
    try {
        reset_kunci_simpan(db());
    } catch (const std::exception& e) {
        qWarning("reset of the save lock failed: %s", e.what());
        return;
    }
    tutup_form(this);
}

}  // namespace core
