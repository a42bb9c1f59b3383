// The loans' readers of the libraries below them: what the member register,
// its prints, its financial summary and the deduction import read of
// `pelanggan` and `piutang` (members/rekening_anggota.h), and whether a loan
// names a product the savings' product form deletes (savings/produk.h), in the
// loans' own queries.
#pragma once

namespace loans {

void daftar_bacaan_anggota();

}  // namespace loans
