/*
 * Builds one card layout form for two kinds of card, with a set of captions for each kind and the
 * rest of the design shared. The constructor only makes the widgets; the derived classes then name
 * the form and call isi, which reads the stored settings into the boxes. Simpan collects the same
 * boxes into an IsianKartu, stores it under the code fixed at construction and closes the form.
 * The column boxes have two orders, by name in T and by place on the form, and kUrutan translates
 * between them.
 */
#include "core/setup/kartu_form.h"

#include "core/database.h"
#include "core/kartu.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace core {

namespace {

// The wording that differs between the two cards. Both instances are filled by position, so a
// member moved here must be moved in both initialisers too.
struct Teks {
    const char* judul;
    const char* kolom[7];  // captions from top to bottom: fields T1, T3, T4, T5, T6, T7, T2
    const char* contoh;
    const char* metode;
    const char* baris_akhir;
    const char* jenis_kartu;
};

const Teks kSimpanan{"Setup Kartu Simpanan",
                     {"a. Spasi  \"No\"", "b. Spasi  \"Tanggal\"", "c. Spasi  \"Sandi\"", "d. Spasi  \"Debet\"",
                      "e. Spasi  \"Kredit\"", "f. Spasi  \"Saldo\"", "g. Spasi  \"ID\""},
                     "   No  Tanggal   Sandi      Debet     Kredit      Saldo  ID ",
                     "Metode Pencetakan",
                     "Baris Cetak Terakhir",
                     "kartu simpanan"};
// Position decides which box a caption belongs to: the seventh, "g. ID", goes with T2, just as in
// the savings set.
const Teks kPinjaman{"Setup Kartu Pinjaman",
                     {"a. Nomor", "b. Tanggal", "c. Keterangan", "d. Debet", "e. Kredit", "f. Sisa", "g. ID"},
                     "   No  Tanggal   Ketrngan  Debet     Kredit      Saldo  ID ",
                     "Metode pencetakan",
                     "Baris Terakhir",
                     "kartu pinjaman"};

// The order the column fields stand in on the form, as indexes of T (T1 = 0).
constexpr int kUrutan[7] = {0, 2, 3, 4, 5, 6, 1};

QLabel* teks_lipat(const QString& t, QWidget* parent) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

FormKartu::FormKartu(const QString& kode, QWidget* parent) : QWidget(parent), kode_(kode) {
    // A code other than kKartuPinjaman gets the savings wording.
    const Teks& t = kode == kKartuPinjaman ? kPinjaman : kSimpanan;
    const QString judul = QString::fromUtf8(t.judul);
    setWindowTitle(judul);

    auto* huruf = new QGroupBox(QStringLiteral("Pilihan huruf"), this);
    Combo1 = ui::bernama(new QComboBox(huruf), QStringLiteral("Combo1"));
    Combo1->setEditable(true);  // a name may be typed
    Combo1->addItems(QFontDatabase::families());
    TUH = ui::kotak_teks(huruf, QStringLiteral("TUH"));
    auto* fh = new QFormLayout(huruf);
    fh->addRow(QStringLiteral("Jenis Huruf"), Combo1);
    fh->addRow(QStringLiteral("Ukuran Huruf"), TUH);

    auto* margin = new QGroupBox(QStringLiteral("Margin"), this);
    TMA = ui::kotak_teks(margin, QStringLiteral("TMA"));
    TMB = ui::kotak_teks(margin, QStringLiteral("TMB"));
    auto* fm = new QFormLayout(margin);
    fm->addRow(teks_lipat(QStringLiteral("Tentukan batas (dalam twip) antara pinggir kertas dengan area cetak"), margin));
    fm->addRow(QStringLiteral("Atas"), TMA);
    fm->addRow(QStringLiteral("Bawah"), TMB);

    auto* kolom = new QGroupBox(QStringLiteral("Kolom pencetakan"), this);
    auto* fk = new QFormLayout(kolom);
    fk->addRow(teks_lipat(QStringLiteral("Atur dan tentukan posisi kolom pencetakan (dalam twips)"), kolom));
    auto* contoh = new QLabel(QString::fromUtf8(t.contoh), kolom);
    contoh->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    contoh->setFrameShape(QFrame::Box);
    fk->addRow(contoh);
    // The index is one below the name, so T[0] is "T1" and T[6] is "T7". All seven must exist
    // before the next loop, which picks them out of order.
    for (int n = 0; n < 7; ++n) T[size_t(n)] = ui::kotak_teks(kolom, QStringLiteral("T%1").arg(n + 1));
    // Row n pairs caption n with box kUrutan[n]: for n = 1 that is index 2, so "b." stands beside
    // T3, and for n = 6 it is index 1, so "g." stands beside T2.
    for (int n = 0; n < 7; ++n) fk->addRow(QString::fromUtf8(t.kolom[n]), T[size_t(kUrutan[n])]);

    auto* metode = new QGroupBox(QString::fromUtf8(t.metode), this);
    // Radio buttons under one parent exclude each other, so both must be children of this group
    // for one choice to clear the other.
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Preview dahulu"), metode), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Cetak Langsung"), metode), QStringLiteral("Option2"));
    auto* vm = new QVBoxLayout(metode);
    vm->addWidget(teks_lipat(QStringLiteral("Pilih \"Preview\" jika ingin ditampilkan di layar terlebih dahulu sebelum di "
                                            "cetak, atau pilih \"Cetak langsung\" jika ingin langsung di cetak di printer "
                                            "tanpa di tampilkan di layar"),
                             metode));
    vm->addWidget(Option1);
    vm->addWidget(Option2);

    auto* baris = new QGroupBox(QStringLiteral("Baris Cetak"), this);
    TBA = ui::kotak_teks(baris, QStringLiteral("TBA"));
    TBT = ui::kotak_teks(baris, QStringLiteral("TBT"));
    auto* fb = new QFormLayout(baris);
    fb->addRow(teks_lipat(QStringLiteral("Jika %1 Anda berbentuk buku, tentukan baris ke berapa posisi tengahnya agar "
                                         "tidak ikut tercetak, tapi jika kartu berbentuk lembaran maka baris tengah > "
                                         "baris terakhir")
                              .arg(QString::fromUtf8(t.jenis_kartu)),
                          baris));
    fb->addRow(QString::fromUtf8(t.baris_akhir), TBA);
    fb->addRow(QStringLiteral("Baris Tengah"), TBT);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    // The left column is read whole before the column boxes beside it.
    auto* kolom_kiri = new QWidget(this);
    auto* kiri = new QVBoxLayout(kolom_kiri);
    // The wrapper's own margins would otherwise push the left groups out of line with the column
    // group beside them.
    kiri->setContentsMargins(0, 0, 0, 0);
    kiri->addWidget(huruf);
    kiri->addWidget(margin);
    kiri->addWidget(metode);
    kiri->addWidget(baris);
    // Takes up the spare height, so the groups above stay together at the top.
    kiri->addStretch();
    auto* isi_form = new QGridLayout;
    isi_form->addWidget(kolom_kiri, 0, 0);
    isi_form->addWidget(kolom, 0, 1, Qt::AlignTop);
    isi_form->setColumnStretch(0, 1);
    isi_form->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::judul_form(this, judul));
    layout->addLayout(isi_form);
    layout->addLayout(ui::baris_tombol({Command1, Command2}));

    connect(Command1, &QPushButton::clicked, this, &FormKartu::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // The column boxes are made in the order of their names, not of their rows.
    ui::urut_tab_susunan(this);
    ui::pasang_enter_tab(this);
    resize(820, 620);
}

