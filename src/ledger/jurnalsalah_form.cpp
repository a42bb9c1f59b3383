/*
 * Builds a three-tab window that runs the ledger checks, lists what they find in grids and offers
 * prints of the findings. A button click leads to a slot, which does its database work inside a
 * callback and touches the grid only once that work has succeeded. The journal and card checks and
 * the recompute share one progress bar through `periksa`. A card check also leaves its codes in
 * `daftar_`, and the recompute works from that list, so it needs a check of the same kind before
 * it.
 */
#include "ledger/jurnalsalah_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/entry.h"
#include "ui/daftar_model.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace ledger {

namespace {

// Picks the slot of `daftar_`, which has two entries. Another card kind would land in the loans'
// slot, so the array and this mapping have to grow together.
int indeks(JenisKartu j) { return j == JenisKartu::Simpanan ? 0 : 1; }


const QString kTidakBalance = QStringLiteral("Tidak ada saldo yang tidak balance !");

}  // namespace

// Builds the widgets first and wires them last. The tab pages belong to `SSTab1` and that to the
// window, so Qt's parent ownership frees them and no destructor is needed here.
JurnalSalah::JurnalSalah(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("JurnalSalah"));
    setWindowTitle(QStringLiteral("Mencari Data Tidak Balance"));
    const QDate hari_ini = core::hari_ini();
    SSTab1 = ui::bernama(new QTabWidget(this), QStringLiteral("SSTab1"));

    // ---- Jurnal
    auto* tj = new QWidget(SSTab1);
    Label2 = ui::label(tj, QStringLiteral("Jurnal tidak balance"), QStringLiteral("Label2"));
    // The 43 leading spaces push the caption to the right within its label.
    Label3 = ui::label(tj, QString(43, QLatin1Char(' ')) + QStringLiteral("Daftar Jurnal Tidak Balance"),
                       QStringLiteral("Label3"));
    Label1 =
        ui::label(tj,
                  QStringLiteral("Proses ini akan mencari jurnal-jurnal yang bermasalah, HAPUS jurnal tersebut di menu "
                                 "daftar jurnal , kemudian masukkan lagi jurnal yang benar lewat tombol ISI JURNAL"),
                  QStringLiteral("Label1"), true);
    Frame2 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Kisaran Tanggal"), tj), QStringLiteral("Frame2"));
    Label4 = ui::label(Frame2, QStringLiteral("Dari"), QStringLiteral("Label4"));
    Label5 = ui::label(Frame2, QStringLiteral("Sampai"), QStringLiteral("Label5"));
    DTPicker1 = ui::kotak_tanggal(Frame2, QStringLiteral("DTPicker1"));
    DTPicker2 = ui::kotak_tanggal(Frame2, QStringLiteral("DTPicker2"));
    // Both ends start on the same date, so a search with the range untouched covers a single day.
    DTPicker1->setDate(hari_ini);
    DTPicker2->setDate(hari_ini);
    Command1 = ui::tombol(Frame2, QStringLiteral("Command1"), QStringLiteral("Tampilkan"));
    auto* f2 = new QHBoxLayout(Frame2);
    // The list type is spelled out because the members are pointers to different widget classes,
    // from which a bare braced list could not deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, DTPicker1, Label5, DTPicker2, Command1}) f2->addWidget(w);
    mJurnal_ = new ui::ModelDaftar(this);
    flexgrid = ui::grid_daftar(tj, mJurnal_, QStringLiteral("flexgrid"));
    CmdCetak1 = ui::tombol(tj, QStringLiteral("CmdCetak1"), QStringLiteral("Cetak"));
    // Stays off until `cekJurnal` has found at least one journal to print.
    CmdCetak1->setEnabled(false);
    Command6 = ui::tombol(tj, QStringLiteral("Command6"), QStringLiteral("Alone?"));
    // Hidden until a double-click on `Label1`, handled in `eventFilter`, brings it up.
    Command6->hide();
    auto* vj = new QVBoxLayout(tj);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label1, Frame2, flexgrid}) vj->addWidget(w);
    vj->addLayout(ui::baris_tombol({Command6, CmdCetak1}));
    SSTab1->addTab(tj, QStringLiteral("Jurnal"));

    // ---- Simpanan
    auto* ts = new QWidget(SSTab1);
    Label6 = ui::label(ts, QStringLiteral("Kartu simpanan tidak balance"), QStringLiteral("Label6"));
    Label9 = ui::label(ts, QStringLiteral("Daftar Kartu Simpanan Tidak Balance"), QStringLiteral("Label9"));
    Label8 =
        ui::label(ts,
                  QStringLiteral("Proses ini akan mencari data kartu simpanan yang perhitungannya salah,jika ada maka "
                                 "HITUNG ULANG lagi kartu simpanan tersebut dengan menggunakan tombol hitung ulang "
                                 "(hidden)"),
                  QStringLiteral("Label8"), true);
    Command2 = ui::tombol(ts, QStringLiteral("Command2"), QStringLiteral("Mulai Cari"));
    mSimpanan_ = new ui::ModelDaftar(this);
    flexgrid2 = ui::grid_daftar(ts, mSimpanan_, QStringLiteral("flexgrid2"));
    Label16 = ui::label(ts, QStringLiteral("Total"), QStringLiteral("Label16"));
    Txtsimp = ui::kotak_angka(ts, QStringLiteral("Txtsimp"));
    Txtsimp->setText(QStringLiteral("0.00"));
    CmdCetak2 = ui::tombol(ts, QStringLiteral("CmdCetak2"), QStringLiteral("Cetak"));
    CmdCetak2->setEnabled(false);
    Check2 = ui::bernama(new QCheckBox(QStringLiteral("Samakan Saldo Penabung (table pemasok) dgn Saldo hitungan akhir"), ts),
                         QStringLiteral("Check2"));
    // Hidden and unticked at the start, so the savings check only reads and reports until someone
    // opens this box and ticks it.
    Check2->hide();
    Command4 = ui::tombol(ts, QStringLiteral("Command4"), QStringLiteral("Hitung Ulang"));
    Command4->hide();
    // Two conditions guard the savings recompute: a double-click on `Label8` makes the button
    // visible, and a check that lists at least one card enables it.
    Command4->setEnabled(false);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(Label16);
    total->addWidget(Txtsimp);
    auto* vs = new QVBoxLayout(ts);
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, Label9, Label8, Command2, flexgrid2}) vs->addWidget(w);
    vs->addLayout(total);
    vs->addWidget(Check2);
    vs->addLayout(ui::baris_tombol({Command4, CmdCetak2}));
    SSTab1->addTab(ts, QStringLiteral("Simpanan"));

    // ---- Pinjaman
    auto* tp = new QWidget(SSTab1);
    Label7 = ui::label(tp, QStringLiteral("Kartu pinjaman tidak balance"), QStringLiteral("Label7"));
    Label10 = ui::label(tp, QStringLiteral("Daftar Kartu Pinjaman tidak balance"), QStringLiteral("Label10"));
    Label11 =
        ui::label(tp,
                  QStringLiteral("Proses ini akan mencari data kartu pinjaman  yang perhitungannya salah,jika ada maka "
                                 "HITUNG ULANG lagi kartu pinjaman tersebut dengan menggunakan tombol hitung ulang "
                                 "(hidden)"),
                  QStringLiteral("Label11"), true);
    Label12 = ui::label(tp, {}, QStringLiteral("Label12"));
    // The label has no text, so without a minimum size there would be little or nothing to press.
    // A press on it opens the hidden loan tools.
    Label12->setMinimumSize(24, 16);
    Command3 = ui::tombol(tp, QStringLiteral("Command3"), QStringLiteral("Mulai Cari"));
    mPinjaman_ = new ui::ModelDaftar(this);
    flexgrid3 = ui::grid_daftar(tp, mPinjaman_, QStringLiteral("flexgrid3"));
    CmdCetak3 = ui::tombol(tp, QStringLiteral("CmdCetak3"), QStringLiteral("Cetak"));
    CmdCetak3->setEnabled(false);
    Check1 = ui::bernama(new QCheckBox(QStringLiteral("Samakan tanggal transaksi terakhir pelanggan dengan tanggal "
                                                      "terakhir kartu"),
                                       tp),
                         QStringLiteral("Check1"));
    Check1->hide();
    Command5 = ui::tombol(tp, QStringLiteral("Command5"), QStringLiteral("Hitung Ulang"));
    // Unlike its savings counterpart this button is only hidden, not disabled. A click before any
    // loan check does nothing, since `hitungUlang` returns on an empty list.
    Command5->hide();
    auto* vp = new QVBoxLayout(tp);
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, Label10, Label11, Label12, Command3, flexgrid3})
        vp->addWidget(w);
    vp->addWidget(Check1);
    vp->addLayout(ui::baris_tombol({Command5, CmdCetak3}));
    SSTab1->addTab(tp, QStringLiteral("Pinjaman"));

    // ---- the running search
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    Label13 = ui::label(this, {}, QStringLiteral("Label13"));
    Label14 = ui::label(this, {}, QStringLiteral("Label14"));
    Label15 = ui::label(this, QStringLiteral("Rp."), QStringLiteral("Label15"));
    // Has to follow the creation of all four widgets, whose pointers it uses. Widgets hidden
    // explicitly also stay hidden when the window itself is shown.
    tampilkanKemajuan(false);
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    auto* kemajuan = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label13, Label14, Label15}) kemajuan->addWidget(w);
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1);
    v->addLayout(kemajuan);
    v->addLayout(ui::baris_tombol({cmdkeluar}));

    // A `QLabel` has no click signal, so the window watches the mouse events of these three labels
    // itself.
    for (QLabel* l : {Label1, Label8, Label12}) l->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &JurnalSalah::cekJurnal);
    connect(Command6, &QPushButton::clicked, this, &JurnalSalah::cekBarisSendiri);
    // The lambdas supply the card kind, which the button's `clicked(bool)` signal cannot carry.
    connect(Command2, &QPushButton::clicked, this, [this] { cekKartu(JenisKartu::Simpanan); });
    connect(Command3, &QPushButton::clicked, this, [this] { cekKartu(JenisKartu::Pinjaman); });
    connect(Command4, &QPushButton::clicked, this, [this] { hitungUlang(JenisKartu::Simpanan); });
    connect(Command5, &QPushButton::clicked, this, [this] { hitungUlang(JenisKartu::Pinjaman); });
    connect(CmdCetak1, &QPushButton::clicked, this, [this] { cetak(QStringLiteral("CetakJSalah1")); });
    // Savings and loans share one print, which takes no card kind. Only the journals have a print
    // of their own.
    connect(CmdCetak2, &QPushButton::clicked, this, [this] { cetak(QStringLiteral("CetakJSalah")); });
    connect(CmdCetak3, &QPushButton::clicked, this, [this] { cetak(QStringLiteral("CetakJSalah")); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // Enter leaves a date box for the next, as on every form.
    ui::pasang_enter_tab(this);
    resize(720, 560);
}

// Opens the hidden tools. The event is not swallowed: the base class gives the result, so the
// labels still get their mouse events.
bool JurnalSalah::eventFilter(QObject* o, QEvent* e) {
    // A toggle: the next double-click hides the button again. `isHidden` asks for the button's own
    // state, whereas `isVisible` would also depend on its parents being shown.
    if (o == Label1 && e->type() == QEvent::MouseButtonDblClick) Command6->setVisible(Command6->isHidden());
    // Only ever shows the savings tools; a second double-click does not put them away.
    if (o == Label8 && e->type() == QEvent::MouseButtonDblClick) {
        Check2->show();
        Command4->show();
    }
    // A single press is enough here, where the other two labels want a double-click.
    if (o == Label12 && e->type() == QEvent::MouseButtonPress) {
        Check1->show();
        Command5->show();
    }
    return QWidget::eventFilter(o, e);
}

void JurnalSalah::tampilkanKemajuan(bool tampil) {
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label13, Label14, Label15}) w->setVisible(tampil);
}

