// The instalment payment windows (`POFlat`, `POAnui`, `POEfek`, `POST`), one design over the
// profile of `bentuk_angsuran`: the posting date, the last run of the kind,
// the criteria ("Semua", five boxes with their lists, "Payroll") with
// "Tampilkan", the ticked payment list with its totals, the payment account
// and the rounding-difference account from the account picker, and the
// buttons of the run. Which controls can be used follows the state of the
// opening (`tahap`, the table in bayar_angsuran.h).
#pragma once

#include "posting/bayar_angsuran.h"
#include "posting/daftar_angsuran.h"

#include "ledger/report/jendela_kerja_form.h"
#include "ui/kelas_widget.h"

namespace ui {
class PanelKriteria;
}

namespace posting {

class FormAngsuran : public ledger::report::JendelaKerja<DaftarAngsuran> {
public:
    explicit FormAngsuran(MetodeAngsuran metode, QWidget* parent = nullptr);
    ~FormAngsuran() override;

    QLabel *Label9, *Label8, *Label2, *Label3, *Label7, *Label13, *Label14, *Label10, *Label16, *Label1, *Label15,
        *Label11, *Label12, *Label17;
    QLineEdit *ttgl, *Text9, *Text1, *Text2, *Text3, *Text5, *txtkode, *txtnama, *Text6, *txtkode1, *txtnama1, *Text7,
        *Text4;
    QDateEdit* DTPicker1;
    QGroupBox *Frame4, *Frame2, *Frame3;
    QRadioButton* Option7;
    QCheckBox *chkProduk, *chsektor, *chkSubSektor, *chavalis, *chperiode, *chkTagihan, *Check1;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    QPushButton *btntampil, *Command3, *Command6, *ctk_bukti, *Command2, *Command4, *Command1, *btnexcel, *Command5;

    const BentukAngsuran& bentuk() const { return bentuk_; }
    // The posting date, as picked (`ttgl` shows it).
    QDate tanggal() const;
    // The criteria as the window shows them.
    loans::KriteriaBatch kriteria() const;
    // The logo switch read at the opening, for the receipts.
    bool logo() const { return logo_; }

    Tahap tahap() const { return tahap_; }
    // Moves the window to a state: its controls follow the state table.
    void set_tahap(Tahap t);
    // The posting set for "Cetak Rekap", "Bukti Angsuran" and "Posting": the
    // ticks written into the loans, `Text4` the criteria's description.
    // Refuses (UserError) without a list built in this opening for the
    // criteria now shown.
    SetAngsuran pilih_angsuran();

private:
    void pilih_akun(bool selisih);
    // "Tampilkan": its questions, the instalments computed into the loan
    // rows and the payment list filled with them.
    void tampilkan();
    void tampil_total() override;
    // "Posting": the run over the posting set; the window closes after it.
    void posting();
    // "Cetak Rekap", "Bukti Angsuran" and "Excel" (rekap_angsuran.h).
    void rekap();
    void bukti();
    void ekspor_angsuran();

    const BentukAngsuran& bentuk_;
    ui::PanelKriteria* panel_;
    Tahap tahap_ = Tahap::Dibuka;
    bool logo_ = false;
    std::optional<loans::KriteriaBatch> dibuat_;  // what the list shown was built for
};

}  // namespace posting
