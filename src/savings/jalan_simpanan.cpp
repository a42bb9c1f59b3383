/*
 * Plugs savings batch runs into the ledger's run frame: it reads the frozen set's products, finds
 * the ledger account each one posts on, and turns per-product totals into journal lines. The
 * product table is read twice, first before the lock to collect the accounts to check, then again
 * when the savings run is built under the lock. Totals and accounts both go through one name key,
 * so spelling differences in case or outer blanks meet in one entry.
 */
#include "savings/jalan_simpanan.h"

#include "core/session.h"
#include "db/connection.h"

#include <QSet>

namespace savings {

// The scratch rows' text is joined to the account by the key's own type, so
// the server can use the key's index (the embedded engine reads the type name
// as text and compares by the key's collation).
QString sql_set_beku() {
    // The inner join drops scratch rows whose T1 matches no account. The text ends inside the
    // WHERE clause, so a caller can append further conditions or an ORDER BY.
    return QStringLiteral("FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) "
                          "WHERE temp_report.user_id = ? AND temp_report.c1 = 1 AND temp_report.T15 = ?");
}

QStringList produk_set_beku(db::Connection& conn, const QString& kode) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT pemasok.produk ") + sql_set_beku(),
                             {core::sesi().user_id, kode});
    while (q.next()) out << q.value(0).toString();
    return out;
}

ProdukSimpanan ProdukSimpanan::baca(db::Connection& conn) {
    ProdukSimpanan out;
    // The LEFT JOIN keeps a product whose link is not in the chart; its deskripsi is then empty.
    db::Query q = conn.query(QStringLiteral("SELECT produk.nama, produk.jenis, produk.bunga, produk.saldo, produk.link, "
                                            "coa.deskripsi FROM produk LEFT JOIN coa ON coa.perkiraan = produk.link "
                                            "ORDER BY produk.id"));
    while (q.next()) {
        const QString nama = kunci(q.value(0).toString());
        // Rows come in id order, so the lowest id wins: with "Tab A" as id 3 and " tab a" as id 7,
        // both keyed "TAB A", only id 3 is kept.
        if (out.produk_.contains(nama)) continue;
        out.produk_.insert(nama, {q.value(1).toString().trimmed(), q.value(2).toDouble(), q.value(3).toDouble(),
                                  q.value(4).toString().trimmed(), q.value(5).toString()});
    }
    return out;
}

// The pointer leads into this table's own hash, so it must not outlive the table; an unknown name
// gives nullptr.
const ProdukRun* ProdukSimpanan::cari(const QString& nama) const {
    const auto it = produk_.constFind(kunci(nama));
    return it == produk_.constEnd() ? nullptr : &*it;
}

QString ProdukSimpanan::suku_minus(const QStringList& nama) const {
    QStringList baris, sudah;
    for (const QString& n : nama) {
        const ProdukRun* p = cari(n);
        // Unknown products are passed over without a message, and a rate of exactly zero is
        // accepted.
        if (!p || p->bunga >= 0 || sudah.contains(kunci(n))) continue;
        sudah << kunci(n);
        baris << QStringLiteral("Produk Simpanan : ") + n.trimmed() + QStringLiteral(", suku jasa tidak boleh minus !");
    }
    return baris.join(QLatin1Char('\n'));
}

TotalProduk::TotalProduk(db::Connection& conn, const ProdukSimpanan& produk, KelompokRun kelompok)
    : conn_(conn), produk_(produk), kelompok_(kelompok) {}

ledger::AkunPenghubung TotalProduk::akun(const QString& nama) {
    const bool wajib = kelompok_ == KelompokRun::Wajib;
    const ProdukRun* p = produk_.cari(nama);
    // In a Sukarela run a "Deposito" product fails this test and falls through to 'bkb'. A
    // matching product's link is returned even when empty, so akun_untuk checks for that.
    if (p && p->jenis.compare(wajib ? QLatin1String("Wajib") : QLatin1String("Tabungan"), Qt::CaseInsensitive) == 0)
        return {p->link, p->deskripsi};
    // Read on first need and then kept, so a run whose products all have their own accounts never
    // requires the linking account.
    if (!penghubung_) {
        const QString kode = wajib ? QStringLiteral("ag") : QStringLiteral("bkb");
        const auto a = ledger::baca_penghubung(conn_, kode);
        if (!a || a->perkiraan.trimmed().isEmpty())
            throw ledger::JurnalDitolak(ledger::kDataTidakDitemukan + QStringLiteral(" : ") + kode);
        penghubung_ = a;
    }
    return *penghubung_;
}

void TotalProduk::akun_untuk(ledger::AkunRun& a, const QStringList& produk) {
    QSet<QString> dilihat;
    for (const QString& p : produk) {
        QString nomor;
        try {
            nomor = akun(p).perkiraan.trimmed();
        } catch (const ledger::JurnalDitolak& e) {
            // Recorded instead of rethrown, so the remaining products are still examined and all
            // offenders can be reported together.
            a.tolak(e.text());
            continue;
        }
        // An empty number would be refused with nothing after the colon.
        if (nomor.isEmpty())
            a.tolak(ledger::kDataTidakDitemukan + QStringLiteral(" : perkiraan produk ") + p.trimmed());
        else if (!dilihat.contains(nomor)) {
            // Repeats are judged by account number, not product: three products posting on 'bkb'
            // add its account once.
            dilihat.insert(nomor);
            a << nomor;
        }
    }
}

void TotalProduk::tambah_baris(std::vector<ledger::BarisJurnal>& baris, ledger::Sisi sisi) {
    total_.tambah_baris(baris, sisi, [this](const QString& kunci) { return akun(kunci); });
}

Run::Run(ledger::Run&& run, KelompokRun kelompok)
    : ledger::Run(std::move(run)), produk(ProdukSimpanan::baca(conn)), total(conn, produk, kelompok) {}

void Run::periksa_produk(const QStringList& akun, const QStringList& produk) {
    ledger::AkunRun a(conn);
    a << akun;
    total.akun_untuk(a, produk);
    periksa(a);
}

// Call this before the first pn(), with a count that covers every card line to be numbered.
void Run::nomori(int jumlah_pn) { pn_ = blok(QStringLiteral("PN"), jumlah_pn); }

bool jalankan_run(db::Connection& conn, const KerangkaRun& k, const std::function<void(Run&)>& isi,
                  const std::function<void(int, int)>& kemajuan) {
    // Copies only the frame's part of the settings; kelompok and produk stay in k, which the
    // lambdas read by reference.
    ledger::KerangkaRun f = k;
    f.akun = [&k](ledger::AkunRun& a) {
        if (k.akun) k.akun(a);
        if (!k.produk) return;
        // The products' accounts as the run will read them under the lock.
        const ProdukSimpanan produk = ProdukSimpanan::baca(a.conn());
        TotalProduk akun(a.conn(), produk, k.kelompok);
        akun.akun_untuk(a, k.produk(a.conn()));
    };
    return ledger::jalankan_run(
        conn, f,
        [&](ledger::Run& r) {
            Run run(std::move(r), k.kelompok);
            isi(run);
        },
        kemajuan);
}

}  // namespace savings
