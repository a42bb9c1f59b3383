// What the desks that take money in lines share (the savings desk, the loan
// desk): the grid of pending lines ("NO.", "KETERANGAN", "JUMLAH"), the large
// red preview of the amount being typed with the total following it, and the
// manager's approval of the line Enter is taking.
//
// Approval: Enter on an amount that brings the total to the limit opens
// `Konfirmasi` in place of taking the line. A right password takes the line
// as Enter would have taken it; "Batal" empties the amount box. The dialog
// does not block the desk, so an answer may come after the desk has moved on:
// `berlaku` says whether the desk still holds the transaction the approval was
// asked for, and an answer to another is dropped.
//
//   core::minta_persetujuan_baris(core::Konfirmasi::Meja::Pinjaman, flexgridp, baris, kJumlah, teks,
//       [self, ke] { return self && self->transaksi_ke_ == ke; },
//       [self, diminta] { self->persetujuan_ = diminta; });
#pragma once

#include "core/setup/konfirmasi_form.h"

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {
class GridIsian;
}

namespace core {

// The columns of a desk's grid.
enum KolomMeja { kMejaNo = 0, kMejaKet = 1, kMejaJumlah = 2 };

// The grid named `nama`, its entry boxes named `kotak_ket` and `kotak_jumlah`:
// 500, 4000 and 1500 twips, amounts read as typed (decimal comma) and shown
// "Standard", keys an amount cannot take dropped.
ui::GridIsian* grid_meja(QWidget* parent, const QString& nama, const QString& kotak_ket, const QString& kotak_jumlah);
// The preview label `lblangka`, hidden.
QLabel* label_angka(QWidget* parent);
// "###,###,###,###": whole rupiah with separators, nothing for 0.
QString pratinjau_angka(double x);
// The total of the taken lines in whole cents, line `kecuali` left out.
double total_meja(const ui::GridIsian* g, int kecuali = -1);
// While an amount is typed the label shows it and `tampil_total` gets the
// total the lines would make with it; closing the box hides the label and
// gives `tampil_total` the lines' own total (Escape drops what was typed).
void pasang_pratinjau(ui::GridIsian* g, QLabel* label, std::function<void(double)> tampil_total);

// The card side's code box: picked, never typed. Enter opens the picker
// (`pilih`); every other key but Tab is dropped.
void pasang_kode_kartu(QLineEdit* kode, std::function<void()> pilih);
// A space typed in the card's balance box uncovers its hidden recompute.
void pasang_spasi_hitung_ulang(QLineEdit* saldo, QWidget* hitung_ulang);

// A code box whose code the desk loads (Enter, a picker, or leaving the box):
// what the desk shows, and so what it posts, is the code loaded, never one
// typed over it afterwards. A change typed in the box forgets what was shown
// (`lupakan`) until a code is loaded again. Leaving the box by any key or
// click with a code not loaded loads it as Enter does (`muat`): once loaded
// the focus goes on where the clerk sent it; refused on the desk (a message,
// a code that is no account) it comes back to the box, its text selected; a
// picker the load opened keeps it. A code Enter or a leaving has tried
// already is not tried again by leaving (the picker or the message once). A
// window change (another window activated, a menu) leaves the box as it is.
class KodeMeja : public QObject {
public:
    // `meja`: the desk the box is on.
    KodeMeja(QWidget* meja, QLineEdit* kotak, std::function<void()> muat, std::function<void()> lupakan);

    // The desk now shows `kode`, however it came to be loaded.
    void dimuat(const QString& kode);
    // The code the desk shows while the box holds it; empty otherwise.
    QString kode() const;
    // Whether the box holds the code shown, or nothing: a save goes on.
    // Otherwise what it holds is loaded as Enter loads it, for the clerk to
    // see before a save, and the answer is no.
    bool siap();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool cocok() const;
    void tinggalkan();

    QWidget* meja_;
    QLineEdit* kotak_;
    std::function<void()> muat_, lupakan_;
    QString dimuat_;
    QString dicoba_;  // the text last loaded or refused, until the clerk types
    bool memuat_ = false;
};

void minta_persetujuan_baris(Konfirmasi::Meja meja, ui::GridIsian* grid, int baris, int kolom, const QString& teks,
                             std::function<bool()> berlaku, std::function<void()> setuju);

}  // namespace core
