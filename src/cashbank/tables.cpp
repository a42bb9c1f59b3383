#include "cashbank/tables.h"

#include "db/connection.h"
#include "db/schema.h"
#include "ledger/rujukan.h"

namespace cashbank {

void daftar_tabel_kasbank(db::Schema& s) {
    using db::Type;
    // Codes are unique by the entry form's check only: old databases may hold one twice.
    s.add({QStringLiteral("bank"),
           {{"kode", Type::Key},
            {"nama", Type::Text},
            {"no_rek", Type::Text},
            {"penabung", Type::Text},
            {"perkiraan", Type::Key},
            {"deskripsi", Type::Text},
            {"alamat", Type::Text},
            {"telepon", Type::Text},
            {"fax", Type::Text}},
           {{"bank_kode", {"kode"}}, {"bank_perkiraan", {"perkiraan"}}}});

    // The amount column a voucher does not carry reads 0: the voucher list and
    // its reversal add and negate both.
    const std::vector<db::Column> header = {{"nomor", Type::Key},       {"tanggal", Type::Text},
                                            {"no_ref", Type::Text},     {"keterangan", Type::Text},
                                            {"debet", Type::Real, "0"}, {"kredit", Type::Real, "0"},
                                            {"tipe", Type::Key},        {"perkiraan", Type::Key},
                                            {"deskripsi", Type::Text},  {"nomor_jurnal", Type::Key}};
    // A voucher is its number on its day (the counter runs from 00001 again
    // after 99999): its header and its lines are found by both.
    s.add({QStringLiteral("hkasbank"), header,
           {{"hkasbank_nomor_tanggal", {"nomor", "tanggal"}}, {"hkasbank_tanggal", {"tanggal"}}}});
    std::vector<db::Column> bank_header = header;
    bank_header.insert(bank_header.begin() + 4,
                       std::initializer_list<db::Column>{{"kode_bank", Type::Key}, {"nama_bank", Type::Text}});
    s.add({QStringLiteral("hbank"), bank_header,
           {{"hbank_nomor_tanggal", {"nomor", "tanggal"}}, {"hbank_tanggal", {"tanggal"}}}});
    s.add({QStringLiteral("dkasbank"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"perkiraan", Type::Key},
            {"deskripsi", Type::Text},
            {"kredit", Type::Real, "0"},
            {"debet", Type::Real, "0"}},
           {{"dkasbank_nomor_tanggal", {"nomor", "tanggal"}}, {"dkasbank_tanggal", {"tanggal"}}}});
    // The indexes by number alone are the start of those by number and day.
    s.upgrade(532, [](db::Connection& conn) {
        for (const char* indeks : {"hkasbank_nomor", "hbank_nomor", "dkasbank_nomor"})
            conn.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(indeks)));
    });

    // A bank's ledger account carries the bank vouchers; deleting it would
    // leave the bank posting to nothing.
    ledger::daftar_rujukan_akun({QStringLiteral("bank"), QStringLiteral("perkiraan"),
                                 QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai oleh data bank")});
}

}  // namespace cashbank
