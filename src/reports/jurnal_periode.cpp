#include "reports/jurnal_periode.h"

#include "db/connection.h"
#include "ledger/report/common.h"
#include "ui/tanggal.h"

#include <QDate>

namespace reports {

// A date stored with a time of day still belongs to its day, so the end is
// the next day's start.
QVariantList batas_periode(const ledger::report::Parameter& p) {
    const QDate awal = tanggal(p, "dari"), akhir = tanggal(p, "sampai");
    if (!awal.isValid() || !akhir.isValid() || awal > akhir) return {QStringLiteral("1"), QStringLiteral("0")};
    return {awal.toString(Qt::ISODate), akhir.addDays(1).toString(Qt::ISODate)};
}

int kepala_periode(ledger::report::Layout& l, const QString& judul, const QString& label_bank) {
    using namespace ledger::report;
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    const auto kata = [&](const char* nama, const char* teks, int y) {
        ph.label(QString::fromLatin1(nama), {72, y, 1500, 225}, QString::fromLatin1(teks));
    };
    kata("lblNama", "Nama                     :", 144);
    ph.label(QStringLiteral("Label2"), {1656, 144, w - 3800, 225});
    kata("lblNamaLaporan", "Nama Laporan       :", 384);
    ph.label(QStringLiteral("Label3"), {1656, 384, 4000, 225}, judul);
    int y = 624;
    if (!label_bank.isEmpty()) {
        kata("lblNamaBank", "Nama Bank           :", y);
        ph.label(label_bank, {1656, y, w - 3800, 225});
        y += 240;
    }
    kata("lblPeriode", "Periode                  :", y);
    ph.label(QStringLiteral("Label6"), {1656, y, 1100, 225});
    ph.label(QStringLiteral("Label7"), {2800, y, 600, 225}, QStringLiteral("Sampai"));
    ph.label(QStringLiteral("Label8"), {3450, y, 1100, 225});
    tambah_halaman_kanan(ph, w, {{"lblHalaman", "lblHal", "lblDari", "lblJmlHal"}});
    const int y_judul = y + 376;
    ph.garis(QStringLiteral("lnAtas"), {0, y_judul - 60, w, 0});
    ph.garis(QStringLiteral("lnKepala"), {0, y_judul + 285, w, 0});
    ph.setTinggi(y_judul + 345);
    return y_judul;
}

void pasang_periode(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    const auto teks = [&](const char* ketik, const char* iso) {
        const QString t = p.value(QString::fromLatin1(ketik)).toString();
        return !t.isEmpty() ? t : ui::tanggal_tampil(tanggal(p, iso));
    };
    l.set_teks(QStringLiteral("Label6"), teks("teks_dari", "dari"));
    l.set_teks(QStringLiteral("Label8"), teks("teks_sampai", "sampai"));
}

namespace {

// Where kepala_periode puts the column heads of a header without a bank line.
constexpr int kYJudul = 1000;

void judul(ledger::report::Bagian& ph, const char* nama, const char* teks, int x, int lebar,
           ledger::report::Rata rata) {
    ph.label(QString::fromLatin1(nama), {x, kYJudul, lebar, 225}, QString::fromLatin1(teks), rata).bold();
}

// ---- rjurnal: one group per journal, the signatures at the foot of every page

constexpr int kLebarUangJurnal = 1700;

ledger::report::Layout layout_rjurnal() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Laporan Jurnal Harian"));
    const int w = l.lebar_isi();
    const int xp = 72, xn = 1500, xd = w - 2 * kLebarUangJurnal - 100, xk = w - kLebarUangJurnal;
    kepala_periode(l, QStringLiteral("Laporan Jurnal Harian"));
    Bagian& ph = l.kepala_halaman();
    judul(ph, "lblPerkiraan", "No. Perkiraan", xp, 1350, Rata::Tengah);
    judul(ph, "lblNamaPerkiraan", "Nama Perkiraan", xn, xd - xn - 100, Rata::Tengah);
    judul(ph, "lblDebet", "Debet", xd, kLebarUangJurnal, Rata::Kanan);
    judul(ph, "lblKredit", "Kredit", xk, kLebarUangJurnal, Rata::Kanan);

