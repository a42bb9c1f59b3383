/*
 * Feeds the member picker with active members and builds the loan and savings reports of one
 * member. The count and the blocks of the picker come from the same selection, so they agree for
 * the same search text. Each report is described by one entry that joins its layout, its data
 * reader and the function filling its header; building and registering both start from that entry.
 * The loan rows pass through a temporary report table, while the savings rows come straight from
 * their query. Layout, reader and header function are tied together only by control and column
 * names.
 */
#include "members/pilih_anggota.h"

#include "db/connection.h"
#include "db/seleksi.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/tanggal.h"

namespace members {

// Rewrites the column in place as text, row by row. `kolom` must name a column of `d`, and the
// dates in it are no longer date values afterwards.
void tanggal_pendek(ledger::report::Data& d, const QString& kolom) {
    const int c = d.indeks(kolom);
    for (int r = 0; r < d.baris(); ++r) d.ganti(r, c, ui::tanggal_pendek(d.nilai(r, c).toString()));
}

namespace {

// These twelve columns go by position with the captions of `judul_pilihan_anggota` and the widths
// of `lebar_pilihan_anggota`; a column added or moved here must be changed in all three.
const QString kKolomPilihAnggota = QStringLiteral("BatasKredit, NoAng, nama, sektor, alamat, pekerjaan, NoID, telp, kota, propinsi, "
                                      "kodepos, link");

// With a text: number or name holds it. The list is ordered by number also
// after a search, so that it can be read in blocks.
db::Seleksi pilihan(const QString& cari) {
    db::Seleksi s(QStringLiteral("anggota"), QStringLiteral("NoAng"));
    s.dan(QStringLiteral("status2 = 'a'"));
    // Only a null text means "no search"; an empty text that is not null still goes through the
    // search condition.
    if (!cari.isNull()) s.cari({QStringLiteral("NoAng"), QStringLiteral("nama")}, cari);
    return s;
}

// A caption with its colon at a fixed place, as the report pages show it.
QString judul(const char* teks, int kosong) {
    // The caller gives the number of spaces for each caption: "Nama" takes 22 and "Nama Laporan"
    // 7, as a shorter caption needs more of them to bring its colon to the same place.
    return QString::fromLatin1(teks) + QString(kosong, QLatin1Char(' ')) + QLatin1Char(':');
}

// A whole count as the report shows it ("0", "12").
QString angka(const QVariant& v) { return QString::number(v.toDouble(), 'g', 15); }

// The sixteen cells of a temporary row; `isi_PinAnggota` supplies its values in exactly this
// order.
const QStringList kSelPin = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
                             QStringLiteral("T5"), QStringLiteral("T6"), QStringLiteral("n1"), QStringLiteral("n2"),
                             QStringLiteral("n3"), QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("c1"),
                             QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};

ledger::report::Data data_PinAnggota(db::Connection& conn, const ledger::report::Parameter& p) {
    return isi_PinAnggota(conn, PilihPinAnggota::Anggota, p.value(QStringLiteral("NoAng")).toString().trimmed());
}

}  // namespace

ledger::report::Data isi_PinAnggota(db::Connection& conn, PilihPinAnggota pilih, const QString& nilai) {
    using namespace ledger::report;
    TempReport temp(conn, kSelPin);
    // Emptied before filling, so that rows of an earlier report do not show up in this one.
    temp.kosongkan();
    int no = 0;
    db::Query q = bacaan_rekening().daftar_pinjaman(conn, pilih, nilai);
    while (q.next()) {
        // Shows the instalment before the one in `ke`, over the term: `ke` 4 with a term of 12
        // prints "3 / 12".
        const QString ke = angka(q.number(QStringLiteral("ke")) - 1) + QStringLiteral(" / ") +
                           angka(q.value(QStringLiteral("waktu")));
        // Values go to the cells by position: six texts T1 to T6, then the running number in n1,
        // the plafond in n2 and the principal in n3. The seven zeros fill n4 to c5, which this
        // layout does not print.
        temp.tambah({q.value(QStringLiteral("kode")), q.value(QStringLiteral("nama")),
                     q.value(QStringLiteral("tgl_registrasi")), q.value(QStringLiteral("kode_sales")), ke,
                     q.value(QStringLiteral("kota")), ++no, q.value(QStringLiteral("batas_kredit")),
                     q.value(QStringLiteral("pokok")), 0, 0, 0, 0, 0, 0, 0});
    }
    // This layout shows "14-Mar-24".
    Data rows = temp.baca();
    // Done on the rows read back, so the temporary table keeps the date as the query gave it.
    tanggal_pendek(rows, QStringLiteral("T3"));
    return rows;
}

