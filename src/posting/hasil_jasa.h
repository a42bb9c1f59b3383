// What an interest run on savings reports back to its window.
#pragma once

#include <QString>

namespace posting {

struct HasilJasa {
    bool dijalankan = false;  // false: a second run in the guard's period was declined
    int kartu = 0;            // card lines written
    double bunga = 0, pajak = 0;
    QString nomor_jurnal;
};

}  // namespace posting
