#include "ledger/valid_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "ledger/hjurnal_bantu.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/valid.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/tanggal.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

using bantu::bernama;

}  // namespace

valid::valid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("valid"));
    setWindowTitle(QStringLiteral("Rekonsiliasi Perkiraan"));
    auto* judul = new QLabel(QStringLiteral("Rekonsiliasi"), this);
    QFont f = judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    judul->setFont(f);

    Label1 = bernama(new QLabel(QStringLiteral("Nomor Perkiraan"), this), "Label1");
    txtkode = bernama(new QLineEdit(this), "txtkode");
    txtnama = bernama(new QLineEdit(this), "txtnama");
    txtnama->setReadOnly(true);
    Command1 = bernama(new QToolButton(this), "Command1");
    Command1->setArrowType(Qt::DownArrow);
    Label2 = bernama(new QLabel(QStringLiteral("Dari Tanggal"), this), "Label2");
    Text1 = bernama(new QLineEdit(this), "Text1");
    DTPicker2 = bernama(new QDateEdit(this), "DTPicker2");
    Label7 = bernama(new QLabel(QStringLiteral("Sampai Tanggal"), this), "Label7");
    Text7 = bernama(new QLineEdit(this), "Text7");
    DTPicker1 = bernama(new QDateEdit(this), "DTPicker1");
    for (auto* d : {DTPicker1, DTPicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(core::hari_ini());
    }
    for (auto* t : {Text1, Text7}) t->setReadOnly(true);
    Text1->setText(ui::tanggal_tampil(DTPicker2->date()));
    Text7->setText(ui::tanggal_tampil(DTPicker1->date()));

    Label5 = bernama(new QLabel(QStringLiteral("Daftar Transaksi"), this), "Label5");
    ListView1 = bernama(new QTreeWidget(this), "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Tanggal"), QStringLiteral("No. Transaksi"), QStringLiteral("Referensi"),
                                QStringLiteral("Keterangan"), QStringLiteral("Debet"), QStringLiteral("Kredit")});
    ListView1->header()->setSectionsClickable(true);
    cmdsimpan = bernama(new QPushButton(QStringLiteral("Valid"), this), "cmdsimpan");
    Command2 = bernama(new QPushButton(QStringLiteral("Keluar"), this), "Command2");

    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(txtkode, 0, 1);
    g->addWidget(Command1, 0, 2);
    g->addWidget(txtnama, 0, 3, 1, 3);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(DTPicker2, 1, 2);
    g->addWidget(Label7, 1, 3);
    g->addWidget(Text7, 1, 4);
    g->addWidget(DTPicker1, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsimpan);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addLayout(g);
    layout->addWidget(Label5);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    ui::pasang_enter_tab(this);
    connect(txtkode, &QLineEdit::textChanged, this, &valid::isi_data);
    ui::tampilkan_tanggal(DTPicker2, Text1);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &valid::isi_data);
    ui::tampilkan_tanggal(DTPicker1, Text7);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &valid::isi_data);
    connect(Command1, &QToolButton::clicked, this, &valid::pilihAkun);
    connect(cmdsimpan, &QPushButton::clicked, this, &valid::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A click on a column sorts by its text; a second click on the same column reverses.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        sortUrut_ = (sortKolom_ == c && sortUrut_ == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
        sortKolom_ = c;
        ListView1->sortItems(c, sortUrut_);
    });
    resize(760, 480);
}

void valid::isi_data() {
    ListView1->clear();
    sortKolom_ = -1;
    const QString kode = txtkode->text().trimmed();
    if (kode.isEmpty()) return;
    std::vector<BarisValid> baris;
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [&] { baris = baris_belum_valid(core::db(), kode, DTPicker2->date(), DTPicker1->date()); }))
        return;
    for (const BarisValid& b : baris) {
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, ui::tanggal_tampil(b.tanggal));
        item->setText(1, b.nomor);
        item->setText(2, b.no_ref);
        item->setText(3, b.keterangan);
        item->setText(4, core::format_angka(b.debet));
        item->setText(5, core::format_angka(b.kredit));
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, Qt::UserRole, b.id);
    }
}

void valid::pilihAkun() {
    Dperkiraan_sok::buka([this](const Akun& a) {
        txtnama->setText(a.deskripsi);
        txtkode->setText(a.perkiraan);
    });
}

void valid::simpan() {
    std::vector<qint64> ids;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) ids.push_back(item->data(0, Qt::UserRole).toLongLong());
    }
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { tandai_valid(core::db(), txtkode->text(), ids); })) return;
    isi_data();
}

}  // namespace ledger
