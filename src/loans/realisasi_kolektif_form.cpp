/*
 * Builds the window of the collective disbursement and turns its buttons into database steps. The
 * constructor lays out the widgets from top to bottom, wires them and fills the filter choices;
 * loans appear only after Tampilkan. The list in `model_->d` and the filter read by `kriteria` go
 * into the listing, the recap and the receipts, each of which writes its description to the hidden
 * `Text4`. Posting takes that text with the date and the credit account, but no list: it pays the
 * set that the recap or the receipts froze in the database.
 */
#include "loans/realisasi_kolektif_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/report/common.h"
#include "ledger/report/daftar_kerja_form.h"
#include "loans/bukti_angs.h"
#include "loans/posting_jasa_form.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace loans {

RealisasiKol::RealisasiKol(QWidget* parent) : JendelaKerja(parent) {
    setObjectName(QStringLiteral("RealisasiKol"));
    setWindowTitle(QString::fromLatin1(kCaptionRealisasi));
    auto* utama = new QVBoxLayout(this);
    pasang_kepala(
        this, utama,
        {.judul = QString::fromLatin1(kCaptionRealisasi),
         .penjelasan =
             QStringLiteral("Proses melakukan realisasi secara bersamaan, untuk semua peminjam yang ada di DAFTAR "
                            "PEMINJAM yang mempunyai nilai sisa pinjaman = Rp.0,- , dengan memberikan realisasi "
                            "sejumlah nilai yang terdapat di kolom jumlah realisasi"),
         .frame_perkiraan = QStringLiteral("Pilih Perkiraan Kredit nya"),
         .nama_pemilih = QStringLiteral("Command6"),
         .catatan_perkiraan = QStringLiteral("Pilih perkiraan kredit, sebagai bentuk penerimaan setoran simpanan "
                                             "tersebut (misal kas)")});
    // The base's `Command3` is hidden by this class's own member of that name, which
    // `pasang_bawah` fills only further down. Without the qualifier a pointer not yet set would be
    // copied here.
    Command6 = KepalaKerja::Command3;
    Label6 =
        ui::label(this, ui::tanggal_panjang(core::hari_ini()), QStringLiteral("Label6"));
    Label6->hide();  // today shows in `ttgl` beside the picker

    // The check boxes and combos are handed over by address and filled in by this call; `kriteria`
    // and the loading of the combos below depend on them.
    const ledger::report::FrameKriteria f = ledger::report::pasang_kriteria(
        this, {QStringLiteral("Frame4"),
               QStringLiteral("Option1"),
               {0, 0},
               {{&Check2, &Combo1, "Check2", "Sektor", "Combo1", 0, 1},
                {&Check3, &Combo2, "Check3", "Avalis", "Combo2", 0, 3},
                {&Check4, &Combo3, "Check4", "Pekerjaan", "Combo3", 0, 5}},
               {},
               {0, 7}});
    Frame4 = f.frame;
    Option1 = f.semua;
    panel_ = f.panel;
    btntampil = f.tampil;
    utama->addWidget(Frame4);

    utama->addWidget(pasang_daftar(DaftarRealisasi()), 1);

    const ledger::report::BarisPilih bawah = ledger::report::pasang_baris_pilih(this, utama, QStringLiteral("Peminjam"));
    Check1 = bawah.Check1;
    Text7 = bawah.Text7;
    Text9 = bawah.Text9;
    Text1 = bawah.Text1;

    using T = ledger::report::TombolBawah;
    utama->addLayout(ledger::report::pasang_bawah(
        this, {{&Command2, QStringLiteral("Command2"), QStringLiteral("Cetak Rekap")},
               {&Command3, QStringLiteral("Command3"), QStringLiteral("Cetak Bukti")},
               {&cmdExcel, QStringLiteral("cmdExcel"), QStringLiteral("Excel"), T::Biasa, true},
               {&Command4, QStringLiteral("Command4"), QStringLiteral("Backup"), T::Backup, true, true},
               {&Command1, QStringLiteral("Command1"), QStringLiteral("Posting"), T::Biasa, true},
               {&Command5, QStringLiteral("Command5"), QStringLiteral("Keluar"), T::Keluar}}));
    Text4 = ui::kotak_baca(this, QStringLiteral("Text4"));
    Text4->hide();
    utama->addWidget(Text4);
    utama->addWidget(pasang_bar());

    connect(btntampil, &QPushButton::clicked, this, [this] { tampilkan(); });
    pasang_pilih_semua(Check1);
    // A text no row holds is said at once, the selection left alone: a row
    // shown as if found would be a loan the clerk did not ask for.
    pasang_cari(Text7, {Qt::CaseSensitive});
    connect(Command2, &QPushButton::clicked, this, [this] { rekap(); });
    connect(Command3, &QPushButton::clicked, this, [this] { bukti(); });
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { ui::jalankan(this, ui::kPesanTakTerduga, [this] { ledger::report::buka_excel(lembar_realisasi(model_->d)); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    setTabOrder(DTPicker1, Command6);
    ui::pasang_enter_tab(this);

    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        ledger::report::isi_posting_terakhir(Label7, QStringLiteral("real"));
        // The choices come from loans of whatever `Status`, so a text picked here can still find
        // no candidate.
        const PilihanRealisasi p = pilihan_realisasi(core::db());
        Combo1->addItems(p.sektor);
        Combo2->addItems(p.avalis);
        Combo3->addItems(p.pekerjaan);
    });
    Option1->setChecked(true);
    tampil_total();
}

RealisasiKol::~RealisasiKol() = default;

// The order follows the struct's fields: sector, officer, occupation. All three have the same
// type, so a swap would compile and filter on the wrong column.
KriteriaRealisasi RealisasiKol::kriteria() const {
    return {panel_->nilai(Check2), panel_->nilai(Check3), panel_->nilai(Check4)};
}

// The list on screen goes in with its ticks, because `tampilkan_realisasi` stores them before it
// replaces the scratch rows; `baca` then fetches the new rows. A failed step leaves the search
// text as it was.
void RealisasiKol::tampilkan() {
    const KriteriaRealisasi k = kriteria();
    const bool ok = langkah(ui::kPesanTakTerduga, [&](ui::JalanBatch&) {
        db::Connection& conn = core::db();
        const HasilTampil h = tampilkan_realisasi(conn, k, model_->d);
        Text4->setText(h.uraian);
        if (h.baris == 0) return;  // the list keeps what it showed
        model_->isi(DaftarRealisasi::baca(conn));
        // `baca` ticks every row, so the select-all box has to follow.
        Check1->setChecked(true);
        ui::lebar_sesuai_isi(ListView1);
        tampil_total();
    });
    if (!ok) return;
    lupa_cari();
    Text7->clear();
}

// Counts ticked rows only: with 5,000,000 and 3,000,000 ticked and a third loan unticked, `Text9`
// shows 2 and `Text1` the formatted 8,000,000.
void RealisasiKol::tampil_total() {
    const DaftarRealisasi& d = model_->d;
    Text9->setText(QString::number(d.dipilih()));
    Text1->setText(core::format_angka(d.total_realisasi()));
}

void RealisasiKol::rekap() {
    const KriteriaRealisasi k = kriteria();
    const bool ok = langkah(QString::fromLatin1(ledger::report::kGagalRekap), [&](ui::JalanBatch&) {
        PilihRealisasi r = rekap_realisasi(core::db(), k, model_->d);
        Text4->setText(r.uraian);
        ledger::report::pratinjau(laporan_realkol(std::move(r.baris), r.uraian, core::hari_ini()), this);
    });
    // A refused recap stops here and leaves the list open for change.
    if (!ok) return;
    // The list and the filter stay as the recap took them until the form closes.
    bekukan(true, Frame4, {Command1, Command4, cmdExcel});
}

// Freezes the ticked set as the recap does, but does not lock the list afterwards.
void RealisasiKol::bukti() {
    const KriteriaRealisasi k = kriteria();
    langkah(ui::kPesanTakTerduga, [&](ui::JalanBatch&) {
        db::Connection& conn = core::db();
        PilihRealisasi r = bukti_realisasi(conn, k, model_->d);
        Text4->setText(r.uraian);
        // The receipt is the one used for instalments; these three captions are reworded for a
        // disbursement.
        TeksBuktiAngs teks;
        teks.Label25 = QStringLiteral("Realisasi Pinjaman");
        teks.Label7 = QStringLiteral("Suku Bunga ");
        teks.Label9 = QStringLiteral("Jenis Bunga");
        ledger::report::pratinjau(laporan_bukti_angs(conn, std::move(r.baris), teks), this);
    });
}

// No list or filter is passed, so the ticks on screen have no say here. `m` is captured by
// reference, hence the run must end before this method returns.
void RealisasiKol::posting() {
    const MasukanJasa m{DTPicker1->date(), txtkode->text(), txtnama->text(), Text4->text()};
    ekor_posting(Command1, Command6, tanpa_akun(m), ui::kPesanTakTerduga,
                 [&](const KemajuanJasa& k) { return hasil_posting_jasa(posting_realisasi(core::db(), m, k)); });
}

}  // namespace loans
