// The one comparison of a stored flag or code column (`jenis`, `status2`,
// `status5`, ...) with the value a rule asks for: old rows carry blanks
// around their letters and either letter case.
#pragma once

#include <QLatin1String>
#include <QString>

namespace savings {

inline bool sama_kode(const QString& a, const char* b) {
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace savings
