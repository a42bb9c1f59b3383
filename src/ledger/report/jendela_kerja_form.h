// The window of a ticked work list (the collective runs, the collective
// disbursement, the loan interest and the instalment payment windows): the
// list `ListView1` over a `ModelKerja`, "Pilih Semua" and the totals it keeps,
// the search box with its search-next, the recap that freezes the list and
// the filter, the steps that hold the database with the window still and the
// bar `P1` moving, and the close that waits while one runs. Each window lays
// out its own criteria, buttons and texts and hands their controls here.
//
//   class FormX : public ledger::report::JendelaKerja<DaftarX> {
//       FormX() {
//           pasang_daftar(DaftarX(...));                 // ListView1
//           pasang_pilih_semua(Check1);
//           pasang_cari(Text7, {Qt::CaseSensitive});     // Enter searches on
//           ...
//       }
//       void tampil_total() override { ... model_->d ... }
//   };
#pragma once

#include "ledger/report/daftar_kerja_form.h"
#include "ui/jendela_jalan.h"
#include "ui/kelas_widget.h"
#include "ui/kontrol.h"

#include <QGridLayout>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ui {
class PanelKriteria;
}

namespace ledger::report {

// The pieces every batch window is built of, each window giving its own texts,
// names and places as data.
//
// The head: the title `Label9` and its description `Label8` (none when the
// window has no description); the posting date row ("Tanggal Hari Ini" :
// `ttgl`, read-only, with the picker `DTPicker1` beside it, or today written
// out in `lblhariini` where the window puts the picker in a row of its own;
// "Tanggal Posting Terakhir" `Label7`); and, when `frame_perkiraan` is given,
// the account frame `Frame2` (its note, "Perkiraan" `Label1`, `txtkode`,
// `txtnama` filled by the account picker "q" `Command3`).
struct BentukKepala {
    QString judul, penjelasan, frame_perkiraan;
    QString nama_hari_ini, nama_terakhir;  // the date row's two captions, when the window names them
    bool titik_dua_hari_ini = true;        // a colon before `ttgl`
    bool titik_dua_terakhir = false;       // and one before `Label7`
    bool kotak_dulu = false;               // `ttgl` before the picker in the Tab order
    QString nama_frame = QStringLiteral("Frame2"), nama_pemilih = QStringLiteral("Command3");
    QString nama_label7 = QStringLiteral("Label7");  // the last run's date, under the window's name for it
    bool hari_ini_tertulis = false;                  // `lblhariini` in the date row in place of the picker
    QString catatan_perkiraan;                       // the account frame's note, at its left
    QString teks_perkiraan = QStringLiteral("Perkiraan");  // `Label1` before `txtkode`; empty: none
    bool nama_mengisi = true;  // `txtnama` takes the frame's spare room, else it shares it with `txtkode`
};
// A window with the head derives from this beside its window class (or keeps
// what `pasang_kepala` returns).
struct KepalaKerja {
    QLabel *Label9 = nullptr, *Label8 = nullptr, *Label7 = nullptr, *Label1 = nullptr;
    QLabel *hari_ini = nullptr, *terakhir = nullptr;  // the date row's captions
    QLabel* lblhariini = nullptr;                       // today written out, when the row shows it
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit *ttgl = nullptr, *txtkode = nullptr, *txtnama = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command3 = nullptr;  // the picker, whatever its name

    // Builds the head into these members, its pieces below one under the other.
    void pasang_kepala(QWidget* form, QVBoxLayout* utama, const BentukKepala& b);
};
KepalaKerja pasang_kepala(QWidget* form, QVBoxLayout* utama, const BentukKepala& b);
// The head's pieces, in its order, for a window that lays rows of its own
// between them (the collective runs: the criteria and the picker's row above
// the date row, the list above the account frame). Each control is made when
// its piece is placed, so the Tab order follows the window's rows.
//
// The title and description.
void pasang_judul(QWidget* form, QVBoxLayout* utama, const QString& judul, const QString& penjelasan,
                  KepalaKerja& k);
// The posting date: `DTPicker1` within the transaction dates, today, and
// `ttgl` showing it ("dd-MMM-yy" at first). `ttgl` takes the locked look at
// once, or (`kunci` false) from Enter-as-Tab, after the window's own Tab order.
void pasang_tanggal(QWidget* form, KepalaKerja& k, bool kotak_dulu = false, bool kunci = true);
// The date row, after pasang_tanggal; `Label7` stays empty until the window fills it.
void pasang_baris_tanggal(QWidget* form, QVBoxLayout* utama, const BentukKepala& b, KepalaKerja& k);
// The account frame `b.frame_perkiraan`, its picker filling `txtkode` and `txtnama`.
void pasang_perkiraan(QWidget* form, QVBoxLayout* utama, const BentukKepala& b, KepalaKerja& k);
// `Label7` from the kind's `posting` row, as ui::tanggal_panjang writes it.
void isi_posting_terakhir(QLabel* Label7, const QString& kode_posting);

// The criteria frame: "Semua" and the criteria (a box and its list each, the
// list closed until the box is ticked), "Payroll" and "Tampilkan" where the
// window has them. "Semua" clears the boxes and "Payroll"; "Payroll" alone
// leaves "Semua" as it is.
struct Kriterium {
    QCheckBox** kotak;
    QComboBox** daftar;
    const char *nama, *teks, *nama_daftar;
    int baris, kolom;    // the box's cell; its list in the next
    bool ketik = false;  // the list also takes typed text
};
struct Sel {
    int baris = -1, kolom = 0, tinggi = 1;  // baris -1: not in the frame
};
struct BentukKriteria {
    QString nama_frame, nama_semua;
    Sel semua;
    std::vector<Kriterium> kriteria;
    Sel payroll, tampil;
    int lebar_daftar = 0;       // the lists' room in characters (0: their own)
    bool fokus_daftar = true;   // a ticked box puts the focus in its list
};
struct FrameKriteria {
    QGroupBox* frame;
    QGridLayout* grid;
    QRadioButton* semua;
    ui::PanelKriteria* panel;
    QCheckBox* payroll = nullptr;     // `chkTagihan`
    QPushButton* tampil = nullptr;    // `btntampil`
};
FrameKriteria pasang_kriteria(QWidget* form, const BentukKriteria& b);

// The usual criteria of the loan and savings batch windows under their usual
// names: "Semua" `Option7`; "Produk" `chkProduk` with `Combo1`, "Sektor"
// `chsektor` with `Combo2`, "Sub Sektor" `chkSubSektor` with `Combo5`, the
// officer `chavalis` with `Combo3`, "Pekerjaan" `chperiode` with `Combo4`, in
// that order; "Payroll" `chkTagihan`; "Tampilkan" `btntampil`. A window that
// has them derives from this beside its window class and gives its places.
struct BentukBaku {
    QString nama_frame;
    Sel semua;
    std::vector<Sel> letak;         // the cells of the criteria it has, in the order above
    const char* avalis = "Avalis";  // the officer's caption
    std::vector<int> ketik;         // the lists, by their number, that also take typed text
    Sel payroll, tampil;
    int lebar_daftar = 0;
    bool fokus_daftar = true;
};
class KriteriaBaku {
public:
    QRadioButton* Option7 = nullptr;
    QCheckBox *chkProduk = nullptr, *chsektor = nullptr, *chkSubSektor = nullptr, *chavalis = nullptr,
              *chperiode = nullptr, *chkTagihan = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo5 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr;
    QPushButton* btntampil = nullptr;

protected:
    // The frame, its criteria bound to `panel_kriteria`.
    QGroupBox* pasang_kriteria_baku(QWidget* form, const BentukBaku& b);

