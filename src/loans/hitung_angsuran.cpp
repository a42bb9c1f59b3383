/*
 * Computes the interest part, principal part and instalment of one method's loans in memory, then
 * stores them in `pelanggan` under the save lock. All rows of the method are read once into a
 * vector, and the selection is kept as positions in it, so both passes share one copy of each
 * loan. The first pass renews the interest of the selected loans; the second derives principal and
 * instalment for the whole method, selected or not. The flags in each row carry the outcome of the
 * first pass to the writing.
 */
#include "loans/hitung_angsuran.h"

#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "db/connection.h"
#include "loans/posting_jasa.h"
#include "loans/bayar_angsuran.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace loans {

namespace {

// `lewat` bars a loan from the second pass and puts its code in the result; `bunga_baru` decides
// whether the UPDATE also writes `tbunga`.
struct Baris {
    qint64 id;
    QString kode;
    loans::Pinjaman p;
    bool lewat = false;
    bool bunga_baru = false;  // the interest part was worked out anew
};

// The column order is fixed: baca_baris reads these by position, 0 to 7.
const QString kKolomProduk = QStringLiteral("id, kode, batas_kredit, bunga, waktu, pinjaman, totalbunga, tbunga");

// Every column a rule reads; an empty one reads as 0.
Baris baca_baris(const db::Query& q, loans::Metode m) {
    Baris b{q.value(0).toLongLong(), q.value(1).toString(), {}};
    b.p.metode = m;
    b.p.batas_kredit = q.value(2).toDouble();
    b.p.bunga = q.value(3).toDouble();
    b.p.waktu = q.value(4).toDouble();
    b.p.pinjaman = q.value(5).toDouble();
    b.p.totalbunga = q.value(6).toDouble();
    b.p.tbunga = q.value(7).toDouble();
    return b;
}

}  // namespace

QString pesan_dilewati(const QStringList& kode) {
    return QStringLiteral("Angsuran pinjaman berikut tidak dihitung, jangka waktu atau bunganya kosong / 0 :\n") +
           kode.join(QStringLiteral(", "));
}

HasilHitungAngsuran hitung_angsuran(db::Connection& conn, loans::Metode metode, const loans::KriteriaBatch& k,
                                    const QString& acuan_bunga, const std::function<void(int, int)>& kemajuan,
                                    const std::function<void(db::Connection&)>& lalu) {
    const QString kode_metode = loans::kode_metode(metode);
    const db::Seleksi pilihan = kriteria_angsuran(conn, kode_metode, k);
    const bool tanpa_bunga = metode == loans::Metode::TanpaBunga;
    const bool hitung_ulang = acuan_bunga == QStringLiteral("tidak");
    HasilHitungAngsuran h;

    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        // Read first, under the lock, then write: the passes never update the
        // rows they are reading.
        std::vector<Baris> semua;
        std::unordered_map<qint64, size_t> letak;
        {
            db::Query q = dasar_angsuran(kode_metode).baca(conn, kKolomProduk);
            while (q.next()) {
                letak.emplace(q.value(0).toLongLong(), semua.size());
                semua.push_back(baca_baris(q, metode));
            }
        }
        std::vector<size_t> dipilih;
        {
            // Each selected id has to be among the rows read above, since `at` throws on an
            // unknown one and ends the whole run.
            db::Query q = pilihan.baca(conn, QStringLiteral("id"));
            while (q.next()) dipilih.push_back(letak.at(q.value(0).toLongLong()));
        }
        if (dipilih.empty())
            throw core::UserError(QString::fromLatin1(loans::kBelumAdaPeminjam), {}, ui::Icon::None);
        h.dipilih = int(dipilih.size());
        const double pm = core::nilai(conn, QStringLiteral("pm"));

        for (size_t i = 0; i < dipilih.size(); ++i) {
            Baris& b = semua[dipilih[i]];
            // The new interest is tried on a copy. The loan takes it over only if it is finite and
            // a principal part follows from it, so a skipped loan keeps its stored interest.
            loans::Pinjaman p = b.p;
            p.tbunga = loans::bunga_angsuran(b.p, pm, hitung_ulang);
            if (!std::isfinite(p.tbunga) || !loans::pokok_angsuran(p)) {
                b.lewat = true;
            } else {
                b.p.tbunga = p.tbunga;
                b.bunga_baru = true;
            }
            if (kemajuan) kemajuan(int(i) + 1, int(dipilih.size()));
        }

        // Each loan's row written once with what both passes leave in it: on
        // a server every statement is a message of its own.
        const QString tik = tanpa_bunga ? QString() : QStringLiteral(", status4 = 'n'");
        const QString tulis_bunga = QStringLiteral("UPDATE pelanggan SET tbunga = ?%1 WHERE id = ?").arg(tik);
        const QString tulis_semua =
            QStringLiteral("UPDATE pelanggan SET tbunga = ?%1, bunga2 = ?, angsuran = ? WHERE id = ?").arg(tik);
        const QString tulis_pokok = QStringLiteral("UPDATE pelanggan SET bunga2 = ?, angsuran = ? WHERE id = ?");
        for (Baris& b : semua) {
            // The principal is worked out from the interest now in memory: new for a selected
            // loan, as stored for the others. Interest 50 and principal 100 store `bunga2` 100 and
            // `angsuran` 150.
            const auto pokok = b.lewat ? std::nullopt : loans::pokok_angsuran(b.p);
            if (!pokok || !std::isfinite(*pokok + b.p.tbunga)) {
                b.lewat = true;
                if (b.bunga_baru) conn.send(tulis_bunga, {b.p.tbunga, b.id});
                continue;
            }
            if (b.bunga_baru) conn.send(tulis_semua, {b.p.tbunga, *pokok, *pokok + b.p.tbunga, b.id});
            else conn.send(tulis_pokok, {*pokok, *pokok + b.p.tbunga, b.id});
            ++h.dihitung;
        }
        for (const Baris& b : semua)
            if (b.lewat) h.dilewati << b.kode;
        if (lalu) lalu(conn);
    });
    return h;
}

}  // namespace loans
