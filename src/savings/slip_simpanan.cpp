/*
 * Builds and prints two papers from one stored card line of `hutang`: a transaction slip and a
 * short validation strip. For either, a layout function places named labels, a query fetches the
 * line by its id, and a fill function writes texts into those labels by name, so a label renamed
 * in one place must be renamed in the other. The ids, titles and extra texts travel in a parameter
 * map whose keys are written by one helper and read by the fill functions. The slip goes to the
 * preview, while the strip first has its settings checked and then goes to the printer or the
 * preview as the card's setup says. The line is only read here, so it must be stored before either
 * paper is asked for.
 */
#include "savings/slip_simpanan.h"

#include "cashbank/slip.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/kartu.h"
#include "core/perusahaan.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/parameter_laporan.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <cmath>
#include <stdexcept>

namespace savings {

namespace {

const QString kJudulSlip = QStringLiteral("Bukti Transaksi Simpanan");

// The row source both report entries share. It reads by id alone, so a line of any `Status` can be
// printed.
ledger::report::Data baris_kartu(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                                         "kredit FROM hutang WHERE id = ?"),
                          {p.value(QStringLiteral("id")).toLongLong()});
}

// The line as the prints read it.
struct Baris {
    QString nomor, tanggal, kode, nama, no_ref, keterangan;
    // Negative for a reversal line, which carries its amounts negated on the original's side: a
    // reversed debit of 50000 gives -50000.
    double jumlah = 0;  // debit or credit: one of them is 0
};

// Reads the line again for the labels, with the date already turned into its display form. Empty
// when no line has this id; both callers turn that into an exception.
std::optional<Baris> baca_baris(db::Connection& conn, qint64 id) {
    db::Query q = conn.query(QStringLiteral("SELECT nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                            "debet, kredit FROM hutang WHERE id = ?"),
                             {id});
    if (!q.next()) return std::nullopt;
    Baris b;
    b.nomor = q.text(QStringLiteral("nomor"));
    b.tanggal = ui::tanggal_tampil(q.text(QStringLiteral("tanggal")));
    b.kode = q.text(QStringLiteral("kode_pemasok"));
    b.nama = q.text(QStringLiteral("nama_pemasok"));
    b.no_ref = q.text(QStringLiteral("no_ref"));
    b.keterangan = q.text(QStringLiteral("keterangan"));
    // Adding the two sides avoids asking which one the line used: debit 0 and credit 75000 give
    // 75000.
    b.jumlah = q.number(QStringLiteral("debet")) + q.number(QStringLiteral("kredit"));
    return b;
}

void pasang_slip(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_kop(l, conn, cashbank::kop_slip());
    // An empty title leaves the heading the layout was built with.
    if (const QString judul = teks_parameter(p, "judul"); !judul.isEmpty()) l.set_teks("Label1", judul);
    const std::optional<Baris> b = baca_baris(conn, p.value(QStringLiteral("id")).toLongLong());
    if (!b) throw std::runtime_error("card line not found");
    // The line's own description comes first and the caller's note is added only when it says
    // something else: "Setoran" with the note "Setoran awal" prints "Setoran | Keterangan :
    // Setoran awal", while an empty note or "Setoran" again prints just "Setoran". Both are
    // trimmed first, so stray spaces do not make them differ.
    const QString sandi = b->keterangan.trimmed();
    const QString ket = teks_parameter(p, "keterangan").trimmed();
    l.set_teks("Label15", b->nomor);
    l.set_teks("Label16", b->tanggal);
    l.set_teks("Label25", b->no_ref.isEmpty() ? QStringLiteral("-") : b->no_ref);
    l.set_teks("Label17", ket.isEmpty() || ket == sandi ? sandi : sandi + QStringLiteral(" | Keterangan : ") + ket);
    l.set_teks("Label18", b->kode + QStringLiteral(" / ") + b->nama);
    // With `jumlah_bulat` the figure has no decimals, and an amount that rounds to 0 leaves the
    // space blank; otherwise two decimals are printed, zero included.
    if (p.value(QStringLiteral("jumlah_bulat")).toBool())
        l.set_teks("Label22",
                   core::bulat(b->jumlah) != 0 ? core::format_angka(b->jumlah, QStringLiteral("#,##0")) : QString());
    else
        l.set_teks("Label22", core::format_angka(b->jumlah, QStringLiteral("#,##0.00")));
    // The words are made from the amount as stored, whichever way the figure above was formatted.
    l.set_teks("Label29", QStringLiteral("# ") + core::terbilang(b->jumlah, core::Gaya::Kapital) + QStringLiteral(" #"));
    // With several managers the one with the lowest id signs; with none the space over the line
    // stays blank for a name by hand.
    const QVariant manager = conn.scalar(
        QStringLiteral("SELECT nama FROM pengurus WHERE Jabatan = 'Manager' ORDER BY id LIMIT 1"));
    l.set_teks("Label33", manager.isValid() ? QStringLiteral("( ") + manager.toString() + QStringLiteral(" )") : QString());
    // The cashier shown is the user logged in at printing, not one read from the card line.
    l.set_teks("Label34", core::sesi().user_name);
    l.set_teks("Label5", QStringLiteral("( ") + b->nama + QStringLiteral(" )"));
}

// The keys must match those `baris_kartu` and `pasang_slip` look up; a misspelt one would read as
// an empty value, not as an error.
ledger::report::Parameter parameter_slip(qint64 id, const TeksSlipSimpanan& t) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("keterangan"), t.keterangan},
            {QStringLiteral("judul"), t.judul},
            {QStringLiteral("jumlah_bulat"), t.jumlah_bulat}};
}

