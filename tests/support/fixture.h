// Test fixtures: a fresh database in a temporary folder for every test.
#pragma once

#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/connection.h"
#include "ui/prompter.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace test {

// Creates a database file with the whole schema and the rows a new database
// brings (and the sample rows when asked), makes it the shared connection and
// the temporary folder the program folder.
std::unique_ptr<db::Connection> buat_database(const QString& path, bool sample);

// The engine the database tests run on: the server named by the environment
// variable KSP_TEST_PG (an address such as postgresql://ksp@127.0.0.1:5432/postgres
// whose user may create databases; the password is the program's database
// password), otherwise the embedded engine.
bool server_engine();
// Whether the database has an index of that name, on either engine.
bool ada_indeks(db::Connection& conn, const QString& nama);
// A fresh database of that engine with the whole schema and the rows a new
// database brings: the file `file`, or a new database on the server that is
// dropped when the test ends.
std::unique_ptr<db::Connection> buat_database_uji(const QString& file, bool sample);
// The same without any table.
std::unique_ptr<db::Connection> buat_database_kosong(const QString& file);
// Makes every `kejadian` ("INSERT", "UPDATE", "DELETE") on `tabel` fail, on
// either engine: how a test injects a failure half-way through a save.
void tahan(db::Connection& conn, const QString& tabel, const QString& kejadian);
// A second connection to the same database, as another workstation has.
std::unique_ptr<db::Connection> buka_lagi(const db::Connection& conn);
// The indexes either engine built on `tabel`, each as its name and its
// columns ("hutang_nomor nomor"), in name order; the server's primary key is
// left out.
QStringList indeks_tabel(db::Connection& conn, const QString& tabel);

class DbTest : public ::testing::Test {
protected:
    explicit DbTest(bool sample = false) : sample_(sample) {}
    void SetUp() override;
    void TearDown() override;

    db::Connection& conn() { return core::db(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Logs a user in as the login would: user id, name and a rights string.
    void masuk(const QString& user_id = QStringLiteral("01"), const QString& name = QStringLiteral("ADMIN"),
               const QString& flag = QString(68, QLatin1Char('1')));

    QTemporaryDir dir_;
    ui::ScriptedPrompter prompter_;

private:
    bool sample_;
};

// The same with the sample rows.
class SampleTest : public DbTest {
protected:
    SampleTest() : DbTest(true) {}
};

// The code (the second column) of each row a list reads, in the list's order.
template <class Baris>
QStringList kode_baris(const Baris& rows) {
    QStringList out;
    for (const auto& b : rows) out << b[1].toString();
    return out;
}

}  // namespace test
