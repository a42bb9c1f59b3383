/*
 * Prints the card of one savings account, from the query to the preview. One registry entry ties
 * the layout, the query and the filling of the header together, and both the report browser and
 * laporan_KSimpanan() build from it, so a change there reaches both. The rows are read while the
 * pages are laid out, which is why an empty card is noticed only after a first layout step. The
 * layout and the header filling meet by control name, so a renamed label has to change in both.
 */
#include "savings/ksimpanan.h"

#include "core/error.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/parameter_laporan.h"

namespace savings {

namespace {

// In the order written: the card's own order, never by date, which the
// index of account and line gives without a sort.
db::Query query_KSimpanan(db::Connection& conn, const ledger::report::Parameter& p) {
    return conn.query(QStringLiteral("SELECT nama_pemasok, tanggal, nomor, keterangan, debet, kredit, sisa FROM hutang "
                                     "WHERE kode_pemasok = ? ORDER BY id, tanggal"),
                      {teks_parameter(p, "kode")});
}

ledger::report::Data data_KSimpanan(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // It runs the same query that the entry hands over for reading in steps, so both ways deliver
    // the same columns in the same order.
    db::Query q = query_KSimpanan(conn, p);
    return Data::dari_query(q);
}

void pasang_KSimpanan(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const QString kode = teks_parameter(p, "kode");
    QString nama = teks_parameter(p, "nama");
    // A caller that already knows the saver's name spares this lookup; an empty name is taken as
    // not given.
    if (nama.isEmpty())
        nama = conn.scalar(QStringLiteral("SELECT nama FROM pemasok WHERE kode = ?"), {kode}).toString();
    // Label2, Label17 and Label13 are created without a text in the layout and get theirs here.
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks("Label17", kode);
    l.set_teks("Label13", nama);
}

// The entry's own parameters hold a `kode` but no `nama`, so a report run with them takes the name
// from the account.
ledger::report::EntriLaporan entri_KSimpanan() {
    // A card of years of lines is laid out as it is read.
    return {QStringLiteral("KSimpanan"), layout_KSimpanan, data_KSimpanan, pasang_KSimpanan,
            {{QStringLiteral("kode"), QStringLiteral("01.0001")}}, query_KSimpanan};
}

}  // namespace

ledger::report::Layout layout_KSimpanan() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kartu Simpanan"));
    // The 2000 is the room for the two side margins of 1000 set below.
    l.lebar_kertas = 8997 + 2000;
    l.margin_kiri = l.margin_kanan = 1000;
    l.margin_atas = l.margin_bawah = 500;
    l.ukuran_font = 8.25;

    Bagian& ph = l.kepala_halaman();
    ph.label("Label1", {72, 144, 1500, 225}, QStringLiteral("Nama                     :"));
    ph.label("Label2", {1656, 144, 5000, 225});
    ph.label("Label3", {72, 432, 1500, 225}, QStringLiteral("Nama Laporan       :"));
    ph.label("Label4", {1656, 432, 5000, 225}, QStringLiteral("Laporan Harian Kartu Simpanan"));
    ph.label("Label5", {72, 720, 1500, 225}, QStringLiteral("No Rekening          :"));
    ph.label("Label17", {1656, 720, 5000, 225});
    ph.label("Label12", {72, 1008, 1500, 225}, QStringLiteral("Nama Penabung    :"));
    ph.label("Label13", {1656, 1008, 5000, 225});
    ph.label("Label6", {6912, 216, 800, 225}, QStringLiteral("Halaman :"));
    ph.label("Label7", {7632, 216, 280, 225}, QStringLiteral("%p"));
    ph.label("Label8", {7920, 216, 420, 225}, QStringLiteral("dari"));
    ph.label("Label9", {8352, 216, 500, 225}, QStringLiteral("%P"));
    ph.garis("Line1", {0, 1296, 8925, 0});
    ph.garis("Line2", {0, 1728, 8925, 0});
    ph.setTinggi(1728);

    Tabel t;
    // The headings stand between the two rules, which are drawn at 1296 and 1728.
    t.y_judul = 1368;
    t.judul_tebal = false;
    // The last number of a row is the column's left edge, the fourth value its width. Saldo starts
    // at 7488 and ends at 7488 + 1365 = 8853, just inside the rules of 8925; a wider column has to
    // keep within that.
    t.kolom = {
        {QStringLiteral("No. Trans."), "nomor", {}, 1155, false, Rata::Kiri, "Label10", "Text1", {}, {}, 72},
        {QStringLiteral("Tanggal"), "tanggal", kFormatTanggal, 1005, false, Rata::Tengah, "Label11", "Text2", {}, {}, 1224},
        {QStringLiteral("Keterangan"), "keterangan", {}, 2448, false, Rata::Kiri, "Label14", "Text3", {}, {}, 2232},
        {QStringLiteral("Debet"), "debet", kFormatBulat, 1296, false, Rata::Kanan, "Label15", "Text4", {}, {}, 4752},
        {QStringLiteral("Kredit"), "kredit", kFormatBulat, 1296, false, Rata::Kanan, "Label16", "Text5", {}, {}, 6120},
        {QStringLiteral("Saldo"), "sisa", kFormatBulat, 1365, false, Rata::Kanan, "Label18", "Text6", {}, {}, 7488},
    };
    tambah_tabel(l, t);
    l.kontrol("Label14").rata = Rata::Tengah;  // the head is centred over its left-aligned texts
    // Set once more after the table has been added, so that the header ends at the second rule
    // whatever height tambah_tabel() left.
    ph.setTinggi(1728);
    l.detail().setTinggi(225);
    l.kaki_halaman().setTinggi(135);
    l.kaki_laporan().garis("Line3", {0, 60, 8925, 0});
    l.kaki_laporan().setTinggi(165);
    return l;
}

ledger::report::Laporan laporan_KSimpanan(db::Connection& conn, const QString& kode, const QString& nama) {
    using namespace ledger::report;
    Laporan lap = buat_laporan(entri_KSimpanan(), conn,
                               {{QStringLiteral("kode"), kode}, {QStringLiteral("nama"), nama}});
    lap.susun_sampai(1);  // the first block tells whether the card has a line
    if (lap.data().baris() == 0) throw core::UserError(QStringLiteral("Belum ada data !"), {});
    return lap;
}

bool pratinjau_KSimpanan(const QString& kode, const QString& nama) {
    using namespace ledger::report;
    // The error for an empty card leaves the lambda before pratinjau() is reached, so no blank
    // preview opens and jalankan_laporan() gets to handle it.
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_KSimpanan(conn, kode, nama)); });
}

void daftar_laporan_ksimpanan() { ledger::report::daftar_laporan(entri_KSimpanan()); }

}  // namespace savings
