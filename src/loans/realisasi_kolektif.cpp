/*
 * Pays out approved loans in bulk, from the on-screen candidate list to the journal. The user's
 * temp_report rows carry the work between steps: list rows have c1 = 0, and the set frozen by a
 * recap has c1 = 1 with the kind 'real'. Showing the list fills the first kind, a recap or receipt
 * run stores the ticks in pelanggan.status4 and freezes the ticked loans, and the posting run
 * reads that frozen set back. So a recap has to come before the posting, which looks at the frozen
 * codes and the loans as they stand, not at the ticks.
 */
#include "loans/realisasi_kolektif.h"

#include "core/error.h"
#include "core/helpers.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jalan_run.h"
#include "ledger/jurnal.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ledger/total_akun.h"
#include "loans/angsuran.h"
#include "loans/bukti_angs.h"
#include "loans/gerak_pinjaman.h"
#include "loans/jalan_pinjaman.h"
#include "loans/kartu_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "savings/penabung.h"
#include "ui/tanggal.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <utility>
#include <vector>

namespace loans {

namespace {

// What makes a loan a candidate: a credit limit set, and nothing lent or billed yet. In SQL a null
// `pinjaman` or `totalbunga` fails the `= 0` test, so such a loan is no candidate; baca_calon
// repeats that reading on the C++ side and has to change together with this text.
const QString kSyaratCalon = QStringLiteral("status2 = 'a' AND batas_kredit > 0 AND pinjaman = 0 AND totalbunga = 0");

using KolomRealisasi = ledger::report::KolomKerja<BarisRealisasi>;

// The order here fixes the cell positions of the exported sheet: lembar_realisasi reaches the term
// as column 4, counting from 0, so a column inserted or moved before it must be followed there.
std::vector<KolomRealisasi> kolom_realisasi() {
    KolomRealisasi bunga{QStringLiteral("Bunga"), QStringLiteral("Suku Jasa"), 8.57, nullptr, &BarisRealisasi::bunga};
    bunga.angka = true;
    KolomRealisasi waktu{QStringLiteral("Waktu"), QStringLiteral("Jangka Waktu"), 12.57, nullptr, &BarisRealisasi::waktu};
    waktu.angka = true;
    return {{QStringLiteral("Kode Pinjaman"), QStringLiteral("No. Pinjaman"), 15, &BarisRealisasi::kode, nullptr, true},
            {QStringLiteral("No Anggota"), QStringLiteral("Nomor Anggota"), 15, &BarisRealisasi::kota, nullptr, true},
            {QStringLiteral("Nama"), QStringLiteral("Nama"), 30, &BarisRealisasi::nama},
            bunga,
            waktu,
            {QStringLiteral("Realisasi"), QStringLiteral("Realisasi"), 26.57, nullptr, &BarisRealisasi::realisasi}};
}

// `kolom` is spliced into the statement as text because a column name cannot be a bound value, so
// pass literals from the code and no user input. The set removes what SQL's DISTINCT still keeps
// apart, a null and an empty text, and the sort comes after that merge.
QStringList distinct(db::Connection& conn, const char* kolom) {
    QStringList out;
    QSet<QString> dilihat;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT %1 FROM pelanggan WHERE %2").arg(QLatin1String(kolom), kSyaratCalon));
    while (q.next()) {
        const QString v = q.value(0).toString();  // an empty text and a null are one entry
        if (!dilihat.contains(v)) dilihat.insert(v), out << v;
    }
    out.sort();
    return out;
}

// The tick step, set by set: the ticks the kit marked on the list's rows
// (`c2`) go to those of its loans that are still candidates of the filter; a
// loan that already holds its tick is not written again.
void tulis_centang(db::Connection& conn, const db::Seleksi& s) {
    // The bound values must follow the placeholders from left to right: the new tick, the values
    // of the filter, the tick again for the comparison, then the user and `c2`. The filter's own
    // placeholders sit in the middle because its text is inserted there. The null test is needed
    // since `status4 <> ?` is not true for a null, and a loan never ticked would be passed over.
    const QString sql = QStringLiteral("UPDATE pelanggan SET status4 = ? WHERE %1 AND (status4 IS NULL OR status4 <> ?) "
                                       "AND kode IN (SELECT T1 FROM temp_report WHERE user_id = ? AND c1 = 0 AND c2 = ?)")
                            .arg(s.where());
    // Two passes, one per tick value: rows with c2 = 1 give their loans 'y', rows with c2 = 0 give
    // theirs 'n'. Without the second pass, a tick taken away on screen would stay in the loan and
    // be frozen by the next recap.
    for (const auto& [tanda, c2] : {std::pair{"y", 1.0}, std::pair{"n", 0.0}}) {
        QVariantList nilai{QString::fromLatin1(tanda)};
        nilai << s.nilai() << QString::fromLatin1(tanda) << core::sesi().user_id << c2;
        conn.execute(sql, nilai);
    }
}

// How many of the list's loans the filter no longer finds among the candidates.
qint64 baris_basi(db::Connection& conn, const db::Seleksi& s) {
    // The user comes first here, unlike in tulis_centang, because the filter's text stands after
    // the user's placeholder in this statement.
    QVariantList nilai{core::sesi().user_id};
    nilai << s.nilai();
    return conn
        .scalar(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = ? AND c1 = 0 AND NOT EXISTS "
                               "(SELECT 1 FROM pelanggan WHERE pelanggan.kode = CAST(temp_report.T1 AS citext) AND %1)")
                    .arg(s.where()),
                nilai)
        .toLongLong();
}

// The ticked selection of the filter.
db::Seleksi tercentang(const KriteriaRealisasi& k) {
    // Reads the ticks as stored in the loans, not as shown on screen, so it gives the user's
    // present choice once tulis_centang has run for the same filter.
    return saring_realisasi(k).dan(QStringLiteral("status4 = 'y'"));
}

// The run's kind, which marks its frozen set.
const QString kJenis = QStringLiteral("real");

// These names pair by position with the values that `isi` in pilih hands to `tambah`. The numbers
// differ from the list rows of the same table: here n1 is the term and n2 the rate, while
// tampilkan_realisasi stores the rate in n1 and the term in n2.
const QStringList kKolomBeku{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("n1"),
                             QStringLiteral("n2"), QStringLiteral("n3"), ledger::report::kKolomJenisBeku};

// The recap and the receipts: the ticks stored, the ticked selection frozen
// (T1 code, T2 name, n1 term, n2 rate, n3 plafond), each loan of it handed to
// `baris` with the loan's code, name, sector, method, plafond, term and rate.
PilihRealisasi pilih(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d, bool tolak_basi,
                     QStringList kolom, const std::function<QVariantList(const db::Query&)>& baris) {
    using namespace ledger::report;
    // Two selections of one filter: `daftar` is every candidate, needed to write both 'y' and 'n',
    // and `pilih` is the ticked part, which is frozen and printed. The label is taken from
    // `daftar`, so the tick condition plays no part in it.
    const db::Seleksi daftar = saring_realisasi(k);
    const db::Seleksi pilih = tercentang(k);
    PilihRealisasi r{Data(std::move(kolom)), label_batch(daftar)};
    // The check for stale rows comes before the ticks are written, so a refused recap has changed
    // no tick. With `tolak_basi` false the check is skipped, and a loan that has left the
    // candidates is simply not found by the update or by the selection.
    auto tulis_tanda = [&] {
        if (tolak_basi && baris_basi(conn, daftar) > 0) throw core::UserError(QString::fromLatin1(kGagalRekap), {});
        tulis_centang(conn, daftar);
    };
    // One pass over the query feeds both the frozen set and the report rows, so the paper shows
    // the same loans with the same values as were frozen. The column order of this SELECT is a
    // contract with the `baris` functions of rekap_realisasi and bukti_realisasi, which read by
    // index: 0 code, 1 name, 2 term, 3 rate, 4 plafond, 5 sector, 6 method.
    auto isi = [&](const TambahKerja& tambah) {
        db::Query q = pilih.baca(conn, QStringLiteral("kode, nama, waktu, bunga, batas_kredit, kontak, keterangan"));
        while (q.next()) {
            tambah({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), kJenis});
            r.baris.tambah(baris(q));
        }
    };
    d.rekap_seleksi(conn, tulis_tanda, kKolomBeku, isi, {});
    return r;
}

