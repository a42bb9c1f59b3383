#include "cashbank/dkasbank_form.h"

#include "cashbank/slip.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace cashbank {

namespace {

QString uang(double v) { return core::format_angka(v, QStringLiteral("#,##0.00")); }

// A cell showing `teks` that sorts by `nilai`: amounts and dates by value, not as shown.
QStandardItem* sel(const QString& teks, const QVariant& nilai, Qt::Alignment rata = Qt::AlignLeft) {
    auto* i = new QStandardItem(teks);
    i->setData(nilai, Qt::UserRole);
    i->setTextAlignment(rata | Qt::AlignVCenter);
    i->setEditable(false);
    return i;
}

QStandardItemModel* model(QObject* parent, const QStringList& kolom) {
    auto* m = new QStandardItemModel(0, int(kolom.size()), parent);
    m->setHorizontalHeaderLabels(kolom);
    // A first click on a column sorts it ascending; a second click on it turns the order.
    for (int i = 0; i < kolom.size(); ++i)
        m->setHeaderData(i, Qt::Horizontal, int(Qt::AscendingOrder), Qt::InitialSortOrderRole);
    return m;
}

}  // namespace

DKasBank::DKasBank(QWidget* parent) : QWidget(parent), hari_buka_(core::hari_ini()) {
    setObjectName(QStringLiteral("DKasBank"));
    setWindowTitle(QStringLiteral("Daftar Transaksi Kas - Bank"));

    auto* frame_tanggal = new QGroupBox(QStringLiteral("Pilih kisaran tanggal "), this);
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("KAS"), frame_tanggal), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("BANK"), frame_tanggal), QStringLiteral("Option2"));
    DTPicker1 = ui::kotak_tanggal(frame_tanggal, QStringLiteral("DTPicker1"));
    DTPicker2 = ui::kotak_tanggal(frame_tanggal, QStringLiteral("DTPicker2"));
    DTPicker1->setDate(hari_buka_);
    DTPicker2->setDate(hari_buka_);
    Command2 = ui::tombol(frame_tanggal, QStringLiteral("Command2"), QStringLiteral("Tampilkan"));
    auto* gt = new QGridLayout(frame_tanggal);
    gt->addWidget(Option1, 0, 0);
    gt->addWidget(Option2, 1, 0);
    gt->addWidget(new QLabel(QStringLiteral("Dari"), frame_tanggal), 0, 1);
    gt->addWidget(DTPicker1, 0, 2);
    gt->addWidget(new QLabel(QStringLiteral("Sampai"), frame_tanggal), 1, 1);
    gt->addWidget(DTPicker2, 1, 2);
    gt->addWidget(Command2, 0, 3, 2, 1);

    auto* frame_cari = new QGroupBox(QStringLiteral("Cari Data Transaksi"), this);
    Text4 = ui::kotak_teks(frame_cari, QStringLiteral("Text4"));
    Text4->setMinimumWidth(220);
    (new QVBoxLayout(frame_cari))->addWidget(Text4);

    daftar_ = model(this, {QStringLiteral("Nomor"), QStringLiteral("Tanggal"), QStringLiteral("No Reff"),
                           QStringLiteral("Keterangan"), QStringLiteral("Debet"), QStringLiteral("Kredit")});
    urut_ = new QSortFilterProxyModel(this);
    urut_->setSourceModel(daftar_);
    urut_->setSortRole(Qt::UserRole);
    ListView1 = ui::bernama(new QTreeView(this), QStringLiteral("ListView1"));
    ListView1->setModel(urut_);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Written order until a header is clicked.
    ListView1->header()->setSortIndicator(-1, Qt::AscendingOrder);
    ListView1->setSortingEnabled(true);
    for (auto [kol, lebar] : {std::pair{0, 130}, {1, 90}, {2, 100}, {3, 280}, {4, 120}, {5, 120}})
        ListView1->setColumnWidth(kol, lebar);

    rincian_ = model(this, {QStringLiteral("No.Perkiraan"), QStringLiteral("Nama Perkiraan"), QStringLiteral("Debet"),
                            QStringLiteral("Kredit")});
    FlexGrid = ui::bernama(new QTableView(this), QStringLiteral("FlexGrid"));
    FlexGrid->setModel(rincian_);
    FlexGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FlexGrid->verticalHeader()->hide();
    for (auto [kol, twips] : {std::pair{0, 1400}, {1, 4300}, {2, 1700}, {3, 1700}})
        FlexGrid->setColumnWidth(kol, ui::px(twips));

    txttotal1 = ui::kotak_angka(this, QStringLiteral("txttotal1"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Jurnal Balik"));
    Command9 = ui::tombol(this, QStringLiteral("Command9"), QStringLiteral("Cetak Ulang"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto* atas = new QHBoxLayout;
    atas->addWidget(frame_tanggal);
    atas->addWidget(frame_cari, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total :"), this));
    total->addWidget(txttotal1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    layout->addWidget(ListView1, 3);
    layout->addWidget(FlexGrid, 2);
    layout->addLayout(total);
    layout->addLayout(ui::baris_tombol({Command1, Command9, cmdkeluar}));

    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) tampilkan(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) tampilkan(); });
    connect(Command2, &QPushButton::clicked, this, &DKasBank::tampilkan);
    connect(Text4, &QLineEdit::returnPressed, this, &DKasBank::cari);
    connect(ListView1, &QTreeView::clicked, this, [this](const QModelIndex& i) { pilih(i.row()); });
    connect(Command1, &QPushButton::clicked, this, &DKasBank::jurnalBalik);
    connect(Command9, &QPushButton::clicked, this, &DKasBank::cetakUlang);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    kosongkan_pilihan();
    Option1->setChecked(true);  // fills the list
    resize(860, 600);
}

Buku DKasBank::buku() const { return Option2->isChecked() ? Buku::Bank : Buku::Kas; }

void DKasBank::kosongkan_pilihan() {
    terpilih_.reset();
    nomor_balik_.clear();
    Command1->setEnabled(false);
    Command9->setEnabled(false);
}

void DKasBank::isi_daftar(const std::vector<KepalaDaftar>& rows) {
    daftar_->removeRows(0, daftar_->rowCount());
    for (const KepalaDaftar& k : rows)
        daftar_->appendRow({sel(k.nomor, k.nomor), sel(ui::tanggal_tampil(k.tanggal), k.tanggal), sel(k.no_ref, k.no_ref),
                            sel(k.keterangan, k.keterangan), sel(uang(k.debet), k.debet, Qt::AlignRight),
                            sel(uang(k.kredit), k.kredit, Qt::AlignRight)});
}

void DKasBank::tampilkan() {
    std::vector<KepalaDaftar> rows;
    if (ui::jalankan(this, ui::kPesanTakTerduga,
                     [&] { rows = daftar_voucher(core::db(), buku(), DTPicker1->date(), DTPicker2->date()); }))
        isi_daftar(rows);
}

void DKasBank::cari() {
    std::vector<KepalaDaftar> rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { rows = cari_voucher(core::db(), buku(), Text4->text()); })) return;
    if (rows.empty()) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"));
        Text4->setFocus();
        Text4->selectAll();
        return;
    }
    isi_daftar(rows);
}

