/*
 * Shared parts of list reports over a date range: their parameters, page header, table columns and
 * the refusal of empty reports. Each date travels twice, in ISO form for computing and as display
 * text for the header. `kepala_daftar` returns the y where the table begins, and that same value
 * goes to `tutup_kepala_daftar`, which draws the closing rule and fixes the header's height.
 */
#include "reports/periode.h"

#include "core/error.h"
#include "ledger/report/common.h"
#include "ui/tanggal.h"

#include <cstring>

namespace reports {

ledger::report::Parameter parameter_periode(const QDate& dari, const QDate& sampai) {
    return {{QStringLiteral("dari"), dari.toString(Qt::ISODate)},
            {QStringLiteral("sampai"), sampai.toString(Qt::ISODate)},
            {QStringLiteral("teks_dari"), ui::tanggal_tampil(dari)},
            {QStringLiteral("teks_sampai"), ui::tanggal_tampil(sampai)}};
}

QDate tanggal_parameter(const ledger::report::Parameter& p, const char* kunci) {
    // A missing or malformed value gives an invalid date, not an error, so callers have to check.
    // Anything after the ten characters of the date is ignored.
    return QDate::fromString(p.value(QString::fromLatin1(kunci)).toString().left(10), Qt::ISODate);
}

namespace {

QString teks_tanggal(const ledger::report::Parameter& p, const char* ketik, const char* iso) {
    // The display text wins when there is one; callers that pass only the ISO date still get a
    // header, formatted from it.
    const QString t = p.value(QString::fromLatin1(ketik)).toString();
    return !t.isEmpty() ? t : ui::tanggal_tampil(tanggal_parameter(p, iso));
}

// The words before the header's values, padded with blanks so that their
// colons stand one under the other in the layout's font; a long word moves
// the colons of the others along.
struct Kata {
    const char* kata;
    // Blanks between the word and its colon; fewer than 12 make `kepala_daftar` shift the other
    // colons.
    int blank;
};
constexpr Kata kKataOrang[] = {{"Nama User", 12}, {"Kode Sandi", 12}, {"Penanggung Jawab", 1}};

QString padded(const char* kata, int blank) {
    return QString::fromLatin1(kata) + QString(blank, QLatin1Char(' ')) + QLatin1Char(':');
}

}  // namespace

QString teks_dari(const ledger::report::Parameter& p) { return teks_tanggal(p, "teks_dari", "dari"); }
QString teks_sampai(const ledger::report::Parameter& p) { return teks_tanggal(p, "teks_sampai", "sampai"); }

int kepala_daftar(ledger::report::Layout& l, const QString& judul, const char* kata, bool satu_label) {
    using namespace ledger::report;
    int blank_orang = 0, tambah = 0;
    for (const Kata& k : kKataOrang)
        if (kata && std::strcmp(kata, k.kata) == 0) blank_orang = k.blank;
    // "Penanggung Jawab" has 1 blank, so the other lines get 2 more: 23 after "Nama", 9 after
    // "Nama Laporan" and 20 after "Periode". A word not in the table has 0 blanks and takes the
    // same path.
    if (kata && blank_orang < 12) tambah = 2;
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    const auto baris = [&](const char* nama, const QString& teks, int y) {
        ph.label(QString::fromLatin1(nama), {72, y, 1580, 225}, teks);
    };
    int y = 144;
    baris("lblNama", padded("Nama", 21 + tambah), y);
    ph.label(QStringLiteral("Label2"), {1700, y, w - 3900, 225});
    y += 240;
    baris("lblNamaLaporan", padded("Nama Laporan", 7 + tambah), y);
    ph.label(QStringLiteral("Label3"), {1700, y, w - 3900, 225}, judul);
    y += 240;
    // A null `kata` drops the person's line and moves the rest up by 240, so the returned y is
    // 1000 without it and 1240 with it.
    if (kata) {
        baris("lblOrang", padded(kata, blank_orang), y);
        ph.label(QStringLiteral("Label17"), {1700, y, w - 3900, 225});
        y += 240;
    }
    baris("lblPeriode", padded("Periode", 18 + tambah), y);
    // One wide label takes a period written as a single text; otherwise the two dates get a label
    // each, with the word between them.
    if (satu_label) {
        ph.label(QStringLiteral("Label7"), {1700, y, 3000, 225});
    } else {
        ph.label(QStringLiteral("Label6"), {1700, y, 1100, 225});
        ph.label(QStringLiteral("lblSampai"), {2850, y, 600, 225}, QStringLiteral("Sampai"));
        ph.label(QStringLiteral("Label8"), {3500, y, 1100, 225});
    }
    tambah_halaman_kanan(ph, w, {{"lblHalaman", "lblHal", "lblDari", "lblJmlHal"}, 144, 2133, 820});
    y += 376;
    ph.garis(QStringLiteral("lnAtas"), {0, y - 60, w, 0});
    return y;
}

void tutup_kepala_daftar(ledger::report::Layout& l, int y) {
    // With y = 1000 the rule lies at 1285 and the header ends at 1345, which leaves 285 for the
    // column headings.
    l.kepala_halaman().garis(QStringLiteral("lnKepala"), {0, y + 285, l.lebar_isi(), 0});
    l.kepala_halaman().setTinggi(y + 345);
}

ledger::report::Kolom kolom_tabel(const char* judul, const char* field, int lebar, ledger::report::Rata rata,
                                  const char* format, bool jumlah) {
    using namespace ledger::report;
    Kolom k;
    k.judul = QString::fromLatin1(judul);
    k.field = QString::fromLatin1(field);
    k.lebar = lebar;
    k.rata = rata;
    k.format = QString::fromLatin1(format);
    k.jumlah = jumlah;
    // The rule above a sum is named after its field, so two summed columns on one field would
    // share a name. It needs `field` to be set already.
    if (jumlah) k.nama_garis = QStringLiteral("ln") + k.field;
    return k;
}

ledger::report::Laporan laporan_berisi(const QString& nama, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    ledger::report::Laporan lap = buat_laporan(nama, conn, p);
    // Whether there are rows is known only once the report is built. An empty one is discarded by
    // the throw, so callers receive a report with at least one row.
    if (lap.data().baris() == 0) throw core::UserError(QStringLiteral("Belum ada data !"), {});
    return lap;
}

}  // namespace reports
