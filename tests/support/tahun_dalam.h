// What the year's driver and its checks share (tahun.h is what they offer).
#pragma once

#include "support/tahun.h"

#include "db/connection.h"
#include "loans/posting_angsuran.h"
#include "loans/transaksi_pinjaman.h"
#include "savings/transaksi_simpanan.h"

#include <QDate>
#include <QString>
#include <random>
#include <vector>

namespace test::tahun_dalam {

inline const QString kKas = QStringLiteral("01.100");
inline const QString kBank = QStringLiteral("01.150");
// Where the year's surplus is set aside before it is deposited.
inline const QString kShuDibagi = QStringLiteral("03.500");

// How the instalment runs of the close are posted: into cash, the rounding to
// administration income, the instalments rounded up.
inline loans::MasukanAngsuran masukan_angsuran(const QDate& akhir) {
    return {akhir, kKas, QStringLiteral("Kas"), QStringLiteral("04.200"), QStringLiteral("Pendapatan Administrasi"),
            QStringLiteral("genap")};
}
inline const loans::MetodeAngsuran kMetodeAngsuran[] = {loans::MetodeAngsuran::Flat, loans::MetodeAngsuran::Anuitas,
                                                          loans::MetodeAngsuran::Efektif};

// An amount of rupiah, and of cents, with two decimals.
inline QString rp(double x) { return QString::number(x, 'f', 2); }
inline QString sen(qint64 s) { return rp(double(s) / 100); }

}  // namespace test::tahun_dalam

namespace test {

struct Tahun::Isi {
    db::Connection& conn;
    UkuranTahun u;
    std::mt19937 acak;
    std::vector<QString> anggota, sukarela, pinjaman;  // active members, voluntary accounts, loans at the desk
    std::vector<QString> rc;        // revolving loans
    std::vector<QString> deposito;  // time deposits opened at the desk and not yet withdrawn
    std::vector<QString> tunggak;   // loans whose instalment the last close did not take
    // Loans paid off at the desk this month (their payoff card line), and
    // those the close set inactive since, whose payoff may yet be reversed.
    std::vector<std::pair<QString, qint64>> lunas, tertutup;
    int baru = 0;                   // members joined this year
    MejaBulan tutup;                // what the month's close did beside its runs

    int antara(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(acak); }
    template <class T>
    const T& salah_satu(const std::vector<T>& v) {
        return v[size_t(antara(0, int(v.size()) - 1))];
    }
    QStringList kolom(const QString& sql) {
        QStringList out;
        db::Query q = conn.query(sql);
        while (q.next()) out << q.text(0);
        return out;
    }
};

// A save at the savings desk on `hari`, answering Yes to its questions.
savings::HasilSimpanan tabungan(db::Connection& conn, const QString& kode, const QDate& hari, const QString& sandi,
                                double jumlah, const QString& tujuan = {});
// A save at the loan desk on `hari` with the loan's split, answering Yes to
// the back-dating question and No to the minus-principal one.
loans::HasilSimpanPinjaman pinjaman_meja(db::Connection& conn, const QString& kode, const QDate& hari,
                                         const QString& sandi, double pokok, double bunga);
// A time deposit `kode` of member `no` opened at its form on `hari` for
// `bulan` months, its interest into account `tujuan`; it holds nothing yet.
void buka_deposito(db::Connection& conn, const QString& kode, const QString& no, const QString& tujuan, const QDate& hari,
                   int bulan);
// An emptied savings account set inactive by its form; false when it is gone.
bool tutup_rekening(db::Connection& conn, const QString& kode);
// The chart's tax payables given the cash-flow class the shipped chart gives its own.
void kelas_pajak_bawaan(db::Connection& conn);

// What a run may write, summed: journals, card lines, balances, running
// totals, run dates, counters. Equal before and after: nothing was written.
QString jejak_buku(db::Connection& conn);

}  // namespace test
