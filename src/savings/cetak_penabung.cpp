/*
 * Builds two prints of one saver account, a small card and a landscape certificate, from a single
 * query. Each entry function bundles a name, a layout, the shared data_penabung and a function
 * that fills in the letterhead and other stored settings. laporan_cetak_penabung picks the entry
 * by the account's kind and balance, and cetak_penabung runs that choice and previews the result.
 * The layouts, the data columns and the filling functions are tied together only by control and
 * column names held as text, so a renamed label or column must be changed in each place.
 */
#include "savings/cetak_penabung.h"

#include "core/error.h"
#include "core/helpers.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/pemasok.h"

#include <QPainter>

namespace savings {

namespace {

const QString kNamaPenabung = QStringLiteral("penabung");
const QString kSertifikat = QStringLiteral("Penabung1");

// The columns both prints read; the certificate adds its maturity and words.
ledger::report::Data data_penabung(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    auto q = conn.query(QStringLiteral("SELECT kode, nama, alamat, keterangan, kota, batas_kredit, tgl_registrasi, "
                                       "waktu, produk, fax, email FROM pemasok WHERE kode = ? ORDER BY id LIMIT 1"),
                        {p.value(QStringLiteral("kode")).toString().trimmed()});
    // The first eleven names follow the SELECT in order, because the loop below copies by index;
    // the last two are computed here. An unknown code returns these columns without a row.
    Data d({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("alamat"), QStringLiteral("keterangan"),
            QStringLiteral("kota"), QStringLiteral("batas_kredit"), QStringLiteral("tgl_registrasi"),
            QStringLiteral("waktu"), QStringLiteral("produk"), QStringLiteral("fax"), QStringLiteral("email"),
            QStringLiteral("jatuh_tempo"), QStringLiteral("terbilang")});
    if (!q.next()) return d;
    // A deposit not yet paid in has no principal: it prints as nothing.
    const double pokok = q.value(5).toDouble();
    // Cutting to ten characters lets "2024-01-15T00:00:00" parse as the plain date 2024-01-15.
    // Without a valid date or a stored `waktu`, the maturity stays null.
    const QDate reg = QDate::fromString(q.value(6).toString().left(10), Qt::ISODate);
    const QVariant jatuh = reg.isValid() && !q.value(7).isNull()
                               ? QVariant(hitung_jatuh_tempo(reg, q.value(7).toInt()).toString(Qt::ISODate))
                               : QVariant();
    QVariantList baris;
    // Column 5 is replaced by the number that also makes the words, so a null principal enters the
    // row as 0 and the figure and `terbilang` share one value.
    for (int i = 0; i < 11; ++i) baris << (i == 5 ? QVariant(pokok) : q.value(i));
    baris << jatuh << QStringLiteral("# %1 #").arg(core::terbilang(pokok, core::Gaya::Kapital));
    d.tambah(baris);
    return d;
}

// The board's bracketed name of an office; an office without a row prints nothing.
QString nama_jabatan(db::Connection& conn, const QString& jabatan) {
    // Where several rows hold the same office, the lowest id wins.
    auto q = conn.query(QStringLiteral("SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"), {jabatan});
    return q.next() ? QStringLiteral("( %1 )").arg(q.value(0).toString()) : QString();
}

void pasang_penabung(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    // The names are matched by position, in the same slots as in pasang_sertifikat. This layout
    // has no Image1, so the first slot is empty.
    pasang_kop(l, conn, {{}, QStringLiteral("Label20"), {}, QStringLiteral("Label21"), {}, {}});
    l.margin_atas = int(core::nilai(conn, QStringLiteral("topdt"), 800));
    l.margin_kiri = int(core::nilai(conn, QStringLiteral("lefdt"), 600));
}

void pasang_sertifikat(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_kop(l, conn, {QStringLiteral("Image1"), QStringLiteral("Label20"), {}, QStringLiteral("Label21"), {}, {}});
    // Label42 to Label44 must keep the order of the titles in layout_Penabung1, or a name lands
    // under another office. An office without a row gets an empty text, which also removes the
    // drawn brackets.
    l.set_teks(QStringLiteral("Label42"), nama_jabatan(conn, QStringLiteral("Ketua")));
    l.set_teks(QStringLiteral("Label43"), nama_jabatan(conn, QStringLiteral("Bendahara")));
    l.set_teks(QStringLiteral("Label44"), nama_jabatan(conn, QStringLiteral("Manager")));
}

// The `kode` given here is the entry's own parameter; laporan_cetak_penabung passes the account's
// code separately.
ledger::report::EntriLaporan entri_kartu() {
    return {kNamaPenabung, layout_penabung, data_penabung, pasang_penabung, {{QStringLiteral("kode"), QStringLiteral("01.0001")}}};
}

ledger::report::EntriLaporan entri_sertifikat() {
    return {kSertifikat, layout_Penabung1, data_penabung, pasang_sertifikat,
            {{QStringLiteral("kode"), QStringLiteral("02.0001")}}};
}

// The certificate's background: a pale seal of rings in the middle of the page.
QImage segel() {
    QImage img(240, 240, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor warna(0, 110, 80, 40);
    // Draws five rings with radii 118, 94, 70, 46 and 22; the outermost is 6 wide and the others
    // 3. The next radius would be -2, which ends the loop.
    for (int r = 118, w = 6; r > 20; r -= 24, w = 3) {
        p.setPen(QPen(warna, w));
        p.drawEllipse(QPoint(120, 120), r, r);
    }
    return img;
}

}  // namespace

ledger::report::Layout layout_penabung() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kartu Simpanan"));
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("Label20"), {0, 0, 5200, 240}).bold();
    ph.label(QStringLiteral("Label21"), {0, 240, 5200, 225});
    // Starting at 101 keeps the generated names clear of the fixed ones, such as Label4 or
    // Label21. The lambda takes `n` by reference, so the four rows use Label101 to Label108.
    int n = 101;  // the captions and colons carry no name of their own
    const auto baris = [&](int y, const char* judul, const char* nama, const char* kolom) {
        ph.label(QStringLiteral("Label%1").arg(n++), {0, y, 900, 225}, QString::fromLatin1(judul));
        ph.label(QStringLiteral("Label%1").arg(n++), {900, y, 120, 225}, QStringLiteral(":"));
        ph.field(QString::fromLatin1(nama), QString::fromLatin1(kolom), {1080, y, 4100, 225});
    };
    baris(600, "No. Simp", "Label5", "kode");
    baris(840, "Nama  ", "Label4", "nama");
    baris(1080, "No KTP", "Label11", "keterangan");
    baris(1320, "Alamat", "Label6", "alamat");
    ph.field(QStringLiteral("Label12"), QStringLiteral("kota"), {1080, 1560, 4100, 225});
    ph.setTinggi(1850);
    return l;
}

