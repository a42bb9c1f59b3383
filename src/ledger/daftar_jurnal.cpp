#include "ledger/daftar_jurnal.h"

#include "core/error.h"
#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ledger/jurnal.h"

#include <QDate>

namespace ledger {

namespace {

const QString kKolom = QStringLiteral("SELECT id, nomor, tanggal, no_ref, keterangan, status, jumlah FROM hjurnal");

QString kode_sumber(SumberJurnal s) {
    switch (s) {
        case SumberJurnal::Kas: return QStringLiteral("kas");
        case SumberJurnal::Simpanan: return QStringLiteral("ht");
        case SumberJurnal::Pinjaman: return QStringLiteral("pt");
        case SumberJurnal::Semua: break;
    }
    return {};
}

std::vector<HeaderDaftar> baca_header(db::Query q) {
    std::vector<HeaderDaftar> out;
    while (q.next()) {
        out.push_back({q.integer(QStringLiteral("id")), q.text(QStringLiteral("nomor")), q.text(QStringLiteral("tanggal")),
                       q.text(QStringLiteral("no_ref")), q.text(QStringLiteral("keterangan")),
                       q.text(QStringLiteral("status")), q.number(QStringLiteral("jumlah")),
                       q.isNull(QStringLiteral("nomor")), q.isNull(QStringLiteral("tanggal"))});
    }
    return out;
}

// Amounts compared as the list shows them: to the cent.

// The condition that a row comes after the row of values `nilai` in the
// ascending order of `kolom` (the last column unique and never null), a null
// where the engine puts it: first on the file (`null_dulu`), last on the
// server. Binds its values into `p` in the order of the text.
QString sesudah_urutan(const QStringList& kolom, const QVariantList& nilai, bool null_dulu, QVariantList& p,
                       qsizetype i = 0) {
    const QString& c = kolom[i];
    if (i == kolom.size() - 1) {
        p << nilai[i];
        return c + QStringLiteral(" > ?");
    }
    if (nilai[i].isNull()) {
        // After a null: the rest of the nulls in the next columns' order,
        // then, where nulls come first, every value.
        const QString lanjut = QStringLiteral("(%1 IS NULL AND %2)").arg(c, sesudah_urutan(kolom, nilai, null_dulu, p, i + 1));
        return null_dulu ? QStringLiteral("(%1 IS NOT NULL OR %2)").arg(c, lanjut) : lanjut;
    }
    p << nilai[i] << nilai[i];
    const QString lanjut = sesudah_urutan(kolom, nilai, null_dulu, p, i + 1);
    return QStringLiteral("(%1 > ? OR (%1 = ? AND %2)%3)")
        .arg(c, lanjut, null_dulu ? QString() : QStringLiteral(" OR %1 IS NULL").arg(c));
}

}  // namespace

std::vector<HeaderDaftar> isi_bulan(db::Connection& conn, SumberJurnal sumber, int bulan, int tahun) {
    return blok_bulan(conn, sumber, bulan, tahun, nullptr, -1);
}

std::vector<HeaderDaftar> blok_bulan(db::Connection& conn, SumberJurnal sumber, int bulan, int tahun,
                                     const HeaderDaftar* sesudah, int banyak) {
    const bool semua = sumber == SumberJurnal::Semua;
    // A range on the indexed date, so a month is found without reading the
    // others.
    const QDate awal(tahun, bulan, 1);
    const QString dari = awal.toString(Qt::ISODate), sampai = awal.addMonths(1).toString(Qt::ISODate);
    if (semua && banyak < 0)
        return baca_header(conn.query(kKolom + QStringLiteral(" WHERE tanggal >= ? AND tanggal < ? ORDER BY nomor, id"),
                               {dari, sampai}));
    if (!semua) {
        // A source's tab walks the date index in its own order from the last
        // date read and stops at the block's end.
        QString pilih = QStringLiteral(" WHERE tanggal >= ? AND tanggal < ? AND kode = ?");
        QVariantList p{sesudah ? sesudah->tanggal : dari, sampai, kode_sumber(sumber)};
        if (sesudah) {
            // One condition of the index of source, date and id: the walk
            // starts right after the last journal read.
            pilih += QStringLiteral(" AND (tanggal, id) > (?, ?)");
            p << sesudah->tanggal << sesudah->id;
        }
        pilih += QStringLiteral(" ORDER BY tanggal, id");
        if (banyak >= 0) {
            pilih += QStringLiteral(" LIMIT ?");
            p << banyak;
        }
        return baca_header(conn.query(kKolom + pilih, p));
    }

    // "Semua" in number order. No index holds a month in number order, and
    // ranking the month's numbers reads them all; the index of date and
    // number holds each day in number order. The block is the first
    // `banyak` of the days' own first `banyak` after the last journal read,
    // found through one seek per day, then only its rows are read.
    const bool null_dulu = conn.engine().nullsFirst();  // where the engine puts a null number
    const bool dengan_jam = conn.engine().datesWithTime();
    const bool setelah_null = sesudah && sesudah->tanpa_nomor;
    // The first block: a day's headers with a number and without one are the
    // index's own order (a null where the engine puts it), so one seek a day
    // finds both.
    const bool pertama = !sesudah;
    // After the first block, headers with a number: those after the last one
    // read, or all of them when it had none and nulls come first.
    const bool pakai_nomor = !pertama && !(setelah_null && !null_dulu);
    const bool lanjut_nomor = sesudah && !setelah_null;
    // Headers without one: those after the last one read, or all of them
    // when it had a number and nulls come last.
    const bool pakai_null = !pertama && !(!setelah_null && null_dulu);
    const QString batas = QStringLiteral(" ORDER BY nomor, id LIMIT ?) AS b%1");
    QStringList bagian;
    QVariantList p;
    int n = 0;
    const auto lanjutan = [&] {
        // After the last journal read, in the engine's order of number and id.
        if (!sesudah) return QString();
        if (setelah_null) {
            p << sesudah->id;
            return null_dulu ? QStringLiteral(" AND ((nomor IS NULL AND id > ?) OR nomor IS NOT NULL)")
                             : QStringLiteral(" AND nomor IS NULL AND id > ?");
        }
        p << sesudah->nomor << sesudah->id;
        return QStringLiteral(" AND (nomor, id) > (?, ?)");
    };
    for (QDate d = awal; d < awal.addMonths(1); d = d.addDays(1)) {
        const QString hari = d.toString(Qt::ISODate);
        if (pertama) {
            bagian << QStringLiteral("SELECT id, nomor FROM (SELECT id, nomor FROM hjurnal WHERE tanggal = ?") +
                          batas.arg(++n);
            p << hari << banyak;
        }
        if (pakai_nomor) {
            QString s = QStringLiteral("SELECT id, nomor FROM (SELECT id, nomor FROM hjurnal WHERE tanggal = ? AND nomor IS NOT NULL");
            p << hari;
            if (lanjut_nomor) {
                // One condition of the index of date, number and id: the day's
                // walk starts right after the last journal read.
                s += QStringLiteral(" AND (nomor, id) > (?, ?)");
                p << sesudah->nomor << sesudah->id;
            }
            bagian << s + batas.arg(++n);
            p << banyak;
        }
        if (pakai_null) {
            QString s = QStringLiteral("SELECT id, nomor FROM (SELECT id, nomor FROM hjurnal WHERE tanggal = ? AND nomor IS NULL");
            p << hari;
            if (setelah_null) {
                s += QStringLiteral(" AND id > ?");
                p << sesudah->id;
            }
            bagian << s + batas.arg(++n);
            p << banyak;
        }
        if (dengan_jam) {
            // A date stored with a time after it: between the day and the
            // next, in no index order; none in a database this program
            // wrote, and then a seek finds none.
            p << hari << d.addDays(1).toString(Qt::ISODate);
            const QString s = QStringLiteral("SELECT id, nomor FROM (SELECT id, nomor FROM hjurnal WHERE tanggal > ? AND tanggal < ?");
            bagian << s + lanjutan() + batas.arg(++n);
            p << banyak;
        }
    }
    p << banyak;
    return baca_header(conn.query(kKolom + QStringLiteral(" WHERE id IN (SELECT id FROM (") + bagian.join(QStringLiteral(" UNION ALL ")) +
                               QStringLiteral(") AS hari ORDER BY nomor, id LIMIT ?) ORDER BY nomor, id"),
                           p));
}

std::vector<HeaderDaftar> cari_jurnal(db::Connection& conn, SumberJurnal sumber, const QString& cari) {
    return blok_cari(conn, sumber, cari, nullptr, -1);
}

std::vector<HeaderDaftar> blok_cari(db::Connection& conn, SumberJurnal sumber, const QString& cari,
                                    const HeaderDaftar* sesudah, int banyak) {
    const QString pola = db::pola_cari(cari);
    QString pilih = QStringLiteral(" WHERE (%1 OR %2)").arg(db::cocok(QStringLiteral("nomor")),
                                                          db::cocok(QStringLiteral("keterangan")));
    QVariantList p{pola, pola};
    if (sumber != SumberJurnal::Semua) {
        pilih += QStringLiteral(" AND kode = ?");
        p << kode_sumber(sumber);
    }
    if (sesudah) {
        const bool null_dulu = conn.engine().nullsFirst();
        if (null_dulu && !sesudah->tanpa_tanggal) {
            // Where nulls come first, a date after them starts the walk of
            // the index at that date.
            pilih += QStringLiteral(" AND tanggal >= ?");
            p << sesudah->tanggal;
        }
        pilih += QStringLiteral(" AND ") +
                 sesudah_urutan({QStringLiteral("tanggal"), QStringLiteral("nomor"), QStringLiteral("id")},
                                {sesudah->tanpa_tanggal ? QVariant() : QVariant(sesudah->tanggal),
                                 sesudah->tanpa_nomor ? QVariant() : QVariant(sesudah->nomor), sesudah->id},
                                null_dulu, p);
    }
    pilih += QStringLiteral(" ORDER BY tanggal, nomor, id");
    if (banyak >= 0) {
        pilih += QStringLiteral(" LIMIT ?");
        p << banyak;
    }
    return baca_header(conn.query(kKolom + pilih, p));
}

std::vector<DetailJurnal> baris_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal) {
    std::vector<DetailJurnal> out;
    auto q = conn.query(QStringLiteral("SELECT id, nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid "
                                       "FROM djurnal WHERE nomor = ? AND tanggal = ? ORDER BY id"),
                        {nomor, tanggal});
    while (q.next()) {
        DetailJurnal d;
        d.id = q.integer(QStringLiteral("id"));
        d.nomor = q.text(QStringLiteral("nomor"));
        d.tanggal = q.text(QStringLiteral("tanggal"));
        d.perkiraan = q.text(QStringLiteral("perkiraan"));
        d.deskripsi = q.text(QStringLiteral("deskripsi"));
        d.debet = q.number(QStringLiteral("debet"));
        d.kredit = q.number(QStringLiteral("kredit"));
        d.saldo = q.value(QStringLiteral("saldo"));
        d.valid = q.text(QStringLiteral("valid"));
        out.push_back(std::move(d));
    }
    return out;
}

