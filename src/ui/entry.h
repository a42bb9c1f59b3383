// Keyboard conventions of every entry form: Enter moves to the next field
// (in place of sending a Tab keystroke) and entering a field selects its text.
#pragma once

class QEvent;
class QWidget;

namespace ui {

// Installs Enter-as-Tab and select-all-on-focus on every line edit, spin box,
// date edit and combo box under `form`, and Enter on the buttons: a push or
// tool button takes Enter as a press, a check box or option moves on. A date
// box leaves with one Enter, takes the focus with its day selected and reads
// "16/09/1981" typed as shown. A read-only box looks locked and the focus
// passes over it, whenever it is locked. A field that acts on Enter itself is
// left alone when its property "enterAction" is true (set before calling).
void pasang_enter_tab(QWidget* form);

// Enter on any push or tool button under `form` presses it: what every form
// the registry opens gets, whatever else the form installs.
void pasang_enter_tombol(QWidget* form);

// Marks a field whose Enter runs its own action instead of moving on.
void tandai_aksi_enter(QWidget* field);

// Whether `ev` is a press of Return or of the keypad's Enter.
bool tekan_enter(const QEvent* ev);

// Selects the whole text of the focused field (pilih_semua_teks).
void pilih_semua_teks(QWidget* field);

}  // namespace ui
