// Card and passbook layouts: per kind of card (`SetupKartu` '1' savings
// passbook or card, '2' loan card) the font, margins, column positions in
// twips and whether it prints straight away or previews first, and per kind
// the last printable line and the fold ('ba'/'bt', 'ba1'/'bt1' of
// `tambahan2`). Every print reads them again, so a saved change reaches the
// next card or strip.
#pragma once

#include <QString>
#include <array>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

inline const QString kKartuSimpanan = QStringLiteral("1");
inline const QString kKartuPinjaman = QStringLiteral("2");

struct KartuCetak {
    QString JH = QStringLiteral("Times New Roman");  // font
    double UH = 10;                                   // font size, points
    int MA = 3300, mb = 2500;                         // top and bottom margin, twips
    // Left positions of: line number, document number (ID), date, text, debit, credit, balance.
    std::array<int, 7> s{5, 7500, 450, 1460, 2150, 4000, 5850};
    bool langsung = false;  // straight to the printer; false: preview first
};

// The layout of kind `kode` as stored, numbers taken from the stored text; a
// missing row or value reads as the loan card's defaults (KartuCetak{}).
KartuCetak baca_kartu(db::Connection& conn, const QString& kode);
// True when kind `kode` prints without a preview (`Langsung` other than 'n').
bool kartu_cetak_langsung(db::Connection& conn, const QString& kode);

// What the two layout forms show and save, as typed.
struct IsianKartu {
    QString kode;
    QString JH, UH, MA, mb;
    std::array<QString, 7> s;
    bool langsung = false;
    QString ba, bt;  // last line, middle line
};

// The form's fields for kind `kode`: the stored row and lines, or the
// defaults where the database has none.
IsianKartu baca_isian_kartu(db::Connection& conn, const QString& kode);

// The loan form's opening: adds row '2' with the defaults and the lines 'ba1'
// 42 and 'bt1' 50 when the row is missing (every database brings them; one
// that lost the row gets it back here), in one transaction.
void siapkan_kartu_pinjaman(db::Connection& conn);

// Refuses, with nothing written, an empty field ("Semua harus di-isi !"), a
// size that is no positive number, or margins, columns and lines that are not
// whole numbers of zero or more; then writes the row and both lines in one
// transaction, adding whatever is missing.
void simpan_kartu(db::Connection& conn, const IsianKartu& isian);

void daftar_tabel_kartu(db::Schema& s);

}  // namespace core
