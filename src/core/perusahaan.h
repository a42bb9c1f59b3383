// The cooperative's identity row `perusahaan` and its form "Data Perusahaan".
#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace core {

struct DataPerusahaan {
    QString kode, nama, alamat, telepon, fax, email;  // email holds the "Badan Hukum"
};

// The first row, or nothing when the table is empty.
std::optional<DataPerusahaan> baca_perusahaan(db::Connection& conn);

// The first row's name for the main window's title: nothing when the table is
// empty or the name is NULL, so the window keeps its design caption then.
std::optional<QString> nama_perusahaan(db::Connection& conn);

// Saves the row with `d.kode` and marks the set-up step 'perusahaan' done, in
// one transaction. Refuses with "Data harus dilengkapi !" when the code, name,
// address, telephone or fax is empty, or when no row has the code.
void simpan_perusahaan(db::Connection& conn, const DataPerusahaan& d);

}  // namespace core
