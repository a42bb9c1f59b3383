// A database address shown or kept without the credentials it may carry.
#include "db/alamat.h"

#include <QMap>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace alamat_test {
namespace {

// What the client library reads from an address, its scheme taken in small
// letters as the program takes it; empty when it cannot read it.
QMap<QString, QString> dibaca(QString alamat) {
    if (alamat.startsWith(QLatin1String("POSTGRES"))) alamat = alamat.left(10).toLower() + alamat.mid(10);
    QMap<QString, QString> out;
    char* salah = nullptr;
    PQconninfoOption* opsi = PQconninfoParse(alamat.toUtf8().constData(), &salah);
    if (!opsi) {
        PQfreemem(salah);
        return out;
    }
    for (const PQconninfoOption* o = opsi; o->keyword; ++o)
        if (o->val) out.insert(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    PQconninfoFree(opsi);
    return out;
}

const char* const kRahasia[] = {"user",     "password",    "sslpassword",   "sslkey",
                                "passfile", "servicefile", "sslkeylogfile", "oauth_client_secret"};

struct Kasus {
    const char* lokasi;
    const char* tampil;
};

// Each address comes back as the library reads it, without its secrets:
// read again, it names the same server, database and settings.
void periksa(const Kasus& k) {
    SCOPED_TRACE(k.lokasi);
    const QString lokasi = QString::fromUtf8(k.lokasi);
    const QString tampil = db::tanpa_kredensial(lokasi);
    EXPECT_EQ(tampil, QString::fromUtf8(k.tampil));
    QMap<QString, QString> harap = dibaca(lokasi);
    if (harap.isEmpty()) return;
    for (const char* r : kRahasia) harap.remove(QString::fromLatin1(r));
    EXPECT_EQ(dibaca(tampil), harap);
}

TEST(TanpaKredensial, UserAndPasswordLeaveEveryFormOfAddressAndNothingElseChanges) {
    const Kasus kasus[] = {
        {"postgresql://ksp:rahasia@10.0.0.5:5432/kop", "postgresql://10.0.0.5:5432/kop"},
        {"postgresql://ksp@db.kop.local/kop", "postgresql://db.kop.local/kop"},
        {"postgres://ksp:r%40h%2Fsia@h1:5432,h2:5433/kop", "postgres://h1:5432,h2:5433/kop"},
        // The library reads the password up to the first '@': the rest names
        // the host and a database.
        {"postgresql://ksp:ra@h/sia@host/kop", "postgresql://h/sia%40host/kop"},
        {"postgresql://host/kop?password=rahasia", "postgresql://host/kop"},
        {"postgresql://host/kop?sslmode=require&password=rahasia&user=ksp&connect_timeout=5",
         "postgresql://host/kop?connect_timeout=5&sslmode=require"},
        // The scheme in capitals; the library reads a '#' as part of a value.
        {"POSTGRESQL://u:p@host/kop?pass%77ord=x#bagian", "POSTGRESQL://host/kop"},
        {"postgresql://host/kop?application_name=user", "postgresql://host/kop?application_name=user"},
        {"postgresql://[fe80::1]:5433/kop", "postgresql://[fe80::1]:5433/kop"},
        {"postgresql://%2Fvar%2Frun%2Fpg/k%20op?options=-c%20a%3Db", "postgresql://%2Fvar%2Frun%2Fpg/k%20op?options=-c%20a%3Db"},
        {"postgresql://h1,h2:5433/kop", "postgresql://h1,h2:5433/kop"},
        {"host=10.0.0.5 dbname=kop user=ksp password=rahasia", "host=10.0.0.5 dbname=kop"},
        {"host = h  password = 'ra ha\\'sia' dbname='kop a'", "host=h dbname='kop a'"},
        {"dbname=kop port=5433 host=h1,h2", "host=h1,h2 port=5433 dbname=kop"},
        {"/data/kop/data dormak.db", "/data/kop/data dormak.db"},
        {"C:\\Data\\kop@kantor.db", "C:\\Data\\kop@kantor.db"},
        {"", ""},
    };
    for (const auto& k : kasus) periksa(k);
}

// A '#' or '?' in a password is part of it for the library, which connects
// with it; so is a '#' in a database name, and the password after it is one.
TEST(TanpaKredensial, APasswordWithAHashOrAQuestionMarkLeavesToo) {
    const Kasus kasus[] = {
        {"postgresql://kasir:Rah#sia2024@10.1.2.3/unit_a", "postgresql://10.1.2.3/unit_a"},
        {"postgresql://kasir:Rah?sia2024@10.1.2.3/unit_a", "postgresql://10.1.2.3/unit_a"},
        {"postgresql://kasir@10.1.2.3/unit#a?password=Rahasia", "postgresql://10.1.2.3/unit%23a"},
        {"host=10.1.2.3 dbname=unit_a password=Rah#sia?2024", "host=10.1.2.3 dbname=unit_a"},
    };
    for (const auto& k : kasus) periksa(k);
    for (const auto& k : kasus) {
        const QString tampil = db::tanpa_kredensial(QString::fromUtf8(k.lokasi));
        for (const char* bagian : {"Rah", "sia", "kasir"}) EXPECT_FALSE(tampil.contains(bagian)) << k.lokasi;
    }
}

// Beside the password itself: the password of the client's key, the key and
// the files a password or key is kept in, in either form of address. What
// the library cannot read (a parameter it does not know, a key in capitals)
// shows no more than its scheme.
TEST(TanpaKredensial, EveryParameterThatCarriesOrNamesASecretLeavesToo) {
    const Kasus kasus[] = {
        {"postgresql://host/kop?sslmode=verify-full&sslpassword=rahasia&sslkey=/home/k/.pg/kunci.key"
         "&sslcert=/home/k/.pg/k.crt",
         "postgresql://host/kop?sslmode=verify-full&sslcert=/home/k/.pg/k.crt"},
        {"postgresql://host/kop?passfile=/home/k/.pgpass&ssl%6Bey=k.key&connect_timeout=5",
         "postgresql://host/kop?connect_timeout=5"},
        {"host=h sslpassword='ra ha' sslkey=/k/kunci.key passfile=/k/.pgpass dbname=kop sslrootcert=/k/ca.crt",
         "host=h dbname=kop sslrootcert=/k/ca.crt"},
        {"postgresql://u:rahasia@host/kop?Password=rahasia", "postgresql://"},
        {"postgresql://u:rahasia@host/kop?tidakada=1", "postgresql://"},
        {"host=h password=rahasia tidakada=1", ""},
    };
    for (const auto& k : kasus) periksa(k);
    // Known to newer client libraries only: gone either way.
    for (const char* lokasi : {"postgresql://host/kop?servicefile=/k/pg_service.conf&service=kop",
                               "postgresql://host/kop?sslkeylogfile=/k/tls.log&oauth_client_secret=s3&service=kop",
                               "host=h sslkeylogfile=/k/tls.log servicefile=/k/pg_service.conf oauth_client_secret=s3 "
                               "dbname=kop"}) {
        const QString tampil = db::tanpa_kredensial(QString::fromUtf8(lokasi));
        for (const char* rahasia : {"tls.log", "s3", "pg_service"})
            EXPECT_FALSE(tampil.contains(rahasia)) << tampil.toStdString();
    }
}

}  // namespace
}  // namespace alamat_test
