// `bhutang` ("Simpanan"): the savings desk. In its transaction mode a teller
// takes one deposit, withdrawal or transfer at a time: the account by its code,
// the transaction code ("Kode Sandi"), then the amount typed into the pending
// lines (`flexgridh`, entry boxes `txtketh` and `txtjumlahh`); Enter checks
// the amount (savings::periksa_jumlah) and asks the manager's approval at the
// limit; "Simpan" calls savings::simpan_transaksi and shows what comes back.
// "Penabung" (or Enter on a code that names no active account) and the
// transfer's `Command7` open the saver picker; the transfer's code shows its
// target frame as the arrows pass it, and Enter on it goes to `Command7`
// until a target is chosen; after a save the desk offers
// the slip and prints the validation strip of the line it wrote.
// The card mode ("Kartu simpanan", `Frame1`) shows an account's card picked
// through the saver picker, recomputes its running balances (" Hitung Ulang",
// shown by the space bar in "Saldo Akhir") and, like "Cetak Kartu " in the
// transaction mode, opens the print frame `Frame7` that puts the unprinted
// lines on the passbook (savings::cetak_kartu). The two sides are frames of
// their own (bhutang_sisi_form.h); the desk holds the mode switch, the commands,
// the approval and the print frame.
#pragma once

#include "core/meja/meja_transaksi_form.h"
#include "savings/bhutang_sisi_form.h"
#include "savings/simpanan.h"
#include "savings/transaksi_simpanan.h"

namespace savings {

// The controls of the two sides come with KontrolTransaksi and KontrolKartu.
class bhutang : public core::MejaTransaksi, public KontrolTransaksi, public KontrolKartu {
    Q_OBJECT
public:
    explicit bhutang(QWidget* parent = nullptr);

    enum Kolom { kNo = 0, kKet = 1, kJumlah = 2 };

    QLineEdit *Tperkiraan, *Tdeskripsi;  // in "Perkiraan"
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
    void kosongkan_transaksi() override;
    void pilihSandi() override;
    void enterKode();
    void enterTujuan();
    void simpan();
    void pilihPenabung();
    void pilihTujuan();

    void bersihkanKartu();
    void hitungUlang();
    void bukaCetak();
    void cetakKartu();
    void batalCetak();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void isiRekening(const Rekening& r);
    void muat_kode() override { enterKode(); }
    void lupakan_kode() override;
    core::PeriksaMeja periksa_jumlah_meja(double jumlah) override;
    std::function<void()> persetujuan_untuk(double jumlah) override;
    void lupakan_persetujuan() override { persetujuan_ = {}; }
    void cetak_validasi() override;
    void pilihMode(int index) override;
    bool modeKartu() const;

    SisiKartu* kartu_;
    Persetujuan persetujuan_;
    core::KodeMeja* tujuan_ = nullptr;  // the transfer's target, T1
};

}  // namespace savings
