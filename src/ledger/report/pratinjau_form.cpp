// The printer's side of a report: the preview window, the printer's page set-up
// and printing. The pages themselves are laid out and drawn by report.cpp, the
// same for the screen, the printer and the recorder.
#include "ledger/report/report.h"

#include "ledger/report/common.h"
#include "ui/prompter.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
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

void Laporan::cetak(QPrinter& printer, bool yang_siap) {
    const int n = yang_siap ? halaman_siap() : jumlah_halaman();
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

namespace {

// The reading of the rest goes on between the window's events in slices of
// this many milliseconds, so the preview answers while it runs.
constexpr int kIrisanMs = 30;
constexpr int kBlok = 512;
// The preview is drawn again each time the whole pages have doubled, up to
// this many; beyond, once at the end: each drawing draws every page again.
constexpr int kGambarUlangSampai = 512;

// At the page's width the preview keeps its view where the whole-page view
// had it, low on the page: a strip or a slip printed near the top showed an
// empty page. The view goes to the top of the page it shows.
void ke_atas_halaman(QPrintPreviewWidget* w) {
    if (w->zoomMode() != QPrintPreviewWidget::FitToWidth) return;
    auto* v = w->findChild<QGraphicsView*>();
    if (!v || !v->scene()) return;
    QList<QGraphicsItem*> halaman;
    for (QGraphicsItem* i : v->scene()->items())
        if (!i->parentItem()) halaman << i;
    std::sort(halaman.begin(), halaman.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
    });
    const int ke = w->currentPage() - 1;
    if (ke < 0 || ke >= halaman.size()) return;
    QScrollBar* gulir = v->verticalScrollBar();
    gulir->setValue(gulir->value() + v->mapFromScene(halaman[ke]->sceneBoundingRect().topLeft()).y());
}

}  // namespace

QPrintPreviewDialog* Laporan::pratinjau(std::shared_ptr<Laporan> lap, QWidget* parent) {
    // A failing layout fails here, before a window shows; a report whose rows
    // are read as it goes shows its first page before the rest are read.
    lap->susun_sampai(1);
    auto* d = new QPrintPreviewDialog(parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::NonModal);
    d->setWindowTitle(lap->layout_.caption);
    lap->siapkan_printer(*d->printer());
    // The window draws its preview on show and when told to below; any other
    // drawing (a print, a new page set-up) needs every page.
    auto pratinjau = std::make_shared<bool>(true);
    QObject::connect(d, &QPrintPreviewDialog::paintRequested, d, [lap, pratinjau](QPrinter* printer) {
        try {
            lap->cetak(*printer, *pratinjau);
        } catch (const std::exception&) {
            // An unusable printer leaves the preview empty; the dialog says
            // nothing more. Rows that fail to read are said by the reader below.
        }
    });
    if (auto* w = d->findChild<QPrintPreviewWidget*>())
        QObject::connect(w, &QPrintPreviewWidget::previewChanged, d, [w] { ke_atas_halaman(w); });
    d->show();
    *pratinjau = false;
    if (lap->selesai()) return d;

    const QString gagal = teks_gagal_berjalan();
    auto* pembaca = new QTimer(d);
    auto digambar = std::make_shared<int>(lap->halaman_siap());
    QObject::connect(pembaca, &QTimer::timeout, d, [d, lap, pratinjau, pembaca, digambar, gagal] {
        try {
            QElapsedTimer jam;
            jam.start();
            // A print may have read the rest, or failed at it, since the last slice.
            bool akhir = lap->lanjutkan(kBlok);
            while (!akhir && jam.elapsed() < kIrisanMs) akhir = lap->lanjutkan(kBlok);
            const int siap = lap->halaman_siap();
            if (akhir || (siap >= 2 * *digambar && siap <= kGambarUlangSampai)) {
                if (akhir) pembaca->stop();
                *digambar = siap;
                *pratinjau = true;
                if (auto* w = d->findChild<QPrintPreviewWidget*>()) w->updatePreview();
                *pratinjau = false;
            }
        } catch (const std::exception&) {
            // Half a report is no report.
            pembaca->stop();
            d->close();
            ui::prompter().message(gagal);
        }
    });
    pembaca->start(0);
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
