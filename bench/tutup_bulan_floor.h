// The floor of the month-end close over the cooperative of
// tests/support/koperasi.h, on either engine (floor.h, pg_floor.h): every run
// in the close's order doing what the program's run does, in the same
// transactions, through bare prepared statements: the list and recap's reads,
// figures and writes back (the accrued interest, days and tax on each row),
// the work list and the frozen set in the user's scratch rows (the instalment
// runs: the work list, and its ticks on the loans), then the run under the
// save lock: the posting date, the counters, the frozen set (the loans) read
// again, a card line and the account or loan row per row, the journal with
// its running totals; the statements' sums and scratch rows. The figures come
// from the program's own rules (the arithmetic is not what is measured).
//
// It is written as the bare engine is used: texts bound where they lie (a
// cell of the row being read, a string kept for the run), cells read in
// place, the products read once and each account's product name matched once
// per distinct name, dates compared as day numbers read from their text, no
// Qt value per row in a loop. What it leaves out: the one-row reads of
// settings and of the chart that the runs' checks make before the lock (a few
// dozen per run), the work lists' screen models (their rows are read and kept
// as text).
#pragma once

#include "core/uang.h"
#include "floor.h"
#include "loans/angsuran.h"
#include "loans/posting_jasa.h"
#include "savings/bunga_berjangka.h"
#include "savings/bunga_simpanan.h"
#include "loans/daftar_angsuran.h"
#include "savings/potongan_simpanan.h"
#include "savings/penabung.h"
#include "savings/simpanan.h"
#include "support/koperasi.h"

#include <QDate>
#include <QElapsedTimer>
#include <QVariant>

#include <QLocale>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace bare {

// Replays the month-end close run by run on a bare database handle and returns the seconds each
// run took. jalankan_tutup calls the runs in a fixed order, and the runs share the scratch rows in
// temp_report, the counters in hitung and the balances in pelanggan and pemasok, so each works on
// what the earlier ones left there. A posting run typically writes its recap, marks that point
// with tanda_rekap, opens Kunci, reads its rows again, draws numbers from Nomor, writes card and
// balance rows, and hands its journal to Kunci::selesai for the commit. Money is summed as whole
// cents in long long and turned back into double when it is bound.
struct LangkahLantai {
    std::string nama;
    double detik = 0;
    // Already contained in detik, so the posting part is detik minus detik_rekap: 5.0 and 2.0 mean
    // 3.0 seconds of posting. It stays 0 for a run that never calls tanda_rekap, such as the
    // statements.
    double detik_rekap = 0;  // of which the list and recap
};

