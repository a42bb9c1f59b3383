#include "db/alamat.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace db {

namespace {

// The connection parameters that carry a secret or name where one is kept:
// the user and password, the password of the client's key, the key itself,
// the password file, the service file (which may hold a password), the file
// the session's TLS keys are written to, and an OAuth client's secret.
bool kunci_rahasia(const QString& kunci) {
    static const char* const rahasia[] = {"user",    "password",    "sslpassword",  "sslkey",
                                          "passfile", "servicefile", "sslkeylogfile", "oauth_client_secret"};
    const QString k = QUrl::fromPercentEncoding(kunci.toUtf8()).trimmed();
    for (const char* r : rahasia)
        if (k.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// "scheme://[userinfo@]host.../path?query#fragment": the user information is
// whatever stands before the last '@' ahead of the query, so that a password
// holding an unencoded '/' or '@' does not show either.
QString url_tanpa_kredensial(const QString& s, qsizetype awal) {
    qsizetype akhir_depan = s.size();
    for (qsizetype i = awal; i < s.size(); ++i)
        if (s[i] == QLatin1Char('?') || s[i] == QLatin1Char('#')) {
            akhir_depan = i;
            break;
        }
    QString depan = s.mid(awal, akhir_depan - awal);
    const qsizetype at = depan.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) depan.remove(0, at + 1);

    QString belakang = s.mid(akhir_depan);
    if (belakang.startsWith(QLatin1Char('?'))) {
        const qsizetype pagar = belakang.indexOf(QLatin1Char('#'));
        const QString query = belakang.mid(1, (pagar < 0 ? belakang.size() : pagar) - 1);
        const QString fragmen = pagar < 0 ? QString() : belakang.mid(pagar);
        QStringList tetap;
        for (const QString& p : query.split(QLatin1Char('&'), Qt::SkipEmptyParts))
            if (!kunci_rahasia(p.left(p.indexOf(QLatin1Char('='))))) tetap << p;
        belakang = (tetap.isEmpty() ? QString() : QStringLiteral("?") + tetap.join(QLatin1Char('&'))) + fragmen;
    }
    return s.left(awal) + depan + belakang;
}

// libpq's keyword form: "host=h dbname='my db' password=secret", a value
// quoted with single quotes or bare up to the next blank, a backslash
// escaping the next character. What cannot be read as a pair is left out.
QString kata_kunci_tanpa_kredensial(const QString& s) {
    QStringList tetap;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && s[i].isSpace()) ++i;
        if (i >= n) break;
        const qsizetype mulai = i;
        while (i < n && s[i] != QLatin1Char('=') && !s[i].isSpace()) ++i;
        const QString kunci = s.mid(mulai, i - mulai);
        while (i < n && s[i].isSpace()) ++i;
        if (i >= n || s[i] != QLatin1Char('=')) break;
        ++i;
        while (i < n && s[i].isSpace()) ++i;
        if (i < n && s[i] == QLatin1Char('\'')) {
            ++i;
            while (i < n && s[i] != QLatin1Char('\'')) i += s[i] == QLatin1Char('\\') ? 2 : 1;
            i = std::min(i + 1, n);
        } else {
            while (i < n && !s[i].isSpace()) i += s[i] == QLatin1Char('\\') ? 2 : 1;
            i = std::min(i, n);
        }
        if (!kunci_rahasia(kunci)) tetap << s.mid(mulai, i - mulai);
    }
    return tetap.join(QLatin1Char(' '));
}

}  // namespace

QString tanpa_kredensial(const QString& lokasi) {
    static const QRegularExpression skema(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9+.-]*://"));
    static const QRegularExpression kata_kunci(QStringLiteral("^\\s*[A-Za-z_]+\\s*="));
    const QRegularExpressionMatch m = skema.match(lokasi);
    if (m.hasMatch()) return url_tanpa_kredensial(lokasi, m.capturedEnd());
    if (kata_kunci.match(lokasi).hasMatch()) return kata_kunci_tanpa_kredensial(lokasi);
    return lokasi;
}

}  // namespace db
