#include "savings/bunga_berjangka.h"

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
#include "savings/pemasok.h"
#include "savings/simpanan.h"
#include "ui/tanggal.h"

#include <QHash>
#include <vector>

namespace savings {

namespace {

}  // namespace

SeleksiDeposan deposan_berbunga_hari_ini(const QString& alias) {
    const QDate hari = core::hari_ini();
    QStringList days = savings::hari_jatuh_deposito(hari);
    // A leap year's February has its 29th: those deposits were paid on it.
    if (hari.month() == 3 && hari.day() == 1 && QDate::isLeapYear(hari.year())) days.removeAll(QStringLiteral("29"));
    // One statement for every date: the list is padded with its own first day.
    while (days.size() < 4) days << days.front();
    const QString iso = hari.toString(Qt::ISODate);
    return {QStringLiteral("%1.jenis = 'd' AND %1.status2 = 'a' AND %1.status5 = 'n' AND %1.batas_kredit >= ? "
                           "AND %1.jatuh_tempo >= ? AND %1.tgl_registrasi <> ? "
                           "AND SUBSTR(%1.tgl_registrasi, 9, 2) IN (?, ?, ?, ?)")
                .arg(alias),
            {kPokokMinimum, iso, iso, days[0], days[1], days[2], days[3]}};
}

SetelanBerjangka baca_setelan_berjangka(db::Connection& conn) { return {baca_setelan_pajak(conn, "2")}; }

double bunga_berjangka(double suku_tahunan, double pokok) {
    // The rate times the principal first, one division last: the fewest roundings.
    return core::bulatkan_rupiah(suku_tahunan * pokok / 1200.0);
}

double pajak_berjangka(const SetelanBerjangka& s, double bunga) { return s.pajak_dari(bunga); }

RekapBerjangka hitung_bunga_berjangka(db::Connection& conn, const KemajuanBerjangka& kemajuan) {
    using ledger::report::Data;
    const SeleksiDeposan sel = deposan_berbunga_hari_ini();
    struct Baris {
        qint64 id;
        QString kode, nama, produk, email, buka;
        double pokok;
    };
    std::vector<Baris> baris;
    {
        db::Query q = conn.query(QStringLiteral("SELECT id, kode, nama, produk, email, tgl_registrasi, batas_kredit "
                                                "FROM pemasok WHERE %1 ORDER BY kode")
                                     .arg(sel.where),
                                 sel.nilai);
        while (q.next())
            baris.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toDouble()});
    }
    if (baris.empty()) throw core::UserError(QString::fromLatin1(kBelumAdaDeposanRekap), QString(), ui::Icon::None);

    RekapBerjangka r;
    r.setelan = baca_setelan_berjangka(conn);
    const savings::ProdukSimpanan produk = savings::ProdukSimpanan::baca(conn);
    // A rate below zero would take interest out of the targets.
    QStringList produk_deposito;
    for (const Baris& b : baris) produk_deposito << b.produk;
    produk_deposito.removeDuplicates();
    if (const QString minus = produk.suku_minus(produk_deposito); !minus.isEmpty())
        throw core::UserError(minus, QString(), ui::Icon::None);
    db::Transaction tx(conn);
    std::vector<QVariantList> set;
    set.reserve(baris.size());
    const int n = int(baris.size());
    for (int i = 0; i < n; ++i) {
        const Baris& b = baris[size_t(i)];
        const savings::ProdukRun* p = produk.cari(b.produk);
        if (!p) throw core::UserError(QString::fromLatin1(ledger::report::kGagalRekap), {});
        const double bunga = bunga_berjangka(p->bunga, b.pokok);
        const double pajak = pajak_berjangka(r.setelan, bunga);
        conn.send(QStringLiteral("UPDATE pemasok SET bunga = ?, pajak = ? WHERE id = ?"), {bunga, pajak, b.id});
        set.push_back({b.kode, b.nama, kKodePostingBerjangka, ui::tanggal_pendek(b.buka), b.pokok, p->bunga, bunga, b.email, pajak});
        if (kemajuan) kemajuan(i + 1, n);
    }
    r.baris = ledger::report::rekap_seleksi(
        conn, 0, {}, {},
        {QStringLiteral("T1"), QStringLiteral("T2"), savings::kKolomJenisSet, QStringLiteral("T3"), QStringLiteral("n1"),
         QStringLiteral("n2"), QStringLiteral("n3"), QStringLiteral("T4"), QStringLiteral("n4")},
        [&](const ledger::report::TambahKerja& tambah) {
            for (const QVariantList& v : set) tambah(v);
        },
        [&] {
            return Data::dari_sql(conn,
                                  QStringLiteral("SELECT T1 AS kode, T2 AS nama, T3 AS tgl_registrasi, n1 AS batas_kredit, "
                                                 "n2 AS bunga, n3 AS bunga2, T4 AS email, n4 AS pajak "
                                                 "FROM temp_report WHERE user_id = ? AND c1 = 1 AND T15 = ? ORDER BY id"),
                                  {core::sesi().user_id, kKodePostingBerjangka});
        });
    tx.commit();
    return r;
}

