/*
 * Builds a two-group form with one row per posting date, a text box beside a date picker, and
 * writes the texts back to the database as one list. The table from field_posting() drives
 * construction, loading and saving alike, so a field's number ties its widgets to its caption and
 * stored code. Picking a date only rewrites the text next to it; the text, not the picker, is what
 * gets saved.
 */
#include "core/setup/editposting_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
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
        // The number indexes Text and DTPicker, which have 15 slots each, so one above 14 would
        // write past their end.
        const int n = f.nomor;
        QLineEdit* e = ui::kotak_teks(this, QStringLiteral("Text%1").arg(n));
        e->setReadOnly(!f.ketik);
        QDateEdit* p = ui::kotak_tanggal(this, QStringLiteral("DTPicker%1").arg(n));
        p->setDate(hari_ini());
        // Connected after setDate, so presetting today's date does not write into the text box.
        // The link runs one way: loading or typing a text does not move the picker.
        connect(p, &QDateEdit::dateChanged, e, [e](const QDate& d) { e->setText(teks_tanggal_posting(d)); });
        Text[n] = e;
        DTPicker[n] = p;
        QGridLayout* g = grid[f.pinjaman ? 0 : 1];
        const int r = g->rowCount();
        g->addWidget(new QLabel(QLatin1String(f.caption), this), r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(p, r, 2);
    }

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    top->addLayout(ui::baris_tombol({Command1, Command2}));

    // Dates not read must not be saved as empty over the stored ones.
    const bool terbaca = ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        siapkan_posting(db());
        for (const auto& f : field_posting())
            Text[f.nomor]->setText(teks_tanggal_posting(tanggal_posting(db(), QLatin1String(f.kode))));
    });
    Command1->setEnabled(terbaca);

    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &EditPosting::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

// Read-only fields are collected too, in table order, and go over in a single call. The form stays
// open after success and failure alike.
void EditPosting::simpan() {
    std::vector<std::pair<QString, QString>> isi;
    for (const auto& f : field_posting()) isi.emplace_back(QLatin1String(f.kode), Text[f.nomor]->text());
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { simpan_tanggal_posting(db(), isi); })) return;
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
}

}  // namespace core
