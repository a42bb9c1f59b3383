// The program beside its floor: the same writes (or reads) made through the
// bare SQLite C API with prepared statements, on a handle opened with the same
// key and connection settings as the program's own, on a file whose tables the
// program made. The ratio of the two is what the program's layers cost.
#pragma once

#include "app/modules.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "db/sqlite_engine.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <array>
#include <functional>
#include <type_traits>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bare {

class Statement {
public:
    Statement(sqlite3* h, const char* sql) : h_(h) {
        if (sqlite3_prepare_v2(h, sql, -1, &s_, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds by position, from 1; the text must outlive the next step.
    Statement& text(int i, const char* v) { return check(sqlite3_bind_text(s_, i, v, -1, SQLITE_STATIC)); }
    Statement& real(int i, double v) { return check(sqlite3_bind_double(s_, i, v)); }
    Statement& null(int i) { return check(sqlite3_bind_null(s_, i)); }
    Statement& int64(int i, long long v) { return check(sqlite3_bind_int64(s_, i, v)); }

    bool row() {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    // Runs a statement that returns no rows and makes it ready for the next.
    void run() {
        while (row()) {
        }
        sqlite3_reset(s_);
    }
    void reset() { sqlite3_reset(s_); }
    double number(int c) const { return sqlite3_column_double(s_, c); }
    bool kosong(int c) const { return sqlite3_column_type(s_, c) == SQLITE_NULL; }
    long long integer(int c) const { return sqlite3_column_int64(s_, c); }
    std::string string(int c) const { return std::string(view(c)); }
    // The text as a Qt list holds it (UTF-16): what a list the program fills
    // must make of every text cell it shows.
    QString qstring(int c) const {
        const std::string_view v = view(c);
        return QString::fromUtf8(v.data(), qsizetype(v.size()));
    }
    // Valid until the next step.
    std::string_view view(int c) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return p ? std::string_view(p, size_t(sqlite3_column_bytes(s_, c))) : std::string_view();
    }

private:
    Statement& check(int rc) {
        if (rc != SQLITE_OK) fail();
        return *this;
    }
    [[noreturn]] void fail() { throw std::runtime_error(sqlite3_errmsg(h_)); }
    sqlite3* h_;
    sqlite3_stmt* s_ = nullptr;
};

class Database {
public:
    explicit Database(const QString& path)
        : h_(db::open_sqlcipher_handle(path, core::password_database(), db::OpenMode::Existing)) {}
    ~Database() { sqlite3_close_v2(h_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql) {
        if (sqlite3_exec(h_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(h_));
    }
    sqlite3* handle() { return h_; }

private:
    sqlite3* h_;
};

// A floor written once for both engines: a prepared statement and the
// database it runs on (the embedded one here; the server's in pg_floor.h).
class Perintah {
public:
    virtual ~Perintah() = default;
    // Binds by position, from 1. A text is bound where it lies, not copied:
    // it must stay until the statement has run (a cell of another
    // statement's current row, a string the caller keeps); `salin` binds a
    // copy the statement keeps.
    virtual Perintah& teks(int i, std::string_view v) = 0;
    virtual Perintah& salin(int i, std::string v) = 0;
    virtual Perintah& real(int i, double v) = 0;
    virtual Perintah& int64(int i, long long v) = 0;
    virtual Perintah& null(int i) = 0;
    // The next row of a read (the first call runs it); false at the end, and
    // the statement is ready to be bound and run again.
    virtual bool baris() = 0;
    // Runs a write.
    virtual void jalan() = 0;
    virtual double angka(int c) const = 0;
    virtual long long bulat(int c) const = 0;
    // A text cell where the engine holds it, until the next row.
    virtual std::string_view sv(int c) const = 0;
    std::string str(int c) const { return std::string(sv(c)); }
    virtual bool kosong(int c) const = 0;
    // A read left before its last row.
    virtual void tutup() = 0;

    Perintah& opsi(int i, const std::optional<double>& v) { return v ? real(i, *v) : null(i); }
};

class Mesin {
public:
    virtual ~Mesin() = default;
    virtual std::unique_ptr<Perintah> siapkan(const std::string& sql) = 0;
    // One statement that returns no rows.
    virtual void exec(const std::string& sql) = 0;
    // The write transaction a save takes (the lock at once on the file).
    virtual void mulai() = 0;
    virtual void commit() = 0;
    virtual bool server() const = 0;

    // One value of a one-row read, or `kosong` when it returned no row.
    double nilai(const std::string& sql, double kosong = 0) {
        auto q = siapkan(sql);
        const double v = q->baris() ? q->angka(0) : kosong;
        q->tutup();
        return v;
    }
};

// ---- the embedded file

class PerintahSqlite final : public Perintah {
public:
    PerintahSqlite(sqlite3* h, const std::string& sql) : h_(h) {
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(h)) + " in: " + sql);
        salinan_.resize(size_t(sqlite3_bind_parameter_count(s_)) + 1);
    }
    ~PerintahSqlite() override { sqlite3_finalize(s_); }
    Perintah& teks(int i, std::string_view v) override {
        return cek(sqlite3_bind_text(s_, i, v.data(), int(v.size()), SQLITE_STATIC));
    }
    Perintah& salin(int i, std::string v) override {
        salinan_[size_t(i)] = std::move(v);
        return teks(i, salinan_[size_t(i)]);
    }
    Perintah& real(int i, double v) override { return cek(sqlite3_bind_double(s_, i, v)); }
    Perintah& int64(int i, long long v) override { return cek(sqlite3_bind_int64(s_, i, v)); }
    Perintah& null(int i) override { return cek(sqlite3_bind_null(s_, i)); }
    bool baris() override {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        sqlite3_reset(s_);
        if (rc != SQLITE_DONE) gagal();
        return false;
    }
    void jalan() override {
        while (baris()) {
        }
    }
    double angka(int c) const override { return sqlite3_column_double(s_, c); }
    long long bulat(int c) const override { return sqlite3_column_int64(s_, c); }
    std::string_view sv(int c) const override {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return p ? std::string_view(p, size_t(sqlite3_column_bytes(s_, c))) : std::string_view();
    }
    bool kosong(int c) const override { return sqlite3_column_type(s_, c) == SQLITE_NULL; }
    void tutup() override { sqlite3_reset(s_); }

private:
    Perintah& cek(int rc) {
        if (rc != SQLITE_OK) gagal();
        return *this;
    }
    [[noreturn]] void gagal() { throw std::runtime_error(sqlite3_errmsg(h_)); }
    sqlite3* h_;
    sqlite3_stmt* s_ = nullptr;
    std::vector<std::string> salinan_;
};

// Over a handle the caller keeps open, or over a file it opens and closes.
class MesinSqlite : public Mesin {
public:
    explicit MesinSqlite(sqlite3* h) : h_(h) {}
    explicit MesinSqlite(const QString& path) : db_(std::make_unique<Database>(path)), h_(db_->handle()) {}
    std::unique_ptr<Perintah> siapkan(const std::string& sql) override {
        return std::make_unique<PerintahSqlite>(h_, sql);
    }
    void exec(const std::string& sql) override {
        if (sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(h_)) + " in: " + sql);
    }
    void mulai() override { exec("BEGIN IMMEDIATE"); }
    void commit() override { exec("COMMIT"); }
    bool server() const override { return false; }

private:
    std::unique_ptr<Database> db_;
    sqlite3* h_;
};

// A report list's scratch rows for user '01': its earlier rows deleted, one
// row per source row (three texts, the running number, nine amounts; T4 and
// T5 empty), the cells its layout prints read back (`teks` texts first, then
// `angka` amounts, in `sel`), in one transaction.
class TempReport {
public:
    TempReport(Database& db, const std::string& sel, int teks, int angka)
        : db_(db),
          teks_(teks),
          angka_(angka),
          hapus_(db.handle(), "DELETE FROM temp_report WHERE user_id = '01'"),
          tulis_(db.handle(), "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, n1, n2, n3, n4, n5, c1, c2, c3, "
                              "c4, c5) VALUES ('01', ?, ?, ?, '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          baca_(db.handle(), ("SELECT " + sel + " FROM temp_report WHERE user_id = '01' ORDER BY id").c_str()) {}

    void mulai() {
        db_.exec("BEGIN IMMEDIATE");
        hapus_.run();
        no_ = 0;
    }
    void tambah(const char* t1, const char* t2, const char* t3, const double (&angka)[9]) {
        tulis_.text(1, t1).text(2, t2).text(3, t3).real(4, ++no_);
        for (int a = 0; a < 9; ++a) tulis_.real(5 + a, angka[a]);
        tulis_.run();
    }
    // The rows read back; the transaction ends.
    size_t selesai() {
        std::vector<std::pair<std::array<std::string, 5>, std::array<double, 15>>> rows;
        while (baca_.row()) {
            auto& r = rows.emplace_back();
            for (int c = 0; c < teks_; ++c) r.first[size_t(c)] = baca_.string(c);
            for (int c = 0; c < angka_; ++c) r.second[size_t(c)] = baca_.number(teks_ + c);
        }
        baca_.reset();
        db_.exec("COMMIT");
        return rows.size();
    }

private:
    Database& db_;
    int teks_, angka_;
    Statement hapus_, tulis_, baca_;
    int no_ = 0;
};

// The posting's writes: a header, its lines, and the changed running totals of
// the chart, each account read once and written by simpan(): once per save, or
// once at the end of a run, as the program writes them when its transaction
// commits.
class Buku {
public:
    explicit Buku(sqlite3* h) : sendiri_(std::make_unique<MesinSqlite>(h)), m_(*sendiri_) { siapkan(); }
    explicit Buku(Mesin& m) : m_(m) { siapkan(); }

    // `kode` and `status` may be null.
    void header(const char* nomor, const char* tanggal, const char* no_ref, const char* keterangan, double jumlah,
                const char* kode, const char* status) {
        header_->teks(1, nomor).teks(2, tanggal).teks(3, no_ref).teks(4, keterangan).real(5, jumlah);
        if (kode) header_->teks(6, kode); else header_->null(6);
        if (status) header_->teks(7, status); else header_->null(7);
        header_->jalan();
    }

    void line(const char* nomor, const char* tanggal, const std::string& perkiraan, const char* deskripsi,
              double debet, double kredit) {
        Akun& a = ambil(perkiraan);
        Akun* laba = a.laba_rugi ? &ambil(kode_laba()) : nullptr;
        a.debet1 += debet;
        a.kredit1 += kredit;
        a.saldo1 += a.arah * (debet - kredit);
        tandai(a);
        if (laba) {
            // The result account carries the result on its credit side beside
            // its own credits, as the program keeps it.
            laba->saldo1 += kredit - debet;
            laba->kredit1 += kredit - debet;
            tandai(*laba);
        }
        line_->teks(1, nomor).teks(2, tanggal).teks(3, a.kode).teks(4, deskripsi).real(5, debet).real(6, kredit);
        if (a.arah) line_->real(7, a.arah * a.saldo1); else line_->null(7);
        line_->jalan();
    }

    void simpan() {
        for (Akun* a : berubah_) {
            tulis_->real(1, a->debet1).real(2, a->kredit1).real(3, a->saldo1).teks(4, a->kode).jalan();
            a->berubah = false;
        }
        berubah_.clear();
    }

    // The next save reads the accounts afresh, as a new save does.
    void lupakan() {
        akun_.clear();
        berubah_.clear();
        laba_.clear();
    }

private:
    struct Akun {
        std::string kode;
        int arah = 0;
        bool laba_rugi = false;
        double debet1 = 0, kredit1 = 0, saldo1 = 0;
        bool berubah = false;
    };

    Akun& ambil(const std::string& kode) {
        auto it = akun_.find(kode);
        if (it != akun_.end()) return it->second;
        baca_->teks(1, kode);
        if (!baca_->baris()) throw std::runtime_error("account not in the chart: " + kode);
        Akun a;
        a.kode = baca_->str(0);
        const std::string grup = baca_->str(1);
        static const std::pair<const char*, std::pair<int, bool>> aturan[] = {
            {"AKTIVA", {+1, false}},    {"HUTANG", {-1, false}},         {"MODAL", {-1, false}},
            {"PENDAPATAN", {-1, true}}, {"HPP", {+1, true}},             {"BIAYA", {+1, true}},
            {"PENDAPATAN LAIN", {-1, true}}, {"BIAYA LAIN", {+1, true}}, {"PAJAK", {+1, true}}};
        for (const auto& [nama, arah] : aturan)
            if (grup == nama) std::tie(a.arah, a.laba_rugi) = arah;
        a.debet1 = baca_->angka(2);
        a.kredit1 = baca_->angka(3);
        a.saldo1 = baca_->angka(4);
        baca_->tutup();
        return akun_.emplace(kode, a).first->second;
    }

    const std::string& kode_laba() {
        if (laba_.empty()) {
            auto q = m_.siapkan("SELECT perkiraan FROM penghubung WHERE kode = 'rl' ORDER BY id LIMIT 1");
            if (!q->baris()) throw std::runtime_error("no result account");
            laba_ = q->str(0);
            q->tutup();
        }
        return laba_;
    }

    void tandai(Akun& a) {
        if (a.berubah) return;
        a.berubah = true;
        berubah_.push_back(&a);
    }

    void siapkan() {
        header_ = m_.siapkan("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)");
        line_ = m_.siapkan("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, 'Belum')");
        baca_ = m_.siapkan("SELECT perkiraan, grup, debet1, kredit1, saldo1 FROM coa WHERE perkiraan = ?");
        tulis_ = m_.siapkan("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ?");
    }

    std::unique_ptr<Mesin> sendiri_;
    Mesin& m_;
    std::unique_ptr<Perintah> header_, line_, baca_, tulis_;
    std::unordered_map<std::string, Akun> akun_;
    std::vector<Akun*> berubah_;
    std::string laba_;
};

// The warm-up of a benchmark whose iteration count the library chooses. Its
// first iteration meets cold caches (the file's pages, the statements
// prepared, memory the process has not used yet); when that one alone
// outlasts the minimum time it is all that is reported, set against a floor
// measured warm over many, and the ratio then follows the minimum time
// asked. Run untimed first, that iteration no longer counts.
inline constexpr double kPemanasan = 1.0;

// The same for a benchmark of fixed iterations (the library runs no warm-up
// for those): `sekali` run untimed, twice and for the warm-up's time (ten
// times at the most), then once per iteration. Without it the first few of
// a handful of iterations weigh on the mean of whichever of a program and
// its floor runs first in the process: the memory a run takes is new to the
// process once, and again after the allocator gave it back.
template <class F>
void ulangi(benchmark::State& state, F&& sekali) {
    const auto mulai = std::chrono::steady_clock::now();
    for (int n = 0; n < 2 || (n < 10 && std::chrono::steady_clock::now() - mulai < std::chrono::duration<double>(kPemanasan));
         ++n)
        sekali();
    for (auto _ : state) sekali();
}

// Prints the console report and then, for each pair, the program's median
// time over its floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    explicit RatioReporter(Pairs pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                seconds_[r.run_name.function_name].push_back(r.real_accumulated_time / double(r.iterations));
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [program, floor] : pairs_) {
            if (!seconds_.count(program) || !seconds_.count(floor)) continue;
            const double p = median(seconds_[program]), f = median(seconds_[floor]);
            std::fprintf(stdout, "%s / %s = %.2f  (median %.2f ms against %.2f ms)\n", program.c_str(), floor.c_str(),
                         p / f, p * 1e3, f * 1e3);
        }
        std::fflush(stdout);
    }

private:
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    Pairs pairs_;
    std::map<std::string, std::vector<double>> seconds_;
};

