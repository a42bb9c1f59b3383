// The year's checks of the loans' interest: each revolving charge against the
// interest on what the card shows owed each day, no revolving accrual left
// unbilled by a close, and the arrears list's interest against what the
// loans' terms or their billing made due less what their cards show paid.
// Beside them the revolving loans paid off before a month's run.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/session.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "loans/angsuran.h"
#include "loans/daftar_transaksi_pinjaman.h"
#include "loans/gerak_pinjaman.h"
#include "loans/pinjaman.h"
#include "reports/tunggakan.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace test {

QStringList periksa_jasa_rc(db::Connection& conn) {
    using namespace tahun_dalam;
    QStringList salah;
    const double ambang = loans::ambang_jasa_rc(core::nilai(conn, QStringLiteral("pm")));
    db::Query q = conn.query(QStringLiteral(
        "SELECT p.kode, p.bunga, k.tanggal, k.keterangan, k.debet, k.sisa FROM piutang k JOIN pelanggan p ON "
        "p.kode = k.kode_pelanggan WHERE p.keterangan = 'rc' ORDER BY p.kode, k.tanggal, k.id"));
    QString kode;
    double bunga = 0, sisa = 0, akrual = 0;
    QDate terakhir;
    bool dasar = false;  // the period starts at a charge the walk has seen
    int gerak = 0;       // the period's movements, each rounded to the rupiah
    while (q.next()) {
        if (q.text(0) != kode) {
            kode = q.text(0);
            bunga = q.number(1);
            dasar = false;
            terakhir = {};
            sisa = 0;
        }
        const QDate t = QDate::fromString(q.text(2).left(10), Qt::ISODate);
        const bool jasa = q.text(3) == QLatin1String("Jasa Pinjaman");
        // What was owed from the last movement to this line, by the day; a
        // balance paid beyond nothing owes no interest and earns none.
        // Nor does a balance at or below the threshold.
        const double hari_ini = terakhir.isValid() && sisa > ambang
                                    ? std::max(sisa, 0.0) * bunga / 100 * double(terakhir.daysTo(t)) / 30
                                    : 0;
        if (jasa) {
            // A period the desk moved the loan in; its last days are fewer
            // than a month, so the run's cap of one month plays no part.
            if (dasar && gerak > 0) {
                const double harap = akrual + hari_ini;
                // Half a rupiah a rounding, the run's and each movement's,
                // and a hair for the run's single-precision day factor.
                if (std::fabs(q.number(4) - harap) > 0.5 * (gerak + 1) + 0.1)
                    salah << QStringLiteral("revolving loan %1: charged %2 on %3, the interest on what it owed each day is %4")
                                 .arg(kode, rp(q.number(4)), t.toString(Qt::ISODate), rp(harap));
            }
            dasar = true;
            akrual = 0;
            gerak = 0;
        } else {
            akrual += hari_ini;
            ++gerak;
        }
        terakhir = t;
        sisa = q.number(5);
    }
    return salah;
}

// ---- a revolving loan paid off before the month's run

QStringList periksa_akrual_rc(db::Connection& conn) {
    using namespace tahun_dalam;
    QStringList salah;
    // The run takes every line holding an accrual and leaves it 0; the
    // collective close keeps such a line open until then.
    db::Query q = conn.query(QStringLiteral("SELECT kode, tbunga, pinjaman, status2 FROM pelanggan WHERE keterangan = 'rc' "
                                            "AND ABS(COALESCE(tbunga, 0)) >= 0.005 ORDER BY kode"));
    while (q.next())
        salah << QStringLiteral("revolving loan %1 (%2, owing %3) holds %4 of interest its run never billed")
                     .arg(q.text(0), q.text(3), rp(q.number(2)), rp(q.number(1)));
    return salah;
}

