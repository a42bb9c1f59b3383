/*
 * Holds the rows of a list for Qt views and formats, shades, fetches and sorts them. A fill
 * replaces the columns and rows inside a model reset and picks one of three modes: all rows given,
 * a known count read in blocks, or an unknown length read until a block comes back short. Views
 * then pull further blocks through canFetchMore() and fetchMore(), which append to baris_ by way
 * of baca() and tambah(). Stored values stay raw: data() formats them on display, while sort() and
 * kunci() use them as they are.
 */
#include "ui/daftar_model.h"
#include "ui/bulat.h"

#include "ui/kontrol.h"
#include "ui/tanggal.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QPalette>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace ui {

namespace {
constexpr int kBatasBelang = 500;

// Kinds that sort() compares as doubles; the others compare as text.
bool angka(JenisNilai j) { return j == JenisNilai::Uang || j == JenisNilai::Angka; }
}  // namespace

// Headings decide the number of columns: three headings with widths {0, 1200} give the third a
// width of 0, and surplus widths are ignored.
TabelKolom tabel_kolom(const QStringList& judul, const std::vector<int>& lebar) {
    TabelKolom out;
    out.reserve(size_t(judul.size()));
    for (qsizetype i = 0; i < judul.size(); ++i) out.push_back({judul[i], size_t(i) < lebar.size() ? lebar[size_t(i)] : 0});
    return out;
}

QStringList judul_kolom(const TabelKolom& kolom) {
    QStringList out;
    for (const Kolom& k : kolom) out << k.judul;
    return out;
}

std::vector<int> lebar_kolom(const TabelKolom& kolom) {
    std::vector<int> out;
    for (const Kolom& k : kolom) out.push_back(k.lebar);
    return out;
}

void pasang_lebar(QTableView* view, const TabelKolom& kolom) {
    for (size_t i = 0; i < kolom.size(); ++i)
        if (kolom[i].lebar > 0) view->setColumnWidth(int(i), px(kolom[i].lebar));
}

void pasang_lebar(QTreeView* view, const TabelKolom& kolom) {
    for (size_t i = 0; i < kolom.size(); ++i)
        if (kolom[i].lebar > 0) view->setColumnWidth(int(i), px(kolom[i].lebar));
}

QVariant tampil_nilai(const QVariant& v, JenisNilai jenis) {
    switch (jenis) {
        case JenisNilai::Tanggal: {
            const QString iso = v.toString();
            return iso.isEmpty() ? QString() : tanggal_tampil(iso);
        }
        case JenisNilai::Uang: {
            if (v.isNull()) return QString();
            // Rounded first so that -0.004 does not show as "-0,00", and by
            // the money rule, so that a list shows a figure as it posts.
            double sen = bulat(v.toDouble() * 100) / 100;
            // A negative zero compares equal to 0, so this replaces it with a plain zero.
            if (sen == 0) sen = 0;
            const QLocale loc;
            const QString teks = loc.toString(std::fabs(sen), 'f', 2);
            // The sign is put in front of the formatted absolute value: -1234.5 becomes the text
            // for 1234.50 preceded by the locale's minus.
            return sen < 0 ? loc.negativeSign() + teks : teks;
        }
        case JenisNilai::Teks:
        case JenisNilai::Angka:
            // A number read from the database shows every digit, never "2,5E+06"
            // (what the view would make of a double by itself).
            if (v.typeId() == QMetaType::Double) return QLocale().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
            break;
    }
    return v;
}

void ModelDaftar::isi(QStringList judul, Baris baris) { isi_kolom(tabel_kolom(judul), std::move(baris)); }

void ModelDaftar::isi_kolom(TabelKolom kolom, Baris baris) {
    beginResetModel();
    kolom_ = std::move(kolom);
    baris_ = std::move(baris);
    jumlah_ = int(baris_.size());
    // Without a reader canFetchMore() is false, so the rows given are the whole list.
    ambil_ = nullptr;
    bertahap_ = false;
    endResetModel();
}

void ModelDaftar::isi(QStringList judul, int jumlah, Pengambil ambil) {
    isi_kolom(tabel_kolom(judul), jumlah, std::move(ambil));
}

