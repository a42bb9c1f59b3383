// The windows a test leaves open. One QApplication serves every test of a
// program, so a window a test leaves open (a print preview, a form, a
// dialog) would still be on the screen for the tests after it, which count
// and close what they find there as their own. The guard closes them after
// every test, so no test depends on which ran before it.
#pragma once

#include <QStringList>

namespace test {

// The windows open now: each visible top-level window's class and title
// ("QPrintPreviewDialog 'Saldo Pinjaman'").
QStringList jendela_terbuka();

// Closes and deletes every window open: the registry's forms, then any other
// top-level window left visible.
void tutup_semua_jendela();

// Registers, once for the test program, the guard that runs
// tutup_semua_jendela() after every test; a window that opens as they close
// (a form asking something on its way out) fails the test that left it.
void pasang_penjaga_jendela();

}  // namespace test
