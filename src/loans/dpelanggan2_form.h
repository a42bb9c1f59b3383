// The loan picker `Dpelanggan2` ("Pilih Peminjam"): the active loans in code
// order, searched by code or name. Each caller opens it with its mode and a
// callback that receives the chosen loan as loaded for it:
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

#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <variant>

class QLineEdit;
class QPushButton;
namespace ui {
class GridPilih;
class ModelDaftar;
}  // namespace ui

namespace loans {

class Dpelanggan2 : public QWidget {
    Q_OBJECT
public:
    // In the order Enter and a double-click look for them.
    enum class Mode { Kartu, Transaksi, Laporan };
    using Muatan = std::variant<MuatTransaksi, MuatKartu>;
    using Callback = std::function<void(const Muatan&)>;

    explicit Dpelanggan2(QWidget* parent = nullptr);
    static Dpelanggan2* buka(Mode mode, Callback cb = {});

    ui::GridPilih* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* Text3;        // search text
    QPushButton* Command3;   // "Mulai cari"
    QPushButton* cmdpilih2;  // mode buttons, all "Pilih": card load
    QPushButton* Command2;   // transaction load
    QPushButton* Command6;   // loan card report
    QPushButton* cmdkeluar;  // "Keluar"
    QLineEdit* Text1;        // the picked loan: code
    QLineEdit* Text2;        // name

    QPushButton* tombol(Mode m) const;

public slots:
    void isi_data();
    void cari1();
    void pilih(Mode m);
    void pilihPertama();

private:
    // Fills the grid; returns its length, -1 after a failure.
    int tampil2(const std::optional<QString>& cari);
    void ikutBaris();

    std::map<Mode, Callback> mode_;
};

}  // namespace loans