void ModelDaftar::isi_kolom(TabelKolom kolom, int jumlah, Pengambil ambil) {
    beginResetModel();
    kolom_ = std::move(kolom);
    jumlah_ = jumlah;
    ambil_ = std::move(ambil);
    bertahap_ = false;
    // Reads the first block within the reset, so the view opens with rows; ambil_ and jumlah_ must
    // be set before this. A count of 600 is read as 256, 256 and 88 rows.
    baris_ = jumlah_ > 0 ? baca(0, std::min(kBlokDaftar, jumlah_)) : Baris{};
    endResetModel();
}

void ModelDaftar::isi_bertahap(TabelKolom kolom, Baris awal, int blok, Pengambil ambil) {
    beginResetModel();
    kolom_ = std::move(kolom);
    // Compared before `awal` is moved away. A first block shorter than asked for means there is
    // nothing more to read.
    habis_ = int(awal.size()) < blok;
    baris_ = std::move(awal);
    jumlah_ = int(baris_.size());
    ambil_ = std::move(ambil);
    bertahap_ = true;
    endResetModel();
}

void ModelDaftar::set_judul(QStringList judul) {
    for (qsizetype i = 0; i < judul.size(); ++i) {
        if (size_t(i) < kolom_.size())
            kolom_[size_t(i)].judul = judul[i];
        else
            kolom_.push_back({judul[i]});
    }
    if (!judul.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(judul.size()) - 1);
}

QString ModelDaftar::kunci(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= int(baris_.size())) return {};
    return nilai(index.row(), 1).toString();
}

QVariant ModelDaftar::nilai(int baris, int kolom) const {
    if (baris < 0 || baris >= int(baris_.size())) return {};
    const QVariantList& b = baris_[size_t(baris)];
    // The bound is the row's own length, not the column count, so extra values such as a row id
    // can be read and a short row gives an invalid QVariant.
    return kolom >= 0 && kolom < b.size() ? b[kolom] : QVariant();
}

const QVariantList* ModelDaftar::baris(int baris) const {
    // The pointer goes into baris_, so do not keep it across a fill, a fetch or a sort.
    return baris >= 0 && baris < int(baris_.size()) ? &baris_[size_t(baris)] : nullptr;
}

bool ModelDaftar::berbelang(int baris) const {
    // Rows counted from 1: the even ones up to one below the smaller of the count and 500.
    const int r = baris + 1;
    // Five rows shade 2 and 4, but four rows shade only 2, since the limit is 3. With 1000 rows
    // the limit is 499 and the last shaded row is 498.
    return belang_ && r % 2 == 0 && r <= std::min(jumlah(), kBatasBelang) - 1;
}

int ModelDaftar::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(baris_.size()); }

int ModelDaftar::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kolom_.size()); }

QVariant ModelDaftar::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= int(kolom_.size())) return {};
    const Kolom& k = kolom_[size_t(index.column())];
    if (role == Qt::DisplayRole) return tampil_nilai(nilai(index.row(), index.column()), k.jenis);
    if (role == Qt::TextAlignmentRole) return int(k.rata | Qt::AlignVCenter);
    // Shading depends on the place, not the record, so the stripes stay put after a sort. Column 0
    // gets none.
    if (role == Qt::BackgroundRole && index.column() > 0 && berbelang(index.row()))
        return QApplication::palette().color(QPalette::ToolTipBase);
    return {};
}

QVariant ModelDaftar::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && section >= 0 && section < int(kolom_.size())) {
        if (role == Qt::DisplayRole) return kolom_[size_t(section)].judul;
        // A first click on a heading sorts it ascending; a second click turns the order.
        if (role == Qt::InitialSortOrderRole) return int(Qt::AscendingOrder);
    }
    return QAbstractTableModel::headerData(section, o, role);
}

bool ModelDaftar::canFetchMore(const QModelIndex& parent) const {
    if (parent.isValid() || !ambil_) return false;
    return bertahap_ ? !habis_ : int(baris_.size()) < jumlah_;
}

// `baru` must not be empty, because Qt's insert range includes both ends: 88 rows after 512 are
// announced as 512 to 599. Callers check this first.
void ModelDaftar::tambah(Baris baru) {
    const int dari = int(baris_.size());
    beginInsertRows({}, dari, dari + int(baru.size()) - 1);
    baris_.reserve(baris_.size() + baru.size());
    for (auto& b : baru) baris_.push_back(std::move(b));
    endInsertRows();
    if (bertahap_) jumlah_ = int(baris_.size());
}

