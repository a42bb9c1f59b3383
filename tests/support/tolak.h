// The text of the refusal a call ends with, or "(not refused)":
//   EXPECT_EQ(test::ditolak([&] { posting(conn(), m); }), "Data harus dilengkapi ! ");
#pragma once

#include "core/error.h"

#include <QString>

namespace test {

template <class F>
QString ditolak(F f) {
    try {
        f();
    } catch (const core::UserError& e) {
        return e.text();
    }
    return QStringLiteral("(not refused)");
}

}  // namespace test
