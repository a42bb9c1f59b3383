// The year's checks of the books beneath the statements: the running balances
// the lines carry, the numbers, the runs' recaps against their journals, the
// tax, the surplus pool, the lists against their ledger accounts and the
// interest shares; each a plain query or the program's own list.
#include "support/tahun.h"
#include "support/grup_hasil.h"
#include "support/tahun_dalam.h"

#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "loans/daftar_pinjaman.h"
#include "reports/saldo.h"
#include "savings/daftar_penabung.h"

#include <QHash>
#include <climits>
#include <cmath>
#include <functional>

namespace test {

namespace {

const QString kSembilanGrup = QStringLiteral(
    "('AKTIVA', 'HUTANG', 'MODAL', 'PENDAPATAN', 'HPP', 'BIAYA', 'PENDAPATAN LAIN', 'BIAYA LAIN', 'PAJAK')");

QString s(const char* kolom) { return sen_sql(QLatin1String(kolom)); }

}  // namespace

namespace {

// Lines of one account (or card) after another, each with its running sum:
// `sql` gives the key, the line's name, the amount in cents (its sign the
// running balance's) and the stored balance, ordered by key and then in the
// order the sum runs.
struct BarisBerjalan {
    QString kunci, nama;
    qint64 id = 0;  // the journal line's, when the name is its id
    qint64 jumlah = 0, disimpan = 0;
    bool kosong = false;  // no balance stored
};
void jalan_baris(db::Connection& conn, const QString& sql, const QVariantList& ikat,
                 const std::function<void(const BarisBerjalan&, qint64)>& tiap) {
    db::Query q = conn.query(sql, ikat);
    QString kunci;
    qint64 sum = 0;
    BarisBerjalan b;
    while (q.next()) {
        b.kunci = q.text(0);
        if (b.kunci != kunci) {
            kunci = b.kunci;
            sum = 0;
        }
        b.nama = q.text(1);
        b.id = q.value(1).toLongLong();
        b.jumlah = q.value(2).toLongLong();
        b.kosong = q.value(3).isNull();
        b.disimpan = core::sen(q.number(3));
        sum += b.jumlah;
        tiap(b, sum);
    }
}

}  // namespace

QStringList periksa_saldo_baris(db::Connection& conn) {
    using namespace tahun_dalam;
    QStringList salah;
    const QString rl = conn.scalar(QStringLiteral("SELECT perkiraan FROM penghubung WHERE kode = 'rl'")).toString();
    // A posting writes the account's balance after the line, debit less
    // credit, from the totals it moves: the sum of the account's lines in the
    // order written; the result account moves with its own lines and with
    // every line of the profit and loss. The per-transaction recompute
    // rewrites it from the account's own lines by date and then order
    // written, in the normal sense of the account's number. A line must carry
    // one of the two: those that miss the first are held against the second.
    QHash<qint64, std::pair<qint64, qint64>> tidak;  // line id -> what it carries and the sum as written
    const QString dari = QStringLiteral("FROM djurnal d JOIN coa c ON c.perkiraan = d.perkiraan AND c.tingkat = 'D' WHERE ");
    const QString kolom = QStringLiteral(", d.id, %1 - %2, d.saldo ").arg(s("d.debet"), s("d.kredit"));
    const auto tulis = [&](const BarisBerjalan& b, qint64 sum) {
        if (b.kosong || b.disimpan != sum) tidak.insert(b.id, {b.kosong ? LLONG_MIN : b.disimpan, sum});
    };
    jalan_baris(conn,
                QStringLiteral("SELECT d.perkiraan%1%2c.grup IN %3 AND d.perkiraan <> ? ORDER BY d.perkiraan, d.id")
                    .arg(kolom, dari, kSembilanGrup),
                {rl}, tulis);
    // The result account and the profit and loss as one running sum, the
    // result account's lines alone checked (when it has any).
    if (conn.query(QStringLiteral("SELECT 1 FROM djurnal WHERE perkiraan = ?"), {rl}).next()) {
        db::Query q = conn.query(QStringLiteral("SELECT d.perkiraan%1%2d.perkiraan = ? OR c.grup IN %3 ORDER BY d.id")
                                     .arg(kolom, dari, kGrupHasil),
                                 {rl});
        qint64 sum = 0;
        while (q.next()) {
            sum += q.value(2).toLongLong();
            if (q.text(0) != rl) continue;
            BarisBerjalan b;
            b.id = q.value(1).toLongLong();
            b.kosong = q.value(3).isNull();
            b.disimpan = core::sen(q.number(3));
            tulis(b, sum);
        }
    }
    if (!tidak.isEmpty()) {
        jalan_baris(conn,
                    QStringLiteral("SELECT d.perkiraan%1%2c.grup IN %3 ORDER BY d.perkiraan, d.tanggal, d.id").arg(kolom, dari, kSembilanGrup),
                    {}, [&](const BarisBerjalan& b, qint64 sum) {
                        const auto i = tidak.constFind(b.id);
                        if (i == tidak.constEnd()) return;
                        const qint64 arah = reports::debet_normal(b.kunci) ? 1 : -1;
                        if (!b.kosong && b.disimpan == arah * sum) return;
                        salah << QStringLiteral("journal line's balance is no running sum of its account (account, line id, "
                                                "saldo, sum as written, sum by date): %1 %2 %3 %4 %5")
                                     .arg(b.kunci, b.nama, b.kosong ? QStringLiteral("null") : sen(b.disimpan), sen(i->second),
                                          sen(arah * sum));
                    });
    }
    // A card line carries the account's balance after it: the valid lines
    // summed in the order written.
    for (const auto& [tabel, kunci, masuk, keluar, apa] :
         {std::tuple{"hutang", "kode_pemasok", "kredit", "debet", "savings"}, std::tuple{"piutang", "kode_pelanggan", "debet", "kredit", "loan"}})
        jalan_baris(conn,
                    QStringLiteral("SELECT %1, nomor, %2 - %3, sisa FROM %4 WHERE Status = 'b' ORDER BY %1, id")
                        .arg(QLatin1String(kunci), s(masuk), s(keluar), QLatin1String(tabel)),
                    {}, [&, apa = apa](const BarisBerjalan& b, qint64 sum) {
                        if (!b.kosong && b.disimpan == sum) return;
                        salah << QStringLiteral("%1 card line's balance is no running sum (account, number, sisa, sum): %2 %3 %4 %5")
                                     .arg(QLatin1String(apa), b.kunci, b.nama, b.kosong ? QStringLiteral("null") : sen(b.disimpan), sen(sum));
                    });
    return salah;
}

QStringList periksa_nomor(db::Connection& conn) {
    QStringList salah;
    daftar_salah(conn, salah, QStringLiteral("journal header's total differs from its lines' debits (journal, total, lines)"),
                 QStringLiteral("SELECT h.nomor, h.jumlah, COALESCE(j.d, 0) / 100.0 FROM hjurnal h LEFT JOIN (SELECT nomor, "
                                "SUM(%1) AS d FROM djurnal GROUP BY nomor) j ON j.nomor = h.nomor WHERE %2 <> COALESCE(j.d, 0)")
                     .arg(s("debet"), s("h.jumlah")));
    for (const auto& [tabel, kode, apa] : {std::tuple{"hutang", "kode_pemasok", "savings"}, std::tuple{"piutang", "kode_pelanggan", "loan"}}) {
        daftar_salah(conn, salah, QStringLiteral("%1 card line without its journal (account, number, journal)").arg(QLatin1String(apa)),
                     QStringLiteral("SELECT %1, nomor, nomor_jurnal FROM %2 k WHERE NOT EXISTS (SELECT 1 FROM hjurnal h WHERE "
                                    "h.nomor = k.nomor_jurnal)")
                         .arg(QLatin1String(kode), QLatin1String(tabel)));
        daftar_salah(conn, salah, QStringLiteral("%1 card number twice (number, lines)").arg(QLatin1String(apa)),
                     QStringLiteral("SELECT nomor, COUNT(*) FROM %1 GROUP BY nomor HAVING COUNT(*) > 1").arg(QLatin1String(tabel)));
    }
    return salah;
}

QStringList periksa_rekap(db::Connection& conn, const std::vector<LangkahTutup>& tutup) {
    using namespace tahun_dalam;
    QStringList salah;
    // What a journal put on an account, on the side of its number: the
    // interest receivable and an expense debited, the tax payable credited.
    const auto baris = [&](const QString& nomor, const QString& akun) {
        return conn
            .scalar(QStringLiteral("SELECT COALESCE(SUM(%1 - %2), 0) FROM djurnal WHERE nomor = ? AND perkiraan = ?")
                        .arg(s("debet"), s("kredit")),
                    {nomor, akun})
            .toLongLong();
    };
    for (const LangkahTutup& l : tutup) {
        if (l.rekap < 0) continue;
        const qint64 arah = reports::debet_normal(l.akun) ? 1 : -1;
        const qint64 bunga = l.nomor_jurnal.isEmpty() ? 0 : arah * baris(l.nomor_jurnal, l.akun);
        if (bunga != l.rekap)
            salah << QStringLiteral("%1: the recap showed interest %2, the journal %3 posted %4 on %5")
                         .arg(l.nama, sen(l.rekap), l.nomor_jurnal, sen(bunga), l.akun);
        if (l.rekap_pajak < 0) continue;
        const qint64 pajak = l.nomor_jurnal.isEmpty() ? 0 : -baris(l.nomor_jurnal, l.akun_pajak);
        if (pajak != l.rekap_pajak)
            salah << QStringLiteral("%1: the recap showed tax %2, the journal %3 posted %4 on %5")
                         .arg(l.nama, sen(l.rekap_pajak), l.nomor_jurnal, sen(pajak), l.akun_pajak);
    }
    return salah;
}

QStringList periksa_pajak(db::Connection& conn) {
    using namespace tahun_dalam;
    // The tax lines the interest runs write on the cards, by the tax's name,
    // summed per tax payable account (the two taxes may share one).
    QHash<QString, qint64> kartu;
    for (const char* akhiran : {"", "2"}) {
        const QString nama = core::nilai2(conn, QStringLiteral("namapajak") + QLatin1String(akhiran));
        const QString akun = core::nilai2(conn, QStringLiteral("noperpajak") + QLatin1String(akhiran));
        if (akun.isEmpty()) continue;
        kartu[akun] += conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1 - %2), 0) FROM hutang WHERE Status = 'b' AND "
                                                  "keterangan = ?")
                                       .arg(s("debet"), s("kredit")),
                                   {nama + QStringLiteral(" (AUTO)")})
                           .toLongLong();
    }
    // What the cash desk remitted to the tax office left the account: the
    // cards hold what its other journals put there.
    QStringList salah;
    for (auto i = kartu.cbegin(); i != kartu.cend(); ++i) {
        const qint64 buku = conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1 - %2), 0) FROM djurnal WHERE perkiraan = ? AND "
                                                       "NOT EXISTS (SELECT 1 FROM hjurnal WHERE hjurnal.nomor = djurnal.nomor "
                                                       "AND hjurnal.kode = 'kas')")
                                            .arg(s("kredit"), s("debet")),
                                        {i.key()})
                                .toLongLong();
        if (buku != i.value())
            salah << QStringLiteral("tax withheld on the cards %1, the tax payable account %2 took %3 outside the cash desk")
                         .arg(sen(i.value()), i.key(), sen(buku));
    }
    return salah;
}

