/*
 * Reads a loan row, moves its figures in memory and writes it back. gerakkan_pinjaman applies one
 * movement; balikkan_pinjaman builds the opposite movement from the trail baca_jejak_pinjaman
 * reads and sends it through the same function. Neither writes, so a caller must follow with
 * tulis_pinjaman_tersimpan or PenulisPinjaman::tulis. Both writers share one list of assignments
 * and one list of values, whose order must agree. Empty amounts remain distinct from 0 on the way
 * in and out.
 */
#include "loans/gerak_pinjaman.h"

#include <cstdlib>

#include "core/jenistran.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "loans/angsuran.h"
#include "loans/transaksi_pinjaman.h"

namespace loans {

Metode PinjamanTersimpan::metode() const { return metode_dari_kode(keterangan); }

// Counts days from the last movement, then moves that date to `hari`, so a second call for the
// same day counts none of them again. A loan without a date runs 0 days.
void PinjamanTersimpan::akrual_rc(const QDate& hari) {
    const int d = tanggal.isValid() ? int(tanggal.daysTo(hari)) : 0;
    tbunga = akrual_rc_meja(tbunga, pinjaman.value_or(0), bunga, d, pm);
    tanggal = hari;
}

bool PinjamanTersimpan::belum_transaksi() const { return core::sama_kode(Status.trimmed(), "b"); }

bool PinjamanTersimpan::aktif() const { return core::sama_kode(status2.trimmed(), "a"); }

namespace {

// Off nothing by a cent or more: what a closed loan may not hold.
bool lepas_nol(const std::optional<double>& v) { return std::llabs(core::sen(v.value_or(0))) >= 1; }

// A closed loan left owing anything, or owed anything, on its principal or
// its interest (a reversal of interest it had paid leaves a credit) is on the
// borrowers' list again: closing is only for a loan that stands at nothing.
void buka_bila_tidak_nol(PinjamanTersimpan& b) {
    if (!b.aktif() && (lepas_nol(b.pinjaman) || lepas_nol(b.totalbunga))) b.status2 = QStringLiteral("a");
}

}  // namespace

// Accrued interest blocks only a revolving loan: with both balances at 0 and `tbunga` at 150, an
// RC loan may not be closed while one of another method may.
bool PinjamanTersimpan::boleh_ditutup() const {
    return !lepas_nol(pinjaman) && !lepas_nol(totalbunga) && !(metode() == Metode::RC && lepas_nol(tbunga));
}

// Takes the row with the lowest id when a code occurs twice. Plafond, outstanding, billed interest
// and interest paid keep an empty cell empty; the other numbers read it as 0.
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
    if (b.metode() == Metode::RC) b.pm = core::nilai(conn, QStringLiteral("pm"));
    return b;
}

namespace {

// The assignments of what a movement moves and their values, in one order,
// for every writer of a loan; `status2` apart, since three indexes carry it.
const QString kSetelGerak = QStringLiteral("Status = ?, tanggal = ?, pinjaman = ?, totalbunga = ?, tbunga = ?, "
                                           "bungaterbayar = ?, ke = ?");

QVariant angka_atau_kosong(const std::optional<double>& x) { return x ? QVariant(*x) : QVariant(); }

// Seven values in the order of kSetelGerak's seven placeholders; the two change together.
QVariantList nilai_gerak(const PinjamanTersimpan& b) {
    return {b.Status,
            b.tanggal.isValid() ? QVariant(b.tanggal.toString(Qt::ISODate)) : QVariant(),
            angka_atau_kosong(b.pinjaman),
            angka_atau_kosong(b.totalbunga),
            b.tbunga,
            angka_atau_kosong(b.bungaterbayar),
            b.ke};
}

// A column added to the list is read by pinjaman_dari below and counted in
// the header, or the build stops here.
static_assert(db::jumlah_kolom(kKolomGerak) == kJumlahKolomGerak);

}  // namespace

void tulis_pinjaman_tersimpan(db::Connection& conn, const PinjamanTersimpan& b) {
    QVariantList nilai = nilai_gerak(b);
    // These follow the seven movement values in the order of the statement's remaining
    // placeholders, with the code last for the WHERE.
    nilai << b.status2 << angka_atau_kosong(b.batas_kredit) << b.bungapenuh << b.kode;
    conn.execute(QStringLiteral("UPDATE pelanggan SET %1, status2 = ?, batas_kredit = ?, bungapenuh = ? WHERE kode = ?")
                     .arg(kSetelGerak),
                 nilai);
}

// `awal` is the position of the first kKolomGerak column in the query's row. Fields outside that
// list, such as `pm`, `batas_kredit` and `kode`, keep their defaults, so a loan made here is not
// fit for tulis_pinjaman_tersimpan, which writes or matches on some of them.
PinjamanTersimpan pinjaman_dari(const db::Query& q, int awal) {
    PinjamanTersimpan b;
    b.keterangan = q.text(awal);
    b.Status = q.text(awal + 1);
    b.status2 = q.text(awal + 2);
    b.tanggal = QDate::fromString(q.text(awal + 3).left(10), Qt::ISODate);
    b.pinjaman = db::angka_sel(q.value(awal + 4));
    b.totalbunga = db::angka_sel(q.value(awal + 5));
    b.tbunga = q.number(awal + 6);
    b.bunga = q.number(awal + 7);
    b.bungaterbayar = db::angka_sel(q.value(awal + 8));
    b.ke = q.number(awal + 9);
    return b;
}

