/*
 * Runs a form's action or an event's delivery and turns what it throws into a log line, a message
 * or a returned UserError. jalankan shows the message at once, coba hands it back unshown, and
 * antar_aman stands around the event dispatch for what no form caught. They sort failures the same
 * way: a UserError keeps its own words, while an unknown failure is logged in detail and shown as
 * a general text.
 */
#include "ui/jalankan.h"

#include "db/engine.h"
#include "ui/error.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <QtDebug>
#include <exception>

namespace ui {

namespace {

QString nama_form(QWidget* form) { return form ? form->objectName() : QStringLiteral("?"); }

// Rethrows the stored exception to learn its type, as an exception_ptr cannot be read directly.
// The pointer must not be null; what is not a std::exception has no text to give.
QString teks_kegagalan(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromStdString(x.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

}  // namespace

// Handlers are tried in order, so the two refusals with words of their own stand before the
// catch-all, which would otherwise show pesan_gagal for them too.
bool jalankan(QWidget* form, const QString& pesan_gagal, const std::function<void()>& fn) {
    std::exception_ptr gagal;
    try {
        fn();
        return true;
    } catch (const UserError& e) {
        e.tampilkan();
        fokus_kolom(form, e);
        return false;
    } catch (const db::TeksNul& e) {
        // Nothing was written; the clerk can mend this one, so it is named.
        qWarning().noquote() << nama_form(form) << "refused:" << e.what();
        try {
            prompter().message(kTeksNul, QStringLiteral("Pesan"), Icon::Warning);
        } catch (...) {
            qWarning("the refusal could not be shown");
        }
        return false;
    } catch (...) {
        gagal = std::current_exception();
    }
    // The message is shown outside the handler: a prompter that throws in turn
    // must not meet a half-unwound exception.
    qWarning().noquote() << nama_form(form) << "failed:" << teks_kegagalan(gagal);
    try {
        prompter().message(pesan_gagal, QStringLiteral("Pesan"), Icon::Warning);
    } catch (...) {
        qWarning("the failure message could not be shown");
    }
    return false;
}

std::optional<UserError> coba(QWidget* form, const QString& pesan_gagal, const std::function<void()>& fn) {
    try {
        fn();
        return std::nullopt;
    } catch (const UserError& e) {
        return e;
    } catch (const db::TeksNul& e) {
        qWarning().noquote() << nama_form(form) << "refused:" << e.what();
        return UserError(kTeksNul, QStringLiteral("Pesan"), Icon::Warning);
    } catch (...) {
        // Logged here because the UserError returned carries only pesan_gagal; the cause would be
        // lost to the caller.
        qWarning().noquote() << nama_form(form) << "failed:" << teks_kegagalan(std::current_exception());
        return UserError(pesan_gagal, QStringLiteral("Pesan"), Icon::Warning);
    }
}

void fokus_kolom(QWidget* form, const UserError& e) {
    if (!form || e.kolom().isEmpty()) return;
    // The form itself may be the control named, and findChild looks only below it.
    QWidget* w = form->objectName() == e.kolom() ? form : form->findChild<QWidget*>(e.kolom());
    // QTabWidget keeps its pages in an inner stack, so a page's grandparent is the tab widget. The
    // walk goes on up to the form, which brings forward the outer pages of nested tabs too.
    if (!w) return;
    // A control on a tab page that is not showing: its page comes forward.
    for (QWidget* n = w; n && n != form; n = n->parentWidget())
        if (QWidget* stapel = n->parentWidget())
            if (auto* tab = qobject_cast<QTabWidget*>(stapel->parentWidget())) tab->setCurrentWidget(n);
    // Comes after the pages are switched, since a control on a hidden page cannot take the focus
    // at once.
    w->setFocus();
    if (auto* kotak = qobject_cast<QLineEdit*>(w)) kotak->selectAll();
}

bool antar_aman(const std::function<bool()>& kirim) {
    std::exception_ptr gagal;
    try {
        return kirim();
    } catch (const UserError& e) {
        // Logic's own refusal, thrown where no form caught it: still its words.
        try {
            e.tampilkan();
        } catch (...) {
        }
        return false;
    } catch (...) {
        gagal = std::current_exception();
    }
    qWarning().noquote() << "unhandled failure in an event handler:" << teks_kegagalan(gagal);
    try {
        prompter().message(kPesanTakTerduga, QString(), Icon::Critical);
    } catch (...) {
        qWarning("the failure message could not be shown");
    }
    return false;
}

bool Aplikasi::notify(QObject* receiver, QEvent* event) {
    // The base class is named outright; a plain notify would call this override again without end.
    return antar_aman([&] { return QApplication::notify(receiver, event); });
}

}  // namespace ui
