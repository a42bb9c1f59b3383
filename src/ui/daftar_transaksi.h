// The transaction list with reprint and reversal: the transactions of a date
// range ("Tampilkan") or of a search (Enter in the search box), sorted by a
// click on a heading; a click on a row chooses it, and "Jurnal Balik"
// reverses it, "Cetak Ulang" prints its slip again. The window's parts and
// their names are the same for every book (DTPicker1, DTPicker2, Command2,
// Text4, ListView1, Command1, Command9, cmdkeluar; with lines, FlexGrid and
// txttotal1; with books, Option1, Option2, ...). A row reached with the
// arrows is chosen as a clicked one is.
//
// A subsystem's list is this widget with its configuration: the column table,
// the functions that read rows, and what choosing, reversing and reprinting
// do. The widget runs the order the user sees: the confirmation, the date
// question, the reversal, the done message, the list read again, the
// validation question, and the window closed.
//
//   class DKasBank : public ui::DaftarTransaksi {
//       DKasBank() : DaftarTransaksi(konfigurasi()) { ...; mulai(); }
//   };
//
// Every function the configuration holds runs after the subsystem's
// constructor has called mulai(); they may capture its `this`.
#pragma once

#include "ui/daftar_model.h"
#include "ui/error.h"
#include "ui/jendela_jalan.h"

#include <QDate>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTreeView;

namespace ui {

// The help text under every transaction list: what a reversal does.
QString bantuan_jurnal_balik();

class DaftarTransaksi : public JendelaJalan {
    Q_OBJECT
public:
    // What a chosen row allows, and its lines for the lower grid.
    struct Pilihan {
        bool balik = false;  // "Jurnal Balik" enabled
        bool cetak = false;  // "Cetak Ulang" enabled
        // Why the row cannot be reversed or read (empty: nothing to say):
        // shown beside the buttons while the row is current, and said in a
        // message when the row is chosen by a click or Enter, never when the
        // arrows merely pass over it.
        std::optional<UserError> alasan;
        ModelDaftar::Baris rincian;
        QString total;  // shown in txttotal1
    };

    struct Balik {
        // A refusal said before any question (empty: none).
        std::function<QString()> tolak;
        // "Anda yakin ...": the confirmation naming the chosen row.
        std::function<QString()> pertanyaan;
        // The chosen row's own date, used when the user keeps it.
        std::function<QDate()> tanggal;
        // Shown when the reversal fails without a message of its own.
        QString gagal;
        // Writes the reversal dated `tanggal`; false when the user stopped it.
        std::function<bool(const QDate& tanggal)> simpan;
        QString selesai;  // the done message
        std::function<void()> cetak_validasi;
        // After the choice is dropped, before the window closes.
        std::function<void()> sesudah;
    };

    struct Konfigurasi {
        QString nama;   // objectName, the form's name
        QString judul;  // window title
        // Radio buttons beside the dates choosing the book; choosing one shows its list.
        QStringList buku;
        TabelKolom kolom;
        // Reading rows: a function that reads `banyak` rows from row `dari`
        // (past the end: all the rest) of a date range or of a search text.
        // A failure is said and ends the list there.
        std::function<ModelDaftar::Pengambil(const QDate& dari, const QDate& sampai)> menurut_tanggal;
        std::function<ModelDaftar::Pengambil(const QString& teks)> menurut_teks;
        QString judul_daftar;      // a label above the list
        TabelKolom kolom_rincian;  // the chosen row's lines below the list, with their total
        QStringList bantuan;       // help texts below the list
        // A click on an empty list chooses nothing (pilih(-1)) rather than being ignored.
        bool klik_kosong_memilih = false;
        // Reads the chosen row (its stored values; nullptr: no row) and says
        // what it allows and, in `alasan`, why not; it shows no message.
        std::function<Pilihan(const QVariantList* baris)> pilih;
        // Forgets the chosen row.
        std::function<void()> lepas;
        Balik balik;
        std::function<void()> cetak_ulang;
        // Asked before the reprint; empty: the reprint asks nothing.
        QString tanya_cetak_ulang = QStringLiteral("Apakah Anda ingin Mencetak Ulang Bukti Transaksi ?");
        // The order a heading chose stays over a new fill (lists read whole).
        bool urutan_tetap = false;
        // The clock's today: both dates' first value and the reversal's date
        // when the row's own is not kept.
        QDate hari_buka;
        QSize ukuran;
    };

    explicit DaftarTransaksi(Konfigurasi k, QWidget* parent = nullptr);

    std::vector<QRadioButton*> pilihan_buku;  // Option1, Option2, ...
    QDateEdit* DTPicker1;                     // Dari
    QDateEdit* DTPicker2;                     // Sampai
    QPushButton* Command2;                    // Tampilkan
    QLineEdit* Text4;                         // search
    QTreeView* ListView1;
    QTableView* FlexGrid = nullptr;  // the chosen row's lines
    QLineEdit* txttotal1 = nullptr;
    QLabel* lblalasan;      // the current row's reason, beside the buttons
    QPushButton* Command1;  // Jurnal Balik
    QPushButton* Command9;  // Cetak Ulang
    QPushButton* cmdkeluar;

    ModelDaftar* model() const { return daftar_; }
    // The index of the book chosen (0 without books).
    int buku() const;
    // The day the list was opened: the reversal's date when the row's own is not kept.
    QDate hari_buka() const { return k_.hari_buka; }

public slots:
    // The rows of the date range the pickers show.
    void tampilkan();
    void cari();
    // Chooses the row shown at `row` as the list is sorted now.
    void pilih(int row);
    // Chooses it as a click or Enter does: its reason, if any, is also said.
    void pilih_dan_sebut(int row);
    void jurnalBalik();
    void cetakUlang();

protected:
    // The first fill; the subsystem's constructor calls it last.
    void mulai();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the first block; false after a failure (already said) or, with
    // `kosong_ditolak`, when nothing is found.
    bool isi(const ModelDaftar::Pengambil& ambil, bool kosong_ditolak);
    void kosongkan_pilihan();
    void sebut_alasan();
    // The reversal's questions and save; true when it was saved and the list closes.
    bool balik();

    Konfigurasi k_;
    ModelDaftar* daftar_;
    ModelDaftar* rincian_ = nullptr;
    int dipilih_ = -1;  // the row chosen last, -1 when none
    std::optional<UserError> alasan_;  // its reason
};

}  // namespace ui
