/*
 * Turns member rows into the twenty cells of the current user's scratch rows and lays a report
 * over them. A Sumber joins one query to the lambda that shapes its rows, and tulis replaces the
 * user's old rows with the new ones. From there two paths part: isi reads the rows back whole for
 * the registry entries, while buat_terisi streams them into the layout inside a transaction and
 * reports progress. The SHU prints of one sector leave rows and layout to the shu functions.
 * daftar_laporan_anggota has to run first, because buat_terisi looks its layouts up by name.
 */
#include "reports/daftar_anggota.h"

#include "core/format.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/daftar_register.h"
#include "reports/laporan7.h"
#include "shu/cetak_shu.h"

namespace reports {

namespace {

const QString kDaftarAng = QStringLiteral("DaftarAng");
const QString kAnggota3 = QStringLiteral("Anggota3");
const QString kJasaPinjam = QStringLiteral("JasaPinjam");

// The cells every member list writes, in the order its rows give them:
// T1..T10, n1..n5, c1..c5.
const QStringList& kolom_anggota() {
    // Built once and shared by later calls. Positions matter, because a Sumber gives its cells
    // without names: index 0 to 9 is T1 to T10, 10 to 14 is n1 to n5 and 15 to 19 is c1 to c5, so
    // a row holds exactly twenty values.
    static const QStringList k = [] {
        QStringList s;
        for (const auto& [awal, akhir] : {std::pair{"T", 10}, std::pair{"n", 5}, std::pair{"c", 5}})
            for (int i = 1; i <= akhir; ++i) s << QString::fromLatin1(awal) + QString::number(i);
        return s;
    }();
    return k;
}

// The bar moves in steps, so a long list spends its time on the rows.
void maju(const Langkah& langkah, int n, int total) {
    // An empty langkah is skipped, so callers without a bar pass {}. With 600 rows the calls come
    // at 256, 512 and 600; the second test lets the bar end full when the total is no multiple of
    // 256.
    if (langkah && (n % 256 == 0 || n == total)) langkah(n, total);
}

// One list: its source, its arguments and how a source row becomes the
// user's row (`baris(q, n)`, n from 1).
struct Sumber {
    // Held by reference, so the text has to outlive the Sumber; the sources below pass file-level
    // constants. `arg` fills its placeholders in order.
    const QString& sql;
    QVariantList arg;
    std::function<QVariantList(db::Query&, int)> baris;
};

// Writes the user's rows from the source.
void tulis(db::Connection& conn, const Sumber& s, const Langkah& langkah) {
    using namespace ledger::report;
    TempReport t(conn, kolom_anggota());
    // The user's old rows go before the new ones come; otherwise a second run would add its rows
    // to those of the first.
    t.kosongkan();
    // Counts the list's own query as a subquery with the same arguments, so the total follows the
    // same filter as the loop. It is needed before the first row, for the bar.
    const int total = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) x").arg(s.sql), s.arg).toInt();
    db::Query q = conn.query(s.sql, s.arg);
    int n = 0;
    while (q.next()) {
        // Raised before the row is shaped, so running numbers start at 1 and the last step has n
        // equal to total.
        ++n;
        t.tambah(s.baris(q, n));
        maju(langkah, n, total);
    }
}

// Writes the user's rows and reads them back in the order written.
ledger::report::Data isi(db::Connection& conn, const Sumber& s, const Langkah& langkah) {
    using namespace ledger::report;
    tulis(conn, s, langkah);
    // Read back over all twenty columns, whatever the layout shows, and held whole; buat_terisi is
    // the way that streams.
    return TempReport(conn, kolom_anggota()).baca();
}

const QString kSumberDaftar = QStringLiteral(
    "SELECT NoAng, nama, tgl_registrasi, sektor, telp FROM anggota WHERE status2 = 'a' ORDER BY NoAng");
// sumber_keuangan reads these columns by index, so their order is part of the code: 0 to 2
// identify the member, 3 to 6 become text, 7 to 10 are added into one figure and 11 to 19 are
// copied. A column put in the middle shifts the rest.
const QString kSumberKeuangan = QStringLiteral(
    "SELECT NoAng, nama, sektor, totpin, kewajiban, shusim, shupin, potlain, potlain2, potlain3, simpLain, Simpanan, "
    "simWajib, SimPokok, totsimp, pinjaman, PinjBarang, angsbrg, setwajib, angspinj "
    "FROM anggota WHERE status2 = 'a' AND sektor = ? ORDER BY NoAng");
const QString kSumberJasa =
    QStringLiteral("SELECT NoAng, nama, sektor, shupin FROM anggota WHERE status2 = 'a' ORDER BY NoAng");

// The date of entry is written as stored; the list's field shows it "14-Mar-24".
Sumber sumber_daftar() {
    // The cells leave the source's order: column 3 (sector) goes to T3, 4 (telephone) to T4 and 2
    // (date of entry) to T5, where the layout's "Tgl Masuk" column looks for it.
    return {kSumberDaftar, {}, [](db::Query& q, int n) -> QVariantList {
                const QString kosong;
                return {q.value(0), q.value(1), q.value(3), q.value(4), q.value(2), kosong, kosong, kosong, kosong, kosong,
                        n,          0,          0,          0,          0,          0,      0,      0,      0,      0};
            }};
}

Sumber sumber_keuangan(const QString& sektor) {
    return {kSumberKeuangan, {sektor}, [](db::Query& q, int) -> QVariantList {
                // Adds in whole cents, so binary fractions do not pile up: 0.10 and 0.20 add as 10
                // and 20 and come back as 0.30.
                const auto jumlah = [](std::initializer_list<double> xs) {
                    qint64 s = 0;
                    for (double x : xs) s += core::sen(x);
                    return core::dari_sen(s);
                };
                const QString kosong;
                // A run that never filled a column leaves it empty: it counts as 0.
                const auto x = [&q](int i) { return q.value(i).toDouble(); };
                QVariantList b = {q.value(0), q.value(1), q.value(2)};
                for (int i = 3; i <= 6; ++i) b << core::standar(x(i));  // totpin, kewajiban, shusim, shupin
                // T8 is added from the numbers, not from the formatted T6 and T7. The two empty
                // cells are T9 and T10; without them the figures that follow would land in text
                // columns.
                b << core::standar(jumlah({x(6), x(5)})) << kosong << kosong;
                b << jumlah({x(7), x(8), x(9), x(10)});  // the three other deductions and the other savings
                // Source columns 11 to 14 land in n2 to n5 and 15 to 19 in c1 to c5, which
                // completes the twenty cells.
                for (int i = 11; i <= 19; ++i) b << x(i);
                return b;
            }};
}

Sumber sumber_jasa() {
    return {kSumberJasa, {}, [](db::Query& q, int n) -> QVariantList {
                const QString kosong;
                // The share goes to n2, and n3 stays 0; layout_JasaPinjam shows n3 before n2, so
                // the order on paper is not the order of the cells.
                return {q.value(0), q.value(1), q.value(2), kosong, kosong, kosong, kosong, kosong, kosong, kosong,
                        n,          q.value(3).toDouble(), 0, 0, 0, 0, 0, 0, 0, 0};
            }};
}

// The registered layout over the rows the source writes, in one transaction:
// the rows read back are only the cells the layout shows, laid out as they
// are read and let go, never held whole.
ledger::report::Laporan buat_terisi(db::Connection& conn, const QString& nama, const ledger::report::Parameter& p,
                                    const Sumber& s, const Langkah& langkah) {
    using namespace ledger::report;
    // Covers the writing, the reading back and the page layout; an exception before the commit
    // leaves none of it stored.
    db::Transaction tx(conn);
    // A local copy, so the reader put in below serves this run and leaves the registered entry as
    // it is.
    EntriLaporan e = laporan_terdaftar(nama);
    tulis(conn, s, langkah);
    db::Query rows = TempReport(conn, e.layout().kolom_terpakai()).query();
    // Hands the open query over by moving it, so it can be called once per run. It refers to the
    // local `rows`, and `e` must not be used after this function returns.
    e.baca = [&rows](db::Connection&, const Parameter&) { return std::move(rows); };
    Laporan lap = buat_laporan(e, conn, p);
    // Asks for the pages now and drops the result: the rows have to be read while the query and
    // the transaction are still open.
    lap.halaman();
    tx.commit();
    return lap;
}

// An SHU print of one sector, in one transaction.
ledger::report::Laporan shu_sektor(db::Connection& conn, shu::CetakSHU jenis, const QString& sektor,
                                   const Langkah& langkah) {
    using namespace ledger::report;
    // A null sector would mean every sector to the print.
    const QString s = sektor.isNull() ? QStringLiteral("") : sektor;
    // The rows are written and read under the same sector `s`; giving the two calls different
    // values would lay the print over a choice it was not filled for.
    db::Transaction tx(conn);
    shu::isi_cetak_shu(conn, jenis, langkah, s);
    Laporan lap = shu::laporan_cetak_shu(conn, jenis, s);
    tx.commit();
    return lap;
}

// The sector as chosen; an empty list gives an empty sector, never "every sector".
QString sektor_pilihan(const ledger::report::Parameter& p) {
    const QString s = p.value(QLatin1String(kPilihan)).toString();
    return s.isNull() ? QStringLiteral("") : s;
}

// A summed number column: the format makes it right-aligned and the last argument adds its total
// at the report's foot.
ledger::report::Kolom kolom_angka(const char* judul, const char* field, int lebar) {
    using namespace ledger::report;
    return kolom_register(judul, field, lebar, QString::fromLatin1(kFormatBulat), true);
}

// One caption, its colon and its value on a line of the slip.
void baris_slip(ledger::report::Bagian& b, int x, int y, const char* judul, const char* field,
                const QString& format = {}) {
    using namespace ledger::report;
    // The control names come from the field: T4 gives lblT4, lblTitikT4 and txtT4. A field should
    // therefore stand once per layout, and layout_Anggota3 finds its totals again by these names.
    const QString f = QString::fromLatin1(field);
    b.label(QStringLiteral("lbl") + f, {x, y, 1800, 225}, QString::fromLatin1(judul));
    b.label(QStringLiteral("lblTitik") + f, {x + 1810, y, 100, 225}, QStringLiteral(":"));
    b.field(QStringLiteral("txt") + f, f, {x + 1920, y, 1250, 225}, format, format.isEmpty() ? Rata::Kiri : Rata::Kanan);
}

}  // namespace

