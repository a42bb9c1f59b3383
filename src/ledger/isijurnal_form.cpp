/*
 * Builds the manual journal form, checks what is typed into its lines and hands the result to the
 * save functions. The grid asks periksa() about an entry before taking it, and a finished or
 * deleted line makes tampilTotal() add up the rows again. A save gathers the widgets into a
 * JurnalManual through kumpulkan() and runs under ui::jalankan, whose false result leaves the form
 * as it was. Opening a stored journal goes through muat(), which clears the form before filling
 * it. The rows of the grid and id_ share one index, so they must be emptied and filled together.
 */
#include "ledger/isijurnal_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/nomor.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/isijurnalr.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ledger {

namespace {

// An amount as the grid shows it: "standard", or "0" on the side not used.
QString teks_jumlah_baris(double x) { return x == 0 ? QStringLiteral("0") : core::format_angka(x); }

// The grid reads a cell as the boxes do; a refused text reads as nothing.
std::optional<double> baca_sel(const QString& t) {
    try {
        return baca_nilai(t);
    } catch (const core::UserError&) {
        // Only a refused text becomes an empty result; another kind of exception still reaches the
        // caller.
        return std::nullopt;
    }
}

// When the lookup fails the string stays empty, and the form goes on without a number. Nothing
// depends on it for a new journal, since simpan() replaces it with the number the save returns.
QString nomor_baru() {
    QString nomor;
    ui::jalankan(nullptr, ui::kPesanTakTerduga,
                 [&] { nomor = core::buat_nomor(core::db(), QStringLiteral("GL"), QStringLiteral("GL")); });
    return nomor;
}

}  // namespace

