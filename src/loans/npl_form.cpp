/*
 * Builds the loan-class window and paints its charts, including a depth effect drawn by hand over
 * flat bars. On opening, muat() reads the class bounds, the allowance percents and the stored
 * summary, fills the table through tampilkan_setelan() and tampilkan(), then has gantiGrafik()
 * fetch the chart data. cmdUpdate() classes the loans again and sends the fresh result through the
 * same display methods. The widget arrays, the name tables and the summary rows share one class
 * index, so their order must agree. tampilkan() also keeps the summary in ringkasan_, which
 * cetak() prints later.
 */
#include "loans/npl_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "db/connection.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/prompter.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace loans {

// ---- GrafikNpl

GrafikNpl::GrafikNpl(const QString& nama, const QString& judul, QWidget* parent) : QChartView(parent) {
    setObjectName(nama);
    chart()->setTitle(judul);
    chart()->legend()->setAlignment(Qt::AlignRight);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 200);
}

// Rebuilds the chart from nothing on each call, so switching between pie and bars leaves no series
// or axis of the previous kind behind. Labels and values pair up by index; in the pie, a value
// without a label gets an empty one.
void GrafikNpl::tampilkan(const DataGrafik& d, bool lingkaran, bool tiga_dimensi) {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        // removeAxis() hands ownership back to the caller, so the axis must be deleted here or it
        // leaks.
        delete a;
    }
    // removeAllSeries() has deleted the old bar series. Clearing the pointer keeps
    // drawForeground() from using it, and for a pie it stays null, which makes tiga_dimensi()
    // false whatever tiga_d_ says.
    batang_ = nullptr;
    tiga_d_ = tiga_dimensi;
    if (lingkaran) {
        auto* pie = new QPieSeries;
        for (size_t i = 0; i < d.nilai.size(); ++i) pie->append(d.label.value(int(i)), d.nilai[i]);
        c->addSeries(pie);
        c->legend()->show();
    } else {
        auto* set = new QBarSet(QString());
        for (double v : d.nilai) *set << v;
        batang_ = new QBarSeries;
        batang_->append(set);
        c->addSeries(batang_);
        auto* x = new QBarCategoryAxis;
        x->append(d.label);
        auto* y = new QValueAxis;
        double maks = 0;
        for (double v : d.nilai) maks = std::max(maks, v);
        // Leaves 15% of the highest value free above the bars, where the top faces are drawn: a
        // maximum of 200 gives an axis up to 230. With all values zero the range is 0 to 1, since
        // 0 to 0 would be no range at all.
        y->setRange(0, maks > 0 ? maks * 1.15 : 1);
        c->addAxis(x, Qt::AlignBottom);
        c->addAxis(y, Qt::AlignLeft);
        // The series and both axes must already belong to the chart before they are attached;
        // without the attachment the bars would not follow the 0-based range set above.
        batang_->attachAxis(x);
        batang_->attachAxis(y);
        c->legend()->hide();
    }
    // The depth faces are not part of the chart's own items, so a repaint is requested to draw or
    // drop them when only the 2D/3D choice has changed.
    viewport()->update();
}

// Runs after the chart items are painted and works in scene coordinates. The faces are computed
// from the current bar positions on each repaint, so they follow a resize without stored geometry.
// tiga_dimensi() is tested first because batang_ may be null.
void GrafikNpl::drawForeground(QPainter* p, const QRectF& rect) {
    QChartView::drawForeground(p, rect);
    if (!tiga_dimensi() || batang_->barSets().isEmpty()) return;
    // The depth: a top and a side face behind each bar, drawn over the chart.
    QBarSet* set = batang_->barSets().first();
    const QColor warna = set->color();
    const double lebar = batang_->barWidth();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < set->count(); ++i) {
        const double v = set->at(i);
        // Category i is centred on x = i and barWidth() is a share of one category: with a width
        // of 0.5, bar 2 runs from 1.75 to 2.25. The two corners are mapped from values to chart
        // positions, then to the scene.
        const QPointF kiri_atas = chart()->mapToScene(chart()->mapToPosition(QPointF(i - lebar / 2, v), batang_));
        const QPointF kanan_bawah = chart()->mapToScene(chart()->mapToPosition(QPointF(i + lebar / 2, 0), batang_));
        // The depth is 30% of the drawn bar width, so a bar 40 pixels wide gets faces shifted 12
        // pixels right and 12 up. Scene y grows downwards, hence the negative y in the shift.
        const double d = (kanan_bawah.x() - kiri_atas.x()) * 0.3;
        const QPointF ka(kanan_bawah.x(), kiri_atas.y());
        const QPointF geser(d, -d);
        // Both faces start from the top right corner and share its slanted edge, so they meet
        // without a gap. For a zero value the side collapses to a line and only the flat top
        // remains.
        const QPolygonF atas{kiri_atas, ka, ka + geser, kiri_atas + geser};
        const QPolygonF sisi{ka, ka + geser, kanan_bawah + geser, kanan_bawah};
        p->setPen(warna.darker(160));
        p->setBrush(warna.lighter(130));
        p->drawPolygon(atas);
        p->setBrush(warna.darker(140));
        p->drawPolygon(sisi);
    }
    p->restore();
}

