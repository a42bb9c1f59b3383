/*
 * Keeps one login state per process; resetting assigns a fresh Session, so references from sesi()
 * stay valid.
 */
#include "core/session.h"

namespace core {

namespace {
Session current;
}

Session& sesi() { return current; }
void reset_sesi() { current = Session{}; }

}  // namespace core
