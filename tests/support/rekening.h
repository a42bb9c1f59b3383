// Products, savings accounts, loans and their card lines, one line each:
//
//   test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").bunga(2).link("02.1101").simpan();
//   test::Penabung(conn(), "S-01").nama("Siti").jenis("t").status2("a").produk("Tab A").simpan();
//   test::Pinjaman(conn(), "P-01").nama("Budi").status2("a").set("pinjaman", 1000000).simpan();
//   test::KartuSimpanan(conn(), "S-01").nomor("PN1").setor(QDate(2024, 3, 1), 50000);
//   test::KartuPinjaman(conn(), "P-01").tanggal("2024-03-01").debet(1000).pokok(1000).simpan();
//
// A row holds the columns given, in the order given (setting one again
// replaces its value); every other column keeps its table default. Savings
// card lines go through the card service (savings::setor / tarik,
// simpan_rekening, catat_kartu_simpanan), so the account's balance and the
// line's running balance move as a desk moves them.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace test {

// Writes one row of `tabel` with these columns; its `id`.
qint64 tulis_baris(db::Connection& conn, const QString& tabel, const std::vector<std::pair<QString, QVariant>>& kolom);

// A row of `tabel` built column by column and written with one INSERT.
template <class Self>
class BarisTabel {
public:
    BarisTabel(db::Connection& conn, QString tabel) : conn_(conn), tabel_(std::move(tabel)) {}
    // Any column.
    Self& set(const QString& kolom, const QVariant& v) {
        for (auto& [k, nilai] : kolom_)
            if (k == kolom) {
                nilai = v;
                return static_cast<Self&>(*this);
            }
        kolom_.emplace_back(kolom, v);
        return static_cast<Self&>(*this);
    }
    Self& set(const QVariantMap& kolom) {
        for (auto it = kolom.begin(); it != kolom.end(); ++it) set(it.key(), it.value());
        return static_cast<Self&>(*this);
    }
    // Writes the row; its `id`.
    qint64 simpan() { return tulis_baris(conn_, tabel_, kolom_); }

private:
    db::Connection& conn_;
    QString tabel_;
    std::vector<std::pair<QString, QVariant>> kolom_;
};

// A product (`produk`, savings and loan products alike).
class Produk : public BarisTabel<Produk> {
public:
    Produk(db::Connection& conn, const QString& kode, const QString& nama);
    Produk& jenis(const QString& v) { return set(QStringLiteral("jenis"), v); }
    Produk& bunga(double v) { return set(QStringLiteral("bunga"), v); }
    Produk& saldo(double v) { return set(QStringLiteral("saldo"), v); }
    Produk& link(const QString& v) { return set(QStringLiteral("link"), v); }
};

// A savings account (`pemasok`).
class Penabung : public BarisTabel<Penabung> {
public:
    Penabung(db::Connection& conn, const QString& kode);
    Penabung& nama(const QString& v) { return set(QStringLiteral("nama"), v); }
    Penabung& fax(const QString& v) { return set(QStringLiteral("fax"), v); }  // the member's number
    Penabung& jenis(const QString& v) { return set(QStringLiteral("jenis"), v); }
    Penabung& produk(const QString& v) { return set(QStringLiteral("produk"), v); }
    Penabung& status(const QString& v) { return set(QStringLiteral("Status"), v); }
    Penabung& status2(const QString& v) { return set(QStringLiteral("status2"), v); }
    Penabung& tabungan(double v) { return set(QStringLiteral("tabungan"), v); }
    Penabung& batas_kredit(double v) { return set(QStringLiteral("batas_kredit"), v); }
};

// A loan (`pelanggan`).
class Pinjaman : public BarisTabel<Pinjaman> {
public:
    Pinjaman(db::Connection& conn, const QString& kode);
    Pinjaman& nama(const QString& v) { return set(QStringLiteral("nama"), v); }
    Pinjaman& kota(const QString& v) { return set(QStringLiteral("kota"), v); }  // the member's number
    Pinjaman& perkiraan(const QString& v) { return set(QStringLiteral("perkiraan"), v); }  // the product's name
    Pinjaman& status(const QString& v) { return set(QStringLiteral("Status"), v); }
    Pinjaman& status2(const QString& v) { return set(QStringLiteral("status2"), v); }
    Pinjaman& periode(const QString& v) { return set(QStringLiteral("periode"), v); }
    Pinjaman& pinjaman(double v) { return set(QStringLiteral("pinjaman"), v); }
};

// A loan card line (`piutang`).
class KartuPinjaman : public BarisTabel<KartuPinjaman> {
public:
    KartuPinjaman(db::Connection& conn, const QString& kode_pelanggan);
    KartuPinjaman& tanggal(const QString& v) { return set(QStringLiteral("tanggal"), v); }
    KartuPinjaman& nomor(const QString& v) { return set(QStringLiteral("nomor"), v); }
    KartuPinjaman& debet(double v) { return set(QStringLiteral("debet"), v); }
    KartuPinjaman& kredit(double v) { return set(QStringLiteral("kredit"), v); }
    KartuPinjaman& pokok(double v) { return set(QStringLiteral("pokok"), v); }
    KartuPinjaman& bunga(double v) { return set(QStringLiteral("bunga"), v); }
    KartuPinjaman& status(const QString& v) { return set(QStringLiteral("Status"), v); }
};

// A loan card line of a movement: its day, sides and the principal and
// interest parts, `Status` 'b' unless given.
void kartu_pinjaman(db::Connection& conn, const QString& kode, const QString& tanggal, double debet, double kredit,
                    double pokok, double bunga, const QString& status = QStringLiteral("b"));

// Savings card lines of one account, written through the card service: each
// movement reads the account, moves its balance, stores it and writes the
// line with the balance it now has (`Status` and `cetak` 'b'). No interest is
// accrued and no journal is written.
class KartuSimpanan {
public:
    KartuSimpanan(db::Connection& conn, QString kode) : conn_(conn), kode_(std::move(kode)) {}
    KartuSimpanan& nomor(const QString& v) { nomor_ = v; return *this; }
    KartuSimpanan& keterangan(const QString& v) { keterangan_ = v; return *this; }
    KartuSimpanan& no_ref(const QString& v) { no_ref_ = v; return *this; }
    // A deposit (credit) or a withdrawal (debit); a withdrawal above the
    // balance fails the test.
    KartuSimpanan& setor(const QDate& tanggal, double jumlah);
    KartuSimpanan& tarik(const QDate& tanggal, double jumlah);

private:
    void catat(const QDate& tanggal, double debet, double kredit);
    db::Connection& conn_;
    QString kode_, nomor_, keterangan_, no_ref_;
};

}  // namespace test
