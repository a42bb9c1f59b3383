/*
 * Builds and previews two loan reports: the balance list rPelanggan2 and the instalment simulation
 * Skema_ang. Rows pass through the temporary report table: one TempReport with the full column
 * list empties and fills it, then another on the same connection reads back the narrower set the
 * layout prints. Balances come either from rows the caller already holds or from saring_kategori
 * and saldo_per_tanggal; instalments come from jadwal_angsuran. Labels are filled separately by
 * the pasang functions, so control names must agree between these and the layouts.
 */
#include "loans/laporan_pinjaman.h"

#include "core/format.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"
#include "loans/kategori.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QLocale>
#include <stdexcept>

namespace loans {

namespace {

// ---- rPelanggan2

const QStringList kSelSaldo = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
                               QStringLiteral("T5"), QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"),
                               QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("c1"), QStringLiteral("c2"),
                               QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};

// The cells the layout reads, in the order of kSelSaldo's first ones.
const QStringList kBacaSaldo = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("n1"),
                                QStringLiteral("n2"), QStringLiteral("n3"), QStringLiteral("n4")};

// Writes one balance row in the exact order of kSelSaldo: code and name in T1 and T2, then number,
// principal, interest and total in n1 to n4, with fillers for the rest. The amounts arrive in
// cents so that the total is an exact integer sum: 416666667 + 7500000 = 424166667, stored as
// 4241666.67.
void tambah_saldo(ledger::report::TempReport& temp, const QVariant& kode, const QVariant& nama, int no, qint64 pokok,
                  qint64 bunga) {
    const QString kosong;
    temp.tambah({kode, nama, kosong, kosong, kosong, no, core::dari_sen(pokok), core::dari_sen(bunga),
                 core::dari_sen(pokok + bunga), 0, 0, 0, 0, 0, 0});
}

void pasang_rPelanggan2(ledger::report::Layout& l, db::Connection& conn, const QString& kategori,
                        const QDate& tanggal) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label12"), kategori);
    // An invalid date means the print of current balances; Label17 then keeps the "%d" the layout
    // gave it.
    if (tanggal.isValid()) l.set_teks(QStringLiteral("Label17"), ui::tanggal_tampil(tanggal));
}

// The registered entry prints the rows its caller hands over ("baris": code,
// name, number, principal, interest, total), as the report browser brings its
// own selection.
ledger::report::Data data_rPelanggan2(db::Connection&, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    Data d({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("n1"), QStringLiteral("n2"),
            QStringLiteral("n3"), QStringLiteral("n4")});
    // Each inner list must follow the column order above, as cells are matched by place. Without
    // "baris" the list is empty and the report has columns but no rows.
    for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
    return d;
}

// ---- Skema_ang

const QStringList kSelSkema = {QStringLiteral("n1"), QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                               QStringLiteral("T4"), QStringLiteral("T5"), QStringLiteral("n2"), QStringLiteral("n3"),
                               QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("c1"), QStringLiteral("c2"),
                               QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};

// What the rows and the labels both need to know of a loan. `p` holds the terms for the
// calculation, while `realisasi` and `bulanan` give the schedule its starting day and its step.
struct Simulasi {
    QString kode, nama;
    QDate realisasi;
    bool bulanan = true;
    Pinjaman p;
};

