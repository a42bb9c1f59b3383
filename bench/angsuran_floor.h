// The bare-engine floor of the instalment computation of "Tampilkan": the
// same reads and updates as loans::hitung_angsuran for the loans of one
// method, with the save lock taken and given back, inside the caller's
// transaction.
#pragma once

#include "db/connection.h"
#include "floor.h"
#include "loans/angsuran.h"

#include <unordered_map>
#include <vector>

namespace bare {

// `n` active loans of a method "F-000000" on (another prefix for another
// method), listed by "Tampilkan"; one in fifty is at its last instalment
// (owes no more than P / n).
inline void pinjaman_flat(db::Connection& conn, int n, const QString& kode = QStringLiteral("f"),
                          const QString& awalan = QStringLiteral("F")) {
    conn.execute(QStringLiteral(
                     "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, totalbunga, tbunga, "
                     "batas_kredit, bunga, waktu, ke, tgl_registrasi, status4, perkiraan, kontak) "
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "SELECT printf('%2-%06d', i), 'Peminjam ' || i, '%3', 'a', "
                     "CASE WHEN i % 50 = 0 THEN 700000 ELSE 500000 + (i % 9000) * 1000 END, 0, 0, "
                     "12000000, CASE WHEN i % 50 = 0 THEN 0 ELSE 1.5 END, 12, i % 12, '2023-01-05', 'y', "
                     "'PRODUK ' || (i % 40), 'SEKTOR ' || (i % 25) FROM n")
                     .arg(n - 1)
                     .arg(awalan, kode));
}

class HitungAngsuranFloor {
public:
    explicit HitungAngsuranFloor(sqlite3* h, loans::Metode m = loans::Metode::Flat)
        : metode(m),
          ambil(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'"),
          lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"),
          semua(h, ("SELECT id, kode, batas_kredit, bunga, waktu, pinjaman, totalbunga, tbunga FROM pelanggan " +
                    dasar(m))
                       .c_str()),
          pilih(h, ("SELECT id FROM pelanggan " + dasar(m)).c_str()),
          pm(h, "SELECT Nilai FROM tambahan2 WHERE kode = 'pm'"),
          // A no-interest loan keeps its tick.
          bunga(h, m == loans::Metode::TanpaBunga ? "UPDATE pelanggan SET tbunga = ? WHERE id = ?"
                                                  : "UPDATE pelanggan SET tbunga = ?, status4 = 'n' WHERE id = ?"),
          pokok(h, "UPDATE pelanggan SET bunga2 = ?, angsuran = ? WHERE id = ?") {}

    // The computation; `lalu` runs before the lock is given back.
    template <class F>
    size_t hitung(bool hitung_ulang, F lalu) {
        ambil.run();
        baris.clear();
        letak.clear();
        dipilih.clear();
        while (semua.row()) {
            Baris b{semua.integer(0), semua.string(1), {}};
            b.p.metode = metode;
            b.p.batas_kredit = semua.number(2);
            b.p.bunga = semua.number(3);
            b.p.waktu = semua.number(4);
            b.p.pinjaman = semua.number(5);
            b.p.totalbunga = semua.number(6);
            b.p.tbunga = semua.number(7);
            letak.emplace(b.id, baris.size());
            baris.push_back(std::move(b));
        }
        semua.reset();
        while (pilih.row()) dipilih.push_back(letak.at(pilih.integer(0)));
        pilih.reset();
        const double batas = pm.row() ? pm.number(0) : 0;
        pm.reset();
        for (size_t i : dipilih) {
            Baris& b = baris[i];
            b.p.tbunga = loans::bunga_angsuran(b.p, batas, hitung_ulang);
            bunga.real(1, b.p.tbunga).int64(2, b.id).run();
        }
        for (const Baris& b : baris) {
            const double pk = *loans::pokok_angsuran(b.p);
            pokok.real(1, pk).real(2, pk + b.p.tbunga).int64(3, b.id).run();
        }
        lalu();
        lepas.run();
        return baris.size();
    }

private:
    static std::string dasar(loans::Metode m) {
        return "WHERE keterangan = '" + loans::kode_metode(m).toStdString() +
               "' AND status2 = 'a' AND "
               "(CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END) >= 1 ORDER BY kode";
    }
    struct Baris {
        long long id;
        std::string kode;
        loans::Pinjaman p;
    };
    loans::Metode metode;
    Statement ambil, lepas, semua, pilih, pm, bunga, pokok;
    std::vector<Baris> baris;
    std::unordered_map<long long, size_t> letak;
    std::vector<size_t> dipilih;
};

}  // namespace bare
