/*
 * Works out the interest of active revolving loans, previews it and charges it. The recap computes
 * days and interest for each selected loan, writes both to pelanggan, and returns the report rows
 * with a trace of the figures it used, keyed by loan code. The posting takes that trace, compares
 * it with each loan as it stands, and hands jalankan_jasa either the stored figure or a new one.
 * Both use the same selection and the same jasa_rc_rekap, so a loan worked out again follows the
 * recap's rule. The remaining functions reread the stored recap and lay its rows out for the
 * report and the spreadsheet.
 */
#include "loans/jasa_rc.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jalan_run.h"
#include "loans/angsuran.h"
#include "loans/kartu_pinjaman_meja.h"
#include "loans/pilih_pinjaman.h"
#include "loans/postingr.h"
#include "ui/tanggal.h"

#include <stdexcept>

namespace loans {

namespace {

// The revolving selection: active revolving loans with a last-movement date
// that owe anything or hold interest the desk accrued since the last run. A
// line paid off before the run, to nothing or beyond, still owes what it
// earned until the day it was paid.
const QString kPilihRC = QStringLiteral("FROM pelanggan WHERE keterangan = ? AND status2 = ? AND "
                                        "(pinjaman > 0 OR tbunga <> 0) AND tanggal IS NOT NULL AND tanggal <> ''");
// Fills the two placeholders of kPilihRC in order, keterangan and then status2. A query that puts
// a placeholder of its own before the selection would shift them.
QVariantList nilai_rc() { return {QStringLiteral("rc"), QStringLiteral("a")}; }

// The recap stores a trace under this key and the posting looks it up by it, so " rc01 " and
// "RC01" meet. Dropping it on one side would make loans look unseen.
QString kunci_jejak(const QString& kode) { return kode.trimmed().toUpper(); }

void ada_rc(db::Connection& conn) {
    // The inner LIMIT 1 lets the database stop at the first match, so the count is 0 or 1.
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 %1 LIMIT 1) t").arg(kPilihRC), nilai_rc()).toInt() == 0)
        ledger::tak_ada(QString::fromLatin1(kBelumAdaPeminjam));
}

struct AturanRekap {
    bool rcbulat = false;
    double pm = 0;
};

// A setting the recap reads has no row: the recap names it, since the
// computer's date has nothing to do with it.
class SetelanRCTidakAda : public core::UserError {
public:
    // Having its own type lets rekap_jasa_rc pass this message on unchanged, while other errors
    // there are reworded around a loan code.
    explicit SetelanRCTidakAda(QString teks) : core::UserError(std::move(teks), QString(), ui::Icon::None) {}
};

}  // namespace

// Every code except RCBulat gets the wording about the remaining balance that bears no more
// interest, which fits pm; another setting would need its own branch.
QString pesan_setelan_rc_tidak_ada(const QString& kode) {
    if (kode == QLatin1String("RCBulat"))
        return QStringLiteral("Setting RCBulat (\"Perhitungan posting jasa pinjaman jenis RC dibulatkan 30 hari\") belum "
                              "ada di database. Buka SETUP PROPERTIES lalu Simpan.");
    return QStringLiteral("Setting %1 (\"Sisa Pinjaman yang tidak dikenakan jasa lagi\") belum ada di database. Isi di "
                          "SETUP PROPERTIES, tab Syarat, lalu Simpan.")
        .arg(kode);
}

// The code may be empty, when the failure came before the first loan or after the last; the text
// then ends at the colon.
QString pesan_gagal_rekap(const QString& kode) {
    return pesan_gagal_pratinjau_jasa() + QStringLiteral("\r\nkemungkinan ada masalah pada peminjam kode: ") + kode;
}