ledger::report::Layout layout_Penabung1() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Sertifikat Simpanan Berjangka"));
    l.lebar_kertas = 16838;  // A4 landscape, as a certificate lies
    l.tinggi_kertas = 11906;
    Bagian& ph = l.kepala_halaman();
    // Read only after the paper size is set, since the frame, the seal and the right column are
    // all placed from this width.
    const int lebar = l.lebar_isi();
    ph.kotak(QStringLiteral("Shape1"), {0, 0, lebar, 9000});
    // Starts hidden and without a picture; pasang_sertifikat passes its name on to pasang_kop.
    ph.gambar(QStringLiteral("Image1"), {200, 200, 1080, 1080}, {}).tampil = false;
    // Half of the 3600 box is 1800, so subtracting that from the middle centres the seal.
    ph.gambar(QStringLiteral("Image2"), {lebar / 2 - 1800, 2300, 3600, 3600}, segel());
    ph.label(QStringLiteral("Label20"), {1500, 250, lebar - 3000, 300}, {}, Rata::Tengah).bold().font(12);
    ph.label(QStringLiteral("Label21"), {1500, 600, lebar - 3000, 240}, {}, Rata::Tengah);
    ph.label(QStringLiteral("Label13"), {1500, 1150, lebar - 3000, 400}, QStringLiteral("Sertifikat Simpanan Berjangka"),
             Rata::Tengah)
        .bold()
        .font(16);

    // Shared by the rows and the single labels below, which together use Label101 to Label132. No
    // fixed name may fall in that range.
    int n = 101;
    const auto baris = [&](int x, int y, const char* judul, const char* pemisah, const char* nama, const char* kolom,
                           const QString& format = {}) {
        ph.label(QStringLiteral("Label%1").arg(n++), {x, y, 1800, 240}, QString::fromLatin1(judul));
        ph.label(QStringLiteral("Label%1").arg(n++), {x + 1800, y, 400, 240}, QString::fromLatin1(pemisah));
        ph.field(QString::fromLatin1(nama), QString::fromLatin1(kolom), {x + 2200, y, 3600, 240}, format);
    };
    // A row reaches 5800 from its left edge: 1800 for the caption, 400 for the separator and 3600
    // for the field.
    const int kiri = 400, kanan = lebar / 2 + 400;
    baris(kiri, 2000, "No. Simpanan", ":", "Label5", "kode");
    baris(kiri, 2350, "Jenis ", ":", "Label32", "produk");
    baris(kiri, 2700, "Nama  ", ":", "Label4", "nama");
    // The caption tells what is printed, not the column name: `fax` appears as the member number
    // here, `keterangan` as the identity card number and `email` as the interest account.
    baris(kiri, 3050, "No Anggota", ":", "Label50", "fax");
    baris(kiri, 3400, "No KTP", ":", "Label11", "keterangan");
    baris(kiri, 3750, "Alamat", ":", "Label6", "alamat");
    ph.field(QStringLiteral("Label12"), QStringLiteral("kota"), {kiri + 2200, 4100, 3600, 240});

    baris(kanan, 2000, "Sejumlah", "Rp.", "Label28", "batas_kredit", QString::fromLatin1(kFormatUang));
    baris(kanan, 2350, "Tgl Realisasi  ", ":", "Label29", "tgl_registrasi", QString::fromLatin1(kFormatTanggal));
    baris(kanan, 2700, "Tgl Jatuh Tempo", ":", "Label30", "jatuh_tempo", QString::fromLatin1(kFormatTanggal));
    ph.label(QStringLiteral("Label%1").arg(n++), {kanan, 3050, 1800, 240}, QStringLiteral("Perpanjangan     "));
    ph.label(QStringLiteral("Label%1").arg(n++), {kanan + 1800, 3050, 400, 240}, QStringLiteral(":"));
    ph.label(QStringLiteral("Label%1").arg(n++), {kanan + 2200, 3050, 3600, 240}, QStringLiteral("Otomatis / Manual   "));
    baris(kanan, 3400, "Jangka Waktu ", ":", "Label31", "waktu");
    // Lies over the box of `waktu`, which begins at kanan + 2200, so the number has 600 units
    // before the word.
    ph.label(QStringLiteral("Label%1").arg(n++), {kanan + 2800, 3400, 800, 240}, QStringLiteral("Bulan"));
    baris(kanan, 3750, "Rek. Jasa", ":", "Label52", "email");

    ph.label(QStringLiteral("Label%1").arg(n++), {kiri, 4800, 1800, 240}, QStringLiteral("Terbilang"));
    ph.label(QStringLiteral("Label%1").arg(n++), {kiri + 1800, 4800, 400, 240}, QStringLiteral(":"));
    // The width makes the field end at lebar - 400, the same distance from the edge as `kiri` on
    // the left.
    ph.field(QStringLiteral("Label53"), QStringLiteral("terbilang"), {kiri + 2200, 4800, lebar - kiri - 2600, 240})
        .bold();

    ph.label(QStringLiteral("Label%1").arg(n++), {kiri, 5700, 2000, 240}, QStringLiteral("Mengetahui ,"));
    // Three equal signature columns between the side margins. Titles stand at 6100 and names at
    // 7600, which leaves the space between them for signing.
    const int w = (lebar - 2 * kiri) / 3;
    const char* jabatan[] = {"Ketua,", "Bendahara,", "Manager,"};
    const char* nama[] = {"Label42", "Label43", "Label44"};
    const QString desain = QStringLiteral("(") + QString(28, QLatin1Char(' ')) + QStringLiteral(")");
    for (int i = 0; i < 3; ++i) {
        ph.label(QStringLiteral("Label%1").arg(n++), {kiri + i * w, 6100, w, 240}, QString::fromLatin1(jabatan[i]),
                 Rata::Tengah);
        ph.label(QString::fromLatin1(nama[i]), {kiri + i * w, 7600, w, 240}, desain, Rata::Tengah);
    }
    ph.setTinggi(9100);
    return l;
}

