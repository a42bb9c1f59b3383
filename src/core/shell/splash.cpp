/*
 * Draws one frameless window with two uses, start-up splash and about box. The hidden Label3 holds
 * the mode as text, "1" for about, and both the timer and the mouse handler ask for it. A splash
 * dismisses itself and emits selesai; an about box stays until its picture is clicked.
 */
#include "core/shell/splash.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setStyleSheet(QStringLiteral("QWidget#frmSplash { background: #0b3d62; } QLabel { color: white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);

    Image1 = new QLabel(QStringLiteral("Norvatesk"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    QFont big = Image1->font();
    big.setPointSize(28);
    big.setBold(true);
    Image1->setFont(big);
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1);

    auto* product = new QLabel(QStringLiteral("Koperasi Simpan Pinjam"), this);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);
    auto* maker = new QLabel(QStringLiteral("Velmora Tekindo"), this);
    maker->setAlignment(Qt::AlignCenter);
    layout->addWidget(maker);
    auto* version = new QLabel(QStringLiteral("Versi 1.0"), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    Label3 = new QLabel(QStringLiteral("0"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(75);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::tick);
    Timer1->start();
    resize(420, 240);
}

void frmSplash::setModeTentang(bool about) { Label3->setText(about ? QStringLiteral("1") : QStringLiteral("0")); }
bool frmSplash::modeTentang() const { return Label3->text() == QStringLiteral("1"); }

void frmSplash::tick() {
    // In about mode the timer goes on running but nothing is counted.
    if (modeTentang()) return;
    // Counted from 0, fifteen timeouts bring the counter to 15 and the sixteenth ends the splash:
    // 16 x 75 ms, or 1.2 seconds.
    if (counter_ <= 14) {
        ++counter_;
        return;
    }
    // Stopped before the signal goes out, so selesai is not emitted again by a later timeout.
    Timer1->stop();
    hide();
    emit selesai();
}

void frmSplash::mousePressEvent(QMouseEvent* e) {
    // The window is hidden, not closed, so the main window can show the same object again.
    if (modeTentang() && Image1->geometry().contains(e->position().toPoint())) hide();
    QWidget::mousePressEvent(e);
}

}  // namespace core