// Both lists are the register lists' layout with the print date under the title.
static ledger::report::Layout layout_daftar_anggota(const QString& nama, const QString& judul,
                                                    std::vector<ledger::report::Kolom> kolom, bool tanda_tangan) {
    // Filled by position. The empty members are the query, its arguments and the total's caption:
    // the rows come from the scratch table, not from the Register.
    return layout_register({nama, judul, judul, {}, {}, std::move(kolom), {}, tanda_tangan,
                            QStringLiteral("Cetak Per tanggal :")});
}

ledger::report::Layout layout_DaftarAng() {
    using namespace ledger::report;
    Kolom masuk = kolom_register("Tgl Masuk", "T5", 1100, QString::fromLatin1(kFormatTanggalBulan));
    // kolom_register right-aligns a column that has a format; the date is set back to the left
    // like the text beside it.
    masuk.rata = Rata::Kiri;
    return layout_daftar_anggota(kDaftarAng, QStringLiteral("Daftar Anggota"),
                                 {kolom_register("No", "n1", 500), kolom_register("No. Anggota", "T1", 1200),
                                  kolom_register("Nama", "T2", 3000), kolom_register("Sektor", "T3", 1500),
                                  kolom_register("Telp", "T4", 1500), masuk},
                                 false);
}

ledger::report::Layout layout_JasaPinjam() {
    return layout_daftar_anggota(kJasaPinjam, QStringLiteral("SHU Jasa Pinjam"),
                                 {kolom_register("No", "n1", 500), kolom_register("No. Anggota", "T1", 1200),
                                  kolom_register("Nama", "T2", 2800), kolom_register("Sektor", "T3", 1500),
                                  kolom_angka("Angsuran Jasa", "n3", 1500), kolom_angka("SHU ", "n2", 1600)},
                                 true);
}

