/*
 * Rebuilds a card's running balance from its movements and carries the resulting totals to the
 * loan row. One inner function does the work inside an open save; the two others wrap it in a
 * locked save, for a single card or a whole list.
 */
#include "loans/kartu_pinjaman_ulang.h"

#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "loans/gerak_pinjaman.h"

#include <vector>

namespace loans {

HasilKartuPinjaman hitung_ulang_kartu_pinjaman_dalam(db::Connection& conn, const QString& kode,
                                                     const std::function<void(const QString& nomor)>& per_baris) {
    // Amounts are kept in whole sen so that long cards add up without floating-point drift; `sisa`
    // stays a QVariant so that NULL can be told from a stored 0.
    struct Baris {
        qint64 id;
        QString nomor;
        QVariant sisa;
        qint64 debet, kredit, bunga;
    };
    std::vector<Baris> baris;
    {
        // Read under the lock: a save that came before is in the chain, one
        // that comes after waits for it.
        auto q = conn.query(QStringLiteral("SELECT id, nomor, sisa, debet, kredit, bunga FROM piutang "
                                           "WHERE kode_pelanggan = ? AND Status = 'b' ORDER BY id"),
                            {kode.trimmed()});
        while (q.next())
            baris.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2),
                             core::sen(q.value(3).toDouble()), core::sen(q.value(4).toDouble()),
                             core::sen(q.value(5).toDouble())});
    }
    qint64 saldo = 0, bunga = 0;
    const QString ubah = QStringLiteral("UPDATE piutang SET sisa = ? WHERE id = ?");
    for (const Baris& b : baris) {
        if (per_baris) per_baris(b.nomor);
        // A debit of 1000 followed by a credit of 300 gives balances of 1000 and 700. The stored
        // `sisa` is not used in the sum, so a wrong one does not spread.
        saldo += b.debet - b.kredit;
        const double sisa = core::dari_sen(saldo);
        // A line already right keeps its row as it is.
        if (b.sisa.isNull() || b.sisa.toDouble() != sisa) conn.execute(ubah, {sisa, b.id});
        // The sign follows the debit, not the credit: interest of 50 on a debit line adds 50, and
        // 50 on a line without a debit takes it off again.
        if (b.bunga != 0) bunga += b.debet != 0 ? b.bunga : -b.bunga;
    }
    const HasilKartuPinjaman h{core::dari_sen(saldo), core::dari_sen(bunga)};
    // When no loan row is found the lines stay corrected and the totals are still returned. A loan
    // whose card has no valid lines is set to 0 for both amounts.
    if (auto p = baca_pinjaman_tersimpan(conn, kode)) {
        setel_saldo_pinjaman(*p, h.pinjaman, h.totalbunga);
        tulis_pinjaman_tersimpan(conn, *p);
    }
    return h;
}

HasilKartuPinjaman hitung_ulang_kartu_pinjaman(db::Connection& conn, const QString& kode,
                                               const std::function<void(const QString& nomor)>& per_baris) {
    HasilKartuPinjaman h;
    core::simpan_dengan_kunci(conn,
                              [&](core::Penomoran&) { h = hitung_ulang_kartu_pinjaman_dalam(conn, kode, per_baris); });
    return h;
}

void hitung_ulang_kartu_pinjaman_daftar(db::Connection& conn, const QStringList& kode,
                                        const std::function<void(const QString& kode)>& per_kartu) {
    // The inner function is called because the lock and transaction are already held here; the
    // single-card version would start a second save inside this one.
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        for (const QString& k : kode) {
            if (per_kartu) per_kartu(k);
            hitung_ulang_kartu_pinjaman_dalam(conn, k);
        }
    });
}

}  // namespace loans
