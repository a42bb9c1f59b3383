// `DKasBank` ("Daftar Transaksi Kas - Bank"): the list of cash or bank
// vouchers by date range or search, the lines of the voucher clicked, and its
// reversal ("Jurnal Balik") and reprint ("Cetak Ulang"). The reading and the
// reversal are cashbank's plain functions (daftar_voucher.h); the form gathers
// the choice and shows what comes back.
#pragma once

#include "cashbank/daftar_voucher.h"

#include <QDate>
#include <QWidget>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTreeView;

namespace cashbank {

class DKasBank : public QWidget {
    Q_OBJECT
public:
    explicit DKasBank(QWidget* parent = nullptr);

    QRadioButton* Option1;  // KAS
    QRadioButton* Option2;  // BANK
    QDateEdit* DTPicker1;   // Dari
    QDateEdit* DTPicker2;   // Sampai
    QPushButton* Command2;  // Tampilkan
    QLineEdit* Text4;       // search
    QTreeView* ListView1;
    QTableView* FlexGrid;
    QLineEdit* txttotal1;
    QPushButton* Command1;  // Jurnal Balik
    QPushButton* Command9;  // Cetak Ulang
    QPushButton* cmdkeluar;

    Buku buku() const;
    // The voucher chosen by the last click, and the number its reversal would get.
    const std::optional<VoucherTerpilih>& terpilih() const { return terpilih_; }
    QString Text3() const { return nomor_balik_; }

public slots:
    void tampilkan();
    void cari();
    // Chooses the voucher shown in row `row` of the list as it is sorted now.
    void pilih(int row);
    void jurnalBalik();
    void cetakUlang();

private:
    void isi_daftar(const std::vector<KepalaDaftar>& rows);
    void kosongkan_pilihan();

    QStandardItemModel* daftar_;
    QSortFilterProxyModel* urut_;
    QStandardItemModel* rincian_;
    QDate hari_buka_;  // DTPicker3: the reversal's date when the voucher's own is not kept
    std::optional<VoucherTerpilih> terpilih_;
    QString nomor_balik_;
    bool sibuk_ = false;
};

}  // namespace cashbank
