/*
 * Moves checklist steps from 'b' to 's' and clears Check2, the session flag without which closing
 * the savings register changes nothing.
 */
#include "core/ceksetup.h"

#include "core/session.h"
#include "db/connection.h"

namespace core {

void tandai_setup_selesai(db::Connection& conn) {
    // Databases made before the checklist existed have no rows: nothing to mark.
    conn.execute(QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE Status = 'b'"));
    sesi().Check2 = false;
}

void tandai_langkah_setup(db::Connection& conn, const QString& nama) {
    conn.execute(QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE nama = ?"), {nama});
}

bool tutup_setup_penabung(db::Connection& conn) {
    if (!sesi().Check2) return false;
    const QString pemasok =
        conn.scalar(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'pemasok'")).toString().trimmed();
    // Any status but 's' or 'S' takes the sweep, which clears Check2 itself.
    if (pemasok.compare(QLatin1String("s"), Qt::CaseInsensitive) != 0) {
        tandai_setup_selesai(conn);
        return false;
    }
    // Only this row is marked; unlike after the sweep, other steps still at 'b' stay there.
    tandai_langkah_setup(conn, QStringLiteral("setup"));
    sesi().Check2 = false;
    return true;
}

}  // namespace core
