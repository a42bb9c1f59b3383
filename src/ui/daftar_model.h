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
// A long list is read in blocks as the view scrolls (canFetchMore/fetchMore):
// the form gives the row count and a function that reads `banyak` rows from
// row `dari`, so a list of 100,000 members opens with its first block.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace ui {

class ModelDaftar : public QAbstractTableModel {
    Q_OBJECT
public:
    using Baris = std::vector<QVariantList>;
    // Reads rows dari .. dari + banyak - 1 of the list; it must not throw.
    using Pengambil = std::function<Baris(int dari, int banyak)>;

    explicit ModelDaftar(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Replaces the rows; `judul` names every column (column 0 included).
    void isi(QStringList judul, Baris baris);
    // Replaces the rows by a list of `jumlah` rows read through `ambil`.
    void isi(QStringList judul, int jumlah, Pengambil ambil);
    // Changes header texts only.
    void set_judul(QStringList judul);
    // Shading on or off (pickers do not shade).
    void set_belang(bool on) { belang_ = on; }

    // Rows in the list, whether or not the view has fetched them yet.
    int jumlah() const { return jumlah_; }
    // Column 1 of the row of `index` (the member number, the code); empty
    // without a row read.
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
    Baris baris_;  // the rows read so far, handed to the view
    int jumlah_ = 0;
    Pengambil ambil_;
    bool belang_ = true;
};

}  // namespace ui
