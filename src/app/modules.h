// Registers every subsystem's tables, seed rows and forms. Called once by the
// program, the database builder and the tests, before any database is opened.
#pragma once

namespace app {

void daftar_semua_modul();

}  // namespace app
