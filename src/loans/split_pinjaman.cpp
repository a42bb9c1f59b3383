/*
 * Computes the share of a loan's interest due to a savings account, tells whether a desk
 * transaction is split, and moves that account by a share its caller has already rounded.
 */
#include "loans/split_pinjaman.h"

#include "core/error.h"
#include "core/nomor.h"
#include "core/uang.h"
#include "loans/pilih_pinjaman.h"
#include "savings/simpanan.h"

namespace loans {

double bagian_split(double bunga, double persen) { return bunga * persen / 100; }

// For example, 12345 at 2.5 percent is 308.625 and is posted as 308.63.
double bagian_split_sen(double bunga, double persen) { return core::bulat_sen(bagian_split(bunga, persen)); }

bool split_meja(const SplitPinjaman& s, const QString& perkiraan_lawan, double pokok, double bunga) {
    // Trimmed first, since a leading blank would make both prefix tests fail.
    const QString akun = perkiraan_lawan.trimmed();
    const bool pendapatan = akun.startsWith(QLatin1String("04")) || akun.startsWith(QLatin1String("07"));
    return s.splitJasa > 0 && pendapatan && pokok == 0 && bunga != 0;
}

QString catat_split_simpanan(db::Connection& conn, core::Penomoran& nomor, const SplitPinjaman& s, const SisiSplit& sisi,
                             const QString& pesan_gagal) {
    // The account is read before the PN number is drawn, so a missing account uses up no number.
    auto r = savings::baca_rekening(conn, s.splitRekening);
    if (!r) throw core::UserError(pesan_gagal);
    const QString pn = nomor.ambil(QStringLiteral("PN"));
    catat_split_simpanan(conn, pn, *r, sisi);
    return pn;
}

void catat_split_simpanan(db::Connection& conn, const QString& nomor_pn, savings::Rekening& r, const SisiSplit& sisi) {
    savings::BarisKartu b;
    b.nomor = nomor_pn;
    b.tanggal = sisi.tanggal;
    b.no_ref = sisi.no_ref.left(12);
    b.keterangan = QStringLiteral("SPLIT PENDAPATAN");
    b.ket = QStringLiteral("SPLIT");
    b.nomor_jurnal = sisi.nomor_jurnal;
    // The kind of movement alone carries the direction; the share is passed with its sign
    // unchanged.
    savings::gerakkan_rekening(
        conn, r,
        {.jenis = sisi.tambah ? savings::Gerak::BagianMasuk : savings::Gerak::BagianKeluar, .jumlah = sisi.bagian,
         .tanggal = sisi.tanggal},
        std::move(b));
}

}  // namespace loans
