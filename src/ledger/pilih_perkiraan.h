// The accounts the picker offers: detail accounts, the standard list without
// the account that carries the current surplus (linking account 'rl'), the
// capital list, the search, and a read-only model of them for any list view.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

struct Akun {
    QString perkiraan;
    QString deskripsi;
    QString grup;
};

enum class DaftarAkun {
    Standar,  // detail accounts except the 'rl' account (isi_data)
    Modal,    // MODAL detail accounts, the 'rl' account included (isi_data3)
};

std::vector<Akun> isi_data(db::Connection& conn);
std::vector<Akun> isi_data3(db::Connection& conn);
// The standard list narrowed to accounts whose number or name holds `cari`
// (found literally; empty text lists all).
std::vector<Akun> cari1(db::Connection& conn, const QString& cari);

// A read-only list of accounts with three columns.
class AkunModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    AkunModel(QStringList headers, QObject* parent = nullptr);
    void setRows(std::vector<Akun> rows);
    const std::vector<Akun>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QStringList headers_;
    std::vector<Akun> rows_;
};

}  // namespace ledger
