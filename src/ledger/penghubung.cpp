/*
 * Reads, saves and checks the rows that tie each role to an account. Every tab save follows one
 * path: wajib() refuses empty fields, then simpan() opens a transaction in which tulis() writes
 * the roles one after another, and the commit comes last. An exception anywhere in between skips
 * the commit, so a tab is stored whole or not at all. The set-up check and the filling of journal
 * dates stand on their own.
 */
#include "ledger/penghubung.h"

#include "core/error.h"
#include "core/format.h"
#include "db/connection.h"
#include "ledger/coa.h"

namespace ledger {

// If a role has several rows, the one with the lowest id answers. tulis() updates all rows of the
// code, so duplicates get the same account on the next save.
std::optional<AkunPenghubung> baca_penghubung(db::Connection& conn, const QString& kode) {
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi FROM penghubung WHERE kode = ? ORDER BY id LIMIT 1"),
                        {kode});
    if (!q.next()) return std::nullopt;
    return AkunPenghubung{q.text(QStringLiteral("perkiraan")), q.text(QStringLiteral("deskripsi"))};
}

namespace {

// Only truly empty text is refused; blanks pass. It runs before the transaction is opened, so a
// refusal touches no data.
void wajib(std::initializer_list<QString> fields) {
    for (const auto& f : fields)
        if (f.isEmpty()) throw core::UserError(kBelumDiisi);
}

// Writes one role's row; a missing row fails the save unless `tambah`.
void tulis(db::Connection& conn, const IsiPenghubung& r, bool tambah = false) {
    const int n = conn.execute(QStringLiteral("UPDATE penghubung SET perkiraan = ?, deskripsi = ? WHERE kode = ?"),
                               {r.perkiraan, r.deskripsi, r.kode});
    // Zero updated rows is taken to mean that the role has no row yet.
    if (n > 0) return;
    if (!tambah) throw core::UserError(kGagalSimpan);
    conn.execute(QStringLiteral("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES (?, ?, ?)"),
                 {r.kode, r.perkiraan, r.deskripsi});
}

// Runs a save in one transaction and turns any database failure into the
// form's failure message.
template <class F>
void simpan(db::Connection& conn, F&& f) {
    try {
        db::Transaction tx(conn);
        // `f` may throw core::UserError itself to give up the save; the commit below is then not
        // reached.
        f();
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error&) {
        throw core::UserError(kGagalSimpan);
    }
}

}  // namespace

void simpan_tab_kas(db::Connection& conn, const IsiPenghubung& kas) {
    wajib({kas.perkiraan, kas.deskripsi});
    simpan(conn, [&] { tulis(conn, kas); });
}

void simpan_tab_simpanan(db::Connection& conn, const QString& sw, const IsiPenghubung& bkb, const IsiPenghubung& umb,
                         const IsiPenghubung& ag, const IsiPenghubung& sp) {
    wajib({bkb.perkiraan, bkb.deskripsi, umb.perkiraan, umb.deskripsi, sw, ag.perkiraan, ag.deskripsi, sp.perkiraan,
           sp.deskripsi});
    // Parsed before the transaction. An empty amount is caught above as missing data, while text
    // that is no number counts as a failed save.
    const auto nilai = core::baca_angka(sw);
    if (!nilai) throw core::UserError(kGagalSimpan);
    simpan(conn, [&] {
        // The settings table belongs to the application core; until a database
        // has it there is nothing to write.
        if (conn.engine().tableExists(QStringLiteral("tambahan2")) &&
            conn.execute(QStringLiteral("UPDATE tambahan2 SET Nilai = ? WHERE kode = 'sw'"), {*nilai}) == 0)
            throw core::UserError(kGagalSimpan);
        tulis(conn, bkb);
        tulis(conn, umb);
        tulis(conn, ag);
        // Only this role may be inserted; the three above must already have a row, or the whole
        // tab fails.
        tulis(conn, sp, true);
    });
}

void simpan_tab_pinjaman(db::Connection& conn, const IsiPenghubung& bkj, const IsiPenghubung& umj,
                         const IsiPenghubung& bg) {
    wajib({bkj.perkiraan, bkj.deskripsi, umj.perkiraan, umj.deskripsi, bg.perkiraan, bg.deskripsi});
    simpan(conn, [&] {
        tulis(conn, bkj);
        tulis(conn, umj);
        tulis(conn, bg);
    });
}

