// The three monthly interest posting forms (`PostingPiutang`,
// `PostingPiutangA`, `PostingPiutangE1`), one design over the variant table of
// `bentuk_jasa`: the posting date, the income account, the filter panel,
// "Tampilkan" that computes the month's interest and lists the loans with
// interest, all ticked, with their count and total, search and sort; "Rekap
// Jasa" that stores the ticks, previews the recap and locks the list and the
// filter; "Posting Jasa", the run; "Excel" and "Backup" after the recap.
#pragma once

#include "ledger/report/jendela_kerja_form.h"
#include "loans/posting_jasa.h"
#include "loans/proses_jasa.h"
#include "ui/kelas_widget.h"

namespace ui {
class PanelKriteria;
}

namespace loans {

// The head every interest posting form shares: title and description, the
// posting date (`ttgl` read-only, `DTPicker1` beside it), the last run date
// of the kind (`Label7`) and the income account picked with "q" (`Command3`).
struct KepalaJasa {
    QLabel *Label9, *Label8, *Label7, *Label1;
    QDateEdit* DTPicker1;
    QLineEdit *ttgl, *txtkode, *txtnama;
    QWidget* Frame2;
    QPushButton* Command3;
};
KepalaJasa pasang_kepala_jasa(QWidget* form, QVBoxLayout* utama, const QString& judul, const QString& penjelasan,
                              const QString& frame_perkiraan);
// The row under a loan batch form's work list: "Pilih Semua" (`Check1`,
// ticked), the search box `Text7` under "Pencarian Data", the count `Text9`
// after "Di pilih :" (then `satuan` when given) and the total `Text1` after
// "Total :", both read-only.
struct BawahJasa {
    QCheckBox* Check1;
    QLineEdit *Text7, *Text9, *Text1;
};
BawahJasa pasang_bawah_jasa(QWidget* form, QVBoxLayout* utama, const QString& satuan = {});
// `Label7` from the kind's `posting` row.
void isi_posting_terakhir(QLabel* Label7, const QString& kode_posting);

// "Posting Jasa" of an interest posting form: `run` with the form still and
// its bar moving, then the button, the focus and the closing message as the
// run ended. True when the user declined a second run of the month: the
// form closes then. The caller keeps the form from closing meanwhile.
bool jalankan_posting_jasa(QWidget* form, QProgressBar* P1, QPushButton* Command1, QPushButton* Command3,
                           const MasukanJasa& m, const std::function<HasilJasa(const KemajuanJasa&)>& run);

class FormPostingJasa : public ledger::report::JendelaKerja<DaftarJasa> {
public:
    explicit FormPostingJasa(MetodeJasa metode, QWidget* parent = nullptr);
    ~FormPostingJasa() override;

    QLineEdit *ttgl, *txtkode, *txtnama, *Text7, *Text9, *Text1, *Text2;
    QDateEdit* DTPicker1;
    QLabel *Label7, *Label9, *Label8, *Label1, *label_progres;
    QWidget *Frame2, *Frame4;
    QRadioButton* Option7;
    QCheckBox *chkProduk, *chsektor, *chkSubSektor, *chavalis, *chperiode, *chkTagihan, *Check1;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    QPushButton *btntampil, *Command3, *cmdExcel, *Command2, *Command1, *Command5, *Command6, *Command4;

    // The posting date the run takes (`ttgl` shows it).
    QDate tanggal() const;
    KriteriaBatch kriteria() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tampilkan();
    void tampil_total() override;
    void isi_tanggal();
    void rekap();
    void posting();

    const BentukJasa& bentuk_;
    ui::PanelKriteria* panel_;
    bool diurutkan_ = false;
};

}  // namespace loans
