/*
 * Computes interest and tax on savings accounts in two steps: a recap that stores and freezes the
 * figures, and a run that credits them. The recap works out each selected account with
 * `hitung_bunga`, writes the result on the account and keeps the accounts whose base reaches 'sm'
 * as the user's rows in `temp_report`. The run takes its amounts from those rows and never
 * recalculates them, so the recap must come first. It does read the accounts themselves again
 * under the lock, and leaves out those that have stopped qualifying. The workbook is built from
 * the recap's result alone.
 */
#include "savings/bunga_simpanan.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/helpers.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/tanggal_posting.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/daftar_kerja.h"
#include "savings/kredit_jasa.h"
#include "savings/jalan_simpanan.h"
#include "savings/saldo_minimum.h"
#include "savings/simpanan.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace savings {

namespace {

// Only the first ten characters count, so a time after the date is dropped. An empty or unreadable
// value gives an invalid date, which `hitung_bunga` checks for in the average mode.
QDate tanggal_dari(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

std::optional<double> angka_nilai(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toDouble();
}

}  // namespace

// 'bungarata' picks the formula in `hitung_bunga`; 'sm' is the lowest base that earns.
SetelanBunga baca_setelan_bunga(db::Connection& conn) {
    SetelanBunga s{baca_setelan_pajak(conn, "")};
    s.rata = core::saklar(conn, QStringLiteral("bungarata"));
    s.sm = core::nilai(conn, QStringLiteral("sm"));
    return s;
}

// Pure calculation, nothing is read or written. The caller passes a rate of 0 for a missing
// product, and `perlu_suku` tells it whether that rate mattered, so an account that earns nothing
// does not fail for its product.
HasilBunga hitung_bunga(const SetelanBunga& s, const AkunBunga& a, double suku, const QDate& hari_ini) {
    HasilBunga h;
    h.jhari = a.jhari;
    // An empty base never reaches 'sm'.
    const bool cukup = a.batas_kredit && *a.batas_kredit >= s.sm;
    if (s.rata) {
        // An account without a valid last date gets -1 and is treated like one dated after today:
        // no interest. A movement today gives 0 days, which still pays the interest already
        // accrued in `tbunga`.
        const int hari = a.tanggal.isValid() ? int(a.tanggal.daysTo(hari_ini)) : -1;
        if (!cukup || hari < 0) return h;  // no interest; the days stay as they were
        h.perlu_suku = true;
        h.jhari = hari;
        // The rate times the balance first, one division last: the fewest roundings.
        h.bunga = a.tbunga + suku * a.tabungan * hari / 3000.0;
    } else {
        const double batas = a.batas_kredit.value_or(0);
        // Counted even when the base is below 'sm': such an account gets its new day count stored
        // along with zero interest.
        h.jhari = savings::hari_saldo_minimum(a.jhari, a.tgl_registrasi, hari_ini);
        // The rate is a percentage per 30-day month. At 0.5 on a base of 2,000,000, 30 days give
        // 0.5 x 2,000,000 / 100 = 10,000 and 15 days give 0.5 x 2,000,000 x 15 / 3000 = 5,000.
        const double bunga = *h.jhari == 30 ? suku * batas / 100.0 : suku * batas * *h.jhari / 3000.0;
        h.perlu_suku = cukup;
        h.bunga = cukup ? core::bulatkan_rupiah(bunga) : 0.0;
    }
    // In the average mode the interest is still unrounded here, so the tax is taken from the exact
    // figure; the cents are rounded when the row is frozen.
    h.pajak = s.pajak_dari(h.bunga);
    return h;
}

// An empty `produk` selects the accounts of every product. All rows are read into memory before
// the first update.
RekapBunga hitung_bunga_simpanan(db::Connection& conn, const std::optional<QString>& produk,
                                 const KemajuanBunga& kemajuan) {
    using ledger::report::Data;
    RekapBunga r;
    r.setelan = baca_setelan_bunga(conn);
    const SetelanBunga& s = r.setelan;

    QVariantList nilai;
    QString where = QStringLiteral("jenis = 't' AND status2 = 'a' AND status5 = 'n'");
    if (produk) {
        where += QStringLiteral(" AND produk = ?");
        nilai << *produk;
    }
    struct Baris {
        qint64 id;
        QString kode, nama, produk;
        AkunBunga a;
    };
    std::vector<Baris> baris;
    {
        db::Query q = conn.query(QStringLiteral("SELECT id, kode, nama, produk, tabungan, batas_kredit, tbunga, tanggal, "
                                                "tgl_registrasi, jhari FROM pemasok WHERE %1 ORDER BY id")
                                     .arg(where),
                                 nilai);
        while (q.next()) {
            Baris b{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), {}};
            b.a.tabungan = q.value(4).toDouble();
            b.a.batas_kredit = angka_nilai(q.value(5));
            b.a.tbunga = q.value(6).toDouble();
            b.a.tanggal = tanggal_dari(q.value(7));
            b.a.tgl_registrasi = tanggal_dari(q.value(8));
            if (const auto j = angka_nilai(q.value(9))) b.a.jhari = int(*j);
            baris.push_back(std::move(b));
        }
    }
    if (baris.empty()) throw core::UserError(QString::fromLatin1(kBelumAdaPenabung), QString(), ui::Icon::None);

