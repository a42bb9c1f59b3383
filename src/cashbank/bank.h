// The bank register: the cooperative's own bank accounts (`bank`), each with
// the ledger account that carries it; reading, finding, adding, changing and
// deleting them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace cashbank {

struct DataBank {
    QString kode, nama, no_rek, penabung, perkiraan, deskripsi, alamat, telepon, fax;
};

// Every bank in stored order.
std::vector<DataBank> daftar_bank(db::Connection& conn);
// Banks whose code (or name) holds `teks`, found literally.
std::vector<DataBank> cari_bank(db::Connection& conn, const QString& teks, bool berdasarkan_nama);
std::optional<DataBank> baca_bank(db::Connection& conn, const QString& kode);
// Adds a bank; a code already used is refused with the entry form's message.
void tambah_bank(db::Connection& conn, const DataBank& b);
// Overwrites the bank whose code is b.kode without surrounding blanks;
// "Proses update data tidak berhasil!" when there is none.
void ubah_bank(db::Connection& conn, const DataBank& b);
void hapus_bank(db::Connection& conn, const QString& kode);

// The duplicate-code refusal of the entry form.
QString pesan_kode_terpakai();

}  // namespace cashbank
