// The loan desk's test data: a small chart with the linking accounts of loans
// ('bkj', 'umj', 'bg'), five codes of type 'Pinjaman', a loan product that
// passes 20 % of its interest to savings, a voluntary savings account S-01
// (balance 50,000, base 10,000), the clock on 16 March 2024 and user 01
// logged in. Loans are added per test with pinjaman().
//
//   REALISASI  '+' on cash 01.1101           ANGSURAN   '-' on cash, instalment +1
//   KOREKSI KE '-' on cash, instalment -1    JASA       '+' on income 04.1101
//   BALIK JASA '-' on income 04.1101
#pragma once

#include "core/clock.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "loans/split_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/meja.h"
#include "support/rekening.h"

#include <QDateTime>
#include <QVariantMap>

namespace test {

class MejaPinjamanTest : public MejaTest {
protected:
    void SetUp() override {
        MejaTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
        Bagan(conn())
            .kosong()
            .detail("01.1101", "AKTIVA", 0, "Kas")
            .detail("01.1201", "AKTIVA", 0, "Piutang Pinjaman Anggota")
            .detail("01.1202", "AKTIVA", 0, "Piutang Pinjaman Khusus")
            .detail("01.1206", "AKTIVA", 0, "Piutang Rekening Koran")
            .detail("01.1301", "AKTIVA", 0, "Piutang Bunga Pinjaman")
            .detail("02.1101", "HUTANG", 0, "Simpanan Sukarela")
            .detail("04.1101", "PENDAPATAN", 0, "Pendapatan Jasa Pinjaman")
            .detail("03.900", "MODAL", 0, "Laba Tahun Berjalan")
            .laba("03.900");
        for (auto [kode, akun, nama] : {std::tuple{"bkj", "01.1201", "Piutang Pinjaman Anggota"},
                                        std::tuple{"umj", "01.1206", "Piutang Rekening Koran"},
                                        std::tuple{"bg", "01.1301", "Piutang Bunga Pinjaman"}})
            conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES (?, ?, ?)", {kode, akun, nama});
        conn().execute("DELETE FROM jenistran");
        for (auto [kode, ket, akun, nama, nilai, ang] :
             {std::tuple{"RL", "REALISASI", "01.1101", "Kas", "+", "t"},
              std::tuple{"AN", "ANGSURAN", "01.1101", "Kas", "-", "p"}, std::tuple{"KK", "KOREKSI KE", "01.1101", "Kas", "-", "m"},
              std::tuple{"JS", "JASA", "04.1101", "Pendapatan Jasa Pinjaman", "+", "t"},
              std::tuple{"BJ", "BALIK JASA", "04.1101", "Pendapatan Jasa Pinjaman", "-", "t"}})
            conn().execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai, angsuran) "
                           "VALUES (?, ?, 'Pinjaman', ?, ?, ?, ?)",
                           {kode, ket, akun, nama, nilai, ang});
        conn().execute("DELETE FROM produk");
        conn().execute("DELETE FROM pelanggan");
        Produk(conn(), "PU", "Pinjaman Umum").jenis("FLAT").bunga(20).link("").simpan();
        Produk(conn(), "PK", "Pinjaman Khusus").jenis("FLAT").bunga(0).link("01.1202").simpan();
        Produk(conn(), "TS", "Tabungan Sukarela").jenis("Tabungan").bunga(0).link("02.1101").simpan();
        Penabung(conn(), "S-01")
            .nama("Siti Aminah")
            .jenis("t")
            .produk("Tabungan Sukarela")
            .status2("a")
            .tabungan(50000)
            .batas_kredit(10000)
            .simpan();
        core::simpan_saklar(conn(), "split", false);
        core::simpan_saklar(conn(), "slip", false);
    }
    void TearDown() override {
        core::set_jam({});
        MejaTest::TearDown();
    }

    // A flat loan of 5,000 at 2 % for 12 months of product "Pinjaman Umum"
    // (receivable 'bkj', share 20 %, savings S-01), already transacted, last
    // moved on 1 March; `lain` overrides any column.
    void pinjaman(const QString& kode, const QVariantMap& lain = {}) {
        Pinjaman(conn(), kode)
            .nama("Budi Santoso")
            .status("p")
            .status2("a")
            .perkiraan("Pinjaman Umum")
            .set({{"keterangan", "f"},
                  {"batas_kredit", 5000},
                  {"bunga", 2},
                  {"waktu", 12},
                  {"pinjaman", 5000},
                  {"totalbunga", 0},
                  {"tbunga", 0},
                  {"ke", 3},
                  {"bungapenuh", 1200},
                  {"bungaterbayar", 0},
                  {"tanggal", "2024-03-01"},
                  {"tgl_registrasi", "2024-01-15"},
                  {"kodes", "S-01"}})
            .set(lain)
            .simpan();
    }
    // One transaction as the desk saves it on `hari`, every question answered Yes.
    loans::HasilSimpanPinjaman simpan_meja(const QString& kode, const QString& sandi, double pokok, double bunga,
                                           const QDate& hari) {
        loans::TransaksiPinjaman t;
        t.kode = kode;
        t.sandi = sandi;
        t.tanggal = hari;
        t.jatuh_tempo = hari.addMonths(1);
        t.no_ref = "BKT-01";
        t.pokok = pokok;
        t.bunga = bunga;
        t.jumlah = pokok + bunga;
        t.split = loans::muat_split(conn(), kode);
        auto h = loans::simpan_transaksi_pinjaman(conn(), t, {}, {[] { return true; }, [] { return true; }});
        EXPECT_TRUE(h.disimpan);
        return h;
    }
    QVariant kolom(const QString& kode, const char* nama) {
        return conn().scalar(QString("SELECT %1 FROM pelanggan WHERE kode = ?").arg(nama), {kode});
    }
};

}  // namespace test
