#include "ui/prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
BoxPrompter& box_prompter() {
    static BoxPrompter p;
    return p;
}
Prompter* current = nullptr;

QMessageBox::Icon box_icon(Icon i) {
    switch (i) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString title_or_name(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}
}  // namespace

Prompter& prompter() { return current ? *current : box_prompter(); }

Prompter* set_prompter(Prompter* p) {
    Prompter* old = current;
    current = p;
    return old;
}

void BoxPrompter::message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(box_icon(icon), title_or_name(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool BoxPrompter::ask(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(box_icon(icon), title_or_name(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void BoxPrompter::beep() { QApplication::beep(); }

ScriptedPrompter::ScriptedPrompter() : previous_(set_prompter(this)) {}
ScriptedPrompter::~ScriptedPrompter() { set_prompter(previous_); }

void ScriptedPrompter::message(const QString& text, const QString& title, Icon icon) {
    shown.push_back({text, title, icon, false});
}

bool ScriptedPrompter::ask(const QString& text, const QString& title, Icon icon) {
    shown.push_back({text, title, icon, true});
    if (answers.empty()) return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

}  // namespace ui