QStringList periksa_dana_shu(db::Connection& conn) {
    using namespace tahun_dalam;
    const qint64 disisihkan =
        conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM djurnal WHERE perkiraan = ?").arg(s("kredit")), {kShuDibagi})
            .toLongLong();
    const qint64 disetor = conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1 - %2), 0) FROM hutang WHERE Status = 'b' AND "
                                                      "keterangan = 'STR-SHU (AUTO)'")
                                           .arg(s("kredit"), s("debet")))
                               .toLongLong();
    const qint64 dana = conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1 - %2), 0) FROM djurnal WHERE perkiraan = ?")
                                        .arg(s("kredit"), s("debet")),
                                    {kShuDibagi})
                            .toLongLong();
    if (dana == disisihkan - disetor) return {};
    return {QStringLiteral("the surplus pool %1 holds %2: set aside %3, deposited into savings %4")
                .arg(kShuDibagi, sen(dana), sen(disisihkan), sen(disetor))};
}

namespace {

// The balance of ledger accounts on their normal side (debit for `debet`).
qint64 saldo_akun(db::Connection& conn, const QStringList& akun, bool debet) {
    qint64 t = 0;
    for (const QString& a : akun)
        t += conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1 - %2), 0) FROM djurnal WHERE perkiraan = ?")
                             .arg(s(debet ? "debet" : "kredit"), s(debet ? "kredit" : "debet")),
                         {a})
                 .toLongLong();
    return t;
}

}  // namespace

