#include "savings/dsimpanan_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/nomor.h"
#include "db/connection.h"
#include "savings/simpanan.h"
#include "savings/slip_simpanan.h"
#include "savings/transaksi_simpanan.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace savings {

namespace {

constexpr int kBlok = 256;

enum Kolom { kNomor, kTanggal, kRef, kRek, kNama, kKet, kDebet, kKredit, kSisa, kJumlahKolom };

const char* const kJudul[kJumlahKolom] = {"Nomor", "Tanggal", "No Reff", "No Rek", "Nama",
                                          "Keterangan", "Debet", "Kredit", "Sisa"};

QString uang(const std::optional<double>& v) { return v ? core::format_angka(*v, QStringLiteral("#,##0.00")) : QString(); }

const std::optional<double>& jumlah(const BarisDaftarSimpanan& b, int kolom) {
    return kolom == kDebet ? b.debet : kolom == kKredit ? b.kredit : b.sisa;
}

const QString& teks(const BarisDaftarSimpanan& b, int kolom) {
    switch (kolom) {
        case kNomor: return b.nomor;
        case kTanggal: return b.tanggal;  // ISO: text order is date order
        case kRef: return b.no_ref;
        case kRek: return b.kode_pemasok;
        case kNama: return b.nama_pemasok;
        default: return b.keterangan;
    }
}

// -1, 0, 1; an empty amount comes before every number.
int banding(const BarisDaftarSimpanan& a, const BarisDaftarSimpanan& b, int kolom) {
    if (kolom >= kDebet) {
        const auto &x = jumlah(a, kolom), &y = jumlah(b, kolom);
        if (!x || !y) return int(bool(x)) - int(bool(y));
        return *x < *y ? -1 : *y < *x ? 1 : 0;
    }
    return QString::compare(teks(a, kolom), teks(b, kolom), Qt::CaseInsensitive);
}

}  // namespace

ModelTransaksiSimpanan::ModelTransaksiSimpanan(QObject* parent) : QAbstractTableModel(parent) {}

void ModelTransaksiSimpanan::isi(std::vector<BarisDaftarSimpanan> awal, int blok, Pengambil ambil) {
    beginResetModel();
    habis_ = int(awal.size()) < blok;
    baris_ = std::move(awal);
    ambil_ = std::move(ambil);
    endResetModel();
}

const BarisDaftarSimpanan* ModelTransaksiSimpanan::baris(int row) const {
    return row >= 0 && row < int(baris_.size()) ? &baris_[size_t(row)] : nullptr;
}

int ModelTransaksiSimpanan::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(baris_.size()); }

int ModelTransaksiSimpanan::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kJumlahKolom; }

QVariant ModelTransaksiSimpanan::data(const QModelIndex& index, int role) const {
    const BarisDaftarSimpanan* b = baris(index.row());
    if (!b) return {};
    const int kolom = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (kolom >= kDebet ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole) return {};
    if (kolom >= kDebet) return uang(jumlah(*b, kolom));
    if (kolom == kTanggal) return b->tanggal.isEmpty() ? QString() : ui::tanggal_tampil(b->tanggal);
    return teks(*b, kolom);
}

QVariant ModelTransaksiSimpanan::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= kJumlahKolom)
        return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::DisplayRole) return QString::fromLatin1(kJudul[section]);
    // A first click on a column sorts it ascending.
    if (role == Qt::InitialSortOrderRole) return int(Qt::AscendingOrder);
    return {};
}

bool ModelTransaksiSimpanan::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !habis_; }

void ModelTransaksiSimpanan::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    // Blocks grow with the list, so reading it all costs a few passes, not one per screen.
    const int dari = int(baris_.size());
    const int blok = std::max(kBlok, dari);
    std::vector<BarisDaftarSimpanan> baru;
    if (!ui::jalankan(nullptr, ui::kPesanTakTerduga, [&] { baru = ambil_(dari, blok); }) || int(baru.size()) < blok)
        habis_ = true;
    if (baru.empty()) return;
    beginInsertRows({}, dari, dari + int(baru.size()) - 1);
    std::move(baru.begin(), baru.end(), std::back_inserter(baris_));
    endInsertRows();
}

