/*
 * Produces the card of one loan from a single pelanggan row. One entry ties together the layout,
 * the reading of the row and the step that sets letterhead and margins; registration and
 * laporan_PEMINJAM both use that entry, so the card can be built without looking it up by name.
 * cetak_pinjaman runs the check, the build and the preview inside jalankan_laporan, which supplies
 * the connection.
 */
#include "loans/cetak_pinjaman.h"

#include "core/error.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"

namespace loans {

namespace {

const QString kLaporanPeminjam = QStringLiteral("PEMINJAM");

ledger::report::Data data_PEMINJAM(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // If several rows share the code, the one with the lowest id is printed. The values are read
    // by position below, so the column order counts.
    auto q = conn.query(QStringLiteral("SELECT nama, kode, alamat, kodepos, tgl_registrasi, batas_kredit, bunga, waktu, "
                                       "periode, keterangan FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"),
                        {p.value(QStringLiteral("kode")).toString().trimmed()});
    // Satuan and jenis are not columns of the table: they are worked out from periode and
    // keterangan. The names must stay in the order in which baris is filled.
    Data d({QStringLiteral("nama"), QStringLiteral("kode"), QStringLiteral("alamat"), QStringLiteral("kodepos"),
            QStringLiteral("tgl_registrasi"), QStringLiteral("batas_kredit"), QStringLiteral("bunga"),
            QStringLiteral("waktu"), QStringLiteral("satuan"), QStringLiteral("jenis")});
    if (!q.next()) return d;
    QVariantList baris;
    // The first six go over unchanged, which leaves the date and the amount to be formatted by the
    // layout.
    for (int i = 0; i < 6; ++i) baris << q.value(i);
    // Rate and term as stored: "1.5", "12".
    baris << QString::number(q.value(6).toDouble()) << QString::number(q.value(7).toDouble());
    // Whatever does not match "b", an empty periode included, is printed as weeks.
    const bool bulanan = core::sama_kode(q.value(8).toString(), "b");
    baris << (bulanan ? QStringLiteral("Bulan (Periode)") : QStringLiteral("Minggu (Periode)"));
    baris << jenis_metode(metode_dari_kode(q.value(9).toString())).replace(QStringLiteral("REKENING KORAN (RC)"),
                                                                          QStringLiteral("RC"));
    d.tambah(baris);
    return d;
}

// Only the name and the address have a control on this card. The margins fall back to 800 and 600,
// and a fraction in the setting is cut off.
void pasang_PEMINJAM(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_kop(l, conn, {{}, QStringLiteral("Label20"), {}, QStringLiteral("Label21"), {}, {}});
    l.margin_atas = int(core::nilai(conn, QStringLiteral("topdt"), 800));
    l.margin_kiri = int(core::nilai(conn, QStringLiteral("lefdt"), 600));
}

ledger::report::EntriLaporan entri_PEMINJAM() {
    return {kLaporanPeminjam, layout_PEMINJAM, data_PEMINJAM, pasang_PEMINJAM,
            {{QStringLiteral("kode"), QStringLiteral("01.0003")}}};
}

}  // namespace

ledger::report::Layout layout_PEMINJAM() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kartu Peminjam"));
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("Label20"), {0, 0, 5200, 240}).bold();
    ph.label(QStringLiteral("Label21"), {0, 240, 5200, 225});
    // Starting at 101 keeps the numbered names clear of the named ones, Label4 to Label21. Each
    // baris call uses two numbers.
    int n = 101;  // the captions and colons carry no name of their own
    // Returns the field so that a caller can still adjust it, as the two narrowed ones below do.
    const auto baris = [&](int x, int y, const char* judul, const char* nama, const char* kolom,
                           const QString& format = {}) {
        ph.label(QStringLiteral("Label%1").arg(n++), {x, y, 1300, 225}, QString::fromLatin1(judul));
        ph.label(QStringLiteral("Label%1").arg(n++), {x + 1300, y, 120, 225}, QStringLiteral(":"));
        return &ph.field(QString::fromLatin1(nama), QString::fromLatin1(kolom), {x + 1480, y, 2600, 225}, format);
    };
    const int kiri = 0, kanan = 5400;
    baris(kiri, 600, "Nama", "Label4", "nama");
    baris(kiri, 840, "No. Pinjaman", "Label5", "kode");
    baris(kiri, 1080, "Alamat", "Label6", "alamat");
    baris(kiri, 1320, "KTP", "Label11", "kodepos");
    baris(kanan, 600, "Tgl Realisasi", "Label7", "tgl_registrasi", QString::fromLatin1(kFormatTanggal));
    baris(kanan, 840, "Realisasi", "Label8", "batas_kredit", QString::fromLatin1(kFormatUang));
    // The field starts at 5400 + 1480 = 6880; cut to 600 it ends at 7480, just before the unit
    // text at 7500. At the usual 2600 it would run over that text.
    baris(kanan, 1080, "Suku Bunga", "Label9", "bunga")->kotak.setWidth(600);
    ph.label(QStringLiteral("Label%1").arg(n++), {kanan + 2100, 1080, 1500, 225}, QStringLiteral("% Per Periode"));
    baris(kanan, 1320, "Jangka waktu", "Label10", "waktu")->kotak.setWidth(600);
    ph.field(QStringLiteral("Label12"), QStringLiteral("satuan"), {kanan + 2100, 1320, 1500, 225});
    baris(kanan, 1560, "Jenis", "Label13", "jenis");
    ph.setTinggi(1850);
    return l;
}

// Checked first because data_PEMINJAM returns no row for an unknown code, which would give a card
// without data instead of a message. The code is trimmed in both places, so they look for the same
// loan.
ledger::report::Laporan laporan_PEMINJAM(db::Connection& conn, const QString& kode) {
    if (!conn.query(QStringLiteral("SELECT 1 FROM pelanggan WHERE kode = ? LIMIT 1"), {kode.trimmed()}).next())
        throw core::UserError(QStringLiteral(" Peminjam dengan kode tersebut belum ada !"), {});
    return buat_laporan(entri_PEMINJAM(), conn, {{QStringLiteral("kode"), kode}});
}

void daftar_laporan_peminjam() { ledger::report::daftar_laporan(entri_PEMINJAM()); }

bool cetak_pinjaman(const QString& kode) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_PEMINJAM(conn, kode)); });
}

}  // namespace loans