QStringList periksa_daftar(db::Connection& conn) {
    using namespace tahun_dalam;
    QStringList salah;
    // The borrower list of active loans: its principal against the loan
    // products' accounts, its billed interest against the interest receivable.
    QStringList akun_pinjaman;
    for (db::Query q = conn.query(QStringLiteral("SELECT DISTINCT link FROM produk WHERE jenis IN ('FLAT', 'ANUITAS', "
                                                 "'EFEKTIF', 'RC') ORDER BY link"));
         q.next();)
        akun_pinjaman << q.text(0);
    const loans::RingkasanPinjaman p = loans::ringkasan_pinjaman(conn, loans::saringan_aktif());
    // The collective deactivation closes a loan once less than a rupiah is
    // left of it, and a flat loan's instalments, each rounded to the cent,
    // leave a few cents of its principal. Those cents stay in the accounts
    // beside the active list; a closed loan that owes a rupiah is a fault.
    qint64 sisa_pokok = 0, sisa_bunga = 0;
    for (db::Query q = conn.query(QStringLiteral("SELECT kode, pinjaman, totalbunga FROM pelanggan WHERE status2 <> 'a' AND "
                                                 "(ROUND(pinjaman * 100) <> 0 OR ROUND(totalbunga * 100) <> 0)"));
         q.next();) {
        const double pinjaman = q.value(1).toDouble(), tagihan = q.value(2).toDouble();
        if (std::abs(pinjaman) >= 1 || std::abs(tagihan) >= 1)
            salah << QStringLiteral("the closed loan %1 still owes %2, billed interest %3")
                         .arg(q.text(0), rp(pinjaman), rp(tagihan));
        sisa_pokok += core::sen(pinjaman - tagihan);
        sisa_bunga += core::sen(tagihan);
    }
    const qint64 pokok = saldo_akun(conn, akun_pinjaman, true);
    if (core::sen(p.pokok) + sisa_pokok != pokok)
        salah << QStringLiteral("the list of active loans sums to principal %1 and the closed loans keep %2, their "
                                "accounts (%3) hold %4")
                     .arg(rp(p.pokok), sen(sisa_pokok), akun_pinjaman.join(QStringLiteral(", ")), sen(pokok));
    const QString bg = conn.scalar(QStringLiteral("SELECT perkiraan FROM penghubung WHERE kode = 'bg'")).toString();
    const qint64 bunga = saldo_akun(conn, {bg}, true);
    if (core::sen(p.bunga) + sisa_bunga != bunga)
        salah << QStringLiteral("the list of active loans sums to billed interest %1 and the closed loans keep %2, the "
                                "interest receivable %3 holds %4")
                     .arg(rp(p.bunga), sen(sisa_bunga), bg, sen(bunga));
    // The savings list of each product against the product's account.
    for (db::Query q = conn.query(QStringLiteral("SELECT nama, link FROM produk WHERE jenis IN ('Tabungan', 'Wajib', "
                                                 "'Deposito') ORDER BY nama"));
         q.next();) {
        const savings::RingkasanDaftar d =
            savings::ringkasan_penabung(conn, savings::Saringan(savings::Pencarian{savings::KolomCari::produk, q.text(0)}));
        const qint64 buku = saldo_akun(conn, {q.text(1)}, false);
        if (core::sen(d.total) != buku)
            salah << QStringLiteral("the savings list of %1 sums to %2, its account %3 holds %4")
                         .arg(q.text(0), rp(d.total), q.text(1), sen(buku));
    }
    return salah;
}

