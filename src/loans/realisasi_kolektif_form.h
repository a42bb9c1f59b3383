// `RealisasiKol`: the collective disbursement of approved loans. The filter
// (Semua, Sektor, Avalis, Pekerjaan), "Tampilkan" that lists the candidates
// all ticked with their count and total, search and sort; "Cetak Rekap" that
// stores the ticks, previews `RealKol` and locks the list and the filter;
// "Cetak Bukti" with one receipt per ticked loan; "Excel", "Backup" and
// "Posting" after the recap.
#pragma once

#include "ledger/report/jendela_kerja_form.h"
#include "loans/realisasi_kolektif.h"
#include "ui/kelas_widget.h"

namespace ui {
class PanelKriteria;
}

namespace loans {

class RealisasiKol : public ledger::report::JendelaKerja<DaftarRealisasi>, public ledger::report::KepalaKerja {
public:
    explicit RealisasiKol(QWidget* parent = nullptr);
    ~RealisasiKol() override;

    QLineEdit *Text1, *Text4, *Text7, *Text9;
    QLabel* Label6;
    QWidget* Frame4;
    QRadioButton* Option1;
    QCheckBox *Check1, *Check2, *Check3, *Check4;
    QComboBox *Combo1, *Combo2, *Combo3;
    // `Command3` is "Cetak Bukti"; the account picker of the head is `Command6` here.
    QPushButton *btntampil, *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *cmdExcel;

    KriteriaRealisasi kriteria() const;

private:
    void tampilkan();
    void tampil_total() override;
    void rekap();
    void bukti();
    void posting();

    ui::PanelKriteria* panel_;
};

}  // namespace loans
