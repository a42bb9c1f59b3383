/*
 * Runs statements for one or two fiscal periods, chosen as month and year pairs or as two dates.
 * The constructor builds both sets of fields, with the date frame hidden, and connects the OK
 * buttons to tampilkan. That method passes names known to laporan_hasil_usaha to their own display
 * routine; "NeracaKomparatif" has its own builder, and other names go through the report registry.
 * Values from both sets of fields are handed over on each run, whichever is visible. The labels
 * label1_ and label2_ carry over from one comparative run to the next.
 */
#include "reports/laporan9_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/hasil_usaha.h"
#include "reports/hasil_usaha_form.h"
#include "reports/laporan4_form.h"
#include "reports/laporan_form.h"
#include "reports/neraca_periode.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// Returns the combo box and hands its group box back through `frame`, so one call sets two members
// of the form. The combo box is a child of that frame, so hiding the frame hides the list with it.
QComboBox* kotak_periode(QWidget* parent, QGroupBox*& frame, const char* frame_nama, const char* judul,
                         const char* nama) {
    frame = ui::bernama(new QGroupBox(QString::fromLatin1(judul), parent), QString::fromLatin1(frame_nama));
    QComboBox* c = ui::combo_isian(frame, QString::fromLatin1(nama));
    (new QVBoxLayout(frame))->addWidget(c);
    return c;
}

}  // namespace

