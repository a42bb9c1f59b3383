/*
 * Lists the active loans of one interest method, chosen by the short code at the front of the list
 * text. The query filters on that code, and each row gets a due date computed here from the
 * registration date and the term. The layout finds its values by column name, so the field names
 * in its table and the columns of `data_DPeminjamJenis` have to match. `pasang_DPeminjamJenis`
 * prints the full list text, not the code, in the header.
 */
#include "reports/peminjam_jenis.h"

#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/laporan7.h"
#include "savings/pemasok.h"

#include <QLocale>
#include <cmath>

namespace reports {

namespace {

const QString kJudul = QStringLiteral("Daftar Peminjam Per Jenis Bunga");

void pasang_DPeminjamJenis(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label6"), p.value(QLatin1String(kPilihan)).toString());
}

}  // namespace

QString kode_jenis_bunga(const QString& teks) {
    // Only blanks at the end are cut: "f " becomes "f", while a leading blank would stay in the
    // code. Empty text gives an empty code.
    QString kode = teks.left(2);
    while (kode.endsWith(QLatin1Char(' '))) kode.chop(1);
    return kode;
}

QDate jatuh_tempo_bulan(const QDate& registrasi, double waktu) {
    // The guard has to precede the conversion, since turning NaN or infinity into an int is
    // undefined. Rounding in the default mode takes 12.5 to 12 and 13.5 to 14 months. The null
    // date returned here becomes an empty cell in the rows.
    if (!registrasi.isValid() || !std::isfinite(waktu)) return {};
    // A time deposit's maturity is the same rule in whole months.
    return savings::hitung_jatuh_tempo(registrasi, int(std::nearbyint(waktu)));
}

ledger::report::Layout layout_DPeminjamJenis() {
    using namespace ledger::report;
    Layout l(kJudul);
    // Nine columns with names and addresses: the page lies on its side.
    l.lebar_kertas = 16838;
    // Both sides are A4 in twips, the long one as the width. They are set before `lebar_isi` is
    // read, because the rules across the page take their length from it.
    l.tinggi_kertas = 11906;
    const int kanan = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    int y = tambah_kepala_umum(l, QStringLiteral("Daftar Peminjam per jenis"), QStringLiteral("Label2"),
                               QStringLiteral("Label4"));
    ph.label(QStringLiteral("Label5"), {72, y, 1500, 225}, QStringLiteral("Jenis Bunga :"));
    // Stays empty here; `pasang_DPeminjamJenis` sets it from the parameter.
    ph.label(QStringLiteral("Label6"), {1656, y, 5000, 225});
    y += 256;
    ph.label(QStringLiteral("Label7"), {72, y, 1500, 225}, QStringLiteral("Tanggal :"));
    ph.label(QStringLiteral("Label8"), {1656, y, 2000, 225}, QStringLiteral("%d"));
    y += 308;
    ph.garis(QStringLiteral("Line1"), {0, y, kanan, 0});

    Tabel t;
    t.y_judul = y + 48;
    t.jarak = 60;
    const auto kolom = [](const char* judul, const char* field, const char* format, int lebar, Rata rata, int n) {
        return kolom_laporan7(judul, field, format, lebar, rata, n, 10);
    };
    // The widths add up to 14300, and eight gaps of 60 bring the table to 14780. Widening a column
    // has to be weighed against the printable width.
    t.kolom = {kolom("Kode", "Kode", "", 1100, Rata::Kiri, 1),
               kolom("Nama", "Nama", "", 2500, Rata::Kiri, 2),
               kolom("Alamat", "alamat", "", 2700, Rata::Kiri, 3),
               kolom("Tanggal", "tgl_registrasi", kFormatTanggal, 1300, Rata::Kiri, 4),
               kolom("Jatuh   Tempo", "jatuh_tempo", kFormatTanggal, 1300, Rata::Kiri, 5),
               kolom("Realisasi", "batas_kredit", kFormatBulat, 1500, Rata::Kanan, 6),
               kolom("%", "bunga", "", 600, Rata::Kanan, 7),
               kolom("Sisa Pokok", "Pinjaman", kFormatBulat, 1500, Rata::Kanan, 8),
               kolom("Avalis", "nama_sales", "", 1800, Rata::Kiri, 9)};
    t.kolom[0].x = 0;
    // Picked by position: index 7 is "Sisa Pokok". A column inserted before it would move the sum
    // to another amount unless the index follows.
    Kolom& sisa = t.kolom[7];
    sisa.jumlah = true;
    sisa.nama_jumlah = QStringLiteral("Function1");
    sisa.nama_garis = QStringLiteral("Line3");
    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("Label9"), {7000, 60, 2000, 225}, QStringLiteral("Total :"), Rata::Kanan);
    // The table is handed over only now, with its sum and control names set; changes to `t` after
    // this call would come too late for its columns.
    tambah_tabel(l, t);
    ph.garis(QStringLiteral("Line2"), {0, t.y_judul + 273, kanan, 0});
    ph.setTinggi(t.y_judul + 320);
    l.detail().setTinggi(240);
    rf.setTinggi(400);
    l.kaki_halaman().setTinggi(100);
    return l;
}

ledger::report::Data data_DPeminjamJenis(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const QString kode = kode_jenis_bunga(p.value(QLatin1String(kPilihan)).toString());
    // The values are read by position below, so the order of the select list counts. `waktu` is
    // fetched just to compute the due date and is not a column of the report.
    db::Query q = conn.query(QStringLiteral("SELECT kode, nama, alamat, tgl_registrasi, waktu, batas_kredit, bunga, "
                                            "pinjaman, nama_sales FROM pelanggan "
                                            "WHERE keterangan = ? AND status2 = 'a' ORDER BY kode"),
                             {kode});
    Data d({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("alamat"), QStringLiteral("tgl_registrasi"),
            QStringLiteral("jatuh_tempo"), QStringLiteral("batas_kredit"), QStringLiteral("bunga"),
            QStringLiteral("Pinjaman"), QStringLiteral("nama_sales")});
    const QLocale loc;
    while (q.next()) {
        const QVariant tanggal = q.value(3);
        // The first ten characters drop a time part: "2024-03-05T00:00:00" is read as 2024-03-05.
        // A date that is null or unreadable gives an invalid due date, so that cell stays empty
        // while the loan is still listed.
        const QDate tempo = jatuh_tempo_bulan(QDate::fromString(tanggal.toString().left(10), Qt::ISODate),
                                              q.value(4).toDouble());
        // Kept as a variant so that a missing rate prints as nothing; converted straight to a
        // number it would read as 0. A present rate is written with as few digits as identify it,
        // 1.50 as 1.5 or 1,5 by locale.
        const QVariant bunga = q.value(6);
        d.tambah({q.value(0), q.value(1), q.value(2), tanggal,
                  tempo.isValid() ? QVariant(tempo.toString(Qt::ISODate)) : QVariant(), q.value(5),
                  bunga.isNull() ? QVariant() : QVariant(loc.toString(bunga.toDouble(), 'g', QLocale::FloatingPointShortest)),
                  q.value(7), q.value(8)});
    }
    return d;
}

void daftar_laporan_peminjam_jenis() {
    using namespace ledger::report;
    daftar_laporan({QStringLiteral("DPeminjamJenis"), layout_DPeminjamJenis, data_DPeminjamJenis, pasang_DPeminjamJenis,
                    {{QLatin1String(kPilihan), QStringLiteral("mn (Efektif)")}}});
}

}  // namespace reports
