/*
 * Builds one window for listing transactions and for reversing or reprinting the chosen one,
 * driven by the functions in k_. The constructor only lays out and connects the controls; mulai()
 * does the first fill, and tampilkan() and cari() refill through isi(), which reads the first
 * block itself and hands the model a function for later ones. Arrows, clicks and Enter end in
 * pilih(), which asks k_.pilih what the row allows and sets the buttons, the reason and the lower
 * grid from its answer. Those enabled states then gate jurnalBalik() and cetakUlang(), and
 * kosongkan_pilihan() resets them together with dipilih_ and alasan_.
 */
#include "ui/daftar_transaksi.h"

#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kKonfirmasi = QStringLiteral("KONFIRMASI");

}  // namespace

DaftarTransaksi::DaftarTransaksi(Konfigurasi k, QWidget* parent) : JendelaJalan(parent), k_(std::move(k)) {
    setObjectName(k_.nama);
    setWindowTitle(k_.judul);

    auto* frame_tanggal = new QGroupBox(QStringLiteral("Pilih kisaran tanggal "), this);
    auto* gt = new QGridLayout(frame_tanggal);
    for (qsizetype i = 0; i < k_.buku.size(); ++i) {
        auto* r = bernama(new QRadioButton(k_.buku[i], frame_tanggal), QStringLiteral("Option%1").arg(i + 1));
        pilihan_buku.push_back(r);
        gt->addWidget(r, int(i), 0);
        // toggled also fires for the button being switched off, so only the one switched on fills
        // the list; otherwise a change of book would read it twice.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) tampilkan();
        });
    }
    // The book buttons take column 0 when there are any, which moves the date controls right:
    // Command2 lands in column 3 with books and in column 2 without.
    const int c = k_.buku.isEmpty() ? 0 : 1;
    DTPicker1 = kotak_tanggal(frame_tanggal, QStringLiteral("DTPicker1"));
    DTPicker2 = kotak_tanggal(frame_tanggal, QStringLiteral("DTPicker2"));
    DTPicker1->setDate(k_.hari_buka);
    DTPicker2->setDate(k_.hari_buka);
    Command2 = tombol(frame_tanggal, QStringLiteral("Command2"), QStringLiteral("Tampilkan"));
    gt->addWidget(new QLabel(QStringLiteral("Dari"), frame_tanggal), 0, c);
    gt->addWidget(DTPicker1, 0, c + 1);
    gt->addWidget(new QLabel(QStringLiteral("Sampai"), frame_tanggal), 1, c);
    gt->addWidget(DTPicker2, 1, c + 1);
    gt->addWidget(Command2, 0, c + 2, 2, 1);

    auto* frame_cari = new QGroupBox(QStringLiteral("Cari Data Transaksi"), this);
    Text4 = kotak_teks(frame_cari, QStringLiteral("Text4"));
    Text4->setMinimumWidth(220);
    (new QVBoxLayout(frame_cari))->addWidget(Text4);

    daftar_ = new ModelDaftar(this);
    daftar_->set_belang(false);
    daftar_->isi_kolom(k_.kolom, {});
    ListView1 = bernama(new QTreeView(this), QStringLiteral("ListView1"));
    // Must come before the currentRowChanged connection below: setModel gives the view a new
    // selection model, and a connection made to an earlier one would no longer hear the arrows.
    ListView1->setModel(daftar_);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The order read until a heading is clicked.
    ListView1->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the heading the indicator points to, so the indicator
    // has to be cleared first.
    ListView1->setSortingEnabled(true);
    pasang_lebar(ListView1, k_.kolom);
    // Mouse events reach a scroll area's viewport while keys reach the view itself, so each needs
    // its own filter.
    if (k_.klik_kosong_memilih) ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);

    // rincian_, FlexGrid and txttotal1 are created together or stay null together; later code
    // tests one of them and relies on this.
    if (!k_.kolom_rincian.empty()) {
        rincian_ = new ModelDaftar(this);
        rincian_->set_belang(false);
        rincian_->isi_kolom(k_.kolom_rincian, {});
        FlexGrid = bernama(new QTableView(this), QStringLiteral("FlexGrid"));
        FlexGrid->setModel(rincian_);
        FlexGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FlexGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        FlexGrid->verticalHeader()->hide();
        pasang_lebar(FlexGrid, k_.kolom_rincian);
        txttotal1 = kotak_angka(this, QStringLiteral("txttotal1"));
    }

    Command1 = tombol(this, QStringLiteral("Command1"), QStringLiteral("Jurnal Balik"));
    Command9 = tombol(this, QStringLiteral("Command9"), QStringLiteral("Cetak Ulang"));
    cmdkeluar = tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    lblalasan = bernama(new QLabel(this), QStringLiteral("lblalasan"));
    lblalasan->setWordWrap(true);

    auto* atas = new QHBoxLayout;
    atas->addWidget(frame_tanggal);
    atas->addWidget(frame_cari, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    if (!k_.judul_daftar.isEmpty()) layout->addWidget(new QLabel(k_.judul_daftar, this));
    layout->addWidget(ListView1, FlexGrid ? 3 : 1);
    if (FlexGrid) {
        layout->addWidget(FlexGrid, 2);
        auto* total = new QHBoxLayout;
        total->addStretch();
        total->addWidget(new QLabel(QStringLiteral("Total :"), this));
        total->addWidget(txttotal1);
        layout->addLayout(total);
    }
    for (const QString& teks : k_.bantuan) {
        auto* l = new QLabel(teks, this);
        l->setWordWrap(true);
        layout->addWidget(l);
    }
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(lblalasan, 1);
    bawah->addLayout(baris_tombol({Command1, Command9, cmdkeluar}));
    layout->addLayout(bawah);

    connect(Command2, &QPushButton::clicked, this, &DaftarTransaksi::tampilkan);
    connect(Text4, &QLineEdit::returnPressed, this, &DaftarTransaksi::cari);
    // The arrows choose the row they reach, as a click does; a click on the
    // row already current chooses it again.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid()) pilih(i.row());
    });
    // A click on row 4 while row 2 is current first raises currentRowChanged, which runs pilih(4);
    // here dipilih_ is already 4, so the row is not read a second time and only its reason is
    // said.
    connect(ListView1, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        // The arrows' choice came first; the click still says the reason.
        if (i.row() != dipilih_) pilih(i.row());
        sebut_alasan();
    });
    connect(Command1, &QPushButton::clicked, this, &DaftarTransaksi::jurnalBalik);
    connect(Command9, &QPushButton::clicked, this, &DaftarTransaksi::cetakUlang);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    if (k_.ukuran.isValid()) resize(k_.ukuran);
    // Enter searches from the search box and presses the focused button.
    tandai_aksi_enter(Text4);
    // Runs last because it covers just the fields that exist by now. The tree view is not among
    // the kinds it handles, so Enter on the list is left to eventFilter().
    pasang_enter_tab(this);
}