ledger::report::EntriLaporan entri_slip() {
    // The parameters given here belong to the registered entry; `laporan_slip_simpanan` passes its
    // own for a real slip.
    return {QStringLiteral("SlipTransSim"), layout_SlipTransSim, baris_kartu, pasang_slip,
            parameter_slip(1, {QStringLiteral("Setoran awal"), {}})};
}

void pasang_validasi(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const std::optional<Baris> b = baca_baris(conn, p.value(QStringLiteral("id")).toLongLong());
    if (!b) throw std::runtime_error("card line not found");
    // The fields are given by position and all but the amount are strings, so two swapped ones
    // would still compile.
    pasang_baris_validasi(l, conn, {b->nomor, b->tanggal, b->kode, b->nama, b->keterangan, b->jumlah}, p);
}

ledger::report::EntriLaporan entri_validasi() {
    return {QStringLiteral("DataReport22"), layout_DataReport22, baris_kartu, pasang_validasi,
            parameter_validasi(1, std::nullopt)};
}

}  // namespace

// Fills the strip's two lines from values already read, so it does not depend on which table they
// came from.
void pasang_baris_validasi(ledger::report::Layout& l, db::Connection& conn, const BarisValidasi& b,
                           const QVariantMap& p) {
    // Without a company record a default one stands in, and the strip can still be filled.
    const core::DataPerusahaan per = core::baca_perusahaan(conn).value_or(core::DataPerusahaan{});
    const QString pisah = QStringLiteral(" / ");
    l.set_teks("Label20", QStringList{per.nama, b.tanggal, b.kode, b.nama}.join(pisah));
    const QVariant kedua = p.value(QStringLiteral("baris_kedua"));
    // The caller's second line replaces the standard one whole, even when it is an empty text;
    // only a missing key brings the standard line. That one holds the number, the first three
    // letters of the description ("Setoran" gives "Set") and the amount with two decimals.
    l.set_teks("Label1", kedua.isValid() ? kedua.toString()
                                          : b.nomor + pisah + b.keterangan.left(3) + pisah +
                                                core::format_angka(b.jumlah, QStringLiteral("#,##0.00")));
    // Moves the print down the paper by the stored setting; the layout's own margin is the
    // fallback.
    l.margin_atas = int(core::nilai(conn, QStringLiteral("valid"), l.margin_atas));
}

