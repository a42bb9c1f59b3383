/*
 * Configures the shared transaction list for cash and bank vouchers by handing it functions that
 * call the plain voucher code. A click runs pilih_voucher, which stores the voucher in terpilih_
 * and the previewed number in nomor_balik_; the question, proposed date, reversal and reprint all
 * read terpilih_ and need a voucher chosen first. A reversal copies the choice to dibalik_ and its
 * result to hasil_, from which the validation strip is printed.
 */
#include "cashbank/dkasbank_form.h"

#include "cashbank/slip.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "ui/jalankan.h"

#include <QRadioButton>

#include <memory>

namespace cashbank {

namespace {

// Both lists are read whole at once; the view takes them in blocks from here.
ui::ModelDaftar::Pengambil dari_daftar(std::function<std::vector<KepalaDaftar>()> baca) {
    // The cache is shared so that copies of the returned function use the same rows. The optional
    // tells "not read yet" from "read and empty", so an empty result is not queried again.
    auto baris = std::make_shared<std::optional<ui::ModelDaftar::Baris>>();
    return [baca = std::move(baca), baris](int dari, int banyak) {
        if (!*baris) {
            ui::ModelDaftar::Baris semua;
            for (const KepalaDaftar& k : baca())
                semua.push_back({k.nomor, k.tanggal, k.no_ref, k.keterangan, k.debet, k.kredit});
            *baris = std::move(semua);
        }
        const auto& semua = **baris;
        // Both ends are clamped to the rows held. With 250 rows, a request for 100 from 200
        // returns the last 50, and one from 300 returns none; a negative count means everything up
        // to the end.
        const size_t mulai = std::min(size_t(std::max(dari, 0)), semua.size());
        const size_t sampai = banyak < 0 ? semua.size() : std::min(semua.size(), mulai + size_t(banyak));
        return ui::ModelDaftar::Baris(semua.begin() + qsizetype(mulai), semua.begin() + qsizetype(sampai));
    };
}

}  // namespace

ui::DaftarTransaksi::Konfigurasi DKasBank::konfigurasi(DKasBank* f) {
    using ui::JenisNilai;
    Konfigurasi k;
    k.nama = QStringLiteral("DKasBank");
    k.judul = QStringLiteral("Daftar Transaksi Kas - Bank");
    k.buku = {QStringLiteral("KAS"), QStringLiteral("BANK")};
    k.kolom = {{QStringLiteral("Nomor"), 1950},
               {QStringLiteral("Tanggal"), 1350, Qt::AlignLeft, JenisNilai::Tanggal},
               {QStringLiteral("No Reff"), 1500},
               {QStringLiteral("Keterangan"), 4200},
               {QStringLiteral("Debet"), 1800, Qt::AlignRight, JenisNilai::Uang},
               {QStringLiteral("Kredit"), 1800, Qt::AlignRight, JenisNilai::Uang}};
    k.kolom_rincian = {{QStringLiteral("No.Perkiraan"), 1400},
                       {QStringLiteral("Nama Perkiraan"), 4300},
                       {QStringLiteral("Debet"), 1700, Qt::AlignRight, JenisNilai::Uang},
                       {QStringLiteral("Kredit"), 1700, Qt::AlignRight, JenisNilai::Uang}};
    k.urutan_tetap = true;
    k.hari_buka = core::hari_ini();
    // The book is captured when the search starts, not when rows are fetched, so switching books
    // later cannot change what this list reads.
    k.menurut_tanggal = [f](const QDate& dari, const QDate& sampai) {
        return dari_daftar([buku = f->buku(), dari, sampai] { return daftar_voucher(core::db(), buku, dari, sampai); });
    };
    k.menurut_teks = [f](const QString& teks) {
        return dari_daftar([buku = f->buku(), teks] { return cari_voucher(core::db(), buku, teks); });
    };
    k.pilih = [f](const QVariantList* baris) { return f->pilih_voucher(baris); };
    // Clears the choice but leaves dibalik_ and hasil_, which the validation strip still needs.
    k.lepas = [f] {
        f->terpilih_.reset();
        f->nomor_balik_.clear();
    };
    k.balik.pertanyaan = [f] {
        return QStringLiteral("Anda yakin ingin menjurnal balik Transaksi No : ") +
               nama_voucher(f->terpilih_->nomor, f->terpilih_->tanggal) + QStringLiteral(" ?");
    };
    // The voucher's own day is the date offered for the reversal.
    k.balik.tanggal = [f] { return QDate::fromString(f->terpilih_->tanggal.left(10), Qt::ISODate); };
    k.balik.gagal = kGagalBalik;
    k.balik.simpan = [f](const QDate& tanggal) {
        // Copied before saving, so the strip can be printed even after the list has released its
        // choice.
        f->dibalik_ = *f->terpilih_;
        if (!tanggal.isValid()) throw core::UserError(kGagalBalik);
        f->hasil_ = jurnal_balik(core::db(), f->dibalik_.buku, f->dibalik_.nomor, f->dibalik_.tanggal, tanggal);
        return true;
    };
    k.balik.selesai = QStringLiteral("  Jurnal Balik Selesai!");
    k.balik.cetak_validasi = [f] {
        // The strip of the reversal's own kind: money in when the voucher took money in.
        const bool masuk = f->dibalik_.tipe.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0;
        // The kind comes from book and tipe; unlike jenis(), the number's prefix plays no part.
        const JenisVoucher j = f->dibalik_.buku == Buku::Bank ? (masuk ? JenisVoucher::BankMasuk : JenisVoucher::BankKeluar)
                                                           : (masuk ? JenisVoucher::KasMasuk : JenisVoucher::KasKeluar);
        cetak_validasi(j, f->hasil_.nomor, f->hasil_.tanggal);
    };
    k.cetak_ulang = [f] { cetak_ulang(f->terpilih_->buku, f->terpilih_->nomor, f->terpilih_->tanggal); };
    k.ukuran = QSize(860, 600);
    return k;
}

// konfigurasi(this) runs before this class's own members exist, so its lambdas may store the
// pointer but not use it yet. The option pointers follow the KAS, BANK order of k.buku, and
// mulai() comes last, when everything is in place.
DKasBank::DKasBank(QWidget* parent) : ui::DaftarTransaksi(konfigurasi(this), parent) {
    Option1 = pilihan_buku[0];
    Option2 = pilihan_buku[1];
    mulai();
}

// Any index other than 1 counts as cash.
Buku DKasBank::buku() const { return ui::DaftarTransaksi::buku() == 1 ? Buku::Bank : Buku::Kas; }

ui::DaftarTransaksi::Pilihan DKasBank::pilih_voucher(const QVariantList* baris) {
    // Columns 0 and 1 are the number and the stored date, as dari_daftar fills them. A null row
    // yields empty strings that go through the same lookup.
    const QString nomor = baris ? baris->value(0).toString() : QString();
    const QString tanggal = baris ? baris->value(1).toString() : QString();
    Pilihan p;
    p.alasan = ui::coba(this, kTidakBisaDibalik, [&] {
        // The members are assigned only after the calls that can throw, so a refused click leaves
        // the previous choice and preview intact.
        VoucherTerpilih v = baca_voucher(core::db(), buku(), nomor, tanggal);
        nomor_balik_ = nomor_balik(core::db(), v);
        terpilih_ = std::move(v);
    });
    // On refusal the caller gets just the reason; the lines, total and the reversal and reprint
    // flags are not filled in.
    if (p.alasan) return p;
    for (const RincianVoucher& b : terpilih_->baris) p.rincian.push_back({b.perkiraan, b.deskripsi, b.debet, b.kredit});
    p.total = core::standar(terpilih_->total());
    p.balik = p.cetak = true;
    return p;
}

}  // namespace cashbank
