// The lists' Excel export: one sheet described as data (columns with their
// headings, widths and kinds, the rows, an optional total row), written as a
// real .xlsx workbook to a temporary file and opened in the desktop's
// spreadsheet program, as the original left a workbook open and unsaved.
//
//   LembarExcel l;
//   l.kolom = {{"No. Anggota", 15}, {"Nama", 15}, {"Saldo", 20, JenisSel::Uang}};
//   l.baris.push_back({"007", "Siti", 1500000.0});
//   buka_excel(l);
//
// Text cells stay text ("007" keeps its zeros: what the original's leading "'"
// did); amounts are number cells in "#,##0.00". The heading row is bold on
// the light yellow of colour index 36 over `lebar_judul` cells.
#pragma once

#include "core/file_baru.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace ledger::report {

// Angka: a number as stored, in the sheet's general format.
enum class JenisSel { Teks, Uang, Angka };

struct KolomExcel {
    QString judul;
    double lebar = 10;  // in characters, as the spreadsheet counts them
    JenisSel jenis = JenisSel::Teks;
};

struct LembarExcel {
    std::vector<KolomExcel> kolom;
    std::vector<QVariantList> baris;
    // How many cells of row 1 are bold and filled; 0: one per column.
    int lebar_judul = 0;
    // A total row without caption under the amount columns.
    bool total = false;
    // Free rows above the heading row and after the last row (or the total
    // row): a text cell stays text, a number is an amount in "#,##0.00", a
    // null cell stays empty.
    std::vector<QVariantList> atas, bawah;
};

// The fill of the heading row (colour index 36).
inline constexpr unsigned kWarnaJudul = 0xFFFF99;

// Writes the workbook into `file` and finishes it; throws std::runtime_error
// when it cannot be written. The library writes by name: into a folder of
// our own first, then its bytes go through the file made.
void tulis_workbook(core::FileBaru& file, const LembarExcel& l);
// The same under the name `path`, replacing whatever stands there whole (a
// file made beside it, renamed over it; a link there is replaced).
void tulis_workbook(const QString& path, const LembarExcel& l);

// Writes the workbook into the user's documents folder (a new name, stamped
// with the time) and opens it. A workbook that cannot be written says " Ada
// kesalahan Proses ..."; one no program opens says so and where it was
// written (pesan_tak_terbuka). Either way the result is false.
bool buka_excel(const LembarExcel& l);
QString pesan_tak_terbuka(const QString& path);

// What opens a written workbook or PDF (the desktop's program for its kind
// by default); tests put their own. Returns the previous one.
using PembukaExcel = std::function<bool(const QString& path)>;
PembukaExcel set_pembuka_excel(PembukaExcel p);

// A new file for `folder` (the user's documents folder when empty), made here
// and now beside its name and kept open (core::FileBaru), which it takes only
// once written whole: named by the time, "ksp-20240328-090000" and `akhiran`
// (".xlsx", ".pdf"), with "-2" and on when a file or link of that name is
// there already or another print of this program is writing it; the folder is
// made. Throws std::runtime_error when it cannot be.
core::FileBaru dokumen_baru(const QString& akhiran, const QString& folder = {});
// Opens a written file with the opener above; false when nothing opened it.
bool buka_dokumen(const QString& path);

}  // namespace ledger::report
