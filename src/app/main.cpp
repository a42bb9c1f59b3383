// ksp: the back office of a savings-and-loan cooperative.
#include "app/modules.h"
#include "core/shell/program.h"
#include "ui/jalankan.h"

#include <QApplication>

// Starts the desktop program: every module is registered before core::mulai runs, and if that
// returns false the process ends with exit code 1.
int main(int argc, char* argv[]) {
    ui::Aplikasi app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ksp"));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    app::daftar_semua_modul();
    if (!core::mulai()) return 1;
    return QApplication::exec();
}
