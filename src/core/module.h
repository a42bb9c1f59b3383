// Registers the application core's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace core {

void daftar_modul(db::Schema& schema);

// The core's forms in the form registry and the registry's rights guard
// (shell/forms.cpp).
void daftar_forms();

// The first user of every new database; the README names them.
inline constexpr const char* kUserPertama = "ADMIN";
inline constexpr const char* kIdPertama = "01";
inline constexpr const char* kPasswordPertama = "admin";

}  // namespace core
