// The screen side of a work list (daftar_kerja.h): its rows with a check box
// alone in the first column (sorted by the scratch row's id), the table's columns after it,
// amounts right-aligned in "#,##0.00" and empty when null, sorting by the
// work list's own rule. A tick calls `berubah` so the form shows its totals.
#pragma once

#include "core/format.h"
#include "ledger/report/daftar_kerja.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <functional>

namespace ledger::report {

// D: a DaftarKerja or a class derived from it.
template <class D>
class ModelKerja : public QAbstractTableModel {
public:
    using B = typename D::Baris;
    ModelKerja(D kosong, QObject* parent) : QAbstractTableModel(parent), d(std::move(kosong)) {}

    D d;
    std::function<void()> berubah;

    void isi(D baru) {
        beginResetModel();
        d = std::move(baru);
        endResetModel();
    }
    void pilih_semua(bool v) {
        d.pilih_semua(v);
        if (d.size() > 0) emit dataChanged(index(0, 0), index(d.size() - 1, 0));
    }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : d.size(); }
    int columnCount(const QModelIndex& = {}) const override { return int(d.kolom().size()) + 1; }
    QVariant data(const QModelIndex& i, int role) const override {
        const B& b = d.baris(i.row());
        // The first column is the tick alone: the row's id sorts it but is no text of the list.
        if (i.column() == 0) return role == Qt::CheckStateRole ? QVariant(b.centang ? Qt::Checked : Qt::Unchecked) : QVariant();
        const KolomKerja<B>& k = d.kolom()[size_t(i.column() - 1)];
        if (role == Qt::TextAlignmentRole && k.uang)
            return int((k.angka ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        if (k.teks) return b.*(k.teks);
        const QVariant& v = b.*(k.uang);
        if (v.isNull()) return QString();
        return k.angka ? QLocale().toString(v.toDouble(), 'g', 15) : core::format_angka(v.toDouble());
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::CheckStateRole || i.column() != 0) return false;
        d.centang(i.row(), v.toInt() == Qt::Checked);
        emit dataChanged(i, i);
        if (berubah) berubah();
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        return i.column() == 0 ? f | Qt::ItemIsUserCheckable : f;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        // A heading clicked for the first time sorts ascending, whatever the last one did.
        if (o == Qt::Horizontal && role == Qt::InitialSortOrderRole) return int(Qt::AscendingOrder);
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return s == 0 ? QString() : d.kolom()[size_t(s - 1)].judul;
    }
    void sort(int kolom, Qt::SortOrder urut) override {
        beginResetModel();
        d.urut(kolom, urut == Qt::AscendingOrder);
        endResetModel();
    }
};

// The view of a work list `ListView1`: whole rows, one selected at a time,
// unsorted until a heading is clicked, then in the order of the model's sort.
// Tab leaves it for the buttons below (the arrows walk the rows, Space ticks).
inline QTableView* tabel_kerja(QWidget* parent, QAbstractItemModel* model) {
    auto* v = new QTableView(parent);
    v->setObjectName(QStringLiteral("ListView1"));
    v->setModel(model);
    v->setTabKeyNavigation(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    v->horizontalHeader()->setSortIndicatorShown(true);
    v->setSortingEnabled(true);
    return v;
}

}  // namespace ledger::report
