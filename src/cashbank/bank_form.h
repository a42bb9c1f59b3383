// The forms of the bank register (bank.h): `Bank` ("Daftar Bank") lists them,
// `Isibank` ("Isi Data Bank") enters and edits one, and the picker `Dbank`
// ("Pilih Bank") hands the chosen bank to its caller:
//
//   cashbank::Dbank::buka([this](const cashbank::DataBank& b) {
//       txtkodeb->setText(b.kode);
//       txtrefb->setFocus();
//   });
#pragma once

#include "cashbank/bank.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace cashbank {

class Bank : public QWidget {
    Q_OBJECT
public:
    explicit Bank(QWidget* parent = nullptr);

    QTreeWidget* ListView1;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QPushButton* cmdisi;      // "Isi baru"
    QPushButton* cmdkoreksi;  // "Edit"
    QPushButton* cmdhapus;    // "Hapus"
    QPushButton* cmdkeluar;

    void isi_data();

public slots:
    void isiBaru();
    void edit();
    void hapus();

private:
    void tampilDetail();
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

class Isibank : public QWidget {
    Q_OBJECT
public:
    explicit Isibank(QWidget* parent = nullptr);

    void modeBaru();
    void modeEdit(const DataBank& b);

    QLineEdit* kode;
    QLineEdit* nama;
    QPushButton* Command1;  // opens the account picker
    QLineEdit* penabung;
    QLineEdit* no_rek;
    QLineEdit* alamat;
    QLineEdit* telepon;
    QLineEdit* fax;
    QPushButton* cmdsimpan;
    QPushButton* cmdkeluar;
    QPushButton* cmdupdate;
    QLineEdit* perkiraan;
    QLineEdit* deskripsi;

public slots:
    void simpan();
    void update();
    void keluar();
    // Leaving the code field in new mode: refuses a code already used.
    bool cekKode();

private:
    DataBank kumpulkan() const;
    void kosongkan();
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

class Dbank : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const DataBank&)>;

    explicit Dbank(QWidget* parent = nullptr);
    // Opens the picker (one instance) listing every bank; the pick goes to `cb`.
    static Dbank* buka(Callback cb);

    QTreeWidget* ListView1;
    QLineEdit* Text6;      // search text
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command6;  // "Mulai cari"
    QLineEdit* Text1;  // hand-over: code
    QLineEdit* Text2;  // name
    QLineEdit* Text3;  // account number at the bank
    QLineEdit* Text4;  // ledger account
    QLineEdit* Text5;  // its name
    QPushButton* cmdpilih;
    QPushButton* cmdkeluar;

    void isi_data();

public slots:
    void cari();
    void pilih();

private:
    void isi(const std::vector<DataBank>& rows);
    void pilihBaris();
    // The bank a pick hands over until another row is chosen.
    void serahkan(const DataBank& b);
    bool eventFilter(QObject* obj, QEvent* ev) override;

    Callback callback_;
};

}  // namespace cashbank
