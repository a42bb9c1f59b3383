// The year's book carried over from the old program: a journal whose header
// and lines hold their date with a time of day, the book opened (and so
// upgraded) by this version, the journal corrected at the manual journal's
// edit and read on the ledger card; and the check that every journal line
// lies on its header's day and every stored date is a bare day.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "core/clock.h"
#include "core/error.h"
#include "db/connection.h"
#include "db/schema.h"
#include "db/tanggal_tersimpan.h"
#include "ledger/jurnal.h"
#include "ledger/jurnal_manual.h"
#include "reports/bbantu.h"

#include <algorithm>

namespace test {

// Cash banked on the month's last day, 100,000, as the old program stored
// it; the last lines of both accounts so far, so that the edit moves no
// other line's stored balance. Corrected to 90,000: cash's and the bank's
// running totals move by 10,000, and the bank's card of the month shows the
// journal at 90,000.
void Tahun::jurnal_bawaan(const QDate& akhir) {
    using namespace tahun_dalam;
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    const QDate hari = akhir;
    const QString nomor = QStringLiteral("GL-LAMA-") + akhir.toString(QStringLiteral("MMyy"));
    {
        db::Transaction tx(conn);
        ledger::catat_jurnal(conn, {nomor, hari, QStringLiteral("-"), QStringLiteral("Setor kas ke bank"), 100000, {}, QStringLiteral("e")},
                             {{kBank, QStringLiteral("Bank"), 100000, 0}, {kKas, QStringLiteral("Kas"), 0, 100000}});
        const QString lama = hari.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
        conn.execute(QStringLiteral("UPDATE hjurnal SET tanggal = ? WHERE nomor = ?"), {lama, nomor});
        conn.execute(QStringLiteral("UPDATE djurnal SET tanggal = ? WHERE nomor = ?"), {lama, nomor});
        tx.commit();
    }
    // The book opened by this version: it was written before its dates took one form.
    conn.engine().setUserVersion(db::kVersiTanggalHari - 1);
    db::Schema::global().apply(conn);

    core::set_jam(QDateTime(akhir, QTime(9, 30)));
    auto j = ledger::baca_jurnal(conn, nomor, hari.toString(Qt::ISODate));
    if (!j || j->baris.size() != 2) {
        m.salah << QStringLiteral("%1: the carried-over journal %2 not found with its two lines on its day")
                       .arg(akhir.toString(Qt::ISODate), nomor);
        return;
    }
    j->baris[0].debet = 90000;
    j->baris[1].kredit = 90000;
    try {
        ledger::update_jurnal(conn, *j);
    } catch (const core::UserError& e) {
        m.salah << QStringLiteral("%1: the carried-over journal's edit: %2").arg(akhir.toString(Qt::ISODate), e.text());
        return;
    }
    const reports::KartuBukuBantu k = reports::isi_data(conn, kBank, QDate(akhir.year(), akhir.month(), 1), akhir);
    const bool di_kartu = std::any_of(k.baris.begin(), k.baris.end(), [&](const QVariantList& b) {
        return b[0].toString() == nomor && b[4].toDouble() == 90000;
    });
    if (!di_kartu)
        m.salah << QStringLiteral("%1: the bank's card does not show the corrected journal %2 at 90,000")
                       .arg(akhir.toString(Qt::ISODate), nomor);
}

QStringList periksa_tanggal_jurnal(db::Connection& conn) {
    using namespace tahun_dalam;
    QStringList salah;
    // A journal is its number on its day: every reader matches its lines so.
    daftar_salah(conn, salah, QStringLiteral("journal line off its header's day (journal, day)"),
                 QStringLiteral("SELECT d.nomor, d.tanggal FROM djurnal d WHERE NOT EXISTS (SELECT 1 FROM hjurnal h WHERE "
                                "h.nomor = d.nomor AND h.tanggal = d.tanggal)"));
    for (const char* tabel : {"hjurnal", "djurnal", "hkasbank", "hbank", "dkasbank", "hutang", "piutang"})
        daftar_salah(conn, salah, QStringLiteral("%1 date stored with more than its day (number, date)").arg(QLatin1String(tabel)),
                     QStringLiteral("SELECT nomor, tanggal FROM %1 WHERE LENGTH(tanggal) <> 10").arg(QLatin1String(tabel)));
    return salah;
}

}  // namespace test