// Runs `kerja` with the progress widgets shown and passes on whether it succeeded. `jalankan`
// returns false for a failed step, so the widgets are hidden again in that case too, and callers
// must stop on false because their results may be unfilled.
bool JurnalSalah::periksa(const std::function<void()>& kerja) {
    return tahan([&] {
        tampilkanKemajuan(true);
        const bool ok = ui::jalankan(this, ui::kPesanTakTerduga, kerja);
        tampilkanKemajuan(false);
        return ok;
    });
}

// The callback fills `j` and the grid is rebuilt only afterwards, so a failed check leaves the
// earlier rows standing.
void JurnalSalah::cekJurnal() {
    std::vector<JurnalTidakBalance> j;
    const bool ok = periksa([&] {
        // Equal minimum and maximum of 0 make Qt show a busy indicator. This check reports no
        // steps, so there is no count to show.
        P1->setRange(0, 0);
        j = cek_jurnal_tidak_balance(core::db(), DTPicker1->date(), DTPicker2->date());
    });
    if (!ok) return;
    ui::ModelDaftar::Baris rows;
    // The cells must keep the order and number of the headings below; the empty first one belongs
    // to the hidden column. `selisih` is debits less credits: 500 against 300 comes to 200, and
    // the reverse to -200.
    for (const JurnalTidakBalance& r : j)
        rows.push_back({QString(), r.nomor, ui::tanggal_tampil(r.tanggal), r.no_ref, r.keterangan, core::standar(r.selisih)});
    mJurnal_->isi({QString(), QStringLiteral("Nomor"), QStringLiteral("Tanggal"), QStringLiteral("No.Reff"),
                   QStringLiteral("Keterangan"), QStringLiteral("Selisih")},
                  std::move(rows));
    flexgrid->setColumnHidden(0, true);
    // One width per column, the hidden one included, in twips (1440 to the inch).
    ui::lebar_kolom_twips(flexgrid, {0, 1300, 900, 900, 2500, 1200});
    if (j.empty()) ui::prompter().message(QStringLiteral("Tidak ada jurnal yang tidak balance !"));
    else CmdCetak1->setEnabled(true);
}

