// The member lists: `DAnggota` ("Daftar Anggota") lists the active members,
// all or one sector, searches them, opens the entry form, deletes, reports
// duplicate numbers and exports to Excel; `DAnggotaTA` ("Anggota Tidak
// Aktif") lists the inactive members and makes one active again.
#pragma once

#include "ui/kelas_widget.h"

#include <QWidget>

namespace ui {
class ModelDaftar;
}

namespace members {

class PanelUpdateData;

class DAnggota : public QWidget {
    Q_OBJECT
public:
    explicit DAnggota(QWidget* parent = nullptr);

    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QLabel* Label2;  // the title; a double-click shows "Cek Kode Double"
    QRadioButton* Option7;  // "Semua"
    QRadioButton* Option9;  // "Sektor"
    QComboBox* Combo2;
    QPushButton* btntampil;
    QPushButton* btnexcel;
    QPushButton* btnexceltg;  // "Excel Tagihan"
    QLineEdit* Text1;  // search text
    QRadioButton* Option1;  // "Berdasar Nomor"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command6;  // "Cari"
    QPushButton* Command7;  // "Refresh"
    QLineEdit* Text4;       // the count
    QPushButton* Command1;  // "Isi baru"
    QPushButton* Command3;  // "Edit"
    QPushButton* Command2;  // "Hapus"
    QPushButton* Command4;  // "Anggota Tdk Aktif"
    QPushButton* cmd_trans;  // "Transfer Data"
    QPushButton* Command5;  // "Keluar"
    QPushButton* Command9;  // "Cek Kode Double"
    QLabel* Label6;
    QProgressBar* P1;  // shown while an export or a run works
    QPushButton* btnupdatedata;  // "Update Data": shows the panel
    PanelUpdateData* Frame4;     // the summary run

public slots:
    void isi_data();
    void cari();
    void isi_baru();
    void edit();
    void hapus();
    void cek_kode_double();
    void excel();
    void excel_tagihan();

private:
    QString nomor_terpilih() const;
    void tampil(const QStringList& judul, bool lebar);

    bool sudah_tampil_ = false;
};

class DAnggotaTA : public QWidget {
    Q_OBJECT
public:
    explicit DAnggotaTA(QWidget* parent = nullptr);

    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* txtcari;
    QRadioButton* Option1;  // "Berdasar Nomor"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Cmdcari;
    QPushButton* Command1;  // "Aktif-kan"
    QPushButton* btnexcel;
    QPushButton* Command2;  // "Keluar"

public slots:
    void isi_data();
    void cari();
    void aktifkan();
    void excel();
};

}  // namespace members