void ModelTransaksiSimpanan::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kJumlahKolom) return;
    while (canFetchMore({})) {
        // The rest in one read: a sort needs every row.
        std::vector<BarisDaftarSimpanan> sisa;
        habis_ = true;
        if (!ui::jalankan(nullptr, ui::kPesanTakTerduga, [&] { sisa = ambil_(int(baris_.size()), -1); })) break;
        if (sisa.empty()) break;
        const int dari = int(baris_.size());
        beginInsertRows({}, dari, dari + int(sisa.size()) - 1);
        std::move(sisa.begin(), sisa.end(), std::back_inserter(baris_));
        endInsertRows();
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The view's current row follows its line, not its place.
    const QModelIndexList lama = persistentIndexList();
    std::vector<qint64> id_lama;
    id_lama.reserve(size_t(lama.size()));
    for (const QModelIndex& i : lama) id_lama.push_back(baris_[size_t(i.row())].id);
    std::stable_sort(baris_.begin(), baris_.end(), [&](const BarisDaftarSimpanan& a, const BarisDaftarSimpanan& b) {
        const int c = banding(a, b, column);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    if (!lama.isEmpty()) {
        QHash<qint64, int> posisi;
        for (int r = 0; r < int(baris_.size()); ++r) posisi.insert(baris_[size_t(r)].id, r);
        QModelIndexList baru;
        for (qsizetype k = 0; k < lama.size(); ++k) baru << index(posisi.value(id_lama[size_t(k)]), lama[k].column());
        changePersistentIndexList(lama, baru);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

DSimpanan::DSimpanan(QWidget* parent) : QWidget(parent), hari_buka_(core::hari_ini()) {
    setObjectName(QStringLiteral("DSimpanan"));
    setWindowTitle(QStringLiteral("Daftar Transaksi Simpanan"));

    auto* frame_tanggal = new QGroupBox(QStringLiteral("Pilih kisaran tanggal "), this);
    DTPicker1 = ui::kotak_tanggal(frame_tanggal, QStringLiteral("DTPicker1"));
    DTPicker2 = ui::kotak_tanggal(frame_tanggal, QStringLiteral("DTPicker2"));
    DTPicker1->setDate(hari_buka_);
    DTPicker2->setDate(hari_buka_);
    Command2 = ui::tombol(frame_tanggal, QStringLiteral("Command2"), QStringLiteral("Tampilkan"));
    auto* gt = new QGridLayout(frame_tanggal);
    gt->addWidget(new QLabel(QStringLiteral("Dari"), frame_tanggal), 0, 0);
    gt->addWidget(DTPicker1, 0, 1);
    gt->addWidget(new QLabel(QStringLiteral("Sampai"), frame_tanggal), 1, 0);
    gt->addWidget(DTPicker2, 1, 1);
    gt->addWidget(Command2, 0, 2, 2, 1);

    auto* frame_cari = new QGroupBox(QStringLiteral("Cari Data Transaksi"), this);
    Text4 = ui::kotak_teks(frame_cari, QStringLiteral("Text4"));
    Text4->setMinimumWidth(220);
    (new QVBoxLayout(frame_cari))->addWidget(Text4);

    daftar_ = new ModelTransaksiSimpanan(this);
    ListView1 = ui::bernama(new QTreeView(this), QStringLiteral("ListView1"));
    ListView1->setModel(daftar_);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The query's order until a header is clicked.
    ListView1->header()->setSortIndicator(-1, Qt::AscendingOrder);
    ListView1->setSortingEnabled(true);
    for (auto [kol, lebar] : {std::pair{kNomor, 110}, {kTanggal, 80}, {kRef, 70}, {kRek, 70}, {kNama, 150},
                              {kKet, 130}, {kDebet, 95}, {kKredit, 95}, {kSisa, 95}})
        ListView1->setColumnWidth(kol, lebar);
    ListView1->viewport()->installEventFilter(this);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Jurnal Balik"));
    Command9 = ui::tombol(this, QStringLiteral("Command9"), QStringLiteral("Cetak Ulang"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto bantuan = [this](const QString& teks) {
        auto* l = new QLabel(teks, this);
        l->setWordWrap(true);
        return l;
    };

    auto* atas = new QHBoxLayout;
    atas->addWidget(frame_tanggal);
    atas->addWidget(frame_cari, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    layout->addWidget(new QLabel(QStringLiteral("Daftar transaksi simpanan"), this));
    layout->addWidget(ListView1, 1);
    layout->addWidget(bantuan(QStringLiteral(
        "Pilih salah satu transaksi yang Anda inginkan dari daftar transaksi di atas sebelum melakukan proses jurnal "
        "balik, tarik panah ke kanan untuk mengetahui jumlah nilai transaksi. Klik pada judul kolom untuk mengurutkan "
        "nya berdasarkan kolom itu")));
    layout->addWidget(bantuan(QStringLiteral(
        "Proses Jurnal Balik Membantu Anda untuk melakukan koreksi atas transaksi yang sudah pernah Anda lakukan "
        "sebelumnya, Proses ini akan menghasilkan sebuah transaksi dengan nilai terbalik (minus) dengan nilai yang "
        "sudah dilakukan, ulangi transaksi yang benar setelah Anda melakukan proses Jurnal Balik Ini")));
    layout->addLayout(ui::baris_tombol({Command1, Command9, cmdkeluar}));

    connect(Command2, &QPushButton::clicked, this, &DSimpanan::isi_data);
    connect(Text4, &QLineEdit::returnPressed, this, &DSimpanan::cari);
    connect(ListView1, &QTreeView::clicked, this, [this](const QModelIndex& i) { pilih(i.row()); });
    connect(Command1, &QPushButton::clicked, this, &DSimpanan::jurnalBalik);
    connect(Command9, &QPushButton::clicked, this, &DSimpanan::cetakUlang);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    Command1->setEnabled(false);
    Command9->setEnabled(false);
    isi_data();
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        nomor_baru_ = core::buat_nomor(conn, QStringLiteral("PN"), QStringLiteral("PN"));
        // The desk's principal shares post on 'sp'; a database from before it has only 'ag'.
        db::Transaction tx(conn);
        siapkan_akun_pokok(conn);
        tx.commit();
    });
    resize(980, 600);
}

void DSimpanan::isi_data() {
    const QDate dari = DTPicker1->date(), sampai = DTPicker2->date();
    auto ambil = [dari, sampai](int mulai, int banyak) {
        return daftar_transaksi_simpanan(core::db(), dari, sampai, mulai, banyak);
    };
    std::vector<BarisDaftarSimpanan> awal;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { awal = ambil(0, kBlok); })) return;
    ListView1->header()->setSortIndicator(-1, Qt::AscendingOrder);
    daftar_->isi(std::move(awal), kBlok, ambil);
}

void DSimpanan::cari() {
    const QString teks = Text4->text();
    auto ambil = [teks](int mulai, int banyak) { return cari_transaksi_simpanan(core::db(), teks, mulai, banyak); };
    std::vector<BarisDaftarSimpanan> awal;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { awal = ambil(0, kBlok); })) return;
    if (awal.empty()) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"));
        Text4->setFocus();
        Text4->selectAll();
        return;
    }
    ListView1->header()->setSortIndicator(-1, Qt::AscendingOrder);
    daftar_->isi(std::move(awal), kBlok, ambil);
}

