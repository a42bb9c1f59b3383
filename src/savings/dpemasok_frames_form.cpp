/*
 * Builds the two group boxes of the saver list, one for filtering the list and one for choosing
 * the day of the balances. Each constructor creates its controls as children of the frame, so Qt
 * destroys them with it, and keeps the pointers in public members through which the owning form
 * reaches them. The constructors connect no signals themselves.
 */
#include "savings/dpemasok_frames_form.h"

#include "ui/kontrol.h"
#include "ui/kontrol_bernama.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace savings {

FrameTampilkan::FrameTampilkan(QWidget* parent) : QGroupBox(QStringLiteral("Tampilkan"), parent) {
    setObjectName(QStringLiteral("Frame5"));
    Option7 = ui::kontrol<QRadioButton>(this, "Option7", "Semua");
    Option8 = ui::kontrol<QRadioButton>(this, "Option8", "Jenis");
    Option9 = ui::kontrol<QRadioButton>(this, "Option9", "Produk");
    Option10 = ui::kontrol<QRadioButton>(this, "Option10", "Sektor");
    Option11 = ui::kontrol<QRadioButton>(this, "Option11", "Pngg Jawab");
    // The value lists start disabled, so none can be opened until code outside the frame enables
    // it.
    const auto kotak = [this](const char* nama) {
        auto* c = ui::bernama(new QComboBox(this), QString::fromLatin1(nama));
        c->setEnabled(false);
        return c;
    };
    Combo1 = kotak("Combo1");
    Combo2 = kotak("Combo2");
    Combo3 = kotak("Combo3");
    Combo4 = kotak("Combo4");
    Combo5 = kotak("Combo5");
    Combo6 = kotak("Combo6");

    auto* grid = new QGridLayout(this);
    // Entry i goes to grid row i + 1, because row 0 holds Option7: Option9 and Combo2 at index 1
    // land in row 2. The loop bound must match the number of pairs.
    const std::pair<QWidget*, QComboBox*> baris[] = {
        {Option8, Combo1}, {Option9, Combo2}, {Option10, Combo3}, {Option11, Combo4}};
    grid->addWidget(Option7, 0, 0);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(baris[i].first, i + 1, 0);
        grid->addWidget(baris[i].second, i + 1, 1);
    }
    // The pairs end at row 4, so these two lists take rows 5 and 6, with plain labels because they
    // have no radio button.
    grid->addWidget(new QLabel(QStringLiteral("Sub Sektor"), this), 5, 0);
    grid->addWidget(Combo5, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tagihan"), this), 6, 0);
    grid->addWidget(Combo6, 6, 1);
}

FrameSaldoTanggal::FrameSaldoTanggal(QWidget* parent)
    : QGroupBox(QStringLiteral("Pilih Periode Kondisi Fiskal"), parent) {
    setObjectName(QStringLiteral("Frame3"));
    Text6 = ui::kotak_teks(this, QStringLiteral("Text6"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    Command13 = ui::tombol(this, QStringLiteral("Command13"), QStringLiteral("Cetak Daftar"));
    Command10 = ui::tombol(this, QStringLiteral("Command10"), QStringLiteral("Excel"));
    Command9 = ui::tombol(this, QStringLiteral("Command9"), QStringLiteral("Batal"));
    auto* l = new QHBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Saldo Sampai Hingga Tanggal"), this));
    l->addWidget(Text6);
    l->addWidget(DTPicker2);
    // The stretch takes up the spare width, which keeps the date at the left and the three buttons
    // at the right.
    l->addStretch();
    l->addWidget(Command13);
    l->addWidget(Command10);
    l->addWidget(Command9);
    ui::tampilkan_tanggal(DTPicker2, Text6);
}

}  // namespace savings
