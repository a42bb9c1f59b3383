/*
 * Prints and exports the instalments of a posting run. `tulis_rekap_angsuran` and
 * `tulis_bukti_angsuran` put one row per instalment into `temp_report` through `CetakAngsuran`,
 * which first clears the user's earlier rows of the same form, and read them back as report data;
 * `rekap_angsuran` and `bukti_angsuran` wrap that data in a report. Recap and receipts share the
 * form's tag, so each run replaces the rows of the other. Rounding is applied while the rows are
 * written. The workbook takes another path, straight from the ticked rows of the list in memory.
 */
#include "loans/rekap_angsuran.h"

#include "core/helpers.h"
#include "core/perusahaan.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/bukti_angs.h"
#include "ui/tanggal.h"

#include <QLocale>
#include <stdexcept>

namespace loans {

namespace {

// Holds the form's name and so keeps apart the rows of two different forms the same user prints
// from. The SQL below spells the column out, so a change here must reach both statements.
const QString kTanda = QStringLiteral("T15");
const QString kosong = QStringLiteral("");  // an empty text cell, not a null

// This window's print rows of the current user.
class CetakAngsuran {
public:
    CetakAngsuran(db::Connection& conn, const BentukAngsuran& b, const QStringList& kolom)
        : conn_(conn), nama_(b.nama_form), kolom_(kolom), t_(conn, kolom + QStringList{kTanda}) {
        // Without this, `baca` would return the last run's rows as well. Only this user's rows
        // with this tag go; those of other users and other forms stay.
        conn_.execute(QStringLiteral("DELETE FROM temp_report WHERE user_id = ? AND T15 = ?"),
                      {core::sesi().user_id, nama_});
    }
    // `nilai` must hold one value per column, in the order of `kolom`; the tag is appended last
    // because the constructor added `kTanda` last.
    void tambah(QVariantList nilai) {
        nilai << nama_;
        t_.tambah(nilai);
    }
    ledger::report::Data baca() const {
        using namespace ledger::report;
        return Data::dari_sql(conn_,
                              QStringLiteral("SELECT %1 FROM temp_report WHERE user_id = ? AND T15 = ? ORDER BY id")
                                  .arg(kolom_.join(QStringLiteral(", "))),
                              {core::sesi().user_id, nama_});
    }

private:
    db::Connection& conn_;
    QString nama_;
    QStringList kolom_;
    ledger::report::TempReport t_;
};

// A number in a text cell, as the list shows it.
QString teks_angka(const QVariant& v) { return v.isNull() ? QString() : QLocale().toString(v.toDouble(), 'g', 15); }
// An amount in a text cell, as a number the layout formats.
QString teks_uang(const QVariant& v) {
    // `QString::number` ignores the locale: 1250000.5 becomes 1250000.50, with a point and no
    // grouping, unlike `teks_angka` above. A null stays an empty cell instead of 0.00.
    return v.isNull() ? QString() : QString::number(core::bulat_sen(v.toDouble()), 'f', 2);
}

void cek_perusahaan(db::Connection& conn) {
    if (!core::baca_perusahaan(conn)) throw std::runtime_error("no perusahaan row");
}

// `tulis_rekap_angsuran` and the sample rows at the end fill these twenty columns by position, so
// a column added or moved here must be changed there too. `layout_POSTANG` prints T1, T2, T3, T5
// and n1 to n5; the others are padding.
const QStringList kKolomRekap{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
                              QStringLiteral("T5"), QStringLiteral("T6"), QStringLiteral("T7"), QStringLiteral("T8"),
                              QStringLiteral("T9"), QStringLiteral("T10"), QStringLiteral("n1"), QStringLiteral("n2"),
                              QStringLiteral("n3"), QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("c1"),
                              QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};

// Fills in what depends on the run; the live report and the registered sample both pass through
// here. The names must match those given in `layout_POSTANG`.
void pasang_postang(ledger::report::Layout& l, const BentukAngsuran& b, const QString& koperasi,
                    const QString& pembulatan, const QString& uraian, const QDate& tanggal) {
    // The window says rounding only of a run that rounds, as the column does.
    if (!core::pembulatan_genap(pembulatan)) l.caption = QStringLiteral("Posting Angsuran");
    // The same test as in `total_rekap`, so the heading and the figures under it agree.
    l.set_teks(QStringLiteral("Label12"), core::pembulatan_genap(pembulatan)
                                              ? QStringLiteral("Total Angsuran Pembulatan")
                                              : QStringLiteral("Total Angsuran"));
    l.set_teks(QStringLiteral("Label9"), ui::tanggal_panjang(tanggal));
    l.set_teks(QStringLiteral("Label14"), uraian);
    l.set_teks(QStringLiteral("labeljudul"), b.judul_rekap);
    l.set_teks(QStringLiteral("labelkoperasi"), koperasi);
    // The rows still carry the rate and the interest; only the print leaves them out.
    for (const char* nama : {"Label5", "Label7", "Text5", "Text7", "Function1"})
        l.set_tampil(QString::fromLatin1(nama), b.rekap_jasa);
}

}  // namespace

// The total is rounded from the whole instalment, so it need not equal principal plus interest:
// the first sample row below has 1000000 + 149950.4 = 1149950.4 and shows 1150000.
double total_rekap(double angsuran, const QString& pembulatan) {
    return core::pembulatan_genap(pembulatan) ? core::bulatkan_ratusan(angsuran) : core::bulat_sen(angsuran);
}

// Takes no rounding setting, unlike `total_rekap`: the amount depends on the instalment and the
// form's flag, so a receipt can differ from the recap's total for the same loan.
double dibulatkan_bukti(const BentukAngsuran& b, double angsuran) {
    return dibulatkan_angsuran(angsuran, b.satu_tetap_bukti);
}

// Builds the fixed part only; the texts of the run come from `pasang_postang`, and the caption set
// here is that of a rounding run.
ledger::report::Layout layout_POSTANG() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Posting Angsuran Dengan Pembulatan"));
    // A report 10455 twips wide on A4.
    l.margin_kiri = 725;
    // The right margin takes what is left: on A4, about 11906 twips wide, 11906 - 725 - 10455 =
    // 726. The last column ends at 9000 + 1365 = 10365, inside the report's width.
    l.margin_kanan = l.lebar_kertas - l.margin_kiri - 10455;
    const int lebar = l.lebar_isi();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(1620);
    ph.garis("Line1", {0, 0, lebar, 0});
    const struct {
        const char *judul, *teks, *isi;
        int y;
    } kepala[] = {{"Label16", "Nama          :", "labelkoperasi", 96},
                  {"Label18", "Nama Laporan  :", "labeljudul", 336},
                  {"Label6", "Tanggal       :", "Label9", 576},
                  {"Label13", "Pengelompokan :", "Label14", 816}};
    // The value labels are created without a text; `pasang_postang` finds them by name.
    for (const auto& k : kepala) {
        ph.label(QString::fromLatin1(k.judul), {72, k.y, 1380, 225}, QString::fromLatin1(k.teks));
        ph.label(QString::fromLatin1(k.isi), {1500, k.y, 6300, 225});
    }
    tambah_halaman(ph, {{8280, 9150, 9510, 9945}, {870, 360, 435, 450}, 816, 225, Rata::Tengah});
    Bagian& rf = tambah_kaki_rekap(l, {240, 0, 2160, "Line3", {0, 0, lebar, 0}, "Label8", {5400, 72, 900, 225}});

