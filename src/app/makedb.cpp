// Builds the two databases that lie beside the program: the sample database
// "ksp.db" and the template "New/data dormak.db" from which new databases are
// made. Both come from the schema and the rows under data/.
#include "app/modules.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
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

// A first start finds the sample named in "Lokasi.txt"; a location the user
// chose is never replaced.
void tulis_lokasi_contoh(const QDir& folder) {
    QFile lokasi(folder.filePath(QStringLiteral("Lokasi.txt")));
    if (lokasi.exists()) return;
    if (!lokasi.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw std::runtime_error("cannot write " + lokasi.fileName().toStdString());
    lokasi.write('"' + folder.absoluteFilePath(QStringLiteral("ksp.db")).toUtf8() + "\"\r\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--server") {
        app::daftar_semua_modul();
        return build_server(QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: ksp_makedb <program folder>\n       ksp_makedb --server postgresql://user@host:port/dbname\n");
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
