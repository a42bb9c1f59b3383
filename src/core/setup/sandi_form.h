// The transaction codes' list "Daftar Kode Sandi" (`DSandi`) and entry form
// "Isi Kode Sandi" (`SANDI`). The logic lives in jenistran.h.
#pragma once

#include "core/jenistran.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {

class SANDI : public QWidget {
    Q_OBJECT
public:
    explicit SANDI(QWidget* parent = nullptr);

    QLineEdit* kode;
    QLineEdit* nama;
    QLineEdit* perkiraan;
    QLineEdit* deskripsi;
    QPushButton* Command1;  // account picker
    QComboBox* Combo1;      // Nilai
    QComboBox* Combo2;      // Jenis
    QComboBox* Combo3;      // Tipe
    QComboBox* Combo4;      // Periode Angsuran
    QComboBox* Combo5;      // Penghitung SHU
    QLabel* Label4;         // caption of Combo4
    QLabel* Label5;         // caption of Combo5
    QPushButton* cmdsimpan;
    QPushButton* CmdUpdate;
    QPushButton* cmdkeluar;

    // Edit mode on the code `k`: fields filled, code locked, "Update" shown.
    bool muat(const QString& k);
    bool modeBaru() const;
    // The checks on leaving the code and description fields (new mode only):
    // false, with the message shown and the focus put back, when taken.
    bool cekKode();
    bool cekNama();
    KodeSandi isian() const;

public slots:
    void simpan();
    void update();

private:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void tampilPinjaman();
    // Writes the fields through `tulis`; a refusal shows its message and puts
    // the focus on the field it names. True when written.
    bool simpanDengan(void (*tulis)(db::Connection&, const KodeSandi&));
    bool memeriksa_ = false;
};

class DSandi : public QWidget {
    Q_OBJECT
public:
    explicit DSandi(QWidget* parent = nullptr);

    QTableWidget* flexgrid;
    QPushButton* Command3;  // Isi baru
    QPushButton* cmdEdit;
    QPushButton* cmdhapus;
    QPushButton* Command2;  // Keluar

    // Fills the list from the table.
    void isi_data();
    // The code of the selected row; empty when none.
    QString kodeTerpilih() const;

public slots:
    void isiBaru();
    void edit();
    void hapus();
};

}  // namespace core