void DKasBank::pilih(int row) {
    const QString nomor = urut_->index(row, 0).data(Qt::UserRole).toString();
    rincian_->removeRows(0, rincian_->rowCount());
    txttotal1->setText(QStringLiteral("0"));
    kosongkan_pilihan();
    const bool ok = ui::jalankan(this, kTidakBisaDibalik, [&] {
        VoucherTerpilih v = baca_voucher(core::db(), buku(), nomor);
        nomor_balik_ = nomor_balik(core::db(), v);
        terpilih_ = std::move(v);
    });
    if (!ok) return;
    for (const RincianVoucher& b : terpilih_->baris)
        rincian_->appendRow({sel(b.perkiraan, b.perkiraan), sel(b.deskripsi, b.deskripsi),
                             sel(uang(b.debet), b.debet, Qt::AlignRight), sel(uang(b.kredit), b.kredit, Qt::AlignRight)});
    txttotal1->setText(uang(terpilih_->total()));
    Command1->setEnabled(true);
    Command9->setEnabled(true);
}

void DKasBank::jurnalBalik() {
    if (sibuk_ || !terpilih_) return;
    sibuk_ = true;
    const VoucherTerpilih v = *terpilih_;
    auto selesai = qScopeGuard([this] { sibuk_ = false; });
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menjurnal balik Transaksi No : ") + v.nomor +
                                QStringLiteral(" ?"),
                            QStringLiteral("KONFIRMASI"), ui::Icon::Question))
        return;
    const bool sama = ui::prompter().ask(
        QStringLiteral("Apakah Tanggal jurnal balik disamakan dengan tanggal transaksinya ? jika tidak (No), maka "
                       "tanggal menggunakan tanggal hari ini (komputer)"),
        QStringLiteral("KONFIRMASI"), ui::Icon::Question);
    const QDate tanggal = sama ? QDate::fromString(v.tanggal.left(10), Qt::ISODate) : hari_buka_;
    HasilSimpan hasil;
    if (!ui::jalankan(this, kGagalBalik, [&] {
            if (!tanggal.isValid()) throw core::UserError(kGagalBalik);
            hasil = jurnal_balik(core::db(), v.buku, v.nomor, tanggal);
        }))
        return;
    ui::prompter().message(QStringLiteral("  Jurnal Balik Selesai!"), QStringLiteral("Pesan"), ui::Icon::Information);
    tampilkan();
    if (ui::prompter().ask(QStringLiteral("Anda ingin mencetak Validasi ?"), QStringLiteral("KONFIRMASI"),
                           ui::Icon::Question)) {
        // The strip of the reversal's own kind: money in when the voucher took money in.
        const bool masuk = v.tipe.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0;
        const JenisVoucher j = v.buku == Buku::Bank ? (masuk ? JenisVoucher::BankMasuk : JenisVoucher::BankKeluar)
                                                    : (masuk ? JenisVoucher::KasMasuk : JenisVoucher::KasKeluar);
        cetak_validasi(j, hasil.nomor);
    }
    kosongkan_pilihan();
    close();
}

void DKasBank::cetakUlang() {
    if (!terpilih_) return;
    if (!ui::prompter().ask(QStringLiteral("Apakah Anda ingin Mencetak Ulang Bukti Transaksi ?"),
                            QStringLiteral("Konfirmasi"), ui::Icon::Question))
        return;
    cetak_ulang(terpilih_->buku, terpilih_->nomor);
    Command9->setEnabled(false);
}

}  // namespace cashbank
