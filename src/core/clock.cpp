#include "core/clock.h"

namespace core {

namespace {
QDateTime fixed;
}

QDateTime sekarang() { return fixed.isValid() ? fixed : QDateTime::currentDateTime(); }

void set_jam(const QDateTime& t) { fixed = t; }

}  // namespace core
