/*
 * Describes each register list as data (captions, query, columns, options) and turns that into a
 * layout and a registry entry. layout_register draws the page the lists share, entri ties it to
 * the query, and the tampil_ functions run an entry by name through buat, so
 * daftar_laporan_register has to come first. Three reports leave this path: the flat interest
 * arrears work out their rows in code, the collectibility report has a grouped layout of its own,
 * and tampil_jaminan_keluar puts another query under an existing layout without the registry.
 */
#include "reports/daftar_register.h"

#include "core/helpers.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"

#include <utility>

namespace reports {

namespace {

const QString kBulat = QString::fromLatin1(ledger::report::kFormatBulat);

// The format decides the alignment: a column without one stands left, one with a format stands
// right. The heading's control name is "hdr" and the field unless one is given: kolom("Saldo",
// "tabungan", 2000, kBulat, true) is a right-aligned, summed column headed by hdrtabungan.
// nama_judul is tested by its first character, so pass "" for none, never a null pointer.
ledger::report::Kolom kolom(const char* judul, const char* field, int lebar, const QString& format = {},
                            bool jumlah = false, const char* nama_judul = "") {
    using namespace ledger::report;
    Kolom k;
    k.judul = QString::fromLatin1(judul);
    k.field = QString::fromLatin1(field);
    k.format = format;
    k.lebar = lebar;
    k.jumlah = jumlah;
    k.rata = format.isEmpty() ? Rata::Kiri : Rata::Kanan;
    k.nama_judul = *nama_judul ? QString::fromLatin1(nama_judul) : QStringLiteral("hdr") + k.field;
    return k;
}

}  // namespace

// Places the parts from top to bottom: header, optional date line, column headings, rows, then the
// footer with sums and, if asked, signatures. `y` carries the next free height of the page header
// from step to step.
ledger::report::Layout layout_register(const Register& r) {
    using namespace ledger::report;
    Layout l(r.caption);
    // The paper is turned before anything is placed, so that the rules and the table are measured
    // on the final width.
    if (r.melintang) std::swap(l.lebar_kertas, l.tinggi_kertas);
    int y = tambah_kepala_umum(l, r.judul, QStringLiteral("Label2"), QStringLiteral("Label4"));
    Bagian& ph = l.kepala_halaman();
    // The date line is left out whole when its caption is empty; otherwise it pushes the headings
    // down by 288.
    if (!r.label_tanggal.isEmpty()) {
        ph.label(QStringLiteral("lblTanggal"), {72, y, 1500, 225}, r.label_tanggal);
        ph.label(QStringLiteral("lblTglCetak"), {1656, y, 1500, 225}, QStringLiteral("%d"));
        y += 288;
    }
    Tabel t;
    t.kolom = r.kolom;
    // If y is 1288 here, the headings stand at 1588, the rule under them at 1848 and the header
    // ends at 1888. The savings register puts its upper heading 280 above the headings, so this
    // gap must not shrink below that.
    t.y_judul = y + 300;  // room for a heading over headings
    t.y_jumlah = 120;
    ph.garis(QStringLiteral("lnKepala"), {0, t.y_judul + 260, l.lebar_isi(), 0});
    ph.setTinggi(t.y_judul + 300);
    l.detail().setTinggi(225);
    l.kaki_halaman().setTinggi(115);
    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("lnKaki"), {0, 0, l.lebar_isi(), 0});
    tambah_tabel(l, t);
    // Stands at the height of the sums (y_jumlah), so the caption and the totals share one line.
    if (!r.label_total.isEmpty()) rf.label(QStringLiteral("lblTotal"), {72, t.y_jumlah, 2400, 225}, r.label_total);
    if (r.tanda_tangan) {
        // The signatures start 600 down, clear of the sums, and need the taller footer of 1800;
        // without them 400 is enough.
        tambah_tanda_tangan(rf, 600, l.lebar_isi());
        rf.setTinggi(1800);
    } else {
        rf.setTinggi(400);
    }
    // Runs last, because the extras look up headings such as hdrwajib by name, and those exist
    // only once the table is placed.
    if (r.tambahan) r.tambahan(l);
    return l;
}