// The word printed on the receipt for the loan's method. There is no default branch, and a method
// that is not recognised (`Lain`) ends up with the same words as a loan without interest.
QString kata_metode(const QString& keterangan) {
    switch (metode_dari_kode(keterangan)) {
    case Metode::Flat: return QStringLiteral("FLAT");
    case Metode::Efektif: return QStringLiteral("MENURUN");
    case Metode::Anuitas: return QStringLiteral("ANUITAS");
    case Metode::RC: return QStringLiteral("RC");
    case Metode::TanpaBunga:
    case Metode::Lain: break;
    }
    return QStringLiteral("TANPA BUNGA");
}

}  // namespace

// The candidates before any choice of the user: kSyaratCalon plus `Status = 'b'`. Both the list
// and the recap start from here through saring_realisasi, so a condition added here reaches the
// display, the ticks and the frozen set alike, but not baca_calon, which has its own tests.
db::Seleksi dasar_realisasi() {
    db::Seleksi s(QStringLiteral("pelanggan"));
    s.dan(kSyaratCalon + QStringLiteral(" AND Status = 'b'"));
    return s;
}

db::Seleksi saring_realisasi(const KriteriaRealisasi& k) {
    KriteriaBatch b;
    b.sektor = k.sektor;
    b.avalis = k.avalis;
    b.pekerjaan = k.pekerjaan;
    return saring_batch(dasar_realisasi(), b);
}

