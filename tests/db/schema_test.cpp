// Upgrade numbers are one sequence over all modules: two steps under one
// number would leave one of them unrun on every database that ran the other.
#include "db/connection.h"
#include "db/schema.h"
#include "support/fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace schema_test {
namespace {

TEST(Schema, RefusesAnUpgradeNumberUsedTwice) {
    db::Schema s;
    QStringList ran;
    s.upgrade(5, [&](db::Connection&) { ran << "5"; });
    s.upgrade(2, [&](db::Connection&) { ran << "2"; });
    try {
        s.upgrade(5, [&](db::Connection&) { ran << "5 again"; });
        FAIL() << "a second upgrade 5 was taken";
    } catch (const db::Error& e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf("upgrade 5 is registered twice"), -1) << e.what();
    }
    EXPECT_EQ(s.version(), 5);

    // The refused step is not kept: the others still run, once each, in order.
    QTemporaryDir dir;
    core::set_folder_program(dir.path());
    auto conn = test::buat_database_kosong(dir.filePath("s.db"));
    db::Schema v1;
    v1.add({"barang", {{"kode", db::Type::Key}}, {}});
    v1.apply(*conn);
    s.add({"barang", {{"kode", db::Type::Key}}, {}});
    s.apply(*conn);
    EXPECT_EQ(ran, QStringList({"2", "5"}));
}

}  // namespace
}  // namespace schema_test
