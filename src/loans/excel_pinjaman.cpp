/*
 * Builds the borrower sheet: one row per loan and a totals row at the end. lembar_pinjaman lays
 * out the headings, walks the selection either directly or through saldo_per_tanggal, and hands
 * each row to Penulis with its two balances in whole sen. Penulis adds the estimate of the
 * instalment, keeps running sums and reports progress. tutup() must come last, since it appends
 * the sums gathered by tulis().
 */
#include "loans/excel_pinjaman.h"

#include "core/clock.h"
#include "core/helpers.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ui/tanggal.h"

#include <algorithm>
#include <array>

namespace loans {

namespace {

// Nine identity cells, plafond and rate, the instalment count, three balances, four estimate cells
// and two closing texts: 9 + 2 + 1 + 3 + 4 + 2 = 21. tulis() must append just as many.
constexpr int kJumlahKolomExcel = 21;

// The loan columns the sheet reads, by position; `p` qualifies them.
QString kolom_lembar(const QString& p) {
    return QStringLiteral("%1kode, %1kota, %1nama, %1alamat, %1perkiraan, %1kontak, %1deskripsi, %1propinsi, "
                          "%1nama_sales, %1batas_kredit, %1bunga, %1ke, %1waktu, %1totalbunga, %1pinjaman, "
                          "%1tbunga, %1tanggal, %1keterangan, %1status6, %1payroll")
        .arg(p);
}
// Positions in kolom_lembar's list, kode at 0 to payroll at 19. A name added or moved in one must
// be added or moved in the other, or cells are read from the wrong column.
struct K {
    enum { kode, kota, nama, alamat, perkiraan, kontak, deskripsi, propinsi, nama_sales, batas_kredit, bunga, ke, waktu,
           totalbunga, pinjaman, tbunga, tanggal, keterangan, status6, payroll };
};

ledger::report::LembarExcel lembar_kosong() {
    using ledger::report::JenisSel;
    using ledger::report::KolomExcel;
    using ledger::report::LembarExcel;
    static const struct {
        const char* judul;
        double lebar;
        JenisSel jenis;
    } kolom[kJumlahKolomExcel] = {
        {"No. Pinjaman", 15, JenisSel::Teks},       {"No. Anggota", 15, JenisSel::Teks},
        {"Nama Peminjam", 30, JenisSel::Teks},      {"Alamat", 30, JenisSel::Teks},
        {"Produk", 30, JenisSel::Teks},             {"Sektor", 25, JenisSel::Teks},
        {"Sub Sektor", 25, JenisSel::Teks},         {"Pekerjaan", 25, JenisSel::Teks},
        {"Avalis (AO)", 20, JenisSel::Teks},        {"Realisasi", 26.57, JenisSel::Uang},
        {"Suku Jasa", 8.57, JenisSel::Angka},       {"Angsuran Ke", 20, JenisSel::Teks},
        {"Total Jasa", 15, JenisSel::Uang},         {"Sisa Pokok", 15, JenisSel::Uang},
        {"Total Pinjaman", 26.57, JenisSel::Uang},  {"Angsuran Pokok", 15, JenisSel::Uang},
        {"Angsuran Jasa", 15, JenisSel::Uang},      {"Total Angsuran", 26.57, JenisSel::Uang},
        {"Pembulantan Total Angsuran", 26.57, JenisSel::Uang},
        {"Ikut Tagihan Bulanan", 20, JenisSel::Teks}, {"Tanggal Penagihan", 20, JenisSel::Teks},
    };
    LembarExcel l;
    for (const auto& k : kolom) l.kolom.push_back(KolomExcel{QString::fromLatin1(k.judul), k.lebar, k.jenis});
    return l;
}

// A count or a term as the sheet prints it: 12, not 12.0.
QString angka_sel(double x) { return QString::number(x, 'g', 15); }

// Columns 13 to 17 of the rows written, summed as the sheet shows them.
using Total = std::array<qint64, 5>;

// Walks the loans and writes their rows; the balances come from `saldo`.
class Penulis {
public:
    // Keeps references to the sheet and the callback, so both must outlive it. Progress is told in
    // about 200 steps: 1000 loans give a step of 5, while 150 give 0, raised to 1 so that lapor()
    // does not divide by zero.
    Penulis(ledger::report::LembarExcel& l, int jumlah, const KemajuanPinjaman& kemajuan)
        : l_(l),
          jumlah_(jumlah),
          kemajuan_(kemajuan),
          langkah_(std::max(1, jumlah / 200)),
          hari_ini_(core::hari_ini()) {}