    const int g = l.grup({QStringLiteral("tanggal"), QStringLiteral("nomor"), QStringLiteral("keterangan"),
                          QStringLiteral("no_ref")});
    Bagian& gh = l.kepala_grup(g);
    gh.label(QStringLiteral("lblNoJurnal"), {xp, 60, 1000, 225}, QStringLiteral("No. Jurnal")).bold();
    gh.field(QStringLiteral("txtnomor"), QStringLiteral("nomor"), {1100, 60, 1800, 225}).bold();
    gh.label(QStringLiteral("lblTanggal"), {3000, 60, 800, 225}, QStringLiteral("Tanggal")).bold();
    gh.field(QStringLiteral("txttanggal"), QStringLiteral("tanggal"), {3800, 60, 1100, 225}, kFormatTanggal).bold();
    gh.label(QStringLiteral("lblNoRef"), {5000, 60, 800, 225}, QStringLiteral("No. Ref")).bold();
    gh.field(QStringLiteral("txtno_ref"), QStringLiteral("no_ref"), {5800, 60, w - 5800, 225}).bold();
    gh.label(QStringLiteral("lblKeterangan"), {xp, 300, 1000, 225}, QStringLiteral("Keterangan")).bold();
    gh.field(QStringLiteral("txtketerangan"), QStringLiteral("keterangan"), {1100, 300, w - 1100, 225});
    gh.setTinggi(560);

    Bagian& d = l.detail();
    d.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {xp, 0, 1350, 225});
    d.field(QStringLiteral("txtdeskripsi"), QStringLiteral("deskripsi"), {xn, 0, xd - xn - 100, 225});
    d.field(QStringLiteral("txtdebet"), QStringLiteral("debet"), {xd, 0, kLebarUangJurnal, 225}, kFormatUang, Rata::Kanan);
    d.field(QStringLiteral("txtkredit"), QStringLiteral("kredit"), {xk, 0, kLebarUangJurnal, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(240);

    Bagian& gf = l.kaki_grup(g);
    gf.garis(QStringLiteral("lnTotal"), {xd, 20, w - xd, 0});
    gf.label(QStringLiteral("lblTotal"), {xn, 60, 1200, 225}, QStringLiteral("Total")).bold();
    gf.jumlah(QStringLiteral("Function1"), QStringLiteral("debet"), {xd, 60, kLebarUangJurnal, 225}).bold();
    gf.jumlah(QStringLiteral("Function2"), QStringLiteral("kredit"), {xk, 60, kLebarUangJurnal, 225}).bold();
    gf.setTinggi(360);

    Bagian& pf = l.kaki_halaman();
    tambah_tanda_tangan(pf, 200, w);
    pf.setTinggi(1300);
    l.kaki_laporan().setTinggi(0);
    return l;
}

// ---- rbbantu: one group per account, the signatures under every account

ledger::report::Layout layout_rbbantu() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Buku Bantu Perkiraan"));
    const int w = l.lebar_isi();
    kepala_periode(l, QStringLiteral("Laporan Buku Bantu"));
    const int xt = 0, xn = 1000, xket = 2500, xr = 5100, xd = w - 2 * 1500 - 60, xk = w - 1500;
    Bagian& ph = l.kepala_halaman();
    judul(ph, "lblTanggal", "Tanggal", xt, 950, Rata::Tengah);
    judul(ph, "lblNomor", "Nomor Jurnal", xn, 1450, Rata::Tengah);
    judul(ph, "lblKeterangan", "Keterangan", xket, xr - xket - 60, Rata::Tengah);
    judul(ph, "lblNoRef", "No. Referensi", xr, xd - xr - 60, Rata::Tengah);
    judul(ph, "lblDebet", "Debet", xd, 1500, Rata::Kanan);
    judul(ph, "lblKredit", "Kredit", xk, 1500, Rata::Kanan);

    const int g = l.grup({QStringLiteral("perkiraan"), QStringLiteral("deskripsi")});
    Bagian& gh = l.kepala_grup(g);
    gh.label(QStringLiteral("lblNoPerkiraan"), {72, 60, 1300, 225}, QStringLiteral("No. Perkiraan")).bold();
    gh.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {1400, 60, 1500, 225}).bold();
    gh.label(QStringLiteral("lblNamaPerkiraan"), {3000, 60, 1400, 225}, QStringLiteral("Nama Perkiraan")).bold();
    gh.field(QStringLiteral("txtdeskripsi"), QStringLiteral("deskripsi"), {4400, 60, w - 4400, 225}).bold();
    gh.setTinggi(340);