PenulisPinjaman::PenulisPinjaman(db::Connection& conn, const QString& kolom_lain) : conn_(conn) {
    const QString lain = kolom_lain.isEmpty() ? QString() : QStringLiteral(", ") + kolom_lain;
    sql_ = QStringLiteral("UPDATE pelanggan SET %1%2 WHERE id = ?").arg(kSetelGerak, lain);
    sql_status2_ = QStringLiteral("UPDATE pelanggan SET %1, status2 = ?%2 WHERE id = ?").arg(kSetelGerak, lain);
}

void PenulisPinjaman::tulis(qint64 id, const QString& status2_dibaca, const PinjamanTersimpan& b,
                            const QVariantList& lain) {
    // With two values of the run's own, ten are bound: seven, those two and the id. A changed
    // `status2` goes in as the eighth and makes eleven, matching sql_status2_.
    QVariantList nilai = nilai_gerak(b);
    nilai.reserve(nilai.size() + lain.size() + 2);
    const bool status2_berubah = b.status2 != status2_dibaca;
    if (status2_berubah) nilai << b.status2;
    nilai << lain << id;
    conn_.send(status2_berubah ? sql_status2_ : sql_, nilai);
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
    // Last, because it judges the balances after the movement.
    buka_bila_tidak_nol(b);
}

void setel_saldo_pinjaman(PinjamanTersimpan& b, double pinjaman, double totalbunga) {
    b.pinjaman = pinjaman;
    b.totalbunga = totalbunga;
    buka_bila_tidak_nol(b);
}

std::optional<JejakPinjaman> baca_jejak_pinjaman(db::Connection& conn, qint64 id) {
    auto q = conn.query(QStringLiteral("SELECT tanggal, keterangan, debet, kredit, pokok, bunga, nomor_jurnal, langkah_ke, "
                                       "awal FROM piutang WHERE id = ?"),
                        {id});
    if (!q.next()) return std::nullopt;
    JejakPinjaman j;
    const QString tanggal = q.value(0).toString().left(10);
    const double debet = q.value(2).toDouble(), kredit = q.value(3).toDouble();
    j.naik = core::sen(debet) != 0;
    // The filled side gives the amount: debit 0 and credit 550,000 make a falling line of 550,000.
    j.jumlah = debet + kredit;
    j.pokok = q.value(4).toDouble();
    j.bunga = q.value(5).toDouble();
    const QString gl = q.value(6).toString().trimmed();
    // A stored step counts even when it is 0; the code is consulted only for an empty cell, and
    // without a code the step stays 0.
    if (const auto langkah = db::angka_sel(q.value(7))) {
        j.langkah_ke = *langkah;
    } else if (const auto s = core::sandi_dari_keterangan(conn, q.value(1).toString())) {
        j.langkah_ke = langkah_ke(*s);
    }
    j.awal = q.value(8).toString();
    // A line without a journal number stops here: looking up an empty or "-" number could match
    // rows that are not its own.
    if (gl.isEmpty() || gl == QLatin1String("-")) return j;
    auto d = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit FROM djurnal WHERE nomor = ? AND "
                                       "tanggal = ? ORDER BY id"),
                        {gl, tanggal});
    while (d.next())
        j.jurnal.push_back({d.value(0).toString(), d.value(1).toString(), d.value(2).toDouble(), d.value(3).toDouble()});
    auto h = conn.query(QStringLiteral("SELECT kode_pemasok, debet, kredit FROM hutang WHERE tanggal = ? AND "
                                       "nomor_jurnal = ? AND ket = 'SPLIT' ORDER BY id LIMIT 1"),
                        {tanggal, gl});
    if (h.next()) {
        const double kredit_bagian = h.value(2).toDouble();
        const bool masuk = core::sen(kredit_bagian) != 0;
        j.bagian = JejakPinjaman::Bagian{h.value(0).toString(), masuk ? kredit_bagian : h.value(1).toDouble(), masuk};
    }
    return j;
}

// A payment of 550,000 with 50,000 interest at step 1 puts back 550,000 and 50,000, takes 1 off
// `ke` and 50,000 off the interest paid. A line that raised the loan leaves interest paid alone.
// `pembayaran` stays false, so only a revolving loan's date moves.
void balikkan_pinjaman(PinjamanTersimpan& b, const JejakPinjaman& j, const QDate& tanggal) {
    GerakPinjaman g;
    g.tanggal = tanggal;
    g.pinjaman = j.naik ? -j.jumlah : j.jumlah;
    g.totalbunga = j.naik ? -j.bunga : j.bunga;
    g.ke = -j.langkah_ke;
    if (!j.naik && core::sen(j.bunga) != 0) {
        g.bungaterbayar = -j.bunga;
        g.bungaterbayar_kosong_tetap = true;
    }
    gerakkan_pinjaman(b, g);
    // The marks come after the movement because gerakkan_pinjaman sets `Status` to 'p', which
    // would overwrite the 'b' given back here.
    if (j.awal.contains(kAwalPlafond)) b.batas_kredit = 0;
    if (j.awal.contains(kAwalBungaPenuh)) b.bungapenuh = 0;
    if (j.awal.contains(kAwalBelumTransaksi)) b.Status = QStringLiteral("b");
}

}  // namespace loans
