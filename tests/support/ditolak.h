// The text a refusal says, or "(not refused)" when the call goes through:
//
//   EXPECT_EQ(test::ditolak([&] { posting_saldo_minimum(conn(), tanggal); }), " Belum ada data penabung !");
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
