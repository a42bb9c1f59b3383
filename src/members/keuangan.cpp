/*
 * Recomputes the stored money summary of the members from their loans and savings accounts, and
 * reads it back for display. Both update functions describe their run in a `Pilihan` and hand it
 * to `jalankan`, which loads the member rows into a vector, adds the loans and accounts to them
 * through an id index, and writes the rows back last, within one transaction. The instalment of a
 * loan comes from `angsuran_satu_pinjaman`, which works on plain values and needs no database.
 * `baca_keuangan` recalculates nothing, so it shows the columns as they were last stored.
 */
#include "members/keuangan.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/helpers.h"
#include "core/uang.h"
#include "db/connection.h"
#include "members/rekening_anggota.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace members {

namespace {

// Amounts are compared in whole cents: 1.5 % of 1,200,000 is a hair above
// 18,000 in binary, and a flat loan owing exactly 18,000 must not fall to the
// other side of the rule.
bool lebih(double a, double b) { return core::sen(a) > core::sen(b); }

}  // namespace

// Takes nine consecutive columns by position, so the order here must stay that of
// `kKolomPinjamanHitung`. `barang` is not among them: the caller sets it afterwards, or the loan
// is treated as a money loan.
PinjamanHitung baca_pinjaman_hitung(const db::Query& q, int awal) {
    PinjamanHitung l;
    l.pinjaman = q.value(awal).toDouble();
    l.totalbunga = q.value(awal + 1).toDouble();
    l.batas_kredit = q.value(awal + 2).toDouble();
    l.bunga = q.value(awal + 3).toDouble();
    l.waktu = q.value(awal + 4).toDouble();
    l.keterangan = q.value(awal + 5).toString();
    l.ke = q.value(awal + 6).toDouble();
    // The first ten characters are the date part, so "2024-03-14 08:30:00" gives 14 March 2024.
    // Empty or unreadable text gives an invalid date, for which the 'rc' rule returns 0.
    l.tanggal = QDate::fromString(q.value(awal + 7).toString().left(10), Qt::ISODate);
    l.tbunga = q.value(awal + 8).toDouble();
    return l;
}

double angsuran_satu_pinjaman(const PinjamanHitung& p, Varian varian, bool bulatkan, const QDate& hari_ini) {
    const bool semua = varian == Varian::SemuaAnggota;
    // `bunga` is a percentage: 1.5 becomes a rate of 0.015.
    const double r = p.bunga / 100, n = p.waktu, P = p.pinjaman, BK = p.batas_kredit;
    const double pokok = P - p.totalbunga;
    const QString kode = p.keterangan.trimmed().toLower();
    double a = 0;
    if (kode == QLatin1String("f")) {
        // The payroll run bills what is left once it is less than one period's interest.
        a = semua && lebih(r * BK, P) ? P : BK / n + r * BK;
    } else if (kode == QLatin1String("mn")) {
        // An equal share of the plafond plus interest on the principal still owed: plafond
        // 1,200,000 over 12 periods at 1.5 % with 600,000 left gives 100,000 + 9,000 = 109,000.
        a = BK / n + r * pokok;
    } else if (kode == QLatin1String("an")) {
        // The level annuity payment: 1,200,000 over 12 periods at 1 % gives about 106,619. A rate
        // of 0 makes this 0 / 0, which the finiteness test below turns into 0.
        const double A = BK * r / (1 - std::pow(1 + r, -n));
        const double bunga = r * pokok;
        a = bunga + (A - bunga);
    } else if (kode == QLatin1String("rc")) {
        // In its last period a revolving loan falls due whole, with one period's interest on top.
        // Before that it bills interest only, and nothing while the balance is below the plafond,
        // since `a` then stays 0.
        if (p.ke == n) {
            a = P + r * P;
        } else if (!lebih(BK, P)) {
            // Interest of the days since the last movement; above the plafond
            // the accrued, unbilled interest comes on top.
            if (!p.tanggal.isValid() || !hari_ini.isValid()) return 0;
            // Interest counts by days, with a period taken as 30: a balance of 1,000,000 at 2 %
            // after 15 days gives 10,000.
            const double d = double(p.tanggal.daysTo(hari_ini));
            a = P * r * d / 30 + (lebih(P, BK) ? p.tbunga : 0);
        }
    } else if (kode == QLatin1String("st") || !semua) {
        // An unknown method code reaches this share only in the one-member update; in the register
        // run it leaves the instalment at 0.
        a = BK / n;
    }
    // A term of 0 divides by zero and yields infinity or NaN. This must stand before the rounding
    // and the cap, so that neither has to work on such a value.
    if (!std::isfinite(a)) return 0;

    // The register run ends here, so the caps below hold for the one-member update alone.
    if (semua) return bulatkan ? core::bulatkan_ratusan(a) : a;
    if (p.barang) {
        const double per_periode = BK / n;
        // A goods loan drops to the balance only when the plain share exceeds balance plus
        // interest. With plafond 1,200,000, 12 periods and 1 %, the share is 100,000: a balance of
        // 80,000 makes 92,000, so 80,000 is billed; a balance of 90,000 makes 102,000 and the
        // instalment stands.
        if (std::isfinite(per_periode) && lebih(per_periode, P + r * BK)) a = P;
    } else if (lebih(a, P)) {
        a = P;
    }
    return a;
}

