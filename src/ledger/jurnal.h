// Journal posting: every movement of money is one journal (a `hjurnal` header
// and its `djurnal` lines), and writing it keeps the running totals of the
// chart of accounts (`coa.debet1`, `kredit1`, `saldo1`) and the balance of the
// current-year result account current.
//
// Inside a transaction the totals live in memory for the whole transaction,
// shared by every `Pembukuan` on the connection: each account row is read once
// and the changed rows are written once, just before the commit, so a run of
// 100,000 journals neither re-reads nor re-writes the chart. Nothing else may
// change `coa` in a transaction that posts, and a reader of the totals inside
// one must call simpan() first.
#pragma once

#include "core/error.h"

#include <QDate>
#include <QString>
#include <memory>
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

// Refusals of the posting, shared with the journal entry.
inline const QString kDataTidakDitemukan = QStringLiteral("Data tidak ditemukan");
inline const QString kHarusSama = QStringLiteral("Jumlah debet dan kredit harus sama !");
inline const QString kBukanDetail = QStringLiteral("Perkiraan %1 bukan perkiraan detail, tidak dapat dijurnal !");

// A journal the posting will not write: its lines do not balance to the cent,
// or a line names an account that is missing from the chart or is not a
// detail account. Nothing is written when it is thrown. It is a UserError, so
// a save that meets it shows its text; a caller that must tell it apart from
// other refusals catches it by this type.
class JurnalDitolak : public core::UserError {
public:
    using core::UserError::UserError;
};

// The normal side of a statement group: +1 debit-normal (AKTIVA, HPP, BIAYA,
// BIAYA LAIN, PAJAK), -1 credit-normal (HUTANG, MODAL, PENDAPATAN, PENDAPATAN
// LAIN), 0 for any other text.
int arah_grup(const QString& grup);

// Whether a journal's debits must equal its credits. A one-sided posting is
// always asked for by name, never the default.
enum class Keseimbangan { Wajib, SatuSisi };

class Pembukuan {
public:
    explicit Pembukuan(db::Connection& conn);

    // Writes the header and then the lines in order, moving the totals line by
    // line. Every account is checked and the lines are summed in whole cents
    // before anything is written: JurnalDitolak when they do not balance
    // (unless `seimbang` is SatuSisi) or when an account is not a detail
    // account of the chart. Amounts may be negative (a reversal negates the
    // amounts on the same side). Throws db::Error when a profit-and-loss line
    // finds no result account. Outside a transaction it
    // runs in one of its own; inside the caller's it adds no savepoint, and the
    // caller's rollback leaves nothing behind (a failure must end the caller's
    // transaction, never be caught and carried on from).
    void catat_jurnal(const HeaderJurnal& header, const std::vector<BarisJurnal>& lines,
                      Keseimbangan seimbang = Keseimbangan::Wajib);

    // Writes lines under an existing header (re-entry of a journal whose lines
    // were deleted): no header row. The same checks as catat_jurnal.
    void catat_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines,
                     Keseimbangan seimbang = Keseimbangan::Wajib);

    // Moves one account's totals by a debit and a credit, which may be negative
    // (an edit moves by the difference, a deletion by the negated amounts).
    // Returns the account's balance after the move, debit-positive, or nothing
    // for an account outside the nine groups. Written by simpan() or by the
    // commit of the transaction. Throws db::Error when the account is not in
    // the chart.
    std::optional<double> gerakkan(const QString& perkiraan, double debet, double kredit);

    // Writes the account rows changed and not yet written.
    void simpan();

    ~Pembukuan();

    class Buku;  // the accounts read and moved so far

private:
    Buku& buku();
    void lupakan();
    void periksa(const std::vector<BarisJurnal>& lines, Keseimbangan seimbang);
    void tulis_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines);

    db::Connection& conn_;
    // The accounts of moves made outside any transaction, written by simpan().
    std::unique_ptr<Buku> sendiri_;
};

// Posts one journal with a Pembukuan of its own.
void catat_jurnal(db::Connection& conn, const HeaderJurnal& header, const std::vector<BarisJurnal>& lines,
                  Keseimbangan seimbang = Keseimbangan::Wajib);

}  // namespace ledger
