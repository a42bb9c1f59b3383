/*
 * Turns one member's stored finances into a printable sheet. A report entry joins the layout to
 * the function that reads the data; the same entry goes to the report registry and serves a
 * request for a single member. The data function yields one row, or none for an unknown number,
 * and the layout takes its values from that row by column name. The empty result is refused before
 * a preview can open.
 */
#include "members/anggota2.h"

#include "core/error.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "members/keuangan.h"

namespace members {

namespace {

const QString kNamaAnggota2 = QStringLiteral("Anggota2");

// The sheet's value fields and the columns that feed them.
const QStringList kKolomLembar = {QStringLiteral("noang"),    QStringLiteral("nama"),      QStringLiteral("BatasKredit"),
                            QStringLiteral("simWajib"), QStringLiteral("SimPokok"),  QStringLiteral("Simpanan"),
                            QStringLiteral("totsimp"),  QStringLiteral("pinjaman"),  QStringLiteral("PinjBarang"),
                            QStringLiteral("totpin"),   QStringLiteral("setwajib"),  QStringLiteral("angspinj"),
                            QStringLiteral("angsbrg"),  QStringLiteral("kewajiban_lain"), QStringLiteral("kewajiban")};

// An empty optional becomes an invalid QVariant rather than 0, so a missing amount stays distinct
// from a stored zero.
QVariant nilai(const std::optional<double>& x) { return x ? QVariant(*x) : QVariant(); }

// A column without a value prints empty; the other obligations count it as
// 0, so that the four rows above the rule still add up to the total.
ledger::report::Data data_keuangan(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    Data d(kKolomLembar);
    const auto k = baca_keuangan(conn, p.value(QStringLiteral("NoAng")).toString());
    if (!k) return d;
    // The zeros go into this copy alone. `k` keeps its empty values, and the row below takes
    // everything but the other obligations from `k`.
    KeuanganAnggota nol = *k;
    for (std::optional<double>* x : {&nol.potlain, &nol.potlain2, &nol.potlain3, &nol.simpLain})
        if (!*x) *x = 0;
    const QVariant lain = nilai(nol.kewajiban_lain());
    // The fifteen values must stand in the order of kKolomLembar, since the row carries no names;
    // swapping two would print an amount under the wrong caption.
    d.tambah({k->NoAng, k->nama, nilai(k->BatasKredit), nilai(k->simWajib), nilai(k->SimPokok), nilai(k->Simpanan),
              nilai(k->totsimp), nilai(k->pinjaman), nilai(k->PinjBarang), nilai(k->totpin), nilai(k->setwajib),
              nilai(k->angspinj), nilai(k->angsbrg), lain, nilai(k->kewajiban)});
    return d;
}

ledger::report::EntriLaporan entri_keuangan() {
    return {kNamaAnggota2, layout_Anggota2, data_keuangan, {}, {{QStringLiteral("NoAng"), QStringLiteral("A-0002")}}};
}

}  // namespace

ledger::report::Layout layout_Anggota2() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Data Keuangan Anggota"));
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("Label1"), {0, 0, 3750, 435}, QStringLiteral("Data Keuangan Anggota")).bold().font(14);

    // Caption, colon and right-aligned value of one row; three blocks, each
    // with its own colon and value columns.
    struct Kolom3 {
        // `titik` is both the colon's left edge and the caption's width. With `atas` the caption
        // runs from 0 to 1296, the colon starts at 1296 and the value spans 1440 to 4170.
        int titik, nilai, lebar;
    };
    const Kolom3 atas{1296, 1440, 2730}, saldo{1728, 1872, 1725}, kewajiban{1872, 2016, 1590};
    // Each row uses two numbers: the first takes Label101 and Label102, the sixteenth ends at
    // Label132, clear of the names given by hand, which stop at Label50.
    int n = 101;  // captions and colons carry no name of their own
    const auto baris = [&](const Kolom3& k, int y, const char* judul, const char* nama, const char* kolom,
                           const QString& format = QString::fromLatin1(kFormatUang)) {
        ph.label(QStringLiteral("Label%1").arg(n++), {0, y, k.titik, 285}, QString::fromLatin1(judul));
        ph.label(QStringLiteral("Label%1").arg(n++), {k.titik, y, 120, 285}, QStringLiteral(":"));
        // A row without a column has no data behind it and gets a label holding `%d` instead; the
        // print date is the one such row.
        if (kolom)
            ph.field(QString::fromLatin1(nama), QString::fromLatin1(kolom), {k.nilai, y, k.lebar, 285}, format,
                     Rata::Kanan);
        else
            ph.label(QString::fromLatin1(nama), {k.nilai, y, k.lebar, 285}, QStringLiteral("%d"), Rata::Kanan);
    };
    baris(atas, 432, "Tgl Cetak", "Label31", nullptr);
    // The empty format keeps the number and the name out of the money format that other rows get
    // by default.
    baris(atas, 720, "Nomor Anggota", "Label11", "noang", {});
    baris(atas, 1008, "Nama", "Label12", "nama", {});
    baris(atas, 1296, "Batas Kredit", "Label13", "BatasKredit");
    ph.garis(QStringLiteral("Line1"), {0, 1584, 3885, 0});
    baris(saldo, 1728, "Saldo Simpanan Wajib", "Label24", "simWajib");
    baris(saldo, 2016, "Saldo Simpanan Pokok", "Label25", "SimPokok");
    baris(saldo, 2304, "Saldo Simpanan Lain", "Label26", "Simpanan");
    // The rule shares its y of 2592 with the total, so it lies on that row's top edge, just below
    // the last balance, which ends at 2304 + 285 = 2589.
    ph.garis(QStringLiteral("Line2"), {1872, 2592, 1875, 0});
    baris(saldo, 2592, "Total Simpanan", "Label46", "totsimp");
    baris(saldo, 3024, "Sisa Pinjaman Uang", "Label28", "pinjaman");
    baris(saldo, 3312, "Sisa Pinjaman Barang", "Label29", "PinjBarang");
    ph.garis(QStringLiteral("Line3"), {1872, 3600, 1875, 0});
    baris(saldo, 3600, "Total Pinjaman", "Label47", "totpin");
    ph.label(QStringLiteral("Label2"), {0, 4032, 3885, 285}, QStringLiteral("Kewajiban Per Periode (Bulan)")).bold();
    baris(kewajiban, 4320, "Setoran Simp Wajib", "Label38", "setwajib");
    baris(kewajiban, 4608, "Angsuran Pinjaman", "Label39", "angspinj");
    baris(kewajiban, 4896, "Angsuran Pinjaman Brg", "Label40", "angsbrg");
    baris(kewajiban, 5184, "Kewajiban lain-lain", "Label50", "kewajiban_lain");
    ph.garis(QStringLiteral("Line4"), {1872, 5472, 1875, 0});
    baris(kewajiban, 5472, "Total Kewajiban", "Label41", "kewajiban");
    ph.garis(QStringLiteral("Line5"), {0, 5760, 3885, 0});
    // The height has to cover the last rule at 5760, so a row added above means raising this
    // figure too.
    ph.setTinggi(5880);
    l.detail().setTinggi(30);
    l.kaki_laporan().setTinggi(360);
    return l;
}

ledger::report::Laporan laporan_keuangan(db::Connection& conn, const QString& NoAng) {
    using namespace ledger::report;
    Laporan lap = buat_laporan(entri_keuangan(), conn, {{QStringLiteral("NoAng"), NoAng}});
    if (lap.data().baris() == 0) throw core::UserError(kAnggotaBelumAda, {});
    return lap;
}

void daftar_laporan_keuangan() { ledger::report::daftar_laporan(entri_keuangan()); }

bool cetak_keuangan(const QString& NoAng) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal1), [&](db::Connection& conn) {
        // An unknown number throws while the argument is being built, so no empty preview opens.
        pratinjau(laporan_keuangan(conn, NoAng));
    });
}

}  // namespace members
