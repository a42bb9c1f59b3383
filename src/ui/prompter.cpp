/*
 * Decides at run time who shows a message or answers a question: prompter() returns the object
 * last given to set_prompter, or a BoxPrompter when none is set. BoxPrompter builds a box with
 * kotak_pesan and waits in exec() for the user. ScriptedPrompter opens no window; it logs calls in
 * `shown` and takes answers from the front of `answers`. Scripted prompters can be nested, but
 * must be destroyed in reverse order of creation, as each puts back the pointer it found.
 */
#include "ui/prompter.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>

namespace ui {

namespace {
BoxPrompter& box_prompter() {
    static BoxPrompter p;
    return p;
}
// Not owned. Null is a valid value and selects the box prompter, so whoever sets a pointer must
// replace it before its object dies.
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
    return title.isEmpty() ? QString::fromLatin1(kJudulProgram) : title;
}

// Y and N answer a question, with or without Alt, as its text names them. A
// key its focused button leaves comes to the box.
class JawabYN final : public QObject {
public:
    // The box is also the Qt parent, so the filter is deleted with it and box_ stays valid for the
    // filter's life.
    explicit JawabYN(QMessageBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        // Ctrl+Y or Shift+N falls through here to the box's own handling.
        if (k->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) return false;
        const QMessageBox::StandardButton jawab =
            k->key() == Qt::Key_Y ? QMessageBox::Yes : k->key() == Qt::Key_N ? QMessageBox::No : QMessageBox::NoButton;
        QAbstractButton* b = jawab == QMessageBox::NoButton ? nullptr : box_->button(jawab);
        if (!b) return false;
        // Ends exec() with the same result as a mouse click; returning true keeps the key from the
        // box.
        b->click();
        return true;
    }

private:
    QMessageBox* box_;
};
}  // namespace

std::unique_ptr<QMessageBox> kotak_pesan(const QString& text, const QString& title, Icon icon, bool tanya,
                                         QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(box_icon(icon), title_or_name(title), text,
                                             tanya ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // The buttons speak the program's language, whatever the system's is.
    const std::pair<QMessageBox::StandardButton, const char*> teks[] = {
        {QMessageBox::Yes, "Ya"}, {QMessageBox::No, "Tidak"}, {QMessageBox::Cancel, "Batal"}, {QMessageBox::Ok, "OK"}};
    // button() gives null for a button the box lacks, so one table serves both the OK box and the
    // question.
    for (const auto& [b, t] : teks)
        if (QAbstractButton* tombol = box->button(b)) tombol->setText(QString::fromLatin1(t));
    if (tanya) box->installEventFilter(new JawabYN(box.get()));
    // The window's frame cuts a title longer than a short message: the box is
    // made as wide as its title, with room for the frame's buttons.
    if (auto* g = qobject_cast<QGridLayout*>(box->layout())) {
        // A title 200 pixels wide gives a spacer of 200 + 120 = 320.
        const int lebar = box->fontMetrics().horizontalAdvance(box->windowTitle()) + 2 * 60;
        g->addItem(new QSpacerItem(lebar, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), g->rowCount(), 0, 1,
                   g->columnCount());
    }
    return box;
}

Prompter& prompter() { return current ? *current : box_prompter(); }

Prompter* set_prompter(Prompter* p) {
    Prompter* old = current;
    current = p;
    return old;
}

void BoxPrompter::message(const QString& text, const QString& title, Icon icon) {
    kotak_pesan(text, title, icon, false, QApplication::activeWindow())->exec();
}

bool BoxPrompter::ask(const QString& text, const QString& title, Icon icon) {
    return kotak_pesan(text, title, icon, true, QApplication::activeWindow())->exec() == QMessageBox::Yes;
}

void BoxPrompter::beep() { QApplication::beep(); }

ScriptedPrompter::ScriptedPrompter() : previous_(set_prompter(this)) {}
ScriptedPrompter::~ScriptedPrompter() { set_prompter(previous_); }

void ScriptedPrompter::message(const QString& text, const QString& title, Icon icon) {
    shown.push_back({text, title, icon, false});
}

bool ScriptedPrompter::ask(const QString& text, const QString& title, Icon icon) {
    shown.push_back({text, title, icon, true});
    // With answers {true, false}, a third question gets defaultAnswer.
    if (answers.empty()) return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

}  // namespace ui
