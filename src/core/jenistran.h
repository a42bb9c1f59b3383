// The transaction codes ("Kode Sandi") of the savings and loan desks: table
// `jenistran`. The code list and entry form come with the desks.
#pragma once

#include <QString>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

inline constexpr const char* kTipePinjaman = "Pinjaman";
inline constexpr const char* kTipeSimpanan = "Tab/Dep";

void daftar_tabel_jenistran(db::Schema& schema);

// Whether at least one code of the desk type `tipe` ('Pinjaman' or 'Tab/Dep') exists.
bool ada_kode_sandi(db::Connection& conn, const QString& tipe);

}  // namespace core
