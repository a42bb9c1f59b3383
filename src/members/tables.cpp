#include "members/tables.h"

#include "db/schema.h"

namespace members {

void daftar_tabel_anggota(db::Schema& s) {
    using db::Type;
    // Dates are ISO text; amounts REAL. The summary and SHU columns are a
    // snapshot that only the recompute and the SHU run rewrite, so they carry
    // no default: a member added by hand gets its zeros from the save, and
    // `simpLain`, `shusim` and `totalangsur` stay empty until a run fills them.
    std::vector<db::Column> kolom = {{"NoAng", Type::Key},
                                     {"nama", Type::Text},
                                     {"tgl_registrasi", Type::Text},
                                     {"sektor", Type::Key},
                                     {"link", Type::Key},
                                     {"pekerjaan", Type::Key},
                                     {"NoID", Type::Text},
                                     {"alamat", Type::Text},
                                     {"kota", Type::Text},
                                     {"propinsi", Type::Text},
                                     {"kodepos", Type::Text},
                                     {"telp", Type::Text},
                                     {"tempatlahir", Type::Text},
                                     {"tanggallahir", Type::Text},
                                     {"sex", Type::Key},
                                     {"BatasKredit", Type::Real},
                                     {"potlain", Type::Real},
                                     {"potlain2", Type::Real},
                                     {"potlain3", Type::Real},
                                     {"Status", Type::Key},
                                     {"status2", Type::Key}};
    for (int i = 1; i <= 4; ++i) {
        kolom.push_back({QStringLiteral("tglpin%1").arg(i), Type::Text});
        kolom.push_back({QStringLiteral("nilaipin%1").arg(i), Type::Real});
        kolom.push_back({QStringLiteral("statuspin%1").arg(i), Type::Text});
    }
    for (const char* n : {"Simpanan", "simWajib", "SimPokok", "totsimp", "pinjaman", "PinjBarang", "totpin", "setwajib",
                          "angspinj", "angsbrg", "simpLain", "kewajiban", "shupin", "shusim", "totalangsur"})
        kolom.push_back({QString::fromLatin1(n), Type::Real});

    // The number is the key every account refers to: unique whatever the
    // letter case, also when two workstations add it at once. Lists, combos
    // and bills select active members, all or by sector, in number order (so
    // a list's first rows come without sorting the register), and the combos
    // the distinct values of the other two columns.
    s.add({QStringLiteral("anggota"),
           std::move(kolom),
           {{"anggota_NoAng", {"NoAng"}, true},
            {"anggota_status2", {"status2", "NoAng"}, false},
            {"anggota_sektor", {"status2", "sektor", "NoAng"}, false},
            {"anggota_link", {"status2", "link"}, false},
            {"anggota_pekerjaan", {"status2", "pekerjaan"}, false}}});
}

void daftar_tabel_salesman(db::Schema& s) {
    using db::Type;
    // Loans and savings accounts copy an officer's code and name as text, so
    // nothing refers to the row; the code is the key, unique whatever the
    // letter case, and the register lists by it.
    s.add({QStringLiteral("salesman"),
           {{"kodes", Type::Key}, {"namas", Type::Text}, {"alamats", Type::Text}, {"telepons", Type::Text},
            {"faxs", Type::Text}},
           {{"salesman_kodes", {"kodes"}, true}}});
}

}  // namespace members