    const QString uang = QString::fromLatin1(kFormatUang);
    // Headings of two lines: the total's heading may wrap.
    Tabel t{.y_judul = 1104, .y_jumlah = 72, .tinggi_judul = 435};
    t.kolom = {{.judul = QStringLiteral("No. Pinjaman"), .field = QStringLiteral("T1"), .lebar = 1728,
                .nama_judul = QStringLiteral("Label1"), .nama_field = QStringLiteral("Text1"), .x = 144},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("T2"), .lebar = 1728,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text2"), .x = 1872},
               {.judul = QStringLiteral("Realisasi"), .field = QStringLiteral("T5"), .format = uang, .lebar = 1305,
                .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text4"),
                .x = 3600},
               // The term shows as "paid / of": the instalment number, a stroke, the term.
               {.judul = QStringLiteral("Jngk Waktu"), .field = QStringLiteral("n2"), .lebar = 300,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label10"), .nama_field = QStringLiteral("Text9"),
                .x = 4968, .di_judul = {.lebar = 792}},
               {.lebar = 150, .rata = Rata::Tengah, .nama_field = QStringLiteral("Label15"), .x = 5256,
                .label = QStringLiteral("/")},
               {.field = QStringLiteral("T3"), .lebar = 360, .rata = Rata::Kanan, .nama_field = QStringLiteral("Text3"),
                .x = 5256},
               {.judul = QStringLiteral("Suku Jasa"), .field = QStringLiteral("n5"), .lebar = 645, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label5"), .nama_field = QStringLiteral("Text5"), .x = 5760,
                .rata_judul = Rata::Tengah},
               {.judul = QStringLiteral("Angsuran Pokok"), .field = QStringLiteral("n3"), .format = uang, .lebar = 1365,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label11"),
                .nama_field = QStringLiteral("Text6"), .nama_jumlah = QStringLiteral("Function2"), .x = 6336},
               {.judul = QStringLiteral("Jasa"), .field = QStringLiteral("n4"), .format = uang, .lebar = 1365,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text7"), .nama_jumlah = QStringLiteral("Function1"), .x = 7560},
               {.judul = QStringLiteral("Total Angsuran"), .field = QStringLiteral("n1"), .format = uang, .lebar = 1365,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label12"),
                .nama_field = QStringLiteral("Text8"), .nama_jumlah = QStringLiteral("Function3"), .x = 9000,
                .rata_judul = Rata::Tengah}};
    tambah_tabel(l, t);
    // The two-line headings end at 1104 + 435 = 1539, the rule lies at 1572 and the section closes
    // at 1620; a taller heading needs all of them moved.
    ph.garis("Line2", {0, 1572, lebar, 0});

    const int w = lebar / 3;
    tambah_tanda_tangan(rf, {{0, w, 2 * w}, {w, w, w}, {w, w, w}, 720, 1584, 285, ttd_rekap()});
    return l;
}

ledger::report::Data tulis_rekap_angsuran(db::Connection& conn, const BentukAngsuran& b, const SetAngsuran& s,
                                          const QString& pembulatan, const std::function<void(int, int)>& kemajuan) {
    // Built before the loop, so an empty set still clears the earlier rows.
    CetakAngsuran c(conn, b, kKolomRekap);
    const int n = int(s.baris.size());
    for (int i = 0; i < n; ++i) {
        const BarisAngsuran& r = s.baris[size_t(i)];
        c.tambah({r.kode, r.nama, teks_angka(r.waktu), kosong, teks_uang(r.realisasi), kosong, kosong, kosong, kosong,
                  kosong, total_rekap(r.angsuran.toDouble(), pembulatan), r.ke,
                  core::bulat_sen(r.pokok.toDouble()), core::bulat_sen(r.jasa.toDouble()),
                  core::bulat_sen(r.persen.toDouble()), 0, 0, 0, 0, 0});
        // Reported once the row is added, so the last call is (n, n) and an empty set gives none.
        // Calling an empty `std::function` would throw, hence the test.
        if (kemajuan) kemajuan(i + 1, n);
    }
    return c.baca();
}

ledger::report::Laporan laporan_postang(db::Connection& conn, ledger::report::Data baris, const BentukAngsuran& b,
                                        const QString& pembulatan, const QString& uraian, const QDate& tanggal) {
    using namespace ledger::report;
    const std::optional<core::DataPerusahaan> p = core::baca_perusahaan(conn);
    if (!p) throw std::runtime_error("no perusahaan row");
    Laporan lap(layout_POSTANG(), std::move(baris));
    pasang_postang(lap.layout(), b, p->nama, pembulatan, uraian, tanggal);
    return lap;
}

std::optional<ledger::report::Laporan> rekap_angsuran(db::Connection& conn, const BentukAngsuran& b,
                                                      const SetAngsuran& s, const QString& pembulatan,
                                                      const QDate& tanggal,
                                                      const std::function<void(int, int)>& kemajuan) {
    using namespace ledger::report;
    Data baris = tulis_rekap_angsuran(conn, b, s, pembulatan, kemajuan);
    // By now the earlier rows are cleared even when the set is empty; the caller then gets no
    // report rather than a blank one.
    if (s.baris.empty()) return std::nullopt;
    return laporan_postang(conn, std::move(baris), b, pembulatan, s.uraian, tanggal);
}

ledger::report::Data tulis_bukti_angsuran(db::Connection& conn, const BentukAngsuran& b, const SetAngsuran& s,
                                          const std::function<void(int, int)>& kemajuan) {
    // The receipt's cells, then those it does not show.
    CetakAngsuran c(conn, b,
                    loans::kolom_bukti_angs() + QStringList{QStringLiteral("T9"), QStringLiteral("T10"),
                                                            QStringLiteral("n2"), QStringLiteral("c1"),
                                                            QStringLiteral("c2"), QStringLiteral("c3"),
                                                            QStringLiteral("c4"), QStringLiteral("c5")});
    const QString baca = QStringLiteral("SELECT kontak, tgl_registrasi FROM pelanggan WHERE kode = ? AND keterangan = ?");
    const int n = int(s.baris.size());
    for (int i = 0; i < n; ++i) {
        const BarisAngsuran& r = s.baris[size_t(i)];
        db::Query q = conn.query(baca, {r.kode, b.kode_metode});
        // Sector and date are read at print time, so a loan deleted or moved to another method
        // since the set was built ends the run here. Rows already written stay until the next
        // run's DELETE unless the caller rolls back.
        if (!q.next()) throw std::runtime_error("a listed loan is gone");
        const QString sektor = q.value(0).toString(), realisasi = ui::tanggal_tampil(q.value(1).toString());
        // One rounded value feeds both the figure and the amount in words, so the two cannot
        // disagree.
        const double angsuran = r.angsuran.toDouble(), bulat = dibulatkan_bukti(b, angsuran);
        // The first twelve values fill `kolom_bukti_angs()`, the rest the eight columns added
        // above. Principal, interest and instalment go in as they are, unlike in the recap; only
        // `bulat` is rounded.
        c.tambah({r.kode, r.nama, sektor, realisasi, teks_uang(r.realisasi), teks_angka(r.waktu),
                  terbilang_angsuran(bulat), teks_angka(r.ke), bulat, r.pokok, r.jasa, r.angsuran, kosong, kosong,
                  r.ke, 0, 0, 0, 0, 0});
        if (kemajuan) kemajuan(i + 1, n);
    }
    return c.baca();
}

// Gives a report for an empty set too, where `rekap_angsuran` gives none.
ledger::report::Laporan bukti_angsuran(db::Connection& conn, const BentukAngsuran& b, const SetAngsuran& s, bool logo,
                                       const QString& pembulatan, const std::function<void(int, int)>& kemajuan) {
    using namespace ledger::report;
    Data baris = tulis_bukti_angsuran(conn, b, s, kemajuan);
    cek_perusahaan(conn);
    loans::TeksBuktiAngs teks;
    teks.logo = logo;
    // False only when both hold: the form's flag is off and the setting is the one
    // `pembulatan_ganjil` accepts.
    teks.dibulatkan = b.bulat_bukti_ganjil || !core::pembulatan_ganjil(pembulatan);
    return loans::laporan_bukti_angs(conn, std::move(baris), teks);
}

// The interest total becomes 0 for a form without `jasa_excel`, while the rows of the sheet still
// carry their interest.
TotalEkspor total_ekspor(const BentukAngsuran& b, const DaftarAngsuran& d) {
    // The list's amount columns: principal, interest, instalment, rounded.
    return {d.total(2), b.jasa_excel ? d.total(3) : 0.0, d.total(4), d.total(5)};
}

ledger::report::LembarExcel lembar_angsuran(const DaftarAngsuran& d, const TotalEkspor& t,
                                            const std::function<void(int, int)>& kemajuan) {
    using namespace ledger::report;
    LembarExcel l;
    l.kolom = {{QStringLiteral("No. Pinjaman"), 15},
               {QStringLiteral("Nama"), 30},
               {QStringLiteral("Realisasi"), 15, JenisSel::Uang},
               {QStringLiteral("Jangka Waktu"), 12.57},
               {QStringLiteral("Suku Jasa"), 8.57, JenisSel::Angka},
               {QStringLiteral("Angsuran Pokok"), 15, JenisSel::Uang},
               {QStringLiteral("Angsuran Jasa"), 15, JenisSel::Uang},
               {QStringLiteral("Total Angsuran"), 26.57, JenisSel::Uang},
               {QStringLiteral("Total Angsuran (Pembulatan)"), 26.57, JenisSel::Uang}};
    l.baris.reserve(size_t(d.dipilih()));
    const auto angka = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toDouble()); };
    const int n = d.size();
    for (int i = 0; i < n; ++i) {
        const BarisAngsuran& r = d.baris(i);
        // Unticked rows are skipped but still counted in the progress: with 4 of 10 ticked the
        // sheet gets 4 rows and the last call is (10, 10). Instalment 5 of a term of 12 reads "5 /
        // 12".
        if (r.centang)
            l.baris.push_back({r.kode, r.nama, angka(r.realisasi),
                               teks_angka(r.ke) + QStringLiteral(" / ") + teks_angka(r.waktu), angka(r.persen),
                               angka(r.pokok), angka(r.jasa), angka(r.angsuran), angka(r.dibulatkan)});
        if (kemajuan) kemajuan(i + 1, n);
    }
    // Five empty cells stand under code to rate, so the totals fall under the last four columns.
    // They come from `t`, not from the rows above.
    l.bawah.push_back({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), t.pokok, t.jasa, t.angsuran,
                       t.dibulatkan});
    return l;
}

