// The rights guard of the form registry.
#pragma once

#include <QString>

namespace core {

inline constexpr const char* kTanpaHak = "Anda tidak mempunyai hak akses untuk membuka form ini !";

// The registry's guard: refuses, with a message, a form that the logged-in
// user's rights switch off wherever the menu map offers it.
bool penjaga_form(const QString& form);
// The same for an action of an open form, asked again as the action runs:
// false, with the message, when the logged-in user lacks right `n`.
bool penjaga_hak(int n);

}  // namespace core
