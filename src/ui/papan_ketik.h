// The keyboard of every window the registry opens, so a clerk reaches every
// control without the mouse:
// - a list (a grid or tree of rows) lets Tab and Shift+Tab go on to the next
//   or previous control; Ctrl+Tab, Ctrl+Shift+Tab and the arrows move its
//   current row;
// - every button with a caption of letters has an Alt letter, unique in its
//   window and apart from the main menu's letters; a letter the caption was
//   given ("&...") holds, the others are chosen from the caption's words;
// - Escape does what the window's "Keluar" does (its question included), or
//   closes a window without one;
// - a picker that picks returns the focus to the control after the one that
//   opened it, unless its caller sent the focus further on;
// - a text box refuses a control character pasted into it (saring_teks.h).
#pragma once

#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QPushButton;
class QWidget;

namespace ui {

// All of the above for `form`; the registry calls it for every form it
// opens. Lists and buttons added later are taken in when they show.
void pasang_papan_ketik(QWidget* form);

// A list's Tab and Ctrl+Tab, for a list outside a registered form.
void pasang_papan_daftar(QAbstractItemView* v);

// A form shown by the registry keeps the control it put the focus on, if
// that one is in use; otherwise its first control in use in the Tab order
// takes the focus (the form itself when it has none), so a form whose first
// control is hidden or disabled at open still takes the clerk's keys.
void fokus_awal(QWidget* form);

// Gives the buttons of `form` their Alt letters now (after a caption changed
// in code; the registry's forms do it again on every Alt and whenever a
// button shows or hides).
void huruf_tombol(QWidget* form);

// A caption without its Alt letter's mark ("&Keluar" is "Keluar").
QString teks_tombol(const QAbstractButton* b);

// The button beside a box that opens a picker, one look everywhere: an arrow
// pointing down, as wide as it is high; Enter or Space presses it.
QPushButton* tombol_pilih(QWidget* parent, const QString& nama, const QString& tip = {});

// The registered form holding `w`: the widget a document frame holds, or its window.
QWidget* form_dari(QWidget* w);

// The control that had the focus when `picker` was opened (the registry notes
// it); null when none or gone.
QWidget* pemanggil(QWidget* picker);
void catat_pemanggil(QWidget* picker, QWidget* asal);
// After a pick: the focus goes to the control after the one that opened the
// picker, unless the caller put it on a later control (or back into the box
// that opened it, left to be typed) or chose it with fokus_pilihan. It stays
// there while the opener's window comes forward again.
void fokus_sesudah_pilih(QWidget* picker);
// Puts the focus on `w` from what a pick does, as the form's own choice, kept
// even on the control that opened the picker.
void fokus_pilihan(QWidget* w);
// Once a window that `ke` opened (a preview, a picker) is gone: `ke` has the
// focus again, its window and its frame in the document area in front,
// whichever window the window manager or the area brought forward meanwhile.
// `ke` a form, or a control since made still: the form's control in use.
void kembalikan_fokus(QWidget* ke);

}  // namespace ui
