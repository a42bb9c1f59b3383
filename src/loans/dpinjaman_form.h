// `DPinjaman` ("Daftar Transaksi Pinjaman"): the loan card lines of a date
// range or of a search, the line clicked, its reprint ("Cetak Ulang") and its
// reversal ("Jurnal Balik"): the shared transaction list
// (ui/daftar_transaksi.h) over the loans' plain functions
// (daftar_transaksi_pinjaman.h). A long result is read in growing blocks as
// the view scrolls; a click on a heading reads the rest and sorts by value.
#pragma once

#include "loans/daftar_transaksi_pinjaman.h"
#include "ui/daftar_transaksi.h"

#include <optional>

namespace loans {

class DPinjaman : public ui::DaftarTransaksi {
    Q_OBJECT
public:
    explicit DPinjaman(QWidget* parent = nullptr);

    // The line chosen by the last click, and the number a reversal would get now.
    const std::optional<PinjamanTerpilih>& terpilih() const { return terpilih_; }
    QString Text3() const { return nomor_baru_; }

public slots:
    // The lines of the date range the pickers show.
    void isi_data() { tampilkan(); }

private:
    // Built before the form: the functions keep `f` and run only after mulai().
    static Konfigurasi konfigurasi(DPinjaman* f);
    Pilihan pilih_baris(const QVariantList* baris);

    std::optional<PinjamanTerpilih> terpilih_;
    QString nomor_baru_;
    HasilBalikPinjaman hasil_;
};

}  // namespace loans