// Gives layouts outside this file the same rules for alignment and heading names as the registers
// here.
ledger::report::Kolom kolom_register(const char* judul, const char* field, int lebar, const QString& format,
                                     bool jumlah, const char* nama_judul) {
    return kolom(judul, field, lebar, format, jumlah, nama_judul);
}

namespace {

// Makes a registry entry from a Register. The lambdas each keep a copy of `r`, since they run long
// after this call has ended. The run's parameters are ignored: the filter is fixed in r.param.
ledger::report::EntriLaporan entri(Register r) {
    using namespace ledger::report;
    // Builds a new layout on each call, so captions changed for one run do not show up in the
    // next.
    auto layout = [r] { return layout_register(r); };
    auto data = [r](db::Connection& conn, const Parameter&) { return Data::dari_sql(conn, r.sql, r.param); };
    // A register of a hundred thousand accounts is laid out as its rows come,
    // never held whole: each row's cells are still at hand when its line is made.
    auto baca = [r](db::Connection& conn, const Parameter&) { return conn.query(r.sql, r.param); };
    return {r.nama, layout, data, [](Layout& l, db::Connection& conn, const Parameter&) { pasang_nama_koperasi(l, conn); },
            {}, baca};
}

// Registry keys, used both to register a report and to ask for it in the tampil_ functions. Their
// mix of upper and lower case is part of the key, so take the constant rather than typing the name
// again.
const QString kCoa = QStringLiteral("rcoa");
const QString kPenabung = QStringLiteral("rpemasok");
const QString kPasif = QStringLiteral("rPemasok6");
const QString kSaldoWajib = QStringLiteral("rPemasok7");
const QString kPeminjam = QStringLiteral("rpelanggan");
const QString kJaminanAktif = QStringLiteral("rPelanggan4");
const QString kJaminanTidakAktif = QStringLiteral("rPelanggan5");
const QString kJaminanMasuk = QStringLiteral("rpelanggan7");
const QString kTunggakanFlat = QStringLiteral("TunggakanFlat");
const QString kShuPinjaman = QStringLiteral("rPelanggan6");
const QString kKolektibilitas = QStringLiteral("kolektibilitas1");

// The collateral lists' two columns of text which the design formats as numbers.
std::vector<ledger::report::Kolom> kolom_jaminan(const char* judul_email) {
    // Label13 and Label5 name the two headings, so that tampil_jaminan_keluar can change their
    // captions. The format also sets both columns to the right, although they hold text.
    return {kolom("No. Rekening", "kode", 1300), kolom("Nama Peminjam", "nama", 2800),
            kolom("Jaminan", "fax", 2500, kBulat, false, "Label13"),
            kolom(judul_email, "email", 2800, kBulat, false, "Label5")};
}

// A function of its own because two reports need it: the registered list of inactive borrowers and
// tampil_jaminan_keluar, which takes its layout but not its query. The fields kode, nama, fax and
// email therefore bind both; changing one here means changing the aliases there.
Register rpelanggan5() {
    return {kJaminanTidakAktif, QStringLiteral("Daftar Jaminan"), QStringLiteral("Daftar Jaminan Peminjam Tidak Aktif"),
            QStringLiteral("SELECT kode, nama, telepon, fax, email FROM pelanggan WHERE status2 = ? ORDER BY kode"),
            {QStringLiteral("ta")}, kolom_jaminan("No. Jaminan / Atas anama")};
}

// Prints one line per class and a grand total. The loans pass through the detail section, which
// has no height, and are seen only in the sums of the group footer.
ledger::report::Layout layout_kolektibilitas() {
    using namespace ledger::report;
    // The preview is titled by what it shows, as every other one is.
    Layout l(QStringLiteral("Kolektiblitas"));
    const int y = tambah_kepala_umum(l, QStringLiteral("Kolektiblitas"), QStringLiteral("Label2"), QStringLiteral("Label4"));
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("lblTanggal"), {72, y, 1500, 225}, QStringLiteral("Tanggal Cetak        :"));
    ph.label(QStringLiteral("lblTglCetak"), {1656, y, 1500, 225}, QStringLiteral("%d"));
    ph.garis(QStringLiteral("lnKepala"), {0, y + 300, l.lebar_isi(), 0});
    ph.setTinggi(y + 360);
    // A group ends where status3 changes from one row to the next, so the rows have to arrive
    // sorted by it; data_kolektibilitas does that. Unsorted rows would print the same class
    // several times.
    const int level = l.grup({QStringLiteral("status3")});
    l.kepala_grup(level).setTinggi(0);
    l.detail().setTinggi(0);  // no loan is printed, only the classes' sums
    Bagian& kg = l.kaki_grup(level);
    kg.label(QStringLiteral("lblTotalKelas"), {72, 0, 1300, 225}, QStringLiteral("Total Pinjaman "));
    kg.label(QStringLiteral("lblTitik"), {1400, 0, 150, 225}, QStringLiteral(":"));
    kg.field(QStringLiteral("txtKelas"), QStringLiteral("status3"), {1600, 0, 1500, 225});
    // Adds pokok within the class: loans of 100 and 250 in one class print a single line with 350.
    kg.jumlah(QStringLiteral("sumKelas"), QStringLiteral("pokok"), {3200, 0, 2200, 225});
    kg.label(QStringLiteral("lblPersen"), {l.lebar_isi() - 300, 0, 300, 225}, QStringLiteral("%"), Rata::Kanan);
    kg.setTinggi(288);
    l.kaki_halaman().setTinggi(115);
    Bagian& rf = l.kaki_laporan();
    // The short rule spans 3200 to 5400, exactly the column of sums above it.
    rf.garis(QStringLiteral("lnKaki"), {3200, 0, 2200, 0});
    rf.label(QStringLiteral("lblTotal"), {72, 60, 1300, 225}, QStringLiteral("Total"));
    rf.label(QStringLiteral("lblTitik2"), {1400, 60, 150, 225}, QStringLiteral(":"));
    // The same field summed in the report footer runs over the classes together, so it equals the
    // sum of the lines above.
    rf.jumlah(QStringLiteral("sumTotal"), QStringLiteral("pokok"), {3200, 60, 2200, 225});
    rf.setTinggi(400);
    return l;
}

