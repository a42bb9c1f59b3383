// The statement engine: what every financial statement of the month-based
// report forms computes, without any widget. The figures live in memory and
// feed the layouts; no statement writes the scratch columns of `coa`, so two
// workstations computing different months at once each get their own figures.
//
//   const ledger::Periode p = baca_periode_laporan(" 7", "2024");
//   SaldoLaporan s = hitung_saldo_laporan(conn, akhir_bulan(p));  // netted, result on 'rl'
//   for (const AkunLaporan& a : s.akun) ... a.debet, a.kredit (cents)
//
// Sources: the journal sums per detail account over a date range (one grouped
// query), the running totals `debet1`/`kredit1` kept by every posting, and the
// lines of a range. Amounts are held in whole cents.
#pragma once

#include "ledger/konsolidasi.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

using ledger::Periode;

// ---- the period

// The month and year boxes as typed (the items carry a leading blank); a month
// outside 1..12 or a year that is no four-digit number is refused with a
// message.
Periode baca_periode_laporan(const QString& bulan, const QString& tahun);
// The last day of the month: its first day plus one month minus one day.
QDate akhir_bulan(const Periode& p);
// The month and year of today's date by the program's clock.
bool periode_berjalan(const Periode& p, const QDate& hari_ini);
// The month-end caption of every statement: the month's real last day and
// its short name, joined by `pemisah` ("31 Jan", "29-Feb" in a leap year).
QString tajuk_akhir_bulan(const QDate& akhir, QChar pemisah);
// The month a caption is chosen by: the month text as it stands (" 1" ..
// " 12", the leading blank included); 0 for any other text.
int bulan_tajuk(const QString& bulan_teks);
// The period caption: in the current period today as "DD/MMM" and "-";
// otherwise the month end by the month text ("29 Feb" for February of a leap
// year); a text that matches no month keeps `sebelumnya`.
QString label_akhir_bulan(const QString& bulan_teks, const Periode& p, const QDate& hari_ini,
                          const QString& sebelumnya);

// ---- the sources

// Dates of journal lines, both ends included; a null start runs from the first
// journal on.
struct Rentang {
    QDate awal;
    QDate akhir;
};

struct JumlahAkun {
    QString perkiraan;
    double debet = 0, kredit = 0;
};
// The debit and credit sums per account of the lines in the range, in one
// grouped query.
std::vector<JumlahAkun> jumlah_per_akun(db::Connection& conn, const Rentang& r);

struct BarisJurnalLaporan {
    QDate tanggal;
    QString nomor, perkiraan, deskripsi;
    double debet = 0, kredit = 0;
};
// The lines of the range (of one account when `perkiraan` is given), by date
// and then in the order written.
std::vector<BarisJurnalLaporan> baris_jurnal(db::Connection& conn, const Rentang& r, const QString& perkiraan = {});

// ---- the accounts

// The key an account is found by: its number without the blanks around it,
// in capitals.
inline QString kunci_akun(const QString& perkiraan) { return perkiraan.trimmed().toUpper(); }

// How a statement reads an account's normal side: by its group (the posting's
// rule) or by the first digits of its number ("01", "05", "06", "08", "09" are
// debit-normal).
enum class Sisi { Grup, Awalan };
// By number: "01", "05", "06", "08" and "09" accounts are debit-normal, all
// others credit-normal.
bool debet_normal(const QString& perkiraan);

struct AkunLaporan {
    QString perkiraan, deskripsi, grup, kode, kode2, sak;
    QString grup2, grup3;  // the names of the group and sub-group accounts above, when asked for
    qint64 debet_bruto = 0, kredit_bruto = 0;  // the summed sides, cents
    qint64 debet = 0, kredit = 0;              // what the statement shows, cents
    // The balance in the account's normal sense from the summed sides.
    qint64 saldo_normal(Sisi s) const;
};

// Every detail account of the chart in number order, with the account that
// carries the result ('rl').
struct SaldoLaporan {
    std::vector<AkunLaporan> akun;
    int rl = -1;           // index of the 'rl' account in `akun`
    bool ada_baris = false;  // the sums had at least one account
    qint64 hasil = 0;      // revenue - cost of goods - expenses, cents

    const AkunLaporan& akun_rl() const { return akun[size_t(rl)]; }
    const AkunLaporan* cari(const QString& perkiraan) const;

    // Adds the sums to the gross sides of their accounts; refuses, naming
    // them, sums on accounts that are not detail accounts.
    void tambah(const std::vector<JumlahAkun>& jumlah);
    // Shows the gross sides as they are.
    void bruto();
    // Nets each account to its larger side, equal sides to 0 and 0; the 'rl'
    // account on its own lines alone, as the sheets that list the
    // profit-and-loss accounts themselves show it.
    void netto();
    // The result of the gross sides into `hasil`.
    void hitung_hasil();
    // The balance sheets' rule for the 'rl' account, in one place: its own
    // lines netted to their larger side, the result added to that netted
    // credit. Every account is netted; the result is found first.
    void netto_dengan_hasil();
    // The 'rl' account's balance in the normal sense `s` by the same rule:
    // its own lines with the result counted as a credit (`hasil` found).
    qint64 saldo_rl(Sisi s) const;
    // Whether the 'rl' account has lines of its own in the gross sides: the
    // sheets of every account list it only then.
    bool rl_berbaris() const;
    // The section code the 'rl' account is listed under on those sheets:
    // that of the first other account of its group, since the trial balance
    // marks the 'rl' account itself 'd'.
    QString kode2_rl() const;

private:
    // The accounts by number, made at the first look-up: a statement that
    // looks up none (the running totals) does not pay for it.
    const QHash<QString, int>& indeks() const;
    mutable QHash<QString, int> indeks_;
    mutable bool berindeks_ = false;
};

// The detail accounts and the 'rl' account; a missing 'rl' link or account is
// refused with a message naming it.
SaldoLaporan baca_akun_laporan(db::Connection& conn);

// The balances at the end of `akhir` from the first journal on, netted, with
// the accumulated result on the 'rl' account. With `induk` the accounts carry
// `grup2` and `grup3` as well.
SaldoLaporan hitung_saldo_laporan(db::Connection& conn, const QDate& akhir, bool induk = false);

// The running totals `debet1`/`kredit1` as the gross sides. The 'rl'
// account's credit total carries the result beside its own credits.
SaldoLaporan total_berjalan(db::Connection& conn, bool induk = false);
// Puts the sums of the 'rl' account's own journal lines, every line as the
// running totals count them, in place of its gross sides: running totals
// carry the result there too.
void baris_sendiri_rl(db::Connection& conn, SaldoLaporan& s);

// The rows of a statement in the order its layout groups them: sorted by
// `urut`, then each group (equal `kunci`) kept together where its first row
// stands.
void urut_grup(std::vector<const AkunLaporan*>& rows,
               const std::function<bool(const AkunLaporan&, const AkunLaporan&)>& urut,
               const std::function<QString(const AkunLaporan&)>& kunci);
// The same with the group given by the fields whose equal texts make it.
void urut_grup(std::vector<const AkunLaporan*>& rows,
               const std::function<bool(const AkunLaporan&, const AkunLaporan&)>& urut,
               std::initializer_list<QString AkunLaporan::*> kunci);

}  // namespace reports