// Any gap here ends the simulation with its one message, as a failed read does.
Simulasi baca_simulasi(db::Connection& conn, const QString& kode) {
    // There is no condition on `status2`, so an inactive loan can be simulated as well.
    auto q = conn.query(QStringLiteral("SELECT kode, nama, batas_kredit, bunga, waktu, periode, keterangan, "
                                       "tgl_registrasi FROM pelanggan WHERE kode = ?"),
                        {kode});
    if (!q.next()) throw std::runtime_error("no loan " + kode.toStdString());
    // Tested on the raw value, before q.number turns the column into a plain number that can no
    // longer show that the term is missing.
    if (q.value(QStringLiteral("waktu")).isNull()) throw std::runtime_error("the loan has no term");
    Simulasi s;
    s.kode = q.text(QStringLiteral("kode"));
    s.nama = q.text(QStringLiteral("nama"));
    // Only the date part is parsed: "2024-02-29 00:00:00" is cut to "2024-02-29". Empty or
    // malformed text gives an invalid date, which the next line turns into an error.
    s.realisasi = QDate::fromString(q.text(QStringLiteral("tgl_registrasi")).left(10), Qt::ISODate);
    if (!s.realisasi.isValid()) throw std::runtime_error("the loan has no realisation date");
    // Any code other than exactly "b" is treated as weekly.
    s.bulanan = q.text(QStringLiteral("periode")) == QLatin1String("b");
    s.p.metode = metode_dari_kode(q.text(QStringLiteral("keterangan")));
    s.p.batas_kredit = q.number(QStringLiteral("batas_kredit"));
    s.p.bunga = q.number(QStringLiteral("bunga"));
    s.p.waktu = q.number(QStringLiteral("waktu"));
    return s;
}

// Trimmed here for rows and labels alike, so a code with stray blanks finds the same loan in both.
QString kode_parameter(const ledger::report::Parameter& p) {
    return p.value(QStringLiteral("kode")).toString().trimmed();
}

// Computes the schedule, stores it in the temporary table and reads it back for printing. Dates
// are stored in ISO form and shortened only on the way out, so the table holds them in one fixed
// form whatever the print shows.
ledger::report::Data data_Skema_ang(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const Simulasi s = baca_simulasi(conn, kode_parameter(p));
    const auto jadwal = jadwal_angsuran(s.p, s.realisasi, s.bulanan);
    // Thrown before the table is emptied, so a loan that cannot be calculated leaves the earlier
    // contents in place.
    if (!jadwal) throw std::runtime_error("the annuity has no value at this rate and term");

    TempReport temp(conn, kSelSkema);
    temp.kosongkan();
    const QString kosong;
    // The values follow kSelSkema, where n1 comes before the text columns: the instalment number,
    // its due date in T1, four empty texts, then principal, interest, instalment and remaining
    // principal in n2 to n5, and zeros for c1 to c5.
    for (const BarisJadwal& b : *jadwal)
        temp.tambah({b.ke, ui::tanggal_iso(b.jatuh_tempo), kosong, kosong, kosong, kosong, b.pokok, b.bunga,
                     b.angsuran, b.sisa, 0, 0, 0, 0, 0});

    // This column list fixes the indexes used below: 0 is the number, 1 the date, and 2 to 5 are
    // the amounts.
    const Data rows = TempReport(conn, {"n1", "T1", "n2", "n3", "n4", "n5"}).baca();
    Data out(rows.kolom());
    for (int r = 0; r < rows.baris(); ++r)
        out.tambah({rows.nilai(r, 0), ui::tanggal_pendek(rows.nilai(r, 1).toString()), rows.nilai(r, 2), rows.nilai(r, 3),
                    rows.nilai(r, 4), rows.nilai(r, 5)});
    return out;
}

// "###,###,###": whole rupiah with separators, nothing at all for 0.
QString format_ribuan(double x) {
    // Rounded before the test, so an amount such as 0.2 prints as blank too, not as "0".
    const double utuh = core::bulat(x);
    return utuh == 0 ? QString() : QLocale().toString(utuh, 'f', 0);
}

// Reads the loan again instead of relying on data_Skema_ang, so neither function depends on the
// other having run first.
void pasang_Skema_ang(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const Simulasi s = baca_simulasi(conn, kode_parameter(p));
    const QString tanggal = ui::tanggal_tampil(s.realisasi);
    l.set_teks(QStringLiteral("Label2"), s.kode);
    l.set_teks(QStringLiteral("Label3"), s.nama);
    l.set_teks(QStringLiteral("Label18"), core::format_angka(s.p.batas_kredit, QString::fromLatin1(kFormatUang)));
    l.set_teks(QStringLiteral("Label19"), tanggal);
    // The rate has five decimals in the locale's notation: 1.5 becomes 1.50000 where the point is
    // the decimal sign.
    l.set_teks(QStringLiteral("Label20"), QLocale().toString(s.p.bunga, 'f', 5));
    // Format 'g' drops trailing zeros: a term of 12.0 prints as 12, one of 12.5 as 12.5.
    l.set_teks(QStringLiteral("Label21"), QString::number(s.p.waktu, 'g', 15));
    // Replaces the "Bulan" that the layout puts behind the term.
    l.set_teks(QStringLiteral("Label25"), s.bulanan ? QStringLiteral("Bulan") : QStringLiteral("Minggu"));
    const QString jenis = jenis_metode(s.p.metode);
    if (!jenis.isEmpty()) l.set_teks(QStringLiteral("Label22"), jenis);
    l.set_teks(QStringLiteral("Label33"), tanggal);
    // With Label33 this forms the opening line above the first instalment. The amount is the one
    // in Label18, but in whole rupiah like the schedule below it.
    l.set_teks(QStringLiteral("Label34"), format_ribuan(s.p.batas_kredit));
}

