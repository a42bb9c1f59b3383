#include "core/hakakses.h"

#include "core/jenistran.h"
#include "core/menumap.h"
#include "core/pengingat.h"
#include "core/session.h"
#include "ui/forms.h"
#include "ui/prompter.h"

namespace core {

bool penjaga_form(const QString& form) {
    const Session& s = sesi();
    if (boleh_buka(s, form) && s.hak(ui::forms().right(form))) return true;
    ui::prompter().message(QLatin1String(kTanpaHak), QStringLiteral("Pesan"), ui::Icon::Warning);
    return false;
}

QWidget* buka_form_mode(const QString& form, const QString& tampil, const QString& sembunyi) {
    QWidget* w = ui::forms().open(form);
    if (!w) return nullptr;
    const auto set = [w](const QString& names, bool visible) {
        for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (auto* b = w->findChild<QWidget*>(name.trimmed())) b->setVisible(visible);
    };
    set(tampil, true);
    set(sembunyi, false);
    return w;
}

void daftar_menu(db::Schema& schema) {
    daftar_tabel_jenistran(schema);
    ui::forms().add(QStringLiteral("RemindBerjangka"), [] { return new RemindBerjangka; });
    ui::forms().setGuard(&penjaga_form);
}

}  // namespace core