// The journal list's first block of a month in number order, as the floors
// of its opening read it: the first `banyak` numbers of each day of the month
// (the index of date and number holds a day in number order), the first
// `banyak` of those, then their rows. A month of this data has no header
// without a number and no date written with a time, so those are left out.
inline std::string sql_jurnal_blok_pertama(const QDate& awal, int banyak) {
    std::string bagian;
    int n = 0;
    for (QDate d = awal; d < awal.addMonths(1); d = d.addDays(1)) {
        if (n) bagian += " UNION ALL ";
        bagian += "SELECT id, nomor FROM (SELECT id, nomor FROM hjurnal WHERE tanggal = '" +
                  d.toString(Qt::ISODate).toStdString() + "' AND nomor IS NOT NULL ORDER BY nomor, id LIMIT " +
                  std::to_string(banyak) + ") AS b" + std::to_string(++n);
    }
    return "SELECT id, nomor, tanggal, no_ref, keterangan, status, jumlah FROM hjurnal WHERE id IN (SELECT id FROM (" +
           bagian + ") AS hari ORDER BY nomor, id LIMIT " + std::to_string(banyak) + ") ORDER BY nomor, id";
}

// A desk's document number drawn as the program draws it: user 01's counter
// read and raised, prefix + "MMYY" + "01" + five digits.
inline std::string nomor_baru(Statement& baca, Statement& naik, const char* prefix, const std::string& mmyy) {
    baca.text(1, "01");
    if (!baca.row()) throw std::runtime_error("no counters");
    const long long n = baca.integer(0);
    baca.reset();
    naik.text(1, "01").run();
    char nomor[32];
    std::snprintf(nomor, sizeof nomor, "%s%s01%05lld", prefix, mmyy.c_str(), n + 1);
    return std::string(nomor);
}