QString bantuan_jurnal_balik() {
    return QStringLiteral("Proses Jurnal Balik Membantu Anda untuk melakukan koreksi atas transaksi yang sudah pernah "
                          "Anda lakukan sebelumnya, Proses ini akan menghasilkan sebuah transaksi dengan nilai terbalik "
                          "(minus) dengan nilai yang sudah dilakukan, ulangi transaksi yang benar setelah Anda melakukan "
                          "proses Jurnal Balik Ini");
}

// The first book's button has to be unchecked until here, since toggled is emitted only on a
// change and that signal does the fill.
void DaftarTransaksi::mulai() {
    kosongkan_pilihan();
    if (!pilihan_buku.empty())
        pilihan_buku.front()->setChecked(true);  // fills the list
    else
        tampilkan();
}

int DaftarTransaksi::buku() const {
    for (size_t i = 0; i < pilihan_buku.size(); ++i)
        if (pilihan_buku[i]->isChecked()) return int(i);
    return 0;
}

// The first block is read before the model is touched, so a failed read or a refused empty result
// leaves the earlier rows on screen.
bool DaftarTransaksi::isi(const ModelDaftar::Pengambil& ambil, bool kosong_ditolak) {
    ModelDaftar::Baris awal;
    if (!jalankan(this, kPesanTakTerduga, [&] { awal = ambil(0, kBlokDaftar); })) return false;
    if (awal.empty() && kosong_ditolak) {
        prompter().message(QStringLiteral("Data Tidak Ditemukan!"));
        Text4->setFocus();
        Text4->selectAll();
        return false;
    }
    QHeaderView* h = ListView1->header();
    // Read before the indicator is cleared or the model refilled, so that the user's order can be
    // put back at the end.
    const int kolom = h->sortIndicatorSection();
    const Qt::SortOrder urutan = h->sortIndicatorOrder();
    if (!k_.urutan_tetap) h->setSortIndicator(-1, Qt::AscendingOrder);
    // Nothing may escape the view's fetch: a later block that fails is said and ends the list.
    daftar_->isi_bertahap(k_.kolom, std::move(awal), kBlokDaftar, [ambil](int dari, int banyak) {
        ModelDaftar::Baris baru;
        jalankan(nullptr, kPesanTakTerduga, [&] { baru = ambil(dari, banyak); });
        return baru;
    });
    // kolom is -1 when no heading was clicked, and then the rows keep the order they were read in.
    if (k_.urutan_tetap && kolom >= 0 && kolom < daftar_->columnCount()) daftar_->sort(kolom, urutan);
    return true;
}

// An empty date range is a valid answer and simply shows an empty list; an empty search is refused
// with a message.
void DaftarTransaksi::tampilkan() { isi(k_.menurut_tanggal(DTPicker1->date(), DTPicker2->date()), false); }

