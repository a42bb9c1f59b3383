// The member picker `Danggota2` ("Pilih Data Anggota"): the active members,
// searched by number or name. The loan and saver entry forms take a member's
// identity from it; the report browser previews one member's loans or savings:
//
//   members::Danggota2::buka(members::ModePilihAnggota::Penabung, [this](const members::PilihanAnggota& a) {
//       txtnama->setText(a.nama);
//       txtkode->setFocus();
//   });
//
// The copying modes close the picker after a pick; the report modes keep it
// open, so several members can be printed one after another.
#pragma once

#include "members/pilih_anggota.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class GridPilih;
class ModelDaftar;
}

namespace members {

enum class ModePilihAnggota { Pinjaman, Penabung, PinAnggota, SimAnggota };

class Danggota2 : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const PilihanAnggota&)>;

    explicit Danggota2(QWidget* parent = nullptr);
    // Opens the picker (one instance) in `mode`, listing every active member;
    // a copying pick goes to `cb`; the report modes preview in place of it.
    static Danggota2* buka(ModePilihAnggota mode, Callback cb = {});

    ui::GridPilih* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* txtCari;
    QPushButton* Command1;  // "Mulai cari"
    QPushButton* cmdkeluar;
    QPushButton* cmdpilih;   // loan account form
    QPushButton* cmdpilih2;  // saver entry form
    QPushButton* CmdPinAng;  // the member's loans
    QPushButton* CmdSimAng;  // the member's savings
    // The current member, as the picks read it.
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;

    ModePilihAnggota mode() const { return mode_; }
    // The member a pick hands over now: the holding fields and the
    // highlighted row's sub-sector.
    PilihanAnggota pilihan() const;

public slots:
    void isi_data();
    void cari1();
    void pilih();

private:
    // Fills the grid with the active members, or those the text finds (the
    // grid stays as it was when none); the count, -1 after a failure.
    int tampil(const QString& cari);
    void ikutBaris();

    ModePilihAnggota mode_ = ModePilihAnggota::Pinjaman;
    Callback callback_;
};

}  // namespace members
