/*
 * Supplies the rows of the balance list and rebuilds the stored balances from the journal. For a
 * past month, hitung_saldo_bulan first turns the journal into a map of balances; isi_daftar_saldo
 * then joins that map, or the stored saldo1, with one budget column. Both recomputes load the
 * chart into a Bagan, check the journal's accounts against it, add up debits and credits in it and
 * pass it to tulis_akun, which writes the account totals. Debits and credits add up as doubles;
 * balances and differences are rounded to cents.
 */
#include "reports/daftar_saldo.h"

#include "core/error.h"
#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "reports/saldo.h"

namespace reports {

namespace {

// Compares the first two characters after trimming, so " 0412" matches "04".
bool awalan(const QString& perkiraan, std::initializer_list<const char*> daftar) {
    const QString a = perkiraan.trimmed().left(2);
    for (const char* d : daftar)
        if (a == QLatin1String(d)) return true;
    return false;
}

// The normal side by number: +1 debit, -1 credit.
int arah_nomor(const QString& perkiraan) { return debet_normal(perkiraan) ? 1 : -1; }

struct AkunHitung {
    QString perkiraan, grup;
    double debet = 0, kredit = 0;
};

// The detail accounts and the surplus account, checked before anything is
// written.
struct Bagan {
    // Both `indeks` and `rl` hold positions in this vector, so its order must not change once they
    // are set.
    std::vector<AkunHitung> akun;
    QHash<QString, int> indeks;
    int rl = -1;