// What a picker reads when it opens or searches: the count of its list and the
// first block of rows (a picker reads 256 first). `pola`, when not empty, is
// bound to the first placeholder of both and the block's length to the next.
inline long long hitung_dan_blok(sqlite3* h, const char* hitung, const char* blok, const std::string& pola) {
    Statement c(h, hitung), q(h, blok);
    int n = 1;
    if (!pola.empty()) {
        c.text(1, pola.c_str());
        q.text(1, pola.c_str());
        n = 2;
    }
    c.row();
    long long r = c.integer(0);
    q.real(n, 256);
    while (q.row()) r += q.string(1).size();
    return r;
}

// A cell as a list shows it: an amount to the cent with its thousands
// grouped, a date as dd/mm/yyyy; what a form's list builds for every row.
inline std::string uang(double v) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    std::string out;
    out.reserve(size_t(n) + size_t(n) / 3);
    const int awal = buf[0] == '-' ? 1 : 0, titik = n - 3;
    if (awal) out += '-';
    for (int i = awal; i < n; ++i) {
        out += i == titik ? ',' : buf[i];
        const int sisa = titik - i - 1;
        if (i < titik && sisa > 0 && sisa % 3 == 0) out += '.';
    }
    return out;
}

inline std::string tanggal_tampil(std::string_view iso) {
    if (iso.size() < 10) return std::string(iso);
    const char t[10] = {iso[8], iso[9], '/', iso[5], iso[6], '/', iso[0], iso[1], iso[2], iso[3]};
    return std::string(t, 10);
}