void Tahun::rc_lunas(const QDate& akhir) {
    Isi& d = *d_;
    MejaBulan& m = d.tutup;
    const QDate hari = akhir.addDays(-10);
    core::set_jam(QDateTime(hari, QTime(16, 0)));
    // Two active lines owing principal and no interest below zero, last moved
    // by this day: the first repays what it owes, the second that and the
    // interest accrued to the day, the desk's own figure.
    std::vector<QString> dilunasi;
    const size_t awal = d.rc.empty() ? 0 : size_t(d.antara(0, int(d.rc.size()) - 1));
    for (size_t i = 0; i < d.rc.size() && dilunasi.size() < 2; ++i) {
        const QString kode = d.rc[(awal + i) % d.rc.size()];
        try {
            const auto p = loans::baca_pinjaman_tersimpan(d.conn, kode);
            if (!p || !p->aktif() || p->sisa_pokok() < 1 || p->totalbunga.value_or(0) < 0 || !p->tanggal.isValid() ||
                p->tanggal > hari)
                continue;
            double bunga = p->totalbunga.value_or(0);
            if (!dilunasi.empty())
                bunga += loans::akrual_rc_meja(p->tbunga, p->pinjaman.value_or(0), p->bunga, int(p->tanggal.daysTo(hari)), p->pm);
            if (!pinjaman_meja(d.conn, kode, hari, QStringLiteral("ANGSURAN"), p->sisa_pokok(), bunga).disimpan) continue;
            dilunasi.push_back(kode);
            ++m.rc_lunas;
        } catch (const core::UserError& e) {
            ++m.ditolak;
            if (!m.alasan.contains(e.text())) m.alasan << e.text();
        }
    }
    // The second owes nothing once billed, and the close sets it inactive:
    // it takes no more draws.
    if (dilunasi.size() == 2) d.rc.erase(std::remove(d.rc.begin(), d.rc.end(), dilunasi[1]), d.rc.end());
}

// ---- a revolving line below the threshold that repays mid-month

void Tahun::rc_ambang(const QDate& akhir) {
    Isi& d = *d_;
    MejaBulan& m = d.tutup;
    if (akhir.month() == 8) {
        // On August's last day, before the run, an active line owing more
        // than the threshold pays down to 20,000 with all the interest it
        // owes to the day, and takes no more desk traffic: it starts
        // September owing 20,000, below the threshold.
        core::set_jam(QDateTime(akhir, QTime(15, 30)));
        for (const QString& kode : d.rc) {
            const auto p = loans::baca_pinjaman_tersimpan(d.conn, kode);
            if (!p || !p->aktif() || p->sisa_pokok() < 100000 || p->totalbunga.value_or(0) < 0 || !p->tanggal.isValid() ||
                p->tanggal > akhir)
                continue;
            const double bunga = p->totalbunga.value_or(0) +
                                 loans::akrual_rc_meja(p->tbunga, p->pinjaman.value_or(0), p->bunga,
                                                       int(p->tanggal.daysTo(akhir)), p->pm);
            if (!pinjaman_meja(d.conn, kode, akhir, QStringLiteral("ANGSURAN"), p->sisa_pokok() - 20000, bunga).disimpan)
                continue;
            ++m.rc_bayar;
            d.rc.erase(std::remove(d.rc.begin(), d.rc.end(), kode), d.rc.end());
            return;
        }
        m.salah << QStringLiteral("no revolving line to pay down below the threshold on %1").arg(akhir.toString(Qt::ISODate));
        return;
    }
    // On 16 September it repays 5,000: below the threshold all month, it
    // earns nothing, at the desk or in the run.
    const QDate hari(akhir.year(), akhir.month(), 16);
    core::set_jam(QDateTime(hari, QTime(15, 30)));
    db::Query q = d.conn.query(QStringLiteral("SELECT kode FROM pelanggan WHERE keterangan = 'rc' AND status2 = 'a' AND "
                                              "pinjaman = 20000 AND totalbunga = 0 ORDER BY kode"));
    if (!q.next() || !pinjaman_meja(d.conn, q.text(0), hari, QStringLiteral("ANGSURAN"), 5000, 0).disimpan) {
        m.salah << QStringLiteral("no revolving line owing 20,000 to repay on %1").arg(hari.toString(Qt::ISODate));
        return;
    }
    ++m.rc_bayar;
}

// ---- a no-interest loan falling behind

void Tahun::tanpa_bunga(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    const QString kode = QStringLiteral("S-000001");
    core::set_jam(QDateTime(akhir, QTime(15, 45)));
    try {
        if (akhir.month() == 2) {
            // 1,200,000 at no interest over 12 months, on the flat loans' account.
            conn.execute(QStringLiteral("INSERT INTO produk (kode, nama, jenis, bunga, link, saldo) VALUES ('PT', "
                                        "'PINJAMAN TANPA BUNGA', 'TANPA BUNGA', 0, '01.210', 0)"));
            loans::IsianPinjaman p;
            p.kode = kode;
            p.nama = QStringLiteral("Peminjam Tanpa Bunga");
            p.tgl_registrasi = akhir.toString(Qt::ISODate);
            p.kota = d_->anggota.front();
            p.kodepos = p.propinsi = p.alamat = p.deskripsi = p.telepon = QStringLiteral("-");
            p.kontak = QStringLiteral("SEKTOR BARU");
            p.produk = QStringLiteral("PINJAMAN TANPA BUNGA");
            p.metode = loans::Metode::TanpaBunga;
            p.batas_kredit = QStringLiteral("1200000");
            p.bunga = QStringLiteral("0");
            p.waktu = QStringLiteral("12");
            loans::tambah_pinjaman(conn, p);
            if (pinjaman_meja(conn, kode, akhir, QStringLiteral("REALISASI"), 1200000, 0).disimpan) ++m.cair;
            return;
        }
        // One instalment of 100,000, then no more: behind from April on.
        if (pinjaman_meja(conn, kode, akhir, QStringLiteral("ANGSURAN"), 100000, 0).disimpan) ++m.angsur;
    } catch (const core::UserError& e) {
        m.salah << QStringLiteral("the no-interest loan %1 refused on %2: %3").arg(kode, akhir.toString(Qt::ISODate), e.text());
    }
}

