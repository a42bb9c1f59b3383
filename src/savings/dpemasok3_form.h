// The voluntary-account picker `DPemasok3` ("Pilih Rekening Tabungan"): the
// active and passive voluntary accounts, searched by code or by name. A time
// deposit names the account its interest goes to, a loan the account that
// receives its interest split:
//
//   savings::DPemasok3::buka(QStringLiteral("y"), [this](const savings::PilihanRekening& r) {
//       Text7->setText(r.kode);
//   });
//
// `pinjaman` "y" is the loan account form, anything else the saver entry
// form; the picker closes after a pick.
#pragma once

#include "savings/pilih_rekening.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class GridPilih;
class ModelDaftar;
}

namespace savings {

class DPemasok3 : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const PilihanRekening&)>;

    explicit DPemasok3(QWidget* parent = nullptr);
    static DPemasok3* buka(const QString& pinjaman, Callback cb);

    ui::GridPilih* flexgrid;
    ui::ModelDaftar* model;
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QLineEdit* Text3;       // search text
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* Command6;  // "Pilih"
    QPushButton* cmdkeluar;
    QLineEdit* Text1;  // hand-over: code
    QLineEdit* Text2;  // name

    // The caller's mode: "y" the loan account form.
    QString pinjaman;

public slots:
    void isi_data();
    void cari();
    void pilih();

private:
    // Fills the grid with the accounts, or those the text finds (the grid
    // stays as it was when none); the count, -1 after a failure.
    int tampil2(const QString& cari, bool berdasar_nama);
    void ikutBaris();
    bool eventFilter(QObject* obj, QEvent* ev) override;

    Callback callback_;
};

}  // namespace savings
