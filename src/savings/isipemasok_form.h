// The saver entry form `IsiPemasok`: "Isi Data Penabung" opens a savings
// account of any kind, "Edit Data Penabung" changes one (status, product,
// block); both print the account card or, for a time deposit, the
// certificate. The saver list opens it with isi_baru() or edit(number);
// closing it brings the saver list forward.
#pragma once

#include "savings/penabung.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace savings {

class IsiPemasok : public QWidget {
    Q_OBJECT
public:
    explicit IsiPemasok(QWidget* parent = nullptr);

    // New mode on an emptied form, focus on the account number.
    void isi_baru();
    // Loads the account and switches to edit mode; false when it is not stored.
    bool edit(const QString& kode);

    QLineEdit* txtkode;       // "No. Simpanan"
    QLineEdit* txtnama;       // "Nama"
    QDateEdit* DTPicker1;     // "Tgl. Reg." / "Tgl. Realisasi"
    QLabel* lbltanggal;
    QLineEdit* Text4;         // "No Terakhir"
    QLineEdit* txtfax;        // "No. Anggota"
    QLineEdit* txtketerangan; // "No.Identitas"
    QPlainTextEdit* txtalamat;
    QLineEdit* txtkota;
    QLineEdit* txtpropinsi;
    QLineEdit* txttelepon;
    QComboBox* txtkodepos;    // "Sektor"
    QComboBox* Combo5;        // "Sub Sektor"
    QComboBox* Combo1;        // "Jenis Simpanan"
    QComboBox* Text1;         // "Produk "
    QLineEdit* txtbataskredit;  // "Info Saldo" / "Nilai Simp."
    QLabel* lblsaldo;
    QComboBox* Combo2;        // "Ada Potongan Rutin"
    QLineEdit* txtkontak;     // "Penanggung Jawab"
    QPushButton* Command4;    // its picker
    QCheckBox* Check1;        // collective deposit
    QLabel* lblkolektif;      // "Ikut dalam Posting Setoran Kolektif"
    QLabel* lblsebesar;       // "Sebesar Rp."
    QLineEdit* Text5;
    QGroupBox* Frame2;        // "Data Simpanan Berjangka"
    QLineEdit* Text2;         // "Jangka Waktu"
    QComboBox* Combo4;        // "Perpanjangan"
    QLineEdit* txtemail;
    QLabel* lblemail;         // "Rek. Bunga" / "Lain - Lain"
    QPushButton* Command1h;   // the voluntary-account picker
    QLineEdit* Text3;         // the interest account's holder
    QGroupBox* Frame9;        // "Informasi Lainnya"
    QDateEdit* DTPicker2;     // "Payroll"
    QCheckBox* Check3;
    QComboBox* Combo3;        // "Status"
    QCheckBox* Check2;        // "Blokir"
    QPushButton* cmdsimpan;
    QPushButton* CmdUpdate;
    QPushButton* Command2;    // "Cetak"
    QPushButton* Command3;    // "Baru"
    QPushButton* cmdKeluar;
    QPushButton* CmdAnggota;  // "Ambil data anggota"
    QPushButton* Command1;    // "ISI TANGGAL JATUH TEMPO", kept out of sight

public slots:
    void simpan();
    void update();
    void cetak();
    void baru();
    void isi_jatuh_tempo_semua();
    // The three pickers; each pick fills this form's boxes.
    void ambil_anggota();
    void ambil_avalis();
    void ambil_rekening();

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    JenisPenabung jenis() const;
    IsianPenabung isian() const;
    void isi(const DataPenabung& d);
    void pilih_jenis();
    void isi_produk();
    void isi_sektor();
    void tampil_kolektif();
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace savings
