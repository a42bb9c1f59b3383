// The arrears of the active loans as of today, on `tungflat` ("Laporan
// Tunggakkan Flat (Cash Basis)"): what each loan's own terms say should be
// left of its principal and paid of its interest by now, beside what is. One
// builder serves the five lists: every active loan (d14), one sector (d19),
// one account officer, one sector or both (d16), and the loans registered on
// a day of the month, all of them (d15) or one officer's (d20). Each list
// replaces only the current user's scratch rows, in one transaction, so two
// workstations never spoil each other's list.
#pragma once

#include "ledger/report/registry.h"
#include "reports/kode_laporan.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace reports {

// The terms of one loan the arrears are figured from (`pelanggan`).
struct PinjamanTunggakan {
    QString keterangan;  // interest method: 'f', 'rc', 'mn', 'an'; anything else has no interest
    QString periode;     // 'b' monthly; anything else weekly
    QDate tgl_registrasi;
    double batas_kredit = 0;  // P
    double bunga = 0;         // r, percent per period
    double waktu = 0;         // n, the term in periods
};

// e: the periods elapsed (months as month boundaries crossed, whole weeks),
// never more than the term; negative for a loan registered after today, the
// weeks then rounded toward zero. pe: the principal that should still be
// outstanding, never below 0. ie: the interest that should have been paid by
// the loan's schedule; a revolving line has none (what its runs billed is
// what it owes), so its ie is 0 and its arrears are the billed interest unpaid.
struct AngkaTunggakan {
    double e = 0, pe = 0, ie = 0;
};
AngkaTunggakan angka_tunggakan(const PinjamanTunggakan& p, const QDate& hari_ini);

// Which loans a list takes. An officer and a sector are matched as given
// (bound values); a billing day keeps the loans registered on that day of the
// month. A loan is listed when it is behind on interest or on principal: its
// interest in arrears (c5) or its principal in arrears (n5), the latter in
// whole rupiah, above 0 on a billing-day list, else above 1.
struct PilihanTunggakan {
    QString kode = QStringLiteral("d14");  // d14, d15, d16, d19, d20: the page header's labels
    std::optional<QString> avalis, sektor;
    std::optional<int> hari;
};

// The parameters the report's forms hand over: `kode`; d19 and d20 their
// list's text under kPilihan (laporan7.h); d15 and d20 the picked date under
// `dari` (ISO); d16 `avalis` and `sektor`, each only while its box is ticked.
inline constexpr const char* kKodeTunggakan = "kode";
inline constexpr const char* kAvalisTunggakan = "avalis";
inline constexpr const char* kSektorTunggakan = "sektor";
PilihanTunggakan pilihan_tunggakan(const ledger::report::Parameter& p);

// Deletes the user's scratch rows, writes one arrears row per loan taken and
// numbers the listed rows 1, 2, 3 ... into T5; returns the listed rows. With
// no loan to take (billing-day lists aside) it refuses with " Tidak ada data"
// before anything changes. `langkah(done, total)` counts the rows deleted and
// the loans written. Run it inside the caller's transaction.
ledger::report::Data tulis_tunggakan(db::Connection& conn, const PilihanTunggakan& pilihan, const QDate& hari_ini,
                                     const std::function<void(int done, int total)>& langkah = {});

// `tungflat` over the list, its header labels set for the list's code.
ledger::report::Laporan laporan_tunggakan(db::Connection& conn, const ledger::report::Parameter& p,
                                          const std::function<void(int done, int total)>& langkah = {});

void daftar_laporan_tunggakan();

// d14: every active loan, with the browser's progress bar.
std::optional<ledger::report::Laporan> hitung_tunggakan(Konteks& k);

}  // namespace reports
