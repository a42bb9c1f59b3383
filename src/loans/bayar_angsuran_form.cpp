/*
 * Builds the instalment payment window from one profile, `bentuk_`, and runs its listing, recap,
 * receipts, export and posting. `tampilkan` computes and fills the list and keeps in `dibuat_` the
 * criteria it was built for; recap, receipts and posting then go through `pilih_angsuran`, which
 * sets those criteria against the ones now shown. The rounding answer lives outside the window, in
 * `pilihan_angsuran` for the method, and is read again by the totals and by those three runs.
 * `set_tahap` moves the window through its stages: opened, listed, recapped. Long work runs inside
 * `tahan`, with a `ui::JalanBatch` moving the bar `P1`.
 */
#include "loans/bayar_angsuran_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/helpers.h"
#include "core/setup/optimasi2_form.h"
#include "core/tanggal_transaksi.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/daftar_kerja_form.h"
#include "loans/saring_batch_form.h"
#include "loans/hitung_angsuran.h"
#include "loans/posting_angsuran.h"
#include "loans/rekap_angsuran.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "loans/posting_jasa.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/papan_ketik.h"
#include "ui/kontrol_bernama.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace loans {

namespace {

// "Nama" of a list that hides its principal and interest columns.
constexpr int kLebarNamaTwips = 5901;

// Right-aligned, so that the digits of amounts line up by their units.
QLineEdit* kotak_jumlah(QWidget* parent, const QString& nama) {
    QLineEdit* e = ui::kotak_baca(parent, nama);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// An account's row: its label, number, description and picker button.
void baris_akun(QGridLayout* g, int baris, QLabel* label, QLineEdit* kode, QLineEdit* nama, QPushButton* pilih) {
    kode->setMaximumWidth(120);
    nama->setMinimumWidth(240);  // an account's description reads whole
    g->addWidget(label, baris, 0);
    g->addWidget(kode, baris, 1);
    g->addWidget(nama, baris, 2);
    g->addWidget(pilih, baris, 3);
    // Spare width goes to the description; the number and the button keep theirs.
    g->setColumnStretch(2, 1);
}

}  // namespace

// The controls are built from top to bottom first, and the database is read last, when the lists
// it fills exist. The opening stage is set outside that read, so the controls start from the stage
// table whatever the read brought.
FormAngsuran::FormAngsuran(MetodeAngsuran metode, QWidget* parent)
    : JendelaKerja(parent), bentuk_(bentuk_angsuran(metode)) {
    setObjectName(bentuk_.nama_form);
    setWindowTitle(bentuk_.caption);
    auto* utama = new QVBoxLayout(this);
    ledger::report::BentukKepala kepala{bentuk_.judul, bentuk_.penjelasan};
    kepala.nama_hari_ini = QStringLiteral("Label2");
    kepala.nama_terakhir = QStringLiteral("Label3");
    kepala.titik_dua_hari_ini = kepala.titik_dua_terakhir = bentuk_.titik_dua;
    kepala.kotak_dulu = true;
    const ledger::report::KepalaKerja k = ledger::report::pasang_kepala(this, utama, kepala);
    Label9 = k.Label9;
    Label8 = k.Label8;
    Label2 = k.hari_ini;
    Label3 = k.terakhir;
    Label7 = k.Label7;
    DTPicker1 = k.DTPicker1;
    // The posting date is the picker's; `ttgl` only shows it.
    ttgl = k.ttgl;
    ttgl->setMaximumWidth(110);
    ttgl->setText(ui::tanggal_pendek(DTPicker1->date()));

    // The criteria in three rows: product, officer and "Semua"; sector and
    // occupation; sub-sector and "Payroll"; "Tampilkan" at the right. The
    // product, sector and officer lists also take typed text.
    Frame4 = pasang_kriteria_baku(this, {.nama_frame = QStringLiteral("Frame4"),
                                         .semua = {0, 4},
                                         .letak = {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}},
                                         .ketik = {1, 2, 3},
                                         .payroll = {2, 2},
                                         .tampil = {0, 5, 3},
                                         .lebar_daftar = 16});
    // The cast is unchecked: it holds only while `pasang_kriteria_baku` lays `Frame4` out with a
    // QGridLayout. The boxes start at columns 0 and 2 (see `letak`), so the stretch goes to the
    // columns beside them, 1 and 3.
    auto* g = static_cast<QGridLayout*>(Frame4->layout());
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    utama->addWidget(Frame4);

