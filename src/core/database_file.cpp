#include "core/database_file.h"

#include "core/database.h"
#include "core/error.h"
#include "core/file_baru.h"
#include "db/connection.h"
#include "db/open.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

namespace {

// The longest name a folder holds, in bytes (a letter outside ASCII takes
// more than one).
constexpr qsizetype kPanjangNamaFile = 255;

QString file_lokasi() { return QDir(folder_program()).filePath(QStringLiteral("Lokasi.txt")); }

// A relative path in "Lokasi.txt" is read from the program folder, as the
// start-up reads it.
QString path_lengkap(const QString& path) {
    if (db::is_server_location(path) || !QDir::isRelativePath(path)) return path;
    return QDir(folder_program()).filePath(path);
}

}  // namespace

QString nama_file_db(const QString& nama) {
    return nama.endsWith(QLatin1String(".db"), Qt::CaseSensitive) ? nama : nama + QStringLiteral(".db");
}

QString path_file_baru(const QString& folder, const QString& nama) {
    static const QString kDilarang = QStringLiteral("/\\:*?\"<>|");
    bool tolak = nama.trimmed().isEmpty() || nama.contains(QLatin1String("..")) || nama.trimmed() == QLatin1String(".");
    for (const QChar c : nama)
        if (kDilarang.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f) tolak = true;
    if (tolak)
        throw UserError(QStringLiteral("Nama file tidak boleh kosong dan tidak boleh memuat .. atau salah satu dari "
                                       "/ \\ : * ? \" < > |"),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    if (QFile::encodeName(nama_file_db(nama)).size() > kPanjangNamaFile)
        throw UserError(QStringLiteral("Nama file terlalu panjang ! Paling banyak %1 huruf, termasuk \".db\".")
                            .arg(kPanjangNamaFile),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir())
        throw UserError(QStringLiteral("Folder penyimpanan tidak ditemukan !"), QStringLiteral("Pesan"),
                        ui::Icon::Warning);
    return QDir(folder).absoluteFilePath(nama_file_db(nama));
}

bool file_database_terbuka(const db::Connection& conn, const QString& path) {
    if (db::is_server_location(conn.location())) return false;
    const QString a = QFileInfo(conn.location()).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(path).canonicalFilePath();
}

QString baca_lokasi() {
    QFile f(file_lokasi());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return field_lokasi(f.readLine(4096));
}

void tulis_lokasi(const QString& path) {
    // Readable by this account only, as the backup copies are: a server
    // address may carry its password. A link under the name is replaced,
    // never written through.
    try {
        ganti_file(file_lokasi(), '"' + path.toUtf8() + "\"\r\n", FileBaru::kPemilikSaja);
    } catch (const std::runtime_error& e) {
        throw UserError(QStringLiteral("Lokasi.txt tidak dapat ditulis: ") + QString::fromLocal8Bit(e.what()),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    }
}

void ganti_lokasi(const QString& path) {
    const QString p = path.trimmed();
    const auto tolak = [](const QString& sebab) {
        throw UserError(QStringLiteral("Lokasi ini bukan database yang dapat dipakai (") + sebab +
                            QStringLiteral("). Lokasi lama tidak diubah."),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    };
    if (p.isEmpty()) tolak(QStringLiteral("lokasi kosong"));
    // A quoted line ends at the next quote and a line end would start a second
    // line: such a path could not be read back whole.
    if (p.contains(QLatin1Char('"')) || p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r')))
        tolak(QStringLiteral("tanda kutip atau baris baru dalam lokasi"));
    try {
        buka_file(path_lengkap(p));
    } catch (const db::Error& e) {
        tolak(sebab_gagal(path_lengkap(p), QString::fromUtf8(e.what())));
    }
    tulis_lokasi(p);
}

QString folder_backup(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT nilai2 FROM tambahan2 WHERE kode = 'backup'")).toString().trimmed();
}

void ingat_folder_backup(db::Connection& conn, const QString& folder) {
    conn.execute(QStringLiteral("UPDATE tambahan2 SET nilai2 = ? WHERE kode = 'backup'"), {folder});
}

void salin_database_aktif(db::Connection& conn, const QString& target, const db::KemajuanSalin& kemajuan) {
    if (db::is_server_location(conn.location()))
        throw UserError(QStringLiteral("Database server tidak dicopy dari program ini: backup database server dibuat "
                                       "dengan alat server itu sendiri (pg_dump)."));
    if (file_database_terbuka(conn, target) || QFileInfo(target).absoluteFilePath() == QFileInfo(conn.location()).absoluteFilePath())
        throw UserError(QStringLiteral("Database yang sedang dipakai tidak dapat ditimpa !"), QStringLiteral("Pesan"),
                        ui::Icon::Warning);
    try {
        // The copy is made in a folder of our own and its bytes go through
        // the file made beside the target: the backup folder may be shared,
        // and an entry swapped in there is never written through.
        ganti_file_lewat(
            target,
            [&](FileBaru& f) {
                f.tulis_lewat([&](const QString& p) {
                    db::salin_database(conn.location(), p, password_database(), kemajuan);
                });
            },
            FileBaru::kPemilikSaja);
    } catch (const db::SalinDibatalkan&) {
        throw UserError(QStringLiteral("Copy database dibatalkan, tidak ada file yang dibuat."));
    } catch (const std::exception& e) {
        throw UserError(QString::fromLatin1(kDatabaseGagalDicopy) + QStringLiteral("\n") + QString::fromUtf8(e.what()),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    }
}

QString periksa_database(db::Connection& conn) {
    if (db::is_server_location(conn.location())) return QStringLiteral("ok");
    return db::periksa_cepat(conn.location(), password_database());
}

}  // namespace core
