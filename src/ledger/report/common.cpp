/*
 * Holds what the ledger reports share: running a report's database work, keeping its rows in
 * temp_report, and drawing the common headings, page numbers and signatures. jalankan_laporan
 * wraps the work in one transaction and turns failures into messages. TempReport writes and reads
 * rows under the signed-in user's id, so users share the table without seeing each other's rows.
 * Layout work has two stages tied together by label names: the tambah functions place the
 * controls, then the pasang functions look them up by name and fill them, so placing has to come
 * first.
 */
#include "ledger/report/common.h"

#include "core/database.h"
#include "core/error.h"
#include "core/perusahaan.h"
#include "core/session.h"
#include "db/connection.h"
#include "db/schema.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>
#include <utility>

namespace ledger::report {

namespace {

// The cells of temp_report, in table order.
const QStringList& sel_temp_report() {
    // Built once on first use: T1 to T15, n1 to n16 and c1 to c5, 36 names in all. The table
    // definition and the column check both use this list, so a cell added here is known to both.
    static const QStringList cells = [] {
        QStringList c;
        for (int i = 1; i <= 15; ++i) c << QStringLiteral("T%1").arg(i);
        for (int i = 1; i <= 16; ++i) c << QStringLiteral("n%1").arg(i);
        for (int i = 1; i <= 5; ++i) c << QStringLiteral("c%1").arg(i);
        return c;
    }();
    return cells;
}

// Column names reach SQL text, so only the table's own cells pass.
QString sel_sah(const QString& nama) {
    // Case is ignored, but the table's own spelling is returned, so "t3" becomes "T3" and the
    // caller's text never enters the SQL.
    for (const QString& c : sel_temp_report())
        if (c.compare(nama, Qt::CaseInsensitive) == 0) return c;
    throw std::logic_error("temp_report has no cell " + nama.toStdString());
}

// When several people hold the same post, the one with the lowest id is taken.
QString nama_pengurus(db::Connection& conn, const char* jabatan) {
    return conn
        .scalar(QStringLiteral("SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"),
                {QString::fromLatin1(jabatan)})
        .toString();
}

QString dalam_kurung(const QString& nama) { return QStringLiteral("( ") + nama + QStringLiteral(" )"); }

}  // namespace

void daftar_temp_report(db::Schema& schema) {
    db::Table t{QStringLiteral("temp_report"), {{QStringLiteral("user_id"), db::Type::Key}},
                {{QStringLiteral("temp_report_user_id"), {QStringLiteral("user_id")}}}};
    // The first letter decides the type: T cells hold text, while n and c cells hold real numbers.
    for (const QString& c : sel_temp_report())
        t.columns.push_back({c, c.startsWith(QLatin1Char('T')) ? db::Type::Text : db::Type::Real});
    schema.add(std::move(t));
}

namespace {
// Points at the failure text of the report now running, or is null between reports. It does not
// own the string, which has to outlive the run.
const QString* g_teks_gagal = nullptr;
}  // namespace

QString teks_gagal_berjalan() {
    return g_teks_gagal ? *g_teks_gagal : QString::fromLatin1(kGagal4);
}

// Returns true only after the commit. A UserError shows its own message, any other standard
// exception shows teks_gagal, and both return false. Exceptions of other types pass through to the
// caller.
bool jalankan_laporan(const QString& teks_gagal, const std::function<void(db::Connection&)>& kerja) {
    // Saves the previous pointer and restores it on every way out, so a report started inside
    // another gives the outer one its text back. It stands outside the try block so that the text
    // is still in force while a handler shows its message.
    struct Berjalan {
        const QString* lalu;
        explicit Berjalan(const QString& t) : lalu(std::exchange(g_teks_gagal, &t)) {}
        ~Berjalan() { g_teks_gagal = lalu; }
    } berjalan(teks_gagal);
    try {
        db::Connection& conn = core::db();
        // Declared inside the try block, so the transaction object is gone before a handler opens
        // a message and does not stay alive while the user reads it.
        db::Transaction tx(conn);
        kerja(conn);
        tx.commit();
        return true;
    } catch (const core::UserError& e) {
        e.tampilkan();
    } catch (const std::exception&) {
        ui::prompter().message(teks_gagal);
    }
    return false;
}

qint64 jumlah_temp_report(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = ?"), {core::sesi().user_id})
        .toLongLong();
}

TempReport::TempReport(db::Connection& conn, const QStringList& kolom) : conn_(conn) {
    // Names are checked before they are joined into SQL, and an unknown one throws here, before
    // any row is written.
    for (const QString& k : kolom) kolom_ << sel_sah(k);
    // One placeholder stands for the user and one for each column: for T1 and n1 the text ends in
    // "(user_id, T1, n1) VALUES (?, ?, ?)". At least one column is needed for valid SQL.
    insert_ = QStringLiteral("INSERT INTO temp_report (user_id, %1) VALUES (?%2)")
                  .arg(kolom_.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(int(kolom_.size())));
}

// Clears every row of this user, whichever report wrote it, so two reports of one user cannot keep
// rows here side by side.
void TempReport::kosongkan() {
    conn_.execute(QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {core::sesi().user_id});
}

void TempReport::tambah(const QVariantList& nilai) {
    // Values are matched to columns by position alone, so a wrong count is refused before anything
    // is sent.
    if (nilai.size() != kolom_.size()) throw std::logic_error("temp_report row has the wrong number of cells");
    QVariantList params;
    params.reserve(nilai.size() + 1);
    // The user id goes first to meet the first placeholder; the list after it is appended value by
    // value, not as one nested value.
    params << core::sesi().user_id << nilai;
    conn_.send(insert_, params);
}

db::Query TempReport::query(const QStringList& urut) const {
    QStringList order;
    for (const QString& u : urut) order << sel_sah(u);
    // id settles ties, so rows with equal sort cells come out in a fixed order; sorting by T2
    // gives "ORDER BY T2, id". With no sort cells, id alone decides.
    order << QStringLiteral("id");
    return conn_.query(QStringLiteral("SELECT %1 FROM temp_report WHERE user_id = ? ORDER BY %2")
                           .arg(kolom_.join(QStringLiteral(", ")), order.join(QStringLiteral(", "))),
                       {core::sesi().user_id});
}

Data TempReport::baca(const QStringList& urut) const {
    // The count uses the same user filter as the query, so it fits the result as long as no rows
    // are added or removed in between.
    const qint64 n = jumlah_temp_report(conn_);
    db::Query q = query(urut);
    return Data::dari_query(q, size_t(n));
}

int tambah_kepala_umum(Layout& l, const QString& nama_laporan, const QString& label_nama,
                       const QString& label_laporan) {
    Bagian& b = l.kepala_halaman();
    // The value labels take the width less 3800 to leave room for the page number at the right:
    // with a width of 10000 they are 6200 wide and end at 7856.
    const int kanan = l.lebar_isi();
    b.label(QStringLiteral("lblNama"), {72, 144, 1500, 225}, QStringLiteral("Nama :"));
    b.label(label_nama, {1656, 144, kanan - 3800, 225});
    b.label(QStringLiteral("lblNamaLaporan"), {72, 432, 1500, 225}, QStringLiteral("Nama Laporan :"));
    b.label(label_laporan, {1656, 432, kanan - 3800, 225}, nama_laporan);
    tambah_halaman_kanan(b, kanan, {{"lblHalaman", "lblHal", "lblDari", "lblJmlHal"}});
    // The second row ends at 432 + 225 = 657, so content placed from 720 on clears it.
    return 720;
}

void pasang_nama_koperasi(Layout& l, db::Connection& conn, const QString& label) {
    Kop kop;
    kop.nama = label;
    pasang_kop(l, conn, kop);
}

// Places only the controls whose names are given; an empty name leaves its place blank and moves
// nothing else. The result is always 1080, the height of the logo square, which also covers the
// last text row ending at 735 + 225 = 960.
int tambah_kop(Bagian& band, const Kop& kop) {
    // Positions kept free of the logo's square, whether or not it shows.
    const int x = 1300, w = 5500;
    // The logo starts hidden, and pasang_kop shows it once an image has been loaded.
    if (!kop.logo.isEmpty()) band.gambar(kop.logo, {0, 0, 1080, 1080}, {}).tampil = false;
    if (!kop.nama.isEmpty()) band.label(kop.nama, {x, 0, w, 285}).bold().font(11);
    if (!kop.badan_hukum.isEmpty()) band.label(kop.badan_hukum, {x, 285, w, 225});
    if (!kop.alamat.isEmpty()) band.label(kop.alamat, {x, 510, w, 225});
    if (!kop.label_telepon.isEmpty()) band.label(kop.label_telepon, {x, 735, 1100, 225}, QStringLiteral("Phone / Fax :"));
    if (!kop.telepon.isEmpty()) band.label(kop.telepon, {x + 1100, 735, w - 1100, 225});
    return 1080;
}

void pasang_kop(Layout& l, db::Connection& conn, const Kop& kop) {
    // Without a company record a default one is used, so the labels are still written and do not
    // keep their design text.
    const core::DataPerusahaan p = core::baca_perusahaan(conn).value_or(core::DataPerusahaan{});
    const auto set = [&](const QString& nama, const QString& teks) {
        if (!nama.isEmpty()) l.set_teks(nama, teks);
    };
    set(kop.nama, p.nama);
    set(kop.badan_hukum, p.email);
    set(kop.alamat, p.alamat);
    set(kop.telepon, p.telepon + QStringLiteral(" / ") + p.fax);
    if (!kop.logo.isEmpty()) {
        Kontrol& g = l.kontrol(kop.logo);
        g.gambar = logo_koperasi();
        g.tampil = !g.gambar.isNull();
    }
}

// Tries the names in order and returns the first image that loads, so a PNG wins over a JPG. An
// unreadable file is logged and the next name tried; if none loads, the null image makes
// pasang_kop keep the logo hidden.
QImage logo_koperasi() {
    const QDir folder(core::folder_program());
    for (const char* nama : {"logo.png", "logo.jpg", "logo.bmp"}) {
        const QString path = folder.filePath(QString::fromLatin1(nama));
        if (!QFileInfo::exists(path)) continue;
        QImage img(path);
        if (!img.isNull()) return img;
        qWarning("the logo %s cannot be read", qPrintable(path));
    }
    return {};
}

namespace {
const std::pair<const char*, const char*> kTandaTangan[] = {
    {"labelsiap", "Disiapkan Oleh"}, {"labelperiksa", "Diperiksa"}, {"labelsetuju", "Disetujui Oleh"}};
}  // namespace

void tambah_tanda_tangan(Bagian& band, int y, int lebar) {
    // Integer division gives three equal columns and leaves any remainder unused at the right:
    // 10000 gives 3333 each, starting at 0, 3333 and 6666.
    const int w = lebar / 3;
    const QString desain = QStringLiteral("(                              )");
    for (int i = 0; i < 3; ++i) {
        const QString nama = QString::fromLatin1(kTandaTangan[i].first);
        band.label(nama, {i * w, y, w, 225}, QString::fromLatin1(kTandaTangan[i].second), Rata::Tengah);
        // The "ttd" suffix is how pasang_tanda_tangan finds these labels; the empty brackets are
        // only the text shown until then.
        band.label(nama + QStringLiteral("ttd"), {i * w, y + 900, w, 225}, desain, Rata::Tengah);
    }
}

void tambah_tanda_tangan(Bagian& band, const TempatTandaTangan& t) {
    // The captions first, then the brackets, as the recaps draw them.
    for (int i = 0; i < 3; ++i)
        band.label(QString::fromLatin1(kTandaTangan[i].first), {t.x[i], t.y, t.lebar[i], t.tinggi},
                   QString::fromLatin1(kTandaTangan[i].second), Rata::Tengah);
    for (int i = 0; i < 3; ++i)
        band.label(QString::fromLatin1(kTandaTangan[i].first) + QStringLiteral("ttd"),
                   {t.x[i], t.y_ttd, t.lebar_ttd[i], t.tinggi}, t.desain, Rata::Tengah);
}

// Draws one line, "Halaman : %p dari %P", as four labels. The names, positions and widths in t
// follow that same order.
void tambah_halaman(Bagian& band, const TempatHalaman& t) {
    const std::pair<const char*, Rata> bagian[] = {
        {"Halaman :", Rata::Kiri}, {"%p", t.rata_hal}, {"dari", t.rata_dari}, {"%P", t.rata_jumlah}};
    for (int i = 0; i < 4; ++i)
        band.label(QString::fromLatin1(t.nama[i]), {t.x[i], t.y, t.lebar[i], t.tinggi},
                   QString::fromLatin1(bagian[i].first), bagian[i].second);
}

void tambah_halaman_kanan(Bagian& band, int kanan, const HalamanKanan& h) {
    // Everything is measured back from the right edge. For kanan = 10000 the page number spans
    // 8707 to 8995, "dari" starts at 8995 and the total runs from 9427 to 9927.
    TempatHalaman t{{kanan - h.x_judul, kanan - 1293, kanan - 1005, kanan - 573}, {h.lebar_judul, 288, 400, 500}, h.y};
    t.rata_dari = Rata::Tengah;
    // The page number is set right and the total left, so both stay close to "dari" however many
    // digits they have.
    t.rata_hal = Rata::Kanan;
    t.rata_jumlah = Rata::Kiri;
    for (int i = 0; i < 4; ++i) t.nama[i] = h.nama[i];
    tambah_halaman(band, t);
}

QString ttd_rekap() { return QLatin1Char('(') + QString(46, QLatin1Char(' ')) + QLatin1Char(')'); }

Bagian& tambah_kaki_rekap(Layout& l, const KakiRekap& k) {
    l.detail().setTinggi(k.detail);
    // A height of zero leaves the page footer as it was.
    if (k.kaki_halaman) l.kaki_halaman().setTinggi(k.kaki_halaman);
    Bagian& rf = l.kaki_laporan();
    rf.setTinggi(k.tinggi);
    rf.garis(QString::fromLatin1(k.nama_garis), k.garis);
    // A null nama_total means a recap without a total label; the returned band lets the caller add
    // more below the line.
    if (k.nama_total) rf.label(QString::fromLatin1(k.nama_total), k.total, QString::fromLatin1(k.teks_total));
    return rf;
}

// Each row becomes three labels, title, colon and value, which share the columns in t and differ
// only in y. A null teks_isi gives an empty value label to be filled later by name.
void tambah_judul_titik(Bagian& band, const TempatJudulTitik& t, std::initializer_list<BarisJudulTitik> baris) {
    for (const BarisJudulTitik& b : baris) {
        band.label(QString::fromLatin1(b.judul), {t.x[0], b.y, t.lebar[0], t.tinggi}, QString::fromLatin1(b.teks));
        band.label(QString::fromLatin1(b.titik), {t.x[1], b.y, t.lebar[1], t.tinggi}, QStringLiteral(":"));
        band.label(QString::fromLatin1(b.isi), {t.x[2], b.y, t.lebar[2], t.tinggi}, b.teks_isi ? QString::fromLatin1(b.teks_isi) : QString());
    }
}

// The preparer is the signed-in user, while the checker and approver are looked up by post. An
// empty name still gets its brackets, as "(  )".
TandaTangan baca_tanda_tangan(db::Connection& conn) {
    return {dalam_kurung(core::sesi().user_name), dalam_kurung(nama_pengurus(conn, "Jurubuku")),
            dalam_kurung(nama_pengurus(conn, "Manager"))};
}

void pasang_tanda_tangan(Layout& l, const TandaTangan& t) {
    l.set_teks(QStringLiteral("labelsiapttd"), t.siap);
    l.set_teks(QStringLiteral("labelperiksattd"), t.periksa);
    l.set_teks(QStringLiteral("labelsetujuttd"), t.setuju);
}

}  // namespace ledger::report