    const savings::ProdukSimpanan daftar_produk = savings::ProdukSimpanan::baca(conn);
    const QString kosong;
    // A rate below zero would take interest out of the accounts.
    QStringList produk_dipilih;
    for (const Baris& b : baris) produk_dipilih << b.produk;
    produk_dipilih.removeDuplicates();
    if (const QString minus = daftar_produk.suku_minus(produk_dipilih); !minus.isEmpty())
        throw core::UserError(minus, kosong, ui::Icon::None);
    const QDate hari_ini = core::hari_ini();
    // Opened after the checks on the whole selection. The account updates and the frozen set are
    // committed together, so the run cannot find a set that disagrees with the figures stored
    // beside it.
    db::Transaction tx(conn);
    std::vector<QVariantList> set;
    const int n = int(baris.size());
    for (int i = 0; i < n; ++i) {
        const Baris& b = baris[size_t(i)];
        const savings::ProdukRun* p = daftar_produk.cari(b.produk);
        const HasilBunga h = hitung_bunga(s, b.a, p ? p->bunga : 0, hari_ini);
        // Thrown before the commit, so the accounts already updated in this loop are not left half
        // done.
        if (h.perlu_suku && !p)
            throw core::UserError(QStringLiteral("Produk Simpanan : ") + b.produk +
                                      QStringLiteral(", untuk Penabung dengan kode : ") + b.kode +
                                      QStringLiteral(" tidak ada !"),
                                  kosong, ui::Icon::None);
        const QVariant jhari = h.jhari ? QVariant(*h.jhari) : QVariant();
        conn.send(QStringLiteral("UPDATE pemasok SET jhari = ?, bunga = ?, pajak = ? WHERE id = ?"),
                  {jhari, h.bunga, h.pajak, b.id});
        // Listed: a base at 'sm', a product to join.
        if (p && b.a.batas_kredit && *b.a.batas_kredit >= s.sm) {
            // The frozen figures are rounded to the cent, while the account received them as
            // calculated. The closing balance is added up in whole cents from these rounded
            // figures, so the listed columns agree.
            const double bunga = core::bulat_sen(h.bunga), pajak = core::bulat_sen(h.pajak);
            set.push_back({b.kode, b.nama, kKodePostingBunga, b.a.tabungan,
                           s.rata ? b.a.tbunga : *b.a.batas_kredit, p->bunga, jhari, bunga, pajak,
                           core::dari_sen(core::sen(b.a.tabungan) + core::sen(bunga) - core::sen(pajak)),
                           QLocale().toString(p->bunga, 'g', QLocale::FloatingPointShortest)});
        }
        if (kemajuan) kemajuan(i + 1, n);
    }
    // The accounts were read by `id`; the listing is read back in the order of insertion, so the
    // sort by code has to happen before the rows are added.
    std::sort(set.begin(), set.end(),
              [](const QVariantList& a, const QVariantList& b) { return a[0].toString() < b[0].toString(); });
    r.baris = ledger::report::rekap_seleksi(
        conn, 0, {}, {},
        {QStringLiteral("T1"), QStringLiteral("T2"), savings::kKolomJenisSet, QStringLiteral("n1"), QStringLiteral("n2"),
         QStringLiteral("n3"), QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("n6"), QStringLiteral("n7"),
         QStringLiteral("T4")},
        [&](const ledger::report::TambahKerja& tambah) {
            for (const QVariantList& v : set) tambah(v);
        },
        [&] {
            // The rate comes back twice: as text under `bunga` for display, and as a number in the
            // last column, index 9, which the workbook uses.
            return Data::dari_sql(conn,
                                  QStringLiteral("SELECT T1 AS kode, T2 AS nama, n1 AS tabungan, n2 AS batas_kredit, "
                                                 "T4 AS bunga, n4 AS jhari, n5 AS bunga2, n6 AS pajak, n7 AS Saldo, n3 AS suku "
                                                 "FROM temp_report WHERE user_id = ? AND c1 = 1 AND T15 = ? "
                                                 "ORDER BY id"),
                                  {core::sesi().user_id, kKodePostingBunga});
        });
    tx.commit();
    // Counts every account calculated, including those below 'sm' that are not listed.
    r.dihitung = n;
    return r;
}

