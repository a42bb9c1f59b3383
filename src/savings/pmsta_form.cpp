#include "savings/pmsta_form.h"

#include "core/database.h"
#include "savings/daftar_penabung.h"
#include "ui/forms.h"
#include "ui/jalankan.h"

namespace savings {

namespace {

ui::BentukDaftarCari bentuk() {
    ui::BentukDaftarCari b;
    b.nama_form = QStringLiteral("PMSTA");
    b.caption = QStringLiteral("Penabung Tidak Aktif");
    b.judul = QStringLiteral("Daftar Penabung Tidak Aktif");
    b.judul_tebal = false;
    b.opsi_kode = QStringLiteral("Berdasar Kode");
    b.opsi_nama = QStringLiteral("Berdasar Nama");
    b.label_teks = QStringLiteral("Tulis yang dicari");
    b.tombol_cari = QStringLiteral("Mulai cari");
    b.susunan = ui::BentukDaftarCari::Susunan::TeksDulu;
    b.tinggi_baris = 20;
    b.regang_akhir = true;
    b.belang_semua = b.belang_cari = false;
    b.ukuran = {480, 440};
    b.kolom = {{QString(), QStringLiteral("Kode"), QStringLiteral("Nama pemasok")}, {0, 1200, 3180}};
    b.semua = [] { return ui::IsiDaftar{daftar_penabung_ta(core::db())}; };
    b.cari = [](const QString& teks, bool nama) { return cari_penabung_ta(core::db(), teks, nama); };
    return b;
}

}  // namespace

PMSTA::PMSTA(QWidget* parent) : DaftarCari(bentuk(), parent) {
    Command1 = tambah_tombol(QStringLiteral("Command1"), QStringLiteral("Aktif-kan lagi"), [this] { aktifkan(); });
    btnexcel = tambah_tombol(QStringLiteral("btnexcel"), QStringLiteral("Excel"), [this] { excel(); });
    cmdkeluar = tambah_tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), [this] { close(); });
    selesai();
}

void PMSTA::aktifkan() {
    if (!ubah_terpilih(QStringLiteral("Tidak ada data !"), [](const QString& kode) { aktifkan_penabung(core::db(), kode); }))
        return;
    if (QWidget* f = ui::forms().existing(QStringLiteral("DPemasok")))
        QMetaObject::invokeMethod(f, "isi_data", Qt::DirectConnection);
}

void PMSTA::excel() {
    ledger::report::LembarExcel l;
    if (!ui::jalankan(this, QStringLiteral(" Ada kesalahan Proses ..."), [&] { l = lembar_penabung_ta(core::db()); }))
        return;
    ledger::report::buka_excel(l);
}

}  // namespace savings