// ---- npl

namespace {

// Object names of the widgets, by class index. The numbering is irregular (index 1 has Text29,
// Text28 and Command9), so a name cannot be computed from the index and the order here must match
// kJudulKelas.
const char* const kNamaPersen[kJumlahKelas] = {"Text5", "Text29", "Text6", "Text7", "Text8"};
const char* const kNamaPeminjam[kJumlahKelas] = {"Text9", "Text28", "Text10", "Text11", "Text12"};
const char* const kNamaDetail[kJumlahKelas] = {"Command1", "Command9", "Command2", "Command3", "Command4"};
const char* const kNamaPokok[kJumlahKelas] = {"Text1", "Text27", "Text2", "Text3", "Text4"};
const char* const kNamaPersenSisih[kJumlahKelas] = {"Text23", "Text26", "Text22", "Text21", "Text20"};
const char* const kNamaSisih[kJumlahKelas] = {"Text19", "Text25", "Text18", "Text17", "Text16"};
const char* const kJudulKelas[kJumlahKelas] = {"Lancar", "Dalam Perhatian", "Kurang Lancar", "Diragukan", "Macet"};

QString s(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// Creates the widgets first, then lays them out, connects them and loads the data last, because
// muat() writes to nearly all of them and reads the chart options.
npl::npl(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("npl"));
    setWindowTitle(QStringLiteral("Kolektibilitas"));

    txttgl_update = ui::kotak_baca(this, QStringLiteral("txttgl_update"));
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    DTPicker1->setEnabled(false);
    txttanggal = ui::bernama(new QLineEdit(this), QStringLiteral("txttanggal"));
    txttanggal->hide();

    auto* atas = new QHBoxLayout;
    atas->addWidget(ui::label(this, QStringLiteral("Update data terakhir tanggal")));
    atas->addWidget(txttgl_update);
    atas->addStretch(1);
    atas->addWidget(DTPicker1);

    // The table of classes: range, percent, count, list, amount, allowance.
    auto* tabel = new QGridLayout;
    const QString judul[] = {QStringLiteral("Tunggakan"), QStringLiteral("Prosentase"), QStringLiteral("Jmlh Peminjam"),
                             QString(), QStringLiteral("Besar Pinjaman"),
                             QStringLiteral("Penyisihan Piutang Tak Tertagih")};
    // Grid column of each heading. "Besar Pinjaman" starts at 5 and spans the "Rp." and amount
    // columns; the allowance heading starts at 7 and spans four, 7 to 10: percent, "%", "Rp." and
    // amount. The empty title leaves the column of Detail buttons without a heading.
    const int kolom_judul[] = {1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 6; ++i) {
        if (judul[i].isEmpty()) continue;
        auto* l = ui::label(this, judul[i]);
        l->setAlignment(Qt::AlignCenter);
        tabel->addWidget(l, 0, kolom_judul[i], 1, i == 5 ? 4 : (i == 4 ? 2 : 1));
    }
    for (int i = 0; i < kJumlahKelas; ++i) {
        // Row 0 holds the headings, so class i sits in row i + 1.
        const int r = i + 1;
        tabel->addWidget(ui::label(this, s(kJudulKelas[i])), r, 0);
        tunggakan[size_t(i)] = ui::bernama(ui::label(this, {}), QStringLiteral("lblTunggakan%1").arg(i + 1));
        persen[size_t(i)] = ui::kotak_angka(this, s(kNamaPersen[i]));
        peminjam[size_t(i)] = ui::kotak_angka(this, s(kNamaPeminjam[i]));
        detail[size_t(i)] = ui::tombol(this, s(kNamaDetail[i]), QStringLiteral("Detail"));
        pokok[size_t(i)] = ui::kotak_angka(this, s(kNamaPokok[i]));
        persen_sisih[size_t(i)] = ui::kotak_angka(this, s(kNamaPersenSisih[i]));
        sisih[size_t(i)] = ui::kotak_angka(this, s(kNamaSisih[i]));
        tabel->addWidget(tunggakan[size_t(i)], r, 1);
        tabel->addWidget(persen[size_t(i)], r, 2);
        tabel->addWidget(peminjam[size_t(i)], r, 3);
        tabel->addWidget(detail[size_t(i)], r, 4);
        tabel->addWidget(ui::label(this, QStringLiteral("Rp.")), r, 5);
        tabel->addWidget(pokok[size_t(i)], r, 6);
        tabel->addWidget(persen_sisih[size_t(i)], r, 7);
        tabel->addWidget(ui::label(this, QStringLiteral("%")), r, 8);
        tabel->addWidget(ui::label(this, QStringLiteral("Rp.")), r, 9);
        tabel->addWidget(sisih[size_t(i)], r, 10);
        // The index is captured by value, as the loop variable is gone by the time a button is
        // clicked.
        connect(detail[size_t(i)], &QPushButton::clicked, this, [this, i] { lihatDetail(i); });
    }
    Text14 = ui::kotak_angka(this, QStringLiteral("Text14"));
    // The total percentage is a fixed text; tampilkan() fills the other three totals but never
    // this one.
    Text14->setText(QStringLiteral("100"));
    Text15 = ui::kotak_angka(this, QStringLiteral("Text15"));
    Text13 = ui::kotak_angka(this, QStringLiteral("Text13"));
    Text24 = ui::kotak_angka(this, QStringLiteral("Text24"));
    const int t = kJumlahKelas + 1;
    tabel->addWidget(ui::label(this, QStringLiteral("Total")), t, 0);
    tabel->addWidget(Text14, t, 2);
    tabel->addWidget(Text15, t, 3);
    tabel->addWidget(ui::label(this, QStringLiteral("Rp.")), t, 5);
    tabel->addWidget(Text13, t, 6);
    tabel->addWidget(ui::label(this, QStringLiteral("Penyisihan >>")), t, 7, 1, 2);
    tabel->addWidget(ui::label(this, QStringLiteral("Rp.")), t, 9);
    tabel->addWidget(Text24, t, 10);
    tabel->setColumnStretch(6, 2);
    tabel->setColumnStretch(10, 2);

    // The charts and their options.
    MSChart1 = new GrafikNpl(QStringLiteral("MSChart1"), QStringLiteral("Berdasarkan jumlah pinjaman"), this);
    MSChart2 = new GrafikNpl(QStringLiteral("MSChart2"), QStringLiteral("Berdasarkan jumlah peminjam"), this);
    // One container around both small charts lets perbesar() swap them for the large one in a
    // single step.
    grafik_kecil_ = new QWidget(this);
    auto* kecil = new QHBoxLayout(grafik_kecil_);
    kecil->setContentsMargins(0, 0, 0, 0);
    kecil->addWidget(MSChart1);
    kecil->addWidget(MSChart2);
    Frame6 = ui::bernama(new QGroupBox(this), QStringLiteral("Frame6"));
    // The large chart gets the same data as MSChart1 and starts hidden; perbesar() takes its
    // current state from that hidden flag.
    MSChart3 = new GrafikNpl(QStringLiteral("MSChart3"), QStringLiteral("Berdasarkan jumlah pinjaman"), Frame6);
    (new QVBoxLayout(Frame6))->addWidget(MSChart3);
    Frame6->hide();

    // Radio buttons exclude each other within one parent, so the chart kind and the dimension need
    // separate group boxes. In a shared one, choosing 3D would clear the choice of pie or bars.
    auto* bentuk = ui::bernama(new QGroupBox(QStringLiteral("Bentuk Grafik"), this), QStringLiteral("Frame4"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Lingkaran"), bentuk), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Batang"), bentuk), QStringLiteral("Option2"));
    auto* lb = new QVBoxLayout(bentuk);
    lb->addWidget(Option1);
    lb->addWidget(Option2);
    fraDimensi = ui::bernama(new QGroupBox(QStringLiteral("Dimensi"), this), QStringLiteral("Frame5"));
    Option3 = ui::bernama(new QRadioButton(QStringLiteral("2D"), fraDimensi), QStringLiteral("Option3"));
    Option4 = ui::bernama(new QRadioButton(QStringLiteral("3D"), fraDimensi), QStringLiteral("Option4"));
    auto* ld = new QVBoxLayout(fraDimensi);
    ld->addWidget(Option3);
    ld->addWidget(Option4);
    Option1->setChecked(true);
    Option3->setChecked(true);
    // Its room stays while hidden, so choosing the chart kind moves nothing else.
    ui::tahan_tempat({fraDimensi});
    // The pie is preselected and has no 3D form, so the dimension choice starts out of sight;
    // gantiGrafik() shows it for bars.
    fraDimensi->hide();

