/*
 * Enters a new member or edits a stored one in a single form that has two modes. isi_baru and edit
 * both empty the form with clear() and then switch the widgets with mode_baru or mode_edit; edit
 * also fills the fields with isi and the loan history with update_riwayat. On the way back isian()
 * gathers the widgets into one IsianAnggota, which simpan adds and update changes, both inside
 * ui::jalankan. The window title doubles as the mode flag, and the member list is refreshed after
 * a successful save.
 */
#include "members/isianggota_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "members/isianggota2_form.h"
#include "members/kartu.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace members {

namespace {

const QString kCaptionBaru = QStringLiteral("Isi Data Anggota");
const QString kCaptionEdit = QStringLiteral("Edit Data Anggota");


// Calls the list's isi_data by name, so this form needs no knowledge of the list's class; isi_data
// must therefore stay invokable under that name. The direct connection runs it before this
// function returns. When the list is not open nothing happens.
void segarkan_daftar() {
    if (QWidget* f = ui::forms().existing(QStringLiteral("DAnggota")))
        QMetaObject::invokeMethod(f, "isi_data", Qt::DirectConnection);
}

}  // namespace

IsiAnggota::IsiAnggota(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IsiAnggota"));
    setWindowTitle(kCaptionBaru);

    // Data Identitas
    auto* identitas = new QGroupBox(QStringLiteral("Data Identitas"), this);
    Text1 = ui::kotak_teks(identitas, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(identitas, QStringLiteral("Text2"));
    DTPicker1 = ui::kotak_tanggal(identitas, QStringLiteral("DTPicker1"));
    Text10 = ui::combo_isian(identitas, QStringLiteral("Text10"));
    Combo2 = ui::combo_isian(identitas, QStringLiteral("Combo2"));
    Combo3 = ui::combo_isian(identitas, QStringLiteral("Combo3"));
    Text4 = ui::kotak_teks(identitas, QStringLiteral("Text4"));
    Text14 = ui::kotak_teks(identitas, QStringLiteral("Text14"));
    DTPicker5 = ui::kotak_tanggal(identitas, QStringLiteral("DTPicker5"));
    Combo1 = ui::bernama(new QComboBox(identitas), QStringLiteral("Combo1"));
    // isi selects by index, so LAKI-LAKI must stay at 0 and PEREMPUAN at 1.
    Combo1->addItems({QStringLiteral("LAKI-LAKI"), QStringLiteral("PEREMPUAN")});
    auto* gi = new QGridLayout(identitas);
    const std::pair<const char*, QWidget*> baris_identitas[] = {
        {"Nomor", Text1},     {"Nama", Text2},          {"Tgl Registrasi", DTPicker1}, {"Sektor", Text10},
        {"Sub Sektor", Combo2}, {"Pekerjaan", Combo3},  {"No Identitas", Text4},       {"Tempat Lahir", Text14},
        {"Tanggal Lahir", DTPicker5}, {"Jenis Kelamin", Combo1}};
    int r = 0;
    for (const auto& [label, w] : baris_identitas) {
        gi->addWidget(new QLabel(QString::fromLatin1(label), identitas), r, 0);
        gi->addWidget(w, r++, 1);
    }

    // Data Alamat
    auto* alamat = new QGroupBox(QStringLiteral("Data Alamat"), this);
    Text5 = ui::kotak_alamat(alamat, QStringLiteral("Text5"));
    Text6 = ui::kotak_teks(alamat, QStringLiteral("Text6"));
    Text7 = ui::kotak_teks(alamat, QStringLiteral("Text7"));
    Text8 = ui::kotak_teks(alamat, QStringLiteral("Text8"));
    Text26 = ui::kotak_teks(alamat, QStringLiteral("Text26"));
    auto* ga = new QGridLayout(alamat);
    const std::pair<const char*, QWidget*> baris_alamat[] = {
        {"Alamat", Text5}, {"Kota", Text6}, {"Propinsi", Text7}, {"Kode Pos", Text8}, {"Telp", Text26}};
    r = 0;
    for (const auto& [label, w] : baris_alamat) {
        ga->addWidget(new QLabel(QString::fromLatin1(label), alamat), r, 0);
        ga->addWidget(w, r++, 1);
    }

    // Data Lain - Lain
    auto* lain = new QGroupBox(QStringLiteral("Data Lain - Lain"), this);
    Text3 = ui::kotak_teks(lain, QStringLiteral("Text3"));
    Text12 = ui::kotak_teks(lain, QStringLiteral("Text12"));
    Text25 = ui::kotak_teks(lain, QStringLiteral("Text25"));
    Text27 = ui::kotak_teks(lain, QStringLiteral("Text27"));
    auto* gl = new QGridLayout(lain);
    gl->addWidget(new QLabel(QStringLiteral("Estimasi Batas kemampuan pembayaran  perbulan (periode)"), lain), 0, 0);
    gl->addWidget(Text3, 0, 1);
    auto* catatan = new QLabel(QStringLiteral("Besarnya kewajiban lain yang harus dibayar perbulan (periode), selain "
                                              "Simpanan Wajib dan Angsuran"),
                               lain);
    catatan->setWordWrap(true);
    gl->addWidget(catatan, 1, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> kewajiban[] = {
        {"Kewajiban Lain - 1 :", Text12}, {"Kewajiban Lain - 2 :", Text25}, {"Kewajiban Lain - 3 :", Text27}};
    // Rows 0 and 1 already hold the capacity box and the note, so the obligations start at row 2.
    r = 2;
    for (const auto& [label, w] : kewajiban) {
        gl->addWidget(new QLabel(QString::fromLatin1(label), lain), r, 0);
        gl->addWidget(w, r++, 1);
    }

    // Riwayat 3 Pinjaman Terakhir
    FrameRiwayat = ui::bernama(new QGroupBox(QStringLiteral("Riwayat 3 Pinjaman Terakhir"), this),
                               QStringLiteral("FrameRiwayat"));
    Text16 = ui::kotak_teks(FrameRiwayat, QStringLiteral("Text16"));
    Text17 = ui::kotak_teks(FrameRiwayat, QStringLiteral("Text17"));
    Text18 = ui::kotak_teks(FrameRiwayat, QStringLiteral("Text18"));
    DTPicker2 = ui::kotak_tanggal(FrameRiwayat, QStringLiteral("DTPicker2"));
    DTPicker3 = ui::kotak_tanggal(FrameRiwayat, QStringLiteral("DTPicker3"));
    DTPicker4 = ui::kotak_tanggal(FrameRiwayat, QStringLiteral("DTPicker4"));
    Text22 = ui::kotak_teks(FrameRiwayat, QStringLiteral("Text22"));
    Text23 = ui::kotak_teks(FrameRiwayat, QStringLiteral("Text23"));
    Text24 = ui::kotak_teks(FrameRiwayat, QStringLiteral("Text24"));
    auto* gr = new QGridLayout(FrameRiwayat);
    gr->addWidget(new QLabel(QStringLiteral("Tanggal"), FrameRiwayat), 0, 0);
    gr->addWidget(new QLabel(QStringLiteral("Realisasi"), FrameRiwayat), 0, 1);
    gr->addWidget(new QLabel(QStringLiteral("Kolektibilitas"), FrameRiwayat), 0, 2);
    // Row 0 holds the captions, so history entry i goes to row i + 1. The riwayat_ helpers read
    // the member pointers, so the nine widgets must exist before this loop.
    for (int i = 0; i < 3; ++i) {
        gr->addWidget(riwayat_tanggal(i), i + 1, 0);
        gr->addWidget(riwayat_nilai(i), i + 1, 1);
        gr->addWidget(riwayat_status(i), i + 1, 2);
    }

    // Status
    FrameStatus = ui::bernama(new QGroupBox(QStringLiteral("Status"), this), QStringLiteral("FrameStatus"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("AKTIF"), FrameStatus), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("TIDAK AKTIF"), FrameStatus), QStringLiteral("Option2"));
    auto* gs = new QHBoxLayout(FrameStatus);
    gs->addWidget(Option1);
    gs->addWidget(Option2);
    gs->addStretch();

    Label13 = ui::bernama(new QLabel(QStringLiteral("Informasi Nomor Anggota Terakhir"), this), QStringLiteral("Label13"));
    Text13 = ui::kotak_baca(this, QStringLiteral("Text13"));
    auto* terakhir = new QHBoxLayout;
    terakhir->addWidget(Label13);
    terakhir->addWidget(Text13);
    terakhir->addStretch();

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Update"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Cetak"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Isi baru"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Data Keuangan"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Keluar"));

    auto* kiri = new QVBoxLayout;
    kiri->addWidget(ui::judul_form(this, QStringLiteral("Data Anggota")));
    kiri->addWidget(identitas);
    // The history and the status that edit mode shows go under the identity,
    // where the new mode's last-number line leaves room: on the right they
    // would squeeze the note and the address box on a 768-line screen.
    kiri->addWidget(FrameRiwayat);
    kiri->addWidget(FrameStatus);
    kiri->addLayout(terakhir);
    kiri->addStretch();
    auto* kanan = new QVBoxLayout;
    kanan->addWidget(alamat);
    kanan->addWidget(lain);
    kanan->addStretch();
    auto* isi_form = new QHBoxLayout;
    isi_form->addLayout(kiri);
    isi_form->addLayout(kanan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(isi_form);
    layout->addLayout(ui::baris_tombol({Command1, Command5, Command2, Command3, Command6, Command4}));

    // One list serves both modes because hidden widgets are skipped when tabbing. The loop links
    // neighbours, 34 links for 35 widgets, and the history runs row by row: date, amount, class.
    QWidget* urut[] = {Text1,  Text2,  DTPicker1, Text10, Combo2, Combo3,    Text4,     Text14,    DTPicker5,
                       Combo1, Text5,  Text6,     Text7,  Text8,  Text26,    Text3,     Text12,    Text25,
                       Text27, DTPicker2, Text16, Text22, DTPicker3, Text17, Text23,    DTPicker4, Text18,
                       Text24, Option1, Option2, Command1, Command5, Command2, Command3, Command4};
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);

    ui::tandai_aksi_enter(Text27);
    ui::pasang_enter_tab(this);
    for (QComboBox* c : {Text10, Combo2, Combo3}) c->installEventFilter(this);
    for (QLineEdit* e : {Text3, Text12, Text25, Text27, Text16, Text17, Text18}) {
        ui::saring_angka(e);
        // Leaving an amount box shows its number in the standard format; a box
        // holding no number keeps its text, and the save refuses it.
        connect(e, &QLineEdit::editingFinished, e, [e] {
            if (e->text().trimmed().isEmpty()) return;
            // A text without a digit, such as a lone sign, is left alone before baca_angka is
            // asked, and a text it cannot read stays as well. Blank text is skipped earlier, so
            // leaving an empty box does not fill it.
            bool digit = false;
            for (QChar c : e->text()) digit = digit || c.isDigit();
            if (!digit) return;
            if (const auto v = core::baca_angka(e->text())) e->setText(core::standar(*v));
        });
    }
    // In edit mode the history and status come next in the tab order; Return here skips them and
    // goes to the save button that is visible in the current mode.
    connect(Text27, &QLineEdit::returnPressed, this, [this] {
        (windowTitle() == kCaptionBaru ? Command1 : Command5)->setFocus();
    });

    connect(Command1, &QPushButton::clicked, this, &IsiAnggota::simpan);
    connect(Command5, &QPushButton::clicked, this, &IsiAnggota::update);
    connect(Command2, &QPushButton::clicked, this, &IsiAnggota::cetak);
    // Undoes what simpan leaves behind: saving is possible again and printing waits for the next
    // save. mode_baru is not needed, since mode_edit disables this button and the form is
    // therefore in new mode already.
    connect(Command3, &QPushButton::clicked, this, [this] {
        clear();
        Text1->setFocus();
        Command1->setEnabled(true);
        Command2->setEnabled(false);
    });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(Command6, &QPushButton::clicked, this, [this] { buka_data_keuangan(Text1->text()); });

    // clear() does not touch the date pickers, so they get their start value here. The clear()
    // call must follow the creation of the fields, and it already reads the database for the last
    // number and the combo lists.
    const QDate hari = core::hari_ini();
    for (QDateEdit* d : {DTPicker1, DTPicker2, DTPicker3, DTPicker4, DTPicker5}) d->setDate(hari);
    clear();
    mode_baru();
    resize(900, 560);
}

// These three map a history row to its widgets; i must be 0, 1 or 2, because operator[] does not
// check the range. Row 1, for example, is Text17, DTPicker3 and Text23.
QLineEdit* IsiAnggota::riwayat_nilai(int i) const { return std::array{Text16, Text17, Text18}[size_t(i)]; }
QDateEdit* IsiAnggota::riwayat_tanggal(int i) const { return std::array{DTPicker2, DTPicker3, DTPicker4}[size_t(i)]; }
QLineEdit* IsiAnggota::riwayat_status(int i) const { return std::array{Text22, Text23, Text24}[size_t(i)]; }

// Amounts go to zero and free texts to a dash, while number and name become empty. Dates, Combo1
// and the status buttons keep their state, so callers that need them changed do it themselves.
void IsiAnggota::clear() {
    Text1->clear();
    Text2->clear();
    for (QLineEdit* e : {Text3, Text12, Text25, Text27, Text16, Text17, Text18}) e->setText(core::standar(0));
    for (QLineEdit* e : {Text4, Text6, Text7, Text8, Text26, Text14, Text22, Text23, Text24}) e->setText(QStringLiteral("-"));
    Text5->setPlainText(QStringLiteral("-"));
    // The dash is the fallback: isi_combo below replaces it with the first stored choice where
    // there is one, and it stays when the list is empty or the read fails first.
    for (QComboBox* c : {Text10, Combo2, Combo3}) c->setEditText(QStringLiteral("-"));
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        Text13->setText(nomor_terakhir(core::db()));
        isi_combo();
    });
}

