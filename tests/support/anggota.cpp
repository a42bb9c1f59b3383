/*
 * Writes member rows and the loan and savings rows that belong to a member. Constructing an
 * Anggota just sets columns, while the account functions also end with simpan(), so one call of
 * theirs is enough.
 */
#include "support/anggota.h"

#include "db/connection.h"

namespace test {

Anggota::Anggota(db::Connection& conn, const QString& NoAng) : BarisTabel(conn, QStringLiteral("anggota")) {
    const std::pair<const char*, QVariant> awal[] = {
        {"NoAng", NoAng},  {"nama", QStringLiteral("Anggota ") + NoAng},
        {"tgl_registrasi", "2023-01-09"}, {"sektor", "GURU"},
        {"link", "SD NEGERI 1"}, {"pekerjaan", "PNS"},
        {"NoID", "-"},     {"alamat", "-"}, {"kota", "-"}, {"propinsi", "-"}, {"kodepos", "-"}, {"telp", "-"},
        {"Status", "b"},   {"status2", "a"}};
    for (const auto& [k, v] : awal) set(QString::fromLatin1(k), v);
}

namespace {

// The member columns an account copies, as an old entry left them.
template <class B>
B& lama(B& b, std::initializer_list<const char*> kolom) {
    // A column that still reads 'lama' after the code under test has run was not refreshed from
    // the member.
    for (const char* k : kolom) b.set(QString::fromLatin1(k), QStringLiteral("lama"));
    return b;
}

}  // namespace

void pinjaman(db::Connection& conn, const QString& kode, const QString& NoAng, const QString& tgl_registrasi,
              double batas_kredit, const QString& status3, const QString& status2) {
    Pinjaman p(conn, kode);
    lama(p, {"nama", "kodepos", "propinsi", "kontak", "deskripsi", "alamat", "telepon"});
    // A loan row holds its member's number in `kota`, which is why that column is missing from the
    // 'lama' list above.
    p.kota(NoAng).set("tgl_registrasi", tgl_registrasi).set("batas_kredit", batas_kredit).set("status3", status3);
    p.status("b").status2(status2).simpan();
}

void simpanan(db::Connection& conn, const QString& kode, const QString& NoAng, const QString& status2) {
    Penabung p(conn, kode);
    // Here the member's number goes to `fax`, and `kota` is an ordinary copied column.
    lama(p, {"nama", "keterangan", "alamat", "kota", "propinsi", "kodepos", "deskripsi", "telepon"});
    p.fax(NoAng).jenis("t").status("b").status2(status2).simpan();
}

}  // namespace test
