// What the desk tests share: the sample database, the manager's approval
// switched on at a limit, and the counts a refused save must leave alone.
#pragma once

#include "core/setelan.h"
#include "support/fixture.h"

namespace test {

class MejaTest : public SampleTest {
protected:
    void persetujuan_aktif(double batas = 10000000) {
        core::simpan_saklar(conn(), "Password", true);
        core::simpan_setelan(conn(), "Password", batas, {});
        core::simpan_password_manager(conn(), "80426");
    }
    int rows(const char* table) { return conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    // User 01's document counter `kolom` ("PN", "RN", "GL").
    qint64 hitung(const char* kolom) {
        return conn().scalar(QString("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toLongLong();
    }
};

}  // namespace test
