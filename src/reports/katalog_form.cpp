/*
 * Shows the report catalogue in five tabs, one per group, and runs the report picked there.
 * Selecting a row or changing tabs sets `kode_pilihan`; the button, a double click and Enter all
 * go through `tampilkan` to `jalankan`, which looks the code up, checks the group's right and asks
 * the rounding question when the row has one. From there a report is built and previewed at once,
 * a form is opened and fitted to the report, or a picker is opened. The answer stays in
 * `pembulatan`, where both the build and the form read it.
 */
#include "reports/katalog_form.h"

#include "core/database.h"
#include "core/session.h"
#include "loans/dpelanggan2_form.h"
#include "members/danggota2_form.h"
#include "savings/dpemasok2_form.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

// A tab's caption, the letter of its report group, and the session flag that enables its list.
struct Tab {
    const char* judul;
    char grup;
    bool core::Session::*hak;
};
// The position here is also the index into `model`, `flexgrid` and the tabs of `SSTab1`, so the
// order must match in all of them. The constructor and `eventFilter` loop to a literal 5, which
// has to follow the size of this table.
const std::array<Tab, 5> kTab = {{{"Buku Besar", 'a', &core::Session::CHBukBes},
                                  {"Kas - Bank", 'g', &core::Session::CHKas},
                                  {"Simpanan", 'c', &core::Session::CHSim},
                                  {"Pinjaman", 'd', &core::Session::CHPin},
                                  {"Ke anggota an", 'e', &core::Session::CHAng}}};

// Column 0 carries the report code and is hidden by `pilih_tab`; column 1 is the visible title.
const ui::TabelKolom& kolom_katalog() {
    static const ui::TabelKolom k = {{QString()}, {QString(37, QLatin1Char(' ')) + QStringLiteral("JENIS LAPORAN"), 5000}};
    return k;
}

// The pickers' report modes, by the picker and the "Pilih" button a code names.
struct ModePemilih {
    const char* form;
    const char* tombol;
    QWidget* (*buka)();
};
// Both names are compared, because `Danggota2` serves two modes that differ only by button. A pair
// missing from this table opens nothing.
const ModePemilih kPemilih[] = {
    {"DPemasok2", "Command7", []() -> QWidget* { return savings::DPemasok2::buka(savings::DPemasok2::Mode::Laporan); }},
    {"Dpelanggan2", "Command6", []() -> QWidget* { return loans::Dpelanggan2::buka(loans::Dpelanggan2::Mode::Laporan); }},
    {"Danggota2", "CmdPinAng",
     []() -> QWidget* { return members::Danggota2::buka(members::ModePilihAnggota::PinAnggota); }},
    {"Danggota2", "CmdSimAng",
     []() -> QWidget* { return members::Danggota2::buka(members::ModePilihAnggota::SimAnggota); }},
};

// Applies `fn` to each control in a comma-separated list of object names. Spaces around a name are
// trimmed, a name the form lacks is skipped, and an empty list does nothing.
void untuk_nama(QWidget* w, const char* nama, const std::function<void(QWidget*)>& fn) {
    for (const QString& n : QString::fromLatin1(nama).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (auto* c = w->findChild<QWidget*>(n.trimmed())) fn(c);
}

// Buttons, group boxes and labels keep their caption under different setters; a control of another
// kind is left as it is.
void set_teks(QWidget* c, const QString& teks) {
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->setText(teks);
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        g->setTitle(teks);
    else if (auto* l = qobject_cast<QLabel*>(c))
        l->setText(teks);
}

}  // namespace

