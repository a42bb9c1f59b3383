// The account officers and loan guarantors ("Avalis / Penanggung Jawab"):
// table `salesman`. Loan and savings accounts copy an officer's code and name
// as plain text when they are entered; nothing ties them to the row later.
// The code "TOKO" marks loans that finance goods.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace members {

// What a pick hands over.
struct DataSales {
    QString kode, nama;
};

// One officer as the entry form writes it.
struct IsiSales {
    QString kodes, namas, alamats, telepons, faxs;
};

// One line of the register: code, name, address.
struct BarisSales {
    QString kodes, namas, alamats;
};

// Every officer, by code.
std::vector<BarisSales> daftar_sales(db::Connection& conn);
// The officer with this code (whatever the letter case), or nothing.
std::optional<DataSales> baca_sales(db::Connection& conn, const QString& kode);

// The warning of the entry form when the code typed is already used.
QString pesan_kode_sales_terpakai();

// Adds the officer as typed (blanks kept) and marks the set-up step
// 'salesman' done, in one transaction. An empty code, a code already used or
// any failure of the store: "Masih ada data yang belum diisi!" (a UserError),
// nothing written.
void simpan_sales(db::Connection& conn, const IsiSales& s);

// Deletes the officer with this code; false when there is none. Accounts that
// carry its code or name keep them.
bool hapus_sales(db::Connection& conn, const QString& kode);

}  // namespace members