    void tulis(const db::Query& q, int posisi, qint64 bunga_saldo, qint64 pokok_saldo) {
        QVariantList b;
        b.reserve(kJumlahKolomExcel);
        for (int c = K::kode; c <= K::nama_sales; ++c) b << q.value(c).toString();
        b << core::bulat_sen(q.value(K::batas_kredit).toDouble()) << q.value(K::bunga).toDouble();
        // The stored number is one ahead of what is printed: `ke` 4 with `waktu` 12 gives "3 /
        // 12".
        b << angka_sel(q.value(K::ke).toDouble() - 1) + QStringLiteral(" / ") + angka_sel(q.value(K::waktu).toDouble());
        const qint64 saldo[3] = {bunga_saldo, pokok_saldo, bunga_saldo + pokok_saldo};
        for (int i = 0; i < 3; ++i) {
            b << core::dari_sen(saldo[i]);
            total_[size_t(i)] += saldo[i];
        }

        // The estimate uses the loan's current columns and today's date, even when the balances
        // beside it are as at another day.
        Pinjaman p;
        p.metode = metode_dari_kode(q.value(K::keterangan).toString());
        p.batas_kredit = q.value(K::batas_kredit).toDouble();
        p.bunga = q.value(K::bunga).toDouble();
        p.waktu = q.value(K::waktu).toDouble();
        p.pinjaman = q.value(K::pinjaman).toDouble();
        p.totalbunga = q.value(K::totalbunga).toDouble();
        p.tbunga = q.value(K::tbunga).toDouble();
        p.ke = q.value(K::ke).toDouble();
        // A loan never moved has run no days.
        const QDate terakhir = QDate::fromString(q.value(K::tanggal).toString().left(10), Qt::ISODate);
        const int hari = terakhir.isValid() ? int(terakhir.daysTo(hari_ini_)) : 0;
        if (const auto a = taksiran_angsuran(p, hari)) {
            // Both parts become whole sen before they are added, so the total shown is exactly the
            // sum of the two cells before it.
            const qint64 pokok = core::sen(a->pokok), bunga_a = core::sen(a->bunga);
            b << core::dari_sen(pokok) << core::dari_sen(bunga_a) << core::dari_sen(pokok + bunga_a)
              << core::bulatkan_ratusan(core::dari_sen(pokok + bunga_a));
            total_[3] += pokok;
            total_[4] += bunga_a;
        } else {
            // No figures of the loan before stand in for an estimate the rules do not give.
            b << QVariant() << QVariant() << QVariant() << QVariant();
        }
        b << q.value(K::status6).toString() << ui::tanggal_tampil(q.value(K::payroll).toString());
        l_.baris.push_back(std::move(b));
        lapor(posisi, q.value(K::kode).toString());
    }

    // The last position is told even when the step does not divide it: of 1003 loans, told every
    // 5, 1003 still comes after 1000.
    void lapor(int posisi, const QString& k) const {
        if (kemajuan_ && (posisi % langkah_ == 0 || posisi == jumlah_)) kemajuan_(posisi, jumlah_, k);
    }

    void tutup() {
        QVariantList b(kJumlahKolomExcel);
        for (int i = 0; i < 5; ++i) b[12 + i] = core::dari_sen(total_[size_t(i)]);
        const double angsuran = core::dari_sen(total_[3] + total_[4]);
        b[17] = angsuran;
        // Raised from the summed instalment, not summed from the rows: two rows of 1,030 show
        // 1,100 each, but their total of 2,060 shows 2,100.
        b[18] = core::bulatkan_ratusan(angsuran);
        l_.baris.push_back(std::move(b));
    }

private:
    ledger::report::LembarExcel& l_;
    int jumlah_;
    const KemajuanPinjaman& kemajuan_;
    int langkah_;
    QDate hari_ini_;
    Total total_{};
};

}  // namespace

ledger::report::LembarExcel lembar_pinjaman(db::Connection& conn, const db::Seleksi& s,
                                            const std::optional<QDate>& tanggal, const KemajuanPinjaman& kemajuan) {
    using ledger::report::LembarExcel;
    LembarExcel l = lembar_kosong();
    // The count serves progress alone, so it is skipped without a callback.
    const int jumlah = kemajuan ? s.hitung(conn) : 0;
    Penulis w(l, jumlah, kemajuan);
    if (!tanggal) {
        auto q = s.baca(conn, kolom_lembar(QString()));
        int posisi = 0;
        while (q.next()) {
            // The shown balances: billed interest, and the rest of the outstanding.
            const qint64 bunga_saldo = core::sen(q.value(K::totalbunga).toDouble());
            // `pinjaman` includes the billed interest: 1,200,000 with 200,000 billed shows
            // 1,000,000 principal, and tulis() adds the two up to 1,200,000 again.
            w.tulis(q, ++posisi, bunga_saldo, core::sen(q.value(K::pinjaman).toDouble()) - bunga_saldo);
        }
    } else {
        const int semua = saldo_per_tanggal(conn, s, *tanggal, kolom_lembar(QStringLiteral("p.")),
                                            [&](const db::Query& q, const SaldoPerTanggal& b) {
                                                w.tulis(q, b.posisi, core::sen(b.bunga), core::sen(b.pokok));
                                            });
        // The last loans may owe nothing: the walk still ends at its end.
        if (semua > 0) w.lapor(semua, QString());
    }
    w.tutup();
    return l;
}

ledger::report::LembarExcel lembar_pinjaman_ta(db::Connection& conn) {
    return lembar_pinjaman(conn, seleksi_pinjaman().dan(QStringLiteral("status2 = ?"), {QStringLiteral("ta")}),
                           std::nullopt);
}

}  // namespace loans
