/*
 * Lists the instalments of one loan method and records which loans the user ticked.
 * tampilkan_angsuran starts the calculation and, in its callback, has isi_daftar_angsuran copy the
 * loans into temp_report and read them back as list rows. total_angsuran sums that list, and
 * pilih_angsuran writes the ticks to pelanggan.status4 and returns the ticked rows. The choice is
 * accepted only for a list made under the criteria still in force, so showing must come before
 * choosing.
 */
#include "loans/daftar_angsuran.h"

#include "core/error.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "loans/posting_jasa.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace loans {

// With satu_tetap an amount of exactly 1 stays 1; any other amount, 1.5 for example, goes through
// the rounding to hundreds.
double dibulatkan_angsuran(double jumlah, bool satu_tetap) {
    if (satu_tetap && jumlah == 1) return 1;
    return core::bulatkan_ratusan(jumlah);
}

QString terbilang_angsuran(double jumlah) {
    // Whole rupiah first: a fraction would count in the twelve-digit limit.
    return QStringLiteral("# ") + core::terbilang(core::bulat(jumlah), core::Gaya::Campuran) +
           QStringLiteral("Rupiah #");
}

// Twenty names, matched by position with the twenty cells of each t.tambah call below; a change in
// one needs the same change in the other.
QStringList kolom_daftar_angsuran() {
    return {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
            QStringLiteral("T5"), QStringLiteral("T6"), QStringLiteral("T7"), QStringLiteral("T8"),
            QStringLiteral("T9"), QStringLiteral("T10"), QStringLiteral("n1"), QStringLiteral("n2"),
            QStringLiteral("n3"), QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("c1"),
            QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};
}

