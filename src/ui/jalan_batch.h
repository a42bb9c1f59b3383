// A batch form while its run holds the database (the run's transaction is the
// one connection every form writes through): every control of the form is
// still, "Keluar" too, and the progress bar moves; each control gets back the
// state it had when the run ends, whichever way it ends, and the focus goes
// back where it was, so that the clerk's next key is not lost.
//
//   ui::JalanBatch jalan(this, P1);
//   ok = ui::jalankan(this, gagal, [&] { h = posting(conn, ..., jalan.kemajuan()); });
#pragma once

#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

class QProgressBar;
class QWidget;

namespace ui {

class JalanBatch {
public:
    // `skala`: the bar's maximum is the run's count times this, so the bar
    // shows the journal still to come after the last row.
    JalanBatch(QWidget* form, QProgressBar* bar, double skala = 1.05);
    ~JalanBatch();
    JalanBatch(const JalanBatch&) = delete;
    JalanBatch& operator=(const JalanBatch&) = delete;

    // The run's callback (rows done, rows to do): the bar moves every
    // hundred rows and at the last, the window repaints, input waits.
    std::function<void(int, int)> kemajuan();
    // The bar at its maximum, after a run that ended well.
    void penuh();

private:
    QProgressBar* bar_;
    double skala_;
    std::vector<std::pair<QPointer<QWidget>, bool>> semula_;
    QPointer<QWidget> form_, fokus_;
};

}  // namespace ui
