// The saver list `DPemasok` ("Daftar Penabung"): the active and passive
// accounts with balance, kind, total and count; six searches; opens the entry
// form for a new account or the selected one; deletes an unused account; the
// hidden "Non Aktif Kolektif" (F8 as well) and "Cek Kode Double"; opens the inactive
// savers. Closing it during the first-run set-up ends the set-up.
#pragma once

#include "savings/daftar_penabung.h"
#include "ui/kelas_widget.h"

#include <QWidget>
#include <vector>

namespace ui {
class KerjaLuang;
class ModelDaftar;
class PanelCari;
class PanelKriteria;
}

namespace savings {

// The read-only, row-selecting grid of the saver lists.
QTableView* grid_penabung(QWidget* parent, ui::ModelDaftar* model);
// Column widths in twips, never narrower than the heading; a width of 0 hides the column.
void atur_lebar(QTableView* grid, const std::vector<int>& twips);

class DPemasok : public QWidget {
    Q_OBJECT
public:
    explicit DPemasok(QWidget* parent = nullptr);

    // Opens the list in set-up mode (the set-up start and the borrower list's
    // "Lanjut.."): searching, refreshing, deleting and editing are off until
    // the list is closed and opened again; typing a search text enables the
    // search again.
    static DPemasok* buka_setup();

    QLabel* Label2;  // the title; a double-click reveals the two hidden tools
    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* Text2;  // total
    QLineEdit* Text3;  // count
    QPushButton* Command1;    // "Isi baru"
    QPushButton* cmdkoreksi;  // "Edit"
    QPushButton* cmdhapus;    // "Hapus"
    QPushButton* Command3;    // "Refresh"
    QPushButton* Command6;    // "Cari Data"
    QPushButton* Command4;    // "Keluar"
    QPushButton* cmdkeluar;   // " Penabung Tidak Aktif"
    QPushButton* Command12;   // "Non Aktif Kolektif", also F8
    QLabel* lblkolektif;      // "F8 : Non Aktif Kolektif"
    QPushButton* Command7;    // "Cek Kode Double"
    QLabel* Label6;
    QProgressBar* P1;
    QGroupBox* Frame4;  // the search panel
    QRadioButton* Option1;  // "No Simpanan"
    QRadioButton* Option2;  // "Nama Penabung"
    QRadioButton* Option3;  // "Nomor Anggota"
    QRadioButton* Option4;  // "Penanggung Jawab"
    QRadioButton* Option5;  // "Sektor"
    QRadioButton* Option6;  // "Nama Produk"
    QLineEdit* Text1;       // the search text
    QPushButton* Command2;  // "Mulai cari"
    QPushButton* Command5;  // "Batal"
    // Where the category filter and the print and export controls go.
    QVBoxLayout* tata;

    // The category filter "Tampilkan".
    QGroupBox* Frame5;
    QRadioButton* Option7;   // "Semua"
    QRadioButton* Option8;   // "Jenis"
    QRadioButton* Option9;   // "Produk"
    QRadioButton* Option10;  // "Sektor"
    QRadioButton* Option11;  // "Pngg Jawab"
    QComboBox* Combo1;       // kind
    QComboBox* Combo2;       // product
    QComboBox* Combo3;       // sector
    QComboBox* Combo4;       // person in charge
    QComboBox* Combo5;       // sub-sector
    QComboBox* Combo6;       // payroll billing
    QCheckBox* chjenis;
    QCheckBox* chproduk;
    QCheckBox* chsektor;
    QCheckBox* chsubsektor;
    QCheckBox* chjawab;
    QCheckBox* chtagih;
    QPushButton* btntampil;  // "Tampilkan"
    QPushButton* Command8;   // "Cetak Daftar"
    QPushButton* btnexcel;   // "Excel"
    // The date panel, over the search controls in Frame4.
    QGroupBox* Frame3;
    QLineEdit* Text6;
    QDateEdit* DTPicker2;
    QPushButton* Command13;  // "Cetak Daftar"
    QPushButton* Command10;  // "Excel"
    QPushButton* Command9;   // "Batal"

    // 'N' the current list, 'Y' balances as of the panel's day.
    char per_tanggal = 0;
    // The caption of the last category filter built.
    QString judul_kategori;
    // The filter as the frame stands.
    KategoriPenabung kategori() const;

public slots:
    void isi_data();
    // Runs the search of the selected option.
    void mulai_cari();
    void cari_pada(savings::KolomCari kolom);
    void isi_baru();
    void edit();
    void hapus();
    void nonaktif_kolektif();
    void cek_kode_double();
    void mode_setup();
    void tampilkan();
    void cetak_daftar();
    void cetak_per_tanggal();
    void ekspor_excel();

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    // Headers and widths on the first fill, headers alone after it.
    void tampil();
    void tampil_ringkasan(const RingkasanDaftar& r);
    void isi(const db::Seleksi& s, int jumlah);
    // The grid, its headers and first row, once its rows are in the model.
    void tampil_baris(const db::Seleksi& s);
    void buat_kategori();
    void pilih_semua();
    void isi_tunggal(Tunggal t, QComboBox* combo);
    // The filter's selection under `per_tanggal`, with its caption kept; none
    // with "Semua" off and nothing ticked.
    std::optional<db::Seleksi> pilihan();
    void tampil_panel_cari(bool tanggal);

    bool Check1 = false;  // the first fill has happened
    db::Seleksi daftar_;  // what the grid lists
    ui::PanelCari* cari_ = nullptr;  // the search controls of Frame4
    ui::PanelKriteria* kriteria_ = nullptr;  // the ticked criteria of "Tampilkan"
    // The count and total of the full list, read between the user's keys.
    ui::KerjaLuang* ringkasan_ = nullptr;
};

}  // namespace savings
