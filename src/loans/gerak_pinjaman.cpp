#include "loans/gerak_pinjaman.h"

#include <cstdlib>

#include "core/uang.h"
#include "db/connection.h"
#include "loans/angsuran.h"

namespace loans {

Metode PinjamanTersimpan::metode() const { return metode_dari_kode(keterangan); }

void PinjamanTersimpan::akrual_rc(const QDate& hari) {
    const int d = tanggal.isValid() ? int(tanggal.daysTo(hari)) : 0;
    tbunga = akrual_rc_meja(tbunga, pinjaman.value_or(0), bunga, d);
    tanggal = hari;
}

bool PinjamanTersimpan::belum_transaksi() const {
    return Status.trimmed().compare(QLatin1String("b"), Qt::CaseInsensitive) == 0;
}

bool PinjamanTersimpan::aktif() const { return status2.trimmed().compare(QLatin1String("a"), Qt::CaseInsensitive) == 0; }

std::optional<PinjamanTersimpan> baca_pinjaman_tersimpan(db::Connection& conn, const QString& kode) {
    auto q = conn.query(QStringLiteral("SELECT kode, nama, keterangan, perkiraan, Status, tanggal, batas_kredit, pinjaman, "
                                       "totalbunga, bunga, waktu, tbunga, bungapenuh, bungaterbayar, ke, status2 "
                                       "FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"),
                        {kode.trimmed()});
    if (!q.next()) return std::nullopt;
    PinjamanTersimpan b;
    q.baca(0, b.kode, b.nama, b.keterangan, b.perkiraan, b.Status);
    b.tanggal = QDate::fromString(q.value(5).toString().left(10), Qt::ISODate);
    b.batas_kredit = db::angka_sel(q.value(6));
    b.pinjaman = db::angka_sel(q.value(7));
    b.totalbunga = db::angka_sel(q.value(8));
    b.bunga = q.value(9).toDouble();
    b.waktu = q.value(10).toDouble();
    b.tbunga = q.value(11).toDouble();
    b.bungapenuh = q.value(12).toDouble();
    b.bungaterbayar = db::angka_sel(q.value(13));
    b.ke = q.value(14).toDouble();
    b.status2 = q.value(15).toString();
    return b;
}

void tulis_pinjaman_tersimpan(db::Connection& conn, const PinjamanTersimpan& b) {
    auto v = [](const std::optional<double>& x) { return x ? QVariant(*x) : QVariant(); };
    conn.execute(QStringLiteral("UPDATE pelanggan SET Status = ?, tanggal = ?, batas_kredit = ?, pinjaman = ?, "
                                "totalbunga = ?, tbunga = ?, bungapenuh = ?, bungaterbayar = ?, ke = ?, status2 = ? "
                                "WHERE kode = ?"),
                 {b.Status, b.tanggal.isValid() ? QVariant(b.tanggal.toString(Qt::ISODate)) : QVariant(),
                  v(b.batas_kredit), v(b.pinjaman), v(b.totalbunga), b.tbunga, b.bungapenuh, v(b.bungaterbayar), b.ke,
                  b.status2, b.kode});
}

void gerakkan_pinjaman(PinjamanTersimpan& b, const GerakPinjaman& g) {
    b.Status = QStringLiteral("p");
    if (b.pinjaman) {
        // A revolving loan is charged by the day on what it owes: whatever
        // moves what it owes (a draw, a payment, their reversals, the
        // month's charge) first brings its interest up to that day, so that
        // money lent is charged only from the day it was lent and money
        // repaid no longer after.
        if (b.metode() == Metode::RC) {
            if (g.berjalan == BungaBerjalan::Ditagih) {
                b.tbunga = 0;
                b.tanggal = g.tanggal;
            } else {
                b.akrual_rc(g.tanggal);
            }
        } else if (g.pembayaran) {
            b.tanggal = g.tanggal;
        }
        *b.pinjaman += g.pinjaman;
        b.totalbunga = b.totalbunga.value_or(0) + g.totalbunga;
    }
    b.ke += g.ke;
    if (g.bungaterbayar && (b.bungaterbayar || !g.bungaterbayar_kosong_tetap))
        b.bungaterbayar = b.bungaterbayar.value_or(0) + *g.bungaterbayar;
    // A closed loan that a movement leaves owing anything, or owed anything,
    // on its principal or its interest (a reversal of interest it had paid
    // leaves a credit) is on the borrowers' list again: closing is only for
    // a loan that stands at nothing.
    const auto lepas_nol = [](const std::optional<double>& v) { return std::llabs(core::sen(v.value_or(0))) >= 1; };
    if (!b.aktif() && (lepas_nol(b.pinjaman) || lepas_nol(b.totalbunga))) b.status2 = QStringLiteral("a");
}

}  // namespace loans
