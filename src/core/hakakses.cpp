/*
 * Asks the session whether a form or action is allowed; the message comes up only on refusal,
 * through the short circuit of ||.
 */
#include "core/hakakses.h"

#include "core/menumap.h"
#include "core/session.h"
#include "ui/prompter.h"

namespace core {

namespace {
bool tolak_tanpa_hak() {
    ui::prompter().message(QLatin1String(kTanpaHak), QStringLiteral("Pesan"), ui::Icon::Warning);
    return false;
}
}  // namespace

bool penjaga_form(const QString& form) { return boleh_buka(sesi(), form) || tolak_tanpa_hak(); }

bool penjaga_hak(int n) { return sesi().hak(n) || tolak_tanpa_hak(); }

}  // namespace core
