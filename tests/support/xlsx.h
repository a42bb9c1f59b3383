// Reads a written workbook back as data, so a test sees what a spreadsheet
// program would: the cells of the first sheet and the column widths.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>

namespace test {

struct SelXlsx {
    QString isi;         // the text, or the number as written
    bool angka = false;  // a number cell (else text)
    int gaya = 0;        // the cell's format index; 0 = none
};

struct LembarXlsx {
    std::map<QString, SelXlsx> sel;  // by reference: "A1", "C12"
    std::map<int, double> lebar;     // column number from 1 → width
};

// One part of the package ("xl/worksheets/sheet1.xml"); throws when the file
// is no zip or lacks the part.
QByteArray bagian_zip(const QString& path, const QString& nama);
LembarXlsx baca_xlsx(const QString& path);

}  // namespace test