namespace {

ledger::report::Data data_SimAnggota(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // The rows are used as they come, so the query has to deliver the columns `kode`, `nama`,
    // `jenis` and `tabungan` that `layout_SimAnggota` prints.
    db::Query q = bacaan_rekening().simpanan_anggota(conn, p.value(QStringLiteral("NoAng")).toString().trimmed());
    return Data::dari_query(q);
}

void pasang_PinAnggota(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label7"), p.value(QStringLiteral("NoAng")).toString().trimmed());
    l.set_teks(QStringLiteral("Label11"), p.value(QStringLiteral("nama")).toString());
}

// The labels differ from the loan report: here Label11 takes the number and Label12 the name,
// while there Label7 takes the number and Label11 the name.
void pasang_SimAnggota(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label11"), p.value(QStringLiteral("NoAng")).toString().trimmed());
    l.set_teks(QStringLiteral("Label12"), p.value(QStringLiteral("nama")).toString());
}

// Sample values under the two keys that the readers and header functions look up;
// `laporan_PinAnggota` and `laporan_SimAnggota` pass real values under the same keys.
const ledger::report::Parameter kContoh = {{QStringLiteral("NoAng"), QStringLiteral("A-0001")},
                                           {QStringLiteral("nama"), QStringLiteral("Siti Aminah")}};

ledger::report::EntriLaporan entri_PinAnggota() {
    return {QStringLiteral("PinAnggota"), layout_PinAnggota, data_PinAnggota, pasang_PinAnggota, kContoh};
}

ledger::report::EntriLaporan entri_SimAnggota() {
    return {QStringLiteral("SimAnggota"), layout_SimAnggota, data_SimAnggota, pasang_SimAnggota, kContoh};
}

// "Halaman :" page "dari" pages at the top right of the page header.
void tambah_halaman(ledger::report::Layout& l, int y) {
    ledger::report::tambah_halaman_kanan(l.kepala_halaman(), l.lebar_isi(), {{"Label5", "Label6", "Label8", "Label10"}, y});
}

// One caption line of the page header: the caption, then its value label.
void baris_kepala(ledger::report::Bagian& b, int& y, const QString& nama_judul, const QString& teks,
                  const QString& nama_nilai, const QString& nilai = {}) {
    // The caption ends at 1872 and the value starts at 1900, so the two do not overlap.
    b.label(nama_judul, {72, y, 1800, 225}, teks);
    b.label(nama_nilai, {1900, y, 5000, 225}, nilai);
    // Moves the caller's `y` to the next line: five lines starting at 144 leave it at 1424, from
    // which the layouts place the rules and the table headings.
    y += 256;
}

}  // namespace

// Must use the same selection as `pilihan_anggota`, or the picker would expect more or fewer rows
// than the blocks deliver.
int hitung_pilihan_anggota(db::Connection& conn, const QString& cari) { return pilihan(cari).hitung(conn); }

std::vector<QVariantList> pilihan_anggota(db::Connection& conn, const QString& cari, int dari, int banyak) {
    return pilihan(cari).blok(conn, kKolomPilihAnggota, dari, banyak);
}

QStringList judul_pilihan_anggota() {
    return {QStringLiteral("bataskredit"), QStringLiteral("Nomor"),  QStringLiteral("Nama Anggota"),
            QStringLiteral("sektor"),      QStringLiteral("alamat"), QStringLiteral("pekerjaan"),
            QStringLiteral("NoID"),        QStringLiteral("Telp"),   QStringLiteral("Kota"),
            QStringLiteral("Propinsi"),    QStringLiteral("KodePos"), QStringLiteral("Link")};
}

