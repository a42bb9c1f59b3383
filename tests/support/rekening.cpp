/*
 * Writes test rows in two ways. The table builders collect columns and hand them to tulis_baris()
 * for one plain INSERT, while KartuSimpanan goes through the savings service, so that an account
 * and its card line change together.
 */
#include "support/rekening.h"

#include "db/connection.h"
#include "savings/simpanan.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace test {

// Names, marks and values grow in one pass, so the nth "?" belongs to the nth column. Values are
// bound, but table and column names go into the SQL text as given.
qint64 tulis_baris(db::Connection& conn, const QString& tabel, const std::vector<std::pair<QString, QVariant>>& kolom) {
    QStringList nama, tanda;
    QVariantList nilai;
    for (const auto& [k, v] : kolom) {
        nama << k;
        tanda << QStringLiteral("?");
        nilai << v;
    }
    conn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabel, nama.join(QStringLiteral(", ")),
                                                                       tanda.join(QStringLiteral(", "))),
                 nilai);
    // Tables without a generated id have no last id; on the server asking
    // for one fails when no generated id was drawn yet in the session.
    try {
        return conn.lastInsertId();
    } catch (const std::exception&) {
        return 0;
    }
}

Produk::Produk(db::Connection& conn, const QString& kode, const QString& nama)
    : BarisTabel(conn, QStringLiteral("produk")) {
    set(QStringLiteral("kode"), kode);
    set(QStringLiteral("nama"), nama);
}

Penabung::Penabung(db::Connection& conn, const QString& kode) : BarisTabel(conn, QStringLiteral("pemasok")) {
    set(QStringLiteral("kode"), kode);
}

Pinjaman::Pinjaman(db::Connection& conn, const QString& kode) : BarisTabel(conn, QStringLiteral("pelanggan")) {
    set(QStringLiteral("kode"), kode);
}

KartuPinjaman::KartuPinjaman(db::Connection& conn, const QString& kode_pelanggan)
    : BarisTabel(conn, QStringLiteral("piutang")) {
    set(QStringLiteral("kode_pelanggan"), kode_pelanggan);
}

void kartu_pinjaman(db::Connection& conn, const QString& kode, const QString& tanggal, double debet, double kredit,
                    double pokok, double bunga, const QString& status) {
    KartuPinjaman k(conn, kode);
    k.tanggal(tanggal).debet(debet).kredit(kredit).pokok(pokok).bunga(bunga).status(status).simpan();
}

KartuSimpanan& KartuSimpanan::setor(const QDate& tanggal, double jumlah) {
    catat(tanggal, 0, jumlah);
    return *this;
}

KartuSimpanan& KartuSimpanan::tarik(const QDate& tanggal, double jumlah) {
    catat(tanggal, jumlah, 0);
    return *this;
}

// One side is the amount and the other zero: setor() of 50000 arrives as debet 0, kredit 50000.
// The account must exist already.
void KartuSimpanan::catat(const QDate& tanggal, double debet, double kredit) {
    std::optional<savings::Rekening> r = savings::baca_rekening(conn_, kode_);
    if (!r) {
        // ADD_FAILURE marks the test as failed without stopping it, so a chain of calls goes on
        // with no line written for this one.
        ADD_FAILURE() << "no savings account " << kode_.toStdString();
        return;
    }
    if (kredit > 0)
        savings::setor(*r, kredit, false);
    else
        savings::tarik(*r, debet, false);
    // The same `r`, already moved, is stored and then passed on for the card line, so both start
    // from one balance.
    savings::simpan_rekening(conn_, *r);
    savings::BarisKartu b;
    b.nomor = nomor_;
    b.tanggal = tanggal;
    b.no_ref = no_ref_;
    b.keterangan = keterangan_;
    b.debet = debet;
    b.kredit = kredit;
    savings::catat_kartu_simpanan(conn_, *r, b);
}

}  // namespace test