// Builds the slip in three parts: the page header with the sector, one detail block per member and
// a report footer with four sums. The names Label2, Label25 and Image1 are filled in later by the
// hook in daftar_laporan_anggota, so they have to stay the same in both places.
ledger::report::Layout layout_Anggota3() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Slip Data Keuangan Anggota"));
    const int kanan = l.lebar_isi();
    // The common header with the sector in place of the report's name.
    const int y = tambah_kepala_umum(l, {}, QStringLiteral("Label2"), QStringLiteral("Label25"));
    // The common header was given no title, so its title control is free for this caption; the
    // sector itself goes into Label25 beside it.
    l.set_teks(QStringLiteral("lblNamaLaporan"), QStringLiteral("Sektor :"));
    Bagian& ph = l.kepala_halaman();
    ph.garis(QStringLiteral("Line1"), {0, y - 100, kanan, 0});
    ph.setTinggi(y);

    const QString bulat = QString::fromLatin1(kFormatBulat);
    Bagian& d = l.detail();
    // The logo shows when the cooperative has one; its square stays either way.
    d.gambar(QStringLiteral("Image1"), {0, 0, 1080, 1080}, {}).tampil = false;
    d.label(QStringLiteral("lblJudul"), {1300, 0, 4200, 285}, QStringLiteral("Slip Data Keuangan Anggota")).bold().font(11);
    baris_slip(d, 1300, 360, "No.Anggota", "T1");
    baris_slip(d, 1300, 600, "Nama", "T2");
    baris_slip(d, 1300, 840, "Sektor", "T3");
    // A line of baris_slip is 1920 + 1250 = 3170 wide, so this column ends exactly at the right
    // edge.
    const int kiri = kanan - 3170;
    d.label(QStringLiteral("lblTanggal"), {kiri, 0, 1800, 225}, QStringLiteral("Cetak Per tanggal"));
    d.label(QStringLiteral("lblTitikTanggal"), {kiri + 1810, 0, 100, 225}, QStringLiteral(":"));
    d.label(QStringLiteral("lblTglCetak"), {kiri + 1920, 0, 1250, 225}, QStringLiteral("%d"), Rata::Kanan);
    baris_slip(d, kiri, 360, "SHU Simpanan", "T6");
    baris_slip(d, kiri, 600, "SHU Pinjaman", "T7");
    baris_slip(d, kiri, 840, "Total SHU", "T8");

    // The blocks start below the logo square, which ends at 1080. They stand 3330 apart and a line
    // takes 3170, which leaves a gap of 160.
    const int y_blok = 1200, x_blok[] = {0, 3330, 6660};
    d.label(QStringLiteral("lblSimpanan"), {x_blok[0], y_blok, 3100, 225}, QStringLiteral("Data Simpanan :")).bold();
    d.label(QStringLiteral("lblPinjaman"), {x_blok[1], y_blok, 3100, 225}, QStringLiteral("Data Pinjaman :")).bold();
    d.label(QStringLiteral("lblKewajiban"), {x_blok[2], y_blok, 3100, 225}, QStringLiteral("Kewajiban Per Periode :"))
        .bold();
    // The order inside a block is the order of its lines. `angka` false marks fields that hold
    // finished text and must get no number format.
    const struct {
        int blok;
        const char *judul, *field;
        bool angka;
    } isi[] = {{0, "Simp Wajib", "n3", true},     {0, "Simp Pokok", "n4", true},
               {0, "Simpanan Lain", "n2", true},  {0, "Total Simpanan", "n5", true},
               {1, "Sisa Pinjaman", "c1", true},  {1, "Sisa Pinjaman Barang", "c2", true},
               {1, "Total Pinjaman", "T4", false}, {2, "Angs Pinj", "c5", true},
               {2, "Ang Pj Brg", "c3", true},     {2, "Sp Wajib", "c4", true},
               {2, "Pot Lain", "n1", true},       {2, "Total", "T5", false}};
    int baris[3] = {0, 0, 0};
    for (const auto& b : isi) {
        const int yy = y_blok + 260 * ++baris[b.blok];
        // The two totals are text already written "#,##0.00": they print as written.
        baris_slip(d, x_blok[b.blok], yy, b.judul, b.field, b.angka ? bulat : QString());
        // Without a format baris_slip aligns left, so the two text totals are moved right, under
        // the numbers.
        if (!b.angka) l.kontrol(QStringLiteral("txt") + QString::fromLatin1(b.field)).rata = Rata::Kanan;
    }
    // Comes to 2820. The longest block has five lines and ends at 2725; a sixth would run from
    // 2760 to 2985 across the rule, so the factor has to grow with the blocks.
    const int bawah = y_blok + 260 * 6 + 60;
    d.garis(QStringLiteral("Line2"), {0, bawah, kanan, 0});
    d.setTinggi(bawah + 120);

    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("lblTotal"), {0, 60, 1200, 225}, QStringLiteral("Total  :")).bold();
    const char* jumlah[] = {"n2", "n3", "n4", "n5"};
    // Sums the savings n2 to n5 over the members printed, in cells 2150 apart; the last one starts
    // at 7750.
    for (int i = 0; i < 4; ++i)
        rf.jumlah(QStringLiteral("Function%1").arg(i + 1), QString::fromLatin1(jumlah[i]),
                  {1300 + 2150 * i, 60, 2000, 225}, bulat)
            .bold();
    rf.setTinggi(400);
    l.kaki_halaman().setTinggi(100);
    return l;
}