namespace {

// An account as it stands under the lock, paired with the interest and tax frozen by the recap.
struct CalonBunga {
    savings::Rekening r;
    double bunga = 0, pajak = 0;
};

// The recap set as the accounts hold it now, in one statement under the
// lock; an account that no longer meets the recap's selection is left out.
std::vector<CalonBunga> baca_set(db::Connection& conn, double sm, bool pajak) {
    std::vector<CalonBunga> out;
    out.reserve(size_t(ledger::report::jumlah_beku(conn, kKodePostingBunga)));
    db::Query q = conn.query(QStringLiteral("SELECT %1, temp_report.n5, temp_report.n6 %2 ORDER BY pemasok.kode")
                                 .arg(savings::kKolomRekening, savings::sql_set_beku()),
                             {core::sesi().user_id, kKodePostingBunga});
    // The account's own columns come first, so `k` is the index of the frozen interest and `k + 1`
    // that of the tax.
    constexpr int k = savings::kJumlahKolomRekening;
    while (q.next()) {
        savings::Rekening r = savings::rekening_dari(q);
        if (r.jenis != QLatin1String("t") || !core::sama_kode(r.status2, "a") || !core::sama_kode(r.status5, "n") ||
            !r.batas_kredit || *r.batas_kredit < sm)
            continue;
        out.push_back({std::move(r), core::bulat_sen(q.value(k).toDouble()),
                       pajak ? core::bulat_sen(q.value(k + 1).toDouble()) : 0.0});
    }
    return out;
}

}  // namespace

