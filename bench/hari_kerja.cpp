// The day's work on a large cooperative (100,000 members, 200,000 savings
// accounts, 50,000 loans, a year of history; KSP_BENCH_ANGGOTA gives another
// size): every desk form, list, picker, card view and journal list the day
// opens, each opened offscreen by its name as the menu opens it (the form
// built, shown, its first loads run) and closed again, on the embedded file
// and, when KSP_BENCH_PG names a server database whose user may create
// databases, on PostgreSQL. Each should open in under 100 ms.
#include "core/clock.h"
#include "core/session.h"
#include "core/users.h"
#include "floor.h"
#include "hjurnal_floor.h"
#include "pg_floor.h"
#include "loans/pilih_pinjaman.h"
#include "savings/kartu_simpanan.h"
#include "support/koperasi.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QTableView>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cstdio>
#include <utility>

namespace {

const int kAnggota = qEnvironmentVariableIsSet("KSP_BENCH_ANGGOTA") ? qEnvironmentVariableIntValue("KSP_BENCH_ANGGOTA") : 100000;
const QDate kHari(2024, 3, 28);
QString g_file;
const QString kPg = QStringLiteral("ksp_bench_hari_kerja");

void bangun(db::Connection& conn, const char* mesin) {
    QElapsedTimer t;
    t.start();
    test::buat_koperasi(conn, {.anggota = kAnggota, .benih = 1, .akhir = QDate(2024, 3, 31)});
    // The desks' transaction codes, which the loan desk will not open without.
    for (const char* sql : {"INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu) "
                            "VALUES ('ST01', 'Setoran Tunai', '01.100', 'Kas', '+', 'Kas', 'Tab/Dep', 't', 'y')",
                            "INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu) "
                            "VALUES ('TR01', 'Penarikan Tunai', '01.100', 'Kas', '-', 'Kas', 'Tab/Dep', 't', 'y')",
                            "INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu) "
                            "VALUES ('PC01', 'Pencairan Pinjaman', '01.100', 'Kas', '+', 'Kas', 'Pinjaman', 't', 'y')",
                            "INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu) "
                            "VALUES ('AG01', 'Angsuran Pinjaman', '01.100', 'Kas', '-', 'Kas', 'Pinjaman', 'p', 'y')"})
        conn.execute(QString::fromLatin1(sql));
    std::printf("%s: the cooperative of %d members built in %.1f s\n", mesin, kAnggota, double(t.elapsed()) / 1000);
    std::fflush(stdout);
}

void siapkan(const QDir& dir) {
    core::sesi().user_id = "01";
    // A clerk with every right: a form opens only for a user whose rights name it.
    core::sesi().flag = core::flag_semua();
    core::set_jam(QDateTime(kHari, QTime(10, 0)));
    g_file = dir.filePath("koperasi.db");
    bangun(*bare::database_baru(g_file, false), "embedded");
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return;
    bare::cetak_setelan_pg();
    auto conn = bare::database_baru_pg(kPg);
    bangun(*conn, "PostgreSQL");
    // A working database has been through the server's autovacuum: its
    // visibility map lets a count read the index alone. A database written a
    // moment ago has not, and every count would visit each row's page.
    conn->exec("VACUUM (ANALYZE)");
}

void pakai(bool server) {
    if (server) core::set_db(bare::buka_pg(kPg));
    else core::set_db(db::open(g_file, core::password_database(), db::OpenMode::Existing));
}

bool lewati(benchmark::State& state, bool server) {
    if (!server || !qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return false;
    state.SkipWithError("KSP_BENCH_PG names no server database");
    for (auto _ : state) {
    }
    return true;
}

// The form opened by its name, shown, its queued first loads run, then closed
// and deleted: what a user waits for between the click and a usable form.
// The lists that count a whole table show their rows first and fill the
// count and totals between the user's keys: with `kotak`, the time runs on
// until that box of the form is filled.
void Buka(benchmark::State& state, const char* nama, bool server, const char* kotak) {
    if (lewati(state, server)) return;
    pakai(server);
    ui::ScriptedPrompter prompter;
    auto& forms = ui::FormRegistry::instance();
    for (auto _ : state) {
        QWidget* w = forms.open(QString::fromLatin1(nama));
        if (!w) {
            state.SkipWithError("the form did not open");
            break;
        }
        QCoreApplication::processEvents();
        if (kotak) {
            auto* isi = w->findChild<QLineEdit*>(QString::fromLatin1(kotak));
            if (!isi) {
                state.SkipWithError("the form has no such box");
                break;
            }
            while (isi->text().isEmpty()) QCoreApplication::processEvents();
        }
        benchmark::DoNotOptimize(w->isVisible());
        state.PauseTiming();
        forms.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    core::set_db(nullptr);
}

// The journal list's floor: its window as plain widgets (above), shown, and
// what its opening reads, the first block of the month's journals in number
// order (bare::sql_jurnal_blok_pertama) through the bare engine, written
// into the first tab's grid as the list shows them.
void LantaiHjurnal(benchmark::State& state, bool server) {
    if (lewati(state, server)) return;
    std::unique_ptr<bare::Mesin> m;
    if (server) m = std::make_unique<bare::MesinPg>(bare::url_pg(kPg).toStdString(), core::password_database().toStdString());
    else m = std::make_unique<bare::MesinSqlite>(g_file);
    auto q = m->siapkan(bare::sql_jurnal_blok_pertama(QDate(kHari.year(), kHari.month(), 1), 256));
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<std::array<QString, 5>> baris;
        while (q->baris())
            baris.push_back({QString::fromUtf8(q->sv(1)), QString::fromStdString(bare::tanggal_tampil(q->sv(2))),
                             QString::fromUtf8(q->sv(3)), QString::fromUtf8(q->sv(4)), QString::fromUtf8(q->sv(5))});
        QWidget* w = bare::jendela_hjurnal(int(baris.size()));
        QAbstractItemModel* grid = w->findChild<QTableView*>()->model();
        for (int r = 0; r < int(baris.size()); ++r)
            for (int c = 0; c < 5; ++c) grid->setData(grid->index(r, c), baris[size_t(r)][size_t(c)]);
        w->show();
        QCoreApplication::processEvents();
        rows = baris.size();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    state.counters["journals"] = double(rows);
}

// A member's savings card and loan card as their views load them: a year of
// monthly lines each.
void KartuSimpanan(benchmark::State& state, bool server) {
    if (lewati(state, server)) return;
    pakai(server);
    const QString kode = QStringLiteral("T-%1").arg(kAnggota / 2, 6, 10, QLatin1Char('0'));
    for (auto _ : state) {
        const savings::KartuTampil k = savings::baca_kartu_tampil(core::db(), kode);
        if (k.baris.empty()) state.SkipWithError("no card lines");
        benchmark::DoNotOptimize(k.saldo);
    }
    core::set_db(nullptr);
}

void KartuPinjaman(benchmark::State& state, bool server) {
    if (lewati(state, server)) return;
    pakai(server);
    const QString kode = QStringLiteral("P-%1").arg(kAnggota / 2 / 8 * 8, 6, 10, QLatin1Char('0'));
    for (auto _ : state) {
        auto k = loans::muat_kartu(core::db(), kode);
        if (!k) state.SkipWithError("no loan card");
        benchmark::DoNotOptimize(k);
    }
    core::set_db(nullptr);
}

// The day's forms by their registered names: the savings desk (deposit and
// withdrawal), the loan desk (instalment payment), the loan entry, the member,
// saver and borrower entries and lists, the pickers, the transaction lists of
// savings, loans and vouchers, the journal entry and the journal list.
const char* const kForm[] = {"bhutang",   "bpiutang",  "Isipelanggan", "IsiAnggota", "IsiPemasok", "DAnggota",
                             "DPemasok",  "Dpelanggan", "Danggota2",   "DPemasok2",  "DPemasok3",  "Dpelanggan2",
                             "DSimpanan", "DPinjaman", "DKasBank",     "Tkas",       "Isijurnal",  "Hjurnal"};

void daftar() {
    for (const bool server : {false, true}) {
        const std::string mesin = server ? "Server/" : "Embedded/";
        for (const char* f : kForm)
            benchmark::RegisterBenchmark((mesin + "Open/" + f).c_str(), Buka, f, server, nullptr)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        for (const auto& [f, kotak] : {std::pair{"DPemasok", "Text3"}, std::pair{"Dpelanggan", "Text4"}})
            benchmark::RegisterBenchmark((mesin + "Totals/" + f).c_str(), Buka, f, server, kotak)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        benchmark::RegisterBenchmark((mesin + "Floor/Hjurnal").c_str(), LantaiHjurnal, server)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark((mesin + "SavingsCard").c_str(), KartuSimpanan, server)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark((mesin + "LoanCard").c_str(), KartuPinjaman, server)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform says on every form that it cannot raise a window.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (!m.startsWith(QLatin1String("This plugin does not support"))) std::fprintf(stderr, "%s\n", qPrintable(m));
    });
    daftar();
    const int rc = bare::jalankan<QApplication>(argc, argv, siapkan,
                                                {{"Embedded/Open/Hjurnal", "Embedded/Floor/Hjurnal"},
                                                 {"Server/Open/Hjurnal", "Server/Floor/Hjurnal"}});
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) bare::hapus_pg(kPg);
    return rc;
}
