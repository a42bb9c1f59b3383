/*
 * Reads one account's journal lines for a period and turns them into a card, a worksheet and a
 * printed report. The full card, the summary and the print share one selection, sql_baris_akun
 * bound to parameter_periode; blok_kartu spells out the same join and order so that it can resume
 * after a given row. Card figures are kept in whole cents and signed by the account's normal side,
 * which must be set before tutup_kartu runs. The print works differently: its rows come straight
 * from the query, while its opening and closing balances arrive as finished texts in the
 * parameters.
 */
#include "reports/bbantu.h"

#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ui/tanggal.h"

#include <QStringList>

namespace reports {

namespace {

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

// Half to even: `sen` cents as whole rupiah.
qint64 bulat_sen_genap(qint64 sen) {
    qint64 q = sen / 100, r = sen % 100;
    // Division truncates toward zero, so a negative amount is moved to the floor first: -250 gives
    // q = -2 and r = -50, which become -3 and 50. The test below then works alike for both signs.
    if (r < 0) {
        r += 100;
        --q;
    }
    // A tie goes up only from an odd q: 250 stays 2, 350 becomes 4, and -250 (now -3 and 50)
    // becomes -2.
    if (r > 50 || (r == 50 && (q & 1))) ++q;
    return q;
}

}  // namespace

// `kolom` is pasted into the text as it stands, so it must name columns through `d` or `h`. The
// three placeholders take the account, the first day and the exclusive end, in that order. Ending
// the sort with h.id fixes the order even where headers share a number and day.
QString sql_baris_akun(const QString& kolom) {
    // A line is listed under its journal's header: the one of its number and
    // day. Numbers repeat (the counter runs from 00001 again after 99999, and
    // carried-over books hold repeats), and a line listed under every header
    // of its number would count twice.
    return QStringLiteral("SELECT %1 FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                          "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? ORDER BY d.tanggal, d.id, h.id")
        .arg(kolom);
}

// A date stored with a time of day still belongs to its day: the end is
// the start of the next day.
QVariantList parameter_periode(const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    // An end of 2024-03-31 is bound as 2024-04-01 and compared with `<`, so a line stored with an
    // afternoon time on the 31st is still listed. Both dates must be valid, because an invalid one
    // becomes an empty text; callers test this first.
    return {perkiraan, iso(awal), iso(akhir.addDays(1))};
}

namespace {

// Equal dates pass and give a one-day card. The callers return on true before running a query.
bool kartu_kosong(const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    return perkiraan.isEmpty() || !awal.isValid() || !akhir.isValid() || awal > akhir;
}

// Every line up to the day before the start, with or without its header, in
// the account's normal sense.
qint64 saldo_sebelum(db::Connection& conn, const QString& perkiraan, const QDate& awal, int arah) {
    auto q = conn.query(QStringLiteral("SELECT SUM(debet), SUM(kredit) FROM djurnal WHERE perkiraan = ? AND tanggal < ?"),
                        {perkiraan, iso(awal)});
    // With `arah` -1, earlier debits of 100.00 and credits of 250.00 give -1 * (10000 - 25000) =
    // 15000 cents, a positive opening for a credit account.
    return q.next() ? arah * (core::sen(q.number(0)) - core::sen(q.number(1))) : 0;
}

// The figures of a card with lines: its opening and the sums of its lines.
void tutup_kartu(KartuBukuBantu& k, qint64 awal_sen, const core::JumlahSen& debet, const core::JumlahSen& kredit) {
    // `awal_sen` already carries the normal sign, so only the movement is turned here. On a credit
    // account with debits of 30000 and credits of 100000 cents, the movement is 70000, which adds
    // to the opening.
    const int arah = k.debet_normal ? 1 : -1;
    k.saldo_awal = awal_sen;
    k.debet = debet.sen();
    k.kredit = kredit.sen();
    k.mutasi = arah * (k.debet - k.kredit);
    k.saldo_akhir = k.saldo_awal + k.mutasi;
}

// The order is a contract: baris_kartu, the sums and the sheet read these columns by position, and
// blok_kartu's placing columns begin at index 6 right after them.
const QString kKolomBarisKartu = QStringLiteral("d.nomor, d.tanggal, h.no_ref, h.keterangan, d.debet, d.kredit");

// A listed line: the date without a time it may have been stored with, the
// amounts as numbers (a null stays null).
QVariantList baris_kartu(const db::Query& q) {
    QVariantList b{q.value(0), q.text(1).left(10), q.value(2), q.value(3), q.value(4), q.value(5)};
    for (int i : {4, 5})
        if (!b[i].isNull()) b[i] = b[i].toDouble();
    return b;
}

}  // namespace

KartuBukuBantu isi_data(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    KartuBukuBantu k;
    // Set before the early return, so even an empty card tells its normal side.
    k.debet_normal = debet_normal(perkiraan);
    if (kartu_kosong(perkiraan, awal, akhir)) return k;
    const qint64 awal_sen = saldo_sebelum(conn, perkiraan, awal, k.debet_normal ? 1 : -1);

    core::JumlahSen debet, kredit;
    auto q = conn.query(sql_baris_akun(kKolomBarisKartu), parameter_periode(perkiraan, awal, akhir));
    while (q.next()) {
        QVariantList b = baris_kartu(q);
        debet += b[4].toDouble();
        kredit += b[5].toDouble();
        k.baris.push_back(std::move(b));
    }
    // Without a listed line the opening just read is dropped and all figures stay zero, even if
    // the account held a balance before the period.
    if (!k.baris.empty()) tutup_kartu(k, awal_sen, debet, kredit);
    return k;
}

KartuBukuBantu ringkasan_kartu(db::Connection& conn, const QString& perkiraan, const QDate& awal,
                               const QDate& akhir) {
    KartuBukuBantu k;
    k.debet_normal = debet_normal(perkiraan);
    if (kartu_kosong(perkiraan, awal, akhir)) return k;
    core::JumlahSen debet, kredit;
    bool ada = false;
    // Each line's amounts, as the list sums them: to the cent, one by one.
    auto q = conn.query(sql_baris_akun(QStringLiteral("d.debet, d.kredit")), parameter_periode(perkiraan, awal, akhir));
    while (q.next()) {
        ada = true;
        debet += q.number(0);
        kredit += q.number(1);
    }
    // The opening is queried only once a line has been found; the figures match isi_data, which
    // reads it beforehand and discards it for an empty list.
    if (ada) tutup_kartu(k, saldo_sebelum(conn, perkiraan, awal, k.debet_normal ? 1 : -1), debet, kredit);
    return k;
}

std::vector<QVariantList> blok_kartu(db::Connection& conn, const QString& perkiraan, const QDate& awal,
                                     const QDate& akhir, const QVariantList* sesudah, int banyak) {
    std::vector<QVariantList> out;
    if (kartu_kosong(perkiraan, awal, akhir)) return out;
    QVariantList p = parameter_periode(perkiraan, awal, akhir);
    QString pilih = QStringLiteral("SELECT %1, d.tanggal, d.id, h.id FROM djurnal d "
                                   "JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                                   "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ?")
                        .arg(kKolomBarisKartu);
    // A row needs its six shown values and the three placing ones. A shorter row, such as one from
    // isi_data, is treated as no position and gives the first block.
    if (sesudah && sesudah->size() >= 9) {
        // The walk of the account's lines by date starts at the last line's
        // date, right after it.
        pilih += QStringLiteral(" AND d.tanggal >= ? AND (d.tanggal, d.id, h.id) > (?, ?, ?)");
        p << (*sesudah)[6] << (*sesudah)[6] << (*sesudah)[7] << (*sesudah)[8];
    }
    pilih += QStringLiteral(" ORDER BY d.tanggal, d.id, h.id");
    // A negative `banyak` leaves the limit off and returns all remaining lines; zero returns none.
    if (banyak >= 0) {
        pilih += QStringLiteral(" LIMIT ?");
        p << banyak;
    }
    auto q = conn.query(pilih, p);
    while (q.next()) {
        QVariantList b = baris_kartu(q);
        // The date is kept here uncut, unlike the shown one in b[1]. Resuming from a date stripped
        // of its time would place the position before the row itself and list it again.
        b << q.text(6) << q.integer(7) << q.integer(8);
        out.push_back(std::move(b));
    }
    return out;
}

// Rounding at each step makes the result depend on order: from 0, adding 0.50 then 1.00 gives 0
// then 1, while 1.00 then 0.50 gives 1 then 2.
qint64 tambah_bulat(qint64 total, double jumlah) { return bulat_sen_genap(total * 100 + core::sen(jumlah)); }

DetailJurnal detail_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal) {
    DetailJurnal d;
    // The sort by id also fixes the totals, since tambah_bulat rounds after each line. `tanggal`
    // is matched exactly, so it has to be the stored value with any time it carries.
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit FROM djurnal "
                                       "WHERE nomor = ? AND tanggal = ? ORDER BY id"),
                        {nomor, tanggal});
    while (q.next()) {
        QVariantList b{q.value(0), q.value(1), q.number(2), q.number(3)};
        d.debet = tambah_bulat(d.debet, b[2].toDouble());
        d.kredit = tambah_bulat(d.kredit, b[3].toDouble());
        d.baris.push_back(std::move(b));
    }
    return d;
}

