/*
 * Works out a bonus on the minimum balance of savings accounts and lays it out as a printed
 * report. `tampil_bonus_kolektibilitas` runs the whole path: it parses the rate, brings the stored
 * day counts up to date, then has `data_bonus` read them back and compute the rows, fills the
 * heading labels and commits. The updates must come before `data_bonus`, which takes the days from
 * the table. The bonus goes into the report rows; the one column written to the database is
 * `jhari`. The registration at the end joins the same layout to sample rows.
 */
#include "savings/bonus_kolektibilitas.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/format.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/bunga_simpanan.h"
#include "savings/saldo_minimum.h"
#include "ui/tanggal.h"

#include <vector>

namespace savings {

namespace {

QString kode_jenis_bonus(JenisBonus j) { return j == JenisBonus::Berjangka ? QStringLiteral("d") : QStringLiteral("t"); }
QString nama_jenis(JenisBonus j) {
    return j == JenisBonus::Berjangka ? QStringLiteral("Berjangka") : QStringLiteral("Sukarela");
}

// Cuts off a time part before parsing: `2024-03-21 00:00:00` gives 21 March 2024. A null or
// unreadable value gives an invalid QDate.
QDate tanggal_iso(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

// The order is a contract: `data_bonus` and the sample rows fill these columns by position, while
// the layout finds them by name.
const QStringList kKolomBonus{QStringLiteral("kode"),  QStringLiteral("kontak"), QStringLiteral("nama"),
                         QStringLiteral("tabungan"), QStringLiteral("batas_kredit"), QStringLiteral("bunga"),
                         QStringLiteral("jhari"), QStringLiteral("bunga2"), QStringLiteral("Saldo")};

struct Label {
    QDate tanggal;
    QString kontak, jenis, persen;
};

// The label names must match those in `layout_posting_bonus`; `label24` sits in the table's %
// column, the others in the page head.
void pasang_bonus(ledger::report::Layout& l, const Label& b) {
    l.set_teks(QStringLiteral("Label11"), ui::tanggal_panjang(b.tanggal));
    l.set_teks(QStringLiteral("Label16"), b.kontak);
    l.set_teks(QStringLiteral("Label18"), b.jenis);
    l.set_teks(QStringLiteral("label24"), b.persen);
}

}  // namespace

ledger::report::Data data_bonus(db::Connection& conn, const QString& kontak, JenisBonus jenis, double persen) {
    using namespace ledger::report;
    const double sm = core::nilai(conn, QStringLiteral("sm"));
    // The join drops an account whose `produk` names no row in the product table. The lower limit
    // includes its own value, so a `batas_kredit` equal to `sm` still counts.
    db::Query q = conn.query(QStringLiteral("SELECT p.kode, p.kontak, p.nama, p.tabungan, p.batas_kredit, pr.bunga, "
                                            "p.jhari FROM pemasok p JOIN produk pr ON pr.nama = p.produk "
                                            "WHERE p.jenis = ? AND p.status2 = ? AND p.batas_kredit >= ? "
                                            "AND p.kontak = ? ORDER BY p.kode"),
                             {kode_jenis_bonus(jenis), QStringLiteral("a"), sm, kontak});
    Data d(kKolomBonus);
    const double f = persen / 100.0;
    while (q.next()) {
        const double tabungan = q.value(3).toDouble(), batas = q.value(4).toDouble();
        const double hari = q.value(6).toDouble();
        // Berjangka gets the full rate; the other kind gets it in proportion to the days out of
        // 30. At 0.40 percent, 500000 over 10 days gives 500000 * 0.004 * 10 / 30 = 666.67. A null
        // day count reads as 0 and gives no bonus there.
        const double bonus = jenis == JenisBonus::Berjangka ? batas * f : batas * f * hari / 30.0;
        d.tambah({q.value(0), q.value(1), q.value(2), tabungan, batas, q.value(5).toDouble(),
                  q.value(6).isNull() ? QVariant() : QVariant(q.value(6).toInt()), bonus, tabungan + bonus});
    }
    return d;
}

ledger::report::Laporan tampil_bonus_kolektibilitas(db::Connection& conn, const MasukanBonus& m,
                                                    const std::function<void(int, int)>& kemajuan) {
    using namespace ledger::report;
    // Parsed first, so a rate that cannot be read ends the run before any query or update.
    const std::optional<double> persen = core::baca_desimal(m.persen);
    if (!persen) throw core::UserError(QString::fromLatin1(kGagalRekap), QString());

    struct Akun {
        qint64 id;
        std::optional<int> jhari;
        QDate buka;
    };
    std::vector<Akun> akun;
    {
        // Takes in accounts of the kind whatever their `kontak` or balance, which is wider than
        // the report. The rows are copied into `akun` and the query ends with this block, before
        // the updates to the same table begin.
        db::Query q = conn.query(QStringLiteral("SELECT id, jhari, tgl_registrasi FROM pemasok "
                                                "WHERE jenis = ? AND status2 = ? ORDER BY id"),
                                 {kode_jenis_bonus(m.jenis), QStringLiteral("a")});
        while (q.next())
            akun.push_back({q.value(0).toLongLong(),
                            q.value(1).isNull() ? std::nullopt : std::optional<int>(q.value(1).toInt()),
                            tanggal_iso(q.value(2))});
    }
    // Tests the whole kind: if the chosen `kontak` alone has no matching account, the run goes on
    // and the report has no rows.
    if (akun.empty()) throw core::UserError(QString::fromLatin1(kBelumAdaPenabung), QString(), ui::Icon::None);

    // Read once, so the day counts and the printed date agree even if the run passes midnight.
    const QDate hari_ini = core::hari_ini();
    db::Transaction tx(conn);
    const int n = int(akun.size());
    for (int i = 0; i < n; ++i) {
        const Akun& a = akun[size_t(i)];
        const int hari = savings::hari_saldo_minimum(a.jhari, a.buka, hari_ini);
        // Writes just the rows whose count changed. An empty `optional` differs from any number,
        // so a null `jhari` is always written.
        if (a.jhari != hari) conn.send(QStringLiteral("UPDATE pemasok SET jhari = ? WHERE id = ?"), {hari, a.id});
        // The callback may be empty. It counts from 1 and runs inside the open transaction.
        if (kemajuan) kemajuan(i + 1, n);
    }
    // Uses the same connection, so it sees the new `jhari` values before they are committed. The
    // commit comes last: an exception here skips it.
    Laporan lap(layout_posting_bonus(), data_bonus(conn, m.kontak, m.jenis, *persen));
    pasang_bonus(lap.layout(), {hari_ini, m.kontak, nama_jenis(m.jenis), m.persen});
    tx.commit();
    return lap;
}

ledger::report::Layout layout_posting_bonus() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Bonus Kolektibilitas Simpanan"));
    l.kepala_laporan()
        .setTinggi(480)
        .label("Label1", {72, 72, 8000, 360}, QStringLiteral("Perhitungan Bonus Kolektibilitas Simpanan"))
        .font(15.75)
        .bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(1300);
    ph.garis("Line1", {0, 0, 9900, 0});
    tambah_judul_titik(ph, {{72, 1600, 1760}, {1500, 120, 4000}},
                       {{"Label10", "Tanggal  Posting", "Label12", "Label11", 96, ""},
                        {"Label15", "Penanggung Jawab", "Label17", "Label16", 336, ""},
                        {"Label19", "Jenis Simpanan", "Label20", "Label18", 576, "Sukarela"}});
    tambah_halaman(ph, {{7900, 8770, 9145, 9505}, {870, 375, 360, 375}, 96, 225, Rata::Kanan,
                        {"Label22", "Label21", "Label23", "Label25"}});
    tambah_kaki_rekap(l, {240, 25, 400, "Line3", {0, 0, 9900, 0}, "Label26", {3300, 72, 1000, 225}});

