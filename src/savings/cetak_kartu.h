// The card print: the lines of a card not yet printed go onto the saver's
// passbook (or a loose card sheet, or the loan card) from the line the teller
// names, around the fold, in the layout `DataReport1` ("Cetak Kartu") placed
// by the card's `SetupKartu` row. The savings passbook and the loan card share
// it; each brings its own lines, row and line settings:
//
//   savings::CetakKartu c{core::kKartuSimpanan, "ba", "bt", pesan_gagal,
//                         [kode](db::Connection& conn) { return lines of kode; },
//                         [](db::Connection& conn, const std::vector<qint64>& id) { mark them printed; }};
//   switch (savings::cetak_kartu(conn, c, TBaris->text())) { ... }
//
// The page is built in memory for the one print: no table shared between
// workstations, so two tellers printing at once each get their own saver's
// lines. A line is marked only after the teller confirms a direct print, and
// only the lines that were on the page.
#pragma once

#include "ledger/report/report.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}
namespace core {
struct KartuCetak;
}

namespace savings {

// One card line as the page prints it; the caller cuts the texts to what the
// card shows.
struct BarisCetakKartu {
    qint64 id = 0;       // the caller's row, handed back to be marked
    QString nomor;       // the ID column
    QDate tanggal;
    QString keterangan;  // the text column
    double debet = 0, kredit = 0, sisa = 0;
    QString cetak;  // the line's print mark as stored
};

// The page: the last line that may be printed ('ba') and the first of the
// three fold lines ('bt'); a loose sheet sets 'bt' beyond 'ba'.
struct GeometriKartu {
    int ba = 0, bt = 0;
};

// The line settings `kunci_ba` and `kunci_bt` of `tambahan2`; throws
// std::runtime_error when either is missing.
GeometriKartu baca_geometri(db::Connection& conn, const QString& kunci_ba, const QString& kunci_bt);

// How a card numbers its lines. The passbook stops at its last line, tests
// the fold on the line itself and prints every unprinted line; the loan card
// numbers on from 1 on the next side, leaves the fold one line earlier (it
// looks one line ahead) and leaves out a line without a print mark.
struct AturanKartu {
    bool ulang_dari_satu = false;   // after 'ba' the numbering starts again at 1
    bool lipat_lihat_depan = false;  // the fold begins where the next line is 'bt'
    bool hanya_bertanda = false;     // a line whose `cetak` is empty is not printed
};

// The start line as typed: a whole number from 1, else UserError.
int baca_baris_mulai(const QString& teks);
// Refuses a start line beyond the page or on the fold (UserError, no title).
void periksa_baris_mulai(int mulai, const GeometriKartu& g);

struct HalamanKartu {
    // One row per physical line from the top of the page: `no`, `nomor`,
    // `tanggal` (a date), `keterangan`, `debet`, `kredit`, `sisa`, `cetak`;
    // blank rows hold nulls.
    ledger::report::Data baris;
    std::vector<qint64> dicetak;  // the lines on the page, in order
};

// The lines the card prints of those read (`hanya_bertanda`).
std::vector<BarisCetakKartu> baris_dicetak(std::vector<BarisCetakKartu> baris, const AturanKartu& a);

// Start-line − 1 blank rows, then the lines from `mulai` on, three blank rows
// where the fold comes, until the last printable line; the lines that do not
// fit wait for the next page. With `ulang_dari_satu` every line goes on the
// page, numbered from 1 again past the last line.
HalamanKartu susun_halaman(const std::vector<BarisCetakKartu>& baris, int mulai, const GeometriKartu& g,
                           const AturanKartu& a = {});

ledger::report::Layout layout_DataReport1();
// Margins, font and the seven left edges of the card's layout row.
void pasang_kartu(ledger::report::Layout& l, const core::KartuCetak& k);

struct CetakKartu {
    QString kode_kartu;         // the `SetupKartu` row
    QString kunci_ba, kunci_bt;  // the line settings
    QString pesan_gagal;        // said when the settings or the printer fail
    std::function<std::vector<BarisCetakKartu>(db::Connection&)> baca;
    std::function<void(db::Connection&, const std::vector<qint64>&)> tandai;
    AturanKartu aturan = {};
};

enum class HasilCetakKartu {
    Ditolak,    // nothing to print, or the start line refused: the frame stays
    Gagal,      // settings missing or the printer failed; nothing marked
    Pratinjau,  // previewed; nothing marked
    Benar,      // printed, confirmed and marked
    Salah,      // printed, the teller said No; nothing marked
};

// The whole print from the start line typed, its messages through the
// prompter. A mark that cannot be written throws, with nothing marked.
HasilCetakKartu cetak_kartu(db::Connection& conn, const CetakKartu& c, const QString& baris_mulai);

QString pesan_tidak_ada_data();
QString pesan_cetak_benar();

}  // namespace savings