    pasang_bar();
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Update"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Cetak"));
    Command8 = ui::tombol(this, QStringLiteral("Command8"), QStringLiteral("Perbesar"));
    Command7 = ui::tombol(this, QStringLiteral("Command7"), QStringLiteral("Keluar"));

    auto* pilihan = new QVBoxLayout;
    pilihan->addWidget(bentuk);
    pilihan->addWidget(fraDimensi);
    pilihan->addStretch(1);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(grafik_kecil_, 1);
    bawah->addWidget(Frame6, 1);
    bawah->addLayout(pilihan);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    layout->addLayout(tabel);
    layout->addLayout(bawah, 1);
    layout->addWidget(P1);
    layout->addLayout(ui::baris_tombol({Command5, Command6, Command8, Command7}));

    connect(Command5, &QPushButton::clicked, this, &npl::cmdUpdate);
    connect(Command6, &QPushButton::clicked, this, &npl::cetak);
    connect(Command8, &QPushButton::clicked, this, &npl::perbesar);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    // clicked() comes from the user and not from setChecked(), so presetting the options never
    // reloads the charts.
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        connect(o, &QRadioButton::clicked, this, &npl::gantiGrafik);

    resize(1000, 640);
    // Must stay last: it fills the widgets made above and ends in gantiGrafik(), which needs the
    // charts and the checked options.
    muat();
}

