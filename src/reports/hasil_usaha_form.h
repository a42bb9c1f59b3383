// The profit-and-loss statements as the statement forms show them: the bar
// `P1` moves as the rows are written, the preview opens beside the form.
#pragma once

#include "ledger/report/registry.h"
#include "ui/kelas_widget.h"

class QWidget;

namespace reports {

// Builds the statement `laporan` (hasil_usaha.h) and previews it. A period
// the form cannot read says so; any other failure shows " Preview gagal,
// Kode : Temporary Report ", no preview, and leaves the scratch rows as they
// were. False on either.
bool tampil_hasil_usaha(QWidget* form, QProgressBar* P1, const QString& laporan, const ledger::report::Parameter& p);

}  // namespace reports
