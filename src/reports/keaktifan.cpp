/*
 * Builds and registers two savings reports, each from a layout function, a data function and a
 * function that fills the head at run time. `daftar_laporan_keaktifan` ties the three together
 * under a report name, so it must run before either report is asked for by name. The due-deposit
 * list reads its rows straight from one query; the activity list first writes its rows to the
 * temporary report table and prints what it reads back. The field names in the layouts must match
 * the columns the data functions deliver.
 */
#include "reports/keaktifan.h"

#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/periode.h"

namespace reports {

namespace {

ledger::report::Layout layout_depjatuhtem() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Deposito Jatuh tempo"));
    Tabel t;
    t.jarak = 100;
    // The head hands back the height for the column captions. `tutup_kepala_daftar` gets the same
    // value further down, so `y_judul` must not change in between.
    t.y_judul = kepala_daftar(l, QStringLiteral("Daftar Berjangka Jatuh Tempo"));
    t.y_jumlah = 90;
    t.kolom = {kolom_tabel("Tanggal", "jatuh_tempo", 1300, Rata::Tengah, kFormatTanggal),
               kolom_tabel("No. Rekening", "kode", 1600, Rata::Tengah), kolom_tabel("Penabung", "nama", 4300),
               kolom_tabel("Jumlah", "tabungan", 2000, Rata::Kanan, kFormatUang, true)};
    t.kolom.back().nama_jumlah = QStringLiteral("Function1");
    Bagian& rf = l.kaki_laporan();
    // Stands at y 90 like `y_jumlah`, which puts the caption on one line with the sum; its right
    // edge lies at 5200 + 1400 = 6600.
    rf.label(QStringLiteral("lblTotal"), {5200, 90, 1400, 225}, QStringLiteral("Total :"), Rata::Kanan).bold();
    tambah_tabel(l, t);
    l.kontrol(QStringLiteral("lblnama")).rata = Rata::Tengah;  // the head centred over its names
    tutup_kepala_daftar(l, t.y_judul);
    l.detail().setTinggi(240);
    l.kaki_halaman().setTinggi(0);
    rf.setTinggi(400);
    return l;
}

ledger::report::Layout layout_simpaktif() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Keaktifan Simpanan Sukarela"));
    const int w = l.lebar_isi();
    Tabel t;
    t.jarak = 100;
    t.y_judul = kepala_daftar(l, QStringLiteral("Keaktifkan Simpanan Sukarela"), nullptr, true);
    t.kolom = {kolom_tabel("No. Rekening", "t1", 1500), kolom_tabel("Nama Penabung", "t2", 3700),
               kolom_tabel("Tanggal Transaksi Akhir", "t3", 2200, Rata::Tengah, kFormatTanggal),
               kolom_tabel("Saldo Akhir", "n2", 2200, Rata::Kanan, kFormatKurung)};
    tambah_tabel(l, t);
    // The caption controls are looked up as "lbl" plus the field name, so this must follow
    // `tambah_tabel`, and a renamed field needs its new name here too.
    l.kontrol(QStringLiteral("lblt2")).rata = Rata::Tengah;
    l.kontrol(QStringLiteral("lbln2")).rata = Rata::Tengah;
    tutup_kepala_daftar(l, t.y_judul);
    l.detail().setTinggi(240);
    l.kaki_halaman().garis(QStringLiteral("lnKaki"), {0, 30, w, 0});
    l.kaki_halaman().setTinggi(90);
    Bagian& rf = l.kaki_laporan();
    tambah_tanda_tangan(rf, 240, w);
    rf.setTinggi(1450);
    return l;
}

// Fills what the layout cannot know when it is built: the cooperative's name and the two days of
// the period.
void pasang_simpaktif(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label7"), teks_dari(p) + QStringLiteral(" Hingga ") + teks_sampai(p));
}

}  // namespace

