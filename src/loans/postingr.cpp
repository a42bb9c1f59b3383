#include "loans/postingr.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"

#include <QLocale>

namespace loans {

using namespace ledger::report;

namespace {

QString tanggal_laporan(const QDate& d) { return QLocale().toString(d, QStringLiteral("dd-MMM-yyyy")); }

void pasang_tanggal(Layout& l, const QDate& tanggal, const std::optional<QDate>& posting_terakhir) {
    l.set_teks(QStringLiteral("Label14"), tanggal_laporan(tanggal));
    l.set_tampil(QStringLiteral("Label10"), posting_terakhir.has_value());
    l.set_tampil(QStringLiteral("Label11"), posting_terakhir.has_value());
    if (posting_terakhir) l.set_teks(QStringLiteral("Label11"), tanggal_laporan(*posting_terakhir));
}

}  // namespace

Data data_postingr() {
    return Data({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("pinjaman"), QStringLiteral("tanggal"),
                 QStringLiteral("bunga"), QStringLiteral("jhari"), QStringLiteral("tbunga"), QStringLiteral("bunga2"),
                 QStringLiteral("saldo")});
}

Layout layout_postingr() {
    Layout l(QStringLiteral("Posting Pinjaman Bunga Menurun (RC)"));
    l.kepala_laporan().setTinggi(495).label("Label12", {0, 96, 5610, 360}, QStringLiteral("POSTING JASA PINJAMAN RC"))
        .font(15.75)
        .bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(1008);
    ph.label("Label13", {72, 96, 930, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label14", {1080, 96, 1800, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label10", {3096, 96, 1935, 285}, QStringLiteral("Tgl. Posting Terakhir :"));
    ph.label("Label11", {5112, 96, 1440, 285}, QStringLiteral("Label11"));
    ph.label("Label22", {7056, 96, 795, 240}, QStringLiteral("Halaman :"));
    ph.label("Label20", {7776, 96, 375, 240}, QStringLiteral("%p"), Rata::Tengah);
    ph.label("Label23", {8064, 96, 360, 240}, QStringLiteral("dari"), Rata::Kanan);
    ph.label("Label21", {8496, 96, 375, 240}, QStringLiteral("%P"), Rata::Tengah);
    ph.garis("Line1", {0, 432, 9000, 0});
    ph.label("Label1", {0, 528, 1155, 285}, QStringLiteral("No. Rekening")).bold();
    ph.label("Label2", {1296, 528, 1005, 285}, QStringLiteral("Nama")).bold();
    ph.label("Label3", {2592, 528, 1215, 285}, QStringLiteral("Saldo Akhir"), Rata::Kanan).bold();
    ph.label("Label4", {3888, 528, 945, 435}, QStringLiteral("Tgl. Bayar Terakhir"), Rata::Tengah).bold();
    ph.label("Label5", {4896, 528, 285, 435}, QStringLiteral("%"), Rata::Tengah).bold();
    ph.label("Label6", {5256, 528, 360, 435}, QStringLiteral("Jml Hari"), Rata::Tengah).bold();
    ph.label("Label9", {5760, 528, 645, 435}, QStringLiteral("Jasa Seblm"), Rata::Kanan).bold();
    ph.label("Label7", {6552, 528, 1005, 285}, QStringLiteral("Total Jasa"), Rata::Kanan).bold();
    ph.label("Label15", {7632, 528, 1290, 285}, QStringLiteral("Saldo + Jasa"), Rata::Kanan).bold();
    ph.garis("Line2", {0, 1008, 9000, 0});

    const QString bulat = QString::fromLatin1(kFormatBulat);
    Bagian& d = l.detail();
    d.setTinggi(237);
    d.field("Text1", "kode", {0, 0, 1215, 230});
    d.field("Text2", "nama", {1296, 0, 1224, 230});
    d.field("Text3", "pinjaman", {2592, 0, 1224, 230}, bulat, Rata::Kanan);
    d.field("Text4", "tanggal", {3888, 0, 945, 230}, {}, Rata::Tengah);
    d.field("Text5", "bunga", {4896, 0, 285, 230}, {}, Rata::Kanan);
    d.field("Text6", "jhari", {5256, 0, 360, 230}, {}, Rata::Kanan);
    d.field("Text7", "tbunga", {5760, 0, 720, 230}, bulat, Rata::Kanan);
    d.field("Text8", "bunga2", {6552, 0, 1008, 230}, bulat, Rata::Kanan);
    d.field("Text9", "saldo", {7632, 0, 1293, 230}, bulat, Rata::Kanan);

    l.kaki_halaman().setTinggi(105);

    Bagian& rf = l.kaki_laporan();
    rf.setTinggi(2205);
    rf.garis("Line3", {0, 0, 9000, 0});
    rf.label("Label8", {5544, 72, 570, 285}, QStringLiteral("Total  :"));
    rf.jumlah("Function1", "bunga2", {6264, 72, 1293, 285}, bulat, Rata::Kanan);
    rf.jumlah("Function2", "saldo", {7632, 72, 1293, 285}, bulat, Rata::Kanan);
    tambah_tanda_tangan(rf, {{360, 3384, 6408}, {2295, 2310, 2310}, {2310, 2295, 2295}, 1056, 1920, 285, ttd_rekap()});
    return l;
}

Laporan laporan_postingr(Data baris, const QDate& tanggal, const std::optional<QDate>& posting_terakhir) {
    Laporan lap(layout_postingr(), std::move(baris));
    pasang_tanggal(lap.layout(), tanggal, posting_terakhir);
    return lap;
}

void daftar_laporan_postingr() {
    // The rows its caller hands over ("baris": one list per row, in the
    // columns' order); with "terakhir" the last posting date shows.
    const auto data = [](db::Connection&, const Parameter& p) {
        Data d = data_postingr();
        for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
        return d;
    };
    const auto pasang = [](Layout& l, db::Connection&, const Parameter& p) {
        const QVariant terakhir = p.value(QStringLiteral("terakhir"));
        pasang_tanggal(l, p.value(QStringLiteral("tanggal")).toDate(),
                       terakhir.isValid() ? std::optional<QDate>(terakhir.toDate()) : std::nullopt);
    };
    QVariantList contoh{
        QVariantList{"RC-0003", "Budi O'Neil", 10000000.0, "01/03/2024", "1,5", 14, 2500.0, 72500.0, 10072500.0},
        QVariantList{"RC-0009", "Siti Aminah", 2500000.5, "15/02/2024", "2", 29, 0.0, 48333.68, 2548334.18}};
    daftar_laporan({QStringLiteral("POSTINGR"), layout_postingr, data, pasang,
                    {{QStringLiteral("baris"), contoh}, {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace loans
