/*
 * Reads the SQL once from left to right and copies it piece by piece: quoted text, comments and
 * single characters each have a branch that moves the position past what it copied. A quoted piece
 * or comment is taken whole, so a question mark inside it never reaches the placeholder branch.
 * postgres_sql always numbers the marks, while pg_sql can leave them as they are.
 */
#include "db/postgres_sql.h"

#include "db/postgres_engine.h"

namespace db {

namespace {

// Shows whether the E before a quote ends a longer word: in name'x' the e belongs to name, so
// backslashes in the string stay plain characters.
bool ident_char(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The position of the quote that closes the one at `open`, or the end.
int closing_quote(const QString& sql, int open, bool backslash) {
    const QChar q = sql[open];
    const int len = int(sql.size());
    int j = open + 1;
    while (j < len) {
        if (backslash && sql[j] == QLatin1Char('\\')) {
            j += 2;
        } else if (sql[j] == q) {
            // A doubled quote is content, so both are skipped: in 'it''s' the scan jumps from 3 to
            // 5 and closes at 6.
            if (j + 1 < len && sql[j + 1] == q)
                j += 2;
            else
                return j;
        } else {
            ++j;
        }
    }
    return len;
}

}  // namespace

QString pg_sql(const QString& sql, bool placeholders, int* count) {
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    const int len = int(sql.size());
    int i = 0;
    while (i < len) {
        const QChar c = sql[i];
        const QChar next = i + 1 < len ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A string literal or a quoted name, where a doubled quote stands for
            // itself; E'..' strings also escape with a backslash.
            const bool backslash = c == QLatin1Char('\'') && i > 0 &&
                                   (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e')) &&
                                   (i < 2 || !ident_char(sql[i - 2]));
            const int j = closing_quote(sql, i, backslash);
            // Without a closing quote j is len; the minimum keeps the slice inside the text, and
            // the loop then ends.
            const QString quoted = QStringView(sql).mid(i, std::min(j + 1, len) - i).toString();
            out += c == QLatin1Char('"') ? quoted.toLower() : quoted;
            i = j + 1;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            if (j < 0) j = len;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? len : j + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('?') && placeholders) {
            // Numbers follow the order of the marks, so "a = ? AND b = ?" becomes "a = $1 AND b =
            // $2" and a parameter list keeps its order.
            out += QLatin1Char('$') + QString::number(++n);
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    if (count) *count = n;
    return out;
}

QString postgres_sql(const QString& sql) { return pg_sql(sql, true, nullptr); }

}  // namespace db
