// A file made exclusively and written through the descriptor that made it.
#include "core/file_baru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace file_baru_test
