// The board and management `pengurus` and its form "Susunan Pengurus dan
// Pengelola": six offices, each one row found by `Jabatan`.
#pragma once

#include <QString>
#include <array>
#include <span>

namespace db {
class Connection;
}

namespace core {

// The form's nine boxes in order: name and address of 'Ketua', 'Sekertaris' and
// 'Bendahara', then the names of 'Manager', 'Jurubuku' and 'Kasir'.
// One office on the form: its row, its caption and the indexes of its boxes
// in SusunanPengurus (alamat -1: the office keeps no address here).
struct JabatanPengurus {
    const char* jabatan;
    const char* caption;
    int nama, alamat;
};
std::span<const JabatanPengurus> jabatan_pengurus();

using SusunanPengurus = std::array<QString, 9>;

// The stored names; a missing office keeps "-".
SusunanPengurus baca_pengurus(db::Connection& conn);
// Writes every office in one transaction; when an office row is missing,
// refuses with "   Penyimpanan Gagal ! " and writes nothing.
void simpan_pengurus(db::Connection& conn, const SusunanPengurus& s);

}  // namespace core