    pasang_bar();
    P1->setMaximumHeight(8);
    P1->setTextVisible(false);
    utama->addWidget(P1);

    // The annuity list's last column, with neither heading nor cells, takes what is left and no more.
    pasang_daftar(DaftarAngsuran(bentuk_));
    // A header section cannot go below the minimum size, so the minimum comes down to 24 along
    // with the default; otherwise the narrow last column would be held wider.
    ListView1->horizontalHeader()->setMinimumSectionSize(24);
    ListView1->horizontalHeader()->setDefaultSectionSize(24);
    ui::lebar_sesuai_isi(ListView1);
    if (!bentuk_.tampil_rincian) {
        // "Pokok" and "Jasa" are still filled and summed; "Nama" takes their room.
        QHeaderView* h = ListView1->horizontalHeader();
        // Hidden by position, in the view only: 2 is "Nama", 3 "Pokok" and 4 "Jasa". A column
        // added to or moved in `DaftarAngsuran` must be followed here.
        h->setSectionHidden(3, true);
        h->setSectionHidden(4, true);
        // A section that sizes itself ignores `resizeSection`, so it is made Interactive before
        // its width is set.
        h->setSectionResizeMode(2, QHeaderView::Interactive);
        // The wider of the fixed width and the size hint wins, so the column is not set narrower
        // than its hint on a screen where the fixed width comes out small.
        h->resizeSection(2, std::max(ui::px(kLebarNamaTwips), h->sectionSizeHint(2)));
        // The list's width was fitted before two columns went and one grew, so it is worked out
        // again.
        ui::lebar_menurut_kolom(ListView1);
    }
    // The list is the one widget here with a stretch factor, so extra window height goes to it.
    utama->addWidget(ListView1, 1);

