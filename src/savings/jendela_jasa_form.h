// The savings interest windows (`PostingHutang`, `PostingHutangD`): the head
// of the batch windows (ledger::report::pasang_kepala: the posting date, the
// expense account and its picker, the last run), what the window adds below
// it, then the row of buttons, where "Posting Jasa", "Excel" and "Backup" wait
// for a recap, and the bar. The recap and the run keep the window still, and
// it cannot close until they end.
#pragma once

#include "ledger/report/jendela_kerja_form.h"
#include "ui/error.h"
#include "ui/jendela_jalan.h"
#include "ui/kelas_widget.h"

#include <QDate>
#include <QString>
#include <functional>

namespace savings {

using KemajuanJendela = std::function<void(int, int)>;

// What the interest windows show when a step fails other than by a refusal.
inline const QString kGagalJasa = ui::kPesanTakTerduga;

class JendelaJasa : public ui::JendelaJalan, public ledger::report::KepalaKerja {
public:
    ~JendelaJasa() override;

    QPushButton *btnexcel, *Command4, *Command5;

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

    // "Posting Jasa", for the run's tail (ui::JendelaJalan::ekor_posting).
    QPushButton* tombol_posting() const { return posting_; }

private:
    QVBoxLayout* utama_;
    QPushButton *rekap_ = nullptr, *posting_ = nullptr;
};

}  // namespace savings
