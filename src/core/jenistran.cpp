#include "core/jenistran.h"

#include "db/connection.h"
#include "db/schema.h"

namespace core {

using db::Type;

void daftar_tabel_jenistran(db::Schema& s) {
    // Desks find a code by its description, so both the code and the
    // description are unique, without regard to letter case.
    s.add({QStringLiteral("jenistran"),
           {{"kode", Type::Key},
            {"keterangan", Type::Key},
            {"perkiraan", Type::Key},
            {"deskripsi", Type::Text},
            {"Nilai", Type::Text},
            {"jenis", Type::Key},
            {"tipe", Type::Key},
            {"angsuran", Type::Key},
            {"shu", Type::Key}},
           {{"jenistran_kode", {"kode"}, true},
            {"jenistran_keterangan", {"keterangan"}, true},
            {"jenistran_tipe", {"tipe"}, false}}});
}

bool ada_kode_sandi(db::Connection& conn, const QString& tipe) {
    return conn.scalar(QStringLiteral("SELECT 1 FROM jenistran WHERE tipe = ? LIMIT 1"), {tipe}).isValid();
}

}  // namespace core
