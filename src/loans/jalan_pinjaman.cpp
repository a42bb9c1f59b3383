/*
 * Takes a block of numbers once and spends one on each loan card line it writes.
 */
#include "loans/jalan_pinjaman.h"

namespace loans {

KartuRun::KartuRun(ledger::Run& run, int jumlah, const QDate& tanggal, const QString& no_ref,
                   const QString& keterangan)
    : conn_(run.conn), rn_(run.blok(QStringLiteral("RN"), jumlah)) {
    baris.tanggal = tanggal;
    baris.no_ref = no_ref;
    baris.keterangan = keterangan;
    baris.nomor_jurnal = run.gl();
}

// Clears nothing in `baris`, so an amount not set again carries into the next line.
void KartuRun::tulis(const QString& kode, const QString& nama, double pinjaman) {
    baris.nomor = rn_.berikut();
    baris.kode_pelanggan = kode;
    baris.nama_pelanggan = nama;
    kirim_kartu_pinjaman(conn_, pinjaman, baris);
}

}  // namespace loans
