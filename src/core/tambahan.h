// "Setup Properties" (`Tambahan`): the cooperative's switches (`tambahan`) and
// values (`tambahan2`) on six tabs, written back with one button.
//
// The form shows what it read: each box holds the stored value of its key, or
// the seeded one when opening the form added the row; a key with no row leaves
// its box empty and is not written while the box stays empty. Every number is
// read before anything is written, and one that does not read as a number
// stops the save. The manager's approval password is never shown: an empty
// password box keeps the stored hash, a typed password replaces it.
#pragma once

#include "core/error.h"

#include <QString>
#include <QWidget>
#include <map>
#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace db {
class Connection;
}

namespace core {

enum class BentukSetelan {
    Rupiah,  // `Nilai`, shown "#,##0.00"
    Angka,   // `Nilai`, shown as the plain number
    Teks,    // `nilai2`
};

// One value of `tambahan2` on the form: its key, its box, how it is shown and
// the row opening the form adds when the key is missing.
struct KunciSetup {
    const char* kode;
    const char* kontrol;
    BentukSetelan bentuk;
    bool diseed;
    double seed_nilai;
    const char* seed_nilai2;
};
// One switch of `tambahan` and its check box; `terbalik`: ticked means 'n'.
struct SaklarSetup {
    const char* aplikasi;
    const char* kontrol;
    bool diseed;
    bool terbalik;
};

std::span<const KunciSetup> kunci_setup();
std::span<const SaklarSetup> saklar_setup();

// Adds the rows the form seeds (switches 'n', values with their defaults, the
// approval password with its default), in one transaction.
void seed_setup(db::Connection& conn);

// The form's contents by control name: check boxes and the boxes of keys.
struct IsianSetup {
    std::map<QString, bool> centang;
    std::map<QString, QString> teks;  // only boxes whose key has a row, when read
    QString password_baru;            // empty: keep the stored password
};

IsianSetup baca_setup(db::Connection& conn);

// A box whose text is not a number; nothing was written.
class SetupBukanAngka : public UserError {
public:
    SetupBukanAngka(QString kontrol);
    QString kontrol;
};

// Writes every switch and every value in one transaction, after checking
// every number.
void simpan_setup(db::Connection& conn, const IsianSetup& isi);

class Tambahan : public QWidget {
    Q_OBJECT
public:
    explicit Tambahan(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8, *Check9, *Check10, *Check11;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24,
        *Text25, *Text26, *Text27, *Text28, *Text29, *Text30, *Text31, *Text32;
    QPushButton* cmdpilih;  // Simpan
    QPushButton* Command1;  // Keluar
    QPushButton* Command2;  // word processor
    QPushButton* Command3;  // agreement document
    QPushButton* Command4;  // tax account, voluntary savings
    QPushButton* Command5;  // tax account, time deposits

public slots:
    void simpan();
    void pilihWord();
    void pilihPK();

private:
    void isi();
    void ubahPassword();
};

void daftar_form_tambahan();

}  // namespace core
