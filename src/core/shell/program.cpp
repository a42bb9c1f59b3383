/*
 * Brings a run up, database first and then login window and splash, and takes it down again by
 * closing the forms and leaving the event loop. The flag `ended` records the end for
 * program_berakhir().
 */
#include "core/shell/program.h"

#include "core/database.h"
#include "core/shell/login.h"
#include "core/setup/databasebaru_form.h"
#include "core/shell/splash.h"
#include "ui/forms.h"

#include <QApplication>

namespace core {

namespace {
bool ended = false;
}

frmuser* mulai() {
    auto conn = buka_database();
    if (!conn) {
        akhiri_program();
        return nullptr;
    }
    set_db(std::move(conn));

    auto* login = new frmuser;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    if (QCoreApplication::arguments().contains(QLatin1String(kArgSetupAwal))) setup_setelah_login(login);

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // The login window deletes itself on closing, perhaps before the splash is done; the guarded
    // pointer is then null and the splash just closes.
    QPointer<frmuser> guard(login);
    QObject::connect(splash, &frmSplash::selesai, splash, [guard, splash] {
        if (guard) {
            guard->raise();
            guard->activateWindow();
        }
        splash->close();
    });
    splash->show();
    splash->raise();
    return login;
}

void akhiri_program() {
    // Set first, so code that runs while the forms close can already see that the run is over.
    ended = true;
    ui::forms().closeAll();
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

bool program_berakhir() { return ended; }
void reset_program() { ended = false; }

}  // namespace core
