#include "support/anggota.h"

#include "db/connection.h"

#include <QStringList>

namespace test {

Anggota::Anggota(db::Connection& conn, const QString& NoAng) : conn_(conn) {
    kolom_ = {{"NoAng", NoAng},     {"nama", QStringLiteral("Anggota ") + NoAng},
              {"tgl_registrasi", "2023-01-09"}, {"sektor", "GURU"},
              {"link", "SD NEGERI 1"},          {"pekerjaan", "PNS"},
              {"NoID", "-"},        {"alamat", "-"}, {"kota", "-"}, {"propinsi", "-"}, {"kodepos", "-"}, {"telp", "-"},
              {"Status", "b"},      {"status2", "a"}};
}

Anggota& Anggota::set(const QString& kolom, const QVariant& v) {
    kolom_[kolom] = v;
    return *this;
}

void Anggota::simpan() {
    QStringList nama, tanda;
    QVariantList nilai;
    for (const auto& [k, v] : kolom_) {
        nama << k;
        tanda << QStringLiteral("?");
        nilai << v;
    }
    conn_.execute(QStringLiteral("INSERT INTO anggota (%1) VALUES (%2)").arg(nama.join(','), tanda.join(',')), nilai);
}

void pinjaman(db::Connection& conn, const QString& kode, const QString& NoAng, const QString& tgl_registrasi,
              double batas_kredit, const QString& status3, const QString& status2) {
    conn.execute(QStringLiteral("INSERT INTO pelanggan (kode, nama, kota, kodepos, propinsi, kontak, deskripsi, alamat, "
                                "telepon, tgl_registrasi, batas_kredit, status3, Status, status2) "
                                "VALUES (?, 'lama', ?, 'lama', 'lama', 'lama', 'lama', 'lama', 'lama', ?, ?, ?, 'b', ?)"),
                 {kode, NoAng, tgl_registrasi, batas_kredit, status3, status2});
}

void simpanan(db::Connection& conn, const QString& kode, const QString& NoAng, const QString& status2) {
    conn.execute(QStringLiteral("INSERT INTO pemasok (kode, nama, fax, keterangan, alamat, kota, propinsi, kodepos, "
                                "deskripsi, telepon, jenis, Status, status2) "
                                "VALUES (?, 'lama', ?, 'lama', 'lama', 'lama', 'lama', 'lama', 'lama', 'lama', 't', 'b', ?)"),
                 {kode, NoAng, status2});
}

}  // namespace test
