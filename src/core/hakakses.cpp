#include "core/hakakses.h"

#include "core/menumap.h"
#include "core/session.h"
#include "ui/prompter.h"

namespace core {

bool penjaga_form(const QString& form) {
    if (boleh_buka(sesi(), form)) return true;
    ui::prompter().message(QLatin1String(kTanpaHak), QStringLiteral("Pesan"), ui::Icon::Warning);
    return false;
}

}  // namespace core
