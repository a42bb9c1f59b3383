/*
 * Drives the interest run for time deposits: a recap is computed, previewed and kept in rekap_,
 * and posting then books it to the chosen expense account. Excel writes out the kept recap, while
 * posting gets just the date and account and not the recap object. The shared helpers handle the
 * buttons and progress bar, and sibuk_ stops a second run or a close in the meantime.
 */
#include "posting/posting_hutang_d_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "loans/posting_jasa_form.h"
#include "posting/postingd.h"
#include "ui/entry.h"
#include "ui/jalankan.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace posting {

namespace {
const QString kGagal = QString::fromLatin1(kGagalPostingBerjangka);
}

PostingHutangD::PostingHutangD(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PostingHutangD"));
    setWindowTitle(QStringLiteral("Posting Bunga Simpanan Berjangka"));
    auto* utama = new QVBoxLayout(this);
    const loans::KepalaJasa k = loans::pasang_kepala_jasa(
        this, utama, QStringLiteral("Posting bunga simpanan berjangka"),
        QStringLiteral("Proses menghitung dan memasukkan Jasa Simpanan Berjangka kedalam rekening tabungan tujuan."),
        QStringLiteral("Pilih Perkiraan Biaya Jasa Simpanan Berjangka"));
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Label7 = k.Label7;
    Command3 = k.Command3;

    tombol_ = pasang_tombol_jasa(this, utama, {QStringLiteral("Command1"), QStringLiteral("Rekap Jasa")},
                                 {QStringLiteral("Command2"), QStringLiteral("Posting Jasa")}, true, [this] {
                                     // Without a recap the click does nothing. With one, the sheet
                                     // shows the same figures as the last preview, as nothing is
                                     // computed again.
                                     if (rekap_)
                                         ui::jalankan(this, kGagal, [this] {
                                             ledger::report::buka_excel(lembar_bunga_berjangka(*rekap_));
                                         });
                                 });
    Command1 = tombol_.rekap;
    Command2 = tombol_.posting;
    btnexcel = tombol_.excel;
    Command4 = tombol_.backup;
    Command5 = tombol_.keluar;
    P1 = tombol_.P1;
    connect(Command1, &QPushButton::clicked, this, [this] { hitung(); });
    connect(Command2, &QPushButton::clicked, this, [this] { posting(); });
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);

    // Failing to read the last posting is handled here, so the constructor can still finish.
    ui::jalankan(this, kGagal, [this] { loans::isi_posting_terakhir(Label7, kKodePostingBerjangka); });
}

PostingHutangD::~PostingHutangD() = default;

QDate PostingHutangD::tanggal() const { return DTPicker1->date(); }

// The helper gets the work as a lambda and passes it a progress callback. The lambda captures by
// reference, which is sound because it is used during this call.
void PostingHutangD::hitung() {
    if (sibuk_) return;
    sibuk_ = true;
    jalankan_rekap_jasa(this, tombol_, QString::fromLatin1(ledger::report::kGagalRekap),
                        [&](const KemajuanJendela& kemajuan) {
                            RekapBerjangka r = hitung_bunga_berjangka(core::db(), kemajuan);
                            ledger::report::pratinjau(laporan_postingd(r, core::hari_ini()), this);
                            // Kept only after the preview has opened. If the computation or the
                            // preview throws, the previous recap stays, so Excel matches what was
                            // last shown. The move comes last because the report is built from r.
                            rekap_ = std::move(r);
                        });
    sibuk_ = false;
}

void PostingHutangD::posting() {
    if (sibuk_) return;
    // The fields are copied before the run starts, so edits made while it works do not reach the
    // posting.
    const MasukanBerjangka m{tanggal(), txtkode->text(), txtnama->text()};
    sibuk_ = true;
    // A blank account or name, spaces included, is passed on as a flag rather than tested here.
    // The result says whether the window should close.
    const bool tutup = jalankan_posting_jendela(this, tombol_, Command3, m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty(),
                             1.05, kGagal, [&](const KemajuanJendela& kemajuan) {
                                 return posting_bunga_berjangka(core::db(), m, kemajuan).dijalankan;
                             });
    // Must come before close(), which closeEvent ignores while the flag is set.
    sibuk_ = false;
    if (tutup) close();
}

// Refuses to close during a run, because its lambdas still refer to this window and its members.
void PostingHutangD::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace posting