Laporan::Laporan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Laporan"));
    setWindowTitle(QStringLiteral("Daftar Laporan"));

    Label6 = ui::judul_form(this, QStringLiteral("Daftar Laporan"));
    Label6->setObjectName(QStringLiteral("Label6"));
    SSTab1 = ui::bernama(new QTabWidget(this), QStringLiteral("SSTab1"));
    const core::Session& s = core::sesi();
    for (int i = 0; i < 5; ++i) {
        auto* halaman = new QWidget(SSTab1);
        model[i] = new ui::ModelDaftar(this);
        model[i]->set_belang(false);
        flexgrid[i] = ui::grid_daftar(halaman, model[i], QStringLiteral("flexgrid%1").arg(i + 1));
        flexgrid[i]->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        flexgrid[i]->horizontalHeader()->setStretchLastSection(true);
        flexgrid[i]->installEventFilter(this);
        flexgrid[i]->setTabKeyNavigation(false);  // Tab leaves the list for the tabs and the buttons
        // Read once: a right taken away while the browser is open counts from its next opening.
        flexgrid[i]->setEnabled(s.*kTab[i].hak);
        auto* v = new QVBoxLayout(halaman);
        v->addWidget(new QLabel(QString(29, QLatin1Char(' ')) + QStringLiteral("Daftar Laporan"), halaman));
        v->addWidget(flexgrid[i], 1);
        SSTab1->addTab(halaman, QString::fromLatin1(kTab[i].judul));
        // The highlighted row is the report chosen, however it was reached.
        connect(flexgrid[i]->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, i](const QModelIndex& ix) {
                    // Only the tab in front may set the choice, so a row change in a list behind
                    // it cannot replace the code.
                    if (ix.isValid() && SSTab1->currentIndex() == i) kode_pilihan = model[i]->nilai(ix.row(), 0).toString();
                });
        connect(flexgrid[i], &QTableView::doubleClicked, this, [this] { tampilkan(); });
    }

    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    Label7 = ui::bernama(new QLabel(QStringLiteral("Label7"), this), QStringLiteral("Label7"));
    Label7->hide();
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Tampilkan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    auto* bawah = ui::baris_tombol({Command1, Command2});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(Label7);
    layout->addWidget(P1);
    layout->addLayout(bawah);
    resize(560, 520);

    connect(Command1, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Tab 0 became current when it was added, before the signal was connected, so its list has to
    // be filled by a direct call.
    pilih_tab(0);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Laporan::pilih_tab);
    flexgrid[0]->setFocus();
}

// Reads the group's catalogue again on each change of tab, and resets the choice to the group's
// first code, such as "a1" for tab 0. The index can be -1, which Qt uses for no current tab.
void Laporan::pilih_tab(int i) {
    if (i < 0 || i >= int(kTab.size())) return;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        model[i]->isi_kolom(kolom_katalog(), baca_katalog(core::db(), QLatin1Char(kTab[i].grup)));
        flexgrid[i]->setColumnHidden(0, true);
        ui::pasang_lebar(flexgrid[i], kolom_katalog());
    });
    // The group's first report, highlighted where it is listed.
    kode_pilihan = QLatin1Char(kTab[i].grup) + QStringLiteral("1");
    // The code is already set, so it holds even when the list lacks that report. The highlight
    // goes to column 1, as column 0 is hidden.
    for (int r = 0; r < model[i]->jumlah(); ++r)
        if (model[i]->nilai(r, 0).toString() == kode_pilihan) {
            flexgrid[i]->setCurrentIndex(model[i]->index(r, 1));
            break;
        }
}

// The tab of a group letter, for example 2 for 'c', or -1 when no tab has that letter.
int Laporan::tab_grup(QChar grup) const {
    for (int i = 0; i < int(kTab.size()); ++i)
        if (grup == QLatin1Char(kTab[i].grup)) return i;
    return -1;
}

