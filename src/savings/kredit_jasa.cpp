/*
 * Books interest account by account and closes the run with a single journal. The constructor
 * fills the fields that stay the same on the card lines, kredit() moves the balance, writes the
 * lines and gathers the totals, and tutup() has to come last, since it posts those totals and
 * copies them into the result. Beside the class, the recap sheet with its total row is built and
 * the tax settings are read.
 */
#include "savings/kredit_jasa.h"

#include "core/setelan.h"
#include "db/connection.h"

namespace savings {

KreditJasa::KreditJasa(savings::Run& run, const QDate& tanggal, const Teks& bunga, const Teks& pajak)
    : run_(run), tanggal_(tanggal) {
    // Both lines carry the journal number that tutup() posts under, which ties the cards to the
    // journal.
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
    bunga_.nomor = run_.pn();
    savings::terapkan_gerak(r, {.jenis = savings::Gerak::Kredit, .jumlah = bunga, .tanggal = tanggal_}, bunga_);
    savings::catat_kartu_simpanan(run_.conn, r, bunga_);
    ++kartu_;
    if (pajak != 0) {
        pajak_.nomor = run_.pn();
        savings::terapkan_gerak(r, {.jenis = savings::Gerak::Debet, .jumlah = pajak, .tanggal = tanggal_}, pajak_);
        savings::catat_kartu_simpanan(run_.conn, r, pajak_);
        ++kartu_;
        total_pajak_ += pajak;
    }
    // Each amount is rounded before the subtraction: interest 100.006 and tax 20.004 give 100.01 -
    // 20.00 = 80.01. Rounding the difference instead would give 80.00 and put the journal a cent
    // out.
    run_.total.tambah(r.produk, core::sen(bunga) - core::sen(pajak));
    total_bunga_ += bunga;
}

void KreditJasa::tutup(HasilJasa& h, const QString& no_ref, const QString& keterangan,
                       const savings::AkunSimpanan& biaya, bool ada_pajak, const savings::AkunSimpanan& akun_pajak) {
    std::vector<ledger::BarisJurnal> baris;
    baris.reserve(size_t(run_.total.size()) + 2);
    baris.push_back({biaya.perkiraan, biaya.deskripsi, bunga(), 0});
    run_.total.tambah_baris(baris, ledger::Sisi::Kredit);
    // `ada_pajak` must be true once kredit() has been given a tax, or the credit side falls short
    // of the debit by pajak().
    if (ada_pajak) baris.push_back({akun_pajak.perkiraan, akun_pajak.deskripsi, 0, pajak()});
    run_.catat_jurnal({run_.gl(), tanggal_, no_ref, keterangan.left(50), bunga(), QStringLiteral("ht"), {}}, baris);
    h.kartu = kartu();
    h.bunga = bunga();
    h.pajak = pajak();
    h.nomor_jurnal = run_.gl();
}

ledger::report::LembarExcel lembar_jasa(std::vector<ledger::report::KolomExcel> kolom, int jumlah,
                                        const std::function<QVariantList(int)>& baris) {
    constexpr int kBunga = 6, kPajak = 7;
    ledger::report::LembarExcel l;
    l.kolom = std::move(kolom);
    core::JumlahSen bunga, pajak;
    l.baris.reserve(size_t(jumlah));
    for (int i = 0; i < jumlah; ++i) {
        QVariantList b = baris(i);
        bunga += b[kBunga].toDouble();
        pajak += b[kPajak].toDouble();
        l.baris.push_back(std::move(b));
    }
    QVariantList total;
    // One empty cell per column comes first, so that the totals can be set by index; the sheet
    // therefore needs at least 8 columns.
    for (size_t i = 0; i < l.kolom.size(); ++i) total << QVariant();
    total[kBunga] = bunga.rupiah();
    total[kPajak] = pajak.rupiah();
    l.bawah.push_back(std::move(total));
    return l;
}

SetelanPajak baca_setelan_pajak(db::Connection& conn, const char* akhiran) {
    const auto kunci = [akhiran](const char* nama) { return QString::fromLatin1(nama) + QString::fromLatin1(akhiran); };
    SetelanPajak s;
    s.pajak = core::saklar(conn, kunci("pajak"));
    s.potpajak = core::nilai(conn, kunci("potpajak"));
    s.nilpajak = core::nilai(conn, kunci("nilpajak"));
    s.namapajak = core::nilai2(conn, kunci("namapajak"));
    s.noperpajak = core::nilai2(conn, kunci("noperpajak"));
    s.naperpajak = core::nilai2(conn, kunci("naperpajak"));
    return s;
}

}  // namespace savings
