// What the loan desk does with a loan's card beyond showing it: the change of
// one line's instalment number, the paper card's print (through the shared
// card print, savings/cetak_kartu.h, with the loan card's own rules), the
// information sheet `CetakInfoAngsuran`, and the revolving interest preview in
// `POSTINGR`. The recompute is loans::hitung_ulang_kartu_pinjaman.
//
//   loans::ganti_ke_kartu(conn, id, kode, GantiKe->text());
//   savings::cetak_kartu(conn, loans::cetak_kartu_pinjaman(kode), TBaris->text());
//   pratinjau(loans::pratinjau_jasa(conn, kode, tanggal_meja, core::hari_ini()));
#pragma once

#include "ledger/report/report.h"
#include "savings/cetak_kartu.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace loans {

// The instalment number of one line, found by its row key and checked to
// belong to loan `kode` (an RN number repeats once its counter wraps, so the
// number alone could name another loan's line). Only with right 67
// (core::sesi().EditKe). The loan's own `ke` is not changed.
enum class HasilGantiKe {
    Diganti,
    TanpaHak,    // right 67 is off: nothing written
    BukanAngka,  // the typed number is no whole number: nothing written
    TanpaBaris,  // the line is gone or no longer a valid line of the loan
};
HasilGantiKe ganti_ke_kartu(db::Connection& conn, qint64 id, const QString& kode, const QString& ke);
QString pesan_ke_diganti();
QString pesan_ke_bukan_angka();
QString pesan_hitung_ulang_pinjaman_selesai();

// The paper card's lines: `Status` 'b' and not yet printed, in the order
// written; the number column the 7th and 8th characters of the RN number,
// the text the code's whole text.
std::vector<savings::BarisCetakKartu> baris_cetak_pinjaman(db::Connection& conn, const QString& kode);
// The loan card's print: row '2', lines 'ba1' and 'bt1', numbering on past
// the last line, the fold looked for one line ahead, unmarked lines left out.
savings::CetakKartu cetak_kartu_pinjaman(const QString& kode);
QString pesan_gagal_cetak_kartu_pinjaman();

// "Preview Jasa": the loan's row with `jhari` the days from its last movement
// to the desk's date and `bunga2` the interest the next revolving posting
// would charge, worked out in memory (nothing is written), in `POSTINGR`
// without the last-posting date and with `hari_ini` as its date. A loan
// without a last-movement date, or none at all, throws.
ledger::report::Data data_jasa_rc(db::Connection& conn, const QString& kode, const QDate& tanggal_meja);
ledger::report::Laporan pratinjau_jasa(db::Connection& conn, const QString& kode, const QDate& tanggal_meja,
                                       const QDate& hari_ini);
QString pesan_gagal_pratinjau_jasa();

// The loan's realisation date (`tgl_registrasi`); invalid when none.
QDate tanggal_realisasi(db::Connection& conn, const QString& kode);

// Reads "Tunggakan" and the other two boxes of `denda`: a number as typed
// (decimal comma, dot groups), else nullopt.
std::optional<double> hitung_denda(const QString& angsuran, const QString& persen, const QString& hari);

// Registers `CetakInfoAngsuran`.
void daftar_laporan_kartu_pinjaman();

}  // namespace loans
