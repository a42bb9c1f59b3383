/*
 * Runs the Excel export for the borrower list and shows its progress. The category is read first;
 * then the two buttons are disabled and the sheet is built under ui::jalankan while the bar and
 * label follow the callback. The buttons come on again after the workbook has been handed over for
 * opening.
 */
#include "loans/excel_pinjaman_form.h"

#include "core/database.h"
#include "loans/dpelanggan_form.h"
#include "loans/excel_pinjaman.h"
#include "loans/periode_form.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace loans {

void ekspor_excel(Dpelanggan& d, const std::optional<QDate>& tanggal) {
    const QString& gagal = ui::kPesanTakTerduga;
    d.set_per_periode(tanggal ? 'Y' : 'N');
    const std::optional<db::Seleksi> s = saring_kategori(d.kategori());
    if (!s) {
        // Nothing ticked while "Semua" is off is no category to export.
        ui::prompter().message(gagal, {}, ui::Icon::Critical);
        return;
    }
    QPushButton* tombol[] = {d.btnexcel, d.Frame3->Command14};
    for (QPushButton* b : tombol) b->setEnabled(false);
    // The maintenance tools may have the label shown already.
    const bool label_tampak = d.Label6->isVisible();
    d.P1->setValue(0);
    d.P1->show();
    d.Label6->show();
    ledger::report::LembarExcel l;
    // A failed build gives false, and the lines below still restore the form.
    const bool ok = ui::jalankan(&d, gagal, [&] {
        l = lembar_pinjaman(core::db(), *s, tanggal, [&d](int posisi, int jumlah, const QString& kode) {
            d.P1->setMaximum(jumlah);
            d.P1->setValue(posisi);
            d.Label6->setText(kode);
            // Lets the bar and label repaint during the walk, while clicks and keys wait.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    d.P1->hide();
    d.Label6->setVisible(label_tampak);
    if (ok) ledger::report::buka_excel(l);
    for (QPushButton* b : tombol) b->setEnabled(true);
}

}  // namespace loans
