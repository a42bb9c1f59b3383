// Repairs of voucher rows whose date holds only a time of day: bank voucher
// headers take the date of the journal with their reference ("PROSES 1"),
// voucher lines take the number and date of the bank voucher whose reference
// their number holds ("PROSES 2"). A broken row's date text has ':' as its
// third character; a proper date never does and is never touched.
#pragma once

namespace db {
class Connection;
}

namespace cashbank {

struct HasilPembetulan {
    int dibetulkan = 0;        // rows mended
    int tidak_ditemukan = 0;   // broken rows left as they are: no matching row to take the date from
};

// Each process runs in one transaction; a row is mended from the matching row
// with the lowest id.
HasilPembetulan betulkan_tanggal_bank(db::Connection& conn);
HasilPembetulan betulkan_baris_voucher(db::Connection& conn);

}  // namespace cashbank
