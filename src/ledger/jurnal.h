// Journal posting: every movement of money is one journal (a `hjurnal` header
// and its `djurnal` lines), and writing it keeps the running totals of the
// chart of accounts (`coa.debet1`, `kredit1`, `saldo1`) and the balance of the
// current-year result account current.
//
// One `Pembukuan` serves one save or one batch run, inside its transaction and
// under the save lock: it reads each account row once and writes the changed
// rows once per journal, so a run of 100,000 journals does not re-read the chart.
// Nothing else may change `coa` while it lives.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

struct HeaderJurnal {
    QString nomor;
    QDate tanggal;
    QString no_ref;
    QString keterangan;
    double jumlah = 0;
    QString kode;    // 'kas', 'ht', 'pt'; empty for manual journals
    QString status;  // 'e' manual, 'ko' consolidation; empty otherwise
};

struct BarisJurnal {
    QString perkiraan;
    QString deskripsi;
    double debet = 0;
    double kredit = 0;
};

class Pembukuan {
public:
    explicit Pembukuan(db::Connection& conn);

    // Writes the header and then the lines in order, moving the totals line by
    // line. Throws db::Error when an account is not in the chart or a
    // profit-and-loss line finds no result account. Outside a transaction it
    // runs in one of its own; inside the caller's it adds no savepoint, and the
    // caller's rollback leaves nothing behind (a failure must end the caller's
    // transaction, never be caught and carried on from).
    void catat_jurnal(const HeaderJurnal& header, const std::vector<BarisJurnal>& lines);

    // Writes lines under an existing header (re-entry of a journal whose lines
    // were deleted): no header row.
    void catat_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines);

    // Moves one account's totals by a debit and a credit, which may be negative
    // (an edit moves by the difference, a deletion by the negated amounts).
    // Returns the account's balance after the move, debit-positive, or nothing
    // for an account outside the nine groups. Written by simpan().
    std::optional<double> gerakkan(const QString& perkiraan, double debet, double kredit);

    // Writes the account rows changed since the last call.
    void simpan();

private:
    struct Akun {
        QString perkiraan;
        int arah = 0;        // +1 debit-normal, -1 credit-normal, 0 outside the nine groups
        bool laba_rugi = false;  // moves the result account
        double debet1 = 0, kredit1 = 0, saldo1 = 0;
        bool berubah = false;
        QString kunci;  // its key in akun_
    };
    void tandai(Akun& a);
    Akun& akun(const QString& perkiraan);
    Akun& akun_laba();
    void lupakan();
    void tulis_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines);

    db::Connection& conn_;
    QHash<QString, Akun> akun_;  // by upper-case code: codes compare without regard to case
    std::optional<QString> laba_;  // the 'rl' account's code, looked up once
    std::vector<QString> berubah_;  // keys of the accounts to write, so a save does not walk the chart
};

// Posts one journal with a Pembukuan of its own.
void catat_jurnal(db::Connection& conn, const HeaderJurnal& header, const std::vector<BarisJurnal>& lines);

}  // namespace ledger
