/*
 * Describes a searchable list form in one record (captions, column layout and two row sources) and
 * hands it to the shared base class. The base shows either the paged full list or the rows of a
 * search, and both sources ask for the current date when they run. The form adds one button, which
 * confirms, rolls deposits over and then refills the list.
 */
#include "savings/djt_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "savings/jatuh_tempo.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QPushButton>

namespace savings {

namespace {

ui::BentukDaftarCari bentuk_djt() {
    ui::BentukDaftarCari b(QStringLiteral("DJT"), QStringLiteral("Daftar Simpanan Berjangka Jatuh Tempo"),
                           QStringLiteral("Simpanan Berjangka yang Jatuh Tempo"), {620, 480});
    b.frame(QStringLiteral("Frame4"), QStringLiteral("Tulis data yang dicari"),
            ui::BentukDaftarCari::Susunan::TeksTombolDulu);
    b.opsi_kode = QStringLiteral("Berdasarkan Kode");
    b.opsi_nama = QStringLiteral("Berdasarkan Nama");
    b.tombol_cari = QStringLiteral("Mulai Cari");
    // The frame above the list; no row current after a fill, and a list that
    // cannot be read is left empty.
    b.cari_di_atas = b.kosong_bila_gagal = true;
    b.belang_cari = b.pilih_baris_pertama = false;
    b.tinggi_baris = 20;
    b.kolom = ui::tabel_kolom(judul_jatuh_tempo(), lebar_jatuh_tempo());
    b.semua = [] {
        // The date is taken once per fill and captured by value, so the count and every block read
        // later while scrolling use the same day, even past midnight.
        const QDate hari = core::hari_ini();
        // The list reads its rows in blocks as the view scrolls.
        return ui::IsiDaftar{{}, jumlah_jatuh_tempo(core::db(), hari), [hari](int dari, int banyak) {
                                 return daftar_jatuh_tempo(core::db(), hari, dari, banyak);
                             }};
    };
    b.cari = [](const QString& teks, bool nama) { return cari_jatuh_tempo(core::db(), core::hari_ini(), teks, nama); };
    return b;
}

}  // namespace

DJT::DJT(QWidget* parent) : DaftarCari(bentuk_djt(), parent) {
    Command1 = tambah_tombol(QStringLiteral("Command1"), QStringLiteral("Per panjang"), [this] { perpanjang(); });
    selesai();
}

void DJT::perpanjang() {
    if (!ui::prompter().ask(QStringLiteral("Apakah Anda ingin memperpanjang Jatuh Tempo?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    // Disabled during the run so that a second click cannot start another rollover, and enabled
    // again whether or not the run succeeded.
    Command1->setEnabled(false);
    const bool ok = ui::jalankan(this, ui::kPesanTakTerduga,
                                 [] { perpanjang_jatuh_tempo(core::db(), core::hari_ini()); });
    Command1->setEnabled(true);
    // After a failed run the list keeps the rows it had.
    if (ok) isi_data();
}

}  // namespace savings
