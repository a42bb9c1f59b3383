#include "ledger/valid.h"

#include "core/error.h"
#include "core/simpan.h"
#include "db/connection.h"

#include <set>

namespace ledger {

std::vector<BarisValid> baris_belum_valid(db::Connection& conn, const QString& perkiraan, const QDate& dari,
                                          const QDate& sampai) {
    std::vector<BarisValid> out;
    std::set<qint64> seen;  // a number carried by two headers would list its lines twice
    auto q = conn.query(QStringLiteral("SELECT d.id, d.tanggal, d.nomor, h.no_ref, h.keterangan, d.debet, d.kredit "
                                       "FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor "
                                       "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal <= ? AND d.valid = 'Belum' "
                                       "ORDER BY d.tanggal, d.id"),
                        {perkiraan.trimmed(), dari.toString(Qt::ISODate), sampai.toString(Qt::ISODate)});
    while (q.next()) {
        const qint64 id = q.integer(QStringLiteral("id"));
        if (!seen.insert(id).second) continue;
        out.push_back({id, q.text(QStringLiteral("tanggal")), q.text(QStringLiteral("nomor")),
                       q.text(QStringLiteral("no_ref")), q.text(QStringLiteral("keterangan")),
                       q.number(QStringLiteral("debet")), q.number(QStringLiteral("kredit"))});
    }
    return out;
}

void tandai_valid(db::Connection& conn, const QString& perkiraan, const std::vector<qint64>& ids) {
    core::OpsiSimpan opsi{core::kPesanTakTerduga, QString()};
    opsi.kunci_tetap_bila_gagal = true;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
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
