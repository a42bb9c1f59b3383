// The instalment payment windows (`POFlat`, `POAnui`, `POEfek`, `POST`), one design over the
// profile of `bentuk_angsuran`: the posting date, the last run of the kind,
// the criteria ("Semua", five boxes with their lists, "Payroll") with
// "Tampilkan", the ticked payment list with its totals, the payment account
// and the rounding-difference account from the account picker, and the
// buttons of the run. Which controls can be used follows the state of the
// opening (`tahap`, the table in bayar_angsuran.h).
#pragma once

#include "loans/bayar_angsuran.h"
#include "loans/daftar_angsuran.h"

#include "ledger/report/jendela_kerja_form.h"
#include "ui/kelas_widget.h"

namespace ui {
class PanelKriteria;
}

namespace loans {

class FormAngsuran : public ledger::report::JendelaKerja<DaftarAngsuran>, public ledger::report::KriteriaBaku {
public:
    explicit FormAngsuran(MetodeAngsuran metode, QWidget* parent = nullptr);
    ~FormAngsuran() override;

    // The numbered controls keep the names the window's design gives them; what each holds:
    QLabel* Label9;   // the title
    QLabel* Label8;   // the description under it
    QLabel* Label2;   // "Tanggal Hari Ini", the caption of the posting date
    QLabel* Label3;   // "Tanggal Posting Terakhir"
    QLabel* Label7;   // the last run of the window's kind, as ui::tanggal_panjang writes it
    QLabel* Label13;  // "Di pilih :", before the count of ticked rows
    QLabel* Label14;  // "Peminjam", after it
    QLabel* Label10;  // "Total :", before the four sums
    QLabel* Label16;  // what the payment account is for
    QLabel* Label1;   // "Perkiraan" of the payment account
    QLabel* Label15;  // what the rounding difference's account is for
    QLabel* Label11;  // "Selisih Pembayaran", before the difference
    QLabel* Label12;  // "Perkiraan" of the rounding difference's account
    QLabel* Label17;  // "Pencarian Data", before the search box
    QLineEdit* ttgl;  // the posting date as text
    QLineEdit* Text9;  // the number of ticked rows
    QLineEdit *Text1, *Text2, *Text3, *Text5;  // the ticked rows' "Pokok", "Jasa", "Total  Angsuran", "Dibulatkan"
    QLineEdit *txtkode, *txtnama;              // the payment account
    QLineEdit* Text6;                          // the rounding difference: rounded total minus exact total
    QLineEdit *txtkode1, *txtnama1;            // the rounding difference's income account
    QLineEdit* Text7;                          // the search box over the list
    QLineEdit* Text4;                          // never shown: the criteria's description, for the recap and the run
    QDateEdit* DTPicker1;
    QGroupBox *Frame4, *Frame2, *Frame3;
    QCheckBox* Check1;
    QPushButton *Command3, *Command6, *ctk_bukti, *Command2, *Command4, *Command1, *btnexcel, *Command5;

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
    Tahap tahap_ = Tahap::Dibuka;
    bool logo_ = false;
    std::optional<loans::KriteriaBatch> dibuat_;  // what the list shown was built for
};

}  // namespace loans