ledger::report::EntriLaporan entri_Skema_ang() {
    // Holds a loan code of its own as the parameter; laporan_Skema_ang passes the requested code
    // instead.
    return {QStringLiteral("Skema_ang"), layout_Skema_ang, data_Skema_ang, pasang_Skema_ang,
            {{QStringLiteral("kode"), QStringLiteral("01.0004")}}};
}

ledger::report::EntriLaporan entri_rPelanggan2() {
    using namespace ledger::report;
    // Sample rows in the column order of data_rPelanggan2. The last value has to be given
    // ready-made, since that function adds nothing up: 4166666.67 + 75000.00 = 4241666.67.
    const QVariantList contoh{QVariantList{"01.0001", "Siti Aminah", 1, 4166666.67, 75000.0, 4241666.67},
                              QVariantList{"01.0003", "Dewi O'Neil", 3, 0.0, 0.0, 0.0},
                              QVariantList{"01.0004", "Agus Wibowo", 4, 10000000.0, 200000.5, 10200000.5}};
    return {QStringLiteral("rPelanggan2"), layout_rPelanggan2, data_rPelanggan2,
            [](Layout& l, db::Connection& conn, const Parameter& p) {
                // Unpacks the parameters for pasang_rPelanggan2. A missing "tanggal" becomes an
                // invalid date, which leaves Label17 as the layout set it.
                pasang_rPelanggan2(l, conn, p.value(QStringLiteral("kategori")).toString(),
                                   p.value(QStringLiteral("tanggal")).toDate());
            },
            {{QStringLiteral("baris"), contoh},
             {QStringLiteral("kategori"), QStringLiteral("Pinjaman Flat / Tagihan YA")},
             {QStringLiteral("tanggal"), QDate(2024, 2, 29)}}};
}

}  // namespace

// Yes stands for the list as at a chosen period, No for the current closing balances. Nothing is
// printed here; the answer is simply returned.
bool tanya_cetak_per_periode() {
    return ui::prompter().ask(QStringLiteral("Yes (Y) : Anda ingin mencetak daftar per periode\n"
                                             "No (N) : Anda ingin mencetak Saldo Akhir hingga akhir sekarang saja"),
                              QStringLiteral("Konfirmasi Cetak Saldo"), ui::Icon::Question);
}

// With "Semua" on, the list's caption may still name an earlier category, so it is ignored in
// favour of the fixed word.
QString judul_cetak(bool semua, const QString& judul_kategori) {
    return semua ? QStringLiteral("Semua") : judul_kategori;
}

