// The two collective forms and the mandatory savings posting, one design over
// the parameter table of `bentuk_kolektif`: criteria, the ticked work list
// with its totals and search, the recap that freezes the selection, then
// "Backup", "Excel" and the run, "Posting".
#pragma once

#include "ledger/report/jendela_kerja_form.h"
#include "savings/kolektif.h"
#include "ui/kelas_widget.h"

namespace ui {
class PanelKriteria;
}

namespace savings {

class FormKolektif : public ledger::report::JendelaKerja<DaftarKolektif>, public ledger::report::KriteriaBaku {
public:
    explicit FormKolektif(Kolektif jenis, QWidget* parent = nullptr);
    ~FormKolektif() override;

    QDateEdit* DTPicker1;
    QLineEdit *ttgl, *Text4, *txtkode, *txtnama, *Text6, *Text5, *Text2;
    QLineEdit* kotak_cari;  // Text8, on the mandatory form Text7
    QLineEdit* Text1;       // the remark; shown on the mandatory form only
    QCheckBox* Check1;
    QPushButton *Command2, *btnexcel, *Command4, *Command1, *Command3, *Command5;
    QPushButton *tombol_posting, *tombol_backup;  // Command1 and Command4, the other way round on the mandatory form
    QLabel* lbldipilih;
    QLabel *lblhariini, *lblterakhir;  // today and the last run of this kind, as ui::tanggal_panjang writes it
    QWidget* Frame3;

private:
    KriteriaKolektif kriteria() const;
    void tampilkan();
    void rekap();
    void excel();
    void tampil_total() override;
    void kunci(bool terkunci);
    void posting();

    const BentukKolektif& bentuk_;
};

}  // namespace savings
