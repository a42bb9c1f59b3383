// The loan picker `Dpelanggan2` ("Pilih Peminjam"): the active loans in code
// order, searched by code or name; the shared picker (ui/pemilih.h) in its
// loan configuration. Each caller opens it with its mode and a callback that
// receives the chosen loan as loaded for it:
//
//   loans::Dpelanggan2::buka(loans::Dpelanggan2::Mode::Transaksi, [this](const loans::Dpelanggan2::Muatan& m) {
//       isiTransaksi(std::get<loans::MuatTransaksi>(m));
//   });
//
// The transaction mode hands over a MuatTransaksi, the card mode a MuatKartu;
// a refused load (the split checks, a loan without card lines) says why and
// leaves the picker open. The report mode previews the loan card `KPinjaman`
// and needs no callback. A caller opening the picker while another mode is
// open adds its own: Enter and a double-click run the card load before the
// transaction load; the report mode runs only from its button.
#pragma once

#include "loans/pilih_pinjaman.h"
#include "ui/pemilih.h"

#include <functional>
#include <variant>

namespace loans {

class Dpelanggan2 : public ui::Pemilih {
    Q_OBJECT
public:
    // In the order Enter and a double-click look for them.
    enum class Mode { Kartu, Transaksi, Laporan };
    using Muatan = std::variant<MuatTransaksi, MuatKartu>;
    using Callback = std::function<void(const Muatan&)>;

    explicit Dpelanggan2(QWidget* parent = nullptr);
    // `tanpa_kartu` hears the period word of a loan the card mode refuses for
    // want of lines, before the refusal is said.
    static Dpelanggan2* buka(Mode mode, Callback cb = {}, std::function<void(const QString& satuan)> tanpa_kartu = {});

    QPushButton* cmdpilih2;  // mode buttons, all "Pilih": card load
    QPushButton* Command2;   // transaction load
    QPushButton* Command6;   // loan card report
    QPushButton* cmdkeluar;  // "Keluar"

    QPushButton* tombol(Mode m) const { return tombol_mode[size_t(m)]; }
    void pilih(Mode m) { ui::Pemilih::pilih(int(m)); }
};

}  // namespace loans
