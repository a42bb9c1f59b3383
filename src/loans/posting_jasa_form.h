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

// What an interest run says back to the posting tail: the frozen loans it left out named.
ui::JendelaJalan::HasilEkor hasil_posting_jasa(const HasilJasa& h);
// The tail's missing account: the run's account not picked.
inline bool tanpa_akun(const MasukanJasa& m) { return m.perkiraan.isEmpty() || m.deskripsi.isEmpty(); }

class FormPostingJasa : public ledger::report::JendelaKerja<DaftarJasa>, public ledger::report::KriteriaBaku,
                        public ledger::report::KepalaKerja {
public:
    explicit FormPostingJasa(MetodeJasa metode, QWidget* parent = nullptr);
    ~FormPostingJasa() override;

    QLineEdit *Text7, *Text9, *Text1, *Text2;
    QLabel* label_progres;
    QWidget* Frame4;
    QCheckBox* Check1;
    QPushButton *cmdExcel, *Command2, *Command1, *Command5, *Command6, *Command4;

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
    bool diurutkan_ = false;
};

}  // namespace loans
