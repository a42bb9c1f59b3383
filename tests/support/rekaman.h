// What a recorded report drew for one control: its texts page after page, in
// drawing order (a detail field's value on every row).
#pragma once

#include "ledger/report/report.h"

#include <QStringList>

namespace test {

inline QStringList teks_semua(const ledger::report::Rekaman& r, const QString& nama) {
    QStringList out;
    for (const auto& h : r.halaman)
        for (const auto& b : h)
            if (b.nama == nama) out << b.teks;
    return out;
}

}  // namespace test
