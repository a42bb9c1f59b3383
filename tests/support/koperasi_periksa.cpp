// The checks of the books any day (koperasi.h): plain queries over the
// journal, the running totals and the cards, each fault found named.
#include "support/koperasi.h"
#include "support/grup_hasil.h"

#include "db/connection.h"

namespace test {

// The queries given here select faults only, so a check that holds returns no rows and leaves
// `salah` as it was. A row of nomor J1 with sums 100 and 90 under the title "journal not balanced
// (debit, credit)" becomes "journal not balanced (debit, credit): J1 100 90"; the titles list
// their figures in the order of the selected columns, and the two must be changed together.
void daftar_salah(db::Connection& conn, QStringList& salah, const QString& judul, const QString& sql,
                  const QVariantList& ikat) {
    db::Query q = conn.query(sql, ikat);
    while (q.next()) {
        QStringList sel;
        for (int c = 0; c < q.columnCount(); ++c) sel << q.value(c).toString();
        salah << judul + QStringLiteral(": ") + sel.join(QLatin1Char(' '));
    }
}

namespace {

// Spliced into the queries below as a scalar subquery, so `penghubung` must hold one 'rl' row:
// with none, a comparison against it is NULL and selects no account.
const QString kRl = QStringLiteral("(SELECT perkiraan FROM penghubung WHERE kode = 'rl')");

}  // namespace

QStringList periksa_jurnal(db::Connection& conn) {
    QStringList salah;
    // Half a cent is the tolerance: float noise in the sums stays under it, while a real
    // difference is at least a whole cent.
    daftar_salah(conn, salah, QStringLiteral("journal not balanced (debit, credit)"),
                 QStringLiteral("SELECT nomor, SUM(debet), SUM(kredit) FROM djurnal GROUP BY nomor "
                                "HAVING ABS(SUM(debet) - SUM(kredit)) > 0.005"));
    daftar_salah(conn, salah, QStringLiteral("journal number twice"),
                 QStringLiteral("SELECT nomor, COUNT(*) FROM hjurnal GROUP BY nomor HAVING COUNT(*) > 1"));
    // DISTINCT names a journal once, however many of its lines lack the header.
    daftar_salah(conn, salah, QStringLiteral("journal lines without their header"),
                 QStringLiteral("SELECT DISTINCT nomor FROM djurnal d WHERE NOT EXISTS (SELECT 1 FROM hjurnal h "
                                "WHERE h.nomor = d.nomor)"));
    return salah;
}

// The result account is kept out of the first two queries, because its totals also carry the
// result accounts' lines; the third query checks it. An account without lines must stand at zero,
// hence the left joins with COALESCE. For the balance, `arah` turns debit minus credit into the
// group's normal sense: a HUTANG account with debits of 30 and credits of 100 gives -70, times -1
// is 70, which `saldo1` must equal. A group outside both lists gets 0 and is not compared.
QStringList periksa_total_akun(db::Connection& conn) {
    QStringList salah;
    daftar_salah(conn, salah, QStringLiteral("running totals differ from the lines (debet1, lines, kredit1, lines)"),
                 QStringLiteral("SELECT coa.perkiraan, coa.debet1, COALESCE(j.d, 0), coa.kredit1, COALESCE(j.k, 0) FROM coa "
                                "LEFT JOIN (SELECT perkiraan, SUM(debet) AS d, SUM(kredit) AS k FROM djurnal GROUP BY "
                                "perkiraan) j ON j.perkiraan = coa.perkiraan WHERE coa.tingkat = 'D' AND coa.perkiraan <> %1 "
                                "AND (ABS(coa.debet1 - COALESCE(j.d, 0)) > 0.005 OR ABS(coa.kredit1 - COALESCE(j.k, 0)) > 0.005)")
                     .arg(kRl));
    // The balance in the account's normal sense, by its group.
    daftar_salah(conn, salah, QStringLiteral("running balance differs from the lines (saldo1, lines in its normal sense)"),
                 QStringLiteral("SELECT perkiraan, saldo1, arah * s FROM (SELECT coa.perkiraan, coa.saldo1, "
                                "COALESCE(j.s, 0) AS s, CASE WHEN coa.grup IN ('AKTIVA', 'HPP', 'BIAYA', 'BIAYA LAIN', "
                                "'PAJAK') THEN 1 WHEN coa.grup IN ('HUTANG', 'MODAL', 'PENDAPATAN', 'PENDAPATAN LAIN') "
                                "THEN -1 ELSE 0 END AS arah FROM coa LEFT JOIN (SELECT perkiraan, SUM(debet) - SUM(kredit) "
                                "AS s FROM djurnal GROUP BY perkiraan) j ON j.perkiraan = coa.perkiraan WHERE coa.tingkat "
                                "= 'D' AND coa.perkiraan <> %1) x WHERE arah <> 0 AND ABS(saldo1 - arah * s) > 0.005")
                     .arg(kRl));
    // The expected figure is credit minus debit over the account's own lines and those of the
    // detail accounts in the `kGrupHasil` groups. With 500 net credit of its own and 100 net from
    // those groups, both `kredit1 - debet1` and `saldo1` must be 600. The OR sits on one join, so
    // a line that meets both conditions still counts once.
    daftar_salah(conn, salah,
                 QStringLiteral("the result account's balance differs from its lines and the profit and loss (kredit1 - "
                                "debet1, saldo1, lines and result)"),
                 QStringLiteral("SELECT perkiraan, kredit1 - debet1, saldo1, r.s FROM coa, (SELECT "
                                "COALESCE(SUM(djurnal.kredit - djurnal.debet), 0) AS s FROM djurnal JOIN coa c ON "
                                "c.perkiraan = djurnal.perkiraan AND c.tingkat = 'D' WHERE djurnal.perkiraan = %1 OR "
                                "c.grup IN %2) r WHERE perkiraan = %1 AND tingkat = 'D' AND (ABS(kredit1 - debet1 - r.s) > "
                                "0.005 OR ABS(saldo1 - r.s) > 0.005)")
                     .arg(kRl, kGrupHasil));
    return salah;
}

QStringList periksa_kartu(db::Connection& conn) {
    QStringList salah;
    // Savings grow by credit and shrink by debit, and only card lines of Status 'b' count. An
    // account without such lines has no sum to join and must have a zero balance.
    daftar_salah(conn, salah, QStringLiteral("savings balance differs from its card (balance, card)"),
                 QStringLiteral("SELECT pemasok.kode, pemasok.tabungan, h.s FROM pemasok LEFT JOIN (SELECT kode_pemasok, "
                                "SUM(kredit) - SUM(debet) AS s FROM hutang WHERE Status = 'b' GROUP BY kode_pemasok) h ON "
                                "h.kode_pemasok = pemasok.kode WHERE ABS(COALESCE(pemasok.tabungan, 0) - COALESCE(h.s, 0)) > 0.005"));
    // The signs are the reverse of the savings: a debit raises what the member owes, a credit pays
    // it down.
    daftar_salah(conn, salah, QStringLiteral("loan balance differs from its card (balance, card)"),
                 QStringLiteral("SELECT pelanggan.kode, pelanggan.pinjaman, p.s FROM pelanggan LEFT JOIN (SELECT "
                                "kode_pelanggan, SUM(debet) - SUM(kredit) AS s FROM piutang WHERE Status = 'b' GROUP BY "
                                "kode_pelanggan) p ON p.kode_pelanggan = pelanggan.kode WHERE "
                                "ABS(COALESCE(pelanggan.pinjaman, 0) - COALESCE(p.s, 0)) > 0.005"));
    // Every amount a run or a desk writes is in whole cents; the sums below
    // are taken in cents, so a fraction is caught here, row by row. A
    // hundredth of a cent is the least fraction named: a double of ten
    // billion rupiah holds its cents only to about a ten-thousandth.
    const auto pecahan = [&](const QString& tabel, const QString& kunci, const QStringList& kolom) {
        // The conditions are joined by OR, so a row with several bad columns is named once. An
        // amount of 12.345 is 1234.5 cents, half a cent from a whole number, and is caught; 10.10
        // passes even if its product with 100 is a hair off 1010.
        QStringList syarat;
        for (const QString& k : kolom) syarat << QStringLiteral("ABS(%1 * 100 - ROUND(%1 * 100)) > 0.01").arg(k);
        daftar_salah(conn, salah, QStringLiteral("%1 holds a fraction of a cent (%2, %3)").arg(tabel, kunci, kolom.join(", ")),
                     QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4").arg(kunci, kolom.join(", "), tabel, syarat.join(" OR ")));
    };
    pecahan(QStringLiteral("djurnal"), QStringLiteral("nomor"), {QStringLiteral("debet"), QStringLiteral("kredit")});
    pecahan(QStringLiteral("hutang"), QStringLiteral("kode_pemasok"), {QStringLiteral("debet"), QStringLiteral("kredit")});
    pecahan(QStringLiteral("piutang"), QStringLiteral("kode_pelanggan"), {QStringLiteral("debet"), QStringLiteral("kredit")});
    pecahan(QStringLiteral("pemasok"), QStringLiteral("kode"), {QStringLiteral("tabungan")});
    // `totalbunga` is tested too, since the ledger comparisons below subtract it from the balance
    // and sum it by itself.
    pecahan(QStringLiteral("pelanggan"), QStringLiteral("kode"), {QStringLiteral("pinjaman"), QStringLiteral("totalbunga")});
    // The subsidiary ledgers against the general ledger: the balances of the
    // accounts of each product summed, beside the product's ledger account.
    // Summed in whole cents: a float sum over a hundred thousand balances of
    // a hundred billion drifts by cents on its own.
    const auto buku = [&](const QString& judul, const QString& saldo, const QString& tabel, const QString& kolom,
                          const QString& sisi) {
        // Grouping by `link` puts products that share a ledger account into one sum: cards of
        // 1500.25 and 300.00 make 180025 cents, compared with that account's lines. Both sides are
        // integers, so they are compared exactly, and the division by 100.0 only serves the
        // message. `produk.nama` must be unique, or a card would join twice and be counted twice.
        daftar_salah(conn, salah, judul,
                     QStringLiteral("SELECT k.link, k.s / 100.0, COALESCE(j.s, 0) / 100.0 FROM (SELECT produk.link, SUM(%1) AS s "
                                    "FROM %2 JOIN produk ON produk.nama = %2.%3 GROUP BY produk.link) k LEFT JOIN (SELECT "
                                    "perkiraan, SUM(%4) AS s FROM djurnal GROUP BY perkiraan) j ON j.perkiraan = k.link WHERE "
                                    "k.s <> COALESCE(j.s, 0)")
                         .arg(sen_sql(saldo), tabel, kolom, sisi));
    };
    // Each null balance becomes zero before the conversion; in the loans' difference below, a
    // single null would otherwise blank the whole row and drop it from the sum.
    buku(QStringLiteral("savings cards differ from their ledger account (cards, ledger)"),
         QStringLiteral("COALESCE(pemasok.tabungan, 0)"), QStringLiteral("pemasok"), QStringLiteral("produk"),
         sen_sql(QStringLiteral("kredit")) + QStringLiteral(" - ") + sen_sql(QStringLiteral("debet")));
    // A loan's balance holds the interest billed and not yet paid
    // (`totalbunga`), which the interest receivable ('bg') carries; the
    // product's account carries the principal.
    buku(QStringLiteral("loan cards' principal differs from their ledger account (cards, ledger)"),
         QStringLiteral("COALESCE(pelanggan.pinjaman, 0) - COALESCE(pelanggan.totalbunga, 0)"), QStringLiteral("pelanggan"),
         QStringLiteral("perkiraan"), sen_sql(QStringLiteral("debet")) + QStringLiteral(" - ") + sen_sql(QStringLiteral("kredit")));
    // One account carries the interest of every loan, so this total is taken over all of
    // `pelanggan` rather than by product. A loan balance of 1,050,000 with 50,000 in `totalbunga`
    // puts 1,000,000 in the comparison above and 50,000 in this one.
    daftar_salah(conn, salah, QStringLiteral("interest billed on the loan cards differs from the interest receivable (cards, ledger)"),
                 QStringLiteral("SELECT perkiraan, k / 100.0, j / 100.0 FROM (SELECT p.perkiraan, (SELECT COALESCE(SUM(%1), 0) "
                                "FROM pelanggan) AS k, (SELECT COALESCE(SUM(%2 - %3), 0) FROM djurnal WHERE djurnal.perkiraan "
                                "= p.perkiraan) AS j FROM penghubung p WHERE p.kode = 'bg') x WHERE k <> j")
                     .arg(sen_sql(QStringLiteral("totalbunga")), sen_sql(QStringLiteral("debet")),
                          sen_sql(QStringLiteral("kredit"))));
    return salah;
}

// Callers put this inside SUM, so each row is rounded first and the integers add up the same in
// any order. ROUND comes before the cast because a product such as 1234.56 * 100 may land just
// beside 123456. The inner parentheses keep an expression like a - b whole under the
// multiplication.
QString sen_sql(const QString& x) { return QStringLiteral("CAST(ROUND((%1) * 100) AS BIGINT)").arg(x); }

QStringList periksa_buku(db::Connection& conn) {
    // A fault in one check does not stop the others; the list holds the faults of all three,
    // journals first and cards last.
    return periksa_jurnal(conn) + periksa_total_akun(conn) + periksa_kartu(conn);
}

}  // namespace test
