// The cooperative's identity row `perusahaan` and its form "Data Perusahaan".
#pragma once

#include <QWidget>
#include <optional>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

namespace core {

struct DataPerusahaan {
    QString kode, nama, alamat, telepon, fax, email;  // email holds the "Badan Hukum"
};

// The first row, or nothing when the table is empty.
std::optional<DataPerusahaan> baca_perusahaan(db::Connection& conn);

// Saves the row with `d.kode` and marks the set-up step 'perusahaan' done, in
// one transaction. Refuses with "Data harus dilengkapi !" when the code, name,
// address, telephone or fax is empty, or when no row has the code.
void simpan_perusahaan(db::Connection& conn, const DataPerusahaan& d);

// Sets the caption of the open main window, if there is one.
void set_caption_utama(const QString& caption);

class perusahaan : public QWidget {
    Q_OBJECT
public:
    explicit perusahaan(QWidget* parent = nullptr);

    QLineEdit* txtnama;
    QLineEdit* txtkode;  // hidden
    QLineEdit* txtbh;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    void simpan();

protected:
    void closeEvent(QCloseEvent* e) override;
};

void daftar_form_perusahaan();

// The frame both cooperative forms share: a bold heading on top, then the
// caller's frames, then "Simpan" (Command1) and "Keluar" (Command2) at the
// bottom right; the frames go into the returned layout.
QBoxLayout* susun_form_koperasi(QWidget* form, const QString& judul, QPushButton*& Command1, QPushButton*& Command2);

}  // namespace core
