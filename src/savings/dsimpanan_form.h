// `DSimpanan` ("Daftar Transaksi Simpanan"): the savings card lines of a date
// range or of a search, the line clicked, its reprint ("Cetak Ulang") and its
// reversal ("Jurnal Balik"). The reading and the reversal are plain functions
// (daftar_transaksi_simpanan.h); the form gathers the choice, asks the
// questions and shows what comes back.
#pragma once

#include "savings/daftar_transaksi_simpanan.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QWidget>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace savings {

// The list's rows. A long result is read in growing blocks as the view
// scrolls, so a search over a million lines shows its first rows at once; a
// click on a header reads the rest and sorts them by value (amounts as
// numbers, dates as dates), a second click on it turns the order.
class ModelTransaksiSimpanan : public QAbstractTableModel {
    Q_OBJECT
public:
    using Pengambil = std::function<std::vector<BarisDaftarSimpanan>(int dari, int banyak)>;

    explicit ModelTransaksiSimpanan(QObject* parent = nullptr);

    // Replaces the rows by `awal` (the first block read) and what `ambil` reads after it.
    void isi(std::vector<BarisDaftarSimpanan> awal, int blok, Pengambil ambil);
    const BarisDaftarSimpanan* baris(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<BarisDaftarSimpanan> baris_;
    Pengambil ambil_;
    bool habis_ = true;
};

class DSimpanan : public QWidget {
    Q_OBJECT
public:
    explicit DSimpanan(QWidget* parent = nullptr);

    QDateEdit* DTPicker1;  // Dari
    QDateEdit* DTPicker2;  // Sampai
    QPushButton* Command2;  // Tampilkan
    QLineEdit* Text4;       // search
    QTreeView* ListView1;
    QPushButton* Command1;  // Jurnal Balik
    QPushButton* Command9;  // Cetak Ulang
    QPushButton* cmdkeluar;

    ModelTransaksiSimpanan* model() const { return daftar_; }
    // The line chosen by the last click, and the number a reversal would get now.
    const std::optional<TransaksiTerpilih>& terpilih() const { return terpilih_; }
    QString Text3() const { return nomor_baru_; }

public slots:
    // The lines of the date range the pickers show.
    void isi_data();
    void cari();
    // Chooses the line shown in row `row` of the list as it is sorted now; a
    // row outside the list (a click on an empty list) is refused.
    void pilih(int row);
    void jurnalBalik();
    void cetakUlang();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tolak_pilihan();

    ModelTransaksiSimpanan* daftar_;
    QDate hari_buka_;  // DTPicker3: the reversal's date when the line's own is not kept
    std::optional<TransaksiTerpilih> terpilih_;
    QString nomor_baru_;
    bool sibuk_ = false;
};

}  // namespace savings
