/*
 * Makes the bill sheet from the amounts stored on `anggota`, and fills or zeroes its three
 * other-deduction columns. An import first gathers the source's sums into a hash, then walks the
 * active members in one transaction and writes each one's sum; a later bill reads those columns
 * back. Bill and import report their walk through the same thinned progress call.
 */
#include "members/tagihan.h"

#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/open.h"
#include "members/daftar.h"
#include "members/rekening_anggota.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace members {

namespace {

// The deduction columns by number; SQL names only these, never typed text.
const char* kolom_potongan(int k) {
    // Deduction 1 has no digit in its column name, so the name is looked up instead of built: k =
    // 1 gives `potlain`, k = 3 gives `potlain3`.
    static const char* const kolom[] = {"potlain", "potlain2", "potlain3"};
    if (k < 1 || k > 3) throw std::invalid_argument("deduction number out of range");
    return kolom[k - 1];
}

// Source codes are matched to member numbers whatever the letter case, as
// every code of the program is.
QString kunci_kode(const QString& kode) { return kode.toUpper(); }

// What the source's loan card lines hold per customer code, in cents.
QHash<QString, qint64> sisa_per_kode(const QString& sumber) {
    // Declared before the query below, so the connection is destroyed after it; both are gone when
    // the function returns.
    std::unique_ptr<db::Connection> src;
    try {
        src = db::open(sumber, core::password_database(), db::OpenMode::Existing);
    } catch (const std::exception&) {
        throw core::UserError(QStringLiteral("Database tujuan tidak ditemukan !"), {});
    }
    QHash<QString, qint64> sisa;
    // Codes that differ only in letter case add up under one key: 10.25 for a01 and 5.50 for A01
    // become 1025 + 550 = 1575. Whole cents keep the sum free of rounding drift.
    db::Query q = bacaan_rekening().sisa_kartu_pinjaman(*src);
    while (q.next()) sisa[kunci_kode(q.value(0).toString())] += core::sen(q.value(1).toDouble());
    return sisa;
}

// A walk of a hundred thousand members reports a few hundred steps, not one
// per member: each report repaints the window.
void lapor(const KemajuanAnggota& kemajuan, int posisi, int jumlah, const QString& NoAng) {
    if (!kemajuan) return;
    // With 1000 members the step is 5, so positions 5, 10, 15 and so on are told. Under 200
    // members the division gives 0 and max() lifts it to 1, which also keeps the modulo below from
    // dividing by zero.
    const int langkah = std::max(1, jumlah / 200);
    if (posisi % langkah == 0 || posisi == jumlah) kemajuan(posisi, jumlah, NoAng);
}

}  // namespace

std::array<QString, 3> nama_potongan(db::Connection& conn) {
    return {core::nilai2(conn, QStringLiteral("potlain1")), core::nilai2(conn, QStringLiteral("potlain2")),
            core::nilai2(conn, QStringLiteral("potlain3"))};
}

