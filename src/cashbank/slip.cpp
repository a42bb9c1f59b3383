/*
 * Builds and prints the paper of a stored voucher: the slip, its reprint and the validation strip.
 * Each print is a registry entry made of a layout with named controls, a function that reads the
 * line rows and one that fills the controls, and both functions work from the same parameter map.
 * The `laporan_` functions pair an entry with real parameters, and the `cetak_` functions build
 * that report, show or print it and return whether it worked. The texts used as control names and
 * parameter keys must agree between layout, reader and filler. The reprint first fills the
 * ordinary slip and then overwrites what differs.
 */
#include "cashbank/slip.h"

#include "core/database.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/kartu.h"
#include "core/perusahaan.h"
#include "core/session.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QDate>
#include <stdexcept>

namespace cashbank {

namespace {

// Cash and bank headers live in separate tables, while the lines of both share `dkasbank`. This
// name goes into the SQL text itself, so it must stay one of these two constants.
QString tabel_kepala(JenisVoucher j) { return voucher_bank(j) ? QStringLiteral("hbank") : QStringLiteral("hkasbank"); }

// The voucher's header joined with its lines, the line amount under the name
// `nama_nilai`. A voucher is its number on its day (`tanggal` as stored):
// after 99999 the counter runs from 00001 again.
ledger::report::Data baris_voucher(db::Connection& conn, JenisVoucher j, const QString& nomor, const QString& tanggal,
                                   const QString& nama_nilai) {
    using namespace ledger::report;
    // Money in is a debit on the header and a credit on its lines, so the lines are read from
    // `kredit`; for money out they are read from `debet`. `pasang_slip` takes its total from the
    // opposite side, on the header.
    const bool masuk = voucher_masuk(j);
    const QString h = tabel_kepala(j);
    // The MIN(id) condition keeps one header when several rows share number and day; without it
    // each line would come back once per header. The inner join returns no row for a voucher
    // without lines. Number and day are bound as values, but `nama_nilai` is pasted in as a column
    // alias and must be a plain identifier.
    return Data::dari_sql(
        conn,
        QStringLiteral("SELECT h.nomor, h.tanggal, h.debet, h.kredit, h.keterangan, h.no_ref, d.perkiraan, "
                       "d.deskripsi, d.%2 AS %3 FROM %1 h INNER JOIN dkasbank d ON h.nomor = d.nomor "
                       "AND h.tanggal = d.tanggal WHERE h.nomor = ? AND h.tanggal = ? "
                       "AND h.id = (SELECT MIN(id) FROM %1 WHERE nomor = h.nomor AND tanggal = h.tanggal) ORDER BY d.id")
            .arg(h, masuk ? QStringLiteral("kredit") : QStringLiteral("debet"), nama_nilai),
        {nomor, tanggal});
}

// The voucher's header (the first row of its number and day).
db::Query kepala_voucher(db::Connection& conn, JenisVoucher j, const QString& nomor, const QString& tanggal) {
    // Picks the lowest id, the same header that `baris_voucher` joins to, so the total and the
    // lines belong together. The query may be empty, so callers have to check `next()` before
    // reading a column.
    return conn.query(QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, debet, kredit FROM %1 "
                                     "WHERE nomor = ? AND tanggal = ? ORDER BY id LIMIT 1")
                          .arg(tabel_kepala(j)),
                      {nomor, tanggal});
}

// Looks up the name for a post in `pengurus`; when several rows hold the post, the one with the
// lowest id counts.
QString nama_pengurus(db::Connection& conn, const QString& jabatan) {
    const QVariant v =
        conn.scalar(QStringLiteral("SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"), {jabatan});
    // A found name is printed as "( name )"; with no value the text is empty, so no bare brackets
    // appear at the signature place.
    return v.isValid() ? QStringLiteral("( ") + v.toString() + QStringLiteral(" )") : QString();
}

// Draws the parts common to the cash and bank slips. Labels created here without text are
// placeholders that `pasang_slip` fills later by name, so renaming one means changing both places.
void kepala_slip(ledger::report::Layout& l, const QString& judul, bool bank) {
    using namespace ledger::report;
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    tambah_kepala_slip(ph, w);
    ph.label("Label1", {0, 1100, w, 330}, judul, Rata::Tengah).bold().font(12);
    // `y` walks down the page, so the extra bank row pushes everything below it. On the cash slip
    // the description sits at 1820 and the header is 2220 high; on the bank slip the bank row
    // takes 1820, the description moves to 2090 and the height becomes 2490.
    int y = 1550;
    ph.label("Label7", {0, y, 1500, 225}, "Jenis Transaksi");
    ph.label("Label14", {1500, y, 150, 225}, ":");
    ph.label("Label17", {1700, y, w - 1700, 225});
    if (bank) {
        y += 270;
        ph.label("Label26", {0, y, 1500, 225}, "Nama Bank");
        ph.label("Label35", {1500, y, 150, 225}, ":");
        ph.label("Label37", {1700, y, w - 1700, 225});
    }
    y += 270;
    ph.label("Label8", {0, y, 1500, 225}, "Keterangan");
    ph.label("Label13", {1500, y, 150, 225}, ":");
    ph.label("Label18", {1700, y, w - 1700, 225});
    ph.garis("Line1", {0, y + 330, w, 0});
    ph.setTinggi(y + 400);

    Bagian& d = l.detail();
    d.field("Text1", "perkiraan", {0, 30, 1500, 225});
    d.field("Text2", "deskripsi", {1600, 30, 4800, 225});
    // On the bank slip `Label26` is already the "Nama Bank" caption, so the currency mark takes
    // another name there. Controls are addressed by name, and one name must not stand for two of
    // them.
    d.label(bank ? "Label38" : "Label26", {w - 2400, 30, 400, 225}, "Rp.");
    // Bound to the column `nilai`, the alias that `data_slip` and `data_ulang` ask `baris_voucher`
    // for.
    d.field("Text3", "nilai", {w - 2000, 30, 2000, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(285);

    Bagian& rf = l.kaki_laporan();
    rf.garis("Line2", {0, 30, w, 0});
    rf.label("Label19", {w - 4600, 90, 1500, 225}, "Total");
    rf.label("Label20", {w - 3100, 90, 150, 225}, ":");
    rf.label("Label21", {w - 2400, 90, 400, 225}, "Rp.");
    rf.label("Label22", {w - 2000, 90, 2000, 225}, {}, Rata::Kanan).bold();
    rf.label("Label27", {0, 420, 1500, 225}, "Terbilang ");
    rf.label("Label28", {1500, 420, 150, 225}, ":");
    rf.label("Label29", {1700, 420, w - 1700, 675});
    rf.kotak("Shape1", {1650, 390, w - 1650, 735});
    // Three equal signature columns by integer division. A width of 10000 gives 3333 each, so the
    // last column ends at 9999 and never runs past the edge.
    const int kolom = w / 3;
    rf.label("Label30", {0, 1350, kolom, 225}, "Mengetahui,", Rata::Tengah);
    rf.label("Label31", {kolom, 1350, kolom, 225}, "Kasir,", Rata::Tengah);
    rf.label("Label32", {2 * kolom, 1350, kolom, 225}, "Penerima,", Rata::Tengah);
    // The names under the signatures: `Label33` and `Label34` are set when the slip is filled,
    // `Label5` by the layout functions.
    rf.label("Label33", {0, 2250, kolom, 225}, {}, Rata::Tengah);
    rf.label("Label34", {kolom, 2250, kolom, 225}, {}, Rata::Tengah);
    rf.label("Label5", {2 * kolom, 2250, kolom, 225}, {}, Rata::Tengah);
    rf.setTinggi(2600);
}

}  // namespace

// Tells `pasang_kop` and `tambah_kop` which control holds which part of the letterhead. Drawing
// and filling both take the names from here, which keeps them in step.
ledger::report::Kop kop_slip() {
    using namespace ledger::report;
    Kop k;
    k.logo = QStringLiteral("Image1");
    k.nama = QStringLiteral("Label2");
    k.badan_hukum = QStringLiteral("Label6");
    k.alamat = QStringLiteral("Label3");
    k.label_telepon = QStringLiteral("Label36");
    k.telepon = QStringLiteral("Label4");
    return k;
}

void tambah_kepala_slip(ledger::report::Bagian& ph, int w) {
    tambah_kop(ph, kop_slip());
    // Each row holds the names of the caption, the colon and the value, then the caption's text.
    // The value labels start empty and are filled by name.
    const char* const baris[][4] = {{"Label9", "Label11", "Label15", "No.Transaksi"},
                                    {"Label10", "Label12", "Label16", "Tanggal"},
                                    {"Label23", "Label24", "Label25", "No Reff"}};
    // Rows are 285 apart, at 0, 285 and 570, so the block ends at 795 and stays above the slip
    // title, which `kepala_slip` puts at 1100.
    for (int i = 0; i < 3; ++i) {
        const int y = i * 285;
        ph.label(QString::fromLatin1(baris[i][0]), {w - 3100, y, 1200, 225}, QString::fromLatin1(baris[i][3]));
        ph.label(QString::fromLatin1(baris[i][1]), {w - 1900, y, 100, 225}, QStringLiteral(":"));
        ph.label(QString::fromLatin1(baris[i][2]), {w - 1750, y, 1750, 225});
    }
}

ledger::report::Layout layout_SlipTransKas() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Bukti Transaksi Kas"));
    kepala_slip(l, QStringLiteral("Bukti Transaksi Kas"), false);
    // Must follow `kepala_slip`, which creates `Label5`. The blank brackets leave room to write a
    // name by hand; no filler in these slips changes them.
    l.set_teks("Label5", QStringLiteral("(") + QString(42, QLatin1Char(' ')) + QStringLiteral(")"));
    return l;
}

ledger::report::Layout layout_SlipTransBank() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Bukti Transaksi Bank"));
    kepala_slip(l, QStringLiteral("Bukti Transaksi Bank"), true);
    l.set_teks("Label5", QStringLiteral("(") + QString(38, QLatin1Char(' ')) + QStringLiteral(")"));
    return l;
}

