// The batch filter (saring_batch.h) read from a loan batch form's panel: the
// five boxes in their fixed order, "Payroll" and the posting date.
#pragma once

#include "loans/saring_batch.h"

class QCheckBox;

namespace ui {
class PanelKriteria;
}

namespace loans {

struct KotakBatch {
    QCheckBox *produk, *sektor, *sub_sektor, *avalis, *pekerjaan, *payroll;
};

KriteriaBatch kriteria_batch(const ui::PanelKriteria& panel, const KotakBatch& kotak, const QDate& tanggal);

}  // namespace loans
