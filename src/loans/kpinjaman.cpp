/*
 * Builds the loan card from a layout with named, partly empty labels, a query for the card lines
 * and a step that fills the labels from the loan's own row. entri_KPinjaman ties these together,
 * and both the registry and laporan_KPinjaman go through that entry. The control names are the
 * link: a label renamed in the layout must be renamed in pasang_KPinjaman too, and the table's
 * field names must match the columns of the query.
 */
#include "loans/kpinjaman.h"

#include "core/error.h"
#include "core/format.h"
#include "core/sama_kode.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"
#include "loans/pilih_pinjaman.h"
#include "ui/tanggal.h"

namespace loans {

namespace {

// The query and the labels both take the code from here, so rows and heading belong to the same
// loan.
QString kode_dari(const ledger::report::Parameter& p) { return p.value(QStringLiteral("kode")).toString(); }

// The balance `sisa` is printed as stored on each line, not added up here, so it reads as a
// running balance only in the order of the ids.
ledger::report::Data data_KPinjaman(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // In the order written, lines of every status: the card as it happened.
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT nama_pelanggan, tanggal, nomor, keterangan, ke, debet, kredit, sisa "
                                         "FROM piutang WHERE kode_pelanggan = ? ORDER BY id"),
                          {kode_dari(p)});
}

// Fills the heading in two stages. The cooperative's name and the code are set before the loan is
// looked up, so they stand even when no active loan has this code; the terms then keep the
// layout's text, while the card lines still print, as their query does not test `status2`.
void pasang_KPinjaman(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const QString kode = kode_dari(p);
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks("Label17", kode);
    // Should several active rows share the code, the one with the lowest id supplies the terms.
    auto q = conn.query(QStringLiteral("SELECT batas_kredit, nama, bunga, waktu, keterangan, tgl_registrasi, periode "
                                       "FROM pelanggan WHERE kode = ? AND status2 = 'a' ORDER BY id LIMIT 1"),
                        {kode});
    if (!q.next()) return;
    // Kept as a QVariant so that a missing amount prints as blank instead of as a formatted 0.
    const QVariant p_ = q.value(QStringLiteral("batas_kredit"));
    // A code that does not match "b" counts as weekly, so the unit is "Bulan" or "Minggu" but
    // never blank. It serves both the rate and the term.
    const bool bulanan =
        core::sama_kode(q.text(QStringLiteral("periode")), "b");
    const QString satuan = bulanan ? QStringLiteral("Bulan") : QStringLiteral("Minggu");
    l.set_teks("Label13", q.text(QStringLiteral("nama")));
    l.set_teks("Label27", p_.isNull() ? QString() : core::format_angka(p_.toDouble()));
    l.set_teks("Label28", ui::tanggal_tampil(q.text(QStringLiteral("tgl_registrasi"))));
    l.set_teks("Label29", angka_tersimpan(q.value(QStringLiteral("bunga"))));
    l.set_teks("Label3", satuan);
    l.set_teks("Label32", angka_tersimpan(q.value(QStringLiteral("waktu"))));
    l.set_teks("Label33", satuan);
    // In `pelanggan` the column `keterangan` is read as the code of the calculation method,
    // whereas in `piutang` it is the text of a card line.
    l.set_teks("Label36", jenis_metode(metode_dari_kode(q.text(QStringLiteral("keterangan")))));
}

ledger::report::EntriLaporan entri_KPinjaman() {
    return {QStringLiteral("KPinjaman"), layout_KPinjaman, data_KPinjaman, pasang_KPinjaman,
            {{QStringLiteral("kode"), QStringLiteral("01.0001")}}};
}

}  // namespace

