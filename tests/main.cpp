// The test program: one QApplication on the offscreen platform for all tests.
#include "app/modules.h"
#include "core/users.h"
#include "support/jendela.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Workbooks go to the user's documents folder: the tests' own, not the
    // home of whoever runs them.
    QTemporaryDir rumah;
    qputenv("HOME", rumah.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ksp"));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    app::daftar_semua_modul();
    core::hash_murah_untuk_uji();
    ::testing::InitGoogleMock(&argc, argv);
    test::pasang_penjaga_jendela();
    return RUN_ALL_TESTS();
}
