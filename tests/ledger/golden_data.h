// The data the golden pages of every registered report are printed from:
// the sample database with a few journals, vouchers, card lines, loans and
// accounts added, each for the reports that list them.
#pragma once

#include "db/connection.h"
#include "support/fixture.h"

#include <tuple>
#include <vector>

namespace test {

// Journal GL0324010001: three lines, 1,500,000.50 on each side.
inline void tulis_jurnal(db::Connection& c) {
    c.execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, status) "
              "VALUES ('GL0324010001', '2024-03-15', 'JV-7', 'Bayar listrik dan air', 1500000.5, 'e')");
    const struct {
        const char *akun, *nama;
        double d, k;
    } lines[] = {{"06.101", "Biaya Listrik", 1000000, 0}, {"06.102", "Biaya Air", 500000.5, 0}, {"01.101", "Kas", 0, 1500000.5}};
    for (const auto& l : lines)
        c.execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                  "VALUES ('GL0324010001', '2024-03-15', ?, ?, ?, ?)",
                  {l.akun, l.nama, l.d, l.k});
}

// February 2024 on the sample chart, for the month's statements: cash in from
// principal savings and fees, out to a loan and stationery, and a transfer
// from the result account to last year's.
inline void tulis_jurnal_februari(db::Connection& c) {
    const struct {
        const char *nomor, *tanggal, *debet, *kredit;
        double nilai;
    } jurnal[] = {{"GL0224010001", "2024-02-05", "01.1101", "03.1101", 10000000},
                  {"GL0224010002", "2024-02-10", "01.1201", "01.1101", 4000000},
                  {"GL0224010003", "2024-02-20", "01.1101", "04.1201", 250000.5},
                  {"GL0224010004", "2024-02-25", "06.1201", "01.1101", 75000},
                  {"GL0224010005", "2024-02-28", "03.1302", "03.1301", 1000}};
    for (const auto& j : jurnal)
        for (const auto& [akun, d, k] : {std::tuple{j.debet, j.nilai, 0.0}, std::tuple{j.kredit, 0.0, j.nilai}})
            c.execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) VALUES (?, ?, ?, '-', ?, ?)",
                      {j.nomor, j.tanggal, akun, d, k});
}

