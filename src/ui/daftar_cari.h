// The search list with actions: a list of records over a "Mencari Data"
// frame (a text, "by code" or "by name", a search button) and a row of
// buttons that act on the selected row. The inactive borrowers, the inactive
// savers and the due time deposits are this widget with their own columns,
// readers and buttons:
//
//   class PMSTA : public ui::DaftarCari {
//       PMSTA() : DaftarCari(bentuk()) {   // captions, columns, readers
//           Command1 = tambah_tombol("Command1", "Aktif-kan lagi", [this] { aktifkan(); });
//           ...
//           selesai();                    // button row, Enter-as-Tab, first fill
//       }
//   };
//
// The widget reads nothing itself: it calls the functions it is given, each
// running a logic function over the connection.
#pragma once

#include "ui/daftar_model.h"

#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ui {

// The headings of a list (column 0, the hidden one, included) and their
// widths in twips. The column table of the lists takes its place when it
// comes; until then this is all a list needs to know of its columns.
struct KolomDaftar {
    QStringList judul;
    std::vector<int> lebar;
};

// The rows of a list: either all of them, or a count and a reader of blocks
// (`ambil` must not throw) when the list is long.
struct IsiDaftar {
    ModelDaftar::Baris baris;
    int jumlah = -1;  // >= 0: read in blocks through `ambil`
    ModelDaftar::Pengambil ambil;
};

struct BentukDaftarCari {
    QString nama_form;  // objectName, the form registry's name
    QString caption;    // window title
    QString judul;      // the caption over the list
    bool judul_tebal = true;  // the kit's bold caption, or a plain label
    QString nama_frame;       // objectName of "Mencari Data" (may be empty)
    QString opsi_kode;        // Option1, "Berdasar Kode"
    QString opsi_nama;        // Option2, "Berdasar Nama"
    QString label_teks;       // before the search text
    QString tombol_cari;      // Command3, "Mulai cari"
    // How the frame lies and the focus walks it.
    enum class Susunan {
        MetodeDulu,      // the method row above the text row
        TeksDulu,        // the text row first; the options before the search button
        TeksTombolDulu,  // the text row first; the search button before the options
    } susunan = Susunan::TeksDulu;
    bool cari_di_atas = false;  // the frame above the list (below it otherwise)
    int tinggi_baris = 0;       // row height in pixels; 0 the style's
    bool regang_akhir = false;  // the last column takes what the list has left
    bool belang_semua = true;   // shading of the whole list
    bool belang_cari = true;    // shading of a search's rows
    bool pilih_baris_pertama = true;  // the first row current after a fill
    // Enter in the search text searches even when it is empty (every row).
    bool enter_tanpa_teks = false;
    // A whole list that cannot be read leaves the list empty (otherwise as it was).
    bool kosong_bila_gagal = false;
    QSize ukuran;

    KolomDaftar kolom;
    // Every row of the list; throws on a failure.
    std::function<IsiDaftar()> semua;
    // The rows whose code (`nama` false) or name holds `teks`; throws on a failure.
    std::function<ModelDaftar::Baris(const QString& teks, bool nama)> cari;
};

class DaftarCari : public QWidget {
    Q_OBJECT
public:
    explicit DaftarCari(BentukDaftarCari bentuk, QWidget* parent = nullptr);

    QTableView* flexgrid;
    ModelDaftar* model;
    QRadioButton* Option1;  // by code
    QRadioButton* Option2;  // by name
    QLineEdit* Text3;       // the search text
    QPushButton* Command3;  // the search button

    // Column 1 of the current row (the code); empty without one.
    QString kode_terpilih() const;

public slots:
    void isi_data();
    void cari();

protected:
    // An action button, in the button row in the order added.
    QPushButton* tambah_tombol(const QString& nama, const QString& teks, std::function<void()> aksi);
    // Runs `ubah` on the selected code through the action runner (a failure
    // shows `pesan_gagal`) and fills the list again; false when it failed.
    bool ubah_terpilih(const QString& pesan_gagal, const std::function<void(const QString& kode)>& ubah);
    // Ends the construction: the button row, Enter-as-Tab, the first fill.
    void selesai();

private:
    void tampil();

    BentukDaftarCari b_;
    QHBoxLayout* tombol_;
};

}  // namespace ui
