/*
 * Builds the recap sheet of the batch savings postings and fits its captions to the run that
 * prints it. The design is drawn once with named labels and a five-column table, and the caption
 * sets carry only the texts that depart from it. The direct report and the registered entry go
 * through the same caption step, so they differ only in where rows, captions and date come from.
 * That step finds its targets by label name, so a label renamed in the design has to be renamed
 * there too.
 */
#include "savings/postingsw.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/tanggal.h"

namespace savings {

// The values follow the member order label4, label3, label7, label5. Only the title is given here;
// the three empty texts leave the design's headings, and "Setoran" already fits a deposit.
JudulPostingsw judul_postingsw_setoran() { return {QStringLiteral("Posting Setoran Kolektif Simpanan Sukarela"), {}, {}, {}}; }

// Only the heading over the amount changes. The column still reads the field `setor`, so
// withdrawal rows carry the withdrawn amount there.
JudulPostingsw judul_postingsw_penarikan() {
    return {QStringLiteral("Posting Penarikan Kolektif Simpanan Sukarela"), {}, QStringLiteral("Penarikan"), {}};
}

// All three amount headings change but the fields under them do not: the savings share is read
// from `tabungan`, the loan share from `setor` and their total from `akhir`.
JudulPostingsw judul_postingsw_shu() {
    return {QStringLiteral("Posting SHU Kolektif"), QStringLiteral("SHU Simpanan"), QStringLiteral("SHU Pinjaman"),
            QStringLiteral("Total SHU")};
}

ledger::report::Layout layout_postingsw() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Posting Simpanan Wajib"));
    l.kepala_laporan().setTinggi(435).label("Label4", {72, 72, 7128, 225}, QStringLiteral("POSTING SIMPANAN WAJIB"));

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(720);
    ph.garis("Line1", {0, 0, 7200, 0});
    ph.label("Label6", {72, 96, 930, 225}, QStringLiteral("Tanggal   :"));
    // The text here is only a placeholder; pasang_judul replaces it with the date.
    ph.label("Label9", {1080, 96, 1800, 225}, QStringLiteral("Tanggal   :"));
    tambah_halaman(ph, {{5400, 6120, 6408, 6840}, {795, 375, 360, 375}, 96});
    Bagian& rf = tambah_kaki_rekap(l, {230, 25, 2205, "Line3", {0, 0, 7200, 0}, "Label8", {2088, 48, 570, 225}});

    const QString uang = QString::fromLatin1(kFormatUang);
    Tabel t{.y_judul = 384, .y_jumlah = 48, .judul_tebal = false};
    // Each `field` must match a column name of the rows, and `nama_judul` is the name by which
    // pasang_judul finds a heading: Label3, Label7 and Label5 are the ones it may change.
    t.kolom = {{.judul = QStringLiteral("No. Rekening"), .field = QStringLiteral("kode"), .lebar = 1140,
                .nama_judul = QStringLiteral("Label1"), .nama_field = QStringLiteral("Text1"), .x = 72,
                .di_judul = {.x = 216, .lebar = 1155}},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("nama"), .lebar = 1590,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text2"), .x = 1296,
                .di_judul = {.x = 1440, .lebar = 1005}},
               {.judul = QStringLiteral("Saldo Sebelumnya"), .field = QStringLiteral("tabungan"), .format = uang,
                .lebar = 1305, .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label3"),
                .nama_field = QStringLiteral("Text4"), .nama_jumlah = QStringLiteral("Function2"), .x = 2952,
                .di_judul = {.x = 3024, .lebar = 1380}, .di_jumlah = {.lebar = 1365}},
               {.judul = QStringLiteral("Setoran"), .field = QStringLiteral("setor"), .format = uang, .lebar = 1365,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text7"), .nama_jumlah = QStringLiteral("Function1"), .x = 4392,
                .di_judul = {.x = 4464}},
               {.judul = QStringLiteral("Saldo Stlh Posting"), .field = QStringLiteral("akhir"), .format = uang,
                .lebar = 1368, .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label5"),
                .nama_field = QStringLiteral("Text3"), .nama_jumlah = QStringLiteral("Function3"), .x = 5904}};
    tambah_tabel(l, t);
    ph.garis("Line2", {72, 672, 7128, 0});
    tambah_tanda_tangan(rf, {{72, 2448, 4824}, {2295, 2310, 2310}, {2310, 2295, 2295}, 1056, 1920, 225, ttd_rekap()});
    return l;
}

namespace {

void pasang_judul(ledger::report::Layout& l, const JudulPostingsw& j, const QDate& tanggal) {
    // Pairs each label of the design with the caller's text for it. The pointers refer into `j`,
    // which outlives the loop.
    const std::pair<const char*, const QString*> label[] = {
        {"Label4", &j.label4}, {"Label3", &j.label3}, {"Label7", &j.label7}, {"Label5", &j.label5}};
    for (const auto& [nama, teks] : label)
        if (!teks->isEmpty()) l.set_teks(QString::fromLatin1(nama), *teks);
    // A run that names itself titles the window too: the design's title is
    // the mandatory savings' own.
    if (!j.label4.isEmpty()) l.caption = j.label4;
    // Unlike the captions, the date is set on every call, since the design holds no usable text
    // for it.
    l.set_teks(QStringLiteral("Label9"), ui::tanggal_panjang(tanggal));
}

// A `jenis` that is none of the three codes gives an empty set, so the sheet keeps the mandatory
// savings captions of the design.
JudulPostingsw judul_parameter(const ledger::report::Parameter& p) {
    const QString jenis = p.value(QStringLiteral("jenis")).toString();
    return jenis == QLatin1String("pnr")   ? judul_postingsw_penarikan()
           : jenis == QLatin1String("shu") ? judul_postingsw_shu()
           : jenis == QLatin1String("skr") ? judul_postingsw_setoran()
                                           : JudulPostingsw{};
}

}  // namespace

ledger::report::Laporan laporan_postingsw(ledger::report::Data rekap, const JudulPostingsw& judul,
                                          const QDate& tanggal) {
    using namespace ledger::report;
    // Each report gets a layout of its own, so captions set for one run do not show up in the
    // next.
    Laporan lap(layout_postingsw(), std::move(rekap));
    pasang_judul(lap.layout(), judul, tanggal);
    return lap;
}

void daftar_laporan_postingsw() {
    using namespace ledger::report;
    // The sample rows add up across, 1250000.5 + 100000 = 1350000.5, and cover cents, a zero
    // opening balance and an apostrophe in a name.
    QVariantList contoh{QVariantList{"01.0007", "Siti Aminah", 1250000.5, 100000.0, 1350000.5},
                        QVariantList{"01.0012", "Budi O'Neil", 0.0, 25000.0, 25000.0}};
    // The rows its caller hands over ("baris"), as each batch posting has its own selection.
    daftar_laporan({QStringLiteral("POSTINGSW"), layout_postingsw,
                    data_baris({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tabungan"),
                                QStringLiteral("setor"), QStringLiteral("akhir")}),
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        // The same caption step as in laporan_postingsw, with the set chosen by
                        // code and the date taken from the parameters.
                        pasang_judul(l, judul_parameter(p), p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("jenis"), QStringLiteral("skr")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace savings
