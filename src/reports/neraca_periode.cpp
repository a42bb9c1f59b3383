/*
 * Computes balance sheets from the journal sums up to a day and prints both kinds through the one
 * layout `DataReport6`. The daily sheet nets a single set of sums. The comparative one sums twice
 * and keeps both outcomes in one account list, where `debet` and `kredit` stand for the two
 * periods and no longer for sides. Captions and totals are not part of the rows, so the `pasang_`
 * functions write them into the layout from the same parameters.
 */
#include "reports/neraca_periode.h"

#include "core/error.h"
#include "core/format.h"
#include "ledger/report/common.h"
#include "reports/neraca.h"

namespace reports {

namespace {

const QString kTanggal = QStringLiteral("tanggal");

// The sums to `akhir` of the accounts the chart lists as detail accounts;
// sums on any other account are left out.
std::vector<JumlahAkun> jumlah_detail(db::Connection& conn, const SaldoLaporan& s, const QDate& akhir) {
    std::vector<JumlahAkun> j = jumlah_per_akun(conn, {QDate(), akhir});
    // `hitung_neraca_lajur` hands its sums to `tambah` unfiltered; here sums without a matching
    // account are dropped first, so `s` must already hold the chart.
    std::erase_if(j, [&](const JumlahAkun& x) { return !s.cari(x.perkiraan); });
    return j;
}

}  // namespace

QDate baca_tanggal_laporan(const QString& teks) {
    const QDate d = QDate::fromString(teks.trimmed(), QStringLiteral("d/M/yyyy"));
    // Text of the right shape can still fail: 31/2/2024 is no calendar day and ends here just as
    // empty text does.
    if (!d.isValid()) throw core::UserError(QStringLiteral("Tanggal tidak valid !"), QStringLiteral("Pesan"));
    return d;
}

// ---- the daily balance sheet

SaldoLaporan hitung_saldo_harian(db::Connection& conn, const QDate& hari) {
    // The order is fixed: the chart has to be read before the sums can be filtered against it, and
    // netting with the result comes last because it needs all sums in place.
    SaldoLaporan s = baca_akun_laporan(conn);
    s.tambah(jumlah_detail(conn, s, hari));
    s.netto_dengan_hasil();
    return s;
}

ledger::report::Data data_NeracaHarian(db::Connection& conn, const ledger::report::Parameter& p) {
    return data_neraca(hitung_saldo_harian(conn, baca_tanggal_laporan(p.value(kTanggal).toString())));
}

namespace {

void pasang_NeracaHarian(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label12"), QString());
    // The text is printed as typed, not rebuilt from the parsed date.
    l.set_teks(QStringLiteral("Label14"), p.value(kTanggal).toString());
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

// ---- the comparative balance sheet

NeracaKomparatif hitung_neraca_komparatif(db::Connection& conn, const QDate& akhir1, const QDate& akhir2) {
    NeracaKomparatif n{baca_akun_laporan(conn)};
    // From here on the two fields are the columns of the two periods, so whatever they held as
    // sides is cleared.
    for (AkunLaporan& a : n.akun.akun) a.debet = a.kredit = 0;
    // One period into one column of every account; its total comes back.
    const auto periode = [&](const QDate& akhir, qint64 AkunLaporan::*kolom) {
        // Each period works on its own copy. `n.akun` receives only the finished column, so its
        // gross sums stay as read and the second period does not start on top of the first.
        SaldoLaporan s = n.akun;
        s.tambah(jumlah_detail(conn, s, akhir));
        qint64 total = 0;
        for (size_t i = 0; i < s.akun.size(); ++i) {
            const AkunLaporan& a = s.akun[i];
            n.akun.akun[i].*kolom = a.saldo_normal(Sisi::Awalan);
            const QString awalan = a.perkiraan.trimmed().left(2);
            // Taken from the gross sums, credit minus debit, so a debit balance lowers the total.
            // With 900 credit and 200 debit on an "02" account and 500 credit and 100 debit on an
            // "03" account, the total is 700 + 400 = 1100.
            if (awalan == QLatin1String("02") || awalan == QLatin1String("03")) total += a.kredit_bruto - a.debet_bruto;
        }
        // With no lines there is no result to add, and the 'rl' account keeps the value the loop
        // gave it.
        if (!s.ada_baris) return total;
        // The result account's own balance and the result together, as its
        // line and as the total's share.
        s.hitung_hasil();
        // Replaces what the loop wrote for this account. It has to follow `hitung_hasil`, which
        // supplies the result that belongs in the line.
        n.akun.akun[size_t(n.akun.rl)].*kolom = s.saldo_rl(Sisi::Awalan);
        // Only the result is added: the account's own balance is already in the total if its
        // number starts with "02" or "03". A total of 1100 and a result of 50 give 1150; a loss
        // lowers it.
        return total + s.hasil;
    };
    n.total1 = periode(akhir1, &AkunLaporan::kredit);
    n.total2 = periode(akhir2, &AkunLaporan::debet);
    return n;
}

namespace {

struct PeriodeKomparatif {
    QString bulan1, tahun1, bulan2, tahun2;
    QDate akhir1, akhir2;
};

// Keeps the texts beside the parsed month ends, because the header prints the texts as typed while
// the sums need dates.
PeriodeKomparatif baca_komparatif(const ledger::report::Parameter& p) {
    PeriodeKomparatif k{p.value(QStringLiteral("bulan1")).toString(), p.value(QStringLiteral("tahun1")).toString(),
                        p.value(QStringLiteral("bulan2")).toString(), p.value(QStringLiteral("tahun2")).toString()};
    k.akhir1 = akhir_bulan(baca_periode_laporan(k.bulan1, k.tahun1));
    k.akhir2 = akhir_bulan(baca_periode_laporan(k.bulan2, k.tahun2));
    return k;
}

void pasang_komparatif(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p,
                       const NeracaKomparatif& n) {
    using namespace ledger::report;
    const PeriodeKomparatif k = baca_komparatif(p);
    const QString d1 = label_akhir_bulan_komparatif(k.bulan1, k.akhir1.year(), p.value(QStringLiteral("label1")).toString());
    const QString d2 = label_akhir_bulan_komparatif(k.bulan2, k.akhir2.year(), p.value(QStringLiteral("label2")).toString());
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label6"), QStringLiteral("Laporan Posisi Keuangan Komparatif"));
    l.set_teks(QStringLiteral("Label12"), QStringLiteral("Per"));
    l.set_teks(QStringLiteral("Label14"), d2 + QLatin1Char('-') + k.tahun2 + QStringLiteral(" dan ") + d1 +
                                              QLatin1Char('-') + k.tahun1);
    // The second period comes first, as its amounts stand in the `debet` column; Label18 and
    // Label19 below follow the same order.
    l.set_teks(QStringLiteral("Label9"), k.bulan2 + QLatin1Char('/') + k.tahun2);
    l.set_teks(QStringLiteral("Label10"), k.bulan1 + QLatin1Char('/') + k.tahun1);
    l.set_teks(QStringLiteral("Label3"), QStringLiteral("Total Pasiva"));
    for (const char* c : {"Label3", "Label16", "Line1", "Label18", "Label19"}) l.set_tampil(QString::fromLatin1(c), true);
    // The footer's own fields give way to fixed labels. A column here holds assets as well as
    // liabilities in their normal sense, so its plain sum would be no balance sheet total.
    for (const char* c : {"Function1", "Function2"}) l.set_tampil(QString::fromLatin1(c), false);
    // The totals are whole cents: 1150000 is formatted as 11500.
    l.set_teks(QStringLiteral("Label18"), core::format_angka(double(n.total2) / 100));
    l.set_teks(QStringLiteral("Label19"), core::format_angka(double(n.total1) / 100));
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

NeracaKomparatif hitung_komparatif(db::Connection& conn, const ledger::report::Parameter& p) {
    const PeriodeKomparatif k = baca_komparatif(p);
    return hitung_neraca_komparatif(conn, k.akhir1, k.akhir2);
}

}  // namespace

ledger::report::Data data_NeracaKomparatif(db::Connection& conn, const ledger::report::Parameter& p) {
    return data_neraca(hitung_komparatif(conn, p).akun);
}

QString label_akhir_bulan_komparatif(const QString& bulan_teks, int tahun, const QString& sebelumnya) {
    const int m = bulan_tajuk(bulan_teks);
    // Zero means the text names no month for the caption, and the one shown before stays.
    return m ? tajuk_akhir_bulan(akhir_bulan({m, tahun}), QLatin1Char('-')) : sebelumnya;
}

ledger::report::Laporan buat_neraca_komparatif(db::Connection& conn, const ledger::report::Parameter& p) {
    // Rows and totals come from this one result, so they agree with each other even if lines are
    // posted while the report is being built.
    const NeracaKomparatif n = hitung_komparatif(conn, p);
    ledger::report::Laporan lap(layout_DataReport6(), data_neraca(n.akun));
    // Works on the report's own layout, so the report has to exist before its captions are set.
    pasang_komparatif(lap.layout(), conn, p, n);
    return lap;
}

void daftar_laporan_neraca_periode() {
    using namespace ledger::report;
    daftar_laporan({QStringLiteral("NeracaHarian"), layout_DataReport6, data_NeracaHarian, pasang_NeracaHarian,
                    {{kTanggal, QStringLiteral("14/03/2024")}}});
    // Printed by name the totals are computed again beside the rows; the
    // form builds the report from one computation.
    daftar_laporan({QStringLiteral("NeracaKomparatif"), layout_DataReport6, data_NeracaKomparatif,
                    [](Layout& l, db::Connection& conn, const Parameter& p) {
                        pasang_komparatif(l, conn, p, hitung_komparatif(conn, p));
                    },
                    {{QStringLiteral("bulan1"), QStringLiteral(" 2")},
                     {QStringLiteral("tahun1"), QStringLiteral(" 2024")},
                     {QStringLiteral("bulan2"), QStringLiteral(" 3")},
                     {QStringLiteral("tahun2"), QStringLiteral(" 2024")}}});
}

}  // namespace reports
