/*
 * Builds and previews the member card. entri_kartu bundles the layout, the query and the fill-in
 * step under one report name, and both the registration and laporan_kartu use that bundle.
 * layout_Anggota1 places the controls, data_kartu supplies one row for its fields, and
 * pasang_kartu fills in what is not a column of that row. The parts meet through control and
 * column names, so a rename must be made on both sides.
 */
#include "members/kartu.h"

#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"

namespace members {

namespace {

const QString kNama = QStringLiteral("Anggota1");

// These names must match controls in layout_Anggota1, since they tell pasang_kop where the logo,
// name and address go.
ledger::report::Kop kop_kartu() {
    using namespace ledger::report;
    Kop k;
    k.logo = QStringLiteral("Image2");
    k.nama = QStringLiteral("Label34");
    k.alamat = QStringLiteral("Label32");
    return k;
}

// The board's bracketed names; an office without a row prints nothing.
QString nama_jabatan(db::Connection& conn, const QString& jabatan) {
    // With several rows for one office the lowest id wins.
    auto q = conn.query(QStringLiteral("SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"), {jabatan});
    return q.next() ? QStringLiteral("( %1 )").arg(q.value(0).toString()) : QString();
}

ledger::report::Data data_kartu(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // The number is trimmed before the match. The columns listed are those the fields in
    // layout_Anggota1 bind to, and no match gives an empty set, which laporan_kartu turns into an
    // error.
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT NoAng, nama, NoID, alamat, kota, kodepos, sektor, pekerjaan, "
                                         "tgl_registrasi, propinsi, telp FROM anggota WHERE NoAng = ? ORDER BY id LIMIT 1"),
                          {p.value(QStringLiteral("NoAng")).toString().trimmed()});
}

void pasang_kartu(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_kop(l, conn, kop_kartu());
    // Comes after pasang_kop so that the switch has the last word on the logo.
    if (!core::saklar(conn, QStringLiteral("logo"))) l.set_tampil(QStringLiteral("Image2"), false);
    l.set_teks(QStringLiteral("Label28"), nama_jabatan(conn, QStringLiteral("Sekertaris")));
    l.set_teks(QStringLiteral("Label8"), nama_jabatan(conn, QStringLiteral("Ketua")));
}

ledger::report::EntriLaporan entri_kartu() {
    return {kNama, layout_Anggota1, data_kartu, pasang_kartu, {{QStringLiteral("NoAng"), QStringLiteral("A-0003")}}};
}

}  // namespace

ledger::report::Layout layout_Anggota1() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kartu Anggota"));
    Bagian& ph = l.kepala_halaman();
    ph.gambar(QStringLiteral("Image2"), {0, 144, 1000, 1000}, {}).tampil = false;
    ph.label(QStringLiteral("Label34"), {1152, 144, 3744, 240}).bold();
    ph.label(QStringLiteral("Label32"), {1152, 432, 3744, 240});
    ph.label(QStringLiteral("Label1"), {1152, 720, 3744, 285}, QStringLiteral("Kartu Anggota")).bold().font(11);
    ph.garis(QStringLiteral("Line1"), {1152, 1050, 3744, 0});

    // Caption, colon and value of one line of the card.
    int n = 101;  // the captions and colons carry no name of their own
    // Each call uses up two label numbers: the first line takes Label101 and Label102, and the
    // eleven lines end at Label122, clear of the names given by hand.
    const auto baris = [&](int x_judul, int x_titik, int x_nilai, int lebar, int y, const char* judul,
                           const char* nama, const char* kolom, const QString& format = {}) {
        ph.label(QStringLiteral("Label%1").arg(n++), {x_judul, y, x_titik - x_judul, 210}, QString::fromUtf8(judul));
        ph.label(QStringLiteral("Label%1").arg(n++), {x_titik, y, 120, 210}, QStringLiteral(":"));
        ph.field(QString::fromLatin1(nama), QString::fromLatin1(kolom), {x_nilai, y, lebar, 210}, format);
    };
    // Wide enough for the captions and a 16-digit identity number in the
    // fonts this system prints with.
    const auto kiri = [&](int y, const char* judul, const char* nama, const char* kolom, int lebar = 1900) {
        // The caption is 1600 - 144 = 1456 wide, and a value of the default width runs from 1720
        // to 3620, short of the right column at 3760.
        baris(144, 1600, 1720, lebar, y, judul, nama, kolom);
    };
    const auto kanan = [&](int y, const char* judul, const char* nama, const char* kolom, const QString& format = {}) {
        baris(3760, 4780, 4900, 1900, y, judul, nama, kolom, format);
    };
    kiri(1296, "Nomor Anggota", "Label35", "NoAng");
    kiri(1515, "Nama", "Label36", "nama");
    kiri(1730, "Nomer KTP / SIM", "Label37", "NoID");
    // This value is 3600 wide and reaches 5320, across the right column, which therefore has no
    // line at this height.
    kiri(1950, "Alamat", "Label41", "alamat", 3600);
    kiri(2170, "Kota", "Label42", "kota");
    kiri(2390, "Kode Pos", "Label43", "kodepos");
    kanan(1296, "Sektor ", "Label38", "sektor");
    kanan(1515, "Pekerjaan", "Label39", "pekerjaan");
    kanan(1730, "Tgl Masuk", "Label40", "tgl_registrasi", QString::fromLatin1(kFormatTanggal));
    kanan(2170, "Propinsi", "Label44", "propinsi");
    kanan(2390, "Telp", "Label45", "telp");

    ph.label(QStringLiteral("Label30"), {288, 2592, 1300, 210}, QStringLiteral("Sekertaris"));
    ph.label(QStringLiteral("Label31"), {1728, 2592, 1300, 210}, QStringLiteral("Ketua"));
    ph.label(QStringLiteral("Label33"), {3312, 2592, 1500, 210}, QStringLiteral("Anggota ybs,"));
    // Label28 and Label8 get no text here; pasang_kartu puts the board names into them.
    ph.label(QStringLiteral("Label28"), {0, 2950, 1600, 210});
    ph.label(QStringLiteral("Label8"), {1728, 2950, 1400, 210});
    ph.label(QStringLiteral("Label29"), {3168, 2950, 1700, 210},
             QStringLiteral("(") + QString(24, QLatin1Char(' ')) + QStringLiteral(")"));
    // The lowest labels end at 2950 + 210 = 3160, inside this height.
    ph.setTinggi(3300);
    return l;
}

ledger::report::Laporan laporan_kartu(db::Connection& conn, const QString& NoAng) {
    using namespace ledger::report;
    Laporan lap = buat_laporan(entri_kartu(), conn, {{QStringLiteral("NoAng"), NoAng}});
    // The check needs the built report, since the row count comes from its data. Throwing here
    // keeps cetak_kartu from previewing an empty card.
    if (lap.data().baris() == 0) throw core::UserError(QStringLiteral(" Anggota dengan kode tersebut belum ada !"), {});
    return lap;
}

void daftar_laporan_kartu() { ledger::report::daftar_laporan(entri_kartu()); }

bool cetak_kartu(const QString& NoAng) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal1), [&](db::Connection& conn) {
        pratinjau(laporan_kartu(conn, NoAng));
    });
}

}  // namespace members
