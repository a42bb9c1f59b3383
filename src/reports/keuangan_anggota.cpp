/*
 * Describes eight member lists as data and turns each into a registered report. `daftar_semua`
 * pairs a look (`Bentuk`) with a source (`SumberDaftar`); `layout_keuangan` draws any such look,
 * and `tulis_baca` runs any such source through the temporary report rows. The two halves meet
 * only in the cell names: the position of an amount in the SELECT decides its cell (n2 to n5, then
 * c1 to c3), and the columns of the look must use that same cell. Captions that depend on the
 * sector or the rounding answer are set by each list's `pasang` after the layout is built.
 */
#include "reports/keuangan_anggota.h"

#include "core/helpers.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/isi_temp.h"
#include "reports/langkah.h"
#include "reports/laporan7.h"

namespace reports {

namespace {

// A bill's instalments and total (n3, n4, n5), as positions among the amounts.
constexpr unsigned kBulatTagihan = 0b1110;

// What a list reads: its query gives T1..T3 and then `angka` amounts n2, n3,
// ... in that order, with a `?` for the sector when it has one.
struct SumberDaftar {
    // Columns are taken by position, so a query without a use for T2 or T3 must still select
    // something there, as the sub-sector totals do with ''. Cell n1, printed as "No" by some
    // lists, is not part of the query.
    QString sql;
    // Must equal the number of columns after the first three: 5 for the bills, 4 for the savings
    // positions, 7 for the loan positions.
    int angka = 0;
    // Must be true exactly when `sql` holds the sector mark, since it alone decides whether a
    // value is bound.
    bool sektor = false;
    // Bit 0 stands for n2, bit 1 for n3 and so on. 0b1110 therefore picks n3, n4 and n5 and leaves
    // out n2 (the compulsory saving) and c1 (the other deductions).
    unsigned bulat = 0;  // the amounts raised to hundreds with 'genap'
    QStringList urut;    // the order read back, before the order written
    QStringList baca;    // the cells the layout prints
};

// Both the amounts (`tulis_baca`) and the title (`judul_tagihan`) decide through this one test, so
// a title cannot announce rounding that the rows were not asked for.
bool genap(const ledger::report::Parameter& p) {
    return core::pembulatan_genap(p.value(QLatin1String(kQuestion)).toString());
}

// Turns a source and the run's parameters into one `IsiTemp` job, which writes the rows and reads
// them back. Without the 'genap' answer the mask becomes 0 and no amount is raised.
ledger::report::Data tulis_baca(db::Connection& conn, const SumberDaftar& isi, const ledger::report::Parameter& p) {
    IsiTemp t;
    t.sql = isi.sql;
    if (isi.sektor) t.arg << p.value(QLatin1String(kPilihan)).toString();
    t.angka = isi.angka;
    t.bulat = genap(p) ? isi.bulat : 0;
    t.urut = isi.urut;
    t.baca = isi.baca;
    return isi_temp(conn, t);
}

// How a list looks: its columns and what stands around them.
struct Bentuk {
    // `judul` is only the title at build time. `label_judul` names its control, through which the
    // bills replace the text on each run.
    QString caption, judul, label_judul;
    // An empty `label_sektor` drops the whole line and its 256 units of height from the page
    // header.
    std::vector<ledger::report::Kolom> kolom;
    // The sector line of the page header: caption, its label and the value's label.
    QString teks_sektor, label_teks_sektor, label_sektor;
    // When false the two controls are still made and keep their space, only hidden, so that a list
    // sharing this look can show them at run time.
    bool sektor_tampil = true;
    // A heading over the columns from `atas_dari` on, on a line of its own.
    QString atas;
    // Index into `kolom` of the first column under the heading. It must be set whenever `atas` is
    // not empty, because the default of -1 is no valid index.
    int atas_dari = -1;
    // Grouped rows: the group column and its caption; the sums go to the group footer.
    QString grup, teks_grup;
    QString label_total;  // before the report footer's sums
    bool lanskap = false;
    bool garis_baris = false;  // vertical rules between the cells and a rule under each row
};

// `nama_judul` names the caption's control and is needed only where the caption changes at run
// time. Pass an empty string for none, not a null pointer, as its first character is read.
ledger::report::Kolom kolom_keuangan(const char* judul, const char* field, int lebar, const char* nama_judul = "") {
    using namespace ledger::report;
    Kolom k;
    k.judul = QString::fromLatin1(judul);
    k.field = QString::fromLatin1(field);
    k.lebar = lebar;
    if (*nama_judul) k.nama_judul = QString::fromLatin1(nama_judul);
    return k;
}

// A whole-number amount column, right-aligned and marked for summing. Whether the sum lands in the
// report footer or in a group footer is decided in `layout_keuangan`.
ledger::report::Kolom angka(const char* judul, const char* field, int lebar) {
    using namespace ledger::report;
    Kolom k = kolom_keuangan(judul, field, lebar);
    k.format = QString::fromLatin1(kFormatBulat);
    k.rata = Rata::Kanan;
    k.jumlah = true;
    return k;
}

// Works down the page header with a running `y`, then places the table, and only after that the
// parts that take their positions from the table's own controls: the heading over columns, the
// vertical rules and the group sums.
ledger::report::Layout layout_keuangan(const Bentuk& b) {
    using namespace ledger::report;
    Layout l(b.caption);
    // Turning the page must come before `lebar_isi` is read, so that the rules and the signature
    // block use the width of the turned paper.
    if (b.lanskap) std::swap(l.lebar_kertas, l.tinggi_kertas);
    const int kanan = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    int y = tambah_kepala_umum(l, b.judul, QStringLiteral("Label2"), b.label_judul);
    ph.label(QStringLiteral("lblCetak"), {72, y, 1584, 225}, QStringLiteral("Cetak Per tanggal"));
    ph.label(QStringLiteral("lblTglCetak"), {1656, y, 2000, 225}, QStringLiteral("%d"));
    y += 256;
    if (!b.label_sektor.isEmpty()) {
        ph.label(b.label_teks_sektor, {72, y, 1584, 225}, b.teks_sektor).tampil = b.sektor_tampil;
        ph.label(b.label_sektor, {1656, y, 5000, 225}).tampil = b.sektor_tampil;
        y += 256;
    }
    ph.garis(QStringLiteral("lnAtas"), {0, y, kanan, 0});

    Tabel t;
    t.kolom = b.kolom;
    t.jarak = 40;
    // Captions start 48 below the upper rule, or 48 + 256 = 304 below it when a heading needs a
    // line of its own above them.
    t.y_judul = y + 48 + (b.atas.isEmpty() ? 0 : 256);
    t.y_jumlah = 120;
    // A grouped list sums per group, not at the end.
    if (!b.grup.isEmpty())
        for (Kolom& k : t.kolom) k.jumlah = false;
    tambah_tabel(l, t);
    // Finds the box of a column's detail field, under its own name if it has one and otherwise
    // under the field's. It works only after `tambah_tabel` has created those controls.
    const auto kotak = [&l](const Kolom& k) { return l.kontrol(k.nama_field.isEmpty() ? k.field : k.nama_field).kotak; };
    if (!b.atas.isEmpty()) {
        const QRect awal = kotak(b.kolom[size_t(b.atas_dari)]), akhir = kotak(b.kolom.back());
        ph.label(QStringLiteral("lblAtas"), {awal.x(), y + 48, akhir.right() - awal.x(), 225}, b.atas, Rata::Tengah)
            .bold();
    }
    ph.garis(QStringLiteral("lnBawah"), {0, t.y_judul + 273, kanan, 0});
    ph.setTinggi(t.y_judul + 320);

    Bagian& d = l.detail();
    // The vertical rules are 260 long, the full row height, so they join from row to row without a
    // break; the row's bottom rule lies just inside at 250.
    d.setTinggi(b.garis_baris ? 260 : 240);
    if (b.garis_baris) {
        // Starts at 1 because nothing stands left of the first column. Taking 20 off puts the rule
        // in the middle of the 40 units that `jarak` leaves between columns.
        for (size_t i = 1; i < b.kolom.size(); ++i)
            d.garis(QStringLiteral("lnSel%1").arg(i), {kotak(b.kolom[i]).x() - 20, 0, 0, 260});
        d.garis(QStringLiteral("lnBaris"), {0, 250, kanan, 0});
    }

    if (!b.grup.isEmpty()) {
        // The rows must arrive with equal group values next to each other, which is why a grouped
        // source names the group column in `urut`.
        const int g = l.grup({b.grup});
        Bagian& gh = l.kepala_grup(g);
        gh.label(QStringLiteral("lblGrup"), {0, 30, 1300, 225}, b.teks_grup).bold();
        gh.field(QStringLiteral("txtGrup"), b.grup, {1350, 30, 5000, 225}).bold();
        gh.setTinggi(270);
        Bagian& gf = l.kaki_grup(g);
        // Reads the flags from `b.kolom`, since those in `t.kolom` were cleared above. Each sum
        // takes the left edge and width of its detail field and so stands under its column, for
        // example "grpn2" under n2.
        for (const Kolom& k : b.kolom)
            if (k.jumlah) gf.jumlah(QStringLiteral("grp") + k.field, k.field, {kotak(k).x(), 40, k.lebar, 225}, k.format);
        gf.garis(QStringLiteral("lnGrup"), {0, 300, kanan, 0});
        gf.setTinggi(340);
    }

    Bagian& rf = l.kaki_laporan();
    if (!b.label_total.isEmpty()) rf.label(QStringLiteral("lblTotal"), {72, t.y_jumlah, 1500, 225}, b.label_total).bold();
    // Report sums stand at 120, so the signatures start lower, at 500, to clear them. A grouped
    // list has no sums here and starts at 200. The footer height follows: 1700 or 1400.
    const int ttd = b.grup.isEmpty() ? 500 : 200;
    tambah_tanda_tangan(rf, ttd, kanan);
    rf.setTinggi(ttd + 1200);
    l.kaki_halaman().setTinggi(100);
    return l;
}

// One registered list: its name, look, reading and run-time captions.
struct DaftarAnggota {
    QString nama;
    Bentuk bentuk;
    SumberDaftar isi;
    // The layout is built without parameters, so all text that depends on the sector or the
    // rounding answer is set here, on each run.
    std::function<void(ledger::report::Layout&, const ledger::report::Parameter&)> pasang;
    ledger::report::Parameter contoh;
};

// %1 is the column that becomes T3, %2 an extra condition appended straight after 'a', which must
// bring its own leading space. The deductions are wrapped in COALESCE because one NULL among them
// would make the whole sum NULL. The total, fourth among the amounts and so n5, is the stored
// `kewajiban`, not a sum of the cells beside it.
const char* const kSqlTagihan =
    "SELECT NoAng, nama, %1, setwajib, angspinj, angsbrg, kewajiban, "
    "COALESCE(potlain, 0) + COALESCE(potlain2, 0) + COALESCE(potlain3, 0) + COALESCE(simpLain, 0) "
    "FROM anggota WHERE status2 = 'a'%2 ORDER BY NoAng";

QString judul_tagihan(const char* dasar, const char* bulat, const ledger::report::Parameter& p) {
    return QString::fromLatin1(dasar) + (genap(p) ? QString::fromLatin1(bulat) : QString());
}

// With the row number the amounts shrink from 1100 to 950 to make room: 450 + 1000 + 1900 + 1400 +
// 5 x 950 = 9500 before the gaps. An empty `judul_t3` leaves T3 out of the columns, for the list
// that groups by it. The cells follow the query, not the eye: c1 is printed before n5 so that the
// total comes last.
std::vector<ledger::report::Kolom> kolom_tagihan(bool no, const char* judul_t3, int lebar_t2) {
    using namespace ledger::report;
    std::vector<Kolom> k;
    if (no) k.push_back(kolom_keuangan("No", "n1", 450));
    k.push_back(kolom_keuangan("No. Anggota", "T1", 1000));
    k.push_back(kolom_keuangan("Nama", "T2", lebar_t2));
    if (*judul_t3) k.push_back(kolom_keuangan(judul_t3, "T3", 1400, "Label13"));
    const int w = no ? 950 : 1100;
    for (auto [j, f] : {std::pair{"Simp Wajib", "n2"}, {"Angs Pinj", "n3"}, {"Angs Brg", "n4"}, {"Lain-2", "c1"},
                        {"Total", "n5"}})
        k.push_back(angka(j, f, w));
    return k;
}

// The look shared by the bills. It always fills in the sector line; the list of all members hides
// it afterwards.
Bentuk bentuk_tagihan(const char* caption, const char* judul, std::vector<ledger::report::Kolom> kolom) {
    Bentuk b;
    b.caption = QString::fromLatin1(caption);
    b.judul = QString::fromLatin1(judul);
    b.label_judul = QStringLiteral("Label5");
    b.kolom = std::move(kolom);
    b.teks_sektor = QStringLiteral("Sektor");
    b.label_teks_sektor = QStringLiteral("Label14");
    b.label_sektor = QStringLiteral("Label15");
    b.garis_baris = true;
    return b;
}

const char* const kJudulPosisiSimpanan = "Laporan Posisi Simpanan Anggota";
const char* const kJudulPosisiPinjaman = "Laporan Posisi Pinjaman dan Kewajiban Anggota";

// One look for four lists. The loan lists print on turned paper because they need more width:
// without a sector 450 + 1000 + 2500 + 1500 + 7 x 1200 = 13850 before the gaps, against 9550 for
// the savings.
Bentuk bentuk_posisi(const char* caption, bool pinjaman, bool sektor) {
    Bentuk b;
    b.caption = QString::fromLatin1(caption);
    b.judul = QString::fromLatin1(pinjaman ? kJudulPosisiPinjaman : kJudulPosisiSimpanan);
    b.label_judul = QStringLiteral("Label3");
    b.label_total = QStringLiteral("Total  :");
    b.lanskap = pinjaman;
    const int w = pinjaman ? (sektor ? 1250 : 1200) : (sektor ? 1300 : 1250);
    b.kolom = {kolom_keuangan("No", "n1", 450), kolom_keuangan("No.Anggota", "T1", sektor ? 1100 : 1000),
               kolom_keuangan("Nama", "T2", sektor ? (pinjaman ? 2800 : 2600) : (pinjaman ? 2500 : 1800))};
    // With one sector chosen the page header names it, so the column is dropped and its room goes
    // to the name and the amounts.
    if (!sektor) b.kolom.push_back(kolom_keuangan("Sektor", "T3", pinjaman ? 1500 : 1300));
    if (pinjaman) {
        b.kolom.push_back(angka("Pinjaman", "n2", w));
        b.kolom.push_back(angka("Pinj Barang", "n3", w));
        b.atas = QStringLiteral("Kewajiban");
        // Taken before the five obligation columns are added, so it is the index of the first of
        // them: 6 with the sector column, 5 without it.
        b.atas_dari = int(b.kolom.size());
        for (auto [j, f] : {std::pair{"Angs Pinj", "n4"}, {"Ang Pj Brg", "n5"}, {"Sp Wajib", "c1"}, {"Pot Lain", "c2"},
                            {"Total", "c3"}})
            b.kolom.push_back(angka(j, f, w));
    } else {
        for (auto [j, f] : {std::pair{"Simpanan", "n2"}, {"Simp Wajib", "n3"}, {"Simp Pokok", "n4"},
                            {"Total Simpanan", "n5"}})
            b.kolom.push_back(angka(j, f, w));
    }
    if (sektor) {
        b.teks_sektor = QStringLiteral("Sektor");
        b.label_teks_sektor = QStringLiteral("Label24");
        b.label_sektor = QStringLiteral("Label25");
    }
    return b;
}

const char* const kSqlSimpanan = "SELECT NoAng, nama, sektor, Simpanan, simWajib, SimPokok, totsimp FROM anggota "
                                 "WHERE status2 = 'a'%1 ORDER BY NoAng";
// Here the total is worked out from the four parts, each with NULL as 0, and comes seventh among
// the amounts, in c3. The parts themselves stay NULL where nothing is stored.
const char* const kSqlPosisiPinjaman =
    "SELECT NoAng, nama, sektor, pinjaman, PinjBarang, angspinj, angsbrg, setwajib, potlain, "
    "COALESCE(setwajib, 0) + COALESCE(angspinj, 0) + COALESCE(angsbrg, 0) + COALESCE(potlain, 0) AS totbayar "
    "FROM anggota WHERE status2 = 'a'%1 ORDER BY NoAng";

// Brings one mark to the query, so a source using it must also set `sektor`. The leading space
// keeps it apart from the text before it.
const QString kSektor = QStringLiteral(" AND sektor = ?");

std::vector<DaftarAnggota> daftar_semua() {
    using namespace ledger::report;
    const Parameter sektor_genap = {{QLatin1String(kPilihan), QStringLiteral("GURU")},
                                    {QLatin1String(kQuestion), core::kPembulatanGenap}};
    const Parameter sektor = {{QLatin1String(kPilihan), QStringLiteral("GURU")}};
    // Holds no references, and the `pasang` functions copy it, because they live on in the
    // registry after this function has returned.
    const auto nama_sektor = [](Layout& l, const Parameter& p, const char* label) {
        l.set_teks(QString::fromLatin1(label), p.value(QLatin1String(kPilihan)).toString());
    };
    Bentuk semua = bentuk_tagihan("Daftar Tagihan Anggota", "Daftar Tagihan Anggota (Pembulatan)",
                                  kolom_tagihan(true, "Sektor", 1900));
    semua.teks_sektor = QStringLiteral("Sektor :");
    // This look also serves `TagihanAngSektor`, which switches the hidden line on in its own
    // `pasang`; for all members the line stays blank.
    semua.sektor_tampil = false;
    std::vector<DaftarAnggota> d;
    d.push_back({QStringLiteral("TagihanAng"), semua,
                 {QString::fromLatin1(kSqlTagihan).arg(QStringLiteral("sektor"), QString()), 5, false, kBulatTagihan},
                 [](Layout& l, const Parameter& p) {
                     l.set_teks(QStringLiteral("Label5"),
                                judul_tagihan("Daftar Tagihan Anggota", " (Pembulatan)", p));
                 },
                 {{QLatin1String(kQuestion), core::kPembulatanGanjil}}});
    // Copies the entry just added, look included, so the lines below replace only what differs. A
    // vector allows adding one of its own elements even if it must grow.
    d.push_back(d.back());
    d.back().nama = QStringLiteral("TagihanAngSektor");
    // T3 carries the address here instead of the sector, which is why the caption `Label13` is
    // changed to "Alamat" at run time.
    d.back().isi = {QString::fromLatin1(kSqlTagihan).arg(QStringLiteral("alamat"), kSektor), 5, true, kBulatTagihan};
    d.back().pasang = [nama_sektor](Layout& l, const Parameter& p) {
        l.set_teks(QStringLiteral("Label5"), judul_tagihan("Daftar Tagihan Anggota", " (Pembulatan)", p));
        l.set_tampil(QStringLiteral("Label14"), true);
        l.set_tampil(QStringLiteral("Label15"), true);
        nama_sektor(l, p, "Label15");
        l.set_teks(QStringLiteral("Label13"), QStringLiteral("Alamat"));
    };
    d.back().contoh = sektor_genap;

    Bentuk sub = bentuk_tagihan("Daftar Tagihan Anggota Sub Sektor (Detail)",
                                "Tagihan Anggota Per Sektor (Detail Sub Sektor)", kolom_tagihan(false, "", 2600));
    sub.grup = QStringLiteral("T3");
    sub.teks_grup = QStringLiteral("Sub Sektor :");
    // T3 holds `link`, the sub-sector. The rows are written in member order, so reading them back
    // by T3 first brings each group together, with its members still in member order.
    d.push_back({QStringLiteral("TagihanAngSubSek"), sub,
                 {QString::fromLatin1(kSqlTagihan).arg(QStringLiteral("link"), kSektor), 5, true, kBulatTagihan,
                  {QStringLiteral("T3")}},
                 [nama_sektor](Layout& l, const Parameter& p) {
                     l.set_teks(QStringLiteral("Label5"), judul_tagihan("Tagihan Anggota Per Sektor (Detail Sub Sektor)",
                                                                        " - (Pembulatan)", p));
                     nama_sektor(l, p, "Label15");
                 },
                 sektor_genap});

    // T1 carries the sub-sector's name instead of a member number. Amounts are summed in the query
    // before any rounding: 120,130 and 80,150 make 200,280, raised once to 200,300, while the
    // detail list raises each member to 120,200 and 80,200.
    Bentuk total = bentuk_tagihan("Daftar Tagihan Anggota Sub Sektor (Total)",
                                  "Tagihan Anggota Per Sektor (Total Sub Sektor)", {kolom_keuangan("Nama Sub Sektor", "T1", 3000)});
    for (auto [j, f] : {std::pair{"Simp Wajib", "n2"}, {"Angs Pinj", "n3"}, {"Angs Brg", "n4"}, {"Lain-2", "c1"},
                        {"Total", "n5"}})
        total.kolom.push_back(angka(j, f, 1200));
    // Members of every status count in their sub-sector's sums.
    d.push_back({QStringLiteral("TagihanAngSubSekTotal"), total,
                 {QStringLiteral("SELECT link, '', '', SUM(setwajib), SUM(angspinj), SUM(angsbrg), SUM(kewajiban), "
                  "COALESCE(SUM(potlain), 0) + COALESCE(SUM(potlain2), 0) + COALESCE(SUM(potlain3), 0) "
                  "+ COALESCE(SUM(simpLain), 0) FROM anggota WHERE sektor = ? GROUP BY link ORDER BY link"),
                  5, true, kBulatTagihan},
                 [nama_sektor](Layout& l, const Parameter& p) {
                     l.set_teks(QStringLiteral("Label5"), judul_tagihan("Tagihan Anggota Per Sektor (Total Sub Sektor)",
                                                                        " - (Pembulatan)", p));
                     nama_sektor(l, p, "Label15");
                 },
                 sektor_genap});

    // Adds one position list. `per_sektor` drives the condition, the binding and the header line
    // together, so they cannot disagree. The rounding mask is left at 0, so these lists ignore the
    // rounding answer. The lambda refers to locals and is used only within this function, while
    // the `pasang` it stores copies what it needs.
    const auto posisi = [&](const char* nama, const char* caption, bool pinjaman, bool per_sektor) {
        const QString sql = QString::fromLatin1(pinjaman ? kSqlPosisiPinjaman : kSqlSimpanan).arg(per_sektor ? kSektor : QString());
        d.push_back({QString::fromLatin1(nama), bentuk_posisi(caption, pinjaman, per_sektor),
                     {sql, pinjaman ? 7 : 4, per_sektor},
                     [per_sektor, nama_sektor](Layout& l, const Parameter& p) {
                         if (per_sektor) nama_sektor(l, p, "Label25");
                     },
                     per_sektor ? sektor : Parameter{}});
    };
    posisi("LapKeuAng", "Laporan Posisi Simpanan Anggota", false, false);
    posisi("LapKeuAngSek", "Laporan Posisi Simpanan Anggota Per Sektor", false, true);
    posisi("LapKeuAng1", "Laporan Posisi Pinjaman dan Kewajiban Anggota", true, false);
    posisi("LapKeuAng1Sek", "Laporan Posisi Pinjaman Anggota per Sektor", true, true);
    return d;
}

}  // namespace

// The registered functions keep copies of the look and the source, because the list from
// `daftar_semua` is gone once the loop ends. `baca` must therefore be filled before `isi` is
// copied.
void daftar_laporan_keuangan_anggota() {
    using namespace ledger::report;
    for (DaftarAnggota& d : daftar_semua()) {
        // Only the cells the layout prints come back.
        d.isi.baca.clear();
        // Derived from the columns, so a column added to a look is read back without a second list
        // to maintain.
        for (const Kolom& k : d.bentuk.kolom) d.isi.baca << k.field;
        // The group column may not be printed as a column, as with T3 in `TagihanAngSubSek`, yet
        // the group header needs its value.
        if (!d.bentuk.grup.isEmpty() && !d.isi.baca.contains(d.bentuk.grup)) d.isi.baca << d.bentuk.grup;
        daftar_laporan({d.nama, [b = d.bentuk] { return layout_keuangan(b); },
                        [isi = d.isi](db::Connection& conn, const Parameter& p) { return tulis_baca(conn, isi, p); },
                        [pasang = d.pasang](Layout& l, db::Connection& conn, const Parameter& p) {
                            pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
                            pasang(l, p);
                        },
                        d.contoh});
    }
}

// Its row e2 in the code table sets no question, so the answer used is whatever `k.pembulatan`
// already holds.
std::optional<ledger::report::Laporan> tampil_tagihan_anggota(Konteks& k) {
    return bangun_laporan(k, "TagihanAng", {{QLatin1String(kQuestion), k.pembulatan}});
}

// Covers every active member, so no sector is passed; the sector variant is reached through the
// form of row e16.
std::optional<ledger::report::Laporan> tampil_posisi_simpanan(Konteks& k) { return bangun_laporan(k, "LapKeuAng", {}); }

// The loan counterpart, likewise without parameters; row e17 leads to the list for one sector.
std::optional<ledger::report::Laporan> tampil_posisi_pinjaman(Konteks& k) { return bangun_laporan(k, "LapKeuAng1", {}); }

}  // namespace reports