std::optional<ledger::report::Laporan> laporan_cetak_penabung(db::Connection& conn, const QString& kode, double saldo) {
    using namespace ledger::report;
    // An invalid QVariant is taken to mean that no row matched. The code is trimmed here and again
    // in data_penabung, so both look up the same account.
    const QVariant jenis = conn.scalar(QStringLiteral("SELECT jenis FROM pemasok WHERE kode = ? ORDER BY id LIMIT 1"),
                                       {kode.trimmed()});
    if (!jenis.isValid()) throw core::UserError(QStringLiteral(" Penabung dengan kode tersebut belum ada !"), {});
    const Parameter p{{QStringLiteral("kode"), kode}};
    // Both "d" and "D" count as a time deposit. `saldo` only decides whether the certificate is
    // made; the amount printed on it is the stored `batas_kredit`.
    if (jenis.toString().compare(QLatin1String("d"), Qt::CaseInsensitive) != 0)
        return buat_laporan(entri_kartu(), conn, p);
    if (saldo > 0) return buat_laporan(entri_sertifikat(), conn, p);
    return std::nullopt;
}

void daftar_laporan_penabung() {
    using namespace ledger::report;
    daftar_laporan(entri_kartu());
    daftar_laporan(entri_sertifikat());
}

bool cetak_penabung(const QString& kode, double saldo) {
    using namespace ledger::report;
    // Tells a deposit with nothing to print from a real preview, since the run can succeed in both
    // cases. It is set after pratinjau, so an exception there leaves it false.
    bool dicetak = false;
    const bool ok = jalankan_laporan(QString::fromLatin1(kGagal1), [&](db::Connection& conn) {
        if (auto lap = laporan_cetak_penabung(conn, kode, saldo)) {
            pratinjau(std::move(*lap));
            dicetak = true;
        }
    });
    return ok && dicetak;
}

}  // namespace savings
