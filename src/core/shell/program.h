// Start and end of a run.
#pragma once

namespace core {

class frmuser;

// Start-up: opens the database, shows the login window under the splash.
// Returns the login window, or nullptr when no database could be opened (the
// program then ends).
frmuser* mulai();

// Ends the program: closes every form and leaves the event loop.
void akhiri_program();
bool program_berakhir();
void reset_program();  // tests

}  // namespace core
