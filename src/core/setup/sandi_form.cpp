/*
 * Lets the user list, add, change and delete transaction codes. DSandi shows the table and opens
 * SANDI, which starts in new mode and is switched to edit mode by muat(). Both save buttons go
 * through simpanDengan(), which turns the fields into a KodeSandi with isian() and passes it to
 * the writing function of that mode. After a successful save an open list is filled again.
 * Duplicate codes and descriptions are looked for when a field is left and can be refused again by
 * the save.
 */
#include "core/setup/sandi_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/pilih_akun.h"
#include "core/sama_kode.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace core {

namespace {

// In the order of Combo4: "Tetap" is t, "Bertambah" is p, "Berkurang" is m. isian() indexes this
// array and muat() maps the letters back, so the three must change together.
const char* const kAngsuran[] = {"t", "p", "m"};
const QString kSandiGagal = QStringLiteral(" Penyimpanan Gagal !");

// Refills the list if it is open and does nothing otherwise. A failed read is reported over the
// list, not over the entry form, whose save has already succeeded.
void segarkan_daftar() {
    if (auto* d = qobject_cast<DSandi*>(ui::forms().existing(QStringLiteral("DSandi"))))
        ui::jalankan(d, ui::kPesanTakTerduga, [d] { d->isi_data(); });
}

}  // namespace

