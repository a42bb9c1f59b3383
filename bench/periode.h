// What the benchmarks of the prints of a period share: the cases (a print and
// its two dates), the print built as its OK button builds it (the query and
// every page laid out, in the handler's transaction), the peak memory of a
// run, and each case registered beside its floor with the pair for the ratio.
#pragma once

#include "floor.h"
#include "core/session.h"
#include "ledger/report/registry.h"

#include <QDate>
#include <QFile>
#include <malloc.h>
#include <span>

namespace bare {

struct KasusPeriode {
    const char* nama;     // the case's name after "Cetak/" and "CetakBareC/"
    const char* laporan;  // the registered print
    const char* dari;     // ISO dates, both days included
    const char* sampai;
};

// The day after `iso`: the end a query of the period reads up to.
inline std::string hari_sesudah(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate).addDays(1).toString(Qt::ISODate).toStdString();
}

// The benchmarks' database as the program's connection, user 01 logged in.
inline void buka_program(const QString& path) {
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

// The peak resident memory since the last call, in MB (the kernel's high-water
// mark, set back to the current size each time, after what was freed is given
// back).
inline double puncak_mb() {
    QFile status(QStringLiteral("/proc/self/status"));
    double kb = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) kb = line.mid(6).trimmed().split(' ').first().toDouble();
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly)) reset.write("5");
    return kb / 1024;
}

// The form's parameters of a case: the two dates, as the form passes them, and `lain`.
inline ledger::report::Parameter parameter_periode(const KasusPeriode& k, const ledger::report::Parameter& lain) {
    const auto tampil = [](const char* iso) {
        return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
    };
    ledger::report::Parameter p = lain;
    p.insert({{"dari", k.dari}, {"sampai", k.sampai}, {"teks_dari", tampil(k.dari)}, {"teks_sampai", tampil(k.sampai)}});
    return p;
}

inline void cetak_periode(benchmark::State& state, const KasusPeriode& k, const ledger::report::Parameter& p) {
    int baris = 0, halaman = 0;
    puncak_mb();
    for (auto _ : state) {
        db::Transaction tx(core::db());
        ledger::report::Laporan lap = ledger::report::buat_laporan(QString::fromLatin1(k.laporan), core::db(), p);
        halaman = lap.jumlah_halaman();
        baris = lap.data().baris();
        tx.commit();
    }
    state.counters["rows"] = baris;
    state.counters["pages"] = halaman;
    state.counters["peak_MB"] = puncak_mb();
}

// Registers every case as "Cetak/<nama>" and its floor as "CetakBareC/<nama>";
// the floor sets its own "rows". Returns the pairs whose ratios are printed.
inline RatioReporter::Pairs daftar_periode(std::span<const KasusPeriode> kasus, const ledger::report::Parameter& lain,
                                           void (*floor)(benchmark::State&, const KasusPeriode&), int iterasi) {
    RatioReporter::Pairs pairs;
    for (const KasusPeriode& k : kasus) {
        const std::string program = std::string("Cetak/") + k.nama, dasar = std::string("CetakBareC/") + k.nama;
        benchmark::RegisterBenchmark(program.c_str(), [k, lain](benchmark::State& s) {
            cetak_periode(s, k, parameter_periode(k, lain));
        })->Unit(benchmark::kMillisecond)->Iterations(iterasi);
        benchmark::RegisterBenchmark(dasar.c_str(), [k, floor](benchmark::State& s) {
            puncak_mb();
            floor(s, k);
            s.counters["peak_MB"] = puncak_mb();
        })->Unit(benchmark::kMillisecond)->Iterations(iterasi);
        pairs.push_back({program, dasar});
    }
    return pairs;
}

}  // namespace bare