ledger::report::Laporan laporan_daftar_anggota(db::Connection& conn, const Langkah& langkah) {
    return buat_terisi(conn, kDaftarAng, {}, sumber_daftar(), langkah);
}

ledger::report::Laporan laporan_keuangan_anggota(db::Connection& conn, const QString& sektor, const Langkah& langkah) {
    // The sector goes in twice: as the parameter that the hook prints in the header and as the
    // argument that picks the members. Both have to be the same value.
    return buat_terisi(conn, kAnggota3, {{QLatin1String(kPilihan), sektor}}, sumber_keuangan(sektor), langkah);
}

ledger::report::Laporan laporan_shu_jasa_pinjam(db::Connection& conn, const Langkah& langkah) {
    return buat_terisi(conn, kJasaPinjam, {}, sumber_jasa(), langkah);
}

ledger::report::Laporan laporan_shu_simpanan_sektor(db::Connection& conn, const QString& sektor,
                                                    const Langkah& langkah) {
    return shu_sektor(conn, shu::CetakSHU::Simpanan, sektor, langkah);
}

ledger::report::Laporan laporan_bagi_shu_sektor(db::Connection& conn, const QString& sektor, const Langkah& langkah) {
    return shu_sektor(conn, shu::CetakSHU::Anggota, sektor, langkah);
}

