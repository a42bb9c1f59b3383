// The application core's forms in the form registry.
#include "core/splash.h"
#include "ui/forms.h"

namespace core {

void daftar_form_perusahaan();  // perusahaan.cpp
void daftar_form_pengurus();    // pengurus.cpp

void daftar_forms() {
    daftar_form_perusahaan();
    daftar_form_pengurus();
}

}  // namespace core
