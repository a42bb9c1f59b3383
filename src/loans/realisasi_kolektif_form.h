// `RealisasiKol`: the collective disbursement of approved loans. The filter
// (Semua, Sektor, Avalis, Pekerjaan), "Tampilkan" that lists the candidates
// all ticked with their count and total, search and sort; "Cetak Rekap" that
// stores the ticks, previews `RealKol` and locks the list and the filter;
// "Cetak Bukti" with one receipt per ticked loan; "Excel", "Backup" and
// "Posting" after the recap.
#pragma once

#include "loans/realisasi_kolektif.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ledger::report {
template <class D>
class ModelKerja;
}
namespace ui {
class PanelKriteria;
}

namespace loans {

class RealisasiKol : public QWidget {
public:
    explicit RealisasiKol(QWidget* parent = nullptr);
    ~RealisasiKol() override;

    QDateEdit* DTPicker1;
    QLineEdit *ttgl, *txtkode, *txtnama, *Text1, *Text4, *Text7, *Text9;
    QLabel *Label6, *Label7;
    QWidget* Frame4;
    QRadioButton* Option1;
    QCheckBox *Check1, *Check2, *Check3, *Check4;
    QComboBox *Combo1, *Combo2, *Combo3;
    QPushButton *btntampil, *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *cmdExcel;
    QTableView* ListView1;
    QProgressBar* P1;

    const DaftarRealisasi& daftar() const;
    KriteriaRealisasi kriteria() const;

protected:
    // The window stays while a step holds the database.
    void closeEvent(QCloseEvent* e) override;

private:
    void tampilkan();
    void total_realisasi();
    void cari();
    void rekap();
    void bukti();
    void posting();
    // Runs a step with the form still.
    bool langkah(const QString& gagal, const std::function<void()>& f);

    ui::PanelKriteria* panel_;
    ledger::report::ModelKerja<DaftarRealisasi>* model_;
    QString cari_teks_;
    int cari_posisi_ = -1;
    bool sibuk_ = false;
};

}  // namespace loans
