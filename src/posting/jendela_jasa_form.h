// The savings interest windows (`PostingHutang`, `PostingHutangD`): the head
// of the interest forms (loans/posting_jasa_form.h: the posting date, the
// expense account and its picker, the last run), what the window adds below
// it, then the row of buttons, where "Posting Jasa", "Excel" and "Backup" wait
// for a recap, and the bar. The recap and the run keep the window still, and
// it cannot close until they end.
#pragma once

#include "ui/kelas_widget.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

class QCloseEvent;

namespace posting {

using KemajuanJendela = std::function<void(int, int)>;

class JendelaJasa : public QWidget {
public:
    ~JendelaJasa() override;

    QLineEdit *ttgl, *txtkode, *txtnama;
    QDateEdit* DTPicker1;
    QLabel* Label7;
    QPushButton *Command3, *btnexcel, *Command4, *Command5;
    QProgressBar* P1;

    QDate tanggal() const;

protected:
    struct Kepala {
        QString nama, caption, judul, penjelasan, frame_perkiraan;
    };
    JendelaJasa(const Kepala& kepala, QWidget* parent);

    // Where the window adds its own controls, below the head.
    QVBoxLayout* utama() const { return utama_; }

    // The recap and run buttons by their names and captions, the run's button
    // second or fourth in the row; "Backup" shows the backup dialog once,
    // "Keluar" closes the window, "Excel" calls `excel`. Returns the recap's
    // and the run's buttons.
    struct NamaTombol {
        QString nama, caption;
    };
    std::pair<QPushButton*, QPushButton*> pasang_tombol(const NamaTombol& rekap, const NamaTombol& posting,
                                                        bool posting_kedua, const std::function<void()>& excel);

    // The recap with the bar moving; one that ends well lets "Posting Jasa",
    // "Backup" and "Excel" go.
    void jalankan_rekap(const std::function<void(const KemajuanJendela&)>& kerja);

    // The run: "Posting Jasa" off, the bar moving; `kerja` returns false when
    // the user declined a second run in the period, and the window closes.
    // Without the expense account (`tanpa_akun`) the button comes back with
    // the focus on the picker; a run that ends well says "Proses posting selesai !".
    void jalankan_posting(bool tanpa_akun, double skala, const QString& teks_gagal,
                          const std::function<bool(const KemajuanJendela&)>& kerja);

    void closeEvent(QCloseEvent* e) override;

private:
    QVBoxLayout* utama_;
    QPushButton *rekap_ = nullptr, *posting_ = nullptr;
    bool sibuk_ = false;
};

}  // namespace posting
