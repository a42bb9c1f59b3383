/*
 * Builds three variants of one account list from a small table whose rows decide the SQL text, the
 * page layout and whether a sector is asked for. Registration hands the report registry one
 * callback for the layout, one for the rows and one that fills in the header texts, so no account
 * is read at that point. The columns selected by the query and the field names placed in the
 * layout have to stay the same, since they are tied together by name alone.
 */
#include "reports/tagihan_wajib.h"

#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/isi_temp.h"
#include "reports/laporan7.h"

namespace reports {

namespace {

// One list: its group column and caption, whether it is one sector's and
// whether it takes inactive accounts, and the captions of its group footer.
struct Wajib {
    const char* nama;
    const char* caption;
    // Goes into the SQL as a column of `pemasok` and serves again as group key and field name, so
    // it must stay a plain column name written here and never come from input.
    const char* grup;        // fax or produk
    const char* teks_grup;   // "No Anggota :" ...
    // `sektor` drives three places that must agree: the placeholder in the SQL, its one argument,
    // and the sector line of the page header.
    bool sektor, semua_status;
    bool judul_kolom;        // column headings in the group header
    const char* teks_kewajiban;
};

const Wajib kDaftarWajib[] = {
    {"simpang1", "Detail Tagihan Simpanan Wajib", "fax", "No Anggota :", false, false, true, "Total Kewajiban  :  "},
    {"simpang2", "Tagihan Simpanan Wajib Per Sektor", "fax", "No Anggota :", true, false, false, "Kewajiban  :"},
    {"simpang3", "Tagihan Simpanan Wajib Per Sektor", "produk", "NamaProduk :", true, true, false, "Kewajiban  :"},
};

// All three markers are filled in one `arg` call, with %1 used twice. For `simpang2` the tail
// reads "WHERE p.jenis = 'w' AND p.kodepos = ? AND p.status2 = 'a' ORDER BY p.fax, p.nama,
// p.kode"; for `simpang1` the kodepos condition drops out, and with it the only placeholder.
QString sql_wajib(const Wajib& w) {
    // The group column first, so the rows come grouped; the accounts by name and code.
    return QStringLiteral("SELECT p.%1, p.kode, p.nama, p.tabungan, p.batas_kredit, pr.bunga "
                          "FROM pemasok p INNER JOIN produk pr ON pr.nama = p.produk WHERE p.jenis = 'w'%2%3 "
                          "ORDER BY p.%1, p.nama, p.kode")
        .arg(QLatin1String(w.grup), w.sektor ? QStringLiteral(" AND p.kodepos = ?") : QString(),
             w.semua_status ? QString() : QStringLiteral(" AND p.status2 = 'a'"));
}

ledger::report::Layout layout_wajib(const Wajib& w) {
    using namespace ledger::report;
    Layout l(QString::fromLatin1(w.caption));
    const int kanan = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    int y = tambah_kepala_umum(l, QStringLiteral("Tagihan Simpanan (Wajib) Anggota"), QStringLiteral("Label2"),
                               QStringLiteral("Label3"));
    ph.label(QStringLiteral("lblCetak"), {72, y, 1584, 225}, QStringLiteral("Cetak Per tanggal"));
    ph.label(QStringLiteral("lblTglCetak"), {1656, y, 2000, 225}, QStringLiteral("%d"));
    y += 256;
    // Label9 exists only in the sector lists, so the callback that sets its text tests the same
    // flag. The line pushes the rule and the header height down by 256; without it the header
    // closes up.
    if (w.sektor) {
        ph.label(QStringLiteral("Label8"), {72, y, 1584, 225}, QStringLiteral("Sektor :"));
        ph.label(QStringLiteral("Label9"), {1656, y, 5000, 225});
        y += 256;
    }
    ph.garis(QStringLiteral("Line1"), {0, y, kanan, 0});
    ph.setTinggi(y + 40);

    // Columns: code, name, balance, monthly amount.
    const int xk = 300, xn = 1600, xs = 5000, xb = 7300, ls = 2000, lb = 2000;
    // Groups on the column the query sorts by first. Another leading sort column would scatter the
    // rows of one member or product over several groups.
    const int g = l.grup({QString::fromLatin1(w.grup)});
    Bagian& gh = l.kepala_grup(g);
    gh.label(QStringLiteral("lblGrup"), {0, 40, 1300, 225}, QString::fromLatin1(w.teks_grup)).bold();
    gh.field(QStringLiteral("txtGrup"), QString::fromLatin1(w.grup), {1350, 40, 4000, 225}).bold();
    if (w.judul_kolom) {
        gh.label(QStringLiteral("lblSaldo"), {xs, 40, ls, 225}, QStringLiteral("Saldo Simpanan"), Rata::Kanan).bold();
        gh.label(QStringLiteral("lblKewajiban"), {xb, 40, lb, 225}, QStringLiteral("Kewajiban "), Rata::Kanan).bold();
    }
    gh.setTinggi(300);

    Bagian& d = l.detail();
    // Each text column runs to the start of the next less a gap of 60: the code gets 1600 - 300 -
    // 60 = 1240.
    d.field(QStringLiteral("txtKode"), QStringLiteral("kode"), {xk, 0, xn - xk - 60, 225});
    d.field(QStringLiteral("txtNama"), QStringLiteral("nama"), {xn, 0, xs - xn - 60, 225});
    d.field(QStringLiteral("txtTabungan"), QStringLiteral("tabungan"), {xs, 0, ls, 225}, kFormatUang, Rata::Kanan);
    // This amount comes from the product row, not from the account, so accounts of one product
    // show the same figure.
    d.field(QStringLiteral("txtBunga"), QStringLiteral("bunga"), {xb, 0, lb, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(240);

    Bagian& gf = l.kaki_grup(g);
    int x = 0;
    // Compares the text, not the pointers. Only the list grouped by product repeats the group's
    // name in its footer.
    if (QLatin1String(w.grup) == QLatin1String("produk"))
        gf.field(QStringLiteral("txtProduk"), QStringLiteral("produk"), {x, 40, 1800, 225}).bold();
    x = 1900;
    gf.label(QStringLiteral("lblTotalSimpanan"), {x, 40, xs - x - 60, 225}, QStringLiteral("Total Simpanan : "),
             Rata::Kanan);
    gf.jumlah(QStringLiteral("grpTabungan"), QStringLiteral("tabungan"), {xs, 40, ls, 225}, kFormatBulat);
    // Starts at 7300 - 2300 = 5000 and is 2240 wide, so the right-aligned caption ends 60 before
    // the amount column. Moving `xb` moves both together.
    gf.label(QStringLiteral("lblTotalKewajiban"), {xb - 2300, 300, 2240, 225}, QString::fromLatin1(w.teks_kewajiban),
             Rata::Kanan);
    // Adds one amount per account row: a member with accounts billed 50000 and 25000 gets 75000.
    gf.jumlah(QStringLiteral("grpBunga"), QStringLiteral("bunga"), {xb, 300, lb, 225}, kFormatUang);
    gf.garis(QStringLiteral("lnGrup"), {0, 570, kanan, 0});
    gf.setTinggi(600);

    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("lblTotal1"), {1900, 60, xs - 1960, 225}, QStringLiteral("Total Simpanan : "), Rata::Kanan)
        .bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("tabungan"), {xs, 60, ls, 225}, kFormatUang).bold();
    rf.label(QStringLiteral("lblTotal2"), {xb - 2300, 320, 2240, 225}, QStringLiteral("Total Tagihan : "), Rata::Kanan)
        .bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("bunga"), {xb, 320, lb, 225}, kFormatUang).bold();
    // The signatures start at 800, clear of the second total, which ends at 320 + 225 = 545.
    tambah_tanda_tangan(rf, 800, kanan);
    rf.setTinggi(2000);
    l.kaki_halaman().setTinggi(100);
    return l;
}

}  // namespace