SANDI::SANDI(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SANDI"));
    setWindowTitle(QStringLiteral("Isi Kode Sandi"));
    const auto edit = [this](const char* name) { return ui::kotak_teks(this, QLatin1String(name)); };
    const auto combo = [this](const char* name, QStringList items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        return c;
    };
    const auto tombol = [this](const char* name, const QString& caption) {
        return ui::tombol(this, QLatin1String(name), caption);
    };
    kode = edit("kode");
    kode->setMaxLength(12);
    nama = edit("nama");
    perkiraan = edit("perkiraan");
    deskripsi = edit("deskripsi");
    perkiraan->setReadOnly(true);
    deskripsi->setReadOnly(true);
    for (QLineEdit* e : {perkiraan, deskripsi}) ui::lebar_ikut_teks(e);  // the account read whole
    Command1 = ui::tombol_pilih(this, QStringLiteral("Command1"));
    Combo1 = combo("Combo1", {QStringLiteral("+"), QStringLiteral("-")});
    Combo2 = combo("Combo2", {QStringLiteral("Kas"), QStringLiteral("Non Kas")});
    Combo3 = combo("Combo3", {QStringLiteral("Pinjaman"), QStringLiteral("Simpanan")});
    Combo4 = combo("Combo4", {QStringLiteral("Tetap"), QStringLiteral("Bertambah"), QStringLiteral("Berkurang")});
    Combo5 = combo("Combo5", {QStringLiteral("Ya"), QStringLiteral("Tidak")});
    Label4 = new QLabel(QStringLiteral("Periode Angsuran"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(QStringLiteral("Penghitung SHU"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    cmdsimpan = tombol("cmdsimpan", QStringLiteral("Simpan"));
    CmdUpdate = tombol("CmdUpdate", QStringLiteral("Update"));
    cmdkeluar = tombol("cmdkeluar", QStringLiteral("Keluar"));

    auto* top = new QVBoxLayout(this);
    top->addWidget(ui::judul_form(this, QStringLiteral("Kode Sandi")));
    auto* frame = new QGroupBox(QStringLiteral("Isi Data "), this);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Kode"), kode);
    form->addRow(QStringLiteral("Keterangan"), nama);
    auto* akun = new QHBoxLayout;
    akun->addWidget(perkiraan);
    akun->addWidget(Command1);
    akun->addWidget(deskripsi, 1);
    form->addRow(QStringLiteral("No. Perkiraan"), akun);
    form->addRow(QStringLiteral("Nilai"), Combo1);
    form->addRow(QStringLiteral("Jenis"), Combo2);
    form->addRow(QStringLiteral("Tipe"), Combo3);
    form->addRow(Label4, Combo4);
    form->addRow(Label5, Combo5);
    top->addWidget(frame);
    top->addLayout(ui::baris_tombol({cmdsimpan, CmdUpdate, cmdkeluar}));

    // The form starts in new mode; modeBaru() reads the mode from which save button is hidden.
    CmdUpdate->hide();
    // Leaving either of these two fields runs its duplicate check in eventFilter().
    kode->installEventFilter(this);
    nama->installEventFilter(this);
    ui::pasang_enter_tab(this);

    connect(Combo3, &QComboBox::currentIndexChanged, this, &SANDI::tampilPinjaman);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Runs when an account has been chosen; the number and description boxes are read-only, so
        // this and muat() are how they get their text. The focus then moves on to the next field.
        pilih_akun([this](const AkunDipilih& a) {
            perkiraan->setText(a.perkiraan);
            deskripsi->setText(a.deskripsi);
            Combo1->setFocus();
        });
    });
    connect(cmdsimpan, &QPushButton::clicked, this, &SANDI::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &SANDI::update);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // The lists were filled before the signal was connected, so the starting choice has to be
    // applied by hand.
    tampilPinjaman();
}

// isHidden() reports an explicit hide(), so the answer is already right before the form is shown;
// isVisible() would be false then.
bool SANDI::modeBaru() const { return !cmdsimpan->isHidden(); }

void SANDI::tampilPinjaman() {
    const bool pinjaman = Combo3->currentText() == QLatin1String("Pinjaman");
    for (QWidget* w : std::initializer_list<QWidget*>{Combo4, Combo5, Label4, Label5}) w->setVisible(pinjaman);
}

KodeSandi SANDI::isian() const {
    KodeSandi s;
    s.kode = kode->text();
    s.keterangan = nama->text();
    s.perkiraan = perkiraan->text();
    s.deskripsi = deskripsi->text();
    s.Nilai = Combo1->currentText();
    s.jenis = Combo2->currentText();
    s.tipe = QString::fromLatin1(Combo3->currentText() == QLatin1String("Simpanan") ? kTipeSimpanan : kTipePinjaman);
    // With nothing selected the index is -1, which qBound turns into 0, giving "t". The letter is
    // filled in for savings codes too, although their list is hidden.
    s.angsuran = QLatin1String(kAngsuran[qBound(0, Combo4->currentIndex(), 2)]);
    s.shu = Combo5->currentIndex() == 1 ? QStringLiteral("n") : QStringLiteral("y");
    return s;
}

bool SANDI::cekKode() {
    // An unreadable database lets the typing go on; the save checks again.
    bool dipakai = false;
    // Skipped in edit mode, where the locked code is in the table already and would be reported as
    // taken.
    if (modeBaru()) ui::jalankan(this, ui::kPesanTakTerduga, [&] { dipakai = kode_sandi_dipakai(db(), kode->text()); });
    if (!dipakai) return true;
    ui::prompter().message(pesan_kode_dipakai(), QStringLiteral("PESAN"), ui::Icon::Information);
    kode->setFocus();
    return false;
}

bool SANDI::cekNama() {
    bool dipakai = false;
    // In edit mode nothing is looked up here and the answer is true; a refusal can then come from
    // the save.
    if (modeBaru())
        ui::jalankan(this, ui::kPesanTakTerduga, [&] { dipakai = keterangan_sandi_dipakai(db(), nama->text()); });
    if (!dipakai) return true;
    ui::prompter().message(pesan_keterangan_dipakai(), QStringLiteral("PESAN"), ui::Icon::Information);
    nama->setFocus();
    return false;
}

bool SANDI::eventFilter(QObject* obj, QEvent* ev) {
    // memeriksa_ stops the check from starting itself again, since it moves the focus. Example:
    // Tab from kode to nama with a taken code shows the message and calls kode->setFocus(); nama
    // now loses the focus, and without the flag cekNama() would run on a field the user has not
    // filled yet.
    if (ev->type() == QEvent::FocusOut && !memeriksa_) {
        const auto reason = static_cast<QFocusEvent*>(ev)->reason();
        // Not when a message box or another window takes the focus.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            memeriksa_ = true;
            if (obj == kode) cekKode();
            if (obj == nama) cekNama();
            memeriksa_ = false;
        }
    }
    // The event is passed on after the check, so the field still handles its own loss of focus.
    return QWidget::eventFilter(obj, ev);
}

bool SANDI::simpanDengan(void (*tulis)(db::Connection&, const KodeSandi&)) {
    // Success needs its own flag: a refusal is caught inside the lambda, which then ends normally,
    // so the result of jalankan() would not tell it from a completed write. Other exceptions leave
    // the lambda and are reported with kSandiGagal.
    bool tersimpan = false;
    ui::jalankan(this, kSandiGagal, [&] {
        try {
            tulis(db(), isian());
        } catch (const UserError& e) {
            e.tampilkan();
            // The field is recognised by the message text, so the writing functions must throw
            // exactly what pesan_kode_dipakai() and pesan_keterangan_dipakai() return. Other
            // refusals leave the focus where it is.
            if (e.text() == pesan_kode_dipakai()) kode->setFocus();
            if (e.text() == pesan_keterangan_dipakai()) nama->setFocus();
            return;
        }
        tersimpan = true;
    });
    return tersimpan;
}

void SANDI::simpan() {
    if (!simpanDengan(&tambah_sandi)) return;
    for (QLineEdit* e : {kode, nama, perkiraan, deskripsi}) e->clear();
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(1);  // Simpanan; the loan-only lists keep their choice
    // Moving the focus may take it from nama, which was just cleared; the flag keeps that from
    // counting as the user leaving the field.
    memeriksa_ = true;
    kode->setFocus();
    memeriksa_ = false;
    segarkan_daftar();
}

// Returns false before touching a field when the code no longer exists. A database error is not
// caught here, so the caller wraps the call in jalankan().
bool SANDI::muat(const QString& k) {
    const auto s = sandi_dari_kode(db(), k);
    if (!s) return false;
    kode->setText(s->kode);
    nama->setText(s->keterangan);
    perkiraan->setText(s->perkiraan);
    deskripsi->setText(s->deskripsi);
    // Stored values are matched loosely and each list has a fallback: a jenis other than "Kas"
    // shows "Non Kas", and a tipe other than kTipeSimpanan shows "Pinjaman".
    Combo1->setCurrentIndex(mengurangi(*s) ? 1 : 0);
    Combo2->setCurrentIndex(s->jenis.compare(QLatin1String("Kas"), Qt::CaseInsensitive) == 0 ? 0 : 1);
    Combo3->setCurrentIndex(s->tipe.compare(QLatin1String(kTipeSimpanan), Qt::CaseInsensitive) == 0 ? 1 : 0);
    const QString a = s->angsuran.trimmed().toLower();
    // " P " becomes "p" and selects index 1, "Bertambah"; whatever is neither t nor p, an empty
    // value included, selects "Berkurang".
    Combo4->setCurrentIndex(a == QLatin1String("t") ? 0 : a == QLatin1String("p") ? 1 : 2);
    Combo5->setCurrentIndex(core::sama_kode(s->shu, "y") ? 0 : 1);
    kode->setReadOnly(true);
    // This is the switch to edit mode. It comes before nama->setFocus() because that call can make
    // kode lose the focus, and cekKode() would then still look the code up as a new one.
    cmdsimpan->hide();
    CmdUpdate->show();
    nama->setFocus();
    return true;
}

void SANDI::update() {
    // A refused or failed update leaves the form open with the user's changes.
    if (!simpanDengan(&ubah_sandi)) return;
    close();
    segarkan_daftar();
}

DSandi::DSandi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DSandi"));
    setWindowTitle(QStringLiteral("Daftar Kode Sandi"));
    const auto tombol = [this](const char* name, const QString& caption) {
        return ui::tombol(this, QLatin1String(name), caption);
    };
    flexgrid = new QTableWidget(0, 6, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    flexgrid->verticalHeader()->hide();
    Command3 = tombol("Command3", QStringLiteral("Isi baru"));
    cmdEdit = tombol("cmdEdit", QStringLiteral("Edit"));
    cmdhapus = tombol("cmdhapus", QStringLiteral("Hapus"));
    Command2 = tombol("Command2", QStringLiteral("Keluar"));

    auto* top = new QVBoxLayout(this);
    top->addWidget(ui::judul_form(this, QStringLiteral("Daftar Kode Sandi")));
    top->addWidget(flexgrid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdhapus);
    buttons->addStretch();
    buttons->addWidget(Command2);
    top->addLayout(buttons);

    connect(Command3, &QPushButton::clicked, this, &DSandi::isiBaru);
    connect(cmdEdit, &QPushButton::clicked, this, &DSandi::edit);
    // A double click makes its row the current one, and edit() works on the current row, so the
    // cell's position is not needed.
    connect(flexgrid, &QTableWidget::cellDoubleClicked, this, &DSandi::edit);
    connect(cmdhapus, &QPushButton::clicked, this, &DSandi::hapus);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A failed first read is reported and the list still opens, without rows.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { isi_data(); });
}

