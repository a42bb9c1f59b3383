// The saver picker `DPemasok2` ("Pilih Penabung"): the active and passive
// savings accounts, searched by code or name; the shared picker
// (ui/pemilih.h) in its saver configuration. Each caller opens it with its
// mode and a callback that receives the chosen account:
//
//   savings::DPemasok2::buka(savings::DPemasok2::Mode::Transaksi, [this](const savings::Rekening& r) {
//       isiRekening(r);
//       return true;
//   });
//
// A callback returning false refuses the pick (it says why itself) and the
// picker stays open. The transaction mode refuses a blocked account before
// the callback; the report mode previews the account's card `KSimpanan` and
// needs no callback. A caller opening the picker while another mode is open
// adds its own: Enter and a double-click run the first of card, transaction,
// transfer target; the report mode runs only from its button.
#pragma once

#include "savings/simpanan.h"
#include "ui/pemilih.h"

#include <functional>

namespace savings {

class DPemasok2 : public ui::Pemilih {
    Q_OBJECT
public:
    // In the order Enter and a double-click look for them.
    enum class Mode { Kartu, Transaksi, Tujuan, Laporan };
    using Callback = std::function<bool(const Rekening&)>;

    explicit DPemasok2(QWidget* parent = nullptr);
    static DPemasok2* buka(Mode mode, Callback cb = {});

    QPushButton* cmdpilih2;  // mode buttons, all "Pilih": card
    QPushButton* Command2;   // transaction
    QPushButton* Command6;   // transfer target
    QPushButton* Command7;   // card report
    QPushButton* Command1;   // "Keluar"

    QPushButton* tombol(Mode m) const { return tombol_mode[size_t(m)]; }
    void pilih(Mode m) { ui::Pemilih::pilih(int(m)); }
};

}  // namespace savings