std::vector<int> lebar_pilihan_anggota() {
    // The first width is 0: `BatasKredit` comes along with the row without taking up room in the
    // list.
    return {0, 1800, 3430, 1500, 3000, 1500, 1800, 1400, 1400, 1400, 900, 1500};
}

ledger::report::Laporan laporan_PinAnggota(db::Connection& conn, const QString& NoAng, const QString& nama) {
    // The number is passed on as given; the reader and the header function trim it themselves.
    return buat_laporan(entri_PinAnggota(), conn, {{QStringLiteral("NoAng"), NoAng}, {QStringLiteral("nama"), nama}});
}

ledger::report::Laporan laporan_SimAnggota(db::Connection& conn, const QString& NoAng, const QString& nama) {
    return buat_laporan(entri_SimAnggota(), conn, {{QStringLiteral("NoAng"), NoAng}, {QStringLiteral("nama"), nama}});
}

ledger::report::Layout layout_PinAnggota() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Pinjaman Anggota"));
    Bagian& ph = l.kepala_halaman();
    tambah_halaman(l, 144);
    int y = 144;
    baris_kepala(ph, y, QStringLiteral("Label1"), judul("Nama", 22), QStringLiteral("Label2"));
    baris_kepala(ph, y, QStringLiteral("Label3"), judul("Nama Laporan", 7), QStringLiteral("Label4"),
                 QStringLiteral("Pinjaman Anggota"));
    baris_kepala(ph, y, QStringLiteral("Label12"), judul("Nomor Anggota", 6), QStringLiteral("Label7"));
    // Placed before the next call moves `y`, so this colon stands on the same line as the member's
    // name.
    ph.label(QStringLiteral("Label14"), {1800, y, 100, 225}, QStringLiteral(":"));
    baris_kepala(ph, y, QStringLiteral("Label13"), judul("Nama", 22), QStringLiteral("Label11"));
    baris_kepala(ph, y, QStringLiteral("Label15"), judul("Cetak Per tanggal", 2), QStringLiteral("Label9"),
                 QStringLiteral("%d"));
    // The upper rule of the table head. With `y` at 1424 it lies at 1464, the headings start at
    // 1524, the lower rule follows at 1784 and the header ends at 1824; the offsets have to change
    // together.
    ph.garis(QStringLiteral("Line1"), {0, y + 40, l.lebar_isi(), 0});
    Tabel t;
    t.y_judul = y + 100;
    t.kolom = {
        {QStringLiteral("Kode"), QStringLiteral("T1"), {}, 1100},
        {QStringLiteral("Nomor Anggota"), QStringLiteral("T6"), {}, 1200},
        {QStringLiteral("Nama Peminjam"), QStringLiteral("T2"), {}, 2000},
        {QStringLiteral("Tgl Pinjam"), QStringLiteral("T3"), {}, 900, false, Rata::Tengah},
        {QStringLiteral("Avalis"), QStringLiteral("T4"), {}, 800, false, Rata::Tengah},
        {QStringLiteral("Realisasi"), QStringLiteral("n2"), QString::fromLatin1(kFormatBulat), 1200, false, Rata::Kanan},
        {QStringLiteral("Sisa Pokok"), QStringLiteral("n3"), QString::fromLatin1(kFormatBulat), 1200, true, Rata::Kanan},
        {QStringLiteral("Angs Ke"), QStringLiteral("T5"), {}, 800, false, Rata::Tengah},
    };
    // Index 6 is "Sisa Pokok", the one column marked for a total. Inserting a column before it
    // means changing this index too.
    t.kolom[6].nama_jumlah = QStringLiteral("Function1");
    t.kolom[6].nama_garis = QStringLiteral("Line4");
    tambah_tabel(l, t);
    // The headings are centred but the first two and "Avalis".
    for (const char* n : {"lblT2", "lbln2", "lbln3"}) l.kontrol(QString::fromLatin1(n)).rata = Rata::Tengah;
    l.kontrol(QStringLiteral("lblT4")).rata = Rata::Kiri;
    ph.garis(QStringLiteral("Line2"), {0, y + 360, l.lebar_isi(), 0});
    ph.setTinggi(y + 400);
    l.detail().setTinggi(240);
    l.kaki_halaman().garis(QStringLiteral("Line3"), {0, 60, l.lebar_isi(), 0});
    l.kaki_halaman().setTinggi(120);
    l.kaki_laporan().garis(QStringLiteral("Line5"), {0, 340, l.lebar_isi(), 0});
    l.kaki_laporan().setTinggi(400);
    return l;
}

