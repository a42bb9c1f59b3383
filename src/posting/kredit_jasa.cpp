/*
 * Writes the card lines of one interest run and closes it with a single journal. The constructor
 * fills two reusable lines with what stays the same, `kredit` completes them per account and adds
 * up the totals, and `tutup` books those totals, so it must follow the last `kredit`. The run is
 * held by reference and must outlive this object.
 */
#include "posting/kredit_jasa.h"

#include "db/connection.h"

namespace posting {

KreditJasa::KreditJasa(savings::Run& run, const QDate& tanggal, const Teks& bunga, const Teks& pajak)
    : run_(run), tanggal_(tanggal) {
    for (savings::BarisKartu* b : {&bunga_, &pajak_}) {
        b->tanggal = tanggal;
        b->nomor_jurnal = run.gl();
    }
    bunga_.no_ref = bunga.no_ref;
    bunga_.keterangan = bunga.keterangan.left(50);
    pajak_.no_ref = pajak.no_ref;
    pajak_.keterangan = pajak.keterangan.left(50);
}

void KreditJasa::kredit(savings::Rekening& r, double bunga, double pajak) {
    // The balance moves before each line is written. From 1000.00 with interest 10.00 and tax
    // 2.00, the first line goes out at 1010.00, the second at 1008.00, and the product's total
    // grows by 8.00.
    r.tabungan = core::dari_sen(core::sen(r.tabungan) + core::sen(bunga));
    bunga_.nomor = run_.pn();
    bunga_.kredit = bunga;
    savings::catat_kartu_simpanan(run_.conn, r, bunga_);
    ++kartu_;
    if (pajak != 0) {
        r.tabungan = core::dari_sen(core::sen(r.tabungan) - core::sen(pajak));
        pajak_.nomor = run_.pn();
        pajak_.debet = pajak;
        savings::catat_kartu_simpanan(run_.conn, r, pajak_);
        ++kartu_;
        total_pajak_ += pajak;
    }
    run_.total.tambah(r.produk, core::sen(bunga) - core::sen(pajak));
    total_bunga_ += bunga;
}

void KreditJasa::tutup(HasilJasa& h, const QString& no_ref, const QString& keterangan,
                       const savings::AkunSimpanan& biaya, const savings::AkunSimpanan* akun_pajak) {
    // Debit and credit agree because interest equals the nets plus the tax, so `akun_pajak` must
    // be given whenever tax was taken.
    std::vector<ledger::BarisJurnal> baris;
    baris.reserve(size_t(run_.total.size()) + 2);
    baris.push_back({biaya.perkiraan, biaya.deskripsi, bunga(), 0});
    run_.total.tambah_baris(baris, ledger::Sisi::Kredit);
    if (akun_pajak) baris.push_back({akun_pajak->perkiraan, akun_pajak->deskripsi, 0, pajak()});
    run_.catat_jurnal({run_.gl(), tanggal_, no_ref, keterangan.left(50), bunga(), QStringLiteral("ht"), {}}, baris);
    h.kartu = kartu();
    h.bunga = bunga();
    h.pajak = pajak();
    h.nomor_jurnal = run_.gl();
}

QVariantList baris_total_jasa(int lebar, int kolom_bunga, const core::JumlahSen& bunga, const core::JumlahSen& pajak) {
    QVariantList b;
    for (int i = 0; i < lebar; ++i) b << QVariant();
    b[kolom_bunga] = bunga.rupiah();
    // Both cells are set by index, so `kolom_bunga + 1` must be less than `lebar`.
    b[kolom_bunga + 1] = pajak.rupiah();
    return b;
}

}  // namespace posting