// Not a pure read: it replaces the rows in temp_report and, for closing instalments, updates
// pelanggan as well. The rows are written first and read back afterwards, which gives each list
// row its temp_report id.
DaftarAngsuran isi_daftar_angsuran(db::Connection& conn, const BentukAngsuran& b, const loans::KriteriaBatch& k) {
    ledger::report::TempReport t(conn, kolom_daftar_angsuran());
    t.kosongkan();
    const loans::Metode metode = loans::metode_dari_kode(b.kode_metode);
    // The column bunga2 is the principal part here: the loop reads it into pokok and this
    // statement writes pokok back.
    const QString tulis_penutup = QStringLiteral("UPDATE pelanggan SET bunga2 = ?, angsuran = ? WHERE id = ?");
    // These two balances have no column in temp_report, so they wait here until the rows are read
    // back and are then found by loan code.
    QHash<QString, std::pair<double, double>> saldo;  // by code: `pinjaman`, `totalbunga` as listed
    QHash<double, QString> kata;  // each rounded amount in words, spelt once: most loans share a few amounts
    {
        db::Query q = kriteria_angsuran(conn, b, k).baca(
            conn, QStringLiteral("id, kode, nama, kontak, tgl_registrasi, batas_kredit, waktu, bunga, ke, bunga2, "
                                 "tbunga, angsuran, pinjaman, totalbunga"));
        while (q.next()) {
            loans::Pinjaman p;
            p.metode = metode;
            p.batas_kredit = q.value(5).toDouble();
            p.waktu = q.value(6).toDouble();
            p.bunga = q.value(7).toDouble();
            p.ke = q.value(8).toDouble();
            double pokok = q.value(9).toDouble();
            p.tbunga = q.value(10).toDouble();
            double angsuran = q.value(11).toDouble();
            p.pinjaman = q.value(12).toDouble();
            p.totalbunga = q.value(13).toDouble();
            // Skips before anything is stored, so such a loan is neither listed nor given a
            // closing instalment.
            if (p.tbunga < 0 && b.buang_bunga_negatif) continue;
            saldo.insert(q.value(1).toString(), {p.pinjaman, p.totalbunga});
            // In a closing instalment both pokok and angsuran become the amount from
            // sisa_angsuran, and both are saved, so the table and the list agree. The interest in
            // tbunga stays as read.
            if (b.penutup != Penutup::Tidak && loans::penutup_angsuran(p, pokok)) {
                pokok = angsuran = loans::sisa_angsuran(p);
                conn.send(tulis_penutup, {pokok, angsuran, q.value(0)});
            }
            // Has to follow the closing step, so that the rounded amount and its words are taken
            // from the final instalment.
            const double bulat = dibulatkan_angsuran(angsuran, b.satu_tetap_daftar);
            auto dieja = kata.constFind(bulat);
            if (dieja == kata.constEnd()) dieja = kata.insert(bulat, terbilang_angsuran(bulat));
            // T9 is the loan amount divided by the instalment: 12,000,000 at 1,000,000 gives 12.
            // It stays null when the instalment is 0, which avoids a division by zero, or when the
            // form does not want it. The instalment number goes in twice, as T10 and n2.
            t.tambah({q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), *dieja, q.value(7),
                      angsuran == 0 || !b.tulis_t9 ? QVariant() : QVariant(p.batas_kredit / angsuran), q.value(8), bulat,
                      q.value(8), pokok, p.tbunga, angsuran, 0, 0, 0, 0, 0});
        }
    }
    DaftarAngsuran d(b);
    auto angka = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toDouble()); };
    // Position 0 is the row's id, so the named columns count from 1: T1 is value(1), n1 is
    // value(6) and T10 is value(10).
    ledger::report::baca_kerja(conn, d, QStringLiteral("T1, T2, n3, n4, n5, n1, T5, T6, T8, T10"),
                               [&](const db::Query& q) {
                                   if (q.value(1).toString().isEmpty()) return;
                                   BarisAngsuran r;
                                   r.id = q.value(0).toLongLong();
                                   r.kode = q.value(1).toString();
                                   r.nama = q.value(2).toString();
                                   r.pokok = angka(q.value(3));
                                   r.jasa = angka(q.value(4));
                                   r.angsuran = angka(q.value(5));
                                   r.dibulatkan = angka(q.value(6));
                                   r.realisasi = angka(q.value(7));
                                   r.waktu = angka(q.value(8));
                                   r.persen = angka(q.value(9));
                                   r.ke = angka(q.value(10));
                                   // A code not found in the map gives a pair of zeros, not an
                                   // error.
                                   std::tie(r.pinjaman, r.totalbunga) = saldo.value(r.kode);
                                   d.tambah(std::move(r));
                               });
    return d;
}

// t.daftar starts as an empty list and is filled only when hitung_angsuran calls back, on the
// connection it passes. The callback holds t by reference, so it must run before this function
// returns.
TampilAngsuran tampilkan_angsuran(db::Connection& conn, const BentukAngsuran& b, const loans::KriteriaBatch& k,
                                  const QString& acuan_bunga, const std::function<void(int, int)>& kemajuan) {
    TampilAngsuran t{{}, DaftarAngsuran(b)};
    t.hitung = hitung_angsuran(conn, loans::metode_dari_kode(b.kode_metode), k, acuan_bunga, kemajuan,
                               [&](db::Connection& c) { t.daftar = isi_daftar_angsuran(c, b, k); });
    return t;
}

namespace {
// The list's amount columns (index into its column table).
constexpr int kKolomPokok = 2, kKolomJasa = 3, kKolomAngsuran = 4, kKolomDibulatkan = 5;
}  // namespace