    // Null when the number is no detail account. The pointer goes stale if `akun` grows, so look
    // up only after loading is done.
    AkunHitung* cari(const QString& perkiraan) {
        const auto it = indeks.constFind(kunci_akun(perkiraan));
        return it == indeks.constEnd() ? nullptr : &akun[size_t(*it)];
    }
    // Refuses, naming them, accounts that are no detail account.
    void cek(const QStringList& perkiraan) {
        // Collects every miss before throwing, so that one message names them all; an empty number
        // shows as "(kosong)".
        QStringList bukan;
        for (const QString& p : perkiraan)
            if (!cari(p)) bukan << (p.isEmpty() ? QStringLiteral("(kosong)") : p);
        if (!bukan.isEmpty())
            throw core::UserError(QStringLiteral("Ada baris jurnal pada perkiraan yang bukan perkiraan detail: ") +
                                  bukan.join(QStringLiteral(", ")));
    }
};

Bagan baca_bagan_saldo(db::Connection& conn) {
    Bagan b;
    auto q = conn.query(QStringLiteral("SELECT perkiraan, grup FROM coa WHERE tingkat = 'D' ORDER BY perkiraan"));
    while (q.next()) {
        b.indeks.insert(kunci_akun(q.text(0)), int(b.akun.size()));
        b.akun.push_back({q.text(0), q.text(1)});
    }
    // The surplus account must be set and be a detail account: tulis_akun writes only those, so
    // the profit would otherwise land nowhere.
    const auto rl = ledger::baca_penghubung(conn, QStringLiteral("rl"));
    if (!rl || rl->perkiraan.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan penghubung 'rl' (SHU berjalan) belum diisi"));
    const auto it = b.indeks.constFind(kunci_akun(rl->perkiraan));
    if (it == b.indeks.constEnd())
        throw core::UserError(QStringLiteral("Perkiraan penghubung 'rl' (%1) bukan perkiraan detail").arg(rl->perkiraan));
    b.rl = *it;
    return b;
}

// Writes every detail account's totals: the balance in the normal sense of
// its group rounded to the cent, the profit (income less expenses by number,
// each account's net rounded to the cent) added to the surplus account's
// credit total and balance beside its own lines, the rule the journal posting
// keeps (ledger::Pembukuan), so that a recompute changes no statement.
void tulis_akun(db::Connection& conn, const Bagan& b) {
    // Kept in whole cents so that many accounts add up without drift. Example: income 100.00 on
    // the credit side gives +10000, expenses 60.00 on the debit side give -6000, leaving 4000,
    // that is 40.00.
    qint64 laba = 0;
    for (const AkunHitung& a : b.akun) {
        // Income adds credit less debit, expenses take debit less credit off.
        if (awalan(a.perkiraan, {"04", "05", "06", "07", "08", "09"})) laba -= core::sen(a.debet - a.kredit);
    }
    // Accounts with no journal lines are written too, which replaces their old totals with zero.
    for (size_t i = 0; i < b.akun.size(); ++i) {
        const AkunHitung& a = b.akun[i];
        double kredit = a.kredit;
        double saldo = core::bulat_sen(ledger::arah_grup(a.grup) * (a.debet - a.kredit));
        // With a profit of 40.00 and no lines of its own, the surplus account gets 40.00 in both
        // kredit1 and saldo1; a loss lowers both. debet1 keeps only the account's own lines.
        if (int(i) == b.rl) {
            kredit += core::dari_sen(laba);
            saldo = core::bulat_sen(saldo + core::dari_sen(laba));
        }
        conn.execute(QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ? AND tingkat = 'D'"),
                     {a.debet, kredit, saldo, a.perkiraan});
    }
}

}  // namespace

// The start date is left null, so the sums run from the beginning of the journal and the result is
// a closing balance, not one month's movement.
SaldoBulan hitung_saldo_bulan(db::Connection& conn, const QDate& akhir) {
    SaldoLaporan s = baca_akun_laporan(conn);
    s.tambah(jumlah_per_akun(conn, {QDate(), akhir}));
    SaldoBulan out;
    out.ada_baris = s.ada_baris;
    for (const AkunLaporan& a : s.akun) out.saldo.insert(kunci_akun(a.perkiraan), a.saldo_normal(Sisi::Grup));
    return out;
}

QStringList grup_daftar_saldo() {
    return {QStringLiteral("Semua"),      QStringLiteral("Aktiva"), QStringLiteral("Hutang"),
            QStringLiteral("Modal"),      QStringLiteral("Pendapatan"), QStringLiteral("HPP"),
            QStringLiteral("Biaya"),      QStringLiteral("Pendapatan Lain"), QStringLiteral("Biaya Lain"),
            QStringLiteral("Pajak")};
}

// The group is the entry in capitals: "Biaya Lain" becomes "BIAYA LAIN". Text outside the list
// gives an empty group, which isi_daftar_saldo takes as no filter.
QString grup_dari_pilihan(const QString& pilihan) {
    if (pilihan == QLatin1String("Semua") || !grup_daftar_saldo().contains(pilihan)) return {};
    return pilihan.toUpper();
}

std::vector<QVariantList> isi_daftar_saldo(db::Connection& conn, int bulan, bool bulan_ini, const SaldoBulan& sb,
                                           const QString& grup) {
    // The month becomes part of a column name, which cannot be a bound parameter, so it is checked
    // before the SQL is built.
    if (bulan < 1 || bulan > 12) throw core::UserError(QStringLiteral("Bulan tidak valid"));
    // The budget column by the month's number, never by typed text.
    QString sql = QStringLiteral("SELECT perkiraan, deskripsi, tingkat, saldo1, b%1 FROM coa WHERE tingkat = 'D'").arg(bulan);
    QVariantList params;
    if (!grup.isEmpty()) {
        sql += QStringLiteral(" AND grup = ?");
        params << grup;
    }
    sql += QStringLiteral(" ORDER BY perkiraan");
    std::vector<QVariantList> out;
    auto q = conn.query(sql, params);
    // The amounts read as numbers, each cell's variant made once.
    const auto angka = [&q](int c) {
        // A null stays null instead of turning into 0, so an account without a budget differs from
        // one with a budget of zero.
        const QVariant v = q.value(c);
        return v.isNull() ? v : QVariant(v.toDouble());
    };
    while (q.next()) {
        // An account not found in `sb` shows 0, because the hash returns a default value for an
        // unknown key.
        const QVariant saldo = bulan_ini ? angka(3) : QVariant(core::dari_sen(sb.saldo.value(kunci_akun(q.text(0)))));
        const QVariant anggaran = angka(4);
        QVariant selisih;
        // Subtracts in whole cents, so that two amounts equal to the cent give exactly zero.
        if (!saldo.isNull() && !anggaran.isNull())
            selisih = core::dari_sen(core::sen(saldo.toDouble()) - core::sen(anggaran.toDouble()));
        out.push_back({q.value(0), q.value(1), q.value(2), saldo, anggaran, selisih});
    }
    return out;
}

// Chart and journal are both read inside the locked call, so the totals written rest on what was
// read under the lock.
void hitung_ulang_transaksi(db::Connection& conn, const Kemajuan& maju) {
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        Bagan b = baca_bagan_saldo(conn);
        struct Baris {
            qint64 id;
            QString perkiraan;
            double debet, kredit;
        };
        // All lines are loaded first, and the inner block ends the query before the updates start
        // on the same connection.
        std::vector<Baris> baris;
        {
            auto q = conn.query(QStringLiteral("SELECT id, perkiraan, debet, kredit FROM djurnal ORDER BY tanggal, id"));
            while (q.next())
                baris.push_back({q.integer(0), q.text(1), q.number(2), q.number(3)});
        }
        // cek runs before the first update; the loop below relies on it and uses the result of
        // cari without a null test.
        QStringList akun;
        for (const Baris& x : baris)
            if (!b.cari(x.perkiraan)) akun << x.perkiraan;
        akun.removeDuplicates();
        b.cek(akun);

        // Accounts count towards the total as well, so the bar stays short of full until
        // tulis_akun has finished.
        const qint64 total = qint64(baris.size()) + qint64(b.akun.size());
        for (size_t i = 0; i < baris.size(); ++i) {
            const Baris& x = baris[i];
            AkunHitung* a = b.cari(x.perkiraan);
            a->debet += x.debet;
            a->kredit += x.kredit;
            // Only the stored balance is rounded; the running sums are not. On a credit-normal
            // account, a credit of 100 and then a debit of 30 give line balances of 100 and 70.
            const double saldo = core::bulat_sen(arah_nomor(a->perkiraan) * (a->debet - a->kredit));
            conn.execute(QStringLiteral("UPDATE djurnal SET saldo = ? WHERE id = ?"), {saldo, x.id});
            if (maju && i % 2048 == 0) maju(qint64(i), total);
        }
        tulis_akun(conn, b);
        if (maju) maju(total, total);
    });
}

void hitung_ulang_saldo_akhir(db::Connection& conn, const Kemajuan& maju) {
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        Bagan b = baca_bagan_saldo(conn);
        const std::vector<JumlahAkun> jumlah = [&] {
            std::vector<JumlahAkun> out;
            auto q = conn.query(QStringLiteral("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal GROUP BY perkiraan"));
            while (q.next()) out.push_back({q.text(0), q.number(1), q.number(2)});
            return out;
        }();
        if (jumlah.empty()) throw core::UserError(QStringLiteral("Belum ada data, data masih kosong"));
        QStringList akun;
        for (const JumlahAkun& j : jumlah) akun << j.perkiraan;
        b.cek(akun);
        // Accounts without lines end at zero, as the per-transaction run leaves them.
        for (const JumlahAkun& j : jumlah) {
            // Adds instead of assigning, so journal numbers that share one key end up in the same
            // account.
            AkunHitung* a = b.cari(j.perkiraan);
            a->debet += j.debet;
            a->kredit += j.kredit;
        }
        tulis_akun(conn, b);
        if (maju) maju(1, 1);
    });
}

}  // namespace reports
