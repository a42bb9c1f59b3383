/*
 * Registers four voucher prints that share one layout, one query and one header fill, all driven
 * by a row of kMutasi. The layout names the fields it prints, and the query must return columns of
 * the same names, so a change to one needs the other. Whether a row has a bank label decides
 * everything that differs between cash and bank: the group columns, the extra SQL and the bank
 * parameter. The rows reach the layout already sorted, and the layout only groups and sums them.
 */
#include "reports/mutasi_kasbank.h"

#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/jurnal_periode.h"

#include <array>

namespace reports {

namespace {

// What sets one of these prints apart from the others: a print of the same
// shape is one more row of kMutasi.
struct Mutasi {
    const char* nama;        // the layout, and its name in the registry
    const char* caption;     // the preview's title
    const char* judul;       // the title in the page header
    const char* tabel;       // the voucher headers
    const char* tipe;        // 'i' receipts, 'o' payments
    const char* jumlah;      // the lines' amount column
    const char* label_bank;  // the page header's bank label; empty: cash, no bank
    bool total_voucher;      // each voucher closes with its own total
    // Printed in this order. The cash rows give four names, which leaves the fifth a null pointer,
    // and layout_mutasi stops there.
    std::array<const char*, 5> kepala;  // the voucher's fields in its header
};

// The amount is that of the counter-account: money received is debited to cash or bank, so
// receipts list the credit column and payments the debit column.
const Mutasi kMutasi[] = {
    {"kmasukr", "Laporan Kas Masuk", "Laporan Harian Transaksi Kas Masuk", "hkasbank", "i", "kredit", "", true,
     {"nomor", "tanggal", "no_ref", "keterangan"}},
    {"kkeluarr", "Laporan Kas Keluar", "Laporan Harian Transaksi Kas Keluar", "hkasbank", "o", "debet", "", true,
     {"nomor", "tanggal", "no_ref", "keterangan"}},
    {"bmasukr", "Transaksi Bank Masuk", "Laporan Harian Transaksi Bank Masuk", "hbank", "i", "kredit", "Label17",
     false, {"tanggal", "nomor", "no_rek", "no_ref", "keterangan"}},
    {"bkeluarr", "Transaksi Bank Keluar", "Laporan Harian Transaksi Bank Keluar", "hbank", "o", "debet", "Label19",
     false, {"tanggal", "nomor", "no_rek", "no_ref", "keterangan"}},
};

bool bank(const Mutasi& m) { return *m.label_bank != '\0'; }

QString teks_kepala(const QString& kolom) {
    static const std::pair<const char*, const char*> teks[] = {{"nomor", "No. Trans."},
                                                               {"tanggal", "Tanggal"},
                                                               {"keterangan", "Keterangan"},
                                                               {"no_rek", "No. Rek."},
                                                               {"no_ref", "No. Ref"}};
    for (const auto& [k, t] : teks)
        if (kolom == QLatin1String(k)) return QString::fromLatin1(t);
    // A column without a caption of its own is headed by its name.
    return kolom;
}

ledger::report::Layout layout_mutasi(const Mutasi& m) {
    using namespace ledger::report;
    Layout l(QString::fromLatin1(m.caption));
    const int w = l.lebar_isi();
    const QString jumlah = QString::fromLatin1(m.jumlah);
    // The amount takes the last 1800 units and the name runs from xn to 100 short of it: with a
    // content width of 9800, xu is 8000 and the name is 8000 - 1700 - 100 = 6200 wide.
    const int lebar_uang = 1800, xu = w - lebar_uang, xn = 1700;

    Tabel t;
    t.y_judul = kepala_periode(l, QString::fromLatin1(m.judul), QString::fromLatin1(m.label_bank));
    t.kolom = {{.judul = QStringLiteral("No. Perkiraan"), .field = QStringLiteral("perkiraan"), .lebar = 1500,
                .nama_judul = QStringLiteral("lblPerkiraan"), .nama_field = QStringLiteral("txtperkiraan"), .x = 72},
               {.judul = QStringLiteral("Nama Perkiraan"), .field = QStringLiteral("deskripsi"), .lebar = xu - xn - 100,
                .nama_judul = QStringLiteral("lblNamaPerkiraan"), .nama_field = QStringLiteral("txtdeskripsi"),
                .x = xn},
               {.judul = QStringLiteral("Jumlah"), .field = jumlah, .format = QString::fromLatin1(kFormatUang),
                .lebar = lebar_uang, .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("lblJumlah"),
                .nama_field = QStringLiteral("txtjumlah"), .nama_jumlah = QStringLiteral("Function1"),
                .nama_garis = QStringLiteral("lnTotal"), .x = xu}};
    t.y_jumlah = 90;
    tambah_tabel(l, t);
    // Looks up a control that tambah_tabel makes, so it has to follow that call.
    l.kontrol(QStringLiteral("lblNamaPerkiraan")).rata = Rata::Tengah;
    l.detail().setTinggi(240);
    l.kepala_laporan().setTinggi(0);
    l.kaki_halaman().setTinggi(0);

    // A voucher is matched by number and date together, as in the query's join, so both belong to
    // the group key.
    QStringList kolom_grup{QStringLiteral("nomor"), QStringLiteral("tanggal"), QStringLiteral("no_ref"),
                           QStringLiteral("keterangan")};
    if (bank(m)) kolom_grup << QStringLiteral("nama_bank") << QStringLiteral("no_rek");
    const int g = l.grup(kolom_grup);
    // Three fields a line; the description, up to the desk's 50 letters, on a line of its own.
    Bagian& gh = l.kepala_grup(g);
    const int slot = w / 3;
    int baris = 0, ke = 0;
    for (const char* f : m.kepala) {
        if (!f) break;
        const QString kolom = QString::fromLatin1(f);
        const bool penuh = kolom == QLatin1String("keterangan");
        if (penuh && ke > 0) ++baris, ke = 0;
        const int x = 72 + ke * slot, y = 60 + baris * 240;
        gh.label(QStringLiteral("lbl") + kolom, {x, y, 950, 225}, teks_kepala(kolom)).bold();
        gh.field(QStringLiteral("txt") + kolom, kolom, {x + 1000, y, penuh ? w - x - 1000 : slot - 1100, 225},
                 kolom == QLatin1String("tanggal") ? QString::fromLatin1(kFormatTanggal) : QString());
        if (penuh || ++ke == 3) ++baris, ke = 0;
    }
    // An unfinished last line counts as a full one. Cash ends with baris 2 and a height of 60 + 2
    // * 240 + 60 = 600, bank with baris 3 and 840.
    gh.setTinggi(60 + (baris + (ke > 0)) * 240 + 60);

    Bagian& gf = l.kaki_grup(g);
    // The closing rule stands at 40 when there is no voucher total and moves down to 330 to clear
    // the total when there is one.
    int y = 40;
    if (m.total_voucher) {
        gf.garis(QStringLiteral("lnVoucher"), {xu, 20, lebar_uang, 0});
        gf.jumlah(QStringLiteral("Function2"), jumlah, {xu, 60, lebar_uang, 225}).bold();
        y = 330;
    }
    gf.garis(QStringLiteral("lnGrup"), {0, y, w, 0});
    gf.setTinggi(y + 60);

    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("lblTotal"), {xn, 90, 1200, 225}, QStringLiteral("Total")).bold();
    l.kontrol(QStringLiteral("Function1")).tebal = true;
    tambah_tanda_tangan(rf, 600, w);
    rf.setTinggi(1800);
    return l;
}

// Vouchers by date and number, each one's lines as entered. A voucher without
// lines has no row; nor has a bank voucher whose bank code the register does
// not hold (a code held twice still lists each line once).
ledger::report::Data data_mutasi(const Mutasi& m, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const QString jumlah = QString::fromLatin1(m.jumlah);
    QVariantList nilai;
    QString sql = QStringLiteral("SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.no_ref AS no_ref, "
                                 "h.keterangan AS keterangan, ");
    if (bank(m)) {
        // The subquery takes the number of the lowest id; joining the register instead would
        // repeat every line for a code held twice.
        sql += QStringLiteral("h.nama_bank AS nama_bank, (SELECT b.no_rek FROM bank b WHERE b.kode = h.kode_bank "
                              "ORDER BY b.id LIMIT 1) AS no_rek, ");
    }
    // Column and table names cannot be bound as values, so they are put into the text from the
    // kMutasi row; %1 fills both of its places.
    sql += QStringLiteral("d.perkiraan AS perkiraan, d.deskripsi AS deskripsi, d.%1 AS %1 "
                          "FROM %2 h JOIN dkasbank d ON d.nomor = h.nomor AND d.tanggal = h.tanggal WHERE ")
               .arg(jumlah, QString::fromLatin1(m.tabel));
    if (bank(m)) {
        sql += QStringLiteral("h.nama_bank = ? AND EXISTS (SELECT 1 FROM bank b WHERE b.kode = h.kode_bank) AND ");
        // Values go into nilai in the order of the question marks: the bank name, the type, then
        // the two dates.
        nilai << p.value(QStringLiteral("bank")).toString();
    }
    sql += QStringLiteral("h.tipe = ? AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, h.id, d.id");
    nilai << QString::fromLatin1(m.tipe);
    // The second date is compared with "<", so for a period ending 2024-03-31 it has to be
    // 2024-04-01 for the last day to count.
    nilai += batas_periode(p);
    return Data::dari_sql(conn, sql, nilai);
}

void pasang_mutasi(const Mutasi& m, ledger::report::Layout& l, db::Connection& conn,
                   const ledger::report::Parameter& p) {
    pasang_periode(l, conn, p);
    if (bank(m)) l.set_teks(QString::fromLatin1(m.label_bank), p.value(QStringLiteral("bank")).toString());
}

}  // namespace

void daftar_laporan_mutasi_kasbank() {
    using namespace ledger::report;
    // m must stay a reference: the registered lambdas capture it and run after the loop, which
    // works because kMutasi lives as long as the program. A copy made per turn would be gone by
    // then.
    for (const Mutasi& m : kMutasi) {
        Parameter contoh{{QStringLiteral("dari"), QStringLiteral("2024-03-01")},
                         {QStringLiteral("sampai"), QStringLiteral("2024-03-31")},
                         {QStringLiteral("teks_dari"), QStringLiteral("01/03/2024")},
                         {QStringLiteral("teks_sampai"), QStringLiteral("31/03/2024")}};
        if (bank(m)) contoh.insert(QStringLiteral("bank"), QStringLiteral("Bank BRI Cabang Kota"));
        daftar_laporan({QString::fromLatin1(m.nama), [&m] { return layout_mutasi(m); },
                        [&m](db::Connection& conn, const Parameter& p) { return data_mutasi(m, conn, p); },
                        [&m](Layout& l, db::Connection& conn, const Parameter& p) { pasang_mutasi(m, l, conn, p); },
                        contoh});
    }
}

}  // namespace reports
