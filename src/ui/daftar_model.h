// The read-only model of the lists and pickers: the rows of a query with their
// column table, shown through a QTableView or QTreeView. Register lists and
// pickers keep in column 0 a value the user does not see (the view hides it)
// and in column 1 the number or code by which row actions find the selected
// row. Register lists shade every second row (rows 2, 4, ... below the
// smaller of the row count and 500) with the tooltip background.
//
//   auto* m = new ui::ModelDaftar(this);
//   m->isi({"status", "Nomor", "Nama"}, rows);   // rows from a logic function
//   view->setModel(m);
//   view->setColumnHidden(0, true);
//   QString nomor = m->kunci(view->currentIndex());
//
// A column table says for each column its heading, width in twips, alignment
// and kind; the kind decides how a stored value is shown (an ISO date as
// dd/MM/yyyy, an amount as 1.234,50, null as nothing) and how a click on the
// heading sorts it (by value, not as shown):
//
//   const ui::TabelKolom kolom = {{"Nomor", 1950}, {"Tanggal", 1350, Qt::AlignLeft, ui::JenisNilai::Tanggal},
//                                 {"Debet", 1800, Qt::AlignRight, ui::JenisNilai::Uang}};
//   m->isi_kolom(kolom, rows);   // rows hold ISO dates and doubles
//
// A row may carry values after the table's columns (a row id): they are not
// shown, and nilai() reads them.
//
// A long list is read in blocks as the view scrolls (canFetchMore/fetchMore):
// the form gives the row count and a function that reads `banyak` rows from
// row `dari`, so a list of 100,000 members opens with its first block. Where
// the count is not known, isi_bertahap() takes the first block read and reads
// growing blocks until one comes back short. A sort reads the remaining
// blocks first; the view's current row stays on its row, not its place.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class QTableView;
class QTreeView;

namespace ui {

// Rows a list reads at a time as it is scrolled: a screen's worth several
// times over, so a page key seldom waits on the database.
inline constexpr int kBlokDaftar = 256;

enum class JenisNilai { Teks, Tanggal, Uang, Angka };

struct Kolom {
    QString judul;
    int lebar = 0;  // twips; 0 leaves the view's own width
    Qt::Alignment rata = Qt::AlignLeft;
    JenisNilai jenis = JenisNilai::Teks;
};
using TabelKolom = std::vector<Kolom>;

// A table of text columns from headings and widths given apart.
TabelKolom tabel_kolom(const QStringList& judul, const std::vector<int>& lebar = {});
QStringList judul_kolom(const TabelKolom& kolom);
std::vector<int> lebar_kolom(const TabelKolom& kolom);
// Gives each column of the view its width from the table.
void pasang_lebar(QTableView* view, const TabelKolom& kolom);
void pasang_lebar(QTreeView* view, const TabelKolom& kolom);
// How a value of `jenis` is shown: dates dd/MM/yyyy, amounts with two
// decimals and the locale's separators, null as nothing; any other number
// stored as a double with every digit in the locale's marks.
QVariant tampil_nilai(const QVariant& v, JenisNilai jenis);

class ModelDaftar : public QAbstractTableModel {
    Q_OBJECT
public:
    using Baris = std::vector<QVariantList>;
    // Reads rows dari .. dari + banyak - 1 of the list. A failure (an
    // exception) ends the list at the rows read so far: nothing may escape a
    // view's fetch.
    using Pengambil = std::function<Baris(int dari, int banyak)>;

    explicit ModelDaftar(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Replaces the rows; `judul` names every column (column 0 included), all text.
    void isi(QStringList judul, Baris baris);
    void isi_kolom(TabelKolom kolom, Baris baris);
    // Replaces the rows by a list of `jumlah` rows read through `ambil`.
    void isi(QStringList judul, int jumlah, Pengambil ambil);
    void isi_kolom(TabelKolom kolom, int jumlah, Pengambil ambil);
    // Replaces the rows by `awal` (the first block, read for `blok` rows) and
    // what `ambil` reads after it, in blocks as large as the rows read so far.
    void isi_bertahap(TabelKolom kolom, Baris awal, int blok, Pengambil ambil);
    // Changes header texts only.
    void set_judul(QStringList judul);
    // Shading on or off (pickers do not shade).
    void set_belang(bool on) { belang_ = on; }

    const TabelKolom& kolom() const { return kolom_; }
    // Rows in the list, whether or not the view has fetched them yet (rows
    // read so far for a list of unknown length).
    int jumlah() const { return jumlah_; }
    // Column 1 of the row of `index` (the member number, the code); empty
    // without a row read.
    QString kunci(const QModelIndex& index) const;
    // The stored value (an ISO date, an amount as a number), not the shown one.
    QVariant nilai(int baris, int kolom) const;
    // Every stored value of row `baris`; nullptr outside the rows read.
    const QVariantList* baris(int baris) const;
    // Whether row `baris` (0-based) is shaded.
    bool berbelang(int baris) const;
    // Reads the rows not read yet, in one read (what a sort or an export of
    // the whole list needs).
    void baca_semua();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Reads the rows not read yet, then orders every row by the value of
    // `column` as its kind compares (text without letter case, null amounts
    // first); rows of equal value keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void tambah(Baris baru);
    Baris baca(int dari, int banyak);

    TabelKolom kolom_;
    Baris baris_;  // the rows read so far, handed to the view
    int jumlah_ = 0;
    Pengambil ambil_;
    bool bertahap_ = false;  // length unknown: read until a block comes back short
    bool habis_ = true;      // (bertahap_) the last block came back short
    bool belang_ = true;
};

}  // namespace ui