// Adds in whole cents, as the update does for `kewajiban`, so binary fractions do not pile up in
// the shown sum.
std::optional<double> KeuanganAnggota::kewajiban_lain() const {
    using core::sen;
    if (!potlain || !potlain2 || !potlain3 || !simpLain) return std::nullopt;
    return core::dari_sen(sen(*potlain) + sen(*potlain2) + sen(*potlain3) + sen(*simpLain));
}

std::optional<double> KeuanganAnggota::total_shu() const {
    using core::sen;
    if (!shupin || !shusim) return std::nullopt;
    return core::dari_sen(sen(*shupin) + sen(*shusim));
}

namespace {

// One member's sums while a run gathers its loans and accounts.
struct Ringkasan {
    qint64 id = 0;
    QString NoAng;
    // Whether the loan columns are rewritten; also true for the one member of a single update,
    // whatever its status.
    bool aktif = false;
    double potlain = 0, potlain2 = 0, potlain3 = 0;
    double angspinj_lama = 0, angsbrg_lama = 0;  // what the row holds
    core::JumlahSen PinjBarang, angsbrg, pinjaman, angspinj, shupin, totalangsur;
    core::JumlahSen setwajib, simpLain, Simpanan, SimPokok, simWajib, totsimp;
};

// What one run selects: the register under the payroll rules, or one member.
struct Pilihan {
    std::optional<qint64> satu;  // the member's id for the one-member update
    // The one-member update leaves this at true and so never carries a date limit.
    bool semua = true;           // no payroll-date limit
    QDate tanggal;
    bool bulatkan = false;
    QDate hari_ini;

