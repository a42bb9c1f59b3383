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

KepalaJasa pasang_kepala_jasa(QWidget* form, QVBoxLayout* utama, const QString& judul, const QString& penjelasan,
                              const QString& frame_perkiraan) {
    KepalaJasa k;
    k.Label9 = ui::bernama(ui::judul_form(form, judul), QStringLiteral("Label9"));
    k.Label8 = ui::label(form, penjelasan, QStringLiteral("Label8"), true);
    utama->addWidget(k.Label9);
    utama->addWidget(k.Label8);

    // The posting date: picked, never typed into `ttgl`.
    k.DTPicker1 = ui::kotak_tanggal(form, QStringLiteral("DTPicker1"));
    const core::RentangTanggal rentang = core::rentang_tanggal_kotak();
    ui::batasi_tanggal(k.DTPicker1, rentang.awal, rentang.akhir);
    k.DTPicker1->setDate(core::hari_ini());
    k.ttgl = ui::kotak_baca(form, QStringLiteral("ttgl"));
    k.ttgl->setText(QLocale().toString(core::hari_ini(), QStringLiteral("dd-MMM-yy")));
    QLineEdit* ttgl = k.ttgl;
    QObject::connect(k.DTPicker1, &QDateEdit::dateChanged, form, [ttgl](QDate d) { ttgl->setText(ui::tanggal_tampil(d)); });
    k.Label7 = ui::label(form, {}, QStringLiteral("Label7"));
    auto* tanggal = new QHBoxLayout;
    tanggal->addWidget(ui::label(form, QStringLiteral("Tanggal Hari Ini")));
    tanggal->addWidget(ui::label(form, QStringLiteral(":")));
    tanggal->addWidget(k.ttgl);
    tanggal->addWidget(k.DTPicker1);
    tanggal->addSpacing(24);
    tanggal->addWidget(ui::label(form, QStringLiteral("Tanggal Posting Terakhir")));
    tanggal->addWidget(k.Label7);
    tanggal->addStretch();
    utama->addLayout(tanggal);

    k.Frame2 = ui::bernama(new QGroupBox(frame_perkiraan, form), QStringLiteral("Frame2"));
    auto* akun = new QHBoxLayout(k.Frame2);
    k.Label1 = ui::label(k.Frame2, QStringLiteral("Perkiraan"), QStringLiteral("Label1"));
    k.txtkode = ui::kotak_baca(k.Frame2, QStringLiteral("txtkode"));
    k.txtnama = ui::kotak_baca(k.Frame2, QStringLiteral("txtnama"));
    k.Command3 = ui::tombol_pilih(k.Frame2, QStringLiteral("Command3"));
    akun->addWidget(k.Label1);
    akun->addWidget(k.txtkode);
    akun->addWidget(k.txtnama, 1);
    akun->addWidget(k.Command3);
    utama->addWidget(k.Frame2);
    QPointer<QLineEdit> kode(k.txtkode), nama(k.txtnama);
    QObject::connect(k.Command3, &QPushButton::clicked, form, [kode, nama] {
        ledger::Dperkiraan_sok::buka([kode, nama](const ledger::Akun& a) {
            if (!kode || !nama) return;
            kode->setText(a.perkiraan);
            nama->setText(a.deskripsi);
        });
    });
    return k;
}

BawahJasa pasang_bawah_jasa(QWidget* form, QVBoxLayout* utama, const QString& satuan) {
    BawahJasa b;
    b.Check1 = ui::bernama(new QCheckBox(QStringLiteral("Pilih Semua"), form), QStringLiteral("Check1"));
    b.Check1->setChecked(true);
    b.Text7 = ui::kotak_teks(form, QStringLiteral("Text7"));
    b.Text9 = ui::kotak_baca(form, QStringLiteral("Text9"));
    // The total is the ticked rows' sum; the workbook carries it, so it is not typed either.
    b.Text1 = ui::kotak_baca(form, QStringLiteral("Text1"));
    b.Text1->setAlignment(Qt::AlignRight);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(b.Check1);
    bawah->addWidget(ui::label(form, QStringLiteral("Pencarian Data")));
    bawah->addWidget(b.Text7);
    bawah->addStretch();
    bawah->addWidget(ui::label(form, QStringLiteral("Di pilih :")));
    bawah->addWidget(b.Text9);
    if (!satuan.isEmpty()) bawah->addWidget(ui::label(form, satuan));
    bawah->addWidget(ui::label(form, QStringLiteral("Total :")));
    bawah->addWidget(b.Text1);
    utama->addLayout(bawah);
    return b;
}

