// `Konfirmasi` ("Konfirmasi Manager"): the manager's approval of an amount at or
// above the approval limit. The desks that take money open it with their own
// password box and "Batal" and learn the answer through callbacks:
//
//   core::Konfirmasi::buka(core::Konfirmasi::Meja::KasBank,
//                          [this] { disetujui_ = true; tkode->setFocus(); },
//                          [this] { cmdsimpan->setEnabled(false); });
//
// The typed password is checked against the stored hash; a wrong one is told
// and may be tried again without limit. The dialog stays on top of every
// window and does not block the desk, so the desk's save must itself refuse a
// voucher or line that needs approval and has none.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class Konfirmasi : public QWidget {
    Q_OBJECT
public:
    // Which desk asks: each has its own box and "Batal".
    enum class Meja { Pinjaman, Simpanan, KasBank };
    using Callback = std::function<void()>;

    // Opens a fresh dialog (closing one still open) with the desk's box and
    // "Batal" visible and the focus in the box. `setuju` runs after the right
    // password and "Konfirmasi OK!", `batal` after "Batal"; then the dialog closes.
    static Konfirmasi* buka(Meja meja, Callback setuju, Callback batal = {});
    // The dialog now open, if any.
    static Konfirmasi* terbuka();

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;  // loan desk
    QLineEdit* Text3;  // savings desk
    QLineEdit* Text4;  // cash and bank desk
    QPushButton* Command1;  // "Batal" of the loan desk
    QPushButton* Command2;  // "Batal" of the savings desk
    QPushButton* Command3;  // "Batal" of the cash and bank desk

    // The box and the "Batal" of the desk that opened the dialog.
    QLineEdit* kotak() const { return kotak_; }
    QPushButton* tombol_batal() const { return batal_; }

public slots:
    // Enter in the box: checks the typed password.
    void periksa();
    void batal();

private:
    Konfirmasi(Meja meja, Callback setuju, Callback batal);

    QLineEdit* kotak_;
    QPushButton* batal_;
    Callback setuju_;
    Callback batal_cb_;
};

}  // namespace core