    Check1 = ui::kontrol<QCheckBox>(this, "Check1", "Pilih semua");
    Check1->setChecked(true);
    Label13 = ui::label(this, QStringLiteral("Di pilih :"), QStringLiteral("Label13"));
    Text9 = ui::kotak_baca(this, QStringLiteral("Text9"));
    Text9->setAlignment(Qt::AlignHCenter);
    Text9->setMaximumWidth(70);
    Label14 = ui::label(this, QStringLiteral("Peminjam"), QStringLiteral("Label14"));
    Label10 = ui::label(this, QStringLiteral("Total :"), QStringLiteral("Label10"));
    Text1 = kotak_jumlah(this, QStringLiteral("Text1"));
    Text2 = kotak_jumlah(this, QStringLiteral("Text2"));
    Text3 = kotak_jumlah(this, QStringLiteral("Text3"));
    Text5 = kotak_jumlah(this, QStringLiteral("Text5"));
    auto* total = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Label13, Text9, Label14}) total->addWidget(w);
    total->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, Text1, Text2, Text3, Text5}) total->addWidget(w);
    utama->addLayout(total);
    pasang_pilih_semua(Check1);

    // The two accounts side by side, so that the list keeps its height.
    Frame2 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Perkiraan bentuk pembayaran"), this), QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(Frame2);
    Label16 =
        ui::label(Frame2,
                  QStringLiteral("Pilih perkiraan untuk penerimaan pembayaran angsuran ini , misal dalam bentuk KAS, "
                                 "BANK atau perkiraan lainnya."),
                  QStringLiteral("Label16"));
    Label16->setWordWrap(true);
    Label1 = ui::label(Frame2, QStringLiteral("Perkiraan"), QStringLiteral("Label1"));
    txtkode = ui::kotak_baca(Frame2, QStringLiteral("txtkode"));
    txtnama = ui::kotak_baca(Frame2, QStringLiteral("txtnama"));
    Command3 = ui::tombol_pilih(Frame2, QStringLiteral("Command3"));
    f2->addWidget(Label16, 0, 0, 1, 4);
    baris_akun(f2, 1, Label1, txtkode, txtnama, Command3);

    Frame3 = ui::bernama(new QGroupBox(QStringLiteral("Selisih Pembayaran"), this), QStringLiteral("Frame3"));
    auto* f3 = new QGridLayout(Frame3);
    Label15 = ui::label(Frame3,
                        QStringLiteral("Selisih pembayaran yang diterima (pembulatan) dengan total angsuran yang "
                                       "ditagihkan  akan diakui sebagai  Pendapatan. Pilih perkiraan pendapatannya"),
                        QStringLiteral("Label15"));
    Label15->setWordWrap(true);
    Label11 = ui::label(Frame3, QStringLiteral("Selisih Pembayaran"), QStringLiteral("Label11"));
    Text6 = kotak_jumlah(Frame3, QStringLiteral("Text6"));
    Label12 = ui::label(Frame3, QStringLiteral("Perkiraan"), QStringLiteral("Label12"));
    txtkode1 = ui::kotak_baca(Frame3, QStringLiteral("txtkode1"));
    txtnama1 = ui::kotak_baca(Frame3, QStringLiteral("txtnama1"));
    Command6 = ui::tombol_pilih(Frame3, QStringLiteral("Command6"));
    // The difference above its account, so that the account's name keeps its room.
    f3->addWidget(Label15, 0, 0, 1, 4);
    f3->addWidget(Label11, 1, 0);
    f3->addWidget(Text6, 1, 1);
    baris_akun(f3, 2, Label12, txtkode1, txtnama1, Command6);
    Text6->setMaximumWidth(120);
    auto* akun = new QHBoxLayout;
    akun->addWidget(Frame2, 1);
    akun->addWidget(Frame3, 1);
    utama->addLayout(akun);
    // Both buttons share `pilih_akun`; the flag picks the pair of boxes to fill: false for the
    // payment account, true for the rounding difference's account.
    connect(Command3, &QPushButton::clicked, this, [this] { pilih_akun(false); });
    connect(Command6, &QPushButton::clicked, this, [this] { pilih_akun(true); });

    // The backup is one copy per completed recap.
    using T = ledger::report::TombolBawah;
    // The button members are passed by address and filled here, so the connections on `Command1`,
    // `Command2`, `ctk_bukti` and `btnexcel` must come after this call. `Command4` and `Command5`
    // get no connection in this constructor; they carry their roles, `T::Backup` and `T::Keluar`,
    // instead.
    QHBoxLayout* tombol = ledger::report::pasang_bawah(
        this,
        {{&ctk_bukti, QStringLiteral("ctk_bukti"), QStringLiteral("Bukti Angsuran")},
         {&Command2, QStringLiteral("Command2"), QStringLiteral("Cetak Rekap")},
         {&Command4, QStringLiteral("Command4"), QStringLiteral("Backup"), T::Backup, false, true},
         {&Command1, QStringLiteral("Command1"), QStringLiteral("Posting")},
         {&btnexcel, QStringLiteral("btnexcel"), QStringLiteral("Excel")},
         {&Command5, QStringLiteral("Command5"), QStringLiteral("Keluar"), T::Keluar}},
        false);
    Label17 = ui::label(this, QStringLiteral("Pencarian Data"), QStringLiteral("Label17"));
    Text7 = ui::kotak_teks(this, QStringLiteral("Text7"));
    Text7->setMaximumWidth(200);
    pasang_cari(Text7, kCariAngsuran);
    tombol->addWidget(Label17);
    tombol->addWidget(Text7);
    utama->addLayout(tombol);
    connect(btntampil, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });
    connect(Command2, &QPushButton::clicked, this, [this] { rekap(); });
    connect(ctk_bukti, &QPushButton::clicked, this, [this] { bukti(); });
    connect(btnexcel, &QPushButton::clicked, this, [this] { ekspor_angsuran(); });

    Text4 = ui::kotak_baca(this, QStringLiteral("Text4"));
    // Only a starting text: `pilih_angsuran` replaces it with the description of the criteria.
    Text4->setText(QStringLiteral("Text4"));
    Text4->hide();

    setTabOrder(DTPicker1, Option7);
    ui::pasang_enter_tab(this);

    // One guarded block holds the whole read: if `buka_angsuran` throws, none of the assignments
    // below it run, so the lists, the logo switch and the last posting date keep their initial
    // state together.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        const PembukaanAngsuran p = buka_angsuran(core::db(), bentuk_);
        logo_ = p.logo;
        if (p.terakhir && p.terakhir->isValid())
            Label7->setText(ui::tanggal_panjang(*p.terakhir));
        // The numbers of the lists do not follow the order of the criteria: `Combo5` holds the
        // sub-sectors, `Combo3` the avalis and `Combo4` the occupations. Check the pairing here
        // before using a list by its number.
        Combo1->addItems(p.pilihan.produk);
        Combo2->addItems(p.pilihan.sektor);
        Combo5->addItems(p.pilihan.sub_sektor);
        Combo3->addItems(p.pilihan.avalis);
        Combo4->addItems(p.pilihan.pekerjaan);
    });
    Option7->setChecked(true);
    set_tahap(Tahap::Dibuka);
}

