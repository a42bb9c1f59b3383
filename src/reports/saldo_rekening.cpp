/*
 * Registers the balance lists of savings, time deposits and loans under their report codes, and
 * builds four of them for the browser. Each registration pairs a layout with a function that
 * supplies the rows, one that fills in captions, and default parameters. The savings, deposit and
 * loan balance lists run a query through isi_temp, while the member loan lists take their rows
 * from members::isi_PinAnggota. The tampil_ functions at the end only name a code, so that text
 * has to match the registered one exactly.
 */
#include "reports/saldo_rekening.h"

#include "core/error.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/laporan_pinjaman.h"
#include "members/pilih_anggota.h"
#include "reports/isi_temp.h"
#include "reports/laporan7.h"
#include "savings/laporan_penabung.h"

namespace reports {

namespace {

QString teks_pilihan(const ledger::report::Parameter& p) { return p.value(QLatin1String(kPilihan)).toString(); }

// A whole count as the lists show it ("12", not "12.0").
QVariant angka_teks(const QVariant& v) { return v.isNull() ? v : QVariant(QString::number(v.toDouble(), 'g', 15)); }

// Ends inside its WHERE clause and has no ORDER BY, so that dengan_urut can append a further
// condition and then the order.
const char* const kSqlTabungan = "SELECT kode, nama, tabungan FROM pemasok WHERE jenis = 't' AND tabungan <> 0";
// The first amount is the balance without its interest: 1,200,000 with totalbunga 200,000 gives
// 1,000,000. COALESCE keeps that difference from turning null when totalbunga is null; the
// interest column itself is passed on as stored.
const char* const kSqlSaldoPinjaman =
    "SELECT kode, nama, pinjaman - COALESCE(totalbunga, 0), totalbunga, pinjaman FROM pelanggan WHERE pinjaman <> 0";

// The rate is the product's by name; a deposit whose product has no row keeps
// an empty interest.
const char* const kSqlBerjangka =
    "SELECT p.kode, p.nama, p.tgl_registrasi, p.produk, p.waktu, p.batas_kredit * (pr.bunga / 12) / 100, "
    "p.batas_kredit FROM pemasok p LEFT JOIN produk pr ON pr.nama = p.produk "
    "WHERE p.jenis = 'd' AND p.status2 = 'a' AND p.tabungan <> 0 ORDER BY p.kode";

// Supplies the deposit rows with one month's interest already worked out by the query: 12,000,000
// at a yearly rate of 12 gives 12,000,000 * (12 / 12) / 100 = 120,000.
ledger::report::Data data_berjangka(db::Connection& conn, const ledger::report::Parameter&) {
    IsiTemp t;
    t.sql = QString::fromLatin1(kSqlBerjangka);
    // The query's columns are split by position, five texts and then two numbers, so the SELECT
    // list and these counts have to change together. The layout reads the texts as t1 to t5 and
    // the numbers as n2 and n3.
    t.teks = 5;
    t.angka = 2;
    // Index 4 is waktu, the fifth selected column. It goes into a text cell, so it is turned into
    // plain digits first; a null term stays null.
    t.ubah = [](QVariantList& baris, const db::Query&) { baris[4] = angka_teks(baris[4]); };
    return isi_temp(conn, t);
}

// Builds the deposit list from the top down: `y` carries the next free height through the header,
// and the table and the rule beneath its titles are placed relative to it. Only the interest and
// deposit value columns ask for a total.
ledger::report::Layout layout_rPemasok5() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Saldo Simpanan Berjangka"));
    const int kanan = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    int y = tambah_kepala_umum(l, QStringLiteral("Daftar Saldo Simpanan Berjangka"), QStringLiteral("Label2"),
                               QStringLiteral("Label4"));
    ph.label(QStringLiteral("lblCetak"), {72, y, 1584, 225}, QStringLiteral("Cetak Per tanggal"));
    ph.label(QStringLiteral("lblTglCetak"), {1656, y, 2000, 225}, QStringLiteral("%d"));
    y += 256;
    ph.garis(QStringLiteral("Line1"), {0, y, kanan, 0});
    Tabel t;
    t.y_judul = y + 48;
    // The "Total:" label in the report footer uses this same height, which keeps it level with the
    // column sums.
    t.y_jumlah = 120;
    t.jarak = 60;
    const auto kolom = [](const char* judul, const char* field, int lebar, const char* format, Rata rata, bool jumlah) {
        Kolom k;
        k.judul = QString::fromLatin1(judul);
        k.field = QString::fromLatin1(field);
        k.lebar = lebar;
        k.format = QString::fromLatin1(format);
        k.rata = rata;
        k.jumlah = jumlah;
        return k;
    };
    t.kolom = {kolom("No.", "n1", 450, "", Rata::Kanan, false),
               kolom("No. Simp", "t1", 1100, "", Rata::Kiri, false),
               kolom("Nama ", "t2", 2300, "", Rata::Kiri, false),
               kolom("Produk", "t4", 1300, "", Rata::Kiri, false),
               kolom("Jasa", "n2", 1200, kFormatBulat, Rata::Kanan, true),
               kolom("Nilai Simp", "n3", 1400, kFormatBulat, Rata::Kanan, true),
               kolom("Tgl", "t3", 1000, kFormatTanggal, Rata::Tengah, false),
               kolom("Jk waktu", "t5", 700, "", Rata::Tengah, false)};
    tambah_tabel(l, t);
    ph.garis(QStringLiteral("Line2"), {0, t.y_judul + 273, kanan, 0});
    ph.setTinggi(t.y_judul + 320);
    l.detail().setTinggi(240);
    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("Label5"), {72, t.y_jumlah, 1500, 225}, QStringLiteral("Total:")).bold();
    tambah_tanda_tangan(rf, 600, kanan);
    rf.setTinggi(1800);
    l.kaki_halaman().setTinggi(100);
    return l;
}

