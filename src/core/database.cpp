#include "core/database.h"

#include "core/ini.h"

#include "db/open.h"
#include "db/schema.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <bitset>

namespace core {

namespace {
std::unique_ptr<db::Connection> shared;
QString program_folder;
QString lokasi_contoh;  // the sample database the last start-up fell back to

// A file the engine cannot read as a database is either one of ours under
// another password, whose every byte looks random, or a damaged or foreign
// file, in which some stretch of the first page does not: random 256 bytes
// show about 162 different values, text or a zeroed block far fewer.
bool tampak_terenkripsi(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() % 1024 != 0) return false;
    const QByteArray head = f.read(4096);
    if (head.size() < 1024) return false;
    for (qsizetype at = 0; at + 256 <= head.size(); at += 256) {
        std::bitset<256> seen;
        for (qsizetype i = at; i < at + 256; ++i) seen.set(static_cast<unsigned char>(head[i]));
        if (seen.count() < 120) return false;
    }
    return true;
}

}  // namespace

QString sebab_gagal(const QString& path, const QString& teks) {
    const auto ada = [&teks](const char* s) { return teks.contains(QLatin1String(s), Qt::CaseInsensitive); };
    if (ada("not a database of this program")) return QStringLiteral("bukan database program ini");
    if (db::is_server_location(path)) {
        if (ada("password authentication failed")) return QStringLiteral("password salah");
        if (ada("could not connect") || ada("connection to server") || ada("connection refused") ||
            ada("timeout expired") || ada("could not translate host name"))
            return QStringLiteral("server tidak dapat dihubungi");
        return teks;
    }
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("file tidak ditemukan");
    if (!info.isFile()) return QStringLiteral("bukan file");
    if (ada("file is not a database") || ada("file is encrypted"))
        return tampak_terenkripsi(path) ? QStringLiteral("password salah") : QStringLiteral("file rusak");
    // The key was right, since the schema could be read: the damage lies further in.
    if (ada("malformed")) return QStringLiteral("file rusak");
    return teks;
}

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
    return baca_ini_teks(QStringLiteral("Database/Password"), QString::fromLatin1(kPasswordDatabaseBawaan));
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

namespace {

// A database whose folder cannot be written opens and reads, but its first
// save fails when the engine cannot make its journal beside the file: said
// once at start-up rather than by every save.
void cek_folder_dapat_ditulis(const db::Connection& conn) {
    if (db::is_server_location(conn.location())) return;
    const QString folder = QFileInfo(conn.location()).absolutePath();
    QTemporaryFile coba(QDir(folder).filePath(QStringLiteral("ksp-XXXXXX.tmp")));
    if (coba.open()) return;
    ui::prompter().message(QStringLiteral("Folder database tidak dapat ditulis:\n%1\nData tidak dapat disimpan sebelum "
                                          "folder itu dapat ditulis.")
                               .arg(QDir::toNativeSeparators(folder)),
                           QStringLiteral("Peringatan"), ui::Icon::Warning);
}

}  // namespace

std::unique_ptr<db::Connection> buka_database() {
    const QDir folder(folder_program());
    lokasi_contoh.clear();
    QString sebab;
    const QString file_lokasi = folder.filePath(QStringLiteral("Lokasi.txt"));
    // The file looked for, named with the reason; a server address may carry
    // a password and is not shown.
    QString dicari = file_lokasi;
    QFile lokasi(file_lokasi);
    if (!lokasi.open(QIODevice::ReadOnly)) {
        sebab = QStringLiteral("Lokasi.txt tidak ada");
    } else {
        QString path = field_lokasi(lokasi.readLine(4096));
        if (path.isEmpty()) {
            sebab = QStringLiteral("Lokasi.txt tidak menyebut database");
        } else {
            if (QDir::isRelativePath(path) && !db::is_server_location(path)) path = folder.filePath(path);
            dicari = db::is_server_location(path) ? QString() : path;
            try {
                auto conn = buka_file(path);
                cek_folder_dapat_ditulis(*conn);
                return conn;
            } catch (const db::Error& e) {
                sebab = sebab_gagal(path, QString::fromUtf8(e.what()));
            }
        }
    }
    ui::prompter().message(QStringLiteral("Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh") +
                               QStringLiteral("\nSebab: ") + sebab +
                               (dicari.isEmpty() ? QString() : QStringLiteral("\nFile: ") + QDir::toNativeSeparators(dicari)),
                           {}, ui::Icon::Information);
    const QString contoh_path = folder.filePath(QStringLiteral("ksp.db"));
    try {
        auto contoh = buka_file(contoh_path);
        lokasi_contoh = contoh->location();
        cek_folder_dapat_ditulis(*contoh);
        return contoh;
    } catch (const db::Error&) {
        ui::prompter().message(QStringLiteral("Database contoh tidak ditemukan ") + QStringLiteral("\n") +
                                   QDir::toNativeSeparators(contoh_path),
                               {}, ui::Icon::Critical);
    }
    return nullptr;
}

bool pakai_data_contoh() { return shared && !lokasi_contoh.isEmpty() && shared->location() == lokasi_contoh; }

}  // namespace core
