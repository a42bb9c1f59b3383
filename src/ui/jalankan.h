// One way for a form to run what a button or a key asks for, and a last guard
// in the event dispatch, so no failure ever ends the program.
//
//   connect(cmdsimpan, &QPushButton::clicked, this, [this] {
//       ui::jalankan(this, kPenyimpananGagal, [&] { simpan_voucher(core::db(), voucher()); sudahDisimpan(); });
//   });
#pragma once

#include "ui/error.h"

#include <QApplication>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

// Runs `fn`. A UserError shows its own text and title, then puts the focus on
// the control it names (fokus_kolom); a text the database refuses for its NUL
// character (db::TeksNul) shows kTeksNul; any other failure (a
// database error, anything thrown) shows `pesan_gagal` with the title "Pesan"
// and is logged with the form's name; the icon is a warning. Nothing thrown leaves this call, so it
// is safe in a slot. True when `fn` ran to its end.
bool jalankan(QWidget* form, const QString& pesan_gagal, const std::function<void()>& fn);
inline const QString kTeksNul = QStringLiteral(
    "Teks yang diisikan memuat karakter NUL (kode 0), yang tidak dapat disimpan. Tidak ada yang disimpan; hapus "
    "karakter tersebut lalu simpan lagi !");

// Runs `fn` as jalankan does and shows nothing: nothing when it ran to its
// end, else the message jalankan would have shown (a UserError as thrown,
// kTeksNul, or `pesan_gagal`, the failure logged), to be shown later or
// elsewhere, as the reason beside a button greyed by a row the arrows reached.
std::optional<UserError> coba(QWidget* form, const QString& pesan_gagal, const std::function<void()>& fn);

// Puts the focus on the form's control that a refusal names (a child with
// that objectName), its text selected; nothing when it names none or the
// form has no such control.
void fokus_kolom(QWidget* form, const UserError& e);

// Delivers one event through `kirim`; a failure escaping it is logged and shown
// (a UserError in its own words, anything else as kPesanTakTerduga), and the
// event counts as unhandled. Aplikasi::notify
// goes through here.
bool antar_aman(const std::function<bool()>& kirim);

// The program's application object: the event dispatch of QApplication behind
// antar_aman, so an exception thrown in any handler leaves the program running.
class Aplikasi final : public QApplication {
public:
    Aplikasi(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
