// frmSplash: the picture window shown on top at start-up for 16 ticks of the
// 75 ms timer, and again as the "about" window from "Info &Versi".
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace core {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Start-up mode ("0") or about mode ("1").
    void setModeTentang(bool about);
    bool modeTentang() const;
    int hitungan() const { return counter_; }

    // One timer tick (public so tests can drive it without waiting).
    void tick();

    QLabel* Label3;
    QTimer* Timer1;
    QLabel* Image1;

signals:
    // The 16th tick in start-up mode: the login window should come forward.
    void selesai();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int counter_ = 0;
};

}  // namespace core
