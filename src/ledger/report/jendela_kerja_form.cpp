/*
 * Builds the shared parts of the batch windows and runs the behaviour of their work list. The
 * building functions read a description struct, create the controls on the form and hand back
 * plain pointers through the caller's structs or members. The order of calls matters: the date
 * controls must exist before the date row that places them, and the list and "Pilih Semua" before
 * the list is frozen. The window base class handles ticking all rows, searching and freezing, and
 * reaches the typed list through virtual hooks that the derived template answers.
 */
#include "ledger/report/jendela_kerja_form.h"

#include "core/database.h"
#include "core/setelan.h"
#include "core/setup/optimasi2_form.h"
#include "core/tanggal_transaksi.h"
#include "core/clock.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ui/kontrol.h"
#include "ui/kontrol_bernama.h"
#include "ui/label.h"
#include "ui/papan_ketik.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace ledger::report {

void pasang_judul(QWidget* form, QVBoxLayout* utama, const QString& judul, const QString& penjelasan,
                  KepalaKerja& k) {
    k.Label9 = ui::bernama(ui::judul_form(form, judul), QStringLiteral("Label9"));
    k.Label8 = ui::label(form, penjelasan, QStringLiteral("Label8"), true);
    // An empty description would still leave its gap under the title.
    if (penjelasan.isEmpty()) k.Label8->hide();
    utama->addWidget(k.Label9);
    utama->addWidget(k.Label8);
}

// Makes the controls but puts them in no layout: pasang_baris_tanggal or the window does that.
// Qt's Tab order follows creation, so `kotak_dulu` decides whether the box is created before or
// after the picker.
void pasang_tanggal(QWidget* form, KepalaKerja& k, bool kotak_dulu, bool kunci) {
    // The posting date: picked, never typed into `ttgl`.
    const auto buat_kotak = [&] {
        k.ttgl = ui::kotak_teks(form, QStringLiteral("ttgl"));
        if (kunci) ui::kunci(k.ttgl);
        else k.ttgl->setReadOnly(true);
    };
    if (kotak_dulu) buat_kotak();
    k.DTPicker1 = ui::kotak_tanggal(form, QStringLiteral("DTPicker1"));
    const core::RentangTanggal rentang = core::rentang_tanggal_kotak();
    ui::batasi_tanggal(k.DTPicker1, rentang.awal, rentang.akhir);
    k.DTPicker1->setDate(core::hari_ini());
    if (!kotak_dulu) buat_kotak();
    // The picker got its date before it was tied to the box, so the box's first text is written by
    // hand.
    k.ttgl->setText(ui::tanggal_pendek(core::hari_ini()));
    ui::tampilkan_tanggal(k.DTPicker1, k.ttgl);
}

// The struct holds plain pointers, so returning it by value copies no control; the controls stay
// with the form.
KepalaKerja pasang_kepala(QWidget* form, QVBoxLayout* utama, const BentukKepala& b) {
    KepalaKerja k;
    k.pasang_kepala(form, utama, b);
    return k;
}

void KepalaKerja::pasang_kepala(QWidget* form, QVBoxLayout* utama, const BentukKepala& b) {
    pasang_judul(form, utama, b.judul, b.penjelasan, *this);
    pasang_tanggal(form, *this, b.kotak_dulu);
    pasang_baris_tanggal(form, utama, b, *this);
    // The test is for null, not empty: a description that never sets the title gets no frame and
    // leaves `txtkode`, `txtnama` and `Command3` null, while a title set to "" still gets a frame
    // without a caption.
    if (!b.frame_perkiraan.isNull()) pasang_perkiraan(form, utama, b, *this);
}

