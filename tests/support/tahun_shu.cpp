// The January after the year: an instalment of December reversed on 5
// January, another loan paying its instalment at the desk, and the surplus's
// loan pool divided again for the year and for the new January.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/uang.h"
#include "loans/daftar_transaksi_pinjaman.h"
#include "shu/hitung_shu.h"

namespace test {

QStringList shu_balik_januari(db::Connection& conn, int tahun) {
    using namespace tahun_dalam;
    QStringList salah;
    const QDate desember(tahun, 12, 1), akhir(tahun, 12, 31), januari(tahun + 1, 1, 5);
    // The year's last desk instalments with interest: the latest reversed,
    // one of another loan paid again in January.
    struct Bayar {
        qint64 id;
        QString kode;
        double pokok, bunga;
    };
    std::vector<Bayar> bayar;
    {
        db::Query q = conn.query(QStringLiteral("SELECT id, kode_pelanggan, pokok, bunga FROM piutang WHERE keterangan = "
                                                "'ANGSURAN' AND tanggal >= ? AND tanggal <= ? AND kredit > 0 AND bunga > 0 "
                                                "AND nomor <> '-' ORDER BY id DESC"),
                                 {desember.toString(Qt::ISODate), akhir.toString(Qt::ISODate)});
        // The loan paying again in January must still owe that instalment's
        // principal: one the year paid off or nearly is passed over.
        const auto masih_berutang = [&](const QString& kode, double pokok) {
            return conn.scalar(QStringLiteral("SELECT pinjaman FROM pelanggan WHERE kode = ?"), {kode}).toDouble() >=
                   pokok;
        };
        while (q.next() && bayar.size() < 2)
            if (bayar.empty() || (q.text(1) != bayar[0].kode && masih_berutang(q.text(1), q.number(2))))
                bayar.push_back({q.value(0).toLongLong(), q.text(1), q.number(2), q.number(3)});
    }
    if (bayar.size() < 2) return {QStringLiteral("no two loans paid interest at the desk in December")};
    const double dana = 1000000;
    const auto T = [&](const QDate& awal, const QDate& sampai) {
        return shu::hitung_shu_pinjaman(conn, awal, sampai, dana).total_bunga;
    };
    try {
        const double sebelum = T({tahun, 1, 1}, akhir);
        core::set_jam(QDateTime(januari, QTime(9, 0)));
        loans::jurnal_balik_pinjaman(conn, bayar[0].id, januari, {[] { return true; }, [] { return true; }});
        if (!pinjaman_meja(conn, bayar[1].kode, januari.addDays(5), QStringLiteral("ANGSURAN"), bayar[1].pokok,
                           bayar[1].bunga)
                 .disimpan)
            return {QStringLiteral("January's instalment of %1 was not saved").arg(bayar[1].kode)};
        // The reversal belongs to the year of its payment.
        const double sesudah = T({tahun, 1, 1}, akhir);
        if (core::sen(sebelum - sesudah) != core::sen(bayar[0].bunga))
            salah << QStringLiteral("the year's interest paid %1 before a December instalment of %2 interest was reversed "
                                    "in January, %3 after")
                         .arg(rp(sebelum), rp(bayar[0].bunga), rp(sesudah));
        // January's pool: each share at least nothing, all of them the pool.
        T({tahun + 1, 1, 1}, {tahun + 1, 1, 31});
        const double minus = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE shu < 0")).toDouble();
        const double jumlah = conn.scalar(QStringLiteral("SELECT SUM(shu) FROM pelanggan")).toDouble();
        if (minus > 0 || core::sen(jumlah) != core::sen(dana))
            salah << QStringLiteral("January's loan pool of %1: %2 loans below nothing, the shares add up to %3")
                         .arg(rp(dana))
                         .arg(minus)
                         .arg(rp(jumlah));
    } catch (const core::UserError& e) {
        salah << QStringLiteral("the January after the year: %1").arg(e.text());
    }
    return salah;
}

}  // namespace test