// Computes nothing: jhari and bunga2 are shown as stored.
std::vector<BarisRekapRC> baca_rekap_rc(db::Connection& conn) {
    std::vector<BarisRekapRC> out;
    db::Query q = conn.query(
        QStringLiteral("SELECT kode, nama, pinjaman, tanggal, bunga, jhari, tbunga, bunga2 %1 ORDER BY kode").arg(kPilihRC),
        nilai_rc());
    while (q.next()) {
        BarisRekapRC b;
        // Reads from column 0 in the order of the SELECT list, so the two must change together.
        q.baca(0, b.kode, b.nama, b.pinjaman, b.tanggal, b.bunga, b.jhari, b.tbunga, b.bunga2);
        out.push_back(std::move(b));
    }
    return out;
}

ledger::report::Data data_rekap_rc(const std::vector<BarisRekapRC>& baris) {
    ledger::report::Data d = data_postingr();
    d.cadangkan(baris.size());
    // Loans share a handful of rates and days: each written out once.
    QHash<QDate, QString> tanggal;
    QHash<double, QString> bunga;
    for (const BarisRekapRC& b : baris) {
        auto t = tanggal.constFind(b.tanggal);
        if (t == tanggal.constEnd()) t = tanggal.insert(b.tanggal, ui::tanggal_tampil(b.tanggal));
        const int jenis = b.bunga.typeId();
        QString teks_bunga;
        if (jenis == QMetaType::Double || jenis == QMetaType::LongLong || jenis == QMetaType::Int) {
            const double r = b.bunga.toDouble();
            auto u = bunga.constFind(r);
            teks_bunga = u != bunga.constEnd() ? *u : *bunga.insert(r, angka_tersimpan(b.bunga));
        } else {
            teks_bunga = angka_tersimpan(b.bunga);
        }
        d.tambah_baris(b.kode, b.nama, b.pinjaman, *t, teks_bunga, b.jhari, b.tbunga, b.bunga2, b.saldo());
    }
    return d;
}

// Settings are read first, so a missing one stops the run before anything is written. All loans
// are then updated in one transaction, and an error on any of them skips the commit. `kode`
// follows the loop so that the handlers can name the loan at fault.
RekapJasaRC rekap_jasa_rc(db::Connection& conn, const std::function<void(int, int)>& kemajuan) {
    QString kode;  // the loan being computed, for the failure message
    RekapJasaRC r;
    try {
        const std::optional<bool> rcbulat = core::saklar_ada(conn, QStringLiteral("RCBulat"));
        const std::optional<core::Setelan> pm = core::setelan(conn, QStringLiteral("pm"));
        if (!rcbulat) throw SetelanRCTidakAda(pesan_setelan_rc_tidak_ada(QStringLiteral("RCBulat")));
        if (!pm) throw SetelanRCTidakAda(pesan_setelan_rc_tidak_ada(QStringLiteral("pm")));
        // Taken once, so a run that passes midnight still counts every loan to the same day.
        const QDate hari = core::hari_ini();
        db::Transaction tx(conn);
        // One pass: the selection read once, each loan written back and kept
        // as the preview shows it (the selection in code order, as stored now).
        std::vector<std::pair<qint64, BarisRekapRC>> baris;
        {
            // The query has its own block, so it is gone before the updates of the same table
            // begin.
            db::Query q = conn.query(
                QStringLiteral("SELECT id, kode, nama, pinjaman, tanggal, bunga, tbunga %1 ORDER BY kode").arg(kPilihRC),
                nilai_rc());
            while (q.next()) {
                BarisRekapRC b;
                b.kode = q.value(1).toString();
                b.nama = q.value(2).toString();
                b.pinjaman = q.value(3).toDouble();
                b.tanggal = q.value(4).toDate();
                // Kept as the stored variant, since data_rekap_rc chooses its formatting by type;
                // the computation takes the number separately.
                b.bunga = q.value(5);
                b.tbunga = q.value(6).toDouble();
                baris.emplace_back(q.value(0).toLongLong(), std::move(b));
            }
        }
        if (baris.empty()) throw core::UserError(QString::fromLatin1(kBelumAdaPeminjam), QString(), ui::Icon::None);
        const QString tulis = QStringLiteral("UPDATE pelanggan SET jhari = ?, bunga2 = ? WHERE id = ?");
        const int n = int(baris.size());
        r.set.reserve(n);
        std::vector<BarisRekapRC> rekap;
        rekap.reserve(baris.size());
        for (int i = 0; i < n; ++i) {
            auto& [id, b] = baris[size_t(i)];
            kode = b.kode;
            // The selection drops null and empty dates, but a stored value that is no date still
            // arrives as an invalid QDate, from which no days can be counted.
            if (!b.tanggal.isValid()) throw std::runtime_error("a last-movement date that is no date");
            const double bunga = b.bunga.toDouble();
            const JasaRC j = jasa_rc_rekap(b.tbunga, b.pinjaman, bunga, b.tanggal, hari, *rcbulat, pm->Nilai);
            b.jhari = j.jhari;
            b.bunga2 = j.bunga2;
            conn.send(tulis, {b.jhari, b.bunga2, id});
            // Must come before the move below, which empties `b`. It records the inputs together
            // with the result, so the posting can notice a change in either.
            r.set.insert(kunci_jejak(b.kode), {b.tanggal, b.tbunga, b.pinjaman, bunga, b.bunga2});
            rekap.push_back(std::move(b));
            // The callback is optional. Counting from i + 1 makes the calls for three loans 1 of
            // 3, 2 of 3 and 3 of 3.
            if (kemajuan) kemajuan(i + 1, n);
        }
        // Every loan is done, so a later failure must not blame the last one.
        kode.clear();
        // Built before the commit, so a failure while formatting leaves the new figures
        // uncommitted.
        r.baris = data_rekap_rc(rekap);
        tx.commit();
        r.posting_terakhir = core::tanggal_posting(conn, QStringLiteral("pr"));
    } catch (const SetelanRCTidakAda&) {
        // This handler has to stand before the one for core::UserError, its base class, which
        // would otherwise catch it and reword it.
        throw;
    } catch (const core::UserError& e) {
        // The empty selection is recognised by its text, so the throw above must keep using the
        // same constant.
        if (e.text() == QString::fromLatin1(kBelumAdaPeminjam)) throw;
        throw core::UserError(pesan_gagal_rekap(kode), QString(), ui::Icon::None);
    } catch (const std::exception&) {
        throw core::UserError(pesan_gagal_rekap(kode), QString(), ui::Icon::None);
    }
    return r;
}