void pasang_baris_tanggal(QWidget* form, QVBoxLayout* utama, const BentukKepala& b, KepalaKerja& k) {
    k.hari_ini = ui::label(form, QStringLiteral("Tanggal Hari Ini"), b.nama_hari_ini);
    k.terakhir = ui::label(form, QStringLiteral("Tanggal Posting Terakhir"), b.nama_terakhir);
    k.Label7 = ui::label(form, {}, b.nama_label7);
    auto* tanggal = new QHBoxLayout;
    tanggal->addWidget(k.hari_ini);
    if (b.titik_dua_hari_ini) tanggal->addWidget(ui::label(form, QStringLiteral(":")));
    // With today written out, `ttgl` and `DTPicker1` are not placed here and the window must lay
    // them out itself. Otherwise both must already have been made by pasang_tanggal.
    if (b.hari_ini_tertulis) {
        k.lblhariini = ui::label(form, ui::tanggal_panjang(core::hari_ini()), QStringLiteral("lblhariini"));
        tanggal->addWidget(k.lblhariini);
    } else {
        tanggal->addWidget(k.ttgl);
        tanggal->addWidget(k.DTPicker1);
    }
    tanggal->addSpacing(24);
    tanggal->addWidget(k.terakhir);
    if (b.titik_dua_terakhir) tanggal->addWidget(ui::label(form, QStringLiteral(":")));
    tanggal->addWidget(k.Label7);
    tanggal->addStretch();
    utama->addLayout(tanggal);
}

void pasang_perkiraan(QWidget* form, QVBoxLayout* utama, const BentukKepala& b, KepalaKerja& k) {
    k.Frame2 = ui::bernama(new QGroupBox(b.frame_perkiraan, form), b.nama_frame);
    auto* akun = new QHBoxLayout(k.Frame2);
    if (!b.catatan_perkiraan.isEmpty()) akun->addWidget(ui::label(k.Frame2, b.catatan_perkiraan));
    if (!b.teks_perkiraan.isEmpty()) {
        k.Label1 = ui::label(k.Frame2, b.teks_perkiraan, QStringLiteral("Label1"));
        akun->addWidget(k.Label1);
    }
    k.txtkode = ui::kotak_baca(k.Frame2, QStringLiteral("txtkode"));
    k.txtnama = ui::kotak_baca(k.Frame2, QStringLiteral("txtnama"));
    k.Command3 = ui::tombol_pilih(k.Frame2, b.nama_pemilih);
    akun->addWidget(k.txtkode);
    akun->addWidget(k.txtnama, b.nama_mengisi ? 1 : 0);
    akun->addWidget(k.Command3);
    utama->addWidget(k.Frame2);
    // The choice arrives through a callback that may run after the window is gone. The guarded
    // pointers then read null and the choice is dropped. They are copied from `k`, as `k` itself
    // may not outlive this call.
    QPointer<QLineEdit> kode(k.txtkode), nama(k.txtnama);
    QObject::connect(k.Command3, &QPushButton::clicked, form, [kode, nama] {
        ledger::Dperkiraan_sok::buka([kode, nama](const ledger::Akun& a) {
            if (!kode || !nama) return;
            kode->setText(a.perkiraan);
            nama->setText(a.deskripsi);
        });
    });
}

// Without a posting row, or with an invalid date in it, the label keeps the text it had.
void isi_posting_terakhir(QLabel* Label7, const QString& kode_posting) {
    const auto terakhir = core::tanggal_posting(core::db(), kode_posting);
    if (terakhir && terakhir->isValid()) Label7->setText(ui::tanggal_panjang(*terakhir));
}

