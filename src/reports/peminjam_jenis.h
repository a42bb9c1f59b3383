// `DPeminjamJenis` ("Daftar Peminjam Per Jenis Bunga"): the active loans of one
// interest method by loan code, with their registration and due dates, the
// amount realised, the rate, the principal still owed (summed at the end) and
// the account officer. Its parameter is the text of the method list as shown
// (reports::kPilihan, "f  (Flat)" ...), printed in the header as it is.
#pragma once

#include "ledger/report/registry.h"

#include <QDate>
#include <QString>

namespace reports {

// The method code of the list's text: its first two characters without the
// blank after them ("f  (Flat)" is 'f', "rc (Rekening Koran)" 'rc').
QString kode_jenis_bunga(const QString& teks);

// The due date: the registration day plus `waktu` calendar months, whatever
// the loan's period; a day the target month lacks becomes its last day. A
// fractional term counts to the nearest whole month (halves to the even one).
QDate jatuh_tempo_bulan(const QDate& registrasi, double waktu);

ledger::report::Layout layout_DPeminjamJenis();
// The rows: Kode, Nama, alamat, tgl_registrasi, jatuh_tempo (ISO dates),
// batas_kredit, bunga (the rate as the locale writes it), Pinjaman, nama_sales.
ledger::report::Data data_DPeminjamJenis(db::Connection& conn, const ledger::report::Parameter& p);

void daftar_laporan_peminjam_jenis();

}  // namespace reports
