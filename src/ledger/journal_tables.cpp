#include "ledger/journal_tables.h"

#include "db/schema.h"

namespace ledger {

using db::Type;

void daftar_tabel_jurnal(db::Schema& s) {
    // `nomor` is not unique: databases carried over may hold a number twice.
    s.add({QStringLiteral("hjurnal"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"no_ref", Type::Text},
            {"keterangan", Type::Text},
            {"jumlah", Type::Real, "0"},
            {"kode", Type::Key},
            {"status", Type::Key}},
           {{"hjurnal_nomor", {"nomor"}}, {"hjurnal_tanggal", {"tanggal"}}}});
    // `saldo` stays empty on a line whose account is in none of the nine groups.
    s.add({QStringLiteral("djurnal"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"perkiraan", Type::Key},
            {"deskripsi", Type::Text},
            {"debet", Type::Real, "0"},
            {"kredit", Type::Real, "0"},
            {"saldo", Type::Real},
            {"valid", Type::Text, "'Belum'"}},
           {{"djurnal_nomor", {"nomor"}}, {"djurnal_perkiraan_tanggal", {"perkiraan", "tanggal"}}}});
}

}  // namespace ledger