TombolJurnal atur_tombol(double debet, double kredit, const QString& status) {
    using core::sen;
    TombolJurnal t;
    if (sen(debet) != sen(kredit)) {
        t.hapus = true;
        t.selisih = debet - kredit;
    } else if (sen(debet) != 0) {
        const QString s = status.trimmed().toLower();
        t.edit = t.hapus = s == QLatin1String("e") || s == QLatin1String("ko");
    }
    return t;
}

TombolJurnal atur_tombol_kosong(double jumlah) {
    TombolJurnal t;
    t.hapus = true;
    t.selisih = jumlah;
    return t;
}

void hapus_baris_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal) {
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            std::vector<BarisJurnal> lines;
            auto q = conn.query(
                QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? AND tanggal = ? ORDER BY id"),
                {nomor, tanggal});
            while (q.next())
                lines.push_back({q.text(QStringLiteral("perkiraan")), {}, q.number(QStringLiteral("debet")),
                                 q.number(QStringLiteral("kredit"))});
            // Each line's amounts moved back out, by the same rule that posted them.
            Pembukuan buku(conn);
            for (const auto& l : lines) buku.gerakkan(l.perkiraan, -l.debet, -l.kredit);
            buku.simpan();
            conn.execute(QStringLiteral("DELETE FROM djurnal WHERE nomor = ? AND tanggal = ?"), {nomor, tanggal});
        },
        {core::kPesanTakTerduga, QString()});
}

std::vector<NomorGanda> nomor_double(db::Connection& conn) {
    std::vector<NomorGanda> out;
    auto q = conn.query(QStringLiteral("SELECT nomor, COUNT(*) AS n FROM hjurnal GROUP BY nomor HAVING COUNT(*) > 1 "
                                       "ORDER BY nomor"));
    while (q.next()) out.push_back({q.text(QStringLiteral("nomor")), int(q.integer(QStringLiteral("n")))});
    return out;
}

}  // namespace ledger
