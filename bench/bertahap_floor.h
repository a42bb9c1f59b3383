// The floor of a list's count and sums read a range of keys at a time
// (db::JumlahBertahap): the database's change stamp, the ends of the key, one
// statement per range, the stamp again, on the bare engine of the file or the
// server. Also where a list benchmark's server database lives.
#pragma once

#include "floor.h"
#include "pg_floor.h"

#include <memory>
#include <string>
#include <vector>

namespace bare {

struct JumlahLantai {
    long long banyak = 0;
    std::vector<long long> jumlah;
};

// The stamp as the engine reads it: the file's version and this handle's
// changes, or the server's running transactions.
inline std::string cap_perubahan(Mesin& m) {
    if (m.server()) {
        auto q = m.siapkan("SELECT pg_current_snapshot()::text");
        std::string s = q->baris() ? q->str(0) : std::string();
        q->tutup();
        return s;
    }
    return std::to_string(static_cast<long long>(m.nilai("PRAGMA data_version"))) + ":" +
           std::to_string(static_cast<long long>(m.nilai("SELECT total_changes()")));
}

// COUNT(*) and SUM of each of `jumlah` (whole cents) over the rows of `tabel`
// meeting `syarat`, `per` keys of `id` a statement, read again while the stamp
// moved between the first statement and the last.
inline JumlahLantai jumlah_bertahap_lantai(Mesin& m, const std::string& tabel, const std::string& syarat,
                                           const std::vector<std::string>& jumlah, int per) {
    std::string kolom = "COUNT(*)";
    for (const std::string& e : jumlah) kolom += ", SUM(" + e + ")";
    auto ujung = m.siapkan("SELECT MIN(id), MAX(id) FROM " + tabel);
    auto langkah = m.siapkan("SELECT " + kolom + " FROM " + tabel + " WHERE " + syarat + " AND id > ? AND id <= ?");
    for (;;) {
        JumlahLantai r{0, std::vector<long long>(jumlah.size(), 0)};
        const std::string cap = cap_perubahan(m);
        long long dari = 0, sampai = 0;
        if (ujung->baris()) {
            if (ujung->kosong(0)) return r;
            dari = ujung->bulat(0) - 1;
            sampai = ujung->bulat(1);
            ujung->tutup();
        }
        while (dari < sampai) {
            const long long batas = std::min(sampai, dari + per);
            langkah->int64(1, dari).int64(2, batas);
            if (langkah->baris()) {
                r.banyak += langkah->bulat(0);
                for (size_t i = 0; i < jumlah.size(); ++i) r.jumlah[i] += std::llround(langkah->angka(int(i) + 1));
                langkah->tutup();
            }
            dari = batas;
        }
        if (cap_perubahan(m) == cap) return r;
    }
}

// The bare engine of the file `path`, or of the server database `nama`.
inline std::unique_ptr<Mesin> mesin_lantai(bool server, const QString& path, const QString& nama) {
    if (server)
        return std::make_unique<MesinPg>(url_pg(nama).toStdString(), core::password_database().toStdString());
    return std::make_unique<MesinSqlite>(path);
}

// The program's connection to the same database.
inline std::unique_ptr<db::Connection> koneksi_daftar(bool server, const QString& path, const QString& nama) {
    if (server) return buka_pg(nama);
    return db::open(path, core::password_database(), db::OpenMode::Existing);
}

// True (and the benchmark marked skipped) when a server run has no server.
inline bool tanpa_server_daftar(benchmark::State& state, bool server) {
    if (!server || !qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return false;
    state.SkipWithError("KSP_BENCH_PG names no server database");
    for (auto _ : state) {
    }
    return true;
}

}  // namespace bare