    const QString uang = QString::fromLatin1(kFormatUang);
    Tabel t{.y_judul = 1040, .y_jumlah = 72};
    // Positions are absolute, so widening a column means moving those to its right. The last one
    // ends at 8500 + 1390 = 9890, within the 9900 of the lines.
    t.kolom = {{.judul = QStringLiteral("No. Rekening"), .field = QStringLiteral("kode"), .lebar = 1100,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text1"), .x = 72},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("nama"), .lebar = 2000,
                .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text2"), .x = 1240},
               {.judul = QStringLiteral("Saldo Awal"), .field = QStringLiteral("tabungan"), .format = uang,
                .lebar = 1250, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label4"),
                .nama_field = QStringLiteral("Text3"), .x = 3300},
               {.judul = QStringLiteral("Saldo Akhir"), .field = QStringLiteral("Saldo"), .format = uang, .lebar = 1250,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label5"),
                .nama_field = QStringLiteral("Text4"), .nama_jumlah = QStringLiteral("Function1"), .x = 4620},
               {.judul = QStringLiteral("Saldo Minimum"), .field = QStringLiteral("batas_kredit"),
                .format = QString::fromLatin1(kFormatBulat), .lebar = 1250, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label6"), .nama_field = QStringLiteral("Text5"), .x = 5940},
               // The rate the clerk typed, the same on every row.
               {.judul = QStringLiteral("%"), .lebar = 500, .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("label24"), .x = 7260, .label = QString()},
               {.judul = QStringLiteral("Jml Hari"), .field = QStringLiteral("jhari"), .lebar = 600,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label8"), .nama_field = QStringLiteral("Text6"),
                .x = 7830},
               {.judul = QStringLiteral("Bonus"), .field = QStringLiteral("bunga2"), .format = uang, .lebar = 1390,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label9"),
                .nama_field = QStringLiteral("Text7"), .nama_jumlah = QStringLiteral("Function2"), .x = 8500}};
    tambah_tabel(l, t);
    ph.garis("Line2", {0, 1290, 9900, 0});
    return l;
}

void daftar_laporan_posting_bonus() {
    using namespace ledger::report;
    // The bonuses follow the 0.40 in `persen` below: 5000000 * 0.004 * 30 / 30 = 20000. The 0.5 is
    // the product's `bunga`, which the bonus does not use.
    const QVariantList contoh{
        QVariantList{"01.0001", "Hendra Wijaya", "Siti Aminah", 5250000.5, 5000000.0, 0.5, 30, 20000.0, 5270000.5},
        QVariantList{"01.0007", "Hendra Wijaya", "Budi O'Neil", 600000.0, 500000.0, 0.5, 10, 666.6666666666666,
                     600666.6666666666}};
    daftar_laporan({QStringLiteral("PostingBonus"), layout_posting_bonus,
                    data_baris(kKolomBonus),
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang_bonus(l, {p.value(QStringLiteral("tanggal")).toDate(), p.value(QStringLiteral("kontak")).toString(),
                                   p.value(QStringLiteral("jenis")).toString(), p.value(QStringLiteral("persen")).toString()});
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 21)},
                     {QStringLiteral("kontak"), QStringLiteral("Hendra Wijaya")},
                     {QStringLiteral("jenis"), QStringLiteral("Sukarela")},
                     {QStringLiteral("persen"), QStringLiteral("0.40")}}});
}

}  // namespace savings