ledger::report::LembarExcel lembar_tagihan(db::Connection& conn, const std::optional<QString>& sektor,
                                           const KemajuanAnggota& kemajuan) {
    using ledger::report::JenisSel;
    using ledger::report::KolomExcel;
    const auto nama = nama_potongan(conn);
    ledger::report::LembarExcel l;
    l.kolom = {{QStringLiteral("No."), 5},
               {QStringLiteral("No. Anggota"), 15},
               {QStringLiteral("Nama"), 30},
               {QStringLiteral("Sektor"), 20},
               {QStringLiteral("Sub Sektor"), 20},
               {QStringLiteral("Pekerjaan"), 20},
               {QStringLiteral("Alamat"), 20},
               {QStringLiteral("Tagihan Simpanan Wajib"), 23, JenisSel::Uang},
               {QStringLiteral("Tagihan Simpanan Sukarela"), 25, JenisSel::Uang},
               {QStringLiteral("Tagihan Angsuran Pinjaman"), 25, JenisSel::Uang},
               {QStringLiteral("Tagihan Angsuran Barang"), 23, JenisSel::Uang},
               {nama[0], 23, JenisSel::Uang},
               {nama[1], 23, JenisSel::Uang},
               {nama[2], 23, JenisSel::Uang},
               {QStringLiteral("Total"), 20, JenisSel::Uang}};
    l.total = true;

    // The columns come in the order of the sheet headings after the running number: six texts,
    // then eight amounts. The loops below go by position, so a column added here must be added
    // there and in `kolom` too.
    const QString sql = QStringLiteral("SELECT NoAng, nama, sektor, link, pekerjaan, alamat, setwajib, simpLain, "
                                       "angspinj, angsbrg, potlain, potlain2, potlain3, kewajiban FROM anggota "
                                       "WHERE status2 = 'a'%1 ORDER BY NoAng");
    auto q = sektor ? conn.query(sql.arg(QStringLiteral(" AND sektor = ?")), {*sektor}) : conn.query(sql.arg(QString()));
    // The count costs a query of its own, so it is made only when someone listens; lapor ignores
    // the 0 otherwise.
    const int jumlah = kemajuan ? hitung_anggota(conn, sektor) : 0;
    int k = 0;
    while (q.next()) {
        QVariantList b;
        b.reserve(15);
        b << QString::number(++k);
        for (int c = 0; c < 6; ++c) b << q.value(c).toString();
        // An amount no run has written yet bills as 0.
        for (int c = 6; c < 14; ++c) b << q.value(c).toDouble();
        lapor(kemajuan, k, jumlah, b[1].toString());
        l.baris.push_back(std::move(b));
    }
    return l;
}

int import_potongan(db::Connection& conn, int k, const QString& sumber, const KemajuanAnggota& kemajuan) {
    // Looked up first, so a wrong k throws before the source is opened.
    const QString kolom = QString::fromLatin1(kolom_potongan(k));
    const QString lokasi = sumber.trimmed();
    if (lokasi.isEmpty()) throw core::UserError(QStringLiteral("Tanggal dan Database tidak boleh kosong!"));
    // The source is read whole and closed before a member is written: one
    // grouped pass over its card lines instead of one query per member.
    const QHash<QString, qint64> sisa = sisa_per_kode(lokasi);

    db::Transaction tx(conn);
    // The members are listed in full, and the inner block closes the query before the updates
    // change the same table.
    std::vector<std::pair<qint64, QString>> anggota;
    {
        auto q = conn.query(QStringLiteral("SELECT id, NoAng FROM anggota WHERE status2 = 'a' ORDER BY NoAng"));
        while (q.next()) anggota.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    }
    const QString tulis = QStringLiteral("UPDATE anggota SET %1 = ? WHERE id = ?").arg(kolom);
    const int jumlah = int(anggota.size());
    int posisi = 0;
    for (const auto& [id, NoAng] : anggota) {
        // A member missing from the source gets 0, which also clears the amount of an earlier
        // import.
        conn.execute(tulis, {core::dari_sen(sisa.value(kunci_kode(NoAng), 0)), id});
        lapor(kemajuan, ++posisi, jumlah, NoAng);
    }
    tx.commit();
    return jumlah;
}

bool reset_potongan(db::Connection& conn, const std::array<bool, 3>& reset) {
    db::Transaction tx(conn);
    if (!conn.scalar(QStringLiteral("SELECT 1 FROM anggota WHERE status2 = 'a' LIMIT 1")).isValid()) return false;
    for (int k = 1; k <= 3; ++k)
        if (reset[k - 1])
            conn.execute(QStringLiteral("UPDATE anggota SET %1 = 0 WHERE status2 = 'a'")
                             .arg(QString::fromLatin1(kolom_potongan(k))));
    tx.commit();
    return true;
}

}  // namespace members
