// The voluntary-account picker `DPemasok3` ("Pilih Rekening Tabungan"): the
// active and passive voluntary accounts, searched by code or by name; the
// shared picker (ui/pemilih.h) with one mode always open. A time deposit
// names the account its interest goes to, a loan the account that receives
// its interest split:
//
//   savings::DPemasok3::buka(QStringLiteral("y"), [this](const savings::PilihanRekening& r) {
//       Text7->setText(r.kode);
//   });
//
// `pinjaman` "y" is the loan account form, anything else the saver entry
// form; the picker closes before the callback runs.
#pragma once

#include "savings/pilih_rekening.h"
#include "ui/pemilih.h"

#include <functional>

namespace savings {

class DPemasok3 : public ui::Pemilih {
    Q_OBJECT
public:
    using Callback = std::function<void(const PilihanRekening&)>;

    explicit DPemasok3(QWidget* parent = nullptr);
    static DPemasok3* buka(const QString& pinjaman, Callback cb);

    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command6;  // "Pilih"
    QPushButton* cmdkeluar;

    // The caller's mode: "y" the loan account form.
    QString pinjaman;

public slots:
    void cari() { cari1(); }
    void pilih() { ui::Pemilih::pilih(0); }

private:
    Callback callback_;
};

}  // namespace savings
