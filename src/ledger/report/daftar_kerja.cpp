/*
 * Keeps the state of a batch work list in the current user's `temp_report` rows, and steps the
 * list's search. The column `c1` separates the rows: 0 is a listed row, 1 a frozen one.
 * `rekap_kerja` freezes the ticked list rows in place, while `rekap_seleksi` leaves them at 0 and
 * writes frozen rows beside them. The `beku` functions then read what the last recap committed, so
 * a recap has to come first.
 */
#include "ledger/report/daftar_kerja.h"

#include "core/session.h"
#include "db/connection.h"
#include "db/statistik.h"

#include <algorithm>
#include <stdexcept>

namespace ledger::report {

void baca_kerja(db::Connection& conn, const QString& kolom, const std::function<void(const db::Query&)>& baris) {
    // `kolom` becomes part of the SQL text because column names cannot be bound; `id` settles the
    // order of equal T1 keys.
    db::Query q = conn.query(
        QStringLiteral("SELECT id, %1 FROM temp_report WHERE user_id = ? ORDER BY T1, id").arg(kolom),
        {core::sesi().user_id});
    while (q.next()) baris(q);
}

// After a hit on row 4 of 10, the same text searches from row 5, and another text from row 0.
HasilCari CariKerja::langkah(int jumlah, const QString& teks, const std::function<int(int)>& cari_dari) {
    if (jumlah == 0) return {};
    const bool lanjut = posisi_ >= 0 && teks == teks_;
    if (lanjut && aturan_.tetap_di_akhir && posisi_ == jumlah - 1) return {posisi_};
    const int i = cari_dari(lanjut ? posisi_ + 1 : 0);
    if (i < 0) {
        // `teks_` keeps the old text on a miss; position -1 alone makes the next press start from
        // the top.
        posisi_ = -1;
        if (!lanjut && aturan_.baru_ke_akhir) return {jumlah - 1};
        return {-1, true};
    }
    teks_ = teks;
    posisi_ = i;
    return {i};
}

Data rekap_kerja(db::Connection& conn, int jumlah, const std::function<qint64(int)>& tanda,
                 const std::function<Data()>& baca) {
    const QString user = core::sesi().user_id;
    db::Transaction tx(conn);
    // Without this, a row unticked since the last recap would stay frozen.
    conn.execute(QStringLiteral("UPDATE temp_report SET c1 = 0 WHERE user_id = ?"), {user});
    // The connection keeps the statement prepared across the rows.
    const QString beku = QStringLiteral("UPDATE temp_report SET c1 = 1 WHERE id = ? AND user_id = ?");
    // `tanda` runs for unticked rows too, since it also writes their tick back.
    for (int i = 0; i < jumlah; ++i)
        if (const qint64 id = tanda(i)) conn.send(beku, {id, user});
    // The recap reads the frozen rows joined to the accounts.
    db::segarkan_statistik(conn, QStringLiteral("temp_report"));
    Data rekap = baca ? baca() : Data();
    tx.commit();
    return rekap;
}

Data rekap_seleksi(db::Connection& conn, int jumlah, const std::vector<qint64>& tak_dicentang,
                   const std::function<void()>& tulis_tanda, const QStringList& kolom,
                   const std::function<void(const TambahKerja&)>& isi, const std::function<Data()>& baca) {
    const QString user = core::sesi().user_id;
    db::Transaction tx(conn);
    if (jumlah > 0) {
        // Most rows stay ticked: one statement for them, one per unticked row.
        const int ada = conn.execute(QStringLiteral("UPDATE temp_report SET c2 = 1 WHERE user_id = ? AND c1 = 0"), {user});
        // The number of rows marked doubles as the check: for a list of 500, a count of 499 stops
        // the recap before `tulis_tanda` runs.
        if (ada != jumlah) throw std::runtime_error("the work list's scratch rows are gone");
        const QString tak = QStringLiteral("UPDATE temp_report SET c2 = 0 WHERE id = ? AND user_id = ? AND c1 = 0");
        for (const qint64 id : tak_dicentang)
            if (conn.execute(tak, {id, user}) != 1) throw std::runtime_error("the work list's scratch rows are gone");
        if (tulis_tanda) tulis_tanda();
    }
    // Must come before `isi`, or the old selection would mix with the new one.
    conn.execute(QStringLiteral("DELETE FROM temp_report WHERE user_id = ? AND c1 = 1"), {user});
    // `c1` goes last here and its 1.0 last in each row, so callers leave it out of both `kolom`
    // and the cells.
    TempReport temp(conn, QStringList(kolom) << QStringLiteral("c1"));
    isi([&](const QVariantList& sel) { temp.tambah(QVariantList(sel) << 1.0); });
    Data rekap = baca ? baca() : Data();
    tx.commit();
    return rekap;
}

QStringList kunci_beku(db::Connection& conn, const QString& jenis) {
    QStringList out;
    // COALESCE lets a NULL T15 match the empty kind.
    db::Query q = conn.query(QStringLiteral("SELECT T1 FROM temp_report WHERE user_id = ? AND c1 = 1 AND "
                                            "COALESCE(T15, '') = ? ORDER BY T1"),
                             {core::sesi().user_id, jenis});
    while (q.next()) out << q.value(0).toString();
    return out;
}

QStringList kunci_beku_selain(db::Connection& conn, const QString& jenis, std::vector<qint64> dibaca,
                              std::vector<qint64> semua) {
    const auto sekali = [](std::vector<qint64>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    sekali(dibaca);
    sekali(semua);
    QStringList out;
    // Comparing sizes is enough only while `dibaca` is a subset of `semua` and both are free of
    // duplicates: {9, 7} against {7, 7, 9} gives 2 and 2, so nothing was left out.
    if (dibaca.size() == semua.size()) return out;
    db::Query q = conn.query(QStringLiteral("SELECT id, T1 FROM temp_report WHERE user_id = ? AND c1 = 1 AND "
                                            "COALESCE(T15, '') = ? ORDER BY T1"),
                             {core::sesi().user_id, jenis});
    while (q.next())
        if (!std::binary_search(dibaca.begin(), dibaca.end(), q.integer(0))) out << q.text(1);
    return out;
}

bool ada_beku(db::Connection& conn, const QString& jenis) {
    return conn
        .scalar(QStringLiteral("SELECT 1 FROM temp_report WHERE user_id = ? AND c1 = 1 AND COALESCE(T15, '') = ? LIMIT 1"),
                {core::sesi().user_id, jenis})
        .isValid();
}

qint64 jumlah_beku(db::Connection& conn, const QString& jenis) {
    // Counts rows, not distinct keys: a T1 frozen twice counts twice.
    return conn
        .scalar(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = ? AND c1 = 1 AND COALESCE(T15, '') = ?"),
                {core::sesi().user_id, jenis})
        .toLongLong();
}

}  // namespace ledger::report
