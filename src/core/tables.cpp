// The tables of the application core.
#include "core/tables.h"

#include "core/jenistran.h"
#include "core/kartu.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "core/users.h"
#include "db/connection.h"
#include "db/schema.h"

namespace core {

namespace {

void daftar_tabel_inti(db::Schema& s) {
    using db::Type;
    s.add({QStringLiteral("user1"),
           {{"user", Type::Key}, {"user_id", Type::Key}, {"Password", Type::Text}, {"Flag", Type::Text},
            {"kelompok", Type::Key, "'a'"}},
           {{"user1_user", {"user"}, true}, {"user1_user_id", {"user_id"}, true}}});

    db::Table hitung{QStringLiteral("hitung"), {{"user_id", Type::Key}}, {{"hitung_user_id", {"user_id"}, true}}};
    for (const char* c : {"GL", "PN", "RN", "KM", "BM", "PY", "ry", "GM", "SR", "SO", "pp", "PR", "PT", "CT", "st", "PO"})
        hitung.columns.push_back({QString::fromLatin1(c), Type::Integer, QStringLiteral("0")});
    s.add(hitung);

    s.add({QStringLiteral("perusahaan"),
           {{"kode", Type::Key}, {"nama", Type::Text}, {"alamat", Type::Text}, {"telepon", Type::Text},
            {"fax", Type::Text}, {"email", Type::Text}},
           {}});
    // The wrong tries at the boxes that guard one password of the whole
    // cooperative (coba_sandi): one row per box, which nothing else writes.
    s.add({QStringLiteral("jeda_sandi"),
           {{"kotak", Type::Key}, {"salah", Type::Integer, QStringLiteral("0")}, {"sampai", Type::Text}},
           {{"jeda_sandi_kotak", {"kotak"}, true}}});
    const auto kotak_sandi = [](db::Connection& c) {
        for (KotakSandi k : kSemuaKotakSandi)
            if (!c.query(QStringLiteral("SELECT 1 FROM jeda_sandi WHERE kotak = ?"), {nama_kotak(k)}).next())
                c.execute(QStringLiteral("INSERT INTO jeda_sandi (kotak, salah) VALUES (?, 0)"), {nama_kotak(k)});
    };
    s.seed(kotak_sandi);
    // Databases made while the counts lived in the program's memory.
    s.upgrade(531, kotak_sandi);

    s.add({QStringLiteral("pengurus"),
           {{"Jabatan", Type::Key}, {"nama", Type::Text}, {"alamat", Type::Text}},
           {{"pengurus_jabatan", {"Jabatan"}, true}}});
}

}  // namespace

void daftar_tabel(db::Schema& s) {
    daftar_tabel_inti(s);
    daftar_tabel_status(s);
    daftar_tabel_setelan(s);
    daftar_tabel_jenistran(s);
    daftar_tabel_kartu(s);
}

}  // namespace core
