// The application core's forms in the form registry.
#include "core/splash.h"
#include "ui/forms.h"

namespace core {

void daftar_forms() {}

}  // namespace core
