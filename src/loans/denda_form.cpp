/*
 * Shows a window that works out the penalty on a late instalment of a flat loan. isi loads one
 * loan and sets both inputs and the result back to 0; hitung then reads the boxes as text, hands
 * them to hitung_denda and writes back the figure it returns. The text boxes are the only state
 * between the two, so a result stands until the next isi or the next successful hitung, even while
 * the inputs are being changed.
 */
#include "loans/denda_form.h"

#include "core/format.h"
#include "loans/kartu_pinjaman_meja.h"
#include "ui/entry.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace loans {

QString pesan_denda_tanpa_peminjam() { return QStringLiteral("       Pilih Nama Peminjam !"); }
QString pesan_denda_bukan_flat() { return QStringLiteral(" Jenis Pinjaman Bukan FLAT !"); }
QString pesan_denda_bukan_angka() { return QStringLiteral("Angsuran, Denda % dan Tunggakan harus berupa angka !"); }

denda::denda(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("denda"));
    setWindowTitle(QStringLiteral("Denda"));
    auto* frame = new QGroupBox(QStringLiteral("Denda Pinjaman Jenis Flat"), this);
    Text1 = ui::kotak_baca(frame, "Text1");
    Text2 = ui::kotak_baca(frame, "Text2");
    Text3 = ui::kotak_baca(frame, "Text3");
    Text4 = ui::kotak_baca(frame, "Text4");
    Text5 = ui::kotak_teks(frame, "Text5");
    Text6 = ui::kotak_teks(frame, "Text6");
    Text8 = ui::kotak_baca(frame, "Text8");
    for (QLineEdit* e : {Text4, Text5, Text6, Text8}) e->setAlignment(Qt::AlignRight);
    Command2 = ui::tombol(this, "Command2", QStringLiteral("Hitung"));
    Command1 = ui::tombol(this, "Command1", QStringLiteral("Keluar"));
    // The row layout is made without a parent; addRow below takes it into the form layout, which
    // owns it from then on.
    const auto dengan = [frame](QLineEdit* e, const QString& akhir) {
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(new QLabel(akhir, frame));
        return h;
    };
    auto* f = new QFormLayout(frame);
    f->addRow(QStringLiteral("Kode"), Text1);
    f->addRow(QStringLiteral("Peminjam"), Text2);
    f->addRow(QStringLiteral("Tgl Realisasi"), Text3);
    f->addRow(QStringLiteral("Angsuran"), Text4);
    f->addRow(QStringLiteral("Denda %"), dengan(Text5, QStringLiteral("%")));
    f->addRow(QStringLiteral("Tunggakan"), dengan(Text6, QStringLiteral("Hari")));
    // By this formula an instalment of 300000 at 2 % and 15 days comes to 300000 x 0.02 x 15 / 30
    // = 3000.
    f->addRow(new QLabel(QStringLiteral("(Jml. Angsuran X Presentase Denda X Jml. Hari Tunggakan) / 30"), frame));
    f->addRow(QStringLiteral("Denda Rp."), Text8);
    // Within the constructor this local hides the method isi.
    auto* isi = new QVBoxLayout(this);
    isi->addWidget(frame);
    isi->addLayout(ui::baris_tombol({Command2, Command1}));
    ui::tandai_aksi_enter(Text6);
    ui::pasang_enter_tab(this);
    // Enter in the last input moves to the button instead of calculating at once. setFocus is
    // overloaded, and qOverload<>() picks the form without a focus reason.
    connect(Text6, &QLineEdit::returnPressed, Command2, qOverload<>(&QWidget::setFocus));
    connect(Command2, &QPushButton::clicked, this, &denda::hitung);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    Text8->setText(core::format_angka(0));
}

void denda::isi(const QString& kode, const QString& nama, const QDate& realisasi, const QString& angsuran) {
    Text1->setText(kode);
    Text2->setText(nama);
    // An invalid date leaves the box empty.
    Text3->setText(realisasi.isValid() ? ui::tanggal_tampil(realisasi) : QString());
    Text4->setText(angsuran);
    Text5->setText(QStringLiteral("0"));
    Text6->setText(QStringLiteral("0"));
    Text8->setText(core::format_angka(0));
    Text5->setFocus();
    // With the 0 selected, the first key typed replaces it.
    Text5->selectAll();
}

void denda::hitung() {
    // The instalment is read back as the very text isi was given, so callers must pass it in a
    // form hitung_denda can read.
    const auto d = hitung_denda(Text4->text(), Text5->text(), Text6->text());
    if (!d) {
        // The last penalty stays as it was.
        ui::prompter().message(pesan_denda_bukan_angka(), {});
        Text5->setFocus();
        return;
    }
    Text8->setText(core::format_angka(*d));
}

}  // namespace loans