// Filled by position, so the order of the three queries must match the order of the fields in
// PilihanRealisasi.
PilihanRealisasi pilihan_realisasi(db::Connection& conn) {
    return {distinct(conn, "kontak"), distinct(conn, "nama_sales"), distinct(conn, "propinsi")};
}

DaftarRealisasi::DaftarRealisasi() : DaftarKerja(kolom_realisasi()) {}

DaftarRealisasi DaftarRealisasi::baca(db::Connection& conn) {
    DaftarRealisasi d;
    // The frozen set of the last recap shares the user's rows; it is no part of the list.
    baca_kerja(conn, d, QStringLiteral("T1, T3, T2, n1, n2, n3, c1"), [&](const db::Query& q) {
        // The row's id stands before the columns named above, which puts T1 at index 1 and c1 at
        // index 7. A row with c1 = 1 belongs to the frozen set and is skipped.
        if (q.value(7).toInt() == 1) return;
        BarisRealisasi b;
        // The fields follow the SELECT and not the table: T3 (`kota`) is read before T2 (the
        // name), then n1 as the rate, n2 as the term and n3 as the amount.
        q.baca(0, b.id, b.kode, b.kota, b.nama, b.bunga, b.waktu, b.realisasi);
        d.tambah(std::move(b));
    });
    return d;
}

// Stores the ticks through the same kit call as the recap, but with a filler that adds no row and
// without the refusal for stale rows.
void simpan_centang_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d) {
    using namespace ledger::report;
    const db::Seleksi s = saring_realisasi(k);
    // The kit marks the ticks on the list's rows and stores them; nothing is
    // frozen here.
    d.rekap_seleksi(conn, [&] { tulis_centang(conn, s); }, {QStringLiteral("T1")}, [](const TambahKerja&) {}, {});
}

// Rebuilds the user's list for a filter. The ticks of the list still on screen are stored first,
// because the rows they hang on are about to be replaced, and both steps share one transaction so
// that a failure leaves the old rows and ticks together.
HasilTampil tampilkan_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& tampil) {
    using namespace ledger::report;
    const db::Seleksi s = saring_realisasi(k);
    db::Transaction tx(conn);
    // Another list of the same user may have taken the scratch rows since:
    // the ticks on screen then belong to no row, and the list is built anew.
    const qint64 baris = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = ? AND c1 = 0"),
                                     {core::sesi().user_id})
                             .toLongLong();
    // With 12 rows on screen and 12 in the table the ticks are stored; with 12 on screen and none
    // in the table this step is skipped and the list is built without them.
    if (baris == tampil.size()) simpan_centang_realisasi(conn, k, tampil);
    db::Query q = s.baca(conn, QStringLiteral("kode, nama, kota, bunga, waktu, batas_kredit"));
    // n1 is the rate and n2 the term, as DaftarRealisasi::baca expects them. The closing 0.0 is
    // c1, which marks the row as part of the list and keeps it apart from a frozen set.
    TempReport temp(conn, {"T1", "T2", "T3", "n1", "n2", "n3", "c1"});
    HasilTampil h{0, label_batch(s)};
    while (q.next()) {
        // The old rows are cleared when the first new one arrives. A filter that finds nothing
        // therefore clears nothing and returns a count of 0, which the caller has to look at
        // before reading the list again.
        if (h.baris++ == 0) temp.kosongkan();
        temp.tambah({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), 0.0});
    }
    tx.commit();
    return h;
}