    bool daftar() const { return !satu; }
    Varian varian() const { return satu ? Varian::SatuAnggota : Varian::SemuaAnggota; }
    bool batas_payroll() const { return daftar() && !semua; }
};

// What the owners of the accounts read for this run.
PilihanRingkasan ringkasan(const Pilihan& p) {
    PilihanRingkasan r;
    r.satu = p.satu;
    r.daftar_payroll = p.daftar();
    // `payroll_sebelum` is filled only for a register run with a date limit; otherwise it keeps
    // its initial state.
    if (p.batas_payroll()) r.payroll_sebelum = p.tanggal;
    return r;
}

// Members in number order with what the run reads of their own row.
std::vector<Ringkasan> baca_ringkasan_anggota(db::Connection& conn, const Pilihan& p) {
    // A NULL `status2` falls into the ELSE branch and counts as inactive.
    QString sql = QStringLiteral(
        "SELECT id, NoAng, CASE WHEN status2 = 'a' THEN 1 ELSE 0 END, potlain, potlain2, potlain3, angspinj, angsbrg "
        "FROM anggota");
    QVariantList params;
    if (p.satu) {
        sql += QStringLiteral(" WHERE id = ?");
        params << *p.satu;
    }
    sql += QStringLiteral(" ORDER BY NoAng");
    std::vector<Ringkasan> out;
    auto q = conn.query(sql, params);
    while (q.next()) {
        Ringkasan r;
        r.id = q.value(0).toLongLong();
        r.NoAng = q.value(1).toString();
        r.aktif = q.value(2).toInt() == 1 || p.satu.has_value();
        r.potlain = q.value(3).toDouble();
        r.potlain2 = q.value(4).toDouble();
        r.potlain3 = q.value(5).toDouble();
        r.angspinj_lama = q.value(6).toDouble();
        r.angsbrg_lama = q.value(7).toDouble();
        out.push_back(std::move(r));
    }
    return out;
}

// The counted loans of the members: still owed, and for the register run
// billed through the payroll and of an active member.
void baca_pinjaman(db::Connection& conn, const Pilihan& p, std::vector<Ringkasan>& anggota,
                   const std::unordered_map<qint64, size_t>& indeks) {
    // Column 0 is the member's id, 1 the goods flag, 2 to 10 the nine columns of the instalment
    // rule, 11 `shupin` and 12 `totalangsur`. A change to the query's column list must be followed
    // here.
    db::Query q = bacaan_rekening().ringkasan_pinjaman(conn, ringkasan(p));
    while (q.next()) {
        const auto it = indeks.find(q.value(0).toLongLong());
        if (it == indeks.end()) continue;
        Ringkasan& r = anggota[it->second];
        PinjamanHitung l = baca_pinjaman_hitung(q, 2);
        l.barang = q.value(1).toInt() == 1;
        const double angsuran = angsuran_satu_pinjaman(l, p.varian(), p.bulatkan, p.hari_ini);
        // Billed interest is part of `pinjaman` and is taken out again: 500,000 with 20,000 of
        // interest counts as 480,000 of principal.
        const double pokok = l.pinjaman - l.totalbunga;
        (l.barang ? r.PinjBarang : r.pinjaman) += pokok;
        (l.barang ? r.angsbrg : r.angspinj) += angsuran;
        r.shupin += q.value(11).toDouble();
        r.totalangsur += q.value(12).toDouble();
    }
}

// Every savings account of the members in one pass: balances by kind, the
// routine deposits and the mandatory amount of the products their 'w'
// accounts name (nothing when the product is missing).
void baca_simpanan(db::Connection& conn, const Pilihan& p, std::vector<Ringkasan>& anggota,
                   const std::unordered_map<qint64, size_t>& indeks) {
    db::Query q = bacaan_rekening().ringkasan_simpanan(conn, ringkasan(p));
    while (q.next()) {
        const auto it = indeks.find(q.value(0).toLongLong());
        if (it == indeks.end()) continue;
        Ringkasan& r = anggota[it->second];
        const int jenis = q.value(1).toInt();
        const double tabungan = q.value(2).toDouble(), batas = q.value(3).toDouble();
        if (jenis == 1) r.Simpanan += tabungan;
        // The balance of a kind 2 account is split: `batas` goes to `SimPokok` and the rest to
        // `simWajib`, so 750,000 with a `batas` of 100,000 gives 100,000 and 650,000.
        if (jenis == 2) {
            r.SimPokok += batas;
            r.simWajib += tabungan - batas;
        }
        // Kind 0 stays out of the savings total, yet its routine deposit and mandatory amount are
        // still added below.
        if (jenis != 0) r.totsimp += tabungan;
        r.simpLain += q.value(4).toDouble();
        r.setwajib += q.value(5).toDouble();
    }
}

// Writes each member row with one prepared statement: the loan columns only
// where the loans were counted (active members, or the one member), and
// `totalangsur` only in the register run.
void tulis_ringkasan(db::Connection& conn, const Pilihan& p, const std::vector<Ringkasan>& anggota, const Kemajuan& kemajuan) {
    using core::sen;
    const QString simpanan = QStringLiteral(
        "setwajib = ?, simpLain = ?, kewajiban = ?, Simpanan = ?, SimPokok = ?, simWajib = ?, totsimp = ?");
    const QString pinjaman = QStringLiteral(
        "PinjBarang = ?, angsbrg = ?, pinjaman = ?, angspinj = ?, totpin = ?, shupin = ?, ");
    // The values are bound by position: the list `v` below must follow these column lists exactly,
    // with the id last. `totalangsur` appears under the same condition in both places.
    const QString sql_aktif = QStringLiteral("UPDATE anggota SET ") + pinjaman +
                              (p.daftar() ? QStringLiteral("totalangsur = ?, ") : QString()) + simpanan +
                              QStringLiteral(" WHERE id = ?");
    const QString sql_lain = QStringLiteral("UPDATE anggota SET ") + simpanan + QStringLiteral(" WHERE id = ?");
    const int jumlah = int(anggota.size());
    for (int i = 0; i < jumlah; ++i) {
        const Ringkasan& r = anggota[size_t(i)];
        if (kemajuan) kemajuan(kTahapSimpanan, i + 1, jumlah, r.NoAng);
        // A member whose loans were not counted has empty loan sums here, so the instalments
        // already in its row go into `kewajiban` instead of zeros.
        const qint64 angspinj = r.aktif ? r.angspinj.sen() : sen(r.angspinj_lama);
        const qint64 angsbrg = r.aktif ? r.angsbrg.sen() : sen(r.angsbrg_lama);
        const qint64 kewajiban = r.setwajib.sen() + angspinj + angsbrg + sen(r.potlain) + sen(r.potlain2) +
                                 sen(r.potlain3) + r.simpLain.sen();
        QVariantList v;
        if (r.aktif) {
            v << r.PinjBarang.rupiah() << r.angsbrg.rupiah() << r.pinjaman.rupiah() << r.angspinj.rupiah()
              << core::dari_sen(r.PinjBarang.sen() + r.pinjaman.sen()) << r.shupin.rupiah();
            if (p.daftar()) v << r.totalangsur.rupiah();
        }
        v << r.setwajib.rupiah() << r.simpLain.rupiah() << core::dari_sen(kewajiban) << r.Simpanan.rupiah()
          << r.SimPokok.rupiah() << r.simWajib.rupiah() << r.totsimp.rupiah() << r.id;
        conn.execute(r.aktif ? sql_aktif : sql_lain, v);
    }
}

void jalankan(db::Connection& conn, const Pilihan& p, const Kemajuan& kemajuan) {
    db::Transaction tx(conn);
    std::vector<Ringkasan> anggota = baca_ringkasan_anggota(conn, p);
    std::unordered_map<qint64, size_t> indeks;
    indeks.reserve(anggota.size());
    // The index holds positions in `anggota`, so the vector must not be reordered or shortened
    // until the sums are gathered.
    for (size_t i = 0; i < anggota.size(); ++i) indeks.emplace(anggota[i].id, i);
    const int jumlah = int(anggota.size());
    if (kemajuan) kemajuan(kTahapPinjaman, 0, jumlah, {});
    baca_pinjaman(conn, p, anggota, indeks);
    if (kemajuan) kemajuan(kTahapWajib, 0, jumlah, {});
    baca_simpanan(conn, p, anggota, indeks);
    tulis_ringkasan(conn, p, anggota, kemajuan);
    tx.commit();
    // Reported after the commit, so the closing caption appears only when the new figures are
    // stored.
    if (kemajuan) kemajuan(kTahapSelesai, jumlah, jumlah, {});
}

}  // namespace

