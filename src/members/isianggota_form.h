// The member entry form `IsiAnggota`: "Isi Data Anggota" adds a member,
// "Edit Data Anggota" changes one and prints its card. The member list opens
// it with isi_baru() or edit(number); after each save the form refreshes the
// list (`DAnggota`) when it is open.
#pragma once

#include "members/anggota.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace members {

class IsiAnggota : public QWidget {
    Q_OBJECT
public:
    explicit IsiAnggota(QWidget* parent = nullptr);

    // New mode on an emptied form, focus on "Nomor".
    void isi_baru();
    // Loads the member into an emptied form (its three newest loans in the
    // history) and switches to edit mode; false when the member is not stored.
    bool edit(const QString& NoAng);
    // The history rows from the loans of the member in "Nomor".
    void update_riwayat();
    // Empties the fields for the next member (what "Isi baru" runs).
    void clear();

    QLineEdit* Text1;  // "Nomor"
    QLineEdit* Text2;  // "Nama"
    QDateEdit* DTPicker1;  // "Tgl Registrasi"
    QComboBox* Text10;     // "Sektor"
    QComboBox* Combo2;     // "Sub Sektor"
    QComboBox* Combo3;     // "Pekerjaan"
    QLineEdit* Text4;      // "No Identitas"
    QLineEdit* Text14;     // "Tempat Lahir"
    QDateEdit* DTPicker5;  // "Tanggal Lahir"
    QComboBox* Combo1;     // "Jenis Kelamin"
    QPlainTextEdit* Text5;  // "Alamat"
    QLineEdit* Text6;       // "Kota"
    QLineEdit* Text7;       // "Propinsi"
    QLineEdit* Text8;       // "Kode Pos"
    QLineEdit* Text26;      // "Telp"
    QLineEdit* Text3;       // payment capacity
    QLineEdit* Text12;      // "Kewajiban Lain - 1 :"
    QLineEdit* Text25;      // "Kewajiban Lain - 2 :"
    QLineEdit* Text27;      // "Kewajiban Lain - 3 :"
    QLineEdit* Text16;      // history amounts 1..3
    QLineEdit* Text17;
    QLineEdit* Text18;
    QDateEdit* DTPicker2;  // history dates 1..3
    QDateEdit* DTPicker3;
    QDateEdit* DTPicker4;
    QLineEdit* Text22;  // history classes 1..3
    QLineEdit* Text23;
    QLineEdit* Text24;
    QRadioButton* Option1;  // "AKTIF"
    QRadioButton* Option2;  // "TIDAK AKTIF"
    QLineEdit* Text13;      // last number saved
    QLabel* Label13;        // its caption
    QGroupBox* FrameStatus;
    QGroupBox* FrameRiwayat;
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command5;  // "Update"
    QPushButton* Command2;  // "Cetak"
    QPushButton* Command3;  // "Isi baru"
    QPushButton* Command6;  // "Data Keuangan"
    QPushButton* Command4;  // "Keluar"

public slots:
    void simpan();
    void update();
    void cetak();

private:
    IsianAnggota isian() const;
    void isi(const IsianAnggota& a);
    void isi_combo();
    void mode_baru();
    void mode_edit();
    bool eventFilter(QObject* obj, QEvent* ev) override;

    QLineEdit* riwayat_nilai(int i) const;
    QDateEdit* riwayat_tanggal(int i) const;
    QLineEdit* riwayat_status(int i) const;
};

}  // namespace members