namespace tutup {

inline std::string s(const QString& q) { return q.toStdString(); }
inline QString qs(const std::string& t) { return QString::fromStdString(t); }

// An ISO date's day number (QDate's Julian day), read from the text as it is
// stored, without a date object; kTanpaTanggal for a text that is no date.
constexpr long long kTanpaTanggal = std::numeric_limits<long long>::min();
// Reads the first ten characters and ignores what follows, so a date with a time behind it is
// accepted. The result counts days as QDate::toJulianDay does, which is why callers may subtract
// it from hari_jd_. Test for kTanpaTanggal before any subtraction, because the sentinel is the
// smallest long long and would overflow.
inline long long hari_ke(std::string_view t) {
    if (t.size() < 10 || t[4] != '-' || t[7] != '-') return kTanpaTanggal;
    int v[3] = {0, 0, 0};
    // Start and length of the three digit groups: the year in 0 to 3, the month in 5 and 6, the
    // day in 8 and 9.
    const int awal[3] = {0, 5, 8}, panjang[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k)
        for (int i = awal[k]; i < awal[k] + panjang[k]; ++i) {
            if (t[size_t(i)] < '0' || t[size_t(i)] > '9') return kTanpaTanggal;
            v[k] = v[k] * 10 + (t[size_t(i)] - '0');
        }
    const int y = v[0], m = v[1], d = v[2];
    static constexpr int kHari[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool kabisat = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is tested first because it indexes kHari. The bool adds one day to a leap
    // February: 2024-02-29 stays within 28 + 1, while 2023-02-29 exceeds 28 and is refused.
    if (m < 1 || m > 12 || d < 1 || d > kHari[m - 1] + (m == 2 && kabisat)) return kTanpaTanggal;
    // a is 1 for January and February and 0 from March on, so the year is counted from March and
    // the leap day falls at its end. For 2024-03-01: a = 0, yy = 6824, mm = 0, and the sum 1 + 0 +
    // 2490760 + 1706 - 68 + 17 - 32045 gives 2460371.
    const int a = (14 - m) / 12;
    const long long yy = y + 4800 - a, mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}
// The same as a date, for the program's rules that take one.
inline QDate tanggal(std::string_view t) {
    // The sentinel becomes a null QDate here, so the rules that take a date see an invalid one
    // instead of a day number far out of range.
    const long long j = hari_ke(t);
    return j == kTanpaTanggal ? QDate() : QDate::fromJulianDay(j);
}
// A code or a name as the program compares them (trimmed, upper case), for
// the plain ASCII texts the cooperative keeps.
inline std::string kunci_teks(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    std::string out(t);
    // The cast to unsigned char keeps toupper defined for bytes above 127, which a plain char may
    // hold as negative values.
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The numbers a run draws: prefix, month and year, user, five digits.
class Nomor {
public:
    // Month and year are fixed when the object is made, from the run's date and not from the
    // clock, so a close for March 2024 prints 0324 in its numbers whenever it is run.
    Nomor(Mesin& m, const QDate& hari) : m_(m), mmyy_(s(hari.toString(QStringLiteral("MMyy")))) {}
    // `n` numbers of `kolom` from its counter, the counter raised past them.
    std::vector<std::string> ambil(const char* kolom, int n) {
        std::vector<std::string> out;
        // Leaves before the counter is read or written, so a run with nothing to post does not
        // move it.
        if (n <= 0) return out;
        // The column name is spliced into the SQL and is also the prefix printed in the number, so
        // it has to be a real column of hitung. The runs pass the literals GL, RN and PN.
        auto baca = m_.siapkan(std::string("SELECT ") + kolom + " FROM hitung WHERE user_id = '01'");
        // Without a counter row counting starts from 0, and the UPDATE at the end then matches
        // nothing.
        long long h = baca->baris() ? baca->bulat(0) : 0;
        baca->tutup();
        out.reserve(size_t(n));
        char b[40];
        for (int i = 0; i < n; ++i) {
            // The sequence goes from 99999 to 1 and skips 0. With h = 99999, h + 1 is 100000, the
            // remainder is 0 and d becomes 1; h is set to 1 as well, so the next number is 2. For
            // a counter from 0 to 99999, h ends each turn equal to the number just drawn.
            long long d = (h + 1) % 100000;
            if (d == 0) d = 1;
            // GL with 0324 and d = 42 gives GL03240100042. The five digits are zero padded, so
            // numbers of one prefix and month sort as text in the order they count.
            std::snprintf(b, sizeof b, "%s%s01%05lld", kolom, mmyy_.c_str(), d);
            out.emplace_back(b);
            h = h >= 99999 ? 1 : h + 1;
        }
        // One UPDATE covers the whole batch. The runs draw after Kunci has opened the transaction,
        // so a rollback takes the counter back together with the rows that used the numbers.
        m_.siapkan(std::string("UPDATE hitung SET ") + kolom + " = ? WHERE user_id = '01'")->int64(1, h).jalan();
        return out;
    }

private:
    Mesin& m_;
    std::string mmyy_;
};

// The run's frame: the transaction, the save lock, the run's date, and the
// lock given back before the commit, as every batch run holds them.
class Kunci {
public:
    // Opens the transaction that the rest of the run works in, so whatever must be finished
    // beforehand has to come before this object is made. The end has to be called explicitly:
    // selesai commits for the runs with a journal, and saldo_minimum commits for itself.
    Kunci(Mesin& m, const std::string& kode, const std::string& hari) : m_(m) {
        // The recap's rows the run joins, counted afresh for the server's planner.
        if (m.server()) m.exec("ANALYZE temp_report");
        m.mulai();
        // The flag goes from 'y' to 'n' inside the run's own transaction, so a run that is rolled
        // back also takes this change back.
        m.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        m.siapkan("UPDATE posting SET tanggal = ? WHERE kode = ?")->teks(1, hari).teks(2, kode).jalan();
        // Adds the row for a code that has never been posted. After an UPDATE that found its row,
        // NOT EXISTS is false and nothing is inserted, so the pair leaves the run's date in place
        // either way.
        m.siapkan("INSERT INTO posting (kode, tanggal) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM posting WHERE kode = ?)")
            ->teks(1, kode)
            .teks(2, hari)
            .teks(3, kode)
            .jalan();
    }
    // The flag, the journal and all that the run wrote before become visible with one commit. The
    // Buku must hold all its lines by now, because it is stored here and the transaction is closed
    // right after.
    void selesai(Buku& buku) {
        m_.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        buku.simpan();
        m_.commit();
    }

private:
    Mesin& m_;
};

// A savings product by name: its rate (and its text as the recap prints it),
// its locked minimum, its ledger account.
struct Produk {
    // Filled by position in baca_produk, so the order of the members must follow the order of the
    // values there.
    std::string jenis, link, deskripsi, suku;
    // For voluntary accounts bunga is a percentage per thirty days: the accruals divide it by 100
    // and multiply by days / 30. For mandatory savings the collective run takes the same column as
    // an amount of money.
    double bunga = 0, saldo = 0;
};
// The products read once; an account's product name is matched to them once
// per distinct name as stored, each later account of that name by one look-up.
class DaftarProduk {
public:
    // Returns null for a name that matches no product, and remembers that null as well, so an
    // unknown name costs one search in total. The pointer leads into produk_ and is valid as long
    // as this object lives.
    const Produk* cari(std::string_view nama) const {
        const auto c = cache_.find(std::string(nama));
        if (c != cache_.end()) return c->second;
        const auto it = produk_.find(kunci_teks(nama));
        const Produk* p = it == produk_.end() ? nullptr : &it->second;
        // Storing the pointer is sound because elements of a std::map stay where they are when
        // others are added.
        cache_.emplace(std::string(nama), p);
        return p;
    }
    // emplace keeps the first product of a name, so of two rows whose names differ in case or
    // outer blanks the one added first wins. Add all products before the first cari: a name
    // already looked up and missed would keep its cached null.
    void tambah(std::string_view nama, Produk p) { produk_.emplace(kunci_teks(nama), std::move(p)); }

private:
    std::map<std::string, Produk> produk_;
    // Keyed by the name exactly as stored, so "Umum" and "umum " take two entries that lead to the
    // same product. It is mutable because cari is const to its callers.
    mutable std::unordered_map<std::string, const Produk*> cache_;
};
inline DaftarProduk baca_produk(Mesin& m) {
    DaftarProduk out;
    // The LEFT JOIN keeps a product whose ledger account is not in the chart. The order by id
    // decides which of two equal names is kept, since tambah does not overwrite.
    auto p = m.siapkan("SELECT produk.nama, produk.jenis, produk.bunga, produk.saldo, produk.link, coa.deskripsi "
                       "FROM produk LEFT JOIN coa ON coa.perkiraan = produk.link ORDER BY produk.id");
    while (p->baris())
        out.tambah(p->sv(0), Produk{p->str(1), p->str(4), p->str(5),
                                    s(QString::number(p->angka(2), 'g', QLocale::FloatingPointShortest)), p->angka(2),
                                    p->angka(3)});
    return out;
}
inline const Produk* cari(const DaftarProduk& p, std::string_view nama) { return p.cari(nama); }

// A run's journal lines per ledger account, in the order first met.
class PerAkun {
public:
    // The name is taken from the first call for an account and ignored later. Adding A 100, B 50
    // and A 25 leaves A 125 and then B 50: the map finds the position and the vector keeps the
    // order of first appearance for the journal.
    void tambah(const std::string& akun, const std::string& nama, long long sen) {
        auto it = indeks_.find(akun);
        if (it == indeks_.end()) {
            it = indeks_.emplace(akun, baris_.size()).first;
            baris_.push_back({akun, nama, 0});
        }
        baris_[it->second].sen += sen;
    }
    struct Baris {
        std::string akun, nama;
        long long sen;
    };
    const std::vector<Baris>& baris() const { return baris_; }

private:
    // Holds positions and not pointers, because baris_ may move its elements when it grows.
    std::map<std::string, size_t> indeks_;
    std::vector<Baris> baris_;
};

// The instalment run's journal, its lock given back: the payment account
// debited with all that was paid, each loan product's ledger account credited
// with its principal parts (`per`: by product key, in the order first met),
// the interest receivable with the interest parts, the income with what the
// rounding up to hundreds added.
inline void jurnal_angsuran(Mesin& m, const loans::BentukAngsuran& b, const std::string& gl, const std::string& iso,
                            const PerAkun& per, long long bunga_sen, long long selisih_sen, Kunci& kunci) {
    std::unordered_map<std::string, std::pair<std::string, std::string>> produk;  // by key: the account and its name
    {
        auto q = m.siapkan("SELECT produk.nama, produk.jenis, produk.link, coa.deskripsi FROM produk LEFT JOIN coa ON "
                           "coa.perkiraan = produk.link ORDER BY produk.id");
        // Rows whose type maps to Metode::Lain are passed over, so a savings product cannot take a
        // loan product's key. Among equal keys the lowest id stays, because emplace does not
        // overwrite.
        while (q->baris())
            if (loans::metode_dari_jenis(qs(kunci_teks(q->sv(1)))) != loans::Metode::Lain)
                produk.emplace(kunci_teks(q->sv(0)), std::make_pair(s(qs(q->str(2)).trimmed()), q->str(3)));
    }
    std::string bg, nama_bg;
    {
        auto q = m.siapkan("SELECT perkiraan, deskripsi FROM penghubung WHERE kode = 'bg' ORDER BY id LIMIT 1");
        // Thrown before any journal line is built: without this account the interest part would
        // have nowhere to be credited.
        if (!q->baris()) throw std::runtime_error("no interest receivable account");
        bg = q->str(0);
        nama_bg = q->str(1);
        q->tutup();
    }
    // The debit is built from the same cents as the parts, never from a separately rounded sum.
    // Principal 83,333.33, interest 10,000.00 and rounding 66.67 give a debit of 93,400.00.
    long long debet = bunga_sen + selisih_sen;
    for (const auto& k : per.baris()) debet += k.sen;
    Buku buku(m);
    buku.header(gl.c_str(), iso.c_str(), s(b.no_ref).c_str(), s((b.awal_jurnal + QStringLiteral("Semua")).left(50)).c_str(),
                core::dari_sen(debet), "pt", nullptr);
    buku.line(gl.c_str(), iso.c_str(), "01.100", "Kas", core::dari_sen(debet), 0);
    for (const auto& k : per.baris()) {
        // In this run k.akun holds a product key, not an account number; the account and its name
        // come from the map. at throws for a key that is no loan product, which stops the run
        // before its commit.
        const auto& [akun, nama] = produk.at(k.akun);
        buku.line(gl.c_str(), iso.c_str(), akun, nama.c_str(), 0, core::dari_sen(k.sen));
    }
    // A form with baris_bunga gets this line even when the interest is zero, while the rounding
    // line below appears only for an amount above zero.
    if (b.baris_bunga) buku.line(gl.c_str(), iso.c_str(), bg, nama_bg.c_str(), 0, core::dari_sen(bunga_sen));
    if (selisih_sen > 0) buku.line(gl.c_str(), iso.c_str(), "04.200", "Pendapatan Administrasi", 0, core::dari_sen(selisih_sen));
    kunci.selesai(buku);
}

inline void ikat(Perintah& p, int i, const QVariant& v) {
    // Null is tested first, because a typed null variant still reports its type and would
    // otherwise be bound as a zero or an empty text. Integers go through double, which is exact up
    // to 2 to the 53rd.
    if (v.isNull()) p.null(i);
    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        p.real(i, v.toDouble());
    else p.salin(i, s(v.toString()));
}

// The loan card line every loan run writes: number, loan, reference, name,
// debit, credit, balance, date, text, principal, interest, instalment number,
// journal.
inline std::unique_ptr<Perintah> kartu_pinjaman(Mesin& m) {
    // Thirteen placeholders for sixteen columns: the due date is a fixed NULL and the two 'b'
    // flags are literals. From the eighth on, bind positions therefore differ from column
    // positions: 8 is the date, 9 the text, 10 the principal, 11 the interest, 12 the instalment
    // number and 13 the journal.
    return m.siapkan("INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, jatuh_tempo, "
                     "tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, ?, NULL, "
                     "?, 'b', ?, 'b', ?, ?, ?, ?)");
}

// The savings card line every savings run writes.
inline std::unique_ptr<Perintah> kartu_simpanan(Mesin& m) {
    // Eleven placeholders: the first nine follow the columns, the two flags are literals, then 10
    // is ket and 11 the journal number.
    return m.siapkan("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, "
                     "sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'b', 'b', ?, ?)");
}

// A savings account as the runs read it (the program's column list).
const char* const kKolom = "pemasok.kode, pemasok.nama, pemasok.jenis, pemasok.produk, pemasok.tabungan, "
                           "pemasok.batas_kredit, pemasok.tanggal, pemasok.tbunga, pemasok.Status, pemasok.status2, "
                           "pemasok.status5";
struct Rekening {
    std::string kode, nama, jenis, produk, tanggal, status;
    double tabungan = 0, tbunga = 0;
    // Optional so that a NULL can be told from a zero. The runs write it back with opsi, which
    // takes the optional as it is.
    std::optional<double> batas;
};
inline Rekening rekening(const Perintah& p) {
    // The indexes follow kKolom and must change with it. That list ends at 10, with status2 at 9
    // and status5 at 10, so a query that appends its own columns finds them from 11 on.
    Rekening r{p.str(0), p.str(1), p.str(2), p.str(3), p.str(6), p.str(8), p.angka(4), p.angka(7), {}};
    if (!p.kosong(5)) r.batas = p.angka(5);
    return r;
}

// Where a run's list and recap end and its posting begins, as the program's
// close splits its time: the seconds since the run's start at the mark.
class Berjam {
public:
    // start also restarts a running timer, so one object can time run after run. Clearing rekap_
    // keeps a run without a recap from reporting the mark of the run before it.
    void mulai_jam() {
        jam_.start();
        rekap_ = 0;
    }
    double detik() const { return double(jam_.nsecsElapsed()) / 1e9; }
    double rekap() const { return rekap_; }

protected:
    // Call it once per run, after the recap has been committed and before Kunci is made; a second
    // call would overwrite the first mark.
    void tanda_rekap() { rekap_ = detik(); }

private:
    QElapsedTimer jam_;
    double rekap_ = 0;
};

// One object serves the whole close for one date. It keeps that date in three forms: hari_ for the
// rules, hari_jd_ for subtracting days without a date object, and iso_ as the text bound in the
// statements.
class Tutup : public Berjam {
public:
    Tutup(Mesin& m, const QDate& hari)
        : m_(m), hari_(hari), hari_jd_(hari.toJulianDay()), iso_(s(hari.toString(Qt::ISODate))) {}

    // ---- the loans' monthly interest of one method
    void jasa(loans::MetodeJasa metode) {
        const loans::BentukJasa& b = loans::bentuk_jasa(metode);
        const std::string kode = s(b.kode_metode), posting = s(b.kode_posting);
        // A setting read once and handed to bunga_jasa for each loan, so all loans of the run are
        // computed with the same value.
        const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
        // The interest of each loan into `tbunga`.
        {
            struct B {
                long long id;
                double pinjaman, totalbunga, batas, bunga;
            };
            // The rows are collected before the first UPDATE, so the read is not still walking the
            // table while its rows change.
            std::vector<B> baris;
            auto q = m_.siapkan("SELECT id, pinjaman, totalbunga, batas_kredit, bunga FROM pelanggan WHERE keterangan = ? "
                                "AND status2 = 'a' AND pinjaman >= 1 ORDER BY kode");
            q->teks(1, kode);
            while (q->baris()) baris.push_back({q->bulat(0), q->angka(1), q->angka(2), q->angka(3), q->angka(4)});
            m_.mulai();
            auto tulis = m_.siapkan("UPDATE pelanggan SET tbunga = ? WHERE id = ?");
            // One prepared statement is bound again for each loan within a single transaction, so
            // the commit is paid once and not per row.
            for (const B& r : baris)
                tulis->real(1, loans::bunga_jasa(metode, r.pinjaman, r.totalbunga, r.batas, r.bunga, pm)).int64(2, r.id).jalan();
            m_.commit();
        }
        // The work list into the scratch rows, read back as the window holds it.
        {
            m_.mulai();
            auto q = m_.siapkan("SELECT kode, nama, batas_kredit, bunga, tbunga, id FROM pelanggan WHERE keterangan = ? "
                                "AND status2 = 'a' AND pinjaman >= 1 AND tbunga > 0 ORDER BY kode");
            q->teks(1, kode);
            // Removes the user's rows whatever their kind. The new list rows carry c1 = 0 and the
            // recap rows written later carry c1 = 1; the statements below tell the two apart by
            // that flag.
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, n1, n2, n3, n4, c1) "
                                     "VALUES ('01', ?, ?, ?, ?, ?, ?, 0)");
            while (q->baris())
                tambah->teks(1, q->sv(0)).teks(2, q->sv(1)).real(3, q->angka(2)).real(4, q->angka(3))
                    .real(5, q->angka(4)).real(6, q->angka(5)).jalan();
            m_.commit();
            daftar("SELECT id, T1, T2, n1, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY T1, id", 7);
        }
        // The recap: every listed loan ticked, the frozen set written.
        {
            m_.mulai();
            m_.exec("UPDATE temp_report SET c2 = 1 WHERE user_id = '01' AND c1 = 0");
            const std::string pilih = "keterangan = ? AND status2 = 'a' AND pinjaman >= 1";
            // The same UPDATE runs twice, for ticked rows with c2 = 1 and for unticked ones with
            // c2 = 0. The list was ticked in full just above, so the second finds no loans here
            // and costs just its execution.
            for (const auto& [ubah, c2] : {std::pair{"status4 = 'y'", 1.0}, std::pair{"status4 = 'n', tbunga = 0", 0.0}})
                m_.siapkan(std::string("UPDATE pelanggan SET ") + ubah + " WHERE " + pilih +
                           " AND kode IN (SELECT T1 FROM temp_report WHERE user_id = '01' AND c1 = 0 AND c2 = ?)")
                    ->teks(1, kode)
                    .real(2, c2)
                    .jalan();
            // Clears recap rows alone; the list rows with c1 = 0 stay, as the tick statements have
            // used them up to this point.
            m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
            auto q = m_.siapkan("SELECT kode, nama, bunga, batas_kredit, pinjaman, tbunga FROM pelanggan WHERE " + pilih +
                                " AND tbunga > 0 AND status4 <> 'n' ORDER BY kode");
            q->teks(1, kode);
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, T15, c1) "
                                     "VALUES ('01', ?, ?, ?, ?, ?, ?, 1)");
            char suku[32];
            while (q->baris()) {
                // The buffer is reused for each row. That works because the row's INSERT has run
                // before the next snprintf overwrites the text; a rate of 1.5 is shown as 1.50.
                std::snprintf(suku, sizeof suku, "%.2f", q->angka(2));
                tambah->teks(1, q->sv(0)).teks(2, q->sv(1)).teks(3, suku);
                // The base printed for the flat method is batas_kredit as stored; the other
                // methods show the present pinjaman rounded to cents.
                tambah->real(4, metode == loans::MetodeJasa::Flat ? q->angka(3) : core::bulat_sen(q->angka(4)));
                tambah->real(5, core::bulat_sen(q->angka(5))).teks(6, posting).jalan();
            }
            m_.commit();
        }
        // The run over the frozen set.
        struct Tagihan {
            long long id;
            std::string kode, nama;
            double pinjaman, totalbunga, jasa, shu;
            long long ke;
            double jhari;  // the revolving loans' days, written back with the run
        };
        std::vector<Tagihan> calon;
        // Only defined here. jalan_jasa calls it once the lock is taken, so the balances that are
        // posted are those read under the lock and not those of the recap.
        const auto baca = [&] {
            auto q = m_.siapkan("SELECT pelanggan.id, pelanggan.kode, pelanggan.nama, pelanggan.status2, "
                                "pelanggan.keterangan, pelanggan.pinjaman, pelanggan.totalbunga, pelanggan.tbunga, "
                                "pelanggan.shu, pelanggan.ke FROM temp_report JOIN pelanggan ON pelanggan.kode = "
                                "CAST(temp_report.T1 AS citext) WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 "
                                "AND COALESCE(temp_report.T15, '') = ? ORDER BY pelanggan.kode");
            // T15 carries the posting code, so the join picks up recap rows written for this kind
            // of run. The cast to citext in the join compares the codes without regard to case.
            q->teks(1, posting);
            while (q->baris()) {
                const double jasa = q->angka(7);
                // A loan that has changed since the recap is left out here: no longer active,
                // moved to another method, owing less than 1, or with interest that comes to no
                // whole cent. An interest of 0.004 is 0 cents and gets no card.
                if (q->str(3) != "a" || q->str(4) != kode || q->angka(5) < 1 || core::sen(jasa) <= 0) continue;
                calon.push_back({q->bulat(0), q->str(1), q->str(2), q->angka(5), q->angka(6), jasa, q->angka(8), q->bulat(9), 0});
            }
        };
        // The empty last argument means no further columns are updated, so jalan_jasa binds the
        // loan's id in fourth place and never uses jhari.
        jalan_jasa(posting, "Auto", s(b.awal_jurnal) + "Semua", s(b.keterangan_kartu), baca, calon, "");
    }

    // ---- the revolving loans' interest: the recap, then the run
    void jasa_rc() {
        const bool rcbulat = m_.nilai("SELECT CASE WHEN Status = 'y' THEN 1 ELSE 0 END FROM tambahan WHERE aplikasi = "
                                      "'RCBulat' ORDER BY id LIMIT 1") != 0;
        const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
        // Recap and run share this selection and order. Writing jhari and bunga2 in the recap
        // touches none of the columns tested here, so it does not change which loans the run
        // finds.
        const std::string dari = " FROM pelanggan WHERE keterangan = 'rc' AND status2 = 'a' AND pinjaman > 0 AND tanggal "
                                 "IS NOT NULL AND tanggal <> '' ORDER BY kode";
        struct Jejak {
            QDate tanggal;
            double tbunga, pinjaman, bunga, bunga2;
        };
        // Remembers for each loan the inputs of the recap's calculation and its result. The run
        // compares them with the row read under the lock to decide whether the figure still holds.
        std::unordered_map<std::string, Jejak> set;
        {
            m_.mulai();
            auto q = m_.siapkan("SELECT id, kode, nama, pinjaman, tanggal, bunga, tbunga" + dari);
            auto tulis = m_.siapkan("UPDATE pelanggan SET jhari = ?, bunga2 = ? WHERE id = ?");
            struct B {
                long long id;
                std::string kode;
                double pinjaman;
                QDate tanggal;
                double bunga, tbunga;
            };
            std::vector<B> baris;
            while (q->baris())
                baris.push_back({q->bulat(0), q->str(1), q->angka(3), tanggal(q->sv(4)), q->angka(5), q->angka(6)});
            for (const B& r : baris) {
                // The result is written unrounded to the row and also kept in the trace below, so
                // the two can be compared later.
                const loans::JasaRC j = loans::jasa_rc_rekap(r.tbunga, r.pinjaman, r.bunga, r.tanggal, hari_, rcbulat, pm);
                tulis->real(1, j.jhari).real(2, j.bunga2).int64(3, r.id).jalan();
                set.emplace(kunci_teks(r.kode), Jejak{r.tanggal, r.tbunga, r.pinjaman, r.bunga, j.bunga2});
            }
            m_.commit();
        }
        struct Tagihan {
            long long id;
            std::string kode, nama;
            double pinjaman, totalbunga, jasa, shu;
            long long ke;
            double jhari;  // the revolving loans' days, written back with the run
        };
        std::vector<Tagihan> calon;
        const auto baca = [&] {
            auto q = m_.siapkan("SELECT id, kode, nama, pinjaman, totalbunga, shu, ke, tanggal, tbunga, bunga, jhari, bunga2" +
                                dari);
            while (q->baris()) {
                // Filled by position: column 11, bunga2, goes into jasa, 5 into shu and 6 into ke.
                // The final 0 is a placeholder that t.jhari replaces further down.
                Tagihan t{q->bulat(0), q->str(1), q->str(2), q->angka(3), q->angka(4), q->angka(11), q->angka(5), q->bulat(6), 0};
                const Jejak kini{tanggal(q->sv(7)), q->angka(8), t.pinjaman, q->angka(9), q->angka(11)};
                double jhari = q->angka(10);
                const auto j = set.find(kunci_teks(t.kode));
                // Money is compared as cents, so a tiny difference in the last binary digits does
                // not count as a change. The rate and the date must match exactly. A loan missing
                // from the trace is treated as changed.
                const bool sama = j != set.end() && j->second.tanggal == kini.tanggal && core::sen(j->second.tbunga) == core::sen(kini.tbunga) &&
                                  core::sen(j->second.pinjaman) == core::sen(kini.pinjaman) &&
                                  j->second.bunga == kini.bunga && core::sen(j->second.bunga2) == core::sen(kini.bunga2);
                // A changed loan is computed again from the values just read. The new days and
                // interest are not written here: they travel in t and reach the row through the
                // run's own UPDATE.
                if (!sama) {
                    const loans::JasaRC r = loans::jasa_rc_rekap(kini.tbunga, kini.pinjaman, kini.bunga, kini.tanggal, hari_, rcbulat, pm);
                    jhari = r.jhari;
                    t.jasa = r.bunga2;
                }
                t.jhari = jhari;
                calon.push_back(std::move(t));
            }
        };
        // The extra columns bring exactly three placeholders, which jalan_jasa binds as 4, 5 and 6
        // before the id at 7. Changing this text means changing those bindings. Setting tbunga to
        // 0 and tanggal to the run's date makes the next count of days begin here.
        jalan_jasa("pr", "-", "Jasa Pinjaman", "Jasa Pinjaman", baca, calon, ", tbunga = 0, tanggal = ?, jhari = ?, bunga2 = ?");
    }

    // ---- the instalment payments of one method: under the save lock each
    // loan's interest and principal parts into its row and the work list into
    // the user's scratch rows, read back as the window holds it; then the
    // ticks, and the run under the lock over the loans read again, paying
    // each its listed parts to the cent, the instalments rounded up to whole
    // hundreds as the close pays them ("genap")
    void angsuran(loans::MetodeAngsuran metode) {
        const loans::BentukAngsuran& b = loans::bentuk_angsuran(metode);
        const std::string kode = s(b.kode_metode);
        const loans::Metode lm = loans::metode_dari_kode(b.kode_metode);
        struct Saldo {
            double pinjaman, totalbunga;  // as listed: the run pays a loan only while they stand
        };
        // Keyed by the loan code as stored and filled for listed loans. The balances serve later
        // as proof that nobody moved the loan between the list and the posting.
        std::unordered_map<std::string, Saldo> saldo;
        {
            struct B {
                long long id;
                std::string kode, nama, kontak, daftar;
                // These tell a NULL from an empty text, so the scratch row can receive NULL where
                // the loan has NULL.
                bool ada_kontak, ada_daftar;
                loans::Pinjaman p;
                double pokok, angsuran;
            };
            std::vector<B> semua;
            m_.mulai();
            // This first part takes the flag by itself and not through Kunci, because the posting
            // date must not be written until the run proper.
            m_.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
            // The criteria choose no more than the method's loans owing at least
            // 1: one read serves both passes and the list.
            auto q = m_.siapkan("SELECT id, kode, nama, kontak, tgl_registrasi, batas_kredit, waktu, bunga, ke, bunga2, "
                                "tbunga, angsuran, pinjaman, totalbunga FROM pelanggan WHERE keterangan = ? AND status2 = "
                                "'a' AND (CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END) >= 1 "
                                "ORDER BY kode");
            // In the condition above a negative totalbunga raises the amount tested: pinjaman 0.40
            // with totalbunga -2.00 counts as 2.40, so the loan is still selected.
            q->teks(1, kode);
            while (q->baris()) {
                // Filled by position. The loan's figures start empty and are set below, with the
                // stored principal part and instalment as the fallback when no new ones can be
                // computed.
                B r{q->bulat(0), q->str(1), q->str(2), q->str(3), q->str(4), !q->kosong(3), !q->kosong(4), {}, 0, 0};
                r.p.metode = lm;
                r.p.batas_kredit = q->angka(5);
                r.p.waktu = q->angka(6);
                r.p.bunga = q->angka(7);
                r.p.ke = q->angka(8);
                r.pokok = q->angka(9);
                r.p.tbunga = q->angka(10);
                r.angsuran = q->angka(11);
                r.p.pinjaman = q->angka(12);
                r.p.totalbunga = q->angka(13);
                semua.push_back(std::move(r));
            }
            const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
            // Each loan's row written once with what the passes and the list
            // leave in it: the interest part and the cleared tick, the
            // principal part and the instalment (a closing one the whole
            // outstanding amount).
            const bool tanpa_bunga = lm == loans::Metode::TanpaBunga;
            // Three statements cover the three outcomes of the calculation: both parts new, only
            // the interest, only the principal. Each loan then needs one write at most. For loans
            // without interest the tick status4 is left out of the text and keeps its value.
            auto semua_kolom = m_.siapkan(std::string("UPDATE pelanggan SET tbunga = ?, ") +
                                          (tanpa_bunga ? "" : "status4 = 'n', ") + "bunga2 = ?, angsuran = ? WHERE id = ?");
            auto bunga_saja = m_.siapkan(std::string("UPDATE pelanggan SET tbunga = ?") +
                                         (tanpa_bunga ? "" : ", status4 = 'n'") + " WHERE id = ?");
            auto pokok_saja = m_.siapkan("UPDATE pelanggan SET bunga2 = ?, angsuran = ? WHERE id = ?");
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, "
                                     "n3, n4, n5, c1, c2, c3, c4, c5) VALUES ('01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?, 0, 0, 0, 0, 0)");
            std::unordered_map<double, std::string> kata;  // the words of each rounded amount, once
            for (B& r : semua) {
                loans::Pinjaman& p = r.p;
                bool bunga_baru = false, pokok_baru = false;
                {
                    // The new interest is tried on a copy. It is accepted only if it is finite and
                    // a principal part can be computed from it; otherwise p keeps the stored
                    // interest and the row's figures stay as they are.
                    loans::Pinjaman x = p;
                    x.tbunga = loans::bunga_angsuran(p, pm, false);
                    if (std::isfinite(x.tbunga) && loans::pokok_angsuran(x)) {
                        p.tbunga = x.tbunga;
                        bunga_baru = true;
                        // Computed from p, which by now carries the accepted interest. The sum is
                        // tested before either figure is stored, so an infinite or undefined
                        // instalment never reaches the row.
                        const auto pk = loans::pokok_angsuran(p);
                        if (pk && std::isfinite(*pk + p.tbunga)) {
                            r.pokok = *pk;
                            r.angsuran = *pk + p.tbunga;
                            pokok_baru = true;
                        }
                    }
                }
                // With buang_bunga_negatif a loan with negative interest is kept off the list. Its
                // row is still updated below; the skip comes after that.
                const bool didaftar = !(p.tbunga < 0 && b.buang_bunga_negatif);
                if (didaftar && b.penutup != loans::Penutup::Tidak && loans::penutup_angsuran(p, r.pokok)) {
                    // On the closing instalment both figures become the whole outstanding amount,
                    // so that no small remainder is left behind. This also counts as a new
                    // principal part when the calculation above produced none.
                    r.pokok = r.angsuran = loans::sisa_angsuran(p);
                    pokok_baru = true;
                }
                // The choice of statement follows the two flags; when neither is set the row is
                // not written at all.
                if (bunga_baru && pokok_baru)
                    semua_kolom->real(1, p.tbunga).real(2, r.pokok).real(3, r.angsuran).int64(4, r.id).jalan();
                else if (bunga_baru) bunga_saja->real(1, p.tbunga).int64(2, r.id).jalan();
                else if (pokok_baru) pokok_saja->real(1, r.pokok).real(2, r.angsuran).int64(3, r.id).jalan();
                if (!didaftar) continue;
                // Recorded under the same code that goes into T1. This is why the look-up by at in
                // the posting loop finds an entry for each row of the list.
                saldo[r.kode] = {p.pinjaman, p.totalbunga};
                const double bulat = loans::dibulatkan_angsuran(r.angsuran, b.satu_tetap_daftar);
                // Equal rounded amounts are identical doubles, so an exact key works, and many
                // loans of the same size share one conversion into words.
                auto k = kata.find(bulat);
                if (k == kata.end()) k = kata.emplace(bulat, s(loans::terbilang_angsuran(bulat))).first;
                tambah->teks(1, r.kode).teks(2, r.nama);
                if (r.ada_kontak) tambah->teks(3, r.kontak); else tambah->null(3);
                if (r.ada_daftar) tambah->teks(4, r.daftar); else tambah->null(4);
                tambah->real(5, p.batas_kredit).real(6, p.waktu).teks(7, k->second).real(8, p.bunga);
                // The loan amount divided by the instalment, for instance 1,200,000 / 100,000 =
                // 12. NULL is written for an instalment of 0, which avoids the division, and for
                // forms that do not fill this column.
                if (r.angsuran == 0 || !b.tulis_t9) tambah->null(9); else tambah->real(9, p.batas_kredit / r.angsuran);
                // Positions 11 to 15 are n1 to n5: the rounded instalment, the instalment number,
                // the principal part, the interest part and the unrounded instalment. The read
                // below picks n3 and n4 as the parts to pay.
                tambah->real(10, p.ke).real(11, bulat).real(12, p.ke).real(13, r.pokok).real(14, p.tbunga)
                    .real(15, r.angsuran).jalan();
            }
            // Given back in the same transaction that took it, so the posting below can take it
            // again through Kunci.
            m_.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
            m_.commit();
        }
        // The list as the window holds it (its cells kept as text); the
        // posting set is its rows.
        struct Daftar {
            std::string kode;
            double pokok, jasa, ke;
        };
        std::vector<Daftar> daftar;
        {
            auto q = m_.siapkan("SELECT id, T1, T2, n3, n4, n5, n1, T5, T6, T8, T10 FROM temp_report WHERE user_id = '01' "
                                "ORDER BY T1, id");
            std::vector<std::string> sel;
            while (q->baris()) {
                if (q->sv(1).empty()) continue;
                for (int c = 0; c < 11; ++c) sel.push_back(q->str(c));
                // The column order of this query differs from the insert: 3 is the principal part,
                // 4 the interest part, and 10 is T10, the instalment number, read back as a number
                // for the later comparison.
                daftar.push_back({q->str(1), q->angka(3), q->angka(4), q->angka(10)});
            }
        }
        tanda_rekap();
        // Every listed loan ticked, in one transaction before the lock.
        {
            m_.mulai();
            auto centang = m_.siapkan("UPDATE pelanggan SET status4 = 'y' WHERE kode = ? AND keterangan = ? AND status2 = 'a'");
            for (const Daftar& d : daftar) centang->teks(1, d.kode).teks(2, kode).jalan();
            m_.commit();
        }
        // Sorts by bytes, which may differ from the database's collation, and so fixes the order
        // in which numbers and cards are given out. Being stable, it keeps rows of one code in
        // their order by id.
        std::stable_sort(daftar.begin(), daftar.end(), [](const Daftar& x, const Daftar& y) { return x.kode < y.kode; });
        Kunci kunci(m_, s(b.kode_posting), iso_);
        struct Pinjaman {
            long long id;
            std::string nama, status2, perkiraan;
            double pinjaman, totalbunga, ke, bungaterbayar;
        };
        std::unordered_map<std::string, Pinjaman> pinjaman;
        // All loans of the method are read at once under the lock, whatever their state, in place
        // of one SELECT per listed loan. The state is judged in the loop below.
        pinjaman.reserve(daftar.size());
        {
            auto q = m_.siapkan("SELECT id, kode, nama, status2, perkiraan, pinjaman, totalbunga, ke, bungaterbayar FROM "
                                "pelanggan WHERE keterangan = ?");
            q->teks(1, kode);
            while (q->baris())
                pinjaman.emplace(q->str(1), Pinjaman{q->bulat(0), q->str(2), q->str(3), q->str(4), q->angka(5), q->angka(6),
                                                     q->angka(7), q->angka(8)});
        }
        struct Bayar {
            // Points into daftar and pinjaman, so neither container may be sorted, extended or
            // cleared between filling bayar and writing the last card.
            const Daftar* d;
            const Pinjaman* p;
            double pokok, jasa;
        };
        std::vector<Bayar> bayar;
        bayar.reserve(daftar.size());
        PerAkun per;  // by product key, in the order first met
        std::unordered_map<std::string, std::string> kunci_produk;
        long long bunga_sen = 0, selisih_sen = 0;
        for (const Daftar& d : daftar) {
            const auto it = pinjaman.find(d.kode);
            // A loan that has left the method since the list was made has no entry here and is
            // passed over.
            if (it == pinjaman.end()) continue;
            const Pinjaman& p = it->second;
            const Saldo& l = saldo.at(d.kode);
            loans::Pinjaman sisa;
            sisa.pinjaman = p.pinjaman;
            sisa.totalbunga = p.totalbunga;
            // A loan is paid only if it is still active, still owes at least 1, and has the same
            // balances to the cent and the same instalment number as when it was listed. One
            // listed at 500,000.00 and since reduced to 400,000.00 is skipped and stays out of the
            // journal too.
            if (kunci_teks(p.status2) != "A" || loans::sisa_angsuran(sisa) < 1 || core::sen(p.pinjaman) != core::sen(l.pinjaman) ||
                core::sen(p.totalbunga) != core::sen(l.totalbunga) || p.ke != d.ke)
                continue;
            auto k = kunci_produk.find(p.perkiraan);
            if (k == kunci_produk.end()) k = kunci_produk.emplace(p.perkiraan, kunci_teks(p.perkiraan)).first;
            // Both parts are rounded to cents before anything is added up, so the cards, the
            // balances and the journal are built from the same amounts.
            const Bayar x{&d, &p, core::bulat_sen(d.pokok), core::bulat_sen(d.jasa)};
            const double bulat = loans::dibulatkan_angsuran(x.pokok + x.jasa, b.satu_tetap_daftar);
            const long long pokok_sen = core::sen(x.pokok), jasa_sen = core::sen(x.jasa);
            per.tambah(k->second, "", pokok_sen);
            bunga_sen += jasa_sen;
            // The rounding is measured against the parts in cents: 93,333.33 paid as 93,400.00
            // adds 6,667 cents. max keeps a rounded amount below the sum of the parts from
            // reducing the income.
            selisih_sen += std::max<long long>(0, core::sen(bulat) - pokok_sen - jasa_sen);
            bayar.push_back(x);
        }
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        // Drawn after the filter, one for each entry of bayar and in the same order, so rn[i]
        // always belongs to bayar[i] and skipped loans use up no number.
        const std::vector<std::string> rn = nomor.ambil("RN", int(bayar.size()));
        auto kartu = kartu_pinjaman(m_);
        auto ubah = m_.siapkan("UPDATE pelanggan SET pinjaman = ?, totalbunga = ?, tanggal = ?, ke = ?, bungaterbayar = ?, "
                               "tbunga = 0 WHERE id = ?");
        for (size_t i = 0; i < bayar.size(); ++i) {
            const Bayar& x = bayar[i];
            const Pinjaman& p = *x.p;
            // Both parts come off the balance, because the interest run added its interest to
            // pinjaman as well: 1,010,000.00 less 83,333.33 and 10,000.00 leaves 916,666.67. The
            // rounding up is not credited to the loan.
            const double kredit = x.pokok + x.jasa, sisa = p.pinjaman - kredit;
            kartu->teks(1, rn[i]).teks(2, x.d->kode).teks(3, "auto").teks(4, p.nama).real(5, 0).real(6, kredit).real(7, sisa)
                .teks(8, iso_).teks(9, "ANGSURAN - AUTO ").real(10, x.pokok).real(11, x.jasa);
            // The card shows the instalment number before it is raised; the row below gets p.ke +
            // 1. Forms without ke_kartu store NULL.
            if (b.ke_kartu) kartu->int64(12, (long long)(p.ke)); else kartu->null(12);
            kartu->teks(13, gl).jalan();
            // The interest part moves from totalbunga to bungaterbayar, and the statement itself
            // sets tbunga to 0 now that the listed interest has been paid.
            ubah->real(1, sisa).real(2, p.totalbunga - x.jasa).teks(3, iso_).real(4, p.ke + 1)
                .real(5, p.bungaterbayar + x.jasa).int64(6, p.id).jalan();
        }
        jurnal_angsuran(m_, b, gl, iso_, per, bunga_sen, selisih_sen, kunci);
    }

    // ---- a collective run (the routine deposits into voluntary accounts, or
    // the mandatory savings): the list, every account ticked, the run
    void kolektif(bool wajib) {
        // Serves twice: as the posting code whose date Kunci sets and as the T15 tag on the
        // scratch rows.
        const std::string jenis = wajib ? "pw" : "skr";
        const std::string syarat = wajib ? "pemasok.jenis = 'w' AND pemasok.status2 = 'a'"
                                         : "pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status3 = 'y' AND "
                                           "pemasok.status5 = 'n'";
        // Both variants yield present amount, deposit and their sum. For mandatory savings
        // produk.bunga is the deposit itself, not a rate, and the present amount leaves out
        // batas_kredit.
        const std::string jumlah = wajib ? "pemasok.tabungan - pemasok.batas_kredit, produk.bunga, pemasok.tabungan - "
                                           "pemasok.batas_kredit + produk.bunga"
                                         : "pemasok.tabungan, pemasok.nilaiproduk, pemasok.tabungan + pemasok.nilaiproduk";
        // The mandatory run takes its deposit from the product, so an account without a product
        // drops out through the inner join. The voluntary run takes it from the account and keeps
        // such rows.
        const std::string produk_join = wajib ? " JOIN produk ON produk.nama = pemasok.produk"
                                              : " LEFT JOIN produk ON produk.nama = pemasok.produk";
        {
            auto q = m_.siapkan("SELECT pemasok.kode, pemasok.fax, pemasok.nama, " + jumlah + ", pemasok.status5, "
                                "produk.saldo, produk.id FROM pemasok" + produk_join + " WHERE " + syarat +
                                " ORDER BY pemasok.kode");
            m_.mulai();
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, n3, c1, T15) "
                                     "VALUES ('01', ?, ?, ?, ?, ?, ?, 0, ?)");
            while (q->baris()) {
                // Tested here because the mandatory criteria above do not include status5; for the
                // voluntary accounts the criteria already guarantee it.
                if (q->sv(6) != "n") continue;
                tambah->teks(1, q->sv(0)).teks(2, q->sv(1)).teks(3, q->sv(2)).real(4, q->angka(3)).real(5, q->angka(4))
                    .real(6, q->angka(5)).teks(7, jenis).jalan();
            }
            m_.commit();
        }
        struct Daftar {
            long long id;
            std::string kode;
            double setor;
        };
        std::vector<Daftar> d;
        {
            auto q = m_.siapkan("SELECT id, T1, T2, T3, n1, n2, n3 FROM temp_report WHERE user_id = '01' ORDER BY T1, id");
            while (q->baris()) d.push_back({q->bulat(0), q->str(1), q->angka(5)});
        }
        {
            m_.mulai();
            m_.exec("UPDATE temp_report SET c1 = 0 WHERE user_id = '01'");
            // The extra conditions leave a row alone that already has the tick, and for mandatory
            // savings also the same amount, so a repeated close does not rewrite unchanged rows.
            // The amount is bound twice there, once to set and once to compare.
            auto ubah = m_.siapkan(wajib ? "UPDATE pemasok SET status4 = 'y', nilaiproduk = ? WHERE pemasok.kode = ? AND " +
                                               syarat + " AND (pemasok.status4 IS NULL OR pemasok.status4 <> 'y' OR "
                                               "pemasok.nilaiproduk IS NULL OR pemasok.nilaiproduk <> ?)"
                                         : "UPDATE pemasok SET status4 = 'y' WHERE pemasok.kode = ? AND " + syarat +
                                               " AND (pemasok.status4 IS NULL OR pemasok.status4 <> 'y')");
            auto centang = m_.siapkan("UPDATE temp_report SET c1 = 1 WHERE id = ? AND user_id = '01'");
            for (const Daftar& r : d) {
                if (wajib) ubah->real(1, r.setor).teks(2, r.kode).real(3, r.setor).jalan();
                else ubah->teks(1, r.kode).jalan();
                centang->int64(1, r.id).jalan();
            }
            // The recap's rows as its print reads them.
            daftar("SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan, " + jumlah + ", pemasok.batas_kredit, "
                   "pemasok.status5 FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext)" +
                   (wajib ? produk_join : std::string()) + " WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND "
                   "temp_report.T15 = '" + jenis + "' AND " + syarat + " AND pemasok.status5 = 'n' AND pemasok.status4 = "
                   "'y' ORDER BY pemasok.kode", 9);
            m_.commit();
        }
        tanda_rekap();
        Kunci kunci(m_, jenis, iso_);
        // Read after the lock is taken, so the rates and accounts used for posting are those in
        // force during the run.
        const auto produk = baca_produk(m_);
        struct Calon {
            Rekening r;
            double jumlah;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + ", pemasok.status3, " +
                                (wajib ? "COALESCE(temp_report.n2, 0)" : "pemasok.nilaiproduk") +
                                ", pemasok.fax FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS "
                                "citext) WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = '" +
                                jenis + "' ORDER BY pemasok.kode");
            while (q->baris()) {
                Rekening r = rekening(*q);
                // The conditions of the list are tested again on the rows read under the lock, so
                // an account closed or switched off since the recap is not posted. Column 11 is
                // status3 and 12 the deposit, after the eleven columns of kKolom.
                const bool layak = wajib ? r.jenis == "w" && q->sv(9) == "a" && q->sv(10) == "n"
                                         : r.jenis == "t" && q->sv(9) != "ta" && q->sv(10) == "n" && q->sv(11) == "y";
                if (layak) calon.push_back({std::move(r), core::bulat_sen(q->angka(12))});
            }
        }
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> pn = nomor.ambil("PN", int(calon.size()));
        // Mandatory savings change just the balance. A voluntary account also gets its status,
        // lowest balance, date and accrued interest, so the two texts have different bind
        // positions.
        auto tabungan = m_.siapkan(wajib ? "UPDATE pemasok SET tabungan = ? WHERE kode = ?"
                                         : "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, tanggal = ?, "
                                           "tbunga = ? WHERE kode = ?");
        auto kartu = kartu_simpanan(m_);
        const std::string teks = wajib ? "Simp Wajib Semua" : "STR-SETORAN (AUTO)";
        PerAkun per;
        long long total = 0;
        for (size_t i = 0; i < calon.size(); ++i) {
            Calon& c = calon[i];
            Rekening& r = c.r;
            const Produk* p = cari(produk, r.produk);
            if (wajib) {
                // No interest is accrued for mandatory savings; the deposit is added and the sum
                // rounded to cents.
                r.tabungan = core::bulat_sen(r.tabungan + c.jumlah);
                tabungan->real(1, r.tabungan).teks(2, r.kode).jalan();
            } else {
                // The interest accrued since the last movement, then the deposit.
                const long long tgl = hari_ke(r.tanggal);
                // Accrues on the balance before the deposit, so this must stay ahead of the change
                // to r.tabungan: 1,000,000 at 0.5 percent over 15 days adds 1,000,000 * 0.005 *
                // 0.5 = 2,500. An account without a readable date has no period to count and
                // starts again from 0.
                if (tgl == kTanpaTanggal) r.tbunga = 0;
                else r.tbunga += r.tabungan * ((p ? p->bunga : 0) / 100) * (double(hari_jd_ - tgl) / 30);
                // An account whose limit is NULL or 0 takes this deposit as its first value;
                // another value is kept as it is.
                if (!r.batas || *r.batas == 0) r.batas = c.jumlah;
                // Added as whole cents, so repeated deposits do not collect binary rounding errors
                // in the balance.
                r.tabungan = core::dari_sen(core::sen(r.tabungan) + core::sen(c.jumlah));
                tabungan->real(1, r.tabungan).opsi(2, r.batas).teks(3, iso_).real(4, r.tbunga).teks(5, r.kode).jalan();
            }
            kartu->teks(1, pn[i]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, "AUTO").teks(6, teks).real(7, 0)
                .real(8, c.jumlah).real(9, r.tabungan).teks(10, "Semua").teks(11, gl).jalan();
            per.tambah(p->link, p->deskripsi, core::sen(c.jumlah));
            total += core::sen(c.jumlah);
        }
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), "-", wajib ? "Simp Wajib Semua" : "POSTING SETORAN : Semua",
                    core::dari_sen(total), "ht", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), "01.100", "Kas", core::dari_sen(total), 0);
        // The credits add up to the debit above, because each deposit went into per and into total
        // as the same number of cents.
        for (const auto& b : per.baris()) buku.line(gl.c_str(), iso_.c_str(), b.akun, b.nama.c_str(), 0, core::dari_sen(b.sen));
        kunci.selesai(buku);
    }

    // ---- the savings interest: the recap of every voluntary account, the run over its set
    void bunga_simpanan(const savings::SetelanBunga& st) {
        const auto produk = baca_produk(m_);
        struct B {
            long long id;
            std::string kode, nama, produk;
            savings::AkunBunga a;
        };
        std::vector<B> baris;
        {
            auto q = m_.siapkan("SELECT id, kode, nama, produk, tabungan, batas_kredit, tbunga, tanggal, tgl_registrasi, "
                                "jhari FROM pemasok WHERE jenis = 't' AND status2 = 'a' AND status5 = 'n' ORDER BY id");
            while (q->baris()) {
                B b{q->bulat(0), q->str(1), q->str(2), q->str(3), {}};
                // Left unset for a NULL, which the selection below treats as not qualifying.
                if (!q->kosong(5)) b.a.batas_kredit = q->angka(5);
                b.a.tabungan = q->angka(4);
                b.a.tbunga = q->angka(6);
                b.a.tanggal = tanggal(q->sv(7));
                b.a.tgl_registrasi = tanggal(q->sv(8));
                if (!q->kosong(9)) b.a.jhari = int(q->angka(9));
                baris.push_back(std::move(b));
            }
        }
        {
            m_.mulai();
            auto tulis = m_.siapkan("UPDATE pemasok SET jhari = ?, bunga = ?, pajak = ? WHERE id = ?");
            struct Set {
                std::string kode, nama, suku;
                double tabungan, dasar, bunga_produk, bunga, pajak, saldo;
                std::optional<int> jhari;
            };
            std::vector<Set> set;
            for (const B& b : baris) {
                const Produk* p = cari(produk, b.produk);
                const savings::HasilBunga h = savings::hitung_bunga(st, b.a, p ? p->bunga : 0, hari_);
                // The accrued figures go to the row unrounded for each account read, including
                // those that do not qualify. The rounded ones are used for the recap and so for
                // the posting.
                if (h.jhari) tulis->real(1, *h.jhari); else tulis->null(1);
                tulis->real(2, h.bunga).real(3, h.pajak).int64(4, b.id).jalan();
                // An account enters the frozen set only with a known product and a limit of at
                // least st.sm. The dereference is covered by the test just before it.
                if (p && b.a.batas_kredit && *b.a.batas_kredit >= st.sm) {
                    const double bunga = core::bulat_sen(h.bunga), pajak = core::bulat_sen(h.pajak);
                    // The base shown is tbunga when st.rata is set and batas_kredit otherwise. The
                    // closing balance is worked out in cents: 1,000,000.00 plus 5,000.00 less
                    // 500.00 gives 1,004,500.00.
                    set.push_back({b.kode, b.nama, p->suku,
                                   b.a.tabungan, st.rata ? b.a.tbunga : *b.a.batas_kredit, p->bunga, bunga, pajak,
                                   core::dari_sen(core::sen(b.a.tabungan) + core::sen(bunga) - core::sen(pajak)), h.jhari});
                }
            }
            // The rows were read by id. Sorting before the insert lets the recap, which is read
            // back by scratch id, come out in order of account code.
            std::sort(set.begin(), set.end(), [](const Set& a, const Set& b) { return a.kode < b.kode; });
            m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T15, n1, n2, n3, n4, n5, n6, n7, T4, c1) "
                                     "VALUES ('01', ?, ?, 'pt', ?, ?, ?, ?, ?, ?, ?, ?, 1)");
            for (const Set& r : set) {
                // Positions 3 to 9 are n1 to n7 and 10 is T4. The run later takes its amounts from
                // n5, the interest, and n6, the tax, so these positions must not shift.
                tambah->teks(1, r.kode).teks(2, r.nama).real(3, r.tabungan).real(4, r.dasar).real(5, r.bunga_produk);
                if (r.jhari) tambah->real(6, *r.jhari); else tambah->null(6);
                tambah->real(7, r.bunga).real(8, r.pajak).real(9, r.saldo).teks(10, r.suku).jalan();
            }
            daftar("SELECT T1, T2, n1, n2, T4, n4, n5, n6, n7, n3 FROM temp_report WHERE user_id = '01' AND c1 = 1 "
                   "AND T15 = 'pt' ORDER BY id", 10);
            m_.commit();
        }
        tanda_rekap();
        Kunci kunci(m_, "pt", iso_);
        struct Calon {
            Rekening r;
            double bunga, pajak;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + ", temp_report.n5, temp_report.n6 FROM temp_report JOIN "
                                "pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) WHERE temp_report.user_id = '01' "
                                "AND temp_report.c1 = 1 AND temp_report.T15 = 'pt' ORDER BY pemasok.kode");
            while (q->baris()) {
                Rekening r = rekening(*q);
                // Tested again under the lock against the present row, including the limit, which
                // may have changed since the recap.
                if (r.jenis != "t" || q->str(9) != "a" || q->str(10) != "n" || !r.batas || *r.batas < st.sm) continue;
                // With the tax switched off the amount becomes 0, so kredit_jasa writes neither a
                // tax card nor a tax line for it.
                calon.push_back({std::move(r), core::bulat_sen(q->angka(11)), st.pajak ? core::bulat_sen(q->angka(12)) : 0.0});
            }
        }
        int n = 0;
        // Counts the cards exactly as kredit_jasa will use them: none without interest, one with
        // interest, two when tax is due. Interest and tax of (5,000, 500), (3,000, 0) and (0, 0)
        // need three numbers.
        for (const Calon& c : calon)
            if (c.bunga != 0) n += c.pajak != 0 ? 2 : 1;
        const std::string keterangan = "POSTING Jasa Simpanan " + s(QLocale().toString(hari_, QStringLiteral("MMM/yy")));
        kredit_jasa(calon, n, {"auto", "JASA (AUTO)"}, {"auto", s(st.namapajak) + " (AUTO)"},
                    [&](Calon& c, Perintah& akun) {
                        // The accrual has now been paid out and starts again from 0 on the run's
                        // date. The status and the limit are written back as they were read.
                        c.r.tbunga = 0;
                        akun.teks(1, c.r.status).real(2, c.r.tabungan).opsi(3, c.r.batas).teks(4, iso_).real(5, 0)
                            .teks(6, c.r.kode).jalan();
                    },
                    "UPDATE pemasok SET Status = ?, tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? WHERE kode = ?",
                    {"auto", keterangan, "05.100", "Biaya Jasa Simpanan", st.pajak, s(st.noperpajak), s(st.naperpajak)},
                    kunci);
    }

    // ---- the time deposits' monthly interest into their savings accounts
    void bunga_berjangka(const savings::SetelanBerjangka& st) {
        const auto produk = baca_produk(m_);
        // Holds the condition text together with the values for its placeholders. Each query built
        // on sel.where has to bind sel.nilai again, in order and from position 1.
        const savings::SeleksiDeposan sel = savings::deposan_berbunga_hari_ini();
        {
            struct B {
                long long id;
                std::string kode, nama, produk, email, buka;
                double pokok;
            };
            std::vector<B> baris;
            auto q = m_.siapkan("SELECT id, kode, nama, produk, email, tgl_registrasi, batas_kredit FROM pemasok WHERE " +
                                s(sel.where) + " ORDER BY kode");
            for (int i = 0; i < sel.nilai.size(); ++i) ikat(*q, i + 1, sel.nilai[i]);
            while (q->baris())
                baris.push_back({q->bulat(0), q->str(1), q->str(2), q->str(3), q->str(4), q->str(5), q->angka(6)});
            m_.mulai();
            auto tulis = m_.siapkan("UPDATE pemasok SET bunga = ?, pajak = ? WHERE id = ?");
            m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T15, T3, n1, n2, n3, T4, n4, c1) "
                                     "VALUES ('01', ?, ?, 'pd', ?, ?, ?, ?, ?, ?, 1)");
            for (const B& b : baris) {
                const Produk* p = cari(produk, b.produk);
                const double bunga = savings::bunga_berjangka(p->bunga, b.pokok), pajak = savings::pajak_berjangka(st, bunga);
                tulis->real(1, bunga).real(2, pajak).int64(3, b.id).jalan();
                const QDate buka = tanggal(b.buka);
                // The formatted date is a temporary that lives until the end of this statement, so
                // jalan has to stay in the same chain as the teks that binds it.
                tambah->teks(1, b.kode).teks(2, b.nama).teks(3, s(QLocale().toString(buka, QStringLiteral("dd-MMM-yy"))))
                    .real(4, b.pokok).real(5, p->bunga).real(6, bunga).teks(7, b.email).real(8, pajak).jalan();
            }
            daftar("SELECT T1, T2, T3, n1, n2, n3, T4, n4 FROM temp_report WHERE user_id = '01' AND c1 = 1 AND T15 = 'pd' "
                   "ORDER BY id", 8);
            m_.commit();
        }
        // dep is the deposit and pemasok the savings account named in its email column. The LEFT
        // JOIN keeps a deposit whose target does not exist, so the check below can see it. The
        // criteria are written for pemasok and are therefore renamed to dep.
        const std::string dari = " FROM temp_report JOIN pemasok dep ON dep.kode = CAST(temp_report.T1 AS citext) LEFT JOIN "
                                 "pemasok ON pemasok.kode = CAST(TRIM(dep.email) AS citext) WHERE temp_report.user_id = "
                                 "'01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pd' AND " + s(QString(sel.where).replace(QStringLiteral("pemasok."), QStringLiteral("dep.")));
        tanda_rekap();
        {
            // Before the lock: every target there and open.
            auto q = m_.siapkan("SELECT pemasok.produk, MAX(CASE WHEN (pemasok.id IS NULL OR pemasok.status5 IS NULL OR "
                                "LOWER(TRIM(pemasok.status5)) <> 'n') THEN 1 ELSE 0 END)" + dari + " GROUP BY pemasok.produk");
            for (int i = 0; i < sel.nilai.size(); ++i) ikat(*q, i + 1, sel.nilai[i]);
            // One missing or closed target stops the run as a whole. The exception comes before
            // Kunci, so no posting date, number or card has been written, though the recap is
            // already committed.
            while (q->baris())
                if (q->bulat(1) != 0) throw std::runtime_error("a target account cannot be posted");
        }
        Kunci kunci(m_, "pd", iso_);
        struct Calon {
            Rekening r;
            double bunga, pajak;
            bool tbunga_kosong;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + ", pemasok.tbunga IS NULL, temp_report.n3, temp_report.n4" +
                                dari + " ORDER BY dep.kode");
            for (int i = 0; i < sel.nilai.size(); ++i) ikat(*q, i + 1, sel.nilai[i]);
            // The IS NULL column comes back as 1 or as t depending on the engine, so both are
            // accepted. Columns 12 and 13 are the interest and the tax, frozen in the recap.
            while (q->baris())
                calon.push_back({rekening(*q), core::bulat_sen(q->angka(12)), st.pajak ? core::bulat_sen(q->angka(13)) : 0.0,
                                 q->str(11) == "1" || q->str(11) == "t"});
        }
        int n = 0;
        // An upper bound: each deposit gets one number, or two with tax, while kredit_jasa draws
        // none for an interest of zero, so it cannot run past the end of the list.
        for (const Calon& c : calon) n += c.pajak != 0 ? 2 : 1;
        // A target that earns from two deposits is carried from the first to the second.
        std::map<std::string, std::pair<Rekening, bool>> tujuan;
        kredit_jasa(calon, n, {"-", "Jasa Simp.Berjangka"}, {"auto", s(st.namapajak) + " (AUTO)"},
                    [&](Calon& c, Perintah& akun) {
                        // The date comes from r and not from iso_, because an account whose
                        // accrual is NULL but which has a date keeps both unchanged.
                        Rekening& r = c.r;
                        akun.real(1, r.tabungan).opsi(2, r.batas).teks(3, r.tanggal);
                        if (c.tbunga_kosong) akun.null(4); else akun.real(4, r.tbunga);
                        akun.teks(5, r.kode).jalan();
                    },
                    "UPDATE pemasok SET tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? WHERE kode = ?",
                    {"-", "Jasa Simp.Berjangka " + s(hari_.toString(QStringLiteral("dd/MM/yy"))), "05.200",
                     "Biaya Jasa Simpanan Berjangka", st.pajak, s(st.noperpajak), s(st.naperpajak)},
                    kunci, [&](Calon& c) {
                        // The first deposit puts its target into tujuan, and a later one finds the
                        // state left by the first. A balance of 100,000 that earns 5,000 and then
                        // 3,000 ends at 108,000; from its own copy the second would have written
                        // 103,000.
                        auto it = tujuan.find(c.r.kode);
                        if (it == tujuan.end()) it = tujuan.emplace(c.r.kode, std::make_pair(c.r, c.tbunga_kosong)).first;
                        Rekening& r = it->second.first;
                        bool& kosong = it->second.second;
                        const long long tgl = hari_ke(r.tanggal);
                        if (tgl == kTanpaTanggal) {
                            r.tanggal = iso_;
                            r.tbunga = 0;
                            kosong = false;
                        } else if (!kosong) {
                            // Adds the interest since the last movement on the balance before this
                            // credit. The date is then moved to today, so a second deposit into
                            // the same account counts zero days and the period is not accrued
                            // twice.
                            r.tbunga += double(hari_jd_ - tgl) / 30.0 * (cari(produk, r.produk)->bunga / 100.0 * r.tabungan);
                            r.tanggal = iso_;
                        }
                        if (!r.batas || *r.batas == 0) r.batas = c.bunga;
                        // Hands the carried state to kredit_jasa, which works on c.r. The hook
                        // after the write puts the new balance back into tujuan for the next
                        // deposit.
                        c.r = r;
                        c.tbunga_kosong = kosong;
                    }, [&](Calon& c) { tujuan.at(c.r.kode).first = c.r; });
    }

    // ---- the deductions on voluntary savings: the recap, then the run
    void potongan(double jumlah, const std::string& keterangan, const std::string& akun, const std::string& nama) {
        const auto produk = baca_produk(m_);
        const std::string pilih = " FROM pemasok WHERE pemasok.jenis = 't' AND pemasok.tabungan > 0 AND pemasok.status2 = "
                                  "'a' AND pemasok.status5 = 'n' AND pemasok.status_pot = 'y'";
        {
            auto q = m_.siapkan("SELECT kode, nama, tabungan, produk" + pilih + " ORDER BY pemasok.kode");
            m_.mulai();
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, n1, T1, T2, n2, n3, n4) VALUES ('01', ?, ?, ?, ?, ?, ?)");
            int i = 0;
            while (q->baris()) {
                // Counts each account read, also those that get no deduction, so the numbers in n1
                // may have gaps.
                ++i;
                const Produk* p = cari(produk, q->sv(3));
                const double saldo = q->angka(2);
                const std::optional<double> pot = savings::hitung_potongan(jumlah, saldo, p ? p->saldo : 0);
                // No value means that nothing is taken from this account, and it gets no scratch
                // row.
                if (!pot) continue;
                tambah->real(1, i).teks(2, q->sv(0)).teks(3, q->sv(1)).real(4, saldo).real(5, *pot)
                    .real(6, core::dari_sen(core::sen(saldo) - core::sen(*pot))).jalan();
            }
            m_.commit();
            m_.nilai("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'");
            daftar("SELECT n1, T1, T2, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY id", 6);
        }
        tanda_rekap();
        // Before the lock: anything to deduct, and the products met.
        m_.nilai("SELECT 1" + pilih + " ORDER BY pemasok.kode");
        daftar("SELECT DISTINCT pemasok.produk" + pilih, 1);
        Kunci kunci(m_, "pp", iso_);
        struct Calon {
            Rekening r;
            double potongan;
        };
        std::vector<Calon> calon;
        {
            // The scratch rows serve the recap alone in this run. The accounts are read again
            // under the lock and the deduction is computed anew, so it fits the balance that is
            // actually being changed.
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + pilih + " ORDER BY pemasok.kode");
            while (q->baris()) {
                Rekening r = rekening(*q);
                const Produk* p = cari(produk, r.produk);
                const std::optional<double> pot = savings::hitung_potongan(jumlah, r.tabungan, p ? p->saldo : 0);
                if (pot) calon.push_back({std::move(r), *pot});
            }
        }
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> pn = nomor.ambil("PN", int(calon.size()));
        auto ubah = m_.siapkan("UPDATE pemasok SET Status = ?, tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? "
                               "WHERE kode = ?");
        auto kartu = kartu_simpanan(m_);
        PerAkun per;
        long long total = 0;
        for (size_t i = 0; i < calon.size(); ++i) {
            Calon& c = calon[i];
            Rekening& r = c.r;
            const Produk* p = cari(produk, r.produk);
            const long long tgl = hari_ke(r.tanggal);
            // Accrues on the balance before the deduction, so it has to come before r.tabungan is
            // reduced. Without a readable date the accrual starts from 0.
            if (tgl == kTanpaTanggal) r.tbunga = 0;
            else r.tbunga += r.tabungan * ((p ? p->bunga : 0) / 100) * (double(hari_jd_ - tgl) / 30);
            r.tanggal = iso_;
            r.tabungan = core::dari_sen(core::sen(r.tabungan) - core::sen(c.potongan));
            // The limit is written back as read: a deduction does not lower it here.
            ubah->teks(1, r.status).real(2, r.tabungan).opsi(3, r.batas).teks(4, iso_).real(5, r.tbunga).teks(6, r.kode).jalan();
            kartu->teks(1, pn[i]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, "auto").teks(6, keterangan)
                .real(7, c.potongan).real(8, 0).real(9, r.tabungan).teks(10, "").teks(11, gl).jalan();
            per.tambah(p->link, p->deskripsi, core::sen(c.potongan));
            total += core::sen(c.potongan);
        }
        Buku buku(m_);
        const std::string ket = keterangan + " " + s(QLocale().toString(hari_, QStringLiteral("MMM/yy")));
        buku.header(gl.c_str(), iso_.c_str(), "auto", ket.c_str(), core::dari_sen(total), "ht", nullptr);
        // The sides are turned round compared with the deposits: the products' accounts are
        // debited and the one income account is credited with the total.
        for (const auto& b : per.baris()) buku.line(gl.c_str(), iso_.c_str(), b.akun, b.nama.c_str(), core::dari_sen(b.sen), 0);
        buku.line(gl.c_str(), iso_.c_str(), akun, nama.c_str(), 0, core::dari_sen(total));
        kunci.selesai(buku);
    }

    // ---- the minimum-balance reset: one update under the lock
    void saldo_minimum() {
        m_.nilai("SELECT COUNT(*) FROM pemasok WHERE jenis = 't' AND status2 = 'a'");
        Kunci kunci(m_, "psm", iso_);
        // Sets the limit to the present balance, which becomes the base for the next month.
        // jalankan_tutup therefore calls it after all runs that move savings.
        m_.exec("UPDATE pemasok SET batas_kredit = tabungan WHERE jenis = 't' AND status2 = 'a'");
        // There is no journal to pass to Kunci::selesai, so the flag is given back and the commit
        // made here by hand.
        m_.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        m_.commit();
    }

    // ---- the month's profit and loss: the income and expense accounts by
    // section, each account's sum over the month, the statement's lines written
    // into the user's scratch rows and read back, with the letterhead's name and
    // the two signatures
    size_t hasil_usaha() {
        static const char* const kKode2[] = {"a", "b", "c", "e", "f", "g"};
        // Runs in parallel with kKode2. The position is used again for bagian, sak and total, in
        // the sign rule (0 and 3 are income) and in the places of the three subtotals, so a change
        // in order touches all of these.
        static const char* const kPsak[] = {"PENDAPATAN", "HPP", "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};
        const QDate awal(hari_.year(), hari_.month(), 1);
        m_.mulai();
        std::unordered_map<std::string, std::pair<long long, long long>> jumlah;
        {
            auto q = m_.siapkan("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? AND tanggal >= ? "
                                "GROUP BY perkiraan");
            // The first bind is the upper limit. For March 2024 the range runs from 2024-03-01 up
            // to but not including 2024-04-01, which needs no last day of the month, and ISO texts
            // sort as dates do.
            q->salin(1, s(awal.addMonths(1).toString(Qt::ISODate))).salin(2, s(awal.toString(Qt::ISODate)));
            while (q->baris()) jumlah[q->str(0)] = {std::llround(q->angka(1) * 100), std::llround(q->angka(2) * 100)};
        }
        struct AkunRL {
            std::string kode, nama;
            long long nilai;
        };
        std::array<std::vector<AkunRL>, 6> bagian;
        {
            auto q = m_.siapkan("SELECT perkiraan, deskripsi, tingkat, kode, kode2, grup2, grup3 FROM coa ORDER BY perkiraan");
            while (q->baris()) {
                if (kunci_teks(q->sv(3)) != "R") continue;
                const std::string k2 = kunci_teks(q->sv(4));
                for (int i = 0; i < 6; ++i)
                    if (k2 == kunci_teks(kKode2[i])) {
                        // Starts at 0, so an account without movement in the month still gets its
                        // line in the statement.
                        AkunRL a{q->str(0), q->str(1), 0};
                        if (const auto it = jumlah.find(a.kode); it != jumlah.end())
                            a.nilai = (i == 0 || i == 3) ? it->second.second - it->second.first
                                                         : it->second.first - it->second.second;
                        // The codes in kKode2 differ from one another, so an account lands in one
                        // section at most. The order by account number of the query is kept within
                        // each section.
                        bagian[size_t(i)].push_back(std::move(a));
                    }
            }
        }
        std::array<std::string, 6> sak;
        std::array<long long, 6> total{};
        {
            auto psak = m_.siapkan("SELECT sak FROM psak WHERE grup = ? ORDER BY id");
            for (int i = 0; i < 6; ++i) {
                if (bagian[size_t(i)].empty()) continue;
                psak->teks(1, kPsak[i]);
                // Thrown only for a section that has accounts; an empty one has been skipped and
                // needs no heading.
                if (!psak->baris()) throw std::runtime_error("no psak row");
                sak[size_t(i)] = psak->str(0);
                // One row is enough. Closing the statement makes it ready to be bound again for
                // the next section.
                psak->tutup();
                for (const AkunRL& a : bagian[size_t(i)]) total[size_t(i)] += a.nilai;
            }
        }
        m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
        auto tulis = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5) VALUES ('01', ?, ?, ?, ?, ?)");
        // to_string prints six decimals, so 123,450 cents are stored as 1234.500000.
        const auto angka = [](long long sen) { return std::to_string(double(sen) / 100); };
        const auto baris = [&](const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4,
                               const std::string& t5) {
            tulis->teks(1, t1).teks(2, t2).teks(3, t3).teks(4, t4).teks(5, t5).jalan();
        };
        // Writes an empty line and then the subtotal, which makes two scratch rows per call.
        const auto ringkas = [&](const std::string& teks, long long v) {
            baris("", "", "", "", "");
            baris("", "", teks, "", angka(v));
        };
        // Expenses carry a positive sign and are therefore subtracted. Totals of 10,000, 4,000,
        // 3,000, 500, 200 and 300 give 3,000 gross, 3,300 before tax and 3,000 after it.
        const long long bruto = total[0] - total[1] - total[2];
        const long long sebelum = bruto + total[3] - total[4];
        const long long shu = sebelum - total[5];
        for (int i = 0; i < 6; ++i) {
            if (!bagian[size_t(i)].empty()) {
                baris(sak[size_t(i)], "", "", "", "");
                for (const AkunRL& a : bagian[size_t(i)]) baris("", a.kode, a.nama, angka(a.nilai), "");
                baris("", "", "      TOTAL " + sak[size_t(i)], "", angka(total[size_t(i)]));
            }
            // The subtotals stand outside the test for an empty section, so they are written even
            // when the section just before them has no accounts.
            if (i == 2) ringkas("      SISA HASIL USAHA BRUTO", bruto);
            if (i == 4) ringkas("      SHU SEBELUM PAJAK", sebelum);
            if (i == 5) ringkas("      SISA HASIL USAHA", shu);
        }
        const size_t n = daftar("SELECT T1, T2, T3, T4, T5 FROM temp_report WHERE user_id = '01' ORDER BY id", 5);
        daftar("SELECT (SELECT nama FROM perusahaan ORDER BY id LIMIT 1), (SELECT nama FROM pengurus WHERE Jabatan = "
               "'Jurubuku' ORDER BY id LIMIT 1), (SELECT nama FROM pengurus WHERE Jabatan = 'Manager' ORDER BY id LIMIT 1)",
               3);
        m_.commit();
        return n;
    }

    // ---- the month's trial balance (the running totals) and balance sheet (the lines' sums)
    struct Akun {
        // Here jenis is the chart's column kode, not a column of that name. d and k below are
        // debit and credit in whole cents.
        std::string kode, nama, grup, jenis, kode2;
        long long d = 0, k = 0;
    };
    size_t neraca_percobaan() {
        std::vector<Akun> a = bagan();
        const std::string rl = rl_akun();
        // bagan has already been read, so the copy in a still shows the earlier group. The
        // selection below leaves the result account out by its code and does not depend on this
        // change.
        m_.siapkan("UPDATE coa SET kode2 = 'd' WHERE perkiraan = ? AND tingkat = 'D'")->teks(1, rl).jalan();
        std::vector<const Akun*> rows;
        for (const Akun& x : a)
            if (x.kode != rl && x.kode2 != "d") rows.push_back(&x);
        // The result account's own journal lines, shown among its group.
        auto q = m_.siapkan("SELECT COALESCE(SUM(debet), 0), COALESCE(SUM(kredit), 0) FROM djurnal WHERE perkiraan = ?");
        q->teks(1, rl);
        // The result account is listed only when its own journal lines have a debit or a credit.
        // The rows are pointers into a, which must not change from here on.
        if (q->baris() && (q->angka(0) != 0 || q->angka(1) != 0))
            for (const Akun& x : a)
                if (x.kode == rl) rows.push_back(&x);
        // Being stable, it keeps the order of account numbers within a group, with the result
        // account, added last, behind the others of its group.
        std::stable_sort(rows.begin(), rows.end(), [](const Akun* x, const Akun* y) { return x->kode2 < y->kode2; });
        return rows.size();
    }
    size_t neraca() {
        std::vector<Akun> a = bagan();
        std::map<std::string, size_t> indeks;
        for (size_t i = 0; i < a.size(); ++i) {
            indeks.emplace(a[i].kode, i);
            // The running totals brought by bagan are dropped; the balance sheet is built from the
            // journal lines instead.
            a[i].d = a[i].k = 0;
        }
        const std::string rl = rl_akun();
        auto q = m_.siapkan("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? GROUP BY perkiraan");
        // There is an upper limit but no lower one: balances collect everything up to the end of
        // the month, while the profit and loss takes the month alone.
        q->salin(1, s(QDate(hari_.year(), hari_.month(), 1).addMonths(1).toString(Qt::ISODate)));
        while (q->baris()) {
            const auto it = indeks.find(q->str(0));
            // Lines on an account outside the detail accounts of bagan are left out of the sums.
            if (it == indeks.end()) continue;
            a[it->second].d += std::llround(q->angka(1) * 100);
            a[it->second].k += std::llround(q->angka(2) * 100);
        }
        long long hasil = 0;
        for (Akun& x : a) {
            // Income adds its credit surplus and expenses subtract their debit surplus, so a
            // profit is positive: income 900 and expenses 600 give 300. Accounts of other groups
            // do not enter.
            if (x.grup == "PENDAPATAN" || x.grup == "PENDAPATAN LAIN") hasil += x.k - x.d;
            else if (x.grup == "BIAYA" || x.grup == "HPP" || x.grup == "BIAYA LAIN" || x.grup == "PAJAK") hasil -= x.d - x.k;
            const long long d = x.d, k = x.k;
            // Leaves each account on one side: debit 700 and credit 500 become 200 and 0, and
            // equal sides become 0 and 0. The originals are copied first because the second line
            // still needs both.
            x.d = d > k ? d - k : 0;
            x.k = d > k ? 0 : k - d;
        }
        // Added to the result account's own netted credit.
        if (const auto it = indeks.find(rl); it != indeks.end()) a[it->second].k += hasil;
        size_t n = 0;
        // Counts the balance sheet accounts, those whose kode in the chart is n, by adding the
        // comparison as 0 or 1.
        for (const Akun& x : a) n += x.jenis == "n";
        return n;
    }

