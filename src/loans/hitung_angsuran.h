// The computation of "Tampilkan" in the instalment payment windows: this
// period's interest part, principal part and instalment of the method's loans,
// stored in their rows (`tbunga`, `bunga2`, `angsuran`) for the list, the
// recap and the run. The rules per method are loans/angsuran.h's.
#pragma once

#include "loans/angsuran.h"
#include "loans/saring_batch.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace loans {

struct HasilHitungAngsuran {
    int dipilih = 0;       // loans of the selection, the skipped ones included
    int dihitung = 0;      // loans of the method given their instalment
    QStringList dilewati;  // codes of the loans the rules cannot compute, in code order
};

// The one message naming the skipped loans.
QString pesan_dilewati(const QStringList& kode);

// Two passes in one transaction under the save lock:
//  1. the selection of the criteria `k` (kriteria_angsuran), in code order:
//     the interest part, computed again when `acuan_bunga` is "tidak" and
//     kept otherwise (a no-interest loan: 0 always), and the tick `status4`
//     cleared to 'n' (a no-interest loan keeps its tick);
//  2. every active loan of the method owing at least 1, within the criteria
//     or not: the principal part from the interest part the row now holds,
//     and the instalment, their sum unrounded.
// `pm` (the minimum balance for interest) is read once; without the setting
// it is 0. A loan whose terms give no value (no term; an annuity at rate 0)
// is left as it is in both passes and named in the result. `kemajuan(done,
// total)` after each loan of the first pass. `lalu` runs last, inside the
// same transaction and lock: what must see the computed rows or nothing.
// Refuses a posting date outside the transaction dates, an empty selection
// with " Belum ada data peminjam !" and a save lock taken elsewhere with its
// four lines; nothing is written then, nor after any failure.
HasilHitungAngsuran hitung_angsuran(db::Connection& conn, loans::Metode metode, const loans::KriteriaBatch& k,
                                    const QString& acuan_bunga,
                                    const std::function<void(int, int)>& kemajuan = {},
                                    const std::function<void(db::Connection&)>& lalu = {});

}  // namespace loans
