// The year's months of money the savings and cash-flow rules once got wrong:
// an emptied account that a time deposit still pays into, closed singly and
// collectively; an interest share taken back from a closed account; the tax
// the interest runs withheld, remitted in cash on the tax accounts classed as
// the shipped chart classes its own; a mandatory product stored with a
// deposit below zero; a voluntary account stored with a routine deposit
// below zero.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "cashbank/voucher.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/connection.h"
#include "loans/daftar_transaksi_pinjaman.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "loans/pinjaman_tidak_aktif.h"
#include "members/keuangan.h"
#include "savings/daftar_penabung.h"
#include "savings/daftar_transaksi_simpanan.h"
#include "savings/jalan_simpanan.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "savings/slip_simpanan.h"

#include <algorithm>
#include <functional>

namespace test {

void kelas_pajak_bawaan(db::Connection& conn) {
    // The shipped chart's tax payables, and the accounts of this chart
    // that hold the same.
    const std::pair<const char*, const char*> pajak[] = {{"02.400", "02.1202"}, {"02.410", "02.1203"}};
    for (const auto& [akun, bawaan] : pajak)
        conn.execute(QStringLiteral("UPDATE coa SET arus = (SELECT MIN(arus) FROM coa_template WHERE kodecoa = '0000' AND "
                                    "perkiraan = ?) WHERE perkiraan = ?"),
                     {QString::fromLatin1(bawaan), QString::fromLatin1(akun)});
}

void Tahun::tutup_tujuan(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    const QString bulan = akhir.toString(Qt::ISODate);
    core::set_jam(QDateTime(akhir, QTime(15, 0)));
    // A deposit opened at the desk, still open, whose interest goes into a
    // voluntary account still active.
    QString deposito, tujuan;
    for (const QString& kode : d_->deposito) {
        db::Query q = conn.query(
            QStringLiteral("SELECT t.kode FROM pemasok dep JOIN pemasok t ON t.kode = CAST(TRIM(dep.email) AS citext) "
                           "WHERE dep.kode = ? AND dep.status2 = 'a' AND dep.tabungan >= 0.01 AND t.jenis = 't' AND "
                           "t.status2 = 'a' AND t.status5 = 'n'"),
            {kode});
        if (q.next()) {
            deposito = kode;
            tujuan = q.text(0);
            break;
        }
    }
    if (tujuan.isEmpty()) return;
    // Its member empties it at the desk (a product that keeps a minimum
    // refuses: the account is left as it is) and asks for it to be closed.
    try {
        const double saldo = conn.scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {tujuan}).toDouble();
        if (saldo >= 0.01) {
            tabungan(conn, tujuan, akhir, QStringLiteral("PENARIKAN TUNAI"), saldo);
            ++m.tarik;
        }
    } catch (const core::UserError& e) {
        ++m.ditolak;
        if (!m.alasan.contains(e.text())) m.alasan << e.text();
        return;
    }
    ++m.tujuan_tutup;
    try {
        tutup_rekening(conn, tujuan);
        m.salah << QStringLiteral("%1: account %2 was closed while deposit %3 pays its interest into it")
                       .arg(bulan, tujuan, deposito);
    } catch (const core::UserError& e) {
        ++m.ditolak;
        if (!m.alasan.contains(e.text())) m.alasan << e.text();
        if (!e.text().contains(deposito))
            m.salah << QStringLiteral("%1: closing account %2 was refused with \"%3\", naming not deposit %4")
                           .arg(bulan, tujuan, e.text(), deposito);
    }
    // The bookkeeper closes every emptied account at once: this one stays,
    // or the deposit's interest goes into a closed account the savers' list
    // leaves out.
    try {
        savings::nonaktif_kolektif(conn);
    } catch (const core::UserError&) {
    }
    if (conn.scalar(QStringLiteral("SELECT status2 FROM pemasok WHERE kode = ?"), {tujuan}).toString() != QLatin1String("a"))
        m.salah << QStringLiteral("%1: the collective close closed account %2, which deposit %3 pays into")
                       .arg(bulan, tujuan, deposito);
    // The accounts it did close take no more desk traffic.
    std::vector<QString>& sukarela = d_->sukarela;
    const QStringList tertutup = d_->kolom(QStringLiteral("SELECT kode FROM pemasok WHERE status2 = 'ta'"));
    sukarela.erase(std::remove_if(sukarela.begin(), sukarela.end(),
                                  [&](const QString& k) { return tertutup.contains(k, Qt::CaseInsensitive); }),
                   sukarela.end());
}

