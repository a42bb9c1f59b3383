// What the savings interest windows (`PostingHutang`, `PostingHutangD`) share
// below their head (loans/posting_jasa_form.h): the row of buttons, where
// "Posting Jasa", "Excel" and "Backup" wait for a recap; the bar; the recap
// with the window still, and the run with its closing message.
#pragma once

#include <QString>
#include <functional>

class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace posting {

struct TombolJasa {
    QPushButton *rekap, *posting, *excel, *backup, *keluar;
    QProgressBar* P1;
};
// The recap and run buttons by their names and captions, the run's button
// second or fourth in the row; "Backup" shows the backup dialog once,
// "Keluar" closes the window, "Excel" calls `excel`.
struct NamaTombol {
    QString nama, caption;
};
TombolJasa pasang_tombol_jasa(QWidget* form, QVBoxLayout* utama, const NamaTombol& rekap, const NamaTombol& posting,
                              bool posting_kedua, const std::function<void()>& excel);

using KemajuanJendela = std::function<void(int, int)>;

// The recap with the bar moving and the window still; a recap that ends well
// lets "Posting Jasa", "Backup" and "Excel" go.
void jalankan_rekap_jasa(QWidget* form, const TombolJasa& t, const QString& teks_gagal,
                         const std::function<void(const KemajuanJendela&)>& kerja);

// The run: "Posting Jasa" off, the bar moving; `kerja` returns false when the
// user declined a second run in the period: true then, and the caller closes
// the window once it lets it close. Without the expense account
// (`tanpa_akun`) the button comes back with the focus on the picker; a run
// that ends well says "Proses posting selesai !".
bool jalankan_posting_jendela(QWidget* form, const TombolJasa& t, QPushButton* picker, bool tanpa_akun, double skala,
                              const QString& teks_gagal, const std::function<bool(const KemajuanJendela&)>& kerja);

}  // namespace posting
