// Named controls made in one call: a control with a caption (a check box, an
// option, a label), and the buttons of a register list.
//
//   chjenis = ui::kontrol<QCheckBox>(Frame1, "chjenis", "Produk");
//   std::tie(Command1, cmdkoreksi, cmdhapus) = ui::tombol_register(this, core::sesi().hak(13));
#pragma once

#include <QString>
#include <tuple>

class QPushButton;
class QWidget;

namespace ui {

template <class W>
W* kontrol(QWidget* parent, const char* nama, const char* teks) {
    auto* w = new W(QString::fromUtf8(teks), parent);
    w->setObjectName(QString::fromLatin1(nama));
    return w;
}

// "Isi baru" (Command1), "Edit" (cmdkoreksi) and "Hapus" (cmdhapus) of a
// register list, open only to a user with the right to change the register.
std::tuple<QPushButton*, QPushButton*, QPushButton*> tombol_register(QWidget* parent, bool boleh);

}  // namespace ui
