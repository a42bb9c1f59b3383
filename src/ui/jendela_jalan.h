// A window whose steps hold the database (a batch run, a recap that writes,
// a roll-up): the step's transaction is the one connection every form writes
// through, so no second step starts while one runs and the window refuses to
// close until it ends. Each such window derives from this and runs its steps
// through `tahan` or `langkah`; the posting runs end through `ekor_posting`.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QProgressBar;
class QPushButton;

namespace ui {

class JalanBatch;

class JendelaJalan : public QWidget {
public:
    ~JendelaJalan() override;

    // The bar of the steps, hidden until one shows it (`pasang_bar`).
    QProgressBar* P1 = nullptr;

    bool sibuk() const { return sibuk_; }

    // What a posting run says back to its tail: whether it ran (false: the
    // user declined a second run of the period) and a note shown after
    // "Proses posting selesai !".
    struct HasilEkor {
        bool dijalankan = false;
        QString catatan;
    };

protected:
    explicit JendelaJalan(QWidget* parent = nullptr) : QWidget(parent) {}

    // The bar `P1`, hidden until a step shows it.
    QProgressBar* pasang_bar();

    // A step that holds the database: none while another runs, and the
    // window cannot close meanwhile. `kerja` says whether it ended well; false
    // also when another step was running.
    bool tahan(const std::function<bool()>& kerja);
    // Such a step with the window still and `P1` moving (`skala` as
    // ui::JalanBatch takes it), through the action runner: a failure shows
    // `gagal`.
    bool langkah(const QString& gagal, const std::function<void(JalanBatch&)>& kerja, double skala = 1.05);

    // The tail of a posting run ("Posting Jasa" and its kin): `tombol` off and
    // the run as a step with the window still; `tanpa_akun` (the run's account
    // was not picked) gives the button back and puts the focus on `pemilih`;
    // a run the user declined closes the window; one that ran says
    // "Proses posting selesai !" and its note. True when the run ran.
    bool ekor_posting(QPushButton* tombol, QWidget* pemilih, bool tanpa_akun, const QString& gagal,
                      const std::function<HasilEkor(const std::function<void(int, int)>&)>& kerja,
                      double skala = 1.05);

    void closeEvent(QCloseEvent* e) override;

private:
    bool sibuk_ = false;
};

}  // namespace ui