// The kind has to be known when the layout is built, because the title and the amount column both
// depend on it. That is why the strip has two registry entries.
ledger::report::Layout layout_validasi(bool masuk) {
    using namespace ledger::report;
    Layout l(masuk ? QStringLiteral("Transaksi Kas Masuk") : QStringLiteral("Transaksi Kas Keluar"));
    l.lebar_kertas = 7200;
    l.margin_kiri = l.margin_kanan = 200;
    // Read after the paper width and margins are set, since the positions below are measured from
    // this width.
    const int w = l.lebar_isi();
    l.kepala_halaman().label("Label3", {0, 0, w, 225});
    l.kepala_halaman().setTinggi(285);
    // Has to match the alias that `data_validasi` gives the amount, or the third column finds no
    // data under its name.
    const QString kolom = masuk ? QStringLiteral("baris_kredit") : QStringLiteral("baris_debet");
    Tabel t;
    t.kolom = {{{}, "perkiraan", {}, 1200, false, Rata::Kiri, {}, "Text1", {}, {}, 0},
               {{}, "deskripsi", {}, 3300, false, Rata::Kiri, {}, "Text2", {}, {}, 1250},
               {{}, kolom, kFormatUang, 1800, false, Rata::Kanan, {}, "Text3", {}, {}, w - 1800}};
    tambah_tabel(l, t);
    l.detail().setTinggi(240);
    l.kaki_laporan().label("Label24", {w - 3000, 30, 1100, 225}, "Total    :");
    l.kaki_laporan().label("Label17", {w - 1800, 30, 1800, 225}, {}, Rata::Kanan);
    l.kaki_laporan().setTinggi(285);
    return l;
}

