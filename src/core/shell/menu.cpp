/*
 * Lays out the side form as columns of labels that act as buttons, and opens forms from them.
 * labels_, images_ and tombol_samping() run in parallel: index i stands for the same button in all
 * three, and segarkan and eventFilter rely on it. The labels have no click signal of their own, so
 * eventFilter turns mouse events into highlights and opened forms. The main window hears of
 * hovering and closing through the two signals.
 */
#include "core/shell/menu.h"

#include "core/menumap.h"
#include "ui/forms.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace core {

QWidget* buka_form_mode(const QString& form, const QString& tampil, const QString& sembunyi) {
    QWidget* w = ui::forms().open(form);
    if (!w) return nullptr;
    // Names are split at commas and trimmed, empty parts are skipped, and a name without a
    // matching child is ignored. The hiding pass runs last, so a button named in both lists ends
    // up hidden.
    const auto set = [w](const QString& names, bool visible) {
        for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (auto* b = w->findChild<QWidget*>(name.trimmed())) b->setVisible(visible);
    };
    set(tampil, true);
    set(sembunyi, false);
    return w;
}

Menu::Menu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Menu"));

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    // The selector names Picture2 itself, so the labels inside do not take over its background.
    Picture2->setStyleSheet(QStringLiteral("QWidget#Picture2 { background: #e8eef5; }"));
    Picture2->setMouseTracking(true);
    Picture2->installEventFilter(this);

    auto* grid = new QGridLayout(Picture2);
    grid->setSpacing(8);
    const auto headings = kolom_samping();
    for (int c = 0; c < int(headings.size()); ++c) {
        auto* h = new QLabel(QString::fromUtf8(headings[c]), Picture2);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        h->setAlignment(Qt::AlignCenter);
        grid->addWidget(h, 0, c);
    }
    // The next free row of each column, starting at 1 because row 0 holds the headings. The third
    // button of a column lands in row 3; kolom must lie between 0 and 4.
    int rows[5] = {1, 1, 1, 1, 1};
    int n = 1;
    for (const EntriTombol& t : tombol_samping()) {
        const int row = rows[t.kolom]++;
        // The highlight lies under the label in the same cell.
        auto* image = new QLabel(Picture2);
        image->setObjectName(QStringLiteral("Image%1").arg(n++));
        image->setStyleSheet(QStringLiteral("background: #ffd966; border: 1px solid #c79a00; border-radius: 4px;"));
        image->hide();
        auto* label = new QLabel(QString::fromUtf8(t.caption), Picture2);
        label->setObjectName(QString::fromLatin1(t.kontrol));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setMinimumSize(110, 56);
        // The label is created after its image and so lies on top; its transparent background lets
        // the highlight show through.
        label->setStyleSheet(QStringLiteral("background: transparent; border: 1px solid #8aa4c0; border-radius: 4px;"));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        grid->addWidget(image, row, t.kolom);
        grid->addWidget(label, row, t.kolom);
        labels_.push_back(label);
        images_.push_back(image);
    }
    // Spare height goes to row 6 instead of being spread over the rows above it.
    grid->setRowStretch(6, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture2);
    resize(660, 330);
}

QLabel* Menu::label(const QString& name) const {
    for (QLabel* l : labels_)
        if (l->objectName() == name) return l;
    return nullptr;
}

// Searches by the label's name, not by the name of the image it returns.
QLabel* Menu::gambar(const QString& name) const {
    for (size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i]->objectName() == name) return images_[i];
    return nullptr;
}

void Menu::segarkan(const QSet<QString>& mati) {
    const auto buttons = tombol_samping();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool on = !mati.contains(QLatin1String(buttons[i].kontrol));
        labels_[i]->setEnabled(on);
        // Needs both the right and a registered form; a button without either disappears and
        // leaves its cell empty.
        labels_[i]->setVisible(on && ui::forms().has(QString::fromLatin1(buttons[i].form)));
    }
}

void Menu::sorot(QLabel* image) {
    // With nullptr no image matches, so all of them are hidden.
    for (QLabel* i : images_) i->setVisible(i == image);
}

bool Menu::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture2) {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
            // Reaching the background between the buttons means that no button is under the mouse
            // any more.
            sorot(nullptr);
            emit disentuh();
        }
        return false;
    }
    const auto buttons = tombol_samping();
    for (size_t i = 0; i < labels_.size(); ++i) {
        if (o != labels_[i]) continue;
        if (e->type() == QEvent::Enter) {
            sorot(images_[i]);
            emit disentuh();
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // The form is opened on release of the left button; presses and other buttons pass
            // through unhandled.
            const EntriTombol& t = buttons[i];
            buka_form_mode(QString::fromLatin1(t.form), QString::fromLatin1(t.tampil), QString::fromLatin1(t.sembunyi));
            return true;
        }
        break;
    }
    return false;
}

void Menu::closeEvent(QCloseEvent* e) {
    e->accept();
    // The main window connects this signal to its own close(), which ends the run.
    emit ditutup();
}

}  // namespace core