// Turns an exception from the reader into an empty block, which the callers take as the end of the
// list.
ModelDaftar::Baris ModelDaftar::baca(int dari, int banyak) {
    try {
        return ambil_(dari, banyak);
    } catch (const std::exception& e) {
        qWarning("list rows not read: %s", e.what());
        return {};
    }
}

void ModelDaftar::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const int dari = int(baris_.size());
    if (bertahap_) {
        // Blocks grow with the list, so reading it all costs a few passes, not one per screen.
        const int blok = std::max(kBlokDaftar, dari);
        Baris baru = baca(dari, blok);
        if (int(baru.size()) < blok) habis_ = true;
        if (!baru.empty()) tambah(std::move(baru));
        return;
    }
    // The last block is cut to what the count leaves. A short block that is not empty keeps
    // jumlah_, so the view may ask again, and an empty answer then ends the list.
    Baris baru = baca(dari, std::min(kBlokDaftar, jumlah_ - dari));
    if (baru.empty()) {
        // Rows deleted elsewhere since the count: the list ends here.
        jumlah_ = dari;
        return;
    }
    tambah(std::move(baru));
}

void ModelDaftar::baca_semua() {
    if (!canFetchMore({})) return;
    // The rest in one read.
    const int dari = int(baris_.size());
    // With an unknown length the reader is asked for the largest int, so it must not add `dari`
    // and `banyak` in int arithmetic.
    Baris sisa = baca(dari, bertahap_ ? std::numeric_limits<int>::max() : jumlah_ - dari);
    if (bertahap_)
        habis_ = true;
    else if (int(sisa.size()) < jumlah_ - dari)
        jumlah_ = dari + int(sisa.size());
    if (!sisa.empty()) tambah(std::move(sisa));
}

// Sorts a list of row numbers first, then moves the rows into that order and remaps the persistent
// indexes between the two layout signals. baca_semua() must stay ahead of the first signal, as it
// may insert rows and send signals of its own.
void ModelDaftar::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= int(kolom_.size())) return;
    // A sort needs every row.
    baca_semua();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const size_t n = baris_.size();
    std::vector<int> urut(n);
    std::iota(urut.begin(), urut.end(), 0);
    auto susun = [&](auto banding) {
        std::stable_sort(urut.begin(), urut.end(), [&](int a, int b) {
            const int c = banding(a, b);
            // Descending order flips the test instead of reversing the result, so equal rows keep
            // their order both ways.
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
    };
    // Each value is read once, not once per comparison.
    if (angka(kolom_[size_t(column)].jenis)) {
        std::vector<double> v(n);
        std::vector<char> ada(n);
        for (size_t r = 0; r < n; ++r) {
            const QVariant x = nilai(int(r), column);
            ada[r] = !x.isNull();
            v[r] = ada[r] ? x.toDouble() : 0;
        }
        // A null amount comes before every number.
        susun([&](int a, int b) {
            // A null against a number gives 0 - 1 = -1, and two nulls give 0. In descending order
            // the nulls therefore come last.
            if (!ada[size_t(a)] || !ada[size_t(b)]) return int(ada[size_t(a)]) - int(ada[size_t(b)]);
            return v[size_t(a)] < v[size_t(b)] ? -1 : v[size_t(b)] < v[size_t(a)] ? 1 : 0;
        });
    } else {
        // Dates are stored ISO: text order is date order.
        std::vector<QString> v(n);
        for (size_t r = 0; r < n; ++r) v[r] = nilai(int(r), column).toString();
        susun([&](int a, int b) { return QString::compare(v[size_t(a)], v[size_t(b)], Qt::CaseInsensitive); });
    }
    Baris baru(n);
    std::vector<int> posisi(n);
    for (size_t k = 0; k < n; ++k) {
        baru[k] = std::move(baris_[size_t(urut[k])]);
        // posisi is the inverse of urut: with urut {2, 0, 1}, old row 0 now stands at place 1 and
        // posisi is {1, 2, 0}.
        posisi[size_t(urut[k])] = int(k);
    }
    baris_ = std::move(baru);
    // The view's current row follows its row, not its place.
    const QModelIndexList lama = persistentIndexList();
    if (!lama.isEmpty()) {
        QModelIndexList pindah;
        pindah.reserve(lama.size());
        for (const QModelIndex& i : lama)
            pindah << (i.row() >= 0 && size_t(i.row()) < n ? index(posisi[size_t(i.row())], i.column()) : QModelIndex());
        changePersistentIndexList(lama, pindah);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace ui
