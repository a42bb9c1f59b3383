// The floor of the interest runs (monthly and revolving): inside the caller's
// transaction, a card line per loan, the share into a savings account with its
// savings line, and the one journal of the run, through the bare C API.
#pragma once

#include "core/setelan.h"
#include "floor.h"
#include "run_floor.h"

#include <cmath>
#include <optional>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace bare {

// What both runs post against: the chart, the linking accounts, a savings
// product on 02.110, the counters at 0, the split on and SHU at 5 %; and two
// loan products of `jenis`, `nama_bagi` sharing `persen` into savings and
// `nama_tanpa` none.
inline void bagan_jasa(db::Connection& conn, const QString& jenis, const QString& nama_bagi, double persen,
                       const QString& nama_tanpa) {
    for (const char* sql :
         {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.130', 'Piutang Jasa', 'AKTIVA', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.110', 'Tabungan', 'HUTANG', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('04.100', 'Pendapatan Jasa', 'PENDAPATAN', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.900', 'Laba Berjalan', 'MODAL', 'D')",
          "DELETE FROM penghubung WHERE kode IN ('bg', 'rl')",
          "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bg', '01.130', 'Piutang Jasa')",
          "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'Laba Berjalan')",
          "INSERT INTO produk (kode, nama, jenis, bunga, link) VALUES ('T1', 'Tab A', 'Tabungan', 1, '02.110')",
          "UPDATE hitung SET GL = 0, RN = 0, PN = 0 WHERE user_id = '01'"})
        conn.execute(QString::fromLatin1(sql));
    conn.execute(QStringLiteral("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('L1', ?, ?, ?)"),
                 {nama_bagi, jenis, persen});
    conn.execute(QStringLiteral("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('L2', ?, ?, 0)"),
                 {nama_tanpa, jenis});
    core::simpan_saklar(conn, QStringLiteral("split"), true);
    core::simpan_setelan(conn, QStringLiteral("shu"), 5, {});
}

// What an interest run leaves: the loans', their card lines', the savings
// lines' and the accounts' sums.
inline QString jejak_jasa(const QString& kerja) {
    auto conn = db::open(kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(sisa) FROM piutang").toString() + " " +
           conn->scalar("SELECT count(*) || ' ' || total(kredit) || ' ' || total(sisa) FROM hutang").toString() + " " +
           conn->scalar("SELECT total(pinjaman) || ' ' || total(totalbunga) || ' ' || total(shu) || ' ' || total(tbunga) "
                        "FROM pelanggan").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || total(batas_kredit) FROM pemasok").toString();
}

class LantaiJasa {
public:
    // `tanggal` the posting date, `kartu` the card line's text; the loan
    // update is the caller's.
    LantaiJasa(sqlite3* h, const char* tanggal, const char* kartu) : h_(h), tanggal_(tanggal) {
        const std::string t = std::string("'") + tanggal + "'";
        kartu_.emplace(h, ("INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, "
                           "tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) VALUES (?, ?, '-', ?, ?, "
                           "0, ?, " + t + ", 'b', '" + kartu + "', 'b', 0, ?, ?, 'GL0324010001')").c_str());
        tabungan_.emplace(h, ("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                              "kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, " + t + ", ?, 'Penabung', '-', "
                              "'SPLIT PENDAPATAN', 0, ?, ?, 'b', 'b', 'SPLIT', 'GL0324010001')").c_str());
        akun_.emplace(h, ("UPDATE pemasok SET Status = 'a', tabungan = ?, batas_kredit = ?, tanggal = " + t +
                          ", tbunga = 0 WHERE kode = ?").c_str());
        Statement q(h, "SELECT kode, tabungan, batas_kredit FROM pemasok");
        while (q.row()) rekening_.emplace(q.string(0), Rekening{q.number(1), q.number(2)});
    }

    void kartu(const std::string& kode, const std::string& nama, double jasa, double sisa, long long ke) {
        std::snprintf(nomor_, sizeof nomor_, "RN032401%05d", ++rn_ % 99999);
        kartu_->text(1, nomor_).text(2, kode.c_str()).text(3, nama.c_str()).real(4, jasa).real(5, sisa);
        kartu_->real(6, jasa).real(7, double(ke)).run();
        total_ += std::llround(jasa * 100);
    }

    void bagi(const std::string& kodes, double bagian) {
        Rekening& r = rekening_.at(kodes);
        r.tabungan += bagian;
        r.batas += bagian;
        akun_->real(1, r.tabungan).real(2, r.batas).text(3, kodes.c_str()).run();
        std::snprintf(nomor_, sizeof nomor_, "PN032401%05d", ++pn_ % 99999);
        tabungan_->text(1, nomor_).text(2, kodes.c_str()).real(3, bagian).real(4, r.tabungan).run();
        split_ += std::llround(bagian * 100);
    }

    // The three-line journal, its accounts and the counter.
    void jurnal(const char* no_ref, const char* keterangan) {
        Buku buku(h_);
        buku.header("GL0324010001", tanggal_, no_ref, keterangan, double(total_) / 100, "pt", nullptr);
        buku.line("GL0324010001", tanggal_, "01.130", "Piutang Jasa", double(total_) / 100, 0);
        buku.line("GL0324010001", tanggal_, "04.100", "Pendapatan Jasa", 0, double(total_ - split_) / 100);
        buku.line("GL0324010001", tanggal_, "02.110", "Tabungan", 0, double(split_) / 100);
        buku.simpan();
        Statement(h_, "UPDATE hitung SET GL = GL + 1 WHERE user_id = '01'").run();
    }

private:
    struct Rekening {
        double tabungan, batas;
    };
    sqlite3* h_;
    const char* tanggal_;
    std::optional<Statement> kartu_, tabungan_, akun_;
    std::unordered_map<std::string, Rekening> rekening_;
    char nomor_[24];
    int rn_ = 0, pn_ = 0;
    long long total_ = 0, split_ = 0;
};

}  // namespace bare
