/*
 * Sets up a generic transaction list for the lines of the savings card. The configuration supplies
 * the columns, two block readers (by date range and by search text) and the callbacks that choose,
 * reverse and reprint a line. Choosing a row goes through pilih_baris(), which reads the line by
 * its id and keeps it in terpilih_. The reversal and reprint callbacks dereference terpilih_, so
 * they need a successful choice before them. A reversal leaves its result in hasil_, which the
 * validation print reads afterwards.
 */
#include "savings/dsimpanan_form.h"

#include "cashbank/slip.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/nomor.h"
#include "db/connection.h"
#include "savings/simpanan.h"
#include "savings/slip_simpanan.h"
#include "savings/transaksi_simpanan.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

namespace savings {

namespace {

// The nine columns take positions 0 to 8, so the id that dari_baris() pushes tenth sits at 9. A
// new column must change this constant, the push order and the column list together.
constexpr int kKolomId = 9;  // the row id, after the columns shown

// Adapts a reader of typed lines to the generic row form: each block asked for is read through
// `baca` and every line becomes a list of values in column order.
ui::ModelDaftar::Pengambil dari_baris(std::function<std::vector<BarisDaftarSimpanan>(int, int)> baca) {
    return [baca = std::move(baca)](int dari, int banyak) {
        // A missing amount becomes an invalid QVariant and not 0, so it stays distinct from an
        // amount that really is zero.
        auto angka = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        ui::ModelDaftar::Baris out;
        for (BarisDaftarSimpanan& b : baca(dari, banyak))
            out.push_back({b.nomor, b.tanggal, b.no_ref, b.kode_pemasok, b.nama_pemasok, b.keterangan, angka(b.debet),
                           angka(b.kredit), angka(b.sisa), b.id});
        return out;
    };
}

QString baru_pn() { return core::buat_nomor(core::db(), QStringLiteral("PN"), QStringLiteral("PN")); }

}  // namespace

// This runs while the base class is still being constructed, before the members of `f` exist. `f`
// may therefore only be captured here; its members are touched later, when a callback runs.
ui::DaftarTransaksi::Konfigurasi DSimpanan::konfigurasi(DSimpanan* f) {
    using ui::JenisNilai;
    Konfigurasi k;
    k.nama = QStringLiteral("DSimpanan");
    k.judul = QStringLiteral("Daftar Transaksi Simpanan");
    k.kolom = {{QStringLiteral("Nomor"), 1650},
               {QStringLiteral("Tanggal"), 1200, Qt::AlignLeft, JenisNilai::Tanggal},
               {QStringLiteral("No Reff"), 1050},
               {QStringLiteral("No Rek"), 1050},
               {QStringLiteral("Nama"), 2250},
               {QStringLiteral("Keterangan"), 1950},
               {QStringLiteral("Debet"), 1425, Qt::AlignRight, JenisNilai::Uang},
               {QStringLiteral("Kredit"), 1425, Qt::AlignRight, JenisNilai::Uang},
               {QStringLiteral("Sisa"), 1425, Qt::AlignRight, JenisNilai::Uang}};
    k.judul_daftar = QStringLiteral("Daftar transaksi simpanan");
    k.bantuan = {
        QStringLiteral("Pilih salah satu transaksi yang Anda inginkan dari daftar transaksi di atas sebelum melakukan "
                       "proses jurnal balik, tarik panah ke kanan untuk mengetahui jumlah nilai transaksi. Klik pada "
                       "judul kolom untuk mengurutkan nya berdasarkan kolom itu"),
        ui::bantuan_jurnal_balik()};
    k.klik_kosong_memilih = true;
    k.hari_buka = core::hari_ini();
    // The dates are captured by value because the reader outlives this call and fetches further
    // blocks of the same range.
    k.menurut_tanggal = [](const QDate& dari, const QDate& sampai) {
        return dari_baris([dari, sampai](int mulai, int banyak) {
            return daftar_transaksi_simpanan(core::db(), dari, sampai, mulai, banyak);
        });
    };
    k.menurut_teks = [](const QString& teks) {
        return dari_baris(
            [teks](int mulai, int banyak) { return cari_transaksi_simpanan(core::db(), teks, mulai, banyak); });
    };
    k.pilih = [f](const QVariantList* baris) { return f->pilih_baris(baris); };
    k.lepas = [f] { f->terpilih_.reset(); };
    k.balik.tolak = [f] { return pindah_buku(f->terpilih_->keterangan) ? pesan_tidak_bisa_dibalik() : QString(); };
    k.balik.pertanyaan = [f] {
        return QStringLiteral("Anda yakin ingin menjurnal balik Transaksi No Rek : ") + f->terpilih_->kode +
               QStringLiteral(" atas nama : ") + f->terpilih_->nama + QStringLiteral(" ?");
    };
    k.balik.tanggal = [f] { return f->terpilih_->tanggal; };
    k.balik.gagal = pesan_gagal_balik();
    // The date question is handed over as a callback, so jurnal_balik_simpanan() decides whether
    // it is asked. The result is kept whole because cetak_validasi needs its id, number and
    // amount.
    k.balik.simpan = [f](const QDate& tanggal) {
        f->hasil_ = jurnal_balik_simpanan(core::db(), f->terpilih_->id, tanggal, [] {
            return ui::prompter().ask(pesan_tanggal_mundur(), QStringLiteral("KONFIRMASI"), ui::Icon::Question);
        });
        return f->hasil_.disimpan;
    };
    k.balik.selesai = QStringLiteral("Proses Jurnal Balik Selesai !");
    k.balik.cetak_validasi = [f] { cetak_validasi_simpanan(f->hasil_.id, cashbank::baris_validasi_balik(f->hasil_.nomor, f->hasil_.jumlah)); };
    // The number in nomor_baru_ was made before the reversal, so a fresh one is made after it.
    k.balik.sesudah = [f] { ui::jalankan(f, ui::kPesanTakTerduga, [f] { f->nomor_baru_ = baru_pn(); }); };
    k.cetak_ulang = [f] {
        cetak_slip_simpanan(f->terpilih_->id,
                            {f->terpilih_->ket, QStringLiteral("Cetak Ulang Bukti Transaksi Simpanan"), true});
    };
    k.ukuran = QSize(980, 600);
    return k;
}

DSimpanan::DSimpanan(QWidget* parent) : ui::DaftarTransaksi(konfigurasi(this), parent) {
    mulai();
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        nomor_baru_ = baru_pn();
        // The desk's principal shares post on 'sp'; a database from before it has only 'ag'.
        db::Transaction tx(conn);
        // The commit is reached only if this call returns normally; an exception leaves the block
        // with the transaction uncommitted.
        siapkan_akun_pokok(conn);
        tx.commit();
    });
}

// Without a row, or when the read fails, it returns the reason early, with `balik` and `cetak` not
// set from any line. A warning differs: `alasan` carries its text, yet the line is chosen and both
// permissions are filled in.
ui::DaftarTransaksi::Pilihan DSimpanan::pilih_baris(const QVariantList* baris) {
    Pilihan p;
    if (!baris) {
        p.alasan = ui::UserError(pesan_kode_sandi_tidak_ada({}), {}, ui::Icon::None);
        return p;
    }
    const qint64 id = baris->value(kKolomId).toLongLong();
    TransaksiTerpilih t;
    // Position 5 is the description column, passed on for the error text. The line is read into a
    // local first, so a failed read never puts a half-filled choice into terpilih_.
    p.alasan = ui::coba(this, pesan_kode_sandi_tidak_ada(baris->value(5).toString()),
                        [&] { t = pilih_transaksi_simpanan(core::db(), id); });
    if (p.alasan) return p;
    terpilih_ = t;
    if (!t.peringatan.isEmpty()) p.alasan = ui::UserError(t.peringatan, QStringLiteral("Pesan"), ui::Icon::Warning);
    p.balik = t.bisa_balik;
    p.cetak = t.bisa_cetak;
    return p;
}

}  // namespace savings