// The widgets are created first, then the signals are connected, and aturMode() comes near the end
// because it touches the buttons, the header fields and the grid alike.
Isijurnal::Isijurnal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Isijurnal"));
    setWindowTitle(QStringLiteral("Transaksi Jurnal"));

    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Isi Transaksi Jurnal"), this), QStringLiteral("Frame1"));
    txtnomor = ui::kotak_teks(Frame1, QStringLiteral("txtnomor"));
    // The number comes from nomor_baru(), a save or a stored journal, never from the keyboard.
    txtnomor->setReadOnly(true);
    DTPicker1 = ui::kotak_tanggal(Frame1, QStringLiteral("DTPicker1"));
    txtref = ui::kotak_teks(Frame1, QStringLiteral("txtref"));
    txtref->setText(QStringLiteral("-"));
    txtref->setToolTip(QStringLiteral(" Masukkan Nomer Jurnal atau No JV. "));
    txtket = ui::kotak_teks(Frame1, QStringLiteral("txtket"));
    txtket->setToolTip(QStringLiteral(" Tulis Keterangan mengenai jurnal yang akan di buat "));

    auto* kepala = new QGridLayout;
    kepala->addWidget(new QLabel(QStringLiteral("Nomor"), Frame1), 0, 0);
    kepala->addWidget(txtnomor, 0, 1);
    kepala->addWidget(new QLabel(QStringLiteral("Tanggal"), Frame1), 0, 2);
    kepala->addWidget(DTPicker1, 0, 3);
    kepala->addWidget(new QLabel(QStringLiteral("Referensi"), Frame1), 1, 0);
    kepala->addWidget(txtref, 1, 1);
    kepala->addWidget(new QLabel(QStringLiteral("Keterangan"), Frame1), 2, 0);
    kepala->addWidget(txtket, 2, 1, 1, 3);
    kepala->setColumnStretch(1, 1);

    // Widths of 500, 1300, 3270, 1500 and 1500 twips.
    flexgrid = ui::bernama(
        new ui::GridIsian({{QStringLiteral("No."), ui::JenisKolom::Hapus, ui::px(500), {}, QStringLiteral(" Hapus baris ini ")},
                           {QStringLiteral("No. Perkiraan"), ui::JenisKolom::Akun, ui::px(1300), QStringLiteral("tkode"),
                            QStringLiteral(" Tekan Enter untuk memilih perkiraan ")},
                           {QStringLiteral("Nama Perkiraan"), ui::JenisKolom::Tampil, ui::px(3270)},
                           {QStringLiteral("Debet"), ui::JenisKolom::Angka, ui::px(1500), QStringLiteral("debet"),
                            QStringLiteral(" Masukkan nilai debetnya ")},
                           {QStringLiteral("Kredit"), ui::JenisKolom::Angka, ui::px(1500), QStringLiteral("kredit"),
                            QStringLiteral(" Masukkan nilai kreditnya ")}},
                          kMaksBaris, Frame1),
        QStringLiteral("flexgrid"));
    flexgrid->aturAngkaDengan(baca_sel, teks_jumlah_baris);
    // The text goes in by reference, so periksa() can replace what was typed, as it does with an
    // account code.
    flexgrid->aturPemeriksa([this](int b, int k, QString& t) { return periksa(b, k, t); });
    connect(flexgrid, &ui::GridIsian::mintaAkun, this, [this](int b, int k) {
        // The picker answers through a callback that may run after this form is gone. The QPointer
        // turns null when the form is destroyed, so a late choice is dropped instead of reaching a
        // dead object.
        QPointer<Isijurnal> self(this);
        Dperkiraan_sok::buka([self, b, k](const Akun& a) {
            if (self) self->flexgrid->isiDanLanjut(b, k, a.perkiraan);
        });
    });
    // Finishing and deleting a line both change the sums, so both lead to the same full recount.
    connect(flexgrid, &ui::GridIsian::barisSelesai, this, &Isijurnal::tampilTotal);
    connect(flexgrid, &ui::GridIsian::barisDihapus, this, &Isijurnal::tampilTotal);
    connect(flexgrid, &ui::GridIsian::penuh, this,
            [] { ui::prompter().message(kBarisPenuh.arg(kMaksBaris), QStringLiteral("Pesan")); });
    // The large label follows the text while it is being typed, before periksa() has judged it,
    // and goes away when the entry box closes.
    connect(flexgrid, &ui::GridIsian::sedangDiketik, this, [this](int, int, const QString& t) { tampilAngka(t); });
    connect(flexgrid, &ui::GridIsian::kotakDitutup, this, [this] { lblangka->hide(); });

    lblangka = ui::bernama(new QLabel(Frame1), QStringLiteral("lblangka"));
    QFont besar = lblangka->font();
    besar.setPointSize(besar.pointSize() + 6);
    besar.setBold(true);
    lblangka->setFont(besar);
    lblangka->hide();
    tdebet = ui::kotak_angka(Frame1, QStringLiteral("tdebet"));
    tkredit = ui::kotak_angka(Frame1, QStringLiteral("tkredit"));
    selisih = ui::kotak_angka(Frame1, QStringLiteral("selisih"));
    auto* total = new QGridLayout;
    total->addWidget(lblangka, 0, 0, 2, 1);
    total->setColumnStretch(0, 1);
    total->addWidget(new QLabel(QStringLiteral("Total"), Frame1), 0, 1, Qt::AlignRight);
    total->addWidget(tdebet, 0, 2);
    total->addWidget(tkredit, 0, 3);
    total->addWidget(new QLabel(QStringLiteral("Selisih"), Frame1), 1, 2, Qt::AlignRight);
    total->addWidget(selisih, 1, 3);

    auto* isi = new QVBoxLayout(Frame1);
    isi->addLayout(kepala);
    isi->addWidget(flexgrid, 1);
    isi->addLayout(total);

    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Transaksi Baru"),
                          QStringLiteral(" Melakukan transaksi jurnal baru"));
    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"),
                           QStringLiteral(" Simpan Transaksi Jurnal diatas "));
    cmdsimpan2 = ui::tombol(this, QStringLiteral("cmdsimpan2"), QStringLiteral("Simpan"),
                            QStringLiteral(" Simapan transaksi jurnal diatas "));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Update"),
                          QStringLiteral(" Update / simpan jurnal yang sudah di rubah "));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Cetak"), QStringLiteral(" Cetak jurnal diatas "));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto* utama = new QVBoxLayout(this);
    utama->addWidget(Frame1, 1);
    // The three saves share one place; only the one of the mode shows.
    utama->addLayout(ui::baris_tombol({Command2, cmdsimpan, cmdsimpan2, Command3, Command1, cmdkeluar}));

    connect(cmdsimpan, &QPushButton::clicked, this, &Isijurnal::simpan);
    connect(cmdsimpan2, &QPushButton::clicked, this, &Isijurnal::simpanUlang);
    connect(Command3, &QPushButton::clicked, this, &Isijurnal::perbarui);
    connect(Command1, &QPushButton::clicked, this, &Isijurnal::cetak);
    connect(Command2, &QPushButton::clicked, this, &Isijurnal::transaksiBaru);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(txtref, txtket);
    setTabOrder(txtket, flexgrid);
    ui::pasang_enter_tab(this);

    DTPicker1->setDate(core::hari_ini());
    txtnomor->setText(nomor_baru());
    aturMode(Mode::Baru);
    // Printing needs a saved journal and its date, so the button waits for sudahDisimpan().
    Command1->setEnabled(false);
    resize(sizeHint().expandedTo(QSize(ui::px(9800), 520)));
}

