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

std::vector<HeaderDaftar> baca(db::Query q) {
    std::vector<HeaderDaftar> out;
    while (q.next()) {
        out.push_back({q.integer(QStringLiteral("id")), q.text(QStringLiteral("nomor")), q.text(QStringLiteral("tanggal")),
                       q.text(QStringLiteral("no_ref")), q.text(QStringLiteral("keterangan")),
                       q.text(QStringLiteral("status")), q.number(QStringLiteral("jumlah"))});
    }
    return out;
}

// Amounts compared as the list shows them: to the cent.
using core::sen;

}  // namespace

std::vector<HeaderDaftar> isi_bulan(db::Connection& conn, SumberJurnal sumber, int bulan, int tahun) {
    return blok_bulan(conn, sumber, bulan, tahun, nullptr, 0, -1);
}

std::vector<HeaderDaftar> blok_bulan(db::Connection& conn, SumberJurnal sumber, int bulan, int tahun,
                                     const HeaderDaftar* sesudah, int dibaca, int banyak) {
    // "Semua" in number order, a source's tab in date order; the row id
    // settles ties, so each block starts exactly after the last one read.
    const bool semua = sumber == SumberJurnal::Semua;
    const QString kunci = sesudah ? (semua ? sesudah->nomor : sesudah->tanggal) : QString();
    // A header saved without a number comes first; the block after one is
    // found by its place, as no key follows it.
    const bool lompat = sesudah && kunci.isEmpty();
    const bool lanjut = sesudah && !lompat;
    // A range on the indexed date, so a month is found without reading the
    // others; a source's tab starts the range at the last date read.
    const QDate awal(tahun, bulan, 1);
    QString pilih = QStringLiteral(" WHERE tanggal >= ? AND tanggal < ?");
    QVariantList p{lanjut && !semua ? kunci : awal.toString(Qt::ISODate), awal.addMonths(1).toString(Qt::ISODate)};
    if (!semua) {
        pilih += QStringLiteral(" AND kode = ?");
        p << kode_sumber(sumber);
    }
    if (lanjut && semua) {
        pilih += QStringLiteral(" AND (nomor > ? OR (nomor = ? AND id > ?))");
        p << kunci << kunci << sesudah->id;
    } else if (lanjut) {
        pilih += QStringLiteral(" AND (tanggal > ? OR id > ?)");
        p << kunci << sesudah->id;
    }
    // A header without a number first on both engines, which put a null
    // at opposite ends.
    const QString urutan =
        semua ? QStringLiteral(" ORDER BY nomor IS NOT NULL, nomor, id") : QStringLiteral(" ORDER BY tanggal, id");
    pilih += urutan;
    if (banyak >= 0) {
        pilih += QStringLiteral(" LIMIT ?");
        p << banyak;
        if (lompat) {
            pilih += QStringLiteral(" OFFSET ?");
            p << dibaca;
        }
    }
    // A source's tab walks the date index in its own order and stops at the
    // block's end. Number order is not the index's: every number of the month
    // is ranked, from the index of date and number alone, and only the
    // block's rows are read from the table.
    if (!semua || banyak < 0) return baca(conn.query(kKolom + pilih, p));
    return baca(conn.query(kKolom + QStringLiteral(" WHERE id IN (SELECT id FROM hjurnal") + pilih +
                               QStringLiteral(")") + urutan,
                           p));
}

std::vector<HeaderDaftar> cari_jurnal(db::Connection& conn, SumberJurnal sumber, const QString& cari) {
    const QString pola = db::pola_cari(cari);
    const QString cocok = QStringLiteral("(%1 OR %2)").arg(db::cocok(QStringLiteral("nomor")),
                                                         db::cocok(QStringLiteral("keterangan")));
    if (sumber == SumberJurnal::Semua)
        return baca(conn.query(kKolom + QStringLiteral(" WHERE ") + cocok + QStringLiteral(" ORDER BY tanggal, nomor, id"),
                               {pola, pola}));
    return baca(conn.query(kKolom + QStringLiteral(" WHERE kode = ? AND ") + cocok +
                               QStringLiteral(" ORDER BY tanggal, nomor, id"),
                           {kode_sumber(sumber), pola, pola}));
}

std::vector<DetailJurnal> baris_jurnal(db::Connection& conn, const QString& nomor) {
    std::vector<DetailJurnal> out;
    auto q = conn.query(QStringLiteral("SELECT id, nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid "
                                       "FROM djurnal WHERE nomor = ? ORDER BY id"),
                        {nomor});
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

void hapus_baris_jurnal(db::Connection& conn, const QString& nomor) {
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            std::vector<BarisJurnal> lines;
            auto q = conn.query(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY id"),
                                {nomor});
            while (q.next())
                lines.push_back({q.text(QStringLiteral("perkiraan")), {}, q.number(QStringLiteral("debet")),
                                 q.number(QStringLiteral("kredit"))});
            // Each line's amounts moved back out, by the same rule that posted them.
            Pembukuan buku(conn);
            for (const auto& l : lines) buku.gerakkan(l.perkiraan, -l.debet, -l.kredit);
            buku.simpan();
            conn.execute(QStringLiteral("DELETE FROM djurnal WHERE nomor = ?"), {nomor});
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