void daftar_laporan_tagihan_wajib() {
    using namespace ledger::report;
    for (const Wajib& w : kDaftarWajib) {
        const QString sql = sql_wajib(w);
        // The callback keeps a reference to the table row, not to a loop copy; that holds because
        // `kDaftarWajib` lives as long as the program. The SQL and the flag are copied into the
        // other callbacks.
        daftar_laporan({QString::fromLatin1(w.nama), [&w] { return layout_wajib(w); },
                        [sql, sektor = w.sektor](db::Connection& conn, const Parameter& p) {
                            QVariantList arg;
                            // One argument exactly when `sql_wajib` wrote a placeholder; a
                            // mismatch would leave the query with a wrong number of bindings.
                            if (sektor) arg << p.value(QLatin1String(kPilihan)).toString();
                            return Data::dari_sql(conn, sql, arg);
                        },
                        [sektor = w.sektor](Layout& l, db::Connection& conn, const Parameter& p) {
                            pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
                            if (sektor) l.set_teks(QStringLiteral("Label9"), p.value(QLatin1String(kPilihan)).toString());
                        },
                        w.sektor ? Parameter{{QLatin1String(kPilihan), QStringLiteral("GURU")}} : Parameter{}});
    }
}

std::optional<ledger::report::Laporan> tampil_tagihan_wajib(Konteks& k) { return bangun_laporan(k, "simpang1"); }

}  // namespace reports
