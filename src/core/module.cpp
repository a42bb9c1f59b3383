// Registers the application core: its tables, the rows every new database
// brings, the sample rows and the forms.
#include "core/module.h"

#include "core/databasebaru.h"
#include "core/setup/database_form.h"
#include "core/setup/databasebaru_form.h"
#include "core/setup/optimasi2_form.h"
#include "core/setup/setup2_form.h"
#include "core/tables.h"
#include "core/users.h"
#include "db/connection.h"
#include "db/schema.h"
#include "ui/forms.h"

namespace core {

void daftar_modul(db::Schema& s) {
    daftar_tabel(s);
    daftar_tabel_databasebaru(s);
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
    ui::forms().add(QStringLiteral("database"), [] { return new database; });
    ui::forms().add(QStringLiteral("Optimasi2"), [] { return new Optimasi2; });
    ui::forms().add(QStringLiteral("databasebaru"), [] { return new databasebaru; });
    ui::forms().add(QStringLiteral("jenisusaha"), [] { return new jenisusaha; });
    ui::forms().add(QStringLiteral("SETUP2"), [] { return new SETUP2; });
}

}  // namespace core
