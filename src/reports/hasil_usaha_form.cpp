/*
 * Builds the named statement while driving a progress bar, then previews it; the result tells the
 * caller whether a statement was built.
 */
#include "reports/hasil_usaha_form.h"

#include "ledger/report/common.h"
#include "reports/hasil_usaha.h"
#include "ui/jalan_batch.h"

#include <QProgressBar>
#include <QWidget>
#include <optional>

namespace reports {

bool tampil_hasil_usaha(QWidget* form, QProgressBar* P1, const QString& laporan, const ledger::report::Parameter& p) {
    std::optional<ledger::report::Laporan> lap;
    {
        // The bar's maximum is the build's own count.
        ui::JalanBatch jalan(form, P1, 1.0);
        const auto kemajuan = jalan.kemajuan();
        ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagal4), [&](db::Connection& conn) {
            lap = buat_hasil_usaha(conn, laporan, p, kemajuan);
        });
    }
    if (!lap) return false;
    // The progress scope has closed by now, so `jalan` does not live on while the preview is
    // opened.
    ledger::report::pratinjau(std::move(*lap), form);
    return true;
}

}  // namespace reports