    ui::PanelKriteria* panel_kriteria = nullptr;
};

// The row under a loan batch window's work list: "Pilih Semua" (`Check1`,
// ticked), the search box `Text7` under "Pencarian Data", the count `Text9`
// after "Di pilih :" (then `satuan` when given) and the total `Text1` after
// "Total :", both read-only.
struct BarisPilih {
    QCheckBox* Check1;
    QLineEdit *Text7, *Text9, *Text1;
};
BarisPilih pasang_baris_pilih(QWidget* form, QVBoxLayout* utama, const QString& satuan = {});

// The bottom strip: the row of buttons, made in the order given (the Tab
// order) and standing in it at the right (`kanan`) or from the left with the
// room after them. A button that waits for a recap starts disabled;
// "Backup" opens the backup dialog (once per recap when `sekali`), "Keluar"
// closes the window. The caller puts the row in its layout.
struct TombolBawah {
    enum Peran { Biasa, Backup, Keluar };
    QPushButton** tombol;
    QString nama, teks;
    Peran peran = Biasa;
    bool tunggu_rekap = false;
    bool sekali = false;
};
QHBoxLayout* pasang_bawah(QWidget* form, std::initializer_list<TombolBawah> tombol, bool kanan = true);

// The steps that hold the database and the close that waits are ui::JendelaJalan's.
class JendelaKerjaDasar : public ui::JendelaJalan {
public:
    ~JendelaKerjaDasar() override;

    QTableView* ListView1 = nullptr;

protected:
    explicit JendelaKerjaDasar(QWidget* parent) : JendelaJalan(parent) {}

    // "Pilih Semua" ticks or clears every row and shows the totals again.
    void pasang_pilih_semua(QCheckBox* kotak);
    // Enter in `kotak` searches on: a hit selects the row and puts the focus
    // in the list, a miss says "Tidak ditemukan".
    void pasang_cari(QLineEdit* kotak, AturanCari aturan);
    // The next search starts anew (the list was filled again).
    void lupa_cari() { cari_.lupa(); }

    // The recap froze the list (`beku`): the list, `filter` and "Pilih Semua"
    // stay as it took them and `tombol` go; the other way round when not.
    void bekukan(bool beku, QWidget* filter, std::initializer_list<QPushButton*> tombol);

    // Hooks: the totals of the ticked rows after a tick; the search over the list.
    virtual void tampil_total() {}
    virtual HasilCari cari_berikut(CariKerja& cari, const QString& teks) = 0;
    virtual void pilih_semua(bool v) = 0;

    QCheckBox* pilih_semua_ = nullptr;

private:
    void cari(const QString& teks);

    CariKerja cari_;
};

// D: a DaftarKerja or a class derived from it.
template <class D>
class JendelaKerja : public JendelaKerjaDasar {
public:
    const D& daftar() const { return model_->d; }

protected:
    explicit JendelaKerja(QWidget* parent) : JendelaKerjaDasar(parent) {}

    // The list `ListView1` over `kosong`, sized to its columns; a tick shows
    // the totals again.
    QTableView* pasang_daftar(D kosong) {
        model_ = new ModelKerja<D>(std::move(kosong), this);
        model_->berubah = [this] { tampil_total(); };
        ListView1 = tabel_kerja(this, model_);
        ui::lebar_sesuai_isi(ListView1);
        return ListView1;
    }

    HasilCari cari_berikut(CariKerja& cari, const QString& teks) override { return cari.cari(model_->d, teks); }
    void pilih_semua(bool v) override { model_->pilih_semua(v); }

    ModelKerja<D>* model_ = nullptr;
};

}  // namespace ledger::report