private:
    struct Teks {
        std::string no_ref, keterangan;
    };
    struct Jurnal {
        std::string no_ref, keterangan, akun, nama;
        // Decides whether kredit_jasa writes a tax line; the two fields after it are used only in
        // that case.
        bool pajak;
        std::string akun_pajak, nama_pajak;
    };

    // A read whose rows are kept as the window or the print holds them.
    size_t daftar(const std::string& sql, int kolom) {
        auto q = m_.siapkan(sql);
        std::vector<std::string> sel;
        size_t n = 0;
        while (q->baris()) {
            // The cells go row after row into one flat list, which is dropped at the end: what
            // counts is the work of fetching and copying them. kolom must not exceed the number of
            // columns selected.
            for (int c = 0; c < kolom; ++c) sel.push_back(q->str(c));
            ++n;
        }
        return n;
    }

    std::vector<Akun> bagan() {
        std::vector<Akun> a;
        auto q = m_.siapkan("SELECT perkiraan, deskripsi, grup, kode, kode2, sak, grup2, grup3, debet1, kredit1 FROM coa "
                            "WHERE tingkat = 'D' ORDER BY perkiraan");
        // Filled by position, with the running totals from columns 8 and 9 turned into cents. Four
        // of the selected columns between them are not kept.
        while (q->baris())
            a.push_back({q->str(0), q->str(1), q->str(2), q->str(3), q->str(4), std::llround(q->angka(8) * 100),
                         std::llround(q->angka(9) * 100)});
        return a;
    }
    std::string rl_akun() {
        auto q = m_.siapkan("SELECT perkiraan, deskripsi FROM penghubung WHERE kode = 'rl' ORDER BY id LIMIT 1");
        // An empty text stands for no result account. The callers then find no match in the chart
        // and go on without it.
        std::string rl = q->baris() ? q->str(0) : std::string();
        q->tutup();
        return rl;
    }

    // The loans' interest run: a card line and the loan row per loan, one
    // journal of the receivable against the income.
    template <class T, class Baca>
    void jalan_jasa(const std::string& posting, const char* no_ref, const std::string& keterangan, const std::string& kartu_teks,
                    Baca baca, std::vector<T>& calon, const std::string& ubah_kolom) {
        // Everything up to here was the list and recap; from the lock on the time counts as
        // posting.
        tanda_rekap();
        Kunci kunci(m_, posting, iso_);
        const double shu = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'shu' ORDER BY id LIMIT 1");
        // Fills calon from rows read under the lock. It has to come before the numbers are drawn,
        // since their count is the size of calon.
        baca();
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> rn = nomor.ambil("RN", int(calon.size()));
        auto kartu = kartu_pinjaman(m_);
        auto pinjaman = m_.siapkan("UPDATE pelanggan SET pinjaman = ?, totalbunga = ?, shu = ?" + ubah_kolom + " WHERE id = ?");
        long long total = 0;
        for (size_t i = 0; i < calon.size(); ++i) {
            const T& c = calon[i];
            // The interest is added to the loan balance and, below, to totalbunga as well, so
            // totalbunga tells how much of the balance is interest.
            const double baru = c.pinjaman + c.jasa;
            kartu->teks(1, rn[i]).teks(2, c.kode).teks(3, "-").teks(4, c.nama).real(5, c.jasa).real(6, 0).real(7, baru)
                .teks(8, iso_).teks(9, kartu_teks).real(10, 0).real(11, c.jasa).int64(12, c.ke).teks(13, gl).jalan();
            // The loan's shu grows by a percentage of the interest: 10,000 at a setting of 5 adds
            // 500.
            pinjaman->real(1, baru).real(2, c.totalbunga + c.jasa).real(3, c.shu + c.jasa * shu / 100);
            if (!ubah_kolom.empty()) pinjaman->teks(4, iso_).real(5, c.jhari).real(6, c.jasa);
            // The id follows the last placeholder: fourth for the plain update, seventh when the
            // three extra columns were bound. Any other number of extra placeholders would break
            // this.
            pinjaman->int64(ubah_kolom.empty() ? 4 : 7, c.id).jalan();
            total += core::sen(c.jasa);
        }
        Buku buku(m_);
        // Cut through QString, so the limit of fifty counts characters and not UTF-8 bytes and
        // cannot split a character's byte sequence.
        buku.header(gl.c_str(), iso_.c_str(), no_ref, s(qs(keterangan).left(50)).c_str(), core::dari_sen(total), "pt", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), "01.300", "Piutang Jasa", core::dari_sen(total), 0);
        buku.line(gl.c_str(), iso_.c_str(), "04.100", "Pendapatan Jasa Pinjaman", 0, core::dari_sen(total));
        kunci.selesai(buku);
    }

    // The interest credited into savings accounts, the tax taken back, the
    // account row written; one journal of the expense against the products'
    // accounts and the tax.
    template <class C, class Simpan>
    void kredit_jasa(std::vector<C>& calon, int kartu_n, const Teks& bunga_teks, const Teks& pajak_teks, Simpan simpan,
                     const std::string& sql_akun, const Jurnal& j, Kunci& kunci,
                     const std::type_identity_t<std::function<void(C&)>>& sebelum = {},
                     const std::type_identity_t<std::function<void(C&)>>& sesudah = {}) {
        const auto produk = baca_produk(m_);
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        // kartu_n has to cover all cards written below, because pn[p++] is not checked against the
        // end.
        const std::vector<std::string> pn = nomor.ambil("PN", kartu_n);
        auto kartu = kartu_simpanan(m_);
        auto akun = m_.siapkan(sql_akun);
        PerAkun per;
        long long bunga = 0, pajak = 0;
        size_t p = 0;
        for (C& c : calon) {
            // Optional hook that may replace c.r before anything is credited. bunga_berjangka uses
            // it to bring in the state of a shared target, and bunga_simpanan passes none.
            if (sebelum) sebelum(c);
            Rekening& r = c.r;
            // An account without interest gets no card and no journal amount, but its row is still
            // written by simpan, which sets the accrual and the date.
            if (c.bunga != 0) {
                // The interest card shows the balance before tax and the tax card the balance
                // after it: 100,000 plus 5,000 gives 105,000, and a tax of 500 then gives 104,500.
                r.tabungan = core::dari_sen(core::sen(r.tabungan) + core::sen(c.bunga));
                kartu->teks(1, pn[p++]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, bunga_teks.no_ref)
                    .teks(6, bunga_teks.keterangan).real(7, 0).real(8, c.bunga).real(9, r.tabungan).teks(10, "")
                    .teks(11, gl).jalan();
                if (c.pajak != 0) {
                    r.tabungan = core::dari_sen(core::sen(r.tabungan) - core::sen(c.pajak));
                    kartu->teks(1, pn[p++]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, pajak_teks.no_ref)
                        .teks(6, pajak_teks.keterangan).real(7, c.pajak).real(8, 0).real(9, r.tabungan).teks(10, "")
                        .teks(11, gl).jalan();
                    pajak += core::sen(c.pajak);
                }
                const Produk* pr = cari(produk, r.produk);
                // The product's account is credited with the net amount. In the example 4,500 here
                // and 500 on the tax account equal the expense of 5,000, which keeps the journal
                // in balance.
                per.tambah(pr->link, pr->deskripsi, core::sen(c.bunga) - core::sen(c.pajak));
                bunga += core::sen(c.bunga);
            }
            // Runs after both movements, so the row gets the final balance. The hook after it may
            // carry that balance on to a later entry for the same account.
            simpan(c, *akun);
            if (sesudah) sesudah(c);
        }
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), j.no_ref.c_str(), s(qs(j.keterangan).left(50)).c_str(), core::dari_sen(bunga),
                    "ht", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), j.akun, j.nama.c_str(), core::dari_sen(bunga), 0);
        for (const auto& b : per.baris()) buku.line(gl.c_str(), iso_.c_str(), b.akun, b.nama.c_str(), 0, core::dari_sen(b.sen));
        // Written whenever the tax is switched on, even at zero. With the tax off, the callers
        // have already set each c.pajak to 0, so nothing is missing from the credits.
        if (j.pajak) buku.line(gl.c_str(), iso_.c_str(), j.akun_pajak, j.nama_pajak.c_str(), 0, core::dari_sen(pajak));
        kunci.selesai(buku);
    }

    // Held by reference, so the database handle must outlive this object.
    Mesin& m_;
    QDate hari_;
    // Uses the same day count as hari_ke, so the difference of the two is the number of days since
    // an account's last movement.
    long long hari_jd_;
    std::string iso_;
};

}  // namespace tutup