void daftar_laporan_postang() {
    using namespace ledger::report;
    // Each row has the twenty values of `kKolomRekap`, in that order. The second tries an
    // apostrophe in the name and parts of 0.5 + 0.5 against a total of 100.
    const QVariantList contoh{
        QVariantList{"F-0001", "Siti Aminah", "12", "", "12000000", "", "", "", "", "", 1150000.0, 5.0, 1000000.0,
                     149950.4, 1.25, 0, 0, 0, 0, 0},
        QVariantList{"F-0002", "Budi O'Neil", "24", "", "3000000", "", "", "", "", "", 100.0, 12.0, 0.5, 0.5, 1.5, 0,
                     0, 0, 0, 0}};
    daftar_laporan({QStringLiteral("POSTANG"), layout_POSTANG,
                    data_baris(kKolomRekap),
                    [](Layout& l, db::Connection& conn, const Parameter& p) {
                        const QString kode = p.value(QStringLiteral("metode")).toString();
                        // Flat is the fallback: an unknown or missing code also ends up here,
                        // since only the other three are compared.
                        MetodeAngsuran m = MetodeAngsuran::Flat;
                        for (MetodeAngsuran x : {MetodeAngsuran::Anuitas, MetodeAngsuran::Efektif,
                                                 MetodeAngsuran::TanpaBunga})
                            if (bentuk_angsuran(x).kode_metode == kode) m = x;
                        // A missing company row gives the default record's name here instead of
                        // the error `laporan_postang` throws.
                        pasang_postang(l, bentuk_angsuran(m),
                                       core::baca_perusahaan(conn).value_or(core::DataPerusahaan{}).nama,
                                       p.value(QStringLiteral("pembulatan")).toString(),
                                       p.value(QStringLiteral("uraian")).toString(),
                                       p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("metode"), QStringLiteral("f")},
                     {QStringLiteral("pembulatan"), core::kPembulatanGenap},
                     {QStringLiteral("uraian"), QStringLiteral("PRODUK A - DAGANG")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace loans