void isi_posting_terakhir(QLabel* Label7, const QString& kode_posting) {
    const auto terakhir = core::tanggal_posting(core::db(), kode_posting);
    if (terakhir && terakhir->isValid()) Label7->setText(QLocale().toString(*terakhir, QStringLiteral("dd-MMM-yyyy")));
}

FormPostingJasa::FormPostingJasa(MetodeJasa metode, QWidget* parent)
    : JendelaKerja(parent), bentuk_(bentuk_jasa(metode)) {
    setObjectName(bentuk_.nama_form);
    setWindowTitle(bentuk_.caption);
    auto* utama = new QVBoxLayout(this);
    const KepalaJasa k = pasang_kepala_jasa(this, utama, bentuk_.judul, bentuk_.penjelasan, bentuk_.frame_perkiraan);
    Label9 = k.Label9;
    Label8 = k.Label8;
    Label7 = k.Label7;
    Label1 = k.Label1;
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Frame2 = k.Frame2;
    Command3 = k.Command3;

    Frame4 = ui::bernama(new QGroupBox(this), QStringLiteral("Frame4"));
    auto* g = new QGridLayout(Frame4);
    Option7 = ui::bernama(new QRadioButton(QStringLiteral("Semua"), Frame4), QStringLiteral("Option7"));
    Option7->setAutoExclusive(false);
    g->addWidget(Option7, 0, 0);
    panel_ = new ui::PanelKriteria(Option7, this);
    const struct {
        QCheckBox** kotak;
        QComboBox** daftar;
        const char *nama, *teks, *nama_daftar;
    } filter[] = {{&chkProduk, &Combo1, "chkProduk", "Produk", "Combo1"},
                  {&chsektor, &Combo2, "chsektor", "Sektor", "Combo2"},
                  {&chkSubSektor, &Combo5, "chkSubSektor", "Sub Sektor", "Combo5"},
                  {&chavalis, &Combo3, "chavalis", "Avalis", "Combo3"},
                  {&chperiode, &Combo4, "chperiode", "Pekerjaan", "Combo4"}};
    // Three filters a row, so that the list below keeps the height.
    int i = 0;
    for (const auto& f : filter) {
        *f.kotak = ui::bernama(new QCheckBox(QString::fromLatin1(f.teks), Frame4), QString::fromLatin1(f.nama));
        *f.daftar = ui::bernama(new QComboBox(Frame4), QString::fromLatin1(f.nama_daftar));
        panel_->kriteria(*f.kotak, *f.daftar);
        g->addWidget(*f.kotak, i / 3, 2 * (i % 3) + 1);
        g->addWidget(*f.daftar, i / 3, 2 * (i % 3) + 2);
        ++i;
    }
    chkTagihan = ui::bernama(new QCheckBox(QStringLiteral("Payroll"), Frame4), QStringLiteral("chkTagihan"));
    btntampil = ui::tombol(Frame4, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
    g->addWidget(chkTagihan, 1, 5);
    g->addWidget(btntampil, 1, 7);
    // "Semua" clears the filters and "Payroll" too; "Payroll" alone leaves "Semua" as it is.
    connect(Option7, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        panel_->kosongkan();
        chkTagihan->setChecked(false);
    });

    // Unsorted until a heading is clicked; then every later fill keeps that order.
    pasang_daftar(DaftarJasa(bentuk_));
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { diurutkan_ = true; });

    utama->addWidget(Frame4);
    utama->addWidget(ListView1, 1);

    const BawahJasa bawah = pasang_bawah_jasa(this, utama);
    Check1 = bawah.Check1;
    Text7 = bawah.Text7;
    Text9 = bawah.Text9;
    Text1 = bawah.Text1;

    cmdExcel = ui::tombol(this, QStringLiteral("cmdExcel"), QStringLiteral("Excel"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Rekap Jasa"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Posting Jasa"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Backup"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Keluar"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("ISI FIELD TANGGAL"));
    Command4->hide();
    // The recap unlocks the run, the workbook and the backup.
    for (QPushButton* b : {cmdExcel, Command1, Command5}) b->setEnabled(false);
    utama->addLayout(ui::baris_tombol({cmdExcel, Command2, Command1, Command5, Command4, Command6}));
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
    connect(Command5, &QPushButton::clicked, this, [this] {
        core::buka_optimasi2(core::ModeSalin::Backup);
        Command5->setEnabled(false);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { rekap(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { ui::jalankan(this, ui::kPesanTakTerduga, [this] { ledger::report::buka_excel(lembar_jasa(model_->d)); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { close(); });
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
        isi_posting_terakhir(Label7, bentuk_.kode_posting);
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

KriteriaBatch FormPostingJasa::kriteria() const {
    return kriteria_batch(*panel_, {chkProduk, chsektor, chkSubSektor, chavalis, chperiode, chkTagihan}, tanggal());
}

void FormPostingJasa::tampilkan() {
    // The computation holds the database in one transaction: the form stays
    // still and cannot close until it ends; the bar moves meanwhile.
    const KriteriaBatch k = kriteria();
    const bool ok = langkah(
        ui::kPesanTakTerduga,
        [&](ui::JalanBatch& jalan) {
            db::Connection& conn = core::db();
            hitung_jasa(conn, bentuk_, k, jalan.kemajuan());
            P1->hide();
            buat_daftar_jasa(conn, bentuk_, k);
            model_->isi(DaftarJasa::baca(conn, bentuk_));
            if (diurutkan_) {
                const QHeaderView* h = ListView1->horizontalHeader();
                model_->sort(h->sortIndicatorSection(), h->sortIndicatorOrder());
            }
            ui::lebar_sesuai_isi(ListView1);
            tampil_total();
        },
        1.0);
    if (!ok) return;
    lupa_cari();
    Text7->clear();
}

void FormPostingJasa::rekap() {
    if (sibuk()) return;
    const KriteriaBatch k = kriteria();
    ui::jalankan(this, QString::fromLatin1(ledger::report::kGagalRekap), [&] {
        RekapJasa r = rekap_jasa(core::db(), bentuk_, k, model_->d);
        Text2->setText(r.uraian);
        if (r.baris.baris() > 0)
            ledger::report::pratinjau(laporan_postingf(std::move(r.baris), bentuk_, r.uraian, core::hari_ini()), this);
        // The list and the filter stay as the recap took them until the form closes.
        bekukan(true, Frame4, {Command1, Command5, cmdExcel});
    });
}

bool jalankan_posting_jasa(QWidget* form, QProgressBar* P1, QPushButton* Command1, QPushButton* Command3,
                           const MasukanJasa& m, const std::function<HasilJasa(const KemajuanJasa&)>& run) {
    HasilJasa h;
    bool ok = false;
    {
        ui::JalanBatch jalan(form, P1);
        ok = ui::jalankan(form, ui::kPesanTakTerduga, [&] { h = run(jalan.kemajuan()); });
        if (ok && h.dijalankan) jalan.penuh();
    }
    // Only a missing income account gives the button back; the next recap does otherwise.
    const bool tanpa_akun = m.perkiraan.isEmpty() || m.deskripsi.isEmpty();
    Command1->setEnabled(tanpa_akun);
    if (tanpa_akun) {
        Command3->setFocus();
        return false;
    }
    if (!ok) return false;
    if (!h.dijalankan) return true;
    ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
    if (!h.dilewati.isEmpty()) ui::prompter().message(pesan_jasa_tidak_diposting(h.dilewati), QStringLiteral("Pesan"));
    return false;
}

void FormPostingJasa::posting() {
    const MasukanJasa m{tanggal(), txtkode->text(), txtnama->text(), Text2->text()};
    bool tutup = false;
    tahan([&] {
        tutup = jalankan_posting_jasa(this, P1, Command1, Command3, m, [&](const KemajuanJasa& k) {
            return posting_jasa(core::db(), bentuk_, m, k);
        });
        return true;
    });
    if (tutup) close();
}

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
    Command4->hide();
}

bool FormPostingJasa::eventFilter(QObject* o, QEvent* e) {
    if (o == txtkode && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        Command4->show();
    return QWidget::eventFilter(o, e);
}

}  // namespace loans
