// The grid of a picker over a long list: the rows of a ModelDaftar read in
// blocks as the view scrolls, column 0 hidden, one row current. Moving the
// current row (click, arrow keys) says so; Enter and a double-click pick the
// row; the space bar moves the focus on.
//
//   flexgrid = new ui::GridPilih(this);
//   flexgrid->isi(kolom, [](int dari, int banyak) { return baca(core::db(), dari, banyak); },
//                 [] { return hitung(core::db()); });
//   connect(flexgrid, &ui::GridPilih::barisBerubah, this, &X::ikutBaris);
//   connect(flexgrid, &ui::GridPilih::dipilih, this, &X::pilih);
#pragma once

#include "ui/daftar_model.h"

#include <QTableView>
#include <functional>
#include <vector>

namespace ui {

class GridPilih : public QTableView {
    Q_OBJECT
public:
    explicit GridPilih(QWidget* parent, const QString& nama = QStringLiteral("flexgrid"));

    ModelDaftar* model_daftar() const { return model_; }
    // Shows the list read in blocks through `ambil`, with the column widths
    // in twips, makes its first row current and returns its length. The first
    // block is read first; only a full one asks `hitung` for the length, so a
    // search that finds a few rows reads the table once. A failure of these
    // first reads reaches the caller; one of a later block ends the list
    // there. With `tetap_bila_kosong` an empty list leaves the grid as it was.
    int isi(const TabelKolom& kolom, ModelDaftar::Pengambil ambil, const std::function<int()>& hitung,
            bool tetap_bila_kosong = false);
    // The same with the headings and widths apart (all columns text).
    int isi(const QStringList& judul, ModelDaftar::Pengambil ambil, const std::function<int()>& hitung,
            const std::vector<int>& lebar, bool tetap_bila_kosong = false);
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
