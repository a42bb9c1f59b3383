/*
 * Posts the month's interest of revolving loans without a filter or a list to tick. `rekap_jasa`
 * computes the recap, keeps its loans in `set_` and shows the preview; `posting` then hands that
 * same set to the run, so it works on the loans as the recap read them. The workbook is built from
 * the recap rows read back from the database. The missing-account test and the closing message are
 * shared with the other interest forms.
 */
#include "loans/posting_jasa_rc_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/report/excel.h"
#include "loans/posting_jasa_form.h"
#include "loans/postingr.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace loans {

FormPostingJasaRC::FormPostingJasaRC(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("PostingPiutangR"));
    setWindowTitle(QStringLiteral("Posting Bunga Pinjaman RC"));
    auto* utama = new QVBoxLayout(this);
    pasang_kepala(this, utama,
                  {QStringLiteral("Posting jasa pinjaman RC"),
                   QStringLiteral("Proses akhir bulan penghitungan jasa pinjaman untuk para peminjam dengan jenis jasa "
                                  "Menurun (RC)"),
                   QStringLiteral("Pilih Perkiraan Pendapatan Jasa")});

    // The recap unlocks the run, the workbook and the backup.
    using T = ledger::report::TombolBawah;
    // The members named here are filled by this call, so the connections below have to come after
    // it.
    QHBoxLayout* tombol = ledger::report::pasang_bawah(
        this, {{&Command2, QStringLiteral("Command2"), QStringLiteral(" Rekap Jasa")},
               {&Command1, QStringLiteral("Command1"), QStringLiteral("Posting Jasa"), T::Biasa, true},
               {&cmdExcel, QStringLiteral("cmdExcel"), QStringLiteral("Excel"), T::Biasa, true},
               {&Command4, QStringLiteral("Command4"), QStringLiteral("Backup"), T::Backup, true, true},
               {&Command5, QStringLiteral("Command5"), QStringLiteral("Keluar"), T::Keluar}});
    utama->addStretch();
    utama->addLayout(tombol);
    Label10 = ui::bernama(new QLabel(QStringLiteral("Label5"), this), QStringLiteral("Label10"));
    Label10->hide();
    utama->addWidget(Label10);
    utama->addWidget(pasang_bar());

    connect(Command2, &QPushButton::clicked, this, [this] { rekap_jasa(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ekspor(); });
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);
    // 'pr' is the kind under which this run's last posting is looked up, as `kode_posting` is on
    // the other forms.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { ledger::report::isi_posting_terakhir(Label7, QStringLiteral("pr")); });
}

// `r` lives outside the step because its parts are used after it ends: the set for the run, the
// rows for the preview. A failed step returns before `set_` is touched, so an earlier recap's set
// stays in place.
void FormPostingJasaRC::rekap_jasa() {
    RekapJasaRC r;
    const bool ok = langkah(
        ui::kPesanTakTerduga, [&](ui::JalanBatch& jalan) { r = rekap_jasa_rc(core::db(), jalan.kemajuan()); }, 1.0);
    if (!ok) return;
    set_ = std::move(r.set);
    // A preview that cannot be shown fails the recap with its own message.
    ui::jalankan(this, pesan_gagal_rekap({}), [&] {
        ledger::report::pratinjau(laporan_postingr(std::move(r.baris), core::hari_ini(), r.posting_terakhir), this);
    });
    for (QPushButton* b : {Command1, Command4, cmdExcel}) b->setEnabled(true);
}

// Reads the recap again because its rows were moved into the preview. The step counts nothing, so
// its progress handle is left unused.
void FormPostingJasaRC::ekspor() {
    langkah(
        ui::kPesanTakTerduga,
        [&](ui::JalanBatch&) { ledger::report::buka_excel(lembar_jasa_rc(baca_rekap_rc(core::db()))); }, 1.0);
}

// The fourth field, the selection description, is empty: this form has no filter to describe, and
// `tanpa_akun` looks at the account's code and name alone. `set_` has been filled by then, since
// `Command1` is unlocked at the end of a recap.
void FormPostingJasaRC::posting() {
    const MasukanJasa m{DTPicker1->date(), txtkode->text(), txtnama->text(), {}};
    ekor_posting(Command1, Command3, tanpa_akun(m), ui::kPesanTakTerduga,
                 [&](const KemajuanJasa& k) { return hasil_posting_jasa(posting_jasa_rc(core::db(), set_, m, k)); });
}

}  // namespace loans
