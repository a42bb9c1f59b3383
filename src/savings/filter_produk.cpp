/*
 * Lists the distinct products of the accounts of kind 't' whose status2 differs from 'ta', leaving
 * out null products and sorting by name.
 */
#include "savings/filter_produk.h"

#include "db/connection.h"

namespace savings {

QStringList produk_sukarela_terbuka(db::Connection& conn) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT produk FROM pemasok WHERE jenis = 't' AND "
                                            "status2 <> 'ta' AND produk IS NOT NULL ORDER BY produk"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

}  // namespace savings
