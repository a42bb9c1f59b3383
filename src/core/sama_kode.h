// The one comparison of a stored flag, code or name (`jenis`, `status2`, a
// statement group, a user id) with the value a rule asks for: old rows carry
// blanks around their letters and either letter case, so both sides are
// trimmed and letter case plays no part.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace core {

inline bool sama_kode(QStringView a, QStringView b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
inline bool sama_kode(QStringView a, QLatin1StringView b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
inline bool sama_kode(QStringView a, const char* b) { return sama_kode(a, QLatin1StringView(b)); }

}  // namespace core
