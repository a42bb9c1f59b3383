// A refusal or failure the user is told about, in the system's own words. Logic
// throws it; the form catches it (ui::jalankan) and shows text and title
// through the prompter. It lives here, under every subsystem, so the form kit
// can tell it from other failures.
#pragma once

#include "ui/prompter.h"

#include <QString>
#include <stdexcept>

namespace ui {

class UserError : public std::runtime_error {
public:
    explicit UserError(QString text, QString title = QStringLiteral("Pesan"), Icon icon = Icon::Information,
                       QString kolom = {})
        : std::runtime_error(text.toStdString()),
          text_(std::move(text)),
          title_(std::move(title)),
          icon_(icon),
          kolom_(std::move(kolom)) {}
    const QString& text() const { return text_; }
    const QString& title() const { return title_; }
    Icon icon() const { return icon_; }
    // The control the refusal is about, by its given name (objectName); empty
    // when none. ui::jalankan puts the focus there after the message:
    //   throw core::UserError(pesan_kode_terpakai(), QStringLiteral("PESAN")).di(QStringLiteral("kode"));
    const QString& kolom() const { return kolom_; }
    UserError&& di(QString kolom) && {
        kolom_ = std::move(kolom);
        return std::move(*this);
    }
    // Shows the message through the prompter.
    void tampilkan() const { prompter().message(text_, title_, icon_); }

private:
    QString text_;
    QString title_;
    Icon icon_;
    QString kolom_;
};

// The text of a failure the program cannot name, " Ada kesalahan Proses ...":
// what the last guard shows for a failure that no form caught, what forms and
// batch windows show for one of their steps, and the failure text of the
// saves and runs that use it. One text, kept here for the logic and the forms alike.
inline const QString kPesanTakTerduga = QStringLiteral(" Ada kesalahan Proses ...");

}  // namespace ui
