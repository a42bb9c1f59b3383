/*
 * Resets the minimum balance of active savings accounts to their present balance. The date is
 * checked first, then the permit to post, then that there are accounts at all, and only after that
 * is anything written. The result is false when no permit is given; a date that fails its check or
 * an empty set of accounts ends in an error.
 */
#include "posting/posting_saldo_minimum.h"

#include "core/tanggal_posting.h"
#include "core/tanggal_transaksi.h"
#include "db/connection.h"
#include "posting/bunga_simpanan.h"

namespace posting {

namespace {
// The count and the update share this condition and its values, so the number reported is for the
// same selection. The values follow the order of the placeholders.
const QString kSyarat = QStringLiteral("jenis = ? AND status2 = ?");
const QVariantList kNilai{QStringLiteral("t"), QStringLiteral("a")};
}  // namespace

bool posting_saldo_minimum(db::Connection& conn, const QDate& tanggal,
                           const std::function<void(int, int)>& kemajuan) {
    core::cek_tanggal_transaksi(conn, tanggal);
    const std::optional<core::IzinPosting> izin = core::cek_tanggal_posting(conn, kKodeSaldoMinimum);
    if (!izin) return false;
    const int n = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE ") + kSyarat, kNilai).toInt();
    if (n == 0) throw core::UserError(QString::fromLatin1(kBelumAdaPenabung), QString(), ui::Icon::None);
    core::simpan_posting(
        conn, *izin, tanggal,
        [&](core::Penomoran&) {
            // One statement for the lot: the copy is the same for every account.
            conn.execute(QStringLiteral("UPDATE pemasok SET batas_kredit = tabungan WHERE ") + kSyarat, kNilai);
            // The single statement has no steps in between, so progress jumps straight to the full
            // count.
            if (kemajuan) kemajuan(n, n);
        },
        core::opsi_posting(QString::fromLatin1(kGagalPostingBunga)));
    return true;
}

}  // namespace posting
