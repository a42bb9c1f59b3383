/*
 * Builds a narrow window around a vertical layout that begins with a stretch, and reports its
 * closing through `ditutup`.
 */
#include "core/menu.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace core {

Menu::Menu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Menu"));
    layout_ = new QVBoxLayout(this);
    layout_->addStretch();
    resize(200, 560);
}

void Menu::closeEvent(QCloseEvent* e) {
    e->accept();
    emit ditutup();
}

}  // namespace core
