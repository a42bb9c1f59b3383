// The time-deposit reminder: at start-up, when time deposits earn their monthly
// interest today, the blinking window `RemindBerjangka` offers the posting.
#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace db {
class Connection;
}

namespace core {

// The days of the month (two digits) whose deposits are due on `hari`: its own
// day, and on the first day after a month shorter than 31 days the days that
// month lacked (31 on 1 May, 1 July, 1 October and 1 December; 29, 30 and 31
// on 1 March, in every year).
QStringList hari_jatuh_deposito(const QDate& hari);

// Active time deposits of at least 1,000,000 not matured before `hari`, whose
// interest day is due on `hari`, registered on another day.
int hitung_deposito_jatuh(db::Connection& conn, const QDate& hari);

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

inline constexpr const char* kFormPostingDeposito = "PostingHutangD";

}  // namespace core
