// The application core's forms in the form registry.
#include "core/splash.h"
#include "ui/forms.h"

namespace core {

void daftar_form_perusahaan();  // perusahaan.cpp
void daftar_form_pengurus();    // pengurus.cpp
void daftar_form_tambahan();    // tambahan.cpp
void daftar_form_sandi();       // sandi.cpp
void daftar_form_editposting(); // editposting.cpp

void daftar_forms() {
    daftar_form_perusahaan();
    daftar_form_pengurus();
    daftar_form_tambahan();
    daftar_form_sandi();
    daftar_form_editposting();
}

}  // namespace core