    Bagian& d = l.detail();
    d.field(QStringLiteral("txttanggal"), QStringLiteral("tanggal"), {xt, 0, 950, 225}, kFormatTanggal);
    d.field(QStringLiteral("txtnomor"), QStringLiteral("nomor"), {xn, 0, 1450, 225}, {}, Rata::Tengah);
    d.field(QStringLiteral("txtketerangan"), QStringLiteral("keterangan"), {xket, 0, xr - xket - 60, 225});
    d.field(QStringLiteral("txtno_ref"), QStringLiteral("no_ref"), {xr, 0, xd - xr - 60, 225}, {}, Rata::Tengah);
    d.field(QStringLiteral("txtdebet"), QStringLiteral("debet"), {xd, 0, 1500, 225}, kFormatUang, Rata::Kanan);
    d.field(QStringLiteral("txtkredit"), QStringLiteral("kredit"), {xk, 0, 1500, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(240);

    Bagian& gf = l.kaki_grup(g);
    gf.garis(QStringLiteral("lnJumlah"), {xd, 20, w - xd, 0});
    gf.label(QStringLiteral("lblTotal"), {xket, 60, 1200, 225}, QStringLiteral("Total")).bold();
    gf.jumlah(QStringLiteral("Function1"), QStringLiteral("debet"), {xd, 60, 1500, 225}).bold();
    gf.jumlah(QStringLiteral("Function2"), QStringLiteral("kredit"), {xk, 60, 1500, 225}).bold();
    gf.garis(QStringLiteral("lnGrup"), {0, 340, w, 0});
    tambah_tanda_tangan(gf, 420, w);
    gf.setTinggi(1500);
    l.kaki_laporan().setTinggi(0);
    return l;
}

// ---- rjurnal1: one footer line per account, the totals and signatures at the end

ledger::report::Layout layout_rjurnal1() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Rekap Jurnal Harian"));
    const int w = l.lebar_isi();
    kepala_periode(l, QStringLiteral("Laporan Rekap Jurnal"));
    const int lb = 1600, xm = w - lb, xk = xm - lb - 60, xd = xk - lb - 60;
    Bagian& ph = l.kepala_halaman();
    judul(ph, "lblNo", "No", 72, 1300, Rata::Kiri);
    judul(ph, "lblPerkiraan", "Perkiraan", 1450, xd - 1500, Rata::Kiri);
    judul(ph, "lblDebet", "Debet", xd, lb, Rata::Tengah);
    judul(ph, "lblKredit", "Kredit", xk, lb, Rata::Tengah);
    judul(ph, "lblMutasi", "Mutasi", xm, lb, Rata::Tengah);
    l.kepala_laporan().setTinggi(0);

    const int g = l.grup({QStringLiteral("perkiraan"), QStringLiteral("deskripsi")});
    l.kepala_grup(g).setTinggi(0);
    l.detail().setTinggi(0);
    Bagian& gf = l.kaki_grup(g);
    gf.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {72, 0, 1300, 225});
    gf.field(QStringLiteral("txtdeskripsi"), QStringLiteral("deskripsi"), {1450, 0, xd - 1500, 225});
    gf.jumlah(QStringLiteral("Function4"), QStringLiteral("debet"), {xd, 0, lb, 225});
    gf.jumlah(QStringLiteral("Function5"), QStringLiteral("kredit"), {xk, 0, lb, 225});
    gf.jumlah(QStringLiteral("Function6"), QStringLiteral("mutasi"), {xm, 0, lb, 225}, kFormatKurung);
    gf.setTinggi(240);

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("lnTotal"), {xd, 30, xk + lb - xd, 0});
    rf.label(QStringLiteral("lblTotal"), {1450, 90, 1200, 225}, QStringLiteral("Total")).bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("debet"), {xd, 90, lb, 225}).bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("kredit"), {xk, 90, lb, 225}).bold();
    tambah_tanda_tangan(rf, 600, w);
    rf.setTinggi(1700);
    return l;
}

