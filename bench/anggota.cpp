// The member register on 100,000 members, each with a savings account and a
// loan: opening the entry form (the three distinct-value combos and the last
// number), loading a member for edit, an update carried into the member's
// accounts; opening the member list, searching it, and the Excel workbook of
// all members.
#include "floor.h"
#include "app/modules.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "members/anggota.h"
#include "members/daftar.h"
#include "members/danggota_form.h"
#include "ui/daftar_model.h"
#include "members/isianggota_form.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAnggota = 100000;

// Pads to six digits, so 42 gives A-000042. Seeding and lookups both build their keys here, which
// keeps them identical.
QString nomor(int i) { return QStringLiteral("A-%1").arg(i, 6, 10, QLatin1Char('0')); }

// One transaction holds all 300,000 inserts, three per member, so that SQLite does not commit each
// row by itself. The connection then goes to core::set_db for the benchmarks to use.
void siapkan(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (int i = 0; i < kAnggota; ++i) {
        const QString n = nomor(i);
        // The remainders fix how many distinct values the combos find: 20 for sektor, 300 for
        // link, 60 for pekerjaan. Every tenth member gets status2 'ta', 10,000 in all.
        conn->execute("INSERT INTO anggota (NoAng, nama, tgl_registrasi, sektor, link, pekerjaan, NoID, alamat, kota, "
                      "propinsi, kodepos, telp, Status, status2, BatasKredit, potlain, potlain2, potlain3) "
                      "VALUES (?, ?, '2023-01-09', ?, ?, ?, '-', 'Jl. Mawar', 'Solo', 'Jateng', '57111', '-', 'b', ?, "
                      "1000000, 0, 0, 0)",
                      {n, QString("Anggota %1").arg(i), QString("SEKTOR %1").arg(i % 20),
                       QString("SUB %1").arg(i % 300), QString("PEKERJAAN %1").arg(i % 60),
                       i % 10 == 0 ? "ta" : "a"});
        // The member's number goes into fax here and into kota in the pelanggan row below; that
        // value ties the two accounts to the member.
        conn->execute("INSERT INTO pemasok (kode, nama, fax, jenis, Status, status2) VALUES (?, ?, ?, 't', 'b', 'a')",
                      {QString("S-%1").arg(i), QString("Anggota %1").arg(i), n});
        conn->execute("INSERT INTO pelanggan (kode, nama, kota, tgl_registrasi, batas_kredit, status3, Status, status2) "
                      "VALUES (?, ?, ?, '2024-01-05', 5000000, '01.Lancar', 'b', 'a')",
                      {QString("P-%1").arg(i), QString("Anggota %1").arg(i), n});
    }
    tx.commit();
    core::set_db(std::move(conn));
}

void ComboValues(benchmark::State& state) {
    for (auto _ : state)
        for (auto k : {members::KolomPilihan::sektor, members::KolomPilihan::link, members::KolomPilihan::pekerjaan})
            benchmark::DoNotOptimize(members::pilihan_anggota(core::db(), k));
}
BENCHMARK(ComboValues)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenEntryForm(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new members::IsiAnggota;
        benchmark::DoNotOptimize(f->Combo2->count());
        delete f;
    }
}
BENCHMARK(OpenEntryForm)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The form is built once, outside the loop, so only edit() is timed, on a form already used for
// the previous member.
void LoadForEdit(benchmark::State& state) {
    members::IsiAnggota f;
    int i = 0;
    // 7919 shares no factor with 100,000, so the jumps reach every member before one repeats: 0,
    // 7919, 15838, and at i = 13 the product 102947 wraps to A-002947. Neighbouring passes thus
    // avoid neighbouring rows.
    for (auto _ : state) benchmark::DoNotOptimize(f.edit(nomor((i++ * 7919) % kAnggota)));
}
BENCHMARK(LoadForEdit)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void UpdateWithCascade(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto a = members::baca_anggota(core::db(), nomor((i++ * 7919) % kAnggota));
        // i was already incremented in the line above, so the first pass gives A-000000 the
        // address Jl. Baru 1.
        a->alamat = QStringLiteral("Jl. Baru %1").arg(i);
        // These are the date, limit and class that siapkan gave the loan, so the history carried
        // along matches the seeded pelanggan row.
        for (auto& r : a->riwayat) r = {QStringLiteral("2024-01-05"), QStringLiteral("5000000"), QStringLiteral("01.Lancar")};
        members::ubah_anggota(core::db(), *a, true);
    }
}
BENCHMARK(UpdateWithCascade)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenMemberList(benchmark::State& state) {
    for (auto _ : state) {
        auto* d = new members::DAnggota;
        benchmark::DoNotOptimize(d->model->jumlah());
        delete d;
    }
}
BENCHMARK(OpenMemberList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// What "Cari" runs: the count, then the first block; a number that matches
// a few members, and a name that matches one in ten.
void SearchMemberList(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const bool nama = i % 2;
        // Odd passes search names for Anggota 1, 3, 5, 7 or 9. Even passes give five of the six
        // digits, so i = 2 makes A-05838, the start of ten numbers, A-058380 to A-058389.
        const QString teks = nama ? QString("Anggota %1").arg(i % 10) : QString("A-0%1").arg((i * 7919) % 10000, 4, 10, QChar('0'));
        ++i;
        benchmark::DoNotOptimize(members::hitung_cari_anggota(core::db(), teks, nama));
        benchmark::DoNotOptimize(members::cari_anggota(core::db(), teks, nama, 0, 256));
    }
}
BENCHMARK(SearchMemberList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The same count and first 256 rows as a search, but with no search text and no window built
// around them.
void ListFirstBlock(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(members::hitung_anggota(core::db(), std::nullopt));
        benchmark::DoNotOptimize(members::daftar_anggota(core::db(), std::nullopt, 0, 256));
    }
}
BENCHMARK(ListFirstBlock)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// Collecting the sheet and writing the file are both timed. Each pass writes to the same path, in
// a directory that QTemporaryDir removes on return.
void ExcelAllMembers(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        const auto l = members::lembar_anggota(core::db(), true, std::nullopt);
        ledger::report::tulis_workbook(dir.filePath("anggota.xlsx"), l);
    }
}
BENCHMARK(ExcelAllMembers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("anggota.db")); });
}
