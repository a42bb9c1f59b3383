/*
 * Computes and registers the two annual statements on the worksheet layout. A run turns the
 * parameters into a period, hitung_mutasi_tahunan makes the year's worksheet from it,
 * data_mutasi_tahunan picks and orders the rows, and the fill function sets the header and
 * signatures. The Tahunan value goes through all of these steps and has to be the same in each,
 * since it also decides how the result account is carried.
 */
#include "reports/mutasi_tahunan.h"

#include "core/clock.h"
#include "ledger/report/common.h"
#include "reports/neraca.h"

namespace reports {

NeracaLajur hitung_mutasi_tahunan(db::Connection& conn, const Periode& p, const QDate& hari_ini, Tahunan t) {
    // Only the month left in the hidden month box tells the current period
    // apart: in it the running totals already hold every posting.
    const Penutup penutup = periode_berjalan(p, hari_ini) ? Penutup::TotalBerjalan : Penutup::Jurnal;
    // The month never narrows the range; it only helps to choose the closing. For {7, 2023} the
    // range is 1 January to 31 December 2023, with the running totals if today lies in July 2023
    // and the journal otherwise.
    return hitung_neraca_lajur(conn, {QDate(p.tahun, 1, 1), QDate(p.tahun, 12, 31)}, penutup,
                               t == Tahunan::Modal ? HasilRl::DenganHasil : HasilRl::BarisSendiri);
}

ledger::report::Data data_mutasi_tahunan(const NeracaLajur& n, Tahunan t) {
    if (t == Tahunan::Posisi) return data_lajur(n);
    // The null character between group and caption keeps pairs apart that would otherwise join to
    // the same text, such as "A" + "BC" and "AB" + "C".
    return data_lajur(
        n, [](const AkunLaporan& a) { return a.perkiraan.startsWith(QLatin1String("03")); },
        [](const AkunLaporan& a) { return a.grup + QChar(0) + a.sak; });
}

QString label_mutasi_tahunan(Tahunan t, const Periode& p, const QDate& hari_ini) {
    if (t == Tahunan::Modal) return QStringLiteral("Tahun");
    // The same test as in hitung_mutasi_tahunan, so the caption agrees with the closing that was
    // used.
    if (periode_berjalan(p, hari_ini)) return label_akhir_bulan(QString(), p, hari_ini, QString());
    return QStringLiteral("31 Des");
}

namespace {

struct Statement {
    Tahunan jenis;
    const char* nama;
    const char* judul;
};
const Statement kStatement[] = {
    {Tahunan::Modal, "PerubahanModal", "Perubahan Modal (Ekuitas) Tahunan"},
    {Tahunan::Posisi, "MutasiTahunan", "Mutasi Posisi Keuangan Tahunan"},
};

}  // namespace

void daftar_laporan_mutasi_tahunan() {
    using namespace ledger::report;
    for (const Statement& s : kStatement) {
        const Tahunan t = s.jenis;
        // The group columns follow the order of the rows: the equity rows are keyed by group and
        // caption alone, so kode2 is left out there.
        const QStringList grup = t == Tahunan::Modal
                                     ? QStringList{QStringLiteral("grup"), QStringLiteral("sak")}
                                     : QStringList{QStringLiteral("kode2"), QStringLiteral("grup"), QStringLiteral("sak")};
        const QString judul = QString::fromLatin1(s.judul);
        daftar_laporan({QString::fromLatin1(s.nama), [judul, grup] { return layout_lajur(judul, grup); },
                        [t](db::Connection& conn, const Parameter& p) {
                            // Today's date is read at each run, not at registration, so a program
                            // left open past a month's end still chooses the right closing.
                            return data_mutasi_tahunan(hitung_mutasi_tahunan(conn, periode_laporan(p), core::hari_ini(), t), t);
                        },
                        [t](Layout& l, db::Connection& conn, const Parameter& p) {
                            pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
                            l.set_teks(QStringLiteral("Label12"),
                                       label_mutasi_tahunan(t, periode_laporan(p), core::hari_ini()));
                            l.set_teks(QStringLiteral("Label14"), p.value(QStringLiteral("tahun")).toString());
                            pasang_tanda_tangan(l, baca_tanda_tangan(conn));
                        },
                        {{QStringLiteral("bulan"), QStringLiteral(" 12")}, {QStringLiteral("tahun"), QStringLiteral("2023")}}});
    }
}

}  // namespace reports
