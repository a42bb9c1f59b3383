#include "ui/grid_pilih.h"

#include "ui/kontrol.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace ui {

GridPilih::GridPilih(QWidget* parent, const QString& nama) : QTableView(parent), model_(new ModelDaftar(this)) {
    setObjectName(nama);
    model_->set_belang(false);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &GridPilih::barisBerubah);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        setCurrentIndex(i);
        emit dipilih();
    });
}

void GridPilih::isi(const QStringList& judul, int jumlah, ModelDaftar::Pengambil ambil, const std::vector<int>& lebar) {
    model_->isi(judul, jumlah, [ambil = std::move(ambil)](int dari, int banyak) {
        // Nothing may escape the view's fetch.
        try {
            return ambil(dari, banyak);
        } catch (const std::exception& e) {
            qWarning("list rows not read: %s", e.what());
            return ModelDaftar::Baris{};
        }
    });
    for (size_t i = 0; i < lebar.size(); ++i) setColumnWidth(int(i), px(lebar[i]));
    setColumnHidden(0, true);
    if (model_->rowCount() > 0) {
        setCurrentIndex(model_->index(0, 1));
        emit barisBerubah();  // also when the first row was current before the fill
    }
}

QVariant GridPilih::nilai(int kolom) const {
    const int r = currentIndex().row();
    return r >= 0 && r < model_->rowCount() ? model_->nilai(r, kolom) : QVariant();
}

void GridPilih::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit dipilih();
        return;
    }
    if (e->key() == Qt::Key_Space) {
        focusNextChild();
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace ui