ledger::report::Layout layout_KPinjaman() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kartu Pinjaman"));
    // The content is 8997 wide between two margins of 1000; the rules of 8925 and the last column,
    // ending at 7632 + 1296 = 8928, stay within it.
    l.lebar_kertas = 8997 + 2000;
    l.margin_kiri = l.margin_kanan = 1000;
    l.margin_atas = l.margin_bawah = 500;
    l.ukuran_font = 8.25;

    Bagian& ph = l.kepala_halaman();
    ph.label("Label2", {72, 144, 5000, 225}).bold();
    ph.label("Label4", {72, 400, 3000, 285}, QStringLiteral("Kartu Pinjaman")).bold().font(11);
    TempatHalaman hal{{6912, 7632, 7920, 8352}, {800, 280, 420, 500}, 144};
    hal.rata_hal = hal.rata_dari = hal.rata_jumlah = Rata::Kiri;
    hal.nama[0] = "Label6";
    hal.nama[1] = "Label7";
    hal.nama[2] = "Label8";
    hal.nama[3] = "Label9";
    tambah_halaman(ph, hal);

    // The loan on the left, its terms on the right.
    ph.label("Label14", {72, 792, 1500, 225}, QStringLiteral("No Rekening          :"));
    ph.label("Label17", {1656, 792, 2900, 225});
    ph.label("Label12", {72, 1032, 1500, 225}, QStringLiteral("Nama Peminjam     :"));
    ph.label("Label13", {1656, 1032, 2900, 225});
    ph.label("Label34", {72, 1272, 1500, 225}, QStringLiteral("Jenis"));
    ph.label("Label35", {1500, 1272, 100, 225}, QStringLiteral(":"));
    ph.label("Label36", {1656, 1272, 2900, 225});

    // Left edges of the captions, colons and values on the right-hand side. The amount starts 400
    // further in, behind the "Rp." that takes up that width.
    const int kiri = 4824, titik = 6024, isi = 6168;
    ph.label("Label37", {kiri, 552, 1150, 225}, QStringLiteral("Realisasi"));
    ph.label("Label38", {titik, 552, 100, 225}, QStringLiteral(":"));
    ph.label("Label30", {isi, 552, 400, 225}, QStringLiteral("Rp."));
    ph.label("Label27", {isi + 400, 552, 1800, 225}, {}, Rata::Kanan);
    ph.label("Label39", {kiri, 792, 1150, 225}, QStringLiteral("Tgl Realisasi"));
    ph.label("Label40", {titik, 792, 100, 225}, QStringLiteral(":"));
    ph.label("Label28", {isi, 792, 1500, 225});
    ph.label("Label41", {kiri, 1032, 1150, 225}, QStringLiteral("Jasa"));
    ph.label("Label42", {titik, 1032, 100, 225}, QStringLiteral(":"));
    ph.label("Label29", {isi, 1032, 600, 225});
    ph.label("Label31", {isi + 624, 1032, 500, 225}, QStringLiteral("% Per"));
    ph.label("Label3", {isi + 1152, 1032, 900, 225});
    ph.label("Label43", {kiri, 1272, 1150, 225}, QStringLiteral("Jangka Waktu "));
    ph.label("Label44", {titik, 1272, 100, 225}, QStringLiteral(":"));
    ph.label("Label32", {isi, 1272, 600, 225});
    ph.label("Label33", {isi + 624, 1272, 900, 225});

    ph.garis("Line1", {0, 1584, 8925, 0});
    ph.garis("Line2", {0, 1944, 8925, 0});
    ph.setTinggi(1944);

    Tabel t;
    t.y_judul = 1656;
    t.judul_tebal = false;
    // The last number is a column's left edge and the one after the format its width. Changing a
    // width means checking the next edge: "Debet" ends at 4896 + 1296 = 6192, before "Kredit" at
    // 6264.
    t.kolom = {
        {QStringLiteral("No. Trans."), "nomor", {}, 1155, false, Rata::Kiri, "Label20", "Text1", {}, {}, 72},
        {QStringLiteral("Tanggal"), "tanggal", kFormatTanggal, 1005, false, Rata::Tengah, "Label21", "Text2", {}, {}, 1224},
        {QStringLiteral("Keterangan"), "keterangan", {}, 2232, false, Rata::Kiri, "Label22", "Text3", {}, {}, 2232},
        {QStringLiteral("Ke"), "ke", {}, 360, false, Rata::Tengah, "Label23", "Text4", {}, {}, 4500},
        {QStringLiteral("Debet"), "debet", kFormatBulat, 1296, false, Rata::Kanan, "Label24", "Text5", {}, {}, 4896},
        {QStringLiteral("Kredit"), "kredit", kFormatBulat, 1296, false, Rata::Kanan, "Label25", "Text6", {}, {}, 6264},
        {QStringLiteral("Saldo"), "sisa", kFormatBulat, 1296, false, Rata::Kanan, "Label26", "Text7", {}, {}, 7632},
    };
    tambah_tabel(l, t);
    // This has to follow tambah_tabel, which is given the name Label22 and places the control.
    l.kontrol("Label22").rata = Rata::Tengah;  // the head is centred over its left-aligned texts
    ph.setTinggi(1944);
    l.detail().setTinggi(225);
    l.kaki_halaman().setTinggi(135);
    l.kaki_laporan().garis("Line3", {0, 60, 8925, 0});
    l.kaki_laporan().setTinggi(165);
    return l;
}

ledger::report::Laporan laporan_KPinjaman(db::Connection& conn, const QString& kode) {
    using namespace ledger::report;
    Laporan lap = buat_laporan(entri_KPinjaman(), conn, {{QStringLiteral("kode"), kode}});
    // The test is on card lines, not on the loan: a code with lines but no active loan still gives
    // a report.
    if (lap.data().baris() == 0) throw core::UserError(QStringLiteral("Belum ada data !"), {});
    return lap;
}

bool pratinjau_KPinjaman(const QString& kode) {
    using namespace ledger::report;
    // The report is built inside the callback, so an error thrown while reading is raised within
    // jalankan_laporan, which holds the failure text.
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_KPinjaman(conn, kode)); });
}

void daftar_laporan_kpinjaman() { ledger::report::daftar_laporan(entri_KPinjaman()); }

}  // namespace loans
