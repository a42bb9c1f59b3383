// The forms of the savings products (produk.h): `DPRODUK` ("Produk
// Simpanan") lists them; `PRODUK` ("Isi Produk Simpanan") enters a new one or
// changes one, its ledger account chosen through the account picker.
#pragma once

#include "ui/daftar_kode.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace savings {

struct Produk;

class DPRODUK : public ui::DaftarKode {
    Q_OBJECT
public:
    explicit DPRODUK(QWidget* parent = nullptr);
};

class PRODUK : public QWidget {
    Q_OBJECT
public:
    explicit PRODUK(QWidget* parent = nullptr);

    void modeBaru();
    void modeEdit(const Produk& p);

    QLineEdit* kode;
    QLineEdit* nama;
    QLabel* Label3;  // "Jasa" / "Nilai Rp."
    QLineEdit* Text1;
    QLabel* Label4;  // "% Per Bulan" / "% Per Tahun" / "Per Posting"
    QLabel* Label6;  // "Lock Saldo"
    QLabel* Label7;  // "Rp."
    QLineEdit* Text2;
    QRadioButton* Option1;  // "Sukarela"
    QRadioButton* Option2;  // "Berjangka"
    QRadioButton* Option3;  // "Wajib"
    QLabel* Label10;
    QLineEdit* pno;
    QLineEdit* pnama;
    QPushButton* Command1;  // opens the account picker
    QPushButton* cmdsimpan;
    QPushButton* CmdUpdate;
    QPushButton* cmdKeluar;

public slots:
    void simpan();
    void update();
    // Leaving the code or the name of a new product: refuses one already used.
    bool cekKode();
    bool cekNama();

private:
    void pilihJenis();
    void kosongkan();
    void LoadPerkiraan();
    void pilihPerkiraan();
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace savings
