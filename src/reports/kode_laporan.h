// The report codes of the catalogue and what "Tampilkan" does for each: the
// one place where a code is tied to its builder. A row is a code and what it
// opens: a procedure run at once, a parameter form with its OK button (and
// the captions, controls and lists it prepares), or a picker with its "Pilih"
// button; a code whose report is not built yet says so with `Jenis::Belum`
// and does nothing. Adding a report is filling in its row:
//
//   {.kode = "c12", .jenis = Jenis::Form, .form = "FLaporan8", .tombol = "Command1",
//    .daftar = {{{"select distinct kontak from pemasok", "Combo1", "Belum ada data !"}}}},
//
// The browser form (katalog_form.h) carries the rows out; the statement forms
// build their OK buttons from their rows here.
#pragma once

#include "ledger/report/report.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

enum class Jenis {
    Belum,    // the report is not built yet: nothing happens
    Segera,   // a procedure builds the report at once
    Form,     // a parameter form, its OK button made visible
    Pemilih,  // a picker, its "Pilih" button made visible
};

// The rounding question asked before the code acts.
enum class Pertanyaan { Tidak, Biasa, TagihanAnggota, PerAngsuran };

// A list of a parameter form filled from one query's one column; `kosong`
// is said (title "Pesan") when the query finds nothing, and the preparation
// stops there.
struct Daftar {
    const char* sql = nullptr;
    const char* kotak = "";
    const char* kosong = "";
};

// A caption the preparation sets on a control of the form.
struct Teks {
    const char* kontrol = nullptr;
    const char* teks = "";
};

// What a builder run at once may use of the browser: the one connection, the
// progress bar `P1` (`langkah(done, total)`) and the caption `Label7`, and the
// last rounding answer.
struct Konteks {
    db::Connection& conn;
    std::function<void(int done, int total)> langkah;
    std::function<void(const QString& teks)> label;
    QString pembulatan;
};
// Builds a report at once; nothing to show (the builder has said why) is nullopt.
using Prosedur = std::optional<ledger::report::Laporan> (*)(Konteks&);

struct BarisKode {
    const char* kode;
    Jenis jenis = Jenis::Belum;
    Pertanyaan tanya = Pertanyaan::Tidak;
    // Segera: the builder and the failure text of its preview.
    Prosedur prosedur = nullptr;
    const char* gagal = "";
    // Form, Pemilih: the form by its registry name and the button made visible.
    const char* form = "";
    const char* tombol = "";
    // A statement form's OK button previews this registered report.
    const char* laporan = "";
    const char* judul = "";     // the form's caption
    const char* tampil = "";    // further controls shown (names comma-separated)
    const char* sembunyi = "";  // controls hidden
    const char* nonaktif = "";  // controls disabled
    std::array<Teks, 4> teks{};
    std::array<Daftar, 3> daftar{};
    // FLaporan7: the question its OK button asks each time it is clicked.
    Pertanyaan tanya_ok = Pertanyaan::Tidak;
    // Form: the form closes once its report is built, before the preview.
    bool tutup = false;
};

// The 96 codes, by group.
std::span<const BarisKode> tabel_kode();
// The row of `kode`, matched exactly (letter case too); nullptr when none.
const BarisKode* cari_kode(const QString& kode, std::span<const BarisKode> tabel = tabel_kode());
// The report group of a code: its first letter.
QChar grup_kode(const QString& kode);
// The rows of a statement form (its OK buttons), in the table's order.
std::vector<const BarisKode*> baris_form(const QString& form, std::span<const BarisKode> tabel = tabel_kode());

// The catalogue rows of group `grup` (kode, laporan), by report name.
std::vector<QVariantList> baca_katalog(db::Connection& conn, QChar grup);
// The values of a list query's one column, in the order the rows come; nulls
// are left out.
QStringList baca_daftar(db::Connection& conn, const QString& sql);

// The rounding question in the wording of `t`; Yes is 'genap', No 'ganjil'.
QString tanya_pembulatan(Pertanyaan t);

// a7: the running totals' balance sheet.
std::optional<ledger::report::Laporan> tampil_neraca_awal(Konteks& k);

}  // namespace reports