// The category line of the balance layouts belongs to the list screens; these
// lists show it only where they fill it.
void tanpa_kategori(ledger::report::Layout& l) {
    // Only SaldoPinjamanAvalis writes to Label12; the other balance lists hide both controls here.
    l.set_tampil(QStringLiteral("Label11"), false);
    l.set_tampil(QStringLiteral("Label12"), false);
}

// Refuses an empty result with a message instead of returning an empty table. The check sits in
// the shared data function, so the list of all members and the list of one sector behave alike.
ledger::report::Data pinjaman_anggota(db::Connection& conn, members::PilihPinAnggota pilih,
                                      const ledger::report::Parameter& p) {
    using namespace ledger::report;
    Data d = members::isi_PinAnggota(conn, pilih, teks_pilihan(p));
    if (d.baris() == 0) throw core::UserError(QStringLiteral(" Belum Ada Data "), QString());
    return d;
}

// Sets the captions of the PinAnggota layout. Label11 is the name line here, holding the chosen
// sector or "Semua Anggota", unlike Label11 in the balance layouts, which tanpa_kategori hides.
void pasang_pinjaman_anggota(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p,
                             bool sektor) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label7"), QStringLiteral("Semua Anggota"));
    if (sektor) {
        // The caption before the name line, which the layout names Label13.
        l.set_teks(QStringLiteral("Label13"), QStringLiteral("Sektor"));
        l.set_teks(QStringLiteral("Label11"), teks_pilihan(p));
    } else {
        l.set_teks(QStringLiteral("Label11"), QStringLiteral("Semua Anggota"));
    }
}

// Joins base query, extra condition and order, in that sequence because SQL wants ORDER BY last.
// `syarat` has to begin with a blank and AND, since the base already has a WHERE: " AND kontak =
// ?" ends up before " ORDER BY kode".
QString dengan_urut(const char* sql, const char* syarat = "") {
    return QString::fromLatin1(sql) + QString::fromLatin1(syarat) + QStringLiteral(" ORDER BY kode");
}

}  // namespace