// Grouped here, not by the provider: the empty class (null too) sorts first,
// then the classes in ascending order.
ledger::report::Data data_kolektibilitas(db::Connection& conn, const ledger::report::Parameter&) {
    using namespace ledger::report;
    // The sort repeats the expression selected as status3, so sorting and grouping see the same
    // value and null does not form a class apart from the empty one. pokok is what is left without
    // interest: pinjaman 1200 with totalbunga 200 gives 1000. kode only settles the order within a
    // class.
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT COALESCE(status3, '') AS status3, kode, pinjaman - totalbunga AS pokok "
                                         "FROM pelanggan WHERE status2 = ? ORDER BY COALESCE(status3, ''), kode"),
                          {QStringLiteral("a")});
}

// Does the same as the hook in entri, for the two reports that are registered without it.
void pasang_nama(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_nama_koperasi(l, conn);
}

// Runs a registered report with no parameters, as the queries here carry their own fixed values.
// The name must be in the registry by then.
std::optional<ledger::report::Laporan> buat(Konteks& k, const QString& nama) {
    return ledger::report::buat_laporan(nama, k.conn, {});
}

}  // namespace

// Lists the active flat loans that owe more interest than one month's worth. The month's interest
// needs the rounding helper, so the comparison is made here row by row and not in the query.
ledger::report::Data data_tunggakan_flat(db::Connection& conn) {
    using namespace ledger::report;
    db::Query q = conn.query(QStringLiteral("SELECT kode, nama, tgl_registrasi, batas_kredit, bunga, totalbunga, ke "
                                            "FROM pelanggan WHERE keterangan = ? AND status2 = ? AND pinjaman > 0"),
                             {QStringLiteral("f"), QStringLiteral("a")});
    // These names have to match the fields of the kTunggakanFlat columns, and their order that of
    // the cells added below: tgl_registrasi becomes tanggal and ke becomes angsuran.
    Data out({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tanggal"), QStringLiteral("JBunga"),
              QStringLiteral("totalbunga"), QStringLiteral("angsuran")});
    while (q.next()) {
        // The rate is a percentage of the credit limit, not of the remaining loan: 5,000,000 at
        // 1.5 gives 75,000 a month.
        const double jbunga = core::bulatkan_rupiah(q.value(3).toDouble() * (q.value(4).toDouble() / 100));
        const double totalbunga = q.value(5).toDouble();
        // The test is strict: with 75,000 a month, a loan owing 75,000 stays out and one owing
        // 150,000 is listed. An empty totalbunga reads as 0 and so drops out unless the month's
        // interest is negative.
        if (jbunga < totalbunga) out.tambah({q.value(0), q.value(1), q.value(2), jbunga, q.value(5), q.value(6)});
    }
    return out;
}