void DaftarTransaksi::cari() { isi(k_.menurut_teks(Text4->text()), true); }

// The row may stay current in the view, but with dipilih_ at -1 a click on it chooses it again.
void DaftarTransaksi::kosongkan_pilihan() {
    dipilih_ = -1;
    alasan_.reset();
    lblalasan->clear();
    if (k_.lepas) k_.lepas();
    Command1->setEnabled(false);
    Command9->setEnabled(false);
}

// The old choice is dropped before k_.pilih is asked, so nothing enabled for the previous row
// survives if the new one cannot be read. A row of -1 stands for no row.
void DaftarTransaksi::pilih(int row) {
    if (rincian_) {
        rincian_->isi_kolom(k_.kolom_rincian, {});
        txttotal1->setText(QStringLiteral("0"));
    }
    kosongkan_pilihan();
    Pilihan p = k_.pilih(daftar_->baris(row));
    if (rincian_ && !p.rincian.empty()) rincian_->isi_kolom(k_.kolom_rincian, std::move(p.rincian));
    // An empty total leaves the "0" set above.
    if (txttotal1 && !p.total.isEmpty()) txttotal1->setText(p.total);
    Command1->setEnabled(p.balik);
    Command9->setEnabled(p.cetak);
    alasan_ = p.alasan;
    lblalasan->setText(p.alasan ? p.alasan->text() : QString());
    dipilih_ = row;
}

void DaftarTransaksi::pilih_dan_sebut(int row) {
    pilih(row);
    sebut_alasan();
}

void DaftarTransaksi::sebut_alasan() {
    if (alasan_) alasan_->tampilkan();
}

// The slot is public and can be called without the button, so the enabled state is checked here
// too. The window stays open unless balik() returns true.
void DaftarTransaksi::jurnalBalik() {
    if (!Command1->isEnabled()) return;
    if (tahan([this] { return balik(); })) close();
}

// Only tolak and sesudah may be left unset; pertanyaan, tanggal, simpan and cetak_validasi are
// called without a test.
bool DaftarTransaksi::balik() {
    const Balik& b = k_.balik;
    if (b.tolak) {
        const QString tolak = b.tolak();
        if (!tolak.isEmpty()) {
            prompter().message(tolak);
            return false;
        }
    }
    if (!prompter().ask(b.pertanyaan(), kKonfirmasi, Icon::Question)) return false;
    const bool sama = prompter().ask(
        QStringLiteral("Apakah Tanggal jurnal balik disamakan dengan tanggal transaksinya ? jika tidak (No), maka "
                       "tanggal menggunakan tanggal hari ini (komputer)"),
        kKonfirmasi, Icon::Question);
    // For a transaction of 3 March in a list opened on 5 March, Yes dates the reversal 3 March and
    // No dates it 5 March.
    const QDate tanggal = sama ? b.tanggal() : k_.hari_buka;
    bool disimpan = false;
    // Either a failure or a false from simpan stops here, before the done message, with the window
    // open and the row still chosen.
    if (!jalankan(this, b.gagal, [&] { disimpan = b.simpan(tanggal); }) || !disimpan) return false;
    prompter().message(b.selesai, QStringLiteral("Pesan"), Icon::Information);
    tampilkan();
    if (prompter().ask(QStringLiteral("Anda ingin mencetak Validasi ?"), kKonfirmasi, Icon::Question))
        b.cetak_validasi();
    // Dropped only after the validation slip, because lepas makes the configuration forget the row
    // just reversed.
    kosongkan_pilihan();
    if (b.sesudah) b.sesudah();
    return true;
}

void DaftarTransaksi::cetakUlang() {
    if (!Command9->isEnabled()) return;
    if (!k_.tanya_cetak_ulang.isEmpty() &&
        !prompter().ask(k_.tanya_cetak_ulang, QStringLiteral("Konfirmasi"), Icon::Question))
        return;
    k_.cetak_ulang();
    // One choice gives one reprint: the button stays off until pilih() enables it again. Answering
    // No above leaves it on.
    Command9->setEnabled(false);
}

bool DaftarTransaksi::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a line chooses it as a click does, and moves on to the first
    // action the line allows, so the keyboard alone reaches both.
    if (watched == ListView1 && tekan_enter(event)) {
        const QModelIndex i = ListView1->currentIndex();
        if (!i.isValid()) return false;
        pilih_dan_sebut(i.row());
        // Reversal is tried before reprint; when neither is allowed the focus stays on the list.
        for (QPushButton* b : {Command1, Command9})
            if (b->isEnabled()) {
                b->setFocus(Qt::TabFocusReason);
                break;
            }
        return true;
    }
    // A click on a list without rows is a choice that finds nothing.
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease && daftar_->rowCount() == 0) {
        // The viewport is watched only with klik_kosong_memilih. When there are rows the click
        // passes through, and the view's clicked signal handles it.
        pilih_dan_sebut(-1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
