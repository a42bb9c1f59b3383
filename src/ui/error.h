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
    explicit UserError(QString text, QString title = QStringLiteral("Pesan"), Icon icon = Icon::Information)
        : std::runtime_error(text.toStdString()), text_(std::move(text)), title_(std::move(title)), icon_(icon) {}
    const QString& text() const { return text_; }
    const QString& title() const { return title_; }
    Icon icon() const { return icon_; }
    // Shows the message through the prompter.
    void tampilkan() const { prompter().message(text_, title_, icon_); }

private:
    QString text_;
    QString title_;
    Icon icon_;
};

}  // namespace ui