FormAngsuran::~FormAngsuran() = default;

QDate FormAngsuran::tanggal() const { return DTPicker1->date(); }

loans::KriteriaBatch FormAngsuran::kriteria() const {
    // The boxes are told apart by position alone, so their order is part of the call: two of them
    // swapped would filter by the wrong criterion.
    return loans::kriteria_batch(*panel_kriteria, {chkProduk, chsektor, chkSubSektor, chavalis, chperiode, chkTagihan}, tanggal());
}

// Takes every switch from the row of `kontrol_tahap` for the stage, so each call overwrites
// whatever was enabled or disabled by hand before it. A control that needs another condition as
// well must be set after this call, as `tampilkan` does with `Command6`.
void FormAngsuran::set_tahap(Tahap t) {
    tahap_ = t;
    const KontrolTahap k = kontrol_tahap(t);
    Frame4->setEnabled(k.kriteria);
    ListView1->setEnabled(k.daftar);
    Check1->setEnabled(k.daftar);
    Command2->setEnabled(k.rekap);
    Command3->setEnabled(k.pemilih);
    Command6->setEnabled(k.pemilih);
    Command1->setEnabled(k.posting);
    btnexcel->setEnabled(k.excel);
    Command4->setEnabled(k.backup);
}

// Asks its questions first, while the window still answers, then computes and fills under `tahan`,
// and shows messages only once the hold is over. A press during another run returns at once.
void FormAngsuran::tampilkan() {
    if (sibuk()) return;
    const bool bulat = ui::prompter().ask(bentuk_.tanya_bulat, QStringLiteral("Konfirmasi Pembulatan Angusran"),
                                          ui::Icon::Question);
    // A reference, not a copy: the answers stored through it outlast this call, and the totals,
    // the recap, the receipts and the posting read the rounding from there. They are kept by
    // method, not by window. A profile without `tanya_acuan` leaves `acuan_bunga` as it was, and
    // that value is still passed on.
    PilihanAngsuran& pilihan = pilihan_angsuran(bentuk_.metode);
    if (!bentuk_.tanya_acuan.isEmpty()) {
        const bool acuan = ui::prompter().ask(bentuk_.tanya_acuan, QStringLiteral("Konfirmasi Acuan Bunga"),
                                              ui::Icon::Question);
        pilihan.acuan_bunga = acuan ? QStringLiteral("bunga") : QStringLiteral("tidak");
    }
    pilihan.pembulatan = core::teks_pembulatan(bulat);

    // Read once and used twice, for the computation and for `dibuat_`, so that the criteria
    // recorded for the list are exactly those it was computed with.
    const loans::KriteriaBatch k = kriteria();
    std::optional<TampilAngsuran> t;
    tahan([&] {
        // The computation and the fill hold the database in one transaction:
        // the window stays still meanwhile, the bar moves.
        ui::JalanBatch jalan(this, P1, 1.0);
        Frame4->setEnabled(false);
        ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            t = tampilkan_angsuran(core::db(), bentuk_, k, pilihan.acuan_bunga, jalan.kemajuan());
        });
        // `tahap_` has not moved yet, so the frame goes back to what the stage before the run
        // allowed; a plain `true` could open it in a stage that keeps it shut.
        Frame4->setEnabled(kontrol_tahap(tahap_).kriteria);
        return true;
    });
    // `t` stays empty when the computation failed. Then neither message below appears, and the old
    // list, `dibuat_` and the stage all stay as they were.
    if (t && !t->hitung.dilewati.isEmpty())
        ui::prompter().message(pesan_dilewati(t->hitung.dilewati), QStringLiteral("Pesan"));
    if (t && t->daftar.size() == 0) {
        // Nothing to list is not a new list: the model, `dibuat_` and the stage are left alone, so
        // `dibuat_` still describes the rows on the screen.
        ui::prompter().message(QString::fromLatin1(loans::kBelumAdaDiposting), {});
    } else if (t) {
        // The model comes first, because `tampil_total` sums what it holds. The rows are moved out
        // of `t`, so `t->daftar` must not be read after this line.
        model_->isi(std::move(t->daftar));
        dibuat_ = k;
        Check1->setChecked(true);
        set_tahap(Tahap::Didaftar);
        tampil_total();
    }
    // The search is reset on every path, a failed or empty listing included.
    lupa_cari();
    Text7->clear();
    // Must follow `set_tahap`, which would overwrite it. The difference's account can be picked
    // only when amounts are rounded and the stage allows picking; without rounding the difference
    // is put at "0" too, even if no list came.
    Command6->setEnabled(bulat && kontrol_tahap(tahap_).pemilih);
    if (!bulat) Text6->setText(QStringLiteral("0"));
}

