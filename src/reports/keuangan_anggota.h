// The member lists of the report browser read from the summary columns of
// `anggota` that the last "Update Data" stored: the bills (`TagihanAng` for
// every active member and, as `TagihanAngSektor`, for one sector with the
// addresses; `TagihanAngSubSek` one sector grouped by sub-sector;
// `TagihanAngSubSekTotal` one line per sub-sector) and the savings and loan
// positions (`LapKeuAng`, `LapKeuAng1`, and per sector `LapKeuAngSek`,
// `LapKeuAng1Sek`). Each writes its rows into the current user's
// `temp_report` rows (other users' rows stay) and prints them back; the
// sector comes under kPilihan, the rounding answer of the bills under
// kQuestion ('genap' raises the instalments and the total to whole hundreds).
#pragma once

#include "reports/kode_laporan.h"

namespace reports {

void daftar_laporan_keuangan_anggota();

// The browser's builders: e2 (reads the browser's rounding answer), e14, e15.
// Rows and preview are one transaction: a failure leaves nothing written.
std::optional<ledger::report::Laporan> tampil_tagihan_anggota(Konteks& k);
std::optional<ledger::report::Laporan> tampil_posisi_simpanan(Konteks& k);
std::optional<ledger::report::Laporan> tampil_posisi_pinjaman(Konteks& k);

}  // namespace reports
