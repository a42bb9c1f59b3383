// The printer's side of a report: the preview window, the printer's page set-up
// and printing. The pages themselves are laid out and drawn by report.cpp, the
// same for the screen, the printer and the recorder.
#include "ledger/report/report.h"

#include "core/ini.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ui/entry.h"
#include "ui/error.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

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

// A workstation without a printer, or one that keeps its prints as files,
// names a folder in "ksp.ini" (Cetak/FolderPDF): every print then goes there
// as a PDF file instead of to a printer.
QString folder_pdf() { return core::baca_ini_teks(QStringLiteral("Cetak/FolderPDF"), {}).trimmed(); }

// Every page into a new PDF file in `folder` (the documents folder when
// empty), made here and now: the printer writes by name, so it writes into a
// folder of our own and the pages then go through the file made. Returns its
// name; a file not written whole is removed.
QString cetak_ke_pdf(QPrinter& printer, Laporan& lap, const QString& folder) {
    core::FileBaru file = dokumen_baru(QStringLiteral(".pdf"), folder);
    file.tulis_lewat([&](const QString& path) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        lap.siapkan_printer(printer);
        lap.cetak(printer);
    });
    // The printer names no file that is gone.
    printer.setOutputFileName({});
    return file.path();
}

const QString& pesan_printer() {
    static const QString t =
        QStringLiteral("pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain");
    return t;
}

// "Cetak": every page to the printer the print dialog gives (or to the
// folder of PDF files), then the preview closes, its work done.
void cetak_dari_pratinjau(QPrintPreviewDialog* d, const std::shared_ptr<Laporan>& lap) {
    QPrinter* printer = d->printer();
    try {
        if (const QString folder = folder_pdf(); !folder.isEmpty()) {
            cetak_ke_pdf(*printer, *lap, folder);
        } else {
            QPrintDialog dialog(printer, d);
            if (dialog.exec() != QDialog::Accepted) return;
            lap->cetak(*printer);
        }
    } catch (const std::exception& e) {
        qWarning("print: %s", e.what());
        ui::prompter().message(pesan_printer());
        return;
    }
    d->accept();
}

// "Simpan PDF": every page to a new PDF file where the clerk keeps documents,
// opened with the desktop's viewer; without one the message says where it is.
void simpan_pdf(const std::shared_ptr<Laporan>& lap) {
    QString path;
    try {
        QPrinter pdf(QPrinter::HighResolution);
        path = cetak_ke_pdf(pdf, *lap, {});
    } catch (const std::exception& e) {
        qWarning("pdf: %s", e.what());
        ui::prompter().message(ui::kPesanTakTerduga);
        return;
    }
    if (buka_dokumen(path)) return;
    ui::prompter().message(QStringLiteral("Tidak ada program yang dapat membuka file PDF.\nFile sudah disimpan di:\n%1")
                               .arg(QDir::toNativeSeparators(path)),
                           QStringLiteral("Pesan"));
}

// Until a new preview has the focus, what the clerk types still reaches the
// window that opened it (the window manager activates the preview in its own
// time): an Escape meant for the preview closed the run window under it (its
// "Keluar"), the preview going with it, and an Alt letter pressed that
// window's button. Until then the keys of that window go to the preview, its
// Alt letters and Ctrl+P press the preview's buttons, and the preview is
// asked forward again. The focus reaching the preview ends it, as does a
// click in another window (the clerk's own choice) or the preview closing.
class KunciKePratinjau final : public QObject {
public:
    KunciKePratinjau(QPrintPreviewDialog* d, QWidget* jendela_asal, std::function<void()> cetak)
        : QObject(d), d_(d), asal_(jendela_asal), cetak_(std::move(cetak)) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* kini) {
            if (kini && kini->window() == d_) selesai();
        });
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
            if (auto* w = qobject_cast<QWidget*>(obj); w && w->window() != d_) selesai();
            return false;
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
            break;
        default:
            return false;
        }
        QWidget* w = widget_dari(obj);
        if (!w || !asal_ || w->window() != asal_ || !d_ || !d_->isVisible()) return false;
        const QPointer<QPrintPreviewDialog> d(d_);
        d->activateWindow();
        QWidget* ke = d->focusWidget() ? d->focusWidget() : d.data();
        // Active already, the focus left behind: it goes to the preview now.
        if (QApplication::activeWindow() == d) ke->setFocus(Qt::ActiveWindowFocusReason);
        if (ev->type() == QEvent::Shortcut) {
            tekan(static_cast<QShortcutEvent*>(ev)->key());
        } else if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (ev->type() == QEvent::KeyRelease || !tekan(QKeySequence(k->keyCombination()))) {
                QKeyEvent salinan(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
                if (d) QCoreApplication::sendEvent(d->focusWidget() ? d->focusWidget() : d.data(), &salinan);
            }
        }
        // A shortcut check left unanswered lets the key come as a key, here
        // again; the window's own shortcut never fires.
        return true;
    }

