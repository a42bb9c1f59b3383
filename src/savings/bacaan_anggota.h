// The savings' readers of the members' logic (members/rekening_anggota.h):
// what the member register, its prints and its financial summary read of
// `pemasok`, in the savings' own queries.
#pragma once

namespace savings {

void daftar_bacaan_anggota();

}  // namespace savings