ledger::report::Layout layout_SimAnggota() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Simpanan Anggota"));
    Bagian& ph = l.kepala_halaman();
    int y = 144;
    baris_kepala(ph, y, QStringLiteral("Label1"), judul("Nama", 21), QStringLiteral("Label2"));
    baris_kepala(ph, y, QStringLiteral("Label3"), judul("Nama Laporan", 7), QStringLiteral("Label4"),
                 QStringLiteral("Simpanan Anggota ( Sukarela dan Berjangka)"));
    baris_kepala(ph, y, QStringLiteral("Label7"), judul("Nomor Anggota", 6), QStringLiteral("Label11"));
    baris_kepala(ph, y, QStringLiteral("Label13"), judul("Nama", 22), QStringLiteral("Label12"));
    baris_kepala(ph, y, QStringLiteral("Label15"), judul("Cetak Per tanggal", 2), QStringLiteral("Label9"),
                 QStringLiteral("%d"));
    tambah_halaman(l, 144);
    ph.garis(QStringLiteral("Line1"), {0, y + 40, l.lebar_isi(), 0});
    Tabel t;
    t.y_judul = y + 100;
    t.kolom = {
        {QStringLiteral("Kode"), QStringLiteral("kode"), {}, 1800},
        {QStringLiteral("Nama Penabung"), QStringLiteral("nama"), {}, 3800},
        {QStringLiteral("Jenis"), QStringLiteral("jenis"), {}, 1000, false, Rata::Tengah},
        {QStringLiteral("Saldo"), QStringLiteral("tabungan"), QString::fromLatin1(kFormatBulat), 2000, true, Rata::Kanan},
    };
    // Index 3 is "Saldo", the summed column; it must follow any change in the column order.
    t.kolom[3].nama_jumlah = QStringLiteral("Function1");
    tambah_tabel(l, t);
    for (const char* n : {"lblnama", "lbltabungan"}) l.kontrol(QString::fromLatin1(n)).rata = Rata::Tengah;
    ph.garis(QStringLiteral("Line2"), {0, y + 360, l.lebar_isi(), 0});
    ph.setTinggi(y + 400);
    l.detail().setTinggi(240);

    // The total, a rule, and the three signatures over empty lines.
    Bagian& kaki = l.kaki_laporan();
    kaki.garis(QStringLiteral("Line3"), {0, 340, l.lebar_isi(), 0});
    // Three equal fields side by side: a content width of 9,000 puts them at 0, 3,000 and 6,000. A
    // remainder of the division stays unused at the right edge.
    const int lebar = l.lebar_isi() / 3;
    const char* const ttd[] = {"Disiapkan Oleh", "Diperiksa", "Disetujui Oleh"};
    const QString garis_ttd = QLatin1Char('(') + QString(46, QLatin1Char(' ')) + QLatin1Char(')');
    for (int i = 0; i < 3; ++i) {
        // Captions become Label20 to Label22 and the signature places Label23 to Label25, set 800
        // lower to leave room for signing.
        kaki.label(QStringLiteral("Label%1").arg(20 + i), {i * lebar, 500, lebar, 225}, QString::fromLatin1(ttd[i]),
                   Rata::Tengah);
        kaki.label(QStringLiteral("Label%1").arg(23 + i), {i * lebar, 1300, lebar, 225}, garis_ttd, Rata::Tengah);
    }
    // The signature places end at 1300 + 225 = 1525, so the footer has to be at least that high to
    // hold them.
    kaki.setTinggi(1600);
    return l;
}

void daftar_laporan_pilih_anggota() {
    using namespace ledger::report;
    // Registers the same entries that the `laporan_` functions build from, so both ways share
    // layout, reader and header.
    daftar_laporan(entri_PinAnggota());
    daftar_laporan(entri_SimAnggota());
}

}  // namespace members
