/*
 * Fills a table view from a list read in blocks, and signals when the current row moves or a row
 * is picked. Both isi overloads end in the one that reads a first block, settles the length, hands
 * the model a reader and makes the first row current. nilai reads whatever row is current when it
 * is called, so a double-click moves the current row before it signals.
 */
#include "ui/grid_pilih.h"

#include "ui/kontrol.h"
#include "ui/papan_ketik.h"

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
    pasang_papan_daftar(this);
    // Connected after setModel, which gives the view a new selection model; a connection made
    // earlier would stay with the old one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &GridPilih::barisBerubah);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        setCurrentIndex(i);
        emit dipilih();
    });
}

int GridPilih::isi(const QStringList& judul, ModelDaftar::Pengambil ambil, const std::function<int()>& hitung,
                   const std::vector<int>& lebar, bool tetap_bila_kosong) {
    return isi(tabel_kolom(judul, lebar), std::move(ambil), hitung, tetap_bila_kosong);
}

int GridPilih::isi(const TabelKolom& kolom, ModelDaftar::Pengambil ambil, const std::function<int()>& hitung,
                   bool tetap_bila_kosong) {
    constexpr int kBlokPertama = 256;
    ModelDaftar::Baris pertama = ambil(0, kBlokPertama);
    // A short block is the whole list: 40 rows give a length of 40 and hitung is not called. A
    // full 256 may have more behind it, so hitung is asked.
    const int jumlah = int(pertama.size()) < kBlokPertama ? int(pertama.size()) : hitung();
    if (jumlah == 0 && tetap_bila_kosong) return 0;
    // The view asks for the first block again: it is there already.
    model_->isi_kolom(kolom, jumlah, [pertama = std::move(pertama), ambil = std::move(ambil)](int dari, int banyak) {
        // Served from the stored rows only when the request starts at 0 and fits in them; a longer
        // one from 0 goes to ambil.
        if (dari == 0 && banyak <= int(pertama.size())) return ModelDaftar::Baris(pertama.begin(), pertama.begin() + banyak);
        return ambil(dari, banyak);
    });
    pasang_lebar(this, kolom);
    setColumnHidden(0, true);
    if (model_->rowCount() > 0) {
        // Column 1, because column 0 has just been hidden.
        setCurrentIndex(model_->index(0, 1));
        emit barisBerubah();  // also when the first row was current before the fill
    }
    return jumlah;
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
