// `Tkas` ("Transaksi Kas-Bank"): the cash and bank voucher desk. One form with
// two tabs, "Transaksi Kas" and "Transaksi Bank", chosen in `Combo1`; each tab
// holds one voucher whose lines are typed into its line-entry grid (the boxes
// `tkode`/`txtjumlah`, bank `tkodeb`/`txtjumlahb`, open where the cursor is;
// the "X" of column "No." deletes a line). The save itself is cashbank::simpan_voucher (voucher.h); the
// desk gathers the voucher, asks the manager's approval when the total reaches
// the limit, and shows what comes back.
#pragma once

#include "cashbank/voucher.h"

#include <QGroupBox>
#include <QHash>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class GridIsian;
enum class Langkah;
}

namespace cashbank {

// One tab of the desk: a voucher of one kind (cash or bank) being entered.
class TabVoucher : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kBaris = 199;  // line rows of the grid

    TabVoucher(bool bank, QWidget* parent);

    const bool bank;
    QLabel* judul;            // Label15 / Label16
    QLineEdit* nomor;         // txtnomor / txtnomorb
    QDateEdit* tanggal;       // DTPicker1 / DTPicker1b
    QLineEdit* tanggal_teks;  // Text2 / Text2b
    QLineEdit* ref;           // txtref / txtrefb
    QLineEdit* ket;           // txtket / txtketb
    QGroupBox* tipe;          // Frame2 / Frame2b
    QRadioButton* masuk;      // Option1 / Optbank1
    QRadioButton* keluar;     // Option2 / Optbank2
    QLineEdit* kodeb = nullptr;  // txtkodeb (bank tab)
    QLineEdit* namab = nullptr;  // txtnamab
    QLineEdit* rekb = nullptr;   // txtrekb
    QPushButton* pilih_bank = nullptr;  // Command3b
    ui::GridIsian* grid;      // flexgrid / flexgridb
    QLabel* angka;            // lblangka / lblangka1
    QLineEdit* total;         // txttotal / txttotalb
    QPushButton* simpan;      // cmdsimpan / cmdsimpanb
    QPushButton* baru;        // Command2 / Command4 "Transaksi Baru"
    QPushButton* validasi;    // Command1 / Command3 "Cetak Validasi"
    QPushButton* tutup;       // cmdkeluar / cmdkeluarb

    enum Kolom { kNo = 0, kKode = 1, kNama = 2, kJumlah = 3 };

    // The voucher saved last, which "Cetak Validasi" prints: its number and
    // the day it was saved on, whatever the date box shows since.
    HasilSimpan tersimpan;

    // The grid row being entered or edited (1-based) and the lines taken.
    int baris_aktif() const;
    int jumlah_baris() const;
    // The entry box open in the grid, or null.
    QLineEdit* kotak() const;

    JenisVoucher jenis() const;
    // Clears the voucher and shows the next number (a preview).
    void reset();
    // The lines as they stand, for the save.
    Voucher voucher() const;
    // True while an amount was typed or changed without Enter.
    bool belum_dienter() const;
    double hitung_total() const;

signals:
    // Enter took a line or a line was removed; the desk decides on approval.
    void totalBerubah();

public slots:
    // Opens a line for entry (1-based), as a click on it does.
    void klikBaris(int row);

private:
    ui::Langkah periksa(int baris, int kolom, QString& teks);
    void bukaPicker(int baris);
    void aturWarna();
    bool eventFilter(QObject* obj, QEvent* ev) override;

public:
    // Looks up a typed account among the desk's detail accounts (set by Tkas).
    std::function<QString(const QString&)> cari_akun;
};

class Tkas : public QWidget {
    Q_OBJECT
public:
    explicit Tkas(QWidget* parent = nullptr);

    QLabel* Label17;
    QComboBox* Combo1;
    TabVoucher* Frame1;   // cash tab
    TabVoucher* Frame1b;  // bank tab
    QLineEdit* Text1;  // approval switch as read ('y' on)
    QLineEdit* Text3;  // approval limit as read
    QLineEdit* Text4;  // approval of the voucher being entered: 'y' or 'n'

    // The controls by their names on the form (the tabs own them).
    QLineEdit *txtnomor, *txtnomorb, *Text2, *Text2b, *txtref, *txtrefb, *txtket, *txtketb;
    QDateEdit *DTPicker1, *DTPicker1b;
    QRadioButton *Option1, *Option2, *Optbank1, *Optbank2;
    QLineEdit *txtkodeb, *txtnamab, *txtrekb;
    QPushButton* Command3b;
    ui::GridIsian *flexgrid, *flexgridb;
    QLabel *lblangka, *lblangka1;
    QLineEdit *txttotal, *txttotalb;
    QPushButton *cmdsimpan, *cmdsimpanb, *Command2, *Command4, *Command1, *Command3, *cmdkeluar, *cmdkeluarb;

    TabVoucher* tab_aktif() const;
    // True when the approval given covers the voucher's total as it stands.
    bool disetujui() const;

public slots:
    void pilihTab(int index);
    void simpan(TabVoucher* tab);
    void transaksiBaru(TabVoucher* tab);
    void cetakValidasi(TabVoucher* tab);

private:
    void mintaPersetujuan(TabVoucher* tab);
    void setujui(const Persetujuan& p);

    QHash<QString, QString> akun_;  // detail accounts by upper-case number
    Persetujuan persetujuan_;  // for the voucher being entered, bound to its total
    int voucher_ke_ = 0;  // changes with every new voucher: a late approval belongs to none
};

}  // namespace cashbank
