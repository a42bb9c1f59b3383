/*
 * Computes account balances for the financial statements from the journal or from the running
 * totals kept in coa. The detail accounts are read first, journal sums are then added to their
 * gross sides in sen, and from these come the net sides and the result for the period. The link
 * account 'rl' receives that result, so loading fails when it cannot be found. Helpers supply
 * journal lines, month captions, and the ordering that keeps rows of a group together.
 */
#include "reports/saldo.h"

#include "core/error.h"
#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/penghubung.h"

#include <QLocale>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace reports {

namespace {

// Lines are found by day; a date stored with a time of day still belongs to
// its day, so the range ends before the next day starts.
QString sesudah(const QDate& akhir) { return akhir.addDays(1).toString(Qt::ISODate); }

}  // namespace

Periode baca_periode_laporan(const QString& bulan, const QString& tahun) { return ledger::baca_periode(bulan, tahun); }

// Going to the next month and back one day handles month lengths and leap years: February 2024
// gives the 29th.
QDate akhir_bulan(const Periode& p) { return p.awal().addMonths(1).addDays(-1); }

bool periode_berjalan(const Periode& p, const QDate& hari_ini) {
    return p.bulan == hari_ini.month() && p.tahun == hari_ini.year();
}

// Needs a valid date: an invalid one has month 0 and would index outside the table.
QString tajuk_akhir_bulan(const QDate& akhir, QChar pemisah) {
    // The statements' own month names ("Ags", not the locale's).
    static const char* const kBulan[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                         "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};
    return QString::number(akhir.day()) + pemisah + QString::fromLatin1(kBulan[akhir.month() - 1]);
}

// Matches one blank followed by the plain number: " 8" gives 8, while "8" and " 08" give 0,
// meaning no month recognised.
int bulan_tajuk(const QString& bulan_teks) {
    for (int m = 1; m <= 12; ++m)
        if (bulan_teks == QLatin1Char(' ') + QString::number(m)) return m;
    return 0;
}

// The running period shows today's date; another period shows the last day of the month named in
// the text, in the year of p. A text that names no month keeps the caption shown before.
QString label_akhir_bulan(const QString& bulan_teks, const Periode& p, const QDate& hari_ini,
                          const QString& sebelumnya) {
    if (periode_berjalan(p, hari_ini)) return QLocale().toString(hari_ini, QStringLiteral("dd/MMM")) + QLatin1Char('-');
    const int m = bulan_tajuk(bulan_teks);
    return m ? tajuk_akhir_bulan(akhir_bulan({m, p.tahun}), QLatin1Char(' ')) : sebelumnya;
}

// Sums both sides per account. Accounts without lines in the range are absent from the result, not
// present with zeros.
std::vector<JumlahAkun> jumlah_per_akun(db::Connection& conn, const Rentang& r) {
    QString sql = QStringLiteral("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ?");
    QVariantList params{sesudah(r.akhir)};
    // An invalid start means from the first journal on. The parameter is pushed together with its
    // condition, because values are matched to the question marks by order.
    if (r.awal.isValid()) {
        sql += QStringLiteral(" AND tanggal >= ?");
        params.push_back(r.awal.toString(Qt::ISODate));
    }
    sql += QStringLiteral(" GROUP BY perkiraan");
    std::vector<JumlahAkun> out;
    auto q = conn.query(sql, params);
    while (q.next()) out.push_back({q.text(0), q.number(1), q.number(2)});
    return out;
}

std::vector<BarisJurnalLaporan> baris_jurnal(db::Connection& conn, const Rentang& r, const QString& perkiraan) {
    QString sql = QStringLiteral("SELECT tanggal, nomor, perkiraan, deskripsi, debet, kredit FROM djurnal "
                                 "WHERE tanggal < ?");
    QVariantList params{sesudah(r.akhir)};
    if (r.awal.isValid()) {
        sql += QStringLiteral(" AND tanggal >= ?");
        params.push_back(r.awal.toString(Qt::ISODate));
    }
    if (!perkiraan.isEmpty()) {
        sql += QStringLiteral(" AND perkiraan = ?");
        params.push_back(perkiraan);
    }
    // Lines of the same date and time keep their order of entry through the id, so a running
    // balance comes out the same each time.
    sql += QStringLiteral(" ORDER BY tanggal, id");
    std::vector<BarisJurnalLaporan> out;
    auto q = conn.query(sql, params);
    // The first ten characters are the ISO date; cutting there drops a stored time of day, which
    // the date format would not accept.
    while (q.next())
        out.push_back({QDate::fromString(q.text(0).left(10), Qt::ISODate), q.text(1), q.text(2), q.text(3),
                       q.number(4), q.number(5)});
    return out;
}

// Goes by the first two characters of the code, so "05.01" counts as a debit account and a code
// outside the list as a credit one.
bool debet_normal(const QString& perkiraan) {
    return QStringList{"01", "05", "06", "08", "09"}.contains(perkiraan.trimmed().left(2));
}

// Signs the gross difference so that a balance on the account's usual side is positive: a HUTANG
// account with debit 200 and credit 500 gives 300. Sisi::Awalan judges by code prefix, the other
// choice by group name, where an unknown group leaves the sign at 0 and so the balance too.
qint64 AkunLaporan::saldo_normal(Sisi s) const {
    int arah = 0;
    if (s == Sisi::Awalan) {
        arah = debet_normal(perkiraan) ? 1 : -1;
    } else {
        for (const char* g : {"AKTIVA", "HPP", "BIAYA", "BIAYA LAIN", "PAJAK"})
            if (core::sama_kode(grup, g)) arah = 1;
        for (const char* g : {"HUTANG", "MODAL", "PENDAPATAN", "PENDAPATAN LAIN"})
            if (core::sama_kode(grup, g)) arah = -1;
    }
    return arah * (debet_bruto - kredit_bruto);
}

// Filled on first use and not refreshed afterwards: once a lookup has been made, akun must not be
// reordered, extended or given other codes. The first call writes to the object although it is
// const.
const QHash<QString, int>& SaldoLaporan::indeks() const {
    if (!berindeks_) {
        // Sized once: grown row by row the index rehashes a dozen times.
        indeks_.clear();
        indeks_.reserve(qsizetype(akun.size()));
        // With equal keys the later account overwrites the earlier, and baca_akun follows the same
        // rule when it looks for 'rl'.
        for (size_t i = 0; i < akun.size(); ++i) indeks_.insert(kunci_akun(akun[i].perkiraan), int(i));
        berindeks_ = true;
    }
    return indeks_;
}

// The pointer leads into akun and holds only as long as that vector is not resized; an unknown
// account gives nullptr.
const AkunLaporan* SaldoLaporan::cari(const QString& perkiraan) const {
    const QHash<QString, int>& indeks = this->indeks();
    const auto it = indeks.constFind(kunci_akun(perkiraan));
    return it == indeks.constEnd() ? nullptr : &akun[size_t(*it)];
}

// Adds to the gross sides, so repeated calls accumulate. Unknown accounts are collected and thrown
// together at the end, so the message names them all; the known ones have been added by then, and
// the object holds partial sums after the exception.
void SaldoLaporan::tambah(const std::vector<JumlahAkun>& jumlah) {
    QStringList bukan_detail;
    const QHash<QString, int>& indeks = this->indeks();
    for (const JumlahAkun& j : jumlah) {
        const auto it = indeks.constFind(kunci_akun(j.perkiraan));
        if (it == indeks.constEnd()) {
            bukan_detail << (j.perkiraan.isEmpty() ? QStringLiteral("(kosong)") : j.perkiraan);
            continue;
        }
        AkunLaporan& a = akun[size_t(*it)];
        a.debet_bruto += core::sen(j.debet);
        a.kredit_bruto += core::sen(j.kredit);
        ada_baris = true;
    }
    if (!bukan_detail.isEmpty())
        throw core::UserError(QStringLiteral("Ada baris jurnal pada perkiraan yang bukan perkiraan detail: ") +
                              bukan_detail.join(QStringLiteral(", ")));
}

void SaldoLaporan::bruto() {
    for (AkunLaporan& a : akun) {
        a.debet = a.debet_bruto;
        a.kredit = a.kredit_bruto;
    }
}

// Moves the difference to the heavier side: 700 against 300 gives debit 400, credit 0. Equal sides
// give 0 on both.
void SaldoLaporan::netto() {
    for (AkunLaporan& a : akun) {
        const qint64 d = a.debet_bruto, k = a.kredit_bruto;
        a.debet = d > k ? d - k : 0;
        a.kredit = d > k ? 0 : k - d;
    }
}

// Income is counted as credit less debit, costs as debit less credit. Income of 1,000 with 600 HPP
// and 250 expenses gives 150, and a loss is negative. Accounts of other groups play no part.
void SaldoLaporan::hitung_hasil() {
    qint64 pendapatan = 0, hpp = 0, biaya = 0;
    for (const AkunLaporan& a : akun) {
        const qint64 d = a.debet_bruto, k = a.kredit_bruto;
        if (core::sama_kode(a.grup, "PENDAPATAN") || core::sama_kode(a.grup, "PENDAPATAN LAIN")) pendapatan += k - d;
        else if (core::sama_kode(a.grup, "HPP")) hpp += d - k;
        else if (core::sama_kode(a.grup, "BIAYA") || core::sama_kode(a.grup, "BIAYA LAIN") || core::sama_kode(a.grup, "PAJAK")) biaya += d - k;
    }
    hasil = pendapatan - hpp - biaya;
}

void SaldoLaporan::netto_dengan_hasil() {
    // Sums from the first journal on give the result of all years.
    hitung_hasil();
    // Has to come before the addition, since it sets both sides anew and would wipe out the
    // result. A loss lowers the credit and can leave it negative.
    netto();
    // Added, not put in place of the netted credit: the lines the account
    // has of its own (last year's result brought in, a transfer to capital
    // or to a payable) are in the ledger as much as the result is, and a
    // balance sheet without them no longer balances.
    akun[size_t(rl)].kredit += hasil;
}

// Works on a copy, so the stored gross sides stay free of the result and the call can be repeated.
// It needs hasil to have been computed.
qint64 SaldoLaporan::saldo_rl(Sisi s) const {
    AkunLaporan a = akun_rl();
    a.kredit_bruto += hasil;
    return a.saldo_normal(s);
}

// Tests the sides and not their difference, so equal debits and credits still count as lines.
bool SaldoLaporan::rl_berbaris() const {
    const AkunLaporan& a = akun_rl();
    return a.debet_bruto != 0 || a.kredit_bruto != 0;
}

// Takes the code from the first other account of the same group whose kode2 is not "d"; if there
// is none, the account's own code is used.
QString SaldoLaporan::kode2_rl() const {
    const AkunLaporan& r = akun_rl();
    for (const AkunLaporan& a : akun)
        if (&a != &r && a.grup == r.grup && a.kode2.trimmed() != QLatin1String("d")) return a.kode2;
    return r.kode2;
}

namespace {

// The detail accounts; with `total` their running totals as the gross sides,
// read in the same pass.
SaldoLaporan baca_akun(db::Connection& conn, bool total, bool induk) {
    // Returns with s.rl pointing at an existing account or throws, which lets the methods above
    // index akun by rl without a check.
    SaldoLaporan s;
    // The names of the accounts above are read only for the statements that
    // show them.
    static const QString kSql = QStringLiteral("SELECT perkiraan, deskripsi, grup, kode, kode2, sak, debet1, kredit1 "
                                               "FROM coa WHERE tingkat = 'D' ORDER BY perkiraan");
    static const QString kSqlInduk = QStringLiteral("SELECT perkiraan, deskripsi, grup, kode, kode2, sak, debet1, "
                                                    "kredit1, grup2, grup3 FROM coa WHERE tingkat = 'D' "
                                                    "ORDER BY perkiraan");
    // The two statements agree in their first eight columns, so the positions read below hold for
    // both; columns 8 and 9 exist only with induk.
    auto q = conn.query(induk ? kSqlInduk : kSql);
    while (q.next()) {
        AkunLaporan& a = s.akun.emplace_back();
        a.perkiraan = q.text(0);
        a.deskripsi = q.text(1);
        a.grup = q.text(2);
        a.kode = q.text(3);
        a.kode2 = q.text(4);
        a.sak = q.text(5);
        // In this mode ada_baris becomes true as soon as one account exists, even when its totals
        // are zero.
        if (total) {
            a.debet_bruto = core::sen(q.number(6));
            a.kredit_bruto = core::sen(q.number(7));
            s.ada_baris = true;
        }
        if (induk) {
            a.grup2 = q.text(8);
            a.grup3 = q.text(9);
        }
    }
    const auto rl = ledger::baca_penghubung(conn, QStringLiteral("rl"));
    if (!rl || rl->perkiraan.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan penghubung SHU tahun berjalan ('rl') belum diisi !"));
    // Of two accounts that differ only in case or blanks the later holds, as
    // in the index.
    const QString kunci = kunci_akun(rl->perkiraan);
    // Searching from the end and stopping at the first match picks the later of equal keys.
    for (size_t i = s.akun.size(); i-- > 0 && s.rl < 0;)
        if (kunci_akun(s.akun[i].perkiraan) == kunci) s.rl = int(i);
    if (s.rl < 0)
        throw core::UserError(QStringLiteral("Perkiraan penghubung SHU tahun berjalan ('rl') %1 tidak ada di daftar "
                                             "perkiraan detail !")
                                  .arg(rl->perkiraan));
    return s;
}

}  // namespace

SaldoLaporan baca_akun_laporan(db::Connection& conn) { return baca_akun(conn, false, false); }

// The order matters: the gross sums must be complete before the result is taken from them. The
// empty start date brings in all journals up to akhir.
SaldoLaporan hitung_saldo_laporan(db::Connection& conn, const QDate& akhir, bool induk) {
    SaldoLaporan s = baca_akun(conn, false, induk);
    s.tambah(jumlah_per_akun(conn, {QDate(), akhir}));
    s.netto_dengan_hasil();
    return s;
}

// Fills the gross sides from the totals in coa without reading the journal. Net sides and result
// are left for the caller to compute.
SaldoLaporan total_berjalan(db::Connection& conn, bool induk) { return baca_akun(conn, true, induk); }

// Replaces the gross sides of 'rl' with the sums of its own journal lines over all dates. Net
// sides and result computed earlier are not updated.
void baris_sendiri_rl(db::Connection& conn, SaldoLaporan& s) {
    AkunLaporan& rl = s.akun[size_t(s.rl)];
    auto q = conn.query(
        QStringLiteral("SELECT COALESCE(SUM(debet), 0), COALESCE(SUM(kredit), 0) FROM djurnal WHERE perkiraan = ?"),
        {rl.perkiraan});
    rl.debet_bruto = rl.kredit_bruto = 0;
    if (q.next()) {
        rl.debet_bruto = core::sen(q.number(0));
        rl.kredit_bruto = core::sen(q.number(1));
    }
}

namespace {

// Each group kept together where its first row stands; `grup[i]` is the
// position of row i's group's first row.
void kumpulkan(std::vector<const AkunLaporan*>& rows, const std::vector<size_t>& grup) {
    std::vector<size_t> posisi(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) posisi[i] = i;
    // Sorting positions by group, stably, keeps the order inside a group: groups 0, 1, 0, 3 put
    // the rows in the order 0, 2, 1, 3.
    std::stable_sort(posisi.begin(), posisi.end(), [&](size_t a, size_t b) { return grup[a] < grup[b]; });
    std::vector<const AkunLaporan*> out;
    out.reserve(rows.size());
    for (size_t i : posisi) out.push_back(rows[i]);
    rows = std::move(out);
}

}  // namespace

void urut_grup(std::vector<const AkunLaporan*>& rows,
               const std::function<bool(const AkunLaporan&, const AkunLaporan&)>& urut,
               const std::function<QString(const AkunLaporan&)>& kunci) {
    std::stable_sort(rows.begin(), rows.end(), [&](const AkunLaporan* a, const AkunLaporan* b) { return urut(*a, *b); });
    std::unordered_map<QString, size_t> pertama;
    std::vector<size_t> grup(rows.size());
    // emplace keeps an existing entry, so each key maps to its first row: keys A, B, A give 0, 1,
    // 0.
    for (size_t i = 0; i < rows.size(); ++i) grup[i] = pertama.emplace(kunci(*rows[i]), i).first->second;
    kumpulkan(rows, grup);
}

// Gives the same grouping as the overload above, but compares the named fields directly and builds
// no key text per row.
void urut_grup(std::vector<const AkunLaporan*>& rows,
               const std::function<bool(const AkunLaporan&, const AkunLaporan&)>& urut,
               std::initializer_list<QString AkunLaporan::*> kunci) {
    std::stable_sort(rows.begin(), rows.end(), [&](const AkunLaporan* a, const AkunLaporan* b) { return urut(*a, *b); });
    const auto sama = [&](size_t a, size_t b) {
        for (QString AkunLaporan::*f : kunci)
            if (rows[a]->*f != rows[b]->*f) return false;
        return true;
    };
    const auto hash = [&](size_t i) {
        size_t h = 0;
        for (QString AkunLaporan::*f : kunci) h = h * 31 + qHash(rows[i]->*f);
        return h;
    };
    // Holds row positions, while hash and equality look at the rows behind them. The rows must
    // therefore stay in place until the groups are known, which is why kumpulkan comes last.
    std::unordered_set<size_t, decltype(hash), decltype(sama)> pertama(rows.size(), hash, sama);
    std::vector<size_t> grup(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows of one group mostly follow each other.
        if (i > 0 && sama(i, i - 1)) {
            grup[i] = grup[i - 1];
            continue;
        }
        // For a group already seen, insert adds nothing and returns the stored position, that of
        // the group's first row.
        grup[i] = *pertama.insert(i).first;
    }
    kumpulkan(rows, grup);
}

}  // namespace reports