// ---- an interest charge reversed after its product's share changed

void Tahun::bagian_berubah(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    core::set_jam(QDateTime(akhir, QTime(15, 0)));
    // An active loan whose product passes a share of its interest into the
    // active voluntary account it names.
    QString kode, rekening, produk;
    double persen = 0;
    {
        db::Query q = conn.query(QStringLiteral(
            "SELECT p.kode, t.kode, pr.nama, pr.bunga FROM pelanggan p JOIN pemasok t ON t.kode = CAST(p.kodes AS citext) "
            "JOIN produk pr ON pr.nama = p.perkiraan WHERE p.status2 = 'a' AND p.keterangan <> 'rc' AND pr.bunga > 0 AND "
            "p.pinjaman - p.totalbunga >= 1 AND t.jenis = 't' AND t.status2 = 'a' ORDER BY p.kode"));
        if (!q.next()) {
            m.salah << QStringLiteral("no loan whose product shares its interest to charge and reverse on %1")
                           .arg(akhir.toString(Qt::ISODate));
            return;
        }
        kode = q.text(0);
        rekening = q.text(1);
        produk = q.text(2);
        persen = q.number(3);
    }
    const auto saldo = [&] {
        return conn.scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {rekening}).toDouble();
    };
    const double sebelum = saldo();
    try {
        // 30,000 of interest charged with the product's share; the share is
        // then raised to 50 % before the charge is found a mistake and
        // reversed: the account gives back what it was given, no more.
        const qint64 jasa = pinjaman_meja(conn, kode, akhir, QStringLiteral("BUNGA PINJAMAN"), 0, 30000).id_kartu;
        conn.execute(QStringLiteral("UPDATE produk SET bunga = 50 WHERE nama = ?"), {produk});
        loans::jurnal_balik_pinjaman(conn, jasa, akhir, {[] { return true; }, [] { return false; }});
    } catch (const core::UserError& e) {
        ++m.ditolak;
        if (!m.alasan.contains(e.text())) m.alasan << e.text();
    }
    conn.execute(QStringLiteral("UPDATE produk SET bunga = ? WHERE nama = ?"), {persen, produk});
    if (std::fabs(saldo() - sebelum) >= 0.005)
        m.salah << QStringLiteral("account %1 holds %2 after an interest charge on %3 and its reversal, where it held %4")
                       .arg(rekening, tahun_dalam::rp(saldo()), kode, tahun_dalam::rp(sebelum));
}

namespace {

// The interest a loan's terms make due by `akhir`, worked from the rule
// alone: e periods elapsed, months as month boundaries crossed ('b') or else
// whole weeks, at most the term n; flat and revolving e × P × r/100; the
// effective method the interest on the straight-line balance P - (j-1) × P/n
// of each period j up to m, e to the whole (a half to the even); the annuity
// the interest on its balance of each period, the instalment A = (P × r/100)
// / (1 - (1 + r/100)^-n) paying the rest of it off; any other method none.
double bunga_menurut_syarat(const QString& metode, const QString& periode, const QDate& realisasi, double P, double r,
                            double n, const QDate& akhir) {
    double e = 0;
    if (realisasi.isValid())
        e = periode == QLatin1String("b")
                ? double((akhir.year() - realisasi.year()) * 12 + akhir.month() - realisasi.month())
                : double(realisasi.daysTo(akhir) / 7);  // toward zero, a loan registered later too
    e = std::min(e, n);
    const double m = std::nearbyint(e);
    const double i = r / 100;
    // A revolving line's terms make none due: its runs bill what it owes.
    if (metode == QLatin1String("rc")) return 0;
    if (metode == QLatin1String("f")) return e * P * i;
    double bunga = 0;
    if (metode == QLatin1String("mn")) {
        for (int j = 1; j <= int(m); ++j) bunga += (P - (j - 1) * (P / n)) * i;
    } else if (metode == QLatin1String("an") && i != 0) {
        const double A = P * i / (1 - std::pow(1 + i, -n));
        double B = P;
        for (int j = 1; j <= int(m); ++j) {
            const double jasa = B * i;
            bunga += jasa;
            B -= A - jasa;
        }
    }
    return bunga;
}

// The principal a straight-line schedule leaves by `akhir`: P less P / n for
// each period elapsed, nothing once its term has run.
double pokok_menurut_syarat(const QString& periode, const QDate& realisasi, double P, double n, const QDate& akhir) {
    double e = 0;
    if (realisasi.isValid())
        e = periode == QLatin1String("b")
                ? double((akhir.year() - realisasi.year()) * 12 + akhir.month() - realisasi.month())
                : double(realisasi.daysTo(akhir) / 7);
    return n <= 0 || e >= n ? 0 : P - e * (P / n);
}

}  // namespace