void IsiAnggota::isi_combo() {
    const std::pair<QComboBox*, KolomPilihan> combos[] = {
        {Text10, KolomPilihan::sektor}, {Combo2, KolomPilihan::link}, {Combo3, KolomPilihan::pekerjaan}};
    for (const auto& [c, kolom] : combos) {
        const QStringList nilai = pilihan_anggota(core::db(), kolom);
        if (nilai.isEmpty()) continue;  // the combo keeps what it shows
        c->clear();
        c->addItems(nilai);
        c->setCurrentIndex(0);
    }
}

void IsiAnggota::mode_baru() {
    setWindowTitle(kCaptionBaru);
    Command1->show();
    Command1->setEnabled(true);
    Command5->hide();
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    Command6->hide();
    FrameStatus->hide();
    FrameRiwayat->hide();
    Label13->show();
    Text13->show();
    Text1->setReadOnly(false);
}

void IsiAnggota::mode_edit() {
    setWindowTitle(kCaptionEdit);
    Command1->hide();
    Command5->show();
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Command6->show();
    FrameStatus->show();
    FrameRiwayat->show();
    Label13->hide();
    Text13->hide();
    // The number is the key that update() and the card and finance buttons use, so it may not
    // change once a member is loaded; the focus goes to the name instead.
    Text1->setReadOnly(true);
    Text2->setFocus();
}

