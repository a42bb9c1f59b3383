// Text boxes take no control character (Tab, line break, NUL and the like):
// none can be typed, and a paste or drop that brings one in is refused with a
// message, the box keeping what it held. The server's text cannot hold a NUL
// and a Tab or line break would break the one-line fields in prints and
// exports, so what a clerk enters is the same on both engines. The kit's
// boxes have it from birth; the registry gives it to every box of the forms
// it opens.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

extern const QString kTeksKontrol;

// Whether `teks` holds a control character; `banyak_baris` lets line breaks
// through (an address box).
bool ada_karakter_kontrol(const QString& teks, bool banyak_baris = false);

// Refuses, from now on, an edit of `e` that brings in a control character.
// Once per box; a box that already checks its input (a spin box's, one with a
// validator of its own) is left to its own check.
void saring_teks(QLineEdit* e);
// Every line edit under `form`.
void pasang_saring_teks(QWidget* form);

// A box that takes at most its maximum length says so, naming itself `nama`
// ("User ID paling banyak 2 karakter !"), when a key or a paste brings more
// than it takes: what it cut off is not lost without a word. Once for each
// text the box holds, so a word typed on into it gives one message.
void sebut_batas_panjang(QLineEdit* e, const QString& nama);
QString pesan_batas_panjang(const QString& nama, int maks);

}  // namespace ui
