// "Setup Properties" (`Tambahan`): the cooperative's switches (`tambahan`) and
// values (`tambahan2`) on six tabs, written back with one button.
//
// The form shows what it read: each box holds the stored value of its key, or
// the seeded one when opening the form added the row; a key with no row leaves
// its box empty and is not written while the box stays empty. Every number is
// read before anything is written, and one that does not read as a number
// stops the save. The manager's approval password and the password of "Hapus
// Jurnal" are never shown: an empty password box keeps the stored hash, a
// typed password replaces it. The word processor and the agreement document
// of "Cetak PK" are shown as this workstation's ksp.ini names them; the form
// does not write them.
#pragma once

#include "core/error.h"

#include <QString>
#include <map>
#include <span>

namespace db {
class Connection;
class Schema;
}  // namespace db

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
// Every database brings those rows: a new one from the start, an older one
// when it is next opened, so that no reader depends on the form having been
// opened once.
void daftar_seed_setup(db::Schema& s);

// The form's contents by control name: check boxes and the boxes of keys.
struct IsianSetup {
    std::map<QString, bool> centang;
    std::map<QString, QString> teks;  // only boxes whose key has a row, when read
    QString password_baru;            // empty: keep the stored password
    QString password_hapus_baru;      // the same for the password of "Hapus Jurnal"
};

IsianSetup baca_setup(db::Connection& conn);

// A box whose text is not a number; nothing was written. It names the box
// (kolom()), so the form's action runner puts the focus there.
class SetupBukanAngka : public UserError {
public:
    SetupBukanAngka(QString kontrol);
    QString kontrol;
};

// Writes every switch and every value in one transaction, after checking
// every number.
void simpan_setup(db::Connection& conn, const IsianSetup& isi);

}  // namespace core
