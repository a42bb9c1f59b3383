/*
 * Runs the month's interest posting for flat, annuity and effective loans from one window, whose
 * texts and codes come from the table row in `bentuk_`. Work goes in a fixed order: `tampilkan`
 * computes the interest and fills the ticked list, `rekap` stores the ticks and the posting set,
 * and `posting` runs over that stored set. Between the last two, the hidden `Text2` carries the
 * selection description. The database work sits in functions outside the form, which gathers the
 * input, keeps the order and shows the results.
 */
#include "loans/posting_jasa_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/setelan.h"
#include "core/setup/optimasi2_form.h"
#include "core/tanggal_transaksi.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/daftar_kerja_form.h"
#include "loans/postingf.h"
#include "loans/proses_jasa.h"
#include "loans/saring_batch_form.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/papan_ketik.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace loans {

// The RC form ends its run through this too. An empty message means that no loan was left out;
// otherwise the text names the loans skipped.
ui::JendelaJalan::HasilEkor hasil_posting_jasa(const HasilJasa& h) {
    return {h.dijalankan, h.dilewati.isEmpty() ? QString() : pesan_jasa_tidak_diposting(h.dilewati)};
}

// `bentuk_` is a reference, so the row that `bentuk_jasa` returns has to outlive the form.
FormPostingJasa::FormPostingJasa(MetodeJasa metode, QWidget* parent)
    : JendelaKerja(parent), bentuk_(bentuk_jasa(metode)) {
    setObjectName(bentuk_.nama_form);
    setWindowTitle(bentuk_.caption);
    auto* utama = new QVBoxLayout(this);
    pasang_kepala(this, utama, {bentuk_.judul, bentuk_.penjelasan, bentuk_.frame_perkiraan});

    // Three filters a row, so that the list below keeps the height.
    Frame4 = pasang_kriteria_baku(this, {.nama_frame = QStringLiteral("Frame4"),
                                         .semua = {0, 0},
                                         .letak = {{0, 1}, {0, 3}, {0, 5}, {1, 1}, {1, 3}},
                                         .payroll = {1, 5},
                                         .tampil = {1, 7}});

    // Unsorted until a heading is clicked; then every later fill keeps that order.
    pasang_daftar(DaftarJasa(bentuk_));
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { diurutkan_ = true; });

    utama->addWidget(Frame4);
    utama->addWidget(ListView1, 1);

    const ledger::report::BarisPilih bawah = ledger::report::pasang_baris_pilih(this, utama);
    Check1 = bawah.Check1;
    Text7 = bawah.Text7;
    Text9 = bawah.Text9;
    Text1 = bawah.Text1;

    // The recap unlocks the run, the workbook and the backup.
    using T = ledger::report::TombolBawah;
    QHBoxLayout* tombol = ledger::report::pasang_bawah(
        this, {{&cmdExcel, QStringLiteral("cmdExcel"), QStringLiteral("Excel"), T::Biasa, true},
               {&Command2, QStringLiteral("Command2"), QStringLiteral("Rekap Jasa")},
               {&Command1, QStringLiteral("Command1"), QStringLiteral("Posting Jasa"), T::Biasa, true},
               {&Command5, QStringLiteral("Command5"), QStringLiteral("Backup"), T::Backup, true, true},
               {&Command6, QStringLiteral("Command6"), QStringLiteral("Keluar"), T::Keluar}});
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("ISI FIELD TANGGAL"));
    Command4->hide();
    // Goes in before the row's last item, so the hidden button takes its place inside the row
    // instead of after its end.
    tombol->insertWidget(tombol->count() - 1, Command4);
    utama->addLayout(tombol);
    // Never shown: it holds the recap's selection description until `posting` reads it. The
    // placeholder text stays until the first recap, and the run's button is locked until then.
    Text2 = ui::kotak_baca(this, QStringLiteral("Text2"));
    Text2->setText(QStringLiteral("Text2"));
    Text2->hide();
    label_progres = ui::label(this, QStringLiteral("Label5"), bentuk_.label_progres);
    label_progres->hide();
    utama->addWidget(Text2);
    utama->addWidget(label_progres);
    utama->addWidget(pasang_bar());

    connect(btntampil, &QPushButton::clicked, this, [this] { tampilkan(); });
    pasang_pilih_semua(Check1);
    pasang_cari(Text7, kCariJasa);
    connect(Command2, &QPushButton::clicked, this, [this] { rekap(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { ui::jalankan(this, ui::kPesanTakTerduga, [this] { ledger::report::buka_excel(lembar_jasa(model_->d)); }); });
    // Without the filter, Space in the account box does nothing special, so the forms without the
    // date repair never show `Command4`. The button already exists here, as `eventFilter` uses it.
    if (bentuk_.isi_tanggal) {
        txtkode->installEventFilter(this);
        connect(Command4, &QPushButton::clicked, this, [this] { isi_tanggal(); });
    }
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);
    // The date repair waits for Space in the account box, which takes no
    // typing and is passed over by Tab: a click still puts the focus there.
    if (bentuk_.isi_tanggal) txtkode->setFocusPolicy(Qt::ClickFocus);

    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        ledger::report::isi_posting_terakhir(Label7, bentuk_.kode_posting);
        // The lists offer values found among the method's own active loans that still owe
        // something. The combo numbers do not follow the order of the fields: sub-sector goes to
        // `Combo5`, account officer to `Combo3`.
        const PilihanJasa p = pilihan_jasa(conn, bentuk_);
        Combo1->addItems(p.produk);
        Combo2->addItems(p.sektor);
        Combo5->addItems(p.sub_sektor);
        Combo3->addItems(p.avalis);
        Combo4->addItems(p.pekerjaan);
    });
    Option7->setChecked(true);
}