ledger::report::LembarExcel lembar_jasa_rc(const std::vector<BarisRekapRC>& baris) {
    using ledger::report::JenisSel;
    ledger::report::LembarExcel l;
    l.kolom = {{QStringLiteral("No. Pinjaman"), 15, JenisSel::Teks},
               {QStringLiteral("Nama"), 30, JenisSel::Teks},
               {QStringLiteral("Saldo Pinjaman"), 15, JenisSel::Uang},
               {QStringLiteral("Tanggal Bayar Terkahir"), 15, JenisSel::Teks},
               {QStringLiteral("Suku Jasa"), 8.57, JenisSel::Angka},
               {QStringLiteral("Jumlah Hari"), 15, JenisSel::Angka},
               {QStringLiteral("Jasa Sebelumnya"), 15, JenisSel::Uang},
               {QStringLiteral("Total Jasa"), 15, JenisSel::Uang},
               {QStringLiteral("Saldo + Jasa"), 15, JenisSel::Uang}};
    l.baris.reserve(baris.size());
    core::JumlahSen jasa, saldo;
    for (const BarisRekapRC& b : baris) {
        // Nine cells in the order of `kolom`; a new column needs a cell here and one in the total
        // row. The rate becomes a plain number to suit its numeric column.
        l.baris.push_back({b.kode, b.nama, b.pinjaman, ui::tanggal_tampil(b.tanggal), b.bunga.toDouble(), b.jhari,
                           b.tbunga, b.bunga2, b.saldo()});
        jasa += b.bunga2;
        saldo += b.saldo();
    }
    const QVariant kosong;
    // Seven empty cells put the two totals under the eighth and ninth columns, Total Jasa and
    // Saldo + Jasa.
    l.bawah.push_back({kosong, kosong, kosong, kosong, kosong, kosong, kosong, jasa.rupiah(), saldo.rupiah()});
    return l;
}

