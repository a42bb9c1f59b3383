// The two collective forms and the mandatory savings posting, one design over
// the parameter table of `bentuk_kolektif`: criteria, the ticked work list
// with its totals and search, the recap that freezes the selection, then
// "Backup", "Excel" and the run, "Posting".
#pragma once

#include "savings/kolektif.h"
#include "ui/kelas_widget.h"

#include <QWidget>

namespace ui {
class PanelKriteria;
}

namespace ledger::report {
template <class D>
class ModelKerja;
}

namespace savings {

class FormKolektif : public QWidget {
public:
    explicit FormKolektif(Kolektif jenis, QWidget* parent = nullptr);
    ~FormKolektif() override;

    QDateEdit* DTPicker1;
    QLineEdit *ttgl, *Text4, *txtkode, *txtnama, *Text6, *Text5, *Text2;
    QLineEdit* kotak_cari;  // Text8, on the mandatory form Text7
    QLineEdit* Text1;       // the remark; shown on the mandatory form only
    QRadioButton* Option7;
    QCheckBox *chkProduk, *chsektor, *chkSubSektor, *chavalis, *chkTagihan, *Check1;
    QComboBox *Combo1, *Combo2, *Combo5, *Combo3;
    QPushButton *btntampil, *Command2, *btnexcel, *Command4, *Command1, *Command3, *Command5;
    QPushButton *tombol_posting, *tombol_backup;  // Command1 and Command4, the other way round on the mandatory form
    QLabel* lbldipilih;
    QLabel *lblhariini, *lblterakhir;  // today and the last run of this kind, "dd-MMM-yyyy"
    QProgressBar* P1;
    QTableView* ListView1;
    QWidget* Frame3;

    const DaftarKolektif& daftar() const;

protected:
    // A run in progress holds the database; the window stays until it ends.
    void closeEvent(QCloseEvent* e) override;

private:
    KriteriaKolektif kriteria() const;
    void tampilkan();
    void rekap();
    void excel();
    void cari();
    void hitung_total();
    void kunci(bool terkunci);
    void posting();

    const BentukKolektif& bentuk_;
    ui::PanelKriteria* kriteria_;
    ledger::report::ModelKerja<DaftarKolektif>* model_;
    QString cari_teks_;
    int cari_posisi_ = -1;
    bool sibuk_ = false;
};

}  // namespace savings
