// The online backup of an encrypted file. SQLCipher copies pages between two
// databases only when both use the same key and page size, so the target is
// keyed like the source before the first page goes over.
#include "db/salin.h"

#include "db/sqlite_engine.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <chrono>
#include <filesystem>
#include <thread>

namespace db {
namespace {

// Pages per step: small enough that other workstations commit between two
// steps without waiting, large enough that a step costs more than its call.
constexpr int kHalamanPerLangkah = 256;
// A source that another connection changes between two steps sends the backup
// back to its first page (the remaining count then stops going down). After this many restarts the copy holds a
// read lock on the source for the rest: writers then wait for the copy instead
// of the copy waiting for them forever.
constexpr int kBatasUlang = 2;
// How long a step may find the source locked (another workstation's commit)
// before the copy gives up.
constexpr auto kBatasSibuk = std::chrono::seconds(30);

QString pesan(sqlite3* h) { return QString::fromUtf8(sqlite3_errmsg(h)); }

struct Handle {
    sqlite3* h = nullptr;
    ~Handle() { sqlite3_close_v2(h); }
    void exec(const char* sql) {
        if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw Error(pesan(h));
    }
    QString text(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) != SQLITE_OK) throw Error(pesan(h));
        QString out;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (!out.isEmpty()) out += QLatin1Char('\n');
            out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        }
        const QString err = pesan(h);
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) throw Error(err);
        return out;
    }
};

// Removes the temporary file (and a journal the engine may have left beside
// it) unless the copy got as far as renaming it.
struct HapusBila {
    QString path;
    ~HapusBila() {
        if (path.isEmpty()) return;
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
};

void salin_halaman(sqlite3* sumber, sqlite3* target, const KemajuanSalin& kemajuan) {
    sqlite3_backup* b = sqlite3_backup_init(target, "main", sumber, "main");
    if (!b) throw Error(pesan(target));
    struct Selesai {
        sqlite3_backup* b;
        ~Selesai() { sqlite3_backup_finish(b); }
    } selesai{b};

    bool terkunci = false;
    int ulang = 0, sisa_lalu = -1;
    auto sibuk_sejak = std::chrono::steady_clock::time_point{};
    for (;;) {
        const int rc = sqlite3_backup_step(b, kHalamanPerLangkah);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            const auto sekarang = std::chrono::steady_clock::now();
            if (sibuk_sejak == decltype(sibuk_sejak){}) sibuk_sejak = sekarang;
            if (sekarang - sibuk_sejak > kBatasSibuk) throw Error(QStringLiteral("source database stays locked"));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (kemajuan && !kemajuan(sqlite3_backup_pagecount(b) - sqlite3_backup_remaining(b),
                                      sqlite3_backup_pagecount(b)))
                throw SalinDibatalkan();
            continue;
        }
        sibuk_sejak = {};
        if (rc != SQLITE_OK && rc != SQLITE_DONE) throw Error(pesan(target));
        const int semua = sqlite3_backup_pagecount(b), sisa = sqlite3_backup_remaining(b);
        if (kemajuan && !kemajuan(semua - sisa, semua)) throw SalinDibatalkan();
        if (rc == SQLITE_DONE) break;
        if (sisa_lalu >= 0 && sisa >= sisa_lalu && ++ulang >= kBatasUlang && !terkunci) {
            // A read transaction of the source's own connection is one the
            // backup shares, so nothing can change the source under it.
            if (sqlite3_exec(sumber, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
                SQLITE_OK)
                terkunci = true;
            else
                sqlite3_exec(sumber, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sisa_lalu = sisa;
    }
    if (sqlite3_backup_finish(b) != SQLITE_OK) {
        selesai.b = nullptr;
        throw Error(pesan(target));
    }
    selesai.b = nullptr;
    if (terkunci) sqlite3_exec(sumber, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace

void salin_database(const QString& sumber, const QString& target, const QString& password,
                    const KemajuanSalin& kemajuan) {
    const QFileInfo info_target(target);
    if (QFileInfo(sumber).canonicalFilePath() == info_target.canonicalFilePath() && info_target.exists())
        throw Error(QStringLiteral("the copy would overwrite its own source"));

    QTemporaryFile tmp(info_target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.salin").arg(info_target.fileName())));
    tmp.setAutoRemove(false);
    if (!tmp.open()) throw Error(QStringLiteral("cannot write in ") + info_target.absolutePath() + ": " + tmp.errorString());
    HapusBila hapus{tmp.fileName()};
    tmp.close();

    {
        Handle src{open_sqlcipher_handle(sumber, password, OpenMode::Existing)};
        const QByteArray halaman = src.text("PRAGMA page_size").toLatin1();

        Handle dst;
        if (sqlite3_open_v2(hapus.path.toUtf8().constData(), &dst.h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw Error(dst.h ? pesan(dst.h) : QStringLiteral("cannot open the copy"));
        const QByteArray key = password.toUtf8();
        if (sqlite3_key(dst.h, key.constData(), key.size()) != SQLITE_OK) throw Error(pesan(dst.h));
        dst.exec(("PRAGMA cipher_page_size = " + halaman).constData());
        salin_halaman(src.h, dst.h, kemajuan);
    }

    // The copy counts only when it opens with the password like the original.
    { Handle cek{open_sqlcipher_handle(hapus.path, password, OpenMode::Existing)}; }

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(hapus.path.toStdString()),
                            std::filesystem::path(info_target.absoluteFilePath().toStdString()), ec);
    if (ec) throw Error(QStringLiteral("cannot rename the copy: ") + QString::fromStdString(ec.message()));
    hapus.path.clear();
}

QString periksa_cepat(const QString& path, const QString& password) {
    Handle h{open_sqlcipher_handle(path, password, OpenMode::Existing)};
    try {
        return h.text("PRAGMA quick_check");
    } catch (const Error& e) {
        // A page that fails its checksum stops the check itself: that too is
        // what the check was for.
        return QString::fromUtf8(e.what());
    }
}

}  // namespace db
