#include "support/fixture.h"

#include "core/program.h"
#include "db/open.h"
#include "db/schema.h"
#include "ui/forms.h"

#include <QFile>

namespace test {

std::unique_ptr<db::Connection> buat_database(const QString& path, bool sample) {
    // Built once per run and copied: hashing the first user's password and
    // loading the rows for every test would make the suite slow.
    static QTemporaryDir templates;
    const QString master = templates.filePath(sample ? QStringLiteral("sample.db") : QStringLiteral("new.db"));
    if (!QFile::exists(master)) {
        auto conn = db::open(master, core::password_database(), db::OpenMode::Create);
        db::Schema::global().apply(*conn);
        db::Schema::global().populate(*conn, sample);
    }
    QFile::remove(path);
    if (!QFile::copy(master, path)) throw db::Error(QStringLiteral("cannot copy the test database"));
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return db::open(path, core::password_database(), db::OpenMode::Existing);
}

void DbTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    core::set_folder_program(dir_.path());
    core::set_db(buat_database(path(QStringLiteral("test.db")), sample_));
    core::reset_sesi();
    core::reset_program();
    core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
}

void DbTest::TearDown() {
    ui::forms().closeAll();
    core::set_db(nullptr);
    core::set_jam({});
    core::reset_sesi();
}

void DbTest::masuk(const QString& user_id, const QString& name, const QString& flag) {
    auto& s = core::sesi();
    s.user_id = user_id;
    s.user_name = name;
    s.flag = flag;
}

}  // namespace test
