/*
 * Puts questions, messages and progress around the loan maintenance functions, for a borrower list
 * that passes in its own widgets. The actions that change loans ask first, do the database work
 * inside ui::jalankan, and stop without a success message when it reports failure. The list is
 * refreshed through the caller's isi_ulang, since nothing here knows how it is filled.
 */
#include "loans/pemeliharaan_pinjaman_form.h"

#include "core/database.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "savings/dpemasok_form.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace loans {

namespace {

// The same sentence nonaktif_kolektif_pinjaman() throws on a database failure, so both read alike.
const QString kUpdateGagal = QStringLiteral("Proses update data tidak berhasil!");

}  // namespace

void hapus_pinjaman_terpilih(QWidget* daftar, const QString& kode, const std::function<void()>& isi_ulang) {
    if (kode.isEmpty()) return;
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    bool tersisa = true;
    if (!ui::jalankan(daftar, ui::kPesanTakTerduga, [&] {
            // The result is not needed: false means the row was stale, and the refill below
            // removes it from view.
            hapus_pinjaman(core::db(), kode);
            tersisa = ada_pinjaman_tersisa(core::db());
        }))
        return;
    if (!tersisa) {
        ui::prompter().message(QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
        return;
    }
    // An empty std::function would throw when called, so callers may leave the refill out.
    if (isi_ulang) isi_ulang();
}

void nonaktif_kolektif_terpilih(QWidget* daftar, QProgressBar* P1, const std::function<void()>& isi_ulang) {
    if (!ui::prompter().ask(QStringLiteral("Anda yakin akan menon-aktifkan semua pinjaman yang sisanya 0 (nol)..??"),
                            QStringLiteral("Konfirmasi Non-Aktif Kolektif"), ui::Icon::Question))
        return;
    // Nothing else of the list runs while the loans change under it.
    std::vector<QPointer<QPushButton>> dimatikan;
    // Only buttons enabled now are remembered, so one that was already disabled stays so
    // afterwards. QPointer turns null if a button is destroyed in the meantime.
    for (QPushButton* b : daftar->findChildren<QPushButton*>())
        if (b->isEnabled()) {
            b->setEnabled(false);
            dimatikan.emplace_back(b);
        }
    // One statement does the whole run: the bar only says that it runs.
    if (P1) {
        // A range of 0 to 0 puts the bar in its busy state, without a percentage.
        P1->setRange(0, 0);
        P1->show();
    }
    const bool ok = ui::jalankan(daftar, kUpdateGagal, [] { nonaktif_kolektif_pinjaman(core::db()); });
    for (const auto& b : dimatikan)
        if (b) b->setEnabled(true);
    if (P1) {
        // A real range ends the busy state before the bar is hidden.
        P1->setRange(0, 1);
        P1->setValue(1);
        P1->hide();
    }
    if (!ok) return;
    ui::prompter().message(QStringLiteral("Proses selesai!"), QStringLiteral("Pesan"));
    if (isi_ulang) isi_ulang();
}

void cek_data_double(QWidget* daftar, QLabel* Label6, QWidget* Command9, QWidget* Command12) {
    QStringList ganda;
    // After a failed read the buttons and the label stay, so the check can be repeated.
    if (!ui::jalankan(daftar, ui::kPesanTakTerduga, [&] { ganda = kode_pinjaman_ganda(core::db()); })) return;
    // A code stored three times appears twice, once for each extra row.
    for (const QString& k : ganda) {
        if (Label6) Label6->setText(k);
        ui::prompter().message(QStringLiteral(" Cek Kode : ") + k, {}, ui::Icon::None);
    }
    // Also reached when no duplicate was found.
    for (QWidget* w : {Command9, Command12, static_cast<QWidget*>(Label6)})
        if (w) w->hide();
}

// Hiding does not close the list, so its closeEvent does not run and the set-up stays unfinished
// for now. A list without a parent fails the cast and is hidden itself.
void lanjut_setup_peminjam(QWidget* daftar) {
    savings::DPemasok::buka_setup();
    // In the main window the list sits in a frame of its own: that frame goes out of sight.
    if (auto* bingkai = qobject_cast<QMdiSubWindow*>(daftar->parentWidget()))
        bingkai->hide();
    else
        daftar->hide();
}

// The outcome is ignored, so a failure here does not hold up closing the list.
void tutup_setup_peminjam(QWidget* daftar) {
    ui::jalankan(daftar, ui::kPesanTakTerduga, [] { tutup_daftar_peminjam(core::db()); });
}

}  // namespace loans
