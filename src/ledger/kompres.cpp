/*
 * Shortens the books up to a cutoff date. The journal recap is done here: it sums the old lines
 * per account, deletes them with their headers and writes one opening journal dated on the cutoff.
 * The savings, loan and cash/bank recaps only provide the frame, a date check and a locked save,
 * around steps registered through `set_langkah_rekap`.
 */
#include "ledger/kompres.h"

#include "core/error.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"

#include <QLocale>
#include <optional>
#include <vector>

namespace ledger {

namespace {

core::OpsiSimpan opsi() { return {core::kPesanTakTerduga}; }

}  // namespace

// Returns the number of the new journal, its debit total, and how many lines and accounts went
// into it. The date is checked before the save starts, so a refused date changes nothing.
HasilRekapJurnal rekap_jurnal(db::Connection& conn, const QDate& batas) {
    core::cek_tanggal_transaksi(conn, batas);
    const QString tgl = batas.toString(Qt::ISODate);
    HasilRekapJurnal h;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& nomor) {
            // Earlier opening lines take part again.
            conn.execute(QStringLiteral("UPDATE djurnal SET valid = 'Belum' WHERE valid IS NULL OR valid = '' OR "
                                        "valid = 'Valid'"));
            // Per account: its first line (in the order written), the sums of
            // both sides, and where each side first appears.
            struct Akun {
                QString perkiraan, deskripsi;
                qint64 pertama = 0, debet_pertama = 0, kredit_pertama = 0;  // ids; 0: none
                // `d1` and `k1` are the first line's own amounts; `debet` and `kredit` are the
                // sums over all the account's lines.
                double d1 = 0, k1 = 0, debet = 0, kredit = 0;
                int arah = 0;
            };
            std::vector<Akun> akun;
            // The join back to `djurnal` fetches the description and amounts of each account's
            // earliest line. The chart group comes from a subquery with `MIN`, so an account
            // entered twice in `coa` still gives one row; a join would double its sums in the
            // total.
            db::Query q = conn.query(
                QStringLiteral(
                    "SELECT g.perkiraan, f.deskripsi, g.pertama, g.debet_pertama, g.kredit_pertama, f.debet, f.kredit, "
                    "g.debet, g.kredit, g.baris, (SELECT MIN(c.grup) FROM coa c WHERE c.perkiraan = g.perkiraan) "
                    "FROM (SELECT perkiraan, MIN(id) AS pertama, "
                    "MIN(CASE WHEN debet <> 0 THEN id END) AS debet_pertama, "
                    "MIN(CASE WHEN kredit <> 0 THEN id END) AS kredit_pertama, "
                    "SUM(debet) AS debet, SUM(kredit) AS kredit, COUNT(*) AS baris "
                    "FROM djurnal WHERE tanggal <= ? GROUP BY perkiraan) g JOIN djurnal f ON f.id = g.pertama "
                    "ORDER BY g.pertama"),
                {tgl});
            core::JumlahSen total;
            // Everything is read into memory first, because the rows behind these sums are deleted
            // next.
            while (q.next()) {
                Akun a;
                q.baca(0, a.perkiraan, a.deskripsi, a.pertama, a.debet_pertama, a.kredit_pertama, a.d1, a.k1, a.debet,
                       a.kredit);
                a.arah = arah_grup(q.value(10).toString());
                h.baris += q.value(9).toInt();
                total += a.debet;
                akun.push_back(std::move(a));
            }
            // The cutoff day is included, so an earlier opening journal goes too, its amounts
            // already in the sums. The new journal bears this same date and must be inserted after
            // the deletes, or they would remove it.
            conn.execute(QStringLiteral("DELETE FROM djurnal WHERE tanggal <= ?"), {tgl});
            conn.execute(QStringLiteral("DELETE FROM hjurnal WHERE tanggal <= ?"), {tgl});
            h.nomor = nomor.ambil(QStringLiteral("GL"));
            h.jumlah = total.rupiah();
            h.akun = int(akun.size());

            const QString tulis = QStringLiteral(
                "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, 'Valid')");
            for (const Akun& a : akun) {
                // The first line, then the side it did not carry, in the order met.
                struct Baris {
                    qint64 urut;
                    double debet, kredit;
                };
                // A side the first line carried takes the account's whole sum. Lines of debit 100,
                // credit 30 and debit 50 become debit 150 and then credit 30, with balances of 150
                // and 120.
                std::vector<Baris> baris{{a.pertama, a.d1 != 0 ? a.debet : a.d1, a.k1 != 0 ? a.kredit : a.k1}};
                if (a.d1 == 0 && a.debet_pertama) baris.push_back({a.debet_pertama, a.debet, 0});
                if (a.k1 == 0 && a.kredit_pertama) baris.push_back({a.kredit_pertama, 0, a.kredit});
                // Three rows arise only if the first line had zero on both sides. If the first
                // credit has id 7 and the first debit id 9, the credit row moves ahead.
                if (baris.size() == 3 && baris[2].urut < baris[1].urut) std::swap(baris[1], baris[2]);
                // The balance after each line, debit-positive, as postings write it.
                core::JumlahSen saldo;
                for (const Baris& b : baris) {
                    saldo += b.debet;
                    saldo += -b.kredit;
                    // An account whose group gives direction 0 gets a null balance, not a zero.
                    conn.execute(tulis, {h.nomor, tgl, a.perkiraan, a.deskripsi, b.debet, b.kredit,
                                         a.arah ? QVariant(saldo.rupiah()) : QVariant()});
                }
            }
            conn.execute(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                                        "VALUES (?, ?, '-', 'Saldo Awal', ?)"),
                         {h.nomor, tgl, h.jumlah});
        },
        opsi());
    return h;
}

// The locale is fixed, so the month is Indonesian whatever the system's language: 31 December 2024
// gives "Saldo Per 31 Des 24".
QString teks_saldo_per(const QDate& batas) {
    return QStringLiteral("Saldo Per ") +
           QLocale(QLocale::Indonesian, QLocale::Indonesia).toString(batas, QStringLiteral("dd MMM yy"));
}

namespace {

// The table is created on first use, so a subsystem may register during static initialisation. The
// enum value is the index, so `Rekap` values must stay within 0 to 2.
LangkahRekap& langkah(Rekap r) {
    static LangkahRekap fn[3];
    return fn[int(r)];
}

// Returns the count the registered step reports, or 0 when none is registered. The step runs
// inside the save, so its writes share that lock.
int jalankan_rekap(db::Connection& conn, Rekap r, const QDate& batas, bool belum_cetak) {
    core::cek_tanggal_transaksi(conn, batas);
    int n = 0;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            if (const LangkahRekap& fn = langkah(r)) n = fn(conn, batas, belum_cetak);
        },
        opsi());
    return n;
}

}  // namespace

// One step per kind: registering again replaces the former one.
void set_langkah_rekap(Rekap r, LangkahRekap fn) { langkah(r) = std::move(fn); }

// Only the savings recap passes `belum_cetak` on; the other two fix it at false.
int rekap_simpanan(db::Connection& conn, const QDate& batas, bool belum_cetak) {
    return jalankan_rekap(conn, Rekap::Simpanan, batas, belum_cetak);
}

int rekap_pinjaman(db::Connection& conn, const QDate& batas) { return jalankan_rekap(conn, Rekap::Pinjaman, batas, false); }

int rekap_kasbank(db::Connection& conn, const QDate& batas) { return jalankan_rekap(conn, Rekap::KasBank, batas, false); }

}  // namespace ledger