namespace {

// A deposit of the recap set that still earns today, with its target as
// the database holds it.
struct CalonBerjangka {
    QString kode, email;
    double bunga = 0, pajak = 0;  // the recap's, to the cent; the tax 0 with the switch off
    bool ada_tujuan = false;
    savings::Rekening tujuan;
    bool tbunga_kosong = false;
};

// What a read of the candidates takes of each target: the whole account for
// the run, or only what the checks before the lock look at (its product and
// whether it is blocked), which spares making 100,000 accounts twice.
enum class BacaTujuan { Rekening, Periksa };

// The recap set's deposits that still earn today, in code order, each with
// its target as the database holds it and the recap's figures. The read
// starts from the deposits that earn today, found by their own indexed
// columns, and looks each target up by its key; the recap set, the user's
// frozen scratch rows, is read apart and matched here. Joined to the
// scratch rows in one statement, the server's planner, taking the many
// conditions on a deposit for independent, expects one deposit and reads
// the whole scratch table once per deposit.
std::vector<CalonBerjangka> baca_calon(db::Connection& conn, bool pajak, BacaTujuan baca = BacaTujuan::Rekening) {
    struct Beku {
        double bunga, pajak;
    };
    QHash<QString, Beku> beku;  // by the deposit's code, upper case: codes compare without regard to case
    {
        db::Query q = conn.query(QStringLiteral("SELECT T1, n3, n4 FROM temp_report WHERE user_id = ? AND c1 = 1 AND T15 = ?"),
                                 {core::sesi().user_id, kKodePostingBerjangka});
        while (q.next()) beku.insert(q.text(0).toUpper(), {q.number(1), q.number(2)});
    }
    std::vector<CalonBerjangka> out;
    if (beku.isEmpty()) return out;
    const SeleksiDeposan sel = deposan_berbunga_hari_ini(QStringLiteral("dep"));
    const bool penuh = baca == BacaTujuan::Rekening;
    db::Query q = conn.query(QStringLiteral("SELECT %1, pemasok.tbunga IS NULL, pemasok.id IS NOT NULL, dep.kode, dep.email "
                                            "FROM pemasok dep LEFT JOIN pemasok ON pemasok.kode = CAST(TRIM(dep.email) AS citext) "
                                            "WHERE %2 ORDER BY dep.kode")
                                 .arg(penuh ? savings::kKolomRekening : QStringLiteral("pemasok.produk, pemasok.status5"),
                                      sel.where),
                             sel.nilai);
    const int k = penuh ? savings::kJumlahKolomRekening : 2;
    while (q.next()) {
        const auto b = beku.constFind(q.text(k + 2).toUpper());
        if (b == beku.cend()) continue;
        CalonBerjangka c;
        if (penuh) {
            c.tujuan = savings::rekening_dari(q);
        } else {
            c.tujuan.produk = q.text(0);
            c.tujuan.status5 = q.text(1).trimmed();
        }
        c.tbunga_kosong = q.value(k).toBool();
        c.ada_tujuan = q.value(k + 1).toBool();
        c.kode = q.text(k + 2);
        c.email = q.text(k + 3).trimmed();
        c.bunga = core::bulat_sen(b->bunga);
        c.pajak = pajak ? core::bulat_sen(b->pajak) : 0.0;
        out.push_back(std::move(c));
    }
    return out;
}

// Why the run cannot credit a deposit's target; empty when it can.
QString tujuan_salah(const CalonBerjangka& c, const savings::ProdukSimpanan& produk) {
    const QString awal = QStringLiteral("Rekening tujuan ") + c.email + QStringLiteral(" dari deposito ") + c.kode;
    if (!c.ada_tujuan) return awal + QStringLiteral(" tidak ada !");
    if (!core::sama_kode(c.tujuan.status5, "n")) return awal + QStringLiteral(" diblokir !");
    if (!produk.cari(c.tujuan.produk))
        return QStringLiteral("Produk Simpanan : ") + c.tujuan.produk + QStringLiteral(", untuk Penabung dengan kode : ") +
               c.email + QStringLiteral(" tidak ada !");
    return {};
}

QStringList tujuan_salah(const std::vector<CalonBerjangka>& calon, const savings::ProdukSimpanan& produk) {
    QStringList salah;
    for (const CalonBerjangka& c : calon)
        if (QString e = tujuan_salah(c, produk); !e.isEmpty()) salah << e;
    return salah;
}

QStringList produk_tujuan(const std::vector<CalonBerjangka>& calon) {
    QStringList out;
    for (const CalonBerjangka& c : calon) out << c.tujuan.produk;
    out.removeDuplicates();
    return out;
}

// Before the lock: whether any deposit of the set earns today, the targets
// the run cannot credit, and the targets' products.
QStringList periksa_sebelum_kunci(db::Connection& conn) {
    const std::vector<CalonBerjangka> calon = baca_calon(conn, false, BacaTujuan::Periksa);
    if (calon.empty()) ledger::tak_ada(QString::fromLatin1(kBelumAdaDeposanPosting));
    const QStringList salah = tujuan_salah(calon, savings::ProdukSimpanan::baca(conn));
    if (!salah.isEmpty()) throw core::UserError(salah.join(QLatin1Char('\n')), QString(), ui::Icon::Critical);
    return produk_tujuan(calon);
}

}  // namespace

