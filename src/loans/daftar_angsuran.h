// The payment list of the instalment windows: the user's work rows written in
// the computation's transaction, the rounded instalment and its words, the
// total boxes, the search box and the posting set the recap, the receipts and
// the run take.
#pragma once

#include "loans/bayar_angsuran.h"
#include "loans/hitung_angsuran.h"

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

// Asked when a recap, the receipts or the run find no list built in this
// opening for the criteria (and, with "Payroll", the posting date) now shown.
inline constexpr const char* kTampilkanDulu = " Tekan \"Tampilkan\" dahulu untuk kriteria ini !";

// The instalment as "Dibulatkan" shows it and the posting pays under "genap":
// raised to the next whole hundred (core::bulatkan_ratusan, in double, so
// amounts beyond 16,777,216 keep their digits); exactly 1 stays 1 with
// `satu_tetap` (the profile's `satu_tetap_daftar`).
double dibulatkan_angsuran(double jumlah, bool satu_tetap = true);
// "# " + the words of the amount taken to whole rupiah + "Rupiah #".
QString terbilang_angsuran(double jumlah);

// The columns of a work row, in the order `isi_daftar_angsuran` writes them.
QStringList kolom_daftar_angsuran();

// Replaces the current user's work rows (one delete; other users' rows stay)
// by one row per loan of the criteria, in code order, from what the
// computation has just stored, and reads them back into the list, every row
// ticked. A closing instalment (loans::penutup_angsuran) lists the whole
// outstanding amount as principal and instalment with no interest, and stores
// the same in the loan's `bunga2` and `angsuran`, so the list, the card and
// the journal agree; a profile that never closes lists every loan's regular
// instalment. A loan with interest below 0 is left out where the profile says
// so; T9 (plafond / instalment) is written where it says so. Runs inside the
// caller's transaction.
DaftarAngsuran isi_daftar_angsuran(db::Connection& conn, const BentukAngsuran& b, const loans::KriteriaBatch& k);

// "Tampilkan" after its questions: the computation and the fill in one
// transaction under the save lock. An empty list comes back empty (the caller
// keeps the previous one and says kBelumAdaDiposting).
struct TampilAngsuran {
    HasilHitungAngsuran hitung;
    DaftarAngsuran daftar;
};
TampilAngsuran tampilkan_angsuran(db::Connection& conn, const BentukAngsuran& b, const loans::KriteriaBatch& k,
                                  const QString& acuan_bunga, const std::function<void(int, int)>& kemajuan = {});

// The total boxes over the ticked rows: `Text1` principal, `Text2` interest,
// `Text3` instalment, `Text5` rounded, `Text6` their difference ("0" under
// "ganjil"), `Text9` the count.
struct TotalAngsuran {
    QString pokok, jasa, angsuran, dibulatkan, selisih, dipilih;
};
TotalAngsuran total_angsuran(const DaftarAngsuran& d, const QString& pembulatan);

// The search box: case-sensitive in code or name. A new text that no row
// holds selects the last row; after a hit on the last row the same text
// selects it again.
inline constexpr ledger::report::AturanCari kCariAngsuran{Qt::CaseSensitive, true, true};

// Whether a list built for `dibuat` still stands for `sekarang`: the same
// criteria, and the same posting date while "Payroll" is ticked.
bool kriteria_sama(const loans::KriteriaBatch& dibuat, const loans::KriteriaBatch& sekarang);

// The posting set: the listed ticked loans with the amounts listed, in code
// order, and the description of the criteria (`Text4`).
struct SetAngsuran {
    std::vector<BarisAngsuran> baris;
    QString uraian;
};
// Writes each listed loan's tick into `status4` ('y' / 'n'), by its code, in
// one transaction, and gives the posting set. Refuses with kTampilkanDulu when
// no list was built (`dibuat` empty) or it was built for other criteria, and
// when a listed loan is no longer an active loan of the method: nothing is
// written then.
SetAngsuran pilih_angsuran(db::Connection& conn, const BentukAngsuran& b, const DaftarAngsuran& d,
                           const std::optional<loans::KriteriaBatch>& dibuat, const loans::KriteriaBatch& sekarang);

}  // namespace loans
