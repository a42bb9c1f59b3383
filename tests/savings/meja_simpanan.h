// The savings desk's test data: the sample chart and products, three desk
// codes and a few accounts of every kind, the clock on 16 March 2024 and user
// 01 logged in.
//
//   T-001 voluntary ("Tabungan Sukarela": 0.5 % a month, locked minimum 25,000,
//         ledger 02.1101), balance 200,000, base 100,000, last movement 1 March
//   T-002 voluntary, new: balance, base and date empty
//   D-001 time deposit ("Deposito 12 Bulan", 02.1102), balance 5,000,000
//   W-001 mandatory ("Simpanan Wajib", 03.1102), balance 350,000, principal part 100,000
#pragma once

#include "core/clock.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <QDateTime>

namespace test {

class MejaSimpananTest : public SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
        // The desk's codes are these three, not the sample's own.
        conn().execute("DELETE FROM jenistran");
        for (auto [kode, ket, nilai] : {std::tuple{"ST", "SETORAN TUNAI", "+"}, std::tuple{"TT", "PENARIKAN TUNAI", "-"},
                                        std::tuple{"PB", "Pindah Buku", "-"}})
            conn().execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai) "
                           "VALUES (?, ?, 'Tab/Dep', '01.1101', 'Kas', ?)",
                           {kode, ket, nilai});
        rekening("T-001", "Siti Aminah", "t", "Tabungan Sukarela", 200000, 100000, "2024-03-01");
        rekening("T-002", "Budi Santoso", "t", "Tabungan Sukarela", QVariant(), QVariant(), QVariant());
        rekening("D-001", "Dewi Lestari", "d", "Deposito 12 Bulan", 5000000, 5000000, "2024-03-16");
        rekening("W-001", "Agus Wibowo", "w", "Simpanan Wajib", 350000, 100000, "2024-03-16");
    }
    void TearDown() override {
        core::set_jam({});
        SampleTest::TearDown();
    }

    void rekening(const QString& kode, const QString& nama, const QString& jenis, const QString& produk,
                  const QVariant& tabungan, const QVariant& batas, const QVariant& tanggal,
                  const QString& status2 = "a", const QString& status5 = "n") {
        test::Penabung(conn(), kode)
            .nama(nama)
            .jenis(jenis)
            .produk(produk)
            .set("tabungan", tabungan)
            .set("batas_kredit", batas)
            .set("tanggal", tanggal)
            .set("tbunga", 0)
            .status("b")
            .status2(status2)
            .set("status5", status5)
            .simpan();
    }
    void persetujuan_aktif(double batas = 10000000) {
        core::simpan_saklar(conn(), "Password", true);
        core::simpan_setelan(conn(), "Password", batas, {});
        core::simpan_password_manager(conn(), "80426");
    }
    int rows(const char* table) { return conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    qint64 hitung(const char* kolom) {
        return conn().scalar(QString("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toLongLong();
    }
    QVariant kolom(const QString& kode, const char* nama) {
        return conn().scalar(QString("SELECT %1 FROM pemasok WHERE kode = ?").arg(nama), {kode});
    }
    // Nothing written by a refused or failed save: no card line, no journal,
    // no number drawn, the accounts and the chart as the fixture left them,
    // the lock free.
    void tidak_ada_yang_ditulis() {
        for (const char* t : {"hutang", "hjurnal", "djurnal"}) EXPECT_EQ(rows(t), 0) << t;
        EXPECT_EQ(hitung("PN"), 0);
        EXPECT_EQ(hitung("GL"), 0);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
        EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 200000);
        EXPECT_EQ(kolom("T-001", "Status").toString(), "b");
        EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 350000);
        EXPECT_EQ(kolom("D-001", "tabungan").toDouble(), 5000000);
        for (const char* akun : {"01.1101", "02.1101", "02.1102", "03.1102", "03.1101"})
            EXPECT_EQ(test::total_akun(conn(), akun), test::TotalAkun{}) << akun;
    }
};

}  // namespace test
