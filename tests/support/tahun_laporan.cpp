// The year's checks of the statements: each statement computed by the
// program's own report code, as a user would print it, and then held against
// the ledger or against another statement.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/report.h"
#include "reports/arus_kas.h"
#include "reports/daftar_saldo.h"
#include "reports/hasil_usaha.h"
#include "reports/neraca.h"
#include "reports/neraca_lajur.h"
#include "reports/neraca_periode.h"
#include "reports/saldo.h"

#include <QHash>
#include <cmath>

namespace test {

namespace {

ledger::report::Parameter parameter_bulan(const QDate& akhir) {
    return {{QStringLiteral("bulan"), QString::number(akhir.month())}, {QStringLiteral("tahun"), QString::number(akhir.year())}};
}

qint64 sen_sel(const QVariant& v) { return core::sen(v.toDouble()); }

// Two amount columns of a statement's rows summed in cents.
std::pair<qint64, qint64> dua_sisi(const ledger::report::Data& d, const QString& debet = QStringLiteral("debet"),
                                   const QString& kredit = QStringLiteral("kredit")) {
    const int kd = d.indeks(debet), kk = d.indeks(kredit);
    qint64 sd = 0, sk = 0;
    for (int i = 0; i < d.baris(); ++i) {
        sd += sen_sel(d.nilai(i, kd));
        sk += sen_sel(d.nilai(i, kk));
    }
    return {sd, sk};
}

// Each account's row of a statement: debit less credit, cents.
QHash<QString, qint64> per_akun(const ledger::report::Data& d) {
    const int kp = d.indeks(QStringLiteral("perkiraan")), kd = d.indeks(QStringLiteral("debet")),
              kk = d.indeks(QStringLiteral("kredit"));
    QHash<QString, qint64> out;
    for (int i = 0; i < d.baris(); ++i)
        out[d.nilai(i, kp).toString()] += sen_sel(d.nilai(i, kd)) - sen_sel(d.nilai(i, kk));
    return out;
}

// What a balance sheet's result account must show at the end of `akhir`: its
// own lines (credit less debit) and the result of every year's profit and
// loss, as that statement gives it.
struct Hasil {
    QString rl;
    qint64 sendiri = 0, laba = 0;
    qint64 harus() const { return sendiri + laba; }
};

Hasil hasil_akhir(db::Connection& conn, const QDate& akhir) {
    Hasil h;
    h.rl = conn.scalar(QStringLiteral("SELECT perkiraan FROM penghubung WHERE kode = 'rl'")).toString();
    h.sendiri = conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) - COALESCE(SUM(%2), 0) FROM djurnal WHERE "
                                           "perkiraan = ? AND tanggal <= ?")
                                .arg(sen_sql(QStringLiteral("kredit")), sen_sql(QStringLiteral("debet"))),
                            {h.rl, akhir.toString(Qt::ISODate)})
                    .toLongLong();
    h.laba = reports::hitung_hasil_usaha(conn, {{QDate(), akhir}}).shu[0];
    return h;
}

// A balance sheet's rows: its two sides equal, and the result account's row
// (credit less debit) its own lines plus the result.
void periksa_lembar(QStringList& salah, const QString& nama, const ledger::report::Data& d, const Hasil& h) {
    using namespace tahun_dalam;
    const auto [debet, kredit] = dua_sisi(d);
    if (debet != kredit) salah << QStringLiteral("%1: debit %2, credit %3").arg(nama, sen(debet), sen(kredit));
    const QHash<QString, qint64> akun = per_akun(d);
    if (!akun.contains(h.rl)) {
        salah << QStringLiteral("%1: no row for the result account %2").arg(nama, h.rl);
    } else if (-akun.value(h.rl) != h.harus()) {
        salah << QStringLiteral("%1: the result account shows %2, its own lines %3 and the profit and loss %4")
                     .arg(nama, sen(-akun.value(h.rl)), sen(h.sendiri), sen(h.laba));
    }
}

}  // namespace

