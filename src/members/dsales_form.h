// The account officer register `Dsales` ("Daftar Avalis") and its entry form
// `Isisales` ("Data Avalis"). The register is also the officer picker of the
// loan account form and of the saver entry form:
//
//   members::Dsales::buka(members::ModeSales::PilihPenabung, [this](const members::DataSales& s) {
//       txtkontak->setText(s.nama);
//   });
//
// The register (menu, side button, set-up) needs the officers' right; the
// picker opens for every user, as its own window without "Isi baru" and
// "Hapus", so a saver or loan clerk can pick an officer but never delete one.
#pragma once

#include "members/salesman.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace members {

enum class ModeSales { Daftar, PilihPinjaman, PilihPenabung, Setup };

class Dsales : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const DataSales&)>;

    explicit Dsales(QWidget* parent = nullptr);
    // Opens the register or the picker in `mode`; a pick goes to `cb`. Null
    // when the register is refused to the current user.
    static Dsales* buka(ModeSales mode, Callback cb = {});

    QTreeWidget* ListView1;
    QLineEdit* Text1;  // hand-over: code
    QLineEdit* Text2;  // name
    QPushButton* Command3;  // "Isi baru"
    QPushButton* cmdhapus;  // "Hapus"
    QPushButton* Command2;  // "Keluar"
    QPushButton* Command1;  // "Pilih" for the loan account form
    QPushButton* Command4;  // "Pilih" for the saver entry form
    QPushButton* Command5;  // "Lanjutkan Setup"

    ModeSales mode() const { return mode_; }
    void isi_data();

public slots:
    void isiBaru();
    void hapus();
    void pilih();
    void lanjutkanSetup();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void atur_mode(ModeSales mode);
    void pilihBaris();
    bool eventFilter(QObject* obj, QEvent* ev) override;

    ModeSales mode_ = ModeSales::Daftar;
    Callback callback_;
};

class Isisales : public QWidget {
    Q_OBJECT
public:
    explicit Isisales(QWidget* parent = nullptr);

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command2;  // "Keluar"

public slots:
    void simpan();
    void keluar();
    // Leaving the code field: warns of a code already used.
    bool cekKode();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace members
