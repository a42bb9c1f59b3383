/*
 * Works out which transaction dates are allowed and refuses those outside. A built-in range is the
 * base, two settings may stretch it, and both cek_tanggal_transaksi forms test against the result.
 */
#include "core/tanggal_transaksi.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/database.h"
#include "core/setelan.h"
#include "ui/tanggal.h"

namespace core {

namespace {

// Only the first ten characters count, so 2024-05-31 00:00:00 reads as 2024-05-31. Blank or
// malformed text gives an invalid date, which the caller ignores.
QDate dari_setelan(db::Connection& conn, const QString& kode) {
    return QDate::fromString(nilai2(conn, kode).trimmed().left(10), Qt::ISODate);
}

}  // namespace

namespace {

// The end moves with the clock: during 2024 it is 31 December 2025.
RentangTanggal rentang_baku() { return {QDate(2000, 1, 1), QDate(hari_ini().year() + 1, 12, 31)}; }

}  // namespace

// Falls back to the built-in range when no database is open or the settings cannot be read, so a
// date box still gets limits.
RentangTanggal rentang_tanggal_kotak() {
    if (!ada_db()) return rentang_baku();
    try {
        return rentang_tanggal_transaksi(db());
    } catch (const std::exception&) {
        return rentang_baku();
    }
}

RentangTanggal rentang_tanggal_transaksi(db::Connection& conn) {
    RentangTanggal r = rentang_baku();
    const QDate awal = dari_setelan(conn, QStringLiteral("tgl_transaksi_awal"));
    const QDate akhir = dari_setelan(conn, QStringLiteral("tgl_transaksi_akhir"));
    // Settings can only widen the range: a start in 1995 is taken, one in 2010 is ignored.
    if (awal.isValid() && awal < r.awal) r.awal = awal;
    if (akhir.isValid() && akhir > r.akhir) r.akhir = akhir;
    return r;
}

void cek_tanggal_transaksi(db::Connection& conn, const QDate& tanggal) {
    const RentangTanggal r = rentang_tanggal_transaksi(conn);
    if (r.memuat(tanggal)) return;
    throw UserError(QStringLiteral("Tanggal transaksi harus diisi dengan tanggal antara %1 dan %2 !")
                        .arg(ui::tanggal_tampil(r.awal), ui::tanggal_tampil(r.akhir)));
}

QDate cek_tanggal_transaksi(db::Connection& conn, const QString& iso) {
    const QDate d = QDate::fromString(iso.trimmed().left(10), Qt::ISODate);
    cek_tanggal_transaksi(conn, d);
    return d;
}

}  // namespace core
