/*
 * Builds the shared frame of the interest windows and frees the later buttons once a recap has
 * ended well. The constructor lays the head into `utama_`, a derived window adds its own controls
 * there, and `pasang_tombol` closes the layout with the buttons, the bar and a stretch.
 * `jalankan_rekap` uses the buttons made there, so it must come after.
 */
#include "savings/jendela_jasa_form.h"

#include "ledger/report/common.h"
#include "ledger/report/jendela_kerja_form.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace savings {

JendelaJasa::JendelaJasa(const Kepala& kepala, QWidget* parent) : JendelaJalan(parent) {
    setObjectName(kepala.nama);
    setWindowTitle(kepala.caption);
    utama_ = new QVBoxLayout(this);
    pasang_kepala(this, utama_, {kepala.judul, kepala.penjelasan, kepala.frame_perkiraan});
}

JendelaJasa::~JendelaJasa() = default;

QDate JendelaJasa::tanggal() const { return DTPicker1->date(); }

// Call it after the window's own controls are in `utama()`, since the row and the bar are appended
// below whatever is there.
std::pair<QPushButton*, QPushButton*> JendelaJasa::pasang_tombol(const NamaTombol& rekap, const NamaTombol& posting,
                                                                 bool posting_kedua,
                                                                 const std::function<void()>& excel) {
    using T = ledger::report::TombolBawah;
    QHBoxLayout* baris = ledger::report::pasang_bawah(
        this, {{&rekap_, rekap.nama, rekap.caption},
               {&posting_, posting.nama, posting.caption, T::Biasa, true},
               {&btnexcel, QStringLiteral("btnexcel"), QStringLiteral("Excel"), T::Biasa, true},
               {&Command4, QStringLiteral("Command4"), QStringLiteral("Backup"), T::Backup, true, true},
               {&Command5, QStringLiteral("Command5"), QStringLiteral("Keluar"), T::Keluar}});
    // The run's button stands fourth in the row unless it is second; the Tab order keeps it second.
    if (!posting_kedua) {
        // The place is looked up after the removal, when "Backup" has already moved up by one.
        // Recap, run, Excel, Backup, Keluar thus becomes recap, Excel, Backup, run, Keluar.
        baris->removeWidget(posting_);
        baris->insertWidget(baris->indexOf(Command4) + 1, posting_);
    }
    utama_->addLayout(baris);
    utama_->addWidget(pasang_bar());
    utama_->addStretch();

    connect(btnexcel, &QPushButton::clicked, this, excel);
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);
    return {rekap_, posting_};
}

// A recap that fails makes `langkah` return false, and the three buttons are then not enabled
// here.
void JendelaJasa::jalankan_rekap(const std::function<void(const KemajuanJendela&)>& kerja) {
    const bool ok = langkah(QString::fromLatin1(ledger::report::kGagalRekap),
                            [&](ui::JalanBatch& jalan) { kerja(jalan.kemajuan()); }, 1.0);
    // After the bar: the form's controls come back as they were before the recap.
    if (ok)
        for (QPushButton* b : {posting_, Command4, btnexcel}) b->setEnabled(true);
}

}  // namespace savings