// Registers the lists by name. The Register members are filled by position: name, preview caption,
// title, query, arguments, columns, caption of the total, signatures, date caption, extras,
// landscape. Trailing ones may be left out, but a later one needs the places before it filled, if
// only with {}.
void daftar_laporan_register() {
    using namespace ledger::report;
    // The last `true` turns the paper: the columns add up to 13300, far more than the other lists
    // use.
    daftar_laporan(entri({kCoa, QStringLiteral("Daftar Perkiraan"), QStringLiteral("Daftar Perkiraan"),
                          QStringLiteral("SELECT perkiraan, deskripsi, tingkat, grup, grup2, grup3 FROM coa ORDER BY perkiraan"),
                          {},
                          {kolom("Nomer", "perkiraan", 1000), kolom("Deskripsi", "deskripsi", 3400),
                           kolom("Tingkat", "tingkat", 700), kolom("Kelompok", "grup", 1800),
                           kolom("Group", "grup2", 3200), kolom("Sub Group", "grup3", 3200)},
                          {}, false, {}, {}, true}));
    daftar_laporan(entri({kPenabung, QStringLiteral("Daftar Penabung"), QStringLiteral("Daftar Penabung"),
                          QStringLiteral("SELECT kode, nama, alamat, kota, produk FROM pemasok WHERE jenis = ? ORDER BY kode"),
                          {QStringLiteral("t")},
                          {kolom("No. Rekening", "kode", 1300), kolom("Nama Penabung", "nama", 2700),
                           kolom("Alamat", "alamat", 2900), kolom("Kota", "kota", 1300), kolom("Produk", "produk", 1300)}}));
    // A balance other than 0 is enough, so negative balances are listed and lower the sum.
    // batas_kredit is read but has no column.
    daftar_laporan(entri({kPasif, QStringLiteral("Saldo Penabung Pasif"), QStringLiteral("Daftar Saldo Penabung Pasif"),
                          QStringLiteral("SELECT kode, nama, batas_kredit, produk, tabungan FROM pemasok "
                                         "WHERE jenis = ? AND status2 = ? AND tabungan <> 0 ORDER BY kode"),
                          {QStringLiteral("t"), QStringLiteral("pa")},
                          {kolom("No. Rekening", "kode", 1300), kolom("Nama Penabung", "nama", 3200),
                           kolom("Produk", "produk", 1500), kolom("Saldo", "tabungan", 2000, kBulat, true)},
                          QStringLiteral("Total Plafond  :")}));
    // tabungan is the whole balance and batas_kredit the part shown as "Pokok"; the rest is worked
    // out as "Wajib". With 1,500,000 and 500,000 the row shows 1,000,000, 500,000 and 1,500,000,
    // so the first two columns add up to the third. The member number is read from fax, which also
    // sets the order.
    daftar_laporan(entri(
        {kSaldoWajib, QStringLiteral("Saldo Simpanan Wajib"), QStringLiteral("Daftar Saldo Simpanan Wajib dan Pokok"),
         QStringLiteral("SELECT kode, nama, batas_kredit, tabungan - batas_kredit AS wajib, tabungan, fax FROM pemasok "
                        "WHERE jenis = ? AND tabungan <> 0 ORDER BY fax"),
         {QStringLiteral("w")},
         {kolom("No.Anggota", "fax", 1100), kolom("No.Rekening", "kode", 1200), kolom("Nama Anggota", "nama", 2400),
          kolom("Wajib", "wajib", 1500, kBulat, true), kolom("Pokok", "batas_kredit", 1500, kBulat, true),
          kolom("Total Simpanan", "tabungan", 1600, kBulat, true)},
         QStringLiteral("Total Saldo  :"), true, QStringLiteral("Cetak Per Tanggal :"), [](Layout& l) {
             // "Simpanan" over its two columns, and the rules between the columns.
             Bagian& ph = l.kepala_halaman();
             // The places are read from the finished headings, so the upper heading follows when
             // column widths change. Renaming the fields wajib or batas_kredit changes these names
             // too.
             const QRect wajib = l.kontrol(QStringLiteral("hdrwajib")).kotak;
             const QRect pokok = l.kontrol(QStringLiteral("hdrbatas_kredit")).kotak;
             ph.label(QStringLiteral("lblSimpanan"), {wajib.x(), wajib.y() - 280, pokok.right() - wajib.x(), 225},
                      QStringLiteral("Simpanan"), Rata::Tengah).bold();
             // hdrfax is not in the list, so no rule stands left of the first column.
             for (const char* h : {"hdrkode", "hdrnama", "hdrwajib", "hdrbatas_kredit", "hdrtabungan"}) {
                 const QRect k = l.kontrol(QString::fromLatin1(h)).kotak;
                 // The rule stands 50 left of its column. It starts level with the upper heading
                 // and is 280 + 225 = 505 long, so it reaches past both rows of headings.
                 ph.garis(QStringLiteral("ln") + QString::fromLatin1(h), {k.x() - 50, wajib.y() - 280, 0, 505});
                 // As tall as the detail section (225), so the pieces of neighbouring rows join
                 // into one line down the page.
                 l.detail().garis(QStringLiteral("lnd") + QString::fromLatin1(h), {k.x() - 50, 0, 0, 225});
             }
         }}));
    // Has no filter, so borrowers of any status are listed. The member number comes from kota, and
    // the remaining principal is shown without a sum.
    daftar_laporan(entri({kPeminjam, QStringLiteral("Daftar Peminjam"), QStringLiteral("Daftar Peminjam"),
                          QStringLiteral("SELECT kode, nama, alamat, kota, keterangan, pinjaman FROM pelanggan ORDER BY kode"),
                          {},
                          {kolom("No. Rekening", "kode", 1300), kolom("Nama Peminjam", "nama", 2500),
                           kolom("Alamat", "alamat", 2400), kolom("No. Anggota", "kota", 1100),
                           kolom("Jenis", "keterangan", 600), kolom("Sisa Pokok", "pinjaman", 1500, kBulat)}}));
    // Differs from rpelanggan5 in the status asked for ("a" here, "ta" there), the titles and the
    // caption of the last column.
    daftar_laporan(entri({kJaminanAktif, QStringLiteral("Daftar Jaminan"), QStringLiteral("Daftar Jaminan Peminjam Aktif"),
                          QStringLiteral("SELECT kode, nama, telepon, fax, email FROM pelanggan WHERE status2 = ? ORDER BY kode"),
                          {QStringLiteral("a")}, kolom_jaminan("No. Jaminan /Atas nama")}));
    daftar_laporan(entri(rpelanggan5()));
    {
        // The join gives one row per matching collateral record, so a loan with two such records
        // is printed twice and one without any not at all. The status text is compared as stored;
        // tampil_jaminan_keluar asks for the other one, "TELAH DIAMBIL".
        EntriLaporan masuk = entri(
            {kJaminanMasuk, QStringLiteral("Daftar Jaminan Pinjaman Masuk"), QStringLiteral("Daftar Jaminan Peminjam Tidak Aktif"),
             QStringLiteral("SELECT kode, nama, tgl_registrasi, fax, email FROM pelanggan "
                            "INNER JOIN jaminan ON pelanggan.kode = jaminan.kode_pinjaman "
                            "WHERE jaminan.s_barang = ? ORDER BY kode"),
             {QStringLiteral("BELUM DIAMBIL")},
             {kolom("No. Rekening", "kode", 1300), kolom("Nama Peminjam", "nama", 2400),
              kolom("Tgl Realisasi", "tgl_registrasi", 1100, QString::fromLatin1(kFormatTanggal)),
              kolom("Jaminan", "fax", 2200, kBulat), kolom("No. Jaminan / Atas anama", "email", 2400, kBulat)}});
        // Replaces the hook set by entri, so it has to put in the cooperative's name itself. It
        // then overwrites the title in Label4, which makes this text the printed one and not the
        // title given in the Register.
        masuk.pasang = [](Layout& l, db::Connection& conn, const Parameter&) {
            pasang_nama_koperasi(l, conn);
            l.set_teks(QStringLiteral("Label4"), QStringLiteral("Daftar Jaminan Pinjaman Masuk"));
        };
        daftar_laporan(masuk);
    }
    {
        // Query and arguments stay empty because data_tunggakan_flat supplies the rows. That is
        // why this Register must not go through entri, whose readers would run the empty query.
        const Register r{kTunggakanFlat, QStringLiteral("Tunggakan Pinjaman Flat"),
                         QStringLiteral("Laporan Tunggakan Bunga Pinjaman Flat"), {}, {},
                         {kolom("No. Pinjaman", "kode", 1300), kolom("Nama", "nama", 2500),
                          kolom("Jasa Per Bulan", "JBunga", 1500, kBulat), kolom("Tagihan Jasa", "totalbunga", 1500, kBulat, true),
                          kolom("Tanggal", "tanggal", 1100, QString::fromLatin1(kFormatTanggal)),
                          kolom("Angsuran ke", "angsuran", 1100, QString::fromLatin1(kFormatUang))},
                         QStringLiteral("Total  :")};
        // Registered without a streaming reader: the rows are computed first and held whole in the
        // Data.
        daftar_laporan({kTunggakanFlat, [r] { return layout_register(r); },
                        [](db::Connection& conn, const Parameter&) { return data_tunggakan_flat(conn); }, pasang_nama, {}});
    }
    // One line per loan, so a member with several loans appears several times, next to each other
    // because of the order by kota. The share is summed, the credit limit is not.
    daftar_laporan(entri({kShuPinjaman, QStringLiteral("SHU Jasa pinjam per Anggota"), QStringLiteral("SHU Jasa pinjam per Anggota"),
                          QStringLiteral("SELECT kota, nama, kode, batas_kredit, shu FROM pelanggan "
                                         "WHERE status2 = ? AND shu <> 0 ORDER BY kota"),
                          {QStringLiteral("a")},
                          {kolom("No. Anggota", "kota", 1200), kolom("Nama Anggota", "nama", 3000),
                           kolom("Kode Pnjaman", "kode", 1300), kolom("Plafond", "batas_kredit", 1800, kBulat),
                           kolom("SHU", "shu", 1800, kBulat, true)},
                          QStringLiteral("Total")}));
    daftar_laporan({kKolektibilitas, layout_kolektibilitas, data_kolektibilitas, pasang_nama, {}});
}

