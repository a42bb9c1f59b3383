// The three pickers of the account forms on 100,000 members and 150,000
// savings accounts: opening the member picker and the voluntary-account
// picker (the count and the first block of rows), a search in each, and the
// officer picker; each beside the same count and first block read through the
// bare engine.
#include "floor.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "members/pilih_anggota.h"
#include "savings/dpemasok3_form.h"
#include "savings/pilih_rekening.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

constexpr int kAnggota = 100000;
constexpr int kRekening = 150000;
constexpr int kBlok = 256;  // the rows a list reads first
QString g_path;

// The zero padding to six digits makes text order follow number order, so ORDER BY NoAng gives the
// members in the order they were inserted: 42 becomes A-000042, and the last of the 100,000 is
// A-099999.
QString nomor(int i) { return QStringLiteral("A-%1").arg(i, 6, 10, QLatin1Char('0')); }

// Everything is inserted in one transaction. The path is kept because each floor opens its own
// handle on the same file, while the pickers work through the connection handed over at the end.
void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (int i = 0; i < kAnggota; ++i)
        conn->execute("INSERT INTO anggota (NoAng, nama, sektor, link, pekerjaan, NoID, alamat, kota, propinsi, kodepos, "
                      "telp, Status, status2, BatasKredit) VALUES (?, ?, ?, ?, 'PNS', '-', 'Jl. Mawar', 'Solo', "
                      "'Jateng', '57111', '-', 'b', ?, 1000000)",
                      {nomor(i), QString("Anggota %1").arg(i), QString("SEKTOR %1").arg(i % 20),
                       QString("SUB %1").arg(i % 300), i % 10 == 0 ? "ta" : "a"});
    // Two in three accounts voluntary; the rest mandatory and time deposits.
    // One in ten inactive, one in ten passive.
    for (int i = 0; i < kRekening; ++i) {
        // By remainder of three: 0 and 1 give "t"; for 2 the parity decides, so account 2 is "d"
        // and account 5 is "w". That makes 100,000 "t" accounts, of which 90,000 are "a" or "pa"
        // and pass the floor's filter.
        const char* jenis = i % 3 == 2 ? (i % 2 ? "w" : "d") : "t";
        const char* status2 = i % 10 == 0 ? "ta" : i % 10 == 1 ? "pa" : "a";
        // The member number wraps at 100,000, so accounts 100000 to 149999 go to the first 50,000
        // members again, who thus hold two accounts each.
        conn->execute("INSERT INTO pemasok (kode, nama, fax, jenis, Status, status2, batas_kredit) "
                      "VALUES (?, ?, ?, ?, 'b', ?, 0)",
                      {QString("S-%1").arg(i, 6, 10, QChar('0')), QString("Penabung %1").arg(i), nomor(i % kAnggota),
                       jenis, status2});
    }
    for (int i = 0; i < 300; ++i)
        conn->execute("INSERT INTO salesman (kodes, namas, alamats, telepons, faxs) VALUES (?, ?, '-', '-', '-')",
                      {QString("AV%1").arg(i, 3, 10, QChar('0')), QString("Avalis %1").arg(i)});
    // The commit has to come before the floors open their handles: another connection sees
    // committed rows only.
    tx.commit();
    core::set_db(std::move(conn));
}

// ---- the program

