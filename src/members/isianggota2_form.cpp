/*
 * Shows one member's stored financial summary in read-only boxes and offers to recompute, print or
 * close it. buka_data_keuangan reads the row first, then opens the window and fills it with isi.
 * The number that isi puts into Text1 is the key for all later work: update_data recomputes that
 * member and has tampil_keuangan read the row back, and cetak prints by the same number. isi and
 * tampil_keuangan share isi_saldo for the balance and obligation boxes.
 */
#include "members/isianggota2_form.h"

#include "core/database.h"
#include "core/format.h"
#include "members/anggota2.h"
#include "members/keuangan.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace members {

namespace {

enum class Warna { Hijau, Merah, Info };

// Number boxes (angka) are right-aligned and start at a formatted zero. That start value matters
// because tulis skips absent values, so such a box goes on showing zero until a row brings a
// number. Text1 and Text2 pass false and start without it.
QLineEdit* kotak(QWidget* parent, const QString& nama, Warna warna, const QString& tip, bool angka = true) {
    auto* e = ui::kotak_teks(parent, nama);
    e->setReadOnly(true);
    e->setToolTip(tip);
    // This is a copy of the palette, so the new colour reaches the box only through setPalette
    // below.
    QPalette p = e->palette();
    const QColor latar = warna == Warna::Hijau   ? QColor(0xC0, 0xFF, 0xC0)
                         : warna == Warna::Merah ? QColor(0xFF, 0xC0, 0xC0)
                                                 : p.color(QPalette::ToolTipBase);
    p.setColor(QPalette::Base, latar);
    e->setPalette(p);
    if (angka) {
        e->setAlignment(Qt::AlignRight);
        e->setText(core::format_angka(0));
    }
    return e;
}

QFrame* garis(QWidget* parent) {
    auto* g = new QFrame(parent);
    g->setFrameShape(QFrame::HLine);
    return g;
}

// A frame of rows under a bold heading; a null box stands for the rule above the next row.
QGroupBox* bingkai(QWidget* parent, const QString& judul, const std::vector<std::pair<QString, QLineEdit*>>& baris) {
    auto* f = new QGroupBox(judul, parent);
    auto* g = new QGridLayout(f);
    int r = 0;
    for (const auto& [teks, e] : baris) {
        // The pair tells three kinds of row apart: no box and no text draws the rule, no box with
        // text is a heading, and a box with text is a normal row. The rule goes into column 1, so
        // it runs above the value boxes and not the captions.
        if (!e && teks.isEmpty()) {
            g->addWidget(garis(f), r++, 1);
            continue;
        }
        auto* label = new QLabel(teks, f);
        if (!e) {
            QFont b = label->font();
            b.setBold(true);
            label->setFont(b);
            g->addWidget(label, r++, 0, 1, 2);
            continue;
        }
        // The box was created as a child of the window; here the group box that lays it out
        // becomes its parent and owner.
        e->setParent(f);
        g->addWidget(label, r, 0);
        g->addWidget(e, r++, 1);
    }
    return f;
}

// An absent value leaves the text alone and does not write zero, so a box can keep the number of
// an earlier fill.
void tulis(QLineEdit* e, const std::optional<double>& x) {
    if (x) e->setText(core::format_angka(*x));
}

}  // namespace

