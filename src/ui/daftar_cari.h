// The search list with actions: a list of records over a "Mencari Data"
// frame (a text, "by code" or "by name", a search button) and a row of
// buttons that act on the selected row. The inactive borrowers, the inactive
// savers and the due time deposits are this widget with their own columns,
// readers and buttons:
//
//   class PMSTA : public ui::DaftarCari {
//       PMSTA() : DaftarCari(bentuk()) {   // captions, columns, readers
//           Command1 = tambah_tombol("Command1", "Aktif-kan lagi", [this] { aktifkan(); });
//           btnexcel = tambah_aksi("btnexcel", "Excel", [] { buka_excel(lembar_penabung_ta(core::db())); });
//           selesai();                    // "Keluar", button row, Enter-as-Tab, first fill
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

// The rows of a list: either all of them, or a count and a reader of blocks
// (`ambil` must not throw) when the list is long.
struct IsiDaftar {
    ModelDaftar::Baris baris;
    int jumlah = -1;  // >= 0: read in blocks through `ambil`
    ModelDaftar::Pengambil ambil;
};

struct BentukDaftarCari {
    // How the frame lies and the focus walks it.
    enum class Susunan {
        MetodeDulu,      // the method row above the text row
        TeksDulu,        // the text row first; the options before the search button
        TeksTombolDulu,  // the text row first; the search button before the options
    };

    BentukDaftarCari() = default;
    BentukDaftarCari(QString nama_form, QString caption, QString judul, QSize ukuran)
        : nama_form(std::move(nama_form)), caption(std::move(caption)), judul(std::move(judul)), ukuran(ukuran) {}
    // The "Mencari Data" frame: its name, the caption before the text and how it lies.
    BentukDaftarCari& frame(QString nama, QString label, Susunan s) {
        nama_frame = std::move(nama);
        label_teks = std::move(label);
        susunan = s;
        return *this;
    }

    QString nama_form;  // objectName, the form registry's name
    QString caption;    // window title
    QString judul;      // the caption over the list
    bool judul_tebal = true;  // the kit's bold caption, or a plain label
    QString nama_frame;       // objectName of "Mencari Data" (may be empty)
    QString opsi_kode = QStringLiteral("Berdasar Kode");  // Option1
    QString opsi_nama = QStringLiteral("Berdasar Nama");  // Option2
    QString label_teks;                                    // before the search text
    QString tombol_cari = QStringLiteral("Mulai cari");   // Command3
    Susunan susunan = Susunan::TeksDulu;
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

    TabelKolom kolom;  // column 0, the hidden one, included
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
    QPushButton* cmdkeluar = nullptr;  // "Keluar", the last button (made by selesai)

    // Column 1 of the current row (the code); empty without one.
    QString kode_terpilih() const;

public slots:
    void isi_data();
    void cari();

protected:
    // An action button, in the button row in the order added.
    QPushButton* tambah_tombol(const QString& nama, const QString& teks, std::function<void()> aksi);
    // An action button whose `aksi` runs through the action runner (a failure
    // shows " Ada kesalahan Proses ...").
    QPushButton* tambah_aksi(const QString& nama, const QString& teks, std::function<void()> aksi);
    // Runs `ubah` on the selected code through the action runner (a failure
    // shows `pesan_gagal`) and fills the list again, then the open form named
    // `form_lain` (its `isi_data`), where given; false when it failed.
    bool ubah_terpilih(const QString& pesan_gagal, const std::function<void(const QString& kode)>& ubah,
                       const QString& form_lain = {});
    // Ends the construction: "Keluar", the button row, Enter-as-Tab, the first fill.
    void selesai();

private:
    void tampil();

    BentukDaftarCari b_;
    QHBoxLayout* tombol_;
};

// A list of inactive records (loans, savers): the code and the name (the
// hidden column 0 before them), "make active again" for the selected row (the
// button only, never a double-click), after which the list and the open
// register of active records are filled again; "Excel" of every inactive
// record; "Keluar".
struct SumberTidakAktif {
    QString judul_nama;  // the name column's heading
    QString teks_aktif;  // Command1's caption
    QString form_aktif;  // the register of active records, filled again after a change
    std::function<ModelDaftar::Baris()> semua;
    std::function<ModelDaftar::Baris(const QString& teks, bool nama)> cari;
    std::function<void(const QString& kode)> aktifkan;  // throws with the refusal
    std::function<void()> excel;                        // writes and opens the workbook
};

class DaftarTidakAktif : public DaftarCari {
    Q_OBJECT
public:
    DaftarTidakAktif(BentukDaftarCari bentuk, SumberTidakAktif sumber, QWidget* parent = nullptr);

    QPushButton* Command1;  // "make active again"
    QPushButton* btnexcel;

public slots:
    void aktifkan();

private:
    SumberTidakAktif s_;
};

}  // namespace ui
