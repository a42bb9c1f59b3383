/*
 * Computes and posts interest on voluntary savings, for all products or one. The recap fills
 * hidden fields with the tax settings it used, previews the report and is then kept for Excel.
 * Posting reads those hidden fields together with the date and expense account, so a recap has to
 * come first. sibuk_ covers both runs and blocks closing until they end.
 */
#include "posting/posting_hutang_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/setelan.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "loans/posting_jasa_form.h"
#include "posting/posting1.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace posting {

namespace {

const QString kGagal = QString::fromLatin1(kGagalPostingBunga);

// Lists the products for the filter, without repeats and in order. Accounts with status2 'ta' are
// left out, and so are those where status2 is NULL, since a comparison with NULL is not true in
// SQL.
QStringList produk_sukarela(db::Connection& conn) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT produk FROM pemasok WHERE jenis = 't' AND status2 <> 'ta' "
                                            "AND produk IS NOT NULL ORDER BY produk"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

}  // namespace

PostingHutang::PostingHutang(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PostingHutang"));
    setWindowTitle(QStringLiteral("Posting Bunga Simpanan"));
    auto* utama = new QVBoxLayout(this);
    const loans::KepalaJasa k = loans::pasang_kepala_jasa(
        this, utama, QStringLiteral("Posting Jasa Simpanan"),
        QStringLiteral("Proses menghitung dan memasukkan jasa Simpanan kedalam rekening masing-masing penabung"),
        QStringLiteral("Pilih Perkiraan Biaya Jasa Simpanan"));
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Label7 = k.Label7;
    Command3 = k.Command3;

    auto* Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Produk Simpanan Sukarela"), this),
                               QStringLiteral("Frame1"));
    auto* filter = new QHBoxLayout(Frame1);
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Semua"), Frame1), QStringLiteral("Option1"));
    // With auto-exclusion off, "Semua" can be switched off without another radio button taking
    // over; its counterpart here is a check box.
    Option1->setAutoExclusive(false);
    Check2 = ui::bernama(new QCheckBox(QStringLiteral("Produk"), Frame1), QStringLiteral("Check2"));
    Combo1 = ui::bernama(new QComboBox(Frame1), QStringLiteral("Combo1"));
    panel_ = new ui::PanelKriteria(Option1, this);
    panel_->kriteria(Check2, Combo1);
    filter->addWidget(Option1);
    filter->addWidget(Check2);
    filter->addWidget(Combo1, 1);
    utama->addWidget(Frame1);
    // Choosing "Semua" empties the other criteria. Switching it off does nothing here, so the
    // product just picked is kept.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) panel_->kosongkan();
    });

    // What the recap read, kept for the run: the tax switch, name and account.
    Check1 = ui::bernama(new QCheckBox(this), QStringLiteral("Check1"));
    Text3 = ui::kotak_baca(this, QStringLiteral("Text3"));
    Text1 = ui::kotak_baca(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_baca(this, QStringLiteral("Text2"));
    Label10 = ui::bernama(new QLabel(this), QStringLiteral("Label10"));
    // Hidden, yet part of the flow: hitung() writes the tax values here and posting() reads them
    // back. Removing one breaks the hand-over between the two.
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Text3, Text1, Text2, Label10}) w->hide();

    tombol_ = pasang_tombol_jasa(this, utama, {QStringLiteral("Command2"), QStringLiteral(" Rekap Jasa")},
                                 {QStringLiteral("Command1"), QStringLiteral(" Posting Jasa")}, false, [this] {
                                     // Exports the recap in memory, so a product chosen after the
                                     // recap has no effect on the sheet.
                                     if (rekap_)
                                         ui::jalankan(this, kGagal, [this] {
                                             ledger::report::buka_excel(lembar_bunga_simpanan(*rekap_));
                                         });
                                 });
    Command2 = tombol_.rekap;
    Command1 = tombol_.posting;
    btnexcel = tombol_.excel;
    Command4 = tombol_.backup;
    Command5 = tombol_.keluar;
    P1 = tombol_.P1;
    connect(Command2, &QPushButton::clicked, this, [this] { hitung(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);

    ui::jalankan(this, kGagal, [this] {
        db::Connection& conn = core::db();
        Combo1->addItems(produk_sukarela(conn));
        loans::isi_posting_terakhir(Label7, kKodePostingBunga);
        // Read once as the window opens, then given to the report as its start date. Without a
        // valid reset the label stays empty and the report prints a blank date.
        reset_ = core::tanggal_posting(conn, QStringLiteral("psm"));
        if (reset_ && reset_->isValid()) Label10->setText(QLocale().toString(*reset_, QStringLiteral("dd-MMM-yyyy")));
    });
    // Comes after the toggled handler is connected and the list is filled, so the opening state
    // goes through the same path as a click.
    Option1->setChecked(true);
}

PostingHutang::~PostingHutang() = default;

QDate PostingHutang::tanggal() const { return DTPicker1->date(); }

std::optional<QString> PostingHutang::produk() const {
    // "Produk" unticked again leaves the product filter as it was: only "Semua" takes them all.
    if (Option1->isChecked()) return std::nullopt;
    // When the list holds no products this is an empty string, which still counts as a filter and
    // differs from nullopt.
    return Combo1->currentText();
}

// Takes the product before the run and hands the calculation to the shared helper, which supplies
// the progress callback and the failure message.
void PostingHutang::hitung() {
    if (sibuk_) return;
    sibuk_ = true;
    const std::optional<QString> p = produk();
    jalankan_rekap_jasa(this, tombol_, QString::fromLatin1(ledger::report::kGagalRekap),
                        [&](const KemajuanJendela& kemajuan) {
                            RekapBunga r = hitung_bunga_simpanan(core::db(), p, kemajuan);
                            const SetelanBunga& s = r.setelan;
                            // The tax settings are those the calculation used, not a fresh
                            // reading, so posting works with the tax name and accounts of the
                            // recap.
                            Text3->setText(s.namapajak);
                            Text1->setText(s.noperpajak);
                            Text2->setText(s.naperpajak);
                            Check1->setChecked(s.pajak);
                            ledger::report::pratinjau(laporan_posting1(r, core::hari_ini(), reset_), this);
                            // Last on purpose. A failed preview leaves the older recap in place,
                            // and s refers into r, so it must not be used after the move.
                            rekap_ = std::move(r);
                        });
    sibuk_ = false;
}

void PostingHutang::posting() {
    if (sibuk_) return;
    // Filled by position, so the order must follow the fields of MasukanBunga: date, expense
    // account and name, tax switch, tax name, then the tax account and its name.
    const MasukanBunga m{tanggal(),          txtkode->text(), txtnama->text(), Check1->isChecked(),
                         Text3->text(),      Text1->text(),   Text2->text()};
    // Any one of the four being blank sets the flag, and spaces count as blank. The tax account is
    // tested whether or not the tax switch is on; before the first recap its fields are still
    // empty.
    const bool tanpa_akun = m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty() ||
                            m.akun_pajak.trimmed().isEmpty() || m.nama_akun_pajak.trimmed().isEmpty();
    sibuk_ = true;
    // The lambda gives back whether the posting was carried out, and the helper turns this into
    // the decision to close.
    const bool tutup = jalankan_posting_jendela(this, tombol_, Command3, tanpa_akun, 1.05, kGagal, [&](const KemajuanJendela& kemajuan) {
        return posting_bunga_simpanan(core::db(), m, kemajuan).dijalankan;
    });
    // Reset first, or the close() that follows would be ignored.
    sibuk_ = false;
    if (tutup) close();
}

// Holds the window open while a run still uses its widgets and the recap.
void PostingHutang::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace posting
