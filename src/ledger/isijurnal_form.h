// Isijurnal, "Transaksi Jurnal": the manual journal. A header (number shown as
// a preview, date, reference, description) and up to 199 lines typed into the
// line-entry grid, with running debit and credit totals and their difference.
// Three modes: a new journal; the re-entry of a journal whose lines the journal
// list has deleted (isiUlang); the edit of an existing journal's amounts
// (editJurnal). The saves are the plain functions of jurnal_manual.h.
//
// The grid's cells open their entry boxes (`tkode`, `debet`, `kredit`) where
// the cursor is; the "X" of column "No." deletes a line.
#pragma once

#include "ledger/jurnal_manual.h"

#include <QWidget>
#include <optional>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class GridIsian;
enum class Langkah;
}

namespace ledger {

class Isijurnal : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Baru, IsiUlang, Edit };
    enum Kolom { kNo = 0, kKode = 1, kNama = 2, kDebet = 3, kKredit = 4 };

    explicit Isijurnal(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // "Isi Transaksi Jurnal"
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* txtref;
    QLineEdit* txtket;
    ui::GridIsian* flexgrid;
    QLabel* lblangka;
    QLineEdit* tdebet;
    QLineEdit* tkredit;
    QLineEdit* selisih;
    QPushButton* cmdsimpan;   // "Simpan", a new journal
    QPushButton* cmdsimpan2;  // "Simpan", the re-entered lines
    QPushButton* Command3;    // "Update"
    QPushButton* Command1;    // "Cetak"
    QPushButton* Command2;    // "Transaksi Baru"
    QPushButton* cmdkeluar;   // "Keluar"

    // The entry box open in the grid (`tkode`, `debet` or `kredit`), or null.
    QLineEdit* kotak() const;
    // The grid row of the cursor (1-based) and the lines taken.
    int baris_aktif() const;
    int jumlah_baris() const;
    std::vector<BarisManual> baris() const;
    Mode mode() const { return mode_; }

public slots:
    // Re-entry: the journal's lines are already deleted; its header fills the
    // form and the lines are typed anew. A journal is its number on its day
    // (`tanggal` as its header stores it): another may carry the number.
    void isiUlang(const QString& nomor, const QString& tanggal);
    // Edit of the amounts of the journal's lines, read from the database.
    void editJurnal(const QString& nomor, const QString& tanggal);

    void simpan();        // cmdsimpan
    void simpanUlang();   // cmdsimpan2
    void perbarui();      // Command3
    void cetak();         // Command1
    void transaksiBaru(); // Command2
    // Opens a line for entry (0-based grid row), as a click on it does.
    void pilihBaris(int row);

private:
    ui::Langkah periksa(int baris, int kolom, QString& teks);
    void tampilTotal();
    void tampilAngka(const QString& teks);
    void aturMode(Mode m);
    void tulisBaris(int i, const BarisManual& b);
    // Reads the journal and shows its header in mode m; tells the user when
    // there is no such journal.
    std::optional<JurnalManual> muat(const QString& nomor, const QString& tanggal, Mode m);
    JurnalManual kumpulkan() const;
    void sudahDisimpan();

    Mode mode_ = Mode::Baru;
    std::vector<qint64> id_;  // the stored line of each grid row (edit)
    qint64 id_header_ = 0;    // the stored header a re-entry or an edit rewrites
    QDate tanggal_tersimpan_;  // the day the journal shown was saved on, which "Cetak" prints
};

}  // namespace ledger
