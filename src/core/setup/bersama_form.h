// What the core's setting forms share: the bold heading on top, the frame of
// the two cooperative forms, and closing a form with its document window.
#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace core {

// The bold heading on top of the core's setting forms.
QLabel* label_judul(QWidget* parent, const QString& text);

// The frame both cooperative forms share: a bold heading on top, then the
// caller's frames, then "Simpan" (Command1) and "Keluar" (Command2) at the
// bottom right; the frames go into the returned layout.
QBoxLayout* susun_form_koperasi(QWidget* form, const QString& judul, QPushButton*& Command1, QPushButton*& Command2);

// Sets the caption of the open main window, if there is one.
void set_caption_utama(const QString& caption);

// Closes a form, with its document window in the main window.
void tutup_form(QWidget* form);

}  // namespace core