FLaporan9::FLaporan9(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FLaporan9"));
    setWindowTitle(QStringLiteral("Pilih Periode Fiskal"));

    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Periode Fiskal"), this), QStringLiteral("Frame1"));
    Label1 = ui::bernama(new QLabel(QStringLiteral("Periode Fiskal"), Frame1), QStringLiteral("Label1"));
    Combo1 = kotak_periode(Frame1, Frame2, "Frame2", "Bulan", "Combo1");
    Combo2 = kotak_periode(Frame1, Frame3, "Frame3", "Tahun", "Combo2");
    // The second period has its month in Frame5 and its year in Frame4, so frame numbers do not
    // follow the combo numbers. Code that shows or hides a period must go by this pairing.
    Combo3 = kotak_periode(Frame1, Frame5, "Frame5", "Bulan", "Combo3");
    Combo4 = kotak_periode(Frame1, Frame4, "Frame4", "Tahun", "Combo4");
    isi_bulan_tahun(Combo1, Combo2, 6);
    isi_bulan_tahun(Combo3, Combo4, 6);

    P1 = ui::bernama(new QProgressBar(Frame1), QStringLiteral("P1"));
    // A range of 0 to 0 gives a moving busy indicator, since these statements report no steps.
    P1->setRange(0, 0);
    P1->hide();

    // Frame6 is a sibling of Frame1, not part of it, so the two can be shown separately. Its
    // labels, pickers and boxes are its children and appear or vanish with it.
    Frame6 = ui::bernama(new QGroupBox(this), QStringLiteral("Frame6"));
    Label2 = ui::bernama(new QLabel(QStringLiteral("Periode Pertama"), Frame6), QStringLiteral("Label2"));
    DTPicker1 = ui::kotak_tanggal(Frame6, QStringLiteral("DTPicker1"));
    Text1 = ui::kotak_teks(Frame6, QStringLiteral("Text1"));
    Label3 = ui::bernama(new QLabel(QStringLiteral("Periode Kedua"), Frame6), QStringLiteral("Label3"));
    DTPicker2 = ui::kotak_tanggal(Frame6, QStringLiteral("DTPicker2"));
    Text2 = ui::kotak_teks(Frame6, QStringLiteral("Text2"));
    DTPicker1->setDate(core::hari_ini());
    DTPicker2->setDate(core::hari_ini());
    // Called after the pickers have their dates, so the boxes start with today's date; tampilkan
    // reads these boxes and not the pickers.
    salin_tanggal(DTPicker1, Text1);
    salin_tanggal(DTPicker2, Text2);
    for (QLineEdit* e : {Text1, Text2}) ui::lebar_ikut_teks(e);  // a date read whole
    auto* tanggal = new QGridLayout(Frame6);
    tanggal->addWidget(Label2, 0, 0);
    tanggal->addWidget(DTPicker1, 0, 1);
    tanggal->addWidget(Text1, 0, 2);
    tanggal->addWidget(Label3, 1, 0);
    tanggal->addWidget(DTPicker2, 1, 1);
    tanggal->addWidget(Text2, 1, 2);
    Frame6->hide();

    auto* tempat = new QHBoxLayout;
    tempat->addStretch();
    // The OK buttons and Command2 are children of Frame1, so hiding that frame would take away the
    // means to run a report or leave.
    tombol = tombol_laporan(Frame1, tempat, objectName(), [this](const QString& laporan) { tampilkan(laporan); });
    Command2 = ui::tombol(Frame1, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    tempat->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* periode = new QGridLayout;
    periode->addWidget(Frame2, 0, 0);
    periode->addWidget(Frame3, 0, 1);
    periode->addWidget(Frame5, 1, 0);
    periode->addWidget(Frame4, 1, 1);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(Label1);
    f1->addLayout(periode);
    f1->addWidget(P1);
    f1->addLayout(tempat);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addWidget(Frame6);
    ui::pasang_enter_tab(this);
}

// All choices are read as displayed text when the button is pressed. Months and years go out
// unconverted, so the report builders receive strings such as "2024" rather than numbers.
void FLaporan9::tampilkan(const QString& laporan) {
    if (laporan_hasil_usaha(laporan)) {
        tampil_hasil_usaha(this, P1, laporan,
                           {{QStringLiteral("bulan1"), Combo1->currentText()},
                            {QStringLiteral("tahun1"), Combo2->currentText()},
                            {QStringLiteral("bulan2"), Combo3->currentText()},
                            {QStringLiteral("tahun2"), Combo4->currentText()},
                            {QStringLiteral("tanggal1"), Text1->text()},
                            {QStringLiteral("tanggal2"), Text2->text()}});
        return;
    }
    // Being a local of the method, the guard lasts until tampilkan returns, which includes the
    // call that opens the preview.
    ui::JalanBatch jalan(this, P1);  // every button still while the statement is computed
    P1->show();
    ui::jalankan(this, QString::fromLatin1(ledger::report::kGagal1), [&] {
        // The labels put into p are those left by the previous comparative run, as the new ones
        // are worked out only after the build. A change in this order would change what the report
        // receives.
        const ledger::report::Parameter p{{QStringLiteral("bulan1"), Combo1->currentText()},
                                          {QStringLiteral("tahun1"), Combo2->currentText()},
                                          {QStringLiteral("bulan2"), Combo3->currentText()},
                                          {QStringLiteral("tahun2"), Combo4->currentText()},
                                          {QStringLiteral("label1"), label1_},
                                          {QStringLiteral("label2"), label2_},
                                          {QStringLiteral("tanggal1"), Text1->text()},
                                          {QStringLiteral("tanggal2"), Text2->text()}};
        db::Connection& conn = core::db();
        const bool komparatif = laporan == QLatin1String("NeracaKomparatif");
        ledger::report::Laporan lap = komparatif ? buat_neraca_komparatif(conn, p)
                                                 : ledger::report::buat_laporan(laporan, conn, p);
        if (komparatif) {
            // Each label is recomputed from its month and year, with the old label passed in as
            // well. The year is trimmed first, so " 2024 " becomes 2024, while text that is not a
            // number becomes 0. If the build throws, these lines are not reached and both labels
            // keep their values.
            label1_ = label_akhir_bulan_komparatif(Combo1->currentText(), Combo2->currentText().trimmed().toInt(), label1_);
            label2_ = label_akhir_bulan_komparatif(Combo3->currentText(), Combo4->currentText().trimmed().toInt(), label2_);
        }
        // The labels are updated before the preview opens, so they are already set for the next
        // run even if the preview itself fails.
        ledger::report::pratinjau(std::move(lap), this);
    });
}

}  // namespace reports
