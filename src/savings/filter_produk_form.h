// The product filter of the voluntary savings runs: "Semua" or "Produk" with
// one product of the active voluntary accounts, in a frame captioned "Pilih
// Produk Simpanan Sukarela".
#pragma once

#include "ui/kelas_widget.h"

#include <QString>
#include <optional>

class QVBoxLayout;

namespace savings {

struct FilterProduk {
    QRadioButton* Option1;
    QCheckBox* Check;
    QComboBox* Combo1;
    // None while "Semua" is selected: "Produk" unticked again leaves the
    // product as it was.
    std::optional<QString> produk() const;
};
FilterProduk pasang_filter_produk(QWidget* form, QVBoxLayout* utama, const QString& nama_frame,
                                  const QString& nama_check);
// Fills the list with the products of the voluntary accounts not closed.
void isi_filter_produk(const FilterProduk& f);

}  // namespace savings
