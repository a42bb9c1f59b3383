#include "core/file_baru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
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

// The workstation in the temporary names: a folder may be shared by several,
// and a process is known dead only to its own workstation.
const QString& nama_workstation() {
    static const QString nama = [] {
        QString n = QSysInfo::machineHostName();
        for (QChar& c : n)
            if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-')) c = QLatin1Char('_');
        return n.isEmpty() ? QStringLiteral("_") : n;
    }();
    return nama;
}

// The longest name a folder holds, in bytes.
constexpr qsizetype kPanjangNama = 255;

// ".PK.csv" of ".PK.csv.<workstation>.<pid>-<n>" beside "PK.csv": the name
// cut, where it is long, so that the temporary name fits in a folder too.
QString awal_sementara(const QFileInfo& info) {
    const qsizetype muat = kPanjangNama - QFile::encodeName(nama_workstation()).size() - 16;
    QString awal = QStringLiteral(".") + info.fileName();
    while (QFile::encodeName(awal).size() > muat) awal.chop(1);
    return awal;
}

QString nama_sementara(const QFileInfo& info, int n) {
    return info.dir().filePath(
        QStringLiteral("%1.%2.%3-%4").arg(awal_sementara(info), nama_workstation()).arg(::getpid()).arg(n));
}

// The temporary files of `info` that a process of this workstation left when
// it died (killed, or the power went) are of no one now. Names without a
// workstation are those an older build of this program made.
void hapus_sisa_mati(const QFileInfo& info) {
    const QString awal = awal_sementara(info);
    const QRegularExpression pola(QStringLiteral("^%1\\.(?:%2\\.)?(\\d+)-\\d+$")
                                      .arg(QRegularExpression::escape(awal),
                                           QRegularExpression::escape(nama_workstation())));
    const QDir dir = info.dir();
    for (const QString& nama : dir.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (!nama.startsWith(awal)) continue;
        const QRegularExpressionMatch m = pola.match(nama);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const long pid = m.captured(1).toLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        const QByteArray p = QFile::encodeName(dir.filePath(nama));
        struct stat st {};
        if (::lstat(p.constData(), &st) == 0 && st.st_uid == ::getuid() && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlink(p.constData());
    }
}

// A rename is on the disk only once the folder that holds the names is.
void sync_folder(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw gagal_file("open folder", path, errno);
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    // A file system that cannot sync a folder says EINVAL: its renames are
    // as durable as it makes them.
    if (rc != 0 && err != EINVAL) throw gagal_file("sync folder", path, err);
}

// Renames `dari` onto `ke` only while no entry is there.
int rename_bila_bebas(const QByteArray& dari, const QByteArray& ke) {
    if (::renameat2(AT_FDCWD, dari.constData(), AT_FDCWD, ke.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a second link is made only to a free
    // name, and the temporary one goes.
    if (::link(dari.constData(), ke.constData()) != 0) return -1;
    ::unlink(dari.constData());
    return 0;
}

}  // namespace

KaitFileBaru set_kait_file_baru(KaitFileBaru kait) {
    std::swap(kait, kait_file_baru());
    return kait;
}

FileBaru::FileBaru(const QString& path, Tujuan tujuan, mode_t mode) : path_(path), tujuan_(tujuan) {
    const QFileInfo info(path);
    struct stat st {};
    if (tujuan == Tujuan::Baru && ::lstat(QFile::encodeName(path).constData(), &st) == 0)
        throw SudahAda(gagal_file("make", path, EEXIST).what());
    hapus_sisa_mati(info);
    // One name for a new file: a second FileBaru of the same name in this
    // process finds it taken, as it would find the file.
    const int coba = tujuan == Tujuan::Baru ? 1 : 100;
    for (int n = 0; n < coba && fd_ < 0; ++n) {
        sementara_ = nama_sementara(info, n);
        fd_ = ::open(QFile::encodeName(sementara_).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST && errno != ELOOP) throw gagal_file("make", sementara_, errno);
    }
    if (fd_ < 0) {
        if (tujuan == Tujuan::Baru) throw SudahAda(gagal_file("make", path, EEXIST).what());
        throw std::runtime_error("file: no free name beside " + QFile::encodeName(path).toStdString());
    }
    if (::fstat(fd_, &st) != 0) {
        const int err = errno;
        ::close(fd_);
        ::unlink(QFile::encodeName(sementara_).constData());
        fd_ = -1;
        throw gagal_file("stat", sementara_, err);
    }
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    if (kait_file_baru()) kait_file_baru()(sementara_);
}

FileBaru::FileBaru(FileBaru&& lain) noexcept
    : path_(std::move(lain.path_)),
      sementara_(std::move(lain.sementara_)),
      tujuan_(lain.tujuan_),
      fd_(std::exchange(lain.fd_, -1)),
      dev_(lain.dev_),
      ino_(lain.ino_) {
    lain.sementara_.clear();
}

FileBaru::~FileBaru() {
    if (!sementara_.isEmpty()) buang();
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
    // The file's own name where it leaves room for what a library adds to it
    // (a journal beside a database).
    QString nama = QFileInfo(path_).fileName();
    if (QFile::encodeName(nama).size() > kPanjangNama / 2) {
        const QString akhiran = QFileInfo(path_).suffix();
        nama = QStringLiteral("berkas") + (akhiran.size() <= 8 && !akhiran.isEmpty() ? "." + akhiran : QString());
    }
    const QString sementara = pribadi.filePath(nama);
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
    const auto gagal = [this](const char* langkah, int err) {
        buang();
        throw gagal_file(langkah, path_, err);
    };
    if (::fsync(fd_) != 0) gagal("sync", errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) gagal("close", errno);
    const QByteArray dari = QFile::encodeName(sementara_), ke = QFile::encodeName(path_);
    // Renamed by its name: only while the name still holds the file written,
    // or an entry swapped in under it would take the file's place.
    struct stat st {};
    if (::lstat(dari.constData(), &st) != 0 || st.st_dev != dev_ || st.st_ino != ino_) gagal("rename", ESTALE);
    // rename() replaces the entry `path` itself, a link as any other.
    const int rc = tujuan_ == Tujuan::Ganti ? ::rename(dari.constData(), ke.constData())
                                            : rename_bila_bebas(dari, ke);
    if (rc != 0) gagal("rename", errno);
    sementara_.clear();
    sync_folder(QFileInfo(path_).absolutePath());
}

void FileBaru::buang() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (sementara_.isEmpty()) return;
    const QByteArray nama = QFile::encodeName(sementara_);
    sementara_.clear();
    struct stat st {};
    if (::lstat(nama.constData(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) ::unlink(nama.constData());
}

void ganti_file_lewat(const QString& path, const std::function<void(FileBaru&)>& tulis, mode_t mode) {
    FileBaru f(path, FileBaru::Tujuan::Ganti, mode);
    tulis(f);
    f.selesai();
}

void ganti_file(const QString& path, const QByteArray& isi, mode_t mode) {
    ganti_file_lewat(path, [&](FileBaru& f) { f.tulis(isi); }, mode);
}

}  // namespace core