// The whole close in the program's order through `t` (the floor's Tutup or
// the set statements' TutupSet), each run timed with its list and recap
// apart; the minimum-balance reset and the statements through `lantai`.
template <class T>
std::vector<LangkahLantai> jalankan_tutup(T& t, tutup::Tutup& lantai, const QDate& hari,
                                          const savings::SetelanBunga& bunga, const savings::SetelanBerjangka& berjangka,
                                          const std::function<void(const LangkahLantai&)>& setelah) {
    std::vector<LangkahLantai> out;
    // jam names the object whose clock is used, which must be the one doing the work: tanda_rekap
    // inside the run sets the mark on that same object.
    const auto jalan = [&](const std::string& nama, tutup::Berjam& jam, const std::function<void()>& kerja) {
        jam.mulai_jam();
        kerja();
        // Both times are read before setelah is called, so whatever the listener does is not
        // counted in any run.
        out.push_back({nama, jam.detik(), jam.rekap()});
        if (setelah) setelah(out.back());
    };
    // The interest runs come before the instalments, which read the loans again and so start from
    // balances that already contain this month's interest.
    for (const loans::MetodeJasa me : {loans::MetodeJasa::Flat, loans::MetodeJasa::Anuitas, loans::MetodeJasa::Efektif})
        jalan("Jasa pinjaman " + tutup::s(loans::bentuk_jasa(me).kode_metode), t, [&] { t.jasa(me); });
    jalan("Jasa rekening koran", t, [&] { t.jasa_rc(); });
    for (const loans::MetodeAngsuran me :
         {loans::MetodeAngsuran::Flat, loans::MetodeAngsuran::Anuitas, loans::MetodeAngsuran::Efektif})
        jalan("Angsuran " + tutup::s(loans::bentuk_angsuran(me).kode_metode), t, [&] { t.angsuran(me); });
    jalan("Setoran kolektif", t, [&] { t.kolektif(false); });
    jalan("Simpanan wajib", t, [&] { t.kolektif(true); });
    jalan("Jasa simpanan", t, [&] { t.bunga_simpanan(bunga); });
    jalan("Jasa simpanan berjangka", t, [&] { t.bunga_berjangka(berjangka); });
    jalan("Potongan simpanan", t, [&] { t.potongan(2500, "ADM-Biaya Administrasi", "04.200", "Pendapatan Administrasi"); });
    // Placed after the last run that changes voluntary savings, so the limit restarts from the
    // closing balance, and after the interest run, which still needs the old limit as its base.
    jalan("Saldo minimum", lantai, [&] { lantai.saldo_minimum(); });
    jalan("Neraca percobaan", lantai, [&] { lantai.neraca_percobaan(); });
    jalan("Hasil usaha", lantai, [&] { lantai.hasil_usaha(); });
    jalan("Neraca", lantai, [&] { lantai.neraca(); });
    return out;
}

// The floor's whole close on `m`; `setelah` hears each run as it ends.
inline std::vector<LangkahLantai> lantai_tutup_bulan(Mesin& m, const QDate& hari,
                                                     const savings::SetelanBunga& bunga,
                                                     const savings::SetelanBerjangka& berjangka,
                                                     const std::function<void(const LangkahLantai&)>& setelah = {}) {
    // The same object serves as both arguments, so all runs share one clock, which is restarted
    // for each of them.
    tutup::Tutup t(m, hari);
    return jalankan_tutup(t, t, hari, bunga, berjangka, setelah);
}

}  // namespace bare
