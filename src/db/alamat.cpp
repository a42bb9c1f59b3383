#include "db/alamat.h"

#include <QRegularExpression>
#include <QStringList>

#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace db {

namespace {

// The connection parameters that carry a secret or name where one is kept:
// the user and password, the password of the client's key, the key itself,
// the password file, the service file (which may hold a password), the file
// the session's TLS keys are written to, and an OAuth client's secret.
bool kunci_rahasia(const QString& kunci) {
    static const char* const rahasia[] = {"user",    "password",    "sslpassword",  "sslkey",
                                          "passfile", "servicefile", "sslkeylogfile", "oauth_client_secret"};
    for (const char* r : rahasia)
        if (kunci == QLatin1String(r)) return true;
    return false;
}

struct Parameter {
    QString kunci, nilai;
};

// The parameters the client library reads from an address, in its own order
// and as it reads them (a '#' or '?' in a password is part of the password);
// none when it cannot read the address, which then connects nowhere either.
std::optional<std::vector<Parameter>> urai_alamat(const QString& alamat) {
    char* salah = nullptr;
    PQconninfoOption* opsi = PQconninfoParse(alamat.toUtf8().constData(), &salah);
    if (!opsi) {
        if (salah) PQfreemem(salah);
        return std::nullopt;
    }
    std::vector<Parameter> out;
    for (const PQconninfoOption* o = opsi; o->keyword; ++o)
        if (o->val) out.push_back({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    PQconninfoFree(opsi);
    return out;
}

QString persen(const QString& s, const QByteArray& biarkan = {}) {
    return QString::fromLatin1(s.toUtf8().toPercentEncoding(biarkan));
}

// The hosts of a URL, each with its port: an IPv6 address in brackets, a
// socket folder's '/' encoded. Ports that do not pair with the hosts (neither
// one each nor one for all) stay a parameter, as written.
QString otoritas_url(const QString& host, QString port, QStringList& parameter) {
    const QStringList hosts = host.split(QLatin1Char(','));
    QStringList ports = port.isEmpty() ? QStringList() : port.split(QLatin1Char(','));
    if (ports.size() == 1) ports = QStringList(hosts.size(), ports.front());
    if (!ports.isEmpty() && ports.size() != hosts.size()) {
        parameter.prepend(QStringLiteral("port=") + persen(port, ","));
        ports.clear();
    }
    QStringList out;
    for (qsizetype i = 0; i < hosts.size(); ++i) {
        const QString& h = hosts[i];
        QString s = h.contains(QLatin1Char(':')) ? QLatin1Char('[') + persen(h, ":") + QLatin1Char(']') : persen(h);
        if (!ports.isEmpty() && !ports[i].isEmpty()) s += QLatin1Char(':') + persen(ports[i]);
        out << s;
    }
    return out.join(QLatin1Char(','));
}

// "scheme://hosts/dbname?key=value&...", every value encoded so that the
// client library reads it back as it was.
QString url_dari(const QString& skema, const std::vector<Parameter>& semua) {
    QString host, port, dbname;
    QStringList parameter;
    for (const Parameter& p : semua) {
        if (p.kunci == QLatin1String("host")) host = p.nilai;
        else if (p.kunci == QLatin1String("port")) port = p.nilai;
        else if (p.kunci == QLatin1String("dbname")) dbname = p.nilai;
        else if (!kunci_rahasia(p.kunci)) parameter << p.kunci + QLatin1Char('=') + persen(p.nilai, "/:,");
    }
    QString out = skema + otoritas_url(host, port, parameter);
    if (!dbname.isEmpty()) out += QLatin1Char('/') + persen(dbname, "/:,");
    if (!parameter.isEmpty()) out += QLatin1Char('?') + parameter.join(QLatin1Char('&'));
    return out;
}

// "host=h port=5432 dbname='my db' ...": host, port and database first, the
// rest in the client library's order; a value with a blank, a quote or a
// backslash, or none at all, quoted.
QString kata_kunci_dari(const std::vector<Parameter>& semua) {
    static const QRegularExpression perlu_kutip(QStringLiteral("[\\s'\\\\]"));
    const auto tulis = [](const Parameter& p) {
        if (!p.nilai.isEmpty() && !p.nilai.contains(perlu_kutip)) return p.kunci + QLatin1Char('=') + p.nilai;
        QString v = p.nilai;
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        return p.kunci + QLatin1String("='") + v + QLatin1Char('\'');
    };
    QStringList depan, belakang;
    for (const char* k : {"host", "hostaddr", "port", "dbname"})
        for (const Parameter& p : semua)
            if (p.kunci == QLatin1String(k)) depan << tulis(p);
    for (const Parameter& p : semua)
        if (!kunci_rahasia(p.kunci) && !QStringList{"host", "hostaddr", "port", "dbname"}.contains(p.kunci))
            belakang << tulis(p);
    return (depan + belakang).join(QLatin1Char(' '));
}

}  // namespace

QString tanpa_kredensial(const QString& lokasi) {
    static const QRegularExpression skema(QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9+.-]*://)"));
    static const QRegularExpression kata_kunci(QStringLiteral("^\\s*[A-Za-z_]+\\s*="));
    if (const QRegularExpressionMatch m = skema.match(lokasi); m.hasMatch()) {
        // The scheme read without regard to case, as the program takes it.
        const QString s = lokasi.trimmed();
        const QString url = m.captured(1).toLower() + s.mid(m.captured(1).size());
        const auto p = urai_alamat(url);
        // What the library cannot read has no part anyone could tell from a
        // password: only its scheme shows.
        return p ? url_dari(m.captured(1), *p) : m.captured(1);
    }
    if (kata_kunci.match(lokasi).hasMatch()) {
        const auto p = urai_alamat(lokasi);
        return p ? kata_kunci_dari(*p) : QString();
    }
    return lokasi;
}

}  // namespace db
