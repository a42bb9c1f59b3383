// The multi-mode picker: a long list read in blocks (ui::GridPilih), a search
// box with "Mulai cari", one "Pilih" button per mode and an exit button. Each
// caller opens the picker with its mode and what a pick of it does; a picker
// already open gains the mode (and shows its button). Enter and a
// double-click run the first open mode of those marked for it; the other
// modes run only from their buttons. A pick of an empty list, or of no row,
// beeps.
//
// The subsystem configures the window (its names and texts, the modes in
// order, the search methods) and gives the function that reads the list, as
// a column table with a block reader and a count:
//
//   ui::Pemilih::Konfigurasi k;
//   k.nama = "DPemasok2"; k.judul = "Pilih Penabung";
//   k.mode = {{"cmdpilih2"}, {"Command2"}, {"Command6"}, {"Command7", false}};
//   k.isi = [](const std::optional<QString>& cari, int) { return ui::Pemilih::Isian{...}; };
//   auto* f = new ui::Pemilih(std::move(k));
//   f->buka_mode(1, [](const QString& kode, const QString& nama) { ...; return ui::Pemilih::Hasil{true}; });
//
// A subsystem picker is a small class over this one that keeps its caller's
// callback type (DPemasok2, Dpelanggan2, DPemasok3).
#pragma once

#include "ui/daftar_model.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QSize>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class Pemilih : public QWidget {
    Q_OBJECT
public:
    struct Mode {
        QString tombol;      // the button's object name; its caption is "Pilih"
        bool enter = true;   // Enter and a double-click may run it
        bool tetap = false;  // always open, its button always shown (a picker of one mode)
    };
    // What the list shows: its columns, a reader of `banyak` rows from `dari`
    // and the count (asked only when the first block is full). With
    // `tetap_bila_kosong` a list that finds nothing leaves the grid as it was.
    struct Isian {
        TabelKolom kolom;
        ModelDaftar::Pengambil ambil;
        std::function<int()> hitung;
        bool tetap_bila_kosong = false;
    };
    // What a pick did: `tutup` closes the picker (and closes its modes, but
    // for a mode always open); `sesudah` runs once it is closed.
    struct Hasil {
        bool tutup = false;
        std::function<void()> sesudah;
    };
    // The list of a picker searched by one text: the whole list without it,
    // and a search that finds nothing keeps the grid as it was.
    using Pembaca = std::function<ModelDaftar::Baris(const std::optional<QString>& cari, int dari, int banyak)>;
    using Penghitung = std::function<int(const std::optional<QString>& cari)>;
    static Isian isian_cari(const std::optional<QString>& cari, const QStringList& judul, const std::vector<int>& lebar,
                            Pembaca baca, Penghitung hitung) {
        return {tabel_kolom(judul, lebar), [cari, baca](int dari, int banyak) { return baca(cari, dari, banyak); },
                [cari, hitung] { return hitung(cari); }, cari.has_value()};
    }
    // Runs a pick of the row whose code and name the hidden boxes hold.
    using Penangan = std::function<Hasil(const QString& kode, const QString& nama)>;

    struct Konfigurasi {
        QString nama;    // objectName, the form's name
        QString judul;   // window title
        QString kepala;  // heading above the grid; empty: none
        QString bingkai;  // the search frame's caption
        QString petunjuk;          // a line above the search box
        QString petunjuk_sebaris;  // a label before the search box, on its row
        // Search-method radio buttons (Option1, Option2, ...) after "Metode pencarian".
        QStringList metode;
        std::vector<Mode> mode;
        QString keluar = QStringLiteral("cmdkeluar");  // the exit button's name
        // The whole list (nullopt) or what a search text finds by method `metode`.
        std::function<Isian(const std::optional<QString>& cari, int metode)> isi;
        QSize ukuran;
    };

    explicit Pemilih(Konfigurasi k, QWidget* parent = nullptr);

    GridPilih* flexgrid;
    ModelDaftar* model;
    QLineEdit* Text3;       // search text
    QPushButton* Command3;  // "Mulai cari"
    std::vector<QPushButton*> tombol_mode;
    QPushButton* tombol_keluar;  // "Keluar"
    std::vector<QRadioButton*> pilihan_metode;
    QLineEdit* Text1;  // the current row: code
    QLineEdit* Text2;  // name

    // Opens mode `m` (or replaces what its pick does) and shows its button.
    void buka_mode(int m, Penangan p);
    bool terbuka(int m) const { return penangan_.count(m) > 0; }
    // The search method chosen: the index of the radio button checked, 0 without one.
    int metode() const;

    // Opens the picker registered as `nama` (of class F) in mode `m`, the
    // focus in the search box as in every picker: a code or name typed is
    // searched with Enter, which moves on to the list, where Enter picks.
    // `p` runs a pick with the picker itself.
    template <class F>
    static F* buka_pemilih(const QString& nama, int m, std::function<Hasil(F*, const QString&, const QString&)> p) {
        auto* f = forms().open_pemilih_as<F>(nama);
        if (!f) return nullptr;
        f->buka_mode(m, [f, p = std::move(p)](const QString& kode, const QString& n) { return p(f, kode, n); });
        f->Text3->setFocus();
        f->Text3->selectAll();
        return f;
    }
    // Reads what a pick hands over. A failure is said, a row gone since it
    // was listed beeps; both come back empty.
    template <class T>
    std::optional<T> muat(const std::function<std::optional<T>()>& baca) {
        std::optional<T> hasil;
        if (!jalankan(this, kPesanTakTerduga, [&] { hasil = baca(); })) return std::nullopt;
        if (!hasil) prompter().beep();
        return hasil;
    }

public slots:
    void isi_data();
    void cari1();
    void pilih(int m);
    void pilihPertama();

protected:
    // The first fill; the subsystem's constructor calls it last.
    void mulai();
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // Fills the grid; returns its length, -1 after a failure.
    int tampil2(const std::optional<QString>& cari);
    void ikutBaris();

    Konfigurasi k_;
    std::map<int, Penangan> penangan_;
};

}  // namespace ui