void IsiAnggota::isi_baru() {
    clear();
    mode_baru();
    Text1->setFocus();
}

bool IsiAnggota::edit(const QString& NoAng) {
    std::optional<IsianAnggota> a;
    // The read comes before any change to the form, so a failed read or an unknown number returns
    // false with the former contents and mode intact.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { a = baca_anggota(core::db(), NoAng); }) || !a) return false;
    // Nothing of the member shown before may stay: "Update" would store it in this member's row.
    clear();
    // clear() skips the pickers and update_riwayat sets a date only for a loan with a valid one,
    // so without this reset the history could keep the former member's dates.
    const QDate hari = core::hari_ini();
    for (QDateEdit* d : {DTPicker2, DTPicker3, DTPicker4}) d->setDate(hari);
    isi(*a);
    // Looks up the loans by the number in Text1, so isi must come first.
    update_riwayat();
    mode_edit();
    return true;
}

void IsiAnggota::isi(const IsianAnggota& a) {
    Text1->setText(a.NoAng);
    Text2->setText(a.nama);
    const auto tanggal = [](QDateEdit* d, const QString& iso) {
        // The first ten characters are the date part: a value shaped yyyy-MM-dd hh:mm:ss is read
        // as yyyy-MM-dd. An empty or unreadable value shows as today.
        const QDate t = QDate::fromString(iso.left(10), Qt::ISODate);
        d->setDate(t.isValid() ? t : core::hari_ini());
    };
    tanggal(DTPicker1, a.tgl_registrasi);
    tanggal(DTPicker5, a.tanggallahir);
    Text10->setEditText(a.sektor);
    Combo2->setEditText(a.link);
    Combo3->setEditText(a.pekerjaan);
    Text4->setText(a.NoID);
    Text14->setText(a.tempatlahir);
    // Any text other than LAKI-LAKI, an empty one included, selects PEREMPUAN.
    Combo1->setCurrentIndex(a.jenis_kelamin == QLatin1String("LAKI-LAKI") ? 0 : 1);
    Text5->setPlainText(a.alamat);
    Text6->setText(a.kota);
    Text7->setText(a.propinsi);
    Text8->setText(a.kodepos);
    Text26->setText(a.telp);
    Text3->setText(a.BatasKredit);
    Text12->setText(a.potlain);
    Text25->setText(a.potlain2);
    Text27->setText(a.potlain3);
    (a.aktif ? Option1 : Option2)->setChecked(true);
}

