// A database address shown or kept without the credentials it may carry.
#include "db/alamat.h"

#include <gtest/gtest.h>

namespace alamat_test {
namespace {

TEST(TanpaKredensial, UserAndPasswordLeaveEveryFormOfAddressAndNothingElseChanges) {
    const struct {
        const char* lokasi;
        const char* tampil;
    } kasus[] = {
        {"postgresql://ksp:rahasia@10.0.0.5:5432/kop", "postgresql://10.0.0.5:5432/kop"},
        {"postgresql://ksp@db.kop.local/kop", "postgresql://db.kop.local/kop"},
        {"postgres://ksp:r%40h%2Fsia@h1:5432,h2:5433/kop", "postgres://h1:5432,h2:5433/kop"},
        // A password with an unencoded '@' or '/' shows none of itself.
        {"postgresql://ksp:ra@h/sia@host/kop", "postgresql://host/kop"},
        {"postgresql://host/kop?password=rahasia", "postgresql://host/kop"},
        {"postgresql://host/kop?sslmode=require&Password=rahasia&user=ksp&connect_timeout=5",
         "postgresql://host/kop?sslmode=require&connect_timeout=5"},
        {"POSTGRESQL://u:p@host/kop?pass%77ord=x#bagian", "POSTGRESQL://host/kop#bagian"},
        {"postgresql://host/kop?application_name=user", "postgresql://host/kop?application_name=user"},
        {"host=10.0.0.5 dbname=kop user=ksp password=rahasia", "host=10.0.0.5 dbname=kop"},
        {"host = h  password = 'ra ha\\'sia' dbname='kop a'", "host = h dbname='kop a'"},
        {"/data/kop/data dormak.db", "/data/kop/data dormak.db"},
        {"C:\\Data\\kop@kantor.db", "C:\\Data\\kop@kantor.db"},
        {"", ""},
    };
    for (const auto& k : kasus) EXPECT_EQ(db::tanpa_kredensial(QString::fromUtf8(k.lokasi)), k.tampil) << k.lokasi;
}

// Beside the password itself: the password of the client's key, the key and
// the files a password or key is kept in, in either form of address.
TEST(TanpaKredensial, EveryParameterThatCarriesOrNamesASecretLeavesToo) {
    const struct {
        const char* lokasi;
        const char* tampil;
    } kasus[] = {
        {"postgresql://host/kop?sslmode=verify-full&sslpassword=rahasia&sslkey=/home/k/.pg/kunci.key"
         "&sslcert=/home/k/.pg/k.crt",
         "postgresql://host/kop?sslmode=verify-full&sslcert=/home/k/.pg/k.crt"},
        {"postgresql://host/kop?passfile=/home/k/.pgpass&SSLPassword=x&ssl%6Bey=k.key&connect_timeout=5",
         "postgresql://host/kop?connect_timeout=5"},
        {"postgresql://host/kop?servicefile=/etc/k/pg_service.conf&sslkeylogfile=/tmp/tls.log"
         "&oauth_client_secret=s3&service=kop",
         "postgresql://host/kop?service=kop"},
        {"host=h sslpassword='ra ha' sslkey=/k/kunci.key passfile=/k/.pgpass dbname=kop sslrootcert=/k/ca.crt",
         "host=h dbname=kop sslrootcert=/k/ca.crt"},
        {"host=h servicefile=/k/pg_service.conf sslkeylogfile=/k/tls.log oauth_client_secret=s3 dbname=kop",
         "host=h dbname=kop"},
    };
    for (const auto& k : kasus) EXPECT_EQ(db::tanpa_kredensial(QString::fromUtf8(k.lokasi)), k.tampil) << k.lokasi;
}

}  // namespace
}  // namespace alamat_test
