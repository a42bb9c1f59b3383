/*
 * Compares the shipped secrets with what is in force, cuts the result down to what one user may
 * hear, and words it for the login. The steps pass a RahasiaBawaan along: periksa_rahasia_bawaan
 * fills it, rahasia_untuk copies only the permitted flags, and pesan_rahasia_bawaan turns the
 * flags it is given into text without asking about rights, so the filter has to come before it.
 */
#include "core/rahasia.h"

#include "core/database.h"
#include "core/menumap.h"
#include "core/module.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/useradmin.h"
#include "core/users.h"
#include "db/connection.h"

#include <QStringList>

namespace core {

RahasiaBawaan periksa_rahasia_bawaan(db::Connection& conn) {
    RahasiaBawaan r;
    const QVariant admin = conn.scalar(QStringLiteral("SELECT Password FROM user1 WHERE \"user\" = ? ORDER BY id LIMIT 1"),
                                       {QString::fromLatin1(kUserPertama)});
    // Without an ADMIN row the value is invalid and the flag stays false.
    r.admin = admin.isValid() && cek_password(admin.toString(), QString::fromLatin1(kPasswordPertama));
    r.database = password_database() == QLatin1String(kPasswordDatabaseBawaan);
    // A database without the row gets the shipped password with it.
    r.persetujuan = !setelan(conn, QStringLiteral("Password")) ||
                    cek_password_manager(conn, QString::fromLatin1(kPasswordManagerBawaan));
    // The order of the two tests keeps this check from writing: cek_password_hapus stores the
    // shipped password when the row is missing, and here it is called only when the row exists.
    r.hapus_jurnal = !setelan(conn, QStringLiteral("hapusjurnal")) ||
                     cek_password_hapus(conn, QString::fromLatin1(kPasswordHapusBawaan));
    return r;
}

// Starts with every flag off and only copies flags set in `r`. With admin and persetujuan set, a
// user who may open "Tambahan" but not "ganti" gets persetujuan alone.
RahasiaBawaan rahasia_untuk(db::Connection& conn, const RahasiaBawaan& r, const Session& s) {
    RahasiaBawaan boleh;
    if (r.admin) {
        const QString flag_admin = conn.scalar(QStringLiteral("SELECT Flag FROM user1 WHERE \"user\" = ? ORDER BY id LIMIT 1"),
                                               {QString::fromLatin1(kUserPertama)})
                                       .toString();
        // hak_lebih gives 0 when the user lacks none of the rights in the second string.
        boleh.admin = boleh_buka(s, QStringLiteral("ganti")) && hak_lebih(s.flag, flag_admin) == 0;
    }
    boleh.database = r.database && hak_lebih(s.flag, flag_semua()) == 0;
    const bool setup = boleh_buka(s, QStringLiteral("Tambahan"));
    boleh.persetujuan = r.persetujuan && setup;
    boleh.hapus_jurnal = r.hapus_jurnal && setup;
    return boleh;
}

QString pesan_rahasia_bawaan(const RahasiaBawaan& r, bool server) {
    QStringList baris;
    if (r.admin)
        baris << QStringLiteral("- User ADMIN masih memakai password bawaan. Ganti di menu User / Password > Edit "
                                "Password.");
    if (r.database)
        baris << (server ? QStringLiteral("- Password user server database masih password bawaan. Ganti di server, "
                                          "lalu isi Database/Password di ksp.ini setiap komputer.")
                         : QStringLiteral("- File database masih terkunci dengan password bawaan: siapa pun yang "
                                          "memegang salinannya dapat membuka dan mengubah isinya. Isi "
                                          "Database/Password di ksp.ini setiap komputer, lalu kunci ulang file ini "
                                          "dengan ksp_makedb --rekey."));
    if (r.persetujuan)
        baris << QStringLiteral("- Password konfirmasi (persetujuan manager) masih bawaan. Ganti di menu Setup > "
                                "Setup Properties.");
    if (r.hapus_jurnal)
        baris << QStringLiteral("- Password Hapus Jurnal masih bawaan. Ganti di menu Setup > Setup Properties.");
    // An empty text tells the caller there is nothing to warn about.
    if (baris.isEmpty()) return {};
    return QStringLiteral("Password bawaan program masih dipakai :\n") + baris.join(QLatin1Char('\n')) +
           QStringLiteral("\nSegera ganti sebelum data dipakai sungguhan !");
}

}  // namespace core
