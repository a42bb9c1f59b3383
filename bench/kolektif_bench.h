// The steps before a collective run, the same on every form of the table:
// the work list, "Pilih Semua" with its totals, the recap and the workbook,
// each over a sample database prepared by the bench.
#pragma once

#include "core/database.h"
#include "db/open.h"
#include "ledger/report/excel.h"
#include "savings/kolektif.h"

#include <benchmark/benchmark.h>

namespace bench_kolektif {

inline void daftar(benchmark::State& state, const QString& contoh, const savings::BentukKolektif& b,
                   const savings::KriteriaKolektif& k) {
    auto conn = db::open(contoh, core::password_database(), db::OpenMode::Existing);
    for (auto _ : state) {
        savings::buat_daftar_kolektif(*conn, b, k);
        benchmark::DoNotOptimize(savings::DaftarKolektif::baca(*conn, b).size());
    }
}

inline void pilih_semua(benchmark::State& state, const QString& contoh, const savings::BentukKolektif& b) {
    auto conn = db::open(contoh, core::password_database(), db::OpenMode::Existing);
    savings::DaftarKolektif d = savings::DaftarKolektif::baca(*conn, b);
    bool v = false;
    for (auto _ : state) {
        d.pilih_semua(v);
        v = !v;
        benchmark::DoNotOptimize(d.total_akhir() + d.total_saldo() + d.total_jumlah());
    }
}

inline void rekap(benchmark::State& state, const QString& contoh, const savings::BentukKolektif& b) {
    auto conn = db::open(contoh, core::password_database(), db::OpenMode::Existing);
    savings::DaftarKolektif d = savings::DaftarKolektif::baca(*conn, b);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < d.size(); ++i) d.centang(i, i % 3 != k % 3);
        ++k;
        state.ResumeTiming();
        benchmark::DoNotOptimize(savings::simpan_rekap_kolektif(*conn, b, d).baris());
    }
    // Leave every account ticked for the run.
    d.pilih_semua(true);
    savings::simpan_rekap_kolektif(*conn, b, d);
}

inline void excel(benchmark::State& state, const QString& contoh, const savings::BentukKolektif& b, const QString& xlsx) {
    auto conn = db::open(contoh, core::password_database(), db::OpenMode::Existing);
    const savings::DaftarKolektif d = savings::DaftarKolektif::baca(*conn, b);
    for (auto _ : state) ledger::report::tulis_workbook(xlsx, savings::lembar_kolektif(b, d));
}

}  // namespace bench_kolektif
