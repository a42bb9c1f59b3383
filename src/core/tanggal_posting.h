// The batch-run guard: every collective posting runs once per period (a month
// for most kinds, a day for the time-deposit interest 'pd'), and asks before a
// second run in the same period. The last run of each kind is `posting.tanggal`.
//
// Every batch run uses it the same way:
//
//   // 1. In the start handler, before the list is built and before the lock:
//   const auto izin = core::cek_tanggal_posting(conn, QStringLiteral("pf"));
//   if (!izin) { close(); return; }         // No: the form closes
//
//   // 2. The run itself, in place of simpan_dengan_kunci:
//   core::simpan_posting(conn, *izin, tanggal_posting, [&](core::Penomoran& nomor) {
//       ... write card lines, accounts and the journal ...
//   }, core::opsi_posting(QStringLiteral(" Ada kesalahan Proses ...")));
//
// simpan_posting takes the save lock, and inside the run's own transaction
// first calls catat_tanggal_posting, which reads the row again under the lock
// and records the run date. So:
//  - a run that fails is rolled back with its date: it does not count as done;
//  - when another workstation recorded a run of this period after our guard
//    read the row, the run is refused with the guard's own words ("Posting
//    untuk bulan ini sudah dilakukan.") and nothing is written; the lock is
//    given back, since nothing needs looking at;
//  - so is any refusal the run raises before its first write
//    (DitolakSebelumTulis: nothing qualifies, an account is missing);
//  - any other failure leaves the lock taken, as batch postings do, unless the
//    caller's options say otherwise.
// The guard compares the stored date with today's date of the clock, never with
// the posting date typed for the run.
#pragma once

#include "core/error.h"
#include "core/simpan.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace core {

enum class PeriodePosting {
    Bulanan,  // month and two-digit year
    Harian,   // day, month and two-digit year ('pd')
    Tanpa,    // no guard ('npl')
};
PeriodePosting periode_posting(const QString& kode);

// Whether the stored run date falls in today's period of the kind.
bool sudah_diposting(const QString& kode, const std::optional<QDate>& tersimpan, const QDate& hari);

// The question the guard asks for the kind (title "KONFIRMASI").
QString pertanyaan_posting(const QString& kode);

// What the guard saw: the kind and its stored date when the user let the run go.
struct IzinPosting {
    QString kode;
    std::optional<QDate> terlihat;
};

// The guard. When the kind already ran in today's period it asks its question
// through the prompter; No gives nothing, and the caller closes its form.
// Writes nothing.
std::optional<IzinPosting> cek_tanggal_posting(db::Connection& conn, const QString& kode);

// The date a run records: the posting date, except the collective deposits,
// withdrawals and SHU deposit ('skr', 'pnr', 'shu') and the collectibility
// update ('npl'), which record today.
QDate tanggal_dicatat(const QString& kode, const QDate& tanggal);

// Inside the run's transaction under the save lock: reads the row again,
// refuses (PostingGanda) when another run of this period was recorded since the
// guard read it, and records the run date (adding the kind's row when it is
// missing). Throws std::logic_error outside a transaction.
void catat_tanggal_posting(db::Connection& conn, const IzinPosting& izin, const QDate& tanggal);

// A refusal a run raises under the lock before its first write (nothing to
// post, an account its journal may not name): the rollback leaves nothing to
// look at, so simpan_dengan_kunci never keeps the lock for it (the lock is not
// written at all, whatever OpsiSimpan says).
class DitolakSebelumTulis : public UserError {
public:
    using UserError::UserError;
};

class PostingGanda : public DitolakSebelumTulis {
public:
    using DitolakSebelumTulis::DitolakSebelumTulis;
};

// The run: simpan_dengan_kunci with the recording first inside its body. By
// default the lock stays taken after a failure, as batch postings leave it.
OpsiSimpan opsi_posting(const QString& pesan_gagal);
void simpan_posting(db::Connection& conn, const IzinPosting& izin, const QDate& tanggal,
                    const std::function<void(Penomoran&)>& isi, const OpsiSimpan& opsi);

}  // namespace core