// Works every figure out again from the rows in the model rather than adjusting the old sums, so
// it can be called after any change of ticks. For instance, ticked instalments of 99,750 collected
// as 100,000 give a difference of 250.
void FormAngsuran::tampil_total() {
    const TotalAngsuran t = total_angsuran(model_->d, pilihan_angsuran(bentuk_.metode).pembulatan);
    Text1->setText(t.pokok);
    Text2->setText(t.jasa);
    Text3->setText(t.angsuran);
    Text5->setText(t.dibulatkan);
    Text6->setText(t.selisih);
    Text9->setText(t.dipilih);
}

SetAngsuran FormAngsuran::pilih_angsuran() {
    // The `loans::` is needed: inside the class the bare name finds this method, which takes no
    // arguments, and hides the free function.
    SetAngsuran s = loans::pilih_angsuran(core::db(), bentuk_, model_->d, dibuat_, kriteria());
    Text4->setText(s.uraian);
    return s;
}

// There are three ways out. A UserError leaves the window open with the focus on the field it
// names; another failure leaves `h` empty and the window open; a result closes the window, even
// one whose run was not carried out, which closes it without a message.
void FormAngsuran::posting() {
    if (sibuk()) return;
    // The date, both accounts and the rounding are copied before the run, so the posting works
    // with the values as they stood at the press.
    const MasukanAngsuran m{tanggal(),         txtkode->text(),  txtnama->text(),
                            txtkode1->text(),  txtnama1->text(), pilihan_angsuran(bentuk_.metode).pembulatan};
    std::optional<HasilPostingAngsuran> h;
    std::optional<core::UserError> tolak;
    tahan([&] {
        // The run holds the database: every control is still, the bar moves.
        ui::JalanBatch jalan(this, P1);
        ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            try {
                // The selection goes in as a callback, so the posting decides when the ticks are
                // written. A refusal thrown by `pilih_angsuran` passes through here and is caught
                // below like the posting's own. Other exceptions go on to `ui::jalankan`.
                h = posting_angsuran(core::db(), bentuk_, m, [this] { return pilih_angsuran(); }, jalan.kemajuan());
            } catch (const core::UserError& e) {
                tolak = e;  // shown once the controls are back, so the focus can go where it names
            }
        });
        // Only a run that was carried out fills the bar to its end.
        if (h && h->dijalankan) jalan.penuh();
        return true;
    });
    if (tolak) {
        tolak->tampilkan();
        ui::fokus_kolom(this, *tolak);
        return;
    }
    if (!h) return;
    if (h->dijalankan) {
        ui::prompter().message(QStringLiteral("Proses selesai!"), QStringLiteral("Pesan"));
        if (!h->dilewati.isEmpty())
            ui::prompter().message(pesan_tidak_diposting(h->dilewati), QStringLiteral("Pesan"));
    }
    close();
}