QStringList periksa_neraca_percobaan(db::Connection& conn, const QDate& akhir) {
    using namespace tahun_dalam;
    QStringList salah;
    const QString bulan = akhir.toString(Qt::ISODate);
    const ledger::report::Data tb = reports::data_DataReport21(conn, parameter_bulan(akhir));
    const auto [debet, kredit] = dua_sisi(tb);
    if (debet != kredit) salah << QStringLiteral("trial balance of %1: debit %2, credit %3").arg(bulan, sen(debet), sen(kredit));

    const ledger::report::Data lajur = reports::data_Report_NeracaLajur(conn, parameter_bulan(akhir));
    for (const auto& [d, k, apa] : {std::tuple{"debet3", "kredit3", "opening"}, std::tuple{"debet2", "kredit2", "movements"},
                                   std::tuple{"debet", "kredit", "closing"}}) {
        const auto [sd, sk] = dua_sisi(lajur, QString::fromLatin1(d), QString::fromLatin1(k));
        if (sd != sk)
            salah << QStringLiteral("worksheet of %1, %2: debit %3, credit %4").arg(bulan, QLatin1String(apa), sen(sd), sen(sk));
    }
    // Account by account: an account missing from one shows 0 there.
    const QHash<QString, qint64> a = per_akun(tb), b = per_akun(lajur);
    QStringList akun = a.keys() + b.keys();
    akun.removeDuplicates();
    akun.sort();
    for (const QString& p : akun)
        if (a.value(p) != b.value(p))
            salah << QStringLiteral("worksheet of %1: account %2 closes at %3 (debit less credit), the trial balance %4")
                         .arg(bulan, p, sen(b.value(p)), sen(a.value(p)));
    return salah;
}

QStringList periksa_neraca(db::Connection& conn, const QDate& akhir) {
    using namespace tahun_dalam;
    QStringList salah;
    const QString bulan = akhir.toString(Qt::ISODate);
    const Hasil h = hasil_akhir(conn, akhir);
    periksa_lembar(salah, QStringLiteral("balance sheet of %1").arg(bulan), reports::data_DataReport6(conn, parameter_bulan(akhir)), h);
    periksa_lembar(salah, QStringLiteral("daily balance sheet of %1").arg(bulan),
                   reports::data_NeracaHarian(conn, {{QStringLiteral("tanggal"), akhir.toString(QStringLiteral("dd/MM/yyyy"))}}),
                   h);
    periksa_lembar(salah, QStringLiteral("group balance sheet of %1").arg(bulan),
                   reports::data_grup(conn, parameter_bulan(akhir), false), h);

    // The comparative sheet: the month before under "kredit", this month
    // under "debet", each in the normal sense of the account's number; each
    // period's assets, its liabilities and equity rows and its printed total
    // all one figure, its result account as above.
    const QDate lalu = QDate(akhir.year(), akhir.month(), 1).addDays(-1);
    const reports::NeracaKomparatif k = reports::hitung_neraca_komparatif(conn, lalu, akhir);
    const ledger::report::Data dk = reports::data_neraca(k.akun);
    const int kp = dk.indeks(QStringLiteral("perkiraan"));
    for (const auto& [kolom, akhir_k, total, hk] :
         {std::tuple{QStringLiteral("kredit"), lalu, k.total1, hasil_akhir(conn, lalu)}, std::tuple{QStringLiteral("debet"), akhir, k.total2, h}}) {
        const int kn = dk.indeks(kolom);
        qint64 aktiva = 0, pasiva = 0, rl = 0;
        for (int i = 0; i < dk.baris(); ++i) {
            const QString p = dk.nilai(i, kp).toString();
            const qint64 x = sen_sel(dk.nilai(i, kn));
            (reports::debet_normal(p) ? aktiva : pasiva) += x;
            if (p == hk.rl) rl = x;
        }
        const QString nama = QStringLiteral("comparative balance sheet, the column of %1").arg(akhir_k.toString(Qt::ISODate));
        if (aktiva != total || pasiva != total)
            salah << QStringLiteral("%1: assets %2, liabilities and equity rows %3, printed total %4")
                         .arg(nama, sen(aktiva), sen(pasiva), sen(total));
        if (rl != hk.harus())
            salah << QStringLiteral("%1: the result account shows %2, its own lines %3 and the profit and loss %4")
                         .arg(nama, sen(rl), sen(hk.sendiri), sen(hk.laba));
    }

    // The budget comparison: the actual of each balance-sheet account in the
    // normal sense of its number, under "debet".
    const ledger::report::Data a = reports::data_anggaran(conn, parameter_bulan(akhir), true);
    const int ap = a.indeks(QStringLiteral("perkiraan")), ad = a.indeks(QStringLiteral("debet"));
    qint64 aktiva = 0, pasiva = 0, rl = 0;
    for (int i = 0; i < a.baris(); ++i) {
        const QString p = a.nilai(i, ap).toString();
        const qint64 x = sen_sel(a.nilai(i, ad));
        (reports::debet_normal(p) ? aktiva : pasiva) += x;
        if (p == h.rl) rl = x;
    }
    const QString nama = QStringLiteral("budget comparison of the balance sheet of %1").arg(bulan);
    if (aktiva != pasiva) salah << QStringLiteral("%1: actual assets %2, liabilities and equity %3").arg(nama, sen(aktiva), sen(pasiva));
    if (rl != h.harus())
        salah << QStringLiteral("%1: the result account's actual %2, its own lines %3 and the profit and loss %4")
                     .arg(nama, sen(rl), sen(h.sendiri), sen(h.laba));
    return salah;
}