void Tahun::bagian_kembali(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    core::set_jam(QDateTime(akhir, QTime(14, 0)));
    // An effective loan (its product passes 7.5 % of its interest on) owing
    // principal and no interest below zero, the one loan naming a voluntary
    // account that no time deposit pays into.
    QString kode, rekening;
    {
        db::Query q = conn.query(QStringLiteral(
            "SELECT p.kode, t.kode FROM pelanggan p JOIN pemasok t ON t.kode = CAST(p.kodes AS citext) WHERE "
            "p.status2 = 'a' AND p.keterangan = 'mn' AND p.pinjaman - p.totalbunga >= 1 AND p.totalbunga >= 0 AND "
            "t.jenis = 't' AND t.status2 = 'a' AND t.status5 = 'n' AND NOT EXISTS (SELECT 1 FROM pelanggan l WHERE "
            "CAST(l.kodes AS citext) = t.kode AND l.kode <> p.kode AND l.status2 <> 'ta') AND NOT EXISTS (SELECT 1 FROM "
            "pemasok d WHERE d.jenis = 'd' AND CAST(TRIM(d.email) AS citext) = t.kode AND d.status2 <> 'ta') "
            "ORDER BY p.kode"));
        if (!q.next()) return;
        kode = q.text(0);
        rekening = q.text(1);
    }
    const auto meja = [&](const QString& sandi, double pokok, double bunga) {
        return pinjaman_meja(conn, kode, akhir, sandi, pokok, bunga);
    };
    const auto ditutup = [&](const QString& tabel, const QString& k) {
        return conn.scalar(QStringLiteral("SELECT status2 FROM %1 WHERE kode = ?").arg(tabel), {k}).toString() ==
               QLatin1String("ta");
    };
    try {
        // 20,000 of interest charged: 1,500 of it into the account.
        const double bunga = 20000;
        const qint64 jasa = meja(QStringLiteral("BUNGA PINJAMAN"), 0, bunga).id_kartu;
        // The loan paid off, principal and billed interest, and closed.
        const loans::PinjamanTersimpan p = *loans::baca_pinjaman_tersimpan(conn, kode);
        meja(QStringLiteral("ANGSURAN"), p.sisa_pokok(), p.totalbunga.value_or(0));
        m.pinjaman_tutup += loans::nonaktif_kolektif_pinjaman(conn);
        if (!ditutup(QStringLiteral("pelanggan"), kode)) return;
        // The member takes the share out with the rest, and the account is
        // closed at its form: nothing pays into it any more.
        const double saldo =
            conn.scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {rekening}).toDouble();
        if (saldo >= 0.01) {
            tabungan(conn, rekening, akhir, QStringLiteral("PENARIKAN TUNAI"), saldo);
            ++m.tarik;
        }
        tutup_rekening(conn, rekening);
        ++m.rekening_tutup;
        if (!ditutup(QStringLiteral("pemasok"), rekening)) return;
        // The charge was a mistake: reversed, it takes the 1,500 back out of
        // the closed account, which owes it now and must be on the savers'
        // list again; the loan, overpaid by the 20,000, is made active and
        // pays it back, to be closed again at the close.
        loans::jurnal_balik_pinjaman(conn, jasa, akhir, {[] { return true; }, [] { return false; }});
        ++m.bagi_kembali;
        loans::aktifkan_pinjaman(conn, kode);
        meja(QStringLiteral("KEMBALI BUNGA"), 0, bunga);
    } catch (const core::UserError& e) {
        ++m.ditolak;
        if (!m.alasan.contains(e.text())) m.alasan << e.text();
    }
    // A closed account takes no more desk traffic.
    if (ditutup(QStringLiteral("pemasok"), rekening)) {
        std::vector<QString>& sukarela = d_->sukarela;
        sukarela.erase(std::remove(sukarela.begin(), sukarela.end(), rekening), sukarela.end());
    }
}

