#include "loans/saring_batch.h"

#include "db/connection.h"

#include <QSet>

namespace loans {

db::Seleksi saring_batch(db::Seleksi s, const KriteriaBatch& k, const KolomBatch& kolom) {
    const struct {
        const std::optional<QString>& nilai;
        const QString& kolom;
    } filter[] = {{k.produk, kolom.produk},
                  {k.sektor, kolom.sektor},
                  {k.sub_sektor, kolom.sub_sektor},
                  {k.avalis, kolom.avalis},
                  {k.pekerjaan, kolom.pekerjaan}};
    for (const auto& f : filter) {
        if (!f.nilai) continue;
        if (f.nilai->isEmpty())
            s.dan(QStringLiteral("(%1 IS NULL OR %1 = ?)").arg(f.kolom), {QString(QLatin1String(""))});
        else
            s.dan(f.kolom + QStringLiteral(" = ?"), {*f.nilai});
        s.tambah_judul(*f.nilai);
    }
    // Payroll dates are ISO text: an empty one would compare below every date.
    if (k.payroll)
        s.dan(QStringLiteral("(%1 <> '' AND %1 <= ?)").arg(kolom.payroll), {k.tanggal.toString(Qt::ISODate)});
    return s;
}

PilihanBatch pilihan_batch(db::Connection& conn, const QString& kode_metode, const KolomBatch& kolom) {
    PilihanBatch p;
    QStringList* const daftar[] = {&p.produk, &p.sektor, &p.sub_sektor, &p.avalis, &p.pekerjaan};
    // One walk over the method's loans for the five lists: the distinct
    // combinations are few beside the loans, and each list takes its own
    // values out of them.
    QSet<QString> nilai[5];
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT %1, %2, %3, %4, %5 FROM pelanggan WHERE keterangan = ? "
                                            "AND status2 = ? AND pinjaman > 0")
                                 .arg(kolom.produk, kolom.sektor, kolom.sub_sektor, kolom.avalis, kolom.pekerjaan),
                             {kode_metode, QStringLiteral("a")});
    while (q.next())
        for (int c = 0; c < 5; ++c) nilai[c].insert(q.value(c).toString());  // an empty text and a null are one entry
    for (int c = 0; c < 5; ++c) {
        *daftar[c] = QStringList(nilai[c].begin(), nilai[c].end());
        daftar[c]->sort();
    }
    return p;
}

QString label_batch(const db::Seleksi& s) { return s.judul(QStringLiteral(" - ")).value_or(QStringLiteral("Semua")); }

}  // namespace loans