HasilPostingBerjangka posting_bunga_berjangka(db::Connection& conn, const MasukanBerjangka& m,
                                              const KemajuanBerjangka& kemajuan) {
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Data harus dilengkapi ! "), QStringLiteral("Pesan"))
            .di(QStringLiteral("Command3"));
    const SetelanBerjangka s = baca_setelan_berjangka(conn);
    HasilPostingBerjangka h;
    QStringList produk_awal;
    savings::KerangkaRun k{kKodePostingBerjangka, m.tanggal, core::kPesanTakTerduga};
    k.ada = [&](db::Connection& c) { produk_awal = periksa_sebelum_kunci(c); };
    QStringList akun{m.perkiraan};
    if (s.pajak) akun << s.noperpajak;
    k.akun = [&akun](ledger::AkunRun& a) { a << akun; };
    k.produk = [&](db::Connection&) { return produk_awal; };
    h.dijalankan = savings::jalankan_run(
        conn, k,
        [&](savings::Run& run) {
            // Read again under the lock: what changed since the checks is checked again.
            std::vector<CalonBerjangka> calon = baca_calon(conn, s.pajak);
            if (calon.empty()) run.tak_ada(QString::fromLatin1(kBelumAdaDeposanPosting));
            const QStringList salah = tujuan_salah(calon, run.produk);
            if (!salah.isEmpty())
                throw core::DitolakSebelumTulis(salah.join(QLatin1Char('\n')), QString(), ui::Icon::Critical);
            // The targets' rates accrue their interest below: none below zero.
            if (const QString minus = run.produk.suku_minus(produk_tujuan(calon)); !minus.isEmpty())
                throw core::DitolakSebelumTulis(minus, QString(), ui::Icon::Critical);
            int kartu = 0;
            for (const CalonBerjangka& c : calon) {
                run.batas_rekening(c.kode, c.bunga);
                kartu += c.pajak != 0 ? 2 : 1;
            }
            run.periksa_produk(akun, produk_tujuan(calon));

            run.nomori(kartu);
            KreditJasa kj(run, m.tanggal, {QStringLiteral("-"), QStringLiteral("Jasa Simp.Berjangka")},
                          {QStringLiteral("auto"), s.namapajak + QStringLiteral(" (AUTO)")});
            const QDate hari_ini = core::hari_ini();
            const QString tanggal_iso = m.tanggal.toString(Qt::ISODate);
            const QString simpan = QStringLiteral(
                "UPDATE pemasok SET tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? WHERE kode = ?");

            // A target credited twice builds on what the first credit left.
            struct Tujuan {
                savings::Rekening r;
                bool tbunga_kosong;
            };
            QHash<QString, Tujuan> tujuan;
            const int n = int(calon.size());
            for (int i = 0; i < n; ++i) {
                const CalonBerjangka& c = calon[size_t(i)];
                auto it = tujuan.find(c.tujuan.kode);
                if (it == tujuan.end()) it = tujuan.insert(c.tujuan.kode, {c.tujuan, c.tbunga_kosong});
                savings::Rekening& r = it->r;

                // The interest accrued up to today on the balance before this
                // credit, by the card's one accrual; the account's last
                // movement is the posting's date.
                if (!r.tanggal.isValid()) {
                    savings::hitung_tbunga(r, m.tanggal, 0);
                    it->tbunga_kosong = false;
                } else if (!it->tbunga_kosong) {
                    savings::hitung_tbunga(r, hari_ini, run.produk.cari(r.produk)->bunga);
                    r.tanggal = m.tanggal;
                }
                if (!r.batas_kredit || *r.batas_kredit == 0) r.batas_kredit = c.bunga;
                kj.kredit(r, c.bunga, c.pajak);
                // An empty `tbunga` keeps the date the target had.
                const QVariant tanggal =
                    r.tanggal == m.tanggal ? QVariant(tanggal_iso) : QVariant(r.tanggal.toString(Qt::ISODate));
                conn.send(simpan, {r.tabungan, *r.batas_kredit, tanggal,
                                   it->tbunga_kosong ? QVariant() : QVariant(r.tbunga), r.kode});
                ++h.deposito;
                run.maju(i + 1, n);
            }
            kj.tutup(h, QStringLiteral("-"),
                     QStringLiteral("Jasa Simp.Berjangka ") + hari_ini.toString(QStringLiteral("dd/MM/yy")),
                     {m.perkiraan, m.deskripsi}, s.pajak, {s.noperpajak, s.naperpajak});
        },
        kemajuan);
    return h;
}

