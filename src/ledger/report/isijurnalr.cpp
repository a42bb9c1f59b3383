/*
 * Prints one manual journal. The layout places named labels, a table and a total row; one query
 * supplies the detail rows and a second fills the header labels by name, so the names and the
 * selected columns must agree between the functions. The report entry ties layout, data and header
 * filling together, and both the registry and the direct print use that same entry.
 */
#include "ledger/report/isijurnalr.h"

#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/tanggal.h"

namespace ledger::report {

Layout layout_isijurnalr() {
    Layout l(QStringLiteral("Jurnal Manual"));
    const int w = l.lebar_isi();

    Bagian& ph = l.kepala_halaman();
    ph.label("Label35", {0, 0, 7000, 300}).bold().font(12);
    ph.garis("Line18", {0, 330, w, 0});
    ph.label("Label36", {0, 380, 7000, 225});
    // The rows stand 270 units apart from 720 to 1800; the last one, 225 high, ends at 2025, above
    // the rule at 2130.
    const struct {
        const char *caption_name, *caption, *colon, *value;
        int y;
    } rows[] = {{"Label37", "Jenis Transaksi", "Titik1", "Label38", 720},
                {"Label18", "Nomor Trans.", "Titik2", "Label26", 990},
                {"Label27", "Tanggal", "Titik3", "Label28", 1260},
                {"Label9", "Referensi", "Titik4", "Label10", 1530},
                {"Label1", "Keterangan", "Titik5", "Label2", 1800}};
    for (const auto& r : rows) {
        ph.label(r.caption_name, {0, r.y, 1500, 225}, r.caption);
        ph.label(r.colon, {1500, r.y, 150, 225}, ":");
        ph.label(r.value, {1700, r.y, w - 1700, 225});
    }
    // This value is the same on each journal. The other four value labels are filled by
    // pasang_isijurnal, which finds them by the names given in the table above.
    l.set_teks("Label38", "Isi Jurnal");
    ph.garis("Line1", {0, 2130, w, 0});
    Bagian& rf = l.kaki_laporan();
    rf.label("Label3", {5000, 90, 800, 225}, "Total");
    rf.label("Titik6", {5800, 90, 150, 225}, ":");
    // The headings at 2190 stand between the rules at 2130 and 2475. The field names perkiraan,
    // deskripsi, debet and kredit must be the ones data_isijurnal selects.
    Tabel t;
    t.y_judul = 2190;
    t.y_detail = 30;
    t.y_jumlah = 90;
    t.kolom = {
        {"No. Perkiraan", "perkiraan", {}, 1500, false, Rata::Kiri, "Label11", "Text1", {}, {}, 72},
        {"Nama Perkiraan", "deskripsi", {}, 4200, false, Rata::Kiri, "Label12", "Text2", {}, {}, 1650},
        {"Debet", "debet", kFormatUang, 1800, true, Rata::Kanan, "Label15", "Text3", "Function1", "Line2", 6000},
        {"Kredit", "kredit", kFormatUang, 1900, true, Rata::Kanan, "Label16", "Text4", "Function2", "Line5", 7950},
    };
    tambah_tabel(l, t);
    ph.garis("Line4", {0, 2475, w, 0});
    ph.setTinggi(2550);
    l.detail().setTinggi(285);
    tambah_tanda_tangan(rf, 700, w);
    return l;
}

namespace {

// Lines and header are read apart, each header field from the first header
// row: a number and day held twice in old data, or a second company row, must
// not print the lines twice. A journal is its number on its day: another
// journal may carry the number on another day.
Data data_isijurnal(db::Connection& conn, const Parameter& p) {
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit FROM djurnal "
                                         "WHERE nomor = ? AND tanggal = ? ORDER BY id"),
                          {p.value(QStringLiteral("nomor")), p.value(QStringLiteral("tanggal"))});
}

// Label35 and Label36 take the cooperative's name and address. The header row is looked up with
// the same number and day as the lines; when there is none, its four labels stay as the layout
// made them and the report is still built.
void pasang_isijurnal(Layout& l, db::Connection& conn, const Parameter& p) {
    Kop kop;
    kop.nama = QStringLiteral("Label35");
    kop.alamat = QStringLiteral("Label36");
    pasang_kop(l, conn, kop);
    db::Query h = conn.query(
        QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan FROM hjurnal WHERE nomor = ? AND tanggal = ? "
                       "ORDER BY id LIMIT 1"),
        {p.value(QStringLiteral("nomor")), p.value(QStringLiteral("tanggal"))});
    if (h.next()) {
        l.set_teks("Label26", h.text("nomor"));
        l.set_teks("Label2", h.text("keterangan"));
        l.set_teks("Label28", ui::tanggal_tampil(h.text("tanggal")));
        l.set_teks("Label10", h.text("no_ref"));
    }
}

// The two parameter keys are the ones the queries read with p.value, so a key renamed here must be
// renamed there and in laporan_isijurnal too.
EntriLaporan entri_isijurnalr() {
    return {QStringLiteral("isijurnalr"), layout_isijurnalr, data_isijurnal, pasang_isijurnal,
            {{QStringLiteral("nomor"), QStringLiteral("GL0324010001")},
             {QStringLiteral("tanggal"), QStringLiteral("2024-03-15")}}};
}

}  // namespace

// The day travels as ISO text, 15 March 2024 as "2024-03-15", in the same form as the entry's own
// value.
Laporan laporan_isijurnal(db::Connection& conn, const QString& nomor, const QDate& tanggal) {
    return buat_laporan(entri_isijurnalr(), conn,
                        {{QStringLiteral("nomor"), nomor}, {QStringLiteral("tanggal"), tanggal.toString(Qt::ISODate)}});
}

void daftar_laporan_jurnal() { daftar_laporan(entri_isijurnalr()); }

// The report is built and previewed inside the callback, on the connection jalankan_laporan hands
// it, so its queries run while that connection is in use.
bool cetak_isijurnal(const QString& nomor, const QDate& tanggal) {
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_isijurnal(conn, nomor, tanggal)); });
}

}  // namespace ledger::report
