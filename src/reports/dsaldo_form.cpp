/*
 * Shows the account balances of a chosen month with their budget, and starts the balance
 * recompute. The accepted period lives in bulan_, tahun_ and bulan_ini_, with saldo_ holding the
 * month-end balances when the month is not the current one. A new period goes through
 * ganti_periode, which checks it, computes the balances and only then replaces that state; isi
 * reads the state and the group box to refill the grid. Excel export and the ledger window work
 * from the rows in the grid. After a successful recompute the form returns to its opening state.
 */
#include "reports/dsaldo_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "ledger/report/excel.h"
#include "reports/bbantu_form.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

// The order must match the rows of isi_daftar_saldo, cell for cell. The budget columns always
// exist: without the budget the name column's 6350 takes about the room of 3300 + 1500 + 1500 =
// 6300, which pushes them out to the right.
ui::TabelKolom kolom_saldo(bool anggaran) {
    return {{QStringLiteral("No. Perkiraan"), 1440},
            {QStringLiteral("Nama Perkiraan"), anggaran ? 3300 : 6350},
            {QStringLiteral("Tkt"), 0},
            {QStringLiteral("Saldo"), 1500, Qt::AlignRight, ui::JenisNilai::Uang},
            {QStringLiteral("Anggaran"), 1500, Qt::AlignRight, ui::JenisNilai::Uang},
            {QStringLiteral("Selisih"), 1500, Qt::AlignRight, ui::JenisNilai::Uang}};
}

// A number typed or picked in a period box: digits only, else nothing.
int angka_ketik(const QString& teks) {
    // Text that is no whole number, such as "3a" or an empty box, gives -1, which fails both range
    // checks in ganti_periode.
    bool ok = false;
    const int n = teks.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

DSaldo::DSaldo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DSaldo"));
    setWindowTitle(QStringLiteral("Daftar Saldo"));
    const QDate hari_ini = core::hari_ini();

    auto* judul = ui::judul_form(this, QStringLiteral("Saldo Perkiraan"));
    auto* periode = ui::bernama(new QGroupBox(QStringLiteral("Periode Fiskal"), this), QStringLiteral("Frame1"));
    Combo2 = ui::combo_isian(periode, QStringLiteral("Combo2"));
    Combo3 = ui::combo_isian(periode, QStringLiteral("Combo3"));
    for (int m = 1; m <= 12; ++m) Combo2->addItem(QString::number(m));
    // The list covers the same years that ganti_periode accepts; change the two together.
    for (int t = 2005; t <= hari_ini.year(); ++t) Combo3->addItem(QString::number(t));
    Combo2->setCurrentText(QString::number(hari_ini.month()));
    Combo3->setCurrentText(QString::number(hari_ini.year()));
    auto* p = new QHBoxLayout(periode);
    p->addWidget(new QLabel(QStringLiteral("Bulan"), periode));
    p->addWidget(Combo2);
    p->addWidget(new QLabel(QStringLiteral("Tahun"), periode));
    p->addWidget(Combo3);

    auto* grup = ui::bernama(new QGroupBox(QStringLiteral("Pilih Group Perkiraan"), this), QStringLiteral("Frame2"));
    Combo1 = ui::bernama(new QComboBox(grup), QStringLiteral("Combo1"));
    Combo1->addItems(grup_daftar_saldo());
    (new QHBoxLayout(grup))->addWidget(Combo1);

    auto* ang = ui::bernama(new QGroupBox(QStringLiteral("Tampilkan Anggaran (Budget)"), this), QStringLiteral("Frame3"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Tidak"), ang), QStringLiteral("Option1"));
    Option3 = ui::bernama(new QRadioButton(QStringLiteral("Ya"), ang), QStringLiteral("Option3"));
    Option1->setChecked(true);
    auto* a = new QHBoxLayout(ang);
    a->addWidget(Option1);
    a->addWidget(Option3);

    daftar = new ui::ModelDaftar(this);
    ListView1 = ui::grid_daftar(this, daftar, QStringLiteral("ListView1"));
    // Keeps the rows in the account order of the query, whatever header is clicked.
    ListView1->setSortingEnabled(false);

    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    Label5 = ui::bernama(new QLabel(this), QStringLiteral("Label5"));
    Label6 = ui::bernama(new QLabel(this), QStringLiteral("Label6"));
    Label7 = ui::bernama(new QLabel(this), QStringLiteral("Label7"));
    // Hidden until a recompute shows all four; the export shows only the bar.
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label5, Label6, Label7}) w->hide();

    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Hitung Ulang"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Buku Bantu"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Isi Anggaran"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    auto* atas = new QHBoxLayout;
    atas->addWidget(periode);
    atas->addWidget(grup);
    atas->addWidget(ang);
    auto* label = new QHBoxLayout;
    label->addWidget(Label5);
    label->addWidget(Label6);
    label->addWidget(Label7);
    auto* semua = new QVBoxLayout(this);
    semua->addWidget(judul);
    semua->addLayout(atas);
    semua->addWidget(ListView1, 1);
    semua->addWidget(P1);
    semua->addLayout(label);
    semua->addLayout(ui::baris_tombol({Command5, btnexcel, Command3, Command4, Command2}));
    resize(900, 600);

    // `activated` fires only when the user picks an entry, so setting these boxes from code loads
    // nothing and the code must call isi itself.
    connect(Combo2, &QComboBox::activated, this, &DSaldo::ganti_periode);
    connect(Combo3, &QComboBox::activated, this, &DSaldo::ganti_periode);
    connect(Combo1, &QComboBox::activated, this, &DSaldo::ganti_grup);
    // The two radio buttons exclude each other, so watching one of them catches a change in either
    // direction.
    connect(Option1, &QRadioButton::toggled, this, &DSaldo::lebar_anggaran);
    connect(btnexcel, &QPushButton::clicked, this, &DSaldo::excel);
    connect(Command3, &QPushButton::clicked, this, &DSaldo::buku_bantu);
    connect(ListView1, &QAbstractItemView::doubleClicked, this, &DSaldo::buku_bantu);
    connect(Command4, &QPushButton::clicked, this, [] { ui::forms().open(QStringLiteral("Anggaran")); });
    connect(Command5, &QPushButton::clicked, this, &DSaldo::hitung_ulang);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ui::pasang_enter_tab(this);

    // This state must be set before isi, which reads it. The current month needs no computed
    // balances, so saldo_ stays empty.
    bulan_ = hari_ini.month();
    tahun_ = hari_ini.year();
    bulan_ini_ = true;
    isi();
}

