/*
 * Copies the ticked filter boxes, the payroll tick and the posting date of a batch form into the
 * criteria that saring_batch turns into a selection; nothing is queried here.
 */
#include "loans/saring_batch_form.h"

#include "ui/panel_kriteria.h"

#include <QCheckBox>

namespace loans {

KriteriaBatch kriteria_batch(const ui::PanelKriteria& panel, const KotakBatch& kotak, const QDate& tanggal) {
    KriteriaBatch k;
    k.produk = panel.nilai(kotak.produk);
    k.sektor = panel.nilai(kotak.sektor);
    k.sub_sektor = panel.nilai(kotak.sub_sektor);
    k.avalis = panel.nilai(kotak.avalis);
    k.pekerjaan = panel.nilai(kotak.pekerjaan);
    k.payroll = kotak.payroll->isChecked();
    k.tanggal = tanggal;
    return k;
}

}  // namespace loans
