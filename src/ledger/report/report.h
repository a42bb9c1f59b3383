// A report: a layout with its rows. It lays out the pages, then draws them:
// to the print preview, to a printer, or to a recorder that lists every text
// drawn per page (tests, golden files). The rows are all there at the start,
// or read a block at a time as the pages are laid out: the preview then shows
// the first page while the rest are read, and what needs every row (the page
// count, a print) waits for the end.
//
//   Laporan lap(buat_layout(), Data::dari_sql(conn, sql, {nomor}));
//   lap.layout().set_teks("Label26", nomor);
//   lap.pratinjau();          // modeless preview; or lap.cetak_langsung()
#pragma once

#include <functional>

#include "ledger/report/layout.h"

#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace db {
class Connection;
class Query;
}  // namespace db

namespace ledger::report {

// The rows that feed a layout: named columns, values by row.
class Data {
public:
    Data() = default;
    explicit Data(QStringList kolom) : kolom_(std::move(kolom)) {}
    // Every row the query still has.
    // `baris`: how many rows the caller expects, when it knows; a report over a
    // whole register holds millions of cells, and growing that step by step
    // copies them all over again.
    static Data dari_query(db::Query& q, size_t baris = 0);
    static Data dari_sql(db::Connection& conn, const QString& sql, const QVariantList& params = {});

    // Up to `maks` more rows of the query; how many it read (fewer: the end).
    int baca(db::Query& q, int maks);

    const QStringList& kolom() const { return kolom_; }
    int indeks(const QString& kolom) const;  // -1 when absent; case-insensitive
    // Every row added, those let go included.
    int baris() const { return awal_ + (kolom_.isEmpty() ? 0 : int(sel_.size() / size_t(kolom_.size()))); }
    const QVariant& nilai(int baris, int kolom) const {
        return sel_[size_t(baris - awal_) * size_t(kolom_.size()) + size_t(kolom)];
    }
    // Replaces one cell of a row still held.
    void ganti(int baris, int kolom, QVariant v) {
        sel_[size_t(baris - awal_) * size_t(kolom_.size()) + size_t(kolom)] = std::move(v);
    }
    void tambah(const QVariantList& baris);
    // Lets the rows before `baris` go; they can no longer be read.
    void lepas_sebelum(int baris);
    void tambah(QVariantList&& baris);
    // One row from its cells in column order, each made where it is kept: a
    // statement of thousands of rows copies no cell on the way.
    template <typename... Sel>
    void tambah_baris(Sel&&... sel) {
        if (sizeof...(Sel) != size_t(kolom_.size())) salah_jumlah_sel();
        (sel_.emplace_back(std::forward<Sel>(sel)), ...);
    }
    // Room for `baris` rows, when the caller knows how many come.
    void cadangkan(size_t baris) { sel_.reserve(baris * size_t(kolom_.size())); }

private:
    [[noreturn]] static void salah_jumlah_sel();
    QStringList kolom_;
    std::vector<QVariant> sel_;
    int awal_ = 0;  // the first row still held
};

// Reads rows a block at a time: adds up to `maks` rows to the data and says
// how many it added; fewer than `maks` is the end.
using BacaBaris = std::function<int(Data&, int maks)>;
// Reads the query's rows, and lets it go at the end.
BacaBaris baca_query(db::Query q);

// One thing drawn on a page, in twips on the paper.
struct Gambaran {
    const Kontrol* kontrol;
    QRect kotak;
    QString teks;
};
struct Halaman {
    std::vector<Gambaran> isi;
};

// What a page showed, for tests: each drawn thing as "x y name text" lines.
struct Rekaman {
    struct Baris {
        QString nama;
        Jenis jenis;
        int x, y;
        QString teks;
    };
    std::vector<std::vector<Baris>> halaman;

    // The texts of labels, fields and sums on page i (0-based), in drawing order.
    QStringList teks(int i) const;
    // The text of the control `nama` on page i, or a null string.
    QString teks(int i, const QString& nama) const;
    // Every page as text, one line per thing drawn: the golden-file form.
    QString daftar() const;
};

class Penyusun;

class Laporan {
public:
    Laporan(Layout layout, Data data);
    // The rows read as the pages are laid out; only the rows not laid out yet
    // are kept (data() counts every row read).
    Laporan(Layout layout, BacaBaris baca);
    Laporan(Laporan&&) noexcept;
    Laporan& operator=(Laporan&&) noexcept;
    ~Laporan();

    // Changing the layout (run-time captions, the top margin) lays it out
    // again. A report whose rows are read as it goes is laid out once: its
    // layout changes before the first page, and after it throws
    // std::logic_error.
    Layout& layout();
    const Data& data() const { return data_; }

    // Every page: reads the rows not read yet first.
    const std::vector<Halaman>& halaman();
    int jumlah_halaman() { return int(halaman().size()); }

    // Reads and lays out until `n` pages are whole or the rows end; the pages
    // whole so far. A page is whole once the next one has begun.
    int susun_sampai(int n);
    // Reads up to `baris` more rows and lays them out; true at the end. A
    // failure stops the reading for good: every later call throws again.
    bool lanjutkan(int baris);
    // Every row read and laid out.
    bool selesai() const { return !baca_ && !gagal_; }
    int halaman_siap() const;

    // Draws page i on a painter whose unit is a twip (gambar_ke scales for you).
    void gambar(QPainter& p, int i);
    Rekaman rekam();
    // The texts drawn cut short, as "name: text": a word wider than its box
    // (a number, a date) or more lines than the box holds. Empty when every
    // text of every page reads whole.
    QStringList teks_terpotong();
    // All pages to a printer that is already set up (paper from the layout);
    // or only the pages whole so far, the page count left blank.
    void cetak(QPrinter& printer, bool yang_siap = false);
    void siapkan_printer(QPrinter& printer) const;
    // A modeless preview with zoom, page navigation and printing through the
    // print dialog; the form does not wait for it. The dialog owns the report.
    static QPrintPreviewDialog* pratinjau(std::shared_ptr<Laporan> lap, QWidget* parent = nullptr);
    // Prints all pages on the default printer without a dialog; throws
    // std::runtime_error when there is no printer.
    void cetak_langsung();

private:
    void susun();
    void mulai();

    Layout layout_;
    Data data_;
    std::vector<Halaman> halaman_;
    BacaBaris baca_;  // empty: every row read
    std::unique_ptr<Penyusun> penyusun_;
    bool bertahap_ = false;  // rows read as laid out: laid out once
    bool gagal_ = false;
};

// Where Laporan::cetak_langsung sends its pages: the default printer, or,
// when one is set (tests), this function. Returns the one set before.
using PencetakLangsung = std::function<void(Laporan&)>;
PencetakLangsung set_pencetak_langsung(PencetakLangsung p);

// Shows a prepared report as a preview; see Laporan::pratinjau.
QPrintPreviewDialog* pratinjau(Laporan lap, QWidget* parent = nullptr);

}  // namespace ledger::report
