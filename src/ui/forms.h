// The form registry: every form is one instance for the whole run, opened
// modeless. Subsystems register a factory under the form's name; the menu, the
// toolbar, the side form and other forms open forms by name through here, and
// a guard (the rights check, which reads each form's rights position from the
// menu map) decides whether the current user may open it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class QMdiArea;

namespace ui {

class FormRegistry {
public:
    using Factory = std::function<QWidget*()>;
    // Says whether the form may be opened now; shows its own message when not.
    using Guard = std::function<bool(const QString& form)>;

    static FormRegistry& instance();

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const;
    // Forgets a form (closing its instance); for tests that register stand-ins.
    void remove(const QString& name);
    QStringList names() const;

    // The main window's document area; without one (tests, start-up) forms are
    // shown as top-level windows. Closing a form brings forward the one
    // active before it (the list that opened it), not the first one opened.
    void setHost(QMdiArea* area);
    QMdiArea* host() const;
    // Returns the guard set before (a test standing in forms the rights map
    // does not name puts it back afterwards).
    Guard setGuard(Guard g) {
        std::swap(guard_, g);
        return g;
    }

    // Creates the form on first use, shows it and brings it to the front.
    // nullptr when the form is unknown or the guard refuses it.
    QWidget* open(const QString& name);
    // The same under the right of form `hak_dari`: for a form that another
    // form reuses as its own tool (the file chooser), which its caller's
    // users may open whatever the form's own right.
    QWidget* open(const QString& name, const QString& hak_dari);
    // A picker (a record chosen goes back to the form that opened it),
    // opened as `open` opens a form, and more: it stays in front with the
    // focus once the key or click that chose it is done, whatever that key
    // does to the focus after; and it closes when the form the clerk opened
    // it from closes, never left behind for a caller that is gone.
    QWidget* open_pemilih(const QString& name);
    template <class T>
    T* open_pemilih_as(const QString& name) {
        return qobject_cast<T*>(open_pemilih(name));
    }
    // The live instance, or nullptr when it has not been opened (or was closed).
    QWidget* existing(const QString& name) const;
    template <class T>
    T* open_as(const QString& name) {
        return qobject_cast<T*>(open(name));
    }
    // Closes and forgets every open form (end of a test or of the run).
    void closeAll();

private:
    struct Entry {
        Factory factory;
        QPointer<QWidget> instance;
    };
    std::map<QString, Entry> entries_;  // by lower-case name
    QPointer<QMdiArea> host_;
    Guard guard_;
};

inline FormRegistry& forms() { return FormRegistry::instance(); }

}  // namespace ui