// Needs a card with its lines, as isi_data gives; one from ringkasan_kartu would yield no rows and
// a closing of 0.
ledger::report::LembarExcel lembar_bbantu(const KartuBukuBantu& k, const QString& perkiraan, const QString& nama,
                                          const QString& dari, const QString& sampai) {
    using namespace ledger::report;
    LembarExcel l;
    l.kolom = {{QStringLiteral("No. Jurnal"), 15},        {QStringLiteral("Tanggal"), 15},
               {QStringLiteral("Referensi"), 15},         {QStringLiteral("Keterangan"), 60},
               {QStringLiteral("Debet"), 15, JenisSel::Uang}, {QStringLiteral("Kredit"), 15, JenisSel::Uang},
               {QStringLiteral("Saldo"), 25, JenisSel::Uang}};
    l.atas = {{QStringLiteral("Akun Perkiraan"), perkiraan + QStringLiteral(" | ") + nama},
              {QStringLiteral("Tanggal"), QStringLiteral("Dari ") + dari + QStringLiteral(" Sampai ") + sampai},
              {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("Saldo Awal"),
               core::dari_sen(k.saldo_awal)}};
    const int arah = k.debet_normal ? 1 : -1;
    qint64 berjalan = k.saldo_awal;
    for (const QVariantList& b : k.baris) {
        // Each amount is brought to cents before adding, so no floating-point error builds up down
        // the column. On a credit account opening at 15000, a debit of 40.00 leaves 11000.
        berjalan += arah * (core::sen(b[4].toDouble()) - core::sen(b[5].toDouble()));
        l.baris.push_back({b[0].toString(), ui::tanggal_tampil(QDate::fromString(b[1].toString(), Qt::ISODate)), b[2].toString(), b[3].toString(),
                           b[4].toDouble(), b[5].toDouble(), core::dari_sen(berjalan)});
    }
    const QVariant kosong;
    // The leading blanks put the totals under Debet and Kredit and the two balances under Saldo.
    // Mutasi is debits less credits here, so for a credit account its sign is the opposite of
    // `k.mutasi`.
    l.bawah = {{kosong, kosong, kosong, kosong, core::dari_sen(k.debet), core::dari_sen(k.kredit)},
               {kosong, kosong, kosong, kosong, kosong, QStringLiteral("Mutasi"), core::dari_sen(k.debet - k.kredit)},
               {kosong, kosong, kosong, kosong, kosong, QStringLiteral("Saldo Akhir"),
                core::dari_sen(k.baris.empty() ? 0 : berjalan)}};
    return l;
}