namespace {

// Used in both directions: `teks_jenis` indexes it with the enum value and `jenis_dari` casts the
// found position back. Its order must therefore follow `JenisVoucher`, and a new kind also needs
// the loop bound of 4 raised.
const char* const kJenis[] = {"KAS MASUK", "KAS KELUAR", "BANK MASUK", "BANK KELUAR"};

QString teks_jenis(JenisVoucher j) { return QString::fromLatin1(kJenis[int(j)]); }

JenisVoucher jenis_dari(const ledger::report::Parameter& p) {
    const QString t = p.value(QStringLiteral("jenis")).toString();
    for (int i = 0; i < 4; ++i)
        if (t.compare(QLatin1String(kJenis[i]), Qt::CaseInsensitive) == 0) return JenisVoucher(i);
    // A text that is none of the four kinds stops the report here, instead of printing the voucher
    // as some default kind.
    throw std::logic_error("no voucher kind " + t.toStdString());
}

QString teks(const ledger::report::Parameter& p, const char* nama) {
    return p.value(QString::fromLatin1(nama)).toString();
}

// The kind travels as its text, "KAS MASUK" for example, and `jenis_dari` turns it back. The keys
// written here are the ones `data_slip` and `pasang_slip` read.
ledger::report::Parameter parameter_slip(JenisVoucher j, const QString& nomor, const QString& tanggal,
                                         const TeksSlip& t) {
    return {{QStringLiteral("jenis"), teks_jenis(j)},     {QStringLiteral("nomor"), nomor},
            {QStringLiteral("tanggal"), tanggal},
            {QStringLiteral("no_ref"), t.no_ref},        {QStringLiteral("keterangan"), t.keterangan},
            {QStringLiteral("kode_bank"), t.kode_bank}, {QStringLiteral("nama_bank"), t.nama_bank}};
}

ledger::report::Data data_slip(db::Connection& conn, const ledger::report::Parameter& p) {
    return baris_voucher(conn, jenis_dari(p), teks(p, "nomor"), teks(p, "tanggal"), QStringLiteral("nilai"));
}

// Fills the fixed controls; the line rows come separately from `data_slip`. `pasang_ulang` calls
// this as its first step, so a label added here also shows on the reprint unless that function
// overwrites it.
void pasang_slip(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const JenisVoucher j = jenis_dari(p);
    const bool bank = voucher_bank(j), masuk = voucher_masuk(j);
    const QString nomor = teks(p, "nomor");
    // The header is read on its own: a voucher without lines still prints its header and total.
    db::Query h = kepala_voucher(conn, j, nomor, teks(p, "tanggal"));
    // Without a header the total is 0 and the date stays blank, but the number is still printed
    // because it comes from the parameters.
    const bool ada = h.next();
    const double total = ada ? h.number(masuk ? QStringLiteral("debet") : QStringLiteral("kredit")) : 0;

    pasang_kop(l, conn, kop_slip());
    l.set_teks("Label17", teks_jenis(j));
    // The third signature belongs to the payer for money in and the receiver for money out on the
    // cash slip; the bank slip keeps its fixed caption. `Label37` is drawn on the bank slip alone,
    // hence the branch.
    if (!bank) l.set_teks("Label32", masuk ? QStringLiteral("Penyetor") : QStringLiteral("Penerima"));
    else l.set_teks("Label37", teks(p, "kode_bank") + QStringLiteral(" / ") + teks(p, "nama_bank"));
    l.set_teks("Label15", nomor);
    l.set_teks("Label16", ada ? ui::tanggal_tampil(h.value(QStringLiteral("tanggal")).toString()) : QString());
    // Reference and description come from the parameters rather than from the header just read, so
    // the slip shows the full text as typed.
    l.set_teks("Label25", teks(p, "no_ref"));
    l.set_teks("Label18", teks(p, "keterangan"));
    l.set_teks("Label22", core::format_angka(total, QStringLiteral("#,##0.00")));
    l.set_teks("Label29", QStringLiteral("# ") + core::terbilang(total, core::Gaya::Kapital) + QStringLiteral(" #"));
    l.set_teks("Label33", nama_pengurus(conn, QStringLiteral("Manager")));
    // The bank slip names the cashier registered in `pengurus`, in brackets; the cash slip shows
    // the logged-in user without brackets.
    l.set_teks("Label34", bank ? nama_pengurus(conn, QStringLiteral("Kasir")) : core::sesi().user_name);
}

// Just the text "bank", in upper or lower case, selects the bank book. Anything else, a missing
// value included, is read as cash.
Buku buku_dari(const ledger::report::Parameter& p) {
    return teks(p, "buku").compare(QLatin1String("bank"), Qt::CaseInsensitive) == 0 ? Buku::Bank : Buku::Kas;
}

ledger::report::Parameter parameter_ulang(Buku buku, const QString& nomor, const QString& tanggal) {
    return {{QStringLiteral("buku"), buku == Buku::Bank ? QStringLiteral("bank") : QStringLiteral("kas")},
            {QStringLiteral("nomor"), nomor},
            {QStringLiteral("tanggal"), tanggal}};
}

// The reprint reads the voucher as stored; its kind comes from the number's prefix.
ledger::report::Data data_ulang(db::Connection& conn, const ledger::report::Parameter& p) {
    // `data_ulang` and `pasang_ulang` each load the voucher themselves from the same parameters,
    // as the report passes no state from one to the other.
    const VoucherTerpilih v = baca_voucher(conn, buku_dari(p), teks(p, "nomor"), teks(p, "tanggal"));
    return baris_voucher(conn, v.jenis(), v.nomor, v.tanggal, QStringLiteral("nilai"));
}

void pasang_ulang(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const VoucherTerpilih v = baca_voucher(conn, buku_dari(p), teks(p, "nomor"), teks(p, "tanggal"));
    const bool bank = v.buku == Buku::Bank;
    const JenisVoucher j = v.jenis();
    // Bank code and name are left empty because a reprint has no desk texts. `pasang_slip` then
    // writes a bare " / " into `Label37`, which is replaced below with the header's own account.
    pasang_slip(l, conn, parameter_slip(j, v.nomor, v.tanggal, {v.no_ref, v.keterangan, {}, {}}));
    l.set_teks("Label1", bank ? QStringLiteral("Cetak Ulang Bukti Transaksi Bank")
                              : QStringLiteral("Cetak Ulang Bukti Transaksi Kas"));
    if (bank) l.set_teks("Label37", v.perkiraan + QStringLiteral(" / ") + v.deskripsi);
    // The ordinary slip has already printed the header's amount. Figures and words are both
    // rewritten from this total; changing one without the other would make them disagree.
    const double total = v.total();
    l.set_teks("Label22", core::format_angka(total, QStringLiteral("#,##0.00")));
    l.set_teks("Label29", QStringLiteral("# ") + core::terbilang(total, core::Gaya::Kapital) + QStringLiteral(" #"));
    // Replaces the registered cashier that `pasang_slip` put on a bank slip; for cash the value
    // stays the same.
    l.set_teks("Label34", core::sesi().user_name);
}

// Layouts are shared with the first print, so only the data and filling functions differ. The
// parameters stored in the entry are samples; `laporan_cetak_ulang` passes the real ones
// separately.
ledger::report::EntriLaporan entri_ulang(bool bank) {
    if (bank)
        return {QStringLiteral("SlipTransBankUlang"), layout_SlipTransBank, data_ulang, pasang_ulang,
                parameter_ulang(Buku::Bank, QStringLiteral("BM03240100001"), QStringLiteral("2024-03-14"))};
    return {QStringLiteral("SlipTransKasUlang"), layout_SlipTransKas, data_ulang, pasang_ulang,
            parameter_ulang(Buku::Kas, QStringLiteral("KK03240100001"), QStringLiteral("2024-03-14"))};
}

// The strip's amount column is named after the side the lines carry.
ledger::report::Data data_validasi(db::Connection& conn, const ledger::report::Parameter& p) {
    const JenisVoucher j = jenis_dari(p);
    return baris_voucher(conn, j, teks(p, "nomor"), teks(p, "tanggal"),
                         voucher_masuk(j) ? QStringLiteral("baris_kredit") : QStringLiteral("baris_debet"));
}

void pasang_validasi(ledger::report::Layout& lay, db::Connection& conn, const ledger::report::Parameter& p) {
    const JenisVoucher j = jenis_dari(p);
    const bool masuk = voucher_masuk(j);
    // Without a company record the strip is still built, from a default one.
    const core::DataPerusahaan per = core::baca_perusahaan(conn).value_or(core::DataPerusahaan{});
    db::Query h = kepala_voucher(conn, j, teks(p, "nomor"), teks(p, "tanggal"));
    if (h.next()) {
        lay.set_teks("Label17", core::format_angka(h.number(masuk ? QStringLiteral("debet") : QStringLiteral("kredit")),
                                                   QStringLiteral("#,##0.00")));
        // One line in fixed order: company, date, number, reference, description. An empty part
        // keeps its separators, so the later parts hold their place in the sequence.
        lay.set_teks("Label3", QStringList{per.nama, ui::tanggal_tampil(h.value(QStringLiteral("tanggal")).toString()),
                                           h.text(QStringLiteral("nomor")), h.text(QStringLiteral("no_ref")),
                                           h.text(QStringLiteral("keterangan"))}
                                   .join(QStringLiteral(" / ")));
    }
    // Set outside the header check, so the margin applies in either case. The cast drops any
    // fraction of the setting.
    lay.margin_atas = int(core::nilai(conn, QStringLiteral("valid"), 1440));
}

ledger::report::EntriLaporan entri_slip(bool bank) {
    // Sample texts for the registry entries; `laporan_slip` supplies its own parameters in their
    // place.
    const TeksSlip contoh{QStringLiteral("REF-2024-0003-XYZ"), QStringLiteral("Setoran administrasi"),
                          QStringLiteral("BRI01"), QStringLiteral("Bank BRI Cabang Kota")};
    if (bank)
        return {QStringLiteral("SlipTransBank"), layout_SlipTransBank, data_slip, pasang_slip,
                parameter_slip(JenisVoucher::BankKeluar, QStringLiteral("BK03240100001"), QStringLiteral("2024-03-14"),
                               contoh)};
    return {QStringLiteral("SlipTransKas"), layout_SlipTransKas, data_slip, pasang_slip,
            parameter_slip(JenisVoucher::KasMasuk, QStringLiteral("KM03240100001"), QStringLiteral("2024-03-14"),
                           contoh)};
}

// DataReport10 prints the money-in kinds, DataReport11 the money-out kinds.
ledger::report::EntriLaporan entri_validasi(bool masuk) {
    // The lambda copies `masuk`, because the entry is kept by the registry after this function has
    // returned. The kind in the parameters must be on the same side as the flag: the flag names
    // the layout's amount column, the kind names the column in the data.
    return {masuk ? QStringLiteral("DataReport10") : QStringLiteral("DataReport11"), [masuk] { return layout_validasi(masuk); },
            data_validasi, pasang_validasi,
            {{QStringLiteral("jenis"), teks_jenis(masuk ? JenisVoucher::BankMasuk : JenisVoucher::KasKeluar)},
             {QStringLiteral("nomor"), masuk ? QStringLiteral("BM03240100001") : QStringLiteral("KK03240100001")},
             {QStringLiteral("tanggal"), QStringLiteral("2024-03-14")}}};
}

}  // namespace

