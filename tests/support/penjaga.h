// While alive, the form registry opens forms without the rights guard: for a
// test that registers stand-in forms under names the rights map does not know
// (which the guard refuses to everyone).
#pragma once

#include "ui/forms.h"

namespace test {

class TanpaPenjaga {
public:
    TanpaPenjaga() : lama_(ui::forms().setGuard({})) {}
    ~TanpaPenjaga() { ui::forms().setGuard(std::move(lama_)); }
    TanpaPenjaga(const TanpaPenjaga&) = delete;
    TanpaPenjaga& operator=(const TanpaPenjaga&) = delete;

private:
    ui::FormRegistry::Guard lama_;
};

}  // namespace test