// Creates the controls and writes them through the double pointers in `b.kriteria`, so those must
// point at live members during the call. `payroll` and `tampil` stay null in the result when their
// row is -1, the default.
FrameKriteria pasang_kriteria(QWidget* form, const BentukKriteria& b) {
    FrameKriteria f;
    f.frame = ui::bernama(new QGroupBox(form), b.nama_frame);
    f.grid = new QGridLayout(f.frame);
    f.semua = ui::bernama(new QRadioButton(QStringLiteral("Semua"), f.frame), b.nama_semua);
    // "Semua" is cleared by a ticked box without unticking the option group.
    f.semua->setAutoExclusive(false);
    f.grid->addWidget(f.semua, b.semua.baris, b.semua.kolom);
    f.panel = new ui::PanelKriteria(f.semua, form);
    f.panel->set_fokus_daftar(b.fokus_daftar);
    for (const Kriterium& k : b.kriteria) {
        *k.kotak = ui::kontrol<QCheckBox>(f.frame, k.nama, k.teks);
        *k.daftar = ui::bernama(new QComboBox(f.frame), QString::fromLatin1(k.nama_daftar));
        if (k.ketik) (*k.daftar)->setEditable(true);
        if (b.lebar_daftar > 0) (*k.daftar)->setMinimumContentsLength(b.lebar_daftar);
        f.panel->kriteria(*k.kotak, *k.daftar);
        f.grid->addWidget(*k.kotak, k.baris, k.kolom);
        // The list takes the column after its box, so a criterion at column 0 fills columns 0 and
        // 1, and the next one beside it starts at 2.
        f.grid->addWidget(*k.daftar, k.baris, k.kolom + 1);
    }
    if (b.payroll.baris >= 0) {
        f.payroll = ui::kontrol<QCheckBox>(f.frame, "chkTagihan", "Payroll");
        f.grid->addWidget(f.payroll, b.payroll.baris, b.payroll.kolom);
    }
    if (b.tampil.baris >= 0) {
        f.tampil = ui::tombol(f.frame, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
        f.grid->addWidget(f.tampil, b.tampil.baris, b.tampil.kolom, b.tampil.tinggi, 1);
    }
    // The panel and the Payroll box are captured by value because `f` is a local that ends with
    // this call.
    QObject::connect(f.semua, &QRadioButton::toggled, form, [panel = f.panel, payroll = f.payroll](bool on) {
        // A ticked criterion switches "Semua" off; clearing on that change as well would wipe the
        // tick that caused it. The signal comes on a change alone, so setting "Semua" when it is
        // already on clears nothing.
        if (!on) return;
        panel->kosongkan();
        if (payroll) payroll->setChecked(false);
    });
    return f;
}

QGroupBox* KriteriaBaku::pasang_kriteria_baku(QWidget* form, const BentukBaku& b) {
    // Places are matched to this table by position: two entries in `letak` give Produk and Sektor,
    // the remaining members stay null, and places past the fifth are ignored. Reordering the rows
    // would move the criteria of the windows that use them.
    const struct {
        QCheckBox** kotak;
        QComboBox** daftar;
        const char *nama, *teks, *nama_daftar;
        int nomor;  // the list's number, as BentukBaku::ketik names it
    } baku[] = {{&chkProduk, &Combo1, "chkProduk", "Produk", "Combo1", 1},
                {&chsektor, &Combo2, "chsektor", "Sektor", "Combo2", 2},
                {&chkSubSektor, &Combo5, "chkSubSektor", "Sub Sektor", "Combo5", 5},
                {&chavalis, &Combo3, "chavalis", b.avalis, "Combo3", 3},
                {&chperiode, &Combo4, "chperiode", "Pekerjaan", "Combo4", 4}};
    // Filled by position, so the values must follow the field order of BentukKriteria; the empty
    // braces are the criteria added in the loop below.
    BentukKriteria k{b.nama_frame, QStringLiteral("Option7"), b.semua, {}, b.payroll, b.tampil, b.lebar_daftar,
                     b.fokus_daftar};
    for (size_t i = 0; i < b.letak.size() && i < std::size(baku); ++i) {
        const auto& d = baku[i];
        // `ketik` holds list numbers, not positions: 5 makes Combo5 (Sub Sektor) editable,
        // although it stands third in the table.
        const bool ketik = std::find(b.ketik.begin(), b.ketik.end(), d.nomor) != b.ketik.end();
        k.kriteria.push_back({d.kotak, d.daftar, d.nama, d.teks, d.nama_daftar, b.letak[i].baris, b.letak[i].kolom, ketik});
    }
    const FrameKriteria f = pasang_kriteria(form, k);
    Option7 = f.semua;
    chkTagihan = f.payroll;
    btntampil = f.tampil;
    panel_kriteria = f.panel;
    return f.frame;
}

BarisPilih pasang_baris_pilih(QWidget* form, QVBoxLayout* utama, const QString& satuan) {
    BarisPilih b;
    b.Check1 = ui::kontrol<QCheckBox>(form, "Check1", "Pilih Semua");
    // Sets the look of the box alone. pasang_pilih_semua listens to clicks, which setChecked does
    // not send, so the rows' own ticks must already agree with it.
    b.Check1->setChecked(true);
    b.Text7 = ui::kotak_teks(form, QStringLiteral("Text7"));
    b.Text9 = ui::kotak_baca(form, QStringLiteral("Text9"));
    // The total is the ticked rows' sum; the workbook carries it, so it is not typed either.
    b.Text1 = ui::kotak_baca(form, QStringLiteral("Text1"));
    b.Text1->setAlignment(Qt::AlignRight);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(b.Check1);
    bawah->addWidget(ui::label(form, QStringLiteral("Pencarian Data")));
    bawah->addWidget(b.Text7);
    bawah->addStretch();
    bawah->addWidget(ui::label(form, QStringLiteral("Di pilih :")));
    bawah->addWidget(b.Text9);
    if (!satuan.isEmpty()) bawah->addWidget(ui::label(form, satuan));
    bawah->addWidget(ui::label(form, QStringLiteral("Total :")));
    bawah->addWidget(b.Text1);
    utama->addLayout(bawah);
    return b;
}

// Stores the new buttons through `t.tombol`, which must not be null. The returned layout has no
// parent until the caller adds it to its own.
QHBoxLayout* pasang_bawah(QWidget* form, std::initializer_list<TombolBawah> tombol, bool kanan) {
    auto* baris = new QHBoxLayout;
    if (kanan) baris->addStretch();
    for (const TombolBawah& t : tombol) {
        QPushButton* b = *t.tombol = ui::tombol(form, t.nama, t.teks);
        if (t.tunggu_rekap) b->setEnabled(false);
        baris->addWidget(b);
        if (t.peran == TombolBawah::Keluar) QObject::connect(b, &QPushButton::clicked, form, &QWidget::close);
        if (t.peran != TombolBawah::Backup) continue;
        // Copied because `t` refers to an element of the initializer list, which is gone by the
        // time the button is clicked.
        const bool sekali = t.sekali;
        QObject::connect(b, &QPushButton::clicked, form, [b, sekali] {
            core::buka_optimasi2(core::ModeSalin::Backup);
            // Disabled after the dialog call returns. It can be used again once bekukan(true, ...)
            // runs with this button in its list.
            if (sekali) b->setEnabled(false);
        });
    }
    // The spare room goes before the buttons to push them right, or after them to keep them left.
    if (!kanan) baris->addStretch();
    return baris;
}

JendelaKerjaDasar::~JendelaKerjaDasar() = default;

// Listens to the user's click, so setting the box from code changes no row. The totals are
// refreshed here because the model's pilih_semua does not call `berubah`, as a single tick does;
// the rows must change first, or the old sum would show.
void JendelaKerjaDasar::pasang_pilih_semua(QCheckBox* kotak) {
    pilih_semua_ = kotak;
    connect(kotak, &QCheckBox::clicked, this, [this](bool on) {
        pilih_semua(on);
        tampil_total();
    });
}

// Replaces the search state, so the search starts afresh under the new rule. Call it once for a
// box, since a second call would connect Enter again and search twice.
void JendelaKerjaDasar::pasang_cari(QLineEdit* kotak, AturanCari aturan) {
    cari_ = CariKerja(aturan);
    // Enter searches on rather than moving to the next field.
    kotak->setProperty("enterAction", true);
    connect(kotak, &QLineEdit::returnPressed, this, [this, kotak] { cari(kotak->text()); });
}

// Three outcomes: a miss gives the message, a negative row without a miss does nothing, and a row
// from 0 up is selected and scrolled to. The row number fits the view as it stands, sorted or not,
// because the search runs over the same list the model shows.
void JendelaKerjaDasar::cari(const QString& teks) {
    const HasilCari h = cari_berikut(cari_, teks);
    if (h.tidak_ditemukan) {
        ui::prompter().message(QStringLiteral("Tidak ditemukan"));
        return;
    }
    if (h.baris < 0) return;
    ListView1->selectRow(h.baris);
    ListView1->scrollTo(ListView1->model()->index(h.baris, 0));
    ListView1->setFocus();
}

// `ListView1`, `filter` and the "Pilih Semua" box are all used here, so pasang_daftar and
// pasang_pilih_semua must have run first. The buttons go the opposite way: with `beku` true the
// three controls are disabled and the buttons enabled, so work on a recap cannot overlap with
// changing the ticks by hand.
void JendelaKerjaDasar::bekukan(bool beku, QWidget* filter, std::initializer_list<QPushButton*> tombol) {
    for (QWidget* w : std::initializer_list<QWidget*>{ListView1, filter, pilih_semua_}) w->setEnabled(!beku);
    for (QPushButton* b : tombol) b->setEnabled(beku);
}

}  // namespace ledger::report