ledger::report::Laporan laporan_slip(db::Connection& conn, JenisVoucher j, const QString& nomor, const QString& tanggal,
                                     const TeksSlip& teks) {
    return buat_laporan(entri_slip(voucher_bank(j)), conn, parameter_slip(j, nomor, tanggal, teks));
}

ledger::report::Laporan laporan_validasi(db::Connection& conn, JenisVoucher j, const QString& nomor,
                                         const QString& tanggal) {
    // Entry and parameters are both derived from `j`, so the layout and the data cannot end up on
    // different sides.
    return buat_laporan(entri_validasi(voucher_masuk(j)), conn,
                        {{QStringLiteral("jenis"), teks_jenis(j)},
                         {QStringLiteral("nomor"), nomor},
                         {QStringLiteral("tanggal"), tanggal}});
}

ledger::report::Laporan laporan_cetak_ulang(db::Connection& conn, Buku buku, const QString& nomor,
                                            const QString& tanggal) {
    return buat_laporan(entri_ulang(buku == Buku::Bank), conn, parameter_ulang(buku, nomor, tanggal));
}

// Every entry is registered in both variants, under a name of its own.
void daftar_laporan_slip() {
    using namespace ledger::report;
    daftar_laporan(entri_slip(false));
    daftar_laporan(entri_slip(true));
    daftar_laporan(entri_ulang(false));
    daftar_laporan(entri_ulang(true));
    daftar_laporan(entri_validasi(true));
    daftar_laporan(entri_validasi(false));
}