private:
    // The widget a key or a shortcut is for (a shortcut or an action: its owner).
    static QWidget* widget_dari(QObject* obj) {
        if (auto* w = qobject_cast<QWidget*>(obj)) return w;
        return obj ? qobject_cast<QWidget*>(obj->parent()) : nullptr;
    }
    // Ctrl+P or a button's Alt letter pressed on the preview; false for any other key.
    bool tekan(const QKeySequence& k) {
        if (k == QKeySequence(QKeySequence::Print)) {
            cetak_();
            return true;
        }
        for (QPushButton* b : d_->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == k) {
                b->animateClick();
                return true;
            }
        return false;
    }
    void selesai() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QPrintPreviewDialog> d_;
    QPointer<QWidget> asal_;
    std::function<void()> cetak_;
};

// The preview's own keys, under its pages: "Cetak" (also Ctrl+P), "Simpan
// PDF" and "Keluar" (also Escape), reached with Tab and their Alt letters;
// Enter presses the one in focus. The toolbar's buttons take no focus.
// Returns what "Cetak" does.
std::function<void()> pasang_tombol(QPrintPreviewDialog* d, const std::shared_ptr<Laporan>& lap) {
    auto* cetak = new QPushButton(QStringLiteral("&Cetak"), d);
    cetak->setObjectName(QStringLiteral("cmdcetak"));
    auto* pdf = new QPushButton(QStringLiteral("Simpan &PDF"), d);
    pdf->setObjectName(QStringLiteral("cmdpdf"));
    auto* keluar = new QPushButton(QStringLiteral("&Keluar"), d);
    keluar->setObjectName(QStringLiteral("cmdkeluar"));
    auto* baris = new QHBoxLayout;
    baris->setContentsMargins(8, 4, 8, 8);
    baris->addStretch(1);
    for (QPushButton* b : {cetak, pdf, keluar}) {
        // Not the dialog's default: Enter in the zoom or page box prints nothing.
        b->setAutoDefault(false);
        baris->addWidget(b);
    }
    if (auto* susun = qobject_cast<QBoxLayout*>(d->layout())) susun->addLayout(baris);
    ui::pasang_enter_tombol(d);
    const QPointer<QPrintPreviewDialog> dialog(d);
    const auto cetak_ini = [dialog, lap] {
        if (dialog) cetak_dari_pratinjau(dialog, lap);
    };
    QObject::connect(cetak, &QPushButton::clicked, d, cetak_ini);
    auto* ctrl_p = new QShortcut(QKeySequence::Print, d);
    QObject::connect(ctrl_p, &QShortcut::activated, d, cetak_ini);
    QObject::connect(pdf, &QPushButton::clicked, d, [lap] { simpan_pdf(lap); });
    QObject::connect(keluar, &QPushButton::clicked, d, &QDialog::reject);
    return cetak_ini;
}

}  // namespace

QPrintPreviewDialog* Laporan::pratinjau(std::shared_ptr<Laporan> lap, QWidget* parent) {
    // A failing layout fails here, before a window shows; a report whose rows
    // are read as it goes shows its first page before the rest are read.
    lap->susun_sampai(1);
    // Where the clerk was: the keys go back there when the preview closes,
    // whatever window the window manager or the document area brings forward.
    // A form that made its controls still while it worked has lost the focus
    // to another window: then the form itself, its control in use.
    QPointer<QWidget> asal = QApplication::focusWidget();
    if (parent && (!asal || !(asal == parent || parent->isAncestorOf(asal)))) asal = parent;
    auto* d = new QPrintPreviewDialog(parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::NonModal);
    d->setWindowTitle(lap->layout_.caption);
    lap->siapkan_printer(*d->printer());
    const std::function<void()> cetak = pasang_tombol(d, lap);
    QObject::connect(d, &QDialog::finished, d, [asal] {
        if (asal) ui::kembalikan_fokus(asal);
    });
    if (QWidget* jendela = parent ? parent->window() : (asal ? asal->window() : nullptr))
        new KunciKePratinjau(d, jendela, cetak);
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
    // Asked for, not left to the window manager's rules for new windows.
    d->activateWindow();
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
    QPrinter printer(QPrinter::HighResolution);
    if (const QString folder = folder_pdf(); !folder.isEmpty()) {
        cetak_ke_pdf(printer, *this, folder);
        return;
    }
    if (QPrinterInfo::defaultPrinter().isNull()) throw std::runtime_error("no default printer");
    siapkan_printer(printer);
    cetak(printer);
}

QPrintPreviewDialog* pratinjau(Laporan lap, QWidget* parent) {
    return Laporan::pratinjau(std::make_shared<Laporan>(std::move(lap)), parent);
}

}  // namespace ledger::report
