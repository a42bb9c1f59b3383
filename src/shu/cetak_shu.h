// The prints of the SHU division: the shares per loan and per mandatory
// savings account (layout `SHUPinjam`, relabelled for the savings) and the
// distribution form per member (`BagiSHU`). Each print writes its rows into
// the current user's `temp_report` rows (never another user's) and shows the
// layout over them:
//
//   ledger::report::jalankan_laporan(kGagal5, [&](db::Connection& conn) {
//       shu::isi_cetak_shu(conn, shu::CetakSHU::Pinjaman, kemajuan);
//       ledger::report::pratinjau(shu::laporan_cetak_shu(conn, shu::CetakSHU::Pinjaman));
//   });
#pragma once

#include "ledger/report/report.h"
#include "shu/hitung_shu.h"

namespace db {
class Connection;
}

namespace shu {

enum class CetakSHU {
    Pinjaman,  // loans with a share, by member number
    Simpanan,  // savings accounts with a share, by member number
    Anggota,   // members whose two shares add up to more than 0, by number
};

// The scratch cells the prints write: T1..T5, n1..n5, c1..c5.
const QStringList& kolom_cetak_shu();

// Deletes the current user's scratch rows and writes one per row of the
// print's source, in its order, with a running number; the rows written.
// With a sector (not null) the savings are those of that savings sector
// (`kodepos`) and the members those of that member sector, written without
// their sector and status; the loans take no sector (std::logic_error).
int isi_cetak_shu(db::Connection& conn, CetakSHU jenis, const Kemajuan& kemajuan = {},
                  const QString& sektor = QString());

// The print's layout over the current user's rows, with the cooperative's
// name and, for the savings, the savings captions; a layout built afresh, so
// one print's captions never stay on the next. With a sector the members'
// form is titled with it and shows no sector and no signature heading.
ledger::report::Laporan laporan_cetak_shu(db::Connection& conn, CetakSHU jenis, const QString& sektor = QString());

ledger::report::Layout layout_SHUPinjam();
ledger::report::Layout layout_BagiSHU();

void daftar_laporan_shu();

}  // namespace shu