QLineEdit* Isijurnal::kotak() const { return flexgrid->kotakAktif(); }
// A negative current row counts as the first one: -1 gives 1, and row 4 gives 5.
int Isijurnal::baris_aktif() const { return std::max(0, flexgrid->currentRow()) + 1; }
int Isijurnal::jumlah_baris() const { return flexgrid->jumlahBaris(); }

std::vector<BarisManual> Isijurnal::baris() const {
    std::vector<BarisManual> out;
    // A row beyond the end of id_ gets id 0. In a new journal or a re-entry id_ is empty, so each
    // line goes out with 0; after editJurnal() row i carries the id of stored line i.
    for (int r = 0; r < jumlah_baris(); ++r)
        out.push_back({r < int(id_.size()) ? id_[size_t(r)] : 0, flexgrid->teks(r, kKode), flexgrid->teks(r, kNama),
                       flexgrid->angka(r, kDebet), flexgrid->angka(r, kKredit)});
    return out;
}

// Besides choosing the visible save button, this enables all three again, which undoes the
// disabling done by sudahDisimpan(). Calling it is what makes a form that was already saved ready
// for another save.
void Isijurnal::aturMode(Mode m) {
    mode_ = m;
    const bool edit = m == Mode::Edit;
    cmdsimpan->setVisible(m == Mode::Baru);
    cmdsimpan2->setVisible(m == Mode::IsiUlang);
    Command3->setVisible(edit);
    cmdsimpan->setEnabled(true);
    cmdsimpan2->setEnabled(true);
    Command3->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(cmdkeluar)})
        w->setVisible(!edit);
    for (QWidget* w : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(txtref), static_cast<QWidget*>(txtket)})
        w->setEnabled(!edit);
    // An edit changes amounts only: no code, no deletion, no new line.
    flexgrid->izinkanBarisBaru(!edit);
    flexgrid->kunciKolom(kKode, edit);
    // Locking this column also protects id_, which is matched to the rows by position: if row 1 of
    // three could be removed, the rows after it would take the ids of their neighbours.
    flexgrid->kunciKolom(kNo, edit);
}

// ---- line entry -------------------------------------------------------------

