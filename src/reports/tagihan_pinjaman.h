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

#include "ledger/report/registry.h"

namespace reports {

// `Pinjang1` ("Detail Tagihan Pinjaman", every loan) and `Pinjang2` ("Daftar
// Tagihan Pinjaman Per Sektor", the loans of the sector under kPilihan): every
// loan owing more than 0.1, whatever its method or status, with the bill it
// holds, by member number, name and code, grouped per member. The title
// carries " (Pembulatan)" when the rounding answer under kQuestion is 'genap'.
ledger::report::Layout layout_Pinjang(bool per_sektor);
ledger::report::Data data_Pinjang(db::Connection& conn, const ledger::report::Parameter& p, bool per_sektor);
QString judul_tagihan_pinjaman(const QString& pembulatan);

void daftar_laporan_tagihan_pinjaman();

}  // namespace reports

#include "reports/kode_laporan.h"

namespace reports {

// e8 and e9: the bill update with the browser's bar, the loans it skipped named
// in one message; e8 then builds `Pinjang1` (e9's form builds `Pinjang2`).
std::optional<ledger::report::Laporan> tampil_tagihan_pinjaman(Konteks& k);
std::optional<ledger::report::Laporan> update_tagihan(Konteks& k);

}  // namespace reports
