#include "core/database.h"

#include "core/ini.h"

#include "db/open.h"
#include "db/schema.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace core {

namespace {
std::unique_ptr<db::Connection> shared;
QString program_folder;
}  // namespace

db::Connection& db() {
    if (!shared) throw db::Error(QStringLiteral("no database open"));
    return *shared;
}

bool ada_db() { return shared != nullptr; }

std::unique_ptr<db::Connection> set_db(std::unique_ptr<db::Connection> conn) {
    std::swap(shared, conn);
    return conn;
}

QString folder_program() {
    if (program_folder.isEmpty() && QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return program_folder;
}

void set_folder_program(const QString& folder) { program_folder = folder; }

QString password_database() {
    return baca_ini_teks(QStringLiteral("Database/Password"), QStringLiteral("QWMPLXRTZVK"));
}

QString field_lokasi(const QByteArray& content) {
    const QString text = QString::fromUtf8(content);
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    if (i < text.size() && text[i] == QLatin1Char('"')) {
        const int end = text.indexOf(QLatin1Char('"'), i + 1);
        return text.mid(i + 1, end < 0 ? -1 : end - i - 1);
    }
    int end = i;
    while (end < text.size() && text[end] != QLatin1Char(',') && text[end] != QLatin1Char('\r') &&
           text[end] != QLatin1Char('\n'))
        ++end;
    return text.mid(i, end - i).trimmed();
}

std::unique_ptr<db::Connection> buka_file(const QString& path) {
    auto conn = db::open(path, password_database(), db::OpenMode::Existing);
    // A database file of another program, or an empty one, is no database of
    // ours: refuse it rather than building our tables into it.
    if (!conn->engine().tableExists(QStringLiteral("user1")))
        throw db::Error(QStringLiteral("not a database of this program: ") + path);
    db::Schema::global().apply(*conn);
    return conn;
}

std::unique_ptr<db::Connection> buka_database() {
    const QDir folder(folder_program());
    try {
        QFile lokasi(folder.filePath(QStringLiteral("Lokasi.txt")));
        if (!lokasi.open(QIODevice::ReadOnly)) throw db::Error(QStringLiteral("no Lokasi.txt"));
        QString path = field_lokasi(lokasi.readLine(4096));
        if (!path.isEmpty() && QDir::isRelativePath(path) && !db::is_server_location(path))
            path = folder.filePath(path);
        return buka_file(path);
    } catch (const db::Error&) {
        ui::prompter().message(QStringLiteral("Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh"),
                               {}, ui::Icon::Information);
    }
    try {
        return buka_file(folder.filePath(QStringLiteral("ksp.db")));
    } catch (const db::Error&) {
        ui::prompter().message(QStringLiteral("Database contoh tidak ditemukan "), {}, ui::Icon::Critical);
    }
    return nullptr;
}

}  // namespace core
