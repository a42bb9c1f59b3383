/*
 * Asks the database how many deposits fall due today and opens a small window with that number
 * when there are some. The window then lives off its timer, which flips the headline between shown
 * and hidden. Whether the posting button is offered depends on the session, so segarkan works it
 * out on construction and can be called again when the rights change.
 */
#include "core/shell/pengingat_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/menumap.h"
#include "core/session.h"
#include "ui/forms.h"
#include "ui/kontrol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

void pengingat_deposito() {
    const int n = deposito_jatuh(db(), hari_ini());
    if (n <= 0) return;
    // The constructor leaves the headline without text, so the count is filled in here; if the
    // registry gives no window, nothing more happens.
    if (auto* w = ui::forms().open_as<RemindBerjangka>(QStringLiteral("RemindBerjangka"))) w->setJumlah(n);
}

RemindBerjangka::RemindBerjangka(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RemindBerjangka"));
    setWindowTitle(QStringLiteral("Reminder Berjangka"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: #b00000;"));
    Label2 = new QLabel(QStringLiteral("Abaikan Jika Sudah Melakukan Posting"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Posting bunga"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each timeout flips the headline once, so a full blink takes 2 x 100 ms, about five a second.
    Timer1->setInterval(100);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(ui::baris_tombol({Command1, Command5}));

    // Must follow the creation of Command1, whose visibility it sets.
    segarkan();

    connect(Timer1, &QTimer::timeout, this, &RemindBerjangka::tick);
    connect(Command1, &QPushButton::clicked, this, [this] {
        ui::forms().open(QLatin1String(kFormPostingDeposito));
        close();
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        close();
    });
    Timer1->start();
}

void RemindBerjangka::setJumlah(int n) {
    Label1->setText(QStringLiteral(" Ada ") + QString::number(n) + QStringLiteral(" deposan yang harus diposting hari ini "));
}

void RemindBerjangka::segarkan() {
    const QString form = QLatin1String(kFormPostingDeposito);
    Command1->setVisible(ui::forms().has(form) && boleh_buka(sesi(), form));
}

// isHidden() reports the label's own flag, so the blinking keeps its rhythm even while the window
// itself is not on screen.
void RemindBerjangka::tick() { Label1->setHidden(!Label1->isHidden()); }

}  // namespace core
