// Members and their accounts in one line each, written straight to the tables:
//
//   test::Anggota(conn(), "A-01").nama("Siti").sektor("GURU").simpan();
//   test::pinjaman(conn(), "P-01", "A-01", "2024-01-05", 5000000, "01.Lancar");
//   test::simpanan(conn(), "S-01", "A-01");
#pragma once

#include "support/rekening.h"

#include <QString>
#include <QVariant>

namespace test {

// A member with every column a member entry fills (`status2` 'a').
class Anggota : public BarisTabel<Anggota> {
public:
    Anggota(db::Connection& conn, const QString& NoAng);
    Anggota& nama(const QString& v) { return set("nama", v); }
    Anggota& sektor(const QString& v) { return set("sektor", v); }
    Anggota& link(const QString& v) { return set("link", v); }
    Anggota& pekerjaan(const QString& v) { return set("pekerjaan", v); }
    Anggota& status2(const QString& v) { return set("status2", v); }
};

// A loan account of member `NoAng`.
void pinjaman(db::Connection& conn, const QString& kode, const QString& NoAng, const QString& tgl_registrasi,
              double batas_kredit, const QString& status3, const QString& status2 = QStringLiteral("a"));
// A savings account of member `NoAng`.
void simpanan(db::Connection& conn, const QString& kode, const QString& NoAng,
              const QString& status2 = QStringLiteral("a"));

}  // namespace test