void OpenMemberPicker(benchmark::State& state) {
    for (auto _ : state) {
        // The form is built and deleted inside the loop, so the time covers its construction and
        // its destruction as well as the count.
        auto* f = new members::Danggota2;
        benchmark::DoNotOptimize(f->model->jumlah());
        delete f;
    }
}
BENCHMARK(OpenMemberPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// A number that matches a few members, and a name that matches one in ten.
QString teks_anggota(int i) {
    // Even turns give a code prefix, odd turns a name. Turn 2 gives 15838 % 10000, so "A-05838",
    // which fits the ten members A-058380 to A-058389. Turn 1 gives "Anggota 1", found in 11,111
    // names, 10,000 of them active. The multiplier spreads the codes over the table instead of
    // walking through neighbours.
    return i % 2 ? QString("Anggota %1").arg(i % 10) : QString("A-0%1").arg((i * 7919) % 10000, 4, 10, QChar('0'));
}

void SearchMemberPicker(benchmark::State& state) {
    // One form serves the whole run, so its opening is not timed. The turns start at 0 as in the
    // floor, and the reported time is a mean over code and name searches.
    members::Danggota2 f;
    int i = 0;
    for (auto _ : state) {
        f.txtCari->setText(teks_anggota(i++));
        f.cari1();
        benchmark::DoNotOptimize(f.model->jumlah());
    }
}
BENCHMARK(SearchMemberPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenAccountPicker(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new savings::DPemasok3;
        benchmark::DoNotOptimize(f->model->jumlah());
        delete f;
    }
}
BENCHMARK(OpenAccountPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// By code (a few accounts) and by name (one in ten).
QString teks_rekening(int i) {
    // Turn 2 gives "S-05838", ten accounts. Turn 3 gives "Penabung 3", found in 11,111 names;
    // "Penabung 1" also takes in numbers 100000 to 149999 and so finds many more.
    return i % 2 ? QString("Penabung %1").arg(i % 10) : QString("S-0%1").arg((i * 7919) % 10000, 4, 10, QChar('0'));
}

void SearchAccountPicker(benchmark::State& state) {
    savings::DPemasok3 f;
    int i = 0;
    for (auto _ : state) {
        // The parity must be the one teks_rekening uses, or a name would be searched among the
        // codes. That is why the turn is advanced only after the text is set.
        const bool nama = i % 2;
        f.Option2->setChecked(nama);
        f.Option1->setChecked(!nama);
        f.Text3->setText(teks_rekening(i));
        ++i;
        f.cari();
        benchmark::DoNotOptimize(f.model->jumlah());
    }
}
BENCHMARK(SearchAccountPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// This one has no floor and so no pair in main; it reads the 300 officers.
void OpenOfficerPicker(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new members::Dsales;
        benchmark::DoNotOptimize(f->ListView1->topLevelItemCount());
        delete f;
    }
}
BENCHMARK(OpenOfficerPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// ---- the floor: the same reads through the bare engine, the same SQL: the
// first block, and the count only when the block is full.

constexpr const char* kKolomAnggota =
    "SELECT BatasKredit, NoAng, nama, sektor, alamat, pekerjaan, NoID, telp, kota, propinsi, kodepos, link "
    "FROM anggota WHERE ";
// Shared by the block and the count so both filter the same rows. It holds two placeholders, so
// the pattern is passed twice.
constexpr const char* kCariAnggota =
    "status2 = 'a' AND (lower(NoAng) LIKE lower(?) ESCAPE '\\' OR lower(nama) LIKE lower(?) ESCAPE '\\')";

// A fresh handle starts with an empty page cache, the program's connection
// with a warm one: each floor reads the tables once before it is timed.
void panaskan(bare::Database& db) {
    // A pattern with a leading wildcard over lower(nama) has to look at every name, and the single
    // row() call is enough because a COUNT finishes its scan before giving its one row.
    for (const char* sql : {"SELECT COUNT(*) FROM anggota WHERE lower(nama) LIKE '%x%'",
                            "SELECT COUNT(*) FROM pemasok WHERE lower(nama) LIKE '%x%'"}) {
        bare::Statement q(db.handle(), sql);
        q.row();
    }
}

// `blok` takes the patterns first and the limit as its last placeholder; `hitung` takes the same
// patterns without a limit. The result is the row count plus the bytes read, so that the texts
// count as used; it is not a plain count.
long long blok_lalu_hitung(sqlite3* h, const std::string& blok, const std::string& hitung,
                           const std::vector<std::string>& pola) {
    bare::Statement q(h, blok.c_str());
    for (size_t i = 0; i < pola.size(); ++i) q.text(int(i) + 1, pola[i].c_str());
    // With two patterns the limit is parameter 3, with none it is parameter 1. SQLite accepts a
    // real as LIMIT when it is a whole number.
    q.real(int(pola.size()) + 1, kBlok);
    long long n = 0, bytes = 0;
    for (; q.row(); ++n)
        for (int c = 0; c < 3; ++c) bytes += q.string(c).size();
    // A short block already holds every match, so its length is the total. Exactly 256 rows may
    // have more behind them and need the count.
    if (n < kBlok) return n + bytes;
    bare::Statement c(h, hitung.c_str());
    for (size_t i = 0; i < pola.size(); ++i) c.text(int(i) + 1, pola[i].c_str());
    c.row();
    return c.integer(0) + bytes;
}

// 90,000 members are active, so the block is always full and the count runs on each turn.
void FloorOpenMemberPicker(benchmark::State& state) {
    bare::Database db(g_path);
    panaskan(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            blok_lalu_hitung(db.handle(), std::string(kKolomAnggota) + "status2 = 'a' ORDER BY NoAng LIMIT ?",
                             "SELECT COUNT(*) FROM anggota WHERE status2 = 'a'", {}));
}
BENCHMARK(FloorOpenMemberPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorSearchMemberPicker(benchmark::State& state) {
    bare::Database db(g_path);
    panaskan(db);
    int i = 0;
    for (auto _ : state) {
        // The same sequence of texts as SearchMemberPicker. A code finds nine or so active members
        // and ends after the block; a name finds thousands and pays for the count too.
        const std::string p = "%" + teks_anggota(i++).toStdString() + "%";
        benchmark::DoNotOptimize(blok_lalu_hitung(
            db.handle(), std::string(kKolomAnggota) + kCariAnggota + " ORDER BY NoAng LIMIT ?",
            std::string("SELECT COUNT(*) FROM anggota WHERE ") + kCariAnggota, {p, p}));
    }
}
BENCHMARK(FloorSearchMemberPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The block compares through lower() and the count compares directly. They select the same rows
// because siapkan writes jenis and status2 in lower case.
void FloorOpenAccountPicker(benchmark::State& state) {
    bare::Database db(g_path);
    panaskan(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(blok_lalu_hitung(
            db.handle(),
            "SELECT batas_kredit, kode, nama FROM pemasok WHERE lower(jenis) = 't' AND lower(status2) IN ('a', 'pa') "
            "ORDER BY kode LIMIT ?",
            "SELECT COUNT(*) FROM pemasok WHERE jenis = 't' AND status2 IN ('a', 'pa')", {}));
}
BENCHMARK(FloorOpenAccountPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorSearchAccountPicker(benchmark::State& state) {
    bare::Database db(g_path);
    panaskan(db);
    int i = 0;
    for (auto _ : state) {
        const bool nama = i % 2;
        // The column name is joined into the SQL, since a placeholder can't stand for a column; it
        // is one of two literals, and the searched text itself is bound.
        const std::string kolom = nama ? "nama" : "kode";
        const std::string p = "%" + teks_rekening(i).toStdString() + "%";
        ++i;
        const std::string cocok = " AND lower(" + kolom + ") LIKE lower(?) ESCAPE '\\'";
        benchmark::DoNotOptimize(blok_lalu_hitung(
            db.handle(),
            "SELECT batas_kredit, kode, nama FROM pemasok WHERE lower(jenis) = 't' AND lower(status2) IN ('a', 'pa')" +
                cocok + " ORDER BY kode LIMIT ?",
            "SELECT COUNT(*) FROM pemasok WHERE jenis = 't' AND status2 IN ('a', 'pa')" + cocok, {p}));
    }
}
BENCHMARK(FloorSearchAccountPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    // The names in the pairs must match the benchmark functions' names exactly, because BENCHMARK
    // registers each under its function's name.
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("pilih.db")); },
                                        {{"OpenMemberPicker", "FloorOpenMemberPicker"},
                                         {"SearchMemberPicker", "FloorSearchMemberPicker"},
                                         {"OpenAccountPicker", "FloorOpenAccountPicker"},
                                         {"SearchAccountPicker", "FloorSearchAccountPicker"}});
}