void Tahun::setor_pajak(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    core::set_jam(QDateTime(akhir, QTime(15, 30)));
    // What the tax accounts hold, withheld by the interest runs so far, paid
    // to the tax office from the cash desk.
    cashbank::Voucher v;
    v.jenis = cashbank::JenisVoucher::KasKeluar;
    v.tanggal = akhir;
    v.no_ref = QStringLiteral("-");
    v.keterangan = QStringLiteral("Setor pajak jasa simpanan");
    for (const char* akun : {"02.400", "02.410"}) {
        const qint64 saldo = conn.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) - COALESCE(SUM(%2), 0) FROM djurnal "
                                                        "WHERE perkiraan = ?")
                                             .arg(sen_sql(QStringLiteral("kredit")), sen_sql(QStringLiteral("debet"))),
                                         {QString::fromLatin1(akun)})
                                 .toLongLong();
        if (saldo > 0) v.baris.push_back({QString::fromLatin1(akun), {}, double(saldo) / 100});
    }
    if (v.baris.empty()) return;
    try {
        cashbank::simpan_voucher(conn, v);
        ++d_->tutup.kas;
    } catch (const core::UserError& e) {
        d_->tutup.salah << QStringLiteral("%1: the tax remitted in cash was refused: %2").arg(akhir.toString(Qt::ISODate), e.text());
    }
}

namespace {

// A recap or run (`apa`) that must refuse a deposit of -50,000 stored on
// `nama` ("product X", "account Y"), naming it: anything else is a fault.
void harus_tolak(QStringList& salah, const QString& bulan, const QString& apa, const QString& nama,
                 const std::function<void()>& f) {
    const QString kode = nama.section(QLatin1Char(' '), 1);
    try {
        f();
        salah << QStringLiteral("%1: the %2 took a deposit of -50,000 on %3").arg(bulan, apa, nama);
    } catch (const core::UserError& e) {
        if (!e.text().contains(kode, Qt::CaseInsensitive))
            salah << QStringLiteral("%1: the %2 refused a deposit below zero with \"%3\", naming not %4")
                         .arg(bulan, apa, e.text(), nama);
    }
}

}  // namespace

