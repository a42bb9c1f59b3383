/*
 * Serves the lines of a savings card to a table view. `isi` and `kosongkan` replace the whole
 * content within a model reset, and the view then asks again through `rowCount`, `data` and
 * `headerData`. `rowCount` reports more rows than there are lines, so `data` must answer for rows
 * that have none.
 */
#include "savings/kartu_simpanan_form.h"

#include "core/format.h"
#include "ui/tanggal.h"

#include <QApplication>
#include <QPalette>

namespace savings {

namespace {
// Below the last line, as the card has always shown.
constexpr int kBarisKosong = 3;
}  // namespace

void ModelKartu::isi(std::vector<BarisKartu> baris) {
    beginResetModel();
    baris_ = std::move(baris);
    // Set even when the list is empty, so a picked account without lines still gets the heads of a
    // pick.
    terpilih_ = true;
    endResetModel();
}

void ModelKartu::kosongkan() {
    beginResetModel();
    baris_.clear();
    terpilih_ = false;
    endResetModel();
}

int ModelKartu::rowCount(const QModelIndex& parent) const {
    // An empty card has no rows at all, not three blank ones; a card of 5 lines has 8. A valid
    // parent has no children, as the table is flat.
    if (parent.isValid() || baris_.empty()) return 0;
    return jumlah_baris() + kBarisKosong;
}

int ModelKartu::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kJumlahKolom; }

QVariant ModelKartu::data(const QModelIndex& index, int role) const {
    // Stops the blank rows before `baris_` is indexed beyond its end.
    if (!index.isValid() || index.row() >= jumlah_baris()) return {};
    const BarisKartu& b = baris_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case kTanggal: return ui::tanggal_tampil(b.tanggal);
        case kNomor: return b.nomor;
        case kSandi: return b.keterangan;
        case kDebet: return core::format_angka(b.debet);
        case kKredit: return core::format_angka(b.kredit);
        case kSaldo: return core::format_angka(b.sisa);
        case kKeterangan: return b.ket;
        default: return {};
        }
    case Qt::TextAlignmentRole:
        // Relies on debit, credit and balance standing side by side in `Kolom`.
        if (index.column() >= kDebet && index.column() <= kSaldo) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
        // `berwarna` counts from 0, so rows 1, 3, 5 are tinted and the blank rows are not.
        if (berwarna(index.row())) return QApplication::palette().color(QPalette::ToolTipBase);
        return {};
    default:
        return {};
    }
}

QVariant ModelKartu::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    switch (section) {
    case kTanggal: return QStringLiteral("Tanggal");
    case kNomor: return terpilih_ ? QStringLiteral("No. Trans") : QStringLiteral("No. Transaksi");
    case kSandi: return QStringLiteral("Kode Sandi");
    case kDebet: return QStringLiteral("Debet");
    case kKredit: return QStringLiteral("Kredit");
    case kSaldo: return QStringLiteral("Saldo");
    case kKeterangan: return QStringLiteral("Keterangan");
    default: return {};
    }
}

}  // namespace savings