// The field names t1, t2 and n1 to n4 tie this layout to both sources of rows, the temporary table
// and data_rPelanggan2. Label2, Label12 and Label17 are filled later by pasang_rPelanggan2.
ledger::report::Layout layout_rPelanggan2() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Saldo Pinjaman"));
    const int kanan = l.lebar_isi();
    // The captions padded so that their colons stand in one column.
    const auto judul = [](const char* teks) { return QString::fromLatin1(teks).leftJustified(18) + QLatin1Char(':'); };

    Bagian& ph = l.kepala_halaman();
    ph.label("Label1", {72, 144, 1700, 225}, judul("Nama"));
    ph.label("Label2", {1850, 144, 5000, 225});
    ph.label("Label3", {72, 400, 1700, 225}, judul("Nama Laporan"));
    ph.label("Label4", {1850, 400, 5000, 225}, QStringLiteral("Daftar Saldo Pinjaman"));
    ph.label("Label16", {72, 656, 1700, 225}, judul("Cetak Per tanggal"));
    ph.label("Label17", {1850, 656, 3000, 225}, QStringLiteral("%d"));
    ph.label("Label11", {72, 912, 1700, 225}, judul("Kategori"));
    ph.label("Label12", {1850, 912, 5000, 225});
    tambah_halaman_kanan(ph, kanan, {{"Label22", "Label20", "Label23", "Label21"}});
    ph.garis("Line1", {0, 1220, kanan, 0});

    Tabel t;
    t.y_judul = 1268;
    // The columns marked true also name a Function and a Line control for their totals in the
    // report footer. Apart from the first column at 0, the left edge is given as -1 instead of a
    // position, so widths can change without new edges being worked out by hand.
    t.kolom = {
        {QStringLiteral("No"), "n1", {}, 500, false, Rata::Kanan, "Label8", "Text1", {}, {}, 0},
        {QStringLiteral("No.Pinjaman"), "t1", {}, 1300, false, Rata::Kiri, "Label9", "Text2", {}, {}, -1},
        {QStringLiteral("Nama Peminjam"), "t2", {}, 2800, false, Rata::Kiri, "Label10", "Text3", {}, {}, -1},
        {QStringLiteral("Pokok"), "n2", kFormatUang, 1600, true, Rata::Kanan, "Label6", "Text4", "Function1", "Line4", -1},
        {QStringLiteral("Jasa"), "n3", kFormatUang, 1500, true, Rata::Kanan, "Label7", "Text5", "Function2", "Line5", -1},
        {QStringLiteral("Total Pinjaman"), "n4", kFormatUang, 1700, true, Rata::Kanan, "Label13", "Text6", "Function3",
         "Line6", -1},
    };
    Bagian& rf = l.kaki_laporan();
    rf.label("Label5", {2000, 60, 2800, 225}, QStringLiteral("Total  :"), Rata::Kanan);
    tambah_tabel(l, t);
    ph.garis("Line2", {0, 1516, kanan, 0});
    ph.setTinggi(1560);
    l.detail().setTinggi(240);
    // The signature block starts at 600, below the totals; the footer height set next has to cover
    // both.
    tambah_tanda_tangan(rf, 600, kanan);
    rf.setTinggi(1800);
    l.kaki_halaman().setTinggi(100);
    return l;
}

// Prints the rows exactly as handed over, including those with a balance of 0, and numbers them
// from 1 without gaps. The list as at a date differs on both points.
ledger::report::Laporan laporan_saldo_sekarang(db::Connection& conn, const std::vector<BarisSaldo>& baris,
                                               const QString& kategori) {
    using namespace ledger::report;
    TempReport temp(conn, kSelSaldo);
    temp.kosongkan();
    int no = 0;
    // The list shows its amounts to the cent and the print reads them as shown.
    for (const BarisSaldo& b : baris) tambah_saldo(temp, b.kode, b.nama, ++no, core::sen(b.pokok), core::sen(b.bunga));
    // Read back only after the loop has stored its rows, and with the column list the layout
    // needs.
    Laporan lap(layout_rPelanggan2(), TempReport(conn, kBacaSaldo).baca());
    pasang_rPelanggan2(lap.layout(), conn, kategori, {});
    return lap;
}

// Selects the loans by the same rule as the list and computes each balance from the card lines up
// to the day. The printed number is the loan's place in the category, so numbers are missing where
// a loan with no balance was skipped.
ledger::report::Laporan laporan_saldo_per_tanggal(db::Connection& conn, const KategoriPinjaman& k,
                                                  const QString& judul_kategori, const QDate& tanggal) {
    using namespace ledger::report;
    const auto s = saring_kategori(k);
    // saring_kategori gives nothing when "Semua" is off and no criterion is ticked. Stopping here
    // also keeps the temporary table as it was.
    if (!s) throw std::runtime_error("no category chosen");
    TempReport temp(conn, kSelSaldo);
    temp.kosongkan();
    // The order of these two columns matters: the callback reads them by place, 0 for the code and
    // 1 for the name.
    saldo_per_tanggal(conn, *s, tanggal, QStringLiteral("p.kode, p.nama"),
                      [&](const db::Query& q, const SaldoPerTanggal& b) {
                          tambah_saldo(temp, q.value(0), q.value(1), b.posisi, core::sen(b.pokok), core::sen(b.bunga));
                      });
    Laporan lap(layout_rPelanggan2(), TempReport(conn, kBacaSaldo).baca());
    // The category query rewrites the list's caption whenever criteria are ticked.
    pasang_rPelanggan2(lap.layout(), conn, judul_cetak(k.semua, s->judul().value_or(judul_kategori)), tanggal);
    return lap;
}