void simpan_tab_rl(db::Connection& conn, const IsiPenghubung& rl) {
    wajib({rl.perkiraan, rl.deskripsi});
    simpan(conn, [&] {
        tulis(conn, rl);
        // Every MODAL detail account is reset before one is marked; in the reverse order the reset
        // would wipe the new mark. Moving the mark from account A to B sets both to '1' here, then
        // B alone to 'd'.
        conn.execute(QStringLiteral("UPDATE coa SET kode2 = '1' WHERE grup = 'MODAL' AND tingkat = 'D'"));
        // No row hit means the chosen account is not a MODAL detail account. The throw then also
        // drops the role row and the reset made above.
        if (conn.execute(QStringLiteral("UPDATE coa SET kode2 = 'd' WHERE perkiraan = ? AND grup = 'MODAL' "
                                        "AND tingkat = 'D'"),
                         {rl.perkiraan}) == 0)
            throw core::UserError(kGagalSimpan);
    });
}

std::optional<double> baca_sw(db::Connection& conn) {
    // A missing table and a missing row both give nothing, so a caller can tell "not set" from a
    // stored 0.
    if (!conn.engine().tableExists(QStringLiteral("tambahan2"))) return std::nullopt;
    const QVariant v = conn.scalar(QStringLiteral("SELECT Nilai FROM tambahan2 WHERE kode = 'sw' ORDER BY id LIMIT 1"));
    if (!v.isValid()) return std::nullopt;
    return v.toDouble();
}

QStringList cek_setup_penghubung(db::Connection& conn) {
    static const std::pair<const char*, const char*> pesan[] = {
        {"bkb", "Ada masalah pada setup SIMPANAN !"},    {"umb", "Ada masalah pada setup SIMPANAN BERJANGKA!"},
        {"bkj", "Ada masalah pada setup PINJAMAN FLAT !"}, {"umj", "Ada masalah pada setup PINJAMAN RC !"},
        {"bg", "Ada masalah pada setup BUNGA PINJAMAN !"}, {"kas", "Ada masalah pada setup KAS !"},
        {"rl", "Ada masalah pada setup RUGI LABA !"},
    };
    QStringList out;
    // The left join keeps roles whose account is not in the chart; for them `ada` is NULL, and
    // that is what the loop looks for.
    auto q = conn.query(QStringLiteral("SELECT p.kode, p.perkiraan, c.id AS ada FROM penghubung p "
                                       "LEFT JOIN coa c ON c.perkiraan = p.perkiraan ORDER BY p.id, c.id"));
    QString last;
    while (q.next()) {
        const QString kode = q.text(QStringLiteral("kode"));
        // Leaves at once, but messages already gathered for earlier rows are kept in the result.
        if (q.value(QStringLiteral("perkiraan")).isNull()) {
            out << QStringLiteral("Masih ada yang kosong !");
            return out;
        }
        if (!q.value(QStringLiteral("ada")).isNull()) continue;
        for (const auto& [k, p] : pesan)
            if (kode.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) out << QString::fromLatin1(p);
    }
    out << QStringLiteral("Tidak ada masalah pada setup perkiraan penghubung !");
    return out;
}

void isi_tanggal_djurnal(db::Connection& conn) {
    if (!conn.engine().tableExists(QStringLiteral("djurnal")) || !conn.engine().tableExists(QStringLiteral("hjurnal")))
        return;
    db::Transaction tx(conn);
    // Takes the header with the lowest id when a number occurs twice. EXISTS leaves lines without
    // a header alone, and the NULL test protects dates already set, so a repeated run changes only
    // lines still lacking one.
    conn.execute(QStringLiteral("UPDATE djurnal SET tanggal = (SELECT h.tanggal FROM hjurnal h "
                                "WHERE h.nomor = djurnal.nomor ORDER BY h.id LIMIT 1) "
                                "WHERE tanggal IS NULL AND EXISTS (SELECT 1 FROM hjurnal h WHERE h.nomor = djurnal.nomor)"));
    tx.commit();
}


}  // namespace ledger