// The data every registered report is printed over with its sample
// parameters: the sample database, the journals above, one small set of
// vouchers, card lines, loans and accounts.
class DataGolden : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01", "KASIR1");
        tulis_jurnal(conn());
        tulis_jurnal_februari(conn());
        // What the user's last self-checks found: a journal and two cards.
        conn().execute("INSERT INTO jurnalsalah (user_id, nomor, tanggal, no_ref, keterangan, selisih) "
                       "VALUES ('01', 'GL0324010009', '2024-03-15', 'JV-9', 'Setoran tidak lengkap', -1500.5)");
        conn().execute("INSERT INTO temp_report (user_id, T1, T2, n1, n2, n3) VALUES "
                       "('01', '01.0001', 'Siti Aminah', 1249999.5, 1500000, 250000.5), "
                       "('01', '01.0002', 'Budi Santoso', 0, 250, -250)");
        voucher("hkasbank", "KM03240100001", "REF-2024-000", 1500000, 0,
                {{"04.1201", "Pendapatan Administrasi Pinjaman", 1000000},
                 {"04.1202", "Pendapatan Provisi Pinjaman", 500000}});
        voucher("hkasbank", "KK03240100001", "REF-2024-000", 0, 12600.5,
                {{"06.1201", "Biaya Alat Tulis dan Cetakan", 10000},
                 {"06.1201", "Biaya Alat Tulis dan Cetakan", 2500.5},
                 {"04.1201", "Pendapatan Administrasi Pinjaman", 100}});
        voucher("hbank", "BK03240100001", "-", 0, 15, {{"06.1201", "Biaya Alat Tulis dan Cetakan", 15}});
        voucher("hbank", "BM03240100001", "TRF-88", 250000, 0, {{"02.1101", "Simpanan Sukarela", 250000}});
        // Two savings card lines of a sample account, the second one reversed.
        conn().execute("INSERT INTO hutang (id, nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                       "kredit, sisa, Status) VALUES (1, 'PN03240100001', '2024-03-14', '01.0001', 'Siti Aminah', "
                       "'BKT-77', 'SETORAN TUNAI', 0, 1500000, 1500000, 'b'), (2, 'PN03240100002', '2024-03-15', "
                       "'01.0001', 'Siti Aminah', '-', 'PENARIKAN TUNAI', 250000.5, 0, 1249999.5, 'h')");
        // A voluntary account with a balance and no line, for the activity list.
        conn().execute("UPDATE pemasok SET tabungan = 80000.255 WHERE kode = '01.0003'");
        // Two loan card lines of a sample loan, the second one reversed.
        conn().execute("INSERT INTO piutang (id, nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, ke, debet, "
                       "kredit, sisa, Status) VALUES (1, 'RN03240100001', '2024-01-05', '01.0001', 'Siti Aminah', "
                       "'REALISASI PINJAMAN', 0, 5000000, 0, 5000000, 'b'), (2, 'RN03240100002', '2024-02-05', "
                       "'01.0001', 'Siti Aminah', 'ANGSURAN', 1, 0, 491666.5, 4508333.5, 'h')");
        // Two loans in arrears, of no sample member, for the collectibility list.
        conn().execute("INSERT INTO pelanggan (kode, nama, kota, tgl_registrasi, tanggal, batas_kredit, pinjaman, "
                       "totalbunga, ke, periode, status2, status3, kontak) VALUES "
                       "('09.0002', 'Rina O''Brien', 'X-0009', '2023-11-20', '2024-01-20', 3000000, 2250000.5, "
                       "50000.25, 3, 'b', 'a', '02.Kurang Lancar', NULL), "
                       "('09.0001', 'Joko Susilo', 'X-0009', '2023-10-02', '2023-12-02', 2000000, 1500000, 0, 2, "
                       "'b', 'a', '02.Kurang Lancar', 'PASAR')");
        // For the register lists: a passive saver, a member's mandatory and
        // principal shares, a closed loan, a flat loan in interest arrears
        // with its surplus share, and collateral held and handed back.
        conn().execute("INSERT INTO pemasok (kode, nama, jenis, status2, produk, tabungan, batas_kredit, fax) VALUES "
                       "('08.0001', 'Dewi Lestari', 't', 'pa', 'SIMPEDA', 125000.5, 0, 'X-0008'), "
                       "('08.0002', 'Dewi Lestari', 'w', 'a', 'WAJIB', 350000, 100000, 'X-0008')");
        conn().execute("INSERT INTO pelanggan (kode, nama, kota, tgl_registrasi, batas_kredit, bunga, pinjaman, "
                       "totalbunga, ke, keterangan, status2, shu, fax, email) VALUES "
                       "('08.0003', 'Dewi Lestari', 'X-0008', '2023-05-10', 4000000, 1.5, 1200000, 180000, 9, 'f', "
                       "'a', 75250, 'BPKB Motor', 'B 1234 XY / Dewi Lestari'), "
                       "('08.0004', 'Dewi Lestari', 'X-0008', '2022-01-10', 1000000, 1.5, 0, 0, 12, 'f', 'ta', 0, "
                       "'Sertifikat', 'SHM 77 / Dewi Lestari')");
        // For the balance lists: a person in charge, a deposit's balance, an officer.
        conn().execute("UPDATE pemasok SET kontak = 'Budi' WHERE kode = '08.0001'");
        conn().execute("UPDATE pemasok SET tabungan = 12000000, batas_kredit = 12000000, waktu = 12 "
                       "WHERE kode = '02.0002'");
        conn().execute("UPDATE pelanggan SET nama_sales = 'Budi' WHERE kode = '08.0003'");
        conn().execute("INSERT INTO jaminan (kode_pinjaman, s_barang, s_keterangan) VALUES "
                       "('08.0003', 'BELUM DIAMBIL', NULL), ('08.0004', 'TELAH DIAMBIL', 'Diambil sendiri')");
    }

    struct Baris {
        const char *akun, *nama;
        double nilai;
    };
    // A voucher header and its lines; money in carries its lines on the credit side.
    void voucher(const QString& tabel, const QString& nomor, const QString& ref, double debet, double kredit,
                 const std::vector<Baris>& baris) {
        const bool masuk = debet > 0;
        conn().execute(QStringLiteral("INSERT INTO %1 (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe) "
                                      "VALUES (?, '2024-03-14', ?, 'Setoran administrasi', ?, ?, ?)")
                           .arg(tabel),
                       {nomor, ref, debet, kredit, masuk ? "i" : "o"});
        if (tabel == "hbank")
            conn().execute("UPDATE hbank SET kode_bank = 'BRI01', nama_bank = 'Bank BRI Cabang Kota', "
                           "perkiraan = '01.1111', deskripsi = 'Bank BRI' WHERE nomor = ?",
                           {nomor});
        for (const Baris& b : baris)
            conn().execute("INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                           "VALUES (?, '2024-03-14', ?, ?, ?, ?)",
                           {nomor, b.akun, b.nama, masuk ? 0.0 : b.nilai, masuk ? b.nilai : 0.0});
    }
};

}  // namespace test
