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

#include "core/meja/meja_transaksi_form.h"
#include "loans/bpiutang_sisi_form.h"
#include "loans/pilih_pinjaman.h"
#include "loans/slip_pinjaman.h"
#include "loans/transaksi_pinjaman.h"

namespace loans {

class SisiKartuPinjaman;
class KotakCetakPinjaman;

class bpiutang : public core::MejaTransaksi,
                 public KontrolTransaksiPinjaman,
                 public KontrolInfoPinjaman,
                 public KontrolBagian {
    Q_OBJECT
public:
    explicit bpiutang(QWidget* parent = nullptr);

    enum Kolom { kNo = 0, kKet = 1, kJumlah = 2 };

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
    // What the slip of that line shows of the desk, as it stood at the save.
    const TeksMejaPinjaman& teksSlip() const { return teks_slip_; }

public slots:
    void siapkan_transaksi();
    void kosongkan_transaksi() override;
    void pilihSandi() override;
    void enterKode();
    void pilihPeminjam();
    void hapusBaris();
    void bukaBagian();
    void batalBagian();
    void simpan();
    void pratinjauJasa();
    void bukaDenda();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void isiPinjaman(const MuatTransaksi& m);
    void muat_kode() override { enterKode(); }
    void lupakan_kode() override;
    core::PeriksaMeja periksa_jumlah_meja(double jumlah) override;
    std::function<void()> persetujuan_untuk(double jumlah) override;
    void lupakan_persetujuan() override { persetujuan_ = {}; }
    void cetak_validasi() override;
    void transaksi_baru() override;
    void baris_diambil() override { aturTombolX(); }
    // A part taken: the other part follows, "Simpan" opens; false after a
    // refusal (said), the part left as it was.
    bool hitungBagian(bool pokok);
    void enterBagian(bool pokok);
    void pilihMode(int index) override;
    void pilihBayar();
    void aturTombolX();
    void bangunKartu();

    QVBoxLayout* susunan_ = nullptr;
    Persetujuan persetujuan_;
    TeksMejaPinjaman teks_slip_;
};

// "Kode Sandi Untuk Pinjaman Belum Ada. Harus Diisi Dulu !": the desk opens
// only once a code of type 'Pinjaman' exists.
QString pesan_tanpa_sandi_pinjaman();

}  // namespace loans