TotalAngsuran total_angsuran(const DaftarAngsuran& d, const QString& pembulatan) {
    TotalAngsuran t;
    t.pokok = core::format_angka(d.total(kKolomPokok));
    t.jasa = core::format_angka(d.total(kKolomJasa));
    t.angsuran = core::format_angka(d.total(kKolomAngsuran));
    t.dibulatkan = core::format_angka(d.total(kKolomDibulatkan));
    // The difference is rounded total minus instalment total, subtracted in cents to keep
    // floating-point remainders out: 123,450,000 - 123,446,700 = 3,300 cents, shown as 33 rupiah.
    // When pembulatan_ganjil holds, it is a fixed 0 whatever the totals are.
    t.selisih = core::pembulatan_ganjil(pembulatan)
                    ? QStringLiteral("0")
                    : core::format_angka(core::dari_sen(d.total_sen(kKolomDibulatkan) - d.total_sen(kKolomAngsuran)));
    t.dipilih = QString::number(d.dipilih());
    return t;
}

// The date counts only for payroll lists; otherwise two criteria that differ in the date alone are
// the same. Testing a.payroll is enough, as both flags are known to be equal by then. A new
// criterion must be added here, or a list made under its old value would still be accepted.
bool kriteria_sama(const loans::KriteriaBatch& a, const loans::KriteriaBatch& b) {
    return a.produk == b.produk && a.sektor == b.sektor && a.sub_sektor == b.sub_sektor && a.avalis == b.avalis &&
           a.pekerjaan == b.pekerjaan && a.payroll == b.payroll && (!a.payroll || a.tanggal == b.tanggal);
}

// Refuses an empty list, one never shown, one made under other criteria, or one with a loan that
// is no longer active, each with the same message. With nothing ticked it still saves the ticks
// and returns a set without rows.
SetAngsuran pilih_angsuran(db::Connection& conn, const BentukAngsuran& b, const DaftarAngsuran& d,
                           const std::optional<loans::KriteriaBatch>& dibuat, const loans::KriteriaBatch& sekarang) {
    auto tolak = [] { return core::UserError(QString::fromUtf8(kTampilkanDulu), {}, ui::Icon::None); };
    if (d.size() == 0 || !dibuat || !kriteria_sama(*dibuat, sekarang)) throw tolak();
    SetAngsuran s;
    s.uraian = uraian_angsuran(kriteria_angsuran(conn, b, sekarang));
    // Holds row positions, and is declared outside the block because it is used after the commit.
    std::vector<int> dicentang;
    {
        db::Transaction tx(conn);
        // The method's active loans read once, so the ticks are sent without
        // a round trip each: a listed loan missing here would have changed no
        // row, and is refused before anything is written.
        QSet<QString> aktif;
        aktif.reserve(d.size());
        db::Query q = conn.query(QStringLiteral("SELECT kode FROM pelanggan WHERE keterangan = ? AND status2 = 'a'"),
                                 {b.kode_metode});
        while (q.next()) aktif.insert(q.text(0));
        // A separate pass before the first update: one missing loan refuses the whole list, so no
        // part of the ticks is saved.
        for (int i = 0; i < d.size(); ++i)
            if (!aktif.contains(d.baris(i).kode)) throw tolak();
        const QString tulis = QStringLiteral(
            "UPDATE pelanggan SET status4 = ? WHERE kode = ? AND keterangan = ? AND status2 = 'a'");
        for (int i = 0; i < d.size(); ++i) {
            const BarisAngsuran& r = d.baris(i);
            // Unticked rows are written too, as "n", which clears a "y" left from an earlier
            // choice.
            conn.send(tulis, {r.centang ? QStringLiteral("y") : QStringLiteral("n"), r.kode, b.kode_metode});
            if (r.centang) dicentang.push_back(i);
        }
        tx.commit();
    }
    // Sorted by position, then copied once: a row is too large to move about.
    std::stable_sort(dicentang.begin(), dicentang.end(),
                     [&d](int x, int y) { return d.baris(x).kode < d.baris(y).kode; });
    s.baris.reserve(dicentang.size());
    // Copies the rows in order of loan code; d itself keeps its order and its ticks.
    for (int i : dicentang) s.baris.push_back(d.baris(i));
    return s;
}

}  // namespace loans