QStringList periksa_tunggakan(db::Connection& conn, const QDate& akhir) {
    using namespace tahun_dalam;
    QStringList salah;
    // The list's scratch rows go with the transaction: the check leaves none.
    db::Transaction tx(conn);
    try {
        reports::tulis_tunggakan(conn, {}, akhir);
    } catch (const core::UserError&) {
        return salah;  // no active loan
    }
    QHash<QString, double> c5, n5;
    {
        db::Query q =
            conn.query(QStringLiteral("SELECT T1, c5, n5 FROM temp_report WHERE user_id = ?"), {core::sesi().user_id});
        while (q.next()) {
            c5.insert(q.text(0).toUpper(), q.number(1));
            n5.insert(q.text(0).toUpper(), q.number(2));
        }
    }
    // The interest each loan was billed and paid, from its card: the lines
    // that charged it and those that took money in (a reversal takes either
    // back out).
    QHash<QString, double> ditagih, dibayar;
    {
        db::Query q = conn.query(QStringLiteral(
            "SELECT kode_pelanggan, SUM(CASE WHEN debet <> 0 THEN COALESCE(bunga, 0) ELSE 0 END), "
            "SUM(CASE WHEN kredit <> 0 THEN COALESCE(bunga, 0) ELSE 0 END) FROM piutang GROUP BY kode_pelanggan"));
        while (q.next()) {
            ditagih[q.text(0).toUpper()] += q.number(1);
            dibayar[q.text(0).toUpper()] += q.number(2);
        }
    }
    db::Query q = conn.query(QStringLiteral("SELECT kode, keterangan, periode, tgl_registrasi, batas_kredit, bunga, waktu, "
                                            "pinjaman - totalbunga FROM pelanggan WHERE status2 = 'a' AND pinjaman <> 0 "
                                            "ORDER BY kode"));
    while (q.next()) {
        const QString kode = q.text(0);
        const double syarat = bunga_menurut_syarat(q.text(1), q.text(2), QDate::fromString(q.text(3).left(10), Qt::ISODate),
                                                   q.number(4), q.number(5), q.number(6), akhir);
        // Due: the larger of what the terms and what the billing made due.
        const double harap = std::max(syarat, ditagih.value(kode.toUpper())) - dibayar.value(kode.toUpper());
        const auto ada = c5.constFind(kode.toUpper());
        if (ada == c5.constEnd())
            salah << QStringLiteral("loan %1 missing from the arrears list of %2").arg(kode, akhir.toString(Qt::ISODate));
        else if (std::fabs(*ada - harap) > 0.005)
            salah << QStringLiteral("loan %1: interest in arrears %2 on %3, due less paid %4")
                         .arg(kode, rp(*ada), akhir.toString(Qt::ISODate), rp(harap));
        // A no-interest loan is behind on principal by what it owes beyond
        // what its instalments of P / n leave.
        if (q.text(1) == QLatin1String("st") && ada != c5.constEnd()) {
            const double sisa = pokok_menurut_syarat(q.text(2), QDate::fromString(q.text(3).left(10), Qt::ISODate),
                                                     q.number(4), q.number(6), akhir);
            const double harus = q.number(7) - sisa;
            if (std::fabs(n5.value(kode.toUpper()) - harus) > 0.005)
                salah << QStringLiteral("no-interest loan %1: principal in arrears %2 on %3, owed beyond its schedule %4")
                             .arg(kode, rp(n5.value(kode.toUpper())), akhir.toString(Qt::ISODate), rp(harus));
        }
    }
    return salah;
}

}  // namespace test
