// `DSaldo` ("Daftar Saldo"): every detail account's balance (today's running
// balance or a month end) beside the month's budget; the group filter, the
// workbook, the ledger card of a row and the balance recompute.
#pragma once

#include "reports/daftar_saldo.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ui {
class ModelDaftar;
}

namespace reports {

class DSaldo : public QWidget {
    Q_OBJECT
public:
    explicit DSaldo(QWidget* parent = nullptr);

    QComboBox* Combo2;  // Bulan
    QComboBox* Combo3;  // Tahun
    QComboBox* Combo1;  // Pilih Group Perkiraan
    QRadioButton* Option1;  // Tidak
    QRadioButton* Option3;  // Ya
    QTableView* ListView1;
    ui::ModelDaftar* daftar;
    QProgressBar* P1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Command5;  // Hitung Ulang
    QPushButton* btnexcel;
    QPushButton* Command3;  // Buku Bantu
    QPushButton* Command4;  // Isi Anggaran
    QPushButton* Command2;  // Keluar

public slots:
    // A month or year picked: the period's balances, all groups.
    void ganti_periode();
    void ganti_grup();
    void excel();
    void buku_bantu();
    void hitung_ulang();

private:
    void isi();
    void lebar_anggaran();
    int bulan_ = 0, tahun_ = 0;
    bool bulan_ini_ = true;
    SaldoBulan saldo_;
};

}  // namespace reports