void daftar_laporan_anggota() {
    using namespace ledger::report;
    const auto nama = [](Layout& l, db::Connection& conn, const Parameter&) { pasang_nama_koperasi(l, conn); };
    // Registry entries fill the scratch rows through isi without a bar; the laporan_ functions
    // reuse these layouts and hooks with their own reader.
    daftar_laporan({kDaftarAng, layout_DaftarAng,
                    [](db::Connection& conn, const Parameter&) { return isi(conn, sumber_daftar(), {}); }, nama, {}});
    daftar_laporan({kJasaPinjam, layout_JasaPinjam,
                    [](db::Connection& conn, const Parameter&) { return isi(conn, sumber_jasa(), {}); }, nama, {}});
    daftar_laporan({kAnggota3, layout_Anggota3,
                    [](db::Connection& conn, const Parameter& p) { return isi(conn, sumber_keuangan(sektor_pilihan(p)), {}); },
                    [](Layout& l, db::Connection& conn, const Parameter& p) {
                        // The hook runs on a layout already built and finds the name and the logo
                        // by the control names set in layout_Anggota3.
                        Kop kop;
                        kop.nama = QStringLiteral("Label2");
                        kop.logo = QStringLiteral("Image1");
                        pasang_kop(l, conn, kop);
                        l.set_teks(QStringLiteral("Label25"), sektor_pilihan(p));
                    },
                    {{QLatin1String(kPilihan), QStringLiteral("GURU")}}});

    // Besides its registry entry, Anggota3 gets a builder that passes the progress on. SHUPinjam
    // and BagiSHU get a builder here and no entry.
    daftar_pembuat_laporan7(kAnggota3, [](db::Connection& conn, const Parameter& p, const Langkah& langkah) {
        return laporan_keuangan_anggota(conn, sektor_pilihan(p), langkah);
    });
    daftar_pembuat_laporan7(QStringLiteral("SHUPinjam"), [](db::Connection& conn, const Parameter& p, const Langkah& langkah) {
        return laporan_shu_simpanan_sektor(conn, sektor_pilihan(p), langkah);
    });
    daftar_pembuat_laporan7(QStringLiteral("BagiSHU"), [](db::Connection& conn, const Parameter& p, const Langkah& langkah) {
        return laporan_bagi_shu_sektor(conn, sektor_pilihan(p), langkah);
    });
}

std::optional<ledger::report::Laporan> tampil_daftar_anggota(Konteks& k) {
    return laporan_daftar_anggota(k.conn, k.langkah);
}
std::optional<ledger::report::Laporan> tampil_shu_jasa_pinjam(Konteks& k) {
    return laporan_shu_jasa_pinjam(k.conn, k.langkah);
}

}  // namespace reports
