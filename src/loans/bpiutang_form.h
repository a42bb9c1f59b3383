// `bpiutang` ("Pinjaman"): the loan desk. On its transaction side a cashier
// enters one loan transaction at a time: the loan by its code (Enter; an
// unknown or inactive code opens the loan picker, as "q" does), the code of
// type 'Pinjaman' ("Kode Sandi", its counter-account shown), "Kas" or "Bank",
// the amount lines (`flexgridp`; "X" deletes one) with the manager's approval
// when the total reaches the limit, and then "Simpan" opens the parts frame,
// where the total is split into interest ("Jasa") and principal ("Pokok");
// its "Simpan" calls loans::simpan_transaksi_pinjaman. The frames are in
// bpiutang_sisi_form.h; the card side ("Kartu Pinjaman") is its own frame.
#pragma once

#include "loans/bpiutang_sisi_form.h"
#include "loans/pilih_pinjaman.h"
#include "loans/slip_pinjaman.h"
#include "loans/transaksi_pinjaman.h"

#include <QWidget>

class QVBoxLayout;

namespace ui {
enum class Langkah;
}

namespace loans {

class SisiKartuPinjaman;
class KotakCetakPinjaman;

class bpiutang : public QWidget, public KontrolTransaksiPinjaman, public KontrolInfoPinjaman, public KontrolBagian {
    Q_OBJECT
public:
    explicit bpiutang(QWidget* parent = nullptr);

    enum Kolom { kNo = 0, kKet = 1, kJumlah = 2 };

    QLabel* Label1;  // "Modul :"
    QComboBox* Combo1;
    QGroupBox* Frame5;  // "Perkiraan"
    QLineEdit *TPerkiraan, *TDeskripsi, *Text9;  // the code's account, its name, its instalment flag
    QGroupBox *Frame1p, *Frame13, *Frame6;
    // "Kartu Pinjaman": built when the cashier first turns to the card side.
    QGroupBox* Frame1 = nullptr;
    SisiKartuPinjaman* kartu = nullptr;  // the same frame, its controls
    KotakCetakPinjaman* Frame7;  // the card print's start line
    QPushButton *cmdsimpanp, *Command4, *Command3, *Command12, *Command7, *Command13, *Command4p;

    // Set when a loan is loaded; read by the save.
    QString produkAnggota;
    SplitPinjaman split;

    // The transaction as it stands: the lines taken with Enter and the parts.
    TransaksiPinjaman transaksi() const;
    bool disetujui() const { return persetujuan_.mencakup(transaksi()); }
    // The card line the last save wrote.
    qint64 barisTersimpan() const { return baris_tersimpan_; }
    // What the slip of that line shows of the desk, as it stood at the save.
    const TeksMejaPinjaman& teksSlip() const { return teks_slip_; }

public slots:
    void siapkan_transaksi();
    void kosongkan_transaksi();
    void transaksiBaru();
    void pilihSandi();
    void enterKode();
    void pilihPeminjam();
    void hapusBaris();
    void bukaBagian();
    void batalBagian();
    void simpan();
    void cetakValidasi();
    void pratinjauJasa();
    void bukaDenda();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void isiPinjaman(const MuatTransaksi& m);
    ui::Langkah periksa(int baris, int kolom, QString& teks);
    void mintaPersetujuan(int baris, const QString& teks, const TransaksiPinjaman& t);
    void enterBagian(bool pokok);
    void bukaBaris();
    double total_baris(int kecuali = -1) const;
    void tampilTotal(double total);
    void pilihMode(int index);
    void pilihBayar();
    void aturTombolX();
    void bangunKartu();

    QVBoxLayout* susunan_ = nullptr;
    Persetujuan persetujuan_;
    qint64 baris_tersimpan_ = 0;
    TeksMejaPinjaman teks_slip_;
    int transaksi_ke_ = 0;  // changes with every new transaction: a late approval or pick belongs to none
};

// "Kode Sandi Untuk Pinjaman Belum Ada. Harus Diisi Dulu !": the desk opens
// only once a code of type 'Pinjaman' exists.
QString pesan_tanpa_sandi_pinjaman();

}  // namespace loans
