// The printer's side of a report: the preview window, the printer's page set-up
// and printing. The pages themselves are laid out and drawn by report.cpp, the
// same for the screen, the printer and the recorder.
#include "ledger/report/report.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

namespace ledger::report {

void Laporan::siapkan_printer(QPrinter& printer) const {
    const bool landscape = layout_.lebar_kertas > layout_.tinggi_kertas;
    const QSizeF portrait = landscape ? QSizeF(layout_.tinggi_kertas, layout_.lebar_kertas) / 20.0
                                      : QSizeF(layout_.lebar_kertas, layout_.tinggi_kertas) / 20.0;
    printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(layout_.caption);
}

void Laporan::cetak(QPrinter& printer) {
    const int n = jumlah_halaman();
    QPainter p;
    if (!p.begin(&printer)) throw std::runtime_error("the printer cannot start");
    const double skala = printer.resolution() / 1440.0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !printer.newPage()) throw std::runtime_error("the printer refused a page");
        p.save();
        p.scale(skala, skala);
        gambar(p, i);
        p.restore();
    }
    p.end();
}

QPrintPreviewDialog* Laporan::pratinjau(std::shared_ptr<Laporan> lap, QWidget* parent) {
    lap->halaman();  // a failing layout fails here, before a window shows
    auto* d = new QPrintPreviewDialog(parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::NonModal);
    d->setWindowTitle(lap->layout_.caption);
    lap->siapkan_printer(*d->printer());
    QObject::connect(d, &QPrintPreviewDialog::paintRequested, d, [lap](QPrinter* printer) {
        try {
            lap->cetak(*printer);
        } catch (const std::exception&) {
            // An unusable printer leaves the preview empty; the dialog says nothing more.
        }
    });
    d->show();
    return d;
}

namespace {
PencetakLangsung& pencetak_langsung() {
    static PencetakLangsung p;
    return p;
}
}  // namespace

PencetakLangsung set_pencetak_langsung(PencetakLangsung p) {
    std::swap(p, pencetak_langsung());
    return p;
}

void Laporan::cetak_langsung() {
    if (pencetak_langsung()) {
        pencetak_langsung()(*this);
        return;
    }
    if (QPrinterInfo::defaultPrinter().isNull()) throw std::runtime_error("no default printer");
    QPrinter printer(QPrinter::HighResolution);
    siapkan_printer(printer);
    cetak(printer);
}

QPrintPreviewDialog* pratinjau(Laporan lap, QWidget* parent) {
    return Laporan::pratinjau(std::make_shared<Laporan>(std::move(lap)), parent);
}

}  // namespace ledger::report
