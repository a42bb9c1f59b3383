/*
 * Sends each start through one process-wide replaceable function, and through Qt's detached start,
 * which does not wait for the program, while none is set.
 */
#include "core/proses.h"

#include <QProcess>

namespace core {

namespace {

Pemulai& pemulai() {
    static Pemulai p;
    return p;
}

}  // namespace

bool mulai_program(const QString& program, const QStringList& args) {
    if (pemulai()) return pemulai()(program, args);
    return QProcess::startDetached(program, args);
}

Pemulai set_pemulai(Pemulai p) {
    Pemulai lama = std::move(pemulai());
    pemulai() = std::move(p);
    return lama;
}

}  // namespace core
