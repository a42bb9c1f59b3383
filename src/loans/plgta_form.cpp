#include "loans/plgta_form.h"

#include "core/database.h"
#include "loans/dpelanggan_form.h"
#include "loans/excel_pinjaman.h"
#include "loans/pinjaman_tidak_aktif.h"
#include "ui/jalankan.h"

namespace loans {

namespace {

ui::BentukDaftarCari bentuk() {
    ui::BentukDaftarCari b;
    b.nama_form = QStringLiteral("PLGTA");
    b.caption = QStringLiteral("Peminjam Tidak Aktif");
    b.judul = QStringLiteral("Daftar Peminjam Tidak Aktif");
    b.nama_frame = QStringLiteral("Frame1");
    b.opsi_kode = QStringLiteral("Berdasar Kode");
    b.opsi_nama = QStringLiteral("Berdasar Nama");
    b.label_teks = QStringLiteral("Data yang dicari");
    b.tombol_cari = QStringLiteral("Mulai cari");
    b.susunan = ui::BentukDaftarCari::Susunan::MetodeDulu;
    // Enter searches even with an empty text: every inactive loan.
    b.enter_tanpa_teks = true;
    b.ukuran = {520, 460};
    b.kolom = {{QString(), QStringLiteral("Kode"), QStringLiteral("Nama Pelanggan")}, {0, 1200, 3180}};
    b.semua = [] { return ui::IsiDaftar{daftar_pinjaman_ta(core::db())}; };
    b.cari = [](const QString& teks, bool nama) { return cari_pinjaman_ta(core::db(), teks, nama); };
    return b;
}

}  // namespace

PLGTA::PLGTA(QWidget* parent) : DaftarCari(bentuk(), parent) {
    Command1 = tambah_tombol(QStringLiteral("Command1"), QStringLiteral("Aktif-Kan"), [this] { aktifkan(); });
    btnexcel = tambah_tombol(QStringLiteral("btnexcel"), QStringLiteral("Excel"), [this] { excel(); });
    cmdkeluar = tambah_tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), [this] { close(); });
    selesai();
}

void PLGTA::aktifkan() {
    if (!ubah_terpilih(QStringLiteral("Tidak ada data !"), [](const QString& kode) { aktifkan_pinjaman(core::db(), kode); }))
        return;
    if (Dpelanggan* d = Dpelanggan::terbuka()) d->isi_data();
}

void PLGTA::excel() {
    ledger::report::LembarExcel l;
    if (!ui::jalankan(this, QStringLiteral(" Ada kesalahan Proses ..."), [&] { l = lembar_pinjaman_ta(core::db()); }))
        return;
    ledger::report::buka_excel(l);
}

}  // namespace loans