// This and the tampil_ functions that call buat just name their report; title, query and columns
// come from the registry entry.
std::optional<ledger::report::Laporan> tampil_daftar_perkiraan(Konteks& k) { return buat(k, kCoa); }
std::optional<ledger::report::Laporan> tampil_daftar_penabung(Konteks& k) { return buat(k, kPenabung); }
std::optional<ledger::report::Laporan> tampil_daftar_berjangka(Konteks& k) {
    return buat(k, QStringLiteral("rPemasok2"));
}
std::optional<ledger::report::Laporan> tampil_penabung_pasif(Konteks& k) {
    return buat(k, QStringLiteral("rPemasok3"));
}
std::optional<ledger::report::Laporan> tampil_saldo_pasif(Konteks& k) { return buat(k, kPasif); }
std::optional<ledger::report::Laporan> tampil_saldo_wajib(Konteks& k) { return buat(k, kSaldoWajib); }
std::optional<ledger::report::Laporan> tampil_daftar_peminjam(Konteks& k) { return buat(k, kPeminjam); }
std::optional<ledger::report::Laporan> tampil_jaminan_aktif(Konteks& k) { return buat(k, kJaminanAktif); }
std::optional<ledger::report::Laporan> tampil_jaminan_tidak_aktif(Konteks& k) { return buat(k, kJaminanTidakAktif); }
std::optional<ledger::report::Laporan> tampil_tunggakan_bunga_flat(Konteks& k) { return buat(k, kTunggakanFlat); }
std::optional<ledger::report::Laporan> tampil_shu_pinjaman(Konteks& k) { return buat(k, kShuPinjaman); }
std::optional<ledger::report::Laporan> tampil_kolektibilitas(Konteks& k) { return buat(k, kKolektibilitas); }
std::optional<ledger::report::Laporan> tampil_jaminan_masuk(Konteks& k) { return buat(k, kJaminanMasuk); }

