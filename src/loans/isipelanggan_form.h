// The loan entry form `Isipelanggan`: "Isi Data Peminjam" opens a loan,
// "Edit Data Peminjam" changes one (status, instalment number, product), and
// both print the loan card `PEMINJAM`. The borrower list opens it:
//
//   loans::Isipelanggan::buka_baru([this] { isi_data(); });
//   loans::Isipelanggan::buka_edit(kode, [this] { isi_data(); });
//
// The callback refreshes the list after a save or an update; closing the form
// brings the list forward.
#pragma once

#include "loans/pinjaman.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace loans {

class Isipelanggan : public QWidget {
    Q_OBJECT
public:
    explicit Isipelanggan(QWidget* parent = nullptr);

    // "Isi baru": the form in new mode with the first product chosen. With no
    // loan product there is nothing to choose: it says so and opens nothing.
    // A new loan being typed stays as it is; a loan being edited gives way.
    static Isipelanggan* buka_baru(std::function<void()> sesudah_simpan);
    // "Edit": the loan in edit mode; nullptr, and nothing opened, when no loan
    // has the code.
    static Isipelanggan* buka_edit(const QString& kode, std::function<void()> sesudah_simpan);

    void isi_baru();
    bool edit(const QString& kode);
    // `JenisProduk`: the loan products into Combo1.
    void JenisProduk();
    Metode metode() const;

    QLabel* Label5;            // the heading
    QGroupBox* Frame1;
    QLineEdit* txtkode;        // "No. Pinjaman"
    QLineEdit* Text3;          // "Nomer terakhir"
    QLineEdit* txtnama;
    QLineEdit* txttanggal;     // shows DTPicker1
    QDateEdit* DTPicker1;
    QLineEdit* txtkota;        // "No. Anggota"
    QLineEdit* txtkodepos;     // "No.Identitas"
    QComboBox* Combo5;         // "Pekerjaan"
    QPlainTextEdit* txtalamat;
    QComboBox* txtkontak;      // "Sektor"
    QComboBox* Combo4;         // "Sub Sektor"
    QLineEdit* txttelepon;
    QLineEdit* txtfax;         // collateral "Nomer "
    QLineEdit* txtemail;       // collateral "Jenis"
    QComboBox* Combo1;         // "Produk Jasa"
    QLineEdit* txtbataskredit; // "Jumlah Realisasi"
    QLabel* lblbataskredit;    // the amount as it is typed
    QLineEdit* Text1;          // "Suku Jasa"
    QLineEdit* Text2;          // "Jangka Waktu"
    QLabel* lblwaktu;          // "Bulan" / "Minggu"
    QComboBox* Combo3;         // "Periode"
    QLineEdit* kodes;          // guarantor code
    QLineEdit* namas;          // guarantor name
    QPushButton* cmdsales;     // the guarantor picker
    QLabel* lblrekening;       // "Rekening Simp."
    QLineEdit* Text7;
    QPushButton* cmdrekening;  // the voluntary-account picker
    QLineEdit* txtjasa;        // the full interest, out of sight
    // The method and period options the product and the period list set; never shown.
    QRadioButton *Option3, *Option10, *Option4, *Option11, *Option5, *Option12, *Option13;
    QGroupBox* Frame11;        // edit mode only
    QComboBox* Combo2;         // "Status"
    QLabel* Label6;            // "Angsuran Ke"
    QLineEdit* txtke;
    QLineEdit* Text4;          // "Jasa Penuh"
    QLineEdit* Text6;          // "Jasa Terbayar"
    QLabel* Label13;           // the class
    QLabel* Label11;           // its colour
    QRadioButton *Option6, *Option7, *Option8, *Option9;  // the class as options, shown only
    QLineEdit* Txtshu;         // carried, out of sight
    QCheckBox* Check3;         // "Payroll"
    QLineEdit* ttgl;
    QDateEdit* DTPicker2;
    QPushButton* cmdsimpan;
    QPushButton* CmdUpdate;
    QPushButton* Command4;     // "Baru"
    QPushButton* cmdcetak;
    QPushButton* cmdkeluar;
    QPushButton* CmdJaminan;   // "Detail Jaminan"
    QPushButton* CmdAnggota;   // "Ambil data Anggota"

public slots:
    void simpan();
    void update();
    void baru();
    void cetak();
    void ambil_anggota();
    void ambil_avalis();
    void ambil_rekening();

protected:
    void closeEvent(QCloseEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    IsianPinjaman isian() const;
    void isi(const DataPinjaman& d);
    void pilih_produk();
    void pilih_metode(Metode m);
    void kunci_jumlah(bool kunci);
    void pilih_periode();
    void isi_daftar();
    void tampil_kelas(const QString& status3);
    // The full interest into txtjasa; `pesan` says " Ada Kesalahan Proses " over text that is no number.
    void hitung_bunga_penuh(const QString& bunga, bool pesan);
    void bawaan();
    // Builds the frames (isipelanggan_frames_form.cpp).
    void buat_frame();

    std::function<void()> sesudah_simpan_;
    bool edit_flat_ = false;
    bool split_ = true;
    std::optional<ProdukPinjaman> produk_;
    bool mode_edit_ = false;
    QGroupBox* pinjaman_ = nullptr;
    QGroupBox* avalis_ = nullptr;
    QGroupBox* payroll_ = nullptr;
};

}  // namespace loans