void pasang(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    pasang_periode(l, conn, p);
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

// The lines of the period that have a journal header. The daily journal:
// journals by date and number, each one's lines in the order written; the
// index by date and journal gives the order, only the lines of one journal
// are sorted among themselves (a date stored with a time of day sorts by its
// time within the day). The subsidiary ledgers: accounts by number, each
// one's lines by date and journal; in the embedded file the index by account
// gives that order and the period is picked from it as it goes. There the
// date is compared as an expression, or the planner would rather find the
// period's lines by date and sort them all before the first; the server,
// which has no such index and sends its rows at once, does just that. A
// line's header is the one of its number and day (numbers repeat); on the
// file that day is compared as an expression too, or the planner would
// carry the period over to the headers and walk them by date instead.
QString sql_jurnal_periode(const db::Engine& e, bool bantu) {
    const QString tanggal = e.unindexed(QStringLiteral("d.tanggal"));
    return QStringLiteral("SELECT d.id AS id, d.nomor AS nomor, substr(d.tanggal, 1, 10) AS tanggal, "
                          "d.perkiraan AS perkiraan, d.deskripsi AS deskripsi, d.debet AS debet, "
                          "d.kredit AS kredit, h.keterangan AS keterangan, h.no_ref AS no_ref "
                          "FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = ") +
           tanggal + QStringLiteral(" WHERE ") +
           (bantu ? tanggal + QStringLiteral(" >= ? AND ") + tanggal +
                        QStringLiteral(" < ? ORDER BY d.perkiraan, d.deskripsi, d.tanggal, d.nomor, d.id")
                  : QStringLiteral("d.tanggal >= ? AND d.tanggal < ? "
                                   "ORDER BY d.tanggal, d.nomor, h.keterangan, h.no_ref, d.id"));
}

namespace {

db::Query baca_rjurnal(db::Connection& conn, const ledger::report::Parameter& p) {
    return conn.query(sql_jurnal_periode(conn.engine(), false), batas_periode(p));
}

db::Query baca_rbbantu(db::Connection& conn, const ledger::report::Parameter& p) {
    return conn.query(sql_jurnal_periode(conn.engine(), true), batas_periode(p));
}

}  // namespace

ledger::report::Data data_rjurnal(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    db::Query q = baca_rjurnal(conn, p);
    return Data::dari_query(q);
}

ledger::report::Data data_rbbantu(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    db::Query q = baca_rbbantu(conn, p);
    return Data::dari_query(q);
}

// Every line of the period, with or without its header, by account.
ledger::report::Data data_rjurnal1(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT substr(tanggal, 1, 10) AS tanggal, perkiraan, deskripsi, debet, kredit, "
                                         "debet - kredit AS mutasi FROM djurnal WHERE tanggal >= ? AND tanggal < ? "
                                         "ORDER BY perkiraan, deskripsi, tanggal"),
                          batas_periode(p));
}

void daftar_laporan_jurnal_periode() {
    using namespace ledger::report;
    const Parameter contoh{{QStringLiteral("dari"), QStringLiteral("2024-03-01")},
                           {QStringLiteral("sampai"), QStringLiteral("2024-03-31")},
                           {QStringLiteral("teks_dari"), QStringLiteral("01/03/2024")},
                           {QStringLiteral("teks_sampai"), QStringLiteral("31/03/2024")}};
    daftar_laporan({QStringLiteral("rjurnal"), layout_rjurnal, data_rjurnal, pasang, contoh, baca_rjurnal});
    daftar_laporan({QStringLiteral("rbbantu"), layout_rbbantu, data_rbbantu, pasang, contoh, baca_rbbantu});
    daftar_laporan({QStringLiteral("rjurnal1"), layout_rjurnal1, data_rjurnal1, pasang, contoh});
}

}  // namespace reports