// A picker's benchmarks, the same for every picker `Form`: opened (the count
// and the first block) and searched with `teks(i)` in turn; and their floor's
// search, the same two reads with the typed text as a pattern.
template <class Form>
void buka_pemilih(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new Form;
        benchmark::DoNotOptimize(f->model->jumlah());
        delete f;
    }
}

template <class Form>
void cari_pemilih(benchmark::State& state, QString (*teks)(int)) {
    Form f;
    int i = 0;
    for (auto _ : state) {
        f.Text3->setText(teks(i++));
        f.cari1();
        benchmark::DoNotOptimize(f.model->jumlah());
    }
}

// A search's text by turns: a code that matches a few rows, a name that
// matches one in ten.
inline QString teks_cari(const char* nama, const char* kode, int i) {
    return i % 2 ? QStringLiteral("%1 %2").arg(QLatin1String(nama)).arg(i % 10)
                 : QStringLiteral("%1%2").arg(QLatin1String(kode)).arg((i * 7919) % 10000, 4, 10, QLatin1Char('0'));
}

inline void cari_pemilih_bare(benchmark::State& state, const QString& path, QString (*teks)(int), const char* hitung,
                              const char* blok) {
    Database db(path);
    int i = 0;
    for (auto _ : state) {
        std::string p(1, '%');
        p += teks(i++).toLower().toStdString();
        p += '%';
        benchmark::DoNotOptimize(hitung_dan_blok(db.handle(), hitung, blok, p));
    }
}