QStringList periksa_bagian_split(db::Connection& conn) {
    using namespace tahun_dalam;
    // Each share beside the loan lines of the same journal whose loan passes
    // its interest into that account, the product's percentage with it; two
    // loans may share an account, so the share must be one of their shares.
    struct Bagian {
        QString rekening, nomor;
        qint64 bagian = 0;
        QStringList bunga;       // the interests it may be a share of
        QList<qint64> harus;     // their shares
    };
    std::vector<Bagian> semua;
    QHash<qint64, size_t> menurut_id;
    db::Query q = conn.query(QStringLiteral(
        "SELECT h.id, h.kode_pemasok, h.nomor, %1 - %2, %3, pr.bunga FROM hutang h JOIN pelanggan l ON l.kodes = "
        "h.kode_pemasok JOIN piutang p ON p.kode_pelanggan = l.kode AND p.nomor_jurnal = h.nomor_jurnal JOIN produk pr ON "
        "pr.nama = l.perkiraan WHERE h.ket = 'SPLIT' AND h.Status = 'b' ORDER BY h.id")
                                 .arg(s("h.kredit"), s("h.debet"), s("p.bunga")));
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        auto i = menurut_id.constFind(id);
        if (i == menurut_id.constEnd()) {
            i = menurut_id.insert(id, semua.size());
            semua.push_back({q.text(1), q.text(2), q.value(3).toLongLong(), {}, {}});
        }
        Bagian& b = semua[*i];
        // The percentage in hundredths of a percent, the share in cents: a
        // half cent, exactly, goes up (away from zero).
        const qint64 bunga = q.value(4).toLongLong(), persen = std::llround(q.value(5).toDouble() * 100);
        const qint64 kali = bunga * persen;
        b.harus << (kali >= 0 ? kali + 5000 : kali - 5000) / 10000;
        b.bunga << QStringLiteral("%1 % of %2").arg(rp(double(persen) / 100), sen(bunga));
    }
    QStringList salah;
    for (const Bagian& b : semua) {
        bool ada = false;
        for (const qint64 h : b.harus) ada = ada || std::llabs(h) == std::llabs(b.bagian);
        if (ada) continue;
        QStringList harus;
        for (const qint64 h : b.harus) harus << sen(h);
        salah << QStringLiteral("interest share into %1 (%2): %3, where %4 is %5")
                     .arg(b.rekening, b.nomor, sen(b.bagian), b.bunga.join(QStringLiteral(" or ")), harus.join(QStringLiteral(" or ")));
    }
    return salah;
}

}  // namespace test
