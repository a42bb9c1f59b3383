// What a person cannot read on a form on the display: a control out of sight,
// a caption, heading, box or list cell cut short, two controls one over the
// other. The screen sweep asks it of every form as it opens; a walk asks it
// again once the form holds the figures it lists.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <utility>
#include <vector>

namespace test {

inline QString teks_polos(QString t) {
    t.remove(QLatin1Char('&'));
    return t;
}

inline int lebar_teks(const QFontMetrics& fm, const QString& t) {
    int l = 0;
    for (const QString& baris : t.split(QLatin1Char('\n'))) l = std::max(l, fm.horizontalAdvance(baris));
    return l;
}

// Inside a list or a scrolled area a widget is the view's business.
inline bool di_dalam_gulir(const QWidget* w, const QWidget* form) {
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// The texts of column `c` in the rows in sight that the column is too narrow for.
inline QStringList sel_terpotong(QTableView* t, int c) {
    QStringList out;
    if (!t) return out;
    const int ruang = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const int pertama = std::max(0, t->rowAt(0));
    const int akhir = t->rowAt(t->viewport()->height() - 1) < 0 ? t->model()->rowCount() - 1
                                                                 : t->rowAt(t->viewport()->height() - 1);
    for (int r = pertama; r <= akhir && r < pertama + 40; ++r) {
        const QModelIndex i = t->model()->index(r, c);
        auto* d = qobject_cast<QStyledItemDelegate*>(t->itemDelegateForIndex(i));
        const QVariant v = i.data(Qt::DisplayRole);
        if (!d || !v.isValid()) continue;
        const QString teks = d->displayText(v, t->locale());
        int lebar = t->fontMetrics().horizontalAdvance(teks) + ruang;
        if (i.data(Qt::CheckStateRole).isValid())
            lebar += t->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, t) + 6;
        if (!teks.isEmpty() && lebar > t->columnWidth(c)) out << teks;
    }
    return out;
}

inline bool kontrol_terbaca(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The controls in sight of a form, where they stand on it.
inline std::vector<std::pair<QWidget*, QRect>> letak_kontrol(QWidget* form) {
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || di_dalam_gulir(w, form) || w->width() == 0 || w->height() == 0) continue;
        // The line box inside a combo or a spin box is the holder's own.
        if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(w->parentWidget()) ||
                                            qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        if (kontrol_terbaca(w)) out.emplace_back(w, QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    }
    return out;
}

// Two controls drawn one over the other (a note over the rows below it): neither can be read whole.
inline QStringList bertumpuk(QWidget* form) {
    QStringList out;
    const auto letak = letak_kontrol(form);
    for (size_t i = 0; i < letak.size(); ++i)
        for (size_t j = i + 1; j < letak.size(); ++j) {
            const auto& [a, ra] = letak[i];
            const auto& [b, rb] = letak[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRect x = ra.intersected(rb);
            if (x.width() > 2 && x.height() > 2)
                out << QStringLiteral("%1 \"%2\" lies over %3 \"%4\"")
                           .arg(a->objectName(), QString::fromLatin1(a->metaObject()->className()), b->objectName(),
                                QString::fromLatin1(b->metaObject()->className()));
        }
    return out;
}

// What a person cannot read on the form as it opened, one line per fault.
inline QStringList tak_terbaca(QWidget* form) {
    QStringList salah;
    const auto nama = [](const QWidget* w) {
        return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || di_dalam_gulir(w, form) || w->width() == 0 || w->height() == 0) continue;
        const bool kontrol = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QGroupBox*>(w);
        if (!kontrol) continue;
        // Out of sight: outside the window, or covered by the edge of what holds it.
        if (w->visibleRegion().boundingRect() != w->rect())
            salah << QStringLiteral("%1 not wholly in sight").arg(nama(w));
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty()) {
            // A wrapped note needs the height its lines take at the width it got.
            if (l->heightForWidth(l->width()) > l->height())
                salah << QStringLiteral("%1 cuts \"%2\" (%3 of %4 pixels high)")
                             .arg(nama(w), l->text())
                             .arg(l->height())
                             .arg(l->heightForWidth(l->width()));
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty() &&
                                                 l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text())) {
            if (lebar_teks(fm, teks_polos(l->text())) > l->contentsRect().width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const int ruang = (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) ? 20 : 6;
            if (lebar_teks(fm, teks_polos(b->text())) + ruang > b->width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (lebar_teks(fm, teks_polos(g->title())) + 12 > g->width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), g->title());
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->echoMode() == QLineEdit::Normal && !e->text().isEmpty() &&
                                                            !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
                                                            !qobject_cast<QComboBox*>(e->parentWidget())) {
            // What a box shows when the form opens is read whole (a number, a date, a code).
            const QMargins m = e->textMargins();
            if (fm.horizontalAdvance(e->text()) + m.left() + m.right() + 6 > e->contentsRect().width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), e->text());
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            // Each column heading whole, each column within the view.
            auto* tabel = qobject_cast<QTableView*>(v);
            QHeaderView* h = tabel ? tabel->horizontalHeader() : v->findChild<QHeaderView*>();
            if (!h || h->isHidden()) continue;
            const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < h->count(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
                const QString judul = v->model()->headerData(c, Qt::Horizontal).toString();
                if (h->fontMetrics().horizontalAdvance(judul.trimmed()) + 2 * margin > h->sectionSize(c))
                    salah << QStringLiteral("%1 cuts the heading \"%2\"").arg(nama(w), judul);
                for (const QString& sel : sel_terpotong(tabel, c)) salah << QStringLiteral("%1 cuts \"%2\" in \"%3\"").arg(nama(w), sel, judul);
                if (h->sectionViewportPosition(c) + h->sectionSize(c) > h->viewport()->width() + 1)
                    salah << QStringLiteral("%1: column \"%2\" out of sight (%3 + %4 in %5)")
                                 .arg(nama(w), judul)
                                 .arg(h->sectionViewportPosition(c))
                                 .arg(h->sectionSize(c))
                                 .arg(h->viewport()->width());
            }
        }
    }
    for (const QString& s : bertumpuk(form)) salah << s;
    for (QTabBar* t : form->findChildren<QTabBar*>()) {
        if (!t->isVisible()) continue;
        for (int i = 0; i < t->count(); ++i)
            if (!t->rect().contains(t->tabRect(i)))
                salah << QStringLiteral("tab \"%1\" out of sight").arg(t->tabText(i));
    }
    return salah;
}

}  // namespace test
