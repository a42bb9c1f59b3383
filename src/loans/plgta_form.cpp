/*
 * Configures the inactive-list window for loans: bentuk() gives its shape, and the callbacks
 * handed to the base class list, search, reactivate and export. Each callback asks core::db() for
 * the connection when it runs, so the form keeps none itself and the SQL stays in the loan
 * functions it calls.
 */
#include "loans/plgta_form.h"

#include "core/database.h"
#include "loans/excel_pinjaman.h"
#include "loans/pinjaman_tidak_aktif.h"

namespace loans {

namespace {

ui::BentukDaftarCari bentuk() {
    ui::BentukDaftarCari b(QStringLiteral("PLGTA"), QStringLiteral("Peminjam Tidak Aktif"),
                           QStringLiteral("Daftar Peminjam Tidak Aktif"), {520, 460});
    b.frame(QStringLiteral("Frame1"), QStringLiteral("Data yang dicari"), ui::BentukDaftarCari::Susunan::MetodeDulu);
    // Enter searches even with an empty text: every inactive loan.
    b.enter_tanpa_teks = true;
    return b;
}

}  // namespace

PLGTA::PLGTA(QWidget* parent)
    : DaftarTidakAktif(
          bentuk(),
          {QStringLiteral("Nama Pelanggan"), QStringLiteral("Aktif-Kan"), QStringLiteral("Dpelanggan"),
           [] { return daftar_pinjaman_ta(core::db()); },
           [](const QString& teks, bool nama) { return cari_pinjaman_ta(core::db(), teks, nama); },
           [](const QString& kode) { aktifkan_pinjaman(core::db(), kode); },
           [] { ledger::report::buka_excel(lembar_pinjaman_ta(core::db())); }},
          parent) {}

}  // namespace loans