void daftar_laporan_saldo_rekening() {
    using namespace ledger::report;
    // Codes and names with their amounts: the balance, or principal, interest
    // and outstanding; `pilih` binds the choice to the query's `?`; only the
    // officer's list fills the category line.
    struct Saldo {
        const char* nama;
        QString sql;
        // How many amount columns follow kode and nama in the query; it has to agree with the
        // SELECT list.
        int angka;
        Layout (*layout)();
        bool pilih;
        // Becomes the default choice of a list that takes one; it is left empty and unread where
        // `pilih` is false.
        const char* contoh;
        bool kategori = false;
    };
    // The product list brings its own base query because kSqlTabungan is restricted to jenis 't'.
    const Saldo saldo[] = {
        {"SaldoTabungan", dengan_urut(kSqlTabungan), 1, savings::layout_rPemasok4, false, ""},
        {"SaldoTabunganKontak", dengan_urut(kSqlTabungan, " AND kontak = ?"), 1, savings::layout_rPemasok4, true, "Budi"},
        // Every kind of account of the product.
        {"SaldoTabunganProduk", dengan_urut("SELECT kode, nama, tabungan FROM pemasok WHERE tabungan <> 0", " AND produk = ?"),
         1, savings::layout_rPemasok4, true, "WAJIB"},
        {"SaldoPinjaman", dengan_urut(kSqlSaldoPinjaman), 3, loans::layout_rPelanggan2, false, ""},
        {"SaldoPinjamanAvalis", dengan_urut(kSqlSaldoPinjaman, " AND nama_sales = ?"), 3, loans::layout_rPelanggan2, true,
         "Budi", true},
    };
    for (const Saldo& s : saldo) {
        const bool avalis = s.kategori;
        // The functions capture `s` by value because `saldo` is a local array that is gone once
        // registration returns, while the report runs later. A capture by reference would dangle.
        daftar_laporan({QString::fromLatin1(s.nama), s.layout,
                        [s](db::Connection& conn, const Parameter& p) {
                            IsiTemp i;
                            i.sql = s.sql;
                            // Bound only when the query holds a `?`; the number of arguments has
                            // to equal the number of placeholders.
                            if (s.pilih) i.arg << teks_pilihan(p);
                            i.teks = 2;
                            i.angka = s.angka;
                            // The cells the balance layouts print.
                            i.baca = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("n1")};
                            // The amounts start at n2, after the n1 cell listed above. One amount
                            // reads T1, T2, n1, n2; three amounts read on up to n4.
                            for (int a = 0; a < s.angka; ++a) i.baca << QStringLiteral("n%1").arg(a + 2);
                            return isi_temp(conn, i);
                        },
                        [avalis](Layout& l, db::Connection& conn, const Parameter& p) {
                            pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
                            if (avalis)
                                l.set_teks(QStringLiteral("Label12"), teks_pilihan(p));
                            else
                                tanpa_kategori(l);
                        },
                        s.pilih ? Parameter{{QLatin1String(kPilihan), QString::fromLatin1(s.contoh)}} : Parameter{}});
    }
    // Registered apart from the table above because its rows need the extra conversion of the term
    // and its layout has no category line to hide or fill.
    daftar_laporan({QStringLiteral("rPemasok5"), layout_rPemasok5, data_berjangka,
                    [](Layout& l, db::Connection& conn, const Parameter&) {
                        pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
                    },
                    {}});
    // One pass for all members and one for a single sector. Both share layout, data function and
    // captions, and only the sector list has a default choice. The flags are captured by value, as
    // they end with each pass.
    for (const bool sektor : {false, true}) {
        const auto pilih = sektor ? members::PilihPinAnggota::Sektor : members::PilihPinAnggota::Semua;
        daftar_laporan({sektor ? QStringLiteral("PinAnggotaSektor") : QStringLiteral("PinAnggotaSemua"),
                        members::layout_PinAnggota,
                        [pilih](db::Connection& conn, const Parameter& p) { return pinjaman_anggota(conn, pilih, p); },
                        [sektor](Layout& l, db::Connection& conn, const Parameter& p) {
                            pasang_pinjaman_anggota(l, conn, p, sektor);
                        },
                        sektor ? Parameter{{QLatin1String(kPilihan), QStringLiteral("PASAR")}} : Parameter{}});
    }
}

// These four builders open the lists that need no choice, each by the code registered above.
std::optional<ledger::report::Laporan> tampil_saldo_tabungan(Konteks& k) { return bangun_laporan(k, "SaldoTabungan"); }
std::optional<ledger::report::Laporan> tampil_saldo_berjangka(Konteks& k) { return bangun_laporan(k, "rPemasok5"); }
std::optional<ledger::report::Laporan> tampil_saldo_pinjaman(Konteks& k) { return bangun_laporan(k, "SaldoPinjaman"); }
std::optional<ledger::report::Laporan> tampil_pinjaman_anggota(Konteks& k) { return bangun_laporan(k, "PinAnggotaSemua"); }

}  // namespace reports