// ---- rdbbantu

ledger::report::Layout layout_rdbbantu() {
    using namespace ledger::report;
    // The control names are the link to pasang_rdbbantu, which fills and hides controls by them,
    // and the table's field names must match the columns of data_rdbbantu. Renaming either means
    // changing both sides.
    Layout l(QStringLiteral("Buku Bantu Perkiraan"));
    const int w = l.lebar_isi();
    l.kepala_laporan().setTinggi(0);
    Bagian& ph = l.kepala_halaman();
    // Captions span 72 to 1572, which leaves the values starting at 1656 clear of them.
    const auto baris = [&](const char* nama, const char* teks, int y) {
        ph.label(QString::fromLatin1(nama), {72, y, 1500, 225}, QString::fromLatin1(teks));
    };
    baris("lblNama", "Nama                     :", 144);
    ph.label(QStringLiteral("Label2"), {1656, 144, w - 3800, 225});
    baris("lblNamaLaporan", "Nama Laporan       :", 384);
    ph.label(QStringLiteral("Label3"), {1656, 384, 4000, 225}, QStringLiteral("Laporan Detail Buku Bantu"));
    baris("lblPeriode", "Periode                  :", 624);
    ph.label(QStringLiteral("Label6"), {1656, 624, 1100, 225});
    ph.label(QStringLiteral("Label7"), {2800, 624, 600, 225}, QStringLiteral("Sampai"));
    ph.label(QStringLiteral("Label8"), {3450, 624, 1100, 225});
    baris("lblNomor", "Nomor Perkiraan :", 864);
    ph.label(QStringLiteral("Label16"), {1656, 864, 2000, 225});
    baris("lblNamaPerkiraan", "Nama Perkiraan   :", 1104);
    ph.label(QStringLiteral("Label19"), {1656, 1104, w - 3800, 225});
    ph.label(QStringLiteral("lblSaldoAwal"), {w - 3500, 1104, 1100, 225}, QStringLiteral("Saldo Awal :"));
    ph.label(QStringLiteral("Label26"), {w - 2350, 1104, 2350, 225}, {}, Rata::Kanan);
    tambah_halaman_kanan(ph, w, {{"lblHalaman", "lblHal", "lblDari", "lblJmlHal"}});

    Tabel t;
    t.y_judul = 1440;
    t.jarak = 40;
    t.kolom = {
        {QStringLiteral("Tanggal"), QStringLiteral("tanggal"), kFormatTanggal, 950},
        {QStringLiteral("Nomor Jurnal"), QStringLiteral("nomor"), {}, 1350},
        {QStringLiteral("Keterangan"), QStringLiteral("keterangan"), {}, 2150},
        {QStringLiteral("No. Referensi"), QStringLiteral("no_ref"), {}, 1050},
        {QStringLiteral("Debet"), QStringLiteral("debet"), kFormatUang, 1250, true, Rata::Kanan, {}, {}, QStringLiteral("Function1")},
        {QStringLiteral("Kredit"), QStringLiteral("kredit"), kFormatUang, 1250, true, Rata::Kanan, {}, {}, QStringLiteral("Function2")},
        {QStringLiteral("Kode"), QStringLiteral("kode"), {}, 450, false, Rata::Tengah},
        {QStringLiteral("Saldo"), QStringLiteral("saldo"), kFormatKurung, 1260, false, Rata::Kanan, {}, QStringLiteral("Text2")},
    };
    // Has to come before the footer is built, which looks up the Debet total `Function1` to take
    // its horizontal position.
    tambah_tabel(l, t);
    ph.garis(QStringLiteral("lnKepala"), {0, 1700, w, 0});
    ph.setTinggi(1760);
    l.detail().setTinggi(240);

    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("lblTotal"), {3000, t.y_jumlah, 1200, 225}, QStringLiteral("Total     :")).bold();
    rf.label(QStringLiteral("lblMutasi"), {3000, 360, 1200, 225}, QStringLiteral("Mutasi  :")).bold();
    // The movement as the print adds it: debits less credits, whatever the side.
    const int x = l.kontrol(QStringLiteral("Function1")).kotak.x();
    // Adds up the `mutasi` column of the rows, so its sign follows the expression chosen in
    // data_rdbbantu.
    rf.jumlah(QStringLiteral("Function3"), QStringLiteral("mutasi"), {x, 360, 1250, 225}, kFormatKurung).bold();
    rf.label(QStringLiteral("lblSaldoAkhir"), {3000, 660, 1200, 225}, QStringLiteral("Saldo Akhir :")).bold();
    rf.label(QStringLiteral("Label27"), {x, 660, 1250, 225}, {}, Rata::Kanan).bold();
    tambah_tanda_tangan(rf, 1100, w);
    rf.setTinggi(2300);
    return l;
}