IsiAnggota2::IsiAnggota2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IsiAnggota2"));
    setWindowTitle(QStringLiteral("Data Keuangan Anggota"));

    Text1 = kotak(this, QStringLiteral("Text1"), Warna::Info, {}, false);
    Text2 = kotak(this, QStringLiteral("Text2"), Warna::Info, {}, false);
    Text4 = kotak(this, QStringLiteral("Text4"), Warna::Merah,
                  QStringLiteral(" Batas Kemampuan Bayar Anggota diatas setiap bulannnya "));
    const QString tip_wajib = QStringLiteral(" Saldo dari rekening simpanan yang berjenis (Wajib/Pokok) ");
    Text12 = kotak(this, QStringLiteral("Text12"), Warna::Hijau, tip_wajib);
    Text13 = kotak(this, QStringLiteral("Text13"), Warna::Hijau, tip_wajib);
    Text14 = kotak(this, QStringLiteral("Text14"), Warna::Hijau,
                   QStringLiteral(" Saldo dari rekening yang berjenis simpanan SUKARELA atau SIMPANAN BERJANGKA "));
    Text8 = kotak(this, QStringLiteral("Text8"), Warna::Hijau, QStringLiteral(" Total Simpanan "));
    Text15 = kotak(this, QStringLiteral("Text15"), Warna::Merah,
                   QStringLiteral(" Sisa Pokok semua pinjaman yang berbentuk Uang (Kode Avalis <> \"TOKO\") "));
    Text3 = kotak(this, QStringLiteral("Text3"), Warna::Merah,
                  QStringLiteral(" Sisa Pokok semua pinjaman yang berasal dari pembelian Barang  (Kode Avalis = \"TOKO\") "));
    Text9 = kotak(this, QStringLiteral("Text9"), Warna::Merah, QStringLiteral(" Total Pinjaman "));
    Text5 = kotak(this, QStringLiteral("Text5"), Warna::Merah,
                  QStringLiteral(" Kewajiban Setoran Simpanan wajib setiap Periode "));
    Text6 = kotak(this, QStringLiteral("Text6"), Warna::Merah, QStringLiteral(" Angsuran Pokok + Bunga dari Pinjaman Uang "));
    Text7 = kotak(this, QStringLiteral("Text7"), Warna::Merah,
                  QStringLiteral(" Angsuran Pokok + Bunga dari Pinjaman Barang "));
    Text10 = kotak(this, QStringLiteral("Text10"), Warna::Merah, {});
    Text25 = kotak(this, QStringLiteral("Text25"), Warna::Info,
                   QStringLiteral(" Total Kewajiban yang harus dibayar Anggota setiap bulannya "));
    Text11 = kotak(this, QStringLiteral("Text11"), Warna::Hijau, {});
    Text16 = kotak(this, QStringLiteral("Text16"), Warna::Hijau, {});
    Text17 = kotak(this, QStringLiteral("Text17"), Warna::Hijau, {});

    auto* atas = new QGridLayout;
    const std::pair<const char*, QLineEdit*> baris_atas[] = {{"No Anggota", Text1}, {"Nama", Text2}, {"Batas Kredit", Text4}};
    int r = 0;
    for (const auto& [teks, e] : baris_atas) {
        atas->addWidget(new QLabel(QString::fromLatin1(teks), this), r, 0);
        atas->addWidget(e, r++, 1);
    }

    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    // The rows land in the grid in list order: the first heading is row 0, Text12 to Text14 are
    // rows 1 to 3, the rule is row 4 and Text8 is row 5. The loan half starts at row 6 and ends
    // with Text9 at row 10.
    QGroupBox* saldo = bingkai(this, S("Saldo"),
                               {{S("Saldo Simpanan"), nullptr},
                                {S("Saldo Simp Wajib"), Text12},
                                {S("Saldo Simp Pokok"), Text13},
                                {S("Saldo Simp Lain"), Text14},
                                {{}, nullptr},
                                {S("Total Simpanan"), Text8},
                                {S("Sisa Pokok Pinjaman"), nullptr},
                                {S("Sisa Pinjaman Uang"), Text15},
                                {S("Sisa Pinjaman Brg"), Text3},
                                {{}, nullptr},
                                {S("Total Pinjaman"), Text9}});
    QGroupBox* kewajiban = bingkai(this, S("Estimasi Kewajiban Perbulan (Periode)"),
                                   {{S("Kewajiban"), nullptr},
                                    {S("Setoran Simp Wajib"), Text5},
                                    {S("Angsuran Pinj. Uang"), Text6},
                                    {S("Angsuran Pinj. Brg"), Text7},
                                    {S("Kewajiban lain-lain"), Text10},
                                    {{}, nullptr},
                                    {S("Estimasi kewajiban perbulan (periode)"), Text25}});
    QGroupBox* shu = bingkai(this, S("Estimasi SHU yang di peroleh"),
                             {{S("SHU"), nullptr},
                              {S("Dari Pinjaman"), Text11},
                              {S("Dari Simpanan (Wajib)"), Text16},
                              {{}, nullptr},
                              {S("Total SHU Diterima"), Text17}});

    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Update data"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Cetak"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Keluar"));
    auto* tombol = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command2, Command1}) tombol->addWidget(b);
    tombol->addStretch();

    auto* kanan = new QVBoxLayout;
    kanan->addWidget(kewajiban);
    kanan->addWidget(shu);
    kanan->addStretch();
    auto* tengah = new QHBoxLayout;
    auto* kiri = new QVBoxLayout;
    kiri->addWidget(saldo);
    kiri->addStretch();
    tengah->addLayout(kiri);
    tengah->addLayout(kanan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    layout->addLayout(tengah);
    layout->addLayout(tombol);

    connect(Command3, &QPushButton::clicked, this, &IsiAnggota2::update_data);
    connect(Command2, &QPushButton::clicked, this, &IsiAnggota2::cetak);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

// Holds the part that a refresh after a recompute also rewrites, so a box added here is updated by
// both isi and tampil_keuangan.
void IsiAnggota2::isi_saldo(const KeuanganAnggota& k) {
    tulis(Text12, k.simWajib);
    tulis(Text13, k.SimPokok);
    tulis(Text14, k.Simpanan);
    tulis(Text15, k.pinjaman);
    tulis(Text3, k.PinjBarang);
    tulis(Text5, k.setwajib);
    tulis(Text6, k.angspinj);
    tulis(Text7, k.angsbrg);
    tulis(Text8, k.totsimp);
    tulis(Text9, k.totpin);
    tulis(Text10, k.kewajiban_lain());
    tulis(Text25, k.kewajiban);
}

// Text1 and Text2 are set unconditionally, unlike the number boxes, so the window switches to the
// new member even when some figures are absent. Text1 must hold this row's number, since the
// buttons look the member up by it.
void IsiAnggota2::isi(const KeuanganAnggota& k) {
    Text1->setText(k.NoAng);
    Text2->setText(k.nama);
    tulis(Text4, k.BatasKredit);
    isi_saldo(k);
    tulis(Text11, k.shupin);
    tulis(Text16, k.shusim);
    tulis(Text17, k.total_shu());
}

void IsiAnggota2::tampil_keuangan() {
    std::optional<KeuanganAnggota> k;
    // The result of jalankan is not needed: after a failed read k is still empty, just as when no
    // row was found, and the check below covers both.
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { k = baca_keuangan(core::db(), Text1->text()); });
    if (k) isi_saldo(*k);  // a row deleted meanwhile leaves what the boxes show
}

// Recomputes, reports, then reads back. Nothing returned by the recompute is used here, so the
// boxes change only through tampil_keuangan; on failure the method returns before the message and
// the old figures stay.
void IsiAnggota2::update_data() {
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [this] { update_keuangan_satu_anggota(core::db(), Text1->text()); }))
        return;
    ui::prompter().message(kProsesSelesai, {});
    tampil_keuangan();
}

void IsiAnggota2::cetak() { cetak_keuangan(Text1->text()); }

void buka_data_keuangan(const QString& NoAng) {
    std::optional<KeuanganAnggota> k;
    // The read comes before open_as, so a failed read opens no window. A read that succeeds
    // without finding a row still opens it, but isi is skipped because k is empty.
    if (!ui::jalankan(nullptr, ui::kPesanTakTerduga, [&] { k = baca_keuangan(core::db(), NoAng); })) return;
    auto* f = ui::forms().open_as<IsiAnggota2>(QStringLiteral("IsiAnggota2"));
    if (f && k) f->isi(*k);
}

}  // namespace members