void IsiAnggota::update_riwayat() {
    std::vector<PinjamanAnggota> pinjaman;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { pinjaman = riwayat_pinjaman(core::db(), Text1->text()); }))
        return;
    if (pinjaman.empty()) {
        for (int i = 0; i < 3; ++i) {
            riwayat_nilai(i)->setText(core::standar(0));
            riwayat_status(i)->setText(QStringLiteral("-"));
        }
        return;
    }
    // Rows beyond the loans found are not written. With one loan, rows 1 and 2 keep the zero, the
    // dash and today's date when edit has just set them.
    for (size_t i = 0; i < pinjaman.size(); ++i) {
        const int k = int(i);
        riwayat_nilai(k)->setText(core::standar(pinjaman[i].batas_kredit));
        const QDate t = QDate::fromString(pinjaman[i].tgl_registrasi.left(10), Qt::ISODate);
        // An unreadable date leaves the picker as it is, unlike in isi, where it becomes today.
        if (t.isValid()) riwayat_tanggal(k)->setDate(t);
        riwayat_status(k)->setText(pinjaman[i].status3);
    }
}

// The reverse of isi, with the history added. Amounts leave as the text in the boxes, so turning
// them into numbers is up to the code that receives them.
IsianAnggota IsiAnggota::isian() const {
    IsianAnggota a;
    a.NoAng = Text1->text();
    a.nama = Text2->text();
    a.tgl_registrasi = ui::tanggal_iso(DTPicker1->date());
    a.sektor = Text10->currentText();
    a.link = Combo2->currentText();
    a.pekerjaan = Combo3->currentText();
    a.NoID = Text4->text();
    a.tempatlahir = Text14->text();
    a.tanggallahir = ui::tanggal_iso(DTPicker5->date());
    a.jenis_kelamin = Combo1->currentText();
    a.alamat = Text5->toPlainText();
    a.kota = Text6->text();
    a.propinsi = Text7->text();
    a.kodepos = Text8->text();
    a.telp = Text26->text();
    a.BatasKredit = Text3->text();
    a.potlain = Text12->text();
    a.potlain2 = Text25->text();
    a.potlain3 = Text27->text();
    a.aktif = Option1->isChecked();
    // All three rows are sent, used or not; after clear() an unused one carries the formatted zero
    // and the dash along with its picker's date. In new mode the hidden boxes supply them.
    for (int i = 0; i < 3; ++i)
        a.riwayat[size_t(i)] = {ui::tanggal_iso(riwayat_tanggal(i)->date()), riwayat_nilai(i)->text(),
                                riwayat_status(i)->text()};
    return a;
}