QVariantMap parameter_validasi(qint64 id, const std::optional<QString>& baris_kedua) {
    QVariantMap p{{QStringLiteral("id"), id}};
    // The key is left out when no text was given, because `pasang_baris_validasi` decides by its
    // presence.
    if (baris_kedua) p.insert(QStringLiteral("baris_kedua"), *baris_kedua);
    return p;
}

// Finds the id to print after a save. One number may stand on lines of several accounts, hence the
// account code; among several matches the highest id, the last one written, wins. Returns 0 when
// none matches, since MAX over no rows is NULL.
qint64 baris_kartu_tersimpan(db::Connection& conn, const QString& nomor, const QString& kode) {
    return conn.scalar(QStringLiteral("SELECT MAX(id) FROM hutang WHERE nomor = ? AND kode_pemasok = ?"), {nomor, kode})
        .toLongLong();
}

// Everything sits in the page header and the detail band has no height, so the data row adds
// nothing below it. Labels created without a text here are filled by `pasang_slip`.
ledger::report::Layout layout_SlipTransSim() {
    using namespace ledger::report;
    Layout l(kJudulSlip);
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    cashbank::tambah_kepala_slip(ph, w);
    ph.label("Label1", {0, 1200, w, 330}, kJudulSlip, Rata::Tengah).bold().font(12);
    ph.label("Label7", {0, 1700, 1500, 225}, QStringLiteral("Jenis Transaksi"));
    ph.label("Label13", {1500, 1700, 150, 225}, QStringLiteral(":"));
    ph.label("Label17", {1700, 1700, w - 1700, 225});
    ph.label("Label8", {0, 1970, 1500, 225}, QStringLiteral("Nama Penabung"));
    ph.label("Label14", {1500, 1970, 150, 225}, QStringLiteral(":"));
    ph.label("Label18", {1700, 1970, w - 1700, 225});
    ph.label("Label19", {0, 2240, 1500, 225}, QStringLiteral("Total"));
    ph.label("Label20", {1500, 2240, 150, 225}, QStringLiteral(":"));
    ph.label("Label21", {1700, 2240, 400, 225}, QStringLiteral("Rp."));
    ph.label("Label22", {2100, 2240, 2000, 225}, {}, Rata::Kanan).bold();
    ph.label("Label27", {0, 2510, 1500, 225}, QStringLiteral("Terbilang"));
    ph.label("Label28", {1500, 2510, 150, 225}, QStringLiteral(":"));
    ph.label("Label29", {1700, 2510, w - 1700, 450});
    // Three equal signature columns. The lines are inset by 300 on both sides: with a width of
    // 9000 a column is 3000 and the last line runs from 6300 to 8700.
    const int kolom = w / 3;
    ph.label("Label30", {0, 3150, kolom, 225}, QStringLiteral("Mengetahui,"), Rata::Tengah);
    ph.label("Label31", {kolom, 3150, kolom, 225}, QStringLiteral("Kasir,"), Rata::Tengah);
    ph.label("Label32", {2 * kolom, 3150, kolom, 225}, QStringLiteral("Penabung,"), Rata::Tengah);
    ph.label("Label33", {0, 4000, kolom, 225}, {}, Rata::Tengah);
    ph.label("Label34", {kolom, 4000, kolom, 225}, {}, Rata::Tengah);
    ph.label("Label5", {2 * kolom, 4000, kolom, 225}, {}, Rata::Tengah);
    ph.garis("Line1", {300, 4250, kolom - 600, 0});
    ph.garis("Line2", {2 * kolom + 300, 4250, kolom - 600, 0});
    ph.setTinggi(4400);
    l.detail().setTinggi(0);
    return l;
}

ledger::report::Laporan laporan_slip_simpanan(db::Connection& conn, qint64 id, const TeksSlipSimpanan& t) {
    return buat_laporan(entri_slip(), conn, parameter_slip(id, t));
}

bool cetak_slip_simpanan(qint64 id, const TeksSlipSimpanan& t) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_slip_simpanan(conn, id, t)); });
}