void DSaldo::ganti_periode() {
    const int bulan = angka_ketik(Combo2->currentText()), tahun = angka_ketik(Combo3->currentText());
    const QDate hari_ini = core::hari_ini();
    // A refused entry puts the last accepted period back in the boxes, so they again agree with
    // the rows on show.
    if (bulan < 1 || bulan > 12 || tahun < 2005 || tahun > hari_ini.year()) {
        ui::prompter().message(QStringLiteral("Periode tidak valid"));
        Combo2->setCurrentText(QString::number(bulan_));
        Combo3->setCurrentText(QString::number(tahun_));
        return;
    }
    // The current month is listed from the stored saldo1; any other month is summed from the
    // journal.
    const bool bulan_ini = bulan == hari_ini.month() && tahun == hari_ini.year();
    // Filled apart from saldo_, so a failed computation leaves the accepted period and its
    // balances together as they were. The month end is the first of the month plus one month less
    // one day, which handles leap years and December.
    SaldoBulan baru;
    if (!bulan_ini &&
        !ui::jalankan(this, ui::kPesanTakTerduga, [&] { baru = hitung_saldo_bulan(core::db(), QDate(tahun, bulan, 1).addMonths(1).addDays(-1)); }))
        return;
    bulan_ = bulan;
    tahun_ = tahun;
    bulan_ini_ = bulan_ini;
    // For the current month `baru` is empty, which also releases the balances of the month shown
    // before.
    saldo_ = std::move(baru);
    // A new period starts with every group again; this must come before isi, which reads the box.
    Combo1->setCurrentIndex(0);
    isi();
}

void DSaldo::ganti_grup() { isi(); }

void DSaldo::isi() {
    // Stays empty if the query fails, so the grid is then cleared instead of showing rows of
    // another period or group.
    std::vector<QVariantList> rows;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        rows = isi_daftar_saldo(core::db(), bulan_, bulan_ini_, saldo_, grup_dari_pilihan(Combo1->currentText()));
    });
    const ui::TabelKolom k = kolom_saldo(Option3->isChecked());
    daftar->isi_kolom(k, std::move(rows));
    ui::pasang_lebar(ListView1, k);
    // Column 2 is hidden but still counted, so the balance remains at index 3, as excel expects.
    ListView1->setColumnHidden(2, true);
}

