/*
 * Guards collective postings against running twice in a period and wraps each run in the save
 * lock. cek_tanggal_posting reads the stored date before the run and hands it on in IzinPosting;
 * simpan_posting passes that to catat_tanggal_posting, which compares it with the row as it stands
 * inside the transaction. A run recorded in between thus shows as a difference between the two
 * readings.
 */
#include "core/tanggal_posting.h"

#include "core/clock.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/tanggal_transaksi.h"
#include "db/connection.h"
#include "db/statistik.h"
#include "db/sql.h"
#include "ui/prompter.h"

#include <stdexcept>

namespace core {

namespace {

QString teks_sudah(const QString& kode) {
    return periode_posting(kode) == PeriodePosting::Harian ? QStringLiteral("Posting untuk hari ini sudah dilakukan.")
                                                           : QStringLiteral("Posting untuk bulan ini sudah dilakukan.");
}

}  // namespace

// A kind not named here counts as monthly, so a new code is guarded without being added.
PeriodePosting periode_posting(const QString& kode) {
    if (sama_kode(kode, "pd")) return PeriodePosting::Harian;
    if (sama_kode(kode, "npl")) return PeriodePosting::Tanpa;
    return PeriodePosting::Bulanan;
}

// A calendar comparison, not a span of days: a run stored on 31 May does not count on 1 June for a
// monthly kind. No stored date, or an invalid one, means not yet run.
bool sudah_diposting(const QString& kode, const std::optional<QDate>& tersimpan, const QDate& hari) {
    if (!tersimpan || !tersimpan->isValid()) return false;
    // Two-digit years, as the run dates have always been compared.
    const bool bulan = tersimpan->month() == hari.month() && tersimpan->year() % 100 == hari.year() % 100;
    switch (periode_posting(kode)) {
    case PeriodePosting::Bulanan: return bulan;
    case PeriodePosting::Harian: return bulan && tersimpan->day() == hari.day();
    case PeriodePosting::Tanpa: return false;
    }
    return false;
}

QString pertanyaan_posting(const QString& kode) { return teks_sudah(kode) + QStringLiteral(" Ingin mengulangi proses ?"); }

std::optional<IzinPosting> cek_tanggal_posting(db::Connection& conn, const QString& kode) {
    IzinPosting izin{kode, tanggal_posting(conn, kode)};
    // The user is asked only when sudah_diposting is true. After a Yes, izin still carries the
    // date seen, so catat_tanggal_posting does not mistake that known run for a new one.
    if (sudah_diposting(kode, izin.terlihat, hari_ini()) &&
        !ui::prompter().ask(pertanyaan_posting(kode), QStringLiteral("KONFIRMASI"), ui::Icon::Question))
        return std::nullopt;
    return izin;
}

QDate tanggal_dicatat(const QString& kode, const QDate& tanggal) {
    for (const char* k : {"skr", "pnr", "shu", "npl"})
        if (sama_kode(kode, k)) return hari_ini();
    return tanggal;
}

void catat_tanggal_posting(db::Connection& conn, const IzinPosting& izin, const QDate& tanggal) {
    // Outside a transaction the date would survive a failed run and mark it as done.
    if (conn.transactionDepth() == 0) throw std::logic_error("catat_tanggal_posting outside the run's transaction");
    const std::optional<QDate> sekarang_tersimpan = tanggal_posting(conn, izin.kode);
    // Both conditions are needed. Seen 10 April, now 3 May and today 3 May is refused; 3 May both
    // times is a repeat the user agreed to and passes.
    if (sekarang_tersimpan != izin.terlihat && sudah_diposting(izin.kode, sekarang_tersimpan, hari_ini()))
        throw PostingGanda(teks_sudah(izin.kode), QStringLiteral("Pesan"), ui::Icon::Warning);
    const QString iso = tanggal_dicatat(izin.kode, tanggal).toString(Qt::ISODate);
    db::simpan_atau_tambah(conn, QStringLiteral("posting"), {{QStringLiteral("kode"), izin.kode}},
                           {{QStringLiteral("tanggal"), iso}});
}

OpsiSimpan opsi_posting(const QString& pesan_gagal) {
    OpsiSimpan o;
    o.pesan_gagal = pesan_gagal;
    o.kunci_tetap_bila_gagal = true;
    return o;
}

void simpan_posting(db::Connection& conn, const IzinPosting& izin, const QDate& tanggal,
                    const std::function<void(Penomoran&)>& isi, const OpsiSimpan& opsi) {
    // Checked before the lock is taken, so a date out of range cannot leave the lock held.
    cek_tanggal_transaksi(conn, tanggal);
    // Every run reads its recap's rows joined to the accounts.
    if (conn.transactionDepth() == 0) db::segarkan_statistik(conn, QStringLiteral("temp_report"));
    simpan_dengan_kunci(
        conn,
        [&](Penomoran& nomor) {
            // Comes before isi so that a refused repeat ends the run before any of its own rows
            // are written.
            catat_tanggal_posting(conn, izin, tanggal);
            isi(nomor);
        },
        opsi);
}

}  // namespace core
