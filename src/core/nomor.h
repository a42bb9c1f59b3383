// Document numbers and the per-user counters of `hitung`.
//
// A number is prefix + "MMYY" of today + user id + the user's counter plus one
// as five digits, e.g. GL0324300004. What a form shows before saving is a
// preview (buat_nomor); the number a save writes is drawn inside the save's
// transaction under the save lock (Penomoran, see simpan.h), so two windows or
// two workstations of the same user never write the same number.
#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace core {

// The number that follows `hitungan` (the counter as stored): five digits of
// hitungan + 1, where "00000" (after 99999) is written "00001".
QString susun_nomor(const QString& prefix, const QDate& tanggal, const QString& user_id, qint64 hitungan);

// Preview: the current user's next number for counter `kolom` ("GL", "PN",
// "RN", "KM", "BM"; the cash and bank vouchers pass "KK"/"BK" as prefix with
// "KM"/"BM" as column). Changes nothing. Empty when the user has no counter row,
// which makes the save fail later instead of the form failing to open.
QString buat_nomor(db::Connection& conn, const QString& prefix, const QString& kolom);
QString buat_nomor(const QString& prefix, const QString& kolom);  // on core::db()

// Raises the current user's counter by one; 100000 becomes 1. Throws db::Error
// when the user has no counter row. Call them only inside a save's transaction
// under the save lock; Penomoran::ambil does this and also builds the number.
void tambah_hitung(db::Connection& conn, const QString& kolom);
void tambah_hitung_gl(db::Connection& conn);
void tambah_hitung_pn(db::Connection& conn);
void tambah_hitung_rn(db::Connection& conn);
void tambah_hitung_km(db::Connection& conn);
void tambah_hitung_bm(db::Connection& conn);

// A document is its number on its day, and a counter runs from 00001 again
// after 99999: the library whose table keeps the documents of a counter
// registers, as it registers, what its documents of day `hari` carry among
// the numbers from `dari` to `sampai` (same prefix, five digits), and a draw
// skips those.
using NomorTerpakai =
    std::function<QSet<QString>(db::Connection&, const QDate& hari, const QString& dari, const QString& sampai)>;
void daftar_nomor_terpakai(const QString& kolom, NomorTerpakai terpakai);

// Draws document numbers inside a save: each ambil() builds the next number
// of the user and raises the counter, so every call gives a new number.
// Made by simpan_dengan_kunci (simpan.h); not for use outside a transaction.
class Penomoran {
public:
    Penomoran(db::Connection& conn, QString user_id) : conn_(conn), user_id_(std::move(user_id)) {}

    // The day the save's documents carry (today until told): a number a
    // registered document of that day already carries is skipped, and when
    // every number of the prefix is taken on that day the draw refuses
    // (UserError), which rolls the save back before anything stays.
    void untuk_hari(const QDate& hari) { hari_ = hari; }

    // The next number of counter `kolom` with the same text as prefix ("GL", "PN", "RN", "KM", "BM").
    QString ambil(const QString& kolom) { return ambil(kolom, kolom); }
    // The same with another prefix on that counter ("KK" on "KM", "BK" on "BM").
    QString ambil(const QString& prefix, const QString& kolom);
    // `n` numbers in a row of counter `kolom`, the same as n calls of ambil()
    // (wrap included) with one read and one write of the counter: a run that
    // numbers every line of a whole table does not pay two statements a line.
    std::vector<QString> ambil_banyak(const QString& kolom, int n);

private:
    const QDate& tanggal();

    db::Connection& conn_;
    QString user_id_;
    // Today, read once per save: asking the clock costs a time-zone lookup,
    // and every number of one save carries the same month anyway.
    QDate tanggal_;
    QDate hari_;
};

}  // namespace core
