// The tables of the application core.
#include "core/tables.h"

#include "core/jenistran.h"
#include "core/kartu.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "db/schema.h"

namespace core {

using db::Type;

namespace {

void daftar_tabel_inti(db::Schema& s) {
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