// Refuses when a listed loan is no longer a candidate, since the set frozen here is what
// posting_realisasi will pay out. The column names pair with the values below and are the field
// names that layout_RealKol binds to.
PilihRealisasi rekap_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d) {
    return pilih(conn, k, d, true,
                 {QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("waktu"), QStringLiteral("bunga"),
                  QStringLiteral("batas_kredit")},
                 [](const db::Query& q) { return QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)}; });
}

// One receipt row from plain values, with no database access. When angsuran_realisasi gives no
// result, the three instalment cells stay null, while the interest is still worked out: a plafond
// of 5,000,000 at 1.5 gives 5,000,000 * (1.5 / 100) = 75,000.
QVariantList bukti_pinjaman(const QString& kode, const QString& nama, const QString& sektor, const QString& metode,
                            double batas_kredit, double waktu, double bunga) {
    // The default locale, so the term and the rate are printed with the decimal sign of the
    // application's settings. The 'g' format drops trailing zeros: 10.0 becomes "10".
    const QLocale lokal;
    const std::optional<AngsuranRealisasi> a = angsuran_realisasi(batas_kredit, bunga, waktu);
    auto angka = [&](double AngsuranRealisasi::*f) { return a ? QVariant((*a).*f) : QVariant(); };
    // The words are spelled from the amount after bulatkan_ratusan, whereas the amount cell takes
    // `batas_kredit` as it is, so the two can differ.
    const QString kata = QStringLiteral("# ") +
                         core::terbilang(core::bulat(core::bulatkan_ratusan(batas_kredit)), core::Gaya::Campuran) +
                         QStringLiteral("Rupiah #");
    // T1..T8, then n1, n3, n4, n5 (kolom_bukti_angs); the interest needs no term.
    return {kode,
            nama,
            sektor,
            kata_metode(metode),
            batas_kredit,
            lokal.toString(waktu, 'g', 12),
            kata,
            lokal.toString(bunga, 'g', 12) + QStringLiteral(" %"),
            angka(&AngsuranRealisasi::dibulatkan),
            angka(&AngsuranRealisasi::pokok),
            batas_kredit * (bunga / 100),
            angka(&AngsuranRealisasi::angsuran)};
}

// Freezes the ticked loans just as the recap does, but passes over stale rows instead of refusing.
// The indexes follow the SELECT in pilih, whose order differs from the parameters of
// bukti_pinjaman.
PilihRealisasi bukti_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d) {
    return pilih(conn, k, d, false, kolom_bukti_angs(), [](const db::Query& q) {
        return bukti_pinjaman(q.value(0).toString(), q.value(1).toString(), q.value(5).toString(),
                              q.value(6).toString(), q.value(4).toDouble(), q.value(2).toDouble(),
                              q.value(3).toDouble());
    });
}

ledger::report::LembarExcel lembar_realisasi(const DaftarRealisasi& d) {
    using namespace ledger::report;
    // The column's type and its cell values have to change together: index 4 is the term in both,
    // by the order in kolom_realisasi.
    LembarExcel l = d.lembar();
    // The term goes as text, like the codes beside it.
    l.kolom[4].jenis = JenisSel::Teks;
    // The C locale keeps the decimal point whatever the user's settings, so 2.25 is written as
    // "2.25" and 10.0 as "10". A null term is left null and does not become "0".
    const QLocale c = QLocale::c();
    for (QVariantList& r : l.baris)
        if (!r[4].isNull()) r[4] = c.toString(r[4].toDouble(), 'g', 12);
    return l;
}

// ---------------------------------------------------------------- RealKol

namespace {

// Finds the labels by name, so Label9 and Label14 of layout_RealKol must keep theirs. The texts
// they are created with are placeholders until this has run.
void pasang_realkol(ledger::report::Layout& l, const QString& uraian, const QDate& tanggal) {
    l.set_teks(QStringLiteral("Label9"), ui::tanggal_panjang(tanggal));
    l.set_teks(QStringLiteral("Label14"), uraian);
}

}  // namespace

