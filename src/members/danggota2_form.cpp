/*
 * Shows the active members in a grid, finds them by number or name and hands on the chosen one. A
 * row change copies the row into ten hidden fields; a pick reads those fields, plus one value
 * straight from the grid. The mode decides what a pick does: two modes close the window and pass
 * the member to a callback, the other two preview a report and leave it open. The constructor only
 * builds and fills the window, so buka sets mode and callback afterwards.
 */
#include "members/danggota2_form.h"

#include "core/database.h"
#include "ledger/report/common.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/grid_pilih.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace members {

namespace {

const QString kNamaDanggota2 = QStringLiteral("Danggota2");

// Previews one member's report; a member without lines gets the message.
using BuatLaporan = ledger::report::Laporan (*)(db::Connection&, const QString&, const QString&);
void pratinjau_anggota(BuatLaporan buat, const QString& NoAng, const QString& nama) {
    // Set inside the run and read after it, so the message waits until the run is over. If
    // building the report fails, this stays false and the message for a member without lines is
    // not shown.
    bool kosong = false;
    ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagal4), [&](db::Connection& conn) {
        ledger::report::Laporan lap = buat(conn, NoAng.trimmed(), nama);
        kosong = lap.data().baris() == 0;
        if (!kosong) ledger::report::pratinjau(std::move(lap));
    });
    if (kosong) ui::prompter().message(QStringLiteral(" Belum Ada Data "), {});
}

}  // namespace

Danggota2::Danggota2(QWidget* parent) : QWidget(parent) {
    setObjectName(kNamaDanggota2);
    setWindowTitle(QStringLiteral("Pilih Data Anggota"));
    auto* judul = ui::judul_form(this, QStringLiteral("                          Daftar Anggota"));
    judul->setTextFormat(Qt::PlainText);
    judul->setStyleSheet(QStringLiteral("qproperty-wordWrap: false;"));

    flexgrid = new ui::GridPilih(this);
    model = flexgrid->model_daftar();

    auto* frame = new QGroupBox(QStringLiteral("Mencari Data"), this);
    txtCari = ui::kotak_teks(frame, QStringLiteral("txtCari"));
    Command1 = ui::tombol(frame, QStringLiteral("Command1"), QStringLiteral("Mulai cari"));
    Command1->setEnabled(false);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Tulis yang dicari (Nomor Anggota / Nama Anggota)"), frame));
    auto* r = new QHBoxLayout;
    r->addWidget(txtCari, 1);
    r->addWidget(Command1);
    fl->addLayout(r);

    // These are the addresses of the members, because the pointers are still unset here; the loop
    // creates each box and stores it.
    QLineEdit** pegang[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
    for (int i = 0; i < 10; ++i) {
        *pegang[i] = ui::kotak_teks(this, QStringLiteral("Text%1").arg(i + 1));
        (*pegang[i])->hide();
    }
    cmdpilih = ui::tombol(this, QStringLiteral("cmdpilih"), QStringLiteral("Pilih"));
    cmdpilih2 = ui::tombol(this, QStringLiteral("cmdpilih2"), QStringLiteral("Pilih"));
    CmdPinAng = ui::tombol(this, QStringLiteral("CmdPinAng"), QStringLiteral("Pilih"));
    CmdSimAng = ui::tombol(this, QStringLiteral("CmdSimAng"), QStringLiteral("Pilih"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    auto* tombol = ui::baris_tombol({cmdpilih, cmdpilih2, CmdPinAng, CmdSimAng, cmdkeluar});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(tombol);

    ui::tandai_aksi_enter(txtCari);
    connect(txtCari, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The "/" never stays in the field, also when pasted.
        if (t.contains(QLatin1Char('/'))) {
            QString tanpa = t;
            // Setting the text fires this handler again, and that inner call sets the button, so
            // the outer one must stop with its old text. Pasting "12/7" leaves "127" and an
            // enabled button; a lone "/" leaves an empty field and a disabled one.
            txtCari->setText(tanpa.remove(QLatin1Char('/')));
            return;
        }
        Command1->setEnabled(!t.isEmpty());
    });
    connect(txtCari, &QLineEdit::returnPressed, this, &Danggota2::cari1);
    connect(Command1, &QPushButton::clicked, this, &Danggota2::cari1);
    connect(flexgrid, &ui::GridPilih::barisBerubah, this, &Danggota2::ikutBaris);
    connect(flexgrid, &ui::GridPilih::dipilih, this, &Danggota2::pilih);
    // The four buttons share one slot; `mode_` decides what happens, not the button pressed.
    for (auto* b : {cmdpilih, cmdpilih2, CmdPinAng, CmdSimAng}) connect(b, &QPushButton::clicked, this, &Danggota2::pilih);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // Filled after the signals are connected, so that a row change during the first fill can reach
    // ikutBaris.
    isi_data();
    resize(760, 480);
}

Danggota2* Danggota2::buka(ModePilihAnggota mode, Callback cb) {
    auto* f = ui::forms().open_pemilih_as<Danggota2>(kNamaDanggota2);
    if (!f) return nullptr;
    // Mode and callback are replaced on each opening, because the single window may still hold
    // those of an earlier caller.
    f->mode_ = mode;
    f->callback_ = std::move(cb);
    f->cmdpilih->setVisible(mode == ModePilihAnggota::Pinjaman);
    f->cmdpilih2->setVisible(mode == ModePilihAnggota::Penabung);
    f->CmdPinAng->setVisible(mode == ModePilihAnggota::PinAnggota);
    f->CmdSimAng->setVisible(mode == ModePilihAnggota::SimAnggota);
    f->txtCari->setFocus();
    return f;
}

void Danggota2::isi_data() { tampil({}); }

int Danggota2::tampil(const QString& cari) {
    // Stays -1 when the fill fails, which lets cari1 tell a failure from a search without hits.
    int n = -1;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // Both functions hold their own copy of `cari`, so they stay valid after this call has
        // ended. A null `cari` stands for the full list and makes the last argument false.
        n = flexgrid->isi(
            judul_pilihan_anggota(),
            [cari](int dari, int banyak) { return pilihan_anggota(core::db(), cari, dari, banyak); },
            [cari] { return hitung_pilihan_anggota(core::db(), cari); }, lebar_pilihan_anggota(), !cari.isNull());
    });
    return n;
}

