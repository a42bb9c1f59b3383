#include "loans/saring_batch.h"

#include "db/connection.h"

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
    const std::pair<QStringList*, const QString*> daftar[] = {{&p.produk, &kolom.produk},
                                                             {&p.sektor, &kolom.sektor},
                                                             {&p.sub_sektor, &kolom.sub_sektor},
                                                             {&p.avalis, &kolom.avalis},
                                                             {&p.pekerjaan, &kolom.pekerjaan}};
    for (const auto& [isi, k] : daftar) {
        db::Query q = conn.query(QStringLiteral("SELECT DISTINCT %1 FROM pelanggan WHERE keterangan = ? AND status2 = ? "
                                                "AND pinjaman > 0 ORDER BY %1")
                                     .arg(*k),
                                 {kode_metode, QStringLiteral("a")});
        while (q.next()) *isi << q.value(0).toString();
        isi->removeDuplicates();  // an empty text and a null are one empty entry
    }
    return p;
}

QString label_batch(const db::Seleksi& s) { return s.judul(QStringLiteral(" - ")).value_or(QStringLiteral("Semua")); }

}  // namespace loans
