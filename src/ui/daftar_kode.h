// The code register: a list of codes (products and the like) with "Isi baru",
// "Edit", "Hapus" and "Keluar"; a double-click edits. The savings and the
// loan products are this widget with their own columns, reader and actions;
// the entry form each action opens stays the subsystem's own.
#pragma once

#include "ui/daftar_cari.h"

namespace ui {

struct BentukDaftarKode {
    BentukDaftarKode() = default;
    BentukDaftarKode(QString nama_form, QString caption, QString judul, QSize ukuran, TabelKolom kolom)
        : nama_form(std::move(nama_form)),
          caption(std::move(caption)),
          judul(std::move(judul)),
          ukuran(ukuran),
          kolom(std::move(kolom)) {}

    QString nama_form;  // objectName, the form registry's name
    QString caption;    // window title
    QString judul;      // the caption over the list
    QSize ukuran;
    TabelKolom kolom;  // column 0, the hidden one, included
    // Every code as the list shows it; throws on a failure.
    std::function<ModelDaftar::Baris()> baca;
    std::function<void()> isi_baru;
    // Opens the code for a change (the code is never empty).
    std::function<void(const QString& kode)> edit;
    QString tanya_hapus;  // the question before a deletion
    // Deletes the code; throws with the refusal. Returns whether the
    // register is left empty, where `kosong_menurut_daftar` is off.
    std::function<bool(const QString& kode)> hapus;
    // "Tidak ada data !" follows an empty list read again (otherwise `hapus`'s answer).
    bool kosong_menurut_daftar = false;
    // The list is read again also after a refused deletion.
    bool segarkan_bila_gagal = false;
};

class DaftarKode : public QWidget {
    Q_OBJECT
public:
    explicit DaftarKode(BentukDaftarKode bentuk, QWidget* parent = nullptr);

    QTableView* flexgrid;
    ModelDaftar* model;
    QPushButton* Command3;  // "Isi baru"
    QPushButton* cmdEdit;   // "Edit"
    QPushButton* cmdhapus;  // "Hapus"
    QPushButton* Command2;  // "Keluar"

    // Fills the grid; true when it has a code.
    bool isi_data();
    // Column 1 of the current row; empty without one.
    QString kode_terpilih() const;

public slots:
    void isiBaru();
    void edit();
    void hapus();

private:
    BentukDaftarKode b_;
};

}  // namespace ui