HasilPostingBunga posting_bunga_simpanan(db::Connection& conn, const MasukanBunga& m, const KemajuanBunga& kemajuan) {
    // The message names each account still missing and where it is chosen.
    QStringList kurang;
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty())
        kurang << QStringLiteral("- Perkiraan Biaya Jasa Simpanan (pilih di jendela ini)");
    if (m.akun_pajak.trimmed().isEmpty() || m.nama_akun_pajak.trimmed().isEmpty())
        kurang << QStringLiteral("- Nomor Perkiraan potongan simpanan (SETUP PROPERTIES, tab Pajak Jasa; diperlukan "
                                 "juga bila potongan tidak ditagihkan)");
    if (!kurang.isEmpty())
        throw core::UserError(QStringLiteral("Data Nomer perkiraan harus dilengkapi ! \n") + kurang.join(QLatin1Char('\n')),
                              QStringLiteral("Pesan"))
            .di(QStringLiteral("Command3"));
    HasilPostingBunga h;
    savings::KerangkaRun k{kKodePostingBunga, m.tanggal, core::kPesanTakTerduga};
    k.ada = [](db::Connection& c) {
        if (!ledger::report::ada_beku(c, kKodePostingBunga))
            ledger::tak_ada(QString::fromLatin1(kBelumAdaPenabung));
    };
    QStringList akun{m.perkiraan};
    if (m.pajak) akun << m.akun_pajak;
    // Holds `akun` by reference: the list must outlive `jalankan_run`.
    k.akun = [&akun](ledger::AkunRun& a) { a << akun; };
    k.produk = [](db::Connection& c) { return savings::produk_set_beku(c, kKodePostingBunga); };
    h.dijalankan = savings::jalankan_run(
        conn, k,
        [&](savings::Run& run) {
            // 'sm' is read afresh. If it rose from 10,000 to 50,000 since the recap, a listed
            // account with a base of 20,000 is not paid.
            std::vector<CalonBunga> calon = baca_set(conn, core::nilai(conn, QStringLiteral("sm")), m.pajak);
            if (calon.empty()) run.tak_ada(QString::fromLatin1(kBelumAdaPenabung));
            int kartu = 0;
            QStringList produk;
            for (const CalonBunga& c : calon) {
                // Runs ahead of the zero test, so accounts without interest pass through it too.
                run.batas_rekening(c.r.kode, c.bunga);
                if (c.bunga == 0) continue;
                // This count must match the `kredit` calls below, which skip zero interest. Three
                // accounts with interest and tax of 5,000 and 500, 3,000 and 0, and 0 and 0 need 2
                // + 1 + 0 = 3 card lines.
                kartu += c.pajak != 0 ? 2 : 1;
                produk << c.r.produk;
            }
            produk.removeDuplicates();
            run.periksa_produk(akun, produk);

            run.nomori(kartu);
            KreditJasa kj(run, m.tanggal, {QStringLiteral("auto"), QStringLiteral("JASA (AUTO)")},
                          {QStringLiteral("auto"), m.nama_pajak + QStringLiteral(" (AUTO)")});
            const int n = int(calon.size());
            for (int i = 0; i < n; ++i) {
                CalonBunga& c = calon[size_t(i)];
                savings::Rekening& r = c.r;
                if (c.bunga != 0) kj.kredit(r, c.bunga, c.pajak);
                // In the average mode the frozen interest already contains `tbunga`: 1,200 accrued
                // plus 5,000 new is credited as 6,200. Left in place, the 1,200 would be paid
                // again by the next posting. Accounts with zero interest are reset and redated as
                // well.
                r.tbunga = 0;
                r.tanggal = m.tanggal;
                savings::simpan_rekening(conn, r);
                ++h.rekening;
                run.maju(i + 1, n);
            }
            // Called once after the loop, so that the closing covers every credit.
            kj.tutup(h, QStringLiteral("auto"),
                     QStringLiteral("POSTING Jasa Simpanan ") + QLocale().toString(core::hari_ini(), QStringLiteral("MMM/yy")),
                     {m.perkiraan, m.deskripsi}, m.pajak, {m.akun_pajak, m.nama_akun_pajak});
        },
        kemajuan);
    return h;
}

ledger::report::LembarExcel lembar_bunga_simpanan(const RekapBunga& r) {
    using ledger::report::Data;
    using ledger::report::JenisSel;
    const SetelanBunga& s = r.setelan;
    const Data& d = r.baris;
    return lembar_jasa(
        {{QStringLiteral("Kode"), 15},
         {QStringLiteral("Nama"), 30},
         {QStringLiteral("Saldo Awal"), 26.57, JenisSel::Uang},
         {s.rata ? QStringLiteral("Jasa Sebelumnya") : QStringLiteral("Saldo Minimum"), 26.57, JenisSel::Uang},
         {QStringLiteral("Suku Jasa"), 15, JenisSel::Uang},
         {QStringLiteral("Jumlah Hari"), 15, JenisSel::Angka},
         {QStringLiteral("Jasa"), 15, JenisSel::Uang},
         {s.pajak ? s.namapajak : QString(), 26.57, JenisSel::Uang},
         {QStringLiteral("Saldo Akhir"), 26.57, JenisSel::Uang}},
        d.baris(), [&](int i) {
            QVariantList b;
            b.reserve(9);
            // Column 4 holds the rate as text, so the numeric rate at index 9 takes its place in
            // the money cell.
            for (int c = 0; c < 9; ++c) b << d.nilai(i, c == 4 ? 9 : c);
            b[0] = b[0].toString();
            b[1] = b[1].toString();
            // With the tax switched off the column stays, with an empty heading and zeros, so the
            // closing balance keeps its position.
            if (!s.pajak) b[7] = 0.0;
            return b;
        });
}

}  // namespace savings
