// The progress bar of the window a report is built from (the browser's or the
// sector form's `P1`). A builder that writes its rows one by one tells it how
// far it is through langkah_laporan; the window sets where that goes for the
// length of one build:
//
//   PasangLangkah l([this](int done, int total) { P1->setRange(0, total); P1->setValue(done); });
//   buat_laporan(...);
#pragma once

#include <functional>

namespace reports {

using Langkah = std::function<void(int done, int total)>;

// While alive, langkah_laporan reaches `f`; the one set before comes back
// after it.
class PasangLangkah {
public:
    explicit PasangLangkah(Langkah f);
    ~PasangLangkah();
    PasangLangkah(const PasangLangkah&) = delete;
    PasangLangkah& operator=(const PasangLangkah&) = delete;

private:
    Langkah sebelum_;
};

// Whether a window follows the build: a builder counts its rows only then.
bool ada_langkah();
void langkah_laporan(int done, int total);

}  // namespace reports