ledger::report::Data data_rdbbantu(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const QDate awal = QDate::fromString(p.value(QStringLiteral("dari")).toString(), Qt::ISODate);
    const QDate akhir = QDate::fromString(p.value(QStringLiteral("sampai")).toString(), Qt::ISODate);
    const QString perkiraan = p.value(QStringLiteral("perkiraan")).toString();
    // Same names and order as the select list below, so an empty report offers the same fields as
    // a filled one.
    const QStringList kolom{"nomor", "tanggal", "perkiraan", "deskripsi", "debet", "kredit", "saldo", "mutasi",
                            "keterangan", "no_ref", "kode"};
    if (perkiraan.isEmpty() || !awal.isValid() || !akhir.isValid() || awal > akhir) return Data(kolom);
    // The subsidiary ledger report shows the movement in the account's normal
    // sense; the card's own print debits less credits.
    const bool normal = p.value(QStringLiteral("normal")).toBool() && !debet_normal(perkiraan);
    // The inner %1 is filled before the list goes to sql_baris_akun, which has its own %1 for the
    // whole list. `d.saldo` is the balance stored with the line, not one computed for this period.
    return Data::dari_sql(conn,
                          sql_baris_akun(QStringLiteral("d.nomor, d.tanggal, d.perkiraan, d.deskripsi, d.debet, d.kredit, "
                                                        "d.saldo, %1 AS mutasi, h.keterangan, h.no_ref, h.kode")
                                             .arg(normal ? QStringLiteral("d.kredit - d.debet")
                                                         : QStringLiteral("d.debet - d.kredit"))),
                          parameter_periode(perkiraan, awal, akhir));
}

