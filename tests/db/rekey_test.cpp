// Changing the password of a database file: the rows stay, the old password
// no longer opens it.
#include "db/open.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/folder.h"

namespace rekey_test {
namespace {

void buat(const QString& path, const QString& kunci) {
    auto conn = db::open(path, kunci, db::OpenMode::Create);
    conn->exec("CREATE TABLE anggota (nama TEXT)");
    conn->execute("INSERT INTO anggota (nama) VALUES ('Siti Aminah')");
}

// The row when `kunci` opens the file, nothing when it is refused.
std::optional<QString> baca(const QString& path, const QString& kunci) {
    try {
        return db::open(path, kunci, db::OpenMode::Existing)->scalar("SELECT nama FROM anggota").toString();
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

TEST(Rekey, TheFileOpensWithTheNewPasswordOnly) {
    QTemporaryDir dir;
    const QString file = dir.filePath("ksp.db");
    buat(file, "lama");
    EXPECT_THROW(db::rekey_sqlcipher(file, "salah", "baru"), db::Error);
    EXPECT_EQ(baca(file, "lama"), "Siti Aminah") << "a refused old password changes nothing";

    db::rekey_sqlcipher(file, "lama", "baru");
    EXPECT_EQ(baca(file, "baru"), "Siti Aminah");
    EXPECT_EQ(baca(file, "lama"), std::nullopt);
}

// The command beside a program whose ksp.ini names the new password; the old
// one on the command line, typed on its input, or wrong.
TEST(Rekey, MakedbTakesTheNewPasswordFromTheIniBesideIt) {
    QTemporaryDir dir;
    const QString program = dir.filePath("ksp_makedb");
    ASSERT_TRUE(QFile::copy(test::folder_build() + QStringLiteral("/ksp_makedb"), program));
    const QString file = dir.filePath("data.db");
    const auto jalankan = [&](const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        p.start(program, QStringList{"--rekey", file} + args);
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };

    buat(file, "lama");
    EXPECT_EQ(jalankan({"--old-key", "lama"}), 1) << "no new password set";
    EXPECT_EQ(baca(file, "lama"), "Siti Aminah");

    QFile ini(dir.filePath("ksp.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Database]\nPassword=Kunci Baru-2026\n");
    ini.close();
    EXPECT_EQ(jalankan({"--old-key", "keliru"}), 1);
    EXPECT_EQ(baca(file, "lama"), "Siti Aminah");
    EXPECT_EQ(jalankan({"--old-key", "lama"}), 0);
    EXPECT_EQ(baca(file, "Kunci Baru-2026"), "Siti Aminah");
    EXPECT_EQ(baca(file, "lama"), std::nullopt);

    QFile::remove(file);
    buat(file, "lama");
    EXPECT_EQ(jalankan({}, "lama\n"), 0);
    EXPECT_EQ(baca(file, "Kunci Baru-2026"), "Siti Aminah");
}

}  // namespace
}  // namespace rekey_test
