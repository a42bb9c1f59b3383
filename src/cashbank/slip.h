// The prints of a saved voucher: the voucher slip ("Bukti Transaksi Kas" /
// "Bukti Transaksi Bank"), a page with the letterhead, the lines, the total in
// figures and words and three signature places; and the validation strip, a
// narrow print of the same voucher whose top margin is the setting
// `tambahan2` 'valid', printed straight to the default printer.
#pragma once

#include "cashbank/daftar_voucher.h"
#include "cashbank/voucher.h"
#include "ledger/report/report.h"

namespace db {
class Connection;
}
namespace ledger::report {
struct Kop;
}

namespace cashbank {

// The names of a desk slip's letterhead controls, the same on the cash, bank,
// savings and loan slips, so one `pasang_kop` fills each of them.
ledger::report::Kop kop_slip();
// A slip's page header top: the letterhead and, at its right, the
// transaction's number, date and reference (Label15, Label16, Label25).
void tambah_kepala_slip(ledger::report::Bagian& ph, int lebar);

// What the desk shows of the voucher beside the stored rows: the reference
// and description as typed (the stored ones may be cut) and the bank's code
// and name.
struct TeksSlip {
    QString no_ref;
    QString keterangan;
    QString kode_bank;
    QString nama_bank;
};

ledger::report::Layout layout_SlipTransKas();
ledger::report::Layout layout_SlipTransBank();
// DataReport10 (money in) and DataReport11 (money out).
ledger::report::Layout layout_validasi(bool masuk);

// A voucher is its number on its day (`tanggal`, ISO as stored): after 99999
// the counter runs from 00001 again, and an earlier voucher may carry the
// number.
ledger::report::Laporan laporan_slip(db::Connection& conn, JenisVoucher j, const QString& nomor, const QString& tanggal,
                                     const TeksSlip& teks);
ledger::report::Laporan laporan_validasi(db::Connection& conn, JenisVoucher j, const QString& nomor,
                                         const QString& tanggal);

// The reprint "Cetak Ulang" of a stored voucher: the slip of its kind with the
// reprint's title, the header's own account on the bank slip, the total of its
// lines and the logged-in user under "Kasir,".
ledger::report::Laporan laporan_cetak_ulang(db::Connection& conn, Buku buku, const QString& nomor,
                                            const QString& tanggal);

// The strip's second line of a reversal at the savings or loan desk's list:
// the reversal's card number and the amount it posted.
QString baris_validasi_balik(const QString& nomor, double jumlah);

// Registers the slips and the strips with the report registry.
void daftar_laporan_slip();

// Previews the slip; a failure shows the report failure text.
bool cetak_slip(JenisVoucher j, const HasilSimpan& voucher, const TeksSlip& teks);
// Previews the reprint; a failure shows the report failure text.
bool cetak_ulang(Buku buku, const QString& nomor, const QString& tanggal);
// Previews or prints the strip (by `SetupKartu` '1' `Langsung` when that
// setting exists: 'n' previews); a failure tells the user to check the printer.
bool cetak_validasi(JenisVoucher j, const QString& nomor, const QString& tanggal);

}  // namespace cashbank