// The whole record is read before the first box is touched, so a failed read leaves the form as it
// was built, not half filled.
void FormKartu::isi() {
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // Only the loan card has this preparation, and it comes first so that the read below sees
        // its result.
        if (kode_ == kKartuPinjaman) siapkan_kartu_pinjaman(db());
        const IsianKartu i = baca_isian_kartu(db(), kode_);
        // Because the box is editable, a stored font name appears even when this machine does not
        // have that font; otherwise a name missing from the list would be ignored.
        Combo1->setCurrentText(i.JH);
        TUH->setText(i.UH);
        TMA->setText(i.MA);
        TMB->setText(i.mb);
        // The values follow the box names, not the rows: s[1] goes to T2, which stands last on the
        // form. simpan uses the same indexes, so kUrutan plays no part in either.
        for (size_t n = 0; n < 7; ++n) T[n]->setText(i.s[n]);
        (i.langsung ? Option2 : Option1)->setChecked(true);
        TBA->setText(i.ba);
        TBT->setText(i.bt);
    });
}

// Apart from the print method, the values are passed on as text just as they stand in the boxes,
// with no check or conversion here. A failed save leaves the form open with what was typed, so the
// user can correct it and try again.
void FormKartu::simpan() {
    IsianKartu i;
    i.kode = kode_;
    i.JH = Combo1->currentText();
    i.UH = TUH->text();
    i.MA = TMA->text();
    i.mb = TMB->text();
    for (size_t n = 0; n < 7; ++n) i.s[n] = T[n]->text();
    // One flag carries both buttons: it is true only when Option2 is checked, so having neither
    // checked counts as preview.
    i.langsung = Option2->isChecked();
    i.ba = TBA->text();
    i.bt = TBT->text();
    if (!ui::jalankan(this, QStringLiteral("Proses penyimpanan gagal!"), [&] { simpan_kartu(db(), i); })) return;
    ui::prompter().message(QStringLiteral("Data Sudah Disimpan, Restart Program Anda untuk mengetahui hasil perubahannya !"));
    close();
}

// isi can only run here, after the base constructor has created the widgets it writes into.
KonfigurasiSpasi::KonfigurasiSpasi(QWidget* parent) : FormKartu(kKartuSimpanan, parent) {
    setObjectName(QStringLiteral("KonfigurasiSpasi"));
    isi();
}

// The loan code passed here selects the kPinjaman captions and also the extra preparation step in
// isi.
KonfigurasiSpasi2::KonfigurasiSpasi2(QWidget* parent) : FormKartu(kKartuPinjaman, parent) {
    setObjectName(QStringLiteral("KonfigurasiSpasi2"));
    isi();
}

}  // namespace core
