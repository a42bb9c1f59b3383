/*
 * Builds, previews and registers two prints of a single `piutang` row, the slip and the validation
 * strip. Each has one entry holding its name, layout, query, filling function and sample
 * parameters, and the live prints use the same entries as the registry. A print call packs the row
 * id and any texts from the caller into a Parameter, then hands it to buat_laporan with the entry.
 * The filling functions read the row again by that id and throw when it is gone.
 */
#include "loans/slip_pinjaman.h"

#include "cashbank/slip.h"
#include "core/database.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/perusahaan.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/kartu_pinjaman.h"
#include "savings/parameter_laporan.h"
#include "savings/slip_simpanan.h"
#include "ui/tanggal.h"

#include <QColor>
#include <QImage>
#include <cmath>
#include <stdexcept>

namespace loans {

namespace {

// Serves as the layout's title as well as the desk's heading; for a reprint pasang_slip replaces
// only the heading.
const QString kJudulSlip = QStringLiteral("Bukti Transaksi Pinjaman");
const QString kJudulCetakUlang = QStringLiteral("Cetak Ulang Bukti Transaksi Pinjaman");
const QString kPisah = QStringLiteral(" / ");

qint64 id_baris(const ledger::report::Parameter& p) { return p.value(QStringLiteral("id")).toLongLong(); }

// Both layouts give the detail band height 0 and carry their text in page header labels, so these
// columns take no room on the paper.
ledger::report::Data baris_kartu(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT nomor, tanggal, kode_pelanggan, nama_pelanggan, no_ref, keterangan, "
                                         "debet, kredit, pokok, bunga FROM piutang WHERE id = ?"),
                          {id_baris(p)});
}

// baris_piutang reports a missing row as id 0; turning that into an exception keeps a slip with
// blank fields from being shown.
BarisPiutang baca_baris_slip(db::Connection& conn, const ledger::report::Parameter& p) {
    BarisPiutang b = baris_piutang(conn, id_baris(p));
    if (b.id == 0) throw std::runtime_error("loan card line not found");
    return b;
}

// The desk passes what it shows; the reprint formats the stored line.
void pasang_slip(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_kop(l, conn, cashbank::kop_slip());
    const BarisPiutang b = baca_baris_slip(conn, p);
    // A reversing line's amount keeps its minus sign here; only terbilang_rupiah drops it, for the
    // words.
    const double jumlah = b.debet + b.kredit;  // one of them is 0
    const bool meja = p.value(QStringLiteral("meja")).toBool();
    l.set_teks("Label1", meja ? kJudulSlip : kJudulCetakUlang);
    l.set_teks("Label15", b.nomor);
    l.set_teks("Label25", b.no_ref);
    l.set_teks("Label18", b.kode_pelanggan + kPisah + b.nama_pelanggan);
    l.set_teks("Label35", QStringLiteral("( ") + b.nama_pelanggan + QStringLiteral(" )"));
    const QString bagian = QStringLiteral(" ( Pokok : %1 | Jasa : %2 ) ");
    if (meja) {
        l.set_teks("Label16", savings::teks_parameter(p, "tanggal"));
        const QString ket = savings::teks_parameter(p, "keterangan");
        // An entered text is added only when it says something new: "Pencairan" with "tahap 1"
        // gives "Pencairan | Keterangan : tahap 1", while an empty or identical text leaves
        // "Pencairan" alone.
        l.set_teks("Label17", ket.isEmpty() || ket == b.keterangan ? b.keterangan : b.keterangan + QStringLiteral(" | Keterangan : ") + ket);
        // The desk's figures are printed as text, without reformatting. Both parts go through one
        // arg call, so a percent sign in the first is not taken for the second's placeholder.
        l.set_teks("Label22", savings::teks_parameter(p, "total") +
                                  bagian.arg(savings::teks_parameter(p, "pokok"), savings::teks_parameter(p, "bunga")));
    } else {
        l.set_teks("Label16", ui::tanggal_pendek(b.tanggal));
        l.set_teks("Label17", b.keterangan);
        // "###,###,###,###" shows nothing for 0.
        const QString total = core::bulat(jumlah) != 0 ? core::format_angka(jumlah, QStringLiteral("#,##0")) : QString();
        // When the amount rounds to 0 the total is an empty string and the label holds just the
        // principal and interest parts.
        l.set_teks("Label22", total + bagian.arg(core::format_angka(b.pokok), core::format_angka(b.bunga)));
    }
    l.set_teks("Label29", QStringLiteral("# ") + terbilang_rupiah(jumlah) + QStringLiteral(" #"));
    l.set_teks("Label33", ttd_pengurus(conn, QStringLiteral("Manager")));
    // The cashier's place names the user of the running session, so a reprint shows whoever prints
    // it, not a name stored with the line.
    l.set_teks("Label34", core::sesi().user_name);
}

