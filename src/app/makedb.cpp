// Builds the two databases that lie beside the program: the sample database
// "ksp.db" and the template "New/data dormak.db" from which new databases are
// made. Both come from the schema and the rows under data/. Also fills a
// server database, and encrypts a database file under a new password.
#include "app/modules.h"
#include "core/database.h"
#include "core/database_file.h"
#include "core/ini.h"
#include "db/open.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <stdexcept>

namespace {

void build(const QString& path, bool sample) {
    QFile::remove(path);
    auto conn = db::open(path, core::password_database(), db::OpenMode::Create);
    db::Schema::global().apply(*conn);
    db::Schema::global().populate(*conn, sample);
}

// Fills an empty server database with the schema and the rows every new
// database brings, in one transaction; the password is the setting of "ksp.ini"
// beside this program.
int build_server(const QString& address) {
    try {
        auto conn = db::open(address, core::password_database(), db::OpenMode::Existing);
        if (conn->engine().tableExists(QStringLiteral("user1"))) {
            std::fprintf(stderr, "ksp_makedb: the database already holds this program's tables\n");
            return 1;
        }
        db::Transaction tx(*conn);
        db::Schema::global().apply(*conn);
        db::Schema::global().populate(*conn, false);
        tx.commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ksp_makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}

// The old password typed on the terminal, not echoed; read as a line when the
// input is no terminal.
QString tanya_kunci_lama() {
    std::fprintf(stderr, "Old database password: ");
    std::fflush(stderr);
    termios lama{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &lama) == 0;
    if (tty) {
        termios diam = lama;
        diam.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &diam);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &lama);
        std::fprintf(stderr, "\n");
    }
    return QString::fromStdString(line);
}

// The new password is the one the program will use: `Database/Password` of
// "ksp.ini" beside this program. Without that setting there is nothing to
// change to.
int rekey(const QString& file, std::optional<QString> kunci_lama) {
    const QString ini = QDir(core::folder_program()).filePath(QStringLiteral("ksp.ini"));
    if (!core::baca_ini(QStringLiteral("Database/Password")).isValid()) {
        std::fprintf(stderr, "ksp_makedb: set Database/Password in %s first\n", qPrintable(ini));
        return 1;
    }
    const QString baru = core::password_database();
    if (!kunci_lama) kunci_lama = tanya_kunci_lama();
    if (*kunci_lama == baru) {
        std::fprintf(stderr, "ksp_makedb: the file is already meant to have the password of %s\n", qPrintable(ini));
        return 1;
    }
    try {
        db::rekey_sqlcipher(file, *kunci_lama, baru);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ksp_makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}

// A first start finds the sample named in "Lokasi.txt"; a location the user
// chose is never replaced.
void tulis_lokasi_contoh(const QDir& folder) {
    if (QFile::exists(folder.filePath(QStringLiteral("Lokasi.txt")))) return;
    core::tulis_lokasi(folder.absoluteFilePath(QStringLiteral("ksp.db")));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--server") {
        app::daftar_semua_modul();
        return build_server(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 3 && QByteArray(argv[1]) == "--rekey" &&
        (argc == 3 || (argc == 5 && QByteArray(argv[3]) == "--old-key"))) {
        std::optional<QString> lama;
        if (argc == 5) lama = QString::fromLocal8Bit(argv[4]);
        return rekey(QString::fromLocal8Bit(argv[2]), lama);
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: ksp_makedb <program folder>\n"
                     "       ksp_makedb --server postgresql://user@host:port/dbname\n"
                     "       ksp_makedb --rekey FILE [--old-key KEY]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    core::set_folder_program(folder.absolutePath());
    app::daftar_semua_modul();
    try {
        folder.mkpath(QStringLiteral("New"));
        build(folder.filePath(QStringLiteral("New/data dormak.db")), false);
        build(folder.filePath(QStringLiteral("ksp.db")), true);
        tulis_lokasi_contoh(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ksp_makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}
