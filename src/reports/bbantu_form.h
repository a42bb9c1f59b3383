// `Bbantu` ("Buku Bantu Perkiraan"): the ledger card of one detail account over
// a period, the whole journal of a clicked line, its print and its workbook.
// The balances list opens it with an account filled in (buka).
#pragma once

#include "reports/bbantu.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace ui {
class ModelDaftar;
}

namespace reports {

class Bbantu : public QWidget {
    Q_OBJECT
public:
    explicit Bbantu(QWidget* parent = nullptr);

    // Opens the form (one instance) on an account, for the period it shows.
    static Bbantu* buka(const QString& perkiraan, const QString& nama);

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command1;  // "q": the account picker
    QDateEdit* DTPicker2;   // Dari
    QDateEdit* DTPicker1;   // Sampai
    QLineEdit* Text6;       // the start as text
    QLineEdit* Text7;       // the end as text
    QPushButton* Command2;  // Tampilkan
    QLineEdit* txtSalAwal;
    QLineEdit* TxtSalAkhir;
    QLineEdit* txtdebet;
    QLineEdit* txtkredit;
    QLineEdit* txtsaldo;
    QTableView* ListView1;
    ui::ModelDaftar* daftar;
    QTableView* flexgrid;
    ui::ModelDaftar* detail;
    QLineEdit* txtdebet2;
    QLineEdit* txtkredit2;
    QProgressBar* P1;
    QPushButton* CmdCetak;
    QPushButton* btnexcel;
    QPushButton* Command3;  // Keluar

    // The card's figures; its lines are the list's rows (`daftar`), read a
    // block at a time as the list is scrolled.
    const KartuBukuBantu& kartu() const { return kartu_; }

public slots:
    void isi_data();
    // Sets the detail grid's titles and widths and empties it.
    void tampil();
    // The lines of the journal at `index` in the detail grid; empty for none.
    void tampil_jurnal(const QModelIndex& index);
    void cetak();
    void excel();

private:
    QDate tanggal(const QLineEdit* teks) const;
    // The detail grid and its totals emptied.
    void kosongkan_detail();
    KartuBukuBantu kartu_;
};

}  // namespace reports
