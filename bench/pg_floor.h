// The floor's engine interface (floor.h) on a PostgreSQL server through
// libpq: every write is pipelined (sent without waiting, the results taken as
// they come back) so a run pays no round trip per row and the server never
// idles between blocks, and every read is one round trip with all its rows. `?` placeholders become $1, $2, ...
#pragma once

#include "floor.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace bare {

class MesinPg : public Mesin {
public:
    // `url` a libpq address; the password the program's own.
    MesinPg(const std::string& url, const std::string& password) {
        const char* kunci[] = {"dbname", "password", nullptr};
        const char* nilai[] = {url.c_str(), password.c_str(), nullptr};
        c_ = PQconnectdbParams(kunci, nilai, 1);
        if (PQstatus(c_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c_));
        PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
        // The program's session: the dates and texts as it writes them.
        PGresult* r = PQexec(c_, "SET client_encoding = 'UTF8'");
        PQclear(r);
        if (PQenterPipelineMode(c_) != 1) throw std::runtime_error("no pipeline mode");
    }
    ~MesinPg() override {
        try {
            tunggu();
        } catch (...) {
        }
        PQexitPipelineMode(c_);
        PQfinish(c_);
    }

    std::unique_ptr<Perintah> siapkan(const std::string& sql) override;
    void exec(const std::string& sql) override {
        if (!PQsendQueryParams(c_, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)) gagal();
        kirim();
    }
    // The program's writers queue on one advisory lock inside the transaction.
    void mulai() override {
        exec("BEGIN");
        exec("SELECT pg_advisory_xact_lock(7534201)");
    }
    void commit() override {
        exec("COMMIT");
        tunggu();
    }
    bool server() const override { return true; }