void DSandi::isi_data() {
    // Read before the table is cleared, so a failing query leaves the old rows on screen.
    const auto rows = semua_sandi(db());
    flexgrid->clearContents();
    flexgrid->setRowCount(int(rows.size()));
    const QColor shade = palette().color(QPalette::ToolTipBase);
    for (int r = 0; r < int(rows.size()); ++r) {
        const KodeSandi& s = rows[size_t(r)];
        const QString tipe = s.tipe.compare(QLatin1String(kTipeSimpanan), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("Simpanan")
                                 : QStringLiteral("Pinjaman");
        // Same order as the headers below. Column 0 is blank with zero width, and kodeTerpilih()
        // relies on the code being in column 1.
        const QString cells[] = {QString(), s.kode, s.keterangan, s.deskripsi, s.jenis, tipe};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Shades every second row: of three rows, just the middle one.
            if (rows.size() > 1 && r % 2 == 1) item->setBackground(shade);
            // The table takes ownership of the item.
            flexgrid->setItem(r, c, item);
        }
    }
    flexgrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Kode"), QStringLiteral("Keterangan"),
                                         QStringLiteral("Perkiraan"), QStringLiteral("Jenis"), QStringLiteral("Tipe")});
    ui::lebar_kolom_twips(flexgrid, {0, 800, 2000, 2100, 1200, 1200});
    // Gives Edit and Hapus a row to work on at once; a refill therefore moves the selection back
    // to the top.
    if (!rows.empty()) flexgrid->selectRow(0);
}

QString DSandi::kodeTerpilih() const {
    const int r = flexgrid->currentRow();
    // currentRow() is -1 when no cell is current, as in an empty table. Callers take the empty
    // result as nothing to do.
    if (r < 0 || !flexgrid->item(r, 1)) return {};
    return flexgrid->item(r, 1)->text();
}

void DSandi::isiBaru() { ui::forms().open(QStringLiteral("SANDI")); }

void DSandi::edit() {
    const QString k = kodeTerpilih();
    if (k.isEmpty()) return;
    // The form must exist before muat() can fill it; f is null when the registry does not provide
    // one, and the lambda then does nothing.
    auto* f = ui::forms().open_as<SANDI>(QStringLiteral("SANDI"));
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        if (f && !f->muat(k)) isi_data();  // deleted meanwhile: the list shows what is left
    });
}

void DSandi::hapus() {
    const QString k = kodeTerpilih();
    if (k.isEmpty()) return;
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    // Deleting and refilling share one guard, so after a failure in either the row count below,
    // which may be out of date, is not used.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            hapus_sandi(db(), k);
            isi_data();
        }))
        return;
    if (flexgrid->rowCount() == 0) ui::prompter().message(QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
}

}  // namespace core