ui::Langkah Isijurnal::periksa(int b, int k, QString& t) {
    if (k == kKode) {
        std::optional<Akun> a;
        // A failed lookup and an unknown code both keep the box open, but only the unknown code
        // gets the "not found" message here.
        if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { a = cari_perkiraan(core::db(), t.trimmed()); }))
            return ui::Langkah::Tetap;
        if (!a) {
            ui::prompter().message(kDataTidakDitemukan);
            return ui::Langkah::Tetap;
        }
        // The code as the chart spells it replaces the typed text, so the line does not keep stray
        // spaces or another spelling.
        t = a->perkiraan;
        flexgrid->aturTeks(b, kNama, a->deskripsi);
        // Choosing an account starts the line afresh: amounts entered earlier for another account
        // on this row must not pass to the new one.
        flexgrid->aturAngka(b, kDebet, 0);
        flexgrid->aturAngka(b, kKredit, 0);
        return ui::Langkah::Lanjut;
    }
    double nilai = 0;
    try {
        nilai = baca_nilai(t);
    } catch (const core::UserError& e) {
        e.tampilkan();
        return ui::Langkah::Tetap;
    }
    if (k == kDebet) {
        if (nilai == 0) return ui::Langkah::Lanjut;  // on to the credit
        // A line carries one side only. If it held a credit of 500 and a debit of 200 is typed,
        // the credit becomes 0 and the line is finished without visiting the credit cell.
        flexgrid->aturAngka(b, kKredit, 0);
        return ui::Langkah::Selesai;
    }
    if (nilai == 0) {
        // A credit of 0 under a debit keeps the debit: a line keeps one side.
        if (flexgrid->angka(b, kDebet) != 0) return ui::Langkah::Selesai;
        ui::prompter().message(kSamaSamaNol, QStringLiteral("Pesan"));
        return ui::Langkah::Tetap;
    }
    // The mirror of the debit case: with a debit of 200 on the line, typing a credit of 500 clears
    // the debit, and the line ends with 500 on the credit side.
    flexgrid->aturAngka(b, kDebet, 0);
    return ui::Langkah::Selesai;
}

void Isijurnal::pilihBaris(int row) {
    if (row < 0) return;
    if (mode_ == Mode::Edit && row >= jumlah_baris()) return;  // only the journal's own lines
    // A click below the entry row falls back to it, so no gap is left between lines: with the
    // entry row at 3, a click on row 10 opens row 3.
    const int r = std::min(row, flexgrid->barisMasuk());
    flexgrid->setFocus();
    // An edit starts at the debit because aturMode() has locked the code column.
    flexgrid->mulaiIsi(r, mode_ == Mode::Edit ? kDebet : kKode);
}

// The sums are taken from the whole grid instead of being adjusted by the last change, so a
// replaced or deleted line leaves no remainder.
void Isijurnal::tampilTotal() {
    const Total t = hitung_total(baris());
    tdebet->setText(core::format_angka(t.debet));
    tkredit->setText(core::format_angka(t.kredit));
    selisih->setText(core::format_angka(t.selisih()));
}

void Isijurnal::tampilAngka(const QString& teks) {
    // "###,###,###,###": whole rupiah with separators, nothing for 0.
    const std::optional<double> v = core::baca_angka(teks);
    // Unreadable text and 0 both blank the label without a message; refusing the entry is left to
    // periksa().
    lblangka->setText(v && *v != 0 ? core::format_angka(*v, QStringLiteral("#,##0")) : QString());
    lblangka->show();
}

// Puts stored values straight into the cells, without the account lookup or the one-side rule of
// periksa(), so an existing line appears as it was saved.
void Isijurnal::tulisBaris(int i, const BarisManual& b) {
    flexgrid->aturTeks(i, kKode, b.perkiraan);
    flexgrid->aturTeks(i, kNama, b.deskripsi);
    flexgrid->aturAngka(i, kDebet, b.debet);
    flexgrid->aturAngka(i, kKredit, b.kredit);
}

// ---- saves ------------------------------------------------------------------

JurnalManual Isijurnal::kumpulkan() const {
    JurnalManual j;
    // This is 0 for a new journal, because transaksiBaru() clears it and only muat() sets it.
    j.id_header = id_header_;
    j.nomor = txtnomor->text();
    j.tanggal = DTPicker1->date();
    j.no_ref = txtref->text();
    j.keterangan = txtket->text();
    j.baris = baris();
    return j;
}

// Switching the saves off keeps the same lines from being stored a second time; they come back
// with the next aturMode(). Callers set tanggal_tersimpan_ first, since the print button enabled
// here relies on it.
void Isijurnal::sudahDisimpan() {
    ui::prompter().message(kSudahDisimpan, QStringLiteral("Pesan"));
    cmdsimpan->setEnabled(false);
    cmdsimpan2->setEnabled(false);
    Command1->setEnabled(true);
}

