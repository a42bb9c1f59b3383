// Registers the application core: its tables, the rows every new database
// brings, the sample rows and the forms.
#include "core/module.h"

#include "core/databasebaru.h"
#include "core/setup/database_form.h"
#include "core/setup/databasebaru_form.h"
#include "core/setup/optimasi2_form.h"
#include "core/setup/setup2_form.h"
#include "core/tables.h"
#include "core/tambahan.h"
#include "core/users.h"
#include "db/connection.h"
#include "db/schema.h"
#include "ui/forms.h"

namespace core {

// The seed and sample bodies are lambdas that capture nothing. They work only on the connection
// they are handed, so nothing here touches a database while registering.
void daftar_modul(db::Schema& s) {
    daftar_tabel(s);
    daftar_tabel_databasebaru(s);
    daftar_seed_setup(s);
    s.seed([](db::Connection& c) {
        tambah_user_baris(c, QString::fromLatin1(kUserPertama), QString::fromLatin1(kIdPertama),
                          QString::fromLatin1(kPasswordPertama), flag_semua());
    });
    // The sample only updates rows and ignores the row counts, so it fills in what is already
    // there: a missing row stays missing and raises no error. The first statement has no WHERE and
    // reaches every row of `perusahaan`; its email column takes the legal registration number,
    // because that column holds the "Badan Hukum".
    s.sample([](db::Connection& c) {
        c.execute(QStringLiteral("UPDATE perusahaan SET nama = ?, alamat = ?, telepon = ?, email = ?"),
                  {QStringLiteral("KSP Sejahtera Bersama"), QStringLiteral("Jl. Merdeka No. 10, Bandung"),
                   QStringLiteral("(022) 4201234"), QStringLiteral("No. 518/BH/KDK.10/2003")});
        // The keys are the stored `Jabatan` values, so the bookkeeper is "Jurubuku" and not the
        // caption "Juru Buku". Addresses are left as they were.
        const std::pair<const char*, const char*> names[] = {
            {"Ketua", "H. Ahmad Suryana"}, {"Sekertaris", "Dewi Lestari"}, {"Bendahara", "Bambang Wijaya"},
            {"Manager", "Rina Marlina"},   {"Jurubuku", "Agus Setiawan"},  {"Kasir", "Siti Nurhaliza"}};
        for (const auto& [jabatan, nama] : names)
            c.execute(QStringLiteral("UPDATE pengurus SET nama = ? WHERE Jabatan = ?"),
                      {QString::fromUtf8(nama), QString::fromLatin1(jabatan)});
        // The tax payable accounts of the sample's chart, which the interest
        // runs name even while their tax is off.
        const std::pair<const char*, const char*> pajak[] = {{"noperpajak", "02.1202"},
                                                             {"naperpajak", "Utang Pajak Bunga Simpanan"},
                                                             {"noperpajak2", "02.1203"},
                                                             {"naperpajak2", "Utang Pajak Bunga Simpanan Berjangka"}};
        // An account takes two rows of `tambahan2`, one for its number and one for its name:
        // noperpajak gets 02.1202 and naperpajak the matching name.
        for (const auto& [kode, isi] : pajak)
            c.execute(QStringLiteral("UPDATE tambahan2 SET nilai2 = ? WHERE kode = ?"),
                      {QString::fromUtf8(isi), QString::fromLatin1(kode)});
    });
    daftar_forms();
    // These names must agree with the menu map, since boleh_buka refuses a form the map does not
    // name.
    ui::forms().add(QStringLiteral("database"), [] { return new database; });
    ui::forms().add(QStringLiteral("Optimasi2"), [] { return new Optimasi2; });
    ui::forms().add(QStringLiteral("databasebaru"), [] { return new databasebaru; });
    ui::forms().add(QStringLiteral("jenisusaha"), [] { return new jenisusaha; });
    ui::forms().add(QStringLiteral("SETUP2"), [] { return new SETUP2; });
}

}  // namespace core