void DSimpanan::tolak_pilihan() {
    terpilih_.reset();
    Command1->setEnabled(false);
    Command9->setEnabled(false);
}

void DSimpanan::pilih(int row) {
    const BarisDaftarSimpanan* b = daftar_->baris(row);
    tolak_pilihan();
    if (!b) {
        ui::prompter().message(pesan_kode_sandi_tidak_ada({}));
        return;
    }
    const qint64 id = b->id;
    TransaksiTerpilih t;
    if (!ui::jalankan(this, pesan_kode_sandi_tidak_ada(b->keterangan), [&] { t = pilih_transaksi_simpanan(core::db(), id); }))
        return;
    terpilih_ = t;
    if (!t.peringatan.isEmpty()) ui::prompter().message(t.peringatan, QStringLiteral("Pesan"), ui::Icon::Warning);
    Command1->setEnabled(t.bisa_balik);
    Command9->setEnabled(t.bisa_cetak);
}

void DSimpanan::jurnalBalik() {
    if (sibuk_ || !terpilih_ || !Command1->isEnabled()) return;
    sibuk_ = true;
    auto selesai = qScopeGuard([this] { sibuk_ = false; });
    const TransaksiTerpilih t = *terpilih_;
    if (pindah_buku(t.keterangan)) {
        ui::prompter().message(pesan_tidak_bisa_dibalik());
        return;
    }
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menjurnal balik Transaksi No Rek : ") + t.kode +
                                QStringLiteral(" atas nama : ") + t.nama + QStringLiteral(" ?"),
                            QStringLiteral("KONFIRMASI"), ui::Icon::Question))
        return;
    const bool sama = ui::prompter().ask(
        QStringLiteral("Apakah Tanggal jurnal balik disamakan dengan tanggal transaksinya ? jika tidak (No), maka "
                       "tanggal menggunakan tanggal hari ini (komputer)"),
        QStringLiteral("KONFIRMASI"), ui::Icon::Question);
    const QDate tanggal = sama ? t.tanggal : hari_buka_;
    HasilJurnalBalik hasil;
    const bool ok = ui::jalankan(this, pesan_gagal_balik(), [&] {
        hasil = jurnal_balik_simpanan(core::db(), t.id, tanggal, [] {
            return ui::prompter().ask(pesan_tanggal_mundur(), QStringLiteral("KONFIRMASI"), ui::Icon::Question);
        });
    });
    if (!ok || !hasil.disimpan) return;
    ui::prompter().message(QStringLiteral("Proses Jurnal Balik Selesai !"), QStringLiteral("Pesan"), ui::Icon::Information);
    isi_data();
    if (ui::prompter().ask(QStringLiteral("Anda ingin mencetak Validasi ?"), QStringLiteral("KONFIRMASI"),
                           ui::Icon::Question))
        cetak_validasi_simpanan(hasil.id, baris_validasi_balik(hasil));
    tolak_pilihan();
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [this] { nomor_baru_ = core::buat_nomor(core::db(), QStringLiteral("PN"), QStringLiteral("PN")); });
    close();
}

void DSimpanan::cetakUlang() {
    if (!terpilih_ || !Command9->isEnabled()) return;
    if (!ui::prompter().ask(QStringLiteral("Apakah Anda ingin Mencetak Ulang Bukti Transaksi ?"),
                            QStringLiteral("Konfirmasi"), ui::Icon::Question))
        return;
    cetak_slip_simpanan(terpilih_->id, {terpilih_->ket, QStringLiteral("Cetak Ulang Bukti Transaksi Simpanan"), true});
    Command9->setEnabled(false);
}

bool DSimpanan::eventFilter(QObject* watched, QEvent* event) {
    // A click on a list without rows is a selection that finds nothing.
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease && daftar_->rowCount() == 0) {
        pilih(-1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace savings