namespace {

void pasang_rdbbantu(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    const auto tanggal = [&](const char* k) {
        return ui::tanggal_tampil(QDate::fromString(p.value(QString::fromLatin1(k)).toString(), Qt::ISODate));
    };
    l.set_teks(QStringLiteral("Label16"), p.value(QStringLiteral("perkiraan")).toString());
    l.set_teks(QStringLiteral("Label19"), p.value(QStringLiteral("nama")).toString());
    l.set_teks(QStringLiteral("Label6"), tanggal("dari"));
    l.set_teks(QStringLiteral("Label8"), tanggal("sampai"));
    // Both balances are printed as given, already formatted by the caller, whereas the movement
    // between them is summed from the rows.
    l.set_teks(QStringLiteral("Label26"), p.value(QStringLiteral("saldo_awal")).toString());
    l.set_teks(QStringLiteral("Label27"), p.value(QStringLiteral("saldo_akhir")).toString());
    // A missing parameter reads as false, so the stored balances stay hidden unless asked for;
    // `ttd` below works the same way.
    const bool saldo = p.value(QStringLiteral("saldo")).toBool();
    l.set_tampil(QStringLiteral("Text2"), saldo);
    // The card's own print keeps the names as designed; the ledger report
    // form fills them.
    if (p.value(QStringLiteral("ttd")).toBool()) pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

void daftar_laporan_bbantu() {
    using namespace ledger::report;
    // Sample values in the forms the functions expect: ISO dates, but balances as display text.
    // `normal` and `ttd` are absent and so count as false.
    const Parameter contoh{{QStringLiteral("perkiraan"), QStringLiteral("01.101")},
                           {QStringLiteral("nama"), QStringLiteral("Kas")},
                           {QStringLiteral("dari"), QStringLiteral("2024-03-01")},
                           {QStringLiteral("sampai"), QStringLiteral("2024-03-31")},
                           {QStringLiteral("saldo_awal"), QStringLiteral("2.000.000,00")},
                           {QStringLiteral("saldo_akhir"), QStringLiteral("499.999,50")},
                           {QStringLiteral("saldo"), true}};
    daftar_laporan({QStringLiteral("rdbbantu"), layout_rdbbantu, data_rdbbantu, pasang_rdbbantu, contoh});
}

}  // namespace reports