void update_keuangan_anggota(db::Connection& conn, const OpsiUpdate& opsi, const Kemajuan& kemajuan) {
    Pilihan p;
    // Without a valid payroll date the run behaves as if "Semua" were ticked.
    p.semua = opsi.semua || !opsi.tanggal_payroll.isValid();
    p.tanggal = opsi.tanggal_payroll;
    p.bulatkan = opsi.bulatkan;
    // Read once, so revolving interest counts to the same day for every loan, even when the run
    // passes midnight.
    p.hari_ini = core::hari_ini();
    jalankan(conn, p, kemajuan);
}

void update_keuangan_satu_anggota(db::Connection& conn, const QString& NoAng) {
    // An empty number is not looked up; the invalid value leads to the same error as an unknown
    // one.
    const QVariant id = NoAng.isEmpty()
                            ? QVariant()
                            : conn.scalar(QStringLiteral("SELECT id FROM anggota WHERE NoAng = ?"), {NoAng});
    if (!id.isValid() || id.isNull()) throw core::UserError(kAnggotaBelumAda, {});
    Pilihan p;
    // Setting `satu` is what selects the one-member rules throughout: instalment variant, loan
    // selection and the columns written.
    p.satu = id.toLongLong();
    p.hari_ini = core::hari_ini();
    jalankan(conn, p, {});
}

std::optional<KeuanganAnggota> baca_keuangan(db::Connection& conn, const QString& NoAng) {
    auto q = conn.query(QStringLiteral("SELECT NoAng, nama, BatasKredit, simWajib, SimPokok, Simpanan, totsimp, "
                                       "pinjaman, PinjBarang, totpin, setwajib, angspinj, angsbrg, potlain, potlain2, "
                                       "potlain3, simpLain, kewajiban, shupin, shusim FROM anggota WHERE NoAng = ?"),
                        {NoAng});
    if (!q.next()) return std::nullopt;
    KeuanganAnggota k;
    k.NoAng = q.value(0).toString();
    k.nama = q.value(1).toString();
    // The amounts start at column 2, and the list of fields below must keep the order of the
    // SELECT. NULL or a value that is no number leaves its field empty rather than 0.
    int c = 2;
    for (std::optional<double>* f :
         {&k.BatasKredit, &k.simWajib, &k.SimPokok, &k.Simpanan, &k.totsimp, &k.pinjaman, &k.PinjBarang, &k.totpin,
          &k.setwajib, &k.angspinj, &k.angsbrg, &k.potlain, &k.potlain2, &k.potlain3, &k.simpLain, &k.kewajiban,
          &k.shupin, &k.shusim}) {
        const QVariant v = q.value(c++);
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!v.isNull() && ok) *f = x;
    }
    return k;
}

}  // namespace members