ledger::report::Layout layout_DataReport22() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Validasi"));
    l.margin_kiri = l.margin_kanan = l.margin_bawah = 1440;
    // The paper is the content width plus both side margins: 8865 + 1440 + 1440 = 11745. Changing
    // a margin therefore leaves the content width as it is.
    l.lebar_kertas = 8865 + l.margin_kiri + l.margin_kanan;
    // Only a starting value; `pasang_baris_validasi` replaces it with the `valid` setting.
    l.margin_atas = 0;
    Bagian& ph = l.kepala_halaman();
    ph.label("Label20", {0, 0, 8640, 210});
    ph.label("Label1", {0, 216, 6480, 225});
    ph.setTinggi(441);
    l.detail().setTinggi(0);
    l.kaki_halaman().setTinggi(114);
    l.kaki_laporan().setTinggi(360);
    return l;
}

// Has to run before the strip is built: `pasang_baris_validasi` would quietly fall back to the
// layout's margin if `valid` were missing.
void periksa_setelan_validasi(db::Connection& conn, const QString& kode_kartu) {
    // A missing setting is no fault of the printer: the message names it and
    // where it is set.
    if (!core::setelan(conn, QStringLiteral("valid")))
        throw core::UserError(QStringLiteral("Validasi tidak dapat dicetak: batas atas cetak validasi (valid) belum "
                                             "ada. Buka SETUP PROPERTIES, tab Fleksibilitas, lalu Simpan."),
                              {});
    // Both %1 places in the message take the same card name; any code other than the loan card's
    // is named Simpanan.
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM SetupKartu WHERE kode = ?"), {kode_kartu}).toInt() == 0)
        throw core::UserError(QStringLiteral("Validasi tidak dapat dicetak: Setup Kartu %1 belum ada. Buka menu "
                                             "Setup Kartu, Kartu %1, lalu Simpan.")
                                  .arg(kode_kartu == core::kKartuPinjaman ? QStringLiteral("Pinjaman")
                                                                          : QStringLiteral("Simpanan")),
                              {});
}

ledger::report::Laporan laporan_validasi_simpanan(db::Connection& conn, qint64 id,
                                                  const std::optional<QString>& baris_kedua) {
    using namespace ledger::report;
    periksa_setelan_validasi(conn, core::kKartuSimpanan);
    Laporan lap = buat_laporan(entri_validasi(), conn, parameter_validasi(id, baris_kedua));
    if (lap.data().baris() == 0) throw std::runtime_error("card line not found");
    return lap;
}

QString pesan_gagal_validasi() {
    return QStringLiteral("pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain");
}

// `buat` runs inside the try, so a failed settings check or a missing line ends in a message and
// false rather than an exception for the caller. True means the strip was sent or previewed
// without an exception.
bool cetak_validasi(const QString& kode_kartu, const std::function<ledger::report::Laporan(db::Connection&)>& buat) {
    using namespace ledger::report;
    try {
        db::Connection& conn = core::db();
        Laporan lap = buat(conn);
        // The choice is read per card code, so savings and loan strips can differ in it.
        if (core::kartu_cetak_langsung(conn, kode_kartu)) lap.cetak_langsung();
        else pratinjau(std::move(lap));
        return true;
    } catch (const core::UserError& e) {
        // A UserError shows its own text, which names what to set up; other exceptions show the
        // general printer message and leave their detail in the log.
        ui::prompter().message(e.text(), e.title(), e.icon());
        return false;
    } catch (const std::exception& e) {
        qWarning("validation strip not printed: %s", e.what());
        ui::prompter().message(pesan_gagal_validasi(), {});
        return false;
    }
}

bool cetak_validasi_simpanan(qint64 id, const std::optional<QString>& baris_kedua) {
    return cetak_validasi(core::kKartuSimpanan,
                          [&](db::Connection& conn) { return laporan_validasi_simpanan(conn, id, baris_kedua); });
}

// Adds both papers to the report registry, using the same entries the real prints are built from.
void daftar_laporan_slip_simpanan() {
    using namespace ledger::report;
    daftar_laporan(entri_slip());
    daftar_laporan(entri_validasi());
}

}  // namespace savings