void Tahun::wajib_minus(const QDate& akhir) {
    using namespace tahun_dalam;
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    core::set_jam(QDateTime(akhir, QTime(15, 45)));
    const QString bulan = akhir.toString(Qt::ISODate);
    // The mandatory product stored with a deposit of -50,000: the recap
    // refuses it, naming the product; a set frozen with it, as before the
    // refusal, is refused by the run. Neither writes to the books.
    const QString produk = QStringLiteral("SIMPANAN WAJIB");
    const double setor = conn.scalar(QStringLiteral("SELECT bunga FROM produk WHERE nama = ?"), {produk}).toDouble();
    const savings::BentukKolektif& b = savings::bentuk_kolektif(savings::Kolektif::Wajib);
    savings::KriteriaKolektif k;
    k.tanggal = akhir;
    const QString sebelum = jejak_buku(conn);
    const auto tolak = [&](const char* apa, const std::function<void()>& f) {
        harus_tolak(m.salah, bulan, QStringLiteral("mandatory ") + QLatin1String(apa), QStringLiteral("product ") + produk, f);
    };
    conn.execute(QStringLiteral("UPDATE produk SET bunga = -50000 WHERE nama = ?"), {produk});
    try {
        savings::buat_daftar_kolektif(conn, b, k);
        savings::DaftarKolektif d = savings::DaftarKolektif::baca(conn, b);
        d.pilih_semua(true);
        tolak("recap", [&] { savings::simpan_rekap_kolektif(conn, b, d); });
        conn.execute(QStringLiteral("UPDATE produk SET bunga = ? WHERE nama = ?"), {setor, produk});
        savings::buat_daftar_kolektif(conn, b, k);
        d = savings::DaftarKolektif::baca(conn, b);
        d.pilih_semua(true);
        savings::simpan_rekap_kolektif(conn, b, d);
        conn.execute(QStringLiteral("UPDATE temp_report SET n2 = -50000 WHERE user_id = ? AND %1 = ?").arg(savings::kKolomJenisSet),
                     {core::sesi().user_id, b.kode_posting});
        tolak("run", [&] {
            savings::posting_kolektif(conn, b, {akhir, kKas, QStringLiteral("Kas"), QStringLiteral("Semua"), QStringLiteral("Simp Wajib")});
        });
    } catch (const core::UserError& e) {
        m.salah << QStringLiteral("%1: the mandatory list with a deposit below zero failed: %2").arg(bulan, e.text());
    }
    conn.execute(QStringLiteral("UPDATE produk SET bunga = ? WHERE nama = ?"), {setor, produk});
    if (jejak_buku(conn) != sebelum)
        m.salah << QStringLiteral("%1: the mandatory run refused for a deposit below zero wrote").arg(bulan);
    ++m.run_tolak_bunga;
}

// ---- a voluntary routine deposit stored below zero

void Tahun::sukarela_minus(const QDate& akhir) {
    using namespace tahun_dalam;
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    core::set_jam(QDateTime(akhir, QTime(15, 50)));
    const QString bulan = akhir.toString(Qt::ISODate);
    // The first account taking part in the routine deposit, as it stands.
    QString kode, anggota;
    double setor = 0;
    {
        db::Query q = conn.query(QStringLiteral("SELECT kode, fax, nilaiproduk FROM pemasok WHERE jenis = 't' AND "
                                                "status2 = 'a' AND status3 = 'y' AND status5 = 'n' AND nilaiproduk > 0 "
                                                "ORDER BY kode"));
        if (!q.next()) return;
        kode = q.text(0);
        anggota = q.text(1);
        setor = q.number(2);
    }
    const auto simpan_setor = [&](double x) {
        conn.execute(QStringLiteral("UPDATE pemasok SET nilaiproduk = ? WHERE kode = ?"), {x, kode});
    };
    // What the member is billed each month: a deposit below zero bills as
    // none and takes nothing off the rest.
    const auto kewajiban = [&] {
        members::update_keuangan_satu_anggota(conn, anggota);
        return conn.scalar(QStringLiteral("SELECT kewajiban FROM anggota WHERE NoAng = ?"), {anggota}).toDouble();
    };
    simpan_setor(0);
    const double tanpa = kewajiban();
    simpan_setor(-50000);
    if (const double minus = kewajiban(); core::sen(minus) != core::sen(tanpa))
        m.salah << QStringLiteral("%1: member %2 is billed %3 a month with account %4's deposit of -50,000, %5 without it")
                       .arg(bulan, anggota, rp(minus), kode, rp(tanpa));

    // The recap refuses it naming the account; a deposit stored since a
    // recap that froze the account is refused by the run. Neither writes to
    // the books.
    const savings::BentukKolektif& b = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    savings::KriteriaKolektif k;
    k.tanggal = akhir;
    const QString sebelum = jejak_buku(conn);
    const auto tolak = [&](const char* apa, const std::function<void()>& f) {
        harus_tolak(m.salah, bulan, QStringLiteral("voluntary ") + QLatin1String(apa), QStringLiteral("account ") + kode, f);
    };
    const auto rekap = [&] {
        savings::buat_daftar_kolektif(conn, b, k);
        savings::DaftarKolektif d = savings::DaftarKolektif::baca(conn, b);
        d.pilih_semua(true);
        savings::simpan_rekap_kolektif(conn, b, d);
    };
    try {
        tolak("recap", rekap);
        simpan_setor(setor);
        rekap();
        simpan_setor(-50000);
        tolak("run", [&] { savings::posting_kolektif(conn, b, {akhir, kKas, QStringLiteral("Kas"), QStringLiteral("Semua"), {}}); });
    } catch (const core::UserError& e) {
        m.salah << QStringLiteral("%1: the voluntary list with a deposit below zero failed: %2").arg(bulan, e.text());
    }
    simpan_setor(setor);
    kewajiban();
    if (jejak_buku(conn) != sebelum)
        m.salah << QStringLiteral("%1: the voluntary run refused for a deposit below zero wrote").arg(bulan);
    ++m.run_tolak_setoran;
}