void npl::tampilkan_setelan(const BatasKelas& b, const std::array<double, kJumlahKelas>& p) {
    const std::array<QString, kJumlahKelas> rentang = teks_tunggakan(b);
    for (int i = 0; i < kJumlahKelas; ++i) {
        tunggakan[size_t(i)]->setText(rentang[size_t(i)]);
        persen_sisih[size_t(i)]->setText(QLocale().toString(p[size_t(i)], 'g', 15));
    }
}

void npl::tampilkan(const RingkasanNpl& r) {
    // Kept so that cetak() prints the figures on screen rather than newer ones.
    ringkasan_ = r;
    for (int i = 0; i < kJumlahKelas; ++i) {
        const BarisRingkasan& k = r.kelas[size_t(i)];
        pokok[size_t(i)]->setText(core::format_angka(k.pokok));
        persen[size_t(i)]->setText(format_persen_npl(k.persen));
        peminjam[size_t(i)]->setText(QString::number(k.peminjam));
        sisih[size_t(i)]->setText(core::format_angka(k.penyisihan));
    }
    Text13->setText(core::format_angka(r.total_pokok));
    Text24->setText(core::format_angka(r.total_penyisihan));
    Text15->setText(QString::number(r.total_peminjam));
    // Without a run date the field is emptied, so an earlier date cannot linger.
    txttgl_update->setText(r.tanggal ? ui::tanggal_tampil(*r.tanggal) : QString());
}

// Loads the window from what is stored, without classing any loan. Both settings are read before
// either is shown, so if one read fails the old ranges and percents stay together. The charts are
// loaded in a separate step that runs even when this one fails.
void npl::muat() {
    DTPicker1->setDate(core::hari_ini());
    txttanggal->setText(ui::tanggal_tampil(core::hari_ini()));
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        db::Connection& conn = core::db();
        tampilkan_setelan(baca_batas(conn), baca_persen_penyisihan(conn));
        tampilkan(baca_ringkasan(conn));
    });
    gantiGrafik();
}