bool cetak_saldo_sekarang(const std::vector<BarisSaldo>& baris, bool semua, const QString& judul_kategori) {
    using namespace ledger::report;
    // Building and previewing both happen inside the callback, so an error from either is raised
    // within jalankan_laporan under the same failure text.
    return jalankan_laporan(QString::fromLatin1(kGagal4), [&](db::Connection& conn) {
        pratinjau(laporan_saldo_sekarang(conn, baris, judul_cetak(semua, judul_kategori)));
    });
}

bool cetak_saldo_per_tanggal(const KategoriPinjaman& k, const QString& judul_kategori, const QDate& tanggal) {
    using namespace ledger::report;
    // The missing category is an exception too, so it takes the same path as a failed query.
    return jalankan_laporan(QString::fromLatin1(kGagal4), [&](db::Connection& conn) {
        pratinjau(laporan_saldo_per_tanggal(conn, k, judul_kategori, tanggal));
    });
}

ledger::report::Layout layout_Skema_ang() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Skema Angsuran"));
    const int kanan = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    ph.label("Label1", {0, 0, kanan, 330}, QStringLiteral("Simulasi Angsuran"), Rata::Tengah).bold().font(12);

    // Caption, colon, value: one line each.
    const struct {
        const char *judul, *titik, *nilai, *teks;
    } kepala[] = {{"Label4", "Label11", "Label2", "Kode"},          {"Label5", "Label12", "Label3", "Nama"},
                  {"Label6", "Label13", "Label18", "Realisasi"},    {"Label7", "Label14", "Label19", "Tgl Realisasi"},
                  {"Label8", "Label15", "Label20", "Suku Jasa"},    {"Label9", "Label16", "Label21", "Jangka Waktu"},
                  {"Label10", "Label17", "Label22", "Jenis"}};
    // Row i of the table above lands at 480 + 240 * i. The separate labels after the loop repeat
    // this sum, so moving a row in the table means changing their factor: "Suku Jasa" is row 4,
    // hence 480 + 4 * 240 = 1440 for its "% Per Bulan".
    int y = 480;
    for (const auto& k : kepala) {
        ph.label(QString::fromLatin1(k.judul), {72, y, 1400, 225}, QString::fromLatin1(k.teks));
        ph.label(QString::fromLatin1(k.titik), {1500, y, 100, 225}, QStringLiteral(":"));
        // The amount sits after "Rp.", the rate and the term before their units.
        const bool rp = QLatin1String(k.nilai) == QLatin1String("Label18");
        // The amount runs from 2100 to 3900, clear of "Rp." which ends at 2050. The other values
        // end at 1650 + 1200 = 2850, just before the units at 2900.
        ph.label(QString::fromLatin1(k.nilai), {rp ? 2100 : 1650, y, rp ? 1800 : 1200, 225}, {},
                 rp ? Rata::Kanan : Rata::Kiri);
        y += 240;
    }
    ph.label("Label23", {1650, 480 + 2 * 240, 400, 225}, QStringLiteral("Rp."));
    ph.label("Label24", {2900, 480 + 4 * 240, 1500, 225}, QStringLiteral("% Per Bulan"));
    ph.label("Label25", {2900, 480 + 5 * 240, 1000, 225}, QStringLiteral("Bulan"));

    // The headings: "Angsuran" spans principal, interest and total.
    const int yj = 2260;
    // The heading block is placed relative to `yj`, so it moves as a whole. It must stay below the
    // last caption row, which ends at 480 + 6 * 240 + 225 = 2145.
    ph.garis("Line1", {0, yj, kanan, 0});
    ph.label("Label26", {0, yj + 150, 1100, 225}, QStringLiteral("Angsuran Ke"), Rata::Tengah).bold();
    ph.label("Label27", {1200, yj + 150, 1300, 225}, QStringLiteral("Tanggal"), Rata::Tengah).bold();
    ph.label("Label31", {2600, yj + 40, 5300, 225}, QStringLiteral("Angsuran"), Rata::Tengah).bold();
    // Underlines the group heading over exactly its three columns, from 2600 to 6200 + 1700 =
    // 7900.
    ph.garis("Line2", {2600, yj + 280, 5300, 0});
    ph.label("Label28", {2600, yj + 300, 1700, 225}, QStringLiteral("Pokok"), Rata::Kanan).bold();
    ph.label("Label29", {4400, yj + 300, 1700, 225}, QStringLiteral("Jasa"), Rata::Kanan).bold();
    ph.label("Label32", {6200, yj + 300, 1700, 225}, QStringLiteral("Total"), Rata::Kanan).bold();
    ph.label("Label30", {8000, yj + 150, 1800, 225}, QStringLiteral("Sisa Pokok"), Rata::Kanan).bold();
    ph.garis("Line3", {0, yj + 560, kanan, 0});
    // The opening line: the realisation day and the whole amount still owed.
    ph.label("Label33", {1200, yj + 620, 1300, 225}, {}, Rata::Tengah);
    ph.label("Label34", {8000, yj + 620, 1800, 225}, {}, Rata::Kanan);
    // The opening line ends at 620 + 225 = 845 below `yj`, so 880 leaves a small gap before the
    // first instalment.
    ph.setTinggi(yj + 880);

    // Left edges and widths repeat those of the headings above; a column that moves must be
    // changed in both places, and in the footer if it has a total.
    Bagian& d = l.detail();
    d.field("Text1", "n1", {0, 0, 1100, 225}, {}, Rata::Tengah);
    d.field("Text2", "t1", {1200, 0, 1300, 225}, {}, Rata::Tengah);
    d.field("Text3", "n2", {2600, 0, 1700, 225}, kFormatBulat, Rata::Kanan);
    d.field("Text4", "n3", {4400, 0, 1700, 225}, kFormatBulat, Rata::Kanan);
    d.field("Text5", "n4", {6200, 0, 1700, 225}, kFormatBulat, Rata::Kanan);
    d.field("Text6", "n5", {8000, 0, 1800, 225}, kFormatBulat, Rata::Kanan);
    d.setTinggi(240);

    Bagian& rf = l.kaki_laporan();
    rf.garis("Line4", {0, 0, kanan, 0});
    // Principal and interest are totalled under their own columns; the remaining principal is a
    // balance, so a sum of it would mean nothing.
    rf.jumlah("Function1", "n2", {2600, 60, 1700, 225}, kFormatBulat);
    rf.jumlah("Function2", "n3", {4400, 60, 1700, 225}, kFormatBulat);
    tambah_tanda_tangan(rf, 600, kanan);
    rf.setTinggi(1800);
    l.kaki_halaman().setTinggi(100);
    return l;
}

ledger::report::Laporan laporan_Skema_ang(db::Connection& conn, const QString& kode) {
    return buat_laporan(entri_Skema_ang(), conn, {{QStringLiteral("kode"), kode}});
}

bool simulasi_angsuran(const QString& kode) {
    using namespace ledger::report;
    // The errors thrown by baca_simulasi and data_Skema_ang arise inside this callback, where
    // kGagalSimulasi is the failure text.
    return jalankan_laporan(QString::fromLatin1(kGagalSimulasi),
                            [&](db::Connection& conn) { pratinjau(laporan_Skema_ang(conn, kode.trimmed())); });
}

// Makes both reports available through the registry, each with the sample parameters of its entry.
void daftar_laporan_pinjaman() {
    using namespace ledger::report;
    daftar_laporan(entri_rPelanggan2());
    daftar_laporan(entri_Skema_ang());
}

}  // namespace loans
