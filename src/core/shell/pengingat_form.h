// The time-deposit reminder: at start-up, when time deposits earn their monthly
// interest today, the blinking window `RemindBerjangka` offers the posting.
#pragma once

#include "core/pengingat.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace core {

// Counts the deposits due today and shows the reminder when there are any.
void pengingat_deposito();

class RemindBerjangka : public QWidget {
    Q_OBJECT
public:
    explicit RemindBerjangka(QWidget* parent = nullptr);

    void setJumlah(int n);
    // "Posting bunga" shows once the posting form exists and the user may open it.
    void segarkan();
    void tick();  // one blink (public so tests can drive it)

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;  // "Posting bunga"
    QPushButton* Command5;  // "Keluar"
    QTimer* Timer1;
};

}  // namespace core
