#include "db/sisipan.h"

#include <QRegularExpression>

namespace db {

namespace {

// The index of the parenthesis that closes the one at `buka`, outside quoted
// texts and names; -1 when there is none or the text holds what this reading
// does not follow (a backslash, a comment).
int penutup(const QString& sql, int buka) {
    int dalam = 0;
    for (int i = buka; i < int(sql.size()); ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\\')) return -1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote stands for itself and reads as two texts side by side.
            const int tutup = int(sql.indexOf(c, i + 1));
            if (tutup < 0) return -1;
            i = tutup;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('/')) && i + 1 < int(sql.size()) &&
                   sql[i + 1] == (c == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('*'))) {
            return -1;
        } else if (c == QLatin1Char('(')) {
            ++dalam;
        } else if (c == QLatin1Char(')') && --dalam == 0) {
            return i;
        }
    }
    return -1;
}

// `teks` with its quoted parts blanked, for looking at its words.
QString tanpa_kutip(const QString& teks) {
    QString out = teks;
    QChar kutip;
    for (QChar& c : out) {
        if (!kutip.isNull()) {
            if (c == kutip) kutip = QChar();
            c = QLatin1Char(' ');
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            kutip = c;
        }
    }
    return out;
}

}  // namespace

QString BentukSisipan::untuk(int n) const {
    QString out = kepala;
    out.reserve(kepala.size() + n * (baris.size() + 2));
    for (int i = 0; i < n; ++i) {
        if (i) out += QStringLiteral(", ");
        out += baris;
    }
    return out;
}

std::optional<BentukSisipan> bentuk_sisipan(const QString& sql) {
    static const QRegularExpression awal(QStringLiteral(R"(^\s*INSERT\s+INTO\s+("?[A-Za-z_][A-Za-z0-9_]*"?)\s*\()"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression values(QStringLiteral(R"(^\s*VALUES\s*\()"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression baca_tabel(QStringLiteral(R"(\bSELECT\b)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = awal.match(sql);
    if (!m.hasMatch()) return std::nullopt;
    const int kolom_tutup = penutup(sql, int(m.capturedEnd()) - 1);
    if (kolom_tutup < 0) return std::nullopt;
    const QRegularExpressionMatch v = values.match(QStringView(sql).mid(kolom_tutup + 1));
    if (!v.hasMatch()) return std::nullopt;
    const int buka = kolom_tutup + 1 + int(v.capturedEnd()) - 1;
    const int tutup = penutup(sql, buka);
    if (tutup < 0) return std::nullopt;
    const QString sisa = sql.mid(tutup + 1).trimmed();
    if (!sisa.isEmpty() && sisa != QLatin1String(";")) return std::nullopt;
    BentukSisipan b;
    b.baris = sql.mid(buka, tutup - buka + 1);
    const QString kata = tanpa_kutip(b.baris);
    if (kata.contains(baca_tabel)) return std::nullopt;
    b.nilai = int(kata.count(QLatin1Char('?')));
    if (b.nilai == 0) return std::nullopt;
    b.tabel = m.captured(1).remove(QLatin1Char('"')).toLower();
    b.kepala = sql.left(buka);
    return b;
}

}  // namespace db