// The texts go in only for the desk, under the keys pasang_slip reads; `meja` is a flag of its own
// because a desk text may be empty.
ledger::report::Parameter parameter_slip(qint64 id, const std::optional<TeksMejaPinjaman>& m) {
    using namespace ledger::report;
    Parameter p{{QStringLiteral("id"), id}, {QStringLiteral("meja"), m.has_value()}};
    if (m) {
        p.insert(QStringLiteral("tanggal"), m->tanggal);
        p.insert(QStringLiteral("keterangan"), m->keterangan);
        p.insert(QStringLiteral("total"), m->total);
        p.insert(QStringLiteral("pokok"), m->pokok);
        p.insert(QStringLiteral("bunga"), m->bunga);
    }
    return p;
}

// The parameters at the end are a sample; laporan_slip_pinjaman passes its own to buat_laporan
// beside the entry.
ledger::report::EntriLaporan entri_slip() {
    return {QStringLiteral("SlipTransPin"), layout_SlipTransPin, baris_kartu, pasang_slip,
            parameter_slip(1, TeksMejaPinjaman{QStringLiteral("05/01/2024"), QStringLiteral("Pencairan tahap 1"),
                                               QStringLiteral("5.000.000,00"), QStringLiteral("5.000.000,00"),
                                               QStringLiteral("0,00")})};
}

// The parameters are handed on whole because they may carry the caller's replacement for the
// second line.
void pasang_validasi(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const BarisPiutang b = baca_baris_slip(conn, p);
    savings::pasang_baris_validasi(l, conn,
                                   {b.nomor, ui::tanggal_tampil(b.tanggal), b.kode_pelanggan, b.nama_pelanggan,
                                    b.keterangan, b.debet + b.kredit},
                                   p);
}

ledger::report::EntriLaporan entri_validasi() {
    return {QStringLiteral("DataReport41"), layout_DataReport41, baris_kartu, pasang_validasi,
            savings::parameter_validasi(2, std::nullopt)};
}

}  // namespace

QString terbilang_rupiah(double jumlah) { return core::terbilang(std::fabs(jumlah), core::Gaya::Kapital); }

// Ordering by id picks the same person on each print when several rows hold the office. Without a
// row the result is a null string, so the slip shows no empty brackets.
QString ttd_pengurus(db::Connection& conn, const QString& jabatan) {
    db::Query q = conn.query(QStringLiteral("SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"), {jabatan});
    if (!q.next()) return {};
    return QStringLiteral("( ") + q.text(QStringLiteral("nama")) + QStringLiteral(" )");
}

