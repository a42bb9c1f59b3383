// Tables of the application core.
#include "core/module.h"
#include "core/hakakses.h"
#include "core/simpan.h"
#include "core/userforms.h"
#include "core/users.h"

#include "db/connection.h"
#include "db/schema.h"

namespace core {

using db::Type;

namespace {

void daftar_tabel(db::Schema& s) {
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

void daftar_forms();  // forms.cpp

void daftar_modul(db::Schema& s) {
    daftar_tabel(s);
    daftar_tabel_status(s);
    s.seed([](db::Connection& c) {
        tambah_user_baris(c, QString::fromLatin1(kUserPertama), QString::fromLatin1(kIdPertama),
                          QString::fromLatin1(kPasswordPertama), flag_semua());
    });
    s.sample([](db::Connection& c) {
        c.execute(QStringLiteral("UPDATE perusahaan SET nama = ?, alamat = ?, telepon = ?, email = ?"),
                  {QStringLiteral("KSP Sejahtera Bersama"), QStringLiteral("Jl. Merdeka No. 10, Bandung"),
                   QStringLiteral("(022) 4201234"), QStringLiteral("No. 518/BH/KDK.10/2003")});
        const std::pair<const char*, const char*> names[] = {
            {"Ketua", "H. Ahmad Suryana"}, {"Sekertaris", "Dewi Lestari"}, {"Bendahara", "Bambang Wijaya"},
            {"Manager", "Rina Marlina"},   {"Jurubuku", "Agus Setiawan"},  {"Kasir", "Siti Nurhaliza"}};
        for (const auto& [jabatan, nama] : names)
            c.execute(QStringLiteral("UPDATE pengurus SET nama = ? WHERE Jabatan = ?"),
                      {QString::fromUtf8(nama), QString::fromLatin1(jabatan)});
    });
    daftar_forms();
    daftar_menu(s);
    daftar_forms_user();
}

}  // namespace core
