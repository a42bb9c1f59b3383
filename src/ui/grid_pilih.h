// The grid of a picker over a long list: the rows of a ModelDaftar read in
// blocks as the view scrolls, column 0 hidden, one row current. Moving the
// current row (click, arrow keys) says so; Enter and a double-click pick the
// row; the space bar moves the focus on.
//
//   flexgrid = new ui::GridPilih(this);
//   flexgrid->isi(judul, hitung(conn), [](int dari, int banyak) { return baca(core::db(), dari, banyak); }, lebar);
//   connect(flexgrid, &ui::GridPilih::barisBerubah, this, &X::ikutBaris);
//   connect(flexgrid, &ui::GridPilih::dipilih, this, &X::pilih);
#pragma once

#include "ui/daftar_model.h"

#include <QTableView>
#include <vector>

namespace ui {

class GridPilih : public QTableView {
    Q_OBJECT
public:
    explicit GridPilih(QWidget* parent, const QString& nama = QStringLiteral("flexgrid"));

    ModelDaftar* model_daftar() const { return model_; }
    // Shows `jumlah` rows read through `ambil` (a failure to read a block ends
    // the list there), with the column widths in twips, and makes the first
    // row current.
    void isi(const QStringList& judul, int jumlah, ModelDaftar::Pengambil ambil, const std::vector<int>& lebar);
    // A cell of the current row; null without one.
    QVariant nilai(int kolom) const;

signals:
    void barisBerubah();
    void dipilih();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ModelDaftar* model_;
};

}  // namespace ui
