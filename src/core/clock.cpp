/*
 * Gives the time from a fixed value or the system, or from the database server where the engine
 * reports one.
 */
#include "core/clock.h"

#include "db/connection.h"

namespace core {

namespace {
QDateTime fixed;

JamServer& jam_server() {
    static JamServer j;
    return j;
}
}  // namespace

QDateTime sekarang() { return fixed.isValid() ? fixed : QDateTime::currentDateTime(); }

void set_jam(const QDateTime& t) { fixed = t; }

QDateTime sekarang_bersama(db::Connection& conn) {
    const std::optional<qint64> ms = conn.engine().serverMsecs();
    if (!ms) return sekarang();
    // The function set by set_jam_server is asked only once the engine has reported a time.
    return jam_server() ? jam_server()() : QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

JamServer set_jam_server(JamServer jam) {
    std::swap(jam, jam_server());
    return jam;
}

}  // namespace core
