// What the interest runs on savings (the monthly savings interest, the daily
// time-deposit interest) share in their headers: the tax settings each reads
// under its own keys, and what a run reports back to its window.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace savings {

// A tax set: 'pajak', 'potpajak', 'nilpajak', 'namapajak', 'noperpajak',
// 'naperpajak', each key ending in `akhiran` ("" for savings, "2" for time
// deposits), read afresh.
struct SetelanPajak {
    bool pajak = false;
    double potpajak = 0, nilpajak = 0;
    QString namapajak, noperpajak, naperpajak;

    // The tax on an interest strictly above the tax-free amount, unrounded.
    double pajak_dari(double bunga) const { return pajak && bunga > potpajak ? bunga * nilpajak / 100.0 : 0.0; }
};
SetelanPajak baca_setelan_pajak(db::Connection& conn, const char* akhiran);

struct HasilJasa {
    bool dijalankan = false;  // false: a second run in the guard's period was declined
    int kartu = 0;            // card lines written
    double bunga = 0, pajak = 0;
    QString nomor_jurnal;
};

}  // namespace savings
