/*
 * Keeps one replaceable counting function in a function-local static; setting another replaces it,
 * and an empty one counts as 0.
 */
#include "core/pengingat.h"

namespace core {

namespace {
HitungDepositoJatuh& penghitung() {
    static HitungDepositoJatuh h;
    return h;
}
}  // namespace

void set_hitung_deposito_jatuh(HitungDepositoJatuh hitung) { penghitung() = std::move(hitung); }

int deposito_jatuh(db::Connection& conn, const QDate& hari) { return penghitung() ? penghitung()(conn, hari) : 0; }

}  // namespace core
