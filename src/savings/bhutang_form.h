// `bhutang` ("Simpanan"): the savings desk. In its transaction mode a teller
// takes one deposit, withdrawal or transfer at a time: the account by its code,
// the transaction code ("Kode Sandi"), then the amount typed into the pending
// lines (`flexgridh`, entry boxes `txtketh` and `txtjumlahh`); Enter checks
// the amount (savings::periksa_jumlah) and asks the manager's approval at the
// limit; "Simpan" calls savings::simpan_transaksi and shows what comes back.
// "Penabung" (or Enter on a code that names no active account) and the
// transfer's `Command7` open the saver picker; after a save the desk offers
// the slip and prints the validation strip of the line it wrote.
// The card mode ("Kartu simpanan", `Frame1`) shows an account's card picked
// through the saver picker, recomputes its running balances (" Hitung Ulang",
// shown by the space bar in "Saldo Akhir") and, like "Cetak Kartu " in the
// transaction mode, opens the print frame `Frame7` that puts the unprinted
// lines on the passbook (savings::cetak_kartu). The two sides are frames of
// their own (bhutang_sisi_form.h); the desk holds the mode switch, the commands,
// the approval and the print frame.
#pragma once

#include "savings/bhutang_sisi_form.h"
#include "savings/simpanan.h"
#include "savings/transaksi_simpanan.h"

#include <QWidget>

namespace ui {
enum class Langkah;
}

namespace savings {

// The controls of the two sides come with KontrolTransaksi and KontrolKartu.
class bhutang : public QWidget, public KontrolTransaksi, public KontrolKartu {
    Q_OBJECT
public:
    explicit bhutang(QWidget* parent = nullptr);

    enum Kolom { kNo = 0, kKet = 1, kJumlah = 2 };

    QLabel* Label1;  // "Modul :"
    QComboBox* Combo1;
    QGroupBox* Frame5;  // "Perkiraan"
    QLineEdit *Tperkiraan, *Tdeskripsi;
    QGroupBox* Frame1h;  // "Transaksi Simpanan"
    QGroupBox* Frame1;   // "Kartu Simpanan"
    QPushButton *cmdsimpanh, *Command3, *Command4, *Command8, *cmdkeluarh;

    // The print frame.
    QGroupBox* Frame7;
    QLineEdit* TBaris;
    QPushButton *Command11, *Command10;  // "OK", "Batal"

    // The product of the chosen account (`pemasok.produk`).
    QString produkAnggota;

    // The transaction as it stands: the total shown, the remark of line 1.
    TransaksiSimpanan transaksi() const;
    // Whether the approval given covers the transaction as it stands.
    bool disetujui() const { return persetujuan_.mencakup(transaksi()); }

public slots:
    void siapkan_transaksi();
    void kosongkan_transaksi();
    void transaksiBaru();
    void pilihSandi();
    void enterSandi();
    void enterKode();
    void enterTujuan();
    void simpan();
    void pilihPenabung();
    void pilihTujuan();
    void cetakValidasi();

    void bersihkanKartu();
    void pilihKartu();
    // Shows the card of `r`; false (the picker stays open) when it has no line.
    bool tampilKartu(const Rekening& r);
    void hitungUlang();
    void bukaCetak();
    void cetakKartu();
    void batalCetak();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void isiRekening(const Rekening& r);
    ui::Langkah periksa(int baris, int kolom, QString& teks);
    void mintaPersetujuan(int baris, const QString& teks, const TransaksiSimpanan& t);
    void bukaBaris();
    double total_baris(int kecuali = -1) const;
    void tampilTotal(double total);
    void pilihMode(int index);
    bool modeKartu() const;

    SisiKartu* kartu_;
    Persetujuan persetujuan_;
    qint64 baris_tersimpan_ = 0;  // the card line the last save wrote (a transfer: its source line)
    int transaksi_ke_ = 0;  // changes with every new transaction: a late approval belongs to none
};

}  // namespace savings
