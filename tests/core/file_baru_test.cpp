// A file made exclusively and written through the descriptor that made it.
#include "core/file_baru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace file_baru_test {
namespace {

QByteArray isi(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(tidak terbaca)");
}

// A library that writes by name writes where no other account can enter,
// and its bytes reach the file made; the private folder does not stay.
TEST(FileBaru, ALibraryThatWritesByNameWritesInAFolderOfOurOwn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("laporan.pdf"));
    QString sementara;
    core::FileBaru f(path);
    f.tulis_lewat([&](const QString& p) {
        sementara = p;
        const QFileDevice::Permissions lain = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        EXPECT_FALSE(QFileInfo(QFileInfo(p).path()).permissions() & lain) << "a folder only this account may enter";
        QFile out(p);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("halaman satu");
    });
    EXPECT_EQ(isi(path), "halaman satu");
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(sementara).path()));

    // A name taken, by a file or by a link that points nowhere, is refused.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("tidak-ada")), dir.filePath(QStringLiteral("jebakan.pdf"))));
    for (const char* nama : {"laporan.pdf", "jebakan.pdf"})
        EXPECT_THROW(core::FileBaru(dir.filePath(QString::fromLatin1(nama))), core::FileBaru::SudahAda) << nama;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("tidak-ada"))));
}

// A writer killed half way leaves nothing under the name, old or new: the
// name holds the file whole or not at all. What it left beside the name is
// removed by the next writer of that name, and only what a dead process left.
TEST(FileBaru, AWriterKilledHalfWayLeavesTheNameWholeAndItsLeftoversGo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PK.csv"));
    core::ganti_file(path, "lama");
    const pid_t anak = ::fork();
    ASSERT_GE(anak, 0);
    if (anak == 0) {
        core::FileBaru f(path, core::FileBaru::Tujuan::Ganti);
        f.tulis("separuh");
        ::_exit(0);  // killed: no destructor runs
    }
    int status = 0;
    ASSERT_EQ(::waitpid(anak, &status, 0), anak);
    EXPECT_EQ(isi(path), "lama");
    const auto sisa = [&] {
        QStringList out = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        out.removeAll(QStringLiteral("PK.csv"));
        return out;
    };
    ASSERT_EQ(sisa().size(), 1) << "the dead writer's temporary file";
    EXPECT_TRUE(sisa().front().contains(QString::number(anak))) << sisa().front().toStdString();
    // One an older build left, and one of a process alive (the first one).
    for (const QString& nama : {QStringLiteral(".PK.csv.%1-0").arg(anak), QStringLiteral(".PK.csv.1-0")}) {
        QFile f(dir.filePath(nama));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    core::ganti_file(path, "baru");
    EXPECT_EQ(isi(path), "baru");
    EXPECT_EQ(sisa(), QStringList{QStringLiteral(".PK.csv.1-0")});
}

}  // namespace
}  // namespace file_baru_test