ledger::report::Layout layout_SlipTransPin() {
    using namespace ledger::report;
    Layout l(kJudulSlip);
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    ph.gambar("Image1", {144, 144, 1140, 1140}, {}).tampil = false;
    ph.label("Label2", {1584, 144, 4600, 285}).bold().font(11);
    ph.label("Label6", {1584, 432, 4600, 225});
    ph.label("Label3", {1584, 720, 4600, 225});
    ph.label("Label36", {1584, 1008, 1008, 225}, QStringLiteral("Phone / Fax :")).font(7.5);
    ph.label("Label4", {2592, 1008, 3600, 225});
    // A caption, its colon and its value: three at the right, three at the left.
    const struct {
        // Label names for caption, colon and value, then the caption text; x_nilai is where the
        // value starts, and tinggi applies to the value box alone, taller for the amount in words.
        const char *judul, *titik, *nilai, *teks;
        int x, x_nilai, y, tinggi;
    } baris[] = {{"Label9", "Label11", "Label15", "No.Transaksi", 6336, 7632, 144, 225},
                 {"Label10", "Label12", "Label16", "Tanggal", 6336, 7632, 432, 225},
                 {"Label23", "Label24", "Label25", "No Reff", 6336, 7632, 720, 225},
                 {"Label7", "Label13", "Label17", "Jenis Transaksi", 144, 1728, 1872, 225},
                 {"Label8", "Label14", "Label18", "Nama Peminjam", 144, 1728, 2160, 225},
                 {"Label27", "Label28", "Label29", "Terbilang ", 144, 1728, 3024, 675}};
    // The words stand on a light grey ground: a grey picture the size of their box, drawn first.
    QImage abu((w - 1728) / 20, 675 / 20, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it must be filled before it is placed.
    abu.fill(QColor(0xE0, 0xE0, 0xE0));
    ph.gambar("Label29Latar", {1728, 3024, w - 1728, 675}, abu);
    for (const auto& k : baris) {
        // The caption stops 200 short of the value and the colon starts 144 short of it: for x
        // 6336 and x_nilai 7632 the caption is 1096 wide and ends at 7432, and the colon stands at
        // 7488.
        ph.label(k.judul, {k.x, k.y, k.x_nilai - 200 - k.x, 225}, QString::fromLatin1(k.teks));
        ph.label(k.titik, {k.x_nilai - 144, k.y, 100, 225}, QStringLiteral(":"));
        ph.label(k.nilai, {k.x_nilai, k.y, w - k.x_nilai, k.tinggi});
    }
    ph.label("Label1", {144, 1296, w - 144, 330}, kJudulSlip, Rata::Tengah).bold().font(12);
    ph.label("Label19", {144, 2592, 1400, 225}, QStringLiteral("Total"));
    ph.label("Label20", {1584, 2592, 100, 225}, QStringLiteral(":"));
    ph.label("Label21", {1728, 2592, 600, 225}, QStringLiteral("Rp."));
    ph.label("Label22", {2448, 2592, w - 2448, 225}).bold();
    ph.label("Label30", {288, 4032, 2400, 225}, QStringLiteral("Mengetahui,"));
    ph.label("Label31", {3600, 4032, 2400, 225}, QStringLiteral("Kasir,"));
    ph.label("Label32", {7056, 4032, 2400, 225}, QStringLiteral("Peminjam,"));
    // The names start 1440 below their captions, which leaves 1215 free for the signatures.
    ph.label("Label33", {144, 5472, 2880, 225});
    ph.label("Label34", {3456, 5472, 2880, 225});
    ph.label("Label35", {6912, 5472, w - 6912, 225});
    // The band must enclose the lowest labels, which end at 5472 + 225 = 5697.
    ph.setTinggi(5760);
    l.detail().setTinggi(0);
    return l;
}

ledger::report::Laporan laporan_slip_pinjaman(db::Connection& conn, qint64 id,
                                              const std::optional<TeksMejaPinjaman>& meja) {
    return buat_laporan(entri_slip(), conn, parameter_slip(id, meja));
}

bool cetak_slip_pinjaman(qint64 id, const std::optional<TeksMejaPinjaman>& meja, const QString& teks_gagal) {
    using namespace ledger::report;
    return jalankan_laporan(teks_gagal, [&](db::Connection& conn) { pratinjau(laporan_slip_pinjaman(conn, id, meja)); });
}

ledger::report::Layout layout_DataReport41() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Validasi"));
    l.margin_atas = 0;
    Bagian& ph = l.kepala_halaman();
    ph.label("Label20", {0, 0, l.lebar_isi(), 210});
    ph.label("Label1", {0, 216, l.lebar_isi(), 210});
    // The second line starts at 216 and is 210 high, so the band ends exactly with it.
    ph.setTinggi(426);
    l.detail().setTinggi(0);
    return l;
}

ledger::report::Laporan laporan_validasi_pinjaman(db::Connection& conn, qint64 id, const QString& kode_kartu,
                                                  const std::optional<QString>& baris_kedua) {
    // The settings are checked before the report is built, so a missing one is named even when the
    // card line is missing too.
    savings::periksa_setelan_validasi(conn, kode_kartu);
    return buat_laporan(entri_validasi(), conn, savings::parameter_validasi(id, baris_kedua));
}

bool cetak_validasi_pinjaman(qint64 id, const QString& kode_kartu, const std::optional<QString>& baris_kedua) {
    // The layout row code is used twice: here to choose between printing and preview, and inside
    // the callback for the settings check.
    return savings::cetak_validasi(
        kode_kartu, [&](db::Connection& conn) { return laporan_validasi_pinjaman(conn, id, kode_kartu, baris_kedua); });
}

void daftar_laporan_slip_pinjaman() {
    using namespace ledger::report;
    daftar_laporan(entri_slip());
    daftar_laporan(entri_validasi());
}

}  // namespace loans