// Names one line at a time, so several orphans take several clicks, each after the one before was
// dealt with. It bypasses `periksa`, so no progress widgets appear.
void JurnalSalah::cekBarisSendiri() {
    std::optional<QString> nomor;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { nomor = cari_baris_tanpa_header(core::db()); })) return;
    if (nomor) {
        ui::prompter().message(*nomor + QStringLiteral(" Forever Alone "));
    } else {
        ui::prompter().message(QStringLiteral("tidak ada djurnal yang Forever Alone"));
        // With nothing left to find the tool goes back into hiding; a double-click on `Label1`
        // returns it.
        Command6->hide();
    }
}

// Serves both card tabs; the kind picks the tick box, the grid, the list of codes and the heading
// of the balance column.
void JurnalSalah::cekKartu(JenisKartu jenis) {
    const bool simpanan = jenis == JenisKartu::Simpanan;
    HasilCekKartu h;
    const bool ok = periksa([&] {
        P1->setValue(0);
        // The tick box becomes `samakan`, so with it ticked this call also writes to the accounts
        // and does not merely compare them.
        h = cek_kartu(core::db(), jenis, simpanan ? Check2->isChecked() : Check1->isChecked(), [this](int i, int n) {
            // The number of accounts is first known here. Until then the bar keeps its former
            // range, which is the busy one after a journal check or a recompute.
            if (i == 1) P1->setRange(0, n);
            // Redraws are spared on long walks: with 2500 accounts the bar moves at 1000, 2000 and
            // 2500. The test for the last account lets it reach the end.
            if (i % 1000 == 0 || i == n) P1->setValue(i);
        });
    });
    if (!ok) return;
    // Replaced only after a successful check, so a failed one keeps the earlier codes together
    // with the earlier grid.
    QStringList& daftar = daftar_[indeks(jenis)];
    daftar.clear();
    ui::ModelDaftar::Baris rows;
    for (const KartuTidakBalance& k : h.kartu) {
        daftar << k.kode;
        rows.push_back({QString(), k.kode, k.nama, core::standar(k.saldo_kartu), core::standar(k.saldo_akun), core::standar(k.selisih)});
    }
    ui::ModelDaftar* m = simpanan ? mSimpanan_ : mPinjaman_;
    QTableView* grid = simpanan ? flexgrid2 : flexgrid3;
    m->isi({QString(), QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Saldo Kartu"),
            simpanan ? QStringLiteral("Saldo Penabung") : QStringLiteral("Saldo Peminjam"), QStringLiteral("Selisih")},
           std::move(rows));
    grid->setColumnHidden(0, true);
    ui::lebar_kolom_twips(grid, {0, 1300, 2000, 1400, 1400, 1400});
    // The loans tab has no box for the total.
    if (simpanan) Txtsimp->setText(core::standar(h.total_selisih));
    // The list of codes is empty by now as well, so a recompute after this result has nothing to
    // work on.
    if (h.kartu.empty()) {
        ui::prompter().message(kTidakBalance);
        return;
    }
    (simpanan ? CmdCetak2 : CmdCetak3)->setEnabled(true);
    if (simpanan) Command4->setEnabled(true);
}

