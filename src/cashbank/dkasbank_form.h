// `DKasBank` ("Daftar Transaksi Kas - Bank"): the list of cash or bank
// vouchers by date range or search, the lines of the voucher clicked, and its
// reversal ("Jurnal Balik") and reprint ("Cetak Ulang"): the shared
// transaction list (ui/daftar_transaksi.h) over cashbank's plain functions
// (daftar_voucher.h).
#pragma once

#include "cashbank/daftar_voucher.h"
#include "ui/daftar_transaksi.h"

#include <optional>

namespace cashbank {

class DKasBank : public ui::DaftarTransaksi {
    Q_OBJECT
public:
    explicit DKasBank(QWidget* parent = nullptr);

    QRadioButton* Option1;  // KAS
    QRadioButton* Option2;  // BANK

    Buku buku() const;
    // The voucher chosen by the last click, and the number its reversal would get.
    const std::optional<VoucherTerpilih>& terpilih() const { return terpilih_; }
    QString Text3() const { return nomor_balik_; }

private:
    // Built before the form: the functions keep `f` and run only after mulai().
    static Konfigurasi konfigurasi(DKasBank* f);
    ui::DaftarTransaksi::Pilihan pilih_voucher(const QVariantList* baris);

    std::optional<VoucherTerpilih> terpilih_;
    QString nomor_balik_;
    VoucherTerpilih dibalik_;  // the voucher of the last reversal
    HasilSimpan hasil_;
};

}  // namespace cashbank
