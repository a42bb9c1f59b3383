// What the tests of the instalment payment windows share: a fresh database,
// user "01" logged in, and the clock on the posting date.
#pragma once

#include "core/clock.h"
#include "support/fixture.h"

#include <QDate>

namespace test {

class AngsuranTest : public DbTest {
protected:
    static inline const QDate kTanggal{2024, 3, 15};
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(kTanggal, QTime(9, 0)));
    }
    void TearDown() override {
        core::set_jam({});
        DbTest::TearDown();
    }
};

}  // namespace test