FormPostingJasa::~FormPostingJasa() = default;

QDate FormPostingJasa::tanggal() const { return DTPicker1->date(); }

// The boxes are matched by position: product, sector, sub-sector, officer, period, billing. The
// filter is read afresh at each call, so a caller that needs one selection for several steps has
// to keep the result, as `tampilkan` does.
KriteriaBatch FormPostingJasa::kriteria() const {
    return kriteria_batch(*panel_kriteria, {chkProduk, chsektor, chkSubSektor, chavalis, chperiode, chkTagihan}, tanggal());
}

void FormPostingJasa::tampilkan() {
    // The computation holds the database in one transaction: the form stays
    // still and cannot close until it ends; the bar moves meanwhile.
    const KriteriaBatch k = kriteria();
    const bool ok = langkah(
        ui::kPesanTakTerduga,
        [&](ui::JalanBatch& jalan) {
            db::Connection& conn = core::db();
            // Must come before the list, which takes the loans by the interest stored here. Each
            // of the two calls has its own transaction: if `buat_daftar_jasa` then refuses because
            // no loan has interest, the computed interest stays stored and the model keeps its
            // earlier rows.
            hitung_jasa(conn, bentuk_, k, jalan.kemajuan());
            // The bar counts the loans computed; building and reading the list reports no
            // progress.
            P1->hide();
            buat_daftar_jasa(conn, bentuk_, k);
            model_->isi(DaftarJasa::baca(conn, bentuk_));
            // The fresh rows arrive in the order they were read, so the order chosen by a heading
            // click is applied again.
            if (diurutkan_) {
                const QHeaderView* h = ListView1->horizontalHeader();
                model_->sort(h->sortIndicatorSection(), h->sortIndicatorOrder());
            }
            ui::lebar_sesuai_isi(ListView1);
            tampil_total();
        },
        1.0);
    // After a failure the search text and its position stay, as they may still belong to the rows
    // on screen.
    if (!ok) return;
    lupa_cari();
    Text7->clear();
}

// Does nothing while a step is running. The filter is read at the click, not taken from the last
// `tampilkan`, so changing it in between changes which loans go into the posting set.
void FormPostingJasa::rekap() {
    if (sibuk()) return;
    const KriteriaBatch k = kriteria();
    ui::jalankan(this, QString::fromLatin1(ledger::report::kGagalRekap), [&] {
        RekapJasa r = rekap_jasa(core::db(), bentuk_, k, model_->d);
        Text2->setText(r.uraian);
        // An empty recap opens no preview but still locks the list and the filter. A preview that
        // throws skips the lock below, though `rekap_jasa` has already stored the ticks and the
        // set by then.
        if (r.baris.baris() > 0)
            ledger::report::pratinjau(laporan_postingf(std::move(r.baris), bentuk_, r.uraian, core::hari_ini()), this);
        // The list and the filter stay as the recap took them until the form closes.
        bekukan(true, Frame4, {Command1, Command5, cmdExcel});
    });
}

// The input is copied before the run starts, so the date, account and description stay the same
// throughout. `tanpa_akun` is true when either the account code or its name is empty. The loans
// come from the set the recap froze, which is why the list is not passed.
void FormPostingJasa::posting() {
    const MasukanJasa m{tanggal(), txtkode->text(), txtnama->text(), Text2->text()};
    ekor_posting(Command1, Command3, tanpa_akun(m), ui::kPesanTakTerduga,
                 [&](const KemajuanJasa& k) { return hasil_posting_jasa(posting_jasa(core::db(), bentuk_, m, k)); });
}

// Both figures cover the ticked rows, not the whole list, so they have to be refreshed whenever
// the rows or ticks change.
void FormPostingJasa::tampil_total() {
    const DaftarJasa& d = model_->d;
    Text9->setText(QString::number(d.dipilih()));
    Text1->setText(core::format_angka(d.total_jasa()));
}

void FormPostingJasa::isi_tanggal() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        isi_field_tanggal(core::db());
        ui::prompter().message(QStringLiteral("Proses selesai !"), {});
    });
    // The button goes away after one use; another Space in the account box brings it back.
    Command4->hide();
}

// Reveals the date repair and lets the key press go on to the box, since the base filter does not
// consume it. Other keys and other objects pass through unchanged.
bool FormPostingJasa::eventFilter(QObject* o, QEvent* e) {
    if (o == txtkode && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        Command4->show();
    return QWidget::eventFilter(o, e);
}

}  // namespace loans
