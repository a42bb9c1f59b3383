/*
 * Finds the deposits of `pemasok` that are past maturity and moves maturity dates. Count, list,
 * search and roll-over share the condition `kJatuh`, so they agree on what is due. Both list
 * readers pass through `baca_jatuh_tempo`, and both writers through `pindah`, which gets its rows
 * and its UPDATE from the caller. The writers open their transaction before the SELECT and commit
 * after the last UPDATE.
 */
#include "savings/jatuh_tempo.h"

#include "db/connection.h"
#include "db/sql.h"
#include "savings/pemasok.h"

#include <limits>

namespace savings {

namespace {

// Holds one placeholder, so the ISO date is bound first in each query built on it. ISO text sorts
// as dates do, and a row with a null maturity does not match.
const QString kJatuh = QStringLiteral("jenis = 'd' AND status2 = 'a' AND jatuh_tempo < ?");

// An ISO date as the list shows it; cut, not parsed, for long lists.
QString tanggal_daftar(const QString& iso) {
    // "2024-03-15" becomes "15/03/2024". Text without dashes at the fifth and eighth place, empty
    // text included, comes back unchanged.
    if (iso.size() < 10 || iso.at(4) != QLatin1Char('-') || iso.at(7) != QLatin1Char('-')) return iso;
    return iso.mid(8, 2) + QLatin1Char('/') + iso.mid(5, 2) + QLatin1Char('/') + iso.left(4);
}

// Columns are taken by position, so both SELECTs must name the same five in the same order, with
// the maturity fourth.
BarisJatuhTempo baca_jatuh_tempo(db::Query q) {
    BarisJatuhTempo out;
    while (q.next())
        out.push_back({q.value(0), q.value(1), q.value(2), tanggal_daftar(q.value(3).toString()), q.value(4)});
    return out;
}

// The new dates of the rows `pilih` reads (id, start date, term, maturity):
// maturity = start + term months. `geser` (the roll-over) also writes the
// start and skips terms below one month; otherwise only rows whose maturity
// changes are written. Rows without a start date or a term stay as they are.
// All rows are read before the first is written.
int pindah(db::Connection& conn, db::Query pilih, const QString& tulis, bool geser) {
    struct Ubah {
        qint64 id;
        QString mulai, jatuh;
    };
    std::vector<Ubah> ubah;
    while (pilih.next()) {
        // Tested before `toInt()`, which would turn a null term into 0 months.
        if (pilih.value(2).isNull()) continue;
        const QDate mulai = QDate::fromString(pilih.value(1).toString().left(10), Qt::ISODate);
        if (!mulai.isValid()) continue;
        const int waktu = pilih.value(2).toInt();
        // A roll-over by less than a month would not carry the maturity forward.
        if (geser && waktu < 1) continue;
        const QString jatuh = hitung_jatuh_tempo(mulai, waktu).toString(Qt::ISODate);
        // Compares text, so a null maturity or one stored in another form counts as changed and is
        // written.
        if (!geser && jatuh == pilih.value(3).toString()) continue;
        ubah.push_back({pilih.value(0).toLongLong(), mulai.toString(Qt::ISODate), jatuh});
    }
    for (const Ubah& u : ubah) {
        // The values must follow the placeholders of `tulis`: the roll-over's UPDATE takes the
        // start date first, the other has none.
        if (geser)
            conn.execute(tulis, {u.mulai, u.jatuh, u.id});
        else
            conn.execute(tulis, {u.jatuh, u.id});
    }
    return int(ubah.size());
}

}  // namespace

int isi_jatuh_tempo(db::Connection& conn) {
    db::Transaction tx(conn);
    const int n = pindah(conn, conn.query(QStringLiteral("SELECT id, tgl_registrasi, waktu, jatuh_tempo FROM pemasok")),
                         QStringLiteral("UPDATE pemasok SET jatuh_tempo = ? WHERE id = ?"), false);
    tx.commit();
    return n;
}

int jumlah_jatuh_tempo(db::Connection& conn, const QDate& hari) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE ") + kJatuh, {hari.toString(Qt::ISODate)})
        .toInt();
}

BarisJatuhTempo daftar_jatuh_tempo(db::Connection& conn, const QDate& hari, int dari, int banyak) {
    // LIMIT stands before OFFSET and needs a number, so "all the rest" becomes the largest one.
    const qint64 batas = banyak < 0 ? std::numeric_limits<qint64>::max() : banyak;
    return baca_jatuh_tempo(
        conn.query(QStringLiteral("SELECT alamat, kode, nama, jatuh_tempo, perpanjangan FROM pemasok WHERE ") + kJatuh +
                       QStringLiteral(" ORDER BY kode LIMIT ? OFFSET ?"),
                   {hari.toString(Qt::ISODate), batas, dari}));
}

BarisJatuhTempo cari_jatuh_tempo(db::Connection& conn, const QDate& hari, const QString& teks, bool berdasar_nama) {
    // The column name is spliced into the SQL and so comes from two literals; the text searched
    // for is bound.
    const QString kolom = berdasar_nama ? QStringLiteral("nama") : QStringLiteral("kode");
    return baca_jatuh_tempo(
        conn.query(QStringLiteral("SELECT alamat, kode, nama, jatuh_tempo, perpanjangan FROM pemasok WHERE ") + kJatuh +
                       QStringLiteral(" AND ") + db::cocok(kolom) + QStringLiteral(" ORDER BY kode"),
                   {hari.toString(Qt::ISODate), db::pola_cari(teks.trimmed())}));
}

QStringList judul_jatuh_tempo() {
    return {QString(), QStringLiteral("Kode"), QStringLiteral("Nama Deposan"), QStringLiteral("Jatuh Tempo"),
            QStringLiteral("Perpanjangan")};
}

// One width for each title of `judul_jatuh_tempo`, by index; the 0 hides the address.
std::vector<int> lebar_jatuh_tempo() { return {0, 1200, 2000, 1400, 1200}; }

int perpanjang_jatuh_tempo(db::Connection& conn, const QDate& hari) {
    db::Transaction tx(conn);
    // The old maturity is selected second, where `pindah` reads the start date. With a term of 3,
    // a deposit due 2024-01-10 now starts that day and matures 2024-04-10; if `hari` is 2024-06-01
    // it is still due and the next run moves it again.
    const int n = pindah(conn,
                         conn.query(QStringLiteral("SELECT id, jatuh_tempo, waktu, jatuh_tempo FROM pemasok WHERE "
                                                   "tabungan > 0 AND ") +
                                        kJatuh + QStringLiteral(" AND perpanjangan = 'Otomatis'"),
                                    {hari.toString(Qt::ISODate)}),
                         QStringLiteral("UPDATE pemasok SET tgl_registrasi = ?, jatuh_tempo = ? WHERE id = ?"), true);
    tx.commit();
    return n;
}

}  // namespace savings
