// The next bill of the loans (`pelanggan.tbunga`, `bunga2`, `angsuran`),
// recomputed for every active flat, annuity, effective and no-interest loan
// that still owes something, before the loan bill lists print it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace reports {

struct HasilTagihan {
    int diperbarui = 0;
    QStringList dilewati;  // loans the rules cannot bill (no term, annuity at rate 0), by code
};

// Reads the loans and writes their bills in one transaction under the save
// lock: a failure leaves every loan as it was; a lock held elsewhere refuses
// with its four lines (core::UserError). 'genap' in `pembulatan` raises the
// instalments to whole hundreds; anything else leaves them exact. A loan the
// rules cannot bill keeps its old bill and is named in the result. A missing
// 'pm' setting counts as 0. `langkah(done, total)` follows the loans written.
HasilTagihan perbarui_tagihan(db::Connection& conn, const QString& pembulatan,
                              const std::function<void(int done, int total)>& langkah = {});

// "... tidak dihitung ..." with the codes of the loans left out.
QString pesan_tagihan_dilewati(const QStringList& kode);

}  // namespace reports
