// The borrower list `Dpelanggan` ("Daftar Peminjam"): the active loans with
// their billed interest and remaining principal, the two totals and the count;
// six searches; the frame "Tampilkan" narrowing the list by category (or
// "Semua") and its four quick lists; the buttons the loan actions, the print,
// the export and the simulation hang on. One instance for the run.
#pragma once

#include "loans/daftar_pinjaman.h"
#include "ui/kelas_widget.h"

#include <QWidget>

namespace ui {
class KerjaLuang;
class ModelDaftar;
class PanelCari;
class PanelKriteria;
}

namespace loans {

class PanelPeriode;

class Dpelanggan : public QWidget {
    Q_OBJECT
public:
    explicit Dpelanggan(QWidget* parent = nullptr);

    // The one open instance, or nullptr.
    static Dpelanggan* terbuka();

    // The filter state of the frame "Tampilkan" with the current scope.
    KategoriPinjaman kategori() const;
    bool semua_dipilih() const;
    // The caption of the last category shown ("Semua" leaves it as it was).
    QString judul_kategori() const;
    // 'N' active loans only, 'Y' active and inactive: the outputs set it.
    void set_per_periode(char p) { per_periode_ = p; }
    // The code of the grid's current row; empty without one.
    QString kode_terpilih() const;
    // Every row of the list as it is shown (the whole selection, not only the
    // rows the grid has read so far). Throws on a database failure.
    std::vector<BarisDaftarPinjaman> baris_tampil() const;

    QLabel* Label2;  // the title; a double-click shows the maintenance tools
    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* Text2;  // total "Jasa YMH"
    QLineEdit* Text3;  // total "Sisa Pokok"
    QLineEdit* Text4;  // the count

    QPushButton* Command1;    // "Isi baru"
    QPushButton* cmdkoreksi;  // "Edit"
    QPushButton* cmdhapus;    // "Hapus"
    QPushButton* Command3;    // "Refresh Data"
    QPushButton* Command7;    // "Cari data"
    QPushButton* Command11;   // "Cetak Daftar"
    QPushButton* Command6;    // "Simulasi Angsuran"
    QPushButton* btnexcel;    // "Excel"
    QPushButton* cmdkeluar;   // "Peminjam Tidak Aktif"
    QPushButton* Command5;    // "Lanjut.." (the first-run set-up)
    QPushButton* Command4;    // "Keluar"
    QPushButton* Command9;    // "Cek Data Double"
    QPushButton* Command12;   // "Non Aktif Kolektif", also F8
    QLabel* lblkolektif;      // "F8 : Non Aktif Kolektif"
    QPushButton* Command10;   // "Non Aktif Kolektif", never shown
    QLabel* Label6;           // the code being processed
    QProgressBar* P1;

    // The search panel.
    QGroupBox* Frame4;
    QRadioButton* Option1;  // "Kode Rek Pinjaman"
    QRadioButton* Option2;  // "Nama Peminjam"
    QRadioButton* Option3;  // "Kode / Nama Avalis"
    QRadioButton* Option4;  // "No Anggota"
    QRadioButton* Option5;  // "Jaminan"
    QRadioButton* Option6;  // "Sektor"
    QLineEdit* Text1;       // the search text
    QPushButton* Command2;  // "Mulai Cari"
    QPushButton* Command8;  // "Batal"
    QWidget* slot_periode;  // where the period panel goes (hidden while searching)
    PanelPeriode* Frame3;   // the period panel

    // The frame "Tampilkan".
    QGroupBox* Frame1;
    QCheckBox* chjenis;      // "Produk"
    QCheckBox* chsektor;     // "Sektor"
    QCheckBox* chsubsektor;  // "Sub Sektor"
    QCheckBox* chavalis;     // "Avalis"
    QCheckBox* chperiode;    // "Periode"
    QCheckBox* chtagih;      // "Tagihan"
    QComboBox* Combo1;  // products
    QComboBox* Combo2;  // sectors
    QComboBox* Combo5;  // sub-sectors
    QComboBox* Combo3;  // account officers
    QComboBox* Combo4;  // "BULANAN", "MINGGUAN"
    QComboBox* Combo6;  // "SEMUA", "YA", "TIDAK"
    QRadioButton* Option7;  // "Semua"
    // The quick lists "Jenis", "Sektor", "Avalis", "Periode": no place of
    // their own, reached with the arrow keys from "Semua".
    QRadioButton* Option8;
    QRadioButton* Option9;
    QRadioButton* Option10;
    QRadioButton* Option11;
    QLineEdit* Text5;  // the period code, hidden
    QPushButton* btntampil;  // "Tampilkan"
    int jumlah_centang = 0;  // the number of ticked criteria

public slots:
    void isi_data();
    void isi_data2() { isi_data(); }
    // Headers and widths; headers alone.
    void tampil();
    void tampilhd();
    // "Mulai Cari": the search of the chosen option.
    void mulai_cari();
    void tampilkan_kategori();

private:
    void isi(const db::Seleksi& s, const RingkasanPinjaman& r);
    // The grid, its headers and first row, once its rows are in the model.
    void tampil_baris(const db::Seleksi& s);
    void tampil_ringkasan(const RingkasanPinjaman& r);
    void cari_pada(CariPinjaman kolom);
    void isi_pilihan();
    void pilih_semua();
    void daftar_cepat(QRadioButton* opsi);
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* e) override;

    QButtonGroup* opsi_tampil_;
    db::Seleksi saringan_;  // what the grid shows
    QString judul_;
    char per_periode_ = 'N';
    bool sudah_tampil_ = false;  // headers and widths written once
    ui::PanelCari* cari_;
    ui::PanelKriteria* kriteria_;
    // The count and totals of the full list, read between the user's keys.
    ui::KerjaLuang* ringkasan_ = nullptr;
};

}  // namespace loans