// ---- cheques that bounce

QStringList periksa_batas_bunga(db::Connection& conn) {
    QStringList salah;
    daftar_salah(conn, salah, QStringLiteral("interest base above the balance (account, balance, base)"),
                 QStringLiteral("SELECT kode, tabungan, batas_kredit FROM pemasok WHERE jenis IN ('t', 'd') AND "
                                "%1 > %2 ORDER BY kode")
                     .arg(sen_sql(QStringLiteral("batas_kredit")), sen_sql(QStringLiteral("COALESCE(tabungan, 0)"))));
    return salah;
}

void Tahun::cek_tolak(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    const QString bulan = akhir.toString(Qt::ISODate);
    const QDate hari = akhir.addDays(-6);
    core::set_jam(QDateTime(hari, QTime(10, 0)));
    const auto balik = [&](const savings::HasilSimpanan& h, const QString& kode) {
        savings::jurnal_balik_simpanan(conn, savings::baris_kartu_tersimpan(conn, h.nomor, kode), hari, [] { return true; });
        ++m.balik;
        for (const QString& s : periksa_batas_bunga(conn))
            if (s.contains(kode)) m.salah << bulan + QStringLiteral(": a bounced cheque reversed left ") + s;
    };
    // A voluntary account paid a 5,000,000 cheque; its member draws what it
    // held before down to the product's minimum, then the cheque bounces.
    QString sukarela, no;
    double lebih = 0;
    {
        db::Query q = conn.query(QStringLiteral(
            "SELECT p.kode, p.fax, p.tabungan - COALESCE(pr.saldo, 0) FROM pemasok p JOIN produk pr ON pr.nama = p.produk "
            "WHERE p.jenis = 't' AND p.status2 = 'a' AND p.status5 = 'n' AND p.tabungan - COALESCE(pr.saldo, 0) >= 100000 "
            "ORDER BY p.kode"));
        if (!q.next()) return;
        sukarela = q.text(0);
        no = q.text(1);
        lebih = q.number(2);
    }
    try {
        const savings::HasilSimpanan cek = tabungan(conn, sukarela, hari, QStringLiteral("SETORAN TUNAI"), 5000000);
        ++m.setor;
        tabungan(conn, sukarela, hari, QStringLiteral("PENARIKAN TUNAI"), lebih);
        ++m.tarik;
        balik(cek, sukarela);
        // The same member opens a time deposit with a 10,000,000 cheque that
        // bounces; the account stays open, holding nothing.
        const QString deposito = QStringLiteral("JC-%1").arg(akhir.month(), 2, 10, QLatin1Char('0'));
        buka_deposito(conn, deposito, no, sukarela, hari, 1);
        const savings::HasilSimpanan buka = tabungan(conn, deposito, hari, QStringLiteral("SETORAN TUNAI"), 10000000);
        ++m.deposito_buka;
        balik(buka, deposito);
    } catch (const core::UserError& e) {
        m.salah << bulan + QStringLiteral(": a bounced cheque was refused: ") + e.text();
    }
}

}  // namespace test
