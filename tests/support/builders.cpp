/*
 * Sets up ledger data for a test and reads back what posting made of it. The chart's rows go into
 * `coa` by plain SQL, but journals go through the ledger's own posting, so the accounts a journal
 * names are set up before catat(). The readers then query `coa` and `djurnal` directly, without
 * the ledger's code in between.
 */
#include "support/builders.h"

#include "db/connection.h"

#include <gtest/gtest.h>

namespace test {

Bagan& Bagan::kosong() {
    // A table name cannot be a bound parameter, so it is put into the statement's text.
    for (const char* t : {"coa", "penghubung", "hjurnal", "djurnal"}) conn_.execute(QStringLiteral("DELETE FROM %1").arg(t));
    return *this;
}

Bagan& Bagan::detail(const QString& kode, const QString& grup, double saldo1, const QString& nama) {
    // The opening balance stands in `saldo1` with both movement columns at 0, so `debet1` and
    // `kredit1` later show just what was posted. An account without a name gets its number as
    // description.
    conn_.execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat, debet1, kredit1, saldo1) "
                  "VALUES (?, ?, ?, 'D', 0, 0, ?)",
                  {kode, nama.isEmpty() ? kode : nama, grup, saldo1});
    return *this;
}

Bagan& Bagan::induk(const QString& kode, const QString& grup, const QString& tingkat, const QString& nama) {
    conn_.execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat, debet1, kredit1, saldo1) "
                  "VALUES (?, ?, ?, ?, 0, 0, 0)",
                  {kode, nama.isEmpty() ? kode : nama, grup, tingkat});
    return *this;
}

Bagan& Bagan::laba(const QString& kode) {
    // The old row goes first, so a second call moves the result to another account instead of
    // leaving two 'rl' rows.
    conn_.execute("DELETE FROM penghubung WHERE kode = 'rl'");
    conn_.execute("INSERT INTO penghubung (kode, perkiraan) VALUES ('rl', ?)", {kode});
    return *this;
}

Jurnal::Jurnal(db::Connection& conn, QString nomor, QDate tanggal) : conn_(conn) {
    header_.nomor = std::move(nomor);
    header_.tanggal = tanggal;
    header_.no_ref = QStringLiteral("-");
    header_.keterangan = QStringLiteral("uji");
    header_.status = QStringLiteral("e");
}

Jurnal& Jurnal::debet(const QString& akun, double jumlah, const QString& deskripsi) {
    return baris({akun, deskripsi, jumlah, 0});
}
Jurnal& Jurnal::kredit(const QString& akun, double jumlah, const QString& deskripsi) {
    return baris({akun, deskripsi, 0, jumlah});
}
Jurnal& Jurnal::baris(const ledger::BarisJurnal& b) {
    lines_.push_back(b);
    return *this;
}
Jurnal& Jurnal::kode(const QString& kode) {
    header_.kode = kode;
    return *this;
}
Jurnal& Jurnal::status(const QString& status) {
    header_.status = status;
    return *this;
}
Jurnal& Jurnal::keterangan(const QString& teks) {
    header_.keterangan = teks;
    return *this;
}
Jurnal& Jurnal::ref(const QString& no_ref) {
    header_.no_ref = no_ref;
    return *this;
}
Jurnal& Jurnal::jumlah(double jumlah) {
    header_.jumlah = jumlah;
    return *this;
}
Jurnal& Jurnal::satu_sisi() {
    seimbang_ = ledger::Keseimbangan::SatuSisi;
    return *this;
}

// Nothing here empties the header or the lines, so they can still be compared with the stored rows
// after posting.
void Jurnal::catat() { ledger::catat_jurnal(conn_, header_, lines_, seimbang_); }
void Jurnal::catat(ledger::Pembukuan& buku) { buku.catat_jurnal(header_, lines_, seimbang_); }

// The table and column names are spliced into the SQL and must be plain identifiers; the key's
// value alone is bound.
QVariant nilai(db::Connection& conn, const char* tabel, const char* kolom, const char* kode, const char* kunci) {
    return conn.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kolom, tabel, kunci), {kode});
}

int jumlah_baris(db::Connection& conn, const char* tabel) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt();
}

TotalAkun total_akun(db::Connection& conn, const QString& perkiraan) {
    auto q = conn.query("SELECT debet1, kredit1, saldo1 FROM coa WHERE perkiraan = ?", {perkiraan});
    // ADD_FAILURE does not stop the test: it is marked failed and goes on with zero totals.
    if (!q.next()) {
        ADD_FAILURE() << "not in the chart: " << perkiraan.toStdString();
        return {};
    }
    return {q.number("debet1"), q.number("kredit1"), q.number("saldo1")};
}

std::map<QString, TotalAkun> total_semua(db::Connection& conn) {
    std::map<QString, TotalAkun> out;
    auto q = conn.query("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa");
    while (q.next()) out[q.text("perkiraan")] = {q.number("debet1"), q.number("kredit1"), q.number("saldo1")};
    return out;
}

std::vector<BarisTersimpan> baris_tersimpan(db::Connection& conn, const QString& nomor) {
    std::vector<BarisTersimpan> out;
    auto q = conn.query("SELECT id, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid FROM djurnal "
                        "WHERE nomor = ? ORDER BY id",
                        {nomor});
    while (q.next())
        out.push_back({q.integer("id"), q.text("tanggal"), q.text("perkiraan"), q.text("deskripsi"), q.number("debet"),
                       q.number("kredit"), q.value("saldo"), q.text("valid")});
    return out;
}

QStringList ringkas(db::Connection& conn, const QString& nomor) {
    QStringList out;
    // With 15 significant digits an amount such as 1234567.89 prints in full, where the default of
    // 6 would give 1.23457e+06. A debit of 100 on 01.100 reads "01.100 100/0".
    for (const auto& b : baris_tersimpan(conn, nomor))
        out << QStringLiteral("%1 %2/%3")
                   .arg(b.perkiraan, QString::number(b.debet, 'g', 15), QString::number(b.kredit, 'g', 15));
    return out;
}

}  // namespace test