// The `field` names of the table must match the columns that rekap_realisasi gives its data, and
// Label9 and Label14 are filled later by pasang_realkol.
ledger::report::Layout layout_RealKol() {
    using namespace ledger::report;
    Layout l(QString::fromLatin1(kCaptionRealisasi));
    l.kepala_laporan().setTinggi(360).label("Label4", {0, 0, 5610, 360}, QStringLiteral("Realisasi Pinjaman")).font(15.75).bold();

    Bagian& ph = l.kepala_halaman();
    // The height comes from the two tallest titles, "Jngk Waktu" and "Suku Jasa": they start at
    // 288 and are 435 high, so they end at 723. The line at 720 closes the header just inside it.
    ph.setTinggi(723);
    ph.label("Label6", {72, 0, 930, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label9", {1080, 0, 1800, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label13", {2952, 0, 1665, 240}, QStringLiteral("Pengelompokan :"));
    ph.label("Label14", {4536, 0, 1590, 240}, QStringLiteral("Label14"));
    tambah_halaman(ph, {{6048, 6768, 7056, 7488}, {795, 375, 360, 375}, 0, 240});
    Bagian& rf = tambah_kaki_rekap(l, {225, 120, 2301, "Line2", {144, 0, 8070, 0}, "Label8", {4824, 72, 570, 285}});

    Tabel t{.y_judul = 336, .y_jumlah = 0, .tinggi_judul = 285, .tinggi_jumlah = 285, .judul_tebal = false};
    t.kolom = {{.judul = QStringLiteral("No. Pinjaman"), .field = QStringLiteral("kode"), .lebar = 1140,
                .nama_judul = QStringLiteral("Label1"), .nama_field = QStringLiteral("Text1"), .x = 144,
                .di_judul = {.lebar = 1155}},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("nama"), .lebar = 1575,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text2"), .x = 1368,
                .di_judul = {.lebar = 1005}},
               {.judul = QStringLiteral("Jngk Waktu"), .field = QStringLiteral("waktu"), .lebar = 360,
                .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label10"), .nama_field = QStringLiteral("Text3"),
                .x = 3456, .di_judul = {.x = 3384, .y = 288, .lebar = 510, .tinggi = 435}, .rata_judul = Rata::Tengah},
               {.judul = QStringLiteral("Suku Jasa"), .field = QStringLiteral("bunga"), .lebar = 435, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label5"), .nama_field = QStringLiteral("Text5"), .x = 3960,
                .di_judul = {.y = 288, .lebar = 510, .tinggi = 435}, .rata_judul = Rata::Tengah},
               {.judul = QStringLiteral("Realisasi"), .field = QStringLiteral("batas_kredit"),
                .format = QString::fromLatin1(kFormatUang), .lebar = 1305, .jumlah = true, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text4"),
                .nama_jumlah = QStringLiteral("Function1"), .x = 6480, .di_judul = {.y = 432, .lebar = 1290},
                .di_jumlah = {.x = 6192, .lebar = 1590}}};
    tambah_tabel(l, t);
    ph.garis("Line1", {144, 720, 8064, 0});
    tambah_tanda_tangan(rf, {{144, 2880, 5616}, {2295, 2310, 2310}, {2310, 2295, 2295}, 864, 1728, 285, ttd_rekap()});
    return l;
}

// Each call builds its own layout and sets the date and the description on the copy held by the
// report, so one report's texts do not reach another.
ledger::report::Laporan laporan_realkol(ledger::report::Data baris, const QString& uraian, const QDate& tanggal) {
    using namespace ledger::report;
    Laporan lap(layout_RealKol(), std::move(baris));
    pasang_realkol(lap.layout(), uraian, tanggal);
    return lap;
}