// Disables (true) or enables (false) the buttons and chart options as a block; cmdUpdate() calls
// it in pairs around the run.
void npl::kunci_tombol(bool ya) {
    for (QPushButton* b : detail) b->setEnabled(!ya);
    // The list type is spelled out because push buttons and radio buttons have no common type the
    // compiler would deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{Command5, Command6, Command8, Command7, Option1, Option2,
                                                      Option3, Option4})
        w->setEnabled(!ya);
}

// Asks first, then runs the update with the controls locked and the bar showing. The new summary
// is displayed only after success; on failure or refusal the old figures stay.
void npl::cmdUpdate() {
    if (sibuk()) return;
    if (!ui::prompter().ask(QStringLiteral("Apakah Anda yakin ingin mengupdate data kolektibilitas semua Peminjam?"),
                            QStringLiteral("Konfirmasi"), ui::Icon::Question))
        return;
    RingkasanNpl r;
    const bool ok = tahan([&] {
        kunci_tombol(true);
        P1->setValue(0);
        P1->show();
        // Starts below any real percentage, so the first report at 0% also reaches the bar.
        int persen_terakhir = -1;
        // The outcome is held back instead of returned at once, so the bar is hidden and the
        // controls are unlocked after a reported failure too.
        const bool jadi = ui::jalankan(this, QString::fromLatin1(kGagalUpdateNpl), [&] {
            r = update_kolektibilitas(core::db(), [&](qint64 selesai, qint64 total) {
                // The bar moves by whole percents: repainting per loan would cost
                // more than the classing itself.
                const int pct = int(selesai * 100 / std::max<qint64>(total, 1));
                // Integer division groups the reports: with 1000 loans, 570 to 579 done all give
                // 57 and cause one repaint. An empty run divides by 1 instead of 0.
                if (pct == persen_terakhir) return;
                persen_terakhir = pct;
                P1->setMaximum(100);
                P1->setValue(pct);
                // The update runs on the window's own thread, so the bar repaints only if events
                // are processed here. Leaving out user input keeps a click or key from starting
                // another action halfway through.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        });
        P1->hide();
        kunci_tombol(false);
        return jadi;
    });
    if (!ok) return;
    ui::prompter().message(QStringLiteral("update selesai"));
    // The bounds and percents may have changed since the window was opened, so they are read again
    // to stand beside the new figures.
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        db::Connection& conn = core::db();
        tampilkan_setelan(baca_batas(conn), baca_persen_penyisihan(conn));
    });
    tampilkan(r);
    gantiGrafik();
}

// Reloads all three charts for the chosen kind. The 3D choice is passed on for a pie as well,
// where it has no effect, and it is still selected when the user returns to bars.
void npl::gantiGrafik() {
    const bool lingkaran = Option1->isChecked();
    fraDimensi->setVisible(!lingkaran);
    const bool tiga_d = Option4->isChecked();
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        db::Connection& conn = core::db();
        // False selects the amounts, true the borrower counts. One read serves the small and the
        // large amount chart, so the two cannot differ.
        const DataGrafik jumlah = data_grafik(conn, false);
        MSChart1->tampilkan(jumlah, lingkaran, tiga_d);
        MSChart3->tampilkan(jumlah, lingkaran, tiga_d);
        MSChart2->tampilkan(data_grafik(conn, true), lingkaran, tiga_d);
    });
}

// Swaps the two small charts for the large one and back; the caption names what the next click
// does. No data is loaded, since gantiGrafik() fills the hidden chart too. isHidden() is used
// because isVisible() is also false while the window itself is not shown.
void npl::perbesar() {
    const bool besar = Frame6->isHidden();
    Frame6->setVisible(besar);
    grafik_kecil_->setVisible(!besar);
    Command8->setText(besar ? QStringLiteral("Perkecil") : QStringLiteral("Perbesar"));
}

// The class index is cast to Kelas unchecked, so callers must pass 0 to kJumlahKelas - 1, and the
// enum must follow the order of the table rows.
void npl::lihatDetail(int kelas) {
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { ledger::report::pratinjau(laporan_Cetakkolek(core::db(), Kelas(kelas))); });
}

// Previews the summary last shown, not a new reading; before one has loaded, that is the
// default-constructed ringkasan_.
void npl::cetak() {
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { ledger::report::pratinjau(laporan_cetaknpl(core::db(), ringkasan_)); });
}


}  // namespace loans
