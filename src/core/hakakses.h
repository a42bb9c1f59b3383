// The rights guard of the form registry and opening a form in a caller's mode.
#pragma once

#include <QString>

class QWidget;

namespace db {
class Schema;
}

namespace core {

inline constexpr const char* kTanpaHak = "Anda tidak mempunyai hak akses untuk membuka form ini !";

// The registry's guard: refuses, with a message, a form that the logged-in
// user's rights switch off on every entry, icon and side button offering it,
// and a form registered with a rights position that is '0'.
bool penjaga_form(const QString& form);

// Opens `form` through the registry and sets the caller's mode: the buttons
// named in `tampil` are made visible, those in `sembunyi` hidden (names
// comma-separated). nullptr when the form is missing or refused.
QWidget* buka_form_mode(const QString& form, const QString& tampil = {}, const QString& sembunyi = {});

// Registers the menu's tables and forms and installs the guard.
void daftar_menu(db::Schema& schema);

}  // namespace core
