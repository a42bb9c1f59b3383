// The error the logic throws for the user to read; see ui/error.h.
#pragma once

#include "ui/error.h"

namespace core {

using UserError = ui::UserError;
using ui::kPesanTakTerduga;

}  // namespace core
