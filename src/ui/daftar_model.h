// The read-only model of the register lists and pickers: the rows of a query
// with their header texts, shown through a QTableView. Column 0 holds a value
// the user does not see (the view hides it); column 1 the number or code by
// which row actions find the selected row. Register lists shade every second
// row (rows 2, 4, ... below the smaller of the row count and 500) with the
// tooltip background.
//
//   auto* m = new ui::ModelDaftar(this);
//   m->isi({"status", "Nomor", "Nama"}, rows);   // rows from a logic function
//   view->setModel(m);
//   view->setColumnHidden(0, true);
//   QString nomor = m->kunci(view->currentIndex());
//
// The rows are held once; the view is handed them in blocks as it scrolls
// (canFetchMore/fetchMore), so a list of 100,000 members opens at once.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace ui {

class ModelDaftar : public QAbstractTableModel {
    Q_OBJECT
public:
    using Baris = std::vector<QVariantList>;

    explicit ModelDaftar(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Replaces the rows; `judul` names every column (column 0 included).
    void isi(QStringList judul, Baris baris);
    // Changes header texts only.
    void set_judul(QStringList judul);
    // Shading on or off (pickers do not shade).
    void set_belang(bool on) { belang_ = on; }

    // Rows in the list, whether or not the view has fetched them yet.
    int jumlah() const { return int(baris_.size()); }
    // Column 1 of the row of `index` (the member number, the code); empty
    // without a valid row.
    QString kunci(const QModelIndex& index) const;
    QVariant nilai(int baris, int kolom) const;
    // Whether row `baris` (0-based) is shaded.
    bool berbelang(int baris) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QStringList judul_;
    Baris baris_;
    int tampil_ = 0;  // rows handed to the view so far
    bool belang_ = true;
};

}  // namespace ui
