// Isijurnal, "Transaksi Jurnal": the manual journal. A header (number shown as
// a preview, date, reference, description) and up to 199 lines typed into the
// grid's current row, with running debit and credit totals and their
// difference. Three modes: a new journal; the re-entry of a journal whose lines
// the journal list has deleted (isiUlang); the edit of an existing journal's
// amounts (editJurnal). The saves are the plain functions of jurnal_manual.h.
//
// The row being entered carries its entry boxes (`tkode`, `debet`, `kredit`
// and the "X" button `tombol`) as the grid's editors; they exist while a row
// is open and move with it.
#pragma once

#include "ledger/jurnal_manual.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace ledger {

class KotakBaris;

class Isijurnal : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Baru, IsiUlang, Edit };

    explicit Isijurnal(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // "Isi Transaksi Jurnal"
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* txtref;
    QLineEdit* txtket;
    QTableWidget* flexgrid;
    // The entry boxes of the open row; null while no row is open.
    QPointer<QLineEdit> tkode;
    QPointer<QLineEdit> debet;
    QPointer<QLineEdit> kredit;
    QPointer<QToolButton> tombol;  // "X"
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

    // The grid row open for entry (1-based) and the lines entered.
    int baris_aktif() const { return baris_aktif_; }
    int jumlah_baris() const { return int(baris_.size()); }
    const std::vector<BarisManual>& baris() const { return baris_; }
    Mode mode() const { return mode_; }

public slots:
    // Re-entry: the journal's lines are already deleted; its header fills the
    // form and the lines are typed anew.
    void isiUlang(const QString& nomor);
    // Edit of the amounts of the journal's lines, read from the database.
    void editJurnal(const QString& nomor);

    void simpan();        // cmdsimpan
    void simpanUlang();   // cmdsimpan2
    void perbarui();      // Command3
    void cetak();         // Command1
    void transaksiBaru(); // Command2
    void hapusBaris();    // "X"
    // A click on the grid opens that row (0-based grid row).
    void pilihBaris(int row);

private:
    friend class KotakBaris;

    void enterKode();
    void enterDebet();
    void enterKredit();
    void pakaiAkun(const Akun& a);
    // Takes the open row as a line with these amounts and moves on.
    void selesaikan(double d, double k, QLineEdit* dari);
    void bukaKotak();
    void tutupKotak();
    void aturJumlahBarisGrid(int n);
    void tulisBaris(int i);
    void kosongkanBaris(int i);
    void tampilTotal();
    void aturMode(Mode m);
    // Reads the journal and shows its header in mode m; tells the user when
    // there is no such journal.
    std::optional<JurnalManual> muat(const QString& nomor, Mode m);
    void tampilAngka(const QString& teks);
    JurnalManual kumpulkan() const;
    void sudahDisimpan();

    Mode mode_ = Mode::Baru;
    int baris_aktif_ = 1;
    int baris_terbuka_ = -1;  // grid row carrying the boxes, -1 when none
    std::vector<BarisManual> baris_;
    std::optional<Akun> akun_aktif_;  // the account the open row's code box was matched to
    KotakBaris* kotak_;
};

}  // namespace ledger
