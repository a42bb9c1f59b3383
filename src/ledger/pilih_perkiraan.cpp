/*
 * Reads the selectable detail accounts from coa into Akun rows and serves such rows through a
 * read-only table model. The query functions differ in their conditions but share one reader, so
 * each has to select number, name and group in that order. kStandar stops inside its WHERE clause,
 * which lets a caller append an AND condition or the ORDER BY. The model runs no SQL and shows
 * whatever setRows last gave it.
 */
#include "ledger/pilih_perkiraan.h"

#include "db/connection.h"
#include "db/sql.h"

namespace ledger {

namespace {

// Detail accounts, without the account of the linking role 'rl'.
const QString kStandar = QStringLiteral(
    "SELECT perkiraan, deskripsi, grup FROM coa WHERE tingkat = 'D' AND perkiraan NOT IN "
    "(SELECT perkiraan FROM penghubung WHERE kode = 'rl' AND perkiraan IS NOT NULL)");

std::vector<Akun> baca_akun(db::Query q) {
    std::vector<Akun> out;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

}  // namespace

// The subquery in kStandar drops NULL numbers because a single NULL inside NOT IN would make the
// test true for no account and empty the list.
std::vector<Akun> isi_data(db::Connection& conn) {
    return baca_akun(conn.query(kStandar + QStringLiteral(" ORDER BY perkiraan")));
}

std::vector<Akun> isi_data3(db::Connection& conn) {
    return baca_akun(conn.query(QStringLiteral("SELECT perkiraan, deskripsi, grup FROM coa WHERE grup = 'MODAL' "
                                          "AND tingkat = 'D' ORDER BY perkiraan")));
}

std::vector<Akun> cari1(db::Connection& conn, const QString& cari) {
    const QString pola = db::pola_cari(cari);
    // The same pattern is bound twice, once for the number and once for the name. The brackets
    // keep the OR from undoing the conditions of kStandar.
    return baca_akun(conn.query(kStandar + QStringLiteral(" AND (%1 OR %2) ORDER BY perkiraan")
                                          .arg(db::cocok(QStringLiteral("perkiraan")), db::cocok(QStringLiteral("deskripsi"))),
                           {pola, pola}));
}

AkunModel::AkunModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void AkunModel::setRows(std::vector<Akun> rows) {
    // The reset makes attached views drop their indexes into the old rows, so the current row is
    // lost and has to be set again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int AkunModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int AkunModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headers_.size()); }

QVariant AkunModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const Akun& a = rows_[size_t(index.row())];
    switch (index.column()) {
    case 0: return a.perkiraan;
    case 1: return a.deskripsi;
    case 2: return a.grup;
    }
    return {};
}

QVariant AkunModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role == Qt::DisplayRole && o == Qt::Horizontal) return headers_.value(section);
    return QAbstractTableModel::headerData(section, o, role);
}

}  // namespace ledger
