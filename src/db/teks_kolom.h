// The texts of one statement's columns as the engines hand them over: a
// column read row after row often repeats the text of the row before (a
// group, a section, a code, a date), and a repeat is handed over as the
// string already made, without a new allocation or conversion.
#pragma once

#include <QString>
#include <vector>

namespace db {

class TeksKolom {
public:
    // The text of column `c` from `n` bytes of UTF-8 at `p`.
    QString teks(int c, const char* p, int n) {
        if (size_t(c) >= terakhir_.size()) terakhir_.resize(size_t(c) + 1);
        QString& t = terakhir_[size_t(c)];
        if (sama(t, p, n)) return t;
        t = QString::fromUtf8(p, n);
        return t;
    }
    void lupakan() { terakhir_.clear(); }

private:
    // Plain ASCII compares byte by byte; any other text is made again.
    static bool sama(const QString& t, const char* p, int n) {
        if (t.size() != n || t.isNull()) return false;
        const QChar* u = t.constData();
        for (int i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(p[i]);
            if (b >= 0x80 || u[i].unicode() != b) return false;
        }
        return true;
    }
    std::vector<QString> terakhir_;
};

}  // namespace db
