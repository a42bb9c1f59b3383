#include "core/setup/editposting_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace core {
EditPosting::EditPosting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditPosting"));
    setWindowTitle(QStringLiteral("Edit Tanggal Terakhir Posting"));

    siapkan_posting(db());

    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Tanggal terakhir posting (kolektif)"), this);
    auto* groups = new QHBoxLayout(frame);
    QGridLayout* grid[2];
    for (int i = 0; i < 2; ++i) {
        auto* g = new QGroupBox(i == 0 ? QStringLiteral("Pinjaman") : QStringLiteral("Simpanan"), frame);
        grid[i] = new QGridLayout(g);
        groups->addWidget(g);
    }
    top->addWidget(frame);

    for (const auto& f : field_posting()) {
        const int n = f.nomor;
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Text%1").arg(n));
        e->setReadOnly(!f.ketik);
        e->setText(teks_tanggal_posting(tanggal_posting(db(), QLatin1String(f.kode))));
        auto* p = new QDateEdit(hari_ini(), this);
        p->setObjectName(QStringLiteral("DTPicker%1").arg(n));
        p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        p->setCalendarPopup(true);
        connect(p, &QDateEdit::dateChanged, e, [e](const QDate& d) { e->setText(teks_tanggal_posting(d)); });
        Text[n] = e;
        DTPicker[n] = p;
        QGridLayout* g = grid[f.pinjaman ? 0 : 1];
        const int r = g->rowCount();
        g->addWidget(new QLabel(QLatin1String(f.caption), this), r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(p, r, 2);
    }

    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    top->addLayout(buttons);

    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &EditPosting::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void EditPosting::simpan() {
    std::vector<std::pair<QString, QString>> isi;
    for (const auto& f : field_posting()) isi.emplace_back(QLatin1String(f.kode), Text[f.nomor]->text());
    try {
        simpan_tanggal_posting(db(), isi);
    } catch (const UserError& e) {
        e.tampilkan();
        return;
    }
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
}

}  // namespace core
