/*
 * Supplies the inactive savers window with its look and its actions: the full list, the search,
 * the reactivation and the Excel export. The base class `DaftarTidakAktif` receives them as
 * callbacks, so a change of data source is made here and a change of window behaviour there.
 */
#include "savings/pmsta_form.h"

#include "core/database.h"
#include "savings/daftar_penabung.h"

namespace savings {

namespace {

ui::BentukDaftarCari bentuk_pmsta() {
    ui::BentukDaftarCari b(QStringLiteral("PMSTA"), QStringLiteral("Penabung Tidak Aktif"),
                           QStringLiteral("Daftar Penabung Tidak Aktif"), {480, 440});
    b.frame({}, QStringLiteral("Tulis yang dicari"), ui::BentukDaftarCari::Susunan::TeksDulu);
    // A plain caption over an unshaded list whose last column takes what is left.
    b.judul_tebal = b.belang_semua = b.belang_cari = false;
    b.regang_akhir = true;
    b.tinggi_baris = 20;
    return b;
}

}  // namespace

// The callbacks ask `core::db()` for the connection each time they run and capture nothing, so
// none of them holds on to a connection or to the window.
PMSTA::PMSTA(QWidget* parent)
    : DaftarTidakAktif(bentuk_pmsta(),
                       {QStringLiteral("Nama pemasok"), QStringLiteral("Aktif-kan lagi"), QStringLiteral("DPemasok"),
                        [] { return daftar_penabung_ta(core::db()); },
                        [](const QString& teks, bool nama) { return cari_penabung_ta(core::db(), teks, nama); },
                        [](const QString& kode) { aktifkan_penabung(core::db(), kode); },
                        [] { ledger::report::buka_excel(lembar_penabung_ta(core::db())); }},
                       parent) {}

}  // namespace savings