void Isijurnal::simpan() {
    QString nomor;
    // One snapshot serves both the save and tanggal_tersimpan_, so the date kept for printing is
    // the one that was stored.
    const JurnalManual j = kumpulkan();
    if (!ui::jalankan(this, kGagalBaru, [&] { nomor = simpan_jurnal_baru(core::db(), j); })) return;
    // The preview gives way to the number the save really used, which may differ if another
    // journal was saved meanwhile.
    txtnomor->setText(nomor);
    tanggal_tersimpan_ = j.tanggal;
    sudahDisimpan();
}

// No number is returned here, unlike in simpan(): the journal keeps its own, and id_header_ tells
// the save which header is meant.
void Isijurnal::simpanUlang() {
    const JurnalManual j = kumpulkan();
    if (!ui::jalankan(this, kGagalIsiUlang, [&] { simpan_isi_ulang(core::db(), j); })) return;
    tanggal_tersimpan_ = j.tanggal;
    sudahDisimpan();
}

void Isijurnal::perbarui() {
    // The form closes only after a successful update; on a failure it stays open with the typed
    // amounts.
    if (ui::jalankan(this, kGagalBaru, [&] { update_jurnal(core::db(), kumpulkan()); })) close();
}

void Isijurnal::cetak() {
    // The saved date is used instead of the date box, which the user may have changed since the
    // save. The number alone would not do, as another day's journal can carry it.
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { report::cetak_isijurnal(txtnomor->text(), tanggal_tersimpan_); });
}

// Serves the button and also clears the form for muat(). The date box keeps its value, so several
// journals of one day can be entered in a row.
void Isijurnal::transaksiBaru() {
    flexgrid->kosongkan();
    // Ids left here would be attached to the rows of the next journal, as baris() pairs them by
    // position.
    id_.clear();
    id_header_ = 0;
    txtnomor->setText(nomor_baru());
    aturMode(Mode::Baru);
    txtref->setText(QStringLiteral("-"));
    txtket->clear();
    tdebet->setText(QStringLiteral("0"));
    tkredit->setText(QStringLiteral("0"));
    selisih->setText(core::format_angka(0));
    Command1->setEnabled(false);
    txtref->selectAll();
    txtref->setFocus();
}

// ---- the journal list's modes -----------------------------------------------

std::optional<JurnalManual> Isijurnal::muat(const QString& nomor, const QString& tanggal, Mode m) {
    std::optional<JurnalManual> j;
    // A failed read and a journal that does not exist both return an empty result, and the form
    // keeps what it showed before.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { j = baca_jurnal(core::db(), nomor, tanggal); }))
        return std::nullopt;
    if (!j) {
        ui::prompter().message(kDataTidakDitemukan);
        return j;
    }
    // The reset must come before the filling: it sets Mode::Baru, zeroes id_header_ and writes a
    // fresh preview number, all of which the lines below overwrite with the stored journal's
    // values.
    transaksiBaru();
    aturMode(m);
    id_header_ = j->id_header;
    txtnomor->setText(j->nomor);
    // A stored date that cannot be read shows as today.
    DTPicker1->setDate(j->tanggal.isValid() ? j->tanggal : core::hari_ini());
    txtref->setText(j->no_ref);
    txtket->setText(j->keterangan);
    return j;
}

void Isijurnal::isiUlang(const QString& nomor, const QString& tanggal) {
    if (!muat(nomor, tanggal, Mode::IsiUlang)) return;
    flexgrid->setFocus();
    // Only the header was filled, so entry begins at the account code of the first row.
    flexgrid->mulaiIsi(0, kKode);
}

void Isijurnal::editJurnal(const QString& nomor, const QString& tanggal) {
    const std::optional<JurnalManual> j = muat(nomor, tanggal, Mode::Edit);
    if (!j) return;
    // A journal of more lines than the grid holds is shown whole.
    flexgrid->aturJumlahBaris(int(j->baris.size()));
    for (size_t i = 0; i < j->baris.size(); ++i) {
        tulisBaris(int(i), j->baris[i]);
        // muat() has emptied id_, so appending in row order puts the id of row i at index i, where
        // baris() looks for it.
        id_.push_back(j->baris[i].id);
    }
    tampilTotal();
}

}  // namespace ledger
