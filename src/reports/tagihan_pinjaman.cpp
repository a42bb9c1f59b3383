#include "reports/tagihan_pinjaman.h"

#include "core/setelan.h"
#include "core/simpan.h"
#include "db/connection.h"
#include "loans/angsuran.h"

#include <vector>

namespace reports {

namespace {

struct Baris {
    qint64 id = 0;
    QString kode;
    loans::Pinjaman p;
};

}  // namespace

QString pesan_tagihan_dilewati(const QStringList& kode) {
    return QStringLiteral("Tagihan pinjaman berikut tidak dihitung, jangka waktu atau bunganya kosong / 0 :\n") +
           kode.join(QStringLiteral(", "));
}

HasilTagihan perbarui_tagihan(db::Connection& conn, const QString& pembulatan,
                              const std::function<void(int, int)>& langkah) {
    const bool genap = pembulatan == QLatin1String("genap");
    HasilTagihan h;
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        const double pm = core::nilai(conn, QStringLiteral("pm"));
        std::vector<Baris> semua;
        {
            db::Query q = conn.query(
                QStringLiteral("SELECT id, kode, keterangan, batas_kredit, bunga, waktu, pinjaman, totalbunga "
                               "FROM pelanggan WHERE keterangan IN ('f', 'an', 'mn', 'st') AND status2 = 'a' "
                               "AND pinjaman > 0 ORDER BY kode"));
            while (q.next()) {
                Baris b;
                b.id = q.value(0).toLongLong();
                b.kode = q.value(1).toString();
                b.p.metode = loans::metode_dari_kode(q.value(2).toString());
                b.p.batas_kredit = q.value(3).toDouble();
                b.p.bunga = q.value(4).toDouble();
                b.p.waktu = q.value(5).toDouble();
                b.p.pinjaman = q.value(6).toDouble();
                b.p.totalbunga = q.value(7).toDouble();
                semua.push_back(std::move(b));
            }
        }
        const QString tulis = QStringLiteral("UPDATE pelanggan SET tbunga = ?, bunga2 = ?, angsuran = ? WHERE id = ?");
        const int total = int(semua.size());
        for (int i = 0; i < total; ++i) {
            const Baris& b = semua[size_t(i)];
            if (const auto t = loans::tagihan_berikut(b.p, pm, genap)) {
                conn.execute(tulis, {t->tbunga, t->bunga2, t->angsuran, b.id});
                ++h.diperbarui;
            } else {
                h.dilewati << b.kode;
            }
            if (langkah && (i % 256 == 255 || i + 1 == total)) langkah(i + 1, total);
        }
    });
    return h;
}

}  // namespace reports
