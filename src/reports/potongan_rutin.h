// The routine deduction slips: what the payroll deducts from each active
// member (mandatory savings, routine deposits, the three other deductions,
// the instalment of every active loan), the total and the total in words,
// over the treasurer's signature.
//
//   reports::isi_potongan_rutin(conn, {std::nullopt, "genap"});   // e20: every active member
//   reports::isi_potongan_rutin(conn, {"GURU", "ganjil"});        // e21: one sector
//   ledger::report::buat_laporan("PotonganRutinv2", conn, {});
//
// The slips are the current user's `temp_report` rows (one a member), so a
// slip run never spoils another workstation's report; e98 shows them again.
// e97 prints the member summary's own columns through `PotonganRutin`.
#pragma once

#include "ledger/report/report.h"
#include "reports/kode_laporan.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace members {
struct PinjamanHitung;
}

namespace reports {

// The instalment one loan adds to the slip, unrounded. The slips of one
// sector bill a revolving loan's last instalment on the smaller of the
// outstanding amount and the plafond; the slips of all members on the
// outstanding amount.
double angsuran_potongan(const members::PinjamanHitung& p, bool per_sektor, const QDate& hari_ini);

struct OpsiPotongan {
    std::optional<QString> sektor;  // nothing: every active member
    QString pembulatan;             // 'genap' raises each instalment, then the total
};

// As each pass moves on: the member's position, the number of members, and
// what is being gathered for which member ("Simp. Wajib Anggota : ",
// "Simp. Lain Anggota : ", "Potongan Lain Anggota : ", "Pinjaman Anggota : ",
// then "Add : " as the slips are written, each followed by the member number).
using LangkahPotongan = std::function<void(int done, int total, const QString& teks)>;

// Replaces the current user's `temp_report` rows with one slip per active
// member (of the sector), by member number; the number of slips.
int isi_potongan_rutin(db::Connection& conn, const OpsiPotongan& opsi, const LangkahPotongan& langkah = {});

inline constexpr const char* kPotonganRutinv2 = "PotonganRutinv2";
inline constexpr const char* kPotonganRutin = "PotonganRutin";
// Under this parameter `PotonganRutinv2` keeps its heading's design text (e98).
inline constexpr const char* kUlang = "ulang";

ledger::report::Layout layout_PotonganRutinv2();
ledger::report::Layout layout_PotonganRutin();
// Registers both layouts, and e21's OK button on the sector form, which fills
// the slips of the sector chosen before it shows them.
void daftar_laporan_potongan_rutin();

// e20: the slips of every active member, computed with the browser's answer.
std::optional<ledger::report::Laporan> tampil_potongan_rutin(Konteks& k);
// e98: the user's rows shown again as slips, whatever report wrote them.
std::optional<ledger::report::Laporan> tampil_ulang_potongan_rutin(Konteks& k);
// e97: the summary slip of every active member.
std::optional<ledger::report::Laporan> tampil_potongan_ringkas(Konteks& k);

}  // namespace reports
