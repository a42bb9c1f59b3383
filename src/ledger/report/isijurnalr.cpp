#include "ledger/report/isijurnalr.h"

#include "core/perusahaan.h"
#include "db/connection.h"
#include "ledger/report/common.h"

namespace ledger::report {

Layout layout_isijurnalr() {
    Layout l(QStringLiteral("Jurnal Manual"));
    const int w = l.lebar_isi();

    Bagian& ph = l.kepala_halaman();
    ph.label("Label35", {0, 0, 7000, 300}).bold().font(12);
    ph.garis("Line18", {0, 330, w, 0});
    ph.label("Label36", {0, 380, 7000, 225});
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
    l.set_teks("Label38", "Isi Jurnal");
    ph.garis("Line1", {0, 2130, w, 0});
    ph.label("Label11", {72, 2190, 1500, 225}, "No. Perkiraan").bold();
    ph.label("Label12", {1650, 2190, 4200, 225}, "Nama Perkiraan").bold();
    ph.label("Label15", {6000, 2190, 1800, 225}, "Debet", Rata::Kanan).bold();
    ph.label("Label16", {7950, 2190, 1900, 225}, "Kredit", Rata::Kanan).bold();
    ph.garis("Line4", {0, 2475, w, 0});
    ph.setTinggi(2550);

    Bagian& d = l.detail();
    d.field("Text1", "perkiraan", {72, 30, 1500, 225});
    d.field("Text2", "deskripsi", {1650, 30, 4200, 225});
    d.field("Text3", "debet", {6000, 30, 1800, 225}, kFormatUang, Rata::Kanan);
    d.field("Text4", "kredit", {7950, 30, 1900, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(285);

    Bagian& rf = l.kaki_laporan();
    rf.garis("Line2", {6000, 30, 1800, 0});
    rf.garis("Line5", {7950, 30, 1900, 0});
    rf.label("Label3", {5000, 90, 800, 225}, "Total");
    rf.label("Titik6", {5800, 90, 150, 225}, ":");
    rf.jumlah("Function1", "debet", {6000, 90, 1800, 225}, kFormatUang);
    rf.jumlah("Function2", "kredit", {7950, 90, 1900, 225}, kFormatUang);
    tambah_tanda_tangan(rf, 700, w);
    return l;
}

Laporan laporan_isijurnal(db::Connection& conn, const QString& nomor) {
    // Lines and header are read apart, each header field from the first header
    // row: a number held twice in old data, or a second company row, must not
    // print the lines twice.
    Laporan lap(layout_isijurnalr(),
                Data::dari_sql(conn,
                               QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit FROM djurnal "
                                              "WHERE nomor = ? ORDER BY id"),
                               {nomor}));
    Layout& l = lap.layout();
    const core::DataPerusahaan p = core::baca_perusahaan(conn).value_or(core::DataPerusahaan{});
    l.set_teks("Label35", p.nama);
    l.set_teks("Label36", p.alamat);
    db::Query h = conn.query(
        QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan FROM hjurnal WHERE nomor = ? ORDER BY id LIMIT 1"),
        {nomor});
    if (h.next()) {
        l.set_teks("Label26", h.text("nomor"));
        l.set_teks("Label2", h.text("keterangan"));
        l.set_teks("Label28", QDate::fromString(h.text("tanggal").left(10), Qt::ISODate).toString("dd/MM/yyyy"));
        l.set_teks("Label10", h.text("no_ref"));
    }
    return lap;
}

bool cetak_isijurnal(const QString& nomor) {
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_isijurnal(conn, nomor)); });
}

}  // namespace ledger::report
