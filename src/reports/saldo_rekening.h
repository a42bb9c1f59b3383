// The balance lists of the report browser, straight from the account rows and
// written into the current user's `temp_report` rows (other users' rows
// stay): voluntary savings (`SaldoTabungan`; of one person in charge
// `SaldoTabunganKontak`; of one product of any kind `SaldoTabunganProduk`, all
// on `rPemasok4`), the active time deposits with their monthly interest
// (`rPemasok5`), loan balances (`SaldoPinjaman`; of one account officer
// `SaldoPinjamanAvalis`, on `rPelanggan2`) and the active loans of every
// member (`PinAnggotaSemua`) or of one loan sector (`PinAnggotaSektor`, on
// `PinAnggota`). The choice comes under kPilihan.
#pragma once

#include "reports/kode_laporan.h"

namespace reports {

void daftar_laporan_saldo_rekening();

// The browser's builders: c4, c5, d2, e10. Rows and preview are one
// transaction; e10 with no loan says " Belum Ada Data " and shows nothing.
std::optional<ledger::report::Laporan> tampil_saldo_tabungan(Konteks& k);
std::optional<ledger::report::Laporan> tampil_saldo_berjangka(Konteks& k);
std::optional<ledger::report::Laporan> tampil_saldo_pinjaman(Konteks& k);
std::optional<ledger::report::Laporan> tampil_pinjaman_anggota(Konteks& k);

}  // namespace reports