// Recomputes the cards through the function registered for this kind, and does nothing if none is
// registered.
void JurnalSalah::hitungUlang(JenisKartu jenis) {
    const QStringList& daftar = daftar_[indeks(jenis)];
    const HitungUlangKartu& fn = hitung_ulang_kartu(jenis);
    // Only the cards the last check of this kind listed in this opening.
    if (daftar.isEmpty() || !fn) return;
    const bool ok = periksa([&] {
        P1->setRange(0, 0);
        fn(core::db(), daftar);
    });
    // After a failure the window stays open with its list intact, so the recompute can be tried
    // again without a new check.
    if (!ok) return;
    ui::prompter().message(jenis == JenisKartu::Simpanan
                               ? QStringLiteral(" hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu "
                                                "simpanan ini sudah benar !")
                               : QStringLiteral(" hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu "
                                                "pinjaman ini sudah benar !"));
    // The grid still shows the balances from before the recompute, so the window closes instead of
    // leaving them on view.
    close();
}

// The report is built by name from the database, not from the grid. Building and preview run in
// one guarded step, so a failure in either gets the same message.
void JurnalSalah::cetak(const QString& laporan) {
    ui::jalankan(this, QString::fromLatin1(report::kGagal1), [&] {
        report::pratinjau(report::buat_laporan(laporan, core::db(), {}), this);
    });
}

}  // namespace ledger
