// The year's runs started when they should not run: a second time in the
// month, without an account they need, over a product stored with a rate
// below zero. Each declined or refused, writing nothing.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "loans/jasa_rc.h"
#include "loans/posting_jasa.h"
#include "loans/proses_jasa.h"
#include "savings/bunga_berjangka.h"
#include "savings/bunga_simpanan.h"
#include "loans/posting_angsuran.h"
#include "savings/posting_saldo_minimum.h"
#include "savings/potongan_simpanan.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "ui/prompter.h"

namespace test {

// What a run may write, summed: journals, card lines, balances, running
// totals, run dates, counters.
QString jejak_buku(db::Connection& conn) {
    // Amounts summed in whole cents: a server adds floating columns in any
    // order, and over millions of lines the order moves the last cents.
    const auto s = [](const char* kolom) { return QStringLiteral("SUM(%1)").arg(sen_sql(QLatin1String(kolom))); };
    const QString sql[] = {
        QStringLiteral("SELECT COUNT(*), %1 FROM hjurnal").arg(s("jumlah")),
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM djurnal").arg(s("debet"), s("kredit")),
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM hutang").arg(s("debet"), s("kredit")),
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM piutang").arg(s("debet"), s("kredit")),
        QStringLiteral("SELECT %1, %2, %3, MAX(tanggal) FROM pemasok").arg(s("tabungan"), s("batas_kredit"), s("tbunga")),
        QStringLiteral("SELECT %1, %2, SUM(ke), MAX(tanggal) FROM pelanggan").arg(s("pinjaman"), s("totalbunga")),
        QStringLiteral("SELECT %1, %2, %3 FROM coa").arg(s("debet1"), s("kredit1"), s("saldo1")),
        QStringLiteral("SELECT COUNT(*), MAX(tanggal) FROM posting"),
        QStringLiteral("SELECT SUM(GL), SUM(PN), SUM(RN) FROM hitung")};
    QStringList out;
    for (const QString& q : sql) {
        db::Query r = conn.query(q);
        QStringList sel;
        if (r.next())
            for (int c = 0; c < r.columnCount(); ++c) sel << r.value(c).toString();
        out << sel.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(" | "));
}

QStringList periksa_posting_kedua(db::Connection& conn, const QDate& akhir, int* dijalankan) {
    using namespace tahun_dalam;
    core::set_jam(QDateTime(akhir, QTime(18, 0)));
    ui::ScriptedPrompter tanya;
    tanya.defaultAnswer = false;
    const QString sebelum = jejak_buku(conn);
    QStringList salah;
    const auto lagi = [&](const QString& nama, const std::function<void()>& posting) {
        const size_t ditanya = tanya.shown.size();
        if (dijalankan) ++*dijalankan;
        try {
            posting();
        } catch (const core::UserError& e) {
            salah << QStringLiteral("%1 run again: refused with \"%2\" instead of asking").arg(nama, e.text());
            return;
        }
        bool ada = false;
        for (size_t i = ditanya; i < tanya.shown.size(); ++i) ada = ada || tanya.shown[i].question;
        if (!ada) salah << QStringLiteral("%1 run again in the month: no question asked").arg(nama);
    };
    const QString pendapatan = QStringLiteral("04.100"), nama_pendapatan = QStringLiteral("Pendapatan Jasa Pinjaman");
    for (const loans::MetodeJasa m : {loans::MetodeJasa::Flat, loans::MetodeJasa::Anuitas, loans::MetodeJasa::Efektif}) {
        const loans::BentukJasa& b = loans::bentuk_jasa(m);
        lagi(QStringLiteral("Jasa pinjaman ") + b.kode_metode, [&] {
            loans::posting_jasa(conn, b, {akhir, pendapatan, nama_pendapatan, QStringLiteral("Semua")});
        });
    }
    lagi(QStringLiteral("Jasa rekening koran"), [&] {
        loans::posting_jasa_rc(conn, loans::rekap_jasa_rc(conn).set, {akhir, pendapatan, nama_pendapatan, QStringLiteral("Semua")});
    });
    for (const loans::MetodeAngsuran m : kMetodeAngsuran) {
        const loans::BentukAngsuran& b = loans::bentuk_angsuran(m);
        lagi(QStringLiteral("Angsuran ") + b.kode_metode, [&] {
            loans::posting_angsuran(conn, b, masukan_angsuran(akhir), [&]() -> loans::SetAngsuran {
                throw core::UserError(QStringLiteral("the posting set was asked for"));
            });
        });
    }
    lagi(QStringLiteral("Simpanan wajib"), [&] {
        savings::posting_kolektif(conn, savings::bentuk_kolektif(savings::Kolektif::Wajib),
                                  {akhir, kKas, QStringLiteral("Kas"), QStringLiteral("Semua"), QStringLiteral("Simp Wajib")});
    });
    lagi(QStringLiteral("Jasa simpanan"), [&] {
        const savings::SetelanBunga s = savings::baca_setelan_bunga(conn);
        savings::posting_bunga_simpanan(conn, {akhir, QStringLiteral("05.100"), QStringLiteral("Biaya Jasa Simpanan"), s.pajak,
                                               s.namapajak, s.noperpajak, s.naperpajak});
    });
    // The deposits' run is daily: it runs again only on a day it ran.
    if (core::tanggal_posting(conn, savings::kKodePostingBerjangka) == akhir)
        lagi(QStringLiteral("Jasa simpanan berjangka"), [&] {
            savings::posting_bunga_berjangka(conn, {akhir, QStringLiteral("05.200"),
                                                    QStringLiteral("Biaya Jasa Simpanan Berjangka")});
        });
    lagi(QStringLiteral("Potongan simpanan"), [&] {
        savings::MasukanPotongan m;
        m.jumlah = 2500;
        m.keterangan = QStringLiteral("ADM-Biaya Administrasi");
        m.perkiraan = QStringLiteral("04.200");
        m.deskripsi = QStringLiteral("Pendapatan Administrasi");
        m.tanggal = akhir;
        savings::posting_potongan_simpanan(conn, m);
    });
    lagi(QStringLiteral("Saldo minimum"), [&] { savings::posting_saldo_minimum(conn, akhir); });
    const QString sesudah = jejak_buku(conn);
    if (sesudah != sebelum) salah << QStringLiteral("a declined second run wrote: %1 -> %2").arg(sebelum, sesudah);
    return salah;
}
namespace {

// The savings interest run as its window runs it: the recap (of every
// product or of one), then the posting with the settings the recap read.
void bunga_simpanan(db::Connection& conn, const QDate& akhir, const std::optional<QString>& produk = std::nullopt) {
    const savings::RekapBunga r = savings::hitung_bunga_simpanan(conn, produk);
    const savings::SetelanBunga& s = r.setelan;
    savings::posting_bunga_simpanan(conn, {akhir, QStringLiteral("05.100"), QStringLiteral("Biaya Jasa Simpanan"), s.pajak,
                                           s.namapajak, s.noperpajak, s.naperpajak});
}

}  // namespace

void Tahun::bulan_buruk(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    core::set_jam(QDateTime(akhir, QTime(16, 0)));
    const QString bulan = akhir.toString(Qt::ISODate);
    if (akhir.month() == 5) {
        // The tax account's setting was emptied: the savings interest run
        // refuses, naming what is missing, and writes nothing; set again,
        // the close runs it.
        const auto akun = core::setelan(conn, QStringLiteral("noperpajak"));
        core::simpan_setelan(conn, QStringLiteral("noperpajak"), akun->Nilai, QString());
        const QString sebelum = jejak_buku(conn);
        try {
            bunga_simpanan(conn, akhir);
            m.salah << QStringLiteral("%1: the savings interest run posted without a tax account").arg(bulan);
        } catch (const core::UserError& e) {
            if (!e.text().contains(QLatin1String("pajak"), Qt::CaseInsensitive))
                m.salah << QStringLiteral("%1: the savings interest run refused without the tax account, saying \"%2\", "
                                          "which names no account")
                               .arg(bulan, e.text());
        }
        if (jejak_buku(conn) != sebelum)
            m.salah << QStringLiteral("%1: the savings interest run refused for a missing account wrote").arg(bulan);
        core::simpan_setelan(conn, QStringLiteral("noperpajak"), akun->Nilai, akun->nilai2);
        ++m.run_tolak_akun;
    }
    if (akhir.month() == 7) {
        // A savings product stored with a rate below zero before the forms
        // refused one: the run over that product refuses, naming it, and
        // writes nothing. (A run that posts it takes the month's run.)
        const QString produk = QStringLiteral("TABUNGAN HARIAN");
        const double bunga = conn.scalar(QStringLiteral("SELECT bunga FROM produk WHERE nama = ?"), {produk}).toDouble();
        conn.execute(QStringLiteral("UPDATE produk SET bunga = -5 WHERE nama = ?"), {produk});
        const QString sebelum = jejak_buku(conn);
        try {
            bunga_simpanan(conn, akhir, produk);
            m.salah << QStringLiteral("%1: the savings interest run posted at a rate of -5 % on %2").arg(bulan, produk);
        } catch (const core::UserError& e) {
            if (!e.text().contains(produk, Qt::CaseInsensitive))
                m.salah << QStringLiteral("%1: the savings interest run refused a rate of -5 % with \"%2\", naming no product")
                               .arg(bulan, e.text());
            if (jejak_buku(conn) != sebelum)
                m.salah << QStringLiteral("%1: the savings interest run refused for a rate below zero wrote").arg(bulan);
        }
        conn.execute(QStringLiteral("UPDATE produk SET bunga = ? WHERE nama = ?"), {bunga, produk});
        ++m.run_tolak_bunga;
    }
}

}  // namespace test