// The design layout of d5 with the hand-back's captions; each run builds its
// own layout, so d5 always shows the design captions.
std::optional<ledger::report::Laporan> tampil_jaminan_keluar(Konteks& k) {
    using namespace ledger::report;
    // The aliases fit this query to the fields of the borrowed layout: the collateral's email text
    // arrives as fax and its s_keterangan as email. The columns therefore show other contents than
    // in the registered list, and the captions changed below have to follow the aliases.
    Laporan lap(layout_register(rpelanggan5()),
                Data::dari_sql(k.conn,
                               QStringLiteral("SELECT kode, nama, email AS fax, s_keterangan AS email FROM pelanggan "
                                              "INNER JOIN jaminan ON pelanggan.kode = jaminan.kode_pinjaman "
                                              "WHERE jaminan.s_barang = ? ORDER BY kode"),
                               {QStringLiteral("TELAH DIAMBIL")}));
    Layout& l = lap.layout();
    // No registry hook runs on this path, so the cooperative's name has to be put in here.
    pasang_nama_koperasi(l, k.conn);
    // Label13 heads the fax column and Label5 the email column, as named in kolom_jaminan; Label4
    // is the title from the common header.
    l.set_teks(QStringLiteral("Label13"), QStringLiteral("No. Jaminan / Atas Nama"));
    l.set_teks(QStringLiteral("Label5"), QStringLiteral("Keterangan"));
    l.set_teks(QStringLiteral("Label4"), QStringLiteral("Daftar Jaminan Pinjaman Keluar"));
    return lap;
}

}  // namespace reports