bool Laporan::eventFilter(QObject* o, QEvent* e) {
    // Enter on a row is the keyboard's double click: the row is opened.
    for (int i = 0; i < 5; ++i) {
        if (o != flexgrid[i] || !ui::tekan_enter(e)) continue;
        tampilkan();
        // Consumes the key, so the table does not handle Enter as well.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

Laporan::Hasil Laporan::tampilkan() { return jalankan(kode_pilihan); }

// The order of the checks matters: an unknown code, a refused group and a `Belum` row each return
// before the user is asked about rounding. The right is read from the list's enabled state, so a
// code in group 'c' depends on what `CHSim` was when the browser opened.
Laporan::Hasil Laporan::jalankan(const QString& kode, std::span<const BarisKode> tabel) {
    const BarisKode* b = cari_kode(kode, tabel);
    if (!b) return Hasil::TidakDikenal;
    const int tab = tab_grup(grup_kode(kode));
    if (tab >= 0 && !flexgrid[tab]->isEnabled()) {
        ui::prompter().message(QStringLiteral("Anda tidak boleh meng-akses kelompok laporan ini !"),
                               QStringLiteral("Peringatan"), ui::Icon::Critical);
        return Hasil::Ditolak;
    }
    if (b->jenis == Jenis::Belum) return Hasil::Belum;
    if (b->tanya != Pertanyaan::Tidak) pembulatan = tanya_pembulatan(b->tanya);
    switch (b->jenis) {
    case Jenis::Segera:
        jalankan_segera(*b);
        break;
    case Jenis::Form:
        // A form's procedure prepares what its reports read; the form opens
        // only when it went through.
        if (b->prosedur && !jalankan_segera(*b)) break;
        if (QWidget* w = ui::forms().open(QString::fromLatin1(b->form))) siapkan_form(w, *b, tabel);
        break;
    case Jenis::Pemilih:
        for (const ModePemilih& m : kPemilih)
            if (qstrcmp(m.form, b->form) == 0 && qstrcmp(m.tombol, b->tombol) == 0) m.buka();
        break;
    case Jenis::Belum:
        break;
    }
    // Says that the report was started, not that it succeeded: a failed procedure or a form that
    // did not open also ends here.
    return Hasil::Dijalankan;
}

// Runs the row's procedure with callbacks that drive the browser's own bar and label, then
// previews the report if one came back. A procedure that returns none still counts as success,
// which is how a form's preparation step lets the form open. False means that it failed, with the
// row's `gagal` text given as the message.
bool Laporan::jalankan_segera(const BarisKode& b) {
    const bool jadi = ui::jalankan(this, QString::fromUtf8(b.gagal), [&] {
        Konteks k{core::db(),
                  [this](int done, int total) {
                      // A range of 0 to 0 would turn the bar into Qt's endless busy display, so a
                      // total of 0 becomes 1.
                      P1->setRange(0, std::max(total, 1));
                      P1->setValue(done);
                      P1->show();
                      // Lets the bar repaint during the build while holding back clicks and keys,
                      // which could otherwise start a second report inside the first.
                      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                  },
                  [this](const QString& teks) {
                      Label7->setText(teks);
                      Label7->show();
                  },
                  pembulatan};
        std::optional<ledger::report::Laporan> lap = b.prosedur(k);
        P1->hide();
        Label7->hide();
        if (lap) ledger::report::pratinjau(std::move(*lap), this);
    });
    // Repeated here because a failure leaves the block above before its own hiding is reached.
    P1->hide();
    Label7->hide();
    return jadi;
}

// Fits an open form to one report: its OK button, title, controls, captions and lists. `b` must be
// an element of `tabel` itself, not a copy, since the chosen row is recognised by its address;
// with a copy, the loop would take the focus from every OK button it finds.
void Laporan::siapkan_form(QWidget* w, const BarisKode& b, std::span<const BarisKode> tabel) {
    // The OK buttons of a form share one place: the one just shown goes on
    // top and is the only one the focus reaches, so OK runs the report chosen
    // last; the earlier ones stay visible beneath it.
    for (const BarisKode& lain : tabel) {
        if (lain.jenis != Jenis::Form || qstrcmp(lain.form, b.form) != 0) continue;
        if (auto* t = w->findChild<QPushButton*>(QString::fromLatin1(lain.tombol)))
            t->setFocusPolicy(&lain == &b ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (auto* ok = w->findChild<QPushButton*>(QString::fromLatin1(b.tombol))) {
        ok->show();
        ok->raise();
    }
    // An empty title keeps the one the form already has.
    if (*b.judul) w->setWindowTitle(QString::fromUtf8(b.judul));
    untuk_nama(w, b.tampil, [](QWidget* c) { c->show(); });
    // Hiding comes after showing, so a control named in both lists ends up hidden.
    untuk_nama(w, b.sembunyi, [](QWidget* c) { c->hide(); });
    untuk_nama(w, b.nonaktif, [](QWidget* c) { c->setEnabled(false); });
    for (const Teks& t : b.teks)
        if (t.kontrol) untuk_nama(w, t.kontrol, [&](QWidget* c) { set_teks(c, QString::fromUtf8(t.teks)); });
    // Setting an undeclared name would only create a dynamic property, so the answer goes just to
    // forms that declare `question`.
    if (b.tanya != Pertanyaan::Tidak && w->metaObject()->indexOfProperty("question") >= 0)
        w->setProperty("question", pembulatan);
    // The form opened at the size of what it showed before these captions.
    ui::tampung_isi(w);
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        for (const Daftar& d : b.daftar) {
            // The first entry without a query ends the list.
            if (!d.sql) break;
            auto* c = w->findChild<QComboBox*>(QString::fromLatin1(d.kotak));
            const QStringList isi = baca_daftar(core::db(), QString::fromUtf8(d.sql));
            // An empty result shows its message and leaves the remaining boxes unfilled, while the
            // form stays open. This is tested before the box itself, so the message appears even
            // when the form has no such box.
            if (isi.isEmpty()) {
                ui::prompter().message(QString::fromUtf8(d.kosong), QStringLiteral("Pesan"));
                return;
            }
            if (!c) continue;
            c->addItems(isi);
            c->setCurrentIndex(0);
        }
    });
}

}  // namespace reports