void Danggota2::cari1() {
    const int n = tampil(txtCari->text().trimmed());
    if (n < 0) return;
    if (n == 0) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        txtCari->setFocus();
        txtCari->selectAll();
        return;
    }
    flexgrid->setFocus();
}

void Danggota2::ikutBaris() {
    if (flexgrid->currentIndex().row() < 0) return;
    QLineEdit* pegang[] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    // Grid column 1 goes into `Text1` and so on up to column 10; column 0 is skipped.
    for (int i = 0; i < 10; ++i) pegang[i]->setText(flexgrid->nilai(i + 1).toString());
}

PilihanAnggota Danggota2::pilihan() const {
    PilihanAnggota a{Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                     Text6->text(), Text7->text(), Text8->text(), Text9->text(), Text10->text(), {}};
    // The sub-sector has no holding field, so it comes from column 11 of the grid.
    a.link = flexgrid->nilai(11).toString();
    return a;
}

void Danggota2::pilih() {
    if (model->jumlah() == 0 || Text1->text().isEmpty()) {  // nothing to hand over
        ui::prompter().beep();
        return;
    }
    // The report modes return from here, before the close and with `callback_` untouched, so
    // another member can be picked at once.
    switch (mode_) {
    case ModePilihAnggota::PinAnggota: pratinjau_anggota(laporan_PinAnggota, Text1->text(), Text2->text()); return;
    case ModePilihAnggota::SimAnggota: pratinjau_anggota(laporan_SimAnggota, Text1->text(), Text2->text()); return;
    default: break;
    }
    // The member is read before the window closes, and the callback is moved out and cleared
    // before it runs. A callback that opens the picker again can then store a new one without this
    // method overwriting it.
    const PilihanAnggota a = pilihan();
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    close();
    if (cb) cb(a);
    ui::fokus_sesudah_pilih(this);
}

}  // namespace members
