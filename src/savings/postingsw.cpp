#include "savings/postingsw.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"

#include <QLocale>

namespace savings {

using namespace ledger::report;

JudulPostingsw judul_postingsw_setoran() { return {QStringLiteral("Posting Setoran Kolektif Simpanan Sukarela"), {}, {}, {}}; }

JudulPostingsw judul_postingsw_penarikan() {
    return {QStringLiteral("Posting Penarikan Kolektif Simpanan Sukarela"), {}, QStringLiteral("Penarikan"), {}};
}

JudulPostingsw judul_postingsw_shu() {
    return {QStringLiteral("Posting SHU Kolektif"), QStringLiteral("SHU Simpanan"), QStringLiteral("SHU Pinjaman"),
            QStringLiteral("Total SHU")};
}

Layout layout_postingsw() {
    Layout l(QStringLiteral("Posting Simpanan Wajib"));
    l.kepala_laporan().setTinggi(435).label("Label4", {72, 72, 7128, 225}, QStringLiteral("POSTING SIMPANAN WAJIB"));

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(720);
    ph.garis("Line1", {0, 0, 7200, 0});
    ph.label("Label6", {72, 96, 930, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label9", {1080, 96, 1800, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label22", {5400, 96, 795, 225}, QStringLiteral("Halaman :"));
    ph.label("Label20", {6120, 96, 375, 225}, QStringLiteral("%p"), Rata::Tengah);
    ph.label("Label23", {6408, 96, 360, 225}, QStringLiteral("dari"), Rata::Kanan);
    ph.label("Label21", {6840, 96, 375, 225}, QStringLiteral("%P"), Rata::Tengah);
    ph.label("Label1", {216, 384, 1155, 225}, QStringLiteral("No. Rekening"));
    ph.label("Label2", {1440, 384, 1005, 225}, QStringLiteral("Nama"));
    ph.label("Label3", {3024, 384, 1380, 225}, QStringLiteral("Saldo Sebelumnya"), Rata::Kanan);
    ph.label("Label7", {4464, 384, 1365, 225}, QStringLiteral("Setoran"), Rata::Kanan);
    ph.label("Label5", {5904, 384, 1368, 225}, QStringLiteral("Saldo Stlh Posting"), Rata::Kanan);
    ph.garis("Line2", {72, 672, 7128, 0});

    Bagian& d = l.detail();
    d.setTinggi(230);
    d.field("Text1", "kode", {72, 0, 1140, 225});
    d.field("Text2", "nama", {1296, 0, 1590, 225});
    d.field("Text4", "tabungan", {2952, 0, 1305, 225}, kFormatUang, Rata::Kanan);
    d.field("Text7", "setor", {4392, 0, 1365, 225}, kFormatUang, Rata::Kanan);
    d.field("Text3", "akhir", {5904, 0, 1368, 225}, kFormatUang, Rata::Kanan);

    l.kaki_halaman().setTinggi(25);

    Bagian& rf = l.kaki_laporan();
    rf.setTinggi(2205);
    rf.garis("Line3", {0, 0, 7200, 0});
    rf.label("Label8", {2088, 48, 570, 225}, QStringLiteral("Total  :"));
    rf.jumlah("Function2", "tabungan", {2952, 48, 1365, 225});
    rf.jumlah("Function1", "setor", {4392, 48, 1365, 225});
    rf.jumlah("Function3", "akhir", {5904, 48, 1368, 225});
    tambah_tanda_tangan(rf, {{72, 2448, 4824}, {2295, 2310, 2310}, {2310, 2295, 2295}, 1056, 1920, 225, ttd_rekap()});
    return l;
}

namespace {

void pasang_judul(Layout& l, const JudulPostingsw& j, const QDate& tanggal) {
    const std::pair<const char*, const QString*> label[] = {
        {"Label4", &j.label4}, {"Label3", &j.label3}, {"Label7", &j.label7}, {"Label5", &j.label5}};
    for (const auto& [nama, teks] : label)
        if (!teks->isEmpty()) l.set_teks(QString::fromLatin1(nama), *teks);
    l.set_teks(QStringLiteral("Label9"), QLocale().toString(tanggal, QStringLiteral("dd-MMM-yyyy")));
}

// The registered entry prints the rows its caller hands over ("baris": one
// list per row in the order kode, nama, tabungan, setor, akhir), as each
// batch posting has its own selection.
Data data_parameter(db::Connection&, const Parameter& p) {
    Data d({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tabungan"), QStringLiteral("setor"),
            QStringLiteral("akhir")});
    for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
    return d;
}

JudulPostingsw judul_parameter(const Parameter& p) {
    const QString jenis = p.value(QStringLiteral("jenis")).toString();
    return jenis == QLatin1String("pnr")   ? judul_postingsw_penarikan()
           : jenis == QLatin1String("shu") ? judul_postingsw_shu()
           : jenis == QLatin1String("skr") ? judul_postingsw_setoran()
                                           : JudulPostingsw{};
}

}  // namespace

Laporan laporan_postingsw(Data rekap, const JudulPostingsw& judul, const QDate& tanggal) {
    Laporan lap(layout_postingsw(), std::move(rekap));
    pasang_judul(lap.layout(), judul, tanggal);
    return lap;
}

void daftar_laporan_postingsw() {
    QVariantList contoh{QVariantList{"01.0007", "Siti Aminah", 1250000.5, 100000.0, 1350000.5},
                        QVariantList{"01.0012", "Budi O'Neil", 0.0, 25000.0, 25000.0}};
    daftar_laporan({QStringLiteral("POSTINGSW"), layout_postingsw, data_parameter,
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang_judul(l, judul_parameter(p), p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("jenis"), QStringLiteral("skr")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace savings