void daftar_laporan_realkol() {
    using namespace ledger::report;
    // Sample rows in the column order named below: code, name, term, rate, plafond. The half
    // rupiah and the apostrophe exercise the amount format and the text handling; the total comes
    // to 17,500,000.5.
    QVariantList contoh{QVariantList{"P-0007", "Siti Aminah", 10.0, 1.5, 5000000.0},
                        QVariantList{"P-0012", "Budi O'Neil", 24.0, 2.25, 12500000.5}};
    daftar_laporan({QStringLiteral("RealKol"), layout_RealKol,
                    data_baris({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("waktu"),
                                QStringLiteral("bunga"), QStringLiteral("batas_kredit")}),
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang_realkol(l, p.value(QStringLiteral("uraian")).toString(),
                                       p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("uraian"), QStringLiteral("DAGANG - Andi")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

// ---------------------------------------------------------------- the run

namespace {

// One loan of the run, as read under the lock. `pinjaman` is changed in place by the movement,
// while `batas_kredit` and `ke` keep the values from before it.
struct Calon {
    qint64 id = 0;
    QString kode, nama, perkiraan;
    PinjamanTersimpan pinjaman;  // as the disbursement moves it
    double batas_kredit = 0;
    int ke = 0;
};

// The frozen set as the loans hold it now, read in one statement under the
// lock; what made a loan a candidate is asked again here, so that the join
// walks the frozen rows and finds each loan by its code: a loan another
// workstation paid out since the recap is no longer a candidate and drops out.
std::vector<Calon> baca_calon(db::Connection& conn) {
    using namespace ledger::report;
    std::vector<Calon> out;
    // The frozen count is just a size hint; loans skipped below make the result shorter.
    out.reserve(size_t(jumlah_beku(conn, kJenis)));
    db::Query q = conn.query(
        QStringLiteral("SELECT pelanggan.id, pelanggan.kode, pelanggan.nama, pelanggan.perkiraan, "
                       "pelanggan.batas_kredit, %1 FROM temp_report JOIN pelanggan ON pelanggan.kode = "
                       "CAST(temp_report.T1 AS citext) WHERE temp_report.user_id = ? AND temp_report.c1 = 1 AND "
                       "COALESCE(temp_report.T15, '') = ? ORDER BY pelanggan.kode")
            .arg(QLatin1String(kKolomGerak)),
        {core::sesi().user_id, kJenis});
    while (q.next()) {
        const double batas_kredit = q.number(4);
        // The movement's columns start at index 5, after the five named in the SELECT, so a column
        // added before `%1` moves this offset.
        PinjamanTersimpan p = pinjaman_dari(q, 5);
        // An empty outstanding or billed amount is no 0, as the list's selection reads it.
        if (!p.aktif() || !(batas_kredit > 0) || !p.pinjaman || *p.pinjaman != 0 || !p.totalbunga ||
            *p.totalbunga != 0 || !p.belum_transaksi())
            continue;
        p.kode = q.text(1);
        // Taken out before `p` is moved into the list entry below. The braces evaluate from left
        // to right, so `p.kode` is likewise copied before the move.
        const int ke = int(p.ke);
        out.push_back({q.integer(0), p.kode, q.text(2), q.text(3), std::move(p), batas_kredit, ke});
    }
    return out;
}

}  // namespace

// Pays out the frozen set in one run. Within the run's body everything that can refuse (an empty
// set, an amount over the limit, an account that does not resolve) comes before the first card
// line, and the journal is written last from the sums gathered on the way. Loans that have dropped
// out since the recap are not named: `dilewati` stays empty, and `pinjaman` counts those really
// paid.
HasilJasa posting_realisasi(db::Connection& conn, const MasukanJasa& m, const KemajuanJasa& kemajuan) {
    using namespace ledger::report;
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty())
        throw core::UserError(savings::kDataHarusDilengkapi, QStringLiteral("Pesan")).di(QStringLiteral("Command6"));
    HasilJasa h;
    ledger::KerangkaRun f(QStringLiteral("real"), m.tanggal, core::kPesanTakTerduga);
    // Asks whether anything was frozen at all; whether those loans can still be paid out is
    // settled by baca_calon under the lock.
    f.ada = [](db::Connection& c) {
        if (!ada_beku(c, kJenis)) ledger::tak_ada(QString::fromLatin1(kBelumAdaPeminjam));
    };
    f.akun = [&m](ledger::AkunRun& a) { a << m.perkiraan; };
    h.dijalankan = ledger::jalankan_run(
        conn, f,
        [&](ledger::Run& run) {
            std::vector<Calon> calon = baca_calon(conn);
            // The frozen set can exist and still yield nothing, when every loan in it has been
            // paid out or changed since the recap.
            if (calon.empty()) run.tak_ada(QString::fromLatin1(kBelumAdaPeminjam));

            // Each loan's receivable account by the desk's rule, once per
            // product and kind; the journal has a line per key, in the order
            // first met.
            std::vector<QString> kunci(calon.size());
            QHash<QString, ledger::AkunPenghubung> akun;
            ledger::AkunRun akun_jurnal(conn);
            for (size_t i = 0; i < calon.size(); ++i) {
                const Calon& c = calon[i];
                run.batas(QStringLiteral("Plafond ") + c.kode, c.batas_kredit);
                Metode metode = c.pinjaman.metode();
                if (metode != Metode::RC) metode = Metode::Flat;  // every other kind books on 'bkj'
                // The separator keeps product and kind apart: without it, product "A1" of kind 2
                // and product "A" of kind 12 would both give "A12" and share one journal line.
                kunci[i] = c.perkiraan + QChar(0x1f) + QString::number(int(metode));
                if (akun.contains(kunci[i])) continue;
                const std::optional<AkunPiutang> a = akun_piutang(conn, c.perkiraan, metode);
                if (!a) {
                    // The refusal is collected, not thrown, so the remaining loans are still
                    // looked at. The key gets no entry in `akun`, so the journal must not be built
                    // before `periksa` has dealt with the refusals.
                    akun_jurnal.tolak(ledger::kDataTidakDitemukan + QStringLiteral(" : ") +
                                      (metode == Metode::RC ? QStringLiteral("umj") : QStringLiteral("bkj")));
                    continue;
                }
                akun.insert(kunci[i], {a->perkiraan, a->deskripsi});
                akun_jurnal << a->perkiraan;
            }
            // Has to stay ahead of the card lines: after it, `akun` is relied on to hold an
            // account for every key.
            run.periksa(akun_jurnal);

            const int n = int(calon.size());
            KartuRun kartu(run, n, m.tanggal, QStringLiteral("-"), QStringLiteral("REALISASI - AUTO "));
            PenulisPinjaman penulis(conn, QStringLiteral("shu = 0"));
            ledger::TotalPerKunci per_produk;
            for (int i = 0; i < n; ++i) {
                Calon& c = calon[size_t(i)];
                // The plafond lent at once, as the desk's disbursement of it would.
                PinjamanTersimpan& p = c.pinjaman;
                // Copied before the movement, which works on `p` in place; the writer takes the
                // earlier status beside the moved loan.
                const QString status2 = p.status2;
                gerakkan_pinjaman(p, {.tanggal = m.tanggal, .pinjaman = c.batas_kredit, .ke = 1});
                kartu.baris.debet = c.batas_kredit;
                kartu.baris.pokok = c.batas_kredit;
                kartu.baris.ke = c.ke;
                // The balance on the card is the one after the movement, so this call must follow
                // gerakkan_pinjaman.
                kartu.tulis(c.kode, c.nama, *p.pinjaman);
                penulis.tulis(c.id, status2, p);
                // Each amount passes through core::sen before it is summed, so the journal adds up
                // the same rounded figures whatever the grouping.
                per_produk.tambah(kunci[size_t(i)], core::sen(c.batas_kredit));
                run.maju(i + 1, n);
            }

            // The credit line and the journal's total both take this sum of the debit groups,
            // which keeps the journal balanced. Plafonds of 5,000,000 and 12,500,000.5 under two
            // keys give two debit lines and one credit of 17,500,000.5.
            const double total = per_produk.total();
            std::vector<ledger::BarisJurnal> baris;
            // One line for each product and kind, plus the credit line.
            baris.reserve(size_t(per_produk.size()) + 1);
            per_produk.tambah_baris(baris, ledger::Sisi::Debet, [&](const QString& key) { return akun.value(key); });
            baris.push_back({m.perkiraan, m.deskripsi, 0, total});
            run.catat_jurnal(QStringLiteral("Auto"), QStringLiteral("POSTING - REALISASI : ") + m.uraian, total,
                             QStringLiteral("pt"), baris);
            h.pinjaman = n;
            h.total = total;
            h.nomor_jurnal = run.gl();
        },
        kemajuan);
    return h;
}

}  // namespace loans