void IsiAnggota::simpan() {
    bool terpakai = false;
    const bool ok = ui::jalankan(this, kPenyimpananGagal, [&] {
        // The inner catch only notes whether the number was already in use and rethrows, so
        // jalankan still gets the error. The case is recognised by comparing the message, so the
        // text thrown must be the one from pesan_nomor_terpakai().
        try {
            tambah_anggota(core::db(), isian());
        } catch (const core::UserError& e) {
            terpakai = e.text() == pesan_nomor_terpakai();
            throw;
        }
    });
    if (!ok) {
        if (terpakai) {
            Text1->setFocus();
            Text1->selectAll();
        }
        return;
    }
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    segarkan_daftar();
    // The saved member stays on the form, so "Simpan" is switched off to keep it from being added
    // twice, and the card can now be printed. "Isi baru" switches both back.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command2->setFocus();
}

// Both answers go on to save; the answer only decides what ubah_anggota is told about the saver
// and borrower data. A failed save leaves the form open with the entries in place.
void IsiAnggota::update() {
    const bool teruskan = ui::prompter().ask(
        QStringLiteral("Apakah Anda ingin mengUPDATE data penabung dan peminjam juga..??\n"
                       "Yes (Y) : TerUPDATE data Anggota, Penabung, dan Peminjam\n"
                       "No (N) : TerUPDATE data Anggota Saja"),
        QStringLiteral("Konfirmasi Update Data Anggota"), ui::Icon::Question);
    if (!ui::jalankan(this, kUpdateGagal, [&] { ubah_anggota(core::db(), isian(), teruskan); })) return;
    close();
    segarkan_daftar();
}

// The card is built from the stored row of this number, so changes not yet saved do not appear on
// it.
void IsiAnggota::cetak() { cetak_kartu(Text1->text()); }

// The event is handed on to the base class and not swallowed, so the combo still handles its loss
// of focus. Other objects and other event types pass straight through.
bool IsiAnggota::eventFilter(QObject* obj, QEvent* ev) {
    if (auto* c = qobject_cast<QComboBox*>(obj); c && ev->type() == QEvent::FocusOut)
        c->setEditText(c->currentText().toUpper());
    return QWidget::eventFilter(obj, ev);
}

}  // namespace members
