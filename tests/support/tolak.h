// The text a refusal shows, for tests of a save or a run that must refuse:
// "(not refused)" when the call went through.
#pragma once

#include "core/error.h"

#include <QString>

namespace test {

template <class F>
QString teks_tolak(F f) {
    try {
        f();
    } catch (const core::UserError& e) {
        return e.text();
    }
    return QStringLiteral("(not refused)");
}

}  // namespace test