inline void run_with_ratios(int* argc, char** argv, RatioReporter::Pairs pairs) {
    benchmark::Initialize(argc, argv);
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// A run's benchmark starts every iteration from the same file: `dari` copied over `ke`.
inline void salin_file(const QString& dari, const QString& ke) {
    QFile::remove(ke);
    if (!QFile::copy(dari, ke)) throw std::runtime_error("copy failed");
}

// What a run left (`jejak`, read after it) must be what the first run left,
// so a program and its floor are compared doing the same work.
// `kunci` keeps apart the pairs of a program that measures several.
// False when it differs: the benchmark is marked failed and its timer
// stopped, and the caller returns at once, with the timer still paused (the
// library aborts on a timer resumed after a failure).
[[nodiscard]] inline bool periksa_jejak(benchmark::State& state, const QString& jejak, const std::string& kunci = {}) {
    static std::map<std::string, QString> semua;
    QString& pertama = semua[kunci];
    if (pertama.isEmpty()) {
        pertama = jejak;
    } else if (jejak != pertama) {
        std::fprintf(stderr, "first: %s\nthen:  %s\n", qPrintable(pertama), qPrintable(jejak));
        state.SkipWithError("the run and its floor left different rows");
        return false;
    }
    return true;
}

// The server KSP_BENCH_PG names: a connection to its own database (the
// user may create and drop databases), and one to the database `nama` on it.
inline std::unique_ptr<db::Connection> admin_pg() {
    return db::open(qEnvironmentVariable("KSP_BENCH_PG"), core::password_database(), db::OpenMode::Existing);
}

inline QString url_pg(const QString& nama) {
    QUrl url(qEnvironmentVariable("KSP_BENCH_PG"));
    url.setPath(QLatin1Char('/') + nama);
    return url.toString();
}

inline std::unique_ptr<db::Connection> buka_pg(const QString& nama) {
    return db::open(url_pg(nama), core::password_database(), db::OpenMode::Existing);
}

// Whether the server makes its commits durable, printed before its figures.
inline void cetak_setelan_pg() {
    auto admin = admin_pg();
    const auto setelan = [&](const char* nama) {
        return admin->scalar(QStringLiteral("SELECT current_setting('%1')").arg(QLatin1String(nama))).toString();
    };
    std::printf("PostgreSQL: fsync=%s synchronous_commit=%s full_page_writes=%s\n", qPrintable(setelan("fsync")),
                qPrintable(setelan("synchronous_commit")), qPrintable(setelan("full_page_writes")));
}

// A database made anew on the server: empty, made as the README says a
// cooperative's is (locale C), or a copy of `sumber`.
inline std::unique_ptr<db::Connection> database_pg(const QString& nama, const QString& sumber = {}) {
    auto admin = admin_pg();
    admin->exec("DROP DATABASE IF EXISTS " + nama + " WITH (FORCE)");
    admin->exec("CREATE DATABASE " + nama +
                (sumber.isEmpty() ? QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'") : " TEMPLATE " + sumber));
    return buka_pg(nama);
}

// The server's counterpart of `database_baru`: the whole schema and the rows
// every database brings.
inline std::unique_ptr<db::Connection> database_baru_pg(const QString& nama) {
    auto conn = database_pg(nama);
    db::Schema::global().apply(*conn);
    db::Schema::global().populate(*conn, false);
    return conn;
}

inline void hapus_pg(const QString& nama) { admin_pg()->exec("DROP DATABASE IF EXISTS " + nama + " WITH (FORCE)"); }

// The working database a run starts from: a copy of the one built once, as a
// file beside it or on the server.
inline std::unique_ptr<db::Connection> salinan(bool server, const QString& sumber, const QString& kerja) {
    if (server) return database_pg(kerja, sumber);
    salin_file(sumber, kerja);
    return db::open(kerja, core::password_database(), db::OpenMode::Existing);
}

// A new database file with the whole schema, the rows every database brings
// and, when asked, the sample's rows; the program's own key.
inline std::unique_ptr<db::Connection> database_baru(const QString& path, bool contoh) {
    auto conn = db::open(path, core::password_database(), db::OpenMode::Create);
    db::Schema::global().apply(*conn);
    db::Schema::global().populate(*conn, contoh);
    return conn;
}

// The start every benchmark program shares: the application object (the
// widget flavour on the offscreen platform for benchmarks that open forms),
// every module registered, a temporary folder that is the program folder,
// `siapkan` building the databases in it, then the benchmarks and the ratios
// of the pairs named.
template <class App = QCoreApplication>
int jalankan(int argc, char** argv, const std::function<void(const QDir&)>& siapkan, RatioReporter::Pairs pairs = {}) {
    if constexpr (std::is_same_v<App, QApplication>) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    app::daftar_semua_modul();
    QTemporaryDir dir;
    core::set_folder_program(dir.path());
    siapkan(QDir(dir.path()));
    run_with_ratios(&argc, argv, std::move(pairs));
    core::set_db(nullptr);
    return 0;
}

}  // namespace bare
