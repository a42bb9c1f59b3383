/*
 * Builds document numbers from the per-user counters in `hitung`, where the stored count is the
 * last number given and the next document gets one more. A preview only reads the count and
 * formats it. A draw reads it, formats it, passes over numbers that registered readers report as
 * taken on the document's day, and writes the new count back. The readers sit in one process-wide
 * map filled by daftar_nomor_terpakai, and a counter without readers is drawn with no such check.
 */
#include "core/nomor.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/session.h"
#include "db/connection.h"

#include "ui/tanggal.h"

#include <map>
#include <optional>

namespace core {

namespace {

// The counter columns, spelled as the table has them. A column name becomes
// part of the SQL text, so only these are accepted.
QString kolom_hitung(const QString& kolom) {
    // Matching ignores case but returns the table's spelling, so "RY" and "ry" reach the same
    // column and the same key in the reader map.
    static const char* const semua[] = {"GL", "PN", "RN", "KM", "BM", "PY", "ry", "GM",
                                        "SR", "SO", "pp", "PR", "PT", "CT", "st", "PO"};
    for (const char* k : semua)
        if (kolom.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return QString::fromLatin1(k);
    throw db::Error(QStringLiteral("unknown counter column %1").arg(kolom));
}

// No value means the user has no row in `hitung`, which a preview turns into an empty text and a
// draw into an error.
std::optional<qint64> baca_hitung(db::Connection& conn, const QString& user_id, const QString& kolom) {
    auto q = conn.query(QStringLiteral("SELECT %1 FROM hitung WHERE user_id = ?").arg(kolom_hitung(kolom)),
                        {user_id});
    if (!q.next()) return std::nullopt;
    return q.value(0).toLongLong();
}

// The count to store once the number after `hitungan` has been given. After 99999 that number was
// 00001, so 1 is stored and not 0; otherwise 00001 would come twice.
qint64 berikut(qint64 hitungan) { return hitungan >= 99999 ? 1 : hitungan + 1; }

// Does the wrap of berikut() inside the database, with a NULL count taken as 0. No updated row
// means the user has no counters.
void naikkan(db::Connection& conn, const QString& user_id, const QString& kolom) {
    const QString k = kolom_hitung(kolom);
    const int n = conn.execute(
        QStringLiteral("UPDATE hitung SET %1 = CASE WHEN COALESCE(%1, 0) >= 99999 THEN 1 ELSE COALESCE(%1, 0) + 1 END "
                       "WHERE user_id = ?")
            .arg(k),
        {user_id});
    if (n == 0) throw db::Error(QStringLiteral("no counters for user %1").arg(user_id));
}

}  // namespace

namespace {
// Padding and cutting to five digits: 3 gives "00004", while 99999 gives "0000100000", cut to
// "00000" and replaced by "00001".
QString lima_angka(qint64 hitungan) {
    QString digits = (QStringLiteral("0000") + QString::number(hitungan + 1)).right(5);
    if (digits == QLatin1String("00000")) digits = QStringLiteral("00001");
    return digits;
}
}  // namespace

namespace {

// Built on first use, so it is ready whenever a library registers.
std::map<QString, std::vector<NomorTerpakai>>& nomor_terpakai() {
    static std::map<QString, std::vector<NomorTerpakai>> semua;
    return semua;
}

// nullptr stands for a counter nobody watches; ambil_banyak takes its fast path on that answer.
const std::vector<NomorTerpakai>* pembaca_nomor(const QString& kolom) {
    const auto it = nomor_terpakai().find(kolom_hitung(kolom));
    return it == nomor_terpakai().end() || it->second.empty() ? nullptr : &it->second;
}

QSet<QString> terpakai_pada(db::Connection& conn, const std::vector<NomorTerpakai>& pembaca, const QDate& hari,
                            const QString& dari, const QString& sampai) {
    QSet<QString> out;
    for (const NomorTerpakai& p : pembaca) out.unite(p(conn, hari, dari, sampai));
    return out;
}

}  // namespace

// Readers add up and do not replace each other, so several tables may draw on one counter; a
// number counts as taken when any of them reports it.
void daftar_nomor_terpakai(const QString& kolom, NomorTerpakai terpakai) {
    nomor_terpakai()[kolom_hitung(kolom)].push_back(std::move(terpakai));
}

QString susun_nomor(const QString& prefix, const QDate& tanggal, const QString& user_id, qint64 hitungan) {
    return prefix + tanggal.toString(QStringLiteral("MMyy")) + user_id + lima_angka(hitungan);
}

QString buat_nomor(db::Connection& conn, const QString& prefix, const QString& kolom) {
    const QString& uid = sesi().user_id;
    const auto n = baca_hitung(conn, uid, kolom);
    return n ? susun_nomor(prefix, hari_ini(), uid, *n) : QString();
}

QString buat_nomor(const QString& prefix, const QString& kolom) { return buat_nomor(db(), prefix, kolom); }

// Raises the counter without asking the readers, unlike Penomoran::ambil.
void tambah_hitung(db::Connection& conn, const QString& kolom) { naikkan(conn, sesi().user_id, kolom); }
void tambah_hitung_gl(db::Connection& conn) { tambah_hitung(conn, QStringLiteral("GL")); }
void tambah_hitung_pn(db::Connection& conn) { tambah_hitung(conn, QStringLiteral("PN")); }
void tambah_hitung_rn(db::Connection& conn) { tambah_hitung(conn, QStringLiteral("RN")); }
void tambah_hitung_km(db::Connection& conn) { tambah_hitung(conn, QStringLiteral("KM")); }
void tambah_hitung_bm(db::Connection& conn) { tambah_hitung(conn, QStringLiteral("BM")); }

QString Penomoran::ambil(const QString& prefix, const QString& kolom) {
    const auto n = baca_hitung(conn_, user_id_, kolom);
    if (!n) throw db::Error(QStringLiteral("no counters for user %1").arg(user_id_));
    // The row was just read inside the save's write transaction, so the raise
    // finds it and need not be waited for.
    const QString k = kolom_hitung(kolom);
    qint64 h = *n;
    QString nomor = susun_nomor(prefix, tanggal(), user_id_, h);
    if (const std::vector<NomorTerpakai>* pembaca = pembaca_nomor(kolom)) {
        // The number carries today's month, but whether it is taken is judged on the day the
        // documents are dated, which untuk_hari may have set to another day.
        const QDate hari = hari_.isValid() ? hari_ : tanggal();
        // Asks about the single candidate first, so the whole range is read only after a
        // collision.
        if (!terpakai_pada(conn_, *pembaca, hari, nomor, nomor).isEmpty()) {
            // Past a wrap: every number of the prefix the day's documents
            // carry, read at once, then the first free one after the counter.
            const QString awalan = nomor.chopped(5);
            const QSet<QString> dipakai =
                terpakai_pada(conn_, *pembaca, hari, awalan + QStringLiteral("00001"), awalan + QStringLiteral("99999"));
            // The first candidate plus 99998 more make all 99999 numbers, so reaching 99999
            // without a break means none is free. With the count at 99999 and 00001 and 00002
            // taken, h goes to 1 (00002, taken), then to 2 (00003, free).
            int coba = 1;
            for (; coba < 99999; ++coba) {
                h = berikut(h);
                nomor = susun_nomor(prefix, tanggal(), user_id_, h);
                if (!dipakai.contains(nomor)) break;
            }
            if (coba == 99999)
                throw UserError(QStringLiteral("Nomor %1 untuk tanggal %2 sudah habis terpakai, data tidak bisa disimpan !")
                                    .arg(awalan, ui::tanggal_tampil(hari)));
        }
    }
    // `h` is the count the accepted number was built from, one step behind it, so the stored value
    // is berikut(h): for 00003 built from 2 it is 3. Skipped numbers are not tried again until the
    // next wrap.
    conn_.send(QStringLiteral("UPDATE hitung SET %1 = ? WHERE user_id = ?").arg(k), {berikut(h), user_id_});
    return nomor;
}

std::vector<QString> Penomoran::ambil_banyak(const QString& kolom, int n) {
    std::vector<QString> out;
    // Leaves before the counter is read, so an empty run needs no counter row.
    if (n <= 0) return out;
    // A counter whose documents are known draws one at a time, skipping
    // what they carry.
    if (pembaca_nomor(kolom)) {
        out.reserve(size_t(n));
        for (int i = 0; i < n; ++i) out.push_back(ambil(kolom));
        return out;
    }
    const auto awal = baca_hitung(conn_, user_id_, kolom);
    if (!awal) throw db::Error(QStringLiteral("no counters for user %1").arg(user_id_));
    out.reserve(size_t(n));
    // `h` moves on after each number and ends as the count to store. From 99998, three numbers are
    // 99999, 00001 and 00002, and 2 is written.
    qint64 h = *awal;
    // A run draws a hundred thousand numbers of one day: the date is written once.
    const QString depan = kolom + tanggal().toString(QStringLiteral("MMyy")) + user_id_;
    for (int i = 0; i < n; ++i) {
        out.push_back(depan + lima_angka(h));
        h = berikut(h);
    }
    conn_.send(QStringLiteral("UPDATE hitung SET %1 = ? WHERE user_id = ?").arg(kolom_hitung(kolom)), {h, user_id_});
    return out;
}

const QDate& Penomoran::tanggal() {
    // An invalid date means the clock has not been asked yet; a save that runs past midnight keeps
    // its first date.
    if (!tanggal_.isValid()) tanggal_ = hari_ini();
    return tanggal_;
}

}  // namespace core
