#include "core/file_baru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

KaitFileBaru& kait_file_baru() {
    static KaitFileBaru k;
    return k;
}

std::runtime_error gagal_file(const char* langkah, const QString& path, int err) {
    return std::runtime_error(std::string("file: ") + langkah + " " + QFile::encodeName(path).toStdString() + ": " +
                              std::strerror(err));
}

}  // namespace

KaitFileBaru set_kait_file_baru(KaitFileBaru kait) {
    std::swap(kait, kait_file_baru());
    return kait;
}

FileBaru::FileBaru(const QString& path) : path_(path) {
    const QByteArray nama = QFile::encodeName(path);
    fd_ = ::open(nama.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const int err = errno;
        if (err == EEXIST || err == ELOOP) throw SudahAda(gagal_file("make", path, err).what());
        throw gagal_file("make", path, err);
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int err = errno;
        ::close(fd_);
        ::unlink(nama.constData());
        fd_ = -1;
        throw gagal_file("stat", path, err);
    }
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    if (kait_file_baru()) kait_file_baru()(path_);
}

FileBaru::FileBaru(FileBaru&& lain) noexcept
    : path_(std::move(lain.path_)), fd_(std::exchange(lain.fd_, -1)), dev_(lain.dev_), ino_(lain.ino_) {}

FileBaru::~FileBaru() {
    if (fd_ >= 0) buang();
}

void FileBaru::tulis(const QByteArray& isi) {
    if (fd_ < 0) throw std::runtime_error("file: " + QFile::encodeName(path_).toStdString() + " is closed");
    const char* p = isi.constData();
    qsizetype sisa = isi.size();
    while (sisa > 0) {
        const ssize_t n = ::write(fd_, p, size_t(sisa));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw gagal_file("write", path_, n < 0 ? errno : EIO);
        p += n;
        sisa -= n;
    }
}

void FileBaru::tulis_lewat(const std::function<void(const QString& path)>& tulis_nama) {
    // mkdtemp: a new folder of our own, mode 0700, which no other account can
    // enter to plant anything under the name the library writes by.
    QTemporaryDir pribadi(QDir(QDir::tempPath()).filePath(QStringLiteral("ksp-XXXXXX")));
    if (!pribadi.isValid()) throw std::runtime_error("file: no private folder: " + pribadi.errorString().toStdString());
    const QString sementara = pribadi.filePath(QFileInfo(path_).fileName());
    tulis_nama(sementara);
    QFile sumber(sementara);
    if (!sumber.open(QIODevice::ReadOnly))
        throw std::runtime_error("file: " + sumber.errorString().toStdString());
    while (!sumber.atEnd()) {
        const QByteArray blok = sumber.read(1 << 16);
        if (blok.isEmpty() && sumber.error() != QFileDevice::NoError)
            throw std::runtime_error("file: " + sumber.errorString().toStdString());
        tulis(blok);
    }
    selesai();
}

void FileBaru::selesai() {
    if (fd_ < 0) return;
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int err = errno;
        buang();
        throw gagal_file("close", path_, err);
    }
}

void FileBaru::buang() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    const QByteArray nama = QFile::encodeName(path_);
    struct stat st {};
    if (::lstat(nama.constData(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) ::unlink(nama.constData());
}

void ganti_file_lewat(const QString& path, const std::function<void(FileBaru&)>& tulis) {
    const QFileInfo info(path);
    const QString dasar = QStringLiteral(".%1.%2-").arg(info.fileName()).arg(::getpid());
    for (int i = 0; i < 100; ++i) {
        const QString sementara = info.dir().filePath(dasar + QString::number(i));
        std::optional<FileBaru> f;
        try {
            f.emplace(sementara);
        } catch (const FileBaru::SudahAda&) {
            continue;
        }
        tulis(*f);
        f->selesai();
        // rename() replaces the entry `path` itself, a link as any other.
        if (::rename(QFile::encodeName(sementara).constData(), QFile::encodeName(path).constData()) != 0) {
            const int err = errno;
            f->buang();
            throw gagal_file("rename", path, err);
        }
        return;
    }
    throw std::runtime_error("file: no free name beside " + QFile::encodeName(path).toStdString());
}

void ganti_file(const QString& path, const QByteArray& isi) {
    ganti_file_lewat(path, [&](FileBaru& f) { f.tulis(isi); });
}

}  // namespace core