// Changes widths only; the budget figures are already in the rows, so nothing is queried again.
void DSaldo::lebar_anggaran() { ui::pasang_lebar(ListView1, kolom_saldo(Option3->isChecked())); }

// Exports the rows now in the grid, so the chosen period and group apply; level, budget and
// difference are left out.
void DSaldo::excel() {
    ledger::report::LembarExcel l;
    l.kolom = {{QStringLiteral("No. Perkiraan"), 15},
               {QStringLiteral("Nama Perkiraan"), 30},
               {QStringLiteral("Saldo"), 26.57, ledger::report::JenisSel::Uang}};
    for (int i = 0; i < daftar->jumlah(); ++i)
        if (const QVariantList* b = daftar->baris(i)) l.baris.push_back({(*b)[0].toString(), (*b)[1].toString(), (*b)[3]});
    // A range of 0 to 0 makes Qt show a busy bar without a percentage.
    P1->setRange(0, 0);
    P1->show();
    ledger::report::buka_excel(l);
    P1->hide();
}

// Serves both the button and a double click; account number and name come from the current row,
// and without one nothing opens.
void DSaldo::buku_bantu() {
    const QModelIndex i = ListView1->currentIndex();
    if (!i.isValid() || daftar->jumlah() == 0) return;
    Bbantu::buka(daftar->nilai(i.row(), 0).toString(), daftar->nilai(i.row(), 1).toString());
}

void DSaldo::hitung_ulang() {
    // The answer only chooses the kind of recompute; either one goes on to run it.
    const bool transaksi = ui::prompter().ask(QStringLiteral("Yes (Y) : Sekaligus Hitung Ulang Saldo Per Transaksi\n"
                                                             "No (N) : Hitung Ulang Saldo Akhir Saja"),
                                              QStringLiteral("Konfirmasi Hitung Ulang Saldo"), ui::Icon::Question);
    // Locked for the whole run, because the progress callback processes events and the period, the
    // group or a second recompute must not come in between.
    const std::initializer_list<QWidget*> kontrol{Command5, btnexcel, Command3, Command4, Command2, Combo1, Combo2, Combo3};
    for (QWidget* w : kontrol) w->setEnabled(false);
    P1->setRange(0, 100);
    P1->setValue(0);
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label5, Label6, Label7}) w->show();
    QElapsedTimer jam;
    jam.start();
    const Kemajuan maju = [&](qint64 selesai, qint64 total) {
        // Redraws at most about four times a second, since each redraw slows the run; the last
        // call always passes, so the bar ends full.
        if (jam.elapsed() < 250 && selesai < total) return;
        jam.restart();
        // With 4096 of 10000 done the bar shows 40. The product is taken in 64 bits before
        // dividing, and a total of zero counts as finished.
        P1->setValue(total > 0 ? int(selesai * 100 / total) : 100);
        Label5->setText(QString::number(selesai));
        Label6->setText(QStringLiteral("/"));
        Label7->setText(QString::number(total));
        // The work runs on the interface thread, so without this the window would not repaint;
        // user input is held back meanwhile.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const bool ok = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        if (transaksi) hitung_ulang_transaksi(core::db(), maju);
        else hitung_ulang_saldo_akhir(core::db(), maju);
    });
    // Runs after success and failure alike, so the buttons are never left disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label5, Label6, Label7}) w->hide();
    for (QWidget* w : kontrol) w->setEnabled(true);
    // After a failure the list keeps its period, group and rows.
    if (!ok) return;
    ui::prompter().message(QStringLiteral("Hitung ulang selesai !"));
    // The list starts again as it opens: the current month, every group, no
    // budget.
    const QDate hari_ini = core::hari_ini();
    bulan_ = hari_ini.month();
    tahun_ = hari_ini.year();
    bulan_ini_ = true;
    // Month-end balances computed before the recompute may no longer match the journal, so they
    // are dropped.
    saldo_ = {};
    Combo2->setCurrentText(QString::number(bulan_));
    Combo3->setCurrentText(QString::number(tahun_));
    Combo1->setCurrentIndex(0);
    // Fires lebar_anggaran if the budget was showing; the boxes above fire nothing, hence the call
    // to isi.
    Option1->setChecked(true);
    isi();
}

}  // namespace reports