ledger::report::LembarExcel lembar_bunga_berjangka(const RekapBerjangka& r) {
    using ledger::report::Data;
    using ledger::report::JenisSel;
    const SetelanBerjangka& s = r.setelan;
    const Data& d = r.baris;
    return lembar_jasa({{QStringLiteral("Kode"), 15},
                        {QStringLiteral("Nama"), 30},
                        {QStringLiteral("Tanggal"), 25},
                        {QStringLiteral("Rekening Jasa"), 15},
                        {QStringLiteral("Suku Jasa"), 25, JenisSel::Uang},
                        {QStringLiteral("Plafond"), 26.57, JenisSel::Uang},
                        {QStringLiteral("Jasa"), 26.57, JenisSel::Uang},
                        {s.pajak ? s.namapajak : QString(), 26.57, JenisSel::Uang}},
                       d.baris(), [&](int i) {
                           return QVariantList{d.nilai(i, 0).toString(), d.nilai(i, 1).toString(),
                                               d.nilai(i, 2).toString(), d.nilai(i, 6).toString(),
                                               d.nilai(i, 4).toDouble(), d.nilai(i, 3).toDouble(),
                                               d.nilai(i, 5).toDouble(), s.pajak ? d.nilai(i, 7).toDouble() : 0.0};
                       });
}

}  // namespace savings