bool cetak_slip(JenisVoucher j, const HasilSimpan& voucher, const TeksSlip& teks) {
    using namespace ledger::report;
    // Number and day come from the save result, not from the desk's fields, so the slip finds
    // exactly the row that was stored. The lambda captures by reference and so must run before
    // this function returns.
    return jalankan_laporan(QString::fromLatin1(kGagal1), [&](db::Connection& conn) {
        pratinjau(laporan_slip(conn, j, voucher.nomor, voucher.tanggal, teks));
    });
}

bool cetak_ulang(Buku buku, const QString& nomor, const QString& tanggal) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal1),
                            [&](db::Connection& conn) { pratinjau(laporan_cetak_ulang(conn, buku, nomor, tanggal)); });
}

bool cetak_validasi(JenisVoucher j, const QString& nomor, const QString& tanggal) {
    using namespace ledger::report;
    // Handles its own failures instead of going through `jalankan_laporan`, because the user
    // should get a hint about the printer and not the general report text.
    try {
        db::Connection& conn = core::db();
        // A failure while reading, building or printing ends in the same catch. The preview takes
        // the report over by move, so `lap` must not be used after that branch.
        Laporan lap = laporan_validasi(conn, j, nomor, tanggal);
        // The strip follows the savings card's print method.
        if (core::kartu_cetak_langsung(conn, core::kKartuSimpanan)) lap.cetak_langsung();
        else pratinjau(std::move(lap));
        return true;
    } catch (const std::exception& e) {
        // The cause goes to the log, since the message shown to the user does not contain it.
        qWarning("validation strip not printed: %s", e.what());
        ui::prompter().message(
            QStringLiteral("pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain"), {});
        return false;
    }
}

QString baris_validasi_balik(const QString& nomor, double jumlah) {
    return nomor + QStringLiteral(" / ") + core::format_angka(jumlah, QStringLiteral("#,##0.00"));
}

}  // namespace cashbank
