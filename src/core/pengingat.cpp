#include "core/pengingat.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/menumap.h"
#include "core/session.h"
#include "ui/forms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

namespace {
constexpr double kPokokMinimum = 1000000;
}

QStringList hari_jatuh_deposito(const QDate& hari) {
    QStringList days{QStringLiteral("%1").arg(hari.day(), 2, 10, QLatin1Char('0'))};
    if (hari.day() == 1) {
        switch (hari.month()) {
        case 5:
        case 7:
        case 10:
        case 12: days << QStringLiteral("31"); break;
        case 3: days << QStringLiteral("29") << QStringLiteral("30") << QStringLiteral("31"); break;
        default: break;
        }
    }
    return days;
}

int hitung_deposito_jatuh(db::Connection& conn, const QDate& hari) {
    const QString today = hari.toString(Qt::ISODate);
    QStringList days = hari_jatuh_deposito(hari);
    // One statement for every date: the list is padded with its own first day.
    while (days.size() < 4) days << days.front();
    const QVariant n = conn.scalar(
        QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE jenis = 'd' AND status2 = 'a' AND batas_kredit >= ? "
                       "AND jatuh_tempo >= ? AND tgl_registrasi <> ? AND SUBSTR(tgl_registrasi, 9, 2) IN (?, ?, ?, ?)"),
        {kPokokMinimum, today, today, days[0], days[1], days[2], days[3]});
    return n.toInt();
}

void pengingat_deposito() {
    const int n = hitung_deposito_jatuh(db(), hari_ini());
    if (n <= 0) return;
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
    Command1 = new QPushButton(QStringLiteral("Posting bunga"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command5 = new QPushButton(QStringLiteral("Keluar"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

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

void RemindBerjangka::tick() { Label1->setHidden(!Label1->isHidden()); }

}  // namespace core
