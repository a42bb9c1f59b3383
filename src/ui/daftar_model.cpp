#include "ui/daftar_model.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

namespace ui {

namespace {
constexpr int kBlok = 256;
constexpr int kBatasBelang = 500;
}  // namespace

void ModelDaftar::isi(QStringList judul, Baris baris) {
    beginResetModel();
    judul_ = std::move(judul);
    baris_ = std::move(baris);
    jumlah_ = int(baris_.size());
    ambil_ = nullptr;
    endResetModel();
}

void ModelDaftar::isi(QStringList judul, int jumlah, Pengambil ambil) {
    beginResetModel();
    judul_ = std::move(judul);
    jumlah_ = jumlah;
    ambil_ = std::move(ambil);
    baris_ = jumlah_ > 0 ? ambil_(0, std::min(kBlok, jumlah_)) : Baris{};
    endResetModel();
}

void ModelDaftar::set_judul(QStringList judul) {
    judul_ = std::move(judul);
    if (!judul_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(judul_.size()) - 1);
}

QString ModelDaftar::kunci(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= int(baris_.size())) return {};
    return nilai(index.row(), 1).toString();
}

QVariant ModelDaftar::nilai(int baris, int kolom) const {
    if (baris < 0 || baris >= int(baris_.size())) return {};
    const QVariantList& b = baris_[size_t(baris)];
    return kolom >= 0 && kolom < b.size() ? b[kolom] : QVariant();
}

bool ModelDaftar::berbelang(int baris) const {
    // Rows counted from 1: the even ones up to one below the smaller of the count and 500.
    const int r = baris + 1;
    return belang_ && r % 2 == 0 && r <= std::min(jumlah(), kBatasBelang) - 1;
}

int ModelDaftar::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(baris_.size()); }

int ModelDaftar::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(judul_.size()); }

QVariant ModelDaftar::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        const QVariant v = nilai(index.row(), index.column());
        // A number read from the database shows every digit, never "2,5E+06"
        // (what the view would make of a double by itself).
        if (v.typeId() == QMetaType::Double) return QLocale().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
        return v;
    }
    if (role == Qt::BackgroundRole && index.column() > 0 && berbelang(index.row()))
        return QApplication::palette().color(QPalette::ToolTipBase);
    return {};
}

QVariant ModelDaftar::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < judul_.size()) return judul_[section];
    return QAbstractTableModel::headerData(section, o, role);
}

bool ModelDaftar::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && ambil_ && int(baris_.size()) < jumlah_;
}

void ModelDaftar::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const int dari = int(baris_.size());
    Baris baru = ambil_(dari, std::min(kBlok, jumlah_ - dari));
    if (baru.empty()) {
        // Rows deleted elsewhere since the count: the list ends here.
        jumlah_ = dari;
        return;
    }
    beginInsertRows({}, dari, dari + int(baru.size()) - 1);
    for (auto& b : baru) baris_.push_back(std::move(b));
    endInsertRows();
}

}  // namespace ui
