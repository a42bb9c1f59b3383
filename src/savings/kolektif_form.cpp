/*
 * Lays out the window for one kind of collective posting from its descriptor and takes the clerk
 * through list, recap and posting. "Tampilkan" builds the scratch rows and loads them into
 * `model_`, whose ticked rows feed the totals, the recap and the workbook. A successful recap
 * locks the criteria, and building a new list unlocks them again. Posting hands over only the
 * date, the contra account and the texts, not the list, because the run works on the set the recap
 * froze in the database.
 */
#include "savings/kolektif_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/setelan.h"
#include "core/setup/optimasi2_form.h"
#include "core/tanggal_transaksi.h"
#include "ledger/report/common.h"
#include "ledger/report/daftar_kerja_form.h"
#include "savings/posting_kolektif.h"
#include "savings/postingsw.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/kontrol_bernama.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace savings {

FormKolektif::FormKolektif(Kolektif jenis, QWidget* parent)
    : JendelaKerja(parent), bentuk_(bentuk_kolektif(jenis)) {
    setObjectName(bentuk_.nama_form);
    setWindowTitle(bentuk_.caption);
    auto* utama = new QVBoxLayout(this);
    // The batch head in three places: the title, and the picker in the row of
    // "Tampilkan"; the date row, today written out, under the criteria; the
    // account frame, its note in place of a caption, under the list.
    const ledger::report::BentukKepala kepala{
        .judul = bentuk_.judul,
        .penjelasan = bentuk_.penjelasan,
        .frame_perkiraan = bentuk_.frame_perkiraan,
        .titik_dua_hari_ini = false,
        .nama_frame = {},
        .nama_label7 = bentuk_.wajib || bentuk_.shu ? QStringLiteral("Label7") : QStringLiteral("lblterakhir"),
        .hari_ini_tertulis = true,
        .catatan_perkiraan = bentuk_.penjelasan_perkiraan,
        .teks_perkiraan = {},
        .nama_mengisi = false};
    // Collects the pointers to the widgets the `pasang_` helpers create. Each helper fills its own
    // part, so a pointer may be copied into a member only after the call that makes it;
    // `lblhariini`, for example, is set by the date row further down.
    ledger::report::KepalaKerja k;
    ledger::report::pasang_judul(this, utama, kepala.judul, kepala.penjelasan, k);
    ledger::report::pasang_tanggal(this, k, false, false);
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    ttgl->setText(ui::tanggal_tampil(DTPicker1->date()));

    // The criteria one under the other; a ticked box leaves the focus on itself.
    Frame3 = pasang_kriteria_baku(this, {.nama_frame = QStringLiteral("Frame3"),
                                         .semua = {0, 0},
                                         .letak = {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
                                         .avalis = "Pengg.Jawab",
                                         .payroll = {5, 0},
                                         .fokus_daftar = false});
    // The box is created on every form and merely hidden where payroll does not apply. `kriteria`
    // checks the descriptor again, so a hidden box cannot narrow the list.
    chkTagihan->setVisible(bentuk_.payroll);
    // `kriteria` reads this button as `semua`, so a list built without touching the criteria
    // covers every account the fixed conditions admit.
    Option7->setChecked(true);
    utama->addWidget(Frame3);

    Text4 = ui::kotak_teks(this, QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    btntampil = ui::tombol(this, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
    Check1 = ui::bernama(new QCheckBox(QStringLiteral("Pilih Semua"), this), QStringLiteral("Check1"));
    Check1->setChecked(true);
    kotak_cari = ui::kotak_teks(this, bentuk_.nama_cari);
    kotak_cari->setPlaceholderText(QStringLiteral("Pencarian Data"));
    auto* atas = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{DTPicker1, ttgl, Text4, btntampil, Check1, kotak_cari}) atas->addWidget(w);
    utama->addLayout(atas);
    // Today and the last run of this kind, so that the clerk sees a second run in a month coming.
    ledger::report::pasang_baris_tanggal(this, utama, kepala, k);
    lblhariini = k.lblhariini;
    lblterakhir = k.Label7;
    // Without a database the window can still be built; the label is then simply not filled.
    if (core::ada_db()) ledger::report::isi_posting_terakhir(lblterakhir, bentuk_.kode_posting);

    // Has to come before anything that uses `ListView1` or `model_`, including `tampil_total` at
    // the end. The list starts empty but already carries this form's headings.
    pasang_daftar(DaftarKolektif(bentuk_));
    // Its heading shows the sort of the check box column the view starts with.
    ListView1->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    utama->addWidget(ListView1, 1);

    lbldipilih = new QLabel(this);
    lbldipilih->setObjectName(QStringLiteral("lbldipilih"));
    Text6 = ui::kotak_teks(this, QStringLiteral("Text6"));
    Text5 = ui::kotak_teks(this, QStringLiteral("Text5"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    auto* total = new QHBoxLayout;
    total->addWidget(lbldipilih);
    total->addWidget(new QLabel(QStringLiteral("Total"), this));
    // Left to right these are the balance, the amount and the balance after, the order of the
    // list's amount columns; `tampil_total` relies on the same assignment.
    for (QLineEdit* t : {Text6, Text5, Text2}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        total->addWidget(t);
    }
    utama->addLayout(total);

    ledger::report::pasang_perkiraan(this, utama, kepala, k);
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Command3 = k.Command3;

    // Created on every form because `posting` always reads it. Without a design text it stays
    // hidden and contributes an empty remark.
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text1->setText(bentuk_.keterangan);
    if (!bentuk_.keterangan.isEmpty()) {
        auto* catatan = new QHBoxLayout;
        catatan->addWidget(new QLabel(QStringLiteral("Keterangan Posting :"), this));
        catatan->addWidget(Text1, 1);
        utama->addLayout(catatan);
    } else {
        Text1->hide();
    }

    using T = ledger::report::TombolBawah;
    // The helper receives the addresses of the button members and fills them in, so none of these
    // pointers may be used before this call.
    utama->addLayout(ledger::report::pasang_bawah(
        this, {{&Command2, QStringLiteral("Command2"), bentuk_.tombol_rekap},
               {&tombol_backup, bentuk_.nama_backup, QStringLiteral("Backup"), T::Backup, true},
               {&btnexcel, QStringLiteral("btnexcel"), QStringLiteral("Excel"), T::Biasa, true},
               {&tombol_posting, bentuk_.nama_posting, QStringLiteral("Posting"), T::Biasa, true},
               {&Command5, QStringLiteral("Command5"), QStringLiteral("Keluar"), T::Keluar}}));
    // Two sets of names for the same two buttons. On the mandatory form `Command4` is the run and
    // `Command1` the backup; on the others it is the reverse. The handlers are attached through
    // `tombol_posting`, so they do not depend on the numbering.
    const bool posting_4 = bentuk_.nama_posting == QLatin1String("Command4");
    Command4 = posting_4 ? tombol_posting : tombol_backup;
    Command1 = posting_4 ? tombol_backup : tombol_posting;
    utama->addWidget(pasang_bar());

    connect(btntampil, &QPushButton::clicked, this, [this] { tampilkan(); });
    pasang_pilih_semua(Check1);
    // Enter moves on from the date to "Tampilkan" and presses it; the search
    // box keeps Enter for its search.
    pasang_cari(kotak_cari, {Qt::CaseInsensitive});
    // The top row in the order it reads: the date, then "Tampilkan".
    setTabOrder(DTPicker1, ttgl);
    // Each call places its second widget right after its first, so the pairs have to be set from
    // left to right for the chain to hold.
    setTabOrder(ttgl, Text4);
    setTabOrder(Text4, btntampil);
    ui::pasang_enter_tab(this);
    connect(Command2, &QPushButton::clicked, this, [this] { rekap(); });
    connect(btnexcel, &QPushButton::clicked, this, [this] { excel(); });
    connect(tombol_posting, &QPushButton::clicked, this, [this] { posting(); });

    ui::jalankan(this, QString::fromLatin1(kGagalDaftar), [this] {
        const PilihanKriteria p = pilihan_kriteria(core::db(), bentuk_);
        Combo1->addItems(p.produk);
        Combo2->addItems(p.sektor);
        // The combo numbers do not follow the order of the criteria: sub-sectors go into `Combo5`
        // and persons in charge into `Combo3`.
        Combo5->addItems(p.sub_sektor);
        Combo3->addItems(p.pengg_jawab);
    });
    tampil_total();
}

FormKolektif::~FormKolektif() = default;

// Criteria are collected even when `semua` is set, since the filter ignores them in that case. The
// date is always passed along but only the payroll condition uses it.
KriteriaKolektif FormKolektif::kriteria() const {
    KriteriaKolektif k;
    k.semua = Option7->isChecked();
    k.tanggal = DTPicker1->date();
    k.payroll = bentuk_.payroll && chkTagihan->isChecked();
    k.produk = panel_kriteria->nilai(chkProduk);
    k.sektor = panel_kriteria->nilai(chsektor);
    k.sub_sektor = panel_kriteria->nilai(chkSubSektor);
    k.pengg_jawab = panel_kriteria->nilai(chavalis);
    return k;
}

// The build commits before the rows are read back for the screen. If it throws, nothing after it
// runs, so the previous list stays visible and still matches the scratch rows that were kept.
void FormKolektif::tampilkan() {
    ui::jalankan(this, QString::fromLatin1(kGagalDaftar), [this] {
        const HasilDaftar h = buat_daftar_kolektif(core::db(), bentuk_, kriteria());
        Text4->setText(h.uraian);
        model_->isi(DaftarKolektif::baca(core::db(), bentuk_));
        ui::lebar_sesuai_isi(ListView1);
        // Reading the list ticks every row, so the box has to be set to match.
        Check1->setChecked(true);
        tampil_total();
        // The new rows are not frozen yet, so the lock left by an earlier recap no longer
        // describes them.
        kunci(false);
        const QString pesan = pesan_daftar(bentuk_, h);
        if (!pesan.isEmpty()) ui::prompter().message(pesan, {}, ui::Icon::Information);
        lupa_cari();
    });
}

// Two ticked deposit rows of 100000 plus 25000 and 50000 plus 10000 show 150000, 35000 and 185000;
// an unticked row adds nothing.
void FormKolektif::tampil_total() {
    const DaftarKolektif& d = model_->d;
    lbldipilih->setText(QStringLiteral("Di pilih : %1 rekening").arg(d.dipilih()));
    Text6->setText(core::format_angka(d.total_saldo()));
    Text5->setText(core::format_angka(d.total_jumlah()));
    Text2->setText(core::format_angka(d.total_akhir()));
}

void FormKolektif::kunci(bool terkunci) {
    bekukan(terkunci, Frame3, {tombol_backup, btnexcel, tombol_posting});
    // On the withdrawal and mandatory forms a recap also blocks a rebuild, which would replace the
    // frozen rows. The deposit and SHU forms allow it, and `tampilkan` then lifts the lock.
    if (bentuk_.tampil_dikunci) btntampil->setEnabled(!terkunci);
}

void FormKolektif::rekap() {
    const QString gagal = QString::fromLatin1(ledger::report::kGagalRekap);
    ui::jalankan(this, gagal, [&] {
        ledger::report::Data rekap = simpan_rekap_kolektif(core::db(), bentuk_, model_->d);
        // The layout's design captions are the mandatory form's own.
        const JudulPostingsw judul = bentuk_.wajib                         ? JudulPostingsw{}
                                     : bentuk_.shu                         ? judul_postingsw_shu()
                                     : bentuk_.jenis == Kolektif::Setoran ? judul_postingsw_setoran()
                                                                           : judul_postingsw_penarikan();
        ledger::report::pratinjau(laporan_postingsw(std::move(rekap), judul, core::hari_ini()), this);
        // Reached only when both the recap and its preview went through; an exception in either
        // leaves the criteria open.
        kunci(true);
    });
}

void FormKolektif::excel() { ledger::report::buka_excel(lembar_kolektif(bentuk_, model_->d)); }

void FormKolektif::posting() {
    // Ignores a click that arrives while a batch is still running, so the run cannot be started a
    // second time on top of itself.
    if (sibuk()) return;
    // Read once before the run starts, so later edits in the fields cannot affect it. The four
    // texts are matched by position and share one type, so a swap would compile.
    MasukanPosting m{DTPicker1->date(), txtkode->text(), txtnama->text(), Text4->text(), Text1->text()};
    HasilPosting h;
    const bool ok = langkah(ui::kPesanTakTerduga, [&](ui::JalanBatch& jalan) {
        h = posting_kolektif(core::db(), bentuk_, m, jalan.kemajuan());
        // The bar is filled only if the run really took place; `h` is captured by reference and is
        // read again after the step ends.
        if (h.dijalankan) jalan.penuh();
    });
    // An empty contra account is refused with the focus on its picker.
    if (!ok) return;
    // A step that succeeds without running anything closes the window without this message,
    // whereas a failed step has already returned above and keeps the window open with its entries.
    if (h.dijalankan) ui::prompter().message(QStringLiteral("Proses selesai!"), QStringLiteral("Pesan"));
    close();
}

}  // namespace savings
