// A selection of rows of one table, as a list, its count, a print or an export
// takes them: the conditions in order with their bound values, the parts of
// the caption that names it, and the column the rows come in order of.
//
// The rules that build a selection (which criteria count, in which order, the
// caption's exceptions) belong to their subsystems; this type carries what
// they decided to SQL, so that a list, its count and every output over "the
// rows as shown" always read the same rows.
//
//   db::Seleksi s(QStringLiteral("pelanggan"));
//   s.dan(QStringLiteral("status2 = ?"), {QStringLiteral("a")});
//   s.cari({QStringLiteral("kode"), QStringLiteral("nama")}, typed);
//   const int n = s.hitung(conn);
//   const auto rows = s.blok(conn, QStringLiteral("kode, nama"), 0, 256);
//
// Condition texts and column lists are written in the program, never typed
// text: every value a user chose reaches SQL through `?`.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

namespace db {

class Connection;
class Query;

class Seleksi {
public:
    explicit Seleksi(QString tabel = {}, QString urut = QStringLiteral("kode"));

    // Adds a condition, joined to the others by AND, and the values of its
    // `?` placeholders in order. A count of values other than the count of
    // placeholders is a programming error (std::logic_error).
    Seleksi& dan(const QString& syarat, const QVariantList& nilai = {});
    // Adds the search condition: one of the columns holds the trimmed text
    // anywhere, whatever the letter case (db::cocok with db::pola_cari: `%`
    // and `_` keep their search meaning, quotes are plain). A row whose
    // column is null is not found by that column.
    Seleksi& cari(const QStringList& kolom, const QString& teks);
    // Adds a part to the caption.
    Seleksi& tambah_judul(const QString& bagian);

    const QString& tabel() const { return tabel_; }
    const QString& urut() const { return urut_; }
    const QStringList& syarat() const { return syarat_; }
    const QVariantList& nilai() const { return nilai_; }
    const QStringList& bagian_judul() const { return judul_; }

    // The conditions joined by " AND "; empty when there is none.
    QString where() const;
    // " WHERE <where>", or empty when there are no conditions.
    QString klausa() const;
    // The caption parts joined by `pemisah`; none without a part (an empty
    // part still makes a caption).
    std::optional<QString> judul(const QString& pemisah = QStringLiteral(" / ")) const;

    // "SELECT <kolom> FROM <tabel>[ WHERE ...] ORDER BY <urut>".
    QString sql(const QString& kolom = QStringLiteral("*")) const;
    // The same unordered, for counts and sums.
    QString sql_tanpa_urut(const QString& kolom) const;

    // The number of rows selected.
    int hitung(Connection& conn) const;
    // The rows in order: all of them, or `banyak` rows from row `dari` (all
    // the rest when `banyak` is negative).
    Query baca(Connection& conn, const QString& kolom, int dari = 0, int banyak = -1) const;
    // The same rows with every column read into a list, as lists and pickers
    // load a block.
    std::vector<QVariantList> blok(Connection& conn, const QString& kolom, int dari = 0, int banyak = -1) const;

private:
    QString tabel_, urut_;
    QStringList syarat_;
    QVariantList nilai_;
    QStringList judul_;
};

}  // namespace db
