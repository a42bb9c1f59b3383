#include "reports/langkah.h"

#include <utility>

namespace reports {

namespace {

// Reports are built on the one user-interface thread.
Langkah& sekarang() {
    static Langkah f;
    return f;
}

}  // namespace

PasangLangkah::PasangLangkah(Langkah f) : sebelum_(std::exchange(sekarang(), std::move(f))) {}

PasangLangkah::~PasangLangkah() { sekarang() = std::move(sebelum_); }

bool ada_langkah() { return bool(sekarang()); }

void langkah_laporan(int done, int total) {
    if (const Langkah& f = sekarang()) f(done, total);
}

}  // namespace reports