// A recap that succeeds moves the window on to the stage `Direkap`; a failed one leaves the stage
// alone. The rounding is read from the stored answer, so the recap follows the last "Tampilkan".
void FormAngsuran::rekap() {
    const QString pembulatan = pilihan_angsuran(bentuk_.metode).pembulatan;
    const bool ok = tahan([&] {
        ui::JalanBatch jalan(this, P1, 1.0);
        return ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagalRekap), [&](db::Connection& conn) {
            const SetAngsuran s = pilih_angsuran();
            // An empty result opens no preview but raises no error either, so it still counts as a
            // success.
            if (auto lap = rekap_angsuran(conn, bentuk_, s, pembulatan, core::hari_ini(), jalan.kemajuan()))
                ledger::report::pratinjau(std::move(*lap), this);
        });
    });
    // Also with nothing ticked: the posting stage opens, the ticks stay as recapped.
    if (ok) set_tahap(Tahap::Direkap);
}

// Takes the same posting set as the recap, but leaves the stage alone: printing receipts does not
// stand in for the recap.
void FormAngsuran::bukti() {
    const QString pembulatan = pilihan_angsuran(bentuk_.metode).pembulatan;
    tahan([&] {
        ui::JalanBatch jalan(this, P1, 1.0);
        return ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagal4), [&](db::Connection& conn) {
            const SetAngsuran s = pilih_angsuran();
            ledger::report::pratinjau(bukti_angsuran(conn, bentuk_, s, logo_, pembulatan, jalan.kemajuan()), this);
        });
    });
}

// Exports the rows as the model holds them, without `pilih_angsuran`: the criteria are not
// compared and no ticks are written into the loans. The sheet is built under the hold and opened
// after it, when the window answers again.
void FormAngsuran::ekspor_angsuran() {
    ledger::report::LembarExcel l;
    const bool ok = tahan([&] {
        ui::JalanBatch jalan(this, P1, 1.0);
        l = lembar_angsuran(model_->d, total_ekspor(bentuk_, model_->d), jalan.kemajuan());
        return true;
    });
    if (ok) ledger::report::buka_excel(l);
}

void FormAngsuran::pilih_akun(bool selisih) {
    // The picker calls back later, when this window may be gone. The guarded pointer turns null
    // then, where a captured `this` would dangle.
    QPointer<FormAngsuran> self(this);
    ledger::Dperkiraan_sok::buka([self, selisih](const ledger::Akun& a) {
        if (!self) return;
        (selisih ? self->txtkode1 : self->txtkode)->setText(a.perkiraan);
        (selisih ? self->txtnama1 : self->txtnama)->setText(a.deskripsi);
        // The focus returns to the button only for the difference's account, and only in profiles
        // that ask for it.
        if (selisih && self->bentuk_.fokus_command6) ui::fokus_pilihan(self->Command6);
    });
}

}  // namespace loans