// Describes the run as a set of rules and leaves its execution to jalankan_jasa. An empty `set` is
// valid: every loan is then worked out anew. The tagihan rule holds `set` by reference, so it must
// not be kept beyond this call.
HasilJasa posting_jasa_rc(db::Connection& conn, const SetRekapRC& set, const MasukanJasa& m,
                          const KemajuanJasa& kemajuan) {
    AturanJasa a;
    a.kode_posting = QStringLiteral("pr");
    a.keterangan_kartu = QStringLiteral("Jasa Pinjaman");
    a.no_ref_jurnal = QStringLiteral("-");
    a.keterangan_jurnal = QStringLiteral("Jasa Pinjaman");
    a.ada = ada_rc;
    // The charge is the interest up to the run's date: the loan starts its
    // next days there with nothing accrued.
    a.tagih_berjalan = true;
    // The two placeholders take the values of t.ubah below, in the same order.
    a.ubah_kolom = QStringLiteral("jhari = ?, bunga2 = ?");
    a.tagihan = [&](db::Connection& c, QStringList&) {
        // The loans as they stand under the lock: one the recap saw as it is
        // now is charged the recap's figure; one the desk has touched since,
        // or one the recap never saw, is worked out again by the recap's rule.
        const bool rcbulat = core::saklar(c, QStringLiteral("RCBulat"));
        // Both settings matter only for loans that are worked out again; a loan matching its trace
        // keeps the recap's figure.
        const double pm = core::nilai(c, QStringLiteral("pm"));
        const QDate hari = core::hari_ini();
        std::vector<TagihanJasa> out;
        out.reserve(size_t(set.size()));
        db::Query q = c.query(QStringLiteral("SELECT %1, pelanggan.tanggal, pelanggan.tbunga, pelanggan.bunga, "
                                             "pelanggan.jhari, pelanggan.bunga2 %2 ORDER BY pelanggan.kode")
                                  .arg(kKolomTagihan, kPilihRC),
                              nilai_rc());
        // The columns added here follow the shared ones: k is tanggal, k + 1 tbunga, k + 2 bunga,
        // k + 3 jhari and k + 4 bunga2. Reordering the SELECT moves these offsets.
        constexpr int k = kJumlahKolomTagihan;
        while (q.next()) {
            TagihanJasa t = tagihan_dari(q);
            const JejakRekapRC kini{q.value(k).toDate(), q.number(k + 1), t.pinjaman, q.number(k + 2),
                                    q.number(k + 4)};
            double jhari = q.number(k + 3);
            t.jasa = kini.bunga2;
            const auto s = set.constFind(kunci_jejak(t.kode));
            // Amounts are compared through core::sen, the rate as an exact double. With a traced
            // pinjaman of 500000 and 400000 in the row now, `sama` is false and the interest is
            // computed from 400000. Including bunga2 also catches a row whose stored result was
            // changed after the recap.
            const bool sama = s != set.constEnd() && s->tanggal == kini.tanggal &&
                              core::sen(s->tbunga) == core::sen(kini.tbunga) &&
                              core::sen(s->pinjaman) == core::sen(kini.pinjaman) && s->bunga == kini.bunga &&
                              core::sen(s->bunga2) == core::sen(kini.bunga2);
            if (!sama) {
                // Needed only on this path: a matching trace carries a date the recap had already
                // accepted.
                if (!kini.tanggal.isValid()) throw std::runtime_error("a last-movement date that is no date");
                const JasaRC j = jasa_rc_rekap(kini.tbunga, kini.pinjaman, kini.bunga, kini.tanggal, hari, rcbulat, pm);
                jhari = j.jhari;
                t.jasa = j.bunga2;
            }
            t.keterangan = QStringLiteral("rc");
            // Carries the days and the interest actually charged, so a loan worked out again does
            // not keep the recap's older pair.
            t.ubah = {jhari, t.jasa};
            out.push_back(std::move(t));
        }
        return out;
    };
    return jalankan_jasa(conn, a, m, kemajuan);
}

}  // namespace loans
