/*
 * Sets up the shared transaction list for loan card lines and answers its clicks. The constructor
 * hands the base a configuration of columns, readers and callbacks that hold the form's pointer,
 * then starts the list with mulai(). A click goes through pilih_baris, which loads the loan line
 * into terpilih_; the reversal question, its date, the save and the reprint work from that line.
 * The save leaves its outcome in hasil_, which the validation print reads, and afterwards a new
 * number is made for nomor_baru_.
 */
#include "loans/dpinjaman_form.h"

#include "cashbank/slip.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/nomor.h"
#include "ledger/report/common.h"
#include "loans/slip_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

namespace loans {

namespace {

// The ten visible columns take positions 0 to 9, so the id sits at 10. A column added to the list
// moves it: this constant, the row built below and k.kolom must change together.
constexpr int kKolomId = 10;  // the row id, after the columns shown

// Turns a block reader of typed lines into one that yields cells, in the column order of k.kolom.
// An empty number becomes an empty QVariant, so a missing amount stays apart from 0.
ui::ModelDaftar::Pengambil dari_baris(std::function<std::vector<BarisTransaksiPinjaman>(int, int)> baca) {
    return [baca = std::move(baca)](int dari, int banyak) {
        auto angka = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        ui::ModelDaftar::Baris out;
        for (BarisTransaksiPinjaman& b : baca(dari, banyak))
            out.push_back({b.nomor, b.tanggal, b.no_ref, b.kode_pelanggan, b.nama_pelanggan, b.keterangan, angka(b.ke),
                           angka(b.pokok), angka(b.bunga), angka(b.sisa), b.id});
        return out;
    };
}

QString baru_rn() { return core::buat_nomor(core::db(), QStringLiteral("RN"), QStringLiteral("RN")); }

bool tanya(const QString& teks) { return ui::prompter().ask(teks, QStringLiteral("KONFIRMASI"), ui::Icon::Question); }

}  // namespace

// Runs while the base's constructor arguments are evaluated, before the members of `f` exist. The
// callbacks may keep the pointer, but nothing here may read or write through it at once.
ui::DaftarTransaksi::Konfigurasi DPinjaman::konfigurasi(DPinjaman* f) {
    using ui::JenisNilai;
    Konfigurasi k;
    k.nama = QStringLiteral("DPinjaman");
    k.judul = QStringLiteral("Daftar Transaksi Pinjaman");
    k.kolom = {{QStringLiteral("Nomor"), 1650},
               {QStringLiteral("Tanggal"), 1200, Qt::AlignLeft, JenisNilai::Tanggal},
               {QStringLiteral("No Reff"), 1050},
               {QStringLiteral("No Pinj."), 1050},
               {QStringLiteral("Nama"), 2250},
               {QStringLiteral("Keterangan"), 1950},
               {QStringLiteral("Ke"), 500, Qt::AlignRight, JenisNilai::Angka},
               {QStringLiteral("Pokok"), 1425, Qt::AlignRight, JenisNilai::Uang},
               {QStringLiteral("Bunga"), 1425, Qt::AlignRight, JenisNilai::Uang},
               {QStringLiteral("Sisa"), 1425, Qt::AlignRight, JenisNilai::Uang}};
    k.judul_daftar = QStringLiteral("Daftar transaksi pinjaman");
    k.bantuan = {
        QStringLiteral("Pilih salah satu transaksi yang Anda inginkan dari daftar transaksi di atas sebelum melakukan "
                       "proses jurnal balik, tarik panah ke kanan untuk mengetahui jumlah nilai sisa pinjaman saat itu. "
                       "Klik pada judul kolom untuk mengurutkan nya tampilan berdasarkan kolom itu"),
        ui::bantuan_jurnal_balik()};
    k.klik_kosong_memilih = true;
    k.hari_buka = core::hari_ini();
    // The dates are copied into the reader because it is called again for later blocks, after this
    // function's arguments are gone.
    k.menurut_tanggal = [](const QDate& dari, const QDate& sampai) {
        return dari_baris([dari, sampai](int mulai, int banyak) {
            return daftar_transaksi_pinjaman(core::db(), dari, sampai, mulai, banyak);
        });
    };
    k.menurut_teks = [](const QString& teks) {
        return dari_baris(
            [teks](int mulai, int banyak) { return cari_transaksi_pinjaman(core::db(), teks, mulai, banyak); });
    };
    k.pilih = [f](const QVariantList* baris) { return f->pilih_baris(baris); };
    k.lepas = [f] { f->terpilih_.reset(); };
    // terpilih_ is read without a test from here on, so a line must have been chosen by
    // pilih_baris and not released since.
    k.balik.pertanyaan = [f] {
        return QStringLiteral("Anda yakin ingin menjurnal balik Nomor Transaksi : ") + f->terpilih_->nomor +
               QStringLiteral(" | No Pinj : ") + f->terpilih_->kode + QStringLiteral(" atas nama : ") +
               f->terpilih_->nama + QStringLiteral(" ?");
    };
    k.balik.tanggal = [f] { return f->terpilih_->tanggal; };
    k.balik.gagal = pesan_gagal_pinjaman();
    k.balik.simpan = [f](const QDate& tanggal) {
        f->hasil_ = jurnal_balik_pinjaman(core::db(), f->terpilih_->id, tanggal,
                                          {[] { return tanya(pesan_tanggal_mundur_pinjaman()); },
                                           [] { return tanya(pesan_pokok_minus()); }});
        return f->hasil_.disimpan;
    };
    k.balik.selesai = QStringLiteral(" Proses Jurnal Balik Selesai !");
    k.balik.cetak_validasi = [f] {
        cetak_validasi_pinjaman(f->hasil_.id, QStringLiteral("1"), cashbank::baris_validasi_balik(f->hasil_.nomor, f->hasil_.jumlah));
    };
    k.balik.sesudah = [f] { ui::jalankan(f, ui::kPesanTakTerduga, [f] { f->nomor_baru_ = baru_rn(); }); };
    k.cetak_ulang = [f] { cetak_slip_pinjaman(f->terpilih_->id, std::nullopt, QString::fromLatin1(ledger::report::kGagal1)); };
    k.tanya_cetak_ulang.clear();
    k.ukuran = QSize(1010, 600);
    return k;
}

DPinjaman::DPinjaman(QWidget* parent) : ui::DaftarTransaksi(konfigurasi(this), parent) {
    mulai();
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { nomor_baru_ = baru_rn(); });
}

ui::DaftarTransaksi::Pilihan DPinjaman::pilih_baris(const QVariantList* baris) {
    Pilihan p;
    if (!baris) {
        p.alasan = ui::UserError(pesan_kode_sandi_pinjaman({}), {}, ui::Icon::None);
        return p;
    }
    const qint64 id = baris->value(kKolomId).toLongLong();
    PinjamanTerpilih t;
    // Position 5 is the Keterangan cell. The line is read into a local first, so a failed read
    // gives a reason and leaves terpilih_ as it was.
    p.alasan = ui::coba(this, pesan_kode_sandi_pinjaman(baris->value(5).toString()),
                        [&] { t = pilih_transaksi_pinjaman(core::db(), id); });
    if (p.alasan) return p;
    terpilih_ = t;
    p.balik = p.cetak = t.bisa;
    return p;
}

}  // namespace loans