ledger::report::Data data_depjatuhtem(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // The two bounds fill the marks in order, the first inclusive and the second exclusive.
    // `substr` cuts a date with a time down to its ten-character day, and ORDER BY sorts on that
    // cut value, so deposits due on the same day follow account order whatever their times.
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT kode, nama, tabungan, substr(jatuh_tempo, 1, 10) AS jatuh_tempo, jenis "
                                         "FROM pemasok WHERE jatuh_tempo >= ? AND jatuh_tempo < ? AND jenis = 'd' "
                                         "AND status2 = 'a' ORDER BY jatuh_tempo, kode"),
                          batas_periode(p));
}

ledger::report::Data data_simpaktif(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // Outside the period: before its first day or from the day after its
    // last; with the days the wrong way round every line lies outside.
    const QDate dari = tanggal_parameter(p, "dari"), sampai = tanggal_parameter(p, "sampai");
    // The upper bound is the day after the last one, so lines carrying a time on the last day
    // still count as inside: 2024-03-01 to 2024-03-14 gives the bounds 2024-03-01 and 2024-03-15.
    const QVariantList batas{dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)};
    // The subquery yields at most one row per account, so the join cannot repeat a saver. MAX
    // looks at the lines before and after the period together: with lines on 2024-02-20,
    // 2024-03-05 and 2024-04-02, a period of March gives 2024-04-02.
    db::Query q = conn.query(
        QStringLiteral("SELECT m.kode, m.nama, m.tabungan, substr(h.akhir, 1, 10) FROM pemasok m "
                       "LEFT JOIN (SELECT kode_pemasok, MAX(tanggal) AS akhir FROM hutang "
                       "WHERE tanggal < ? OR tanggal >= ? GROUP BY kode_pemasok) h ON h.kode_pemasok = m.kode "
                       "WHERE m.status2 = 'a' AND m.jenis = 't' AND m.tabungan > 0 ORDER BY m.kode"),
        batas);
    TempReport tr(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("n2")});
    // Rows of an earlier run would otherwise be read back among the new ones. The values given to
    // `tambah` follow the column order named in the constructor.
    tr.kosongkan();
    while (q.next()) {
        // An account with no line outside the period (a saver active in it,
        // or one without lines) is listed without a date.
        const QVariant akhir = q.value(3);
        tr.tambah({q.value(0), q.value(1), akhir.isNull() ? QVariant() : akhir,
                   core::bulat_sen(q.value(2).toDouble())});
    }
    return tr.baca();
}

// The result is empty when no deposit falls due, so callers must test it before use.
std::optional<ledger::report::Laporan> laporan_depjatuhtem(db::Connection& conn, const ledger::report::Parameter& p) {
    return laporan_berisi(QStringLiteral("depjatuhtem"), conn, p);
}

void daftar_laporan_keaktifan() {
    using namespace ledger::report;
    // Each set gives its period twice, as ISO days for the queries and as day/month/year texts for
    // the head. Change both together, or the head names other days than the rows come from.
    const Parameter contoh{{QStringLiteral("dari"), QStringLiteral("2024-03-01")},
                           {QStringLiteral("sampai"), QStringLiteral("2024-03-14")},
                           {QStringLiteral("teks_dari"), QStringLiteral("01/03/2024")},
                           {QStringLiteral("teks_sampai"), QStringLiteral("14/03/2024")}};
    const Parameter tempo{{QStringLiteral("dari"), QStringLiteral("2023-09-30")},
                          {QStringLiteral("sampai"), QStringLiteral("2024-02-29")},
                          {QStringLiteral("teks_dari"), QStringLiteral("30/09/2023")},
                          {QStringLiteral("teks_sampai"), QStringLiteral("29/02/2024")}};
    daftar_laporan({QStringLiteral("depjatuhtem"), layout_depjatuhtem, data_depjatuhtem, pasang_periode, tempo});
    daftar_laporan({QStringLiteral("simpaktif"), layout_simpaktif, data_simpaktif, pasang_simpaktif, contoh});
}

}  // namespace reports
