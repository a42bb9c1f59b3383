#include "shu/tables.h"

#include "db/schema.h"

namespace shu {

void daftar_tabel_shu(db::Schema& s) {
    using db::Type;
    // What each member was paid by the deposits of a division: the members'
    // own columns are cleared by the deposit and filled again by "Update
    // Data", so without this nothing tells a share already paid from one
    // still owed. A division is named by the range of its loan division
    // (`periode`, "awal/akhir" as ISO days; empty before any).
    s.add({QStringLiteral("shusetor"),
           {{"periode", Type::Key},
            {"NoAng", Type::Key},
            {"shupin", Type::Real, "0"},
            {"shusim", Type::Real, "0"},
            {"tanggal", Type::Text},
            {"nomor_jurnal", Type::Key}},
           {{"shusetor_periode", {"periode", "NoAng"}, false}}});
}

}  // namespace shu