QStringList periksa_hasil_usaha(db::Connection& conn, const QDate& akhir) {
    using namespace tahun_dalam;
    const reports::HasilUsaha h = reports::hitung_hasil_usaha(conn, {{QDate(), akhir}});
    const reports::SaldoLaporan s = reports::hitung_saldo_laporan(conn, akhir);
    if (h.shu[0] == s.hasil) return {};
    return {QStringLiteral("profit and loss up to %1: %2, the balance sheet's result %3")
                .arg(akhir.toString(Qt::ISODate), sen(h.shu[0]), sen(s.hasil))};
}

namespace {

// The cash and bank accounts' balance at the end of `akhir`, cents.
qint64 kas_akhir(db::Connection& conn, const QDate& akhir) {
    return conn
        .scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) - COALESCE(SUM(%2), 0) FROM djurnal JOIN coa ON coa.perkiraan = "
                               "djurnal.perkiraan WHERE coa.arus = 's' AND djurnal.tanggal <= ?")
                    .arg(sen_sql(QStringLiteral("djurnal.debet")), sen_sql(QStringLiteral("djurnal.kredit"))),
                {akhir.toString(Qt::ISODate)})
        .toLongLong();
}

}  // namespace

QStringList periksa_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir) {
    using namespace tahun_dalam;
    const reports::JumlahArusKas j = reports::jumlah_arus_kas(conn, awal, akhir);
    const std::vector<reports::BarisArusKas> b = reports::baris_arus_kas(j);
    const qint64 penutup = core::sen(b.back().nilai), kas = kas_akhir(conn, akhir);
    QStringList salah;
    if (penutup != kas)
        salah << QStringLiteral("cash flow %1..%2 closes at %3, the cash accounts hold %4")
                     .arg(awal.toString(Qt::ISODate), akhir.toString(Qt::ISODate), sen(penutup), sen(kas));
    // Every account the cash moves against carries an activity class: one
    // the statement has to name as unclassed is a chart that wants mending.
    for (const reports::AkunTanpaKelas& a : j.tanpa_kelas)
        salah << QStringLiteral("cash flow %1..%2: cash moved %3 against %4 (%5), which has no class")
                     .arg(awal.toString(Qt::ISODate), akhir.toString(Qt::ISODate), rp(a.bersih), a.perkiraan, a.deskripsi);
    return salah;
}