    PGconn* conn() { return c_; }
    // One more statement sent. The pipe never stops for it: the results that
    // have come back are taken every few hundred statements without waiting
    // (so neither side's buffers fill), and only a very long run of writes
    // with no read among them is synced and drained, as the program's
    // connection does.
    void kirim() {
        ++menunggu_;
        if (++dikirim_ % kKumpulan == 0) ambil_yang_siap();
        if (menunggu_ >= kBatas) tunggu();
    }
    // Every result sent so far gathered; the first failure thrown.
    void tunggu() {
        if (menunggu_ == 0) return;
        if (!PQpipelineSync(c_)) gagal();
        std::string salah;
        for (;;) {
            PGresult* r = PQgetResult(c_);
            if (!r) continue;  // the end of one statement's results
            const ExecStatusType s = PQresultStatus(r);
            if (s == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (s == PGRES_FATAL_ERROR && salah.empty()) salah = PQresultErrorMessage(r);
            PQclear(r);
        }
        menunggu_ = 0;
        if (!salah.empty()) throw std::runtime_error(salah);
    }
    // A read: everything before it gathered, then its rows.
    PGresult* baca(const std::string& nama, int n, const char* const* nilai) {
        tunggu();
        if (!PQsendQueryPrepared(c_, nama.c_str(), n, nilai, nullptr, nullptr, 0)) gagal();
        if (!PQpipelineSync(c_)) gagal();
        PGresult* hasil = nullptr;
        std::string salah;
        for (;;) {
            PGresult* r = PQgetResult(c_);
            if (!r) continue;
            const ExecStatusType s = PQresultStatus(r);
            if (s == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (s == PGRES_TUPLES_OK && !hasil) hasil = r;
            else {
                if (s == PGRES_FATAL_ERROR && salah.empty()) salah = PQresultErrorMessage(r);
                PQclear(r);
            }
        }
        if (!salah.empty()) {
            PQclear(hasil);
            throw std::runtime_error(salah);
        }
        return hasil;
    }
    void tulis(const std::string& nama, int n, const char* const* nilai) {
        if (!PQsendQueryPrepared(c_, nama.c_str(), n, nilai, nullptr, nullptr, 0)) gagal();
        kirim();
    }
    [[noreturn]] void gagal() { throw std::runtime_error(PQerrorMessage(c_)); }

private:
    // The results already back, each statement's one result and the null
    // that ends it; a failure is thrown at once (the run is over anyway).
    void ambil_yang_siap() {
        if (PQflush(c_) != 0 || PQconsumeInput(c_) != 1) gagal();
        while (menunggu_ > 0 && !PQisBusy(c_)) {
            PGresult* r = PQgetResult(c_);
            if (!r) break;
            std::string salah;
            for (; r; r = PQgetResult(c_)) {
                if (PQresultStatus(r) == PGRES_FATAL_ERROR && salah.empty()) salah = PQresultErrorMessage(r);
                PQclear(r);
            }
            --menunggu_;
            if (!salah.empty()) throw std::runtime_error(salah);
        }
    }

    static constexpr int kKumpulan = 256;
    static constexpr int kBatas = 16384;
    PGconn* c_ = nullptr;
    long long dikirim_ = 0;
    int menunggu_ = 0;
    int nomor_ = 0;
    friend class PerintahPg;
};

class PerintahPg final : public Perintah {
public:
    PerintahPg(MesinPg& m, const std::string& sql) : m_(m), nama_("f" + std::to_string(++m.nomor_)) {
        // `?` in the order written become $1, $2, ...
        std::string teks;
        int n = 0;
        bool kutip = false;
        for (char ch : sql) {
            if (ch == '\'') kutip = !kutip;
            if (ch == '?' && !kutip) {
                teks += '$';
                teks += std::to_string(++n);
            } else {
                teks += ch;
            }
        }
        nilai_.resize(size_t(n));
        ada_.assign(size_t(n), false);
        if (!PQsendPrepare(m.c_, nama_.c_str(), teks.c_str(), n, nullptr)) m.gagal();
        m.kirim();
    }
    ~PerintahPg() override { PQclear(r_); }
    Perintah& teks(int i, std::string_view v) override { return simpan(i, std::string(v)); }
    Perintah& salin(int i, std::string v) override { return simpan(i, std::move(v)); }
    Perintah& real(int i, double v) override {
        char b[32];
        const auto r = std::to_chars(b, b + sizeof b, v);
        return simpan(i, std::string(b, r.ptr));
    }
    Perintah& int64(int i, long long v) override { return simpan(i, std::to_string(v)); }
    Perintah& null(int i) override {
        ada_[size_t(i - 1)] = false;
        return *this;
    }
    bool baris() override {
        if (!r_) {
            r_ = m_.baca(nama_, int(nilai_.size()), param());
            baris_ = -1;
        }
        if (++baris_ < PQntuples(r_)) return true;
        tutup();
        return false;
    }
    void jalan() override { m_.tulis(nama_, int(nilai_.size()), param()); }
    double angka(int c) const override { return kosong(c) ? 0 : std::strtod(PQgetvalue(r_, baris_, c), nullptr); }
    long long bulat(int c) const override { return kosong(c) ? 0 : std::strtoll(PQgetvalue(r_, baris_, c), nullptr, 10); }
    std::string_view sv(int c) const override {
        return std::string_view(PQgetvalue(r_, baris_, c), size_t(PQgetlength(r_, baris_, c)));
    }
    bool kosong(int c) const override { return PQgetisnull(r_, baris_, c); }
    void tutup() override {
        PQclear(r_);
        r_ = nullptr;
    }

private:
    Perintah& simpan(int i, std::string v) {
        nilai_[size_t(i - 1)] = std::move(v);
        ada_[size_t(i - 1)] = true;
        return *this;
    }
    const char* const* param() {
        ptr_.resize(nilai_.size());
        for (size_t i = 0; i < nilai_.size(); ++i) ptr_[i] = ada_[i] ? nilai_[i].c_str() : nullptr;
        return ptr_.data();
    }
    MesinPg& m_;
    std::string nama_;
    std::vector<std::string> nilai_;
    std::vector<bool> ada_;
    std::vector<const char*> ptr_;
    PGresult* r_ = nullptr;
    int baris_ = -1;
};

inline std::unique_ptr<Perintah> MesinPg::siapkan(const std::string& sql) { return std::make_unique<PerintahPg>(*this, sql); }

}  // namespace bare
