// What the core's setting forms share: the frame of the two cooperative forms,
// the main window's caption, and the texts a failure shows.
#pragma once

#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace core {

// What a setting form shows when a save of its own fails.
inline const QString kPenyimpananGagal = QStringLiteral("   Penyimpanan Gagal ! ");

// The frame both cooperative forms share: a bold heading on top, then the
// caller's frames, then "Simpan" (Command1) and "Keluar" (Command2) at the
// bottom right; the frames go into the returned layout.
QBoxLayout* susun_form_koperasi(QWidget* form, const QString& judul, QPushButton*& Command1, QPushButton*& Command2);

// Sets the caption of the open main window, if there is one.
void set_caption_utama(const QString& caption);

}  // namespace core