QStringList periksa_arus_kas_tahunan(db::Connection& conn, int tahun) {
    using namespace tahun_dalam;
    if (!reports::tulis_arus_kas_tahunan(conn, tahun - 1, tahun)) return {QStringLiteral("no annual cash flow was written")};
    // The closing balance is the last line: this year in T2, the year before in T3.
    const ledger::report::Data d = reports::baca_arus_kas(conn);
    QStringList salah;
    for (const auto& [kolom, th] : {std::pair{QStringLiteral("t2"), tahun}, std::pair{QStringLiteral("t3"), tahun - 1}}) {
        const qint64 penutup = sen_sel(d.nilai(d.baris() - 1, d.indeks(kolom)));
        const qint64 kas = kas_akhir(conn, QDate(th, 12, 31));
        if (penutup != kas)
            salah << QStringLiteral("annual cash flow %1: the year %2 closes at %3, the cash accounts hold %4")
                         .arg(tahun)
                         .arg(th)
                         .arg(sen(penutup), sen(kas));
    }
    // The statement names the accounts cash met without a class on lines of their own.
    for (int i = 0; i < d.baris(); ++i)
        if (d.nilai(i, d.indeks(QStringLiteral("t1"))).toString() == QLatin1String("PERKIRAAN TANPA KELAS ARUS KAS"))
            for (int r = i + 1; r < d.baris(); ++r) {
                const QString teks = d.nilai(r, d.indeks(QStringLiteral("t1"))).toString();
                if (!teks.startsWith(QLatin1Char(' '))) break;
                salah << QStringLiteral("annual cash flow %1: cash moved against %2, which has no class").arg(tahun).arg(teks.trimmed());
            }
    return salah;
}

namespace {

// Each detail account's running totals to the cent: an account closed to
// nothing may hold a hair below zero one way and above it the other.
QStringList total_coa(db::Connection& conn) {
    using namespace tahun_dalam;
    QStringList out;
    db::Query q = conn.query(
        QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa WHERE tingkat = 'D' ORDER BY perkiraan"));
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(q.text(0), sen(core::sen(q.number(1))), sen(core::sen(q.number(2))), sen(core::sen(q.number(3))));
    return out;
}

// A statement's rows, one text each.
QStringList baris_teks(const QString& nama, const ledger::report::Data& d) {
    QStringList out;
    for (int i = 0; i < d.baris(); ++i) {
        QStringList sel;
        for (int c = 0; c < d.kolom().size(); ++c) sel << d.nilai(i, c).toString();
        out << nama + QStringLiteral(": ") + sel.join(QLatin1Char(' '));
    }
    return out;
}

// What a recompute must leave as it was: the running totals and every
// statement of the month, the ones that read the running totals too.
QStringList jejak_laporan(db::Connection& conn, const QDate& akhir) {
    using namespace tahun_dalam;
    const ledger::report::Parameter p = parameter_bulan(akhir);
    QStringList out = total_coa(conn);
    out << baris_teks(QStringLiteral("trial balance"), reports::data_DataReport21(conn, p))
        << baris_teks(QStringLiteral("balance sheet"), reports::data_DataReport6(conn, p))
        << baris_teks(QStringLiteral("worksheet"), reports::data_Report_NeracaLajur(conn, p))
        << baris_teks(QStringLiteral("running-totals sheet"), reports::data_DataReport14(conn));
    const reports::HasilUsaha h = reports::hitung_hasil_usaha(conn, {{QDate(akhir.year(), akhir.month(), 1), akhir}});
    out << QStringLiteral("profit and loss of the month: %1").arg(sen(h.shu[0]));
    return out;
}

void banding(QStringList& salah, const QString& apa, const QStringList& sebelum, const QStringList& sesudah) {
    if (sebelum.size() != sesudah.size())
        salah << QStringLiteral("%1 changed the statements' rows from %2 to %3").arg(apa).arg(sebelum.size()).arg(sesudah.size());
    for (qsizetype i = 0; i < std::min(sebelum.size(), sesudah.size()); ++i)
        if (sebelum[i] != sesudah[i]) salah << QStringLiteral("%1 changed %2 -> %3").arg(apa, sebelum[i], sesudah[i]);
}

}  // namespace

QStringList periksa_hitung_ulang(db::Connection& conn, const QDate& akhir, bool transaksi) {
    QStringList salah;
    const QStringList awal = jejak_laporan(conn, akhir);
    if (transaksi) {
        reports::hitung_ulang_transaksi(conn);
        banding(salah, QStringLiteral("the per-transaction recompute"), awal, jejak_laporan(conn, akhir));
    }
    reports::hitung_ulang_saldo_akhir(conn);
    banding(salah, QStringLiteral("the final-balance recompute"), awal, jejak_laporan(conn, akhir));
    return salah;
}

}  // namespace test
