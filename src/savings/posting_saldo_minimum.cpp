/*
 * Copies `tabungan` into `batas_kredit` for the chosen accounts, as a run handed to
 * ledger::jalankan_run. The `ada` hook counts those accounts and refuses when there are none; the
 * run's body then updates them in one statement and reports its progress from that count.
 */
#include "savings/posting_saldo_minimum.h"

#include "core/error.h"
#include "core/tanggal_posting.h"
#include "db/connection.h"
#include "ledger/jalan_run.h"
#include "savings/bunga_simpanan.h"

namespace savings {

namespace {
// The count and the update share this condition; kNilai binds its two marks in order, `jenis` then
// `status2`.
const QString kSyarat = QStringLiteral("jenis = ? AND status2 = ?");
const QVariantList kNilai{QStringLiteral("t"), QStringLiteral("a")};
}  // namespace

bool posting_saldo_minimum(db::Connection& conn, const QDate& tanggal,
                           const std::function<void(int, int)>& kemajuan) {
    int n = 0;
    ledger::KerangkaRun f(kKodeSaldoMinimum, tanggal, core::kPesanTakTerduga);
    f.opsi = core::opsi_posting(core::kPesanTakTerduga);  // shown with its title
    f.ada = [&](db::Connection& c) {
        n = c.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE ") + kSyarat, kNilai).toInt();
        if (n == 0) ledger::tak_ada(QString::fromLatin1(kBelumAdaPenabung));
    };
    return ledger::jalankan_run(conn, f, [&](ledger::Run& run) {
        // One statement for the lot: the copy is the same for every account.
        run.conn.execute(QStringLiteral("UPDATE pemasok SET batas_kredit = tabungan WHERE ") + kSyarat, kNilai);
        run.maju(n, n);
    }, kemajuan);
}

}  // namespace savings
