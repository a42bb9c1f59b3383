/*
 * Lists an account's journal lines still marked 'Belum' within a date range, whole or block by
 * block, and marks chosen ones 'Sudah'. A caller continues a listing by passing the last line it
 * received, which works because the rows are ordered by date and then id.
 */
#include "ledger/valid.h"

#include "core/error.h"
#include "core/simpan.h"
#include "db/connection.h"

#include <set>

namespace ledger {

std::vector<BarisValid> baris_belum_valid(db::Connection& conn, const QString& perkiraan, const QDate& dari,
                                          const QDate& sampai) {
    // No starting line and a negative count: the whole range in one list.
    return blok_belum_valid(conn, perkiraan, dari, sampai, nullptr, -1);
}

std::vector<BarisValid> blok_belum_valid(db::Connection& conn, const QString& perkiraan, const QDate& dari,
                                         const QDate& sampai, const BarisValid* sesudah, int banyak) {
    // One row a line, under its journal's first header: a journal is its
    // number on its day, and another may carry the number.
    QString sql = QStringLiteral("SELECT d.id, d.tanggal, d.nomor, h.no_ref, h.keterangan, d.debet, d.kredit "
                                 "FROM djurnal d JOIN hjurnal h ON h.id = "
                                 "(SELECT MIN(id) FROM hjurnal WHERE nomor = d.nomor AND tanggal = d.tanggal) "
                                 "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal <= ? AND d.valid = 'Belum'");
    // ISO dates compare as text in calendar order, and both ends of the range are included.
    QVariantList p{perkiraan.trimmed(), dari.toString(Qt::ISODate), sampai.toString(Qt::ISODate)};
    if (sesudah) {
        // The walk of the account's lines by date starts at the last line's
        // date, right after it.
        sql += QStringLiteral(" AND d.tanggal >= ? AND (d.tanggal, d.id) > (?, ?)");
        p << sesudah->tanggal << sesudah->tanggal << sesudah->id;
    }
    sql += QStringLiteral(" ORDER BY d.tanggal, d.id");
    // Zero is a real limit and returns no rows; only a negative count reads everything.
    if (banyak >= 0) {
        sql += QStringLiteral(" LIMIT ?");
        p << banyak;
    }
    std::vector<BarisValid> out;
    auto q = conn.query(sql, p);
    while (q.next())
        out.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4), q.number(5), q.number(6)});
    return out;
}

void tandai_valid(db::Connection& conn, const QString& perkiraan, const std::vector<qint64>& ids) {
    core::OpsiSimpan opsi{core::kPesanTakTerduga, QString()};
    opsi.kunci_tetap_bila_gagal = true;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            // The set drops repeated ids: given 7 twice, the second update would find the line
            // already 'Sudah', change 0 rows and throw.
            for (const qint64 id : std::set<qint64>(ids.begin(), ids.end())) {
                const int n = conn.execute(QStringLiteral("UPDATE djurnal SET valid = 'Sudah' "
                                                          "WHERE id = ? AND perkiraan = ? AND valid = 'Belum'"),
                                           {id, perkiraan.trimmed()});
                if (n != 1) throw std::runtime_error("reconciled line is gone or already marked");
            }
        },
        opsi);
}

}  // namespace ledger
