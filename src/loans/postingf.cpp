#include "loans/postingf.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/posting_jasa.h"

#include <QLocale>

namespace loans {

using namespace ledger::report;

namespace {

const QString kJudul = QStringLiteral("Posting Pendapatan Jasa Flat");

QString judul_postingf(MetodeJasa m) {
    switch (m) {
    case MetodeJasa::Flat: break;
    case MetodeJasa::Anuitas: return QStringLiteral("Posting Pendapatan Bunga ANUITAS");
    case MetodeJasa::Efektif: return QStringLiteral("Posting Pendapatan Bunga Efektif");
    }
    return kJudul;
}

void pasang_judul(Layout& l, MetodeJasa m, const QString& uraian, const QDate& tanggal) {
    l.set_teks(QStringLiteral("Label4"), judul_postingf(m));
    l.set_teks(QStringLiteral("Label9"), QLocale().toString(tanggal, QStringLiteral("dd-MMM-yyyy")));
    l.set_teks(QStringLiteral("Label11"), uraian);
}

// The registered entry prints the rows its caller hands over ("baris": one
// list per row in the order t1, t2, t3, n1, n2), as each recap has its own.
Data data_parameter(db::Connection&, const Parameter& p) {
    Data d({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("n1"), QStringLiteral("n2")});
    for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
    return d;
}

MetodeJasa metode_parameter(const Parameter& p) {
    const QString kode = p.value(QStringLiteral("metode")).toString();
    for (MetodeJasa m : {MetodeJasa::Flat, MetodeJasa::Anuitas, MetodeJasa::Efektif})
        if (bentuk_jasa(m).kode_metode == kode) return m;
    return MetodeJasa::Flat;
}

}  // namespace

Layout layout_postingf() {
    Layout l(QStringLiteral("Posting Bunga Pinjaman Flat"));
    l.kepala_laporan().setTinggi(480).label("Label4", {72, 72, 5610, 360}, kJudul).font(15.75).bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(843);
    ph.garis("Line1", {0, 0, 8064, 0});
    ph.label("Label6", {72, 96, 930, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label9", {1080, 96, 1440, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label10", {2592, 96, 1590, 225}, QStringLiteral("Pengelompokan :"));
    ph.label("Label11", {4248, 96, 1584, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label22", {6120, 96, 870, 240}, QStringLiteral("Halaman :"));
    ph.label("Label20", {6840, 96, 450, 240}, QStringLiteral("%p"), Rata::Tengah);
    ph.label("Label23", {7128, 96, 435, 240}, QStringLiteral("dari"), Rata::Kanan);
    ph.label("Label21", {7560, 96, 450, 240}, QStringLiteral("%P"), Rata::Tengah);
    ph.label("Label1", {144, 408, 1155, 285}, QStringLiteral("No. Pinjaman")).font(9).bold();
    ph.label("Label2", {1800, 432, 1005, 285}, QStringLiteral("Nama")).font(9).bold();
    ph.label("Label3", {4536, 408, 1365, 285}, QStringLiteral("Sisa Pinjaman"), Rata::Kanan).font(9).bold();
    ph.label("Label5", {6048, 408, 585, 435}, QStringLiteral("Suku Jasa"), Rata::Tengah).bold();
    ph.label("Label7", {6696, 408, 1305, 285}, QStringLiteral("Jasa"), Rata::Kanan).font(9).bold();
    ph.garis("Line2", {72, 816, 7992, 0});

    Bagian& d = l.detail();
    d.setTinggi(240);
    d.field("Text1", "t1", {144, 0, 1584, 230});
    d.field("Text2", "t2", {1800, 0, 2664, 240});
    d.field("Text4", "n1", {4536, 0, 1380, 240}, kFormatUang, Rata::Kanan);
    d.field("Text5", "t3", {6048, 0, 435, 240}, {}, Rata::Kanan);
    d.field("Text7", "n2", {6696, 0, 1305, 240}, kFormatUang, Rata::Kanan);

    l.kaki_halaman().setTinggi(127);

    Bagian& rf = l.kaki_laporan();
    rf.setTinggi(2205);
    rf.garis("Line3", {0, 0, 8064, 0});
    rf.label("Label8", {5760, 72, 570, 285}, QStringLiteral("Total  :"));
    rf.jumlah("Function1", "n2", {6480, 72, 1509, 285});
    tambah_tanda_tangan(rf, {{144, 2880, 5688}, {2310, 2295, 2310}, {2310, 2295, 2295}, 1056, 1920, 285, ttd_rekap()});
    return l;
}

Laporan laporan_postingf(Data rekap, const BentukJasa& b, const QString& uraian, const QDate& tanggal) {
    Laporan lap(layout_postingf(), std::move(rekap));
    pasang_judul(lap.layout(), b.metode, uraian, tanggal);
    return lap;
}

void daftar_laporan_postingf() {
    QVariantList contoh{QVariantList{"P-0007", "Siti Aminah", "1,50", 12500000.0, 187500.0},
                        QVariantList{"P-0012", "Budi O'Neil", "2,25", 3000000.5, 67500.0}};
    daftar_laporan({QStringLiteral("POSTINGF"), layout_postingf, data_parameter,
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang_judul(l, metode_parameter(p), p.value(QStringLiteral("uraian")).toString(),
                                     p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("metode"), QStringLiteral("an")},
                     {QStringLiteral("uraian"), QStringLiteral("KMK - DAGANG")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace loans
